// The play level with the generated data set: level 1, the same scene mirrored and a differences
// level load through the real game and are drawn by its real time slice; a screenshot of each is
// kept as a test artefact (build folder, test-artefacts/play/*.png) for people to look at. The data
// set is the build's game folder, or the folder QD_TEST_CONTENT_DIR names.
#include "HLXContentGame.h"
#include "HLXGameEnvironment.h"
#include "bot/HLXBot.h"
#include "HLXScreenshot.h"
#include "hlxMainLoop.h"

#include "chlxGameQuendara_Silverpane.h"
#include "chlxPlayer.h"
#include "chlxSprite.h"
#include "chlxSpriteManager.h"
#include "hlxOverlayDefines.h"
#include "hlxPlaySceneDefines.h"
#include "hlxSpriteManagerDefines.h"
#include "screens/play/chlxPlayScene.h"
#include "story/hlxSceneTable.h"

#include "kit/Files.h"
#include "kit/Input.h"
#include "kit/Picture.h"
#include "kit/Sample.h"
#include "kit/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>
#include <filesystem>
#include <string>

namespace {
namespace fs = std::filesystem;

using fixtures::ContentFolder;

class PlaySceneContent : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!fixtures::HasGeneratedContent({"hlhod/933330130.hlhod"})) {
            GTEST_SKIP() << "no generated scenes in " << ContentFolder();
        }
        ASSERT_TRUE(fixtures::StartGameOnContent(true));
    }
    void TearDown() override { module().Reset(); }

    static CHLXMainModule& module() { return HLXMainModule(); }
    static CHLXGame_Quendara_Silverpane& game() { return *HLXMainModule().m_pGame; }

    // Loads the level, lets the search run a little and keeps a picture of it.
    void LoadAndShoot(std::int32_t level, bool mirrored, const std::string& name)
    {
        const CHLXResult loaded = game().LoadMainPlayScreenLevelN(level, mirrored, false);
        ASSERT_TRUE(loaded.IsSuccess()) << std::hex << loaded.Code() << " " << loaded.File();
        game().SetPlayState(HLX_PLAY_STATE_SEARCHING);
        for (int pass = 0; pass < 20; ++pass) {
            environment.advance(20);
            HLXMainLoopPass();
        }
        const fs::path file = fs::path(QD_GAME_DIR).parent_path() / "test-artefacts" / "play" / (name + ".png");
        EXPECT_TRUE(fixtures::SaveBackBuffer(file)) << file;
    }

    // One pass of the real main loop, 10 ms of game time after the last; false when it failed.
    bool Pass()
    {
        environment.advance(10);
        return HLXMainLoopPass() && !module().m_bShutdown;
    }

    void Passes(int n)
    {
        for (int i = 0; i < n; ++i) {
            ASSERT_TRUE(Pass()) << std::hex << module().m_resultMain.Code() << " " << module().m_resultMain.File();
        }
    }

    // A left click through the window: press and release, one event a pass.
    void Click(int x, int y)
    {
        kit::Window& window = *game().GetWindow();
        window.injectButton(kit::ButtonLeft, true, x, y);
        window.injectButton(kit::ButtonLeft, false, x, y);
        Passes(2);
    }

    // The drawn sprite with that identifier (an open message's own sprites first), and a point where
    // a click finds it: the bot's reading of the screen.
    static CHLXSprite2D* Active(std::uint32_t id) { return HLXBot::Active(id); }
    static std::optional<std::pair<int, int>> ClickablePointOf(CHLXSprite2D& sprite)
    {
        return HLXBot::ClickablePointOf(sprite);
    }

    // Clicks an overlay's button where it is drawn.
    void ClickButton(std::uint32_t id)
    {
        CHLXSprite2D* button = Active(id);
        ASSERT_NE(button, nullptr) << "no button " << id << " over: " << game().GetCurrentOverlayText();
        const std::optional<std::pair<int, int>> point = ClickablePointOf(*button);
        ASSERT_TRUE(point.has_value()) << "button " << id << " cannot be clicked";
        Click(point->first, point->second);
    }

    static fs::path Artefact(const std::string& name)
    {
        return fs::path(QD_GAME_DIR).parent_path() / "test-artefacts" / "play" / (name + ".png");
    }

    HLXGameEnvironment environment;
};
} // namespace

