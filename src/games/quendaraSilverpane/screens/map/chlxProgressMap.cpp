// CHLXProgressMap: what the map offers for the player's visit counts, and its markers and message.
#include "chlxProgressMap.h"

#include "chlxGameQuendara_Silverpane.h"
#include "chlxSprite.h"

CHLXProgressMap::CHLXProgressMap(CHLXGame_Quendara_Silverpane& ref_game) : m_game(ref_game) {}

CHLXProgressMap::~CHLXProgressMap() = default;

void CHLXProgressMap::ReleaseSprites()
{
    for (auto& sprite : m_apMarkers) {
        sprite.reset();
    }
    for (auto& sprite : m_apFoundIcons) {
        sprite.reset();
    }
}

CHLXResult CHLXProgressMap::HandleGoingToProgressMapRoom(std::uint32_t /*uiGameTime*/, std::int32_t /*iDepth*/,
                                                         bool /*bRestartMusic*/, bool /*bClearScreen*/,
                                                         bool /*bAlreadyUnloaded*/)
{
    if (!m_game.IsReady()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    // Offers by the block's visit code: not built yet.
    return HLX_SUCCESS();
}
