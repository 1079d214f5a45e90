// Levels, score and hint tokens, the wheel and the full-screen switch, and the framework's own
// dialogs (pause, options, name entry, delete confirmation, loading screen) on the real game.
#include "CHLXGameOverlayFixture.h"

#include "kit/Picture.h"

#include <set>

namespace {

// This is passed to StartGame as the block-end test, so only level 9 ends a block.
bool NinthLevelEndsABlock(std::int32_t level) { return level == 9; }
// Each level gets a value of level × 1000, so level 9 gives 9000, the key written into a scene
// entry below.
std::uint32_t LevelValue(std::int32_t level) { return static_cast<std::uint32_t>(level) * 1000u; }

class GameLevelsAndInputTest : public CHLXGameOverlayFixture {
protected:
    // Each name goes to SwitchPlayer in turn. A failure stops the test and prints the name.
    void AddPlayers(std::initializer_list<const char*> names)
    {
        for (const char* name : names) {
            ASSERT_TRUE(game->SwitchPlayer(name, false, true, false).IsSuccess()) << name;
        }
    }

    // A sprite of the given identifier in the active list.
    CHLXSprite2D* OnStage(const std::string& path, std::uint32_t id, float z)
    {
        // A new template replaces the previous one and stays in the member until the next call or
        // the fixture's end.
        prototype = std::make_unique<CHLXSprite2D>();
        EXPECT_TRUE(LoadSprite(*prototype, path, id, z, 100.0f, 100.0f).IsSuccess());
        bool sameZ = false;
        bool collided = false;
        EXPECT_TRUE(game->GetSpriteManager()
                        ->InsertSpriteAsCopy(prototype.get(), Now(), false, 0, id, sameZ, collided, false, false, false,
                                             false, false)
                        .IsSuccess());
        CHLXSprite2D* sprite = nullptr;
        // The stage copy is looked up by its identifier. The result stays null when none is found,
        // and callers check for that.
        game->GetSpriteManager()->GetSpriteFromID(sprite, id, nullptr);
        return sprite;
    }

