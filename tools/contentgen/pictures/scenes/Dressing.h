// Dressing a scene with clutter: rows of small things on shelves, a table's setting, pegs with
// things hanging, baskets and sacks on the floor. Each piece is drawn in the scene's style and
// published as a decoration (never findable); free pegs are published as hooks.
#pragma once

#include "pictures/scenes/SceneBuilder.h"

namespace contentgen::scenes {

// What a row or setting is made of.
enum class Goods {
    Pantry,   // jars, crocks, bottles
    Books,    // books in blocks, a box
    Potions,  // flasks, bottles, small jars
    Toys,     // blocks, balls, little boxes
    Dishes,   // plates standing, cups, jugs
    Trinkets, // boxes, vases, small jars
    Tools,    // pots and pans, ladles, coils of rope
    Nature,   // stones, toadstools
    Pebbles,  // stones only (under water)
};

// Small things standing on a board from x0 to x1 with their bottoms at baseY, at most maxH
// tall, with a gap or two left for findable objects.
void shelfRow(SceneBuilder& b, double x0, double x1, double baseY, double maxH, Goods goods, int salt);
// A table's setting between x0 and x1 on a top whose front edge is at topY.
void tableSetting(SceneBuilder& b, double x0, double x1, double topY, double size, Goods goods, int salt);
// A rail of `pegs` pegs at y; things hang from every other peg, the rest are published as hooks.
void pegRail(SceneBuilder& b, double x0, double x1, double y, int pegs, double size, Goods goods, double scale,
             int salt);
// Things on the floor.
void basket(SceneBuilder& b, double cx, double floorY, double w, bool filled);
void sack(SceneBuilder& b, double cx, double floorY, double w);
void bucket(SceneBuilder& b, double cx, double floorY, double w);
void floorRug(SceneBuilder& b, double x0, double x1, double yBack, double yFront, const Rgb& c);
// Dresses what the scene has published so far: rows of `goods` (and `other` on every other
// surface) along table tops and shelves, peg rails at the top of wide wall spaces, a basket,
// sack or bucket at the ends of floor bands. Nothing is drawn over a cut-out.
void dressSurfaces(SceneBuilder& b, Goods goods, Goods other);
// `count` small things of `goods` strewn over the floor between rows y0 (sized `size0`) and y1
// (`size1`), x0-x1, nearer ones drawn over farther ones; none where a cut-out stands.
void scatter(SceneBuilder& b, double x0, double x1, double y0, double y1, double size0, double size1, int count,
             Goods goods, int salt);
// A piece standing at the front corner of the floor, drawn again in front of objects (a
// cut-out), so things can be tucked partly behind it.
enum class FrontProp {
    Barrel,
    Crate,
    Chest,
};
void frontProp(SceneBuilder& b, FrontProp kind, bool left, const Rgb& colour, const char* label);
// Registers a prop already drawn in code (a barrel, a crate, a chest) as a decoration.
inline void prop(SceneBuilder& b, const char* label, double x, double y, double w, double h)
{
    b.decor(label, x, y, w, h);
}

} // namespace contentgen::scenes
