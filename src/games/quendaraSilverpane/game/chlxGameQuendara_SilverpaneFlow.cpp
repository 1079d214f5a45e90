// CHLXGame_Quendara_Silverpane: the level flow. Every screen is a level; these operations make a
// level current, load and unload it, move on to the next one and show the end screens.
#include "chlxGameQuendara_Silverpane.h"

#include "chlxSprite.h"
#include "chlxSpriteManager.h"
#include "hlxOverlayDefines.h"
#include "hlxPlaySceneDefines.h"
#include "hlxToDo.h"
#include "rules/hlxBlockRules.h"
#include "screens/map/chlxProgressMap.h"
#include "screens/journal/chlxJournalBook.h"
#include "screens/riddles/chlxRiddleScreen.h"
#include "screens/start/chlxStartScreens.h"
#include "story/hlxSceneTable.h"

#include "kit/Clock.h"
#include "kit/Files.h"
#include "kit/Input.h"
#include "kit/Sample.h"
#include "kit/Window.h"

#include <limits>

// ---- Making a level current -----------------------------------------------------------------------

CHLXResult CHLXGame_Quendara_Silverpane::SetCurrentLevelAndLoad(std::int32_t iLevel, bool bShowLoading,
                                                                bool bMenuArgument)
{
    // A play level draws its own loading screen where its bar belongs; the framework's would be a
    // second line and bar at another height.
    CHLXResult result = SetCurrentGameLevel(iLevel, bShowLoading, false);
    // The flag is raised only after SetCurrentGameLevel and is lowered on both return paths of
    // this method.
    SetLevelChangeInProgress(true);
    // The play scene sets its state timers afresh with every level it loads.
    m_iLevelBasedOnSceneVisits = HLX_NO_VALUE;
    // Both next-level overrides are cleared on every level change, whichever level is loaded.
    m_flow.aiNextLevelOverride = {HLX_NO_NEXT_LEVEL_OVERRIDE, HLX_NO_NEXT_LEVEL_OVERRIDE};
    m_flow.bJournalOpenedByGame = false;
    // The drawn pointer stays out of the frames the loaders show.
    ShowDrawnPointers(false, false);
    if (result.IsError()) {
        SetLevelChangeInProgress(false);
        return result;
    }
    switch (iLevel) {
    case HLX_LEVEL_TITLE:
        result = LoadTitleScreen(false);
        break;
    case HLX_LEVEL_SPLASH:
        result = LoadSplashScreen();
        break;
    case HLX_LEVEL_MENU:
        result = LoadMenuScreen(bMenuArgument);
        // The name is asked for only after the menu loaded. The request flag is cleared even if
        // asking fails, and the room flag is not read.
        if (result.IsSuccess() && IsAskingForPlayerName()) {
            bool room = false;
            result = GetUsernameFromUser(room);
            SetAskingForPlayerName(false);
        }
        break;
    case HLX_LEVEL_GAME_OVER:
        result = LoadGameOverScreen();
        break;
    case HLX_LEVEL_STATISTICS:
        result = LoadStatisticsScreen();
        break;
    case HLX_LEVEL_CREDITS:
        result = LoadCreditsScreen();
        break;
    case HLX_LEVEL_QUIT_BY_USER:
        result = LoadGameQuitByUserScreen();
        break;
    case HLX_LEVEL_HIGH_SCORES:
        result = LoadHighScoresScreen();
        break;
    case HLX_LEVEL_GAME_COMPLETED:
        result = LoadGameCompletedScreen();
        break;
    default:
        // Only intro and play levels reset the journal page. The menu keeps the page
        // HLX_BUTTON_JOURNAL set for the credits.
        m_flow.iJournalPage = 0;
        if (HLXIsIntroLevel(iLevel)) {
            result = LoadIntroScreenLevelN(iLevel, false);
        } else if (HLXIsPlayLevel(iLevel)) {
            result = LoadPlayLevelWithAScene(iLevel, bShowLoading);
        }
        break;
    }
    // The pointer comes back after every load, including one that failed.
    ShowPointerAfterLoading();
    SetLevelChangeInProgress(false);
    return result;
}

void CHLXGame_Quendara_Silverpane::ShowDrawnPointers(bool bPointer, bool bMagnifyingGlass)
{
    // Only the visibility bit of the first flag byte changes, and a null sprite is skipped. For
    // example, (false, false) hides both the drawn pointer and the magnifying glass.
    const auto setShown = [](CHLXSprite2D* pSprite, bool bShown) {
        if (pSprite != nullptr) {
            pSprite->m_ucFlagsA = static_cast<std::uint8_t>(bShown ? (pSprite->m_ucFlagsA | HLX_FLAG_A_VISIBLE)
                                                                   : (pSprite->m_ucFlagsA & ~HLX_FLAG_A_VISIBLE));
        }
    };
    setShown(GetCursorSprite(), bPointer);
    setShown(GetMirrorCursorSprite(), bMagnifyingGlass);
}

