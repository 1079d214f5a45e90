#pragma once
// The pictures and sprites a screen loads from files of its own: the journal's pictures and
// starburst, the riddle screen's backgrounds, painting, Skip button and hint token.
#include "hlxError.h"

#include <cstdint>
#include <string>

class CHLXGame;
class CHLXSprite2D;
namespace kit {
class Picture;
} // namespace kit

// Loads a picture file (a game path); a missing or damaged file is 0xEE000041 naming it.
CHLXResult HLXLoadScreenPicture(kit::Picture& ref_picture, const std::string& file);

// Loads a sprite file (a game path) into ref_sprite at (fX, fY, fZ), born at uiGameTime, with a
// fresh identifier when uiID is 0. A missing or damaged file is an error naming it.
CHLXResult HLXLoadScreenSpriteFile(CHLXSprite2D& ref_sprite, CHLXGame& ref_game, std::uint32_t uiID, const char* file,
                                   float fX, float fY, float fZ, std::uint32_t uiGameTime);
