// The play state machine on the real game and main loop: the start message and its buttons, the
// clock of a timed and an untimed player, time running out, the untimed bonus level.
#include "HLXPlaySceneFixture.h"

#include "chlxPlayer.h"
#include "hlxOverlayDefines.h"
#include "story/hlxSceneTable.h"

#include <filesystem>

namespace {
const std::uint32_t kMainGate = HLX_LEVEL_SCENE_UIDS[1];
constexpr const char* kTimeRanOut =
    "Time ran out in your quest to locate and open another mirror shard box and find all clue items in this area of "
    "the castle.\r\n\r\nClick Continue to try again with different clues";
} // namespace

class PlaySceneStates : public HLXPlaySceneFixture {
protected:
    void LoadSearching(std::int32_t level, bool timed)
    {
        ASSERT_TRUE(
            game().SwitchPlayer("ann", {.bSetModes = true, .bTimedPlay = timed, .bOriginalScenes = true}).IsSuccess());
        fixtures::WriteScene(environment.applicationFolder(), HLX_LEVEL_SCENE_UIDS[static_cast<std::size_t>(level)],
                             fixtures::FindableObjects(30));
        const CHLXResult loaded = game().LoadMainPlayScreenLevelN(level, false, false);
        ASSERT_TRUE(loaded.IsSuccess()) << std::hex << loaded.Code() << " " << loaded.File();
        game().SetPlayState(HLX_PLAY_STATE_SEARCHING);
    }
    static std::int32_t Elapsed() { return game().GetCurrentPlayer()->m_CurrentGame.m_iLevelScore; }
    // A click on a button of the open message, through the window as a player's.
    void ClickOverlayButton(std::uint32_t uiButtonID)
    {
        const CHLXSprite2D* button = game().FindOverlaySprite(uiButtonID);
        ASSERT_NE(button, nullptr) << std::hex << uiButtonID << " over: " << game().GetCurrentOverlayText();
        const int x = static_cast<int>(button->m_currentLocation.m_fX) + static_cast<int>(button->m_uiFrameWidth) / 2;
        const int y = static_cast<int>(button->m_currentLocation.m_fY) + static_cast<int>(button->m_uiFrameHeight) / 2;
        window().injectPointerMove(x, y);
        window().injectButton(kit::ButtonLeft, true, x, y);
        window().injectButton(kit::ButtonLeft, false, x, y);
        Passes(4);
    }
    void Passes(int n)
    {
        for (int i = 0; i < n; ++i) {
            Pass();
        }
    }
};

TEST_F(PlaySceneStates, LevelOneStartsWithItsMessageAndSkipGoesStraightToTheSearch)
{
    fixtures::WriteScene(environment.applicationFolder(), kMainGate, fixtures::FindableObjects(30));
    ASSERT_TRUE(game().LoadMainPlayScreenLevelN(1, false, false).IsSuccess());
    game().SetPlayState(HLX_PLAY_STATE_START_MESSAGE);
    Passes(3);
    ASSERT_TRUE(game().IsOverlayMessageOpen());
    EXPECT_EQ(game().GetCurrentOverlayText(), "Search the scene for hidden objects listed below.");
    ClickOverlayButton(HLX_BUTTON_SKIP);
    EXPECT_EQ(game().GetPlayState(), HLX_PLAY_STATE_SEARCHING);
    EXPECT_FALSE(game().IsOverlayMessageOpen());

    // Next instead starts the tutorial with its first step.
    ASSERT_TRUE(game().LoadMainPlayScreenLevelN(1, false, false).IsSuccess());
    game().SetPlayState(HLX_PLAY_STATE_START_MESSAGE);
    Passes(3);
    ClickOverlayButton(HLX_BUTTON_TUTORIAL_NEXT);
    EXPECT_EQ(game().GetPlayState(), HLX_PLAY_STATE_TUTORIAL_FIRST);
    Passes(400); // the first step's arrow waits a moment
    ASSERT_TRUE(game().IsOverlayMessageOpen());
    EXPECT_EQ(game().GetCurrentOverlayText(),
              "Each location you visit has 12 clue items for you to find, listed below");
    ClickOverlayButton(HLX_BUTTON_5555_010C);
    EXPECT_EQ(game().GetPlayState(), HLX_PLAY_STATE_TUTORIAL_FIRST + 1) << "the tutorial's Next";
}

