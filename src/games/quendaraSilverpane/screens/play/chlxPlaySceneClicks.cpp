// CHLXPlayScene: clicks and hover on a play level, the misclick limit.
#include "chlxPlayScene.h"

#include "chlxGameQuendara_Silverpane.h"
#include "chlxPlayer.h"
#include "chlxSprite.h"
#include "chlxSpriteManager.h"
#include "hlxSpriteManagerDefines.h"
#include "rules/hlxClickSounds.h"
#include "rules/hlxMisclickLimit.h"
#include "story/hlxSceneTable.h"
#include "story/hlxStoryTexts.h"

#include "kit/Event.h"
#include "kit/Input.h"

namespace {

constexpr std::uint32_t kSoundMissclick = 25;
constexpr std::uint32_t kSoundCreature = 2;
constexpr std::uint32_t kPenaltyBlingDurationInMsec = 1600;
constexpr float kPenaltyBlingScale = 0.75f;
constexpr float kPenaltyBlingSize = 53.0f;
constexpr int kPenaltyBlingVolume = 20;
constexpr std::uint32_t kCreatureFlag = 0x8u;
constexpr std::uint32_t kSoundMagnifyingGlass = 23;
constexpr float kMagnifyingGlassGrowth = 0.5f;
constexpr std::uint32_t kWorthALookKinds =
    HLX_ENTRY_SPECIAL_KIND_PIECE | HLX_ENTRY_SPECIAL_KIND_BOX | HLX_ENTRY_SPECIAL_KIND_PORTRAIT;
constexpr std::uint32_t kInterfaceIDLow = 0xC00022Fu;
constexpr std::uint32_t kInterfaceIDHigh = 0xC000233u;
// Where the magnifying glass's twin stands against the mirrored pointer.
constexpr std::int32_t kTwinPointerOffsetX = 8;
constexpr std::int32_t kTwinPointerOffsetY = 3;

bool IsHintTokenID(std::uint32_t uiID) { return uiID >= HLX_FIRST_HINT_TOKEN_ID && uiID <= HLX_LAST_HINT_TOKEN_ID; }

bool IsInterfaceAnswer(std::uint32_t uiAnswer)
{
    return uiAnswer == HLX_MACHINERY_FIRST_ID || uiAnswer == HLX_MACHINERY_FIRST_ID + 1 ||
           (uiAnswer >= kInterfaceIDLow && uiAnswer <= kInterfaceIDHigh);
}

} // namespace

bool CHLXPlayScene::IsSearchOrTutorialState() const
{
    const std::int32_t state = m_game.GetPlayState();
    return state == HLX_PLAY_STATE_SEARCHING ||
           (state >= HLX_PLAY_STATE_TUTORIAL_FIRST && state <= HLX_PLAY_STATE_TUTORIAL_LAST);
}

bool CHLXPlayScene::IsTutorialState() const
{
    const std::int32_t state = m_game.GetPlayState();
    return state >= HLX_PLAY_STATE_TUTORIAL_FIRST && state <= HLX_PLAY_STATE_TUTORIAL_LAST;
}

CHLXSprite2D* CHLXPlayScene::FindActiveSprite(std::uint32_t uiID) const
{
    CHLXSpriteManager* manager = m_game.GetSpriteManager();
    CHLXSprite2D* sprite = nullptr;
    if (manager == nullptr || uiID == 0) {
        return nullptr;
    }
    for (const std::uint32_t list : {HLX_SPRITE_LIST_ACTIVE, HLX_SPRITE_LIST_NOT_YET_ACTIVE}) {
        sprite = nullptr;
        if (manager->GetSpriteFromID(sprite, uiID, nullptr, list).IsSuccess() && sprite != nullptr) {
            return sprite;
        }
    }
    return nullptr;
}

CHLXSprite2D* CHLXPlayScene::FindActiveSpriteByUID(std::uint32_t uiUID, std::uint32_t n) const
{
    CHLXSpriteManager* manager = m_game.GetSpriteManager();
    CHLXSprite2D* sprite = nullptr;
    if (manager == nullptr ||
        manager->GetSpriteFromHiddenObjectUID(sprite, uiUID, nullptr, HLX_SPRITE_LIST_ACTIVE, n).IsError()) {
        return nullptr;
    }
    return sprite;
}

