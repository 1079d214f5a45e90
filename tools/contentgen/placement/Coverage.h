// Who shows where in a scene: every placed object's opaque pixels, the cut-outs in front of
// them, and how much of each object stays in sight as more are added.
#pragma once

#include "objects/HiddenObjects.h"
#include "placement/Surfaces.h"

#include <vector>

namespace contentgen::place {

inline constexpr int kPlayW = 800, kPlayH = 495; // the play area above the bottom frame
inline constexpr int kMinVisible = 64;           // opaque pixels every findable object keeps in sight

// Opaque pixels of an object drawn at (x, y) (top-left at scale 1), scaled about its centre.
struct Footprint {
    std::vector<int> pixels; // screen indices
    bool onScreen = true;
};
Footprint footprint(const obj::RenderedObject& r, double x, double y, double scale);

class Coverage {
public:
    explicit Coverage(const Layout& layout);

    // Pixels of `f` that would stay in sight at depth z, or -1 when adding it would leave some
    // object already placed with less than it may keep (see add).
    int visibleIf(const Footprint& f, int z) const;
    // Adds the object; it keeps at least (1 - maxHidden) of its pixels and kMinVisible in sight
    // whatever is added later.
    void add(const Footprint& f, int z, double maxHidden);

    // Share of object i (in the order added) hidden now.
    double hiddenShare(std::size_t i) const;
    std::size_t count() const { return m_objects.size(); }

private:
    struct Object {
        int z, size, visible;
        double maxHidden;
    };
    std::vector<int> m_owner; // topmost object at each pixel, -1 for none
    std::vector<int> m_cutZ;  // depth of the nearest cut-out hiding each pixel
    std::vector<Object> m_objects;
};

} // namespace contentgen::place
