// The progress map on the real game with the generated data set, driven through the window's
// events and the main loop: a block from its first visit on (the offers of each visit code, the
// differences level played without the map, the next block once all six visits are made), the
// bonus offer after three nested moves, the half of the map by level, and screenshots kept as test
// artefacts (build folder, test-artefacts/map/*.png) for people to look at.
#include "HLXContentGame.h"
#include "HLXGameEnvironment.h"
#include "HLXScreenshot.h"
#include "hlxMainLoop.h"

#include "chlxGameQuendara_Silverpane.h"
#include "chlxPlayer.h"
#include "chlxSprite.h"
#include "chlxSpriteManager.h"
#include "hlxOverlayDefines.h"
#include "hlxPlaySceneDefines.h"
#include "screens/map/chlxProgressMap.h"
#include "screens/play/chlxPlayScene.h"
#include "story/hlxSceneTable.h"

#include "kit/Files.h"
#include "kit/Window.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

using fixtures::ContentFolder;

constexpr const char* kUnlockedDrawingRoom =
    "You have unlocked the Drawing Room.  Click its highlighted mirror to search that location for clues.";
constexpr const char* kMoreClues = "Click a highlighted location to search that location for more clues.";
constexpr const char* kBonus = "Bonus! Select a location to search it with mirrored goggles and earn a 5-minute "
                               "bonus!  Hit Skip to search new locations.";

std::uint32_t SceneOfBlock(std::int32_t block, std::int32_t scene)
{
    return HLX_SCENE_TABLE[static_cast<std::size_t>(3 * block + scene)].uiUID;
}

