#pragma once
// CHLXProgressMap: the screen between visits. It chooses what the map offers for the player's
// visit counts and draws the two-screen map of the castle with its locks, reward icons and the
// glowing markers of the offered locations. The game object owns one.
//
// Split by concern (screens/map/):
//   chlxProgressMap.cpp         HandleGoingToProgressMapRoom: offers, nested bonus, markers, message
//   chlxProgressMapDraw.cpp     LoadProgressMapRoom: music, the map half, locks, the unlocking lock, icons
#include "hlxError.h"

#include <array>
#include <cstdint>
#include <memory>

class CHLXGame_Quendara_Silverpane;
class CHLXSprite2D;

constexpr std::uint32_t HLX_MAP_MARKERS = 3;
constexpr std::uint32_t HLX_MAP_FOUND_ICONS = 5;
constexpr std::uint32_t HLX_MAP_FIRST_MARKER_ID = 195423055u; // 0xBA5EB4F-0xBA5EB51

class CHLXProgressMap {
public:
    explicit CHLXProgressMap(CHLXGame_Quendara_Silverpane& ref_game);
    ~CHLXProgressMap();
    CHLXProgressMap(const CHLXProgressMap&) = delete;
    CHLXProgressMap& operator=(const CHLXProgressMap&) = delete;

    CHLXResult HandleGoingToProgressMapRoom(std::uint32_t uiGameTime, std::int32_t iDepth, bool bRestartMusic,
                                            bool bClearScreen, bool bAlreadyUnloaded);
    CHLXResult LoadProgressMapRoom(bool bRestartMusic, std::int32_t& ref_iMapOffset, bool bClearScreen);
    // Deletes the markers and icons (game Close, and when the map is left).
    void ReleaseSprites();

private:
    CHLXGame_Quendara_Silverpane& m_game;
    std::array<std::unique_ptr<CHLXSprite2D>, HLX_MAP_MARKERS> m_apMarkers;
    std::array<std::unique_ptr<CHLXSprite2D>, HLX_MAP_FOUND_ICONS> m_apFoundIcons;
};
