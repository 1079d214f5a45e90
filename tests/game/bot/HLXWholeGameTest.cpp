// The bot plays the castle through the real input path, from a fresh profile on: name entry, the
// play-mode question, the menu, the intro letter, and the levels one after another. It keeps going
// as long as the game lets a player go on, and the test states how far a player gets today.
#include "HLXBot.h"

#include "rules/hlxBlockRules.h"
#include "screens/map/chlxProgressMap.h"

#include "kit/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {
namespace fs = std::filesystem;

// Buttons the bot presses on an open message, the first present one wins: going on, never quitting.
constexpr std::uint32_t kGoingOnButtons[] = {
    HLX_MAP_FIRST_MARKER_ID, HLX_MAP_FIRST_MARKER_ID + 1, HLX_MAP_FIRST_MARKER_ID + 2, HLX_BUTTON_CONTINUE,
    HLX_BUTTON_OK,           HLX_BUTTON_5555_011C,        HLX_BUTTON_5555_010C,        HLX_BUTTON_5555_019,
    HLX_BUTTON_SKIP,         HLX_BUTTON_MENU_NO,
};

class WholeGame : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!fs::exists(fs::path(QD_GAME_DIR) / "hlhod" / "933330130.hlhod")) {
            GTEST_SKIP() << "no generated data set in " << QD_GAME_DIR << " (build qd_content)";
        }
        kit::Files::setApplicationFolder(QD_GAME_DIR);
        HLXMainModule().Reset();
        HLXMainModule().CreateGame();
        HLXMainModule().ClearDelayedEventRing();
        CHLXResult result =
            HLXBot::Game().Initialize(true, [](kit::EventRecord& event) { return WinMacEventCallbackProc(&event); });
        ASSERT_TRUE(result.IsSuccess()) << std::hex << result.Code() << " " << result.File();
        result = HLXBot::Game().SetCurrentLevelAndLoad(HLX_LEVEL_MENU, false, false);
        ASSERT_TRUE(result.IsSuccess()) << std::hex << result.Code() << " " << result.File();
    }
    void TearDown() override { HLXMainModule().Reset(); }

    // One decision and its input; false when the bot saw nothing to do but wait.
    bool Act()
    {
        CHLXGame_Quendara_Silverpane& game = HLXBot::Game();
        const std::int32_t level = game.GetCurrentGameLevel();
        if (game.IsNameEntryActive()) {
            bot.Type("Botty");
            return bot.ClickOverlayButton(HLX_BUTTON_UNTIMED);
        }
        if (game.IsModeChoicePending()) {
            return bot.ClickOverlayButton(HLX_BUTTON_ORIGINAL_SCENES);
        }
        if (game.IsOverlayMessageOpen()) {
            for (std::uint32_t id : kGoingOnButtons) {
                if (bot.ClickOverlayButton(id)) {
                    return true;
                }
            }
            return false;
        }
        if (level == HLX_LEVEL_MENU) {
            CHLXSprite2D* play = nullptr;
            game.GetSpriteManager()->GetSpriteFromID(play, HLX_BUTTON_PLAY, nullptr);
            if (play == nullptr) {
                return false;
            }
            const auto [x, y] = HLXBot::CentreOf(*play);
            bot.Click(x, y);
            return true;
        }
        if (HLXIsIntroLevel(level)) {
            bot.Click(400, 300);
            return true;
        }
        if (HLXIsPlayLevel(level) && game.GetPlayState() == HLX_PLAY_STATE_SEARCHING) {
            return FindNextListedItem();
        }
        // A riddle's puzzle: the bot takes the Skip button a player may take.
        if (HLXIsPlayLevel(level) && game.GetPlayState() == HLX_PLAY_STATE_MINI_GAME_RUNNING) {
            CHLXSprite2D* skip = HLXBot::Active(HLX_BUTTON_SKIP);
            if (skip == nullptr) {
                return false;
            }
            const auto [x, y] = HLXBot::CentreOf(*skip);
            bot.Click(x, y);
            return true;
        }
        return false;
    }

    // Clicks the object of the next clue line not struck yet (a struck line fades to a third).
    bool FindNextListedItem()
    {
        for (std::uint32_t id = HLX_FIRST_CLUE_TEXT_ID; id <= HLX_LAST_CLUE_TEXT_ID; ++id) {
            CHLXSprite2D* line = HLXBot::Active(id);
            if (line == nullptr || tried.count(line->m_uiGoalSpriteID) > 0) {
                continue;
            }
            CHLXSprite2D* object = HLXBot::Active(line->m_uiGoalSpriteID);
            if (object == nullptr) {
                continue;
            }
            tried.insert(line->m_uiGoalSpriteID);
            if (const auto point = HLXBot::ClickablePointOf(*object)) {
                bot.Click(point->first, point->second);
                return true;
            }
        }
        return false;
    }

    // Acts until `done` holds; fails with what the player sees when nothing moves for 30 s of game time.
    void PlayUntil(const std::function<bool()>& done, const char* goal)
    {
        std::uint32_t idle = 0;
        std::int32_t lastLevel = HLX_NO_VALUE;
        while (!done()) {
            const std::int32_t level = HLXBot::Game().GetCurrentGameLevel();
            if (level != lastLevel) {
                tried.clear();
                lastLevel = level;
            }
            if (Act()) {
                idle = 0;
            } else {
                ASSERT_TRUE(bot.Pass(5)) << "the game ended; " << HLXBot::Describe();
                idle += 50;
            }
            ASSERT_LT(idle, 30000u) << "stuck on the way to " << goal << ": " << HLXBot::Describe();
        }
    }

    HLXGameEnvironment environment;
    HLXBot bot{environment};
    std::set<std::uint32_t> tried;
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

} // namespace
