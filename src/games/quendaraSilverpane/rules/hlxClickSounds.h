#pragma once
// The sound an object of a play scene makes when clicked. Callers: the play scene's set-up, for
// every placement entry once its sprite is loaded (HLXClickSoundOfObject), and again for the
// listed items once the list is chosen (HLXClickSoundOfListedItem). Sound numbers index the
// framework's table of effects (1-42); 0 is no sound.
#include <cstdint>
#include <string_view>

constexpr std::uint32_t HLX_CLICK_SOUND_NONE = 0;
constexpr std::uint32_t HLX_CLICK_SOUND_LISTED_ITEM = 19;
constexpr std::uint32_t HLX_UID_FORCED_LISTED_ITEM_WITH_CLICK = 944440800;
// Special flag of a piece a puzzle slides: a listed item that carries it keeps its own sound.
constexpr std::uint32_t HLX_SPECIAL_FLAG_SLIDING_PIECE = 0x1000u; // bit 12

struct HLXClickSound {
    std::uint32_t uiSound = HLX_CLICK_SOUND_NONE;
    bool bAnimalSound = false; // chosen by the object's name: the sprite is marked an animal-sound object
    bool operator==(const HLXClickSound&) const = default;
};

// uiEntryFlags is the entry's flag word (bit 22: dropped within a radius; bits 5-7: the special
// kinds 0x20, 0x40, 0x80; bit 31: marked for the second visit); name is the sprite file's name.
HLXClickSound HLXClickSoundOfObject(std::uint32_t uiUID, std::uint32_t uiEntryFlags, bool bSceneVisitedBefore,
                                    std::string_view name);

// The sound chosen by name alone (0 when no row of the name table matches).
std::uint32_t HLXClickSoundByName(std::string_view name);

// A listed item: 19 unless its special flags carry the sliding-piece bit; the item 944440800
// forced onto the list always gets 19. uiSound is what HLXClickSoundOfObject gave it.
std::uint32_t HLXClickSoundOfListedItem(std::uint32_t uiSound, std::uint32_t uiUID, std::uint32_t uiSpecialFlags,
                                        bool bForcedOntoList);
