#include "chlxPlayer.h"

#include "hlxLittleEndian.h"
#include "kit/Files.h"

#include <algorithm>

namespace {

constexpr std::size_t kCountBytes = 4;
constexpr std::size_t kReservedBytes = 12; // three words, 0 when written, ignored when read

bool IsBetterScore(std::int32_t candidate, std::int32_t held, bool higherScoreIsBetter)
{
    return higherScoreIsBetter ? candidate > held : candidate < held;
}

} // namespace

CHLXPlayer::CHLXPlayer() { Close(); }

void CHLXPlayer::Close()
{
    m_strName = HLX_NEW_PLAYER_NAME;
    m_CurrentGame.Close();
    // The best game goes too: a slot reused for a new player must not inherit another's record.
    m_BestGame = CHLXGameScoreAndInfo{};
    m_uiScoresCount = 0;
    m_ucModeFlags = 0;
}

void CHLXPlayer::InitializeNewPlayer(const std::string& name, bool timedPlay, bool originalScenes,
                                     std::uint32_t lastLevel)
{
    Close();
    SetName(name);
    SetModeFlags(timedPlay, originalScenes);
    m_CurrentGame.m_uiLastLevel = lastLevel;
    CopyModeFlagsToCurrentGame();
}

bool CHLXPlayer::IsSafeName(const std::string& name)
{
    if (name.empty() || name.size() > HLX_MAX_PLAYER_NAME) {
        return false;
    }
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
}

bool CHLXPlayer::IsValid() const
{
    return !m_strName.empty() && m_strName.size() <= HLX_MAX_PLAYER_NAME && m_uiScoresCount <= HLX_MAX_RETAINED_SCORES;
}

void CHLXPlayer::SetName(const std::string& name)
{
    m_strName = name.empty() ? std::string(HLX_NEW_PLAYER_NAME) : name.substr(0, HLX_MAX_PLAYER_NAME);
}

void CHLXPlayer::SetModeFlags(bool timedPlay, bool originalScenes)
{
    m_ucModeFlags = static_cast<std::uint8_t>((timedPlay ? HLX_PLAYER_MODE_TIMED_PLAY : 0) |
                                              (originalScenes ? HLX_PLAYER_MODE_ORIGINAL_SCENES : 0));
}

void CHLXPlayer::CopyModeFlagsToCurrentGame()
{
    m_CurrentGame.SetFlag(HLX_SCORE_FLAG_TIMED_PLAY, TimedPlay());
    m_CurrentGame.SetFlag(HLX_SCORE_FLAG_ORIGINAL_SCENES, OriginalScenes());
}

bool CHLXPlayer::UpdateBestLevelScore(std::int32_t level, bool higherScoreIsBetter, bool enabled)
{
    if (!enabled || !HLXIsPlayLevel(level)) {
        return false;
    }
    CHLXGameScoreAndInfo& g = m_CurrentGame;
    const bool better = higherScoreIsBetter ? g.m_iLevelScore > g.m_iBestLevelScore
                                            : (g.m_iBestLevelScore == 0 || g.m_iLevelScore < g.m_iBestLevelScore);
    if (better) {
        g.m_iBestLevelScore = g.m_iLevelScore;
        g.m_iBestLevelScoreLevel = level;
    }
    return better;
}

