/*
 * Exercises the player roster against real files in a temporary folder of its own. On disk there
 * is a settings list naming the players and active slot, plus one profile file per player, named
 * after the player, in the data folder. SavePlayers writes a roster as the game would, and Load
 * reads it into a fresh roster. Load also reports the active player's level and in-progress state
 * through the fixture's out fields. Between those steps tests damage files by flipping bits,
 * removing files, putting folders in their place or rewriting the list. They then check which
 * players survive, which boxes BoxRecorder captured and what is left on disk.
 */
#include "chlxPlayerRoster.h"

#include "BoxRecorder.h"
#include "chlxSettingsFile.h"

#include "hlxError.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class PlayerRosterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process ID keeps concurrent runs apart. The data folder sits two levels below base,
        // so names that climb out with .. still land inside base and are removed with it.
        base = fs::temp_directory_path() / ("qd-roster-" + std::to_string(::getpid()));
        data = base / "a" / "b" / "Qd-Sp";
        // Leftovers of an earlier run with the same ID are cleared first.
        fs::remove_all(base);
        fs::create_directories(data);
        settings = (data / "Qd-Sp.hls").string();
    }
    void TearDown() override { fs::remove_all(base); }

    // A roster needs both paths before Read or Write; without them both answer HLX_ERR_NULL, as
    // tested further down.
    CHLXPlayerRoster Roster() const
    {
        CHLXPlayerRoster r;
        r.SetPaths(settings, data.string());
        return r;
    }

    // Saves players with the given names, the last one active, as the game would.
    void SavePlayers(std::initializer_list<const char*> names)
    {
        CHLXPlayerRoster r = Roster();
        // Players get levels 1, 2, 3 ... in the order named, and the last one's level is also
        // passed as the active level.
        std::int32_t level = 1;
        for (const char* name : names) {
            ASSERT_FALSE(r.AddPlayer(name, false, true, 73).IsError());
            r.ActivePlayer().m_CurrentGame.SetGameLevelInProgress(level++, true);
        }
        HLXRosterSaveOptions options;
        options.activeLevel = level - 1;
        options.activeInProgress = true;
        ASSERT_FALSE(r.Write(options).IsError());
    }

    CHLXPlayerRoster Load(CHLXResult* result = nullptr)
    {
        CHLXPlayerRoster r = Roster();
        // With a result pointer the caller judges the outcome; without one, any error fails the
        // test.
        const CHLXResult read = r.Read(outLevel, outInProgress);
        if (result) {
            *result = read;
        } else {
            EXPECT_FALSE(read.IsError()) << read.File();
        }
        return r;
    }

    static std::string ReadText(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void WriteText(const fs::path& path, const std::string& text)
    {
        std::ofstream(path, std::ios::binary) << text;
    }
    // Changes one bit of a saved file, as an editor outside the game would; returns the new bytes.
    static std::string AlterFile(const fs::path& path, std::size_t offset, char bit)
    {
        std::string bytes = ReadText(path);
        bytes[offset] ^= bit;
        WriteText(path, bytes);
        return bytes;
    }

    fs::path base;
    fs::path data;
    std::string settings;
    std::int32_t outLevel = 0;
    bool outInProgress = false;
};

TEST_F(PlayerRosterTest, FirstStartAsksForAName)
{
    // With no settings file nobody is loaded, a name is asked for, and the level answered is 1.
    CHLXPlayerRoster r = Load();
    EXPECT_EQ(r.m_uiActivePlayer, 0u);
    EXPECT_EQ(r.m_uiPlayerCount, 0u);
    EXPECT_TRUE(r.m_bAskForName);
    EXPECT_FALSE(r.m_bSettingsLoaded);
    EXPECT_EQ(outLevel, 1);
    EXPECT_FALSE(outInProgress);
}

