// CHLXPlayScene: the final room's stages, its clock puzzle and the deed.
#include "chlxPlayScene.h"

#include "chlxGameQuendara_Silverpane.h"
#include "chlxSprite.h"
#include "chlxSpriteManager.h"
#include "story/hlxSceneTable.h"

#include <cmath>
#include <vector>

namespace {

constexpr std::uint32_t kSoundPiecePlaced = 4;
constexpr std::uint32_t kSoundItemPlaced = 10;
constexpr std::uint32_t kSoundStarburst = 16;
constexpr std::uint32_t kSoundCabinet = 3;
constexpr std::uint32_t kSoundClockRight = 9;
constexpr std::uint32_t kSoundDeedPage = 6;
constexpr std::uint32_t kSoundDeedFound = 8;
constexpr std::uint32_t kPieceMsecPerFrame = 100;
constexpr std::uint32_t kCabinetMsecPerFrame = 1400;
constexpr std::uint32_t kFadeInMsec = 500;
constexpr std::uint32_t kFirstStageFadeInMsec = 3000;
constexpr std::uint32_t kDeedUnrollDelayInMsec = 2400;
constexpr std::uint32_t kDeedFloatInMsec = 1000;
constexpr std::uint32_t kDeedBlingDelayInMsec = 2000;
constexpr std::uint32_t kPartsFallInMsec = 800;
constexpr float kDeedRise = 20.0f;
constexpr float kPartsFall = 110.0f;
constexpr float kDeedFloat = 120.0f;
// Depth given to the deed and its glow when FindDeed takes them over; both get the same value, so
// they stay level with each other.
constexpr float kDeedFrontDepth = 32221.0f;
// CheckClock accepts a hand angle within one degree of zero either way once wrapped into [0, 360):
// 0.7 and 359.5 count as right, 1.5 and 358.5 do not.
constexpr float kClockTolerance = 1.0f;
constexpr std::uint32_t kClockTurnInMsec = 700;

// Pulls the stage number out of the entry's special flags. Drop items and portraits are sorted by
// this value when counting targets and completing stages.
std::int32_t StageOf(const CHLXSprite2D& sprite)
{
    return static_cast<std::int32_t>((sprite.m_uiSpecialFlags & HLX_ENTRY_STAGE_BITS) >> HLX_ENTRY_STAGE_SHIFT);
}

// The hand and four numbered parts. CheckClock uses the same set twice: a click on any of them
// checks the time, and once solved, these are the sprites that fall away.
bool IsClockPart(std::uint32_t uiUID)
{
    return uiUID == HLX_UID_CLOCK_HAND || uiUID == HLX_UID_CLOCK_PART_1 || uiUID == HLX_UID_CLOCK_PART_2 ||
           uiUID == HLX_UID_CLOCK_PART_3 || uiUID == HLX_UID_CLOCK_PART_5;
}

// Shadows and companions are left out, so each drop object counts once toward its stage target
// even though they share its kind bits.
bool IsDropItem(const CHLXSprite2D& sprite)
{
    return (sprite.m_uiSpecialFlags & HLX_ENTRY_DROP_KINDS) != 0 &&
           (sprite.m_uiSpecialFlags & (HLX_SPECIAL_SHADOW | HLX_SPECIAL_COMPANION)) == 0;
}

// Both flag bytes change together, and Show below undoes exactly these two bits.
void Hide(CHLXSprite2D& sprite)
{
    sprite.m_ucFlagsB |= HLX_FLAG_B_HIDDEN;
    sprite.m_ucFlagsA &= static_cast<std::uint8_t>(~HLX_FLAG_A_VISIBLE);
}

void Show(CHLXSprite2D& sprite)
{
    sprite.m_ucFlagsB &= static_cast<std::uint8_t>(~HLX_FLAG_B_HIDDEN);
    sprite.m_ucFlagsA |= HLX_FLAG_A_VISIBLE;
}

// Plays the sprite's animation one time at the given frame rate. uiTime may lie in the future:
// CheckClock passes a delayed start for the deed.
void AnimateOnce(CHLXSprite2D& sprite, std::uint32_t uiMsecPerFrame, std::uint32_t uiTime)
{
    sprite.m_uiMsecPerFrame = uiMsecPerFrame;
    sprite.m_uiAnimationRepeatCount = 1;
    sprite.StartAnimation(uiTime, false, false);
}

} // namespace

