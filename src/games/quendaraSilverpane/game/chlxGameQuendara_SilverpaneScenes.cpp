// CHLXGame_Quendara_Silverpane: the current player's record of each scene, kept in the scene
// entries of the player's current game (the value byte holds the visit number, the flags byte the
// collected mask).
#include "chlxGameQuendara_Silverpane.h"

#include "chlxPlayer.h"

#include <algorithm>

namespace {
// The stored visit number is capped at this value so that it fits the entry's one-byte value
// field.
constexpr std::uint32_t kMaxSceneVisitNumber = HLX_BONUS_VISIT_NUMBER;
// Only the low three bits of the flags byte form the collected mask. Other bits are never set here
// and are not reported.
constexpr std::uint32_t kCollectedMaskBits = 0x7;

const HLXSceneEntry* FindEntry(const CHLXPlayer* pPlayer, std::uint32_t uiSceneUID)
{
    // A key of 0 marks a free slot, so scene UID 0 is never looked up or stored.
    if (pPlayer == nullptr || uiSceneUID == 0) {
        return nullptr;
    }
    for (const HLXSceneEntry& entry : pPlayer->m_CurrentGame.m_aSceneEntries) {
        if (entry.key == uiSceneUID) {
            return &entry;
        }
    }
    return nullptr;
}

// An existing entry is preferred. Otherwise the first free slot is reset to a default-initialized
// entry and claimed. A full table gives nullptr, and each setter then returns false.
HLXSceneEntry* FindOrMakeEntry(CHLXPlayer* pPlayer, std::uint32_t uiSceneUID)
{
    if (pPlayer == nullptr || uiSceneUID == 0) {
        return nullptr;
    }
    auto& entries = pPlayer->m_CurrentGame.m_aSceneEntries;
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [uiSceneUID](const HLXSceneEntry& entry) { return entry.key == uiSceneUID; });
    if (found != entries.end()) {
        return &*found;
    }
    const auto free =
        std::find_if(entries.begin(), entries.end(), [](const HLXSceneEntry& entry) { return entry.key == 0; });
    if (free == entries.end()) {
        return nullptr;
    }
    *free = HLXSceneEntry{};
    free->key = uiSceneUID;
    return &*free;
}
} // namespace

std::uint32_t CHLXGame_Quendara_Silverpane::GetSceneVisitNumber(std::uint32_t uiSceneUID) const
{
    const HLXSceneEntry* entry = FindEntry(GetCurrentPlayer(), uiSceneUID);
    // A scene with no entry, or no current player, reads as 0 visits.
    return entry == nullptr ? 0 : entry->value;
}

std::uint32_t CHLXGame_Quendara_Silverpane::GetSceneCollectedMask(std::uint32_t uiSceneUID) const
{
    const HLXSceneEntry* entry = FindEntry(GetCurrentPlayer(), uiSceneUID);
    return entry == nullptr ? 0 : (entry->percentage & kCollectedMaskBits);
}

bool CHLXGame_Quendara_Silverpane::SetSceneVisitNumber(std::uint32_t uiSceneUID, std::uint32_t uiVisitNumber)
{
    HLXSceneEntry* entry = FindOrMakeEntry(GetCurrentPlayer(), uiSceneUID);
    if (entry == nullptr) {
        return false;
    }
    // A larger number is stored as the cap. For example, any value above kMaxSceneVisitNumber is
    // saved as kMaxSceneVisitNumber.
    entry->value = static_cast<std::uint8_t>(std::min(uiVisitNumber, kMaxSceneVisitNumber));
    return true;
}

bool CHLXGame_Quendara_Silverpane::AddToSceneCollectedMask(std::uint32_t uiSceneUID, std::uint32_t uiBits)
{
    HLXSceneEntry* entry = FindOrMakeEntry(GetCurrentPlayer(), uiSceneUID);
    if (entry == nullptr) {
        return false;
    }
    // Bits are only ever added, so a collected mark cannot be cleared through this method.
    entry->percentage = static_cast<std::uint8_t>(entry->percentage | (uiBits & kCollectedMaskBits));
    return true;
}

bool CHLXGame_Quendara_Silverpane::RegisterScene(std::uint32_t uiSceneUID)
{
    // This claims a slot without changing the fields of an entry that already exists.
    return FindOrMakeEntry(GetCurrentPlayer(), uiSceneUID) != nullptr;
}