TEST_F(PlayerRosterTest, SavedPlayersComeBack)
{
    SavePlayers({"Ann", "A2345678901234567", "Cyd"});
    // The list holds the active slot, 3, and each slot with its name; the 17-character name is
    // kept whole.
    EXPECT_EQ(ReadText(settings), CHLXSettingsFile::Compose(3, {{1, "Ann"}, {2, "A2345678901234567"}, {3, "Cyd"}}));

    CHLXPlayerRoster r = Load();
    ASSERT_EQ(r.m_uiPlayerCount, 3u);
    EXPECT_EQ(r.m_aPlayers[1].Name(), "Ann");
    EXPECT_EQ(r.m_aPlayers[2].Name(), "A2345678901234567");
    EXPECT_EQ(r.m_aPlayers[3].Name(), "Cyd");
    // Each profile brings back its own level, and the second saved player was at level 2.
    EXPECT_EQ(r.m_aPlayers[2].m_CurrentGame.m_iLevelInProgress, 2);
    EXPECT_EQ(r.m_uiActivePlayer, 3u);
    EXPECT_EQ(outLevel, 3);
    EXPECT_TRUE(outInProgress);
    EXPECT_TRUE(r.m_bSettingsLoaded);
    EXPECT_FALSE(r.m_bAskForName);
}

TEST_F(PlayerRosterTest, AlteredProfileIsDeletedOnYesAndThePlayersMoveUp)
{
    SavePlayers({"Ann", "Bob", "Cyd"});
    const fs::path bob = data / "Bob.hls";
    // One flipped bit in Bob's profile makes it fail its checks on load.
    AlterFile(bob, 20, 0x01);

    // The recorder answers each box with Yes, which deletes the altered file.
    BoxRecorder boxes(kit::BoxAnswer::Yes);
    CHLXPlayerRoster r = Load();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text,
              HLXWrapBoxText("Bob's profile has been altered outside the game and can not be loaded; hit YES to "
                             "delete the corrupt file, NO to ignore it:",
                             HLX_BOX_TEXT_COLUMNS));
    EXPECT_EQ(boxes.boxes[0].caption, "Invalid user profile: Bob");
    EXPECT_EQ(boxes.boxes[0].buttons, kit::BoxButtons::YesNo);
    EXPECT_FALSE(fs::exists(bob));
    // Cyd moves up into Bob's slot, and the active index follows him from 3 to 2.
    ASSERT_EQ(r.m_uiPlayerCount, 2u);
    EXPECT_EQ(r.m_aPlayers[2].Name(), "Cyd");
    EXPECT_EQ(r.m_uiActivePlayer, 2u); // still Cyd

    ASSERT_FALSE(r.Write(HLXRosterSaveOptions{}).IsError());
    EXPECT_EQ(ReadText(settings), CHLXSettingsFile::Compose(2, {{1, "Ann"}, {2, "Cyd"}}));
}

TEST_F(PlayerRosterTest, AlteredProfileIsKeptOnNoButLeftOut)
{
    SavePlayers({"Ann", "Bob"});
    const fs::path bob = data / "Bob.hls";
    // Answering No keeps the altered bytes on disk unchanged, but Bob stays out of the roster.
    const std::string bytes = AlterFile(bob, 5, 0x10);

    BoxRecorder boxes(kit::BoxAnswer::No);
    CHLXPlayerRoster r = Load();
    EXPECT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(ReadText(bob), bytes);
    EXPECT_EQ(r.m_uiPlayerCount, 1u);
    // Bob was active: the player before him takes over.
    EXPECT_EQ(r.m_uiActivePlayer, 1u);
    EXPECT_EQ(r.ActivePlayer().Name(), "Ann");
}

