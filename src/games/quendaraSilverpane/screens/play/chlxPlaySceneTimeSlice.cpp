// CHLXPlayScene: the play state machine of a play level (start messages, tutorial, hand-overs to
// the riddle, the mini-game and the progress map) and the play states an overlay's buttons move on.
#include "chlxPlayScene.h"

#include "chlxGameQuendara_Silverpane.h"
#include "chlxPlayer.h"
#include "chlxSprite.h"
#include "chlxSpriteManager.h"
#include "hlxOverlayDefines.h"
#include "rules/hlxBlockRules.h"
#include "story/hlxStoryTexts.h"

namespace {
// A tutorial step with an arrow waits this long, letting found items finish their flights.
constexpr std::uint32_t kTutorialArrowWaitInMsec = 3800;
// The start button's small frame stands at the top of the screen over the left page's empty
// head, so the journal page painted before a level stays readable under it: the location's name
// and picture at the top of the right page, and both pages' texts below.
constexpr std::int32_t kStartOverlayX = 126;
constexpr std::int32_t kStartOverlayY = 0;
constexpr std::int32_t kStartOverlayWidth = 252;
constexpr std::int32_t kStartOverlayHeight = 145;
constexpr std::int32_t kStartMessageGrowWidth = 50;
constexpr std::int32_t kStartMessageGrowHeight = 40;
constexpr std::int32_t kTutorialSize = 252 + 11;
constexpr std::int32_t kTutorialY = 79;
constexpr std::int32_t kMessageFontSize = 24;
constexpr std::int32_t kRiddleStartWidth = 256;
constexpr std::int32_t kRiddleStartHeight = 264;
constexpr std::int32_t kRiddleStartOffsetX = -104;
constexpr float kHazeRed = 0.751f;
constexpr float kHazeGreen = 0.8392f;
constexpr float kHazeBlue = 0.9137f;
constexpr const char* kHazeBackground = "images\\backgrounds\\screenOverlayBg\\0000_036_ScreenOverlayMessageHazeBg.png";
constexpr const char* kNeedHelp = "Need help?   Click a hint button:";
constexpr std::uint32_t kTutorialTokens = 4;
} // namespace

CHLXResult CHLXPlayScene::OnTimeSlice(std::uint32_t uiGameTime, std::uint32_t uiPreviousSlice)
{
    // What was collected in the last slice is written before the game goes on.
    CHLXResult result = m_bFindsToSave ? SaveProgress() : HLX_SUCCESS();
    m_bFindsToSave = false;
    result.KeepFirstError(StepPlayState(uiGameTime, uiPreviousSlice));
    return result;
}

CHLXResult CHLXPlayScene::SaveProgress()
{
    // Only a level on screen is saved so; the riddle screen and the map keep what their own saves
    // wrote. The level's visit is counted (and its best score kept) only when it closes.
    if (m_pBackground == nullptr || m_game.GetCurrentGameLevel() != m_iLevel) {
        return HLX_SUCCESS();
    }
    return m_game.OnClosingCurrentGameLevel({.bSave = true, .bSaveProgress = true, .bLevelGoesOn = true});
}

CHLXResult CHLXPlayScene::StepPlayState(std::uint32_t uiGameTime, std::uint32_t uiPreviousSlice)
{
    m_game.SetGameInProgress(false);
    const std::int32_t state = m_game.GetPlayState();
    switch (state) {
    case HLX_PLAY_STATE_LEVEL_LOADED:
        if (!m_stateTimer3.bStarted) {
            m_stateTimer3 = {true, uiGameTime};
        } else if (uiGameTime >= m_stateTimer3.uiTime) {
            m_game.SetPlayState(HLX_PLAY_STATE_START_OVERLAY);
        }
        return HLX_SUCCESS();
    case HLX_PLAY_STATE_START_OVERLAY:
        return ShowStartOverlay(uiGameTime);
    case HLX_PLAY_STATE_SEARCHING:
        return StepSearch(uiGameTime, uiPreviousSlice);
    case HLX_PLAY_STATE_REWARD_DUE:
        return StepRewardDue();
    case HLX_PLAY_STATE_REWARD_PENDING:
        m_game.SetPlayState(HLX_PLAY_STATE_REWARD_SHOWN);
        return HLX_SUCCESS();
    case HLX_PLAY_STATE_REWARD_SHOWN:
        return ShowReward(uiGameTime);
    case HLX_PLAY_STATE_PORTRAIT_THROWN:
        m_game.SetPlayState(HLX_PLAY_STATE_PORTRAIT_LANDED);
        return HLX_SUCCESS();
    case HLX_PLAY_STATE_PORTRAIT_LANDED:
        // Once the portrait has reached the journal, its message shows: the picture, the letter
        // found behind it and the caption.
        if (uiGameTime >= m_uiThrowBusyUntil) {
            m_game.SetPlayState(HLX_PLAY_STATE_REWARD_SHOWN);
        }
        return ThrowFoundItems(uiGameTime);
    case HLX_PLAY_STATE_RIDDLE_TO_LOAD:
    case HLX_PLAY_STATE_RIDDLE_START_MESSAGE:
    case HLX_PLAY_STATE_RIDDLE_SECOND_MESSAGE:
        return StepRiddleHandOver(uiGameTime);
    case HLX_PLAY_STATE_LEAVE_FOR_MAP:
    case HLX_PLAY_STATE_LEAVE_FOR_MAP_FROM_NEXT_LEVEL:
    case HLX_PLAY_STATE_LEAVE_FOR_MAP_AFTER_MINI_GAME:
        // A message still open (the level's statistics) leaves through its own button; otherwise
        // the map is asked once and sets the state it leaves the game in.
        if (m_game.IsOverlayMessageOpen()) {
            return HLX_SUCCESS();
        }
        m_game.SetPlayState(HLX_PLAY_STATE_NONE);
        return m_game.HandleGoingToProgressMapRoom(uiGameTime, true, true, false);
    default:
        break;
    }
    if (state == HLX_PLAY_STATE_START_MESSAGE ||
        (state >= HLX_PLAY_STATE_TUTORIAL_FIRST && state <= HLX_PLAY_STATE_TUTORIAL_LAST)) {
        return StepStartOrTutorialMessage(uiGameTime, state);
    }
    return ThrowFoundItems(uiGameTime);
}

