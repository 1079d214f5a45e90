#pragma once
// Hidden-object placement files (.hlhod): one text line per object placed in a scene, read into a
// sprite's placement fields. A scene's file is named by its scene UID, so that every visit of the
// scene reads the same objects (the visit rules pick among them by entry parity and visit marks).
#include "hlxError.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CHLXSprite2D;

constexpr const char* HLX_HLHOD_FOLDER = "hlhod\\";
constexpr const char* HLX_HLHOD_EXTENSION = ".hlhod";
constexpr const char* HLX_HLHOD_COMMENT_MARK = "//";
// This many comment lines in a row is a damaged file (reported once per run; reading goes on).
constexpr std::size_t HLX_HLHOD_MAX_CONSECUTIVE_COMMENTS = 249;

// The per-index counters of counted special objects (the 4-bit index of special-flag bits 26-29).
constexpr std::size_t HLX_SPECIAL_OBJECT_COUNTERS = 16;
using HLXSpecialObjectCounters = std::array<std::uint32_t, HLX_SPECIAL_OBJECT_COUNTERS>;

// File bits of the flags token and what they become on the sprite.
constexpr std::uint32_t HLX_HLHOD_BIT_MIRRORED = 0x1u;
constexpr std::uint32_t HLX_HLHOD_BIT_STRICT_HIT_TEST = 0x4u;
constexpr std::uint32_t HLX_HLHOD_BIT_PLACEMENT_VALUES = 0x20000u;
constexpr char HLX_HLHOD_STRICT_MARK = 's';
constexpr std::uint32_t HLX_SPECIAL_FLAG_DROP_SAME_UID = 0x100000u;
constexpr std::uint32_t HLX_SPECIAL_FLAG_DROP_SAME_FRAME = 0x200000u;
constexpr std::uint32_t HLX_SPECIAL_FLAG_DROP_CIRCLE = 0x400000u;
constexpr std::uint32_t HLX_SPECIAL_FLAG_COUNTED_KINDS =
    HLX_SPECIAL_FLAG_DROP_SAME_UID | HLX_SPECIAL_FLAG_DROP_SAME_FRAME | HLX_SPECIAL_FLAG_DROP_CIRCLE;
constexpr unsigned HLX_SPECIAL_FLAG_INDEX_SHIFT = 26;
constexpr std::uint32_t HLX_SPECIAL_FLAG_INDEX_MASK = 0xFu;
// The shown part of a sprite's name: start and length stay within its 27 characters.
constexpr std::int32_t HLX_HLHOD_NAME_PART_LIMIT = 27;

// The special flags the file bits of a flags token add (mirroring and strict hit testing are
// sprite bits of their own and add nothing here).
std::uint32_t HLXSpecialFlagsFromHlhodBits(std::uint32_t uiFileBits);

// Reads one object line into the sprite: UID ("s" right after the digits marks strict hit
// testing), position, scale, rotation, tint, opacity, flags, the shown name part and, with file
// bit 0x20000, the three placement values. Missing or malformed tokens read as 0. Special flags
// already on the sprite stay; a counted kind adds one to its index's counter. An empty line, or a
// sprite that is not valid unless bFreshSprite, is 0xEE000014.
CHLXResult HLXReadHiddenObjectPlacementLine(std::string_view line, CHLXSprite2D& ref_sprite, bool bFreshSprite,
                                            HLXSpecialObjectCounters& ref_counters, float& ref_fZ,
                                            bool& ref_bStrictMark);

// "hlhod\" + the number in decimal + ".hlhod"; the play scene passes its scene UID.
std::string HLXHlhodFilePath(std::uint32_t uiNumber);

struct HLXHlhodObjectLine {
    std::size_t uiLineNumber = 0; // from 1
    std::string text;             // without its line end
};

// Splits a placement file into its object lines, skipping comments. A run of 249 comments or more
// sets ref_bCommentRunTooLong and reading goes on. An empty line is 0xEE000014 naming the file
// and the line; the lines before it are kept.
CHLXResult HLXSplitHlhodFile(std::string_view content, const std::string& fileName,
                             std::vector<HLXHlhodObjectLine>& ref_lines, bool& ref_bCommentRunTooLong);
