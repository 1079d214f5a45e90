// The nine reward portraits (300 x 420 for the reward message, 240 x 320 for the journal):
// painted busts of the household in gilt frames.
#include "pictures/Noise.h"
#include "pictures/Paint.h"
#include "pictures/PictureJob.h"
#include "pictures/Text.h"
#include "objects/HiddenObjects.h"

#include <cmath>

namespace contentgen::pic {

namespace {

// Full circles in this file are arcs from 0 to 2 * kPi.
constexpr double kPi = 3.14159265358979;

// Picks which hair and headwear branches paintPerson takes. LongWavy also adds hair behind the
// shoulders and a different iris colour, and MaidCap also swaps the collar shape. MaidCap and
// Headscarf draw nothing in the main hair switch, because their headwear is drawn after it.
enum class Hair {
    LongWavy,
    Updo,
    Short,
    MaidCap,
    BoyCap,
    Headscarf,
    Balding
};
// Chooses the painter in paintPortrait: Dog goes to paintDog, Cat goes to paintCat, and anything
// else goes to paintPerson.
enum class Kind {
    Person,
    Dog,
    Cat
};

// One entry per portrait. The colour fields are shared by every kind but read differently. For a
// person they mean what their names say. paintDog uses skin for the coat, hairColour for the ears
// and clothes for the collar. paintCat uses skin for the fur, clothes for the collar and accent
// for the eyes. The style and the six flags are read only by paintPerson.
struct Sitter {
    // Joined to the output folder with either "_(med).png" or ".png" appended, so both sizes of
    // one sitter share this stem.
    const char* file; // text form of the picture UID
    Kind kind;
    Rgb background, skin, hairColour, clothes, accent;
    Hair style;
    // Extras drawn by paintPerson: the necklace and bow tie inside the shifted shoulder block,
    // earrings after the ears, the beard after the face, and the crown and tiara after all hair
    // and headwear.
    bool beard, crown, tiara, earrings, bowTie, necklace;
};

// The index into this table is both the block in paintPortraitOfBlock and the loop counter in
// addPortraitJobs. It also sets the seed as 1040 + index, so entry order fixes which file gets
// which sitter and which background texture.
const Sitter kSitters[9] = {
    {"4444_104c", Kind::Person, hex(0x3A5A4A), hex(0xF0C8A8), hex(0xA0481E), hex(0x2E6A54), hex(0xF3E4C8),
     Hair::LongWavy, false, false, false, false, false, true},
    {"7777_002b", Kind::Dog, hex(0x5A4A3A), hex(0xC88A4A), hex(0x6A3A1A), hex(0x8A1A1E), palette::gold, Hair::Short,
     false, false, false, false, false, false},
    {"4444_107c", Kind::Person, hex(0x4A2A4A), hex(0xEEC6A8), hex(0xC8C4C0), hex(0x5A1A5A), hex(0xE8D8F0), Hair::Updo,
     false, false, true, true, false, true},
    {"4444_108b", Kind::Person, hex(0x2A3A5A), hex(0xE2B08E), hex(0x5A5450), hex(0x7A1418), hex(0xE8C860), Hair::Short,
     true, true, false, false, false, false},
    {"4444_111a", Kind::Person, hex(0x5A503A), hex(0xF0C8A8), hex(0x6A3A1E), hex(0x3A3A44), hex(0xFFFFFF),
     Hair::MaidCap, false, false, false, false, false, false},
    {"4444_106f", Kind::Person, hex(0x4A5A3A), hex(0xF2CCA8), hex(0xD09A48), hex(0x6A4A2A), hex(0xC8A060), Hair::BoyCap,
     false, false, false, false, false, false},
    {"4444_112c", Kind::Person, hex(0x5A2A1A), hex(0xC8946A), hex(0x1E1410), hex(0xA02A2A), hex(0xE8B020),
     Hair::Headscarf, false, false, false, true, false, true},
    {"4444_110b", Kind::Person, hex(0x2A2A30), hex(0xE8BC9A), hex(0x8A8480), hex(0x16161C), hex(0xF4F4F4),
     Hair::Balding, false, false, false, false, true, false},
    {"7777_001e", Kind::Cat, hex(0x4A2A30), hex(0x9EA0A8), hex(0x6A6C74), hex(0x8A1A1E), hex(0x9ACD32), Hair::Short,
     false, false, false, false, false, false},
};

// Draws two eyes at cx - gap and cx + gap, each layered as white, iris, pupil, highlight and lid.
// Each layer is filled before the next path is built, so colours never share a fill. paintPerson
// passes r = 4.2 and gap = 14, which puts the eyes at x 86 and 114 with whites of half-size 6.3 by
// 4.2.
void eyes(cairo_t* cr, double cx, double y, double gap, double r, const Rgb& iris)
{
    // s takes only -1 and +1, one pass per eye.
    for (int s = -1; s <= 1; s += 2) {
        const double ex = cx + s * gap;
        ellipsePath(cr, ex, y, r * 1.5, r);
        cairo_set_source_rgb(cr, 0.98, 0.96, 0.92);
        cairo_fill(cr);
        cairo_arc(cr, ex, y, r * 0.8, 0, 2 * kPi);
        setColour(cr, iris);
        cairo_fill(cr);
        cairo_arc(cr, ex, y, r * 0.38, 0, 2 * kPi);
        cairo_set_source_rgb(cr, 0.05, 0.03, 0.02);
        cairo_fill(cr);
        // The catch-light is offset 0.3 r up and to the left of the eye centre.
        cairo_arc(cr, ex - r * 0.3, y - r * 0.3, r * 0.22, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
        cairo_fill(cr);
        // Upper lid line.
        cairo_arc(cr, ex, y + r * 0.3, r * 1.55, kPi * 1.15, kPi * 1.85);
        // The lid arc is centred 0.3 r below the eye and spans 1.15π to 1.85π. With cairo's y-down
        // angles that is the top of the circle, so it curves over the white.
        cairo_set_source_rgba(cr, 0.2, 0.1, 0.06, 0.9);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
}

// A person in a 200 x 260 design space, head centred at (100, 100).
void paintPerson(cairo_t* cr, const Sitter& s)
{
    // The skin darkened to 78%. It is used for the neck, the ears and the edge of the head
    // gradient, and darkened again for the nose.
    const Rgb shade = s.skin.scaled(0.78);
    // Shoulders and clothes sit a little higher than the design grid, for a shorter neck.
    cairo_save(cr);
    // Everything up to cairo_restore is drawn 14 units higher. The shoulder path's bottom at 290
    // lands at 276, below the 262 line that paintPortrait puts on the frame's inner edge, so the
    // shoulders run into the frame band.
    cairo_translate(cr, 0, -14);
    cairo_move_to(cr, 8, 290);
    cairo_line_to(cr, 8, 262);
    // The two shoulder curves mirror each other about x = 100 and meet at (100, 180), the base of
    // the neck.
    cairo_curve_to(cr, 14, 200, 48, 182, 100, 180);
    cairo_curve_to(cr, 152, 182, 186, 200, 192, 262);
    cairo_line_to(cr, 192, 290);
    cairo_close_path(cr);
    setGradient(cr, 0, 180, 200, 262, s.clothes.scaled(1.25), s.clothes.scaled(0.55));
    cairo_fill(cr);
    // Long hair falls behind the shoulders.
    if (s.style == Hair::LongWavy) {
        // Drawn before the neck and head so that both cover the inner edge of this hair. The locks
        // fall to y 230 on each side.
        cairo_move_to(cr, 56, 90);
        cairo_curve_to(cr, 36, 150, 44, 200, 30, 230);
        cairo_curve_to(cr, 70, 222, 80, 196, 76, 150);
        cairo_line_to(cr, 124, 150);
        cairo_curve_to(cr, 120, 196, 130, 222, 170, 230);
        cairo_curve_to(cr, 156, 200, 164, 150, 144, 90);
        cairo_close_path(cr);
        setGradient(cr, 0, 80, 0, 230, s.hairColour.scaled(1.1), s.hairColour.scaled(0.6));
        cairo_fill(cr);
    }
    // Neck and collar.
    cairo_rectangle(cr, 86, 144, 28, 42);
    // Horizontal gradient across the 28-unit neck, from shade on the left to skin on the right.
    setGradient(cr, 86, 0, 114, 0, shade, s.skin);
    cairo_fill(cr);
    // Exactly one neckline is drawn: the bow tie if set, otherwise a V-shaped collar for MaidCap,
    // otherwise a plain curve stroked in the accent colour.
    if (s.bowTie) {
        // The accent triangle narrows to (100, 230). The two wing triangles share the knot point
        // (100, 188) and are filled together in one dark fill after the loop.
        cairo_move_to(cr, 84, 178);
        cairo_line_to(cr, 100, 230);
        cairo_line_to(cr, 116, 178);
        cairo_close_path(cr);
        setColour(cr, s.accent);
        cairo_fill(cr);
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, 100, 188);
            cairo_line_to(cr, 100 + side * 16, 180);
            cairo_line_to(cr, 100 + side * 16, 196);
            cairo_close_path(cr);
        }
        cairo_set_source_rgb(cr, 0.08, 0.08, 0.1);
        cairo_fill(cr);
    } else if (s.style == Hair::MaidCap) {
        cairo_move_to(cr, 76, 178);
        cairo_line_to(cr, 100, 200);
        cairo_line_to(cr, 124, 178);
        cairo_line_to(cr, 116, 176);
        cairo_line_to(cr, 100, 190);
        cairo_line_to(cr, 84, 176);
        cairo_close_path(cr);
        setColour(cr, s.accent);
        cairo_fill(cr);
    } else {
        cairo_move_to(cr, 70, 182);
        cairo_curve_to(cr, 84, 200, 116, 200, 130, 182);
        setColour(cr, s.accent.withAlpha(0.9));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    if (s.necklace) {
        // The arc from 0.25π to 0.75π is the lower quarter of the circle. Its lowest point, (100,
        // 178 + 22) = (100, 200), is where the pendant is placed.
        cairo_arc(cr, 100, 178, 22, 0.25 * kPi, 0.75 * kPi);
        setGold(cr, 78, 180, 122, 200);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_arc(cr, 100, 200, 4.5, 0, 2 * kPi);
        cairo_set_source_rgb(cr, 0.7, 0.08, 0.12);
        cairo_fill(cr);
    }
    // Ends the 14-unit shift, so the head and everything after it use the unshifted design grid.
    cairo_restore(cr);
    // Head.
    ellipsePath(cr, 100, 102, 34, 44);
    // The highlight centre (90, 92) sits up and left of the head centre (100, 102). There the skin
    // is lightened 12% toward white, fading out to shade.
    setRadial(cr, 90, 92, 52, s.skin.mixed(hex(0xFFFFFF), 0.12), shade);
    cairo_fill(cr);
    // Ears.
    for (int side = -1; side <= 1; side += 2) {
        // Ears sit at x 66 and 134, the head's horizontal radius of 34 from centre, so only their
        // outer halves show past the head outline.
        ellipsePath(cr, 100 + side * 34, 106, 5, 9);
        setColour(cr, shade);
        cairo_fill(cr);
    }
    if (s.earrings) {
        for (int side = -1; side <= 1; side += 2) {
            // Earrings hang 35 from centre, just outside the ears, at y 120 below the ear centre
            // of 106.
            cairo_arc(cr, 100 + side * 35, 120, 3.2, 0, 2 * kPi);
            setGold(cr, 90, 115, 110, 125);
            cairo_fill(cr);
        }
    }
    // Face.
    eyes(cr, 100, 100, 14, 4.2, s.kind == Kind::Person && s.style == Hair::LongWavy ? hex(0x3A7A4A) : hex(0x4A3A2A));
    // The two brow curves are separate subpaths stroked together after the loop, in hairColour
    // darkened to 70%.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 100 + side * 7, 89);
        cairo_curve_to(cr, 100 + side * 12, 86, 100 + side * 18, 86, 100 + side * 22, 89);
    }
    setColour(cr, s.hairColour.scaled(0.7));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    // The nose is one stroke in shade, darkened again to 80%.
    cairo_move_to(cr, 101, 104);
    cairo_curve_to(cr, 98, 112, 96, 117, 102, 119);
    setColour(cr, shade.scaled(0.8));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // The mouth curve spans y 129 to about 132.
    cairo_move_to(cr, 91, 129);
    cairo_curve_to(cr, 96, 133, 104, 133, 109, 129);
    cairo_set_source_rgb(cr, 0.6, 0.22, 0.2);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Cheek blush at alpha 0.18, so the skin shows through.
    for (int side = -1; side <= 1; side += 2) {
        cairo_arc(cr, 100 + side * 20, 118, 7, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 0.9, 0.4, 0.4, 0.18);
        cairo_fill(cr);
    }
    if (s.beard) {
        // The upper edge of the beard dips to y 124 at the centre, so the mouth drawn at y 129 is
        // covered. The moustache stroke after it keeps hairColour as its source; only the line
        // width changes.
        cairo_move_to(cr, 68, 108);
        cairo_curve_to(cr, 70, 150, 90, 164, 100, 166);
        cairo_curve_to(cr, 110, 164, 130, 150, 132, 108);
        cairo_curve_to(cr, 124, 130, 112, 124, 100, 124);
        cairo_curve_to(cr, 88, 124, 76, 130, 68, 108);
        cairo_close_path(cr);
        setColour(cr, s.hairColour);
        cairo_fill(cr);
        cairo_move_to(cr, 86, 124);
        cairo_curve_to(cr, 94, 118, 106, 118, 114, 124);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    // Hair on top and headwear.
    const Rgb hair = s.hairColour;
    // Top hair is drawn after the face so its lower edge, down to y 104, overlaps the forehead and
    // temples.
    switch (s.style) {
    case Hair::LongWavy:
    case Hair::Short:
    case Hair::BoyCap:
        cairo_move_to(cr, 64, 104);
        cairo_curve_to(cr, 58, 60, 84, 50, 100, 52);
        cairo_curve_to(cr, 128, 50, 144, 64, 136, 104);
        cairo_curve_to(cr, 130, 80, 116, 72, 100, 74);
        cairo_curve_to(cr, 84, 72, 70, 82, 64, 104);
        cairo_close_path(cr);
        setGradient(cr, 0, 50, 0, 104, hair.scaled(1.2), hair.scaled(0.7));
        cairo_fill(cr);
        break;
    case Hair::Updo:
        // The bun circle and the swept hair form one path, so a single gradient fills both.
        cairo_arc(cr, 100, 50, 20, 0, 2 * kPi);
        cairo_move_to(cr, 64, 100);
        cairo_curve_to(cr, 60, 58, 86, 54, 100, 56);
        cairo_curve_to(cr, 116, 54, 140, 58, 136, 100);
        cairo_curve_to(cr, 128, 76, 112, 72, 100, 72);
        cairo_curve_to(cr, 88, 72, 72, 76, 64, 100);
        cairo_close_path(cr);
        setGradient(cr, 0, 30, 0, 100, hair.scaled(1.15), hair.scaled(0.7));
        cairo_fill(cr);
        break;
    case Hair::MaidCap:
    case Hair::Headscarf:
        break;
    case Hair::Balding:
        // Two side tufts running from y 82 to y 122 over the ears are filled together; the top of
        // the head is left bare.
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, 100 + side * 33, 82);
            cairo_curve_to(cr, 100 + side * 40, 96, 100 + side * 38, 116, 100 + side * 31, 122);
            cairo_line_to(cr, 100 + side * 28, 90);
            cairo_close_path(cr);
        }
        setColour(cr, hair);
        cairo_fill(cr);
        break;
    }
    // Headwear comes after the switch so it lies over any hair drawn there.
    if (s.style == Hair::MaidCap) {
        // First a hair band under the cap. Then the cap is filled and outlined from the same
        // preserved path.
        cairo_move_to(cr, 62, 92);
        cairo_curve_to(cr, 62, 52, 138, 52, 138, 92);
        cairo_curve_to(cr, 126, 80, 74, 80, 62, 92);
        cairo_close_path(cr);
        setColour(cr, hair);
        cairo_fill(cr);
        cairo_move_to(cr, 60, 76);
        cairo_curve_to(cr, 70, 40, 130, 40, 140, 76);
        cairo_curve_to(cr, 120, 66, 80, 66, 60, 76);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 0.98, 0.97, 0.94);
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 0.5, 0.5, 0.5, 0.6);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    } else if (s.style == Hair::BoyCap) {
        // The cap's dome spans x 62 to 138. A darker brim then reaches further right, to x 150.
        cairo_move_to(cr, 62, 80);
        cairo_curve_to(cr, 62, 44, 138, 44, 138, 80);
        cairo_close_path(cr);
        setGradient(cr, 0, 44, 0, 80, s.accent, s.accent.scaled(0.6));
        cairo_fill(cr);
        cairo_move_to(cr, 60, 80);
        cairo_curve_to(cr, 90, 74, 130, 74, 150, 86);
        cairo_curve_to(cr, 130, 82, 90, 84, 60, 86);
        cairo_close_path(cr);
        setColour(cr, s.accent.scaled(0.5));
        cairo_fill(cr);
    } else if (s.style == Hair::Headscarf) {
        // Built from a scarf in the clothes colour, a row of accent dots, and a lock of hair at
        // the left temple.
        cairo_move_to(cr, 60, 110);
        cairo_curve_to(cr, 52, 48, 148, 48, 140, 110);
        cairo_curve_to(cr, 134, 82, 118, 70, 100, 70);
        cairo_curve_to(cr, 82, 70, 66, 82, 60, 110);
        cairo_close_path(cr);
        setGradient(cr, 60, 50, 140, 110, s.clothes.scaled(1.3), s.clothes.scaled(0.7));
        cairo_fill(cr);
        for (int i = 0; i < 7; ++i) {
            // Dots step x by 10 from 70 to 130. The formula y = 64 + |i - 3| * 3 gives 73, 70, 67,
            // 64, 67, 70, 73, so the middle dot is highest. All seven are filled in one call.
            cairo_arc(cr, 70 + i * 10, 64 + std::abs(i - 3) * 3, 2.2, 0, 2 * kPi);
        }
        setColour(cr, s.accent);
        cairo_fill(cr);
        cairo_move_to(cr, 60, 82);
        cairo_curve_to(cr, 60, 100, 62, 140, 54, 160);
        cairo_line_to(cr, 64, 150);
        cairo_line_to(cr, 66, 100);
        cairo_close_path(cr);
        setColour(cr, s.hairColour);
        cairo_fill(cr);
    }
    if (s.crown) {
        // The points are laid out as a zigzag. Peaks sit at x 70, 85, 100, 115 and 130 on y 40,
        // with dips at 77.5 + 15 i on y 56. The i < 4 test skips a dip after the last peak, and
        // the path then drops to a base at y 66.
        cairo_move_to(cr, 70, 66);
        for (int i = 0; i <= 4; ++i) {
            cairo_line_to(cr, 70 + i * 15, 40);
            if (i < 4)
                cairo_line_to(cr, 77.5 + i * 15, 56);
        }
        cairo_line_to(cr, 130, 66);
        cairo_close_path(cr);
        setGold(cr, 70, 40, 130, 66);
        cairo_fill(cr);
        for (int i = 0; i < 3; ++i) {
            cairo_arc(cr, 85 + i * 15, 60, 2.5, 0, 2 * kPi);
            // i == 1, the middle stone at x 100, gets a different colour from the two outer
            // stones.
            cairo_set_source_rgb(cr, i == 1 ? 0.1 : 0.7, i == 1 ? 0.3 : 0.08, i == 1 ? 0.7 : 0.1);
            cairo_fill(cr);
        }
    }
    if (s.tiara) {
        // A thin band between two arched curves, topped by a star above its centre, both filled in
        // silver.
        cairo_move_to(cr, 72, 66);
        cairo_curve_to(cr, 86, 50, 114, 50, 128, 66);
        cairo_curve_to(cr, 114, 58, 86, 58, 72, 66);
        cairo_close_path(cr);
        setSilver(cr, 72, 50, 128, 66);
        cairo_fill(cr);
        drawStar(cr, 100, 52, 7, 2.5, 5, 0);
        setSilver(cr, 92, 45, 108, 60);
        cairo_fill(cr);
    }
}

