// The play state machine on the real game and main loop: the start message and its buttons, the
// clock of a timed and an untimed player, time running out, the untimed bonus level.
#include "HLXPlaySceneFixture.h"

#include "chlxPlayer.h"
#include "hlxOverlayDefines.h"
#include "story/hlxSceneTable.h"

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
    ASSERT_TRUE(game().OnHLXScreenOverlayMessageButtonActivation(HLX_BUTTON_SKIP).IsSuccess());
    EXPECT_EQ(game().GetPlayState(), HLX_PLAY_STATE_SEARCHING);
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
    ASSERT_TRUE(game().OnHLXScreenOverlayMessageButtonActivation(HLX_BUTTON_CONTINUE).IsSuccess());
    Passes(3);
    EXPECT_EQ(game().GetCurrentGameLevel(), 1);
    EXPECT_EQ(game().GetPlayState(), HLX_PLAY_STATE_SEARCHING);
    EXPECT_EQ(game().GetBlockTimeLimitInSeconds(), 1500u);
    EXPECT_LT(Elapsed(), 5) << "the block's clock starts again";
    EXPECT_FALSE(game().IsOverlayMessageOpen());
}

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
