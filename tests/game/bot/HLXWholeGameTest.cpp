// The bot plays the castle through the real input path, from a fresh profile on: name entry, the
// play-mode question, the menu, the intro letter, and the levels one after another. It keeps going
// as long as the game lets a player go on, and the test states how far a player gets today.
#include "HLXBotPlayer.h"
#include "HLXScreenshot.h"

#include "rules/hlxBlockRules.h"
#include "screens/map/chlxProgressMap.h"

#include "kit/Files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>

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

    // Acts until `done` holds; fails with what the player sees when nothing moves for 30 s of game time.
    void PlayUntil(const std::function<bool()>& done, const char* goal)
    {
        std::uint32_t idle = 0;
        while (!done()) {
            if (ShootNewScreens()) {
                ASSERT_TRUE(bot.Wait(50)) << "the game ended; " << HLXBot::Describe();
                continue;
            }
            if (player.Act()) {
                idle = 0;
            } else {
                ASSERT_TRUE(bot.Wait(100)) << "the game ended; " << HLXBot::Describe();
                idle += 100;
            }
            ASSERT_LT(idle, 30000u) << "stuck on the way to " << goal << ": " << HLXBot::Describe();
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
        if (kind.empty() || shot.count(kind) > 0) {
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
    std::string screenKind;
    std::uint32_t screenSince = 0;
    std::set<std::string> shot;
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

// As far as the bot gets today: on through the statistics, the progress map's offers and the next
// levels of the first block, until it has played four levels (it does not yet collect the special
// items - Rose Key, shard box, portrait - that a later level of the block waits for).
TEST_F(WholeGame, PlaysOnThroughTheMapIntoTheFirstBlock)
{
    std::set<std::int32_t> played;
    PlayUntil(
        [&played] {
            const std::int32_t level = HLXBot::Game().GetCurrentGameLevel();
            if (HLXIsPlayLevel(level)) {
                played.insert(level);
            }
            return level == HLX_LEVEL_GAME_COMPLETED || played.size() >= 4;
        },
        "a fourth level of the first block");
    EXPECT_GE(played.size(), 4u);
    for (std::int32_t level : played) {
        EXPECT_EQ(HLXBlockOfLevel(level), 0) << "level " << level << " is not in the first block";
    }
    std::printf("levels played: %zu, after %u passes and %u clicks\n", played.size(), bot.Passes(), bot.Clicks());
}

// The whole castle in the original version: every block, its riddles solved by clicks, the final
// room's stages to the deed and "You Won!".
TEST_F(WholeGame, PlaysTheWholeCastleToTheDeed)
{
    const auto started = std::chrono::steady_clock::now();
    PlayUntil([] { return HLXBot::Game().GetCurrentGameLevel() == HLX_LEVEL_GAME_COMPLETED; }, "the deed");
    const HLXBotPlayer::Tally& tally = player.GetTally();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("whole castle: %zu levels, %u passes, %u clicks, %.1f s\n", tally.levels.size(), bot.Passes(),
                bot.Clicks(), seconds);
    EXPECT_TRUE(tally.bDeedFound);
    EXPECT_GT(tally.uiGridRiddlesSolved, 0u);
    EXPECT_GT(tally.uiTriangleRiddlesSolved, 0u);
}

} // namespace
