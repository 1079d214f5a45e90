#pragma once
// A screen's own sprite loaded from its sprite file at a point, with a fresh identifier when none
// is given: the journal's starburst, the riddle screen's Skip button and hint token.
#include "hlxError.h"

#include <cstdint>

class CHLXGame;
class CHLXSprite2D;

// Loads `file` (a game path) into ref_sprite at (fX, fY, fZ), born at uiGameTime. A missing or
// damaged file is an error naming it.
CHLXResult HLXLoadScreenSpriteFile(CHLXSprite2D& ref_sprite, CHLXGame& ref_game, std::uint32_t uiID, const char* file,
                                   float fX, float fY, float fZ, std::uint32_t uiGameTime);
