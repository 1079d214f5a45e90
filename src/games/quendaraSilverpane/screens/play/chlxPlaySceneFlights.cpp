// CHLXPlayScene: the to-be-thrown list, the flights of found items and the tray.
#include "chlxPlayScene.h"

#include "chlxGameQuendara_Silverpane.h"

void CHLXPlayScene::QueueSpriteToBeThrown(std::uint32_t uiAnswer)
{
    HLXThrowRecord record = m_tray;
    record.uiID = uiAnswer;
    m_lstSpritesToBeThrown.push_back(record);
}

CHLXResult CHLXPlayScene::ThrowNextSpriteTowardItsTarget(std::uint32_t /*uiGameTime*/, bool& ref_bRiddleAnswer,
                                                         bool& ref_bTokensFull)
{
    ref_bRiddleAnswer = false;
    ref_bTokensFull = false;
    // The classes of a record and their flights: not built yet.
    return HLX_SUCCESS();
}

CHLXResult CHLXPlayScene::ClearSpritesToBeThrownList()
{
    if (!m_game.IsReady()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    m_lstSpritesToBeThrown.clear();
    return HLX_SUCCESS();
}

CHLXResult CHLXPlayScene::SetNewBinSelection(std::uint32_t /*uiID*/, std::int32_t /*iX*/, std::int32_t /*iY*/)
{
    // The tray's new target: not built yet.
    return HLX_SUCCESS();
}
