/*
 * Turns a block's visit code into map offers, a visit number and possibly a new current level. It
 * also picks the map message and its button for that visit number, and flags a visit number that
 * disagrees with the code. Separately, it chooses which half of the map to show. Each offer is a
 * (scene, level) pair built from a fixed offset within the block and looked up through the
 * level-to-scene lookup. Both the offers and the map half therefore rest on the block layout
 * constants here.
 */
#include "rules/hlxProgressMapRules.h"

#include "hlxGameFrameworkDefines.h"

#include <initializer_list>

namespace {

// Positions (k - 1) within a block of the scenes' levels the map can offer.
constexpr std::int32_t kFirstSceneFirstVisit = 0;
constexpr std::int32_t kSecondSceneFirstVisit = 1;
constexpr std::int32_t kThirdSceneFirstVisit = 2;
constexpr std::int32_t kFirstSceneSecondVisit = 3;
constexpr std::int32_t kSecondSceneSecondVisit = 5;
constexpr std::int32_t kThirdSceneSecondVisit = 6;
// The block's last level, the untimed bonus: its scene is the block's third.
constexpr std::int32_t kBonusLevel = HLX_LEVELS_PER_BLOCK - 1;
// Codes up to this one make the level before the first offer current.
constexpr std::int32_t kCodeSetsCurrentLevelUpTo = 220;
// For codes above 221, the visit number is taken from uiSceneA rather than from the first offer's
// scene.
constexpr std::int32_t kCodeVisitOfSceneAAbove = 221;
constexpr std::uint32_t kMaxVisitNumberOfMessages = 2;

// Levels 36-40 hold the block-4 scenes drawn on the left half; 35 and 39 lie on the right one.
constexpr std::int32_t kFirstLevelOfRightHalf = 35;
constexpr std::int32_t kLeftHalfLevelsFromRightHalf[] = {36, 37, 38, 40};
constexpr std::int32_t kLevelShownWithItsBlock = 39;

// The scene of the block's level at position k - 1.
std::uint32_t SceneAt(std::int32_t firstLevel, std::int32_t offset, const HLXSceneVisitLookups& lookups)
{
    const std::int32_t level = firstLevel + offset;
    // A level outside the game yields scene 0, which later gives visit number 0 without asking the
    // visits lookup.
    return level >= HLX_GAME_FIRST_LEVEL && level <= HLX_GAME_LEVELS_COUNT ? lookups.sceneOfLevel(level) : 0;
}

} // namespace

HLXMapOffers HLXChooseMapOffers(std::int32_t iCode, std::int32_t iFirstLevelOfBlock, std::uint32_t uiSceneA,
                                std::int32_t iLevelV, const HLXSceneVisitLookups& lookups)
{
    HLXMapOffers out;
    // Offers fill the slots in order. No case passes more than two offsets, so uiOffersCount stays
    // within the three slots.
    auto offer = [&](std::initializer_list<std::int32_t> offsets) {
        for (const std::int32_t offset : offsets) {
            out.aOffers[out.uiOffersCount++] =
                HLXMapOffer{SceneAt(iFirstLevelOfBlock, offset, lookups), iFirstLevelOfBlock + offset};
        }
    };
    // Each listed code maps to fixed offsets. For example, 111 or 112 offers offsets 3 and 5,
    // which are two markers.
    switch (iCode) {
    case 0:
        offer({kFirstSceneFirstVisit});
        break;
    case 100:
        offer({kSecondSceneFirstVisit});
        break;
    case 110:
        offer({kThirdSceneFirstVisit});
        break;
    case 111:
    case 112:
        offer({kFirstSceneSecondVisit, kSecondSceneSecondVisit});
        break;
    case 121:
    case 122:
        offer({kFirstSceneSecondVisit});
        break;
    case 211:
    case 212:
        offer({kSecondSceneSecondVisit});
        break;
    case 221:
        offer({kThirdSceneSecondVisit});
        break;
    case HLX_MAP_CODE_BONUS:
        offer({kBonusLevel});
        out.bBonusOffer = true;
        break;
    // Any code the table does not list, including those above 222, offers the framework's next
    // scene at the level by visits.
    default:
        out.aOffers[out.uiOffersCount++] = HLXMapOffer{uiSceneA, iLevelV};
        break;
    }

    // Example: code 222 exceeds 221, so the visit number comes from uiSceneA and not from the
    // bonus offer's scene.
    const std::uint32_t visitScene = iCode > kCodeVisitOfSceneAAbove ? uiSceneA : out.aOffers[0].uiSceneUID;
    out.uiVisitNumber = visitScene == 0 ? 0 : lookups.visitsOfScene(visitScene);
    // Example with a block starting at level 10 and code 100: the offer is level 11, so the
    // current level becomes 10. If level 10 is a differences level, it stays HLX_NO_VALUE.
    if (iCode <= kCodeSetsCurrentLevelUpTo) {
        const std::int32_t before = out.aOffers[0].iLevel - 1;
        if (!HLXIsDifferencesLevel(before)) {
            out.iNewCurrentLevel = before;
        }
    }
    return out;
}

