// Everything a .hli sprite file carries, as the writer takes it. Defaults give a one-frame,
// 32-bit PNG sprite with alpha-based hit testing whose frames the game drives itself.
#pragma once

#include "hli/HliFormat.h"

#include <cstdint>
#include <string>
#include <vector>

namespace hli {

enum class Encoding {
    Raw24, // version 1.2, 24 bits, blue-green-red bytes; alpha survives only through the pixel flags
    Png32, // version 2.0, 32-bit PNG stream (blue, green, red, alpha in R, G, B, A)
    Png24, // version 2.0, 24-bit PNG stream; readers accept it only with pixel flags 0
};

// One hit-test box relative to the frame's top-left (header offset 112, 12 bytes each).
struct HitBox {
    std::uint16_t x = 0, y = 0, z = 0;
    std::uint16_t width = 0, height = 0, depth = 0;
};

struct HliImage {
    // Frame geometry (offsets 4, 6, 8); all three must be non-zero.
    std::uint16_t frameWidth = 0;
    std::uint16_t frameHeight = 0;
    std::uint16_t frameCount = 1;

    // frameWidth x (frameHeight * frameCount) pixels, 0xAARRGGBB, row by row, frames stacked
    // vertically (frame n starts at row n * frameHeight).
    std::vector<std::uint32_t> pixels;

    Encoding encoding = Encoding::Png32;

    // Header byte 40 (see hli::flags). For Raw24 the writer also makes the pixels say what the
    // flags mean: with blackKey, pixels of alpha < 128 are written as pure black and opaque pure
    // black as (1,1,1); with alphaInLowBits, the alpha goes into the colour bytes' lowest bits.
    std::uint8_t pixelFlags = flags::blackKey;

    // Offsets 41-57: up to four colours (0xAARRGGBB as written, big-endian) a reader may ignore.
    std::vector<std::uint32_t> ignoreColours;

    std::uint16_t averageThickness = 1; // offset 58
    // Offset 60: pointer tolerance in pixels; 0 means "(frameWidth + frameHeight) / 4".
    std::uint16_t mouseTolerance = 0;
    std::uint16_t massTenthsKg = 10;        // offset 62: 1.0 kg
    std::uint16_t density = 1000;           // offset 64
    std::uint8_t kineticEnergyPercent = 50; // offset 66

    // Offset 68, at most 27 bytes, zero-padded. The part before the first '(' is the sprite's
    // name (for a scene object the clue-list text and the click-sound key); '(' starts a suffix.
    std::string name;

    // Offsets 96-107: animation. animationNever for sprites whose frames the game chooses;
    // 0 for a sprite that animates by itself from the moment it appears.
    std::uint32_t animationStartDelayMs = animationNever;
    std::uint8_t repeatCount = 0; // extra cycles, 0..15 (15 = for ever)
    bool pendulum = false;
    std::uint8_t restartFlags = 0; // bit 0 on left click, bit 1 on left release
    std::uint32_t msPerFrame = 100;
    std::uint16_t effectFrameCount = 0; // last frames of the strip used for collisions
    std::uint16_t pointsValue = 0;      // offset 109

    std::vector<HitBox> hitBoxes; // offset 111/112: 0..3 boxes

    std::string year = "2008"; // offset 12, four ASCII digits, not used by readers
    std::string freeText;      // offset 17, at most 22 bytes, not used by readers

    // Offset 160 on: every remaining header byte is one character, at most 95. Readers take it
    // only when at least 2 bytes remain, so a one-character description gets a zero byte after it.
    std::string description;

    // 0 writes the whole header (160 + description bytes). A value from 10 to 255 cuts the
    // header (or pads the description area with zeros) to exactly that length; readers then
    // keep their defaults for the fields left out. Meant for tests of readers; note that readers
    // refuse a header that ends inside the hit-test boxes.
    std::uint8_t headerLength = 0;
};

} // namespace hli
