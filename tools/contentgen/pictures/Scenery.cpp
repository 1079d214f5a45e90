/*
 * Paints procedural scenery with cairo: a lit stone hall backdrop, a starry night sky with a moon,
 * a castle silhouette, layered hills, and three kinds of framed painting (landscape, still life,
 * seascape). Positions, sizes and shades that should look random come from a Noise seeded by the
 * caller's seed or variant, so the same arguments repaint the same picture. The painting functions
 * clip to their rectangle and hold a Saved object for the whole call while changing clip and
 * transform. landscape reuses castle, and all of them draw with helpers such as glow, setGradient,
 * drawCandle and Saved.
 */
#include "pictures/Scenery.h"

#include "pictures/Noise.h"
#include "pictures/Paint.h"

#include <cmath>

namespace contentgen::pic {

namespace {
// Used for the full-circle arcs in this first block; the painting functions further down write the
// turn as 6.2832 instead.
constexpr double kPi = 3.14159265358979;
}

// Layers are painted in order: stone over the whole canvas, a multiply gradient that tints it
// darker toward the bottom, additive warm glows, the sconces with candles, then a vignette. The
// multiply pass comes before the glows so the glows are not darkened by it.
void hallBackdrop(Canvas& c, std::uint32_t seed)
{
    const int w = c.width(), h = c.height();
    stoneFill(c, 0, 0, w, h, seed, hex(0x574C44));
    cairo_t* cr = c.cr();
    // Warm light pooling from the sconces, cool shadow elsewhere.
    {
        Saved saved(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
        setGradient(cr, 0, 0, 0, h, hex(0x6B5A78), hex(0x3A2E2A));
        cairo_paint(cr);
    }
    {
        Saved saved(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
        // Each glow is centred slightly above its sconce (0.42h against 0.46h), with a radius of
        // 42% of the width. At w = 1000 that is a radius of 420 around x = 80 and x = 920.
        glow(cr, w * 0.08, h * 0.42, w * 0.42, hex(0xB8702A, 0.55));
        glow(cr, w * 0.92, h * 0.42, w * 0.42, hex(0xB8702A, 0.55));
    }
    // Two mirrored sconces at 8% and 92% of the width, matching the glow centres above.
    for (double x : {w * 0.08, w * 0.92}) {
        // Iron sconce.
        cairo_move_to(cr, x - 14, h * 0.46);
        // Trapezoid 28 wide at h*0.46, narrowing to 12 wide at h*0.5.
        cairo_line_to(cr, x + 14, h * 0.46);
        cairo_line_to(cr, x + 6, h * 0.5);
        cairo_line_to(cr, x - 6, h * 0.5);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 0.12, 0.1, 0.09);
        cairo_fill(cr);
        drawCandle(cr, x, h * 0.46 - 58, 58);
    }
    vignette(cr, w, h, 0.75);
}

// The sky gradient runs from near-black at y = 0 to a warm orange at the horizon. Its rectangle
// reaches 2 pixels past the horizon so no gap shows where the ground starts.
void nightSky(Canvas& c, double horizon, std::uint32_t seed)
{
    cairo_t* cr = c.cr();
    const double w = c.width();
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, horizon);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.04, 0.05, 0.12);
    cairo_pattern_add_color_stop_rgb(p, 0.55, 0.13, 0.12, 0.28);
    cairo_pattern_add_color_stop_rgb(p, 0.85, 0.42, 0.22, 0.3);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.8, 0.45, 0.3);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, 0, 0, w, horizon + 2);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    const Noise n(seed);
    for (int i = 0; i < 220; ++i) {
        // Stars stay in the top 80% of the sky. Separate second hash arguments give each star its
        // own x, y, size and brightness.
        const double x = n.hash(i, 1) * w, y = n.hash(i, 2) * horizon * 0.8;
        // A star's radius is 0.4 plus up to 0.7, or up to 1.5 when its fourth hash exceeds 0.93,
        // which gives a few larger stars.
        const double r = 0.4 + n.hash(i, 3) * (n.hash(i, 4) > 0.93 ? 1.5 : 0.7);
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        // Alpha fades toward the horizon. At y = 0 it is 0.35 to 0.95; at 80% of the horizon it is
        // only 0.35 to 0.47.
        cairo_set_source_rgba(cr, 1, 0.97, 0.9, 0.35 + 0.6 * n.hash(i, 5) * (1 - y / horizon));
        cairo_fill(cr);
    }
    // Moon with a halo, and wisps of cloud.
    const double mx = w * 0.78, my = horizon * 0.22;
    // The halo radius of 120 and moon radius of 30 are fixed pixels, not scaled to the canvas.
    glow(cr, mx, my, 120, hex(0xFFF1D0, 0.35));
    cairo_arc(cr, mx, my, 30, 0, 2 * kPi);
    // The radial gradient's centre is offset 8 up and left, so the moon's upper-left reads as lit.
    setRadial(cr, mx - 8, my - 8, 36, hex(0xFFFBEA), hex(0xE7D6B0));
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {
        const double cy = horizon * (0.18 + 0.12 * i), cx = n.hash(i, 9) * w;
        Saved saved(cr);
        cairo_translate(cr, cx, cy);
        // Squashing y to 0.12 turns circles of radius 160 to 240 into wisps only 19 to 29 pixels
        // tall. The five wisps step down from 18% to 66% of the horizon.
        cairo_scale(cr, 1, 0.12);
        cairo_arc(cr, 0, 0, 160 + 80 * n.hash(i, 10), 0, 2 * kPi);
        cairo_set_source_rgba(cr, 0.55, 0.45, 0.6, 0.12);
        cairo_fill(cr);
    }
}

