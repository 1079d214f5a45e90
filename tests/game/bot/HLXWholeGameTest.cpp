// The bot plays the castle through the real input path, from a fresh profile on: name entry, the
// play-mode question, the menu, the intro letter, and the levels one after another. It keeps going
// as long as the game lets a player go on, and the test states how far a player gets today.
#include "HLXBotPlayer.h"
#include "HLXScreenshot.h"
#include "chlxPlayer.h"

#include "rules/hlxBlockRules.h"
#include "screens/map/chlxProgressMap.h"
#include "story/hlxSceneTable.h"

#include "kit/Files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;

constexpr std::uint32_t kSeed = 20261213;

class WholeGame : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!fs::exists(fs::path(QD_GAME_DIR) / "hlhod" / "933330130.hlhod")) {
            GTEST_SKIP() << "no generated data set in " << QD_GAME_DIR << " (build qd_content)";
        }
        kit::Files::setApplicationFolder(QD_GAME_DIR);
        ASSERT_TRUE(StartTheGame());
    }

    // The executable's start-up with a fixed seed: the game, its window, the splash and the menu.
    static bool StartTheGame()
    {
        HLXMainModule().Reset();
        HLXMainModule().m_randomSeed = kSeed;
        if (!HLXStartUp()) {
            ADD_FAILURE() << "start-up failed: " << std::hex << HLXMainModule().m_resultMain.Code() << " "
                          << HLXMainModule().m_resultMain.File();
            return false;
        }
        return true;
    }
    void TearDown() override { HLXMainModule().Reset(); }

    // Acts until `done` holds; fails with what the player sees when the game stands still (same
    // level, state, message and counts) for a minute of game time, whatever the bot tries.
    void PlayUntil(const std::function<bool()>& done, const char* goal)
    {
        // Only a standing not seen before is progress: a message that opens and closes again and
        // again (the misclick warning for a click that never takes) is standing still.
        std::set<std::string> seen;
        std::uint32_t since = environment.now();
        while (!done()) {
            if (seen.insert(HLXBot::Standing()).second) {
                since = environment.now();
            }
            if (environment.now() - since >= kStandStillInMsec) {
                // What the player sees where the bot stands still, for people to look at.
                const fs::path file = fs::path(QD_GAME_DIR).parent_path() / "test-artefacts" / "bot" / "stuck.png";
                EXPECT_TRUE(fixtures::SaveBackBuffer(file)) << file;
                FAIL() << "stuck on the way to " << goal << ": " << HLXBot::Describe();
            }
            if (ShootNewScreens()) {
                ASSERT_TRUE(bot.Wait(50)) << "the game ended; " << HLXBot::Describe();
                continue;
            }
            if (!player.Act()) {
                ASSERT_TRUE(bot.Wait(100)) << "the game ended; " << HLXBot::Describe();
            }
        }
    }

    // One screenshot per kind of screen, once it has shown for a while (fades done), for people to
    // look at; true while the bot waits for a new kind of screen to settle.
    bool ShootNewScreens()
    {
        const std::string kind = HLXBotPlayer::ScreenKind();
        if (kind != screenKind) {
            screenKind = kind;
            screenSince = bot.Passes();
        }
        if (!shootScreens || kind.empty() || shot.count(kind) > 0) {
            return false;
        }
        if (bot.Passes() - screenSince < kSettlePasses) {
            return true;
        }
        shot.insert(kind);
        const fs::path file = fs::path(QD_GAME_DIR).parent_path() / "test-artefacts" / "bot" / (kind + ".png");
        EXPECT_TRUE(fixtures::SaveBackBuffer(file)) << file;
        return false;
    }

    static constexpr std::uint32_t kSettlePasses = 12;
    static constexpr std::uint32_t kStandStillInMsec = 30000;
    std::string screenKind;
    std::uint32_t screenSince = 0;
    std::set<std::string> shot;
    bool shootScreens = true;
    HLXGameEnvironment environment;
    HLXBot bot{environment};
    HLXBotPlayer player{bot};
};

TEST_F(WholeGame, AFreshPlayerWinsTheFirstLevel)
{
    PlayUntil([] { return HLXIsPlayLevel(HLXBot::Game().GetCurrentGameLevel()); }, "level 1");
    EXPECT_EQ(HLXBot::Game().GetCurrentGameLevel(), 1);
    PlayUntil(
        [] {
            const CHLXPlayScene& scene = HLXBot::Game().GetPlayScene();
            return scene.GetClueItemsCount() > 0 && scene.GetClueItemsFound() == scene.GetClueItemsCount();
        },
        "every listed item of level 1");
    std::printf("level 1 won after %u passes and %u clicks\n", bot.Passes(), bot.Clicks());
}

