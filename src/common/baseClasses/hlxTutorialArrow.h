#pragma once
// The arrow a message may carry to point at something on screen. The message copies it.
#include <cstdint>

struct HLXTutorialArrow {
    std::uint32_t uiReservedA = 0; // kept for the record's layout; not read by the overlay
    std::uint32_t uiReservedB = 0;
    bool bShow = false;  // place the tutorial-arrow prototype
    std::int32_t iX = 0; // screen point the arrow tip points at
    std::int32_t iY = 0;
    float fAngleInDegrees = 0.0f; // 0, 90, 180 and 270 are placed exactly
    // The sprite pointed at; with bTargetClickCounts a click on it answers the message.
    std::int32_t iTargetSpriteID = 0;
    bool bTargetClickCounts = false;
    bool bPassClickOnToTarget = false; // the click on the target also reaches the target
};
