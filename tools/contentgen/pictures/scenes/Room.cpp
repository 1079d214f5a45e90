/*
 * Paints the room shell and open ground pixel by pixel from procedural textures, and adds cairo
 * helpers for corner shading, cylinders, contact shadows and pictures hung on side walls.
 * textureAt turns a point on a plane into a colour from a hue and a brightness factor. paintRoom,
 * flatTexture and paintGround decide which plane each canvas pixel lies on, map it to that plane's
 * (u, v) and pack the result straight into the canvas buffer. Every direct pixel writer returns
 * early on canvases narrower than two pixels and calls markDirty after writing. applyLight then
 * multiplies the finished pixels by a light map.
 */
#include "pictures/scenes/Room.h"

#include "pictures/Noise.h"
#include "pictures/Paint.h"

#include <algorithm>
#include <cmath>

namespace contentgen::scenes {

using pic::Noise;

namespace {

// The screen row where scaleAt reaches 1.
constexpr double kFront = 495; // the bottom of the play area

std::uint32_t pack(const Rgb& c, double k)
{
    auto ch = [k](double v) { return static_cast<std::uint32_t>(std::clamp(v * k, 0.0, 1.0) * 255.0 + 0.5); };
    return 0xFF000000u | (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
}

// Blocks of `bw` x `bh` in running bond: returns the distance to the nearest joint and the
// block's cell.
double blockEdge(double u, double v, double bw, double bh, const Noise& n, int& col, int& row)
{
    // Odd rows move half a block plus a hashed jitter, so joints in neighbouring rows don't line
    // up. Example with bw 74, bh 40, u 100, v 50 and a hash of 0: row 1, shift 37, col 1, bu 63,
    // bv 10, and the result is min(63, 11, 10, 30) = 10.
    row = static_cast<int>(std::floor(v / bh));
    const double shift = (row & 1) * bw * 0.5 + n.hash(row, 3) * bw * 0.3;
    col = static_cast<int>(std::floor((u + shift) / bw));
    const double bu = u + shift - col * bw, bv = v - row * bh;
    return std::min({bu, bw - bu, bv, bh - bv});
}

} // namespace

// Each case sets c, the hue, and k, the brightness, then multiplies k down for joints and edges;
// only c.scaled(k) is returned. Coordinates are in back-wall pixels with v growing downward, and
// seed picks the noise so planes painted with different seeds differ.
Rgb textureAt(Texture t, const Rgb& base, double u, double v, std::uint32_t seed, double wainscotY)
{
    const Noise n(seed);
    double k = 1;
    Rgb c = base;
    switch (t) {
    case Texture::Stone:
    case Texture::RoughStone: {
        const bool rough = t == Texture::RoughStone;
        int col = 0, row = 0;
        const double e = blockEdge(u, v, rough ? 52 : 74, rough ? 30 : 40, n, col, row);
        // Each block gets a hashed brightness times broad noise; a joint then darkens linearly
        // from 0.38 at its centre to 0.63 at its edge, with a 3-unit band at 0.86 beside it.
        // Example: stone joint 2.2 at e 1.1 multiplies k by 0.505.
        k = (0.8 + 0.28 * n.hash(col, row)) * (0.72 + 0.4 * n.fbm(u * 0.07, v * 0.07, 3));
        const double joint = rough ? 3.5 : 2.2;
        if (e < joint)
            k *= 0.38 + 0.25 * e / joint;
        else if (e < joint + 3)
            k *= 0.86;
        // Each block's hue moves towards a warmer variant by a hashed amount.
        c = base.mixed(Rgb{base.r * 1.1, base.g, base.b * 0.92}, n.hash(col + 7, row));
        break;
    }
    case Texture::Plaster:
        // The comparison counts as 0 or 1, subtracting 0.05 wherever fine noise exceeds 0.8 to
        // give small dark specks on the broad mottling.
        k = 0.9 + 0.14 * n.fbm(u * 0.012, v * 0.012, 4) - 0.05 * (n.at(u * 0.25, v * 0.25) > 0.8);
        break;
    case Texture::Panelling:
    case Texture::Wallpaper:
        // Panelling has wood only below wainscotY; above it, it falls to the plain branch at the
        // end. flatTexture passes 1e9, so its rectangles never get wood.
        if (t == Texture::Panelling && v > wainscotY) {
            // Raised panels of dark wood with a rail on top.
            const double pu = std::fmod(std::fabs(u), 90.0), pv = v - wainscotY;
            c = Rgb{0.36, 0.21, 0.11};
            k = 0.85 + 0.2 * n.fbm(u * 0.02, v * 0.3, 2);
            // The first 8 units under the line are the rail, its top 2 in shadow and the rest lit;
            // then each panel's outer 6 units are dark grooves and the next 4 a raised highlight.
            if (pv < 8)
                k *= pv < 2 ? 0.5 : 1.25;
            else if (pu < 6 || pu > 84)
                k *= 0.7;
            else if (pu < 10 || pu > 80)
                k *= 1.15;
        } else if (t == Texture::Wallpaper) {
            // Damask: stripes with a soft medallion in each.
            const double su = std::fmod(std::fabs(u), 46.0) - 23, sv = std::fmod(std::fabs(v), 60.0) - 30;
            // su runs -23..23 across each stripe and sv -30..30 down each repeat; the Gaussian
            // peaks at 1 in the cell centre, giving k about 1.04 there, and the outer 2 units of
            // each stripe (|su| > 21) drop by 0.1 to mark the stripe borders.
            const double medal = std::exp(-(su * su / 90 + sv * sv / 260));
            k = 0.88 + 0.16 * medal + (std::fabs(su) > 21 ? -0.1 : 0) + 0.05 * n.fbm(u * 0.02, v * 0.02, 2);
        } else {
            k = 0.9 + 0.12 * n.fbm(u * 0.012, v * 0.012, 3);
        }
        break;
    case Texture::Boards: {
        const double bw = 34;
        // Vertical boards 34 wide: the first 1.6 units of each are a dark gap, the last 3 a shaded
        // edge, and the v noise is offset per board so neighbours' grain differs.
        const int b = static_cast<int>(std::floor(u / bw));
        const double bu = u - b * bw;
        k = (0.8 + 0.3 * n.hash(b, 5)) * (0.78 + 0.3 * n.fbm(u * 0.3, v * 0.012 + b * 4, 3));
        if (bu < 1.6)
            k *= 0.35;
        else if (bu > bw - 3)
            k *= 0.8;
        break;
    }
    case Texture::Planks: {
        const double pw = 40, len = 260;
        const int p = static_cast<int>(std::floor(u / pw));
        // Each plank starts its 260-unit segments at a hashed offset, so butt joints stagger
        // between planks; pv < 1.5 is the butt joint and pu < 1.8 the seam along the plank.
        const double off = n.hash(p, 9) * len;
        const int seg = static_cast<int>(std::floor((v + off) / len));
        const double pu = u - p * pw, pv = v + off - seg * len;
        k = (0.78 + 0.3 * n.hash(p, seg)) * (0.75 + 0.3 * n.fbm(u * 0.25 + p * 3, v * 0.01, 3));
        if (pu < 1.8 || pv < 1.5)
            k *= 0.4;
        break;
    }
    case Texture::Flagstones: {
        // The lookup point is warped by low-frequency noise before the running-bond grid, so
        // joints wander instead of running straight; the brightness noise still uses the unwarped
        // u, v.
        const double su = u + 20 * (n.at(v * 0.01, 3) - 0.5), sv = v + 20 * (n.at(u * 0.01, 7) - 0.5);
        int col = 0, row = 0;
        const double e = blockEdge(su, sv, 120, 90, n, col, row);
        k = (0.78 + 0.3 * n.hash(col, row)) * (0.7 + 0.42 * n.fbm(u * 0.05, v * 0.05, 3));
        if (e < 3)
            k *= 0.4;
        break;
    }
    case Texture::Tiles: {
        const double s = 60;
        const int a = static_cast<int>(std::floor(u / s)), b = static_cast<int>(std::floor(v / s));
        // Parity of the cell indices makes the chequer; dark tiles use the base at 0.45 and show
        // half the veining.
        const bool dark = ((a + b) & 1) != 0;
        c = dark ? base.scaled(0.45) : base;
        const double vein = std::fabs(std::sin(u * 0.05 + 6 * n.fbm(u * 0.01, v * 0.01, 4)));
        k = 0.92 + 0.1 * vein * (dark ? 0.5 : 1);
        const double eu = u - a * s, ev = v - b * s;
        // Grout: the outer 1.2 units of every tile.
        if (std::min({eu, s - eu, ev, s - ev}) < 1.2)
            k *= 0.6;
        break;
    }
    case Texture::Cobbles: {
        const double s = 26;
        // Noise bends the grid so stones come out irregular. r is the distance from the cell
        // centre over 0.55 of a cell, 14.3 units: beyond 1 is the dark gap; inside, a dome falloff
        // with the upper half (dv < 0) at 1.05 and the lower at 0.85. Example: r 0.5 gives a dome
        // factor of 1.05 - 0.0875 = 0.9625.
        const double ju = u + 8 * n.at(u * 0.05, v * 0.05), jv = v + 8 * n.at(v * 0.05 + 9, u * 0.05);
        const int a = static_cast<int>(std::floor(ju / s)), b = static_cast<int>(std::floor(jv / s));
        const double du = ju - (a + 0.5) * s, dv = jv - (b + 0.5) * s;
        const double r = std::sqrt(du * du + dv * dv) / (s * 0.55);
        k = r > 1 ? 0.3 : (0.75 + 0.3 * n.hash(a, b)) * (1.05 - 0.35 * r * r) * (0.85 + 0.2 * (dv < 0));
        break;
    }
    case Texture::Straw: {
        const double straw = n.fbm(u * 0.4 + v * 0.1, v * 0.05 - u * 0.03, 3);
        const double earth = n.fbm(u * 0.02, v * 0.02, 2);
        // Straw ignores base: the hue goes from dark earth to straw yellow by streaky noise, with
        // the mix clamped to 0..1.
        c = Rgb{0.32, 0.24, 0.14}.mixed(Rgb{0.78, 0.62, 0.3}, std::clamp(straw * 1.6 - 0.3 + earth * 0.3, 0.0, 1.0));
        k = 0.85 + 0.2 * n.at(u * 0.9, v * 0.3);
        break;
    }
    case Texture::Beams: {
        const double beamEvery = 110;
        // In every 110 units of v the first 34 are a dark beam, its top 4 units with damped grain;
        // the rest is plaster in the base colour.
        const double bv = std::fmod(std::fabs(v), beamEvery);
        if (bv < 34) {
            c = Rgb{0.22, 0.13, 0.07};
            k = 0.8 + 0.3 * n.fbm(u * 0.02, v * 0.3, 2) * (bv < 4 ? 0.6 : 1);
        } else {
            k = 0.85 + 0.1 * n.fbm(u * 0.02, v * 0.02, 2);
        }
        break;
    }
    }
    return c.scaled(k);
}

// Linear from 0 at the vanishing row to 1 at kFront, never below 0.2. Example with vy 250: floor
// row 372.5 gives 122.5 / 245 = 0.5.
double Room::scaleAt(double floorY) const { return std::max(0.2, (floorY - vy) / (kFront - vy)); }

// Follows the line from the vanishing point through the back wall's bottom-left corner, so it
// equals L at row B and moves outward below it. Example with the default room: row 410 gives 400 -
// 230 * 2 = -60.
double Room::floorLeft(double y) const { return vx + (L - vx) * (y - vy) / (B - vy); }

double Room::floorRight(double y) const { return vx + (R - vx) * (y - vy) / (B - vy); }

// d is the depth factor: the back wall's horizontal distance from vx over x's distance from vx.
// The height is then stretched about vy by 1 / d. Example with the default room: x 85 gives d 230
// / 315 ≈ 0.73, and v 330 maps to about 359.6.
double Room::sideY(double x, double v) const
{
    const double d = x < vx ? (vx - L) / (vx - x) : (R - vx) / (x - vx);
    return vy + (v - vy) / d;
}

void paintRoom(Canvas& c, const Room& r, std::uint32_t seed)
{
    // Narrower canvases are left untouched; SceneBuilder makes a 1x1 canvas in layout-only mode,
    // so this turns painting off there.
    if (c.width() < 2)
        return;
    std::uint32_t* px = c.data();
    const int s = c.stride();
    // The screen row where panelling wood begins, the bottom wainscot share of the back wall.
    // Default: 330 - 240 * 0.35 = 246.
    const double wainscotY = r.B - (r.B - r.T) * r.wainscot;
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            const double fx = x + 0.5, fy = y + 0.5;
            Rgb col;
            double shade = 1;
            // Each pixel centre is tested in order: back wall rectangle, floor trapezoid below it,
            // ceiling trapezoid above it; anything else is a side wall.
            if (fx >= r.L && fx <= r.R && fy >= r.T && fy <= r.B) {
                col = textureAt(r.wall, r.wallColour, fx, fy, seed, wainscotY);
            } else if (fy > r.B && fx >= r.floorLeft(fy) && fx <= r.floorRight(fy)) {
                // d falls from 1 at the back wall's bottom edge towards 0 near the viewer; u
                // projects x back onto the back-wall plane, v = focal * d gives depth, and
                // floorScale makes the pattern finer. Shade runs from 0.75 at the back towards 1
                // at the front. Example with the default room: row 410 gives d 0.5 and shade
                // 0.875.
                const double d = (r.B - r.vy) / (fy - r.vy);
                col = textureAt(r.floor, r.floorColour, (r.vx + (fx - r.vx) * d) * r.floorScale,
                                r.focal * d * r.floorScale, seed + 1, 0);
                shade = 0.75 + 0.25 * (1 - d);
            } else if (fy < r.T && fx >= r.vx + (r.L - r.vx) * (fy - r.vy) / (r.T - r.vy) &&
                       fx <= r.vx + (r.R - r.vx) * (fy - r.vy) / (r.T - r.vy)) {
                // The same mapping mirrored upward: d is 1 at T and shrinks towards the top, so
                // the ceiling darkens from 0.8 at the wall. Example: row 10 in the default room
                // gives d 160 / 240 ≈ 0.67, shade about 0.72.
                const double d = (r.vy - r.T) / (r.vy - fy);
                col = textureAt(r.ceiling, r.ceilingColour, r.vx + (fx - r.vx) * d, r.focal * d, seed + 2, 0);
                shade = 0.55 + 0.25 * d;
            } else {
                // Side walls use focal * d as u, negated on the right so the two walls differ, and
                // map the row back to back-wall height, the inverse of sideY; seed and wainscot
                // line match the back wall so panelling meets at the corners.
                const bool left = fx < r.L;
                const double d = left ? (r.vx - r.L) / (r.vx - fx) : (r.R - r.vx) / (fx - r.vx);
                col = textureAt(r.wall, r.wallColour, r.focal * d * (left ? 1 : -1), r.vy + (fy - r.vy) * d, seed,
                                wainscotY);
                shade = 0.62 + 0.22 * d;
            }
            px[y * s + x] = pack(col, shade);
        }
    }
    c.markDirty();
    // Soft dark in the corners where the planes meet.
    cairo_t* cr = c.cr();
    pic::Saved saved(cr);
    // The 10-unit stroke is centred on the back wall's outline, so it darkens 5 units on each side
    // of every seam.
    cairo_set_line_width(cr, 10);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.18);
    cairo_move_to(cr, r.L, r.T);
    cairo_line_to(cr, r.L, r.B);
    cairo_line_to(cr, r.R, r.B);
    cairo_line_to(cr, r.R, r.T);
    cairo_close_path(cr);
    cairo_stroke(cr);
}

