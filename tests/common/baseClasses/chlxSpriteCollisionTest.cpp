// Collisions, ricochet, goal areas and hit-test trimming of a sprite, on loaded sprites of a real
// game. Nothing in play calls them, so these tests are their only proof.
#include "SpriteStageFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using stage::Filled;
using stage::Image;
using stage::SpriteStage;
using stage::Standing;

// Fill colour of every solid sprite and of every visible pixel set by hand below;
// TrimHitTestAreaSides tells these pixels apart from the 0 background.
constexpr std::uint32_t kOpaque = 0xFFC04020u;
constexpr std::uint32_t kT0 = 1000; // every sprite here stands from this time

// Gathers what one OnCollision call reports: the three flags and the speed it writes through
// reference parameters, plus its result. Each Strike starts a fresh one from false and 0.
struct Collision {
    bool stopped = false;
    bool motionStopped = false;
    bool tooSoon = false;
    float speed = 0.0f;
    CHLXResult result;
};

// Builds sprites through SpriteStage's Solid, Template and Insert, and keeps every collision sound
// a Strike asks for in `sounds`, so a test can read both the sprite's new state and what was
// played.
class SpriteCollisionTest : public SpriteStage {
protected:
    // A 40 x 40 sprite standing at (100, 100), depth 5, with the collision behaviour given.
    CHLXSprite2D* Mover(std::uint32_t behaviour)
    {
        // Solid fills the 40 x 40 frame with kOpaque; tests that want motion set a velocity on
        // m_path afterwards.
        CHLXSprite2D* sprite = Solid(40, 40, kOpaque, Standing(100.0f, 100.0f, 5.0f, kT0));
        sprite->m_uiCollisionBehavior = behaviour;
        // Cleared because behaviours 4, 5 and 9 send the sprite into HLX_LIFE_STATE_DEATH_RATTLE,
        // and the tests still read its location and life state afterwards.
        sprite->m_bRemoveAfterDeathRattle = false;
        return sprite;
    }

    // S moved 10 px down in the last 10 ms and strikes `other` (or a wall) with its bottom edge's
    // middle; it reaches 3 px into the other in x and 5 px in y.
    Collision Strike(CHLXSprite2D& s, CHLXSprite2D* other, std::uint32_t time, bool silent = false)
    {
        // The previous location is dated 10 ms back, so the 10 px move counts as 10 px in 10 ms,
        // the 1000 px/s speed the tests expect.
        s.m_previousLocation.m_uiTimeInMsec = time - 10;
        Collision c;
        // The contact point (20, 39) lies on the bottom row of a 40 x 40 frame. The overlaps 3 and
        // 5 make x, the smaller one, the axis of any push-out.
        c.result = s.OnCollision(time, time, true, 0.0f, 10.0f, 20.0f, 39.0f, 120.0f, 160.0f, 3.0f, 5.0f, other,
                                 HLX_SIDE_TOP, c.stopped, c.motionStopped, c.tooSoon, c.speed, silent,
                                 [this](std::uint32_t number, std::uint32_t volume) {
                                     // Each sound OnCollision plays arrives here as (sound number,
                                     // volume); a too-soon or too-quiet contact adds no entry, as
                                     // the sound tests below check.
                                     sounds.push_back({number, volume});
                                 });
        return c;
    }

    std::vector<std::pair<std::uint32_t, std::uint32_t>> sounds;
};

// Share is the part of the striking speed sent back and keep is the part kept along the surface,
// as the strike tests below show. In every row keep = 0.75 + share / 4, e.g. 0.75 + 0.25 / 4 =
// 0.8125, and a share of 0 leaves 0.75.
TEST(SpriteRicochetRules, EnergyShareAndKeepFactor)
{
    struct Case {
        float behaviourShare;
        std::uint32_t own;
        float other;
        float share, keep;
    } const cases[] = {
        {0.5f, 50, 50.0f, 0.25f, 0.8125f},  // behaviour 3 between equal masses
        {1.0f, 50, 50.0f, 0.5f, 0.875f},    // behaviour 2, or a wall's 50
        {1.0f, 100, 0.0f, 1.0f, 1.0f},      // all of it comes back
        {0.5f, 10, 100.0f, 0.0f, 0.75f},    // 0.025 is too little to bounce
        {1.0f, 50, 180.0f, 0.25f, 0.8125f}, // an over-100 percentage adds nothing
    };
    for (const Case& c : cases) {
        // Set to -1 first so that a call which leaves an output untouched fails the check instead
        // of passing on a leftover value.
        float share = -1.0f;
        float keep = -1.0f;
        CHLXSprite2D::GetRicochetEnergyShareAndKeepFactor(c.behaviourShare, c.own, c.other, share, keep);
        EXPECT_FLOAT_EQ(share, c.share) << c.behaviourShare << " " << c.own << " " << c.other;
        EXPECT_FLOAT_EQ(keep, c.keep) << c.behaviourShare << " " << c.own << " " << c.other;
    }
}

