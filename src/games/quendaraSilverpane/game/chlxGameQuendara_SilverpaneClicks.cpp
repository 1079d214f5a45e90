// CHLXGame_Quendara_Silverpane: what a click means on each screen. The sprite manager finds what
// was hit; the buttons of the menu and of the overlays move the game on here. What a click on a
// scene object means comes with the play scene (screens/play/).
#include "chlxGameQuendara_Silverpane.h"

#include "hlxPlaySceneDefines.h"
#include "chlxSpriteManager.h"
#include "hlxOverlayDefines.h"
#include "hlxToDo.h"
#include "rules/hlxBlockRules.h"
#include "screens/map/chlxProgressMap.h"
#include "screens/journal/chlxJournalBook.h"
#include "screens/play/chlxPlayScene.h"
#include "screens/riddles/chlxRiddleScreen.h"

#include "kit/Window.h"

namespace {

// Inclusive range. OnButtonClicked tests it only after the overlay, player and map-marker checks,
// so an identifier in it opens the options picture panel only when none of those checks took it
// first.
constexpr std::uint32_t kOptionsButtonsFirst = 0xBA5EB51; // the play screen's options button and its neighbours
constexpr std::uint32_t kOptionsButtonsLast = 0xBA5EB53;
// Inclusive range. A click on any of these three identifiers makes OnButtonClicked return
// HLX_ERR_NOT_IMPLEMENTED, and that result goes back through OnMouseButtonDown.
constexpr std::uint32_t kUnusedButtonsFirst = 195423009;
constexpr std::uint32_t kUnusedButtonsLast = 195423011;

// Buttons a click presses on the open overlay as they are.
bool IsPressedOnTheOverlay(std::uint32_t uiButtonID)
{
    // OnButtonClicked tests this set before anything else. These identifiers therefore go straight
    // to the overlay's activation on every level, ahead of the player, map-marker and options
    // ranges.
    switch (uiButtonID) {
    case HLX_BUTTON_TIMED:
    case HLX_BUTTON_UNTIMED:
    case HLX_BUTTON_NEW_PLAYER:
    case HLX_BUTTON_DELETE_PLAYER:
    case HLX_BUTTON_DELETE_YES:
    case HLX_BUTTON_DELETE_NO:
    case HLX_BUTTON_YES:
    case HLX_BUTTON_NO:
    case HLX_BUTTON_CONTINUE:
    case HLX_BUTTON_5555_010C:
    case HLX_BUTTON_5555_011C:
    case HLX_BUTTON_OK:
        return true;
    default:
        return false;
    }
}

} // namespace

