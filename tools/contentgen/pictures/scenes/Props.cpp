// Props, instruments and the pieces of gardens and woods.
#include "pictures/scenes/Pieces.h"

#include "pictures/Noise.h"
#include "pictures/Paint.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace contentgen::scenes {

using namespace pic;

namespace {
constexpr double kPi = 3.14159265358979;

// Strokes whatever path is current in a near-black grey at width w. cairo_stroke consumes the
// path, so each caller must build a fresh path before the next drawing step.
void metalStroke(cairo_t* cr, double w)
{
    cairo_set_source_rgb(cr, 0.16, 0.15, 0.15);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
}
} // namespace

// The outline is a lambda because cairo_fill consumes the path, and the same shape is needed
// twice: once for the field and once for the gold border. The flat top sits at cy - s/2 and the
// point at cy + 0.6s, so the shield is 1.1s tall and s wide. With s = 100 the top is 50 above cy
// and the tip 60 below it.
void shield(cairo_t* cr, double cx, double cy, double s, const Rgb& field, int device)
{
    Saved saved(cr);
    auto shape = [&] {
        cairo_move_to(cr, cx - s / 2, cy - s / 2);
        cairo_line_to(cr, cx + s / 2, cy - s / 2);
        cairo_curve_to(cr, cx + s / 2, cy + s * 0.2, cx + s * 0.2, cy + s * 0.45, cx, cy + s * 0.6);
        cairo_curve_to(cr, cx - s * 0.2, cy + s * 0.45, cx - s / 2, cy + s * 0.2, cx - s / 2, cy - s / 2);
        cairo_close_path(cr);
    };
    shape();
    setRadial(cr, cx - s * 0.2, cy - s * 0.3, s, field.scaled(1.3), field.scaled(0.55));
    cairo_fill(cr);
    // device picks the charge. 1 is a cross of two bars, 2 is a five-pointed star, and every other
    // value is a diagonal band from the top-left corner toward the lower right.
    if (device == 1) {
        cairo_rectangle(cr, cx - s * 0.07, cy - s * 0.5, s * 0.14, s * 1.05);
        cairo_rectangle(cr, cx - s * 0.5, cy - s * 0.12, s, s * 0.14);
    } else if (device == 2) {
        drawStar(cr, cx, cy, s * 0.25, s * 0.1, 5, 0);
    } else {
        polygon(cr, {cx - s / 2, cy - s / 2, cx - s * 0.3, cy - s / 2, cx + s / 2, cy + s * 0.25, cx + s * 0.35,
                     cy + s * 0.4});
    }
    // The charge and the later outline use the same gold gradient, spread over the shield's square
    // bounds.
    setGold(cr, cx - s / 2, cy - s / 2, cx + s / 2, cy + s / 2);
    cairo_fill(cr);
    shape();
    setGold(cr, cx - s / 2, cy - s / 2, cx + s / 2, cy + s / 2);
    // The border never gets thinner than 2 px. For s = 20, s * 0.05 is 1, so the width becomes 2.
    cairo_set_line_width(cr, std::max(2.0, s * 0.05));
    cairo_stroke(cr);
}

void sword(cairo_t* cr, double x0, double y0, double x1, double y1)
{
    Saved saved(cr);
    // The coordinate system is moved to the hilt and turned so that the blade runs along +x.
    // Everything after this is laid out in fractions of len, the hilt-to-tip distance. From (0,0)
    // to (100,0), len is 100 and the blade spans x = 22 to 100.
    const double len = std::hypot(x1 - x0, y1 - y0);
    cairo_translate(cr, x0, y0);
    cairo_rotate(cr, std::atan2(y1 - y0, x1 - x0));
    // Hilt at the origin, blade along +x.
    polygon(cr, {len * 0.22, -3.5, len * 0.96, -1.5, len, 0, len * 0.96, 1.5, len * 0.22, 3.5});
    setSilver(cr, 0, -4, 0, 4);
    cairo_fill(cr);
    // The crossguard, grip and pommel use fixed pixel sizes (22 px guard, 5 px grip, 4.5 px
    // pommel) instead of scaling with len. Only their positions along the sword follow len.
    cairo_rectangle(cr, len * 0.19, -11, 5, 22);
    cairo_rectangle(cr, 0, -2.5, len * 0.19, 5);
    setGold(cr, 0, -11, 0, 11);
    cairo_fill(cr);
    cairo_arc(cr, 0, 0, 4.5, 0, 2 * kPi);
    cairo_fill(cr);
}

void spear(cairo_t* cr, double x, double y0, double y1)
{
    Saved saved(cr);
    // The shaft starts 26 px below the tip y0 and runs down to y1, so y0 is expected above y1. The
    // head ends at y0 + 28, overlapping the shaft by 2 px so no gap shows.
    cairo_rectangle(cr, x - 2, y0 + 26, 4, y1 - y0 - 26);
    // Passing 0 for both y values makes the gradient run purely across the 4 px shaft, from x - 2
    // to x + 2.
    setGradient(cr, x - 2, 0, x + 2, 0, hex(0x8A6038), hex(0x3A2410));
    cairo_fill(cr);
    polygon(cr, {x, y0, x + 7, y0 + 20, x + 2, y0 + 28, x - 2, y0 + 28, x - 7, y0 + 20});
    setSilver(cr, x - 7, 0, x + 7, 0);
    cairo_fill(cr);
}

void armour(cairo_t* cr, double cx, double floorY, double h)
{
    Saved saved(cr);
    // u is one hundredth of h. Every plate coordinate below is an x offset from cx and a height
    // above floorY, which is why y values are subtracted. With h = 200, u = 2 and the breastplate
    // spans 116 to 164 px above the floor.
    const double u = h / 100.0;
    // The plate lambda reads its list as x,y pairs. It moves to the first pair, draws lines
    // through the rest and closes the shape. It then fills it with silver, using fill_preserve so
    // the same path can take a dark outline. A trailing unpaired value is ignored by the i + 1 <
    // size test.
    auto plate = [&](std::initializer_list<double> xy) {
        std::vector<double> pts(xy);
        cairo_move_to(cr, cx + pts[0] * u, floorY - pts[1] * u);
        for (std::size_t i = 2; i + 1 < pts.size(); i += 2)
            cairo_line_to(cr, cx + pts[i] * u, floorY - pts[i + 1] * u);
        cairo_close_path(cr);
        setSilver(cr, cx - 20 * u, 0, cx + 20 * u, 0);
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 0.1, 0.1, 0.12, 0.8);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    };
    // Stand.
    cairo_rectangle(cr, cx - 16 * u, floorY - 3 * u, 32 * u, 3 * u);
    setColour(cr, wood::dark);
    cairo_fill(cr);
    // Each plate call consumes its own path, so they stack in call order: legs first, the helm
    // last and on top.
    plate({-9, 3, -3, 3, -4, 45, -9, 45}); // legs
    plate({3, 3, 9, 3, 9, 45, 4, 45});
    plate({-12, 45, 12, 45, 10, 58, -10, 58});            // tasset
    plate({-13, 58, 13, 58, 15, 82, -15, 82});            // breastplate
    plate({-22, 80, -14, 82, -14, 56, -18, 52, -21, 56}); // arms
    plate({22, 80, 14, 82, 14, 56, 18, 52, 21, 56});
    plate({-7, 82, 7, 82, 8, 96, 0, 100, -8, 96}); // helm
    // The dark visor slit sits 90 to 92 u up, inside the helm plate that spans 82 to 100 u.
    cairo_rectangle(cr, cx - 6 * u, floorY - 92 * u, 12 * u, 2 * u);
    cairo_set_source_rgb(cr, 0.05, 0.05, 0.06);
    cairo_fill(cr);
    // The plume rises to 112 u, so the whole figure stands about 12 percent taller than h.
    polygon(cr, {cx, floorY - 100 * u, cx + 3 * u, floorY - 112 * u, cx + 8 * u, floorY - 108 * u});
    setColour(cr, hex(0xA01E22));
    cairo_fill(cr);
}

