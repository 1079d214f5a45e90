#pragma once
// A point, a velocity (pixels per second per axis) or an extent (width, height, depth).
#include "hlxDefines.h"

#include <cmath>

class CHLXVector3D {
public:
    float m_fX = 0.0f;
    float m_fY = 0.0f;
    float m_fZ = 0.0f;
    bool m_bIsInitialized = false;

    CHLXVector3D() = default;
    CHLXVector3D(float x, float y, float z) { Set(x, y, z); }

    void Set(float x, float y, float z)
    {
        m_fX = x;
        m_fY = y;
        m_fZ = z;
        m_bIsInitialized = true;
    }
    void Clear() { *this = CHLXVector3D(); }
    void Zero() { Set(0.0f, 0.0f, 0.0f); }
    void CopyFrom(const CHLXVector3D& other) { *this = other; }
    // The initialised flag is left as it is.
    void Add(const CHLXVector3D& other)
    {
        m_fX += other.m_fX;
        m_fY += other.m_fY;
        m_fZ += other.m_fZ;
    }
    bool IsInitialized() const { return m_bIsInitialized; }

    // Rotates this point counter-clockwise about the centre's x and y. The angle reduction is
    // bounded so that absurd angles cannot spin the loop; what is left over is used as it is.
    CHLXVector3D RotateAboutCenter(const CHLXVector3D& center, float angleInDegrees) const
    {
        for (int i = 0; i < HLX_MAX_ANGLE_REDUCTION_STEPS && angleInDegrees >= 360.0f; ++i) {
            angleInDegrees -= 360.0f;
        }
        for (int i = 0; i < HLX_MAX_ANGLE_REDUCTION_STEPS && angleInDegrees < 0.0f; ++i) {
            angleInDegrees += 360.0f;
        }
        const float radians = angleInDegrees / HLX_DEGREES_PER_RADIAN;
        const float c = std::cos(radians);
        const float s = std::sin(radians);
        const float dx = m_fX - center.m_fX;
        const float dy = m_fY - center.m_fY;
        return CHLXVector3D(center.m_fX + c * dx - s * dy, center.m_fY + s * dx + c * dy, 1.0f);
    }
};