CHLXResult CHLXGame_Quendara_Silverpane::FindClickAnswer(const kit::EventRecord* pEvent, std::uint32_t& ref_uiAnswer)
{
    // The answer starts at 0, and a handler that hits nothing leaves it there. The intro-letter
    // fallback at the end relies on that 0.
    ref_uiAnswer = 0;
    // This returns before any state is touched, so bTitleClicked stays unset when there is no
    // sprite manager.
    if (GetSpriteManager() == nullptr) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    // These out-values are filled by the handlers but never read here. Only ref_uiAnswer leaves
    // this method.
    std::uint32_t goalID = 0;
    CHLXLocation4D location;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::int32_t placementValue = 0;
    const std::int32_t level = GetCurrentGameLevel();
    // This is set for every click on the splash or title screen, even one that hits nothing or
    // lands on an open overlay.
    if (level == HLX_LEVEL_SPLASH || level == HLX_LEVEL_TITLE) {
        m_flow.bTitleClicked = true;
    }
    // The buttons of an open overlay answer on every screen.
    if (IsOverlayMessageOpen()) {
        // This test comes before the level switch, so a message open over the High Scores, the
        // menu or a play level takes the click in place of the screen under it.
        return GetSpriteManager()->HandleObjectPopulatedScreenClick(pEvent, ref_uiAnswer, goalID, location, width,
                                                                    height, placementValue, false);
    }
    switch (level) {
    case HLX_LEVEL_SPLASH:
        return GetSpriteManager()->HandleSplashScreenClick(pEvent);
    case HLX_LEVEL_TITLE:
        return GetSpriteManager()->HandleObjectPopulatedScreenClick(pEvent, ref_uiAnswer, goalID, location, width,
                                                                    height, placementValue, false);
    case HLX_LEVEL_MENU:
        return GetSpriteManager()->HandleMenuScreenClick(pEvent, ref_uiAnswer, goalID, location, width, height,
                                                         placementValue, false);
    case HLX_LEVEL_QUIT_BY_USER:
        return GetSpriteManager()->HandleUserQuitScreenClick(pEvent);
    case HLX_LEVEL_GAME_OVER:
        return GetSpriteManager()->HandleGameOverScreenClick(pEvent);
    case HLX_LEVEL_HIGH_SCORES:
        // A click anywhere goes back to the menu.
        ref_uiAnswer = HLX_BUTTON_HIGH_SCORES;
        return HLX_SUCCESS();
    case HLX_LEVEL_STATISTICS:
    case HLX_LEVEL_CREDITS:
        // Never a screen of their own (their loaders lead to the High Scores and the menu); the
        // framework's handlers would end the game with "not implemented" on any click.
        return HLX_SUCCESS();
    default:
        break;
    }
    // This sits after the switch because a loaded riddle screen keeps its play level as the
    // current level. It must also come before the play-level test, or HandleMainPlayScreenClick
    // would take the riddle's clicks.
    if (m_pRiddleScreen->IsLoaded()) {
        return m_pRiddleScreen->FindClickAnswer(pEvent, ref_uiAnswer);
    }
    // The game-completed screen shares the play screen's hit testing with the play levels.
    if (level == HLX_LEVEL_GAME_COMPLETED || HLXIsPlayLevel(level)) {
        return GetSpriteManager()->HandleMainPlayScreenClick(pEvent, ref_uiAnswer, goalID, location, width, height,
                                                             placementValue, false);
    }
    // Intro levels, and any level not handled above, fall through to the generic object hit test.
    const CHLXResult result =
        GetSpriteManager()->HandleObjectPopulatedScreenClick(pEvent, ref_uiAnswer, goalID, location, width, height,
                                                             placementValue, false);
    // On the intro letter a click anywhere goes on.
    if (result.IsSuccess() && ref_uiAnswer == 0 && !IsOverlayMessageOpen()) {
        ref_uiAnswer = HLX_BUTTON_PLAY;
    }
    return result;
}

CHLXResult CHLXGame_Quendara_Silverpane::OnMouseButtonDown(kit::EventRecord* pEvent, std::int32_t)
{
    // A pointer event that arrives while another is being handled is dropped with success and is
    // not recorded.
    if (m_bInsidePointerHandler) {
        return HLX_SUCCESS();
    }
    // The event is recorded before the guard is raised, so an error here returns without ever
    // leaving m_bInsidePointerHandler set.
    CHLXResult result = RecordPointerEvent(pEvent);
    if (result.IsError()) {
        return result;
    }
    m_bInsidePointerHandler = true;
    std::uint32_t answer = 0;
    result = FindClickAnswer(pEvent, answer);
    // A left click on a button is the game's; anything else on a play level (objects, held items,
    // clicks on nothing) is the play scene's.
    if (result.IsSuccess() && pEvent->button == HLX_MOUSE_BUTTON_LEFT && HLXIsControlSpriteID(answer)) {
        result = OnButtonClicked(answer);
    } else if (result.IsSuccess() && HLXIsPlayLevel(GetCurrentGameLevel()) && !m_pProgressMap->IsShowing() &&
               !m_pRiddleScreen->IsLoaded()) {
        result = m_pPlayScene->OnMouseButtonDown(pEvent, GetCurrentGameLevel(), answer);
    }
    m_bInsidePointerHandler = false;
    return result;
}

