#pragma once
// An axis-aligned box: the corner with the smallest x, y and z, and the extent from it.
#include "chlxVector3D.h"
#include "hlxError.h"

class CHLXBox3D {
public:
    CHLXVector3D m_origin;
    CHLXVector3D m_extent;

    void Set(float x, float y, float z, float width, float height, float depth)
    {
        m_origin.Set(x, y, z);
        m_extent.Set(width, height, depth);
    }
    void CopyFrom(const CHLXBox3D& other) { *this = other; }
    bool IsInitialized() const { return m_origin.IsInitialized(); }

    // Moves the origin only; the extent stays.
    CHLXResult Translate(float dx, float dy, float dz)
    {
        if (!IsInitialized()) {
            return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
        }
        m_origin.m_fX += dx;
        m_origin.m_fY += dy;
        m_origin.m_fZ += dz;
        return HLX_SUCCESS();
    }

    float Right() const { return m_origin.m_fX + m_extent.m_fX; }
    float Bottom() const { return m_origin.m_fY + m_extent.m_fY; }
};
