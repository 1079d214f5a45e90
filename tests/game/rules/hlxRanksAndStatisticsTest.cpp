/*
 * Checks the rank and praise tables and the statistics text shown after a level. RankForSearchTime
 * maps items and milliseconds to a title, and HLXRankTitle maps a rank number.
 * HLXPraiseWordForSeconds bands whole seconds per object. HLXLevelStatisticsText assembles the
 * CRLF-separated text, with rank and game time for the final level and an optional Skip note.
 */
#include "rules/hlxRanksAndStatistics.h"

#include <gtest/gtest.h>

namespace {

// One search result, items and total milliseconds, with the title expected for it.
struct RankCase {
    std::uint32_t items;
    std::uint32_t milliseconds;
    const char* rank;
};

class Ranks : public ::testing::TestWithParam<RankCase> {};

TEST_P(Ranks, FollowMinutesPerItem)
{
    EXPECT_STREQ(RankForSearchTime(GetParam().items, GetParam().milliseconds), GetParam().rank);
}

// With m minutes per item, the cases fit rank floor((4 - m) / 0.375) + 1, capped at 9. For 54
// items in 90 minutes, m ≈ 1.667 gives 2.333 / 0.375 ≈ 6.2, so rank 7, "Seeker". Zero items give
// the lowest title.
INSTANTIATE_TEST_SUITE_P(Table, Ranks,
                         ::testing::Values(RankCase{54, 5400000, "Seeker"}, // 1.67 min per item
                                           RankCase{0, 1000, "Trainee"},    // no items
                                           RankCase{1, 240000, "Trainee"},  // exactly 4 minutes
                                           RankCase{1, 239999, "Trainee"},  // just below 4: (4 - m) / 0.375 < 1
                                           RankCase{1, 217500, "Assistant Investigator"}, // 3.625 minutes
                                           RankCase{1, 195000, "Investigator"},           // 3.25 minutes
                                           RankCase{10, 0, "The Royal Seeker"},           // capped at rank 9
                                           RankCase{1, 67500, "Master Seeker"},           // 1.125 minutes
                                           RankCase{1, 60000, "The Royal Seeker"}));      // 1 minute: rank 9

// Only ranks 1 to 9 have titles; 0 and 10 read "(none)".
TEST(Ranks, TitlesOutsideOneToNineAreNone)
{
    EXPECT_STREQ(HLXRankTitle(0), "(none)");
    EXPECT_STREQ(HLXRankTitle(10), "(none)");
    EXPECT_STREQ(HLXRankTitle(9), "The Royal Seeker");
}

struct PraiseCase {
    std::uint32_t seconds;
    const char* word;
};

class Praise : public ::testing::TestWithParam<PraiseCase> {};

TEST_P(Praise, FollowsWholeSecondsPerObject)
{
    EXPECT_STREQ(HLXPraiseWordForSeconds(GetParam().seconds), GetParam().word);
}

// Bands on whole seconds: 0–2, 3–7, 8–12, 13–17, and 18 or more, with 310 still in the last.
INSTANTIATE_TEST_SUITE_P(Bands, Praise,
                         ::testing::Values(PraiseCase{0, "Brilliant!"}, PraiseCase{2, "Brilliant!"},
                                           PraiseCase{3, "Very Impressive!"}, PraiseCase{7, "Very Impressive!"},
                                           PraiseCase{8, "Great work!"}, PraiseCase{12, "Great work!"},
                                           PraiseCase{13, "Well done!"}, PraiseCase{17, "Well done!"},
                                           PraiseCase{18, "Good show!"}, PraiseCase{310, "Good show!"}));

// Milliseconds are cut down to whole seconds (59999 gives 0:00:59), minutes and seconds take two
// digits, and hours are not wrapped at 24 (100:00:00).
TEST(StatisticsText, TimesAreHoursMinutesSeconds)
{
    EXPECT_EQ(HLXFormatHoursMinutesSeconds(3725000), "1:02:05");
    EXPECT_EQ(HLXFormatHoursMinutesSeconds(5400000), "1:30:00");
    EXPECT_EQ(HLXFormatHoursMinutesSeconds(59999), "0:00:59");
    EXPECT_EQ(HLXFormatHoursMinutesSeconds(360000000), "100:00:00");
}

// 3725000 / 12 ≈ 310416 ms shows as 310.4 s with one decimal, and 310 whole seconds earn "Good
// show!".
TEST(StatisticsText, OrdinaryLevelShowsTotalPerObjectAndPraise)
{
    HLXLevelStatistics statistics;
    statistics.uiSearchTimeInMsec = 3725000;
    statistics.uiListedItems = 12;
    EXPECT_EQ(HLXLevelStatisticsText(statistics),
              "Location Search Times:\r\nTotal: 1:02:05\r\nPer object: 310.4 seconds\r\n\r\nGood show!");
}

// 2.9 s drops to 2 whole seconds for the praise, so "Brilliant!"; 3.0 s falls in the next band.
TEST(StatisticsText, PraiseUsesWholeSecondsPerObject)
{
    HLXLevelStatistics statistics;
    statistics.uiListedItems = 10;
    statistics.uiSearchTimeInMsec = 29000; // 2.9 s per object
    EXPECT_EQ(HLXLevelStatisticsText(statistics),
              "Location Search Times:\r\nTotal: 0:00:29\r\nPer object: 2.9 seconds\r\n\r\nBrilliant!");
    statistics.uiSearchTimeInMsec = 30000; // 3.0 s
    EXPECT_EQ(HLXLevelStatisticsText(statistics),
              "Location Search Times:\r\nTotal: 0:00:30\r\nPer object: 3.0 seconds\r\n\r\nVery Impressive!");
}

// With no listed items, 8500 ms is divided by 1: 8.5 s, whole 8, "Great work!".
TEST(StatisticsText, NoListedItemsCountsAsOne)
{
    HLXLevelStatistics statistics;
    statistics.uiSearchTimeInMsec = 8500;
    statistics.uiListedItems = 0;
    EXPECT_EQ(HLXLevelStatisticsText(statistics),
              "Location Search Times:\r\nTotal: 0:00:08\r\nPer object: 8.5 seconds\r\n\r\nGreat work!");
}

// On the final level the rank and time come from the game score, 5400 s for the game. The praise
// still comes from this search: 60000 / 12 = 5 s gives "Very Impressive!".
TEST(StatisticsText, FinalLevelShowsRankAndTheGamesTime)
{
    HLXLevelStatistics statistics;
    statistics.bFinalLevel = true;
    statistics.iLevelBasedOnVisits = 73;
    statistics.uiGameScoreInSeconds = 5400;
    statistics.uiSearchTimeInMsec = 60000;
    statistics.uiListedItems = 12;
    EXPECT_EQ(HLXLevelStatisticsText(statistics),
              "You have achieved the rank of: Seeker\r\n\r\nYour time: 1:30:00\r\n\r\nVery Impressive!");
}

// The Skip note follows the praise after a blank line; 12000 / 12 shows as 1.0.
TEST(StatisticsText, FirstStatisticsOfferSkip)
{
    HLXLevelStatistics statistics;
    statistics.uiSearchTimeInMsec = 12000;
    statistics.uiListedItems = 12;
    statistics.bAddSkipNote = true;
    EXPECT_EQ(HLXLevelStatisticsText(statistics), "Location Search Times:\r\nTotal: 0:00:12\r\nPer object: 1.0 "
                                                  "seconds\r\n\r\nBrilliant!\r\n\r\n(Click Skip to avoid future "
                                                  "statistics)");
}

} // namespace
