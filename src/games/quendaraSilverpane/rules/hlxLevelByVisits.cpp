#include "rules/hlxLevelByVisits.h"

namespace {

// Visits made in a block once the differences level is passed (the fourth visit plus it).
constexpr std::int32_t kVisitsBeforeDifferencesLevel = 4;
// More than this many counted steps: all six visits and the differences level are behind.
constexpr std::int32_t kStepsOfABlock = 6;
constexpr std::int32_t kCodeAllScenesTwice = 222;

std::uint32_t VisitsOfLevel(std::int32_t level, const HLXSceneVisitLookups& lookups)
{
    if (level < HLX_GAME_FIRST_LEVEL || level > HLX_GAME_LEVELS_COUNT) {
        return 0;
    }
    const std::uint32_t scene = lookups.sceneOfLevel(level);
    return scene == 0 ? 0 : lookups.visitsOfScene(scene);
}

// First level (1-73, in order) whose scene is the UID; HLX_NO_VALUE for 0 or an unknown UID.
std::int32_t FirstLevelOfScene(std::uint32_t uiSceneUID, const HLXSceneVisitLookups& lookups)
{
    if (uiSceneUID == 0) {
        return HLX_NO_VALUE;
    }
    for (std::int32_t level = HLX_GAME_FIRST_LEVEL; level <= HLX_GAME_LEVELS_COUNT; ++level) {
        if (lookups.sceneOfLevel(level) == uiSceneUID) {
            return level;
        }
    }
    return HLX_NO_VALUE;
}

} // namespace

std::int32_t HLXVisitCodeOfBlock(std::int32_t iBlock, const HLXSceneVisitLookups& lookups)
{
    const std::int32_t first = HLXFirstLevelOfBlock(iBlock);
    return static_cast<std::int32_t>(100 * VisitsOfLevel(first, lookups) + 10 * VisitsOfLevel(first + 1, lookups) +
                                     VisitsOfLevel(first + 2, lookups));
}

HLXLevelByVisits HLXLevelBasedOnSceneVisits(std::uint32_t uiSceneUID, bool bIncludeDifferencesLevel,
                                            const HLXSceneVisitLookups& lookups)
{
    HLXLevelByVisits out;
    const std::int32_t c = FirstLevelOfScene(uiSceneUID, lookups);
    if (c == HLX_NO_VALUE) {
        return out;
    }
    if (HLXIsDifferencesLevel(c)) {
        // Back to the fourth position when the block's second scene has had both its visits.
        out.iLevel = c;
        out.iNextLevel = VisitsOfLevel(c + 1, lookups) > 1 ? c - 1 : c + 1;
        return out;
    }

    const std::int32_t block = HLXBlockOfLevel(c);
    const std::int32_t f = HLXFirstLevelOfBlock(block);
    std::int32_t s = static_cast<std::int32_t>(VisitsOfLevel(f, lookups) + VisitsOfLevel(f + 1, lookups) +
                                               VisitsOfLevel(f + 2, lookups));
    const std::uint32_t u = lookups.visitsOfScene(uiSceneUID);
    const std::int32_t code = HLXVisitCodeOfBlock(block, lookups);

    if ((s == kVisitsBeforeDifferencesLevel && bIncludeDifferencesLevel) || s > kVisitsBeforeDifferencesLevel) {
        ++s;
    } else if (s == kVisitsBeforeDifferencesLevel &&
               VisitsOfLevel(f + HLX_BLOCK_POSITION_DIFFERENCES - 1, lookups) > 0) {
        ++s;
    }

    if (u == 0 || s == 0) {
        out.iLevel = c;
    } else if (s > kStepsOfABlock) {
        out.iLevel = f + HLX_LEVELS_PER_BLOCK - 1;
        out.bBlockFinished = true;
    } else {
        out.iLevel = bIncludeDifferencesLevel ? f + s : f + s - 1;
    }

    if (code > kCodeAllScenesTwice) {
        out.iNextLevel = f + HLX_LEVELS_PER_BLOCK;
    } else if (code == kCodeAllScenesTwice) {
        out.iNextLevel = f + HLX_LEVELS_PER_BLOCK - 1;
    } else {
        out.iNextLevel = out.iLevel + 1;
    }
    return out;
}
