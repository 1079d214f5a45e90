/*
 * Collects a scene's layout while optionally painting it: a composer calls the builder's methods,
 * which append surfaces, decorations, cut-outs, palette colours and light to the shared
 * SceneLayout and, in paint mode, draw on the builder's canvas. In layout mode the canvas is 1x1,
 * so the Room.cpp painters return at once, while cut-out masks are still drawn because placement
 * needs their coverage. finishLayout then derives each surface's scale, default places and the
 * palette's median chroma, and takeCutOuts turns the kept masks into pictures of the finished
 * background. paintScene runs these steps in that order and copies the canvas out.
 */
#include "pictures/scenes/SceneBuilder.h"

#include "Generator.h"
#include "pictures/scenes/ClipArt.h"

#include <algorithm>
#include <cmath>

namespace contentgen::scenes {

namespace {
// The house light for searching (see light()).
constexpr double kAmbientLift = 0.35;
// Used by light(): each source's alpha is scaled by 1.35 and its radius by 1.15, and the added
// fill source has alpha 0.35.
constexpr double kSourceGain = 1.35;
constexpr double kSourceReach = 1.15;
constexpr double kFill = 0.35;
} // namespace

SceneBuilder::SceneBuilder(const SceneInfo& scene, SceneLayout& layout, bool paint)
    : m_scene(scene), m_layout(layout), m_paint(paint),
      m_canvas(std::make_unique<Canvas>(paint ? kSceneW : 1, paint ? kSceneH : 1))
{
    // The layout keeps a pointer to scene, so scene must outlive the layout's use of it.
    m_layout.scene = &scene;
    m_layout.places = scenePlaces(scene);
    m_layout.mirroredHalves = scene.kind == SceneKind::Differences;
}

std::uint32_t SceneBuilder::seed(int salt) const
{
    // The salt is joined to the scene text, so each salt gives its own seed for the same scene;
    // room() uses salt 0.
    return Generator::seedFor(std::string(m_scene.text) + "#" + std::to_string(salt));
}

void SceneBuilder::surface(SurfaceKind kind, double x, double y, double w, double h, double headroom, double scale,
                           std::string label)
{
    // Positions are rounded to whole pixels; floor and top surfaces hold things standing, all
    // other kinds hold them inside.
    auto r = [](double v) { return static_cast<int>(std::lround(v)); };
    const bool stands = kind == SurfaceKind::Floor || kind == SurfaceKind::Top;
    m_layout.surfaces.push_back(Surface{kind, r(x), r(y), r(w), r(h), r(headroom), scale, std::move(label),
                                        stands ? Rest::Stands : Rest::Inside, 1, 0});
}

void SceneBuilder::top(double x0, double x1, double y, double headroom, double scale, std::string label, double depth)
{
    // The surface is a band depth tall ending at y. Example: y 300 and depth 12 give y 288, h 12.
    surface(SurfaceKind::Top, x0, y - depth, x1 - x0, depth, headroom, scale, std::move(label));
}

void SceneBuilder::floorBand(double x0, double x1, double y0, double y1, double headroom, double scale,
                             std::string label)
{
    surface(SurfaceKind::Floor, x0, y0, x1 - x0, y1 - y0, headroom, scale, std::move(label));
}

void SceneBuilder::wall(double x, double y, double w, double h, double scale, std::string label)
{
    // Walls and niches use their full height as headroom.
    surface(SurfaceKind::Wall, x, y, w, h, h, scale, std::move(label));
}

void SceneBuilder::niche(double x, double y, double w, double h, double scale, std::string label)
{
    surface(SurfaceKind::Niche, x, y, w, h, h, scale, std::move(label));
}

void SceneBuilder::hook(double x, double y, double w, double drop, double scale, std::string label)
{
    // Centred on x and dropping from y; rest is set to Hangs after surface() has recorded Inside.
    surface(SurfaceKind::Wall, x - w / 2, y, w, drop, drop, scale, std::move(label));
    m_layout.surfaces.back().rest = Rest::Hangs;
}

void SceneBuilder::placesOfLast(Places places)
{
    // Does nothing before the first surface; a nonzero value is kept by finishLayout, while zero
    // takes the scene's default.
    if (!m_layout.surfaces.empty())
        m_layout.surfaces.back().places = places;
}

void SceneBuilder::light(const Rgb& ambient, std::initializer_list<LightSource> sources)
{
    // Searching wants light where things stand: the mood's ambient is lifted towards white (its
    // hue kept), each source is stronger, and a broad pool of the first source's colour fills
    // the middle of the play area. The frame's edges stay in the mood (see finish()).
    LightMap& map = m_layout.light;
    // The pixels painted so far are multiplied by the map right away, so backgrounds must be
    // painted before light(); anything drawn later stays unlit, and a second call lights the
    // canvas twice.
    map.ambient = ambient.mixed(Rgb{1, 1, 1}, kAmbientLift);
    map.sources.clear();
    for (const LightSource& l : sources)
        map.sources.push_back({l.x, l.y, l.radius * kSourceReach, l.colour.withAlpha(l.colour.a * kSourceGain)});
    if (sources.size() > 0) {
        // The fill sits mid-width at 58% of the play area's height, reaching 62% of the scene
        // width, in the first source's colour halfway to white.
        const Rgb c = sources.begin()->colour.mixed(Rgb{1, 1, 1}, 0.5);
        map.sources.push_back({kSceneW / 2.0, kPlayBottom * 0.58, kSceneW * 0.62, c.withAlpha(kFill)});
    }
    if (m_paint)
        applyLight(*m_canvas, map);
}

void SceneBuilder::room(const Room& r)
{
    paintRoom(*m_canvas, r, seed(0));
    // The room's three colours join the palette and so count in finishLayout's chroma.
    palette({r.wallColour, r.floorColour, r.ceilingColour});
}

void SceneBuilder::palette(std::initializer_list<Rgb> colours)
{
    // Appends; duplicates are kept and weigh in the median.
    m_layout.palette.insert(m_layout.palette.end(), colours.begin(), colours.end());
}

void SceneBuilder::decor(std::string label, double x, double y, double w, double h)
{
    auto r = [](double v) { return static_cast<int>(std::lround(v)); };
    m_layout.decorations.push_back(Decoration{std::move(label), r(x), r(y), r(w), r(h)});
}

namespace {

// CIE C*ab of an sRGB colour (D65).
double chromaOf(const Rgb& c)
{
    // sRGB to linear, then to XYZ normalised by the D65 white, then CIELAB a and b; the chroma is
    // their hypotenuse, so equal r, g, b gives about 0.
    auto lin = [](double v) {
        v = std::clamp(v, 0.0, 1.0);
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const double r = lin(c.r), g = lin(c.g), b = lin(c.b);
    const double X = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double Y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double Z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    const double a = 500 * (f(X) - f(Y)), bb = 200 * (f(Y) - f(Z));
    return std::hypot(a, bb);
}

} // namespace

void SceneBuilder::finishLayout()
{
    for (Surface& s : m_layout.surfaces) {
        // Each surface's scale is relative to frontPxPerCm; places 0 takes the scene's.
        s.pxPerCm = s.scale * m_layout.frontPxPerCm;
        if (s.places == 0)
            s.places = m_layout.places;
    }
    // The palette as lit in the middle of the room.
    std::vector<double> c;
    // Each palette colour is multiplied by the light at the middle of the play area before its
    // chroma is taken. For even counts the upper middle is used: 4 values give index 2. An empty
    // palette gives 0.
    const Rgb g = m_layout.light.at(kSceneW / 2.0, kPlayBottom / 2.0);
    for (const Rgb& p : m_layout.palette)
        c.push_back(chromaOf(Rgb{p.r * g.r, p.g * g.g, p.b * g.b}));
    std::sort(c.begin(), c.end());
    m_layout.chroma = c.empty() ? 0 : c[c.size() / 2];
}

void SceneBuilder::cutOut(double x, double y, double w, double h, std::string label,
                          const std::function<void(cairo_t*)>& paint, int z)
{
    // The box is floored and ceiled to whole pixels; z 0 means 1000 + iy + ih, so pieces reaching
    // lower on screen get a larger z.
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    const int iw = static_cast<int>(std::ceil(w)), ih = static_cast<int>(std::ceil(h));
    const std::uint32_t uid = cutOutUid(m_scene.row, static_cast<int>(m_layout.cutOuts.size()));
    m_layout.cutOuts.push_back(CutOut{uid, ix, iy, iw, ih, z ? z : 1000 + iy + ih, std::move(label), {}});
    if (m_paint)
        paint(cr());
    // The mask is drawn in layout mode too: the placement needs to know what it covers.
    auto mask = std::make_unique<Canvas>(iw, ih);
    // The mask canvas is shifted by the box's corner so paint, written in scene coordinates, lands
    // in it; the transform is reset and the surface flushed before the alpha bytes are read.
    cairo_translate(mask->cr(), -ix, -iy);
    paint(mask->cr());
    cairo_identity_matrix(mask->cr());
    cairo_surface_flush(mask->surface());
    std::vector<std::uint8_t>& alpha = m_layout.cutOuts.back().alpha;
    alpha.resize(static_cast<std::size_t>(iw) * ih);
    const std::uint32_t* d = mask->data();
    for (int my = 0; my < ih; ++my)
        for (int mx = 0; mx < iw; ++mx)
            alpha[static_cast<std::size_t>(my) * iw + mx] =
                static_cast<std::uint8_t>(d[my * mask->stride() + mx] >> 24);
    // A null is kept in layout mode so m_masks stays index-aligned with cutOuts.
    m_masks.push_back(m_paint ? std::move(mask) : nullptr);
}

void SceneBuilder::clipArt(std::string_view file, double x, double y, double w, double h, const Rgb& tint,
                           double amount, bool flip, cairo_t* target)
{
    if (!m_paint)
        return;
    std::string error;
    // Only the first clip-art error is kept. target, when given, replaces the builder's own
    // context.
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
    // Each mask pixel takes the background colour under it, premultiplied by the mask's alpha with
    // rounding, so a cut-out shows what the finished canvas holds there, the piece itself
    // included. Pixels off the scene or with zero alpha become fully transparent. Example: channel
    // 200 at alpha 128 gives (25600 + 127) / 255 = 100.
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
    // The masks have been moved out, so a second call returns no pictures.
    m_masks.clear();
    return out;
}

bool paintScene(const SceneInfo& scene, Canvas& out, SceneLayout& layout,
                std::vector<SceneBuilder::CutOutPicture>& cutOuts, std::string& error)
{
    SceneBuilder builder(scene, layout, true);
    // The error is checked only after finishLayout, and the canvas is flushed before takeCutOuts
    // reads its pixels and it is copied to out.
    composerFor(scene)(builder);
    builder.finishLayout();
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
