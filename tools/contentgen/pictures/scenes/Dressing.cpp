/*
 * Dresses a scene with small painted goods: shelf rows, table settings, peg rails, floor baskets,
 * sacks and buckets, scattered ground pieces and large foreground props. Each piece is recorded
 * with the builder through decor, hook or cutOut, and drawn only when the builder is painting, so
 * a non-painting pass records the same boxes. Every random choice comes from a Noise seeded
 * through b.seed with a per-function offset plus the caller's salt, so the same scene always gets
 * the same dressing. standing is the shared drawer for one item: callers first call it with draw
 * off to learn an item's width, then place it. dressSurfaces walks the layout's surfaces and picks
 * one of these dressings for each.
 */
#include "pictures/scenes/Dressing.h"

#include "pictures/Noise.h"
#include "pictures/Paint.h"
#include "pictures/scenes/Pieces.h"

#include <array>
#include <cmath>
#include <vector>

namespace contentgen::scenes {

using pic::hex;
using pic::Saved;

namespace {

constexpr double kPi = 3.14159265358979;

// Colour sets for pottery, glass and toys; pick chooses one entry from a hash.
const std::array<Rgb, 6> kGlazes{hex(0x8A5A3A), hex(0x4A7A8A), hex(0xB08A4A),
                                 hex(0x6A8A4A), hex(0x9A4A3A), hex(0xC8B890)};
const std::array<Rgb, 5> kGlass{hex(0x3A6A3A), hex(0x7A3A2A), hex(0x3A4A8A), hex(0x8A7A2A), hex(0x5A2A6A)};
const std::array<Rgb, 5> kToys{hex(0xC83030), hex(0x3060C0), hex(0xE0B030), hex(0x40A050), hex(0xD070B0)};

template <std::size_t N>
const Rgb& pick(const std::array<Rgb, N>& a, double h)
{
    // Maps h in [0, 1) to an index: with 6 entries h = 0.45 gives 2.7, so entry 2. The modulo
    // keeps h = 1.0 in range by wrapping it to entry 0.
    return a[static_cast<std::size_t>(h * N) % N];
}

// A disc of diameter d whose lowest point touches baseY, lit from the upper left, with a faint
// inner ring standing for the well of the plate.
void plate(cairo_t* cr, double cx, double baseY, double d, const Rgb& c)
{
    Saved saved(cr);
    pic::ellipsePath(cr, cx, baseY - d / 2, d / 2, d / 2);
    pic::setRadial(cr, cx - d * 0.15, baseY - d * 0.6, d * 0.7, c.scaled(1.2), c.scaled(0.7));
    cairo_fill(cr);
    pic::ellipsePath(cr, cx, baseY - d / 2, d * 0.32, d * 0.32);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.12);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// The handle is stroked before the body is filled, so the body hides the handle's inner end. The
// dark ellipse at the top is the cup's mouth.
void cup(cairo_t* cr, double cx, double baseY, double h, const Rgb& c)
{
    Saved saved(cr);
    const double w = h * 0.8;
    cairo_move_to(cr, cx + w / 2 - 1, baseY - h * 0.75);
    cairo_curve_to(cr, cx + w, baseY - h * 0.8, cx + w, baseY - h * 0.2, cx + w / 2 - 1, baseY - h * 0.3);
    cairo_set_source_rgb(cr, c.r * 0.7, c.g * 0.7, c.b * 0.7);
    cairo_set_line_width(cr, std::max(1.2, h * 0.12));
    cairo_stroke(cr);
    cairo_rectangle(cr, cx - w / 2, baseY - h, w, h);
    pic::setGradient(cr, cx - w / 2, 0, cx + w / 2, 0, c.scaled(1.25), c.scaled(0.6));
    cairo_fill(cr);
    pic::ellipsePath(cr, cx, baseY - h, w / 2, h * 0.12);
    pic::setColour(cr, c.scaled(0.45));
    cairo_fill(cr);
}

// A wooden box h tall with its bottom on baseY, plus a brass clasp on the front, a little above
// the middle.
void box(cairo_t* cr, double x, double baseY, double w, double h, const Rgb& c)
{
    woodBlock(cr, x, baseY - h, w, h, c, h * 0.22);
    Saved saved(cr);
    cairo_rectangle(cr, x + w * 0.42, baseY - h * 0.6, w * 0.16, h * 0.22);
    pic::setColour(cr, hex(0xC8A040));
    cairo_fill(cr);
}

void ball(cairo_t* cr, double cx, double baseY, double d, const Rgb& c)
{
    Saved saved(cr);
    cairo_arc(cr, cx, baseY - d / 2, d / 2, 0, 2 * kPi);
    pic::setRadial(cr, cx - d * 0.18, baseY - d * 0.68, d * 0.7, c.scaled(1.5), c.scaled(0.55));
    cairo_fill(cr);
    // With y pointing down, angles from 1.1π to 1.9π run along the upper side, so the white arc
    // reads as a highlight just inside the rim.
    cairo_arc(cr, cx, baseY - d / 2, d / 2 - 0.5, kPi * 1.1, kPi * 1.9);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
    cairo_set_line_width(cr, std::max(1.0, d * 0.1));
    cairo_stroke(cr);
}

// Hangs from topY: a handle to three quarters of h, then a half disc for the bowl. Angles 0 to π
// are the lower half, and close_path makes the bowl's flat top.
void ladle(cairo_t* cr, double cx, double topY, double h, const Rgb& metal)
{
    Saved saved(cr);
    cairo_move_to(cr, cx, topY);
    cairo_line_to(cr, cx, topY + h * 0.75);
    pic::setColour(cr, metal.scaled(0.8));
    cairo_set_line_width(cr, std::max(1.5, h * 0.07));
    cairo_stroke(cr);
    cairo_arc(cr, cx, topY + h * 0.82, h * 0.16, 0, kPi);
    cairo_close_path(cr);
    pic::setRadial(cr, cx - h * 0.05, topY + h * 0.85, h * 0.2, metal.scaled(1.4), metal.scaled(0.6));
    cairo_fill(cr);
}

void herbs(cairo_t* cr, double cx, double topY, double h, std::uint32_t seed)
{
    Saved saved(cr);
    const pic::Noise n(seed);
    // Seven stalks fan out from the tie point, each at most 0.35 rad from straight down when the
    // hash lies in [0, 1). All of them are stroked together, and the red tie is filled after so it
    // covers their tops.
    for (int i = 0; i < 7; ++i) {
        const double a = (n.hash(i, 1) - 0.5) * 0.7;
        cairo_move_to(cr, cx, topY);
        cairo_line_to(cr, cx + std::sin(a) * h, topY + std::cos(a) * h);
    }
    cairo_set_source_rgb(cr, 0.35, 0.45, 0.2);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
    cairo_rectangle(cr, cx - 3, topY - 1, 6, 4);
    cairo_set_source_rgb(cr, 0.6, 0.2, 0.15);
    cairo_fill(cr);
}

void rope(cairo_t* cr, double cx, double topY, double d)
{
    Saved saved(cr);
    // Three stroked ellipses, each shifted, lowered by a pixel and narrower, with a darker colour,
    // which reads as a coil.
    for (int i = 0; i < 3; ++i) {
        pic::ellipsePath(cr, cx + (i - 1) * 1.5, topY + d / 2 + i, d / 2 - i * 1.2, d / 2);
        cairo_set_source_rgb(cr, 0.72 - i * 0.06, 0.58 - i * 0.05, 0.36);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
}

void stone(cairo_t* cr, double cx, double baseY, double w, double h, const Rgb& c)
{
    Saved saved(cr);
    pic::ellipsePath(cr, cx, baseY - h / 2, w / 2, h / 2);
    pic::setRadial(cr, cx - w * 0.2, baseY - h * 0.75, w * 0.7, c.scaled(1.35), c.scaled(0.5));
    cairo_fill(cr);
}

void toadstool(cairo_t* cr, double cx, double baseY, double h, const Rgb& cap)
{
    Saved saved(cr);
    cairo_rectangle(cr, cx - h * 0.1, baseY - h * 0.6, h * 0.2, h * 0.6);
    pic::setGradient(cr, cx - h * 0.1, 0, cx + h * 0.1, 0, hex(0xF0E8D8), hex(0xA09880));
    cairo_fill(cr);
    // The cap is the upper half disc, π to 2π, drawn over the stem's top. The spots then alternate
    // between two heights by i % 2.
    cairo_arc(cr, cx, baseY - h * 0.55, h * 0.38, kPi, 2 * kPi);
    cairo_close_path(cr);
    pic::setRadial(cr, cx - h * 0.1, baseY - h * 0.85, h * 0.5, cap.scaled(1.3), cap.scaled(0.6));
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, cx - h * 0.18 + i * h * 0.18, baseY - h * (0.7 + 0.08 * (i % 2)), h * 0.045, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 1, 1, 0.95, 0.85);
        cairo_fill(cr);
    }
}

// One thing of `goods` standing at cx on baseY, at most h tall; returns its width.
double standing(cairo_t* cr, Goods goods, double cx, double baseY, double h, double hash, double hash2,
                std::uint32_t seed, bool draw)
{
    // hash2 chooses between the two items a kind of goods offers, and hash picks the colour or
    // proportions. The width returned is the item's footprint and does not depend on cx or baseY,
    // so callers can measure at 0, 0 with draw off. For example, Books with hash2 0.3 and hash 0.4
    // is a row of books h * 0.8 wide.
    switch (goods) {
    case Goods::Pantry:
        if (hash2 < 0.55) {
            if (draw)
                jar(cr, cx, baseY, h * 0.75, h * (0.7 + 0.3 * hash), pick(kGlazes, hash));
            // A jar's reported width is fixed at h * 0.8, whatever its drawn proportions.
            return h * 0.8;
        }
        if (draw)
            bottle(cr, cx, baseY, h, pick(kGlass, hash));
        return h * 0.34;
    case Goods::Books:
        if (hash2 < 0.8) {
            const double w = h * (0.6 + 0.5 * hash);
            if (draw)
                books(cr, cx - w / 2, baseY, w, h, seed);
            return w;
        }
        if (draw)
            box(cr, cx - h * 0.5, baseY, h, h * 0.55, pick(kGlazes, hash));
        return h;
    case Goods::Potions:
        if (hash2 < 0.5) {
            if (draw)
                flask(cr, cx, baseY, h * 0.9, pick(kToys, hash));
            return h * 0.6;
        }
        if (draw)
            bottle(cr, cx, baseY, h, pick(kGlass, hash));
        return h * 0.34;
    case Goods::Toys:
        if (hash2 < 0.4) {
            if (draw)
                ball(cr, cx, baseY, h * 0.6, pick(kToys, hash));
            return h * 0.6;
        }
        if (draw)
            woodBlock(cr, cx - h * 0.25, baseY - h * 0.5, h * 0.5, h * 0.5, pick(kToys, hash), h * 0.12);
        return h * 0.5;
    case Goods::Dishes:
        if (hash2 < 0.6) {
            if (draw)
                plate(cr, cx, baseY, h, pick(kGlazes, hash).mixed(Rgb{0.95, 0.93, 0.88}, 0.6));
            return h;
        }
        if (draw)
            cup(cr, cx, baseY, h * 0.5, pick(kGlazes, hash));
        return h * 0.5;
    case Goods::Trinkets:
        if (hash2 < 0.5) {
            if (draw)
                box(cr, cx - h * 0.4, baseY, h * 0.8, h * 0.45, pick(kGlazes, hash).scaled(0.8));
            return h * 0.8;
        }
        if (draw)
            jar(cr, cx, baseY, h * 0.55, h, pick(kGlazes, hash));
        return h * 0.6;
    case Goods::Tools:
        if (hash2 < 0.5) {
            if (draw)
                rope(cr, cx, baseY - h * 0.6, h * 0.6);
            return h * 0.6;
        }
        if (draw)
            pot(cr, cx, baseY - h * 0.35, h * 0.35, hex(0x8A7A6A));
        return h * 0.8;
    case Goods::Nature:
    case Goods::Pebbles:
        // Nature and Pebbles share this case; Pebbles always takes the stone branch.
        if (hash2 < 0.6 || goods == Goods::Pebbles) {
            if (draw)
                stone(cr, cx, baseY, h * 0.9, h * 0.45, hex(0x8A8478).mixed(hex(0x6A7A5A), hash));
            return h * 0.9;
        }
        if (draw)
            toadstool(cr, cx, baseY, h * 0.8, hash < 0.5 ? hex(0xB83020) : hex(0xB08040));
        return h * 0.6;
    }
    // Fallback for a value that no case handles.
    return h;
}

// The label recorded with each piece's decor box, named after what standing can draw for that
// kind.
const char* nameOf(Goods goods)
{
    switch (goods) {
    case Goods::Pantry:
        return "jar or bottle";
    case Goods::Books:
        return "books";
    case Goods::Potions:
        return "flask";
    case Goods::Toys:
        return "toy";
    case Goods::Dishes:
        return "dish";
    case Goods::Trinkets:
        return "trinket";
    case Goods::Tools:
        return "pot or rope";
    case Goods::Nature:
        return "stone or toadstool";
    case Goods::Pebbles:
        return "stone";
    }
    return "thing";
}

} // namespace

