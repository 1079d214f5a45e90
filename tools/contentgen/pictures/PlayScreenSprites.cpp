// Play-screen interface sprites: the bottom frame in its two layouts, scoreboard, hint-token
// holder and token, the strike-through line, the nine shard boxes, the pointer arrow, the
// starburst, the text plates and the two drawn pointers.
#include "pictures/Paint.h"
#include "pictures/PictureJob.h"
#include "pictures/Text.h"

#include <cmath>

namespace contentgen::pic {

namespace {

constexpr double kPi = 3.14159265358979;

// Positions on the bottom frame (frame-local y = screen y - 495).
struct FrameLayout {
    // Sprite file name; it is also the job name and is appended to the containers folder.
    const char* file;
    // Left edge of each clue column; the dark inset runs from 12 px left of column 0 to 142 px
    // right of column 3.
    int clueX[4];
    // Left edge of each shard-box socket, paired by index with kBoxY.
    int boxX[9];
    // Both plates are drawn 4 px left of these positions.
    int namePlateX;
    int scorePlateX;
    // The holder recess starts 3 px left of this.
    int holderX;
};

// Screen y of each box's top edge; paintBottomFrame subtracts kFrameTop, so 513 becomes 18 in the
// frame.
constexpr int kBoxY[9] = {513, 508, 509, 510, 515, 505, 513, 512, 511};
// Narrow enough that neighbours 21 px apart do not touch, short enough that the lowest
// (at y 515) stays above the clue rows from y 540.
constexpr int kBoxW = 19, kBoxH = 24;
constexpr int kFrameTop = 495;

// Worked through paintBottomFrame: the clue inset spans x 16 to 620 (listX 28 - 12, listW 478 +
// 142 - 16 = 604), and the holder recess spans 622 to 740. The mirrored layout moves the inset to
// 182..786 and the recess to 72..190.
const FrameLayout kNormal{
    "0000_044f.hli", {28, 178, 328, 478}, {26, 58, 79, 104, 464, 496, 522, 547, 576}, 193, 340, 625};
const FrameLayout kMirrored{
    "0000_044g.hli", {194, 344, 494, 644}, {192, 222, 243, 264, 292, 658, 683, 715, 742}, 378, 525, 75};

// Dark plate behind a line of text. The outline is inset by half a pixel so the 1.2 px stroke
// lands inside the plate, and the gold gradient runs diagonally over only the left 40 % of its
// width.
void plate(cairo_t* cr, double x, double y, double w, double h)
{
    fillRounded(cr, x, y, w, h, 5, hex(0x1E0B06), hex(0x3E1B10));
    roundedRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, 5);
    cairo_set_line_width(cr, 1.2);
    setGold(cr, x, y, x + w * 0.4, y + h);
    cairo_stroke(cr);
}

// woodFill replaces the pixels of the whole 800 x 105 area, so it has to run before any cairo
// drawing, or it would wipe out the moulding, inset, plates and sockets. Every later step draws
// over the wood in order.
void paintBottomFrame(Canvas& c, const FrameLayout& L)
{
    const int w = 800, h = 105;
    woodFill(c, 0, 0, w, h, hex(0x5C3519), 44);
    cairo_t* cr = c.cr();
    // Light from above, gold moulding along the top edge.
    setGradient(cr, 0, 0, 0, h, hex(0xFFD9A0, 0.12), hex(0, 0.45));
    cairo_paint(cr);
    cairo_rectangle(cr, 0, 0, w, 7);
    setGold(cr, 0, 0, 0, 7);
    cairo_fill(cr);
    // A thin shadow under the moulding makes the gold edge look raised.
    cairo_rectangle(cr, 0, 7, w, 2);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.55);
    cairo_fill(cr);

