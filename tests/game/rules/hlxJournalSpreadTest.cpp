#include "rules/hlxJournalSpread.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <vector>

// Found by argument lookup, so beside the type.
void PrintTo(const HLXJournalSpread& s, std::ostream* os)
{
    *os << "page " << s.iPage << " offset " << s.iOffset << " refused " << s.bRefused << " S " << s.bRiddleFlag
        << " tree " << s.bFamilyTree;
}

namespace {

struct SpreadCase {
    const char* what;
    HLXJournalSpreadRequest request;
    std::set<std::int32_t> portraitsFound; // levels whose portrait scene's portrait was found
    HLXJournalSpread expected;
};

HLXJournalSpread Choose(const SpreadCase& c)
{
    const std::set<std::int32_t> found = c.portraitsFound;
    return HLXChooseJournalSpread(c.request, {HLXStoryJournalTableLookup(),
                                              [found](std::int32_t level) { return found.count(level) != 0; }});
}

TEST(JournalSpread, RequestsAndTheSpreadsTheyOpen)
{
    const std::set<std::int32_t> none;
    const std::vector<SpreadCase> cases = {
        // From the menu: the credits only.
        {"menu opens on the first credits", {0, -1, false, 0, false}, none, {-1, -1, false, false, false}},
        {"menu forward to the second", {0, 0, true, 0, false}, none, {0, 0, false, false, false}},
        {"menu beyond page 0", {0, 1, true, 0, false}, none, {0, 0, true, false, false}},
        {"menu before the first credits", {0, -2, false, 0, false}, none, {-1, -1, true, false, false}},
        // Level 1: back from page 1 reaches both credits spreads, no further.
        {"level 1 opens on page 1", {1, 0, false, 1, false}, none, {1, 0, false, false, false}},
        {"level 1 back to the credits", {1, -1, false, 1, false}, none, {0, -1, false, false, false}},
        {"level 1 back again", {1, -2, false, 1, false}, none, {-1, -2, false, false, false}},
        {"level 1 before the credits", {1, -3, false, 1, false}, none, {-1, -2, true, false, false}},
        // Below 71 no further than the level by visits.
        {"beyond the visits resets", {10, 3, true, 12, false}, none, {10, 0, true, false, false}},
        {"V below L counts 0", {10, 1, true, 9, false}, none, {10, 0, true, false, false}},
        {"up to the visits, S false: shown once", {10, 2, true, 12, false}, none, {12, 0, false, false, false}},
        {"up to the visits, S true: kept", {10, 2, true, 12, false}, {12}, {12, 2, false, true, false}},
        // Empty pages are stepped over in the direction of travel, within the limit.
        {"opening on a differences level steps back", {13, 0, false, 13, false}, none, {12, -1, false, false, false}},
        {"forward into an empty page at the limit turns back",
         {12, 1, true, 13, false},
         none,
         {12, 0, true, false, false}},
        {"forward over an empty page to a portrait page", {12, 1, true, 14, false}, {12}, {14, 2, false, true, false}},
        {"back over the empty differences page", {14, -1, false, 14, false}, none, {12, -2, false, false, false}},
        // From level 71 on: the locked ending is empty, the family tree closes the book.
        // Pages 72 and 73 are empty in the book (the last letter shows before its level only).
        {"level 71 forward over 72, 73 and the locked ending",
         {71, 1, true, 71, false},
         none,
         {76, 5, false, true, true}},
        {"over the locked ending to the tree", {72, 2, true, 72, false}, none, {76, 4, false, true, true}},
        {"far beyond folds to the tree", {72, 9, true, 72, false}, none, {76, 4, false, true, true}},
        {"back from the tree over the ending", {72, 3, false, 72, false}, none, {71, -1, false, false, false}},
        {"a finished player reads the ending", {72, 2, true, 72, true}, none, {74, 2, false, true, false}},
        {"and its second spread", {72, 3, true, 72, true}, none, {75, 3, false, true, false}},
        {"then the tree", {72, 4, true, 72, true}, none, {76, 4, false, true, true}},
        // Outside play a finished player may page through the whole book.
        {"finished: from the menu into the book", {0, 12, true, 0, true}, none, {12, 12, false, false, false}},
        {"finished: the ending from the menu", {0, 75, true, 0, true}, none, {75, 75, false, true, false}},
        {"finished: no further than the tree", {0, 80, true, 0, true}, none, {76, 76, true, true, true}},
    };
    for (const SpreadCase& c : cases) {
        EXPECT_EQ(Choose(c), c.expected) << c.what;
    }
}

TEST(JournalSpread, RiddleFlagFromAFoundPortraitOfTheChapterOrFromPage72)
{
    const auto found = [](std::int32_t level) { return level == 12; };
    EXPECT_FALSE(HLXJournalRiddleFlag(7, found));
    EXPECT_TRUE(HLXJournalRiddleFlag(8, found)) << "chapter of page 8: levels 11 to 16";
    EXPECT_TRUE(HLXJournalRiddleFlag(15, found));
    EXPECT_FALSE(HLXJournalRiddleFlag(16, found));
    EXPECT_TRUE(HLXJournalRiddleFlag(72, [](std::int32_t) { return false; }));
    EXPECT_FALSE(HLXJournalRiddleFlag(71, [](std::int32_t) { return false; }));
}

} // namespace
