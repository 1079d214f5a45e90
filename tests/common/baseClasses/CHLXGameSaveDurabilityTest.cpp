// Nothing a player owns is lost by a save: a save killed at any moment leaves every file as it was
// before that save or as it is after it, and a save the disk refuses keeps the old files, tells the
// player once in a box naming the file, and lets the game go on.
#include "CHLXGameFixture.h"

#include "BoxRecorder.h"
#include "chlxPlayerRoster.h"

#include "kit/Files.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::map<std::string, std::string> FolderContents(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        files[entry.path().filename().string()] = ReadBytes(entry.path());
    }
    return files;
}

// ---- Killed saves --------------------------------------------------------------------------------

const std::vector<std::string> kNames = {"Ann", "Bob", "Cy"};

class KilledSaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("qd-killed-save-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        settings = (folder / "Qd-Sp.hls").string();
        CHLXPlayerRoster roster = Roster();
        for (const std::string& name : kNames) {
            ASSERT_FALSE(roster.AddPlayer(name, false, true, 73).IsError());
        }
        ASSERT_FALSE(roster.Write(HLXRosterSaveOptions{}).IsError());
    }
    void TearDown() override { fs::remove_all(folder); }

    CHLXPlayerRoster Roster() const
    {
        CHLXPlayerRoster roster;
        roster.SetPaths(settings, folder.string());
        return roster;
    }

    // The child: loads the players and saves them over and over, each save a step further (every
    // player's two scores carry the step, so a record mixing two saves shows), until it is killed.
    // It says on `ready` when its first save begins, so that the kill lands among the saves.
    [[noreturn]] void SaveUntilKilled(int ready) const
    {
        CHLXPlayerRoster roster = Roster();
        std::int32_t level = 0;
        bool inProgress = false;
        if (roster.Read(level, inProgress).IsError() || roster.m_uiPlayerCount != kNames.size()) {
            ::_exit(3);
        }
        if (::write(ready, "r", 1) != 1) {
            ::_exit(5);
        }
        std::int32_t step = roster.m_aPlayers[1].m_CurrentGame.m_iGameScore;
        for (;;) {
            ++step;
            for (std::uint32_t slot = 1; slot <= roster.m_uiPlayerCount; ++slot) {
                roster.m_aPlayers[slot].m_CurrentGame.m_iGameScore = step;
                roster.m_aPlayers[slot].m_CurrentGame.m_iLevelScore = step;
            }
            roster.m_uiActivePlayer = static_cast<std::uint32_t>(step % 3) + 1;
            HLXRosterSaveOptions options;
            options.activeLevel = step % 70 + 1;
            options.activeInProgress = true;
            if (roster.Write(options).IsError()) {
                ::_exit(4);
            }
        }
    }

    fs::path folder;
    std::string settings;
};

TEST_F(KilledSaveTest, EveryFileLoadsAsBeforeOrAfterTheSaveItWasKilledIn)
{
    BoxRecorder boxes(kit::BoxAnswer::No); // a damaged profile would ask; none may
    std::mt19937 random(20261213);
    std::uniform_int_distribution<int> delayInMicroseconds(0, 20000);
    std::map<std::string, std::int32_t> lastSeen;
    int killed = 0;
    int killedWhileWriting = 0;
    constexpr int kTrials = 200;
    for (int trial = 0; trial < kTrials; ++trial) {
        int ready[2] = {-1, -1};
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            SaveUntilKilled(ready[1]);
        }
        ::close(ready[1]);
        char said = 0;
        const bool started = ::read(ready[0], &said, 1) == 1;
        ::close(ready[0]);
        if (started) {
            ::usleep(static_cast<useconds_t>(delayInMicroseconds(random)));
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "trial " << trial << ": the saving child stopped on its own, status "
                                         << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        ++killed;
        // A save cut short leaves its temporary file; the files the game reads are whole.
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            if (entry.path().filename().string().find(".tmp-") != std::string::npos) {
                ++killedWhileWriting;
                fs::remove(entry.path());
                break;
            }
        }

        CHLXPlayerRoster roster = Roster();
        std::int32_t level = 0;
        bool inProgress = false;
        const CHLXResult read = roster.Read(level, inProgress);
        ASSERT_FALSE(read.IsError()) << "trial " << trial << ": " << read.File();
        ASSERT_EQ(roster.m_uiPlayerCount, kNames.size()) << "trial " << trial << ": a player was dropped";
        ASSERT_GE(roster.m_uiActivePlayer, 1u);
        for (std::uint32_t slot = 1; slot <= roster.m_uiPlayerCount; ++slot) {
            const CHLXPlayer& player = roster.m_aPlayers[slot];
            EXPECT_EQ(player.Name(), kNames[slot - 1]);
            const std::int32_t step = player.m_CurrentGame.m_iGameScore;
            EXPECT_EQ(player.m_CurrentGame.m_iLevelScore, step) << "trial " << trial << ": " << player.Name();
            EXPECT_GE(step, lastSeen[player.Name()]) << "trial " << trial << ": " << player.Name() << " went back";
            lastSeen[player.Name()] = step;
        }
    }
    EXPECT_EQ(killed, kTrials);
    EXPECT_TRUE(boxes.boxes.empty()) << boxes.boxes.front().text;
    // The kills must have landed in the saves, not only between them.
    EXPECT_GT(killedWhileWriting, kTrials / 4);
    EXPECT_GT(lastSeen["Ann"], 0) << "no save ever completed";
    RecordProperty("KilledWhileWriting", killedWhileWriting);
    RecordProperty("SavesCompleted", lastSeen["Ann"]);
}

