#include "kit/Files.h"

#include "ScopedEnv.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

using kit::Files;
using kittest::ScopedEnv;
using kittest::TempFolder;
namespace fs = std::filesystem;

std::string contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::size_t entriesIn(const std::string& folder)
{
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(Files, GamePathsUseSlashesAndTheApplicationFolder)
{
    Files::setApplicationFolder("/opt/quendara");
    struct Case {
        const char* game;
        const char* resolved;
    };
    for (const Case& c : {Case{"images\\fonts\\face.ttf", "/opt/quendara/images/fonts/face.ttf"},
                          Case{"sounds\\soundEffects\\click.ogg", "/opt/quendara/sounds/soundEffects/click.ogg"},
                          Case{"hlhod/mixed\\slashes.hlhod", "/opt/quendara/hlhod/mixed/slashes.hlhod"},
                          Case{"/already/absolute\\file", "/already/absolute/file"}, Case{"", "/opt/quendara/"}}) {
        EXPECT_EQ(Files::resolve(c.game), c.resolved) << c.game;
    }
    EXPECT_EQ(Files::toNative("a\\b\\c.txt"), "a/b/c.txt");
    Files::setApplicationFolder("/opt/quendara/");
    EXPECT_EQ(Files::resolve("x"), "/opt/quendara/x");

    Files::setApplicationFolder("");
    EXPECT_FALSE(Files::applicationFolder().empty()) << "back to the executable's folder";
    EXPECT_EQ(Files::applicationFolder().back(), '/');
}

TEST(Files, AnInstalledGameFindsItsDataBesideTheExecutable)
{
    const kittest::TempFolder folder;
    const fs::path root = folder.path();
    fs::create_directories(root / "bin");
    fs::create_directories(root / "share/game/images");
    Files::setApplicationFolder((root / "bin").string());
    EXPECT_TRUE(Files::useDataFolderBesideExecutable("../share/game", "images"));
    EXPECT_EQ(Files::resolve("images\\a.png"), (root / "share/game/images/a.png").string());

    // Data beside the executable wins (a build folder), and a missing share folder changes nothing.
    fs::create_directories(root / "bin/images");
    Files::setApplicationFolder((root / "bin").string());
    EXPECT_FALSE(Files::useDataFolderBesideExecutable("../share/game", "images"));
    fs::remove_all(root / "bin/images");
    EXPECT_FALSE(Files::useDataFolderBesideExecutable("../share/other", "images"));
    EXPECT_EQ(Files::applicationFolder(), (root / "bin").string() + "/");
    Files::setApplicationFolder("");
}

TEST(Files, UserDataRootFollowsTheXdgRules)
{
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/data/player");
        EXPECT_EQ(Files::userDataRoot(), "/data/player");
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", "relative/ignored");
        EXPECT_EQ(Files::userDataRoot(), "/home/player/.local/share");
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        EXPECT_EQ(Files::userDataRoot(), "/home/player/.local/share");
        ScopedEnv noHome("HOME", nullptr);
        EXPECT_EQ(Files::userDataRoot(), "") << "nowhere to keep the player's data";
    }
}

TEST(Files, ReplaceAtomicallyWritesAndReplaces)
{
    TempFolder dir;
    const std::string path = dir.file("settings.hls");
    const std::string first = "first version";
    ASSERT_TRUE(Files::replaceAtomically(path, first.data(), first.size()));
    EXPECT_EQ(contents(path), first);

    const std::string second(100000, '\0'); // binary, and larger than one write
    ASSERT_TRUE(Files::replaceAtomically(path, second.data(), second.size()));
    EXPECT_EQ(contents(path), second);
    ASSERT_TRUE(Files::replaceAtomically(path, nullptr, 0));
    EXPECT_EQ(contents(path), "");
    EXPECT_EQ(entriesIn(dir.path()), 1u) << "no temporary file left behind";
}

TEST(Files, FailedReplacementKeepsTheOldFile)
{
    TempFolder dir;
    const std::string path = dir.file("settings.hls");
    const std::string old = "the player's profile";
    ASSERT_TRUE(Files::replaceAtomically(path, old.data(), old.size()));

    // The disk "fills up": the file size limit makes the write fail part-way.
    const std::string big(64 * 1024, 'x');
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const kit::Status st = Files::replaceAtomically(path, big.data(), big.size());
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(st);
    EXPECT_NE(st.message.find(path), std::string::npos) << st.message;
    EXPECT_EQ(contents(path), old);
    EXPECT_EQ(entriesIn(dir.path()), 1u) << "the partial temporary file is removed";

    const std::string nowhere = dir.file("missing-folder/settings.hls");
    const kit::Status missing = Files::replaceAtomically(nowhere, old.data(), old.size());
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.message.find(nowhere), std::string::npos) << missing.message;
}

TEST(Files, ReadAllReportsWhatCannotBeRead)
{
    TempFolder dir;
    std::vector<std::uint8_t> bytes{1, 2, 3};
    const std::string missing = dir.file("missing.hlhod");
    kit::Status st = Files::readAll(missing, bytes);
    EXPECT_FALSE(st);
    EXPECT_NE(st.message.find(missing), std::string::npos) << st.message;
    EXPECT_TRUE(bytes.empty());

    st = Files::readAll(dir.path(), bytes);
    EXPECT_FALSE(st) << "a folder is not a file";
    EXPECT_NE(st.message.find(dir.path()), std::string::npos) << st.message;

    const std::string data("\0\xFFhli\r\n", 7);
    ASSERT_TRUE(Files::replaceAtomically(dir.file("x.bin"), data.data(), data.size()));
    ASSERT_TRUE(Files::readAll(dir.file("x.bin"), bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), data);

    ASSERT_TRUE(Files::replaceAtomically(dir.file("empty"), nullptr, 0));
    ASSERT_TRUE(Files::readAll(dir.file("empty"), bytes));
    EXPECT_TRUE(bytes.empty());
}

TEST(Files, FoldersAndRemoval)
{
    TempFolder dir;
    const std::string nested = dir.file("a\\b\\c");
    ASSERT_TRUE(Files::createFolder(nested));
    EXPECT_TRUE(fs::is_directory(dir.file("a/b/c")));
    EXPECT_TRUE(Files::createFolder(nested)) << "an existing folder is fine";

    const std::string plain = dir.file("plain");
    ASSERT_TRUE(Files::replaceAtomically(plain, "x", 1));
    const kit::Status st = Files::createFolder(plain + "/sub");
    EXPECT_FALSE(st);
    EXPECT_NE(st.message.find(plain), std::string::npos) << st.message;

    EXPECT_TRUE(Files::exists(plain));
    EXPECT_TRUE(Files::remove(plain));
    EXPECT_FALSE(Files::exists(plain));
    EXPECT_TRUE(Files::remove(plain)) << "removing what is not there is fine";
}

} // namespace