void pasteOnSideWall(cairo_t* cr, const Room& room, Canvas& flat, double x0, double x1, double vTop)
{
    // Height of the flat picture in wall units at the wall's depth where it hangs.
    const double mid = (x0 + x1) / 2;
    // The depth factor at the picture's middle column, the same formula as sideY, sets its height
    // in wall units for every column, so only its top and bottom edges follow the perspective.
    const double d = mid < room.vx ? (room.vx - room.L) / (room.vx - mid) : (room.R - room.vx) / (mid - room.vx);
    const double wallUnitsPerPx = d; // the flat picture is drawn at the scale of its middle
    // One pass per screen column: each clips to a 1-unit strip, scales the flat picture to cols
    // wide and to that column's height, and offsets the source so strip i shows the i-th slice.
    // Example: a 100-pixel picture over 50 columns is scaled by 0.5 and strip i shows source
    // columns 2i to 2i + 2. When x1 < x0 the picture is still laid left to right from the smaller
    // x.
    const int cols = static_cast<int>(std::ceil(std::fabs(x1 - x0)));
    for (int i = 0; i < cols; ++i) {
        const double sx = std::min(x0, x1) + i;
        const double top = room.sideY(sx + 0.5, vTop);
        const double bottom = room.sideY(sx + 0.5, vTop + flat.height() * wallUnitsPerPx);
        pic::Saved saved(cr);
        cairo_rectangle(cr, sx, top, 1, bottom - top);
        cairo_clip(cr);
        cairo_translate(cr, sx, top);
        cairo_scale(cr, cols / static_cast<double>(flat.width()), (bottom - top) / flat.height());
        cairo_set_source_surface(cr, flat.surface(), -i * flat.width() / static_cast<double>(cols), 0);
        cairo_paint(cr);
    }
}

