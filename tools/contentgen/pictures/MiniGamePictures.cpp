// Riddle screens: the two puzzle backgrounds, the nine grid-puzzle pictures with their hidden
// verses, the ten repaired paintings, and the puzzle pieces.
#include "pictures/Noise.h"
#include "pictures/Paint.h"
#include "pictures/PictureJob.h"
#include "pictures/Scenery.h"
#include "pictures/StoryText.h"
#include "pictures/Text.h"

#include <algorithm>
#include <cmath>

namespace contentgen::pic {

namespace {

// Used only as 2 * kPi, the full sweep for the circles drawn with cairo_arc.
constexpr double kPi = 3.14159265358979;
// Game-relative folder with backslash separators; piecePath appends a file name directly, so the
// trailing backslash is required.
constexpr const char* kPieceFolder = "images\\sprites\\minigamePieces\\";

// Both helpers build a game path by plain concatenation and add no separator of their own.
std::string miniGamePath(const std::string& file) { return kMiniGameFolder + file; }
std::string piecePath(const std::string& file) { return kPieceFolder + file; }

// Draws a centred title filled from pale gold at the cap height (baseline minus size) down to deep
// amber at the baseline, with a soft dark shadow 2 px right and 3 px down.
void screenTitle(cairo_t* cr, double cx, double baseline, const std::string& text, double size)
{
    TextStyle t{Font::BookBold, size};
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, baseline - size, 0, baseline);
    cairo_pattern_add_color_stop_rgb(gold, 0, 1, 0.95, 0.72);
    cairo_pattern_add_color_stop_rgb(gold, 1, 0.8, 0.55, 0.2);
    t.fill = gold;
    t.shadow = hex(0, 0.9);
    t.shadowDx = 2;
    t.shadowDy = 3;
    t.shadowSoftness = 1.5;
    drawText(cr, t, cx, baseline, text, Align::Centre);
    // The gradient is destroyed only after drawText, because the style refers to the pattern by
    // pointer.
    cairo_pattern_destroy(gold);
}

void addBackgrounds(std::vector<ContentJob>& jobs)
{
    // Grid puzzle: an ornate mirror frame around the 400 x 400 square at (200, 100).
    addJob(jobs, "grid puzzle background", [](Generator& gen, std::string& error) {
        Canvas c(800, 600);
        hallBackdrop(c, 2404);
        cairo_t* cr = c.cr();
        screenTitle(cr, 400, 52, "The Mirror Puzzle", 38);
        softShadow(
            c, [](cairo_t* s) { cairo_rectangle(s, 170, 70, 460, 460); }, 6, 8, 8, hex(0, 0.85));
        // The 24 px stroke is centred on the 176..624 rectangle, so the gilt band covers 164..188
        // on the left and 612..636 on the right, over the shadowed 170..630 area.
        cairo_rectangle(cr, 176, 76, 448, 448);
        cairo_set_line_width(cr, 24);
        setGold(cr, 170, 70, 400, 530);
        cairo_stroke(cr);
        // q runs clockwise from the top-left: 0 at (170, 70), 1 at (630, 70), 2 at (630, 530), 3
        // at (170, 530), and the same q is passed on to cornerOrnament.
        for (int q = 0; q < 4; ++q)
            cornerOrnament(cr, (q == 1 || q == 2) ? 630 : 170, q >= 2 ? 530 : 70, 44, q);
        // Dark well from 196 to 604: 4 px beyond the 400 px puzzle square (200..600) on each side,
        // leaving an 8 px strip of backdrop between it and the gilt band's inner edge at 188.
        cairo_rectangle(cr, 196, 96, 408, 408);
        cairo_set_source_rgb(cr, 0.12, 0.07, 0.03);
        cairo_fill(cr);
        TextStyle hint{Font::Interface, 15, hex(0xF0DEC0)};
        hint.shadow = hex(0, 0.9);
        drawText(cr, hint, 400, 556, "Click a tile to turn it the right way round", Align::Centre);
        return saveJpeg(gen, miniGamePath("4444_024d_en_bkgd.jpg"), c, error);
    });
    // Triangle puzzle: a 6 x 5 board (x 40-520, y 160-560), the lantern right of cell (6, 1)
    // sending its beam left at y 200, and the two exits in cells (7, 3) and (7, 4).
    addJob(jobs, "triangle puzzle background", [](Generator& gen, std::string& error) {
        Canvas c(800, 600);
        hallBackdrop(c, 3408);
        cairo_t* cr = c.cr();
        screenTitle(cr, 400, 60, "Light the Lost Painting", 40);
        TextStyle hint{Font::Interface, 15, hex(0xF0DEC0)};
        hint.shadow = hex(0, 0.9);
        drawText(cr, hint, 400, 96, "Turn the mirrors to lead the light to the painting's frame", Align::Centre);
        softShadow(
            c, [](cairo_t* s) { cairo_rectangle(s, 28, 148, 504, 424); }, 5, 7, 7, hex(0, 0.85));
        // Wooden tray 504 x 424, 12 px larger than the 480 x 400 board on every side.
        woodFill(c, 28, 148, 504, 424, hex(0x3A2414), 3409);
        cairo_rectangle(cr, 40, 160, 480, 400);
        cairo_set_source_rgb(cr, 0.1, 0.06, 0.04);
        cairo_fill(cr);
        // Cell (col, r) spans x 40 + 80 col and y 160 + 80 r; col 5, r 0 is 440..520 by 160..240,
        // the top-right cell that the beam reaches first.
        for (int r = 0; r < 5; ++r) {
            for (int col = 0; col < 6; ++col) {
                const double x = 40 + col * 80, y = 160 + r * 80;
                // Tiles are inset 3 px, leaving a 6 px gap between neighbours; the outline sits on
                // half-pixel coordinates so its 1 px line fills whole pixels instead of blurring
                // over two.
                roundedRect(cr, x + 3, y + 3, 74, 74, 5);
                setGradient(cr, x, y, x + 80, y + 80, hex(0x4A3628), hex(0x241810));
                cairo_fill(cr);
                roundedRect(cr, x + 3.5, y + 3.5, 73, 73, 5);
                cairo_set_line_width(cr, 1);
                cairo_set_source_rgba(cr, 0.83, 0.65, 0.28, 0.35);
                cairo_stroke(cr);
            }
        }
        // The 6 px line centred on 31..529 by 151..569 reaches out exactly to the tray edge at 28,
        // 532, 148 and 572.
        cairo_rectangle(cr, 31, 151, 498, 418);
        cairo_set_line_width(cr, 6);
        setGold(cr, 28, 148, 300, 572);
        cairo_stroke(cr);
        // The lantern in cell (6, 1)'s right neighbour.
        roundedRect(cr, 530, 168, 64, 64, 8);
        // Lantern housing 530..594 by 168..232, centred on y 200, the middle of the top row
        // (160..240).
        setGradient(cr, 530, 168, 594, 232, hex(0x2A1A10), hex(0x120A06));
        cairo_fill(cr);
        glow(cr, 540, 200, 60, hex(0xFFE6A0, 0.7));
        // Tapering gilt nozzle whose tip touches the board's right edge at (520, 200), where the
        // beam enters.
        cairo_move_to(cr, 520, 200);
        cairo_line_to(cr, 560, 180);
        cairo_line_to(cr, 584, 180);
        cairo_line_to(cr, 584, 220);
        cairo_line_to(cr, 560, 220);
        cairo_close_path(cr);
        setGold(cr, 520, 180, 584, 220);
        cairo_fill(cr);
        // Lamp of radius 9 inside the nozzle, white at the centre fading to orange.
        cairo_arc(cr, 566, 200, 9, 0, 2 * kPi);
        setRadial(cr, 566, 200, 9, hex(0xFFFFF0), hex(0xFFB040));
        cairo_fill(cr);
        // The exits: an empty gilt frame waiting for the light, cells (7, 3) and (7, 4).
        cairo_rectangle(cr, 524, 324, 72, 152);
        // The frame 524..596 by 324..476 covers rows 320..400 and 400..480 just right of the
        // board.
        setGradient(cr, 524, 324, 596, 476, hex(0x3A2A40), hex(0x151018));
        cairo_fill(cr);
        cairo_rectangle(cr, 527, 327, 66, 146);
        cairo_set_line_width(cr, 6);
        setGold(cr, 524, 324, 596, 476);
        cairo_stroke(cr);
        // One star per exit cell, at y 360 and 440, the centres of those two rows.
        for (double y : {400.0 - 40, 400.0 + 40}) {
            drawStar(cr, 560, y, 10, 3, 4, 0);
            cairo_set_source_rgba(cr, 1, 0.95, 0.8, 0.6);
            cairo_fill(cr);
        }
        return saveJpeg(gen, miniGamePath("4444_034h_en_bkgd.jpg"), c, error);
    });
}

// A grid-puzzle picture: one of Marion's paintings, on parchment with a painted scene, a
// slanting pattern (so that every tile looks different when mirrored), the block's riddle in
// large lettering and her plate below it.
void paintGridPicture(Canvas& c, int index, const std::string& verse, const std::string& plate)
{
    // The picture is square, s = 400, the size of the grid puzzle's square; every coordinate below
    // is given in terms of s.
    const int s = 400;
    // Seeding the parchment and the noise from index keeps each of the nine pictures distinct.
    parchmentFill(c, 0, 0, s, s, static_cast<std::uint32_t>(9000 + index), hex(0xE9D3A4));
    cairo_t* cr = c.cr();
    {
        // Faded landscape across the top half.
        Canvas art(s, s);
        // The scene is drawn on its own canvas so it can be laid down through an alpha mask, 55%
        // opaque at the top and 15% at the bottom.
        landscape(art.cr(), 0, 0, s, s, index);
        Saved saved(cr);
        cairo_pattern_t* mask = cairo_pattern_create_linear(0, 0, 0, s);
        cairo_pattern_add_color_stop_rgba(mask, 0, 0, 0, 0, 0.55);
        cairo_pattern_add_color_stop_rgba(mask, 1, 0, 0, 0, 0.15);
        cairo_set_source_surface(cr, art.surface(), 0, 0);
        cairo_mask(cr, mask);
        cairo_pattern_destroy(mask);
    }
    // Slanting hatching and leaf sprigs, all leaning the same way.
    const Noise n(static_cast<std::uint32_t>(index * 31 + 5));
    // Each line runs from (i, 400) up to (i + 240, 0); starting at -400 lets the leftmost lines
    // enter from the left edge, and all 89 lines (i = -400 to 392) share one path and one stroke.
    for (int i = -s; i < s; i += 9) {
        cairo_move_to(cr, i, s);
        cairo_line_to(cr, i + s * 0.6, 0);
    }
    cairo_set_source_rgba(cr, 0.35, 0.2, 0.08, 0.12);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Small upright sprigs on a staggered grid: no tile looks the same upside down or mirrored.
    for (int gy = 0; gy < 16; ++gy) {
        for (int gx = 0; gx < 16; ++gx) {
            // 16 x 16 sprigs 26 px apart cover 416 px; odd rows shift 13 px (half a step) and each
            // base gets up to 6 px of hashed jitter.
            const double x = gx * 26 + (gy % 2) * 13 + 6 * n.hash(gx, gy), y = gy * 26 + 18;
            // Each sprig is three open curves, a stem rising up and right, a leaf curling right
            // and one curling left; all 256 are stroked together below.
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + 1, y - 6, x + 3, y - 10, x + 6, y - 14);
            cairo_move_to(cr, x + 2, y - 6);
            cairo_curve_to(cr, x + 7, y - 8, x + 9, y - 6, x + 10, y - 4);
            cairo_move_to(cr, x + 4, y - 10);
            cairo_curve_to(cr, x, y - 13, x - 2, y - 12, x - 3, y - 10);
        }
    }
    cairo_set_source_rgba(cr, 0.45, 0.22, 0.08, 0.42);
    cairo_set_line_width(cr, 1.5);
    // Round caps soften the sprig ends and stay set for the border and plate strokes later in this
    // function.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // 70 filled leaves at hashed positions, sized by k in 5..11, coloured between olive and
    // red-brown by a fourth hash.
    for (int i = 0; i < 70; ++i) {
        const double x = n.hash(i, 1) * s, y = n.hash(i, 2) * s, k = 5 + 6 * n.hash(i, 3);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + k, y - k * 0.2, x + k * 1.2, y - k, x + k * 0.4, y - k * 1.6);
        cairo_curve_to(cr, x + k * 0.2, y - k, x - k * 0.1, y - k * 0.5, x, y);
        const Rgb leaf = hex(0x6A7A3A).mixed(hex(0x8A3A2A), n.hash(i, 4));
        setColour(cr, leaf.withAlpha(0.6));
        cairo_fill(cr);
    }
    // Border: an asymmetric running scroll.
    cairo_rectangle(cr, 8, 8, s - 16, s - 16);
    cairo_set_line_width(cr, 3);
    setColour(cr, palette::ink.withAlpha(0.8));
    cairo_stroke(cr);
    TextStyle t{Font::Display, 27, hex(0x5A0E10)};
    t.shadow = hex(0xFFF4D8, 0.7);
    t.shadowDx = 1.5;
    t.shadowDy = 1.5;
    // One more line than there are newlines, so a verse with no newline counts as one line.
    const int lines = 1 + static_cast<int>(std::count(verse.begin(), verse.end(), '\n'));
    // Line height is capped at 62 and shrinks to fit 312 px: 4 lines get 62 (312 / 4 = 78 is over
    // the cap) with top (400 - 34 - 248) / 2 + 4 = 63, while 6 lines get 52 with top 31.
    const double lineH = std::min(62.0, 312.0 / lines);
    const double top = (s - 34 - lines * lineH) / 2 + 4;
    drawParagraph(cr, t, 18, top, s - 36, lineH, verse, Align::Centre);
    // The plate: a small brass label at the foot of the picture.
    TextStyle label{Font::BookItalic, 13, hex(0x3A240A)};
    // The plate is 14 px wider than its text on each side, spans y 356..378, and its text baseline
    // sits at 371.5.
    const double plateW = textWidth(cr, label.font, label.size, plate) + 28;
    roundedRect(cr, (s - plateW) / 2, s - 44, plateW, 22, 4);
    setGold(cr, 0, s - 44, 0, s - 22);
    // fill_preserve keeps the rounded path so the same outline can then be stroked in dark brown.
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.3, 0.18, 0.05, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    drawText(cr, label, s / 2.0, s - 28.5, plate, Align::Centre);
    // The vignette comes last, so it darkens the edges of everything above, plate included.
    vignette(cr, s, s, 0.35);
}