TEST_F(PlayerRosterTest, ANewPlayerNeverOverwritesAProfileOfTheSameName)
{
    SavePlayers({"Ann", "Bob", "Cyd"});                              // Bob resumes at level 2
    // Bob's and Cyd's profile files remain, although the list no longer names them.
    WriteText(settings, CHLXSettingsFile::Compose(1, {{1, "Ann"}})); // the list lost Bob and Cyd
    const std::string cyd = AlterFile(data / "Cyd.hls", 20, 0x01);

    // A sound profile comes back with its games.
    CHLXPlayerRoster r = Load();
    // A sound profile under the added name is loaded, so level 2 and timed play come from the file
    // rather than from the arguments.
    ASSERT_FALSE(r.AddPlayer("Bob", true, false, 73).IsError());
    EXPECT_EQ(r.m_uiPlayerCount, 2u);
    EXPECT_EQ(r.ActivePlayer().Name(), "Bob");
    EXPECT_EQ(r.ActivePlayer().m_CurrentGame.m_iLevelInProgress, 2);
    EXPECT_FALSE(r.ActivePlayer().TimedPlay());

    // One that fails its checks is not replaced, and no player is added.
    const CHLXResult refused = r.AddPlayer("Cyd", false, true, 73);
    EXPECT_TRUE(refused.Equals(HLX_ERR_FILE_OPEN));
    EXPECT_EQ(refused.File(), (data / "Cyd.hls").string());
    EXPECT_EQ(r.m_uiPlayerCount, 2u);
    EXPECT_EQ(r.ActivePlayer().Name(), "Bob");
    EXPECT_EQ(r.m_aPlayers[3].Name(), HLX_NEW_PLAYER_NAME);
    ASSERT_FALSE(r.Write(HLXRosterSaveOptions{}).IsError());
    EXPECT_EQ(ReadText(data / "Cyd.hls"), cyd);

    // An empty file held nothing: the player starts fresh.
    WriteText(data / "Dee.hls", "");
    // An empty profile counts as none, so the new player takes timed play and last level 73 from
    // the arguments.
    ASSERT_FALSE(r.AddPlayer("Dee", true, false, 73).IsError());
    EXPECT_TRUE(r.ActivePlayer().TimedPlay());
    EXPECT_EQ(r.ActivePlayer().m_CurrentGame.m_uiLastLevel, 73u);
}

TEST_F(PlayerRosterTest, PlayerWithoutScoreFileIsLeftOut)
{
    SavePlayers({"Ann", "Bob", "Cyd"});
    // With Ann's file gone she is dropped, Bob and Cyd move up, and the active index follows Cyd
    // to 2.
    fs::remove(data / "Ann.hls");
    CHLXPlayerRoster r = Load();
    ASSERT_EQ(r.m_uiPlayerCount, 2u);
    EXPECT_EQ(r.m_aPlayers[1].Name(), "Bob");
    EXPECT_EQ(r.m_aPlayers[2].Name(), "Cyd");
    EXPECT_EQ(r.m_uiActivePlayer, 2u);

    // With only one player whose file is missing, and that one active: nobody is left.
    WriteText(settings, CHLXSettingsFile::Compose(1, {{1, "Ann"}}));
    // Dropping the only player, who was also active, leaves the roster empty and asking for a
    // name.
    CHLXPlayerRoster alone = Load();
    EXPECT_EQ(alone.m_uiPlayerCount, 0u);
    EXPECT_EQ(alone.m_uiActivePlayer, 0u);
    EXPECT_TRUE(alone.m_bAskForName);
}

TEST_F(PlayerRosterTest, FilesThatAreThereButCannotBeReadStopTheLoadingAndNameTheFile)
{
    // Taking an unreadable list for a first start (or an unreadable profile for a missing one)
    // would let the next save drop the players it names.
    SavePlayers({"Ann", "Bob"});
    const fs::path bob = data / "Bob.hls";
    fs::remove(bob);
    // A folder exists under the profile's name but cannot be read as a file. Loading stops with
    // HLX_ERR_READ naming it and the settings are not marked loaded.
    fs::create_directory(bob); // there, but not a file that can be read
    CHLXResult result;
    CHLXPlayerRoster r = Load(&result);
    EXPECT_TRUE(result.Equals(HLX_ERR_READ));
    EXPECT_NE(result.File().find(bob.string()), std::string::npos) << result.File();
    EXPECT_FALSE(r.m_bSettingsLoaded);

    fs::remove(settings);
    // The same happens for the list itself: a read error naming it, no players, and no request for
    // a name, since this is not a first start.
    fs::create_directory(settings);
    CHLXPlayerRoster unreadable = Load(&result);
    EXPECT_TRUE(result.Equals(HLX_ERR_READ));
    EXPECT_NE(result.File().find(settings), std::string::npos) << result.File();
    EXPECT_FALSE(unreadable.m_bAskForName);
    EXPECT_EQ(unreadable.m_uiPlayerCount, 0u);
}