    std::unique_ptr<CHLXSprite2D> prototype;
};

TEST_F(GameLevelsAndInputTest, APlayLevelBeyondTheLastCompletesTheGameAndUnknownLevelsAreRefused)
{
    // 73 is the last play level, since its next level is completion. So 74 lies beyond it and
    // completes the game.
    ASSERT_TRUE(game->SetCurrentGameLevel(74, false, false).IsSuccess());
    EXPECT_EQ(game->GetCurrentGameLevel(), HLX_LEVEL_GAME_COMPLETED);
    EXPECT_TRUE(game->IsGameCompleted());
    // 12345 is refused with HLX_ERR_OUT_OF_RANGE, and the completed state from before is left as
    // it was.
    EXPECT_TRUE(game->SetCurrentGameLevel(12345, false, false).Equals(HLX_ERR_OUT_OF_RANGE));
    EXPECT_EQ(game->GetCurrentGameLevel(), HLX_LEVEL_GAME_COMPLETED);
}

TEST_F(GameLevelsAndInputTest, TheNextLevelSkipsABlockEndSceneThatIsAlreadyDone)
{
    StartGame(&NinthLevelEndsABlock, &LevelValue);
    AddPlayers({"Ann"});
    bool resume = true;
    ASSERT_TRUE(game->SetCurrentGameLevel(8, false, false).IsSuccess());
    // From level 8 the next level is 9, which ends a block, and no resume is pending.
    EXPECT_EQ(game->GetNextGameLevel(resume), 9);
    EXPECT_FALSE(resume);

    // A scene entry keyed 9000, which is LevelValue(9), with value 1 marks level 9 as done. From 8
    // the next level then skips it and becomes 10.
    HLXSceneEntry& entry = game->GetCurrentPlayer()->m_CurrentGame.m_aSceneEntries[3];
    entry.key = 9000;
    entry.value = 1;
    EXPECT_EQ(game->GetNextGameLevel(resume), 10);

    ASSERT_TRUE(game->SetCurrentGameLevel(73, false, false).IsSuccess());
    EXPECT_EQ(game->GetNextGameLevel(resume), HLX_LEVEL_GAME_COMPLETED);

    // From the menu the player's game in progress is resumed.
    game->GetCurrentPlayer()->m_CurrentGame.SetGameLevelInProgress(12, true);
    ASSERT_TRUE(game->SetCurrentGameLevel(HLX_LEVEL_MENU, false, false).IsSuccess());
    EXPECT_EQ(game->GetNextGameLevel(resume), 12);
    EXPECT_TRUE(resume);
}

TEST_F(GameLevelsAndInputTest, FinishingABlockSetsTheResumeLevelAndClosingMarksTheScene)
{
    AddPlayers({"Ann"});
    // Finishing a block with 17 next records 17 as the resume level. It also sets the current
    // level to 16 and the block's limit to 420 seconds.
    ASSERT_TRUE(game->SetJustFinishedAMultiSceneBlock(true, 17, false, 1).IsSuccess());
    EXPECT_TRUE(game->IsResumeSet());
    EXPECT_EQ(game->GetResumeLevel(), 17);
    EXPECT_EQ(game->GetCurrentGameLevel(), 16);
    EXPECT_EQ(game->GetBlockTimeLimitInSeconds(), 420u);
    // HLX_LEVEL_MENU is not accepted as the level after a block.
    EXPECT_TRUE(game->SetJustFinishedAMultiSceneBlock(true, HLX_LEVEL_MENU, false, 9).Equals(HLX_ERR_OUT_OF_RANGE));

    // While a resume is set, only a save with progress may close the level.
    EXPECT_TRUE(game->OnClosingCurrentGameLevel(true, false, false, false, true, 555).Equals(HLX_ERR_OUT_OF_RANGE));
    // The resume is cleared first, so the close below is allowed.
    ASSERT_TRUE(game->SetJustFinishedAMultiSceneBlock(false, 0, false, 9).IsSuccess());
    ASSERT_TRUE(game->OnClosingCurrentGameLevel(true, false, true, false, true, 555).IsSuccess());
    const CHLXGameScoreAndInfo& record = game->GetCurrentPlayer()->m_CurrentGame;
    const auto entry = std::find_if(record.m_aSceneEntries.begin(), record.m_aSceneEntries.end(),
                                    [](const HLXSceneEntry& e) { return e.key == 555; });
    ASSERT_NE(entry, record.m_aSceneEntries.end());
    EXPECT_EQ(entry->value, 1);
    // `entry` still points into the same scene list, so the cleared value is seen through it.
    ASSERT_TRUE(game->ClearGameScenePlayerAccomplishments(555, true).IsSuccess());
    EXPECT_EQ(entry->value, 0);
}

TEST_F(GameLevelsAndInputTest, ANewGamesEarningsMakeFourTokensThenNoneAndAFullTrayTakesNoMore)
{
    CHLXSprite2D tokenTemplate;
    ASSERT_TRUE(
        LoadSprite(tokenTemplate, WriteSprite("images\\sprites\\tokens\\token.hli", {20, 20}), 77, 30.0f).IsSuccess());
    game->SetHintTokenTemplate(&tokenTemplate);
    std::array<CHLXVector3D, HLX_MAX_HINT_TOKEN_SLOTS> positions;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        positions[i].Set(600.0f + 30.0f * static_cast<float>(i), 550.0f, 0.0f);
    }