void banner(cairo_t* cr, double x, double y, double w, double h, const Rgb& c, int device)
{
    Saved saved(cr);
    // The cloth's bottom edge has a notch at the centre, rising w * 0.3 above the corners. With w
    // = 60 and h = 120, the corners sit at y + 120 and the notch at y + 102.
    polygon(cr, {x, y, x + w, y, x + w, y + h, x + w / 2, y + h - w * 0.3, x, y + h});
    setGradient(cr, x, 0, x + w, 0, c.scaled(1.2), c.scaled(0.65));
    cairo_fill(cr);
    // The gold rod is 12 px wider than the cloth and 5 px tall. It spans y - 4 to y + 1, so it
    // overlaps the cloth's top edge by 1 px.
    cairo_rectangle(cr, x - 6, y - 4, w + 12, 5);
    setGold(cr, x, y - 4, x + w, y);
    cairo_fill(cr);
    // The shield is centred 38 percent of the way down the cloth, 0.55w wide, with a darker
    // version of the cloth colour. Its height is 1.1 times that width.
    shield(cr, x + w / 2, y + h * 0.38, w * 0.55, c.scaled(0.5), device);
}

void cauldron(cairo_t* cr, double cx, double baseY, double r, const Rgb& brew)
{
    Saved saved(cr);
    // The three legs are drawn first and splay outward by 20 percent at the floor. They are
    // stroked together, and the bowl painted next covers their tops.
    for (double lx : {-0.6, 0.0, 0.6}) {
        cairo_move_to(cr, cx + lx * r, baseY - r * 0.4);
        cairo_line_to(cr, cx + lx * r * 1.2, baseY);
    }
    metalStroke(cr, 4);
    // In cairo's y-down space, an arc from 0 to pi passes through +y, so this is the lower
    // half-circle. close_path joins its ends into the flat rim line at baseY - 1.05r. The bowl's
    // lowest point is then 0.05r above baseY.
    cairo_arc(cr, cx, baseY - r * 1.05, r, 0, kPi);
    cairo_close_path(cr);
    setRadial(cr, cx - r * 0.4, baseY - r * 1.1, r * 1.4, hex(0x4A4A50), hex(0x0E0E10));
    cairo_fill(cr);
    ellipsePath(cr, cx, baseY - r * 1.05, r, r * 0.22);
    setColour(cr, brew);
    cairo_fill(cr);
    glow(cr, cx, baseY - r * 1.2, r * 1.4, brew.withAlpha(0.35));
    // The four bubbles are r * 0.33 apart, starting at cx - 0.5r. Odd ones sit 3 px higher. Each
    // takes the brew colour mixed halfway toward white.
    for (int i = 0; i < 4; ++i) {
        cairo_arc(cr, cx - r * 0.5 + i * r * 0.33, baseY - r * 1.08 - (i % 2) * 3, r * 0.07, 0, 2 * kPi);
        setColour(cr, brew.mixed(hex(0xFFFFFF), 0.5));
        cairo_fill(cr);
    }
    // The rim ellipse is traced again and stroked last so the metal lip lies over the brew and the
    // glow.
    ellipsePath(cr, cx, baseY - r * 1.05, r, r * 0.22);
    metalStroke(cr, 4);
}

void pot(cairo_t* cr, double cx, double cy, double r, const Rgb& metal)
{
    Saved saved(cr);
    // The arc draws the lower half of the pot and ends at (cx - r, cy). The two lines raise the
    // opening by 0.2r and cross to the right. close_path drops back to the arc's start at (cx + r,
    // cy).
    cairo_arc(cr, cx, cy, r, 0, kPi);
    cairo_line_to(cr, cx - r, cy - r * 0.2);
    cairo_line_to(cr, cx + r, cy - r * 0.2);
    cairo_close_path(cr);
    setRadial(cr, cx - r * 0.4, cy, r * 1.3, metal.scaled(1.5), metal.scaled(0.45));
    cairo_fill(cr);
    // The rim band is 2.3r wide, overhanging the body by 0.15r on each side.
    cairo_rectangle(cr, cx - r * 1.15, cy - r * 0.3, r * 2.3, r * 0.18);
    setColour(cr, metal.scaled(0.7));
    cairo_fill(cr);
    // The handle is a thick dark stroke from the right rim, running outward and slightly up to
    // 1.8r from the centre.
    cairo_move_to(cr, cx + r, cy - r * 0.2);
    cairo_line_to(cr, cx + r * 1.8, cy - r * 0.35);
    cairo_set_source_rgb(cr, 0.15, 0.12, 0.1);
    cairo_set_line_width(cr, r * 0.16);
    cairo_stroke(cr);
}

void jar(cairo_t* cr, double cx, double baseY, double w, double h, const Rgb& glaze)
{
    Saved saved(cr);
    // The outline starts at the top left, bulges out to 0.6w from the centre and comes back in to
    // a foot 0.7w wide. The right side mirrors the left.
    cairo_move_to(cr, cx - w * 0.3, baseY - h);
    cairo_curve_to(cr, cx - w * 0.6, baseY - h * 0.7, cx - w * 0.55, baseY - h * 0.1, cx - w * 0.35, baseY);
    cairo_line_to(cr, cx + w * 0.35, baseY);
    cairo_curve_to(cr, cx + w * 0.55, baseY - h * 0.1, cx + w * 0.6, baseY - h * 0.7, cx + w * 0.3, baseY - h);
    cairo_close_path(cr);
    setGradient(cr, cx - w / 2, 0, cx + w / 2, 0, glaze.scaled(1.35), glaze.scaled(0.5));
    cairo_fill(cr);
    // The lid band is 5 px tall and centred near the mouth, from baseY - h - 3 to baseY - h + 2.
    // Its width is 0.68w, so it just overhangs the 0.6w mouth.
    cairo_rectangle(cr, cx - w * 0.34, baseY - h - 3, w * 0.68, 5);
    setColour(cr, glaze.scaled(0.7));
    cairo_fill(cr);
}

void bottle(cairo_t* cr, double cx, double baseY, double h, const Rgb& glass)
{
    Saved saved(cr);
    // The bottle's width is tied to its height. With h = 100 the body is 30 px wide and the neck,
    // at 0.3 of that width, is 9 px. The shoulder curves between 0.6h and 0.85h.
    const double w = h * 0.3;
    cairo_move_to(cr, cx - w / 2, baseY);
    cairo_line_to(cr, cx - w / 2, baseY - h * 0.6);
    cairo_curve_to(cr, cx - w / 2, baseY - h * 0.72, cx - w * 0.15, baseY - h * 0.75, cx - w * 0.15, baseY - h * 0.85);
    cairo_line_to(cr, cx - w * 0.15, baseY - h);
    cairo_line_to(cr, cx + w * 0.15, baseY - h);
    cairo_line_to(cr, cx + w * 0.15, baseY - h * 0.85);
    cairo_curve_to(cr, cx + w * 0.15, baseY - h * 0.75, cx + w / 2, baseY - h * 0.72, cx + w / 2, baseY - h * 0.6);
    cairo_line_to(cr, cx + w / 2, baseY);
    cairo_close_path(cr);
    setGradient(cr, cx - w / 2, 0, cx + w / 2, 0, glass.scaled(1.6), glass.scaled(0.5));
    cairo_fill(cr);
    // The highlight is a translucent white strip on the left side of the body.
    cairo_rectangle(cr, cx - w * 0.3, baseY - h * 0.45, w * 0.12, h * 0.3);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.3);
    cairo_fill(cr);
}

