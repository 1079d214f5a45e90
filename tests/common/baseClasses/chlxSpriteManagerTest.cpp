/*
 * Exercises the sprite manager through the SpriteStage fixture. It checks how inserted sprites are
 * sorted into the active, not-yet-active, overlay-message and retired lists, and how the time
 * slice activates, draws, retires and parks them. It also checks what happens when a sprite's hook
 * calls back into the manager during a slice. Further tests cover lookups by ID, flags,
 * hidden-object UID and drop-area cover, hit testing and click routing on the various screens, and
 * the highlight outline and dragged sprite drawn by OnTimeSlice. The last test covers the drawn
 * pointer and its mirrored twin. Insert files a template under an ID, Slice runs one time slice
 * and Pixel reads the window back.
 */
#include "SpriteStageFixture.h"

#include "kit/Event.h"
#include "kit/Input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

using stage::SpriteStage;
using stage::Standing;

// Pixel reads colours back without the top byte, so a red pixel compares equal to 0xFF0000.
constexpr std::uint32_t kRed = 0xFFFF0000u;
constexpr std::uint32_t kGreen = 0xFF00FF00u;
constexpr std::uint32_t kBlue = 0xFF0000FFu;

// ---- Lists and their orders ----------------------------------------------------------------------------

TEST_F(SpriteStage, EqualDepthsKeepTheEarlierFiledSpriteOnTop)
{
    // K and L at depth 5, M at 3, overlapping in a row: K over L over M.
    CHLXSprite2D* k = Insert(Solid(20, 20, kRed, Standing(100, 100, 5)), 1);
    CHLXSprite2D* l = Insert(Solid(20, 20, kGreen, Standing(110, 100, 5)), 2);
    CHLXSprite2D* m = Insert(Solid(20, 20, kBlue, Standing(120, 100, 3)), 3);
    ASSERT_TRUE(k && l && m);
    // The active list runs from higher depth to lower and keeps filing order at equal depth. On
    // screen the higher depth is drawn on top, and at equal depth the earlier entry is.
    EXPECT_EQ(IDs(manager()->ActiveSprites()), (std::vector<std::uint32_t>{1, 2, 3}));

    // The window is cleared first, so every pixel read comes from this slice's drawing.
    window().clear(0);
    ASSERT_TRUE(Slice(10).IsSuccess());
    // K covers x 100..119, L 110..129 and M 120..139, all from y 100 to 119, so x 115 lies in K
    // and L and x 125 lies in L and M.
    EXPECT_EQ(Pixel(105, 110), 0xFF0000u); // K only
    EXPECT_EQ(Pixel(115, 110), 0xFF0000u); // K over L
    EXPECT_EQ(Pixel(125, 110), 0x00FF00u); // L over M
    EXPECT_EQ(Pixel(135, 110), 0x0000FFu); // M only
}

TEST_F(SpriteStage, AtEqualDepthANewSpriteGoesAboveEntriesWithLargeIDs)
{
    CHLXSprite2D* pTemplate = Solid(10, 10, kRed, Standing(0, 0, 5));
    Insert(pTemplate, 0x0C000010u);
    Insert(pTemplate, 0x0BFFFFFFu); // the largest ID that still yields
    Insert(pTemplate, 7);
    // Trace: 0x0BFFFFFF goes in front of the large-ID entry 0x0C000010. Then 7 goes behind
    // 0x0BFFFFFF, which does not yield, but still in front of 0x0C000010.
    EXPECT_EQ(IDs(manager()->ActiveSprites()), (std::vector<std::uint32_t>{0x0BFFFFFFu, 7, 0x0C000010u}));
}

TEST_F(SpriteStage, WaitingSpritesAreOrderedLatestStartFirstAndOverlaySpritesGoToTheirOwnList)
{
    Insert(Solid(10, 10, kRed, Standing(0, 0, 5, 100)), 1);
    Insert(Solid(10, 10, kRed, Standing(0, 0, 5, 200)), 2);
    Insert(Solid(10, 10, kRed, Standing(0, 0, 5, 150)), 3);
    // Standing's fourth argument is the start time. The waiting list puts the latest start first:
    // 200 (ID 2), 150 (ID 3), 100 (ID 1), and none of them is active before its start.
    EXPECT_EQ(IDs(manager()->NotYetActiveSprites()), (std::vector<std::uint32_t>{2, 3, 1}));
    EXPECT_TRUE(manager()->ActiveSprites().empty());

    // While an overlay message is open everything joins it, even a sprite that starts later.
    game->SetOverlayMessageOpen(true);
    Insert(Solid(10, 10, kRed, Standing(0, 0, 5, 500)), 4);
    game->SetOverlayMessageOpen(false);
    EXPECT_EQ(IDs(manager()->OverlayMessageSprites()), (std::vector<std::uint32_t>{4}));
    // Sprite 4 went to the overlay list, so the waiting list still holds only the earlier three.
    EXPECT_EQ(manager()->NotYetActiveSprites().size(), 3u);
}

