/*
 * Checks the time-driven behaviour of CHLXSprite2D: which animation frame a clock value selects,
 * and pendulum turns. It also covers death rattles started by triggers, schedules or clicks, event
 * paths and mirroring on left clicks, gravity bounds, opacity pulses, movement along a path and
 * settling. Each test loads a sprite through the fixture's Load, mostly from a four-frame strip
 * born at kStart. It then drives the sprite with OnTimeSlice through Slice and reads its fields.
 * The screen size and settle threshold that Slice passes decide the on-screen, out-of-bounds and
 * settled results.
 */
#include "SpriteFixtures.h"

#include <gtest/gtest.h>

namespace {

using fixtures::DefaultOptions;

constexpr std::uint32_t kStart = 1000; // birth time; the strips animate from birth on
// Every slice passes this screen size, so the on-screen and out-of-bounds results in the gravity
// test are measured against 800 by 600.
constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

// Collects the result and the out-flags that OnTimeSlice fills in, so tests can check one slice at
// a time.
struct SliceOutcome {
    CHLXResult result;
    bool moved = false;
    bool depthChanged = false;
    bool appearanceChanged = false;
    bool onScreen = false;
    bool outOfBounds = false;
};

// A sprite settles only once the manager has counted enough still slices; by default it never does.
SliceOutcome Slice(CHLXSprite2D& sprite, std::uint32_t timeInMsec, std::uint32_t settleThreshold = 0xFFFFFFFFu)
{
    SliceOutcome o;
    o.result = sprite.OnTimeSlice(timeInMsec, false, settleThreshold, kScreenWidth, kScreenHeight, o.moved,
                                  o.depthChanged, o.appearanceChanged, o.onScreen, o.outOfBounds);
    return o;
}

// Four solid 4 by 4 frames, black keyed, with no start delay and 100 ms per frame. At frame k the
// strip covers offsets from k * 100 to (k + 1) * 100, counted from birth.
hli::HliImage AnimatedStrip(std::uint8_t repeatCount, bool pendulum)
{
    hli::HliImage image = fixtures::SolidStrip(4, 4, {0xFF808080u, 0xFF909090u, 0xFFA0A0A0u, 0xFFB0B0B0u},
                                               hli::Encoding::Raw24, hli::flags::blackKey);
    image.animationStartDelayMs = 0;
    image.msPerFrame = 100;
    image.repeatCount = repeatCount;
    image.pendulum = pendulum;
    return image;
}

class SpriteAnimation : public fixtures::SpriteTestBase {};

// With repeatCount 1 the strip plays twice. Offset 750 falls in frame 7 mod 4 = 3, and after the
// end at 800 it rests on frame 3, as the 801 case shows.
struct FrameCase {
    std::uint8_t repeatCount;
    std::uint32_t offset;
    std::uint32_t frame;
};

class FrameAtTime : public fixtures::SpriteTestBase, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(FrameAtTime, FollowsTheClockAndEndsOnTheLastFrame)
{
    const FrameCase c = GetParam();
    CHLXSprite2D sprite;
    ASSERT_TRUE(Load(sprite, AnimatedStrip(c.repeatCount, false)).IsSuccess());
    ASSERT_TRUE(Slice(sprite, kStart + c.offset).result.IsSuccess());
    // With repeatCount 15 the clock keeps wrapping: offset 1250 gives frame 12 mod 4 = 0.
    EXPECT_EQ(sprite.m_uiCurrentFrame, c.frame);
}

// Four frames at 100 ms: with no repeat the animation ends at S + 400, where it still shows
// frame 0 (n = 4); from S + 401 on it rests on frame 3. For ever keeps cycling.
INSTANTIATE_TEST_SUITE_P(RepeatNoneAndForEver, FrameAtTime,
                         ::testing::Values(FrameCase{0, 50, 0}, FrameCase{0, 350, 3}, FrameCase{0, 400, 0},
                                           FrameCase{0, 401, 3}, FrameCase{0, 450, 3}, FrameCase{15, 50, 0},
                                           FrameCase{15, 350, 3}, FrameCase{15, 400, 0}, FrameCase{15, 401, 0},
                                           FrameCase{15, 450, 0}, FrameCase{15, 1250, 0}, FrameCase{1, 750, 3},
                                           FrameCase{1, 801, 3}));

TEST_F(SpriteAnimation, PendulumPlaysForwardThenBackward)
{
    CHLXSprite2D sprite;
    ASSERT_TRUE(Load(sprite, AnimatedStrip(15, true)).IsSuccess());
    std::vector<std::uint32_t> frames;
    std::vector<std::int32_t> deltas;
    // Slices fall at mid-frame offsets 50, 150 and so on up to 750 after birth.
    for (std::uint32_t step = 0; step < 8; ++step) {
        ASSERT_TRUE(Slice(sprite, kStart + 50 + step * 100).result.IsSuccess());
        frames.push_back(sprite.m_uiCurrentFrame);
        deltas.push_back(sprite.m_iFrameDelta);
    }
    // The last frame is shown twice, once going forward and once after the turn, because the delta
    // flips to -1 only once frame 3 has been reached.
    EXPECT_EQ(frames, (std::vector<std::uint32_t>{0, 1, 2, 3, 3, 2, 1, 0}));
    EXPECT_EQ(deltas, (std::vector<std::int32_t>{1, 1, 1, 1, -1, -1, -1, -1}));
}

TEST_F(SpriteAnimation, IncrementFrameNumberWrapsTurnsOrReportsTheEnd)
{
    CHLXSprite2D sprite;
    ASSERT_TRUE(Load(sprite, AnimatedStrip(0, false)).IsSuccess());
    sprite.m_uiCurrentFrame = 3;
    // Stepping past the last frame without wrapping returns HLX_ERR_BOUNDS_CHECK and leaves the
    // frame where it was; with wrapping it goes to 0.
    EXPECT_EQ(sprite.IncrementFrameNumber(false, true).Code(), HLX_ERR_BOUNDS_CHECK);
    EXPECT_EQ(sprite.m_uiCurrentFrame, 3u);
    ASSERT_TRUE(sprite.IncrementFrameNumber(true, true).IsSuccess());
    EXPECT_EQ(sprite.m_uiCurrentFrame, 0u);
    sprite.m_iFrameDelta = -1;
    // With a delta of -1 the same holds at the bottom: frame 0 cannot step down without wrapping,
    // and wrapping lands on frame 3.
    EXPECT_EQ(sprite.IncrementFrameNumber(false, false).Code(), HLX_ERR_BOUNDS_CHECK);
    ASSERT_TRUE(sprite.IncrementFrameNumber(true, false).IsSuccess());
    EXPECT_EQ(sprite.m_uiCurrentFrame, 3u);

    sprite.m_bPendulumAnimation = true;
    sprite.m_iFrameDelta = 1;
    // In pendulum mode, a forward step from the last frame turns instead of failing: frame 3
    // becomes 2 and the delta becomes -1.
    ASSERT_TRUE(sprite.IncrementFrameNumber(false, true).IsSuccess());
    EXPECT_EQ(sprite.m_uiCurrentFrame, 2u);
    EXPECT_EQ(sprite.m_iFrameDelta, -1);
}

struct RattleTriggerCase {
    std::uint32_t triggers;
    bool startsAfterAnimation;
};

class DeathRattleAfterAnimation : public fixtures::SpriteTestBase,
                                  public ::testing::WithParamInterface<RattleTriggerCase> {};

TEST_P(DeathRattleAfterAnimation, StartsOnlyWhenTheTriggerSetIsExactly1024)
{
    CHLXSprite2D sprite;
    ASSERT_TRUE(Load(sprite, AnimatedStrip(0, false)).IsSuccess());
    sprite.m_uiDeathRattleTriggers = GetParam().triggers;
    sprite.m_uiDeathRattleDurationInMsec = 500;
    // The non-repeating strip ends at S + 400, so no rattle yet; the first slice after the end is
    // where an after-animation rattle starts.
    ASSERT_TRUE(Slice(sprite, kStart + 400).result.IsSuccess());
    EXPECT_FALSE(sprite.m_bDeathRattleStarted);
    ASSERT_TRUE(Slice(sprite, kStart + 401).result.IsSuccess());
    // A trigger set of 1024 alone starts the rattle here. 1024 combined with another bit does not,
    // and neither does 0.
    EXPECT_EQ(sprite.m_bDeathRattleStarted, GetParam().startsAfterAnimation);
    if (GetParam().startsAfterAnimation) {
        EXPECT_EQ(sprite.m_iLifeState, HLX_LIFE_STATE_DEATH_RATTLE);
        EXPECT_EQ(sprite.m_uiDeathRattleBeginTimeInMsec, kStart + 401);
        // Removed once the rattle has run its course.
        ASSERT_TRUE(Slice(sprite, kStart + 901).result.IsSuccess());
        EXPECT_FALSE(sprite.IsAliveAt(kStart + 901));
        EXPECT_EQ(sprite.m_iLifeState, HLX_LIFE_STATE_EXPIRED);
    }
}

INSTANTIATE_TEST_SUITE_P(Triggers, DeathRattleAfterAnimation,
                         ::testing::Values(RattleTriggerCase{1024, true}, RattleTriggerCase{1024 | 1, false},
                                           RattleTriggerCase{0, false}));

TEST_F(SpriteAnimation, DeathRattleWhileAnimatingStartsAtTheFirstAnimatedSlice)
{
    CHLXSprite2D sprite;
    ASSERT_TRUE(Load(sprite, AnimatedStrip(15, false)).IsSuccess());
    // With an endless animation, a trigger set of 512 starts the rattle on the very first slice,
    // at S + 10.
    sprite.m_uiDeathRattleTriggers = 512;
    ASSERT_TRUE(Slice(sprite, kStart + 10).result.IsSuccess());
    EXPECT_TRUE(sprite.m_bDeathRattleStarted);
}

TEST_F(SpriteAnimation, RattleOffsetOfOneStartsAtOnceAndTwoSchedules)
{
    CHLXSprite2D now;
    ASSERT_TRUE(Load(now, AnimatedStrip(0, false)).IsSuccess());
    // An offset of 1 starts the rattle at once, with the begin time equal to now.
    ASSERT_TRUE(now.SetDeathRattleBeginTimeOffsetFromNow(1, 2000).IsSuccess());
    EXPECT_TRUE(now.m_bDeathRattleStarted);
    EXPECT_EQ(now.m_uiDeathRattleBeginTimeInMsec, 2000u);

    CHLXSprite2D later;
    ASSERT_TRUE(Load(later, AnimatedStrip(0, false), "0000_049.hli").IsSuccess());
    // An offset of 2 only schedules: 2000 + 2 = 2002 and the scheduled-time trigger bit is set.
    // The slice at 2002 then starts the rattle and clears both the scheduled time and the bit.
    ASSERT_TRUE(later.SetDeathRattleBeginTimeOffsetFromNow(2, 2000).IsSuccess());
    EXPECT_FALSE(later.m_bDeathRattleStarted);
    EXPECT_EQ(later.m_uiDeathRattleScheduledTimeInMsec, 2002u);
    EXPECT_NE(later.m_uiDeathRattleTriggers & HLX_DEATH_RATTLE_AT_SCHEDULED_TIME, 0u);
    ASSERT_TRUE(Slice(later, 2001).result.IsSuccess());
    EXPECT_FALSE(later.m_bDeathRattleStarted);
    ASSERT_TRUE(Slice(later, 2002).result.IsSuccess());
    EXPECT_TRUE(later.m_bDeathRattleStarted);
    EXPECT_EQ(later.m_uiDeathRattleBeginTimeInMsec, 2002u);
    EXPECT_EQ(later.m_uiDeathRattleScheduledTimeInMsec, HLX_TIME_NOT_SET);
    EXPECT_EQ(later.m_uiDeathRattleTriggers & HLX_DEATH_RATTLE_AT_SCHEDULED_TIME, 0u);

    for (std::uint32_t refused : {HLX_TIME_NOT_SET, HLX_TIME_INDEFINITE}) {
        // HLX_TIME_NOT_SET and HLX_TIME_INDEFINITE are refused as offsets with
        // HLX_ERR_OUT_OF_RANGE.
        EXPECT_EQ(later.SetDeathRattleBeginTimeOffsetFromNow(refused, 2000).Code(), HLX_ERR_OUT_OF_RANGE);
    }
}

TEST_F(SpriteAnimation, DeathRattleRewritesThePathAndCutsItsDurationBeforeIndefinite)
{
    CHLXSprite2D sprite;
    ASSERT_TRUE(Load(sprite, AnimatedStrip(0, false)).IsSuccess());
    sprite.m_uiDeathRattleDurationInMsec = HLX_TIME_INDEFINITE;
    sprite.m_deathRattleVelocityInPixelsPerSecond.Set(0.0f, 100.0f, 0.0f);
    sprite.m_fDeathRattleClockwiseRotationDeltaInDegrees = 360.0f;
    sprite.m_uiDeathRattleEndColor = 0x00FFFFFFu;
    sprite.m_fDeathRattleGravityInPixelsPerSecondSquared = 980.0f;
    ASSERT_TRUE(sprite.StartDeathRattle(HLX_DEATH_RATTLE_ON_LEFT_CLICK, 5000).IsSuccess());
    // An indefinite duration is cut by the start time, so 5000 + (HLX_TIME_INDEFINITE - 5000) ends
    // exactly at HLX_TIME_INDEFINITE.
    EXPECT_EQ(sprite.m_uiDeathRattleDurationInMsec, HLX_TIME_INDEFINITE - 5000);
    EXPECT_EQ(sprite.m_path.m_uiStartTimeInMsec, 5000u);
    EXPECT_FLOAT_EQ(sprite.m_path.GetDurationInMsec(), static_cast<float>(HLX_TIME_INDEFINITE));
    // A clockwise turn of 360 degrees becomes a counterclockwise delta of -360. An end alpha of
    // 0x00 from full opacity gives an opacity delta of (0 - 255) / 255 = -1.
    EXPECT_FLOAT_EQ(sprite.m_path.m_fRotationCCWDeltaAlongTotalPathInDegrees, -360.0f);
    EXPECT_FLOAT_EQ(sprite.m_path.m_fOpacityDeltaAlongTotalPath, -1.0f);
    EXPECT_FLOAT_EQ(sprite.m_path.GetGravityInPixelsPerSecondSquared(), 980.0f);

    sprite.m_uiDeathRattleStartColor = 0xFFFF0000u; // tinting is not drawn
    EXPECT_EQ(sprite.StartDeathRattle(HLX_DEATH_RATTLE_ON_LEFT_CLICK, 5000).Code(), HLX_ERR_NOT_IMPLEMENTED);
}

TEST_F(SpriteAnimation, ClickSideDecidesTheMirroringRuleAndChangesCarryIntoTheBase)
{
    CHLXSprite2D sprite; // 4 x 4 at (100, 100)
    ASSERT_TRUE(Load(sprite, AnimatedStrip(0, false)).IsSuccess());
    // For the 4 by 4 sprite at (100, 100), clicks on the top row (y = 100) and the bottom row (y =
    // 103) count as top or bottom. Clicks on the left column (x = 100) and the right column (x =
    // 103) do not.
    EXPECT_TRUE(sprite.IsClickOnTopOrBottomSide(101, 100));
    EXPECT_TRUE(sprite.IsClickOnTopOrBottomSide(102, 103));
    EXPECT_FALSE(sprite.IsClickOnTopOrBottomSide(100, 101));
    EXPECT_FALSE(sprite.IsClickOnTopOrBottomSide(103, 102));

    sprite.m_uiEventPathTriggers = HLX_EVENT_PATH_ON_LEFT_CLICK;
    sprite.m_uiEventPathDurationInMsec = 300;
    sprite.m_bEventPathClickSideChoosesMirroring = true;
    sprite.m_bEventPathMayChangeHorizontalMirroring = true;
    sprite.m_bEventPathMayChangeVerticalMirroring = true;
    sprite.m_bEventPathTogglesHorizontalMirroring = true;
    sprite.m_bEventPathTogglesVerticalMirroring = true;
    sprite.m_bEventPathCarriesScaleIntoBase = true;
    sprite.m_fEventPathScaleFactorDelta = 0.5f;
    sprite.m_uiEventPathStartColor = 0xFFFFFFFFu;
    sprite.m_uiEventPathEndColor = 0x80FFFFFFu;

    CHLXSpriteClickContext context;
    context.nowInMsec = 3000;
    // The left-side click toggles only horizontal mirroring. The event path starts at 3000 with
    // its 300 ms duration, and the start and end alphas give an opacity delta of (128 - 255) /
    // 255.
    ASSERT_TRUE(sprite.OnMouseLeftClick(false, 100, 101, context).IsSuccess()); // left side
    EXPECT_EQ(sprite.m_ucFlagsB, HLX_FLAG_B_MIRROR_HORIZONTAL);
    EXPECT_EQ(sprite.m_uiEventPathBeginTimeInMsec, 3000u);
    EXPECT_FLOAT_EQ(sprite.m_path.GetDurationInMsec(), 300.0f);
    EXPECT_FLOAT_EQ(sprite.m_path.m_fOpacityDeltaAlongTotalPath, (128.0f - 255.0f) / 255.0f);

    context.nowInMsec = 4000;
    ASSERT_TRUE(sprite.OnMouseLeftClick(false, 101, 100, context).IsSuccess()); // top side
    // The top-side click toggles vertical mirroring. Starting this second event carries the first
    // event's +0.5 scale into the base, giving 1.5.
    EXPECT_EQ(sprite.m_ucFlagsB, HLX_FLAG_B_MIRROR_HORIZONTAL | HLX_FLAG_B_MIRROR_VERTICAL);
    EXPECT_FLOAT_EQ(sprite.m_fBaseScaleFactor, 1.5f); // the first event's scale change carried over

    sprite.m_bEventPathTogglesHorizontalMirroring = false; // the rule clears instead
    ASSERT_TRUE(sprite.OnMouseLeftClick(false, 100, 101, context).IsSuccess());
    // With toggling off, the left-side click clears horizontal mirroring instead of flipping it.
    EXPECT_EQ(sprite.m_ucFlagsB, HLX_FLAG_B_MIRROR_VERTICAL);
}

TEST_F(SpriteAnimation, LeftClickPlaysTheSoundStartsTheRattleOnceAndResetsTheCaption)
{
    CHLXSprite2D sprite;
    CHLXSpriteLoadOptions options = DefaultOptions();
    options.clickSoundNumber = 12;
    options.clickVolumePercent = 40;
    ASSERT_TRUE(Load(sprite, AnimatedStrip(0, false), "0000_048h.hli", options).IsSuccess());
    CHLXSprite2D caption;
    ASSERT_TRUE(Load(caption, AnimatedStrip(0, false), "caption.hli").IsSuccess());
    caption.m_szName = {'T', 'a', 'k', 'e', 'n'};
    caption.m_szNameSuffix = {'(', 'b', ')'};

    std::vector<std::pair<std::uint32_t, std::uint32_t>> played;
    CHLXSpriteClickContext context;
    context.nowInMsec = 2500;
    // The click sound number and volume from the load options are reported once through this
    // callback, as {12, 40}.
    context.playSoundEffect = [&](std::uint32_t n, std::uint32_t v) { played.emplace_back(n, v); };
    context.captionSprite = &caption;
    sprite.m_uiDeathRattleTriggers = HLX_DEATH_RATTLE_ON_LEFT_CLICK;
    sprite.m_uiDeathRattleDurationInMsec = 100;
    ASSERT_TRUE(sprite.OnMouseLeftClick(false, 101, 101, context).IsSuccess());
    EXPECT_EQ(played, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{12, 40}}));
    EXPECT_TRUE(sprite.m_bDeathRattleStarted);
    // The left click replaced the caption sprite's name with the clicked sprite's name suffix
    // "(b)".
    EXPECT_STREQ(caption.m_szName.data(), "(b)");

    context.nowInMsec = 2550; // a second click does not restart the rattle
    ASSERT_TRUE(sprite.OnMouseLeftClick(false, 101, 101, context).IsSuccess());
    // The rattle already running keeps its begin time of 2500 when clicked again at 2550.
    EXPECT_EQ(sprite.m_uiDeathRattleBeginTimeInMsec, 2500u);

    bool dragCancelled = false;
    context.cancelMouseDrag = [&] { dragCancelled = true; };
    ASSERT_TRUE(sprite.OnMouseRightClick(context).IsSuccess());
    EXPECT_TRUE(dragCancelled);
    EXPECT_TRUE(sprite.m_bRightButtonWentDownThisSlice);
    Slice(sprite, 2560);
    // The right-button mark lasts only until the next slice.
    EXPECT_FALSE(sprite.m_bRightButtonWentDownThisSlice);
}

