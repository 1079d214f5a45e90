/*
 * Exercises kit::Picture in a live window from kittest::WindowFixture. Pictures are built from
 * files written through SDL_image, from raw ARGB arrays, from adopted shared buffers or from
 * captures of the back buffer, and are then blitted and read back pixel by pixel with
 * window.readPixel. Expected colours come from over(), which blends a straight-alpha pixel onto an
 * opaque background, and pixelNear allows for rounding. One test changes a global texture-size
 * limit through kit::internal::setMaxTextureSide, and the fixture's TearDown resets it so no later
 * test inherits it. Every file goes into the fixture's TempFolder, which is removed with the
 * fixture.
 */
#include "kit/Picture.h"
#include "kit/Window.h"

#include "TempFolder.h"
#include "WindowFixture.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <fstream>
#include <random>
#include <string>
#include <algorithm>
#include <memory>
#include <vector>

namespace {

using kittest::pixelNear;

// 4x2 with alpha: six distinct opaque colours, one clear pixel and one half-transparent red.
const std::vector<std::uint32_t> kPattern = {
    0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0x00FFFFFF, //
    0xFFFFFF00, 0xFF00FFFF, 0xFFFF00FF, 0x80FF0000,
};
// Row length of kPattern: pixel (sx, sy) is kPattern[sy * kPatternW + sx], so (3,1) is index 7,
// the half-transparent red.
constexpr int kPatternW = 4;
constexpr int kPatternH = 2;

bool savePicture(const std::string& path, const std::vector<std::uint32_t>& argb, int w, int h, bool jpeg = false)
{
    // SDL_CreateRGBSurfaceWithFormatFrom wraps the given memory instead of copying it and takes a
    // non-const pointer, so the pixels are copied into a local vector that outlives the surface.
    // The pitch is w * 4 because each ARGB8888 pixel is four bytes.
    std::vector<std::uint32_t> copy = argb;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(copy.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        return false;
    }
    // Both SDL_image savers return 0 on success, which becomes true. JPEG quality is set to the
    // maximum, 100.
    const int rc = jpeg ? IMG_SaveJPG(surface, path.c_str(), 100) : IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    return rc == 0;
}

// Reads the whole file through istreambuf_iterator. A file that cannot be opened yields an empty
// vector.
std::vector<char> readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const std::string& path, const std::vector<char>& bytes)
{
    // The temporary stream creates or truncates the file even when bytes is empty, which is how
    // the empty.png case gets a zero-length file.
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Source-over of a straight-alpha pixel on an opaque background.
std::uint32_t over(std::uint32_t src, std::uint32_t background)
{
    // Worked example: the pattern's 0x80FF0000 over the test background 0xFF203040 gives a =
    // 128/255 ≈ 0.502. Red is then 255·0.502 + 0x20·0.498 ≈ 144, green ≈ 24 and blue ≈ 32, which
    // is 0xFF901820.
    const double a = (src >> 24) / 255.0;
    std::uint32_t out = 0xFF000000u;
    // shift visits blue (0), green (8) and red (16). Alpha keeps the 0xFF it started with, because
    // the background is opaque.
    for (int shift = 0; shift < 24; shift += 8) {
        const double s = (src >> shift) & 0xFF;
        const double b = (background >> shift) & 0xFF;
        out |= static_cast<std::uint32_t>(std::lround(s * a + b * (1.0 - a))) << shift;
    }
    return out;
}

class PictureTest : public kittest::WindowFixture {
protected:
    void TearDown() override
    {
        // Resets the limit to 0, the first value the split loop uses, before the window goes away.
        // A test that stops early therefore cannot leave a small limit behind.
        kit::internal::setMaxTextureSide(0);
        WindowFixture::TearDown();
    }

    kittest::TempFolder folder;
};

TEST_F(PictureTest, PngWithAlphaLandsWhereExpectedWhenMovedTurnedAndMirrored)
{
    const std::string path = folder.file("pattern.png");
    ASSERT_TRUE(savePicture(path, kPattern, kPatternW, kPatternH));
    kit::Picture picture;
    const kit::Status loaded = picture.load(path);
    ASSERT_TRUE(loaded) << loaded.message;
    ASSERT_EQ(picture.width(), kPatternW);
    ASSERT_EQ(picture.height(), kPatternH);
    EXPECT_EQ(picture.pixels(), kPattern);

    struct Case {
        float angle; // counter-clockwise
        bool mirrorX, mirrorY;
    };
    const Case cases[] = {{0, false, false},  {0, true, false},  {0, false, true},
                          {90, false, false}, {90, true, false}, {180, false, false},
                          {270, false, true}, {90, true, true},  {-90, false, false}};
    // Destination of the unturned top-left corner. For the 4x2 pattern, the centre that every turn
    // is made about is (102, 51).
    const int dx = 100;
    const int dy = 50;
    // window.clear takes only the RGB part, but readPixel returns opaque ARGB, so comparisons use
    // the value with its alpha byte set.
    const std::uint32_t background = 0xFF203040;
    // Also with the picture split into several textures, as on devices with small texture limits.
    for (int maxSide : {0, 3, 1}) {
        kit::internal::setMaxTextureSide(maxSide);
        // The texture is dropped at each new limit, so the blits below cannot reuse a texture made
        // under the previous limit.
        picture.releaseTexture();
        for (const Case& c : cases) {
            SCOPED_TRACE("angle " + std::to_string(c.angle) + " mirror " + std::to_string(c.mirrorX) +
                         std::to_string(c.mirrorY) + " max texture side " + std::to_string(maxSide));
            window.clear(background & 0xFFFFFF);
            if (c.angle == 0) {
                picture.blit(0, 0, kPatternW, kPatternH, dx, dy, c.mirrorX, c.mirrorY);
            } else {
                picture.blitRotated(0, 0, kPatternW, kPatternH, dx, dy, c.angle, 1.0f, c.mirrorX, c.mirrorY);
            }
            // Counts the pixels that differ from the background in x 92..111, y 42..57. That area
            // holds every placement the cases produce, so any stray pixel pushes the count past 7.
            int changed = 0;
            for (int y = dy - 8; y < dy + 8; ++y) {
                for (int x = dx - 8; x < dx + 12; ++x) {
                    changed += window.readPixel(x, y) != background;
                }
            }
            EXPECT_EQ(changed, 7) << "every pixel but the clear one shows, nothing else";
            // The cases turn only by multiples of 90 degrees, so cos and sin round to -1, 0 or 1
            // and every pixel centre lands on an exact half position.
            const double turn = c.angle * M_PI / 180.0;
            const double cs = std::round(std::cos(turn));
            const double sn = std::round(std::sin(turn));
            for (int sy = 0; sy < kPatternH; ++sy) {
                for (int sx = 0; sx < kPatternW; ++sx) {
                    // Mirror within the picture, then turn about its centre (counter-clockwise on a
                    // screen whose y points down).
                    const double u = (c.mirrorX ? kPatternW - 1 - sx : sx) + 0.5 - kPatternW / 2.0;
                    const double v = (c.mirrorY ? kPatternH - 1 - sy : sy) + 0.5 - kPatternH / 2.0;
                    // Trace for 90 degrees, no mirror, source (0,0): cs = 0, sn = 1, u = -1.5, v =
                    // -0.5. That gives x = floor(102 - 0.5) = 101 and y = floor(51 + 1.5) = 52, so
                    // the top-left pixel ends at the bottom-left of the upright 2x4 shape. floor
                    // maps the pixel centre to its pixel index.
                    const int x = static_cast<int>(std::floor(dx + kPatternW / 2.0 + cs * u + sn * v));
                    const int y = static_cast<int>(std::floor(dy + kPatternH / 2.0 - sn * u + cs * v));
                    EXPECT_TRUE(pixelNear(window.readPixel(x, y), over(kPattern[sy * kPatternW + sx], background)))
                        << "source " << sx << "," << sy << " at " << x << "," << y;
                }
            }
        }
    }
}

TEST_F(PictureTest, TintAndOpacityChangeThePixels)
{
    const std::vector<std::uint32_t> white(4, 0xFFFFFFFF);
    kit::Picture picture;
    ASSERT_TRUE(picture.fromPixels(white.data(), 2, 2, true));
    struct Case {
        kit::Color color;
        float extraAlpha; // < 0: plain blit
        std::uint32_t background, expected;
    };
    // Worked example: tint (0, 0, 1, 0.5) over red gives red 0.5·255 ≈ 0x80 from the background
    // and blue ≈ 0x80 from the tint, so 0xFF800080. An extra alpha of 0.5 combined with the tint's
    // 0.5 expects a quarter of white over black, 0x40 per channel. Alpha 0 from either source
    // leaves the background.
    const Case cases[] = {
        {{1, 1, 1, 1}, -1, 0x000000, 0xFFFFFFFF},      {{1, 0.5f, 0, 1}, -1, 0x000000, 0xFFFF8000},
        {{1, 1, 1, 0.5f}, -1, 0x000000, 0xFF808080},   {{0, 0, 1, 0.5f}, -1, 0xFF0000, 0xFF800080},
        {{1, 1, 1, 0.5f}, 0.5f, 0x000000, 0xFF404040}, {{1, 1, 1, 1}, 0.0f, 0x336699, 0xFF336699},
        {{1, 1, 1, 0}, -1, 0x336699, 0xFF336699},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.color.r) + " " + std::to_string(c.color.g) + " " + std::to_string(c.color.b) +
                     " " + std::to_string(c.color.a) + " extra " + std::to_string(c.extraAlpha));
        window.clear(c.background);
        picture.setBlitColor(c.color);
        if (c.extraAlpha < 0) {
            picture.blit(0, 0, 2, 2, 10, 10);
        } else {
            // Angle 0 and scale 1 make this an unturned blit. It differs from the plain one only
            // by the extra alpha.
            picture.blitRotatedAlpha(0, 0, 2, 2, 10, 10, 0, 1, c.extraAlpha);
        }
        EXPECT_TRUE(pixelNear(window.readPixel(10, 10), c.expected));
        EXPECT_TRUE(pixelNear(window.readPixel(11, 11), c.expected));
        // The picture covers (10,10) to (11,11) only, so (12,12) must still show the cleared
        // background.
        EXPECT_EQ(window.readPixel(12, 12), 0xFF000000u | c.background);
    }
}

