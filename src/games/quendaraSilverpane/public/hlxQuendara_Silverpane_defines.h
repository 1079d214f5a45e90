#pragma once
// Constants of Quendara: Silverpane: what the game hands the framework at start-up, its play
// states and its blocks of play levels.
#include "hlxGameFrameworkDefines.h"

#include <cstdint>

constexpr const char* HLX_GAME_TITLE = "Quendara: Silverpane";
constexpr const char* HLX_GAME_DATA_FOLDER_NAME = "Qd-Sp";
constexpr const char* HLX_GAME_CONTACT_TEXT = "support@quendara-silverpane.example";
constexpr const char* HLX_GAME_IMAGE_ROOT = "images\\";
// Where an installed game's data lies from its executable, and the folder that marks game data.
constexpr const char* HLX_GAME_INSTALLED_DATA_FOLDER = "../share/quendara-silverpane";
constexpr const char* HLX_GAME_DATA_MARKER_FOLDER = "images";
// The menu's sixth button, the game's own: the high scores and the player's figures.
constexpr std::uint32_t HLX_BUTTON_HIGH_SCORES = 0xBA5EB54;

// What the game hands the framework's Initialize.
constexpr int HLX_GAME_SCREEN_WIDTH = 800;
constexpr int HLX_GAME_SCREEN_HEIGHT = 600;
constexpr int HLX_GAME_COLOR_DEPTH = 32;
constexpr int HLX_GAME_SHAKE_AREA_WIDTH = 800;
constexpr int HLX_GAME_SHAKE_AREA_HEIGHT = 600;
constexpr std::int32_t HLX_GAME_FIRST_LEVEL = 1;
constexpr std::int32_t HLX_GAME_LEVELS_COUNT = 73;
constexpr std::uint32_t HLX_GAME_HINT_TOKEN_SLOTS = 5;
constexpr std::uint32_t HLX_GAME_HINT_TOKEN_BASE_ID = 0xC000234;
constexpr float HLX_GAME_HINT_TOKEN_COST = 95.0f;
constexpr const char* HLX_GAME_OVERLAY_BACKGROUND_LARGE =
    "images\\backgrounds\\screenOverlayBg\\4444_024c_ScreenOverlayMessageLgBkgdV3.png";
constexpr const char* HLX_GAME_OVERLAY_BACKGROUND_EXTRA_LARGE =
    "images\\backgrounds\\screenOverlayBg\\4444_024f_ScreenOverlayMessageXLBkgdV3.png";
constexpr int HLX_GAME_OVERLAY_LARGE_WIDTH = 266;
constexpr int HLX_GAME_OVERLAY_LARGE_HEIGHT = 180;
constexpr int HLX_GAME_OVERLAY_EXTRA_LARGE_WIDTH = 256;
constexpr int HLX_GAME_OVERLAY_EXTRA_LARGE_HEIGHT = 264;
constexpr const char* HLX_GAME_CURSOR_SPRITE = "images\\sprites\\cursors\\0000_064a_PurpleCursor.hli";
constexpr const char* HLX_GAME_MIRROR_CURSOR_SPRITE =
    "images\\sprites\\cursors\\0000_039c_MagnifyingGlassMouseCursorGuide.hli";

// Music of the splash, title, menu and intro screens.
constexpr const char* HLX_GAME_MENU_MUSIC = "sounds\\soundEffects\\..\\music\\PT_44186_UneasyMoments.ogg";
constexpr std::uint32_t HLX_GAME_OVER_SOUND_EFFECT = 2; // the magic wand
constexpr std::uint32_t HLX_GAME_OVER_MUSIC_STOP_WAIT_IN_MSEC = 500;
constexpr std::uint32_t HLX_GAME_OVER_FADE_IN_MSEC = 1470;
// The kinds of the framework's FadeImage the screens use.
constexpr int HLX_FADE_IN_BY_BRIGHTNESS = 1;
constexpr int HLX_FADE_OUT_BY_BRIGHTNESS = 2;