TEST_F(SpriteAnimation, UnsupportedOperationsSayStraightOut)
{
    CHLXSprite2D sprite;
    ASSERT_TRUE(Load(sprite, AnimatedStrip(0, false)).IsSuccess());
    EXPECT_EQ(sprite.StopAnimation().Code(), HLX_ERR_NOT_IMPLEMENTED);
    EXPECT_EQ(sprite.HandleEvent(nullptr).Code(), HLX_ERR_OUT_OF_RANGE);
    // Starting the animation before the sprite's birth is refused. A start 250 ms after birth is
    // stored as a 250 ms delay from birth.
    EXPECT_EQ(sprite.StartAnimation(kStart - 1, false, false).Code(), HLX_ERR_NOT_IMPLEMENTED);
    ASSERT_TRUE(sprite.StartAnimation(kStart + 250, false, false).IsSuccess());
    EXPECT_EQ(sprite.m_uiAnimationStartDelayOffsetFromSpriteBirthInMsec, 250u);
    sprite.m_uiFrameAnimationTimeInMsec = 5;
    // Once m_uiFrameAnimationTimeInMsec is set to 5, the slice returns HLX_ERR_NOT_IMPLEMENTED.
    EXPECT_EQ(Slice(sprite, kStart + 300).result.Code(), HLX_ERR_NOT_IMPLEMENTED);
}

