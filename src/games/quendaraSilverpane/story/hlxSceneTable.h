#pragma once
// The castle's scenes: the scene table (28 rows in block order), the scene of every play level,
// the nine differences scenes, and the map and reward table.
#include "hlxQuendara_Silverpane_defines.h"

#include <array>
#include <cstdint>

constexpr std::uint32_t HLX_SCENE_KIND_OUTDOORS = 7;
constexpr std::uint32_t HLX_SCENE_KIND_UNDERWATER = 2;
constexpr std::uint32_t HLX_SCENE_KIND_INDOORS = 20;
constexpr std::size_t HLX_SCENE_ROWS = 28;
constexpr std::size_t HLX_FINAL_ROOM_SCENE_ROW = 27;
constexpr std::size_t HLX_SCENE_NAME_LENGTH = 32;

struct HLXSceneRow {
    std::uint32_t uiUID;
    const char* name;
    std::uint32_t uiKind;
};

// Rows 3b, 3b + 1 and 3b + 2 are the first, second and third scene of block b; row 27 the final room.
inline constexpr std::array<HLXSceneRow, HLX_SCENE_ROWS> HLX_SCENE_TABLE = {{
    {933330130, "Main Gate", HLX_SCENE_KIND_OUTDOORS},
    {944440310, "Drawing Room", HLX_SCENE_KIND_INDOORS},
    {944440180, "Music Room", HLX_SCENE_KIND_INDOORS},
    {933330050, "Attic", HLX_SCENE_KIND_INDOORS},
    {944440420, "Staircase", HLX_SCENE_KIND_INDOORS},
    {944440390, "Stables", HLX_SCENE_KIND_INDOORS},
    {944440350, "Armory", HLX_SCENE_KIND_INDOORS},
    {944440290, "Kitchen", HLX_SCENE_KIND_INDOORS},
    {944440370, "Garden Walk", HLX_SCENE_KIND_OUTDOORS},
    {933330060, "Study Fireplace", HLX_SCENE_KIND_INDOORS},
    {933330120, "Tower Base", HLX_SCENE_KIND_INDOORS},
    {944440300, "Bedchamber", HLX_SCENE_KIND_INDOORS},
    {944440430, "Dressing Room", HLX_SCENE_KIND_INDOORS},
    {944440320, "Guest Room", HLX_SCENE_KIND_INDOORS},
    {944440250, "Moat Underwater", HLX_SCENE_KIND_UNDERWATER},
    {933330010, "Gypsy Wagon", HLX_SCENE_KIND_INDOORS},
    {944440450, "Castle Approach", HLX_SCENE_KIND_OUTDOORS},
    {944440360, "Nursery", HLX_SCENE_KIND_INDOORS},
    {933330190, "Courtyard", HLX_SCENE_KIND_INDOORS},
    {944440200, "Wine Cellar", HLX_SCENE_KIND_INDOORS},
    {933330110, "Deep Forest", HLX_SCENE_KIND_OUTDOORS},
    {944440280, "Dungeon Entrance", HLX_SCENE_KIND_INDOORS},
    {933330070, "Dungeon Cell", HLX_SCENE_KIND_INDOORS},
    {933330100, "Tower Battlements", HLX_SCENE_KIND_OUTDOORS},
    {944440400, "Alchemist's Lair", HLX_SCENE_KIND_INDOORS},
    {944440410, "Conservatory", HLX_SCENE_KIND_OUTDOORS},
    {944440440, "Dining Hall", HLX_SCENE_KIND_INDOORS},
    {944440380, "Silverpane Room", HLX_SCENE_KIND_INDOORS},
}};

// One differences scene per block, played at block position 5; they are not in the scene table.
inline constexpr std::array<std::uint32_t, HLX_BLOCKS_COUNT> HLX_DIFFERENCES_SCENE_UIDS = {
    30326930, 30322709, 999993420, 999993491, 65342886, 19212007, 999993520, 30321080, 999993490,
};