// A spaniel with long ears and a red collar, in the same design space.
void paintDog(cairo_t* cr, const Sitter& s)
{
    // The body, collar and medallion are drawn first; the head, blaze and ears are drawn over
    // them.
    const Rgb coat = s.skin, dark = s.hairColour;
    cairo_move_to(cr, 20, 262);
    cairo_curve_to(cr, 30, 190, 60, 160, 100, 158);
    cairo_curve_to(cr, 140, 160, 170, 190, 180, 262);
    cairo_close_path(cr);
    setGradient(cr, 0, 158, 0, 262, coat.scaled(1.1), coat.scaled(0.6));
    cairo_fill(cr);
    // The collar is stroked 7 wide in clothes, with a gold disc hung at (100, 192).
    cairo_move_to(cr, 62, 176);
    cairo_curve_to(cr, 80, 188, 120, 188, 138, 176);
    setColour(cr, s.clothes);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    cairo_arc(cr, 100, 192, 6, 0, 2 * kPi);
    setGold(cr, 94, 186, 106, 198);
    cairo_fill(cr);
    // Head with a white blaze and long dark ears.
    ellipsePath(cr, 100, 108, 38, 42);
    setRadial(cr, 92, 96, 50, coat.scaled(1.2), coat.scaled(0.75));
    cairo_fill(cr);
    // The blaze runs from the top of the head to the muzzle. The ears are then drawn over the
    // sides of the head and reach below it to y 172.
    cairo_move_to(cr, 96, 70);
    cairo_curve_to(cr, 92, 100, 86, 120, 100, 150);
    cairo_curve_to(cr, 114, 120, 108, 100, 104, 70);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 0.98, 0.94, 0.9);
    cairo_fill(cr);
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 100 + side * 26, 78);
        cairo_curve_to(cr, 100 + side * 58, 84, 100 + side * 60, 150, 100 + side * 44, 172);
        cairo_curve_to(cr, 100 + side * 34, 160, 100 + side * 30, 120, 100 + side * 30, 96);
        cairo_close_path(cr);
        setGradient(cr, 0, 78, 0, 172, dark.scaled(1.2), dark.scaled(0.7));
        cairo_fill(cr);
    }
    // Muzzle, then nose. The line under the nose and the mouth are stroked together, still in the
    // nose colour.
    ellipsePath(cr, 100, 136, 20, 15);
    cairo_set_source_rgba(cr, 1, 0.97, 0.92, 1);
    cairo_fill(cr);
    ellipsePath(cr, 100, 128, 8, 5.5);
    cairo_set_source_rgb(cr, 0.1, 0.06, 0.05);
    cairo_fill(cr);
    cairo_move_to(cr, 100, 134);
    cairo_line_to(cr, 100, 142);
    cairo_move_to(cr, 90, 144);
    cairo_curve_to(cr, 96, 148, 104, 148, 110, 144);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    for (int side = -1; side <= 1; side += 2) {
        // Eyes at x 84 and 116, each with a catch-light 2 units left and up.
        cairo_arc(cr, 100 + side * 16, 104, 6, 0, 2 * kPi);
        cairo_set_source_rgb(cr, 0.15, 0.08, 0.04);
        cairo_fill(cr);
        cairo_arc(cr, 100 + side * 16 - 2, 102, 1.8, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
        cairo_fill(cr);
    }
}

