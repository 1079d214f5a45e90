/*
 * Runs the game's screen effects on a headless game built by the sprite-stage fixture: the shake
 * plan and how long it takes, rings of sparkle copies, a paced fade that stops early on a
 * confirmed quit, and outlines drawn into the background. Times are read off the test
 * environment's clock, so durations are checked as exact or bounded milliseconds. Sparkle tests
 * advance the sprite manager with time slices and count its active and not-yet-active lists.
 */
#include "SpriteStageFixture.h"

#include "kit/Clock.h"
#include "kit/Picture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using stage::Filled;
using stage::Image;
using stage::SpriteStage;
using stage::Standing;

// PlanScreenShake only plans. For offsets 8 and 4 the first amplitude is their mean, 6, and each
// later step halves both the amplitude and the horizontal offset, giving four steps that end at
// 0.75 and 1.
TEST(ScreenShake, FourShakesHalvingFromTheMeanOfTheTwoOffsets)
{
    std::vector<float> amplitudes;
    std::vector<float> dxs;
    for (const CHLXGame::SHLXShakeStep& step : CHLXGame::PlanScreenShake(8, 4)) {
        amplitudes.push_back(step.fAmplitude);
        dxs.push_back(step.fDx);
    }
    EXPECT_EQ(amplitudes, (std::vector<float>{6.0f, 3.0f, 1.5f, 0.75f}));
    EXPECT_EQ(dxs, (std::vector<float>{8.0f, 4.0f, 2.0f, 1.0f}));
    EXPECT_EQ(CHLXGame::PlanScreenShake(1, 0).size(), 2u); // 0.5 is raised to 1: shakes of 1 and 0.5
    EXPECT_TRUE(CHLXGame::PlanScreenShake(0, 0).empty());
}

TEST_F(SpriteStage, ShakingTakesTwoHalfStepsPerShake)
{
    // Four shakes of 40 ms each, two half-steps apiece, advance the test clock by 4 x 40 = 160 ms,
    // because the call sleeps through the clock source.
    const std::uint32_t before = environment.now();
    ASSERT_TRUE(game->ShakeTheScreen(8, 4, 40).IsSuccess());
    EXPECT_EQ(environment.now() - before, 160u);
}

TEST_F(SpriteStage, TwelveSparklesAppearOneAfterAnotherAroundThePoint)
{
    CHLXSprite2D* sparkle = Template(Image(8, 8, Filled(8, 8, 0xFFFFFF00u)), Standing(0, 0, 100));
    // Twelve copies around (400, 300) at radius 50, 30 ms apart. Later copies wait in the
    // not-yet-active list until their birth time.
    ASSERT_TRUE(
        game->HighlightThisPointWithSurroundingBling(0, 400, 300, sparkle, 12, 30, 1600, 1.0f, 50.0f, 0).IsSuccess());
    // The first starts at once, the others wait their turn.
    EXPECT_EQ(manager()->ActiveSprites().size(), 1u);
    EXPECT_EQ(manager()->NotYetActiveSprites().size(), 11u);
    // Slicing at 0, 30, ... 330 ms starts exactly one more copy each time, so after the slice at
    // 30k ms there are k + 1 active.
    for (std::uint32_t k = 0; k < 12; ++k) {
        ASSERT_TRUE(Slice(30 * k).IsSuccess());
        EXPECT_EQ(manager()->ActiveSprites().size(), k + 1) << "at " << 30 * k << " ms";
    }
    EXPECT_TRUE(manager()->NotYetActiveSprites().empty());
    // The first one started on the circle's right-hand point and carries its gravity.
    const CHLXSprite2D* first = nullptr;
    for (const CHLXSprite2D* s : manager()->ActiveSprites()) {
        if (s->m_uiBirthTimeInMsec == 0) {
            first = s;
        }
    }
    ASSERT_NE(first, nullptr);
    // The copy is placed by its corner, so x is the centre plus the radius minus half the 8-pixel
    // width, 400 + 50 - 4 = 446, and y is 300 - 4 = 296.
    EXPECT_FLOAT_EQ(first->m_path.m_origin.m_fX, 400.0f + 50.0f - 4.0f);
    EXPECT_FLOAT_EQ(first->m_path.m_origin.m_fY, 300.0f - 4.0f);
    EXPECT_FLOAT_EQ(first->m_path.GetGravityInPixelsPerSecondSquared(), 980.0f);
    EXPECT_EQ(first->m_uiSpecialFlags, 1024u);
}

