#pragma once
// The castle's level -> scene table and a player's visit record, as the rules' lookups see them.
#include "hlxQuendara_Silverpane_defines.h"
#include "rules/hlxLevelByVisits.h"

#include <cstdint>
#include <map>

// Scene of a play level by the block pattern: first, second, third, first, differences,
// second, third, third; level 73 is the final room.
inline std::uint32_t SceneOfLevelForTests(std::int32_t level)
{
    constexpr std::int32_t kSceneOfPosition[HLX_LEVELS_PER_BLOCK] = {0, 1, 2, 0, -1, 1, 2, 2};
    if (level < HLX_GAME_FIRST_LEVEL || level > HLX_GAME_LEVELS_COUNT) {
        return 0;
    }
    if (level == HLX_FINAL_LEVEL) {
        return HLX_SCENE_UID_BY_ROW[27];
    }
    const std::int32_t block = HLXBlockOfLevel(level);
    const std::int32_t scene = kSceneOfPosition[HLXPositionInBlock(level) - 1];
    return scene < 0 ? HLX_DIFFERENCES_SCENE_UIDS[block] : HLX_SCENE_UID_BY_ROW[3 * block + scene];
}

struct VisitRecord {
    std::map<std::uint32_t, std::uint32_t> visits;

    // Visit numbers of the block's first, second and third scene and of its differences scene.
    void SetBlock(std::int32_t block, std::uint32_t first, std::uint32_t second, std::uint32_t third,
                  std::uint32_t differences = 0)
    {
        visits[HLX_SCENE_UID_BY_ROW[3 * block]] = first;
        visits[HLX_SCENE_UID_BY_ROW[3 * block + 1]] = second;
        visits[HLX_SCENE_UID_BY_ROW[3 * block + 2]] = third;
        visits[HLX_DIFFERENCES_SCENE_UIDS[block]] = differences;
    }
    HLXSceneVisitLookups Lookups() const
    {
        return {SceneOfLevelForTests, [this](std::uint32_t uid) {
                    const auto it = visits.find(uid);
                    return it == visits.end() ? 0u : it->second;
                }};
    }
};
