/*
 * Turns the number of consecutive misclicks into a reaction. Up to six misclicks, the state is
 * returned unchanged. Past six, the count may be reset and the first warning is shown. Later timed
 * misclicks get a red starburst, while an untimed player sees the warning again because the shown
 * flag stays false. Each over-limit misclick by a timed player also queues a 30-second loss.
 */
#include "rules/hlxMisclickLimit.h"

namespace {
constexpr const char* kWarningTimed = "Random clicking causes you to lose valuable time. ";
constexpr const char* kWarningUntimed = "You are not clicking on list items. ";
constexpr const char* kWarningAdvice = "Click on the journal to review what you've learned so far.";
} // namespace

HLXMisclickReaction HLXDecideMisclickReaction(std::uint32_t uiConsecutiveMisclicks, bool bWarningShown, bool bTimed,
                                              bool bReset)
{
    HLXMisclickReaction out;
    out.uiConsecutiveMisclicks = uiConsecutiveMisclicks;
    out.bWarningShown = bWarningShown;
    // Counts 0 to 6 pass both inputs back with every action off.
    if (uiConsecutiveMisclicks <= HLX_MAX_CONSECUTIVE_MISCLICKS) {
        return out;
    }
    out.bReachedLimit = true;
    // Without a reset the count stays above the limit, so each further misclick reacts again.
    if (bReset) {
        out.uiConsecutiveMisclicks = 0;
    }
    if (!bWarningShown) {
        // Only a timed player's warning is remembered, so an untimed one reads it every time.
        out.bWarningShown = bTimed;
        out.bShowWarning = true;
        out.sWarning = std::string(bTimed ? kWarningTimed : kWarningUntimed) + kWarningAdvice;
    } else if (bTimed) {
        out.bShowRedStarburst = true;
    }
    // The penalty applies to a timed player whether this call warned or showed the starburst.
    if (bTimed) {
        out.iPendingAdjustSeconds = -HLX_MISCLICK_PENALTY_SECONDS;
    }
    return out;
}