TEST_F(PlayerRosterTest, ADamagedListOfPlayersIsKeptAsideAndTheProfilesComeBackByName)
{
    SavePlayers({"Ann", "Bob"});
    const std::string garbage(64, '\0');
    // Two kinds of damage are tried, zero bytes and text that holds no list; each pass rewrites
    // the list.
    for (const std::string& damage : {garbage, std::string("\x13\x9a random bytes, no list here")}) {
        std::ofstream(settings, std::ios::binary | std::ios::trunc) << damage;
        BoxRecorder boxes;
        CHLXPlayerRoster r = Load();
        // The roster starts empty as on a first start. The damaged bytes are kept unchanged at the
        // settings path plus .damaged, and the single box names that path.
        EXPECT_EQ(r.m_uiPlayerCount, 0u);
        EXPECT_TRUE(r.m_bAskForName);
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_NE(boxes.boxes[0].text.find(settings + ".damaged"), std::string::npos) << boxes.boxes[0].text;
        std::ifstream kept(settings + ".damaged", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), damage);

        // The profile files were not touched: typing a name again brings that player's games back.
        ASSERT_FALSE(r.AddPlayer("Bob", false, true, 73).IsError());
        EXPECT_EQ(r.ActivePlayer().m_CurrentGame.m_iLevelInProgress, 2);
    }
}

TEST_F(PlayerRosterTest, NamesThatWouldLeaveTheDataFolderAreNeverOpened)
{
    SavePlayers({"Ann"});
    // Profiles that would fail their checks, placed where the hostile names point.
    const fs::path outside = base / "a" / "x.hls";
    const fs::path beside = base / "a" / "b" / "y.hls";
    WriteText(outside, std::string(432, 'Z'));
    WriteText(beside, std::string(432, 'Z'));
    fs::create_directories(data / "sub");
    WriteText(data / "sub" / "z.hls", std::string(432, 'Z'));
    // Names that climb out with .., reach into a subfolder, are .. itself or are absolute paths
    // are all skipped without opening a file or showing a box.
    WriteText(settings, "<activePlayer id=\"1\" /><player id=\"1\" name=\"Ann\" /><player id=\"2\" name=\"../../x\" />"
                        "<player id=\"3\" name=\"../y\" /><player id=\"4\" name=\"sub/z\" />"
                        "<player id=\"5\" name=\"..\" /><player id=\"6\" name=\"/tmp/q\" />");

    BoxRecorder boxes(kit::BoxAnswer::Yes);
    CHLXPlayerRoster r = Load();
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_EQ(r.m_uiPlayerCount, 1u);
    EXPECT_EQ(r.m_uiActivePlayer, 1u);
    // Writing back keeps only Ann, and each decoy is left as it was.
    ASSERT_FALSE(r.Write(HLXRosterSaveOptions{}).IsError());
    EXPECT_EQ(ReadText(settings), CHLXSettingsFile::Compose(1, {{1, "Ann"}}));
    EXPECT_EQ(ReadText(outside), std::string(432, 'Z'));
    EXPECT_EQ(ReadText(beside), std::string(432, 'Z'));
    EXPECT_EQ(ReadText(data / "sub" / "z.hls"), std::string(432, 'Z'));
}

