// CHLXGame: the players. The slots and their files are CHLXPlayerRoster's; this file ties them to
// the game: readiness, the levels to store, the remembered save options, switching, deleting and
// the active player's preferences.
#include "chlxGame.h"

#include "kit/MusicStream.h"
#include "kit/Window.h"

CHLXPlayer* CHLXGame::GetCurrentPlayer()
{
    // Valid slots run from 1 to m_uiPlayerCount and stay below HLX_MAX_PLAYER_SLOTS. The slot
    // indexes m_aPlayers directly, so element 0 is never returned, and 0 means no player.
    const std::uint32_t slot = m_players.m_uiActivePlayer;
    return (slot >= 1 && slot <= m_players.m_uiPlayerCount && slot < HLX_MAX_PLAYER_SLOTS) ? &m_players.m_aPlayers[slot]
                                                                                           : nullptr;
}

// The non-const overload only reads, so the const_cast modifies nothing.
const CHLXPlayer* CHLXGame::GetCurrentPlayer() const { return const_cast<CHLXGame*>(this)->GetCurrentPlayer(); }

int CHLXGame::CurrentPlayerSoundEffectsVolumePercent() const
{
    const CHLXPlayer* player = GetCurrentPlayer();
    return player ? player->m_CurrentGame.m_ucSoundEffectsVolume : HLX_DEFAULT_VOLUME_PERCENT;
}

int CHLXGame::CurrentPlayerMusicVolumePercent() const
{
    const CHLXPlayer* player = GetCurrentPlayer();
    return player ? player->m_CurrentGame.m_ucMusicVolume : HLX_DEFAULT_VOLUME_PERCENT;
}

// Without a player the placeholder's preferences hold: full screen and the drawn pointer.
bool CHLXGame::CurrentPlayerPrefersFullScreen() const
{
    const CHLXPlayer* player = GetCurrentPlayer();
    return player ? player->m_CurrentGame.IsFlagSet(HLX_SCORE_FLAG_FULL_SCREEN) : true;
}

bool CHLXGame::CurrentPlayerPrefersSystemPointer() const
{
    const CHLXPlayer* player = GetCurrentPlayer();
    return player ? player->m_CurrentGame.IsFlagSet(HLX_SCORE_FLAG_SYSTEM_POINTER) : false;
}

CHLXResult CHLXGame::ReadSettingsAndPlayers()
{
    // Before reading, every slot's m_uiLastLevel is set to the level count.
    for (CHLXPlayer& player : m_players.m_aPlayers) {
        player.m_CurrentGame.m_uiLastLevel = static_cast<std::uint32_t>(m_iLevelsCount);
    }
    std::int32_t level = 0;
    bool inProgress = false;
    // The readiness check is skipped; the level and in-progress values read are discarded.
    return ReadIniFileAndScores(level, inProgress, true);
}

CHLXResult CHLXGame::ReadIniFileAndScores(std::int32_t& ref_iLevel, bool& ref_bGameInProgress, bool bSkipReadinessCheck)
{
    // Reset before the readiness check, so a failure still leaves settings unloaded, the resume
    // level cleared and level 1.
    m_players.m_bSettingsLoaded = false;
    m_iResumeLevel = HLX_NO_VALUE;
    ref_iLevel = 1;
    ref_bGameInProgress = false;
    if (!bSkipReadinessCheck && !IsReadyLoose(true)) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    // The roster's paths are set again before every read and write.
    m_players.SetPaths(m_strSettingsFilePath, m_strUserDataFolder);
    return m_players.Read(ref_iLevel, ref_bGameInProgress);
}

CHLXResult CHLXGame::WriteIniFileAndScores(bool bSaveProgress, bool bRememberedFlag, bool bUpdateBest,
                                           bool bWriteScores, bool bOnlyActivePlayer)
{
    return WriteIniFileAndScores(HLXSaveOptions{.bSaveProgress = bSaveProgress,
                                                .bRememberedFlag = bRememberedFlag,
                                                .bUpdateBest = bUpdateBest,
                                                .bWriteScores = bWriteScores,
                                                .bOnlyActivePlayer = bOnlyActivePlayer});
}

