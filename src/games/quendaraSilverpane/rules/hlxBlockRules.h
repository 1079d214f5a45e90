#pragma once
// Blocks of play levels: nine blocks of eight levels (8b+1 to 8b+8), then the final room. Plain
// functions of the level number, valid for play levels 1-239 (false or 0 outside).
#include "hlxQuendara_Silverpane_defines.h"

#include <cstdint>

inline constexpr std::int32_t HLXBlockOfLevel(std::int32_t level)
{
    return HLXIsPlayLevel(level) ? (level - 1) / HLX_LEVELS_PER_BLOCK : 0;
}
inline constexpr std::int32_t HLXFirstLevelOfBlock(std::int32_t block)
{
    return block >= 0 ? HLX_LEVELS_PER_BLOCK * block + 1 : 0;
}
inline constexpr std::int32_t HLXPositionInBlock(std::int32_t level)
{
    return HLXIsPlayLevel(level) ? ((level - 1) % HLX_LEVELS_PER_BLOCK) + 1 : 0;
}
inline constexpr bool HLXIsDifferencesLevel(std::int32_t level)
{
    return HLXPositionInBlock(level) == HLX_BLOCK_POSITION_DIFFERENCES;
}
// The riddle screen follows a won level at these positions.
inline constexpr bool HLXIsRiddlePosition(std::int32_t level)
{
    const std::int32_t k = HLXPositionInBlock(level);
    return k == HLX_BLOCK_POSITION_FIRST_RIDDLE || k == HLX_BLOCK_POSITION_SECOND_RIDDLE;
}
inline constexpr bool HLXIsLastLevelOfBlock(std::int32_t level)
{
    return HLXPositionInBlock(level) == HLX_LEVELS_PER_BLOCK;
}
inline constexpr bool HLXIsFirstLevelOfBlock(std::int32_t level) { return HLXPositionInBlock(level) == 1; }

// A play level without a scene gives way to the next one, up to this many levels in all.
constexpr std::int32_t HLX_LEVELS_TRIED_FOR_A_SCENE = 4;
// The first level from iLevel on (at most HLX_LEVELS_TRIED_FOR_A_SCENE levels in all) whose scene
// UID is not 0; the last one tried when none has a scene.
template <typename SceneOfLevel>
constexpr std::int32_t HLXFirstLevelWithAScene(std::int32_t iLevel, SceneOfLevel sceneOf)
{
    std::int32_t level = iLevel;
    for (std::int32_t tried = 1; tried < HLX_LEVELS_TRIED_FOR_A_SCENE && sceneOf(level) == 0; ++tried) {
        ++level;
    }
    return level;
}
