#pragma once
// Ranks, praise words and the text of the statistics shown after a won level.
#include <cstdint>
#include <string>

constexpr std::uint32_t HLX_RANKS_COUNT = 9; // rank titles 1-9; entry 0 is never chosen
constexpr float HLX_RANK_MINUTES_PER_ITEM_FOR_FIRST_RANK = 4.0f;
constexpr float HLX_RANK_MINUTES_PER_ITEM_STEP = 0.375f;

// 1 when no item was found or an item took 4 minutes or more, else one rank more for every 0.375
// minutes per item below 4, at most 9.
std::uint32_t HLXRankNumberForSearchTime(std::uint32_t uiItemsFound, std::uint32_t uiMilliseconds);
const char* RankForSearchTime(std::uint32_t uiItemsFound, std::uint32_t uiMilliseconds);
const char* HLXRankTitle(std::uint32_t uiRank); // "(none)" for 0 and beyond 9

// By whole seconds per found object: "Brilliant!" up to 2 ... "Good show!" from 18.
const char* HLXPraiseWordForSeconds(std::uint32_t uiSeconds);

// Hours (no leading zero), minutes and seconds: 3725000 -> "1:02:05".
std::string HLXFormatHoursMinutesSeconds(std::uint32_t uiMilliseconds);

struct HLXLevelStatistics {
    bool bFinalLevel = false;
    std::uint32_t uiSearchTimeInMsec = 0;   // the level's search time
    std::uint32_t uiListedItems = 0;        // 0 counts as 1
    std::int32_t iLevelBasedOnVisits = 0;   // V: ranks the final level over (V x 6) / 8 items
    std::uint32_t uiGameScoreInSeconds = 0; // the whole game's time, shown on the final level
    bool bAddSkipNote = false;              // the first statistics of level 1 offer Skip
};

// The statistics message: on the final level the rank and the game's time, elsewhere the level's
// total and per-object times; then the praise word for the level's seconds per object.
std::string HLXLevelStatisticsText(const HLXLevelStatistics& statistics);