TEST_F(SpriteStage, SparklesSurroundTheSpritesTheGameListedAndTheListEmpties)
{
    CHLXSprite2D* sparkle = Template(Image(8, 8, Filled(8, 8, 0xFFFFFF00u)), Standing(0, 0, 100));
    game->SetSparkleSprite(sparkle);
    CHLXSprite2D* target = Insert(Template(Image(40, 40, Filled(40, 40, 0xFFC04020u)), Standing(100, 100, 5)), 3);
    ASSERT_NE(target, nullptr);
    // With no ring (no hint token held) nothing is remembered.
    ASSERT_TRUE(game->AddASpriteToTheToBeBlingHighlightedList(target, 0).IsSuccess());
    EXPECT_EQ(game->GetToBeBlingHighlightedIDs()[0], 0u);
    // With a ring of 5 the target's ID 3 lands in the first slot of the game's list.
    ASSERT_TRUE(game->AddASpriteToTheToBeBlingHighlightedList(target, 5).IsSuccess());
    EXPECT_EQ(game->GetToBeBlingHighlightedIDs()[0], 3u);

    // Handing the game's list to the slice, with ring 5, makes the manager build the sparkles and
    // empty the list.
    ASSERT_TRUE(
        manager()
            ->OnTimeSlice(10, nullptr, false, 0, game->GetToBeBlingHighlightedIDs(), 5, 0, false, 0, false, 0, 0, 0, 0)
            .IsSuccess());
    EXPECT_EQ(game->GetToBeBlingHighlightedIDs()[0], 0u);
    // The target plus seventeen sparkle copies, counted across both lists because some copies have
    // not started yet.
    EXPECT_EQ(manager()->NotYetActiveSprites().size() + manager()->ActiveSprites().size(), 1u + 17u);
    EXPECT_EQ(game->AddASpriteToTheToBeBlingHighlightedList(nullptr, 5).Code(), HLX_ERR_NULL);
}

TEST_F(SpriteStage, AFadePacesItselfOverItsDurationAndEndsEarlyWhenQuitIsConfirmed)
{
    kit::Picture picture;
    const std::vector<std::uint32_t> white = Filled(800, 600, 0xFFFFFFFFu);
    ASSERT_TRUE(picture.fromPixels(white.data(), 800, 600, false));

    std::uint32_t before = environment.now();
    // A 980 ms fade must take 900 to 1000 ms of test time.
    ASSERT_TRUE(game->FadeImage(&picture, 980, 1, 0, 0, 800, 600).IsSuccess());
    const std::uint32_t took = environment.now() - before;
    EXPECT_GE(took, 900u);
    EXPECT_LE(took, 1000u);
    EXPECT_EQ(Pixel(400, 300), 0xFFFFFFu); // ends at full brightness

    // Durations above 16000 ms and a second argument of 4 are refused.
    EXPECT_EQ(game->FadeImage(&picture, 16001, 1, 0, 0, 800, 600).Code(), HLX_ERR_OUT_OF_RANGE);
    EXPECT_EQ(game->FadeImage(&picture, 100, 4, 0, 0, 800, 600).Code(), HLX_ERR_OUT_OF_RANGE);

    // Quit confirmed after a few steps (a close on the splash screen is confirmed at once): the
    // fade stops with the shut-down alert.
    ASSERT_EQ(game->GetCurrentGameLevel(), HLX_LEVEL_SPLASH);
    int sleeps = 0;
    // Each sleep of the fade now advances the test clock, and the fifth sleep closes the window.
    kit::Clock::setSource([this] { return environment.now(); },
                          [&](std::uint32_t ms) {
                              environment.advance(ms);
                              if (++sleeps == 5) {
                                  bool closed = false;
                                  game->OnClose(closed, false);
                              }
                          });
    before = environment.now();
    EXPECT_EQ(game->FadeImage(&picture, 980, 2, 0, 0, 800, 600).Code(), HLX_ALERT_USER_SHUTDOWN);
    EXPECT_EQ(sleeps, 5);
    // The fade stops right after that fifth sleep, well under 200 ms into a 980 ms fade.
    EXPECT_LT(environment.now() - before, 200u);
    EXPECT_TRUE(game->IsQuitConfirmed());
}

TEST_F(SpriteStage, RectanglesGoIntoTheBackgroundWithRoundedCorners)
{
    // The black window is grabbed as the background, so any pixel the rectangle leaves alone reads
    // 0.
    window().clear(0);
    ASSERT_TRUE(game->GrabBackgroundNoSprites(false, false).IsSuccess());
    // The white outline goes into the background picture only, which the final check on the window
    // confirms.
    ASSERT_TRUE(game->DrawRectangle(100, 100, 200, 160, 1.0f, 1.0f, 1.0f, 1.0f, false, 6).IsSuccess());
    const kit::Picture* background = game->GetBackgroundGraphic(false);
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->pixel(150, 100) & 0xFFFFFFu, 0xFFFFFFu); // the top edge
    EXPECT_EQ(background->pixel(100, 130) & 0xFFFFFFu, 0xFFFFFFu); // the left edge
    EXPECT_EQ(background->pixel(100, 100) & 0xFFFFFFu, 0u);        // the corner is cut
    EXPECT_EQ(background->pixel(150, 130) & 0xFFFFFFu, 0u);        // an outline only
    EXPECT_EQ(Pixel(150, 100), 0u);                                // nothing on screen yet
}

} // namespace
