// Clicks on a play level through the real event path: listed objects found and flown off, misclicks
// and their penalty, hint mirrors and tokens, the Rose Key and the locked shard box, the portrait,
// the final room's three stages, and clicks that never end the game.
#include "BoxRecorder.h"
#include "HLXPlaySceneFixture.h"
#include "hlxJournalDefines.h"

#include "chlxPlayer.h"
#include "rules/hlxMovedItemAim.h"
#include "story/hlxSceneTable.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <map>
#include <sstream>

namespace {

const std::uint32_t kMainGate = HLX_LEVEL_SCENE_UIDS[1];
const std::uint32_t kDrawingRoom = HLX_LEVEL_SCENE_UIDS[2];
const std::uint32_t kMusicRoom = HLX_LEVEL_SCENE_UIDS[3];
const std::uint32_t kFinalRoom = HLX_LEVEL_SCENE_UIDS[HLX_FINAL_LEVEL];
constexpr std::pair<int, int> kNothing{700, 420}; // bare background below the objects' grid

// Rewrites the placement lines of the given UIDs: extra tokens (the three placement values) and a
// rotation (token 6).
void AmendPlacementLines(const std::string& app, std::uint32_t sceneUID,
                         const std::map<std::uint32_t, std::pair<float, std::string>>& amendments)
{
    const std::filesystem::path file = std::filesystem::path(app) / "hlhod" / (std::to_string(sceneUID) + ".hlhod");
    std::ifstream in(file);
    std::ostringstream out;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream tokens(line);
        std::uint32_t uid = 0;
        tokens >> uid;
        const auto amendment = amendments.find(uid);
        if (amendment != amendments.end()) {
            std::vector<std::string> parts;
            std::istringstream split(line);
            for (std::string part; split >> part;) {
                parts.push_back(part);
            }
            parts[5] = std::to_string(static_cast<int>(amendment->second.first));
            line.clear();
            for (const std::string& part : parts) {
                line += part + ' ';
            }
            line += amendment->second.second;
        }
        out << line << '\n';
    }
    in.close();
    std::ofstream(file) << out.str();
}

} // namespace

class PlaySceneClicks : public HLXPlaySceneFixture {
protected:
    void Load(std::int32_t level, std::uint32_t sceneUID, const std::vector<fixtures::SceneObject>& objects)
    {
        fixtures::WriteScene(environment.applicationFolder(), sceneUID, objects);
        LoadWritten(level);
    }

    void LoadWritten(std::int32_t level)
    {
        const CHLXResult loaded = game().LoadMainPlayScreenLevelN(level, false, false);
        ASSERT_TRUE(loaded.IsSuccess()) << std::hex << loaded.Code() << " " << loaded.File();
        game().SetPlayState(HLX_PLAY_STATE_SEARCHING);
    }

    void Click(int x, int y)
    {
        window().injectButton(kit::ButtonLeft, true, x, y);
        window().injectButton(kit::ButtonLeft, false, x, y);
        ASSERT_TRUE(Pass()); // a pass handles one event: the press, then the release
        ASSERT_TRUE(Pass()) << "the click ended the game: " << std::hex << module().m_resultMain.Code() << " "
                            << module().m_resultMain.File() << " line " << std::dec << module().m_resultMain.Line();
        ASSERT_FALSE(module().m_bShutdown) << "the click was taken for an error";
    }

    // Lets the queued clicks take effect, one record per call as the slices do.
    void Throw(bool* pTokensFull = nullptr)
    {
        while (scene().GetSpritesToBeThrownCount() > 0) {
            bool riddle = false;
            bool full = false;
            const CHLXResult thrown = scene().ThrowNextSpriteTowardItsTarget(environment.now(), riddle, full);
            ASSERT_TRUE(thrown.IsSuccess()) << std::hex << thrown.Code() << " " << thrown.File();
            if (pTokensFull != nullptr) {
                *pTokensFull = *pTokensFull || full;
            }
        }
    }

    // The Drawing Room (level 6, second visit) with its portrait, once the list is done and the
    // clue list names the portrait: the portrait is clicked where it is drawn and flown off.
    // `whenLoaded` looks at the game before the click.
    void CollectThePortraitOfTheDrawingRoom(const std::function<void()>& whenLoaded = {})
    {
        std::vector<fixtures::SceneObject> objects = fixtures::FindableObjects(30);
        objects.push_back({944441043u, 300, 300, "x800020", "Portrait", {60, 80}});
        ASSERT_TRUE(game().SetSceneVisitNumber(kDrawingRoom, 1));
        Load(6, kDrawingRoom, objects);
        if (whenLoaded) {
            whenLoaded();
        }
        CHLXSprite2D* portrait = ByUID(944441043u);
        ASSERT_NE(portrait, nullptr);
        ASSERT_TRUE(game()
                        .EliminateAllSlashMarkSpritesButKeepCol1Row1AndCol1Row2AndChangeTheirText(
                            environment_now(), kDrawingRoom, HLX_CLUE_LIST_FIND_THE)
                        .IsSuccess());
        const auto [x, y] = Centre(*portrait);
        Click(x, y);
        Throw();
    }

    void Wait(std::uint32_t ms)
    {
        for (std::uint32_t t = 0; t < ms; t += 10) {
            ASSERT_TRUE(Pass());
        }
    }

    static CHLXSprite2D* ByUID(std::uint32_t uid)
    {
        CHLXSprite2D* sprite = nullptr;
        game().GetSpriteManager()->GetSpriteFromHiddenObjectUID(sprite, uid, nullptr);
        return sprite;
    }

