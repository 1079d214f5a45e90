#pragma once
// Where an item that slides aside (a moved box or portrait) comes to rest: beside or below its
// own place by its own size, as its special flags ask. Left and right swap in the mirrored
// version, so the slide still uncovers what the mirrored scene hides. Caller: the play scene's
// flight of a moved item (a non-zero shift also plays the slide sound).
#include <cstdint>

constexpr std::uint32_t HLX_SPECIAL_SLIDE_RIGHT = 0x2000u;
constexpr std::uint32_t HLX_SPECIAL_SLIDE_DOWN = 0x4000u;
constexpr std::uint32_t HLX_SPECIAL_SLIDE_UP = 0x8000u;
constexpr std::uint32_t HLX_SPECIAL_SLIDE_LEFT = 0x10000u;

struct HLXSlide {
    float fDX = 0.0f;
    float fDY = 0.0f;
    bool operator==(const HLXSlide&) const = default;
};

HLXSlide HLXSlideOfMovedItem(std::uint32_t uiSpecialFlags, float fWidth, float fHeight, bool bMirroredVersion);
