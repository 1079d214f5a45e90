#pragma once
// The story's prose, read at start from the story data files beside the game ("story\journal.txt",
// "story\journal-extra.txt", "story\blocks.txt") and checked record by record.
//
// File format (ASCII 32-126 only): outside a record, blank lines and lines starting with '#' are
// ignored. A record starts with a header line "@<table> [index] [key=value ...]" and ends at a line
// that is exactly "@end"; its text is every line in between, joined with CR LF.
#include "hlxError.h"
#include "hlxQuendara_Silverpane_defines.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

constexpr std::size_t HLX_JOURNAL_ENTRIES = 52;
constexpr const char* HLX_STORY_JOURNAL_FILE = "story\\journal.txt";
constexpr const char* HLX_STORY_JOURNAL_EXTRA_FILE = "story\\journal-extra.txt";
constexpr const char* HLX_STORY_BLOCKS_FILE = "story\\blocks.txt";

// Longest texts the pages and panels hold.
constexpr std::size_t HLX_STORY_MAX_JOURNAL_TEXT = 1200;
constexpr std::size_t HLX_STORY_MAX_EXTRA_TEXT = 1500;
constexpr std::size_t HLX_STORY_MAX_RIDDLE_TEXT = 500;
constexpr std::size_t HLX_STORY_MAX_PORTRAIT_MESSAGE_TEXT = 600;
constexpr std::size_t HLX_STORY_MAX_CAT_NAME = 24;

// Where each journal entry belongs: its unlock level, printed page, side and font size (0: the
// writer chooses 16 or 18).
struct HLXJournalPageLayout {
    std::int32_t iUnlockLevel;
    std::int32_t iPage;
    bool bLeftPage;
    std::int32_t iFontSize;
};
extern const std::array<HLXJournalPageLayout, HLX_JOURNAL_ENTRIES> HLX_JOURNAL_PAGE_LAYOUT;

struct HLXJournalPage {
    std::int32_t iUnlockLevel = 0;
    std::int32_t iPage = 0;
    bool bLeftPage = true;
    std::int32_t iFontSize = 0;
    std::string text;
};

// The further journal texts, by their record names in journal-extra.txt.
enum class HLXJournalExtra : std::size_t {
    RiddleSolvedLeft,   // "position2-left"
    Position4Left,      // "position4-left"
    Position7Left,      // "position7-left"
    Page8ChapterEnd,    // "page8-chapter-end"
    CreditsMinus1Left,  // "credits-1-left"
    CreditsMinus1Right, // "credits-1-right"
    Credits0Left,       // "credits0-left"
    Credits0Right,      // "credits0-right"
    Count
};
constexpr std::size_t HLX_JOURNAL_EXTRAS = static_cast<std::size_t>(HLXJournalExtra::Count);
extern const std::array<const char*, HLX_JOURNAL_EXTRAS> HLX_JOURNAL_EXTRA_NAMES;

struct HLXStoryData {
    std::array<HLXJournalPage, HLX_JOURNAL_ENTRIES> journal;
    std::array<std::string, HLX_JOURNAL_EXTRAS> extras;
    std::array<std::string, HLX_BLOCKS_COUNT> riddles;          // by block (riddle positions)
    std::array<std::string, HLX_BLOCKS_COUNT> portraitMessages; // by block
    std::string catName;                                        // the ninth portrait subject

    const std::string& Extra(HLXJournalExtra which) const { return extras[static_cast<std::size_t>(which)]; }
};

enum class HLXStoryFile {
    Journal,
    JournalExtra,
    Blocks
};

// Parses one story file into `data` and checks it: known tables of that file, indexes in range,
// every required record present exactly once, keys present and numeric and matching the
// journal's layout, ASCII only, text lengths, and the fixed openings and closings the story keeps.
// Errors are 0xEE0000F8 with the file, the line and the fault as the result's detail.
CHLXResult HLXParseStoryFile(std::string_view content, HLXStoryFile which, const std::string& fileName,
                             HLXStoryData& ref_data);

// Reads and checks the three story files through the kit's path resolution.
CHLXResult HLXLoadStoryData(HLXStoryData& ref_data);