    // A new game starts with 380 in earnings. Each token takes 95, so exactly four tokens are made
    // (380 / 95 = 4).
    EXPECT_FLOAT_EQ(game->GetHintTokenEarnings(), 380.0f);
    const float expected[] = {285.0f, 190.0f, 95.0f, 0.0f};
    for (std::uint32_t i = 0; i < 4; ++i) {
        std::uint32_t id = 0;
        ASSERT_TRUE(game->AddToHintTokensEarnings(Now(), 0.0f, true, 2, -3, positions, id).IsSuccess());
        // The four tokens get identifiers one after another, starting at 0xC000234.
        EXPECT_EQ(id, 0xC000234u + i);
        EXPECT_FLOAT_EQ(game->GetHintTokenEarnings(), expected[i]);
        CHLXSprite2D* token = nullptr;
        game->GetSpriteManager()->GetSpriteFromID(token, id, nullptr);
        ASSERT_NE(token, nullptr);
        // Each token stands at its slot's position moved by the offsets 2 and −3. Slot 0 is at
        // (602, 547) and slot 3 at (692, 547).
        EXPECT_EQ(token->m_currentLocation.m_fX, 602.0f + 30.0f * static_cast<float>(i));
        EXPECT_EQ(token->m_currentLocation.m_fY, 547.0f);
    }
    // The identifier is preset to a non-zero value to show that a call making no token writes 0.
    std::uint32_t id = 7;
    ASSERT_TRUE(game->AddToHintTokensEarnings(Now(), 0.0f, true, 0, 0, positions, id).IsSuccess());
    EXPECT_EQ(id, 0u);
    EXPECT_EQ(game->CountHeldHintTokens(), 4u);

    // One more token generated for slot 4 makes five held, and a second request for that slot is
    // refused.
    ASSERT_TRUE(game->GenerateHintToken(Now(), 4, 700, 550, id, 0).IsSuccess());
    EXPECT_TRUE(game->GenerateHintToken(Now(), 4, 700, 550, id, 0).Equals(HLX_ERR_OUT_OF_RANGE));
    // With the tray full, 500 in new earnings make no token and stay as earnings.
    ASSERT_TRUE(game->AddToHintTokensEarnings(Now(), 500.0f, true, 0, 0, positions, id).IsSuccess());
    EXPECT_EQ(id, 0u);
    EXPECT_FLOAT_EQ(game->GetHintTokenEarnings(), 500.0f);
    EXPECT_EQ(game->CountHeldHintTokens(), 5u);
}

TEST_F(GameLevelsAndInputTest, TheScoreIsShownAsANumberOrAsATime)
{
    // 3725 s is 1 h 2 min 5 s. 125 s is 2:05, padded on the left to the seven characters of the
    // hour form. With true the number is shown as it is.
    EXPECT_EQ(CHLXGame::FormatScore(3725, false), "1:02:05");
    EXPECT_EQ(CHLXGame::FormatScore(125, false), "   2:05");
    EXPECT_EQ(CHLXGame::FormatScore(125, true), "125");

    AddPlayers({"Ann"});
    CHLXSprite2D display;
    game->SetScoreDisplaySprite(&display);
    ASSERT_TRUE(game->ScorePoints(3725).IsSuccess());
    ASSERT_TRUE(game->DisplayTheScore(false, false, true, 5).IsSuccess());
    EXPECT_EQ(display.m_description, "1:02:05");
    // With the score display off, DisplayTheScore empties the sprite's text.
    game->SetScoreDisplayOn(false);
    ASSERT_TRUE(game->DisplayTheScore(false, false, true, 5).IsSuccess());
    EXPECT_EQ(display.m_description, "");

    ASSERT_TRUE(game->ScorePoints(10).IsSuccess());
    // Restarting the level takes its points out, and both scores here were made in it, so the game
    // score is back at 0.
    ASSERT_TRUE(game->ClearLevelScoreDueToRestartingOfLevel().IsSuccess());
    EXPECT_EQ(game->GetCurrentPlayer()->m_CurrentGame.m_iGameScore, 0);
    // The local sprite is detached before the test ends, so the game keeps no pointer to it.
    game->SetScoreDisplaySprite(nullptr);
}

TEST_F(GameLevelsAndInputTest, UniqueSpriteIdentifiersStopBeforeTheReservedBlock)
{
    std::uint32_t id = 0;
    ASSERT_TRUE(game->CreateUniqueSpriteID(id).IsSuccess());
    EXPECT_EQ(id, 1u);
    // After the jump exactly one more identifier, 195423004 itself, is handed out. The next
    // request is refused with HLX_ERR_SPRITE_ID_POOL.
    game->JumpUniqueSpriteIDsTo(195423004);
    ASSERT_TRUE(game->CreateUniqueSpriteID(id).IsSuccess());
    EXPECT_EQ(id, 195423004u);
    EXPECT_TRUE(game->CreateUniqueSpriteID(id).Equals(HLX_ERR_SPRITE_ID_POOL));
}

