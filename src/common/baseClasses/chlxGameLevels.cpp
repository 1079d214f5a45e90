// CHLXGame: the current level and the state that goes with it, the framework's next level, the
// end of a multi-scene block, closing a level, unique sprite identifiers, the active player's
// score and its display, and hint tokens.
#include "chlxGame.h"

#include "chlxSpriteManager.h"
#include "hlxOverlayDefines.h"
#include "hlxToDo.h"

#include "kit/Clock.h"

#include <cstdio>

namespace {
// A block of fewer scenes than this has the short time limit.
constexpr std::int32_t kShortBlockLength = 2;
// Time limit for a block shorter than kShortBlockLength scenes.
constexpr std::uint32_t kShortBlockTimeLimitInSeconds = 420;
constexpr int kHintTokenSoundVolume = 100;

// Returns the current game's scene entry with the given key, or null when there is no player, the
// key is 0 or nothing matches. Key 0 marks a free entry, so it is never searched for.
HLXSceneEntry* FindSceneEntry(CHLXPlayer* player, std::uint32_t key)
{
    if (player == nullptr || key == 0) {
        return nullptr;
    }
    for (HLXSceneEntry& entry : player->m_CurrentGame.m_aSceneEntries) {
        if (entry.key == key) {
            return &entry;
        }
    }
    return nullptr;
}

// The visit number kept in a scene entry's value byte: 0 never, 1 after the first visit, 2 after
// the second. A scene counts as done once it has been visited.
constexpr std::uint8_t kMaxSceneVisits = 2;
} // namespace

// True for the listed special levels and for any level accepted by HLXIsIntroLevel or
// HLXIsPlayLevel. SetCurrentGameLevel refuses the rest, and OnClose closes on them without the
// quit question.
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

// Makes iLevel current, optionally clears the screen, and always resets the per-level state, even
// when clearing the screen failed.
CHLXResult CHLXGame::SetCurrentGameLevel(std::int32_t iLevel, bool bClearScreen, bool bShowLoadingScreen)
{
    // The splash (and anything before the intro levels) is shown before the fonts are needed.
    const bool fontsNeeded = iLevel != HLX_LEVEL_SPLASH && iLevel >= HLX_LEVEL_FIRST_INTRO;
    // The splash and levels below HLX_LEVEL_FIRST_INTRO pass true to IsReady, since the fonts are
    // not needed yet.
    if (!IsReady(!fontsNeeded)) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    // Only the levels the game knows.
    if (!IsKnownGameLevel(iLevel)) {
        return HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
    }
    // A play level past the last one is the completed game.
    m_iCurrentGameLevel = iLevel;
    // Example: with 12 levels, asking for play level 13 makes the current level
    // HLX_LEVEL_GAME_COMPLETED and clears game-in-progress on both the player and the game.
    if (HLXIsPlayLevel(iLevel) && iLevel > m_iLevelsCount) {
        m_iCurrentGameLevel = HLX_LEVEL_GAME_COMPLETED;
        if (CHLXPlayer* player = GetCurrentPlayer()) {
            player->m_CurrentGame.SetFlag(HLX_SCORE_FLAG_GAME_IN_PROGRESS, false);
        }
        m_bGameInProgress = false;
    }
    if (m_iCurrentGameLevel == HLX_LEVEL_GAME_COMPLETED) {
        m_bGameCompleted = true;
    }
    // A black screen, and time for the sound to settle, before the new level draws.
    CHLXResult result = HLX_SUCCESS();
    if (bClearScreen) {
        // The screen is cleared on both sides of the wait. The second call's error is kept only if
        // the first call succeeded.
        result = ClearScreen(0x000000, true);
        kit::Clock::sleep(HLX_AUDIO_SETTLE_WAIT_IN_MSEC);
        result.KeepFirstError(ClearScreen(0x000000, false));
        // The loading screen appears at zero progress and mid-height, and only for a play level.
        if (result.IsSuccess() && HLXIsPlayLevel(m_iCurrentGameLevel) && bShowLoadingScreen) {
            result = UpdateLoadingProgressScreen(0.0f, false, m_iScreenHeight / 2, true, 0, HLX_NO_TIME);
        }
    }
    // Each level starts with its own per-level state.
    ResetPerLevelState();
    return result;
}

