/*
 * Tests the journal rules. For each page side they check which text source it uses: the page
 * table, riddle heading or verse, fact, note or chapter-end text, a picture, or nothing. They
 * check the printed number on each side, taken from a table lookup or computed when the table has
 * no entry. They check how the riddle flag S moves some pages onto another page's entries and
 * raises those numbers by two. Lookups take the page, a plain-text flag, S and a table lookup.
 * Further tests cover the helpers that sign letters, build the portrait message page and give a
 * portrait's chapter.
 */
#include "rules/hlxJournalPages.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using T = HLXJournalText;

// Answers empty for every page, so the first test sees only the computed numbers.
const HLXJournalTableLookup kNoTable = [](std::int32_t, bool) { return std::optional<std::int32_t>(); };

struct NumberCase {
    std::int32_t iPage;
    bool bRiddleFlag;
    bool bPlainText;
    std::int32_t iLeft, iRight;
};

TEST(JournalPrintedNumbers, ComputedWhereThePageTableHasNoEntry)
{
    // An expected 0 means that side prints no number. Pages 1, 5 and 16 print none on either side,
    // and page 6 loses only its left number when S is false.
    const std::vector<NumberCase> cases = {
        {1, true, false, 0, 0}, // position 1 prints nothing
        {2, true, false, 3, 4}, // 9 and 10 lose 6 in the first chapter
        {3, true, false, 5, 6},    {4, true, false, 7, 8},    {5, true, false, 0, 0},
        {6, true, false, 9, 10},   {6, false, false, 0, 10},  // no left number on position 6 without S
        {7, true, false, 11, 12},  {8, true, false, 13, 14},  // the chapter end's picture
        {8, true, true, 0, 0},     {11, true, false, 19, 20}, // 23, 24 lose 4
        {12, true, false, 21, 22}, {16, true, false, 0, 0},   {18, true, false, 27, 28}, // 33 passes 32; 34 passes 32
        {26, true, false, 37, 38},                                                       // 45 passes 44 and then 32
        {66, true, false, 87, 88}, // 105 passes 104, 92, 80, 68, 56, 44, 32
        {71, true, false, 95, 96},
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(HLXLookUpLeftJournalPage(c.iPage, c.bPlainText, c.bRiddleFlag, kNoTable).iPrintedNumber, c.iLeft)
            << "page " << c.iPage << " S " << c.bRiddleFlag << " plain " << c.bPlainText;
        EXPECT_EQ(HLXLookUpRightJournalPage(c.iPage, c.bPlainText, c.bRiddleFlag, kNoTable).iPrintedNumber, c.iRight)
            << "page " << c.iPage << " S " << c.bRiddleFlag << " plain " << c.bPlainText;
    }
}

TEST(JournalPrintedNumbers, TableEntriesDirectlyRaisedByTwoWhenReadInPlaceOfAnotherPage)
{
    const HLXJournalTableLookup table = HLXStoryJournalTableLookup();
    // These pages are read in their own place, so each shows its table entry with no two added.
    EXPECT_EQ(HLXLookUpLeftJournalPage(10, false, true, table).iPrintedNumber, 21);
    EXPECT_EQ(HLXLookUpRightJournalPage(23, false, true, table).iPrintedNumber, 42);
    // Under S page 7 reads page 6's entries and page 9 reads page 7's.
    EXPECT_EQ(HLXLookUpLeftJournalPage(7, false, true, table), (HLXJournalPageLookup{T::PageTable, 6, 0, false, 17}));
    EXPECT_EQ(HLXLookUpRightJournalPage(7, false, true, table), (HLXJournalPageLookup{T::PageTable, 6, 0, false, 18}));
    EXPECT_EQ(HLXLookUpLeftJournalPage(9, false, true, table),
              (HLXJournalPageLookup{T::PositionSevenText, 7, 0, false, 15}))
        << "no left entry for 7: computed 17 + 2 = 19, less 4";
    EXPECT_EQ(HLXLookUpRightJournalPage(9, false, true, table), (HLXJournalPageLookup{T::PageTable, 7, 0, false, 20}));
    // Without S, or with plain text, pages stay where they are.
    EXPECT_EQ(HLXLookUpLeftJournalPage(9, false, false, table).iPrintedNumber, 19);
    EXPECT_EQ(HLXLookUpLeftJournalPage(7, true, true, table).eText, T::PositionSevenText);
}

struct SourceCase {
    std::int32_t iPage;
    bool bPlainText;
    bool bRiddleFlag;
    HLXJournalText eLeft;
    bool bPortrait;
    HLXJournalText eRight;
};