    // The centre of a sprite where it stands now (the test objects are opaque all over; a sprite
    // scales about the middle of its frame).
    static std::pair<int, int> Centre(const CHLXSprite2D& sprite)
    {
        CHLXLocation4D at;
        const_cast<CHLXSprite2D&>(sprite).CalculateCurrentLocation(environment_now(), at);
        return {static_cast<int>(at.m_fX + static_cast<float>(sprite.m_uiFrameWidth) / 2.0f),
                static_cast<int>(at.m_fY + static_cast<float>(sprite.m_uiFrameHeight) / 2.0f)};
    }

    static std::uint32_t environment_now()
    {
        std::uint32_t now = 0;
        game().GetGameTimeInMsec(now);
        return now;
    }

    // The copies of the listed objects, in entry order.
    static std::vector<CHLXSprite2D*> ListedCopies()
    {
        std::vector<CHLXSprite2D*> copies;
        for (const std::uint32_t entry : ListedEntries()) {
            copies.push_back(ByUID(scene().GetSceneSprite(2 * entry)->m_hiddenObjectUID));
        }
        return copies;
    }

    // Level 7, the Music Room's second visit, with the locked shard box and the Rose Key (its lock
    // at 400, 450 unless said), for a new player (the first block).
    void LoadShardBoxAndKey(const std::string& lock = "400 450 40")
    {
        std::vector<fixtures::SceneObject> objects = fixtures::FindableObjects(30);
        objects.push_back({HLX_UID_SHARD_BOX, 280, 250, "x800010", "Shard Box", {240, 240}});
        objects.push_back({HLX_UID_ROSE_KEY, 600, 260, "x820010", "Rose Key", {40, 20}});
        fixtures::WriteScene(environment.applicationFolder(), kMusicRoom, objects);
        AmendPlacementLines(environment.applicationFolder(), kMusicRoom, {{HLX_UID_ROSE_KEY, {0.0f, lock}}});
        ASSERT_TRUE(game().SetSceneVisitNumber(kMusicRoom, 1));
        LoadWritten(7);
    }

    void ClickNothing(int times)
    {
        for (int i = 0; i < times; ++i) {
            Click(kNothing.first, kNothing.second);
        }
    }

    void SetTimed(bool timed)
    {
        ASSERT_TRUE(
            game().SwitchPlayer("ann", {.bSetModes = true, .bTimedPlay = timed, .bOriginalScenes = true}).IsSuccess());
    }
};

// A line of the clue list clicked during the search finds nothing by itself. With hint tokens
// held, the object it names sparkles on the next slice (each click, the marks wrapping at the
// tokens held); with none, the list points at nothing.
class ClueLineClicks : public PlaySceneClicks, public ::testing::WithParamInterface<std::uint32_t> {};

