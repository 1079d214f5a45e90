// Where objects may stand in a scene, as the placement sees it.
#pragma once

#include "placement/Placement.h"

#include <cstdint>
#include <string>
#include <vector>

namespace contentgen::place {

enum class SurfaceKind {
    Floor,
    Top,
    Wall,
    Niche,
    Feature
};

struct Surface {
    SurfaceKind kind;
    int x, y, w, h;
    int headroom; // Floor/Top: tallest object above its bottom line
    double scale; // size of things here relative to the front of the scene
    std::string label;
};

// A piece of the background drawn again in front of objects (its picture is in the cut-out folder).
struct CutOutRect {
    std::uint32_t uid;
    int x, y, w, h, z;
};

struct Layout {
    std::vector<Surface> surfaces;
    std::vector<CutOutRect> cutOuts;
};

Layout layoutFor(const ScenePlan& plan);

// A Feature surface whose label contains `label`, or null.
const Surface* findFeature(const Layout& layout, const std::string& label);

} // namespace contentgen::place