// A new player's first level, played as a player plays it: Skip at the start message, a click on
// each listed object, the won message once the last one has flown off, then the statistics.
TEST_F(PlaySceneContent, LevelOneIsWonByClickingEveryListedObject)
{
    ASSERT_TRUE(game().LoadMainPlayScreenLevelN(1, false, false).IsSuccess());
    game().SetPlayState(HLX_PLAY_STATE_LEVEL_LOADED);
    Passes(5);
    ASSERT_EQ(game().GetPlayState(), HLX_PLAY_STATE_START_OVERLAY);
    ClickButton(HLX_BUTTON_CONTINUE);
    Passes(5);
    ASSERT_EQ(game().GetCurrentOverlayText(), "Search the scene for hidden objects listed below.");
    ClickButton(HLX_BUTTON_SKIP);
    Passes(3);
    ASSERT_EQ(game().GetPlayState(), HLX_PLAY_STATE_SEARCHING);
    ASSERT_FALSE(game().IsOverlayMessageOpen());

    CHLXPlayScene& scene = game().GetPlayScene();
    ASSERT_EQ(scene.GetClueItemsCount(), 12u);
    std::vector<std::pair<CHLXSprite2D*, CHLXSprite2D*>> lines; // clue line, its object
    for (std::uint32_t id = HLX_FIRST_CLUE_TEXT_ID; id <= HLX_LAST_CLUE_TEXT_ID; ++id) {
        CHLXSprite2D* line = Active(id);
        ASSERT_NE(line, nullptr);
        CHLXSprite2D* object = Active(line->m_uiGoalSpriteID);
        ASSERT_NE(object, nullptr) << "clue line " << line->m_description << " names no object";
        const std::string name(object->m_szName.data());
        EXPECT_FALSE(line->m_description.empty());
        EXPECT_EQ(name.rfind(line->m_description, 0), 0u) << "'" << line->m_description << "' is not " << name;
        lines.emplace_back(line, object);
    }

    std::uint32_t lastClick = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto [line, object] = lines[i];
        const std::optional<std::pair<int, int>> point = ClickablePointOf(*object);
        ASSERT_TRUE(point.has_value()) << object->m_szName.data() << " is hidden under other objects";
        const std::uint32_t alpha = line->m_uiCaptionColor >> 24;
        Click(point->first, point->second); // the second pass's slice throws it
        game().GetGameTimeInMsec(lastClick);
        Passes(1);
        EXPECT_EQ(scene.GetClueItemsFound(), i + 1) << object->m_szName.data();
        EXPECT_EQ(line->m_uiCaptionColor >> 24, alpha / 3) << "line not struck: " << line->m_description;
        EXPECT_EQ(object->m_iLifeState, HLX_LIFE_STATE_TAKEN_OVER) << "not flying: " << object->m_szName.data();
        if (i == 0) {
            Passes(20);
            EXPECT_TRUE(fixtures::SaveBackBuffer(Artefact("level01-first-found")));
        }
    }

    // The last one pops, spins and flies for four seconds; the level is won 100 ms after that.
    while (!game().IsOverlayMessageOpen()) {
        std::uint32_t now = 0;
        game().GetGameTimeInMsec(now);
        ASSERT_LT(now - lastClick, 6000u) << "the level is not won";
        Passes(1);
    }
    std::uint32_t wonAt = 0;
    game().GetGameTimeInMsec(wonAt);
    EXPECT_GE(wonAt - lastClick, 4000u + 100u) << "won before the last flight ended";
    EXPECT_EQ(game().GetPlayState(), HLX_PLAY_STATE_ALL_FOUND);
    EXPECT_EQ(game().GetCurrentOverlayText(), "Wonderful!  You found all the items.");
    Passes(10);
    EXPECT_TRUE(fixtures::SaveBackBuffer(Artefact("level01-won")));

    ClickButton(HLX_BUTTON_CONTINUE);
    Passes(5);
    ASSERT_TRUE(game().IsOverlayMessageOpen());
    EXPECT_EQ(game().GetCurrentOverlayText().rfind("Location Search Times:", 0), 0u) << game().GetCurrentOverlayText();
    EXPECT_TRUE(fixtures::SaveBackBuffer(Artefact("level01-statistics")));
}

