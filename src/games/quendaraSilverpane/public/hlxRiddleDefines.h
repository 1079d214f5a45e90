#pragma once
// Constants of the riddle screens: music, the Skip button, the repaired painting, the bonus hint
// tokens and the messages that close the mini-game phase.
#include "hlxQuendara_Silverpane_defines.h"

#include <cstdint>

constexpr const char* HLX_RIDDLE_MUSIC = "sounds\\soundEffects\\..\\music\\PT_39136_SuspenseBed.ogg";

// ---- Skip button ---------------------------------------------------------------------------------
constexpr const char* HLX_RIDDLE_SKIP_FILE = "images\\sprites\\buttons\\5555_013c.hli";
constexpr std::int32_t HLX_RIDDLE_SKIP_TRIANGLE_X = 694;
constexpr std::int32_t HLX_RIDDLE_SKIP_TRIANGLE_Y = 476;
constexpr std::int32_t HLX_RIDDLE_SKIP_GRID_X = 677;
constexpr std::int32_t HLX_RIDDLE_SKIP_GRID_Y = 539;
constexpr float HLX_RIDDLE_SKIP_DEPTH = 32221.0f;

// ---- The repaired painting and its caption --------------------------------------------------------
constexpr std::int32_t HLX_RIDDLE_PAINTING_X = 202;
constexpr std::int32_t HLX_RIDDLE_PAINTING_Y = 110;
// The caption stands beside the painting so that the painting stays in sight.
constexpr std::int32_t HLX_RIDDLE_CAPTION_X = 610;
constexpr std::int32_t HLX_RIDDLE_CAPTION_Y = 110;
constexpr std::int32_t HLX_RIDDLE_CAPTION_WIDTH = 163;
constexpr std::int32_t HLX_RIDDLE_CAPTION_HEIGHT = 284;
constexpr std::int32_t HLX_RIDDLE_CAPTION_FONT_SIZE = 16;
constexpr std::uint32_t HLX_RIDDLE_PAINTING_BLINGS = 12;
constexpr std::uint32_t HLX_RIDDLE_PAINTING_BLING_SOUND = 3;
constexpr std::uint32_t HLX_RIDDLE_BLING_DURATION_IN_MSEC = 1600;

// ---- Closing the phase ---------------------------------------------------------------------------
constexpr std::uint32_t HLX_RIDDLE_SOLVED_SOUND = 17;
constexpr int HLX_RIDDLE_SOUND_VOLUME = 100;
constexpr std::uint32_t HLX_RIDDLE_GRID_CLOSING_WAIT_IN_MSEC = 1111;
constexpr const char* HLX_RIDDLE_HAZE_BACKGROUND =
    "images\\backgrounds\\screenOverlayBg\\0000_036_ScreenOverlayMessageHazeBg.png";
constexpr std::int32_t HLX_RIDDLE_SECRET_X = 239;
constexpr std::int32_t HLX_RIDDLE_SECRET_Y = 0;
constexpr std::int32_t HLX_RIDDLE_SECRET_WIDTH = 275;
constexpr std::int32_t HLX_RIDDLE_SECRET_HEIGHT = 150;

// ---- Bonus hint tokens ---------------------------------------------------------------------------
constexpr const char* HLX_RIDDLE_HINT_TOKEN_FILE = "images\\sprites\\tokens\\4444_073d_HandMirrorHintButton.hli";
constexpr std::uint32_t HLX_RIDDLE_GRID_BONUS_TOKENS = 1;
constexpr std::uint32_t HLX_RIDDLE_TRIANGLE_BONUS_TOKENS = 2;
constexpr std::uint32_t HLX_RIDDLE_MAX_HELD_TOKENS = 5;
// The tokens earned on the riddle screen stand in a row at its bottom right, where Skip stood,
// the text under them.
constexpr float HLX_RIDDLE_TOKEN_X = 625.0f;
constexpr float HLX_RIDDLE_TOKEN_STEP_X = 32.0f;
constexpr float HLX_RIDDLE_TOKEN_Y = 440.0f;
constexpr float HLX_RIDDLE_TOKEN_Z = 31192.0f;
constexpr std::int32_t HLX_RIDDLE_BONUS_TEXT_X = 605;
constexpr std::int32_t HLX_RIDDLE_BONUS_TEXT_Y = 520;
constexpr std::int32_t HLX_RIDDLE_BONUS_TEXT_WIDTH = 190;
constexpr const char* HLX_RIDDLE_ONE_BONUS_TOKEN = "You earned a bonus hint token!";
constexpr const char* HLX_RIDDLE_TWO_BONUS_TOKENS = "You earned two bonus hint tokens!";
constexpr const char* HLX_RIDDLE_TRIANGLE_BONUS_PREFIX = "For solving the puzzle: ";
