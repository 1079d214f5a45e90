#pragma once
// The game's own short texts: level start messages, the tutorial with its arrow rows, the
// progress map's messages, the portrait captions and the mini-games' congratulations. The long
// prose (journal, riddles, portrait messages) lives in the story data files (hlxStoryData.h).
#include "hlxQuendara_Silverpane_defines.h"

#include <array>
#include <cstdint>
#include <string>

// ---- Level start messages (play levels 0-74; empty or a single space: no message) ---------------
constexpr std::int32_t HLX_LAST_START_MESSAGE_LEVEL = 74;
constexpr const char* HLX_GAME_COMPLETED_START_MESSAGE = "Game Completed!";
const char* HLXLevelStartMessage(std::int32_t iLevel);
// Empty or a single leading space: the message is skipped.
bool HLXIsNoMessage(const std::string& text);

// ---- Tutorial (level 1, steps 1-10; play state s shows step s - 5) ------------------------------
constexpr std::int32_t HLX_TUTORIAL_STEPS = 10;
constexpr std::int32_t HLX_TUTORIAL_CLOCK_STEP = 3; // skipped for an untimed player
const char* HLXTutorialText(std::int32_t iStep);    // empty outside 1-10

// A row of the tutorial's layout: a step + HLX_TUTORIAL_MIRRORED_STEP is used when the scene is
// mirrored.
constexpr std::int32_t HLX_TUTORIAL_MIRRORED_STEP = 0x10000;
constexpr std::size_t HLX_TUTORIAL_LAYOUT_ROWS = 15;
struct HLXTutorialLayoutRow {
    std::int32_t iLevel;
    std::int32_t iStep;
    bool bArrowShown;
    std::int32_t iArrowX;
    std::int32_t iArrowY;
    float fArrowAngleInDegrees;
    std::uint32_t uiPointedSpriteID; // 0: points at a place, not a sprite
    bool bNoButton;
    bool bHintsAllowed; // the step waits for a hint: Skip instead of the step button
    bool bPressContinueAfterHint;
};
extern const std::array<HLXTutorialLayoutRow, HLX_TUTORIAL_LAYOUT_ROWS> HLX_TUTORIAL_LAYOUT;
// The row of (level, step), the mirrored row when asked and present; null when none.
const HLXTutorialLayoutRow* HLXTutorialLayoutRowFor(std::int32_t iLevel, std::int32_t iStep, bool bMirrored);

// ---- Riddle start texts -------------------------------------------------------------------------
// Shown as every riddle starts, over the riddle screen.
const char* HLXRiddleStartText();

// ---- Portraits (by block 0-8) and secret messages -----------------------------------------------
constexpr std::size_t HLX_NAMED_PORTRAIT_SUBJECTS = 8; // the ninth, the cat, is named in the story data
extern const std::array<const char*, HLX_NAMED_PORTRAIT_SUBJECTS> HLX_PORTRAIT_SUBJECTS;
// Block 0 "... and found a message behind it:", later blocks "..., and behind it, another message:";
// "-" outside blocks 0-8. The cat's name comes from the story data.
std::string HLXPortraitCaption(std::int32_t iBlock, const std::string& catName);
std::string HLXPortraitSubject(std::int32_t iBlock, const std::string& catName); // "-" outside 0-8
extern const std::array<const char*, HLX_BLOCKS_COUNT> HLX_SECRET_MESSAGE_CONGRATULATIONS;
const char* HLXSecretMessageCongratulation(std::int32_t iBlock); // by block mod 9