void flatTexture(Canvas& c, double x, double y, double w, double h, Texture t, const Rgb& base, std::uint32_t seed)
{
    if (c.width() < 2)
        return;
    std::uint32_t* px = c.data();
    const int s = c.stride();
    // The rectangle is truncated to whole pixels and clipped to the canvas; texture coordinates
    // are canvas pixels, so the pattern stays fixed to the canvas wherever the rectangle sits.
    const int x0 = std::max(0, static_cast<int>(x)), x1 = std::min(c.width(), static_cast<int>(x + w));
    const int y0 = std::max(0, static_cast<int>(y)), y1 = std::min(c.height(), static_cast<int>(y + h));
    for (int py = y0; py < y1; ++py)
        for (int pxx = x0; pxx < x1; ++pxx)
            px[py * s + pxx] = pack(textureAt(t, base, pxx + 0.5, py + 0.5, seed, 1e9), 1.0);
    c.markDirty();
}

void cylinderShade(cairo_t* cr, double x, double y, double w, double h)
{
    pic::Saved saved(cr);
    // A horizontal gradient: 70% black at the left fading to clear by 30%, a faint warm highlight
    // at 45%, then deepening to 75% black at the right edge.
    cairo_pattern_t* p = cairo_pattern_create_linear(x, 0, x + w, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0.7);
    cairo_pattern_add_color_stop_rgba(p, 0.3, 0, 0, 0, 0.0);
    cairo_pattern_add_color_stop_rgba(p, 0.45, 1, 0.9, 0.7, 0.08);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.75);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void paintGround(Canvas& c, double horizon, double top, double vx, Texture t, const Rgb& base, std::uint32_t seed)
{
    if (c.width() < 2)
        return;
    std::uint32_t* px = c.data();
    const int s = c.stride();
    // Drawing starts at top, clamped to row 0, and may begin above the horizon.
    for (int y = std::max(0, static_cast<int>(top)); y < c.height(); ++y) {
        // d shrinks with distance below the horizon; the max keeps the divisor at least 1, so rows
        // at or above the horizon get d 60 and the darkest shade, 0.4. Example: 120 rows below
        // gives d 0.5, shade 0.8, v 1200 and x spread by 3 about vx.
        const double d = 60.0 / std::max(1.0, y + 0.5 - horizon);
        const double shade = std::clamp(0.55 + 0.5 * (1 - d), 0.4, 1.0);
        for (int x = 0; x < c.width(); ++x)
            px[y * s + x] = pack(textureAt(t, base, vx + (x + 0.5 - vx) * d * 6, 2400 * d, seed, 0), shade);
    }
    c.markDirty();
}