// Pewter, the castle cat: silver-gray, with green eyes.
void paintCat(cairo_t* cr, const Sitter& s)
{
    // The ears are drawn before the head, so the head ellipse covers their inner bases.
    const Rgb fur = s.skin;
    cairo_move_to(cr, 30, 262);
    cairo_curve_to(cr, 36, 196, 64, 166, 100, 164);
    cairo_curve_to(cr, 136, 166, 164, 196, 170, 262);
    cairo_close_path(cr);
    // Diagonal gradient from fur mixed 40% toward a fixed colour to the plain fur.
    setGradient(cr, 0, 164, 200, 262, fur.mixed(hex(0x4A4860), 0.4), fur);
    cairo_fill(cr);
    cairo_move_to(cr, 68, 178);
    cairo_curve_to(cr, 84, 190, 116, 190, 132, 178);
    setColour(cr, s.clothes);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_arc(cr, 100, 192, 5, 0, 2 * kPi);
    setGold(cr, 95, 187, 105, 197);
    cairo_fill(cr);
    // Head and ears.
    for (int side = -1; side <= 1; side += 2) {
        // Each ear is an outer triangle plus a smaller, translucent inner triangle.
        cairo_move_to(cr, 100 + side * 14, 72);
        cairo_line_to(cr, 100 + side * 38, 40);
        cairo_line_to(cr, 100 + side * 40, 94);
        cairo_close_path(cr);
        setColour(cr, fur.mixed(hex(0x5A5870), 0.3));
        cairo_fill(cr);
        cairo_move_to(cr, 100 + side * 20, 74);
        cairo_line_to(cr, 100 + side * 35, 52);
        cairo_line_to(cr, 100 + side * 35, 86);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 0.6, 0.35, 0.4, 0.6);
        cairo_fill(cr);
    }
    ellipsePath(cr, 100, 112, 42, 38);
    setRadial(cr, 90, 98, 56, fur.mixed(hex(0x6A6880), 0.45), fur);
    cairo_fill(cr);
    for (int side = -1; side <= 1; side += 2) {
        const double ex = 100 + side * 17;
        ellipsePath(cr, ex, 106, 9, 7.5);
        // The iris is a radial fill from a fixed colour at the centre to accent at 80% on the
        // 9-unit edge. A slit pupil 2.2 by 6.5 (half-sizes) is drawn on top.
        setRadial(cr, ex, 106, 9, hex(0xE8F060), s.accent.scaled(0.8));
        cairo_fill(cr);
        ellipsePath(cr, ex, 106, 2.2, 6.5);
        cairo_set_source_rgb(cr, 0.02, 0.02, 0.02);
        cairo_fill(cr);
        cairo_arc(cr, ex - 3, 103, 1.6, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
        cairo_fill(cr);
    }
    for (int side = -1; side <= 1; side += 2) {
        // Three whiskers per side, all six subpaths stroked once. They fan from x 86 and 114 out
        // to x 48 and 152; the tips are 8 units apart, the roots 3.
        for (int k = -1; k <= 1; ++k) {
            cairo_move_to(cr, 100 + side * 14, 130 + k * 3);
            cairo_line_to(cr, 100 + side * 52, 124 + k * 8);
        }
    }
    cairo_set_source_rgba(cr, 0.9, 0.9, 0.9, 0.7);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    // The nose is drawn last, over the whisker roots.
    cairo_move_to(cr, 95, 122);
    cairo_line_to(cr, 105, 122);
    cairo_line_to(cr, 100, 128);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.75, 0.45, 0.5);
    cairo_fill(cr);
}

