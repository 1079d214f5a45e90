#pragma once
// Which two-page spread the journal opens on. Caller: the journal screen's
// OpenTheBookJournalScreenOverlayMessage, on opening (bForward false) and after a page button
// moved the offset by one (bForward as the button). It plays sound 25 (HLX_SOUND_REFUSED) when
// the answer says refused, keeps the answer's offset for the next turn and shows iPage.
//
// Spreads: -1 and 0 the credits, 1-73 the levels, 74 and 75 the ending (readable once the game
// is finished; before that they count as empty pages), 76 the completed family tree.
#include "rules/hlxJournalPages.h"

#include <cstdint>
#include <functional>

constexpr std::int32_t HLX_JOURNAL_FIRST_CREDITS_PAGE = -1;
constexpr std::int32_t HLX_JOURNAL_SECOND_CREDITS_PAGE = 0;
// Below this level the journal reaches no further than the level by visits.
constexpr std::int32_t HLX_JOURNAL_FORWARD_LIMIT_BY_VISITS_BELOW = 71;
// From this page on S is always true.
constexpr std::int32_t HLX_JOURNAL_RIDDLE_FLAG_ALWAYS_FROM = 72;

struct HLXJournalSpreadRequest {
    std::int32_t iCurrentLevel = 0;  // L
    std::int32_t iOffset = 0;        // the kept offset, already moved by a page button
    bool bForward = false;           // direction to step over empty pages
    std::int32_t iLevelByVisits = 0; // V (GetCurrentGameLevelBasedOnSceneVisits)
    bool bEndingUnlocked = false;    // the player has finished the game
};

struct HLXJournalLookups {
    HLXJournalTableLookup table;                                   // as for the page lookups
    std::function<bool(std::int32_t iLevel)> portraitFoundAtLevel; // a portrait scene whose "portrait found" bit is set
};

struct HLXJournalSpread {
    std::int32_t iPage = 0;   // P, the spread to show
    std::int32_t iOffset = 0; // the offset to keep for the next turn
    bool bRefused = false;    // the request went beyond a limit: play sound 25
    bool bRiddleFlag = false; // S of the spread, for its page lookups
    bool bFamilyTree = false; // show the completed family tree with blank pages
    bool operator==(const HLXJournalSpread&) const = default;
};

// S: from page 72 on always; below, when a level of the spread's chapter from position 3 to 8
// has a portrait scene whose portrait was found.
bool HLXJournalRiddleFlag(std::int32_t iPage, const std::function<bool(std::int32_t)>& portraitFoundAtLevel);

HLXJournalSpread HLXChooseJournalSpread(const HLXJournalSpreadRequest& request, const HLXJournalLookups& lookups);
