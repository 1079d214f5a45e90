// What a scene composition paints into: the background canvas, the scene's layout (surfaces
// and cut-outs it registers as it goes) and the cut-out masks. In layout mode nothing is
// painted (the canvas is 1 x 1 and expensive steps are skipped), so the layout comes cheap.
#pragma once

#include "pictures/Canvas.h"
#include "pictures/scenes/Room.h"
#include "pictures/scenes/SceneLayout.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace contentgen::scenes {

using pic::Canvas;
using pic::Rgb;

constexpr int kSceneW = 800;
constexpr int kSceneH = 600;
constexpr int kPlayBottom = 495; // the bottom frame covers y 495-599

class SceneBuilder {
public:
    SceneBuilder(const SceneInfo& scene, SceneLayout& layout, bool paint);

    bool painting() const { return m_paint; }
    Canvas& canvas() { return *m_canvas; }
    cairo_t* cr() { return m_canvas->cr(); }
    const SceneInfo& scene() const { return m_scene; }
    const SceneLayout& layout() const { return m_layout; }
    // A fixed seed for one part of this scene.
    std::uint32_t seed(int salt) const;

    void surface(SurfaceKind kind, double x, double y, double w, double h, double headroom, double scale,
                 std::string label);
    // A line an object can stand on: bottom edges within `depth` px above y.
    void top(double x0, double x1, double y, double headroom, double scale, std::string label, double depth = 6);
    void floorBand(double x0, double x1, double y0, double y1, double headroom, double scale, std::string label);
    void wall(double x, double y, double w, double h, double scale, std::string label);
    void niche(double x, double y, double w, double h, double scale, std::string label);
    // A hook or peg at (x, y): things hang from it, at most `w` wide and `drop` long.
    void hook(double x, double y, double w, double drop, double scale, std::string label);
    // Narrows the kind of place of the surface registered last (a hearth in a hall is kitchen too).
    void placesOfLast(Places places);

    // What kind of place the scene is, and how large real things are at its front.
    void places(Places places) { m_layout.places = places; }
    void frontPxPerCm(double pxPerCm) { m_layout.frontPxPerCm = pxPerCm; }
    // The scene's light: kept in the layout and, when painting, multiplied over the picture so
    // far. The house style lifts it for searching (see SceneBuilder.cpp).
    void light(const Rgb& ambient, std::initializer_list<LightSource> sources);
    void exposure(double lift) { m_layout.light.lift = lift; }
    // Paints the room shell and takes its colours into the palette.
    void room(const Room& room);
    void palette(std::initializer_list<Rgb> colours);
    // A loose non-findable thing drawn in the background, for the metrics and the placement.
    void decor(std::string label, double x, double y, double w, double h);
    // Fills what the layout derives (px per cm and kinds of place of each surface, the chroma);
    // called once the composition has run.
    void finishLayout();

    // A foreground piece: `paint` draws it (in scene coordinates) onto the background now and
    // once more into a mask; the cut-out picture is the finished background under that mask,
    // so later lighting is part of it. Its z is 1000 + the rect's bottom unless given.
    void cutOut(double x, double y, double w, double h, std::string label, const std::function<void(cairo_t*)>& paint,
                int z = 0);

    // Clip art (see ClipArt.h) into (x, y, w, h) of `cr` (the background unless given); a
    // failure is kept for error() and the scene is not written.
    void clipArt(std::string_view file, double x, double y, double w, double h, const Rgb& tint, double amount,
                 bool flip = false, cairo_t* cr = nullptr);
    const std::string& error() const { return m_error; }

    struct CutOutPicture {
        std::uint32_t uid;
        std::unique_ptr<Canvas> picture;
    };
    // After painting: cuts the pictures out of the finished background.
    std::vector<CutOutPicture> takeCutOuts();

private:
    const SceneInfo& m_scene;
    SceneLayout& m_layout;
    bool m_paint;
    std::unique_ptr<Canvas> m_canvas;
    std::vector<std::unique_ptr<Canvas>> m_masks;
    std::string m_error;
};

// The composition of one scene.
using ComposeFn = void (*)(SceneBuilder&);
ComposeFn composerFor(const SceneInfo& scene);
// The kinds of place a scene is.
Places scenePlaces(const SceneInfo& scene);

// Paints a scene into an 800 x 600 canvas (and fills `layout`) with its cut-out pictures;
// false with `error` when a part could not be painted.
bool paintScene(const SceneInfo& scene, Canvas& out, SceneLayout& layout,
                std::vector<SceneBuilder::CutOutPicture>& cutOuts, std::string& error);

} // namespace contentgen::scenes
