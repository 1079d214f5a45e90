/*
 * Checks the player statistics rules. HLXHighScoreTable sorts finished games and cuts them to a
 * row count. HLXFiguresOfPlayer derives games, total, average and best times, the items found and
 * the level in progress from the finished games' seconds plus the running level. HLXGroupedNumber
 * puts commas between thousands.
 */
#include "rules/hlxPlayerFigures.h"

#include "rules/hlxBlockRules.h"

#include <gtest/gtest.h>

namespace {

TEST(PlayerFigures, HighScoreTableIsFastestFirstThenEarliestAndCut)
{
    // The second value is the time in seconds, the rest a date. The expected order breaks the ties
    // at 3000 (Eve before Bob) and at 5400 (Cy before Ann) by the earlier date, and Dee at 9000
    // falls past the 4-row cut.
    std::vector<HLXFinishedGameRecord> games = {
        {"Ann", 5400, 2026, 3, 1}, {"Bob", 3000, 2026, 5, 2}, {"Cy", 5400, 2025, 12, 30},
        {"Dee", 9000, 2026, 1, 1}, {"Eve", 3000, 2026, 5, 1},
    };
    const std::vector<HLXFinishedGameRecord> table = HLXHighScoreTable(games, 4);
    ASSERT_EQ(table.size(), 4u);
    const char* order[] = {"Eve", "Bob", "Cy", "Ann"};
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].strPlayer, order[i]) << "row " << i;
    }
    // No games give an empty table, not padded rows.
    EXPECT_TRUE(HLXHighScoreTable({}, HLX_HIGH_SCORE_ROWS).empty());
}

TEST(PlayerFigures, FiguresFollowTheFinishedGamesAndTheLevelInProgress)
{
    // Items listed over every level from 1 to 73, the value a finished game adds to uiItemsFound.
    const std::uint64_t wholeCastle = HLXListedItemsOfLevels(1, 73);
    // 73 levels of which the differences levels list 8 items and the others 12.
    std::uint64_t expected = 0;
    for (std::int32_t level = 1; level <= 73; ++level) {
        expected += HLXIsDifferencesLevel(level) ? 8 : 12;
    }
    EXPECT_EQ(wholeCastle, expected);
    // Guards that the differences levels really lower the sum below 73 × 12 = 876.
    EXPECT_LT(wholeCastle, 73u * 12u) << "some levels are differences levels";

    struct Case {
        std::vector<std::uint32_t> finished;
        std::uint32_t inProgressSeconds;
        std::int32_t levelInProgress;
        std::uint32_t games;
        std::uint64_t total;
        std::uint32_t average;
        std::uint32_t best;
        std::uint64_t items;
        std::int32_t level;
    } cases[] = {
        {{}, 0, 0x0BAD1BAD, 0, 0, 0, 0, 0, 0},                       // a new player
        {{}, 600, 3, 0, 600, 0, 0, HLXListedItemsOfLevels(1, 2), 3}, // levels 1 and 2 won
        {{5400, 3600}, 100, 1, 2, 9100, 4500, 3600, 2 * wholeCastle, 1},
        {{7200}, 0, 74, 1, 7200, 7200, 7200, wholeCastle, 0}, // no such level: nothing in progress
    };
    // Seconds of the level in progress count in the total but not in the average or the best. Case
    // three gives total 5400 + 3600 + 100 = 9100, average (5400 + 3600) / 2 = 4500, best 3600, and
    // items 2 × wholeCastle, since level 1 in progress adds none. A level outside 1 to 73 reads
    // back as 0 with no items.
    for (const Case& c : cases) {
        const HLXPlayerFigures f = HLXFiguresOfPlayer(c.finished, c.inProgressSeconds, c.levelInProgress);
        EXPECT_EQ(f.uiGamesFinished, c.games);
        EXPECT_EQ(f.uiTotalSeconds, c.total);
        EXPECT_EQ(f.uiAverageSeconds, c.average);
        EXPECT_EQ(f.uiBestSeconds, c.best);
        EXPECT_EQ(f.uiItemsFound, c.items);
        EXPECT_EQ(f.iLevelInProgress, c.level);
        // A best rank is given exactly when at least one game is finished.
        EXPECT_EQ(f.pszBestRank == nullptr, c.finished.empty());
    }
    // The best game is ranked as the final level ranks a whole game: 54 items in 1:30:00 -> "Seeker".
    EXPECT_STREQ(HLXFiguresOfPlayer({5400}, 0, 0).pszBestRank, "Seeker");
}

TEST(PlayerFigures, NumbersAreGroupedByThousands)
{
    // 832 and 999 stay bare; commas start at 1000.
    const std::pair<std::uint64_t, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {832, "832"}, {1234567, "1,234,567"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(HLXGroupedNumber(value), text);
    }
}

} // namespace
