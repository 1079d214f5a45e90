#pragma once
// Constants of the sprite manager: list selectors, depth ties, identifier ranges, the slice's
// highlight and pointer settings.
#include <cstddef>
#include <cstdint>

// List selectors of the lookups.
constexpr std::uint32_t HLX_SPRITE_LIST_OVERLAY = 0;
constexpr std::uint32_t HLX_SPRITE_LIST_ACTIVE = 1;
constexpr std::uint32_t HLX_SPRITE_LIST_NOT_YET_ACTIVE = 2;

// Among sprites of equal depth a newly filed one goes below those with an ID at most this and
// above those with a larger one.
constexpr std::uint32_t HLX_SAME_Z_TIE_ID_LIMIT = 0x0BFFFFFFu;

// Fixed identifiers of overlay buttons, keys and controls.
constexpr std::uint32_t HLX_FIRST_CONTROL_SPRITE_ID = 195423005u;
constexpr std::uint32_t HLX_LAST_CONTROL_SPRITE_ID = 195423085u;
inline constexpr bool HLXIsControlSpriteID(std::uint32_t id)
{
    return id >= HLX_FIRST_CONTROL_SPRITE_ID && id <= HLX_LAST_CONTROL_SPRITE_ID;
}
// Overlay buttons: from the menu's Play button to the menu's Journal button.
constexpr std::uint32_t HLX_FIRST_OVERLAY_BUTTON_ID = 0x0BA5EB1Eu;
constexpr std::uint32_t HLX_LAST_OVERLAY_BUTTON_ID = 0x0BA5EB56u;

// Volume sliders of the options panel (their picture slides with the player's volume) and the
// sprite shown enlarged by a quarter when not hovered.
constexpr std::uint32_t HLX_MUSIC_VOLUME_SLIDER_ID = 0x0BA5EB4Au;
constexpr std::uint32_t HLX_SOUND_VOLUME_SLIDER_ID = 0x0BA5EB4Bu;
constexpr std::uint32_t HLX_ENLARGED_WHEN_IDLE_SPRITE_ID = 0x0BA5EB6Cu;
constexpr int HLX_SLIDER_MIN_PERCENT = 6;
constexpr int HLX_SLIDER_SOURCE_SHIFT_IN_PIXELS = 9;

// Removal requests during the slice are refused this many times before one goes ahead anyway.
constexpr std::uint32_t HLX_MAX_REMOVAL_REFUSALS_DURING_SLICE = 1000;
// A list entry holding this pattern points at freed memory.
constexpr std::uintptr_t HLX_FREED_MEMORY_MARKER = 0xFEEEFEEEu;
// Where an expired sprite is parked until the game removes it.
constexpr float HLX_EXPIRED_PARKING_X = 10000.0f;
constexpr float HLX_EXPIRED_PARKING_Y = 10000.0f;

// Highlights drawn by the slice.
constexpr std::uint32_t HLX_MAX_SPARKLE_SLOTS = 5;
constexpr std::uint32_t HLX_SPARKLE_COUNT = 17;
constexpr std::uint32_t HLX_SPARKLE_DELAY_STEP_IN_MSEC = 20;
constexpr std::uint32_t HLX_SPARKLE_DURATION_IN_MSEC = 1600;
constexpr float HLX_SPARKLE_SCALE = 0.5f;
constexpr float HLX_SPARKLE_RADIUS = 64.0f;
constexpr std::uint32_t HLX_OVERLAY_SPARKLE_COUNT = 11;
constexpr std::uint32_t HLX_OVERLAY_SPARKLE_DELAY_STEP_IN_MSEC = 0;
constexpr float HLX_OVERLAY_SPARKLE_SCALE = 1.0f;
constexpr float HLX_OVERLAY_SPARKLE_RADIUS = 77.0f;
constexpr float HLX_TARGET_RECTANGLE_THICKNESS_PERCENT = 15.0f;

// Drawn pointers: the pointer on top of everything, its mirror twin just below.
constexpr float HLX_POINTER_Z = 32767.0f;
constexpr float HLX_MIRROR_POINTER_Z = 32766.0f;
constexpr int HLX_MIRROR_POINTER_OFFSET_IN_PIXELS = 8;
// Sprites drawn at a depth above this do not count as "at the last blit" candidates for hints.
constexpr float HLX_MAX_HINT_CANDIDATE_Z = 32767.0f;

// Drop areas a dragged object may be offered to.
constexpr std::uint32_t HLX_MAX_DROP_AREAS = 8;

// Mouse events of the click routing.
constexpr std::uint32_t HLX_MOUSE_EVENT_BUTTON_UP = 2;
constexpr std::uint32_t HLX_MOUSE_EVENT_BUTTON_DOWN = 3;
constexpr std::uint32_t HLX_MOUSE_BUTTON_LEFT = 1;
constexpr std::uint32_t HLX_MOUSE_BUTTON_RIGHT = 2;

// A text that cannot be measured is taken as 13 pixels a character in the 20-point face and 9 in
// any other (captions, one-line text, clickable captions).
inline constexpr int HLXEstimatedTextWidthInPixels(std::size_t length, int fontSize)
{
    return static_cast<int>(length) * (fontSize == 20 ? 13 : 9);
}