// ---- Saves the disk refuses ------------------------------------------------------------------------

class RefusedSaveTest : public CHLXGameFixture {
protected:
    void TearDown() override
    {
        for (kit::Files::WriteStep step :
             {kit::Files::WriteStep::Write, kit::Files::WriteStep::Sync, kit::Files::WriteStep::Rename}) {
            kit::Files::failWriteStep(step, 0);
        }
        CHLXGameFixture::TearDown();
    }
    fs::path DataFolder() const { return environment.dataFolder("Qd-Sp"); }
};

TEST_F(RefusedSaveTest, KeepsTheOldFilesTellsThePlayerOnceAndTheGameGoesOn)
{
    ASSERT_TRUE(game->SwitchPlayer("Ann", false, true, false).IsSuccess());
    ASSERT_TRUE(game->SwitchPlayer("Bob", false, true, false).IsSuccess());
    // Each save writes Ann's file, Bob's file and then the list of players, one write, one sync
    // and one rename each.
    struct Case {
        kit::Files::WriteStep step;
        int nthCall;
        const char* file;
        const char* problem;
    };
    const Case cases[] = {
        {kit::Files::WriteStep::Write, 1, "Ann.hls", "No space left on device"},
        {kit::Files::WriteStep::Sync, 2, "Bob.hls", "Input/output error"},
        {kit::Files::WriteStep::Rename, 3, "Qd-Sp.hls", "No space left on device"},
    };
    std::int32_t points = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        BoxRecorder boxes;
        const std::map<std::string, std::string> before = FolderContents(DataFolder());
        ASSERT_TRUE(game->ScorePoints(1).IsSuccess());
        ++points;
        kit::Files::failWriteStep(c.step, c.nthCall);
        const CHLXResult saved = game->WriteIniFileAndScores({.bWriteScores = true});
        EXPECT_TRUE(saved.IsSuccess()) << std::hex << saved.Code() << " " << saved.File();
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].caption, "Progress not saved");
        // (The box breaks its lines at spaces.)
        std::string shown = boxes.boxes[0].text;
        std::replace(shown.begin(), shown.end(), '\n', ' ');
        EXPECT_NE(shown.find((DataFolder() / c.file).string()), std::string::npos) << shown;
        EXPECT_NE(shown.find(c.problem), std::string::npos) << shown;
        // The refused file is as it was and no temporary file is left; the others may be newer.
        const std::map<std::string, std::string> after = FolderContents(DataFolder());
        EXPECT_EQ(after.size(), before.size());
        EXPECT_EQ(after.at(c.file), before.at(c.file));

        // The same problem again is not told twice; a good save clears it.
        kit::Files::failWriteStep(c.step, c.nthCall);
        EXPECT_TRUE(game->WriteIniFileAndScores({.bWriteScores = true}).IsSuccess());
        EXPECT_EQ(boxes.boxes.size(), 1u);
        ASSERT_TRUE(game->WriteIniFileAndScores({.bWriteScores = true}).IsSuccess());
        EXPECT_TRUE(game->GetLastSaveProblem().empty());
    }
    // Everything written after the refusals loads whole at the next start.
    StartGame();
    EXPECT_EQ(game->GetPlayersCount(), 2u);
    ASSERT_NE(game->GetCurrentPlayer(), nullptr);
    EXPECT_EQ(game->GetCurrentPlayer()->Name(), "Bob");
    EXPECT_EQ(game->GetCurrentPlayer()->m_CurrentGame.m_iGameScore, points);
}

} // namespace

// ---- What a killed save leaves behind ------------------------------------------------------------

class LeftoverSaveTest : public CHLXGameFixture {};

TEST_F(LeftoverSaveTest, TheNextStartRemovesTheTemporaryFilesOfACutSaveAndKeepsTheRest)
{
    ASSERT_TRUE(game->SwitchPlayer("Ann", false, true, false).IsSuccess());
    ASSERT_TRUE(game->WriteIniFileAndScores({.bWriteScores = true}).IsSuccess());
    const fs::path folder = environment.dataFolder("Qd-Sp");
    const std::map<std::string, std::string> saved = FolderContents(folder);
    // Half-written temporary files as a save killed during its writes leaves them, and files of
    // other names that only look alike.
    for (const char* name : {"Qd-Sp.hls.tmp-a1B2c3", "Ann.hls.tmp-ZZZZZZ"}) {
        std::ofstream(folder / name) << "[Half";
    }
    for (const char* name : {"notes.tmp-kept", ".tmp-abcdef", "Ann.hls.tmp-abcdefg"}) {
        std::ofstream(folder / name) << "mine";
    }

    StartGame();
    ASSERT_NE(game->GetCurrentPlayer(), nullptr);
    EXPECT_EQ(game->GetCurrentPlayer()->Name(), "Ann");
    for (const char* name : {"Qd-Sp.hls.tmp-a1B2c3", "Ann.hls.tmp-ZZZZZZ"}) {
        EXPECT_FALSE(fs::exists(folder / name)) << name;
    }
    for (const char* name : {"notes.tmp-kept", ".tmp-abcdef", "Ann.hls.tmp-abcdefg"}) {
        EXPECT_EQ(ReadBytes(folder / name), "mine") << name;
    }
    for (const auto& [name, bytes] : saved) {
        EXPECT_TRUE(fs::exists(folder / name)) << name;
    }
}