CHLXResult CHLXGame::WriteIniFileAndScores(const HLXSaveOptions& save)
{
    if (!IsReadyLoose(true)) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    // Remembered here so that SaveSettingsAndScores later repeats these choices.
    m_bWriteOptionsRemembered = true;
    m_bRememberedSaveProgress = save.bSaveProgress;
    m_bRememberedFlag = save.bRememberedFlag;
    m_bRememberedUpdateBest = save.bUpdateBest;

    HLXRosterSaveOptions options;
    options.writeScores = save.bWriteScores;
    options.onlyActive = save.bOnlyActivePlayer;
    options.higherScoreIsBetter = HLX_HIGHER_SCORE_IS_BETTER;
    options.fullScreen = m_bFullScreen;
    options.updateBest = save.bUpdateBest;
    options.bestLevel = m_iCurrentGameLevel;
    options.activeLevel = m_iCurrentGameLevel;
    options.activeInProgress = m_bGameInProgress;
    // bLevelGoesOn takes precedence; otherwise progress between levels stores the next level, or
    // the resume level when one is set and the next level is playable.
    if (save.bLevelGoesOn && HLXIsPlayLevel(m_iCurrentGameLevel)) {
        // A restart plays this level again (with what was collected before it), not the next one.
        options.activeInProgress = false;
    } else if (save.bSaveProgress && !m_bGameInProgress) {
        // Between levels the player resumes at the next one (or where a finished block continues).
        bool resumeSet = false;
        // The local resumeSet is ignored; the member m_bResumeSet decides.
        const std::int32_t next = GetNextGameLevel(resumeSet);
        options.activeLevel =
            (HLXIsPlayLevel(next) && m_bResumeSet && m_iResumeLevel != HLX_NO_VALUE) ? m_iResumeLevel : next;
    }
    m_players.SetPaths(m_strSettingsFilePath, m_strUserDataFolder);
    const CHLXResult written = m_players.Write(options);
    // Only HLX_ERR_WRITE is absorbed, and other errors return unchanged. A success clears the last
    // problem, so a later failure is reported again.
    if (!written.Equals(HLX_ERR_WRITE)) {
        if (written.IsSuccess()) {
            m_strLastSaveProblem.clear();
        }
        return written;
    }
    ReportSaveProblem(written);
    // The failure is reported to the player, and success is returned so play goes on.
    return HLX_SUCCESS();
}

void CHLXGame::ReportSaveProblem(const CHLXResult& failed)
{
    // The roster names the file in its words; the record's file text is the fallback.
    std::string problem = m_players.LastWriteProblem();
    if (problem.empty()) {
        problem = "cannot write \"" + failed.File() + "\"";
    }
    // A full disk fails every save alike: the player hears of it once, until a save works again.
    if (problem == m_strLastSaveProblem) {
        return;
    }
    m_strLastSaveProblem = problem;
    const std::string text = "Your progress could not be saved: " + problem +
                             ".\n\nThe files from the last good save are kept as they were. The game goes on and "
                             "saves again at the next level; free some space on the disk, or make the folder "
                             "writable, and nothing more is lost.";
    HLXMessageBox(nullptr, text.c_str(), HLX_SAVE_FAILED_CAPTION, HLX_MB_OK);
}

CHLXResult CHLXGame::SaveSettingsAndScores(bool bSaveProgress)
{
    // Without remembered options, the flag follows whether a game is in progress, and best scores
    // are not updated.
    if (!m_bWriteOptionsRemembered) {
        const CHLXPlayer* player = GetCurrentPlayer();
        m_bRememberedSaveProgress = bSaveProgress;
        m_bRememberedFlag = player != nullptr && player->m_CurrentGame.IsGameInProgress();
        m_bRememberedUpdateBest = false;
    }
    // Scores are always written; the other options keep their defaults.
    return WriteIniFileAndScores({.bSaveProgress = m_bRememberedSaveProgress,
                                  .bRememberedFlag = m_bRememberedFlag,
                                  .bUpdateBest = m_bRememberedUpdateBest,
                                  .bWriteScores = true});
}

// At close: no progress save unless an earlier write asked for one.
CHLXResult CHLXGame::WriteSettingsAndScores() { return SaveSettingsAndScores(false); }

void CHLXGame::ClearResumeForNewPlayer(bool bFreshStartFromPlayer)
{
    // Resets the resume state and the block time limit to their defaults for every new player.
    m_bResumeSet = false;
    m_iResumeLevel = HLX_NO_VALUE;
    m_uiBlockTimeLimitInSeconds = HLX_DEFAULT_BLOCK_TIME_LIMIT_IN_SECONDS;
    m_bFreshStart = false;
    const CHLXPlayer* player = GetCurrentPlayer();
    if (bFreshStartFromPlayer && player != nullptr) {
        // A game "in progress" at no real scene is not worth resuming.
        const std::int32_t level = player->m_CurrentGame.m_iLevelInProgress;
        // Example: a stored level of 1, or one past HLX_LEVEL_LAST_PLAY, gives a fresh start; any
        // level in between is resumed.
        m_bFreshStart = player->m_CurrentGame.IsGameInProgress() && (level <= 1 || level > HLX_LEVEL_LAST_PLAY);
    }
}

