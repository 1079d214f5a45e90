/*
 * Gives every overlay button an identifier in one fixed block and keys two tables by it. The roles
 * say which prototype's picture a button shows and in which positions it may stand. The file list
 * names the prototypes loaded at start. Not every role has a file and not every file has a role,
 * so a lookup can hit in one table and miss in the other.
 */
#pragma once
// Constants of the overlay messages and the standard dialogs: the reserved block of button and
// control identifiers, which button may stand where, the prototype files, the layout rules and
// the texts the framework's own dialogs show.
#include "hlxGameFrameworkDefines.h"

#include <cstddef>
#include <cstdint>
#include <iterator>

// ---- The reserved block of fixed identifiers (buttons, keys, controls) ------------------------------
constexpr std::uint32_t HLX_FIRST_FIXED_SPRITE_ID = 0xBA5EB1C; // 195423004
// Every identifier in this file, and the framework's button and key constants, lies between the
// two bounds. A new one must take a value that no constant in these headers uses; keys already run
// up to 0xBA5EB6B.
constexpr std::uint32_t HLX_LAST_FIXED_SPRITE_ID = 0xBA5EB6E;  // 195423086
// Answers in 195423005-195423085 count as a button (HLXIsControlSpriteID, sprite manager defines).

constexpr std::uint32_t HLX_BUTTON_PLAY = 0xBA5EB1E;
// HLX_BUTTON_QUIT (0xBA5EB1F) is in the framework's defines.
constexpr std::uint32_t HLX_BUTTON_CHANGE_PLAYER = 0xBA5EB20;
// No constant in these headers takes 0xBA5EB21 to 0xBA5EB23.
constexpr std::uint32_t HLX_BUTTON_DELETE_PLAYER = 0xBA5EB24;
constexpr std::uint32_t HLX_BUTTON_DELETE_YES = 0xBA5EB25;
constexpr std::uint32_t HLX_BUTTON_DELETE_NO = 0xBA5EB26;
// The edge takes an identifier from the block although no role names it, and it is the first
// prototype in the file list.
constexpr std::uint32_t HLX_OVERLAY_EDGE = 0xBA5EB27;
// HLX_BUTTON_YES (0xBA5EB28) and HLX_BUTTON_NO (0xBA5EB29) are in the framework's defines.
constexpr std::uint32_t HLX_BUTTON_MENU_YES = 0xBA5EB2A;
// The menu's yes and no answer with identifiers of their own. The role table gives them the plain
// yes and no pictures, so neither has a file of its own.
constexpr std::uint32_t HLX_BUTTON_MENU_NO = 0xBA5EB2B;
// HLX_BUTTON_CONTINUE (0xBA5EB2C) is in the framework's defines.
constexpr std::uint32_t HLX_BUTTON_5555_010C = 0xBA5EB2D;
// HLX_BUTTON_5555_011C, HLX_BUTTON_OK and HLX_BUTTON_SKIP (0xBA5EB2E-0xBA5EB30) likewise.
constexpr std::uint32_t HLX_BUTTON_5555_019 = 0xBA5EB31;
constexpr std::uint32_t HLX_BUTTON_PAGE_BACK = 0xBA5EB32;
constexpr std::uint32_t HLX_BUTTON_PAGE_FORWARD = 0xBA5EB33;
constexpr std::uint32_t HLX_BUTTON_TIMED = 0xBA5EB34;
constexpr std::uint32_t HLX_BUTTON_UNTIMED = 0xBA5EB35;
constexpr std::uint32_t HLX_BUTTON_ORIGINAL_SCENES = 0xBA5EB36;
constexpr std::uint32_t HLX_BUTTON_MIRRORED_SCENES = 0xBA5EB37;
constexpr std::uint32_t HLX_BUTTON_MIRRORED_LOCKED = 0xBA5EB38;
constexpr std::uint32_t HLX_BUTTON_NEW_PLAYER = 0xBA5EB39;
constexpr std::uint32_t HLX_BUTTON_MAIN_MENU = 0xBA5EB3A;
constexpr std::uint32_t HLX_BUTTON_CONTINUE_TO_MENU = 0xBA5EB3B;
constexpr std::uint32_t HLX_BUTTON_TUTORIAL_NEXT = 0xBA5EB3C;
constexpr std::uint32_t HLX_BUTTON_0000_059 = 0xBA5EB3D;
constexpr std::uint32_t HLX_BUTTON_0000_058 = 0xBA5EB3E;
// PLAYER_1 + 10 is 0xBA5EB49, HLX_BUTTON_PLAYER_11, so the eleven player buttons fill the run and
// the next identifier is already the music slider.
constexpr std::uint32_t HLX_BUTTON_PLAYER_1 = 0xBA5EB3F; // to HLX_BUTTON_PLAYER_1 + 10
constexpr std::uint32_t HLX_BUTTON_PLAYER_11 = 0xBA5EB49;
// This must equal the sprite manager's HLX_MUSIC_VOLUME_SLIDER_ID, and the next line its
// HLX_SOUND_VOLUME_SLIDER_ID, for the slider pictures to follow the volumes.
constexpr std::uint32_t HLX_BUTTON_0000_057_A = 0xBA5EB4A; // music volume slider
constexpr std::uint32_t HLX_BUTTON_0000_057_B = 0xBA5EB4B; // sound-effects volume slider
constexpr std::uint32_t HLX_BUTTON_0000_056_A = 0xBA5EB4C; // full-screen check box
constexpr std::uint32_t HLX_BUTTON_0000_056_B = 0xBA5EB4D; // drawn-pointer check box
constexpr std::uint32_t HLX_TEXT_INPUT_BOX = 0xBA5EB4E;
// No constant here takes 0xBA5EB4F to 0xBA5EB52 or 0xBA5EB54 to 0xBA5EB55.
constexpr std::uint32_t HLX_BUTTON_OPTIONS = 0xBA5EB53;
// Journal is the bound HLX_LAST_OVERLAY_BUTTON_ID, so a button numbered above it falls outside the
// overlay-button range; 0xBA5EB57 is already the key for digit 0.
constexpr std::uint32_t HLX_BUTTON_JOURNAL = 0xBA5EB56;