void addGridPictures(std::vector<ContentJob>& jobs)
{
    for (int i = 0; i < 9; ++i) {
        // The file name doubles as the job name, and the full path is the key for this picture's
        // verse and plate text.
        const std::string path = miniGamePath(kGridPictureFiles[static_cast<std::size_t>(i)]);
        // i and path are captured by value, so the job keeps its own copies once this loop moves
        // on.
        addJob(jobs, kGridPictureFiles[static_cast<std::size_t>(i)], [i, path](Generator& gen, std::string& error) {
            const PictureStory* story = pictureStory(error);
            // Without a story the job returns false and adds nothing to error itself.
            if (story == nullptr)
                return false;
            Canvas c(400, 400);
            paintGridPicture(c, i, pictureText(*story, path, "verse"), pictureText(*story, path, "plate"));
            return saveJpeg(gen, path, c, error);
        });
    }
}

void addPaintings(std::vector<ContentJob>& jobs)
{
    // i % 5 picks the scene: i = 1 and 6 are still lifes, i = 3 and 8 seascapes, the other six
    // landscapes.
    for (int i = 0; i < 10; ++i) {
        addJob(jobs, "painting " + std::to_string(i), [i](Generator& gen, std::string& error) {
            const int w = 396, h = 380;
            Canvas c(w, h);
            cairo_t* cr = c.cr();
            // Landscapes, with a still life and a seascape among them.
            if (i % 5 == 1)
                stillLife(cr, 0, 0, w, h, i);
            else if (i % 5 == 3)
                seascape(cr, 0, 0, w, h, i);
            else
                landscape(cr, 0, 0, w, h, i);
            // Grain is seeded 600 + i and applied before the frame, so the 24 px gilt frame is
            // drawn over it and stays free of it.
            grain(c, static_cast<std::uint32_t>(600 + i), 0.03);
            giltFrame(cr, w, h, 24);
            // Files run from painting_0.jpg to painting_9.jpg in the mini-game folder.
            return saveJpeg(gen, miniGamePath("painting_" + std::to_string(i) + ".jpg"), c, error);
        });
    }
}

