#pragma once
// A player's own figures: the high-score table across players and one player's statistics, from
// what the profiles keep (the best game and up to 64 finished games, each with its search time in
// seconds, where less is better).
#include <cstdint>
#include <string>
#include <vector>

constexpr std::size_t HLX_HIGH_SCORE_ROWS = 10;

struct HLXFinishedGameRecord {
    std::string strPlayer;
    std::uint32_t uiSeconds = 0;
    std::uint16_t uiYear = 0;
    std::uint16_t uiMonth = 0;
    std::uint16_t uiDay = 0;
};

// Fastest first; of two equal times the earlier game; at most `uiRows` rows.
std::vector<HLXFinishedGameRecord> HLXHighScoreTable(std::vector<HLXFinishedGameRecord> games, std::size_t uiRows);

struct HLXPlayerFigures {
    std::uint32_t uiGamesFinished = 0;
    std::uint64_t uiTotalSeconds = 0;   // finished games and the game in progress
    std::uint32_t uiAverageSeconds = 0; // per finished game; 0 without one
    std::uint32_t uiBestSeconds = 0;    // 0 without a finished game
    const char* pszBestRank = nullptr;  // the rank of the best game; nullptr without one
    std::uint64_t uiItemsFound = 0;     // listed items of every won level
    std::int32_t iLevelInProgress = 0;  // 0 when no game is in progress
};

// Every level is won by finding all its listed items, so the items found follow from the levels won:
// a finished game won every level, the game in progress the levels before `iLevelInProgress`.
HLXPlayerFigures HLXFiguresOfPlayer(const std::vector<std::uint32_t>& finishedGameSeconds,
                                    std::uint32_t uiSecondsOfGameInProgress, std::int32_t iLevelInProgress);

// The items listed by the play levels first..last (12, or 8 in a differences level).
std::uint64_t HLXListedItemsOfLevels(std::int32_t iFirstLevel, std::int32_t iLastLevel);

// "1,234" (thousands grouped for reading).
std::string HLXGroupedNumber(std::uint64_t uiValue);