TEST_F(PlayerRosterTest, ActiveSlotBeyondThePlayersFallsBackToNone)
{
    SavePlayers({"Ann", "Bob"});
    // An active slot of 12 with two players falls back to 0, and the next Write stores 0.
    WriteText(settings, CHLXSettingsFile::Compose(12, {{1, "Ann"}, {2, "Bob"}}));
    CHLXPlayerRoster r = Load();
    EXPECT_EQ(r.m_uiPlayerCount, 2u);
    EXPECT_EQ(r.m_uiActivePlayer, 0u);
    EXPECT_TRUE(r.m_bAskForName);
    ASSERT_FALSE(r.Write(HLXRosterSaveOptions{}).IsError());
    EXPECT_EQ(ReadText(settings), CHLXSettingsFile::Compose(0, {{1, "Ann"}, {2, "Bob"}}));
}

TEST_F(PlayerRosterTest, ElevenPlayersAtMostAndNamesMatchInAnyCase)
{
    CHLXPlayerRoster r = Roster();
    // Each add makes the new player active, so after eleven adds the active index is 11.
    for (int i = 1; i <= 11; ++i) {
        ASSERT_FALSE(r.AddPlayer("P" + std::to_string(i), false, true, 73).IsError());
    }
    // The twelfth add is refused and changes neither the count nor the active player.
    const CHLXResult twelfth = r.AddPlayer("Twelve", false, true, 73);
    EXPECT_TRUE(twelfth.Equals(HLX_ERR_TOO_MANY_PLAYERS));
    EXPECT_EQ(r.m_uiPlayerCount, 11u);
    EXPECT_EQ(r.m_uiActivePlayer, 11u);
    EXPECT_EQ(r.m_aPlayers[11].Name(), "P11");
    // Names match whole and ignore case: p3 finds slot 3, P1 matches neither P10 nor P11, and
    // unknown or empty names answer 0.
    EXPECT_EQ(r.FindPlayer("p3"), 3u);
    EXPECT_EQ(r.FindPlayer("P1"), 1u); // not P10 or P11
    EXPECT_EQ(r.FindPlayer("Nobody"), 0u);
    EXPECT_EQ(r.FindPlayer(""), 0u);

    CHLXPlayerRoster other = Roster();
    // A name with a slash is refused before it can become a file path.
    EXPECT_TRUE(other.AddPlayer("a/b", false, true, 73).Equals(HLX_ERR_OUT_OF_RANGE));
    EXPECT_EQ(other.m_uiPlayerCount, 0u);
}

TEST_F(PlayerRosterTest, RemovingThePlayerClosesTheGap)
{
    SavePlayers({"Ann", "Bob", "Cyd"});
    CHLXPlayerRoster r = Load();
    r.m_uiActivePlayer = 1;
    // A first argument of true deletes the profile file; false keeps it, as Cyd's shows below.
    ASSERT_FALSE(r.RemoveActivePlayer(true, false).IsError());
    EXPECT_FALSE(fs::exists(data / "Ann.hls"));
    EXPECT_TRUE(fs::exists(data / "Bob.hls"));
    EXPECT_EQ(r.m_uiPlayerCount, 2u);
    // Removing slot 1 moves Bob into it and resets the vacated slot 3, while the active index
    // stays 1.
    EXPECT_EQ(r.m_uiActivePlayer, 1u);
    EXPECT_EQ(r.ActivePlayer().Name(), "Bob");
    EXPECT_EQ(r.m_aPlayers[2].Name(), "Cyd");
    EXPECT_EQ(r.m_aPlayers[3].Name(), HLX_NEW_PLAYER_NAME);
    EXPECT_FALSE(r.m_bAskForName);

    r.m_uiActivePlayer = 2;
    // Removing the player in the last slot moves the active index back one.
    ASSERT_FALSE(r.RemoveActivePlayer(false, false).IsError());
    EXPECT_TRUE(fs::exists(data / "Cyd.hls"));
    EXPECT_EQ(r.m_uiActivePlayer, 1u);
    ASSERT_FALSE(r.RemoveActivePlayer(false, false).IsError());
    EXPECT_EQ(r.m_uiPlayerCount, 0u);
    EXPECT_EQ(r.m_uiActivePlayer, 0u);
    EXPECT_TRUE(r.m_bAskForName);
    // With nobody left, removal is refused.
    EXPECT_TRUE(r.RemoveActivePlayer(false, false).Equals(HLX_ERR_NOT_INITIALIZED));
}

