/*
 * Checks sprite loading from .hli files: fixture helpers build a file from an HliImage, Load and
 * LoadBytes feed it to a sprite, and the tests compare the fields, pixels, glow image and result
 * codes that come out. Two local helpers keep a generated header and put test-written pixel bytes
 * or a PNG stream after it. Several tests also patch single header bytes at hli::offset positions.
 * A refused load must leave the sprite closed and name the file in its result, and
 * HLXReadHliHeader is called directly for name splitting and hit-test block reading.
 */
#include "SpriteFixtures.h"
#include "hlxHliReader.h"
#include "kit/Picture.h"

#include <gtest/gtest.h>

namespace {

using fixtures::DefaultOptions;

using fixtures::HliBytes;
using fixtures::SolidStrip;

// Raw 24-bit strip whose pixel bytes the test writes itself (blue, green, red per pixel).
std::vector<std::uint8_t> RawWithPixelBytes(std::uint16_t width, std::uint16_t height, std::uint8_t flags,
                                            const std::vector<std::uint8_t>& pixelBytes, std::uint8_t headerLength = 0)
{
    // The fill colour only serves to make a valid file. Everything after the header is cut off and
    // replaced by pixelBytes, so a test can supply too few bytes or exact colours.
    hli::HliImage image = SolidStrip(width, height, {0xFF808080u}, hli::Encoding::Raw24, flags);
    image.headerLength = headerLength;
    std::vector<std::uint8_t> bytes = HliBytes(image);
    bytes.resize(hli::headerLengthOf(image));
    bytes.insert(bytes.end(), pixelBytes.begin(), pixelBytes.end());
    return bytes;
}

// A PNG sprite file whose stream is replaced by `png`.
std::vector<std::uint8_t> WithPngStream(const hli::HliImage& image, const std::vector<std::uint8_t>& png)
{
    // Same cut as above: the generated header is kept and only the stream after it is swapped, so
    // the loader meets the PNG's own size and format.
    std::vector<std::uint8_t> bytes = HliBytes(image);
    bytes.resize(hli::headerLengthOf(image));
    bytes.insert(bytes.end(), png.begin(), png.end());
    return bytes;
}

class SpriteFile : public fixtures::SpriteTestBase {};

// A 10-byte header gives only size and frame count, and every other field takes the default
// checked below.
TEST_F(SpriteFile, ATenByteHeaderLoadsWithDefaults)
{
    hli::HliImage image = SolidStrip(6, 10, {0xFF808080u, 0xFF202020u}, hli::Encoding::Raw24, hli::flags::none);
    image.headerLength = 10;
    CHLXSprite2D sprite;
    ASSERT_TRUE(Load(sprite, image).IsSuccess());
    EXPECT_EQ(sprite.m_uiFrameWidth, 6u);
    EXPECT_EQ(sprite.m_uiFrameHeight, 10u);
    EXPECT_EQ(sprite.m_uiFrameCount, 2u);
    EXPECT_EQ(sprite.m_uiMousePointToleranceInPixels, 4u); // (6 + 10) / 4
    EXPECT_EQ(sprite.m_uiAverageObjectThicknessInZ, 1u);
    EXPECT_FLOAT_EQ(sprite.m_fMassInKilograms, 1.0f);
    EXPECT_FLOAT_EQ(sprite.m_fDensityInKilogramsPer100PixelsCubed, 2000.0f); // the closed sprite's
    EXPECT_EQ(sprite.m_uiAnimationStartDelayOffsetFromSpriteBirthInMsec, HLX_TIME_INDEFINITE);
    EXPECT_EQ(sprite.m_uiMsecPerFrame, HLX_DEFAULT_MSEC_PER_FRAME);
    EXPECT_STREQ(sprite.m_szName.data(), "");
    EXPECT_NE(sprite.m_ucFlagsA & HLX_FLAG_A_NO_PIXEL_PROCESSING, 0);
    // No processing: raw pixels keep alpha 0.
    EXPECT_EQ((*sprite.m_puiPixels)[0], 0x00808080u);
    EXPECT_EQ((*sprite.m_puiPixels)[60], 0x00202020u);
    EXPECT_EQ(sprite.m_iLifeState, HLX_LIFE_STATE_NORMAL);
    EXPECT_EQ(sprite.m_hiddenObjectUID, 900000488u);
}

// Sets each optional header field to a value unlike its default and reads it back. A repeat count
// of 15 reads as HLX_REPEAT_FOR_EVER, a mass of 25 tenths reads as 2.5 kg, and the name field
// splits into name and suffix at the bracket.
TEST_F(SpriteFile, AFullHeaderFillsEveryField)
{
    hli::HliImage image =
        SolidStrip(4, 4, {0xFF808080u, 0xFF202020u, 0xFF404040u}, hli::Encoding::Raw24, hli::flags::blackKey);
    image.name = "Key (b)";
    image.description = "brass";
    image.mouseTolerance = 9;
    image.massTenthsKg = 25;
    image.density = 700;
    image.kineticEnergyPercent = 80;
    image.animationStartDelayMs = 0;
    image.repeatCount = 15;
    image.pendulum = true;
    image.restartFlags = 3;
    image.msPerFrame = 120;
    image.effectFrameCount = 1;
    image.pointsValue = 250;
    image.hitBoxes = {hli::HitBox{1, 2, 0, 3, 4, 1}};
    image.ignoreColours = {0x11223344u};
    CHLXSprite2D sprite;
    CHLXSpriteLoadOptions options = DefaultOptions();
    // With filePointsOverride the sprite's points come from the file (250), not from
    // options.pointsValue (5). Without it the points stay 0, while the file value is still kept in
    // m_iFilePointsValue.
    options.filePointsOverride = true;
    options.pointsValue = 5;
    ASSERT_TRUE(Load(sprite, image, "0000_048h.hli", options).IsSuccess());
    CHLXSprite2D noOverride;
    ASSERT_TRUE(Load(noOverride, image, "0000_049.hli", DefaultOptions()).IsSuccess());
    EXPECT_EQ(noOverride.m_iPointsValue, 0);
    EXPECT_EQ(noOverride.m_iFilePointsValue, 250);
    EXPECT_STREQ(sprite.m_szName.data(), "Key");
    EXPECT_STREQ(sprite.m_szNameSuffix.data(), "(b)");
    EXPECT_EQ(sprite.m_description, "brass");
    EXPECT_EQ(sprite.m_uiMousePointToleranceInPixels, 9u);
    EXPECT_FLOAT_EQ(sprite.m_fMassInKilograms, 2.5f);
    EXPECT_FLOAT_EQ(sprite.m_fDensityInKilogramsPer100PixelsCubed, 700.0f);
    EXPECT_EQ(sprite.m_uiPercentKineticEnergyRetainedWhenColliding, 80u);
    EXPECT_EQ(sprite.m_uiAnimationStartDelayOffsetFromSpriteBirthInMsec, 0u);
    EXPECT_EQ(sprite.m_uiAnimationRepeatCount, HLX_REPEAT_FOR_EVER);
    EXPECT_TRUE(sprite.m_bPendulumAnimation);
    EXPECT_EQ(sprite.m_ucAnimationRestartFlags, 3);
    EXPECT_EQ(sprite.m_uiMsecPerFrame, 120u);
    EXPECT_EQ(sprite.m_uiEffectFrameCount, 1u);
    EXPECT_EQ(sprite.m_iFilePointsValue, 250);
    EXPECT_EQ(sprite.m_iPointsValue, 250); // the override takes the file's value
    EXPECT_EQ(sprite.m_uiHitTestSubRectangleCount, 1u);
    EXPECT_FLOAT_EQ(sprite.m_aHitTestSubRectangles[0].m_extent.m_fY, 4.0f);
    EXPECT_EQ(sprite.m_uiIgnoreColorCount, 1u);
    EXPECT_EQ(sprite.m_auiIgnoreColors[0], 0x11443322u); // lowest and third-lowest bytes exchanged
}

// Name fields split at the bracket into name and suffix. The space before the bracket is dropped
// from "ab" but kept in "a ", so a one-letter name keeps it. A field that starts with the bracket
// gives an empty name.
TEST_F(SpriteFile, NameSpaceIsKeptWhenTheNameWouldBeTooShort)
{
    for (const auto& [field, name, suffix] : {std::tuple{"a (x)", "a ", "(x)"}, std::tuple{"ab (x)", "ab", "(x)"},
                                              std::tuple{"(only)", "", "(only)"}, std::tuple{"Plain", "Plain", ""}}) {
        hli::HliImage image = SolidStrip(2, 2, {0xFF808080u}, hli::Encoding::Raw24, hli::flags::blackKey);
        image.name = field;
        HLXHliHeader header;
        const std::vector<std::uint8_t> bytes = HliBytes(image);
        ASSERT_TRUE(HLXReadHliHeader(bytes.data(), bytes.size(), 0, header).IsSuccess());
        EXPECT_EQ(header.name, name) << field;
        EXPECT_EQ(header.nameSuffix, suffix) << field;
    }
}

// With the minor version at 0 the options byte is ignored and the stream is read as raw 24-bit
// pixels. Bytes 0x10, 0x20, 0x30 become 0x00302010, with the first byte lowest.
TEST_F(SpriteFile, OptionsCountOnlyInVersionTwo)
{
    std::vector<std::uint8_t> bytes = RawWithPixelBytes(1, 1, hli::flags::none, {0x10, 0x20, 0x30});
    bytes[hli::offset::minorVersion] = 0;
    bytes[hli::offset::options] = 0x01; // would mean PNG in version 2
    CHLXSprite2D sprite;
    ASSERT_TRUE(LoadBytes(sprite, bytes).IsSuccess());
    EXPECT_EQ((*sprite.m_puiPixels)[0], 0x00302010u);
    // Version 1.0 has no animation fields: the animation stays at "never".
    EXPECT_EQ(sprite.m_uiAnimationStartDelayOffsetFromSpriteBirthInMsec, HLX_TIME_INDEFINITE);
}

// One refusal case: write `value` at `offset` of an otherwise valid file and expect `code`; `what`
// names the case when a check fails.
struct RefusalCase {
    const char* what;
    std::size_t offset;
    std::uint8_t value;
    std::uint32_t code;
};

class SpriteFileRefusal : public fixtures::SpriteTestBase, public ::testing::WithParamInterface<RefusalCase> {};

// The base file is a valid 4 x 4 PNG strip, so the single patched byte is the only reason for the
// refusal. The file name must reach both the result and the message text.
TEST_P(SpriteFileRefusal, LeavesTheSpriteClosedAndNamesTheFile)
{
    const RefusalCase c = GetParam();
    std::vector<std::uint8_t> bytes =
        HliBytes(SolidStrip(4, 4, {0xFF808080u}, hli::Encoding::Png32, hli::flags::blackKey));
    bytes[c.offset] = c.value;
    CHLXSprite2D sprite;
    const CHLXResult result = LoadBytes(sprite, bytes, "4444_073d_Broken.hli");
    EXPECT_EQ(result.Code(), c.code) << c.what;
    EXPECT_NE(result.File().find("4444_073d_Broken.hli"), std::string::npos) << result.File();
    EXPECT_NE(HLXErrorMessageText(result).find("4444_073d_Broken.hli"), std::string::npos);
    EXPECT_FALSE(sprite.m_bIsInitialized);
    EXPECT_EQ(sprite.m_iLifeState, HLX_LIFE_STATE_CLOSED);
    EXPECT_FALSE(sprite.m_pImage);
}

INSTANTIATE_TEST_SUITE_P(
    Headers, SpriteFileRefusal,
    ::testing::Values(RefusalCase{"version 2.1", hli::offset::minorVersion, 1, HLX_ERR_IMAGE_VERSION},
                      RefusalCase{"version 3.0", hli::offset::majorVersion, 3, HLX_ERR_IMAGE_VERSION},
                      RefusalCase{"PNG at 16 bits", hli::offset::bitsPerPixel, 16, HLX_ERR_IMAGE_VERSION},
                      RefusalCase{"header of 9 bytes", hli::offset::headerLength, 9, HLX_ERR_IMAGE_INVALID},
                      RefusalCase{"no frames", hli::offset::frameCount + 1, 0, HLX_ERR_IMAGE_INVALID},
                      RefusalCase{"five ignore colours", hli::offset::ignoreColourCount, 5, HLX_ERR_IMAGE_INVALID},
                      RefusalCase{"four sub-rectangles", hli::offset::hitBoxCount, 4, HLX_ERR_NOT_INITIALIZED},
                      RefusalCase{"damaged PNG", hli::fullHeaderLength + 20, 0x5A, HLX_ERR_READ}));

// A 4 x 4 raw 24-bit frame needs 16 x 3 = 48 pixel bytes. Removing 10 leaves 38, which hold 12
// whole pixels, the count the message reports.
TEST_F(SpriteFile, ShortPixelDataNamesTheCountRead)
{
    std::vector<std::uint8_t> bytes =
        HliBytes(SolidStrip(4, 4, {0xFF808080u}, hli::Encoding::Raw24, hli::flags::blackKey));
    bytes.resize(bytes.size() - 10);
    CHLXSprite2D sprite;
    const CHLXResult result = LoadBytes(sprite, bytes, "short.hli");
    EXPECT_EQ(result.Code(), HLX_ERR_OUT_OF_RANGE);
    EXPECT_NE(result.File().find("short.hli.  RawDataRead: 12, expected: 16"), std::string::npos) << result.File();
    EXPECT_EQ(sprite.m_iLifeState, HLX_LIFE_STATE_CLOSED);
}

// A missing file fails to open, while a null game, a name not ending in .hli and an empty path
// option are refused as out of range. A name ending in .HLI in capitals loads.
TEST_F(SpriteFile, MissingFileAndBadArguments)
{
    CHLXSprite2D sprite;
    const std::string missing = folder_.Path("0000_001.hli");
    const CHLXResult result = sprite.InitializeFromHliFile(1, game_, missing.c_str(), DefaultOptions());
    EXPECT_EQ(result.Code(), HLX_ERR_FILE_OPEN);
    EXPECT_NE(result.File().find("0000_001.hli"), std::string::npos);
    EXPECT_EQ(sprite.InitializeFromHliFile(1, nullptr, missing.c_str(), DefaultOptions()).Code(), HLX_ERR_OUT_OF_RANGE);
    EXPECT_EQ(sprite.InitializeFromHliFile(1, game_, "picture.png", DefaultOptions()).Code(), HLX_ERR_OUT_OF_RANGE);
    CHLXSpriteLoadOptions noPath = DefaultOptions();
    noPath.path = CHLXPath4D();
    EXPECT_EQ(sprite.InitializeFromHliFile(1, game_, missing.c_str(), noPath).Code(), HLX_ERR_OUT_OF_RANGE);
    // Upper-case extensions are fine.
    ASSERT_TRUE(Load(sprite, SolidStrip(2, 2, {0xFF808080u}, hli::Encoding::Raw24, 1), "0000_002.HLI").IsSuccess());
}

// Raw bytes come blue, green, red, so the third pixel 255, 0, 0 is pure blue and reads back as
// 0xFF0000FF. Only the grey pixel next to black loses its alpha; the strong colour stays opaque,
// and the processing flag stays clear.
TEST_F(SpriteFile, BlackKeySoftensGreyEdgesOnly)
{
    // One row: grey (112,112,112) next to black, then a strong colour next to black.
    const std::vector<std::uint8_t> pixels = {112, 112, 112, 0, 0, 0, 255, 0, 0};
    CHLXSprite2D sprite;
    ASSERT_TRUE(LoadBytes(sprite, RawWithPixelBytes(3, 1, hli::flags::blackKey, pixels)).IsSuccess());
    const std::vector<std::uint32_t>& p = *sprite.m_puiPixels;
    EXPECT_EQ(p[0], 0x00707070u); // grey at the edge: alpha 0
    EXPECT_EQ(p[1], 0x00000000u); // black: transparent
    EXPECT_EQ(p[2], 0xFF0000FFu); // s = 112 + 112 + 143: stays opaque
    EXPECT_EQ(sprite.m_ucFlagsA & HLX_FLAG_A_NO_PIXEL_PROCESSING, 0);
}

struct FlagCase {
    std::uint8_t flags;
    std::vector<std::uint8_t> pixel; // one pixel surrounded by nothing (a 1 x 1 frame)
    std::uint32_t expected;
};

class PixelFlags : public fixtures::SpriteTestBase, public ::testing::WithParamInterface<FlagCase> {};

// Each case loads a 1 x 1 raw frame with one flags byte and compares the single resulting pixel
// word.
TEST_P(PixelFlags, GiveTheStatedAlpha)
{
    CHLXSprite2D sprite;
    ASSERT_TRUE(LoadBytes(sprite, RawWithPixelBytes(1, 1, GetParam().flags, GetParam().pixel)).IsSuccess());
    EXPECT_EQ((*sprite.m_puiPixels)[0], GetParam().expected);
}

// A lone pixel is on every edge of its frame, so softening applies whenever it is near grey.
INSTANTIATE_TEST_SUITE_P(
    Flags, PixelFlags,
    ::testing::Values(FlagCase{0x02, {0xFE, 0xFE, 0xFE}, 0x1FFEFEFEu}, FlagCase{0x02, {0x01, 0x01, 0x01}, 0xFF010101u},
                      FlagCase{0x02, {0x01, 0x00, 0x00}, 0x9F000001u}, FlagCase{0x02, {0x00, 0x00, 0x01}, 0x3F010000u},
                      FlagCase{0x20, {0x10, 0x20, 0x30}, 0x01302010u}, FlagCase{0x04, {0xFF, 0xFF, 0xFF}, 0xCCFFFFFFu},
                      FlagCase{0x08, {0xFF, 0xFF, 0xFF}, 0x99FFFFFFu}, FlagCase{0x0C, {0xFF, 0xFF, 0xFF}, 0x9CFFFFFFu},
                      // (140,112,112): s = 28, e = 0.42, reduced by 146.
                      FlagCase{0x01, {112, 112, 140}, 0x6D8C7070u},
                      // Fixed softening: e = 0.5 whatever the colour.
                      FlagCase{0x11, {0xFF, 0xFF, 0xFF}, 0x80FFFFFFu}));

// The glow image is 9 x 9 for a 5 x 5 frame, two pixels wider on each side, so frame pixel (2, 2)
// sits at glow (4, 4). That spot is cleared under the shape, while its neighbours one step away,
// including the diagonal (3, 3), glow. Glow (2, 2), two steps away on the diagonal, and (1, 4),
// three steps across, stay empty.
TEST_F(SpriteFile, GlowHaloSurroundsTheShapeAndIsClearedInsideIt)
{
    // 5 x 5 frame, black but for one white pixel in the middle; a second frame adds no glow.
    std::vector<std::uint8_t> pixels(5 * 5 * 3 * 2, 0);
    for (int i = 0; i < 3; ++i) {
        pixels[(2 * 5 + 2) * 3 + i] = 0xFF;
        // Also sets to white the first pixel of the second frame, which comes after the first
        // frame's 25 pixels.
        pixels[(25 + 0) * 3 + i] = 0xFF;
    }
    hli::HliImage image = SolidStrip(5, 5, {0xFF808080u, 0xFF808080u}, hli::Encoding::Raw24, hli::flags::blackKey);
    std::vector<std::uint8_t> bytes = HliBytes(image);
    bytes.resize(hli::headerLengthOf(image));
    bytes.insert(bytes.end(), pixels.begin(), pixels.end());
    CHLXSpriteLoadOptions options = DefaultOptions();
    options.createGlow = true;
    CHLXSprite2D sprite;
    ASSERT_TRUE(LoadBytes(sprite, bytes, "glow.hli", options).IsSuccess());
    ASSERT_TRUE(sprite.m_puiGlowPixels);
    const std::vector<std::uint32_t>& glow = *sprite.m_puiGlowPixels;
    ASSERT_EQ(glow.size(), 81u);
    // Glow pixels are stored row by row, 9 to a row.
    const auto at = [&](int column, int row) { return glow[static_cast<std::size_t>(row * 9 + column)]; };
    EXPECT_EQ(at(4, 4), 0u);          // under the shape
    EXPECT_EQ(at(4, 3), 0x5500FF00u); // intensity 255 / 3 in green
    EXPECT_EQ(at(2, 4), 0x5500FF00u);
    EXPECT_EQ(at(3, 3), 0x5500FF00u);
    EXPECT_EQ(at(2, 2), 0u); // the blob has no corners
    EXPECT_EQ(at(1, 4), 0u);
    EXPECT_EQ(at(2, 7), 0u); // the second frame's pixel at (0, 0) does not glow
    ASSERT_TRUE(sprite.m_pGlowImage);
    EXPECT_EQ(sprite.m_pGlowImage->width(), 9);
}

// Each colour type decodes the same 2 x 2 stream into four pixel words, with the first sample in
// the lowest byte. Grey fills all three colour bytes. GRAY_ALPHA alpha samples are dropped, while
// RGBA alpha lands in the top byte.
TEST_F(SpriteFile, PngStripsAtEveryDepth)
{
    // Two 2 x 1 frames form the 2 x 2 picture that the PNG streams below must match.
    hli::HliImage image = SolidStrip(2, 1, {0u, 0u}, hli::Encoding::Png32, hli::flags::blackKey);
    struct DepthCase {
        int colorType;
        int bitDepth;
        std::vector<std::uint8_t> samples;
        std::uint32_t first;
        std::uint32_t last;
    };
    const DepthCase cases[] = {
        {PNG_COLOR_TYPE_GRAY, 8, {10, 20, 30, 40}, 0x000A0A0Au, 0x00282828u},
        {PNG_COLOR_TYPE_GRAY_ALPHA, 8, {10, 99, 20, 99, 30, 99, 40, 99}, 0x000A0A0Au, 0x00282828u},
        {PNG_COLOR_TYPE_RGB, 8, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 0x00030201u, 0x000C0B0Au},
        {PNG_COLOR_TYPE_RGB_ALPHA,
         8,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
         0x04030201u,
         0x100F0E0Du},
    };
    for (const DepthCase& c : cases) {
        CHLXSprite2D sprite;
        const auto png = fixtures::PngBytes(2, 2, c.colorType, c.bitDepth, c.samples);
        ASSERT_TRUE(LoadBytes(sprite, WithPngStream(image, png)).IsSuccess()) << c.colorType;
        EXPECT_EQ((*sprite.m_puiPixels)[0], c.first) << c.colorType;
        EXPECT_EQ((*sprite.m_puiPixels)[3], c.last) << c.colorType;
    }
}

// A 24-bit PNG loads when the pixel-flags byte is 0; setting that byte to 1 makes the same file an
// unsupported version.
TEST_F(SpriteFile, Png24IsAcceptedOnlyWithoutPixelFlags)
{
    hli::HliImage image = SolidStrip(2, 2, {0xFF102030u}, hli::Encoding::Png24, hli::flags::none);
    CHLXSprite2D sprite;
    ASSERT_TRUE(Load(sprite, image).IsSuccess());
    EXPECT_EQ((*sprite.m_puiPixels)[0], 0x00102030u);
    std::vector<std::uint8_t> bytes = HliBytes(image);
    bytes[hli::offset::pixelFlags] = 1;
    EXPECT_EQ(LoadBytes(sprite, bytes).Code(), HLX_ERR_IMAGE_VERSION);
}

// A stream with 3 rows instead of 2, an interlaced stream and a 16-bit stream are all out of
// range; a stream cut in half fails as a read error.
TEST_F(SpriteFile, PngOfTheWrongSizeOrInterlacedIsRefused)
{
    hli::HliImage image = SolidStrip(2, 1, {0u, 0u}, hli::Encoding::Png32, hli::flags::blackKey);
    const std::vector<std::uint8_t> rgba(4 * 2 * 3, 0x7F);
    CHLXSprite2D sprite;
    EXPECT_EQ(
        LoadBytes(sprite, WithPngStream(image, fixtures::PngBytes(2, 3, PNG_COLOR_TYPE_RGB_ALPHA, 8, rgba))).Code(),
        HLX_ERR_OUT_OF_RANGE);
    EXPECT_EQ(LoadBytes(sprite, WithPngStream(image, fixtures::PngBytes(2, 2, PNG_COLOR_TYPE_RGB_ALPHA, 8, rgba, true)))
                  .Code(),
              HLX_ERR_OUT_OF_RANGE);
    EXPECT_EQ(LoadBytes(sprite, WithPngStream(image, fixtures::PngBytes(2, 2, PNG_COLOR_TYPE_RGB_ALPHA, 16,
                                                                        std::vector<std::uint8_t>(32, 1))))
                  .Code(),
              HLX_ERR_OUT_OF_RANGE);
    const auto png = fixtures::PngBytes(2, 2, PNG_COLOR_TYPE_RGB_ALPHA, 8, rgba);
    EXPECT_EQ(
        LoadBytes(sprite, WithPngStream(image, {png.begin(), png.begin() + static_cast<long>(png.size() / 2)})).Code(),
        HLX_ERR_READ);
}

// Header lengths 136 and 135 lie on either side of the point where the hit-test block is read.
// With 136 the block runs on into the pixel bytes, so box 3's depth reads two 0x80 pixel bytes as
// 0x8080. With 135 the count stays 0 and that depth reads 0.
TEST_F(SpriteFile, HitTestBlockIsReadOnceTwentyFiveHeaderBytesRemain)
{
    // Headers of 136 and 135 bytes: the first still reads the 49-byte block (on into the
    // pixels), the second stops before it.
    for (const auto& [length, count] : {std::pair{136, 2u}, std::pair{135, 0u}}) {
        const std::vector<std::uint8_t> pixels(4 * 4 * 3, 0x80);
        std::vector<std::uint8_t> bytes =
            RawWithPixelBytes(4, 4, hli::flags::blackKey, pixels, static_cast<std::uint8_t>(length));
        bytes[hli::offset::hitBoxCount] = 2;
        HLXHliHeader header;
        ASSERT_TRUE(HLXReadHliHeader(bytes.data(), bytes.size(), 0, header).IsSuccess()) << length;
        EXPECT_EQ(header.hitTestSubRectangleCount, count) << length;
        EXPECT_EQ(header.hitTestBoxes[3].depth, count == 2 ? 0x8080 : 0) << length;
    }
    // A file that ends inside the boxes is malformed.
    std::vector<std::uint8_t> bytes = RawWithPixelBytes(4, 4, hli::flags::blackKey, {}, 140);
    CHLXSprite2D sprite;
    EXPECT_EQ(LoadBytes(sprite, bytes).Code(), HLX_ERR_IMAGE_INVALID);
}

// Raw pixels with 32 bits per pixel are an unsupported version, and asking for frame 1 of a
// one-frame file is invalid.
TEST_F(SpriteFile, RawPixelsNeedTwentyFourBits)
{
    std::vector<std::uint8_t> bytes = RawWithPixelBytes(1, 1, 1, {1, 2, 3});
    bytes[hli::offset::bitsPerPixel] = 32;
    CHLXSprite2D sprite;
    EXPECT_EQ(LoadBytes(sprite, bytes).Code(), HLX_ERR_IMAGE_VERSION);
    CHLXSpriteLoadOptions options = DefaultOptions();
    options.initialFrame = 1;
    EXPECT_EQ(LoadBytes(sprite, RawWithPixelBytes(1, 1, 1, {1, 2, 3}), "x.hli", options).Code(), HLX_ERR_IMAGE_INVALID);
}

} // namespace
