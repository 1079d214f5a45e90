#pragma once
// The twelve player slots with the active one, and their files: the settings-and-players file
// lists the players, each player's scores live in "<name>.hls" beside it. Slot 0 is the
// "[New Player]" placeholder; named players fill slots 1 to the player count without gaps.
//
// A name read from the settings file becomes part of a file path, so only names the name box
// can produce (1-17 ASCII letters and digits) are ever opened; any other entry is skipped like a
// profile that cannot be loaded, and the next save drops it.
#include "chlxPlayer.h"
#include "hlxError.h"
#include "hlxPlayerDefines.h"

#include <array>
#include <cstdint>
#include <string>

// What a save needs to know about the game the active player is in.
struct HLXRosterSaveOptions {
    bool writeScores = true;
    bool onlyActive = false; // score files: only the active player's
    bool higherScoreIsBetter = false;
    std::int32_t activeLevel = HLX_NO_VALUE; // level to store; HLX_LEVEL_GAME_COMPLETED finishes the game
    bool activeInProgress = false;
    bool fullScreen = true; // the active player's full-screen preference
    bool updateBest = false;
    std::int32_t bestLevel = 0; // the level whose score may become the best level score
};

class CHLXPlayerRoster {
public:
    // `dataFolder` empty means the files live in the application folder.
    void SetPaths(const std::string& settingsPath, const std::string& dataFolder);
    const std::string& SettingsPath() const { return m_strSettingsPath; }
    std::string ScoreFilePath(const std::string& name) const;

    // Loads the players. A missing settings file is a first start: no players, ask for a name.
    // A profile that fails its checks asks the player whether to delete it; either way it is left
    // out and the players after it move up. A settings file or profile that is there but cannot
    // be read stops the loading with HLX_ERR_READ naming it, so no save replaces what it holds.
    CHLXResult Read(std::int32_t& outLevel, bool& outGameInProgress);
    // Writes the score files (when asked) and then the settings file, each replaced atomically.
    // Every player is listed and every score file attempted; the first error is returned.
    CHLXResult Write(const HLXRosterSaveOptions& options);
    // What made the last Write fail, in words naming the file (empty after a clean write).
    const std::string& LastWriteProblem() const { return m_strLastWriteProblem; }

    // The slot of a player by name (letter case ignored), or 0.
    std::uint32_t FindPlayer(const std::string& name) const;
    // Adds a new player at the end and makes it active: HLX_ERR_TOO_MANY_PLAYERS when eleven exist,
    // HLX_ERR_OUT_OF_RANGE for a name the name box could not have produced. A profile of that name
    // already in the data folder is taken up; one that cannot be loaded gives its error (naming
    // the file) and no player is added, so it is never overwritten.
    CHLXResult AddPlayer(const std::string& name, bool timedPlay, bool originalScenes, std::uint32_t lastLevel);
    // Whether a new player of this name could take up what the data folder holds for it: success
    // when there is no profile or a sound one; HLX_ERR_OUT_OF_RANGE for a name the name box could
    // not have produced, HLX_ERR_FILE_OPEN for a profile changed outside the game, HLX_ERR_READ
    // for one that cannot be read (both naming the file).
    CHLXResult CheckProfileOfNewPlayer(const std::string& name) const;
    // Moves the profile of that name aside (to "<file>.altered", or ".altered2" ... when taken),
    // so the name can start afresh while the old file is kept; out: where it went.
    CHLXResult SetProfileAside(const std::string& name, std::string& ref_keptAs) const;
    // Removes the active player (and, when asked, its score file) and closes the gap.
    CHLXResult RemoveActivePlayer(bool deleteFile, bool loading);

    CHLXPlayer& ActivePlayer() { return m_aPlayers[m_uiActivePlayer < HLX_MAX_PLAYER_SLOTS ? m_uiActivePlayer : 0]; }

    std::array<CHLXPlayer, HLX_MAX_PLAYER_SLOTS> m_aPlayers{};
    std::uint32_t m_uiActivePlayer = 0;
    std::uint32_t m_uiPlayerCount = 0;
    bool m_bAskForName = false;
    bool m_bSettingsLoaded = false;

private:
    // Answers the altered-profile question; true deletes the file.
    static bool AskToDeleteAlteredProfile(const std::string& name);

    std::string m_strSettingsPath;
    std::string m_strDataFolder;
    std::string m_strLastWriteProblem;
};