TEST_F(GameLevelsAndInputTest, TheWheelMovesADraggedSpriteOneDepthPerNotchTenWithControlAndShiftReverses)
{
    CHLXSprite2D* sprite = OnStage(WriteSprite("images\\sprites\\box.hli", {30, 30}), 321, 100.0f);
    ASSERT_NE(sprite, nullptr);
    game->BeginMouseDrag(321, 0, 0);
    kit::EventRecord wheel;
    wheel.kind = kit::EventWheel;
    // 240 is two notches of 120, so the first turn moves the dragged sprite two depths, from 100
    // to 98.
    wheel.wheelDelta = 240;
    kit::Window& window = *game->GetWindow();
    const auto depth = [this] {
        CHLXSprite2D* found = nullptr;
        game->GetSpriteManager()->GetSpriteFromID(found, 321, nullptr);
        return found != nullptr ? found->m_currentLocation.m_fZ : -1.0f;
    };

    ASSERT_TRUE(game->OnMouseWheelChange(&wheel).IsSuccess());
    EXPECT_EQ(depth(), 98.0f);
    // Key states reach the game only after processMessages has handled the injected events.
    window.injectKey(kit::KeyControl, true);
    window.processMessages();
    ASSERT_TRUE(game->OnMouseWheelChange(&wheel).IsSuccess());
    // With Control held each notch is worth ten depths: 98 − 2 × 10 = 78.
    EXPECT_EQ(depth(), 78.0f);
    window.injectKey(kit::KeyShift, true);
    window.processMessages();
    ASSERT_TRUE(game->OnMouseWheelChange(&wheel).IsSuccess());
    // Adding Shift to Control reverses the direction: 78 + 20 = 98.
    EXPECT_EQ(depth(), 98.0f);
    // Both keys are released so that no modifier stays held for the rest of the test.
    window.injectKey(kit::KeyControl, false);
    window.injectKey(kit::KeyShift, false);
    window.processMessages();

    // Nothing dragged: nothing moves.
    game->EndMouseDrag();
    ASSERT_TRUE(game->OnMouseWheelChange(&wheel).IsSuccess());
    EXPECT_EQ(depth(), 98.0f);
}

TEST_F(GameLevelsAndInputTest, ASmallDesktopSendsAWindowBackToFullScreenWithATwoLineNoticeWhilePaused)
{
    const kit::DesktopMode small{800, 600, 32};
    // The simulated desktop is only 800 by 600. It is in place while the toggle decides and is
    // taken away right after.
    kit::Window::simulateDesktopMode(&small);
    AddPlayers({"Ann"});
    // Asked to leave full screen on such a desktop, the game stays full screen and records that it
    // cannot go windowed. It also sets the player's full-screen flag, and it does not pause.
    ASSERT_TRUE(game->ToggleFullScreen(false).IsSuccess());
    kit::Window::simulateDesktopMode(nullptr);
    EXPECT_TRUE(game->GetWindow()->isFullScreen());
    EXPECT_TRUE(game->IsFullScreen());
    EXPECT_TRUE(game->CannotGoWindowed());
    EXPECT_TRUE(game->GetCurrentPlayer()->m_CurrentGame.IsFlagSet(HLX_SCORE_FLAG_FULL_SCREEN));
    EXPECT_FALSE(game->IsPaused());

    ASSERT_TRUE(game->Pause(false, false).IsSuccess());
    game->GetWindow()->clear(0x000000);
    bool tooSoon = false;
    environment.advance(50);
    // 50 ms later the paused slice presents the screen with the notice drawn on it.
    ASSERT_TRUE(game->OnTimeSlice(Now(), tooSoon, false, true).IsSuccess());
    kit::Picture shot;
    ASSERT_TRUE(shot.captureBackBuffer());
    int green = 0;
    for (int y = 5; y < 50; ++y) {
        // The notice is found by counting pure green pixels in the band y 5–49, x 189–639. More
        // than 200 of them show that it was drawn.
        for (int x = 189; x < 640; ++x) {
            green += (shot.pixel(x, y) & 0xFFFFFF) == 0x00FF00 ? 1 : 0;
        }
    }
    EXPECT_GT(green, 200);

    // On a desktop large enough the window stays a window.
    ASSERT_TRUE(game->Resume().IsSuccess());
    // A fresh game sees the real desktop again, so the same toggle leaves the window windowed.
    StartGame();
    ASSERT_TRUE(game->ToggleFullScreen(false).IsSuccess());
    EXPECT_FALSE(game->GetWindow()->isFullScreen());
    EXPECT_FALSE(game->CannotGoWindowed());
}

