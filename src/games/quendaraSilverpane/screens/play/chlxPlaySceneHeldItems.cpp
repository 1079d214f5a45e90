// CHLXPlayScene: usable items picked up from the scene or the tray and dropped on their targets
// (UID, frame and radius targets, the Rose Key's rules, the final room's stages).
#include "chlxPlayScene.h"

#include "chlxGameQuendara_Silverpane.h"
#include "chlxSprite.h"
#include "story/hlxSceneTable.h"

#include <cmath>
#include <cstdlib>

namespace {

bool IsRoseKeyUID(std::uint32_t uiUID) { return uiUID == HLX_UID_ROSE_KEY || uiUID == HLX_UID_ROSE_KEY_SECOND; }

bool IsShardBoxUID(std::uint32_t uiUID) { return uiUID == HLX_UID_SHARD_BOX || uiUID == HLX_UID_SHARD_BOX_SECOND; }

std::int32_t StageOf(const CHLXSprite2D& sprite)
{
    return static_cast<std::int32_t>((sprite.m_uiSpecialFlags & HLX_ENTRY_STAGE_BITS) >> HLX_ENTRY_STAGE_SHIFT);
}

} // namespace

bool CHLXPlayScene::MayPickUpRoseKey() const
{
    // In the first block the key is only picked up for what the block's prompt asks: unlocking the
    // presented box (the rule against Rose Key pick-ups would leave that box locked for good).
    if (!m_flags.bFirstBlock) {
        return true;
    }
    for (const std::uint32_t uid : {HLX_UID_SHARD_BOX, HLX_UID_SHARD_BOX_SECOND}) {
        const CHLXSprite2D* box = FindActiveSpriteByUID(uid, 1);
        if (box != nullptr && (box->m_bEventPathStarted || std::fabs(box->m_fBaseScaleFactor - 0.5f) < 0.001f)) {
            return true;
        }
    }
    return false;
}

bool CHLXPlayScene::IsHeldItemDropped(std::uint32_t uiItemID) const
{
    const CHLXSprite2D* item = FindActiveSprite(uiItemID);
    return item != nullptr && (item->m_uiSpecialFlags & HLX_ENTRY_DONE_KINDS) != 0;
}

void CHLXPlayScene::ReleaseHeldItem()
{
    if (CHLXSprite2D* item = FindActiveSprite(m_flags.uiHeldItemID)) {
        item->m_bDragMode = false;
    }
    m_flags.uiHeldItemID = 0;
    m_game.EndMouseDrag();
}