void flask(cairo_t* cr, double cx, double baseY, double h, const Rgb& liquid)
{
    Saved saved(cr);
    // The bulb's radius is 0.32h, and it is centred one radius above baseY so its bottom rests on
    // the base.
    const double r = h * 0.32;
    glow(cr, cx, baseY - r, r * 2.2, liquid.withAlpha(0.3));
    // Angles grow from +x toward +y, which is clockwise on screen. So this arc starts at the upper
    // right, sweeps under the bottom and ends at the upper left, leaving a 0.3 pi gap at the top
    // for the neck. The lines then run up to the neck's top corners, and close_path returns to the
    // arc's start.
    cairo_arc(cr, cx, baseY - r, r, -kPi * 0.35, kPi * 1.35);
    cairo_line_to(cr, cx - r * 0.25, baseY - h);
    cairo_line_to(cr, cx + r * 0.25, baseY - h);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0.8, 0.9, 0.95, 0.3);
    // The glass is a faint fill, kept with fill_preserve so the same path takes a brighter
    // outline.
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.9, 0.95, 1, 0.7);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // An arc from 0.15 pi to 0.85 pi covers only the lowest part of a slightly smaller circle.
    // Closing it with a chord gives a flat liquid surface.
    cairo_arc(cr, cx, baseY - r, r * 0.9, 0.15 * kPi, 0.85 * kPi);
    cairo_close_path(cr);
    setColour(cr, liquid);
    cairo_fill(cr);
}

void plantPot(cairo_t* cr, double cx, double floorY, double h, std::uint32_t seed, bool palm)
{
    Saved saved(cr);
    const Noise n(seed);
    // The pot is 0.25h tall and 0.3h across at the rim. top is the rim line, where every frond or
    // leaf is rooted.
    const double potH = h * 0.25, potW = h * 0.3;
    const double top = floorY - potH;
    // A palm gets 9 fronds and any other plant gets 16 leaves. The code uses n.hash(i, k) as a
    // fraction. Channel 1 gives the angle, 2 the length and 3 the colour, so the channels stay
    // distinct for the same i.
    for (int i = 0; i < (palm ? 9 : 16); ++i) {
        // The angle stays between 0.1 pi and 0.9 pi, so sin(a) is positive and every tip lies
        // above the rim. The sign of cos(a) spreads the tips to both sides of cx.
        const double a = kPi * (0.1 + 0.8 * n.hash(i, 1));
        // The length ranges from 60 to 100 percent of 0.7h for a palm or 0.5h for a leaf. Palm
        // reach is then flattened to 0.8 vertically, while leaves are stretched to 1.2.
        const double len = h * (palm ? 0.7 : 0.5) * (0.6 + 0.4 * n.hash(i, 2));
        const double ex = cx - std::cos(a) * len, ey = top - std::sin(a) * len * (palm ? 0.8 : 1.2);
        const Rgb leaf = hex(0x2E5A24).mixed(hex(0x6A9A3A), n.hash(i, 3));
        if (palm) {
            cairo_move_to(cr, cx, top);
            // The midrib curves up and then droops, ending len * 0.25 below the computed tip.
            cairo_curve_to(cr, cx, top - len * 0.5, (cx + ex) / 2, ey - len * 0.2, ex, ey + len * 0.25);
            setColour(cr, leaf.scaled(0.7));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            // Eight leaflet pairs sit along the straight line from the rim to the tip, lifted into
            // an arch by the sine term. Each pair splays 6 px to either side and hangs down 14 px,
            // shrinking to 7 px at the tip end. They are stroked as one path after the darker,
            // thinner rib.
            for (int k = 1; k < 9; ++k) {
                const double t = k / 9.0;
                const double px = cx + (ex - cx) * t, py = top + (ey - top) * t - std::sin(t * kPi) * len * 0.2;
                cairo_move_to(cr, px, py);
                cairo_line_to(cr, px - 6, py + 14 * (1 - t * 0.5));
                cairo_move_to(cr, px, py);
                cairo_line_to(cr, px + 6, py + 14 * (1 - t * 0.5));
            }
            setColour(cr, leaf);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        } else {
            Saved s(cr);
            // The origin moves to the midpoint between the rim and the tip and turns to face the
            // tip. The ellipse's long axis then lies along the leaf direction.
            cairo_translate(cr, (cx + ex) / 2, (top + ey) / 2);
            cairo_rotate(cr, std::atan2(ey - top, ex - cx));
            ellipsePath(cr, 0, 0, len * 0.55, len * 0.16);
            setGradient(cr, 0, -len * 0.16, 0, len * 0.16, leaf.scaled(1.3), leaf.scaled(0.6));
            cairo_fill(cr);
        }
    }
    // The pot is drawn after all the greenery, so it hides the leaf bases. It narrows from the rim
    // width to 0.72 of it at the floor.
    polygon(cr, {cx - potW / 2, top, cx + potW / 2, top, cx + potW * 0.36, floorY, cx - potW * 0.36, floorY});
    setGradient(cr, cx - potW / 2, 0, cx + potW / 2, 0, hex(0xC87850), hex(0x6A3018));
    cairo_fill(cr);
    cairo_rectangle(cr, cx - potW * 0.55, top - 4, potW * 1.1, 8);
    setColour(cr, hex(0xA85A38));
    cairo_fill(cr);
}

void tree(cairo_t* cr, double cx, double groundY, double h, std::uint32_t seed, const Rgb& leaves)
{
    Saved saved(cr);
    const Noise n(seed);
    // tw is the trunk's half-width at the ground. The trunk tapers to 0.3tw at 0.6h, where the
    // crown begins.
    const double tw = h * 0.09;
    cairo_move_to(cr, cx - tw, groundY);
    cairo_curve_to(cr, cx - tw * 0.6, groundY - h * 0.3, cx - tw * 0.5, groundY - h * 0.5, cx - tw * 0.3,
                   groundY - h * 0.6);
    cairo_line_to(cr, cx + tw * 0.3, groundY - h * 0.6);
    cairo_curve_to(cr, cx + tw * 0.5, groundY - h * 0.5, cx + tw * 0.6, groundY - h * 0.3, cx + tw, groundY);
    cairo_close_path(cr);
    setGradient(cr, cx - tw, 0, cx + tw, 0, hex(0x5A4430), hex(0x1E140C));
    cairo_fill(cr);
    // Sixteen leaf blobs are scattered around a point 0.7h above the ground. The offset is up to
    // 0.28h, stretched 1.2 horizontally and squashed 0.8 vertically. Each blob's radius is 0.12h
    // to 0.2h. With h = 200, the crown centre is 140 px up and the blobs are 24 to 40 px.
    for (int i = 0; i < 16; ++i) {
        const double a = n.hash(i, 1) * 2 * kPi, r = n.hash(i, 2) * h * 0.28;
        const double bx = cx + std::cos(a) * r * 1.2, by = groundY - h * 0.7 + std::sin(a) * r * 0.8;
        const double br = h * (0.12 + 0.08 * n.hash(i, 3));
        cairo_arc(cr, bx, by, br, 0, 2 * kPi);
        setRadial(cr, bx - br * 0.4, by - br * 0.5, br * 1.3, leaves.scaled(1.35), leaves.scaled(0.5));
        cairo_fill(cr);
    }
}

