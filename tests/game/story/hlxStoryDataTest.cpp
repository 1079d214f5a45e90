/*
 * Tests HLXParseStoryFile on the journal, journal-extra and blocks files. Helpers build files that
 * pass every check, made of "@name args" headers, text lines and @end, with texts that keep the
 * fixed openings and closings. One test reads them back and shows lines joined with CRLF. A
 * parameterized set breaks one rule per case and expects HLX_ERR_READ with a message starting with
 * the file name and line. A last test parses the real story sources and compares them with their
 * copies in the game folder.
 */
#include "story/hlxStoryData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// A complete journal.txt: every entry at its place with a text that keeps the fixed openings.
std::string JournalRecord(std::size_t entry, const std::string& text)
{
    // Level, page, side and font are copied from HLX_JOURNAL_PAGE_LAYOUT because the parser
    // rejects a record placed elsewhere; entry 6, for example, must read level=3 page=12 side=R
    // font=16.
    const HLXJournalPageLayout& layout = HLX_JOURNAL_PAGE_LAYOUT[entry];
    // A layout font of 0 is written as 18; ValidJournal parses only if the parser expects the same
    // value.
    const int font = layout.iFontSize != 0 ? layout.iFontSize : 18;
    return "@journal " + std::to_string(entry) + " level=" + std::to_string(layout.iUnlockLevel) +
           " page=" + std::to_string(layout.iPage) + " side=" + (layout.bLeftPage ? "L" : "R") +
           " font=" + std::to_string(font) + "\n" + text + "\n@end\n";
}

// Entry 1 opens with a newline and two spaces. In entries 13 to 30, even offsets from 13 open with
// "Dear Grandfather," and odd ones end with "Love," plus two spaces; entry 14 gives (14 - 13) % 2
// = 1, so it takes the closing.
std::string JournalText(std::size_t entry)
{
    if (entry == 1) {
        return "\n  Castle Vozoduda is just ahead. It's the first castle on your right.\nThe road bends.";
    }
    if (entry >= 13 && entry <= 30) {
        return (entry - 13) % 2 == 0 ? "Dear Grandfather,\n\nThe shard is safe." : "More news.\nLove,  ";
    }
    return "Page " + std::to_string(entry) + " text.";
}

std::string ValidJournal(std::size_t skip = 0)
{
    std::string file = "# The journal\n\n";
    // Entry 0 is never written. skip leaves out one more entry, and its default of 0 leaves out
    // nothing because the loop starts at 1.
    for (std::size_t entry = 1; entry < HLX_JOURNAL_ENTRIES; ++entry) {
        if (entry != skip) {
            file += JournalRecord(entry, JournalText(entry)) + "\n";
        }
    }
    return file;
}

std::string ValidBlocks()
{
    std::string file;
    for (int block = 0; block < 9; ++block) {
        // The header is followed by two empty lines, since a riddle must start with a blank line;
        // the riddle-opening case removes them.
        file += "@riddle " + std::to_string(block) + "\n\n\nA violin rests\non a shelf " + std::to_string(block) +
                "\n@end\n";
        // Block 8's message keeps the fixed opening "Remember this" that the ninth-message case
        // changes.
        file += "@portrait-message " + std::to_string(block) + "\n" +
                (block == 8 ? "Remember this when you have\nunlocked Silverpane: look up." : "A note.") + "\n@end\n";
    }
    return file + "@cat-name\nPepper\n@end\n";
}

std::string ValidExtras()
{
    std::string file;
    // One record for every name in HLX_JOURNAL_EXTRA_NAMES, so no extra is missing.
    for (const char* name : HLX_JOURNAL_EXTRA_NAMES) {
        file += std::string("@extra ") + name + "\nText of " + name + "\n@end\n";
    }
    return file;
}

