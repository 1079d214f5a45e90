// The 37 scenes as the placement files see them: reward kind, which objects suit them, and the
// light their objects take on.
#include "placement/Placement.h"

namespace contentgen::place {

namespace {

constexpr double kIndoor[3] = {1.0, 0.95, 0.88};
constexpr double kOutdoor[3] = {1.0, 1.0, 1.0};
constexpr double kDim[3] = {0.86, 0.82, 0.8};
constexpr double kWater[3] = {0.72, 0.94, 1.0};

ScenePlan castle(std::uint32_t uid, const char* name, int block, Reward reward, const char* groups,
                 const double (&tint)[3], bool bat = false)
{
    return ScenePlan{uid, name, SceneType::Castle, block, reward, groups, {tint[0], tint[1], tint[2]}, bat};
}

ScenePlan differences(std::uint32_t uid, const char* name, int block)
{
    return ScenePlan{uid, name, SceneType::Differences, block, Reward::None, "x", {1, 1, 1}, false};
}

std::vector<ScenePlan> build()
{
    return {
        castle(933330130, "Main Gate", 0, Reward::RoseKey, "gfa", kOutdoor),
        castle(944440310, "Drawing Room", 0, Reward::Portrait, "sbm", kIndoor),
        castle(944440180, "Music Room", 0, Reward::ShardBox, "mst", kIndoor),
        castle(933330050, "Attic", 1, Reward::Portrait, "tbsc", kIndoor),
        castle(944440420, "Staircase", 1, Reward::RoseKey, "sab", kIndoor),
        castle(944440390, "Stables", 1, Reward::ShardBox, "fga", kIndoor),
        castle(944440350, "Armory", 2, Reward::Portrait, "as", kIndoor),
        castle(944440290, "Kitchen", 2, Reward::RoseKey, "k", kIndoor),
        castle(944440370, "Garden Walk", 2, Reward::ShardBox, "g", kOutdoor),
        castle(933330060, "Study Fireplace", 3, Reward::RoseKey, "sl", kIndoor),
        castle(933330120, "Tower Base", 3, Reward::Portrait, "acs", kIndoor),
        castle(944440300, "Bedchamber", 3, Reward::ShardBox, "bt", kIndoor),
        castle(944440430, "Dressing Room", 4, Reward::RoseKey, "bs", kIndoor),
        castle(944440320, "Guest Room", 4, Reward::Portrait, "bsk", kIndoor),
        castle(944440250, "Moat Underwater", 4, Reward::ShardBox, "wg", kWater),
        castle(933330010, "Gypsy Wagon", 5, Reward::Portrait, "lbm", kIndoor),
        castle(944440450, "Castle Approach", 5, Reward::RoseKey, "gf", kOutdoor, true),
        castle(944440360, "Nursery", 5, Reward::ShardBox, "t", kIndoor),
        castle(933330190, "Courtyard", 6, Reward::Portrait, "fga", kOutdoor),
        castle(944440200, "Wine Cellar", 6, Reward::RoseKey, "ck", kDim),
        castle(933330110, "Deep Forest", 6, Reward::ShardBox, "g", kOutdoor, true),
        castle(944440280, "Dungeon Entrance", 7, Reward::RoseKey, "ca", kDim, true),
        castle(933330070, "Dungeon Cell", 7, Reward::Portrait, "cl", kDim),
        castle(933330100, "Tower Battlements", 7, Reward::ShardBox, "ag", kOutdoor, true),
        castle(944440400, "Alchemist's Lair", 8, Reward::Portrait, "l", kIndoor),
        castle(944440410, "Conservatory", 8, Reward::RoseKey, "g", kOutdoor),
        castle(944440440, "Dining Hall", 8, Reward::ShardBox, "km", kIndoor),
        ScenePlan{944440380, "Silverpane Room", SceneType::Final, 9, Reward::None, "", {1, 0.97, 0.92}, false},
        differences(30326930, "differences, block 0", 0),
        differences(30322709, "differences, block 1", 1),
        differences(999993420, "differences, block 2", 2),
        differences(999993491, "differences, block 3", 3),
        differences(65342886, "differences, block 4", 4),
        differences(19212007, "differences, block 5", 5),
        differences(999993520, "differences, block 6", 6),
        differences(30321080, "differences, block 7", 7),
        differences(999993490, "differences, block 8", 8),
    };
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
