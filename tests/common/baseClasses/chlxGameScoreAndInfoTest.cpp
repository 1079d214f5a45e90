/*
 * Checks the saved score-and-info record. It covers the fixed 432-byte little-endian layout, the
 * check words that expose altered bytes, and the field rules IsValid applies with and without
 * those words. It also covers reading and writing through byte buffers, clamped scoring and the
 * two reset paths. SavedRecord builds one valid record that each test bends one field at a time.
 * StoreCheckWords must follow the last field change, or a checked validation fails on stale words.
 */
#include "chlxGameScoreAndInfo.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A record as a save would leave it: dated, a few fields set, check words stored.
CHLXGameScoreAndInfo SavedRecord()
{
    CHLXGameScoreAndInfo r;
    r.m_DateTime = HLXDateTime{2024, 5, 3, 17, 12, 30, 45, 999};
    r.m_iGameScore = 5000;
    r.m_iLevelScore = 1200;
    // Level 12 is below the last level, 73, as the level bound requires.
    r.SetGameLevelInProgress(12, true);
    r.m_uiGameClassValue = 12121;
    r.m_uiLastLevel = 73;
    r.m_aSceneEntries[0] = HLXSceneEntry{0x0C000101u, 101, 7, 0};
    // Slot 46 is the last scene entry, so the layout test sees both ends of the scene table.
    r.m_aSceneEntries[46] = HLXSceneEntry{0x0C000102u, 50, 1, 0};
    // Stored last, so the check words cover every field set above.
    r.StoreCheckWords();
    return r;
}

TEST(CHLXGameScoreAndInfo, BytesAreTheLittleEndianTable)
{
    CHLXGameScoreAndInfo r = SavedRecord();
    r.m_iBestLevelScore = -2;
    r.m_iBestLevelScoreLevel = 0x0A0B0C0D;
    r.m_ucFlags = 0xA5;
    r.m_ucMusicVolume = 11;
    r.m_ucSoundEffectsVolume = 22;
    r.m_ucThirdVolume = 33;
    r.m_uiCheckValue = 0x11223344u;
    r.m_uiCheckComplement = 0x55667788u;
    // Fields are written low byte first at fixed offsets. For example, 5000 = 0x1388 gives 88 13
    // 00 00 at 16, and -2 in 32-bit two's complement gives FE FF FF FF at 40.
    const auto b = r.ToBytes();
    ASSERT_EQ(b.size(), 432u);
    // Scene entries take 8 bytes each from offset 48, so entry 46 starts at 48 + 46 x 8 = 416. The
    // check value and its complement follow at 424 and end the 432 bytes.
    const std::vector<std::pair<std::size_t, std::vector<std::uint8_t>>> expected = {
        {0, {0xE8, 0x07, 0x05, 0x00, 0x03, 0x00, 0x11, 0x00}}, // year 2024, month, weekday, day
        {14, {0xE7, 0x03}},                                    // millisecond 999
        {16, {0x88, 0x13, 0x00, 0x00}},                        // game score 5000
        {20, {0xB0, 0x04, 0x00, 0x00}},                        // level score 1200
        {24, {0x0C, 0x00, 0x00, 0x00}},                        // level in progress
        {28, {0xA5, 11, 22, 33}},                              // flags and volumes
        {32, {0x59, 0x2F, 0x00, 0x00}},                        // 12121
        {36, {73, 0, 0, 0}},
        {40, {0xFE, 0xFF, 0xFF, 0xFF}},
        {44, {0x0D, 0x0C, 0x0B, 0x0A}},
        {48, {0x01, 0x01, 0x00, 0x0C, 101, 7, 0, 0}},
        {416, {0x02, 0x01, 0x00, 0x0C, 50, 1, 0, 0}},
        {424, {0x44, 0x33, 0x22, 0x11, 0x88, 0x77, 0x66, 0x55}},
    };
    for (const auto& [offset, bytes] : expected) {
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            EXPECT_EQ(b[offset + i], bytes[i]) << "offset " << offset + i;
        }
    }
    // Reading the bytes back must give a record equal in every field.
    EXPECT_EQ(CHLXGameScoreAndInfo::FromBytes(b.data()), r);
}

TEST(CHLXGameScoreAndInfo, AnyChangedByteOutsideTheCheckWordsIsDetected)
{
    const CHLXGameScoreAndInfo saved = SavedRecord();
    ASSERT_TRUE(saved.IsValid(true));
    const auto bytes = saved.ToBytes();
    // Flipping the lowest bit of each byte in turn, the check words included, must make a checked
    // validation fail.
    for (std::size_t i = 0; i < CHLXGameScoreAndInfo::kRecordSize; ++i) {
        auto altered = bytes;
        altered[i] ^= 0x01;
        EXPECT_FALSE(CHLXGameScoreAndInfo::FromBytes(altered.data()).IsValid(true)) << "byte " << i;
    }
}

