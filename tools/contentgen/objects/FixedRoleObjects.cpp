// Scene objects with fixed roles: the locked shard boxes, the Rose Keys, the nine hidden
// portraits, the hint mirror, the bat, and every piece of the final room (shards, Silverpane
// mirror, scrolls, cabinet, clock with hand, parts and wheels, clue scroll, deed and glow).
#include "objects/HiddenObjects.h"

#include "pictures/Paint.h"
#include "pictures/Text.h"

#include <cmath>

namespace contentgen::obj {

using namespace pic;

namespace {

constexpr double kPi = 3.14159265358979;

// Strokes the current path and consumes it; the colour defaults to dark brown at 0.9 alpha.
void stroke(cairo_t* cr, double width, double r = 0.15, double g = 0.08, double b = 0.02, double a = 0.9)
{
    cairo_set_source_rgba(cr, r, g, b, a);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Builds a closed heart path without filling it; s scales it, with the point at cy + 0.9s and the
// notch at cy - 0.35s.
void heart(cairo_t* cr, double cx, double cy, double s)
{
    cairo_move_to(cr, cx, cy + s * 0.9);
    cairo_curve_to(cr, cx - s * 1.3, cy, cx - s * 0.8, cy - s * 1.0, cx, cy - s * 0.35);
    cairo_curve_to(cr, cx + s * 0.8, cy - s * 1.0, cx + s * 1.3, cy, cx, cy + s * 0.9);
    cairo_close_path(cr);
}

// Shard box: frame 0 closed and locked, 1 the lock turned (keyhole lit), 2 open with the shard.
void shardBoxFrame(cairo_t* cr, int frame, int shard, double w, double h)
{
    // A 2-pixel margin is kept on every side, and the glow over the box's centre is added on frame
    // 1 only.
    drawShardBox(cr, 2, 2, w - 4, h - 4, frame == 2, shard);
    if (frame == 1)
        glow(cr, w * 0.5, h * 0.5, w * 0.22, hex(0xFFE9A0, 0.8));
}

// Rose Key lying horizontally, bow on the left (mirrored for the second key); frame 1 is the
// key as it lies in the tray, with a warm glint along it.
void roseKeyFrame(cairo_t* cr, int frame, bool second, double w, double h)
{
    Saved saved(cr);
    // The flip maps x to w - x, so the second key's bow and rose land on the right.
    if (second) {
        cairo_translate(cr, w, 0);
        cairo_scale(cr, -1, 1);
    }
    // The glow comes first so the key and rose are painted over it.
    if (frame == 1)
        glow(cr, w * 0.5, h * 0.5, w * 0.5, hex(0xFFD98A, 0.45));
    drawKey(cr, 4, h * 0.5, w - 8, second ? hex(0xC8CCD4) : palette::gold);
    // A rose of layered petals over the bow.
    const double rx = 4 + (w - 8) * 0.16, ry = h * 0.5;
    // Five petals sit 72° apart, each a disc of radius 3.6 pixels centred 3.2 pixels from the rose
    // centre at 16 % of the key's length; these sizes are fixed pixels, not scaled.
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * kPi / 5;
        ellipsePath(cr, rx + std::cos(a) * 3.2, ry + std::sin(a) * 3.2, 3.6, 3.6);
        cairo_set_source_rgb(cr, 0.72, 0.1, 0.16);
        cairo_fill(cr);
    }
    cairo_arc(cr, rx, ry, 2.6, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 0.95, 0.3, 0.35);
    cairo_fill(cr);
}

void portraitFrame(cairo_t* cr, int block, double w, double h)
{
    // Painted three times larger, then reduced, so the face keeps its features.
    Canvas big(static_cast<int>(w * 3), static_cast<int>(h * 3));
    paintPortraitOfBlock(big, block);
    Saved saved(cr);
    // For the 46 x 60 portraits the big canvas is 138 x 180; scaling by 1/3 maps it back onto the
    // sprite, and CAIRO_FILTER_GOOD smooths the reduction.
    cairo_scale(cr, 1.0 / 3, 1.0 / 3);
    cairo_set_source_surface(cr, big.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
}

// Deed: 0 rolled with a ribbon, 1 half open, 2 open with its seal.
void deedFrame(cairo_t* cr, int frame, double w, double h)
{
    // Frame 0 is a rolled bar with a red ribbon band across its middle, and it returns early.
    if (frame == 0) {
        roundedRect(cr, w * 0.1, h * 0.38, w * 0.8, h * 0.26, h * 0.12);
        setGradient(cr, 0, h * 0.38, 0, h * 0.64, hex(0xF6E6C0), hex(0xB49060));
        cairo_fill_preserve(cr);
        stroke(cr, 1.2);
        cairo_rectangle(cr, w * 0.46, h * 0.36, w * 0.08, h * 0.3);
        cairo_set_source_rgb(cr, 0.7, 0.1, 0.12);
        cairo_fill(cr);
        return;
    }
    // open sets the sheet's height: frame 1 gives top 0.269h and bottom 0.731h, about 17 to 47
    // pixels on the 64-pixel deed, and frame 2 spans 0.08h to 0.92h.
    const double open = frame == 1 ? 0.55 : 1.0;
    const double top = h * (0.5 - 0.42 * open), bottom = h * (0.5 + 0.42 * open);
    cairo_rectangle(cr, w * 0.12, top, w * 0.76, bottom - top);
    setGradient(cr, 0, top, 0, bottom, hex(0xF8ECCC), hex(0xD8BE8A));
    cairo_fill_preserve(cr);
    stroke(cr, 1.0);
    // A roller is drawn at each edge of the sheet, over its ends.
    for (double y : {top, bottom}) {
        roundedRect(cr, w * 0.08, y - h * 0.06, w * 0.84, h * 0.12, h * 0.06);
        setGradient(cr, 0, y - h * 0.06, 0, y + h * 0.06, hex(0xE8D4A8), hex(0xA07848));
        cairo_fill_preserve(cr);
        stroke(cr, 1.0);
    }
    // Only the fully open deed shows the title, the three ruled lines and the seal.
    if (frame == 2) {
        TextStyle style;
        style.font = Font::Display;
        style.size = h * 0.2;
        style.colour = hex(0x4A2A14);
        drawTextCentred(cr, style, w * 0.5, h * 0.3, "Deed");
        for (int l = 0; l < 3; ++l) {
            cairo_move_to(cr, w * 0.22, h * (0.45 + l * 0.09));
            cairo_line_to(cr, w * 0.78, h * (0.45 + l * 0.09));
        }
        stroke(cr, 0.8, 0.3, 0.2, 0.1, 0.7);
        cairo_arc(cr, w * 0.7, h * 0.74, h * 0.08, 0, 2 * kPi);
        cairo_set_source_rgb(cr, 0.7, 0.08, 0.1);
        cairo_fill(cr);
    }
}

// Clock face 130 x 130: numerals as strokes, and the heart at twelve o'clock where the hand
// must point.
void clockFace(cairo_t* cr, double w, double h)
{
    // For the 130-pixel face r is 63: the gold rim is a full disc, with the cream dial of radius
    // 0.86r on top.
    const double cx = w / 2, cy = h / 2, r = w / 2 - 2;
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    setGold(cr, 0, 0, w, h);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r * 0.86, 0, 2 * kPi);
    setGradient(cr, 0, 0, 0, h, hex(0xFBF3DE), hex(0xDCC8A0));
    cairo_fill(cr);
    for (int i = 0; i < 12; ++i) {
        // a starts at -π/2, which is straight up since y points down; i = 3 gives 0, three
        // o'clock.
        const double a = i * kPi / 6 - kPi / 2;
        // Twelve gets no stroke; the heart drawn below takes its place.
        if (i == 0)
            continue;
        cairo_move_to(cr, cx + std::cos(a) * r * 0.66, cy + std::sin(a) * r * 0.66);
        cairo_line_to(cr, cx + std::cos(a) * r * 0.8, cy + std::sin(a) * r * 0.8);
    }
    stroke(cr, 2.4, 0.2, 0.12, 0.06, 1);
    heart(cr, cx, cy - r * 0.7, r * 0.13);
    cairo_set_source_rgb(cr, 0.78, 0.08, 0.12);
    cairo_fill(cr);
}

// Hand 110 x 110 turning about the picture's centre; at rotation 0 it points up at the heart.
void clockHand(cairo_t* cr, double w, double h)
{
    const double cx = w / 2, cy = h / 2;
    // The blade tapers from 8 pixels wide, 6 pixels below the centre, to a point 0.46h above it; a
    // gold hub covers the pivot.
    cairo_move_to(cr, cx - 4, cy + 6);
    cairo_line_to(cr, cx - 3, cy - h * 0.3);
    cairo_line_to(cr, cx, cy - h * 0.46);
    cairo_line_to(cr, cx + 3, cy - h * 0.3);
    cairo_line_to(cr, cx + 4, cy + 6);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.12, 0.1, 0.12);
    cairo_fill_preserve(cr);
    stroke(cr, 1.0, 0.5, 0.4, 0.2, 1);
    cairo_arc(cr, cx, cy, 6, 0, 2 * kPi);
    setGold(cr, cx - 6, cy - 6, cx + 6, cy + 6);
    cairo_fill(cr);
}

void clockWeight(cairo_t* cr, double w, double h)
{
    // A cord runs from the top centre down to 0.35h, then a teardrop weight hangs from 0.33h to
    // the bottom edge.
    cairo_move_to(cr, w / 2, 0);
    cairo_line_to(cr, w / 2, h * 0.35);
    stroke(cr, 1.6, 0.55, 0.45, 0.25, 1);
    cairo_move_to(cr, w / 2, h * 0.33);
    cairo_curve_to(cr, w * 0.02, h * 0.45, w * 0.1, h * 0.9, w / 2, h - 1);
    cairo_curve_to(cr, w * 0.9, h * 0.9, w * 0.98, h * 0.45, w / 2, h * 0.33);
    setGold(cr, 0, 0, w, 0);
    cairo_fill_preserve(cr);
    stroke(cr, 1.0);
}

void pendulum(cairo_t* cr, double w, double h)
{
    // A 4-pixel rod runs down to 0.72h, then a bob of radius w/2 - 1 is centred w/2 above the
    // bottom: centre y 74 and radius 17 for the 36 x 92 pendulum.
    cairo_rectangle(cr, w / 2 - 2, 0, 4, h * 0.72);
    setGold(cr, 0, 0, w, 0);
    cairo_fill(cr);
    cairo_arc(cr, w / 2, h - w / 2, w / 2 - 1, 0, 2 * kPi);
    setGold(cr, 0, h - w, w, h);
    cairo_fill_preserve(cr);
    stroke(cr, 1.0);
    heart(cr, w / 2, h - w / 2, w * 0.18);
    cairo_set_source_rgb(cr, 0.7, 0.08, 0.1);
    cairo_fill(cr);
}

void clockCrown(cairo_t* cr, double w, double h)
{
    // An arch runs from both bottom corners up to a peak at the top centre; it is filled with dark
    // wood and edged in gold.
    cairo_move_to(cr, 2, h - 2);
    cairo_curve_to(cr, w * 0.1, h * 0.4, w * 0.35, h * 0.5, w * 0.5, 2);
    cairo_curve_to(cr, w * 0.65, h * 0.5, w * 0.9, h * 0.4, w - 2, h - 2);
    cairo_close_path(cr);
    setGradient(cr, 0, 0, 0, h, hex(0x8A5A30), hex(0x3A200E));
    cairo_fill_preserve(cr);
    setGold(cr, 0, 0, w, h);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    heart(cr, w * 0.5, h * 0.55, h * 0.18);
    cairo_set_source_rgb(cr, 0.75, 0.1, 0.14);
    cairo_fill(cr);
}

// A cog with an arrow showing which way it turns the hand.
void wheel(cairo_t* cr, double w, double h, bool clockwise, const Rgb& metal)
{
    const double cx = w / 2, cy = h / 2, r = w / 2 - 1;
    // new_path clears any current point, so the first line_to starts the outline rather than
    // joining an earlier path.
    cairo_new_path(cr);
    // Each of the 24 steps spans π/12 at one radius, alternating r and 0.8r, so the outline gets
    // 12 flat-topped teeth.
    for (int i = 0; i < 24; ++i) {
        const double a = i * kPi / 12;
        const double rr = (i % 2 == 0) ? r : r * 0.8;
        cairo_line_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
        cairo_line_to(cr, cx + std::cos(a + kPi / 12) * rr, cy + std::sin(a + kPi / 12) * rr);
    }
    cairo_close_path(cr);
    setGradient(cr, 0, 0, w, h, metal.mixed(hex(0xFFFFFF), 0.4), metal.scaled(0.5));
    cairo_fill_preserve(cr);
    stroke(cr, 1.0);
    // The direction arc spans 1.3π either way, from -0.9π to 0.4π or from -0.1π to 1.4π, and the
    // arrowhead goes at its end angle.
    cairo_arc(cr, cx, cy, r * 0.45, clockwise ? -kPi * 0.9 : -kPi * 0.1, clockwise ? kPi * 0.4 : kPi * 1.4);
    stroke(cr, 2.2, 0.25, 0.1, 0.05, 1);
    const double a = clockwise ? kPi * 0.4 : kPi * 1.4;
    const double tx = cx + std::cos(a) * r * 0.45, ty = cy + std::sin(a) * r * 0.45;
    // d flips the triangle vertically, so its tip points down for the clockwise wheel and up for
    // the other.
    const double d = clockwise ? 1 : -1;
    polygon(cr, {tx - 4, ty - d * 1, tx + 4, ty - d * 1, tx, ty + d * 5});
    cairo_set_source_rgb(cr, 0.25, 0.1, 0.05);
    cairo_fill(cr);
}

// Parchment sheet with curled ends; `open` 0 rolled .. 1 flat.
void scrollSheet(cairo_t* cr, double w, double h, double open)
{
    // open scales the sheet's height about the middle: for the 56-pixel scroll, 0.5 puts the
    // rollers at 15.4 and 40.6 pixels.
    const double top = h * (0.5 - 0.45 * open), bottom = h * (0.5 + 0.45 * open);
    // Near 0 there is no sheet and only one roller, as the loop below stops after the first.
    if (open > 0.05) {
        cairo_rectangle(cr, w * 0.14, top, w * 0.72, bottom - top);
        setGradient(cr, 0, top, 0, bottom, hex(0xF6E8C6), hex(0xCDB180));
        cairo_fill_preserve(cr);
        stroke(cr, 0.9);
    }
    for (double y : {top, bottom}) {
        roundedRect(cr, w * 0.08, y - 4, w * 0.84, 8, 4);
        setGradient(cr, 0, y - 4, 0, y + 4, hex(0xEAD6AA), hex(0x9A7444));
        cairo_fill_preserve(cr);
        stroke(cr, 0.9);
        if (open <= 0.05)
            break;
    }
}

void clueScroll(cairo_t* cr, double w, double h)
{
    scrollSheet(cr, w, h, 1.0);
    // The picture: a small clock whose hand points at the heart.
    const double cx = w / 2, cy = h * 0.52, r = w * 0.26;
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    stroke(cr, 1.4, 0.3, 0.18, 0.08, 1);
    heart(cr, cx, cy - r * 0.72, r * 0.2);
    cairo_set_source_rgb(cr, 0.75, 0.1, 0.12);
    cairo_fill(cr);
    // The miniature clock's hand runs from the centre straight up to 0.5r, toward the heart drawn
    // at 0.72r.
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx, cy - r * 0.5);
    stroke(cr, 1.6, 0.15, 0.1, 0.08, 1);
}