// Fills x0..x1 from the left, starting 2 px in. Each item is measured first and the row stops at
// the first one that would run past x1. Items are spaced 2 to 6 px apart. The layout draws on seed
// 1000 + salt and each item's own drawing on 2000 + salt * 37 + i.
void shelfRow(SceneBuilder& b, double x0, double x1, double baseY, double maxH, Goods goods, int salt)
{
    const pic::Noise n(b.seed(1000 + salt));
    cairo_t* cr = b.cr();
    double x = x0 + 2;
    for (int i = 0; x < x1; ++i) {
        const double h = maxH * (0.7 + 0.3 * n.hash(i, 1));
        const double w = standing(cr, goods, 0, 0, h, n.hash(i, 2), n.hash(i, 3), 0, false);
        if (x + w > x1)
            break;
        // Leave a gap now and then: a findable thing may stand there.
        if (i % 4 == 3) {
            x += maxH * 0.9;
            continue;
        }
        standing(cr, goods, x + w / 2, baseY, h, n.hash(i, 2), n.hash(i, 3), b.seed(2000 + salt * 37 + i),
                 b.painting());
        // Recorded whether or not painting, so every pass records the same boxes.
        b.decor(nameOf(goods), x, baseY - h, w, h);
        x += w + 2 + 4 * n.hash(i, 4);
    }
}

