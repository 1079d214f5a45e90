// The game clock: pauses, slow motion, the time slice's spacing, forced slices and wraps.
#include "CHLXGameFixture.h"

#include <cstdint>

namespace {
using ClockTest = CHLXGameFixture;

TEST_F(ClockTest, PauseOfTenSecondsIsNotCountedAfterResume)
{
    // There are 1000 ms of running, then 10000 ms paused, then 500 ms of running. Only 1000 + 500
    // = 1500 ms reach the game clock.
    const std::uint32_t start = GameTime();
    environment.advance(1000);
    ASSERT_TRUE(game->Pause(true, false).IsSuccess());
    EXPECT_TRUE(game->IsPaused());
    environment.advance(10000);
    ASSERT_TRUE(game->Resume().IsSuccess());
    environment.advance(500);
    EXPECT_EQ(GameTime() - start, 1500u);
}

TEST_F(ClockTest, PauseThatBeganWhileTheScreenHeldItsOwnPauseIsCounted)
{
    const std::uint32_t start = GameTime();
    // The game's pause begins while the screen holds its own pause. All 10000 ms that follow are
    // still counted, even after the hold is cleared.
    game->SetScreenHoldsPause(true);
    ASSERT_TRUE(game->Pause(true, true).IsSuccess());
    EXPECT_FALSE(game->IsPauseMessageShown()) << "a screen holding its own pause shows no pause message";
    game->SetScreenHoldsPause(false);
    environment.advance(10000);
    ASSERT_TRUE(game->Resume().IsSuccess());
    EXPECT_EQ(GameTime() - start, 10000u);
}

TEST_F(ClockTest, PausingTwiceAndResumingOnceLeavesTheGameRunning)
{
    const std::uint32_t start = GameTime();
    ASSERT_TRUE(game->Pause(true, false).IsSuccess());
    // The second Pause comes 300 ms into the first. In all, 300 + 700 = 1000 ms are removed, so
    // the game clock stands where it started.
    environment.advance(300);
    ASSERT_TRUE(game->Pause(true, false).IsSuccess());
    environment.advance(700);
    ASSERT_TRUE(game->Resume().IsSuccess());
    EXPECT_FALSE(game->IsPaused());
    EXPECT_EQ(GameTime(), start) << "the whole pause, from the first Pause on, is taken out";
    environment.advance(250);
    EXPECT_EQ(GameTime() - start, 250u);
    EXPECT_TRUE(game->Resume().IsSuccess()) << "Resume while running does nothing";
    EXPECT_EQ(GameTime() - start, 250u);
}

TEST_F(ClockTest, PauseMessageDimsTheScreenAndTheNextSlicePresentsIt)
{
    kit::Window* window = game->GetWindow();
    window->clear(0xFFFFFF);
    ASSERT_TRUE(game->Pause(false, true).IsSuccess());
    EXPECT_TRUE(game->IsPauseMessageShown());
    // Black at 0.95 over white: every channel near 0x0D, text aside.
    const std::uint32_t corner = window->readPixel(5, 5);
    // Only the red channel is checked, and the limit of 0x10 leaves some room above the blended
    // value.
    EXPECT_LE((corner >> 16) & 0xFF, 0x10u);
    // The white line "Game is paused.  Click anywhere to resume." across the middle.
    int bright = 0;
    // The band y 290–309, x 100–699 holds 20 × 600 = 12000 pixels. More than 100 bright ones show
    // that the text was drawn.
    for (int y = 290; y < 310; ++y) {
        for (int x = 100; x < 700; ++x) {
            bright += ((window->readPixel(x, y) >> 16) & 0xFF) > 0x80 ? 1 : 0;
        }
    }
    EXPECT_GT(bright, 100);
    bool tooSoon = false;
    // 10 ms pass so that the slice is not refused for its spacing. It is still reported too soon
    // because the game is paused.
    environment.advance(10);
    ASSERT_TRUE(game->OnTimeSlice(GameTime(), tooSoon, false, true).IsSuccess());
    EXPECT_TRUE(tooSoon) << "a paused slice moves nothing";
    EXPECT_TRUE(game->IsPauseMessageShown());
    ASSERT_TRUE(game->Resume().IsSuccess());
    EXPECT_FALSE(game->IsPauseMessageShown());
}

TEST_F(ClockTest, PausedSlicesRunAtTheRunningPace)
{
    // The game time goes on while paused; a paused slice (which presents the still screen) runs
    // at most every 5 ms of it, as a running one does, and the main loop sleeps until it is due.
    const kit::Window& window = *game->GetWindow();
    bool tooSoon = false;
    ASSERT_TRUE(game->OnTimeSlice(GameTime(), tooSoon, false, true).IsSuccess());
    ASSERT_TRUE(game->Pause(true, false).IsSuccess());
    // Presented and skipped frames are both counted, so a slice counts whether or not its frame
    // reaches the screen.
    const auto frames = [&] { return window.presentedFrames() + window.skippedFrames(); };
    const std::uint64_t before = frames();
    const std::uint32_t start = GameTime();
    for (std::uint32_t ms = 0; ms < 20; ++ms) {
        // Slices come at start + 0 up to start + 19, and only those at least 5 ms after the
        // previous run do anything.
        ASSERT_TRUE(game->OnTimeSlice(start + ms, tooSoon, false, true).IsSuccess());
        EXPECT_TRUE(tooSoon) << "a paused slice moves nothing";
    }
    EXPECT_EQ(frames() - before, 3u) << "at 5, 10 and 15 ms (the last running slice was at 0)";
    EXPECT_EQ(game->GetLastSliceRun(), start + 15);
    ASSERT_TRUE(game->OnTimeSlice(HLX_FORCED_TIME_SLICE, tooSoon, false, true).IsSuccess());
    EXPECT_EQ(frames() - before, 4u) << "a forced slice runs at once";
    ASSERT_TRUE(game->Resume().IsSuccess());
    EXPECT_EQ(game->GetLastSliceRun(), game->GetLastTimeSlice()) << "running, the running slices pace";
}

TEST_F(ClockTest, SlowMotionAtHalfSpeedForTwoSecondsThenRealTime)
{
    const std::uint32_t start = GameTime();
    // The clock runs at half speed for 2000 ms of real time. After 1000 real ms the game has 500,
    // and after 2000 it has 1000. Slow motion then ends and time runs one to one again.
    ASSERT_TRUE(game->BeginSlowMotionClockSpeed(0.5f, 2000).IsSuccess());
    environment.advance(1000);
    EXPECT_EQ(GameTime() - start, 500u);
    environment.advance(1000);
    EXPECT_EQ(GameTime() - start, 1000u);
    EXPECT_FALSE(game->IsSlowMotionActive());
    environment.advance(1000);
    EXPECT_EQ(GameTime() - start, 2000u);
}

TEST_F(ClockTest, SlowMotionRefusesFactorsOutsideZeroToOne)
{
    // One factor is below 0 and one is above 1. Each is refused with HLX_ERR_OUT_OF_RANGE and
    // leaves slow motion off.
    for (const float factor : {-0.1f, 1.5f}) {
        EXPECT_TRUE(game->BeginSlowMotionClockSpeed(factor, 1000).Equals(HLX_ERR_OUT_OF_RANGE)) << factor;
    }
    EXPECT_FALSE(game->IsSlowMotionActive());
}

TEST_F(ClockTest, SliceThreeMillisecondsAfterTheLastIsTooSoonAndAForcedSliceRunsAtOnce)
{
    bool tooSoon = true;
    ASSERT_TRUE(game->OnTimeSlice(100, tooSoon, false, true).IsSuccess());
    EXPECT_FALSE(tooSoon);
    // 103 − 100 = 3 ms is less than the 5 ms spacing, so the slice is too soon.
    ASSERT_TRUE(game->OnTimeSlice(103, tooSoon, false, true).IsSuccess());
    EXPECT_TRUE(tooSoon);
    EXPECT_EQ(game->GetLastTimeSlice(), 100u) << "a too-soon slice changes nothing";
    ASSERT_TRUE(game->OnTimeSlice(HLX_FORCED_TIME_SLICE, tooSoon, false, true).IsSuccess());
    EXPECT_FALSE(tooSoon);
    EXPECT_EQ(game->GetLastTimeSlice(), 101u) << "a forced slice runs at the last slice + 1";
    // 106 is 5 ms after the forced slice's 101, so this slice runs.
    ASSERT_TRUE(game->OnTimeSlice(106, tooSoon, false, true).IsSuccess());
    EXPECT_FALSE(tooSoon);
}

TEST_F(ClockTest, SliceTimeMayWrapOnceButNotTwice)
{
    bool tooSoon = false;
    ASSERT_TRUE(game->OnTimeSlice(0xFFFFFFF0u, tooSoon, false, true).IsSuccess());
    // 10 is below 0xFFFFFFF0, so it is taken as one wrap of the clock and the slice runs.
    ASSERT_TRUE(game->OnTimeSlice(10, tooSoon, false, true).IsSuccess()) << "the first wrap continues";
    EXPECT_FALSE(tooSoon);
    EXPECT_EQ(game->GetLastTimeSlice(), 10u);
    // A slice at 0xFFFFFF00 puts the slice time back near the top. A fall to 20 after it would be
    // a second wrap and is refused, and HLX_NO_TIME is refused as well.
    ASSERT_TRUE(game->OnTimeSlice(0xFFFFFF00u, tooSoon, false, true).IsSuccess());
    EXPECT_TRUE(game->OnTimeSlice(20, tooSoon, false, true).Equals(HLX_ERR_OUT_OF_RANGE));
    EXPECT_TRUE(game->OnTimeSlice(HLX_NO_TIME, tooSoon, false, true).Equals(HLX_ERR_OUT_OF_RANGE));
}

TEST_F(ClockTest, TooSoonSliceJustAfterAWrapDoesNotCountAsASecondWrap)
{
    bool tooSoon = false;
    ASSERT_TRUE(game->OnTimeSlice(0xFFFFFFFEu, tooSoon, false, true).IsSuccess());
    // From 0xFFFFFFFE to 1 is 3 ms across the wrap (…FE, …FF, 0, 1), so this slice is too soon.
    // The slice at 8 comes 10 ms after the last run and is accepted, not treated as a second wrap.
    ASSERT_TRUE(game->OnTimeSlice(1, tooSoon, false, true).IsSuccess());
    EXPECT_TRUE(tooSoon);
    ASSERT_TRUE(game->OnTimeSlice(8, tooSoon, false, true).IsSuccess());
    EXPECT_FALSE(tooSoon);
}

TEST_F(ClockTest, GameTimeContinuesAcrossAWrapOfTheKitClock)
{
    // The clock is set before StartGame, so the game starts 0x1000 ms short of the kit clock's
    // wrap.
    environment.setNow(0xFFFFF000u);
    StartGame();
    const std::uint32_t start = GameTime();
    environment.advance(0x2000); // the kit clock passes 2^32
    EXPECT_EQ(environment.now(), 0x1000u);
    // The game clock counts the full 0x2000 ms across the wrap, and 100 more ms give 0x2000 + 0x64
    // = 0x2064.
    EXPECT_EQ(GameTime() - start, 0x2000u);
    environment.advance(100);
    EXPECT_EQ(GameTime() - start, 0x2064u);
}

TEST_F(ClockTest, ClockAndSoundsRefuseAGameThatIsNotInitialised)
{
    // This game is constructed but never initialised. Time and sound report
    // HLX_ERR_VARIABLE_NOT_INITIALIZED, while Pause and OnTimeSlice report
    // HLX_ERR_NOT_INITIALIZED.
    auto fresh = std::make_unique<CHLXGame>("t", nullptr, "images\\");
    std::uint32_t now = 0;
    EXPECT_TRUE(fresh->GetGameTimeInMsec(now).Equals(HLX_ERR_VARIABLE_NOT_INITIALIZED));
    EXPECT_TRUE(fresh->PlaySoundEffect(1, 100).Equals(HLX_ERR_VARIABLE_NOT_INITIALIZED));
    EXPECT_TRUE(fresh->Pause(false, false).Equals(HLX_ERR_NOT_INITIALIZED));
    bool tooSoon = false;
    EXPECT_TRUE(fresh->OnTimeSlice(100, tooSoon, false, true).Equals(HLX_ERR_NOT_INITIALIZED));
}
} // namespace
