// Seeded value noise for textures (wood grain, stone, paper). Same seed, same picture.
#pragma once

#include <cstdint>

namespace contentgen::pic {

class Noise {
public:
    explicit Noise(std::uint32_t seed) : m_seed(seed) {}
    // Smooth noise in [0, 1] with features about 1 unit apart.
    double at(double x, double y) const;
    // Sum of `octaves` layers, each twice as fine and half as strong; in [0, 1].
    double fbm(double x, double y, int octaves = 4) const;
    // A hash in [0, 1) for integer coordinates (for scattering things).
    double hash(int x, int y) const;

private:
    std::uint32_t m_seed;
};

} // namespace contentgen::pic