void tableSetting(SceneBuilder& b, double x0, double x1, double topY, double size, Goods goods, int salt)
{
    const pic::Noise n(b.seed(3000 + salt));
    cairo_t* cr = b.cr();
    const double span = x1 - x0;
    // One place per 1.8 sizes of span, and never fewer than two: a span of 360 at size 40 gives
    // 360 / 72 = 5 places.
    const int count = std::max(2, static_cast<int>(span / (size * 1.8)));
    for (int i = 0; i < count; ++i) {
        // Each place is centred in its equal slot, then jittered by up to ±0.2 size. Its base is
        // raised 3 px plus up to a quarter size above the table top, so the setting gets some
        // depth.
        const double cx = x0 + span * (i + 0.5) / count + (n.hash(i, 5) - 0.5) * size * 0.4;
        const double baseY = topY - 3 - n.hash(i, 6) * size * 0.25;
        const double h = size * (0.75 + 0.25 * n.hash(i, 1));
        // With dishes, places 1, 4, 7 and so on hold a candlestick 1.3 h tall instead of a dish.
        if (i % 3 == 1 && goods == Goods::Dishes) {
            // A candlestick between the places.
            if (b.painting())
                candlestick(cr, cx, baseY, h * 1.3);
            b.decor("candlestick", cx - h * 0.25, baseY - h * 1.3, h * 0.5, h * 1.3);
            continue;
        }
        const double w =
            standing(cr, goods, cx, baseY, h, n.hash(i, 2), n.hash(i, 3), b.seed(4000 + salt * 37 + i), b.painting());
        b.decor(nameOf(goods), cx - w / 2, baseY - h, w, h);
    }
}