CHLXResult CHLXGame_Quendara_Silverpane::OnButtonClicked(std::uint32_t uiButtonID)
{
    const std::int32_t level = GetCurrentGameLevel();
    // The order of the checks below decides which meaning wins when identifiers overlap. Moving a
    // check changes what a shared identifier does.
    if (IsPressedOnTheOverlay(uiButtonID)) {
        return OnHLXScreenOverlayMessageButtonActivation(uiButtonID);
    }
    if (uiButtonID >= HLX_BUTTON_PLAYER_1 && uiButtonID <= HLX_BUTTON_PLAYER_11) {
        // The player identifiers are treated as one contiguous range. SelectPlayerFromChangePlayer
        // turns them into player numbers 1 to 11.
        return SelectPlayerFromChangePlayer(uiButtonID);
    }
    // The third map marker shares its identifier with the options button's lower neighbour.
    if (HLXIsMapMarkerID(uiButtonID) && m_pProgressMap->IsShowing()) {
        // A marker counts only while the map is showing. Otherwise the shared identifier falls
        // through to the options range below.
        return ChooseMapLocation(uiButtonID);
    }
    if (uiButtonID >= kOptionsButtonsFirst && uiButtonID <= kOptionsButtonsLast) {
        return OpenOptionsScreenOverlayMessage(HLX_OPTIONS_PANEL_PICTURE);
    }
    if (uiButtonID >= kUnusedButtonsFirst && uiButtonID <= kUnusedButtonsLast) {
        return HLX_RESULT(HLX_ERR_NOT_IMPLEMENTED);
    }
    switch (uiButtonID) {
    case HLX_BUTTON_ORIGINAL_SCENES:
    case HLX_BUTTON_MIRRORED_SCENES:
        return ChooseVersionToPlay(uiButtonID);
    case HLX_BUTTON_PAGE_BACK:
    case HLX_BUTTON_PAGE_FORWARD:
        return TurnJournalPage(uiButtonID);
    case HLX_BUTTON_MAIN_MENU:
    case HLX_BUTTON_CONTINUE_TO_MENU:
        return GoToTheMenuFromOptions(uiButtonID);
    case HLX_BUTTON_MENU_YES: {
        // The overlay is closed first. On a play level, progress is saved and the scene unloaded
        // before the menu loads. KeepFirstError keeps the first failure but still runs every later
        // step, so the menu loads even when saving fails.
        CHLXResult result = OnHLXScreenOverlayMessageButtonActivation(uiButtonID);
        if (HLXIsPlayLevel(level)) {
            m_flow.bReturnToMenu = true;
            result.KeepFirstError(m_pPlayScene->SaveProgress());
            result.KeepFirstError(UnloadMainPlayScreenLevelN(level, false, false));
        }
        result.KeepFirstError(SetCurrentLevelAndLoad(HLX_LEVEL_MENU, true, true));
        return result;
    }
    case HLX_BUTTON_MENU_NO:
        return OnHLXScreenOverlayMessageButtonActivation(uiButtonID);
    case HLX_BUTTON_SKIP:
        // A running riddle screen takes the skip first. Next comes a running mini-game or any
        // differences level, through the play scene. Only otherwise is the button handed to the
        // overlay.
        if (m_iPlayState == HLX_PLAY_STATE_MINI_GAME_RUNNING && m_pRiddleScreen->IsLoaded()) {
            m_pRiddleScreen->RequestSkip();
            return HLX_SUCCESS();
        }
        if (m_iPlayState == HLX_PLAY_STATE_MINI_GAME_RUNNING || HLXIsDifferencesLevel(level)) {
            m_pPlayScene->RequestSkip();
            return HLX_SUCCESS();
        }
        return OnHLXScreenOverlayMessageButtonActivation(uiButtonID);
    case HLX_BUTTON_TUTORIAL_NEXT: {
        CHLXResult result = OnHLXScreenOverlayMessageButtonActivation(uiButtonID);
        // The tutorial state is set whatever the overlay's activation returned.
        m_iPlayState = HLX_PLAY_STATE_TUTORIAL_FIRST;
        return result;
    }
    case HLX_BUTTON_JOURNAL:
        // Opened from the menu, the journal starts at its first credits page. Opened anywhere
        // else, it starts at page 0.
        m_flow.iJournalPage = level == HLX_LEVEL_MENU ? HLX_JOURNAL_FIRST_CREDITS_PAGE : 0;
        return OpenTheBookJournalScreenOverlayMessage(false, false);
    case HLX_BUTTON_0000_057_A:
    case HLX_BUTTON_0000_057_B:
        // The slider follows the pointer until the button is let go.
        m_uiHeldSliderID = uiButtonID;
        // The first volume comes from the last recorded pointer x, before the pointer moves again.
        return SetVolumeFromOptionsSlider(uiButtonID, m_iLastPointerX);
    case HLX_BUTTON_0000_056_A:
    case HLX_BUTTON_0000_056_B:
        return ToggleOptionsCheckBox(uiButtonID);
    case HLX_BUTTON_CHANGE_PLAYER:
        return LoadChangeUserScreenOverlayMessage();
    case HLX_BUTTON_PLAY:
        return StartPlaying();
    case HLX_BUTTON_HIGH_SCORES:
        // The menu's button opens the figures; a click on the figures closes them.
        return SetCurrentLevelAndLoad(level == HLX_LEVEL_HIGH_SCORES ? HLX_LEVEL_MENU : HLX_LEVEL_HIGH_SCORES, true,
                                      false);
    case HLX_BUTTON_QUIT:
        // Quitting is reported only as the alert in the returned result. Nothing is unloaded or
        // saved here.
        return HLX_RESULT(HLX_ALERT_USER_SHUTDOWN);
    default:
        // An unknown identifier is noted and treated as success, so the click does not fail the
        // pointer handler.
        HLX_TO_DO("Unknown button just got clicked!", 4, HLX_NOTE_NO_LIMIT, nullptr);
        return HLX_SUCCESS();
    }
}

