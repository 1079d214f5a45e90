/*
 * Checks a path that moves a point from its start by a velocity bent by gravity over a duration,
 * while rotation, scale and opacity change by their deltas in step with the fraction of the
 * duration gone. It covers points inside, past and before the duration, an indefinite duration,
 * unset and closed paths, resistance, the stored rotation sign, and the least time needed to move
 * a number of pixels.
 */
#include "chlxPath4D.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Starts at (10, 20, 3) moving 100 pixels per second along x. It turns 90 degrees clockwise,
// scales by 0.5 and changes opacity by -1 over the whole path.
CHLXPath4D ThrowPath(float durationInMsec, float gravity = 980.0f)
{
    return CHLXPath4D(CHLXVector3D(10.0f, 20.0f, 3.0f), CHLXVector3D(100.0f, 0.0f, 0.0f), 5000, durationInMsec, 90.0f,
                      0.5f, gravity, 0.0f, -1.0f);
}

struct PointCase {
    float duration;
    float t;
    float dx;
    float dy;
    float fraction;
};

class PathPoint : public ::testing::TestWithParam<PointCase> {};

TEST_P(PathPoint, FollowsTheLineBentByGravityAndStopsAtTheEnd)
{
    const PointCase c = GetParam();
    const CHLXPath4D path = ThrowPath(c.duration);
    CHLXVector3D point;
    float rotation = 0.0f;
    float scale = 0.0f;
    float opacity = 0.0f;
    // The time is measured along the path. At 500 of 1000 ms, x gains 100 × 0.5 = 50 and y gains
    // 980 × 0.5² / 2 = 122.5, with every delta at half. Times past the end stop at the full 100
    // and 490. At -500 ms the path runs backwards to -50, while y is still 122.5 because the time
    // is squared.
    ASSERT_TRUE(path.GetPointOnPath(point, rotation, scale, opacity, c.t, true, true).IsSuccess());
    EXPECT_NEAR(point.m_fX, 10.0f + c.dx, 1e-3f);
    EXPECT_NEAR(point.m_fY, 20.0f + c.dy, 1e-3f);
    EXPECT_FLOAT_EQ(point.m_fZ, 3.0f);
    EXPECT_FLOAT_EQ(rotation, -90.0f * c.fraction);
    EXPECT_FLOAT_EQ(scale, 0.5f * c.fraction);
    EXPECT_FLOAT_EQ(opacity, -1.0f * c.fraction);
}

// A 2 ms path is complete at once: 0.002 s of motion and the full deltas at any time.
INSTANTIATE_TEST_SUITE_P(Times, PathPoint,
                         ::testing::Values(PointCase{1000.0f, 500.0f, 50.0f, 122.5f, 0.5f},
                                           PointCase{1000.0f, 2000.0f, 100.0f, 490.0f, 1.0f},
                                           PointCase{1000.0f, 1000.0f, 100.0f, 490.0f, 1.0f},
                                           PointCase{2.0f, 0.0f, 0.2f, 0.00196f, 1.0f},
                                           PointCase{2.0f, -500.0f, 0.2f, 0.00196f, 1.0f},
                                           PointCase{1000.0f, -500.0f, -50.0f, 122.5f, -0.5f}));

