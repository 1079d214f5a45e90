#pragma once
// Constants of Quendara: Silverpane: what the game hands the framework at start-up, its play
// states, and the rules that turn a play level into its block, position and scene.
#include "hlxGameFrameworkDefines.h"

#include <cstdint>

constexpr const char* HLX_GAME_TITLE = "Quendara: Silverpane";
constexpr const char* HLX_GAME_DATA_FOLDER_NAME = "Qd-Sp";
constexpr const char* HLX_GAME_CONTACT_TEXT = "support@quendara-silverpane.example";
constexpr const char* HLX_GAME_IMAGE_ROOT = "images\\";

// The framework's Initialize parameters, in order.
constexpr int HLX_GAME_SCREEN_WIDTH = 800;
constexpr int HLX_GAME_SCREEN_HEIGHT = 600;
constexpr int HLX_GAME_COLOR_DEPTH = 32;
constexpr bool HLX_GAME_USE_USER_DATA_FOLDER = true;
constexpr int HLX_GAME_NONZERO_SETTING = 50;
constexpr int HLX_GAME_UNUSED_SETTING_A = 0;
constexpr int HLX_GAME_UNUSED_SETTING_B = 0;
constexpr int HLX_GAME_SHAKE_AREA_WIDTH = 800;
constexpr int HLX_GAME_SHAKE_AREA_HEIGHT = 600;
constexpr std::int32_t HLX_GAME_FIRST_LEVEL = 1;
constexpr std::int32_t HLX_GAME_LEVELS_COUNT = 73;
constexpr std::uint32_t HLX_GAME_SCORE_DISPLAY_PARAMETER = 64;
constexpr std::uint32_t HLX_GAME_HINT_TOKEN_SLOTS = 5;
constexpr std::uint32_t HLX_GAME_HINT_TOKEN_BASE_ID = 0xC000234;
constexpr std::uint32_t HLX_GAME_HINT_TOKEN_SECOND_ID = 0xC000238;
constexpr float HLX_GAME_HINT_TOKEN_COST = 95.0f;
constexpr int HLX_GAME_SPRITE_MANAGER_PARAMETER = -1;
constexpr bool HLX_GAME_SPRITE_MANAGER_FLAG_A = true;
constexpr bool HLX_GAME_SPRITE_MANAGER_FLAG_B = false;
constexpr const char* HLX_GAME_OVERLAY_BACKGROUND_LARGE =
    "images\\backgrounds\\screenOverlayBg\\4444_024c_ScreenOverlayMessageLgBkgdV3.png";
constexpr const char* HLX_GAME_OVERLAY_BACKGROUND_EXTRA_LARGE =
    "images\\backgrounds\\screenOverlayBg\\4444_024f_ScreenOverlayMessageXLBkgdV3.png";
constexpr int HLX_GAME_OVERLAY_LAYOUT_A = 266;
constexpr int HLX_GAME_OVERLAY_LAYOUT_B = 180;
constexpr int HLX_GAME_OVERLAY_LAYOUT_C = 256;
constexpr int HLX_GAME_OVERLAY_LAYOUT_D = 264;
constexpr std::uint8_t HLX_GAME_UNUSED_BYTE = 0;
constexpr const char* HLX_GAME_CURSOR_SPRITE = "images\\sprites\\cursors\\0000_064a_PurpleCursor.hli";
constexpr const char* HLX_GAME_MIRROR_CURSOR_SPRITE =
    "images\\sprites\\cursors\\0000_039c_MagnifyingGlassMouseCursorGuide.hli";
constexpr bool HLX_GAME_MIRROR_CURSOR_HORIZONTALLY = true;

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

// Blocks of play levels: nine blocks of eight levels, then the final room (level 73).
constexpr std::int32_t HLX_LEVELS_PER_BLOCK = 8;
constexpr std::int32_t HLX_BLOCKS_COUNT = 9;
constexpr std::int32_t HLX_FINAL_LEVEL = 73;

// Scene identifiers by scene-table row: rows 3b, 3b+1, 3b+2 are block b's scenes; row 27 the final room.
constexpr std::uint32_t HLX_SCENE_UID_BY_ROW[28] = {
    933330130, 944440310, 944440180, 933330050, 944440420, 944440390, 944440350, 944440290, 944440370, 933330060,
    933330120, 944440300, 944440430, 944440320, 944440250, 933330010, 944440450, 944440360, 933330190, 944440200,
    933330110, 944440280, 933330070, 933330100, 944440400, 944440410, 944440440, 944440380,
};
constexpr std::uint32_t HLX_DIFFERENCES_SCENE_UIDS[HLX_BLOCKS_COUNT] = {
    30326930, 30322709, 999993420, 999993491, 65342886, 19212007, 999993520, 30321080, 999993490,
};

inline constexpr std::int32_t HLXBlockOfLevel(std::int32_t level)
{
    return HLXIsPlayLevel(level) ? (level - 1) / HLX_LEVELS_PER_BLOCK : 0;
}
inline constexpr std::int32_t HLXPositionInBlock(std::int32_t level)
{
    return HLXIsPlayLevel(level) ? ((level - 1) % HLX_LEVELS_PER_BLOCK) + 1 : 0;
}
inline constexpr bool HLXIsDifferencesLevel(std::int32_t level)
{
    return HLXIsPlayLevel(level) && (level + 3) % HLX_LEVELS_PER_BLOCK == 0;
}
