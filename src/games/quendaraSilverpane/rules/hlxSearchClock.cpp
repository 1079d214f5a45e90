/*
 * Advances a level's search clock by one slice. The seconds crossed become elapsed time, and a
 * pending penalty is paid into that time one step per penalty boundary crossed. The file also
 * decides whether a level charges search time at all, and how loudly the clock ticks near the end.
 * It tells whether time ran out, and where a block restarts, with what limit or added time, once
 * it has. The caller keeps the pending adjustment between calls and passes back the value each
 * step returns.
 */
#include "rules/hlxSearchClock.h"

#include "rules/hlxBlockRules.h"

#include <algorithm>

namespace {
constexpr std::uint32_t kMsecPerSecond = 1000;
constexpr std::int32_t kFourthLevelOffset = 3;
} // namespace

HLXSearchClockStep HLXAdvanceSearchClock(std::uint32_t uiPreviousSliceMsec, std::uint32_t uiSliceMsec,
                                         std::int32_t iPendingAdjustSeconds, bool bEverythingFound)
{
    HLXSearchClockStep out;
    out.iPendingAdjustSeconds = iPendingAdjustSeconds;
    // A clock that went back returns the pending adjustment unchanged, with no elapsed seconds.
    if (uiSliceMsec < uiPreviousSliceMsec) {
        // A clock that went back (a new game clock) crossed nothing.
        return out;
    }
    // This counts the whole-second marks crossed, not the rounded duration: 1900 to 2100 ms gives
    // 1.
    out.iElapsedSeconds =
        static_cast<std::int32_t>(uiSliceMsec / kMsecPerSecond - uiPreviousSliceMsec / kMsecPerSecond);
    const std::uint32_t boundaries =
        uiSliceMsec / HLX_CLOCK_PENALTY_STEP_IN_MSEC - uiPreviousSliceMsec / HLX_CLOCK_PENALTY_STEP_IN_MSEC;
    // Each boundary crossed moves up to one step of the pending negative adjustment into elapsed
    // seconds. It stops once nothing is pending, so the last step may be partial.
    for (std::uint32_t i = 0; i < boundaries && out.iPendingAdjustSeconds < 0; ++i) {
        const std::int32_t step = std::min(HLX_CLOCK_PENALTY_SECONDS_PER_STEP, -out.iPendingAdjustSeconds);
        out.iPendingAdjustSeconds += step;
        out.iElapsedSeconds += step;
        ++out.uiPenaltySteps;
    }
    // Once everything is found, the slice charges no time, but the penalty drain above still
    // counts.
    if (bEverythingFound) {
        out.iElapsedSeconds = 0;
    }
    return out;
}

bool HLXSearchChargesSeconds(std::int32_t iLevel, bool bDeedFound)
{
    // Time is charged except on a block's last level, on a differences level, or after the deed is
    // found.
    return !HLXIsLastLevelOfBlock(iLevel) && !bDeedFound && !HLXIsDifferencesLevel(iLevel);
}

int HLXClockTickVolume(std::int32_t iRemainingSeconds)
{
    if (iRemainingSeconds >= HLX_CLOCK_TICKING_BELOW_SECONDS) {
        return 0;
    }
    // Below the threshold, volume rises by one for each second under HLX_CLOCK_TICK_VOLUME
    // remaining, never falling below that base.
    return std::max(HLX_CLOCK_TICK_VOLUME, HLX_CLOCK_TICK_VOLUME + (HLX_CLOCK_TICK_VOLUME - iRemainingSeconds));
}

bool HLXSearchTimeRanOut(bool bTimed, bool bDeedFound, std::int32_t iLimitSeconds, std::int32_t iElapsedSeconds)
{
    // Time runs out only once elapsed seconds exceed the limit plus the grace seconds.
    return bTimed && !bDeedFound && iLimitSeconds < iElapsedSeconds - HLX_CLOCK_GRACE_SECONDS;
}

HLXBlockRestart HLXBlockRestartAfterTimeRanOut(std::int32_t iLevel, std::int32_t iVisitCode, bool bTimed)
{
    HLXBlockRestart out;
    const std::int32_t first = HLXFirstLevelOfBlock(HLXBlockOfLevel(iLevel));
    // Low codes restart the whole block with a fresh limit. Other codes restart at its fourth
    // level on visit 1, and a timed player gets a fixed block of elapsed time added.
    if (iVisitCode < HLX_BLOCK_RESTART_FROM_FOURTH_LEVEL_CODE) {
        out.iLevel = first;
        out.uiVisitNumberOfScenes = 0;
        out.iSetTimeLimitSeconds = bTimed ? HLX_BLOCK_TIME_LIMIT_SECONDS : 0;
    } else {
        out.iLevel = first + kFourthLevelOffset;
        out.uiVisitNumberOfScenes = 1;
        out.iAddElapsedSeconds = bTimed ? HLX_BLOCK_RESTART_HALF_TIME_SECONDS : 0;
    }
    return out;
}