// Clearing the counted flag makes the next CountFinalRoomTargets recount from the newly loaded
// scene sprites instead of keeping the previous level's targets.
void CHLXPlayScene::ResetFinalRoomStages()
{
    // Every level load starts the room afresh: Rose Key drops in the shard-box scenes must not
    // count toward the room's first stage, or the room could never reach its target.
    m_finalRoom = {};
    m_bFinalRoomTargetsCounted = false;
    m_bClockSolved = false;
    m_flags.bDeedFound = false;
    m_flags.uiDeedFoundTime = HLX_TIME_NOT_SET;
    m_flags.bDeedAnnounced = false;
}

// With no sprite manager, fn is never called.
void CHLXPlayScene::ForEachActiveSprite(const std::function<void(CHLXSprite2D&)>& fn) const
{
    CHLXSpriteManager* manager = m_game.GetSpriteManager();
    if (manager == nullptr) {
        return;
    }
    // A copy of the list: what fn does to a sprite may refile it.
    const std::vector<CHLXSprite2D*> sprites(manager->ActiveSprites().begin(), manager->ActiveSprites().end());
    for (CHLXSprite2D* sprite : sprites) {
        if (sprite != nullptr) {
            fn(*sprite);
        }
    }
}

// Targets are counted lazily, once per level load. Both GetFinalRoomTarget and CountFinalRoomDrop
// call this first, and the flag makes later calls return at once.
void CHLXPlayScene::CountFinalRoomTargets()
{
    if (m_bFinalRoomTargetsCounted) {
        return;
    }
    // A stage's target is the number of drop items of that stage in the room.
    m_finalRoom.auiTarget = {};
    // Only every second slot is read.
    for (std::uint32_t slot = 0; slot < HLX_SCENE_SPRITE_SLOTS; slot += 2) {
        const CHLXSprite2D* object = m_apSceneSprites[slot].get();
        if (object == nullptr || !IsDropItem(*object)) {
            continue;
        }
        const std::int32_t stage = StageOf(*object);
        // A stage value outside the room's stages adds to no target and is dropped silently.
        if (stage >= 0 && stage < HLX_FINAL_ROOM_STAGES) {
            ++m_finalRoom.auiTarget[static_cast<std::size_t>(stage)];
        }
    }
    m_bFinalRoomTargetsCounted = true;
}

std::uint32_t CHLXPlayScene::GetFinalRoomTarget(std::int32_t iStage) const
{
    // The lazy count writes the targets and the counted flag, so the const getter casts away const
    // to fill them on first use.
    const_cast<CHLXPlayScene*>(this)->CountFinalRoomTargets();
    return iStage >= 0 && iStage < HLX_FINAL_ROOM_STAGES ? m_finalRoom.auiTarget[static_cast<std::size_t>(iStage)] : 0;
}

std::uint32_t CHLXPlayScene::GetFinalRoomDone(std::int32_t iStage) const
{
    return iStage >= 0 && iStage < HLX_FINAL_ROOM_STAGES ? m_finalRoom.auiDone[static_cast<std::size_t>(iStage)] : 0;
}

