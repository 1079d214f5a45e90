// The story prose files (tools/contentgen/story): every record is well formed and present
// exactly once, the page table matches the journal's layout, the fixed openings and closings
// the game looks for are there, the letters agree with the blocks they report, and every text
// fits the box it is drawn in when wrapped with the game's own faces.
#include "../../tools/contentgen/ContentNames.h"
#include "StoryRecords.h"

#include "kit/Files.h"
#include "kit/TextFace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace story_records;

// Left letter pages must start with this opening, and no other journal entry may; the equality
// check in FixedOpeningsAndClosingsAreExact enforces both directions.
constexpr std::string_view kLetterOpening = "Dear Grandfather,\r\n\r\n";
// Right letter pages must end with a line break followed by this closing; the fit test appends
// kLongestPlayerName directly after it.
constexpr std::string_view kLetterClosing = "Love,  ";
// The longest name a player can have: 17 characters, here of the widest letter.
const std::string kLongestPlayerName(17, 'W');

// Accepts one to five decimal digits and nothing else: "18" passes, while "", "-1", "1.5" and
// "123456" fail. Header values other than side are checked with it.
bool isNumber(const std::string& s)
{
    return !s.empty() && s.size() < 6 &&
           std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

// One journal entry as the page table wants it.
struct JournalRow {
    // Each field is compared as a decimal string (side as a one-character string) against the
    // header keys level, page, side and font.
    int level;
    int page;
    char side;
    int font;
};

// Builds the 52 rows in entry order: entry 0, 12 arrival and legend pages, 18 letter pages, 9
// facts, 8 family notes and 4 endings (1 + 12 + 18 + 9 + 8 + 4 = 52).
std::vector<JournalRow> expectedJournalRows()
{
    // Entry 0 sits at level 0, page 0, on the left, at 16 px.
    std::vector<JournalRow> rows{{0, 0, 'L', 16}};
    // Arrival and legend: page pairs by unlock level; the arrival pages and page 14 at 18 px.
    const std::array<int, 6> legendLevels{1, 2, 3, 4, 6, 10};
    // Each legend level gets a left and right page pair starting at the listed page. For example,
    // i = 0 gives level 1 with pages 7 L and 8 R, both at 18 px, and i = 3 gives level 4 with page
    // 13 L at 16 px and page 14 R at 18 px.
    const std::array<int, 6> legendPages{7, 9, 11, 13, 15, 21};
    for (std::size_t i = 0; i < legendLevels.size(); ++i) {
        rows.push_back({legendLevels[i], legendPages[i], 'L', i == 0 ? 18 : 16});
        rows.push_back({legendLevels[i], legendPages[i] + 1, 'R', (i == 0 || i == 3) ? 18 : 16});
    }
    // Letter k unlocks at level 8k + 9 on pages 12k + 19 (L) and 12k + 20 (R), all at 18 px.
    // Letter 0 gives level 9 with pages 19 and 20; letter 1 gives level 17 with pages 31 and 32.
    for (int letter = 0; letter < 9; ++letter) {
        rows.push_back({8 * letter + 9, 12 * letter + 19, 'L', 18});
        rows.push_back({8 * letter + 9, 12 * letter + 20, 'R', 18});
    }
    // Fact k is a right page at level 8k + 7 and page 12k + 18; fact 0 lands at level 7, page 18.
    for (int fact = 0; fact < 9; ++fact)
        rows.push_back({8 * fact + 7, 12 * fact + 18, 'R', 16});
    // Note k is a right page at level 8k + 12 and page 12k + 26; note 0 lands at level 12, page
    // 26.
    for (int note = 0; note < 8; ++note)
        rows.push_back({8 * note + 12, 12 * note + 26, 'R', 16});
    // The four ending entries: one pair at 13 px, then one pair at 18 px.
    rows.push_back({74, 115, 'L', 13});
    rows.push_back({74, 116, 'R', 13});
    rows.push_back({75, 117, 'L', 18});
    rows.push_back({75, 118, 'R', 18});
    return rows;
}

// Entry indices follow the row order above: 13..30 are letters (two per block, left then right),
// 31..39 facts, 40..47 notes and 48..51 endings.
constexpr int kFirstLetter = 13;
constexpr int kFirstFact = 31;
constexpr int kFirstNote = 40;
constexpr int kFirstEnding = 48;
constexpr int kJournalEntries = 52;

// The only ids the extra table may hold. In the fit test, names starting with "credits" use the
// fixed face at 14 px, and names ending with "right" get the 205 by 251 box.
const std::array<std::string, 8> kExtraNames{"position2-left", "position4-left",  "position7-left", "page8-chapter-end",
                                             "credits-1-left", "credits-1-right", "credits0-left",  "credits0-right"};

// The story files, read once and indexed; a structural fault leaves the indexes incomplete
// and the well-formedness test says why.
class StoryTextTest : public ::testing::Test {
protected:
    // Reads each file once for the whole suite. An unreadable file becomes a StoryFile with a
    // single "cannot open" fault and no records, so lookups return empty text rather than crash.
    static void SetUpTestSuite()
    {
        journal_ = new StoryFile(readStoryFile("journal.txt"));
        extra_ = new StoryFile(readStoryFile("journal-extra.txt"));
        blocks_ = new StoryFile(readStoryFile("blocks.txt"));
        pictures_ = new StoryFile(readStoryFile("pictures.txt"));
    }
    static void TearDownTestSuite()
    {
        delete journal_;
        delete extra_;
        delete blocks_;
        delete pictures_;
    }

    // Maps each id of one table to its record. emplace keeps the first record when an id repeats,
    // so duplicates surface only in the well-formedness test. The pointers stay valid while the
    // file object lives.
    static std::map<std::string, const Record*> byKey(const StoryFile& file, const std::string& table)
    {
        std::map<std::string, const Record*> out;
        for (const Record& r : file.records)
            if (r.table == table)
                out.emplace(r.id, &r);
        return out;
    }
    // Returns an empty string for an absent record, so later checks fail on content instead of
    // dereferencing nothing.
    static std::string text(const StoryFile& file, const std::string& table, const std::string& id)
    {
        const auto all = byKey(file, table);
        const auto it = all.find(id);
        return it == all.end() ? std::string() : it->second->text;
    }
    static std::string entry(int n) { return text(*journal_, "journal", std::to_string(n)); }
    static std::string extra(const std::string& name) { return text(*extra_, "extra", name); }
    static std::string riddle(int block) { return text(*blocks_, "riddle", std::to_string(block)); }
    static std::string message(int block) { return text(*blocks_, "portrait-message", std::to_string(block)); }
    // The cat-name header carries no word after its table, so its id is the empty string.
    static std::string catName() { return text(*blocks_, "cat-name", ""); }

    static StoryFile* journal_;
    static StoryFile* extra_;
    static StoryFile* blocks_;
    // Only the typing-slip test reads this file; it has no table rule in the well-formedness test.
    static StoryFile* pictures_; // the texts painted into pictures (ContentStoryPicturesTest)
};

// These stay null until SetUpTestSuite runs and are deleted in TearDownTestSuite.
StoryFile* StoryTextTest::journal_ = nullptr;
StoryFile* StoryTextTest::extra_ = nullptr;
StoryFile* StoryTextTest::blocks_ = nullptr;
StoryFile* StoryTextTest::pictures_ = nullptr;

// Which tables a file may hold, their ids, and the keys each header carries.
struct TableRule {
    std::string table;
    // ids lists every id allowed for the table; keys is the exact set of header keys each record
    // must carry, neither more nor fewer.
    std::set<std::string> ids;
    std::set<std::string> keys;
};

// Returns the decimal ids "0" through count - 1; numbers(3) is {"0", "1", "2"}.
std::set<std::string> numbers(int count)
{
    std::set<std::string> out;
    for (int i = 0; i < count; ++i)
        out.insert(std::to_string(i));
    return out;
}

TEST_F(StoryTextTest, EveryRecordIsWellFormedAndEachRequiredOneAppearsExactlyOnce)
{
    // pictures_ is deliberately absent, so its tables and ids are not checked here.
    const std::vector<std::pair<const StoryFile*, std::vector<TableRule>>> files{
        {journal_, {{"journal", numbers(kJournalEntries), {"level", "page", "side", "font"}}}},
        {extra_, {{"extra", {kExtraNames.begin(), kExtraNames.end()}, {}}}},
        {blocks_, {{"riddle", numbers(9), {}}, {"portrait-message", numbers(9), {}}, {"cat-name", {""}, {}}}},
    };
    for (const auto& [file, rules] : files) {
        // EXPECT rather than ASSERT, so a reader fault still lets the per-record checks run and
        // report.
        EXPECT_TRUE(file->faults.empty()) << faultList(*file);
        std::map<std::string, std::multiset<std::string>> seen;
        for (const Record& r : file->records) {
            SCOPED_TRACE("record at line " + std::to_string(r.line));
            const auto rule =
                std::find_if(rules.begin(), rules.end(), [&](const TableRule& t) { return t.table == r.table; });
            // ASSERT stops the whole test at the first record whose table the file may not hold.
            ASSERT_NE(rule, rules.end()) << "unknown table @" << r.table;
            EXPECT_TRUE(rule->ids.count(r.id)) << "@" << r.table << " has no record \"" << r.id << "\"";
            std::set<std::string> keys;
            for (const auto& [key, value] : r.keys) {
                keys.insert(key);
                // side holds a letter; every other key must satisfy isNumber.
                if (key != "side") {
                    EXPECT_TRUE(isNumber(value)) << key << "=" << value << " is not a number";
                }
            }
            // Comparing whole sets reports a missing key and an extra key alike.
            EXPECT_EQ(keys, rule->keys);
            EXPECT_FALSE(r.text.empty()) << "an empty text";
            // A multiset keeps repeats, so the count below is 0 for a missing record and 2 or more
            // for a duplicate.
            seen[r.table].insert(r.id);
        }
        for (const TableRule& rule : rules)
            for (const std::string& id : rule.ids)
                EXPECT_EQ(seen[rule.table].count(id), 1u) << "@" << rule.table << " " << id;
    }
}

TEST_F(StoryTextTest, JournalHeadersFollowThePageTable)
{
    const std::vector<JournalRow> expected = expectedJournalRows();
    // Guards the expected[n] indexing below against a table of the wrong length.
    ASSERT_EQ(expected.size(), static_cast<std::size_t>(kJournalEntries));
    const auto records = byKey(*journal_, "journal");
    for (int n = 0; n < kJournalEntries; ++n) {
        SCOPED_TRACE("journal entry " + std::to_string(n));
        const auto it = records.find(std::to_string(n));
        ASSERT_NE(it, records.end());
        const auto& keys = it->second->keys;
        // A missing key yields "(missing)", so the comparison fails with a readable value instead
        // of at() throwing.
        const auto value = [&](const char* key) { return keys.count(key) ? keys.at(key) : std::string("(missing)"); };
        EXPECT_EQ(value("level"), std::to_string(expected[n].level));
        EXPECT_EQ(value("page"), std::to_string(expected[n].page));
        EXPECT_EQ(value("side"), std::string(1, expected[n].side));
        EXPECT_EQ(value("font"), std::to_string(expected[n].font));
    }
}

bool endsWith(const std::string& s, std::string_view tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
// When head is longer than s, compare returns nonzero, so the result is false.
bool startsWith(const std::string& s, std::string_view head) { return s.compare(0, head.size(), head) == 0; }
// The game treats a right page as a letter when "Love, " starts within its last 8 characters.
bool readsAsLetter(const std::string& s)
{
    // rfind takes the last "Love, ". For a text ending in "Love,  " (7 characters), at = size - 7
    // and at + 8 = size + 1 ≥ size, so it reads as a letter; one starting 20 characters before the
    // end does not.
    const std::size_t at = s.rfind("Love, ");
    return at != std::string::npos && at + 8 >= s.size();
}

TEST_F(StoryTextTest, FixedOpeningsAndClosingsAreExact)
{
    // Entry 0 must be exactly one space; the typing-slip test skips this text.
    EXPECT_EQ(entry(0), " ");
    EXPECT_TRUE(startsWith(entry(1), "\r\n  Castle Vozoduda is just ahead. It's the first castle on your right."));
    for (int n = 1; n < kJournalEntries; ++n) {
        SCOPED_TRACE("journal entry " + std::to_string(n));
        // Entries 13..30 are letters; an even offset from 13 marks the left page, so 13 is left
        // and 14 is right.
        const bool letter = n >= kFirstLetter && n < kFirstFact;
        const bool letterLeft = letter && (n - kFirstLetter) % 2 == 0;
        // Both sides of the equality matter: only left letter pages may start with the opening.
        EXPECT_EQ(startsWith(entry(n), kLetterOpening), letterLeft);
        // Likewise, only right letter pages may end in the closing the game recognises.
        EXPECT_EQ(readsAsLetter(entry(n)), letter && !letterLeft);
        if (letter && !letterLeft) {
            EXPECT_TRUE(endsWith(entry(n), std::string("\r\n") + std::string(kLetterClosing)));
        }
        if (n >= kFirstFact && n < kFirstNote) {
            EXPECT_TRUE(startsWith(entry(n), "              Did you know?:\r\n\r\n  "));
        }
        if (n >= kFirstNote && n < kFirstEnding) {
            EXPECT_TRUE(startsWith(entry(n), "     Vozoduda Family Facts:\r\n\r\n  "));
        }
    }
    const std::string gardens = "  Pleasure gardens were extensions of the great houses of the nobles and were "
                                "used for exercise and often as outdoor drawing or reception rooms.";
    int gardenFacts = 0;
    // Exactly one fact may end with the gardens paragraph, on its own line.
    for (int n = kFirstFact; n < kFirstNote; ++n)
        gardenFacts += endsWith(entry(n), "\r\n" + gardens);
    EXPECT_EQ(gardenFacts, 1);

    EXPECT_TRUE(startsWith(riddle(0), "\r\n\r\nA violin rests\r\non a"));
    for (int block = 0; block < 9; ++block) {
        SCOPED_TRACE("block " + std::to_string(block));
        // Every riddle opens with exactly two line breaks: two are required, three are rejected.
        EXPECT_TRUE(startsWith(riddle(block), "\r\n\r\n"));
        EXPECT_FALSE(startsWith(riddle(block), "\r\n\r\n\r\n"));
        EXPECT_FALSE(readsAsLetter(riddle(block)));
        EXPECT_FALSE(readsAsLetter(message(block)));
        // The note behind a portrait moves its OK button up below 350 characters.
        EXPECT_LT(message(block).size(), 350u);
    }
    EXPECT_TRUE(startsWith(message(8), "Remember this when you have\r\nunlocked Silverpane:"));
    for (const std::string& name : kExtraNames)
        EXPECT_FALSE(readsAsLetter(extra(name))) << name;

    const std::string cat = catName();
    ASSERT_FALSE(cat.empty());
    // The cat name must start with a capital and be letters only, so "Tom" passes while "Mr Tom"
    // and "tom" fail.
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(cat[0])));
    EXPECT_TRUE(std::all_of(cat.begin(), cat.end(), [](unsigned char c) { return std::isalpha(c); })) << cat;
}

