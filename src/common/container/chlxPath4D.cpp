/*
 * Evaluates a timed motion: a sprite starts at an origin and moves at a constant velocity for a
 * duration, optionally pulled along y by gravity, while rotation, scale and opacity change in
 * proportion to the elapsed share of that duration. The constructor fills every field and marks
 * the path initialised. ClearMotion zeroes the velocity and the three deltas, and Close also
 * resets the timing so that IsValid fails afterwards. GetPointOnPath and the minimum-time query
 * both refuse to work unless IsValid holds.
 */
#include "chlxPath4D.h"

#include "hlxToDo.h"

#include <algorithm>
#include <cmath>

// Stores the rotation negated and the gravity halved, so GetPointOnPath can multiply them in
// directly: half-gravity times seconds squared is the drop under constant acceleration.
CHLXPath4D::CHLXPath4D(const CHLXVector3D& origin, const CHLXVector3D& velocity, std::uint32_t startTimeInMsec,
                       float durationInMsec, float clockwiseRotationDeltaInDegrees, float scaleFactorDelta,
                       float gravityInPixelsPerSecondSquared, float resistanceInNewtons, float opacityDelta)
    : m_origin(origin), m_bIsInitialized(true), m_uiStartTimeInMsec(startTimeInMsec), m_velocity(velocity),
      m_fDurationInMsec(durationInMsec), m_fRotationCCWDeltaAlongTotalPathInDegrees(-clockwiseRotationDeltaInDegrees),
      m_fScaleFactorDeltaAlongTotalPath(scaleFactorDelta), m_fOpacityDeltaAlongTotalPath(opacityDelta),
      m_fHalfGravityInPixelsPerSecondSquared(gravityInPixelsPerSecondSquared / 2.0f),
      m_fResistanceOfSurroundingMatrixInNewtons(resistanceInNewtons)
{}

bool CHLXPath4D::IsValid() const
{
    // A path needs both vectors set through Set, a start time, and a non-negative duration that is
    // not the unset marker; a default-constructed path fails on the first term.
    return m_bIsInitialized && m_uiStartTimeInMsec != HLX_TIME_NOT_SET && m_origin.IsInitialized() &&
           m_velocity.IsInitialized() && m_fDurationInMsec != HLX_DURATION_UNSET && m_fDurationInMsec >= 0.0f;
}

void CHLXPath4D::ClearMotion()
{
    // Zero goes through Set, so the velocity stays initialised and the path stays valid after the
    // motion is cleared.
    m_velocity.Zero();
    m_fRotationCCWDeltaAlongTotalPathInDegrees = 0.0f;
    m_fScaleFactorDeltaAlongTotalPath = 0.0f;
    m_fOpacityDeltaAlongTotalPath = 0.0f;
}

CHLXResult CHLXPath4D::Close()
{
    ClearMotion();
    m_bIsInitialized = false;
    // Resetting the start time and duration as well as the flag makes IsValid fail on those checks
    // too, not only on the flag.
    m_uiStartTimeInMsec = HLX_TIME_NOT_SET;
    m_fDurationInMsec = HLX_DURATION_UNSET;
    return HLX_SUCCESS();
}

