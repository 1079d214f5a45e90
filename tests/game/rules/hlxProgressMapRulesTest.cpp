/*
 * Checks the map rules. HLXChooseMapOffers turns a block's three-digit visit code into the scenes
 * and levels offered, a visit number and a possible new current level. The table test runs every
 * code through each block, measuring positions from the block's first level f. Further tests cover
 * codes outside the table, scenes that must never be offered, the map message and button per visit
 * number, when a block is done, and which half of the map to show for a pair of levels.
 */
#include "HLXRulesFixtures.h"
#include "rules/hlxProgressMapRules.h"

#include "hlxGameFrameworkDefines.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

// Level positions are 1-based in the block, so position k means level f + k - 1; a, b and c read
// together form the visit code, e.g. 1, 1, 2 is 112.
struct OffersCase {
    std::uint32_t a, b, c;                // visits of the block's three scenes
    std::vector<std::int32_t> offeredK;   // offered levels as positions in the block
    std::vector<std::int32_t> sceneIndex; // the offered scenes: 0-2 first to third
    std::uint32_t uiVisitNumber;
    std::int32_t iNewCurrentK; // kStays: the current level stays
};

// Lies past any position in a block, so it can mark "no new current level", which the test maps to
// HLX_NO_VALUE.
constexpr std::int32_t kStays = 100;

// Makes gtest name a failing case by its code, e.g. "code 221", instead of dumping the struct.
void PrintTo(const OffersCase& c, std::ostream* os) { *os << "code " << c.a << c.b << c.c; }

class MapOffersTable : public ::testing::TestWithParam<OffersCase> {};

TEST_P(MapOffersTable, OffersTheBlocksScenesByCode)
{
    const OffersCase& c = GetParam();
    // Every block must give the same answer relative to its own first level, so one row of the
    // table checks them all.
    for (std::int32_t block = 0; block < HLX_BLOCKS_COUNT; ++block) {
        VisitRecord record;
        record.SetBlock(block, c.a, c.b, c.c);
        const std::int32_t f = block * HLX_LEVELS_PER_BLOCK + 1;
        const std::int32_t code = HLXVisitCodeOfBlock(block, record.Lookups());
        // The block's first level stands in for both levels passed and for the current scene.
        const HLXMapOffers got = HLXChooseMapOffers(code, f, HLXSceneUIDOfLevel(f), f, record.Lookups());
        ASSERT_EQ(got.uiOffersCount, c.offeredK.size()) << "block " << block;
        for (std::size_t i = 0; i < c.offeredK.size(); ++i) {
            // Each block owns three consecutive scene table rows, so scene index i of block n is
            // row 3n + i.
            EXPECT_EQ(got.aOffers[i], (HLXMapOffer{SceneOfRow(static_cast<std::size_t>(3 * block + c.sceneIndex[i])),
                                                   f + c.offeredK[i] - 1}))
                << "block " << block << " slot " << i;
        }
        // Slots past uiOffersCount must stay value-initialised, not hold leftovers.
        for (std::size_t i = c.offeredK.size(); i < HLX_MAP_MAX_OFFERS; ++i) {
            EXPECT_EQ(got.aOffers[i], HLXMapOffer{}) << "unused slot " << i;
        }
        EXPECT_EQ(got.uiVisitNumber, c.uiVisitNumber);
        EXPECT_EQ(got.iNewCurrentLevel, c.iNewCurrentK == kStays ? HLX_NO_VALUE : f + c.iNewCurrentK - 1);
        // Only code 222, every scene searched twice, flags the bonus offer.
        EXPECT_EQ(got.bBonusOffer, code == 222);
    }
}

// Code 000 offers position 1 and moves the current level to position 0, that is f - 1. Code 111
// offers positions 4 and 6, from scenes 0 and 1, on visit 1, and sets the current level to
// position 3.
INSTANTIATE_TEST_SUITE_P(
    Codes, MapOffersTable,
    ::testing::Values(OffersCase{0, 0, 0, {1}, {0}, 0, 0}, // the previous block's last level becomes current
                      OffersCase{1, 0, 0, {2}, {1}, 0, 1}, OffersCase{1, 1, 0, {3}, {2}, 0, 2},
                      OffersCase{1, 1, 1, {4, 6}, {0, 1}, 1, 3}, // two second visits to choose from
                      OffersCase{1, 1, 2, {4, 6}, {0, 1}, 1, 3}, OffersCase{1, 2, 1, {4}, {0}, 1, 3},
                      OffersCase{1, 2, 2, {4}, {0}, 1, 3},
                      OffersCase{2, 1, 1, {6}, {1}, 1, kStays}, // the level before is the differences level
                      OffersCase{2, 1, 2, {6}, {1}, 1, kStays},
                      OffersCase{2, 2, 1, {7}, {2}, 1, kStays}, // 221 is above 220: the current level stays
                      // every scene searched twice: the block's untimed bonus level
                      OffersCase{2, 2, 2, {8}, {2}, 2, kStays}));

