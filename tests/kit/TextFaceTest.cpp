/*
 * Tests kit::TextFace in a live 800x600 window: widths from advance and measure, metrics per pixel
 * height, alignment, colour, wrapping and justification, glyphs after device loss or a new window,
 * glyph pages, and load errors. The fixture opens the window, loads a font at 20 pixels, sets
 * white and clears to black, so any pixel with a non-zero RGB part is ink. Drawn output is read
 * back by capturing the back buffer into a kit::Picture, either as the bounding box of its ink or
 * as a band of whole rows. Two drawings that should match are compared band against band, pixel
 * for pixel.
 */
#include "kit/Picture.h"
#include "kit/TextFace.h"
#include "kit/Window.h"

#include "TempFolder.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

// SetUp asserts that this file loads, so the fixture's tests stop if it cannot be read.
const char* const kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Columns and rows of the back buffer that hold ink (anything but the black background).
struct Ink {
    // -1 means no ink was found. Once a pixel is found all four fields are set, so left alone is
    // enough to tell.
    int left = -1, right = -1, top = -1, bottom = -1;
    bool any() const { return left >= 0; }
};

class TextFaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(window_.open(800, 600, false, "text face test"));
        ASSERT_TRUE(face_.load(kFont, 20));
        face_.setColor(kit::Color{1, 1, 1, 1});
        window_.clear(0x000000);
    }

    // The back buffer's pixels as they are now.
    std::vector<std::uint32_t> snapshot()
    {
        kit::Picture shot;
        EXPECT_TRUE(shot.captureBackBuffer());
        return shot.pixels();
    }

    // Bounding box of ink in the half-open rectangle x1..x2-1, y1..y2-1. Rows lie 800 pixels apart
    // in the capture, matching the window width.
    Ink inkIn(int x1, int y1, int x2, int y2)
    {
        const std::vector<std::uint32_t> px = snapshot();
        Ink ink;
        for (int y = y1; y < y2; ++y) {
            for (int x = x1; x < x2; ++x) {
                if ((px[static_cast<std::size_t>(y) * 800 + static_cast<std::size_t>(x)] & 0x00FFFFFFu) != 0) {
                    ink.left = ink.left < 0 ? x : std::min(ink.left, x);
                    ink.right = std::max(ink.right, x);
                    ink.top = ink.top < 0 ? y : std::min(ink.top, y);
                    ink.bottom = std::max(ink.bottom, y);
                }
            }
        }
        return ink;
    }

    // One band of rows of the back buffer.
    std::vector<std::uint32_t> band(int y1, int y2)
    {
        const std::vector<std::uint32_t> px = snapshot();
        // Rows y1 to y2 - 1 as one flat vector of 800 pixels per row.
        return {px.begin() + y1 * 800, px.begin() + y2 * 800};
    }

    kit::Window window_;
    kit::TextFace face_;
};

TEST_F(TextFaceTest, MeasureIsTheSumOfAdvancesPlusSpacing)
{
    EXPECT_GT(face_.advance('W'), face_.advance('i'));
    EXPECT_GT(face_.advance(' '), 0.0f);
    // A newline takes no width.
    EXPECT_EQ(face_.advance('\n'), 0.0f);

    struct Case {
        std::string text;
        float spacing;
    };
    // Spacing is added after every character, the last included. For example, "Paused" with
    // spacing 2 measures its six advances plus 12. The empty text measures 0, and spacing may be
    // negative.
    for (const Case& c : std::vector<Case>{
             {"", 0.0f}, {"Hidden objects", 0.0f}, {"Paused", 2.0f}, {"caf\xE9 \x93quoted\x94", 1.5f}, {"x", -1.0f}}) {
        float expected = 0.0f;
        for (const char ch : c.text) {
            // Bytes are passed as unsigned char, so those above 0x7F do not become negative codes.
            expected += face_.advance(static_cast<unsigned char>(ch)) + c.spacing;
        }
        EXPECT_FLOAT_EQ(face_.measure(c.text, c.spacing), expected) << c.text;
    }
    // Windows-1252 punctuation has glyphs; bytes that stand for nothing take no room.
    EXPECT_GT(face_.advance(0x93), 0.0f);
    EXPECT_EQ(face_.advance(0x81), 0.0f);

    const std::string tooLong(5000, 'a');
    EXPECT_FLOAT_EQ(face_.measure(tooLong), 4095 * face_.advance('a')) << "texts are cut at 4095 characters";
}