TEST_F(PictureTest, StretchedBlitsFillTheDestinationAndReversedCornersMirror)
{
    const std::uint32_t R = 0xFFFF0000, G = 0xFF00FF00, B = 0xFF0000FF, W = 0xFFFFFFFF;
    const std::vector<std::uint32_t> quad = {R, G, B, W};
    kit::Picture picture;
    ASSERT_TRUE(picture.fromPixels(quad.data(), 2, 2, true));
    struct Case {
        float x1, y1, x2, y2, angle;
        std::uint32_t topLeft, topRight, bottomLeft, bottomRight;
    };
    // Each source pixel fills a 10x5 block of the 20x10 destination. x1 greater than x2 swaps the
    // columns, y1 greater than y2 swaps the rows, and 180 degrees swaps both, as the expected
    // corners show.
    const Case cases[] = {
        {10, 10, 30, 20, 0, R, G, B, W},
        {30, 10, 10, 20, 0, G, R, W, B},
        {10, 20, 30, 10, 0, B, W, R, G},
        {10, 10, 30, 20, 180, W, B, G, R},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x1) + "," + std::to_string(c.y1) + " " + std::to_string(c.x2) + "," +
                     std::to_string(c.y2) + " angle " + std::to_string(c.angle));
        window.clear(0);
        picture.blitStretchedRotated(0, 0, 2, 2, c.x1, c.y1, c.x2, c.y2, c.angle, 1.0f);
        // (19,14) is the last pixel of the top-left block. (30,15), (15,20) and (9,15) lie just
        // outside the right, bottom and left edges, so the end coordinates are exclusive.
        EXPECT_EQ(window.readPixel(10, 10), c.topLeft);
        EXPECT_EQ(window.readPixel(19, 14), c.topLeft);
        EXPECT_EQ(window.readPixel(20, 10), c.topRight);
        EXPECT_EQ(window.readPixel(29, 14), c.topRight);
        EXPECT_EQ(window.readPixel(10, 15), c.bottomLeft);
        EXPECT_EQ(window.readPixel(29, 19), c.bottomRight);
        EXPECT_EQ(window.readPixel(30, 15), 0xFF000000u);
        EXPECT_EQ(window.readPixel(15, 20), 0xFF000000u);
        EXPECT_EQ(window.readPixel(9, 15), 0xFF000000u);
    }

    // A source window: only the right column, stretched.
    window.clear(0);
    // The source runs from (1,0) to (2,2), only the right column, spread over an 8x8 destination.
    // G is expected on top, W below and nothing at x = 8.
    picture.blitStretched(1, 0, 2, 2, 0, 0, 8, 8);
    EXPECT_EQ(window.readPixel(0, 0), G);
    EXPECT_EQ(window.readPixel(7, 7), W);
    EXPECT_EQ(window.readPixel(8, 0), 0xFF000000u);

    // Filtering blends neighbours when enlarging; without it only the source colours appear.
    const std::vector<std::uint32_t> blackWhite = {0xFF000000, 0xFFFFFFFF};
    ASSERT_TRUE(picture.fromPixels(blackWhite.data(), 2, 1, true));
    picture.setBlitColor({});
    for (bool filtered : {false, true}) {
        window.clear(0);
        picture.setFiltered(filtered);
        // Each source pixel spans 100 destination columns, so x = 100 sits at the seam where
        // filtering mixes black and white. Only the blue byte is checked, since all three channels
        // are equal.
        picture.blitStretched(0, 0, 2, 1, 0, 0, 200, 4);
        const std::uint32_t middle = window.readPixel(100, 2) & 0xFF;
        if (filtered) {
            EXPECT_TRUE(middle > 0x20 && middle < 0xE0) << std::hex << middle;
        } else {
            EXPECT_TRUE(middle == 0 || middle == 0xFF) << std::hex << middle;
        }
    }
}

