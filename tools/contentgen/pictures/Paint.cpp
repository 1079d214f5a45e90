/*
 * Painting helpers for the picture generator, built on cairo paths and on direct writes to canvas
 * pixels. Path builders such as roundedRect, ellipsePath, polygon and drawStar only add to the
 * current path, and setters such as setGradient, setStops, setGold and setRadial only set the
 * source, so callers build a path, set a source, then fill or stroke it. The object drawings,
 * frames and panels are made from those two kinds of call. The wood, stone and parchment fills
 * compute packed pixels straight into the canvas buffer, and grain and blur edit it in place; each
 * calls markDirty after writing. softShadow ties the two worlds together: it measures a cairo
 * shape, draws it into a scratch canvas, blurs the pixels and composites the result.
 */
#include "pictures/Paint.h"

#include "pictures/Noise.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace contentgen::pic {

namespace {

constexpr double kPi = 3.14159265358979;

// Packs a colour as 0xAARRGGBB with alpha 255, clamping each channel to 0..1 and rounding, e.g.
// (1.2, 0.5, -0.1) gives 0xFFFF8000, since 0.5 * 255 + 0.5 = 128.
std::uint32_t opaque(double r, double g, double b)
{
    auto c = [](double v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); };
    return 0xFF000000u | (c(r) << 16) | (c(g) << 8) | c(b);
}

// Calls fn(x, y) -> packed opaque pixel for every pixel of the rectangle clipped to the canvas.
template <typename Fn>
void fillPixels(Canvas& c, int x0, int y0, int w, int h, Fn fn)
{
    // The stride is used as a count of 32-bit pixels per row, not bytes. The rectangle may start
    // at negative coordinates or run past the canvas; both ends are clipped. fn receives canvas
    // coordinates, so each fill subtracts its own x0, y0.
    std::uint32_t* d = c.data();
    const int s = c.stride();
    const int x1 = std::min(c.width(), x0 + w), y1 = std::min(c.height(), y0 + h);
    for (int y = std::max(0, y0); y < y1; ++y)
        for (int x = std::max(0, x0); x < x1; ++x)
            d[y * s + x] = fn(x, y);
    c.markDirty();
}

} // namespace

// The radius is clamped to half the width and height, so a radius of h/2 or more gives fully round
// ends (the groove in the options panel relies on this). new_sub_path keeps the first arc from
// being joined to an earlier current point; the arcs run clockwise from the top-right corner.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r)
{
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

// Reads the list as x, y pairs: the first pair starts the path and a trailing odd value is
// ignored. The list needs at least two values.
void polygon(cairo_t* cr, std::initializer_list<double> xy)
{
    const double* p = xy.begin();
    cairo_move_to(cr, p[0], p[1]);
    for (std::size_t i = 2; i + 1 < xy.size(); i += 2)
        cairo_line_to(cr, p[i], p[i + 1]);
    cairo_close_path(cr);
}

// The gradient runs top to bottom over exactly the rectangle's height, whatever the radius.
void fillRounded(cairo_t* cr, double x, double y, double w, double h, double r, const Rgb& top, const Rgb& bottom)
{
    roundedRect(cr, x, y, w, h, r);
    setGradient(cr, 0, y, 0, y + h, top, bottom);
    cairo_fill(cr);
}

// Colours are 0xRRGGBB values, added as opaque stops. The pattern can be released right after
// cairo_set_source because the context holds its own reference.
void setStops(cairo_t* cr, double x0, double y0, double x1, double y1,
              std::initializer_list<std::pair<double, std::uint32_t>> stops)
{
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    for (const auto& [at, rgb] : stops) {
        const Rgb c = hex(rgb);
        cairo_pattern_add_color_stop_rgb(p, at, c.r, c.g, c.b);
    }
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

// Scales a unit circle into the ellipse. cairo stores path points in device space, so the scale
// shapes only the ellipse; later strokes use whatever transform is active then.
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    Saved saved(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
}

// A two-stop linear gradient, with alpha taken from both colours.
void setGradient(cairo_t* cr, double x0, double y0, double x1, double y1, const Rgb& from, const Rgb& to)
{
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, from.r, from.g, from.b, from.a);
    cairo_pattern_add_color_stop_rgba(p, 1, to.r, to.g, to.b, to.a);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

void setRadial(cairo_t* cr, double cx, double cy, double r, const Rgb& inner, const Rgb& outer)
{
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, inner.a);
    cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, outer.a);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

// The direction of the line from (x0, y0) to (x1, y1) sets the sweep. Callers often pass equal y
// values so the bands change only across x.
void setGold(cairo_t* cr, double x0, double y0, double x1, double y1)
{
    setStops(cr, x0, y0, x1, y1,
             {{0.0, 0x8A5E1A}, {0.22, 0xF6DE8D}, {0.4, 0xC8952F}, {0.62, 0x7C5214}, {0.8, 0xE9C56A}, {1.0, 0x9A6A22}});
}

void setSilver(cairo_t* cr, double x0, double y0, double x1, double y1)
{
    setStops(cr, x0, y0, x1, y1,
             {{0.0, 0x8896A8}, {0.3, 0xF4F8FF}, {0.5, 0xB9C6D6}, {0.75, 0x6E7C90}, {1.0, 0xDDE6F0}});
}

// The path sits half a rim-width inside the rectangle, so a stroke of `width` lies wholly inside
// it. For example, (6, 6, 268, 276, r 8, width 4) strokes a path at (8, 8), 264 by 272, with
// radius 6. A dark stroke 2 px wider goes down first as a 1 px outline on each side, and
// stroke_preserve keeps the path for the gold stroke drawn over it.
void goldRim(cairo_t* cr, double x, double y, double w, double h, double r, double width)
{
    Saved saved(cr);
    const double half = width / 2;
    roundedRect(cr, x + half, y + half, w - width, h - width, std::max(0.0, r - half));
    cairo_set_line_width(cr, width + 2);
    setColour(cr, hex(0x1E1005, 0.85));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, width);
    // The gold gradient spans only the left 35% of the width. Past its end cairo's default pad
    // extend repeats the last stop.
    setGold(cr, x, y, x + w * 0.35, y + h);
    cairo_stroke(cr);
    // Bright inner edge catches the light from the upper left.
    roundedRect(cr, x + width - 0.5, y + width - 0.5, w - 2 * width + 1, h - 2 * width + 1, std::max(0.0, r - width));
    cairo_set_line_width(cr, 1);
    setGradient(cr, x, y, x + w, y + h, hex(0xFFF4C0, 0.9), hex(0x5A3A0A, 0.6));
    cairo_stroke(cr);
}