CHLXResult CHLXPlayScene::ThrowFoundItems(std::uint32_t uiGameTime)
{
    bool riddle = false;
    bool tokensFull = false;
    CHLXResult result = ThrowNextSpriteTowardItsTarget(uiGameTime, riddle, tokensFull);
    // A mirror found with the holder full (or a riddle's answer) tells the player why.
    if (riddle || tokensFull) {
        result.KeepFirstError(m_game.ShowInformationalMessage(uiGameTime, riddle, tokensFull));
    }
    return result;
}

CHLXResult CHLXPlayScene::ShowStartOverlay(std::uint32_t uiGameTime)
{
    if (m_game.IsOverlayMessageOpen() || m_stateTimer4.bStarted) {
        return HLX_SUCCESS();
    }
    m_stateTimer4 = {true, uiGameTime};
    return m_game.HLXScreenOverlayMessage(
        {.text = "  ",
         .uiStartTimeInMsec = uiGameTime,
         .panel = HLXOverlayPanel::DrawnFrame,
         .iWidth = kStartOverlayWidth,
         .iHeight = kStartOverlayHeight,
         .iOffsetX = kStartOverlayX + kStartOverlayWidth / 2 - m_game.GetScreenWidth() / 2,
         .iOffsetY = kStartOverlayY + kStartOverlayHeight / 2 - m_game.GetScreenHeight() / 2,
         .uiFirstButtonID = HLX_BUTTON_CONTINUE,
         .fRed = kHazeRed,
         .fGreen = kHazeGreen,
         .fBlue = kHazeBlue});
}

CHLXResult CHLXPlayScene::StepStartOrTutorialMessage(std::uint32_t uiGameTime, std::int32_t iState)
{
    if (m_game.IsOverlayMessageOpen()) {
        return HLX_SUCCESS();
    }
    const bool tutorial = iState != HLX_PLAY_STATE_START_MESSAGE;
    const std::int32_t step = iState - HLX_PLAY_STATE_START_MESSAGE;
    const HLXTutorialLayoutRow* row = tutorial ? HLXTutorialLayoutRowFor(m_iLevel, step, m_bMirroredScenes) : nullptr;
    if (row != nullptr && row->bArrowShown) {
        // The arrow's message waits a moment, so that items already found finish their flights.
        if (!m_stateTimerTutorial.bStarted || m_stateTimerTutorial.uiTime == HLX_TIME_NOT_SET) {
            m_stateTimerTutorial = {true, uiGameTime};
        }
        if (uiGameTime - m_stateTimerTutorial.uiTime <= kTutorialArrowWaitInMsec) {
            return ThrowFoundItems(uiGameTime);
        }
    }
    m_stateTimerTutorial = {};

    const std::string text = tutorial ? HLXTutorialText(step) : HLXLevelStartMessage(m_iLevel);
    const std::int32_t next = NextStateAfterMessage(iState, false);
    CHLXResult result = HLX_SUCCESS();
    if (iState == HLX_PLAY_STATE_TUTORIAL_LAST) {
        result = TopUpHintTokens(kTutorialTokens, uiGameTime);
    }
    if (HLXIsNoMessage(text)) {
        m_game.SetPlayState(next);
        return result;
    }

    HLXOverlayMessageOptions options{.text = text, .uiStartTimeInMsec = uiGameTime, .iFontSize = kMessageFontSize};
    if (!tutorial) {
        options.iWidth = 266 + kStartMessageGrowWidth;
        options.iHeight = 180 + kStartMessageGrowHeight;
        options.uiFirstButtonID = HLX_BUTTON_CONTINUE;
        if (m_iLevel == HLX_LEVEL_FIRST_PLAY) {
            options.uiFirstButtonID = HLX_BUTTON_TUTORIAL_NEXT;
            options.uiSecondButtonID = HLX_BUTTON_SKIP;
        }
        if (text.find(kNeedHelp) != std::string::npos) {
            options.arrow = HLXTutorialArrow{.iTargetSpriteID = static_cast<std::int32_t>(HLX_FIRST_HINT_TOKEN_ID)};
        }
    } else {
        options.panel = HLXOverlayPanel::Picture;
        options.picture = kHazeBackground;
        options.iWidth = kTutorialSize;
        options.iHeight = kTutorialSize;
        options.iOffsetY = kTutorialY - (m_game.GetScreenHeight() - kTutorialSize) / 2;
        options.uiFirstButtonID = HLX_BUTTON_5555_010C;
        if (row != nullptr) {
            if (row->bArrowShown) {
                const std::int32_t middle = (m_game.GetScreenHeight() + kTutorialSize) / 2 + kTutorialY;
                if (row->iArrowY > middle) {
                    options.iOffsetX = (row->iArrowX - m_game.GetScreenWidth() / 2) / 2;
                }
                options.arrow = HLXTutorialArrow{.bShow = true,
                                                 .iX = row->iArrowX,
                                                 .iY = row->iArrowY,
                                                 .fAngleInDegrees = row->fArrowAngleInDegrees,
                                                 .iTargetSpriteID = static_cast<std::int32_t>(row->uiPointedSpriteID)};
            }
            if (row->uiPointedSpriteID != 0 && row->bHintsAllowed) {
                options.uiFirstButtonID = HLX_BUTTON_SKIP;
            }
            if (row->bNoButton) {
                options.uiFirstButtonID = 0;
            }
        }
    }
    result.KeepFirstError(m_game.HLXScreenOverlayMessage(options));
    return result;
}