void pine(cairo_t* cr, double cx, double groundY, double h, const Rgb& needles)
{
    Saved saved(cr);
    // The trunk is 0.06h wide and 0.2h tall. The lowest tier, based at 0.12h, covers its top.
    cairo_rectangle(cr, cx - h * 0.03, groundY - h * 0.2, h * 0.06, h * 0.2);
    setColour(cr, hex(0x2A1C10));
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {
        // Five triangular tiers, each 0.3h tall, are drawn bottom-up so each higher tier overlaps
        // the one below. With h = 100, tier 0 is 64 wide with its base at 12. Tier 4 is 28 wide
        // with its base near 70 and its apex near 100, so the tree ends up about h tall.
        const double t = i / 5.0, w = h * (0.32 - t * 0.05 - i * 0.035), by = groundY - h * 0.12 - t * h * 0.72;
        polygon(cr, {cx - w, by, cx, by - h * 0.3, cx + w, by});
        setGradient(cr, cx - w, 0, cx + w, 0, needles.scaled(1.25), needles.scaled(0.55));
        cairo_fill(cr);
    }
}

void bush(cairo_t* cr, double cx, double groundY, double w, double h, std::uint32_t seed, const Rgb& leaves,
          const Rgb* flowers)
{
    Saved saved(cr);
    const Noise n(seed);
    for (int i = 0; i < 14; ++i) {
        // Blob centres fall within 0.375w of cx and between 0.35h and 0.7h above the ground.
        const double bx = cx + (n.hash(i, 1) - 0.5) * w * 0.75, by = groundY - h * 0.35 - n.hash(i, 2) * h * 0.35;
        // The blob radius is 20 to 30 percent of the smaller of w and 1.6h, so a wide but low bush
        // does not get huge blobs.
        const double br = std::min(w, h * 1.6) * (0.2 + 0.1 * n.hash(i, 3));
        // The min lifts any blob whose centre is lower than 0.7br above the ground. A blob's
        // bottom can then reach at most 0.3br below groundY.
        cairo_arc(cr, bx, std::min(by, groundY - br * 0.7), br, 0, 2 * kPi);
        setRadial(cr, bx - br * 0.4, by - br * 0.5, br * 1.3, leaves.scaled(1.3), leaves.scaled(0.45));
        cairo_fill(cr);
    }
    // flowers is optional. A null pointer draws leaves only.
    if (flowers) {
        // The flower count grows with width, one per 5 px truncated. With w = 120 there are 24
        // flowers. Hash channels 7 to 10 keep their placement apart from the blob channels.
        for (int i = 0; i < static_cast<int>(w / 5); ++i) {
            const double fx = cx + (n.hash(i, 7) - 0.5) * w * 0.8, fy = groundY - h * 0.15 - n.hash(i, 8) * h * 0.7;
            cairo_arc(cr, fx, fy, 2.5 + n.hash(i, 9) * 1.5, 0, 2 * kPi);
            setColour(cr, flowers->scaled(0.8 + 0.4 * n.hash(i, 10)));
            cairo_fill(cr);
        }
    }
}

void grassTufts(cairo_t* cr, double x0, double x1, double y0, double y1, std::uint32_t seed, const Rgb& c)
{
    Saved saved(cr);
    const Noise n(seed);
    // The tuft count is one per 120 square pixels of the band. A 600 by 60 band gives 300 tufts.
    // An empty or inverted band gives zero or a negative count, and the loop then draws nothing.
    const int count = static_cast<int>((x1 - x0) * (y1 - y0) / 120);
    cairo_set_line_width(cr, 1.2);
    for (int i = 0; i < count; ++i) {
        const double gx = x0 + n.hash(i, 1) * (x1 - x0), gy = y0 + n.hash(i, 2) * (y1 - y0);
        // The scale runs from 0.5 at y0 to nearly 1.5 at y1, so tufts lower in the band come out
        // larger. The + 1 keeps the division finite when y0 equals y1.
        const double s = 0.5 + (gy - y0) / (y1 - y0 + 1);
        // Each tuft has four blades. Their bases are 2s apart and their tips fan out around the
        // tuft, with hash-driven jitter in lean and a height of 6s to 14s.
        for (int b = 0; b < 4; ++b) {
            cairo_move_to(cr, gx + b * 2 * s, gy);
            cairo_line_to(cr, gx + (b - 1.5) * 4 * s + 3 * (n.hash(i, b + 3) - 0.5),
                          gy - (6 + 8 * n.hash(i, b + 8)) * s);
        }
        // Each tuft is stroked on its own so it keeps its own brightness, between 0.7 and 1.2 of
        // c.
        setColour(cr, c.scaled(0.7 + 0.5 * n.hash(i, 20)));
        cairo_stroke(cr);
    }
}

void merlons(cairo_t* cr, double x0, double x1, double y, double h, double w, double gap, const Rgb& stone)
{
    Saved saved(cr);
    // Merlons start at x0 and repeat every w + gap px while their left edge is before x1, so the
    // last one may stick out past x1. w + gap must be positive for the loop to end.
    for (double x = x0; x < x1; x += w + gap) {
        cairo_rectangle(cr, x, y - h, w, h);
        setGradient(cr, x, 0, x + w, 0, stone.scaled(1.15), stone.scaled(0.6));
        cairo_fill(cr);
        // The rectangle is added again because the fill consumed it. The second copy gets a dark
        // outline.
        cairo_rectangle(cr, x, y - h, w, h);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
}

void wheel(cairo_t* cr, double cx, double cy, double r)
{
    Saved saved(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 0.35, 0.22, 0.12);
    cairo_set_line_width(cr, r * 0.14);
    cairo_stroke(cr);
    // Each of the six lines passes through the centre from one side of the rim to the other. Six
    // lines at 30 degree steps give twelve spoke ends. They reuse the rim's brown at half its
    // width.
    for (int i = 0; i < 6; ++i) {
        const double a = i * kPi / 6;
        cairo_move_to(cr, cx - std::cos(a) * r, cy - std::sin(a) * r);
        cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
    }
    cairo_set_line_width(cr, r * 0.07);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r * 0.15, 0, 2 * kPi);
    cairo_fill(cr);
}

void well(cairo_t* cr, double cx, double floorY, double w)
{
    Saved saved(cr);
    // The wall's height is 0.45w. Every other height here is also tied to w, so with w = 200 the
    // wall is 90 px tall and the posts reach 230 px above the floor.
    const double h = w * 0.45;
    cairo_rectangle(cr, cx - w / 2, floorY - h, w, h);
    setGradient(cr, cx - w / 2, 0, cx + w / 2, 0, hex(0x9A9080), hex(0x4A4438));
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
    cairo_set_line_width(cr, 1.5);
    // Mortar lines run every 16 px, starting 16 px below the wall top. All of them are stroked as
    // one path.
    for (double by = floorY - h + 16; by < floorY; by += 16) {
        cairo_move_to(cr, cx - w / 2, by);
        cairo_line_to(cr, cx + w / 2, by);
    }
    cairo_stroke(cr);
    ellipsePath(cr, cx, floorY - h, w / 2, w * 0.12);
    setColour(cr, hex(0xA89E8C));
    cairo_fill(cr);
    ellipsePath(cr, cx, floorY - h, w * 0.4, w * 0.08);
    setColour(cr, hex(0x080808));
    cairo_fill(cr);
    // The two posts are 8 px wide. The right one is shifted left by its own width, so the posts
    // sit symmetrically inside 0.42w of the centre.
    for (double px : {cx - w * 0.42, cx + w * 0.42 - 8}) {
        cairo_rectangle(cr, px, floorY - h - w * 0.7, 8, w * 0.7);
        setColour(cr, wood::walnut);
        cairo_fill(cr);
    }
    // The roof spans 0.66w to 0.95w above the wall top. The posts end at 0.7w, so the roof covers
    // their tops.
    polygon(cr, {cx - w * 0.6, floorY - h - w * 0.66, cx, floorY - h - w * 0.95, cx + w * 0.6, floorY - h - w * 0.66});
    setGradient(cr, 0, floorY - h - w * 0.95, 0, floorY - h - w * 0.66, hex(0x7A3A22), hex(0x3A1A10));
    cairo_fill(cr);
    cairo_move_to(cr, cx - w * 0.42, floorY - h - w * 0.5);
    cairo_line_to(cr, cx + w * 0.42, floorY - h - w * 0.5);
    cairo_set_source_rgb(cr, 0.3, 0.2, 0.1);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // The rope runs from the crossbar down to 0.2w above the wall top, where the 20 by 18 bucket
    // is hung.
    cairo_move_to(cr, cx, floorY - h - w * 0.5);
    cairo_line_to(cr, cx, floorY - h - w * 0.2);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    woodBlock(cr, cx - 10, floorY - h - w * 0.2, 20, 18, wood::oak);
}

