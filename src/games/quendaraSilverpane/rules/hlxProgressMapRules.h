#pragma once
// What the progress map offers and shows, as plain decisions. Callers: the map screen's
// HandleGoingToProgressMapRoom (offers by block code, the message and its button) and LoadProgressMapRoom (which half
// of the two-screen map to show). The block code comes from HLXVisitCodeOfBlock; the lookups are the ones of the
// level-by-visits rule.
#include "rules/hlxLevelByVisits.h"

#include <array>
#include <cstdint>
#include <string>

constexpr std::uint32_t HLX_MAP_MAX_OFFERS = 3;
// Codes above this one belong to a block whose six visits are done (the map moves on).
constexpr std::int32_t HLX_MAP_CODE_BLOCK_DONE_ABOVE = 222;
constexpr std::int32_t HLX_MAP_CODE_BONUS = 222;
constexpr std::int32_t HLX_MAP_RIGHT_HALF_OFFSET = HLX_GAME_SCREEN_WIDTH;
// Last argument of SetJustFinishedAMultiSceneBlock: the length of the block that follows.
constexpr std::int32_t HLX_MAP_NEXT_BLOCK_LENGTH = 9;
constexpr std::int32_t HLX_MAP_FINAL_BLOCK_LENGTH = 1;

struct HLXMapOffer {
    std::uint32_t uiSceneUID = 0;
    std::int32_t iLevel = HLX_NO_VALUE;
    bool operator==(const HLXMapOffer&) const = default;
};

struct HLXMapOffers {
    std::array<HLXMapOffer, HLX_MAP_MAX_OFFERS> aOffers{}; // marker slots 0-2, unused ones empty
    std::uint32_t uiOffersCount = 0;
    std::uint32_t uiVisitNumber = 0; // v: chooses the map message
    // The level to make current before the map opens (first offered level - 1), or HLX_NO_VALUE
    // to leave the current level as it is.
    std::int32_t iNewCurrentLevel = HLX_NO_VALUE;
    bool bBonusOffer = false; // code 222: the block's untimed bonus level (position 8)
};

// The offers of a block with code iCode whose first level is iFirstLevelOfBlock. uiSceneA is
// the scene of the framework's next level and iLevelV the level by visits: they make the single
// offer of any code the table does not list. Code 222 (every scene searched twice) offers the
// block's bonus level, which searches the block's last scene a third time, untimed; playing it
// gives that scene a third visit, so the code rises above 222 and the map moves on.
HLXMapOffers HLXChooseMapOffers(std::int32_t iCode, std::int32_t iFirstLevelOfBlock, std::uint32_t uiSceneA,
                                std::int32_t iLevelV, const HLXSceneVisitLookups& lookups);

// The map message for the offered location's visit number (above 2 counts as 2); the scene name
// is used on a first visit only.
std::string HLXMapMessageForVisitNumber(std::uint32_t uiVisitNumber, const std::string& sceneName);
// HLX_BUTTON_SKIP for the bonus offer (v above 1), HLX_BUTTON_5555_011C otherwise.
std::uint32_t HLXMapMessageButton(std::uint32_t uiVisitNumber);
// The developer note "Visit count should be exactly 2 ..." is due: a bonus offer without code 222.
bool HLXMapVisitCountLooksWrong(std::uint32_t uiVisitNumber, std::int32_t iCode);

inline constexpr bool HLXIsVisitCodeOfDoneBlock(std::int32_t iCode) { return iCode > HLX_MAP_CODE_BLOCK_DONE_ABOVE; }
// The block length passed with SetJustFinishedAMultiSceneBlock when play goes on at iLevel.
inline constexpr std::int32_t HLXBlockLengthFromLevel(std::int32_t iLevel)
{
    return iLevel < HLX_FINAL_LEVEL ? HLX_MAP_NEXT_BLOCK_LENGTH : HLX_MAP_FINAL_BLOCK_LENGTH;
}

struct HLXMapHalf {
    std::int32_t iLevel = HLX_NO_VALUE; // L after its adjustments
    // L was in an earlier block than V and moved to V's first level: the caller tells the
    // framework SetJustFinishedAMultiSceneBlock(true, iLevel, true, HLXBlockLengthFromLevel(iLevel)).
    bool bMovedToBlockOfV = false;
    std::int32_t iMapOffset = 0; // 0 left half, 800 right half
    bool operator==(const HLXMapHalf&) const = default;
};

// Which half of the map to show for the framework's next level L and the level by visits V.
HLXMapHalf HLXChooseMapHalf(std::int32_t iNextLevelL, std::int32_t iLevelV);
