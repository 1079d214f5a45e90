// Start screens: two studio logos, the title, the main menu and the intro letter.
#include "pictures/Paint.h"
#include "pictures/PictureJob.h"
#include "pictures/Scenery.h"
#include "pictures/StoryText.h"
#include "pictures/Text.h"

#include <cmath>

namespace contentgen::pic {

namespace {

constexpr double kPi = 3.14159265358979;
constexpr const char* kFolder = "images\\backgrounds\\800x600\\";

// Joins the backslash-separated game folder to a file name, giving the path the picture is saved
// under.
std::string fullScreenPath(const char* file) { return std::string(kFolder) + file; }

// A vertical gold ramp from top to bottom; the stops at 0.5 and 0.55 drop sharply from bright to
// dark, so the letters show a hard metallic band across their middle.
cairo_pattern_t* goldText(double top, double bottom)
{
    cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, bottom);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.97, 0.8);
    cairo_pattern_add_color_stop_rgb(p, 0.5, 0.93, 0.74, 0.33);
    cairo_pattern_add_color_stop_rgb(p, 0.55, 0.78, 0.55, 0.2);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.98, 0.85, 0.48);
    return p;
}

// "Quendara:" over a large "Silverpane", gold with a dark halo, centred on cx.
void gameTitle(Canvas& c, double cx, double top, double scale)
{
    cairo_t* cr = c.cr();
    const double big = 96 * scale, small = 44 * scale;
    // Baselines: at scale 1.15 and top 60, small is 50.6 and big 110.4, so "Quendara:" sits at y
    // 110.6 and "Silverpane" at 110.6 + 104.88 = 215.48.
    const double y1 = top + small, y2 = y1 + big * 0.95;
    // The halo is drawn on its own full-size canvas so the blur spreads only the dark copy, which
    // is then painted onto c at (2, 4) beneath the gold text.
    Canvas halo(c.width(), c.height());
    {
        TextStyle h{Font::Display, small, hex(0, 0.9)};
        drawText(halo.cr(), h, cx, y1, "Quendara:", Align::Centre);
        h.size = big;
        drawText(halo.cr(), h, cx, y2, "Silverpane", Align::Centre);
        blur(halo, static_cast<int>(6 * scale));
    }
    c.paint(halo, 2, 4);
    TextStyle t{Font::Display, small};
    // The gradient runs from one small size above the baseline down to it, so its band lands on
    // the letters rather than across the whole canvas.
    cairo_pattern_t* g1 = goldText(y1 - small, y1);
    t.fill = g1;
    t.outline = hex(0x3A2006);
    t.outlineWidth = 2 * scale;
    drawText(cr, t, cx, y1, "Quendara:", Align::Centre);
    // t holds the raw pattern pointer, so the pattern is destroyed only after drawing; t.fill is
    // pointed at g2 before t is drawn again.
    cairo_pattern_destroy(g1);
    // "Silverpane" in silver, as befits the mirror.
    cairo_pattern_t* g2 = cairo_pattern_create_linear(0, y2 - big * 0.8, 0, y2);
    cairo_pattern_add_color_stop_rgb(g2, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(g2, 0.48, 0.78, 0.84, 0.93);
    cairo_pattern_add_color_stop_rgb(g2, 0.52, 0.5, 0.58, 0.7);
    cairo_pattern_add_color_stop_rgb(g2, 1, 0.9, 0.94, 1);
    t.size = big;
    t.fill = g2;
    t.outline = hex(0x1A2030);
    t.outlineWidth = 2.5 * scale;
    drawText(cr, t, cx, y2, "Silverpane", Align::Centre);
    cairo_pattern_destroy(g2);
    // Glints on the letters.
    for (int i = 0; i < 3; ++i) {
        // For i = 0, 1, 2 the glints sit at cx - 1.1, cx + 0.3 and cx + 1.7 times big, each 0.1
        // big higher than the last, starting 0.55 big above the baseline.
        const double gx = cx + (i - 1) * big * 1.4 + big * 0.3, gy = y2 - big * (0.55 + 0.1 * i);
        glow(cr, gx, gy, 10 * scale, hex(0xFFFFFF, 0.8));
        // The star is filled by the next two lines, so drawStar leaves its shape as the current
        // path.
        drawStar(cr, gx, gy, 9 * scale, 1.4 * scale, 4, 0);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
        cairo_fill(cr);
    }
}

void nightCastle(Canvas& c, std::uint32_t seed, double castleScale, double castleX)
{
    // Layers go back to front: sky down to 420, far hills at 400, the castle standing on 400, then
    // nearer hills at 470 over its foot; each layer gets its own seed offset.
    nightSky(c, 420, seed);
    cairo_t* cr = c.cr();
    hills(cr, c.width(), c.height(), 400, seed + 1);
    castle(cr, castleX, 400, castleScale, seed + 2);
    hills(cr, c.width(), c.height(), 470, seed + 3);
}

void addLogos(std::vector<ContentJob>& jobs)
{
    addJob(jobs, "splash logo 1", [](Generator& gen, std::string& error) {
        Canvas c(800, 600);
        cairo_t* cr = c.cr();
        setRadial(cr, 400, 280, 520, hex(0x2A1A12), hex(0x070403));
        cairo_paint(cr);
        // An ember-coloured leaf.
        glow(cr, 400, 240, 150, hex(0xFF7A20, 0.35));
        Saved saved(cr);
        cairo_translate(cr, 400, 240);
        cairo_rotate(cr, -0.35);
        cairo_move_to(cr, 0, -95);
        cairo_curve_to(cr, 70, -50, 70, 40, 0, 95);
        cairo_curve_to(cr, -70, 40, -70, -50, 0, -95);
        setGradient(cr, 0, -95, 0, 95, hex(0xFFD070), hex(0xB82A0A));
        // The leaf outline is filled and kept as the clip, so the veins below cannot spill past
        // its edge.
        cairo_fill_preserve(cr);
        cairo_clip(cr);
        cairo_move_to(cr, 0, -80);
        cairo_line_to(cr, 0, 95);
        // Seven vein pairs, at y = -66 to 66 in steps of 22, each rising 26 while reaching 34 to
        // either side of the midrib.
        for (int i = -3; i <= 3; ++i) {
            cairo_move_to(cr, 0, i * 22.0);
            cairo_line_to(cr, 34, i * 22.0 - 26);
            cairo_move_to(cr, 0, i * 22.0);
            cairo_line_to(cr, -34, i * 22.0 - 26);
        }
        cairo_set_source_rgba(cr, 0.35, 0.05, 0.0, 0.7);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        // The clip is dropped because the stem runs from 92 down to 120, outside the leaf.
        cairo_reset_clip(cr);
        cairo_move_to(cr, 0, 92);
        cairo_curve_to(cr, 2, 104, 6, 112, 12, 120);
        cairo_set_source_rgb(cr, 0.45, 0.12, 0.02);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        // The leaf's translation and rotation are cleared here so the captions below use canvas
        // coordinates.
        cairo_identity_matrix(cr);
        TextStyle t{Font::Book, 46, hex(0xF6E2C0)};
        t.shadow = hex(0, 0.8);
        t.shadowDy = 3;
        drawText(cr, t, 400, 430, "E M B E R L E A F", Align::Centre);
        TextStyle s{Font::BookItalic, 22, hex(0xC89A6A)};
        drawText(cr, s, 400, 468, "studio", Align::Centre);
        return saveJpeg(gen, fullScreenPath("splash_logo1.jpg"), c, error);
    });
    addJob(jobs, "splash logo 2", [](Generator& gen, std::string& error) {
        Canvas c(800, 600);
        cairo_t* cr = c.cr();
        setRadial(cr, 400, 260, 520, hex(0x14203A), hex(0x03050C));
        cairo_paint(cr);
        // A lantern in a round window.
        glow(cr, 400, 250, 170, hex(0xFFC060, 0.3));
        cairo_arc(cr, 400, 250, 110, 0, 2 * kPi);
        cairo_set_line_width(cr, 6);
        setGold(cr, 290, 140, 510, 360);
        cairo_stroke(cr);
        fillRounded(cr, 365, 200, 70, 100, 12, hex(0xFFF0B0, 0.95), hex(0xFF9A30, 0.9));
        cairo_rectangle(cr, 360, 190, 80, 12);
        cairo_rectangle(cr, 360, 298, 80, 12);
        setGold(cr, 360, 190, 440, 310);
        cairo_fill(cr);
        // From pi to 2 pi with y pointing down, the arc is the upper half circle, the handle above
        // the top cap.
        cairo_arc(cr, 400, 180, 14, kPi, 2 * kPi);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        drawCandle(cr, 400, 222, 62);
        TextStyle t{Font::Book, 40, hex(0xE8EEF8)};
        t.shadow = hex(0, 0.8);
        t.shadowDy = 3;
        drawText(cr, t, 400, 432, "LANTERN HOLLOW", Align::Centre);
        TextStyle s{Font::BookItalic, 22, hex(0xB8C4DA)};
        drawText(cr, s, 400, 468, "presents", Align::Centre);
        return saveJpeg(gen, fullScreenPath("splash_logo2.jpg"), c, error);
    });
}

void addTitleAndMenu(std::vector<ContentJob>& jobs)
{
    addJob(jobs, "title", [](Generator& gen, std::string& error) {
        Canvas c(800, 600);
        nightCastle(c, 8101, 1.15, 560);
        vignette(c.cr(), 800, 600, 0.6);
        gameTitle(c, 400, 60, 1.15);
        return saveJpeg(gen, fullScreenPath("title.jpg"), c, error);
    });
    // Main menu: the game puts its buttons at Play (282, 400), Options (282, 505), Quit (537, 438),
    // Change Player (23, 438), Journal (715, 562), and the welcome text at (13, 388).
    addJob(jobs, "main menu", [](Generator& gen, std::string& error) {
        Canvas c(800, 600);
        // A smaller castle set further right than on the title, leaving room for the title centred
        // at x 300.
        nightCastle(c, 3801, 0.85, 640);
        cairo_t* cr = c.cr();
        // A stone terrace in the foreground carries the buttons and keeps the text area calm.
        Canvas terrace(800, 600);
        // The stone is painted to a separate canvas and copied through a clip of rows 372 to 600,
        // then covered by a dark gradient at 55 to 85 percent opacity so text over it stays
        // readable.
        stoneFill(terrace, 0, 370, 800, 230, 3802, hex(0x4A4038));
        {
            Saved saved(cr);
            cairo_rectangle(cr, 0, 372, 800, 228);
            cairo_clip(cr);
            c.paint(terrace, 0, 0);
            setGradient(cr, 0, 372, 0, 600, hex(0x0A0608, 0.55), hex(0x0A0608, 0.85));
            cairo_paint(cr);
        }
        cairo_rectangle(cr, 0, 364, 800, 10);
        setGold(cr, 0, 364, 0, 374);
        cairo_fill(cr);
        // Balusters every 64 pixels from x 20 give thirteen, the last at 788 cut by the right
        // edge; the cap from 328 to 338 is drawn after them and covers their top two pixels.
        for (double x = 20; x < 800; x += 64) {
            roundedRect(cr, x, 336, 22, 30, 4);
            setGradient(cr, x, 0, x + 22, 0, hex(0x7A6E62), hex(0x3A322C));
            cairo_fill(cr);
        }
        cairo_rectangle(cr, 0, 328, 800, 10);
        setGradient(cr, 0, 328, 0, 338, hex(0x8A7E70), hex(0x4A4038));
        cairo_fill(cr);
        // Candles on the balustrade at both ends.
        drawCandle(cr, 14, 282, 46);
        drawCandle(cr, 786, 282, 46);
        // The vignette comes before the title so the title is not darkened at the edges.
        vignette(cr, 800, 600, 0.45);
        gameTitle(c, 300, 40, 0.95);
        return saveJpeg(gen, fullScreenPath("4444_038a_en_TitleMenu.jpg"), c, error);
    });
}

void addIntroLetter(std::vector<ContentJob>& jobs)
{
    addJob(jobs, "intro letter", [](Generator& gen, std::string& error) {
        const PictureStory* story = pictureStory(error);
        // Without the story files the job fails with the reason pictureStory left in error.
        if (story == nullptr)
            return false;
        const auto text = [story](const char* part) { return pictureText(*story, kIntroLetterPicture, part); };
        Canvas c(800, 600);
        woodFill(c, 0, 0, 800, 600, hex(0x4A2A16), 4301);
        cairo_t* cr = c.cr();
        glow(cr, 700, 80, 380, hex(0xFFB050, 0.25));
        // The letter lies slightly turned on the desk.
        Canvas paper(600, 560);
        parchmentFill(paper, 0, 0, 600, 560, 4302);
        cairo_t* pc = paper.cr();
        TextStyle head{Font::BookBold, 28, palette::ink};
        drawText(pc, head, 300, 62, text("intro-heading"), Align::Centre);
        TextStyle body{Font::Script, 23, hex(0x3A2414)};
        drawParagraph(pc, body, 56, 86, 490, 27, text("intro-letter"));
        TextStyle sign{Font::Script, 28, hex(0x3A2414)};
        drawText(pc, sign, 540, 488, text("intro-signature"), Align::Right);
        // The shadow path repeats the paper's translation and rotation so the shadow lines up
        // under the turned sheet.
        softShadow(
            c,
            [](cairo_t* s) {
                cairo_translate(s, 400, 290);
                cairo_rotate(s, -0.012);
                cairo_rectangle(s, -300, -280, 600, 560);
            },
            6, 8, 8, hex(0, 0.7));
        {
            Saved saved(cr);
            cairo_translate(cr, 400, 290);
            cairo_rotate(cr, -0.012);
            cairo_set_source_surface(cr, paper.surface(), -300, -280);
            cairo_paint(cr);
        }
        TextStyle click{Font::Interface, 18, hex(0xFFF0D0)};
        click.shadow = hex(0, 0.95);
        click.shadowSoftness = 1.5;
        drawText(cr, click, 400, 592, "Click anywhere to begin", Align::Centre);
        // Saved under kIntroLetterPicture, the same path pictureTexts lists these parts for.
        return saveJpeg(gen, kIntroLetterPicture, c, error);
    });
}

} // namespace

void addStartScreenJobs(std::vector<ContentJob>& jobs)
{
    addLogos(jobs);
    addTitleAndMenu(jobs);
    addIntroLetter(jobs);
    addDesktopIconJobs(jobs);
}

} // namespace contentgen::pic
