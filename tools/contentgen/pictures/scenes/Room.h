// The room shell of an indoor scene in one-point perspective: back wall, floor, side walls and
// ceiling, each textured per pixel in its own plane, plus the light that falls on it.
#pragma once

#include "pictures/Canvas.h"
#include "pictures/scenes/SceneLayout.h"

#include <cstdint>

namespace contentgen::scenes {

using pic::Canvas;
using pic::Rgb;

enum class Texture {
    Stone,      // dressed blocks with mortar
    RoughStone, // cellar rubble
    Plaster,
    Panelling, // wooden wainscot below, plaster above (walls only)
    Wallpaper, // damask stripes
    Boards,    // vertical boards (stable, attic, wagon walls)
    Planks,    // floorboards running into the room
    Flagstones,
    Tiles, // chequered marble
    Cobbles,
    Straw, // straw over earth
    Beams, // ceiling: dark beams across plaster
};

struct Room {
    double L = 170, T = 90, R = 630, B = 330; // back wall
    double vx = 400, vy = 250;                // vanishing point (eye height)
    double focal = 900;                       // depth of the texture grid
    double floorScale = 2.5;                  // finer floor pattern than the walls'
    Texture wall = Texture::Stone, floor = Texture::Planks, ceiling = Texture::Beams;
    Rgb wallColour{0.45, 0.4, 0.36}, floorColour{0.42, 0.28, 0.16}, ceilingColour{0.3, 0.24, 0.2};
    double wainscot = 0.35; // Panelling: share of the wall height that is wood

    // Size of things standing on the floor at screen row y, relative to the front (y 495).
    double scaleAt(double floorY) const;
    // Left and right edges of the floor at row y.
    double floorLeft(double y) const;
    double floorRight(double y) const;
    // A point on a side wall: x on screen, v the height in back-wall coordinates (T..B).
    double sideY(double x, double v) const;
};

// Pastes a picture painted flat onto a side wall: its left edge at screen x0, right edge at
// x1, its top at wall height vTop (back-wall coordinates), foreshortened column by column.
void pasteOnSideWall(cairo_t* cr, const Room& room, Canvas& flat, double x0, double x1, double vTop);

// Paints the shell over the whole canvas (opaque).
void paintRoom(Canvas& c, const Room& room, std::uint32_t seed);
// Texture colour at plane coordinates (u, v), in back-wall pixels.
Rgb textureAt(Texture t, const Rgb& base, double u, double v, std::uint32_t seed, double wainscotY);

// A flat textured rectangle facing the viewer (a wall, a tower, a block of masonry).
void flatTexture(Canvas& c, double x, double y, double w, double h, Texture t, const Rgb& base, std::uint32_t seed);
// Rounds a flat rectangle into a cylinder (a tower) by shading its sides.
void cylinderShade(cairo_t* cr, double x, double y, double w, double h);

// Open ground from `top` down to the canvas bottom, textured in perspective towards (vx, horizon).
void paintGround(Canvas& c, double horizon, double top, double vx, Texture t, const Rgb& base, std::uint32_t seed);

// Multiplies every pixel by the light map (see LightMap::at).
void applyLight(Canvas& c, const LightMap& light);
// A soft contact shadow on the floor under a piece standing at (cx, y), w wide.
void floorShadow(cairo_t* cr, double cx, double y, double w, double strength = 0.55);

} // namespace contentgen::scenes
