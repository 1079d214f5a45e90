// CHLXGame: the current level, the framework's next level and unique sprite identifiers.
#include "chlxGame.h"

#include "kit/Clock.h"

bool CHLXGame::IsKnownGameLevel(std::int32_t iLevel) const
{
    switch (iLevel) {
    case HLX_LEVEL_MENU:
    case HLX_LEVEL_SPLASH:
    case HLX_LEVEL_TITLE:
    case HLX_LEVEL_GAME_OVER:
    case HLX_LEVEL_QUIT_BY_USER:
    case HLX_LEVEL_GAME_COMPLETED:
    case HLX_LEVEL_HIGH_SCORES:
    case HLX_LEVEL_CREDITS:
        return true;
    default:
        return HLXIsIntroLevel(iLevel) || HLXIsPlayLevel(iLevel);
    }
}

CHLXResult CHLXGame::SetCurrentGameLevel(std::int32_t iLevel, bool bClearScreen, bool bShowLoadingScreen)
{
    const bool fontsNeeded = iLevel != HLX_LEVEL_SPLASH && iLevel >= HLX_LEVEL_FIRST_INTRO;
    if (!IsReady(!fontsNeeded)) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    if (!IsKnownGameLevel(iLevel)) {
        return HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
    }
    m_iCurrentGameLevel = iLevel;
    if (HLXIsPlayLevel(iLevel) && iLevel > m_iLevelsCount) {
        // The player's game-in-progress state is cleared with the player records.
        m_iCurrentGameLevel = HLX_LEVEL_GAME_COMPLETED;
    }
    if (m_iCurrentGameLevel == HLX_LEVEL_GAME_COMPLETED) {
        m_bGameCompleted = true;
    }
    if (bClearScreen) {
        CHLXResult result = ClearScreen(0x000000, true);
        kit::Clock::sleep(HLX_AUDIO_SETTLE_WAIT_IN_MSEC);
        result.KeepFirstError(ClearScreen(0x000000, false));
        if (result.IsError()) {
            return result;
        }
        // The loading screen of a play level comes with the standard dialogs.
    }
    // Per-level state; bling objects, identifier lists and the tutorial arrow join it with their parts.
    EndMouseDrag();
    return HLX_SUCCESS();
}

std::int32_t CHLXGame::GetNextGameLevel(bool& ref_bResumeSet)
{
    const std::int32_t current = m_iCurrentGameLevel;
    ref_bResumeSet = false;
    switch (current) {
    case HLX_LEVEL_SPLASH:
        return HLX_LEVEL_TITLE;
    case HLX_LEVEL_TITLE:
        return HLX_LEVEL_MENU;
    case HLX_LEVEL_MENU:
        // Resuming the active player's game in progress comes with the player records.
        return HLX_LEVEL_INTRO;
    case HLX_LEVEL_QUIT_BY_USER:
    case HLX_LEVEL_GAME_OVER:
    case HLX_LEVEL_GAME_COMPLETED:
        return HLX_LEVEL_HIGH_SCORES;
    case HLX_LEVEL_HIGH_SCORES:
    case HLX_LEVEL_STATISTICS:
    case HLX_LEVEL_CREDITS:
        return HLX_LEVEL_MENU;
    default:
        break;
    }
    const std::int32_t lastIntro = m_iFirstLevel - 11111;
    if (current >= HLX_LEVEL_FIRST_INTRO && current < lastIntro) {
        const std::int32_t next = current + 1;
        return next >= lastIntro ? HLX_LEVEL_FIRST_PLAY : next;
    }
    if (current >= HLX_LEVEL_FIRST_PLAY && current <= m_iLevelsCount) {
        // Skipping a finished block-end scene needs the player's scene entries (player records).
        const std::int32_t next = current + 1;
        return next > m_iLevelsCount ? HLX_LEVEL_GAME_COMPLETED : next;
    }
    return current;
}

CHLXResult CHLXGame::CreateUniqueSpriteID(std::uint32_t& ref_uiID)
{
    if (!IsReady()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    if (m_uiNextUniqueSpriteID >= HLX_FIRST_RESERVED_SPRITE_ID) {
        return HLX_RESULT(HLX_ERR_SPRITE_ID_POOL);
    }
    ref_uiID = m_uiNextUniqueSpriteID++;
    return HLX_SUCCESS();
}
