/*
 * Renders SVG clip art into its own canvas, scaled to a box and standing on its bottom edge, then
 * tints that canvas towards a scene's light and paints it into a target context. placeClipArt
 * chains the other two: render at the rounded-up box size, shade, then paint with an optional
 * left-right mirror.
 */
#include "pictures/scenes/ClipArt.h"

#include "pictures/SvgDocument.h"

#include <algorithm>
#include <cmath>

namespace contentgen::scenes {

std::unique_ptr<pic::Canvas> renderClipArt(std::string_view file, int w, int h, std::string& error)
{
    pic::SvgDocument document(file);
    double iw = 0, ih = 0;
    if (!document.ok()) {
        error = document.error();
        return nullptr;
    }
    if (!document.size(iw, ih)) {
        error = document.path() + ": clip art has no size";
        return nullptr;
    }
    // Uniform scale that fits both sides. For a 200 x 50 picture in a 100 x 50 box, s = min(0.5,
    // 1) = 0.5, giving 100 x 25, drawn at x 0 and y 25 so it stands on the bottom.
    const double s = std::min(w / iw, h / ih);
    const double dw = iw * s, dh = ih * s;
    auto canvas = std::make_unique<pic::Canvas>(w, h);
    if (!document.render(canvas->cr(), (w - dw) / 2, h - dh, dw, dh)) {
        error = document.error();
        return nullptr;
    }
    // Flushed so the surface's pixels hold the finished rendering before the canvas is shaded or
    // painted from.
    cairo_surface_flush(canvas->surface());
    return canvas;
}

void shadeClipArt(pic::Canvas& art, const pic::Rgb& tint, double amount)
{
    cairo_t* cr = art.cr();
    pic::Saved saved(cr);
    // ATOP only paints where the art already has alpha. With source alpha a, each colour moves a
    // of the way to the tint while the alpha stays the art's own; transparent pixels stay
    // transparent.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_set_source_rgba(cr, tint.r, tint.g, tint.b, std::clamp(amount, 0.0, 1.0));
    cairo_paint(cr);
}

bool placeClipArt(cairo_t* cr, std::string_view file, double x, double y, double w, double h, const pic::Rgb& tint,
                  double amount, bool flip, std::string& error)
{
    // Rounded up so the rendered canvas covers the whole fractional box.
    auto art = renderClipArt(file, static_cast<int>(std::ceil(w)), static_cast<int>(std::ceil(h)), error);
    if (!art)
        return false;
    shadeClipArt(*art, tint, amount);
    pic::Saved saved(cr);
    cairo_translate(cr, x, y);
    // Shifting by the canvas width before negating x mirrors the art inside the same box instead
    // of off its left edge.
    if (flip) {
        cairo_translate(cr, art->width(), 0);
        cairo_scale(cr, -1, 1);
    }
    cairo_set_source_surface(cr, art->surface(), 0, 0);
    cairo_paint(cr);
    return true;
}

} // namespace contentgen::scenes