TEST_P(ClueLineClicks, SparkleOnlyWithATokenHeld)
{
    std::vector<fixtures::SceneObject> objects = fixtures::FindableObjects(30);
    for (std::uint32_t i = 0; i < 5; ++i) {
        objects.push_back({944440735u + 100u * i, 40 + 70 * static_cast<int>(i), 300, "x4000", "Hand Mirror"});
    }
    Load(1, kMainGate, objects);
    // The tokens wanted: hint mirrors collected, or the holder emptied as if spent.
    const std::uint32_t wanted = GetParam();
    for (std::uint32_t i = 0; game().CountHeldHintTokens() < wanted; ++i) {
        ASSERT_LT(i, 5u);
        const auto [x, y] = Centre(*ByUID(944440735u + 100u * i));
        Click(x, y);
        Throw();
    }
    for (std::uint32_t slot = 0; game().CountHeldHintTokens() > wanted; ++slot) {
        game().ClearHintTokenSlot(slot);
    }
    ASSERT_EQ(game().CountHeldHintTokens(), wanted);
    Wait(2000); // the stars of the token just earned fade out

    const auto sprites = []() {
        std::vector<const CHLXSprite2D*> all;
        for (const auto* list :
             {&game().GetSpriteManager()->ActiveSprites(), &game().GetSpriteManager()->NotYetActiveSprites()}) {
            all.insert(all.end(), list->begin(), list->end());
        }
        return all;
    };
    const std::vector<CHLXSprite2D*> listed = ListedCopies();
    ASSERT_GE(listed.size(), 2u);
    for (CHLXSprite2D* item : {listed[0], listed[1]}) {
        CHLXSprite2D* line = Inserted(item->m_uiGoalSpriteID);
        ASSERT_NE(line, nullptr);
        CHLXLocation4D at;
        line->CalculateCurrentLocation(environment_now(), at);
        const std::vector<const CHLXSprite2D*> before = sprites();
        Click(static_cast<int>(at.m_fX) + 12, static_cast<int>(at.m_fY) + 8);
        Wait(20);
        EXPECT_EQ(scene().GetClueItemsFound(), 0u) << "a click on the list is no find";
        EXPECT_NE(item->m_iLifeState, HLX_LIFE_STATE_TAKEN_OVER);
        const auto [ix, iy] = Centre(*item);
        int sparkles = 0;
        for (const CHLXSprite2D* sprite : sprites()) {
            if (std::find(before.begin(), before.end(), sprite) == before.end()) {
                const auto [sx, sy] = Centre(*sprite);
                sparkles += std::abs(sx - ix) < 90 && std::abs(sy - iy) < 90 ? 1 : 0;
            }
        }
        if (wanted == 0) {
            EXPECT_EQ(sparkles, 0) << "no token, no pointing";
        } else {
            EXPECT_GE(sparkles, 3) << "sparkles around the object the line names";
        }
        EXPECT_EQ(game().CountHeldHintTokens(), wanted) << "a line click spends nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(TokensHeld, ClueLineClicks, ::testing::Values(0u, 1u, 5u));

TEST_F(PlaySceneClicks, AListedObjectClickedStrikesItsLineAndFliesOff)
{
    Load(1, kMainGate, fixtures::FindableObjects(30));
    const std::vector<CHLXSprite2D*> listed = ListedCopies();
    ASSERT_EQ(listed.size(), 12u);
    ClickNothing(3);
    ASSERT_EQ(scene().GetConsecutiveMissclicks(), 3u);

    CHLXSprite2D* item = listed.front();
    const std::uint32_t clueID = item->m_uiGoalSpriteID;
    CHLXSprite2D* line = Inserted(clueID);
    ASSERT_NE(line, nullptr);
    const std::uint32_t alphaBefore = line->m_uiCaptionColor >> 24;
    const auto [x, y] = Centre(*item);
    Click(x, y);
    Throw();

    EXPECT_EQ(scene().GetClueItemsFound(), 1u);
    EXPECT_EQ(scene().GetConsecutiveMissclicks(), 0u) << "a found item ends the run of misclicks";
    EXPECT_EQ(line->m_uiCaptionColor >> 24, alphaBefore / 3) << "the struck line fades";
    EXPECT_NE(line->m_uiAnimationStartDelayOffsetFromSpriteBirthInMsec, HLX_TIME_INDEFINITE) << "not struck through";
    EXPECT_EQ(item->m_iLifeState, HLX_LIFE_STATE_TAKEN_OVER);
    EXPECT_FLOAT_EQ(item->m_fDeathRattleClockwiseRotationDeltaInDegrees, 360.0f);
    EXPECT_GT(item->m_deathRattleVelocityInPixelsPerSecond.m_fY, 0.0f) << "it heads down to the tray";
    EXPECT_EQ(item->m_uiClickSoundNumber, 0u);

    // A second click on the flying item does not count it twice.
    Click(x, y);
    Throw();
    EXPECT_EQ(scene().GetClueItemsFound(), 1u);

    // The rest of the list, two quick clicks in one frame each time: both are taken (the ring
    // keeps up to three waiting button events) and fly one after the other.
    for (std::size_t i = 1; i < listed.size(); i += 2) {
        for (std::size_t k = i; k < std::min(i + 2, listed.size()); ++k) {
            const auto [ix, iy] = Centre(*listed[k]);
            window().injectButton(kit::ButtonLeft, true, ix, iy);
            window().injectButton(kit::ButtonLeft, false, ix, iy);
        }
        Wait(60); // one event a pass
    }
    EXPECT_EQ(scene().GetClueItemsFound(), scene().GetClueItemsCount());
    Wait(5000);
    EXPECT_FALSE(module().m_bShutdown);
}

struct MisclickCase {
    bool timed;
    std::int32_t pendingAfterFirst;
    bool secondWarning; // an untimed player is warned each time, a timed one pays instead
};

class PlaySceneMisclicks : public PlaySceneClicks, public ::testing::WithParamInterface<MisclickCase> {};

TEST_P(PlaySceneMisclicks, TheSeventhClickOnNothingWarnsAndEachFurtherSevenCost)
{
    const MisclickCase c = GetParam();
    SetTimed(c.timed);
    Load(1, kMainGate, fixtures::FindableObjects(30));

    ClickNothing(6);
    EXPECT_FALSE(game().IsOverlayMessageOpen()) << "six misclicks are allowed";
    ClickNothing(1);
    ASSERT_TRUE(game().IsOverlayMessageOpen());
    const std::string expected = std::string(c.timed ? "Random clicking causes you to lose valuable time. "
                                                     : "You are not clicking on list items. ") +
                                 "Click on the journal to review what you've learned so far.";
    EXPECT_EQ(game().GetCurrentOverlayText(), expected);
    // The timed player's red starburst is a copy: the shared one (the sparkles of every hint and
    // the final room) keeps its own colour.
    const CHLXSprite2D* shared = game().GetSparkleSprite();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->m_fBaseTintFactorGreen0to1, 1.0f);
    EXPECT_EQ(shared->m_fBaseTintFactorBlue0to1, 1.0f);
    // The clock charges the pending penalty 4 s at a time as the slices go on.
    EXPECT_NEAR(scene().GetPendingTimeAdjustSeconds(), c.pendingAfterFirst, 4);
    ASSERT_TRUE(game().OnHLXScreenOverlayMessageButtonActivation(HLX_BUTTON_CONTINUE).IsSuccess());
    Wait(200);
    ASSERT_FALSE(game().IsOverlayMessageOpen());

    ClickNothing(6);
    const std::int32_t before = scene().GetPendingTimeAdjustSeconds();
    EXPECT_FALSE(game().IsOverlayMessageOpen()) << "the count starts again after a warning";
    ClickNothing(1);
    EXPECT_EQ(game().IsOverlayMessageOpen(), c.secondWarning);
    EXPECT_NEAR(scene().GetPendingTimeAdjustSeconds(), before + c.pendingAfterFirst, 4)
        << "each further seventh misclick costs the same again";
}

INSTANTIATE_TEST_SUITE_P(TimedAndUntimed, PlaySceneMisclicks,
                         ::testing::Values(MisclickCase{true, -30, false}, MisclickCase{false, 0, true}),
                         [](const ::testing::TestParamInfo<MisclickCase>& param) {
                             return std::string(param.param.timed ? "Timed" : "Untimed");
                         });

TEST_F(PlaySceneClicks, ClicksOnNothingNeverCountInADifferencesLevel)
{
    Load(5, HLX_LEVEL_SCENE_UIDS[5], fixtures::FindableObjects(8));
    ClickNothing(10);
    EXPECT_EQ(scene().GetConsecutiveMissclicks(), 0u);
    EXPECT_FALSE(game().IsOverlayMessageOpen());
    EXPECT_EQ(scene().GetPendingTimeAdjustSeconds(), 0);
}

TEST_F(PlaySceneClicks, AnUnlistedObjectCountsAsAMisclick)
{
    Load(1, kMainGate, fixtures::FindableObjects(30));
    const std::set<std::uint32_t> listed = ListedEntries();
    std::uint32_t entry = 0;
    while (listed.count(entry) != 0) {
        ++entry;
    }
    CHLXSprite2D* unlisted = ByUID(scene().GetSceneSprite(2 * entry)->m_hiddenObjectUID);
    ASSERT_NE(unlisted, nullptr);
    const auto [x, y] = Centre(*unlisted);
    Click(x, y);
    Throw();
    EXPECT_EQ(scene().GetConsecutiveMissclicks(), 1u);
    EXPECT_EQ(scene().GetClueItemsFound(), 0u);
    EXPECT_EQ(unlisted->m_iLifeState, HLX_LIFE_STATE_NORMAL) << "an unlisted object stays in the scene";
}

TEST_F(PlaySceneClicks, HintMirrorsFillTheHolderUpToFiveTokens)
{
    std::vector<fixtures::SceneObject> objects = fixtures::FindableObjects(30);
    for (std::uint32_t i = 0; i < 6; ++i) {
        objects.push_back({944440735u + 100u * i, 40 + 70 * static_cast<int>(i), 300, "x4000", "Hand Mirror"});
    }
    Load(1, kMainGate, objects);

    // A new player starts the first level with tokens in the holder; each mirror adds one.
    const std::uint32_t start = game().CountHeldHintTokens();
    ASSERT_LT(start, 5u);
    bool full = false;
    std::uint32_t mirrorIndex = 0;
    for (std::uint32_t held = start; held < 5; ++held, ++mirrorIndex) {
        CHLXSprite2D* mirror = ByUID(944440735u + 100u * mirrorIndex);
        ASSERT_NE(mirror, nullptr);
        const auto [x, y] = Centre(*mirror);
        Click(x, y);
        Throw(&full);
        EXPECT_EQ(game().CountHeldHintTokens(), held + 1);
        EXPECT_EQ(mirror->m_ucFlagsA & HLX_FLAG_A_VISIBLE, 0) << "the mirror becomes the token";
    }
    EXPECT_FALSE(full);
    CHLXSprite2D* extra = ByUID(944440735u + 100u * mirrorIndex);
    ASSERT_NE(extra, nullptr);
    const auto [sx, sy] = Centre(*extra);
    Click(sx, sy);
    Wait(30);
    ASSERT_TRUE(game().IsOverlayMessageOpen()) << "five tokens are the most a player holds";
    EXPECT_EQ(game().GetCurrentOverlayText(), "You already are holding the maximum number of hint tokens.");
    EXPECT_EQ(game().CountHeldHintTokens(), 5u);
}

TEST_F(PlaySceneClicks, TheRoseKeyUnlocksTheShardBoxOnTheSecondVisit)
{
    ASSERT_NO_FATAL_FAILURE(LoadShardBoxAndKey());
    CHLXSprite2D* box = ByUID(HLX_UID_SHARD_BOX);
    CHLXSprite2D* key = ByUID(HLX_UID_ROSE_KEY);
    ASSERT_TRUE(box != nullptr && key != nullptr);

    // Presented: it sets off upright toward half size above the key's drop point, still locked.
    Click(400, 370);
    Throw();
    EXPECT_TRUE(box->m_bEventPathStarted);
    EXPECT_FLOAT_EQ(box->m_fEventPathScaleFactorDelta, -0.5f);
    Wait(1300);
    EXPECT_EQ(box->m_iLifeState, HLX_LIFE_STATE_NORMAL);
    const auto [bx, by] = Centre(*box);

    // Without the key in place a click only points the key out.
    Click(bx, by);
    Throw();
    EXPECT_EQ(box->m_iLifeState, HLX_LIFE_STATE_NORMAL) << "still locked";

    // The key picked up, dropped in the lock, and the box opens.
    const auto [kx, ky] = Centre(*key);
    Click(kx, ky);
    EXPECT_EQ(scene().GetHeldItemID(), key->m_uiSpriteID);
    Click(405, 446);
    EXPECT_EQ(scene().GetHeldItemID(), 0u);
    EXPECT_EQ(Centre(*key), std::make_pair(400, 450)) << "the key's centre snaps onto the lock";
    Click(bx, by - 30);
    Throw();
    EXPECT_EQ(game().GetPlayState(), HLX_PLAY_STATE_REWARD_DUE);
    EXPECT_EQ(scene().GetSpecialItemsFound(), scene().GetSpecialItemsCount());
    EXPECT_NE(game().GetSceneCollectedMask(kMusicRoom) & 0x2u, 0u) << "the box is recorded as found";
}

// A new player's first block: once the box is presented a prompt without a button points at the
// key and stays up. A click must still reach the scene, or the box could never be unlocked.
TEST_F(PlaySceneClicks, TheFirstBlockPromptGivesWayToTheClickOnTheKey)
{
    ASSERT_NO_FATAL_FAILURE(LoadShardBoxAndKey());
    CHLXSprite2D* key = ByUID(HLX_UID_ROSE_KEY);
    ASSERT_NE(key, nullptr);
    Click(400, 370);
    Throw();
    Wait(3500);
    ASSERT_TRUE(game().IsOverlayMessageOpen());
    ASSERT_EQ(game().GetCurrentOverlayText(), "Pick up the Rose Key in the tray, below, and use it to unlock the box");
    ASSERT_EQ(game().FindOverlaySprite(HLX_BUTTON_OK), nullptr) << "the key is there: no button";

    const auto [kx, ky] = Centre(*key);
    Click(kx, ky);
    EXPECT_FALSE(game().IsOverlayMessageOpen());
    EXPECT_EQ(scene().GetHeldItemID(), key->m_uiSpriteID) << "the click picked the key up";
}

// A scene may lay the key in the lock already (its middle on its drop point): the presented box
// then opens at a click, and the key counts as used, so nothing is left that cannot be collected.
TEST_F(PlaySceneClicks, AKeyLyingInTheLockOpensTheBoxAndIsUsedUp)
{
    ASSERT_NO_FATAL_FAILURE(LoadShardBoxAndKey("620 270 40")); // the key's own middle
    CHLXSprite2D* box = ByUID(HLX_UID_SHARD_BOX);
    ASSERT_NE(box, nullptr);
    Click(400, 370);
    Throw();
    Wait(1300);
    const auto [bx, by] = Centre(*box);
    Click(bx, by);
    Throw();
    EXPECT_EQ(game().GetPlayState(), HLX_PLAY_STATE_REWARD_DUE);
    EXPECT_EQ(scene().GetSpecialItemsCount(), 2u) << "the box and the key are both wanted";
    EXPECT_EQ(scene().GetSpecialItemsFound(), scene().GetSpecialItemsCount());
}

TEST_F(PlaySceneClicks, ARoseKeyHeldElsewhereThanTheBoxIsNotUsedUp)
{
    std::vector<fixtures::SceneObject> objects = fixtures::FindableObjects(30);
    objects.push_back({HLX_UID_ROSE_KEY, 600, 260, "x820010", "Rose Key", {40, 20}});
    objects.push_back({900020000u, 380, 430, "0", "Rug", {60, 60}});
    fixtures::WriteScene(environment.applicationFolder(), kMusicRoom, objects);
    AmendPlacementLines(environment.applicationFolder(), kMusicRoom, {{HLX_UID_ROSE_KEY, {0.0f, "400 450 40"}}});
    ASSERT_TRUE(game().SetSceneVisitNumber(kMusicRoom, 1));
    // A player with an earlier game: block 0 does not hold the key back.
    game().GetCurrentPlayer()->m_BestGame.m_DateTime.year = 2020;
    game().GetCurrentPlayer()->m_BestGame.m_DateTime.month = 1;
    LoadWritten(7);
    CHLXSprite2D* key = ByUID(HLX_UID_ROSE_KEY);
    ASSERT_NE(key, nullptr);
    const auto [kx, ky] = Centre(*key);
    Click(kx, ky);
    ASSERT_EQ(scene().GetHeldItemID(), key->m_uiSpriteID);
    Click(400, 450); // on the rug, within the radius, but no box there
    EXPECT_EQ(scene().GetHeldItemID(), 0u) << "released";
    EXPECT_EQ(key->m_uiSpecialFlags & HLX_ENTRY_DONE_KINDS, 0u) << "not used up";
    EXPECT_EQ(Centre(*key), std::make_pair(kx, ky));
}

TEST_F(PlaySceneClicks, APortraitFliesToTheJournalButton)
{
    std::vector<fixtures::SceneObject> objects = fixtures::FindableObjects(30);
    objects.push_back({944441043u, 300, 300, "x800020", "Portrait", {60, 80}});
    ASSERT_TRUE(game().SetSceneVisitNumber(kDrawingRoom, 1));
    Load(6, kDrawingRoom, objects);
    CHLXSprite2D* portrait = ByUID(944441043u);
    ASSERT_NE(portrait, nullptr);
    const auto [x, y] = Centre(*portrait);
    Click(x, y);
    Throw();
    EXPECT_EQ(game().GetPlayState(), HLX_PLAY_STATE_PORTRAIT_THROWN);
    EXPECT_EQ(scene().GetSpecialItemsFound(), 1u);
    EXPECT_NE(game().GetSceneCollectedMask(kDrawingRoom) & 0x4u, 0u) << "the portrait-found bit";
    Wait(300); // half way (the flight takes 800 ms)
    CHLXLocation4D at;
    portrait->CalculateCurrentLocation(environment_now(), at);
    EXPECT_GT(at.m_fX, 350.0f) << "on its way to the journal button at the right";
    EXPECT_GT(at.m_fY, 320.0f);
    // Landed, it shows its message: the portrait, the letter found behind it and the caption.
    Wait(2000);
    EXPECT_EQ(game().GetPlayState(), HLX_PLAY_STATE_REWARD_SHOWN);
    ASSERT_TRUE(game().IsOverlayMessageOpen());
    EXPECT_NE(game().FindOverlaySprite(HLX_BUTTON_OK), nullptr);
}

// A portrait that slides aside rather than flying comes to rest its own width to the right (to
// the left in the mirrored version). (This fixture has no sound files: the slide sound is not
// counted here.)
TEST_F(PlaySceneClicks, ASlidingPortraitRestsBesideItsPlace)
{
    for (const bool mirrored : {false, true}) {
        std::vector<fixtures::SceneObject> objects = fixtures::FindableObjects(30);
        objects.push_back({944441043u, 300, 300, "x800020", "Portrait", {60, 80}});
        ASSERT_TRUE(game().SetSceneVisitNumber(kDrawingRoom, 1));
        fixtures::WriteScene(environment.applicationFolder(), kDrawingRoom, objects);
        const CHLXResult loaded = game().LoadMainPlayScreenLevelN(6, mirrored, false);
        ASSERT_TRUE(loaded.IsSuccess()) << std::hex << loaded.Code() << " " << loaded.File();
        game().SetPlayState(HLX_PLAY_STATE_SEARCHING);
        CHLXSprite2D* portrait = ByUID(944441043u);
        ASSERT_NE(portrait, nullptr);
        portrait->m_uiSpecialFlags |= 0x1000u | HLX_SPECIAL_SLIDE_RIGHT; // slides, to the right
        CHLXLocation4D before;
        portrait->CalculateCurrentLocation(environment_now(), before);
        const auto [x, y] = Centre(*portrait);
        Click(x, y);
        Throw();
        Wait(100);
        CHLXLocation4D after;
        portrait->CalculateCurrentLocation(environment_now(), after);
        EXPECT_FLOAT_EQ(after.m_fX - before.m_fX, mirrored ? -60.0f : 60.0f) << (mirrored ? "mirrored" : "original");
        EXPECT_FLOAT_EQ(after.m_fY, before.m_fY);
    }
}

// Once the list is done the clue list names the special item; the item itself still answers a
// click where it is drawn (it must not share its identifier with the line that names it).
TEST_F(PlaySceneClicks, TheSpecialItemNamedByTheClueListIsCollectedByAClick)
{
    CollectThePortraitOfTheDrawingRoom();
    EXPECT_EQ(scene().GetSpecialItemsFound(), 1u);
    EXPECT_EQ(game().GetPlayState(), HLX_PLAY_STATE_PORTRAIT_THROWN);
}

// A special item is the player's as soon as it is collected: the player's file has it (and the
// level, to be played again from its start) before the level ends, so a crash cannot take it.
TEST_F(PlaySceneClicks, ACollectedSpecialItemIsInThePlayersFileAtOnce)
{
    const std::string file = environment.dataFolder("Qd-Sp") + "/ann.hls";
    const auto onDisk = [&file] {
        CHLXPlayer player;
        player.InitializeNewPlayer("ann", true, false, HLX_FINAL_LEVEL);
        bool opened = false;
        EXPECT_FALSE(player.ReadScoresFromFile(file, opened).IsError());
        EXPECT_TRUE(opened) << file;
        return player.m_CurrentGame;
    };
    const auto collected = [](const CHLXGameScoreAndInfo& record) {
        for (const HLXSceneEntry& entry : record.m_aSceneEntries) {
            if (entry.key == kDrawingRoom) {
                return int{entry.percentage};
            }
        }
        return -1;
    };
    CollectThePortraitOfTheDrawingRoom([&] {
        // The level's start is saved, nothing collected yet.
        const CHLXGameScoreAndInfo started = onDisk();
        EXPECT_EQ(started.m_iLevelInProgress, 6);
        EXPECT_FALSE(started.IsGameInProgress());
        EXPECT_EQ(collected(started), 0);
    });
    ASSERT_EQ(scene().GetSpecialItemsFound(), 1u);
    ASSERT_TRUE(Pass());
    const CHLXGameScoreAndInfo saved = onDisk();
    EXPECT_EQ(saved.m_iLevelInProgress, 6);
    EXPECT_FALSE(saved.IsGameInProgress()) << "a restart begins level 6 again";
    EXPECT_NE(collected(saved), 0);
    ASSERT_NE(game().GetCurrentPlayer(), nullptr);
    EXPECT_EQ(collected(saved), collected(game().GetCurrentPlayer()->m_CurrentGame));
}

// A held piece dropped where nothing lies under the pointer still lands when the click is inside
// its drop circle, and no misclick is counted; a click on nothing elsewhere keeps it in hand.
TEST_F(PlaySceneClicks, AHeldPieceDropsOnItsCircleWithNothingUnderThePointer)
{
    std::vector<fixtures::SceneObject> objects = {
        {944441200u, 300, 300, "x20", "Silverpane", {100, 100}}, // away from the drop points
        {944440900u, 40, 300, "x20008", "Shard", {20, 20}},
        {944440901u, 80, 300, "x20008", "Shard", {20, 20}},
    };
    fixtures::WriteScene(environment.applicationFolder(), kFinalRoom, objects);
    AmendPlacementLines(environment.applicationFolder(), kFinalRoom,
                        {{944440900u, {0.0f, "350 100 20"}}, {944440901u, {0.0f, "450 100 20"}}});
    LoadWritten(HLX_FINAL_LEVEL);

    Click(50, 310);
    const std::uint32_t first = scene().GetHeldItemID();
    ASSERT_NE(first, 0u);
    Click(600, 100); // nothing there, far from the circle
    EXPECT_EQ(scene().GetHeldItemID(), first) << "a piece that is not a Rose Key stays in hand";
    const std::uint32_t misclicks = scene().GetConsecutiveMissclicks();
    Click(355, 105); // nothing there, inside the circle
    EXPECT_EQ(scene().GetHeldItemID(), 0u);
    const CHLXSprite2D* shard = ByUID(944440900u);
    ASSERT_NE(shard, nullptr);
    EXPECT_NE(shard->m_uiSpecialFlags & HLX_ENTRY_DONE_IN_RADIUS, 0u) << "dropped on its place";
    EXPECT_EQ(scene().GetConsecutiveMissclicks(), misclicks) << "a drop is no misclick";
    EXPECT_EQ(scene().GetFinalRoomDone(0), 1u);
}

TEST_F(PlaySceneClicks, TheFinalRoomIsCompletedStageByStage)
{
    std::vector<fixtures::SceneObject> objects = {
        {944441200u, 300, 40, "x20", "Silverpane", {200, 200}}, // the empty frame, stage 0
        {944440900u, 40, 300, "x20008", "Shard", {20, 20}},
        {944440901u, 80, 300, "x20008", "Shard", {20, 20}},
        {900000501u, 40, 360, "x60008", "Scroll", {20, 20}},
        {HLX_UID_ROSE_KEY, 80, 360, "x60010", "Rose Key", {20, 20}},
        {944441210u, 100, 420, "x40020", "Cabinet", {140, 60}}, // opens on the clock, stage 1
        {HLX_UID_DEED, 600, 300, "x80008", "Deed", {60, 60}},
        {HLX_UID_CLOCK_PART_1, 590, 290, "x80008", "Clock", {80, 80}},
        {HLX_UID_CLOCK_HAND, 625, 200, "x80008", "Hand", {10, 60}},
        {HLX_UID_WHEEL_CLOCKWISE, 560, 460, "x80008", "Wheel", {30, 30}},
        {HLX_UID_WHEEL_COUNTER_CLOCKWISE, 700, 460, "x80008", "Wheel", {30, 30}},
    };
    fixtures::WriteScene(environment.applicationFolder(), kFinalRoom, objects);
    AmendPlacementLines(environment.applicationFolder(), kFinalRoom,
                        {{944440900u, {0.0f, "350 100 20"}},
                         {944440901u, {0.0f, "450 100 20"}},
                         {900000501u, {0.0f, "120 440 20"}},
                         {HLX_UID_ROSE_KEY, {0.0f, "210 440 20"}},
                         {HLX_UID_CLOCK_HAND, {30.0f, ""}}});
    LoadWritten(HLX_FINAL_LEVEL);
    const CHLXSprite2D* remaining = Inserted(HLX_TEXT_SPRITE_SCENE_NAME_ID);
    ASSERT_NE(remaining, nullptr);
    EXPECT_EQ(remaining->m_description, "       Silverpane Shards remaining to be placed: 2");
    EXPECT_EQ(game().GetSpecialObjectCounts()[0], 2u) << "each placement line counted once";
    EXPECT_EQ(scene().GetFinalRoomTarget(0), 2u);
    EXPECT_EQ(scene().GetFinalRoomTarget(1), 2u);

    // A stage-1 piece cannot be taken before its stage.
    Click(50, 370);
    EXPECT_EQ(scene().GetHeldItemID(), 0u);

    // Stage 0: the shards onto the mirror.
    for (const auto& [from, to] :
         {std::pair{std::pair{50, 310}, std::pair{352, 98}}, std::pair{std::pair{90, 310}, std::pair{448, 102}}}) {
        Click(from.first, from.second);
        ASSERT_NE(scene().GetHeldItemID(), 0u);
        Click(to.first, to.second);
        EXPECT_EQ(scene().GetHeldItemID(), 0u);
    }
    EXPECT_EQ(scene().GetFinalRoomStage(), 1);
    Wait(3100);

    // Stage 1: the scroll and the key; the cabinet opens on the clock.
    for (const auto& [from, to] :
         {std::pair{std::pair{50, 370}, std::pair{120, 440}}, std::pair{std::pair{90, 370}, std::pair{210, 440}}}) {
        Click(from.first, from.second);
        ASSERT_NE(scene().GetHeldItemID(), 0u);
        Click(to.first, to.second);
    }
    EXPECT_EQ(scene().GetFinalRoomStage(), HLX_FINAL_ROOM_CLOCK_STAGE);
    Wait(600);

    // Stage 2: the hand starts at 30 degrees; a touch on the clock while it is wrong changes nothing.
    Click(600, 295);
    Throw();
    CHLXSprite2D* deed = ByUID(HLX_UID_DEED);
    ASSERT_NE(deed, nullptr);
    EXPECT_EQ(ByUID(HLX_UID_CLOCK_PART_1)->m_iLifeState, HLX_LIFE_STATE_NORMAL);
    CHLXSprite2D* hand = ByUID(HLX_UID_CLOCK_HAND);
    const auto handAngle = [hand]() {
        float angle = 0.0f;
        hand->GetCurrentTotalRotationCCWAboutZInDegrees(angle);
        return std::fmod(std::fmod(angle, 360.0f) + 360.0f, 360.0f);
    };
    Click(575, 475); // 75 degrees clockwise, over 700 ms
    Wait(300);
    EXPECT_GT(handAngle(), 300.0f) << "on its way from 30 down to 315 degrees";
    EXPECT_LT(handAngle(), 359.5f);
    Click(715, 475); // 45 degrees counter-clockwise, added to the turn: straight up
    Wait(800);
    EXPECT_NEAR(std::fmod(handAngle() + 180.0f, 360.0f), 180.0f, 0.5f);
    Click(600, 295);
    Throw();
    Wait(1000);
    EXPECT_FALSE(scene().IsDeedFound());
    const auto [dx, dy] = Centre(*deed);
    Click(dx, dy);
    Throw();
    EXPECT_TRUE(scene().IsDeedFound());
}

// Every play state x points all over the screen: each click is answered or ignored, none ends the
// game and none opens an error box.
TEST_F(PlaySceneClicks, AClickNeverEndsTheGame)
{
    std::vector<fixtures::SceneObject> objects = fixtures::FindableObjects(30);
    objects.push_back({944440735u, 40, 300, "x4000", "Hand Mirror"});
    objects.push_back({HLX_UID_ROSE_KEY, 600, 260, "x820010", "Rose Key", {40, 20}});
    Load(1, kMainGate, objects);
    const BoxRecorder boxes;
    const std::vector<std::pair<int, int>> points = {{0, 0},     {55, 35},   {400, 300}, {610, 265}, {55, 315},
                                                     {100, 545}, {640, 510}, {760, 520}, {400, 590}, {799, 599}};
    for (std::int32_t state = HLX_PLAY_STATE_NONE - 1; state <= HLX_PLAY_STATE_LEAVE_FOR_MAP_AFTER_MINI_GAME; ++state) {
        game().SetPlayState(state);
        for (const auto& [x, y] : points) {
            Click(x, y);
            Throw();
            EXPECT_FALSE(module().m_bShutdown) << "state " << state << " at " << x << "," << y;
            EXPECT_TRUE(boxes.boxes.empty()) << "state " << state << " at " << x << "," << y << ": "
                                             << (boxes.boxes.empty() ? "" : boxes.boxes.front().text);
        }
        if (game().IsOverlayMessageOpen()) {
            game().OnHLXScreenOverlayMessageButtonActivation(HLX_BUTTON_CONTINUE);
            Wait(50);
        }
    }
}

// A timed player's seventh click on nothing costs 30 seconds, charged 4 at a time every fifth of a
// second (the last step 2): eight steps over 1.6 seconds.
TEST_F(PlaySceneClicks, TheMisclickPenaltyDrainsInEightStepsOverOnePointSixSeconds)
{
    SetTimed(true);
    Load(2, kDrawingRoom, fixtures::FindableObjects(30));
    ClickNothing(7);
    ASSERT_TRUE(game().IsOverlayMessageOpen()) << "the warning";
    // The clock stands while the message is open; the penalty is charged once play goes on.
    ASSERT_TRUE(game().OnHLXScreenOverlayMessageButtonActivation(HLX_BUTTON_CONTINUE).IsSuccess());
    std::vector<std::int32_t> steps;      // the seconds each step moved
    std::vector<std::uint32_t> stepTimes; // when
    std::int32_t pending = scene().GetPendingTimeAdjustSeconds();
    std::int32_t charged = -30 - pending; // what the two passes of the last click charged already
    for (int pass = 0; pass < 250 && charged < 30; ++pass) {
        ASSERT_TRUE(Pass());
        const std::int32_t now = scene().GetPendingTimeAdjustSeconds();
        if (now != pending) {
            steps.push_back(now - pending);
            stepTimes.push_back(environment_now());
            charged += now - pending;
            pending = now;
        }
    }
    EXPECT_EQ(pending, 0);
    const std::size_t before = 8 - steps.size(); // steps taken before the first sample
    ASSERT_LE(before, 1u);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i], i + before == 7 ? 2 : 4) << "step " << i + before;
    }
    EXPECT_NEAR(static_cast<double>(stepTimes.back() - stepTimes.front()), 200.0 * (steps.size() - 1), 20.0);
}

