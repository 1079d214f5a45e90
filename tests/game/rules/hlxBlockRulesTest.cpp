/*
 * Checks the rules that follow from a level number alone. Each level falls in a block of eight and
 * has a position within that block. Positions mark the level as a differences, riddle, first or
 * last level. Levels outside play get false or 0 throughout. The tests also check that the first
 * level of a block inverts the mapping, and that a level without a scene hands over to a later
 * level.
 */
#include "rules/hlxBlockRules.h"

#include <gtest/gtest.h>

namespace {

struct BlockCase {
    std::int32_t level;
    std::int32_t block;
    std::int32_t position;
    bool differences;
    bool riddle;
    bool last;
    bool first;
};

// Each BlockCase runs all six rules on the same level.
class BlockRules : public ::testing::TestWithParam<BlockCase> {};

TEST_P(BlockRules, FollowFromTheLevelNumber)
{
    const BlockCase& c = GetParam();
    EXPECT_EQ(HLXBlockOfLevel(c.level), c.block);
    EXPECT_EQ(HLXPositionInBlock(c.level), c.position);
    EXPECT_EQ(HLXIsDifferencesLevel(c.level), c.differences);
    EXPECT_EQ(HLXIsRiddlePosition(c.level), c.riddle);
    EXPECT_EQ(HLXIsLastLevelOfBlock(c.level), c.last);
    EXPECT_EQ(HLXIsFirstLevelOfBlock(c.level), c.first);
}

// Read from the rows: position 5 is a differences level, positions 2 and 7 are riddle levels, 1 is
// first and 8 is last. For example, level 37 gives (37 - 1) / 8 = block 4 and position 5, so it is
// a differences level.
INSTANTIATE_TEST_SUITE_P(
    Levels, BlockRules,
    ::testing::Values(BlockCase{1, 0, 1, false, false, false, true}, BlockCase{2, 0, 2, false, true, false, false},
                      BlockCase{5, 0, 5, true, false, false, false}, BlockCase{7, 0, 7, false, true, false, false},
                      BlockCase{8, 0, 8, false, false, true, false}, BlockCase{9, 1, 1, false, false, false, true},
                      BlockCase{37, 4, 5, true, false, false, false}, BlockCase{71, 8, 7, false, true, false, false},
                      BlockCase{72, 8, 8, false, false, true, false}, BlockCase{73, 9, 1, false, false, false, true},
                      BlockCase{239, 29, 7, false, true, false, false},
                      // Outside play levels every rule is false or 0.
                      BlockCase{0, 0, 0, false, false, false, false}, BlockCase{240, 0, 0, false, false, false, false},
                      BlockCase{-11111, 0, 0, false, false, false, false},
                      BlockCase{HLX_LEVEL_MENU, 0, 0, false, false, false, false}));

TEST(BlockRules, FirstLevelOfEachBlock)
{
    EXPECT_EQ(HLXFirstLevelOfBlock(0), 1);
    EXPECT_EQ(HLXFirstLevelOfBlock(4), 33);
    EXPECT_EQ(HLXFirstLevelOfBlock(8), 65);
    EXPECT_EQ(HLXFirstLevelOfBlock(9), 73);
    // Round trip over levels 1 to 73: for 37, block 4's first level 33 plus position 5 minus one
    // gives back 37.
    for (std::int32_t level = 1; level <= 73; ++level) {
        EXPECT_EQ(HLXFirstLevelOfBlock(HLXBlockOfLevel(level)) + HLXPositionInBlock(level) - 1, level);
    }
}

} // namespace

namespace {

TEST(BlockRules, APlayLevelWithoutASceneGivesWayToTheNextOfUpToFour)
{
    // Scenes by level: 10 and 11 have none, 12 has one; 20-23 none at all.
    auto sceneOf = [](std::int32_t level) -> std::uint32_t {
        // A nonzero return counts as a scene, and 0 means the level has none.
        return (level == 10 || level == 11 || (level >= 20 && level <= 23)) ? 0u : 900000000u + level;
    };
    EXPECT_EQ(HLXFirstLevelWithAScene(9, sceneOf), 9);
    // From 10, levels 10 and 11 return 0, so the first level with a scene is 12.
    EXPECT_EQ(HLXFirstLevelWithAScene(10, sceneOf), 12);
    EXPECT_EQ(HLXFirstLevelWithAScene(11, sceneOf), 12);
    EXPECT_EQ(HLXFirstLevelWithAScene(20, sceneOf), 23) << "four levels in all, then the last one tried";
}

} // namespace