CHLXResult CHLXGame_Quendara_Silverpane::StartPlaying()
{
    const std::int32_t level = GetCurrentGameLevel();
    // Only the menu or an intro level can start play. Any other level returns HLX_ERR_LEVEL_STATE
    // without changing anything.
    if (level != HLX_LEVEL_MENU && !HLXIsIntroLevel(level)) {
        return HLX_RESULT(HLX_ERR_LEVEL_STATE);
    }
    bool resume = false;
    // The flag GetNextGameLevel fills in is not used here.
    const std::int32_t next = GetNextGameLevel(resume);
    // Music is kept only from an intro level to another intro level. For example, from the menu
    // the current level is not an intro, so bStopMusicOnLevelEnd becomes true.
    m_flow.bStopMusicOnLevelEnd = !(HLXIsIntroLevel(level) && HLXIsIntroLevel(next));
    CHLXResult result = HLX_SUCCESS();
    if (level == HLX_LEVEL_MENU) {
        result = PlaySoundEffect(HLX_LEVEL_START_SOUND, HLX_LEVEL_START_SOUND_VOLUME);
    } else if (HLXIsPlayLevel(next)) {
        // A second click while the first level is starting does nothing.
        if (m_flow.bPlayStarting) {
            return HLX_SUCCESS();
        }
        m_flow.bPlayStarting = true;
        result = PlaySoundEffect(HLX_LEVEL_START_SOUND, HLX_LEVEL_START_SOUND_VOLUME);
    }
    // The level is not loaded here. Raising m_bLevelEnded marks it ended, and LoadNextGameLevel
    // clears the flag after unloading.
    m_bLevelEnded = true;
    return result;
}