TEST_F(GameLevelsAndInputTest, SlidersMapThePointerToAVolumeWithSilenceNearTheLeftEnd)
{
    struct Case {
        int x;
        int volume;
    };
    // The slider starts at x 315 and is 223 wide, so it ends at 538. Up to 321 gives silence, 322
    // already gives 3, and anything from 538 on gives 100.
    const Case cases[] = {{100, 0}, {315, 0}, {321, 0}, {322, 3}, {426, 49}, {538, 100}, {700, 100}};
    for (const Case& c : cases) {
        EXPECT_EQ(CHLXGame::VolumeFromSliderPointer(c.x, 223), c.volume) << c.x;
    }
    AddPlayers({"Ann"});
    ASSERT_TRUE(game->OpenOptionsScreenOverlayMessage(HLX_OPTIONS_PANEL_PICTURE).IsSuccess());
    // Button 057_A sets the music volume and 057_B the sound effects volume, each from a pointer
    // x.
    ASSERT_TRUE(game->SetVolumeFromOptionsSlider(HLX_BUTTON_0000_057_A, 320).IsSuccess());
    EXPECT_EQ(game->GetCurrentPlayer()->m_CurrentGame.m_ucMusicVolume, 0);
    ASSERT_TRUE(game->SetVolumeFromOptionsSlider(HLX_BUTTON_0000_057_B, 426).IsSuccess());
    EXPECT_EQ(game->GetCurrentPlayer()->m_CurrentGame.m_ucSoundEffectsVolume, 49);

    // Drawn, a slider shows the level from its left end: its picture is cut by the volume.
    game->GetCurrentPlayer()->m_CurrentGame.m_ucMusicVolume = 70;
    game->GetWindow()->clear(0x000000);
    environment.advance(20);
    bool tooSoon = false;
    ASSERT_TRUE(game->OnTimeSlice(Now(), tooSoon, false, true).IsSuccess());
    kit::Picture shot;
    ASSERT_TRUE(shot.captureBackBuffer());
    // This row lies 9 pixels below the slider's top at y 212.
    const int y = 212 + 9;
    // 0.3 × 205 = 61.5, which truncates to 61. With the 9 px end the cut is 70, so the drawn part
    // ends at 538 − 70 = 468.
    const int end = 315 + 223 - (static_cast<int>(0.3f * (223 - 18)) + 9);
    // Just inside both ends of the drawn part the pixels show the slider's colour. Past 468 they
    // do not, nor left of the slider at 313.
    EXPECT_EQ(shot.pixel(316, y) & 0xFFFFFF, 0x203060u);
    EXPECT_EQ(shot.pixel(end - 1, y) & 0xFFFFFF, 0x203060u);
    EXPECT_NE(shot.pixel(end + 1, y) & 0xFFFFFF, 0x203060u);
    EXPECT_NE(shot.pixel(313, y) & 0xFFFFFF, 0x203060u);
}