// ---- Where a button may stand, and the 30 prototypes loaded at start ---------------------------------
// Position bits: first or second button of a plain message, button of a layout element.
constexpr std::uint8_t HLX_OVERLAY_POSITION_FIRST = 0x1u;
constexpr std::uint8_t HLX_OVERLAY_POSITION_SECOND = 0x2u;
constexpr std::uint8_t HLX_OVERLAY_POSITION_LAYOUT = 0x4u;
// ANY is the OR of the three bits (0x1 | 0x2 | 0x4 = 0x7), so a fourth position needs a new bit
// and a wider ANY.
constexpr std::uint8_t HLX_OVERLAY_POSITION_ANY = 0x7u;

// One row per button that may stand in a message: the identifier it answers with, the prototype
// drawn for it and its position bits.
struct HLXOverlayButtonRole {
    std::uint32_t uiID;
    std::uint32_t uiShownPrototypeID; // the prototype whose picture the button shows
    // A mask of HLX_OVERLAY_POSITION_* bits. For example, PAGE_FORWARD holds SECOND alone and
    // PAGE_BACK holds FIRST and LAYOUT, so in a plain message the two can only stand as back, then
    // forward.
    std::uint8_t ucPositions;
};

// Every row except the menu's yes and no shows its own prototype. Play, quit, change player and
// options have rows here but no entry in the file list below.
constexpr HLXOverlayButtonRole HLX_OVERLAY_BUTTON_ROLES[] = {
    {HLX_BUTTON_PLAY, HLX_BUTTON_PLAY, HLX_OVERLAY_POSITION_SECOND | HLX_OVERLAY_POSITION_LAYOUT},
    {HLX_BUTTON_QUIT, HLX_BUTTON_QUIT, HLX_OVERLAY_POSITION_SECOND | HLX_OVERLAY_POSITION_LAYOUT},
    {HLX_BUTTON_CHANGE_PLAYER, HLX_BUTTON_CHANGE_PLAYER, HLX_OVERLAY_POSITION_LAYOUT},
    {HLX_BUTTON_DELETE_PLAYER, HLX_BUTTON_DELETE_PLAYER, HLX_OVERLAY_POSITION_LAYOUT},
    {HLX_BUTTON_DELETE_YES, HLX_BUTTON_DELETE_YES, HLX_OVERLAY_POSITION_ANY},
    {HLX_BUTTON_DELETE_NO, HLX_BUTTON_DELETE_NO, HLX_OVERLAY_POSITION_ANY},
    {HLX_BUTTON_YES, HLX_BUTTON_YES, HLX_OVERLAY_POSITION_ANY},
    {HLX_BUTTON_NO, HLX_BUTTON_NO, HLX_OVERLAY_POSITION_ANY},
    {HLX_BUTTON_MENU_YES, HLX_BUTTON_YES, HLX_OVERLAY_POSITION_FIRST},
    {HLX_BUTTON_MENU_NO, HLX_BUTTON_NO, HLX_OVERLAY_POSITION_FIRST | HLX_OVERLAY_POSITION_SECOND},
    {HLX_BUTTON_CONTINUE, HLX_BUTTON_CONTINUE, HLX_OVERLAY_POSITION_FIRST | HLX_OVERLAY_POSITION_LAYOUT},
    {HLX_BUTTON_5555_010C, HLX_BUTTON_5555_010C, HLX_OVERLAY_POSITION_FIRST | HLX_OVERLAY_POSITION_LAYOUT},
    {HLX_BUTTON_5555_011C, HLX_BUTTON_5555_011C, HLX_OVERLAY_POSITION_ANY},
    {HLX_BUTTON_OK, HLX_BUTTON_OK, HLX_OVERLAY_POSITION_FIRST | HLX_OVERLAY_POSITION_LAYOUT},
    {HLX_BUTTON_SKIP, HLX_BUTTON_SKIP, HLX_OVERLAY_POSITION_ANY},
    {HLX_BUTTON_5555_019, HLX_BUTTON_5555_019, HLX_OVERLAY_POSITION_ANY},
    {HLX_BUTTON_PAGE_BACK, HLX_BUTTON_PAGE_BACK, HLX_OVERLAY_POSITION_FIRST | HLX_OVERLAY_POSITION_LAYOUT},
    {HLX_BUTTON_PAGE_FORWARD, HLX_BUTTON_PAGE_FORWARD, HLX_OVERLAY_POSITION_SECOND},
    {HLX_BUTTON_TIMED, HLX_BUTTON_TIMED, HLX_OVERLAY_POSITION_SECOND},
    {HLX_BUTTON_UNTIMED, HLX_BUTTON_UNTIMED, HLX_OVERLAY_POSITION_FIRST | HLX_OVERLAY_POSITION_LAYOUT},
    {HLX_BUTTON_ORIGINAL_SCENES, HLX_BUTTON_ORIGINAL_SCENES, HLX_OVERLAY_POSITION_FIRST | HLX_OVERLAY_POSITION_LAYOUT},
    {HLX_BUTTON_MIRRORED_SCENES, HLX_BUTTON_MIRRORED_SCENES, HLX_OVERLAY_POSITION_SECOND | HLX_OVERLAY_POSITION_LAYOUT},
    {HLX_BUTTON_MIRRORED_LOCKED, HLX_BUTTON_MIRRORED_LOCKED, HLX_OVERLAY_POSITION_SECOND | HLX_OVERLAY_POSITION_LAYOUT},
    {HLX_BUTTON_NEW_PLAYER, HLX_BUTTON_NEW_PLAYER, HLX_OVERLAY_POSITION_LAYOUT},
    {HLX_BUTTON_MAIN_MENU, HLX_BUTTON_MAIN_MENU, HLX_OVERLAY_POSITION_ANY},
    {HLX_BUTTON_CONTINUE_TO_MENU, HLX_BUTTON_CONTINUE_TO_MENU, HLX_OVERLAY_POSITION_ANY},
    {HLX_BUTTON_TUTORIAL_NEXT, HLX_BUTTON_TUTORIAL_NEXT, HLX_OVERLAY_POSITION_ANY},
    {HLX_BUTTON_0000_059, HLX_BUTTON_0000_059, HLX_OVERLAY_POSITION_SECOND | HLX_OVERLAY_POSITION_LAYOUT},
    {HLX_BUTTON_0000_058, HLX_BUTTON_0000_058, HLX_OVERLAY_POSITION_SECOND | HLX_OVERLAY_POSITION_LAYOUT},
    {HLX_BUTTON_0000_057_A, HLX_BUTTON_0000_057_A, HLX_OVERLAY_POSITION_SECOND | HLX_OVERLAY_POSITION_LAYOUT},
    {HLX_BUTTON_0000_057_B, HLX_BUTTON_0000_057_B, HLX_OVERLAY_POSITION_SECOND | HLX_OVERLAY_POSITION_LAYOUT},
    {HLX_BUTTON_0000_056_A, HLX_BUTTON_0000_056_A, HLX_OVERLAY_POSITION_SECOND | HLX_OVERLAY_POSITION_LAYOUT},
    {HLX_BUTTON_0000_056_B, HLX_BUTTON_0000_056_B, HLX_OVERLAY_POSITION_SECOND | HLX_OVERLAY_POSITION_LAYOUT},
    {HLX_BUTTON_OPTIONS, HLX_BUTTON_OPTIONS, HLX_OVERLAY_POSITION_SECOND | HLX_OVERLAY_POSITION_LAYOUT},
};

