// Furniture and fittings of the rooms.
#include "pictures/scenes/Pieces.h"

#include "pictures/Noise.h"
#include "pictures/Paint.h"
#include "pictures/Scenery.h"

#include <algorithm>
#include <cmath>

namespace contentgen::scenes {

using namespace pic;

namespace {
// Half-turn constant used for arcs: kPi to 2 * kPi traces the upper half of a circle, and 0 to 2 *
// kPi a full one.
constexpr double kPi = 3.14159265358979;

void fillShaded(cairo_t* cr, double x0, double x1, const Rgb& c)
{
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, c.r * 1.15, c.g * 1.15, c.b * 1.15);
    cairo_pattern_add_color_stop_rgb(p, 0.5, c.r, c.g, c.b);
    cairo_pattern_add_color_stop_rgb(p, 1, c.r * 0.6, c.g * 0.6, c.b * 0.6);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}
} // namespace

// The front face is x..x+w by y..y+h. With topDepth above zero, a trapezoid top face rises
// topDepth above y, inset by 0.4 * topDepth at its back corners. That face runs from 1.05 of c at
// the back to 1.3 at the front edge, so the top reads brighter than the front.
void woodBlock(cairo_t* cr, double x, double y, double w, double h, const Rgb& c, double topDepth)
{
    Saved saved(cr);
    if (topDepth > 0) {
        polygon(cr, {x + topDepth * 0.4, y - topDepth, x + w - topDepth * 0.4, y - topDepth, x + w, y, x, y});
        setGradient(cr, 0, y - topDepth, 0, y, c.scaled(1.05), c.scaled(1.3));
        cairo_fill(cr);
    }
    cairo_rectangle(cr, x, y, w, h);
    fillShaded(cr, x, x + w, c);
    // Grain.
    cairo_set_source_rgba(cr, 0, 0, 0, 0.12);
    cairo_set_line_width(cr, 0.8);
    for (double gy = y + 4; gy < y + h; gy += 5.5) {
        cairo_move_to(cr, x + 2, gy);
        cairo_curve_to(cr, x + w * 0.3, gy + 1.5, x + w * 0.7, gy - 1.5, x + w - 2, gy);
    }
    cairo_stroke(cr);
}

