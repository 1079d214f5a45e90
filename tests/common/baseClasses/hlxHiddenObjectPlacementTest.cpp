/*
 * Tests reading one hidden-object placement line into a sprite and the special-object counters,
 * and splitting a whole placement file into numbered lines. A line's tokens run: UID with an
 * optional s mark, x, y, z, scale, rotation, red, green and blue tint, opacity, flags, name start
 * and name length, then three placement values only when the flags call for them. Tokens may be
 * decimal, fractional, signed, exponent or x-prefixed hexadecimal, separated by spaces, tabs or
 * commas. The file tests cover the path built from a scene UID, skipped comment lines, the
 * comment-run limit and the error on an empty line.
 */
#include "hlxHiddenObjectPlacement.h"

#include "chlxSprite.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Bundles what one read returns; z and strict start at -1 and false, and the reader writes them
// when it handles a line.
struct ReadResult {
    CHLXResult result;
    float z = -1.0f;
    bool strict = false;
};

// Reads with the third argument true; the refusal test shows a short line refused when that
// argument is false.
ReadResult Read(const std::string& line, CHLXSprite2D& sprite, HLXSpecialObjectCounters& counters)
{
    ReadResult out;
    out.result = HLXReadHiddenObjectPlacementLine(line, sprite, true, counters, out.z, out.strict);
    return out;
}

TEST(HlhodLine, ReadsEveryTokenOfTheExampleLine)
{
    CHLXSprite2D sprite;
    sprite.m_ucFlagsB = HLX_FLAG_B_MIRROR_HORIZONTAL; // cleared by flags 0
    HLXSpecialObjectCounters counters{};
    // The s after 1234 marks the line strict, which also sets the placement bit. Flags 0 and name
    // part 0, 27 follow, and with no special bits set the counters stay all zero.
    const ReadResult read = Read("1234s 100 200 5000 1 0 1 1 1 1 0 0 27", sprite, counters);
    ASSERT_TRUE(read.result.IsSuccess());
    EXPECT_EQ(sprite.m_hiddenObjectUID, 1234u);
    EXPECT_TRUE(read.strict);
    EXPECT_NE(sprite.m_ucFlagsA & HLX_FLAG_A_PLACEMENT_BIT, 0);
    EXPECT_FLOAT_EQ(sprite.m_currentLocation.m_fX, 100.0f);
    EXPECT_FLOAT_EQ(sprite.m_currentLocation.m_fY, 200.0f);
    EXPECT_FLOAT_EQ(sprite.m_currentLocation.m_fZ, 5000.0f);
    EXPECT_FLOAT_EQ(read.z, 5000.0f);
    EXPECT_FLOAT_EQ(sprite.m_fBaseScaleFactor, 1.0f);
    EXPECT_FLOAT_EQ(sprite.m_fBaseRotationCCWAboutZInDegrees, 0.0f);
    EXPECT_FLOAT_EQ(sprite.m_fBaseTintFactorRed0to1, 1.0f);
    EXPECT_FLOAT_EQ(sprite.m_fBaseTintFactorGreen0to1, 1.0f);
    EXPECT_FLOAT_EQ(sprite.m_fBaseTintFactorBlue0to1, 1.0f);
    EXPECT_FLOAT_EQ(sprite.m_fBaseOpacityLevel0to1, 1.0f);
    EXPECT_EQ(sprite.m_uiSpecialFlags, 0u);
    EXPECT_EQ(sprite.m_ucFlagsB & HLX_FLAG_B_MIRROR_HORIZONTAL, 0);
    EXPECT_EQ(sprite.m_uiNameFirstShownCharacter, 0u);
    EXPECT_EQ(sprite.m_uiNameShownLength, 27u);
    EXPECT_EQ(counters, HLXSpecialObjectCounters{});
}