// A walnut rail 10 px tall centred on y, with pegs evenly spaced along it. Odd pegs stay empty and
// are offered to the builder as hooks named "peg 2", "peg 4" and so on, counting from 1. Even pegs
// hold something chosen by goods.
void pegRail(SceneBuilder& b, double x0, double x1, double y, int pegs, double size, Goods goods, double scale,
             int salt)
{
    const pic::Noise n(b.seed(5000 + salt));
    cairo_t* cr = b.cr();
    if (b.painting())
        woodBlock(cr, x0, y - 5, x1 - x0, 10, wood::walnut);
    for (int i = 0; i < pegs; ++i) {
        const double px = x0 + (x1 - x0) * (i + 0.5) / pegs;
        if (b.painting()) {
            cairo_arc(cr, px, y, 3, 0, 2 * kPi);
            pic::setColour(cr, wood::dark);
            cairo_fill(cr);
        }
        if (i % 2 == 1) {
            b.hook(px, y + 3, size * 1.2, size * 1.4, scale, "peg " + std::to_string(i + 1));
            continue;
        }
        const double h = size * (0.8 + 0.3 * n.hash(i, 1));
        if (b.painting()) {
            // Tools hang a ladle or a pot, chosen by hash; pantry goods and potions hang a bunch
            // of herbs; any other goods hang a coil of rope.
            if (goods == Goods::Tools)
                n.hash(i, 2) < 0.5 ? ladle(cr, px, y, h, hex(0x9A8A7A))
                                   : pot(cr, px, y + h * 0.45, h * 0.35, hex(0xA86A3A));
            else if (goods == Goods::Pantry || goods == Goods::Potions)
                herbs(cr, px, y + 2, h, b.seed(6000 + salt * 37 + i));
            else
                rope(cr, px, y + 2, h * 0.7);
        }
        b.decor(goods == Goods::Tools ? "pan or ladle" : "hanging bunch", px - h * 0.4, y, h * 0.8, h);
    }
}

