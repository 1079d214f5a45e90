#pragma once
// What every scene must hold, by scene UID: its reward (the Rose Key, the portrait with its
// picture UID, the locked shard box), the nine differences scenes and the final room.
#include <vector>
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

// Built from the game's own scene and reward tables, so the checker holds the content to exactly
// what the game will ask of it.
const std::vector<HLXSceneRule>& HLXSceneRules();

// Special UIDs the rules name.
constexpr std::uint32_t HLX_UID_SHARD_BOX = 944440701;
constexpr std::uint32_t HLX_UID_SHARD_BOX_2 = 944440702;
constexpr std::uint32_t HLX_UID_ROSE_KEY = 944430386;
constexpr std::uint32_t HLX_UID_ROSE_KEY_2 = 944430387;
constexpr std::uint32_t HLX_UID_CLOCK_HAND = 944440388;
constexpr std::uint32_t HLX_UID_DEED = 944440473;
constexpr std::uint32_t HLX_UID_DEED_GLOW = 944440472;
constexpr std::uint32_t HLX_UID_BAT = 944441091;
