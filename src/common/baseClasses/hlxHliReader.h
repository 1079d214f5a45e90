#pragma once
// Reading sprite image files (.hli): the big-endian header, the raw or PNG pixels, the pixel
// processing (black key, soft edges, alpha in the low bits) and the green glow halo. Works on
// bytes in memory and needs no window, so the sprite loader, the authors' tool and the fuzz
// targets all share it.
#include "hlxDefines.h"
#include "hlxError.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Header layout: offsets of the fields, each read only when every field before it was read.
constexpr std::uint32_t HLX_HLI_MIN_HEADER_LENGTH = 10;
constexpr std::uint32_t HLX_HLI_OFFSET_OPTIONS = 10;
constexpr std::uint32_t HLX_HLI_OFFSET_NAME = 68;
constexpr std::uint32_t HLX_HLI_OFFSET_ANIMATION = 96;
constexpr std::uint32_t HLX_HLI_OFFSET_HIT_TEST = 111;
constexpr std::uint32_t HLX_HLI_HIT_TEST_BLOCK_SIZE = 49; // the count and four boxes
constexpr std::uint32_t HLX_HLI_HIT_TEST_BLOCK_MIN_REMAINING = 25;
constexpr std::uint32_t HLX_HLI_OFFSET_DESCRIPTION = 160;
constexpr std::uint32_t HLX_HLI_DESCRIPTION_MIN_REMAINING = 2;
constexpr std::uint32_t HLX_HLI_YEAR_LENGTH = 4;
constexpr std::uint32_t HLX_HLI_TEXT_LENGTH = 22;
constexpr std::uint8_t HLX_HLI_MARK_BYTE = 0xA9;

constexpr std::uint8_t HLX_HLI_OPTION_PNG = 0x01; // major version 2 only
constexpr std::uint8_t HLX_HLI_OPTION_ENCODING_2 = 0x02;
constexpr std::uint8_t HLX_HLI_REPEAT_MASK = 0x0F;
constexpr std::uint8_t HLX_HLI_REPEAT_FOR_EVER = 0x0F;
constexpr std::uint8_t HLX_HLI_PENDULUM = 0x10;

constexpr std::uint32_t HLX_HLI_ENCODING_RAW = 0;
constexpr std::uint32_t HLX_HLI_ENCODING_PNG = 1;
constexpr std::uint32_t HLX_HLI_ENCODING_2 = 2; // named by the format, no reader exists

// Pixel flags (header offset 40).
constexpr std::uint8_t HLX_HLI_PIXEL_BLACK_KEY = 0x01;
constexpr std::uint8_t HLX_HLI_PIXEL_ALPHA_IN_LOW_BITS = 0x02;
constexpr std::uint8_t HLX_HLI_PIXEL_SOFTER_EDGES = 0x04;
constexpr std::uint8_t HLX_HLI_PIXEL_SOFTEST_EDGES = 0x08;
constexpr std::uint8_t HLX_HLI_PIXEL_FIXED_SOFTENING = 0x10;
constexpr std::uint8_t HLX_HLI_PIXEL_PRESENT_BUT_INVISIBLE = 0x20;

// Mid-grey that edge softening measures colours against, and the spread that counts as near it.
constexpr int HLX_HLI_EDGE_GREY = 112;
constexpr float HLX_HLI_EDGE_SPREAD = 66.0f;

// Sprite files larger than this many pixels are refused as an allocation failure.
constexpr std::uint64_t HLX_HLI_MAX_PIXELS = 32u * 1024u * 1024u;

// Answers of the PNG pixel reader.
constexpr int HLX_HLI_PNG_OK = 0;
constexpr int HLX_HLI_PNG_BAD_ARGUMENT = 20;
constexpr int HLX_HLI_PNG_NO_FILE = 31;
constexpr int HLX_HLI_PNG_LIBRARY_ERROR = 255;

struct HLXHliBox {
    std::uint16_t x = 0, y = 0, z = 0, width = 0, height = 0, depth = 0;
};