TEST(HlhodLine, CommasTabsFractionsExponentsAndSignsReadAsNumbers)
{
    CHLXSprite2D sprite;
    HLXSpecialObjectCounters counters{};
    // Tab, comma and space runs all separate tokens; -3e1 reads as -30, +4 as 4 and .5 as 0.5.
    ASSERT_TRUE(Read("77\t,12.5,\t-3e1 ,+4 0.5 -15 1.5 0.25 2 .5 0 3 4", sprite, counters).result.IsSuccess());
    EXPECT_EQ(sprite.m_hiddenObjectUID, 77u);
    EXPECT_FLOAT_EQ(sprite.m_currentLocation.m_fX, 12.5f);
    EXPECT_FLOAT_EQ(sprite.m_currentLocation.m_fY, -30.0f);
    EXPECT_FLOAT_EQ(sprite.m_currentLocation.m_fZ, 4.0f);
    EXPECT_FLOAT_EQ(sprite.m_fBaseScaleFactor, 0.5f);
    EXPECT_FLOAT_EQ(sprite.m_fBaseRotationCCWAboutZInDegrees, -15.0f);
    EXPECT_FLOAT_EQ(sprite.m_fBaseTintFactorRed0to1, 1.5f);
    EXPECT_FLOAT_EQ(sprite.m_fBaseTintFactorGreen0to1, 0.25f);
    EXPECT_FLOAT_EQ(sprite.m_fBaseTintFactorBlue0to1, 2.0f);
    EXPECT_FLOAT_EQ(sprite.m_fBaseOpacityLevel0to1, 0.5f);
    EXPECT_EQ(sprite.m_uiNameFirstShownCharacter, 3u);
    EXPECT_EQ(sprite.m_uiNameShownLength, 4u);
}

TEST(HlhodLine, MissingAndMalformedTokensReadAsZero)
{
    CHLXSprite2D sprite;
    sprite.m_fBaseScaleFactor = 3.0f;
    sprite.m_ucFlagsA |= HLX_FLAG_A_PLACEMENT_BIT;
    HLXSpecialObjectCounters counters{};
    // abc reads as 0 and 7q as its leading 7. Every token past the third is missing, so scale
    // falls from 3 to 0 and the name length to 0.
    const ReadResult read = Read("900001230 abc 7q", sprite, counters);
    ASSERT_TRUE(read.result.IsSuccess());
    EXPECT_EQ(sprite.m_hiddenObjectUID, 900001230u);
    EXPECT_FALSE(read.strict);
    EXPECT_FLOAT_EQ(sprite.m_currentLocation.m_fX, 0.0f);
    EXPECT_FLOAT_EQ(sprite.m_currentLocation.m_fY, 7.0f);
    EXPECT_FLOAT_EQ(sprite.m_currentLocation.m_fZ, 0.0f);
    EXPECT_FLOAT_EQ(sprite.m_fBaseScaleFactor, 0.0f);
    EXPECT_EQ(sprite.m_ucFlagsA & HLX_FLAG_A_PLACEMENT_BIT, 0) << "cleared when neither the mark nor bit 0x4 is given";
    EXPECT_EQ(sprite.m_uiNameShownLength, 0u);
}

struct IntegerTokenCase {
    const char* flagsToken;
    std::uint32_t specialFlags;
    bool mirrored;
    bool strict;
};

// Each case puts one flags token in the flags position and expects the special flags, mirror and
// strict state it yields.
class HlhodFlagsToken : public ::testing::TestWithParam<IntegerTokenCase> {};

TEST_P(HlhodFlagsToken, SetsTheSpritesBits)
{
    CHLXSprite2D sprite;
    HLXSpecialObjectCounters counters{};
    // The trailing 1 2 3 are placement values, read only when the flags ask for them.
    const std::string line = std::string("5 0 0 0 1 0 1 1 1 1 ") + GetParam().flagsToken + " 0 27 1 2 3";
    ASSERT_TRUE(Read(line, sprite, counters).result.IsSuccess());
    EXPECT_EQ(sprite.m_uiSpecialFlags, GetParam().specialFlags) << std::hex << sprite.m_uiSpecialFlags;
    EXPECT_EQ((sprite.m_ucFlagsB & HLX_FLAG_B_MIRROR_HORIZONTAL) != 0, GetParam().mirrored);
    EXPECT_EQ((sprite.m_ucFlagsA & HLX_FLAG_A_PLACEMENT_BIT) != 0, GetParam().strict);
}

// Bit 0x1 mirrors, 0x2 becomes special 0x8 and 0x4 sets strict. Bits 0x8 to 0x20 move up 2 (0x38
// to 0xE0), 0x40 and 0x4000 move up 5 (0x800, 0x80000), and bits 0x40000 to 0x800000 move up 8
// (0x3C000000, 0x80000000). x1F combines the low bits: 0x8 + 0x60 gives 0x68, with mirror and
// strict set.
INSTANTIATE_TEST_SUITE_P(
    FlagTable, HlhodFlagsToken,
    ::testing::Values(IntegerTokenCase{"1", 0, true, false}, IntegerTokenCase{"2", 0x8, false, false},
                      IntegerTokenCase{"4", 0, false, true}, IntegerTokenCase{"x38", 0xE0, false, false},
                      IntegerTokenCase{"x40", 0x800, false, false}, IntegerTokenCase{"x4000", 0x80000, false, false},
                      IntegerTokenCase{"x1F", 0x68, true, true}, IntegerTokenCase{"x3C0000", 0x3C000000, false, false},
                      IntegerTokenCase{"x400000", 0x40000000, false, false},
                      IntegerTokenCase{"x800010", 0x80000040u, false, false}, IntegerTokenCase{"x7", 0x8, true, true}));

