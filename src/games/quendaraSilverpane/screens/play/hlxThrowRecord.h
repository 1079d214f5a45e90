#pragma once
// A click on a findable object waiting to take effect: the clicked answer and where it flies to.
// The tray record has the same layout; its identifier is always 0 and it names the current target.
#include <cstdint>

constexpr std::int32_t HLX_THROW_TARGET_UNSET = -1;

struct HLXThrowRecord {
    std::uint32_t uiID = 0;       // the click's answer: a clue text identifier, 0xC000003 or a sprite identifier
    std::uint32_t uiTargetID = 0; // where it heads; 0 until known
    std::int32_t iTargetX = HLX_THROW_TARGET_UNSET;
    std::int32_t iTargetY = HLX_THROW_TARGET_UNSET;
};
