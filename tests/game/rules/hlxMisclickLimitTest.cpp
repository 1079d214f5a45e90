/*
 * Checks the rule that decides what a click on nothing does. The Player helper feeds each click
 * through HLXDecideMisclickReaction with reset on, and carries the returned count and warning flag
 * into the next call. It also totals the warnings, red starbursts and pending seconds the rule
 * hands back. The tests cover a timed player reaching the limit twice, an untimed player over
 * three limits, a call without reset, and which clicks on nothing count at all.
 */
#include "rules/hlxMisclickLimit.h"

#include <gtest/gtest.h>

namespace {

// Whenever bShowWarning is set, sWarning must equal one of these texts exactly, the timed one or
// the untimed one by the player's kind.
const std::string kTimedWarning =
    "Random clicking causes you to lose valuable time. Click on the journal to review what you've learned so far.";
const std::string kUntimedWarning =
    "You are not clicking on list items. Click on the journal to review what you've learned so far.";

// Counts clicks on nothing as the play scene does and keeps what the rule returns.
struct Player {
    bool bTimed;
    // Incremented before each call and then replaced by the rule's result, so a reset to 0 at the
    // limit makes the next click count as 1.
    std::uint32_t uiCount = 0;
    // Fed back into the next call; for a timed player it stays set after the first warning, so
    // later reactions come as starbursts.
    bool bWarningShown = false;
    // Sums iPendingAdjustSeconds over all clicks; each timed reaction adds -30.
    std::int32_t iPending = 0;
    int warnings = 0;
    int starbursts = 0;

    bool Misclick()
    {
        ++uiCount;
        // The final true asks the rule to reset the count at the limit; the test below passes
        // false to see the count kept.
        const HLXMisclickReaction r = HLXDecideMisclickReaction(uiCount, bWarningShown, bTimed, true);
        uiCount = r.uiConsecutiveMisclicks;
        bWarningShown = r.bWarningShown;
        iPending += r.iPendingAdjustSeconds;
        if (r.bShowWarning) {
            ++warnings;
            EXPECT_EQ(r.sWarning, bTimed ? kTimedWarning : kUntimedWarning);
        }
        starbursts += r.bShowRedStarburst ? 1 : 0;
        return r.bReachedLimit;
    }
};

TEST(MisclickLimit, TheSeventhClickWarnsATimedPlayerOnceThenStarburstsEachCosting30Seconds)
{
    Player p{true};
    for (int i = 1; i <= 6; ++i) {
        EXPECT_FALSE(p.Misclick()) << i;
    }
    // Counts 1 to 6 stay under the limit and count 7 reaches it: one warning, -30 pending, and the
    // count reset to 0.
    EXPECT_TRUE(p.Misclick());
    EXPECT_EQ(p.warnings, 1);
    EXPECT_EQ(p.iPending, -30);
    EXPECT_EQ(p.uiCount, 0u) << "reset";
    for (int i = 1; i <= 6; ++i) {
        EXPECT_FALSE(p.Misclick()) << "each further reaction needs seven more: " << i;
    }
    // The second limit brings a starburst instead of a warning because bWarningShown is already
    // set, and pending reaches -60.
    EXPECT_TRUE(p.Misclick());
    EXPECT_EQ(p.warnings, 1);
    EXPECT_EQ(p.starbursts, 1);
    EXPECT_EQ(p.iPending, -60);
}

TEST(MisclickLimit, AnUntimedPlayerIsWarnedEveryTimeAndLosesNothing)
{
    Player p{false};
    // 21 clicks are three runs of seven: three warnings, no time lost, and the flag never stays
    // set for an untimed player.
    for (int i = 0; i < 21; ++i) {
        p.Misclick();
    }
    EXPECT_EQ(p.warnings, 3);
    EXPECT_EQ(p.starbursts, 0);
    EXPECT_EQ(p.iPending, 0);
    EXPECT_FALSE(p.bWarningShown);
}

TEST(MisclickLimit, WithoutResetTheCountStaysAndEveryClickReacts)
{
    // Without reset, count 9 stays 9 and reacts again; the warning was already shown, so a
    // starburst comes instead.
    const HLXMisclickReaction r = HLXDecideMisclickReaction(9, true, true, false);
    EXPECT_TRUE(r.bReachedLimit);
    EXPECT_EQ(r.uiConsecutiveMisclicks, 9u);
    EXPECT_TRUE(r.bShowRedStarburst);
    EXPECT_FALSE(r.bShowWarning);
}

TEST(MisclickLimit, OnlyClicksOnNothingWhileSearchingOutsideDifferencesLevelsCount)
{
    // Only the case with both flags false and the first value 16 counts; setting either flag, or
    // passing 6 instead of 16, makes the click not count.
    EXPECT_TRUE(HLXClickOnNothingCountsAsMisclick(16, false, false));
    EXPECT_FALSE(HLXClickOnNothingCountsAsMisclick(16, false, true));
    EXPECT_FALSE(HLXClickOnNothingCountsAsMisclick(16, true, false));
    EXPECT_FALSE(HLXClickOnNothingCountsAsMisclick(6, false, false));
}

} // namespace