void basket(SceneBuilder& b, double cx, double floorY, double w, bool filled)
{
    const double h = w * 0.55;
    // A filled basket's box is 1.3 times its body height, so the fruit heaped on top is inside it.
    b.decor("basket", cx - w / 2, floorY - h * (filled ? 1.3 : 1.0), w, h * (filled ? 1.3 : 1.0));
    if (!b.painting())
        return;
    cairo_t* cr = b.cr();
    Saved saved(cr);
    floorShadow(cr, cx, floorY, w * 1.1, 0.45);
    if (filled) {
        // The fruit is drawn before the body, so the basket's front covers the fruit's lower
        // halves.
        for (int i = 0; i < 4; ++i) {
            cairo_arc(cr, cx - w * 0.3 + i * w * 0.2, floorY - h * 0.95, w * 0.13, 0, 2 * kPi);
            pic::setColour(cr, i % 2 ? hex(0xC8A050) : hex(0xA0B060));
            cairo_fill(cr);
        }
    }
    cairo_move_to(cr, cx - w / 2, floorY - h);
    cairo_line_to(cr, cx + w / 2, floorY - h);
    cairo_line_to(cr, cx + w * 0.4, floorY);
    cairo_line_to(cr, cx - w * 0.4, floorY);
    cairo_close_path(cr);
    pic::setGradient(cr, cx - w / 2, 0, cx + w / 2, 0, hex(0xC8A060), hex(0x6A4A20));
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 0.3, 0.2, 0.08, 0.6);
    cairo_set_line_width(cr, 1.2);
    // Three horizontal bands and five staves that follow the taper, all stroked in one pass for
    // the weave.
    for (int i = 1; i < 4; ++i) {
        cairo_move_to(cr, cx - w / 2 + w * 0.02 * i, floorY - h + h * i / 4);
        cairo_line_to(cr, cx + w / 2 - w * 0.02 * i, floorY - h + h * i / 4);
    }
    for (int i = 1; i < 6; ++i) {
        cairo_move_to(cr, cx - w / 2 + w * i / 6, floorY - h);
        cairo_line_to(cr, cx - w * 0.4 + w * 0.8 * i / 6, floorY);
    }
    cairo_stroke(cr);
    cairo_move_to(cr, cx - w * 0.4, floorY - h);
    cairo_curve_to(cr, cx - w * 0.3, floorY - h * 1.9, cx + w * 0.3, floorY - h * 1.9, cx + w * 0.4, floorY - h);
    cairo_set_source_rgb(cr, 0.45, 0.3, 0.12);
    cairo_set_line_width(cr, std::max(2.0, w * 0.05));
    cairo_stroke(cr);
}

