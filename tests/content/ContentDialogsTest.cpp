// The framework's dialogs with the generated data set: typing a player name with the game's
// sounds, confirming it, and a screenshot of every dialog over the main menu, kept as a test
// artefact (build folder, test-artefacts/dialogs/*.png) for people to look at.
#include "ContentGame.h"
#include "HLXGameEnvironment.h"
#include "HLXScreenshot.h"
#include "chlxGame.h"
#include "chlxSpriteManager.h"
#include "hlxOverlayDefines.h"

#include "kit/Input.h"
#include "kit/Picture.h"
#include "kit/Sample.h"
#include "kit/Window.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

// Each test gets a new game built on the generated data set and switched to the menu level, so no
// dialog or player carries over from an earlier test.
class ContentDialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CHLXResult result;
        game = MakeGameOnGeneratedData(result);
        // A failed ASSERT in SetUp stops the test before its body runs, and prints the result code
        // in hex with the file it names.
        ASSERT_TRUE(result.IsSuccess()) << std::hex << result.Code() << " " << result.File();
        // Without the required overlay buttons no dialog can be drawn, so the message points to
        // the data-set target instead of letting every later step fail.
        ASSERT_TRUE(game->GetOverlayButtonPrototypes().HasRequired(true))
            << "generate the data set first (qd_content): " << game->GetOverlayButtonPrototypes().LoadFailure();
        ASSERT_TRUE(game->SetCurrentGameLevel(HLX_LEVEL_MENU, false, false).IsSuccess());
    }

    // Resetting here destroys the game before the fixture's environment member, which is declared
    // first and so destroyed last anyway.
    void TearDown() override { game.reset(); }

    // A failed ASSERT inside this void helper ends only the helper, and the test goes on with the
    // failure recorded.
    void AddPlayers(std::initializer_list<const char*> names)
    {
        for (const char* name : names) {
            ASSERT_TRUE(game->SwitchPlayer(name, false, true, false).IsSuccess()) << name;
        }
    }

    // If the game clock cannot be read, this records a non-fatal failure and returns 0.
    std::uint32_t Now()
    {
        std::uint32_t now = 0;
        EXPECT_TRUE(game->GetGameTimeInMsec(now).IsSuccess());
        return now;
    }

    // The main menu picture as the scene the dialogs cover.
    void ShowMenu()
    {
        // The picture is blitted into the window first, because GrabBackgroundNoSprites takes what
        // is already drawn there as the background that later frames restore.
        kit::Picture menu;
        ASSERT_TRUE(menu.load(kit::Files::resolve("images\\backgrounds\\800x600\\4444_038a_en_TitleMenu.jpg")));
        menu.blit(0, 0, 800, 600, 0, 0);
        ASSERT_TRUE(game->GrabBackgroundNoSprites(true, false).IsSuccess());
    }

    // One frame of the open dialog (background, its sprites, the pointer), saved for viewing.
    void Screenshot(const std::string& name, int pointerX = 640, int pointerY = 560)
    {
        // The pointer is moved before the slice so it is drawn at the given spot, which is 640,560
        // unless the caller passes another one.
        kit::Input::warpPointer(pointerX, pointerY);
        // The environment is advanced by 20 before the slice.
        environment.advance(20);
        bool tooSoon = false;
        ASSERT_TRUE(game->OnTimeSlice(Now(), tooSoon, false, true).IsSuccess());
        // The file goes next to the game folder; for example, "pause-panel" becomes
        // test-artefacts/dialogs/pause-panel.png under QD_GAME_DIR's parent.
        const fs::path file = fs::path(QD_GAME_DIR).parent_path() / "test-artefacts" / "dialogs" / (name + ".png");
        EXPECT_TRUE(fixtures::SaveBackBuffer(file)) << file;
    }

    // Types one key into the open dialog.
    std::uint32_t Type(kit::Key key, bool shift = false)
    {
        // The key goes in as a key-press event whose flags carry Shift when asked. The returned
        // action is the button the dialog answers with, such as HLX_BUTTON_OK for Return.
        kit::EventRecord event;
        event.kind = kit::EventKeyPressed;
        event.kitKey = key;
        event.charOrFlags = shift ? kit::FlagShift : 0;
        std::uint32_t action = 0;
        EXPECT_TRUE(game->OnKeyPress(&event, 0, action, false).IsSuccess());
        return action;
    }
    // Key codes are upper-case characters. An upper-case letter is sent as itself with Shift, and
    // every other character goes through toupper without Shift. So 'i' sends 'I' unshifted, 'A'
    // sends 'A' shifted, and '7' sends '7' unshifted.
    void TypeText(const std::string& text)
    {
        for (char c : text) {
            const bool upper = c >= 'A' && c <= 'Z';
            Type(static_cast<kit::Key>(upper ? c : std::toupper(static_cast<unsigned char>(c))), upper);
        }
    }

    // The box's text is the m_description of the overlay sprite found by the name-entry box's copy
    // ID.
    std::string BoxText() { return game->FindOverlaySprite(game->GetNameEntryBoxCopyID())->m_description; }

    // Whether a sound effect started since the last call (each call stops them all).
    bool Played(std::uint32_t effect)
    {
        // The state is read before anything is stopped. Stopping click, type and refused
        // afterwards means the next call sees only sounds started after this one, so calls whose
        // result is ignored just clear the slate.
        const bool playing = game->GetSoundEffect(effect)->isPlaying();
        for (std::uint32_t i : {HLX_SOUND_CLICK, HLX_SOUND_TYPE, HLX_SOUND_REFUSED}) {
            game->GetSoundEffect(i)->stop();
        }
        return playing;
    }

    // Game and environment both live for one test.
    HLXGameEnvironment environment;
    std::unique_ptr<CHLXGame> game;
};

