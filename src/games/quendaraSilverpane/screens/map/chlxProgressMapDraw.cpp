// CHLXProgressMap: LoadProgressMapRoom, the map picture with its locks and reward icons.
#include "chlxProgressMap.h"

#include "chlxGameQuendara_Silverpane.h"

CHLXResult CHLXProgressMap::LoadProgressMapRoom(bool /*bRestartMusic*/, std::int32_t& ref_iMapOffset,
                                                bool /*bClearScreen*/)
{
    ref_iMapOffset = 0;
    if (!m_game.IsReady()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    // Music, the map half, locks and icons: not built yet.
    return HLX_SUCCESS();
}