// This draws only the fill, not the rim. The gradient's start circle is a point 38% down the panel
// and its end circle is centred, with radius 0.75 of the longer side, so the brightest area sits
// above the middle. Stops fall at 0, 0.55 and 1.
void redPanel(cairo_t* cr, double x, double y, double w, double h, double r)
{
    Saved saved(cr);
    roundedRect(cr, x, y, w, h, r);
    cairo_pattern_t* p =
        cairo_pattern_create_radial(x + w * 0.5, y + h * 0.38, 0, x + w * 0.5, y + h * 0.5, std::max(w, h) * 0.75);
    const Rgb c0 = palette::panelRed.scaled(0.95), c1 = palette::wine, c2 = palette::deepRed;
    cairo_pattern_add_color_stop_rgb(p, 0, c0.r, c0.g, c0.b);
    cairo_pattern_add_color_stop_rgb(p, 0.55, c1.r, c1.g, c1.b);
    cairo_pattern_add_color_stop_rgb(p, 1, c2.r, c2.g, c2.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// Alpha falls from full at the centre to 45% at 0.35 of the radius and to zero at the edge. Only
// the disc is filled, so nothing outside the radius is touched.
void glow(cairo_t* cr, double cx, double cy, double radius, const Rgb& colour)
{
    Saved saved(cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(p, 0, colour.r, colour.g, colour.b, colour.a);
    cairo_pattern_add_color_stop_rgba(p, 0.35, colour.r, colour.g, colour.b, colour.a * 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, colour.r, colour.g, colour.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// Transparent inside 0.35 of the shorter side, reaching `strength` at 0.55 of the diagonal.
// cairo_paint covers everything, and pad extend keeps full strength beyond the outer circle. For
// example, on 800x600 the circles are 210 and 550, so a corner, 500 from the centre, gets (500 -
// 210) / 340, about 85% of the strength.
void vignette(cairo_t* cr, double w, double h, double strength)
{
    Saved saved(cr);
    cairo_pattern_t* p =
        cairo_pattern_create_radial(w / 2, h / 2, std::min(w, h) * 0.35, w / 2, h / 2, std::hypot(w, h) * 0.55);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, strength);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

// With `vertical` set, u and v swap so the planks run up and down. Every term is derived from the
// plank index and noise, so the same seed always gives the same wood.
void woodFill(Canvas& c, int x0, int y0, int w, int h, const Rgb& base, std::uint32_t seed, bool vertical)
{
    const Noise n(seed);
    fillPixels(c, x0, y0, w, h, [&](int px, int py) {
        double u = px - x0, v = py - y0;
        if (vertical)
            std::swap(u, v);
        // Planks about 38 px high, each with its own tone and grain offset.
        const int plank = static_cast<int>(v / 38.0);
        const double tone = 0.85 + 0.3 * n.hash(plank, 7);
        const double warp = n.fbm(u * 0.004 + plank * 3.1, v * 0.05, 3) * 9.0;
        const double rings = 0.5 + 0.5 * std::sin(v * 0.9 + warp * 2.2 + plank);
        const double fine = n.fbm(u * 0.08, v * 0.9 + plank * 11, 2);
        double k = tone * (0.72 + 0.22 * rings + 0.18 * fine);
        // The first 1.2 px of each plank is darkened to 45% as the joint, and the next 1.2 px is
        // lifted 12% as a lit edge.
        const double seam = std::fmod(v, 38.0);
        if (seam < 1.2)
            k *= 0.45; // dark joint between planks
        else if (seam < 2.4)
            k *= 1.12;
        return opaque(base.r * k, base.g * k, base.b * k);
    });
}

// Rows are 46 px high. Odd rows shift 37 px plus a per-row random amount, and each row gets its
// own block width of 78 + 30 * hash, so the joints do not line up. `edge` is the distance to the
// nearest side of the current block.
void stoneFill(Canvas& c, int x0, int y0, int w, int h, std::uint32_t seed, const Rgb& base)
{
    const Noise n(seed);
    const int rowH = 46;
    fillPixels(c, x0, y0, w, h, [&](int px, int py) {
        const double u = px - x0, v = py - y0;
        const int row = static_cast<int>(v / rowH);
        const double shift = (row % 2) * 37.0 + n.hash(row, 3) * 20;
        const double bw = 78 + n.hash(row, 9) * 30;
        const int col = static_cast<int>((u + shift) / bw);
        const double bu = std::fmod(u + shift, bw), bv = std::fmod(v, static_cast<double>(rowH));
        const double edge = std::min({bu, bw - bu, bv, rowH - bv});
        const double tone = 0.78 + 0.3 * n.hash(col, row);
        const double rough = n.fbm(u * 0.06, v * 0.06, 4);
        double k = tone * (0.7 + 0.45 * rough);
        // Mortar: an edge of 1.25 gives a factor of 0.35 + 0.1 = 0.45. A worn edge of 4.25 gives
        // 0.85 + 0.15 * 1.75 / 3.5 = 0.925. The top-face lift applies only within 5 px of the row
        // top and outside the mortar.
        if (edge < 2.5)
            k *= 0.35 + 0.2 * edge / 2.5; // mortar
        else if (edge < 6)
            k *= 0.85 + 0.15 * (edge - 2.5) / 3.5; // worn block edge
        if (bv < 5 && edge >= 2.5)
            k *= 1.08; // top face catches the light
        return opaque(base.r * k, base.g * k, base.b * k * 1.02);
    });
}

// `edge` is the distance to the nearest side of the rectangle as a fraction of its shorter side.
// `burn` ramps from 1 at the border to 0 at a ninth of that side, and darkens by 0.32 * burn
// squared. On 300x420, a pixel 10 px from the left edge gives edge 0.033 and burn 0.7, so k drops
// by about 0.157.
void parchmentFill(Canvas& c, int x0, int y0, int w, int h, std::uint32_t seed, const Rgb& base)
{
    const Noise n(seed);
    fillPixels(c, x0, y0, w, h, [&](int px, int py) {
        const double u = px - x0, v = py - y0;
        const double fibre = n.fbm(u * 0.02, v * 0.02, 5);
        const double speck = n.at(u * 0.7, v * 0.7);
        const double edge = std::min({u, v, w - 1 - u, h - 1 - v}) / std::min(w, h);
        const double burn = std::clamp(1.0 - edge * 9.0, 0.0, 1.0);
        double k = 0.9 + 0.16 * fibre - 0.05 * (speck > 0.92 ? 1 : 0) - 0.32 * burn * burn;
        const double stain = n.fbm(u * 0.006 + 40, v * 0.006, 3);
        // Only noise above 0.62 leaves a stain, darkening in proportion to the excess. The green
        // and blue scaling at the end warms the tint.
        k -= stain > 0.62 ? (stain - 0.62) * 0.45 : 0;
        return opaque(base.r * k, base.g * k * 0.985, base.b * k * 0.95);
    });
}

// Transparent pixels are skipped. The offset is scaled by the pixel's alpha and every channel is
// clamped to 0..alpha, so a colour value never exceeds its alpha. For example, amount 0.05, alpha
// 255 and hash 0.75 give delta = 0.25 * 2 * 0.05 * 255 = 6.375.
void grain(Canvas& c, std::uint32_t seed, double amount)
{
    const Noise n(seed);
    std::uint32_t* d = c.data();
    const int s = c.stride();
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            std::uint32_t& p = d[y * s + x];
            const std::uint32_t a = p >> 24;
            if (a == 0)
                continue;
            const double delta = (n.hash(x, y) - 0.5) * 2 * amount * a;
            auto ch = [&](int shift) {
                const double v = std::clamp(((p >> shift) & 0xFF) + delta, 0.0, static_cast<double>(a));
                return static_cast<std::uint32_t>(v + 0.5) << shift;
            };
            p = (a << 24) | ch(16) | ch(8) | ch(0);
        }
    }
    c.markDirty();
}

// A box blur of width 2 * radius + 1, run three times in each direction. All four bytes, alpha
// included, are averaged independently.
void blur(Canvas& c, int radius)
{
    if (radius <= 0)
        return;
    std::uint32_t* d = c.data();
    const int s = c.stride(), w = c.width(), h = c.height();
    // Each row or column is copied into `line` first, so the sliding window reads original values
    // and not pixels this pass has already written.
    std::vector<int> line(static_cast<std::size_t>(std::max(w, h)) * 4);
    auto pass = [&](bool horizontal) {
        const int outer = horizontal ? h : w, inner = horizontal ? w : h;
        for (int o = 0; o < outer; ++o) {
            auto at = [&](int i) -> std::uint32_t& { return horizontal ? d[o * s + i] : d[i * s + o]; };
            for (int i = 0; i < inner; ++i)
                for (int k = 0; k < 4; ++k)
                    line[static_cast<std::size_t>(i) * 4 + k] = (at(i) >> (k * 8)) & 0xFF;
            int sum[4] = {0, 0, 0, 0};
            const int span = 2 * radius + 1;
            // The window is seeded with clamped indices, so pixels beyond either end repeat the
            // edge pixel. Each step then adds the entering pixel and subtracts the leaving one,
            // also clamped. With radius 4 the span is 9, and integer division truncates.
            for (int i = -radius; i <= radius; ++i) {
                const int j = std::clamp(i, 0, inner - 1);
                for (int k = 0; k < 4; ++k)
                    sum[k] += line[static_cast<std::size_t>(j) * 4 + k];
            }
            for (int i = 0; i < inner; ++i) {
                std::uint32_t v = 0;
                for (int k = 0; k < 4; ++k)
                    v |= static_cast<std::uint32_t>(sum[k] / span) << (k * 8);
                at(i) = v;
                const int add = std::min(i + radius + 1, inner - 1), sub = std::max(i - radius, 0);
                for (int k = 0; k < 4; ++k)
                    sum[k] += line[static_cast<std::size_t>(add) * 4 + k] - line[static_cast<std::size_t>(sub) * 4 + k];
            }
        }
    };
    for (int i = 0; i < 3; ++i) {
        pass(true);
        pass(false);
    }
    c.markDirty();
}

// Worked example for the large panel (shape at 6, 6, 278 by 192; dx 3, dy 4; radius 4): the margin
// is 14, so ox = 9 - 14 = -5, oy = -4, and the scratch canvas is 307 by 221. Translating by (8, 8)
// puts the shape at (14, 14) in it, and compositing at (-5, -4) lands it 3 right and 4 down of the
// original.
void softShadow(Canvas& dst, const std::function<void(cairo_t*)>& shape, double dx, double dy, int radius,
                const Rgb& colour)
{
    // Only the shape's neighbourhood is blurred, not the whole canvas.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    {
        // The shape is measured on a 1x1 scratch canvas. The matrix is reset before measuring, so
        // the extents come back in device space even if the shape changed the transform.
        Canvas probe(1, 1);
        shape(probe.cr());
        cairo_identity_matrix(probe.cr()); // extents in device space, whatever the shape did
        cairo_fill_extents(probe.cr(), &x1, &y1, &x2, &y2);
    }
    // Three box passes spread each edge by about 3 * radius, so the margin keeps the blurred
    // fringe inside the scratch canvas.
    const int margin = 3 * radius + 2;
    const int ox = static_cast<int>(std::floor(x1 + dx)) - margin, oy = static_cast<int>(std::floor(y1 + dy)) - margin;
    const int w = static_cast<int>(std::ceil(x2 - x1)) + 2 * margin + 1;
    const int h = static_cast<int>(std::ceil(y2 - y1)) + 2 * margin + 1;
    if (w <= 0 || h <= 0)
        return;
    Canvas tmp(w, h);
    cairo_t* cr = tmp.cr();
    cairo_translate(cr, dx - ox, dy - oy);
    shape(cr);
    setColour(cr, colour);
    cairo_fill(cr);
    blur(tmp, radius);
    cairo_t* d = dst.cr();
    Saved saved(d);
    // The identity matrix makes the composite position independent of any transform already set on
    // the destination.
    cairo_identity_matrix(d);
    cairo_set_source_surface(d, tmp.surface(), ox, oy);
    cairo_paint(d);
}

// Adds 2 * points vertices, alternating between the outer and inner radius, with the first outer
// point straight up when rotation is 0. The first line_to after new_sub_path has no current point,
// so cairo treats it as a move_to.
void drawStar(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation)
{
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        const double a = rotation + i * kPi / points - kPi / 2;
        const double r = (i % 2 == 0) ? outer : inner;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void drawShard(cairo_t* cr, double cx, double cy, double size, int shape, double glint)
{
    // Nine distinct jagged outlines, as unit polygons.
    static const double shapes[9][12] = {
        {-0.2, -1.0, 0.55, -0.45, 0.35, 0.9, -0.15, 0.6, -0.5, 0.1, -0.4, -0.5},
        {0.0, -1.0, 0.5, -0.2, 0.45, 0.3, 0.1, 1.0, -0.45, 0.35, -0.3, -0.4},
        {-0.45, -0.85, 0.3, -1.0, 0.55, 0.0, 0.2, 0.95, -0.35, 0.55, -0.55, -0.1},
        {0.1, -1.0, 0.6, -0.6, 0.3, 0.25, 0.45, 0.95, -0.4, 0.6, -0.25, -0.5},
        {-0.3, -1.0, 0.2, -0.7, 0.55, 0.4, 0.0, 1.0, -0.55, 0.5, -0.45, -0.2},
        {0.25, -1.0, 0.5, -0.1, 0.25, 0.5, -0.1, 1.0, -0.5, 0.0, -0.2, -0.6},
        {-0.1, -1.0, 0.45, -0.75, 0.6, 0.2, 0.1, 0.85, -0.35, 0.95, -0.55, -0.3},
        {0.0, -0.95, 0.55, -0.3, 0.35, 0.35, 0.35, 1.0, -0.4, 0.45, -0.5, -0.55},
        {-0.35, -0.95, 0.35, -0.9, 0.5, 0.15, 0.05, 1.0, -0.3, 0.3, -0.6, 0.1},
    };
    // The index wraps for any int, including negatives: -1 gives ((-1 % 9) + 9) % 9 = 8.
    const double* p = shapes[((shape % 9) + 9) % 9];
    Saved saved(cr);
    cairo_translate(cr, cx, cy);
    // The unit polygons span about -1..1, so scaling by size / 2 makes the shard about `size`
    // across. Line widths are divided by size to cancel the scale: 2.2 / size * size / 2 gives a
    // 1.1 px outline.
    cairo_scale(cr, size / 2, size / 2);
    cairo_move_to(cr, p[0], p[1]);
    for (int i = 1; i < 6; ++i)
        cairo_line_to(cr, p[2 * i], p[2 * i + 1]);
    cairo_close_path(cr);
    cairo_pattern_t* m = cairo_pattern_create_linear(-0.6, -1, 0.6, 1);
    cairo_pattern_add_color_stop_rgb(m, 0, 0.62, 0.70, 0.82);
    // glint slides the bright band along the gradient. At 0.6 the middle stops sit at 0.42 and
    // 0.67, and they stay in order for any glint.
    cairo_pattern_add_color_stop_rgb(m, 0.3 + 0.2 * glint, 0.97, 0.99, 1.0);
    cairo_pattern_add_color_stop_rgb(m, 0.55 + 0.2 * glint, 0.55, 0.64, 0.78);
    cairo_pattern_add_color_stop_rgb(m, 1, 0.85, 0.9, 0.97);
    cairo_set_source(cr, m);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(m);
    cairo_set_line_width(cr, 2.2 / size);
    cairo_set_source_rgba(cr, 0.22, 0.26, 0.34, 0.9);
    cairo_stroke(cr);
    // A crease of reflected light.
    cairo_move_to(cr, p[0] * 0.6, p[1] * 0.6);
    cairo_line_to(cr, p[6] * 0.5, p[7] * 0.5);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_set_line_width(cr, 1.4 / size);
    cairo_stroke(cr);
}

// The head ellipse takes the top 58% of the height. Its radii are shrunk by 0.5 so the 0.8 px
// outline stays inside the box. The handle runs from the bottom of the head to 1.5 px above the
// box's bottom, where a small gold foot ellipse caps it.
void drawHandMirror(cairo_t* cr, double x, double y, double w, double h)
{
    Saved saved(cr);
    const double cx = x + w / 2;
    const double headH = h * 0.58, rx = w / 2 - 0.5, ry = headH / 2 - 0.5;
    const double cy = y + ry + 0.5;
    // Handle: a turned gold grip.
    cairo_move_to(cr, cx - w * 0.14, cy + ry - 1);
    cairo_curve_to(cr, cx - w * 0.2, y + h * 0.78, cx - w * 0.1, y + h * 0.9, cx - w * 0.16, y + h - 1.5);
    cairo_line_to(cr, cx + w * 0.16, y + h - 1.5);
    cairo_curve_to(cr, cx + w * 0.1, y + h * 0.9, cx + w * 0.2, y + h * 0.78, cx + w * 0.14, cy + ry - 1);
    cairo_close_path(cr);
    setGold(cr, cx - w * 0.2, 0, cx + w * 0.2, 0);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.2, 0.1, 0.02, 0.9);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    ellipsePath(cr, cx, y + h - 2.5, w * 0.22, 2);
    setGold(cr, cx - w * 0.22, 0, cx + w * 0.22, 0);
    cairo_fill(cr);
    // Frame and glass.
    ellipsePath(cr, cx, cy, rx, ry);
    setGold(cr, x, y, x + w, y + headH);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.2, 0.1, 0.02, 0.9);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    ellipsePath(cr, cx, cy, rx * 0.72, ry * 0.78);
    setSilver(cr, x, y, x + w, y + headH);
    cairo_fill(cr);
    // Reflection streak.
    cairo_move_to(cr, cx - rx * 0.45, cy + ry * 0.1);
    cairo_line_to(cr, cx - rx * 0.05, cy - ry * 0.55);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_set_line_width(cr, std::max(1.0, w * 0.09));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Drawn in a design space 100 units long, scaled by length / 100, so the 1.6 outline and every
// offset scale with the key. The even-odd fill rule turns the inner radius-7 circle into the hole
// of the bow. The gradient runs from y -14 to 18, the bow's top to near the lowest tooth.
void drawKey(cairo_t* cr, double x, double y, double length, const Rgb& metal)
{
    // Bow on the left, bit on the right, centred on y.
    Saved saved(cr);
    const double s = length / 100.0;
    cairo_translate(cr, x, y);
    cairo_scale(cr, s, s);
    cairo_new_path(cr);
    cairo_arc(cr, 16, 0, 14, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 16, 0, 7, 2 * kPi, 0);
    cairo_rectangle(cr, 28, -3.5, 62, 7);
    cairo_rectangle(cr, 74, 3, 7, 12);
    cairo_rectangle(cr, 86, 3, 8, 16);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    const Rgb hi = metal.mixed(hex(0xFFFFFF), 0.55), lo = metal.scaled(0.45);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, -14, 0, 18);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 0.45, metal.r, metal.g, metal.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_set_source_rgba(cr, 0.15, 0.08, 0.02, 0.9);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // A rose on the bow.
    drawStar(cr, 16, 0, 5, 2.5, 5, 0);
    cairo_set_source_rgb(cr, 0.75, 0.12, 0.16);
    cairo_fill(cr);
}

// For example, size 40 gives a body 32 by 22, a shackle radius of 9.6 and a line width of 4.8. The
// shackle arc from pi to 2 pi is the upper half, since cairo's y axis points down. After its
// stroke there is no current point, so the keyhole circle and its move_to trapezoid form a fresh
// path, filled together.
void drawPadlock(cairo_t* cr, double cx, double cy, double size, bool greyed)
{
    Saved saved(cr);
    const double w = size * 0.8, h = size * 0.55;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - h * 0.35, w * 0.3, kPi, 2 * kPi);
    cairo_set_line_width(cr, size * 0.12);
    cairo_set_source_rgb(cr, greyed ? 0.45 : 0.55, greyed ? 0.45 : 0.58, greyed ? 0.47 : 0.62);
    cairo_stroke(cr);
    roundedRect(cr, cx - w / 2, cy - h * 0.35, w, h, size * 0.08);
    if (greyed)
        setGradient(cr, 0, cy - h * 0.35, 0, cy + h * 0.65, hex(0xB5B0A8), hex(0x5E5A55));
    else
        setGold(cr, cx - w / 2, cy - h, cx + w / 2, cy + h);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.1, 0.08, 0.05, 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, size * 0.07, 0, 2 * kPi);
    cairo_move_to(cr, cx - size * 0.03, cy);
    cairo_line_to(cr, cx - size * 0.05, cy + h * 0.35);
    cairo_line_to(cr, cx + size * 0.05, cy + h * 0.35);
    cairo_line_to(cr, cx + size * 0.03, cy);
    cairo_set_source_rgb(cr, 0.12, 0.08, 0.05);
    cairo_fill(cr);
}

