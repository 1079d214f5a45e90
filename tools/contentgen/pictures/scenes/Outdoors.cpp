// The scenes under the open sky: the gate, the approach, the garden, the courtyard, the
// forest, the battlements, and the moat seen from under the water.
#include "pictures/scenes/Compositions.h"
#include "pictures/scenes/Dressing.h"

#include "pictures/Noise.h"

#include <cmath>

namespace contentgen::scenes {

using pic::hex;

namespace {

const Rgb kLeaves = hex(0x2E4A26);
const Rgb kStone = hex(0x8A8276);

// A crenellated stretch of castle wall from x0 to x1, its foot at `foot`, `h` high.
void castleWall(SceneBuilder& b, double x0, double x1, double foot, double h, int salt)
{
    // With painting() false this returns before drawing anything. Callers can therefore invoke it
    // on every pass, while their layout calls still run.
    if (!b.painting())
        return;
    // The face runs from foot - h down to foot. mainGate's call (0, 800, 340, 200) covers y 140 to
    // 340, and its merlons start one pixel below that top edge at 141, drawn at 0.9 of the stone
    // colour so they read against the face.
    flatTexture(b.canvas(), x0, foot - h, x1 - x0, h, Texture::Stone, kStone, b.seed(salt));
    merlons(b.cr(), x0, x1, foot - h + 1, 22, 26, 16, kStone.scaled(0.9));
}

// A tower face from top to foot, stone at 1.05, shaded as a cylinder and capped by merlons that
// reach 6 px past each side. It has a dark slit 10 wide and 34 tall, 60 below the top. For
// tower(b, 90, 130, 90, 350, 7) the merlons run 84 to 226 and the slit fills x 150 to 160, y 150
// to 184.
void tower(SceneBuilder& b, double x, double w, double top, double foot, int salt)
{
    if (!b.painting())
        return;
    flatTexture(b.canvas(), x, top, w, foot - top, Texture::Stone, kStone.scaled(1.05), b.seed(salt));
    cylinderShade(b.cr(), x, top, w, foot - top);
    merlons(b.cr(), x - 6, x + w + 6, top + 1, 24, 20, 12, kStone.scaled(0.85));
    cairo_t* cr = b.cr();
    cairo_rectangle(cr, x + w / 2 - 5, top + 60, 10, 34);
    cairo_set_source_rgb(cr, 0.05, 0.04, 0.04);
    cairo_fill(cr);
}

// A trapezoid from the far edge farX0..farX1 at farY down to nearX0..nearX1 on y 600. Its vertical
// gradient runs from 60% of c at the far edge to full c at 600, so the road brightens toward the
// viewer. mainGate's call widens from 330..470 at y 345 to 200..640.
void path(cairo_t* cr, double farX0, double farX1, double farY, double nearX0, double nearX1, const Rgb& c)
{
    pic::polygon(cr, {farX0, farY, farX1, farY, nearX1, 600, nearX0, 600});
    pic::setGradient(cr, 0, farY, 0, 600, c.scaled(0.6), c);
    cairo_fill(cr);
}

} // namespace

// Drawing order decides what covers what. Sky, ground, the wall and then both towers go down
// first, so the towers overlap the wall and the gatehouse, path and props paint over all of them.
void mainGate(SceneBuilder& b)
{
    outdoorSky(b, 240, false);
    cairo_t* cr = b.cr();
    if (b.painting())
        paintGround(b.canvas(), 200, 330, 400, Texture::Straw, hex(0x4A5A2A), b.seed(5));
    castleWall(b, 0, 800, 340, 200, 6);
    tower(b, 90, 130, 90, 350, 7);
    tower(b, 580, 130, 90, 350, 8);
    if (b.painting()) {
        // Gatehouse: an arch with the portcullis half raised.
        doorway(cr, 330, 180, 140, 165, false, kStone);
        // The bars start 8 px inside the 330..470 arch and run 124 wide at spacing 15.5. That is
        // exactly eight steps, so nine bars stand from 338 to 462, reaching 70 px down from the
        // arch top at 180.
        bars(cr, 338, 180, 124, 70, 15.5);
        torch(cr, 300, 210);
        torch(cr, 500, 210);
        shield(cr, 400, 150, 44, hex(0x7A1A1E), 1);
        cairo_set_source_rgba(cr, 0, 0, 0, 1);
        // The path is painted after the gatehouse. Its far edge at y 345 meets the arch foot,
        // since doorway y 180 plus height 165 is 345.
        path(cr, 330, 470, 345, 200, 640, hex(0x8A7A62));
        // The two grass strips stop at 230 and start again at 600, leaving the road's middle
        // clear.
        grassTufts(cr, 0, 230, 360, 495, b.seed(9), hex(0x4A6A2A));
        grassTufts(cr, 600, 800, 360, 495, b.seed(10), hex(0x4A6A2A));
        // The shadow goes down before the barrel and crate so both props stand on it.
        floorShadow(cr, 700, 400, 120);
        barrel(cr, 690, 400, 50, 66);
        crate(cr, 720, 412, 60, 50);
        lantern(cr, 250, 330, 40);
        bench(cr, 560, 392, 100, 34, wood::grey);
    }
    // Unlike the drawing above, these region calls sit outside the painting() check and run on
    // every pass. Their boxes are laid over the painted shapes; for example, this niche, 345 to
    // 455 wide, lies inside the 330..470 arch.
    b.niche(345, 260, 110, 80, 0.45, "inside the gate arch");
    b.floorBand(300, 500, 350, 420, 70, 0.55, "path before the gate");
    b.floorBand(200, 640, 430, 490, 110, 0.95, "near path");
    b.floorBand(10, 240, 360, 470, 80, 0.7, "grass left");
    // The top boxes bracket the props painted above: 664..716 around the barrel centred at 690,
    // 722..778 over the crate from 720 to 780, and 565..655 on the bench starting at 560.
    b.top(664, 716, 338, 40, 0.65, "barrel top");
    b.top(722, 778, 362, 50, 0.65, "crate top");
    b.top(565, 655, 358, 40, 0.6, "bench seat");
    b.floorBand(540, 800, 420, 490, 100, 0.9, "grass right");
    b.wall(230, 160, 80, 110, 0.5, "wall beside the gate, left");
    b.wall(490, 160, 80, 110, 0.5, "wall beside the gate, right");
    // The lambda captures b by reference, so the bush draws with the builder's own seed 11 onto
    // whatever context cutOut hands it.
    b.cutOut(0, 360, 190, 135, "bush by the gate", [&](cairo_t* c) {
        const Rgb roses = hex(0xC03048);
        bush(c, 95, 495, 190, 130, b.seed(11), kLeaves, &roses);
    });
    frontProp(b, FrontProp::Crate, false, wood::pine, "crate by the gate");
    scatter(b, 20, 780, 380, 485, 14, 30, 13, Goods::Nature, 1);
    b.palette({hex(0x4A5A2A), kStone, hex(0x8A7A5A)});
    dressSurfaces(b, Goods::Tools, Goods::Nature);
    // Two of the three warm lights sit 10 px below the torches at (300, 210) and (500, 210). The
    // third is 20 px above the lantern at (250, 330).
    b.light(hex(0x8890B0), {{300, 220, 260, hex(0xFFA050, 0.6)},
                            {500, 220, 260, hex(0xFFA050, 0.6)},
                            {250, 310, 120, hex(0xFFB060, 0.5)}});
    finish(b);
}

void castleApproach(SceneBuilder& b)
{
    outdoorSky(b, 230, true, 470, 0.75);
    cairo_t* cr = b.cr();
    if (b.painting()) {
        paintGround(b.canvas(), 200, 240, 470, Texture::Straw, hex(0x4A5228), b.seed(5));
        // The road winding up to the castle.
        cairo_move_to(cr, 455, 250);
        cairo_curve_to(cr, 420, 300, 560, 340, 420, 420);
        cairo_line_to(cr, 300, 600);
        cairo_line_to(cr, 640, 600);
        cairo_curve_to(cr, 640, 430, 560, 330, 485, 250);
        cairo_close_path(cr);
        pic::setGradient(cr, 0, 250, 0, 600, hex(0x5A5040), hex(0x9A8A6A));
        cairo_fill(cr);
        // Each pine steps 38 right, 6 up and 8 larger: x 40, 78, 116, 154, 192 with sizes 130 to
        // 162.
        for (int i = 0; i < 5; ++i)
            pine(cr, 40 + i * 38, 300 - i * 6, 130 + i * 8, hex(0x1E3020));
        tree(cr, 720, 330, 200, b.seed(12), kLeaves);
        grassTufts(cr, 0, 300, 320, 495, b.seed(9), hex(0x4A6A2A));
        grassTufts(cr, 620, 800, 330, 495, b.seed(10), hex(0x4A6A2A));
        // A signpost and a broken cart at the roadside.
        cairo_rectangle(cr, 256, 300, 8, 110);
        pic::setColour(cr, wood::walnut);
        cairo_fill(cr);
        pic::polygon(cr, {200, 310, 300, 310, 318, 322, 300, 334, 200, 334});
        pic::setColour(cr, wood::oak);
        cairo_fill(cr);
        // The cart is assembled back to front: shadow, bed block 70..220 with its top at 380, two
        // wheels of differing size, then the hay heaped on the bed.
        floorShadow(cr, 140, 440, 170);
        woodBlock(cr, 70, 380, 150, 40, wood::oak, 18);
        wheel(cr, 100, 420, 30);
        wheel(cr, 200, 430, 26);
        hayPile(cr, 140, 380, 100, 40);
        lantern(cr, 600, 380, 34);
        crate(cr, 650, 430, 54, 44);
        barrel(cr, 730, 440, 48, 62);
    }
    b.floorBand(340, 620, 430, 490, 110, 0.95, "road near");
    b.floorBand(420, 560, 320, 380, 60, 0.55, "road bend");
    // The hay pile is centred at 140 and 100 wide, so its 90..190 span sits inside this 90..200
    // box. The bed box below covers the whole 70..220 block.
    b.top(90, 200, 352, 40, 0.8, "hay on the cart");
    b.top(70, 220, 382, 30, 0.8, "cart bed");
    b.floorBand(0, 290, 445, 490, 90, 0.9, "verge left");
    b.top(655, 702, 388, 44, 0.85, "crate top");
    b.top(708, 752, 380, 40, 0.85, "barrel top");
    b.floorBand(580, 800, 330, 420, 70, 0.65, "verge right, under the tree");
    b.wall(200, 306, 96, 30, 0.6, "signboard");
    // The cut-out strip 640..800 covers the tree at 720, and the lambda repaints a darker bush at
    // its foot on y 495.
    b.cutOut(640, 300, 160, 195, "tree trunk and fern",
             [&](cairo_t* c) { bush(c, 720, 495, 160, 110, b.seed(14), kLeaves.scaled(0.8)); });
    frontProp(b, FrontProp::Crate, true, wood::pine, "crate at the roadside");
    scatter(b, 0, 300, 330, 480, 12, 30, 8, Goods::Nature, 1);
    scatter(b, 560, 800, 330, 480, 12, 30, 7, Goods::Nature, 2);
    b.palette({hex(0x4A5228), kStone, hex(0x8A7A5A)});
    dressSurfaces(b, Goods::Nature, Goods::Tools);
    b.light(hex(0x8088A8), {{600, 360, 200, hex(0xFFB060, 0.55)}, {470, 120, 300, hex(0xFFE8C0, 0.25)}});
    finish(b);
}

void gardenWalk(SceneBuilder& b)
{
    outdoorSky(b, 220, true, 620, 0.45);
    cairo_t* cr = b.cr();
    // Both colours live outside the painting block because the cutOut lambdas below take their
    // addresses on every pass, painting or not.
    const Rgb roses = hex(0xD04058), white = hex(0xF0E8E0);
    if (b.painting()) {
        paintGround(b.canvas(), 180, 230, 400, Texture::Straw, hex(0x3E5A26), b.seed(5));
        // Gravel walk between clipped hedges, a statue at its end.
        path(cr, 370, 430, 250, 180, 620, hex(0xB0A080));
        // The outer loop handles the two sides of the walk and the inner loop places four hedges,
        // far to near, on each.
        for (int side = 0; side < 2; ++side) {
            for (int i = 0; i < 4; ++i) {
                // t steps through 0, 1/3, 2/3 and 1. That takes y from 250 to 420 and the scale s
                // from 0.35 to 1, so the farthest bush is 38.5 by 24.5 and the nearest 110 by 70.
                const double t = i / 3.0, y = 250 + t * 170, s = 0.35 + t * 0.65;
                // Left hedges sit at 290, 213.3, 136.7 and 60, mirrored on the right at 510,
                // 586.7, 663.3 and 740. The seeds 20 + i + side * 4 give each of the eight bushes
                // its own value from 20 to 27, and odd i take the red colour, even i the white.
                const double x = side == 0 ? 350 - 60 - t * 230 : 450 + 60 + t * 230;
                bush(cr, x, y, 110 * s, 70 * s, b.seed(20 + i + side * 4), kLeaves, i % 2 ? &roses : &white);
            }
        }
        // The statue stands at x 400, the centre of the walk's 370..430 far edge, just past its
        // far end at y 250.
        statue(cr, 400, 258, 90);
        bench(cr, 560, 420, 130, 40, hex(0xB0A898));
        // The flat ellipse at (200, 430) is the pond; the "by the little pond" niche below sits
        // over it.
        pic::ellipsePath(cr, 200, 430, 80, 18);
        pic::setColour(cr, hex(0x5A7A9A));
        cairo_fill(cr);
        lantern(cr, 300, 320, 36);
        lantern(cr, 500, 320, 36);
    }
    b.floorBand(330, 470, 270, 330, 50, 0.45, "walk, far");
    b.floorBand(240, 560, 420, 490, 110, 0.95, "walk, near");
    b.top(565, 690, 378, 40, 0.85, "stone bench");
    b.niche(130, 380, 140, 50, 0.85, "by the little pond");
    b.top(380, 420, 232, 26, 0.4, "statue plinth");
    b.floorBand(0, 130, 440, 490, 90, 0.95, "lawn left");
    b.floorBand(690, 800, 440, 490, 90, 0.95, "lawn right");
    b.wall(470, 270, 120, 60, 0.55, "hedge tops, right");
    b.wall(210, 270, 120, 60, 0.55, "hedge tops, left");
    b.cutOut(0, 330, 170, 165, "rose bush",
             [&](cairo_t* c) { bush(c, 80, 495, 170, 150, b.seed(30), kLeaves, &roses); });
    b.cutOut(660, 350, 140, 145, "white rose bush",
             [&](cairo_t* c) { bush(c, 735, 495, 140, 130, b.seed(31), kLeaves, &white); });
    scatter(b, 170, 330, 300, 480, 12, 30, 9, Goods::Nature, 1);
    scatter(b, 470, 660, 300, 480, 12, 30, 9, Goods::Nature, 2);
    b.palette({hex(0x3E5A26), hex(0xB0A080), kLeaves});
    dressSurfaces(b, Goods::Nature, Goods::Tools);
    b.light(hex(0x8A94B4), {{300, 300, 180, hex(0xFFB060, 0.5)}, {500, 300, 180, hex(0xFFB060, 0.5)}});
    finish(b);
}

void courtyard(SceneBuilder& b)
{
    // The room is handed to the builder before any other drawing, so its walls and cobbled floor
    // lie beneath everything painted after. The back wall spans 130..670 across and 60..300 down.
    Room room;
    room.L = 130, room.R = 670, room.T = 60, room.B = 300, room.vy = 230;
    room.wall = Texture::Stone;
    room.wallColour = hex(0xAC9A78);
    room.floor = Texture::Cobbles;
    room.floorColour = hex(0x9A9080);
    room.floorScale = 1.2;
    b.room(room);
    cairo_t* cr = b.cr();
    if (b.painting()) {
        // Open to the night sky above the walls.
        Canvas sky(800, 140);
        pic::nightSky(sky, 140, b.seed(1));
        pic::Saved s(cr);
        pic::polygon(cr, {0, 0, 800, 0, 670, 60, 130, 60});
        cairo_clip(cr);
        cairo_set_source_surface(cr, sky.surface(), 0, 0);
        cairo_paint(cr);
    }
    // This second block starts after the first has closed, so the clip's Saved object does not
    // reach the fittings.
    if (b.painting()) {
        // The merlons sit at 61, one pixel under room.T, along the back wall's full 130..670
        // width.
        merlons(cr, 130, 670, 61, 18, 22, 14, kStone);
        doorway(cr, 360, 170, 80, 130, true, kStone);
        window(cr, 200, 110, 50, 70, true, b.seed(2));
        window(cr, 550, 110, 50, 70, true, b.seed(3));
        torch(cr, 330, 180);
        torch(cr, 470, 180);
        floorShadow(cr, 400, 420, 220);
        well(cr, 400, 420, 170);
        barrel(cr, 180, 330, 46, 60);
        barrel(cr, 225, 335, 46, 60);
        crate(cr, 560, 345, 70, 56);
        hayPile(cr, 640, 350, 100, 40);
        // The trestle board's top edge is at 420 and it is 16 thick. The two legs therefore start
        // at 436 and run 40 down to 476, at 630 and 750 under the 620..770 board.
        woodBlock(cr, 620, 420, 150, 16, wood::grey, 30);
        cairo_rectangle(cr, 630, 436, 10, 40);
        cairo_rectangle(cr, 750, 436, 10, 40);
        pic::setColour(cr, wood::dark);
        cairo_fill(cr);
    }
    b.top(330, 470, 306, 50, 0.75, "rim of the well");
    // The two barrels are 46 wide at 180 and 225, spanning 157..203 and 202..248. These boxes,
    // 158..202 and 203..248, split that run between them.
    b.top(158, 202, 274, 36, 0.45, "barrel top, left");
    b.top(203, 248, 279, 36, 0.45, "barrel top");
    b.top(565, 628, 296, 40, 0.5, "crate top");
    b.top(625, 765, 410, 50, 0.9, "trestle table");
    b.floorBand(140, 660, 320, 360, 60, 0.5, "cobbles by the walls");
    b.floorBand(20, 780, 440, 492, 110, 1.0, "cobbles, front");
    b.niche(365, 215, 70, 80, 0.4, "doorway");
    b.top(190, 260, 182, 24, 0.35, "left window ledge");
    b.top(540, 610, 182, 24, 0.35, "right window ledge");
    b.cutOut(0, 300, 130, 195, "cart wheel", [&](cairo_t* c) { wheel(c, 60, 430, 62); });
    frontProp(b, FrontProp::Barrel, false, wood::oak, "water barrel, front right");
    scatter(b, 160, 640, 320, 480, 16, 30, 5, Goods::Tools, 1);
    dressSurfaces(b, Goods::Tools, Goods::Pantry);
    b.light(hex(0x8A8CA8), {{330, 190, 220, hex(0xFFA050, 0.6)}, {470, 190, 220, hex(0xFFA050, 0.6)}});
    finish(b);
}

void deepForest(SceneBuilder& b)
{
    // There is no outdoorSky call here. The night sky is painted straight onto the canvas down to
    // y 260, and the ground follows over it.
    cairo_t* cr = b.cr();
    if (b.painting()) {
        pic::nightSky(b.canvas(), 260, b.seed(1));
        paintGround(b.canvas(), 220, 280, 400, Texture::Straw, hex(0x34401E), b.seed(5));
        // Mist between rows of trunks, far to near.
        for (int row = 0; row < 3; ++row) {
            const pic::Noise n(b.seed(40 + row));
            for (int i = 0; i < 9 - row * 2; ++i) {
                const double x = n.hash(i, 1) * 800, w = 14 + row * 16;
                cairo_rectangle(cr, x, 0, w, 290 + row * 40);
                pic::setGradient(cr, x, 0, x + w, 0, hex(0x3A3028).scaled(0.6 + row * 0.2), hex(0x120C08));
                cairo_fill(cr);
            }
            // A mist band fills y 200 to 330 after each row. It fades from clear at the top to
            // alpha 0.25, 0.19 or 0.13, so every row sits in front of the haze laid over the rows
            // behind it.
            pic::setGradient(cr, 0, 200, 0, 330, hex(0x8090A0, 0.0), hex(0x8090A0, 0.25 - row * 0.06));
            cairo_rectangle(cr, 0, 200, 800, 130);
            cairo_fill(cr);
        }
        // Six trees are spaced 140 apart, from 60 to 760.
        for (int i = 0; i < 6; ++i)
            tree(cr, 60 + i * 140, 300, 260, b.seed(50 + i), hex(0x1E3018));
        // A mossy log, mushrooms, a stump and ferns.
        pic::roundedRect(cr, 230, 380, 260, 46, 22);
        pic::setGradient(cr, 0, 380, 0, 426, hex(0x6A5034), hex(0x2A1A0C));
        cairo_fill(cr);
        pic::ellipsePath(cr, 478, 403, 14, 22);
        pic::setColour(cr, hex(0xA8844A));
        cairo_fill(cr);
        // Five mushrooms sit 22 apart from x 250 to 338. Each has a red cap centred at 416 over a
        // stem that runs from 418 down to the log's foot at 426.
        for (int i = 0; i < 5; ++i) {
            const double mx = 250 + i * 22, my = 426;
            pic::ellipsePath(cr, mx, my - 10, 9, 5);
            pic::setColour(cr, hex(0xC03020));
            cairo_fill(cr);
            cairo_rectangle(cr, mx - 2, my - 8, 4, 8);
            pic::setColour(cr, hex(0xE8E0D0));
            cairo_fill(cr);
        }
        woodBlock(cr, 600, 340, 80, 60, hex(0x5A4028), 20);
        grassTufts(cr, 0, 800, 320, 495, b.seed(9), hex(0x3A5A22));
    }
    b.top(240, 480, 384, 50, 0.75, "top of the fallen log");
    b.floorBand(200, 520, 430, 470, 80, 0.9, "moss in front of the log");
    b.top(604, 676, 322, 40, 0.6, "tree stump");
    b.floorBand(100, 700, 320, 370, 60, 0.55, "forest floor, far");
    b.floorBand(520, 800, 420, 490, 100, 0.95, "forest floor, right");
    b.niche(40, 250, 120, 60, 0.5, "between the roots");
    // Three plants at 50, 105 and 160 stand on y 540, below the cut-out's bottom at 495, so only
    // their upper parts fall inside it.
    b.cutOut(0, 330, 200, 165, "ferns", [&](cairo_t* c) {
        for (int i = 0; i < 3; ++i)
            plantPot(c, 50 + i * 55, 540, 240, b.seed(60 + i), true);
    });
    // The trunk at 730..790 lies wholly inside the 700..800 strip. It is lit on its left and
    // shades to near black on its right.
    b.cutOut(700, 0, 100, 495, "near tree trunk", [&](cairo_t* c) {
        cairo_rectangle(c, 730, 0, 60, 495);
        pic::setGradient(c, 730, 0, 790, 0, hex(0x4A3A2A), hex(0x0E0A06));
        cairo_fill(c);
    });
    scatter(b, 20, 780, 330, 485, 12, 32, 20, Goods::Nature, 1);
    b.palette({hex(0x34401E), kLeaves, hex(0x4A3A2A)});
    dressSurfaces(b, Goods::Nature, Goods::Nature);
    b.light(hex(0x6A7A8A), {{380, 200, 420, hex(0xB0C8E8, 0.45)}});
    finish(b, 0.75);
}

void towerBattlements(SceneBuilder& b)
{
    outdoorSky(b, 300, false);
    cairo_t* cr = b.cr();
    if (b.painting()) {
        // Far country below the wall walk, another tower across the way.
        pic::hills(cr, 800, 600, 300, b.seed(4));
        flatTexture(b.canvas(), 600, 80, 110, 260, Texture::Stone, kStone.scaled(0.7), b.seed(6));
        cylinderShade(cr, 600, 80, 110, 260);
        merlons(cr, 594, 716, 81, 22, 18, 12, kStone.scaled(0.6));
        // The flagpole rises from 58 to the image's top edge. The flag's five points leave a notch
        // at (700, 24) in its fly end.
        cairo_move_to(cr, 655, 58);
        cairo_line_to(cr, 655, 0);
        cairo_set_source_rgb(cr, 0.1, 0.08, 0.06);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        pic::polygon(cr, {655, 4, 720, 14, 700, 24, 722, 34, 655, 40});
        pic::setColour(cr, hex(0xA01E22));
        cairo_fill(cr);
        // Wall walk: flagstones, the parapet with merlons.
        paintGround(b.canvas(), 250, 380, 400, Texture::Flagstones, kStone, b.seed(7));
        flatTexture(b.canvas(), 0, 300, 800, 80, Texture::Stone, kStone, b.seed(8));
        // These merlons span the full 800 width at 301, one pixel below the parapet top. Their
        // arguments are 50, 60, 40, against the far tower's 22, 18, 12.
        merlons(cr, 0, 800, 301, 50, 60, 40, kStone);
        barrel(cr, 120, 400, 50, 66);
        crate(cr, 160, 410, 60, 50);
        // The cannon is a dark block carriage at 520..590, a barrel 560..680 by 340..366 and a
        // wheel at (560, 392). The "cannon barrel" top below uses the same 560..680 span.
        woodBlock(cr, 520, 360, 70, 40, wood::dark, 12);
        pic::roundedRect(cr, 560, 340, 120, 26, 12);
        pic::setGradient(cr, 0, 340, 0, 366, hex(0x4A4A4E), hex(0x101012));
        cairo_fill(cr);
        wheel(cr, 560, 392, 26);
        torch(cr, 380, 250);
        for (double x : {130.0, 330.0})
            pic::glow(cr, x, 240, 30, hex(0xFFB347, 0.2));
    }
    b.top(0, 800, 302, 40, 0.6, "parapet between the merlons", 4);
    b.top(95, 145, 336, 40, 0.75, "barrel top");
    b.top(164, 218, 362, 40, 0.75, "crate top");
    b.top(560, 680, 342, 30, 0.7, "cannon barrel");
    b.floorBand(230, 800, 390, 440, 80, 0.8, "wall walk");
    b.floorBand(60, 740, 450, 492, 110, 1.0, "wall walk, front");
    b.niche(240, 250, 80, 50, 0.5, "embrasure");
    // Each of the four rope loops rises 9 px, narrows its half-width by 3 from 50 and darkens by
    // 5%, stroked 7 wide to build a coil.
    b.cutOut(0, 380, 130, 115, "coil of rope and a bucket", [&](cairo_t* c) {
        for (int i = 0; i < 4; ++i) {
            pic::ellipsePath(c, 60, 470 - i * 9, 50 - i * 3, 14);
            pic::setColour(c, hex(0xB09060).scaled(1 - i * 0.05));
            cairo_set_line_width(c, 7);
            cairo_stroke(c);
        }
    });
    b.palette({kStone, kStone.scaled(0.7), hex(0x8A7A5A)});
    frontProp(b, FrontProp::Barrel, false, wood::oak, "powder barrel, front right");
    dressSurfaces(b, Goods::Tools, Goods::Nature);
    b.light(hex(0x8A90B0), {{380, 250, 260, hex(0xFFA050, 0.5)}});
    finish(b);
}

void moatUnderwater(SceneBuilder& b)
{
    cairo_t* cr = b.cr();
    const Rgb weed = hex(0x3A6A3A);
    // frond draws one clump of five blades whose sway comes from its own seed. It captures
    // nothing, so it is called both while painting and from the cutOut callbacks below.
    auto frond = [](cairo_t* c, double x, double foot, double h, std::uint32_t seed, const Rgb& col) {
        const pic::Noise n(seed);
        for (int i = 0; i < 5; ++i) {
            // The blade bases are spaced 8 apart, from x - 16 to x + 16. sway is the hash minus
            // 0.5, times 60. Each blade runs from bx - 4 up to a tip at h times 0.8 plus 0.2 of a
            // second hash, then back down to bx + 4.
            const double sway = (n.hash(i, 1) - 0.5) * 60, bx = x + (i - 2) * 8;
            cairo_move_to(c, bx - 4, foot);
            cairo_curve_to(c, bx + sway, foot - h * 0.4, bx - sway, foot - h * 0.7, bx + sway * 0.5,
                           foot - h * (0.8 + 0.2 * n.hash(i, 2)));
            cairo_curve_to(c, bx - sway + 6, foot - h * 0.6, bx + sway + 6, foot - h * 0.4, bx + 4, foot);
            cairo_close_path(c);
            pic::setGradient(c, 0, foot - h, 0, foot, col.scaled(1.4), col.scaled(0.6));
            cairo_fill(c);
        }
    };
    if (b.painting()) {
        // Three stops darken the water from a light teal at the top through the middle to a deep
        // green at 600. The pattern is freed as soon as it has been painted.
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 600);
        cairo_pattern_add_color_stop_rgb(p, 0, 0.2, 0.55, 0.6);
        cairo_pattern_add_color_stop_rgb(p, 0.5, 0.08, 0.32, 0.38);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.04, 0.16, 0.18);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
        // Light shafts from the surface.
        for (int i = 0; i < 6; ++i) {
            const double x = 80 + i * 130;
            pic::polygon(cr, {x, 0, x + 40, 0, x + 140, 495, x + 60, 495});
            pic::setGradient(cr, 0, 0, 0, 495, hex(0xC8F0E8, 0.22), hex(0xC8F0E8, 0.0));
            cairo_fill(cr);
        }
        // The castle's foundation rising from the silt, a sunken arch in it.
        flatTexture(b.canvas(), 430, 60, 370, 330, Texture::RoughStone, hex(0x4A6A60), b.seed(6));
        doorway(cr, 560, 200, 100, 180, false, hex(0x3A5A50));
        bars(cr, 570, 260, 80, 120, 16);
        // Silt bed and stones.
        paintGround(b.canvas(), 250, 380, 300, Texture::Plaster, hex(0x5A6A4A), b.seed(7));
        // This single Noise, seeded with 8, serves the stones (channels 1 to 3), the frond heights
        // (channel 5) and the bubbles (channels 20 to 22). The separate channels keep those values
        // from matching one another.
        const pic::Noise n(b.seed(8));
        for (int i = 0; i < 22; ++i) {
            // Stones sit between y 390 and 490, with radius 8 + 16 times a hash, drawn as ellipses
            // 1.4 r wide and 0.8 r high, each lit from its upper left.
            const double x = n.hash(i, 1) * 800, y = 390 + n.hash(i, 2) * 100, r = 8 + 16 * n.hash(i, 3);
            pic::ellipsePath(cr, x, y, r * 1.4, r * 0.8);
            pic::setRadial(cr, x - r * 0.4, y - r * 0.4, r * 1.6, hex(0x8A9A8A), hex(0x2A3A32));
            cairo_fill(cr);
        }
        // Seven fronds stand 110 apart, from 40 to 700, on y 420. Their heights are 120 plus 60
        // times a hash, and they are drawn a shade darker than the foreground weed.
        for (int i = 0; i < 7; ++i)
            frond(cr, 40 + i * 110, 420, 120 + 60 * n.hash(i, 5), b.seed(70 + i), weed.scaled(0.8));
        // A sunken anchor and an old chest.
        chest(cr, 250, 440, 110, 70, wood::walnut.scaled(0.8));
        // The span from (120, 300) to (200, 430) is 152.6 long; with the sag of 20 that gives
        // 172.6, which chain turns into 19 links and 20 rings.
        chain(cr, 120, 300, 200, 430, 20);
        for (int i = 0; i < 30; ++i) {
            // 6.2832 is about 2π, so each bubble is a full circle. The stroke after every arc
            // clears the path, so no line joins one bubble to the next.
            cairo_arc(cr, n.hash(i, 20) * 800, n.hash(i, 21) * 480, 1.5 + 3 * n.hash(i, 22), 0, 6.2832);
            cairo_set_source_rgba(cr, 0.85, 1, 1, 0.35);
            cairo_stroke(cr);
        }
    }
    b.top(252, 358, 392, 40, 0.85, "lid of the sunken chest");
    b.floorBand(20, 780, 440, 492, 110, 1.0, "silt, front");
    b.floorBand(380, 800, 395, 430, 70, 0.75, "silt by the foundation");
    b.niche(575, 250, 70, 120, 0.6, "behind the grating");
    b.wall(440, 80, 110, 180, 0.6, "foundation stones");
    b.wall(20, 80, 380, 200, 0.7, "open water");
    b.cutOut(0, 300, 170, 195, "weed", [&](cairo_t* c) { frond(c, 80, 495, 190, b.seed(90), weed); });
    b.cutOut(660, 320, 140, 175, "weed, right", [&](cairo_t* c) { frond(c, 730, 495, 170, b.seed(91), weed); });
    scatter(b, 170, 650, 380, 485, 14, 30, 18, Goods::Pebbles, 1);
    b.palette({hex(0x4A6A60), hex(0x5A6A4A), hex(0x2A5A6A)});
    dressSurfaces(b, Goods::Pebbles, Goods::Pantry);
    b.light(hex(0xA8C8C8), {{300, 40, 400, hex(0xE0FFF0, 0.3)}});
    finish(b, 0.7);
}

} // namespace contentgen::scenes