TEST_F(SpriteStage, ASpriteStartingLaterIsFirstDrawnAtTheFirstSliceAtOrAfterItsStart)
{
    CHLXSprite2D* sprite = Insert(Solid(10, 10, kRed, Standing(50, 50, 5, 100)), 1);
    ASSERT_NE(sprite, nullptr);
    // Slices before the start time of 100 leave the sprite waiting and undrawn.
    for (std::uint32_t time : {0u, 50u, 99u}) {
        window().clear(0);
        ASSERT_TRUE(Slice(time).IsSuccess());
        EXPECT_EQ(manager()->NotYetActiveSprites().size(), 1u) << time;
        EXPECT_EQ(Pixel(55, 55), 0u) << time;
    }
    window().clear(0);
    // The first slice at or after the start, 103, activates the sprite. Its birth time is that
    // slice's time, not 100.
    ASSERT_TRUE(Slice(103).IsSuccess());
    EXPECT_EQ(IDs(manager()->ActiveSprites()), (std::vector<std::uint32_t>{1}));
    EXPECT_EQ(sprite->m_uiBirthTimeInMsec, 103u);
    EXPECT_EQ(Pixel(55, 55), 0xFF0000u);
}

TEST_F(SpriteStage, AThrownSpriteStaysAboveTheScreenAndIsRetiredHalfAScreenBelowIt)
{
    // Thrown up from y 300 at 1500 px/s under gravity 980: highest (y about -848) after 1.53 s,
    // below 1.5 screen heights (900) after about 3.42 s.
    const CHLXPath4D thrown(CHLXVector3D(400, 300, 5), CHLXVector3D(0, -1500, 0), 0, HLX_TIME_INDEFINITE_FLOAT, 0, 0,
                            980.0f, 0, 0);
    CHLXSprite2D* sprite = Insert(Solid(10, 10, kRed, thrown), 1);
    ASSERT_NE(sprite, nullptr);
    std::uint32_t removedAt = 0;
    // Slices come every 20 ms; the loop stops at the first slice that finds the active list empty,
    // or at 4000 ms.
    for (std::uint32_t time = 0; time <= 4000 && removedAt == 0; time += 20) {
        ASSERT_TRUE(Slice(time).IsSuccess());
        if (manager()->ActiveSprites().empty()) {
            removedAt = time;
        } else if (time == 1540) {
            EXPECT_LT(sprite->m_currentLocation.m_fY, -800.0f); // well above the screen, still here
        }
    }
    // The sprite is retired between 3400 and 3440 ms, which matches the 3.42 s estimate within one
    // slice.
    EXPECT_GE(removedAt, 3400u);
    EXPECT_LE(removedAt, 3440u);
    // Its copy outlives it by one slice.
    EXPECT_EQ(manager()->RetiredSprites().size(), 1u);
    ASSERT_TRUE(Slice(removedAt + 20).IsSuccess());
    EXPECT_TRUE(manager()->RetiredSprites().empty());
}

