// Ordinary hidden objects drawn in code: the ones clip art does not offer (the guiro, the
// crossbow, the peacock ...) and the papers whose UIDs give the page-turn click sound.
#include "objects/HiddenObjects.h"

#include "pictures/Paint.h"

#include <cmath>

namespace contentgen::obj {

using namespace pic;

namespace {

// Used by the circle arcs below; cairo angles are in radians, so 2 * kPi is a full turn.
constexpr double kPi = 3.14159265358979;

// Strokes the current path in dark brown and consumes it; callers that fill first use
// cairo_fill_preserve so the same path is both filled and outlined.
void outline(cairo_t* cr, double width, double alpha = 0.9)
{
    cairo_set_source_rgba(cr, 0.12, 0.07, 0.03, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// A carved gourd scraper with its ridges and the scraping stick.
void drawGuiro(cairo_t* cr, double w, double h)
{
    ellipsePath(cr, w * 0.46, h * 0.55, w * 0.42, h * 0.3);
    setGradient(cr, 0, h * 0.25, 0, h * 0.85, hex(0xD9A55A), hex(0x7A4A1C));
    cairo_fill_preserve(cr);
    outline(cr, 1.2);
    // Nine slanted ridges, from 0.16w to 0.68w, are collected into one path and stroked together
    // below.
    for (int i = 0; i < 9; ++i) {
        const double x = w * (0.16 + i * 0.065);
        cairo_move_to(cr, x, h * 0.34);
        cairo_line_to(cr, x + w * 0.02, h * 0.72);
    }
    cairo_set_source_rgba(cr, 0.3, 0.15, 0.05, 0.85);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    cairo_move_to(cr, w * 0.55, h * 0.22);
    cairo_line_to(cr, w * 0.97, h * 0.06);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgb(cr, 0.36, 0.2, 0.08);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void drawCrossbow(cairo_t* cr, double w, double h)
{
    // Stock along the diagonal, bow across it, string and a bolt.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, w * 0.12, h * 0.9);
    cairo_line_to(cr, w * 0.78, h * 0.24);
    cairo_set_source_rgb(cr, 0.42, 0.24, 0.1);
    cairo_set_line_width(cr, h * 0.1);
    // The stock is stroked twice along one preserved path: first a wide dark pass, then a narrower
    // lighter one on top, which leaves a dark edge on each side.
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 0.55, 0.33, 0.14);
    cairo_set_line_width(cr, h * 0.06);
    cairo_stroke(cr);
    // The bow arcs from (0.45w, 0.06h) to (0.95w, 0.55h); the string below starts and ends at
    // those two points and is pulled back to the nock at (0.58w, 0.44h).
    cairo_move_to(cr, w * 0.45, h * 0.06);
    cairo_curve_to(cr, w * 0.82, h * 0.08, w * 0.96, h * 0.2, w * 0.95, h * 0.55);
    cairo_set_source_rgb(cr, 0.5, 0.52, 0.56);
    cairo_set_line_width(cr, h * 0.055);
    cairo_stroke(cr);
    cairo_move_to(cr, w * 0.45, h * 0.06);
    cairo_line_to(cr, w * 0.58, h * 0.44);
    cairo_line_to(cr, w * 0.95, h * 0.55);
    cairo_set_source_rgba(cr, 0.9, 0.88, 0.8, 0.95);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // The bolt runs from the nock toward the bow's upper end, and its head triangle sits at the
    // far end.
    cairo_move_to(cr, w * 0.58, h * 0.44);
    cairo_line_to(cr, w * 0.9, h * 0.12);
    cairo_set_source_rgb(cr, 0.25, 0.15, 0.07);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    polygon(cr, {w * 0.93, h * 0.08, w * 0.86, h * 0.11, w * 0.9, h * 0.15});
    cairo_set_source_rgb(cr, 0.6, 0.62, 0.66);
    cairo_fill(cr);
}

void drawArrow(cairo_t* cr, double w, double h)
{
    const double y = h * 0.5;
    cairo_move_to(cr, w * 0.12, y);
    cairo_line_to(cr, w * 0.82, y);
    cairo_set_source_rgb(cr, 0.55, 0.36, 0.16);
    // The shaft is at least 2 pixels thick however small the picture is.
    cairo_set_line_width(cr, std::max(2.0, h * 0.2));
    cairo_stroke(cr);
    // The head's barbs reach back to 0.8w, 0.42h either side of the shaft line, and the notch at
    // 0.84w sweeps them back.
    polygon(cr, {w * 0.99, y, w * 0.8, y - h * 0.42, w * 0.84, y, w * 0.8, y + h * 0.42});
    cairo_set_source_rgb(cr, 0.62, 0.64, 0.68);
    cairo_fill_preserve(cr);
    outline(cr, 0.8);
    // s = -1 and 1 mirror the same fletching quad above and below the shaft at its tail.
    for (double s : {-1.0, 1.0}) {
        polygon(cr, {w * 0.02, y + s * h * 0.45, w * 0.2, y + s * h * 0.1, w * 0.3, y + s * h * 0.1, w * 0.14,
                     y + s * h * 0.45});
        cairo_set_source_rgb(cr, 0.75, 0.14, 0.12);
        cairo_fill(cr);
    }
}

// A bird in profile facing right: body ellipse, head, beak, tail; used for the birds clip art
// lacks.
struct Bird {
    // These are the colours of the body, of the wing and tail, and of the beak; the legs use the
    // beak colour darkened to 80 %.
    Rgb body, wing, beak;
    double neck; // 0 short .. 1 long (goose)
};

void drawBird(cairo_t* cr, double w, double h, const Bird& b)
{
    // Body centre and radii are fractions of the picture; every other part is placed from these.
    const double bx = w * 0.45, by = h * 0.62, rx = w * 0.3, ry = h * 0.2;
    // Tail.
    polygon(cr, {bx - rx * 0.8, by - ry * 0.2, w * 0.02, by - ry * 0.9, w * 0.05, by + ry * 0.3});
    setColour(cr, b.wing);
    cairo_fill(cr);
    // Legs.
    cairo_move_to(cr, bx - rx * 0.1, by + ry * 0.8);
    cairo_line_to(cr, bx - rx * 0.15, h * 0.98);
    cairo_move_to(cr, bx + rx * 0.2, by + ry * 0.8);
    cairo_line_to(cr, bx + rx * 0.25, h * 0.98);
    setColour(cr, b.beak.scaled(0.8));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The body is filled after the tail and legs so it covers the tail root and the tops of the
    // legs.
    ellipsePath(cr, bx, by, rx, ry);
    setColour(cr, b.body);
    cairo_fill_preserve(cr);
    outline(cr, 1.0, 0.6);
    // Neck and head.
    const double hx = bx + rx * 0.8, hy = by - ry - h * (0.12 + 0.28 * b.neck);
    // The head centre sits 0.12h above the body top for neck 0 and 0.40h above for neck 1; the
    // raven's 0.1 gives about 0.15h, and the goose's 1.0 gives the tallest neck.
    cairo_move_to(cr, bx + rx * 0.45, by - ry * 0.5);
    cairo_curve_to(cr, hx - w * 0.02, by - ry, hx - w * 0.04, hy + h * 0.1, hx, hy);
    setColour(cr, b.body);
    cairo_set_line_width(cr, w * 0.09);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_arc(cr, hx, hy, w * 0.075, 0, 2 * kPi);
    setColour(cr, b.body);
    cairo_fill(cr);
    polygon(cr, {hx + w * 0.06, hy - h * 0.03, hx + w * 0.2, hy + h * 0.01, hx + w * 0.06, hy + h * 0.04});
    setColour(cr, b.beak);
    cairo_fill(cr);
    cairo_arc(cr, hx + w * 0.02, hy - h * 0.015, std::max(0.9, w * 0.015), 0, 2 * kPi);
    // The eye colour depends only on the body's red channel: above 0.5 the eye is near black,
    // otherwise bright red.
    cairo_set_source_rgb(cr, b.body.r > 0.5 ? 0.05 : 0.95, 0.05, 0.05);
    cairo_fill(cr);
    // Wing.
    cairo_move_to(cr, bx - rx * 0.6, by - ry * 0.2);
    // The wing is filled last so it lies over the body.
    cairo_curve_to(cr, bx - rx * 0.2, by - ry * 0.9, bx + rx * 0.5, by - ry * 0.6, bx + rx * 0.4, by + ry * 0.1);
    cairo_curve_to(cr, bx, by + ry * 0.4, bx - rx * 0.4, by + ry * 0.3, bx - rx * 0.6, by - ry * 0.2);
    setColour(cr, b.wing);
    cairo_fill(cr);
}

void drawPeacock(cairo_t* cr, double w, double h)
{
    // The fanned train first, then a blue bird in front of it.
    for (int i = 0; i < 11; ++i) {
        // Eleven feathers fan from 1.05π to 1.95π; with y pointing down these angles lie above the
        // centre, e.g. i = 5 gives 1.5π, straight up.
        const double a = kPi * (1.05 + 0.9 * i / 10.0);
        const double ex = w * 0.42 + std::cos(a) * w * 0.4, ey = h * 0.62 + std::sin(a) * h * 0.58;
        cairo_move_to(cr, w * 0.42, h * 0.62);
        cairo_line_to(cr, ex, ey);
        cairo_set_source_rgb(cr, 0.16, 0.45, 0.25);
        cairo_set_line_width(cr, w * 0.07);
        cairo_stroke(cr);
        // Each feather ends in an eye: a gold disc with a smaller blue disc on it.
        cairo_arc(cr, ex, ey, w * 0.045, 0, 2 * kPi);
        cairo_set_source_rgb(cr, 0.85, 0.7, 0.2);
        cairo_fill(cr);
        cairo_arc(cr, ex, ey, w * 0.022, 0, 2 * kPi);
        cairo_set_source_rgb(cr, 0.1, 0.2, 0.6);
        cairo_fill(cr);
    }
    // The bird is drawn after the train so the fan stays behind it.
    drawBird(cr, w, h, Bird{hex(0x1F4FA8), hex(0x1B6B5A), hex(0xC89A40), 0.5});
}

void drawGoose(cairo_t* cr, double w, double h)
{
    drawBird(cr, w, h, Bird{hex(0xEDEAE2), hex(0xC9C4B8), hex(0xE88A22), 1.0});
}
void drawRaven(cairo_t* cr, double w, double h)
{
    drawBird(cr, w, h, Bird{hex(0x1C1C24), hex(0x2C2C3A), hex(0x3A3A40), 0.1});
}

// Papers: a sheet of parchment with a few lines of writing or a drawing.
void paper(cairo_t* cr, double w, double h, int kind)
{
    // The sheet is a four-sided path whose bottom edge is a curve; it is filled with a diagonal
    // gradient and then outlined.
    cairo_move_to(cr, w * 0.06, h * 0.08);
    cairo_line_to(cr, w * 0.94, h * 0.04);
    cairo_line_to(cr, w * 0.96, h * 0.9);
    cairo_curve_to(cr, w * 0.6, h * 0.98, w * 0.3, h * 0.9, w * 0.04, h * 0.96);
    cairo_close_path(cr);
    setGradient(cr, 0, 0, w, h, hex(0xF2E4C0), hex(0xC8AE7A));
    cairo_fill_preserve(cr);
    outline(cr, 1.0, 0.7);
    // kind picks the drawing: 1 (map) and 2 (sheet music) return early, every other value draws
    // lines of writing, and only 0 adds the seal.
    cairo_set_line_width(cr, 1.0);
    if (kind == 1) { // map: coast line, dotted path and a red cross
        cairo_move_to(cr, w * 0.2, h * 0.2);
        cairo_curve_to(cr, w * 0.5, h * 0.1, w * 0.7, h * 0.5, w * 0.8, h * 0.8);
        cairo_set_source_rgb(cr, 0.4, 0.3, 0.2);
        cairo_stroke(cr);
        const double dash[] = {2, 2};
        cairo_set_dash(cr, dash, 2, 0);
        cairo_move_to(cr, w * 0.2, h * 0.8);
        cairo_curve_to(cr, w * 0.3, h * 0.5, w * 0.5, h * 0.6, w * 0.6, h * 0.4);
        cairo_stroke(cr);
        // The dash pattern stays in the cairo state, so it is cleared before the cross is stroked
        // solid.
        cairo_set_dash(cr, nullptr, 0, 0);
        cairo_move_to(cr, w * 0.55, h * 0.35);
        cairo_line_to(cr, w * 0.65, h * 0.45);
        cairo_move_to(cr, w * 0.65, h * 0.35);
        cairo_line_to(cr, w * 0.55, h * 0.45);
        cairo_set_source_rgb(cr, 0.75, 0.1, 0.1);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        return;
    }
    if (kind == 2) { // sheet music: staves with notes
        for (int st = 0; st < 2; ++st)
            for (int l = 0; l < 5; ++l) {
                const double y = h * (0.2 + st * 0.38) + l * h * 0.045;
                cairo_move_to(cr, w * 0.12, y);
                cairo_line_to(cr, w * 0.88, y);
            }
        cairo_set_source_rgba(cr, 0.2, 0.15, 0.1, 0.8);
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
        for (int n = 0; n < 6; ++n) {
            // Notes 0 to 2 sit on the first staff and 3 to 5 on the second, each group stepping
            // 0.03h down; they are filled with the staff colour still set above.
            const double x = w * (0.2 + n * 0.12), y = h * (0.26 + 0.03 * (n % 3) + (n > 2 ? 0.38 : 0));
            ellipsePath(cr, x, y, w * 0.03, h * 0.02);
            cairo_fill(cr);
        }
        return;
    }
    // Letters and recipes: lines of writing, a red seal on the letter.
    for (int l = 0; l < 6; ++l) {
        const double y = h * (0.2 + l * 0.11);
        cairo_move_to(cr, w * 0.14, y);
        // The last line stops at half width, and odd lines slope down by 0.6 pixel.
        cairo_line_to(cr, w * (l == 5 ? 0.5 : 0.86), y + (l % 2) * 0.6);
    }
    cairo_set_source_rgba(cr, 0.25, 0.15, 0.1, 0.75);
    cairo_stroke(cr);
    if (kind == 0) {
        cairo_arc(cr, w * 0.74, h * 0.8, w * 0.1, 0, 2 * kPi);
        cairo_set_source_rgb(cr, 0.7, 0.08, 0.1);
        cairo_fill(cr);
    }
}

void drawLocket(cairo_t* cr, double w, double h)
{
    // The chain is one loop that leaves and returns to the top of the case at (0.5w, 0.3h).
    cairo_move_to(cr, w * 0.5, h * 0.3);
    cairo_curve_to(cr, w * 0.1, 0, w * 0.9, 0, w * 0.5, h * 0.3);
    cairo_set_source_rgb(cr, 0.75, 0.75, 0.78);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // A heart-shaped silver case.
    cairo_move_to(cr, w * 0.5, h * 0.97);
    // Four curves trace the heart: from the bottom point up the left lobe, into the notch at
    // (0.5w, 0.42h), over the right lobe and back down.
    cairo_curve_to(cr, w * 0.05, h * 0.62, w * 0.08, h * 0.28, w * 0.32, h * 0.3);
    cairo_curve_to(cr, w * 0.42, h * 0.3, w * 0.48, h * 0.36, w * 0.5, h * 0.42);
    cairo_curve_to(cr, w * 0.52, h * 0.36, w * 0.58, h * 0.3, w * 0.68, h * 0.3);
    cairo_curve_to(cr, w * 0.92, h * 0.28, w * 0.95, h * 0.62, w * 0.5, h * 0.97);
    setSilver(cr, 0, h * 0.3, w, h);
    cairo_fill_preserve(cr);
    outline(cr, 1.0);
    drawStar(cr, w * 0.5, h * 0.6, w * 0.12, w * 0.05, 5, 0);
    cairo_set_source_rgb(cr, 0.6, 0.1, 0.2);
    cairo_fill(cr);
}

// Fills an ObjectSpec from its arguments; raw24 defaults to false.
ObjectSpec drawn(std::uint32_t id, const char* name, int longSide, double aspect, const char* groups, DrawFn fn,
                 bool raw24 = false)
{
    ObjectSpec s;
    s.uid = id;
    s.name = name;
    s.longSide = longSide;
    s.aspect = aspect;
    s.groups = groups;
    s.draw = std::move(fn);
    s.raw24 = raw24;
    return s;
}

} // namespace

std::vector<ObjectSpec> drawnOrdinaryObjects()
{
    // The list is built anew on each call.
    return {
        drawn(962000010, "Guiro", 46, 1.6, "m", drawGuiro),
        drawn(962000020, "Crossbow", 56, 1.0, "a", drawCrossbow, true),
        drawn(962000030, "Arrow", 56, 3.5, "ag", drawArrow),
        drawn(962000040, "Peacock", 56, 1.1, "gf", drawPeacock),
        drawn(962000050, "Goose", 48, 0.9, "fw", drawGoose, true),
        drawn(962000060, "Raven", 40, 1.1, "cgl", drawRaven),
        // Page-turn click sound: UIDs 900000501-900000541.
        drawn(900000501, "Old Letter", 38, 0.8, "sb", [](cairo_t* cr, double w, double h) { paper(cr, w, h, 0); }),
        drawn(900000502, "Treasure Map", 44, 1.3, "swc", [](cairo_t* cr, double w, double h) { paper(cr, w, h, 1); }),
        drawn(
            900000503, "Sheet Music", 42, 0.8, "m", [](cairo_t* cr, double w, double h) { paper(cr, w, h, 2); }, true),
        drawn(900000504, "Recipe Card", 36, 1.25, "k", [](cairo_t* cr, double w, double h) { paper(cr, w, h, 3); }),
        // The object the magnifying glass never reacts to.
        drawn(uid::locket, "Silver Locket", 30, 0.8, "bx", drawLocket),
        drawn(962000070, "Candle", 44, 0.4, "xcs",
              [](cairo_t* cr, double w, double h) { drawCandle(cr, w / 2, 2, h - 2); }),
    };
}

} // namespace contentgen::obj
