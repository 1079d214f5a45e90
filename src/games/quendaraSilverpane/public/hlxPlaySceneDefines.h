#pragma once
// Constants of a play level: play states, sprite identifiers, the interface's places, the slots
// of the scene's objects and the flag words of its placement entries.
#include "hlxQuendara_Silverpane_defines.h"

#include <cstdint>

// ---- Play states (m_iPlayState) beyond the defines header's -------------------------------------
constexpr std::int32_t HLX_PLAY_STATE_TIME_RAN_OUT = -1;
constexpr std::int32_t HLX_PLAY_STATE_MAP_LOCATION_CHOSEN = 1;
constexpr std::int32_t HLX_PLAY_STATE_START_OVERLAY = 4;
constexpr std::int32_t HLX_PLAY_STATE_START_MESSAGE = 5;
constexpr std::int32_t HLX_PLAY_STATE_TUTORIAL_FIRST = 6;
constexpr std::int32_t HLX_PLAY_STATE_TUTORIAL_CLOCK_STEP = 8; // skipped for an untimed player
constexpr std::int32_t HLX_PLAY_STATE_TUTORIAL_LAST = 15;
constexpr std::int32_t HLX_PLAY_STATE_REWARD_DUE = 17;
constexpr std::int32_t HLX_PLAY_STATE_REWARD_PENDING = 18;
constexpr std::int32_t HLX_PLAY_STATE_REWARD_SHOWN = 19;
constexpr std::int32_t HLX_PLAY_STATE_PORTRAIT_THROWN = 20;
constexpr std::int32_t HLX_PLAY_STATE_PORTRAIT_LANDED = 21;
constexpr std::int32_t HLX_PLAY_STATE_RIDDLE_TO_LOAD = 23;
constexpr std::int32_t HLX_PLAY_STATE_RIDDLE_START_MESSAGE = 24;
constexpr std::int32_t HLX_PLAY_STATE_RIDDLE_SECOND_MESSAGE = 25;
constexpr std::int32_t HLX_PLAY_STATE_RIDDLE_PLAY_FIRST = 26;
constexpr std::int32_t HLX_PLAY_STATE_RIDDLE_PLAY_LAST = 29;
constexpr std::int32_t HLX_PLAY_STATE_MINI_GAME_RUNNING = 30;
constexpr std::int32_t HLX_PLAY_STATE_LEAVE_FOR_MAP = 33;
constexpr std::int32_t HLX_PLAY_STATE_LEAVE_FOR_MAP_FROM_NEXT_LEVEL = 34;
constexpr std::int32_t HLX_PLAY_STATE_TUTORIAL_STEPS = HLX_PLAY_STATE_TUTORIAL_LAST - HLX_PLAY_STATE_TUTORIAL_FIRST + 1;

// ---- Scene objects ---------------------------------------------------------------------------------
// Placement entries of a scene; each takes two slots: the object (even) and its companion (odd).
constexpr std::uint32_t HLX_MAX_PLACEMENT_ENTRIES = 249;
constexpr std::uint32_t HLX_SCENE_SPRITE_SLOTS = 2 * HLX_MAX_PLACEMENT_ENTRIES;
constexpr std::uint32_t HLX_LISTED_ITEMS_PER_LEVEL = 12;
constexpr std::uint32_t HLX_FINDABLE_OBJECTS_MAX_REPORTED = 80; // named in the too-few-objects message

// Clue identifiers kept per scene slot: a findable object not on the list, and none.
constexpr std::uint32_t HLX_CLUE_ID_FINDABLE_UNLISTED = 0xC000003u;
constexpr std::uint32_t HLX_CLUE_ID_NONE = 0xC000002u;