void bat(cairo_t* cr, int frame, double w, double h)
{
    // Facing left: head on the left; wings up, level, down, level.
    const double lift[4] = {-0.42, -0.1, 0.3, -0.1};
    // lift gives the wing-tip height per frame as a fraction of h, so frame must be 0 to 3,
    // matching the four frames the bat is registered with.
    const double cx = w * 0.45, cy = h * 0.55, span = w * 0.46;
    // Both wings share one tip height and are mirrored in x through side; they are collected into
    // one path and filled together.
    for (double side : {-1.0, 1.0}) {
        const double tipY = cy + lift[frame] * h;
        cairo_move_to(cr, cx, cy - 2);
        cairo_curve_to(cr, cx + side * span * 0.4, tipY - 4, cx + side * span * 0.8, tipY - 2, cx + side * span, tipY);
        cairo_line_to(cr, cx + side * span * 0.8, tipY + h * 0.2);
        cairo_line_to(cr, cx + side * span * 0.55, tipY + h * 0.1);
        cairo_line_to(cr, cx + side * span * 0.3, cy + h * 0.16);
        cairo_close_path(cr);
    }
    cairo_set_source_rgb(cr, 0.16, 0.12, 0.16);
    cairo_fill(cr);
    // The body, head and ear are filled in one colour, then a small yellow eye is added on the
    // head.
    ellipsePath(cr, cx, cy + 2, w * 0.09, h * 0.18);
    cairo_set_source_rgb(cr, 0.22, 0.16, 0.18);
    cairo_fill(cr);
    cairo_arc(cr, cx - w * 0.08, cy - h * 0.08, h * 0.12, 0, 2 * kPi);
    cairo_fill(cr);
    polygon(cr, {cx - w * 0.12, cy - h * 0.16, cx - w * 0.1, cy - h * 0.34, cx - w * 0.06, cy - h * 0.18});
    cairo_fill(cr);
    cairo_arc(cr, cx - w * 0.12, cy - h * 0.09, 1.2, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 1, 0.85, 0.3);
    cairo_fill(cr);
}