CHLXResult CHLXPlayScene::HandleHeldItemClick(std::uint32_t uiAnswer, int iX, int iY, std::uint32_t uiGameTime,
                                              bool& ref_bThrow)
{
    ref_bThrow = true;
    CHLXSprite2D* clicked = FindActiveSprite(uiAnswer);
    CHLXSprite2D* item = m_flags.uiHeldItemID != 0 ? FindActiveSprite(m_flags.uiHeldItemID) : nullptr;
    if (m_flags.uiHeldItemID != 0 && item == nullptr) {
        ReleaseHeldItem();
    }
    const bool finalRoom = HLXIsFinalScene(m_iLevel);
    if (item != nullptr) {
        const std::uint32_t flags = item->m_uiSpecialFlags;
        std::uint32_t done = 0;
        float dropX = static_cast<float>(iX);
        float dropY = static_cast<float>(iY);
        if ((flags & HLX_ENTRY_DROP_ON_UID) != 0 && clicked != nullptr && clicked != item &&
            clicked->m_hiddenObjectUID == item->m_hiddenObjectUID) {
            done = HLX_ENTRY_DONE_ON_UID;
        } else if ((flags & HLX_ENTRY_DROP_ON_FRAME) != 0 && clicked != nullptr && clicked != item &&
                   clicked->m_uiCurrentFrame == item->m_uiCurrentFrame) {
            done = HLX_ENTRY_DONE_ON_FRAME;
        } else if ((flags & HLX_ENTRY_DROP_IN_RADIUS) != 0) {
            const std::int32_t radius = item->m_iPlacementValue3;
            if (std::abs(iX - item->m_iPlacementValue1) <= radius &&
                std::abs(iY - item->m_iPlacementValue2) <= radius) {
                done = HLX_ENTRY_DONE_IN_RADIUS;
                dropX = static_cast<float>(item->m_iPlacementValue1);
                dropY = static_cast<float>(item->m_iPlacementValue2);
            }
        }
        const bool roseKey = IsRoseKeyUID(item->m_hiddenObjectUID);
        const bool onBox = clicked != nullptr && IsShardBoxUID(clicked->m_hiddenObjectUID);
        if (roseKey && done != 0 && !onBox && !finalRoom) {
            done = 0; // a key only turns in a shard box's lock (or in the final room)
        }
        if (done != 0) {
            ref_bThrow = false;
            return DropHeldItem(*item, dropX, dropY, done, uiGameTime);
        }
        if (roseKey) {
            if (!onBox && clicked != item) {
                ReleaseHeldItem();
            }
            ref_bThrow = !finalRoom && clicked != item;
            return HLX_SUCCESS();
        }
        return HLX_SUCCESS();
    }
    // Nothing held: an unused drop item of the current stage (or an earlier one) is picked up.
    if (clicked == nullptr || (clicked->m_uiSpecialFlags & HLX_ENTRY_DROP_KINDS) == 0 ||
        (clicked->m_uiSpecialFlags & HLX_ENTRY_DONE_KINDS) != 0) {
        return HLX_SUCCESS();
    }
    ref_bThrow = false;
    if (m_finalRoom.iStage < StageOf(*clicked)) {
        return HLX_SUCCESS();
    }
    if (IsRoseKeyUID(clicked->m_hiddenObjectUID)) {
        if (!MayPickUpRoseKey()) {
            return HLX_SUCCESS();
        }
        clicked->m_bDragMode = true;
    }
    m_flags.uiHeldItemID = clicked->m_uiSpriteID;
    m_game.BeginMouseDrag(clicked->m_uiSpriteID, 0, 0);
    return HLX_SUCCESS();
}

CHLXResult CHLXPlayScene::DropHeldItem(CHLXSprite2D& ref_item, float fX, float fY, std::uint32_t uiDoneFlag,
                                       std::uint32_t uiGameTime)
{
    ref_item.m_uiSpecialFlags |= uiDoneFlag;
    ref_item.m_iPlacementValue |= static_cast<std::int32_t>(uiDoneFlag);
    ref_item.m_uiClickSoundNumber = 1;
    // The item's middle lands on the drop point (it is drawn scaled about its middle).
    const auto w = static_cast<float>(ref_item.m_uiFrameWidth);
    const auto h = static_cast<float>(ref_item.m_uiFrameHeight);
    CHLXLocation4D at;
    ref_item.CalculateCurrentLocation(uiGameTime, at);
    CHLXResult result = ref_item.SetPosition(fX - w / 2.0f, fY - h / 2.0f, at.m_fZ, uiGameTime);
    ReleaseHeldItem();
    if (IsRoseKeyUID(ref_item.m_hiddenObjectUID) && !HLXIsFinalScene(m_iLevel)) {
        // The key now sits in the lock, upright, as the box expects it.
        ref_item.ResetBaseRotationCCWAboutZInDegrees(0.0f, false);
        ref_item.m_ucFlagsB &= static_cast<std::uint8_t>(~HLX_FLAG_B_MIRROR_HORIZONTAL);
        m_flags.bFirstBlockPromptArmed = false;
    }
    // A key in its lock is collected; the scene's record waits for the box to open.
    CountSpecialItemFound(ref_item, false);
    result.KeepFirstError(CountFinalRoomDrop(ref_item, uiGameTime));
    return result;
}