// The prototypes loaded at initialisation from HLX_OVERLAY_BUTTONS_FOLDER, in loading order.
struct HLXOverlayButtonFile {
    // Several identifiers name the same file (yes and delete-yes, continue and continue-to-menu,
    // both sliders, both check boxes), so one picture serves two answers.
    std::uint32_t uiID;
    const char* file;
};
// The folder ends in a backslash, so a file name from the table can follow it directly.
constexpr const char* HLX_OVERLAY_BUTTONS_FOLDER = "images\\sprites\\buttons\\";
constexpr HLXOverlayButtonFile HLX_OVERLAY_BUTTON_FILES[] = {
    {HLX_OVERLAY_EDGE, "screenOverlayMessageBackgroundTransparentEdge_(16x12)_(160Bh).hli"},
    {HLX_BUTTON_YES, "5555_008c.hli"},
    {HLX_BUTTON_NO, "5555_009c.hli"},
    {HLX_BUTTON_CONTINUE, "5555_007c.hli"},
    {HLX_BUTTON_5555_010C, "5555_010c.hli"},
    {HLX_BUTTON_5555_011C, "5555_011c.hli"},
    {HLX_BUTTON_OK, "5555_012c.hli"},
    {HLX_BUTTON_SKIP, "5555_013c.hli"},
    {HLX_BUTTON_5555_019, "5555_019.hli"},
    {HLX_BUTTON_PAGE_BACK, "4444_089h.hli"},
    {HLX_BUTTON_PAGE_FORWARD, "4444_089f.hli"},
    {HLX_BUTTON_TIMED, "5555_005b.hli"},
    {HLX_BUTTON_UNTIMED, "5555_006b.hli"},
    {HLX_BUTTON_ORIGINAL_SCENES, "5555_014.hli"},
    {HLX_BUTTON_MIRRORED_SCENES, "5555_015.hli"},
    {HLX_BUTTON_MIRRORED_LOCKED, "5555_015a.hli"},
    {HLX_BUTTON_NEW_PLAYER, "5555_016.hli"},
    {HLX_BUTTON_DELETE_PLAYER, "5555_020.hli"},
    {HLX_BUTTON_DELETE_YES, "5555_008c.hli"},
    {HLX_BUTTON_DELETE_NO, "5555_009c.hli"},
    {HLX_BUTTON_MAIN_MENU, "5555_018a.hli"},
    {HLX_BUTTON_CONTINUE_TO_MENU, "5555_007c.hli"},
    {HLX_BUTTON_TUTORIAL_NEXT, "5555_021.hli"},
    {HLX_BUTTON_0000_058, "0000_058.hli"},
    {HLX_BUTTON_0000_059, "0000_059.hli"},
    {HLX_BUTTON_0000_057_A, "0000_057.hli"},
    {HLX_BUTTON_0000_057_B, "0000_057.hli"},
    {HLX_BUTTON_0000_056_A, "0000_056.hli"},
    {HLX_BUTTON_0000_056_B, "0000_056.hli"},
    {HLX_TEXT_INPUT_BOX, "20080919_TextInputBox.hli"},
};
// std::size counts the entries at compile time. The assertion below stops the build if an entry is
// added or removed while the count of 30 stays the same.
constexpr std::size_t HLX_OVERLAY_BUTTON_PROTOTYPES_COUNT = std::size(HLX_OVERLAY_BUTTON_FILES);
static_assert(HLX_OVERLAY_BUTTON_PROTOTYPES_COUNT == 30);

