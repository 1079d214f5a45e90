/*
 * Runs the start-up screens. ShowPicturesFading fades each splash or title picture in, holds it,
 * fades it out, and leaves a black background behind. LoadMenu draws the menu picture and welcome
 * lines into the background, then builds the menu buttons from .hli files, lends each one to the
 * overlay button prototypes and inserts a copy of it into the sprite manager. LoadIntroLetter
 * fades the letter in and keeps it as the background. m_pFadingPicture and m_pMenuPicture live
 * only while a screen is being built, and Release frees them along with the buttons.
 */
#include "screens/start/chlxStartScreens.h"

#include "chlxGameQuendara_Silverpane.h"
#include "chlxSprite.h"
#include "chlxSpriteManager.h"
#include "hlxOverlayDefines.h"
#include "hlxQuendara_Silverpane_defines.h"

#include "kit/Clock.h"
#include "kit/Files.h"
#include "kit/Picture.h"
#include "kit/Window.h"

#include <algorithm>

// Each entry holds the button ID, its .hli file under HLX_OVERLAY_BUTTONS_FOLDER, and its x, y and
// z; the index of an entry is the index of its sprite in m_apMenuButtons.
const std::array<HLXMenuButton, HLX_MENU_BUTTONS_COUNT> HLX_MENU_BUTTONS = {{
    {HLX_BUTTON_PLAY, "5555_001c.hli", 282.0f, 400.0f, 32220.0f},
    {HLX_BUTTON_QUIT, "5555_002c.hli", 537.0f, 438.0f, 32221.0f},
    {HLX_BUTTON_CHANGE_PLAYER, "5555_004c.hli", 23.0f, 438.0f, 32219.0f},
    {HLX_BUTTON_OPTIONS, "5555_003c.hli", 282.0f, 505.0f, 32218.0f},
    {HLX_BUTTON_JOURNAL, "0000_067.hli", 715.0f, 562.0f, 32221.0f},
    // Under Quit, in the room the menu picture leaves free; the five above stay where they are.
    {HLX_BUTTON_HIGH_SCORES, "5555_030.hli", 537.0f, 505.0f, 32217.0f},
}};

CHLXStartScreens::CHLXStartScreens(CHLXGame_Quendara_Silverpane& ref_game) : m_game(ref_game) {}

CHLXStartScreens::~CHLXStartScreens() { Release(); }

void CHLXStartScreens::Release()
{
    m_pFadingPicture.reset();
    m_pMenuPicture.reset();
    ReleaseMenuButtons();
}

// The prototype is un-lent before the sprite is closed and freed, so the prototypes are never left
// pointing at a destroyed button.
void CHLXStartScreens::ReleaseMenuButtons()
{
    for (std::size_t i = 0; i < HLX_MENU_BUTTONS_COUNT; ++i) {
        if (m_apMenuButtons[i] != nullptr) {
            m_game.GetOverlayButtonPrototypes().Lend(HLX_MENU_BUTTONS[i].uiID, nullptr);
            m_apMenuButtons[i]->Close();
            m_apMenuButtons[i].reset();
        }
    }
}

CHLXResult CHLXStartScreens::LoadPicture(const char* path, std::unique_ptr<kit::Picture>& ref_picture)
{
    // A null, empty or too-long path fails before anything loads; the message names the path, or
    // starts with empty text for null.
    if (path == nullptr || *path == '\0' || std::string(path).size() >= HLX_MAX_PICTURE_PATH_LENGTH) {
        CHLXResult failed = HLX_RESULT(HLX_ERR_FILE_OPEN);
        failed.SetFile(std::string(path != nullptr ? path : "") + ": no picture name, or a path too long");
        return failed;
    }
    // An existing picture object is reused. A failed load frees it, so a null pointer tells the
    // caller that nothing is loaded.
    if (ref_picture == nullptr) {
        ref_picture = std::make_unique<kit::Picture>();
    }
    const kit::Status loaded = ref_picture->load(kit::Files::resolve(path));
    if (!loaded) {
        ref_picture.reset();
        CHLXResult failed = HLX_RESULT(HLX_ERR_LOAD_IMAGE);
        failed.SetFile(std::string(path) + ": " + loaded.message);
        return failed;
    }
    return HLX_SUCCESS();
}