// The nine places of the Silverpane mirror, relative to its top-left (shard centres), and the
// mirror's size. The placement puts each shard's drop point there.
constexpr int kMirrorW = 228, kMirrorH = 300;

// The gilt outer frame is a rounded rectangle with radius 24, and the dark backing is inset 18
// pixels on every side.
void silverpane(cairo_t* cr, double w, double h)
{
    // An empty gilt frame over dark glassless backing, with the nine shard outlines.
    roundedRect(cr, 0, 0, w, h, 24);
    setGold(cr, 0, 0, w, h);
    cairo_fill(cr);
    roundedRect(cr, 18, 18, w - 36, h - 36, 14);
    setGradient(cr, 0, 0, 0, h, hex(0x2A2E3A), hex(0x12141C));
    cairo_fill(cr);
    for (int i = 0; i < 9; ++i) {
        // Shard centres sit at 0.2, 0.5 and 0.8 of the backing, in column i % 3 and row i / 3: for
        // 228 x 300 the x centres are 56.4, 114 and 171.6, and the y centres 70.8, 150 and 229.2.
        const double cx = 18 + (w - 36) * (0.2 + 0.3 * (i % 3)), cy = 18 + (h - 36) * (0.2 + 0.3 * (i / 3));
        Saved saved(cr);
        // Each shard is drawn into a group and painted at 0.18 alpha as a whole, so its own
        // overlapping strokes do not build up darker.
        cairo_push_group(cr);
        drawShard(cr, cx, cy, 50, i, 0);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 0.18);
    }
    // Corner ornaments go clockwise from the top-left, with indexes 0 to 3.
    cornerOrnament(cr, 8, 8, 30, 0);
    cornerOrnament(cr, w - 8, 8, 30, 1);
    cornerOrnament(cr, w - 8, h - 8, 30, 2);
    cornerOrnament(cr, 8, h - 8, 30, 3);
}