// Called for each item dropped on its place. Outside the final scene it does nothing, so Rose Key
// drops in other scenes leave the room's counters untouched.
CHLXResult CHLXPlayScene::CountFinalRoomDrop(CHLXSprite2D& ref_item, std::uint32_t uiGameTime)
{
    if (!HLXIsFinalScene(m_iLevel)) {
        return HLX_SUCCESS();
    }
    CountFinalRoomTargets();
    const std::int32_t stage = m_finalRoom.iStage;
    const bool piece = (ref_item.m_uiSpecialFlags & HLX_ENTRY_SPECIAL_KIND_PIECE) != 0;
    const bool roseKey =
        ref_item.m_hiddenObjectUID == HLX_UID_ROSE_KEY || ref_item.m_hiddenObjectUID == HLX_UID_ROSE_KEY_SECOND;
    // A stage-1 piece dropped while stage 1 is running, or a stage-0 Rose Key, gets the piece
    // sound and a single animation at 100 ms a frame. Every other drop only plays the item sound.
    if ((piece && StageOf(ref_item) == 1 && stage == 1) || (roseKey && StageOf(ref_item) == 0)) {
        m_game.PlaySoundEffect(kSoundPiecePlaced, 75);
        AnimateOnce(ref_item, kPieceMsecPerFrame, uiGameTime);
    } else {
        m_game.PlaySoundEffect(kSoundItemPlaced, 75);
    }
    // Drops during the last stage, or with the stage out of range, only make their sound and
    // advance no counter.
    if (stage < 0 || stage >= HLX_FINAL_ROOM_STAGES - 1) {
        return HLX_SUCCESS();
    }
    std::uint32_t& done = m_finalRoom.auiDone[static_cast<std::size_t>(stage)];
    ++done;
    // With a target of 3, the first two drops return here and the third completes the stage.
    if (done < m_finalRoom.auiTarget[static_cast<std::size_t>(stage)]) {
        return HLX_SUCCESS();
    }
    // The stage is complete: its placed items fade away and its scenery makes way for the next.
    CHLXResult result = HLX_SUCCESS();
    // Completing the first stage fades its items over 3000 ms; later stages fade over 500 ms.
    const std::uint32_t fade = stage == 0 ? kFirstStageFadeInMsec : kFadeInMsec;
    CHLXSprite2D* starburst = m_apTextSprites[HLX_TEXT_SPRITE_STARBURST].get();
    ForEachActiveSprite([&](CHLXSprite2D& sprite) {
        const std::uint32_t flags = sprite.m_uiSpecialFlags;
        // Finished kinds that are still in normal life leave the scene. The early return skips the
        // portrait and piece checks for that sprite.
        if ((flags & HLX_ENTRY_DONE_KINDS) != 0 && sprite.m_iLifeState == HLX_LIFE_STATE_NORMAL) {
            result.KeepFirstError(LeaveScene(sprite, 0.0f, 0.0f, fade, true, uiGameTime));
            return;
        }
        if ((flags & HLX_ENTRY_SPECIAL_KIND_PORTRAIT) != 0 && StageOf(sprite) == stage) {
            if (stage == 0) {
                if (starburst != nullptr) {
                    // The shared starburst is set back to full white before use, so any tint left
                    // on it by another caller does not carry into this bling.
                    starburst->ResetBaseTintFactorRed0to1(1.0f, false);
                    starburst->ResetBaseTintFactorGreen0to1(1.0f, false);
                    starburst->ResetBaseTintFactorBlue0to1(1.0f, false);
                    m_game.HighlightThisSpriteWithSurroundingBling(uiGameTime, &sprite, starburst, 1, 0, 1600, 1.0f,
                                                                   96.0f, 0);
                }
                m_game.PlaySoundEffect(kSoundStarburst, 100);
                Hide(sprite);
            } else if (stage == 1) {
                AnimateOnce(sprite, kCabinetMsecPerFrame, uiGameTime);
                m_game.PlaySoundEffect(kSoundCabinet, 100);
            }
        }
        // The next stage's pieces come into view.
        if (stage == 0 && (flags & HLX_ENTRY_SPECIAL_KIND_PIECE) != 0 && StageOf(sprite) == 1) {
            Show(sprite);
        }
    });
    // The stage advances only after the loop, so the lambda compares against the completed stage's
    // number throughout.
    ++m_finalRoom.iStage;
    return result;
}