// The page block is drawn first and the cover over it. The cover ends at 0.86 of the height and
// the pages reach 0.94, so the four page lines between 0.862 and 0.928 show below the cover.
void drawBook(cairo_t* cr, double x, double y, double w, double h)
{
    Saved saved(cr);
    // Pages seen from the fore-edge, then the leather cover.
    roundedRect(cr, x + w * 0.08, y + h * 0.1, w * 0.86, h * 0.84, 2);
    setGradient(cr, 0, y, 0, y + h, hex(0xFBF1D6), hex(0xC9B488));
    cairo_fill(cr);
    for (int i = 1; i < 5; ++i) {
        const double yy = y + h * 0.84 + i * h * 0.022;
        cairo_move_to(cr, x + w * 0.12, yy);
        cairo_line_to(cr, x + w * 0.92, yy);
    }
    cairo_set_source_rgba(cr, 0.55, 0.45, 0.3, 0.6);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
    roundedRect(cr, x, y, w * 0.9, h * 0.86, w * 0.05);
    setGradient(cr, x, y, x + w, y + h, hex(0x8E2226), hex(0x3E0A0E));
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.12, 0.03, 0.02, 1);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Spine band and gilt corner ornaments.
    cairo_rectangle(cr, x + w * 0.04, y, w * 0.1, h * 0.86);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_fill(cr);
    roundedRect(cr, x + w * 0.2, y + h * 0.1, w * 0.62, h * 0.64, w * 0.03);
    setGold(cr, x, y, x + w, y + h);
    cairo_set_line_width(cr, std::max(1.0, w * 0.025));
    cairo_stroke(cr);
    drawStar(cr, x + w * 0.51, y + h * 0.42, w * 0.13, w * 0.055, 4, 0);
    setGold(cr, x + w * 0.4, y + h * 0.3, x + w * 0.62, y + h * 0.55);
    cairo_fill(cr);
}

} // namespace contentgen::pic

