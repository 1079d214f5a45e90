#pragma once
// What each journal page shows and the number printed at its foot. Callers: the journal screen
// (both page lookups for the spread it opens, with plain text off) and the page shown before a
// level (SetUpDisplayPageInBook, plain text on). The rule says where a text comes from; the
// screen fetches it from the story data. The page table is passed as a lookup that answers the
// printed number of the entry for (page, side), or nothing when the table has none.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The spreads after the final room's letter: the ending (page-table entries only) and then the
// completed family tree with blank pages.
constexpr std::int32_t HLX_JOURNAL_FIRST_ENDING_PAGE = 74;
constexpr std::int32_t HLX_JOURNAL_LAST_ENDING_PAGE = 75;
constexpr std::int32_t HLX_JOURNAL_FAMILY_TREE_PAGE = 76;
constexpr const char* HLX_JOURNAL_RIDDLE_HEADING =
    "The Mirror Puzzle Riddle told the location of a hidden mirror shard box:";
constexpr const char* HLX_JOURNAL_QUESTION_MARK = "?";
constexpr const char* HLX_JOURNAL_LETTER_SIGNATURE = "Love, ";

enum class HLXJournalText {
    None,
    PageTable,         // the page table's entry for iTablePage on this side
    RiddleHeading,     // HLX_JOURNAL_RIDDLE_HEADING
    PositionFourText,  // the story's fixed left text of block position 4
    PositionSevenText, // the story's fixed left text of block position 7
    RiddleSolvedText,  // the story's left text once the block's riddle is solved
    ChapterEndText,    // the story's chapter end, page 8 only
    RiddleVerse,       // the riddle verse of chapter iChapter, naming that chapter's next location
    QuestionMark,      // HLX_JOURNAL_QUESTION_MARK
    Picture,           // the right page asks for a picture instead of a text
};

struct HLXJournalPageLookup {
    HLXJournalText eText = HLXJournalText::None;
    std::int32_t iTablePage = 0;     // the page the lookup read (7 and 9 read 6 and 7 under S)
    std::int32_t iChapter = 0;       // RiddleVerse only
    bool bPortraitPage = false;      // left page: the spread shows a portrait and its message
    std::int32_t iPrintedNumber = 0; // printed only when 1 or more
    bool operator==(const HLXJournalPageLookup&) const = default;
};

using HLXJournalTableLookup = std::function<std::optional<std::int32_t>(std::int32_t iPage, bool bLeftSide)>;

// The story's page table (story/hlxStoryData.h): the printed page of the entry whose unlock level
// is the page, on that side.
HLXJournalTableLookup HLXStoryJournalTableLookup();

// Pages 1 to 239; bRiddleFlag is S of the spread (HLXJournalRiddleFlag, or
// HLXPageBeforeLevelRiddleFlag before a level).
HLXJournalPageLookup HLXLookUpLeftJournalPage(std::int32_t iPage, bool bPlainText, bool bRiddleFlag,
                                              const HLXJournalTableLookup& table);
HLXJournalPageLookup HLXLookUpRightJournalPage(std::int32_t iPage, bool bPlainText, bool bRiddleFlag,
                                               const HLXJournalTableLookup& table);

// The printed number of a page without a page-table entry: iLookedUpPage is the page the lookup
// read, iRaise 2 when it read page 6 or 7 in place of 7 or 9. 0 means nothing is printed.
std::int32_t HLXJournalComputedPageNumber(std::int32_t iLookedUpPage, bool bLeftSide, bool bRiddleFlag,
                                          std::int32_t iRaise, bool bPlainText);

// S before a level: from level 8 on always; below, only when the level's portrait was found.
bool HLXPageBeforeLevelRiddleFlag(std::int32_t iLevel, const std::function<bool(std::int32_t)>& portraitFoundAtLevel);

// A letter ends with its signature: "Love, " within the text's last 8 characters.
bool HLXIsLetterSignedLove(std::string_view text);
// The letter with the player's name after the signature; any other text unchanged.
std::string HLXSignLetterWithPlayerName(std::string_view text, std::string_view playerName);

// The right page of a portrait page: the message found behind the portrait of the block's subject.
std::string HLXJournalPortraitMessagePage(std::string_view subject, std::string_view message);
// The chapter (block) whose portrait and message a portrait page on iPage shows.
inline constexpr std::int32_t HLXJournalPortraitChapter(std::int32_t iPage) { return (iPage - 1) / 8; }
