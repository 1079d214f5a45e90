// The household's rooms: drawing room, music room, study, bedchamber, dressing and guest
// rooms, nursery and dining hall.
#include "pictures/scenes/Compositions.h"

namespace contentgen::scenes {

using pic::hex;

void drawingRoom(SceneBuilder& b)
{
    Room room;
    room.wall = Texture::Panelling;
    room.wallColour = hex(0x8A2A26);
    room.wall = Texture::Wallpaper;
    room.floor = Texture::Planks;
    room.floorColour = hex(0x6A4024);
    room.ceiling = Texture::Plaster;
    room.ceilingColour = hex(0xC8B89A);
    paintRoom(b.canvas(), room, b.seed(0));
    cairo_t* cr = b.cr();
    const Rgb velvet = hex(0x8A1C20), rose = hex(0x9A6A4A);

    // Back wall: fireplace with a landscape above, tall windows either side.
    if (b.painting()) {
        window(cr, 200, 120, 70, 150, true, b.seed(1), &velvet);
        window(cr, 530, 120, 70, 150, true, b.seed(2), &velvet);
        fireplace(cr, 400, 330, 110, 96, false, true);
        framedPicture(cr, 352, 112, 96, 70, 1);
        candlestick(cr, 330, mantelY(330, 96) - 14, 34);
        candlestick(cr, 470, mantelY(330, 96) - 14, 34);
        chandelier(cr, 400, 40, 120);
    }
    b.top(322, 478, mantelY(330, 96) - 14, 60, 0.45, "mantel shelf");
    b.niche(350, 238, 100, 88, 0.45, "hearth (fire in it)");
    b.top(190, 280, 272, 40, 0.45, "left window sill");
    b.top(520, 610, 272, 40, 0.45, "right window sill");
    b.wall(180, 100, 100, 20, 0.45, "wall above left window");

    // Floor: rug, a tea table, a sofa on the left, an armchair in front on the right.
    if (b.painting()) {
        rug(cr, 230, 570, 350, 440, 40, hex(0x6A1A22));
        floorShadow(cr, 400, 420, 140);
        table(cr, 340, 380, 120, 420, wood::walnut, 14);
        candelabra(cr, 372, 366, 40);
        floorShadow(cr, 160, 470, 280);
        sofa(cr, 20, 470, 270, 120, velvet, 3);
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
    b.cutOut(540, 330, 200, 150, "armchair", [&](cairo_t* c) {
        floorShadow(c, 640, 478, 180);
        sofa(c, 550, 478, 180, 140, rose, 1);
    });
    b.floorBand(560, 700, 335, 360, 60, 0.55, "floor behind the armchair");
    b.top(570, 710, 420, 50, 0.9, "armchair seat");

    if (b.painting())
        lightScene(b.canvas(), hex(0x9A8890), {{400, 280, 420, hex(0xFFB060, 0.7)}, {400, 60, 300, hex(0xFFD890, 0.4)},
                                               {235, 190, 120, hex(0x7080B0, 0.3)}, {565, 190, 120, hex(0x7080B0, 0.3)}});
    finish(b);
}

} // namespace contentgen::scenes