TEST(CHLXGameScoreAndInfo, RecordsWithoutCheckWordsPassOnlyBeforeTheCutOff)
{
    CHLXGameScoreAndInfo r = SavedRecord();
    // With both check words zero, a checked validation of this recent record fails, while an
    // unchecked one still passes.
    r.m_uiCheckValue = 0;
    r.m_uiCheckComplement = 0;
    EXPECT_FALSE(r.IsValid(true));
    EXPECT_TRUE(r.IsValid(false));
    // A record dated at the last moment before the cut-off passes a checked validation with zero
    // check words. One dated at the cut-off itself does not.
    r.m_DateTime = HLXDateTime{1999, 12, 5, 31, 23, 59, 59, 999};
    EXPECT_TRUE(r.IsValid(true));
    r.m_DateTime = HLXDateTime{2000, 1, 6, 1, 0, 0, 0, 0};
    EXPECT_FALSE(r.IsValid(true));
}

TEST(CHLXGameScoreAndInfo, FieldChecks)
{
    struct Case {
        const char* what;
        void (*change)(CHLXGameScoreAndInfo&);
        bool valid;
    };
    // Each case is judged twice, unchecked and then with fresh check words, so the field rules
    // alone decide. Bounds seen here: year at most 9009, hour at most 24, volumes at most 100, and
    // a scene percentage of 101 (as saved) but not 102. The level score must not pass the game
    // score of 5000. The level in progress must not pass the last level of 73 unless it is the
    // completed or game-over value.
    const Case cases[] = {
        {"as saved", [](CHLXGameScoreAndInfo&) {}, true},
        {"year 1899", [](CHLXGameScoreAndInfo& r) { r.m_DateTime.year = 1899; }, false},
        {"year 9009", [](CHLXGameScoreAndInfo& r) { r.m_DateTime.year = 9009; }, true},
        {"year 9010", [](CHLXGameScoreAndInfo& r) { r.m_DateTime.year = 9010; }, false},
        {"month 0", [](CHLXGameScoreAndInfo& r) { r.m_DateTime.month = 0; }, false},
        {"month 13", [](CHLXGameScoreAndInfo& r) { r.m_DateTime.month = 13; }, false},
        {"weekday 7", [](CHLXGameScoreAndInfo& r) { r.m_DateTime.dayOfWeek = 7; }, false},
        {"day 32", [](CHLXGameScoreAndInfo& r) { r.m_DateTime.day = 32; }, false},
        {"hour 24", [](CHLXGameScoreAndInfo& r) { r.m_DateTime.hour = 24; }, true},
        {"hour 25", [](CHLXGameScoreAndInfo& r) { r.m_DateTime.hour = 25; }, false},
        {"second 61", [](CHLXGameScoreAndInfo& r) { r.m_DateTime.second = 61; }, false},
        {"level score above game score", [](CHLXGameScoreAndInfo& r) { r.m_iLevelScore = 5001; }, false},
        {"level in progress past last level", [](CHLXGameScoreAndInfo& r) { r.m_iLevelInProgress = 74; }, false},
        {"completed past last level", [](CHLXGameScoreAndInfo& r) { r.m_iLevelInProgress = HLX_LEVEL_GAME_COMPLETED; },
         true},
        {"game over past last level", [](CHLXGameScoreAndInfo& r) { r.m_iLevelInProgress = HLX_LEVEL_GAME_OVER; },
         true},
        {"no last level",
         [](CHLXGameScoreAndInfo& r) {
             // A last level of 0 turns the level bound off, so even 500 passes.
             r.m_uiLastLevel = 0;
             r.m_iLevelInProgress = 500;
         },
         true},
        {"last level 240", [](CHLXGameScoreAndInfo& r) { r.m_uiLastLevel = 240; }, false},
        {"music volume 101", [](CHLXGameScoreAndInfo& r) { r.m_ucMusicVolume = 101; }, false},
        {"effects volume 101", [](CHLXGameScoreAndInfo& r) { r.m_ucSoundEffectsVolume = 101; }, false},
        {"third volume 101", [](CHLXGameScoreAndInfo& r) { r.m_ucThirdVolume = 101; }, false},
        {"game-class value 12122", [](CHLXGameScoreAndInfo& r) { r.m_uiGameClassValue = 12122; }, false},
        {"scene percentage 102", [](CHLXGameScoreAndInfo& r) { r.m_aSceneEntries[5].percentage = 102; }, false},
        {"scene last word", [](CHLXGameScoreAndInfo& r) { r.m_aSceneEntries[5].reserved = 1; }, false},
    };
    for (const Case& c : cases) {
        CHLXGameScoreAndInfo r = SavedRecord();
        c.change(r);
        EXPECT_EQ(r.IsValid(false), c.valid) << c.what;
        r.StoreCheckWords();
        EXPECT_EQ(r.IsValid(true), c.valid) << c.what;
    }
}

