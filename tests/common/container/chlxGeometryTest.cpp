/*
 * Checks the geometry containers by what they produce: a point turned about a centre, how clear,
 * add and zero change a vector's initialized flag, a box moved by translation, and the location
 * resets with their keep marker, floor at zero and cap rules. Each parameterised row pairs an
 * input with the value the code must give, so a new case is one more row.
 */
#include "chlxBox3D.h"
#include "chlxLocation4D.h"
#include "chlxVector3D.h"

#include <gtest/gtest.h>

namespace {

struct RotationCase {
    float degrees;
    float x;
    float y;
};

class RotateAboutCenter : public ::testing::TestWithParam<RotationCase> {};

TEST_P(RotateAboutCenter, TurnsCounterClockwiseWithBoundedReduction)
{
    const RotationCase c = GetParam();
    const CHLXVector3D point(10.0f, 0.0f, 7.0f);
    // Turns are counter-clockwise and a whole extra turn changes nothing: 90 and 450 both take
    // (10, 0) to (0, 10), and -90 and 270 both take it to (0, -10).
    const CHLXVector3D rotated = point.RotateAboutCenter(CHLXVector3D(0.0f, 0.0f, 0.0f), c.degrees);
    EXPECT_NEAR(rotated.m_fX, c.x, 1e-3f);
    EXPECT_NEAR(rotated.m_fY, c.y, 1e-3f);
    EXPECT_FLOAT_EQ(rotated.m_fZ, 1.0f);
    EXPECT_TRUE(rotated.IsInitialized());
}

// 6000 degrees is cut to 600 after 15 steps and used as it is (the same turn as 240).
INSTANTIATE_TEST_SUITE_P(Angles, RotateAboutCenter,
                         ::testing::Values(RotationCase{90.0f, 0.0f, 10.0f}, RotationCase{450.0f, 0.0f, 10.0f},
                                           RotationCase{-90.0f, 0.0f, -10.0f}, RotationCase{270.0f, 0.0f, -10.0f},
                                           RotationCase{6000.0f, -5.0f, -8.6603f}));

TEST(RotateAboutCenter, UsesTheCentresXAndY)
{
    // The offset (10, 0) from the centre turns to (0, 10) and is added back to (2, 5), giving (2,
    // 15).
    const CHLXVector3D rotated =
        CHLXVector3D(12.0f, 5.0f, 0.0f).RotateAboutCenter(CHLXVector3D(2.0f, 5.0f, 9.0f), 90.0f);
    EXPECT_NEAR(rotated.m_fX, 2.0f, 1e-3f);
    EXPECT_NEAR(rotated.m_fY, 15.0f, 1e-3f);
}

TEST(Vector3D, ClearAndZeroDifferInTheFlagAndAddKeepsIt)
{
    CHLXVector3D v(1.0f, 2.0f, 3.0f);
    // Clear drops the flag, and Add then changes the values (y becomes 1) without setting it
    // again; only Zero sets it.
    v.Clear();
    EXPECT_FALSE(v.IsInitialized());
    v.Add(CHLXVector3D(1.0f, 1.0f, 1.0f));
    EXPECT_FALSE(v.IsInitialized());
    EXPECT_FLOAT_EQ(v.m_fY, 1.0f);
    v.Zero();
    EXPECT_TRUE(v.IsInitialized());
    EXPECT_FLOAT_EQ(v.m_fX, 0.0f);
}

TEST(Box3D, TranslateMovesTheOriginOnly)
{
    CHLXBox3D box;
    // A default box refuses to move. After Set, the origin (10, 20) moves by (5, -5) to (15, 15)
    // while the extent (30, 40, 2) stays, so Right is 15 + 30 = 45 and Bottom is 15 + 40 = 55.
    EXPECT_EQ(box.Translate(1.0f, 1.0f, 1.0f).Code(), HLX_ERR_NOT_INITIALIZED);
    box.Set(10.0f, 20.0f, 1.0f, 30.0f, 40.0f, 2.0f);
    ASSERT_TRUE(box.Translate(5.0f, -5.0f, 1.0f).IsSuccess());
    EXPECT_FLOAT_EQ(box.m_origin.m_fX, 15.0f);
    EXPECT_FLOAT_EQ(box.m_origin.m_fY, 15.0f);
    EXPECT_FLOAT_EQ(box.m_extent.m_fX, 30.0f);
    EXPECT_FLOAT_EQ(box.m_extent.m_fZ, 2.0f);
    EXPECT_FLOAT_EQ(box.Right(), 45.0f);
    EXPECT_FLOAT_EQ(box.Bottom(), 55.0f);
}

struct KeepCase {
    float given;
    float stored;
};

class ResetLocationTint : public ::testing::TestWithParam<KeepCase> {};

TEST_P(ResetLocationTint, KeepsOnTheMarkerZeroesOtherNegativesAndHasNoCap)
{
    const KeepCase c = GetParam();
    CHLXLocation4D location;
    location.m_fTintFactorRed0to1 = 0.25f;
    const CHLXVector3D position(1.0f, 2.0f, 3.0f);
    // The sixth value is the red tint. The keep marker leaves the earlier 0.25, other negatives
    // store 0, and 3.5 is stored as given, with no cap of 2 as the single-field reset has.
    ASSERT_TRUE(location.ResetLocation(&position, 100, 10.0f, 1.0f, 1.0f, c.given, 1.0f, 1.0f).IsSuccess());
    EXPECT_FLOAT_EQ(location.m_fTintFactorRed0to1, c.stored);
    EXPECT_TRUE(location.IsInitialized());
    EXPECT_EQ(location.m_uiTimeInMsec, 100u);
}

INSTANTIATE_TEST_SUITE_P(Values, ResetLocationTint,
                         ::testing::Values(KeepCase{HLX_KEEP_CURRENT_VALUE, 0.25f}, KeepCase{-5.0f, 0.0f},
                                           KeepCase{3.5f, 3.5f}, KeepCase{0.0f, 0.0f}));

TEST(Location4D, ResetLocationRefusesAMissingOrUnsetPositionAndChangesNothing)
{
    CHLXLocation4D location;
    CHLXVector3D unset;
    // A null position and a position never set are both refused, leaving no flag and no time.
    EXPECT_EQ(location.ResetLocation(nullptr, 1, 0, 1, 1, 1, 1, 1).Code(), HLX_ERR_OUT_OF_RANGE);
    EXPECT_EQ(location.ResetLocation(&unset, 1, 0, 1, 1, 1, 1, 1).Code(), HLX_ERR_OUT_OF_RANGE);
    EXPECT_FALSE(location.IsInitialized());
    EXPECT_EQ(location.m_uiTimeInMsec, HLX_TIME_NOT_SET);
}

TEST(Location4D, SingleFieldResetsClampAndGuard)
{
    CHLXLocation4D location;
    // With true, the reset needs an initialized location and keeps the default tint of 1. With
    // false, it writes the value, capping tint at 2 and raising negative scale and rotation to 0,
    // yet storing opacity 7 as given.
    EXPECT_EQ(location.ResetCurrentTintFactorRed0to1(0.5f, true).Code(), HLX_ERR_NOT_INITIALIZED);
    EXPECT_FLOAT_EQ(location.m_fTintFactorRed0to1, 1.0f);
    ASSERT_TRUE(location.ResetCurrentTintFactorRed0to1(3.5f, false).IsSuccess());
    EXPECT_FLOAT_EQ(location.m_fTintFactorRed0to1, 2.0f);
    ASSERT_TRUE(location.ResetCurrentOpacityLevel0to1(7.0f, false).IsSuccess());
    EXPECT_FLOAT_EQ(location.m_fOpacityLevel0to1, 7.0f);
    ASSERT_TRUE(location.ResetScaleFactor(-2.0f, false).IsSuccess());
    EXPECT_FLOAT_EQ(location.m_fScaleFactor, 0.0f);
    ASSERT_TRUE(location.ResetRotationCCWAboutZInDegrees(-30.0f, false).IsSuccess());
    EXPECT_FLOAT_EQ(location.m_fRotationCCWAboutZInDegrees, 0.0f);
}

TEST(Location4D, ClosedHasScaleZeroWhileNewHasScaleOne)
{
    CHLXLocation4D location;
    EXPECT_FLOAT_EQ(location.m_fScaleFactor, 1.0f);
    // The sixth value lands in the scale and the tenth in the opacity. Close then gives scale 0,
    // not the 1 of a new location, along with tint 1, no time and no flag.
    location.SetLocation(1, 2, 3, 4, 5, 6, 7, 8, 9, 10);
    EXPECT_TRUE(location.IsInitialized());
    EXPECT_FLOAT_EQ(location.m_fScaleFactor, 6.0f);
    EXPECT_FLOAT_EQ(location.m_fOpacityLevel0to1, 10.0f);
    ASSERT_TRUE(location.Close().IsSuccess());
    EXPECT_FLOAT_EQ(location.m_fScaleFactor, 0.0f);
    EXPECT_FLOAT_EQ(location.m_fTintFactorBlue0to1, 1.0f);
    EXPECT_EQ(location.m_uiTimeInMsec, HLX_TIME_NOT_SET);
    EXPECT_FALSE(location.IsInitialized());
}

} // namespace
