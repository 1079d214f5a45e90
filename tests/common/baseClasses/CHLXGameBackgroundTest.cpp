// The background graphics under the sprites: grab and blit give back the frame, and after a device
// loss the picture (with what was drawn into it) is drawn again from its own pixels.
#include "CHLXGameFixture.h"

#include "kit/Picture.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace {
using BackgroundTest = CHLXGameFixture;

// A frame with four coloured quarters and a diagonal line.
void DrawTestFrame(kit::Window& window)
{
    // The frame is 800 by 600: red fills the top-left quarter, blue the top-right and green the
    // bottom-right. The bottom-left keeps the cleared colour, so each region has its own value.
    window.clear(0x102030);
    window.drawRect(0, 0, 400, 300, kit::Color::fromArgb(0xFFFF0000u), true);
    window.drawRect(400, 300, 800, 600, kit::Color::fromArgb(0xFF00FF00u), true);
    window.drawRect(400, 0, 800, 300, kit::Color::fromArgb(0xFF0000FFu), true);
    // The diagonal runs from the bottom-left corner to the top-right one. At x 200 it passes y ≈
    // 599 − 200 × 599 / 799 ≈ 449, next to the probes at (200, 450) and (401, 299).
    window.drawLine(0, 599, 799, 0, kit::Color::fromArgb(0xFFFFFF00u));
}

// The probes take pixels on both sides of the 399/400 and 299/300 borders, one point inside the
// blue quarter, points in the uncovered quarter and points near the diagonal, so the edges and the
// line are compared too.
const std::vector<std::pair<int, int>> kProbes = {{0, 0},     {399, 299}, {400, 300}, {799, 599},
                                                  {600, 100}, {100, 500}, {200, 450}, {401, 299}};

std::vector<std::uint32_t> ReadProbes(const kit::Window& window)
{
    std::vector<std::uint32_t> pixels;
    for (const auto& [x, y] : kProbes) {
        // Alpha is forced to opaque so that only the colour channels take part in the comparison,
        // whatever alpha the read returns.
        pixels.push_back(window.readPixel(x, y) | 0xFF000000u);
    }
    return pixels;
}

TEST_F(BackgroundTest, GrabbedFrameBlittedBackGivesTheSamePixels)
{
    kit::Window& window = *game->GetWindow();
    DrawTestFrame(window);
    const std::vector<std::uint32_t> drawn = ReadProbes(window);
    ASSERT_TRUE(game->GrabBackgroundNoSprites(false, false).IsSuccess());

    // White is none of the test frame's colours, so any probe that the blit fails to cover differs
    // from `drawn`.
    window.clear(0xFFFFFF);
    ASSERT_TRUE(game->BlitBackgroundNoSprites(false, false).IsSuccess());
    EXPECT_EQ(ReadProbes(window), drawn);

    // The pixels hold the same frame, opaque, in rows of the screen's width.
    const std::vector<std::uint32_t>& copy = game->GetBackgroundPixels(false);
    // The copy is laid out row by row with a stride of 800, so probe (600, 100) sits at index 100
    // × 800 + 600 = 80600.
    for (std::size_t i = 0; i < kProbes.size(); ++i) {
        const auto [x, y] = kProbes[i];
        EXPECT_EQ(copy[static_cast<std::size_t>(y) * 800u + static_cast<std::size_t>(x)], drawn[i]) << x << "," << y;
    }
}

