#pragma once
// Constants of the clicks, held items, flights and final room of a play level.
#include "hlxPlaySceneDefines.h"

#include <cstdint>

// ---- Placement entry flag word: kinds, done marks of drop items ----------------------------------
constexpr std::uint32_t HLX_ENTRY_SPECIAL_KINDS =
    HLX_ENTRY_SPECIAL_KIND_PIECE | HLX_ENTRY_SPECIAL_KIND_BOX | HLX_ENTRY_SPECIAL_KIND_PORTRAIT;
constexpr std::uint32_t HLX_ENTRY_DROP_KINDS =
    HLX_ENTRY_DROP_ON_UID | HLX_ENTRY_DROP_ON_FRAME | HLX_ENTRY_DROP_IN_RADIUS;
constexpr std::uint32_t HLX_ENTRY_DONE_ON_UID = 0x800000u;
constexpr std::uint32_t HLX_ENTRY_DONE_ON_FRAME = 0x1000000u;
constexpr std::uint32_t HLX_ENTRY_DONE_IN_RADIUS = 0x2000000u;
constexpr std::uint32_t HLX_ENTRY_DONE_KINDS =
    HLX_ENTRY_DONE_ON_UID | HLX_ENTRY_DONE_ON_FRAME | HLX_ENTRY_DONE_IN_RADIUS;

// The text and indicator sprite slots the clicks use.
constexpr std::uint32_t HLX_TEXT_SPRITE_HEADING = 1;
constexpr std::uint32_t HLX_TEXT_SPRITE_HINT_BUTTON = 3;
constexpr std::uint32_t HLX_TEXT_SPRITE_STARBURST = 5;

// ---- The final room ----------------------------------------------------------------------------------
constexpr std::int32_t HLX_FINAL_ROOM_STAGES = 4;
constexpr std::int32_t HLX_FINAL_ROOM_CLOCK_STAGE = 2;
constexpr std::int32_t HLX_FINAL_ROOM_DONE_STAGE = 3;                 // the deed was found and announced
constexpr std::uint32_t HLX_UID_WHEEL_CLOCKWISE = 223326443u;         // turns the hand 75 degrees clockwise
constexpr std::uint32_t HLX_UID_WHEEL_COUNTER_CLOCKWISE = 123326431u; // 45 degrees counter-clockwise
constexpr float HLX_WHEEL_CLOCKWISE_TURN = 75.0f;
constexpr float HLX_WHEEL_COUNTER_CLOCKWISE_TURN = 45.0f;
constexpr std::uint32_t HLX_UID_CLOCK_PART_1 = 944440385u;
constexpr std::uint32_t HLX_UID_CLOCK_PART_2 = 944440383u;
constexpr std::uint32_t HLX_UID_CLOCK_PART_3 = 944440384u;
// The fifth part is written 944400382 where the others run 9444403xx; read as 944440382.
constexpr std::uint32_t HLX_UID_CLOCK_PART_5 = 944440382u;
constexpr std::uint32_t HLX_UID_CLUE_SCROLL = 900000511u;
constexpr std::uint32_t HLX_UID_DEED = 944440473u;
