/*
 * Puts pictures on a layout's surfaces by seeded random trials and accepts a spot only if enough
 * of the picture shows and no earlier object falls below its allowance. place picks an allowed
 * surface and asks the request for a picture and scale. It then picks a resting point that suits
 * how the surface holds things, and checks the x limits, the height band, the footprint and the
 * Coverage before it commits. Depth is 1000 plus the bottom edge, moved past depths already used,
 * so things lower on screen draw in front. placeSized and reserve share this Coverage and depth
 * list, so pictures placed by hand limit later random ones.
 */
#include "placement/SceneFiller.h"

#include <algorithm>
#include <cmath>

namespace contentgen::place {

bool standing(const Surface& s) { return s.kind == SurfaceKind::Floor || s.kind == SurfaceKind::Top; }
bool anySurface(const Surface& s) { return s.kind != SurfaceKind::Feature; }

SceneFiller::SceneFiller(const Layout& layout, std::string_view seedKey)
    : m_layout(layout), m_random(seedKey), m_coverage(layout)
{}

int SceneFiller::freeDepth(int z) const
{
    // Two things at one depth would be drawn in no settled order: each gets its own.
    while (std::find(m_depths.begin(), m_depths.end(), z) != m_depths.end())
        ++z;
    return z;
}

std::optional<Placed> SceneFiller::place(const PlaceRequest& request)
{
    std::vector<const Surface*> surfaces;
    for (const Surface& s : m_layout.surfaces)
        if (s.kind != SurfaceKind::Feature && request.allowed(s))
            surfaces.push_back(&s);
    if (surfaces.empty())
        return std::nullopt;
    for (int a = 0; a < request.attempts; ++a) {
        // A rejected attempt still uses random numbers, so a given seed key and call order always
        // give the same results.
        const Surface& s = *surfaces[m_random.index(surfaces.size())];
        double scale = 1;
        const obj::RenderedObject* picture = request.picture(s, scale);
        if (!picture)
            continue;
        const obj::RenderedObject& r = *picture;
        const double sw = r.width * scale, sh = r.height * scale;
        double cx = 0, bottom = 0;
        switch (s.rest) {
        case scenes::Rest::Stands:
            // A standing thing is checked against the surface's headroom rather than its height,
            // and its bottom may fall anywhere within the rect.
            if (sh > s.headroom || sw > s.w)
                continue;
            cx = m_random.range(s.x + sw / 2, s.x + s.w - sw / 2);
            bottom = m_random.range(s.y, s.y + s.h);
            break;
        case scenes::Rest::Hangs:
            // From the hook at the top of the rect; a thing wider than the rect hangs centred.
            if (sh > s.h)
                continue;
            // A hanging thing's top sits at the top of the rect.
            cx = sw <= s.w ? m_random.range(s.x + sw / 2, s.x + s.w - sw / 2) : s.x + s.w / 2.0;
            bottom = s.y + sh;
            break;
        case scenes::Rest::Leans:
            if (sh > s.h || sw > s.w)
                continue;
            cx = m_random.range(s.x + sw / 2, s.x + s.w - sw / 2);
            bottom = s.y + s.h;
            break;
        case scenes::Rest::Inside: {
            if (sw > s.w || sh > s.h)
                continue;
            cx = m_random.range(s.x + sw / 2, s.x + s.w - sw / 2);
            // Things in a recess rest on its floor; things on a wall hang anywhere on it.
            const double low = s.kind == SurfaceKind::Niche ? std::max(s.y + sh, s.y + s.h * 0.75) : s.y + sh;
            bottom = m_random.range(low, s.y + s.h);
            break;
        }
        }
        if (cx - sw / 2 < request.xMin || cx + sw / 2 > request.xMax)
            continue;
        const double cy = bottom - sh / 2;
        // Integer division decides the cut-off: with 60 attempts, attempts 0 to 44 must meet the
        // band, and the last 15 may fall outside it.
        if (a < request.attempts * 3 / 4 && (cy < request.bandTop || cy >= request.bandBottom))
            continue;
        // The centre is turned back into the unscaled top-left corner and rounded to whole pixels,
        // which is the form footprint and Entry take.
        const double x = std::round(cx - r.width / 2.0), y = std::round(cy - r.height / 2.0);
        const Footprint f = footprint(r, x, y, scale);
        if (!f.onScreen || static_cast<int>(f.pixels.size()) < kMinVisible)
            continue;
        // A bottom of 312.4 asks for depth 1312.
        const int z = freeDepth(1000 + static_cast<int>(std::lround(bottom)));
        const int visible = m_coverage.visibleIf(f, z);
        // A result of -1 from visibleIf also fails this test, so an earlier object never drops
        // below its allowance.
        if (visible < kMinVisible)
            continue;
        // With 400 opaque pixels and 300 in sight, hidden is 0.25.
        const double hidden = 1.0 - static_cast<double>(visible) / static_cast<double>(f.pixels.size());
        if (hidden < request.minHidden || hidden > request.maxHidden)
            continue;
        // The request's maxHidden is stored with the object, so later placements must keep this
        // one within it.
        m_coverage.add(f, z, request.maxHidden);
        m_depths.push_back(z);
        return Placed{x, y, scale, z, &s, hidden};
    }
    return std::nullopt;
}

std::optional<Placed> SceneFiller::placeSized(const obj::RenderedObject& picture, double sizeFactor, int attempts,
                                              double maxHidden, const std::function<bool(const Surface&)>& allowed,
                                              double xMin, double xMax)
{
    PlaceRequest request;
    request.picture = [&](const Surface& s, double& scale) {
        // The scale is the surface's scale times sizeFactor, varied by up to 6 percent either way
        // on each attempt.
        scale = s.scale * sizeFactor * m_random.range(0.94, 1.06);
        return &picture;
    };
    request.allowed = allowed;
    request.attempts = attempts;
    request.maxHidden = maxHidden;
    request.xMin = xMin;
    request.xMax = xMax;
    return place(request);
}

void SceneFiller::reserve(const obj::RenderedObject& picture, double x, double y, int z, double maxHidden)
{
    // The picture is committed at scale 1 without the visibility checks that place makes.
    m_coverage.add(footprint(picture, x, y, 1.0), z, maxHidden);
    m_depths.push_back(z);
}

} // namespace contentgen::place
