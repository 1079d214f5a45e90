#pragma once
// Players and their files: slots, names, levels the score records know, record defaults.
// Level numbers (HLX_NO_VALUE, HLX_LEVEL_GAME_COMPLETED, ...) and HLX_MAX_PLAYER_SLOTS come from
// the framework's defines.
#include "hlxGameFrameworkDefines.h"

#include <cstddef>
#include <cstdint>

// Slot 0 of HLX_MAX_PLAYER_SLOTS is the "[New Player]" placeholder; named players use 1 to 11.
constexpr std::uint32_t HLX_MAX_PLAYERS = HLX_MAX_PLAYER_SLOTS - 1;
constexpr std::size_t HLX_MAX_PLAYER_NAME = 17;
constexpr const char* HLX_NEW_PLAYER_NAME = "[New Player]";

// Finished games kept per player, newest first.
constexpr std::uint32_t HLX_MAX_RETAINED_SCORES = 64;

// Files in the data folder: "Qd-Sp.hls" lists the players, "<name>.hls" holds one player's scores.
constexpr const char* HLX_DATA_FOLDER_NAME = "Qd-Sp";
constexpr const char* HLX_PLAYER_FILE_EXTENSION = ".hls";

// Scores are kept in this range.
constexpr std::int32_t HLX_MIN_SCORE = -2147483645;
constexpr std::int32_t HLX_MAX_SCORE = 2147483647;

// Flag byte of a score record.
constexpr std::uint8_t HLX_SCORE_FLAG_GAME_IN_PROGRESS = 0x01u;
constexpr std::uint8_t HLX_SCORE_FLAG_DEFAULT_ON = 0x02u;
constexpr std::uint8_t HLX_SCORE_FLAG_TWO_BIT_SETTING = 0x0Cu;
constexpr std::uint8_t HLX_SCORE_FLAG_FULL_SCREEN = 0x10u;
constexpr std::uint8_t HLX_SCORE_FLAG_TIMED_PLAY = 0x20u;
constexpr std::uint8_t HLX_SCORE_FLAG_ORIGINAL_SCENES = 0x40u;
constexpr std::uint8_t HLX_SCORE_FLAG_SYSTEM_POINTER = 0x80u;
constexpr std::uint8_t HLX_SCORE_FLAGS_DEFAULT = 0x52u;

// A player's two play modes (kept on disk in the flag bits above).
constexpr std::uint8_t HLX_PLAYER_MODE_TIMED_PLAY = 0x01u;
constexpr std::uint8_t HLX_PLAYER_MODE_ORIGINAL_SCENES = 0x02u;

constexpr std::uint8_t HLX_DEFAULT_MUSIC_VOLUME = 100;
constexpr std::uint8_t HLX_DEFAULT_SOUND_EFFECTS_VOLUME = 75;
constexpr std::uint8_t HLX_DEFAULT_THIRD_VOLUME = 75;
constexpr std::uint8_t HLX_MAX_VOLUME = 100;
constexpr std::uint32_t HLX_MAX_GAME_CLASS_VALUE = 12121;
constexpr std::uint8_t HLX_MAX_SCENE_PERCENTAGE = 101;
constexpr std::size_t HLX_SCENE_ENTRIES = 47;

// In this game a lower game score is the better one (best game, best level score).
constexpr bool HLX_HIGHER_SCORE_IS_BETTER = false;

// A damaged list of players is kept beside it under this suffix before a new list is written.
constexpr const char* HLX_DAMAGED_FILE_SUFFIX = ".damaged";
// A profile changed outside the game, set aside when its name is started afresh.
constexpr const char* HLX_ALTERED_FILE_SUFFIX = ".altered";
constexpr const char* HLX_DAMAGED_SETTINGS_CAPTION = "Damaged list of players";
constexpr const char* HLX_SAVE_FAILED_CAPTION = "Progress not saved";
