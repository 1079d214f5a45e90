#pragma once
// Constants of the journal book: its pictures, the places of its texts, pictures and buttons on
// the spread, the page before a level and the clue list after the listed items.
#include "hlxQuendara_Silverpane_defines.h"

#include <cstddef>
#include <cstdint>

// ---- Pictures ------------------------------------------------------------------------------------
constexpr const char* HLX_JOURNAL_BOOK_PICTURE = "images\\backgrounds\\800x600\\4444_010b_BookJournalBkgd.jpg";
constexpr const char* HLX_JOURNAL_FAMILY_TREE_PICTURE =
    "images\\backgrounds\\800x600\\4400_010a_VozodudaFamilyTreeCompleted_L74.jpg";
constexpr const char* HLX_JOURNAL_TELEGRAM_PICTURE =
    "images\\backgrounds\\screenOverlayBg\\0000_063a_Telegram(800x600).jpg";
constexpr const char* HLX_JOURNAL_THUMBNAIL_FOLDER = "images\\backgrounds\\800x600\\";
constexpr const char* HLX_JOURNAL_PORTRAIT_FOLDER = "images\\backgrounds\\screenOverlayBg\\";

// ---- Sounds --------------------------------------------------------------------------------------
constexpr std::uint32_t HLX_JOURNAL_PAGE_TURN_SOUND = 5;
constexpr int HLX_JOURNAL_SOUND_VOLUME = 100;

// ---- Text ----------------------------------------------------------------------------------------
constexpr float HLX_JOURNAL_TEXT_RED = 0.627451f; // a dark red on the parchment
constexpr float HLX_JOURNAL_TEXT_GREEN = 0.133333f;
constexpr float HLX_JOURNAL_TEXT_BLUE = 0.133333f;
constexpr std::int32_t HLX_JOURNAL_DEFAULT_FONT_SIZE = 16;
constexpr std::int32_t HLX_JOURNAL_CREDITS_FONT_SIZE = 14;
constexpr std::int32_t HLX_JOURNAL_PORTRAIT_FONT_SIZE = 13;
constexpr std::int32_t HLX_JOURNAL_ALIGN_LEFT = 0;
constexpr std::int32_t HLX_JOURNAL_ALIGN_CENTRED = 2;
constexpr std::int32_t HLX_JOURNAL_ALIGN_JUSTIFIED = 3;
// A left page this long pushes the right page's text down; right texts this long get more room.
constexpr std::size_t HLX_JOURNAL_LONG_LEFT_TEXT = 201;
constexpr std::size_t HLX_JOURNAL_LONG_RIGHT_TEXT_DEFAULT = 373;
constexpr std::size_t HLX_JOURNAL_LONG_RIGHT_TEXT_OTHER = 653;

// ---- The spread ----------------------------------------------------------------------------------
constexpr std::int32_t HLX_JOURNAL_LEFT_COLUMN_X = 150;
constexpr std::int32_t HLX_JOURNAL_LEFT_COLUMN_Y = 101;
constexpr std::int32_t HLX_JOURNAL_LEFT_COLUMN_WIDTH = 200;
constexpr std::int32_t HLX_JOURNAL_LEFT_AREA_HEIGHT = 360;
constexpr std::int32_t HLX_JOURNAL_RIGHT_COLUMN_X = 440;
constexpr std::int32_t HLX_JOURNAL_RIGHT_COLUMN_Y = 111;
constexpr std::int32_t HLX_JOURNAL_RIGHT_PICTURE_TEXT_Y = 210; // under a picture
constexpr std::int32_t HLX_JOURNAL_RIGHT_COLUMN_WIDTH = 205;
constexpr std::int32_t HLX_JOURNAL_RIGHT_BOTTOM = 461;
constexpr std::int32_t HLX_JOURNAL_OK_BUTTON_X = 364;
constexpr std::int32_t HLX_JOURNAL_OK_BUTTON_Y = 547;
constexpr std::int32_t HLX_JOURNAL_PAGE_NUMBER_Y = 500;
constexpr std::int32_t HLX_JOURNAL_PAGE_NUMBER_WIDTH = 27;
constexpr std::int32_t HLX_JOURNAL_PAGE_NUMBER_HEIGHT = 20;
constexpr std::int32_t HLX_JOURNAL_LEFT_NUMBER_X = 330;
constexpr std::int32_t HLX_JOURNAL_RIGHT_NUMBER_X = 444;
// The page buttons lie on the table below the book's outer corners.
constexpr std::int32_t HLX_JOURNAL_PAGE_BACK_X = 130;
constexpr std::int32_t HLX_JOURNAL_PAGE_FORWARD_X = 600;
constexpr std::int32_t HLX_JOURNAL_PAGE_BUTTON_Y = 545;
constexpr std::int32_t HLX_JOURNAL_PORTRAIT_X = 138;
constexpr std::int32_t HLX_JOURNAL_PORTRAIT_Y = 91;
constexpr std::int32_t HLX_JOURNAL_PORTRAIT_WIDTH = 240;
constexpr std::int32_t HLX_JOURNAL_THUMBNAIL_X = 476;
constexpr std::int32_t HLX_JOURNAL_THUMBNAIL_Y = 111;
// The player's record of a portrait scene: the bit the play scene sets when the portrait is found.
constexpr std::uint32_t HLX_JOURNAL_PORTRAIT_FOUND_BIT = 0x4u;

