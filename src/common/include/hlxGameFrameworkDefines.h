#pragma once
// Constants of the game framework (CHLXGame): level numbers it knows, clock rules, limits and
// the texts it shows itself.
#include <cstdint>

// Level numbers. Play levels are 1 to the level count (at most 239); intro levels -11111 to -1.
constexpr std::int32_t HLX_LEVEL_MENU = 0;
constexpr std::int32_t HLX_LEVEL_SPLASH = 67077;             // 0x10605
constexpr std::int32_t HLX_LEVEL_TITLE = 464670;             // 0x7171E
constexpr std::int32_t HLX_LEVEL_GAME_OVER = 67045;          // 0x105E5
constexpr std::int32_t HLX_LEVEL_QUIT_BY_USER = 3057684;     // 0x2EA814
constexpr std::int32_t HLX_LEVEL_GAME_COMPLETED = 229071377; // 0xDA75A11
constexpr std::int32_t HLX_LEVEL_HIGH_SCORES = 6031589;      // 0x5C08E5
constexpr std::int32_t HLX_LEVEL_STATISTICS = 359029;        // 0x57A75
constexpr std::int32_t HLX_LEVEL_CREDITS = 210686325;        // 0xC8ED175
constexpr std::int32_t HLX_LEVEL_INTRO = -11111;
constexpr std::int32_t HLX_LEVEL_FIRST_INTRO = -11111;
constexpr std::int32_t HLX_LEVEL_LAST_INTRO = -1;
constexpr std::int32_t HLX_LEVEL_FIRST_PLAY = 1;
constexpr std::int32_t HLX_LEVEL_LAST_PLAY = 239;
constexpr std::int32_t HLX_MAX_FIRST_LEVEL = 11110;
// No level (and no value) wherever a level is returned or stored.
constexpr std::int32_t HLX_NO_VALUE = 0x0BAD1BAD;

inline constexpr bool HLXIsPlayLevel(std::int32_t level)
{
    return level >= HLX_LEVEL_FIRST_PLAY && level <= HLX_LEVEL_LAST_PLAY;
}
inline constexpr bool HLXIsIntroLevel(std::int32_t level)
{
    return level >= HLX_LEVEL_FIRST_INTRO && level <= HLX_LEVEL_LAST_INTRO;
}

// Game clock and time slice.
// The character codes of "PRIO": a slice the game forces while it opens a message.
constexpr std::uint32_t HLX_FORCED_TIME_SLICE = 0x5052494Fu;
constexpr std::uint32_t HLX_MIN_MSEC_BETWEEN_TIME_SLICES = 5;
constexpr std::uint32_t HLX_NO_TIME = 0xFFFFFFFFu; // "-1" in a time field
constexpr std::uint32_t HLX_SCREEN_SAVER_CHECK_INTERVAL_IN_MSEC = 30000;
constexpr std::uint32_t HLX_AUDIO_SETTLE_WAIT_IN_MSEC = 123; // pause, clear screen, fades
constexpr std::uint32_t HLX_MUSIC_FADE_IN_STEP_WAIT_IN_MSEC = 111;
constexpr std::uint32_t HLX_FADE_IN_DURATION_IN_MSEC = 1000;

// Screen.
constexpr int HLX_DEFAULT_SCREEN_WIDTH = 800;
constexpr int HLX_DEFAULT_SCREEN_HEIGHT = 600;
constexpr int HLX_DEFAULT_COLOR_DEPTH = 32;
constexpr int HLX_DEFAULT_DESKTOP_WIDTH = 1024;
constexpr int HLX_DEFAULT_DESKTOP_HEIGHT = 768;
// A desktop smaller than this cannot hold the window: the game runs full screen.
constexpr int HLX_MIN_WINDOWED_DESKTOP_WIDTH = 1024;
constexpr int HLX_MIN_WINDOWED_DESKTOP_HEIGHT = 768;

