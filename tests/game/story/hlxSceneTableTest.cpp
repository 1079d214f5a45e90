/*
 * Checks the level-to-scene table and the lookups built on it. A parameterized table pins sample
 * levels to scene UIDs, with 0 for levels outside the game. A loop then checks that every block's
 * levels use exactly its three rows of HLX_SCENE_TABLE plus its differences scene. Further tests
 * cover the reverse lookup, names and kinds, the final-scene test and the reward table, where a
 * block's three scenes carry reward kinds 1, 2 and 3.
 */
#include "story/hlxSceneTable.h"

#include "rules/hlxBlockRules.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

namespace {

struct LevelSceneCase {
    std::int32_t level;
    std::uint32_t uid;
};

class LevelScenes : public ::testing::TestWithParam<LevelSceneCase> {};

TEST_P(LevelScenes, FollowTheBlockPattern) { EXPECT_EQ(HLXSceneUIDOfLevel(GetParam().level), GetParam().uid); }

// Levels 1 to 8 show the pattern: 933330130 at 1 and 4, 944440310 at 2 and 6, 944440180 at 3, 7
// and 8, and the differences scene 30326930 at 5. Levels 0, 74 and -11111 lie outside the game and
// give 0.
INSTANTIATE_TEST_SUITE_P(Table, LevelScenes,
                         ::testing::Values(LevelSceneCase{1, 933330130}, LevelSceneCase{2, 944440310},
                                           LevelSceneCase{3, 944440180}, LevelSceneCase{4, 933330130},
                                           LevelSceneCase{5, 30326930}, LevelSceneCase{6, 944440310},
                                           LevelSceneCase{7, 944440180}, LevelSceneCase{8, 944440180},
                                           LevelSceneCase{29, 999993491}, LevelSceneCase{37, 65342886},
                                           LevelSceneCase{65, 944440400}, LevelSceneCase{69, 999993490},
                                           LevelSceneCase{72, 944440440}, LevelSceneCase{73, 944440380},
                                           LevelSceneCase{0, 0}, LevelSceneCase{74, 0}, LevelSceneCase{-11111, 0}));

TEST(LevelScenes, EveryBlockUsesItsThreeScenesAndItsDifferencesScene)
{
    for (std::int32_t block = 0; block < HLX_BLOCKS_COUNT; ++block) {
        std::set<std::uint32_t> uids;
        for (std::int32_t k = 1; k <= HLX_LEVELS_PER_BLOCK; ++k) {
            // Level k of the block, counting k from 1, is first + k - 1.
            uids.insert(HLXSceneUIDOfLevel(HLXFirstLevelOfBlock(block) + k - 1));
        }
        // Rows 3b, 3b+1 and 3b+2 of HLX_SCENE_TABLE belong to block b. A set ignores how often a
        // scene repeats, so the check fails only if a level uses a scene outside these four or one
        // of the four goes unused.
        const std::set<std::uint32_t> expected = {HLX_SCENE_TABLE[3 * block].uiUID,
                                                  HLX_SCENE_TABLE[3 * block + 1].uiUID,
                                                  HLX_SCENE_TABLE[3 * block + 2].uiUID,
                                                  HLX_DIFFERENCES_SCENE_UIDS[static_cast<std::size_t>(block)]};
        EXPECT_EQ(uids, expected) << "block " << block;
    }
}

TEST(SceneLookups, ReverseLookupGivesTheFirstLevel)
{
    EXPECT_EQ(HLXFirstLevelOfSceneUID(944440180), 3); // Music Room: levels 3, 7, 8
    EXPECT_EQ(HLXFirstLevelOfSceneUID(30326930), 5);
    EXPECT_EQ(HLXFirstLevelOfSceneUID(944440380), 73);
    EXPECT_EQ(HLXFirstLevelOfSceneUID(0), HLX_NO_VALUE);
    EXPECT_EQ(HLXFirstLevelOfSceneUID(944440462), HLX_NO_VALUE); // a map point without a level
}

TEST(SceneLookups, NamesAndKinds)
{
    EXPECT_STREQ(HLXSceneNameOfUID(933330130), "Main Gate");
    EXPECT_STREQ(HLXSceneNameOfUID(944440400), "Alchemist's Lair");
    EXPECT_EQ(HLXSceneNameOfUID(0), nullptr);
    EXPECT_EQ(HLXSceneNameOfUID(30326930), nullptr) << "differences scenes have no name";
    EXPECT_EQ(HLXSceneKindOfUID(0), 0u);
    EXPECT_EQ(HLXSceneKindOfUID(944440380), HLX_SCENE_KIND_INDOORS) << "the final room";
    EXPECT_EQ(HLXSceneKindOfUID(944440250), HLX_SCENE_KIND_UNDERWATER);
    EXPECT_EQ(HLXSceneKindOfUID(944440410), HLX_SCENE_KIND_OUTDOORS);
    // 999993490, the scene of level 69 in the table above, has kind 0 just like the unknown UID 0.
    EXPECT_EQ(HLXSceneKindOfUID(999993490), 0u);
    for (const HLXSceneRow& row : HLX_SCENE_TABLE) {
        EXPECT_LT(std::strlen(row.name), HLX_SCENE_NAME_LENGTH);
    }
}

TEST(SceneLookups, OnlyLevel73IsTheFinalScene)
{
    // The range runs past both ends of the game, so levels 0 and 74 to 80 must give false too.
    for (std::int32_t level = 0; level <= 80; ++level) {
        EXPECT_EQ(HLXIsFinalScene(level), level == 73) << level;
    }
}

TEST(RewardTable, EveryBlockHasOneRewardOfEachKind)
{
    for (std::int32_t block = 0; block < HLX_BLOCKS_COUNT; ++block) {
        std::set<std::uint32_t> kinds;
        for (std::int32_t scene = 0; scene < 3; ++scene) {
            const HLXMapRewardRow* row = HLXMapRewardRowOfSceneUID(HLX_SCENE_TABLE[3 * block + scene].uiUID);
            ASSERT_NE(row, nullptr);
            kinds.insert(row->uiRewardKind);
        }
        // Three scenes whose kinds form exactly {1, 2, 3} means no kind is missing or repeated in
        // the block.
        EXPECT_EQ(kinds, (std::set<std::uint32_t>{1, 2, 3})) << "block " << block;
    }
}

TEST(RewardTable, NthSceneOfAKind)
{
    EXPECT_EQ(HLXNthSceneWithRewardKind(0, HLX_REWARD_SHARD_BOX), 944440180u); // Music Room
    EXPECT_EQ(HLXNthSceneWithRewardKind(8, HLX_REWARD_SHARD_BOX), 944440440u); // Dining Hall
    EXPECT_EQ(HLXNthSceneWithRewardKind(0, HLX_REWARD_ROSE_KEY), 933330130u);  // Main Gate
    EXPECT_EQ(HLXNthSceneWithRewardKind(8, HLX_REWARD_PORTRAIT), 944440400u);  // Alchemist's Lair
    // The scene index counts from 0; index 9 of a kind, and kinds 0 and 4, find nothing and give
    // 0.
    EXPECT_EQ(HLXNthSceneWithRewardKind(9, HLX_REWARD_PORTRAIT), 0u);
    EXPECT_EQ(HLXNthSceneWithRewardKind(0, 0), 0u);
    EXPECT_EQ(HLXNthSceneWithRewardKind(0, 4), 0u);
    const HLXMapRewardRow* drawingRoom = HLXMapRewardRowOfSceneUID(944440310);
    ASSERT_NE(drawingRoom, nullptr);
    EXPECT_EQ(drawingRoom->uiPictureUID, 944441043u);
    EXPECT_EQ(drawingRoom->notFoundIcon.iX, 341);
    EXPECT_EQ(HLXMapRewardRowOfSceneUID(0), nullptr);
}

} // namespace