// ---- The page before a level ---------------------------------------------------------------------
constexpr std::int32_t HLX_PAGE_BEFORE_LEVEL_LETTER_X = 40;
constexpr std::int32_t HLX_PAGE_BEFORE_LEVEL_LETTER_Y = 230;
constexpr std::int32_t HLX_PAGE_BEFORE_LEVEL_LETTER_WIDTH = 720;
constexpr std::int32_t HLX_PAGE_BEFORE_LEVEL_LETTER_HEIGHT = 280;
constexpr std::int32_t HLX_PAGE_BEFORE_LEVEL_NAME_X = 476;
constexpr std::int32_t HLX_PAGE_BEFORE_LEVEL_NAME_Y = 81;
constexpr std::int32_t HLX_PAGE_BEFORE_LEVEL_NAME_Y_AT_SEVEN = 212;
constexpr std::int32_t HLX_PAGE_BEFORE_LEVEL_NAME_WIDTH = 169;
constexpr std::int32_t HLX_PAGE_BEFORE_LEVEL_NAME_HEIGHT = 127;
constexpr std::int32_t HLX_PAGE_BEFORE_LEVEL_RIGHT_HEIGHT = 251;
constexpr std::int32_t HLX_PAGE_BEFORE_LEVEL_THUMBNAIL_Y_AT_SEVEN = 242;
constexpr std::uint32_t HLX_PAGE_BEFORE_LEVEL_WAIT_IN_MSEC = 123;
constexpr const char* HLX_PAGE_BEFORE_LEVEL_NO_LOCATION = "next search location";

// ---- The clue list after the listed items --------------------------------------------------------
constexpr const char* HLX_CLUE_LIST_FIND_THE = "Find the ";
constexpr const char* HLX_CLUE_LIST_UNLOCK_THE = "Unlock the ";
constexpr const char* HLX_CLUE_LIST_RIDDLE_HINT = "(Hint: find riddle in book)";
constexpr std::uint32_t HLX_CLUE_TEXT_UID = 220080415u; // the slash-mark pictures of the clue lines
constexpr std::uint32_t HLX_SPECIAL_ITEM_FLAG = 0x40u;
constexpr std::uint32_t HLX_CLUE_LIST_SPECIAL_LINE = 6;
constexpr std::uint32_t HLX_CLUE_LIST_HINT_LINE = 10;
constexpr std::uint32_t HLX_CLUE_LIST_LINES = 12;
constexpr std::int32_t HLX_CLUE_LIST_LINE_X = 168;
constexpr std::int32_t HLX_CLUE_LIST_LINE_MIRRORED_X = 354;
constexpr std::int32_t HLX_CLUE_LIST_FIRST_LINE_Y = 558;
constexpr std::int32_t HLX_CLUE_LIST_HINT_LINE_Y = 576;
constexpr float HLX_CLUE_LIST_LINE_Z = 32220.0f;
constexpr std::uint32_t HLX_CLUE_LIST_KEY_SOUND = 16;
constexpr std::uint32_t HLX_SHARD_BOX_RIDDLE_SOLVED_BIT = 0x1u; // the player's record of a shard-box scene