void CHLXGame::ResetPerLevelState()
{
    m_auiToBeBlingHighlightedIDs.fill(0);
    m_uiToBeBlingHighlightedWritePosition = 0;
    m_uiTargetSpriteID = 0;
    m_uiCurrentOverlayButtonID = 0;
    m_uiFirstOverlayButtonID = 0;
    m_iDropPointX = 0;
    m_iDropPointY = 0;
    // EndMouseDrag also restores the cursor the player uses.
    EndMouseDrag();
    m_tutorialArrow = HLXTutorialArrow();
    m_iTutorialArrowTargetID = 0;
}

// Works out the level after the current one without changing it. ref_bResumeSet is true only when
// the menu resumes a game in progress. A level outside every case and range returns itself.
std::int32_t CHLXGame::GetNextGameLevel(bool& ref_bResumeSet)
{
    const std::int32_t current = m_iCurrentGameLevel;
    ref_bResumeSet = false;
    switch (current) {
    case HLX_LEVEL_SPLASH:
        return HLX_LEVEL_TITLE;
    case HLX_LEVEL_TITLE:
        return HLX_LEVEL_MENU;
    case HLX_LEVEL_MENU: {
        const CHLXPlayer* player = GetCurrentPlayer();
        // From the menu, the player's saved play level wins; without one the intro starts.
        if (player != nullptr && HLXIsPlayLevel(player->m_CurrentGame.m_iLevelInProgress)) {
            ref_bResumeSet = player->m_CurrentGame.IsGameInProgress();
            return player->m_CurrentGame.m_iLevelInProgress;
        }
        return HLX_LEVEL_INTRO;
    }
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
    // Intro levels run up to, but not including, lastIntro; the step that reaches it goes straight
    // to m_iFirstLevel.
    const std::int32_t lastIntro = m_iFirstLevel - 11111;
    if (current >= HLX_LEVEL_FIRST_INTRO && current < lastIntro) {
        const std::int32_t next = current + 1;
        return next >= lastIntro ? m_iFirstLevel : next;
    }
    // Example: at level 4 of 12, if 5 is a block end already visited the result is 6; from 12 the
    // result is HLX_LEVEL_GAME_COMPLETED. At most one scene is skipped per call.
    if (current >= HLX_LEVEL_FIRST_PLAY && current <= m_iLevelsCount) {
        std::int32_t next = current + 1;
        // A block-end scene already done (a finished block resumed) is not played again.
        if (m_pfnIsBlockEndLevel != nullptr && m_pfnLevelValue != nullptr && m_pfnIsBlockEndLevel(next)) {
            const HLXSceneEntry* entry = FindSceneEntry(GetCurrentPlayer(), m_pfnLevelValue(next));
            if (entry != nullptr && entry->value != 0) {
                ++next;
            }
        }
        return next > m_iLevelsCount ? HLX_LEVEL_GAME_COMPLETED : next;
    }
    return current;
}

// Records the end of a multi-scene block, or its cancellation. bFinished false clears the resume
// state. A finished block at a play level or the completed game sets the time limit and the resume
// level, and steps the current level back by one. For a play level, GetNextGameLevel then yields
// iLevel. Any other level gives HLX_ERR_OUT_OF_RANGE and skips the save.
CHLXResult CHLXGame::SetJustFinishedAMultiSceneBlock(bool bFinished, std::int32_t iLevel, bool bSaveNow,
                                                     std::int32_t iBlockLength)
{
    CHLXResult result = HLX_SUCCESS();
    if (!bFinished) {
        m_bResumeSet = false;
        m_iResumeLevel = HLX_NO_VALUE;
    } else if (HLXIsPlayLevel(iLevel) || iLevel == HLX_LEVEL_GAME_COMPLETED) {
        // Example: a block of 1 scene gets the short limit; a block of 2 or more gets the default.
        m_uiBlockTimeLimitInSeconds =
            iBlockLength < kShortBlockLength ? kShortBlockTimeLimitInSeconds : HLX_DEFAULT_BLOCK_TIME_LIMIT_IN_SECONDS;
        m_bResumeSet = true;
        m_iResumeLevel = iLevel;
        m_iCurrentGameLevel = iLevel - 1;
    } else {
        result = HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
    }
    if (bSaveNow && !result.IsError()) {
        result = WriteIniFileAndScores({.bWriteScores = true});
    }
    return result;
}

// Positional form that forwards to the options version; bLevelGoesOn keeps its default.
CHLXResult CHLXGame::OnClosingCurrentGameLevel(bool bSave, bool bRememberedFlag, bool bSaveProgress, bool bUpdateBest,
                                               bool bMarkScene, std::uint32_t uiSceneKey)
{
    return OnClosingCurrentGameLevel({.bSave = bSave,
                                      .bRememberedFlag = bRememberedFlag,
                                      .bSaveProgress = bSaveProgress,
                                      .bUpdateBest = bUpdateBest,
                                      .bMarkScene = bMarkScene,
                                      .uiSceneKey = uiSceneKey});
}

// Saves what closing a level keeps. A pending resume is an error unless progress is saved and the
// resume level is a play level or the completed game. With bSave false nothing is written. When
// progress is saved, the scene can be marked visited and the held hint tokens' worth is stored
// before WriteIniFileAndScores runs.
CHLXResult CHLXGame::OnClosingCurrentGameLevel(const HLXLevelCloseOptions& options)
{
    const bool bSaveProgress = options.bSaveProgress;
    const std::uint32_t uiSceneKey = options.uiSceneKey;
    if (!IsReady()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    if (m_bResumeSet &&
        (!bSaveProgress || !(HLXIsPlayLevel(m_iResumeLevel) || m_iResumeLevel == HLX_LEVEL_GAME_COMPLETED))) {
        return HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
    }
    if (!options.bSave) {
        return HLX_SUCCESS();
    }
    CHLXPlayer* player = GetCurrentPlayer();
    if (bSaveProgress && player != nullptr) {
        if (options.bMarkScene && uiSceneKey != 0) {
            HLXSceneEntry* entry = FindSceneEntry(player, uiSceneKey);
            // When the scene has no entry yet, the first free entry (key 0) is reset and claimed;
            // with no free entry the scene goes unmarked.
            if (entry == nullptr) {
                for (HLXSceneEntry& free : player->m_CurrentGame.m_aSceneEntries) {
                    if (free.key == 0) {
                        free = HLXSceneEntry{};
                        free.key = uiSceneKey;
                        entry = &free;
                        break;
                    }
                }
            }
            // Visits count up to kMaxSceneVisits and stop there.
            if (entry != nullptr && entry->value < kMaxSceneVisits) {
                ++entry->value;
            }
        }
        // Held tokens times cost, truncated: 3 tokens at a cost of 2.5 store 7.
        player->m_CurrentGame.m_uiGameClassValue =
            static_cast<std::uint32_t>(static_cast<float>(CountHeldHintTokens()) * m_fHintTokenCost);
    }
    return WriteIniFileAndScores({.bSaveProgress = bSaveProgress,
                                  .bRememberedFlag = options.bRememberedFlag,
                                  .bUpdateBest = options.bUpdateBest,
                                  .bWriteScores = true,
                                  .bLevelGoesOn = options.bLevelGoesOn});
}

// Hands out IDs in increasing order and never reuses them. Once the counter reaches
// HLX_FIRST_RESERVED_SPRITE_ID, every call fails with HLX_ERR_SPRITE_ID_POOL, so IDs stay below
// the reserved range.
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

// ---- Score ------------------------------------------------------------------------------------------

CHLXResult CHLXGame::ScorePoints(std::int32_t iPoints)
{
    if (!IsReady()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    CHLXPlayer* player = GetCurrentPlayer();
    // With no current player this succeeds and scores nothing.
    return player != nullptr ? player->ScorePoints(iPoints) : HLX_SUCCESS();
}

CHLXResult CHLXGame::ClearLevelScoreToStartNewLevel()
{
    if (!IsReady()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    if (CHLXPlayer* player = GetCurrentPlayer()) {
        player->m_CurrentGame.m_iLevelScore = 0;
    }
    return HLX_SUCCESS();
}

// Removes this level's points from the game total so that replaying the level does not count them
// twice. Example: game 500 and level 120 become 380 and 0.
CHLXResult CHLXGame::ClearLevelScoreDueToRestartingOfLevel()
{
    if (!IsReady()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    if (CHLXPlayer* player = GetCurrentPlayer()) {
        CHLXGameScoreAndInfo& game = player->m_CurrentGame;
        game.m_iGameScore -= game.m_iLevelScore;
        game.m_iLevelScore = 0;
    }
    return HLX_SUCCESS();
}

// Marks the scene unvisited, so GetNextGameLevel plays its block end again, and with bAlsoFlags
// also zeroes its percentage; the entry keeps its key. An unknown key or a missing player still
// gives success.
CHLXResult CHLXGame::ClearGameScenePlayerAccomplishments(std::uint32_t uiSceneKey, bool bAlsoFlags)
{
    if (!IsReady()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    if (HLXSceneEntry* entry = FindSceneEntry(GetCurrentPlayer(), uiSceneKey)) {
        entry->value = 0;
        if (bAlsoFlags) {
            entry->percentage = 0;
        }
    }
    return HLX_SUCCESS();
}

// Produces either a plain number or a clock reading. Example: 3725 gives "1:02:05", and 125, being
// under an hour, gives "   2:05" with three leading spaces.
std::string CHLXGame::FormatScore(std::int32_t iValue, bool bAsNumber)
{
    char text[48];
    const long value = iValue;
    if (bAsNumber) {
        std::snprintf(text, sizeof text, "%ld", value);
    } else {
        const long hours = value / 3600;
        const long minutes = value / 60 % 60;
        const long seconds = value % 60;
        if (hours <= 0) {
            std::snprintf(text, sizeof text, "   %ld:%02ld", minutes, seconds);
        } else {
            std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", hours, minutes, seconds);
        }
    }
    return text;
}

// Shows the current player's level score only when bUpdateFirstDisplay is set, and 0 otherwise;
// with the display off the text is emptied. Without a score sprite it succeeds and does nothing.
CHLXResult CHLXGame::DisplayTheScore(bool bAsNumber, bool, bool bUpdateFirstDisplay, std::int32_t)
{
    if (!IsReady()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    if (m_pScoreDisplaySprite == nullptr) {
        return HLX_SUCCESS();
    }
    std::int32_t value = 0;
    const CHLXPlayer* player = GetCurrentPlayer();
    if (bUpdateFirstDisplay && player != nullptr) {
        value = player->m_CurrentGame.m_iLevelScore;
    }
    // Computed in 64 bits so the difference can go below zero; a value past the limit is only
    // noted.
    if (static_cast<std::int64_t>(m_uiBlockTimeLimitInSeconds) - value < 0) {
        HLX_TO_DO("The time shown is beyond the block's time limit", 4, HLX_NOTE_NO_LIMIT, nullptr);
    }
    m_pScoreDisplaySprite->m_description = m_bScoreDisplayOn ? FormatScore(value, bAsNumber) : std::string();
    return HLX_SUCCESS();
}

// ---- Hint tokens ----------------------------------------------------------------------------------

std::uint32_t CHLXGame::CountHeldHintTokens() const
{
    std::uint32_t held = 0;
    // Counts the nonzero slots, each holding its token's sprite ID. The loop is bounded by both
    // the configured slot count and the array size.
    for (std::uint32_t slot = 0; slot < m_uiHintTokenSlotsCount && slot < HLX_MAX_HINT_TOKEN_SLOTS; ++slot) {
        held += m_auiHintTokenSlots[slot] != 0 ? 1 : 0;
    }
    return held;
}

void CHLXGame::ClearHintTokenSlot(std::uint32_t uiSlot)
{
    // A slot out of range is ignored; only the slot record is cleared.
    if (uiSlot < HLX_MAX_HINT_TOKEN_SLOTS) {
        m_auiHintTokenSlots[uiSlot] = 0;
    }
}

// Adds fAmount to the earnings. Once they reach m_fHintTokenCost, one cost becomes a token in the
// first empty slot, placed at that slot's position plus the offset. At most one token is made per
// call, and with every slot full the earnings keep growing. Example: 0.8 plus 0.5 at a cost of 1
// gives a token and leaves 0.3.
CHLXResult CHLXGame::AddToHintTokensEarnings(std::uint32_t uiTimeInMsec, float fAmount, bool bPlaySound, int iOffsetX,
                                             int iOffsetY,
                                             const std::array<CHLXVector3D, HLX_MAX_HINT_TOKEN_SLOTS>& tokenPositions,
                                             std::uint32_t& ref_uiNewTokenID)
{
    ref_uiNewTokenID = 0;
    if (!IsReady()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    m_fHintTokenEarnings += fAmount;
    if (m_fHintTokenEarnings < m_fHintTokenCost) {
        return HLX_SUCCESS();
    }
    for (std::uint32_t slot = 0; slot < m_uiHintTokenSlotsCount && slot < HLX_MAX_HINT_TOKEN_SLOTS; ++slot) {
        if (m_auiHintTokenSlots[slot] == 0) {
            m_fHintTokenEarnings -= m_fHintTokenCost;
            const CHLXVector3D& at = tokenPositions[slot];
            return GenerateHintToken(uiTimeInMsec, slot, static_cast<int>(at.m_fX) + iOffsetX,
                                     static_cast<int>(at.m_fY) + iOffsetY, ref_uiNewTokenID,
                                     bPlaySound ? HLX_SOUND_HINT_TOKEN : 0);
        }
    }
    return HLX_SUCCESS();
}

// Copies the template into the sprite manager under the slot's fixed ID (base plus slot) and
// records it in the slot. It then moves the copy to (iX, iY), keeping its depth, and plays uiSound
// when that is a sound effect. The slot must be in range and empty.
CHLXResult CHLXGame::GenerateHintToken(std::uint32_t uiTimeInMsec, std::uint32_t uiSlot, int iX, int iY,
                                       std::uint32_t& ref_uiTokenID, std::uint32_t uiSound)
{
    ref_uiTokenID = 0;
    if (!IsReady() || m_pSpriteManager == nullptr) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    if (uiSlot >= HLX_MAX_HINT_TOKEN_SLOTS || m_auiHintTokenSlots[uiSlot] != 0) {
        return HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
    }
    if (m_pHintTokenTemplate == nullptr) {
        return HLX_RESULT(HLX_ERR_NULL);
    }
    const std::uint32_t id = m_uiHintTokenBaseID + uiSlot;
    bool sameZ = false;
    bool collided = false;
    CHLXResult result = m_pSpriteManager->InsertSpriteAsCopy(m_pHintTokenTemplate, uiTimeInMsec, false, 0, id, sameZ,
                                                             collided, false, false, false, false, false);
    if (result.IsError()) {
        return result;
    }
    // Recorded right after insertion, so a later lookup failure still leaves the slot held.
    m_auiHintTokenSlots[uiSlot] = id;
    CHLXSprite2D* pToken = nullptr;
    // Looked up in the overlay list while a message is being built or is open, otherwise in the
    // active list, and then in the not-yet-active list.
    const std::uint32_t list = IsOverlayMessageBeingBuiltOrOpen() ? HLX_SPRITE_LIST_OVERLAY : HLX_SPRITE_LIST_ACTIVE;
    result = m_pSpriteManager->GetSpriteFromID(pToken, id, nullptr, list);
    if (result.IsSuccess() && pToken == nullptr) {
        result = m_pSpriteManager->GetSpriteFromID(pToken, id, nullptr, HLX_SPRITE_LIST_NOT_YET_ACTIVE);
    }
    if (pToken != nullptr) {
        ref_uiTokenID = pToken->m_uiSpriteID;
        result.KeepFirstError(pToken->SetPosition(static_cast<float>(iX), static_cast<float>(iY),
                                                  pToken->m_currentLocation.m_fZ, uiTimeInMsec));
    }
    // A sound outside the effect range is skipped without error.
    if (uiSound >= HLX_FIRST_SOUND_EFFECT && uiSound <= HLX_LAST_SOUND_EFFECT) {
        result.KeepFirstError(PlaySoundEffect(uiSound, kHintTokenSoundVolume));
    }
    return result;
}