// Legs are drawn first so the slab painted after covers their tops. The slab is 12 thick and
// overhangs the legs by 4 px on each side.
void table(cairo_t* cr, double x, double y, double w, double floorY, const Rgb& c, double topDepth, const Rgb* cloth)
{
    Saved saved(cr);
    // Legs are 4.5% of the width but never under 6 px: a 100 wide table gets 6, a 200 wide one 9.
    // Each leg is inset 8 from its edge and runs from y down to floorY.
    const double legW = std::max(6.0, w * 0.045);
    for (double lx : {x + 8, x + w - 8 - legW}) {
        cairo_rectangle(cr, lx, y, legW, floorY - y);
        fillShaded(cr, lx, lx + legW, c.scaled(0.8));
    }
    woodBlock(cr, x - 4, y, w + 8, 12, c, topDepth);
    if (cloth) {
        // The cloth follows the slab's top face widened by 2 px at the back and 8 at the front,
        // then hangs 40 px below y. Fold lines fall every 22 px across it.
        polygon(cr, {x + topDepth * 0.4 - 2, y - topDepth, x + w - topDepth * 0.4 + 2, y - topDepth, x + w + 8, y,
                     x + w + 6, y + 40, x - 6, y + 40, x - 8, y});
        setGradient(cr, 0, y - topDepth, 0, y + 40, cloth->scaled(1.2), cloth->scaled(0.8));
        cairo_fill(cr);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.2);
        for (double fx = x; fx < x + w; fx += 22) {
            cairo_move_to(cr, fx, y + 2);
            cairo_line_to(cr, fx + 3, y + 40);
        }
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

// The back's top is 1.3 * w above the seat. Two posts 0.12 * w wide run from there to the floor; a
// rail 0.32 * w tall crowns them, and a centre splat 0.24 * w wide drops from the rail to the
// seat.
void chair(cairo_t* cr, double cx, double seatY, double floorY, double w, const Rgb& c, const Rgb* cushion)
{
    Saved saved(cr);
    const double backTop = seatY - w * 1.3;
    cairo_rectangle(cr, cx - w / 2, backTop, w * 0.12, floorY - backTop);
    cairo_rectangle(cr, cx + w / 2 - w * 0.12, backTop, w * 0.12, floorY - backTop);
    // Both post rectangles are still in the path, so one call fills them as a single shape with
    // one gradient across the whole chair.
    fillShaded(cr, cx - w / 2, cx + w / 2, c.scaled(0.85));
    roundedRect(cr, cx - w / 2, backTop - 4, w, w * 0.32, 5);
    fillShaded(cr, cx - w / 2, cx + w / 2, c);
    cairo_rectangle(cr, cx - w * 0.12, backTop + w * 0.3, w * 0.24, seatY - backTop - w * 0.3);
    fillShaded(cr, cx - w * 0.12, cx + w * 0.12, c);
    // The seat slab is 8 thick and 3 px wider than the back on each side, with a top face 0.25 * w
    // deep. An optional cushion 0.2 * w tall rests just above it.
    woodBlock(cr, cx - w / 2 - 3, seatY, w + 6, 8, c, w * 0.25);
    if (cushion) {
        roundedRect(cr, cx - w / 2, seatY - w * 0.22, w, w * 0.2, 5);
        setGradient(cr, 0, seatY - w * 0.22, 0, seatY, cushion->scaled(1.2), cushion->scaled(0.8));
        cairo_fill(cr);
    }
}

// arm is a tenth of the width and the seat line sits 45% of h above the floor. Feet, back, seat
// cushion, seat seams, arms and piping are painted in that order, so the arms cover the ends of
// the back and seat.
void sofa(cairo_t* cr, double x, double floorY, double w, double h, const Rgb& fabric, int seats)
{
    Saved saved(cr);
    const double arm = w * 0.1, seatY = floorY - h * 0.45;
    for (double fx : {x + 6, x + w - 14}) {
        cairo_rectangle(cr, fx, floorY - 10, 8, 10);
        setColour(cr, wood::dark);
        cairo_fill(cr);
    }
    roundedRect(cr, x + arm * 0.5, floorY - h, w - arm, h * 0.62, h * 0.18);
    setGradient(cr, 0, floorY - h, 0, seatY, fabric.scaled(1.15), fabric.scaled(0.75));
    cairo_fill(cr);
    roundedRect(cr, x + arm * 0.6, seatY - h * 0.08, w - arm * 1.2, h * 0.4, 8);
    setGradient(cr, 0, seatY - h * 0.08, 0, floorY - 8, fabric.scaled(1.25), fabric.scaled(0.6));
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_set_line_width(cr, 1.5);
    // seats - 1 seams split the span between the arms evenly. With w 200 and seats 3, arm is 20
    // and the seams fall at x + 73.3 and x + 126.7. With one seat or fewer the loop draws nothing.
    for (int i = 1; i < seats; ++i) {
        const double sx = x + arm + (w - 2 * arm) * i / seats;
        cairo_move_to(cr, sx, seatY - h * 0.05);
        cairo_line_to(cr, sx, floorY - 12);
    }
    cairo_stroke(cr);
    for (double ax : {x, x + w - arm * 1.4}) {
        roundedRect(cr, ax, floorY - h * 0.68, arm * 1.4, h * 0.6, arm * 0.6);
        setGradient(cr, ax, 0, ax + arm * 1.4, 0, fabric.scaled(1.2), fabric.scaled(0.65));
        cairo_fill(cr);
    }
    // Gilt piping along the top.
    roundedRect(cr, x + arm * 0.5, floorY - h, w - arm, h * 0.62, h * 0.18);
    setGold(cr, x, floorY - h, x + w, floorY);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

// Board i sits at y + 10 + (h - 14) * (i + 1) / boards, so the last board always lands at y + h -
// 4. For y 0, h 214 and 4 boards, the boards are at 60, 110, 160 and 210.
double shelfBoardY(double y, double h, int boards, int i) { return y + 10 + (h - 14) * (i + 1) / boards; }

void books(cairo_t* cr, double x, double baseY, double w, double maxH, std::uint32_t seed)
{
    const Noise n(seed);
    static const std::uint32_t colours[] = {0x6A1A1A, 0x2A3A5A, 0x3A4A22, 0x5A3A1A, 0x7A5A2A, 0x4A1A3A, 0x8A6A3A};
    double bx = x;
    int i = 0;
    // The run ends once less than 4 px remain, or when the next book would cross x + w. With w at
    // 4 or less no book is drawn.
    while (bx < x + w - 4) {
        const double bw = 5 + 6 * n.hash(i, 1), bh = maxH * (0.7 + 0.3 * n.hash(i, 2));
        if (bx + bw > x + w)
            break;
        // The % 7 folds a product of exactly 7 back to index 0, keeping the lookup inside the
        // seven colours.
        const Rgb c = hex(colours[static_cast<int>(n.hash(i, 3) * 7) % 7]);
        cairo_rectangle(cr, bx, baseY - bh, bw, bh);
        setGradient(cr, bx, 0, bx + bw, 0, c.scaled(1.3), c.scaled(0.6));
        cairo_fill(cr);
        // Two gilt bands cross each spine, one 15% below its top and one 20% above its foot.
        cairo_rectangle(cr, bx + 1, baseY - bh + bh * 0.15, bw - 2, 1.5);
        cairo_rectangle(cr, bx + 1, baseY - bh * 0.2, bw - 2, 1.5);
        setColour(cr, palette::gold.withAlpha(0.8));
        cairo_fill(cr);
        bx += bw + 0.6;
        ++i;
    }
}

// The back is a dark panel at 0.35 of c. Each board then gets its books before the board itself is
// drawn, so the board's 4 px top face covers the books' feet. The two sides and the top cap are
// drawn last.
void shelves(cairo_t* cr, double x, double y, double w, double h, int boards, const Rgb& c, std::uint32_t seed,
             bool withBooks, double fill)
{
    Saved saved(cr);
    cairo_rectangle(cr, x, y, w, h);
    setColour(cr, c.scaled(0.35));
    cairo_fill(cr);
    const Noise n(seed);
    for (int i = 0; i < boards; ++i) {
        const double by = shelfBoardY(y, h, boards, i);
        // The first board's books may reach up to 8 below the top. Later boards measure from the
        // previous board's top plus its 6 px thickness, and books fill 85% of that gap.
        const double prevY = i == 0 ? y + 8 : shelfBoardY(y, h, boards, i - 1) + 6;
        if (withBooks) {
            // A run of books from one end, leaving space free for other things.
            const double run = (w - 16) * fill * (0.6 + 0.6 * n.hash(i, 4));
            const double start = n.hash(i, 5) > 0.5 ? x + 8 : x + w - 8 - run;
            books(cr, start, by, std::min(run, w - 16), (by - prevY) * 0.85, seed + static_cast<std::uint32_t>(i));
        }
        woodBlock(cr, x + 2, by, w - 4, 6, c, 4);
    }
    cairo_rectangle(cr, x, y, 8, h);
    cairo_rectangle(cr, x + w - 8, y, 8, h);
    // Both side rectangles share one gradient spanning the whole case, so the left side shows the
    // light end and the right side the dark.
    fillShaded(cr, x, x + w, c);
    woodBlock(cr, x - 4, y, w + 8, 10, c);
}

// The mantel's top sits 30 above the opening's full height h; fireplace places its surround top
// and shelf on this value.
double mantelY(double floorY, double h) { return floorY - h - 30; }

// A glow is drawn first, then three logs. Each log is shifted 6 right, 3 higher and 12 shorter
// than the one below. The flames go on top in three layers.
void fire(cairo_t* cr, double cx, double baseY, double w, double h)
{
    Saved saved(cr);
    glow(cr, cx, baseY - h * 0.3, w * 0.9, hex(0xFF8A2A, 0.6));
    for (int i = 0; i < 3; ++i) {
        cairo_rectangle(cr, cx - w * 0.4 + i * 6, baseY - 10 - i * 3, w * 0.8 - i * 12, 8);
        setColour(cr, hex(0x3A1E0E));
        cairo_fill(cr);
    }
    const Rgb cols[3] = {hex(0xC8341A), hex(0xF08A24), hex(0xFFE08A)};
    for (int layer = 0; layer < 3; ++layer) {
        // The layer scale s is 1, 0.72 and 0.44, taking the colours from red to orange to pale
        // yellow, so smaller, brighter tongues sit in front.
        const double s = 1 - layer * 0.28;
        for (int f = -2; f <= 2; ++f) {
            // Five tongues per layer sit 0.16 * w * s apart. Their heights drop 18% per step from
            // the centre, so the outer pair reach 0.64 of the layer's height. All five share one
            // path and are filled once at 90% alpha.
            const double fx = cx + f * w * 0.16 * s, fh = h * s * (1 - std::abs(f) * 0.18);
            cairo_move_to(cr, fx - w * 0.12 * s, baseY - 8);
            cairo_curve_to(cr, fx - w * 0.12 * s, baseY - fh * 0.5, fx + w * 0.04, baseY - fh * 0.7, fx, baseY - fh);
            cairo_curve_to(cr, fx + w * 0.02, baseY - fh * 0.6, fx + w * 0.12 * s, baseY - fh * 0.4, fx + w * 0.12 * s,
                           baseY - 8);
            cairo_close_path(cr);
        }
        setColour(cr, cols[layer].withAlpha(0.9));
        cairo_fill(cr);
    }
}

// The surround ow is 70 wider than the opening. It runs from mantelY down to the floor, and its
// colour switches between a grey and a cream stone on the stone flag.
void fireplace(cairo_t* cr, double cx, double floorY, double w, double h, bool stone, bool withFire)
{
    Saved saved(cr);
    const double ow = w + 70, top = mantelY(floorY, h);
    const Rgb surround = stone ? hex(0x8A8070) : hex(0xD8CCB8);
    // Surround and chimney breast.
    cairo_rectangle(cr, cx - ow / 2, top, ow, floorY - top);
    fillShaded(cr, cx - ow / 2, cx + ow / 2, surround);
    // Opening.
    cairo_move_to(cr, cx - w / 2, floorY);
    cairo_line_to(cr, cx - w / 2, floorY - h * 0.8);
    cairo_curve_to(cr, cx - w / 2, floorY - h, cx + w / 2, floorY - h, cx + w / 2, floorY - h * 0.8);
    cairo_line_to(cr, cx + w / 2, floorY);
    cairo_close_path(cr);
    setGradient(cr, 0, floorY - h, 0, floorY, hex(0x0A0604), hex(0x2A1A10));
    cairo_fill(cr);
    // The fire is 0.7 of the opening's width and 0.55 of its height, set 4 above the floor.
    if (withFire)
        fire(cr, cx, floorY - 4, w * 0.7, h * 0.55);
    // Mantel shelf.
    woodBlock(cr, cx - ow / 2 - 14, top - 4, ow + 28, 16, stone ? hex(0x7A7064) : hex(0xE4D8C4), 14);
    // Hearth stone.
    polygon(cr, {cx - ow / 2 - 10, floorY, cx + ow / 2 + 10, floorY, cx + ow / 2 + 22, floorY + 14, cx - ow / 2 - 22,
                 floorY + 14});
    // The hearth slab widens by 12 on each side over its 14 px depth below floorY.
    setColour(cr, surround.scaled(0.8));
    cairo_fill(cr);
}

// opening() traces the window's outline, and it is called again each time because every fill, clip
// and stroke uses up the path. When arched, a half circle of radius w/2 forms the top, so the
// straight sides begin w/2 below y.
void window(cairo_t* cr, double x, double y, double w, double h, bool arched, std::uint32_t seed, const Rgb* curt)
{
    Saved saved(cr);
    auto opening = [&] {
        if (arched) {
            cairo_move_to(cr, x, y + h);
            cairo_line_to(cr, x, y + w / 2);
            cairo_arc(cr, x + w / 2, y + w / 2, w / 2, kPi, 2 * kPi);
            cairo_line_to(cr, x + w, y + h);
            cairo_close_path(cr);
        } else {
            cairo_rectangle(cr, x, y, w, h);
        }
    };
    // Deep stone reveal, then the night outside.
    opening();
    cairo_set_source_rgb(cr, 0.16, 0.14, 0.14);
    // Half of the 16 px stroke falls outside the opening, forming an 8 px stone reveal. The path
    // is preserved for the clip that follows.
    cairo_set_line_width(cr, 16);
    cairo_stroke_preserve(cr);
    {
        Saved clip(cr);
        cairo_clip(cr);
        // The sky and hills are rendered on a separate canvas 2 px larger than the window, placed
        // at (x, y), and cut to the opening's shape by the clip.
        Canvas sky(static_cast<int>(w) + 2, static_cast<int>(h) + 2);
        nightSky(sky, h * 0.85, seed);
        hills(sky.cr(), w + 2, h + 2, h * 0.8, seed + 1);
        cairo_set_source_surface(cr, sky.surface(), x, y);
        cairo_paint(cr);
    }
    // Leading and mullions.
    opening();
    cairo_set_source_rgb(cr, 0.1, 0.08, 0.07);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 4);
    cairo_move_to(cr, x + w / 2, y + (arched ? 0 : 0));
    cairo_line_to(cr, x + w / 2, y + h);
    // Transoms start at 0.35 * h and repeat every 0.33 * h while more than 4 px above the sill,
    // which gives two, at 0.35 h and 0.68 h.
    for (double ty = y + h * 0.35; ty < y + h - 4; ty += h * 0.33) {
        cairo_move_to(cr, x, ty);
        cairo_line_to(cr, x + w, ty);
    }
    cairo_stroke(cr);
    cairo_set_line_width(cr, 0.8);
    cairo_set_source_rgba(cr, 0.05, 0.05, 0.05, 0.7);
    {
        Saved clip(cr);
        opening();
        cairo_clip(cr);
        // Diagonals in both directions every 16 px, starting h to the left, make the diamond
        // leading. The clip keeps them inside the glass.
        for (double d = -h; d < w + h; d += 16) {
            cairo_move_to(cr, x + d, y);
            cairo_line_to(cr, x + d + h, y + h);
            cairo_move_to(cr, x + d, y);
            cairo_line_to(cr, x + d - h, y + h);
        }
        cairo_stroke(cr);
    }
    // Sill.
    woodBlock(cr, x - 12, y + h, w + 24, 10, hex(0x7A7064), 8);
    if (curt) {
        // Each curtain is 0.42 * w + 20 wide. The left one starts 34 before x and the right one
        // ends 34 past x + w. The gilt rail, 8 tall, spans both with 10 px to spare at each end.
        curtain(cr, x - 34, y - 20, w * 0.42 + 20, h + 40, *curt, true);
        curtain(cr, x + w - w * 0.42 + 14, y - 20, w * 0.42 + 20, h + 40, *curt, false);
        cairo_rectangle(cr, x - 44, y - 26, w + 88, 8);
        setGold(cr, x - 44, y - 26, x + w + 44, y - 18);
        cairo_fill(cr);
    }
}

void curtain(cairo_t* cr, double x, double y, double w, double h, const Rgb& c, bool tiedLeft)
{
    Saved saved(cr);
    // Hangs straight from the rail, gathered at the tie two thirds down.
    const double tieY = y + h * 0.62, inner = tiedLeft ? x + w : x, outer = tiedLeft ? x : x + w;
    // The inner edge lies on the window side: tiedLeft puts it at x + w and gathers the cloth
    // toward x + 0.35 * w, otherwise toward x + 0.65 * w.
    const double tieX = tiedLeft ? x + w * 0.35 : x + w * 0.65;
    cairo_move_to(cr, outer, y);
    cairo_line_to(cr, inner, y);
    cairo_curve_to(cr, inner, y + h * 0.3, tieX, tieY - h * 0.15, tieX, tieY);
    cairo_curve_to(cr, tieX, tieY + h * 0.15, inner - (inner - outer) * 0.2, y + h * 0.9, inner - (inner - outer) * 0.1,
                   y + h);
    cairo_line_to(cr, outer, y + h);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(x, 0, x + w, 0);
    // Nine stops alternate between 1.1 and 0.55 of c, giving four dark folds across the curtain's
    // width.
    for (int i = 0; i <= 8; ++i) {
        const double k = i % 2 ? 0.55 : 1.1;
        cairo_pattern_add_color_stop_rgb(p, i / 8.0, c.r * k, c.g * k, c.b * k);
    }
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_rectangle(cr, tieX - (tiedLeft ? w * 0.35 : w * 0.25), tieY - 4, w * 0.6, 8);
    setGold(cr, x, tieY - 4, x + w, tieY + 4);
    cairo_fill(cr);
}

// variant 0 to 4 chooses a landscape, 5 to 7 a still life numbered from 0, and 8 and up a seascape
// numbered from 0.
void framedPicture(cairo_t* cr, double x, double y, double w, double h, int variant)
{
    Saved saved(cr);
    if (variant < 5)
        landscape(cr, x, y, w, h, variant);
    else if (variant < 8)
        stillLife(cr, x, y, w, h, variant - 5);
    else
        seascape(cr, x, y, w, h, variant - 8);
    // The frame is 9% of the shorter side but never under 6: a 120 by 80 picture gets 7.2. Stroked
    // f wide on a rectangle grown by f/2, the frame lies wholly outside the picture, with a thin
    // dark line along its outer edge.
    const double f = std::max(6.0, std::min(w, h) * 0.09);
    cairo_rectangle(cr, x - f / 2, y - f / 2, w + f, h + f);
    setGold(cr, x - f, y - f, x + w + f, y + h + f);
    cairo_set_line_width(cr, f);
    cairo_stroke(cr);
    cairo_rectangle(cr, x - f, y - f, w + 2 * f, h + 2 * f);
    cairo_set_source_rgba(cr, 0.2, 0.12, 0.02, 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void rug(cairo_t* cr, double x0, double x1, double yBack, double yFront, double slant, const Rgb& c)
{
    Saved saved(cr);
    // slant pulls in the back corners so the rug recedes. The gilt border is stroked over the
    // preserved fill.
    polygon(cr, {x0 + slant, yBack, x1 - slant, yBack, x1, yFront, x0, yFront});
    setGradient(cr, 0, yBack, 0, yFront, c.scaled(0.8), c.scaled(1.1));
    cairo_fill_preserve(cr);
    setGold(cr, x0, yBack, x1, yFront);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // The inner border sits 12% in from the back edge. At the front its sides come in only 0.8 of
    // that, following the outer slant.
    const double in = 0.12;
    polygon(cr, {x0 + slant + (x1 - x0) * in, yBack + (yFront - yBack) * in, x1 - slant - (x1 - x0) * in,
                 yBack + (yFront - yBack) * in, x1 - (x1 - x0) * in * 0.8, yFront - (yFront - yBack) * in,
                 x0 + (x1 - x0) * in * 0.8, yFront - (yFront - yBack) * in});
    setColour(cr, hex(0x1E2A4A, 0.55));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    ellipsePath(cr, (x0 + x1) / 2, (yBack + yFront) / 2, (x1 - x0) * 0.18, (yFront - yBack) * 0.22);
    setColour(cr, palette::gold.withAlpha(0.45));
    cairo_fill(cr);
}

// The outline bulges to 0.55 * w at a third and two thirds of the height, and narrows to 0.42 * w
// at 6 px from each end. The staves, then the hoops, then the top ellipse are laid on the body.
void barrel(cairo_t* cr, double cx, double floorY, double w, double h)
{
    Saved saved(cr);
    const double top = floorY - h;
    cairo_move_to(cr, cx - w * 0.42, top + 6);
    cairo_curve_to(cr, cx - w * 0.55, top + h * 0.35, cx - w * 0.55, top + h * 0.65, cx - w * 0.42, floorY - 4);
    cairo_line_to(cr, cx + w * 0.42, floorY - 4);
    cairo_curve_to(cr, cx + w * 0.55, top + h * 0.65, cx + w * 0.55, top + h * 0.35, cx + w * 0.42, top + 6);
    cairo_close_path(cr);
    fillShaded(cr, cx - w / 2, cx + w / 2, hex(0x6A4020));
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_set_line_width(cr, 1);
    for (int i = -3; i <= 3; ++i) {
        cairo_move_to(cr, cx + i * w * 0.12, top + 6);
        cairo_curve_to(cr, cx + i * w * 0.15, top + h * 0.4, cx + i * w * 0.15, top + h * 0.6, cx + i * w * 0.12,
                       floorY - 4);
    }
    cairo_stroke(cr);
    for (double f : {0.12, 0.35, 0.65, 0.88}) {
        // A hoop's half-width is w/2 times 1 - 1.6 * (f - 0.5)²: 0.769 at f 0.12 and 0.964 at f
        // 0.35, so the hoops follow the bulge.
        const double hy = top + h * f, bulge = 1 - 4 * (f - 0.5) * (f - 0.5) * 0.4;
        cairo_move_to(cr, cx - w * 0.5 * bulge, hy);
        cairo_curve_to(cr, cx - w * 0.2, hy + 4, cx + w * 0.2, hy + 4, cx + w * 0.5 * bulge, hy);
    }
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.22);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    ellipsePath(cr, cx, top + 6, w * 0.42, w * 0.1);
    setColour(cr, hex(0x4A2C14));
    cairo_fill(cr);
}

void barrelEnd(cairo_t* cr, double cx, double cy, double r)
{
    Saved saved(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    setRadial(cr, cx - r * 0.3, cy - r * 0.3, r * 1.2, hex(0x8A5A30), hex(0x3A2210));
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r * 0.92, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 0.18, 0.17, 0.17);
    cairo_set_line_width(cr, r * 0.1);
    cairo_stroke(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_set_line_width(cr, 1);
    // The 0.61 bound lets the last step reach 0.6 despite floating-point drift, giving five stave
    // lines from -0.6 r to 0.6 r.
    for (double d = -0.6; d <= 0.61; d += 0.3) {
        cairo_move_to(cr, cx - r * 0.85, cy + d * r);
        cairo_line_to(cr, cx + r * 0.85, cy + d * r);
    }
    cairo_stroke(cr);
    // The bung hole sits 0.45 r below the centre.
    cairo_arc(cr, cx, cy + r * 0.45, r * 0.1, 0, 2 * kPi);
    setColour(cr, hex(0x2A1A0E));
    cairo_fill(cr);
}

void crate(cairo_t* cr, double x, double floorY, double w, double h)
{
    Saved saved(cr);
    // The crate's top face is 18% of its height deep. A frame is inset 2 px, and one brace runs
    // from the top left to the bottom right.
    woodBlock(cr, x, floorY - h, w, h, wood::pine, h * 0.18);
    cairo_set_source_rgba(cr, 0.25, 0.15, 0.07, 0.8);
    cairo_set_line_width(cr, 4);
    cairo_rectangle(cr, x + 2, floorY - h + 2, w - 4, h - 4);
    cairo_move_to(cr, x + 4, floorY - h + 4);
    cairo_line_to(cr, x + w - 4, floorY - 4);
    cairo_stroke(cr);
}

void chest(cairo_t* cr, double x, double floorY, double w, double h, const Rgb& c)
{
    Saved saved(cr);
    // The body takes the lower 70% of h. The lid is a curve with controls at 1.05 h, closed
    // straight across the seam. Straps at 15% and 85% of the width rise to 0.93 h, and a 14 by 16
    // gilt lock hangs over the seam.
    woodBlock(cr, x, floorY - h * 0.7, w, h * 0.7, c);
    cairo_move_to(cr, x, floorY - h * 0.7);
    cairo_curve_to(cr, x, floorY - h * 1.05, x + w, floorY - h * 1.05, x + w, floorY - h * 0.7);
    cairo_close_path(cr);
    fillShaded(cr, x, x + w, c.scaled(1.1));
    cairo_set_source_rgb(cr, 0.25, 0.22, 0.2);
    cairo_set_line_width(cr, 4);
    for (double f : {0.15, 0.85}) {
        cairo_move_to(cr, x + w * f, floorY);
        cairo_line_to(cr, x + w * f, floorY - h * 0.93);
    }
    cairo_stroke(cr);
    cairo_rectangle(cr, x + w / 2 - 7, floorY - h * 0.72, 14, 16);
    setGold(cr, x + w / 2 - 7, floorY - h * 0.72, x + w / 2 + 7, floorY - h * 0.72 + 16);
    cairo_fill(cr);
}

void candlestick(cairo_t* cr, double cx, double baseY, double h)
{
    Saved saved(cr);
    // A flat gilt foot, a stem 4 wide and 0.45 * h tall, then a candle drawn from baseY - h with
    // 0.55 * h.
    ellipsePath(cr, cx, baseY - 2, h * 0.22, h * 0.06);
    setGold(cr, cx - h * 0.2, baseY - 6, cx + h * 0.2, baseY);
    cairo_fill(cr);
    cairo_rectangle(cr, cx - 2, baseY - h * 0.45, 4, h * 0.45);
    setGold(cr, cx - 2, 0, cx + 2, 0);
    cairo_fill(cr);
    drawCandle(cr, cx, baseY - h, h * 0.55);
}

void candelabra(cairo_t* cr, double cx, double baseY, double h)
{
    Saved saved(cr);
    candlestick(cr, cx, baseY, h);
    // The arm dips between the two side candles at 0.35 * h each way. It starts 0.5 * h above the
    // base, and both side candles are drawn from 0.9 * h with 0.4 * h.
    cairo_move_to(cr, cx - h * 0.35, baseY - h * 0.5);
    cairo_curve_to(cr, cx - h * 0.35, baseY - h * 0.3, cx + h * 0.35, baseY - h * 0.3, cx + h * 0.35, baseY - h * 0.5);
    setGold(cr, cx - h * 0.35, 0, cx + h * 0.35, 0);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    drawCandle(cr, cx - h * 0.35, baseY - h * 0.9, h * 0.4);
    drawCandle(cr, cx + h * 0.35, baseY - h * 0.9, h * 0.4);
}

void chandelier(cairo_t* cr, double cx, double y, double w)
{
    Saved saved(cr);
    // The hanging rod runs from the image's top to the hub at y. The ring is an ellipse centred
    // 0.12 * w below the hub.
    cairo_move_to(cr, cx, 0);
    cairo_line_to(cr, cx, y);
    cairo_set_source_rgb(cr, 0.15, 0.12, 0.08);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    ellipsePath(cr, cx, y + w * 0.12, w / 2, w * 0.1);
    setGold(cr, cx - w / 2, y, cx + w / 2, y + w * 0.2);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int i = 0; i < 5; ++i) {
        // The five arm angles run from 0.1 π to 0.9 π. Arm 0 ends at cx - 0.951 * w/2, and arm 2,
        // at π/2, ends at cx on the ring's lowest point, y + 0.22 * w. Each end carries a candle
        // 0.16 * w above it.
        const double a = kPi * (0.1 + 0.8 * i / 4.0), px = cx - std::cos(a) * w / 2,
                     py = y + w * 0.12 + std::sin(a) * w * 0.1;
        cairo_move_to(cr, cx, y);
        cairo_line_to(cr, px, py);
        setGold(cr, cx - w / 2, y, cx + w / 2, y + w * 0.2);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        drawCandle(cr, px, py - w * 0.16, w * 0.12);
    }
}

void torch(cairo_t* cr, double cx, double y)
{
    Saved saved(cr);
    // The handle tapers from 12 to 6 px over 34 px, with an iron collar at y + 22. The flame's
    // base sits at y + 2, so the fire rises above y.
    polygon(cr, {cx - 6, y, cx + 6, y, cx + 3, y + 34, cx - 3, y + 34});
    setColour(cr, hex(0x3A2A1A));
    cairo_fill(cr);
    cairo_rectangle(cr, cx - 10, y + 22, 20, 5);
    setColour(cr, hex(0x1E1C1C));
    cairo_fill(cr);
    fire(cr, cx, y + 2, 20, 34);
}

void lantern(cairo_t* cr, double cx, double y, double h)
{
    Saved saved(cr);
    // y is the lantern's foot. The glass runs from 0.8 * h to 0.1 * h above it, under a roof
    // peaking at h and a ring 4 px higher, and the body is 0.55 * h wide.
    const double w = h * 0.55;
    glow(cr, cx, y - h * 0.45, h * 1.8, hex(0xFFB347, 0.35));
    polygon(cr,
            {cx - w / 2, y - h * 0.8, cx + w / 2, y - h * 0.8, cx + w * 0.4, y - h * 0.1, cx - w * 0.4, y - h * 0.1});
    setRadial(cr, cx, y - h * 0.45, w, hex(0xFFE6A0), hex(0xE08A30));
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.12, 0.1, 0.08);
    cairo_set_line_width(cr, 2.2);
    polygon(cr,
            {cx - w / 2, y - h * 0.8, cx + w / 2, y - h * 0.8, cx + w * 0.4, y - h * 0.1, cx - w * 0.4, y - h * 0.1});
    cairo_move_to(cr, cx, y - h * 0.8);
    cairo_line_to(cr, cx, y - h * 0.1);
    cairo_stroke(cr);
    // The roof triangle and base plate take the dark frame colour set for the stroke above.
    polygon(cr, {cx - w * 0.6, y - h * 0.8, cx + w * 0.6, y - h * 0.8, cx, y - h});
    cairo_rectangle(cr, cx - w * 0.5, y - h * 0.12, w, h * 0.12);
    cairo_fill(cr);
    cairo_arc(cr, cx, y - h - 4, 4, 0, 2 * kPi);
    cairo_stroke(cr);
}

void pillar(cairo_t* cr, double x, double y, double w, double h, const Rgb& stone)
{
    Saved saved(cr);
    cairo_rectangle(cr, x, y, w, h);
    fillShaded(cr, x, x + w, stone);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_set_line_width(cr, 1.5);
    // Mortar lines fall every 40 px below y. The capital and base are 14 tall, overhang 8 each
    // side and are 10% lighter.
    for (double by = y + 40; by < y + h; by += 40) {
        cairo_move_to(cr, x, by);
        cairo_line_to(cr, x + w, by);
    }
    cairo_stroke(cr);
    for (double cy : {y, y + h - 14}) {
        cairo_rectangle(cr, x - 8, cy, w + 16, 14);
        fillShaded(cr, x - 8, x + w + 8, stone.scaled(1.1));
    }
}

void doorway(cairo_t* cr, double x, double y, double w, double h, bool door, const Rgb& wallStone)
{
    Saved saved(cr);
    // arch(in) traces the opening inset by in. A negative value grows it, so arch(-14) gives a 14
    // px stone surround with radius w/2 + 14.
    auto arch = [&](double in) {
        cairo_move_to(cr, x + in, y + h);
        cairo_line_to(cr, x + in, y + w / 2);
        cairo_arc(cr, x + w / 2, y + w / 2, w / 2 - in, kPi, 2 * kPi);
        cairo_line_to(cr, x + w - in, y + h);
        cairo_close_path(cr);
    };
    arch(-14);
    fillShaded(cr, x - 14, x + w + 14, wallStone.scaled(1.1));
    arch(0);
    // The last arch(0) path is still current in both branches: a door clips to it, an open arch
    // fills it near black.
    if (door) {
        Saved clip(cr);
        cairo_clip(cr);
        cairo_rectangle(cr, x, y, w, h);
        setGradient(cr, x, 0, x + w, 0, hex(0x5A3A1E), hex(0x2E1C0E));
        cairo_fill(cr);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
        cairo_set_line_width(cr, 2);
        // Planks every w/5 give four seams. Iron bands at 30% and 75% of the height reach 80%
        // across to the ring at (x + 0.8 w, y + 0.55 h).
        for (double bx = x + w / 5; bx < x + w; bx += w / 5) {
            cairo_move_to(cr, bx, y);
            cairo_line_to(cr, bx, y + h);
        }
        cairo_stroke(cr);
        cairo_set_source_rgb(cr, 0.16, 0.15, 0.15);
        cairo_set_line_width(cr, 7);
        for (double f : {0.3, 0.75}) {
            cairo_move_to(cr, x, y + h * f);
            cairo_line_to(cr, x + w * 0.8, y + h * f);
        }
        cairo_stroke(cr);
        cairo_arc(cr, x + w * 0.8, y + h * 0.55, 7, 0, 2 * kPi);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    } else {
        setGradient(cr, 0, y, 0, y + h, hex(0x030202), hex(0x14100C));
        cairo_fill(cr);
    }
}

void bars(cairo_t* cr, double x, double y, double w, double h, double spacing)
{
    Saved saved(cr);
    // Bars stand from x to x + w inclusive; the 0.1 tolerance admits the last one. The gate's 124
    // at 15.5 is exactly eight steps, giving nine bars. Cross rails at y + 8 and h - 14 overhang
    // by 6.
    for (double bx = x; bx <= x + w + 0.1; bx += spacing) {
        cairo_rectangle(cr, bx - 3, y, 6, h);
        setGradient(cr, bx - 3, 0, bx + 3, 0, hex(0x6A6A70), hex(0x1A1A1E));
        cairo_fill(cr);
    }
    for (double by : {y + 8, y + h - 14}) {
        cairo_rectangle(cr, x - 6, by, w + 12, 8);
        setGradient(cr, 0, by, 0, by + 8, hex(0x5A5A60), hex(0x1A1A1E));
        cairo_fill(cr);
    }
}

void chain(cairo_t* cr, double x0, double y0, double x1, double y1, double sag)
{
    Saved saved(cr);
    const double len = std::hypot(x1 - x0, y1 - y0) + sag;
    // The link count is the straight length plus sag over 9, with at least 3. The loop draws links
    // + 1 rings, so even a very short chain shows four.
    const int links = std::max(3, static_cast<int>(len / 9));
    for (int i = 0; i <= links; ++i) {
        const double t = static_cast<double>(i) / links;
        // The droop adds sag * 4t(1 - t), which is zero at both ends and exactly sag at the
        // midpoint.
        const double px = x0 + (x1 - x0) * t, py = y0 + (y1 - y0) * t + sag * 4 * t * (1 - t);
        {
            Saved s(cr);
            cairo_translate(cr, px, py);
            // Odd rings are squeezed to 0.45 across and even ones to 0.6 tall, alternating face-on
            // and edge-on links. The scaling applies only while each ring is built.
            if (i % 2)
                cairo_scale(cr, 0.45, 1);
            else
                cairo_scale(cr, 1, 0.6);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, 0, 5, 0, 2 * kPi);
        }
        cairo_set_source_rgb(cr, 0.3, 0.3, 0.32);
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
    }
}