void addPieces(std::vector<ContentJob>& jobs)
{
    // Stand-in of a grid tile: exactly 80 x 80, every pixel a hit (pixel flags 0).
    addJob(jobs, "puzzle proxy", [](Generator& gen, std::string& error) {
        // One flat mid-brown over the whole canvas, with the encoding switched to Png24.
        Canvas c(80, 80);
        cairo_set_source_rgb(c.cr(), 0.5, 0.4, 0.3);
        cairo_paint(c.cr());
        hli::HliImage settings = spriteSettings("Puzzle Tile");
        settings.encoding = hli::Encoding::Png24;
        settings.pixelFlags = hli::flags::none;
        return saveSprite(gen, piecePath("0000_035_DummyForPuzzleProxy.hli"), c, 1, settings, error);
    });
    addJob(jobs, "tile drop shadow", [](Generator& gen, std::string& error) {
        // 94 x 94 leaves room for the blurred shadow of the 80 px square placed at (9, 9), 9 px
        // from the top and left and 5 px from the bottom and right.
        Canvas c(94, 94);
        softShadow(
            c, [](cairo_t* cr) { cairo_rectangle(cr, 9, 9, 80, 80); }, 3, 3, 3, hex(0, 0.75));
        return saveSprite(gen, piecePath("0000_034b_PuzzlePieceDropShadow.hli"), c, 1, spriteSettings(), error);
    });
    addJob(jobs, "tile bevel", [](Generator& gen, std::string& error) {
        Canvas c(94, 94);
        cairo_t* cr = c.cr();
        // Lit top-left edges, shaded bottom-right edges around the transparent 80 x 80 centre.
        cairo_rectangle(cr, 1, 1, 92, 92);
        cairo_rectangle(cr, 7, 7, 80, 80);
        // With the even-odd rule the second rectangle becomes a hole, leaving a 6 px ring between
        // 1..93 and 7..87.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        setGradient(cr, 0, 0, 94, 94, hex(0xFFF0C0, 0.95), hex(0x4A2E0C, 0.95));
        cairo_fill(cr);
        // Two 1 px lines on half-pixel coordinates: a dark one along the hole's edge and a gold
        // one along the ring's outer edge.
        cairo_rectangle(cr, 7.5, 7.5, 79, 79);
        cairo_set_line_width(cr, 1);
        cairo_set_source_rgba(cr, 0.15, 0.08, 0.02, 0.9);
        cairo_stroke(cr);
        cairo_rectangle(cr, 1.5, 1.5, 91, 91);
        setGold(cr, 0, 0, 94, 94);
        cairo_stroke(cr);
        return saveSprite(gen, piecePath("0000_034c_PuzzlePieceBevel.hli"), c, 1, spriteSettings(), error);
    });
    // Triangle mirror block at rotation 0: the upper-left half of the 80 px cell (offset 8),
    // its mirrored hypotenuse from bottom-left to top-right facing down-right. Frame 0 lit,
    // frame 1 unlit.
    addJob(jobs, "triangle mirror block", [](Generator& gen, std::string& error) {
        // The block body is 80 px on its sides and sits 8 px in from the top and left of each 96 x
        // 96 frame.
        Canvas strip = frameStrip(96, 96, 2, [](cairo_t* cr, int f) {
            const bool lit = f == 0;
            // Body triangle (8, 8), (88, 8), (8, 88): the upper-left half, with its hypotenuse on
            // x + y = 96.
            polygon(cr, {8, 8, 88, 8, 8, 88});
            setGradient(cr, 8, 8, 48, 48, hex(0x7A4A26), hex(0x301A0C));
            cairo_fill_preserve(cr);
            cairo_set_source_rgba(cr, 0.15, 0.08, 0.03, 1);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            // Gold corner boss.
            cairo_arc(cr, 24, 24, 7, 0, 2 * kPi);
            // The boss sits at (24, 24), well inside the body and away from the mirror edge.
            setGold(cr, 17, 17, 31, 31);
            cairo_fill(cr);
            // The mirror face along the hypotenuse.
            polygon(cr, {88, 8, 8, 88, 17, 88, 88, 17});
            // The mirror band lies between x + y = 96 and x + y = 105, just outside the body on
            // its lower-right side, about 9 / sqrt 2 = 6.4 px thick.
            if (lit)
                setGradient(cr, 88, 8, 8, 88, hex(0xFFFFFF), hex(0xBFD8FF));
            else
                setSilver(cr, 88, 8, 8, 88);
            cairo_fill(cr);
            if (lit) {
                // The halo is drawn and blurred on its own canvas so the blur touches only the
                // glow line, then painted over the finished block.
                Canvas halo(96, 96);
                cairo_t* h = halo.cr();
                cairo_move_to(h, 88, 8);
                cairo_line_to(h, 8, 88);
                cairo_set_line_width(h, 6);
                cairo_set_source_rgba(h, 1, 0.95, 0.75, 0.9);
                cairo_stroke(h);
                blur(halo, 3);
                cairo_set_source_surface(cr, halo.surface(), 0, 0);
                cairo_paint(cr);
            }
        });
        return saveSprite(gen, piecePath("0000_032b_TriangleBlockMirrorOff&On.hli"), strip, 2,
                          spriteSettings("Mirror Block"), error);
    });
    // A beam sprite's file, canvas size and whether its line runs along x or along y.
    struct Beam {
        const char* file;
        int w, h;
        bool horizontal;
    };
    // The two variants are transposes, 80 x 62 and 62 x 80, with the 80 px length equal to the
    // board's cell size.
    for (const Beam& b : {Beam{"0000_032e_LightBeamHorizontal.hli", 80, 62, true},
                          Beam{"0000_032f_LightBeamVertical.hli", 62, 80, false}}) {
        // b is captured by value because the braced list of Beams ends with this loop, while the
        // stored job outlives it.
        addJob(jobs, b.file, [b](Generator& gen, std::string& error) {
            Canvas c(b.w, b.h);
            cairo_t* cr = c.cr();
            // A soft halo and a bright core along the middle line (y 31 or x 31), full length.
            for (const auto& [width, alpha] : {std::pair{14.0, 0.18}, std::pair{8.0, 0.35}, std::pair{3.0, 1.0}}) {
                // The line is added again on every pass because cairo_stroke consumes the path;
                // the narrower, stronger passes stack on the wider ones so the brightness rises
                // toward the centre.
                if (b.horizontal) {
                    cairo_move_to(cr, 0, 31);
                    cairo_line_to(cr, b.w, 31);
                } else {
                    cairo_move_to(cr, 31, 0);
                    cairo_line_to(cr, 31, b.h);
                }
                cairo_set_line_width(cr, width);
                cairo_set_source_rgba(cr, 1, 0.93, 0.65, alpha);
                cairo_stroke(cr);
            }
            return saveSprite(gen, piecePath(b.file), c, 1, spriteSettings("Light Beam"), error);
        });
    }
}

} // namespace

// Queues every mini-game picture job in a fixed order: two backgrounds, nine grid pictures, ten
// paintings, then the six piece sprites.
void addMiniGameJobs(std::vector<ContentJob>& jobs)
{
    addBackgrounds(jobs);
    addGridPictures(jobs);
    addPaintings(jobs);
    addPieces(jobs);
}

} // namespace contentgen::pic
