// Drawing at the output's own pixel size: the back buffer is the letterbox's size in the window,
// every draw call goes through the logical-to-output transform, text is rasterised for the real
// pixel height, captures keep the output's pixels, and pictures draw from their denser copy.
#include "kit/Files.h"
#include "kit/Picture.h"
#include "kit/TextFace.h"
#include "kit/Window.h"

#include "PictureFiles.h"
#include "TempFolder.h"
#include "WindowFixture.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using kittest::pixelNear;
using kittest::savePicture;
using kittest::WindowFixture;

const char* const kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

constexpr std::uint32_t kRed = 0xFFFF0000u;
constexpr std::uint32_t kGreen = 0xFF00FF00u;
constexpr std::uint32_t kBlue = 0xFF0000FFu;
constexpr std::uint32_t kBlack = 0xFF000000u;

struct OutputCase {
    int windowWidth, windowHeight;
    int outputWidth, outputHeight; // the back buffer expected
};

const OutputCase kOutputs[] = {
    {800, 600, 800, 600},     // the logical size: nothing changes
    {1440, 1080, 1440, 1080}, // full HD's letterbox
    {1000, 700, 933, 700},    // bars left and right, a scale of 1.1666
    {1601, 1203, 1601, 1201}, // odd sizes, bars of a pixel
    {640, 480, 800, 600},     // smaller than logical: drawn logical, shrunk at present
    {5000, 3000, 2880, 2160}, // beyond 4K: drawn at 4K's height, enlarged at present
};

std::string caseName(const OutputCase& c)
{
    return std::to_string(c.windowWidth) + "x" + std::to_string(c.windowHeight);
}

// Where a logical edge lands in output pixels.
int edge(float logical, int output, int logicalSize)
{
    return static_cast<int>(std::lround(logical * static_cast<float>(output) / static_cast<float>(logicalSize)));
}

class OutputScaleTest : public WindowFixture {
protected:
    int ox(float logical) const { return edge(logical, window.outputWidth(), 800); }
    int oy(float logical) const { return edge(logical, window.outputHeight(), 600); }
    // The output pixel at the centre of a logical pixel.
    int cx(int logical) const { return (2 * logical + 1) * window.outputWidth() / 1600; }
    int cy(int logical) const { return (2 * logical + 1) * window.outputHeight() / 1200; }
};