std::uint32_t CHLXPlayScene::ThrowRecordIDOf(std::uint32_t uiAnswer) const
{
    // A listed object answers with its line in the clue list (the record strikes it through and
    // finds the object through the line); any other object is named by its own identifier.
    const CHLXSprite2D* sprite = FindActiveSprite(uiAnswer);
    if (sprite != nullptr && sprite->m_uiGoalSpriteID >= HLX_FIRST_CLUE_TEXT_ID &&
        sprite->m_uiGoalSpriteID <= HLX_LAST_FINDABLE_ID && (sprite->m_iPlacementValue & HLX_PLACEMENT_LISTED) != 0) {
        return sprite->m_uiGoalSpriteID;
    }
    return uiAnswer;
}

bool CHLXPlayScene::IsFindableAnswer(std::uint32_t uiAnswer) const
{
    if (uiAnswer == HLX_CLUE_ID_FINDABLE_UNLISTED ||
        (uiAnswer >= HLX_FIRST_CLUE_TEXT_ID - 1 && uiAnswer <= HLX_LAST_FINDABLE_ID)) {
        return true;
    }
    // Scene objects carry unique identifiers and name their clue answer as their goal.
    const CHLXSprite2D* sprite = FindActiveSprite(uiAnswer);
    return sprite != nullptr &&
           (sprite->m_iPlacementValue & (HLX_PLACEMENT_FROM_FILE | HLX_PLACEMENT_NOT_FROM_FILE)) != 0 &&
           (sprite->m_uiSpecialFlags & (HLX_SPECIAL_COMPANION | HLX_SPECIAL_SHADOW)) == 0 &&
           (sprite->m_uiGoalSpriteID == HLX_CLUE_ID_FINDABLE_UNLISTED ||
            (sprite->m_uiGoalSpriteID >= HLX_FIRST_CLUE_TEXT_ID && sprite->m_uiGoalSpriteID <= HLX_LAST_FINDABLE_ID));
}

CHLXResult CHLXPlayScene::OnMouseButtonDown(kit::EventRecord* pEvent, std::int32_t iLevel, std::uint32_t uiAnswer)
{
    if (pEvent == nullptr) {
        return HLX_RESULT(HLX_ERR_NULL);
    }
    if (pEvent->button != HLX_MOUSE_BUTTON_LEFT || m_iLevel == 0) {
        return HLX_SUCCESS();
    }
    // Buttons are the game's router's (overlay answers, options, journal, skip, menu): it acts on
    // them before handing the click here.
    if (HLXIsControlSpriteID(uiAnswer)) {
        return HLX_SUCCESS();
    }
    uiAnswer = AnswerUnderTwinPointer(*pEvent, uiAnswer);
    const std::int32_t state = m_game.GetPlayState();
    const bool miniGameOrRiddle =
        state == HLX_PLAY_STATE_MINI_GAME_RUNNING ||
        (state >= HLX_PLAY_STATE_RIDDLE_PLAY_FIRST && state <= HLX_PLAY_STATE_RIDDLE_PLAY_LAST);
    if (miniGameOrRiddle) {
        if (uiAnswer != 0 && uiAnswer >= m_uiMiniGameFirstID && uiAnswer <= m_uiMiniGameLastID) {
            QueueSpriteToBeThrown(uiAnswer);
        }
        return HLX_SUCCESS();
    }
    if (IsFirstBlockPromptOpen()) {
        const CHLXResult closed = CloseFirstBlockPromptForClick(*pEvent, uiAnswer);
        if (closed.IsError()) {
            return closed;
        }
    }
    // While a message is open the click belongs to it, except a hint the tutorial asks for.
    if (m_game.IsOverlayMessageOpen() || (IsTutorialState() && IsHintTokenID(uiAnswer))) {
        return OnHintClickDuringMessage(pEvent->x, pEvent->y, uiAnswer);
    }
    if (uiAnswer == 0) {
        // A held item is tried on its drop circle first: a drop there is no misclick. Otherwise
        // only a Rose Key goes back to its place; other items stay in hand.
        if (m_flags.uiHeldItemID != 0 && IsSearchOrTutorialState()) {
            std::uint32_t now = 0;
            m_game.GetGameTimeInMsec(now);
            const std::uint32_t held = m_flags.uiHeldItemID;
            bool throwIt = false;
            const CHLXResult tried = HandleHeldItemClick(0, pEvent->x, pEvent->y, now, throwIt);
            if (tried.IsError() || (m_flags.uiHeldItemID == 0 && IsHeldItemDropped(held))) {
                return tried;
            }
        }
        if (HLXClickOnNothingCountsAsMisclick(state, m_game.IsOverlayMessageOpen(), HLXIsDifferencesLevel(iLevel))) {
            m_game.PlaySoundEffect(kSoundMissclick, 100);
            ++m_uiConsecutiveMissclicks;
            ReachedMaxNumberOfConsecutiveNonClueItemsMissclicksInCurrentLevel(true);
        }
        return HLX_SUCCESS();
    }
    if (IsInterfaceAnswer(uiAnswer)) {
        return HLX_SUCCESS();
    }
    if (!IsSearchOrTutorialState()) {
        return HLX_SUCCESS();
    }
    if (CHLXSprite2D* line = ClueLineAt(pEvent->x, pEvent->y)) {
        // The list names what to find; clicking a name finds nothing. With hint tokens held it
        // marks the object for sparkles, the marks wrapping at the tokens held; with none it does
        // nothing, so the list never points at an object for free.
        CHLXSprite2D* named = FindActiveSprite(line->m_uiGoalSpriteID);
        if (state == HLX_PLAY_STATE_SEARCHING && named != nullptr) {
            return m_game.AddASpriteToTheToBeBlingHighlightedList(named, m_game.CountHeldHintTokens());
        }
        return HLX_SUCCESS();
    }
    std::uint32_t now = 0;
    m_game.GetGameTimeInMsec(now);
    bool throwIt = true;
    const CHLXResult held = HandleHeldItemClick(uiAnswer, pEvent->x, pEvent->y, now, throwIt);
    if (held.IsError()) {
        return held;
    }
    if (throwIt &&
        (IsFindableAnswer(uiAnswer) || (uiAnswer >= HLX_FIRST_HINT_TOKEN_ID && uiAnswer <= HLX_LAST_HINT_TOKEN_ID))) {
        QueueSpriteToBeThrown(ThrowRecordIDOf(uiAnswer));
    }
    return HLX_SUCCESS();
}

