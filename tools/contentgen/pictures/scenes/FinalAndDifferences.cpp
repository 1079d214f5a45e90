// The Silverpane Room, where the game ends, and the nine differences scenes: one small room
// on the left, its reflection on the right.
#include "pictures/scenes/Compositions.h"
#include "pictures/scenes/Dressing.h"

#include <string>

namespace contentgen::scenes {

using pic::hex;

namespace {

// The great mirror's place on the back wall (the empty frame object covers it exactly) and the
// alcove where the clock cabinet stands.
constexpr double kMirrorX = 286, kMirrorY = 40, kMirrorW = 228, kMirrorH = 300;
// The alcove painted in silverpaneRoom reaches past this rectangle, 12 px to each side and 20 px
// above it (x 598 to 792, y 170 to 450). The surface published as "clock" uses the bare rectangle,
// so moving these constants moves the painting and the surface together.
constexpr double kClockX = 610, kClockY = 190, kClockW = 170, kClockH = 250;

// Builds the mirror from the outside in: a halo, then glass inset 14 px on each side, then a warm
// highlight, then a rim stroked on a path inset 7 px with a 14 px pen. That pen puts the rim's
// outer edge on the kMirror rectangle and its inner edge on the glass. With w = 228 and h = 300
// the glass is 200 by 272. The ornament and star stand above y, so the drawing reaches up to 18 px
// past the rectangle's top.
void restoredMirror(cairo_t* cr)
{
    pic::Saved saved(cr);
    const double x = kMirrorX, y = kMirrorY, w = kMirrorW, h = kMirrorH;
    // The halo goes down first so that the glass fill covers its middle and only its fringe shows
    // around the frame.
    pic::glow(cr, x + w / 2, y + h / 2, w, hex(0xD8E8FF, 0.35));
    pic::roundedRect(cr, x + 14, y + 14, w - 28, h - 28, 90);
    pic::setStops(cr, x, y, x + w, y + h, {{0, 0xF4F8FF}, {0.35, 0xA8B8D8}, {0.6, 0xE8F0FF}, {1, 0x6A7AA0}});
    cairo_fill(cr);
    // A soft reflection of the room's candle light.
    pic::glow(cr, x + w * 0.35, y + h * 0.3, w * 0.4, hex(0xFFF0D0, 0.5));
    pic::roundedRect(cr, x + 7, y + 7, w - 14, h - 14, 96);
    pic::setGold(cr, x, y, x + w, y + h);
    cairo_set_line_width(cr, 14);
    cairo_stroke(cr);
    pic::cornerOrnament(cr, x + w / 2 - 20, y - 14, 40, 0);
    pic::drawStar(cr, x + w / 2, y - 4, 14, 6, 8, 0);
    // The gradient box spans only the star, from 14 px left to 14 px right of the centre and from
    // y − 18 to y + 10, so the fill that follows is shaded across the star's own size rather than
    // the whole mirror.
    pic::setGold(cr, x + w / 2 - 14, y - 18, x + w / 2 + 14, y + 10);
    cairo_fill(cr);
}

} // namespace

// Paints only while b.painting() is true, but publishes the same features, tops, bands, niche and
// walls either way, so the scene's layout exists even when nothing is drawn. The scatters and
// dressSurfaces run after all of the publishing, because dressSurfaces dresses only what has been
// published so far.
void silverpaneRoom(SceneBuilder& b)
{
    Room room;
    room.L = 150, room.R = 650, room.T = 20, room.B = 360, room.vy = 260;
    room.wall = Texture::Panelling;
    room.wallColour = hex(0xB8C4D8);
    room.wainscot = 0.22;
    room.floor = Texture::Tiles;
    room.floorColour = hex(0xE0DCD4);
    room.floorScale = 1.2;
    room.ceiling = Texture::Plaster;
    room.ceilingColour = hex(0xE8E0D0);
    b.room(room);
    cairo_t* cr = b.cr();
    if (b.painting()) {
        // Pilasters framing the mirror, candelabra on consoles, curtains, the clock's alcove.
        pillar(cr, 220, 30, 30, 330, hex(0xE8E4DC));
        pillar(cr, 550, 30, 30, 330, hex(0xE8E4DC));
        restoredMirror(cr);
        // Each console is a table whose top front sits at 300 − 12 = 288, the y where its
        // candelabra stands and where its top is published below. The left one spans 170 to 230,
        // so the candelabra at 200 is centred on it; the right one spans 590 to 640, so its centre
        // is 615.
        table(cr, 170, 300, 60, 360, hex(0xE8D8B0), 12);
        candelabra(cr, 200, 288, 44);
        table(cr, 590, 300, 50, 360, hex(0xE8D8B0), 12);
        candelabra(cr, 615, 288, 44);
        const Rgb drape = hex(0x6A1A2A);
        curtain(cr, 0, 0, 140, 470, drape, true);
        pic::roundedRect(cr, kClockX - 12, kClockY - 20, kClockW + 24, kClockH + 30, 20);
        pic::setGradient(cr, 0, kClockY, 0, kClockY + kClockH, hex(0x3A2A3A), hex(0x1A1218));
        // fill_preserve keeps the rounded alcove path so that the gold stroke that follows traces
        // the same outline.
        cairo_fill_preserve(cr);
        pic::setGold(cr, kClockX, kClockY, kClockX + kClockW, kClockY + kClockH);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        rug(cr, 200, 600, 380, 470, 30, hex(0x2A3A6A));
        chandelier(cr, 400, 0, 120);
    }
    // Both features reuse the constants the painting used, so the drawn mirror and alcove always
    // line up with what is published.
    b.surface(SurfaceKind::Feature, kMirrorX, kMirrorY, kMirrorW, kMirrorH, kMirrorH, 0.6, "mirror");
    b.surface(SurfaceKind::Feature, kClockX, kClockY, kClockW, kClockH, kClockH, 0.7, "clock");
    // The console tops run 4 px inside each table edge, for example 174 to 226 on the 170 to 230
    // table. They sit at 288, the candelabras' y.
    b.top(174, 226, 288, 40, 0.55, "left console");
    b.top(594, 636, 288, 40, 0.55, "right console");
    b.floorBand(230, 560, 380, 470, 80, 0.8, "rug before the mirror");
    b.floorBand(150, 780, 472, 492, 110, 1.0, "front floor");
    b.niche(20, 200, 110, 200, 0.9, "folds of the curtain");
    b.wall(160, 40, 50, 230, 0.55, "panel left of the mirror");
    b.wall(590, 40, 50, 140, 0.55, "panel right of the mirror");
    // Two passes, each with its own salt, strew 8 trinkets and 6 books over nearly the same
    // stretch of floor. Item size grows from 16 at the back row to 30 at the front.
    scatter(b, 180, 620, 370, 480, 16, 30, 8, Goods::Trinkets, 1);
    scatter(b, 160, 640, 380, 485, 16, 30, 6, Goods::Books, 2);
    dressSurfaces(b, Goods::Trinkets, Goods::Books);
    // After the ambient colour come three glows: one high in the room at x 400, under the
    // chandelier, and two at the candelabras' x of 200 and 615.
    b.light(hex(0xA8A8B8), {{400, 190, 360, hex(0xFFF0D8, 0.5)},
                            {200, 260, 160, hex(0xFFB060, 0.5)},
                            {615, 260, 160, hex(0xFFB060, 0.5)}});
    finish(b, 0.5);
}

namespace {

constexpr double kAxis = 396; // the right view is the left one mirrored about x = 396, 3 px lower

// One small room in the left view; every block has its own.
void leftView(SceneBuilder& b)
{
    Room room;
    // The vanishing x of 200 is the middle of L = 90 and R = 310. The room lies left of kAxis =
    // 396, which is the part of the canvas that differences copies into the right half.
    room.L = 90, room.R = 310, room.T = 100, room.B = 320, room.vx = 200, room.vy = 250, room.focal = 600;
    const int block = b.scene().block;
    cairo_t* cr = b.cr();
    const Rgb red = hex(0x8A1C20);
    switch (block % 9) {
    case 0: // a drawing-room corner
        room.wall = Texture::Wallpaper, room.wallColour = hex(0x8A2A26), room.floor = Texture::Planks;
        room.ceiling = Texture::Plaster, room.ceilingColour = hex(0xC8B89A);
        b.room(room);
        if (b.painting()) {
            window(cr, 170, 130, 60, 110, true, b.seed(1), &red);
            sofa(cr, 30, 460, 200, 100, red, 2);
            // The small table spans 250 to 340, and its top front is 380 − 14 = 366. The
            // candlestick and the jar stand at that y, and the small table is published there.
            table(cr, 250, 380, 90, 450, wood::walnut, 14);
            candlestick(cr, 295, 366, 36);
            framedPicture(cr, 105, 150, 40, 50, 5);
            rug(cr, 60, 330, 440, 470, 20, hex(0x2A3A6A));
            jar(cr, 320, 366, 16, 22, hex(0x3A6A8A));
        }
        b.top(40, 220, 384, 50, 0.95, "sofa seat");
        b.wall(100, 140, 50, 70, 0.5, "wall by the little painting");
        b.top(254, 336, 366, 50, 0.8, "small table");
        b.top(160, 240, 252, 24, 0.5, "window sill");
        break;
    case 1: // a hayloft
        room.wall = Texture::Boards, room.wallColour = hex(0x7A5A3A), room.floor = Texture::Straw;
        room.floorScale = 1.0, room.ceiling = Texture::Beams;
        b.room(room);
        if (b.painting()) {
            saddle(cr, 200, 170, 80);
            hayBale(cr, 30, 460, 150, 70);
            hayBale(cr, 210, 440, 130, 60);
            lantern(cr, 140, 300, 36);
            barrel(cr, 290, 360, 44, 58);
            hayPile(cr, 170, 345, 120, 30);
            cairo_move_to(cr, 110, 330);
            cairo_line_to(cr, 130, 180);
            cairo_set_source_rgb(cr, 0.5, 0.35, 0.2);
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
        }
        // The barrel top runs 268 to 312, which is 290 ± 22: centred on the barrel drawn at x 290
        // and half of the 44 passed to it on either side.
        b.top(268, 312, 304, 40, 0.6, "barrel top");
        b.top(34, 176, 384, 50, 0.95, "hay bale");
        b.top(214, 336, 374, 50, 0.9, "second hay bale");
        b.wall(110, 120, 90, 60, 0.5, "boards above the saddle");
        break;
    case 2: // a kitchen hearth
        room.wall = Texture::Stone, room.wallColour = hex(0xB88C58), room.floor = Texture::Flagstones;
        b.room(room);
        if (b.painting()) {
            // The dark opening spans x 140 to 260 and y 180 to 320. The fire and the hanging pot
            // are centred on its x of 200, and the hearth beam published at 176 sits just above
            // the opening's top edge.
            cairo_rectangle(cr, 140, 180, 120, 140);
            pic::setColour(cr, hex(0x1A100A));
            cairo_fill(cr);
            fire(cr, 200, 318, 70, 60);
            pot(cr, 200, 290, 22, hex(0x3A3A3A));
            table(cr, 40, 400, 240, 460, wood::oak, 20);
            jar(cr, 80, 380, 24, 30, hex(0x8A6A4A));
            // Three small pots 40 px apart, at x 150, 190 and 230, hang above the opening.
            for (int i = 0; i < 3; ++i)
                pot(cr, 150 + i * 40, 150, 12, hex(0xA86A3A));
            pic::ellipsePath(cr, 200, 372, 30, 12);
            pic::setRadial(cr, 190, 366, 34, hex(0xE0A050), hex(0x8A5018));
            cairo_fill(cr);
            barrel(cr, 320, 380, 44, 60);
        }
        // The kitchen table's top front is 400 − 20 = 380, where the jar stands. The top runs 4 px
        // inside the table's 40 to 280 span.
        b.top(44, 276, 380, 60, 0.9, "kitchen table");
        b.top(130, 270, 176, 30, 0.45, "hearth beam");
        break;
    case 3: // a study corner
        room.wall = Texture::Panelling, room.wallColour = hex(0x46684A), room.floor = Texture::Planks;
        b.room(room);
        if (b.painting()) {
            shelves(cr, 100, 110, 120, 210, 3, wood::walnut, b.seed(3), true, 0.5);
            globe(cr, 270, 330, 90);
            table(cr, 60, 410, 220, 470, wood::walnut, 20);
            candlestick(cr, 90, 392, 36);
            books(cr, 150, 392, 60, 26, b.seed(8));
            framedPicture(cr, 240, 140, 50, 40, 3);
            chair(cr, 300, 430, 470, 50, wood::walnut, &red);
        }
        // shelfBoardY gets the same y of 110 and height of 210 that were passed to shelves, so
        // each published top lands on a drawn board. The tops run 10 px inside the case's 100 to
        // 220 span.
        for (int i = 0; i < 3; ++i)
            b.top(110, 210, shelfBoardY(110, 210, 3, i), 44, 0.5, "shelf " + std::to_string(i + 1));
        b.top(64, 276, 392, 60, 0.9, "desk");
        break;
    case 4: // a bedside
        room.wall = Texture::Wallpaper, room.wallColour = hex(0x4A5A7A), room.floor = Texture::Planks;
        room.ceiling = Texture::Plaster, room.ceilingColour = hex(0xC8B8A0);
        b.room(room);
        if (b.painting()) {
            bed(cr, 30, 440, 220, 130, hex(0x2A3A7A), false);
            // The bedside table's top front is 360 − 12 = 348, the y shared by the candlestick and
            // the published top.
            table(cr, 270, 360, 70, 420, wood::walnut, 12);
            candlestick(cr, 305, 348, 34);
            framedPicture(cr, 110, 130, 80, 60, 1);
            chest(cr, 60, 470, 110, 50, wood::oak);
            window(cr, 250, 140, 40, 80, true, b.seed(2), nullptr);
        }
        b.top(64, 166, 434, 40, 1.0, "chest lid");
        b.top(44, 236, 388, 50, 0.9, "bed cover");
        b.top(272, 338, 348, 40, 0.75, "bedside table");
        break;
    case 5: // a nursery corner
        room.wall = Texture::Wallpaper, room.wallColour = hex(0xC8D8C0), room.floor = Texture::Planks;
        room.floorColour = hex(0xA07848), room.ceiling = Texture::Plaster, room.ceilingColour = hex(0xE8E0D0);
        b.room(room);
        if (b.painting()) {
            cradle(cr, 110, 340, 120, 70);
            rockingHorse(cr, 180, 470, 150);
            shelves(cr, 30, 150, 80, 130, 2, hex(0xE8D0B0), b.seed(3), false);
            // The shelf's y of 150 and height of 130 are passed again to shelfBoardY, so the
            // blocks and both published tops sit on its boards. The tops run 6 px inside the
            // case's 30 to 110 span.
            toyBlocks(cr, 40, shelfBoardY(150, 130, 2, 1), 16, b.seed(4));
            toyBlocks(cr, 60, 470, 24, b.seed(5));
            window(cr, 250, 130, 50, 90, true, b.seed(2), nullptr);
            drum(cr, 330, 440, 50, 44);
        }
        b.top(112, 228, 272, 40, 0.55, "cradle rail");
        b.top(36, 104, shelfBoardY(150, 130, 2, 0), 40, 0.6, "toy shelf");
        b.top(36, 104, shelfBoardY(150, 130, 2, 1), 40, 0.6, "lower toy shelf");
        break;
    case 6: // a cellar
        room.wall = Texture::RoughStone, room.wallColour = hex(0xA05E3E), room.floor = Texture::Flagstones;
        room.ceiling = Texture::RoughStone;
        b.room(room);
        if (b.painting()) {
            for (int i = 0; i < 3; ++i)
                barrelEnd(cr, 60 + i * 6, 220 + i * 80, 46 - i * 4);
            barrel(cr, 230, 450, 80, 100);
            candlestick(cr, 230, 346, 36);
            woodBlock(cr, 130, 180, 140, 120, hex(0x4A2E18));
            for (int r = 0; r < 4; ++r)
                for (int k = 0; k < 5; ++k) {
                    // A 5 × 4 grid of bottle ends, 27 px apart across and 28 px down, runs from
                    // (146, 198) to (254, 282) inside the rack block at 130 to 270 by 180 to 300.
                    // The angle 6.2832 is a full turn.
                    cairo_arc(cr, 146 + k * 27, 198 + r * 28, 7, 0, 6.2832);
                    // The second colour is used when r + k is a multiple of 3, which gives
                    // diagonals: row 0 at k = 0 and 3, row 1 at k = 2, row 2 at k = 1 and 4, and
                    // row 3 at k = 0 and 3.
                    pic::setColour(cr, (r + k) % 3 ? hex(0x2A3A22) : hex(0x4A1A20));
                    cairo_fill(cr);
                }
            crate(cr, 60, 470, 80, 56);
            bottle(cr, 260, 346, 36, hex(0x3A1018));
        }
        b.top(64, 136, 408, 40, 0.95, "crate top");
        b.top(194, 266, 348, 50, 0.85, "barrel top");
        // This top follows the rack block's own top edge, x 130 to 270 at y 180.
        b.top(130, 270, 180, 30, 0.45, "top of the rack");
        break;
    case 7: // a cell
        room.wall = Texture::RoughStone, room.wallColour = hex(0x707C6C), room.floor = Texture::Straw;
        room.floorScale = 1.0, room.ceiling = Texture::RoughStone;
        b.room(room);
        if (b.painting()) {
            cairo_rectangle(cr, 170, 130, 60, 50);
            pic::setColour(cr, hex(0x202848));
            cairo_fill(cr);
            bars(cr, 176, 124, 48, 62, 16);
            chain(cr, 110, 160, 100, 280, 10);
            woodBlock(cr, 160, 380, 170, 16, hex(0x5A4028), 26);
            chain(cr, 290, 160, 300, 280, 10);
            pic::polygon(cr, {60, 420, 110, 420, 104, 470, 66, 470});
            pic::setGradient(cr, 60, 0, 110, 0, hex(0x7A5A3A), hex(0x3A2A1A));
            cairo_fill(cr);
            hayPile(cr, 240, 470, 140, 40);
            torch(cr, 120, 190);
        }
        b.top(164, 326, 366, 50, 0.8, "plank bed");
        // The ledge niche takes the bars' x of 176 and width of 48, inside the window opening at
        // 170 to 230.
        b.niche(176, 134, 48, 42, 0.4, "window ledge");
        break;
    default: { // an alchemist's shelf
        room.wall = Texture::RoughStone, room.wallColour = hex(0x76628A), room.floor = Texture::Flagstones;
        b.room(room);
        if (b.painting()) {
            shelves(cr, 100, 110, 200, 200, 2, wood::walnut, b.seed(3), false);
            const Rgb liquids[3] = {hex(0x50E070), hex(0xB050E0), hex(0xE0A030)};
            for (int i = 0; i < 2; ++i)
                for (int k = 0; k < 3; ++k)
                    flask(cr, 130 + k * 60, shelfBoardY(110, 200, 2, i), 36, liquids[(i + k) % 3]);
            cauldron(cr, 200, 460, 50, hex(0x50E070));
            skull(cr, 280, shelfBoardY(110, 200, 2, 1), 20);
            books(cr, 110, shelfBoardY(110, 200, 2, 1), 40, 30, b.seed(6));
            table(cr, 280, 400, 90, 460, wood::walnut, 16);
            flask(cr, 320, 386, 34, hex(0x50A0F0));
        }
        b.top(284, 366, 386, 50, 0.85, "small bench");
        for (int i = 0; i < 2; ++i)
            b.top(110, 290, shelfBoardY(110, 200, 2, i), 50, 0.55, "potion shelf " + std::to_string(i + 1));
        break;
    }
    }
    // This band is published for every case. It spans x 30 to 360 and y 470 to 492, ending 36 px
    // short of the axis.
    b.floorBand(30, 360, 470, 492, 100, 1.0, "front floor");
}

} // namespace

// Builds the left view with its layout and light. Then, only when painting, it copies the view
// mirrored into the right half, darkens the strips the copy leaves uncovered, lays a gilt bar over
// the seam and adds grain. The mirrored half publishes nothing of its own.
void differences(SceneBuilder& b)
{
    leftView(b);
    // Lit before the reflection is made, so both halves are lit alike.
    b.light(hex(0x9A909A), {{200, 200, 300, hex(0xFFC070, 0.55)}});
    if (!b.painting())
        return;
    b.exposure(exposeForSearch(b.canvas(), static_cast<int>(kAxis), kAxis * 2, 0.3));
    // The reflection: every point (x, y) of the left view shows again at (792 - x, y + 3).
    Canvas& c = b.canvas();
    // The copy is taken first so that the flip reads the finished left view rather than the canvas
    // it is writing into.
    Canvas snapshot(c.width(), c.height());
    snapshot.paint(c, 0, 0);
    cairo_t* cr = b.cr();
    {
        pic::Saved saved(cr);
        // The clip keeps x < 396 untouched. Only snapshot pixels with x ≤ 396 land inside the
        // clip, so the right half shows nothing but the mirrored left half.
        cairo_rectangle(cr, kAxis, 0, kSceneW - kAxis, kSceneH);
        cairo_clip(cr);
        // Translating, then scaling x by −1, sends snapshot point x to 792 − x and y to y + 3. For
        // example, the room's right wall at 310 appears at 482, and the canvas's left edge at 0
        // lands at 792.
        cairo_translate(cr, 2 * kAxis, 3);
        cairo_scale(cr, -1, 1);
        cairo_set_source_surface(cr, snapshot.surface(), 0, 0);
        cairo_paint(cr);
    }
    // Right of the reflection (x > 792) and above it (y < 3) show the view's own edge.
    cairo_rectangle(cr, 2 * kAxis, 0, kSceneW - 2 * kAxis, kSceneH);
    cairo_rectangle(cr, kAxis, 0, kSceneW - kAxis, 3);
    cairo_set_source_rgb(cr, 0.08, 0.06, 0.05);
    cairo_fill(cr);
    // The gilt bar between view and reflection.
    cairo_rectangle(cr, kAxis - 5, 0, 10, kPlayBottom);
    pic::setGold(cr, kAxis - 5, 0, kAxis + 5, 0);
    cairo_fill(cr);
    // Grain comes after the copy, so the noise on the two halves differs instead of being
    // mirrored.
    pic::grain(c, b.seed(99), 0.02);
}

} // namespace contentgen::scenes