TEST_F(TextFaceTest, HeightChangesKeepEachSizesMetrics)
{
    const float advanceAt20 = face_.advance('M');
    const int lineAt20 = face_.lineHeight();
    // A 20-pixel face has lines at least 20 pixels apart.
    EXPECT_GE(lineAt20, 20);
    ASSERT_TRUE(face_.setPixelHeight(40));
    EXPECT_EQ(face_.pixelHeight(), 40);
    // Doubling the height must nearly double the widths and the line height. The factor 1.8 leaves
    // room for rounding.
    EXPECT_GT(face_.advance('M'), advanceAt20 * 1.8f);
    EXPECT_GT(face_.lineHeight(), lineAt20 * 18 / 10);
    ASSERT_TRUE(face_.setPixelHeight(20));
    // Going back to 20 must restore exactly the earlier metrics, not values scaled down from 40.
    EXPECT_FLOAT_EQ(face_.advance('M'), advanceAt20);
    EXPECT_EQ(face_.lineHeight(), lineAt20);
    // Height 0 is refused, and the height stays 20.
    EXPECT_FALSE(face_.setPixelHeight(0));
    EXPECT_EQ(face_.pixelHeight(), 20);
}

TEST_F(TextFaceTest, AlignmentPlacesTheLineAroundX)
{
    const std::string text = "Silverpane";
    const float width = face_.measure(text);

    // Drawn left-aligned so that the line ends at 400. The right-aligned and centred draws below
    // must give this same band, pixel for pixel.
    face_.draw(text, 400.0f - width, 100.0f, kit::Align::Left);
    const std::vector<std::uint32_t> left = band(100, 100 + face_.lineHeight());
    const Ink leftInk = inkIn(0, 0, 800, 600);
    ASSERT_TRUE(leftInk.any());
    EXPECT_GE(leftInk.left, static_cast<int>(400.0f - width));
    EXPECT_LE(leftInk.right, 400);
    EXPECT_GE(leftInk.top, 100);
    EXPECT_LT(leftInk.bottom, 100 + face_.lineHeight());

    window_.clear(0x000000);
    face_.draw(text, 400.0f, 100.0f, kit::Align::Right);
    EXPECT_EQ(band(100, 100 + face_.lineHeight()), left) << "right-aligned text ends at x";

    window_.clear(0x000000);
    // Centred on 400 - width / 2, the line spans 400 - width to 400, the same as the left-aligned
    // draw.
    face_.draw(text, 400.0f - width / 2.0f, 100.0f, kit::Align::Centre);
    EXPECT_EQ(band(100, 100 + face_.lineHeight()), left) << "centred text is centred on x";
}

TEST_F(TextFaceTest, ColourAndOpacityReachThePixels)
{
    face_.setColor(kit::Color::fromArgb(0xFFFFFFFF));
    face_.draw("IIII", 10, 10);
    std::uint32_t brightest = 0;
    for (const std::uint32_t p : band(10, 40)) {
        brightest = std::max(brightest, p & 0x00FFFFFFu);
    }
    EXPECT_EQ(brightest, 0x00FFFFFFu) << "opaque white";

    window_.clear(0x000000);
    face_.setColor(kit::Color::fromArgb(0x80FF0000));
    face_.draw("IIII", 10, 10);
    std::uint32_t red = 0;
    for (const std::uint32_t p : band(10, 40)) {
        EXPECT_EQ(p & 0x0000FFFFu, 0u) << "no green or blue";
        red = std::max(red, (p >> 16) & 0xFFu);
    }
    // Alpha 0x80 is 128/255 of full red over black, so about 128.
    EXPECT_NEAR(static_cast<int>(red), 128, 2) << "half-transparent red over black";
}

TEST_F(TextFaceTest, WrappingCountsRowsAndBreaksLongWords)
{
    const float w = face_.advance('W');
    struct Case {
        std::string text;
        float width;
        int rows;
    };
    const std::string two = "aa bb";
    // Traced: a column of 3w + 0.5 fits three Ws, so ten Ws make rows of 3, 3, 3 and 1, four in
    // all. "\n\n" gives three empty rows, a final newline opens a second row, and the empty text
    // has none.
    for (const Case& c : std::vector<Case>{
             {"", 300.0f, 0},
             {"single", 300.0f, 1},
             {"one\ntwo", 300.0f, 2},
             {"one\r\ntwo\r\nthree", 300.0f, 3},
             {"ends with a break\n", 300.0f, 2},
             {"\n\n", 300.0f, 3},
             {"WWWWWWWWWW", 3.0f * w + 0.5f, 4},   // broken where it overflows
             {two + " cc", face_.measure(two), 2}, // exactly fits the first two words
             {two, face_.measure(two), 1},
             {two, face_.measure(two) - 1.0f, 2},
             {"trailing spaces do not wrap    ", face_.measure("trailing spaces do not wrap"), 1},
         }) {
        EXPECT_EQ(face_.wrappedLineCount(c.text, c.width), c.rows) << c.text;
        EXPECT_EQ(face_.wrappedHeight(c.text, c.width), c.rows * face_.lineHeight()) << c.text;
        // drawWrapped returns the y just below its last row: 50 plus rows times the line height.
        EXPECT_EQ(face_.drawWrapped(c.text, 0.0f, 50.0f, c.width, kit::Align::Left), 50 + c.rows * face_.lineHeight())
            << c.text;
    }
    // Spacing makes every character wider, so the same column holds fewer words per row.
    const std::string words = "the quick brown fox jumps over the lazy dog";
    EXPECT_GT(face_.wrappedLineCount(words, 200.0f, 4.0f), face_.wrappedLineCount(words, 200.0f));
}

