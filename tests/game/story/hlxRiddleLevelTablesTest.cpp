/*
 * Checks the riddle tables by level and by block. The first test walks every level of the game: a
 * riddle position below the final level must name a puzzle kind, while every other level, and the
 * out-of-range levels 0 and 74, must give an empty HLXRiddleOfLevel. The second test reads both
 * riddle positions of every block. It requires grid mirrors at the first and triangle mirrors at
 * the second, with indices in range and nine distinct values of each.
 */
#include "story/hlxRiddleLevelTables.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(RiddleLevelTables, EveryRiddlePositionHasAPuzzleAndNoOtherLevelHasOne)
{
    int riddles = 0;
    for (std::int32_t level = HLX_GAME_FIRST_LEVEL; level <= HLX_GAME_LEVELS_COUNT; ++level) {
        const HLXRiddleOfLevel riddle = HLXRiddleOfLevelFromTables(level);
        if (level < HLX_FINAL_LEVEL && HLXIsRiddlePosition(level)) {
            ++riddles;
            EXPECT_NE(riddle.iKind, HLX_MINI_GAME_NONE) << "level " << level;
        } else {
            EXPECT_EQ(riddle, HLXRiddleOfLevel{}) << "level " << level;
        }
    }
    EXPECT_EQ(riddles, 18);
    EXPECT_EQ(HLXRiddleOfLevelFromTables(0), HLXRiddleOfLevel{});
    EXPECT_EQ(HLXRiddleOfLevelFromTables(74), HLXRiddleOfLevel{});
}

TEST(RiddleLevelTables, EachGridPictureOnceAtTheSecondPositionTrianglesAtTheSeventhWithoutTheRepeatedLayout)
{
    std::set<std::int32_t> pictures;
    std::set<std::int32_t> layouts;
    for (std::int32_t block = 0; block < HLX_BLOCKS_COUNT; ++block) {
        const std::int32_t first = HLXFirstLevelOfBlock(block);
        // Positions count from 1 within a block, so position p is level first + p - 1; in a block
        // opening at level 1, position 2 is level 2.
        const HLXRiddleOfLevel grid = HLXRiddleOfLevelFromTables(first + HLX_BLOCK_POSITION_FIRST_RIDDLE - 1);
        const HLXRiddleOfLevel triangle = HLXRiddleOfLevelFromTables(first + HLX_BLOCK_POSITION_SECOND_RIDDLE - 1);
        EXPECT_EQ(grid.iKind, HLX_MINI_GAME_GRID_MIRROR) << "block " << block;
        EXPECT_EQ(triangle.iKind, HLX_MINI_GAME_TRIANGLE_MIRRORS) << "block " << block;
        EXPECT_TRUE(grid.iIndex >= 0 && grid.iIndex < HLX_GRID_PICTURES_COUNT);
        EXPECT_TRUE(triangle.iIndex >= 0 && triangle.iIndex < HLX_TRIANGLE_LAYOUTS_COUNT);
        pictures.insert(grid.iIndex);
        layouts.insert(triangle.iIndex);
    }
    EXPECT_EQ(pictures.size(), 9u) << "each grid picture once";
    EXPECT_EQ(layouts.size(), 9u) << "nine different paintings";
    EXPECT_FALSE(layouts.count(3) && layouts.count(7)) << "layout 7 is layout 3 again";
}

} // namespace