namespace contentgen::pic {

// The leaves are designed in a 40-unit square pointing right and down from the corner, then scaled
// to `size` and rotated by quarter * 90 degrees about (x, y). Quarter 0 therefore suits a top-left
// corner, 1 top-right, 2 bottom-right and 3 bottom-left.
void cornerOrnament(cairo_t* cr, double x, double y, double size, int quarter)
{
    Saved saved(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, quarter * 3.14159265358979 / 2);
    cairo_scale(cr, size / 40.0, size / 40.0);
    // Two curling leaves meeting in the corner, and a bead.
    cairo_move_to(cr, 2, 2);
    cairo_curve_to(cr, 18, 0, 30, 4, 38, 12);
    cairo_curve_to(cr, 32, 8, 24, 8, 20, 12);
    cairo_curve_to(cr, 26, 14, 28, 20, 22, 22);
    cairo_curve_to(cr, 20, 16, 14, 14, 10, 16);
    cairo_curve_to(cr, 14, 20, 14, 26, 12, 32);
    cairo_curve_to(cr, 8, 24, 4, 30, 12, 38);
    cairo_curve_to(cr, 4, 30, 0, 18, 2, 2);
    cairo_close_path(cr);
    setGold(cr, 0, 0, 30, 30);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.22, 0.12, 0.02, 0.9);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    cairo_arc(cr, 9, 9, 3.6, 0, 2 * 3.14159265358979);
    setRadial(cr, 8, 8, 4, hex(0xFFF6C8), hex(0xA8741E));
    cairo_fill(cr);
}

