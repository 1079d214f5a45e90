// CHLXPlayScene: the to-be-thrown list, the flights of found items and the tray.
#include "chlxPlayScene.h"

#include "chlxGameQuendara_Silverpane.h"
#include "chlxSprite.h"
#include "chlxSpriteManager.h"
#include "hlxToDo.h"
#include "rules/hlxMovedItemAim.h"
#include "story/hlxSceneTable.h"

#include <array>
#include <cmath>

namespace {

// The default flight length for a found item. FlyItem cuts it to kBoxOrPortraitDurationInMsec for
// boxes, portraits and slid items. It cuts it to kMovedDurationInMsec for the key dropping into
// the tray and for slid items that fade to white.
constexpr std::uint32_t kThrowDurationInMsec = 3000;
constexpr std::uint32_t kBoxOrPortraitDurationInMsec = 800;
constexpr std::uint32_t kMovedDurationInMsec = 10;
// This serves as the listed item's in-place pop length. It is also the fade time given to the drop
// shadow of any flown item.
constexpr std::uint32_t kPopDurationInMsec = 500;
// A listed item pops first, and its death rattle (the flight itself) begins this long after the
// click.
constexpr std::uint32_t kRattleDelayInMsec = 1000;
// This is added to m_uiThrowBusyUntil after a flight, except for moved items, which settle at
// once.
constexpr std::uint32_t kThrowSettleInMsec = 1000;
// The whole strike-through animation of a clue line is spread over its frames, e.g. 300 ms over 4
// frames gives 75 ms per frame.
constexpr std::uint32_t kStrikeThroughInMsec = 300;
// The point that listed and special items fly toward; its depth puts the flying item in front of
// the scene.
constexpr float kThrowTargetX = 400.0f;
constexpr float kThrowTargetY = 695.0f;
constexpr float kThrowTargetZ = 32767.0f;
// Boxes, portraits and the Rose Key aim at the journal button instead, whose X swaps sides in
// mirrored scenes.
constexpr float kJournalButtonX = 756.0f;
constexpr float kJournalButtonMirroredX = 40.0f;
constexpr float kJournalButtonY = 507.0f;
constexpr float kJournalButtonZ = 15835.0f;
// This is where the Rose Key lies in the tray, with its turn, both swapped for mirrored scenes.
constexpr float kTrayKeyX = 558.0f;
constexpr float kTrayKeyMirroredX = 114.0f;
constexpr float kTrayKeyY = 551.0f;
constexpr float kTrayKeyZ = 32201.0f;
constexpr float kTrayKeyRotation = 278.0f;
constexpr float kTrayKeyMirroredRotation = 83.0f;
// FlyItem writes these into a flown item, sets or clears these flag bits, or tests them to pick
// the kind of flight.
constexpr std::uint32_t kCollisionFlown = 7;
constexpr std::uint32_t kSpecialFlagFlown = 0x1u;
constexpr std::uint32_t kSpecialFlagClickable = 0x40u;
constexpr std::uint32_t kSpecialFlagSlid = 0x1000u;
constexpr std::uint32_t kSpecialFlagWhiteFade = 0x20000u;
constexpr std::uint32_t kSpecialFlagNextFrame = 0x40000u;
// Sound numbers that this file passes to PlaySoundEffect.
constexpr std::uint32_t kSoundMissclick = 25;
constexpr std::uint32_t kSoundHint = 27;
constexpr std::uint32_t kSoundKeyPointer = 16;
constexpr std::uint32_t kSoundBoxOpens = 3;
constexpr std::uint32_t kSoundSlide = 9;
// Presenting a shard box moves its middle to 55 px above the lock point in 1 s, while it shrinks
// to half scale at a fixed depth.
constexpr std::uint32_t kBoxPresentInMsec = 1000;
constexpr float kBoxPresentAbove = 55.0f;
constexpr float kBoxPresentScale = 0.5f;
constexpr float kBoxPresentedDepth = 32120.0f;
constexpr std::uint32_t kBoxOpenMsecPerFrame = 1600;
// On the first block, a prompt is armed this long after the box has been presented.
constexpr std::uint32_t kFirstBlockPromptDelayInMsec = 3000;
// These are the bits that CountSpecialItemFound adds to the scene's collected mask for a piece, a
// box and a portrait.
constexpr std::uint32_t kMaskBitPiece = 0x1u;
constexpr std::uint32_t kMaskBitBox = 0x2u;
constexpr std::uint32_t kMaskBitPortrait = 0x4u;
// FindHintTarget's last fallback searches this UID range for the highest special sprite.
constexpr std::uint32_t kFirstSpecialHintUID = 900000500u;
constexpr std::uint32_t kLastSpecialHintUID = 900000548u;

const char* const kTutorialWait = "(Please wait to collect that item until after the tutorial is finished.)";

bool IsRoseKey(const CHLXSprite2D& sprite)
{
    return sprite.m_hiddenObjectUID == HLX_UID_ROSE_KEY || sprite.m_hiddenObjectUID == HLX_UID_ROSE_KEY_SECOND;
}

bool IsShardBox(const CHLXSprite2D& sprite)
{
    return sprite.m_hiddenObjectUID == HLX_UID_SHARD_BOX || sprite.m_hiddenObjectUID == HLX_UID_SHARD_BOX_SECOND;
}

// Sprites in their death rattle or at or past expiry count as gone; throws and hints skip them.
bool IsDying(const CHLXSprite2D& sprite)
{
    return sprite.m_iLifeState == HLX_LIFE_STATE_DEATH_RATTLE || sprite.m_iLifeState >= HLX_LIFE_STATE_EXPIRED;
}

// The drawn size is the frame size times the base scale, e.g. a 120 px frame at 0.5 gives 60 px.
float ScaledWidth(const CHLXSprite2D& sprite)
{
    return static_cast<float>(sprite.m_uiFrameWidth) * sprite.m_fBaseScaleFactor;
}

float ScaledHeight(const CHLXSprite2D& sprite)
{
    return static_cast<float>(sprite.m_uiFrameHeight) * sprite.m_fBaseScaleFactor;
}

// Turning back upright: the path's turn that brings the base rotation to 0.
float UprightTurn(const CHLXSprite2D& sprite)
{
    const float base = sprite.m_fBaseRotationCCWAboutZInDegrees;
    // A base of 90 gives -270, which is a full turn less. A base of 0 gives 0, so an upright
    // sprite is not spun at all.
    return base == 0.0f ? 0.0f : base - 360.0f;
}

} // namespace