// Maps a contact point in a 40 x 40 frame to the side struck, and the nearer edge wins: (2, 30) is
// left because it lies 2 px from the left edge and 10 px from the bottom. The exact centre falls
// to bottom.
TEST(SpriteRicochetRules, StruckSideOfContactPoint)
{
    struct Case {
        float x, y;
        std::uint32_t side;
    } const cases[] = {
        {20.0f, 20.0f, HLX_SIDE_BOTTOM}, // the exact centre: right and bottom half, o = t
        {10.0f, 2.0f, HLX_SIDE_TOP},     {2.0f, 10.0f, HLX_SIDE_LEFT},    {2.0f, 30.0f, HLX_SIDE_LEFT},
        {15.0f, 38.0f, HLX_SIDE_BOTTOM}, {30.0f, 2.0f, HLX_SIDE_TOP},     {38.0f, 10.0f, HLX_SIDE_RIGHT},
        {38.0f, 30.0f, HLX_SIDE_RIGHT},  {30.0f, 38.0f, HLX_SIDE_BOTTOM},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CHLXSprite2D::GetStruckSide(c.x, c.y, 40, 40), c.side) << c.x << "," << c.y;
    }
}

// Moving from kT0 = 1000 to 2000 at (100, 1000) px/s brings the sprite to (200, 1100), with its
// bottom edge at 1140 on top of o. With share 0.25 and keep 0.8125 from the first table row, y
// becomes -0.25 x 1000 = -250 and x becomes 0.8125 x 100 = 81.25. The 3 px overlap in x is smaller
// than the 5 px overlap in y, so x is pushed back to 197.
TEST_F(SpriteCollisionTest, Behaviour3BetweenEqualMassesSendsAQuarterOfTheEnergyBack)
{
    CHLXSprite2D* s = Mover(3);
    s->m_path.SetVelocity(100.0f, 1000.0f, 0.0f);
    CHLXSprite2D* o = Solid(40, 40, kOpaque, Standing(200.0f, 1140.0f, 5.0f, kT0));
    const Collision c = Strike(*s, o, 2000);
    ASSERT_TRUE(c.result.IsSuccess()) << std::hex << c.result.Code();
    EXPECT_TRUE(c.stopped);
    EXPECT_FALSE(c.motionStopped) << "a bouncing sprite is separated, not stopped";
    EXPECT_FLOAT_EQ(c.speed, 1000.0f) << "10 px in 10 ms";
    // Struck on its bottom while moving down: y turns round at a quarter of 10 px per 10 ms, x
    // keeps 0.8125 of its speed along the surface.
    EXPECT_FLOAT_EQ(s->m_path.GetVelocity().m_fY, -250.0f);
    EXPECT_FLOAT_EQ(s->m_path.GetVelocity().m_fX, 81.25f);
    EXPECT_FLOAT_EQ(s->m_currentLocation.m_fX, 197.0f) << "pushed out along the smaller overlap (x)";
    EXPECT_FLOAT_EQ(s->m_currentLocation.m_fY, 1100.0f);
    EXPECT_EQ(s->m_path.m_uiStartTimeInMsec, 2000u) << "the bounce starts at the collision";
}

