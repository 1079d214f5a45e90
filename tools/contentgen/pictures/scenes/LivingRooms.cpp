// The household's rooms: drawing room, music room, study, bedchamber, dressing and guest
// rooms, nursery and dining hall.
#include "pictures/scenes/Compositions.h"
#include "pictures/scenes/Dressing.h"

#include <string>

namespace contentgen::scenes {

using pic::hex;

// Keeps the Room defaults for geometry and sets only textures and colours. Drawing is split into a
// back-wall pass and a floor pass, each gated on b.painting() and each followed by publishing what
// it drew. The armchair is drawn only through its cut-out, and scatter and dressSurfaces run after
// that cut-out so they leave its area alone.
void drawingRoom(SceneBuilder& b)
{
    Room room;
    room.wallColour = hex(0x8A2A26);
    room.wall = Texture::Wallpaper;
    room.floor = Texture::Planks;
    room.floorColour = hex(0x6A4024);
    room.ceiling = Texture::Plaster;
    room.ceilingColour = hex(0xC8B89A);
    b.room(room);
    cairo_t* cr = b.cr();
    const Rgb velvet = hex(0x8A1C20), rose = hex(0x9A6A4A);

    // Back wall: fireplace with a landscape above, tall windows either side.
    if (b.painting()) {
        // The windows at 200 and 530 are 70 wide, so their centres are 235 and 565, where two of
        // the glows in b.light sit. The sills published below run 10 px beyond each side: 190 to
        // 280 and 520 to 610.
        window(cr, 200, 120, 70, 150, true, b.seed(1), &velvet);
        window(cr, 530, 120, 70, 150, true, b.seed(2), &velvet);
        fireplace(cr, 400, 330, 110, 96, false, true);
        framedPicture(cr, 352, 112, 96, 70, 1);
        // The candlesticks and the mantel top all take mantelY with the 330 and 96 given to
        // fireplace, less 14. Resizing the fireplace means changing all three.
        candlestick(cr, 330, mantelY(330, 96) - 14, 34);
        candlestick(cr, 470, mantelY(330, 96) - 14, 34);
        chandelier(cr, 400, 40, 120);
    }
    b.top(322, 478, mantelY(330, 96) - 14, 60, 0.45, "mantel shelf");
    // The hearth niche is 100 wide and centred on the fireplace's x of 400, spanning 350 to 450.
    b.niche(350, 238, 100, 88, 0.45, "hearth (fire in it)");
    b.top(190, 280, 272, 40, 0.45, "left window sill");
    b.top(520, 610, 272, 40, 0.45, "right window sill");
    b.wall(180, 100, 100, 20, 0.45, "wall above left window");

    // Floor: rug, a tea table, a sofa on the left, an armchair in front on the right.
    if (b.painting()) {
        rug(cr, 230, 570, 350, 440, 40, hex(0x6A1A22));
        floorShadow(cr, 400, 420, 140);
        // The tea table spans 340 to 460, and its top front is 380 − 14 = 366. The candelabra
        // stands there, and the published top runs 4 px inside each end.
        table(cr, 340, 380, 120, 420, wood::walnut, 14);
        candelabra(cr, 372, 366, 40);
        floorShadow(cr, 160, 470, 280);
        sofa(cr, 20, 470, 270, 120, velvet, 3);
        // The picture is drawn face-on on its own 80 × 100 canvas, 8 px in from each side, and is
        // then handed with the room to pasteOnSideWall instead of being drawn straight onto the
        // slanting wall.
        Canvas flat(80, 100);
        framedPicture(flat.cr(), 8, 8, 64, 84, 6);
        pasteOnSideWall(cr, room, flat, 60, 120, 130);
    }
    b.top(344, 456, 366, 70, 0.7, "tea table top");
    b.floorBand(300, 520, 430, 470, 90, 0.85, "rug in front of the tea table");
    b.floorBand(180, 300, 345, 370, 60, 0.55, "floor by the left window");
    b.top(40, 270, 392, 60, 0.95, "sofa seat");
    b.niche(290, 440, 60, 40, 0.95, "gap beside the sofa");
    b.floorBand(20, 780, 478, 492, 100, 1.0, "front floor");
    // The armchair exists only in this lambda, for the cut-out covering 540 to 740 and 330 to 480.
    // Its shadow at 640 is the middle of that span.
    b.cutOut(540, 330, 200, 150, "armchair", [&](cairo_t* c) {
        floorShadow(c, 640, 478, 180);
        sofa(c, 550, 478, 180, 140, rose, 1);
    });
    // These are published after the cut-out: the floor behind the chair, and the seat at 570 to
    // 710 on the chair's 550 to 730 span.
    b.floorBand(560, 700, 335, 360, 60, 0.55, "floor behind the armchair");
    b.top(570, 710, 420, 50, 0.9, "armchair seat");

    frontProp(b, FrontProp::Chest, true, hex(0x6A2A1A), "chest, front left");
    // Scatter follows cutOut, so no books land where the armchair stands. dressSurfaces then
    // dresses the surfaces published so far.
    scatter(b, 170, 630, 345, 480, 16, 30, 5, Goods::Books, 1);
    dressSurfaces(b, Goods::Books, Goods::Trinkets);
    b.light(hex(0x9A8890), {{400, 280, 420, hex(0xFFB060, 0.7)},
                            {400, 60, 300, hex(0xFFD890, 0.4)},
                            {235, 190, 120, hex(0x7080B0, 0.3)},
                            {565, 190, 120, hex(0x7080B0, 0.3)}});
    finish(b);
}

// The harp is painted twice with the same arguments: once in the painting pass and once inside its
// cut-out. That keeps the copy drawn in front of objects matching the one behind them, so both
// calls must change together.
void musicRoom(SceneBuilder& b)
{
    Room room;
    room.wall = Texture::Panelling;
    room.wallColour = hex(0x3A5A4A);
    room.wainscot = 0.4;
    room.floor = Texture::Tiles;
    room.floorColour = hex(0xD8D0C0);
    room.floorScale = 1.4;
    room.ceiling = Texture::Plaster;
    room.ceilingColour = hex(0xD8C8A8);
    b.room(room);
    cairo_t* cr = b.cr();
    if (b.painting()) {
        window(cr, 360, 110, 80, 140, true, b.seed(1), nullptr);
        framedPicture(cr, 200, 120, 110, 80, 8);
        framedPicture(cr, 500, 130, 90, 70, 3);
        chandelier(cr, 400, 30, 130);
        // An upright piano against the back wall, a harp beside it, a drum and a cello.
        floorShadow(cr, 280, 332, 200);
        // The piano spans 190 to 370, and 332 − 120 = 212 is its top, which is the y of the
        // piano-top surface. The keys lid is published lower, at 274.
        piano(cr, 190, 332, 180, 120);
        b.clipArt("recreation/music/cello_mo_01.svg", 600, 200, 70, 140, hex(0x6A3A18), 0.25);
        floorShadow(cr, 640, 452, 140);
        harp(cr, 560, 452, 190);
        musicStand(cr, 430, 420, 110);
        drum(cr, 330, 460, 70, 60);
        bench(cr, 200, 380, 120, 38, wood::walnut);
        lute(cr, 110, 250, 90, -0.4);
    }
    b.top(190, 370, 212, 50, 0.45, "top of the piano");
    b.top(190, 370, 274, 24, 0.45, "piano keys lid", 4);
    b.top(205, 315, 342, 40, 0.7, "piano bench");
    // The drum head runs 330 ± 34, on the drum drawn at x 330.
    b.top(296, 364, 400, 40, 0.85, "drum head");
    b.top(350, 450, 268, 24, 0.5, "window sill");
    b.floorBand(380, 540, 340, 380, 60, 0.55, "floor by the window");
    b.floorBand(20, 560, 440, 492, 110, 1.0, "front floor");
    b.wall(60, 120, 100, 110, 0.5, "wall by the lute");
    b.niche(600, 340, 80, 100, 0.75, "behind the harp");
    b.cutOut(545, 250, 160, 210, "harp", [&](cairo_t* c) { harp(c, 560, 452, 190); });
    frontProp(b, FrontProp::Chest, true, hex(0x3A4A5A), "music chest, front left");
    dressSurfaces(b, Goods::Books, Goods::Trinkets);
    b.light(hex(0xA09088), {{400, 60, 360, hex(0xFFD890, 0.55)}, {280, 200, 140, hex(0xFFB060, 0.5)}});
    finish(b);
}

// Two bookcases with the same y of 96 and height of 234 flank the fireplace. Their shelf tops come
// from one loop over shelfBoardY with those values, so the boards and the tops stay aligned.
void studyFireplace(SceneBuilder& b)
{
    Room room;
    room.wall = Texture::Panelling;
    room.wallColour = hex(0x46684A);
    room.wainscot = 0.3;
    room.floor = Texture::Planks;
    room.floorColour = hex(0x5A3A20);
    room.ceiling = Texture::Beams;
    b.room(room);
    cairo_t* cr = b.cr();
    if (b.painting()) {
        // A great stone fireplace filling the back wall between two bookcases.
        fireplace(cr, 400, 330, 150, 120, true, true);
        pot(cr, 400, 300, 18, hex(0x4A4A4A));
        framedPicture(cr, 340, 96, 120, 60, 0);
        shelves(cr, 172, 96, 120, 234, 4, wood::walnut, b.seed(3));
        shelves(cr, 508, 96, 120, 234, 4, wood::walnut, b.seed(4));
        rug(cr, 250, 560, 350, 430, 30, hex(0x3A2A5A));
        // Desk with papers on the left, armchair on the right, a globe.
        floorShadow(cr, 140, 470, 240);
        table(cr, 30, 400, 220, 470, wood::walnut, 22);
        woodBlock(cr, 40, 412, 200, 50, wood::walnut);
        candlestick(cr, 60, 382, 40);
        globe(cr, 290, 420, 90);
    }
    // Each shelf's clear height is the gap to the board above it, less 8. The first board measures
    // from 106, 10 below the case's top at 96, so shelf 1 gets y − 114 and shelf 2 gets its y
    // minus board 1's y, minus 8.
    for (int i = 0; i < 4; ++i) {
        const double y = shelfBoardY(96, 234, 4, i);
        // The tops run 10 px inside each case: 182 to 282 on 172 to 292, and 518 to 618 on 508 to
        // 628.
        b.top(182, 282, y, y - (i == 0 ? 106 : shelfBoardY(96, 234, 4, i - 1)) - 8, 0.45,
              "left bookcase shelf " + std::to_string(i + 1));
        b.top(518, 618, y, y - (i == 0 ? 106 : shelfBoardY(96, 234, 4, i - 1)) - 8, 0.45,
              "right bookcase shelf " + std::to_string(i + 1));
    }
    // mantelY takes the 330 and 120 given to fireplace above.
    b.top(290, 510, mantelY(330, 120) - 14, 40, 0.45, "mantel shelf");
    b.niche(330, 230, 140, 96, 0.45, "hearth");
    // The desk top runs 4 px inside the table's 30 to 250 span.
    b.top(34, 246, 382, 70, 0.85, "desk top");
    b.floorBand(300, 560, 440, 492, 110, 1.0, "rug, front");
    b.floorBand(290, 510, 344, 380, 60, 0.55, "hearth rug");
    // The wing chair is drawn only inside this cut-out, at 570 to 770 by 300 to 480. Its seat is
    // published afterwards, 590 to 750 on the 580 to 760 shape.
    b.cutOut(570, 300, 200, 180, "wing chair", [&](cairo_t* c) {
        floorShadow(c, 670, 478, 180);
        sofa(c, 580, 478, 180, 150, hex(0x5A1A1A), 1);
    });
    b.top(590, 750, 420, 50, 0.9, "chair seat");
    frontProp(b, FrontProp::Crate, true, wood::oak, "crate of books, front left");
    dressSurfaces(b, Goods::Books, Goods::Trinkets);
    b.light(hex(0x8A7A78), {{400, 290, 380, hex(0xFF9A40, 0.8)}, {60, 360, 140, hex(0xFFB060, 0.5)}});
    finish(b);
}

void bedchamber(SceneBuilder& b)
{
    Room room;
    room.wall = Texture::Wallpaper;
    room.wallColour = hex(0x4A5A7A);
    room.floor = Texture::Planks;
    room.floorColour = hex(0x6A4428);
    room.ceiling = Texture::Plaster;
    room.ceilingColour = hex(0xC8B8A0);
    b.room(room);
    cairo_t* cr = b.cr();
    const Rgb blue = hex(0x2A3A7A), wine = hex(0x7A1A2A);
    if (b.painting()) {
        window(cr, 540, 120, 60, 130, true, b.seed(1), &wine);
        framedPicture(cr, 220, 130, 70, 90, 4);
        floorShadow(cr, 400, 400, 300);
        bed(cr, 270, 400, 260, 150, blue, true);
        // Each bedside table's top front is 340 − 12 = 328. Both tops are published across the
        // full 50 px width, but only the left one carries a candlestick, centred at 225.
        table(cr, 200, 340, 50, 380, wood::walnut, 12);
        candlestick(cr, 225, 328, 36);
        table(cr, 550, 340, 50, 380, wood::walnut, 12);
        wardrobe(cr, 20, 450, 120, 300, wood::walnut);
        chest(cr, 330, 470, 140, 60, wood::oak);
        rug(cr, 180, 620, 420, 480, 20, wine);
    }
    b.top(200, 250, 328, 40, 0.55, "left bedside table");
    b.top(550, 600, 328, 40, 0.55, "right bedside table");
    // The coverlet runs 20 px in from the bed's ends: 290 to 510 on the bed's 270 to 530.
    b.top(290, 510, 348, 60, 0.6, "the bed's coverlet");
    b.top(280, 520, 232, 30, 0.55, "pillows", 24);
    b.top(335, 465, 418, 50, 0.95, "chest lid");
    // The two front bands, 150 to 330 and 470 to 780, leave out x 330 to 470, where the chest
    // drawn at 330 and 140 wide stands.
    b.floorBand(150, 330, 440, 492, 100, 1.0, "floor, front left");
    b.floorBand(470, 780, 440, 492, 100, 1.0, "floor, front right");
    b.top(530, 610, 262, 30, 0.5, "window sill");
    b.wall(20, 100, 110, 50, 0.9, "top of the wardrobe");
    // The curtain is drawn only within its cut-out and uses the cut-out's own rectangle, 700 to
    // 800 by 170 to 495.
    b.cutOut(700, 170, 100, 325, "bed curtain", [&](cairo_t* c) { curtain(c, 700, 170, 100, 325, wine, false); });
    frontProp(b, FrontProp::Chest, true, hex(0x4A3A6A), "blanket chest, front left");
    dressSurfaces(b, Goods::Trinkets, Goods::Books);
    // The first glow sits on the candlestick's x of 225, and the second on the window's centre at
    // 570.
    b.light(hex(0x8A8098), {{225, 300, 220, hex(0xFFB060, 0.65)}, {570, 200, 150, hex(0x7080C0, 0.3)}});
    finish(b);
}

// The folding screen is a cut-out from x 460 to 690, and the scatter stops at x 450, just short of
// it. Both scatter and dressSurfaces run after cutOut.
void dressingRoom(SceneBuilder& b)
{
    Room room;
    room.wall = Texture::Wallpaper;
    room.wallColour = hex(0xA87888);
    room.floor = Texture::Planks;
    room.floorColour = hex(0x8A5A34);
    room.ceiling = Texture::Plaster;
    room.ceilingColour = hex(0xE0D0B8);
    b.room(room);
    cairo_t* cr = b.cr();
    if (b.painting()) {
        wardrobe(cr, 180, 330, 130, 220, hex(0xE8D8C0).scaled(0.8));
        floorShadow(cr, 420, 330, 160);
        dressingTable(cr, 350, 332, 150, 150);
        wardrobe(cr, 520, 330, 100, 200, hex(0xE8D8C0).scaled(0.8));
        dressForm(cr, 120, 450, 200, hex(0x2A5A4A));
        shelves(cr, 640, 120, 140, 300, 4, hex(0xD8C8B0), b.seed(5), false);
        for (int i = 0; i < 3; ++i) {
            // The boxes are 30 tall and set 30 above board 1, so their bottoms rest on it; only
            // the middle one, i == 1, takes the other colour. The jars stand on board 2 at 680,
            // 720 and 760.
            woodBlock(cr, 660 + i * 35, shelfBoardY(120, 300, 4, 1) - 30, 30, 30, hex(i == 1 ? 0xE0B0C0 : 0xB0C8D8), 8);
            jar(cr, 680 + i * 40, shelfBoardY(120, 300, 4, 2), 22, 26, hex(0x9AA8C8));
        }
        rug(cr, 220, 580, 350, 430, 30, hex(0x7A3A5A));
        candelabra(cr, 420, 258, 40);
    }
    b.top(355, 495, 272, 40, 0.5, "dressing-table top");
    b.top(180, 310, 110, 40, 0.45, "top of the left wardrobe");
    // The shelf tops run 10 px inside the case's 640 to 780 span.
    for (int i = 0; i < 4; ++i)
        b.top(650, 770, shelfBoardY(120, 300, 4, i), 50, 0.6, "shelf " + std::to_string(i + 1));
    b.floorBand(200, 600, 350, 430, 70, 0.7, "rug");
    b.floorBand(20, 620, 440, 492, 110, 1.0, "front floor");
    b.niche(320, 330, 60, 40, 0.55, "under the dressing table");
    b.cutOut(460, 260, 230, 235, "folding screen",
             [&](cairo_t* c) { foldingScreen(c, 470, 490, 210, 220, hex(0xE8D8B0)); });
    frontProp(b, FrontProp::Chest, true, hex(0xA06A7A), "trunk, front left");
    scatter(b, 170, 450, 355, 480, 16, 32, 12, Goods::Trinkets, 1);
    dressSurfaces(b, Goods::Trinkets, Goods::Potions);
    b.light(hex(0xA8909A), {{420, 220, 300, hex(0xFFD0A0, 0.55)}});
    finish(b);
}

void guestRoom(SceneBuilder& b)
{
    Room room;
    room.wall = Texture::Panelling;
    room.wallColour = hex(0xC8B890);
    room.floor = Texture::Planks;
    room.floorColour = hex(0x7A5030);
    room.ceiling = Texture::Beams;
    room.ceilingColour = hex(0xC8B8A0);
    b.room(room);
    cairo_t* cr = b.cr();
    const Rgb green = hex(0x3A6A3A);
    if (b.painting()) {
        window(cr, 220, 120, 70, 120, false, b.seed(1), &green);
        framedPicture(cr, 470, 130, 80, 60, 9);
        floorShadow(cr, 520, 400, 220);
        bed(cr, 420, 400, 200, 120, hex(0xC8A060), false);
        // Washstand with jug and basin, a chair, a trunk.
        table(cr, 300, 340, 80, 380, wood::pine, 14);
        jar(cr, 325, 326, 24, 34, hex(0xE8E8F0));
        pic::ellipsePath(cr, 355, 322, 18, 5);
        pic::setColour(cr, hex(0xD8D8E8));
        cairo_fill(cr);
        chest(cr, 60, 470, 140, 80, hex(0x5A3A20));
        chair(cr, 250, 430, 480, 56, wood::pine);
        shelves(cr, 640, 150, 130, 80, 1, wood::pine, b.seed(4), true, 0.4);
    }
    b.top(300, 380, 326, 40, 0.55, "washstand");
    b.top(440, 620, 348, 50, 0.6, "bed cover");
    b.top(64, 196, 394, 50, 0.95, "trunk lid");
    // The seat top runs 226 to 274, which is 250 ± 24, centred on the chair at x 250.
    b.top(226, 274, 424, 40, 0.9, "chair seat");
    // This single-board shelf takes the y of 150 and height of 80 given to shelves.
    b.top(650, 760, shelfBoardY(150, 80, 1, 0), 50, 0.7, "wall shelf");
    b.top(210, 300, 250, 26, 0.5, "window sill");
    b.floorBand(280, 780, 440, 492, 100, 1.0, "front floor");
    b.floorBand(180, 420, 345, 380, 60, 0.55, "floor under the window");
    b.cutOut(620, 260, 180, 235, "curtain", [&](cairo_t* c) { curtain(c, 680, 40, 120, 455, green, false); });
    frontProp(b, FrontProp::Chest, true, hex(0x5A6A3A), "chest, front left");
    scatter(b, 170, 630, 345, 480, 16, 30, 4, Goods::Books, 1);
    dressSurfaces(b, Goods::Books, Goods::Trinkets);
    b.light(hex(0x9890A0), {{340, 260, 260, hex(0xFFC070, 0.5)}, {255, 180, 150, hex(0x8090C0, 0.3)}});
    finish(b);
}

void nursery(SceneBuilder& b)
{
    Room room;
    room.wall = Texture::Wallpaper;
    room.wallColour = hex(0xC8D8C0);
    room.floor = Texture::Planks;
    room.floorColour = hex(0xA07848);
    room.ceiling = Texture::Plaster;
    room.ceilingColour = hex(0xE8E0D0);
    b.room(room);
    cairo_t* cr = b.cr();
    if (b.painting()) {
        window(cr, 370, 110, 60, 110, true, b.seed(1), nullptr);
        framedPicture(cr, 210, 120, 70, 55, 2);
        shelves(cr, 490, 110, 130, 200, 3, hex(0xE8D0B0), b.seed(3), false);
        // The bear is placed 58 above board 0 and is 56 tall, so its bottom sits 2 px above the
        // board.
        b.clipArt("recreation/toys/teddybear_jarno_vasamaa_.svg", 500, shelfBoardY(110, 200, 3, 0) - 58, 50, 56,
                  hex(0xC08040), 0.15);
        toyBlocks(cr, 505, shelfBoardY(110, 200, 3, 1), 22, b.seed(4));
        floorShadow(cr, 260, 360, 160);
        cradle(cr, 190, 360, 140, 80);
        rug(cr, 230, 580, 370, 440, 30, hex(0x6A8AB0));
        rockingHorse(cr, 330, 470, 170);
        toyBlocks(cr, 600, 480, 30, b.seed(5));
        chest(cr, 40, 470, 130, 70, hex(0xB03838));
        b.clipArt("recreation/toys/abc_blocks_petri_lummema_01.svg", 560, 380, 80, 50, hex(0xFFE0B0), 0.1);
    }
    for (int i = 0; i < 3; ++i)
        b.top(500, 610, shelfBoardY(110, 200, 3, i), 50, 0.5, "toy shelf " + std::to_string(i + 1));
    b.top(192, 328, 282, 40, 0.5, "cradle rail");
    b.top(44, 166, 402, 50, 0.95, "toy chest lid");
    b.floorBand(230, 580, 380, 440, 70, 0.75, "rug");
    b.floorBand(20, 780, 450, 492, 110, 1.0, "front floor");
    b.top(360, 440, 226, 24, 0.45, "window sill");
    b.cutOut(660, 240, 140, 255, "rocking chair",
             [&](cairo_t* c) { chair(c, 730, 400, 495, 100, hex(0xE8D8C0), nullptr); });
    dressSurfaces(b, Goods::Toys, Goods::Books);
    b.light(hex(0xB0A8B0), {{400, 200, 360, hex(0xFFE0B0, 0.45)}});
    finish(b);
}

void diningHall(SceneBuilder& b)
{
    Room room;
    // The room is narrowed to x 150 to 650 with its top at 70. The two chair-back cut-outs fill
    // exactly the side strips this leaves, 0 to 150 and 650 to 800.
    room.L = 150, room.R = 650, room.T = 70;
    room.wall = Texture::Stone;
    room.wallColour = hex(0xA86E4A);
    room.floor = Texture::Flagstones;
    room.floorColour = hex(0x8A8070);
    room.ceiling = Texture::Beams;
    b.room(room);
    cairo_t* cr = b.cr();
    if (b.painting()) {
        fireplace(cr, 400, 330, 130, 100, true, true);
        banner(cr, 200, 90, 60, 160, hex(0x8A1C20), 1);
        banner(cr, 540, 90, 60, 160, hex(0x1C3A7A), 2);
        shield(cr, 400, 110, 50, hex(0x8A1C20), 2);
        chandelier(cr, 300, 60, 130);
        chandelier(cr, 520, 60, 130);
        // The long table running into the room, chairs along it.
        for (int i = 0; i < 3; ++i)
            chair(cr, 260 + i * 100, 372, 410, 50, wood::walnut, nullptr);
        // The tabletop is a trapezoid narrowing into the room: 230 to 570 at y 390 and 140 to 660
        // at y 460, with a 30 px front edge beneath it.
        pic::polygon(cr, {230, 390, 570, 390, 660, 460, 140, 460});
        pic::setGradient(cr, 0, 390, 0, 460, hex(0xE8DCC8), hex(0xB8A890));
        cairo_fill(cr);
        cairo_rectangle(cr, 140, 460, 520, 30);
        pic::setGradient(cr, 0, 460, 0, 490, hex(0xD8CCB8), hex(0x8A7A68));
        cairo_fill(cr);
        for (int i = 0; i < 3; ++i)
            candelabra(cr, 290 + i * 110, 420, 40);
        for (int i = 0; i < 4; ++i) {
            pic::ellipsePath(cr, 220 + i * 120, 440, 22, 7);
            pic::setSilver(cr, 200, 430, 260, 450);
            cairo_fill(cr);
        }
    }
    // The published halves stay inside the trapezoid. At y 430 it spans about 179 to 621, against
    // a far half of 240 to 560; at 460 it spans 140 to 660, against a near half of 160 to 640.
    b.top(240, 560, 430, 60, 0.85, "table, far half", 36);
    b.top(160, 640, 460, 70, 1.0, "table, near half", 28);
    // mantelY takes the 330 and 100 given to fireplace above.
    b.top(290, 510, mantelY(330, 100) - 14, 40, 0.45, "mantel shelf");
    b.niche(345, 240, 110, 86, 0.45, "hearth");
    b.floorBand(160, 640, 335, 350, 60, 0.5, "floor before the hearth");
    b.wall(170, 260, 110, 70, 0.5, "wall under the red banner");
    b.cutOut(0, 250, 150, 245, "chair back, left",
             [&](cairo_t* c) { chair(c, 70, 430, 495, 110, wood::walnut, nullptr); });
    b.cutOut(650, 250, 150, 245, "chair back, right",
             [&](cairo_t* c) { chair(c, 730, 430, 495, 110, wood::walnut, nullptr); });
    dressSurfaces(b, Goods::Dishes, Goods::Pantry);
    // Two high glows sit under the chandeliers at 300 and 520, one on the hearth's x of 400, and
    // one over the table.
    b.light(hex(0x8A7A80), {{300, 100, 240, hex(0xFFD890, 0.5)},
                            {520, 100, 240, hex(0xFFD890, 0.5)},
                            {400, 300, 240, hex(0xFF9A40, 0.6)},
                            {400, 420, 260, hex(0xFFB060, 0.4)}});
    finish(b);
}

} // namespace contentgen::scenes