TEST(StoryData, ReadsRecordsJoiningLinesWithCrLf)
{
    HLXStoryData data;
    ASSERT_TRUE(HLXParseStoryFile(ValidJournal(), HLXStoryFile::Journal, "journal.txt", data).IsSuccess());
    // Entry 0 is absent from the file and reads as a single space.
    EXPECT_EQ(data.journal[0].text, " ");
    EXPECT_EQ(data.journal[1].text,
              "\r\n  Castle Vozoduda is just ahead. It's the first castle on your right.\r\nThe road bends.");
    EXPECT_EQ(data.journal[14].text, "More news.\r\nLove,  ");
    EXPECT_EQ(data.journal[30].iPage, 116);
    EXPECT_FALSE(data.journal[30].bLeftPage);
    EXPECT_EQ(data.journal[48].iFontSize, 13);

    ASSERT_TRUE(HLXParseStoryFile(ValidBlocks(), HLXStoryFile::Blocks, "blocks.txt", data).IsSuccess());
    // The two blank lines after the header stay in the text as leading CRLF pairs.
    EXPECT_EQ(data.riddles[0], "\r\n\r\nA violin rests\r\non a shelf 0");
    EXPECT_EQ(data.catName, "Pepper");
    ASSERT_TRUE(HLXParseStoryFile(ValidExtras(), HLXStoryFile::JournalExtra, "journal-extra.txt", data).IsSuccess());
    EXPECT_EQ(data.Extra(HLXJournalExtra::Credits0Right), "Text of credits0-right");
}

TEST(StoryData, LeadingSpacesAndBlankLinesInsideARecordAreKept)
{
    HLXStoryData data;
    std::string blocks = ValidBlocks();
    // Only block 0's message changes, the first "A note."; the '#' line stays text inside a
    // record, while "# The journal" before the first record of ValidJournal is skipped.
    blocks.replace(blocks.find("A note."), 7, "  indented\n\n# not a comment here");
    ASSERT_TRUE(HLXParseStoryFile(blocks, HLXStoryFile::Blocks, "blocks.txt", data).IsSuccess());
    EXPECT_EQ(data.portraitMessages[0], "  indented\r\n\r\n# not a comment here");
}

// what labels the case in failure output; detail is a fragment the error message must contain.
struct BadFileCase {
    const char* what;
    HLXStoryFile which;
    std::string content;
    const char* detail;
};

class StoryDataFaults : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(StoryDataFaults, AreReportedWithFileLineAndFault)
{
    HLXStoryData data;
    // The path is a literal backslash followed by f, so the message must start with exactly this
    // name.
    const CHLXResult result = HLXParseStoryFile(GetParam().content, GetParam().which, "story\\f.txt", data);
    EXPECT_EQ(result.Code(), HLX_ERR_READ) << GetParam().what;
    EXPECT_NE(result.File().find(GetParam().detail), std::string::npos) << GetParam().what << ": " << result.File();
    // rfind starting at position 0 only matches at position 0, which makes this a starts-with
    // test.
    EXPECT_EQ(result.File().rfind("story\\f.txt line ", 0), 0u) << result.File();
}

