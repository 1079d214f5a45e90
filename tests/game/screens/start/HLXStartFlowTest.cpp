// The flow around the play levels through the real loop and event path: splash, title, menu, the
// first start's name and play mode, Play through the intro letter to level 1, and quitting.
#include "HLXStartFlowFixture.h"

#include "chlxPlayer.h"
#include "chlxSpriteManager.h"
#include "hlxPlayerDefines.h"

#include "rules/hlxBlockRules.h"
#include "screens/play/chlxPlayScene.h"
#include "screens/start/chlxStartScreens.h"
#include "story/hlxSceneTable.h"

#include "kit/Sample.h"

#include <filesystem>
#include <vector>

namespace {

using StartFlowTest = HLXStartFlowFixture;

// Uses the real start-up (splash, title, menu) rather than StartOnTheMenu, so the name prompt is
// checked in the state the application leaves it; name, play mode and version are then answered
// only through injected input and the loop's passes.
TEST_F(StartFlowTest, FirstStartAsksForANameAndTheChosenModesMakeThePlayer)
{
    // Start-up goes through the splash and the title to the menu, which asks a first start for a name.
    StartLikeTheApplication();
    EXPECT_EQ(game().GetCurrentGameLevel(), HLX_LEVEL_MENU);
    ASSERT_TRUE(game().IsNameEntryActive());
    EXPECT_TRUE(game().GetStartScreens().MenuLines().empty()) << "no welcome before there is a player";

    // Type sends each character as a key press and release with three passes; capitals get the
    // shift flag, so "Ada" arrives with its capital A, which the player's name check below
    // compares exactly.
    Type("Ada");
    ClickOverlayButton(HLX_BUTTON_UNTIMED);
    // The version question: a new player has not finished the game, so Mirrored is locked.
    ASSERT_TRUE(game().IsOverlayMessageOpen());
    EXPECT_EQ(game().GetCurrentOverlayText(),
              "Choose a version of Silverpane to play: Original Scenes or Mirrored Scenes:\r\n(Finish Original to "
              "unlock Mirrored):");
    // Only the locked sprite may exist while Mirrored is locked; if the unlocked button were also
    // present a click could reach it.
    EXPECT_NE(game().FindOverlaySprite(HLX_BUTTON_MIRRORED_LOCKED), nullptr);
    EXPECT_EQ(game().FindOverlaySprite(HLX_BUTTON_MIRRORED_SCENES), nullptr);

    // The locked button does nothing; the question stays.
    ClickOverlayButton(HLX_BUTTON_MIRRORED_LOCKED);
    EXPECT_TRUE(game().IsOverlayMessageOpen());
    EXPECT_TRUE(game().IsModeChoicePending());
    // No player yet after the name and Untimed: the player is made only when the version is chosen
    // too.
    EXPECT_EQ(game().GetPlayersCount(), 0u);

    ClickOverlayButton(HLX_BUTTON_ORIGINAL_SCENES);
    ASSERT_EQ(game().GetPlayersCount(), 1u);
    const CHLXPlayer* player = game().GetCurrentPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->Name(), "Ada");
    EXPECT_FALSE(player->TimedPlay());
    EXPECT_TRUE(player->OriginalScenes());
    EXPECT_FALSE(game().IsOverlayMessageOpen());
    EXPECT_EQ(game().GetCurrentGameLevel(), HLX_LEVEL_MENU);
    // The welcome is three separate lines with the name alone on the second; comparing whole
    // vectors checks count and order as well as the text.
    EXPECT_EQ(game().GetStartScreens().MenuLines(),
              (std::vector<std::string>{"Welcome: ", "Ada!", "Not you? Click here  ^"}));
    // The menu's five buttons stand at their places.
    for (const HLXMenuButton& button : HLX_MENU_BUTTONS) {
        CHLXSprite2D* sprite = nullptr;
        // Both the returned result and the written pointer are asserted before the sprite is read.
        ASSERT_TRUE(game().GetSpriteManager()->GetSpriteFromID(sprite, button.uiID, nullptr).IsSuccess());
        ASSERT_NE(sprite, nullptr) << std::hex << button.uiID;
        // EXPECT_FLOAT_EQ allows only rounding differences, so each button must stand exactly at
        // its table position.
        EXPECT_FLOAT_EQ(sprite->m_currentLocation.m_fX, button.fX);
        EXPECT_FLOAT_EQ(sprite->m_currentLocation.m_fY, button.fY);
    }
}