// A wall is passed as a null other sprite. At 1000 px/s downward the sprite reaches y 1100 at 2000
// and stops there with no push-out. It starts dying and records 0 as the last collided ID.
TEST_F(SpriteCollisionTest, AWallStopsBehaviour5AndStartsItDyingWithoutSeparation)
{
    CHLXSprite2D* s = Mover(5);
    s->m_path.SetVelocity(0.0f, 1000.0f, 0.0f);
    const Collision c = Strike(*s, nullptr, 2000);
    ASSERT_TRUE(c.result.IsSuccess()) << std::hex << c.result.Code();
    EXPECT_TRUE(c.stopped);
    EXPECT_TRUE(c.motionStopped);
    EXPECT_EQ(s->m_iLifeState, HLX_LIFE_STATE_DEATH_RATTLE) << "a wall weighs 100000000 kg";
    EXPECT_FLOAT_EQ(s->m_path.GetVelocity().m_fY, 0.0f);
    CHLXLocation4D at;
    // Asking at 3000, one second after the strike, shows that the path itself was frozen, not only
    // that the velocity reads back as 0.
    ASSERT_TRUE(s->GetLocationAtTime(3000, at).IsSuccess());
    EXPECT_FLOAT_EQ(at.m_fX, 100.0f) << "no separation from a wall";
    EXPECT_FLOAT_EQ(at.m_fY, 1100.0f) << "stopped where it struck (1 s at 1000 px/s)";
    EXPECT_EQ(s->m_uiLastCollidedSpriteID, 0u);
    EXPECT_EQ(s->m_uiLastCollisionTimeInMsec, 2000u);
}

// Contacts come at 2000, 2300 and 2900. The second lands 300 ms after the first, so it is flagged
// too soon and plays nothing, yet it still flips the toggle and is counted. The third, 600 ms
// after the second, plays again.
TEST_F(SpriteCollisionTest, TwoContactsWithTheSameSprite300MsApartAreTooSoonAndSilent)
{
    CHLXSprite2D* s = Mover(1);
    s->m_uiCollisionSoundNumber = 7;
    s->m_fCollisionSoundVolumeScale = 20.0f; // 1000 px/s -> volume 50
    CHLXSprite2D* o = Solid(40, 40, kOpaque, Standing(100.0f, 140.0f, 5.0f, kT0));
    // A non-zero ID, so every contact is with the same known sprite.
    o->m_uiSpriteID = 77;

    const Collision first = Strike(*s, o, 2000);
    ASSERT_TRUE(first.result.IsSuccess());
    EXPECT_FALSE(first.tooSoon);
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0], std::make_pair(7u, 50u));
    const bool toggle = s->m_bCollisionToggle;

    const Collision second = Strike(*s, o, 2300);
    EXPECT_TRUE(second.tooSoon);
    EXPECT_EQ(sounds.size(), 1u) << "the second contact is silent";
    EXPECT_NE(s->m_bCollisionToggle, toggle);
    // The count and the first-collision time show that a too-soon contact is still recorded as a
    // collision.
    EXPECT_EQ(s->m_uiCollisionCount, 2u);
    EXPECT_EQ(s->m_uiFirstCollisionTimeInMsec, 2000u);

    const Collision later = Strike(*s, o, 2900);
    EXPECT_FALSE(later.tooSoon) << "600 ms after the last one";
    EXPECT_EQ(sounds.size(), 2u);
}

// With the lower scale the 1000 px/s strike gives volume 22 and plays no sound, against volume 50
// in the test above.
TEST_F(SpriteCollisionTest, QuietStrikesPlayNothing)
{
    CHLXSprite2D* s = Mover(1);
    s->m_uiCollisionSoundNumber = 7;
    s->m_fCollisionSoundVolumeScale = 9.0f; // 1000 px/s -> volume 22, below 25
    Strike(*s, nullptr, 2000);
    EXPECT_TRUE(sounds.empty());
}