TEST_F(SpriteAnimation, FallingUnderGravityStaysInBoundsUntil980AndAHalfScreensHigh)
{
    // Under 980 px/s² gravity, a sprite starting 980 screen heights above the top is still in
    // bounds. One starting 980.5 screen heights plus 100 pixels above is out of bounds and not on
    // screen.
    for (const auto& [originY, outside] :
         {std::pair{-980.0f * kScreenHeight, false}, std::pair{-980.5f * kScreenHeight - 100.0f, true}}) {
        CHLXSprite2D sprite;
        CHLXSpriteLoadOptions options = DefaultOptions();
        options.path = CHLXPath4D(CHLXVector3D(100.0f, originY, 0.0f), CHLXVector3D(0.0f, 0.0f, 0.0f), 0,
                                  HLX_TIME_INDEFINITE_FLOAT, 0.0f, 0.0f, 980.0f, 0.0f, 0.0f);
        ASSERT_TRUE(Load(sprite, AnimatedStrip(0, false), "0000_048h.hli", options).IsSuccess());
        const SliceOutcome o = Slice(sprite, kStart);
        ASSERT_TRUE(o.result.IsSuccess());
        EXPECT_EQ(o.outOfBounds, outside) << originY;
        EXPECT_EQ(o.onScreen, !outside);
    }
}

