/*
 * Maps search time per item to one of nine ranks and its title, and maps whole seconds per object
 * to a praise word. It also formats milliseconds as h:mm:ss and composes the statistics message
 * from these pieces. On the final level the message gives the rank over (V x 6) / 8 items and the
 * game's time. Other levels give the level's total and per-object times. Every message then adds
 * the praise word and, optionally, the Skip note.
 */
#include "rules/hlxRanksAndStatistics.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace {

// Entry 0 is reached only through HLXRankTitle with an out-of-range number, since
// HLXRankNumberForSearchTime returns 1 to 9.
constexpr std::array<const char*, HLX_RANKS_COUNT + 1> kRankTitles = {
    "(none)",           "Trainee", "Assistant Investigator", "Investigator",     "Assistant Tracker", "Tracker",
    "Assistant Seeker", "Seeker",  "Master Seeker",          "The Royal Seeker",
};

struct SHLXPraise {
    std::uint32_t uiUpToSeconds;
    const char* word;
};
// Thresholds ascend, so the first one at or above the seconds wins.
constexpr SHLXPraise kPraise[] = {
    {2, "Brilliant!"},
    {7, "Very Impressive!"},
    {12, "Great work!"},
    {17, "Well done!"},
};
constexpr const char* kPraiseSlowest = "Good show!";

constexpr const char* kRankLead = "You have achieved the rank of: ";
constexpr const char* kYourTime = "Your time: ";
constexpr const char* kLocationTimes = "Location Search Times:";
constexpr const char* kTotal = "Total: ";
constexpr const char* kPerObject = "Per object: ";
constexpr const char* kSeconds = " seconds";
constexpr const char* kSkipNote = "(Click Skip to avoid future statistics)";
constexpr const char* kLineBreak = "\r\n";
constexpr const char* kParagraph = "\r\n\r\n";

} // namespace

std::uint32_t HLXRankNumberForSearchTime(std::uint32_t uiItemsFound, std::uint32_t uiMilliseconds)
{
    if (uiItemsFound == 0) {
        return 1;
    }
    // Example: 12 items in 540000 ms is 0.75 minutes per item. (4 - 0.75) / 0.375 = 8.67, which
    // floors to 8, plus 1 gives rank 9. At 2 minutes per item, 5.33 floors to 5 and gives rank 6.
    const float minutesPerItem = static_cast<float>(uiMilliseconds) / 60000.0f / static_cast<float>(uiItemsFound);
    if (minutesPerItem >= HLX_RANK_MINUTES_PER_ITEM_FOR_FIRST_RANK) {
        return 1;
    }
    const auto rank =
        static_cast<std::uint32_t>(
            std::floor((HLX_RANK_MINUTES_PER_ITEM_FOR_FIRST_RANK - minutesPerItem) / HLX_RANK_MINUTES_PER_ITEM_STEP)) +
        1;
    // The cap of 9 is reached at about 1 minute per item or faster.
    return rank > HLX_RANKS_COUNT ? HLX_RANKS_COUNT : rank;
}

const char* RankForSearchTime(std::uint32_t uiItemsFound, std::uint32_t uiMilliseconds)
{
    return HLXRankTitle(HLXRankNumberForSearchTime(uiItemsFound, uiMilliseconds));
}

const char* HLXRankTitle(std::uint32_t uiRank)
{
    return uiRank <= HLX_RANKS_COUNT ? kRankTitles[uiRank] : kRankTitles[0];
}

const char* HLXPraiseWordForSeconds(std::uint32_t uiSeconds)
{
    // Example: 8 seconds passes 2 and 7 and stops at 12, giving "Great work!".
    for (const SHLXPraise& praise : kPraise) {
        if (uiSeconds <= praise.uiUpToSeconds) {
            return praise.word;
        }
    }
    return kPraiseSlowest;
}

std::string HLXFormatHoursMinutesSeconds(std::uint32_t uiMilliseconds)
{
    const std::uint32_t seconds = uiMilliseconds / 1000;
    char text[32];
    // Hours do not wrap at 24; minutes and seconds are always two digits.
    std::snprintf(text, sizeof text, "%u:%02u:%02u", seconds / 3600, (seconds / 60) % 60, seconds % 60);
    return text;
}

std::string HLXLevelStatisticsText(const HLXLevelStatistics& statistics)
{
    // Zero listed items count as one, which keeps the division below defined.
    const std::uint32_t items = statistics.uiListedItems == 0 ? 1 : statistics.uiListedItems;
    const std::uint32_t perObjectInMsec = statistics.uiSearchTimeInMsec / items;
    // Whole seconds are truncated. The praise word uses this level-time figure even on the final
    // level.
    const std::uint32_t wholeSeconds = perObjectInMsec / 1000;
    std::string text;
    if (statistics.bFinalLevel) {
        const std::uint32_t totalInMsec = statistics.uiGameScoreInSeconds * 1000;
        // A negative V counts as 0, which ranks 0 items and so gives rank 1.
        const std::int32_t visits = statistics.iLevelBasedOnVisits > 0 ? statistics.iLevelBasedOnVisits : 0;
        const auto rankedItems = static_cast<std::uint32_t>(visits * 6 / 8);
        text = std::string(kRankLead) + RankForSearchTime(rankedItems, totalInMsec) + kParagraph + kYourTime +
               HLXFormatHoursMinutesSeconds(totalInMsec);
    } else {
        text = std::string(kLocationTimes) + kLineBreak + kTotal +
               HLXFormatHoursMinutesSeconds(statistics.uiSearchTimeInMsec) + kLineBreak + kPerObject +
               std::to_string(wholeSeconds) + "." + std::to_string((perObjectInMsec % 1000) / 100) + kSeconds;
    }
    text += kParagraph;
    text += HLXPraiseWordForSeconds(wholeSeconds);
    if (statistics.bAddSkipNote) {
        text += kParagraph;
        text += kSkipNote;
    }
    return text;
}
