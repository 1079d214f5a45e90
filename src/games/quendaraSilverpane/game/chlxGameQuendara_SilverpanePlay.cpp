// CHLXGame_Quendara_Silverpane: the thin entry points of the play scene and the progress map.
#include "chlxGameQuendara_Silverpane.h"

#include "screens/map/chlxProgressMap.h"
#include "screens/play/chlxPlayScene.h"

// These forwarders keep no state of their own. Each passes its arguments unchanged to the play
// scene or the progress map.
CHLXResult CHLXGame_Quendara_Silverpane::LoadMainPlayScreenLevelN(std::int32_t iLevel, bool bMirrored,
                                                                  bool bShowLoading)
{
    return m_pPlayScene->LoadMainPlayScreenLevelN(iLevel, bMirrored, bShowLoading);
}

CHLXResult CHLXGame_Quendara_Silverpane::UnloadMainPlayScreenLevelN(std::int32_t iLevel, bool bSave, bool bFlag)
{
    return m_pPlayScene->UnloadMainPlayScreenLevelN(iLevel, bSave, bFlag);
}

CHLXResult CHLXGame_Quendara_Silverpane::DisplayTheScore(bool bLastOfBlock, std::int32_t iLevel)
{
    return m_pPlayScene->DisplayTheScore(bLastOfBlock, iLevel);
}

// Map entry points: the map decides for itself whether to restart the music or clear the screen.
CHLXResult CHLXGame_Quendara_Silverpane::HandleGoingToProgressMapRoom(std::uint32_t uiGameTime, bool bRestartMusic,
                                                                      bool bClearScreen, bool bAlreadyUnloaded)
{
    return m_pProgressMap->HandleGoingToProgressMapRoom(uiGameTime, bRestartMusic, bClearScreen, bAlreadyUnloaded);
}

CHLXResult CHLXGame_Quendara_Silverpane::LoadProgressMapRoom(bool bRestartMusic, std::int32_t& ref_iMapOffset,
                                                             bool bClearScreen)
{
    return m_pProgressMap->LoadProgressMapRoom(bRestartMusic, ref_iMapOffset, bClearScreen);
}