void sack(SceneBuilder& b, double cx, double floorY, double w)
{
    const double h = w * 1.1;
    b.decor("sack", cx - w / 2, floorY - h, w, h);
    if (!b.painting())
        return;
    cairo_t* cr = b.cr();
    Saved saved(cr);
    floorShadow(cr, cx, floorY, w * 1.2, 0.5);
    cairo_move_to(cr, cx - w * 0.15, floorY - h);
    cairo_curve_to(cr, cx - w * 0.7, floorY - h * 0.6, cx - w * 0.6, floorY, cx, floorY);
    cairo_curve_to(cr, cx + w * 0.6, floorY, cx + w * 0.7, floorY - h * 0.6, cx + w * 0.15, floorY - h);
    cairo_close_path(cr);
    pic::setGradient(cr, cx - w / 2, 0, cx + w / 2, 0, hex(0xD0B888), hex(0x7A6440));
    cairo_fill(cr);
    cairo_move_to(cr, cx - w * 0.2, floorY - h * 0.82);
    cairo_line_to(cr, cx + w * 0.2, floorY - h * 0.82);
    cairo_set_source_rgb(cr, 0.4, 0.28, 0.15);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

void bucket(SceneBuilder& b, double cx, double floorY, double w)
{
    const double h = w * 0.9;
    b.decor("bucket", cx - w / 2, floorY - h, w, h);
    if (!b.painting())
        return;
    cairo_t* cr = b.cr();
    Saved saved(cr);
    floorShadow(cr, cx, floorY, w * 1.1, 0.45);
    // A tapered body with two iron hoops at 20% and 80% of its height, each inset to match the
    // taper. The dark ellipse on top is the open mouth.
    pic::polygon(cr, {cx - w / 2, floorY - h, cx + w / 2, floorY - h, cx + w * 0.38, floorY, cx - w * 0.38, floorY});
    pic::setGradient(cr, cx - w / 2, 0, cx + w / 2, 0, hex(0xA07848), hex(0x4A3018));
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.3, 0.3, 0.32);
    cairo_set_line_width(cr, 2.5);
    for (double f : {0.2, 0.8}) {
        cairo_move_to(cr, cx - w * (0.5 - 0.12 * f), floorY - h * (1 - f));
        cairo_line_to(cr, cx + w * (0.5 - 0.12 * f), floorY - h * (1 - f));
    }
    cairo_stroke(cr);
    pic::ellipsePath(cr, cx, floorY - h, w / 2, w * 0.1);
    cairo_set_source_rgb(cr, 0.2, 0.14, 0.08);
    cairo_fill(cr);
}

void floorRug(SceneBuilder& b, double x0, double x1, double yBack, double yFront, const Rgb& c)
{
    // The whole rug is recorded as one decor box, from its back edge to its front edge.
    b.decor("rug", x0, yBack, x1 - x0, yFront - yBack);
    if (b.painting())
        rug(b.cr(), x0, x1, yBack, yFront, (x1 - x0) * 0.08, c);
}

void scatter(SceneBuilder& b, double x0, double x1, double y0, double y1, double size0, double size1, int count,
             Goods goods, int salt)
{
    const pic::Noise n(b.seed(7000 + salt));
    struct Spot {
        double x, y, size, h1, h2;
    };
    std::vector<Spot> spots;
    for (int i = 0; i < count; ++i) {
        // Each spot gets its own share of the depth. With count 4, i = 2 and hash 0.5, t = 0.625.
        // Size grows with t from size0 to size1, so pieces at y1 come out size1 large.
        const double t = (i + n.hash(i, 1)) / count; // spread over the depth, not clumped
        const double y = y0 + (y1 - y0) * t, size = size0 + (size1 - size0) * t;
        spots.push_back({x0 + (x1 - x0) * n.hash(i, 2), y, size, n.hash(i, 3), n.hash(i, 4)});
    }
    for (std::size_t i = 0; i < spots.size(); ++i) {
        const Spot& s = spots[i];
        bool covered = false;
        // A spot is skipped when the box around it, ±size across and from y - size down to y,
        // overlaps any cut-out's rectangle.
        for (const CutOut& c : b.layout().cutOuts)
            covered =
                covered || (s.x + s.size > c.x && s.x - s.size < c.x + c.w && s.y > c.y && s.y - s.size < c.y + c.h);
        if (covered)
            continue;
        // Measured first so the floor shadow, 1.2 times the width, goes down before the item is
        // drawn over it with the same seed.
        const double w = standing(b.cr(), goods, s.x, s.y, s.size, s.h1, s.h2,
                                  b.seed(7500 + salt * 37 + static_cast<int>(i)), false);
        if (b.painting()) {
            floorShadow(b.cr(), s.x, s.y, w * 1.2, 0.4);
            standing(b.cr(), goods, s.x, s.y, s.size, s.h1, s.h2, b.seed(7500 + salt * 37 + static_cast<int>(i)), true);
        }
        b.decor(nameOf(goods), s.x - w / 2, s.y - s.size, w, s.size);
    }
}