class ProgressMap : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!fixtures::HasGeneratedContent(
                {"images/backgrounds/800x600/4444_046b_ProgressRoomNavMenu.jpg", "hlhod/933330130.hlhod"})) {
            GTEST_SKIP() << "no generated data set in " << ContentFolder();
        }
        ASSERT_TRUE(fixtures::StartGameOnContent(false));
        game().SetAskingForPlayerName(false);
    }
    void TearDown() override { module().Reset(); }

    static CHLXMainModule& module() { return HLXMainModule(); }
    static CHLXGame_Quendara_Silverpane& game() { return *HLXMainModule().m_pGame; }
    static kit::Window& window() { return *game().GetWindow(); }
    static CHLXProgressMap& map() { return game().GetProgressMap(); }

    void Passes(int n, std::uint32_t step = 10)
    {
        for (int i = 0; i < n; ++i) {
            environment.advance(step);
            HLXMainLoopPass();
        }
    }

    void Click(int x, int y)
    {
        window().injectPointerMove(x, y);
        window().injectButton(kit::ButtonLeft, true, x, y);
        window().injectButton(kit::ButtonLeft, false, x, y);
        Passes(4);
    }

    void ClickCentreOf(const CHLXSprite2D& sprite)
    {
        Click(static_cast<int>(sprite.m_currentLocation.m_fX) + static_cast<int>(sprite.m_uiFrameWidth) / 2,
              static_cast<int>(sprite.m_currentLocation.m_fY) + static_cast<int>(sprite.m_uiFrameHeight) / 2);
    }

    void ClickOverlayButton(std::uint32_t id)
    {
        CHLXSprite2D* button = game().FindOverlaySprite(id);
        ASSERT_NE(button, nullptr) << std::hex << id;
        ClickCentreOf(*button);
    }

    // The marker of an offer slot as the player sees it (in the message's list once it is open).
    static CHLXSprite2D* Marker(std::uint32_t slot)
    {
        const std::uint32_t id = HLX_MAP_FIRST_MARKER_ID + slot;
        if (CHLXSprite2D* open = game().FindOverlaySprite(id)) {
            return open;
        }
        CHLXSprite2D* sprite = nullptr;
        game().GetSpriteManager()->GetSpriteFromID(sprite, id, nullptr, HLX_SPRITE_LIST_ACTIVE);
        return sprite;
    }

    void ClickMarker(std::uint32_t slot)
    {
        CHLXSprite2D* marker = Marker(slot);
        ASSERT_NE(marker, nullptr) << "slot " << slot;
        ClickCentreOf(*marker);
    }

    static void SetVisits(std::int32_t block, std::array<std::uint32_t, 3> visits)
    {
        for (std::int32_t scene = 0; scene < 3; ++scene) {
            ASSERT_TRUE(
                game().SetSceneVisitNumber(SceneOfBlock(block, scene), visits[static_cast<std::size_t>(scene)]));
        }
    }

    static std::int32_t Code(std::int32_t block) { return HLXVisitCodeOfBlock(block, game().SceneVisitLookups()); }

    // A level loaded as the flow loads it, through its start message into the search.
    void StartLevel(std::int32_t level)
    {
        const CHLXResult loaded = game().SetCurrentLevelAndLoad(level, false, false);
        ASSERT_TRUE(loaded.IsSuccess()) << std::hex << loaded.Code() << " " << loaded.File();
        game().SetPlayState(HLX_PLAY_STATE_START_MESSAGE);
        AnswerTheStartMessage();
    }

    // The level's start message (most levels have none): its button starts the search. A level
    // entered from the map first shows its journal page under a start button.
    void AnswerTheStartMessage()
    {
        for (int i = 0; i < 20 && game().GetPlayState() == HLX_PLAY_STATE_LEVEL_LOADED; ++i) {
            Passes(1);
        }
        if (game().GetPlayState() == HLX_PLAY_STATE_START_OVERLAY) {
            for (int i = 0; i < 20 && !game().IsOverlayMessageOpen(); ++i) {
                Passes(1);
            }
            ClickOverlayButton(HLX_BUTTON_CONTINUE);
        }
        for (int i = 0; i < 20 && !game().IsOverlayMessageOpen() && game().GetPlayState() != HLX_PLAY_STATE_SEARCHING;
             ++i) {
            Passes(1);
        }
        if (game().GetPlayState() == HLX_PLAY_STATE_START_MESSAGE) {
            // Level 1 offers the tutorial or Skip.
            ClickOverlayButton(game().GetCurrentGameLevel() == 1 ? HLX_BUTTON_SKIP : HLX_BUTTON_CONTINUE);
        }
        ASSERT_EQ(game().GetPlayState(), HLX_PLAY_STATE_SEARCHING);
    }

    // The search ends (skipped, which shows no statistics) and Continue on the won message leads on.
    void WinAndContinue()
    {
        ASSERT_TRUE(HLXIsPlayLevel(game().GetCurrentGameLevel()));
        ASSERT_FALSE(map().IsShowing());
        game().GetPlayScene().RequestSkip();
        Passes(3);
        ASSERT_EQ(game().GetPlayState(), HLX_PLAY_STATE_ALL_FOUND);
        ClickOverlayButton(HLX_BUTTON_CONTINUE);
        Passes(3);
    }

    // As above, for a player who reads the statistics: the won message leads to them, their
    // Continue to the map.
    void WinAndContinueThroughTheStatistics()
    {
        game().GetCurrentPlayer()->m_CurrentGame.SetFlag(HLX_SCORE_FLAG_DEFAULT_ON, true);
        game().GetPlayScene().RequestSkip();
        Passes(3);
        ASSERT_EQ(game().GetPlayState(), HLX_PLAY_STATE_ALL_FOUND);
        game().GetPlayScene().ClearSkipRequest();
        ClickOverlayButton(HLX_BUTTON_CONTINUE);
        ASSERT_EQ(game().GetPlayState(), HLX_PLAY_STATE_LEAVE_FOR_MAP);
        ASSERT_TRUE(game().IsOverlayMessageOpen());
        EXPECT_FALSE(map().IsShowing());
        ClickOverlayButton(HLX_BUTTON_CONTINUE);
        Passes(3);
    }

    // A riddle level's mini-game ends with its message; its button leads to the map. The riddle
    // screen's own unload has counted the visit of the level's scene already.
    void LeaveAfterTheMiniGame()
    {
        const std::uint32_t scene = HLXSceneUIDOfLevel(game().GetCurrentGameLevel());
        ASSERT_TRUE(game().SetSceneVisitNumber(scene, game().GetSceneVisitNumber(scene) + 1));
        game().SetPlayState(HLX_PLAY_STATE_LEAVE_FOR_MAP_AFTER_MINI_GAME);
        std::uint32_t now = 0;
        ASSERT_TRUE(game().GetGameTimeInMsec(now).IsSuccess());
        ASSERT_TRUE(game()
                        .HLXScreenOverlayMessage({.text = "Bravo! You unscrambled a secret message!",
                                                  .uiStartTimeInMsec = now,
                                                  .uiFirstButtonID = HLX_BUTTON_5555_011C})
                        .IsSuccess());
        ClickOverlayButton(HLX_BUTTON_5555_011C);
        Passes(3);
    }

    // Passes until the map's message is open (the unlocking lock turns first).
    void UntilTheMessageOpens()
    {
        for (int i = 0; i < 80 && !game().IsOverlayMessageOpen(); ++i) {
            Passes(1, 50);
        }
        ASSERT_TRUE(game().IsOverlayMessageOpen());
    }

    void ExpectOffers(std::vector<std::int32_t> levels)
    {
        ASSERT_TRUE(map().IsShowing());
        EXPECT_EQ(game().GetPlayState(), HLX_PLAY_STATE_NONE);
        const HLXMapOffers& offers = map().GetOffers();
        ASSERT_EQ(offers.uiOffersCount, levels.size());
        for (std::uint32_t slot = 0; slot < HLX_MAP_MARKERS; ++slot) {
            if (slot < levels.size()) {
                EXPECT_EQ(offers.aOffers[slot].iLevel, levels[slot]) << "slot " << slot;
                const CHLXSprite2D* marker = Marker(slot);
                ASSERT_NE(marker, nullptr) << "slot " << slot;
                const HLXMapRewardRow* row = HLXMapRewardRowOfSceneUID(HLXSceneUIDOfLevel(levels[slot]));
                ASSERT_NE(row, nullptr);
                EXPECT_EQ(marker->m_currentLocation.m_fX, static_cast<float>(row->mapPoint.iX - map().GetMapOffset()));
                EXPECT_EQ(marker->m_currentLocation.m_fY, static_cast<float>(row->mapPoint.iY));
            } else {
                EXPECT_EQ(Marker(slot), nullptr) << "slot " << slot;
            }
        }
    }

    void Shoot(const std::string& name)
    {
        const fs::path file = fs::path(QD_GAME_DIR).parent_path() / "test-artefacts" / "map" / (name + ".png");
        EXPECT_TRUE(fixtures::SaveBackBuffer(file)) << file;
    }

    HLXGameEnvironment environment;
};

} // namespace

