/*
 * Builds a player's figures. It sorts and trims the high-score table and sums listed items over a
 * range of levels. It also derives a player's games, total and average time, best time, the rank
 * of the best time, and items found. HLXFiguresOfPlayer counts items through
 * HLXListedItemsOfLevels and takes the best game's title from RankForSearchTime. HLXGroupedNumber
 * formats a count with commas between thousands.
 */
#include "rules/hlxPlayerFigures.h"

#include "hlxQuendara_Silverpane_defines.h"
#include "rules/hlxBlockRules.h"
#include "rules/hlxListedItemsChoice.h"
#include "rules/hlxRanksAndStatistics.h"

#include <algorithm>
#include <numeric>
#include <tuple>

std::vector<HLXFinishedGameRecord> HLXHighScoreTable(std::vector<HLXFinishedGameRecord> games, std::size_t uiRows)
{
    // Records tie on seconds first, then year, month and day. The stable sort keeps the input
    // order of records that are equal on all four.
    std::stable_sort(games.begin(), games.end(), [](const HLXFinishedGameRecord& a, const HLXFinishedGameRecord& b) {
        return std::tie(a.uiSeconds, a.uiYear, a.uiMonth, a.uiDay) <
               std::tie(b.uiSeconds, b.uiYear, b.uiMonth, b.uiDay);
    });
    if (games.size() > uiRows) {
        games.resize(uiRows);
    }
    return games;
}

std::uint64_t HLXListedItemsOfLevels(std::int32_t iFirstLevel, std::int32_t iLastLevel)
{
    std::uint64_t items = 0;
    // The range is clamped to the game's levels. An empty range gives 0, as in first..0 when the
    // game in progress is on the first level.
    for (std::int32_t level = std::max(iFirstLevel, HLX_GAME_FIRST_LEVEL);
         level <= std::min(iLastLevel, HLX_GAME_LEVELS_COUNT); ++level) {
        items += HLXIsDifferencesLevel(level) ? HLX_LIST_SIZE_SMALL : HLX_LIST_SIZE;
    }
    return items;
}

HLXPlayerFigures HLXFiguresOfPlayer(const std::vector<std::uint32_t>& finishedGameSeconds,
                                    std::uint32_t uiSecondsOfGameInProgress, std::int32_t iLevelInProgress)
{
    HLXPlayerFigures figures;
    figures.uiGamesFinished = static_cast<std::uint32_t>(finishedGameSeconds.size());
    const std::uint64_t finishedSeconds =
        std::accumulate(finishedGameSeconds.begin(), finishedGameSeconds.end(), std::uint64_t{0});
    figures.uiTotalSeconds = finishedSeconds + uiSecondsOfGameInProgress;
    // A level outside the game means no game is in progress, yet its seconds were still added to
    // the total above.
    const bool inProgress = iLevelInProgress >= HLX_GAME_FIRST_LEVEL && iLevelInProgress <= HLX_GAME_LEVELS_COUNT;
    figures.iLevelInProgress = inProgress ? iLevelInProgress : 0;
    figures.uiItemsFound =
        figures.uiGamesFinished * HLXListedItemsOfLevels(HLX_GAME_FIRST_LEVEL, HLX_GAME_LEVELS_COUNT);
    if (inProgress) {
        figures.uiItemsFound += HLXListedItemsOfLevels(HLX_GAME_FIRST_LEVEL, iLevelInProgress - 1);
    }
    if (!finishedGameSeconds.empty()) {
        // Integer division truncates the average; for example, 3 games totalling 1000 seconds
        // average 333.
        figures.uiAverageSeconds = static_cast<std::uint32_t>(finishedSeconds / finishedGameSeconds.size());
        figures.uiBestSeconds = *std::min_element(finishedGameSeconds.begin(), finishedGameSeconds.end());
        // Ranked as the statistics of the final level rank a whole game.
        const std::uint32_t items = static_cast<std::uint32_t>(HLX_GAME_LEVELS_COUNT * 6 / 8);
        // The clamp keeps `bestSeconds * 1000u` within 32 bits; longer best times rank as the cap.
        const std::uint32_t bestSeconds = std::min<std::uint32_t>(figures.uiBestSeconds, UINT32_MAX / 1000u);
        figures.pszBestRank = RankForSearchTime(items, bestSeconds * 1000u);
    }
    return figures;
}

std::string HLXGroupedNumber(std::uint64_t uiValue)
{
    std::string digits = std::to_string(uiValue);
    // Commas go in from the rightmost group leftward, so earlier insert points do not shift.
    // Example: "1234567" becomes "1234,567" at i=4, then "1,234,567" at i=1. The i > 0 test keeps
    // 3- and 6-digit numbers from gaining a leading comma.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) {
        digits.insert(static_cast<std::size_t>(i), ",");
    }
    return digits;
}