// Each click is routed by the clicked sprite's UID, and only while the room is at its clock stage;
// at any other stage every click is ignored.
CHLXResult CHLXPlayScene::ClickFinalRoomPiece(CHLXSprite2D& ref_item, std::uint32_t uiGameTime)
{
    // The room's pieces stay where they are: the stages use them in place.
    if (m_finalRoom.iStage != HLX_FINAL_ROOM_CLOCK_STAGE) {
        return HLX_SUCCESS();
    }
    const std::uint32_t uid = ref_item.m_hiddenObjectUID;
    if (uid == HLX_UID_WHEEL_CLOCKWISE) {
        return TurnClock(HLX_WHEEL_CLOCKWISE_TURN, uiGameTime);
    }
    if (uid == HLX_UID_WHEEL_COUNTER_CLOCKWISE) {
        // The counter-clockwise wheel passes a negated amount, because TurnClock takes only
        // clockwise degrees.
        return TurnClock(-HLX_WHEEL_COUNTER_CLOCKWISE_TURN, uiGameTime);
    }
    if (IsClockPart(uid)) {
        return CheckClock(uiGameTime);
    }
    if (uid == HLX_UID_DEED) {
        return FindDeed(ref_item, uiGameTime);
    }
    return HLX_SUCCESS();
}

CHLXResult CHLXPlayScene::TurnClock(float fClockwiseDegrees, std::uint32_t uiGameTime)
{
    CHLXSprite2D* hand = FindActiveSpriteByUID(HLX_UID_CLOCK_HAND, 1);
    // Once the clock is solved, the wheels no longer move the hand.
    if (hand == nullptr || m_bClockSolved) {
        return HLX_SUCCESS();
    }
    // The hand turns over 700 ms; a wheel turned again while it moves adds to the same turn.
    if (hand->IsEventPathRunning(uiGameTime)) {
        hand->m_fEventPathClockwiseRotationDeltaInDegrees += fClockwiseDegrees;
        hand->m_path.SetClockwiseRotationDeltaAlongTotalPathInDegrees(
            hand->m_fEventPathClockwiseRotationDeltaInDegrees);
        return HLX_SUCCESS();
    }
    hand->m_uiEventPathDurationInMsec = kClockTurnInMsec;
    hand->m_fEventPathClockwiseRotationDeltaInDegrees = fClockwiseDegrees;
    // With zero scale change and zero velocity, rotation is the path's only effect.
    hand->m_fEventPathScaleFactorDelta = 0.0f;
    hand->m_eventPathVelocityInPixelsPerSecond.Set(0.0f, 0.0f, 0.0f);
    hand->m_bEventPathCarriesRotationIntoBase = true;
    return hand->StartEventPath(false, uiGameTime);
}

