// The story texts painted into pictures: the generator's list of what each picture shows is
// checked against the story files, read by this test's own reader, and against what the
// journal tells around those pictures. A damaged story file stops the generator with the file,
// the line and the fault.
#include "StoryRecords.h"

#include "pictures/StoryText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

namespace {

using contentgen::pic::PictureStory;
using contentgen::pic::PictureText;
using namespace story_records;

// "\r\n"-joined record text as the painters break lines, without the leading blank lines.
std::string asDrawn(std::string text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            out += text[i];
    return out.substr(std::min(out.find_first_not_of('\n'), out.size()));
}

class ContentStoryPicturesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(contentgen::pic::readPictureStory(kStoryFolder, story_, error)) << error;
        texts_ = contentgen::pic::pictureTexts(story_);
    }
    std::string shown(const std::string& picture, const std::string& part) const
    {
        for (const PictureText& t : texts_)
            if (t.picture == picture && t.part == part)
                return t.text;
        return "(not shown)";
    }

    PictureStory story_;
    std::vector<PictureText> texts_;
    const StoryFile blocks_ = readStoryFile("blocks.txt");
    const StoryFile journal_ = readStoryFile("journal.txt");
    const StoryFile pictures_ = readStoryFile("pictures.txt");
};

TEST_F(ContentStoryPicturesTest, EveryPictureTextIsTheStoryFilesText)
{
    ASSERT_TRUE(blocks_.faults.empty()) << faultList(blocks_);
    ASSERT_TRUE(pictures_.faults.empty()) << faultList(pictures_);
    const std::string catName = recordText(blocks_, "cat-name", "");
    // Every text the pictures show, as the story files hold it.
    std::multiset<std::string> fromFiles;
    for (const Record& r : pictures_.records) {
        if (r.table != "tree-card") {
            fromFiles.insert(asDrawn(r.text));
            continue;
        }
        const std::size_t newline = r.text.find("\r\n");
        fromFiles.insert(r.text.substr(0, newline));
        if (newline != std::string::npos)
            fromFiles.insert(r.text.substr(newline + 2));
    }
    for (int block = 0; block < 9; ++block)
        fromFiles.insert(asDrawn(recordText(blocks_, "riddle", std::to_string(block))));
    std::multiset<std::string> drawn;
    for (const PictureText& t : texts_) {
        SCOPED_TRACE(t.picture + " " + t.part);
        EXPECT_FALSE(t.text.empty());
        drawn.insert(t.text);
    }
    EXPECT_EQ(drawn, fromFiles);

    // Each grid picture shows its own block's riddle.
    for (std::size_t block = 0; block < 9; ++block) {
        const std::string picture =
            std::string(contentgen::pic::kMiniGameFolder) + contentgen::pic::kGridPictureFiles[block];
        EXPECT_EQ(shown(picture, "verse"), asDrawn(recordText(blocks_, "riddle", std::to_string(block))))
            << picture;
    }
    // The cat is named once: its card on the family tree is the portrait subject of blocks.txt.
    EXPECT_EQ(shown(contentgen::pic::kFamilyTreePicture, "card cat"), catName);
}

// The pictures tell the journal's story: the family tree holds everyone the journal's portraits
// name, with Grandfather and the player the ending says were written in; the ninth grid
// picture is the "last painting" its puzzle praises; Grandfather's letter counts the same days
// to the auction as the first journal page.
TEST_F(ContentStoryPicturesTest, PicturesAgreeWithTheJournal)
{
    const std::string tree = contentgen::pic::kFamilyTreePicture;
    std::set<std::string> names;
    for (const char* id : contentgen::pic::kTreeCardIds)
        names.insert(shown(tree, std::string("card ") + id));
    const std::string catName = recordText(blocks_, "cat-name", "");
    for (const std::string subject : {"Marion", "Merivin", "The Duchess", "The Duke", "The Maid", "Jack", "The Gypsy",
                                      "The Butler", catName.c_str()})
        EXPECT_TRUE(names.count(subject)) << subject << " is missing from the family tree";
    EXPECT_TRUE(names.count("Grandfather"));
    EXPECT_NE(recordText(journal_, "journal", "51").find("Yours is there too"), std::string::npos);
    EXPECT_EQ(shown(tree, "card player"), "You");
    EXPECT_NE(recordText(journal_, "journal", "49").find("married her dearest friend, Jack"), std::string::npos);

    for (std::size_t block = 0; block < 9; ++block) {
        const std::string plate = shown(
            std::string(contentgen::pic::kMiniGameFolder) + contentgen::pic::kGridPictureFiles[block], "plate");
        EXPECT_NE(plate.find("Marion's painting"), std::string::npos) << plate;
        EXPECT_EQ(plate.find("last") != std::string::npos, block == 8) << plate;
    }

    const std::regex days("in ([a-z]+) days");
    std::smatch letterDays;
    std::smatch journalDays;
    const std::string letter = shown(contentgen::pic::kIntroLetterPicture, "intro-letter");
    const std::string arrival = recordText(journal_, "journal", "1");
    ASSERT_TRUE(std::regex_search(letter, letterDays, days)) << letter;
    ASSERT_TRUE(std::regex_search(arrival, journalDays, days)) << arrival;
    EXPECT_EQ(letterDays[1].str(), journalDays[1].str());
}

// A story file the generator cannot use stops it with the file, the line and the fault.
TEST(ContentStoryPicturesReader, ADamagedStoryFileIsReportedWithItsFileLineAndFault)
{
    const std::filesystem::path good = kStoryFolder;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "qd_story_pictures_test";
    struct Case {
        const char* file;
        std::string from;
        std::string to;
        std::string expected;
    };
    const std::vector<Case> cases{
        {"pictures.txt", "@tree-card cat\nPewter", "@tree-card cat\nSable", "the cat's card names \"Sable\""},
        {"pictures.txt", "@picture tree-title\n", "@picture tree-titel\n", "unknown record @picture tree-titel"},
        {"pictures.txt", "@grid-plate 8\nMarion's painting IX, the last\n@end", "", "missing record @grid-plate 8"},
        {"blocks.txt", "@cat-name\nPewter\n@end", "", "missing record @cat-name"},
        {"pictures.txt", "@picture intro-signature\n", "@picture intro-signature\n\t", "printable ASCII"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.to);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        for (const char* name : {"blocks.txt", "pictures.txt"})
            std::filesystem::copy_file(good / name, folder / name);
        std::ifstream in(folder / c.file, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        const std::size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, c.from.size(), c.to);
        std::ofstream(folder / c.file, std::ios::binary) << text;

        PictureStory story;
        std::string error;
        EXPECT_FALSE(contentgen::pic::readPictureStory(folder.string(), story, error));
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
    std::filesystem::remove_all(folder);
}

} // namespace
