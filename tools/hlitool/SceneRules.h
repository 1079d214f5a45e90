#pragma once
// What every scene must hold, by scene UID: the scene table's reward kinds (the Rose Key, the
// portrait with its picture UID, the locked shard box), the nine differences scenes and the
// final room.
#include <array>
#include <cstdint>

enum class HLXSceneType {
    Castle,
    Differences,
    Final
};
enum class HLXSceneReward {
    None,
    RoseKey,
    Portrait,
    ShardBox
};

struct HLXSceneRule {
    std::uint32_t uid;
    HLXSceneType type;
    HLXSceneReward reward;
    std::uint32_t portraitUid; // portrait scenes only
};

inline constexpr std::array<HLXSceneRule, 37> kHLXSceneRules{{
    {933330130, HLXSceneType::Castle, HLXSceneReward::RoseKey, 0},
    {944440310, HLXSceneType::Castle, HLXSceneReward::Portrait, 944441043},
    {944440180, HLXSceneType::Castle, HLXSceneReward::ShardBox, 0},
    {933330050, HLXSceneType::Castle, HLXSceneReward::Portrait, 977770022},
    {944440420, HLXSceneType::Castle, HLXSceneReward::RoseKey, 0},
    {944440390, HLXSceneType::Castle, HLXSceneReward::ShardBox, 0},
    {944440350, HLXSceneType::Castle, HLXSceneReward::Portrait, 944441073},
    {944440290, HLXSceneType::Castle, HLXSceneReward::RoseKey, 0},
    {944440370, HLXSceneType::Castle, HLXSceneReward::ShardBox, 0},
    {933330060, HLXSceneType::Castle, HLXSceneReward::RoseKey, 0},
    {933330120, HLXSceneType::Castle, HLXSceneReward::Portrait, 944441082},
    {944440300, HLXSceneType::Castle, HLXSceneReward::ShardBox, 0},
    {944440430, HLXSceneType::Castle, HLXSceneReward::RoseKey, 0},
    {944440320, HLXSceneType::Castle, HLXSceneReward::Portrait, 944441111},
    {944440250, HLXSceneType::Castle, HLXSceneReward::ShardBox, 0},
    {933330010, HLXSceneType::Castle, HLXSceneReward::Portrait, 944441066},
    {944440450, HLXSceneType::Castle, HLXSceneReward::RoseKey, 0},
    {944440360, HLXSceneType::Castle, HLXSceneReward::ShardBox, 0},
    {933330190, HLXSceneType::Castle, HLXSceneReward::Portrait, 944441123},
    {944440200, HLXSceneType::Castle, HLXSceneReward::RoseKey, 0},
    {933330110, HLXSceneType::Castle, HLXSceneReward::ShardBox, 0},
    {944440280, HLXSceneType::Castle, HLXSceneReward::RoseKey, 0},
    {933330070, HLXSceneType::Castle, HLXSceneReward::Portrait, 944441102},
    {933330100, HLXSceneType::Castle, HLXSceneReward::ShardBox, 0},
    {944440400, HLXSceneType::Castle, HLXSceneReward::Portrait, 977770015},
    {944440410, HLXSceneType::Castle, HLXSceneReward::RoseKey, 0},
    {944440440, HLXSceneType::Castle, HLXSceneReward::ShardBox, 0},
    {944440380, HLXSceneType::Final, HLXSceneReward::None, 0},
    {30326930, HLXSceneType::Differences, HLXSceneReward::None, 0},
    {30322709, HLXSceneType::Differences, HLXSceneReward::None, 0},
    {999993420, HLXSceneType::Differences, HLXSceneReward::None, 0},
    {999993491, HLXSceneType::Differences, HLXSceneReward::None, 0},
    {65342886, HLXSceneType::Differences, HLXSceneReward::None, 0},
    {19212007, HLXSceneType::Differences, HLXSceneReward::None, 0},
    {999993520, HLXSceneType::Differences, HLXSceneReward::None, 0},
    {30321080, HLXSceneType::Differences, HLXSceneReward::None, 0},
    {999993490, HLXSceneType::Differences, HLXSceneReward::None, 0},
}};

// Special UIDs the rules name.
constexpr std::uint32_t HLX_UID_SHARD_BOX = 944440701;
constexpr std::uint32_t HLX_UID_SHARD_BOX_2 = 944440702;
constexpr std::uint32_t HLX_UID_ROSE_KEY = 944430386;
constexpr std::uint32_t HLX_UID_ROSE_KEY_2 = 944430387;
constexpr std::uint32_t HLX_UID_CLOCK_HAND = 944440388;
constexpr std::uint32_t HLX_UID_DEED = 944440473;
constexpr std::uint32_t HLX_UID_DEED_GLOW = 944440472;
constexpr std::uint32_t HLX_UID_BAT = 944441091;
