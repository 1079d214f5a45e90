// Layout of the .hli sprite image file: byte offsets and fixed values of its header.
//
// A file is a header of L bytes (L = byte 0, 10..255) followed by the pixels of every frame.
// All multi-byte numbers are big-endian and unsigned. A reader takes the fields in order and
// stops at the first one that does not fit inside L, so a shorter header is a prefix of the
// full one. Frames are stacked vertically: frame n occupies rows n*height .. (n+1)*height-1
// of one width x (height*frames) image, stored row by row from the top.
//
// Pixels:
//  - raw (version 1.x, 24 bits): 3 bytes per pixel, blue, green, red;
//  - PNG (version 2.0, options bit 0): one non-interlaced PNG stream of width x (height*frames)
//    whose row bytes are taken as they are, so a 32-bit stream holds blue, green, red, alpha in
//    the PNG's R, G, B, A channels (a normal RGBA PNG would read back with red and blue swapped).
#pragma once

#include <cstddef>
#include <cstdint>

namespace hli {

namespace offset {
inline constexpr std::size_t headerLength = 0;          // 1 byte
inline constexpr std::size_t majorVersion = 1;          // 1
inline constexpr std::size_t minorVersion = 2;          // 1
inline constexpr std::size_t bitsPerPixel = 3;          // 1
inline constexpr std::size_t frameWidth = 4;            // 2
inline constexpr std::size_t frameHeight = 6;           // 2
inline constexpr std::size_t frameCount = 8;            // 2
inline constexpr std::size_t options = 10;              // 1
inline constexpr std::size_t mark = 11;                 // 1
inline constexpr std::size_t year = 12;                 // 4 ASCII digits
inline constexpr std::size_t freeText = 17;             // 22 (byte 16 is skipped)
inline constexpr std::size_t pixelFlags = 40;           // 1 (byte 39 is skipped)
inline constexpr std::size_t ignoreColourCount = 41;    // 1
inline constexpr std::size_t ignoreColours = 42;        // 4 x 4
inline constexpr std::size_t averageThickness = 58;     // 2
inline constexpr std::size_t mouseTolerance = 60;       // 2
inline constexpr std::size_t massTenthsKg = 62;         // 2
inline constexpr std::size_t density = 64;              // 2
inline constexpr std::size_t kineticEnergyPercent = 66; // 1
inline constexpr std::size_t name = 68;                 // 27 (byte 67 is skipped)
inline constexpr std::size_t animationStartDelay = 96;  // 4 (byte 95 is skipped)
inline constexpr std::size_t repeatAndPendulum = 100;   // 1
inline constexpr std::size_t restartFlags = 101;        // 1
inline constexpr std::size_t msPerFrame = 102;          // 4
inline constexpr std::size_t effectFrameCount = 106;    // 2
inline constexpr std::size_t pointsValue = 109;         // 2 (byte 108 is skipped)
inline constexpr std::size_t hitBoxCount = 111;         // 1
inline constexpr std::size_t hitBoxes = 112;            // 4 x 6 x 2
inline constexpr std::size_t description = 160;         // every remaining header byte
} // namespace offset

inline constexpr std::size_t minHeaderLength = 10;
inline constexpr std::size_t maxHeaderLength = 255;
inline constexpr std::size_t fullHeaderLength = offset::description; // without a description
inline constexpr std::size_t yearSize = 4;
inline constexpr std::size_t freeTextSize = 22;
inline constexpr std::size_t nameSize = 27;
inline constexpr std::size_t maxDescriptionSize = maxHeaderLength - offset::description; // 95
inline constexpr std::size_t maxIgnoreColours = 4;
inline constexpr std::size_t hitBoxSlots = 4;
inline constexpr std::size_t hitBoxBytes = 12; // x, y, z, width, height, depth: 16 bits each
inline constexpr std::size_t maxHitBoxes = 3;  // readers accept a count of 0..3

inline constexpr std::uint8_t markByte = 0xA9;
inline constexpr std::uint8_t optionPngPixels = 0x01; // options bit 0, version 2 only

// Animation start delay meaning "the game drives the frames itself".
inline constexpr std::uint32_t animationNever = 0x494E4446u; // "INDF"
inline constexpr std::uint8_t repeatForever = 15;
inline constexpr std::uint8_t pendulumBit = 0x10;

// Pixel flags (header byte 40): how a reader turns 24-bit pixels into alpha and hit areas.
namespace flags {
inline constexpr std::uint8_t none = 0x00;           // no processing; every pixel of the frame is a hit
inline constexpr std::uint8_t blackKey = 0x01;       // pure black is transparent; grey edges soften
inline constexpr std::uint8_t alphaInLowBits = 0x02; // alpha = (b0*4 + g0*2 + r0) * 32 + 31
inline constexpr std::uint8_t softEdges = 0x04;
inline constexpr std::uint8_t softerEdges = 0x08;
inline constexpr std::uint8_t fixedSoftening = 0x10;
inline constexpr std::uint8_t invisibleHit = 0x20; // visible pixels get alpha 1
} // namespace flags

} // namespace hli
