// CHLXGame_Quendara_Silverpane: the game's answer to an overlay button, clicked or typed. Every
// overlay answer of every screen comes through here and moves the screens and the play states on.
#include "chlxGameQuendara_Silverpane.h"

#include "hlxPlaySceneDefines.h"
#include "hlxOverlayDefines.h"
#include "rules/hlxBlockRules.h"
#include "rules/hlxRanksAndStatistics.h"
#include "screens/map/chlxProgressMap.h"
#include "screens/play/chlxPlayScene.h"

#include "kit/Input.h"
#include "kit/Window.h"

namespace {

constexpr int kFullVolume = 100;

// The buttons whose answer moves the game on; every other one ends the handling.
bool MovesTheGameOn(std::uint32_t uiButtonID)
{
    // True for the fixed set of answers listed below, for the eleven player-slot buttons in the
    // inclusive range from HLX_BUTTON_PLAYER_1 to HLX_BUTTON_PLAYER_11, and for any map marker, so
    // choosing a location on the progress map reaches the play-state step.
    switch (uiButtonID) {
    case HLX_BUTTON_CONTINUE:
    case HLX_BUTTON_5555_010C:
    case HLX_BUTTON_5555_011C:
    case HLX_BUTTON_OK:
    case HLX_BUTTON_SKIP:
    case HLX_BUTTON_TIMED:
    case HLX_BUTTON_UNTIMED:
    case HLX_BUTTON_ORIGINAL_SCENES:
    case HLX_BUTTON_MIRRORED_SCENES:
    case HLX_BUTTON_NEW_PLAYER:
    case HLX_BUTTON_DELETE_PLAYER:
    case HLX_BUTTON_DELETE_YES:
    case HLX_BUTTON_DELETE_NO:
        return true;
    default:
        return (uiButtonID >= HLX_BUTTON_PLAYER_1 && uiButtonID <= HLX_BUTTON_PLAYER_11) ||
               HLXIsMapMarkerID(uiButtonID);
    }
}

// These four answers go on only when nothing before the play-state step failed. An error from
// reading the game time or from the framework's own handler stops them at the check further down.
bool NeedsNoErrorFirst(std::uint32_t uiButtonID)
{
    return uiButtonID == HLX_BUTTON_CONTINUE || uiButtonID == HLX_BUTTON_5555_010C ||
           uiButtonID == HLX_BUTTON_5555_011C || uiButtonID == HLX_BUTTON_OK;
}

} // namespace