// Every header field. Fields the file does not carry keep the values below, which are the
// loaded sprite's defaults; the optional ones default to something the sprite works out.
struct HLXHliHeader {
    std::uint32_t headerLength = 0;
    std::uint8_t majorVersion = 0;
    std::uint8_t minorVersion = 0;
    std::uint8_t bitsPerPixel = 0;
    std::uint32_t frameWidth = 0;
    std::uint32_t frameHeight = 0;
    std::uint32_t frameCount = 0;
    std::uint8_t options = 0;
    std::uint32_t encoding = HLX_HLI_ENCODING_RAW;
    std::string year;
    std::string text;
    std::uint8_t pixelFlags = 0;
    std::uint32_t ignoreColorCount = 0;
    std::array<std::uint32_t, HLX_MAX_IGNORE_COLORS> ignoreColors{};
    std::uint32_t averageObjectThicknessInZ = 1;
    std::optional<std::uint32_t> mousePointToleranceInPixels; // default (width + height) / 4
    std::uint32_t massInTenthsOfKilogram = 10;
    std::optional<std::uint32_t> density; // default: the sprite's own
    std::uint32_t percentKineticEnergyRetainedWhenColliding = 50;
    std::string name;
    std::string nameSuffix;
    bool hasAnimationFields = false;
    std::uint32_t animationStartDelayInMsec = HLX_TIME_INDEFINITE;
    std::uint32_t animationRepeatCount = 0;
    bool pendulumAnimation = false;
    std::uint8_t animationRestartFlags = 0;
    std::uint32_t msecPerFrame = HLX_DEFAULT_MSEC_PER_FRAME;
    std::uint32_t effectFrameCount = 0;
    std::optional<std::int32_t> pointsValue;
    bool hasHitTestBlock = false;
    std::uint32_t hitTestSubRectangleCount = 0;
    std::array<HLXHliBox, HLX_MAX_HIT_TEST_SUB_RECTANGLES> hitTestBoxes{};
    bool hasDescription = false;
    std::string description;

    std::uint32_t bytesRead = 0;     // what the file delivered
    std::uint32_t bytesExpected = 0; // what the reader asked for

    std::uint32_t MousePointTolerance() const
    {
        return mousePointToleranceInPixels.value_or((frameWidth + frameHeight) / 4);
    }
    std::uint64_t PixelCount() const { return static_cast<std::uint64_t>(frameWidth) * frameHeight * frameCount; }
};

// A decoded file: the header, the processed pixels of all frames (0xAARRGGBB, frame after
// frame) and, when asked for, the glow halo ((width + 4) x (height + 4)).
struct HLXHliImage {
    HLXHliHeader header;
    std::vector<std::uint32_t> pixels;
    std::vector<std::uint32_t> glowPixels;
    std::uint64_t pixelsRead = 0;
    bool noPixelProcessing = false;
    // Text that follows the file name in the error detail when loading failed.
    std::string detail;
};

// Reads and checks the header (lengths, versions, encodings, sizes, the initial frame).
CHLXResult HLXReadHliHeader(const std::uint8_t* data, std::size_t size, std::uint32_t initialFrame,
                            HLXHliHeader& ref_header);

// Decodes the pixels, processes them and builds the glow when asked for. On failure the image
// keeps what was read so far and `detail` says what went wrong beyond the code.
CHLXResult HLXDecodeHliFile(const std::uint8_t* data, std::size_t size, const std::string& fileName, bool createGlow,
                            std::uint32_t initialFrame, HLXHliImage& ref_image);

// Pixel stages, exposed for tests and tools.
CHLXResult HLXProcessHliPixels(const HLXHliHeader& header, std::vector<std::uint32_t>& ref_pixels,
                               std::vector<std::uint32_t>* glowPixels);
CHLXResult HLXDrawGlowCircleIntoArray(std::vector<std::uint32_t>& ref_glow, std::uint32_t frameWidth,
                                      std::uint32_t column, std::uint32_t row, int intensity);
// Copies the rows of the PNG stream into `pixels` (width x height values); answers one of the
// HLX_HLI_PNG_* values. Warnings go to stderr prefixed with the file name.
int HLXReadHliPngPixels(const std::uint8_t* data, std::size_t size, std::uint32_t width, std::uint32_t height,
                        std::uint32_t* pixels, std::uint64_t& ref_pixelsRead, const char* fileName);
