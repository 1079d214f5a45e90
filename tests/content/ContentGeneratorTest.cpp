// The generator's framework: files land inside the game folder only, unchanged bytes are not
// rewritten, and the command line refuses what it does not understand.
#include "Generator.h"

#include "../kit/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

using contentgen::Generator;
using contentgen::GeneratorOptions;
namespace fs = std::filesystem;

// Options with only the game folder set, which is enough for writeFile.
GeneratorOptions into(const fs::path& gameDir)
{
    GeneratorOptions options;
    options.gameDir = gameDir;
    return options;
}

// The whole file is read as raw bytes, and a file that cannot be opened yields an empty string.
std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ContentGeneratorTest, WritesGamePathsIntoNewFoldersAndSkipsUnchangedBytes)
{
    kittest::TempFolder folder;
    Generator generator(into(folder.path()));
    std::string error;
    // The backslashed game path is written as nested folders, and the parentheses and plus in the
    // file name are kept as they are.
    ASSERT_TRUE(generator.writeFile("sounds\\soundEffects\\a(1)+b.ogg", "first", error)) << error;
    const fs::path written = fs::path(folder.path()) / "sounds/soundEffects/a(1)+b.ogg";
    EXPECT_EQ(readFile(written), "first");

    // Same bytes: the file is left alone, so its time stamp does not make the build think it changed.
    const auto stamp = fs::last_write_time(written);
    // The same bytes given with forward slashes count as the same file and are reported as
    // unchanged, not written again.
    ASSERT_TRUE(generator.writeFile("sounds/soundEffects/a(1)+b.ogg", "first", error)) << error;
    EXPECT_EQ(fs::last_write_time(written), stamp);
    EXPECT_EQ(generator.filesWritten(), 1u);
    EXPECT_EQ(generator.filesUnchanged(), 1u);

    // New bytes replace the file and raise filesWritten to 2.
    ASSERT_TRUE(generator.writeFile("sounds\\soundEffects\\a(1)+b.ogg", "second", error)) << error;
    EXPECT_EQ(readFile(written), "second");
    EXPECT_EQ(generator.filesWritten(), 2u);
    // No ".part" file is left beside the written one.
    EXPECT_FALSE(fs::exists(fs::path(written) += ".part"));
}

TEST(ContentGeneratorTest, RefusesPathsThatLeaveTheGameFolder)
{
    kittest::TempFolder folder;
    const fs::path game = fs::path(folder.path()) / "game";
    Generator generator(into(game));
    // A parent escape, a nested escape, an absolute path and an empty path are each refused with
    // the same "outside the game folder" wording.
    for (const char* path : {"..\\outside.txt", "images/../../outside.txt", "/tmp/outside.txt", ""}) {
        SCOPED_TRACE(path);
        std::string error;
        EXPECT_FALSE(generator.writeFile(path, "x", error));
        EXPECT_NE(error.find("outside the game folder"), std::string::npos) << error;
    }
    // Nothing reached the folder that holds the game folder.
    EXPECT_FALSE(fs::exists(fs::path(folder.path()) / "outside.txt"));
    // A ".." that stays inside is an ordinary path, as the game builds its music path.
    std::string error;
    EXPECT_TRUE(generator.writeFile("sounds\\soundEffects\\..\\music\\x.ogg", "x", error)) << error;
    EXPECT_TRUE(fs::exists(game / "sounds/music/x.ogg"));
}

TEST(ContentGeneratorTest, CommandLine)
{
    // Each case lists the arguments, whether parsing succeeds, and a part of the expected error.
    // An empty part matches any error, since find("") returns 0.
    struct Case {
        std::vector<std::string> args;
        bool ok;
        const char* errorPart;
    };
    const std::vector<Case> cases{
        {{"--out", "g", "--jobs", "2", "--only", "music", "-v"}, true, ""},
        {{"--list"}, true, ""},
        {{"--jobs", "2"}, false, "--out is required"},
        {{"--out", "g", "--jobs", "0"}, false, "--jobs"},
        {{"--out"}, false, "--out needs a value"},
        {{"--out", "g", "--colour"}, false, "unknown option --colour"},
    };
    for (const Case& c : cases) {
        // The program name is prepended as argv[0]. argv points into storage, so storage must not
        // change size after the pointers are taken.
        std::vector<std::string> storage{"qd_contentgen"};
        storage.insert(storage.end(), c.args.begin(), c.args.end());
        std::vector<char*> argv;
        for (std::string& arg : storage)
            argv.push_back(arg.data());
        GeneratorOptions options;
        std::string error;
        // Each case is traced by its first argument.
        SCOPED_TRACE(storage.size() > 1 ? storage[1] : "");
        EXPECT_EQ(contentgen::parseOptions(static_cast<int>(argv.size()), argv.data(), options, error), c.ok);
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
    }
}

TEST(ContentGeneratorTest, SeedsDependOnTheNameOnly)
{
    // The seed comes from the name alone, so the same name gives the same seed and a different
    // name gives a different one.
    EXPECT_EQ(Generator::seedFor("sounds\\x.ogg"), Generator::seedFor("sounds\\x.ogg"));
    EXPECT_NE(Generator::seedFor("sounds\\x.ogg"), Generator::seedFor("sounds\\y.ogg"));
    // Pinned: a change here silently changes every generated file.
    EXPECT_EQ(Generator::seedFor(""), 2166136261u);
}

} // namespace
