/*
 * Value noise built in three layers: hash scrambles the seed with an integer lattice point into
 * [0, 1), at blends the four surrounding lattice hashes, and fbm sums several calls to at.
 */
#include "pictures/Noise.h"

#include <cmath>

namespace contentgen::pic {

double Noise::hash(int x, int y) const
{
    std::uint32_t h =
        m_seed ^ (static_cast<std::uint32_t>(x) * 0x8DA6B343u) ^ (static_cast<std::uint32_t>(y) * 0xD8163841u);
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    h *= 0x27D4EB2Du;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / 16777216.0;
}

double Noise::at(double x, double y) const
{
    const double fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    double tx = x - fx, ty = y - fy;
    // Smoothstep easing, so t = 0.25 becomes 0.15625 and the slope flattens at lattice points.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const double a = hash(ix, iy), b = hash(ix + 1, iy), c = hash(ix, iy + 1), d = hash(ix + 1, iy + 1);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

double Noise::fbm(double x, double y, int octaves) const
{
    double sum = 0, weight = 0.5, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += at(x, y) * weight;
        norm += weight;
        x = x * 2.03 + 17.1;
        y = y * 2.03 + 5.3;
        weight *= 0.5;
    }
    // Dividing by the summed weights keeps the result within at's range.
    return sum / norm;
}

} // namespace contentgen::pic
