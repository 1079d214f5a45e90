#pragma once
// The screens around the play: the splash with the studio logos, the title, the main menu with
// its five buttons and its welcome lines, the intro letter, and the three placeholder screens
// (high scores, statistics, credits). Each loader builds its screen after the game has made its
// level current; the pictures are owned here and released by the matching unload.
#include "hlxError.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kit {
class Picture;
}
class CHLXSprite2D;
class CHLXGame_Quendara_Silverpane;

// The splash list and the title picture, shown in turn, each faded in and out.
constexpr const char* HLX_SPLASH_PICTURES[] = {
    "images\\backgrounds\\800x600\\splash_logo1.jpg",
    "images\\backgrounds\\800x600\\splash_logo2.jpg",
};
constexpr const char* HLX_TITLE_PICTURE = "images\\backgrounds\\800x600\\title.jpg";
constexpr std::uint32_t HLX_SPLASH_SHOW_TIME_IN_MSEC = 2000;
constexpr std::uint32_t HLX_SPLASH_LONGEST_FADE_IN_MSEC = 500;
constexpr std::uint32_t HLX_SPLASH_HOLD_STEP_IN_MSEC = 20;
constexpr const char* HLX_INTRO_LETTER_PICTURE = "images\\backgrounds\\800x600\\0000_043_IntroLetterV5.jpg";
constexpr std::uint32_t HLX_INTRO_FADE_IN_MSEC = 1000;
constexpr std::size_t HLX_MAX_PICTURE_PATH_LENGTH = 260;

// The main menu: its picture, six buttons and three lines of text (white over a black shadow).
constexpr const char* HLX_MENU_PICTURE = "images\\backgrounds\\800x600\\4444_038a_en_TitleMenu.jpg";
struct HLXMenuButton {
    std::uint32_t uiID;
    const char* file; // in "images\sprites\buttons\"
    float fX;
    float fY;
    float fZ;
};
constexpr std::size_t HLX_MENU_BUTTONS_COUNT = 6; // the five of the menu picture and High Scores
extern const std::array<HLXMenuButton, HLX_MENU_BUTTONS_COUNT> HLX_MENU_BUTTONS;
constexpr const char* HLX_MENU_WELCOME = "Welcome: ";
constexpr const char* HLX_MENU_NOT_YOU = "Not you? Click here  ^";
constexpr int HLX_MENU_WELCOME_X = 13;
constexpr int HLX_MENU_WELCOME_Y = 388;
constexpr int HLX_MENU_NAME_Y = 408;
constexpr int HLX_MENU_NOT_YOU_X = 63;
constexpr int HLX_MENU_NOT_YOU_Y = 441; // plus the change-player button's height
constexpr int HLX_MENU_LINE_FONT_SIZE = 20;
constexpr int HLX_MENU_NOT_YOU_FONT_SIZE = 14;
constexpr std::uint32_t HLX_MENU_TEXT_COLOR = 0xFFFFFFFFu;
constexpr std::uint32_t HLX_MENU_SHADOW_COLOR = 0xFF000000u;

class CHLXStartScreens {
public:
    explicit CHLXStartScreens(CHLXGame_Quendara_Silverpane& ref_game);
    ~CHLXStartScreens();
    CHLXStartScreens(const CHLXStartScreens&) = delete;
    CHLXStartScreens& operator=(const CHLXStartScreens&) = delete;

    // The logos in turn, each faded in and out over 2000 ms, until the list ends or the window
    // closes; the last frame stays on screen.
    CHLXResult LoadSplash();
    CHLXResult LoadTitle();
    // Picture, buttons (lent to the overlay prototypes, inserted into the sprite manager) and the
    // three lines, drawn into the background the slice shows under the sprites.
    CHLXResult LoadMenu();
    // The intro letter, faded in over 1000 ms; the picture is released and its last frame stays.
    CHLXResult LoadIntroLetter();

    // Releases the pictures and the menu's button prototypes (Close, and the menu's unload).
    void Release();
    // The drawn menu texts (for tests and the screenshots): the three lines in order.
    const std::vector<std::string>& MenuLines() const { return m_menuLines; }

private:
    CHLXResult LoadPicture(const char* path, std::unique_ptr<kit::Picture>& ref_picture);
    CHLXResult ShowPicturesFading(const std::vector<const char*>& pictures);
    CHLXResult PlaceMenuButtons(std::uint32_t uiTimeInMsec, float& ref_fChangePlayerHeight);
    CHLXResult DrawShadowedLine(const std::string& text, int iX, int iY, int iFontSize);
    void ReleaseMenuButtons();

    CHLXGame_Quendara_Silverpane& m_game;
    std::unique_ptr<kit::Picture> m_pFadingPicture; // the splash, title or intro picture being shown
    std::unique_ptr<kit::Picture> m_pMenuPicture;
    std::array<std::unique_ptr<CHLXSprite2D>, HLX_MENU_BUTTONS_COUNT> m_apMenuButtons;
    std::vector<std::string> m_menuLines;
};
