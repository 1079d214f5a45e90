// The 37 scenes as the placement files see them: reward kind, which objects suit them, and the
// light their objects take on.
#include "placement/Placement.h"

#include "story/hlxSceneTable.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace contentgen::place {

namespace {

constexpr double kIndoor[3] = {1.0, 0.95, 0.88};
constexpr double kOutdoor[3] = {1.0, 1.0, 1.0};
constexpr double kDim[3] = {0.86, 0.82, 0.8};
constexpr double kWater[3] = {0.72, 0.94, 1.0};

// How each castle scene dresses its objects; which scene, its name, block and reward come from
// the game's own tables, so the placement files cannot drift from what the game asks of them.
struct SceneLook {
    std::uint32_t uid;
    const char* groups;
    const double (&tint)[3];
    bool flyingCreature;
};

const SceneLook kLooks[] = {
    {933330130, "gfa", kOutdoor, false}, // Main Gate
    {944440310, "sbm", kIndoor, false},  // Drawing Room
    {944440180, "mst", kIndoor, false},  // Music Room
    {933330050, "tbsc", kIndoor, false}, // Attic
    {944440420, "sab", kIndoor, false},  // Staircase
    {944440390, "fga", kIndoor, false},  // Stables
    {944440350, "as", kIndoor, false},   // Armory
    {944440290, "k", kIndoor, false},    // Kitchen
    {944440370, "g", kOutdoor, false},   // Garden Walk
    {933330060, "sl", kIndoor, false},   // Study Fireplace
    {933330120, "acs", kIndoor, false},  // Tower Base
    {944440300, "bt", kIndoor, false},   // Bedchamber
    {944440430, "bs", kIndoor, false},   // Dressing Room
    {944440320, "bsk", kIndoor, false},  // Guest Room
    {944440250, "wg", kWater, false},    // Moat Underwater
    {933330010, "lbm", kIndoor, false},  // Gypsy Wagon
    {944440450, "gf", kOutdoor, true},   // Castle Approach
    {944440360, "t", kIndoor, false},    // Nursery
    {933330190, "fga", kOutdoor, false}, // Courtyard
    {944440200, "ck", kDim, false},      // Wine Cellar
    {933330110, "g", kOutdoor, true},    // Deep Forest
    {944440280, "ca", kDim, true},       // Dungeon Entrance
    {933330070, "cl", kDim, false},      // Dungeon Cell
    {933330100, "ag", kOutdoor, true},   // Tower Battlements
    {944440400, "l", kIndoor, false},    // Alchemist's Lair
    {944440410, "g", kOutdoor, false},   // Conservatory
    {944440440, "km", kIndoor, false},   // Dining Hall
};

Reward RewardOf(std::uint32_t uid)
{
    const HLXMapRewardRow* row = HLXMapRewardRowOfSceneUID(uid);
    switch (row != nullptr ? row->uiRewardKind : HLX_REWARD_NONE) {
    case HLX_REWARD_ROSE_KEY:
        return Reward::RoseKey;
    case HLX_REWARD_PORTRAIT:
        return Reward::Portrait;
    case HLX_REWARD_SHARD_BOX:
        return Reward::ShardBox;
    default:
        return Reward::None;
    }
}

std::vector<ScenePlan> build()
{
    std::vector<ScenePlan> plans;
    for (std::size_t row = 0; row < HLX_SCENE_ROWS; ++row) {
        const HLXSceneRow& scene = HLX_SCENE_TABLE[row];
        const int block = static_cast<int>(row / 3);
        if (row == HLX_FINAL_ROOM_SCENE_ROW) {
            plans.push_back(
                {scene.uiUID, scene.name, SceneType::Final, block, Reward::None, "", {1, 0.97, 0.92}, false});
            continue;
        }
        const auto look = std::find_if(std::begin(kLooks), std::end(kLooks),
                                       [&](const SceneLook& l) { return l.uid == scene.uiUID; });
        if (look == std::end(kLooks)) {
            throw std::logic_error("no look for the scene " + std::string(scene.name));
        }
        plans.push_back({scene.uiUID,
                         scene.name,
                         SceneType::Castle,
                         block,
                         RewardOf(scene.uiUID),
                         look->groups,
                         {look->tint[0], look->tint[1], look->tint[2]},
                         look->flyingCreature});
    }
    static const std::array<std::string, HLX_BLOCKS_COUNT> differencesNames = [] {
        std::array<std::string, HLX_BLOCKS_COUNT> names;
        for (std::size_t b = 0; b < names.size(); ++b) {
            names[b] = "differences, block " + std::to_string(b);
        }
        return names;
    }();
    for (std::size_t b = 0; b < differencesNames.size(); ++b) {
        plans.push_back({HLX_DIFFERENCES_SCENE_UIDS[b],
                         differencesNames[b].c_str(),
                         SceneType::Differences,
                         static_cast<int>(b),
                         Reward::None,
                         "x",
                         {1, 1, 1},
                         false});
    }
    return plans;
}

} // namespace

const std::vector<ScenePlan>& scenePlans()
{
    static const std::vector<ScenePlan> plans = build();
    return plans;
}

const ScenePlan* findScenePlan(std::uint32_t uid)
{
    for (const ScenePlan& p : scenePlans())
        if (p.uid == uid)
            return &p;
    return nullptr;
}

} // namespace contentgen::place
