// CHLXPlayScene: the search (play state 16): the clock with its pending penalties, time ran out,
// the level won, and the clue list replaced once only the special item is left.
#include "chlxPlayScene.h"

#include "hlxJournalDefines.h"

#include "chlxGameQuendara_Silverpane.h"
#include "chlxPlayer.h"
#include "chlxSprite.h"
#include "chlxSpriteManager.h"
#include "hlxOverlayDefines.h"
#include "rules/hlxBlockRules.h"
#include "rules/hlxSearchClock.h"
#include "story/hlxSceneTable.h"

namespace {
// After the last flight the level waits this long before it is won.
constexpr std::uint32_t kWinAfterFlightInMsec = 100;
// StepSearch's end counter starts only once this long has passed since m_uiThrowBusyUntil.
constexpr std::uint32_t kEndDelayAfterLastThrowInMsec = 1800;
// Wait from finding the deed to its announcement.
constexpr std::uint32_t kDeedAnnouncementDelayInMsec = 8000;
constexpr std::uint32_t kFirstBlockPromptWidth = 252;
constexpr std::uint32_t kFirstBlockPromptHeight = 164;
constexpr std::uint32_t kSoundWon = 28;
constexpr int kSoundWonVolume = 75;
constexpr std::int32_t kMessageWidth = 266;
constexpr std::int32_t kWonHeight = 180;
constexpr std::int32_t kTimeRanOutHeight = 284;
constexpr std::int32_t kFinalRoomMessageWidth = 256;
constexpr std::int32_t kFinalRoomMessageHeight = 264;
constexpr const char* kWon = "Wonderful!  You found all the items.";
constexpr const char* kWonSkipping = "On to the next location!";
constexpr const char* kWonFinalRoom =
    "Outstanding!  You found the deed and saved your family's castle!  Your grandfather will be thrilled!";
constexpr const char* kTimeRanOutFinalRoom = "Uh, oh!  Time ran out.\r\n\r\nClick Continue to try again";
constexpr const char* kTimeRanOut =
    "Time ran out in your quest to locate and open another mirror shard box and find all clue items in this area of "
    "the castle.\r\n\r\nClick Continue to try again with different clues";
constexpr const char* kFirstBlockPrompt = "Pick up the Rose Key in the tray, below, and use it to unlock the box";
constexpr const char* kHazeBackground = "images\\backgrounds\\screenOverlayBg\\0000_036_ScreenOverlayMessageHazeBg.png";
} // namespace

// No current player counts as untimed.
bool CHLXPlayScene::IsPlayerTimed() const
{
    const CHLXPlayer* player = m_game.GetCurrentPlayer();
    return player != nullptr && player->TimedPlay();
}

// The player's level score, read as the seconds spent; StepSearch charges elapsed seconds to it
// through ScorePoints. Zero without a player.
std::int32_t CHLXPlayScene::ElapsedSecondsInArea() const
{
    const CHLXPlayer* player = m_game.GetCurrentPlayer();
    return player != nullptr ? player->m_CurrentGame.m_iLevelScore : 0;
}