TEST_F(ProgressMap, ABlockFromItsFirstVisitToTheNextBlock)
{
    // Level 1 done: code 100, the Drawing Room unlocks; its lock turns before the message opens.
    StartLevel(1);
    WinAndContinue();
    EXPECT_EQ(Code(0), 100);
    ExpectOffers({2});
    EXPECT_EQ(map().GetMapOffset(), 0);
    EXPECT_EQ(game().GetCurrentGameLevel(), 1);
    EXPECT_EQ(map().GetUnlockingSceneUID(), SceneOfBlock(0, 1));
    EXPECT_TRUE(map().IsMessageWaitingForTheLock());
    Passes(30, 50);
    Shoot("unlocking");
    UntilTheMessageOpens();
    EXPECT_EQ(map().GetMessageText(), kUnlockedDrawingRoom);
    EXPECT_EQ(map().GetMessageButtonID(), HLX_BUTTON_5555_011C);
    Passes(2);
    Shoot("left-half");

    // The marker leads into the Drawing Room (a riddle level: its mini-game leads back).
    ClickMarker(0);
    EXPECT_FALSE(map().IsShowing());
    EXPECT_EQ(game().GetCurrentGameLevel(), 2);
    AnswerTheStartMessage();
    LeaveAfterTheMiniGame();
    EXPECT_EQ(Code(0), 110);
    ExpectOffers({3});

    // Code 111: the first scene again and the second one.
    ClickMarker(0);
    ASSERT_EQ(game().GetCurrentGameLevel(), 3);
    AnswerTheStartMessage();
    WinAndContinueThroughTheStatistics();
    EXPECT_EQ(Code(0), 111);
    ExpectOffers({4, 6});
    EXPECT_EQ(map().GetUnlockingSceneUID(), 0u);
    EXPECT_TRUE(game().IsOverlayMessageOpen());
    EXPECT_EQ(map().GetMessageText(), kMoreClues);
    EXPECT_EQ(game().GetCurrentGameLevel(), 3);

    // The fourth visit is followed by the block's differences level, without the map.
    ClickMarker(1);
    ASSERT_EQ(game().GetCurrentGameLevel(), 6);
    AnswerTheStartMessage();
    WinAndContinue();
    EXPECT_FALSE(map().IsShowing());
    EXPECT_EQ(game().GetCurrentGameLevel(), 5);
    EXPECT_EQ(game().GetPlayState(), HLX_PLAY_STATE_START_MESSAGE);

    AnswerTheStartMessage();
    WinAndContinue();
    EXPECT_EQ(Code(0), 121);
    ExpectOffers({4});
    ClickMarker(0);
    ASSERT_EQ(game().GetCurrentGameLevel(), 4);
    AnswerTheStartMessage();
    WinAndContinue();
    EXPECT_EQ(Code(0), 221);
    ExpectOffers({7});

    // Code 222 after the last visit: the block's untimed bonus level; then on to the next block,
    // whose first scene unlocks.
    ClickMarker(0);
    ASSERT_EQ(game().GetCurrentGameLevel(), 7);
    AnswerTheStartMessage();
    LeaveAfterTheMiniGame();
    EXPECT_EQ(Code(0), 222);
    ExpectOffers({8});
    ClickMarker(0);
    ASSERT_EQ(game().GetCurrentGameLevel(), 8);
    AnswerTheStartMessage();
    WinAndContinue();
    EXPECT_EQ(Code(0), 223);
    EXPECT_EQ(Code(1), 0);
    ExpectOffers({9});
    EXPECT_EQ(map().GetUnlockingSceneUID(), SceneOfBlock(1, 0));
    UntilTheMessageOpens();
    EXPECT_EQ(map().GetMessageText(),
              "You have unlocked the Attic.  Click its highlighted mirror to search that location for clues.");
    ClickMarker(0);
    EXPECT_EQ(game().GetCurrentGameLevel(), 9);
    EXPECT_FALSE(map().IsShowing());
}