TEST_F(PlaySceneContent, LevelOneOriginalAndMirroredAndADifferencesLevel)
{
    LoadAndShoot(1, false, "level01");
    EXPECT_EQ(game().GetPlayScene().GetClueItemsCount(), 12u);
    LoadAndShoot(1, true, "level01-mirrored");
    LoadAndShoot(5, false, "level05-differences");
    EXPECT_EQ(game().GetPlayScene().GetClueItemsCount(), 8u);
}

// The three reward messages over their scenes, each with its own words: the Rose Key of the
// Main Gate (level 1), the portrait of the Drawing Room (level 2: its caption over the picture and
// the letter found behind it) and the shard box of the Music Room (level 3, once the frame's box
// has opened). The final room's row has no reward: the search goes on without a message.
TEST_F(PlaySceneContent, RewardMessages)
{
    struct Reward {
        std::int32_t level;
        const char* name;
        std::string text;
        std::uint32_t button;
    };
    const Reward rewards[] = {
        {1, "reward-rose-key",
         "Bravo!  You found the Rose Key for the locked mirror shard box hidden in a location nearby",
         HLX_BUTTON_CONTINUE},
        {2, "reward-portrait", "You uncovered the portrait of Marion and found a message behind it:", HLX_BUTTON_OK},
        {3, "reward-shard-box", "Brilliant!  You unlocked one of the 9 Mirror Shards!\r\n\r\n\r\n\r\n\r\n",
         HLX_BUTTON_CONTINUE},
    };
    for (const Reward& reward : rewards) {
        SCOPED_TRACE(reward.name);
        ASSERT_TRUE(game().LoadMainPlayScreenLevelN(reward.level, false, false).IsSuccess());
        game().SetPlayState(HLX_PLAY_STATE_REWARD_SHOWN);
        Passes(200);
        ASSERT_TRUE(game().IsOverlayMessageOpen());
        EXPECT_EQ(game().GetCurrentOverlayText(), reward.text);
        EXPECT_NE(game().FindOverlaySprite(reward.button), nullptr);
        EXPECT_TRUE(fixtures::SaveBackBuffer(Artefact(reward.name)));
        ClickButton(reward.button);
        Passes(3);
        EXPECT_FALSE(game().IsOverlayMessageOpen());
        EXPECT_EQ(game().GetPlayState(), HLX_PLAY_STATE_SEARCHING);
    }
    ASSERT_TRUE(game().LoadMainPlayScreenLevelN(HLX_FINAL_LEVEL, false, false).IsSuccess());
    game().SetPlayState(HLX_PLAY_STATE_REWARD_SHOWN);
    Passes(5);
    EXPECT_FALSE(game().IsOverlayMessageOpen());
    EXPECT_EQ(game().GetPlayState(), HLX_PLAY_STATE_SEARCHING) << "a row without a reward is no dead end";
}

