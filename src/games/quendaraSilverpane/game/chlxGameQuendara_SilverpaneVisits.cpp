// CHLXGame_Quendara_Silverpane: the level the player's scene visits stand for, and the next one.
#include "chlxGameQuendara_Silverpane.h"

std::int32_t CHLXGame_Quendara_Silverpane::GetCurrentGameLevelBasedOnSceneVisits(std::int32_t& ref_iNextLevel)
{
    // Not built yet: the current level stands for itself.
    ref_iNextLevel = HLX_NO_VALUE;
    if (!IsReady()) {
        return HLX_NO_VALUE;
    }
    return m_iCurrentGameLevel;
}

std::int32_t CHLXGame_Quendara_Silverpane::GetNextGameLevelBasedOnSceneVisits(bool& ref_bBlockFinished,
                                                                              bool /*bIncludeDifferencesLevel*/)
{
    // Not built yet: the framework's next level.
    ref_bBlockFinished = false;
    return HLX_NO_VALUE;
}