TEST_F(StartFlowTest, PlayGoesThroughTheIntroLetterToLevelOne)
{
    CreatePlayer("Ada");
    CHLXSprite2D* play = nullptr;
    ASSERT_TRUE(game().GetSpriteManager()->GetSpriteFromID(play, HLX_BUTTON_PLAY, nullptr).IsSuccess());
    ASSERT_NE(play, nullptr);
    // The point is built from the fixed place (282, 400) plus half the frame, not from the
    // sprite's location, so Play must also stand there; a 200 by 60 frame would be clicked at
    // (382, 430).
    Click(282 + static_cast<int>(play->m_uiFrameWidth) / 2, 400 + static_cast<int>(play->m_uiFrameHeight) / 2);
    // Two more passes after Click's four, so the level switch it started has finished before the
    // level is read.
    Pass(2);
    EXPECT_EQ(game().GetCurrentGameLevel(), HLX_LEVEL_INTRO);
    // A click anywhere on the letter goes on.
    Click(400, 300);
    Pass(2);
    EXPECT_EQ(game().GetCurrentGameLevel(), 1);
    // The scene UID of level 1 is pinned, so a change in the scene table's order shows here.
    EXPECT_EQ(HLXSceneUIDOfLevel(game().GetCurrentGameLevel()), 933330130u);
    EXPECT_FALSE(game().AreScenesMirrored()) << "Ada chose the original scenes";
}

TEST_F(StartFlowTest, EscapeOnTheMenuAsksToQuitAndYesQuitsWithTheSettingsWritten)
{
    CreatePlayer("Ada");
    const std::string settings = game().GetSettingsFilePath();
    // The settings file is removed first, so finding it afterwards proves this quit wrote it.
    std::filesystem::remove(settings);
    // Only the key press is injected, not the release that Key would also send.
    window().injectKey(kit::KeyEscape, true);
    Pass(3);
    ASSERT_TRUE(game().IsQuitPromptOpen());
    window().injectKey(static_cast<kit::Key>('Y'), true);
    bool running = true;
    // Pass returns false once the main loop would end; up to five passes are given for the answer
    // to take effect.
    for (int i = 0; i < 5 && running; ++i) {
        running = Pass();
    }
    EXPECT_FALSE(running) << "Yes ends the main loop";
    // The file is looked for after shut-down, so the check holds whichever of the loop's end or
    // the shut-down writes it.
    HLXShutDown();
    EXPECT_TRUE(std::filesystem::exists(settings)) << settings;
}

// Each button answers the pointer coming onto it with the hover sound: on the menu, and on a
// message over it (the quit question), once per button entered.
TEST_F(StartFlowTest, EveryButtonPlaysTheHoverSoundWhenThePointerComesOntoIt)
{
    CreatePlayer("Ada");
    const kit::Sample* hover = game().GetSoundEffect(29);
    ASSERT_NE(hover, nullptr);
    const auto moveOnto = [&](const CHLXSprite2D& button) {
        window().injectPointerMove(
            static_cast<int>(button.m_currentLocation.m_fX) + static_cast<int>(button.m_uiFrameWidth) / 2,
            static_cast<int>(button.m_currentLocation.m_fY) + static_cast<int>(button.m_uiFrameHeight) / 2);
        Pass(2);
    };
    const auto moveOff = [&] {
        // (2, 598) is off every button the test uses, so the next move onto a button counts as
        // entering it.
        window().injectPointerMove(2, 598);
        Pass(2);
    };
    CHLXSprite2D* play = nullptr;
    ASSERT_TRUE(game().GetSpriteManager()->GetSpriteFromID(play, HLX_BUTTON_PLAY, nullptr).IsSuccess());
    ASSERT_NE(play, nullptr);
    moveOff();
    // Only differences in the sample's play count are compared, so plays before this point don't
    // matter.
    const unsigned before = hover->playCount();
    moveOnto(*play);
    EXPECT_EQ(hover->playCount(), before + 1) << "the menu's Play button";
    // A second move to the same centre point stays inside the button and must not count again.
    moveOnto(*play);
    EXPECT_EQ(hover->playCount(), before + 1) << "moving on the same button is no new hover";

    moveOff();
    window().injectKey(kit::KeyEscape, true);
    Pass(3);
    ASSERT_TRUE(game().IsQuitPromptOpen());
    CHLXSprite2D* answer = game().FindOverlaySprite(HLX_BUTTON_YES);
    ASSERT_NE(answer, nullptr);
    moveOnto(*answer);
    // Entering Yes on the quit question is the second hover since the count was taken.
    EXPECT_EQ(hover->playCount(), before + 2) << "a message's button";
}