// Frame, background and sitter in a w x h picture.
void paintPortrait(Canvas& c, const Sitter& s, std::uint32_t seed)
{
    // The frame band is 7.5% of the width: 22.5 at 300 wide, 18 at 240.
    const double w = c.width(), h = c.height();
    const double frame = w * 0.075;
    cairo_t* cr = c.cr();
    // Background: a painted gradient with soft brush texture.
    Canvas bg(c.width(), c.height());
    parchmentFill(bg, 0, 0, c.width(), c.height(), seed, s.background.mixed(hex(0xFFFFFF), 0.15));
    c.paint(bg, 0, 0);
    // Radial overlay: lighter and more transparent around (0.42 w, 0.35 h), darker toward the
    // edges.
    setRadial(cr, w * 0.42, h * 0.35, h * 0.75, s.background.mixed(hex(0xFFE0B0), 0.25).withAlpha(0.3),
              s.background.scaled(0.35).withAlpha(0.85));
    cairo_paint(cr);
    // Broad, loose brush strokes in the background.
    const Noise n(seed);
    // 24 strokes at alpha 0.05. Each stroke's position, length and angle come from hash channels 1
    // to 6 for stroke i. For hash values in [0, 1), length runs 0.2 w to 0.5 w and angle runs -0.6
    // to -0.1 rad. The pattern therefore depends only on the seed and scales with the picture.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 24; ++i) {
        const double x0 = w * n.hash(i, 1), y0 = h * n.hash(i, 2);
        const double len = w * (0.2 + 0.3 * n.hash(i, 3)), ang = -0.6 + 0.5 * n.hash(i, 4);
        cairo_move_to(cr, x0, y0);
        cairo_curve_to(cr, x0 + len * 0.3, y0 - 8, x0 + len * 0.7, y0 + 8, x0 + len * std::cos(ang),
                       y0 + len * std::sin(ang));
        // Channel 5 makes each stroke either a warm light or a black one.
        const bool light = n.hash(i, 5) > 0.5;
        cairo_set_source_rgba(cr, light ? 1 : 0, light ? 0.95 : 0, light ? 0.85 : 0, 0.05);
        cairo_set_line_width(cr, w * (0.05 + 0.06 * n.hash(i, 6)));
        cairo_stroke(cr);
    }
    {
        Saved saved(cr);
        // The scale fits the 200-unit design width inside the frame: (300 - 45) / 200 = 1.275. The
        // translate puts design y 262 on the inner bottom edge, at 420 - 22.5 - 334.05 = 63.45.
        // For 240 x 320 the scale is 1.02 and the offset is 34.76.
        const double scale = (w - 2 * frame) / 200.0;
        cairo_translate(cr, frame, h - frame - 262 * scale);
        cairo_scale(cr, scale, scale);
        // The sitter is painted inside a Saved scope, so the translate and scale are gone before
        // the lighting and frame.
        if (s.kind == Kind::Dog)
            paintDog(cr, s);
        else if (s.kind == Kind::Cat)
            paintCat(cr, s);
        else
            paintPerson(cr, s);
    }
    {
        // Warm light from the upper left, as if a candle stood beside the painter.
        Saved saved(cr);
        // SOFT_LIGHT warms the upper left and darkens the far corner without hiding the detail
        // beneath.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOFT_LIGHT);
        setRadial(cr, w * 0.3, h * 0.22, h * 0.8, hex(0xFFE0A0, 0.7), hex(0x000000, 0.5));
        cairo_paint(cr);
    }
    // Grain uses seed + 1, so it does not reuse the seed given to the parchment. The frame is
    // painted last, over the sitter, so nothing drawn earlier overlaps it.
    grain(c, seed + 1, 0.035);
    vignette(cr, w, h, 0.45);
    giltFrame(cr, w, h, frame);
}

} // namespace

