// CHLXGame_Quendara_Silverpane: the level the player's scene visits stand for, and the next.
#include "chlxGameQuendara_Silverpane.h"

#include "rules/hlxLevelByVisits.h"
#include "story/hlxSceneTable.h"

// Bundles the two lookups the visit rules need; the lambda captures this, so the returned lookups
// must not outlive this game object.
HLXSceneVisitLookups CHLXGame_Quendara_Silverpane::SceneVisitLookups() const
{
    return {.sceneOfLevel = &HLXSceneUIDOfLevel,
            .visitsOfScene = [this](std::uint32_t uiSceneUID) { return GetSceneVisitNumber(uiSceneUID); }};
}

std::int32_t CHLXGame_Quendara_Silverpane::GetCurrentGameLevelBasedOnSceneVisits(std::int32_t& ref_iNextLevel)
{
    // Cleared first so that every early return leaves the next level as HLX_NO_VALUE.
    ref_iNextLevel = HLX_NO_VALUE;
    if (!IsReady()) {
        return HLX_NO_VALUE;
    }
    const std::int32_t level = GetCurrentGameLevel();
    // Levels that are not play levels are returned as they are, with no next level.
    if (!HLXIsPlayLevel(level)) {
        return level;
    }
    // Always counts the differences level here, while the next-level query lets its caller choose.
    const HLXLevelByVisits byVisits = HLXLevelBasedOnSceneVisits(HLXSceneUIDOfLevel(level), true, SceneVisitLookups());
    ref_iNextLevel = byVisits.iNextLevel;
    return byVisits.iLevel;
}

std::int32_t CHLXGame_Quendara_Silverpane::GetNextGameLevelBasedOnSceneVisits(bool& ref_bBlockFinished,
                                                                              bool bIncludeDifferencesLevel)
{
    ref_bBlockFinished = false;
    const std::int32_t level = GetCurrentGameLevel();
    if (level == HLX_LEVEL_MENU) {
        // From the menu a finished block resumes where the framework left it.
        const std::int32_t next = GetNextGameLevel(ref_bBlockFinished);
        // Only a finished block takes the framework's answer; otherwise control falls through to
        // the checks below.
        if (ref_bBlockFinished) {
            return next;
        }
    }
    if (!HLXIsPlayLevel(level)) {
        // A throwaway flag keeps this call from overwriting ref_bBlockFinished.
        bool unused = false;
        return GetNextGameLevel(unused);
    }
    return HLXLevelBasedOnSceneVisits(HLXSceneUIDOfLevel(level), bIncludeDifferencesLevel, SceneVisitLookups())
        .iNextLevel;
}
