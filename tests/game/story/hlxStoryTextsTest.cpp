#include "story/hlxStoryTexts.h"

#include <gtest/gtest.h>

namespace {

TEST(StartMessages, IndexedByLevelWithGameCompletedOutside)
{
    EXPECT_STREQ(HLXLevelStartMessage(1), "Search the scene for hidden objects listed below.");
    EXPECT_STREQ(HLXLevelStartMessage(4), "");
    EXPECT_STREQ(HLXLevelStartMessage(74), "Game Completed!");
    EXPECT_STREQ(HLXLevelStartMessage(75), "Game Completed!");
    EXPECT_STREQ(HLXLevelStartMessage(-1), "Game Completed!");
    EXPECT_TRUE(HLXIsNoMessage(""));
    EXPECT_TRUE(HLXIsNoMessage(" "));
    EXPECT_TRUE(HLXIsNoMessage("  two spaces"));
    EXPECT_FALSE(HLXIsNoMessage(HLXLevelStartMessage(2)));
}

TEST(Tutorial, MirroredRowsReplaceTheirStepOnlyWhenMirrored)
{
    const HLXTutorialLayoutRow* clock = HLXTutorialLayoutRowFor(1, 3, false);
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->iArrowX, 419);
    const HLXTutorialLayoutRow* mirroredClock = HLXTutorialLayoutRowFor(1, 3, true);
    ASSERT_NE(mirroredClock, nullptr);
    EXPECT_EQ(mirroredClock->iArrowX, 608);
    EXPECT_EQ(mirroredClock->iArrowY, 521);
    // The clue list has no mirrored row: the plain one serves both.
    EXPECT_EQ(HLXTutorialLayoutRowFor(1, 1, true), HLXTutorialLayoutRowFor(1, 1, false));
    const HLXTutorialLayoutRow* hint = HLXTutorialLayoutRowFor(1, 8, true);
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->iArrowX, 104);
    EXPECT_EQ(hint->uiPointedSpriteID, 0xC000235u);
    EXPECT_TRUE(hint->bHintsAllowed);
    EXPECT_FALSE(HLXTutorialLayoutRowFor(1, 7, false)->bArrowShown);
    EXPECT_EQ(HLXTutorialLayoutRowFor(2, 1, false), nullptr);
    EXPECT_STREQ(HLXTutorialText(10), "That's it, you're ready to start.  Good luck!");
    EXPECT_STREQ(HLXTutorialText(11), "");
}

TEST(Portraits, CaptionsBySubjectAndBlock)
{
    EXPECT_EQ(HLXPortraitCaption(0, "Tibbles"), "You uncovered the portrait of Marion and found a message behind it:");
    EXPECT_EQ(HLXPortraitCaption(1, "Tibbles"),
              "You uncovered the portrait of Merivin, Marion's dog, and behind it, another message:");
    EXPECT_EQ(HLXPortraitCaption(8, "Tibbles"),
              "You uncovered the portrait of Tibbles, and behind it, another message:");
    EXPECT_EQ(HLXPortraitCaption(9, "Tibbles"), "-");
    EXPECT_EQ(HLXPortraitCaption(-1, "Tibbles"), "-");
    EXPECT_STREQ(HLXSecretMessageCongratulation(10), "Superb! Another secret message to ponder!");
}

} // namespace