TEST_F(SpriteStage, AnExpiredSpriteIsParkedOffScreenUntilTheGameRemovesIt)
{
    CHLXSprite2D* pTemplate = Solid(10, 10, kRed, Standing(50, 50, 5));
    // The death rattle lasts 100 ms and the sprite is marked for removal after it. Started at 0,
    // it is still running at 50 and over by 150.
    pTemplate->m_bRemoveAfterDeathRattle = true;
    pTemplate->m_uiDeathRattleDurationInMsec = 100;
    CHLXSprite2D* sprite = Insert(pTemplate, 1);
    ASSERT_NE(sprite, nullptr);
    ASSERT_TRUE(sprite->StartDeathRattle(HLX_DEATH_RATTLE_ON_LEFT_CLICK, 0).IsSuccess());
    ASSERT_TRUE(Slice(50).IsSuccess());
    ASSERT_TRUE(Slice(150).IsSuccess());
    // Expired but not removed: the sprite is parked at HLX_EXPIRED_PARKING_X and stays in the
    // active list, with a retired copy as well.
    EXPECT_EQ(sprite->m_iLifeState, HLX_LIFE_STATE_EXPIRED);
    EXPECT_EQ(sprite->m_currentLocation.m_fX, HLX_EXPIRED_PARKING_X);
    EXPECT_EQ(manager()->ActiveSprites().size(), 1u);
    EXPECT_EQ(manager()->RetiredSprites().size(), 1u);
    // Removing it by itself finds it although it is no longer alive.
    environment.setNow(1000 + 200);
    EXPECT_TRUE(manager()->RemoveSprite(sprite).IsSuccess());
    EXPECT_TRUE(manager()->ActiveSprites().empty());
}

// ---- Handlers running inside the slice -----------------------------------------------------------------

TEST_F(SpriteStage, RemovalDuringTheSliceIsRefusedAndGoesAheadAfterAThousandRefusals)
{
    // The victim is at depth 1 and the hooked sprite at depth 9, so the active list runs hooked
    // then victim, and the hook's prev(end()) always names the victim.
    CHLXSprite2D* victim = Insert(Solid(10, 10, kRed, Standing(10, 10, 1)), 1);
    ASSERT_NE(victim, nullptr);
    CHLXSprite2D* pTemplate = Solid(10, 10, kGreen, Standing(30, 30, 9));
    auto hooked = std::make_unique<stage::HookedSprite>();
    // CopyFrom gives the HookedSprite the template's content under ID 2; its hook runs while the
    // slice is in progress.
    ASSERT_TRUE(hooked->CopyFrom(*pTemplate, 2).IsSuccess());
    std::vector<std::uint32_t> answers;
    hooked->hook = [&] {
        // There are 1001 attempts. The first 1000 are refused with HLX_ALERT_THREAD_CONFLICT and
        // leave the list unchanged; the 1001st goes ahead with HLX_OK.
        for (int i = 0; i < 1001; ++i) {
            answers.push_back(
                manager()
                    ->RemoveSprite(manager()->ActiveSpritesList(), std::prev(manager()->ActiveSpritesList().end()))
                    .Code());
            if (i == 0) {
                EXPECT_EQ(manager()->ActiveSprites().size(), 2u); // refused: still there
            }
        }
    };
    bool sameZ = false;
    bool collided = false;
    // After release() the unique_ptr no longer deletes the sprite, so it is left to the manager's
    // list that receives it.
    ASSERT_TRUE(
        manager()->InsertSpriteIntoAppropriateList(hooked.release(), 0, sameZ, collided, true, false).IsSuccess());

    ASSERT_TRUE(Slice(10).IsSuccess());
    ASSERT_EQ(answers.size(), 1001u);
    EXPECT_EQ(std::count(answers.begin(), answers.end(), HLX_ALERT_THREAD_CONFLICT), 1000);
    EXPECT_EQ(answers.back(), HLX_OK);
    EXPECT_EQ(IDs(manager()->ActiveSprites()), (std::vector<std::uint32_t>{2}));
    // Outside the slice removal is immediate.
    EXPECT_TRUE(
        manager()->RemoveSprite(manager()->ActiveSpritesList(), manager()->ActiveSpritesList().begin()).IsSuccess());
}

TEST_F(SpriteStage, ASliceReenteredFromInsideTheSliceFailsAndSoDoesTheOuterOne)
{
    CHLXSprite2D* pTemplate = Solid(10, 10, kGreen, Standing(30, 30, 9));
    auto hooked = std::make_unique<stage::HookedSprite>();
    ASSERT_TRUE(hooked->CopyFrom(*pTemplate, 2).IsSuccess());
    std::uint32_t inner = 0;
    // The hook starts a nested slice from inside the outer one.
    hooked->hook = [&] { inner = Slice(11).Code(); };
    bool sameZ = false;
    bool collided = false;
    ASSERT_TRUE(
        manager()->InsertSpriteIntoAppropriateList(hooked.release(), 0, sameZ, collided, true, false).IsSuccess());

    // Reentry fails both the inner and the outer slice with HLX_ERR_UNDOCUMENTED. Afterwards the
    // manager no longer reports being in a slice, so a later slice is not blocked.
    EXPECT_EQ(Slice(10).Code(), HLX_ERR_UNDOCUMENTED);
    EXPECT_EQ(inner, HLX_ERR_UNDOCUMENTED);
    EXPECT_FALSE(manager()->IsInTimeSlice());
}