// The order matters. The final-room and skip overrides set the found flags first, then the clock
// advances and charges time. Time running out is checked before the deed and the win, and only a
// search still going on reaches the clue list, the throws and the first block's prompt.
CHLXResult CHLXPlayScene::StepSearch(std::uint32_t uiGameTime, std::uint32_t uiPreviousSlice)
{
    // Back in the search, any reward message was answered.
    m_bRewardShown = false;
    m_uiRewardMessageDue = HLX_TIME_NOT_SET;
    bool allListed = m_uiClueItemsFound >= m_uiClueItemsCount;
    bool allSpecial = m_uiSpecialItemsFound >= m_uiSpecialItemsCount;
    // Before its done stage, the final room never counts its lists as found. It ends only when the
    // deed was announced and that message is closed; both counts are then filled, so the win below
    // follows.
    if (HLXIsFinalScene(m_iLevel) && m_finalRoom.iStage < HLX_FINAL_ROOM_DONE_STAGE) {
        // The final room ends with the deed, whatever its lists hold: its Continue finishes the room.
        if (m_flags.bDeedAnnounced && !m_game.IsOverlayMessageOpen()) {
            m_finalRoom.iStage = HLX_FINAL_ROOM_DONE_STAGE;
            m_uiClueItemsFound = m_uiClueItemsCount;
            m_uiSpecialItemsFound = m_uiSpecialItemsCount;
        } else {
            allListed = false;
            allSpecial = false;
        }
    }
    // Skip counts everything found and sets the throw time to now, so the win branch below calls
    // ShowWon at once.
    if (m_flags.bSkip) {
        allListed = true;
        allSpecial = true;
        m_uiThrowBusyUntil = uiGameTime;
    }
    if (m_uiSearchStart == HLX_TIME_NOT_SET) {
        m_uiSearchStart = uiGameTime;
        m_uiSearchTimeInMsec = 0;
    }

    const bool timed = IsPlayerTimed();
    const HLXSearchClockStep clock =
        HLXAdvanceSearchClock(uiPreviousSlice, uiGameTime, m_iPendingTimeAdjustSeconds, allListed && allSpecial);
    // The part of a time adjustment the clock has not yet applied is carried to the next step.
    m_iPendingTimeAdjustSeconds = clock.iPendingAdjustSeconds;
    CHLXResult result = HLX_SUCCESS();
    if (timed) {
        // One tick per penalty step, only for a timed player.
        for (std::uint32_t tick = 0; tick < clock.uiPenaltySteps; ++tick) {
            result.KeepFirstError(m_game.PlaySoundEffect(HLX_SOUND_CLOCK_TICK, HLX_CLOCK_TICK_VOLUME));
        }
    }
    const std::int32_t limit = static_cast<std::int32_t>(m_game.GetBlockTimeLimitInSeconds());
    if (clock.iElapsedSeconds != 0) {
        if (HLXSearchChargesSeconds(m_iLevel, m_flags.bDeedFound)) {
            result.KeepFirstError(m_game.ScorePoints(clock.iElapsedSeconds));
            // The tick's volume follows the seconds left: a limit of 420 with 400 spent passes 20.
            const int volume = HLXClockTickVolume(limit - ElapsedSecondsInArea());
            if (timed && volume > 0) {
                result.KeepFirstError(m_game.PlaySoundEffect(HLX_SOUND_CLOCK_TICK, volume));
            }
        }
        // The score is shown again whenever seconds passed, whether or not they were charged.
        result.KeepFirstError(DisplayTheScore(HLXIsLastLevelOfBlock(m_iLevel), m_game.GetLevelBasedOnSceneVisits()));
    }

    if (HLXSearchTimeRanOut(timed, m_flags.bDeedFound, limit, ElapsedSecondsInArea())) {
        return ShowTimeRanOut(uiGameTime);
    }
    // The found time is cleared so the blank Continue message opens only once. bDeedAnnounced then
    // lets the check above end the room after it closes.
    if (m_flags.bDeedFound && m_flags.uiDeedFoundTime != HLX_TIME_NOT_SET &&
        uiGameTime - m_flags.uiDeedFoundTime >= kDeedAnnouncementDelayInMsec) {
        m_flags.uiDeedFoundTime = HLX_TIME_NOT_SET;
        m_flags.bDeedAnnounced = true;
        result.KeepFirstError(m_game.HLXScreenOverlayMessage({.text = " ",
                                                              .uiStartTimeInMsec = uiGameTime,
                                                              .iWidth = 100,
                                                              .iHeight = 100,
                                                              .uiFirstButtonID = HLX_BUTTON_CONTINUE}));
    }
    // Tracing the counter when there was no throw, or one more than 1800 msec ago: it goes 0 to 1,
    // then 1 to 2, and the step after calls ShowWon. A throw ended 100 to 1800 msec ago skips the
    // counter and wins at once; within 100 msec nothing happens yet.
    if (allListed && allSpecial) {
        const bool lastThrowLongAgo =
            m_uiThrowBusyUntil == HLX_TIME_NOT_SET || uiGameTime > m_uiThrowBusyUntil + kEndDelayAfterLastThrowInMsec;
        if (m_uiEndDelayCounter == 1 || (m_uiEndDelayCounter == 0 && lastThrowLongAgo)) {
            ++m_uiEndDelayCounter;
        } else if (m_uiThrowBusyUntil == HLX_TIME_NOT_SET || uiGameTime >= m_uiThrowBusyUntil + kWinAfterFlightInMsec ||
                   m_flags.bSkip) {
            return ShowWon(uiGameTime);
        }
        return result;
    }
    // Reached only while special items remain. m_bClueListReplaced stops a second replacement, and
    // the final room never replaces its list.
    if (allListed && !m_bClueListReplaced && !HLXIsFinalScene(m_iLevel)) {
        m_bClueListReplaced = true;
        result.KeepFirstError(
            m_game.EliminateAllSlashMarkSpritesButKeepCol1Row1AndCol1Row2AndChangeTheirText(uiGameTime, m_uiSceneUID,
                                                                                            HLX_CLUE_LIST_FIND_THE));
    }
    result.KeepFirstError(ThrowFoundItems(uiGameTime));
    // The prompt waits for its time and for no other message to be open, and is disarmed as it
    // opens.
    if (m_flags.bFirstBlockPromptArmed && uiGameTime >= m_flags.uiFirstBlockPromptTime &&
        !m_game.IsOverlayMessageOpen()) {
        m_flags.bFirstBlockPromptArmed = false;
        result.KeepFirstError(ShowFirstBlockPrompt(uiGameTime));
    }
    return result;
}

