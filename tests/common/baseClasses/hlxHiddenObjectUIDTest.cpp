#include "hlxHiddenObjectUID.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

namespace {

struct UidCase {
    HLXHiddenObjectUID uid;
    const char* text;
};

class UidToText : public ::testing::TestWithParam<UidCase> {};

TEST_P(UidToText, WritesTheTextForm)
{
    std::string text;
    ASSERT_TRUE(ConvertHLXHiddenObjectUIDToString(GetParam().uid, text).IsSuccess());
    EXPECT_EQ(text, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Examples, UidToText,
                         ::testing::Values(UidCase{48, "48"}, UidCase{300000048, "48c"},
                                           UidCase{900000488, "0000_048h"}, UidCase{944440734, "4444_073d"},
                                           UidCase{900012340, "0000_1234"}, UidCase{100000000, "0a"},
                                           UidCase{900000000, "0000_000"}, UidCase{99999999, "99999999"},
                                           UidCase{900000509, "0000_050"}, UidCase{123326431, "23326431a"}));

TEST(UidToText, ZeroAndTooLargeAreRefusedWithTextZero)
{
    for (HLXHiddenObjectUID uid : {0u, 1000000000u, 4294967295u}) {
        std::string text = "unchanged";
        EXPECT_EQ(ConvertHLXHiddenObjectUIDToString(uid, text).Code(), HLX_ERR_UID_INVALID) << uid;
        EXPECT_EQ(text, "0");
    }
}

class FileNameToUid : public ::testing::TestWithParam<UidCase> {};

TEST_P(FileNameToUid, ReadsTheLeadingCode)
{
    HLXHiddenObjectUID uid = 12345;
    ASSERT_TRUE(ConvertHliFilenameUIDToHLXHiddenObjectUID(GetParam().text, uid).IsSuccess());
    EXPECT_EQ(uid, GetParam().uid) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Examples, FileNameToUid,
    ::testing::Values(UidCase{48, "48.hli"}, UidCase{300000048, "48c.hli"}, UidCase{900000488, "0000_048h.hli"},
                      UidCase{944440734, "images\\sprites\\buttons\\4444_073d_HandMirrorHintButton.hli"},
                      UidCase{100000000, "0a.hli"}, UidCase{900000000, "0000_000.hli"},
                      UidCase{900000480, "0000_048.hli"}, UidCase{90000048, "0000_048k.hli"},
                      UidCase{300012345, "12345c.hli"}, UidCase{271, "00271.hli"},
                      UidCase{0, "images\\sprites\\Key.hli"}, UidCase{0, ""},
                      UidCase{900000488, "/tmp/sprites/0000_048h.hli"},
                      // Four digits after the '_' make a code too long for 32 bits: no UID.
                      UidCase{0, "0000_1234.hli"}));

TEST(UidRoundTrip, ShortClipArtNumbersComeBackWithTheLongZeroPrefix)
{
    HLXHiddenObjectUID uid = 0;
    ASSERT_TRUE(ConvertHliFilenameUIDToHLXHiddenObjectUID("0001_000.hli", uid).IsSuccess());
    EXPECT_EQ(uid, 900010000u);
    std::string text;
    ASSERT_TRUE(ConvertHLXHiddenObjectUIDToString(uid, text).IsSuccess());
    EXPECT_EQ(text, "0000_1000");
}

TEST(FileNameToUid, NoPathIsAnError)
{
    HLXHiddenObjectUID uid = 7;
    EXPECT_EQ(ConvertHliFilenameUIDToHLXHiddenObjectUID(nullptr, uid).Code(), HLX_ERR_OUT_OF_RANGE);
    EXPECT_EQ(uid, 0u);
}

// Clip-art names "dddd_ddd" with an optional letter a-h convert to a UID and back to themselves
// when the four digits are 0000 or 1000 and above (the text form writes a clip-art number of four
// to six digits as "0000_" and the digits, so 0001_000 comes back as 0000_1000; content never uses
// such names). Every three-digit part and letter is tried with prefixes 0000 and 4444, and a
// spread of prefixes and parts runs every digit position through all ten values.
TEST(UidRoundTrip, ClipArtNamesSurviveBothDirections)
{
    const char* letters[] = {"", "a", "b", "c", "d", "e", "f", "g", "h"};
    std::vector<int> prefixes = {0};
    for (int prefix = 1000; prefix < 10000; prefix += 7) {
        prefixes.push_back(prefix);
    }
    int checked = 0;
    for (int prefix : prefixes) {
        for (int suffix = 0; suffix < 1000; suffix += (prefix == 0 || prefix == 4444 ? 1 : 37)) {
            for (const char* letter : letters) {
                char stem[32];
                std::snprintf(stem, sizeof stem, "%04d_%03d%s", prefix, suffix, letter);
                HLXHiddenObjectUID uid = 0;
                ASSERT_TRUE(
                    ConvertHliFilenameUIDToHLXHiddenObjectUID((std::string(stem) + ".hli").c_str(), uid).IsSuccess());
                std::string back;
                ASSERT_TRUE(ConvertHLXHiddenObjectUIDToString(uid, back).IsSuccess()) << stem;
                ASSERT_EQ(back, stem);
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 300000);
}

} // namespace