// Each queued record copies m_tray, so its target and other fields come from the tray, and only
// the ID is the clicked answer. ThrowNextSpriteTowardItsTarget drains the queue in order, one
// record per call.
void CHLXPlayScene::QueueSpriteToBeThrown(std::uint32_t uiAnswer)
{
    HLXThrowRecord record = m_tray;
    record.uiID = uiAnswer;
    m_lstSpritesToBeThrown.push_back(record);
}

bool CHLXPlayScene::IsMustCollect(const CHLXSprite2D& ref_sprite) const
{
    return (ref_sprite.m_uiSpecialFlags & HLX_SPECIAL_MUST_COLLECT) != 0;
}

// The must-collect bit is cleared in both the flags and the placement value, so a second call on
// the same sprite does not count it again. Scene-record bits are added only when bRecord is set
// and the scene UID is nonzero, and setting m_bFindsToSave marks the finds for saving.
void CHLXPlayScene::CountSpecialItemFound(CHLXSprite2D& ref_sprite, bool bRecord)
{
    // The kinds are read once here, and the must-collect clear below touches neither kind bit.
    const std::uint32_t kinds = ref_sprite.m_uiSpecialFlags;
    if (IsMustCollect(ref_sprite)) {
        ref_sprite.m_uiSpecialFlags &= ~HLX_SPECIAL_MUST_COLLECT;
        ref_sprite.m_iPlacementValue &= ~static_cast<std::int32_t>(HLX_SPECIAL_MUST_COLLECT);
        ++m_uiSpecialItemsFound;
    }
    // The player's record of the scene: the map's found icons and the journal read these bits.
    std::uint32_t bits = 0;
    if ((kinds & HLX_ENTRY_SPECIAL_KIND_PIECE) != 0) {
        bits |= kMaskBitPiece;
    }
    if ((kinds & HLX_ENTRY_SPECIAL_KIND_BOX) != 0) {
        bits |= kMaskBitBox;
    }
    if ((kinds & HLX_ENTRY_SPECIAL_KIND_PORTRAIT) != 0) {
        bits |= kMaskBitPortrait;
    }
    // A sprite that is both a piece and a box records 0x1 | 0x2 = 0x3. A sprite of none of the
    // three kinds records nothing.
    if (bRecord && bits != 0 && m_uiSceneUID != 0) {
        m_game.AddToSceneCollectedMask(m_uiSceneUID, bits);
        m_bFindsToSave = true;
    }
}