// Identity.
constexpr std::size_t HLX_MAX_TITLE_LENGTH = 260;
constexpr const char* HLX_DEFAULT_CONTACT_TEXT = "support@quendara-silverpane.example";

// Players.
constexpr std::uint32_t HLX_MAX_PLAYER_SLOTS = 12;
constexpr int HLX_DEFAULT_VOLUME_PERCENT = 100;

// Sound effects are numbered 1 to this.
constexpr std::uint32_t HLX_SOUND_EFFECTS_COUNT = 42;
constexpr const char* HLX_SOUND_EFFECTS_FOLDER = "sounds\\soundEffects\\";

// Fonts (in the image root's fonts folder).
constexpr const char* HLX_FONT_MAIN_FILE = "images\\fonts\\itceras-demi-normal.ttf";
constexpr const char* HLX_FONT_DISPLAY_FILE = "images\\fonts\\blackletter-display.ttf";
constexpr int HLX_FONT_20_PIXEL_HEIGHT = 20;
constexpr int HLX_FONT_14_PIXEL_HEIGHT = 14;
constexpr int HLX_FONT_DISPLAY_PIXEL_HEIGHT = 24;

// Levels, score, hint tokens.
constexpr std::uint32_t HLX_MAX_HINT_TOKEN_SLOTS = 5;
constexpr std::uint32_t HLX_FIRST_RESERVED_SPRITE_ID = 195423005; // identifiers below are handed out
constexpr std::uint32_t HLX_DEFAULT_BLOCK_TIME_LIMIT_IN_SECONDS = 1500;

// Overlay layout before the game sets its own.
constexpr int HLX_DEFAULT_OVERLAY_LAYOUT[4] = {236, 106, 266, 180};

// The paused screen.
constexpr const char* HLX_PAUSED_TEXT = "Game is paused.  Click anywhere to resume.";
constexpr float HLX_PAUSED_SCREEN_OPACITY = 0.95f;
constexpr float HLX_PAUSED_TEXT_SPACING = 2.0f;
constexpr int HLX_PAUSED_TEXT_CHARACTER_WIDTH = 13;
constexpr const char* HLX_CANNOT_GO_WINDOWED_LINE_1 = "Unable to switch to windowed mode until your ";
constexpr const char* HLX_CANNOT_GO_WINDOWED_LINE_2 = "screen resolution is set to at least 1024x768";

// Action identifiers the key handler answers with (overlay buttons and keys of the reserved block).
constexpr std::uint32_t HLX_BUTTON_QUIT = 0xBA5EB1F;
constexpr std::uint32_t HLX_BUTTON_YES = 0xBA5EB28;
constexpr std::uint32_t HLX_BUTTON_NO = 0xBA5EB29;
constexpr std::uint32_t HLX_BUTTON_CONTINUE = 0xBA5EB2C;
constexpr std::uint32_t HLX_BUTTON_5555_011C = 0xBA5EB2E;
constexpr std::uint32_t HLX_BUTTON_OK = 0xBA5EB2F;
constexpr std::uint32_t HLX_BUTTON_SKIP = 0xBA5EB30;
constexpr std::uint32_t HLX_KEY_DIGIT_0 = 0xBA5EB57; // to HLX_KEY_DIGIT_0 + 9
constexpr std::uint32_t HLX_KEY_UP = 0xBA5EB61;
constexpr std::uint32_t HLX_KEY_LEFT = 0xBA5EB62;
constexpr std::uint32_t HLX_KEY_RIGHT = 0xBA5EB63;
constexpr std::uint32_t HLX_KEY_DOWN = 0xBA5EB64;
constexpr std::uint32_t HLX_KEY_HOME = 0xBA5EB65;
constexpr std::uint32_t HLX_KEY_ENTER = 0xBA5EB66;
constexpr std::uint32_t HLX_KEY_PLUS = 0xBA5EB6A;
constexpr std::uint32_t HLX_KEY_MINUS = 0xBA5EB6B;