// What each block's letter must report: the three places of the block and the portrait's
// subject, and the days left before the auction.
struct BlockStory {
    // Places are matched case-insensitively in the letters.
    std::array<const char*, 3> places; // key, portrait and shard-box locations
    // The subject is matched case-sensitively.
    const char* subject;               // nullptr: the cat, named in blocks.txt
    const char* daysLeft;              // nullptr for the final letter
};

// One entry per block in play order; the days count down from eight to the last 24 hours, and the
// final block reports none.
const std::array<BlockStory, 9> kBlocks{{
    {{"Main Gate", "Drawing Room", "Music Room"}, "Marion", "eight days"},
    {{"Staircase", "Attic", "Stables"}, "Merivin", "seven days"},
    {{"Kitchen", "Armory", "Garden Walk"}, "Duchess", "six days"},
    {{"Study Fireplace", "Tower Base", "Bedchamber"}, "Duke", "five days"},
    {{"Dressing Room", "Guest Room", "Moat"}, "Maid", "four days"},
    {{"Castle Approach", "Gypsy Wagon", "Nursery"}, "Jack", "three days"},
    {{"Wine Cellar", "Courtyard", "Deep Forest"}, "Gypsy", "two days"},
    {{"Dungeon Entrance", "Dungeon Cell", "Tower Battlements"}, "Butler", "last 24 hours"},
    {{"Conservatory", "Alchemist's Lair", "Dining Hall"}, nullptr, nullptr},
}};