TEST_F(SpriteAnimation, OpacityPulseMultipliesTheOpacity)
{
    CHLXSprite2D sprite;
    ASSERT_TRUE(Load(sprite, AnimatedStrip(0, false)).IsSuccess());
    EXPECT_FLOAT_EQ(sprite.GetOpacityPulseFactorAtTime(1500), 1.0f);
    sprite.m_uiSpecialFlags = HLX_SPECIAL_FLAG_OPACITY_PULSE;
    // With the pulse on, the factor is 0.5 * 0.625 = 0.3125 at 1500 ms and 6500 / 4000 - 1 = 0.625
    // at 6500 ms.
    EXPECT_FLOAT_EQ(sprite.GetOpacityPulseFactorAtTime(1500), 0.5f * 0.625f);
    EXPECT_FLOAT_EQ(sprite.GetOpacityPulseFactorAtTime(6500), 1.0f * (6500.0f / 4000.0f - 1.0f));
    sprite.m_fOpacityPulseLowestLevel0to1 = 0.5f;
    // A lowest level scales the factor into the range from that level to 1: 0.5 + 0.5 * 0.3125 =
    // 0.65625.
    EXPECT_FLOAT_EQ(sprite.GetOpacityPulseFactorAtTime(1500), 0.5f + 0.5f * 0.3125f);

    const SliceOutcome o = Slice(sprite, 1500);
    ASSERT_TRUE(o.result.IsSuccess());
    EXPECT_TRUE(o.appearanceChanged);
    // The slice applies the pulse to the current opacity and reports an appearance change.
    EXPECT_FLOAT_EQ(sprite.m_currentLocation.m_fOpacityLevel0to1, 0.5f + 0.5f * 0.3125f);
}