// Drawn in local units where y = 0 is the ground and up is negative, scaled by s about (cx,
// ground). Every tower, wall and merlon joins one path that is filled once in a near-black, and
// lit windows are painted over it afterwards.
void castle(cairo_t* cr, double cx, double ground, double s, std::uint32_t seed)
{
    Saved saved(cr);
    cairo_translate(cr, cx, ground);
    cairo_scale(cr, s, s);
    const Noise n(seed);
    // Adds a tower's body plus either a spire 4 units wider on each side and w*1.3 tall, or
    // merlons w/10 wide every w/5. With w = 36 the loop stops before x+17, so it gives 5 merlons.
    auto tower = [&](double x, double w, double h, bool spire) {
        cairo_rectangle(cr, x - w / 2, -h, w, h);
        if (spire) {
            cairo_move_to(cr, x - w / 2 - 4, -h);
            cairo_line_to(cr, x, -h - w * 1.3);
            cairo_line_to(cr, x + w / 2 + 4, -h);
            cairo_close_path(cr);
        } else {
            for (double bx = x - w / 2; bx < x + w / 2 - 1; bx += w / 5)
                cairo_rectangle(cr, bx, -h - 8, w / 10, 8);
        }
    };
    tower(0, 70, 230, true);
    tower(-95, 46, 170, true);
    tower(95, 46, 180, true);
    tower(-160, 36, 120, false);
    tower(165, 40, 130, false);
    cairo_rectangle(cr, -170, -110, 340, 110);
    // The curtain wall's merlons are 9 wide every 17, from -170 up to 153, which gives 20 of them.
    for (double bx = -170; bx < 170; bx += 17)
        cairo_rectangle(cr, bx, -118, 9, 8);
    cairo_set_source_rgb(cr, 0.07, 0.06, 0.1);
    cairo_fill(cr);
    // Lit windows.
    for (int i = 0; i < 26; ++i) {
        // Candidate windows span x from -160 to 160 and y from -20 to -220.
        const double x = -160 + n.hash(i, 1) * 320, y = -20 - n.hash(i, 2) * 200;
        // inTower holds within 30 of the keep's centre or within 18 of the towers at ±95. Above
        // the wall top (y < -105) only those bands keep their windows, and about 30% of all
        // candidates are then dropped by the third hash.
        const bool inTower = std::abs(x) < 30 || std::abs(std::abs(x) - 95) < 18;
        if (y < -105 && !inTower)
            continue;
        if (n.hash(i, 3) < 0.3)
            continue;
        glow(cr, x + 2.5, y + 4, 14, hex(0xFFB347, 0.35));
        cairo_rectangle(cr, x, y, 5, 8);
        cairo_set_source_rgb(cr, 1.0, 0.78, 0.4);
        cairo_fill(cr);
    }
    // A round rose window in the keep.
    cairo_arc(cr, 0, -170, 11, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 1.0, 0.7, 0.35);
    cairo_fill(cr);
    // The glow goes on after the fill, so it lightens the rose window too.
    glow(cr, 0, -170, 30, hex(0xFFB347, 0.4));
}

