#pragma once
// One player: the name, the game being played (with the player's settings), the best finished
// game and the finished games kept, newest first. Saved whole to the player's own score file:
//   current game (432) [best game (432), count (4), three zero words when count > 0,
//   count retained games (432 each)] - the part in brackets only once the best game has a date.
#include "chlxGameScoreAndInfo.h"
#include "hlxError.h"
#include "hlxPlayerDefines.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CHLXPlayer {
public:
    CHLXPlayer();

    // Back to the "[New Player]" placeholder with no games and default settings.
    void Close();
    // A fresh player with a name, the two play modes and the number of levels of its game.
    void InitializeNewPlayer(const std::string& name, bool timedPlay, bool originalScenes, std::uint32_t lastLevel);

    // Names the name box can produce: 1 to 17 ASCII letters and digits. Only such names ever
    // become part of a file path.
    static bool IsSafeName(const std::string& name);

    bool IsValid() const;
    const std::string& Name() const { return m_strName; }
    void SetName(const std::string& name);

    // Reads a whole score file image. A record that fails its checks, or a file that ends inside a
    // part that must follow, gives HLX_ERR_FILE_OPEN (the profile was altered or damaged).
    CHLXResult ReadScores(const std::uint8_t* data, std::size_t size);
    // Appends the whole score file image. `level` (a play level) becomes the level in progress.
    // With `finished` the current game is archived (best game, retained games) and a new one starts.
    CHLXResult WriteScores(std::vector<std::uint8_t>& out, std::int32_t level, bool inProgress,
                           bool higherScoreIsBetter, bool finished);

    // The same against a file: reading tells whether the file is there at all (one that is there
    // but cannot be read gives HLX_ERR_READ naming it); writing replaces the file atomically, so a
    // failed write leaves the old one in place (pProblem, when given, receives what went wrong).
    CHLXResult ReadScoresFromFile(const std::string& path, bool& opened);
    CHLXResult WriteScoresToFile(const std::string& path, std::int32_t level, bool inProgress, bool higherScoreIsBetter,
                                 bool finished, std::string* pProblem = nullptr);

    CHLXResult ScorePoints(std::int32_t points) { return m_CurrentGame.ScorePoints(points); }
    // Keeps the current level score as the best one when it is better; answers whether it was.
    bool UpdateBestLevelScore(std::int32_t level, bool higherScoreIsBetter, bool enabled);

    bool TimedPlay() const { return (m_ucModeFlags & HLX_PLAYER_MODE_TIMED_PLAY) != 0; }
    bool OriginalScenes() const { return (m_ucModeFlags & HLX_PLAYER_MODE_ORIGINAL_SCENES) != 0; }
    void SetModeFlags(bool timedPlay, bool originalScenes);

    CHLXGameScoreAndInfo m_CurrentGame;
    CHLXGameScoreAndInfo m_BestGame;
    std::array<CHLXGameScoreAndInfo, HLX_MAX_RETAINED_SCORES> m_aRetainedScores{};
    std::uint32_t m_uiScoresCount = 0;
    std::uint8_t m_ucModeFlags = 0;

private:
    void CopyModeFlagsToCurrentGame();

    std::string m_strName;
};