// Shows each picture in turn and stops at a quit request, a confirmed quit or the first error.
// While no error has occurred, including after a quit break, it then clears to black and grabs
// that as the background.
CHLXResult CHLXStartScreens::ShowPicturesFading(const std::vector<const char*>& pictures)
{
    kit::Window* window = m_game.GetWindow();
    if (window == nullptr) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    // The fade is capped at half the show time, so the hold can never go below zero. For example,
    // 3000 ms shown with a 1000 ms fade limit gives a fade of 1000 and a hold of 1000, and 1500 ms
    // shown gives a fade of 750 and a hold of 0.
    const std::uint32_t fade = std::min(HLX_SPLASH_LONGEST_FADE_IN_MSEC, HLX_SPLASH_SHOW_TIME_IN_MSEC / 2);
    const std::uint32_t hold = HLX_SPLASH_SHOW_TIME_IN_MSEC - 2 * fade;
    const int width = m_game.GetScreenWidth();
    const int height = m_game.GetScreenHeight();
    CHLXResult result = HLX_SUCCESS();
    for (const char* path : pictures) {
        if (window->isQuitRequested() || m_game.IsQuitConfirmed()) {
            break;
        }
        result = LoadPicture(path, m_pFadingPicture);
        if (result.IsSuccess()) {
            result = m_game.FadeImage(m_pFadingPicture.get(), fade, HLX_FADE_IN_BY_BRIGHTNESS, 0, 0, width, height);
        }
        // Held at full brightness, drawn every step so the window keeps answering.
        const std::uint32_t start = kit::Clock::milliseconds();
        // The hold runs only after a successful load and fade-in, so the picture pointer is set
        // whenever it is drawn; the unsigned time difference stays right across a clock wrap.
        while (result.IsSuccess() && !window->isQuitRequested() && kit::Clock::milliseconds() - start < hold) {
            m_pFadingPicture->blitStretched(0.0f, 0.0f, static_cast<float>(m_pFadingPicture->width()),
                                            static_cast<float>(m_pFadingPicture->height()), 0.0f, 0.0f,
                                            static_cast<float>(width), static_cast<float>(height));
            window->present();
            kit::Clock::sleep(HLX_SPLASH_HOLD_STEP_IN_MSEC);
        }
        if (result.IsSuccess()) {
            result = m_game.FadeImage(m_pFadingPicture.get(), fade, HLX_FADE_OUT_BY_BRIGHTNESS, 0, 0, width, height);
        }
        // Each picture is freed before the next one loads, so only one is held at a time.
        m_pFadingPicture.reset();
        if (!result.IsSuccess()) {
            break;
        }
    }
    // The slice draws black under the sprites until the next screen draws its own.
    if (result.IsSuccess()) {
        result = m_game.ClearScreen(0x000000, false);
    }
    if (result.IsSuccess()) {
        result = m_game.GrabBackgroundNoSprites(true, false);
    }
    return result;
}

CHLXResult CHLXStartScreens::LoadSplash()
{
    // The splash table is copied into a vector, keeping its order.
    return ShowPicturesFading(std::vector<const char*>(std::begin(HLX_SPLASH_PICTURES), std::end(HLX_SPLASH_PICTURES)));
}

CHLXResult CHLXStartScreens::LoadTitle() { return ShowPicturesFading({HLX_TITLE_PICTURE}); }