std::int32_t CHLXPlayScene::NextStateAfterMessage(std::int32_t iState, bool bSkip) const
{
    if (bSkip || iState == HLX_PLAY_STATE_TUTORIAL_LAST) {
        return HLX_PLAY_STATE_SEARCHING;
    }
    if (iState == HLX_PLAY_STATE_START_MESSAGE) {
        return m_iLevel == HLX_LEVEL_FIRST_PLAY ? HLX_PLAY_STATE_TUTORIAL_FIRST : HLX_PLAY_STATE_SEARCHING;
    }
    std::int32_t next = iState + 1;
    const CHLXPlayer* player = m_game.GetCurrentPlayer();
    // The clock's step is left out for a player without a clock.
    if (next == HLX_PLAY_STATE_TUTORIAL_CLOCK_STEP && (player == nullptr || !player->TimedPlay())) {
        ++next;
    }
    return next;
}

CHLXResult CHLXPlayScene::TopUpHintTokens(std::uint32_t uiTokens, std::uint32_t uiGameTime)
{
    // Tokens are sprites of the level's holder: without its template there is nothing to fill.
    if (m_apTextSprites[HLX_TEXT_SPRITE_HINT_BUTTON] == nullptr || m_game.GetHintTokenCost() <= 0.0f) {
        return HLX_SUCCESS();
    }
    const std::array<CHLXVector3D, HLX_MAX_HINT_TOKEN_SLOTS> positions = HintTokenPositions();
    CHLXResult result = HLX_SUCCESS();
    std::uint32_t id = 0;
    for (std::uint32_t held = m_game.CountHeldHintTokens(); held < uiTokens && result.IsSuccess(); ++held) {
        result = m_game.AddToHintTokensEarnings(uiGameTime, m_game.GetHintTokenCost(), false, 0, 0, positions, id);
    }
    return result;
}

CHLXResult CHLXPlayScene::StepRiddleHandOver(std::uint32_t uiGameTime)
{
    const std::int32_t state = m_game.GetPlayState();
    m_game.SetGameInProgress(true);
    if (m_game.IsOverlayMessageOpen()) {
        return HLX_SUCCESS();
    }
    if (state == HLX_PLAY_STATE_RIDDLE_TO_LOAD) {
        CHLXResult result = m_game.UnloadCurrentGameLevel(true, false, true);
        const CHLXResult riddle = m_game.LoadRiddleScreenLevelN(m_game.GetLevelBasedOnSceneVisits());
        m_game.SetPlayState(HLX_PLAY_STATE_RIDDLE_START_MESSAGE);
        return result.IsError() ? result : riddle;
    }
    // Every riddle opens with its start text; the second message has none.
    const std::string text = state == HLX_PLAY_STATE_RIDDLE_START_MESSAGE ? HLXRiddleStartText() : "";
    if (text.empty()) {
        m_game.SetPlayState(HLX_PLAY_STATE_MINI_GAME_RUNNING);
        return HLX_SUCCESS();
    }
    return m_game.HLXScreenOverlayMessage({.text = text,
                                           .uiStartTimeInMsec = uiGameTime,
                                           .iWidth = kRiddleStartWidth,
                                           .iHeight = kRiddleStartHeight,
                                           .iOffsetX = kRiddleStartOffsetX,
                                           .bCentred = false,
                                           .uiFirstButtonID = HLX_BUTTON_CONTINUE});
}