// Every behaviour against a heavier (2 kg) and a lighter (0.5 kg) sprite of the same density.
TEST_F(SpriteCollisionTest, BehavioursDecideStopSeparationRicochetAndLife)
{
    // One row per behaviour and mass. Every row uses the same strike, so the columns show what
    // each behaviour does about stopping, push-out, bounce and life state.
    struct Case {
        std::uint32_t behaviour;
        float otherMass;
        bool stopped, motionStopped;
        float x; // 130 where it struck, 127 when pushed out, 100 when left alone
        bool bounced;
        std::int32_t life;
    } const cases[] = {
        {0, 2.0f, true, false, 100.0f, false, HLX_LIFE_STATE_NORMAL},
        {1, 2.0f, true, true, 127.0f, false, HLX_LIFE_STATE_NORMAL},
        {2, 2.0f, true, false, 127.0f, true, HLX_LIFE_STATE_NORMAL},
        {3, 0.5f, true, false, 127.0f, true, HLX_LIFE_STATE_NORMAL},
        {4, 0.5f, true, true, 127.0f, false, HLX_LIFE_STATE_DEATH_RATTLE},
        {5, 2.0f, true, true, 127.0f, false, HLX_LIFE_STATE_DEATH_RATTLE},
        {5, 0.5f, true, false, 127.0f, true, HLX_LIFE_STATE_NORMAL},
        {6, 2.0f, true, false, 127.0f, true, HLX_LIFE_STATE_NORMAL}, // density decides, and it is equal
        {7, 0.5f, false, true, 127.0f, false, HLX_LIFE_STATE_EXPIRED},
        {8, 2.0f, false, true, 130.0f, false, HLX_LIFE_STATE_EXPIRED},
        {8, 0.5f, true, false, 130.0f, true, HLX_LIFE_STATE_NORMAL},
        {9, 0.5f, true, false, 130.0f, false, HLX_LIFE_STATE_DEATH_RATTLE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "behaviour " << c.behaviour << " against " << c.otherMass << " kg");
        CHLXSprite2D* s = Mover(c.behaviour);
        // Moving at (30, 60) px/s for the second from kT0 to 2000 brings the sprite to (130, 160),
        // with its bottom edge at 200, the top of o. So x is 130 where it struck and 127 after the
        // 3 px push-out.
        s->m_path.SetVelocity(30.0f, 60.0f, 0.0f);
        CHLXSprite2D* o = Solid(40, 40, kOpaque, Standing(130.0f, 200.0f, 5.0f, kT0));
        // Only the mass changes between rows; o's frame and place stay the same.
        o->m_fMassInKilograms = c.otherMass;
        const Collision hit = Strike(*s, o, 2000);
        ASSERT_TRUE(hit.result.IsSuccess()) << std::hex << hit.result.Code();
        EXPECT_EQ(hit.stopped, c.stopped);
        EXPECT_EQ(hit.motionStopped, c.motionStopped);
        EXPECT_EQ(s->m_iLifeState, c.life);
        EXPECT_FLOAT_EQ(s->m_currentLocation.m_fX, c.x);
        const float vy = s->m_path.GetVelocity().m_fY;
        // Only the sign of vy is checked: a negative value means the bounce turned the downward
        // motion round.
        if (c.bounced) {
            EXPECT_LT(vy, 0.0f) << "turned back up";
        } else {
            EXPECT_GE(vy, 0.0f);
        }
    }
}

// A belt whose top surface moves at 40 px/s in x carries the striker: the velocity becomes the
// belt's (40, 0) instead of a bounce. Because the belt tags from its ID, the striker's tag pointer
// becomes 500 + 1.
TEST_F(SpriteCollisionTest, MovingSurfaceCarriesTheStrikerAndTagsPassOn)
{
    CHLXSprite2D* s = Mover(2);
    CHLXSprite2D* belt = Solid(40, 40, kOpaque, Standing(100.0f, 140.0f, 5.0f, kT0));
    belt->m_bSurfaceMotionIsCurrentlyActive[HLX_SIDE_TOP] = true;
    belt->m_CHLXVector3D_surfaceMotionInPixelsPerSecond.Set(40.0f, 0.0f, 0.0f);
    belt->m_bTagFromID = true;
    belt->m_uiSpriteID = 500;
    Strike(*s, belt, 2000);
    // Carried along the belt, not bounced: the ricochet is skipped for a re-based sprite.
    EXPECT_FLOAT_EQ(s->m_path.GetVelocity().m_fX, 40.0f);
    EXPECT_FLOAT_EQ(s->m_path.GetVelocity().m_fY, 0.0f);
    EXPECT_EQ(s->m_uiGameTagPointer, 501u) << "the belt's ID + 1";
}

