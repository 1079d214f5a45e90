#pragma once
// Constants of Quendara: Silverpane: what the game hands the framework at start-up, its play
// states and its blocks of play levels.
#include "hlxGameFrameworkDefines.h"

#include <cstdint>

constexpr const char* HLX_GAME_TITLE = "Quendara: Silverpane";
constexpr const char* HLX_GAME_DATA_FOLDER_NAME = "Qd-Sp";
constexpr const char* HLX_GAME_CONTACT_TEXT = "support@quendara-silverpane.example";
constexpr const char* HLX_GAME_IMAGE_ROOT = "images\\";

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
constexpr const char* HLX_GAME_OVER_SOUND = "sounds\\soundEffects\\kr570_magicWand(1270msec).ogg";
constexpr std::uint32_t HLX_GAME_OVER_MUSIC_STOP_WAIT_IN_MSEC = 500;

// Play states (m_iPlayState).
constexpr std::int32_t HLX_PLAY_STATE_NONE = 0;
constexpr std::int32_t HLX_PLAY_STATE_LEVEL_LOADED = 3;
constexpr std::int32_t HLX_PLAY_STATE_SEARCHING = 16;
constexpr std::int32_t HLX_PLAY_STATE_ALL_FOUND = 22;
constexpr std::int32_t HLX_PLAY_STATE_MINI_GAME_SOLVED = 31;
constexpr std::int32_t HLX_PLAY_STATE_MINI_GAME_REWARD = 32;
constexpr std::int32_t HLX_PLAY_STATE_LEAVE_FOR_MAP_AFTER_MINI_GAME = 35;

// Blocks of play levels: nine blocks of eight levels, then the final room (level 73). The rules
// over them are in rules/hlxBlockRules.h.
constexpr std::int32_t HLX_LEVELS_PER_BLOCK = 8;
constexpr std::int32_t HLX_BLOCKS_COUNT = 9;
constexpr std::int32_t HLX_FINAL_LEVEL = 73;
// Positions within a block (1-8).
constexpr std::int32_t HLX_BLOCK_POSITION_DIFFERENCES = 5;
constexpr std::int32_t HLX_BLOCK_POSITION_FIRST_RIDDLE = 2;
constexpr std::int32_t HLX_BLOCK_POSITION_SECOND_RIDDLE = 7;