CHLXResult CHLXGame_Quendara_Silverpane::OnHLXScreenOverlayMessageButtonActivation(std::uint32_t uiButtonID)
{
    // Answers need a running game (or the loose start before a profile exists).
    if (!IsReady(false) && !IsReadyLoose(false)) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    // Both resets run for every answer that gets past the readiness check, including answers that
    // are then ignored.
    ClearGraphicsReloaded();
    SetScreenHoldsPause(false);
    // A key or click for a button the open overlay does not show does nothing, except Continue.
    // The locked Mirrored Scenes button only says that the version is locked: the question stays.
    if (uiButtonID == HLX_BUTTON_MIRRORED_LOCKED ||
        (uiButtonID != HLX_BUTTON_CONTINUE && FindOverlaySprite(uiButtonID) == nullptr &&
         m_pProgressMap->LevelOfMarker(uiButtonID) == HLX_NO_VALUE)) {
        return HLX_SUCCESS();
    }
    std::uint32_t now = 0;
    // The time-read result is the start of the running result; each later KeepFirstError call
    // keeps whichever error came first.
    CHLXResult result = GetGameTimeInMsec(now);
    const std::int32_t level = GetCurrentGameLevel();
    // The framework answers the quit prompt and the name entry first; a closed prompt gives back the screen it covered.
    if (!IsNameEntryActive()) {
        // The prompt's state is read before the framework handles the answer, so the code can tell
        // when this answer has just closed the prompt.
        const bool promptWasOpen = IsQuitPromptOpen();
        result.KeepFirstError(CHLXGame::OnHLXScreenOverlayMessageButtonActivation(uiButtonID));
        // The prompt closed without a confirmed quit, so the covered screen is rebuilt. A play
        // level still in its loading or start-overlay state gets its resources reloaded. The menu
        // is unloaded and loaded again, with both next-level overrides reset first.
        if (promptWasOpen && !IsQuitPromptOpen() && !IsQuitConfirmed()) {
            if (HLXIsPlayLevel(level) &&
                (m_iPlayState == HLX_PLAY_STATE_LEVEL_LOADED || m_iPlayState == HLX_PLAY_STATE_START_OVERLAY)) {
                result.KeepFirstError(ReloadAllResources(now, false));
            } else if (level == HLX_LEVEL_MENU) {
                result.KeepFirstError(UnloadMenuScreen());
                m_flow.aiNextLevelOverride = {HLX_NO_NEXT_LEVEL_OVERRIDE, HLX_NO_NEXT_LEVEL_OVERRIDE};
                result.KeepFirstError(SetCurrentLevelAndLoad(HLX_LEVEL_MENU, true, false));
            }
        }
        // On the game-completed screen, Yes and No return straight away and skip everything below,
        // including the journal reset and the play-state step.
        if (!IsQuitPromptOpen() && level == HLX_LEVEL_GAME_COMPLETED) {
            if (uiButtonID == HLX_BUTTON_YES) {
                return LoadGameCompletedAndStartingNewGame(now);
            }
            if (uiButtonID == HLX_BUTTON_NO) {
                return SetCurrentLevelAndLoad(HLX_LEVEL_MENU, true, true);
            }
        }
    }
    // Any answer but a page turn ends a journal the game opened on its own.
    if (uiButtonID != HLX_BUTTON_PAGE_BACK && uiButtonID != HLX_BUTTON_PAGE_FORWARD) {
        // Page turns leave the game-opened journal flag alone, so the reader can leaf through a
        // journal the game opened without closing it.
        m_flow.bJournalOpenedByGame = false;
    }
    // Only answers that move the game on go further; some wait for a clean answer above.
    if (!MovesTheGameOn(uiButtonID) || (NeedsNoErrorFirst(uiButtonID) && result.IsError())) {
        return result;
    }
    // The game counts as in progress again only once the next screen runs.
    // (The play scene starts its state timers afresh when a level loads.)
    SetGameInProgress(false);
    // Each answer's own way on.
    switch (uiButtonID) {
    case HLX_BUTTON_NEW_PLAYER: {
        bool room = false;
        // Name entry for a new player starts here; its typed answers come back through the
        // IsNameEntryActive branch below.
        return GetUsernameFromUser(room);
    }
    case HLX_BUTTON_DELETE_PLAYER:
        return LoadConfirmDeleteUserScreenOverlayMessage(now);
    case HLX_BUTTON_DELETE_YES:
        // If deleting the profile fails, the delete question is left as it is and the error is
        // returned. Only a successful delete reopens the change-player dialog.
        result = DeleteCurrentPlayerProfile(true, false);
        if (result.IsError()) {
            return result;
        }
        return ReopenChangePlayer();
    case HLX_BUTTON_DELETE_NO:
        return ReopenChangePlayer();
    case HLX_BUTTON_ORIGINAL_SCENES:
    case HLX_BUTTON_MIRRORED_SCENES:
        // The version buttons end the pending mode choice here. ChooseVersionToPlay makes the
        // actual choice before it re-enters this handler with the same button.
        SetModeChoicePending(false);
        return result;
    default:
        break;
    }
    // While a play-mode choice is pending after completion, the answer that got this far is taken
    // as the mode choice, and the version question follows.
    if (m_flow.bChoosePlayModePending) {
        return AskPlayModeAfterCompletion(uiButtonID, now);
    }
    if (IsNameEntryActive()) {
        bool accepted = false;
        // A rejected name returns with success and leaves name entry open for another try. An
        // accepted name moves on to the version question, and this is not treated as the
        // after-completion case.
        result = ConfirmUsernameFromUser(uiButtonID, accepted);
        if (result.IsError() || !accepted) {
            return result;
        }
        return AskForTheVersionToPlay(now, false);
    }
    // Every other answer that moves the game on advances the current play state by one step.
    return StepPlayState(uiButtonID, now);
}