TEST_F(PictureTest, CapturedBackBufferEqualsWhatWasDrawn)
{
    kit::Picture pattern;
    ASSERT_TRUE(pattern.fromPixels(kPattern.data(), kPatternW, kPatternH, true));
    // The 0.75-alpha rectangle and the stretched pattern give the capture both blended and
    // unblended pixels.
    window.clear(0x224466);
    window.drawRect(100, 100, 300, 200, kit::Color{1, 0.5f, 0, 0.75f}, true);
    pattern.blitStretched(0, 0, 4, 2, 400, 300, 480, 340);

    kit::Picture capture;
    ASSERT_TRUE(capture.captureBackBuffer());
    ASSERT_EQ(capture.width(), 800);
    ASSERT_EQ(capture.height(), 600);
    std::vector<std::uint32_t> drawn;
    // Samples every 5th column and every 7th row of the 800x600 back buffer. The samples are kept
    // in drawn for the check after the capture is blitted back.
    for (int y = 0; y < 600; y += 7) {
        for (int x = 0; x < 800; x += 5) {
            drawn.push_back(window.readPixel(x, y));
            ASSERT_EQ(capture.pixel(x, y), drawn.back()) << x << "," << y;
        }
    }
    // Drawn back, it restores the screen.
    window.clear(0xFFFFFF);
    capture.blit(0, 0, 800, 600, 0, 0);
    std::size_t i = 0;
    for (int y = 0; y < 600; y += 7) {
        for (int x = 0; x < 800; x += 5) {
            ASSERT_EQ(window.readPixel(x, y), drawn[i++]) << x << "," << y;
        }
    }

    // Captured again while it holds a texture: its buffer is reused and the next blit shows the
    // new frame, not the texture's old one.
    ASSERT_TRUE(capture.holdsTexture());
    const std::uint32_t* buffer = capture.pixels().data();
    window.clear(0x102030);
    ASSERT_TRUE(capture.captureBackBuffer());
    EXPECT_EQ(capture.pixels().data(), buffer);
    window.clear(0xFFFFFF);
    capture.blit(0, 0, 800, 600, 0, 0);
    // 0xFF102030 shows that the blit uploaded the new pixels rather than reusing the texture from
    // the first capture.
    EXPECT_EQ(window.readPixel(350, 150), 0xFF102030u);
}