// ---- Queries -------------------------------------------------------------------------------------------

TEST_F(SpriteStage, LookupsCountFromTheHighestDepthAndMatchFlags)
{
    // Two sprites share ID 5. The n-th match counts from the highest depth, so n = 1 is the
    // depth-20 sprite and n = 2 the depth-10 one; n = 3 finds nothing yet still succeeds.
    CHLXSprite2D* low = Insert(Solid(10, 10, kRed, Standing(0, 0, 10)), 5);
    CHLXSprite2D* high = Insert(Solid(10, 10, kRed, Standing(0, 0, 20)), 5);
    ASSERT_TRUE(low && high && low != high);

    CHLXSprite2D* found = nullptr;
    ASSERT_TRUE(manager()->GetSpriteFromID(found, 5, nullptr, HLX_SPRITE_LIST_ACTIVE, 2).IsSuccess());
    EXPECT_EQ(found, low);
    found = nullptr;
    ASSERT_TRUE(manager()->GetSpriteFromID(found, 5, nullptr, HLX_SPRITE_LIST_ACTIVE, 3).IsSuccess());
    EXPECT_EQ(found, nullptr); // not an error

    // The must-be-on mask is 0x40 and the must-be-off mask is 0x80. high (0xC0) has 0x80 set and
    // is skipped, so low (0x40) is the first match.
    high->m_uiSpecialFlags = 0xC0;
    low->m_uiSpecialFlags = 0x40;
    found = nullptr;
    ASSERT_TRUE(
        manager()
            ->GetSpriteWithSpecifiedMustBeOnAndOrMustBeOffFlags(found, nullptr, HLX_SPRITE_LIST_ACTIVE, 1, 0x40, 0x80)
            .IsSuccess());
    EXPECT_EQ(found, low);

    // Refusals: a non-null out sprite, a bad list, n = 0.
    EXPECT_EQ(manager()->GetSpriteFromID(found, 5, nullptr).Code(), HLX_ERR_OUT_OF_RANGE);
    CHLXSprite2D* none = nullptr;
    EXPECT_EQ(manager()->GetSpriteFromID(none, 5, nullptr, 3).Code(), HLX_ERR_OUT_OF_RANGE);
    EXPECT_EQ(manager()->GetSpriteFromID(none, 5, nullptr, HLX_SPRITE_LIST_ACTIVE, 0).Code(), HLX_ERR_OUT_OF_RANGE);
}

TEST_F(SpriteStage, ADropAreaCoveredAtLeastHalfEndsTheSearch)
{
    // The dragged box (100,100) 40 x 40; area 1 (front) covers 60 % of it, area 2 behind covers all.
    CHLXSprite2D* first = Insert(Solid(24, 60, kRed, Standing(116, 90, 20)), 11);
    CHLXSprite2D* second = Insert(Solid(100, 100, kRed, Standing(80, 80, 10)), 12);
    ASSERT_TRUE(first && second);
    std::uint32_t id = 99;
    const CHLXSpriteManager::DropAreaIDs areas{11, 12};
    ASSERT_TRUE(manager()
                    ->GetMostCoveredValidDropAreaSpriteUnderMouseDraggedSprite(first, areas, id, 100, 100, 40, 40)
                    .IsSuccess());
    // 60 % is at least half, so the search stops at the front area even though area 12 behind it
    // covers 100 %.
    EXPECT_EQ(id, 11u);
    // Below half, the larger cover wins.
    first->SetPosition(130, 90, 20, 0);
    ASSERT_TRUE(manager()
                    ->GetMostCoveredValidDropAreaSpriteUnderMouseDraggedSprite(first, areas, id, 100, 100, 40, 40)
                    .IsSuccess());
    EXPECT_EQ(id, 12u);
}