// ---- Interface sprites -----------------------------------------------------------------------------
constexpr std::uint32_t HLX_MACHINERY_SPRITES = 24;
constexpr std::uint32_t HLX_MACHINERY_FIRST_ID = 0xC000004u;
constexpr std::uint32_t HLX_MACHINERY_SLOT_FRAME = 0;
constexpr std::uint32_t HLX_MACHINERY_SLOT_SCOREBOARD = 1;
constexpr std::uint32_t HLX_MACHINERY_SLOT_HINT_HOLDER = 2;
constexpr std::uint32_t HLX_MACHINERY_SLOT_FIRST_CLUE_TEXT = 3;
constexpr std::uint32_t HLX_MACHINERY_SLOT_FIRST_SHARD_BOX = 15;
constexpr std::uint32_t HLX_SHARD_BOXES = 9;
constexpr std::uint32_t HLX_FIRST_CLUE_TEXT_ID = 0xC000007u;
constexpr std::uint32_t HLX_LAST_CLUE_TEXT_ID = 0xC000012u;
constexpr std::uint32_t HLX_LAST_FINDABLE_ID = 0xC00022Eu;
constexpr std::uint32_t HLX_FIRST_SHARD_BOX_ID = 0xC000239u;
constexpr std::uint32_t HLX_FIRST_HINT_TOKEN_ID = 0xC000234u;
constexpr std::uint32_t HLX_LAST_HINT_TOKEN_ID = 0xC000238u;
constexpr std::uint32_t HLX_TEXT_SPRITE_TITLE_ID = 0xC000230u;
constexpr std::uint32_t HLX_TEXT_SPRITE_HEADING_ID = 0xC000231u;
constexpr std::uint32_t HLX_TEXT_SPRITE_SCENE_NAME_ID = 0xC000232u;
constexpr std::uint32_t HLX_TEXT_SPRITES = 6; // title, heading, scene name, hint button, arrow, starburst
constexpr std::uint32_t HLX_BUTTON_OPTIONS_MENU = 0xBA5EB52u;

// Where found items go: the tray's origin, the throw target, the journal button.
constexpr std::int32_t HLX_TRAY_ORIGIN_X = 15;
constexpr std::int32_t HLX_TRAY_ORIGIN_Y = 526;
constexpr std::int32_t HLX_HINT_HOLDER_X = 625;
constexpr std::int32_t HLX_HINT_HOLDER_MIRRORED_X = 75;
constexpr std::int32_t HLX_HINT_HOLDER_Y = 507;

// ---- Placement entry flag word (the placement file's special flags) ----------------------------
constexpr std::uint32_t HLX_ENTRY_DECORATION = 0x8u;
constexpr std::uint32_t HLX_ENTRY_SPECIAL_KIND_PIECE = 0x20u;    // bit 0 of the scene's collected mask
constexpr std::uint32_t HLX_ENTRY_SPECIAL_KIND_BOX = 0x40u;      // bit 1: the locked shard box, Rose Keys
constexpr std::uint32_t HLX_ENTRY_SPECIAL_KIND_PORTRAIT = 0x80u; // bit 2
constexpr std::uint32_t HLX_ENTRY_HINT_MIRROR = 0x80000u;
constexpr std::uint32_t HLX_ENTRY_DROP_ON_UID = 0x100000u;
constexpr std::uint32_t HLX_ENTRY_DROP_ON_FRAME = 0x200000u;
constexpr std::uint32_t HLX_ENTRY_DROP_IN_RADIUS = 0x400000u;
constexpr std::uint32_t HLX_ENTRY_STAGE_BITS = 0x3C000000u;
constexpr std::uint32_t HLX_ENTRY_STAGE_SHIFT = 26;
constexpr std::uint32_t HLX_SPECIAL_CUT_OUT = 0x2u;
constexpr std::uint32_t HLX_SPECIAL_SHADOW = 0x4u;
constexpr std::uint32_t HLX_SPECIAL_COMPANION = 0x8u;
// A special item this visit must collect before the level ends (no file bit produces it).
constexpr std::uint32_t HLX_SPECIAL_MUST_COLLECT = 0x100u;

// Placement values a play level gives its objects.
constexpr std::int32_t HLX_PLACEMENT_LISTED = 0x1;
constexpr std::int32_t HLX_PLACEMENT_EXTRA_ITEM = 0x10;
constexpr std::int32_t HLX_PLACEMENT_CLUE_TEXT = 256;
constexpr std::int32_t HLX_PLACEMENT_NOT_FROM_FILE = 512;
constexpr std::int32_t HLX_PLACEMENT_FROM_FILE = 1024;

// ---- UIDs the play rules name ----------------------------------------------------------------------
constexpr std::uint32_t HLX_UID_ROSE_KEY = 944430386u;
constexpr std::uint32_t HLX_UID_ROSE_KEY_SECOND = 944430387u;
constexpr std::uint32_t HLX_UID_SHARD_BOX = 944440701u;
constexpr std::uint32_t HLX_UID_SHARD_BOX_SECOND = 944440702u;
constexpr std::uint32_t HLX_UID_FLYING_CREATURE = 944441091u;
constexpr std::uint32_t HLX_UID_DEED_GLOW = 944440472u;
constexpr std::uint32_t HLX_UID_CLOCK_HAND = 944440388u;