TEST_F(ProgressMap, TheLastBlockLeadsToTheSilverpaneRoomAndItsEndToTheWonGame)
{
    for (std::int32_t block = 0; block < HLX_BLOCKS_COUNT; ++block) {
        SetVisits(block, {2, 2, 2});
    }
    SetVisits(HLX_BLOCKS_COUNT - 1, {2, 2, 1});
    StartLevel(71);
    LeaveAfterTheMiniGame();
    ExpectOffers({HLX_FINAL_LEVEL - 1}); // the last block's bonus
    ClickMarker(0);
    AnswerTheStartMessage();
    WinAndContinue();
    ExpectOffers({HLX_FINAL_LEVEL});
    EXPECT_EQ(map().GetMapOffset(), 800);
    EXPECT_EQ(
        map().GetMessageText(),
        "You have unlocked the Silverpane Room.  Click its highlighted mirror to search that location for clues.");

    // A marker answers while its lock still turns, before the message is up.
    ASSERT_TRUE(map().IsMessageWaitingForTheLock());
    ClickMarker(0);
    ASSERT_EQ(game().GetCurrentGameLevel(), HLX_FINAL_LEVEL);
    AnswerTheStartMessage();
    WinAndContinue();
    Passes(3);
    EXPECT_EQ(game().GetCurrentGameLevel(), HLX_LEVEL_GAME_COMPLETED);
    EXPECT_FALSE(map().IsShowing());
    ASSERT_TRUE(game().IsOverlayMessageOpen());
    EXPECT_EQ(game().GetCurrentOverlayText(), HLX_GAME_WON_FIRST_TEXT);
}