TEST_F(SpriteAnimation, SliceMovesThePoseAlongThePathAndCountsEarlySlices)
{
    CHLXSprite2D sprite;
    CHLXSpriteLoadOptions options = DefaultOptions();
    options.path = CHLXPath4D(CHLXVector3D(100.0f, 100.0f, 5.0f), CHLXVector3D(100.0f, 0.0f, 10.0f), 0, 2000.0f, -90.0f,
                              1.0f, 0.0f, 0.0f, 0.0f);
    ASSERT_TRUE(Load(sprite, AnimatedStrip(0, false), "0000_048h.hli", options).IsSuccess());
    // A slice before birth succeeds and is counted as an early slice; the next slice at or after
    // birth resets the count to 0.
    EXPECT_TRUE(Slice(sprite, kStart - 1).result.IsSuccess());
    EXPECT_EQ(sprite.m_iEarlySliceCount, 1);
    const SliceOutcome o = Slice(sprite, kStart + 1000);
    ASSERT_TRUE(o.result.IsSuccess());
    EXPECT_TRUE(o.moved);
    EXPECT_TRUE(o.depthChanged);
    EXPECT_EQ(sprite.m_iEarlySliceCount, 0);
    // One second along the 2000 ms path: x = 100 + 100 = 200 and z = 5 + 10 = 15. Half of the -90
    // degree turn gives +45 counterclockwise, and half of the 1.0 scale change gives 1.5.
    EXPECT_FLOAT_EQ(sprite.m_currentLocation.m_fX, 200.0f);
    EXPECT_FLOAT_EQ(sprite.m_currentLocation.m_fZ, 15.0f);
    EXPECT_FLOAT_EQ(sprite.m_currentLocation.m_fRotationCCWAboutZInDegrees, 45.0f);
    EXPECT_FLOAT_EQ(sprite.m_currentLocation.m_fScaleFactor, 1.5f);
    // The previous pose is stamped with the birth time, not with the early slice's time.
    EXPECT_EQ(sprite.m_previousLocation.m_uiTimeInMsec, kStart);
    // HLX_TIME_NOT_SET is refused as a slice time with HLX_ERR_OUT_OF_RANGE.
    EXPECT_EQ(Slice(sprite, HLX_TIME_NOT_SET).result.Code(), HLX_ERR_OUT_OF_RANGE);
}

