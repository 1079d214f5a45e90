// CHLXGame: object lines of the hidden-object placement files.
#include "chlxGame.h"

// Forwards to HLXReadHiddenObjectPlacementLine, adding the game's m_auiSpecialObjectCounts to the
// caller's arguments.
CHLXResult CHLXGame::ReadHiddenObjectPlacementFromHlhodFile(std::string_view line, CHLXSprite2D& ref_sprite,
                                                            bool bFreshSprite, float& ref_fZ, bool& ref_bStrictMark)
{
    return HLXReadHiddenObjectPlacementLine(line, ref_sprite, bFreshSprite, m_auiSpecialObjectCounts, ref_fZ,
                                            ref_bStrictMark);
}