std::string HLXMapMessageForVisitNumber(std::uint32_t uiVisitNumber, const std::string& sceneName)
{
    // Visit numbers above 2 are clamped to 2, so a fifth visit still gets the bonus text.
    switch (uiVisitNumber > kMaxVisitNumberOfMessages ? kMaxVisitNumberOfMessages : uiVisitNumber) {
    case 0:
        return "You have unlocked the " + sceneName +
               ".  Click its highlighted mirror to search that location for clues.";
    case 1:
        return "Click a highlighted location to search that location for more clues.";
    default:
        return "Bonus! Select a location to search it with mirrored goggles and earn a 5-minute bonus!  Hit Skip to "
               "search new locations.";
    }
}

std::uint32_t HLXMapMessageButton(std::uint32_t uiVisitNumber)
{
    // The button follows the same split as the message: the bonus text at 2 and above takes Skip.
    return uiVisitNumber > 1 ? HLX_BUTTON_SKIP : HLX_BUTTON_5555_011C;
}

bool HLXMapVisitCountLooksWrong(std::uint32_t uiVisitNumber, std::int32_t iCode)
{
    return uiVisitNumber > 1 && iCode != HLX_MAP_CODE_BONUS;
}

HLXMapHalf HLXChooseMapHalf(std::int32_t iNextLevelL, std::int32_t iLevelV)
{
    HLXMapHalf out;
    std::int32_t level = iNextLevelL;
    // When V is 39 and L lies before it, L jumps to 39, so that level is shown with its own block.
    if (iLevelV == kLevelShownWithItsBlock && level < iLevelV) {
        level = iLevelV;
    }
    // A differences level steps back to the level before it.
    if (HLXIsDifferencesLevel(level)) {
        --level;
    }
    // L only moves forward to the start of V's block, never back, and only when both are play
    // levels.
    if (HLXIsPlayLevel(level) && HLXIsPlayLevel(iLevelV) && HLXBlockOfLevel(level) < HLXBlockOfLevel(iLevelV)) {
        level = HLXFirstLevelOfBlock(HLXBlockOfLevel(iLevelV));
        out.bMovedToBlockOfV = true;
    }
    out.iLevel = level;
    // The left half holds levels below 35 plus 36, 37, 38 and 40; so 35, 39 and levels above 40
    // show on the right.
    bool left = level < kFirstLevelOfRightHalf;
    for (const std::int32_t leftLevel : kLeftHalfLevelsFromRightHalf) {
        left = left || level == leftLevel;
    }
    out.iMapOffset = left ? 0 : HLX_MAP_RIGHT_HALF_OFFSET;
    return out;
}