// A hint token circles a listed object; once the list is done it points at the special item the
// level still asks for.
TEST_F(PlaySceneClicks, AHintTokenCirclesAListedItemThenTheSpecialItemLeft)
{
    std::vector<fixtures::SceneObject> objects = fixtures::FindableObjects(30);
    objects.push_back({944441043u, 360, 300, "x400020", "Portrait", {60, 80}}); // to find on this visit
    Load(1, kMainGate, objects);
    // The active sprites by identifier, and how many new ones stand around a sprite's middle.
    const auto activeIDs = []() {
        std::set<std::uint32_t> ids;
        for (const auto* list :
             {&game().GetSpriteManager()->ActiveSprites(), &game().GetSpriteManager()->NotYetActiveSprites()}) {
            for (const CHLXSprite2D* sprite : *list) {
                ids.insert(sprite->m_uiSpriteID);
            }
        }
        return ids;
    };
    const auto starsAround = [&](const std::set<std::uint32_t>& before, const CHLXSprite2D& target) {
        const auto [tx, ty] = Centre(target);
        int stars = 0;
        for (const std::uint32_t id : activeIDs()) {
            const CHLXSprite2D* star = before.count(id) == 0 ? Inserted(id) : nullptr;
            if (star != nullptr) {
                const auto [sx, sy] = Centre(*star);
                stars += std::abs(sx - tx) < 90 && std::abs(sy - ty) < 90 ? 1 : 0;
            }
        }
        return stars;
    };
    const auto useToken = [&]() {
        const std::uint32_t held = game().CountHeldHintTokens();
        std::uint32_t slot = 0;
        while (slot < 5 && Inserted(HLX_FIRST_HINT_TOKEN_ID + slot) == nullptr) {
            ++slot;
        }
        ASSERT_LT(slot, 5u) << "no token in the holder";
        const auto [x, y] = Centre(*Inserted(HLX_FIRST_HINT_TOKEN_ID + slot));
        const std::set<std::uint32_t> before = activeIDs();
        Click(x, y);
        Wait(5);
        EXPECT_EQ(game().CountHeldHintTokens(), held - 1) << "the token is spent";
        const CHLXSprite2D* target = Inserted(scene().GetLastHintTargetID());
        ASSERT_NE(target, nullptr);
        EXPECT_GE(starsAround(before, *target), 3) << "a circle of stars around it";
    };
    ASSERT_GE(game().CountHeldHintTokens(), 2u);
    useToken();
    const CHLXSprite2D* target = Inserted(scene().GetLastHintTargetID());
    ASSERT_NE(target, nullptr);
    EXPECT_NE(target->m_iPlacementValue & HLX_PLACEMENT_LISTED, 0) << "a listed object is circled";

    for (CHLXSprite2D* item : ListedCopies()) {
        const auto [x, y] = Centre(*item);
        Click(x, y);
    }
    Wait(50);
    ASSERT_EQ(scene().GetClueItemsFound(), scene().GetClueItemsCount());
    useToken();
    const CHLXSprite2D* special = Inserted(scene().GetLastHintTargetID());
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(special->m_hiddenObjectUID, 944441043u) << "the portrait is what is left to find";
}