TEST_F(SpriteAnimation, SettlingStopsTheSpriteWhereItStands)
{
    CHLXSprite2D sprite;
    CHLXSpriteLoadOptions options = DefaultOptions();
    options.path = CHLXPath4D(CHLXVector3D(100.5f, 100.5f, 5.0f), CHLXVector3D(100.0f, 50.0f, 0.0f), 0, 2000.0f, 0.0f,
                              0.0f, 0.0f, 0.0f, 0.0f);
    ASSERT_TRUE(Load(sprite, AnimatedStrip(0, false), "0000_048h.hli", options).IsSuccess());
    sprite.m_uiStationarySliceCount = 4;
    // The stationary count already equals the threshold of 4, so this slice settles the sprite
    // instead of moving it.
    const SliceOutcome o = Slice(sprite, kStart + 500, 4);
    ASSERT_TRUE(o.result.IsSuccess());
    EXPECT_FALSE(o.moved);
    EXPECT_NE(sprite.m_ucFlagsA & HLX_FLAG_A_SETTLED, 0);
    // Settling puts x at 100 from 100.5 and zeroes the velocity. The path restarts at S + 500 with
    // the remaining 2000 - 500 = 1500 ms.
    EXPECT_FLOAT_EQ(sprite.m_currentLocation.m_fX, 100.0f);
    EXPECT_FLOAT_EQ(sprite.m_path.GetVelocity().m_fX, 0.0f);
    EXPECT_FLOAT_EQ(sprite.m_path.GetDurationInMsec(), 1500.0f);
    EXPECT_EQ(sprite.m_path.m_uiStartTimeInMsec, kStart + 500);

    // The next slice clears the settled mark again.
    ASSERT_TRUE(Slice(sprite, kStart + 600, 4).result.IsSuccess());
    // Without any new motion the sprite stays at x = 100 even though the settled mark is gone.
    EXPECT_EQ(sprite.m_ucFlagsA & HLX_FLAG_A_SETTLED, 0);
    EXPECT_FLOAT_EQ(sprite.m_currentLocation.m_fX, 100.0f);
}

} // namespace
