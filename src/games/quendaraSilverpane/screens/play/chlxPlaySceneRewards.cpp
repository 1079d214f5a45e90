// CHLXPlayScene: reward messages (shard box, Rose Key, portrait), the mini-game phase,
// DisplayTheScore and the block restart after time ran out.
#include "chlxPlayScene.h"

#include "chlxGameQuendara_Silverpane.h"

CHLXResult CHLXPlayScene::DisplayTheScore(bool /*bLastOfBlock*/, std::int32_t /*iLevel*/)
{
    if (!m_game.IsReady()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    return HLX_SUCCESS();
}

CHLXResult CHLXPlayScene::RestartBlockAfterTimeRanOut()
{
    return HLX_SUCCESS();
}