CHLXResult CHLXStartScreens::PlaceMenuButtons(std::uint32_t uiTimeInMsec, float& ref_fChangePlayerHeight)
{
    // Old buttons are released first, so a second call replaces the buttons instead of adding to
    // them.
    ReleaseMenuButtons();
    for (std::size_t i = 0; i < HLX_MENU_BUTTONS_COUNT; ++i) {
        const HLXMenuButton& button = HLX_MENU_BUTTONS[i];
        auto sprite = std::make_unique<CHLXSprite2D>();
        CHLXSpriteLoadOptions options;
        // The path keeps the button at its table position with zero velocity, for an indefinite
        // life starting at uiTimeInMsec.
        options.path = CHLXPath4D(CHLXVector3D(button.fX, button.fY, button.fZ), CHLXVector3D(0.0f, 0.0f, 0.0f),
                                  uiTimeInMsec, HLX_TIME_INDEFINITE_FLOAT, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
        options.birthTimeInMsec = uiTimeInMsec;
        const std::string path = std::string(HLX_OVERLAY_BUTTONS_FOLDER) + button.file;
        CHLXResult result = sprite->InitializeFromHliFile(button.uiID, &m_game, path.c_str(), options);
        // A failed button returns at once; the buttons placed before it stay owned and lent until
        // ReleaseMenuButtons.
        if (result.IsError()) {
            return result;
        }
        if (button.uiID == HLX_BUTTON_CHANGE_PLAYER) {
            // The change-player button's frame height is reported so LoadMenu can move the 'not
            // you' line down by it.
            ref_fChangePlayerHeight = static_cast<float>(sprite->m_uiFrameHeight);
        }
        m_game.GetOverlayButtonPrototypes().Lend(button.uiID, sprite.get());
        m_apMenuButtons[i] = std::move(sprite);
    }
    return HLX_SUCCESS();
}

// Draws the text twice, first as a shadow 1 pixel left and 1 pixel down, then the text over it.
// The line goes into m_menuLines even if the drawing fails.
CHLXResult CHLXStartScreens::DrawShadowedLine(const std::string& text, int iX, int iY, int iFontSize)
{
    int width = 0;
    CHLXResult result =
        m_game.DrawString(text, iX - 1, iY + 1, 0, false, iFontSize, width, 0.0f, HLX_MENU_SHADOW_COLOR);
    if (result.IsSuccess()) {
        result = m_game.DrawString(text, iX, iY, 0, false, iFontSize, width, 0.0f, HLX_MENU_TEXT_COLOR);
    }
    m_menuLines.push_back(text);
    return result;
}

CHLXResult CHLXStartScreens::LoadMenu()
{
    kit::Window* window = m_game.GetWindow();
    CHLXSpriteManager* manager = m_game.GetSpriteManager();
    if (window == nullptr || manager == nullptr) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    // Game time, the picture and the buttons must all succeed before anything is drawn; any
    // failure returns with the window untouched.
    std::uint32_t now = 0;
    CHLXResult result = m_game.GetGameTimeInMsec(now);
    if (result.IsSuccess()) {
        result = LoadPicture(HLX_MENU_PICTURE, m_pMenuPicture);
    }
    float changePlayerHeight = 0.0f;
    if (result.IsSuccess()) {
        result = PlaceMenuButtons(now, changePlayerHeight);
    }
    if (!result.IsSuccess()) {
        return result;
    }
    // Picture and lines go into the background the slice draws under the buttons.
    window->clear(0x000000);
    m_pMenuPicture->blitStretched(0.0f, 0.0f, static_cast<float>(m_pMenuPicture->width()),
                                  static_cast<float>(m_pMenuPicture->height()), 0.0f, 0.0f,
                                  static_cast<float>(m_game.GetScreenWidth()),
                                  static_cast<float>(m_game.GetScreenHeight()));
    m_menuLines.clear();
    // A first start has no player yet: the welcome waits for the name.
    if (const CHLXPlayer* player = m_game.GetCurrentPlayer(); player != nullptr && !player->Name().empty()) {
        result = DrawShadowedLine(HLX_MENU_WELCOME, HLX_MENU_WELCOME_X, HLX_MENU_WELCOME_Y, HLX_MENU_LINE_FONT_SIZE);
        // KeepFirstError lets the remaining lines draw after a failure while the first error is
        // still reported.
        result.KeepFirstError(
            DrawShadowedLine(player->Name() + "!", HLX_MENU_WELCOME_X, HLX_MENU_NAME_Y, HLX_MENU_LINE_FONT_SIZE));
        result.KeepFirstError(DrawShadowedLine(HLX_MENU_NOT_YOU, HLX_MENU_NOT_YOU_X,
                                               HLX_MENU_NOT_YOU_Y + static_cast<int>(changePlayerHeight),
                                               HLX_MENU_NOT_YOU_FONT_SIZE));
    }
    if (result.IsSuccess()) {
        result = m_game.GrabBackgroundNoSprites(true, false);
    }
    // The picture is needed only for the grabbed background, so it is freed whether or not the
    // grab succeeded.
    m_pMenuPicture.reset();
    // Each button is inserted into the sprite manager as a copy under its own ID, while the
    // original stays in m_apMenuButtons for the prototypes. The first failure stops the remaining
    // buttons.
    for (std::size_t i = 0; i < HLX_MENU_BUTTONS_COUNT && result.IsSuccess(); ++i) {
        bool sameZ = false;
        bool collided = false;
        result = manager->InsertSpriteAsCopy(m_apMenuButtons[i].get(), now, true, 0, HLX_MENU_BUTTONS[i].uiID, sameZ,
                                             collided, false, false, false, false, false);
        // Drawn at once too: a message opened over the new menu (a first start's name entry)
        // freezes the screen as it is now, buttons included.
        if (result.IsSuccess()) {
            result = m_apMenuButtons[i]->Blit(false, false, false, 0, 0, false, false);
        }
    }
    return result;
}

// Fades the intro letter in over HLX_INTRO_FADE_IN_MSEC and grabs it as the background. A quit
// request skips the fade, and the picture is freed either way.
CHLXResult CHLXStartScreens::LoadIntroLetter()
{
    kit::Window* window = m_game.GetWindow();
    if (window == nullptr) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    CHLXResult result = LoadPicture(HLX_INTRO_LETTER_PICTURE, m_pFadingPicture);
    if (result.IsSuccess() && !window->isQuitRequested()) {
        result = m_game.FadeImage(m_pFadingPicture.get(), HLX_INTRO_FADE_IN_MSEC, HLX_FADE_IN_BY_BRIGHTNESS, 0, 0,
                                  m_game.GetScreenWidth(), m_game.GetScreenHeight());
        // The letter stays as the background under the pointer until a click goes on.
        if (result.IsSuccess()) {
            result = m_game.GrabBackgroundNoSprites(true, false);
        }
    }
    m_pFadingPicture.reset();
    return result;
}