TEST_F(TextFaceTest, JustifiedRowsFillTheColumnExceptTheLast)
{
    const std::string text = "Grandfather kept the deed behind the ninth mirror of the castle";
    const int x = 100, width = 300, y = 50;
    const int rowHeight = face_.lineHeight();
    const int rows = face_.wrappedLineCount(text, width);
    ASSERT_GE(rows, 2);

    // The first row's words: the longest run of words that fits.
    std::string firstRow;
    std::string lastWord;
    // Grows the prefix one word at a time, always measured from the text's start so the spaces
    // count, until it would pass the column width. end is clamped to the text's length for the
    // last word, and pos steps past each space.
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t end = std::min(text.find(' ', pos), text.size());
        const std::string candidate = firstRow.empty() ? text.substr(0, end) : text.substr(0, end);
        if (face_.measure(candidate) > static_cast<float>(width)) {
            break;
        }
        firstRow = candidate;
        lastWord = text.substr(pos, end - pos);
        pos = end + 1;
    }
    ASSERT_FALSE(lastWord.empty());

    face_.drawWrapped(text, x, y, width, kit::Align::Justified);
    // Ink of the first row only, y to y + rowHeight.
    const Ink justified = inkIn(0, y, 800, y + rowHeight);
    const std::vector<std::uint32_t> lastRowJustified = band(y + (rows - 1) * rowHeight, y + rows * rowHeight);

    window_.clear(0x000000);
    // The first row's last word drawn flush right at the column edge marks where the justified
    // row's last glyph must end.
    face_.draw(lastWord, static_cast<float>(x + width), static_cast<float>(y), kit::Align::Right);
    const Ink flushRight = inkIn(0, y, 800, y + rowHeight);
    EXPECT_EQ(justified.right, flushRight.right) << "the first row's last glyph ends at the column's edge";

    window_.clear(0x000000);
    face_.draw(firstRow, static_cast<float>(x), static_cast<float>(y));
    const Ink natural = inkIn(0, y, 800, y + rowHeight);
    EXPECT_EQ(justified.left, natural.left);
    EXPECT_LT(natural.right, justified.right - 3) << "the row was spread, not drawn at its natural width";

    window_.clear(0x000000);
    face_.drawWrapped(text, x, y, width, kit::Align::Left);
    EXPECT_EQ(band(y + (rows - 1) * rowHeight, y + rows * rowHeight), lastRowJustified)
        << "a paragraph's last row stays left-aligned";
}

TEST_F(TextFaceTest, RightAndCentredRowsSitInTheColumn)
{
    const std::string text = "a mirror shard\nkey";
    const int x = 200, width = 400, y = 300;
    // The explicit newline gives two rows, each aligned on its own within x to x + width. They
    // must equal single-line draws at the column's right edge, and later at its middle.
    face_.drawWrapped(text, x, y, width, kit::Align::Right);
    const std::vector<std::uint32_t> right = band(y, y + 2 * face_.lineHeight());
    window_.clear(0x000000);
    face_.draw("a mirror shard", x + width, y, kit::Align::Right);
    face_.draw("key", x + width, y + face_.lineHeight(), kit::Align::Right);
    EXPECT_EQ(band(y, y + 2 * face_.lineHeight()), right);

    window_.clear(0x000000);
    face_.drawWrapped(text, x, y, width, kit::Align::Centre);
    const std::vector<std::uint32_t> centred = band(y, y + 2 * face_.lineHeight());
    window_.clear(0x000000);
    face_.draw("a mirror shard", x + width / 2.0f, y, kit::Align::Centre);
    face_.draw("key", x + width / 2.0f, y + face_.lineHeight(), kit::Align::Centre);
    EXPECT_EQ(band(y, y + 2 * face_.lineHeight()), centred);
}

TEST_F(TextFaceTest, GlyphsComeBackAfterDeviceLossAndANewWindow)
{
    face_.draw("Castle", 10, 10);
    const std::vector<std::uint32_t> before = band(10, 40);

    window_.simulateDeviceLoss();
    window_.clear(0x000000);
    face_.draw("Castle", 10, 10);
    EXPECT_EQ(band(10, 40), before);

    window_.destroy();
    ASSERT_TRUE(window_.open(800, 600, false, "text face test again"));
    window_.clear(0x000000);
    face_.draw("Castle", 10, 10);
    EXPECT_EQ(band(10, 40), before);
}