CHLXSprite2D* CHLXPlayScene::ClueLineAt(int iX, int iY) const
{
    CHLXSpriteManager* manager = m_game.GetSpriteManager();
    CHLXSprite2D* top = nullptr;
    bool specialFlag = false;
    if (manager == nullptr || manager->FindHighestZSpriteAtXYPoint(top, iX, iY, specialFlag, false).IsError() ||
        top == nullptr || top->m_iPlacementValue != HLX_PLACEMENT_CLUE_TEXT) {
        return nullptr;
    }
    return top;
}

std::uint32_t CHLXPlayScene::AnswerUnderTwinPointer(const kit::EventRecord& event, std::uint32_t uiAnswer) const
{
    // In a differences level the magnifying glass has a twin drawn mirrored across the screen: a
    // click that finds nothing under the pointer is tried once more under the twin.
    CHLXSprite2D* twin = m_game.GetMirrorCursorSprite();
    CHLXSpriteManager* manager = m_game.GetSpriteManager();
    if (!HLXIsDifferencesLevel(m_iLevel) || m_game.GetPlayState() == HLX_PLAY_STATE_NONE || twin == nullptr ||
        (twin->m_ucFlagsA & HLX_FLAG_A_VISIBLE) == 0 || manager == nullptr || m_game.IsOverlayMessageOpen()) {
        return uiAnswer;
    }
    if (uiAnswer != 0) {
        const CHLXSprite2D* hit = FindActiveSprite(uiAnswer);
        const bool ordinary = !HLXIsControlSpriteID(uiAnswer);
        if (!ordinary || hit == nullptr || hit->m_uiGoalSpriteID != 0) {
            return uiAnswer;
        }
    }
    kit::EventRecord twinEvent = event;
    twinEvent.x = m_game.GetScreenWidth() - event.x - kTwinPointerOffsetX;
    twinEvent.y = event.y + kTwinPointerOffsetY;
    std::uint32_t answer = 0;
    std::uint32_t goal = 0;
    CHLXLocation4D location;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::int32_t placementValue = 0;
    if (manager->HandleMainPlayScreenClick(&twinEvent, answer, goal, location, width, height, placementValue, false)
            .IsError() ||
        answer == 0) {
        return uiAnswer;
    }
    return answer;
}