void hayBale(cairo_t* cr, double x, double floorY, double w, double h)
{
    Saved saved(cr);
    // The seed comes from the position and width, so the same bale at the same place gets the same
    // straw.
    const Noise n(static_cast<std::uint32_t>(x * 13 + w));
    woodBlock(cr, x, floorY - h, w, h, hex(0xB89448), h * 0.25);
    cairo_set_line_width(cr, 0.8);
    // Straw count is w * h / 30, so a 60 by 40 bale gets 80 strokes. They start up to 1.2 h above
    // the floor so they cover the top face as well.
    for (int i = 0; i < static_cast<int>(w * h / 30); ++i) {
        const double sx = x + n.hash(i, 1) * w, sy = floorY - h * 1.2 + n.hash(i, 2) * h * 1.2;
        cairo_move_to(cr, sx, sy);
        cairo_line_to(cr, sx + 8 * (n.hash(i, 3) - 0.5), sy + 5 * (n.hash(i, 4) - 0.3));
        cairo_set_source_rgba(cr, n.hash(i, 5) > 0.5 ? 0.95 : 0.45, n.hash(i, 5) > 0.5 ? 0.82 : 0.32, 0.35, 0.7);
        cairo_stroke(cr);
    }
    for (double f : {0.3, 0.7}) {
        cairo_move_to(cr, x + w * f, floorY - h * 1.2);
        cairo_line_to(cr, x + w * f, floorY);
    }
    cairo_set_source_rgb(cr, 0.45, 0.3, 0.15);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void hayPile(cairo_t* cr, double cx, double floorY, double w, double h)
{
    Saved saved(cr);
    const Noise n(static_cast<std::uint32_t>(cx * 7 + w));
    cairo_move_to(cr, cx - w / 2, floorY);
    cairo_curve_to(cr, cx - w * 0.4, floorY - h, cx + w * 0.4, floorY - h, cx + w / 2, floorY);
    cairo_close_path(cr);
    setGradient(cr, 0, floorY - h, 0, floorY, hex(0xD8B860), hex(0x7A5A24));
    cairo_fill(cr);
    cairo_set_line_width(cr, 0.9);
    // There are w * h / 20 straws; courtyard's 100 by 40 pile gets 200.
    for (int i = 0; i < static_cast<int>(w * h / 20); ++i) {
        // An angle from 0 to π and a radius fraction r place each straw inside a half ellipse 0.45
        // w wide and 0.75 h tall. That keeps the straws under the mound's curve.
        const double a = n.hash(i, 1) * kPi, r = n.hash(i, 2);
        const double sx = cx - std::cos(a) * w * 0.45 * r, sy = floorY - std::sin(a) * h * 0.75 * r;
        cairo_move_to(cr, sx, sy);
        cairo_line_to(cr, sx + 10 * (n.hash(i, 3) - 0.5), sy + 6 * (n.hash(i, 4) - 0.5));
        cairo_set_source_rgba(cr, 0.95, 0.82, 0.4, 0.6);
        cairo_stroke(cr);
    }
}

void bed(cairo_t* cr, double x, double floorY, double w, double h, const Rgb& coverlet, bool posts)
{
    Saved saved(cr);
    // The mattress top sits 0.38 h above the floor. The pillows and the coverlet are placed from
    // it.
    const double mattress = floorY - h * 0.38;
    // Headboard against the wall.
    roundedRect(cr, x + w * 0.05, floorY - h * 0.95, w * 0.9, h * 0.6, 12);
    fillShaded(cr, x, x + w, wood::walnut);
    // The posts rise 1.6 h and carry a canopy band between 1.62 h and 1.45 h. Each curtain is 0.22
    // w wide and hangs from the band at 80% of the coverlet colour.
    if (posts) {
        for (double px : {x, x + w - 12}) {
            cairo_rectangle(cr, px, floorY - h * 1.6, 12, h * 1.6);
            fillShaded(cr, px, px + 12, wood::walnut);
        }
        polygon(cr, {x - 10, floorY - h * 1.62, x + w + 10, floorY - h * 1.62, x + w + 4, floorY - h * 1.45, x - 4,
                     floorY - h * 1.45});
        setGradient(cr, 0, floorY - h * 1.62, 0, floorY - h * 1.45, coverlet.scaled(1.1), coverlet.scaled(0.7));
        cairo_fill(cr);
        curtain(cr, x + 8, floorY - h * 1.45, w * 0.22, h * 1.1, coverlet.scaled(0.8), true);
        curtain(cr, x + w - 8 - w * 0.22, floorY - h * 1.45, w * 0.22, h * 1.1, coverlet.scaled(0.8), false);
    }
    // Pillows.
    for (double px : {x + w * 0.22, x + w * 0.55}) {
        // The two pillows start at 0.22 and 0.55 of the width, each 0.24 w wide, sitting above the
        // mattress line.
        roundedRect(cr, px, mattress - h * 0.28, w * 0.24, h * 0.2, 10);
        setGradient(cr, 0, mattress - h * 0.28, 0, mattress - h * 0.08, hex(0xFFF8E8), hex(0xC8BCA8));
        cairo_fill(cr);
    }
    // Coverlet falling over the side.
    polygon(cr, {x + 10, mattress - h * 0.12, x + w - 10, mattress - h * 0.12, x + w + 4, floorY - h * 0.05, x - 4,
                 floorY - h * 0.05});
    setGradient(cr, 0, mattress - h * 0.12, 0, floorY, coverlet.scaled(1.25), coverlet.scaled(0.7));
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.18);
    cairo_set_line_width(cr, 2);
    // Fold lines start at 0.1 w and repeat every 0.12 w across the coverlet. A gilt trim 4 tall
    // runs along its hem.
    for (double fx = x + w * 0.1; fx < x + w; fx += w * 0.12) {
        cairo_move_to(cr, fx, mattress + 4);
        cairo_line_to(cr, fx + 4, floorY - h * 0.06);
    }
    cairo_stroke(cr);
    cairo_rectangle(cr, x - 4, floorY - h * 0.08, w + 8, 4);
    setGold(cr, x, 0, x + w, 0);
    cairo_fill(cr);
}