// ---- Layout ----------------------------------------------------------------------------------------
constexpr int HLX_OVERLAY_MARGIN = 11;                     // box edge to content, content to button row
constexpr int HLX_OVERLAY_ILLUSTRATION_FREE_WIDTH = 224;   // wider illustrations widen the box
constexpr int HLX_OVERLAY_SINGLE_BUTTON_CENTRE_WIDTH = 40; // a lone button wider than this is centred
constexpr int HLX_OVERLAY_BUTTON_OUTSIDE_GAP = 22;
constexpr int HLX_OVERLAY_TWO_BUTTONS_GAP = 33;
constexpr int HLX_OVERLAY_ILLUSTRATION_GAP_BELOW_TEXT = 16;
constexpr std::size_t HLX_OVERLAY_MAX_LINES = 64;
constexpr std::size_t HLX_OVERLAY_MAX_TEXT = 4095;
constexpr std::size_t HLX_OVERLAY_MAX_LABEL = 27;
constexpr int HLX_OVERLAY_MAX_CENTRED_ROWS = 6; // taller texts start at the top
// This depth lies below the sprite manager's drawn pointers at 32766 and 32767, so an illustration
// cannot cover the pointer.
constexpr float HLX_OVERLAY_ILLUSTRATION_DEPTH = 32223.0f;
constexpr float HLX_OVERLAY_SHADOW_COMPONENT_MIN = 0.75f; // text this light gets a black shadow
constexpr std::uint32_t HLX_OVERLAY_BUSY_WAIT_IN_MSEC = 1234;
constexpr std::uint32_t HLX_OVERLAY_PRESENT_WAIT_IN_MSEC = 123;
// The value is above HLX_SAME_Z_TIE_ID_LIMIT (0x0BFFFFFF), so in a depth tie it joins the
// larger-identifier group. It is also outside the fixed block, so HLXIsControlSpriteID is false
// for it.
constexpr std::uint32_t HLX_PLAY_SCENE_SPECIAL_SPRITE_ID = 0x0C000234;
// A picture name that means no picture; such a message gets the drawn frame defined next.
constexpr const char* HLX_OVERLAY_NO_PICTURE = "(NO BKGD)";