// The state is set first. UnloadMainPlayScreenLevelN then skips its save, because
// WriteBlockRestart has saved already after the score and the scene's finds were cleared.
CHLXResult CHLXPlayScene::ShowTimeRanOut(std::uint32_t uiGameTime)
{
    m_game.SetPlayState(HLX_PLAY_STATE_TIME_RAN_OUT);
    CHLXResult result = m_game.ClearLevelScoreDueToRestartingOfLevel();
    result.KeepFirstError(m_game.ClearGameScenePlayerAccomplishments(m_uiSceneUID, false));
    result.KeepFirstError(DisplayTheScore(HLXIsLastLevelOfBlock(m_iLevel), m_game.GetLevelBasedOnSceneVisits()));
    result.KeepFirstError(WriteBlockRestart());
    result.KeepFirstError(
        m_game.HLXScreenOverlayMessage({.text = HLXIsFinalScene(m_iLevel) ? kTimeRanOutFinalRoom : kTimeRanOut,
                                        .uiStartTimeInMsec = uiGameTime,
                                        .iWidth = kMessageWidth,
                                        .iHeight = kTimeRanOutHeight,
                                        .uiFirstButtonID = HLX_BUTTON_CONTINUE}));
    return result;
}

// SaveProgress runs before the message opens. In the final room bDeedFound is cleared; the clock's
// charge and time-ran-out checks take it as input.
CHLXResult CHLXPlayScene::ShowWon(std::uint32_t uiGameTime)
{
    m_game.SetPlayState(HLX_PLAY_STATE_ALL_FOUND);
    HLXOverlayMessageOptions options{.text = kWon,
                                     .uiStartTimeInMsec = uiGameTime,
                                     .panel = HLXOverlayPanel::ExtraLarge,
                                     .iWidth = kMessageWidth,
                                     .iHeight = kWonHeight,
                                     .uiFirstButtonID = HLX_BUTTON_CONTINUE};
    if (HLXIsFinalScene(m_iLevel)) {
        options.text = kWonFinalRoom;
        options.panel = HLXOverlayPanel::Large;
        options.iWidth = kFinalRoomMessageWidth;
        options.iHeight = kFinalRoomMessageHeight;
        m_flags.bDeedFound = false;
    } else if (m_flags.bSkip) {
        options.text = kWonSkipping;
    }
    CHLXResult result = SaveProgress();
    result.KeepFirstError(m_game.HLXScreenOverlayMessage(options));
    result.KeepFirstError(m_game.PlaySoundEffect(kSoundWon, kSoundWonVolume));
    return result;
}

// With the Rose Key present, the arrow points at it at 270 degrees (x 178 on a mirrored scene).
// That message has no button and a close delay of 4000. Without the key it has an OK button and a
// delay of -1.
CHLXResult CHLXPlayScene::ShowFirstBlockPrompt(std::uint32_t uiGameTime)
{
    CHLXSprite2D* key = nullptr;
    m_game.GetSpriteManager()->GetSpriteFromHiddenObjectUID(key, HLX_UID_ROSE_KEY, nullptr);
    HLXTutorialArrow arrow;
    if (key != nullptr) {
        arrow.bShow = true;
        arrow.iX = m_bMirroredScenes ? 178 : static_cast<std::int32_t>(key->m_currentLocation.m_fX);
        arrow.iY = static_cast<std::int32_t>(key->m_currentLocation.m_fY);
        arrow.fAngleInDegrees = 270.0f;
    }
    return m_game.HLXScreenOverlayMessage({.text = kFirstBlockPrompt,
                                           .uiStartTimeInMsec = uiGameTime,
                                           .panel = HLXOverlayPanel::Picture,
                                           .picture = kHazeBackground,
                                           .iWidth = kFirstBlockPromptWidth,
                                           .iHeight = kFirstBlockPromptHeight,
                                           .uiFirstButtonID = key == nullptr ? HLX_BUTTON_OK : 0u,
                                           .iCloseDelayInMsec = key == nullptr ? -1 : 4000,
                                           .arrow = arrow,
                                           .fRed = 0.751f,
                                           .fGreen = 0.8392f,
                                           .fBlue = 0.9137f});
}

bool CHLXPlayScene::IsFirstBlockPromptOpen() const
{
    // The prompt is recognised by its text alone.
    return m_game.IsOverlayMessageOpen() && m_game.GetCurrentOverlayText() == kFirstBlockPrompt;
}