// Scene of each position 1-8 in a block: first, second, third, first, differences, second, third,
// third (-1 stands for the block's differences scene).
inline constexpr std::array<std::int32_t, HLX_LEVELS_PER_BLOCK> HLX_SCENE_OF_BLOCK_POSITION = {0, 1, 2, 0, -1, 1, 2, 2};

namespace hlx_detail {
constexpr std::array<std::uint32_t, HLX_FINAL_LEVEL + 1> MakeLevelSceneUIDs()
{
    std::array<std::uint32_t, HLX_FINAL_LEVEL + 1> uids{};
    for (std::int32_t level = 1; level < HLX_FINAL_LEVEL; ++level) {
        const std::int32_t block = (level - 1) / HLX_LEVELS_PER_BLOCK;
        const std::int32_t scene =
            HLX_SCENE_OF_BLOCK_POSITION[static_cast<std::size_t>((level - 1) % HLX_LEVELS_PER_BLOCK)];
        uids[static_cast<std::size_t>(level)] =
            scene < 0 ? HLX_DIFFERENCES_SCENE_UIDS[static_cast<std::size_t>(block)]
                      : HLX_SCENE_TABLE[static_cast<std::size_t>(3 * block + scene)].uiUID;
    }
    uids[HLX_FINAL_LEVEL] = HLX_SCENE_TABLE[HLX_FINAL_ROOM_SCENE_ROW].uiUID;
    return uids;
}
} // namespace hlx_detail

// The scene UID of play levels 1-73 (index 0 unused).
inline constexpr std::array<std::uint32_t, HLX_FINAL_LEVEL + 1> HLX_LEVEL_SCENE_UIDS = hlx_detail::MakeLevelSceneUIDs();

// Lookups scan in order and stop at the first match.
std::uint32_t HLXSceneUIDOfLevel(std::int32_t iLevel); // 0 outside 1-73
// First level (1-73) whose scene is the UID; HLX_NO_VALUE for 0 or a UID no level uses.
std::int32_t HLXFirstLevelOfSceneUID(std::uint32_t uiSceneUID);
const char* HLXSceneNameOfUID(std::uint32_t uiSceneUID);   // null for 0 or a UID not in the table
std::uint32_t HLXSceneKindOfUID(std::uint32_t uiSceneUID); // 0 then
bool HLXIsFinalScene(std::int32_t iLevel);

// ---- Map and reward table (rows 1-30; rows 15 and 26 are map points without a level) --------
constexpr std::uint32_t HLX_REWARD_NONE = 0;
constexpr std::uint32_t HLX_REWARD_SHARD_BOX = 1;
constexpr std::uint32_t HLX_REWARD_ROSE_KEY = 2;
constexpr std::uint32_t HLX_REWARD_PORTRAIT = 3;
constexpr std::size_t HLX_MAP_ROWS = 30;

struct HLXMapPoint {
    std::int32_t iX;
    std::int32_t iY;
};
struct HLXMapRewardRow {
    std::uint32_t uiSceneUID;
    HLXMapPoint mapPoint;
    std::uint32_t uiRewardKind;
    HLXMapPoint notFoundIcon;
    HLXMapPoint foundIcon;
    std::uint32_t uiPictureUID; // 0: the default picture
};

// Index 0 is the empty row 0; rows 1-30 follow.
extern const std::array<HLXMapRewardRow, HLX_MAP_ROWS + 1> HLX_MAP_REWARD_TABLE;
// The row of a scene (rows 1-30), or null.
const HLXMapRewardRow* HLXMapRewardRowOfSceneUID(std::uint32_t uiSceneUID);
// The n-th scene (from 0, at most 30) whose reward kind is 1-3; 0 when there is none.
std::uint32_t HLXNthSceneWithRewardKind(std::uint32_t uiN, std::uint32_t uiKind);