CHLXResult CHLXPlayer::WriteScores(std::vector<std::uint8_t>& out, std::int32_t level, bool inProgress,
                                   bool higherScoreIsBetter, bool finished)
{
    if (!IsValid()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    CopyModeFlagsToCurrentGame();
    if (HLXIsPlayLevel(level)) {
        m_CurrentGame.SetGameLevelInProgress(level, inProgress);
    }
    // A game is archived once: after archiving, the fresh game's level in progress is the
    // game-completed mark until a new game starts, and later saves must not archive it again.
    const bool archive = finished && m_CurrentGame.m_iLevelInProgress != HLX_LEVEL_GAME_COMPLETED;
    if (archive && !m_CurrentGame.HasDate()) {
        // An archived game without a date would never be written.
        m_CurrentGame.m_DateTime = HLXDateTime::Now();
    }
    const CHLXGameScoreAndInfo finishedGame = m_CurrentGame;
    if (archive) {
        if (m_BestGame.m_iLevelInProgress == HLX_NO_VALUE ||
            IsBetterScore(m_CurrentGame.m_iGameScore, m_BestGame.m_iGameScore, higherScoreIsBetter)) {
            m_BestGame = m_CurrentGame;
        }
        m_CurrentGame.ClearFinishedGameToAllowNewGameToStart();
        // The player's play modes outlive the game.
        CopyModeFlagsToCurrentGame();
    }
    if (!m_CurrentGame.HasDate()) {
        m_CurrentGame.m_DateTime = HLXDateTime::Now();
    }

    std::size_t written = 0;
    CHLXResult result = m_CurrentGame.WriteScore(out, written);
    if (result.IsError()) {
        return result;
    }
    result = m_BestGame.WriteScore(out, written);
    if (result.IsError() || written == 0) {
        return result; // no best game yet: the file ends after the current game
    }
    if (archive) {
        // Capped before it is written, so the count always matches the records that follow.
        m_uiScoresCount = std::min(m_uiScoresCount + 1, HLX_MAX_RETAINED_SCORES);
        std::move_backward(m_aRetainedScores.begin(), m_aRetainedScores.end() - 1, m_aRetainedScores.end());
        m_aRetainedScores[0] = finishedGame;
    }
    HLXAppendLE32(out, m_uiScoresCount);
    if (m_uiScoresCount != 0) {
        out.insert(out.end(), kReservedBytes, 0);
    }
    for (std::uint32_t i = 0; i < m_uiScoresCount; ++i) {
        result = m_aRetainedScores[i].WriteScore(out, written);
        if (result.IsError()) {
            return result;
        }
    }
    return HLX_SUCCESS();
}

CHLXResult CHLXPlayer::ReadScores(const std::uint8_t* data, std::size_t size)
{
    if (!IsValid()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    if (data == nullptr && size != 0) {
        return HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
    }
    m_CurrentGame.Close();
    m_BestGame = CHLXGameScoreAndInfo{};
    m_uiScoresCount = 0;

    std::size_t pos = 0;
    std::size_t read = 0;
    CHLXResult result = m_CurrentGame.ReadScore(data, size, read, false);
    if (result.IsError() || read == 0) {
        return result;
    }
    pos += read;
    SetModeFlags(m_CurrentGame.IsFlagSet(HLX_SCORE_FLAG_TIMED_PLAY),
                 m_CurrentGame.IsFlagSet(HLX_SCORE_FLAG_ORIGINAL_SCENES));

    // The best game is checked like the others: it is written with check words too.
    result = m_BestGame.ReadScore(data + pos, size - pos, read, false);
    if (result.IsError() || read == 0) {
        return result;
    }
    pos += read;

    if (size - pos < kCountBytes) {
        return HLX_RESULT(HLX_ERR_FILE_OPEN);
    }
    const std::uint32_t count = HLXGetLE32(data + pos);
    pos += kCountBytes;
    // More than the player can keep never comes from a save of ours.
    if (count > HLX_MAX_RETAINED_SCORES) {
        return HLX_RESULT(HLX_ERR_FILE_OPEN);
    }
    if (size - pos >= kReservedBytes) {
        pos += kReservedBytes;
    } else if (count != 0) {
        return HLX_RESULT(HLX_ERR_FILE_OPEN);
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        result = m_aRetainedScores[i].ReadScore(data + pos, size - pos, read, false);
        if (result.IsError()) {
            return result;
        }
        if (read == 0) {
            return HLX_RESULT(HLX_ERR_FILE_OPEN); // fewer records than the count says
        }
        pos += read;
        m_uiScoresCount = i + 1;
    }
    return HLX_SUCCESS();
}

CHLXResult CHLXPlayer::ReadScoresFromFile(const std::string& path, bool& opened)
{
    opened = false;
    if (!kit::Files::exists(path)) {
        return HLX_SUCCESS();
    }
    // A profile that is there but cannot be read is an error, not a missing player: the next save
    // would drop the player from the list.
    std::vector<std::uint8_t> bytes;
    if (const kit::Status read = kit::Files::readAll(path, bytes); !read) {
        CHLXResult failed = HLX_RESULT(HLX_ERR_READ);
        failed.SetFile(read.message);
        return failed;
    }
    opened = true;
    CHLXResult result = ReadScores(bytes.data(), bytes.size());
    if (result.IsError()) {
        result.SetFile(path);
    }
    return result;
}

CHLXResult CHLXPlayer::WriteScoresToFile(const std::string& path, std::int32_t level, bool inProgress,
                                         bool higherScoreIsBetter, bool finished, std::string* pProblem)
{
    std::vector<std::uint8_t> bytes;
    CHLXResult result = WriteScores(bytes, level, inProgress, higherScoreIsBetter, finished);
    if (result.IsError()) {
        return result;
    }
    if (const kit::Status written = kit::Files::replaceAtomically(path, bytes.data(), bytes.size()); !written) {
        if (pProblem != nullptr) {
            *pProblem = written.message;
        }
        return CHLXResult(HLX_ERR_WRITE, __LINE__, path + " [fopen]", __func__);
    }
    return HLX_SUCCESS();
}