void applyLight(Canvas& c, const LightMap& light)
{
    if (c.width() < 2)
        return;
    std::uint32_t* px = c.data();
    const int s = c.stride();
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            const Rgb g = light.at(x + 0.5, y + 0.5);
            std::uint32_t& p = px[y * s + x];
            // Each channel is multiplied by the light's gain and capped at 255, so gains above 1
            // brighten; alpha is set opaque. Example: 200 with gain 1.4 gives 280, stored as 255.
            auto ch = [&](int shift, double k) {
                const double v = ((p >> shift) & 0xFF) * k;
                return static_cast<std::uint32_t>(std::min(255.0, v + 0.5)) << shift;
            };
            p = 0xFF000000u | ch(16, g.r) | ch(8, g.g) | ch(0, g.b);
        }
    }
    c.markDirty();
}

void floorShadow(cairo_t* cr, double cx, double y, double w, double strength)
{
    pic::Saved saved(cr);
    cairo_translate(cr, cx, y);
    // The vertical scale squashes the circle into a flat ellipse: full strength within 0.2 w of
    // the centre, fading to none at 0.62 w, and 0.16 as tall as wide. Example: w 100 gives an
    // ellipse 124 wide and about 20 tall.
    cairo_scale(cr, 1, 0.16);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, w * 0.2, 0, 0, w * 0.62);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, strength);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, w * 0.62, 0, 6.2832);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

} // namespace contentgen::scenes
