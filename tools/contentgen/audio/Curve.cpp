/*
 * Reads a piecewise-linear curve of (seconds, value) breakpoints stored in insertion order and
 * makes scaled or time-stretched copies of it. Lookup assumes the breakpoints are sorted by time.
 */
#include "audio/Curve.h"

namespace contentgen::audio {

double Curve::at(double seconds) const
{
    if (m_points.empty())
        return 0.0;
    if (seconds <= m_points.front().first)
        return m_points.front().second;
    // Finds the first breakpoint later than `seconds` and interpolates from its predecessor. With
    // {(0, 0), (0.35, 1)}, at(0.175) gives 0.5.
    for (std::size_t i = 1; i < m_points.size(); ++i) {
        const auto& [t1, v1] = m_points[i];
        if (seconds < t1) {
            const auto& [t0, v0] = m_points[i - 1];
            const double span = t1 - t0;
            // Two breakpoints at the same time make a jump, taking the later value.
            return span <= 0.0 ? v1 : v0 + (v1 - v0) * (seconds - t0) / span;
        }
    }
    return m_points.back().second;
}

Curve Curve::scaled(double valueFactor) const
{
    Curve out = *this;
    for (auto& point : out.m_points)
        point.second *= valueFactor;
    return out;
}

Curve Curve::stretched(double timeFactor) const
{
    Curve out = *this;
    for (auto& point : out.m_points)
        point.first *= timeFactor;
    return out;
}

} // namespace contentgen::audio