CHLXResult CHLXGame_Quendara_Silverpane::ReopenChangePlayer()
{
    // Name entry (the delete question runs inside it) ends; the change-player dialog comes back.
    EndNameEntry();
    // The dialog's load result is what the delete-player branches return.
    return LoadChangeUserScreenOverlayMessage();
}

// ---- The play-mode question ---------------------------------------------------------------------

CHLXResult CHLXGame_Quendara_Silverpane::AskPlayModeAfterCompletion(std::uint32_t uiButtonID, std::uint32_t uiGameTime)
{
    // The flag is cleared first so that the next answer, the version button, does not come back
    // into this branch.
    m_flow.bChoosePlayModePending = false;
    ChoosePlayMode(uiButtonID);
    // Marking the mode choice as pending is what lets ChooseVersionToPlay act on the version
    // button that answers the question below.
    SetModeChoicePending(true);
    return AskForTheVersionToPlay(uiGameTime, true);
}

bool CHLXGame_Quendara_Silverpane::IsMirroredVersionLocked(bool bAfterCompletion) const
{
    // Once the mirrored scenes are unlocked, the mirrored version is never locked.
    if (AreMirroredScenesUnlocked()) {
        return false;
    }
    const CHLXPlayer* player = GetCurrentPlayer();
    // When still locked, the mirrored version is only offered after completion to a player with at
    // least one score. For example, after completion with 2 scores this returns false; with 0
    // scores, or outside completion, it returns true.
    return !(bAfterCompletion && player != nullptr && player->m_uiScoresCount > 0);
}

CHLXResult CHLXGame_Quendara_Silverpane::AskForTheVersionToPlay(std::uint32_t uiGameTime, bool bAfterCompletion)
{
    const bool locked = IsMirroredVersionLocked(bAfterCompletion);
    std::string text = HLX_CHOOSE_VERSION_TEXT;
    // A locked question gets an extra line of text and the MIRRORED_LOCKED button. The handler
    // ignores that button, so the question stays open until Original Scenes is chosen.
    if (locked) {
        text += HLX_CHOOSE_VERSION_LOCKED_TEXT;
    }
    return HLXScreenOverlayMessage(
        {.text = text,
         .uiStartTimeInMsec = uiGameTime,
         .panel = HLXOverlayPanel::ExtraLarge,
         .iWidth = HLX_VERSION_QUESTION_WIDTH,
         .iHeight = HLX_VERSION_QUESTION_HEIGHT,
         .bCentred = true,
         .iFontSize = HLX_QUESTION_FONT_SIZE,
         .uiFirstButtonID = HLX_BUTTON_ORIGINAL_SCENES,
         .uiSecondButtonID = locked ? HLX_BUTTON_MIRRORED_LOCKED : HLX_BUTTON_MIRRORED_SCENES,
         .bWrap = true,
         .bClearOverlaySprites = true});
}

