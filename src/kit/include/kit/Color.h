#pragma once
#include <cstdint>

namespace kit {

// A colour as four factors 0..1 (the blit colour: tint and opacity).
struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    static Color fromArgb(std::uint32_t argb)
    {
        return Color{((argb >> 16) & 0xFF) / 255.0f, ((argb >> 8) & 0xFF) / 255.0f, (argb & 0xFF) / 255.0f,
                     ((argb >> 24) & 0xFF) / 255.0f};
    }
};

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

} // namespace kit