// The first block, a quick check of most of what the whole castle needs: on through the statistics
// and the progress map's offers, levels 1 to 6 with their hint mirrors, a token used, the special
// items collected, a journal page read and the grid riddle solved by clicks, into level 7.
TEST_F(WholeGame, PlaysTheFirstBlockThroughItsFirstSixLevelsAndTheGridRiddle)
{
    PlayUntil([] { return HLXBot::Game().GetCurrentGameLevel() == 7; }, "level 7");
    const HLXBotPlayer::Tally& tally = player.GetTally();
    std::printf("first block: %zu levels, %u passes, %u clicks\n", tally.levels.size(), bot.Passes(), bot.Clicks());
    for (std::int32_t level = 1; level <= 6; ++level) {
        EXPECT_EQ(tally.levels.count(level), 1u) << "level " << level << " was not played";
    }
    EXPECT_EQ(tally.uiGridRiddlesSolved, 1u);
    EXPECT_EQ(tally.uiRiddlesSkipped, 0u);
    EXPECT_GT(tally.uiMirrorsCollected, 0u);
    EXPECT_GT(tally.uiTokensUsed, 0u);
    EXPECT_EQ(tally.uiHintsOnListedItem, tally.uiTokensUsed) << "a token used in the search circles a listed item";
    EXPECT_GT(tally.uiSpecialItemsCollected, 0u);
    EXPECT_EQ(tally.uiJournalPagesRead, 1u);
    EXPECT_GT(tally.uiMapChoices, 0u);
}

// The whole castle, both versions: every block with its riddles solved by clicks, the final room's
// stages to the deed and "You Won!", Yes to play again, then the mirrored version it unlocked to its
// own "You Won!" and No back to the menu. ctest runs it as an entry of its own (about five minutes
// under the sanitizers, a minute in Release).
using WholeCastle = WholeGame;

TEST_F(WholeCastle, PlaysToTheDeedInBothVersions)
{
    for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "mirrored scenes" : "original scenes");
        player.PreferMirrored(mirrored);
        player.PlayAgain(!mirrored);
        const auto started = std::chrono::steady_clock::now();
        const std::uint32_t passesBefore = bot.Passes();
        const std::uint32_t clicksBefore = bot.Clicks();
        ASSERT_NO_FATAL_FAILURE(PlayUntil(
            [] {
                CHLXGame_Quendara_Silverpane& game = HLXBot::Game();
                return game.GetCurrentGameLevel() == HLX_LEVEL_GAME_COMPLETED && game.IsOverlayMessageOpen() &&
                       game.GetCurrentOverlayText().rfind("You Won!", 0) == 0;
            },
            "You Won!"));
        const HLXBotPlayer::Tally& tally = player.GetTally();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::printf("whole castle (%s): %zu levels, %u passes, %u clicks, %u triangle and %u grid riddles solved by "
                    "clicks, %.1f s\n",
                    mirrored ? "mirrored" : "original", tally.levels.size(), bot.Passes() - passesBefore,
                    bot.Clicks() - clicksBefore, tally.uiTriangleRiddlesSolved, tally.uiGridRiddlesSolved, seconds);
        std::printf(
            "  found %u listed items, %u hint mirrors, used %u tokens, %u Rose Keys to the tray, %u shard boxes "
            "opened, %u portraits, %u journal pages read, %u map choices, %u clock turns\n",
            tally.uiListedFound, tally.uiMirrorsCollected, tally.uiTokensUsed, tally.uiRoseKeysToTray,
            tally.uiBoxesOpened, tally.uiPortraits, tally.uiJournalPagesRead, tally.uiMapChoices, tally.uiClockTurns);
        EXPECT_EQ(tally.levels.size(), 73u);
        // Each of the nine blocks: its grid and triangle riddles, its Rose Key, shard box and portrait,
        // a journal page.
        EXPECT_EQ(tally.uiGridRiddlesSolved, 9u);
        EXPECT_EQ(tally.uiTriangleRiddlesSolved, 9u);
        EXPECT_EQ(tally.uiRoseKeysToTray, 9u);
        EXPECT_EQ(tally.uiBoxesOpened, 9u);
        EXPECT_EQ(tally.uiPortraits, 9u);
        EXPECT_EQ(tally.uiJournalPagesRead, 9u);
        EXPECT_GT(tally.uiMirrorsCollected, 0u);
        EXPECT_GT(tally.uiTokensUsed, 0u);
        EXPECT_EQ(tally.uiHintsOnListedItem, tally.uiTokensUsed);
        EXPECT_GT(tally.uiClockTurns, 0u);
        EXPECT_TRUE(tally.bDeedFound);
        ASSERT_NE(HLXBot::Game().GetCurrentPlayer(), nullptr);
        EXPECT_EQ(HLXBot::Game().GetCurrentPlayer()->OriginalScenes(), !mirrored);
        EXPECT_EQ(tally.uiRiddlesSkipped, 0u) << "every riddle is solved by clicks";
        player.ResetTally();
        if (!mirrored) {
            // Yes, again: the game asks for the version, and Mirrored Scenes is offered now.
            ASSERT_NO_FATAL_FAILURE(
                PlayUntil([] { return HLXBot::Game().IsModeChoicePending(); }, "the version question"));
            EXPECT_NE(HLXBot::Game().FindOverlaySprite(HLX_BUTTON_MIRRORED_SCENES), nullptr);
        }
    }
    // No, at last: back to the menu.
    PlayUntil([] { return HLXBot::Game().GetCurrentGameLevel() == HLX_LEVEL_MENU; }, "the menu");
}

