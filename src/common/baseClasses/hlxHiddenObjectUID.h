#pragma once
// Hidden-object identifiers: a decimal code of at most nine digits naming a picture, a hidden
// object or a scene, and its text form (the stem of the sprite file's name).
#include "hlxError.h"

#include <cstdint>
#include <string>

using HLXHiddenObjectUID = std::uint32_t;

constexpr std::uint32_t HLX_UID_GROUP_DIVISOR = 100000000u; // the leading digit group
constexpr std::uint32_t HLX_UID_CLIP_ART_GROUP = 9u;
constexpr std::size_t HLX_UID_MAX_PATH_LENGTH = 260;
constexpr std::size_t HLX_UID_MAX_COLLECTED_CHARACTERS = 9;
constexpr std::size_t HLX_UID_CLIP_ART_MARK_LAST_POSITION = 4; // an '_' up to here marks clip art

// Writes the text form, e.g. 900000488 -> "0000_048h". UID 0 or 1000000000 and above give
// 0xEE000012 and the text "0".
CHLXResult ConvertHLXHiddenObjectUIDToString(HLXHiddenObjectUID uid, std::string& ref_text);

// Reads the UID from a sprite file's name ("images\\sprites\\0000_048h.hli" -> 900000488). A name
// that does not start with a digit gives 0 and succeeds; a null path is 0xEE000014.
CHLXResult ConvertHliFilenameUIDToHLXHiddenObjectUID(const char* filePath, HLXHiddenObjectUID& ref_uid);
