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

constexpr double kPi = 3.14159265358979;

enum class Setting { Indoors, Outdoors, Underwater, Sealed, Silverpane };

struct MapRow {
    const char* name;
    Setting setting;
    int x, y; // map point: top-left of the vignette frame
};

// The 30 rows of the map table, in order.
const MapRow kMap[30] = {
    {"Main Gate", Setting::Outdoors, 99, 37},          {"Drawing Room", Setting::Indoors, 249, 43},
    {"Music Room", Setting::Indoors, 374, 46},         {"Attic", Setting::Indoors, 521, 39},
    {"Staircase", Setting::Indoors, 662, 32},          {"Stables", Setting::Indoors, 98, 175},
    {"Armory", Setting::Indoors, 244, 182},            {"Kitchen", Setting::Indoors, 381, 183},
    {"Garden Walk", Setting::Outdoors, 512, 182},      {"Study Fireplace", Setting::Indoors, 644, 173},
    {"Tower Base", Setting::Indoors, 93, 321},         {"Bedchamber", Setting::Indoors, 241, 328},
    {"Dressing Room", Setting::Indoors, 384, 323},     {"Guest Room", Setting::Indoors, 517, 327},
    {"Sealed Gallery", Setting::Sealed, 663, 322},     {"Moat Underwater", Setting::Underwater, 808, 29},
    {"Gypsy Wagon", Setting::Indoors, 944, 38},        {"Castle Approach", Setting::Outdoors, 1081, 34},
    {"Nursery", Setting::Indoors, 1212, 33},           {"Courtyard", Setting::Outdoors, 1352, 37},
    {"Wine Cellar", Setting::Indoors, 819, 175},       {"Deep Forest", Setting::Outdoors, 952, 177},
    {"Dungeon Entrance", Setting::Indoors, 1076, 181}, {"Dungeon Cell", Setting::Indoors, 1212, 184},
    {"Tower Battlements", Setting::Outdoors, 1352, 169}, {"Sealed Stair", Setting::Sealed, 788, 329},
    {"Alchemist's Lair", Setting::Indoors, 942, 331},  {"Conservatory", Setting::Outdoors, 1076, 331},
    {"Dining Hall", Setting::Indoors, 1215, 325},      {"Silverpane Room", Setting::Silverpane, 1353, 320},
};

constexpr int kFrameW = 125, kFrameH = 100;

// A little painting of the location inside (x, y, w, h).
void paintVignette(cairo_t* cr, const MapRow& row, int index, double x, double y, double w, double h)
{
    Saved saved(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    const Noise n(static_cast<std::uint32_t>(index * 7919 + 13));
    const double hue = n.hash(index, 1);
    switch (row.setting) {
    case Setting::Outdoors: {
        setGradient(cr, 0, y, 0, y + h * 0.6, hex(0x1C2450), hex(0xD98A5A));
        cairo_paint(cr);
        glow(cr, x + w * (0.2 + 0.6 * hue), y + h * 0.25, 14, hex(0xFFF0C0, 0.8));
        // Hills, and the castle or trees depending on the place.
        cairo_move_to(cr, x, y + h);
        for (int i = 0; i <= 10; ++i)
            cairo_line_to(cr, x + w * i / 10.0, y + h * (0.58 + 0.1 * n.at(i * 0.7, index)));
        cairo_line_to(cr, x + w, y + h);
        cairo_close_path(cr);
        setGradient(cr, 0, y + h * 0.5, 0, y + h, hex(0x2F4A2A), hex(0x111C10));
        cairo_fill(cr);
        if (index % 2 == 0)
            castle(cr, x + w * (0.35 + 0.3 * hue), y + h * 0.66, 0.16, static_cast<std::uint32_t>(index));
        for (int t = 0; t < 5; ++t) {
            const double tx = x + w * n.hash(index, 10 + t), ty = y + h * (0.7 + 0.2 * n.hash(index, 20 + t));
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
        for (int i = 0; i < 5; ++i) {
            cairo_move_to(cr, x + w * (0.1 + 0.2 * i), y);
            cairo_line_to(cr, x + w * (0.2 + 0.2 * i), y + h);
            cairo_line_to(cr, x + w * (0.28 + 0.2 * i), y + h);
            cairo_line_to(cr, x + w * (0.16 + 0.2 * i), y);
            cairo_close_path(cr);
            cairo_set_source_rgba(cr, 0.8, 1, 0.95, 0.08);
            cairo_fill(cr);
        }
        for (int i = 0; i < 14; ++i) {
            cairo_arc(cr, x + w * n.hash(i, 3), y + h * n.hash(i, 4), 1 + 2 * n.hash(i, 5), 0, 2 * kPi);
            cairo_set_source_rgba(cr, 0.9, 1, 1, 0.5);
            cairo_stroke(cr);
        }
        // Sunken gate and weeds.
        cairo_rectangle(cr, x + w * 0.3, y + h * 0.45, w * 0.4, h * 0.55);
        cairo_set_source_rgb(cr, 0.1, 0.18, 0.2);
        cairo_fill(cr);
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
        cairo_rectangle(cr, x, y + h * 0.68, w, h * 0.32);
        setGradient(cr, 0, y + h * 0.68, 0, y + h, hex(0x4A2C18), hex(0x1E1008));
        cairo_fill(cr);
        const double fx = x + w * (0.25 + 0.5 * n.hash(index, 6));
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
        glow(cr, x + w * (1 - n.hash(index, 7) * 0.8), y + h * 0.5, 22, hex(0xFFC070, 0.45));
        // Furniture shapes.
        for (int i = 0; i < 3; ++i) {
            const double px = x + w * n.hash(index, 30 + i), pw = 12 + 18 * n.hash(index, 40 + i);
            const double ph = 10 + 22 * n.hash(index, 50 + i);
            cairo_rectangle(cr, px, y + h * 0.78 - ph, pw, ph);
            cairo_set_source_rgba(cr, 0.12, 0.07, 0.04, 0.9);
            cairo_fill(cr);
        }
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
    const int w = 1600, h = 600;
    // Panelled gallery wall: dark wood wainscot under a damask-like wall.
    woodFill(c, 0, 0, w, h, hex(0x4A2A16), 4604, true);
    cairo_t* cr = c.cr();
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
        cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
        for (double gx : {20.0, 790.0, 1580.0})
            glow(cr, gx, 250, 200, hex(0x8A4A14, 0.5));
    }
    for (int i = 0; i < 30; ++i) {
        const MapRow& r = kMap[i];
        const double x = r.x, y = r.y;
        softShadow(c, [&](cairo_t* s) { cairo_rectangle(s, x, y, kFrameW, kFrameH); }, 4, 5, 4, hex(0, 0.8));
        paintVignette(cr, r, i, x + 7, y + 7, kFrameW - 14, kFrameH - 14);
        // Gilt frame.
        cairo_rectangle(cr, x + 3.5, y + 3.5, kFrameW - 7, kFrameH - 7);
        cairo_set_line_width(cr, 7);
        setGold(cr, x, y, x + kFrameW * 0.4, y + kFrameH);
        cairo_stroke(cr);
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
        TextStyle t{Font::Interface, fitSize(cr, Font::Interface, r.name, pw - 8, 11), hex(0x2A1606)};
        t.shadow = hex(0xFFF0C0, 0.5);
        drawTextCentred(cr, t, px + pw / 2, py + ph / 2, r.name);
    }
}

void addMap(std::vector<ContentJob>& jobs)
{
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
        const int w = 125, h = 100;
        Canvas c(w, h);
        cairo_t* cr = c.cr();
        ellipsePath(cr, w / 2.0, h / 2.0, w / 2.0 - 1, h / 2.0 - 1);
        cairo_set_source_rgba(cr, 1, 0.85, 0.4, 8 / 255.0);
        cairo_fill(cr);
        Canvas ring(w, h);
        ellipsePath(ring.cr(), w / 2.0, h / 2.0, w / 2.0 - 8, h / 2.0 - 8);
        cairo_set_line_width(ring.cr(), 8);
        cairo_set_source_rgba(ring.cr(), 1, 0.82, 0.3, 0.95);
        cairo_stroke(ring.cr());
        blur(ring, 3);
        c.paint(ring, 0, 0);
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
                Saved saved(cr);
                cairo_translate(cr, x, y);
                cairo_rotate(cr, d == 0 ? kPi / 4 : -kPi / 4);
                ellipsePath(cr, 0, 0, 4.2, 2.4);
                cairo_set_line_width(cr, 1.8);
                cairo_set_source_rgb(cr, 0.35, 0.36, 0.4);
                cairo_stroke_preserve(cr);
                cairo_set_line_width(cr, 0.8);
                cairo_set_source_rgb(cr, 0.8, 0.82, 0.86);
                cairo_stroke(cr);
            }
        }
        drawPadlock(cr, 20, 23, 24, false);
        return saveSprite(gen, "images\\sprites\\specialObjects\\4444_046a_LockAndChain.hli", c, 1,
                          spriteSettings("Lock"), error);
    });
}