// DoRicochet is called directly with a step direction and a contact point, and the contact point
// picks the side as in the side table. Each row says whether the rotation rate comes out negated.
// A collision time of 99 or less is refused.
TEST_F(SpriteCollisionTest, RicochetTurnsTheSpinRoundOnTheSidesOfItsTable)
{
    struct Case {
        float stepX, stepY, rate;
        float contactX, contactY; // picks the side
        bool negated;
    } const cases[] = {
        {-1.0f, 1.0f, 90.0f, 20.0f, 38.0f, true},   // left-down, positive, bottom
        {-1.0f, 1.0f, 90.0f, 20.0f, 2.0f, false},   // ... top
        {-1.0f, 1.0f, -90.0f, 20.0f, 2.0f, true},   // left-down, negative, top
        {-1.0f, -1.0f, 90.0f, 2.0f, 20.0f, true},   // left-up, positive, left
        {-1.0f, -1.0f, -90.0f, 38.0f, 10.0f, true}, // left-up, negative, right
        {1.0f, 1.0f, 90.0f, 38.0f, 10.0f, true},    // right-down, positive, right
        {1.0f, 1.0f, -90.0f, 38.0f, 10.0f, false},  {1.0f, -1.0f, 90.0f, 2.0f, 20.0f, true}, // right-up, positive, left
        {1.0f, -1.0f, -90.0f, 20.0f, 38.0f, true}, // right-up, negative, bottom
    };
    for (const Case& c : cases) {
        CHLXSprite2D* s = Mover(2);
        s->m_path.m_fRotationCCWDeltaAlongTotalPathInDegrees = c.rate;
        // 0.5 and 0.875 are the share and keep that the table above gives for behaviour 2 between
        // equal masses.
        ASSERT_TRUE(s->DoRicochet(2000, 2000, c.contactX, c.contactY, 0.5f, 0.875f, c.stepX, c.stepY).IsSuccess());
        EXPECT_EQ(s->m_path.m_fRotationCCWDeltaAlongTotalPathInDegrees, c.negated ? -c.rate : c.rate)
            << c.stepX << "," << c.stepY << " rate " << c.rate << " at " << c.contactX << "," << c.contactY;
    }
    CHLXSprite2D* s = Mover(2);
    EXPECT_EQ(s->DoRicochet(2000, 99, 20.0f, 20.0f, 0.5f, 0.875f, 1.0f, 1.0f).Code(), HLX_ERR_OUT_OF_RANGE)
        << "a collision time of 99 or less";
}

// The contact (38, 15) lies 2 px from the right edge. So x reverses at the share, 100 x -0.25 =
// -25, and y keeps 0.8125 x 40 = 32.5; the path restarts at the collision time.
TEST_F(SpriteCollisionTest, RicochetOffTheRightSideReversesXByTheShareAndKeepsY)
{
    CHLXSprite2D* s = Mover(2);
    s->m_path.SetVelocity(100.0f, 40.0f, 0.0f);
    ASSERT_TRUE(s->DoRicochet(2000, 2000, 38.0f, 15.0f, 0.25f, 0.8125f, 1.0f, 0.4f).IsSuccess());
    EXPECT_FLOAT_EQ(s->m_path.GetVelocity().m_fX, -25.0f);
    EXPECT_FLOAT_EQ(s->m_path.GetVelocity().m_fY, 32.5f);
    EXPECT_EQ(s->m_path.m_uiStartTimeInMsec, 2000u);
}

// There are six 10 x 10 frames and two effect frames, so the effect frames are 4 and 5. With true,
// a current frame outside them is kept and one inside them goes back to 4. With false, the sprite
// jumps to 4. Seven effect frames out of six are refused.
TEST_F(SpriteCollisionTest, EffectFramesStartAtTheFirstOfTheLastN)
{
    CHLXSprite2D* s = Template(fixtures::SolidStrip(10, 10, {kOpaque, kOpaque, kOpaque, kOpaque, kOpaque, kOpaque},
                                                    hli::Encoding::Png32, hli::flags::blackKey),
                               Standing(0.0f, 0.0f, 1.0f, kT0));
    s->m_uiEffectFrameCount = 2;
    s->m_uiCurrentFrame = 1;
    ASSERT_TRUE(s->StartIsCollidingIsDyingIsExplodingFrames(true).IsSuccess());
    EXPECT_EQ(s->m_uiCurrentFrame, 1u) << "not among the effect frames yet: kept";
    ASSERT_TRUE(s->StartIsCollidingIsDyingIsExplodingFrames(false).IsSuccess());
    EXPECT_EQ(s->m_uiCurrentFrame, 4u);
    s->m_uiCurrentFrame = 5;
    ASSERT_TRUE(s->StartIsCollidingIsDyingIsExplodingFrames(true).IsSuccess());
    EXPECT_EQ(s->m_uiCurrentFrame, 4u) << "the effect frames start over";
    s->m_uiEffectFrameCount = 7;
    EXPECT_EQ(s->StartIsCollidingIsDyingIsExplodingFrames(false).Code(), HLX_ERR_NOT_INITIALIZED);
}