// Large props stand on kPlayBottom at the left or right edge. Each is given to the builder as a
// cut-out a little larger than the prop, with a drawing lambda that copies the geometry, and is
// also recorded as decor. Only the chest uses colour.
void frontProp(SceneBuilder& b, FrontProp kind, bool left, const Rgb& colour, const char* label)
{
    const double foot = kPlayBottom;
    switch (kind) {
    case FrontProp::Barrel: {
        const double w = 92, h = 112, cx = left ? 56 : kSceneW - 56;
        b.cutOut(cx - w * 0.6, foot - h - 4, w * 1.2, h + 4, label, [=](cairo_t* c) { barrel(c, cx, foot, w, h); });
        b.decor(label, cx - w / 2, foot - h, w, h);
        break;
    }
    case FrontProp::Crate: {
        const double w = 112, h = 78, x = left ? 6 : kSceneW - 6 - w;
        b.cutOut(x - 2, foot - h - h * 0.2 - 2, w + 4, h * 1.2 + 2, label,
                 [=](cairo_t* c) { crate(c, x, foot, w, h); });
        b.decor(label, x, foot - h * 1.2, w, h * 1.2);
        break;
    }
    case FrontProp::Chest: {
        const double w = 128, h = 80, x = left ? 6 : kSceneW - 6 - w;
        b.cutOut(x - 4, foot - h * 1.1 - 4, w + 8, h * 1.1 + 4, label,
                 [=](cairo_t* c) { chest(c, x, foot, w, h, colour); });
        b.decor(label, x, foot - h * 1.1, w, h * 1.1);
        break;
    }
    }
}

void dressSurfaces(SceneBuilder& b, Goods goods, Goods other)
{
    const SceneLayout& layout = b.layout();
    const std::vector<Surface> surfaces = layout.surfaces; // dressing adds hooks
    // True when the box overlaps none of the layout's cut-outs; each dressing below is skipped
    // otherwise.
    auto clear = [&](double x, double y, double w, double h) {
        for (const CutOut& c : layout.cutOuts)
            if (x < c.x + c.w && x + w > c.x && y < c.y + c.h && y + h > c.y)
                return false;
        return true;
    };
    // A peg rail needs a wall to hang on: none over hedges or under water.
    const bool indoors = b.scene().kind != SceneKind::Outdoors && b.scene().kind != SceneKind::Underwater;
    // k counts surfaces from 1. Odd k uses goods and even k uses other, so neighbouring surfaces
    // alternate, and the salts 100 + k and 200 + k keep each surface's random choices apart.
    int k = 0;
    for (const Surface& s : surfaces) {
        ++k;
        const double bottom = s.y + s.h;
        if (s.kind == SurfaceKind::Top && s.w >= 40) {
            // A row over the middle of the board: its ends stay free for findables.
            const double maxH = std::min(s.headroom * 0.7, 46 * s.scale);
            const double x0 = s.x + s.w * 0.18, x1 = s.x + s.w * 0.82;
            if (maxH >= 10 && clear(x0, bottom - maxH, x1 - x0, maxH))
                shelfRow(b, x0, x1, bottom, maxH, k % 2 ? goods : other, 100 + k);
        } else if (indoors && s.kind == SurfaceKind::Wall && s.rest == Rest::Inside && s.w >= 80 && s.h >= 50) {
            // About one peg per 34 px, and at least two: a 170 px wall gets five.
            const int pegs = std::max(2, static_cast<int>(s.w / 34));
            if (clear(s.x, s.y, s.w, s.h))
                pegRail(b, s.x + 4, s.x + s.w - 4, s.y + 8, pegs, 26 * s.scale + 6, k % 2 ? goods : other, s.scale,
                        200 + k);
        } else if (s.kind == SurfaceKind::Floor && s.w >= 160) {
            const double size = 64 * s.scale;
            // Two floor pieces, each inset 0.7 size from its end of the floor. The second stands
            // up to 8 px further back. (k + i) % 3 picks basket, sack or bucket, so the two ends
            // differ.
            const double xs[2] = {s.x + size * 0.7, s.x + s.w - size * 0.7};
            for (int i = 0; i < 2; ++i) {
                const double y = bottom - 2 - i * std::min(8.0, s.h * 0.3);
                if (!clear(xs[i] - size / 2, y - size, size, size))
                    continue;
                switch ((k + i) % 3) {
                case 0:
                    basket(b, xs[i], y, size, (k & 1) != 0);
                    break;
                case 1:
                    sack(b, xs[i], y, size * 0.7);
                    break;
                default:
                    bucket(b, xs[i], y, size * 0.6);
                    break;
                }
            }
        }
    }
}

} // namespace contentgen::scenes
