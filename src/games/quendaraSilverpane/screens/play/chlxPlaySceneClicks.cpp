// CHLXPlayScene: clicks and hover on a play level, the misclick limit.
#include "chlxPlayScene.h"

#include "chlxGameQuendara_Silverpane.h"

CHLXResult CHLXPlayScene::OnMouseButtonDown(kit::EventRecord* /*pEvent*/, std::int32_t /*iLevel*/,
                                            std::uint32_t /*uiAnswer*/)
{
    // Buttons, findable answers, the twin pointer, held items and misclicks: not built yet.
    return HLX_SUCCESS();
}

CHLXResult CHLXPlayScene::OnMouseMove(kit::EventRecord* /*pEvent*/)
{
    // Hover feedback: not built yet.
    return HLX_SUCCESS();
}

bool CHLXPlayScene::ReachedMaxNumberOfConsecutiveNonClueItemsMissclicksInCurrentLevel(bool /*bReset*/)
{
    // The warning, red starburst and penalty: not built yet.
    return false;
}
