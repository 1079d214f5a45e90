#pragma once
// A player's visit record as the rules' lookups see it, over the castle's level -> scene table.
#include "rules/hlxLevelByVisits.h"
#include "story/hlxSceneTable.h"

#include <cstdint>
#include <map>

// The UID of the scene in row `row` of the scene table (3b, 3b + 1, 3b + 2: block b's scenes).
inline std::uint32_t SceneOfRow(std::size_t row) { return HLX_SCENE_TABLE[row].uiUID; }

struct VisitRecord {
    std::map<std::uint32_t, std::uint32_t> visits;

    // Visit numbers of the block's first, second and third scene and of its differences scene.
    void SetBlock(std::int32_t block, std::uint32_t first, std::uint32_t second, std::uint32_t third,
                  std::uint32_t differences = 0)
    {
        const auto b = static_cast<std::size_t>(block);
        visits[SceneOfRow(3 * b)] = first;
        visits[SceneOfRow(3 * b + 1)] = second;
        visits[SceneOfRow(3 * b + 2)] = third;
        visits[HLX_DIFFERENCES_SCENE_UIDS[b]] = differences;
    }
    HLXSceneVisitLookups Lookups() const
    {
        return {HLXSceneUIDOfLevel, [this](std::uint32_t uid) {
                    const auto it = visits.find(uid);
                    return it == visits.end() ? 0u : it->second;
                }};
    }
};
