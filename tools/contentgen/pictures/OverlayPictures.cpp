// Message panels, the options and change-player panels, the shard-box verse and reward
// panels, the note found behind a portrait, and the gold border strips of the drawn frame.
#include "pictures/Paint.h"
#include "pictures/PictureJob.h"
#include "pictures/Scenery.h"
#include "pictures/Text.h"

#include <cmath>

namespace contentgen::pic {

namespace {

constexpr const char* kOverlayFolder = "images\\backgrounds\\screenOverlayBg\\";

std::string overlayPath(const char* file) { return std::string(kOverlayFolder) + file; }

// A red panel with its drop shadow inside a transparent margin.
void shadowedPanel(Canvas& c, double margin, double r, double rim)
{
    const double w = c.width() - 2 * margin, h = c.height() - 2 * margin;
    softShadow(
        c, [&](cairo_t* cr) { roundedRect(cr, margin, margin, w, h, r); }, 3, 4, 4, hex(0, 0.75));
    ornatePanel(c.cr(), margin, margin, w, h, r, rim);
}

// Translucent haze: dark in the middle, fading out towards the edges.
void haze(Canvas& c, const Rgb& colour, double coreAlpha)
{
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    Saved saved(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, w / 2, h / 2);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, colour.r, colour.g, colour.b, coreAlpha);
    cairo_pattern_add_color_stop_rgba(p, 0.62, colour.r, colour.g, colour.b, coreAlpha * 0.92);
    cairo_pattern_add_color_stop_rgba(p, 1, colour.r, colour.g, colour.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, 1, 0, 2 * 3.14159265358979);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void addMessagePanels(std::vector<ContentJob>& jobs)
{
    addJob(jobs, "large panel", [](Generator& gen, std::string& error) {
        Canvas c(290, 204);
        shadowedPanel(c, 6, 14, 4);
        return savePng(gen, overlayPath("4444_024c_ScreenOverlayMessageLgBkgdV3.png"), c, error);
    });
    // Drawn without alpha by the statistics message, so it is opaque to the last pixel.
    addJob(jobs, "extra-large panel", [](Generator& gen, std::string& error) {
        Canvas c(280, 288);
        cairo_t* cr = c.cr();
        woodFill(c, 0, 0, 280, 288, hex(0x4A2A14), 4401);
        redPanel(cr, 9, 9, 262, 270, 6);
        goldRim(cr, 6, 6, 268, 276, 8, 4);
        cairo_rectangle(cr, 0.5, 0.5, 279, 287);
        cairo_set_source_rgba(cr, 0.08, 0.04, 0.02, 1);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        for (int q = 0; q < 4; ++q) {
            const double x = (q == 1 || q == 2) ? 272 : 8, y = q >= 2 ? 280 : 8;
            cornerOrnament(cr, x, y, 30, q);
        }
        return savePng(gen, overlayPath("4444_024f_ScreenOverlayMessageXLBkgdV3.png"), c, error);
    });
    addJob(jobs, "haze panel", [](Generator& gen, std::string& error) {
        Canvas c(280, 280);
        haze(c, hex(0x0C0A16), 0.82);
        return savePng(gen, overlayPath("0000_036_ScreenOverlayMessageHazeBg.png"), c, error);
    });
    addJob(jobs, "blue haze panel", [](Generator& gen, std::string& error) {
        Canvas c(440, 170);
        haze(c, hex(0x0A1A38), 0.88);
        return savePng(gen, overlayPath("0000_036a_ScreenOverlayMessageBlueHazeBg2.png"), c, error);
    });
}

// A full-screen panel picture: the candle-lit hall, dimmed, with a large ornate panel.
void fullScreenPanel(Canvas& c, double x, double y, double w, double h, std::uint32_t seed)
{
    hallBackdrop(c, seed);
    cairo_t* cr = c.cr();
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_paint(cr);
    softShadow(
        c, [&](cairo_t* s) { roundedRect(s, x, y, w, h, 16); }, 6, 8, 8, hex(0, 0.8));
    ornatePanel(cr, x, y, w, h, 16, 6);
}

void groove(cairo_t* cr, double x, double y, double w, double h)
{
    fillRounded(cr, x - 2, y - 2, w + 4, h + 4, (h + 4) / 2, hex(0x140404), hex(0x5A2A20));
    roundedRect(cr, x - 2, y - 2, w + 4, h + 4, (h + 4) / 2);
    cairo_set_line_width(cr, 1);
    setGold(cr, x, y, x + w, y + h);
    cairo_stroke(cr);
}

void addFullScreenPanels(std::vector<ContentJob>& jobs)
{
    addJob(jobs, "options panel", [](Generator& gen, std::string& error) {
        Canvas c(800, 600);
        fullScreenPanel(c, 150, 70, 500, 510, 2301);
        cairo_t* cr = c.cr();
        TextStyle title{Font::BookBold, 48, palette::goldLight};
        cairo_pattern_t* gold = cairo_pattern_create_linear(0, 95, 0, 145);
        cairo_pattern_add_color_stop_rgb(gold, 0, 1, 0.95, 0.7);
        cairo_pattern_add_color_stop_rgb(gold, 1, 0.78, 0.55, 0.18);
        title.fill = gold;
        title.shadow = hex(0, 0.85);
        title.shadowDx = 2;
        title.shadowDy = 3;
        drawText(cr, title, 400, 145, "Options", Align::Centre);
        cairo_pattern_destroy(gold);
        // A gold rule under the title.
        cairo_move_to(cr, 250, 165);
        cairo_line_to(cr, 550, 165);
        setGold(cr, 250, 0, 550, 0);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        TextStyle label{Font::Interface, 20, hex(0xF6E6C8)};
        label.shadow = hex(0, 0.9);
        drawText(cr, label, 205, 202, "Music Volume");
        groove(cr, 315, 212, 223, 18);
        drawText(cr, label, 205, 285, "Sound Effects Volume");
        groove(cr, 315, 295, 223, 18);
        // Check box wells to the left of the labels.
        for (double y : {342.0, 383.0}) {
            roundedRect(cr, 289, y - 3, 30, 30, 6);
            cairo_set_source_rgba(cr, 0.05, 0.0, 0.0, 0.55);
            cairo_fill(cr);
        }
        drawText(cr, label, 330, 361, "Full Screen");
        drawText(cr, label, 330, 402, "Use Game Pointer");
        return saveJpeg(gen, overlayPath("4444_023g_OptionsPanel.jpg"), c, error);
    });
    addJob(jobs, "change-player panel", [](Generator& gen, std::string& error) {
        Canvas c(800, 600);
        fullScreenPanel(c, 120, 40, 560, 520, 2401);
        cairo_t* cr = c.cr();
        // A recessed list well behind the eleven name plates.
        roundedRect(cr, 186, 88, 424, 360, 10);
        cairo_set_source_rgba(cr, 0.06, 0.0, 0.01, 0.45);
        cairo_fill(cr);
        roundedRect(cr, 186, 88, 424, 360, 10);
        setGold(cr, 186, 88, 610, 448);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        return saveJpeg(gen, overlayPath("4444_024c_ScreenOverlayUltraLarge.jpg"), c, error);
    });
}

void addShardBoxPanels(std::vector<ContentJob>& jobs)
{
    // The verse panel: parchment with a light centre for brown text; the closed box painted faintly.
    addJob(jobs, "shard box closed", [](Generator& gen, std::string& error) {
        const int w = 490, h = 320;
        Canvas c(w, h);
        Canvas paper(w - 12, h - 12);
        parchmentFill(paper, 0, 0, paper.width(), paper.height(), 7001);
        {
            // Faded drawing of the closed box behind the verse.
            Canvas art(w, h);
            drawShardBox(art.cr(), w * 0.5 - 90, h * 0.5 - 80, 180, 160, false, 0);
            paper.paint(art, -6, -6, 1.0, 0.16);
        }
        softShadow(
            c, [&](cairo_t* cr) { roundedRect(cr, 6, 6, w - 12, h - 12, 12); }, 3, 4, 4, hex(0, 0.6));
        cairo_t* cr = c.cr();
        {
            Saved saved(cr);
            roundedRect(cr, 6, 6, w - 12, h - 12, 12);
            cairo_clip(cr);
            c.paint(paper, 6, 6);
        }
        roundedRect(cr, 14, 14, w - 28, h - 28, 8);
        setColour(cr, palette::brownInk.withAlpha(0.55));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        for (int q = 0; q < 4; ++q)
            cornerOrnament(cr, (q == 1 || q == 2) ? w - 14 : 14, q >= 2 ? h - 14 : 14, 26, q);
        return savePng(gen, overlayPath("4444_070d_ShardBox(closed).png"), c, error);
    });
    // The reward panel: text at the top, the opened box with its glinting shard below.
    addJob(jobs, "shard box open", [](Generator& gen, std::string& error) {
        const int w = 360, h = 220;
        Canvas c(w, h);
        shadowedPanel(c, 5, 14, 4);
        cairo_t* cr = c.cr();
        glow(cr, w / 2.0, 150, 120, hex(0xFFE9B0, 0.25));
        drawShardBox(cr, w / 2.0 - 62, 98, 124, 108, true, 0);
        for (int i = 0; i < 5; ++i) {
            const double a = -2.4 + i * 0.38;
            drawStar(cr, w / 2.0 + 78 * std::cos(a), 128 + 62 * std::sin(a), 5, 1.4, 4, 0.3 * i);
            cairo_set_source_rgba(cr, 1, 0.97, 0.85, 0.85);
            cairo_fill(cr);
        }
        return savePng(gen, overlayPath("4444_070b_ShardBox(open).png"), c, error);
    });
}

void addPortraitNote(std::vector<ContentJob>& jobs)
{
    addJob(jobs, "portrait note", [](Generator& gen, std::string& error) {
        const int w = 300, h = 420;
        Canvas c(w, h);
        Canvas paper(w, h);
        parchmentFill(paper, 0, 0, w, h, 4701, hex(0xEEDFBE));
        cairo_t* pc = paper.cr();
        // Fold creases.
        for (double y : {h / 3.0, 2 * h / 3.0}) {
            setGradient(pc, 0, y - 5, 0, y + 5, hex(0, 0), hex(0, 0.12));
            cairo_rectangle(pc, 0, y - 5, w, 5);
            cairo_fill(pc);
            setGradient(pc, 0, y, 0, y + 6, hex(0xFFFFFF, 0.18), hex(0xFFFFFF, 0));
            cairo_rectangle(pc, 0, y, w, 6);
            cairo_fill(pc);
        }
        // Torn, slightly irregular outline.
        auto outline = [w, h](cairo_t* cr) {
            cairo_move_to(cr, 8, 10);
            for (int i = 1; i <= 12; ++i)
                cairo_line_to(cr, 8 + (w - 16) * i / 12.0, 10 + ((i % 3) - 1) * 1.6);
            for (int i = 1; i <= 16; ++i)
                cairo_line_to(cr, w - 8 + ((i % 2) ? 1.5 : -1), 10 + (h - 20) * i / 16.0);
            for (int i = 11; i >= 0; --i)
                cairo_line_to(cr, 8 + (w - 16) * i / 12.0, h - 10 + ((i % 3) - 1) * 1.8);
            cairo_close_path(cr);
        };
        softShadow(c, outline, 3, 4, 4, hex(0, 0.6));
        cairo_t* cr = c.cr();
        outline(cr);
        cairo_set_source_surface(cr, paper.surface(), 0, 0);
        cairo_fill(cr);
        // A wax seal stain at the top and a few ink flourishes around the writing space.
        cairo_arc(cr, w / 2.0, 30, 11, 0, 6.2832);
        setRadial(cr, w / 2.0 - 3, 27, 13, hex(0xC0302C), hex(0x5A0C0C));
        cairo_fill(cr);
        drawStar(cr, w / 2.0, 30, 6, 2.5, 5, 0);
        cairo_set_source_rgba(cr, 0.35, 0.05, 0.05, 0.8);
        cairo_fill(cr);
        cairo_move_to(cr, 60, 380);
        cairo_curve_to(cr, 120, 370, 180, 392, 240, 380);
        setColour(cr, palette::ink.withAlpha(0.5));
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
        return savePng(gen, overlayPath("4444_047d_NoteFoundOnPortrait.png"), c, error);
    });
}

// Rounded gold bars, shaded across their thickness; the game cuts the corners diagonally.
void paintGoldBar(Canvas& c, bool vertical)
{
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    const double t = vertical ? w : h;
    cairo_pattern_t* p = vertical ? cairo_pattern_create_linear(0, 0, w, 0) : cairo_pattern_create_linear(0, 0, 0, h);
    const struct {
        double at;
        Rgb c;
    } stops[] = {{0, hex(0x3A2406, 0)}, {0.08, hex(0x5A3A0C)}, {0.28, hex(0xF9E6A0)}, {0.45, hex(0xD4A447)},
                 {0.7, hex(0x8E6018)},  {0.88, hex(0xC49040)}, {1, hex(0x3A2406, 0)}};
    for (const auto& s : stops)
        cairo_pattern_add_color_stop_rgba(p, s.at, s.c.r, s.c.g, s.c.b, s.c.a);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    // A fine bead line along the bar.
    const double mid = t * 0.45;
    for (double along = 4; along < (vertical ? h : w); along += 9) {
        cairo_arc(cr, vertical ? mid : along, vertical ? along : mid, 1.3, 0, 6.2832);
    }
    cairo_set_source_rgba(cr, 1, 0.96, 0.8, 0.45);
    cairo_fill(cr);
}

void addBorders(std::vector<ContentJob>& jobs)
{
    for (bool vertical : {true, false}) {
        const std::string file = vertical ? "20071212_Border-vertical_(gold-rounded)_(25x630).png"
                                          : "20071212_Border-horizontal_(gold-rounded)_(800x25).png";
        addJob(jobs, file, [vertical, file](Generator& gen, std::string& error) {
            Canvas c(vertical ? 25 : 800, vertical ? 630 : 25);
            paintGoldBar(c, vertical);
            // The game builds the path without "images\"; the arrow's folder has a copy too.
            return savePng(gen, "screenOverlayObjects\\" + file, c, error) &&
                   savePng(gen, "images\\screenOverlayObjects\\" + file, c, error);
        });
    }
}

} // namespace

void addOverlayJobs(std::vector<ContentJob>& jobs)
{
    addMessagePanels(jobs);
    addFullScreenPanels(jobs);
    addShardBoxPanels(jobs);
    addPortraitNote(jobs);
    addBorders(jobs);
}

} // namespace contentgen::pic
