// Every button sprite (labels painted in), the name plates, the volume gauge, the check box,
// the text input box and the overlay edge.
#include "pictures/Paint.h"
#include "pictures/PictureJob.h"
#include "pictures/Text.h"

#include <cmath>

namespace contentgen::pic {

namespace {

constexpr double kPi = 3.14159265358979;

// Chooses the plate gradient, sheen strength, rim and label colours in paintButton: Red and Wood
// get the gold moulding and cream text, Locked a grey stroked rim and dimmer text.
enum class Look {
    Red,
    Locked,
    Wood
};

// A rounded red plate with a gold moulding and the label in the interface face.
void paintButton(cairo_t* cr, int w, int h, const std::string& label, Look look, double labelShiftX = 0)
{
    // The corner radius grows with height but stops at 12: a 34 px button gets 10.88, a 48 px one
    // 12. The rim is 3 px from 40 px tall up, 2.2 below.
    const double r = std::min(h * 0.32, 12.0);
    const double rim = h >= 40 ? 3.0 : 2.2;
    // Inset by half a pixel so the outline lies on pixel centres; the same path is rebuilt for the
    // inner-shadow clip and the locked rim.
    roundedRect(cr, 0.5, 0.5, w - 1, h - 1, r);
    if (look == Look::Locked)
        setGradient(cr, 0, 0, 0, h, hex(0x8A8480), hex(0x3E3A38));
    else if (look == Look::Wood)
        setGradient(cr, 0, 0, 0, h, hex(0x6B4023), hex(0x2E190B));
    else
        setGradient(cr, 0, 0, 0, h, hex(0xB8322E), hex(0x4A0C0E));
    cairo_fill(cr);
    // Soft sheen over the upper half.
    {
        Saved saved(cr);
        // The sheen sits inside the rim over 48% of the height left between the rims, its corners
        // the plate radius less the rim, never below zero.
        fillRounded(cr, rim + 1, rim + 1, w - 2 * rim - 2, (h - 2 * rim) * 0.48, std::max(0.0, r - rim),
                    hex(0xFFFFFF, look == Look::Locked ? 0.18 : 0.26), hex(0xFFFFFF, 0.02));
    }
    // Inner shadow along the bottom.
    {
        Saved saved(cr);
        roundedRect(cr, 0.5, 0.5, w - 1, h - 1, r);
        // The clip confines cairo_paint to the plate; the gradient runs from clear at 62% of the
        // height to 35% black at the bottom. Ending the Saved scope drops the clip before the rim
        // is stroked, so the rim is not cut in half.
        cairo_clip(cr);
        setGradient(cr, 0, h * 0.62, 0, h, hex(0x000000, 0), hex(0x000000, 0.35));
        cairo_paint(cr);
    }
    if (look == Look::Locked) {
        roundedRect(cr, 0.5, 0.5, w - 1, h - 1, r);
        cairo_set_line_width(cr, rim);
        setGradient(cr, 0, 0, 0, h, hex(0xC8C2BA), hex(0x55504A));
        cairo_stroke(cr);
    } else {
        goldRim(cr, 0, 0, w, h, r, rim);
    }
    // An empty label leaves a bare plate.
    if (label.empty())
        return;
    // Room for the label: the width less both rims, 6 px each side and twice the shift, so a
    // shifted label stays clear of the far edge. The locked 120 px button (rim 2.2, shift 8) gets
    // 120 - 4.4 - 12 - 16 = 87.6 px.
    const double avail = w - 2 * rim - 12 - std::abs(labelShiftX) * 2;
    // The size starts at half the height, at most 24: 17 for a 34 px button, 24 for the 48 and 56
    // px ones.
    const double size = fitSize(cr, Font::Interface, label, avail, std::min(h * 0.5, 24.0), 8);
    TextStyle style{Font::Interface, size};
    if (look == Look::Locked) {
        style.colour = hex(0xD8D2C8);
        style.shadow = hex(0x000000, 0.6);
    } else {
        style.colour = hex(0xFFF3D6);
        style.shadow = hex(0x1A0304, 0.85);
        style.shadowSoftness = 1.0;
    }
    // Centred on the plate's middle, moved right by labelShiftX so the locked button's padlock has
    // room at the left.
    drawTextCentred(cr, style, w / 2.0 + labelShiftX, h / 2.0, label);
}

// One single-frame labelled button: output file name, label, pixel size and look; each entry
// becomes one job.
struct ButtonSpec {
    const char* file;
    const char* label;
    int w, h;
    Look look;
};

// The sizes keep two standard buttons side by side inside a 256-276 px message box.
const ButtonSpec kButtons[] = {
    {"5555_001c.hli", "Play", 236, 56, Look::Red},
    {"5555_002c.hli", "Quit", 200, 48, Look::Red},
    {"5555_004c.hli", "Change Player", 220, 48, Look::Red},
    {"5555_003c.hli", "Options", 236, 56, Look::Red},
    {"20080222f_MenuButton.hli", "Menu", 62, 30, Look::Red},
    {"5555_020.hli", "Delete Player", 160, 38, Look::Red},
    {"5555_008c.hli", "Yes", 108, 34, Look::Red},
    {"5555_009c.hli", "No", 108, 34, Look::Red},
    {"5555_007c.hli", "Continue", 108, 34, Look::Red},
    {"5555_010c.hli", "Next", 108, 34, Look::Red},
    {"5555_011c.hli", "Go", 108, 34, Look::Red},
    {"5555_012c.hli", "OK", 108, 34, Look::Red},
    {"5555_013c.hli", "Skip", 71, 34, Look::Red},
    {"5555_019.hli", "Done", 108, 34, Look::Red},
    {"5555_005b.hli", "Timed", 108, 34, Look::Red},
    {"5555_006b.hli", "Untimed", 108, 34, Look::Red},
    {"5555_014.hli", "Original Scenes", 120, 34, Look::Red},
    {"5555_015.hli", "Mirrored Scenes", 120, 34, Look::Red},
    {"5555_016.hli", "New Player", 160, 38, Look::Red},
    {"5555_018a.hli", "Main Menu", 108, 34, Look::Red},
    // The menu's way to the high scores and the player's figures, under Quit.
    {"5555_030.hli", "High Scores", 200, 48, Look::Red},
    {"5555_021.hli", "Tutorial", 108, 34, Look::Red},
};

// Backslash-separated, joined directly to each file name by buttonPath.
constexpr const char* kButtonFolder = "images\\sprites\\buttons\\";

std::string buttonPath(const char* file) { return std::string(kButtonFolder) + file; }

bool saveButton(Generator& gen, const char* file, Canvas& strip, int frames, const hli::HliImage& settings,
                std::string& error)
{
    // frames tells saveSprite how many frames the strip holds: 1 for plain buttons, 2 for the
    // check box.
    return saveSprite(gen, buttonPath(file), strip, frames, settings, error);
}

void addLabelledButtons(std::vector<ContentJob>& jobs)
{
    // Each lambda copies its spec, so the job keeps working after the loop ends; the label also
    // names the sprite settings.
    for (const ButtonSpec& b : kButtons) {
        addJob(jobs, b.file, [b](Generator& gen, std::string& error) {
            Canvas c(b.w, b.h);
            paintButton(c.cr(), b.w, b.h, b.label, b.look);
            return saveButton(gen, b.file, c, 1, spriteSettings(b.label), error);
        });
    }
    // Mirrored Scenes while that mode is still locked: greyed, with a padlock.
    addJob(jobs, "5555_015a.hli", [](Generator& gen, std::string& error) {
        Canvas c(120, 34);
        // A shift of 8 moves the label right, past the padlock drawn near the left end.
        paintButton(c.cr(), 120, 34, "Mirrored Scenes", Look::Locked, 8);
        drawPadlock(c.cr(), 13, 18, 17, true);
        return saveButton(gen, "5555_015a.hli", c, 1, spriteSettings("Mirrored Scenes Locked"), error);
    });
}

// Journal buttons: the book icon, with its name on the menu's version.
void addJournalButtons(std::vector<ContentJob>& jobs)
{
    // The menu's journal button: the book icon in the left part, the word centred at x 55 in a 44
    // px wide space.
    addJob(jobs, "0000_067.hli", [](Generator& gen, std::string& error) {
        const int w = 80, h = 36;
        Canvas c(w, h);
        cairo_t* cr = c.cr();
        fillRounded(cr, 0.5, 0.5, w - 1, h - 1, 8, hex(0x5B3420), hex(0x24130A));
        goldRim(cr, 0, 0, w, h, 8, 2);
        drawBook(cr, 6, 5, 24, 27);
        TextStyle t{Font::Interface, fitSize(cr, Font::Interface, "Journal", 44, 14), hex(0xFFF0D0)};
        t.shadow = hex(0, 0.8);
        drawTextCentred(cr, t, 55, h / 2.0, "Journal");
        return saveButton(gen, "0000_067.hli", c, 1, spriteSettings("Journal"), error);
    });
    // The icon-only version: the book nearly fills the 84x44 canvas over a soft shadow of its
    // outline, with no label.
    addJob(jobs, "0000_048h.hli", [](Generator& gen, std::string& error) {
        const int w = 84, h = 44;
        Canvas c(w, h);
        softShadow(
            c, [](cairo_t* cr) { roundedRect(cr, 14, 4, 58, 38, 4); }, 2, 2, 2, hex(0, 0.7));
        drawBook(c.cr(), 12, 1, 62, 42);
        return saveButton(gen, "0000_048h.hli", c, 1, spriteSettings("Journal"), error);
    });
}

// Page-corner arrows of the journal: a turned-up page corner with a gold arrow.
void paintPageArrow(cairo_t* cr, int w, int h, bool forward)
{
    // Saved undoes the mirroring once the arrow is drawn, so later drawing on this context is not
    // flipped.
    Saved saved(cr);
    // The previous-page picture is the forward one flipped: translating by w and scaling x by -1
    // maps each x to w - x.
    if (!forward) {
        cairo_translate(cr, w, 0);
        cairo_scale(cr, -1, 1);
    }
    // The curled corner.
    cairo_move_to(cr, 2, h - 2);
    cairo_line_to(cr, w - 2, h - 2);
    cairo_line_to(cr, w - 2, 4);
    // The curve sweeps from the top-right corner back to the bottom-left one, closing a triangle
    // with a bowed edge.
    cairo_curve_to(cr, w * 0.7, h * 0.3, w * 0.35, h * 0.55, 2, h - 2);
    cairo_close_path(cr);
    setGradient(cr, w, h, w * 0.45, h * 0.45, hex(0xC9B07C), hex(0xFBF0CF));
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.35, 0.22, 0.1, 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Arrow.
    const double cy = h * 0.72, x0 = w * 0.42, x1 = w * 0.9;
    cairo_move_to(cr, x0, cy - 3);
    cairo_line_to(cr, x1 - 10, cy - 3);
    cairo_line_to(cr, x1 - 10, cy - 8);
    cairo_line_to(cr, x1, cy);
    cairo_line_to(cr, x1 - 10, cy + 8);
    cairo_line_to(cr, x1 - 10, cy + 3);
    cairo_line_to(cr, x0, cy + 3);
    cairo_close_path(cr);
    setColour(cr, palette::ink);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.25, 0.02, 0.02, 1);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void addPageArrows(std::vector<ContentJob>& jobs)
{
    for (bool forward : {false, true}) {
        const char* file = forward ? "4444_089f.hli" : "4444_089h.hli";
        // forward and file are copied into the job; file points at a string literal, so it
        // outlives the loop.
        addJob(jobs, file, [forward, file](Generator& gen, std::string& error) {
            Canvas c(64, 48);
            paintPageArrow(c.cr(), 64, 48, forward);
            return saveButton(gen, file, c, 1, spriteSettings(forward ? "Next Page" : "Previous Page"), error);
        });
    }
}

// Player name plates (captions are written on them), style A and B.
void addNamePlates(std::vector<ContentJob>& jobs)
{
    for (int style = 0; style < 2; ++style) {
        // Style 0, red, is saved as 0000_059; style 1, brown, as 0000_058. Only the plate is
        // painted, with no text.
        const char* file = style == 0 ? "0000_059.hli" : "0000_058.hli";
        addJob(jobs, file, [style, file](Generator& gen, std::string& error) {
            const int w = 400, h = 28;
            Canvas c(w, h);
            cairo_t* cr = c.cr();
            roundedRect(cr, 0.5, 0.5, w - 1, h - 1, 6);
            if (style == 0)
                setGradient(cr, 0, 0, 0, h, hex(0x7A1C1E), hex(0x3A0A0C));
            else
                setGradient(cr, 0, 0, 0, h, hex(0x5E3A22), hex(0x2B170B));
            cairo_fill(cr);
            roundedRect(cr, 0.5, 0.5, w - 1, h - 1, 6);
            cairo_set_line_width(cr, 1.2);
            setGold(cr, 0, 0, w * 0.3, h);
            cairo_stroke(cr);
            return saveButton(gen, file, c, 1, spriteSettings(), error);
        });
    }
}

void addOptionControls(std::vector<ContentJob>& jobs)
{
    // Volume gauge: a filled amber bar with a knob at its right end; the game cuts or shifts it.
    addJob(jobs, "0000_057.hli", [](Generator& gen, std::string& error) {
        const int w = 223, h = 18;
        Canvas c(w, h);
        cairo_t* cr = c.cr();
        // The bar stops 10 px short of the right edge, leaving room for the knob centred at w - 9
        // with radius 8.
        roundedRect(cr, 1, 4, w - 10, h - 8, 5);
        setGradient(cr, 0, 4, 0, h - 4, hex(0xFFE08A), hex(0xA8601A));
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 0.3, 0.15, 0.02, 1);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        // Ticks every 14 px from x 14 while x < 207: 14, 28 … 196, fourteen marks, stroked
        // together in one pass.
        for (int x = 14; x < w - 16; x += 14) {
            cairo_move_to(cr, x, 7);
            cairo_line_to(cr, x, h - 7);
        }
        cairo_set_source_rgba(cr, 0.45, 0.22, 0.02, 0.35);
        cairo_stroke(cr);
        cairo_arc(cr, w - 9, h / 2.0, 8, 0, 2 * kPi);
        setGold(cr, w - 17, 1, w - 1, h - 1);
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 0.25, 0.12, 0.02, 1);
        cairo_stroke(cr);
        // A small highlight up and left of the knob's centre.
        cairo_arc(cr, w - 11, h / 2.0 - 2, 2.5, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 1, 1, 0.9, 0.8);
        cairo_fill(cr);
        return saveButton(gen, "0000_057.hli", c, 1, spriteSettings(), error);
    });
    // Check box: frame 0 unchecked, frame 1 checked.
    addJob(jobs, "0000_056.hli", [](Generator& gen, std::string& error) {
        // The lambda is given the frame index f; both frames share the box and only frame 1 draws
        // the tick.
        Canvas strip = frameStrip(24, 24, 2, [](cairo_t* cr, int f) {
            fillRounded(cr, 1, 1, 22, 22, 4, hex(0xF5E8C8), hex(0xC9B388));
            goldRim(cr, 0, 0, 24, 24, 4, 2);
            if (f == 1) {
                cairo_move_to(cr, 5, 12);
                cairo_line_to(cr, 10, 18);
                cairo_curve_to(cr, 13, 11, 16, 6, 22, 2);
                cairo_set_line_width(cr, 3.4);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                // The tick is stroked twice: a wider, translucent dark stroke under a narrower ink
                // one, which outlines it.
                setColour(cr, hex(0x2A0506, 0.5));
                cairo_stroke_preserve(cr);
                cairo_set_line_width(cr, 2.6);
                setColour(cr, palette::ink);
                cairo_stroke(cr);
            }
        });
        // Saved as a two-frame strip so both states stay in one sprite.
        return saveButton(gen, "0000_056.hli", strip, 2, spriteSettings(), error);
    });
    // Name entry field: dark inset for the white typed name.
    addJob(jobs, "20080919_TextInputBox.hli", [](Generator& gen, std::string& error) {
        const int w = 230, h = 52;
        Canvas c(w, h);
        cairo_t* cr = c.cr();
        fillRounded(cr, 0.5, 0.5, w - 1, h - 1, 9, hex(0x1B0A07), hex(0x3D1A12));
        goldRim(cr, 0, 0, w, h, 9, 3);
        roundedRect(cr, 8, 8, w - 16, h - 16, 5);
        cairo_set_line_width(cr, 1);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.6);
        cairo_stroke(cr);
        return saveButton(gen, "20080919_TextInputBox.hli", c, 1, spriteSettings(), error);
    });
    // Panel edge: a soft translucent dark band, stretched across the window by the game.
    addJob(jobs, "overlay edge", [](Generator& gen, std::string& error) {
        const int w = 16, h = 12;
        Canvas c(w, h);
        // Clear at the top, 70% dark red-black at the bottom.
        setGradient(c.cr(), 0, 0, 0, h, hex(0x100404, 0.0), hex(0x100404, 0.7));
        cairo_paint(c.cr());
        // The saved file name states 16x12, which w and h above must match.
        return saveButton(gen, "screenOverlayMessageBackgroundTransparentEdge_(16x12)_(160Bh).hli", c, 1,
                          spriteSettings(), error);
    });
}

} // namespace

// Queues every button job: the labelled buttons first, then journal buttons, page arrows, name
// plates and option controls.
void addButtonJobs(std::vector<ContentJob>& jobs)
{
    addLabelledButtons(jobs);
    addJournalButtons(jobs);
    addPageArrows(jobs);
    addNamePlates(jobs);
    addOptionControls(jobs);
}

} // namespace contentgen::pic