TEST_F(ProgressMap, BackFromTheMenuInTheMiddleOfABlockTheMapShowsWhereThePlayerStands)
{
    // Saved as the Drawing Room's riddle left it; the third scene is being searched.
    SetVisits(0, {1, 1, 0});
    ASSERT_TRUE(game().GetCurrentPlayer()->m_CurrentGame.SetGameLevelInProgress(2, false).IsSuccess());
    StartLevel(3);
    // Options, Main Menu, Yes: the scene is left for the menu.
    CHLXSprite2D* options = nullptr;
    ASSERT_TRUE(game().GetSpriteManager()->GetSpriteFromID(options, HLX_BUTTON_OPTIONS_MENU, nullptr).IsSuccess());
    ASSERT_NE(options, nullptr);
    ClickCentreOf(*options);
    ClickOverlayButton(HLX_BUTTON_MAIN_MENU);
    ClickOverlayButton(HLX_BUTTON_MENU_YES);
    ASSERT_EQ(game().GetCurrentGameLevel(), HLX_LEVEL_MENU);

    CHLXSprite2D* play = nullptr;
    ASSERT_TRUE(game().GetSpriteManager()->GetSpriteFromID(play, HLX_BUTTON_PLAY, nullptr).IsSuccess());
    ASSERT_NE(play, nullptr);
    ClickCentreOf(*play);
    Passes(3);
    ExpectOffers({3});
    EXPECT_EQ(game().GetCurrentGameLevel(), 2);
}

// Every scene of a block searched twice and its riddles solved: the map offers the block's
// untimed bonus level (its last), and Skip leaves it for the next block.
TEST_F(ProgressMap, TheBonusIsOfferedOnceTheBlocksSixVisitsAreDoneAndSkipLeavesIt)
{
    SetVisits(0, {2, 2, 1});
    StartLevel(7);
    LeaveAfterTheMiniGame();
    ASSERT_EQ(Code(0), 222);
    ExpectOffers({8});
    EXPECT_TRUE(map().GetOffers().bBonusOffer);
    EXPECT_EQ(map().GetMessageText(), kBonus);
    EXPECT_EQ(map().GetMessageButtonID(), HLX_BUTTON_SKIP);
    ASSERT_NE(game().FindOverlaySprite(HLX_BUTTON_SKIP), nullptr);
    Passes(2);
    Shoot("bonus");

    // Skip goes to the next block's first location.
    ClickOverlayButton(HLX_BUTTON_SKIP);
    Passes(2);
    ExpectOffers({9});
    EXPECT_EQ(map().GetMessageText(), std::string("You have unlocked the ") + HLXSceneNameOfUID(SceneOfBlock(1, 0)) +
                                          ".  Click its highlighted mirror to search that location for clues.");
}

// The bonus marker leads into the block's last level, untimed; won, it counts as its scene's third
// visit and the map moves on to the next block.
TEST_F(ProgressMap, ABonusMarkerLeadsIntoTheUntimedBonusLevelAndThenToTheNextBlock)
{
    SetVisits(0, {2, 2, 1});
    StartLevel(7);
    LeaveAfterTheMiniGame();
    ExpectOffers({8});
    ClickMarker(0);
    AnswerTheStartMessage();
    ASSERT_EQ(game().GetCurrentGameLevel(), 8);
    EXPECT_FALSE(map().IsShowing());
    EXPECT_EQ(game().GetPlayState(), HLX_PLAY_STATE_SEARCHING);
    CHLXSprite2D* title = nullptr;
    ASSERT_TRUE(game().GetSpriteManager()->GetSpriteFromID(title, HLX_TEXT_SPRITE_TITLE_ID, nullptr).IsSuccess());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->m_description, "  Untimed Bonus Level!");

    WinAndContinueThroughTheStatistics();
    EXPECT_EQ(Code(0), 223) << "the bonus was the third scene's third visit";
    ExpectOffers({9});
    ClickMarker(0);
    AnswerTheStartMessage();
    EXPECT_EQ(game().GetCurrentGameLevel(), 9);
}

