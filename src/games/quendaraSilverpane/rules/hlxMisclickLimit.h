#pragma once
// The limit on consecutive clicks that find nothing. Callers: the play scene's click handler
// (a click on nothing) and the flight of an unlisted object (a click on the wrong object): they
// ask HLXClickCountsAsMisclick, add one to the count, and let
// ReachedMaxNumberOfConsecutiveNonClueItemsMissclicksInCurrentLevel apply the reaction
// HLXDecideMisclickReaction returns (warning message, red starburst, time penalty).
#include "hlxQuendara_Silverpane_defines.h"

#include <cstdint>
#include <string>

// The seventh click in a row that finds nothing is the first over the limit.
constexpr std::uint32_t HLX_MAX_CONSECUTIVE_MISCLICKS = 6;
constexpr std::int32_t HLX_MISCLICK_PENALTY_SECONDS = 30;
constexpr std::uint32_t HLX_SOUND_MISCLICK_STARBURST = 17;

struct HLXMisclickReaction {
    bool bReachedLimit = false;
    std::uint32_t uiConsecutiveMisclicks = 0; // the count to keep
    bool bWarningShown = false;               // the "warning shown" flag to keep
    bool bShowWarning = false;                // open the warning message with sWarning
    std::string sWarning;
    bool bShowRedStarburst = false;         // over the level heading, sound 17
    std::int32_t iPendingAdjustSeconds = 0; // to add to the pending penalty: -30 or 0
};

// uiConsecutiveMisclicks already counts the click just made. A timed player is warned once and
// then shown a red starburst, losing 30 seconds each time; an untimed player is warned every
// time and loses nothing.
HLXMisclickReaction HLXDecideMisclickReaction(std::uint32_t uiConsecutiveMisclicks, bool bWarningShown, bool bTimed,
                                              bool bReset);

// A click on nothing counts only while searching (play state 16) with no message open, and never
// in a differences level.
inline constexpr bool HLXClickOnNothingCountsAsMisclick(std::int32_t iPlayState, bool bOverlayOpen,
                                                        bool bDifferencesLevel)
{
    return iPlayState == HLX_PLAY_STATE_SEARCHING && !bOverlayOpen && !bDifferencesLevel;
}
