/*
 * Holds one pose, meaning position, time, rotation, scale, tints and opacity. ResetLocation copies
 * an initialized position and clamps the scale and colour factors below at 0, while honouring the
 * keep sentinel. The single-field Reset methods go through ResetClamped, which can refuse a
 * location that was never initialized. SetLocation stores everything unclamped. Close returns the
 * defaults but leaves the pose uninitialized with scale 0, so setters that demand initialization
 * fail until ResetLocation or SetLocation runs again.
 */
#pragma once
// A pose at a moment of game time: position, depth, rotation, scale, tint and opacity.
#include "chlxVector3D.h"
#include "hlxDefines.h"
#include "hlxError.h"

#include <cstdint>

class CHLXLocation4D {
public:
    float m_fX = 0.0f;
    float m_fY = 0.0f;
    float m_fZ = 0.0f;
    std::uint32_t m_uiTimeInMsec = HLX_TIME_NOT_SET;
    float m_fRotationCCWAboutZInDegrees = 0.0f;
    float m_fScaleFactor = 1.0f;
    float m_fTintFactorRed0to1 = 1.0f;
    float m_fTintFactorGreen0to1 = 1.0f;
    float m_fTintFactorBlue0to1 = 1.0f;
    float m_fOpacityLevel0to1 = 1.0f;
    // Set by ResetLocation and SetLocation and cleared by Close; setters called with
    // mustBeInitialized fail while it is false.
    bool m_bIsInitialized = false;

    CHLXLocation4D() = default;
    CHLXLocation4D(const CHLXLocation4D&) = default;
    CHLXLocation4D& operator=(const CHLXLocation4D&) = default;
    virtual ~CHLXLocation4D() = default;

    virtual bool IsInitialized() const { return m_bIsInitialized; }

    // Callers pass HLX_KEEP_CURRENT_VALUE for a tint or the opacity to keep it.
    CHLXResult ResetLocation(const CHLXVector3D* position, std::uint32_t timeInMsec, float rotation, float scale,
                             float opacity, float red, float green, float blue)
    {
        // A missing or uninitialized position fails before any field changes, so the pose stays as
        // it was.
        if (position == nullptr || !position->IsInitialized()) {
            return HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
        }
        m_bIsInitialized = true;
        m_uiTimeInMsec = timeInMsec;
        m_fX = position->m_fX;
        m_fY = position->m_fY;
        m_fZ = position->m_fZ;
        m_fRotationCCWAboutZInDegrees = rotation;
        // Scale has a floor of 0 but no ceiling: -2 becomes 0 and 5 stays 5. Rotation is stored as
        // given.
        m_fScaleFactor = scale < 0.0f ? 0.0f : scale;
        StoreUnlessKept(m_fOpacityLevel0to1, opacity);
        StoreUnlessKept(m_fTintFactorRed0to1, red);
        StoreUnlessKept(m_fTintFactorGreen0to1, green);
        StoreUnlessKept(m_fTintFactorBlue0to1, blue);
        return HLX_SUCCESS();
    }

    CHLXResult ResetScaleFactor(float value, bool mustBeInitialized)
    {
        return ResetClamped(m_fScaleFactor, value, mustBeInitialized, 0.0f);
    }
    // The sprite brings the angle into [0, 360) before it calls this.
    CHLXResult ResetRotationCCWAboutZInDegrees(float value, bool mustBeInitialized)
    {
        return ResetClamped(m_fRotationCCWAboutZInDegrees, value, mustBeInitialized, 0.0f);
    }
    // Tints may brighten up to twice.
    CHLXResult ResetCurrentTintFactorRed0to1(float value, bool mustBeInitialized)
    {
        return ResetClamped(m_fTintFactorRed0to1, value, mustBeInitialized, HLX_MAX_TINT_FACTOR);
    }
    CHLXResult ResetCurrentTintFactorGreen0to1(float value, bool mustBeInitialized)
    {
        return ResetClamped(m_fTintFactorGreen0to1, value, mustBeInitialized, HLX_MAX_TINT_FACTOR);
    }
    CHLXResult ResetCurrentTintFactorBlue0to1(float value, bool mustBeInitialized)
    {
        return ResetClamped(m_fTintFactorBlue0to1, value, mustBeInitialized, HLX_MAX_TINT_FACTOR);
    }
    CHLXResult ResetCurrentOpacityLevel0to1(float value, bool mustBeInitialized)
    {
        // With an upper limit of 0, a negative opacity is raised to 0 and nothing caps it from
        // above.
        return ResetClamped(m_fOpacityLevel0to1, value, mustBeInitialized, 0.0f);
    }

    // Stores every field as given, without clamping.
    void SetLocation(float x, float y, float z, std::uint32_t timeInMsec, float rotation, float scale, float red,
                     float green, float blue, float opacity)
    {
        Close();
        m_fX = x;
        m_fY = y;
        m_fZ = z;
        m_uiTimeInMsec = timeInMsec;
        m_fRotationCCWAboutZInDegrees = rotation;
        m_fScaleFactor = scale;
        m_fTintFactorRed0to1 = red;
        m_fTintFactorGreen0to1 = green;
        m_fTintFactorBlue0to1 = blue;
        m_fOpacityLevel0to1 = opacity;
        m_bIsInitialized = true;
    }

    // A closed location has scale 0, unlike a new one.
    CHLXResult Close()
    {
        *this = CHLXLocation4D();
        // Assigning a default object clears the initialized flag and resets the time to
        // HLX_TIME_NOT_SET; the default scale would otherwise be 1.
        m_fScaleFactor = 0.0f;
        return HLX_SUCCESS();
    }

private:
    // 0.4 is stored, a value equal to HLX_KEEP_CURRENT_VALUE leaves the field untouched, and any
    // other negative value such as -3 stores 0.
    static void StoreUnlessKept(float& field, float value)
    {
        if (value >= 0.0f) {
            field = value;
        } else if (value != HLX_KEEP_CURRENT_VALUE) {
            field = 0.0f;
        }
    }
    // Negative values become 0; an upper limit of 0 means none.
    CHLXResult ResetClamped(float& field, float value, bool mustBeInitialized, float upperLimit)
    {
        // With mustBeInitialized false the field is written even on a fresh or closed location,
        // which still counts as uninitialized afterwards.
        if (mustBeInitialized && !m_bIsInitialized) {
            return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
        }
        if (value < 0.0f) {
            value = 0.0f;
        } else if (upperLimit > 0.0f && value >= upperLimit) {
            value = upperLimit;
        }
        field = value;
        return HLX_SUCCESS();
    }
};
