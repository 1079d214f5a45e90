// CHLXProgressMap: what the map offers for the player's visit counts, and its markers and message.
#include "chlxProgressMap.h"

#include "chlxGameQuendara_Silverpane.h"
#include "chlxSprite.h"
#include "chlxSpriteManager.h"
#include "hlxPlaySceneDefines.h"
#include "hlxToDo.h"
#include "story/hlxSceneTable.h"

#include "kit/Picture.h"

namespace {
// One marker sprite file serves every offered location.
constexpr const char* kMarkerFile = "images\\sprites\\buttons\\0000_041d_Glow-OvalFrame.hli";
constexpr const char* kMessagePanel =
    "images\\backgrounds\\screenOverlayBg\\0000_036a_ScreenOverlayMessageBlueHazeBg2.png";
constexpr const char* kUnnamedLocation = "next search location";
// Each marker's Z is this base plus its slot, so markers stack in slot order.
constexpr float kMarkerZ = 32222.0f;
// The message: its panel at the bottom of the map, the text centred in the panel's box.
constexpr std::int32_t kPanelX = 200;
constexpr std::int32_t kPanelY = 468;
// The text box is narrower than the panel's box by the text's left inset on both sides;
// OpenMessage derives the column width from these values.
constexpr std::int32_t kTextBoxWidth = 412;
constexpr std::int32_t kTextBoxHeight = 145;
constexpr std::int32_t kTextX = 226;
constexpr std::int32_t kTextY = 453;
constexpr std::int32_t kMessageFontSize = 20;
// The Go button lies in the window's last pixel (the markers are what the player clicks; G still
// answers); the bonus offer's Skip sits beside the panel.
constexpr std::int32_t kHiddenButtonX = 799;
// Puts the non-Skip button in the window's bottom-right pixel.
constexpr std::int32_t kHiddenButtonY = 599;
constexpr std::int32_t kSkipButtonX = 650;
constexpr std::int32_t kSkipButtonY = 500;
constexpr float kMessageRed = 0.916f;
constexpr float kMessageGreen = 0.841f;
constexpr float kMessageBlue = 0.784f;
// From this block's first level on, the next block lies on the right half of the map.
constexpr std::int32_t kRightHalfFromNextBlock = 40;

// Builds an error result with the detail stored through SetFile.
CHLXResult Failed(std::uint32_t uiCode, const std::string& detail)
{
    CHLXResult result = HLX_RESULT(uiCode);
    result.SetFile(detail);
    return result;
}
} // namespace

// Holds a reference to the game, so the game must outlive the map.
CHLXProgressMap::CHLXProgressMap(CHLXGame_Quendara_Silverpane& ref_game) : m_game(ref_game) {}

CHLXProgressMap::~CHLXProgressMap() = default;

// Frees the marker, icon, lock and map-picture objects and clears the showing and pending flags;
// the offers, the message and the sprite manager's lists are left as they are.
void CHLXProgressMap::ReleaseSprites()
{
    for (auto& sprite : m_apMarkers) {
        sprite.reset();
    }
    for (auto& sprite : m_apFoundIcons) {
        sprite.reset();
    }
    for (auto& sprite : m_apNotFoundIcons) {
        sprite.reset();
    }
    m_pLock.reset();
    m_pMapPicture.reset();
    m_bShowing = false;
    m_bMessagePending = false;
}

// Does nothing unless the map is showing. Clears every list of the sprite manager, not only the
// markers, before the sprite objects those lists were copied from are freed.
void CHLXProgressMap::Leave()
{
    if (!m_bShowing) {
        return;
    }
    // The manager's copies share the templates' pictures: they go first.
    if (CHLXSpriteManager* manager = m_game.GetSpriteManager()) {
        manager->ClearAllSpriteLists();
    }
    ReleaseSprites();
    m_offers = HLXMapOffers{};
    m_strMessage.clear();
    m_uiMessageButtonID = 0;
    m_uiUnlockingSceneUID = 0;
    // The map offset and the message's due time are not reset here; both are set again before they
    // are next read.
    m_uiUnlockingLockID = 0;
}

std::int32_t CHLXProgressMap::LevelOfMarker(std::uint32_t uiMarkerID) const
{
    if (!m_bShowing || !HLXIsMapMarkerID(uiMarkerID)) {
        return HLX_NO_VALUE;
    }
    // The slot is the ID's distance from the first marker ID: the first ID plus 1 is slot 1, which
    // leads to a level only when at least two locations are offered.
    const std::uint32_t slot = uiMarkerID - HLX_MAP_FIRST_MARKER_ID;
    return slot < m_offers.uiOffersCount ? m_offers.aOffers[slot].iLevel : HLX_NO_VALUE;
}

