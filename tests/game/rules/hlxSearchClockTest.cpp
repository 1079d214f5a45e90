/*
 * Checks the search clock. HLXAdvanceSearchClock takes a slice between two millisecond times and a
 * pending penalty. It returns the elapsed seconds, with whole seconds crossed plus penalty seconds
 * drained, the remaining penalty and the penalty steps taken. Other tests cover which levels
 * charge seconds, tick volume, when time runs out, and where a block restarts after time ran out.
 */
#include "rules/hlxSearchClock.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(SearchClock, ThirtySecondPenaltyDrainsInEightStepsOfFourOverOnePointSixSeconds)
{
    // Slices every 50 ms from t = 10000, clear of the whole-second boundaries' own seconds.
    std::int32_t pending = -30;
    // Penalty seconds charged so far, found by taking the slice's own whole seconds out of
    // iElapsedSeconds.
    std::int32_t charged = 0;
    std::vector<std::int32_t> steps;
    std::uint32_t t = 10000;
    std::uint32_t lastStepAt = 0;
    // The 20000 ms bound ends the loop even if the penalty never drains.
    while (pending < 0 && t < 20000) {
        const HLXSearchClockStep s = HLXAdvanceSearchClock(t, t + 50, pending, false);
        // Whole-second boundaries crossed by this slice, e.g. 1 for 10950 to 11000.
        const std::int32_t whole = static_cast<std::int32_t>((t + 50) / 1000 - t / 1000);
        if (s.uiPenaltySteps > 0) {
            EXPECT_EQ(s.uiPenaltySteps, 1u);
            steps.push_back(s.iElapsedSeconds - whole);
            lastStepAt = t + 50;
        }
        charged += s.iElapsedSeconds - whole;
        pending = s.iPendingAdjustSeconds;
        t += 50;
    }
    // Each 200 ms boundary drains 4 seconds until only 2 remain: 7 × 4 + 2 = 30, the eighth step
    // at 10000 + 1600.
    EXPECT_EQ(steps, (std::vector<std::int32_t>{4, 4, 4, 4, 4, 4, 4, 2}));
    EXPECT_EQ(charged, 30);
    EXPECT_EQ(pending, 0);
    EXPECT_EQ(lastStepAt - 10000, 1600u) << "the eighth 200 ms boundary";
}

TEST(SearchClock, OneLongSliceDrainsOneStepPerBoundaryCrossed)
{
    // 999 to 1401 crosses one second and the 200 ms boundaries 1000, 1200 and 1400: 3 × 4 = 12
    // drained, -30 + 12 = -18. From 0 to 5000 the -6 empties in two steps, 4 then 2, so only 2 of
    // the boundaries count.
    EXPECT_EQ(HLXAdvanceSearchClock(999, 1401, -30, false), (HLXSearchClockStep{1 + 12, -18, 3})) << "1000, 1200, 1400";
    EXPECT_EQ(HLXAdvanceSearchClock(0, 5000, -6, false), (HLXSearchClockStep{5 + 6, 0, 2}));
}

TEST(SearchClock, WholeSecondsCrossedAndTheClockStopsWhenEverythingIsFound)
{
    // 1999 to 2000 crosses the second at 2000; 2000 to 2999 crosses none.
    EXPECT_EQ(HLXAdvanceSearchClock(1999, 2000, 0, false), (HLXSearchClockStep{1, 0, 0}));
    EXPECT_EQ(HLXAdvanceSearchClock(2000, 2999, 0, false), (HLXSearchClockStep{0, 0, 0}));
    // With everything found no seconds pass, but the boundaries at 2000 and 2200 still drain 8:
    // -30 becomes -22.
    EXPECT_EQ(HLXAdvanceSearchClock(1999, 2200, -30, true), (HLXSearchClockStep{0, -22, 2}))
        << "the penalty drains, the clock stands";
    // An end before the start gives nothing at all.
    EXPECT_EQ(HLXAdvanceSearchClock(5000, 100, -30, false), (HLXSearchClockStep{0, -30, 0}))
        << "a clock that went back";
}

TEST(SearchClock, SecondsChargedExceptOnBonusAndDifferencesLevelsAndAfterTheDeed)
{
    // Per these cases levels 1, 7 and 73 charge and 5, 8 and 72 do not; true stops the charge even
    // on level 73.
    EXPECT_TRUE(HLXSearchChargesSeconds(1, false));
    EXPECT_TRUE(HLXSearchChargesSeconds(7, false));
    EXPECT_FALSE(HLXSearchChargesSeconds(8, false));
    EXPECT_FALSE(HLXSearchChargesSeconds(5, false));
    EXPECT_FALSE(HLXSearchChargesSeconds(72, false));
    EXPECT_TRUE(HLXSearchChargesSeconds(73, false));
    EXPECT_FALSE(HLXSearchChargesSeconds(73, true));
}

TEST(SearchClock, TickBelowTwoMinutesLouderAsTimeRunsOut)
{
    // Silent at 120 seconds left, 50 from 119 down to 50, 80 at 20 and 100 at 0.
    EXPECT_EQ(HLXClockTickVolume(120), 0);
    EXPECT_EQ(HLXClockTickVolume(119), 50);
    EXPECT_EQ(HLXClockTickVolume(50), 50);
    EXPECT_EQ(HLXClockTickVolume(20), 80);
    EXPECT_EQ(HLXClockTickVolume(0), 100);
}

TEST(SearchClock, TimeRunsOutTwoSecondsPastTheLimitForATimedPlayerOnly)
{
    // With 1500 as the limit, 1502 is still in time and 1503 is out; a found deed or an untimed
    // player never runs out.
    EXPECT_FALSE(HLXSearchTimeRanOut(true, false, 1500, 1502));
    EXPECT_TRUE(HLXSearchTimeRanOut(true, false, 1500, 1503));
    EXPECT_FALSE(HLXSearchTimeRanOut(true, true, 1500, 9999)) << "the deed was found";
    EXPECT_FALSE(HLXSearchTimeRanOut(false, false, 1500, 1000000)) << "an untimed player never runs out";
}

// A level running out and its block's visit code, with the restart expected.
struct RestartCase {
    std::int32_t iLevel, iCode;
    bool bTimed;
    HLXBlockRestart expected;
};

TEST(BlockRestart, FirstVisitsRestartTheBlockSecondVisitsItsFourthLevel)
{
    // First-visit codes lead back to the block's first level with 1500 in the last field.
    // Second-visit codes send levels 12 and 15 to 12, and 47 to 44, with 1 and 750 in the middle
    // fields. An untimed player gets zeros in both timed fields.
    const std::vector<RestartCase> cases = {
        {1, 100, true, {1, 0, 0, 1500}},
        {3, 111, true, {1, 0, 0, 1500}},  // the third first visit, counted when it was unloaded
        {12, 211, true, {12, 1, 750, 0}}, // the fourth level itself ran out
        {15, 221, true, {12, 1, 750, 0}},
        {47, 112, true, {44, 1, 750, 0}},
        {47, 221, false, {44, 1, 0, 0}}, // untimed: the clock is not touched
        {2, 110, false, {1, 0, 0, 0}},
        {73, 0, true, {73, 0, 0, 1500}},
    };
    for (const RestartCase& c : cases) {
        EXPECT_EQ(HLXBlockRestartAfterTimeRanOut(c.iLevel, c.iCode, c.bTimed), c.expected)
            << "level " << c.iLevel << " code " << c.iCode;
    }
}

} // namespace