TEST_F(OutputScaleTest, TheBackBufferIsTheLetterboxSizeAndDrawCallsLandOnTheirOutputPixels)
{
    // A picture whose left half is red and right half blue, 8x8.
    std::vector<std::uint32_t> halves(64);
    for (int i = 0; i < 64; ++i) {
        halves[static_cast<std::size_t>(i)] = (i % 8) < 4 ? kRed : kBlue;
    }
    kit::Picture picture;
    ASSERT_TRUE(picture.fromPixels(halves.data(), 8, 8, false));

    for (const OutputCase& c : kOutputs) {
        SCOPED_TRACE(caseName(c));
        resize(c.windowWidth, c.windowHeight);
        ASSERT_EQ(window.outputWidth(), c.outputWidth);
        ASSERT_EQ(window.outputHeight(), c.outputHeight);

        window.clear(0x000000);
        window.drawRect(100, 100, 300, 200, kit::Color{1, 0, 0, 1}, true);
        window.drawRect(400, 100, 500, 200, kit::Color{0, 1, 0, 1}, false);
        window.drawLine(100, 300, 300, 300, kit::Color{0, 0, 1, 1});
        picture.blit(0, 0, 8, 8, 50, 400);
        picture.blitStretched(0, 0, 8, 8, 600, 400, 760, 480);

        // The filled rectangle's edges, one pixel either side.
        EXPECT_EQ(window.readOutputPixel(ox(100), oy(150)), kRed);
        EXPECT_EQ(window.readOutputPixel(ox(100) - 1, oy(150)), kBlack);
        EXPECT_EQ(window.readOutputPixel(ox(300) - 1, oy(150)), kRed);
        EXPECT_EQ(window.readOutputPixel(ox(300), oy(150)), kBlack);
        EXPECT_EQ(window.readOutputPixel(ox(200), oy(100) - 1), kBlack);
        EXPECT_EQ(window.readOutputPixel(ox(200), oy(200) - 1), kRed);
        EXPECT_EQ(window.readOutputPixel(ox(200), oy(200)), kBlack);
        // The outline is a logical pixel thick on every side and leaves the inside alone.
        EXPECT_EQ(window.readOutputPixel(ox(400), oy(150)), kGreen);
        EXPECT_EQ(window.readOutputPixel(ox(401) - 1, oy(150)), kGreen);
        EXPECT_EQ(window.readOutputPixel(ox(500) - 1, oy(150)), kGreen);
        EXPECT_EQ(window.readOutputPixel(ox(450), oy(100)), kGreen);
        EXPECT_EQ(window.readOutputPixel(ox(450), oy(200) - 1), kGreen);
        EXPECT_EQ(window.readOutputPixel(ox(402), oy(150)), kBlack);
        EXPECT_EQ(window.readOutputPixel(ox(450), oy(150)), kBlack);
        // The line covers its logical pixel row and runs from end to end.
        EXPECT_EQ(window.readOutputPixel(cx(100), cy(300)), kBlue);
        EXPECT_EQ(window.readOutputPixel(cx(300), cy(300)), kBlue);
        EXPECT_EQ(window.readOutputPixel(ox(200), oy(302)), kBlack);
        EXPECT_EQ(window.readOutputPixel(ox(200), oy(299) - 1), kBlack);
        // The plain blit: red up to logical x 54, blue after, nothing beyond 58.
        EXPECT_TRUE(pixelNear(window.readOutputPixel(ox(51), oy(404)), kRed, 8));
        EXPECT_TRUE(pixelNear(window.readOutputPixel(ox(57), oy(404)), kBlue, 8));
        EXPECT_EQ(window.readOutputPixel(ox(58), oy(404)), kBlack);
        EXPECT_EQ(window.readOutputPixel(ox(50) - 1, oy(404)), kBlack);
        // The stretched blit fills its destination: red to 680, blue to 760.
        EXPECT_TRUE(pixelNear(window.readOutputPixel(ox(610), oy(440)), kRed, 8));
        EXPECT_TRUE(pixelNear(window.readOutputPixel(ox(750), oy(440)), kBlue, 8));
        EXPECT_EQ(window.readOutputPixel(ox(760), oy(440)), kBlack);
        EXPECT_EQ(window.readOutputPixel(ox(680), oy(480)), kBlack);
        // Reading a logical pixel reads the output at its centre.
        EXPECT_EQ(window.readPixel(100, 150), kRed);
        EXPECT_EQ(window.readPixel(99, 150), kBlack);
        EXPECT_EQ(window.readPixel(299, 199), kRed);
    }
}

TEST_F(OutputScaleTest, FullScreenDrawsAtTheDesktopsLetterbox)
{
    const kit::DesktopMode desktop = window.desktopMode();
    ASSERT_TRUE(window.setFullScreen(true));
    window.processMessages();
    const double scale = std::min(desktop.width / 800.0, desktop.height / 600.0);
    EXPECT_EQ(window.outputWidth(), static_cast<int>(std::lround(800 * scale)));
    EXPECT_EQ(window.outputHeight(), static_cast<int>(std::lround(600 * scale)));
    ASSERT_TRUE(window.setFullScreen(false));
    window.processMessages();
    EXPECT_EQ(window.outputWidth(), 800);
    EXPECT_EQ(window.outputHeight(), 600);
}

TEST_F(OutputScaleTest, CapturesKeepTheOutputsPixelsAndReadLogicalOnes)
{
    for (const OutputCase& c : kOutputs) {
        SCOPED_TRACE(caseName(c));
        resize(c.windowWidth, c.windowHeight);
        window.clear(0x204060);
        window.drawRect(10, 10, 400, 300, kit::Color{1, 0, 0, 1}, true);
        window.drawLine(0, 599, 799, 0, kit::Color{0, 1, 0, 1});
        kit::Picture capture;
        ASSERT_TRUE(capture.captureBackBuffer());
        ASSERT_EQ(capture.width(), 800);
        ASSERT_EQ(capture.height(), 600);
        ASSERT_EQ(capture.drawnWidth(), window.outputWidth());
        ASSERT_EQ(capture.drawnHeight(), window.outputHeight());
        const std::vector<std::uint32_t> before = capture.drawnPixels();
        for (const auto& [x, y] : {std::pair{5, 5}, {200, 100}, {399, 299}, {400, 300}, {799, 599}}) {
            EXPECT_EQ(capture.pixel(x, y), window.readPixel(x, y)) << x << "," << y;
        }
        // Drawn back over a cleared screen, it gives every output pixel as it was.
        window.clear(0xFFFFFF);
        capture.blit(0, 0, 800, 600, 0, 0);
        kit::Picture again;
        ASSERT_TRUE(again.captureBackBuffer());
        EXPECT_TRUE(again.drawnPixels() == before);
        // Drawing into the capture reaches its drawn pixels and its logical ones alike.
        capture.drawRect(500, 400, 510, 410, kit::Color{0, 0, 1, 1}, true);
        EXPECT_EQ(capture.pixel(505, 405), kBlue);
        EXPECT_EQ(capture.pixel(510, 405), 0xFF204060u);
        const int right = ox(510) - 1;
        EXPECT_EQ(capture.drawnPixels()[static_cast<std::size_t>(oy(405)) * capture.drawnWidth() +
                                        static_cast<std::size_t>(right)],
                  kBlue);
        EXPECT_EQ(capture.drawnPixels()[static_cast<std::size_t>(oy(405)) * capture.drawnWidth() +
                                        static_cast<std::size_t>(right + 1)],
                  0xFF204060u);
    }
}