TEST_F(SpriteStage, HintCandidatesAreTheNearestLivingFreshSpritesDrawnInFrontOfTheCutOff)
{
    // Nearest first: 101 beyond the depth cut-off, 102 highlighted by the slice, 103 not yet due,
    // 104 taken over, 105 plain.
    struct Candidate {
        std::uint32_t id;
        float z;
        std::uint32_t goalID;
        std::uint32_t specialFlags;
    };
    // Each row gives an ID, depth, goal ID and special flags. x is spread 10 px per ID, so the
    // 10-px sprites sit side by side without overlapping.
    const std::vector<Candidate> candidates = {
        {101, 40000, 500, 0x1}, {102, 300, 500, 0x1}, {103, 200, 500, 0x3}, {104, 100, 600, 0x7}, {105, 50, 500, 0x5}};
    for (const Candidate& c : candidates) {
        const float x = 10.0f * static_cast<float>(c.id - 100);
        CHLXSprite2D* sprite = Insert(Solid(10, 10, kRed, Standing(x, 0, c.z)), c.id);
        ASSERT_NE(sprite, nullptr);
        sprite->m_uiGoalSpriteID = c.goalID;
        sprite->m_uiSpecialFlags = c.specialFlags;
        // Hidden-object UIDs are 9000 + ID, that is 9101..9105.
        sprite->m_hiddenObjectUID = 9000 + c.id;
    }
    // After this slice 102 is highlighted, and each sprite's last-blit location, which the queries
    // compare by depth, has been set.
    ASSERT_TRUE(Slice(10, 102).IsSuccess());
    const auto byID = [&](std::uint32_t id) {
        CHLXSprite2D* found = nullptr;
        EXPECT_TRUE(manager()->GetSpriteFromID(found, id, nullptr).IsSuccess());
        return found;
    };
    ASSERT_GT(byID(101)->m_locationAtLastBlit.m_fZ, HLX_MAX_HINT_CANDIDATE_Z);
    ASSERT_TRUE(byID(102)->m_bHighlightedThisSlice);
    // Changes made after the slice: 103 is not due before 5000 ms, 104 is taken over and 102 moves
    // to frame 1.
    byID(103)->m_uiNotBeforeTimeInMsec = 5000;
    byID(104)->m_iLifeState = HLX_LIFE_STATE_TAKEN_OVER;
    byID(102)->m_uiCurrentFrame = 1;

    struct ByID {
        std::uint32_t lowID, highID, lowGoal, highGoal;
        bool fresh;
        std::uint32_t time;
        std::uint32_t expected; // 0: none
    };
    // Row traces. With freshness off, 102 wins, because 101 is beyond HLX_MAX_HINT_CANDIDATE_Z.
    // Asking for fresh at 10000 passes over 102 and takes 103, which is due by then. At 1000, 103
    // is not due and 104 is taken over, which leaves 105. Goal 600 matches only the taken-over
    // 104, and ID 101 alone is beyond the cut-off.
    for (const ByID& q : std::vector<ByID>{{100, 199, 0, 999, false, 0, 102},
                                           {100, 199, 0, 999, true, 10000, 103},
                                           {100, 199, 0, 999, true, 1000, 105},
                                           {100, 199, 600, 600, false, 0, 0},
                                           {101, 101, 0, 999, false, 0, 0}}) {
        CHLXSprite2D* found = nullptr;
        ASSERT_TRUE(manager()
                        ->GetActiveSpriteWithHighestZAtLastBlit(found, q.lowID, q.highID, q.lowGoal, q.highGoal,
                                                                q.fresh, q.time)
                        .IsSuccess());
        EXPECT_EQ(found ? found->m_uiSpriteID : 0u, q.expected) << q.lowID << "-" << q.highID << " fresh " << q.fresh;
    }

    struct ByUID {
        HLXHiddenObjectUID lowUID, highUID;
        std::uint32_t allOf, anyOf;
        bool frame0, fresh;
        std::uint32_t time;
        std::uint32_t expected;
    };
    // All-of and any-of test m_uiSpecialFlags. Any-of 0x6 skips 102 (0x1) for 103 (0x3); any-of
    // 0x4 matches only 104 and 105, and the taken-over 104 drops out. All-of 0x3 first matches
    // 103, and frame0 skips 102, which is on frame 1. The fresh rows repeat the ID search, while
    // 9104 and 9101 name only the taken-over sprite and the one beyond the cut-off.
    for (const ByUID& q : std::vector<ByUID>{{9100, 9199, 0x1, 0, false, false, 0, 102},
                                             {9100, 9199, 0x1, 0x6, false, false, 0, 103},
                                             {9100, 9199, 0x0, 0x4, false, false, 0, 105},
                                             {9100, 9199, 0x3, 0, false, false, 0, 103},
                                             {9100, 9199, 0x1, 0, true, false, 0, 103},
                                             {9100, 9199, 0x1, 0, false, true, 10000, 103},
                                             {9100, 9199, 0x1, 0, false, true, 1000, 105},
                                             {9104, 9104, 0x0, 0, false, false, 0, 0},
                                             {9101, 9101, 0x0, 0, false, false, 0, 0}}) {
        CHLXSprite2D* found = nullptr;
        ASSERT_TRUE(manager()
                        ->GetSpecialActiveSpriteWithHighestZAtLastBlit(found, q.lowUID, q.highUID, q.allOf, q.anyOf,
                                                                       q.frame0, q.fresh, q.time)
                        .IsSuccess());
        EXPECT_EQ(found ? found->m_uiSpriteID : 0u, q.expected)
            << std::hex << "all " << q.allOf << " any " << q.anyOf << std::dec << " frame0 " << q.frame0 << " fresh "
            << q.fresh << " at " << q.time;
    }

    // A non-null out pointer is refused by both searches.
    CHLXSprite2D* taken = byID(105);
    EXPECT_EQ(manager()->GetActiveSpriteWithHighestZAtLastBlit(taken, 100, 199, 0, 999, false, 0).Code(),
              HLX_ERR_OUT_OF_RANGE);
    EXPECT_EQ(manager()->GetSpecialActiveSpriteWithHighestZAtLastBlit(taken, 9100, 9199, 0, 0, false, false, 0).Code(),
              HLX_ERR_OUT_OF_RANGE);
}

