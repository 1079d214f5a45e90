// CHLXPlayScene: construction, the reset at every level load, small queries.
#include "chlxPlayScene.h"

#include "chlxSprite.h"
#include "chlxSpriteManager.h"

#include "kit/Picture.h"
#include "chlxGameQuendara_Silverpane.h"

CHLXPlayScene::CHLXPlayScene(CHLXGame_Quendara_Silverpane& ref_game) : m_game(ref_game)
{
    // Every clue slot starts with no clue text; ReleaseSprites restores this.
    m_aiClueTextSpriteIDs.fill(HLX_CLUE_ID_NONE);
}

CHLXPlayScene::~CHLXPlayScene() = default;

// Clears the per-level counters, timers, throw list and tray. Times go back to HLX_TIME_NOT_SET so
// their states start afresh. Of the Flags fields, only bSkip, the held item and the tray target
// are cleared here.
void CHLXPlayScene::ResetLevelState()
{
    m_uiClueItemsCount = 0;
    m_uiClueItemsFound = 0;
    m_uiSpecialItemsCount = 0;
    m_uiSpecialItemsFound = 0;
    m_uiFindableCount = 0;
    m_uiConsecutiveMissclicks = 0;
    m_bMissclickWarningShown = false;
    m_iPendingTimeAdjustSeconds = 0;
    m_uiThrowBusyUntil = HLX_TIME_NOT_SET;
    m_uiEndDelayCounter = 0;
    m_uiLastMoveTime = HLX_TIME_NOT_SET;
    m_stateTimer3 = {};
    m_stateTimer4 = {};
    m_stateTimerTutorial = {};
    m_uiSearchTimeInMsec = 0;
    m_uiSearchStart = HLX_TIME_NOT_SET;
    m_bClueListReplaced = false;
    m_bRewardShown = false;
    m_uiRewardMessageDue = HLX_TIME_NOT_SET;
    m_lstSpritesToBeThrown.clear();
    m_tray = {};
    m_uiMiniGameFirstID = 0;
    m_uiMiniGameLastID = 0;
    m_flags.bSkip = false;
    m_flags.uiHeldItemID = 0;
    m_flags.uiTrayTargetID = 0;
    // The final room's stages are reset last, on every load.
    ResetFinalRoomStages();
}

void CHLXPlayScene::ReleaseSprites()
{
    // The manager's copies and the framework's pointers go before the sprites they come from.
    if (CHLXSpriteManager* manager = m_game.GetSpriteManager()) {
        manager->ClearAllSpriteLists();
    }
    m_game.SetScoreDisplaySprite(nullptr);
    m_game.SetHintTokenTemplate(nullptr);
    m_game.SetTutorialArrowPrototype(nullptr);
    m_game.SetSparkleSprite(nullptr);
    for (auto& sprite : m_apMachinerySprites) {
        sprite.reset();
    }
    for (auto& sprite : m_apSceneSprites) {
        sprite.reset();
    }
    m_pMisclickStarburst.reset(); // a copy of the starburst: before it
    for (auto& sprite : m_apTextSprites) {
        sprite.reset();
    }
    m_pOptionsButton.reset();
    m_pJournalButton.reset();
    m_pSkipButton.reset();
    // The identifiers of inserted copies are forgotten along with the sprites.
    m_aiClueTextSpriteIDs.fill(HLX_CLUE_ID_NONE);
    m_auiSceneSpriteIDs.fill(0);
    m_entries.clear();
    // Ends with the level reset, so afterwards the scene holds neither sprites nor level state.
    ResetLevelState();
}

CHLXSprite2D* CHLXPlayScene::GetSceneSprite(std::uint32_t uiSlot) const
{
    // A slot at or past HLX_SCENE_SPRITE_SLOTS gives null instead of reading past the array.
    return uiSlot < HLX_SCENE_SPRITE_SLOTS ? m_apSceneSprites[uiSlot].get() : nullptr;
}

std::uint32_t CHLXPlayScene::GetClueTextSpriteID(std::uint32_t uiSlot) const
{
    // The clue array has the same slot count; an out-of-range slot gives HLX_CLUE_ID_NONE.
    return uiSlot < HLX_SCENE_SPRITE_SLOTS ? m_aiClueTextSpriteIDs[uiSlot] : HLX_CLUE_ID_NONE;
}

CHLXSprite2D* CHLXPlayScene::GetMachinerySprite(std::uint32_t uiSlot) const
{
    return uiSlot < HLX_MACHINERY_SPRITES ? m_apMachinerySprites[uiSlot].get() : nullptr;
}

CHLXResult CHLXPlayScene::LeaveScene(CHLXSprite2D& ref_sprite, float fDX, float fDY, std::uint32_t uiDurationInMsec,
                                     bool bFade, std::uint32_t uiGameTime)
{
    CHLXLocation4D at;
    ref_sprite.CalculateCurrentLocation(uiGameTime, at);
    // Speed is the distance over the duration: 200 pixels in 500 ms gives 400 pixels per second.
    const float seconds = static_cast<float>(uiDurationInMsec) / 1000.0f;
    // The exit starts where the sprite is drawn at uiGameTime, not at its old path origin.
    ref_sprite.m_path.SetOrigin(at.m_fX, at.m_fY, at.m_fZ);
    ref_sprite.m_deathRattleVelocityInPixelsPerSecond.Set(fDX / seconds, fDY / seconds, 0.0f);
    // No turn or scaling happens during the exit, and the sprite is removed when it ends.
    ref_sprite.m_fDeathRattleClockwiseRotationDeltaInDegrees = 0.0f;
    ref_sprite.m_fDeathRattleScaleFactorDelta = 0.0f;
    ref_sprite.m_uiDeathRattleDurationInMsec = uiDurationInMsec;
    ref_sprite.m_bRemoveAfterDeathRattle = true;
    if (bFade) {
        ref_sprite.m_uiDeathRattleEndColor = 0x00FFFFFFu;
    }
    return ref_sprite.StartDeathRattle(HLX_DEATH_RATTLE_AT_SCHEDULED_TIME, uiGameTime);
}

CHLXSprite2D* CHLXPlayScene::CompanionOf(const CHLXSprite2D& ref_object) const
{
    // Slots come in pairs, with an object at an even slot and its companion at the next one. A
    // match at slot 4 looks up the copy inserted for slot 5; an identifier of 0 there means no
    // companion.
    for (std::uint32_t slot = 0; slot + 1 < HLX_SCENE_SPRITE_SLOTS; slot += 2) {
        if (m_auiSceneSpriteIDs[slot] == ref_object.m_uiSpriteID) {
            return m_auiSceneSpriteIDs[slot + 1] != 0 ? FindInsertedSprite(m_auiSceneSpriteIDs[slot + 1]) : nullptr;
        }
    }
    return nullptr;
}