// Each call takes one record off the queue and dispatches it in a fixed order: hint token, piece,
// box, portrait, hint mirror, then listed or unlisted objects. The record is consumed even when
// nothing is flown, so a stale click is never retried.
CHLXResult CHLXPlayScene::ThrowNextSpriteTowardItsTarget(std::uint32_t uiGameTime, bool& ref_bRiddleAnswer,
                                                         bool& ref_bTokensFull)
{
    ref_bRiddleAnswer = false;
    ref_bTokensFull = false;
    if (!m_game.IsReady()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    if (m_lstSpritesToBeThrown.empty()) {
        return HLX_SUCCESS();
    }
    // The record is copied before the pop, because pop_front destroys the front element.
    const HLXThrowRecord record = m_lstSpritesToBeThrown.front();
    m_lstSpritesToBeThrown.pop_front();
    // A zero ID is an error, but a zero target is a quiet no-op. In both cases the record is
    // already gone.
    if (record.uiID == 0) {
        return HLX_RESULT(HLX_ERR_NULL);
    }
    if (record.uiTargetID == 0) {
        return HLX_SUCCESS();
    }
    if (m_game.GetSpriteManager() == nullptr) {
        return HLX_RESULT(HLX_ERR_UNDOCUMENTED);
    }
    // A listed object is named by its clue line; the line knows the object.
    CHLXSprite2D* clueText = nullptr;
    // A clicked clue line stands for its goal object. The object is looked up through
    // m_uiGoalSpriteID, and the line is kept for striking through later.
    CHLXSprite2D* item = FindActiveSprite(record.uiID);
    if (item != nullptr && item->m_iPlacementValue == HLX_PLACEMENT_CLUE_TEXT) {
        clueText = item;
        item = FindActiveSprite(clueText->m_uiGoalSpriteID);
    }
    // An item already flying, dying or gone is ignored, so a double click does not throw it twice.
    if (item == nullptr || IsDying(*item) || item->m_iLifeState == HLX_LIFE_STATE_TAKEN_OVER) {
        return HLX_SUCCESS();
    }
    const std::int32_t state = m_game.GetPlayState();
    const std::uint32_t flags = item->m_uiSpecialFlags;
    // The token range is tested on the queued ID, and tokens are handled before any special kind.
    const bool tokenUse = record.uiID >= HLX_FIRST_HINT_TOKEN_ID && record.uiID <= HLX_LAST_HINT_TOKEN_ID;
    const bool special = (flags & HLX_ENTRY_SPECIAL_KINDS) != 0;

    if (tokenUse) {
        return UseHintToken(*item, uiGameTime);
    }
    if ((flags & HLX_ENTRY_SPECIAL_KIND_PIECE) != 0) {
        // In the final room, pieces go to the room's own stage logic instead of being counted and
        // flown.
        if (HLXIsFinalScene(m_iLevel)) {
            return ClickFinalRoomPiece(*item, uiGameTime);
        }
        CountSpecialItemFound(*item, true);
        return FlyItem(*item, record, FlightKind::Special, uiGameTime);
    }
    if ((flags & HLX_ENTRY_SPECIAL_KIND_BOX) != 0) {
        // A shard box is not counted here; ClickShardBox counts it when the key opens it.
        if (IsShardBox(*item)) {
            return ClickShardBox(*item, uiGameTime);
        }
        CountSpecialItemFound(*item, true);
        // A Rose Key is counted as found and then laid in the tray instead of flying off to the
        // journal.
        return FlyItem(*item, record, IsRoseKey(*item) ? FlightKind::RoseKeyToTray : FlightKind::Special, uiGameTime);
    }
    if ((flags & HLX_ENTRY_SPECIAL_KIND_PORTRAIT) != 0) {
        // The final room's frame and cabinet are scenery of its stages, not portraits to collect.
        if (item->m_hiddenObjectUID == HLX_UID_DEED_GLOW || HLXIsFinalScene(m_iLevel)) {
            return HLX_SUCCESS();
        }
        CountSpecialItemFound(*item, true);
        return FlyItem(*item, record, FlightKind::Portrait, uiGameTime);
    }
    // A hint mirror earns a token unless the holder is full. In both cases it is hidden and flown
    // away, and a full holder is only reported back through ref_bTokensFull.
    if ((flags & HLX_ENTRY_HINT_MIRROR) != 0) {
        const std::array<CHLXVector3D, HLX_MAX_HINT_TOKEN_SLOTS> positions = HintTokenPositions();
        if (m_game.CountHeldHintTokens() >= HLX_MAX_HINT_TOKEN_SLOTS) {
            ref_bTokensFull = true;
        } else {
            std::uint32_t token = 0;
            const CHLXResult added =
                m_game.AddToHintTokensEarnings(uiGameTime, m_game.GetHintTokenCost(), true, 0, 0, positions, token);
            // A failed token award stops here, so the mirror stays in the scene.
            if (added.IsError()) {
                return added;
            }
        }
        item->m_ucFlagsA &= static_cast<std::uint8_t>(~HLX_FLAG_A_VISIBLE);
        return FlyItem(*item, record, FlightKind::Special, uiGameTime);
    }
    // An object counts as listed only when it was reached through a clue line and carries the
    // listed placement bit.
    const bool listed = clueText != nullptr && (item->m_iPlacementValue & HLX_PLACEMENT_LISTED) != 0;
    if (!listed) {
        // An object that is not on the list counts as a misclick.
        if (state == HLX_PLAY_STATE_SEARCHING && !HLXIsDifferencesLevel(m_iLevel)) {
            m_game.PlaySoundEffect(kSoundMissclick, 100);
            if (!special) {
                ++m_uiConsecutiveMissclicks;
                ReachedMaxNumberOfConsecutiveNonClueItemsMissclicksInCurrentLevel(true);
            }
        }
        return HLX_SUCCESS();
    }
    // Outside search and tutorial states, a found listed object is ignored and its record dropped.
    if (!IsSearchOrTutorialState()) {
        return HLX_SUCCESS();
    }
    if (IsTutorialState()) {
        // During the tutorial the object stays in place, and the player is told to wait.
        return m_game.HLXScreenOverlayMessage({.text = kTutorialWait,
                                               .uiStartTimeInMsec = uiGameTime,
                                               .iFontSize = 24,
                                               .uiFirstButtonID = HLX_BUTTON_CONTINUE});
    }
    m_uiConsecutiveMissclicks = 0;
    StrikeClueLine(*clueText, uiGameTime);
    ++m_uiClueItemsFound;
    // The search time runs from the item's birth: born at 5000 ms and found at 12000 ms gives
    // 7000. A clock reading before the birth gives 0 instead of wrapping.
    m_uiSearchTimeInMsec = uiGameTime >= item->m_uiBirthTimeInMsec ? uiGameTime - item->m_uiBirthTimeInMsec : 0;
    CHLXResult result = FlyItem(*item, record, FlightKind::Listed, uiGameTime);
    // On differences levels the score display is refreshed after the flight starts, and the
    // flight's error, if any, is kept first.
    if (HLXIsDifferencesLevel(m_iLevel)) {
        result.KeepFirstError(DisplayTheScore(false, m_iLevel));
    }
    return result;
}

void CHLXPlayScene::StrikeClueLine(CHLXSprite2D& ref_text, std::uint32_t uiGameTime)
{
    if (HLXIsDifferencesLevel(m_iLevel)) {
        // On differences levels the clue line's caption is switched on when the difference is
        // found.
        ref_text.m_bCaptionEnabled = true;
    }
    ref_text.m_ucFlagsB &= static_cast<std::uint8_t>(~HLX_FLAG_B_HIDDEN);
    ref_text.m_ucFlagsA |= HLX_FLAG_A_VISIBLE;
    // The found line fades to a third of its strength behind the stroke.
    const std::uint32_t alpha = (ref_text.m_uiCaptionColor >> 24) / 3;
    ref_text.m_uiCaptionColor = (ref_text.m_uiCaptionColor & 0x00FFFFFFu) | (alpha << 24);
    // A frame count of 0 is treated as 1, so the division below cannot be by zero.
    const std::uint32_t frames = ref_text.m_uiFrameCount == 0 ? 1 : ref_text.m_uiFrameCount;
    ref_text.m_uiMsecPerFrame = kStrikeThroughInMsec / frames;
    ref_text.m_uiAnimationRepeatCount = 1;
    ref_text.SetCurrentFrameIfInRange(0);
    ref_text.StartAnimation(uiGameTime, false, false);
    // The last struck line is remembered by its sprite ID.
    m_uiLastStruckClueTextID = ref_text.m_uiSpriteID;
}

// The token is spent only when a hint target exists in a search or tutorial state. Otherwise it
// stays in the holder.
CHLXResult CHLXPlayScene::UseHintToken(CHLXSprite2D& ref_token, std::uint32_t uiGameTime)
{
    if (!IsSearchOrTutorialState()) {
        if (m_game.GetPlayState() == HLX_PLAY_STATE_MINI_GAME_RUNNING) {
            HLX_TO_DO("Finish implementation: need to handle hintTokens in RiddlePhase", 4, HLX_NOTE_NO_LIMIT, nullptr);
        }
        return HLX_SUCCESS();
    }
    CHLXSprite2D* target = FindHintTarget();
    if (target == nullptr) {
        HLX_TO_DO("Implement CreateAndShowPopUpForSprite(ref_pCHLXSprite2D, stringTextToShow, box3d, bgColor, "
                  "frameColor, autoTimeOut)...etc",
                  4, HLX_NOTE_NO_LIMIT, nullptr);
        return HLX_SUCCESS();
    }
    m_game.PlaySoundEffect(kSoundHint, 100);
    // The token being spent is still held here, so the ring has room for its mark.
    CHLXResult result = m_game.AddASpriteToTheToBeBlingHighlightedList(target, m_game.CountHeldHintTokens());
    m_uiLastHintTargetID = target->m_uiSpriteID;
    // The spent token leaves its slot in the holder and the screen.
    const std::uint32_t slot = ref_token.m_uiSpriteID - HLX_FIRST_HINT_TOKEN_ID;
    if (slot < HLX_MAX_HINT_TOKEN_SLOTS) {
        m_game.ClearHintTokenSlot(slot);
    } else {
        HLX_TO_DO("This shouldn't happen; track down how hintToken Z is off", 4, HLX_NOTE_NO_LIMIT, nullptr);
    }
    // The token sprite is removed even when its slot is out of range. Any error from the highlight
    // is kept first.
    result.KeepFirstError(m_game.GetSpriteManager()->RemoveSprite(&ref_token));
    (void)uiGameTime;
    return result;
}

// The search makes up to three passes: clue lines in ID order, then must-collect objects, then the
// highest special sprite in the hint UID range. It returns nullptr when all three passes find
// nothing.
CHLXSprite2D* CHLXPlayScene::FindHintTarget() const
{
    // The first line of the list whose object is still in the scene.
    for (std::uint32_t id = HLX_FIRST_CLUE_TEXT_ID; id <= HLX_LAST_CLUE_TEXT_ID; ++id) {
        const CHLXSprite2D* text = FindActiveSprite(id);
        // Only lines still placed as clue text count. Gaps in the ID range are skipped.
        if (text == nullptr || text->m_iPlacementValue != HLX_PLACEMENT_CLUE_TEXT) {
            continue;
        }
        CHLXSprite2D* object = FindActiveSprite(text->m_uiGoalSpriteID);
        if (object != nullptr && !IsDying(*object) && object->m_iLifeState != HLX_LIFE_STATE_TAKEN_OVER) {
            return object;
        }
    }
    // With the list done, the token points at what must still be collected here: the marked
    // special item, else one of the final room's clue objects.
    for (std::uint32_t slot = 0; slot < HLX_SCENE_SPRITE_SLOTS; slot += 2) {
        const CHLXSprite2D* object = m_apSceneSprites[slot].get();
        if (object == nullptr || !IsMustCollect(*object)) {
            continue;
        }
        // Both copies of an object's UID are tried, and the first one that is still must-collect
        // and alive is returned.
        for (std::uint32_t n = 1; n <= 2; ++n) {
            CHLXSprite2D* copy = FindActiveSpriteByUID(object->m_hiddenObjectUID, n);
            if (copy != nullptr && IsMustCollect(*copy) && !IsDying(*copy) &&
                copy->m_iLifeState != HLX_LIFE_STATE_TAKEN_OVER) {
                return copy;
            }
        }
    }
    CHLXSprite2D* special = nullptr;
    // The hint falls back to the highest special sprite at the last blit whose UID is in the hint
    // range.
    if (m_game.GetSpriteManager()
            ->GetSpecialActiveSpriteWithHighestZAtLastBlit(special, kFirstSpecialHintUID, kLastSpecialHintUID, 0, 0,
                                                           false, false, 0)
            .IsSuccess()) {
        return special;
    }
    return nullptr;
}

CHLXResult CHLXPlayScene::ClickShardBox(CHLXSprite2D& ref_box, std::uint32_t uiGameTime)
{
    // The box is locked until its second visit: the first only shows where it stands.
    if (m_uiVisit == 0) {
        return HLX_SUCCESS();
    }
    // The lock point comes from the placement values of the held item if there is one, then from
    // the first Rose Key, then from the second. With none of them, the screen point (400, 300) is
    // used.
    CHLXSprite2D* held = m_flags.uiHeldItemID != 0 ? FindActiveSprite(m_flags.uiHeldItemID) : nullptr;
    CHLXSprite2D* key = FindActiveSpriteByUID(HLX_UID_ROSE_KEY, 1);
    const CHLXSprite2D* dropFrom = held != nullptr ? held : key;
    if (dropFrom == nullptr) {
        key = FindActiveSpriteByUID(HLX_UID_ROSE_KEY_SECOND, 1);
        if (key != nullptr) {
            HLX_TO_DO("UNTESTED; Right Key should not be used for this!", 4, HLX_NOTE_NO_LIMIT, nullptr);
        }
        dropFrom = key;
    }
    const float dropX = dropFrom != nullptr ? static_cast<float>(dropFrom->m_iPlacementValue1) : 400.0f;
    const float dropY = dropFrom != nullptr ? static_cast<float>(dropFrom->m_iPlacementValue2) : 300.0f;
    // The key counts as in the lock only while nothing is held and its centre lies within 1 px of
    // its placement point on both axes.
    const bool keyInPlace = held == nullptr && key != nullptr && IsRoseKeyInPlace(*key);
    if (keyInPlace) {
        // A key found in its lock is set upright and unmirrored as the open step expects, and the
        // first-block prompt is disarmed.
        key->ResetBaseRotationCCWAboutZInDegrees(0.0f, false);
        key->m_ucFlagsB &= static_cast<std::uint8_t>(~HLX_FLAG_B_MIRROR_HORIZONTAL);
        m_flags.bFirstBlockPromptArmed = false;
    }
    // A box counts as presented once its path has started or its scale already sits at the
    // presented 0.5. That scale stays after the path ends because it is carried into the base.
    const bool presented =
        std::fabs(ref_box.m_fBaseScaleFactor - kBoxPresentScale) < 0.001f || ref_box.m_bEventPathStarted;
    if (!presented) {
        ref_box.m_uiClickSoundNumber = 0;
        // In the first block, the prompt to use the key is scheduled 3000 ms after this click.
        if (m_flags.bFirstBlock) {
            m_flags.bFirstBlockPromptArmed = true;
            m_flags.uiFirstBlockPromptTime = uiGameTime + kFirstBlockPromptDelayInMsec;
        }
        // The box's middle goes to the point above the lock (it shrinks about its middle).
        CHLXLocation4D at;
        ref_box.CalculateCurrentLocation(uiGameTime, at);
        const auto w = static_cast<float>(ref_box.m_uiFrameWidth);
        const auto h = static_cast<float>(ref_box.m_uiFrameHeight);
        const float seconds = static_cast<float>(kBoxPresentInMsec) / 1000.0f;
        ref_box.ResetBaseTintFactorRed0to1(1.0f, false);
        ref_box.ResetBaseTintFactorGreen0to1(1.0f, false);
        ref_box.ResetBaseTintFactorBlue0to1(1.0f, false);
        ref_box.m_uiEventPathDurationInMsec = kBoxPresentInMsec;
        ref_box.m_fEventPathClockwiseRotationDeltaInDegrees = UprightTurn(ref_box);
        // A box at base scale 0.8 gets a delta of -0.3, which ends at 0.5.
        ref_box.m_fEventPathScaleFactorDelta = kBoxPresentScale - ref_box.m_fBaseScaleFactor;
        // For example, a lock at (400, 300) and a 100x80 box at (200, 100) aim the box's top-left
        // at (350, 205). Over 1 s that is a velocity of (150, 105) px/s.
        ref_box.m_eventPathVelocityInPixelsPerSecond.Set((dropX - w / 2.0f - at.m_fX) / seconds,
                                                         (dropY - kBoxPresentAbove - h / 2.0f - at.m_fY) / seconds,
                                                         0.0f);
        ref_box.m_bEventPathCarriesRotationIntoBase = true;
        ref_box.m_bEventPathCarriesScaleIntoBase = true;
        // The box is raised to the presented depth first, and RefileSprite then re-sorts it in the
        // active list.
        CHLXResult result = ref_box.SetPosition(at.m_fX, at.m_fY, kBoxPresentedDepth, uiGameTime);
        result.KeepFirstError(ref_box.StartEventPath(false, uiGameTime));
        result.KeepFirstError(RefileSprite(ref_box, uiGameTime));
        return result;
    }
    if (!keyInPlace) {
        // When an item is already held or no key exists, the click does nothing.
        if (held != nullptr || key == nullptr) {
            return HLX_SUCCESS();
        }
        // Show the player the key to use.
        const CHLXVector3D centre = SpriteCentre(*key, uiGameTime);
        m_game.PlaySoundEffect(kSoundKeyPointer, 100);
        CHLXSprite2D* starburst = m_apTextSprites[HLX_TEXT_SPRITE_STARBURST].get();
        if (starburst != nullptr) {
            starburst->ResetBaseTintFactorRed0to1(1.0f, false);
            starburst->ResetBaseTintFactorGreen0to1(1.0f, false);
            starburst->ResetBaseTintFactorBlue0to1(1.0f, false);
            // The bling is centred a quarter of the key's drawn width above the key's centre.
            return m_game.HighlightThisPointWithSurroundingBling(uiGameTime, centre.m_fX,
                                                                 centre.m_fY - ScaledWidth(*key) / 4.0f, starburst, 7,
                                                                 40, 1600, 1.0f, 33.0f, 0);
        }
        return HLX_SUCCESS();
    }
    // The key turns in the lock and the box opens.
    ref_box.m_uiMsecPerFrame = kBoxOpenMsecPerFrame;
    ref_box.m_uiAnimationRepeatCount = 1;
    ref_box.StartAnimation(uiGameTime, false, false);
    ref_box.m_uiClickSoundNumber = 0;
    ref_box.m_iLifeState = HLX_LIFE_STATE_TAKEN_OVER;
    m_game.SetPlayState(HLX_PLAY_STATE_REWARD_DUE);
    m_game.PlaySoundEffect(kSoundBoxOpens, 100);
    CountSpecialItemFound(ref_box, true);
    // A key the scene laid in the lock is used up here as one dropped there would have been: left
    // marked it could never be collected and the level never end.
    if (key != nullptr) {
        // The key is counted without a scene record, so the must-collect bit on it is cleared.
        CountSpecialItemFound(*key, false);
    }
    return HLX_SUCCESS();
}

// The centre is taken from the unscaled frame size, e.g. a 40x20 frame at (100, 50) gives (120,
// 60).
CHLXVector3D CHLXPlayScene::SpriteCentre(CHLXSprite2D& ref_sprite, std::uint32_t uiGameTime)
{
    CHLXLocation4D at;
    ref_sprite.CalculateCurrentLocation(uiGameTime, at);
    return {at.m_fX + static_cast<float>(ref_sprite.m_uiFrameWidth) / 2.0f,
            at.m_fY + static_cast<float>(ref_sprite.m_uiFrameHeight) / 2.0f, at.m_fZ};
}

bool CHLXPlayScene::IsRoseKeyInPlace(CHLXSprite2D& ref_key) const
{
    // The key is tested at the current game time and not at a caller's time.
    std::uint32_t now = 0;
    m_game.GetGameTimeInMsec(now);
    const CHLXVector3D centre = SpriteCentre(ref_key, now);
    return std::fabs(centre.m_fX - static_cast<float>(ref_key.m_iPlacementValue1)) < 1.0f &&
           std::fabs(centre.m_fY - static_cast<float>(ref_key.m_iPlacementValue2)) < 1.0f;
}

CHLXResult CHLXPlayScene::RefileSprite(CHLXSprite2D& ref_sprite, std::uint32_t uiGameTime)
{
    CHLXSpriteManager* manager = m_game.GetSpriteManager();
    if (manager == nullptr) {
        return HLX_RESULT(HLX_ERR_UNDOCUMENTED);
    }
    CHLXSprite2D* found = nullptr;
    CHLXSpriteManager::Position position;
    // A sprite is re-sorted only when the manager's active list holds this very object under its
    // ID. Otherwise the call succeeds without changes.
    if (manager->GetSpriteFromID(found, ref_sprite.m_uiSpriteID, &position).IsError() || found != &ref_sprite) {
        return HLX_SUCCESS(); // waiting sprites are filed by depth when they become active
    }
    return manager->ZOfSpriteInActiveSpritesListChanged(uiGameTime, position);
}

// The flight is the item's death rattle aimed at a point chosen by kind: the throw point, the
// journal button, the tray or a slide offset. The velocity is worked out so the item reaches that
// point in the chosen duration. Moved items jump straight to their end point and stay in the
// scene. All others are removed after the rattle.
CHLXResult CHLXPlayScene::FlyItem(CHLXSprite2D& ref_item, const HLXThrowRecord& ref_record, FlightKind kind,
                                  std::uint32_t uiGameTime)
{
    CHLXLocation4D at;
    ref_item.CalculateCurrentLocation(uiGameTime, at);
    const float x = at.m_fX;
    const float y = at.m_fY;
    const float z = at.m_fZ;
    const float w = ScaledWidth(ref_item);
    const float h = ScaledHeight(ref_item);
    // The Rose Key to the tray and any item with the slid flag count as moved.
    const bool moved = kind == FlightKind::RoseKeyToTray || (ref_item.m_uiSpecialFlags & kSpecialFlagSlid) != 0;
    const bool boxOrPortrait = kind == FlightKind::Portrait || kind == FlightKind::RoseKeyToTray ||
                               (ref_item.m_uiSpecialFlags & HLX_ENTRY_SPECIAL_KIND_BOX) != 0;

    // The object leaves its place: its drop shadow fades rather than staying behind on the ground.
    if (CHLXSprite2D* companion = CompanionOf(ref_item)) {
        // The item's drop shadow fades in place over the pop time, with no movement.
        LeaveScene(*companion, 0.0f, 0.0f, kPopDurationInMsec, true, uiGameTime);
    }
    ref_item.m_uiGameTagValue = ref_record.uiTargetID;
    // Moved items are kept after their rattle, since they stay in the scene.
    ref_item.m_bRemoveAfterDeathRattle = !moved;
    ref_item.m_uiCollisionBehavior = kCollisionFlown;
    ref_item.m_uiSpecialFlags |= kSpecialFlagFlown;
    ref_item.m_path.SetVelocity(0.0f, 0.0f, 0.0f);
    ref_item.m_path.SetGravityInPixelsPerSecondSquared(0.0f);
    ref_item.m_iLifeState = HLX_LIFE_STATE_TAKEN_OVER;
    ref_item.ResetBaseOpacityLevel0to1(1.0f, false);
    // At a base of 0.9 or more the rattle scale delta is base + 0.1, e.g. 1.0 gives 1.1; below
    // that it is 1.0. The key, moved items and unslid boxes or portraits set their own delta
    // later.
    ref_item.m_fDeathRattleScaleFactorDelta =
        ref_item.m_fBaseScaleFactor >= 0.9f ? ref_item.m_fBaseScaleFactor + 0.1f : 1.0f;
    ref_item.m_fHoverScaleFactor = 1.0f;
    ref_item.m_bHoverScaleIsOn = false;

    std::uint32_t duration = kThrowDurationInMsec;
    float targetZ = kThrowTargetZ;
    float px = kThrowTargetX;
    float py = kThrowTargetY;
    if (boxOrPortrait) {
        duration = kBoxOrPortraitDurationInMsec;
        px = m_bMirroredScenes ? kJournalButtonMirroredX : kJournalButtonX;
        py = kJournalButtonY;
        targetZ = kJournalButtonZ;
        ref_item.ResetBaseTintFactorRed0to1(1.0f, false);
        ref_item.ResetBaseTintFactorGreen0to1(1.0f, false);
        ref_item.ResetBaseTintFactorBlue0to1(1.0f, false);
    }
    float aimX = 0.0f;
    float aimY = 0.0f;
    if (kind == FlightKind::RoseKeyToTray) {
        // The key drops into the tray, turned as it lies there, ready to be picked up.
        const bool firstKey = ref_item.m_hiddenObjectUID == HLX_UID_ROSE_KEY;
        duration = kMovedDurationInMsec;
        ref_item.m_fDeathRattleScaleFactorDelta = 0.0f;
        ref_item.m_uiSpecialFlags &= ~kSpecialFlagClickable;
        ref_item.m_uiClickSoundNumber = 0;
        ref_item.ResetBaseRotationCCWAboutZInDegrees(m_bMirroredScenes ? kTrayKeyMirroredRotation : kTrayKeyRotation,
                                                     false);
        // The key is mirrored when exactly one of "first key" and "mirrored scene" holds. For
        // example, the first key in an unmirrored scene is mirrored, and the second key in a
        // mirrored scene is mirrored too.
        if (firstKey != m_bMirroredScenes) {
            ref_item.m_ucFlagsB |= HLX_FLAG_B_MIRROR_HORIZONTAL;
        } else {
            ref_item.m_ucFlagsB &= static_cast<std::uint8_t>(~HLX_FLAG_B_MIRROR_HORIZONTAL);
        }
        // A key still on frame 0 is moved to frame 1.
        if (ref_item.m_uiCurrentFrame == 0) {
            ref_item.SetCurrentFrameIfInRange(1);
        }
        aimX = m_bMirroredScenes ? kTrayKeyMirroredX : kTrayKeyX;
        aimY = kTrayKeyY;
        targetZ = kTrayKeyZ;
        // The key is returned to the normal life state, but its clickable bit was cleared above.
        ref_item.m_iLifeState = HLX_LIFE_STATE_NORMAL;
        m_game.SetPlayState(HLX_PLAY_STATE_REWARD_DUE);
    } else if (moved) {
        duration = kBoxOrPortraitDurationInMsec;
        ref_item.m_fDeathRattleScaleFactorDelta = 0.0f;
        // The slide comes from the item's flags and drawn size. The item keeps its depth, and the
        // slide sound plays only for a nonzero offset.
        const HLXSlide slide = HLXSlideOfMovedItem(ref_item.m_uiSpecialFlags, w, h, m_bMirroredScenes);
        aimX = x + slide.fDX;
        aimY = y + slide.fDY;
        targetZ = z;
        if (slide != HLXSlide{}) {
            m_game.PlaySoundEffect(kSoundSlide, 100);
        }
    } else {
        // A listed item is sized against its target sprite; other items use their own size. A
        // missing target counts as 0x0.
        const CHLXSprite2D* target = kind == FlightKind::Listed ? FindActiveSprite(ref_record.uiTargetID) : &ref_item;
        const float tw = target != nullptr ? ScaledWidth(*target) : 0.0f;
        const float th = target != nullptr ? ScaledHeight(*target) : 0.0f;
        const float targetX = px + tw / 2.0f;
        const float targetY = py + th / 2.0f;
        // For example, the throw point (400, 695), a 60x40 target and an 80x50 item give an aim
        // point of (390, 740).
        aimX = targetX - w / 2.0f;
        aimY = targetY + h / 2.0f;
    }
    if ((ref_item.m_uiSpecialFlags & kSpecialFlagWhiteFade) != 0) {
        // An item with the white-fade flag ends its rattle as white with zero alpha. A moved item
        // with this flag finishes in 10 ms.
        ref_item.m_uiDeathRattleEndColor = 0x00FFFFFFu;
        if (moved) {
            duration = kMovedDurationInMsec;
        }
    }
    ref_item.m_uiDeathRattleDurationInMsec = duration;
    // The next-frame flag advances the item one frame before it flies.
    if ((ref_item.m_uiSpecialFlags & kSpecialFlagNextFrame) != 0) {
        ref_item.IncrementFrameNumber(true, false);
    }
    const float seconds = static_cast<float>(duration) / 1000.0f;
    // For example, going from x 90 to 390 in 3000 ms gives 100 px/s. A 10 ms duration makes the
    // speed a hundred times the distance.
    const CHLXVector3D velocity((aimX - x) / seconds, (aimY - y) / seconds, 0.0f);
    ref_item.m_path.SetOrigin(x, y, targetZ);
    ref_item.m_path.SetStartTimeInMsec(uiGameTime);
    CHLXResult result = HLX_SUCCESS();
    if (kind == FlightKind::Listed) {
        // A found item pops in place, then spins away toward the bottom of the screen.
        const float scale = ref_item.m_fBaseScaleFactor;
        // The pop grows the item by a scale delta: 0.1 below 0.909, 0.05 from 0.953 up, and in
        // between enough to reach 1.0, e.g. 0.93 gives about 0.075.
        float pop = 0.05f;
        if (scale < 0.909f) {
            pop = 0.1f;
        } else if (scale < 0.953f) {
            pop = scale <= 0.001f ? 0.05f : 1.0f / scale - 1.0f;
        }
        ref_item.m_ucFlagsA &= static_cast<std::uint8_t>(~HLX_FLAG_A_NO_PIXEL_PROCESSING);
        ref_item.m_path.SetDurationInMsec(static_cast<float>(kPopDurationInMsec));
        ref_item.m_path.SetScaleFactorDeltaAlongTotalPath(pop);
        ref_item.m_fDeathRattleClockwiseRotationDeltaInDegrees = 360.0f;
        ref_item.m_deathRattleVelocityInPixelsPerSecond = velocity;
        ref_item.m_uiClickSoundNumber = 0;
        // A listed item pops on its path now and spins one full turn on its way out 1000 ms later.
        result = ref_item.SetDeathRattleBeginTimeOffsetFromNow(kRattleDelayInMsec, uiGameTime);
    } else if (moved) {
        ref_item.m_fDeathRattleClockwiseRotationDeltaInDegrees = 0.0f;
        ref_item.m_deathRattleVelocityInPixelsPerSecond = velocity;
        // A moved item is placed at its end point at once, and its path velocity is zeroed so it
        // stays there.
        result = ref_item.SetPosition(aimX, aimY, targetZ, uiGameTime);
        ref_item.m_path.SetVelocity(0.0f, 0.0f, 0.0f);
    } else {
        // Pieces fly without turning. Other special items turn back upright, and unslid boxes and
        // portraits shrink by 0.1.
        ref_item.m_fDeathRattleClockwiseRotationDeltaInDegrees =
            (ref_item.m_uiSpecialFlags & HLX_ENTRY_SPECIAL_KIND_PIECE) != 0 ? 0.0f : UprightTurn(ref_item);
        if (boxOrPortrait && (ref_item.m_uiSpecialFlags & kSpecialFlagSlid) == 0) {
            ref_item.m_fDeathRattleScaleFactorDelta = -0.1f;
        }
        ref_item.m_deathRattleVelocityInPixelsPerSecond = velocity;
        result = ref_item.StartDeathRattle(HLX_DEATH_RATTLE_AT_SCHEDULED_TIME, uiGameTime);
    }
    if (kind == FlightKind::Portrait) {
        m_game.SetPlayState(HLX_PLAY_STATE_PORTRAIT_THROWN);
    }
    // For example, a listed item clicked at 10000 ms keeps the throw busy until 14000 ms (3000 ms
    // flight plus 1000 ms settle). A moved item frees it at the end of its duration.
    m_uiThrowBusyUntil = uiGameTime + duration + (moved ? 0 : kThrowSettleInMsec);
    // A sprite is re-sorted only when its depth changed, as it does for the throw, journal and
    // tray depths.
    if (targetZ != z) {
        result.KeepFirstError(RefileSprite(ref_item, uiGameTime));
    }
    return result;
}

CHLXResult CHLXPlayScene::ClearSpritesToBeThrownList()
{
    // A game that is not ready leaves the queue untouched and reports an error.
    if (!m_game.IsReady()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    m_lstSpritesToBeThrown.clear();
    return HLX_SUCCESS();
}