void piano(cairo_t* cr, double x, double floorY, double w, double h)
{
    Saved saved(cr);
    const Rgb body = hex(0x1E120C);
    // The case fills the top 0.55h of the piece and ends exactly at the shelf line, 0.45h above
    // the floor.
    woodBlock(cr, x, floorY - h, w, h * 0.55, body, 10);
    // Keyboard shelf.
    woodBlock(cr, x - 6, floorY - h * 0.45, w + 12, 10, body, 16);
    // The key strip is 11 px tall and rests just above the 10 px shelf, which overhangs the case
    // by 6 px on each side.
    cairo_rectangle(cr, x + 8, floorY - h * 0.45 - 13, w - 16, 11);
    setColour(cr, hex(0xF4EEE0));
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_set_line_width(cr, 0.6);
    for (double kx = x + 8; kx < x + w - 8; kx += 6) {
        cairo_move_to(cr, kx, floorY - h * 0.45 - 13);
        cairo_line_to(cr, kx, floorY - h * 0.45 - 2);
    }
    cairo_stroke(cr);
    int k = 0;
    // Black keys step 6 px like the white dividers but start 4 px further in. Skipping k % 7 == 2
    // and 6 leaves groups of two and three, as on a real keyboard. All black keys are filled at
    // once in the near-black set before the dividers were stroked.
    for (double kx = x + 12; kx < x + w - 10; kx += 6, ++k) {
        if (k % 7 == 2 || k % 7 == 6)
            continue;
        cairo_rectangle(cr, kx, floorY - h * 0.45 - 13, 3, 6);
    }
    cairo_fill(cr);
    woodBlock(cr, x + 4, floorY - h * 0.45 + 10, w - 8, h * 0.45 - 10, body);
    for (double lx : {x + 10, x + w - 22}) {
        cairo_rectangle(cr, lx, floorY - h * 0.35, 12, h * 0.35);
        setColour(cr, body.scaled(1.4));
        cairo_fill(cr);
    }
    // The two candlesticks stand on top of the case, 24 px in from each end, at 0.3h tall.
    candlestick(cr, x + 24, floorY - h, h * 0.3);
    candlestick(cr, x + w - 24, floorY - h, h * 0.3);
}

void harp(cairo_t* cr, double x, double floorY, double h)
{
    Saved saved(cr);
    const double w = h * 0.55;
    // Column, neck and sound box.
    cairo_move_to(cr, x + w * 0.05, floorY);
    cairo_line_to(cr, x, floorY - h * 0.9);
    cairo_curve_to(cr, x + w * 0.3, floorY - h * 1.05, x + w * 0.6, floorY - h * 0.75, x + w, floorY - h * 0.8);
    cairo_line_to(cr, x + w * 0.95, floorY - h * 0.7);
    cairo_line_to(cr, x + w * 0.35, floorY - 6);
    cairo_close_path(cr);
    setGold(cr, x, floorY - h, x + w, floorY);
    cairo_set_line_width(cr, 7);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // Eleven strings are spaced across the frame. Each top follows the neck's rise and arch. The
    // bottom moves from 6 px above the floor toward the sound box's top at 0.7h.
    for (int i = 1; i < 12; ++i) {
        const double t = i / 12.0;
        const double bx = x + w * 0.05 + (w * 0.9 - w * 0.05) * t;
        const double topY = floorY - h * (0.92 - 0.12 * t) + std::sin(t * kPi) * h * 0.06;
        const double botX = x + w * 0.35 + (w * 0.95 - w * 0.35) * t * 0.1;
        cairo_move_to(cr, bx, topY);
        // The max keeps each string's lower end from falling left of its top, so no string leans
        // back past the column.
        cairo_line_to(cr, std::max(bx, botX + (bx - x) * 0.05), floorY - 6 - (floorY - 6 - (floorY - h * 0.7)) * t);
    }
    cairo_set_source_rgba(cr, 0.95, 0.9, 0.75, 0.8);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    // The column is stroked again, wider at 10 px, so it reads heavier than the rest of the frame.
    cairo_move_to(cr, x + w * 0.05, floorY);
    cairo_line_to(cr, x, floorY - h * 0.9);
    setGold(cr, x - 4, 0, x + 8, 0);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    ellipsePath(cr, x + w * 0.2, floorY - 2, w * 0.28, 5);
    setGold(cr, x, floorY - 6, x + w * 0.5, floorY);
    cairo_fill(cr);
}

void lute(cairo_t* cr, double cx, double cy, double size, double angle)
{
    Saved saved(cr);
    // Everything is drawn around the origin and then placed by the translate and by rotate, whose
    // angle is in radians. The body sits below the origin and the neck above it.
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    ellipsePath(cr, 0, size * 0.2, size * 0.3, size * 0.36);
    setRadial(cr, -size * 0.1, size * 0.1, size * 0.45, hex(0xD89A50), hex(0x6A3A14));
    cairo_fill(cr);
    cairo_arc(cr, 0, size * 0.12, size * 0.08, 0, 2 * kPi);
    setColour(cr, hex(0x1A0E06));
    cairo_fill(cr);
    cairo_rectangle(cr, -size * 0.05, -size * 0.6, size * 0.1, size * 0.5);
    setColour(cr, hex(0x3A2010));
    cairo_fill(cr);
    // The pegbox has no new colour set, so it reuses the neck brown still in the context after the
    // last fill.
    polygon(cr, {-size * 0.06, -size * 0.6, size * 0.06, -size * 0.6, size * 0.12, -size * 0.78, -size * 0.02,
                 -size * 0.8});
    cairo_fill(cr);
    // The five strings run from the pegbox down over the body. They are spaced twice as wide at
    // the bottom as at the top.
    for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, i * size * 0.015, -size * 0.58);
        cairo_line_to(cr, i * size * 0.03, size * 0.42);
    }
    cairo_set_source_rgba(cr, 1, 0.95, 0.8, 0.7);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
}

void drum(cairo_t* cr, double cx, double floorY, double w, double h)
{
    Saved saved(cr);
    // The shell stops 0.1w above the floor, and its top edge is covered by the drumhead ellipse.
    cairo_rectangle(cr, cx - w / 2, floorY - h, w, h - w * 0.1);
    setGradient(cr, cx - w / 2, 0, cx + w / 2, 0, hex(0xB02828), hex(0x3A0A0A));
    cairo_fill(cr);
    // Each sixth of the width gets a crossed pair of gold cords, inset 4 px from the shell's top
    // and bottom.
    for (int i = 0; i < 6; ++i) {
        const double x0 = cx - w / 2 + w * i / 6;
        cairo_move_to(cr, x0, floorY - h + 4);
        cairo_line_to(cr, x0 + w / 6, floorY - w * 0.1 - 4);
        cairo_move_to(cr, x0 + w / 6, floorY - h + 4);
        cairo_line_to(cr, x0, floorY - w * 0.1 - 4);
    }
    setGold(cr, cx - w / 2, 0, cx + w / 2, 0);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    ellipsePath(cr, cx, floorY - h, w / 2, w * 0.12);
    setColour(cr, hex(0xE8DCC0));
    cairo_fill(cr);
}