TEST_F(ContentDialogsTest, TypingANameKeepsSeventeenCharactersAndClicksWhenAKeyIsRefused)
{
    bool room = false;
    // The name dialog opens empty, and the Played call after it clears any sound left from opening
    // it.
    ASSERT_TRUE(game->GetUsernameFromUser(room).IsSuccess());
    Played(HLX_SOUND_TYPE);

    // Narrow letters, so that seventeen of them fit the box.
    TypeText("ilililililililili");
    EXPECT_EQ(BoxText(), "ilililililililili");
    // An accepted key plays the typing sound and never the click.
    EXPECT_FALSE(game->GetSoundEffect(HLX_SOUND_CLICK)->isPlaying());
    EXPECT_TRUE(Played(HLX_SOUND_TYPE));

    Type(static_cast<kit::Key>('L')); // the eighteenth
    EXPECT_EQ(BoxText(), "ilililililililili");
    // The eighteenth key leaves the box unchanged and answers with the click instead.
    EXPECT_TRUE(Played(HLX_SOUND_CLICK));

    // Seventeen backspaces remove the seventeen letters one at a time.
    for (int i = 0; i < 17; ++i) {
        Type(kit::KeyBackspace);
    }
    EXPECT_EQ(BoxText(), "");
    // This clears the clicks of the backspaces, so the next check sees only the Delete key's
    // sound.
    Played(HLX_SOUND_CLICK);
    Type(kit::KeyDelete); // nothing left to delete: only the click of a key that did nothing
    EXPECT_EQ(BoxText(), "");
    EXPECT_FALSE(game->GetSoundEffect(HLX_SOUND_TYPE)->isPlaying());
    EXPECT_TRUE(Played(HLX_SOUND_CLICK));

    // Digits only without Shift; Return answers OK without typing anything.
    Type(static_cast<kit::Key>('7'), true);
    // Shift with a digit adds nothing to the box.
    EXPECT_EQ(BoxText(), "");
    // Return reports OK even with an empty box, but the dialog stays open.
    EXPECT_EQ(Type(kit::KeyReturn), HLX_BUTTON_OK);
    EXPECT_EQ(BoxText(), "");
    EXPECT_TRUE(game->IsOverlayMessageOpen());
}

TEST_F(ContentDialogsTest, AnExistingNameInOtherCaseIsMarkedAndRefusedWithItsSound)
{
    // "Ann" is a saved player before the dialog opens, so typing "aNN" matches it without regard
    // to case.
    AddPlayers({"Ann"});
    bool room = false;
    ASSERT_TRUE(game->GetUsernameFromUser(room).IsSuccess());
    TypeText("aNN");
    // The sprite under HLX_BUTTON_UNTIMED is the label that shows the warning in place of the mode
    // prompt, with the caption colour pinned to an exact value.
    CHLXSprite2D* label = game->FindOverlaySprite(HLX_BUTTON_UNTIMED);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetDescriptionStringText(), "(That username exists)");
    EXPECT_EQ(label->m_uiCaptionColor, 0xFFFAAA00u);

    // accepted starts true, so the false that follows can only come from the refused confirmation.
    bool accepted = true;
    Played(HLX_SOUND_REFUSED);
    // Confirming a taken name keeps the dialog and name entry open, so the player can keep typing.
    ASSERT_TRUE(game->ConfirmUsernameFromUser(HLX_BUTTON_TIMED, accepted).IsSuccess());
    EXPECT_FALSE(accepted);
    EXPECT_TRUE(Played(HLX_SOUND_REFUSED));
    EXPECT_TRUE(game->IsOverlayMessageOpen());
    EXPECT_TRUE(game->IsNameEntryActive());

    // "aNNe" matches no player, so the label returns to the prompt in white.
    TypeText("e");
    EXPECT_EQ(label->GetDescriptionStringText(), "Choose Play Mode:");
    EXPECT_EQ(label->m_uiCaptionColor, 0xFFFFFFFFu);
    ASSERT_TRUE(game->ConfirmUsernameFromUser(HLX_BUTTON_TIMED, accepted).IsSuccess());
    EXPECT_TRUE(accepted);
    // The name is kept as typed, mixed case included. The timed button selects timed play, leaves
    // the mode choice pending and closes the dialog.
    EXPECT_EQ(game->GetEnteredName(), "aNNe");
    EXPECT_TRUE(game->IsTimedPlayChosen());
    EXPECT_TRUE(game->IsModeChoicePending());
    EXPECT_FALSE(game->IsNameEntryActive());
    EXPECT_FALSE(game->IsOverlayMessageOpen());
}