TEST_F(PlayerRosterTest, WriteFailuresNameTheFileAndKeepTheOtherPlayers)
{
    CHLXPlayerRoster r = Roster();
    ASSERT_FALSE(r.AddPlayer("Ann", false, true, 73).IsError());
    ASSERT_FALSE(r.AddPlayer("Bob", false, true, 73).IsError());
    // With a slash in Ann's name her entry fails, yet Bob's is still written.
    r.m_aPlayers[1].SetName("a/b"); // never produced by the game; must not become a path
    const CHLXResult bad = r.Write(HLXRosterSaveOptions{});
    EXPECT_TRUE(bad.Equals(HLX_ERR_WRITE));
    // The error carries the settings path and the failing call in brackets. The list keeps Bob
    // with 2 still active, and his profile is saved.
    EXPECT_EQ(bad.File(), settings + " [fprintf]");
    EXPECT_EQ(ReadText(settings), CHLXSettingsFile::Compose(2, {{2, "Bob"}}));
    EXPECT_TRUE(fs::exists(data / "Bob.hls"));

    CHLXPlayerRoster nowhere;
    const std::string missing = (base / "missing" / "Qd-Sp.hls").string();
    nowhere.SetPaths(missing, (base / "missing").string());
    // A data folder that does not exist makes the write fail when the list is opened.
    const CHLXResult failed = nowhere.Write(HLXRosterSaveOptions{});
    EXPECT_TRUE(failed.Equals(HLX_ERR_WRITE));
    EXPECT_EQ(failed.File(), missing + " [fopen]");

    CHLXPlayerRoster noPath;
    EXPECT_TRUE(noPath.Write(HLXRosterSaveOptions{}).Equals(HLX_ERR_NULL));
    EXPECT_TRUE(noPath.Read(outLevel, outInProgress).Equals(HLX_ERR_NULL));
}

TEST_F(PlayerRosterTest, TheActivePlayerStoresTheGamesLevelAndScreenMode)
{
    CHLXPlayerRoster r = Roster();
    ASSERT_FALSE(r.AddPlayer("Ann", false, true, 73).IsError());
    ASSERT_FALSE(r.AddPlayer("Bob", true, true, 73).IsError());
    r.m_aPlayers[1].m_CurrentGame.SetGameLevelInProgress(4, true);
    r.ActivePlayer().ScorePoints(30);
    HLXRosterSaveOptions options;
    // These options apply to the active player, Bob: level 9, in progress and windowed. Because
    // updateBest is set, his 30 points become his best score, recorded for level 8.
    options.activeLevel = 9;
    options.activeInProgress = true;
    options.fullScreen = false;
    options.updateBest = true;
    options.bestLevel = 8;
    ASSERT_FALSE(r.Write(options).IsError());

    CHLXPlayerRoster back = Load();
    // Ann keeps her own level and the full-screen flag she was added with.
    EXPECT_EQ(back.m_aPlayers[1].m_CurrentGame.m_iLevelInProgress, 4);
    EXPECT_TRUE(back.m_aPlayers[1].m_CurrentGame.IsFlagSet(HLX_SCORE_FLAG_FULL_SCREEN));
    const CHLXGameScoreAndInfo& bob = back.m_aPlayers[2].m_CurrentGame;
    EXPECT_EQ(bob.m_iLevelInProgress, 9);
    EXPECT_FALSE(bob.IsFlagSet(HLX_SCORE_FLAG_FULL_SCREEN));
    EXPECT_EQ(bob.m_iBestLevelScore, 30);
    EXPECT_EQ(bob.m_iBestLevelScoreLevel, 8);
    EXPECT_TRUE(back.m_aPlayers[2].TimedPlay());
}

} // namespace