std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    // Only the first occurrence is replaced; from must occur, or find gives npos and replace
    // throws std::out_of_range.
    text.replace(text.find(from), from.size(), to);
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoryDataFaults,
    ::testing::Values(
        BadFileCase{"missing entry", HLXStoryFile::Journal, ValidJournal(20), "missing record @journal 20"},
        BadFileCase{"twice", HLXStoryFile::Journal, ValidJournal() + JournalRecord(5, "again"),
                    "@journal 5 given twice"},
        BadFileCase{"wrong page", HLXStoryFile::Journal, Replace(ValidJournal(), "page=12 ", "page=13 "),
                    "@journal 6 belongs at level=3 page=12 side=R font=16"},
        BadFileCase{"not a number", HLXStoryFile::Journal,
                    Replace(ValidJournal(), "level=3 page=12", "level=x page=12"), "level is not a number"},
        BadFileCase{"missing key", HLXStoryFile::Journal, Replace(ValidJournal(), " font=16\nPage 6", "\nPage 6"),
                    "needs level=, page=, side= and font="},
        BadFileCase{"index out of range", HLXStoryFile::Journal,
                    ValidJournal() + JournalRecord(0, "x").replace(9, 1, "52"), "needs an index from 0 to 51"},
        BadFileCase{"unknown table", HLXStoryFile::Blocks, "@riddles 0\nx\n@end\n", "unknown table \"@riddles\""},
        BadFileCase{"table of another file", HLXStoryFile::Blocks, JournalRecord(2, "x"), "unknown table \"@journal\""},
        BadFileCase{"not ASCII", HLXStoryFile::Blocks, "@cat-name\nP\xc3\xa9pin\n@end\n", "printable ASCII (code 195)"},
        BadFileCase{"tab", HLXStoryFile::Blocks, "@cat-name\nP\tx\n@end\n", "printable ASCII (code 9)"},
        BadFileCase{"unclosed", HLXStoryFile::Blocks, "\n@cat-name\nPepper\n", "line 2: record not closed by @end"},
        BadFileCase{"missing @end", HLXStoryFile::Blocks, "@riddle 0\n\nA\n@riddle 1\n\nB\n@end\n",
                    "line 4: a header inside the record of line 1"},
        BadFileCase{"stray text", HLXStoryFile::Blocks, "hello\n", "line 1: text outside a record"},
        BadFileCase{"letter opening", HLXStoryFile::Journal,
                    Replace(ValidJournal(), "Dear Grandfather,\n\nThe shard", "Dear Grandpa,\n\nThe shard"),
                    "a letter begins \"Dear Grandfather,\""},
        BadFileCase{"letter closing", HLXStoryFile::Journal, Replace(ValidJournal(), "Love,  ", "Love,"),
                    "ends with \"Love,  \""},
        BadFileCase{"journal opening", HLXStoryFile::Journal,
                    Replace(ValidJournal(), "\n  Castle Vozoduda", "\nCastle"), "(page 7) must begin"},
        BadFileCase{"riddle opening", HLXStoryFile::Blocks, Replace(ValidBlocks(), "@riddle 3\n\n\n", "@riddle 3\n"),
                    "@riddle 3 must start with a blank line"},
        BadFileCase{"ninth message", HLXStoryFile::Blocks, Replace(ValidBlocks(), "Remember this", "Forget this"),
                    "@portrait-message 8 must begin"},
        BadFileCase{"too long", HLXStoryFile::Blocks,
                    Replace(ValidBlocks(), "A note.", std::string(HLX_STORY_MAX_PORTRAIT_MESSAGE_TEXT + 1, 'a')),
                    "text of 601 characters, more than 600"},
        BadFileCase{"cat twice", HLXStoryFile::Blocks, ValidBlocks() + "@cat-name\nTom\n@end\n",
                    "@cat-name given twice"},
        BadFileCase{"unknown extra", HLXStoryFile::JournalExtra, ValidExtras() + "@extra credits1-left\nx\n@end\n",
                    "unknown @extra name \"credits1-left\""},
        BadFileCase{"missing extra", HLXStoryFile::JournalExtra,
                    Replace(ValidExtras(), "@extra position7-left\nText of position7-left\n@end\n", ""),
                    "missing record @extra position7-left"}));

// The real story files, as written for the game and as copied into the game folder.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(StoryDataFiles, TheWrittenStoryPassesEveryCheck)
{
    const std::filesystem::path folder = std::filesystem::path(QD_SOURCE_DIR) / "tools/contentgen/story";
    const std::pair<const char*, HLXStoryFile> files[] = {{"journal.txt", HLXStoryFile::Journal},
                                                          {"journal-extra.txt", HLXStoryFile::JournalExtra},
                                                          {"blocks.txt", HLXStoryFile::Blocks}};
    if (!std::filesystem::exists(folder / "journal.txt")) {
        GTEST_SKIP() << "the story files are not written yet (" << folder << ")";
    }
    HLXStoryData data;
    // A single HLXStoryData collects all three files.
    for (const auto& [name, which] : files) {
        const std::filesystem::path source = folder / name;
        ASSERT_TRUE(std::filesystem::exists(source)) << source;
        const CHLXResult result = HLXParseStoryFile(ReadFile(source), which, name, data);
        EXPECT_TRUE(result.IsSuccess()) << result.File();
        // The content generator copies each file unchanged.
        const std::filesystem::path copy = std::filesystem::path(QD_GAME_DIR) / "story" / name;
        // The files are read in binary and compared byte for byte, so line endings count too.
        EXPECT_EQ(ReadFile(copy), ReadFile(source)) << copy;
    }
}

} // namespace