TEST_F(ContentDialogsTest, EveryDialogLooksFinished)
{
    // Three saved players are in place before the dialogs that act on players open.
    AddPlayers({"Ann", "Bob", "Cyd"});
    // Each dialog follows the same steps: a fresh menu background, open, screenshot, then a button
    // activation that closes it, so the next one starts with no dialog open.
    ShowMenu();
    ASSERT_TRUE(game->OpenIsPausedScreenOverlayMessage().IsSuccess());
    Screenshot("pause-panel");
    // The pause panel is closed through HLX_BUTTON_5555_011C.
    ASSERT_TRUE(game->OnHLXScreenOverlayMessageButtonActivation(HLX_BUTTON_5555_011C).IsSuccess());

    ShowMenu();
    // The volumes are set on the current player before the options panel opens, so the panel is
    // drawn with them. Its screenshot moves the pointer to 420,300.
    game->GetCurrentPlayer()->m_CurrentGame.m_ucMusicVolume = 70;
    game->GetCurrentPlayer()->m_CurrentGame.m_ucSoundEffectsVolume = 40;
    ASSERT_TRUE(game->OpenOptionsScreenOverlayMessage(HLX_OPTIONS_PANEL_PICTURE).IsSuccess());
    Screenshot("options-panel", 420, 300);
    ASSERT_TRUE(game->OnHLXScreenOverlayMessageButtonActivation(HLX_BUTTON_MAIN_MENU).IsSuccess());

    ShowMenu();
    bool room = false;
    ASSERT_TRUE(game->GetUsernameFromUser(room).IsSuccess());
    TypeText("Quendara");
    Screenshot("name-entry");
    // Activating button ID 0 closes the name dialog.
    ASSERT_TRUE(game->OnHLXScreenOverlayMessageButtonActivation(0).IsSuccess());

    ShowMenu();
    ASSERT_TRUE(game->LoadConfirmDeleteUserScreenOverlayMessage(Now()).IsSuccess());
    Screenshot("delete-confirmation");
    ASSERT_TRUE(game->OnHLXScreenOverlayMessageButtonActivation(HLX_BUTTON_DELETE_NO).IsSuccess());

    ShowMenu();
    ASSERT_TRUE(game->LoadChangeUserScreenOverlayMessage().IsSuccess());
    Screenshot("change-player");
    ASSERT_TRUE(game->OnHLXScreenOverlayMessageButtonActivation(HLX_BUTTON_CONTINUE_TO_MENU).IsSuccess());

    ShowMenu();
    bool closed = true;
    // OnClose brings up the quit question that the screenshot shows. closed starts true.
    ASSERT_TRUE(game->OnClose(closed, false).IsSuccess());
    Screenshot("quit-question");
    ASSERT_TRUE(game->OnHLXScreenOverlayMessageButtonActivation(HLX_BUTTON_NO).IsSuccess());

    ShowMenu();
    // A message with a drawn frame is built from designated fields: text, start time, panel kind,
    // 316 by 220 size, font size 24 and a Continue button.
    ASSERT_TRUE(
        game->HLXScreenOverlayMessage({.text = "The Main Gate\r\n\r\nFind the listed items hidden in the scene.",
                                       .uiStartTimeInMsec = Now(),
                                       .panel = HLXOverlayPanel::DrawnFrame,
                                       .iWidth = 316,
                                       .iHeight = 220,
                                       .iFontSize = 24,
                                       .uiFirstButtonID = HLX_BUTTON_CONTINUE})
            .IsSuccess());
    Screenshot("drawn-frame-message");
    ASSERT_TRUE(game->OnHLXScreenOverlayMessageButtonActivation(HLX_BUTTON_CONTINUE).IsSuccess());

    // The loading screen has no menu under it. It is drawn on a cleared black window at progress 0
    // and then 0.4, and saved straight from the back buffer without a time slice.
    game->GetWindow()->clear(0x000000);
    ASSERT_TRUE(game->UpdateLoadingProgressScreen(0.0f, false, 300, true, 0, 1198).IsSuccess());
    ASSERT_TRUE(game->UpdateLoadingProgressScreen(0.4f, false, 300, true, 0, 1198).IsSuccess());
    EXPECT_TRUE(
        fixtures::SaveBackBuffer(fs::path(QD_GAME_DIR).parent_path() / "test-artefacts" / "dialogs" / "loading.png"));
}

} // namespace
