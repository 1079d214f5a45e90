// The progress map (a two-screen gallery of 30 framed location vignettes) and its sprites:
// the glowing oval marker, the lock and chain, the not-found and found icons.
#include "pictures/Noise.h"
#include "pictures/Paint.h"
#include "pictures/PictureJob.h"
#include "pictures/Scenery.h"
#include "pictures/Text.h"

#include <cmath>

namespace contentgen::pic {

namespace {

// Full circles in this file use 2 * kPi; some arcs use literal values instead.
constexpr double kPi = 3.14159265358979;

// Selects one of five background branches in paintVignette. Only Indoors and Outdoors also draw
// the row's motif.
enum class Setting {
    Indoors,
    Outdoors,
    Underwater,
    Sealed,
    Silverpane
};

// What stands in the foreground of a location's little painting.
enum class Motif {
    // Used only by the Sealed, Underwater and Silverpane rows, whose branches never call
    // paintMotif.
    None,
    Sofa,
    Harp,
    Trunk,
    Stairs,
    Hay,
    Swords,
    Pot,
    Books,
    Arch,
    Bed,
    Wardrobe,
    Crystal,
    Crib,
    Barrels,
    Bars,
    Flasks,
    Table,
    Hedges,
    Well,
    Forest,
    Battlements,
    Glasshouse,
    Road
};

// One framed location: the name printed on its plaque, the branch and motif used to paint it, and
// where its frame stands on the 1600 x 600 map.
struct MapRow {
    const char* name;
    Setting setting;
    int x, y; // map point: top-left of the vignette frame
    Motif motif;
};

// The 30 rows of the map table, in order.
const MapRow kMap[30] = {
    {"Main Gate", Setting::Outdoors, 99, 37, Motif::Road},
    {"Drawing Room", Setting::Indoors, 249, 43, Motif::Sofa},
    {"Music Room", Setting::Indoors, 374, 46, Motif::Harp},
    {"Attic", Setting::Indoors, 521, 39, Motif::Trunk},
    {"Staircase", Setting::Indoors, 662, 32, Motif::Stairs},
    {"Stables", Setting::Indoors, 98, 175, Motif::Hay},
    {"Armory", Setting::Indoors, 244, 182, Motif::Swords},
    {"Kitchen", Setting::Indoors, 381, 183, Motif::Pot},
    {"Garden Walk", Setting::Outdoors, 512, 182, Motif::Hedges},
    {"Study Fireplace", Setting::Indoors, 644, 173, Motif::Books},
    {"Tower Base", Setting::Indoors, 93, 321, Motif::Arch},
    {"Bedchamber", Setting::Indoors, 241, 328, Motif::Bed},
    {"Dressing Room", Setting::Indoors, 384, 323, Motif::Wardrobe},
    {"Guest Room", Setting::Indoors, 517, 327, Motif::Bed},
    {"Sealed Gallery", Setting::Sealed, 663, 322, Motif::None},
    {"Moat Underwater", Setting::Underwater, 808, 29, Motif::None},
    {"Gypsy Wagon", Setting::Indoors, 944, 38, Motif::Crystal},
    {"Castle Approach", Setting::Outdoors, 1081, 34, Motif::Road},
    {"Nursery", Setting::Indoors, 1212, 33, Motif::Crib},
    {"Courtyard", Setting::Outdoors, 1352, 37, Motif::Well},
    {"Wine Cellar", Setting::Indoors, 819, 175, Motif::Barrels},
    {"Deep Forest", Setting::Outdoors, 952, 177, Motif::Forest},
    {"Dungeon Entrance", Setting::Indoors, 1076, 181, Motif::Arch},
    {"Dungeon Cell", Setting::Indoors, 1212, 184, Motif::Bars},
    {"Tower Battlements", Setting::Outdoors, 1352, 169, Motif::Battlements},
    {"Sealed Stair", Setting::Sealed, 788, 329, Motif::None},
    {"Alchemist's Lair", Setting::Indoors, 942, 331, Motif::Flasks},
    {"Conservatory", Setting::Outdoors, 1076, 331, Motif::Glasshouse},
    {"Dining Hall", Setting::Indoors, 1215, 325, Motif::Table},
    {"Silverpane Room", Setting::Silverpane, 1353, 320, Motif::None},
};

// Outer size of each framed painting. The vignette inside is inset 7 on each side, leaving 111 x
// 86, and the glow oval sprite is also 125 x 100.
constexpr int kFrameW = 125, kFrameH = 100;

// Foreground silhouettes in the lower part of (x, y, w, h), lit warmly from one side.
void paintMotif(cairo_t* cr, Motif motif, double x, double y, double w, double h)
{
    // Saved keeps the translate and scale inside this call.
    Saved saved(cr);
    cairo_translate(cr, x, y);
    // For the 111 x 86 vignette this scales by 1.11 x 1.075, so design y 80 lands on the
    // vignette's bottom edge.
    cairo_scale(cr, w / 100.0, h / 80.0); // design space 100 x 80, floor at y 56
    const Rgb dark = hex(0x1A0F08), rim = hex(0xE8A050, 0.55);
    // Fills the current path in the dark colour, then strokes the same preserved path with the
    // translucent rim, leaving no path behind.
    auto fill = [&] {
        setColour(cr, dark);
        cairo_fill_preserve(cr);
        setColour(cr, rim);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    };
    switch (motif) {
    case Motif::None:
        break;
    case Motif::Sofa:
        // A sofa outline, then a gold rectangle outline on the wall above it.
        polygon(cr, {22, 62, 22, 46, 28, 44, 28, 50, 72, 50, 72, 44, 78, 46, 78, 62});
        fill();
        cairo_rectangle(cr, 40, 18, 20, 16);
        setGold(cr, 40, 18, 60, 34);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        break;
    case Motif::Harp:
        // The harp body, then six strings stroked together.
        cairo_move_to(cr, 38, 64);
        cairo_curve_to(cr, 36, 40, 40, 22, 50, 18);
        cairo_curve_to(cr, 58, 26, 64, 30, 70, 26);
        cairo_line_to(cr, 62, 64);
        cairo_close_path(cr);
        fill();
        for (int i = 0; i < 6; ++i) {
            cairo_move_to(cr, 43 + i * 3.5, 60);
            cairo_line_to(cr, 45 + i * 3.5, 26 + i);
        }
        setColour(cr, hex(0xF0D080, 0.7));
        cairo_set_line_width(cr, 0.5);
        cairo_stroke(cr);
        break;
    case Motif::Trunk:
        polygon(cr, {0, 0, 50, 24, 100, 0, 100, 8, 50, 30, 0, 8});
        fill();
        roundedRect(cr, 34, 46, 32, 16, 3);
        fill();
        break;
    case Motif::Stairs:
        // A single polygon stepping up 8 units every 14 units across.
        polygon(cr, {10, 66, 10, 58, 24, 58, 24, 50, 38, 50, 38, 42, 52, 42, 52, 34, 66, 34, 66, 26, 80, 26, 80, 66});
        fill();
        break;
    case Motif::Hay:
        cairo_move_to(cr, 14, 66);
        cairo_curve_to(cr, 18, 44, 40, 40, 50, 46);
        cairo_curve_to(cr, 60, 40, 80, 44, 86, 66);
        cairo_close_path(cr);
        setColour(cr, hex(0x8A6A24));
        cairo_fill(cr);
        polygon(cr, {62, 30, 70, 22, 76, 30, 74, 44, 64, 44});
        fill();
        break;
    case Motif::Swords:
        // s = -1 draws from (72, 62) to (30, 16) and s = +1 from (28, 62) to (70, 16): two
        // crossing blades stroked together. A shield is then drawn over them.
        for (int s = -1; s <= 1; s += 2) {
            cairo_move_to(cr, 50 - s * 22, 62);
            cairo_line_to(cr, 50 + s * 20, 16);
        }
        setSilver(cr, 30, 16, 70, 62);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        cairo_move_to(cr, 40, 26);
        cairo_line_to(cr, 60, 26);
        cairo_curve_to(cr, 60, 46, 50, 54, 50, 54);
        cairo_curve_to(cr, 50, 54, 40, 46, 40, 26);
        setColour(cr, hex(0x7A1A1E));
        cairo_fill_preserve(cr);
        setGold(cr, 40, 26, 60, 54);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        break;
    case Motif::Pot:
        // Angles 0 to π sweep the lower half of the circle in y-down space, so closing the path
        // gives a bowl. A fire glow follows below it at y 66.
        cairo_arc(cr, 50, 52, 12, 0, 3.1416);
        cairo_close_path(cr);
        fill();
        cairo_move_to(cr, 36, 40);
        cairo_line_to(cr, 64, 40);
        setColour(cr, dark);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        glow(cr, 50, 66, 18, hex(0xFF7A20, 0.8));
        break;
    case Motif::Books:
        for (int i = 0; i < 9; ++i) {
            cairo_rectangle(cr, 12 + i * 4.2, 26 - (i % 3) * 2, 3.6, 14 + (i % 3) * 2);
            setColour(cr, hex(i % 2 ? 0x6A1A1A : 0x2A3A5A));
            cairo_fill(cr);
        }
        cairo_rectangle(cr, 10, 40, 40, 2);
        setColour(cr, dark);
        cairo_fill(cr);
        break;
    case Motif::Arch:
        cairo_move_to(cr, 34, 64);
        cairo_line_to(cr, 34, 34);
        // cairo takes an arc given from π to 0 as running from π to 2π, the upper half, so this is
        // a round-topped doorway. The preceding line ends exactly at the arc's start, (34, 34).
        cairo_arc(cr, 50, 34, 16, 3.1416, 0);
        cairo_line_to(cr, 66, 64);
        cairo_close_path(cr);
        setColour(cr, hex(0x050302));
        cairo_fill(cr);
        break;
    case Motif::Bed:
        cairo_rectangle(cr, 22, 48, 56, 12);
        fill();
        // Posts and headboard form one polygon, filled translucent over the mattress.
        polygon(cr, {20, 60, 20, 14, 80, 14, 80, 60, 76, 60, 76, 20, 24, 20, 24, 60});
        setColour(cr, hex(0x6A1418, 0.9));
        cairo_fill(cr);
        break;
    case Motif::Wardrobe:
        cairo_rectangle(cr, 18, 16, 26, 48);
        fill();
        // An oval filled silver and outlined in gold, beside the wardrobe.
        ellipsePath(cr, 68, 36, 10, 15);
        setSilver(cr, 58, 21, 78, 51);
        cairo_fill_preserve(cr);
        setGold(cr, 58, 21, 78, 51);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        break;
    case Motif::Crystal:
        cairo_rectangle(cr, 34, 52, 32, 12);
        fill();
        // The glow goes down first, then the sphere over it, with its highlight offset up and
        // left.
        glow(cr, 50, 44, 16, hex(0xA0C0FF, 0.7));
        cairo_arc(cr, 50, 44, 8, 0, 6.2832);
        setRadial(cr, 47, 41, 9, hex(0xF0F6FF), hex(0x6A7AC0));
        cairo_fill(cr);
        break;
    case Motif::Crib:
        polygon(cr, {30, 46, 70, 46, 70, 60, 30, 60});
        fill();
        // Eight vertical bars from the crib's top edge up to a rail at y 34.
        for (int i = 0; i < 8; ++i) {
            cairo_move_to(cr, 32 + i * 5, 46);
            cairo_line_to(cr, 32 + i * 5, 34);
        }
        cairo_move_to(cr, 30, 34);
        cairo_line_to(cr, 70, 34);
        setColour(cr, dark);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        break;
    case Motif::Barrels:
        for (int i = 0; i < 3; ++i) {
            // Barrels at x 26, 50 and 74, each with an inner ellipse in a second colour.
            ellipsePath(cr, 26 + i * 24, 52, 11, 13);
            fill();
            ellipsePath(cr, 26 + i * 24, 52, 5, 6);
            setColour(cr, hex(0x5A3418));
            cairo_fill(cr);
        }
        break;
    case Motif::Bars:
        // Seven bars at x 20 to 80 spanning nearly the full height, stroked together.
        for (int i = 0; i < 7; ++i) {
            cairo_move_to(cr, 20 + i * 10, 4);
            cairo_line_to(cr, 20 + i * 10, 66);
        }
        setColour(cr, hex(0x2A2A30));
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
        break;
    case Motif::Flasks:
        for (int i = 0; i < 3; ++i) {
            const double fx = 30 + i * 20;
            // Each flask is a trapezoid from y 36 to 56, with its own colour by i and a glow,
            // standing on a shelf.
            cairo_move_to(cr, fx - 2, 36);
            cairo_line_to(cr, fx + 2, 36);
            cairo_line_to(cr, fx + 8, 56);
            cairo_line_to(cr, fx - 8, 56);
            cairo_close_path(cr);
            setColour(cr, hex(i == 0 ? 0x40E080 : i == 1 ? 0xE04080 : 0x40A0F0, 0.8));
            cairo_fill(cr);
            glow(cr, fx, 50, 10, hex(0xA0FFC0, 0.3));
        }
        cairo_rectangle(cr, 16, 56, 68, 4);
        setColour(cr, dark);
        cairo_fill(cr);
        break;
    case Motif::Table:
        cairo_rectangle(cr, 10, 48, 80, 5);
        fill();
        for (int i = 0; i < 4; ++i)
            drawCandle(cr, 20 + i * 20, 32, 16);
        break;
    case Motif::Hedges:
        for (int i = 0; i < 2; ++i) {
            // Hedge blocks at x 0 and 64. Flowers 0 to 2 sit at x 6, 11.5 and 17; flowers 3 to 5
            // get +60 and sit at 82.5, 88 and 93.5. Their y alternates between 44 and 50.
            roundedRect(cr, i == 0 ? 0 : 64, 40, 36, 26, 8);
            setColour(cr, hex(0x1A3A18));
            cairo_fill(cr);
        }
        for (int i = 0; i < 6; ++i) {
            cairo_arc(cr, 6 + i * 5.5 + (i > 2 ? 60 : 0), 44 + (i % 2) * 6, 1.6, 0, 6.2832);
            setColour(cr, hex(0xE04060));
            cairo_fill(cr);
        }
        // A path between the hedges, widening to the bottom edge at y 80.
        polygon(cr, {40, 80, 46, 44, 54, 44, 60, 80});
        setColour(cr, hex(0xB09870));
        cairo_fill(cr);
        break;
    case Motif::Well:
        cairo_rectangle(cr, 36, 46, 28, 16);
        fill();
        polygon(cr, {32, 30, 50, 20, 68, 30});
        setColour(cr, hex(0x4A1A10));
        cairo_fill(cr);
        cairo_move_to(cr, 38, 30);
        cairo_line_to(cr, 38, 46);
        cairo_move_to(cr, 62, 30);
        cairo_line_to(cr, 62, 46);
        setColour(cr, dark);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        break;
    case Motif::Forest:
        for (int i = 0; i < 7; ++i) {
            // Seven trees from x 6 to 96, with heights cycling 40, 50, 60 and bases on y 70.
            const double tx = 6 + i * 15, th = 40 + (i % 3) * 10;
            polygon(cr, {tx, 70 - th, tx + 10, 70, tx - 10, 70});
            setColour(cr, hex(i % 2 ? 0x0E1E10 : 0x16301A));
            cairo_fill(cr);
        }
        break;
    case Motif::Battlements:
        // The wall and six merlons (x 0 to 90, step 18) are one path, filled and rimmed together.
        // A flagpole at x 80 with a pennant follows.
        cairo_rectangle(cr, 0, 50, 100, 30);
        for (int i = 0; i < 6; ++i)
            cairo_rectangle(cr, i * 18, 40, 10, 12);
        fill();
        cairo_move_to(cr, 80, 40);
        cairo_line_to(cr, 80, 10);
        setColour(cr, dark);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        polygon(cr, {80, 10, 94, 14, 80, 18});
        setColour(cr, hex(0xB02020));
        cairo_fill(cr);
        break;
    case Motif::Glasshouse:
        for (int i = 0; i < 4; ++i) {
            // Four 22-wide arches side by side. Each starts with move_to, so no line joins them
            // when they are stroked together.
            cairo_move_to(cr, 10 + i * 22, 66);
            cairo_line_to(cr, 10 + i * 22, 36);
            cairo_arc(cr, 21 + i * 22, 36, 11, 3.1416, 0);
        }
        setColour(cr, hex(0xE8F0F0, 0.7));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        for (int i = 0; i < 5; ++i) {
            cairo_arc(cr, 14 + i * 18, 60, 6, 0, 6.2832);
            setColour(cr, hex(0x2A5A26));
            cairo_fill(cr);
        }
        break;
    case Motif::Road:
        // A trapezoid, narrow at y 52 and widening to the bottom edge.
        polygon(cr, {44, 52, 56, 52, 80, 80, 20, 80});
        setColour(cr, hex(0x8A7A60, 0.9));
        cairo_fill(cr);
        break;
    }
}

// A little painting of the location inside (x, y, w, h).
void paintVignette(cairo_t* cr, const MapRow& row, int index, double x, double y, double w, double h)
{
    // The rectangle clip is undone by Saved on return, so the frame and plaque drawn afterwards
    // are not clipped.
    Saved saved(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    // The seed comes from the index, so every vignette differs yet repeats identically on each
    // run.
    const Noise n(static_cast<std::uint32_t>(index * 7919 + 13));
    // One hash per location. It sets the sun and castle positions outdoors and the wall colour mix
    // indoors.
    const double hue = n.hash(index, 1);
    switch (row.setting) {
    case Setting::Outdoors: {
        // The sky gradient spans only the top 0.6 h; the hills cover the rest.
        setGradient(cr, 0, y, 0, y + h * 0.6, hex(0x1C2450), hex(0xD98A5A));
        cairo_paint(cr);
        // The sun's x runs from 0.2 w to 0.8 w as hue runs from 0 to 1.
        glow(cr, x + w * (0.2 + 0.6 * hue), y + h * 0.25, 14, hex(0xFFF0C0, 0.8));
        // Hills, and the castle or trees depending on the place.
        cairo_move_to(cr, x, y + h);
        // Eleven ridge points across the width, at 0.58 h plus 0.1 h times noise.
        for (int i = 0; i <= 10; ++i)
            cairo_line_to(cr, x + w * i / 10.0, y + h * (0.58 + 0.1 * n.at(i * 0.7, index)));
        cairo_line_to(cr, x + w, y + h);
        cairo_close_path(cr);
        setGradient(cr, 0, y + h * 0.5, 0, y + h, hex(0x2F4A2A), hex(0x111C10));
        cairo_fill(cr);
        // Only Road and Battlements rows get a castle: Main Gate, Castle Approach and Tower
        // Battlements. It is drawn after the hills and before the motif and trees, so those
        // overlap it.
        if (row.motif == Motif::Road || row.motif == Motif::Battlements)
            castle(cr, x + w * (0.35 + 0.3 * hue), y + h * 0.66, 0.16, static_cast<std::uint32_t>(index));
        paintMotif(cr, row.motif, x, y, w, h);
        // Three trees, fixed at 0.06 w and 0.94 w plus one at a hashed x. Their base heights come
        // from hash channels 20 to 22.
        for (int t = 0; t < 3; ++t) {
            const double tx = x + w * (t == 0   ? 0.06
                                       : t == 1 ? 0.94
                                                : n.hash(index, 10)),
                         ty = y + h * (0.78 + 0.1 * n.hash(index, 20 + t));
            cairo_move_to(cr, tx, ty - 22);
            cairo_line_to(cr, tx + 8, ty);
            cairo_line_to(cr, tx - 8, ty);
            cairo_close_path(cr);
            cairo_set_source_rgb(cr, 0.06, 0.12, 0.07);
            cairo_fill(cr);
        }
        break;
    }
    case Setting::Underwater: {
        setGradient(cr, 0, y, 0, y + h, hex(0x3E8C9A), hex(0x0A2230));
        cairo_paint(cr);
        // Five slanted light shafts, each 0.06 w wide at the top and 0.08 w at the bottom.
        for (int i = 0; i < 5; ++i) {
            cairo_move_to(cr, x + w * (0.1 + 0.2 * i), y);
            cairo_line_to(cr, x + w * (0.2 + 0.2 * i), y + h);
            cairo_line_to(cr, x + w * (0.28 + 0.2 * i), y + h);
            cairo_line_to(cr, x + w * (0.16 + 0.2 * i), y);
            cairo_close_path(cr);
            cairo_set_source_rgba(cr, 0.8, 1, 0.95, 0.08);
            cairo_fill(cr);
        }
        // Each bubble is stroked right away, which clears the path. Otherwise the next cairo_arc
        // would start with a line from the previous bubble.
        for (int i = 0; i < 14; ++i) {
            cairo_arc(cr, x + w * n.hash(i, 3), y + h * n.hash(i, 4), 1 + 2 * n.hash(i, 5), 0, 2 * kPi);
            cairo_set_source_rgba(cr, 0.9, 1, 1, 0.5);
            cairo_stroke(cr);
        }
        // Sunken gate and weeds.
        cairo_rectangle(cr, x + w * 0.3, y + h * 0.45, w * 0.4, h * 0.55);
        cairo_set_source_rgb(cr, 0.1, 0.18, 0.2);
        cairo_fill(cr);
        // Eight weeds spaced 0.12 w apart, stroked together.
        for (int i = 0; i < 8; ++i) {
            const double sx = x + w * (0.05 + 0.12 * i);
            cairo_move_to(cr, sx, y + h);
            cairo_curve_to(cr, sx - 6, y + h * 0.8, sx + 6, y + h * 0.7, sx, y + h * 0.55);
        }
        cairo_set_source_rgb(cr, 0.12, 0.35, 0.2);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        break;
    }
    case Setting::Sealed: {
        cairo_set_source_rgb(cr, 0.12, 0.1, 0.1);
        cairo_paint(cr);
        // A barred oak door.
        cairo_move_to(cr, x + w * 0.3, y + h);
        cairo_line_to(cr, x + w * 0.3, y + h * 0.35);
        cairo_arc(cr, x + w * 0.5, y + h * 0.35, w * 0.2, kPi, 2 * kPi);
        cairo_line_to(cr, x + w * 0.7, y + h);
        cairo_close_path(cr);
        setGradient(cr, x + w * 0.3, 0, x + w * 0.7, 0, hex(0x5A3418), hex(0x2A160A));
        cairo_fill(cr);
        // Two iron bands at 0.5 h and 0.75 h, slightly wider than the door.
        for (double by : {0.5, 0.75}) {
            cairo_rectangle(cr, x + w * 0.26, y + h * by, w * 0.48, 5);
            cairo_set_source_rgb(cr, 0.2, 0.2, 0.22);
            cairo_fill(cr);
        }
        break;
    }
    case Setting::Silverpane: {
        setGradient(cr, 0, y, 0, y + h, hex(0x2A1A3A), hex(0x120A18));
        cairo_paint(cr);
        glow(cr, x + w / 2, y + h * 0.45, w * 0.55, hex(0xC8DCFF, 0.45));
        // A gold ellipse, then a smaller silver one over it, leaving a gold rim.
        ellipsePath(cr, x + w / 2, y + h * 0.47, w * 0.2, h * 0.34);
        setGold(cr, x + w * 0.3, y, x + w * 0.7, y + h);
        cairo_fill(cr);
        ellipsePath(cr, x + w / 2, y + h * 0.47, w * 0.16, h * 0.29);
        setSilver(cr, x + w * 0.34, y + h * 0.2, x + w * 0.66, y + h * 0.8);
        cairo_fill(cr);
        break;
    }
    case Setting::Indoors: {
        // Back wall, floor, and a window or hearth with warm light.
        const Rgb wall = hex(0x6A4A3A).mixed(hex(0x4A3A5A), hue);
        setGradient(cr, 0, y, 0, y + h * 0.68, wall.scaled(1.1), wall.scaled(0.55));
        cairo_paint(cr);
        // The floor takes the lower 32% of the vignette.
        cairo_rectangle(cr, x, y + h * 0.68, w, h * 0.32);
        setGradient(cr, 0, y + h * 0.68, 0, y + h, hex(0x4A2C18), hex(0x1E1008));
        cairo_fill(cr);
        // fx, shared by the hearth or window, runs from 0.25 w to 0.75 w.
        const double fx = x + w * (0.25 + 0.5 * n.hash(index, 6));
        // Indices divisible by 3 get a hearth; indoor examples are Attic (3), Armory (6) and
        // Dungeon Entrance (22 is not, so it gets a window). Every other index gets an arched
        // window with a mullion.
        if (index % 3 == 0) {
            cairo_rectangle(cr, fx - 16, y + h * 0.42, 32, h * 0.26);
            cairo_set_source_rgb(cr, 0.1, 0.06, 0.04);
            cairo_fill(cr);
            glow(cr, fx, y + h * 0.62, 26, hex(0xFF8A2A, 0.85));
        } else {
            cairo_move_to(cr, fx - 12, y + h * 0.55);
            cairo_line_to(cr, fx - 12, y + h * 0.25);
            cairo_arc(cr, fx, y + h * 0.25, 12, kPi, 2 * kPi);
            cairo_line_to(cr, fx + 12, y + h * 0.55);
            cairo_close_path(cr);
            setGradient(cr, 0, y + h * 0.1, 0, y + h * 0.55, hex(0x9AB8E8), hex(0x2A3A6A));
            cairo_fill(cr);
            cairo_move_to(cr, fx, y + h * 0.13);
            cairo_line_to(cr, fx, y + h * 0.55);
            cairo_set_source_rgb(cr, 0.15, 0.1, 0.08);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
        // A second warm glow, placed between 0.2 w and w.
        glow(cr, x + w * (1 - n.hash(index, 7) * 0.8), y + h * 0.5, 22, hex(0xFFC070, 0.45));
        paintMotif(cr, row.motif, x, y, w, h);
        break;
    }
    }
    // Painted look: varnish darkening at the edges.
    cairo_pattern_t* v = cairo_pattern_create_radial(x + w / 2, y + h / 2, h * 0.3, x + w / 2, y + h / 2, w * 0.7);
    cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(v, 1, 0.1, 0.05, 0, 0.55);
    cairo_set_source(cr, v);
    cairo_paint(cr);
    cairo_pattern_destroy(v);
}

void paintMap(Canvas& c)
{
    // The frames fall into two 800-wide halves, x 93 to 787 and 788 to 1478.
    const int w = 1600, h = 600;
    // Panelled gallery wall: dark wood wainscot under a damask-like wall.
    woodFill(c, 0, 0, w, h, hex(0x4A2A16), 4604, true);
    cairo_t* cr = c.cr();
    // A translucent tint over the whole wood fill.
    setGradient(cr, 0, 0, 0, h, hex(0x3A0C10, 0.55), hex(0x100404, 0.6));
    cairo_paint(cr);
    // Moulding rails between the rows of paintings.
    for (double ry : {16.0, 452.0}) {
        cairo_rectangle(cr, 0, ry, w, 5);
        setGold(cr, 0, ry, 0, ry + 5);
        cairo_fill(cr);
        cairo_rectangle(cr, 0, ry + 5, w, 3);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
        cairo_fill(cr);
    }
    // Candle light between the two halves and at the ends.
    {
        Saved saved(cr);
        // ADD makes each glow only brighten the wall.
        cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
        // Glows at the two ends and at x 790, the seam between the halves.
        for (double gx : {20.0, 790.0, 1580.0})
            glow(cr, gx, 250, 200, hex(0x8A4A14, 0.5));
    }
    for (int i = 0; i < 30; ++i) {
        const MapRow& r = kMap[i];
        const double x = r.x, y = r.y;
        // The shadow is drawn before the painting and frame, so they cover its inner part.
        softShadow(
            c, [&](cairo_t* s) { cairo_rectangle(s, x, y, kFrameW, kFrameH); }, 4, 5, 4, hex(0, 0.8));
        // The vignette is inset 7, the width of the gilt stroke.
        paintVignette(cr, r, i, x + 7, y + 7, kFrameW - 14, kFrameH - 14);
        // Gilt frame.
        cairo_rectangle(cr, x + 3.5, y + 3.5, kFrameW - 7, kFrameH - 7);
        // A 7-wide stroke centred 3.5 inside the edge fills the band from x to x + 7, meeting the
        // vignette exactly.
        cairo_set_line_width(cr, 7);
        setGold(cr, x, y, x + kFrameW * 0.4, y + kFrameH);
        cairo_stroke(cr);
        // Two thin dark lines, at the outer edge and at the vignette edge, stroked together.
        cairo_rectangle(cr, x + 0.5, y + 0.5, kFrameW - 1, kFrameH - 1);
        cairo_rectangle(cr, x + 7, y + 7, kFrameW - 14, kFrameH - 14);
        cairo_set_line_width(cr, 1);
        cairo_set_source_rgba(cr, 0.2, 0.1, 0.02, 0.9);
        cairo_stroke(cr);
        // Brass plaque with the name, kept left of the not-found icon.
        const double px = x + 6, py = y + kFrameH + 6, pw = 100, ph = 17;
        fillRounded(cr, px, py, pw, ph, 3, hex(0xE2C078), hex(0x8A6224));
        roundedRect(cr, px + 0.5, py + 0.5, pw - 1, ph - 1, 3);
        cairo_set_source_rgba(cr, 0.25, 0.14, 0.02, 0.9);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        // fitSize receives the name, the width 92 (pw - 8) and 11.
        TextStyle t{Font::Interface, fitSize(cr, Font::Interface, r.name, pw - 8, 11), hex(0x2A1606)};
        t.shadow = hex(0xFFF0C0, 0.5);
        drawTextCentred(cr, t, px + pw / 2, py + ph / 2, r.name);
    }
}

void addMap(std::vector<ContentJob>& jobs)
{
    // The canvas matches paintMap's 1600 x 600, and the result is saved as a JPEG.
    addJob(jobs, "progress map", [](Generator& gen, std::string& error) {
        Canvas c(1600, 600);
        paintMap(c);
        return saveJpeg(gen, "images\\backgrounds\\800x600\\4444_046b_ProgressRoomNavMenu.jpg", c, error);
    });
}

void addMarkerAndLock(std::vector<ContentJob>& jobs)
{
    // Whole oval clickable: the inside keeps a low alpha.
    addJob(jobs, "glow oval", [](Generator& gen, std::string& error) {
        // The same size as kFrameW x kFrameH.
        const int w = 125, h = 100;
        Canvas c(w, h);
        cairo_t* cr = c.cr();
        ellipsePath(cr, w / 2.0, h / 2.0, w / 2.0 - 1, h / 2.0 - 1);
        // Alpha 8/255 keeps the interior nonzero, so the whole oval counts as part of the sprite.
        cairo_set_source_rgba(cr, 1, 0.85, 0.4, 8 / 255.0);
        cairo_fill(cr);
        // The ring is drawn on its own canvas so the blur softens only the ring.
        Canvas ring(w, h);
        ellipsePath(ring.cr(), w / 2.0, h / 2.0, w / 2.0 - 8, h / 2.0 - 8);
        cairo_set_line_width(ring.cr(), 8);
        cairo_set_source_rgba(ring.cr(), 1, 0.82, 0.3, 0.95);
        cairo_stroke(ring.cr());
        blur(ring, 3);
        c.paint(ring, 0, 0);
        // A crisp gold stroke and a thin light stroke on the same ellipse, laid over the blurred
        // ring.
        ellipsePath(cr, w / 2.0, h / 2.0, w / 2.0 - 8, h / 2.0 - 8);
        cairo_set_line_width(cr, 2.5);
        setGold(cr, 0, 0, w, h);
        cairo_stroke(cr);
        ellipsePath(cr, w / 2.0, h / 2.0, w / 2.0 - 8, h / 2.0 - 8);
        cairo_set_line_width(cr, 1);
        cairo_set_source_rgba(cr, 1, 1, 0.9, 0.9);
        cairo_stroke(cr);
        return saveSprite(gen, "images\\sprites\\buttons\\0000_041d_Glow-OvalFrame.hli", c, 1,
                          spriteSettings("Location"), error);
    });
    addJob(jobs, "lock and chain", [](Generator& gen, std::string& error) {
        Canvas c(40, 40);
        cairo_t* cr = c.cr();
        // Two crossing chains behind a padlock.
        for (int d = 0; d < 2; ++d) {
            for (int i = 0; i < 6; ++i) {
                const double t = i / 5.0;
                const double x = d == 0 ? 3 + 34 * t : 37 - 34 * t, y = 5 + 30 * t;
                // A fresh Saved per link, so each link's translate and rotate are undone before
                // the next.
                Saved saved(cr);
                cairo_translate(cr, x, y);
                cairo_rotate(cr, d == 0 ? kPi / 4 : -kPi / 4);
                ellipsePath(cr, 0, 0, 4.2, 2.4);
                cairo_set_line_width(cr, 1.8);
                cairo_set_source_rgb(cr, 0.35, 0.36, 0.4);
                // A wide dark stroke, then a thin light one on the same preserved path.
                cairo_stroke_preserve(cr);
                cairo_set_line_width(cr, 0.8);
                cairo_set_source_rgb(cr, 0.8, 0.82, 0.86);
                cairo_stroke(cr);
            }
        }
        // The padlock is drawn last, over both chains.
        drawPadlock(cr, 20, 23, 24, false);
        return saveSprite(gen, "images\\sprites\\specialObjects\\4444_046a_LockAndChain.hli", c, 1,
                          spriteSettings("Lock"), error);
    });
}

// The question mark over a faded outline: not yet found.
void notFoundMark(cairo_t* cr)
{
    // Centred at (16.5, 16.5), the middle of the 33 x 33 icon.
    TextStyle q{Font::Interface, 20, hex(0xFFF2C8)};
    q.outline = hex(0x3A1A04, 0.9);
    q.outlineWidth = 3;
    drawTextCentred(cr, q, 16.5, 16.5, "?");
}

void addIcons(std::vector<ContentJob>& jobs)
{
    // kind selects the art: 0 is the shard box, 1 the key, and anything else the portrait frame.
    struct Icon {
        const char* file;
        int kind;
    };
    for (const Icon& icon : {Icon{"4444_098a_ShardBoxNotFound.hli", 0}, Icon{"4444_098c_KeyNotFound.hli", 1},
                             Icon{"4444_098e_PortraitNotFound.hli", 2}}) {
        // icon is copied into the lambda, so the job does not depend on the loop's temporary list.
        addJob(jobs, icon.file, [icon](Generator& gen, std::string& error) {
            Canvas c(33, 33);
            cairo_t* cr = c.cr();
            // A dark translucent disc with a gold rim under everything else.
            cairo_arc(cr, 16.5, 16.5, 15.5, 0, 2 * kPi);
            cairo_set_source_rgba(cr, 0.08, 0.04, 0.02, 0.6);
            cairo_fill_preserve(cr);
            cairo_set_line_width(cr, 1.2);
            cairo_set_source_rgba(cr, 0.85, 0.68, 0.3, 0.8);
            cairo_stroke(cr);
            {
                // The art is drawn on its own canvas and composited onto the disc.
                Canvas art(33, 33);
                if (icon.kind == 0)
                    drawShardBox(art.cr(), 5, 6, 23, 21, false, 0);
                else if (icon.kind == 1)
                    drawKey(art.cr(), 4, 16.5, 25, palette::gold);
                else {
                    cairo_t* a = art.cr();
                    cairo_rectangle(a, 8, 5, 17, 23);
                    setGold(a, 8, 5, 25, 28);
                    cairo_fill(a);
                    cairo_rectangle(a, 11, 8, 11, 17);
                    setGradient(a, 0, 8, 0, 25, hex(0x6A4A6A), hex(0x2A1A2A));
                    cairo_fill(a);
                    ellipsePath(a, 16.5, 14, 3, 3.6);
                    cairo_set_source_rgb(a, 0.85, 0.7, 0.6);
                    cairo_fill(a);
                }
                c.paint(art, 0, 0, 1.0, 0.45);
            }
            // The question mark is drawn last, on top of the art.
            notFoundMark(cr);
            return saveSprite(gen, std::string("images\\sprites\\specialObjects\\") + icon.file, c, 1,
                              spriteSettings("Not Found"), error);
        });
    }
    // Five variants of the "collected" emblem: a glowing shard in a gold ring.
    static const char* const kFound[5] = {"4444_098b_FoundIcon1.hli", "4444_098c_FoundIcon2.hli",
                                          "4444_098d_FoundIcon3.hli", "4444_098e_FoundIcon4.hli",
                                          "4444_098f_FoundIcon5.hli"};
    // kFound and kTint are static, so the lambdas read them by index without capturing them, even
    // after addIcons returns.
    static const Rgb kTint[5] = {hex(0xFFE9A0), hex(0xBFE4FF), hex(0xFFC0D8), hex(0xC8FFD0), hex(0xE0C8FF)};
    for (int v = 0; v < 5; ++v) {
        addJob(jobs, kFound[v], [v](Generator& gen, std::string& error) {
            Canvas c(33, 33);
            cairo_t* cr = c.cr();
            glow(cr, 16.5, 16.5, 16.5, kTint[v].withAlpha(0.85));
            cairo_arc(cr, 16.5, 16.5, 12, 0, 2 * kPi);
            cairo_set_line_width(cr, 2);
            setGold(cr, 4, 4, 29, 29);
            cairo_stroke(cr);
            // The fifth argument is v * 2, so it differs per variant.
            drawShard(cr, 16.5, 16.5, 17, v * 2, 0.5);
            // A small four-point sparkle near the top right.
            drawStar(cr, 24, 9, 4, 0.8, 4, 0);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
            cairo_fill(cr);
            return saveSprite(gen, std::string("images\\sprites\\specialObjects\\") + kFound[v], c, 1,
                              spriteSettings("Found"), error);
        });
    }
}

} // namespace

// Adds 11 jobs in order: the map, the oval, the lock, the three not-found icons and the five found
// icons.
void addProgressMapJobs(std::vector<ContentJob>& jobs)
{
    addMap(jobs);
    addMarkerAndLock(jobs);
    addIcons(jobs);
}

} // namespace contentgen::pic