void CHLXGame::ApplyCurrentPlayerPreferences()
{
    // The system pointer is also shown when no cursor sprite exists.
    ShowSystemPointer(CurrentPlayerPrefersSystemPointer() || m_pCursorSprite == nullptr, false);
    if (m_pMusic != nullptr) {
        ApplyPlayerVolumesToKit();
        m_pMusic->setVolume(CurrentPlayerMusicVolumePercent());
    }
    if (m_pWindow == nullptr || !m_pWindow->isOpen()) {
        return;
    }
    // Reads the actual window state, since the stored flag may be stale.
    m_bFullScreen = m_pWindow->isFullScreen();
    const bool wanted = CurrentPlayerPrefersFullScreen();
    // Going full screen is always allowed; going windowed only when m_bCannotGoWindowed is false.
    if (m_bFullScreen != wanted && (wanted || !m_bCannotGoWindowed)) {
        if (IsReady()) {
            ToggleFullScreen(wanted);
        } else {
            // Before the game is ready (a profile applied while loading) the window switches alone.
            m_pWindow->setFullScreen(wanted);
            m_bFullScreen = m_pWindow->isFullScreen();
        }
        // After a switch, music resumes while an overlay message is open.
        if (m_bOverlayMessageOpen) {
            ResumeMusicAfterPause();
        }
    }
}

CHLXResult CHLXGame::SwitchPlayer(std::uint32_t uiSlot)
{
    if (!IsReadyLoose(true)) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    // Slots run from 1 to m_uiPlayerCount.
    if (uiSlot == 0 || uiSlot > m_players.m_uiPlayerCount) {
        return HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
    }
    // Choosing the active slot again keeps the resume state, but still saves and applies the
    // preferences.
    if (uiSlot != m_players.m_uiActivePlayer) {
        m_players.m_uiActivePlayer = uiSlot;
        ClearResumeForNewPlayer(true);
    }
    CHLXResult result = WriteIniFileAndScores(HLXSaveOptions{});
    ApplyCurrentPlayerPreferences();
    return result;
}

CHLXResult CHLXGame::SwitchPlayer(const std::string& name, bool bTimedPlay, bool bOriginalScenes, bool bSetModes)
{
    return SwitchPlayer(name, {.bSetModes = bSetModes, .bTimedPlay = bTimedPlay, .bOriginalScenes = bOriginalScenes});
}

CHLXResult CHLXGame::SwitchPlayer(const std::string& name, const HLXPlayerModes& modes)
{
    if (!IsReadyLoose(true)) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    // FindPlayer returns 0 when no player has this name, and that creates one.
    const std::uint32_t found = m_players.FindPlayer(name);
    const bool created = found == 0;
    if (!created) {
        const bool wasActive = found == m_players.m_uiActivePlayer;
        m_players.m_uiActivePlayer = found;
        if (!wasActive) {
            ClearResumeForNewPlayer(true);
        }
        if (modes.bSetModes) {
            m_players.m_aPlayers[found].SetModeFlags(modes.bTimedPlay, modes.bOriginalScenes);
        }
    } else {
        // A new player never gets the fresh-start check.
        ClearResumeForNewPlayer(false);
        const CHLXResult added = m_players.AddPlayer(name, modes.bTimedPlay, modes.bOriginalScenes,
                                                     static_cast<std::uint32_t>(m_iLevelsCount));
        if (added.IsError()) {
            return added;
        }
    }
    // Scores are written only when a player was created.
    CHLXResult result = WriteIniFileAndScores({.bWriteScores = created});
    ApplyCurrentPlayerPreferences();
    return result;
}

CHLXResult CHLXGame::DeleteCurrentPlayerProfile(bool bDeleteFile, bool bWhileLoading)
{
    // While loading, the readiness check is skipped.
    if (!bWhileLoading && !IsReadyLoose(true)) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    CHLXResult result = m_players.RemoveActivePlayer(bDeleteFile, bWhileLoading);
    // While loading, nothing is written after the removal.
    if (result.IsError() || bWhileLoading) {
        return result;
    }
    return WriteIniFileAndScores(HLXSaveOptions{});
}
