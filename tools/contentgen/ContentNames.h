// The names of the data files the game opens, in one place for the generator and the tests.
// Paths are game-relative with the game's own backslashes.
#pragma once

#include <array>
#include <string_view>

namespace contentgen {

struct FontFile {
    std::string_view path;        // where the game opens it
    std::string_view sourcePath;  // the Debian font it is copied from
    std::string_view package;
};

inline constexpr std::array<FontFile, 2> kFontFiles{{
    {"images\\fonts\\itceras-demi-normal.ttf",
     "/usr/share/texmf/fonts/opentype/public/tex-gyre/texgyreadventor-bold.otf", "fonts-texgyre"},
    {"images\\fonts\\blackletter-display.ttf",
     "/usr/share/fonts/truetype/blankenburg/Blankenburg_UNZ1A.ttf", "fonts-blankenburg"},
}};

inline constexpr std::string_view kSoundEffectFolder = "sounds\\soundEffects\\";
inline constexpr std::string_view kMusicFolder = "sounds\\music\\";

struct SoundEffectFile {
    int index;                 // the game's sound number, 1-42
    std::string_view fileName; // inside kSoundEffectFolder
    int lengthMs;              // the length we generate; equals the length a name states
    bool nameStatesLength;     // the last "<n>ms"/"<n>msec" in the name is the length
};

inline constexpr int kSoundEffectCount = 42;

inline constexpr std::array<SoundEffectFile, kSoundEffectCount> kSoundEffects{{
    {1, "kr570_lowTap(BassBoost_23msec).ogg", 23, true},
    {2, "kr570_magicWand(1270msec).ogg", 1270, true},
    {3, "kr570_woodCreakingLowToHighBassBoost1secSilenceAtStart(1955ms).ogg", 1955, true},
    {4, "pacdv_door_lock_2.ogg", 520, false},
    {5, "pacdv_page_turn_2.ogg", 650, false},
    {6, "pacdv_page_turn_2_delayed2000ms.ogg", 2650, false}, // 2000 ms of silence, then the page
    {7, "pacdv_foot_steps_1_1198ms.ogg", 1198, true},
    {8, "pacdv_fanfare_3390ms.ogg", 3390, true},
    {9, "SR_barndoor_03_close.ogg", 1100, false},
    {10, "SR_future-tech_interface_29.ogg", 420, false},
    {11, "ui_click_short.ogg", 45, false},
    {12, "SR_insect_small_footstep_03_51ms.ogg", 51, true},
    {13, "SR_key_insert_02.ogg", 700, false},
    {14, "SR_magic_alert_18.ogg", 1100, false},
    {15, "SR_magic_alert_19.ogg", 1200, false},
    {16, "magic_chime_echo.ogg", 1600, false},
    {17, "SR_powerup_16(3714ms).ogg", 3714, true},
    {18, "SR_clock_tick_antique_01_15_1000ms.ogg", 1000, true},
    {19, "SR_magic_alert_10+energy_whoosh_19_3000ms.ogg", 3000, true},
    {20, "cuckoo_clock_winding_1000ms.ogg", 1000, true},
    {21, "SR_cinematic_drama_sweep_13_6822ms.ogg", 6822, true},
    {22, "SR_cinematic_drama_sweep_15_5677ms.ogg", 5677, true},
    {23, "guiro_reverse_126ms.ogg", 126, true},
    {24, "CA_typertn_344ms.ogg", 344, true},
    {25, "boop_372ms.ogg", 372, true},
    {26, "CA_typespce_160ms.ogg", 160, true},
    {27, "SR_harp_flourish_08_3260ms.ogg", 3260, true},
    {28, "SR_powerup_37_1477ms.ogg", 1477, true},
    {29, "SR_frump04_368ms.ogg", 368, true},
    {30, "SR_cinematic_impact_12_2409ms.ogg", 2409, true},
    {31, "SR_raven_01.ogg", 950, false},
    {32, "SR_dog_yelp03_362ms.ogg", 362, true},
    {33, "SR_kitten_meow_02_473ms.ogg", 473, true},
    {34, "CA_horse2_1300ms.ogg", 1300, true},
    {35, "CA_lion_roar_1486ms.ogg", 1486, true},
    {36, "CA_rooster_1671ms.ogg", 1671, true},
    {37, "CA_whiningcHICKEN_975ms.ogg", 975, true},
    {38, "cow_moo.ogg", 1500, false},
    {39, "CA_archery_994ms.ogg", 994, true},
    {40, "frog_croak.ogg", 650, false},
    {41, "duck_quack.ogg", 420, false},
    {42, "peacock_call.ogg", 1400, false},
}};

struct MusicFile {
    std::string_view fileName; // inside kMusicFolder (the game reaches it as soundEffects\..\music\)
    std::string_view mood;
};

inline constexpr std::array<MusicFile, 5> kMusicFiles{{
    {"PT_44186_UneasyMoments.ogg", "menus and the progress map"},
    {"PT_40822_+_PT_40997_+_PT_41035(@1m45s).ogg", "indoor scenes and the final room"},
    {"PT_44280_ForestLake_and_SR_haunted_house.ogg", "outdoor scenes"},
    {"PT_54396_PT_54503_CreepyUnderwater(long).ogg", "the underwater scene"},
    {"PT_39136_SuspenseBed.ogg", "riddle screens"},
}};

// Music tracks are this long (seconds), and loop without a seam.
inline constexpr int kMusicMinSeconds = 60;
inline constexpr int kMusicMaxSeconds = 120;

} // namespace contentgen