// Quitting in the middle of a level, each way a player can, and starting the game again: the
// player's progress is what it was, and Play goes on in the level the player left.
struct QuitWay {
    const char* name;
    void (*quit)(HLXBot&);
};

class QuitsInTheMiddle : public WholeGame, public ::testing::WithParamInterface<QuitWay> {};

TEST_P(QuitsInTheMiddle, AndResumesWithTheSameProgress)
{
    PlayUntil(
        [] {
            CHLXGame_Quendara_Silverpane& game = HLXBot::Game();
            return game.GetCurrentGameLevel() == 3 && game.GetPlayState() == HLX_PLAY_STATE_SEARCHING &&
                   !game.IsOverlayMessageOpen() && game.GetPlayScene().GetClueItemsFound() >= 3;
        },
        "the middle of level 3");
    const CHLXPlayer* before = HLXBot::Game().GetCurrentPlayer();
    ASSERT_NE(before, nullptr);
    const std::string name = before->Name();
    const auto entries = before->m_CurrentGame.m_aSceneEntries;
    const std::int32_t score = before->m_CurrentGame.m_iGameScore;

    GetParam().quit(bot);
    if (HasFatalFailure()) {
        return;
    }
    std::uint32_t passes = 0;
    while (bot.Pass() && ++passes < 500) {
    }
    ASSERT_LT(passes, 500u) << "the game ends";
    HLXShutDown();

    ASSERT_TRUE(StartTheGame());
    const CHLXPlayer* after = HLXBot::Game().GetCurrentPlayer();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->Name(), name);
    EXPECT_EQ(after->m_CurrentGame.m_aSceneEntries, entries) << "the scenes visited and collected";
    EXPECT_EQ(after->m_CurrentGame.m_iGameScore, score);
    PlayUntil(
        [] {
            CHLXGame_Quendara_Silverpane& game = HLXBot::Game();
            return HLXIsPlayLevel(game.GetCurrentGameLevel()) && !game.GetProgressMap().IsShowing() &&
                   game.GetPlayState() == HLX_PLAY_STATE_SEARCHING;
        },
        "the level left");
    EXPECT_EQ(HLXBot::Game().GetCurrentGameLevel(), 3);
}

INSTANTIATE_TEST_SUITE_P(
    EachWay, QuitsInTheMiddle,
    ::testing::Values(QuitWay{"EscapeThenYes",
                              [](HLXBot& bot) {
                                  bot.Key(kit::KeyEscape);
                                  ASSERT_TRUE(HLXBot::Game().IsOverlayMessageOpen()) << "Escape asks whether to quit";
                                  bot.Key(static_cast<kit::Key>('Y'));
                              }},
                      // The window's close box asks; a second press while the question is up closes at once.
                      QuitWay{"CloseBoxTwice",
                              [](HLXBot& bot) {
                                  HLXBot::Window().injectWindowMessage(kit::MessageCloseRequest);
                                  bot.Pass(3);
                                  ASSERT_TRUE(HLXBot::Game().IsOverlayMessageOpen())
                                      << "the close box asks whether to quit";
                                  HLXBot::Window().injectWindowMessage(kit::MessageCloseRequest);
                              }},
                      // A paused game (the window lost the focus) closes without a question.
                      QuitWay{"CloseBoxWhilePaused",
                              [](HLXBot& bot) {
                                  HLXBot::Window().injectActivation(false);
                                  bot.Pass(3);
                                  HLXBot::Window().injectWindowMessage(kit::MessageCloseRequest);
                              }}),
    [](const ::testing::TestParamInfo<QuitWay>& way) { return std::string(way.param.name); });

// What the active player owns as the save keeps it: each scene's visits and collected items (but
// those of `uiSkippedScene`, the level being played), the game score and the hint tokens held.
std::string Owned(std::uint32_t uiSkippedScene)
{
    const CHLXPlayer* player = HLXBot::Game().GetCurrentPlayer();
    if (player == nullptr) {
        return "no player";
    }
    std::ostringstream out;
    for (const HLXSceneEntry& entry : player->m_CurrentGame.m_aSceneEntries) {
        if (entry.key != 0 && entry.key != uiSkippedScene) {
            out << "scene " << entry.key << ": visits " << int{entry.value} << ", collected " << int{entry.percentage}
                << "\n";
        }
    }
    out << "game score " << player->m_CurrentGame.m_iGameScore << "\n";
    out << "hint tokens held " << HLXBot::Game().CountHeldHintTokens() << "\n";
    return out.str();
}