// The drawn frame of a message without a picture.
constexpr float HLX_OVERLAY_FRAME_FILL[3] = {0.62890625f, 0.13671875f, 0.13671875f};
constexpr float HLX_OVERLAY_SHADOW[3] = {0.27f, 0.24f, 0.20f};
constexpr float HLX_OVERLAY_ILLUSTRATION_BACKING[3] = {0.45703125f, 0.46875f, 0.56640625f};
// The border names carry no images root, unlike the panel pictures below.
constexpr const char* HLX_OVERLAY_BORDER_VERTICAL =
    "screenOverlayObjects\\20071212_Border-vertical_(gold-rounded)_(25x630).png";
constexpr const char* HLX_OVERLAY_BORDER_HORIZONTAL =
    "screenOverlayObjects\\20071212_Border-horizontal_(gold-rounded)_(800x25).png";
constexpr const char* HLX_OVERLAY_ARROW_NOTE =
    "OOPS, sorry!: This game does not yet handle non-right-angled tutorial arrows";

// ---- The framework's own dialogs ------------------------------------------------------------------
constexpr const char* HLX_QUIT_PROMPT_TEXT = "Are you sure you want to quit?";
constexpr const char* HLX_PAUSE_PANEL_TEXT = "Game is paused";
constexpr const char* HLX_NAME_ENTRY_TEXT = "Please enter your player name:";
constexpr const char* HLX_NAME_EXISTS_LABEL = "(That username exists)";
// Why a name entry opens again: after the player's name, or alone.
constexpr const char* HLX_PROFILE_ALTERED_TEXT =
    "'s profile was changed outside the game and cannot be loaded.  Choose a play mode again to start afresh; "
    "the changed file is kept beside the new one.";
