#pragma once
// Which play level the player stands at, worked out from how often each scene of a block has
// been visited. Callers: the game's GetCurrentGameLevelBasedOnSceneVisits (D = true) and
// GetNextGameLevelBasedOnSceneVisits (D as asked), the progress map (block codes) and the
// block restart after time ran out (block code). They pass the level -> scene table and the
// player's visit numbers as lookups, so the rule needs neither the story data nor a player.
#include "hlxQuendara_Silverpane_defines.h"
#include "rules/hlxBlockRules.h"

#include <cstdint>
#include <functional>

// What the rule reads of the game.
struct HLXSceneVisitLookups {
    // Scene UID of a play level; 0 for a level without a scene (beyond the last level).
    std::function<std::uint32_t(std::int32_t iLevel)> sceneOfLevel;
    // The current player's visit number of a scene: 0 never visited, 1 after the first visit,
    // 2 after the second (3 once the bonus level was played); 0 for a scene not in the record.
    std::function<std::uint32_t(std::uint32_t uiSceneUID)> visitsOfScene;
};

struct HLXLevelByVisits {
    std::int32_t iLevel = HLX_NO_VALUE; // HLX_NO_VALUE when the scene is in no level
    bool bBlockFinished = false;        // all six visits of the block made
    std::int32_t iNextLevel = HLX_NO_VALUE;
    bool operator==(const HLXLevelByVisits&) const = default;
};

// Visit numbers of the block's first, second and third scene as a decimal number, first scene in
// the hundreds (211: first scene twice, the others once). Scenes of levels beyond the last play
// level count 0.
std::int32_t HLXVisitCodeOfBlock(std::int32_t iBlock, const HLXSceneVisitLookups& lookups);

// The level by visits of the scene uiSceneUID. bIncludeDifferencesLevel (D) counts the block's
// differences level as passed once the fourth visit is made.
HLXLevelByVisits HLXLevelBasedOnSceneVisits(std::uint32_t uiSceneUID, bool bIncludeDifferencesLevel,
                                            const HLXSceneVisitLookups& lookups);