void musicStand(cairo_t* cr, double cx, double floorY, double h)
{
    Saved saved(cr);
    // The pole and the tripod are one path, stroked together in the metal colour.
    cairo_move_to(cr, cx, floorY - h * 0.7);
    cairo_line_to(cr, cx, floorY - 8);
    cairo_move_to(cr, cx - h * 0.15, floorY);
    cairo_line_to(cr, cx, floorY - 12);
    cairo_line_to(cr, cx + h * 0.15, floorY);
    metalStroke(cr, 2.5);
    polygon(cr, {cx - h * 0.22, floorY - h, cx + h * 0.22, floorY - h, cx + h * 0.2, floorY - h * 0.68, cx - h * 0.2,
                 floorY - h * 0.68});
    setColour(cr, hex(0x2A2220));
    cairo_fill(cr);
    // The two pages leave a 0.02h gap at cx. The ruled lines every 4 px run straight across both
    // pages.
    cairo_rectangle(cr, cx - h * 0.19, floorY - h * 0.97, h * 0.18, h * 0.26);
    cairo_rectangle(cr, cx + h * 0.01, floorY - h * 0.97, h * 0.18, h * 0.26);
    setColour(cr, palette::parchment);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 0.2, 0.15, 0.1, 0.6);
    cairo_set_line_width(cr, 0.6);
    for (double ly = floorY - h * 0.93; ly < floorY - h * 0.74; ly += 4) {
        cairo_move_to(cr, cx - h * 0.17, ly);
        cairo_line_to(cr, cx + h * 0.17, ly);
    }
    cairo_stroke(cr);
}

void cradle(cairo_t* cr, double x, double floorY, double w, double h)
{
    Saved saved(cr);
    // An arc from 0.15 pi to 0.85 pi is the lower part of a circle centred 0.2h above the floor.
    // This gives the rocker curve under the crib.
    cairo_arc(cr, x + w / 2, floorY - h * 0.2, w * 0.55, 0.15 * kPi, 0.85 * kPi);
    setColour(cr, wood::oak);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_rectangle(cr, x, floorY - h, w, h * 0.7);
    setGradient(cr, x, 0, x + w, 0, hex(0xE8D0B0), hex(0x9A7A5A));
    cairo_fill(cr);
    // Spindles are 4 px wide and spaced every 12 px. The last one starts more than 4 px before the
    // right end.
    for (double bx = x + 8; bx < x + w - 4; bx += 12) {
        cairo_rectangle(cr, bx, floorY - h * 0.95, 4, h * 0.6);
    }
    setColour(cr, hex(0xF4E8D8));
    cairo_fill(cr);
    cairo_rectangle(cr, x - 4, floorY - h - 4, w + 8, 8);
    cairo_rectangle(cr, x - 4, floorY - h * 0.35, w + 8, 8);
    setColour(cr, hex(0xD8C0A0));
    cairo_fill(cr);
    // Canopy at the head.
    cairo_move_to(cr, x - 6, floorY - h * 0.3);
    cairo_curve_to(cr, x - 10, floorY - h * 1.5, x + w * 0.3, floorY - h * 1.7, x + w * 0.35, floorY - h);
    cairo_line_to(cr, x - 6, floorY - h * 0.3);
    setGradient(cr, x, 0, x + w * 0.35, 0, hex(0xF0C8D0), hex(0xA87888));
    cairo_fill(cr);
}

void rockingHorse(cairo_t* cr, double x, double floorY, double w)
{
    Saved saved(cr);
    // The horse's height is 0.8w, and all vertical placement uses that height.
    const double h = w * 0.8;
    cairo_move_to(cr, x, floorY - h * 0.2);
    cairo_curve_to(cr, x + w * 0.3, floorY + 4, x + w * 0.7, floorY + 4, x + w, floorY - h * 0.2);
    setColour(cr, hex(0x8A2A1A));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    // Each leg rises from the rocker to the body. The leg tops are pulled inward, so lx = 0.25
    // ends at 0.3w and lx = 0.75 ends at 0.7w.
    for (double lx : {0.25, 0.4, 0.6, 0.75}) {
        cairo_move_to(cr, x + w * lx, floorY - h * 0.08);
        cairo_line_to(cr, x + w * (0.3 + (lx - 0.25) * 0.8), floorY - h * 0.5);
    }
    setColour(cr, hex(0xE8D8C0));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    ellipsePath(cr, x + w * 0.5, floorY - h * 0.55, w * 0.3, h * 0.13);
    setGradient(cr, 0, floorY - h * 0.7, 0, floorY - h * 0.4, hex(0xF4E8D8), hex(0xA89478));
    cairo_fill(cr);
    // The head and neck polygon sets no colour of its own. It reuses the body's vertical gradient,
    // which is still the source after the body fill.
    polygon(cr, {x + w * 0.72, floorY - h * 0.62, x + w * 0.8, floorY - h, x + w * 0.98, floorY - h * 0.85,
                 x + w * 0.92, floorY - h * 0.78, x + w * 0.82, floorY - h * 0.55});
    cairo_fill(cr);
    cairo_move_to(cr, x + w * 0.78, floorY - h * 0.98);
    cairo_line_to(cr, x + w * 0.7, floorY - h * 0.6);
    setColour(cr, hex(0x6A3A1A));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    ellipsePath(cr, x + w * 0.5, floorY - h * 0.66, w * 0.1, h * 0.05);
    setColour(cr, hex(0xB02828));
    cairo_fill(cr);
}

void toyBlocks(cairo_t* cr, double x, double floorY, double size, std::uint32_t seed)
{
    Saved saved(cr);
    const Noise n(seed);
    static const std::uint32_t colours[] = {0xC83030, 0x3060C0, 0xE0B030, 0x40A050};
    // Positions are in units of size. Three blocks sit on the floor at 0, 1.05 and 2.3, and one is
    // stacked on the first two at 0.5. The group spans 3.3 size.
    const double positions[][2] = {{0, 0}, {1.05, 0}, {0.5, 1}, {2.3, 0}};
    for (int i = 0; i < 4; ++i) {
        const double bx = x + positions[i][0] * size, by = floorY - (positions[i][1] + 1) * size;
        // The hash picks one of the four colours. The % 4 keeps the index in range even if the
        // scaled hash reaches 4.
        woodBlock(cr, bx, by, size, size, hex(colours[static_cast<int>(n.hash(i, 1) * 4) % 4]), size * 0.25);
    }
}

void dressingTable(cairo_t* cr, double x, double floorY, double w, double h)
{
    Saved saved(cr);
    const double topY = floorY - h * 0.45;
    // The mirror's oval is centred 0.35h above the tabletop with a 0.3h vertical radius. Its top
    // is 1.1h above the floor, so the piece is taller than h. The silver fill is kept with
    // fill_preserve for the gold frame.
    ellipsePath(cr, x + w / 2, topY - h * 0.35, w * 0.28, h * 0.3);
    setSilver(cr, x, topY - h * 0.65, x + w, topY);
    cairo_fill_preserve(cr);
    setGold(cr, x, topY - h * 0.65, x + w, topY);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    // The table is drawn after the mirror so its top covers the mirror's lower edge.
    table(cr, x, topY, w, floorY, hex(0xE8D8C0), 14);
    // Two drawers, each 0.3w wide, sit 10 px in from the sides. Each gets a gold knob at its
    // centre.
    for (double dx : {x + 10, x + w - w * 0.3 - 10}) {
        woodBlock(cr, dx, topY + 12, w * 0.3, h * 0.2, hex(0xD8C8B0));
        cairo_arc(cr, dx + w * 0.15, topY + 12 + h * 0.1, 2.5, 0, 2 * kPi);
        setGold(cr, dx, 0, dx + 6, 0);
        cairo_fill(cr);
    }
}