TEST_F(PictureTest, JpegAndOpaquePngLoadOpaque)
{
    // JPEG has no alpha channel, and the PNG below is written without one, so the alpha of 0 here
    // must not reach the loaded pixels.
    const std::vector<std::uint32_t> colour(16 * 16, 0x003366CC); // alpha 0 must not matter
    for (bool jpeg : {true, false}) {
        SCOPED_TRACE(jpeg ? "jpeg" : "png");
        const std::string path = folder.file(jpeg ? "colour.jpg" : "colour.png");
        std::vector<std::uint32_t> opaque = colour;
        if (!jpeg) {
            // A PNG written from a 24-bit surface has no alpha channel at all.
            SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 24, SDL_PIXELFORMAT_RGB24);
            ASSERT_NE(rgb, nullptr);
            SDL_FillRect(rgb, nullptr, SDL_MapRGB(rgb->format, 0x33, 0x66, 0xCC));
            ASSERT_EQ(IMG_SavePNG(rgb, path.c_str()), 0);
            SDL_FreeSurface(rgb);
        } else {
            ASSERT_TRUE(savePicture(path, colour, 16, 16, true)) << IMG_GetError();
        }
        kit::Picture picture;
        const kit::Status loaded = picture.load(path);
        ASSERT_TRUE(loaded) << loaded.message;
        EXPECT_EQ(picture.width(), 16);
        EXPECT_EQ(picture.height(), 16);
        // The tolerance of 6 per channel allows for JPEG's lossy compression. The PNG case is held
        // to the same bound.
        EXPECT_TRUE(pixelNear(picture.pixel(5, 5), 0xFF3366CC, 6));
        EXPECT_EQ(picture.pixel(15, 15) >> 24, 0xFFu);
        // Column 16 is one past the width; pixel returns 0 for coordinates outside the picture.
        EXPECT_EQ(picture.pixel(16, 0), 0u) << "outside";
    }
}