TEST(HlhodLine, HexadecimalTokensReadAsNumbers)
{
    CHLXSprite2D sprite;
    HLXSpecialObjectCounters counters{};
    // The x prefix marks hexadecimal in any numeric position: UID x1F is 31 and name start x7 is
    // 7.
    ASSERT_TRUE(Read("x1F 0 0 0 1 0 1 1 1 1 0 x7 x1F", sprite, counters).result.IsSuccess());
    EXPECT_EQ(sprite.m_hiddenObjectUID, 31u);
    EXPECT_EQ(sprite.m_uiNameFirstShownCharacter, 7u);
    EXPECT_EQ(sprite.m_uiNameShownLength, 20u) << "7 + 31 is cut to the 27 characters of the name";
}

TEST(HlhodLine, CircleDropItemReadsItsThreePlacementValuesAndIsCounted)
{
    CHLXSprite2D sprite;
    HLXSpecialObjectCounters counters{};
    // Written in decimal (131072) and with a stage index of 2 (file bit 0x80000).
    ASSERT_TRUE(
        Read("944430386 558 551 32201 1 278 1 1 1 1 655360 0 27 360 300 40", sprite, counters).result.IsSuccess());
    EXPECT_EQ(sprite.m_iPlacementValue1, 360);
    EXPECT_EQ(sprite.m_iPlacementValue2, 300);
    EXPECT_EQ(sprite.m_iPlacementValue3, 40);
    EXPECT_EQ(sprite.m_uiSpecialFlags, 0x8400000u);
    HLXSpecialObjectCounters expected{};
    expected[2] = 1;
    EXPECT_EQ(counters, expected);

    // Without bit 0x20000 the values after token 13 are not read.
    CHLXSprite2D plain;
    // The counters are not reset between reads, so expected keeps the earlier 1 at index 2 and
    // gains a 1 at index 0. Placement value 3 is compared against a fresh sprite's default.
    ASSERT_TRUE(Read("5 0 0 0 1 0 1 1 1 1 x8000 0 27 360 300 40", plain, counters).result.IsSuccess());
    EXPECT_EQ(plain.m_iPlacementValue3, CHLXSprite2D().m_iPlacementValue3);
    expected[0] = 1;
    EXPECT_EQ(counters, expected) << "same-UID drop items count at index 0";
}

TEST(HlhodLine, SpecialFlagsAlreadySetStay)
{
    CHLXSprite2D sprite;
    sprite.m_uiSpecialFlags = 0x1u | 0x800000u;
    HLXSpecialObjectCounters counters{};
    // Flag bits from the line are added to those already set: x40 adds 0x800 while 0x1 and
    // 0x800000 stay.
    ASSERT_TRUE(Read("5 0 0 0 1 0 1 1 1 1 x40 0 27", sprite, counters).result.IsSuccess());
    EXPECT_EQ(sprite.m_uiSpecialFlags, 0x1u | 0x800000u | 0x800u);
}

struct NamePartCase {
    std::int32_t previousStart;
    const char* tokens;
    std::uint32_t start;
    std::uint32_t length;
};

class HlhodNamePart : public ::testing::TestWithParam<NamePartCase> {};

// The previous start is set beforehand to show which cases keep it.
TEST_P(HlhodNamePart, KeepsStartAndLengthInsideTheName)
{
    CHLXSprite2D sprite;
    sprite.m_uiNameFirstShownCharacter = static_cast<std::uint32_t>(GetParam().previousStart);
    HLXSpecialObjectCounters counters{};
    ASSERT_TRUE(Read(std::string("5 0 0 0 1 0 1 1 1 1 0 ") + GetParam().tokens, sprite, counters).result.IsSuccess());
    EXPECT_EQ(sprite.m_uiNameFirstShownCharacter, GetParam().start);
    EXPECT_EQ(sprite.m_uiNameShownLength, GetParam().length);
}