TEST_F(PlaySceneStates, TheTutorialLeavesOutTheClockStepForAnUntimedPlayer)
{
    LoadSearching(1, false);
    game().SetPlayState(HLX_PLAY_STATE_TUTORIAL_FIRST + 1);
    Passes(3);
    ASSERT_TRUE(game().IsOverlayMessageOpen());
    ASSERT_TRUE(game().OnHLXScreenOverlayMessageButtonActivation(HLX_BUTTON_5555_010C).IsSuccess());
    EXPECT_EQ(game().GetPlayState(), HLX_PLAY_STATE_TUTORIAL_CLOCK_STEP + 1);
}

TEST_F(PlaySceneStates, ATimedPlayerRunsOutOfTimeAndAnUntimedOneNever)
{
    LoadSearching(2, false);
    ASSERT_TRUE(game().ScorePoints(1500 + 5).IsSuccess());
    Passes(150);
    EXPECT_EQ(game().GetPlayState(), HLX_PLAY_STATE_SEARCHING);
    EXPECT_FALSE(game().IsOverlayMessageOpen());
    EXPECT_GT(Elapsed(), 1500 + 5); // the clock runs all the same

    LoadSearching(2, true);
    Passes(3);
    EXPECT_EQ(game().GetPlayState(), HLX_PLAY_STATE_TIME_RAN_OUT);
    EXPECT_EQ(game().GetCurrentOverlayText(), kTimeRanOut);
}

TEST_F(PlaySceneStates, TheLastLevelOfABlockChargesNoTimeAndSaysSo)
{
    LoadSearching(8, true);
    const std::int32_t before = Elapsed();
    Passes(250);
    EXPECT_EQ(Elapsed(), before);
    const CHLXSprite2D* title = Inserted(HLX_TEXT_SPRITE_TITLE_ID);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->m_description, "  Untimed Bonus Level!");

    LoadSearching(2, true);
    const std::int32_t start = Elapsed();
    Passes(250);
    EXPECT_GE(Elapsed(), start + 2);
}

// Continue after time ran out starts the block again at its first level (no scene visited yet),
// with the block's full time.
TEST_F(PlaySceneStates, TimeRanOutAndContinueRestartsTheBlock)
{
    for (const std::size_t level : {1u, 3u}) {
        fixtures::WriteScene(environment.applicationFolder(), HLX_LEVEL_SCENE_UIDS[level],
                             fixtures::FindableObjects(30));
    }
    LoadSearching(2, true);
    ASSERT_TRUE(game().ScorePoints(1500 + 5).IsSuccess());
    Passes(3);
    ASSERT_EQ(game().GetPlayState(), HLX_PLAY_STATE_TIME_RAN_OUT);
    ClickOverlayButton(HLX_BUTTON_CONTINUE);
    Passes(3);
    EXPECT_EQ(game().GetCurrentGameLevel(), 1);
    EXPECT_EQ(game().GetPlayState(), HLX_PLAY_STATE_SEARCHING);
    EXPECT_EQ(game().GetBlockTimeLimitInSeconds(), 1500u);
    EXPECT_LT(Elapsed(), 5) << "the block's clock starts again";
    EXPECT_FALSE(game().IsOverlayMessageOpen());
}

// The block restart after the time ran out is written the moment the message shows: a player who
// quits at the message (Escape, Yes), or whose game is killed there, starts again where Continue
// would have put them, with the same clock, and never in the level the time ran out in.
class TimeRanOutLeft : public PlaySceneStates, public ::testing::WithParamInterface<bool> {};