TEST_F(GameLevelsAndInputTest, TheOptionsPanelShowsItsControlsAndTheyChangeThePlayer)
{
    AddPlayers({"Ann"});
    ASSERT_TRUE(game->OpenOptionsScreenOverlayMessage(HLX_OPTIONS_PANEL_PICTURE).IsSuccess());
    ASSERT_NE(Overlay(HLX_BUTTON_MAIN_MENU), nullptr);
    EXPECT_EQ(Overlay(HLX_BUTTON_MAIN_MENU)->m_currentLocation.m_fX, 323.0f); // no level in progress
    EXPECT_EQ(Overlay(HLX_BUTTON_CONTINUE), nullptr);
    struct Control {
        std::uint32_t id;
        float x, y, z;
    };
    // The two sliders come first, then the full-screen and pointer boxes, each with its own place
    // and with consecutive depths starting at 32223.
    const Control controls[] = {{HLX_BUTTON_0000_057_A, 315, 212, 32223},
                                {HLX_BUTTON_0000_057_B, 315, 295, 32224},
                                {HLX_BUTTON_0000_056_A, 292, 342, 32225},
                                {HLX_BUTTON_0000_056_B, 292, 383, 32226}};
    for (const Control& c : controls) {
        CHLXSprite2D* sprite = Overlay(c.id);
        ASSERT_NE(sprite, nullptr) << c.id;
        EXPECT_EQ(sprite->m_currentLocation.m_fX, c.x);
        EXPECT_EQ(sprite->m_currentLocation.m_fY, c.y);
        EXPECT_EQ(sprite->m_currentLocation.m_fZ, c.z);
    }
    // The full-screen box shows frame 1 exactly when the game is full screen.
    EXPECT_EQ(Overlay(HLX_BUTTON_0000_056_A)->m_uiCurrentFrame, game->IsFullScreen() ? 1u : 0u);
    // No drawn pointer could be loaded here: the pointer box shows the system pointer.
    EXPECT_EQ(Overlay(HLX_BUTTON_0000_056_B)->m_uiCurrentFrame, 0u);

    ASSERT_TRUE(game->ToggleOptionsCheckBox(HLX_BUTTON_0000_056_B).IsSuccess());
    EXPECT_TRUE(game->CurrentPlayerPrefersSystemPointer());
    const bool wasFullScreen = game->IsFullScreen();
    // Toggling the full-screen box switches the mode, and the player's preference follows the new
    // mode.
    ASSERT_TRUE(game->ToggleOptionsCheckBox(HLX_BUTTON_0000_056_A).IsSuccess());
    EXPECT_NE(game->IsFullScreen(), wasFullScreen);
    EXPECT_EQ(game->CurrentPlayerPrefersFullScreen(), game->IsFullScreen());
    ASSERT_NE(Overlay(HLX_BUTTON_0000_056_A), nullptr); // painted again
    EXPECT_EQ(Overlay(HLX_BUTTON_0000_056_A)->m_uiCurrentFrame, game->IsFullScreen() ? 1u : 0u);

    // During a scene the panel also offers to go on.
    ASSERT_TRUE(game->OnHLXScreenOverlayMessageButtonActivation(HLX_BUTTON_CONTINUE).IsSuccess());
    // With a level set, the reopened panel moves Main menu from 323 to 237 to make room for
    // Continue at 417.
    ASSERT_TRUE(game->SetCurrentGameLevel(3, false, false).IsSuccess());
    ASSERT_TRUE(game->OpenOptionsScreenOverlayMessage(HLX_OPTIONS_PANEL_PICTURE).IsSuccess());
    EXPECT_EQ(Overlay(HLX_BUTTON_MAIN_MENU)->m_currentLocation.m_fX, 237.0f);
    ASSERT_NE(Overlay(HLX_BUTTON_CONTINUE), nullptr);
    EXPECT_EQ(Overlay(HLX_BUTTON_CONTINUE)->m_currentLocation.m_fX, 417.0f);
}