CHLXResult CHLXPlayScene::CheckClock(std::uint32_t uiGameTime)
{
    CHLXSprite2D* hand = FindActiveSpriteByUID(HLX_UID_CLOCK_HAND, 1);
    if (hand == nullptr || m_bClockSolved) {
        return HLX_SUCCESS();
    }
    float rotation = 0.0f;
    hand->GetCurrentTotalRotationCCWAboutZInDegrees(rotation);
    // fmod keeps the sign of its input, so negatives are wrapped up. For example, -90 becomes 270
    // and 725 becomes 5.
    rotation = std::fmod(rotation, 360.0f);
    if (rotation < 0.0f) {
        rotation += 360.0f;
    }
    CHLXSprite2D* starburst = m_apTextSprites[HLX_TEXT_SPRITE_STARBURST].get();
    // Any angle outside the tolerance band around zero is a wrong time. The clock stays unsolved
    // and clicks can keep turning it.
    if (rotation > kClockTolerance && rotation < 360.0f - kClockTolerance) {
        // Wrong time: the scroll that shows the right one sparkles.
        CHLXSprite2D* scroll = FindActiveSpriteByUID(HLX_UID_CLUE_SCROLL, 1);
        m_game.PlaySoundEffect(kSoundStarburst, 100);
        if (scroll != nullptr && starburst != nullptr) {
            return m_game.HighlightThisSpriteWithSurroundingBling(uiGameTime, scroll, starburst, 1, 0, 1600, 1.0f,
                                                                  53.0f, 0);
        }
        return HLX_SUCCESS();
    }
    // This is set before the effects run, so later clicks on the wheels or parts return early in
    // TurnClock and CheckClock.
    m_bClockSolved = true;
    m_game.PlaySoundEffect(kSoundClockRight, 100);
    CHLXResult result = HLX_SUCCESS();
    if (CHLXSprite2D* deed = FindActiveSpriteByUID(HLX_UID_DEED, 1)) {
        // The deed rises 20 pixels at once, and its single unroll animation is scheduled to start
        // 2400 ms later.
        result.KeepFirstError(deed->MovePosition(0.0f, -kDeedRise, 0.0f, uiGameTime));
        AnimateOnce(*deed, HLX_DEFAULT_MSEC_PER_FRAME, uiGameTime + kDeedUnrollDelayInMsec);
        m_game.PlaySoundEffect(kSoundDeedPage, 100);
        m_game.PlaySoundEffect(kSoundStarburst, 100);
        if (starburst != nullptr) {
            m_game.HighlightThisSpriteWithSurroundingBling(uiGameTime, deed, starburst, 1, 0, 1600, 1.0f, 96.0f, 0);
        }
    }
    // The clock's parts fall away from the deed.
    ForEachActiveSprite([&](CHLXSprite2D& sprite) {
        if (IsClockPart(sprite.m_hiddenObjectUID) && sprite.m_iLifeState == HLX_LIFE_STATE_NORMAL) {
            // Each remaining clock part leaves by moving 110 pixels along y over 800 ms.
            result.KeepFirstError(LeaveScene(sprite, 0.0f, kPartsFall, kPartsFallInMsec, false, uiGameTime));
        }
    });
    return result;
}

CHLXResult CHLXPlayScene::FindDeed(CHLXSprite2D& ref_deed, std::uint32_t uiGameTime)
{
    // Only the first click on the deed acts; the time is recorded for whatever reads
    // uiDeedFoundTime.
    if (m_flags.bDeedFound) {
        return HLX_SUCCESS();
    }
    m_flags.bDeedFound = true;
    m_flags.uiDeedFoundTime = uiGameTime;
    m_game.PlaySoundEffect(kSoundDeedFound, 100);
    CHLXResult result = HLX_SUCCESS();
    // The glow is optional; when it is not found, only the deed is moved.
    for (CHLXSprite2D* sprite : {&ref_deed, FindActiveSpriteByUID(HLX_UID_DEED_GLOW, 1)}) {
        if (sprite == nullptr) {
            continue;
        }
        CHLXLocation4D at;
        sprite->CalculateCurrentLocation(uiGameTime, at);
        // The position is taken from where the sprite is drawn right now, so a deed still mid-rise
        // starts floating from its current spot.
        result.KeepFirstError(sprite->SetPosition(at.m_fX, at.m_fY, kDeedFrontDepth, uiGameTime));
        // Moving 120 pixels over 1000 ms gives a velocity of -120 pixels per second along y.
        sprite->m_path.SetVelocity(0.0f, -kDeedFloat * 1000.0f / static_cast<float>(kDeedFloatInMsec), 0.0f);
        sprite->m_path.SetDurationInMsec(static_cast<float>(kDeedFloatInMsec));
        sprite->m_path.SetStartTimeInMsec(uiGameTime);
        // The sprite is marked as taken over before refiling, so RefileSprite sees the new life
        // state.
        sprite->m_iLifeState = HLX_LIFE_STATE_TAKEN_OVER;
        result.KeepFirstError(RefileSprite(*sprite, uiGameTime));
    }
    if (CHLXSprite2D* starburst = m_apTextSprites[HLX_TEXT_SPRITE_STARBURST].get()) {
        // The sparkle around the fixed point (400, 300) starts 2000 ms after the click, with 7
        // copies.
        result.KeepFirstError(m_game.HighlightThisPointWithSurroundingBling(uiGameTime + kDeedBlingDelayInMsec, 400.0f,
                                                                            300.0f, starburst, 7, 40, 1600, 1.0f, 60.0f,
                                                                            0));
    }
    return result;
}
