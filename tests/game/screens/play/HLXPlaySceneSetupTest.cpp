// The play level's set-up on the real game: the listed items and the clue list, the visit parity,
// forced items, collected special items, the mirrored scene and the findable-count check.
#include "HLXPlaySceneFixture.h"

#include "story/hlxSceneTable.h"

#include <algorithm>

namespace {
// Level number passed to LoadLevel by the tests that load the scene's first visit.
constexpr std::int32_t kLevel1 = 1;
// Only this scene file is written, yet level 1 and, after SetSceneVisitNumber(kMainGate, 1), level
// 4 both load from it, so the tests treat level 4 as this scene's second visit.
const std::uint32_t kMainGate = HLX_LEVEL_SCENE_UIDS[1];
} // namespace

class PlaySceneSetup : public HLXPlaySceneFixture {
protected:
    // Static because it reaches the game only through the fixture's game() accessor. The third
    // argument stays false in every test here.
    static CHLXResult LoadLevel(std::int32_t level, bool mirrored)
    {
        return game().LoadMainPlayScreenLevelN(level, mirrored, false);
    }
};

TEST_F(PlaySceneSetup, ListsTwelveItemsWhoseNamesAreTheClueList)
{
    fixtures::WriteScene(environment.applicationFolder(), kMainGate, fixtures::FindableObjects(30));
    const CHLXResult loaded = LoadLevel(kLevel1, false);
    ASSERT_TRUE(loaded.IsSuccess()) << std::hex << loaded.Code() << " " << loaded.File();

    EXPECT_EQ(scene().GetClueItemsCount(), 12u);
    const std::set<std::uint32_t> listed = ListedEntries();
    ASSERT_EQ(listed.size(), 12u);
    std::vector<std::string> clues = ClueTexts();
    ASSERT_EQ(clues.size(), 12u);
    std::vector<std::string> names;
    for (const std::uint32_t entry : listed) {
        // A listed entry is an object index, and object n sits at sprite ID 2 * n. The
        // special-item test relies on this: the objects appended after 30 findable ones are
        // entries 30 and 31, so sprites 60 and 62.
        names.push_back(scene().GetSceneSprite(2 * entry)->m_szName.data());
        // Each listed object answers a click with its own clue line.
        const std::uint32_t clue = scene().GetClueTextSpriteID(2 * entry);
        EXPECT_GE(clue, HLX_FIRST_CLUE_TEXT_ID);
        EXPECT_LE(clue, HLX_LAST_CLUE_TEXT_ID);
    }
    // The set iterates by entry number while the clue list has its own order. Sorting both
    // compares them as collections of names.
    std::sort(clues.begin(), clues.end());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(clues, names);
    // The clue lines stand in three rows of four under the scene.
    const CHLXSprite2D* first = Inserted(HLX_FIRST_CLUE_TEXT_ID);
    ASSERT_NE(first, nullptr);
    EXPECT_GE(first->m_currentLocation.m_fY, 538.0f);
    EXPECT_GE(first->m_currentLocation.m_fX, 28.0f);
}

TEST_F(PlaySceneSetup, TheTwoVisitsOfASceneListDifferentItemsUnlessForced)
{
    std::vector<fixtures::SceneObject> objects = fixtures::FindableObjects(40);
    // The flags are written into the scene file as hex text. The test then checks that entry 7
    // reaches the second visit's list and entry 10 the first's.
    objects[7].flags = "x800000";  // forced onto the second visit's list
    objects[10].flags = "x400000"; // forced onto the first visit's list
    fixtures::WriteScene(environment.applicationFolder(), kMainGate, objects);

    ASSERT_TRUE(LoadLevel(kLevel1, false).IsSuccess());
    const std::set<std::uint32_t> first = ListedEntries();
    ASSERT_TRUE(game().SetSceneVisitNumber(kMainGate, 1));
    ASSERT_TRUE(LoadLevel(4, false).IsSuccess());
    const std::set<std::uint32_t> second = ListedEntries();

    ASSERT_EQ(first.size(), 12u);
    ASSERT_EQ(second.size(), 12u);
    EXPECT_TRUE(first.count(10) == 1 && second.count(7) == 1);
    // Unforced entries split by parity: even ones on the first visit, odd ones on the second. The
    // forced entries pass this loop too, since 10 is even and 7 is odd.
    for (const std::uint32_t entry : first) {
        EXPECT_EQ(entry % 2, 0u) << entry;
        EXPECT_EQ(second.count(entry), 0u) << entry;
    }
    for (const std::uint32_t entry : second) {
        EXPECT_EQ(entry % 2, 1u) << entry;
    }
}