// Cabinet 240 x 280: 0 closed, 1 doors ajar, 2 doors wide open (the inside is empty so the
// clock behind shows through).
void cabinet(cairo_t* cr, int frame, double w, double h)
{
    // open is 0, 0.5 or 1 for frames 0, 1 and 2.
    const double open = frame / 2.0;
    // Frame of the case, always there.
    cairo_rectangle(cr, 0, 0, w, 16);
    cairo_rectangle(cr, 0, h - 14, w, 14);
    setGradient(cr, 0, 0, 0, h, hex(0x6A3E1C), hex(0x2E180A));
    cairo_fill(cr);
    // On the 240-pixel cabinet each door is 120, 69 or 18 pixels wide; the inner gold panel needs
    // more than 20, so the wide-open doors stay plain.
    const double doorW = (w / 2) * (1 - 0.85 * open);
    for (int side = 0; side < 2; ++side) {
        // The left door stays at x 0 and the right one keeps its outer edge at w, so opening
        // narrows them toward the sides and leaves the middle unpainted.
        const double x = side == 0 ? 0 : w - doorW;
        cairo_rectangle(cr, x, 16, doorW, h - 30);
        setGradient(cr, x, 0, x + doorW, 0, hex(0x7C4A22), hex(0x4A2810));
        cairo_fill_preserve(cr);
        stroke(cr, 1.5);
        if (doorW > 20) {
            cairo_rectangle(cr, x + doorW * 0.15, 30, doorW * 0.7, h - 60);
            setGold(cr, x, 0, x + doorW, h);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
    }
}

// A board with two keyholes (the Rose Keys' drop points).
void keyPlate(cairo_t* cr, double w, double h)
{
    roundedRect(cr, 1, 1, w - 2, h - 2, 8);
    setGold(cr, 0, 0, w, h);
    cairo_fill_preserve(cr);
    stroke(cr, 1.2);
    for (double cx : {w * 0.27, w * 0.73}) {
        // Arc and stem are added to one path and filled together to form each keyhole; their sizes
        // are fixed pixels.
        cairo_arc(cr, cx, h * 0.42, 6, 0, 2 * kPi);
        cairo_rectangle(cr, cx - 3, h * 0.42, 6, 14);
        cairo_set_source_rgb(cr, 0.08, 0.04, 0.02);
        cairo_fill(cr);
    }
}

// A shelf with five cradles for the scrolls.
void scrollShelf(cairo_t* cr, double w, double h)
{
    cairo_rectangle(cr, 0, h * 0.62, w, h * 0.38);
    setGradient(cr, 0, h * 0.6, 0, h, hex(0x7A4A24), hex(0x3A1E0C));
    cairo_fill_preserve(cr);
    stroke(cr, 1.2);
    for (int i = 0; i < 5; ++i) {
        const double cx = w * (0.1 + 0.2 * i);
        // The five cradle centres run from 0.1w to 0.9w; the arc from 0 to π lies below the shelf
        // top, so each cradle is a half disc cut into it.
        cairo_arc(cr, cx, h * 0.62, w * 0.07, 0, kPi);
        cairo_set_source_rgb(cr, 0.24, 0.12, 0.05);
        cairo_fill(cr);
    }
}

// Picture whose pixels are all present but invisible: a click catcher (pixel flags 0x21).
void catcher(cairo_t* cr, double w, double h)
{
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
    cairo_fill(cr);
}

std::vector<FixedSprite> build()
{
    std::vector<FixedSprite> list;
    // add returns a reference to list.back(), which a later push_back may invalidate; as for the
    // bat and the glass below, it must be used before the next add.
    auto add = [&](std::uint32_t id, const char* name, int w, int h, int frames,
                   std::function<void(cairo_t*, int)> draw) -> FixedSprite& {
        FixedSprite s;
        s.uid = id;
        s.name = name;
        s.width = w;
        s.height = h;
        s.frames = frames;
        s.draw = std::move(draw);
        list.push_back(std::move(s));
        return list.back();
    };
    add(uid::shardBox, "Mirror-Shard Box", 112, 96, 3, [](cairo_t* cr, int f) { shardBoxFrame(cr, f, 0, 112, 96); });
    add(uid::shardBox2, "Mirror-Shard Box", 112, 96, 3, [](cairo_t* cr, int f) { shardBoxFrame(cr, f, 4, 112, 96); });
    add(uid::roseKey, "Rose Key", 128, 40, 2, [](cairo_t* cr, int f) { roseKeyFrame(cr, f, false, 128, 40); });
    add(uid::roseKey2, "Rose Key", 128, 40, 2, [](cairo_t* cr, int f) { roseKeyFrame(cr, f, true, 128, 40); });
    // Each portrait lambda captures b by value, so every sprite keeps its own block index.
    for (int b = 0; b < 9; ++b)
        add(uid::portraits[b], "Portrait", 46, 60, 1, [b](cairo_t* cr, int) { portraitFrame(cr, b, 46, 60); });
    add(uid::hintMirror, "Hint Mirror", 20, 48, 1, [](cairo_t* cr, int) { drawHandMirror(cr, 0, 0, 20, 48); });
    FixedSprite& b = add(uid::bat, "Bat", 56, 32, 4, [](cairo_t* cr, int f) { bat(cr, f, 56, 32); });
    b.animates = true;
    b.msPerFrame = 80;
    // Shard UIDs run consecutively from firstShard, and shard i is drawn with the same index i as
    // its outline in the Silverpane.
    for (int i = 0; i < 9; ++i)
        add(uid::firstShard + static_cast<std::uint32_t>(i), "Mirror Shard", 46, 46, 1,
            [i](cairo_t* cr, int) { drawShard(cr, 23, 23, 44, i, 0.5); });
    // Silverpane and Mirror Glass use the same kMirrorW x kMirrorH size, so the catcher covers the
    // mirror exactly.
    add(uid::silverpane, "Silverpane", kMirrorW, kMirrorH, 1,
        [](cairo_t* cr, int) { silverpane(cr, kMirrorW, kMirrorH); });
    add(uid::cabinet, "Cabinet", 240, 280, 3, [](cairo_t* cr, int f) { cabinet(cr, f, 240, 280); });
    add(uid::keyPlate, "Keyholes", 96, 44, 1, [](cairo_t* cr, int) { keyPlate(cr, 96, 44); });
    add(uid::scrollShelf, "Scroll Shelf", 250, 40, 1, [](cairo_t* cr, int) { scrollShelf(cr, 250, 40); });
    FixedSprite& c = add(uid::mirrorBacking, "Mirror Glass", kMirrorW, kMirrorH, 1,
                         [](cairo_t* cr, int) { catcher(cr, kMirrorW, kMirrorH); });
    c.raw24 = true;
    // The five scrolls share one drawing; frames 0, 1 and 2 give open 0, 0.5 and 1.
    for (int i = 0; i < 5; ++i)
        add(uid::finalScrolls[i], "Scroll", 44, 56, 3, [](cairo_t* cr, int f) { scrollSheet(cr, 44, 56, f / 2.0); });
    add(uid::clueScroll, "Clue Scroll", 64, 84, 1, [](cairo_t* cr, int) { clueScroll(cr, 64, 84); });
    add(uid::clockFace, "Clock Face", 130, 130, 1, [](cairo_t* cr, int) { clockFace(cr, 130, 130); });
    add(uid::clockHand, "Clock Hand", 110, 110, 1, [](cairo_t* cr, int) { clockHand(cr, 110, 110); });
    add(uid::clockWeight, "Clock Weight", 24, 64, 1, [](cairo_t* cr, int) { clockWeight(cr, 24, 64); });
    add(uid::clockPendulum, "Pendulum", 36, 92, 1, [](cairo_t* cr, int) { pendulum(cr, 36, 92); });
    add(uid::clockCrown, "Clock Crown", 150, 44, 1, [](cairo_t* cr, int) { clockCrown(cr, 150, 44); });
    add(uid::clockCrownAsWritten, "Clock Crown", 150, 44, 1, [](cairo_t* cr, int) { clockCrown(cr, 150, 44); });
    add(uid::wheelClockwise, "Brass Wheel", 46, 46, 1,
        [](cairo_t* cr, int) { wheel(cr, 46, 46, true, hex(0xC89A40)); });
    add(uid::wheelCounter, "Iron Wheel", 46, 46, 1, [](cairo_t* cr, int) { wheel(cr, 46, 46, false, hex(0x8A9098)); });
    add(uid::deed, "Deed", 80, 64, 3, [](cairo_t* cr, int f) { deedFrame(cr, f, 80, 64); });
    add(uid::deedGlow, "Deed Glow", 100, 84, 1, [](cairo_t* cr, int) {
        // A radial fade runs from pale gold at 0.55 alpha in the centre to fully transparent at
        // radius 48, painted over the whole 100 x 84 sprite.
        setRadial(cr, 50, 42, 48, hex(0xFFE8A0, 0.55), hex(0xFFC850, 0.0));
        cairo_paint(cr);
    });
    return list;
}

} // namespace

const std::vector<FixedSprite>& fixedSprites()
{
    // The list is built once, on the first call, and kept for the rest of the program, so
    // references and pointers into it stay valid.
    static const std::vector<FixedSprite> list = build();
    return list;
}

const FixedSprite* findFixedSprite(std::uint32_t id)
{
    // A linear scan returns the first sprite with the UID, or nullptr when none matches.
    for (const FixedSprite& s : fixedSprites())
        if (s.uid == id)
            return &s;
    return nullptr;
}

} // namespace contentgen::obj