TEST_F(GameLevelsAndInputTest, ThePauseAndDeletePanelsCarryTheirTextsAndButtons)
{
    AddPlayers({"Ann"});
    ASSERT_TRUE(game->OpenIsPausedScreenOverlayMessage().IsSuccess());
    // The pause panel carries its text and both of its buttons.
    EXPECT_EQ(game->GetCurrentOverlayText(), "Game is paused");
    EXPECT_NE(Overlay(HLX_BUTTON_5555_011C), nullptr);
    EXPECT_NE(Overlay(HLX_BUTTON_MAIN_MENU), nullptr);
    ASSERT_TRUE(game->OnHLXScreenOverlayMessageButtonActivation(HLX_BUTTON_5555_011C).IsSuccess());

    ASSERT_TRUE(game->LoadConfirmDeleteUserScreenOverlayMessage(Now()).IsSuccess());
    // The confirmation quotes the current player's name.
    EXPECT_EQ(game->GetCurrentOverlayText(), "Are you sure you want to delete this player?: \"Ann\"");
    EXPECT_NE(Overlay(HLX_BUTTON_DELETE_YES), nullptr);
    EXPECT_NE(Overlay(HLX_BUTTON_DELETE_NO), nullptr);
}

TEST_F(GameLevelsAndInputTest, NameEntryOpensOnlyWithRoomForANewPlayer)
{
    bool room = false;
    ASSERT_TRUE(game->GetUsernameFromUser(room).IsSuccess());
    EXPECT_TRUE(room);
    EXPECT_TRUE(game->IsNameEntryActive());
    // The text box sits under the HLX_TEXT_INPUT_BOX identifier, alongside the untimed and timed
    // buttons.
    EXPECT_EQ(game->GetNameEntryBoxCopyID(), HLX_TEXT_INPUT_BOX);
    EXPECT_NE(Overlay(HLX_TEXT_INPUT_BOX), nullptr);
    EXPECT_NE(Overlay(HLX_BUTTON_UNTIMED), nullptr);
    EXPECT_NE(Overlay(HLX_BUTTON_TIMED), nullptr);
    ASSERT_TRUE(game->OnHLXScreenOverlayMessageButtonActivation(0).IsSuccess());

    StartGame();
    // Eleven players leave no room. The call still succeeds, but it reports no room and opens no
    // overlay.
    AddPlayers({"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9", "P10", "P11"});
    ASSERT_TRUE(game->GetUsernameFromUser(room).IsSuccess());
    EXPECT_FALSE(room);
    EXPECT_FALSE(game->IsOverlayMessageOpen());
}

TEST_F(GameLevelsAndInputTest, TheLoadingScreenAtZeroDrawsItsOutlineAndEmptyBar)
{
    game->GetWindow()->clear(0x000000);
    // At 0 progress the outline's top edge is at (200, 320), the pixel just inside it differs, and
    // the bar at (400, 330) is black.
    ASSERT_TRUE(game->UpdateLoadingProgressScreen(0.0f, false, 300, true, 0, 1198).IsSuccess());
    kit::Picture shot;
    ASSERT_TRUE(shot.captureBackBuffer());
    const std::uint32_t outline = shot.pixel(200, 320) & 0xFFFFFF;
    EXPECT_EQ(outline, 0x801B1Bu);                  // the outline's top edge
    EXPECT_EQ(shot.pixel(400, 330) & 0xFFFFFF, 0u); // the bar is still empty
    EXPECT_NE(shot.pixel(201, 321) & 0xFFFFFF, 0x801B1Bu);

    // At 0.5 the bar is filled at x 350 and still black at 450.
    ASSERT_TRUE(game->UpdateLoadingProgressScreen(0.5f, false, 300, false, 0, 1198).IsSuccess());
    ASSERT_TRUE(shot.captureBackBuffer());
    EXPECT_EQ(shot.pixel(350, 330) & 0xFFFFFF, 0xB02525u); // filled up to the middle
    EXPECT_EQ(shot.pixel(450, 330) & 0xFFFFFF, 0u);
}

} // namespace