// The child of the kill test plays here, in the parent's data folder, until it is killed.
constexpr const char* kPlayUntilKilled = "QD_PLAY_UNTIL_KILLED";

class KilledGame : public WholeGame {
protected:
    void SetUp() override
    {
        if (const char* shared = std::getenv(kPlayUntilKilled)) {
            ::setenv("XDG_DATA_HOME", shared, 1);
        }
        // The first-block test takes the same pictures.
        shootScreens = false;
        WholeGame::SetUp();
    }

    static bool InLevelSearching(std::int32_t level)
    {
        CHLXGame_Quendara_Silverpane& game = HLXBot::Game();
        return game.GetCurrentGameLevel() == level && !game.GetProgressMap().IsShowing() &&
               game.GetPlayState() == HLX_PLAY_STATE_SEARCHING && !game.IsOverlayMessageOpen();
    }

    static constexpr std::int32_t kKilledInLevel = 3;
};

// A crash or a killed process costs at most the level being played. A child process (this test
// again, told so by QD_PLAY_UNTIL_KILLED) starts the game as the executable does, plays from a
// fresh profile into level 3, notes what the player owns as its search begins, finds a few of its
// items and is killed with SIGKILL while it plays on. The next start resumes at level 3 with
// everything from levels 1 and 2 and the hint tokens held.
TEST_F(KilledGame, InTheMiddleOfLevelThreeItResumesThereWithEverythingBefore)
{
    const std::uint32_t scene = HLXSceneUIDOfLevel(kKilledInLevel);
    if (const char* shared = std::getenv(kPlayUntilKilled)) {
        PlayUntil([] { return InLevelSearching(kKilledInLevel); }, "level 3");
        const std::string owned = Owned(scene);
        PlayUntil([] { return HLXBot::Game().GetPlayScene().GetClueItemsFound() >= 2; }, "two finds in level 3");
        const fs::path note = fs::path(shared) / "owned";
        std::ofstream(note.string() + ".part") << owned;
        fs::rename(note.string() + ".part", note);
        for (;;) { // on with the search until the parent kills it
            if (!player.Act()) {
                bot.Wait(100);
            }
        }
    }

    // Only one copy of the game runs per user: this one lets go of the data folder.
    HLXMainModule().Reset();
    const fs::path root = fs::path(environment.dataRoot()).parent_path();
    const fs::path note = fs::path(environment.dataRoot()) / "owned";
    const fs::path log = root / "child.log";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::setenv(kPlayUntilKilled, environment.dataRoot().c_str(), 1);
        // The child's own temporary folders go inside this test's, which removes them.
        ::setenv("TMPDIR", root.c_str(), 1);
        if (std::FILE* out = std::fopen(log.c_str(), "w")) {
            ::dup2(::fileno(out), 1);
            ::dup2(::fileno(out), 2);
        }
        ::execl("/proc/self/exe", "tests_game",
                "--gtest_filter=KilledGame.InTheMiddleOfLevelThreeItResumesThereWithEverythingBefore",
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    bool ended = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(4);
    while (!fs::exists(note) && !ended && std::chrono::steady_clock::now() < deadline) {
        ended = ::waitpid(child, &status, WNOHANG) == child;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!ended) {
        ::kill(child, SIGKILL);
        ASSERT_EQ(::waitpid(child, &status, 0), child);
    }
    std::ifstream childLog(log);
    const std::string childOutput((std::istreambuf_iterator<char>(childLog)), {});
    ASSERT_TRUE(fs::exists(note)) << "the child never got into level 3:\n" << childOutput;
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << childOutput;
    std::ifstream noted(note);
    const std::string ownedBefore((std::istreambuf_iterator<char>(noted)), {});

    ASSERT_TRUE(StartTheGame());
    // Play goes straight into the level left (a riddle screen or the map would count as well).
    PlayUntil(
        [] {
            CHLXGame_Quendara_Silverpane& game = HLXBot::Game();
            return HLXIsPlayLevel(game.GetCurrentGameLevel()) || game.GetProgressMap().IsShowing();
        },
        "the level to resume");
    ASSERT_EQ(HLXBot::Game().GetCurrentGameLevel(), kKilledInLevel) << childOutput;
    ASSERT_FALSE(HLXBot::Game().GetProgressMap().IsShowing());
    PlayUntil([] { return InLevelSearching(kKilledInLevel); }, "the search of level 3");
    EXPECT_EQ(Owned(scene), ownedBefore);
}

} // namespace
