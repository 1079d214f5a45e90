/*
 * Tests how player profiles are created, found again, limited, deleted, saved and checked through
 * the game object, which keeps one .hls file per player and a settings file named Qd-Sp.hls in the
 * Qd-Sp data folder. Each test compares the bytes of that settings file with
 * CHLXSettingsFile::Compose, called with the active slot and the (slot, name) pairs. StartGame
 * restarts the game, so anything checked after it must have been read back from disk. Player slots
 * are counted from 1, and AddPlayers fills them in the order the names are given.
 */
#include "CHLXGameFixture.h"

#include "BoxRecorder.h"
#include "chlxSettingsFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

class GamePlayersTest : public CHLXGameFixture {
protected:
    // Every file these tests look at lies in the data folder the environment gives for "Qd-Sp".
    fs::path DataFile(const std::string& name) const { return fs::path(environment.dataFolder("Qd-Sp")) / name; }
    std::string SettingsText() const
    {
        // The file is read in binary so that line endings are compared byte for byte with Compose;
        // a missing file gives an empty string.
        std::ifstream in(DataFile("Qd-Sp.hls"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void AddPlayers(std::initializer_list<const char*> names)
    {
        for (const char* name : names) {
            // Each name is added with the same three flags. Because an ASSERT inside a helper
            // returns only from the helper, a failure stops the later names while the calling test
            // runs on.
            const CHLXResult r = game->SwitchPlayer(name, false, true, false);
            ASSERT_TRUE(r.IsSuccess()) << name << " " << std::hex << r.Code() << " " << r.File();
        }
    }
};

TEST_F(GamePlayersTest, FirstPlayerIsCreatedSavedAndFoundAgainAtTheNextStart)
{
    EXPECT_TRUE(game->IsAskingForPlayerName());
    EXPECT_EQ(game->GetPlayersCount(), 0u);
    EXPECT_EQ(game->GetCurrentPlayer(), nullptr);

    // The first player takes slot 1, not 0, as the index check below shows.
    ASSERT_TRUE(game->SwitchPlayer("Ann", true, false, false).IsSuccess());
    EXPECT_EQ(game->GetPlayersCount(), 1u);
    EXPECT_EQ(game->GetCurrentPlayerIndex(), 1u);
    EXPECT_EQ(fs::file_size(DataFile("Ann.hls")), 432u);
    EXPECT_EQ(SettingsText(), CHLXSettingsFile::Compose(1, {{1, "Ann"}}));

    // After the restart, every check below reads values that were loaded from Ann.hls and the
    // settings file.
    StartGame();
    ASSERT_EQ(game->GetPlayersCount(), 1u);
    ASSERT_NE(game->GetCurrentPlayer(), nullptr);
    EXPECT_EQ(game->GetCurrentPlayer()->Name(), "Ann");
    EXPECT_TRUE(game->GetCurrentPlayer()->TimedPlay());
    EXPECT_EQ(game->GetCurrentPlayer()->m_CurrentGame.m_uiLastLevel, 73u);
    EXPECT_TRUE(game->AreSettingsLoaded());
    EXPECT_FALSE(game->IsAskingForPlayerName());
}

TEST_F(GamePlayersTest, ANameInOtherLetterCaseSelectsTheExistingPlayer)
{
    AddPlayers({"Ann", "Bob"});
    // The name matches Ann regardless of letter case, so no third player is made; the flags passed
    // here still change Ann's play modes.
    ASSERT_TRUE(game->SwitchPlayer("aNN", true, true, true).IsSuccess());
    EXPECT_EQ(game->GetPlayersCount(), 2u);
    EXPECT_EQ(game->GetCurrentPlayerIndex(), 1u);
    EXPECT_TRUE(game->GetCurrentPlayer()->TimedPlay()); // modes set on request
    EXPECT_FALSE(fs::exists(DataFile("aNN.hls")));

    // With two players the valid indexes are 1 and 2, so both 3 and 0 are out of range.
    EXPECT_TRUE(game->SwitchPlayer(3).Equals(HLX_ERR_OUT_OF_RANGE));
    EXPECT_TRUE(game->SwitchPlayer(0u).Equals(HLX_ERR_OUT_OF_RANGE));
    ASSERT_TRUE(game->SwitchPlayer(2).IsSuccess());
    EXPECT_EQ(game->GetCurrentPlayer()->Name(), "Bob");
    // The settings file records Bob's slot, 2, as the active one, along with both names.
    EXPECT_EQ(SettingsText(), CHLXSettingsFile::Compose(2, {{1, "Ann"}, {2, "Bob"}}));
}

TEST_F(GamePlayersTest, ATwelfthPlayerIsRefusedAndTheElevenStay)
{
    AddPlayers({"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9", "P10", "P11"});
    const std::string before = SettingsText();
    const CHLXResult r = game->SwitchPlayer("P12", false, true, false);
    EXPECT_TRUE(r.Equals(HLX_ERR_TOO_MANY_PLAYERS));
    EXPECT_EQ(game->GetPlayersCount(), 11u);
    // Slots start at 1, so index 11 is the last one filled.
    EXPECT_EQ(game->GetPlayers().m_aPlayers[11].Name(), "P11");
    // The refused add leaves the settings file byte for byte as it was.
    EXPECT_EQ(SettingsText(), before);
    EXPECT_FALSE(fs::exists(DataFile("P12.hls")));
}

TEST_F(GamePlayersTest, DeletingPlayersClosesTheGapAndTheLastOneAsksForAName)
{
    AddPlayers({"Ann", "Bob", "Cyd"});
    ASSERT_TRUE(game->SwitchPlayer(1).IsSuccess());
    // Deleting Ann removes her file and moves every later player down one slot, so Bob becomes
    // slot 1 and the current player.
    ASSERT_TRUE(game->DeleteCurrentPlayerProfile(true, false).IsSuccess());
    EXPECT_FALSE(fs::exists(DataFile("Ann.hls")));
    EXPECT_EQ(game->GetCurrentPlayerIndex(), 1u);
    EXPECT_EQ(game->GetCurrentPlayer()->Name(), "Bob");
    EXPECT_EQ(SettingsText(), CHLXSettingsFile::Compose(1, {{1, "Bob"}, {2, "Cyd"}}));

    ASSERT_TRUE(game->DeleteCurrentPlayerProfile(true, false).IsSuccess());
    ASSERT_TRUE(game->DeleteCurrentPlayerProfile(true, false).IsSuccess());
    EXPECT_EQ(game->GetPlayersCount(), 0u);
    EXPECT_TRUE(game->IsAskingForPlayerName());
    // Once no player is left there is no current player to delete, and the call reports
    // HLX_ERR_NOT_INITIALIZED.
    EXPECT_TRUE(game->DeleteCurrentPlayerProfile(true, false).Equals(HLX_ERR_NOT_INITIALIZED));
}

TEST_F(GamePlayersTest, SavingStoresTheLevelToResumeAndTheScreenMode)
{
    AddPlayers({"Ann"});
    game->SetGameInProgress(true);
    ASSERT_TRUE(game->SetCurrentGameLevel(7, false, false).IsSuccess());
    ASSERT_TRUE(game->WriteIniFileAndScores(false, false, false, true, false).IsSuccess());
    StartGame();
    ASSERT_NE(game->GetCurrentPlayer(), nullptr);
    EXPECT_EQ(game->GetCurrentPlayer()->m_CurrentGame.m_iLevelInProgress, 7);
    EXPECT_TRUE(game->GetCurrentPlayer()->m_CurrentGame.IsGameInProgress());
    // The full-screen flag saved in the profile matches the mode the game was in when it saved.
    EXPECT_EQ(game->GetCurrentPlayer()->m_CurrentGame.IsFlagSet(HLX_SCORE_FLAG_FULL_SCREEN), game->IsFullScreen());
}

TEST_F(GamePlayersTest, SwitchingToAPlayerWhoPrefersAWindowLeavesFullScreen)
{
    AddPlayers({"Ann", "Bob"});
    // After AddPlayers the current player is the last one added, Bob.
    game->GetCurrentPlayer()->m_CurrentGame.SetFlag(HLX_SCORE_FLAG_FULL_SCREEN, false); // Bob
    ASSERT_TRUE(game->SwitchPlayer(1).IsSuccess());
    ASSERT_TRUE(game->GetWindow()->isFullScreen()); // Ann keeps the default: full screen
    // If the game could not leave full screen, the check after the switch to Bob would prove
    // nothing.
    ASSERT_FALSE(game->CannotGoWindowed());
    ASSERT_TRUE(game->SwitchPlayer(2).IsSuccess());
    EXPECT_FALSE(game->GetWindow()->isFullScreen());
    EXPECT_FALSE(game->IsFullScreen());
}

TEST_F(GamePlayersTest, AnAlteredProfileIsAskedAboutAtStart)
{
    AddPlayers({"Ann", "Bob"});
    // The edit has to come after the game is destroyed, or the save made on closing would write
    // over it.
    game.reset(); // closing saves every player: alter the file after that
    {
        std::fstream f(DataFile("Ann.hls"), std::ios::in | std::ios::out | std::ios::binary);
        // Overwriting a single byte of Ann's saved profile is enough to make it fail its check at
        // the next start.
        f.seekp(18);
        f.put('\x7F');
    }
    // Answering No to the box drops Ann from the roster but keeps her file on disk.
    BoxRecorder boxes(kit::BoxAnswer::No);
    StartGame();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].caption, "Invalid user profile: Ann");
    EXPECT_EQ(game->GetPlayersCount(), 1u);
    EXPECT_EQ(game->GetCurrentPlayer()->Name(), "Bob");
    EXPECT_TRUE(fs::exists(DataFile("Ann.hls")));
}

} // namespace