// ---- Hit testing through the lists and click routing -----------------------------------------------------

TEST_F(SpriteStage, TheNearestSpriteUnderThePointIsFoundAndOverlayButtonsWinOverIt)
{
    // The button sits lowest, at depth 5, under two sprites that cover the same square from 100 to
    // 139.
    CHLXSprite2D* button = Insert(Solid(40, 40, kRed, Standing(100, 100, 5)), HLX_BUTTON_OK);
    CHLXSprite2D* middle = Insert(Solid(40, 40, kRed, Standing(100, 100, 10)), 1);
    CHLXSprite2D* top = Insert(Solid(40, 40, kRed, Standing(100, 100, 20)), 2);
    ASSERT_TRUE(button && middle && top);

    CHLXSprite2D* found = nullptr;
    bool special = false;
    // With no overlay open the highest depth, 20, wins; a point off every sprite gives null with
    // success.
    ASSERT_TRUE(manager()->FindHighestZSpriteAtXYPoint(found, 110, 110, special, false).IsSuccess());
    EXPECT_EQ(found, top);
    found = nullptr;
    ASSERT_TRUE(manager()->FindHighestZSpriteAtXYPoint(found, 300, 300, special, false).IsSuccess());
    EXPECT_EQ(found, nullptr);

    // With an overlay message open and a first overlay button ID set, the button answers despite
    // its lower depth.
    game->SetOverlayMessageOpen(true);
    game->SetFirstOverlayButtonID(HLX_BUTTON_CONTINUE);
    ASSERT_TRUE(manager()->FindHighestZSpriteAtXYPoint(found, 110, 110, special, false).IsSuccess());
    EXPECT_EQ(found, button);
    game->SetOverlayMessageOpen(false);
}

TEST_F(SpriteStage, ASpriteThatCannotBeHitTestedDoesNotAnswerAndTheWalkGoesOn)
{
    CHLXSprite2D* below = Insert(Solid(40, 40, kRed, Standing(100, 100, 5)), 1);
    CHLXSprite2D* broken = Insert(Solid(40, 40, kRed, Standing(100, 100, 20)), 2);
    ASSERT_TRUE(below && broken);
    ASSERT_TRUE(broken->Close().IsSuccess()); // still listed, no longer valid

    CHLXSprite2D* found = nullptr;
    bool special = false;
    // The closed sprite at depth 20 is skipped instead of failing the walk, so the sprite at depth
    // 5 answers.
    ASSERT_TRUE(manager()->FindHighestZSpriteAtXYPoint(found, 110, 110, special, false).IsSuccess());
    EXPECT_EQ(found, below);
}

