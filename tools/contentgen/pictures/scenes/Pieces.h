// Furniture, fittings and props drawn in code, in scene coordinates. Light comes from the
// upper left unless a piece takes a side; the scene's light map shades them afterwards.
#pragma once

#include "pictures/Canvas.h"

#include <cstdint>

namespace contentgen::scenes {

using pic::Rgb;

namespace wood {
inline constexpr Rgb oak = pic::hex(0x7A5030);
inline constexpr Rgb walnut = pic::hex(0x4E2E18);
inline constexpr Rgb dark = pic::hex(0x2E1A0E);
inline constexpr Rgb pine = pic::hex(0xA07848);
inline constexpr Rgb grey = pic::hex(0x6E6458);
} // namespace wood

// A shaded box face with an optional lit top face of `topDepth` px (a table top seen from above).
void woodBlock(cairo_t* cr, double x, double y, double w, double h, const Rgb& c, double topDepth = 0);
// A table whose top's front edge is at y; legs reach the floor at floorY.
void table(cairo_t* cr, double x, double y, double w, double floorY, const Rgb& c, double topDepth = 18,
           const Rgb* cloth = nullptr);
// A chair seen from the front (back at the top); seat at seatY, floor at floorY.
void chair(cairo_t* cr, double cx, double seatY, double floorY, double w, const Rgb& c, const Rgb* cushion = nullptr);
// An upholstered armchair or sofa (`seats` cushions).
void sofa(cairo_t* cr, double x, double floorY, double w, double h, const Rgb& fabric, int seats);
// Shelves (boards at the given y's) between two uprights; books fill the boards except gaps.
void shelves(cairo_t* cr, double x, double y, double w, double h, int boards, const Rgb& c, std::uint32_t seed,
             bool books = true, double fill = 0.6);
// y of board i (0 = top) of shelves(x, y, w, h, boards).
double shelfBoardY(double y, double h, int boards, int i);
void books(cairo_t* cr, double x, double baseY, double w, double maxH, std::uint32_t seed);
// A fireplace on the back wall: opening w x h with its hearth at floorY; a burning fire.
void fireplace(cairo_t* cr, double cx, double floorY, double w, double h, bool stone, bool fire);
double mantelY(double floorY, double h);
void fire(cairo_t* cr, double cx, double baseY, double w, double h);
// Window onto a night sky with mullions; arched or square; with curtains if given.
void window(cairo_t* cr, double x, double y, double w, double h, bool arched, std::uint32_t seed,
            const Rgb* curtain = nullptr);
void curtain(cairo_t* cr, double x, double y, double w, double h, const Rgb& c, bool tiedLeft);
// A framed picture: 0-4 landscapes, 5-7 still lifes, 8-9 seascapes.
void framedPicture(cairo_t* cr, double x, double y, double w, double h, int variant);
void rug(cairo_t* cr, double x0, double x1, double yBack, double yFront, double slant, const Rgb& c);
void barrel(cairo_t* cr, double cx, double floorY, double w, double h);
// A barrel lying on its side, end towards the viewer.
void barrelEnd(cairo_t* cr, double cx, double cy, double r);
void crate(cairo_t* cr, double x, double floorY, double w, double h);
void chest(cairo_t* cr, double x, double floorY, double w, double h, const Rgb& c);
void candlestick(cairo_t* cr, double cx, double baseY, double h);
void candelabra(cairo_t* cr, double cx, double baseY, double h);
void chandelier(cairo_t* cr, double cx, double y, double w);
void torch(cairo_t* cr, double cx, double y);
// A lantern hanging or standing with its base at y.
void lantern(cairo_t* cr, double cx, double y, double h);
void pillar(cairo_t* cr, double x, double y, double w, double h, const Rgb& stone);
// A doorway: arched opening; `door` draws a closed plank door in it, else darkness.
void doorway(cairo_t* cr, double x, double y, double w, double h, bool door, const Rgb& wallStone);
void bars(cairo_t* cr, double x, double y, double w, double h, double spacing);
void chain(cairo_t* cr, double x0, double y0, double x1, double y1, double sag);
void hayBale(cairo_t* cr, double x, double floorY, double w, double h);
void hayPile(cairo_t* cr, double cx, double floorY, double w, double h);
void shield(cairo_t* cr, double cx, double cy, double size, const Rgb& field, int device);
void sword(cairo_t* cr, double x0, double y0, double x1, double y1);
void spear(cairo_t* cr, double x, double y0, double y1);
void armour(cairo_t* cr, double cx, double floorY, double h);
void banner(cairo_t* cr, double x, double y, double w, double h, const Rgb& c, int device);
void cauldron(cairo_t* cr, double cx, double baseY, double r, const Rgb& brew);
void pot(cairo_t* cr, double cx, double cy, double r, const Rgb& metal);
void jar(cairo_t* cr, double cx, double baseY, double w, double h, const Rgb& glaze);
void bottle(cairo_t* cr, double cx, double baseY, double h, const Rgb& glass);
void flask(cairo_t* cr, double cx, double baseY, double h, const Rgb& liquid);
void bed(cairo_t* cr, double x, double floorY, double w, double h, const Rgb& coverlet, bool posts);
void wardrobe(cairo_t* cr, double x, double floorY, double w, double h, const Rgb& c);
void plantPot(cairo_t* cr, double cx, double floorY, double h, std::uint32_t seed, bool palm);
void tree(cairo_t* cr, double cx, double groundY, double h, std::uint32_t seed, const Rgb& leaves);
void pine(cairo_t* cr, double cx, double groundY, double h, const Rgb& needles);
void bush(cairo_t* cr, double cx, double groundY, double w, double h, std::uint32_t seed, const Rgb& leaves,
          const Rgb* flowers = nullptr);
void grassTufts(cairo_t* cr, double x0, double x1, double y0, double y1, std::uint32_t seed, const Rgb& c);
void merlons(cairo_t* cr, double x0, double x1, double y, double h, double w, double gap, const Rgb& stone);
void wheel(cairo_t* cr, double cx, double cy, double r);
void well(cairo_t* cr, double cx, double floorY, double w);
void piano(cairo_t* cr, double x, double floorY, double w, double h);
void harp(cairo_t* cr, double x, double floorY, double h);
void lute(cairo_t* cr, double cx, double cy, double size, double angle);
void drum(cairo_t* cr, double cx, double floorY, double w, double h);
void musicStand(cairo_t* cr, double cx, double floorY, double h);
void cradle(cairo_t* cr, double x, double floorY, double w, double h);
void rockingHorse(cairo_t* cr, double x, double floorY, double w);
void toyBlocks(cairo_t* cr, double x, double floorY, double size, std::uint32_t seed);
void dressingTable(cairo_t* cr, double x, double floorY, double w, double h);
void foldingScreen(cairo_t* cr, double x, double floorY, double w, double h, const Rgb& c);
void dressForm(cairo_t* cr, double cx, double floorY, double h, const Rgb& dress);
void crystalBall(cairo_t* cr, double cx, double baseY, double r);
void saddle(cairo_t* cr, double cx, double y, double w);
void horseHead(cairo_t* cr, double cx, double y, double h, bool facingLeft);
void skull(cairo_t* cr, double cx, double baseY, double size);
void globe(cairo_t* cr, double cx, double floorY, double h);
void bench(cairo_t* cr, double x, double floorY, double w, double h, const Rgb& c);
void statue(cairo_t* cr, double cx, double floorY, double h);
void cobweb(cairo_t* cr, double x, double y, double size, int corner);

} // namespace contentgen::scenes