CHLXResult CHLXGame_Quendara_Silverpane::ChooseVersionToPlay(std::uint32_t uiButtonID)
{
    // The call does nothing unless a mode choice is pending and the answer is one of the two
    // version buttons.
    if (!IsModeChoicePending() ||
        (uiButtonID != HLX_BUTTON_ORIGINAL_SCENES && uiButtonID != HLX_BUTTON_MIRRORED_SCENES)) {
        return HLX_SUCCESS();
    }
    SetModeChoicePending(false);
    const bool unlocked = AreMirroredScenesUnlocked();
    std::string name = GetEnteredName();
    const CHLXPlayer* current = GetCurrentPlayer();
    // When the scenes are unlocked, or the entered name is still the new-player placeholder, the
    // current player's name is used instead of the entered one. It is cut to at most
    // HLX_NAME_ENTRY_MAX_KEPT characters, and substr keeps shorter names whole.
    if ((unlocked || name == HLX_NEW_PLAYER_NAME) && GetPlayersCount() > 0 && current != nullptr) {
        name = current->Name().substr(0, HLX_NAME_ENTRY_MAX_KEPT);
    }
    // The switch takes its timed setting from the earlier play-mode choice. It takes the scene
    // version from the button: Original Scenes gives true, Mirrored Scenes gives false.
    CHLXResult result = SwitchPlayer(name, {.bSetModes = true,
                                            .bTimedPlay = IsTimedPlayChosen(),
                                            .bOriginalScenes = uiButtonID == HLX_BUTTON_ORIGINAL_SCENES});
    if (result.IsError()) {
        return result;
    }
    // The re-entry runs the common answer steps for the version button. There the button only
    // clears the pending choice again, and the result is held until the unlock reset below has
    // run.
    result = OnHLXScreenOverlayMessageButtonActivation(uiButtonID);
    // The unlock is used up once it has served. The player's game is marked as having no level in
    // progress and as not in progress before the menu loads.
    if (unlocked) {
        SetMirroredScenesUnlocked(false);
        if (CHLXPlayer* player = GetCurrentPlayer()) {
            player->m_CurrentGame.m_iLevelInProgress = HLX_NO_VALUE;
            player->m_CurrentGame.SetFlag(HLX_SCORE_FLAG_GAME_IN_PROGRESS, false);
        }
    }
    if (result.IsError()) {
        return result;
    }
    // The menu is loaded only after the unlock reset, and only when the re-entry succeeded.
    return SetCurrentLevelAndLoad(HLX_LEVEL_MENU, true, false);
}

// ---- Level statistics ------------------------------------------------------------------------------

CHLXResult CHLXGame_Quendara_Silverpane::ShowLevelStatistics(std::uint32_t uiGameTime)
{
    // A skipped level shows none.
    if (m_pPlayScene->IsSkipRequested()) {
        // The skip request is cleared here, so a later level's statistics are not suppressed by
        // it.
        m_pPlayScene->ClearSkipRequest();
        return HLX_SUCCESS();
    }
    CHLXPlayer* player = GetCurrentPlayer();
    const bool finalLevel = GetCurrentGameLevel() == HLX_FINAL_LEVEL;
    const bool statisticsOn = player != nullptr && player->m_CurrentGame.IsFlagSet(HLX_SCORE_FLAG_DEFAULT_ON);
    // Statistics appear only for a player whose default-on flag is set, or on the final level
    // whatever that flag says.
    if (!statisticsOn && !finalLevel) {
        return HLX_SUCCESS();
    }
    HLXLevelStatistics statistics;
    statistics.bFinalLevel = finalLevel;
    statistics.uiSearchTimeInMsec = m_pPlayScene->GetSearchTimeInMsec();
    statistics.uiListedItems = m_pPlayScene->GetClueItemsCount();
    statistics.iLevelBasedOnVisits = LevelByVisits();
    // A game score of zero or below is shown as 0, so the unsigned cast never turns a negative
    // score into a very large value.
    statistics.uiGameScoreInSeconds = player != nullptr && player->m_CurrentGame.m_iGameScore > 0
                                          ? static_cast<std::uint32_t>(player->m_CurrentGame.m_iGameScore)
                                          : 0;
    std::uint32_t firstButton = HLX_BUTTON_CONTINUE;
    std::uint32_t secondButton = 0;
    // On level 1, when neither bit of the two-bit setting is set yet, the first bit is set and the
    // skip note is added. The buttons become OK and Skip, and later visits show Continue only
    // because the setting is no longer zero.
    if (GetCurrentGameLevel() == 1 && player != nullptr &&
        (player->m_CurrentGame.m_ucFlags & HLX_SCORE_FLAG_TWO_BIT_SETTING) == 0) {
        player->m_CurrentGame.m_ucFlags =
            static_cast<std::uint8_t>(player->m_CurrentGame.m_ucFlags | HLX_SCORE_FLAG_TWO_BIT_SETTING_FIRST);
        statistics.bAddSkipNote = true;
        firstButton = HLX_BUTTON_OK;
        secondButton = HLX_BUTTON_SKIP;
    }
    // The opaque picture is requested just before the statistics message that draws it.
    DrawNextOverlayPictureOpaque();
    return HLXScreenOverlayMessage({.text = HLXLevelStatisticsText(statistics),
                                    .uiStartTimeInMsec = uiGameTime,
                                    .panel = HLXOverlayPanel::ExtraLarge,
                                    .iWidth = HLX_GAME_OVERLAY_LARGE_WIDTH,
                                    .iHeight = HLX_GAME_OVERLAY_EXTRA_LARGE_HEIGHT,
                                    .bCentred = true,
                                    .iFontSize = HLX_FONT_20_PIXEL_HEIGHT,
                                    .uiFirstButtonID = firstButton,
                                    .uiSecondButtonID = secondButton,
                                    .bQuoteDescription = true,
                                    .bWrap = true,
                                    .bClearOverlaySprites = true});
}