// In a differences level a click where the pointer finds nothing counts under the magnifying
// glass's twin, drawn mirrored across the screen.
TEST_F(PlaySceneContent, ADifferenceIsFoundUnderTheTwinPointer)
{
    ASSERT_TRUE(game().LoadMainPlayScreenLevelN(5, false, false).IsSuccess());
    game().SetPlayState(HLX_PLAY_STATE_SEARCHING);
    Passes(5);
    CHLXPlayScene& scene = game().GetPlayScene();
    for (std::uint32_t id = HLX_FIRST_CLUE_TEXT_ID; id <= HLX_LAST_CLUE_TEXT_ID; ++id) {
        CHLXSprite2D* line = Active(id);
        CHLXSprite2D* object = line != nullptr ? Active(line->m_uiGoalSpriteID) : nullptr;
        const std::optional<std::pair<int, int>> point = object != nullptr ? ClickablePointOf(*object) : std::nullopt;
        if (!point.has_value()) {
            continue;
        }
        // The pointer's place: where nothing answers a click by itself.
        const int x = 800 - point->first - 8;
        const int y = point->second - 3;
        CHLXSprite2D* there = nullptr;
        bool special = false;
        game().GetSpriteManager()->FindHighestZSpriteAtXYPoint(there, x, y, special, false);
        if (there != nullptr && there->m_uiGoalSpriteID != 0) {
            continue;
        }
        Click(x, y);
        Passes(2);
        EXPECT_EQ(scene.GetClueItemsFound(), 1u) << object->m_szName.data();
        EXPECT_EQ(object->m_iLifeState, HLX_LIFE_STATE_TAKEN_OVER);
        return;
    }
    FAIL() << "no difference whose mirrored place is free";
}

// With the magnifying glass of a differences level, the pointer over a special item worth picking
// up makes the glass grow with a chime (and the system pointer, for a player who uses it, a hand);
// off it, the glass is its own size again.
TEST_F(PlaySceneContent, TheMagnifyingGlassGrowsOverASpecialItem)
{
    ASSERT_TRUE(game().LoadMainPlayScreenLevelN(5, false, false).IsSuccess());
    game().SetPlayState(HLX_PLAY_STATE_SEARCHING);
    Passes(5);
    CHLXSprite2D* glass = game().GetMirrorCursorSprite();
    ASSERT_NE(glass, nullptr);
    ASSERT_NE(glass->m_ucFlagsA & HLX_FLAG_A_VISIBLE, 0);
    // The content puts no reward in a differences scene: one of its objects plays the special item.
    CHLXSprite2D* item = nullptr;
    std::optional<std::pair<int, int>> point;
    for (CHLXSprite2D* sprite : game().GetSpriteManager()->ActiveSprites()) {
        if (sprite->m_hiddenObjectUID != 0 && sprite->m_uiGoalSpriteID == 0 &&
            !HLXIsControlSpriteID(sprite->m_uiSpriteID)) {
            point = ClickablePointOf(*sprite);
            if (point.has_value()) {
                item = sprite;
                break;
            }
        }
    }
    ASSERT_NE(item, nullptr) << "no unlisted object to hover";
    item->m_uiSpecialFlags |= HLX_SPECIAL_MUST_COLLECT;
    const kit::Sample* chime = game().GetSoundEffect(23);
    ASSERT_NE(chime, nullptr);
    const unsigned before = chime->playCount();

    kit::Window& window = *game().GetWindow();
    window.injectPointerMove(point->first, point->second);
    Passes(2);
    EXPECT_FLOAT_EQ(glass->m_fBaseScaleFactor, 1.5f);
    EXPECT_EQ(chime->playCount(), before + 1);
    // Moving on over the same item neither chimes again nor grows further.
    window.injectPointerMove(point->first, point->second);
    Passes(2);
    EXPECT_FLOAT_EQ(glass->m_fBaseScaleFactor, 1.5f);
    EXPECT_EQ(chime->playCount(), before + 1);

    ASSERT_NE(game().GetCursorSprite(), nullptr);
    EXPECT_NE(kit::Input::systemCursor(), kit::CursorShape::Hand) << "the drawn pointer is in use";

    item->m_uiSpecialFlags &= ~HLX_SPECIAL_MUST_COLLECT;
    window.injectPointerMove(point->first, point->second);
    Passes(2);
    EXPECT_FLOAT_EQ(glass->m_fBaseScaleFactor, 1.0f);

    // A player who plays with the system pointer sees it turn into a hand instead.
    game().GetCurrentPlayer()->m_CurrentGame.SetFlag(HLX_SCORE_FLAG_SYSTEM_POINTER, true);
    item->m_uiSpecialFlags |= HLX_SPECIAL_MUST_COLLECT;
    window.injectPointerMove(point->first, point->second);
    Passes(2);
    EXPECT_FLOAT_EQ(glass->m_fBaseScaleFactor, 1.5f);
    EXPECT_EQ(kit::Input::systemCursor(), kit::CursorShape::Hand);
    item->m_uiSpecialFlags &= ~HLX_SPECIAL_MUST_COLLECT;
    window.injectPointerMove(point->first, point->second);
    Passes(2);
    EXPECT_EQ(kit::Input::systemCursor(), kit::CursorShape::Arrow);
}

