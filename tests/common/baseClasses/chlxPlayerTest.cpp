/*
 * Checks how CHLXPlayer writes its scores to a byte buffer or a file and reads them back. The
 * sizes asserted here show the layout: only the current game record while there is no best game,
 * otherwise the current and best game records and a 4-byte count. A nonzero count adds 12 more
 * bytes and that many retained game records, newest first and never more than 64. The helpers
 * build a player, save with WriteScores, finish a game with a last save at
 * HLX_LEVEL_GAME_COMPLETED, and load into a fresh player with ReadScores.
 */
#include "chlxPlayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>
#include <vector>

namespace {

// Every expected file size below is built from this record size, plus the 4-byte count and the 12
// bytes that follow a nonzero count.
constexpr std::size_t kRecord = CHLXGameScoreAndInfo::kRecordSize;

CHLXPlayer NewPlayer(const char* name = "Ann")
{
    CHLXPlayer p;
    p.InitializeNewPlayer(name, true, false, 73);
    return p;
}

// Saves into a new buffer and fails the test on an error, so callers only need to check the bytes.
std::vector<std::uint8_t> Save(CHLXPlayer& p, std::int32_t level, bool finished = false)
{
    std::vector<std::uint8_t> out;
    EXPECT_FALSE(p.WriteScores(out, level, true, false, finished).IsError());
    return out;
}

// Plays one game to the end with the given score and saves it as finished.
std::vector<std::uint8_t> FinishGame(CHLXPlayer& p, std::int32_t score)
{
    // The first two saves leave the game in progress with the score added. Only the third save,
    // passing finished = true at the completed level, moves the game into the retained list.
    Save(p, 1);
    p.ScorePoints(score);
    Save(p, 73);
    return Save(p, HLX_LEVEL_GAME_COMPLETED, true);
}

// Reads from memory, so the corruption cases can hand over altered or truncated copies of a saved
// file.
CHLXResult Load(CHLXPlayer& p, const std::vector<std::uint8_t>& file) { return p.ReadScores(file.data(), file.size()); }

TEST(CHLXPlayer, NewPlayerSavesOneRecordAndReadsItBack)
{
    CHLXPlayer writer = NewPlayer();
    writer.ScorePoints(250);
    const auto file = Save(writer, 3);
    // A fresh player has no best game, so the file stops after the current game record, with no
    // count.
    ASSERT_EQ(file.size(), kRecord);

    CHLXPlayer reader = NewPlayer();
    // The reader's mode flags are set opposite to the writer's, so the checks below prove the
    // flags come from the file and not from the reader.
    reader.SetModeFlags(false, true);
    ASSERT_FALSE(Load(reader, file).IsError());
    EXPECT_EQ(reader.m_CurrentGame, writer.m_CurrentGame);
    EXPECT_EQ(reader.m_CurrentGame.m_iLevelInProgress, 3);
    EXPECT_TRUE(reader.m_CurrentGame.IsGameInProgress());
    EXPECT_EQ(reader.m_uiScoresCount, 0u);
    EXPECT_TRUE(reader.TimedPlay());
    EXPECT_FALSE(reader.OriginalScenes());
}

TEST(CHLXPlayer, FinishedGamesAreKeptNewestFirstWithTheBest)
{
    CHLXPlayer p = NewPlayer();
    FinishGame(p, 300);
    FinishGame(p, 100);
    const auto file = FinishGame(p, 200);
    // The layout is 2 records, a count of 3, 12 extra bytes and 3 retained records.
    ASSERT_EQ(file.size(), 2 * kRecord + 4 + 12 + 3 * kRecord);

    CHLXPlayer back = NewPlayer();
    ASSERT_FALSE(Load(back, file).IsError());
    ASSERT_EQ(back.m_uiScoresCount, 3u);
    EXPECT_EQ(back.m_aRetainedScores[0].m_iGameScore, 200);
    EXPECT_EQ(back.m_aRetainedScores[1].m_iGameScore, 100);
    EXPECT_EQ(back.m_aRetainedScores[2].m_iGameScore, 300);
    EXPECT_EQ(back.m_BestGame.m_iGameScore, 100); // lower is better in this game
    EXPECT_EQ(back.m_CurrentGame.m_iLevelInProgress, HLX_LEVEL_GAME_COMPLETED);
    // After the finish, the current game keeps the completed level but its score is back to 0.
    EXPECT_EQ(back.m_CurrentGame.m_iGameScore, 0);
    // The play modes outlive the finished game.
    EXPECT_TRUE(back.TimedPlay());
    EXPECT_FALSE(back.OriginalScenes());
}

TEST(CHLXPlayer, SavingAgainAfterTheFinishDoesNotArchiveTwice)
{
    CHLXPlayer p = NewPlayer();
    FinishGame(p, 300);
    const auto again = Save(p, HLX_LEVEL_GAME_COMPLETED, true);
    // The game was already archived by the first finished save, so a repeat finished save leaves
    // the count at 1 and the file one retained record long.
    EXPECT_EQ(p.m_uiScoresCount, 1u);
    EXPECT_EQ(again.size(), 2 * kRecord + 4 + 12 + kRecord);
}

TEST(CHLXPlayer, The65thFinishedGameDropsTheOldest)
{
    CHLXPlayer p = NewPlayer();
    std::vector<std::uint8_t> file;
    // Scores 1 to 65 are finished in order. With room for 64, score 1 (the oldest) is dropped:
    // index 0 holds 65 and index 63 holds 2.
    for (int game = 1; game <= 65; ++game) {
        file = FinishGame(p, game);
    }
    ASSERT_EQ(file.size(), 2 * kRecord + 4 + 12 + 64 * kRecord);

    CHLXPlayer back = NewPlayer();
    ASSERT_FALSE(Load(back, file).IsError());
    ASSERT_EQ(back.m_uiScoresCount, 64u);
    EXPECT_EQ(back.m_aRetainedScores[0].m_iGameScore, 65);
    EXPECT_EQ(back.m_aRetainedScores[63].m_iGameScore, 2);
}

TEST(CHLXPlayer, DamagedOrAlteredFilesAreRefused)
{
    CHLXPlayer p = NewPlayer();
    FinishGame(p, 10);
    const auto good = FinishGame(p, 20);
    // The count starts right after the current and best game records. Retained records begin 16
    // bytes later, after the 4-byte count and the 12 extra bytes.
    const std::size_t countAt = 2 * kRecord;

    struct Case {
        const char* what;
        std::vector<std::uint8_t> file;
    };
    std::vector<Case> cases;
    // Flipping one bit inside a record is enough for the file to be refused.
    auto alter = [&](const char* what, std::size_t at) {
        auto f = good;
        f[at] ^= 0x40;
        cases.push_back({what, f});
    };
    alter("current game", 100);
    alter("best game", kRecord + 17);
    // This offset skips the first retained record and lands 200 bytes into the second.
    alter("retained game", countAt + 16 + kRecord + 200);
    // 431 bytes is short of a full current game record, because the alteration at offset 100 lies
    // inside that record.
    cases.push_back({"cut inside the current game", std::vector<std::uint8_t>(good.begin(), good.begin() + 431)});
    cases.push_back({"cut before the count", std::vector<std::uint8_t>(good.begin(), good.begin() + countAt + 3)});
    cases.push_back({"cut inside a retained game", std::vector<std::uint8_t>(good.begin(), good.end() - 1)});
    cases.push_back({"one retained game missing", std::vector<std::uint8_t>(good.begin(), good.end() - kRecord)});
    auto bigCount = good;
    // Only the byte at the count's offset is overwritten, so the file still holds just two
    // retained records.
    bigCount[countAt] = 65;
    cases.push_back({"count above 64", bigCount});

    for (const Case& c : cases) {
        CHLXPlayer back = NewPlayer();
        // Every damaged form must give the same HLX_ERR_FILE_OPEN result, whether the damage is a
        // changed byte, a short file or a bad count.
        EXPECT_TRUE(Load(back, c.file).Equals(HLX_ERR_FILE_OPEN)) << c.what;
    }
    CHLXPlayer back = NewPlayer();
    // The unaltered file must still load, which shows the refusals above come from the damage
    // alone.
    EXPECT_FALSE(Load(back, good).IsError());
}

TEST(CHLXPlayer, BestGameWithoutRetainedGamesMayEndAfterTheCount)
{
    // A count of 0 is written without the three reserved words.
    CHLXPlayer p = NewPlayer();
    Save(p, 1);
    // The best game record is copied from the current game and given its own score, so a best game
    // exists while nothing is retained.
    p.m_BestGame = p.m_CurrentGame;
    p.m_BestGame.m_iGameScore = 7;
    const auto file = Save(p, 2);
    // Two records and the count, with no 12 extra bytes because the count is 0.
    ASSERT_EQ(file.size(), 2 * kRecord + 4);
    CHLXPlayer back = NewPlayer();
    ASSERT_FALSE(Load(back, file).IsError());
    EXPECT_EQ(back.m_BestGame.m_iGameScore, 7);
    EXPECT_EQ(back.m_uiScoresCount, 0u);
}

TEST(CHLXPlayer, BestLevelScore)
{
    struct Case {
        std::int32_t level;
        bool higherIsBetter;
        bool enabled;
        std::int32_t best;
        std::int32_t levelScore;
        bool better;
    };
    // The fields are level, higher is better, enabled, previous best, level score, and expected
    // result. A higher score beats 100 but a tie does not. With lower is better, a best of 0 is
    // replaced by 500, 90 beats 100 and 110 does not. Disabled never updates. Levels 0 and 240 are
    // refused while 5 and 239 are accepted.
    const Case cases[] = {
        {5, true, true, 100, 150, true},  {5, true, true, 100, 100, false},   {5, false, true, 0, 500, true},
        {5, false, true, 100, 90, true},  {5, false, true, 100, 110, false},  {5, true, false, 100, 150, false},
        {0, true, true, 100, 150, false}, {240, true, true, 100, 150, false}, {239, true, true, 100, 150, true},
    };
    for (const Case& c : cases) {
        CHLXPlayer p = NewPlayer();
        p.m_CurrentGame.m_iBestLevelScore = c.best;
        p.m_CurrentGame.m_iLevelScore = c.levelScore;
        EXPECT_EQ(p.UpdateBestLevelScore(c.level, c.higherIsBetter, c.enabled), c.better) << c.level;
        // A refused update must leave the previous best untouched.
        EXPECT_EQ(p.m_CurrentGame.m_iBestLevelScore, c.better ? c.levelScore : c.best);
        if (c.better) {
            EXPECT_EQ(p.m_CurrentGame.m_iBestLevelScoreLevel, c.level);
        }
    }
}

TEST(CHLXPlayer, SafeNames)
{
    EXPECT_TRUE(CHLXPlayer::IsSafeName("Ann"));
    EXPECT_TRUE(CHLXPlayer::IsSafeName("A2345678901234567"));
    // The cases refuse empty names, names of 18 or more characters (17 are accepted), dot and
    // slash path pieces, backslashes, spaces, quotes, tabs and non-ASCII letters.
    for (const char* name : {"", "A23456789012345678", "..", "../x", "a/b", "a\\b", "a b", "a\"b", "a\tb", "Zoë"}) {
        EXPECT_FALSE(CHLXPlayer::IsSafeName(name)) << name;
    }
}

TEST(CHLXPlayer, FilesAreReplacedWholeAndFailuresNameTheFile)
{
    // The process id keeps parallel test runs from sharing a folder.
    const auto folder = std::filesystem::temp_directory_path() / ("qd-player-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "Ann.hls").string();

    CHLXPlayer p = NewPlayer();
    bool opened = true;
    // A missing score file is not an error; it only reports opened = false.
    EXPECT_FALSE(p.ReadScoresFromFile(path, opened).IsError());
    EXPECT_FALSE(opened);

    FinishGame(p, 5);
    ASSERT_FALSE(p.WriteScoresToFile(path, 2, true, false, false).IsError());
    // The file on disk has the same layout as the buffer: two records, a count of 1, 12 extra
    // bytes and one retained record.
    EXPECT_EQ(std::filesystem::file_size(path), 2 * kRecord + 4 + 12 + kRecord);
    CHLXPlayer back = NewPlayer();
    ASSERT_FALSE(back.ReadScoresFromFile(path, opened).IsError());
    EXPECT_TRUE(opened);
    EXPECT_EQ(back.m_uiScoresCount, 1u);

    const std::string missing = (folder / "no-such-folder" / "Ann.hls").string();
    const CHLXResult failed = p.WriteScoresToFile(missing, 2, true, false, false);
    // A write into a folder that does not exist fails with HLX_ERR_WRITE, and File() gives the
    // path with the failing step appended in brackets.
    EXPECT_TRUE(failed.Equals(HLX_ERR_WRITE));
    EXPECT_EQ(failed.File(), missing + " [fopen]");

    std::filesystem::remove_all(folder);
}

} // namespace
