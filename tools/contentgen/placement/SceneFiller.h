// Putting pictures on a scene's surfaces: where on a surface a thing of a given size may rest,
// and whether enough of it (and of everything placed before) stays in sight.
#pragma once

#include "Generator.h"
#include "placement/Coverage.h"

#include <functional>
#include <optional>
#include <random>
#include <string_view>

namespace contentgen::place {

class Random {
public:
    explicit Random(std::string_view key) : m_rng(Generator::rng(key)) {}
    double unit() { return static_cast<double>(m_rng()) / 4294967296.0; }
    double range(double a, double b) { return a + (b - a) * unit(); }
    std::size_t index(std::size_t n) { return static_cast<std::size_t>(m_rng() % n); }

private:
    std::mt19937 m_rng;
};

struct Placed {
    double x, y, scale; // top-left at scale 1, and the scale
    int z;
    const Surface* surface;
    double hidden; // share of its opaque pixels hidden when it was placed
};

struct PlaceRequest {
    // The picture to draw on a surface and its scale there; null when it does not suit it.
    std::function<const obj::RenderedObject*(const Surface&, double& scale)> picture;
    std::function<bool(const Surface&)> allowed;
    int attempts = 60;
    double minHidden = 0, maxHidden = 0.5; // share of its pixels hidden at placing, and at most ever
    double xMin = 0, xMax = kPlayW;
    // For the first three quarters of the attempts, the centre must lie within these heights.
    double bandTop = 0, bandBottom = kPlayH;
};

class SceneFiller {
public:
    SceneFiller(const Layout& layout, std::string_view seedKey);

    std::optional<Placed> place(const PlaceRequest& request);
    // A fixed sprite sized by the surface's depth (its scale times sizeFactor).
    std::optional<Placed> placeSized(const obj::RenderedObject& picture, double sizeFactor, int attempts,
                                     double maxHidden, const std::function<bool(const Surface&)>& allowed,
                                     double xMin = 0, double xMax = kPlayW);
    // Marks a picture placed by hand, so nothing later hides more than `maxHidden` of it.
    void reserve(const obj::RenderedObject& picture, double x, double y, int z, double maxHidden);

    Random& random() { return m_random; }
    const Coverage& coverage() const { return m_coverage; }

private:
    int freeDepth(int z) const;

    const Layout& m_layout;
    Random m_random;
    Coverage m_coverage;
    std::vector<int> m_depths;
};

// Surfaces by what they are.
bool standing(const Surface& s);
bool anySurface(const Surface& s);

} // namespace contentgen::place
