// The castle's working and hidden places: attic, staircase, stables, armory, kitchen, tower
// base, wine cellar, dungeon, alchemist's lair, the gypsy's wagon and the conservatory.
#include "pictures/scenes/Compositions.h"
#include "pictures/scenes/Dressing.h"

#include "pictures/Noise.h"

#include <string>

namespace contentgen::scenes {

using pic::hex;

namespace {
// Stone colour shared by the tower base. Its stair blocks use it at 1.1 times, its doorway uses it
// as is and its pillar cut-out uses it at 0.9 times, so changing it shifts all three together.
const Rgb kStone = hex(0x8A8276);
} // namespace

// Builds the attic in a fixed order. First it sets the room box, then it paints props only when
// b.painting() is true, then it registers surfaces, a cut-out, props and lights on every pass. The
// registration calls run whether or not anything is painted, so their hard-coded coordinates are
// kept in step with the painted props by hand. Moving a prop means editing both places.
void attic(SceneBuilder& b)
{
    Room room;
    // Narrower and lower back wall than the rooms that keep the default box. The rafters and
    // cobwebs below assume L 230, R 570 and T 150.
    room.T = 150, room.B = 320, room.L = 230, room.R = 570, room.vy = 250;
    room.wall = Texture::Boards;
    room.wallColour = hex(0xA87448);
    room.floor = Texture::Planks;
    room.floorColour = hex(0x8E5E36);
    room.ceiling = Texture::Boards;
    room.ceilingColour = hex(0x6A5038);
    b.room(room);
    cairo_t* cr = b.cr();
    if (b.painting()) {
        // The roof slopes: rafters from the ridge down to the floor on both sides.
        for (int i = 0; i < 5; ++i) {
            // t runs 0, 0.25, 0.5, 0.75, 1, sliding each rafter foot from the back wall edge out
            // to the canvas edge. At t 1, xl is 0, xr is 800 and the ridge point yTop - 40 is -40,
            // above the picture.
            const double t = i / 4.0, xl = 230 - t * 230, xr = 570 + t * 230, yTop = 150 - t * 150;
            // Both rafters of a pair are added to one path and filled together by the single fill
            // below, with the gradient set after the polygons.
            pic::polygon(cr, {400, yTop - 40, xl, 600 - t * 10, xl + 24, 600, 400, yTop - 14});
            pic::polygon(cr, {400, yTop - 40, xr, 600 - t * 10, xr - 24, 600, 400, yTop - 14});
            pic::setGradient(cr, 0, 0, 0, 600, hex(0x3A2414), hex(0x1E120A));
            cairo_fill(cr);
        }
        // A round window in the gable.
        cairo_arc(cr, 400, 200, 34, 0, 6.2832);
        cairo_set_source_rgb(cr, 0.15, 0.12, 0.1);
        cairo_set_line_width(cr, 10);
        cairo_stroke_preserve(cr);
        pic::setGradient(cr, 0, 166, 0, 234, hex(0x141A38), hex(0x6A5070));
        cairo_fill(cr);
        cairo_arc(cr, 412, 186, 7, 0, 6.2832);
        pic::setColour(cr, hex(0xF4ECD0));
        cairo_fill(cr);
        // The glazing cross is stroked with the pale colour set for the moon, because no new
        // source is set before this stroke.
        cairo_move_to(cr, 366, 200);
        cairo_line_to(cr, 434, 200);
        cairo_move_to(cr, 400, 166);
        cairo_line_to(cr, 400, 234);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        // Trunks, crates, a dress form under a sheet, an old chair, a mirror leaning.
        floorShadow(cr, 300, 360, 160);
        chest(cr, 240, 360, 130, 70, hex(0x6A4A2A));
        crate(cr, 470, 350, 80, 60);
        crate(cr, 490, 300, 60, 50);
        dressForm(cr, 580, 400, 180, hex(0xD8D0C0));
        chair(cr, 160, 420, 470, 64, wood::walnut, nullptr);
        pic::roundedRect(cr, 380, 270, 60, 90, 26);
        pic::setSilver(cr, 380, 270, 440, 360);
        cairo_fill_preserve(cr);
        pic::setGold(cr, 380, 270, 440, 360);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        // The cobweb corners sit one pixel inside the back wall corners (230, 150) and (570, 150).
        // The last argument tells the left web from the right one.
        cobweb(cr, 231, 151, 60, 0);
        cobweb(cr, 569, 151, 60, 1);
        lantern(cr, 400, 460, 40);
    }
    // These spans repeat the painted chest and crates a few pixels in from their edges, so they
    // must move whenever those props move.
    b.top(244, 366, 296, 50, 0.6, "trunk lid");
    b.top(494, 546, 250, 40, 0.55, "top crate");
    b.top(470, 550, 290, 30, 0.6, "lower crate, beside the top one");
    b.top(136, 184, 414, 40, 0.85, "chair seat");
    b.floorBand(240, 560, 370, 430, 70, 0.7, "floorboards, middle");
    b.floorBand(60, 740, 450, 492, 110, 1.0, "floorboards, front");
    b.niche(360, 330, 100, 30, 0.55, "in front of the mirror");
    b.wall(240, 160, 110, 100, 0.5, "gable wall, left");
    // The sheeted chair is drawn only through this lambda, in the box 640–800 by 300–495. Its path
    // ends at y 495, the bottom of that box (300 + 195), as every cut-out in this file does.
    b.cutOut(640, 300, 160, 195, "sheeted chair", [&](cairo_t* c) {
        cairo_move_to(c, 650, 495);
        cairo_curve_to(c, 640, 380, 680, 300, 720, 305);
        cairo_curve_to(c, 770, 300, 800, 360, 800, 495);
        cairo_close_path(c);
        pic::setGradient(c, 650, 0, 800, 0, hex(0xE8E4D8), hex(0x8A8478));
        cairo_fill(c);
    });
    frontProp(b, FrontProp::Crate, true, wood::pine, "crate, front left");
    // Two scatter passes over almost the same floor rectangle, one for trinkets and one for books.
    // They differ in their last argument (1 and 2) and their y range.
    scatter(b, 200, 640, 345, 480, 16, 32, 5, Goods::Trinkets, 1);
    scatter(b, 200, 640, 350, 485, 16, 32, 5, Goods::Books, 2);
    dressSurfaces(b, Goods::Trinkets, Goods::Books);
    // The light centres match painted sources. (400, 200) is the round window, with the cool tint.
    // (400, 430) sits just above the lantern at (400, 460), with the warm tint.
    b.light(hex(0x8A8090), {{400, 200, 300, hex(0xB0C0E8, 0.35)}, {400, 430, 260, hex(0xFFB060, 0.6)}});
    finish(b);
}

// Same order as the other rooms: room box, guarded painting, then unconditional surface and light
// registration that must track the painted geometry.
void staircase(SceneBuilder& b)
{
    // The room keeps the default box; only textures, colours, wainscot and floor scale change.
    Room room;
    room.wall = Texture::Panelling;
    room.wallColour = hex(0x8A6A5A);
    room.wainscot = 0.25;
    room.floor = Texture::Tiles;
    room.floorColour = hex(0xD0C8B8);
    room.floorScale = 1.3;
    room.ceiling = Texture::Plaster;
    room.ceilingColour = hex(0xD8C8A8);
    b.room(room);
    cairo_t* cr = b.cr();
    const Rgb red = hex(0x8A1C20);
    if (b.painting()) {
        // A grand flight rising from the right front to a landing on the back wall.
        const int steps = 10;
        // Steps are drawn from the highest (i = 9) down to i = 0, so each nearer, lower step
        // paints over the one behind it. With t = i / 10 the top step has t 0.9, giving x0 354, x1
        // 604 and y 255.
        for (int i = steps - 1; i >= 0; --i) {
            const double t = static_cast<double>(i) / steps;
            const double x0 = 300 + t * 60, x1 = 640 - t * 40, y = 480 - t * 250, h = 25;
            // woodBlock takes x, y, width and height here: the tread spans x0 to x1 and rises h
            // above y.
            woodBlock(cr, x0, y - h, x1 - x0, h, hex(0xB8A890), 8);
            // The red runner is inset 40 from each tread end and rises 8 above the tread.
            cairo_rectangle(cr, x0 + 40, y - h - 8, x1 - x0 - 80, 8 + h * 0.3);
            pic::setColour(cr, red);
            cairo_fill(cr);
        }
        woodBlock(cr, 330, 150, 300, 80, hex(0xB8A890), 12);
        // Banister rail and balusters.
        cairo_move_to(cr, 300, 390);
        cairo_line_to(cr, 360, 140);
        cairo_set_source_rgb(cr, 0.25, 0.14, 0.07);
        cairo_set_line_width(cr, 8);
        cairo_stroke(cr);
        for (int i = 0; i < 10; ++i) {
            const double t = i / 10.0;
            cairo_move_to(cr, 300 + t * 60, 390 - t * 250);
            cairo_line_to(cr, 300 + t * 60, 460 - t * 250);
        }
        // All ten balusters are built as one path and stroked together here.
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        framedPicture(cr, 190, 110, 70, 90, 5);
        framedPicture(cr, 460, 60, 90, 60, 2);
        framedPicture(cr, 660, 130, 60, 80, 7);
        plantPot(cr, 230, 360, 140, b.seed(6), true);
        table(cr, 140, 380, 110, 440, wood::walnut, 16);
        candelabra(cr, 190, 364, 42);
        chandelier(cr, 420, 20, 110);
    }
    // Only every other stair gets a surface (i = 0, 2, 4, 6, 8), labelled stair 1, 3, 5, 7, 9.
    // Each spans the runner, 40 in from the tread ends, at the tread top y - 25. At i 4 (t 0.4)
    // this gives 364–584 at y 355, with the fifth value 0.9 - 0.16 = 0.74.
    for (int i = 0; i < 10; i += 2) {
        const double t = i / 10.0;
        b.top(340 + t * 60, 600 - t * 40, 480 - t * 250 - 25, 50, 0.9 - t * 0.4, "stair " + std::to_string(i + 1));
    }
    // The landing surface spans the landing block painted at x 330 with width 300, 10 in from each
    // end.
    b.top(340, 620, 142, 50, 0.45, "landing");
    b.top(144, 246, 364, 60, 0.8, "hall table");
    b.floorBand(20, 300, 450, 492, 110, 1.0, "hall floor, front");
    b.floorBand(170, 300, 345, 380, 60, 0.55, "floor by the palm");
    b.wall(180, 210, 100, 60, 0.5, "wall under the portrait");
    // The newel post is drawn only in this cut-out. The pillar reaches from y 320 down 175 to 495,
    // the bottom of the 300 + 195 box.
    b.cutOut(250, 300, 90, 195, "newel post", [&](cairo_t* c) {
        pillar(c, 270, 320, 40, 175, hex(0x6A3A1E));
        cairo_arc(c, 290, 310, 18, 0, 6.2832);
        pic::setColour(c, hex(0x7A4A24));
        cairo_fill(c);
    });
    frontProp(b, FrontProp::Chest, false, hex(0x5A3A2A), "chest, front right");
    dressSurfaces(b, Goods::Trinkets, Goods::Books);
    // Light centres track painted sources: (420, 80) is below the chandelier hung at (420, 20),
    // and (190, 330) is above the candelabra at (190, 364).
    b.light(hex(0x9A8A88), {{420, 80, 320, hex(0xFFD890, 0.5)}, {190, 330, 160, hex(0xFFB060, 0.5)}});
    finish(b);
}

void stables(SceneBuilder& b)
{
    Room room;
    room.wall = Texture::Boards;
    room.wallColour = hex(0x9C6A3A);
    room.floor = Texture::Straw;
    room.floorColour = hex(0x8A6A3A);
    room.floorScale = 1.0;
    room.ceiling = Texture::Beams;
    room.ceilingColour = hex(0x5A4430);
    b.room(room);
    cairo_t* cr = b.cr();
    if (b.painting()) {
        // Three stalls along the back wall with half doors, a horse looking out of the middle one.
        for (int i = 0; i < 3; ++i) {
            const double x = 180 + i * 150;
            woodBlock(cr, x, 230, 140, 100, hex(0x6A4424));
            cairo_move_to(cr, x + 6, 236);
            cairo_line_to(cr, x + 134, 324);
            cairo_move_to(cr, x + 134, 236);
            cairo_line_to(cr, x + 6, 324);
            cairo_set_source_rgba(cr, 0.2, 0.1, 0.05, 0.8);
            cairo_set_line_width(cr, 6);
            cairo_stroke(cr);
            cairo_rectangle(cr, x - 6, 90, 12, 240);
            pic::setColour(cr, hex(0x4A2C14));
            cairo_fill(cr);
        }
        // The horse sits at x 400, the centre of the middle stall (330–470).
        horseHead(cr, 400, 120, 140, true);
        // This rail block spans 180–620 across all three stalls. The rail surface registered below
        // uses the same span.
        woodBlock(cr, 180, 230, 440, 10, hex(0x5A3A1A));
        // Tack on the wall: saddle on a rack, bridle and horseshoe.
        saddle(cr, 100, 200, 90);
        // Angles 0.2 to 2.9 pass through π/2, which points down in cairo's y-down space. This
        // draws the lower part of the circle and leaves a shoe shape open at the top.
        cairo_arc(cr, 700, 190, 22, 0.2, 2.9);
        cairo_set_source_rgb(cr, 0.35, 0.2, 0.1);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        hayBale(cr, 60, 450, 150, 70);
        hayBale(cr, 90, 390, 120, 60);
        hayPile(cr, 420, 420, 200, 60);
        barrel(cr, 640, 400, 56, 70);
        lantern(cr, 560, 180, 36);
        // A pitchfork leaning on the stall.
        cairo_move_to(cr, 170, 420);
        cairo_line_to(cr, 200, 240);
        cairo_set_source_rgb(cr, 0.5, 0.35, 0.2);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    // The span repeats the painted rail, 180 to 620.
    b.top(180, 620, 228, 40, 0.5, "top rail of the stall doors", 4);
    b.top(66, 204, 374, 50, 0.85, "hay bale, top");
    b.top(64, 206, 370, 10, 0.95, "lower hay bale, front edge", 2);
    b.top(614, 666, 334, 40, 0.75, "water barrel");
    b.floorBand(330, 520, 365, 410, 60, 0.6, "straw before the stalls");
    b.floorBand(220, 780, 440, 492, 110, 1.0, "straw, front");
    b.wall(40, 150, 120, 50, 0.55, "wall above the saddle");
    b.niche(660, 230, 90, 90, 0.6, "corner by the bridle");
    // The front hay bale exists only as a cut-out. Its base sits at y 495, the bottom of the 400 +
    // 95 box.
    b.cutOut(600, 400, 200, 95, "hay bale, front", [&](cairo_t* c) { hayBale(c, 610, 495, 180, 80); });
    frontProp(b, FrontProp::Barrel, true, wood::oak, "feed barrel, front left");
    dressSurfaces(b, Goods::Tools, Goods::Pantry);
    // The single light is centred just above the lantern at (560, 180).
    b.light(hex(0x8A7A70), {{560, 160, 320, hex(0xFFB060, 0.65)}});
    finish(b);
}

void armory(SceneBuilder& b)
{
    Room room;
    room.wall = Texture::Stone;
    room.wallColour = hex(0x7A86A0);
    room.floor = Texture::Flagstones;
    room.floorColour = hex(0x86786A);
    room.ceiling = Texture::Beams;
    b.room(room);
    cairo_t* cr = b.cr();
    if (b.painting()) {
        // Weapon rack on the back wall: crossed swords, spears, shields.
        sword(cr, 260, 130, 360, 250);
        sword(cr, 360, 130, 260, 250);
        sword(cr, 440, 130, 540, 250);
        sword(cr, 540, 130, 440, 250);
        shield(cr, 310, 175, 44, hex(0x8A1C20), 1);
        shield(cr, 490, 175, 44, hex(0x1C3A7A), 2);
        shield(cr, 400, 130, 56, hex(0x8A6A1C), 0);
        // Five spears 14 apart, at x 560 to 616, stand over the rack foot block 550–630 that the
        // "foot of the spear rack" surface repeats.
        for (int i = 0; i < 5; ++i)
            spear(cr, 560 + i * 14, 120, 330);
        woodBlock(cr, 550, 320, 80, 10, wood::walnut);
        banner(cr, 190, 100, 50, 140, hex(0x8A1C20), 2);
        armour(cr, 240, 420, 170);
        armour(cr, 560, 420, 170);
        floorShadow(cr, 400, 440, 200);
        table(cr, 300, 380, 200, 440, wood::oak, 20);
        barrel(cr, 130, 360, 50, 66);
        chest(cr, 640, 470, 130, 70, hex(0x4A3A2A));
        torch(cr, 400, 255);
    }
    b.top(304, 496, 360, 60, 0.75, "work table");
    b.top(104, 156, 296, 40, 0.5, "barrel top");
    b.top(644, 766, 402, 50, 0.95, "chest lid");
    b.top(550, 630, 320, 30, 0.5, "foot of the spear rack", 4);
    b.floorBand(170, 630, 340, 370, 60, 0.55, "floor along the back wall");
    b.floorBand(20, 640, 450, 492, 110, 1.0, "front floor");
    b.niche(300, 392, 200, 48, 0.75, "under the work table");
    b.wall(180, 250, 90, 70, 0.5, "wall under the banner");
    // The foreground armour is drawn at 270 against 170 for the two back suits. Its base is at y
    // 495, the bottom of the 210 + 285 box.
    b.cutOut(0, 210, 140, 285, "suit of armour", [&](cairo_t* c) { armour(c, 70, 495, 270); });
    frontProp(b, FrontProp::Barrel, false, wood::oak, "barrel of staves, front right");
    scatter(b, 170, 630, 345, 480, 16, 32, 4, Goods::Tools, 1);
    scatter(b, 170, 630, 350, 485, 16, 32, 4, Goods::Trinkets, 2);
    dressSurfaces(b, Goods::Tools, Goods::Trinkets);
    // The light sits just above the torch at (400, 255).
    b.light(hex(0x8A8290), {{400, 240, 330, hex(0xFFA050, 0.7)}});
    finish(b);
}

void kitchen(SceneBuilder& b)
{
    Room room;
    room.wall = Texture::Stone;
    room.wallColour = hex(0xB88C58);
    room.floor = Texture::Flagstones;
    room.floorColour = hex(0x9C6A4A);
    room.ceiling = Texture::Beams;
    b.room(room);
    cairo_t* cr = b.cr();
    if (b.painting()) {
        // The great hearth with a cauldron over the fire; pots on hooks above.
        cairo_rectangle(cr, 280, 140, 240, 190);
        pic::setGradient(cr, 0, 140, 0, 330, hex(0x1A100A), hex(0x3A2414));
        cairo_fill(cr);
        fire(cr, 400, 326, 120, 80);
        cauldron(cr, 400, 320, 38, hex(0x6A5A2A));
        // The mantel beam spans 266–534 at y 128. The "hearth beam" surface repeats that span.
        woodBlock(cr, 266, 128, 268, 16, hex(0x6A5A4A), 12);
        // Four pots 66 apart from x 300. Odd ones hang 8 lower and are 4 larger; for example i 1
        // gives (366, 108, 18).
        for (int i = 0; i < 4; ++i)
            pot(cr, 300 + i * 66, 100 + (i % 2) * 8, 14 + (i % 2) * 4, hex(0xA86A3A));
        // Shelves with jars and plates on the left wall, a dresser on the right.
        shelves(cr, 175, 130, 95, 180, 3, wood::oak, b.seed(3), false);
        for (int i = 0; i < 3; ++i) {
            const double y = shelfBoardY(130, 180, 3, i);
            jar(cr, 195, y, 22, 30, hex(0x8A6A4A));
            jar(cr, 240, y, 18, 24, hex(0x5A7A8A));
        }
        shelves(cr, 530, 130, 95, 180, 3, wood::oak, b.seed(4), false);
        for (int i = 0; i < 3; ++i) {
            const double y = shelfBoardY(130, 180, 3, i);
            // A plate is drawn as a disc centred 14 above each right-hand board, with a bottle
            // beside it.
            pic::ellipsePath(cr, 560, y - 14, 14, 14);
            pic::setColour(cr, hex(0xE8E0D0));
            cairo_fill(cr);
            bottle(cr, 600, y, 30, hex(0x3A6A3A));
        }
        // Work table with bread, a bowl, vegetables.
        floorShadow(cr, 400, 460, 320);
        table(cr, 220, 400, 360, 460, wood::oak, 26);
        // Loaf, with the radial gradient centre set up and left of the shape's centre. A flat grey
        // ellipse to its right forms the bowl.
        pic::ellipsePath(cr, 300, 370, 36, 16);
        pic::setRadial(cr, 290, 362, 40, hex(0xE0A050), hex(0x8A5018));
        cairo_fill(cr);
        pic::ellipsePath(cr, 480, 372, 30, 10);
        pic::setColour(cr, hex(0xB8B0A8));
        cairo_fill(cr);
        barrel(cr, 120, 380, 56, 74);
        barrel(cr, 700, 420, 60, 80);
        // Strings of onions and herbs hanging.
        for (int i = 0; i < 6; ++i) {
            cairo_arc(cr, 660 + (i % 2) * 8, 160 + i * 14, 7, 0, 6.2832);
            pic::setColour(cr, hex(0xC89A50));
            cairo_fill(cr);
        }
    }
    b.top(228, 572, 374, 60, 0.85, "kitchen table", 22);
    b.top(266, 534, 126, 40, 0.4, "hearth beam");
    // The two hearth niches, 290–350 and 450–510, leave 350–450 free for the fire and cauldron.
    b.niche(290, 200, 60, 110, 0.45, "hearth, left of the fire");
    b.niche(450, 200, 60, 110, 0.45, "hearth, right of the fire");
    for (int i = 0; i < 3; ++i) {
        // The left shelf surfaces, 183–262, sit inside the left unit starting at 175; the right
        // ones, 538–617, sit inside the unit starting at 530.
        b.top(183, 262, shelfBoardY(130, 180, 3, i), 40, 0.45, "left shelf " + std::to_string(i + 1));
        b.top(538, 617, shelfBoardY(130, 180, 3, i), 40, 0.45, "right shelf " + std::to_string(i + 1));
    }
    b.top(94, 146, 310, 40, 0.6, "barrel top");
    b.floorBand(170, 630, 332, 346, 60, 0.55, "floor before the hearth");
    b.floorBand(20, 780, 460, 492, 110, 1.0, "front floor");
    b.niche(230, 410, 340, 50, 0.85, "under the table");
    // The lambda draws a pine chair whose base sits at y 495, the bottom of the 160 + 195... of
    // the 300 + 195 box.
    b.cutOut(0, 300, 160, 195, "stool and basket",
             [&](cairo_t* c) { chair(c, 70, 430, 495, 80, wood::pine, nullptr); });
    frontProp(b, FrontProp::Barrel, false, wood::oak, "flour barrel, front right");
    dressSurfaces(b, Goods::Pantry, Goods::Dishes);
    // The light is centred above the fire at (400, 326), with a strong warm tint.
    b.light(hex(0x8A7A78), {{400, 290, 380, hex(0xFF9030, 0.8)}});
    finish(b);
}

void towerBase(SceneBuilder& b)
{
    Room room;
    // A tall, narrow back wall (T 40) with the vanishing height set to 260. The stair blocks start
    // at the wall base, y 320.
    room.L = 220, room.R = 580, room.T = 40, room.B = 320, room.vy = 260;
    room.wall = Texture::RoughStone;
    room.wallColour = hex(0xB09A74);
    room.floor = Texture::Flagstones;
    room.floorColour = hex(0x8A7A60);
    room.ceiling = Texture::RoughStone;
    b.room(room);
    cairo_t* cr = b.cr();
    if (b.painting()) {
        // The cylinder shading covers the whole 800 by 600 canvas. It comes before the props so
        // they paint over it.
        cylinderShade(cr, 0, 0, 800, 600);
        // A spiral stair climbing the round wall, an arrow slit, a heavy door.
        for (int i = 0; i < 9; ++i) {
            // Nine stair blocks climb up and to the left, each 40 left of and 30 above the last.
            // They run from (560, 300) at i 0 to (240, 80) at i 8, each 90 wide and 20 deep.
            const double x = 560 - i * 40, y = 320 - i * 30;
            woodBlock(cr, x, y - 20, 90, 20, kStone.scaled(1.1), 10);
        }
        cairo_rectangle(cr, 390, 90, 14, 70);
        cairo_set_source_rgb(cr, 0.3, 0.35, 0.55);
        cairo_fill(cr);
        doorway(cr, 240, 200, 90, 130, true, kStone);
        torch(cr, 360, 200);
        torch(cr, 620, 210);
        barrel(cr, 160, 390, 54, 72);
        crate(cr, 190, 420, 70, 54);
        // Bench seat 420–550 at y 380, with two legs at x 430 and 530 dropping 40 below the
        // 14-deep seat. The "bench" surface, 424–546, sits on it.
        woodBlock(cr, 420, 380, 130, 14, wood::walnut, 24);
        cairo_rectangle(cr, 430, 394, 10, 40);
        cairo_rectangle(cr, 530, 394, 10, 40);
        pic::setColour(cr, wood::dark);
        cairo_fill(cr);
        chain(cr, 250, 140, 330, 140, 40);
        spear(cr, 600, 240, 420);
    }
    // Only odd steps get a surface (i 1, 3, 5, 7, labelled 2, 4, 6, 8). Each is inset 4 from both
    // block ends and sits at the block top; i 3 gives 444–526 at y 210.
    for (int i = 1; i < 9; i += 2)
        b.top(560 - i * 40 + 4, 560 - i * 40 + 86, 320 - i * 30 - 20, 40, 0.5, "stair step " + std::to_string(i + 1));
    b.top(424, 546, 380, 50, 0.75, "bench");
    b.top(134, 186, 322, 40, 0.65, "barrel top");
    b.top(194, 256, 366, 40, 0.7, "crate top");
    b.floorBand(240, 560, 440, 492, 110, 1.0, "floor, front");
    b.floorBand(220, 420, 335, 370, 60, 0.55, "floor by the door");
    b.niche(250, 250, 70, 70, 0.45, "doorway recess");
    // The pillar runs from y 150 down 345 to 495, the bottom of the cut-out box.
    b.cutOut(640, 150, 160, 345, "pillar", [&](cairo_t* c) { pillar(c, 680, 150, 90, 345, kStone.scaled(0.9)); });
    frontProp(b, FrontProp::Crate, true, wood::pine, "crate, front left");
    dressSurfaces(b, Goods::Tools, Goods::Pantry);
    // The two lights sit just below the torches at (360, 200) and (620, 210).
    b.light(hex(0x7A7480), {{360, 210, 260, hex(0xFFA050, 0.7)}, {620, 220, 220, hex(0xFFA050, 0.6)}});
    finish(b, 0.7);
}

void wineCellar(SceneBuilder& b)
{
    Room room;
    // The room narrows to 220–580 and keeps the default vanishing height.
    room.L = 220, room.R = 580, room.T = 130, room.B = 330;
    room.wall = Texture::RoughStone;
    room.wallColour = hex(0xA05E3E);
    room.floor = Texture::Flagstones;
    room.floorColour = hex(0x7E6A52);
    room.ceiling = Texture::RoughStone;
    room.ceilingColour = hex(0x844E36);
    b.room(room);
    cairo_t* cr = b.cr();
    if (b.painting()) {
        // Vaulted ribs over the passage.
        for (int i = 0; i < 3; ++i) {
            // The ribs grow outward with s 1, 1.6, 2.2. That gives widths 360, 576 and 792, radii
            // 180, 288 and 396, and centres at y 220, 214 and 208. The first rib lands exactly on
            // the room's L and R at 220 and 580. Line width scales from 14 to 30.8.
            const double s = 1 + i * 0.6, w = 360 * s, top = 130 - i * 60;
            // Angles π to 0 wrap to π to 2π, the upper half in cairo's y-down space, so each rib
            // arches over the passage.
            cairo_arc(cr, 400, top + w * 0.25, w * 0.5, 3.1416, 0);
            cairo_set_source_rgba(cr, 0.2, 0.16, 0.12, 0.9);
            cairo_set_line_width(cr, 14 * s);
            cairo_stroke(cr);
        }
        // Barrels lying in racks on both sides, a bottle rack on the back wall.
        for (int i = 0; i < 4; ++i) {
            // The barrel ends are mirrored about x 400: columns starting at 60 and 160 pair with
            // 740 and 640. Each row steps down the wall and shrinks (48, 44, 40, 36 and 40, 37,
            // 34, 31).
            barrelEnd(cr, 60 + i * 10, 220 + i * 70, 48 - i * 4);
            barrelEnd(cr, 160 + i * 8, 240 + i * 60, 40 - i * 3);
            barrelEnd(cr, 740 - i * 10, 220 + i * 70, 48 - i * 4);
            barrelEnd(cr, 640 - i * 8, 240 + i * 60, 40 - i * 3);
        }
        // The bottle rack: a lattice of pigeonholes, a bottle's neck glinting in each.
        cairo_rectangle(cr, 300, 160, 200, 150);
        pic::setColour(cr, hex(0x140C06));
        cairo_fill(cr);
        // Five rows by seven columns give 35 necks. Their centres, at 318 + 27c and 178 + 28r,
        // fall midway between the lattice lines at 304 + 27c and 164 + 28r.
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 7; ++c) {
                const double bx = 318 + c * 27, by = 178 + r * 28;
                cairo_arc(cr, bx, by, 7, 0, 6.2832);
                // (r + c) % 3 is zero on every third diagonal, and those cells get the red glass;
                // the rest are green. For example, (0,0), (1,2) and (2,1) are red.
                pic::setRadial(cr, bx - 2, by - 2, 8, (r + c) % 3 ? hex(0x4A6A3A) : hex(0x6A2A30), hex(0x0A0A08));
                cairo_fill(cr);
            }
        // Eight verticals and six horizontals go into one path with a single stroke. The last
        // vertical stops at x 493, inside the backing's right edge at 500.
        cairo_set_source_rgb(cr, 0.35, 0.22, 0.12);
        cairo_set_line_width(cr, 4);
        for (int c = 0; c <= 7; ++c) {
            cairo_move_to(cr, 304 + c * 27, 160);
            cairo_line_to(cr, 304 + c * 27, 310);
        }
        for (int r = 0; r <= 5; ++r) {
            cairo_move_to(cr, 300, 164 + r * 28);
            cairo_line_to(cr, 500, 164 + r * 28);
        }
        cairo_stroke(cr);
        floorShadow(cr, 400, 430, 140);
        // The standing barrel serves as the table. The "barrel table top" surface, 360–440 at y
        // 328, is where the candlestick and bottle stand.
        barrel(cr, 400, 430, 80, 100);
        candlestick(cr, 380, 325, 40);
        bottle(cr, 420, 326, 40, hex(0x3A1018));
        woodBlock(cr, 470, 360, 60, 14, wood::grey, 16);
    }
    b.top(360, 440, 328, 50, 0.75, "barrel table top");
    b.top(300, 500, 160, 30, 0.45, "top of the bottle rack");
    b.niche(230, 320, 80, 30, 0.5, "between the racks, left");
    b.top(470, 530, 358, 40, 0.75, "low stool");
    b.floorBand(240, 560, 345, 380, 60, 0.55, "floor at the back");
    b.floorBand(200, 600, 440, 492, 110, 1.0, "floor, front");
    b.wall(560, 140, 40, 120, 0.5, "stone pier, right");
    // The foreground barrel's base sits at y 495, the bottom of the 300 + 195 box.
    b.cutOut(0, 300, 140, 195, "barrel in front", [&](cairo_t* c) { barrel(c, 70, 495, 110, 140); });
    frontProp(b, FrontProp::Crate, false, wood::pine, "crate of bottles, front right");
    scatter(b, 220, 580, 352, 480, 16, 32, 9, Goods::Pantry, 1);
    dressSurfaces(b, Goods::Pantry, Goods::Tools);
    // The light sits just above the candlestick at (380, 325).
    b.light(hex(0x6A6068), {{380, 290, 300, hex(0xFFA050, 0.85)}});
    finish(b, 0.75);
}

void dungeonEntrance(SceneBuilder& b)
{
    Room room;
    room.L = 200, room.R = 600, room.T = 60, room.B = 340;
    room.wall = Texture::RoughStone;
    room.wallColour = hex(0x6E806A);
    room.floor = Texture::Flagstones;
    room.floorColour = hex(0x66695A);
    room.ceiling = Texture::RoughStone;
    b.room(room);
    cairo_t* cr = b.cr();
    if (b.painting()) {
        // A heavy iron-bound door at the bottom of steps, a portcullis raised above it.
        for (int i = 0; i < 5; ++i)
            woodBlock(cr, 300 - i * 20, 340 + i * 24 - 24, 200 + i * 40, 24, hex(0x6A665E), 6);
        // The door, 330–470, is centred over the steps. The bars drawn next sit above it, from y
        // 120.
        doorway(cr, 330, 150, 140, 190, true, hex(0x6A665E));
        bars(cr, 336, 120, 128, 30, 16);
        torch(cr, 280, 170);
        torch(cr, 520, 170);
        // Chains hang straight (last value 0) at x 220 and 580 and end at rounded rings, 204–236
        // and 564–596, at y 290.
        chain(cr, 220, 120, 220, 300, 0);
        chain(cr, 580, 120, 580, 300, 0);
        pic::roundedRect(cr, 204, 290, 32, 22, 8);
        pic::roundedRect(cr, 564, 290, 32, 22, 8);
        cairo_set_source_rgb(cr, 0.25, 0.25, 0.28);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        crate(cr, 600, 450, 80, 60);
        barrel(cr, 700, 440, 56, 74);
        woodBlock(cr, 80, 400, 120, 14, wood::dark, 20);
        skull(cr, 140, 386, 22);
    }
    // Steps 2 to 5 get surfaces, and i starts at 1 so the top step gets none. Each is 10 in from
    // the block ends at the block top; i 2 gives 270–530 at y 364. The fifth value rises from 0.68
    // to 0.92 toward the front.
    for (int i = 1; i < 5; ++i)
        b.top(310 - i * 20, 490 + i * 20, 340 + i * 24 - 24, 40, 0.6 + i * 0.08, "step " + std::to_string(i + 1));
    // The bench block 80–200 at y 400 carries the skull. The "bench" surface, 84–196, sits at the
    // skull's y.
    b.top(84, 196, 386, 50, 0.8, "bench");
    b.top(604, 676, 390, 40, 0.85, "crate top");
    b.top(674, 726, 366, 40, 0.85, "barrel top");
    b.niche(350, 240, 100, 90, 0.5, "before the door");
    b.wall(210, 180, 60, 90, 0.5, "wall by the left chain");
    b.floorBand(20, 780, 450, 492, 110, 1.0, "floor, front");
    // The left pillar runs from y 120 down 375 to 495, the bottom of the cut-out box.
    b.cutOut(0, 120, 150, 375, "pillar, left", [&](cairo_t* c) { pillar(c, 30, 120, 90, 375, hex(0x5A564E)); });
    frontProp(b, FrontProp::Barrel, false, wood::oak, "barrel, front right");
    dressSurfaces(b, Goods::Tools, Goods::Pantry);
    // The two lights sit just below the torches at (280, 170) and (520, 170).
    b.light(hex(0x6A6878), {{280, 180, 260, hex(0xFFA050, 0.7)}, {520, 180, 260, hex(0xFFA050, 0.7)}});
    finish(b, 0.75);
}

void dungeonCell(SceneBuilder& b)
{
    Room room;
    room.L = 200, room.R = 600, room.T = 90, room.B = 340;
    room.wall = Texture::RoughStone;
    room.wallColour = hex(0x707C6C);
    room.floor = Texture::Straw;
    room.floorColour = hex(0x6A5A3A);
    room.floorScale = 1.0;
    room.ceiling = Texture::RoughStone;
    b.room(room);
    cairo_t* cr = b.cr();
    if (b.painting()) {
        // A small barred window with the moon, shackles on chains, a plank bed, a bucket.
        cairo_rectangle(cr, 360, 120, 80, 60);
        pic::setRadial(cr, 400, 150, 60, hex(0x6A7AB0), hex(0x10142A));
        cairo_fill(cr);
        cairo_arc(cr, 420, 140, 12, 0, 6.2832);
        pic::setColour(cr, hex(0xF0E8D0));
        cairo_fill(cr);
        bars(cr, 366, 114, 68, 72, 17);
        // The same shackle is drawn at x 250 and 540. The chain slants 10 left down to y 280, and
        // a ring spanning x - 26 to x + 4 hangs at y 276–294.
        for (double x : {250.0, 540.0}) {
            chain(cr, x, 160, x - 10, 280, 10);
            pic::roundedRect(cr, x - 26, 276, 30, 18, 8);
            cairo_set_source_rgb(cr, 0.25, 0.25, 0.28);
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
        }
        // The plank bed, 420–590 at y 360, hangs from straight chains at x 430 and 580 that run
        // from 300 to 360.
        woodBlock(cr, 420, 360, 170, 16, hex(0x5A4028), 26);
        chain(cr, 430, 300, 430, 360, 0);
        chain(cr, 580, 300, 580, 360, 0);
        hayPile(cr, 500, 350, 160, 30);
        // A tapered shape 50 wide at y 380 and 38 wide at y 430, drawn before the grey block so
        // the block overlaps its lower part.
        pic::polygon(cr, {240, 380, 290, 380, 284, 430, 246, 430});
        pic::setGradient(cr, 240, 0, 290, 0, hex(0x7A5A3A), hex(0x3A2A1A));
        cairo_fill(cr);
        woodBlock(cr, 250, 410, 90, 50, wood::grey, 16);
        pic::ellipsePath(cr, 300, 398, 18, 5);
        pic::setColour(cr, hex(0x8A8A90));
        cairo_fill(cr);
        torch(cr, 680, 180);
    }
    b.top(424, 586, 346, 50, 0.65, "plank bed");
    b.top(254, 336, 396, 40, 0.8, "stool");
    b.niche(370, 124, 60, 52, 0.4, "window ledge behind the bars");
    b.floorBand(200, 600, 370, 420, 60, 0.7, "straw");
    b.floorBand(120, 680, 450, 492, 110, 1.0, "floor, front");
    b.wall(220, 300, 60, 40, 0.5, "under the left shackles");
    b.cutOut(640, 0, 160, 495, "cell bars", [&](cairo_t* c) {
        // Bars at x 660, 696, 732 and 768, because the next step, 804, fails x < 800. Each is 9
        // wide and runs from 0 to 495.
        for (double x = 660; x < 800; x += 36) {
            cairo_rectangle(c, x, 0, 9, 495);
            pic::setGradient(c, x, 0, x + 9, 0, hex(0x6A6A70), hex(0x141418));
            cairo_fill(c);
        }
        // Both cross bands are added to one path and filled with a gradient laid across the upper
        // band's 60–72 height.
        cairo_rectangle(c, 640, 60, 160, 12);
        cairo_rectangle(c, 640, 420, 160, 12);
        pic::setGradient(c, 0, 60, 0, 72, hex(0x5A5A60), hex(0x141418));
        cairo_fill(c);
    });
    frontProp(b, FrontProp::Crate, true, wood::grey, "crate, front left");
    // Two scatter passes with different rectangles, one for nature goods and one for tools.
    scatter(b, 200, 600, 372, 480, 16, 30, 6, Goods::Nature, 1);
    scatter(b, 180, 620, 380, 485, 16, 30, 6, Goods::Tools, 2);
    dressSurfaces(b, Goods::Tools, Goods::Nature);
    // A cool light at the window (400, 150) and a warm one just above the torch at (680, 180).
    b.light(hex(0x6A6E88), {{400, 150, 220, hex(0xB0C0FF, 0.35)}, {680, 190, 280, hex(0xFFA050, 0.6)}});
    finish(b, 0.75);
}

void alchemistsLair(SceneBuilder& b)
{
    Room room;
    room.wall = Texture::RoughStone;
    room.wallColour = hex(0x76628A);
    room.floor = Texture::Flagstones;
    room.floorColour = hex(0x665C6E);
    room.ceiling = Texture::Beams;
    b.room(room);
    cairo_t* cr = b.cr();
    const Rgb green = hex(0x50E070), violet = hex(0xB050E0), amber = hex(0xE0A030), blue = hex(0x50A0F0);
    if (b.painting()) {
        // Two shelf units at x 175 and 485. Their board heights come from shelfBoardY(100, 230, 3,
        // i), as for the flasks, skulls and shelf surfaces below.
        shelves(cr, 175, 100, 140, 230, 3, wood::walnut, b.seed(3), true, 0.4);
        shelves(cr, 485, 100, 140, 230, 3, wood::walnut, b.seed(4), false);
        const Rgb liquids[4] = {green, violet, amber, blue};
        for (int i = 0; i < 3; ++i) {
            const double y = shelfBoardY(100, 230, 3, i);
            for (int k = 0; k < 4; ++k)
                flask(cr, 505 + k * 30, y, 30 + (k % 2) * 8, liquids[(i + k) % 4]);
            // Each left board gets one skull at x 290.
            skull(cr, 290, y, 20);
        }
        // Star chart on the wall, the bubbling cauldron, a bench crowded with glassware.
        cairo_rectangle(cr, 340, 120, 120, 100);
        pic::setColour(cr, pic::palette::parchment.scaled(0.8));
        cairo_fill(cr);
        cairo_arc(cr, 400, 170, 40, 0, 6.2832);
        cairo_move_to(cr, 360, 170);
        cairo_line_to(cr, 440, 170);
        cairo_move_to(cr, 400, 130);
        cairo_line_to(cr, 400, 210);
        cairo_set_source_rgba(cr, 0.35, 0.2, 0.1, 0.8);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        // Six star points. The loop joins each point to the next, giving five segments, and i + 1
        // reaches 5 at most. All six stars then go into one path with a single fill.
        const double stars[][2] = {{372, 150}, {388, 142}, {410, 156}, {426, 188}, {382, 192}, {404, 200}};
        for (int i = 0; i < 5; ++i) {
            cairo_move_to(cr, stars[i][0], stars[i][1]);
            cairo_line_to(cr, stars[i + 1][0], stars[i + 1][1]);
        }
        cairo_set_source_rgba(cr, 0.6, 0.1, 0.1, 0.7);
        cairo_stroke(cr);
        for (const auto& st : stars)
            pic::drawStar(cr, st[0], st[1], 5, 2, 5, 0);
        pic::setColour(cr, hex(0x3A2A5A));
        cairo_fill(cr);
        floorShadow(cr, 400, 340, 120);
        cauldron(cr, 400, 338, 44, green);
        floorShadow(cr, 230, 470, 300);
        table(cr, 90, 400, 300, 470, wood::walnut, 24);
        flask(cr, 140, 380, 50, violet);
        flask(cr, 330, 380, 40, amber);
        bottle(cr, 180, 380, 44, hex(0x3A6A3A));
        books(cr, 240, 380, 60, 30, b.seed(7));
        candlestick(cr, 370, 380, 36);
        // The flask clip art is only painted, not registered, with a pale green tint and a low
        // final value of 0.15.
        b.clipArt("science/chemistry_flask_matthew__01.svg", 500, 330, 60, 80, hex(0x80FFA0), 0.15);
    }
    // Shelf surfaces are inset 10 from the units: 185–305 inside the unit at 175, and 495–615
    // inside the unit at 485.
    for (int i = 0; i < 3; ++i) {
        b.top(185, 305, shelfBoardY(100, 230, 3, i), 50, 0.45, "left shelf " + std::to_string(i + 1));
        b.top(495, 615, shelfBoardY(100, 230, 3, i), 50, 0.45, "potion shelf " + std::to_string(i + 1));
    }
    b.top(98, 382, 378, 60, 0.85, "work bench", 20);
    b.niche(100, 410, 280, 50, 0.85, "under the bench");
    b.floorBand(320, 480, 345, 380, 50, 0.55, "floor by the cauldron");
    b.floorBand(400, 780, 440, 492, 110, 1.0, "floor, front right");
    b.wall(340, 230, 120, 40, 0.45, "wall under the star chart");
    // The alembic stand exists only as a cut-out in the box 600–800 by 260–495. Its table is drawn
    // down to y 495.
    b.cutOut(600, 260, 200, 235, "alembic stand", [&](cairo_t* c) {
        table(c, 620, 410, 170, 495, wood::dark, 18);
        flask(c, 660, 392, 70, blue);
        flask(c, 740, 392, 56, green);
    });
    frontProp(b, FrontProp::Barrel, true, wood::oak, "barrel, front left");
    dressSurfaces(b, Goods::Potions, Goods::Books);
    // A green light over the cauldron at (400, 338) and a warm one near the candlestick at (370,
    // 380).
    b.light(hex(0x8A8898), {{400, 300, 260, hex(0x80FF90, 0.5)}, {370, 350, 200, hex(0xFFB060, 0.5)}});
    finish(b, 0.7);
}

void gypsyWagon(SceneBuilder& b)
{
    Room room;
    // A shallower wagon interior: back wall 220–580 by 140–330, with the vanishing height 260.
    room.L = 220, room.R = 580, room.T = 140, room.B = 330, room.vy = 260;
    room.wall = Texture::Boards;
    room.wallColour = hex(0x8A3A2A);
    room.floor = Texture::Planks;
    room.floorColour = hex(0x6A4428);
    room.ceiling = Texture::Boards;
    room.ceilingColour = hex(0x2A4A6A);
    b.room(room);
    cairo_t* cr = b.cr();
    if (b.painting()) {
        // Curved roof ribs, draped shawls, a round window at the back.
        for (int i = 0; i < 4; ++i) {
            // Four ribs with s 1, 1.7, 2.4, 3.1, radius 180·s and centre y 140 + 60s. The first
            // rib's ends fall at (220, 200) and (580, 200), on the room's L and R. The later ribs
            // grow past the canvas.
            const double s = 1 + i * 0.7;
            cairo_arc(cr, 400, 140 + 60 * s, 180 * s, 3.1416, 0);
            cairo_set_source_rgb(cr, 0.45, 0.25, 0.1);
            cairo_set_line_width(cr, 10 * s);
            cairo_stroke(cr);
        }
        cairo_arc(cr, 400, 210, 36, 0, 6.2832);
        cairo_set_source_rgb(cr, 0.5, 0.3, 0.1);
        cairo_set_line_width(cr, 8);
        cairo_stroke_preserve(cr);
        pic::setRadial(cr, 400, 210, 40, hex(0x5060A0), hex(0x101830));
        cairo_fill(cr);
        const Rgb shawls[3] = {hex(0xA02040), hex(0xD0A030), hex(0x3A7A5A)};
        for (int i = 0; i < 3; ++i) {
            // Three shawls at x 150, 370 and 590, each 180 wide. i % 2 swaps which end hangs at 60
            // and which at 80, so shawl 0 dips right and shawl 1 dips left.
            const double x = 150 + i * 220;
            cairo_move_to(cr, x, 60 + (i % 2) * 20);
            cairo_curve_to(cr, x + 60, 120, x + 120, 120, x + 180, 60 + ((i + 1) % 2) * 20);
            cairo_line_to(cr, x + 150, 150);
            cairo_curve_to(cr, x + 100, 170, x + 80, 170, x + 30, 150);
            cairo_close_path(cr);
            pic::setGradient(cr, 0, 60, 0, 170, shawls[i].scaled(1.2), shawls[i].scaled(0.6));
            cairo_fill(cr);
        }
        // The fortune-teller's table with crystal ball and cards, a bunk, a trunk.
        floorShadow(cr, 400, 430, 240);
        const Rgb cloth = hex(0x5A1A4A);
        // The cloth colour is passed by address. The local lives to the end of the painting block,
        // which outlasts the call.
        table(cr, 290, 380, 220, 430, wood::walnut, 24, &cloth);
        crystalBall(cr, 400, 360, 26);
        // Three cards, 14 by 10, at x 320, 340 and 360, left of the crystal ball.
        for (int i = 0; i < 3; ++i) {
            pic::roundedRect(cr, 320 + i * 20, 362, 14, 10, 2);
            pic::setColour(cr, pic::palette::cream);
            cairo_fill(cr);
        }
        candlestick(cr, 480, 360, 34);
        // The bunk block spans 560–760 at y 320, with a gold pillow on it. The "bunk" surface
        // repeats the 560–760 span.
        woodBlock(cr, 560, 320, 200, 30, hex(0x7A3A2A), 20);
        pic::roundedRect(cr, 570, 290, 80, 26, 10);
        pic::setColour(cr, hex(0xD0A030));
        cairo_fill(cr);
        chest(cr, 40, 460, 140, 80, hex(0x3A6A5A));
        lantern(cr, 250, 100, 34);
        lantern(cr, 560, 100, 34);
    }
    b.top(300, 500, 360, 50, 0.8, "fortune table", 20);
    b.top(560, 760, 302, 50, 0.7, "bunk");
    b.top(44, 176, 384, 50, 0.95, "trunk lid");
    b.floorBand(200, 560, 440, 492, 110, 1.0, "floor, front");
    b.floorBand(230, 560, 335, 360, 50, 0.55, "floor behind the table");
    b.niche(560, 350, 200, 40, 0.8, "under the bunk");
    b.wall(230, 170, 120, 110, 0.5, "wagon wall, left of the window");
    b.cutOut(620, 330, 180, 165, "cushions", [&](cairo_t* c) {
        for (int i = 0; i < 3; ++i) {
            // The cushions stack up and to the right: each is 50 right and 30 up from the last,
            // coloured red, gold and blue by i. The gradient follows each cushion's own height.
            pic::roundedRect(c, 630 + i * 50, 420 - i * 30, 120, 75, 26);
            const Rgb col = i == 0 ? hex(0xA02040) : i == 1 ? hex(0xD0A030) : hex(0x3A4A9A);
            pic::setGradient(c, 0, 420 - i * 30, 0, 495 - i * 30, col.scaled(1.2), col.scaled(0.6));
            cairo_fill(c);
        }
    });
    frontProp(b, FrontProp::Crate, true, hex(0x8A3A2A), "painted box, front left");
    scatter(b, 200, 560, 345, 480, 14, 30, 5, Goods::Trinkets, 1);
    dressSurfaces(b, Goods::Potions, Goods::Trinkets);
    // A bluish light at the crystal ball (400, 360) and two warm ones at the lanterns (250, 100)
    // and (560, 100).
    b.light(hex(0x8A7080), {{400, 340, 240, hex(0xA0B0FF, 0.5)},
                            {250, 110, 180, hex(0xFFB060, 0.5)},
                            {560, 110, 180, hex(0xFFB060, 0.5)}});
    finish(b);
}

void conservatory(SceneBuilder& b)
{
    // The default box is used and no ceiling texture is set here; the glass roof is painted over
    // that area below.
    Room room;
    room.wall = Texture::Plaster;
    room.wallColour = hex(0xB8C0B0);
    room.floor = Texture::Tiles;
    room.floorColour = hex(0xC8B8A0);
    room.floorScale = 1.4;
    b.room(room);
    cairo_t* cr = b.cr();
    if (b.painting()) {
        // Glass walls and roof onto the night: sky behind a white iron lattice.
        Canvas sky(800, 340);
        pic::nightSky(sky, 330, b.seed(1));
        {
            pic::Saved s(cr);
            // This clip covers everything except the back wall and floor. That is the top band
            // plus the two side wedges running from the back wall corners (170, 330) and (630,
            // 330) to the picture's bottom corners. The sky surface is only 340 tall, and with
            // cairo's default no-extend surface pattern nothing from it lands below y 340.
            pic::polygon(cr, {0, 0, 800, 0, 800, 600, 630, 330, 170, 330, 0, 600});
            cairo_clip(cr);
            cairo_set_source_surface(cr, sky.surface(), 0, 0);
            cairo_paint(cr);
        }
        {
            pic::Saved s(cr);
            // Back window region, 170–630 by 90–330. It gets the same sky plus hills, and the
            // hills are held inside this clip too.
            cairo_rectangle(cr, 170, 90, 460, 240);
            cairo_clip(cr);
            cairo_set_source_surface(cr, sky.surface(), 0, 0);
            cairo_paint(cr);
            pic::hills(cr, 800, 600, 300, b.seed(2));
        }
        cairo_set_source_rgba(cr, 0.9, 0.92, 0.9, 0.85);
        cairo_set_line_width(cr, 4);
        // Eleven mullions at x 170, 216 … 630 (460 / 46 = 10 steps), then one transom at y 210.
        for (double x = 170; x <= 630; x += 46) {
            cairo_move_to(cr, x, 90);
            cairo_line_to(cr, x, 330);
        }
        cairo_move_to(cr, 170, 210);
        cairo_line_to(cr, 630, 210);
        // Nine positions with t = i / 8. Side bars run from the back wall edges at x 170 and 630
        // out to the canvas edges. Roof bars fan from the back wall top (170 + 460t, 90) to the
        // canvas top (800t, 0). Every bar from the mullions on is stroked in a single call.
        for (int i = 0; i <= 8; ++i) {
            const double t = i / 8.0;
            cairo_move_to(cr, 170 - t * 170, 90 - t * 90);
            cairo_line_to(cr, 170 - t * 170, 330 + t * 270);
            cairo_move_to(cr, 630 + t * 170, 90 - t * 90);
            cairo_line_to(cr, 630 + t * 170, 330 + t * 270);
            cairo_move_to(cr, 170 + t * 460, 90);
            cairo_line_to(cr, t * 800, 0);
        }
        cairo_stroke(cr);
        cairo_set_line_width(cr, 7);
        // A thicker 7-wide frame around the back window, stroked with the same lattice colour.
        pic::polygon(cr, {170, 90, 630, 90, 630, 330, 170, 330});
        cairo_stroke(cr);
        // Plants everywhere: palms and ferns in pots, a bench among them, a fountain basin.
        b.clipArt("plants/trees/palmtree_b_r_kessels_.svg", 180, 130, 140, 200, hex(0x204020), 0.35);
        b.clipArt("plants/trees/fern_mo_01.svg", 480, 230, 120, 100, hex(0x204020), 0.3);
        plantPot(cr, 250, 420, 160, b.seed(5), false);
        plantPot(cr, 560, 420, 160, b.seed(6), true);
        bench(cr, 320, 400, 160, 40, hex(0xE8E8E0));
        // A stone basin with a little fountain.
        cairo_rectangle(cr, 330, 350, 140, 22);
        pic::setGradient(cr, 330, 0, 470, 0, hex(0xD8D0C0), hex(0x8A8070));
        cairo_fill(cr);
        pic::ellipsePath(cr, 400, 350, 70, 14);
        pic::setColour(cr, hex(0xC8C0B0));
        cairo_fill(cr);
        pic::ellipsePath(cr, 400, 349, 60, 10);
        pic::setColour(cr, hex(0x4A6A8A));
        cairo_fill(cr);
        // The fountain column rises from y 348 to 300. The two curves below arc from its top down
        // to the water at x 366 and 434.
        cairo_rectangle(cr, 394, 300, 12, 48);
        pic::setColour(cr, hex(0xC8C0B0));
        cairo_fill(cr);
        cairo_move_to(cr, 400, 300);
        cairo_curve_to(cr, 380, 280, 370, 300, 366, 346);
        cairo_move_to(cr, 400, 300);
        cairo_curve_to(cr, 420, 280, 430, 300, 434, 346);
        cairo_set_source_rgba(cr, 0.8, 0.9, 1, 0.6);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    b.top(326, 474, 358, 40, 0.8, "garden bench");
    // The rim surface, 340–460 at y 346, sits inside the 330–470 basin.
    b.top(340, 460, 346, 30, 0.6, "rim of the basin", 6);
    b.floorBand(180, 620, 420, 490, 100, 0.95, "tiled floor, front");
    b.floorBand(200, 620, 340, 360, 50, 0.5, "floor under the glass wall");
    // The niches sit on the two potted plants painted at x 250 and 560.
    b.niche(210, 360, 80, 60, 0.8, "among the leaves, left pot");
    b.niche(520, 360, 80, 60, 0.8, "among the fronds, right pot");
    // The cut-out plants use seeds 8 and 9, apart from the 5 and 6 used by the painted pots. The
    // lambdas capture b by reference to reach b.seed.
    b.cutOut(0, 200, 170, 295, "potted fern", [&](cairo_t* c) { plantPot(c, 80, 495, 300, b.seed(8), false); });
    b.cutOut(640, 200, 160, 295, "potted palm", [&](cairo_t* c) { plantPot(c, 720, 495, 300, b.seed(9), true); });
    scatter(b, 180, 620, 365, 480, 14, 30, 5, Goods::Nature, 1);
    scatter(b, 180, 620, 370, 485, 16, 30, 6, Goods::Pantry, 2);
    dressSurfaces(b, Goods::Nature, Goods::Pantry);
    // A single broad, faint warm light centred over the room.
    b.light(hex(0x9AA8B0), {{400, 250, 400, hex(0xFFE0B0, 0.35)}});
    finish(b);
}

} // namespace contentgen::scenes
