// The open journal book, the telegram and the completed family tree.
#include "pictures/Paint.h"
#include "pictures/PictureJob.h"
#include "pictures/StoryText.h"
#include "pictures/Text.h"

#include <algorithm>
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
        const PictureStory* story = pictureStory(error);
        if (story == nullptr)
            return false;
        const auto text = [story](const char* part) { return pictureText(*story, kTelegramPicture, part); };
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
        drawText(cr, field, 60, 176, text("telegram-to"));
        drawText(cr, field, 470, 176, "PRIORITY: URGENT");
        drawText(cr, field, 60, 204, text("telegram-from"));
        drawText(cr, field, 470, 204, "WORDS: --");
        cairo_move_to(cr, 60, 218);
        cairo_line_to(cr, 740, 218);
        cairo_stroke(cr);
        // Footer below the letter area.
        cairo_move_to(cr, 60, 522);
        cairo_line_to(cr, 740, 522);
        cairo_stroke(cr);
        TextStyle foot{Font::BookItalic, 13, hex(0x6A4A2A)};
        drawText(cr, foot, 400, 544, text("telegram-footer"), Align::Centre);
        // Office stamp in the corner.
        cairo_arc(cr, 690, 96, 34, 0, 2 * kPi);
        cairo_set_line_width(cr, 3);
        cairo_set_source_rgba(cr, 0.55, 0.1, 0.12, 0.55);
        cairo_stroke(cr);
        TextStyle stamp{Font::Typewriter, 12, hex(0x8A1A1E, 0.6)};
        drawText(cr, stamp, 690, 100, "PAID", Align::Centre);
        return saveJpeg(gen, kTelegramPicture, c, error);
    });
}

// A name card of the family tree centred on (x, y). Grandfather wrote the last two cards in
// his own hand, with fresh ink.
void nameCard(cairo_t* cr, const TreeCard& card, double x, double y, double w, bool handwritten)
{
    const double h = 46;
    fillRounded(cr, x - w / 2, y - h / 2, w, h, 8, hex(0xFFF6DE), hex(0xE4CFA0));
    roundedRect(cr, x - w / 2 + 0.5, y - h / 2 + 0.5, w - 1, h - 1, 8);
    setColour(cr, palette::ink.withAlpha(0.8));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    const Font nameFace = handwritten ? Font::Script : Font::BookBold;
    const Rgb nameInk = handwritten ? hex(0x2A1438) : palette::ink;
    const bool noted = !card.note.empty();
    TextStyle t{nameFace, fitSize(cr, nameFace, card.name, w - 12, handwritten ? 22 : 17), nameInk};
    drawText(cr, t, x, y + (noted ? 0 : 6), card.name, Align::Centre);
    if (noted) {
        TextStyle n{Font::BookItalic, fitSize(cr, Font::BookItalic, card.note, w - 12, 12), hex(0x5A3A20)};
        drawText(cr, n, x, y + 15, card.note, Align::Centre);
    }
}

// Two linked wedding rings on a couple's line.
void rings(cairo_t* cr, double x, double y)
{
    for (double dx : {-5.0, 5.0}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + dx, y, 7, 0, 2 * kPi);
    }
    cairo_set_line_width(cr, 2.6);
    setGold(cr, x - 12, y - 7, x + 12, y + 7);
    cairo_stroke(cr);
}