// The band is stroked at frame / 2 with width `frame`, so it covers exactly 0..frame from each
// outer edge. The final 1 px outer line at 0.5 reuses the dark source set for the inner line.
void giltFrame(cairo_t* cr, double w, double h, double frame)
{
    Saved saved(cr);
    cairo_rectangle(cr, frame / 2, frame / 2, w - frame, h - frame);
    cairo_set_line_width(cr, frame);
    setGold(cr, 0, 0, w * 0.5, h);
    cairo_stroke(cr);
    cairo_rectangle(cr, frame - 1, frame - 1, w - 2 * frame + 2, h - 2 * frame + 2);
    cairo_set_line_width(cr, 2);
    cairo_set_source_rgba(cr, 0.2, 0.1, 0.02, 0.95);
    cairo_stroke(cr);
    cairo_rectangle(cr, 0.5, 0.5, w - 1, h - 1);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    for (int q = 0; q < 4; ++q)
        cornerOrnament(cr, (q == 1 || q == 2) ? w - 2 : 2, q >= 2 ? h - 2 : 2, frame * 1.6, q);
}

void ornatePanel(cairo_t* cr, double x, double y, double w, double h, double r, double rim)
{
    redPanel(cr, x, y, w, h, r);
    goldRim(cr, x, y, w, h, r, rim);
    const double s = std::min(34.0, std::min(w, h) * 0.2);
    const double in = rim * 0.6;
    cornerOrnament(cr, x + in, y + in, s, 0);
    cornerOrnament(cr, x + w - in, y + in, s, 1);
    cornerOrnament(cr, x + w - in, y + h - in, s, 2);
    cornerOrnament(cr, x + in, y + h - in, s, 3);
}