TEST_F(PictureTest, BadFilesGiveAnErrorNamingTheFileAndKeepThePicture)
{
    const std::string good = folder.file("good.png");
    ASSERT_TRUE(savePicture(good, std::vector<std::uint32_t>(64 * 64, 0xFF808080), 64, 64));
    const std::vector<char> png = readBytes(good);
    // A fixed seed gives the same noise on every run, so a failure repeats.
    std::mt19937 random(7);
    std::vector<char> noise(4096);
    for (char& b : noise) {
        b = static_cast<char>(random());
    }
    // A fuzzer's find: a chunk after the header that claims more bytes than the file holds (the
    // reader once went on reading the same stale bytes for ever).
    std::vector<char> chunkPastTheEnd(png.begin(), png.begin() + 33); // signature and IHDR
    for (const char c : {'\0', '\0', '\x06', '\0', 'b', 'K', 'G', 'D'}) {
        chunkPastTheEnd.push_back(c);
    }
    chunkPastTheEnd.resize(chunkPastTheEnd.size() + 10, '\0');
    std::vector<char> jpegHeaded = noise;
    const char soi[] = {'\xFF', '\xD8', '\xFF', '\xE0'};
    std::copy(std::begin(soi), std::end(soi), jpegHeaded.begin());

    struct Case {
        std::string name;
        std::vector<char> bytes;
        bool create;
    };
    // missing.png is never written. Every other case is written first, the empty one included.
    const Case cases[] = {
        {"missing.png", {}, false},
        {"empty.png", {}, true},
        {"truncated.png", std::vector<char>(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2)),
         true},
        {"noise.jpg", noise, true},
        {"headed-noise.jpg", jpegHeaded, true},
        {"text.png", std::vector<char>{'h', 'e', 'l', 'l', 'o'}, true},
        {"chunk-past-the-end.png", chunkPastTheEnd, true},
    };
    kit::Picture picture;
    // A good 64x64 picture is loaded first, so each failure can be checked for keeping it.
    ASSERT_TRUE(picture.load(good));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.file(c.name);
        if (c.create) {
            writeBytes(path, c.bytes);
        }
        const kit::Status status = picture.load(path);
        ASSERT_FALSE(status);
        // The message must contain the full path and be more than 20 characters longer than it, so
        // it says more than the name.
        EXPECT_NE(status.message.find(path), std::string::npos) << status.message;
        EXPECT_GT(status.message.size(), path.size() + 20) << "says what went wrong: " << status.message;
        EXPECT_EQ(picture.width(), 64) << "the earlier picture is kept";
        EXPECT_TRUE(picture.isLoaded());
    }
}