void foldingScreen(cairo_t* cr, double x, double floorY, double w, double h, const Rgb& c)
{
    Saved saved(cr);
    const double pw = w / 3;
    for (int i = 0; i < 3; ++i) {
        // The middle panel is skewed down by 8 px and shaded darker while the outer two go up.
        // This makes the three panels read as a zigzag fold.
        const double px = x + i * pw, skew = i % 2 ? 8 : -8;
        polygon(cr, {px, floorY - h, px + pw, floorY - h + skew, px + pw, floorY + skew * 0.3, px, floorY});
        setGradient(cr, px, 0, px + pw, 0, c.scaled(i % 2 ? 0.7 : 1.2), c.scaled(i % 2 ? 0.5 : 0.9));
        cairo_fill_preserve(cr);
        setColour(cr, wood::walnut);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        // A painted branch on each leaf.
        cairo_move_to(cr, px + pw * 0.2, floorY - h * 0.2);
        cairo_curve_to(cr, px + pw * 0.5, floorY - h * 0.5, px + pw * 0.3, floorY - h * 0.7, px + pw * 0.7,
                       floorY - h * 0.85);
        cairo_set_source_rgba(cr, 0.2, 0.15, 0.1, 0.6);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        for (int b = 0; b < 5; ++b) {
            cairo_arc(cr, px + pw * (0.3 + 0.1 * b), floorY - h * (0.35 + 0.11 * b), 3, 0, 2 * kPi);
            setColour(cr, hex(0xE890A0));
            cairo_fill(cr);
        }
    }
}

void dressForm(cairo_t* cr, double cx, double floorY, double h, const Rgb& dress)
{
    Saved saved(cr);
    // The pole and the tripod legs are stroked as one dark path before the torso covers the pole's
    // top.
    cairo_move_to(cr, cx, floorY - h * 0.5);
    cairo_line_to(cr, cx, floorY - 6);
    cairo_move_to(cr, cx - h * 0.12, floorY);
    cairo_line_to(cr, cx, floorY - 10);
    cairo_line_to(cr, cx + h * 0.12, floorY);
    cairo_set_source_rgb(cr, 0.2, 0.14, 0.08);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // The torso is symmetric about cx. It narrows to a waist 0.18h wide at 0.65h and flares to a
    // hem 0.54h wide at 0.2h.
    cairo_move_to(cr, cx - h * 0.12, floorY - h);
    cairo_curve_to(cr, cx - h * 0.16, floorY - h * 0.85, cx - h * 0.08, floorY - h * 0.75, cx - h * 0.09,
                   floorY - h * 0.65);
    cairo_curve_to(cr, cx - h * 0.2, floorY - h * 0.45, cx - h * 0.25, floorY - h * 0.3, cx - h * 0.27,
                   floorY - h * 0.2);
    cairo_line_to(cr, cx + h * 0.27, floorY - h * 0.2);
    cairo_curve_to(cr, cx + h * 0.25, floorY - h * 0.3, cx + h * 0.2, floorY - h * 0.45, cx + h * 0.09,
                   floorY - h * 0.65);
    cairo_curve_to(cr, cx + h * 0.08, floorY - h * 0.75, cx + h * 0.16, floorY - h * 0.85, cx + h * 0.12, floorY - h);
    cairo_close_path(cr);
    setGradient(cr, cx - h * 0.27, 0, cx + h * 0.27, 0, dress.scaled(1.3), dress.scaled(0.55));
    cairo_fill(cr);
    cairo_move_to(cr, cx - h * 0.1, floorY - h * 0.66);
    cairo_line_to(cr, cx + h * 0.1, floorY - h * 0.66);
    setGold(cr, cx - h * 0.1, 0, cx + h * 0.1, 0);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    ellipsePath(cr, cx, floorY - h - 4, h * 0.05, h * 0.04);
    setColour(cr, wood::dark);
    cairo_fill(cr);
}

void crystalBall(cairo_t* cr, double cx, double baseY, double r)
{
    Saved saved(cr);
    glow(cr, cx, baseY - r * 1.2, r * 3, hex(0x9AB8FF, 0.45));
    // The glow comes first so the base and ball are painted over it.
    polygon(cr,
            {cx - r * 0.7, baseY, cx + r * 0.7, baseY, cx + r * 0.45, baseY - r * 0.4, cx - r * 0.45, baseY - r * 0.4});
    setGold(cr, cx - r, baseY - r * 0.4, cx + r, baseY);
    cairo_fill(cr);
    // The ball is centred 1.25r above baseY. Its bottom sits 0.25r up, overlapping the 0.4r tall
    // gold base by 0.15r.
    cairo_arc(cr, cx, baseY - r * 1.25, r, 0, 2 * kPi);
    setRadial(cr, cx - r * 0.3, baseY - r * 1.5, r * 1.1, hex(0xF4F8FF), hex(0x5A6AB0));
    cairo_fill(cr);
    ellipsePath(cr, cx - r * 0.35, baseY - r * 1.6, r * 0.22, r * 0.12);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    cairo_fill(cr);
}

