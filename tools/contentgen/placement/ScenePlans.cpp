// The 37 scenes as the placement files see them: kind, block, reward and flying creatures.
#include "placement/Placement.h"

#include "story/hlxSceneTable.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace contentgen::place {

namespace {

// Which castle scenes the bats fly through; which scene, its name, block and reward come from
// the game's own tables, so the placement files cannot drift from what the game asks of them.
// (What a scene's objects are and the light they take come from its layout.)
struct SceneLook {
    std::uint32_t uid;
    bool flyingCreature;
};

const SceneLook kLooks[] = {
    {933330130, false}, // Main Gate
    {944440310, false}, // Drawing Room
    {944440180, false}, // Music Room
    {933330050, false}, // Attic
    {944440420, false}, // Staircase
    {944440390, false}, // Stables
    {944440350, false}, // Armory
    {944440290, false}, // Kitchen
    {944440370, false}, // Garden Walk
    {933330060, false}, // Study Fireplace
    {933330120, false}, // Tower Base
    {944440300, false}, // Bedchamber
    {944440430, false}, // Dressing Room
    {944440320, false}, // Guest Room
    {944440250, false}, // Moat Underwater
    {933330010, false}, // Gypsy Wagon
    {944440450, true},  // Castle Approach
    {944440360, false}, // Nursery
    {933330190, false}, // Courtyard
    {944440200, false}, // Wine Cellar
    {933330110, true},  // Deep Forest
    {944440280, true},  // Dungeon Entrance
    {933330070, false}, // Dungeon Cell
    {933330100, true},  // Tower Battlements
    {944440400, false}, // Alchemist's Lair
    {944440410, false}, // Conservatory
    {944440440, false}, // Dining Hall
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
            plans.push_back({scene.uiUID, scene.name, SceneType::Final, block, Reward::None, false});
            continue;
        }
        const auto look = std::find_if(std::begin(kLooks), std::end(kLooks),
                                       [&](const SceneLook& l) { return l.uid == scene.uiUID; });
        if (look == std::end(kLooks)) {
            throw std::logic_error("no look for the scene " + std::string(scene.name));
        }
        plans.push_back(
            {scene.uiUID, scene.name, SceneType::Castle, block, RewardOf(scene.uiUID), look->flyingCreature});
    }
    static const std::array<std::string, HLX_BLOCKS_COUNT> differencesNames = [] {
        std::array<std::string, HLX_BLOCKS_COUNT> names;
        for (std::size_t b = 0; b < names.size(); ++b) {
            names[b] = "differences, block " + std::to_string(b);
        }
        return names;
    }();
    for (std::size_t b = 0; b < differencesNames.size(); ++b) {
        plans.push_back({HLX_DIFFERENCES_SCENE_UIDS[b], differencesNames[b].c_str(), SceneType::Differences,
                         static_cast<int>(b), Reward::None, false});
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