TEST(Path4D, IndefiniteDurationMovesForEverWithTinyDeltas)
{
    CHLXPath4D path(CHLXVector3D(0.0f, 0.0f, 0.0f), CHLXVector3D(10.0f, 0.0f, 0.0f), 0, HLX_TIME_INDEFINITE_FLOAT,
                    360.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    CHLXVector3D point;
    float rotation = 0.0f;
    float scale = 0.0f;
    float opacity = 0.0f;
    // At 10 pixels per second, 100000 ms puts x at 1000.
    ASSERT_TRUE(path.GetPointOnPath(point, rotation, scale, opacity, 100000.0f, true, true).IsSuccess());
    EXPECT_NEAR(point.m_fX, 1000.0f, 0.01f);
    EXPECT_LT(std::fabs(rotation), 0.05f); // 360 degrees spread over two weeks
}

TEST(Path4D, UnsetOrBrokenPathsAreInvalidAndWriteNothing)
{
    CHLXPath4D neverSet = ThrowPath(HLX_DURATION_UNSET);
    CHLXPath4D negative = ThrowPath(-1.0f);
    CHLXPath4D noStart = ThrowPath(1000.0f);
    noStart.SetStartTimeInMsec(HLX_TIME_NOT_SET);
    CHLXPath4D closed = ThrowPath(1000.0f);
    ASSERT_TRUE(closed.Close().IsSuccess());
    // Each of these four fails validity, and GetPointOnPath then refuses with not-initialized
    // before writing any output, so the point stays unset and the rotation keeps its 42.
    for (const CHLXPath4D* path : {&neverSet, &negative, &noStart, &closed}) {
        EXPECT_FALSE(path->IsValid());
        CHLXVector3D point;
        float rotation = 42.0f;
        float scale = 42.0f;
        float opacity = 42.0f;
        EXPECT_EQ(path->GetPointOnPath(point, rotation, scale, opacity, 1.0f, true, true).Code(),
                  HLX_ERR_NOT_INITIALIZED);
        EXPECT_FALSE(point.IsInitialized());
        EXPECT_FLOAT_EQ(rotation, 42.0f);
    }
    EXPECT_TRUE(ThrowPath(1000.0f).IsValid());
    EXPECT_FALSE(CHLXPath4D().IsValid());
}

TEST(Path4D, ResistanceIsNotModelledButThePointIsStillWritten)
{
    CHLXPath4D path(CHLXVector3D(0.0f, 0.0f, 0.0f), CHLXVector3D(100.0f, 0.0f, 0.0f), 0, 1000.0f, 0.0f, 0.0f, 0.0f,
                    5.0f, 0.0f);
    CHLXVector3D point;
    float rotation = 0.0f;
    float scale = 0.0f;
    float opacity = 0.0f;
    // A nonzero resistance makes the call report not-implemented, yet the point is still written
    // as 100 × 0.5 = 50. With the last flag false, the same call succeeds.
    EXPECT_EQ(path.GetPointOnPath(point, rotation, scale, opacity, 500.0f, true, true).Code(), HLX_ERR_NOT_IMPLEMENTED);
    EXPECT_NEAR(point.m_fX, 50.0f, 1e-3f);
    EXPECT_TRUE(path.GetPointOnPath(point, rotation, scale, opacity, 500.0f, true, false).IsSuccess());
}

TEST(Path4D, RotationIsStoredCounterClockwiseAndReversesBack)
{
    CHLXPath4D path = ThrowPath(1000.0f);
    // A clockwise 90 is stored as -90 counter-clockwise, and the getter flips it back; each
    // ReverseRotationDelta negates it. ClearMotion zeroes the rotation but keeps velocity, gravity
    // and duration, while Close also clears the gravity.
    EXPECT_FLOAT_EQ(path.m_fRotationCCWDeltaAlongTotalPathInDegrees, -90.0f);
    EXPECT_FLOAT_EQ(path.GetClockwiseRotationDeltaAlongTotalPathInDegrees(), 90.0f);
    path.ReverseRotationDelta();
    EXPECT_FLOAT_EQ(path.GetClockwiseRotationDeltaAlongTotalPathInDegrees(), -90.0f);
    path.ReverseRotationDelta();
    EXPECT_FLOAT_EQ(path.GetClockwiseRotationDeltaAlongTotalPathInDegrees(), 90.0f);
    EXPECT_FLOAT_EQ(path.GetGravityInPixelsPerSecondSquared(), 980.0f);
    path.ClearMotion();
    EXPECT_FLOAT_EQ(path.GetClockwiseRotationDeltaAlongTotalPathInDegrees(), 0.0f);
    EXPECT_TRUE(path.GetVelocity().IsInitialized());
    EXPECT_FLOAT_EQ(path.GetGravityInPixelsPerSecondSquared(), 980.0f);
    EXPECT_FLOAT_EQ(path.GetDurationInMsec(), 1000.0f);
    path.Close();
    EXPECT_FLOAT_EQ(path.GetGravityInPixelsPerSecondSquared(), 0.0f);
}

TEST(Path4D, MinTimeToMoveNPixels)
{
    CHLXPath4D horizontal(CHLXVector3D(0.0f, 0.0f, 0.0f), CHLXVector3D(-100.0f, 0.0f, 0.0f), 0, 10000.0f, 0.0f, 0.0f,
                          0.0f, 0.0f, 0.0f);
    float out = 0.0f;
    // At a speed of 100 pixels per second, whatever its sign, 50 pixels take 500 ms and 0 pixels
    // take no time. The call with 20000 as its second value gives the indefinite time.
    ASSERT_TRUE(horizontal.GetMinTimeToMoveOnThisPathByNPixelsInEitherXorY(50.0f, 0.0f, 0.0f, 0.0f, out).IsSuccess());
    EXPECT_FLOAT_EQ(out, 500.0f);
    ASSERT_TRUE(horizontal.GetMinTimeToMoveOnThisPathByNPixelsInEitherXorY(0.0f, 0.0f, 0.0f, 0.0f, out).IsSuccess());
    EXPECT_FLOAT_EQ(out, 0.0f);
    ASSERT_TRUE(
        horizontal.GetMinTimeToMoveOnThisPathByNPixelsInEitherXorY(5.0f, 20000.0f, 0.0f, 0.0f, out).IsSuccess());
    EXPECT_FLOAT_EQ(out, HLX_TIME_INDEFINITE_FLOAT);

    // Falling from rest: y = G t^2 / 2, so 490 pixels take one second.
    CHLXPath4D falling(CHLXVector3D(0.0f, 0.0f, 0.0f), CHLXVector3D(0.0f, 0.0f, 0.0f), 0, 10000.0f, 0.0f, 0.0f, 980.0f,
                       0.0f, 0.0f);
    ASSERT_TRUE(falling.GetMinTimeToMoveOnThisPathByNPixelsInEitherXorY(490.0f, 0.0f, 0.0f, 0.0f, out).IsSuccess());
    EXPECT_NEAR(out, 1000.0f, 0.01f);
    // A default path has nothing to move on and is refused.
    EXPECT_EQ(CHLXPath4D().GetMinTimeToMoveOnThisPathByNPixelsInEitherXorY(1.0f, 0.0f, 0.0f, 0.0f, out).Code(),
              HLX_ERR_NOT_INITIALIZED);
}

} // namespace