// ---- Informational messages of the play screen ----------------------------------------------------

CHLXResult CHLXGame_Quendara_Silverpane::ShowInformationalMessage(std::uint32_t uiGameTime, bool bShardBoxHint,
                                                                  bool bTooManyTokens)
{
    if (!IsReady()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    if (!bShardBoxHint && !bTooManyTokens) {
        return HLX_SUCCESS();
    }
    // The sound's result comes first, so an error from the overlay is kept only if the sound
    // succeeded.
    CHLXResult result = PlaySoundEffect(HLX_INFORMATIONAL_MESSAGE_SOUND, kFullVolume);
    HLXOverlayMessageOptions options{.uiStartTimeInMsec = uiGameTime,
                                     .bCentred = true,
                                     .uiFirstButtonID = HLX_BUTTON_CONTINUE,
                                     .bWrap = true};
    // If both hints are asked for, the shard-box verse wins and the token message is not shown.
    if (bShardBoxHint) {
        options.text = HLX_SHARD_BOX_VERSE;
        options.panel = HLXOverlayPanel::Picture;
        options.picture = HLX_SHARD_BOX_VERSE_PICTURE;
        options.iWidth = 466;
        options.iHeight = 299;
        options.iFontSize = 13;
        // These colour parts are byte values divided by 255, so 93 becomes about 0.365.
        options.fRed = 93.0f / 255.0f;
        options.fGreen = 63.0f / 255.0f;
        options.fBlue = 43.0f / 255.0f;
    } else {
        options.text = HLX_TOO_MANY_TOKENS_TEXT;
        options.panel = HLXOverlayPanel::Large;
        options.iWidth = HLX_GAME_OVERLAY_LARGE_WIDTH;
        options.iHeight = HLX_GAME_OVERLAY_LARGE_HEIGHT;
        options.iFontSize = 24;
        options.fRed = 0.9137f;
        options.fGreen = 0.8392f;
        options.fBlue = 0.751f;
    }
    result.KeepFirstError(HLXScreenOverlayMessage(options));
    return result;
}

// ---- The play-state step -----------------------------------------------------------------------------

CHLXResult CHLXGame_Quendara_Silverpane::StepPlayState(std::uint32_t uiButtonID, std::uint32_t uiGameTime)
{
    const bool skip = uiButtonID == HLX_BUTTON_SKIP;
    const std::int32_t level = GetCurrentGameLevel();
    const std::int32_t visits = LevelByVisits();
    CHLXResult result = HLX_SUCCESS();
    // Each answer moves the play state at most one step. States not listed in this switch, outside
    // the tutorial range, are left as they are and return success.
    switch (m_iPlayState) {
    case HLX_PLAY_STATE_LEVEL_LOADED:
        m_iPlayState = HLX_PLAY_STATE_START_OVERLAY;
        break;
    case HLX_PLAY_STATE_START_OVERLAY:
        m_iPlayState = HLX_PLAY_STATE_START_MESSAGE;
        break;
    case HLX_PLAY_STATE_START_MESSAGE:
        // A Skip answer on the start message, or any level but level 1, goes straight to
        // searching. Only level 1 without Skip enters the tutorial.
        m_iPlayState = (!skip && level == 1) ? HLX_PLAY_STATE_TUTORIAL_FIRST : HLX_PLAY_STATE_SEARCHING;
        break;
    case HLX_PLAY_STATE_TUTORIAL_LAST:
    case HLX_PLAY_STATE_REWARD_SHOWN:
    case HLX_PLAY_STATE_PORTRAIT_LANDED:
        m_iPlayState = HLX_PLAY_STATE_SEARCHING;
        break;
    case HLX_PLAY_STATE_SEARCHING:
        result = Resume();
        break;
    case HLX_PLAY_STATE_TIME_RAN_OUT:
        result = m_pPlayScene->RestartBlockAfterTimeRanOut();
        break;
    case HLX_PLAY_STATE_ALL_FOUND:
        // When the finished level is the last of its block, its scene's visit number is set to
        // HLX_BONUS_VISIT_NUMBER before the riddle check.
        if (HLXIsLastLevelOfBlock(level)) {
            // The bonus search counts as the scene's third visit: the block is done.
            SetSceneVisitNumber(GetSceneUIDOfLevel(level), HLX_BONUS_VISIT_NUMBER);
        }
        // The state changes before the statistics are shown, so the answer to the statistics
        // overlay steps from the new state.
        if (HLXIsRiddlePosition(visits)) {
            m_iPlayState = HLX_PLAY_STATE_RIDDLE_TO_LOAD;
            SetGameInProgress(true);
        } else {
            m_iPlayState = HLX_PLAY_STATE_LEAVE_FOR_MAP;
            SetGameInProgress(false);
        }
        result = ShowLevelStatistics(uiGameTime);
        break;
    case HLX_PLAY_STATE_RIDDLE_TO_LOAD: {
        SetGameInProgress(true);
        // Both the unload and the riddle load always run, and the state moves on even if they
        // fail. An unload error is reported in place of the riddle result.
        result = UnloadCurrentGameLevel(true, false, true);
        const CHLXResult riddle = LoadRiddleScreenLevelN(visits);
        m_iPlayState = HLX_PLAY_STATE_RIDDLE_START_MESSAGE;
        if (result.IsSuccess()) {
            result = riddle;
        }
        break;
    }
    case HLX_PLAY_STATE_RIDDLE_START_MESSAGE:
    case HLX_PLAY_STATE_RIDDLE_SECOND_MESSAGE:
        // The two riddle messages run in order: the start message leads to the second message, and
        // the second leads to the running mini-game.
        m_iPlayState = m_iPlayState == HLX_PLAY_STATE_RIDDLE_START_MESSAGE ? HLX_PLAY_STATE_RIDDLE_SECOND_MESSAGE
                                                                           : HLX_PLAY_STATE_MINI_GAME_RUNNING;
        SetGameInProgress(true);
        break;
    case HLX_PLAY_STATE_MINI_GAME_RUNNING:
        if (skip) {
            // ShowLevelStatistics clears a pending skip request and shows no statistics while one
            // is set.
            m_pPlayScene->RequestSkip();
        }
        result = Resume();
        SetGameInProgress(true);
        break;
    case HLX_PLAY_STATE_LEAVE_FOR_MAP:
    case HLX_PLAY_STATE_LEAVE_FOR_MAP_FROM_NEXT_LEVEL:
    case HLX_PLAY_STATE_LEAVE_FOR_MAP_AFTER_MINI_GAME:
        result = LeaveForTheMap(skip, uiGameTime);
        break;
    case HLX_PLAY_STATE_NONE:
    case HLX_PLAY_STATE_MAP_LOCATION_CHOSEN:
        result = GoOnFromTheMap(skip, uiGameTime);
        break;
    default:
        // States from TUTORIAL_FIRST up to but not including TUTORIAL_LAST step through the
        // tutorial. TUTORIAL_LAST itself goes back to searching in the case above.
        if (m_iPlayState >= HLX_PLAY_STATE_TUTORIAL_FIRST && m_iPlayState < HLX_PLAY_STATE_TUTORIAL_LAST) {
            result = StepTutorial(skip);
        }
        break;
    }
    return result;
}

CHLXResult CHLXGame_Quendara_Silverpane::StepTutorial(bool bSkip)
{
    if (!bSkip) {
        const CHLXPlayer* player = GetCurrentPlayer();
        const bool untimed = player == nullptr || !player->TimedPlay();
        // Tutorial step 3 (play state 8) shows the clock, which an untimed player does not have.
        m_iPlayState =
            (m_iPlayState + 1 == HLX_PLAY_STATE_TUTORIAL_CLOCK_STEP && untimed) ? m_iPlayState + 2 : m_iPlayState + 1;
        return HLX_SUCCESS();
    }
    m_iPlayState = HLX_PLAY_STATE_SEARCHING;
    // Skipping the tutorial goes straight to searching and gives HLX_TUTORIAL_SKIP_HINT_TOKENS
    // tokens.
    return TopUpHintTokens(HLX_TUTORIAL_SKIP_HINT_TOKENS);
}

CHLXResult CHLXGame_Quendara_Silverpane::TopUpHintTokens(std::uint32_t uiTokens)
{
    // The tokens live in the play level's holder, which the play scene fills.
    std::uint32_t now = 0;
    CHLXResult result = GetGameTimeInMsec(now);
    // The scene's top-up still runs when reading the game time failed; the time error is the one
    // reported.
    result.KeepFirstError(m_pPlayScene->TopUpHintTokens(uiTokens, now));
    return result;
}

CHLXResult CHLXGame_Quendara_Silverpane::LeaveForTheMap(bool bSkip, std::uint32_t uiGameTime)
{
    CHLXPlayer* player = GetCurrentPlayer();
    // A Skip in the plain leave-for-map state turns off the player's default-on statistics flag.
    // The other two leave-for-map states ignore Skip.
    if (bSkip && m_iPlayState == HLX_PLAY_STATE_LEAVE_FOR_MAP && player != nullptr) {
        player->m_CurrentGame.SetFlag(HLX_SCORE_FLAG_DEFAULT_ON, false);
    }
    return HandleGoingToProgressMapRoom(uiGameTime, true, true, false);
}

CHLXResult CHLXGame_Quendara_Silverpane::GoOnFromTheMap(bool bSkip, std::uint32_t uiGameTime)
{
    if (GetWindow() != nullptr) {
        GetWindow()->clear(0x000000);
    }
    // Nothing else runs if unloading the current level fails.
    CHLXResult result = UnloadCurrentGameLevel(false, false, false);
    if (result.IsError()) {
        return result;
    }
    if (bSkip) {
        std::int32_t level = GetCurrentGameLevel();
        // When the current level is not a play level, the level saved as in progress in the
        // player's game is used. If that is not a play level either, the skip ends here.
        if (!HLXIsPlayLevel(level)) {
            const CHLXPlayer* player = GetCurrentPlayer();
            level = player != nullptr ? player->m_CurrentGame.m_iLevelInProgress : HLX_NO_VALUE;
        }
        if (!HLXIsPlayLevel(level)) {
            return result;
        }
        // blockEnd is the first level after the level's block: if a block started at level 4 and
        // held 3 levels, blockEnd would be 7.
        const std::int32_t blockEnd = HLXFirstLevelOfBlock(HLXBlockOfLevel(level)) + HLX_LEVELS_PER_BLOCK;
        result = SetJustFinishedAMultiSceneBlock(true, blockEnd, true, blockEnd >= HLX_FINAL_LEVEL ? 1 : 9);
        // The play state is set to none whether or not marking the block succeeded. The map opens
        // only if it did.
        m_iPlayState = HLX_PLAY_STATE_NONE;
        if (result.IsSuccess()) {
            result = HandleGoingToProgressMapRoom(uiGameTime, false, true, false);
        }
        return result;
    }
    const std::int32_t level = GetCurrentGameLevel();
    // The start sound depends on the level number: levels divisible by 3, such as 6, play the
    // alternate sound, while level 7 plays the usual one.
    result = PlaySoundEffect(level % 3 == 0 ? HLX_LEVEL_START_SOUND_ALTERNATE : HLX_LEVEL_START_SOUND,
                             HLX_LEVEL_START_SOUND_VOLUME);
    bool finished = false;
    std::int32_t visits = GetNextGameLevelBasedOnSceneVisits(finished, false);
    std::int32_t next = GetNextGameLevel(finished);
    // When the visits give no level, the plain next level takes their place.
    if (visits == HLX_NO_VALUE) {
        visits = next;
    }
    // A next level in an earlier block than the one the visits point to moves to the first level
    // of that later block.
    if (HLXIsPlayLevel(next) && HLXIsPlayLevel(visits) && HLXBlockOfLevel(next) < HLXBlockOfLevel(visits)) {
        next = HLXFirstLevelOfBlock(HLXBlockOfLevel(visits));
    }
    bool pageShown = false;
    if (m_iPlayState == HLX_PLAY_STATE_MAP_LOCATION_CHOSEN) {
        result.KeepFirstError(ShowJournalPageBeforeLevelIfDue(visits, m_flow.iChosenLevel, uiGameTime, pageShown));
        // With a journal page shown, the level starts from LEVEL_LOADED, so answers walk it
        // through the start overlay. Without a page it starts at the start message.
        m_iPlayState = pageShown ? HLX_PLAY_STATE_LEVEL_LOADED : HLX_PLAY_STATE_START_MESSAGE;
        result.KeepFirstError(SetCurrentLevelAndLoad(m_flow.iChosenLevel, !pageShown, false));
        return result;
    }
    result.KeepFirstError(ShowJournalPageBeforeLevelIfDue(visits, next, uiGameTime, pageShown));
    m_iPlayState = pageShown ? HLX_PLAY_STATE_LEVEL_LOADED : HLX_PLAY_STATE_START_MESSAGE;
    result.KeepFirstError(LoadNextGameLevel(false, false));
    return result;
}

CHLXResult CHLXGame_Quendara_Silverpane::ChooseMapLocation(std::uint32_t uiMarkerID)
{
    const std::int32_t level = m_pProgressMap->LevelOfMarker(uiMarkerID);
    // A marker with no level does nothing and returns success.
    if (level == HLX_NO_VALUE) {
        return HLX_SUCCESS();
    }
    m_flow.iChosenLevel = level;
    m_iPlayState = HLX_PLAY_STATE_MAP_LOCATION_CHOSEN;
    // Re-entering the handler with the marker sends it through the common steps, and from there to
    // GoOnFromTheMap in the map-location-chosen state.
    return OnHLXScreenOverlayMessageButtonActivation(uiMarkerID);
}

std::int32_t CHLXGame_Quendara_Silverpane::LevelByVisits()
{
    std::int32_t next = HLX_NO_VALUE;
    // Only the current level based on scene visits is used; the next-level value that the call
    // also fills in is dropped.
    return GetCurrentGameLevelBasedOnSceneVisits(next);
}