    // The clue list's dark inset: four columns on three rows.
    const double listX = L.clueX[0] - 12, listW = L.clueX[3] + 150 - 8 - listX;
    fillRounded(cr, listX, 44, listW, 58, 7, hex(0x12070A), hex(0x2A1010));
    roundedRect(cr, listX + 0.5, 44.5, listW - 1, 57, 7);
    cairo_set_line_width(cr, 1.4);
    setGold(cr, listX, 43, listX + listW * 0.3, 102);
    cairo_stroke(cr);
    // The three dividers sit 8 px left of columns 1 to 3. They are gathered into one path and
    // stroked once, at 25 % gold.
    for (int col = 1; col < 4; ++col) {
        const double x = L.clueX[col] - 8;
        cairo_move_to(cr, x, 48);
        cairo_line_to(cr, x, 97);
    }
    cairo_set_source_rgba(cr, 0.83, 0.65, 0.28, 0.25);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);

    // Scene-name and score plates.
    plate(cr, L.namePlateX - 4, 12, 146, 26);
    plate(cr, L.scorePlateX - 4, 12, 122, 26);

    // Nine recessed sockets for the shard boxes.
    for (int i = 0; i < 9; ++i) {
        // Box coordinates are stored in screen space, so they are shifted into the frame's own
        // space here.
        const double x = L.boxX[i], y = kBoxY[i] - kFrameTop;
        // The socket is 2 px larger than a box on every side, 23 x 28 for a 19 x 24 box, so a dark
        // margin shows around the box sprite.
        fillRounded(cr, x - 2, y - 2, kBoxW + 4, kBoxH + 4, 4, hex(0x0C0503), hex(0x3A1F0E));
        roundedRect(cr, x - 2.5, y - 2.5, kBoxW + 5, kBoxH + 5, 4);
        cairo_set_line_width(cr, 1);
        setGold(cr, x, y, x + kBoxW, y + kBoxH);
        cairo_stroke(cr);
    }
    // Holder recess under the hint-token tray.
    roundedRect(cr, L.holderX - 3, 9, 118, 70, 10);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, h - 3, w, 3);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.6);
    cairo_fill(cr);
}

void addFrames(std::vector<ContentJob>& jobs)
{
    // Each lambda captures a pointer to a namespace-scope constant, which lives for the whole
    // program, so the pointer is still valid whenever the job runs.
    for (const FrameLayout* L : {&kNormal, &kMirrored}) {
        addJob(jobs, L->file, [L](Generator& gen, std::string& error) {
            Canvas c(800, 105);
            paintBottomFrame(c, *L);
            return saveSprite(gen, std::string("images\\sprites\\containers\\") + L->file, c, 1, spriteSettings(),
                              error);
        });
    }
    // A 212 x 51 canvas, matching the size in the file name. The rim is drawn after the fill, so
    // it covers the fill's edge.
    addJob(jobs, "scoreboard", [](Generator& gen, std::string& error) {
        Canvas c(212, 51);
        cairo_t* cr = c.cr();
        fillRounded(cr, 0.5, 0.5, 211, 50, 8, hex(0x6B3A1C), hex(0x2C160A));
        goldRim(cr, 0, 0, 212, 51, 8, 2.5);
        plate(cr, 10, 12, 192, 27);
        return saveSprite(gen, "images\\sprites\\machinery\\20080417_Scoreboard_Origin_@(194,0)_(212x51).hli", c, 1,
                          spriteSettings(), error);
    });
    // Text plates: fully transparent, since the frame already paints the plates.
    struct Plate {
        const char* path;
        int w, h;
    };
    for (const Plate& p : {Plate{"images\\sprites\\machinery\\TitleTextArea_(212x15).hli", 212, 15},
                           Plate{"images\\sprites\\machinery\\CurrentScoreTextArea_o_(86x15).hli", 86, 15}}) {
        // Each plate is captured by value because the loop's initializer list ends before the job
        // runs.
        addJob(jobs, p.path, [p](Generator& gen, std::string& error) {
            Canvas c(p.w, p.h);
            return saveSprite(gen, p.path, c, 1, spriteSettings(), error);
        });
    }
}

