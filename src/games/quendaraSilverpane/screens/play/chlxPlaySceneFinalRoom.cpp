// CHLXPlayScene: the final room's stages, its clock puzzle and the deed.
#include "chlxPlayScene.h"

void CHLXPlayScene::ResetFinalRoomStages()
{
    // Every level load starts the room afresh: Rose Key drops in the shard-box scenes must not
    // count toward the room's first stage, or the room could never reach its target.
    m_finalRoom = {};
}