// ---- Choosing what the map offers ------------------------------------------------------------------

CHLXResult CHLXProgressMap::HandleGoingToProgressMapRoom(std::uint32_t uiGameTime, bool bRestartMusic,
                                                         bool bClearScreen, bool bAlreadyUnloaded)
{
    // Without a ready game nothing is unloaded or changed.
    if (!m_game.IsReady()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    CHLXResult result = HLX_SUCCESS();
    if (!bAlreadyUnloaded) {
        // Unless the caller has already unloaded it, the level is unloaded with play marked as not
        // in progress; an unload error leaves before the map state is touched.
        m_game.SetGameInProgress(false);
        // After a mini-game the riddle's unload has counted the visit already.
        const bool visitCounted = m_game.GetPlayState() == HLX_PLAY_STATE_LEAVE_FOR_MAP_AFTER_MINI_GAME;
        result = m_game.UnloadCurrentGameLevel(true, visitCounted, false);
        if (result.IsError()) {
            return result;
        }
    }
    Leave();

    // Where the framework and the scene visits say the player goes on.
    bool frameworkFinished = false;
    std::int32_t next = m_game.GetNextGameLevel(frameworkFinished);
    bool blockFinished = false;
    std::int32_t byVisits = m_game.GetNextGameLevelBasedOnSceneVisits(blockFinished, false);
    // A completed game next goes to the completion level; if the game is already at completion, it
    // goes to the menu; the first check wins when both hold.
    if (next == HLX_LEVEL_GAME_COMPLETED) {
        return m_game.SetCurrentLevelAndLoad(HLX_LEVEL_GAME_COMPLETED, true, false);
    }
    if (m_game.GetCurrentGameLevel() == HLX_LEVEL_GAME_COMPLETED) {
        return m_game.SetCurrentLevelAndLoad(HLX_LEVEL_MENU, true, false);
    }

    // No level by the visits (every visit is done): the framework's next level.
    if (byVisits == HLX_NO_VALUE) {
        byVisits = next;
    }
    // When returning to the menu, a differences level chosen by the visits becomes the current
    // level without loading.
    if (m_game.IsReturningToMenu() && HLXIsDifferencesLevel(byVisits)) {
        next = byVisits;
        m_game.SetCurrentLevelWithoutLoading(byVisits);
    }
    // When the visits point to a later block than the framework, play jumps to that block's first
    // level, for example from a level in block 2 to the first level of block 3, and the new block
    // is marked as started.
    if (HLXIsPlayLevel(next) && HLXIsPlayLevel(byVisits) && HLXBlockOfLevel(next) < HLXBlockOfLevel(byVisits)) {
        next = HLXFirstLevelOfBlock(HLXBlockOfLevel(byVisits));
        result = m_game.SetJustFinishedAMultiSceneBlock(true, next, true, HLXBlockLengthFromLevel(next));
        if (result.IsError()) {
            return result;
        }
    }

    // (Every play level has a scene: none gives way to the next.)
    // Differences levels are played without the map.
    if (HLXIsDifferencesLevel(byVisits)) {
        // The play state is set to the start message even if this load failed; the load's result
        // is what gets returned.
        result = m_game.SetCurrentLevelAndLoad(byVisits, true, false);
        m_game.SetPlayState(HLX_PLAY_STATE_START_MESSAGE);
        return result;
    }

    std::int32_t mapOffset = 0;
    // Sets mapOffset to the map half being shown; the markers are shifted by it below.
    result = LoadProgressMapRoom(bRestartMusic, mapOffset, bClearScreen);
    if (result.IsError()) {
        return result;
    }
    m_game.SetPlayState(HLX_PLAY_STATE_NONE);

    // The block's visit code says which locations the map offers.
    const HLXSceneVisitLookups lookups = m_game.SceneVisitLookups();
    const std::uint32_t sceneA = HLXSceneUIDOfLevel(next);
    std::int32_t firstLevel = HLXFirstLevelOfBlock(HLXBlockOfLevel(next));
    std::int32_t code = HLXVisitCodeOfBlock(HLXBlockOfLevel(firstLevel), lookups);
    // A finished block moves the offers on to the next block. When the next block starts past
    // level 40 while the left half is shown, the finished block ends at firstLevel - 1 (41 gives
    // 40) and the map is reloaded with the screen cleared, which can change the offset.
    if (HLXIsVisitCodeOfDoneBlock(code)) {
        firstLevel += HLX_LEVELS_PER_BLOCK;
        if (firstLevel > kRightHalfFromNextBlock && mapOffset == 0) {
            const std::int32_t blockEnd = firstLevel - 1;
            result = m_game.SetJustFinishedAMultiSceneBlock(true, blockEnd, false, HLXBlockLengthFromLevel(blockEnd));
            if (result.IsSuccess()) {
                Leave();
                result = LoadProgressMapRoom(false, mapOffset, true);
            }
            if (result.IsError()) {
                return result;
            }
        }
        // The bonus level was the block's last: play goes on in the next block, with its own clock.
        m_game.SetCurrentLevelWithoutLoading(firstLevel);
        result = m_game.SetJustFinishedAMultiSceneBlock(true, firstLevel, true, HLXBlockLengthFromLevel(firstLevel));
        if (result.IsError()) {
            return result;
        }
        code = HLXVisitCodeOfBlock(HLXBlockOfLevel(firstLevel), lookups);
    }

    // The rules may also move the current level; a value of HLX_NO_VALUE leaves it as it is.
    m_offers = HLXChooseMapOffers(code, firstLevel, sceneA, byVisits, lookups);
    if (m_offers.iNewCurrentLevel != HLX_NO_VALUE) {
        m_game.SetCurrentLevelWithoutLoading(m_offers.iNewCurrentLevel);
    }

    // The message over the map names the first offered location.
    const std::uint32_t visit = m_offers.uiVisitNumber;
    // The first offer's slot is read whatever the offer count; a scene without a name is called
    // "next search location".
    const char* name = HLXSceneNameOfUID(m_offers.aOffers[0].uiSceneUID);
    m_strMessage = HLXMapMessageForVisitNumber(visit, name != nullptr ? name : kUnnamedLocation);
    m_uiMessageButtonID = HLXMapMessageButton(visit);
    // A wrong visit count only logs a developer note; the map still shows.
    if (HLXMapVisitCountLooksWrong(visit, code)) {
        HLX_TO_DO("Visit count should be exactly 2 for each of the 3 block's scenes, but isn't", 4, HLX_NOTE_NO_LIMIT,
                  nullptr);
    }

    // Markers on the offered locations; the message waits while a lock still turns.
    m_iMapOffset = mapOffset;
    result = PlaceMarkers(uiGameTime);
    if (result.IsError()) {
        return result;
    }
    // A non-zero unlocking lock delays the message by 3000 ms, so game time 10000 makes it due at
    // 13000, when OnTimeSlice opens it.
    if (m_uiUnlockingLockID != 0) {
        m_bMessagePending = true;
        m_uiMessageDueTime = uiGameTime + HLX_MAP_UNLOCKING_IN_MSEC;
        return HLX_SUCCESS();
    }
    return OpenMessage(uiGameTime);
}

// ---- Markers and the message ---------------------------------------------------------------------------

CHLXResult CHLXProgressMap::PlaceMarkers(std::uint32_t uiGameTime)
{
    for (std::uint32_t slot = 0; slot < HLX_MAP_MARKERS; ++slot) {
        // Every slot is emptied first, so slots past the offer count end up with no marker.
        m_apMarkers[slot].reset();
        if (slot >= m_offers.uiOffersCount) {
            continue;
        }
        const HLXMapOffer& offer = m_offers.aOffers[slot];
        const HLXMapRewardRow* row = HLXMapRewardRowOfSceneUID(offer.uiSceneUID);
        // A scene without a map row stops placing with a bounds error; the markers already placed
        // stay loaded and no copies are inserted.
        if (row == nullptr) {
            return Failed(HLX_ERR_BEYOND_BOUNDS,
                          "progress map: no map row for scene " + std::to_string(offer.uiSceneUID));
        }
        const CHLXResult loaded =
            LoadSprite(m_apMarkers[slot], HLX_MAP_FIRST_MARKER_ID + slot, kMarkerFile,
                       static_cast<float>(row->mapPoint.iX - m_iMapOffset), static_cast<float>(row->mapPoint.iY),
                       kMarkerZ + static_cast<float>(slot), uiGameTime);
        if (loaded.IsError()) {
            return loaded;
        }
        CHLXSprite2D& marker = *m_apMarkers[slot];
        // The marker keeps the level it leads to and the location's name.
        marker.m_iPlacementValue = offer.iLevel;
        const char* name = HLXSceneNameOfUID(offer.uiSceneUID);
        marker.m_description = name != nullptr ? name : kUnnamedLocation;
    }
    // The copies go into the sprite manager only after every marker has loaded.
    return InsertMarkerCopies(uiGameTime);
}

CHLXResult CHLXProgressMap::InsertMarkerCopies(std::uint32_t uiGameTime)
{
    CHLXSpriteManager* manager = m_game.GetSpriteManager();
    if (manager == nullptr) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    CHLXResult result = HLX_SUCCESS();
    // Each copy gets the ID of its slot, which LevelOfMarker maps back to the offer; the first
    // failed insert stops the loop, and the sameZ and collided outputs are not read.
    for (std::uint32_t slot = 0; slot < m_offers.uiOffersCount && result.IsSuccess(); ++slot) {
        bool sameZ = false;
        bool collided = false;
        result =
            manager->InsertSpriteAsCopy(m_apMarkers[slot].get(), uiGameTime, true, 0, HLX_MAP_FIRST_MARKER_ID + slot,
                                        sameZ, collided, false, false, false, false, false);
    }
    return result;
}

CHLXResult CHLXProgressMap::RemoveMarkerCopies()
{
    CHLXSpriteManager* manager = m_game.GetSpriteManager();
    if (manager == nullptr) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    CHLXResult result = HLX_SUCCESS();
    for (std::uint32_t slot = 0; slot < m_offers.uiOffersCount; ++slot) {
        CHLXSprite2D* copy = nullptr;
        CHLXSpriteManager::Position position;
        // Looks for each marker ID in the active list only; an ID that is not there is skipped,
        // and a failed removal keeps the first error but does not stop the loop.
        if (manager->GetSpriteFromID(copy, HLX_MAP_FIRST_MARKER_ID + slot, &position, HLX_SPRITE_LIST_ACTIVE)
                .IsSuccess() &&
            copy != nullptr) {
            result.KeepFirstError(manager->RemoveSprite(manager->ActiveSpritesList(), position));
        }
    }
    return result;
}

CHLXResult CHLXProgressMap::OpenMessage(std::uint32_t uiGameTime)
{
    // Cleared first, so OnTimeSlice cannot open the message a second time.
    m_bMessagePending = false;
    const bool skip = m_uiMessageButtonID == HLX_BUTTON_SKIP;
    HLXOverlayLayoutElement element;
    element.text = m_strMessage;
    element.picture = kMessagePanel;
    element.iPictureX = kPanelX;
    element.iPictureY = kPanelY;
    // The column width is 412 - 2 * (226 - 200) = 360 pixels.
    element.iColumnWidth = kTextBoxWidth - 2 * (kTextX - kPanelX);
    element.iAreaHeight = kTextBoxHeight;
    element.iTextX = kTextX;
    element.iTextY = kTextY;
    element.iFontSize = kMessageFontSize;
    element.iButtonID = static_cast<std::int32_t>(m_uiMessageButtonID);
    // Only the Skip offer gets a button beside the panel; every other button goes to the hidden
    // corner.
    element.iButtonX = skip ? kSkipButtonX : kHiddenButtonX;
    element.iButtonY = skip ? kSkipButtonY : kHiddenButtonY;
    element.iAlignment = 2;
    element.bVerticalCentre = true;
    element.fRed = kMessageRed;
    element.fGreen = kMessageGreen;
    element.fBlue = kMessageBlue;
    // The markers move into the message's own list, where clicks and the message's drawing find them.
    CHLXResult result = RemoveMarkerCopies();
    if (result.IsSuccess()) {
        result = m_game.HLXScreenOverlayMessagesWithLayoutControl(element, {.uiStartTimeInMsec = uiGameTime,
                                                                            .bNewOverlay = true,
                                                                            .bPresentNow = true,
                                                                            .bClearOverlaySprites = true});
    }
    if (result.IsSuccess()) {
        result = InsertMarkerCopies(uiGameTime);
    }
    return result;
}

CHLXResult CHLXProgressMap::OnTimeSlice(std::uint32_t uiGameTime)
{
    // Waits until the map shows, a message is pending, its due time has come and no overlay
    // message is open; until then it returns success without acting.
    if (!m_bShowing || !m_bMessagePending || uiGameTime < m_uiMessageDueTime || m_game.IsOverlayMessageOpen()) {
        return HLX_SUCCESS();
    }
    return OpenMessage(uiGameTime);
}