// The options' music slider follows the pointer while the button is held, and stays where it was
// let go.
TEST_F(StartFlowTest, TheOptionsSliderFollowsADrag)
{
    CreatePlayer("Ada");
    // The options panel is opened directly, not through the menu's button.
    ASSERT_TRUE(game().OpenOptionsScreenOverlayMessage(HLX_OPTIONS_PANEL_PICTURE).IsSuccess());
    Pass(2);
    const CHLXSprite2D* slider = game().FindOverlaySprite(HLX_BUTTON_0000_057_A);
    ASSERT_NE(slider, nullptr);
    const int left = static_cast<int>(slider->m_currentLocation.m_fX);
    const int width = static_cast<int>(slider->m_uiFrameWidth);
    const int y = static_cast<int>(slider->m_currentLocation.m_fY) + static_cast<int>(slider->m_uiFrameHeight) / 2;
    const auto volume = [] { return static_cast<int>(game().GetCurrentPlayer()->m_CurrentGame.m_ucMusicVolume); };

    // Pressed at a quarter of the width and dragged to three quarters: the volume must rise by
    // more than 20, so a slider that moves on the press only and ignores motion fails.
    window().injectPointerMove(left + width / 4, y);
    window().injectButton(kit::ButtonLeft, true, left + width / 4, y);
    Pass(3);
    const int pressed = volume();
    window().injectPointerMove(left + width * 3 / 4, y);
    Pass(3);
    const int dragged = volume();
    EXPECT_GT(dragged, pressed + 20) << "the volume follows the drag";
    window().injectButton(kit::ButtonLeft, false, left + width * 3 / 4, y);
    Pass(3);
    // After the release a move to an eighth of the width must leave the volume as it was dragged.
    window().injectPointerMove(left + width / 8, y);
    Pass(3);
    EXPECT_EQ(volume(), dragged) << "let go, the slider stays";
}

TEST_F(StartFlowTest, QuittingFadesTheLastFrameToBlack)
{
    CreatePlayer("Ada");
    Pass(2);
    // Mean of the red, green and blue bytes, alpha ignored; 0xFF808080 gives (128 + 128 + 128) / 3
    // = 128.
    const auto brightness = [](std::uint32_t argb) {
        return static_cast<int>(((argb >> 16) & 0xFF) + ((argb >> 8) & 0xFF) + (argb & 0xFF)) / 3;
    };
    const std::vector<std::pair<int, int>> points = {{400, 150}, {100, 300}, {700, 300}, {400, 550}};
    int menuBrightness = 0;
    for (const auto& [x, y] : points) {
        menuBrightness += brightness(window().readPixel(x, y));
    }
    // The four points must average above 30 before the quit, so the later dark check shows a fade
    // and not a screen that was dark already.
    ASSERT_GT(menuBrightness / static_cast<int>(points.size()), 30) << "the menu picture is on the screen";

    // The menu is unloaded first because the quit screen is loaded by a direct call rather than
    // through a level switch.
    ASSERT_TRUE(game().UnloadCurrentGameLevel(false, false, false).IsSuccess());
    const CHLXResult quit = game().LoadGameQuitByUserScreen();
    ASSERT_TRUE(quit.IsSuccess()) << std::hex << quit.Code() << " " << quit.File();
    EXPECT_EQ(game().GetCurrentGameLevel(), HLX_LEVEL_GAME_OVER);
    for (const auto& [x, y] : points) {
        // Every point must end below 8, near black.
        EXPECT_LT(brightness(window().readPixel(x, y)), 8) << x << "," << y;
    }
}