// The kit keeps a copy of the back buffer after the calls that frames keep beginning with (the
// scene and its placed objects) and starts later frames from it. On level 1 with the search
// running, the pointer moving and an object found and flying, every frame that started from the
// kept copy must equal the same frame drawn call by call.
TEST_F(PlaySceneContent, FramesStartedFromTheKeptCopyEqualFramesDrawnCallByCall)
{
    ASSERT_TRUE(game().LoadMainPlayScreenLevelN(1, false, false).IsSuccess());
    game().SetPlayState(HLX_PLAY_STATE_SEARCHING);
    kit::Window& window = *game().GetWindow();
    const auto pixels = [] {
        kit::Picture shot;
        EXPECT_TRUE(shot.captureBackBuffer());
        return shot.pixels();
    };
    CHLXSprite2D* listed = Active(HLX_FIRST_CLUE_TEXT_ID);
    ASSERT_NE(listed, nullptr);
    CHLXSprite2D* object = Active(listed->m_uiGoalSpriteID);
    ASSERT_NE(object, nullptr);
    const std::optional<std::pair<int, int>> point = ClickablePointOf(*object);
    ASSERT_TRUE(point.has_value());

    int compared = 0;
    std::uint64_t kept = window.framesFromKeptCopy();
    for (int pass = 0; pass < 60; ++pass) {
        if (pass % 10 == 5) {
            window.injectPointerMove(100 + 7 * pass, 200 + 3 * pass);
        }
        if (pass == 30) {
            window.injectButton(kit::ButtonLeft, true, point->first, point->second);
            window.injectButton(kit::ButtonLeft, false, point->first, point->second);
        }
        ASSERT_TRUE(Pass());
        if (window.framesFromKeptCopy() == kept) {
            continue; // drawn call by call already
        }
        kept = window.framesFromKeptCopy();
        const std::vector<std::uint32_t> fromKeptCopy = pixels();
        window.drawLastFrameAgain();
        const std::vector<std::uint32_t> callByCall = pixels();
        ASSERT_EQ(fromKeptCopy.size(), callByCall.size());
        std::size_t differing = 0;
        for (std::size_t i = 0; i < callByCall.size(); ++i) {
            differing += fromKeptCopy[i] != callByCall[i] ? 1 : 0;
        }
        EXPECT_EQ(differing, 0u) << "pass " << pass;
        ++compared;
    }
    EXPECT_GE(compared, 10) << "too few frames started from the kept copy";
    EXPECT_EQ(game().GetPlayScene().GetClueItemsFound(), 1u) << "the click found nothing";
}

// A differences level loaded the way the game loads any level (a saved game resumed there, the
// soak round) builds like one reached from the map: its title and its eight differences.
TEST_F(PlaySceneContent, ADifferencesLevelLoadsStraightFromTheMenu)
{
    ASSERT_TRUE(game().SetCurrentLevelAndLoad(HLX_LEVEL_MENU, false, false).IsSuccess());
    const CHLXResult loaded = game().SetCurrentLevelAndLoad(5, true, false);
    ASSERT_TRUE(loaded.IsSuccess()) << std::hex << loaded.Code() << " " << loaded.File();
    EXPECT_EQ(game().GetCurrentGameLevel(), 5);
    EXPECT_EQ(game().GetPlayScene().GetClueItemsCount(), 8u);
    CHLXSprite2D* title = Active(HLX_TEXT_SPRITE_TITLE_ID);
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->m_description.empty());
}