CHLXResult CHLXPlayScene::CloseFirstBlockPromptForClick(const kit::EventRecord& event, std::uint32_t& ref_uiAnswer)
{
    // The prompt to pick up the key shows no button, only an arrow at the key, and stays up: a
    // click closes it and then counts in the scene, so a click on the key picks the key up (with
    // every click taken by the message the box could never be unlocked).
    CHLXResult result = m_game.OnHLXScreenOverlayMessageButtonActivation(HLX_BUTTON_CONTINUE);
    CHLXSpriteManager* manager = m_game.GetSpriteManager();
    if (result.IsError() || manager == nullptr || m_game.IsOverlayMessageOpen()) {
        return result;
    }
    kit::EventRecord sceneEvent = event;
    std::uint32_t goal = 0;
    CHLXLocation4D location;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::int32_t placementValue = 0;
    ref_uiAnswer = 0;
    return manager->HandleMainPlayScreenClick(&sceneEvent, ref_uiAnswer, goal, location, width, height, placementValue,
                                              false);
}

CHLXResult CHLXPlayScene::OnHintClickDuringMessage(int iX, int iY, std::uint32_t uiAnswer)
{
    // The open message hides the scene from the click routing; the token its arrow points at
    // still answers where it is drawn.
    std::uint32_t tokenID = uiAnswer;
    const auto pointed = static_cast<std::uint32_t>(m_game.GetTutorialArrowTargetID());
    CHLXSprite2D* pointedToken = IsHintTokenID(pointed) ? FindActiveSprite(pointed) : nullptr;
    bool hit = false;
    bool hotSpot = false;
    if (!IsHintTokenID(tokenID) && pointedToken != nullptr &&
        pointedToken->HasOpaquePixelAtScreenXY(hit, iX, iY, hotSpot).IsSuccess() && hit) {
        tokenID = pointed;
    }
    CHLXSprite2D* token = IsHintTokenID(tokenID) ? FindActiveSprite(tokenID) : nullptr;
    if (token == nullptr || !IsTutorialState()) {
        return HLX_SUCCESS();
    }
    // Only the steps that ask for a hint take one; the step then goes on by itself.
    const std::int32_t step = m_game.GetPlayState() - HLX_PLAY_STATE_START_MESSAGE;
    const HLXTutorialLayoutRow* row = HLXTutorialLayoutRowFor(m_iLevel, step, m_bMirroredScenes);
    if (row == nullptr || !row->bHintsAllowed) {
        return HLX_SUCCESS();
    }
    std::uint32_t now = 0;
    m_game.GetGameTimeInMsec(now);
    CHLXResult result = UseHintToken(*token, now);
    if (row->bPressContinueAfterHint && m_game.IsOverlayMessageOpen()) {
        result.KeepFirstError(m_game.OnHLXScreenOverlayMessageButtonActivation(HLX_BUTTON_CONTINUE));
    }
    return result;
}

CHLXResult CHLXPlayScene::OnMouseMove(kit::EventRecord* pEvent)
{
    if (pEvent == nullptr) {
        return HLX_RESULT(HLX_ERR_NULL);
    }
    CHLXSpriteManager* manager = m_game.GetSpriteManager();
    if (manager == nullptr || m_iLevel == 0 || m_game.IsOverlayMessageOpen()) {
        return HLX_SUCCESS();
    }
    CHLXSprite2D* sprite = nullptr;
    bool specialFlag = false;
    if (manager->FindHighestZSpriteAtXYPoint(sprite, pEvent->x, pEvent->y, specialFlag, false).IsError() ||
        sprite == nullptr) {
        m_uiHoveredButtonID = 0;
        UpdateMagnifyingGlass(nullptr, 0);
        return HLX_SUCCESS();
    }
    std::uint32_t now = 0;
    m_game.GetGameTimeInMsec(now);
    UpdateMagnifyingGlass(sprite, now);
    if (HLXIsControlSpriteID(sprite->m_uiSpriteID)) {
        // (The game plays the hover sound for every button.)
        m_uiHoveredButtonID = sprite->m_uiSpriteID;
        if (m_flags.uiHeldItemID != 0) {
            ReleaseHeldItem();
        }
        return HLX_SUCCESS();
    }
    m_uiHoveredButtonID = 0;
    // The flying creature takes fright when the pointer touches it.
    if (sprite->m_hiddenObjectUID == HLX_UID_FLYING_CREATURE && (sprite->m_uiSpecialFlags & kCreatureFlag) != 0 &&
        !sprite->m_bEventPathStarted) {
        sprite->m_uiEventPathDurationInMsec = 3000;
        sprite->StartEventPath(false, now);
        m_game.PlaySoundEffect(kSoundCreature, 100);
    }
    return HLX_SUCCESS();
}