// After a level is built the player sees one pointer: the drawn one, or the system arrow for a
// player who prefers it (then neither drawn pointer shows).
TEST_F(StartFlowTest, ALoadedScreenShowsThePointerThePlayerPrefers)
{
    CreatePlayer("Ada");
    CHLXSprite2D* pointer = game().GetCursorSprite();
    CHLXSprite2D* glass = game().GetMirrorCursorSprite();
    ASSERT_NE(pointer, nullptr);
    ASSERT_NE(glass, nullptr);
    const auto shown = [](const CHLXSprite2D* sprite) { return (sprite->m_ucFlagsA & HLX_FLAG_A_VISIBLE) != 0; };
    // The order false, true, false checks the switch both ways, so anything left over from the
    // system-pointer round fails the last one.
    for (const bool prefersSystem : {false, true, false}) {
        SCOPED_TRACE(prefersSystem ? "system pointer" : "drawn pointer");
        game().GetCurrentPlayer()->m_CurrentGame.SetFlag(HLX_SCORE_FLAG_SYSTEM_POINTER, prefersSystem);
        // The second pointer is made visible and the system cursor set to Hand before each load,
        // so the load itself must hide the one and reset the arrow.
        glass->m_ucFlagsA |= HLX_FLAG_A_VISIBLE;
        kit::Input::setSystemCursor(kit::CursorShape::Hand);
        ASSERT_TRUE(game().SetCurrentLevelAndLoad(HLX_LEVEL_MENU, false, false).IsSuccess());
        EXPECT_EQ(shown(pointer), !prefersSystem);
        EXPECT_EQ(kit::Input::isSystemPointerShown(), prefersSystem);
        if (prefersSystem) {
            EXPECT_FALSE(shown(glass));
            EXPECT_EQ(kit::Input::systemCursor(), kit::CursorShape::Arrow);
        }
    }
}

TEST_F(StartFlowTest, OOnAnOverlayWithoutOkDoesNothingWhileReturnAlwaysAnswers)
{
    CreatePlayer("Ada");
    std::uint32_t now = 0;
    ASSERT_TRUE(game().GetGameTimeInMsec(now).IsSuccess());
    ASSERT_TRUE(game()
                    .HLXScreenOverlayMessage(
                        {.text = "A message", .uiStartTimeInMsec = now, .uiFirstButtonID = HLX_BUTTON_CONTINUE})
                    .IsSuccess());
    // The message has only Continue, so O must leave it open while Return closes it.
    Key(static_cast<kit::Key>('O'));
    EXPECT_TRUE(game().IsOverlayMessageOpen());
    Key(kit::KeyReturn);
    EXPECT_FALSE(game().IsOverlayMessageOpen());
}

TEST_F(StartFlowTest, Level73IsNeverMirroredWhileOtherLevelsFollowThePlayersChoice)
{
    CreatePlayer("Ada");
    // Ada plays the original scenes: nothing is mirrored.
    ASSERT_TRUE(game().SetCurrentLevelAndLoad(3, false, false).IsSuccess());
    EXPECT_FALSE(game().AreScenesMirrored());
    ASSERT_TRUE(
        game().SwitchPlayer("Ada", {.bSetModes = true, .bTimedPlay = false, .bOriginalScenes = false}).IsSuccess());
    // The same level loaded again after the player switched to mirrored scenes now mirrors, so the
    // final level's load below is checked against a mirroring player.
    ASSERT_TRUE(game().SetCurrentLevelAndLoad(3, false, false).IsSuccess());
    EXPECT_TRUE(game().AreScenesMirrored());
    EXPECT_EQ(game().GetCurrentGameLevel(), 3);
    ASSERT_TRUE(game().SetCurrentLevelAndLoad(HLX_FINAL_LEVEL, false, false).IsSuccess());
    EXPECT_FALSE(game().AreScenesMirrored());
    EXPECT_EQ(game().GetCurrentGameLevel(), HLX_FINAL_LEVEL);
}

