// CHLXProgressMap: LoadProgressMapRoom, the map picture with its locks and reward icons.
#include "chlxProgressMap.h"

#include "chlxGameQuendara_Silverpane.h"
#include "chlxSprite.h"
#include "chlxSpriteManager.h"
#include "story/hlxSceneTable.h"

#include "kit/Files.h"
#include "kit/Picture.h"
#include "kit/Window.h"

namespace {
// One picture holds both halves of the map. DrawMapHalf copies a screen-wide strip of it, starting
// at m_iMapOffset.
constexpr const char* kMapPicture = "images\\backgrounds\\800x600\\4444_046b_ProgressRoomNavMenu.jpg";
constexpr const char* kLockFile = "images\\sprites\\specialObjects\\4444_046a_LockAndChain.hli";
// Indexed by the reward kind minus HLX_REWARD_SHARD_BOX (see DrawRewardIcon), so the files must
// stay in the order of the reward kinds.
constexpr std::array<const char*, HLX_MAP_NOT_FOUND_ICONS> kNotFoundFiles = {
    "images\\sprites\\specialObjects\\4444_098a_ShardBoxNotFound.hli",
    "images\\sprites\\specialObjects\\4444_098c_KeyNotFound.hli",
    "images\\sprites\\specialObjects\\4444_098e_PortraitNotFound.hli",
};
// Indexed by a found reward's block modulo HLX_MAP_FOUND_ICONS, so with five files block 7 takes
// the third one.
constexpr std::array<const char*, HLX_MAP_FOUND_ICONS> kFoundFiles = {
    "images\\sprites\\specialObjects\\4444_098b_FoundIcon1.hli",
    "images\\sprites\\specialObjects\\4444_098c_FoundIcon2.hli",
    "images\\sprites\\specialObjects\\4444_098d_FoundIcon3.hli",
    "images\\sprites\\specialObjects\\4444_098e_FoundIcon4.hli",
    "images\\sprites\\specialObjects\\4444_098f_FoundIcon5.hli",
};
// DrawMapHalf refuses a picture path of this length or longer before trying to load it.
constexpr std::size_t kMaxPicturePathLength = 260;
// Rows of the map table that belong to no level: row 15 opens with the level of the right half's
// first scene, row 26 is never locked.
constexpr std::size_t kRowOpenedByLevel = 15;
// Compared with the next level, not with a row index: row 15 counts as open once iNextLevel is at
// least this value.
constexpr std::int32_t kLevelOpeningRow = 35;
constexpr std::size_t kRowNeverLocked = 26;
// The marker frames a location's vignette (about 125 x 100 from its map point); the lock sits in
// the middle of it.
constexpr std::int32_t kVignetteWidth = 125;
constexpr std::int32_t kVignetteHeight = 100;
// Depth shared by the lock, every reward icon and the unlocking copy of the lock.
constexpr float kIconZ = 32000.0f;
// Sound effect identifiers that are both played, at kUnlockSoundVolume, when an unlock starts.
constexpr std::uint32_t kUnlockSoundFirst = 16;
constexpr std::uint32_t kUnlockSoundSecond = 4;
constexpr int kUnlockSoundVolume = 67;
constexpr float kFullTurnInDegrees = 360.0f;

// Builds an error result of uiCode with detail as its file text, so callers can report which
// picture or path failed.
CHLXResult Failed(std::uint32_t uiCode, const std::string& detail)
{
    CHLXResult result = HLX_RESULT(uiCode);
    result.SetFile(detail);
    return result;
}
} // namespace

