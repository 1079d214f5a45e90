// The house style of the interface pictures: dark wood and stone, candle light, gold trim,
// dark red panels, parchment. Every texture takes a seed so that pictures are reproducible.
#pragma once

#include "pictures/Canvas.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>

namespace contentgen::pic {

namespace palette {
inline constexpr Rgb panelRed = hex(0xA12323); // the game's own overlay fill colour
inline constexpr Rgb deepRed = hex(0x4E0D10);
inline constexpr Rgb wine = hex(0x6E1518);
inline constexpr Rgb gold = hex(0xD3A547);
inline constexpr Rgb goldLight = hex(0xFFEFB0);
inline constexpr Rgb goldDark = hex(0x6E4A12);
inline constexpr Rgb wood = hex(0x5A3419);
inline constexpr Rgb woodDark = hex(0x2A170B);
inline constexpr Rgb stone = hex(0x5D5650);
inline constexpr Rgb parchment = hex(0xEBDBB4);
inline constexpr Rgb ink = hex(0xA02222); // the journal's dark red text
inline constexpr Rgb brownInk = hex(0x5D3F2B);
inline constexpr Rgb cream = hex(0xF3E4C8);
inline constexpr Rgb silver = hex(0xD7E0EA);
inline constexpr Rgb candle = hex(0xFFC46B);
inline constexpr Rgb night = hex(0x141826);
} // namespace palette

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
// Closed polygon through the points x0, y0, x1, y1, ...
void polygon(cairo_t* cr, std::initializer_list<double> xy);
// A rounded rectangle filled with a vertical gradient.
void fillRounded(cairo_t* cr, double x, double y, double w, double h, double r, const Rgb& top, const Rgb& bottom);
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);

// Sources: linear gradients along (x0,y0)-(x1,y1).
void setGold(cairo_t* cr, double x0, double y0, double x1, double y1);
void setSilver(cairo_t* cr, double x0, double y0, double x1, double y1);
void setGradient(cairo_t* cr, double x0, double y0, double x1, double y1, const Rgb& from, const Rgb& to);
// Gradient through (position, 0xRRGGBB) stops.
void setStops(cairo_t* cr, double x0, double y0, double x1, double y1,
              std::initializer_list<std::pair<double, std::uint32_t>> stops);
void setRadial(cairo_t* cr, double cx, double cy, double r, const Rgb& inner, const Rgb& outer);

// A gold moulding along the current rounded rectangle: dark outer line, gold body, bright
// inner highlight.
void goldRim(cairo_t* cr, double x, double y, double w, double h, double r, double width);
// Small gold scroll ornament for a corner; `quarter` 0-3 turns it to the four corners
// (0 = top-left, 1 = top-right, 2 = bottom-right, 3 = bottom-left).
void cornerOrnament(cairo_t* cr, double x, double y, double size, int quarter);
// Red panel, gold moulding and corner ornaments.
void ornatePanel(cairo_t* cr, double x, double y, double w, double h, double r, double rim);
// A gilt picture frame `frame` px wide around a w x h picture, with corner ornaments.
void giltFrame(cairo_t* cr, double w, double h, double frame);
// A dark red velvet panel with a lighter centre.
void redPanel(cairo_t* cr, double x, double y, double w, double h, double r);
// A warm light falling off from (cx, cy).
void glow(cairo_t* cr, double cx, double cy, double radius, const Rgb& colour);
// Darkens the corners of the whole canvas.
void vignette(cairo_t* cr, double w, double h, double strength);

// Per-pixel textures that replace the rectangle's pixels (opaque).
void woodFill(Canvas& c, int x, int y, int w, int h, const Rgb& base, std::uint32_t seed, bool vertical = false);
void stoneFill(Canvas& c, int x, int y, int w, int h, std::uint32_t seed, const Rgb& base = palette::stone);
void parchmentFill(Canvas& c, int x, int y, int w, int h, std::uint32_t seed, const Rgb& base = palette::parchment);
// Subtle film grain over whatever is there (keeps alpha).
void grain(Canvas& c, std::uint32_t seed, double amount);

// Blurs the whole canvas (premultiplied, so also its alpha) with three box passes.
void blur(Canvas& c, int radius);
// Paints the shape drawn by `shape` as a soft shadow offset by (dx, dy).
void softShadow(Canvas& dst, const std::function<void(cairo_t*)>& shape, double dx, double dy, int radius,
                const Rgb& colour);

// Little pictures used on several sprites.
void drawShard(cairo_t* cr, double cx, double cy, double size, int shape, double glint);
void drawHandMirror(cairo_t* cr, double x, double y, double w, double h);
void drawKey(cairo_t* cr, double x, double y, double length, const Rgb& metal);
void drawPadlock(cairo_t* cr, double cx, double cy, double size, bool greyed);
void drawStar(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation);
// A wooden mirror-shard box: closed with a lock plate, or open showing the shard.
void drawShardBox(cairo_t* cr, double x, double y, double w, double h, bool open, int shard);
// A lit candle whose flame tip is at (x, y).
void drawCandle(cairo_t* cr, double x, double y, double height);
// A small painted book (journal icon).
void drawBook(cairo_t* cr, double x, double y, double w, double h);

} // namespace contentgen::pic