// The question mark over a faded outline: not yet found.
void notFoundMark(cairo_t* cr)
{
    TextStyle q{Font::Interface, 20, hex(0xFFF2C8)};
    q.outline = hex(0x3A1A04, 0.9);
    q.outlineWidth = 3;
    drawTextCentred(cr, q, 16.5, 16.5, "?");
}

void addIcons(std::vector<ContentJob>& jobs)
{
    struct Icon {
        const char* file;
        int kind;
    };
    for (const Icon& icon : {Icon{"4444_098a_ShardBoxNotFound.hli", 0}, Icon{"4444_098c_KeyNotFound.hli", 1},
                             Icon{"4444_098e_PortraitNotFound.hli", 2}}) {
        addJob(jobs, icon.file, [icon](Generator& gen, std::string& error) {
            Canvas c(33, 33);
            cairo_t* cr = c.cr();
            cairo_arc(cr, 16.5, 16.5, 15.5, 0, 2 * kPi);
            cairo_set_source_rgba(cr, 0.08, 0.04, 0.02, 0.6);
            cairo_fill_preserve(cr);
            cairo_set_line_width(cr, 1.2);
            cairo_set_source_rgba(cr, 0.85, 0.68, 0.3, 0.8);
            cairo_stroke(cr);
            {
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
            notFoundMark(cr);
            return saveSprite(gen, std::string("images\\sprites\\specialObjects\\") + icon.file, c, 1,
                              spriteSettings("Not Found"), error);
        });
    }
    // Five variants of the "collected" emblem: a glowing shard in a gold ring.
    static const char* const kFound[5] = {"4444_098b_FoundIcon1.hli", "4444_098c_FoundIcon2.hli",
                                          "4444_098d_FoundIcon3.hli", "4444_098e_FoundIcon4.hli",
                                          "4444_098f_FoundIcon5.hli"};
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
            drawShard(cr, 16.5, 16.5, 17, v * 2, 0.5);
            drawStar(cr, 24, 9, 4, 0.8, 4, 0);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
            cairo_fill(cr);
            return saveSprite(gen, std::string("images\\sprites\\specialObjects\\") + kFound[v], c, 1,
                              spriteSettings("Found"), error);
        });
    }
}

} // namespace

void addProgressMapJobs(std::vector<ContentJob>& jobs)
{
    addMap(jobs);
    addMarkerAndLock(jobs);
    addIcons(jobs);
}

} // namespace contentgen::pic