// Replaces ref_sprite with a new sprite loaded from the .hli file, standing still at (fX, fY, fZ)
// from uiGameTime on. On failure the pointer is reset to null, so LoadMapSprites tries the file
// again on its next call. The error gets the path as its file unless it already names one.
CHLXResult CHLXProgressMap::LoadSprite(std::unique_ptr<CHLXSprite2D>& ref_sprite, std::uint32_t uiID,
                                       const std::string& path, float fX, float fY, float fZ, std::uint32_t uiGameTime)
{
    ref_sprite = std::make_unique<CHLXSprite2D>();
    CHLXSpriteLoadOptions options;
    options.path = CHLXPath4D(CHLXVector3D(fX, fY, fZ), CHLXVector3D(0.0f, 0.0f, 0.0f), uiGameTime,
                              HLX_TIME_INDEFINITE_FLOAT, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    options.birthTimeInMsec = uiGameTime;
    const CHLXResult loaded = ref_sprite->InitializeFromHliFile(uiID, &m_game, path.c_str(), options);
    if (loaded.IsError()) {
        ref_sprite.reset();
        return loaded.File().empty() ? Failed(loaded.Code(), path) : loaded;
    }
    return loaded;
}

CHLXResult CHLXProgressMap::LoadMapSprites()
{
    std::uint32_t now = 0;
    CHLXResult result = m_game.GetGameTimeInMsec(now);
    // Each sprite is loaded only while its pointer is null, so a later map visit reuses what an
    // earlier one loaded. The first failure stops the remaining loads, and the sprites already
    // loaded stay.
    if (result.IsSuccess() && m_pLock == nullptr) {
        result = LoadSprite(m_pLock, 0, kLockFile, 0.0f, 0.0f, kIconZ, now);
    }
    for (std::size_t i = 0; i < HLX_MAP_NOT_FOUND_ICONS && result.IsSuccess(); ++i) {
        if (m_apNotFoundIcons[i] == nullptr) {
            result = LoadSprite(m_apNotFoundIcons[i], 0, kNotFoundFiles[i], 0.0f, 0.0f, kIconZ, now);
        }
    }
    for (std::size_t i = 0; i < HLX_MAP_FOUND_ICONS && result.IsSuccess(); ++i) {
        if (m_apFoundIcons[i] == nullptr) {
            result = LoadSprite(m_apFoundIcons[i], 0, kFoundFiles[i], 0.0f, 0.0f, kIconZ, now);
        }
    }
    return result;
}

// Draws the map in this order: music, sprites, the chosen half, then the locks and icons over it.
// ref_iMapOffset is 0 after every early failure and holds the half's offset once a half is chosen.
CHLXResult CHLXProgressMap::LoadProgressMapRoom(bool bRestartMusic, std::int32_t& ref_iMapOffset, bool bClearScreen)
{
    // Set first so that every early return reports offset 0.
    ref_iMapOffset = 0;
    if (!m_game.IsReady()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    kit::Window* window = m_game.GetWindow();
    if (bClearScreen) {
        window->clear(0x000000);
    }
    // The next slice changes the track (a track that cannot be played leaves the map silent).
    if (bRestartMusic || !m_game.IsMusicPlaying()) {
        m_game.RequestMusicChange(HLX_GAME_MENU_MUSIC);
    }
    std::uint32_t now = 0;
    // One game time is read here and used for every sprite position and for the unlocking path of
    // this draw.
    CHLXResult result = m_game.GetGameTimeInMsec(now);
    if (result.IsSuccess()) {
        result = LoadMapSprites();
    }
    if (result.IsError()) {
        return result;
    }

    // The half of the map that shows the level the player goes on to.
    bool finished = false;
    // Two views of the next level, one from scene visits and one from saved progress.
    // HLXChooseMapHalf settles both the half and the level shown from them.
    const std::int32_t byVisits = m_game.GetNextGameLevelBasedOnSceneVisits(finished, false);
    bool resume = false;
    const HLXMapHalf half = HLXChooseMapHalf(m_game.GetNextGameLevel(resume), byVisits);
    // When the choice moved into another block, that block is recorded as just finished before
    // anything is drawn; a failure there stops the draw.
    if (half.bMovedToBlockOfV) {
        result = m_game.SetJustFinishedAMultiSceneBlock(true, half.iLevel, true, HLXBlockLengthFromLevel(half.iLevel));
        if (result.IsError()) {
            return result;
        }
    }
    // DrawMapHalf, DrawRewardIcon and DrawLocksAndIcons all read m_iMapOffset, so it must be set
    // before they run.
    m_iMapOffset = half.iMapOffset;
    ref_iMapOffset = half.iMapOffset;

    result = DrawMapHalf();
    // Locks over the locations not yet open, reward icons over the rewards found.
    if (result.IsSuccess()) {
        result = DrawLocksAndIcons(half.iLevel, now);
    }
    // The picture is in the background now.
    m_pMapPicture.reset();
    if (result.IsSuccess()) {
        // Only a complete draw marks the map as showing.
        m_bShowing = true;
    }
    return result;
}

CHLXResult CHLXProgressMap::DrawMapHalf()
{
    if (std::string(kMapPicture).size() >= kMaxPicturePathLength) {
        return Failed(HLX_ERR_FILE_OPEN, std::string(kMapPicture) + ": path too long");
    }
    m_pMapPicture = std::make_unique<kit::Picture>();
    const kit::Status loaded = m_pMapPicture->load(kit::Files::resolve(kMapPicture));
    if (!loaded) {
        m_pMapPicture.reset();
        return Failed(HLX_ERR_LOAD_IMAGE, std::string(kMapPicture) + ": " + loaded.message);
    }
    // Copies source columns left to left + screen width at full screen height to the window's
    // top-left. For example, offset 800 on an 800 x 600 screen gives picture columns 800-1599.
    const auto left = static_cast<float>(m_iMapOffset);
    const auto width = static_cast<float>(m_game.GetScreenWidth());
    const auto height = static_cast<float>(m_game.GetScreenHeight());
    // The window is cleared here whether or not the caller asked for bClearScreen.
    m_game.GetWindow()->clear(0x000000);
    m_pMapPicture->blit(left, 0.0f, left + width, height, 0.0f, 0.0f);
    return HLX_SUCCESS();
}

CHLXResult CHLXProgressMap::DrawLocksAndIcons(std::int32_t iNextLevel, std::uint32_t uiGameTime)
{
    // Cleared so that only an unlock started in this pass triggers the sounds below.
    m_uiUnlockingSceneUID = 0;
    m_uiUnlockingLockID = 0;
    const std::uint32_t nextScene = HLXSceneUIDOfLevel(iNextLevel);
    const std::int32_t width = m_game.GetScreenWidth();
    CHLXResult result = HLX_SUCCESS();
    // Row 0 is skipped. The loop ends at the first error, because continue still goes through the
    // result test.
    for (std::size_t rowIndex = 1; rowIndex < HLX_MAP_REWARD_TABLE.size() && result.IsSuccess(); ++rowIndex) {
        const HLXMapRewardRow& row = HLX_MAP_REWARD_TABLE[rowIndex];
        // The reward icon is drawn for every row before the on-screen test; it is shifted by the
        // offset on its own.
        result = DrawRewardIcon(row, uiGameTime);
        // The map point in screen coordinates. A location outside this half gets no lock.
        const std::int32_t x = row.mapPoint.iX - m_iMapOffset;
        if (result.IsError() || x < 0 || x >= width) {
            continue;
        }
        bool visited = m_game.GetSceneVisitNumber(row.uiSceneUID) > 0;
        visited =
            visited || rowIndex == kRowNeverLocked || (rowIndex == kRowOpenedByLevel && iNextLevel >= kLevelOpeningRow);
        if (visited) {
            continue;
        }
        // The next level's location gets an animated copy instead of a still lock. While an
        // overlay message is open, it falls through and gets a still lock like the rest.
        if (row.uiSceneUID == nextScene && nextScene != 0 && !m_game.IsOverlayMessageOpen()) {
            result = StartUnlocking(row, uiGameTime);
            continue;
        }
        // Centres the lock in the vignette. With a 45-pixel-wide frame, x + (125 - 45) / 2 = x +
        // 40; a frame wider than 125 gives a negative shift.
        result = m_pLock->SetPosition(
            static_cast<float>(x + (kVignetteWidth - static_cast<std::int32_t>(m_pLock->m_uiFrameWidth)) / 2),
            static_cast<float>(row.mapPoint.iY +
                               (kVignetteHeight - static_cast<std::int32_t>(m_pLock->m_uiFrameHeight)) / 2),
            kIconZ, uiGameTime);
        if (result.IsSuccess()) {
            result = m_pLock->Blit(false, false, false, 0, 0, false, false);
        }
    }
    // The locks and icons belong to the background the slice draws under the markers.
    if (result.IsSuccess()) {
        // Grabbed only after every lock and icon of the pass has been blitted.
        result = m_game.GrabBackgroundNoSprites(true, false);
    }
    if (result.IsSuccess() && m_uiUnlockingLockID != 0) {
        // Both sounds are played even if the first fails; KeepFirstError keeps the first failure.
        result = m_game.PlaySoundEffect(kUnlockSoundFirst, kUnlockSoundVolume);
        result.KeepFirstError(m_game.PlaySoundEffect(kUnlockSoundSecond, kUnlockSoundVolume));
    }
    return result;
}

CHLXResult CHLXProgressMap::DrawRewardIcon(const HLXMapRewardRow& ref_row, std::uint32_t uiGameTime)
{
    // Rows whose kind lies outside the shard box to portrait range carry no reward icon.
    if (ref_row.uiRewardKind < HLX_REWARD_SHARD_BOX || ref_row.uiRewardKind > HLX_REWARD_PORTRAIT) {
        return HLX_SUCCESS();
    }
    // A portrait is tracked by its own bit of the scene's collected mask; shard boxes and keys
    // share the other bit.
    const std::uint32_t bit =
        ref_row.uiRewardKind == HLX_REWARD_PORTRAIT ? HLX_MAP_COLLECTED_PORTRAIT_BIT : HLX_MAP_COLLECTED_BOX_OR_KEY_BIT;
    const bool found = (m_game.GetSceneCollectedMask(ref_row.uiSceneUID) & bit) != 0;
    CHLXSprite2D* icon = nullptr;
    HLXMapPoint point{};
    if (found) {
        // The found icon is chosen by the block of the scene's first level.
        const std::int32_t block = HLXBlockOfLevel(HLXFirstLevelOfSceneUID(ref_row.uiSceneUID));
        icon = m_apFoundIcons[static_cast<std::size_t>(block) % HLX_MAP_FOUND_ICONS].get();
        point = ref_row.foundIcon;
    } else {
        // The not-found icon is indexed by the reward kind's distance from HLX_REWARD_SHARD_BOX.
        icon = m_apNotFoundIcons[ref_row.uiRewardKind - HLX_REWARD_SHARD_BOX].get();
        point = ref_row.notFoundIcon;
    }
    CHLXResult result = icon->SetPosition(static_cast<float>(point.iX - m_iMapOffset), static_cast<float>(point.iY),
                                          kIconZ, uiGameTime);
    if (result.IsSuccess()) {
        result = icon->Blit(false, false, false, 0, 0, false, false);
    }
    return result;
}

// Inserts a copy of the lock template into the sprite manager, with a path that turns it once over
// HLX_MAP_UNLOCKING_IN_MSEC. On success it keeps the row's scene UID and the copy's identifier;
// DrawLocksAndIcons plays the unlock sounds when that identifier is non-zero.
CHLXResult CHLXProgressMap::StartUnlocking(const HLXMapRewardRow& ref_row, std::uint32_t uiGameTime)
{
    CHLXSpriteManager* manager = m_game.GetSpriteManager();
    if (manager == nullptr) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    // Uses the same vignette centring as the still locks in DrawLocksAndIcons.
    const float x = static_cast<float>(ref_row.mapPoint.iX - m_iMapOffset +
                                       (kVignetteWidth - static_cast<std::int32_t>(m_pLock->m_uiFrameWidth)) / 2);
    const float y = static_cast<float>(ref_row.mapPoint.iY +
                                       (kVignetteHeight - static_cast<std::int32_t>(m_pLock->m_uiFrameHeight)) / 2);
    // One turn while it fades; the copy expires with its path.
    m_pLock->m_path =
        CHLXPath4D(CHLXVector3D(x, y, kIconZ), CHLXVector3D(0.0f, 0.0f, 0.0f), uiGameTime,
                   static_cast<float>(HLX_MAP_UNLOCKING_IN_MSEC), kFullTurnInDegrees, 0.0f, 0.0f, 0.0f, -1.0f);
    CHLXResult result = m_pLock->SetPosition(x, y, kIconZ, uiGameTime);
    std::uint32_t lockID = 0;
    if (result.IsSuccess()) {
        // The copy needs an identifier of its own; the template was loaded with identifier 0.
        result = m_game.CreateUniqueSpriteID(lockID);
    }
    bool sameZ = false;
    bool collided = false;
    if (result.IsSuccess()) {
        result = manager->InsertSpriteAsCopy(m_pLock.get(), uiGameTime, true, 0, lockID, sameZ, collided, false, false,
                                             false, false, false);
    }
    // The template goes back to standing still for the locks drawn after it.
    m_pLock->m_path = CHLXPath4D(CHLXVector3D(x, y, kIconZ), CHLXVector3D(0.0f, 0.0f, 0.0f), uiGameTime,
                                 HLX_TIME_INDEFINITE_FLOAT, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    // The template's path is restored even when the insert fails. Only a successful insert records
    // the unlocking location.
    if (result.IsSuccess()) {
        m_uiUnlockingSceneUID = ref_row.uiSceneUID;
        m_uiUnlockingLockID = lockID;
    }
    return result;
}