void addHintSprites(std::vector<ContentJob>& jobs)
{
    // A velvet-lined tray with five grooves about 20 px apart for the hand-mirror tokens.
    addJob(jobs, "hint token holder", [](Generator& gen, std::string& error) {
        // A brown outer body, a red velvet inset 5 px in, five grooves, then the gold rim on top.
        const int w = 112, h = 64;
        Canvas c(w, h);
        cairo_t* cr = c.cr();
        fillRounded(cr, 0.5, 0.5, w - 1, h - 1, 10, hex(0x70401E), hex(0x2E170A));
        fillRounded(cr, 5, 5, w - 10, h - 10, 7, hex(0x2A0810), hex(0x5E1622));
        for (int i = 0; i < 5; ++i) {
            // With a step of 20.5 the grooves start at x 7, 27.5, 48, 68.5 and 89. Each spans x +
            // 2 to x + 18, so the last ends at 107, the inner edge of the velvet.
            const double x = 7 + i * 20.5;
            roundedRect(cr, x + 2, 8, 16, h - 16, 7);
            // A horizontal gradient from dark on the left to lighter red on the right makes each
            // groove look hollow.
            setGradient(cr, x, 0, x + 18, 0, hex(0x1A0408, 0.7), hex(0x7A2030, 0.35));
            cairo_fill(cr);
        }
        goldRim(cr, 0, 0, w, h, 10, 2.5);
        return saveSprite(gen, "images\\sprites\\machinery\\HintTokenHolder_(placeAt(555,0))_(112x64).hli", c, 1,
                          spriteSettings(), error);
    });
    addJob(jobs, "hint token", [](Generator& gen, std::string& error) {
        Canvas c(20, 48);
        drawHandMirror(c.cr(), 0, 0, 20, 48);
        return saveSprite(gen, "images\\sprites\\tokens\\4444_073d_HandMirrorHintButton.hli", c, 1,
                          spriteSettings("Hint Mirror"), error);
    });
}

// Frames 1-8: a red ink stroke growing from left to right; frame 0 empty. The name is
// left empty (the item name is the sprite's caption).
void addSlashMark(std::vector<ContentJob>& jobs)
{
    addJob(jobs, "slash mark", [](Generator& gen, std::string& error) {
        const int w = 104, h = 11;
        // Every frame draws the same curve, and only the clip width grows. For frame f, end = 2 +
        // 100 * f / 8, so frame 1 shows up to x 15.5 and frame 8 up to 103, the whole stroke.
        // Frame 0 returns at once and stays transparent.
        Canvas strip = frameStrip(w, h, 9, [w](cairo_t* cr, int f) {
            if (f == 0)
                return;
            const double end = 2 + (w - 4) * f / 8.0;
            cairo_rectangle(cr, 0, 0, end + 1, 11);
            cairo_clip(cr);
            cairo_move_to(cr, 2, 5.2);
            cairo_curve_to(cr, 30, 3.2, 64, 6.0, w - 2, 3.8);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_width(cr, 3.2);
            cairo_set_source_rgba(cr, 0.1, 0, 0, 0.6);
            // The wider dark stroke is kept under the narrower red one, so the red line gets a
            // dark edge.
            cairo_stroke_preserve(cr);
            cairo_set_line_width(cr, 2.2);
            cairo_set_source_rgb(cr, 0.9, 0.18, 0.16);
            cairo_stroke(cr);
        });
        return saveSprite(gen, "images\\sprites\\containers\\20080415b_SlashMark_(104x11x9).hli", strip, 9,
                          spriteSettings(), error);
    });
}

// Box i on the frame holds block i's shard: frame 0 empty, frames 1 and 2 filled (two glints).
void addShardBoxes(std::vector<ContentJob>& jobs)
{
    static const char* const kFiles[9] = {"4444_122.hli",  "4444_122a.hli", "4444_122b.hli",
                                          "4444_122c.hli", "4444_122d.hli", "4444_122e.hli",
                                          "4444_122f.hli", "4444_122g.hli", "4444_122h.hli"};
    for (int block = 0; block < 9; ++block) {
        addJob(jobs, kFiles[block], [block](Generator& gen, std::string& error) {
            // Three 19 x 24 frames stacked into a 19 x 72 strip. Frame 1 has a softer glow (0.45)
            // and a weak glint (0.1). Frame 2 has a stronger glow (0.7), a strong glint (0.9) and
            // a four-point sparkle near the top right.
            Canvas strip = frameStrip(kBoxW, kBoxH, 3, [block](cairo_t* cr, int f) {
                fillRounded(cr, 0.5, 0.5, kBoxW - 1, kBoxH - 1, 3, hex(0x40200E), hex(0x1A0C05));
                fillRounded(cr, 3, 3, kBoxW - 6, kBoxH - 6, 2, hex(0x2A0810), hex(0x5C1420));
                if (f > 0) {
                    glow(cr, kBoxW / 2.0, kBoxH / 2.0, 12, hex(0xE8F2FF, f == 1 ? 0.45 : 0.7));
                    // The block index is passed as the shard shape, so box i shows the shape of
                    // shard i.
                    drawShard(cr, kBoxW / 2.0, kBoxH / 2.0, 19, block, f == 1 ? 0.1 : 0.9);
                    if (f == 2) {
                        drawStar(cr, kBoxW * 0.7, kBoxH * 0.28, 4, 0.9, 4, 0.2);
                        cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
                        cairo_fill(cr);
                    }
                }
                // The gold edge is stroked last so it lies over the glow and over a 19 px shard
                // that reaches the box's sides.
                roundedRect(cr, 0.5, 0.5, kBoxW - 1, kBoxH - 1, 3);
                cairo_set_line_width(cr, 1.2);
                setGold(cr, 0, 0, kBoxW, kBoxH);
                cairo_stroke(cr);
            });
            return saveSprite(gen, std::string("images\\sprites\\containers\\") + kFiles[block], strip, 3,
                              spriteSettings("Mirror Shard"), error);
        });
    }
}

