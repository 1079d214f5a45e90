#pragma once
// The choice of the items a play level lists for the player to find (stage 4 of
// LoadMainPlayScreenLevelN). Caller: the play scene's set-up, once the placement file is read,
// with one candidate per placement entry in file order (an entry that was skipped stays in the
// vector, not findable, so indices remain file positions), the scene's visit number, the level,
// and the game's random source (the standard generator the framework seeds at start-up:
// pass [] { return static_cast<std::uint32_t>(std::rand()); }).
#include <cstdint>
#include <functional>
#include <vector>

constexpr std::uint32_t HLX_ENTRY_FLAG_LISTED_ON_FIRST_VISIT = 0x40000000u;  // bit 30
constexpr std::uint32_t HLX_ENTRY_FLAG_LISTED_ON_SECOND_VISIT = 0x80000000u; // bit 31
constexpr std::int32_t HLX_LIST_SIZE = 12;
// A scene with exactly this many findable objects (a differences scene) lists them all.
constexpr std::int32_t HLX_LIST_SIZE_SMALL = 8;
constexpr std::uint32_t HLX_LIST_MAX_DRAWS_PER_POSITION = 100000;

using HLXRandomNumberSource = std::function<std::uint32_t()>;

struct HLXListCandidate {
    bool bFindable = false;         // a findable object, present and not special
    std::uint32_t uiEntryFlags = 0; // the entry's flag word (bits 30/31: listed on that visit)
};

struct HLXListChoice {
    std::int32_t iListSize = HLX_LIST_SIZE;      // L
    std::vector<std::int32_t> aiPositionByEntry; // 0 unlisted, else the list position 1..L
    std::vector<bool> abForcedByEntry;           // listed because marked for this visit
    std::int32_t iListedCount = 0;
    // A position found no candidate in HLX_LIST_MAX_DRAWS_PER_POSITION draws and the choice
    // stopped there (the developer note "iMaxAllowedWhileLoopIterationCount was exceeded").
    bool bDrawsRanOut = false;
};

// The entry is marked to be listed (or, for a special item, to appear) on visit uiVisit (0 or 1).
inline constexpr bool HLXIsEntryMarkedForVisit(std::uint32_t uiEntryFlags, std::uint32_t uiVisit)
{
    return (uiVisit == 0 && (uiEntryFlags & HLX_ENTRY_FLAG_LISTED_ON_FIRST_VISIT) != 0) ||
           (uiVisit == 1 && (uiEntryFlags & HLX_ENTRY_FLAG_LISTED_ON_SECOND_VISIT) != 0);
}

// Forced items take the last positions, from the last entry backwards; random draws fill the
// others, on visit 0 from even file positions and on visit 1 from odd ones (no parity rule for
// an 8-item list, from the third visit on, or in the final room).
HLXListChoice HLXChooseListedItems(const std::vector<HLXListCandidate>& entries, std::uint32_t uiVisit,
                                   std::int32_t iLevel, const HLXRandomNumberSource& random);
