#pragma once
// The clock of a search (play state 16) and the restart of a block once time ran out. Callers:
// the play state machine's search step, every slice, with the framework's previous and current
// slice times, the pending penalty and whether everything is found (HLXAdvanceSearchClock and the
// checks below); the button handler for Continue in play state -1 (HLXBlockRestartAfterTimeRanOut,
// with the block's code from HLXVisitCodeOfBlock read after the level was unloaded).
#include <cstdint>

constexpr std::uint32_t HLX_CLOCK_PENALTY_STEP_IN_MSEC = 200;
constexpr std::int32_t HLX_CLOCK_PENALTY_SECONDS_PER_STEP = 4;
constexpr std::uint32_t HLX_SOUND_CLOCK_TICK = 18;
constexpr int HLX_CLOCK_TICK_VOLUME = 50;
// Below this many remaining seconds a timed player hears the clock tick, louder as time runs out.
constexpr std::int32_t HLX_CLOCK_TICKING_BELOW_SECONDS = 120;
// Time ran out once the elapsed seconds pass the limit by more than this.
constexpr std::int32_t HLX_CLOCK_GRACE_SECONDS = 2;
constexpr std::int32_t HLX_BLOCK_TIME_LIMIT_SECONDS = 1500;
// A restart at the block's fourth level leaves half the block's time.
constexpr std::int32_t HLX_BLOCK_RESTART_HALF_TIME_SECONDS = 750;
// Block codes below this one restart at the block's first level (a first visit ran out).
constexpr std::int32_t HLX_BLOCK_RESTART_FROM_FOURTH_LEVEL_CODE = 112;

struct HLXSearchClockStep {
    std::int32_t iElapsedSeconds = 0;       // E: seconds to charge for this slice
    std::int32_t iPendingAdjustSeconds = 0; // what is left of the pending penalty (0 or negative)
    std::uint32_t uiPenaltySteps = 0;       // penalty steps drained: one clock tick each for a timed player
    bool operator==(const HLXSearchClockStep&) const = default;
};

// Whole seconds crossed between the slices plus, for each 200 ms boundary crossed, up to 4 seconds
// of a negative pending penalty. The clock stops (E = 0) once every listed and special item is
// found; the penalty drains all the same.
HLXSearchClockStep HLXAdvanceSearchClock(std::uint32_t uiPreviousSliceMsec, std::uint32_t uiSliceMsec,
                                         std::int32_t iPendingAdjustSeconds, bool bEverythingFound);

// Seconds are charged to the block's clock except on a block's last (bonus) level, once the deed
// was found, and in a differences level.
bool HLXSearchChargesSeconds(std::int32_t iLevel, bool bDeedFound);

// The clock tick's volume for a timed player with iRemainingSeconds left; 0 when no tick is due.
int HLXClockTickVolume(std::int32_t iRemainingSeconds);

// Time ran out: a timed player, the deed not found, the limit passed by more than 2 seconds.
bool HLXSearchTimeRanOut(bool bTimed, bool bDeedFound, std::int32_t iLimitSeconds, std::int32_t iElapsedSeconds);

struct HLXBlockRestart {
    std::int32_t iLevel = 0;                 // the level to load
    std::uint32_t uiVisitNumberOfScenes = 0; // set for all three scenes of the block: 0 or 1
    // For a timed player: seconds to add to the elapsed time (a restart at the fourth level) or the
    // area limit to set (at the first level); 0 where nothing changes. Time ran out cleared the
    // level's elapsed seconds already (ClearLevelScoreDueToRestartingOfLevel), so 750 added leaves
    // the second half of the block its half of the time.
    std::int32_t iAddElapsedSeconds = 0;
    std::int32_t iSetTimeLimitSeconds = 0;
    bool operator==(const HLXBlockRestart&) const = default;
};

// Where a block starts again after time ran out in iLevel: its first level for codes below 112
// (the failed first visits), else its fourth level with every scene back at its second visit.
HLXBlockRestart HLXBlockRestartAfterTimeRanOut(std::int32_t iLevel, std::int32_t iVisitCode, bool bTimed);
