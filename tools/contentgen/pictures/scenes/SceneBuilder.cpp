#include "pictures/scenes/SceneBuilder.h"

#include "Generator.h"
#include "pictures/scenes/ClipArt.h"

#include <algorithm>
#include <cmath>

namespace contentgen::scenes {

SceneBuilder::SceneBuilder(const SceneInfo& scene, SceneLayout& layout, bool paint)
    : m_scene(scene), m_layout(layout), m_paint(paint),
      m_canvas(std::make_unique<Canvas>(paint ? kSceneW : 1, paint ? kSceneH : 1))
{
    m_layout.scene = &scene;
    m_layout.mirroredHalves = scene.kind == SceneKind::Differences;
}

std::uint32_t SceneBuilder::seed(int salt) const
{
    return Generator::seedFor(std::string(m_scene.text) + "#" + std::to_string(salt));
}

void SceneBuilder::surface(SurfaceKind kind, double x, double y, double w, double h, double headroom, double scale,
                           std::string label)
{
    auto r = [](double v) { return static_cast<int>(std::lround(v)); };
    m_layout.surfaces.push_back(Surface{kind, r(x), r(y), r(w), r(h), r(headroom), scale, std::move(label)});
}

void SceneBuilder::top(double x0, double x1, double y, double headroom, double scale, std::string label, double depth)
{
    surface(SurfaceKind::Top, x0, y - depth, x1 - x0, depth, headroom, scale, std::move(label));
}

void SceneBuilder::floorBand(double x0, double x1, double y0, double y1, double headroom, double scale,
                             std::string label)
{
    surface(SurfaceKind::Floor, x0, y0, x1 - x0, y1 - y0, headroom, scale, std::move(label));
}

void SceneBuilder::wall(double x, double y, double w, double h, double scale, std::string label)
{
    surface(SurfaceKind::Wall, x, y, w, h, h, scale, std::move(label));
}

void SceneBuilder::niche(double x, double y, double w, double h, double scale, std::string label)
{
    surface(SurfaceKind::Niche, x, y, w, h, h, scale, std::move(label));
}

void SceneBuilder::cutOut(double x, double y, double w, double h, std::string label,
                          const std::function<void(cairo_t*)>& paint, int z)
{
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    const int iw = static_cast<int>(std::ceil(w)), ih = static_cast<int>(std::ceil(h));
    const std::uint32_t uid = cutOutUid(m_scene.row, static_cast<int>(m_layout.cutOuts.size()));
    m_layout.cutOuts.push_back(CutOut{uid, ix, iy, iw, ih, z ? z : 1000 + iy + ih, std::move(label)});
    if (!m_paint) {
        m_masks.push_back(nullptr);
        return;
    }
    paint(cr());
    auto mask = std::make_unique<Canvas>(iw, ih);
    cairo_translate(mask->cr(), -ix, -iy);
    paint(mask->cr());
    cairo_identity_matrix(mask->cr());
    m_masks.push_back(std::move(mask));
}

void SceneBuilder::clipArt(std::string_view file, double x, double y, double w, double h, const Rgb& tint,
                           double amount, bool flip, cairo_t* target)
{
    if (!m_paint)
        return;
    std::string error;
    if (!placeClipArt(target ? target : cr(), file, x, y, w, h, tint, amount, flip, error) && m_error.empty())
        m_error = error;
}

std::vector<SceneBuilder::CutOutPicture> SceneBuilder::takeCutOuts()
{
    std::vector<CutOutPicture> out;
    if (!m_paint)
        return out;
    const std::uint32_t* bg = m_canvas->data();
    const int bs = m_canvas->stride();
    for (std::size_t i = 0; i < m_masks.size(); ++i) {
        const CutOut& c = m_layout.cutOuts[i];
        Canvas& mask = *m_masks[i];
        std::uint32_t* d = mask.data();
        const int ms = mask.stride();
        for (int y = 0; y < mask.height(); ++y) {
            for (int x = 0; x < mask.width(); ++x) {
                std::uint32_t& p = d[y * ms + x];
                const std::uint32_t a = p >> 24;
                const int sx = c.x + x, sy = c.y + y;
                if (a == 0 || sx < 0 || sy < 0 || sx >= kSceneW || sy >= kSceneH) {
                    p = 0;
                    continue;
                }
                const std::uint32_t b = bg[sy * bs + sx]; // opaque background
                auto ch = [&](int shift) { return (((b >> shift) & 0xFF) * a + 127) / 255 << shift; };
                p = (a << 24) | ch(16) | ch(8) | ch(0);
            }
        }
        mask.markDirty();
        out.push_back(CutOutPicture{c.uid, std::move(m_masks[i])});
    }
    m_masks.clear();
    return out;
}

bool paintScene(const SceneInfo& scene, Canvas& out, SceneLayout& layout,
                std::vector<SceneBuilder::CutOutPicture>& cutOuts, std::string& error)
{
    SceneBuilder builder(scene, layout, true);
    composerFor(scene)(builder);
    if (!builder.error().empty()) {
        error = builder.error();
        return false;
    }
    cairo_surface_flush(builder.canvas().surface());
    cutOuts = builder.takeCutOuts();
    out.paint(builder.canvas(), 0, 0);
    return true;
}

} // namespace contentgen::scenes