TEST(JournalPageLookups, WhereEachPageTakesItsText)
{
    const HLXJournalTableLookup table = HLXStoryJournalTableLookup();
    // Each row fixes both sides' text sources and whether the left side is the portrait page. For
    // example, page 13 is (13 - 1) % 8 + 1 = position 5, a differences level, and shows nothing.
    const std::vector<SourceCase> cases = {
        {1, false, false, T::PageTable, false, T::PageTable},
        {9, false, false, T::PageTable, false, T::PageTable}, // the first letter
        {17, false, true, T::None, false, T::None},           // later letters: not in the book
        {17, true, true, T::PageTable, false, T::PageTable},  // ... but before their level
        {11, false, true, T::RiddleHeading, false, T::RiddleVerse},
        {11, true, true, T::RiddleHeading, false, T::RiddleVerse},
        {12, false, true, T::PositionFourText, false, T::PageTable}, // the family note
        {20, false, true, T::PositionFourText, false, T::PageTable},
        {28, false, true, T::PositionFourText, false, T::PageTable},
        {13, false, true, T::None, false, T::None}, // differences levels
        {14, false, false, T::None, false, T::None},
        {14, false, true, T::None, true, T::None}, // the portrait page
        {14, true, true, T::None, false, T::None},
        {6, false, true, T::None, true, T::PageTable}, // page 6's entries move to 7
        {6, false, false, T::PageTable, false, T::PageTable},
        {15, false, true, T::PositionSevenText, false, T::PageTable}, // the castle fact
        {18, false, true, T::RiddleSolvedText, false, T::Picture},
        {18, true, true, T::None, false, T::None},
        {8, false, true, T::ChapterEndText, false, T::Picture},
        {8, true, true, T::None, false, T::None},
        {16, false, true, T::None, false, T::None},
        {36, false, true, T::PositionFourText, false, T::PageTable},
        {74, false, true, T::PageTable, false, T::PageTable}, // the ending reads the table only
        {75, false, true, T::PageTable, false, T::PageTable},
        {76, false, true, T::None, false, T::None}, // the family tree
    };
    for (const SourceCase& c : cases) {
        const HLXJournalPageLookup left = HLXLookUpLeftJournalPage(c.iPage, c.bPlainText, c.bRiddleFlag, table);
        const HLXJournalPageLookup right = HLXLookUpRightJournalPage(c.iPage, c.bPlainText, c.bRiddleFlag, table);
        EXPECT_EQ(left.eText, c.eLeft) << "page " << c.iPage << " plain " << c.bPlainText << " S " << c.bRiddleFlag;
        EXPECT_EQ(left.bPortraitPage, c.bPortrait) << "page " << c.iPage;
        EXPECT_EQ(right.eText, c.eRight) << "page " << c.iPage << " plain " << c.bPlainText << " S " << c.bRiddleFlag;
    }
    EXPECT_EQ(HLXLookUpRightJournalPage(3, false, false, table).iChapter, 0)
        << "page 3 is a riddle page despite its entries";
    // Page 67 lies in block (67 - 1) / 8 = 8, which is its chapter.
    EXPECT_EQ(HLXLookUpRightJournalPage(67, false, true, table).iChapter, 8);
    EXPECT_EQ(HLXLookUpRightJournalPage(75, false, true, table).iPrintedNumber, 118);
}

TEST(JournalPageLookups, PageBeforeALevelHasSFromLevelEightOrAFoundPortrait)
{
    // Only level 6 has a found portrait, so S is false for level 7 but true for level 6 and for
    // level 8.
    const auto portraitAtSix = [](std::int32_t level) { return level == 6; };
    EXPECT_TRUE(HLXPageBeforeLevelRiddleFlag(8, portraitAtSix));
    EXPECT_TRUE(HLXPageBeforeLevelRiddleFlag(6, portraitAtSix));
    EXPECT_FALSE(HLXPageBeforeLevelRiddleFlag(7, portraitAtSix));
}

TEST(JournalLetters, LoveWithinTheLastEightCharactersGetsThePlayersName)
{
    // The name goes straight after the letter's existing trailing spaces, which are kept.
    EXPECT_EQ(HLXSignLetterWithPlayerName("Dear Grandfather,\r\n...\r\nLove,  ", "Ada"),
              "Dear Grandfather,\r\n...\r\nLove,  Ada");
    EXPECT_EQ(HLXSignLetterWithPlayerName("The end.\r\nLove, ", "Ada"), "The end.\r\nLove, Ada");
    EXPECT_TRUE(HLXIsLetterSignedLove("xx Love, ab"));   // starts 8 from the end
    EXPECT_FALSE(HLXIsLetterSignedLove("xx Love, abc")); // one character too far back
    EXPECT_FALSE(HLXIsLetterSignedLove("Love, "));       // no longer than 8: not a letter
    EXPECT_FALSE(HLXIsLetterSignedLove("With love, you know"));
    // A "Love" that is not near the end leaves the text unchanged.
    EXPECT_EQ(HLXSignLetterWithPlayerName("Love is all.", "Ada"), "Love is all.");
}

TEST(JournalPortraitPage, MessageLineAndChapter)
{
    // The portrait name and message are placed in fixed text with CR LF line breaks, and the
    // message is put in quotes.
    EXPECT_EQ(HLXJournalPortraitMessagePage("The Duke", "Look under the stairs."),
              "The message found behind the portrait of The Duke:\r\n\r\n\"Look under the stairs.\"");
    // Each expected chapter equals (level - 1) / 8: 6 gives 0, 14 gives 1 and 70 gives 8.
    EXPECT_EQ(HLXJournalPortraitChapter(6), 0);
    EXPECT_EQ(HLXJournalPortraitChapter(14), 1);
    EXPECT_EQ(HLXJournalPortraitChapter(70), 8);
}

} // namespace