// Play states (m_iPlayState); the play level's own are in hlxPlaySceneDefines.h.
constexpr std::int32_t HLX_PLAY_STATE_NONE = 0;
constexpr std::int32_t HLX_PLAY_STATE_LEVEL_LOADED = 3;
constexpr std::int32_t HLX_PLAY_STATE_SEARCHING = 16;
constexpr std::int32_t HLX_PLAY_STATE_ALL_FOUND = 22;
constexpr std::int32_t HLX_PLAY_STATE_MINI_GAME_SOLVED = 31;
constexpr std::int32_t HLX_PLAY_STATE_MINI_GAME_REWARD = 32;
constexpr std::int32_t HLX_PLAY_STATE_LEAVE_FOR_MAP_AFTER_MINI_GAME = 35;

// Texts and sounds of the screens around the play.
constexpr const char* HLX_GAME_WON_FIRST_TEXT =
    "You Won!\r\n\r\nYou have unlocked the \"Mirrored Scenes\" gameplay mode!  Would you like to play again?";
constexpr const char* HLX_GAME_WON_AGAIN_TEXT = "You Won!\r\n\r\nBrilliant!  Would you like to play again?";
constexpr const char* HLX_CHOOSE_VERSION_TEXT =
    "Choose a version of Silverpane to play: Original Scenes or Mirrored Scenes:";
constexpr const char* HLX_CHOOSE_VERSION_LOCKED_TEXT = "\r\n(Finish Original to unlock Mirrored):";
// The version question's box (the extra-large panel, a little wider and lower); "You Won!" uses it too.
constexpr int HLX_VERSION_QUESTION_WIDTH = HLX_GAME_OVERLAY_EXTRA_LARGE_WIDTH + 20;
constexpr int HLX_VERSION_QUESTION_HEIGHT = HLX_GAME_OVERLAY_EXTRA_LARGE_HEIGHT - 5;
constexpr int HLX_PLAY_MODE_QUESTION_OFFSET_X = 20;
constexpr int HLX_PLAY_MODE_QUESTION_OFFSET_Y = -5;
constexpr int HLX_QUESTION_FONT_SIZE = 24;
constexpr const char* HLX_LEAVE_SCENE_QUESTION =
    "You will lose your progress in the current scene.  Continue to Main Menu?";
constexpr const char* HLX_SHARD_BOX_VERSE =
    "\r\n            When finished here,\r\nclue list all done,\r\n    Seek out my Key\r\nback two or one.";
constexpr const char* HLX_SHARD_BOX_VERSE_PICTURE =
    "images\\backgrounds\\screenOverlayBg\\4444_070d_ShardBox(closed).png";
constexpr const char* HLX_TOO_MANY_TOKENS_TEXT = "You already are holding the maximum number of hint tokens.";
constexpr std::uint32_t HLX_INFORMATIONAL_MESSAGE_SOUND = 27;
constexpr std::uint32_t HLX_LEVEL_START_SOUND = 21;
constexpr std::uint32_t HLX_LEVEL_START_SOUND_ALTERNATE = 22; // on every third level
constexpr int HLX_LEVEL_START_SOUND_VOLUME = 75;
// Skipping the tutorial fills the token holder up to this many hint tokens.
constexpr std::uint32_t HLX_TUTORIAL_SKIP_HINT_TOKENS = 4;
// The player's statistics setting (score record flag bits 2-3): 1 once the first statistics offered Skip.
constexpr std::uint8_t HLX_SCORE_FLAG_TWO_BIT_SETTING_FIRST = 0x04u;

// Blocks of play levels: nine blocks of eight levels, then the final room (level 73). The rules
// over them are in rules/hlxBlockRules.h.
constexpr std::int32_t HLX_LEVELS_PER_BLOCK = 8;
// A scene's visit number once the block's untimed bonus search (its last level) was played there.
constexpr std::uint32_t HLX_BONUS_VISIT_NUMBER = 3;
constexpr std::int32_t HLX_BLOCKS_COUNT = 9;
constexpr std::int32_t HLX_FINAL_LEVEL = 73;
// Positions within a block (1-8).
constexpr std::int32_t HLX_BLOCK_POSITION_DIFFERENCES = 5;
constexpr std::int32_t HLX_BLOCK_POSITION_FIRST_RIDDLE = 2;
constexpr std::int32_t HLX_BLOCK_POSITION_SECOND_RIDDLE = 7;
