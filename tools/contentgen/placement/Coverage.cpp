/*
 * Tracks which placed object is topmost at each play-area pixel and the depth of the nearest
 * opaque cut-out there, so placement can measure how much of a new picture would show and how much
 * it would take from earlier ones. footprint turns a scaled picture into the screen indices of its
 * opaque pixels. visibleIf runs that footprint against m_owner and m_cutZ without changing them,
 * and add commits it with the same rules. A larger z is nearer the viewer. add does not check the
 * limits itself, so callers test with visibleIf at the same depth first.
 */
#include "placement/Coverage.h"

#include <climits>
#include <cmath>

namespace contentgen::place {

Footprint footprint(const obj::RenderedObject& r, double x, double y, double scale)
{
    Footprint f;
    const double cx = x + r.width / 2.0, cy = y + r.height / 2.0;
    // The picture is scaled about its centre: width 100 at x 10 and scale 0.5 gives cx 60 and left
    // 35, so it covers screen columns 35 to 85.
    const double left = cx - r.width * scale / 2, top = cy - r.height * scale / 2;
    const int x0 = static_cast<int>(std::floor(left)), x1 = static_cast<int>(std::ceil(left + r.width * scale));
    const int y0 = static_cast<int>(std::floor(top)), y1 = static_cast<int>(std::ceil(top + r.height * scale));
    for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx) {
            // Each screen pixel's centre is mapped back through the scale to one source pixel:
            // with left 35 and scale 0.5, column 35 samples source column 1.
            const int u = static_cast<int>(std::floor((sx + 0.5 - left) / scale));
            const int v = static_cast<int>(std::floor((sy + 0.5 - top) / scale));
            if (u < 0 || v < 0 || u >= r.width || v >= r.height)
                continue;
            if (static_cast<int>(r.pixels[static_cast<std::size_t>(v) * r.width + u] >> 24) < obj::kOpaqueAlpha)
                continue;
            // An opaque pixel off the play area marks the whole footprint off-screen, but the loop
            // still gathers the on-screen pixels.
            if (sx < 0 || sy < 0 || sx >= kPlayW || sy >= kPlayH) {
                f.onScreen = false;
                continue;
            }
            f.pixels.push_back(sy * kPlayW + sx);
        }
    return f;
}

Coverage::Coverage(const Layout& layout)
    : m_owner(static_cast<std::size_t>(kPlayW) * kPlayH, -1), m_cutZ(m_owner.size(), INT_MIN)
{
    if (!layout.scene)
        return;
    for (const scenes::CutOut& c : layout.scene->cutOuts)
        for (int y = std::max(0, c.y); y < std::min(kPlayH, c.y + c.h); ++y)
            for (int x = std::max(0, c.x); x < std::min(kPlayW, c.x + c.w); ++x)
                if (c.coverAt(x, y) >= obj::kOpaqueAlpha) {
                    int& z = m_cutZ[static_cast<std::size_t>(y) * kPlayW + x];
                    // Overlapping cut-outs keep the largest depth, the one nearest the viewer.
                    z = std::max(z, c.z);
                }
}

int Coverage::visibleIf(const Footprint& f, int z) const
{
    int visible = 0;
    std::vector<int> lost(m_objects.size(), 0);
    for (int p : f.pixels) {
        const int o = m_owner[static_cast<std::size_t>(p)];
        if (o >= 0 && m_objects[static_cast<std::size_t>(o)].z > z)
            continue;
        const int cut = m_cutZ[static_cast<std::size_t>(p)];
        if (cut <= z)
            ++visible;
        // The owner loses the pixel only if the pixel was in sight for it, meaning no cut-out
        // stood in front of it.
        if (o >= 0 && cut <= m_objects[static_cast<std::size_t>(o)].z)
            ++lost[static_cast<std::size_t>(o)];
    }
    for (std::size_t i = 0; i < m_objects.size(); ++i) {
        if (lost[i] == 0)
            continue;
        const Object& o = m_objects[i];
        const int left = o.visible - lost[i];
        // With size 200, maxHidden 0.5, visible 120 and 30 lost, 90 pixels would be left, fewer
        // than 100, so the footprint is refused.
        if (left < kMinVisible || left < (1 - o.maxHidden) * o.size)
            return -1;
    }
    return visible;
}

void Coverage::add(const Footprint& f, int z, double maxHidden)
{
    const int id = static_cast<int>(m_objects.size());
    int visible = 0;
    for (int p : f.pixels) {
        int& o = m_owner[static_cast<std::size_t>(p)];
        if (o >= 0 && m_objects[static_cast<std::size_t>(o)].z > z)
            continue;
        const int cut = m_cutZ[static_cast<std::size_t>(p)];
        if (o >= 0 && cut <= m_objects[static_cast<std::size_t>(o)].z)
            --m_objects[static_cast<std::size_t>(o)].visible;
        if (cut <= z)
            ++visible;
        // The new object takes the pixel even where a cut-out hides it, because it still lies in
        // front of the old owner.
        o = id;
    }
    m_objects.push_back({z, static_cast<int>(f.pixels.size()), visible, maxHidden});
}

double Coverage::hiddenShare(std::size_t i) const
{
    const Object& o = m_objects[i];
    // An object with no pixels counts as fully hidden.
    return o.size > 0 ? 1.0 - static_cast<double>(o.visible) / o.size : 1.0;
}

} // namespace contentgen::place