TEST_F(SpriteStage, ClicksReachTheSpriteUnderThePointerAndARightClickOnNothingEndsTheDrag)
{
    CHLXSprite2D* pTemplate = Solid(40, 30, kRed, Standing(100, 100, 5));
    pTemplate->m_uiGoalSpriteID = 77;
    pTemplate->m_iPlacementValue = 4;
    pTemplate->m_uiDeathRattleTriggers = HLX_DEATH_RATTLE_ON_LEFT_CLICK;
    pTemplate->m_uiDeathRattleDurationInMsec = 500;
    CHLXSprite2D* sprite = Insert(pTemplate, 3);
    ASSERT_NE(sprite, nullptr);

    kit::EventRecord click;
    click.kind = kit::EventButtonPressed;
    click.button = kit::ButtonLeft;
    click.x = 120;
    click.y = 110;
    std::uint32_t id = 0;
    std::uint32_t goal = 0;
    CHLXLocation4D location;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::int32_t placement = 0;
    // The outputs are taken from the sprite under the point: ID 3, goal 77, placement 4, the 40 x
    // 30 size and x 100.
    ASSERT_TRUE(manager()
                    ->HandleObjectPopulatedScreenClick(&click, id, goal, location, width, height, placement, false)
                    .IsSuccess());
    EXPECT_EQ(id, 3u);
    EXPECT_EQ(goal, 77u);
    EXPECT_EQ(width, 40u);
    EXPECT_EQ(height, 30u);
    EXPECT_EQ(placement, 4);
    EXPECT_EQ(location.m_fX, 100.0f);
    EXPECT_TRUE(sprite->m_bDeathRattleStarted); // the click reached the sprite

    // Controls only: an ordinary sprite is not one.
    id = 0;
    ASSERT_TRUE(manager()
                    ->HandleObjectPopulatedScreenClick(&click, id, goal, location, width, height, placement, true)
                    .IsSuccess());
    EXPECT_EQ(id, 0u);

    // This starts a drag of sprite 3. A right click at x 500 hits no sprite and ends the drag.
    game->BeginMouseDrag(3, 0, 0);
    kit::EventRecord right = click;
    right.button = kit::ButtonRight;
    right.x = 500;
    ASSERT_TRUE(manager()
                    ->HandleObjectPopulatedScreenClick(&right, id, goal, location, width, height, placement, false)
                    .IsSuccess());
    EXPECT_EQ(game->GetDraggedSpriteID(), 0u);
}

TEST_F(SpriteStage, ScreensWithoutClickableSpritesAnswerAsTheyShould)
{
    // A sprite under the pointer that reacts to a left click: these screens let it be.
    CHLXSprite2D* pTemplate = Solid(40, 30, kRed, Standing(100, 100, 5));
    pTemplate->m_uiDeathRattleTriggers = HLX_DEATH_RATTLE_ON_LEFT_CLICK;
    pTemplate->m_uiDeathRattleDurationInMsec = 500;
    CHLXSprite2D* sprite = Insert(pTemplate, 3);
    ASSERT_NE(sprite, nullptr);
    kit::EventRecord click;
    click.kind = kit::EventButtonPressed;
    click.button = kit::ButtonLeft;
    click.x = 120;
    click.y = 110;
    // Each of these screens succeeds without passing the click to the sprite under it, so its
    // death rattle stays off.
    EXPECT_TRUE(manager()->HandleSplashScreenClick(&click).IsSuccess());
    EXPECT_TRUE(manager()->HandleGameOverScreenClick(&click).IsSuccess());
    EXPECT_TRUE(manager()->HandleUserQuitScreenClick(&click).IsSuccess());
    EXPECT_TRUE(manager()->HandleGameCompletedScreenClick(&click).IsSuccess());
    EXPECT_FALSE(sprite->m_bDeathRattleStarted) << "no click reached the sprite";
    EXPECT_EQ(manager()->HandleCreditsScreenClick(&click).Code(), HLX_ERR_NOT_IMPLEMENTED);

    // A manager built with a null first argument refuses both clicks and lookups as not
    // initialised.
    CHLXSpriteManager orphan(nullptr, 0xFFFFFFFFu);
    EXPECT_EQ(orphan.HandleSplashScreenClick(&click).Code(), HLX_ERR_NOT_INITIALIZED);
    CHLXSprite2D* none = nullptr;
    EXPECT_EQ(orphan.GetSpriteFromID(none, 1, nullptr).Code(), HLX_ERR_NOT_INITIALIZED);
}