// Starts with an apostrophe so it can follow the player's name, and ends in a colon and space so a
// reason can be appended.
constexpr const char* HLX_PROFILE_UNREADABLE_TEXT = "'s profile cannot be read: ";
constexpr const char* HLX_PROFILE_NAME_REFUSED_TEXT = "A player name holds letters and digits only.";

constexpr const char* HLX_CHOOSE_PLAY_MODE_LABEL = "Choose Play Mode:";
constexpr std::uint32_t HLX_NAME_EXISTS_COLOR = 0xFFFAAA00u;
// Ends in a colon and space so the player's name can follow.
constexpr const char* HLX_DELETE_PLAYER_TEXT = "Are you sure you want to delete this player?: ";
constexpr const char* HLX_CHANGE_PLAYER_TEXT = "Current Players:";
constexpr const char* HLX_LOADING_TEXT = "It's just a short walk to get there...";
// A full path from the game's root, unlike the button names above, which are relative to their
// folder.
constexpr const char* HLX_OPTIONS_PANEL_PICTURE = "images\\backgrounds\\screenOverlayBg\\4444_023g_OptionsPanel.jpg";
constexpr const char* HLX_CHANGE_PLAYER_PICTURE =
    "images\\backgrounds\\screenOverlayBg\\4444_024c_ScreenOverlayUltraLarge.jpg";

// Name entry: characters typed and kept, the caption places and the room the text must leave.
constexpr std::size_t HLX_NAME_ENTRY_MAX_TYPED = 27;
constexpr std::size_t HLX_NAME_ENTRY_MAX_KEPT = 17;
// 52 is twice HLX_NAME_ENTRY_TEXT_OFFSET_X (2 x 26), so change the two together if that relation
// is to hold.
constexpr int HLX_NAME_ENTRY_BOX_SPARE_WIDTH = 52;
constexpr int HLX_NAME_ENTRY_TEXT_OFFSET_X = 26;
constexpr int HLX_NAME_ENTRY_TEXT_OFFSET_Y = 16;
constexpr int HLX_NAME_ENTRY_LABEL_OFFSET_X = 19;
constexpr int HLX_NAME_ENTRY_LABEL_OFFSET_Y = -47;
constexpr int HLX_NAME_CONFIRM_POINTER_LIFT = 42;

// Sound effects the dialogs play.
constexpr std::uint32_t HLX_SOUND_CLICK = 11;
constexpr std::uint32_t HLX_SOUND_TYPE = 12;
constexpr std::uint32_t HLX_SOUND_HINT_TOKEN = 15;
constexpr std::uint32_t HLX_SOUND_REFUSED = 25;
constexpr std::uint32_t HLX_SOUND_VOLUME_TEST = 41;
constexpr int HLX_SOUND_CLICK_VOLUME = 50;

// Options panel.
constexpr int HLX_OPTIONS_SLIDER_X = 315;
constexpr int HLX_OPTIONS_MUSIC_SLIDER_Y = 212;
constexpr int HLX_OPTIONS_SOUND_SLIDER_Y = 295;
constexpr int HLX_OPTIONS_SLIDER_SPAN = 223;      // the pointer mapping's width
constexpr int HLX_OPTIONS_SLIDER_ZERO_PIXELS = 6; // this close to the left end is silence
// The two check boxes share x 292 and stand 41 pixels apart (342 and 383), while the sliders stand
// 83 apart (212 and 295).
constexpr int HLX_OPTIONS_CHECK_BOX_X = 292;
constexpr int HLX_OPTIONS_FULL_SCREEN_BOX_Y = 342;
constexpr int HLX_OPTIONS_POINTER_BOX_Y = 383;
// The main-menu and continue buttons share this row. The main-menu button takes x 237 in a level
// and 323 otherwise, which is 94 left of continue at 417.
constexpr int HLX_OPTIONS_BUTTON_ROW_Y = 518;
constexpr int HLX_OPTIONS_MAIN_MENU_X_IN_LEVEL = 237;
constexpr int HLX_OPTIONS_MAIN_MENU_X = 323;
constexpr int HLX_OPTIONS_CONTINUE_X = 417;
