#pragma once
// Which mirror puzzle each riddle position of the castle runs. Callers: the riddle screen's
// LoadRiddleScreenLevelN (the kind and the puzzle's index for its level) and the journal (a
// riddle page shows the grid picture of its chapter as a thumbnail).
//
// Every block has two riddle positions. The one after the block's second level restores a grid
// picture whose hidden message is the block's riddle: it tells where the block's shard box is,
// and the journal's riddle page follows it. The one after the seventh level repairs a painting
// with the triangle mirrors. Each of the nine grid pictures is used once; layout 7 repeats
// layout 3, so the nine paintings take the other nine layouts.
#include "rules/hlxBlockRules.h"

#include <cstdint>

// The framework's mini-game kinds.
constexpr std::int32_t HLX_MINI_GAME_NONE = 0;
constexpr std::int32_t HLX_MINI_GAME_TRIANGLE_MIRRORS = 3;
constexpr std::int32_t HLX_MINI_GAME_GRID_MIRROR = 5;
constexpr std::int32_t HLX_TRIANGLE_LAYOUTS_COUNT = 10;
constexpr std::int32_t HLX_GRID_PICTURES_COUNT = 9;
// The grid riddle stands at HLX_BLOCK_POSITION_FIRST_RIDDLE, the painting at the second.

struct HLXRiddleLevelEntry {
    std::int32_t iLevel;
    std::int32_t iIndex; // grid picture 0-8 or triangle layout 0-9
};

constexpr HLXRiddleLevelEntry HLX_GRID_RIDDLE_LEVELS[HLX_BLOCKS_COUNT] = {
    {2, 0}, {10, 1}, {18, 2}, {26, 3}, {34, 4}, {42, 5}, {50, 6}, {58, 7}, {66, 8},
};
constexpr HLXRiddleLevelEntry HLX_TRIANGLE_RIDDLE_LEVELS[HLX_BLOCKS_COUNT] = {
    {7, 0}, {15, 1}, {23, 2}, {31, 3}, {39, 4}, {47, 5}, {55, 6}, {63, 8}, {71, 9},
};

// The riddle screens' pictures: the backgrounds, the grid puzzle's pictures by index and the
// repaired painting of each triangle layout.
constexpr const char* HLX_RIDDLE_TRIANGLE_BACKGROUND = "images\\backgrounds\\800x600\\minigame\\4444_034h_en_bkgd.jpg";
constexpr const char* HLX_RIDDLE_GRID_BACKGROUND = "images\\backgrounds\\800x600\\minigame\\4444_024d_en_bkgd.jpg";
constexpr const char* HLX_GRID_PICTURES[HLX_GRID_PICTURES_COUNT] = {
    "images\\backgrounds\\800x600\\minigame\\9999_340a_bkgd.jpg",
    "images\\backgrounds\\800x600\\minigame\\9999_354_bkgd.jpg",
    "images\\backgrounds\\800x600\\minigame\\9999_359_bkgd.jpg",
    "images\\backgrounds\\800x600\\minigame\\7809655_bkgd.jpg",
    "images\\backgrounds\\800x600\\minigame\\9957347_bkgd.jpg",
    "images\\backgrounds\\800x600\\minigame\\9999_350_bkgd.jpg",
    "images\\backgrounds\\800x600\\minigame\\34767929_bkgd.jpg",
    "images\\backgrounds\\800x600\\minigame\\9999_355a_bkgd.jpg",
    "images\\backgrounds\\800x600\\minigame\\25277633_bkgd.jpg",
};
constexpr const char* HLX_PAINTINGS[HLX_TRIANGLE_LAYOUTS_COUNT] = {
    "images\\backgrounds\\800x600\\minigame\\painting_0.jpg", "images\\backgrounds\\800x600\\minigame\\painting_1.jpg",
    "images\\backgrounds\\800x600\\minigame\\painting_2.jpg", "images\\backgrounds\\800x600\\minigame\\painting_3.jpg",
    "images\\backgrounds\\800x600\\minigame\\painting_4.jpg", "images\\backgrounds\\800x600\\minigame\\painting_5.jpg",
    "images\\backgrounds\\800x600\\minigame\\painting_6.jpg", "images\\backgrounds\\800x600\\minigame\\painting_7.jpg",
    "images\\backgrounds\\800x600\\minigame\\painting_8.jpg", "images\\backgrounds\\800x600\\minigame\\painting_9.jpg",
};

struct HLXRiddleOfLevel {
    std::int32_t iKind = HLX_MINI_GAME_NONE; // none: the level has no riddle
    std::int32_t iIndex = 0;
    bool operator==(const HLXRiddleOfLevel&) const = default;
};

// The triangle table first, then the grid table, as the riddle screen looks them up.
inline constexpr HLXRiddleOfLevel HLXRiddleOfLevelFromTables(std::int32_t iLevel)
{
    for (const HLXRiddleLevelEntry& e : HLX_TRIANGLE_RIDDLE_LEVELS) {
        if (e.iLevel == iLevel) {
            return {HLX_MINI_GAME_TRIANGLE_MIRRORS, e.iIndex};
        }
    }
    for (const HLXRiddleLevelEntry& e : HLX_GRID_RIDDLE_LEVELS) {
        if (e.iLevel == iLevel) {
            return {HLX_MINI_GAME_GRID_MIRROR, e.iIndex};
        }
    }
    return {};
}