namespace {

TEST_F(GameLevelsAndInputTest, TheChangePlayerDialogListsThePlayersAndMakesRoomForButtonsThatFit)
{
    AddPlayers({"Ann", "Bob"});
    ASSERT_TRUE(game->SwitchPlayer(1).IsSuccess());
    ASSERT_TRUE(game->LoadChangeUserScreenOverlayMessage().IsSuccess());
    // With two players and room for more, Continue to menu is at 504, New player at 143 and Delete
    // player at 324.
    EXPECT_EQ(Overlay(HLX_BUTTON_CONTINUE_TO_MENU)->m_currentLocation.m_fX, 504.0f);
    ASSERT_NE(Overlay(HLX_BUTTON_NEW_PLAYER), nullptr);
    EXPECT_EQ(Overlay(HLX_BUTTON_NEW_PLAYER)->m_currentLocation.m_fX, 143.0f);
    EXPECT_EQ(Overlay(HLX_BUTTON_DELETE_PLAYER)->m_currentLocation.m_fX, 324.0f);
    for (std::uint32_t slot = 1; slot <= 2; ++slot) {
        CHLXSprite2D* plate = Overlay(HLX_BUTTON_PLAYER_1 + slot - 1);
        ASSERT_NE(plate, nullptr) << slot;
        EXPECT_EQ(plate->m_description, slot == 1 ? "Ann" : "Bob");
        EXPECT_EQ(plate->m_currentLocation.m_fX, 198.0f);
        // Plates sit at x 198, one 32-pixel row each below 63, so slot 1 is at 95 and slot 2 at
        // 127.
        EXPECT_EQ(plate->m_currentLocation.m_fY, static_cast<float>(32 * slot + 63));
        EXPECT_EQ(plate->GetDescriptionStringText(), slot == 1 ? "Ann" : "Bob");
    }
    // The two filled plates' captions differ in colour.
    EXPECT_NE(Overlay(HLX_BUTTON_PLAYER_1)->m_uiCaptionColor, Overlay(HLX_BUTTON_PLAYER_1 + 1)->m_uiCaptionColor);
    EXPECT_EQ(Overlay(HLX_BUTTON_OK), nullptr); // elements without a button place none
    // Slots without a player show blank plates, each on its own row although they share identifiers.
    std::set<float> blankRows;
    // The nine empty slots, 3 to 11, give nine distinct rows, the first at 32 × 3 + 63 = 159.
    for (const CHLXSprite2D* sprite : game->GetSpriteManager()->OverlayMessageSprites()) {
        if (sprite->m_uiSpriteID == HLX_BUTTON_0000_058 || sprite->m_uiSpriteID == HLX_BUTTON_0000_059) {
            EXPECT_EQ(sprite->m_description, " ");
            blankRows.insert(sprite->m_currentLocation.m_fY);
        }
    }
    EXPECT_EQ(blankRows.size(), 9u);
    EXPECT_EQ(*blankRows.begin(), 32.0f * 3 + 63);
    ASSERT_TRUE(game->OnHLXScreenOverlayMessageButtonActivation(HLX_BUTTON_CONTINUE_TO_MENU).IsSuccess());

    // Nine more players fill all eleven slots. New player disappears, and Continue and Delete both
    // move 31 to the left, to 473 and 293.
    AddPlayers({"P3", "P4", "P5", "P6", "P7", "P8", "P9", "P10", "P11"});
    ASSERT_TRUE(game->LoadChangeUserScreenOverlayMessage().IsSuccess());
    EXPECT_EQ(Overlay(HLX_BUTTON_NEW_PLAYER), nullptr);
    EXPECT_EQ(Overlay(HLX_BUTTON_CONTINUE_TO_MENU)->m_currentLocation.m_fX, 473.0f);
    EXPECT_EQ(Overlay(HLX_BUTTON_DELETE_PLAYER)->m_currentLocation.m_fX, 293.0f);
    ASSERT_NE(Overlay(HLX_BUTTON_PLAYER_11), nullptr);
    // Slot 11's plate is at 32 × 11 + 63 = 415.
    EXPECT_EQ(Overlay(HLX_BUTTON_PLAYER_11)->m_currentLocation.m_fY, 32.0f * 11 + 63);
}

} // namespace