// Goes through unsigned char because passing a negative char to tolower is undefined.
std::string lowered(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

TEST_F(StoryTextTest, EachLetterReportsItsBlockAndCountsTheDaysDown)
{
    // "one day" belongs to no block, so it must appear in no letter. The final letter, whose
    // daysLeft is null, must contain none of these phrases.
    const std::vector<std::string> countdown{"eight days", "seven days", "six days",      "five days", "four days",
                                             "three days", "two days",   "last 24 hours", "one day"};
    for (int block = 0; block < 9; ++block) {
        SCOPED_TRACE("letter after block " + std::to_string(block));
        // A block's letter is its left and right pages joined by a blank line.
        const std::string letter = entry(kFirstLetter + 2 * block) + "\r\n\r\n" + entry(kFirstLetter + 2 * block + 1);
        for (const char* place : kBlocks[block].places)
            EXPECT_NE(lowered(letter).find(lowered(place)), std::string::npos) << place;
        const std::string subject = kBlocks[block].subject ? kBlocks[block].subject : catName();
        EXPECT_NE(letter.find(subject), std::string::npos) << subject;
        // Exactly its own count of days, and none of the others.
        for (const std::string& days : countdown) {
            const bool own = kBlocks[block].daysLeft && days == kBlocks[block].daysLeft;
            EXPECT_EQ(lowered(letter).find(days) != std::string::npos, own) << days;
        }
        // "auction" is matched case-sensitively, unlike the places and days.
        EXPECT_NE(letter.find("auction"), std::string::npos);
    }
}

// A letter that says where the player goes next names the first location of the next block
// (the scene table's rows 3, 6, ..., 24), the place the progress map opens.
TEST_F(StoryTextTest, LettersSendThePlayerToTheNextBlocksFirstLocation)
{
    // nextFirst[k] is the first location of block k + 1, which the letter after block k may point
    // to.
    const std::array<const char*, 8> nextFirst{"Attic",       "Armory",      "Study Fireplace",  "Dressing Room",
                                               "Gypsy Wagon", "Wine Cellar", "Dungeon Entrance", "Conservatory"};
    // "Dungeon" also matches "Dungeon Entrance" and "Dungeon Cell". A sentence naming the Dungeon
    // Entrance is therefore caught through "Dungeon" and then checked for nextFirst[6].
    const std::array<const char*, 27> places{
        "Main Gate",        "Drawing Room",     "Music Room",    "Attic",         "Staircase",   "Stables",
        "Armory",           "Kitchen",          "Garden Walk",   "Study Fireplace", "Tower Base", "Bedchamber",
        "Dressing Room",    "Guest Room",       "Moat",          "Gypsy Wagon",   "Castle Approach", "Nursery",
        "Courtyard",        "Wine Cellar",      "Deep Forest",   "Dungeon",       "Tower Battlements",
        "Alchemist's Lair", "Conservatory",     "Dining Hall",   "Silverpane Room"};
    int pointers = 0;
    for (int block = 0; block < 8; ++block) {
        SCOPED_TRACE("letter after block " + std::to_string(block));
        const std::string letter = entry(kFirstLetter + 2 * block) + " " + entry(kFirstLetter + 2 * block + 1);
        std::size_t start = 0;
        while (start < letter.size()) {
            // With no further . ! or ?, npos is clamped to the text's end, so the tail becomes the
            // last sentence.
            const std::size_t end = std::min(letter.find_first_of(".!?", start), letter.size());
            const std::string sentence = letter.substr(start, end - start);
            // After the last sentence, start passes the size and the loop ends.
            start = end + 1;
            // Only sentences containing " next" or "heading for" are treated as pointing
            // somewhere.
            if (sentence.find(" next") == std::string::npos && sentence.find("heading for") == std::string::npos)
                continue;
            for (const char* place : places) {
                if (sentence.find(place) == std::string::npos)
                    continue;
                // Counts one pointer per place named, so a sentence naming two places counts twice
                // and must still name the expected one.
                ++pointers;
                EXPECT_NE(sentence.find(nextFirst[block]), std::string::npos)
                    << "\"" << sentence << "\" should name the " << nextFirst[block];
            }
        }
    }
    // The letters that say where they go next (after blocks 1, 4 and 6) were all checked.
    EXPECT_GE(pointers, 3);
}

// Slips a proof-reader looks for: doubled words, stray spaces, an unbalanced quotation mark.
TEST_F(StoryTextTest, ProseHasNoTypingSlips)
{
    // Covers all four files, including the picture texts.
    for (const StoryFile* file : {journal_, extra_, blocks_, pictures_}) {
        for (const Record& r : file->records) {
            SCOPED_TRACE("record @" + r.table + " " + r.id + " at line " + std::to_string(r.line));
            std::string lines = r.text;
            // The letter closing keeps its two spaces for the player's name.
            if (endsWith(lines, kLetterClosing))
                lines.resize(lines.size() - 2);
            std::size_t start = 0;
            // The single-space entry 0 is skipped. Using <= lets a text ending in CR LF yield a
            // final empty line, which is allowed.
            while (start <= lines.size() && r.text != " ") {
                std::size_t end = lines.find("\r\n", start);
                if (end == std::string::npos)
                    end = lines.size();
                const std::string line = lines.substr(start, end - start);
                // After the last line, end equals the size, so start jumps past it and the loop
                // stops.
                start = end + 2;
                // Leading indentation is allowed; double spaces are sought only after the first
                // non-space character.
                const std::size_t body = line.find_first_not_of(' ');
                if (body == std::string::npos) {
                    EXPECT_TRUE(line.empty()) << "a line of spaces";
                    continue;
                }
                EXPECT_EQ(line.find("  ", body), std::string::npos) << "double space in: " << line;
                EXPECT_NE(line.back(), ' ') << "trailing space in: " << line;
                for (const char* slip : {" ,", " .", " ;", " :", " !", " ?", ",,", ".."})
                    EXPECT_EQ(line.find(slip), std::string::npos) << "\"" << slip << "\" in: " << line;
            }
            // Counts straight double quotes only; an odd count fails.
            EXPECT_EQ(std::count(r.text.begin(), r.text.end(), '"') % 2, 0) << "unbalanced quotation marks";
            // Words are runs of letters and apostrophes, lower-cased, so "The the" is caught.
            std::string previous;
            std::string word;
            // The appended space flushes the last word of the text.
            for (char c : r.text + " ") {
                if (std::isalpha(static_cast<unsigned char>(c)) || c == '\'') {
                    word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                    continue;
                }
                if (!word.empty()) {
                    EXPECT_NE(word, previous) << "doubled word \"" << word << "\"";
                    previous = word;
                    word.clear();
                }
                // Spaces and line breaks keep the previous word, so "the\r\nthe" is caught. Any
                // other character, such as punctuation or a digit, resets it, so "that, that"
                // passes.
                if (c != ' ' && c != '\r' && c != '\n')
                    previous.clear();
            }
        }
    }
}

// The game reads the copies in its own folder; a stale copy would show old text.
TEST_F(StoryTextTest, TheGameFolderHoldsTheCurrentStoryFiles)
{
    // Only these three files are compared byte for byte; pictures.txt is not.
    for (const char* name : {"journal.txt", "journal-extra.txt", "blocks.txt"}) {
        std::vector<std::uint8_t> source;
        std::vector<std::uint8_t> copy;
        ASSERT_TRUE(kit::Files::readAll(kStoryFolder + name, source)) << name;
        ASSERT_TRUE(kit::Files::readAll(std::string(QD_GAME_DIR) + "/story/" + name, copy)) << name;
        EXPECT_TRUE(source == copy) << name << " in the game folder differs from its source";
    }
}

// Wrapped with the real faces, every text stays inside the box it is drawn in.
class StoryTextFitTest : public StoryTextTest {
protected:
    void SetUp() override
    {
        // The application folder must be set before resolve, which finds the font paths under the
        // game folder.
        kit::Files::setApplicationFolder(QD_GAME_DIR);
        const auto load = [](kit::TextFace& face, std::string_view path) {
            const kit::Status loaded = face.load(kit::Files::resolve(std::string(path)), 16);
            // The ASSERT leaves only the lambda, but the fatal failure it records makes gtest skip
            // the test body.
            ASSERT_TRUE(loaded) << loaded.message;
        };
        load(fixed_, contentgen::kFontFiles[0].path);
        load(display_, contentgen::kFontFiles[1].path);
    }

    struct Box {
        std::string what;
        std::string text;
        // width and height are in pixels; font is the pixel height set on the face before
        // wrapping.
        bool display; // the display face; else the fixed interface face
        int font;
        int width;
        int height;
    };

    // Wraps the text to the box width at the box's size and compares the resulting height. An
    // unusable pixel height stops only this box.
    void expectFits(const Box& box)
    {
        kit::TextFace& face = box.display ? display_ : fixed_;
        ASSERT_TRUE(face.setPixelHeight(box.font));
        const int height = face.wrappedHeight(box.text, static_cast<float>(box.width));
        EXPECT_LE(height, box.height) << box.what << " at " << box.font << " px needs " << height << " of "
                                      << box.height << " px (" << box.text.size() << " characters)";
    }

    // A right page grows by two rows when its text is long (the journal's layout rule).
    static int rightPageHeight(const std::string& text, int font)
    {
        // At 16 px, 400 characters exceed 373, giving 251 + 32 = 283. At 13 or 18 px the limit is
        // 653, so the same text stays at 251.
        const bool longText = font == 16 ? text.size() > 373 : text.size() > 653;
        return 251 + (longText ? 2 * font : 0);
    }

    kit::TextFace fixed_;
    kit::TextFace display_;
};

TEST_F(StoryTextFitTest, EveryTextFitsItsPageNoteOrCaption)
{
    std::vector<Box> boxes;
    const auto journalRecords = byKey(*journal_, "journal");
    // Entry 0, the single space, is not measured.
    for (int n = 1; n < kJournalEntries; ++n) {
        const auto it = journalRecords.find(std::to_string(n));
        ASSERT_NE(it, journalRecords.end());
        const Record& r = *it->second;
        // at and stoi depend on well-formed headers, which the first test checks.
        const int font = std::stoi(r.keys.at("font"));
        const std::string name = "journal entry " + std::to_string(n);
        // Left pages use a 200 by 360 box; right pages are 205 wide with the height rule above.
        if (r.keys.at("side") == "L") {
            boxes.push_back({name, r.text, true, font, 200, 360});
        } else {
            // A letter's right page is measured with the longest possible name after its closing.
            const std::string shown = readsAsLetter(r.text) ? r.text + kLongestPlayerName : r.text;
            boxes.push_back({name, shown, true, font, 205, rightPageHeight(shown, font)});
        }
    }
    // Before its level a letter is shown whole on the telegram.
    for (int letter = 0; letter < 9; ++letter) {
        const int n = kFirstLetter + 2 * letter;
        // Both pages plus the name must fit 720 by 280 at 18 px.
        boxes.push_back({"telegram of letter " + std::to_string(letter),
                         entry(n) + "\r\n\r\n" + entry(n + 1) + kLongestPlayerName, true, 18, 720, 280});
    }
    // Before a level at block position 7 the castle fact joins the fixed left page.
    for (int fact = kFirstFact; fact < kFirstNote; ++fact)
        boxes.push_back({"position 7 page with journal entry " + std::to_string(fact),
                         extra("position7-left") + "\r\n\r\n" + entry(fact), true, 16, 200, 360});
    for (const std::string& name : kExtraNames) {
        const bool credits = startsWith(name, "credits");
        const bool right = endsWith(name, "right");
        // For example, "credits0-right" becomes fixed face, 14 px, 205 by 251, while
        // "position2-left" becomes display face, 16 px, 200 by 360.
        boxes.push_back({name, extra(name), !credits, credits ? 14 : 16, right ? 205 : 200, right ? 251 : 360});
    }
    for (int block = 0; block < 9; ++block) {
        const std::string b = std::to_string(block);
        // Each riddle is measured twice, once in each box it appears in.
        boxes.push_back({"riddle " + b + " as the painting's caption", riddle(block), true, 16, 163, 284});
        boxes.push_back({"riddle " + b + " in the journal", riddle(block), true, 16, 205, 251});
        // Rebuilt on every pass; the ninth subject is the cat's name read from blocks.txt.
        const std::array<std::string, 9> subjects{"Marion",      "Merivin, Marion's dog",
                                                  "The Duchess", "The Duke",
                                                  "The Maid",    "Jack",
                                                  "The Gypsy",   "The Butler",
                                                  catName()};
        // The measured text is the message wrapped in a heading naming the portrait and in
        // quotation marks.
        const std::string page =
            "The message found behind the portrait of " + subjects[block] + ":\r\n\r\n\"" + message(block) + "\"";
        boxes.push_back({"portrait message " + b + " in the journal", page, true, 13, 205, 251});
    }
    // All boxes are gathered first, so one overflow does not hide the others.
    for (const Box& box : boxes)
        expectFits(box);
}

} // namespace