TEST_F(BackgroundTest, AfterADeviceLossThePictureAndItsLinesAreDrawnAgain)
{
    kit::Window& window = *game->GetWindow();
    DrawTestFrame(window);
    ASSERT_TRUE(game->GrabBackgroundNoSprites(false, false).IsSuccess());
    // A line drawn into the background after the capture lives only in the picture's pixels.
    ASSERT_TRUE(game->DrawLine(100, 500, 300, 500, 1.0f, 1.0f, 1.0f, 1.0f).IsSuccess());
    ASSERT_TRUE(game->BlitBackgroundNoSprites(false, false).IsSuccess());
    const std::vector<std::uint32_t> drawn = ReadProbes(window);
    // The line drawn with all four components at 1.0 is white, and (200, 500) lies on it.
    EXPECT_EQ(window.readPixel(200, 500) | 0xFF000000u, 0xFFFFFFFFu);
    // The reload flag is cleared so that the check after the loss reports only the re-upload that
    // the loss causes.
    game->ClearGraphicsReloaded();
    const kit::Picture* before = game->GetBackgroundGraphic(false);
    ASSERT_TRUE(before->holdsTexture());

    // Every texture is dropped, the background picture's included, so only the picture's own pixel
    // copy is left to rebuild it from.
    window.simulateDeviceLoss();
    // Black wipes the window, so after the blit the probes can show only what the re-uploaded
    // picture brings back.
    window.clear(0x000000);
    ASSERT_TRUE(game->BlitBackgroundNoSprites(false, false).IsSuccess());
    EXPECT_TRUE(game->AreGraphicsReloaded());
    EXPECT_EQ(game->GetBackgroundGraphic(false), before) << "the same picture, uploaded again";
    EXPECT_EQ(ReadProbes(window), drawn);
    EXPECT_EQ(window.readPixel(200, 500) | 0xFF000000u, 0xFFFFFFFFu) << "the line survives the loss";

    // Nothing lost since: the next blit reports nothing.
    game->ClearGraphicsReloaded();
    ASSERT_TRUE(game->BlitBackgroundNoSprites(false, false).IsSuccess());
    EXPECT_FALSE(game->AreGraphicsReloaded());
}

TEST_F(BackgroundTest, AGrabReusesThePicturesBufferAndTextureAndShowsTheNewFrame)
{
    kit::Window& window = *game->GetWindow();
    window.clear(0x334455);
    ASSERT_TRUE(game->GrabBackgroundNoSprites(false, false).IsSuccess());
    ASSERT_TRUE(game->BlitBackgroundNoSprites(false, false).IsSuccess());
    const kit::Picture* picture = game->GetBackgroundGraphic(false);
    // The buffer's address is kept so that the second grab can be shown to write into the same
    // storage instead of a new vector.
    const std::uint32_t* buffer = game->GetBackgroundPixels(false).data();
    ASSERT_TRUE(picture->holdsTexture());

    DrawTestFrame(window);
    const std::vector<std::uint32_t> drawn = ReadProbes(window);
    ASSERT_TRUE(game->GrabBackgroundNoSprites(false, false).IsSuccess());
    EXPECT_EQ(game->GetBackgroundGraphic(false), picture);
    EXPECT_EQ(game->GetBackgroundPixels(false).data(), buffer) << "no new buffer per grab";
    // The window is wiped to black first, so the probes can match only if the second grab
    // refreshed the kept texture.
    window.clear(0x000000);
    ASSERT_TRUE(game->BlitBackgroundNoSprites(false, false).IsSuccess());
    EXPECT_EQ(ReadProbes(window), drawn) << "the kept texture shows the new frame";
}

TEST_F(BackgroundTest, OverlayAndPlayBackgroundsAreKeptApart)
{
    kit::Window& window = *game->GetWindow();
    window.clear(0x334455);
    // With the second argument false the grab fills the play background, and with true the overlay
    // one. The two different clear colours tell them apart on the blits below.
    ASSERT_TRUE(game->GrabBackgroundNoSprites(false, false).IsSuccess());
    window.clear(0x667788);
    ASSERT_TRUE(game->GrabBackgroundNoSprites(false, true).IsSuccess());

    window.clear(0x000000);
    ASSERT_TRUE(game->BlitBackgroundNoSprites(false, false).IsSuccess());
    EXPECT_EQ(window.readPixel(10, 10) | 0xFF000000u, 0xFF334455u);
    ASSERT_TRUE(game->BlitBackgroundNoSprites(false, true).IsSuccess());
    EXPECT_EQ(window.readPixel(10, 10) | 0xFF000000u, 0xFF667788u);
    ASSERT_TRUE(game->BlitBackgroundNoSprites(true, true).IsSuccess()) << "force picks the play background";
    EXPECT_EQ(window.readPixel(10, 10) | 0xFF000000u, 0xFF334455u);
}

TEST_F(BackgroundTest, GrabOfAHiddenWindowIsRefusedWithTheAlert)
{
    game->GetWindow()->hide();
    // A hidden window cannot be grabbed, and the refusal comes back as HLX_ALERT_THREAD_CONFLICT.
    EXPECT_TRUE(game->GrabBackgroundNoSprites(false, false).Equals(HLX_ALERT_THREAD_CONFLICT));
    // The window is shown again so that teardown finds it as the fixture made it.
    game->GetWindow()->show();
}
} // namespace
