// The open journal book, the telegram and the completed family tree.
#include "pictures/Paint.h"
#include "pictures/PictureJob.h"
#include "pictures/StoryText.h"
#include "pictures/Text.h"

#include <cmath>

namespace contentgen::pic {

namespace {

constexpr double kPi = 3.14159265358979;

// Open book on a desk. Text columns the game uses: left x 150-350, right x 440-645, y 101-461;
// page numbers at y 500; the OK button below the book at (364, 547).
void paintOpenBook(Canvas& c, std::uint32_t seed)
{
    woodFill(c, 0, 0, 800, 600, hex(0x43240F), seed);
    cairo_t* cr = c.cr();
    glow(cr, 120, 60, 420, hex(0xFFB050, 0.22));
    vignette(cr, 800, 600, 0.55);
    // Leather cover peeking out around the pages.
    softShadow(
        c, [](cairo_t* s) { roundedRect(s, 92, 38, 616, 502, 14); }, 6, 10, 10, hex(0, 0.8));
    roundedRect(cr, 92, 38, 616, 502, 14);
    setGradient(cr, 92, 38, 708, 540, hex(0x7A1A1E), hex(0x3A080B));
    cairo_fill(cr);
    roundedRect(cr, 98, 44, 604, 490, 10);
    cairo_set_line_width(cr, 1.5);
    setGold(cr, 98, 44, 702, 534);
    cairo_stroke(cr);
    // Two pages with page-edge layers and a shaded gutter.
    for (int side = 0; side < 2; ++side) {
        const double x = side == 0 ? 112 : 400, w = 288;
        Canvas page(static_cast<int>(w), 474);
        parchmentFill(page, 0, 0, static_cast<int>(w), 474, seed + 1 + static_cast<std::uint32_t>(side), hex(0xF1E4C4));
        for (int layer = 3; layer >= 1; --layer) {
            roundedRect(cr, x + (side == 0 ? -layer * 2 : 0), 50 + layer * 2, w + layer * 2, 474, 4);
            cairo_set_source_rgb(cr, 0.86 - layer * 0.06, 0.8 - layer * 0.06, 0.66 - layer * 0.06);
            cairo_fill(cr);
        }
        cairo_set_source_surface(cr, page.surface(), x, 50);
        cairo_paint(cr);
        // Gutter shadow towards the spine.
        const double gx = side == 0 ? x + w : x;
        setGradient(cr, gx, 0, side == 0 ? gx - 34 : gx + 34, 0, hex(0x3A2410, 0.32), hex(0x3A2410, 0));
        cairo_rectangle(cr, side == 0 ? gx - 34 : gx, 50, 34, 474);
        cairo_fill(cr);
        // A thin red rule framing the writing area.
        roundedRect(cr, x + 20, 70, w - 40, 434, 3);
        setColour(cr, palette::ink.withAlpha(0.35));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    // Spine crease and a ribbon marker hanging out at the bottom.
    cairo_move_to(cr, 400, 50);
    cairo_line_to(cr, 400, 524);
    cairo_set_source_rgba(cr, 0.25, 0.15, 0.05, 0.6);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_move_to(cr, 404, 516);
    cairo_line_to(cr, 416, 516);
    cairo_line_to(cr, 418, 572);
    cairo_line_to(cr, 411, 562);
    cairo_line_to(cr, 404, 574);
    cairo_close_path(cr);
    setGradient(cr, 404, 0, 418, 0, hex(0xB0282A), hex(0x5A0C0E));
    cairo_fill(cr);
    // Small flourishes at the page heads and beside the page numbers.
    for (double cx : {256.0, 544.0}) {
        cairo_move_to(cr, cx - 40, 84);
        cairo_curve_to(cr, cx - 20, 76, cx - 8, 92, cx, 84);
        cairo_curve_to(cr, cx + 8, 76, cx + 20, 92, cx + 40, 84);
        setColour(cr, palette::ink.withAlpha(0.45));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
}

void addBook(std::vector<ContentJob>& jobs)
{
    addJob(jobs, "journal book", [](Generator& gen, std::string& error) {
        Canvas c(800, 600);
        paintOpenBook(c, 1001);
        return saveJpeg(gen, "images\\backgrounds\\800x600\\4444_010b_BookJournalBkgd.jpg", c, error);
    });
}

// Telegram form: header above y 230, plain paper over 40-760 x 230-510 for the letter.
void addTelegram(std::vector<ContentJob>& jobs)
{
    addJob(jobs, "telegram", [](Generator& gen, std::string& error) {
        Canvas c(800, 600);
        woodFill(c, 0, 0, 800, 600, hex(0x3E2210), 6301);
        cairo_t* cr = c.cr();
        vignette(cr, 800, 600, 0.6);
        softShadow(
            c, [](cairo_t* s) { cairo_rectangle(s, 18, 22, 764, 556); }, 5, 7, 8, hex(0, 0.75));
        Canvas paper(764, 556);
        parchmentFill(paper, 0, 0, 764, 556, 6302, hex(0xF0E2B8));
        c.paint(paper, 18, 22);
        // Printed form: double rule, header band and fields.
        cairo_rectangle(cr, 30, 34, 740, 532);
        cairo_set_line_width(cr, 2);
        setColour(cr, hex(0x6A3A1A));
        cairo_stroke(cr);
        cairo_rectangle(cr, 36, 40, 728, 520);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        TextStyle head{Font::Typewriter, 52, hex(0x7A1A12)};
        drawText(cr, head, 400, 104, "TELEGRAM", Align::Centre);
        TextStyle office{Font::Book, 16, hex(0x5A3A20)};
        drawText(cr, office, 400, 130, "VOZODUDA POST & TELEGRAPH OFFICE", Align::Centre);
        cairo_move_to(cr, 60, 146);
        cairo_line_to(cr, 740, 146);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        TextStyle field{Font::Typewriter, 15, hex(0x4A2A14)};
        drawText(cr, field, 60, 176, "TO: GRANDFATHER");
        drawText(cr, field, 470, 176, "PRIORITY: URGENT");
        drawText(cr, field, 60, 204, "FROM: CASTLE VOZODUDA");
        drawText(cr, field, 470, 204, "WORDS: --");
        cairo_move_to(cr, 60, 218);
        cairo_line_to(cr, 740, 218);
        cairo_stroke(cr);
        // Footer below the letter area.
        cairo_move_to(cr, 60, 522);
        cairo_line_to(cr, 740, 522);
        cairo_stroke(cr);
        TextStyle foot{Font::BookItalic, 13, hex(0x6A4A2A)};
        drawText(cr, foot, 400, 544, "Received at the castle gate office. No charge for delivery.", Align::Centre);
        // Office stamp in the corner.
        cairo_arc(cr, 690, 96, 34, 0, 2 * kPi);
        cairo_set_line_width(cr, 3);
        cairo_set_source_rgba(cr, 0.55, 0.1, 0.12, 0.55);
        cairo_stroke(cr);
        TextStyle stamp{Font::Typewriter, 12, hex(0x8A1A1E, 0.6)};
        drawText(cr, stamp, 690, 100, "PAID", Align::Centre);
        return saveJpeg(gen, "images\\backgrounds\\screenOverlayBg\\0000_063a_Telegram(800x600).jpg", c, error);
    });
}

struct TreeNode {
    const char* name;
    const char* note;
    double x, y;
};

void nameCard(cairo_t* cr, const TreeNode& n)
{
    const double w = 126, h = 46;
    fillRounded(cr, n.x - w / 2, n.y - h / 2, w, h, 8, hex(0xFFF6DE), hex(0xE4CFA0));
    roundedRect(cr, n.x - w / 2 + 0.5, n.y - h / 2 + 0.5, w - 1, h - 1, 8);
    setColour(cr, palette::ink.withAlpha(0.8));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    TextStyle t{Font::BookBold, fitSize(cr, Font::BookBold, n.name, w - 12, 17), palette::ink};
    drawText(cr, t, n.x, n.y + (n.note[0] != '\0' ? 0 : 6), n.name, Align::Centre);
    if (n.note[0] != '\0') {
        TextStyle s{Font::BookItalic, fitSize(cr, Font::BookItalic, n.note, w - 12, 12), hex(0x5A3A20)};
        drawText(cr, s, n.x, n.y + 15, n.note, Align::Centre);
    }
}

// The family tree on the open journal: the Duke and Duchess, their daughter Marion and her dog,
// and the household who served them.
void addFamilyTree(std::vector<ContentJob>& jobs)
{
    addJob(jobs, "family tree", [](Generator& gen, std::string& error) {
        Canvas c(800, 600);
        paintOpenBook(c, 7401);
        cairo_t* cr = c.cr();
        TextStyle title{Font::BookBold, 30, palette::ink};
        drawText(cr, title, 400, 118, "The House of Vozoduda", Align::Centre);
        const std::string cat = std::string(kCatName);
        const TreeNode duke{"The Duke", "", 320, 170}, duchess{"The Duchess", "", 480, 170};
        const TreeNode marion{"Marion", "their daughter", 400, 262};
        const TreeNode dog{"Merivin", "Marion's dog", 240, 262};
        const TreeNode catNode{cat.c_str(), "the castle cat", 560, 262};
        const TreeNode maid{"The Maid", "", 180, 392}, jack{"Jack", "the maid's son", 180, 468};
        const TreeNode butler{"The Butler", "", 318, 392}, gypsy{"The Gypsy", "", 540, 392};
        // Branches: a painted vine from the couple down to Marion, and to the household.
        auto branch = [cr](double x1, double y1, double x2, double y2) {
            cairo_move_to(cr, x1, y1);
            cairo_curve_to(cr, x1, (y1 + y2) / 2, x2, (y1 + y2) / 2, x2, y2);
        };
        branch(400, 170, 400, 240);
        branch(400, 262, 240, 262);
        branch(400, 262, 560, 262);
        branch(180, 392, 180, 446);
        cairo_move_to(cr, 320, 170);
        cairo_line_to(cr, 480, 170);
        setColour(cr, hex(0x5A3A1A, 0.85));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        // The household under a dashed line of service.
        cairo_move_to(cr, 150, 350);
        cairo_line_to(cr, 650, 350);
        const double dash[] = {6, 5};
        cairo_set_dash(cr, dash, 2, 0);
        setColour(cr, palette::ink.withAlpha(0.5));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
        TextStyle household{Font::BookItalic, 15, hex(0x5A3A20)};
        drawText(cr, household, 610, 340, "the household", Align::Right);
        for (const TreeNode& n : {duke, duchess, marion, dog, catNode, maid, jack, butler, gypsy})
            nameCard(cr, n);
        // A heart joins the couple.
        cairo_move_to(cr, 400, 182);
        cairo_curve_to(cr, 384, 170, 390, 156, 400, 164);
        cairo_curve_to(cr, 410, 156, 416, 170, 400, 182);
        setColour(cr, palette::ink);
        cairo_fill(cr);
        return saveJpeg(gen, "images\\backgrounds\\800x600\\4400_010a_VozodudaFamilyTreeCompleted_L74.jpg", c, error);
    });
}

} // namespace

void addJournalPictureJobs(std::vector<ContentJob>& jobs)
{
    addBook(jobs);
    addTelegram(jobs);
    addFamilyTree(jobs);
}

} // namespace contentgen::pic