TEST_F(PictureTest, LostTexturesAreUploadedAgainOnTheNextBlit)
{
    const std::vector<std::uint32_t> red(4, 0xFFFF0000);
    kit::Picture picture;
    ASSERT_TRUE(picture.fromPixels(red.data(), 2, 2, true));
    EXPECT_FALSE(picture.holdsTexture()) << "uploaded only when drawn";

    struct Case {
        std::string how;
        std::function<void()> lose;
    };
    // Pushes the event, then runs processMessages so the window handles it before the checks.
    auto pushRenderEvent = [this](Uint32 type) {
        SDL_Event e{};
        e.type = type;
        SDL_PushEvent(&e);
        window.processMessages();
    };
    const Case cases[] = {
        {"simulated", [this] { window.simulateDeviceLoss(); }},
        {"device reset", [&] { pushRenderEvent(SDL_RENDER_DEVICE_RESET); }},
        {"targets reset", [&] { pushRenderEvent(SDL_RENDER_TARGETS_RESET); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        window.clear(0);
        picture.blit(0, 0, 2, 2, 0, 0);
        ASSERT_TRUE(picture.holdsTexture());
        c.lose();
        EXPECT_FALSE(picture.holdsTexture());
        EXPECT_EQ(window.readPixel(0, 0), 0xFF000000u) << "the back buffer was lost too";
        picture.blit(0, 0, 2, 2, 5, 5);
        EXPECT_TRUE(picture.holdsTexture());
        EXPECT_EQ(window.readPixel(5, 5), 0xFFFF0000u);
    }
    window.destroy();
    EXPECT_FALSE(picture.holdsTexture()) << "closing the window drops textures";
    EXPECT_EQ(picture.pixel(1, 1), 0xFFFF0000u) << "the pixels stay";
}

TEST_F(PictureTest, LinesAndRectanglesGoIntoThePicturesOwnPixels)
{
    // Opaque black 10x10, except for a clear pixel at (0,0) that shows how drawing blends onto
    // transparency.
    std::vector<std::uint32_t> canvas(10 * 10, 0xFF000000);
    canvas[0] = 0x00000000; // a clear corner
    kit::Picture picture;
    ASSERT_TRUE(picture.fromPixels(canvas.data(), 10, 10, true));
    picture.blit(0, 0, 10, 10, 0, 0); // uploaded before the drawing: must be refreshed

    picture.drawRect(2, 2, 5, 5, kit::Color{1, 1, 1, 0.5f}, true);
    picture.drawRect(0, 6, 10, 10, kit::Color{0, 0, 1, 1}, false);
    picture.drawLine(9, 0, 5, 4, kit::Color{1, 0, 0, 1});
    picture.drawLine(-1000000, 5, 1000000, 5, kit::Color{0, 1, 0, 1}); // clipped, not walked
    picture.drawRect(0, 0, 1, 1, kit::Color{1, 0, 0, 0.5f}, true);

    struct Probe {
        int x, y;
        std::uint32_t argb;
    };
    // Traced: the filled rect (2,2)-(5,5) covers 2..4 on each axis with half white over black,
    // about 0x80. The outline (0,6)-(10,10) sets only rows 6 and 9 and columns 0 and 9, so (5,8)
    // stays black. The later green line at y = 5 makes (5,5) and (0,5) green. The red diagonal
    // from (9,0) to (5,4) passes (7,2) but not (8,2). Half red on the clear corner gives full red
    // at alpha 0x80.
    const Probe probes[] = {
        {2, 2, 0xFF808080}, {4, 4, 0xFF808080}, {5, 5, 0xFF00FF00}, {1, 2, 0xFF000000}, {0, 6, 0xFF0000FF},
        {9, 9, 0xFF0000FF}, {5, 9, 0xFF0000FF}, {5, 8, 0xFF000000}, {9, 0, 0xFFFF0000}, {7, 2, 0xFFFF0000},
        {5, 4, 0xFFFF0000}, {8, 2, 0xFF000000}, {0, 5, 0xFF00FF00}, {0, 0, 0x80FF0000},
    };
    for (const Probe& p : probes) {
        EXPECT_TRUE(pixelNear(picture.pixel(p.x, p.y), p.argb)) << p.x << "," << p.y;
    }
    window.clear(0xFFFFFF);
    picture.blit(0, 0, 10, 10, 0, 0);
    for (const Probe& p : probes) {
        // Blitted on white, each stored pixel must show as over() of it, so the 0x80FF0000 corner
        // reads about 0xFFFF7F7F.
        EXPECT_TRUE(pixelNear(window.readPixel(p.x, p.y), over(p.argb, 0xFFFFFFFF))) << "drawn " << p.x << "," << p.y;
    }
}

// A sprite hands its kept pixel buffer over instead of a copy: the picture draws from that very
// buffer, and drawing into the picture leaves the buffer as it was.
TEST_F(PictureTest, AdoptedPixelsAreSharedUntilThePictureDrawsIntoThem)
{
    kit::Picture picture;
    EXPECT_FALSE(picture.adoptPixels(nullptr, 2, 2));
    auto buffer = std::make_shared<std::vector<std::uint32_t>>(kPattern.begin(), kPattern.end());
    // A 5x2 size needs 10 pixels while the buffer holds 8, so adoption is refused.
    EXPECT_FALSE(picture.adoptPixels(buffer, kPatternW + 1, kPatternH)) << "size and buffer disagree";
    ASSERT_TRUE(picture.adoptPixels(buffer, kPatternW, kPatternH));
    // Same address: the picture reads the adopted buffer itself, without a copy.
    EXPECT_EQ(picture.pixels().data(), buffer->data());
    window.clear(0x000000);
    picture.blit(0, 0, kPatternW, kPatternH, 0, 0);
    EXPECT_TRUE(pixelNear(window.readPixel(3, 1), over(kPattern[7], 0xFF000000)));

    picture.drawRect(0, 0, kPatternW, kPatternH, kit::Color{0, 0, 1, 1}, true);
    // Drawing first gave the picture its own copy, so the address changes and the shared buffer
    // still equals kPattern.
    EXPECT_NE(picture.pixels().data(), buffer->data());
    EXPECT_EQ(picture.pixel(0, 0), 0xFF0000FFu);
    EXPECT_TRUE(std::equal(buffer->begin(), buffer->end(), kPattern.begin())) << "the shared buffer changed";

    // A capture into a picture whose buffer is shared takes a buffer of its own.
    ASSERT_TRUE(picture.adoptPixels(buffer, kPatternW, kPatternH));
    ASSERT_TRUE(picture.captureBackBuffer());
    EXPECT_EQ(picture.width(), 800);
    EXPECT_NE(picture.pixels().data(), buffer->data());
    EXPECT_TRUE(std::equal(buffer->begin(), buffer->end(), kPattern.begin()))
        << "the capture went into the shared buffer";
}

TEST_F(PictureTest, FromPixelsChecksItsInputAndForcesOpacityWithoutAlpha)
{
    kit::Picture picture;
    // Null data, zero width and negative height are each refused, and the picture stays unloaded.
    EXPECT_FALSE(picture.fromPixels(nullptr, 2, 2, true));
    EXPECT_FALSE(picture.fromPixels(kPattern.data(), 0, 2, true));
    EXPECT_FALSE(picture.fromPixels(kPattern.data(), 4, -1, true));
    EXPECT_FALSE(picture.isLoaded());
    // With alpha off, every pixel is forced opaque. The clear 0x00FFFFFF at (3,0) becomes
    // 0xFFFFFFFF and the 0x80FF0000 at (3,1) becomes 0xFFFF0000, while opaque pixels are
    // unchanged.
    ASSERT_TRUE(picture.fromPixels(kPattern.data(), kPatternW, kPatternH, false));
    EXPECT_EQ(picture.pixel(3, 0), 0xFFFFFFFFu);
    EXPECT_EQ(picture.pixel(3, 1), 0xFFFF0000u);
    EXPECT_EQ(picture.pixel(0, 0), kPattern[0]);
    // Blitting first gives release a texture to drop, which holdsTexture then shows is gone.
    picture.blit(0, 0, 4, 2, 0, 0);
    picture.release();
    EXPECT_FALSE(picture.isLoaded());
    EXPECT_FALSE(picture.holdsTexture());
    EXPECT_EQ(picture.pixel(0, 0), 0u);
    picture.blit(0, 0, 4, 2, 0, 0); // nothing to draw, nothing breaks
}

} // namespace
