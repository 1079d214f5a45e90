#pragma once
// CHLXProgressMap: the screen between visits. It chooses what the map offers for the player's
// visit counts and draws the two-screen map of the castle with its locks, reward icons and the
// glowing markers of the offered locations. The game object owns one; the map shows while the
// current level is the play level before the offered one, in play state 0.
//
// Split by concern (screens/map/):
//   chlxProgressMap.cpp         HandleGoingToProgressMapRoom: offers, nested bonus, markers, message
//   chlxProgressMapDraw.cpp     LoadProgressMapRoom: music, the map half, locks, the unlocking lock, icons
#include "hlxError.h"
#include "rules/hlxProgressMapRules.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class CHLXGame_Quendara_Silverpane;
class CHLXSprite2D;
struct HLXMapRewardRow;
namespace kit {
class Picture;
}

constexpr std::uint32_t HLX_MAP_MARKERS = HLX_MAP_MAX_OFFERS;
constexpr std::uint32_t HLX_MAP_FOUND_ICONS = 5;
constexpr std::uint32_t HLX_MAP_NOT_FOUND_ICONS = 3;          // one per reward kind 1-3
constexpr std::uint32_t HLX_MAP_FIRST_MARKER_ID = 195423055u; // 0xBA5EB4F-0xBA5EB51
constexpr std::uint32_t HLX_MAP_LAST_MARKER_ID = HLX_MAP_FIRST_MARKER_ID + HLX_MAP_MARKERS - 1;

// The next location's lock turns once and fades away over this time; the message waits for it.
constexpr std::uint32_t HLX_MAP_UNLOCKING_IN_MSEC = 3000;
// The scene's collected-mask bit that shows a location's reward as found (the bit the play scene
// sets when the reward is collected).
constexpr std::uint32_t HLX_MAP_COLLECTED_BOX_OR_KEY_BIT = 0x2u;
constexpr std::uint32_t HLX_MAP_COLLECTED_PORTRAIT_BIT = 0x4u;

inline constexpr bool HLXIsMapMarkerID(std::uint32_t uiID)
{
    return uiID >= HLX_MAP_FIRST_MARKER_ID && uiID <= HLX_MAP_LAST_MARKER_ID;
}

class CHLXProgressMap {
public:
    explicit CHLXProgressMap(CHLXGame_Quendara_Silverpane& ref_game);
    ~CHLXProgressMap();
    CHLXProgressMap(const CHLXProgressMap&) = delete;
    CHLXProgressMap& operator=(const CHLXProgressMap&) = delete;

    // Leaves the level just played for the map (unless bAlreadyUnloaded), or goes straight on to a
    // differences level, the next block or the end of the game, as the player's visits say.
    CHLXResult HandleGoingToProgressMapRoom(std::uint32_t uiGameTime, bool bRestartMusic, bool bClearScreen,
                                            bool bAlreadyUnloaded);
    // Draws the half of the map the next level belongs to (ref_iMapOffset 0 or 800) with its locks
    // and reward icons into the background, and starts the unlocking of the next location's lock.
    CHLXResult LoadProgressMapRoom(bool bRestartMusic, std::int32_t& ref_iMapOffset, bool bClearScreen);
    // Runs after the framework's slice while the map shows: the message opens once the unlocking
    // lock has turned (an open message holds the game clock, which would freeze the lock).
    CHLXResult OnTimeSlice(std::uint32_t uiGameTime);
    // Takes the markers, the lock and the pictures away; the level loaded next draws the screen.
    void Leave();
    // Deletes every sprite of the map (game Close).
    void ReleaseSprites();

    bool IsShowing() const { return m_bShowing; }
    // The level an offered marker leads to; HLX_NO_VALUE for an identifier the map does not offer.
    std::int32_t LevelOfMarker(std::uint32_t uiMarkerID) const;
    // What the map shows now (for tests and the whole-game player).
    const HLXMapOffers& GetOffers() const { return m_offers; }
    std::int32_t GetMapOffset() const { return m_iMapOffset; }
    const std::string& GetMessageText() const { return m_strMessage; }
    std::uint32_t GetMessageButtonID() const { return m_uiMessageButtonID; }
    bool IsMessageWaitingForTheLock() const { return m_bMessagePending; }
    // The scene whose lock turns away on this showing (0: none).
    std::uint32_t GetUnlockingSceneUID() const { return m_uiUnlockingSceneUID; }

private:
    // chlxProgressMap.cpp
    CHLXResult PlaceMarkers(std::uint32_t uiGameTime);
    CHLXResult InsertMarkerCopies(std::uint32_t uiGameTime);
    CHLXResult RemoveMarkerCopies();
    CHLXResult OpenMessage(std::uint32_t uiGameTime);
    // chlxProgressMapDraw.cpp
    CHLXResult LoadMapSprites();
    CHLXResult DrawMapHalf();
    CHLXResult DrawLocksAndIcons(std::int32_t iNextLevel, std::uint32_t uiGameTime);
    CHLXResult DrawRewardIcon(const HLXMapRewardRow& ref_row, std::uint32_t uiGameTime);
    CHLXResult StartUnlocking(const HLXMapRewardRow& ref_row, std::uint32_t uiGameTime);
    CHLXResult LoadSprite(std::unique_ptr<CHLXSprite2D>& ref_sprite, std::uint32_t uiID, const std::string& path,
                          float fX, float fY, float fZ, std::uint32_t uiGameTime);

    CHLXGame_Quendara_Silverpane& m_game;
    std::array<std::unique_ptr<CHLXSprite2D>, HLX_MAP_MARKERS> m_apMarkers;
    std::array<std::unique_ptr<CHLXSprite2D>, HLX_MAP_FOUND_ICONS> m_apFoundIcons;
    std::array<std::unique_ptr<CHLXSprite2D>, HLX_MAP_NOT_FOUND_ICONS> m_apNotFoundIcons;
    std::unique_ptr<CHLXSprite2D> m_pLock;
    std::unique_ptr<kit::Picture> m_pMapPicture;

    bool m_bShowing = false;
    std::int32_t m_iMapOffset = 0;
    HLXMapOffers m_offers;
    std::string m_strMessage;
    std::uint32_t m_uiMessageButtonID = 0;
    bool m_bMessagePending = false;
    std::uint32_t m_uiMessageDueTime = 0;
    std::uint32_t m_uiUnlockingSceneUID = 0;
    std::uint32_t m_uiUnlockingLockID = 0;
};