// Block 4 spans both halves: its first two scenes are on the left, the Moat Underwater on the right.
TEST_F(ProgressMap, TheHalfOfTheMapFollowsTheLevelOffered)
{
    SetVisits(4, {1, 0, 0});
    StartLevel(34);
    LeaveAfterTheMiniGame();
    ExpectOffers({35});
    EXPECT_EQ(map().GetMapOffset(), 800);
    UntilTheMessageOpens();
    Passes(2);
    Shoot("right-half");

    ClickMarker(0);
    ASSERT_EQ(game().GetCurrentGameLevel(), 35);
    AnswerTheStartMessage();
    WinAndContinue();
    ExpectOffers({36, 38});
    EXPECT_EQ(map().GetMapOffset(), 0);

    ClickMarker(0);
    ASSERT_EQ(game().GetCurrentGameLevel(), 36);
    AnswerTheStartMessage();
    WinAndContinue();
    ASSERT_EQ(game().GetCurrentGameLevel(), 37);
    EXPECT_FALSE(map().IsShowing());
    AnswerTheStartMessage();
    WinAndContinue();
    ExpectOffers({38});
    EXPECT_EQ(map().GetMapOffset(), 0);

    ClickMarker(0);
    ASSERT_EQ(game().GetCurrentGameLevel(), 38);
    AnswerTheStartMessage();
    WinAndContinue();
    ExpectOffers({39});
    EXPECT_EQ(map().GetMapOffset(), 800);
}

// The half by the framework's next level alone: 36, 37, 38 and 40 on the left, 35 and 39 on the right.
TEST_F(ProgressMap, TheHalfByTheNextLevel)
{
    SetVisits(4, {1, 1, 1});
    for (const auto& [next, offset] :
         std::vector<std::pair<std::int32_t, std::int32_t>>{{35, 800}, {36, 0}, {37, 0}, {38, 0}, {39, 800}, {40, 0}}) {
        SCOPED_TRACE(next);
        game().SetCurrentLevelWithoutLoading(next - 1);
        std::int32_t shown = -1;
        ASSERT_TRUE(game().LoadProgressMapRoom(false, shown, true).IsSuccess());
        EXPECT_EQ(shown, offset);
        EXPECT_EQ(map().GetMapOffset(), offset);
        map().Leave();
    }
}

// A reward shows as found by the bit of its kind in the scene's collected mask: the found icon at
// the found point instead of the "not found" icon at the not-found point.
TEST_F(ProgressMap, ACollectedRewardShowsItsFoundIcon)
{
    struct Case {
        std::uint32_t scene;
        std::uint32_t bit;
        bool found;
    };
    const std::uint32_t mainGate = SceneOfBlock(0, 0);    // Rose Key
    const std::uint32_t drawingRoom = SceneOfBlock(0, 1); // portrait
    const std::uint32_t musicRoom = SceneOfBlock(0, 2);   // shard box
    // A wrong bit first: each case adds its bit to what the cases before it collected.
    const std::vector<Case> cases = {
        {drawingRoom, HLX_MAP_COLLECTED_BOX_OR_KEY_BIT, false}, {mainGate, HLX_MAP_COLLECTED_PORTRAIT_BIT, false},
        {mainGate, HLX_MAP_COLLECTED_BOX_OR_KEY_BIT, true},     {musicRoom, HLX_MAP_COLLECTED_BOX_OR_KEY_BIT, true},
        {drawingRoom, HLX_MAP_COLLECTED_PORTRAIT_BIT, true},
    };
    SetVisits(0, {1, 1, 1});
    const auto shownMap = [] {
        map().Leave();
        game().SetCurrentLevelWithoutLoading(3);
        std::int32_t offset = -1;
        EXPECT_TRUE(game().LoadProgressMapRoom(false, offset, true).IsSuccess());
        return game().GetBackgroundPixels(false);
    };
    // Whether the 33 x 33 square at a point differs between two pictures of the map.
    const auto differsAt = [](const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b,
                              const HLXMapPoint& point) {
        int differing = 0;
        for (int y = point.iY; y < point.iY + 33; ++y) {
            for (int x = point.iX; x < point.iX + 33; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * 800 + static_cast<std::size_t>(x);
                differing += a[i] != b[i] ? 1 : 0;
            }
        }
        return differing > 33;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scene << " bit " << c.bit);
        const std::vector<std::uint32_t> before = shownMap();
        ASSERT_TRUE(game().AddToSceneCollectedMask(c.scene, c.bit));
        const std::vector<std::uint32_t> after = shownMap();
        const HLXMapRewardRow* row = HLXMapRewardRowOfSceneUID(c.scene);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(differsAt(before, after, row->foundIcon), c.found);
        EXPECT_EQ(differsAt(before, after, row->notFoundIcon), c.found);
    }
}