// Two silhouette layers. The second sits 40 lower and is darker; it is drawn later, so it covers
// the first.
void hills(cairo_t* cr, double w, double h, double y, std::uint32_t seed)
{
    const Noise n(seed);
    for (int layer = 0; layer < 2; ++layer) {
        const double base = y + layer * 40;
        cairo_move_to(cr, 0, h);
        for (int x = 0; x <= w; x += 8)
            cairo_line_to(cr, x, base - 50 * n.fbm(x * 0.004 + layer * 10, layer, 3) + 25);
        // With a fractional w the last sample falls short of w, and this line drops straight to
        // the bottom-right corner.
        cairo_line_to(cr, w, h);
        cairo_close_path(cr);
        if (layer == 0)
            cairo_set_source_rgb(cr, 0.08, 0.08, 0.13);
        else
            cairo_set_source_rgb(cr, 0.04, 0.04, 0.07);
        cairo_fill(cr);
    }
}

} // namespace contentgen::pic

namespace contentgen::pic {

// The variant picks the sky palette (variant % 5), lake or meadow (even or odd), and whether a
// castle appears (skipped when variant % 3 == 1). For example, variant 3 gives an overcast meadow
// with a castle, and variant 4 a dusk lake without one. The variant also seeds the Noise.
void landscape(cairo_t* cr, double x, double y, double w, double h, int variant)
{
    Saved saved(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    const Noise n(static_cast<std::uint32_t>(variant * 104729 + 7));
    struct Sky {
        Rgb top, bottom, sun;
    };
    static const Sky skies[5] = {
        {hex(0x2E5C9A), hex(0xF2D7A0), hex(0xFFF6D0)}, // morning
        {hex(0x1A1F4A), hex(0xE07848), hex(0xFFD080)}, // sunset
        {hex(0x0A0E22), hex(0x34406A), hex(0xF4F0DC)}, // moonlit
        {hex(0x6A8CB0), hex(0xDCE6E8), hex(0xFFFFFF)}, // overcast day
        {hex(0x3A2A5A), hex(0xF0A070), hex(0xFFE0A0)}, // dusk
    };
    // The index is only in range for a non-negative variant.
    const Sky& sky = skies[variant % 5];
    // The horizon falls between 50% and 62% of the frame height.
    const double horizon = y + h * (0.5 + 0.12 * n.hash(1, 1));
    setGradient(cr, 0, y, 0, horizon, sky.top, sky.bottom);
    // Because of the clip, cairo_paint only covers the frame rectangle.
    cairo_paint(cr);
    // The sun is placed between 20% and 80% across and between 15% and 30% down.
    const double sunX = x + w * (0.2 + 0.6 * n.hash(2, 2)), sunY = y + h * (0.15 + 0.15 * n.hash(3, 3));
    glow(cr, sunX, sunY, w * 0.25, sky.sun.withAlpha(0.5));
    cairo_arc(cr, sunX, sunY, w * 0.04, 0, 6.2832);
    setColour(cr, sky.sun);
    cairo_fill(cr);
    // Clouds.
    for (int i = 0; i < 4; ++i) {
        Saved s(cr);
        cairo_translate(cr, x + w * n.hash(i, 5), y + h * (0.1 + 0.25 * n.hash(i, 6)));
        cairo_scale(cr, 1, 0.3);
        cairo_arc(cr, 0, 0, w * (0.08 + 0.08 * n.hash(i, 7)), 0, 6.2832);
        setColour(cr, sky.bottom.mixed(hex(0xFFFFFF), 0.4).withAlpha(0.35));
        cairo_fill(cr);
    }
    // Mountains in three hazy layers.
    for (int layer = 0; layer < 3; ++layer) {
        // The mountain bases sit at 0.12h, 0.07h and 0.02h above the horizon. Each later, nearer
        // layer has peaks cut by 25% more and a colour mixed further toward dark green (0.3, 0.6,
        // 0.9). Starting and ending at horizon+2 makes the fills overlap the ground band.
        const double base = horizon - h * (0.12 - 0.05 * layer);
        cairo_move_to(cr, x, horizon + 2);
        for (int i = 0; i <= 24; ++i) {
            const double px = x + w * i / 24.0;
            cairo_line_to(cr, px, base - h * 0.22 * n.fbm(i * 0.25 + layer * 7, variant, 3) * (1 - 0.25 * layer));
        }
        cairo_line_to(cr, x + w, horizon + 2);
        cairo_close_path(cr);
        const Rgb far = sky.bottom.mixed(sky.top, 0.5), nearC = hex(0x1E2A22);
        setColour(cr, far.mixed(nearC, 0.3 + 0.3 * layer));
        cairo_fill(cr);
    }
    // Water or meadow below the horizon.
    const bool lake = variant % 2 == 0;
    if (lake) {
        setGradient(cr, 0, horizon, 0, y + h, sky.bottom.scaled(0.8), sky.top.scaled(0.6));
        cairo_rectangle(cr, x, horizon, w, y + h - horizon);
        cairo_fill(cr);
        // All 18 ripple lines build one path and are stroked in a single call.
        for (int i = 0; i < 18; ++i) {
            const double ly = horizon + (y + h - horizon) * n.hash(i, 9);
            const double lx = x + w * n.hash(i, 10);
            cairo_move_to(cr, lx, ly);
            cairo_line_to(cr, lx + w * 0.08, ly);
        }
        cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        // The sun's reflection is a trapezoid 6% of the width at the horizon, narrowing to 2% at
        // the bottom edge.
        cairo_move_to(cr, sunX - w * 0.03, horizon + 4);
        cairo_line_to(cr, sunX + w * 0.03, horizon + 4);
        cairo_line_to(cr, sunX + w * 0.01, y + h);
        cairo_line_to(cr, sunX - w * 0.01, y + h);
        cairo_close_path(cr);
        setColour(cr, sky.sun.withAlpha(0.25));
        cairo_fill(cr);
    } else {
        setGradient(cr, 0, horizon, 0, y + h, hex(0x4A6A32), hex(0x1A2A12));
        cairo_rectangle(cr, x, horizon, w, y + h - horizon);
        cairo_fill(cr);
    }
    if (variant % 3 != 1)
        castle(cr, x + w * (0.3 + 0.4 * n.hash(4, 4)), horizon + 2, w / 1400.0 * (1.2 + 0.6 * n.hash(5, 5)),
               static_cast<std::uint32_t>(variant));
    // Foreground trees on the sides.
    for (int side = 0; side < 2; ++side) {
        const double tx = side == 0 ? x + w * 0.08 : x + w * 0.9;
        // Trees are 45% to 65% of the frame height, with a trunk of 35% of that. The three canopy
        // circles rise and shrink, and each is lighter green than the one below.
        const double th = h * (0.45 + 0.2 * n.hash(side, 12));
        cairo_rectangle(cr, tx - 3, y + h - th * 0.35, 6, th * 0.35);
        cairo_set_source_rgb(cr, 0.15, 0.09, 0.05);
        cairo_fill(cr);
        for (int k = 0; k < 3; ++k) {
            cairo_arc(cr, tx + (k - 1) * w * 0.03, y + h - th * (0.45 + 0.15 * k), w * (0.07 - 0.012 * k), 0, 6.2832);
            setColour(cr, hex(0x1C3418).mixed(hex(0x3A5A26), 0.3 * k));
            cairo_fill(cr);
        }
    }
}

} // namespace contentgen::pic

namespace contentgen::pic {

// Draws in a fixed 400x380 design space scaled to the rectangle, so every coordinate below is in
// those units.
void stillLife(cairo_t* cr, double x, double y, double w, double h, int variant)
{
    Saved saved(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / 400.0, h / 380.0);
    const Noise n(static_cast<std::uint32_t>(variant * 7717 + 3));
    // Dark wall with light from the left; a table with a red cloth.
    setRadial(cr, 120, 120, 420, hex(0x5A4A36), hex(0x120C08));
    cairo_paint(cr);
    // The table top slopes from y = 270 on the left to 250 on the right.
    polygon(cr, {0, 270, 400, 250, 400, 380, 0, 380});
    setGradient(cr, 0, 250, 0, 380, hex(0x8A1E22), hex(0x3A080A));
    cairo_fill(cr);
    // Five cloth folds join one path and are stroked together in one call.
    for (int i = 0; i < 5; ++i) {
        cairo_move_to(cr, 40 + i * 80, 262 - i * 4);
        cairo_curve_to(cr, 50 + i * 80, 310, 30 + i * 80, 340, 44 + i * 80, 380);
    }
    cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    // Vase with flowers.
    const double vx = 150 + 40 * n.hash(1, 1);
    cairo_move_to(cr, vx - 30, 262);
    cairo_curve_to(cr, vx - 50, 220, vx - 20, 190, vx - 14, 170);
    cairo_line_to(cr, vx + 14, 170);
    cairo_curve_to(cr, vx + 20, 190, vx + 50, 220, vx + 30, 262);
    cairo_close_path(cr);
    setGradient(cr, vx - 40, 0, vx + 40, 0, hex(0x2A4A6A), hex(0x0E1A2A));
    cairo_fill(cr);
    for (int i = 0; i < 14; ++i) {
        // Angles from -2.6 to -0.4 radians have a negative sine, so every flower lies above the
        // vase neck. The 0.9 factor flattens the bouquet a little.
        const double a = -2.6 + 2.2 * n.hash(i, 2), r = 40 + 70 * n.hash(i, 3);
        const double fx = vx + r * std::cos(a), fy = 170 + r * std::sin(a) * 0.9;
        cairo_move_to(cr, vx, 172);
        cairo_line_to(cr, fx, fy);
        cairo_set_source_rgb(cr, 0.16, 0.3, 0.12);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        // A function-local static, so the table is built once and not per loop pass.
        static const std::uint32_t colours[4] = {0xE8C040, 0xD83040, 0xF0E8E0, 0xB05090};
        drawStar(cr, fx, fy, 12 + 6 * n.hash(i, 4), 6, 6, n.hash(i, 5));
        setColour(cr, hex(colours[i % 4]));
        cairo_fill(cr);
        cairo_arc(cr, fx, fy, 4, 0, 6.2832);
        setColour(cr, hex(0x5A3A10));
        cairo_fill(cr);
    }
    // Fruit.
    for (int i = 0; i < 4; ++i) {
        // Odd-numbered fruit sit 8 units lower and are yellow; even-numbered ones are red.
        const double fx = 250 + i * 30 + 10 * n.hash(i, 6), fy = 262 + (i % 2) * 8;
        cairo_arc(cr, fx, fy, 17, 0, 6.2832);
        setRadial(cr, fx - 6, fy - 6, 20, hex(i % 2 ? 0xF0D050 : 0xE04A2A), hex(i % 2 ? 0x7A5A10 : 0x5A100A));
        cairo_fill(cr);
    }
    drawCandle(cr, 340, 150, 100);
}

// Uses the same 400x380 design space as stillLife. The sky covers y 0 to 230 and the sea from 230
// down.
void seascape(cairo_t* cr, double x, double y, double w, double h, int variant)
{
    Saved saved(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / 400.0, h / 380.0);
    const Noise n(static_cast<std::uint32_t>(variant * 3571 + 11));
    setStops(cr, 0, 0, 0, 230, {{0, 0x1A2440}, {0.6, 0x6A6A88}, {1, 0xE8B078}});
    cairo_paint(cr);
    for (int i = 0; i < 7; ++i) {
        Saved cloud(cr);
        cairo_translate(cr, 400 * n.hash(i, 1), 40 + 140 * n.hash(i, 2));
        cairo_scale(cr, 1, 0.35);
        cairo_arc(cr, 0, 0, 50 + 60 * n.hash(i, 3), 0, 6.2832);
        cairo_set_source_rgba(cr, 0.85, 0.8, 0.85, 0.18);
        cairo_fill(cr);
    }
    // Sea in bands of waves.
    setGradient(cr, 0, 230, 0, 380, hex(0x2A4A5A), hex(0x0A1820));
    cairo_rectangle(cr, 0, 230, 400, 150);
    cairo_fill(cr);
    for (int row = 0; row < 12; ++row) {
        // Row spacing grows quadratically to suggest perspective: row 0 is at 236, row 9 at about
        // 379, and rows 10 and 11 (406 and 435) fall below 380 and are clipped. Amplitude, alpha
        // and line width also grow with the row.
        const double wy = 236 + row * row * 1.1 + row * 6;
        cairo_move_to(cr, 0, wy);
        for (int i = 0; i <= 20; ++i)
            cairo_line_to(cr, i * 20, wy + std::sin(i * 1.3 + row) * (1 + row * 0.4));
        cairo_set_source_rgba(cr, 0.8, 0.9, 0.95, 0.12 + 0.02 * row);
        cairo_set_line_width(cr, 1 + row * 0.2);
        cairo_stroke(cr);
    }
    // The ship: hull, masts and sails, leaning into the wind.
    const double sx = 150 + 100 * n.hash(5, 5);
    Saved ship(cr);
    cairo_translate(cr, sx, 250);
    cairo_rotate(cr, -0.05);
    cairo_move_to(cr, -70, -10);
    cairo_line_to(cr, 70, -14);
    cairo_line_to(cr, 50, 16);
    cairo_line_to(cr, -54, 16);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.18, 0.1, 0.06);
    cairo_fill(cr);
    for (int m = -1; m <= 1; ++m) {
        cairo_move_to(cr, m * 38, -10);
        // The centre mast reaches -120; the masts at ±38 are 20 shorter.
        cairo_line_to(cr, m * 38, -120 + std::abs(m) * 20);
        cairo_set_source_rgb(cr, 0.15, 0.1, 0.06);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        for (int sail = 0; sail < 2; ++sail) {
            // Two sails per mast, each 40 tall and 48 apart. On the centre mast they span -112 to
            // -72 and -64 to -24.
            const double top = -112 + std::abs(m) * 20 + sail * 48;
            cairo_move_to(cr, m * 38 - 26, top);
            cairo_line_to(cr, m * 38 + 26, top);
            cairo_curve_to(cr, m * 38 + 32, top + 20, m * 38 + 30, top + 34, m * 38 + 24, top + 40);
            cairo_line_to(cr, m * 38 - 24, top + 40);
            cairo_curve_to(cr, m * 38 - 18, top + 30, m * 38 - 20, top + 14, m * 38 - 26, top);
            setGradient(cr, m * 38 - 26, 0, m * 38 + 30, 0, hex(0xF4E8D0), hex(0xA89878));
            cairo_fill(cr);
        }
    }
}

} // namespace contentgen::pic