// block must be 0 to 8, the range of kSitters. The seed formula matches addPortraitJobs, so this
// paints the same picture as the saved file.
void paintPortraitOfBlock(Canvas& c, int block)
{
    paintPortrait(c, kSitters[block], static_cast<std::uint32_t>(1040 + block));
}

void addPortraitJobs(std::vector<ContentJob>& jobs)
{
    // 9 sitters times 2 sizes gives 18 jobs.
    for (int i = 0; i < 9; ++i) {
        for (bool medium : {false, true}) {
            const Sitter& s = kSitters[i];
            const std::string path =
                std::string("images\\backgrounds\\screenOverlayBg\\") + s.file + (medium ? "_(med).png" : ".png");
            // s refers into kSitters, which has static storage, so the reference stays valid when
            // the job runs after this function returns. path, i and medium are copied into the
            // lambda.
            addJob(jobs, path, [&s, i, medium, path](Generator& gen, std::string& error) {
                // Both sizes use the same seed, so the brush strokes land at the same fractions of
                // width and height.
                Canvas c(medium ? 240 : 300, medium ? 320 : 420);
                paintPortrait(c, s, static_cast<std::uint32_t>(1040 + i));
                return savePng(gen, path, c, error);
            });
        }
    }
}

} // namespace contentgen::pic