void CHLXGame_Quendara_Silverpane::ShowPointerAfterLoading()
{
    // The system arrow is used when there is no drawn cursor or the current player prefers it, and
    // both drawn pointers stay hidden.
    if (GetCursorSprite() == nullptr || CurrentPlayerPrefersSystemPointer()) {
        kit::Input::setSystemCursor(kit::CursorShape::Arrow);
        kit::Input::showSystemPointer(true);
        ShowDrawnPointers(false, false);
        return;
    }
    // The drawn pointer was hidden while the screen was built; a screen that opened a message
    // has already brought it back, the others need it back too or no pointer would show at all.
    RestoreGameCursor();
}

CHLXResult CHLXGame_Quendara_Silverpane::LoadPlayLevelWithAScene(std::int32_t iLevel, bool bShowLoading)
{
    SetLevelChangeInProgress(true);
    // A level without a scene is moved on to the first level that has one, and that level becomes
    // current again before the scene loads.
    const std::int32_t level = HLXFirstLevelWithAScene(iLevel, &GetSceneUIDOfLevel);
    if (level != iLevel) {
        CHLXResult result = SetCurrentGameLevel(level, bShowLoading, false);
        if (result.IsError()) {
            return result;
        }
    }
    // With no valid player the scene is mirrored; the final room never is.
    const CHLXPlayer* player = GetCurrentPlayer();
    // For example, a null player gives mirrored scenes, while a player whose OriginalScenes() is
    // true gives unmirrored ones.
    m_flow.bMirroredScenes = !(player != nullptr && player->OriginalScenes());
    if (HLXIsFinalScene(level)) {
        m_flow.bMirroredScenes = false;
    }
    return LoadMainPlayScreenLevelN(level, m_flow.bMirroredScenes, bShowLoading);
}

// ---- Leaving a level -------------------------------------------------------------------------------

CHLXResult CHLXGame_Quendara_Silverpane::UnloadCurrentGameLevel(bool bSave, bool bFlag, bool bStopMusic)
{
    std::int32_t nextByVisits = HLX_NO_VALUE;
    // The level reached by scene visits is stored before anything is unloaded. The next level it
    // also reports is discarded.
    m_iLevelBasedOnSceneVisits = GetCurrentGameLevelBasedOnSceneVisits(nextByVisits);
    m_pProgressMap->Leave();
    HLX_TO_DO("Move this into CHLXGame::UnloadCurrentGameLevel and call that here, too", 3, HLX_NOTE_NO_LIMIT, nullptr);
    if (bStopMusic) {
        StopMusic();
    }
    const std::int32_t level = GetCurrentGameLevel();
    m_pJournalBook->ForgetPageBeforeLevel();
    // A riddle screen stands in its play level's place; the scene went when the riddle came.
    if (m_pRiddleScreen->IsLoaded()) {
        // After unloading the riddle screen, the method returns at once, so no level-specific
        // unload runs for the play level underneath.
        CHLXResult result = m_pRiddleScreen->Unload();
        result.KeepFirstError(CleanupCommonScreenObjects());
        return result;
    }
    switch (level) {
    case HLX_LEVEL_MENU:
        return UnloadMenuScreen();
    case HLX_LEVEL_SPLASH:
    case HLX_LEVEL_TITLE:
    case HLX_LEVEL_GAME_OVER:
    case HLX_LEVEL_QUIT_BY_USER:
    case HLX_LEVEL_GAME_COMPLETED:
    case HLX_LEVEL_HIGH_SCORES:
    case HLX_LEVEL_STATISTICS:
    case HLX_LEVEL_CREDITS:
        return CleanupCommonScreenObjects();
    default:
        break;
    }
    if (HLXIsIntroLevel(level)) {
        return UnloadIntroScreenLevelN(level);
    }
    // Only play levels use bSave and bFlag. Every other level ignores them.
    if (HLXIsPlayLevel(level)) {
        return UnloadMainPlayScreenLevelN(level, bSave, bFlag);
    }
    return HLX_SUCCESS();
}

CHLXResult CHLXGame_Quendara_Silverpane::UnloadMenuScreen() { return CleanupCommonScreenObjects(); }

CHLXResult CHLXGame_Quendara_Silverpane::UnloadIntroScreenLevelN(std::int32_t iLevel)
{
    CHLXResult result = CleanupCommonScreenObjects();
    // Leaving the intro saves the game and its progress under the intro level's scene key.
    result.KeepFirstError(OnClosingCurrentGameLevel({.bSave = true,
                                                     .bRememberedFlag = false,
                                                     .bSaveProgress = true,
                                                     .bUpdateBest = false,
                                                     .bMarkScene = false,
                                                     .uiSceneKey = GetSceneUIDOfLevel(iLevel)}));
    return result;
}

// ---- Moving on ------------------------------------------------------------------------------------

