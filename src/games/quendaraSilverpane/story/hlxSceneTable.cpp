/*
 * Lookups over the castle's scene tables: level to scene UID and back, scene UID to name and kind,
 * the final-room test, and the map and reward rows. Every search is a linear scan in table order
 * that returns the first match, and UID 0 counts as no scene and is never matched.
 */
#include "story/hlxSceneTable.h"

// Rows 1-14 follow scene-table rows 0-13, rows 16-25 follow rows 14-23 and rows 27-30 follow rows
// 24-27. Rows 15 and 26 carry UIDs that are in neither the scene table nor the differences list,
// so HLXSceneNameOfUID returns null for them.
const std::array<HLXMapRewardRow, HLX_MAP_ROWS + 1> HLX_MAP_REWARD_TABLE = {{
    {0, {0, 0}, HLX_REWARD_NONE, {0, 0}, {0, 0}, 0},
    {933330130, {99, 37}, HLX_REWARD_ROSE_KEY, {211, 121}, {122, 52}, 0},
    {944440310, {249, 43}, HLX_REWARD_PORTRAIT, {341, 101}, {265, 55}, 944441043},
    {944440180, {374, 46}, HLX_REWARD_SHARD_BOX, {477, 121}, {385, 55}, 0},
    {933330050, {521, 39}, HLX_REWARD_PORTRAIT, {613, 110}, {545, 58}, 977770022},
    {944440420, {662, 32}, HLX_REWARD_ROSE_KEY, {751, 119}, {678, 55}, 0},
    {944440390, {98, 175}, HLX_REWARD_SHARD_BOX, {203, 271}, {131, 204}, 0},
    {944440350, {244, 182}, HLX_REWARD_PORTRAIT, {349, 267}, {271, 201}, 944441073},
    {944440290, {381, 183}, HLX_REWARD_ROSE_KEY, {483, 253}, {402, 201}, 0},
    {944440370, {512, 182}, HLX_REWARD_SHARD_BOX, {613, 256}, {538, 199}, 0},
    {933330060, {644, 173}, HLX_REWARD_ROSE_KEY, {739, 245}, {657, 199}, 0},
    {933330120, {93, 321}, HLX_REWARD_PORTRAIT, {201, 415}, {110, 346}, 944441082},
    {944440300, {241, 328}, HLX_REWARD_SHARD_BOX, {344, 406}, {271, 346}, 0},
    {944440430, {384, 323}, HLX_REWARD_ROSE_KEY, {483, 415}, {406, 346}, 0},
    {944440320, {517, 327}, HLX_REWARD_PORTRAIT, {615, 398}, {545, 347}, 944441111},
    {944440462, {663, 322}, HLX_REWARD_NONE, {0, 0}, {0, 0}, 0},
    {944440250, {808, 29}, HLX_REWARD_SHARD_BOX, {907, 108}, {835, 50}, 0},
    {933330010, {944, 38}, HLX_REWARD_PORTRAIT, {1045, 101}, {970, 55}, 944441066},
    {944440450, {1081, 34}, HLX_REWARD_ROSE_KEY, {1188, 120}, {1103, 54}, 0},
    {944440360, {1212, 33}, HLX_REWARD_SHARD_BOX, {1313, 116}, {1238, 55}, 0},
    {933330190, {1352, 37}, HLX_REWARD_PORTRAIT, {1451, 109}, {1270, 56}, 944441123},
    {944440200, {819, 175}, HLX_REWARD_ROSE_KEY, {923, 268}, {833, 200}, 0},
    {933330110, {952, 177}, HLX_REWARD_SHARD_BOX, {1046, 256}, {974, 200}, 0},
    {944440280, {1076, 181}, HLX_REWARD_ROSE_KEY, {1190, 270}, {1091, 203}, 0},
    {933330070, {1212, 184}, HLX_REWARD_PORTRAIT, {1317, 244}, {1239, 202}, 944441102},
    {933330100, {1352, 169}, HLX_REWARD_SHARD_BOX, {1460, 262}, {1379, 202}, 0},
    {944440463, {788, 329}, HLX_REWARD_NONE, {0, 0}, {0, 0}, 0},
    {944440400, {942, 331}, HLX_REWARD_PORTRAIT, {1051, 398}, {960, 353}, 977770015},
    {944440410, {1076, 331}, HLX_REWARD_ROSE_KEY, {1178, 420}, {1104, 354}, 0},
    {944440440, {1215, 325}, HLX_REWARD_SHARD_BOX, {1313, 412}, {1250, 354}, 0},
    {944440380, {1353, 320}, HLX_REWARD_NONE, {0, 0}, {0, 0}, 0},
}};