TEST_P(TimeRanOutLeft, TheBlockRestartHolds)
{
    const bool quit = GetParam();
    // The block's scenes: first twice, second and third once; the second's second visit runs out.
    const std::uint32_t scenes[] = {HLX_LEVEL_SCENE_UIDS[1], HLX_LEVEL_SCENE_UIDS[2], HLX_LEVEL_SCENE_UIDS[3]};
    LoadSearching(6, true);
    ASSERT_TRUE(game().SetSceneVisitNumber(scenes[0], 2));
    ASSERT_TRUE(game().SetSceneVisitNumber(scenes[1], 1));
    ASSERT_TRUE(game().SetSceneVisitNumber(scenes[2], 1));
    ASSERT_TRUE(game().ScorePoints(1500 + 5).IsSuccess());
    Passes(3);
    ASSERT_EQ(game().GetPlayState(), HLX_PLAY_STATE_TIME_RAN_OUT);
    ASSERT_EQ(game().GetCurrentOverlayText(), kTimeRanOut);

    namespace fs = std::filesystem;
    const fs::path data = environment.dataRoot();
    const fs::path snapshot = fs::path(environment.applicationFolder()).parent_path() / "killed";
    if (quit) {
        // The window's close box (asked again while a question is up, it closes at once).
        window().postCloseRequest();
        Passes(3);
        if (game().IsQuitPromptOpen()) {
            window().postCloseRequest();
        }
        int passes = 0;
        while (Pass() && ++passes < 500) {
        }
        ASSERT_LT(passes, 500) << "the game ends";
        HLXShutDown();
    } else {
        // A kill: the files stay as they are now, whatever closing the game would still write.
        fs::copy(data, snapshot, fs::copy_options::recursive);
        module().Reset();
        fs::remove_all(data);
        fs::copy(snapshot, data, fs::copy_options::recursive);
    }
    module().Reset();
    module().CreateGame();
    ASSERT_TRUE(
        game().Initialize(true, [](kit::EventRecord& event) { return WinMacEventCallbackProc(&event); }).IsSuccess());
    const CHLXPlayer* player = game().GetCurrentPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->Name(), "ann");
    EXPECT_EQ(player->m_CurrentGame.m_iLevelInProgress, 4) << "the block starts again at its fourth level";
    for (const std::uint32_t scene : scenes) {
        EXPECT_EQ(game().GetSceneVisitNumber(scene), 1u) << "scene " << scene;
    }
    EXPECT_EQ(player->m_CurrentGame.m_iLevelScore, 750) << "half the block's time is charged";
}

INSTANTIATE_TEST_SUITE_P(QuitOrKilled, TimeRanOutLeft, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& way) { return way.param ? "Quit" : "Killed"; });

TEST_F(PlaySceneStates, AMissingMusicFileDoesNotEndTheGame)
{
    // The test folder holds no music at all: the level plays on in silence.
    LoadSearching(2, true);
    Passes(20);
    EXPECT_FALSE(module().m_bShutdown);
    EXPECT_EQ(game().GetPlayState(), HLX_PLAY_STATE_SEARCHING);
}

// The tutorial's sixth step points at a hint token and asks for a click on it: the click circles
// an item and the tutorial goes on. A step that does not ask for a hint ignores the token.
TEST_F(PlaySceneStates, TheTutorialTakesTheHintItAsksFor)
{
    LoadSearching(1, true);
    const auto clickToken = [&](std::uint32_t id) {
        const CHLXSprite2D* token = Inserted(id);
        ASSERT_NE(token, nullptr);
        const int x = static_cast<int>(token->m_currentLocation.m_fX) + static_cast<int>(token->m_uiFrameWidth) / 2;
        const int y = static_cast<int>(token->m_currentLocation.m_fY) + static_cast<int>(token->m_uiFrameHeight) / 2;
        window().injectButton(kit::ButtonLeft, true, x, y);
        window().injectButton(kit::ButtonLeft, false, x, y);
        Passes(3);
    };
    const std::uint32_t tokens = game().CountHeldHintTokens();
    game().SetPlayState(HLX_PLAY_STATE_START_MESSAGE + 5); // step 5: the journal button
    Passes(400);                                           // its arrow waits a moment
    ASSERT_TRUE(game().IsOverlayMessageOpen());
    clickToken(HLX_FIRST_HINT_TOKEN_ID);
    EXPECT_EQ(game().CountHeldHintTokens(), tokens) << "this step does not ask for a hint";
    EXPECT_EQ(game().GetPlayState(), HLX_PLAY_STATE_START_MESSAGE + 5);

    ASSERT_TRUE(game().OnHLXScreenOverlayMessageButtonActivation(HLX_BUTTON_5555_010C).IsSuccess());
    ASSERT_EQ(game().GetPlayState(), HLX_PLAY_STATE_START_MESSAGE + 6);
    Passes(400);
    ASSERT_TRUE(game().IsOverlayMessageOpen());
    EXPECT_EQ(game().GetCurrentOverlayText(),
              "If you get stuck finding items, get a hint by clicking a \"Hint Mirror\".  Go ahead and click one now:");
    clickToken(HLX_FIRST_HINT_TOKEN_ID);
    EXPECT_EQ(game().CountHeldHintTokens(), tokens - 1) << "the token is spent";
    EXPECT_NE(game().GetPlayScene().GetLastHintTargetID(), 0u) << "an item is circled";
    EXPECT_EQ(game().GetPlayState(), HLX_PLAY_STATE_START_MESSAGE + 7) << "and the tutorial goes on";
}
