// A frame drawn with the same calls as the one on the screen is neither drawn nor shown again,
// and every change that alters the picture still reaches the screen: a moved sprite, a picture
// whose pixels changed, a frame that adds a call, a window that was uncovered. Frames that do not
// paint the whole back buffer first are always shown (what they draw piles up on the last one).
#include "kit/Picture.h"
#include "kit/Window.h"

#include "WindowFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class FrameSkipTest : public kittest::WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        std::vector<std::uint32_t> grey(800 * 600, 0xFF404040u);
        ASSERT_TRUE(background.fromPixels(grey.data(), 800, 600, false));
        std::vector<std::uint32_t> red(16 * 16, 0xFFFF0000u);
        ASSERT_TRUE(sprite.fromPixels(red.data(), 16, 16, true));
    }
    void TearDown() override
    {
        kit::Window::setSkipUnchangedFrames(true);
        WindowFixture::TearDown();
    }

    // The background, then the sprite at (x, y): a frame as the game draws one.
    void Frame(float x, float y)
    {
        background.blit(0, 0, 800, 600, 0, 0);
        sprite.blit(0, 0, 16, 16, x, y);
    }

    // True when presenting showed a new frame.
    bool Shown()
    {
        const std::uint64_t before = window.presentedFrames();
        window.present();
        return window.presentedFrames() == before + 1;
    }

    kit::Picture background;
    kit::Picture sprite;
};

enum class Change {
    SameCalls,
    NothingDrawn,
    SpriteMoved,
    OneCallMore,
    OneCallFewer,
    WindowUncovered,
    SkippingOff
};

struct SecondFrame {
    std::string name;
    Change change; // what the frame after Frame(100, 100) does
    bool shown;
    int redX; // where the sprite must be seen afterwards (0: nowhere)
};

class FrameSkipCases : public FrameSkipTest, public ::testing::WithParamInterface<SecondFrame> {
protected:
    void DrawSecond(Change change)
    {
        switch (change) {
        case Change::SameCalls:
            Frame(100, 100);
            return;
        case Change::NothingDrawn:
            return;
        case Change::SpriteMoved:
            Frame(200, 100);
            return;
        case Change::OneCallMore:
            Frame(100, 100);
            sprite.blit(0, 0, 16, 16, 200, 100);
            return;
        case Change::OneCallFewer:
            background.blit(0, 0, 800, 600, 0, 0);
            return;
        case Change::WindowUncovered: {
            SDL_Event e{};
            e.type = SDL_WINDOWEVENT;
            e.window.event = SDL_WINDOWEVENT_EXPOSED;
            e.window.windowID = SDL_GetWindowID(kit::internal::sdlWindow());
            SDL_PushEvent(&e);
            window.processMessages();
            Frame(100, 100);
            return;
        }
        case Change::SkippingOff:
            kit::Window::setSkipUnchangedFrames(false);
            Frame(100, 100);
            return;
        }
    }
};

TEST_P(FrameSkipCases, TheSecondFrameIsShownOnlyWhenItChangesThePicture)
{
    const SecondFrame& c = GetParam();
    Frame(100, 100);
    ASSERT_TRUE(Shown());
    DrawSecond(c.change);
    EXPECT_EQ(Shown(), c.shown);
    // The back buffer holds the second frame either way.
    if (c.redX != 0) {
        EXPECT_EQ(window.readPixel(c.redX + 4, 104), 0xFFFF0000u);
    }
    EXPECT_EQ(window.readPixel(300, 300), 0xFF404040u);
    if (c.change == Change::SpriteMoved || c.change == Change::OneCallFewer) {
        EXPECT_EQ(window.readPixel(104, 104), 0xFF404040u) << "the sprite's old place was not painted over";
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, FrameSkipCases,
                         ::testing::Values(SecondFrame{"SameCalls", Change::SameCalls, false, 100},
                                           SecondFrame{"NothingDrawn", Change::NothingDrawn, false, 100},
                                           SecondFrame{"SpriteMoved", Change::SpriteMoved, true, 200},
                                           SecondFrame{"OneCallMore", Change::OneCallMore, true, 200},
                                           SecondFrame{"OneCallFewer", Change::OneCallFewer, true, 0},
                                           SecondFrame{"WindowUncovered", Change::WindowUncovered, true, 100},
                                           SecondFrame{"SkippingOff", Change::SkippingOff, true, 100}),
                         [](const ::testing::TestParamInfo<SecondFrame>& param) { return param.param.name; });

TEST_F(FrameSkipTest, APictureWhosePixelsChangedIsDrawnAgain)
{
    Frame(100, 100);
    ASSERT_TRUE(Shown());
    sprite.drawRect(0, 0, 16, 16, kit::Color{0.0f, 0.0f, 1.0f, 1.0f}, true);
    Frame(100, 100);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(window.readPixel(104, 104), 0xFF0000FFu);
    Frame(100, 100);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(window.readPixel(104, 104), 0xFF0000FFu);
}

TEST_F(FrameSkipTest, FramesThatDoNotPaintEveryPixelFirstAreAlwaysShown)
{
    // A half-transparent square drawn again over itself grows darker each time.
    window.clear(0xFFFFFF);
    ASSERT_TRUE(Shown());
    std::vector<std::uint32_t> shade(16 * 16, 0x80000000u);
    kit::Picture veil;
    ASSERT_TRUE(veil.fromPixels(shade.data(), 16, 16, true));
    std::uint32_t last = window.readPixel(10, 10);
    for (int i = 0; i < 3; ++i) {
        veil.blit(0, 0, 16, 16, 5, 5);
        EXPECT_TRUE(Shown()) << "frame " << i;
        const std::uint32_t now = window.readPixel(10, 10);
        EXPECT_LT(now & 0xFF, last & 0xFF) << "frame " << i;
        last = now;
    }
}

} // namespace

namespace {

// Five turned sprites lie still on the background and one moves over them: frames start from the
// kept copy of the still part, and each must equal the same calls drawn one by one, also around a
// change of the still sprites' pixels.
TEST_F(FrameSkipTest, FramesStartedFromTheKeptCopyEqualTheCallsDrawnOneByOne)
{
    const auto frame = [this](float movingX) {
        background.blit(0, 0, 800, 600, 0, 0);
        for (int i = 0; i < 5; ++i) {
            sprite.blitRotated(0, 0, 16, 16, 50.0f + 40.0f * static_cast<float>(i), 50.0f, 30.0f, 1.5f);
        }
        sprite.blit(0, 0, 16, 16, movingX, 60.0f);
    };
    const auto pixels = [] {
        kit::Picture shot;
        EXPECT_TRUE(shot.captureBackBuffer());
        return shot.pixels();
    };
    const std::uint64_t keptBefore = window.framesFromKeptCopy();
    for (int i = 0; i < 8; ++i) {
        if (i == 4) {
            sprite.drawRect(0, 0, 8, 8, kit::Color{0.0f, 1.0f, 0.0f, 1.0f}, true);
        }
        frame(40.0f + 10.0f * static_cast<float>(i));
        ASSERT_TRUE(Shown()) << "frame " << i;
        const std::vector<std::uint32_t> kept = pixels();
        window.drawLastFrameAgain();
        EXPECT_EQ(pixels(), kept) << "frame " << i;
    }
    // The copy is kept in the frame after two frames began alike (2, and 6 after the change in 4)
    // and used by the next one.
    EXPECT_EQ(window.framesFromKeptCopy() - keptBefore, 2u);
}

} // namespace