// The body takes the lower 58% of the height, with a gold band starting 15% into the body and 10%
// of it thick, plus two feet. The lid fills the space above. `shard` goes to drawShard, which
// wraps it into its nine outlines; it is used only when `open`.
void drawShardBox(cairo_t* cr, double x, double y, double w, double h, bool open, int shard)
{
    Saved saved(cr);
    const double bodyTop = y + h * 0.42;
    // Body with a gilded band and feet.
    roundedRect(cr, x, bodyTop, w, y + h - bodyTop, w * 0.03);
    setGradient(cr, x, bodyTop, x, y + h, hex(0x7B4A25), hex(0x2F1A0B));
    cairo_fill(cr);
    cairo_rectangle(cr, x, bodyTop + (y + h - bodyTop) * 0.15, w, (y + h - bodyTop) * 0.1);
    setGold(cr, x, bodyTop, x + w * 0.3, y + h);
    cairo_fill(cr);
    for (double fx : {x + w * 0.04, x + w * 0.86}) {
        cairo_rectangle(cr, fx, y + h - h * 0.04, w * 0.1, h * 0.04);
        setGold(cr, fx, 0, fx + w * 0.1, 0);
        cairo_fill(cr);
    }
    if (open) {
        // Lid thrown back, velvet lining, the shard glinting inside.
        cairo_move_to(cr, x + w * 0.02, bodyTop);
        cairo_line_to(cr, x + w * 0.1, y);
        cairo_line_to(cr, x + w * 0.9, y);
        cairo_line_to(cr, x + w * 0.98, bodyTop);
        cairo_close_path(cr);
        setGradient(cr, x, y, x, bodyTop, hex(0x5A1418), hex(0x2A0608));
        cairo_fill_preserve(cr);
        setGold(cr, x, y, x + w, bodyTop);
        cairo_set_line_width(cr, std::max(1.5, w * 0.02));
        cairo_stroke(cr);
        cairo_rectangle(cr, x + w * 0.06, bodyTop - h * 0.02, w * 0.88, h * 0.12);
        setGradient(cr, x, bodyTop, x, bodyTop + h * 0.12, hex(0x8E1E24), hex(0x3A080B));
        cairo_fill(cr);
        glow(cr, x + w * 0.5, y + h * 0.26, w * 0.42, hex(0xE6F0FF, 0.55));
        drawShard(cr, x + w * 0.5, y + h * 0.27, h * 0.36, shard, 0.6);
    } else {
        // Closed lid with a mirror inlay and a lock plate.
        cairo_move_to(cr, x, bodyTop);
        cairo_curve_to(cr, x, y + h * 0.12, x + w * 0.1, y + h * 0.08, x + w * 0.5, y + h * 0.08);
        cairo_curve_to(cr, x + w * 0.9, y + h * 0.08, x + w, y + h * 0.12, x + w, bodyTop);
        cairo_close_path(cr);
        setGradient(cr, x, y, x, bodyTop, hex(0x8C5A30), hex(0x3E2210));
        cairo_fill_preserve(cr);
        setGold(cr, x, y, x + w, bodyTop);
        cairo_set_line_width(cr, std::max(1.5, w * 0.02));
        cairo_stroke(cr);
        ellipsePath(cr, x + w * 0.5, y + h * 0.26, w * 0.2, h * 0.09);
        setSilver(cr, x + w * 0.3, y + h * 0.17, x + w * 0.7, y + h * 0.35);
        cairo_fill_preserve(cr);
        setGold(cr, x, y, x + w, y + h);
        cairo_set_line_width(cr, std::max(1.0, w * 0.012));
        cairo_stroke(cr);
        roundedRect(cr, x + w * 0.43, bodyTop - h * 0.04, w * 0.14, h * 0.22, w * 0.02);
        setGold(cr, x + w * 0.43, bodyTop, x + w * 0.57, bodyTop + h * 0.2);
        cairo_fill(cr);
        cairo_arc(cr, x + w * 0.5, bodyTop + h * 0.05, w * 0.018, 0, 6.2832);
        cairo_rectangle(cr, x + w * 0.493, bodyTop + h * 0.05, w * 0.014, h * 0.07);
        cairo_set_source_rgb(cr, 0.1, 0.05, 0.02);
        cairo_fill(cr);
    }
}

// (x, y) is the flame tip. The flame takes the top 22% of `height` and the wax body the rest. The
// glow is painted first, 1.6 times the height in radius, so the candle draws over it.
void drawCandle(cairo_t* cr, double x, double y, double height)
{
    Saved saved(cr);
    const double w = height * 0.16, flame = height * 0.22;
    glow(cr, x, y + flame * 0.5, height * 1.6, hex(0xFFB25A, 0.35));
    roundedRect(cr, x - w / 2, y + flame, w, height - flame, w * 0.2);
    setGradient(cr, x - w / 2, 0, x + w / 2, 0, hex(0xF6E9CF), hex(0xB8A27C));
    cairo_fill(cr);
    // Flame: a teardrop with a bright core.
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + w * 0.55, y + flame * 0.45, x + w * 0.45, y + flame, x, y + flame);
    cairo_curve_to(cr, x - w * 0.45, y + flame, x - w * 0.55, y + flame * 0.45, x, y);
    setRadial(cr, x, y + flame * 0.72, flame * 0.7, hex(0xFFFDE8), hex(0xFF9A2A, 0.9));
    cairo_fill(cr);
}

} // namespace contentgen::pic
