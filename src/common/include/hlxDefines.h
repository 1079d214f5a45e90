#pragma once
// Constants shared by the sprite engine: times, keep-value markers, flag bits, limits.
#include <cstddef>
#include <cstdint>

// A time that never comes: no end, never, or not yet scheduled.
constexpr std::uint32_t HLX_TIME_INDEFINITE = 1229866054u; // 0x494E4446
// The nearest float to HLX_TIME_INDEFINITE, used where the time field is a float.
constexpr float HLX_TIME_INDEFINITE_FLOAT = 1229866112.0f;
// No time set in a location's or path's time field.
constexpr std::uint32_t HLX_TIME_NOT_SET = 0xFFFFFFFFu;
// A path duration that was never set (2 to the 32nd).
constexpr float HLX_DURATION_UNSET = 4294967296.0f;
// Paths shorter than this are complete at once.
constexpr float HLX_PATH_MIN_DURATION_IN_MSEC = 3.0f;
// Passed for a tint or opacity to leave the current value as it is.
constexpr float HLX_KEEP_CURRENT_VALUE = -888888.0f;

// Angle reduction into [0, 360) gives up after this many steps in each direction.
constexpr int HLX_MAX_ANGLE_REDUCTION_STEPS = 15;
constexpr float HLX_DEGREES_PER_RADIAN = 57.2957795f;

constexpr float HLX_MAX_SCALE_FACTOR = 128.0f;
constexpr float HLX_MAX_TINT_FACTOR = 2.0f;
constexpr float HLX_DEFAULT_GRAVITY_IN_PIXELS_PER_SECOND_SQUARED = 980.0f;

// Sprite life states.
constexpr std::int32_t HLX_LIFE_STATE_NORMAL = 1;
constexpr std::int32_t HLX_LIFE_STATE_TAKEN_OVER = 2;
constexpr std::int32_t HLX_LIFE_STATE_DEATH_RATTLE = 3;
constexpr std::int32_t HLX_LIFE_STATE_EXPIRED = 5;
constexpr std::int32_t HLX_LIFE_STATE_CLOSED = 6;

// Death-rattle triggers.
constexpr std::uint32_t HLX_DEATH_RATTLE_ON_LEFT_CLICK = 0x1u;
constexpr std::uint32_t HLX_DEATH_RATTLE_ON_LEFT_RELEASE = 0x2u;
constexpr std::uint32_t HLX_DEATH_RATTLE_ON_SPECIAL_LEFT_CLICK = 0x10u;
constexpr std::uint32_t HLX_DEATH_RATTLE_ON_SPECIAL_LEFT_RELEASE = 0x20u;
constexpr std::uint32_t HLX_DEATH_RATTLE_WHILE_ANIMATING_A = 256u;
constexpr std::uint32_t HLX_DEATH_RATTLE_WHILE_ANIMATING_B = 512u;
constexpr std::uint32_t HLX_DEATH_RATTLE_AFTER_ANIMATION = 1024u;
constexpr std::uint32_t HLX_DEATH_RATTLE_AT_SCHEDULED_TIME = 2048u;

// Event-path triggers.
constexpr std::uint32_t HLX_EVENT_PATH_ON_LEFT_CLICK = 0x1u;

// Animation restart flags.
constexpr std::uint8_t HLX_RESTART_ANIMATION_ON_LEFT_CLICK = 0x1u;
constexpr std::uint8_t HLX_RESTART_ANIMATION_ON_LEFT_RELEASE = 0x2u;

// Frame animation.
constexpr std::uint32_t HLX_REPEAT_FOR_EVER = 0x7FFFFFFFu;
constexpr std::uint32_t HLX_DEFAULT_MSEC_PER_FRAME = 20u;

// Special flags.
constexpr std::uint32_t HLX_SPECIAL_FLAG_OPACITY_PULSE = 0x800u;

// Flag byte A.
constexpr std::uint8_t HLX_FLAG_A_AT_REST = 0x01u;
constexpr std::uint8_t HLX_FLAG_A_SETTLED = 0x02u;
constexpr std::uint8_t HLX_FLAG_A_NO_PIXEL_PROCESSING = 0x04u;
constexpr std::uint8_t HLX_FLAG_A_PLACEMENT_BIT = 0x10u;
constexpr std::uint8_t HLX_FLAG_A_VISIBLE = 0x20u;
constexpr std::uint8_t HLX_FLAG_A_HIDE_AFTER_NEXT_DRAW = 0x40u;
constexpr std::uint8_t HLX_FLAG_A_FORCE_ALPHA = 0x80u;
// Flag byte B.
constexpr std::uint8_t HLX_FLAG_B_HIDDEN = 0x01u;
constexpr std::uint8_t HLX_FLAG_B_MIRROR_HORIZONTAL = 0x02u;
constexpr std::uint8_t HLX_FLAG_B_MIRROR_VERTICAL = 0x04u;

// Sides of a sprite struck in a collision.
constexpr std::uint32_t HLX_SIDE_TOP = 0;
constexpr std::uint32_t HLX_SIDE_LEFT = 1;
constexpr std::uint32_t HLX_SIDE_BOTTOM = 2;
constexpr std::uint32_t HLX_SIDE_RIGHT = 3;
// A wall struck in a collision: far heavier and denser than any sprite.
constexpr float HLX_WALL_MASS_IN_KILOGRAMS = 100000000.0f;
constexpr float HLX_WALL_DENSITY_IN_KILOGRAMS_PER_100_PIXELS_CUBED = 999999.0f;

// Names, hit testing, glow.
constexpr std::size_t HLX_SPRITE_NAME_LENGTH = 27;
constexpr std::uint32_t HLX_MAX_HIT_TEST_SUB_RECTANGLES = 4;
constexpr std::uint32_t HLX_MAX_IGNORE_COLORS = 4;
constexpr std::uint32_t HLX_GLOW_MARGIN_IN_PIXELS = 2;
constexpr std::uint32_t HLX_GLOW_MIN_ALPHA = 33; // pixels at or below this alpha make no glow
constexpr std::uint32_t HLX_GLOW_COLOR = 0x0000FF00u;

// Sound effects are numbered 1 to 42.
constexpr std::uint32_t HLX_FIRST_SOUND_EFFECT = 1;
constexpr std::uint32_t HLX_LAST_SOUND_EFFECT = 42;

// Early-slice counter flips sign past this.
constexpr std::int32_t HLX_EARLY_SLICE_COUNTER_LIMIT = 1000;