// At this height the characters fill more than one glyph page. Each must still draw exactly the
// font engine's picture of it, framed by nothing, whatever order the pages were filled in.
TEST_F(TextFaceTest, EveryGlyphOverSeveralPagesDrawsTheFontsOwnPicture)
{
    constexpr int kHeight = 100;
    ASSERT_TRUE(face_.setPixelHeight(kHeight));
    std::string characters; // those that stand for the same code point in Latin-1
    // Skips 0x7F to 0x9F, leaving 95 printable ASCII and 96 upper Latin-1 characters, 191 in all.
    for (int c = 0x20; c <= 0xFF; ++c) {
        if (c < 0x7F || c >= 0xA0) {
            characters += static_cast<char>(c);
        }
    }
    // The pages are filled last character first, off screen.
    face_.draw(std::string(characters.rbegin(), characters.rend()), 0.0f, -1000.0f);

    // SDL_ttf opens the same font at the same size to give the reference picture of each glyph.
    TTF_Font* font = TTF_OpenFont(kFont, kHeight);
    ASSERT_NE(font, nullptr);
    constexpr int x = 100, y = 100;
    for (const char ch : characters) {
        const auto c = static_cast<unsigned char>(ch);
        SCOPED_TRACE("character " + std::to_string(c));
        // The blended surface carries the glyph's coverage in its alpha. A null result is treated
        // as a glyph with no ink.
        SDL_Surface* glyph = TTF_RenderGlyph32_Blended(font, c, SDL_Color{255, 255, 255, 255});
        if (glyph == nullptr) {
            continue; // no ink
        }
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        ASSERT_EQ(TTF_GlyphMetrics32(font, c, &minX, &maxX, &minY, &maxY, &advance), 0);
        window_.clear(0x000000);
        face_.draw(std::string(1, ch), x, y);
        const std::vector<std::uint32_t> shown = snapshot();
        // The reference surface is placed at x, or further left by minX when the glyph starts left
        // of the pen. Its top row goes at y.
        const int left = x + std::min(0, minX);
        int wrong = 0;
        // The loops run one pixel past each side of the surface, where the expected alpha is 0, so
        // any frame or stray ink around the glyph counts as wrong.
        for (int gy = -1; gy <= glyph->h; ++gy) {
            for (int gx = -1; gx <= glyph->w; ++gx) {
                const bool inside = gx >= 0 && gy >= 0 && gx < glyph->w && gy < glyph->h;
                // pitch is in bytes, so pitch / 4 is the row stride in 32-bit pixels. The top byte
                // is alpha.
                const int alpha =
                    inside ? static_cast<int>(
                                 static_cast<const std::uint32_t*>(glyph->pixels)[gy * glyph->pitch / 4 + gx] >> 24)
                           : 0;
                const std::uint32_t p =
                    shown[static_cast<std::size_t>(y + gy) * 800 + static_cast<std::size_t>(left + gx)];
                // White over black at the glyph's opacity, give or take the blender's rounding.
                for (int shift = 0; shift < 24; shift += 8) {
                    // White at alpha a over black leaves a in each of the three channels. Each
                    // channel that is off by more than 1 adds one to wrong.
                    wrong += std::abs(static_cast<int>((p >> shift) & 0xFF) - alpha) > 1 ? 1 : 0;
                }
            }
        }
        SDL_FreeSurface(glyph);
        EXPECT_EQ(wrong, 0);
    }
    TTF_CloseFont(font);
}

TEST(TextFaceLoad, FilesThatAreNotFontsAreErrorsNamingThem)
{
    kittest::TempFolder dir;
    const std::string notAFont = dir.file("notes.ttf");
    std::ofstream(notAFont) << "this is not a font file at all, just some words\n";
    const std::string missing = dir.file("missing.ttf");

    for (const std::string& path : {notAFont, missing}) {
        kit::TextFace face;
        const kit::Status st = face.load(path, 20);
        EXPECT_FALSE(st) << path;
        EXPECT_NE(st.message.find(path), std::string::npos) << st.message;
        EXPECT_FALSE(face.isLoaded());
        // A face that failed to load measures every text as 0.
        EXPECT_EQ(face.measure("abc"), 0.0f);
        face.draw("abc", 0, 0); // harmless without a face or a window
    }
    kit::TextFace face;
    // Height 0 is refused even with a valid font file. 14 then loads and is kept as the pixel
    // height.
    EXPECT_FALSE(face.load(kFont, 0));
    EXPECT_TRUE(face.load(kFont, 14));
    EXPECT_EQ(face.pixelHeight(), 14);
}

} // namespace