std::uint32_t HLXSceneUIDOfLevel(std::int32_t iLevel)
{
    // The range check keeps the index inside HLX_LEVEL_SCENE_UIDS, whose last index is
    // HLX_FINAL_LEVEL.
    if (iLevel < HLX_LEVEL_FIRST_PLAY || iLevel > HLX_FINAL_LEVEL) {
        return 0;
    }
    return HLX_LEVEL_SCENE_UIDS[static_cast<std::size_t>(iLevel)];
}

std::int32_t HLXFirstLevelOfSceneUID(std::uint32_t uiSceneUID)
{
    if (uiSceneUID == 0) {
        return HLX_NO_VALUE;
    }
    // A block's first scene plays at positions 1 and 4, so the earlier level wins: Main Gate's UID
    // 933330130 gives level 1, not 4.
    for (std::int32_t level = HLX_LEVEL_FIRST_PLAY; level <= HLX_FINAL_LEVEL; ++level) {
        if (HLX_LEVEL_SCENE_UIDS[static_cast<std::size_t>(level)] == uiSceneUID) {
            return level;
        }
    }
    return HLX_NO_VALUE;
}

namespace {
// Differences scenes are not in HLX_SCENE_TABLE, so their UIDs find no row here, and the name and
// kind lookups then give null and 0.
const HLXSceneRow* FindSceneRow(std::uint32_t uiSceneUID)
{
    if (uiSceneUID == 0) {
        return nullptr;
    }
    for (const HLXSceneRow& row : HLX_SCENE_TABLE) {
        if (row.uiUID == uiSceneUID) {
            return &row;
        }
    }
    return nullptr;
}
} // namespace

const char* HLXSceneNameOfUID(std::uint32_t uiSceneUID)
{
    const HLXSceneRow* row = FindSceneRow(uiSceneUID);
    return row != nullptr ? row->name : nullptr;
}

std::uint32_t HLXSceneKindOfUID(std::uint32_t uiSceneUID)
{
    const HLXSceneRow* row = FindSceneRow(uiSceneUID);
    return row != nullptr ? row->uiKind : 0;
}

bool HLXIsFinalScene(std::int32_t iLevel)
{
    const std::uint32_t uid = HLXSceneUIDOfLevel(iLevel);
    // Compares UIDs rather than level numbers, so the answer follows the final room's scene row;
    // the uid != 0 test rules out levels outside the play range.
    return uid != 0 && uid == HLX_SCENE_TABLE[HLX_FINAL_ROOM_SCENE_ROW].uiUID;
}

const HLXMapRewardRow* HLXMapRewardRowOfSceneUID(std::uint32_t uiSceneUID)
{
    if (uiSceneUID == 0) {
        return nullptr;
    }
    // Row 0 is the empty placeholder and is skipped, so a lookup never returns it.
    for (std::size_t row = 1; row <= HLX_MAP_ROWS; ++row) {
        if (HLX_MAP_REWARD_TABLE[row].uiSceneUID == uiSceneUID) {
            return &HLX_MAP_REWARD_TABLE[row];
        }
    }
    return nullptr;
}

std::uint32_t HLXNthSceneWithRewardKind(std::uint32_t uiN, std::uint32_t uiKind)
{
    // Only kinds 1-3 are counted; HLX_REWARD_NONE would otherwise match the rows that have no
    // reward.
    if (uiKind < HLX_REWARD_SHARD_BOX || uiKind > HLX_REWARD_PORTRAIT) {
        return 0;
    }
    std::uint32_t seen = 0;
    // seen counts the matching rows before this one, so uiN is a zero-based rank in table order.
    // For HLX_REWARD_SHARD_BOX, n = 0 gives row 3 (944440180) and n = 1 gives row 6 (944440390);
    // there are nine such rows, so n = 9 gives 0.
    for (std::size_t row = 1; row <= HLX_MAP_ROWS; ++row) {
        if (HLX_MAP_REWARD_TABLE[row].uiRewardKind == uiKind) {
            if (seen == uiN) {
                return HLX_MAP_REWARD_TABLE[row].uiSceneUID;
            }
            ++seen;
        }
    }
    return 0;
}
