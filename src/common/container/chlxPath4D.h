#pragma once
// A motion: a straight line from an origin at a constant velocity, optionally bent downwards by
// gravity, lasting a duration over which rotation, scale and opacity change by given totals.
#include "chlxVector3D.h"
#include "hlxDefines.h"
#include "hlxError.h"

#include <cstdint>

class CHLXPath4D {
public:
    CHLXVector3D m_origin;
    bool m_bIsInitialized = false;
    std::uint32_t m_uiStartTimeInMsec = HLX_TIME_NOT_SET;
    CHLXVector3D m_velocity;
    float m_fDurationInMsec = HLX_DURATION_UNSET;
    float m_fRotationCCWDeltaAlongTotalPathInDegrees = 0.0f;
    float m_fScaleFactorDeltaAlongTotalPath = 0.0f;
    float m_fOpacityDeltaAlongTotalPath = 0.0f;
    float m_fHalfGravityInPixelsPerSecondSquared = 0.0f;
    float m_fResistanceOfSurroundingMatrixInNewtons = 0.0f;

    CHLXPath4D() = default;
    // The rotation is given clockwise and stored counter-clockwise; gravity is stored halved.
    CHLXPath4D(const CHLXVector3D& origin, const CHLXVector3D& velocity, std::uint32_t startTimeInMsec,
               float durationInMsec, float clockwiseRotationDeltaInDegrees, float scaleFactorDelta,
               float gravityInPixelsPerSecondSquared, float resistanceInNewtons, float opacityDelta);

    bool IsValid() const;

    void SetStartTimeInMsec(std::uint32_t timeInMsec) { m_uiStartTimeInMsec = timeInMsec; }
    void SetOrigin(float x, float y, float z) { m_origin.Set(x, y, z); }
    void SetVelocity(float x, float y, float z) { m_velocity.Set(x, y, z); }
    void SetVelocity(const CHLXVector3D& velocity) { SetVelocity(velocity.m_fX, velocity.m_fY, velocity.m_fZ); }
    void SetDurationInMsec(float durationInMsec) { m_fDurationInMsec = durationInMsec; }
    void SetScaleFactorDeltaAlongTotalPath(float delta) { m_fScaleFactorDeltaAlongTotalPath = delta; }
    void SetOpacityDeltaAlongTotalPath(float delta) { m_fOpacityDeltaAlongTotalPath = delta; }
    void SetClockwiseRotationDeltaAlongTotalPathInDegrees(float delta)
    {
        m_fRotationCCWDeltaAlongTotalPathInDegrees = -delta;
    }
    void SetGravityInPixelsPerSecondSquared(float gravity) { m_fHalfGravityInPixelsPerSecondSquared = gravity / 2.0f; }
    // A bounce turns the spin the other way.
    void ReverseRotationDelta() { m_fRotationCCWDeltaAlongTotalPathInDegrees *= -1.0f; }

    const CHLXVector3D& GetVelocity() const { return m_velocity; }
    float GetDurationInMsec() const { return m_fDurationInMsec; }
    float GetClockwiseRotationDeltaAlongTotalPathInDegrees() const
    {
        return -m_fRotationCCWDeltaAlongTotalPathInDegrees;
    }
    float GetGravityInPixelsPerSecondSquared() const
    {
        return m_bIsInitialized ? 2.0f * m_fHalfGravityInPixelsPerSecondSquared : 0.0f;
    }

    // Stops the motion where the path begins; origin, timing, gravity and resistance stay.
    void ClearMotion();
    CHLXResult Close();

    // The point and the deltas `timeSinceStartInMsec` after the start. A negative time extrapolates
    // backwards along the line.
    CHLXResult GetPointOnPath(CHLXVector3D& ref_point, float& ref_rotationDelta, float& ref_scaleDelta,
                              float& ref_opacityDelta, float timeSinceStartInMsec, bool applyGravity,
                              bool applyResistance) const;

    // The shortest time after which the object has moved N pixels in x or in y.
    CHLXResult GetMinTimeToMoveOnThisPathByNPixelsInEitherXorY(float nPixels, float timeAlreadySpentInMsec,
                                                               float referenceY, float objectHeight,
                                                               float& ref_timeInMsec) const;
};
