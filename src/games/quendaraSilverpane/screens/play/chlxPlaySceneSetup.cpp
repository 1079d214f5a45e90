// CHLXPlayScene: LoadMainPlayScreenLevelN with its stages and loading bar, and the unload.
#include "chlxPlayScene.h"

#include "chlxGameQuendara_Silverpane.h"

CHLXResult CHLXPlayScene::LoadMainPlayScreenLevelN(std::int32_t iLevel, bool bMirrored, bool bShowLoading)
{
    return LoadLevel(iLevel, bMirrored, bShowLoading);
}

CHLXResult CHLXPlayScene::LoadLevel(std::int32_t iLevel, bool bMirrored, bool /*bShowLoading*/)
{
    ReleaseSprites();
    m_iLevel = iLevel;
    m_bMirroredScenes = bMirrored;
    return HLX_SUCCESS();
}

CHLXResult CHLXPlayScene::UnloadMainPlayScreenLevelN(std::int32_t /*iLevel*/, bool /*bSave*/, bool /*bFlag*/)
{
    return HLX_SUCCESS();
}

CHLXResult CHLXPlayScene::UpdateLoadingBar(std::uint32_t /*uiStage*/, std::uint32_t /*uiDone*/,
                                           std::uint32_t /*uiTotal*/)
{
    return HLX_SUCCESS();
}