void CHLXPlayScene::UpdateMagnifyingGlass(const CHLXSprite2D* pHovered, std::uint32_t uiGameTime)
{
    // The glass (shown in differences levels) grows over a special item worth picking up, so a
    // player who searches with it learns where the reward lies.
    CHLXSprite2D* glass = m_game.GetMirrorCursorSprite();
    if (glass == nullptr || (glass->m_ucFlagsA & HLX_FLAG_A_VISIBLE) == 0 || m_flags.uiHeldItemID != 0) {
        return;
    }
    const bool worthALook = pHovered != nullptr && !HLXIsControlSpriteID(pHovered->m_uiSpriteID) &&
                            pHovered->m_hiddenObjectUID != HLX_UID_FORCED_LISTED_ITEM_WITH_CLICK &&
                            !pHovered->m_bDeathRattleStarted &&
                            (pHovered->m_uiSpecialFlags & (HLX_SPECIAL_MUST_COLLECT | kWorthALookKinds)) != 0;
    if (worthALook && !m_bMagnifyingGlassEnlarged) {
        m_game.PlaySoundEffect(kSoundMagnifyingGlass, 100);
        glass->ResetBaseScaleFactor(1.0f + kMagnifyingGlassGrowth, false);
        glass->StartAnimation(uiGameTime, true, false);
        m_game.SetSystemPointerShape(kit::CursorShape::Hand);
        m_bMagnifyingGlassEnlarged = true;
    } else if (!worthALook && m_bMagnifyingGlassEnlarged) {
        glass->ResetBaseScaleFactor(1.0f, false);
        m_game.SetSystemPointerShape(kit::CursorShape::Arrow);
        m_bMagnifyingGlassEnlarged = false;
    }
}

bool CHLXPlayScene::ReachedMaxNumberOfConsecutiveNonClueItemsMissclicksInCurrentLevel(bool bReset)
{
    const HLXMisclickReaction reaction =
        HLXDecideMisclickReaction(m_uiConsecutiveMissclicks, m_bMissclickWarningShown, IsPlayerTimed(), bReset);
    if (!reaction.bReachedLimit) {
        return false;
    }
    m_uiConsecutiveMissclicks = reaction.uiConsecutiveMisclicks;
    m_bMissclickWarningShown = reaction.bWarningShown;
    m_iPendingTimeAdjustSeconds += reaction.iPendingAdjustSeconds;
    std::uint32_t now = 0;
    m_game.GetGameTimeInMsec(now);
    if (reaction.bShowWarning) {
        m_game.HLXScreenOverlayMessage({.text = reaction.sWarning,
                                        .uiStartTimeInMsec = now,
                                        .iFontSize = HLX_FONT_20_PIXEL_HEIGHT,
                                        .uiFirstButtonID = HLX_BUTTON_CONTINUE});
    }
    if (reaction.bShowRedStarburst) {
        CHLXSprite2D* starburst = m_apTextSprites[HLX_TEXT_SPRITE_STARBURST].get();
        CHLXSprite2D* heading = FindActiveSprite(HLX_TEXT_SPRITE_HEADING_ID);
        if (heading == nullptr) {
            heading = m_apTextSprites[HLX_TEXT_SPRITE_HEADING].get();
        }
        if (starburst != nullptr && heading != nullptr) {
            // A red copy: the shared starburst keeps its colour for every other bling.
            if (m_pMisclickStarburst == nullptr) {
                m_pMisclickStarburst = std::make_unique<CHLXSprite2D>();
                if (m_pMisclickStarburst->CopyFrom(*starburst, starburst->m_uiSpriteID).IsError()) {
                    m_pMisclickStarburst.reset();
                    return true;
                }
                m_pMisclickStarburst->ResetBaseTintFactorRed0to1(1.0f, false);
                m_pMisclickStarburst->ResetBaseTintFactorGreen0to1(0.0f, false);
                m_pMisclickStarburst->ResetBaseTintFactorBlue0to1(0.0f, false);
            }
            m_game.PlaySoundEffect(HLX_SOUND_MISCLICK_STARBURST, kPenaltyBlingVolume);
            m_game.HighlightThisSpriteWithSurroundingBling(now, heading, m_pMisclickStarburst.get(), 1, 0,
                                                           kPenaltyBlingDurationInMsec, kPenaltyBlingScale,
                                                           kPenaltyBlingSize, 0);
        }
    }
    return true;
}