// Gold pyramid arrow pointing right, its tip at the middle of the right edge.
void addArrowAndStarburst(std::vector<ContentJob>& jobs)
{
    addJob(jobs, "pointer arrow", [](Generator& gen, std::string& error) {
        const int s = 90;
        Canvas c(s, s);
        cairo_t* cr = c.cr();
        // The tip is set half a pixel inside the right edge, so the point stays on the canvas.
        const double tipX = s - 0.5, cy = s / 2.0;
        // A shaft from x 6 to 44 between y 27 and 63, and a head from y 8 to 82 that narrows to
        // the tip at y 45.
        auto outline = [&](cairo_t* o) { polygon(o, {tipX, cy, 44, 8, 44, 27, 6, 27, 6, 63, 44, 63, 44, 82}); };
        // The shadow is painted into the canvas before the arrow, so the arrow covers it.
        softShadow(c, outline, 2, 3, 3, hex(0, 0.55));
        // Four facets, lit from the top-left, give the pyramid look.
        auto facet = [&](std::initializer_list<double> pts, const Rgb& a, const Rgb& b) {
            polygon(cr, pts);
            setGradient(cr, 0, 0, s, s, a, b);
            cairo_fill(cr);
        };
        // Split along the centre line y = cy: the upper half uses light gold, the lower half dark
        // gold.
        facet({tipX, cy, 44, 8, 44, 27, 6, 27, 6, cy}, hex(0xFFF0B0), hex(0xD9A441));
        facet({tipX, cy, 44, 82, 44, 63, 6, 63, 6, cy}, hex(0xB07A22), hex(0x6A420C));
        // Ridge along the middle.
        cairo_move_to(cr, 6, cy);
        cairo_line_to(cr, tipX, cy);
        cairo_set_source_rgba(cr, 1, 0.97, 0.8, 0.8);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        // The same outline closes the drawing with a dark brown edge around both halves.
        outline(cr);
        cairo_set_source_rgba(cr, 0.3, 0.16, 0.02, 1);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        return saveSprite(gen, "images\\screenOverlayObjects\\20071205_HLXGoldenPyramidArrow_(90x90).hli", c, 1,
                          spriteSettings("Arrow"), error);
    });
    // White star that grows, spins a little and fades (the game tints it).
    addJob(jobs, "starburst", [](Generator& gen, std::string& error) {
        const int s = 32, frames = 8;
        Canvas strip = frameStrip(s, s, frames, [](cairo_t* cr, int f) {
            // t runs from 0.125 to 1. fade stays 1 for frames 0 to 4, then drops: 0.78 at frame 5
            // and 0.33 at frame 7.
            const double t = (f + 1) / 8.0;
            const double fade = f < 5 ? 1.0 : 1.0 - (f - 4) / 4.5;
            // Eased growth: the outer radius is about 6.3 at frame 0 and 15.5 at frame 7, which
            // still fits the 16 px half-width.
            const double outer = 4 + 11.5 * std::sin(t * kPi / 2);
            glow(cr, 16, 16, outer + 3, hex(0xFFFFFF, 0.55 * fade));
            drawStar(cr, 16, 16, outer, outer * 0.22, 4, t * 0.6);
            cairo_set_source_rgba(cr, 1, 1, 1, fade);
            cairo_fill(cr);
            // A smaller star turned a further quarter pi puts its points between the big star's
            // points.
            drawStar(cr, 16, 16, outer * 0.6, outer * 0.14, 4, t * 0.6 + kPi / 4);
            cairo_set_source_rgba(cr, 1, 1, 0.95, 0.85 * fade);
            cairo_fill(cr);
        });
        return saveSprite(gen, "images\\sprites\\bling\\4444_008c_Starburst.hli", strip, frames,
                          spriteSettings("Starburst"), error);
    });
}