TEST_F(PlaySceneSetup, ACollectedSpecialItemStaysAwayUnlessMarkedForThisVisit)
{
    std::vector<fixtures::SceneObject> objects = fixtures::FindableObjects(30);
    objects.push_back({944430386u, 300, 300, "x800010", "Rose Key"}); // box kind, second visit
    objects.push_back({977770022u, 400, 300, "x20", "Portrait"});     // portrait kind, no mark
    fixtures::WriteScene(environment.applicationFolder(), kMainGate, objects);
    ASSERT_TRUE(game().SetSceneVisitNumber(kMainGate, 1));
    // The second visit and the collected mask are set before loading, so level 4 builds its list
    // with both already in place.
    ASSERT_TRUE(game().AddToSceneCollectedMask(kMainGate, 0x2 | 0x4));

    ASSERT_TRUE(LoadLevel(4, false).IsSuccess());
    const CHLXSprite2D* key = scene().GetSceneSprite(60);
    const CHLXSprite2D* portrait = scene().GetSceneSprite(62);
    ASSERT_NE(key, nullptr);
    ASSERT_NE(portrait, nullptr);
    // The key carries the second-visit flag, so it stays visible and must be collected. It is the
    // only special item counted.
    EXPECT_NE(key->m_ucFlagsA & HLX_FLAG_A_VISIBLE, 0);
    EXPECT_NE(key->m_uiSpecialFlags & HLX_SPECIAL_MUST_COLLECT, 0u);
    EXPECT_EQ(scene().GetSpecialItemsCount(), 1u);
    EXPECT_EQ(portrait->m_ucFlagsA & HLX_FLAG_A_VISIBLE, 0);
    // The unmarked portrait is hidden and parked at x ≥ 1600, outside the 800-wide scene.
    EXPECT_GE(portrait->m_currentLocation.m_fX, 1600.0f);
}

TEST_F(PlaySceneSetup, AMirroredSceneStandsEveryObjectAtItsMirrorImage)
{
    std::vector<fixtures::SceneObject> objects = fixtures::FindableObjects(30);
    objects[0].x = 0;
    objects[0].size = {48, 30};
    objects[1].x = 100;
    fixtures::WriteScene(environment.applicationFolder(), kMainGate, objects);

    ASSERT_TRUE(LoadLevel(kLevel1, true).IsSuccess());
    const CHLXSprite2D* atZero = scene().GetSceneSprite(0);
    const CHLXSprite2D* at100 = scene().GetSceneSprite(2);
    ASSERT_NE(atZero, nullptr);
    // Mirroring places an object at 800 − width − x. Object 0 (x 0, width 48) lands at 752, and
    // object 1 (x 100, width 30) at 670.
    EXPECT_FLOAT_EQ(atZero->m_currentLocation.m_fX, 800.0f - 48.0f);
    EXPECT_FLOAT_EQ(at100->m_currentLocation.m_fX, 800.0f - 30.0f - 100.0f);
    EXPECT_NE(atZero->m_ucFlagsB & HLX_FLAG_B_MIRROR_HORIZONTAL, 0);
    EXPECT_TRUE(scene().IsMirrored());
    // The interface takes its mirrored places too: the journal button on the left.
    const CHLXSprite2D* journal = Inserted(HLX_BUTTON_JOURNAL);
    ASSERT_NE(journal, nullptr);
    EXPECT_FLOAT_EQ(journal->m_currentLocation.m_fX, 0.0f);
}

TEST_F(PlaySceneSetup, TooFewFindableObjectsIsRefusedNamingTheFile)
{
    // Eleven findable objects cannot fill a twelve-item list. The load fails with a bounds error
    // whose File() text carries the count, the maximum and the scene file path.
    fixtures::WriteScene(environment.applicationFolder(), kMainGate, fixtures::FindableObjects(11));
    const CHLXResult loaded = LoadLevel(kLevel1, false);
    EXPECT_EQ(loaded.Code(), HLX_ERR_BEYOND_BOUNDS);
    EXPECT_EQ(loaded.File(), "11 = #of findable objects (max is: 80) in: hlhod\\933330130.hlhod");
}

TEST_F(PlaySceneSetup, ADifferencesSceneWithEightFindableObjectsListsAllEight)
{
    const std::uint32_t differences = HLX_LEVEL_SCENE_UIDS[5];
    // A differences scene accepts fewer than twelve objects. All eight are listed, and the clue
    // count shrinks to match.
    fixtures::WriteScene(environment.applicationFolder(), differences, fixtures::FindableObjects(8));
    const CHLXResult loaded = LoadLevel(5, false);
    ASSERT_TRUE(loaded.IsSuccess()) << std::hex << loaded.Code() << " " << loaded.File();
    EXPECT_EQ(scene().GetClueItemsCount(), 8u);
    EXPECT_EQ(ListedEntries().size(), 8u);
    // Differences are not named: the clue lines stay empty.
    for (const std::string& text : ClueTexts()) {
        EXPECT_EQ(text, "");
    }
}