TEST_F(StartFlowTest, IntroAcceptsOnlyItsOwnLevel)
{
    StartOnTheMenu();
    // A negative level and a play level give different error codes; only HLX_LEVEL_INTRO loads.
    EXPECT_EQ(game().LoadIntroScreenLevelN(-5, false).Code(), HLX_ERR_BEYOND_BOUNDS);
    EXPECT_EQ(game().LoadIntroScreenLevelN(3, false).Code(), HLX_ERR_OUT_OF_RANGE);
    EXPECT_TRUE(game().LoadIntroScreenLevelN(HLX_LEVEL_INTRO, false).IsSuccess());
}

// A won level's Continue (play state 22) leads to the statistics; the play scene reports the search.
class LevelStatisticsTest : public HLXStartFlowFixture {
protected:
    // Wins without playing: the search results and the all-found state are set directly, then the
    // win message is opened with Continue and an optional second button.
    void WinLevel(std::int32_t iLevel, std::uint32_t uiSearchTimeInMsec, std::uint32_t uiItems,
                  std::uint32_t uiSecondButton = 0)
    {
        ASSERT_TRUE(game().SetCurrentLevelAndLoad(iLevel, false, false).IsSuccess());
        game().GetPlayScene().SetSearchResults(uiSearchTimeInMsec, uiItems);
        game().SetPlayState(HLX_PLAY_STATE_ALL_FOUND);
        std::uint32_t now = 0;
        ASSERT_TRUE(game().GetGameTimeInMsec(now).IsSuccess());
        ASSERT_TRUE(game()
                        .HLXScreenOverlayMessage({.text = "Wonderful!  You found all the items.",
                                                  .uiStartTimeInMsec = now,
                                                  .uiFirstButtonID = HLX_BUTTON_CONTINUE,
                                                  .uiSecondButtonID = uiSecondButton})
                        .IsSuccess());
    }
};

TEST_F(LevelStatisticsTest, ShowTotalAndPerObjectTimesAndAskOnceOnLevelOneForSkip)
{
    CreatePlayer("Ada");
    // 3725000 ms is 3725 s, shown as 1:02:05; per object 3725 / 12 = 310.41…, shown as 310.4
    // seconds.
    WinLevel(1, 3725000, 12);
    Key(kit::KeyReturn);
    ASSERT_TRUE(game().IsOverlayMessageOpen());
    EXPECT_EQ(game().GetCurrentOverlayText(),
              "Location Search Times:\r\nTotal: 1:02:05\r\nPer object: 310.4 seconds\r\n\r\nGood show!\r\n\r\n"
              "(Click Skip to avoid future statistics)");
    // The play state after Continue is checked by its number.
    EXPECT_EQ(game().GetPlayState(), 33);
    EXPECT_NE(game().FindOverlaySprite(HLX_BUTTON_SKIP), nullptr);
    // Skip switches the statistics off for Ada.
    ClickOverlayButton(HLX_BUTTON_SKIP);
    EXPECT_FALSE(game().GetCurrentPlayer()->m_CurrentGame.IsFlagSet(HLX_SCORE_FLAG_DEFAULT_ON));
}

TEST_F(LevelStatisticsTest, ASkippedLevelShowsNone)
{
    CreatePlayer("Ada");
    // Skip on a differences level asks the scene to finish at once.
    WinLevel(5, 30000, 8, HLX_BUTTON_SKIP);
    ClickOverlayButton(HLX_BUTTON_SKIP);
    EXPECT_TRUE(game().GetPlayScene().IsSkipRequested());
    // Return after Skip opens no statistics, and the scene's skip request is cleared once it has
    // been acted on.
    Key(kit::KeyReturn);
    EXPECT_FALSE(game().IsOverlayMessageOpen()) << game().GetCurrentOverlayText();
    EXPECT_FALSE(game().GetPlayScene().IsSkipRequested());
}

} // namespace