// The pixels a glyph is drawn with, white on black, against the font engine's own rendering of it
// at the output's pixel height: equal, so the glyph was rasterised at that height.
TEST_F(OutputScaleTest, TextIsRasterisedForTheOutputsPixelHeight)
{
    kit::TextFace face;
    ASSERT_TRUE(face.load(kFont, 20));
    face.setColor(kit::Color{1, 1, 1, 1});
    const float width = face.measure("Hag");
    const int rows = face.wrappedHeight("Hag Hag Hag", 60.0f);
    for (const OutputCase& c : kOutputs) {
        SCOPED_TRACE(caseName(c));
        resize(c.windowWidth, c.windowHeight);
        window.clear(0x000000);
        face.draw("H", 100, 100);
        const int drawnHeight = static_cast<int>(std::lround(20.0f * static_cast<float>(window.outputHeight()) / 600));
        TTF_Font* font = TTF_OpenFont(kFont, drawnHeight);
        ASSERT_NE(font, nullptr);
        SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, 'H', SDL_Color{255, 255, 255, 255});
        int minX = 0;
        TTF_GlyphMetrics32(font, 'H', &minX, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(rendered, nullptr);
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
        ASSERT_NE(argb, nullptr);
        const int left = ox(100) + std::min(0, minX);
        const int top = oy(100);
        int inked = 0;
        int worst = 0;
        for (int y = 0; y < argb->h; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                                     static_cast<std::ptrdiff_t>(y) * argb->pitch);
            for (int x = 0; x < argb->w; ++x) {
                const int expected = static_cast<int>(row[x] >> 24);
                const int drawn = static_cast<int>((window.readOutputPixel(left + x, top + y) >> 16) & 0xFF);
                worst = std::max(worst, std::abs(expected - drawn));
                inked += expected > 128 ? 1 : 0;
            }
        }
        EXPECT_GT(inked, drawnHeight * 2);
        EXPECT_LE(worst, 2);
        SDL_FreeSurface(argb);
        SDL_FreeSurface(rendered);
        TTF_CloseFont(font);
        // Layout stays logical at any output size.
        EXPECT_EQ(face.measure("Hag"), width);
        EXPECT_EQ(face.wrappedHeight("Hag Hag Hag", 60.0f), rows);
        EXPECT_EQ(face.pixelHeight(), 20);
    }
}

class DenserPictureTest : public OutputScaleTest {
protected:
    void SetUp() override
    {
        OutputScaleTest::SetUp();
        kit::Files::setApplicationFolder(folder.path());
        std::filesystem::create_directories(folder.file("pics"));
        std::filesystem::create_directories(folder.file("2x/pics"));
    }
    void TearDown() override
    {
        kit::Files::setApplicationFolder("");
        OutputScaleTest::TearDown();
    }
    kittest::TempFolder folder;
};