void saddle(cairo_t* cr, double cx, double y, double w)
{
    Saved saved(cr);
    cairo_move_to(cr, cx - w / 2, y);
    cairo_curve_to(cr, cx - w * 0.3, y + w * 0.15, cx + w * 0.3, y + w * 0.15, cx + w / 2, y - w * 0.12);
    cairo_line_to(cr, cx + w * 0.42, y + w * 0.35);
    cairo_curve_to(cr, cx, y + w * 0.5, cx - w * 0.3, y + w * 0.45, cx - w * 0.45, y + w * 0.3);
    cairo_close_path(cr);
    setGradient(cr, 0, y - w * 0.1, 0, y + w * 0.5, hex(0x9A5A2A), hex(0x3A1A08));
    cairo_fill(cr);
    // The stirrup leather hangs from the saddle flap down to 0.75w below y. The stirrup is only a
    // silver outline.
    cairo_move_to(cr, cx - w * 0.05, y + w * 0.3);
    cairo_line_to(cr, cx - w * 0.05, y + w * 0.75);
    cairo_set_source_rgb(cr, 0.25, 0.12, 0.05);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_rectangle(cr, cx - w * 0.12, y + w * 0.72, w * 0.14, w * 0.08);
    setSilver(cr, cx - w * 0.12, 0, cx, 0);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void horseHead(cairo_t* cr, double cx, double y, double h, bool facingLeft)
{
    Saved saved(cr);
    // The origin moves to the head's top, and heights grow downward to 100 u at the neck base. The
    // shapes are laid out facing left. The scale by -1 must come before any drawing so the whole
    // head, including gradients, is mirrored for a right-facing horse.
    cairo_translate(cr, cx, y);
    if (!facingLeft)
        cairo_scale(cr, -1, 1);
    const double u = h / 100;
    cairo_move_to(cr, 20 * u, 100 * u);
    cairo_curve_to(cr, 18 * u, 60 * u, 14 * u, 30 * u, 4 * u, 12 * u);
    cairo_line_to(cr, 8 * u, 0);
    cairo_line_to(cr, -4 * u, 8 * u);
    cairo_curve_to(cr, -20 * u, 14 * u, -34 * u, 34 * u, -44 * u, 50 * u);
    cairo_curve_to(cr, -48 * u, 58 * u, -42 * u, 64 * u, -34 * u, 62 * u);
    cairo_curve_to(cr, -20 * u, 56 * u, -12 * u, 52 * u, -6 * u, 56 * u);
    cairo_curve_to(cr, -8 * u, 74 * u, -12 * u, 88 * u, -14 * u, 100 * u);
    cairo_close_path(cr);
    setRadial(cr, -10 * u, 30 * u, 70 * u, hex(0x9A6034), hex(0x3A1E0E));
    cairo_fill(cr);
    // Mane.
    cairo_move_to(cr, 6 * u, 6 * u);
    cairo_curve_to(cr, 22 * u, 30 * u, 24 * u, 60 * u, 26 * u, 100 * u);
    cairo_line_to(cr, 18 * u, 100 * u);
    cairo_curve_to(cr, 16 * u, 60 * u, 12 * u, 30 * u, 2 * u, 10 * u);
    setColour(cr, hex(0x1E1008));
    cairo_fill(cr);
    cairo_arc(cr, -14 * u, 28 * u, 3 * u, 0, 2 * kPi);
    setColour(cr, hex(0x0A0604));
    cairo_fill(cr);
    // Bridle.
    cairo_move_to(cr, -2 * u, 16 * u);
    cairo_line_to(cr, -30 * u, 50 * u);
    cairo_move_to(cr, -36 * u, 44 * u);
    cairo_line_to(cr, -22 * u, 58 * u);
    cairo_set_source_rgb(cr, 0.3, 0.14, 0.06);
    cairo_set_line_width(cr, 3 * u);
    cairo_stroke(cr);
}

void skull(cairo_t* cr, double cx, double baseY, double s)
{
    Saved saved(cr);
    // Going from 0.9 pi through 1.5 pi, the top on screen, to 2.1 pi, this arc draws the cranium's
    // dome. It dips a little below the centre on each side, and the two lines then narrow it to a
    // jaw at baseY.
    cairo_arc(cr, cx, baseY - s * 0.6, s * 0.4, kPi * 0.9, kPi * 2.1);
    cairo_line_to(cr, cx + s * 0.25, baseY);
    cairo_line_to(cr, cx - s * 0.25, baseY);
    cairo_close_path(cr);
    setRadial(cr, cx - s * 0.1, baseY - s * 0.8, s * 0.6, hex(0xF0E8D0), hex(0x8A7A60));
    cairo_fill(cr);
    for (double ex : {-0.15, 0.15}) {
        cairo_arc(cr, cx + ex * s, baseY - s * 0.5, s * 0.1, 0, 2 * kPi);
        setColour(cr, hex(0x1A1208));
        cairo_fill(cr);
    }
}

void globe(cairo_t* cr, double cx, double floorY, double h)
{
    Saved saved(cr);
    // The ball's radius is 0.28h. Its centre is placed so the ball's top sits 4 px below floorY -
    // h.
    const double r = h * 0.28, cy = floorY - h + r + 4;
    // The pole runs from the ball's bottom to near the floor, and the tripod meets it 0.22h up.
    // All of it is stroked in walnut.
    cairo_move_to(cr, cx, cy + r);
    cairo_line_to(cr, cx, floorY - 6);
    cairo_move_to(cr, cx - h * 0.18, floorY);
    cairo_line_to(cr, cx, floorY - h * 0.22);
    cairo_line_to(cr, cx + h * 0.18, floorY);
    setColour(cr, wood::walnut);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    setRadial(cr, cx - r * 0.3, cy - r * 0.3, r * 1.2, hex(0xE8DCA8), hex(0x8A7440));
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
        ellipsePath(cr, cx - r * 0.3 + i * r * 0.35, cy - r * 0.2 + (i % 2) * r * 0.4, r * 0.22, r * 0.3);
        setColour(cr, hex(0x6A8A4A, 0.8));
        cairo_fill(cr);
    }
    // An arc from -0.6 pi to 0.6 pi, 4 px outside the ball, sweeps around the right side as a
    // half-ring meridian.
    cairo_arc(cr, cx, cy, r + 4, -kPi * 0.6, kPi * 0.6);
    setGold(cr, cx, cy - r, cx + r, cy + r);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void bench(cairo_t* cr, double x, double floorY, double w, double h, const Rgb& c)
{
    Saved saved(cr);
    // The two legs are 10 px wide and inset 10 px from each end. The 9 px seat, drawn after them,
    // lies across their tops.
    for (double lx : {x + 10, x + w - 20}) {
        cairo_rectangle(cr, lx, floorY - h, 10, h);
        setGradient(cr, lx, 0, lx + 10, 0, c.scaled(1.1), c.scaled(0.6));
        cairo_fill(cr);
    }
    woodBlock(cr, x, floorY - h, w, 9, c, h * 0.3);
}

void statue(cairo_t* cr, double cx, double floorY, double h)
{
    Saved saved(cr);
    const Rgb marble = hex(0xD8D2C4);
    cairo_rectangle(cr, cx - h * 0.16, floorY - h * 0.25, h * 0.32, h * 0.25);
    setGradient(cr, cx - h * 0.16, 0, cx + h * 0.16, 0, marble.scaled(1.1), marble.scaled(0.55));
    cairo_fill(cr);
    // A robed figure holding up a lamp.
    cairo_move_to(cr, cx - h * 0.12, floorY - h * 0.25);
    cairo_curve_to(cr, cx - h * 0.1, floorY - h * 0.5, cx - h * 0.08, floorY - h * 0.7, cx - h * 0.06,
                   floorY - h * 0.82);
    cairo_line_to(cr, cx + h * 0.06, floorY - h * 0.82);
    cairo_curve_to(cr, cx + h * 0.1, floorY - h * 0.6, cx + h * 0.12, floorY - h * 0.4, cx + h * 0.12,
                   floorY - h * 0.25);
    cairo_close_path(cr);
    setGradient(cr, cx - h * 0.12, 0, cx + h * 0.12, 0, marble.scaled(1.15), marble.scaled(0.5));
    cairo_fill(cr);
    // The head fill sets no colour. It reuses the robe gradient still in the context.
    cairo_arc(cr, cx, floorY - h * 0.88, h * 0.06, 0, 2 * kPi);
    cairo_fill(cr);
    // The raised arm is a single thick stroke from the shoulder up to 0.98h.
    cairo_move_to(cr, cx + h * 0.05, floorY - h * 0.78);
    cairo_line_to(cr, cx + h * 0.14, floorY - h * 0.98);
    setColour(cr, marble.scaled(0.8));
    cairo_set_line_width(cr, h * 0.035);
    cairo_stroke(cr);
}

void cobweb(cairo_t* cr, double x, double y, double s, int corner)
{
    Saved saved(cr);
    cairo_translate(cr, x, y);
    // corner picks the mirroring. 0 keeps the web fanning into +x,+y from (x,y), 1 flips x, 2
    // flips y and 3 flips both. This lets one layout fit any corner of a room.
    cairo_scale(cr, corner % 2 ? -1 : 1, corner >= 2 ? -1 : 1);
    cairo_set_source_rgba(cr, 0.9, 0.9, 0.95, 0.35);
    cairo_set_line_width(cr, 0.7);
    // Five radial threads run from the corner at 22.5 degree steps, covering a quarter turn.
    for (int i = 0; i <= 4; ++i) {
        const double a = kPi / 2 * i / 4;
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, std::cos(a) * s, std::sin(a) * s);
    }
    // Rings start at 0.2s and step 0.18s while below s. This gives five rings, at 0.2, 0.38, 0.56,
    // 0.74 and 0.92 s. Each ring is four curves whose control points sit at 0.85r at the
    // mid-angle, so every strand sags toward the corner.
    for (double r = s * 0.2; r < s; r += s * 0.18) {
        cairo_move_to(cr, r, 0);
        for (int i = 1; i <= 4; ++i) {
            const double a = kPi / 2 * i / 4, pa = kPi / 2 * (i - 0.5) / 4;
            cairo_curve_to(cr, std::cos(pa) * r * 0.85, std::sin(pa) * r * 0.85, std::cos(pa) * r * 0.85,
                           std::sin(pa) * r * 0.85, std::cos(a) * r, std::sin(a) * r);
        }
    }
    // Threads and rings are stroked in one call, so the whole web gets a single translucent pass.
    cairo_stroke(cr);
}

} // namespace contentgen::scenes