// ---- Highlights drawn by the slice -----------------------------------------------------------------------

TEST_F(SpriteStage, TheHighlightTargetGetsAGreenRectangleAndDraggedLastIsDrawnOnTop)
{
    CHLXSprite2D* target = Insert(Solid(60, 40, 0xFFC06020u, Standing(100, 100, 5)), 1);
    CHLXSprite2D* dragged = Insert(Solid(20, 20, kBlue, Standing(400, 400, 1)), 2);
    Insert(Solid(60, 60, kRed, Standing(300, 300, 9)), 3);
    ASSERT_TRUE(target && dragged);

    window().clear(0);
    // OnTimeSlice is called directly. The expected results tie sprite 1 to the highlight and
    // sprite 2 to the dragged sprite, drawn at (330, 330).
    ASSERT_TRUE(
        manager()
            ->OnTimeSlice(10, nullptr, false, 1, CHLXSpriteManager::SparkleIDs{}, 0, 0, false, 2, true, 0, 0, 330, 330)
            .IsSuccess());
    EXPECT_TRUE(target->m_bHighlightedThisSlice);
    // Bits 8..15 are the green channel in Pixel's format; x 97 is 3 px left of the target's left
    // edge at 100.
    EXPECT_NEAR(static_cast<int>((Pixel(97, 120) >> 8) & 0xFF), 51, 2); // the faintest outline, 3 px out
    // Though the dragged sprite is at depth 1, it covers the depth-9 red square at 300..359, and
    // its own place at 400 stays empty.
    EXPECT_EQ(Pixel(330, 330), 0x0000FFu);                              // the dragged sprite above the red one
    EXPECT_EQ(Pixel(405, 405), 0u);                                     // and not at its own place
}

// ---- Drawn pointers ------------------------------------------------------------------------------------

TEST_F(SpriteStage, DrawnPointersFollowThePointerAndTheTwinMirrorsIt)
{
    // The game's two pointer files, then a fresh start that loads them.
    const std::string cursors = environment.applicationFolder() + "/images/sprites/cursors";
    // The two files are written as HLI bytes under images/sprites/cursors before StartGame, which
    // loads them.
    std::filesystem::create_directories(cursors);
    const auto write = [&](const std::string& name, const hli::HliImage& image) {
        const std::vector<std::uint8_t> bytes = fixtures::HliBytes(image);
        std::ofstream(cursors + "/" + name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    };
    write("pointer.hli", stage::Image(16, 16, stage::Filled(16, 16, kRed)));
    write("mirror.hli", stage::Image(20, 20, stage::Filled(20, 20, kBlue)));
    StartGame();
    CHLXSprite2D* pointer = game->GetCursorSprite();
    CHLXSprite2D* twin = game->GetMirrorCursorSprite();
    ASSERT_TRUE(pointer && twin);
    EXPECT_EQ(twin->m_ucFlagsA & HLX_FLAG_A_VISIBLE, 0); // the twin starts hidden

    Insert(Solid(10, 10, kGreen, Standing(700, 500, 5)), 1); // the slice draws only with sprites on stage
    // The pointer is moved to (100, 300) and the twin is shown before the slice positions both.
    kit::Input::warpPointer(100, 300);
    twin->m_ucFlagsA |= HLX_FLAG_A_VISIBLE;
    window().clear(0);
    ASSERT_TRUE(Slice(10).IsSuccess());
    EXPECT_EQ(pointer->m_currentLocation.m_fX, 100.0f);
    EXPECT_EQ(pointer->m_currentLocation.m_fZ, HLX_POINTER_Z);
    // The expected twin x subtracts 100 + 10 + 8 from 800, and 10 and 8 equal half of the twin's
    // 20 px and half of the pointer's 16 px. Its y is 300 less the difference of those halves,
    // which gives 298.
    EXPECT_EQ(twin->m_currentLocation.m_fX, 800.0f - (100 + 10 + 8)); // 682
    EXPECT_EQ(twin->m_currentLocation.m_fY, 300.0f - (10 - 8));
    // The red pointer is drawn at its new place, and the blue twin covers x 690 inside its span of
    // 682..701.
    EXPECT_EQ(Pixel(105, 305), 0xFF0000u);
    EXPECT_EQ(Pixel(690, 305), 0x0000FFu);
    EXPECT_FALSE(kit::Input::isSystemPointerShown()); // the drawn pointer stands in for it
}

} // namespace
