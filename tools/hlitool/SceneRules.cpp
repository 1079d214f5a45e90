/*
 * Builds the list of scene rules once, on the first call to HLXSceneRules, from the game's own
 * tables. Each scene-table row becomes a castle rule carrying its reward, except the final-room
 * row. The differences scene UIDs follow after all of them.
 */
#include "SceneRules.h"

#include "story/hlxSceneTable.h"

namespace {

HLXSceneRule CastleRule(std::uint32_t uid)
{
    // A scene with no reward row is given no reward. Only portrait rules carry a picture UID.
    const HLXMapRewardRow* row = HLXMapRewardRowOfSceneUID(uid);
    const std::uint32_t kind = row != nullptr ? row->uiRewardKind : HLX_REWARD_NONE;
    switch (kind) {
    case HLX_REWARD_ROSE_KEY:
        return {uid, HLXSceneType::Castle, HLXSceneReward::RoseKey, 0};
    case HLX_REWARD_SHARD_BOX:
        return {uid, HLXSceneType::Castle, HLXSceneReward::ShardBox, 0};
    case HLX_REWARD_PORTRAIT:
        return {uid, HLXSceneType::Castle, HLXSceneReward::Portrait, row->uiPictureUID};
    default:
        return {uid, HLXSceneType::Castle, HLXSceneReward::None, 0};
    }
}

std::vector<HLXSceneRule> Build()
{
    std::vector<HLXSceneRule> rules;
    for (std::size_t row = 0; row < HLX_SCENE_ROWS; ++row) {
        const std::uint32_t uid = HLX_SCENE_TABLE[row].uiUID;
        rules.push_back(row == HLX_FINAL_ROOM_SCENE_ROW
                            ? HLXSceneRule{uid, HLXSceneType::Final, HLXSceneReward::None, 0}
                            : CastleRule(uid));
    }
    for (const std::uint32_t uid : HLX_DIFFERENCES_SCENE_UIDS) {
        rules.push_back({uid, HLXSceneType::Differences, HLXSceneReward::None, 0});
    }
    return rules;
}

} // namespace

const std::vector<HLXSceneRule>& HLXSceneRules()
{
    // A function-local static is built once, and since C++11 its initialisation is thread-safe.
    static const std::vector<HLXSceneRule> rules = Build();
    return rules;
}