CHLXResult CHLXPath4D::GetPointOnPath(CHLXVector3D& ref_point, float& ref_rotationDelta, float& ref_scaleDelta,
                                      float& ref_opacityDelta, float timeSinceStartInMsec, bool applyGravity,
                                      bool applyResistance) const
{
    const float duration = m_fDurationInMsec;
    if (duration < 0.0f || !IsValid()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    float fraction = 0.0f;
    // Paths under 3 ms, and any time at or past the end, report the end point with the full
    // deltas. Example: duration 2000 and time 500 give fraction 0.25, so 0.5 seconds of travel and
    // a quarter of each total delta.
    if (duration < HLX_PATH_MIN_DURATION_IN_MSEC || timeSinceStartInMsec >= duration) {
        fraction = 1.0f;
    } else if (duration == HLX_DURATION_UNSET) {
        fraction = 0.0f;
    } else {
        fraction = timeSinceStartInMsec / duration;
    }
    // Fraction times duration gives back the elapsed time clamped to the end of the path; a
    // negative time is not clamped and moves the point backwards.
    const float seconds = fraction * duration / 1000.0f;
    ref_rotationDelta = fraction * m_fRotationCCWDeltaAlongTotalPathInDegrees;
    ref_scaleDelta = fraction * m_fScaleFactorDeltaAlongTotalPath;
    ref_opacityDelta = fraction * m_fOpacityDeltaAlongTotalPath;
    ref_point.Set(m_origin.m_fX + seconds * m_velocity.m_fX, m_origin.m_fY + seconds * m_velocity.m_fY,
                  m_origin.m_fZ + seconds * m_velocity.m_fZ);
    if (applyGravity) {
        // Positive gravity increases y with time; with gravity 980, after 0.5 s the added drop is
        // 0.25 × 490 = 122.5 pixels.
        ref_point.m_fY += seconds * seconds * m_fHalfGravityInPixelsPerSecondSquared;
    }
    // The point and deltas are already written when this error returns, so a caller asking for
    // resistance still gets the gravity-only result alongside the not-implemented code.
    if (applyResistance && m_fResistanceOfSurroundingMatrixInNewtons != 0.0f) {
        HLX_TO_DO("Resistance of the surrounding matrix is not modelled", 4, HLX_NOTE_NO_LIMIT, nullptr);
        return HLX_RESULT(HLX_ERR_NOT_IMPLEMENTED);
    }
    return HLX_SUCCESS();
}

CHLXResult CHLXPath4D::GetMinTimeToMoveOnThisPathByNPixelsInEitherXorY(float nPixels, float timeAlreadySpentInMsec,
                                                                       float referenceY, float objectHeight,
                                                                       float& ref_timeInMsec) const
{
    if (!IsValid() || m_fDurationInMsec < 0.0f) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    // Past the end of the path the object no longer moves, so no distance can be reached and the
    // indefinite time is reported as success.
    if (timeAlreadySpentInMsec > m_fDurationInMsec) {
        ref_timeInMsec = HLX_TIME_INDEFINITE_FLOAT;
        return HLX_SUCCESS();
    }
    if (nPixels == 0.0f) {
        ref_timeInMsec = 0.0f;
        return HLX_SUCCESS();
    }
    const float vx = m_velocity.m_fX;
    const float vy = m_velocity.m_fY;
    const float halfGravity = m_fHalfGravityInPixelsPerSecondSquared;
    // Time in ms to cover nPixels at the x speed; with vx 200 and nPixels 50 this is 250 ms.
    const float tx = vx == 0.0f ? HLX_TIME_INDEFINITE_FLOAT : std::fabs(nPixels / vx * 1000.0f);
    float ty = vy == 0.0f ? HLX_TIME_INDEFINITE_FLOAT : nPixels / vy * 1000.0f;
    // Solves y = halfGravity × t² for t in seconds to find when gravity alone carries the object's
    // centre to nPixels past referenceY, converts to ms, then subtracts the time already spent.
    const float tg =
        halfGravity == 0.0f
            ? HLX_TIME_INDEFINITE_FLOAT
            : std::sqrt((nPixels + referenceY - (objectHeight / 2.0f + m_origin.m_fY)) / halfGravity) * 1000.0f -
                  timeAlreadySpentInMsec;
    if (ty == HLX_TIME_INDEFINITE_FLOAT) {
        ty = tg;
    } else {
        // With both a y speed and gravity, y takes the larger of the two times, and the answer is
        // the smaller of the x and y times.
        ty = std::max(std::fabs(ty), std::fabs(tg));
    }
    ref_timeInMsec = std::min(std::fabs(tx), std::fabs(ty));
    return HLX_SUCCESS();
}