CHLXResult CHLXGame_Quendara_Silverpane::GoToTheMenuFromOptions(std::uint32_t uiButtonID)
{
    CHLXResult result = OnHLXScreenOverlayMessageButtonActivation(uiButtonID);
    const std::int32_t level = GetCurrentGameLevel();
    // During active play the menu is not entered yet. A leave-scene question offers
    // HLX_BUTTON_MENU_YES and HLX_BUTTON_MENU_NO, and the yes case in OnButtonClicked does the
    // save and unload.
    if (HLXIsPlayLevel(level) && m_iPlayState != HLX_PLAY_STATE_NONE) {
        std::uint32_t now = 0;
        result.KeepFirstError(GetGameTimeInMsec(now));
        result.KeepFirstError(HLXScreenOverlayMessage({.text = HLX_LEAVE_SCENE_QUESTION,
                                                       .uiStartTimeInMsec = now,
                                                       .iWidth = HLX_GAME_OVERLAY_LARGE_WIDTH,
                                                       .iHeight = HLX_GAME_OVERLAY_LARGE_HEIGHT,
                                                       .iFontSize = HLX_FONT_20_PIXEL_HEIGHT,
                                                       .uiFirstButtonID = HLX_BUTTON_MENU_YES,
                                                       .uiSecondButtonID = HLX_BUTTON_MENU_NO}));
        return result;
    }
    if (HLXIsPlayLevel(level)) {
        // A play level with no play state is left at once. The state is reset to the start message
        // for the next time play loads.
        m_flow.bReturnToMenu = true;
        m_iPlayState = HLX_PLAY_STATE_START_MESSAGE;
    }
    // This unloads without saving and keeps the music running.
    result.KeepFirstError(UnloadCurrentGameLevel(false, false, false));
    result.KeepFirstError(SetCurrentLevelAndLoad(HLX_LEVEL_MENU, true, true));
    return result;
}

CHLXResult CHLXGame_Quendara_Silverpane::SelectPlayerFromChangePlayer(std::uint32_t uiButtonID)
{
    // The mode is remembered because a change of full-screen mode after the switch reloads the
    // whole menu instead of reshowing the change-player overlay.
    const bool fullScreenBefore = IsFullScreen();
    // Player numbers are 1-based. HLX_BUTTON_PLAYER_1 gives 1, and the eleventh identifier gives
    // 11.
    CHLXResult result = SwitchPlayer(uiButtonID - HLX_BUTTON_PLAYER_1 + 1);
    result.KeepFirstError(OnHLXScreenOverlayMessageButtonActivation(uiButtonID));
    if (result.IsError()) {
        return result;
    }
    if (IsFullScreen() != fullScreenBefore) {
        return SetCurrentLevelAndLoad(HLX_LEVEL_MENU, true, true);
    }
    return LoadChangeUserScreenOverlayMessage();
}

CHLXResult CHLXGame_Quendara_Silverpane::TurnJournalPage(std::uint32_t uiButtonID)
{
    CHLXResult result = OnHLXScreenOverlayMessageButtonActivation(uiButtonID);
    // A journal the game opened by itself has no pages to turn.
    if (m_flow.bJournalOpenedByGame || IsOverlayMessageOpen()) {
        return result;
    }
    const bool forward = uiButtonID == HLX_BUTTON_PAGE_FORWARD;
    // There is no range check here. The new page number goes to the journal book as it is.
    m_flow.iJournalPage += forward ? 1 : -1;
    result.KeepFirstError(OpenTheBookJournalScreenOverlayMessage(true, forward));
    return result;
}

CHLXResult CHLXGame_Quendara_Silverpane::OpenTheBookJournalScreenOverlayMessage(bool bPlayPageSound, bool bForward)
{
    // Opens at the page number held in m_flow.iJournalPage, which OnButtonClicked and
    // TurnJournalPage keep up to date.
    return m_pJournalBook->OpenTheBookJournalScreenOverlayMessage(m_flow.iJournalPage, bPlayPageSound, bForward);
}

CHLXResult CHLXGame_Quendara_Silverpane::SetUpDisplayPageInBook(std::int32_t iPageLevel, std::int32_t iLevel,
                                                                bool bPlainText, bool bPresentOverOverlay,
                                                                bool& ref_bShown)
{
    return m_pJournalBook->SetUpDisplayPageInBook(iPageLevel, iLevel, bPlainText, bPresentOverOverlay, ref_bShown);
}

CHLXResult CHLXGame_Quendara_Silverpane::EliminateAllSlashMarkSpritesButKeepCol1Row1AndCol1Row2AndChangeTheirText(
    std::uint32_t uiGameTime, std::uint32_t uiSceneUID, const std::string& text)
{
    return m_pJournalBook->EliminateAllSlashMarkSpritesButKeepCol1Row1AndCol1Row2AndChangeTheirText(uiGameTime,
                                                                                                    uiSceneUID, text);
}