// The quill and inkpot Grandfather wrote the last names with.
void quillAndInk(cairo_t* cr, double x, double y)
{
    ellipsePath(cr, x, y + 22, 26, 7);
    cairo_set_source_rgba(cr, 0.2, 0.12, 0.05, 0.3);
    cairo_fill(cr);
    roundedRect(cr, x - 20, y - 8, 40, 30, 6);
    setGradient(cr, x - 20, 0, x + 20, 0, hex(0x3A3F5A), hex(0x121420));
    cairo_fill(cr);
    roundedRect(cr, x - 9, y - 16, 18, 10, 2);
    setGold(cr, x - 9, y - 16, x + 9, y - 6);
    cairo_fill(cr);
    // The feather leans out of the pot to the upper right.
    cairo_move_to(cr, x + 2, y - 10);
    cairo_curve_to(cr, x + 26, y - 32, x + 50, y - 62, x + 80, y - 76);
    cairo_curve_to(cr, x + 62, y - 50, x + 40, y - 28, x + 2, y - 10);
    setGradient(cr, x, y, x + 80, y - 76, hex(0xF4EEE0), hex(0xC8BCA4));
    cairo_fill(cr);
    cairo_move_to(cr, x + 2, y - 10);
    cairo_line_to(cr, x + 76, y - 74);
    cairo_set_source_rgba(cr, 0.35, 0.28, 0.2, 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// The family tree on the open journal, shown once the ending is read (both text pages blank).
// Left page: the Duke and Duchess, their daughter Marion married to Jack, and on down to
// Grandfather and the player. Right page: the household, the Maid (Jack's mother) first.
void addFamilyTree(std::vector<ContentJob>& jobs)
{
    addJob(jobs, "family tree", [](Generator& gen, std::string& error) {
        const PictureStory* story = pictureStory(error);
        if (story == nullptr)
            return false;
        const auto text = [story](const std::string& part) { return pictureText(*story, kFamilyTreePicture, part); };
        const auto card = [&text](const char* id) {
            return TreeCard{text(std::string("card ") + id), text(std::string("note ") + id)};
        };
        Canvas c(800, 600);
        paintOpenBook(c, 7401);
        cairo_t* cr = c.cr();
        const std::string title = text("tree-title");
        const std::string household = text("tree-household");
        // Both page heads in one size, the larger that fits both.
        const double headSize =
            std::min(fitSize(cr, Font::BookBold, title, 236, 24), fitSize(cr, Font::BookBold, household, 236, 24));
        const TextStyle head{Font::BookBold, headSize, palette::ink};
        drawText(cr, head, 256, 112, title, Align::Centre);
        drawText(cr, head, 544, 112, household, Align::Centre);

        auto line = [cr](double x1, double y1, double x2, double y2, bool dotted) {
            cairo_move_to(cr, x1, y1);
            cairo_curve_to(cr, x1, (y1 + y2) / 2, x2, (y1 + y2) / 2, x2, y2);
            const double dots[] = {2, 5};
            cairo_set_dash(cr, dots, dotted ? 2 : 0, 0);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            setColour(cr, hex(0x5A3A1A, 0.85));
            cairo_set_line_width(cr, dotted ? 2.4 : 3);
            cairo_stroke(cr);
            cairo_set_dash(cr, nullptr, 0, 0);
        };
        // A generation between two named ones: a small bud on the dotted line of descent.
        auto bud = [cr](double x, double y) {
            ellipsePath(cr, x, y, 7, 9);
            setGradient(cr, x, y - 9, x, y + 9, hex(0x8AA060), hex(0x4A6A30));
            cairo_fill(cr);
        };
        const double coupleY = 168, childY = 258, grandfatherY = 378, playerY = 474;
        // The couples, joined by a double line and rings.
        for (const double y : {coupleY, childY}) {
            for (const double dy : {-2.0, 2.0}) {
                cairo_move_to(cr, 190, y + dy);
                cairo_line_to(cr, 322, y + dy);
            }
            setColour(cr, hex(0x5A3A1A, 0.85));
            cairo_set_line_width(cr, 1.6);
            cairo_stroke(cr);
        }
        line(256, coupleY + 8, 190, childY - 23, false);
        line(480, coupleY + 23, 322, childY - 23, false); // the Maid's son
        line(256, childY + 8, 256, 318, true);
        bud(256, 318);
        line(256, 328, 256, grandfatherY - 23, true);
        line(256, grandfatherY + 23, 256, 424, true);
        bud(256, 424);
        line(256, 434, 256, playerY - 23, true);

        nameCard(cr, card("duke"), 190, coupleY, 100, false);
        nameCard(cr, card("duchess"), 322, coupleY, 100, false);
        nameCard(cr, card("marion"), 190, childY, 100, false);
        nameCard(cr, card("jack"), 322, childY, 100, false);
        rings(cr, 256, coupleY);
        rings(cr, 256, childY);
        nameCard(cr, card("grandfather"), 256, grandfatherY, 140, true);
        nameCard(cr, card("player"), 256, playerY, 140, true);

        nameCard(cr, card("maid"), 480, coupleY, 116, false);
        nameCard(cr, card("butler"), 608, coupleY, 116, false);
        nameCard(cr, card("gypsy"), 544, childY, 116, false);
        nameCard(cr, card("dog"), 480, 348, 116, false);
        nameCard(cr, card("cat"), 608, 348, 116, false);
        quillAndInk(cr, 500, 476);
        return saveJpeg(gen, kFamilyTreePicture, c, error);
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