// The goal, inserted with ID 900, spans 100 to 200 in x and y and has a thickness of 100. A 20 x
// 20 sprite at (120, 120) lies wholly inside it. At (190, 120) the sprite reaches 210, past the
// goal's right edge, so it only touches. At (300, 300) it is clear of the goal.
TEST_F(SpriteCollisionTest, GoalAreaInsideTouchingAndApart)
{
    CHLXSprite2D* goalTemplate = Solid(100, 100, kOpaque, Standing(100.0f, 100.0f, 0.0f, 0));
    CHLXSprite2D* goal = Insert(goalTemplate, 900);
    ASSERT_NE(goal, nullptr);
    goal->m_uiAverageObjectThicknessInZ = 100;
    struct Case {
        float x, y;
        bool inside, touching;
    } const cases[] = {{120.0f, 120.0f, true, true}, {190.0f, 120.0f, false, true}, {300.0f, 300.0f, false, false}};
    for (const Case& c : cases) {
        CHLXSprite2D* s = Solid(20, 20, kOpaque, Standing(c.x, c.y, 5.0f, 0));
        s->m_uiAverageObjectThicknessInZ = 10;
        s->m_uiGoalSpriteID = 900;
        // Both outputs start true, so the checks show that the call cleared them.
        bool inside = true;
        bool touching = true;
        ASSERT_TRUE(s->IsInsideGoalArea(inside, touching).IsSuccess());
        EXPECT_EQ(inside, c.inside) << c.x << "," << c.y;
        EXPECT_EQ(touching, c.touching) << c.x << "," << c.y;
    }
    CHLXSprite2D* aimless = Solid(20, 20, kOpaque, Standing(120.0f, 120.0f, 5.0f, 0));
    bool inside = true;
    bool touching = true;
    EXPECT_TRUE(aimless->IsInsideGoalArea(inside, touching).IsSuccess());
    EXPECT_FALSE(inside || touching) << "no goal ID: nothing to be inside";
}

// The second argument counts rows up from the bottom: 0 is the bottom row, 1 is the row with a
// single pixel, and 10 is past the ten rows. On row 0 the visible run 10..20, widened by the
// margin 3, gives origin 7 and extent 23 - 7 = 16. The box also takes the full height 10 and depth
// 6 from the thickness. Twice 21 exceeds the 40 columns.
TEST_F(SpriteCollisionTest, TrimHitTestAreaSides)
{
    // Bottom row: visible from column 10 to 20 of 40; the row above has one visible pixel.
    std::vector<std::uint32_t> pixels = Filled(40, 10, 0);
    for (int x = 10; x <= 20; ++x) {
        pixels[9 * 40 + static_cast<std::size_t>(x)] = kOpaque;
    }
    pixels[8 * 40 + 15] = kOpaque;
    CHLXSprite2D* s = Template(Image(40, 10, pixels), Standing(0.0f, 0.0f, 1.0f, kT0));
    s->m_uiAverageObjectThicknessInZ = 6;

    EXPECT_EQ(s->TrimHitTestAreaSides(3, 1).Code(), HLX_ERR_LIST_SEARCH) << "a row with one visible pixel";
    EXPECT_EQ(s->TrimHitTestAreaSides(3, 10).Code(), HLX_ERR_OUT_OF_RANGE) << "no such row";
    EXPECT_EQ(s->TrimHitTestAreaSides(21, 0).Code(), HLX_ERR_OUT_OF_RANGE) << "margins wider than the frame";
    ASSERT_TRUE(s->TrimHitTestAreaSides(3, 0).IsSuccess());
    ASSERT_EQ(s->m_uiHitTestSubRectangleCount, 1u);
    const CHLXBox3D& box = s->m_aHitTestSubRectangles[0];
    EXPECT_EQ(box.m_origin.m_fX, 7.0f);
    EXPECT_EQ(box.m_extent.m_fX, 16.0f);
    EXPECT_EQ(box.m_extent.m_fY, 10.0f);
    EXPECT_EQ(box.m_extent.m_fZ, 6.0f);
    EXPECT_EQ(s->TrimHitTestAreaSides(3, 0).Code(), HLX_ERR_NOT_INITIALIZED) << "already trimmed";

    CHLXSprite2D* full = Template(Image(40, 10, Filled(40, 10, kOpaque)), Standing(0.0f, 0.0f, 1.0f, kT0));
    ASSERT_TRUE(full->TrimHitTestAreaSides(3, 0).IsSuccess());
    EXPECT_EQ(full->m_uiHitTestSubRectangleCount, 0u) << "a row covered edge to edge keeps the whole frame";
}

} // namespace
