#include "HLXRulesFixtures.h"
#include "rules/hlxLevelByVisits.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

constexpr std::int32_t kDifferences = 3; // scene index of the block's differences scene

struct VisitsCase {
    std::uint32_t a, b, c;     // visit numbers of the first, second, third scene
    std::uint32_t differences; // of the differences scene
    std::int32_t scene;        // 0-2 the block's scene, kDifferences its differences scene
    bool bD;                   // include the differences level
    std::int32_t iLevelK;      // expected position k (level - first level + 1)
    bool bFinished;
    std::int32_t iNextK; // expected next level as a position (9 is the next block's first)
};

void PrintTo(const VisitsCase& c, std::ostream* os)
{
    *os << "visits " << c.a << c.b << c.c << " differences " << c.differences << " scene " << c.scene << " D " << c.bD;
}

std::uint32_t SceneOfBlock(std::int32_t block, std::int32_t scene)
{
    const auto b = static_cast<std::size_t>(block);
    return scene == kDifferences ? HLX_DIFFERENCES_SCENE_UIDS[b] : SceneOfRow(3 * b + static_cast<std::size_t>(scene));
}

class LevelByVisitsTable : public ::testing::TestWithParam<VisitsCase> {};

TEST_P(LevelByVisitsTable, GivesTheLevelAndNextOfEveryBlock)
{
    const VisitsCase& c = GetParam();
    for (std::int32_t block = 0; block < HLX_BLOCKS_COUNT; ++block) {
        VisitRecord record;
        record.SetBlock(block, c.a, c.b, c.c, c.differences);
        const std::int32_t f = block * HLX_LEVELS_PER_BLOCK + 1;
        const HLXLevelByVisits got = HLXLevelBasedOnSceneVisits(SceneOfBlock(block, c.scene), c.bD, record.Lookups());
        EXPECT_EQ(got, (HLXLevelByVisits{f + c.iLevelK - 1, c.bFinished, f + c.iNextK - 1}))
            << "block " << block << " code " << HLXVisitCodeOfBlock(block, record.Lookups()) << " D " << c.bD;
    }
}

// Codes 0-223 in the order a player makes them, each with D set and clear.
INSTANTIATE_TEST_SUITE_P(
    Codes, LevelByVisitsTable,
    ::testing::Values(
        // 0: nothing visited yet; the scene's own level whatever D says.
        VisitsCase{0, 0, 0, 0, 0, true, 1, false, 2}, VisitsCase{0, 0, 0, 0, 0, false, 1, false, 2},
        // 100: the second scene has not been visited, so it is still its own level.
        VisitsCase{1, 0, 0, 0, 1, true, 2, false, 3}, VisitsCase{1, 0, 0, 0, 1, false, 2, false, 3},
        // ... while the visited first scene counts the visits made.
        VisitsCase{1, 0, 0, 0, 0, true, 2, false, 3}, VisitsCase{1, 0, 0, 0, 0, false, 1, false, 2},
        // 110, 111.
        VisitsCase{1, 1, 0, 0, 2, true, 3, false, 4}, VisitsCase{1, 1, 0, 0, 1, false, 2, false, 3},
        VisitsCase{1, 1, 1, 0, 0, true, 4, false, 5}, VisitsCase{1, 1, 1, 0, 0, false, 3, false, 4},
        // 120 (the order the map never offers, still counted by visits).
        VisitsCase{1, 2, 0, 0, 1, true, 4, false, 5}, VisitsCase{1, 2, 0, 0, 1, false, 3, false, 4},
        // 121 and 211: four visits. D passes the differences level; without D it is next until it
        // has been visited, and current once it has.
        VisitsCase{1, 2, 1, 0, 1, true, 6, false, 7}, VisitsCase{1, 2, 1, 0, 1, false, 4, false, 5},
        VisitsCase{1, 2, 1, 1, 1, false, 5, false, 6}, VisitsCase{2, 1, 1, 0, 0, true, 6, false, 7},
        VisitsCase{2, 1, 1, 0, 0, false, 4, false, 5}, VisitsCase{2, 1, 1, 1, 0, false, 5, false, 6},
        // 122, 212, 221: five visits.
        VisitsCase{1, 2, 2, 1, 2, true, 7, false, 8}, VisitsCase{1, 2, 2, 1, 2, false, 6, false, 7},
        VisitsCase{2, 1, 2, 1, 1, true, 7, false, 8}, VisitsCase{2, 1, 2, 1, 1, false, 6, false, 7},
        VisitsCase{2, 2, 1, 1, 2, true, 7, false, 8}, VisitsCase{2, 2, 1, 1, 2, false, 6, false, 7},
        // 222: all six visits; the bonus level is next.
        VisitsCase{2, 2, 2, 1, 2, true, 8, true, 8}, VisitsCase{2, 2, 2, 1, 2, false, 8, true, 8},
        // 223: the bonus level was played; the next block follows.
        VisitsCase{2, 2, 3, 1, 2, true, 8, true, 9}, VisitsCase{2, 2, 3, 1, 2, false, 8, true, 9},
        VisitsCase{2, 2, 3, 1, 0, true, 8, true, 9},
        // The differences level is itself; next is the fifth visit, or back to the fourth level when
        // the second scene already had both its visits.
        VisitsCase{2, 1, 1, 0, kDifferences, true, 5, false, 6},
        VisitsCase{2, 1, 1, 0, kDifferences, false, 5, false, 6},
        VisitsCase{1, 2, 1, 1, kDifferences, true, 5, false, 4},
        VisitsCase{1, 2, 1, 1, kDifferences, false, 5, false, 4}));

TEST(LevelByVisits, UnknownSceneOrNoSceneHasNoLevel)
{
    const VisitRecord record;
    EXPECT_EQ(HLXLevelBasedOnSceneVisits(0, true, record.Lookups()), HLXLevelByVisits{});
    EXPECT_EQ(HLXLevelBasedOnSceneVisits(944440462, false, record.Lookups()).iLevel, HLX_NO_VALUE)
        << "a map row without a level";
}

TEST(LevelByVisits, ASceneCountsFromItsFirstLevel)
{
    // The Music Room is played at levels 3, 7 and 8: never visited, it is level 3.
    const VisitRecord record;
    EXPECT_EQ(HLXLevelBasedOnSceneVisits(SceneOfRow(2), true, record.Lookups()), (HLXLevelByVisits{3, false, 4}));
}

TEST(LevelByVisits, VisitCodeHasTheFirstSceneInTheHundredsAndNothingBeyondTheLastLevel)
{
    VisitRecord record;
    record.SetBlock(4, 2, 1, 0);
    EXPECT_EQ(HLXVisitCodeOfBlock(4, record.Lookups()), 210);
    EXPECT_EQ(HLXVisitCodeOfBlock(3, record.Lookups()), 0);
    record.visits[SceneOfRow(27)] = 1;
    EXPECT_EQ(HLXVisitCodeOfBlock(9, record.Lookups()), 100) << "levels 74 and 75 have no scene";
}

TEST(LevelByVisits, TheFinalRoomIsABlockOfItsOwn)
{
    VisitRecord record;
    const std::uint32_t room = SceneOfRow(27);
    EXPECT_EQ(HLXLevelBasedOnSceneVisits(room, true, record.Lookups()), (HLXLevelByVisits{73, false, 74}));
    record.visits[room] = 1;
    EXPECT_EQ(HLXLevelBasedOnSceneVisits(room, false, record.Lookups()), (HLXLevelByVisits{73, false, 74}));
}

} // namespace
