// The names of the data files the game opens, in one place for the generator and the tests.
// Paths are game-relative with the game's own backslashes.
#pragma once

#include "hlxSoundEffectFiles.h"

#include <array>
#include <string_view>

namespace contentgen {

// Pairs a font the game opens with an installed font file and the package that installs it; the
// two need not share a format, as the first entry maps an .otf source to a .ttf name.
struct FontFile {
    std::string_view path;       // where the game opens it
    std::string_view sourcePath; // the Debian font it is copied from
    // The system package name that provides sourcePath, such as fonts-texgyre for the first entry.
    std::string_view package;
};

// The count 2 is part of the type: an extra initializer does not compile, while a missing one
// would leave a value-initialized entry whose three string_views are empty.
inline constexpr std::array<FontFile, 2> kFontFiles{{
    {"images\\fonts\\itceras-demi-normal.ttf",
     "/usr/share/texmf/fonts/opentype/public/tex-gyre/texgyreadventor-bold.otf", "fonts-texgyre"},
    {"images\\fonts\\blackletter-display.ttf", "/usr/share/fonts/truetype/blankenburg/Blankenburg_UNZ1A.ttf",
     "fonts-blankenburg"},
}};

inline constexpr std::string_view kSoundEffectFolder = "sounds\\soundEffects\\";
// Same trailing-backslash rule as kSoundEffectFolder; a music path is this folder followed by
// MusicFile::fileName.
inline constexpr std::string_view kMusicFolder = "sounds\\music\\";

// One generated sound effect: the game slot it fills, the file it is written to, and the length
// the audio job fits it to with fitLength.
struct SoundEffectFile {
    // Rows are kept in index order, so the row at position k has index k + 1 and takes its name
    // from HLX_SOUND_EFFECT_FILES[k + 1]; element 0 of that table is not referenced here. The
    // audio job passes this number to effectRecipe and effectTrimDb.
    int index;                 // the game's sound number, 1-42
    std::string_view fileName; // inside kSoundEffectFolder
    // Converted to seconds as lengthMs / 1000.0 before samplesFor; for sound 2, 1270 becomes 1.27
    // s, where integer division would have given 1.
    int lengthMs;              // the length we generate; equals the length a name states
    // When false, the name states no length and lengthMs alone sets the duration; when true,
    // changing lengthMs without renaming the file breaks the equality stated on lengthMs.
    bool nameStatesLength;     // the last "<n>ms"/"<n>msec" in the name is the length
};

// Sizes kSoundEffects, so adding a sound means raising this count and adding its row; a row left
// out would be value-initialized with index 0, an empty file name and length 0.
inline constexpr int kSoundEffectCount = 42;

// Every row's index equals its HLX_SOUND_EFFECT_FILES subscript, which keeps each sound number
// paired with its file name; editing one of the two numbers without the other splits the pair.
inline constexpr std::array<SoundEffectFile, kSoundEffectCount> kSoundEffects{{
    {1, HLX_SOUND_EFFECT_FILES[1], 23, true},
    {2, HLX_SOUND_EFFECT_FILES[2], 1270, true},
    {3, HLX_SOUND_EFFECT_FILES[3], 1955, true},
    {4, HLX_SOUND_EFFECT_FILES[4], 520, false},
    {5, HLX_SOUND_EFFECT_FILES[5], 650, false},
    {6, HLX_SOUND_EFFECT_FILES[6], 2650, false}, // 2000 ms of silence, then the page
    {7, HLX_SOUND_EFFECT_FILES[7], 1198, true},
    {8, HLX_SOUND_EFFECT_FILES[8], 3390, true},
    {9, HLX_SOUND_EFFECT_FILES[9], 1100, false},
    {10, HLX_SOUND_EFFECT_FILES[10], 420, false},
    {11, HLX_SOUND_EFFECT_FILES[11], 45, false},
    {12, HLX_SOUND_EFFECT_FILES[12], 51, true},
    {13, HLX_SOUND_EFFECT_FILES[13], 700, false},
    {14, HLX_SOUND_EFFECT_FILES[14], 1100, false},
    {15, HLX_SOUND_EFFECT_FILES[15], 1200, false},
    {16, HLX_SOUND_EFFECT_FILES[16], 1600, false},
    {17, HLX_SOUND_EFFECT_FILES[17], 3714, true},
    {18, HLX_SOUND_EFFECT_FILES[18], 1000, true},
    {19, HLX_SOUND_EFFECT_FILES[19], 3000, true},
    {20, HLX_SOUND_EFFECT_FILES[20], 1000, true},
    {21, HLX_SOUND_EFFECT_FILES[21], 6822, true},
    {22, HLX_SOUND_EFFECT_FILES[22], 5677, true},
    {23, HLX_SOUND_EFFECT_FILES[23], 126, true},
    {24, HLX_SOUND_EFFECT_FILES[24], 344, true},
    {25, HLX_SOUND_EFFECT_FILES[25], 372, true},
    {26, HLX_SOUND_EFFECT_FILES[26], 160, true},
    {27, HLX_SOUND_EFFECT_FILES[27], 3260, true},
    {28, HLX_SOUND_EFFECT_FILES[28], 1477, true},
    {29, HLX_SOUND_EFFECT_FILES[29], 368, true},
    {30, HLX_SOUND_EFFECT_FILES[30], 2409, true},
    {31, HLX_SOUND_EFFECT_FILES[31], 950, false},
    {32, HLX_SOUND_EFFECT_FILES[32], 362, true},
    {33, HLX_SOUND_EFFECT_FILES[33], 473, true},
    {34, HLX_SOUND_EFFECT_FILES[34], 1300, true},
    {35, HLX_SOUND_EFFECT_FILES[35], 1486, true},
    {36, HLX_SOUND_EFFECT_FILES[36], 1671, true},
    {37, HLX_SOUND_EFFECT_FILES[37], 975, true},
    {38, HLX_SOUND_EFFECT_FILES[38], 1500, false},
    {39, HLX_SOUND_EFFECT_FILES[39], 994, true},
    {40, HLX_SOUND_EFFECT_FILES[40], 650, false},
    {41, HLX_SOUND_EFFECT_FILES[41], 420, false},
    {42, HLX_SOUND_EFFECT_FILES[42], 1400, false},
}};

// One music track: the file written under kMusicFolder and a short description of where it plays.
// Its position in kMusicFiles, not the mood text, selects what is composed.
struct MusicFile {
    std::string_view fileName; // inside kMusicFolder (the game reaches it as soundEffects\..\music\)
    // Descriptive only; the audio job reads fileName and the array position, never this text.
    std::string_view mood;
};

// The audio job passes each row's position, 0 to 4, to composeTrack, so swapping two rows swaps
// which composition lands in which file. Names contain characters such as +, @ and parentheses,
// and these go into the path unchanged.
inline constexpr std::array<MusicFile, 5> kMusicFiles{{
    {"PT_44186_UneasyMoments.ogg", "menus and the progress map"},
    {"PT_40822_+_PT_40997_+_PT_41035(@1m45s).ogg", "indoor scenes and the final room"},
    {"PT_44280_ForestLake_and_SR_haunted_house.ogg", "outdoor scenes"},
    {"PT_54396_PT_54503_CreepyUnderwater(long).ogg", "the underwater scene"},
    {"PT_39136_SuspenseBed.ogg", "riddle screens"},
}};

// Music tracks are this long (seconds), and loop without a seam.
inline constexpr int kMusicMinSeconds = 60;
// Together with kMusicMinSeconds this allows a 60 to 120 second window, so the longest permitted
// track is twice the shortest.
inline constexpr int kMusicMaxSeconds = 120;

// Interface pictures and sprites (everything drawn that is not a scene or a scene object), by
// the path the game opens. Sizes are per frame for sprites (.hli); JPEG and PNG have 1 frame.
struct PictureFile {
    // Game-relative and backslash-separated; the extension gives the format: .jpg and .png hold
    // one frame, while .hli can hold several.
    std::string_view path;
    // Width of one frame in pixels. It need not match the folder name, as the ProgressRoomNavMenu
    // background under 800x600 is 1600 wide.
    int width;
    int height;
    // Frame count of an .hli sprite, and 1 for every JPEG and PNG; a sprite holds width x height x
    // frames pixels in all, e.g. 32 x 32 x 8 = 8192 for the Starburst entry.
    int frames;
};

// The row count is fixed by the array type, as in the other tables. Most paths start with images\,
// but the last two repeat the two gold border PNGs at a path without that prefix, so each border
// is listed as two separate files. One .hli, the golden arrow, sits in screenOverlayObjects rather
// than under sprites.
inline constexpr std::array<PictureFile, 131> kInterfacePictures{{
    {"images\\backgrounds\\800x600\\0000_043_IntroLetterV5.jpg", 800, 600, 1},
    {"images\\backgrounds\\800x600\\4400_010a_VozodudaFamilyTreeCompleted_L74.jpg", 800, 600, 1},
    {"images\\backgrounds\\800x600\\4444_010b_BookJournalBkgd.jpg", 800, 600, 1},
    {"images\\backgrounds\\800x600\\4444_038a_en_TitleMenu.jpg", 800, 600, 1},
    {"images\\backgrounds\\800x600\\4444_046b_ProgressRoomNavMenu.jpg", 1600, 600, 1},
    {"images\\backgrounds\\800x600\\minigame\\25277633_bkgd.jpg", 400, 400, 1},
    {"images\\backgrounds\\800x600\\minigame\\34767929_bkgd.jpg", 400, 400, 1},
    {"images\\backgrounds\\800x600\\minigame\\4444_024d_en_bkgd.jpg", 800, 600, 1},
    {"images\\backgrounds\\800x600\\minigame\\4444_034h_en_bkgd.jpg", 800, 600, 1},
    {"images\\backgrounds\\800x600\\minigame\\7809655_bkgd.jpg", 400, 400, 1},
    {"images\\backgrounds\\800x600\\minigame\\9957347_bkgd.jpg", 400, 400, 1},
    {"images\\backgrounds\\800x600\\minigame\\9999_340a_bkgd.jpg", 400, 400, 1},
    {"images\\backgrounds\\800x600\\minigame\\9999_350_bkgd.jpg", 400, 400, 1},
    {"images\\backgrounds\\800x600\\minigame\\9999_354_bkgd.jpg", 400, 400, 1},
    {"images\\backgrounds\\800x600\\minigame\\9999_355a_bkgd.jpg", 400, 400, 1},
    {"images\\backgrounds\\800x600\\minigame\\9999_359_bkgd.jpg", 400, 400, 1},
    {"images\\backgrounds\\800x600\\minigame\\painting_0.jpg", 396, 380, 1},
    {"images\\backgrounds\\800x600\\minigame\\painting_1.jpg", 396, 380, 1},
    {"images\\backgrounds\\800x600\\minigame\\painting_2.jpg", 396, 380, 1},
    {"images\\backgrounds\\800x600\\minigame\\painting_3.jpg", 396, 380, 1},
    {"images\\backgrounds\\800x600\\minigame\\painting_4.jpg", 396, 380, 1},
    {"images\\backgrounds\\800x600\\minigame\\painting_5.jpg", 396, 380, 1},
    {"images\\backgrounds\\800x600\\minigame\\painting_6.jpg", 396, 380, 1},
    {"images\\backgrounds\\800x600\\minigame\\painting_7.jpg", 396, 380, 1},
    {"images\\backgrounds\\800x600\\minigame\\painting_8.jpg", 396, 380, 1},
    {"images\\backgrounds\\800x600\\minigame\\painting_9.jpg", 396, 380, 1},
    {"images\\backgrounds\\800x600\\splash_logo1.jpg", 800, 600, 1},
    {"images\\backgrounds\\800x600\\splash_logo2.jpg", 800, 600, 1},
    {"images\\backgrounds\\800x600\\title.jpg", 800, 600, 1},
    {"images\\backgrounds\\screenOverlayBg\\0000_036_ScreenOverlayMessageHazeBg.png", 280, 280, 1},
    {"images\\backgrounds\\screenOverlayBg\\0000_036a_ScreenOverlayMessageBlueHazeBg2.png", 440, 170, 1},
    {"images\\backgrounds\\screenOverlayBg\\0000_063a_Telegram(800x600).jpg", 800, 600, 1},
    {"images\\backgrounds\\screenOverlayBg\\4444_023g_OptionsPanel.jpg", 800, 600, 1},
    {"images\\backgrounds\\screenOverlayBg\\4444_024c_ScreenOverlayMessageLgBkgdV3.png", 290, 204, 1},
    {"images\\backgrounds\\screenOverlayBg\\4444_024c_ScreenOverlayUltraLarge.jpg", 800, 600, 1},
    {"images\\backgrounds\\screenOverlayBg\\4444_024f_ScreenOverlayMessageXLBkgdV3.png", 280, 288, 1},
    {"images\\backgrounds\\screenOverlayBg\\4444_047d_NoteFoundOnPortrait.png", 300, 420, 1},
    {"images\\backgrounds\\screenOverlayBg\\4444_070b_ShardBox(open).png", 360, 220, 1},
    {"images\\backgrounds\\screenOverlayBg\\4444_070d_ShardBox(closed).png", 490, 320, 1},
    {"images\\backgrounds\\screenOverlayBg\\4444_104c.png", 300, 420, 1},
    {"images\\backgrounds\\screenOverlayBg\\4444_104c_(med).png", 240, 320, 1},
    {"images\\backgrounds\\screenOverlayBg\\4444_106f.png", 300, 420, 1},
    {"images\\backgrounds\\screenOverlayBg\\4444_106f_(med).png", 240, 320, 1},
    {"images\\backgrounds\\screenOverlayBg\\4444_107c.png", 300, 420, 1},
    {"images\\backgrounds\\screenOverlayBg\\4444_107c_(med).png", 240, 320, 1},
    {"images\\backgrounds\\screenOverlayBg\\4444_108b.png", 300, 420, 1},
    {"images\\backgrounds\\screenOverlayBg\\4444_108b_(med).png", 240, 320, 1},
    {"images\\backgrounds\\screenOverlayBg\\4444_110b.png", 300, 420, 1},
    {"images\\backgrounds\\screenOverlayBg\\4444_110b_(med).png", 240, 320, 1},
    {"images\\backgrounds\\screenOverlayBg\\4444_111a.png", 300, 420, 1},
    {"images\\backgrounds\\screenOverlayBg\\4444_111a_(med).png", 240, 320, 1},
    {"images\\backgrounds\\screenOverlayBg\\4444_112c.png", 300, 420, 1},
    {"images\\backgrounds\\screenOverlayBg\\4444_112c_(med).png", 240, 320, 1},
    {"images\\backgrounds\\screenOverlayBg\\7777_001e.png", 300, 420, 1},
    {"images\\backgrounds\\screenOverlayBg\\7777_001e_(med).png", 240, 320, 1},
    {"images\\backgrounds\\screenOverlayBg\\7777_002b.png", 300, 420, 1},
    {"images\\backgrounds\\screenOverlayBg\\7777_002b_(med).png", 240, 320, 1},
    {"images\\screenOverlayObjects\\20071205_HLXGoldenPyramidArrow_(90x90).hli", 90, 90, 1},
    {"images\\screenOverlayObjects\\20071212_Border-horizontal_(gold-rounded)_(800x25).png", 800, 25, 1},
    {"images\\screenOverlayObjects\\20071212_Border-vertical_(gold-rounded)_(25x630).png", 25, 630, 1},
    {"images\\sprites\\bling\\4444_008c_Starburst.hli", 32, 32, 8},
    {"images\\sprites\\buttons\\0000_041d_Glow-OvalFrame.hli", 125, 100, 1},
    {"images\\sprites\\buttons\\0000_048h.hli", 84, 44, 1},
    {"images\\sprites\\buttons\\0000_056.hli", 24, 24, 2},
    {"images\\sprites\\buttons\\0000_057.hli", 223, 18, 1},
    {"images\\sprites\\buttons\\0000_058.hli", 400, 28, 1},
    {"images\\sprites\\buttons\\0000_059.hli", 400, 28, 1},
    {"images\\sprites\\buttons\\0000_067.hli", 80, 36, 1},
    {"images\\sprites\\buttons\\20080222f_MenuButton.hli", 62, 30, 1},
    {"images\\sprites\\buttons\\20080919_TextInputBox.hli", 230, 52, 1},
    {"images\\sprites\\buttons\\4444_089f.hli", 64, 48, 1},
    {"images\\sprites\\buttons\\4444_089h.hli", 64, 48, 1},
    {"images\\sprites\\buttons\\5555_001c.hli", 236, 56, 1},
    {"images\\sprites\\buttons\\5555_002c.hli", 200, 48, 1},
    {"images\\sprites\\buttons\\5555_003c.hli", 236, 56, 1},
    {"images\\sprites\\buttons\\5555_004c.hli", 220, 48, 1},
    {"images\\sprites\\buttons\\5555_005b.hli", 108, 34, 1},
    {"images\\sprites\\buttons\\5555_006b.hli", 108, 34, 1},
    {"images\\sprites\\buttons\\5555_007c.hli", 108, 34, 1},
    {"images\\sprites\\buttons\\5555_008c.hli", 108, 34, 1},
    {"images\\sprites\\buttons\\5555_009c.hli", 108, 34, 1},
    {"images\\sprites\\buttons\\5555_010c.hli", 108, 34, 1},
    {"images\\sprites\\buttons\\5555_011c.hli", 108, 34, 1},
    {"images\\sprites\\buttons\\5555_012c.hli", 108, 34, 1},
    {"images\\sprites\\buttons\\5555_013c.hli", 71, 34, 1},
    {"images\\sprites\\buttons\\5555_014.hli", 120, 34, 1},
    {"images\\sprites\\buttons\\5555_015.hli", 120, 34, 1},
    {"images\\sprites\\buttons\\5555_015a.hli", 120, 34, 1},
    {"images\\sprites\\buttons\\5555_016.hli", 160, 38, 1},
    {"images\\sprites\\buttons\\5555_018a.hli", 108, 34, 1},
    {"images\\sprites\\buttons\\5555_019.hli", 108, 34, 1},
    {"images\\sprites\\buttons\\5555_020.hli", 160, 38, 1},
    {"images\\sprites\\buttons\\5555_021.hli", 108, 34, 1},
    {"images\\sprites\\buttons\\5555_030.hli", 200, 48, 1},
    {"images\\sprites\\buttons\\screenOverlayMessageBackgroundTransparentEdge_(16x12)_(160Bh).hli", 16, 12, 1},
    {"images\\sprites\\containers\\0000_044f.hli", 800, 105, 1},
    {"images\\sprites\\containers\\0000_044g.hli", 800, 105, 1},
    {"images\\sprites\\containers\\20080415b_SlashMark_(104x11x9).hli", 104, 11, 9},
    {"images\\sprites\\containers\\4444_122.hli", 19, 24, 3},
    {"images\\sprites\\containers\\4444_122a.hli", 19, 24, 3},
    {"images\\sprites\\containers\\4444_122b.hli", 19, 24, 3},
    {"images\\sprites\\containers\\4444_122c.hli", 19, 24, 3},
    {"images\\sprites\\containers\\4444_122d.hli", 19, 24, 3},
    {"images\\sprites\\containers\\4444_122e.hli", 19, 24, 3},
    {"images\\sprites\\containers\\4444_122f.hli", 19, 24, 3},
    {"images\\sprites\\containers\\4444_122g.hli", 19, 24, 3},
    {"images\\sprites\\containers\\4444_122h.hli", 19, 24, 3},
    {"images\\sprites\\cursors\\0000_039c_MagnifyingGlassMouseCursorGuide.hli", 48, 48, 4},
    {"images\\sprites\\cursors\\0000_064a_PurpleCursor.hli", 32, 32, 1},
    {"images\\sprites\\machinery\\20080417_Scoreboard_Origin_@(194,0)_(212x51).hli", 212, 51, 1},
    {"images\\sprites\\machinery\\CurrentScoreTextArea_o_(86x15).hli", 86, 15, 1},
    {"images\\sprites\\machinery\\HintTokenHolder_(placeAt(555,0))_(112x64).hli", 112, 64, 1},
    {"images\\sprites\\machinery\\TitleTextArea_(212x15).hli", 212, 15, 1},
    {"images\\sprites\\minigamePieces\\0000_032b_TriangleBlockMirrorOff&On.hli", 96, 96, 2},
    {"images\\sprites\\minigamePieces\\0000_032e_LightBeamHorizontal.hli", 80, 62, 1},
    {"images\\sprites\\minigamePieces\\0000_032f_LightBeamVertical.hli", 62, 80, 1},
    {"images\\sprites\\minigamePieces\\0000_034b_PuzzlePieceDropShadow.hli", 94, 94, 1},
    {"images\\sprites\\minigamePieces\\0000_034c_PuzzlePieceBevel.hli", 94, 94, 1},
    {"images\\sprites\\minigamePieces\\0000_035_DummyForPuzzleProxy.hli", 80, 80, 1},
    {"images\\sprites\\specialObjects\\4444_046a_LockAndChain.hli", 40, 40, 1},
    {"images\\sprites\\specialObjects\\4444_098a_ShardBoxNotFound.hli", 33, 33, 1},
    {"images\\sprites\\specialObjects\\4444_098b_FoundIcon1.hli", 33, 33, 1},
    {"images\\sprites\\specialObjects\\4444_098c_FoundIcon2.hli", 33, 33, 1},
    {"images\\sprites\\specialObjects\\4444_098c_KeyNotFound.hli", 33, 33, 1},
    {"images\\sprites\\specialObjects\\4444_098d_FoundIcon3.hli", 33, 33, 1},
    {"images\\sprites\\specialObjects\\4444_098e_FoundIcon4.hli", 33, 33, 1},
    {"images\\sprites\\specialObjects\\4444_098e_PortraitNotFound.hli", 33, 33, 1},
    {"images\\sprites\\specialObjects\\4444_098f_FoundIcon5.hli", 33, 33, 1},
    {"images\\sprites\\tokens\\4444_073d_HandMirrorHintButton.hli", 20, 48, 1},
    {"screenOverlayObjects\\20071212_Border-horizontal_(gold-rounded)_(800x25).png", 800, 25, 1},
    {"screenOverlayObjects\\20071212_Border-vertical_(gold-rounded)_(25x630).png", 25, 630, 1},
}};

} // namespace contentgen