// Code 201 is not in the table, so the single offer is the scene and level passed in (row 6 at
// level 20). The visit number comes from the record's count of 2, and the current level becomes
// the one before, 19.
TEST(MapOffers, AnyOtherCodeOffersTheNextLevelsSceneAtTheLevelByVisits)
{
    VisitRecord record;
    record.SetBlock(2, 2, 0, 1);
    const std::uint32_t sceneA = SceneOfRow(6);
    const HLXMapOffers got = HLXChooseMapOffers(201, 17, sceneA, 20, record.Lookups());
    ASSERT_EQ(got.uiOffersCount, 1u);
    EXPECT_EQ(got.aOffers[0], (HLXMapOffer{sceneA, 20}));
    EXPECT_EQ(got.uiVisitNumber, 2u);
    EXPECT_EQ(got.iNewCurrentLevel, 19);
}

TEST(MapOffers, ARowWithoutALevelIsNeverOffered)
{
    for (std::int32_t block = 0; block < HLX_BLOCKS_COUNT; ++block) {
        // Every code from the table plus 100, on an empty record; these two scene UIDs and UID 0
        // must never come back as offers.
        for (const std::int32_t code : {0, 100, 110, 111, 112, 121, 122, 211, 212, 221, 222}) {
            const VisitRecord record;
            const std::int32_t f = block * HLX_LEVELS_PER_BLOCK + 1;
            const HLXMapOffers got = HLXChooseMapOffers(code, f, HLXSceneUIDOfLevel(f), f, record.Lookups());
            for (std::uint32_t i = 0; i < got.uiOffersCount; ++i) {
                EXPECT_NE(got.aOffers[i].uiSceneUID, 944440462u);
                EXPECT_NE(got.aOffers[i].uiSceneUID, 944440463u);
                EXPECT_NE(got.aOffers[i].uiSceneUID, 0u) << "block " << block << " code " << code;
            }
        }
    }
}

// Visit number 0 names the unlocked scene, 1 gives the general prompt, and 2 or more the bonus
// text with Skip. LooksWrong is true for visit 2 with code 221, but not with code 222, nor for
// visit 1 with code 111.
TEST(MapMessage, TextAndButtonByVisitNumber)
{
    EXPECT_EQ(HLXMapMessageForVisitNumber(0, "Drawing Room"),
              "You have unlocked the Drawing Room.  Click its highlighted mirror to search that location for clues.");
    EXPECT_EQ(HLXMapMessageForVisitNumber(1, "Drawing Room"),
              "Click a highlighted location to search that location for more clues.");
    const std::string bonus = "Bonus! Select a location to search it with mirrored goggles and earn a 5-minute bonus!  "
                              "Hit Skip to search new locations.";
    EXPECT_EQ(HLXMapMessageForVisitNumber(2, "x"), bonus);
    EXPECT_EQ(HLXMapMessageForVisitNumber(3, "x"), bonus) << "above 2 counts as 2";
    EXPECT_EQ(HLXMapMessageButton(0), HLX_BUTTON_5555_011C);
    EXPECT_EQ(HLXMapMessageButton(1), HLX_BUTTON_5555_011C);
    EXPECT_EQ(HLXMapMessageButton(2), HLX_BUTTON_SKIP);
    EXPECT_FALSE(HLXMapVisitCountLooksWrong(2, 222));
    EXPECT_TRUE(HLXMapVisitCountLooksWrong(2, 221));
    EXPECT_FALSE(HLXMapVisitCountLooksWrong(1, 111));
}

// A block counts as done from code 223 up, after its bonus visit. From level 65 the block runs 9
// levels, from level 73 just 1.
TEST(MapBonus, ABlockIsDoneOnceItsBonusLevelGaveAThirdVisit)
{
    EXPECT_FALSE(HLXIsVisitCodeOfDoneBlock(222));
    EXPECT_TRUE(HLXIsVisitCodeOfDoneBlock(223));
    EXPECT_EQ(HLXBlockLengthFromLevel(65), 9);
    EXPECT_EQ(HLXBlockLengthFromLevel(73), 1);
}

// A level L and a level V with the half expected for them.
struct HalfCase {
    std::int32_t iL, iV;
    HLXMapHalf expected;
};

// The higher of L and V usually wins (36 with 39 gives 39). When L lies behind V's block, V's
// level is used and the middle flag is set, as for 30 with 41. Differences levels 37 and 45 act as
// 36 and 44.
TEST(MapHalf, LeftForTheFirstBlocksAndTheBlockFourLevelsOfTheLeftScenes)
{
    const std::vector<HalfCase> cases = {
        {1, 1, {1, false, 0}},      {34, 34, {34, false, 0}},   {35, 35, {35, false, 800}}, {36, 36, {36, false, 0}},
        {37, 37, {36, false, 0}}, // a differences level counts as the level before
        {38, 38, {38, false, 0}},   {39, 39, {39, false, 800}}, {40, 40, {40, false, 0}},   {41, 41, {41, false, 800}},
        {73, 73, {73, false, 800}}, {36, 39, {39, false, 800}}, // V = 39 wins over a lower L
        {40, 39, {40, false, 0}},   {30, 41, {41, true, 800}},  // L behind V's block moves to V's first level
        {45, 44, {44, false, 800}},                             // differences level 45 counts as 44
    };
    for (const HalfCase& c : cases) {
        EXPECT_EQ(HLXChooseMapHalf(c.iL, c.iV), c.expected) << "L " << c.iL << " V " << c.iV;
    }
}

} // namespace