void wardrobe(cairo_t* cr, double x, double floorY, double w, double h, const Rgb& c)
{
    Saved saved(cr);
    woodBlock(cr, x, floorY - h, w, h, c);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, x + w / 2, floorY - h + 16);
    cairo_line_to(cr, x + w / 2, floorY - 14);
    cairo_stroke(cr);
    // The door panels stop 6 px short of the centre seam and 10 px inside each side, from 26 below
    // the top to 34 above the floor, outlined faintly in warm light.
    for (double px : {x + 10, x + w / 2 + 6}) {
        roundedRect(cr, px, floorY - h + 26, w / 2 - 16, h - 60, 6);
        cairo_set_source_rgba(cr, 1, 0.9, 0.7, 0.12);
        cairo_stroke(cr);
    }
    // The knobs sit 8 either side of the seam at half height. The cornice overhangs 10 at its top
    // edge and 4 at its foot, shaded 15% lighter.
    for (double kx : {x + w / 2 - 8, x + w / 2 + 8}) {
        cairo_arc(cr, kx, floorY - h * 0.5, 3, 0, 2 * kPi);
        setGold(cr, kx - 3, 0, kx + 3, 0);
        cairo_fill(cr);
    }
    // Cornice.
    polygon(cr,
            {x - 10, floorY - h - 14, x + w + 10, floorY - h - 14, x + w + 4, floorY - h + 4, x - 4, floorY - h + 4});
    fillShaded(cr, x - 10, x + w + 10, c.scaled(1.15));
}

} // namespace contentgen::scenes