TEST(CHLXGameScoreAndInfo, ReadScoreRejectsInvalidAndPartialRecords)
{
    std::vector<std::uint8_t> file;
    CHLXGameScoreAndInfo saved = SavedRecord();
    // WriteScore does not validate, so this record with month 13 is still written whole.
    saved.m_DateTime.month = 13;
    std::size_t written = 0;
    ASSERT_FALSE(saved.WriteScore(file, written).IsError());
    ASSERT_EQ(written, 432u);

    CHLXGameScoreAndInfo read;
    std::size_t bytesRead = 99;
    // Only with the last argument true is the invalid record accepted; with false it is refused as
    // a file-open error.
    EXPECT_TRUE(read.ReadScore(file.data(), file.size(), bytesRead, false).Equals(HLX_ERR_FILE_OPEN));
    EXPECT_FALSE(read.ReadScore(file.data(), file.size(), bytesRead, true).IsError());
    EXPECT_EQ(bytesRead, 432u);
    // One byte short of a record is an error even when invalid records are accepted.
    EXPECT_TRUE(read.ReadScore(file.data(), 431, bytesRead, true).Equals(HLX_ERR_FILE_OPEN));
    // An empty buffer is no error and reads 0 bytes.
    EXPECT_FALSE(read.ReadScore(file.data(), 0, bytesRead, false).IsError());
    EXPECT_EQ(bytesRead, 0u);

    CHLXGameScoreAndInfo undated;
    // A record with no date writes nothing, and the buffer keeps the 432 bytes already in it.
    EXPECT_FALSE(undated.WriteScore(file, written).IsError());
    EXPECT_EQ(written, 0u);
    EXPECT_EQ(file.size(), 432u);
}

TEST(CHLXGameScoreAndInfo, ScorePointsClampsBothSumsAndStampsTheDate)
{
    struct Case {
        std::int32_t start;
        std::int32_t points;
        std::int32_t expected;
    };
    // Both sums clamp to [-2147483645, 2147483647]. So 2147483600 + 100 stops at the top,
    // -2147483600 - 100 stops at -2147483645 rather than the int32 minimum, and in-range sums such
    // as -5 + 10 = 5 are exact.
    const Case cases[] = {
        {2147483600, 100, 2147483647},
        {2147483647, 2147483647, 2147483647},
        {-2147483600, -100, -2147483645},
        {-2147483645, -2147483647, -2147483645},
        {-5, 10, 5},
        {2147483647, -2147483647, 0},
    };
    for (const Case& c : cases) {
        CHLXGameScoreAndInfo r;
        r.m_iGameScore = c.start;
        r.m_iLevelScore = c.start;
        ASSERT_FALSE(r.ScorePoints(c.points).IsError());
        EXPECT_EQ(r.m_iGameScore, c.expected) << c.start << " + " << c.points;
        EXPECT_EQ(r.m_iLevelScore, c.expected) << c.start << " + " << c.points;
        // Scoring stamps a date, so a record that was undated becomes one WriteScore will write.
        EXPECT_TRUE(r.HasDate());
    }
}

TEST(CHLXGameScoreAndInfo, ClearKeepsPreferencesAndCloseRestoresDefaults)
{
    CHLXGameScoreAndInfo r = SavedRecord();
    r.m_ucFlags = 0xFF;
    r.m_ucMusicVolume = 10;
    r.m_iBestLevelScore = 77;
    r.m_iBestLevelScoreLevel = 5;
    // Clearing drops the finished game's date, scores, class value, best-score pair and scene
    // table. It keeps the volumes and last level and sets the level to the completed value, not
    // zero.
    ASSERT_FALSE(r.ClearFinishedGameToAllowNewGameToStart().IsError());
    EXPECT_EQ(r.m_DateTime, HLXDateTime{});
    EXPECT_EQ(r.m_iGameScore, 0);
    EXPECT_EQ(r.m_iLevelScore, 0);
    EXPECT_EQ(r.m_iLevelInProgress, HLX_LEVEL_GAME_COMPLETED);
    EXPECT_EQ(r.m_ucFlags, 0xD2); // bits 4 and 7 kept, bit 1 and 6 set, the rest clear
    EXPECT_EQ(r.m_ucMusicVolume, 10);
    EXPECT_EQ(r.m_uiLastLevel, 73u);
    EXPECT_EQ(r.m_uiGameClassValue, 0u);
    EXPECT_EQ(r.m_iBestLevelScore, 0);
    EXPECT_EQ(r.m_iBestLevelScoreLevel, 0);
    EXPECT_EQ(r.m_aSceneEntries[0], HLXSceneEntry{});

    // Close also resets the preferences, leaving a record equal to a new one apart from the field
    // zeroed next.
    r.Close();
    CHLXGameScoreAndInfo fresh;
    fresh.m_iBestLevelScoreLevel = 0; // 0x0BAD1BAD only at construction
    EXPECT_EQ(r, fresh);
}

TEST(CHLXGameScoreAndInfo, LevelInProgressSetsTheFlagOnlyForPositiveLevels)
{
    CHLXGameScoreAndInfo r;
    r.SetGameLevelInProgress(5, true);
    EXPECT_TRUE(r.IsGameInProgress());
    // Level 0 is stored but clears the in-progress flag despite true being passed, and a negative
    // level does the same.
    r.SetGameLevelInProgress(0, true);
    EXPECT_FALSE(r.IsGameInProgress());
    EXPECT_EQ(r.m_iLevelInProgress, 0);
    r.SetGameLevelInProgress(-3, true);
    EXPECT_FALSE(r.IsGameInProgress());
}

} // namespace