TEST_F(DenserPictureTest, TheDenserCopyIsDrawnWhereThereIsOneAndTheLogicalOneIsScaledUpOtherwise)
{
    // Logical: 4x4 red. Denser: 8x8, a chequer of single pixels the logical one cannot hold.
    const std::vector<std::uint32_t> red(16, kRed);
    std::vector<std::uint32_t> chequer(64);
    for (int i = 0; i < 64; ++i) {
        chequer[static_cast<std::size_t>(i)] = ((i % 8) + (i / 8)) % 2 == 0 ? kGreen : kBlue;
    }
    ASSERT_TRUE(savePicture(folder.file("pics/dense.png"), red, 4, 4));
    ASSERT_TRUE(savePicture(folder.file("2x/pics/dense.png"), chequer, 8, 8));
    ASSERT_TRUE(savePicture(folder.file("pics/alone.png"), red, 4, 4));
    ASSERT_TRUE(savePicture(folder.file("pics/damaged.png"), red, 4, 4));
    std::ofstream(folder.file("2x/pics/damaged.png")) << "not a picture";
    ASSERT_TRUE(savePicture(folder.file("pics/shape.png"), red, 4, 4));
    ASSERT_TRUE(savePicture(folder.file("2x/pics/shape.png"), std::vector<std::uint32_t>(8 * 5, kGreen), 8, 5));

    EXPECT_EQ(kit::Picture::denserPicturePath(kit::Files::resolve("pics\\dense.png")),
              folder.file("2x/pics/dense.png"));
    EXPECT_EQ(kit::Picture::denserPicturePath("/elsewhere/pics/dense.png"), "");

    // At the logical size the denser copies are not even read.
    {
        kit::Picture picture;
        ASSERT_TRUE(picture.load(kit::Files::resolve("pics\\dense.png")));
        EXPECT_EQ(picture.drawnWidth(), 4);
    }

    resize(1600, 1200);
    kit::Picture dense;
    ASSERT_TRUE(dense.load(kit::Files::resolve("pics\\dense.png")));
    EXPECT_EQ(dense.width(), 4);
    EXPECT_EQ(dense.drawnWidth(), 8);
    EXPECT_EQ(dense.pixel(1, 1), kRed) << "hit tests read the logical picture";
    EXPECT_EQ(dense.pixels(), red);
    kit::Picture alone;
    const kit::Status aloneLoaded = alone.load(kit::Files::resolve("pics\\alone.png"));
    ASSERT_TRUE(aloneLoaded) << aloneLoaded.message;
    EXPECT_EQ(alone.drawnWidth(), 4);

    window.clear(0x000000);
    dense.blit(0, 0, 4, 4, 10, 10);
    alone.blit(0, 0, 4, 4, 20, 10);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            EXPECT_EQ(window.readOutputPixel(20 + x, 20 + y), chequer[static_cast<std::size_t>(y * 8 + x)])
                << x << "," << y;
            EXPECT_TRUE(pixelNear(window.readOutputPixel(40 + x, 20 + y), kRed, 8)) << x << "," << y;
        }
    }
    EXPECT_EQ(window.readOutputPixel(28, 20), kBlack);

    const std::pair<const char*, const char*> bad[] = {{"pics\\damaged.png", "not a PNG"},
                                                       {"pics\\shape.png", "8x5"}};
    for (const auto& [file, why] : bad) {
        kit::Picture picture;
        const kit::Status loaded = picture.load(kit::Files::resolve(file));
        EXPECT_FALSE(loaded) << file;
        EXPECT_NE(loaded.message.find("2x/pics/"), std::string::npos) << loaded.message;
        EXPECT_NE(loaded.message.find(why), std::string::npos) << loaded.message;
    }
}

TEST_F(OutputScaleTest, PressesInTheBarsReachNobodyAndReleasesStillDo)
{
    struct Case {
        int width, height;
        int barX, barY;       // a window point in a bar
        int insideX, insideY; // and one on the picture
    };
    const Case cases[] = {{1000, 600, 50, 300, 150, 300}, {800, 900, 400, 100, 400, 200}, {1920, 1080, 1800, 540, 1000, 540}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        resize(c.width, c.height);
        pushButton(true, c.barX, c.barY);
        pushButton(false, c.barX, c.barY);
        pushButton(true, c.barX, c.barY, SDL_BUTTON_LEFT, 2);
        SDL_Event wheel{};
        wheel.type = SDL_MOUSEWHEEL;
        wheel.wheel.windowID = SDL_GetWindowID(kit::internal::sdlWindow());
        wheel.wheel.y = 1;
        wheel.wheel.mouseX = c.barX;
        wheel.wheel.mouseY = c.barY;
        SDL_PushEvent(&wheel);
        pushButton(false, c.barX, c.barY);
        std::vector<kit::EventRecord> got = take();
        ASSERT_EQ(got.size(), 2u);
        EXPECT_EQ(got[0].kind, kit::EventButtonReleased);
        EXPECT_EQ(got[1].kind, kit::EventButtonReleased);

        pushButton(true, c.insideX, c.insideY);
        pushButton(false, c.insideX, c.insideY);
        got = take();
        ASSERT_EQ(got.size(), 2u);
        EXPECT_EQ(got[0].kind, kit::EventButtonPressed);
    }
}

} // namespace