// The name is 27 characters long, so valid starts are 0 to 26 and the length is cut to what is
// left: 20 + 10 gives 7 and 26 + 5 gives 1. A start of 27 or more, or a negative one, is ignored
// and the earlier 4 kept. A start past the end gives length 0, and so does a negative length.
INSTANTIATE_TEST_SUITE_P(Limits, HlhodNamePart,
                         ::testing::Values(NamePartCase{4, "30 5", 4, 0}, NamePartCase{4, "20 10", 20, 7},
                                           NamePartCase{4, "26 5", 26, 1}, NamePartCase{4, "27 5", 4, 0},
                                           NamePartCase{4, "0 27", 0, 27}, NamePartCase{4, "-3 5", 4, 5},
                                           NamePartCase{4, "2 -5", 2, 0}));

TEST(HlhodLine, EmptyLineOrInvalidSpriteIsRefused)
{
    CHLXSprite2D sprite;
    HLXSpecialObjectCounters counters{};
    float z = 0;
    bool strict = true;
    // An empty line is refused with OUT_OF_RANGE, and strict is still reset to false. With the
    // third argument false, even an otherwise readable line is refused, and the sprite's UID stays
    // 0.
    EXPECT_EQ(HLXReadHiddenObjectPlacementLine("", sprite, true, counters, z, strict).Code(), HLX_ERR_OUT_OF_RANGE);
    EXPECT_FALSE(strict);
    EXPECT_EQ(HLXReadHiddenObjectPlacementLine("5 1 2 3", sprite, false, counters, z, strict).Code(),
              HLX_ERR_OUT_OF_RANGE);
    EXPECT_EQ(sprite.m_hiddenObjectUID, 0u) << "a refused line changes nothing";
}

TEST(HlhodFile, IsNamedByTheSceneUID)
{
    // The path is the folder hlhod, a backslash, the UID in decimal and the .hlhod extension.
    EXPECT_EQ(HLXHlhodFilePath(944440380), "hlhod\\944440380.hlhod");
    EXPECT_EQ(HLXHlhodFilePath(30326930), "hlhod\\30326930.hlhod");
}

TEST(HlhodFile, SkipsCommentsAndKeepsLineNumbers)
{
    std::vector<HLXHlhodObjectLine> lines;
    bool tooLong = true;
    // Lines starting with // are dropped. CRLF and LF endings are both accepted, with the CR left
    // out of the text, and each kept line carries its 1-based number in the file, counting the
    // comment lines.
    ASSERT_TRUE(
        HLXSplitHlhodFile("// a comment\r\n1 2 3\r\n//\n4 5 6\n", "hlhod\\1.hlhod", lines, tooLong).IsSuccess());
    EXPECT_FALSE(tooLong);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].uiLineNumber, 2u);
    EXPECT_EQ(lines[0].text, "1 2 3");
    EXPECT_EQ(lines[1].uiLineNumber, 4u);
    EXPECT_EQ(lines[1].text, "4 5 6");
}

TEST(HlhodFile, CommentRunLimitIsReportedAndReadingGoesOn)
{
    auto comments = [](int n) {
        std::string text;
        for (int i = 0; i < n; ++i) {
            text += "// note\n";
        }
        return text;
    };
    std::vector<HLXHlhodObjectLine> lines;
    bool tooLong = false;
    // 248 comment lines in a row pass quietly. 249 raise tooLong, yet the split still succeeds and
    // returns both following lines.
    ASSERT_TRUE(HLXSplitHlhodFile(comments(248) + "1\n", "f", lines, tooLong).IsSuccess());
    EXPECT_FALSE(tooLong);
    lines.clear();
    ASSERT_TRUE(HLXSplitHlhodFile(comments(249) + "1\n2\n", "f", lines, tooLong).IsSuccess());
    EXPECT_TRUE(tooLong);
    EXPECT_EQ(lines.size(), 2u);
}

TEST(HlhodFile, AnEmptyLineIsAnErrorNamingFileAndLine)
{
    std::vector<HLXHlhodObjectLine> lines;
    bool tooLong = false;
    // The empty second line stops the split with OUT_OF_RANGE and a message naming the file and
    // line, keeping only the line read before it.
    const CHLXResult result = HLXSplitHlhodFile("1 2\n\n3 4\n", "hlhod\\944440180.hlhod", lines, tooLong);
    EXPECT_EQ(result.Code(), HLX_ERR_OUT_OF_RANGE);
    EXPECT_EQ(result.File(), "hlhod\\944440180.hlhod line 2: empty line");
    EXPECT_EQ(lines.size(), 1u);
}

} // namespace