CHLXResult CHLXGame_Quendara_Silverpane::LoadNextGameLevel(bool bStopMusic, bool bUnloadArgument)
{
    if (!IsReady()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    std::int32_t nextByVisits = HLX_NO_VALUE;
    // Two candidates are computed: the next level by scene visits and the framework's next level.
    // The first one can be HLX_NO_VALUE.
    m_iLevelBasedOnSceneVisits = GetCurrentGameLevelBasedOnSceneVisits(nextByVisits);
    bool blockFinished = false;
    std::int32_t visits = GetNextGameLevelBasedOnSceneVisits(blockFinished, false);
    bool frameworkFinished = false;
    std::int32_t next = GetNextGameLevel(frameworkFinished);
    // With no visits-based candidate, the framework's level and its finished flag stand in for
    // both.
    if (visits == HLX_NO_VALUE) {
        visits = next;
        blockFinished = frameworkFinished;
    }
    // If the visits level lies in a later block, the move jumps to the first level of that block
    // and announces a finished multi-scene block. For example, next in block 2 with visits in
    // block 3 gives the first level of block 3.
    if (HLXIsPlayLevel(next) && HLXIsPlayLevel(visits) && HLXBlockOfLevel(next) < HLXBlockOfLevel(visits)) {
        next = HLXFirstLevelOfBlock(HLXBlockOfLevel(visits));
        CHLXResult told = SetJustFinishedAMultiSceneBlock(true, next, true, next < HLX_FINAL_LEVEL ? 9 : 1);
        if (told.IsError()) {
            return told;
        }
    }
    // For a differences level, or for next 1 with visits 2, the journal page and the riddle follow
    // next instead of the visits level.
    if (HLXIsDifferencesLevel(next) || (next == 1 && visits == 2)) {
        visits = next;
    }
    if (visits == HLX_LEVEL_GAME_COMPLETED) {
        MarkGameCompleted();
    }
    // Pending window messages are processed first. A quit request returns before anything is
    // unloaded.
    GetWindow()->processMessages();
    if (GetWindow()->isQuitRequested()) {
        return HLX_RESULT(HLX_ALERT_SHUTDOWN_PENDING);
    }
    if (next == HLX_LEVEL_SPLASH) {
        return HLX_RESULT(HLX_ERR_UNDOCUMENTED);
    }
    if (HLXIsIntroLevel(next)) {
        // The music keeps running into an intro level whatever the caller asked.
        bStopMusic = false;
    }
    CHLXResult result = UnloadCurrentGameLevel(bUnloadArgument, false, bStopMusic);
    // The ended flag is cleared even when unloading failed.
    m_bLevelEnded = false;
    if (result.IsError()) {
        return result;
    }
    // A finished block at a riddle position loads a riddle screen instead of the next level. An
    // unload error takes precedence over the riddle's result.
    if (blockFinished && HLXIsRiddlePosition(next)) {
        m_iPlayState = HLX_PLAY_STATE_RIDDLE_TO_LOAD;
        SetGameInProgress(true);
        result = UnloadCurrentGameLevel(false, false, true);
        const CHLXResult riddle = LoadRiddleScreenLevelN(visits);
        m_iPlayState = HLX_PLAY_STATE_RIDDLE_START_MESSAGE;
        return result.IsError() ? result : riddle;
    }
    std::uint32_t now = 0;
    result = GetGameTimeInMsec(now);
    bool pageShown = false;
    if (result.IsSuccess()) {
        // A page shown before the level suppresses the loading screen and leaves the play state to
        // the page.
        result = ShowJournalPageBeforeLevelIfDue(visits, next, now, pageShown);
    }
    if (result.IsSuccess()) {
        result = SetCurrentLevelAndLoad(next, !pageShown, bStopMusic);
    }
    if (!pageShown) {
        m_iPlayState = HLX_PLAY_STATE_START_MESSAGE;
    }
    return result;
}

// ---- The journal's page before a level and the riddle screens --------------------------------------

CHLXResult CHLXGame_Quendara_Silverpane::ShowJournalPageBeforeLevelIfDue(std::int32_t iPageLevel, std::int32_t iLevel,
                                                                         std::uint32_t /*uiGameTime*/, bool& ref_bShown)
{
    // If the page is not shown and nothing changed the state, it moves on to the start message. A
    // state set by the book is kept.
    m_iPlayState = HLX_PLAY_STATE_LEVEL_LOADED;
    const CHLXResult result = SetUpDisplayPageInBook(iPageLevel, iLevel, true, false, ref_bShown);
    if (!ref_bShown && m_iPlayState == HLX_PLAY_STATE_LEVEL_LOADED) {
        m_iPlayState = HLX_PLAY_STATE_START_MESSAGE;
    }
    return result;
}

CHLXResult CHLXGame_Quendara_Silverpane::LoadRiddleScreenLevelN(std::int32_t iLevel)
{
    return m_pRiddleScreen->LoadRiddleScreenLevelN(iLevel);
}