void addPointers(std::vector<ContentJob>& jobs)
{
    // Purple arrow pointer with its tip at pixel (0, 0).
    addJob(jobs, "purple pointer", [](Generator& gen, std::string& error) {
        Canvas c(32, 32);
        cairo_t* cr = c.cr();
        auto outline = [](cairo_t* o) {
            // Coordinates on half pixels put the tip at the centre of pixel (0, 0).
            polygon(o, {0.5, 0.5, 0.5, 24, 6.5, 18.5, 11, 28.5, 15.5, 26.5, 11, 16.8, 19, 16.8});
        };
        softShadow(c, outline, 2, 2, 1, hex(0, 0.5));
        outline(cr);
        setGradient(cr, 0, 0, 14, 24, hex(0xC89AF0), hex(0x4A1280));
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1.3);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        setGold(cr, 0, 0, 20, 28);
        cairo_stroke(cr);
        cairo_move_to(cr, 2.5, 5);
        cairo_line_to(cr, 2.5, 17);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        return saveSprite(gen, "images\\sprites\\cursors\\0000_064a_PurpleCursor.hli", c, 1, spriteSettings("Pointer"),
                          error);
    });
    // Magnifying glass with the lens centre at the picture's centre; frames 1-3 glint.
    addJob(jobs, "magnifying glass", [](Generator& gen, std::string& error) {
        const int s = 48, frames = 4;
        Canvas strip = frameStrip(s, s, frames, [](cairo_t* cr, int f) {
            const double cx = 24, cy = 24, r = 14;
            // Handle towards the lower right.
            cairo_move_to(cr, cx + r * 0.72, cy + r * 0.72);
            cairo_line_to(cr, 45, 45);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            // A 6 px dark stroke under a 4 px gradient stroke gives the handle a 1 px dark border.
            cairo_set_line_width(cr, 6);
            cairo_set_source_rgb(cr, 0.25, 0.12, 0.05);
            cairo_stroke_preserve(cr);
            cairo_set_line_width(cr, 4);
            setGradient(cr, 30, 30, 46, 46, hex(0x8A5228), hex(0x3C1E0C));
            cairo_stroke(cr);
            cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
            cairo_set_source_rgba(cr, 0.75, 0.85, 1.0, 0.28);
            cairo_fill_preserve(cr);
            cairo_set_line_width(cr, 4);
            setGold(cr, cx - r, cy - r, cx + r, cy + r);
            cairo_stroke(cr);
            cairo_arc(cr, cx - 4, cy - 4, 6, kPi * 1.05, kPi * 1.55);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.75);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            if (f > 0) {
                // The sparkle sits 9 px from the lens centre, and its angle moves by 0.5 rad per
                // frame, starting at -0.8 pi + 0.5 for frame 1.
                const double a = -kPi * 0.8 + f * 0.5;
                drawStar(cr, cx + 9 * std::cos(a), cy + 9 * std::sin(a), 6, 1.2, 4, f * 0.3);
                cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
                cairo_fill(cr);
            }
        });
        hli::HliImage settings = spriteSettings("Magnifying Glass");
        // At 80 ms per frame, the four frames take 320 ms.
        settings.msPerFrame = 80;
        return saveSprite(gen, "images\\sprites\\cursors\\0000_039c_MagnifyingGlassMouseCursorGuide.hli", strip, frames,
                          settings, error);
    });
}

} // namespace

void addPlayScreenJobs(std::vector<ContentJob>& jobs)
{
    addFrames(jobs);
    addHintSprites(jobs);
    addSlashMark(jobs);
    addShardBoxes(jobs);
    addArrowAndStarburst(jobs);
    addPointers(jobs);
}

} // namespace contentgen::pic
