// Any bytes as the settings-and-players file: parsing never crashes, entries come in id order
// with safe names only where the name box could have made them, and what is written back from
// the safe entries parses to the same players.
#include "chlxPlayer.h"
#include "chlxSettingsFile.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const CHLXSettingsFile file = CHLXSettingsFile::Parse(data, size);
    std::vector<std::pair<std::uint32_t, std::string>> safe;
    std::uint32_t previous = 0;
    for (const HLXSettingsEntry& entry : file.m_Entries) {
        if (entry.number <= previous || entry.number > CHLXSettingsFile::kMaxPlayerNumber ||
            (entry.safe && !CHLXPlayer::IsSafeName(entry.name))) {
            __builtin_trap();
        }
        previous = entry.number;
        if (entry.safe) {
            safe.emplace_back(entry.number, entry.name);
        }
    }
    const std::string text = CHLXSettingsFile::Compose(file.m_uiActivePlayer, safe);
    const CHLXSettingsFile again =
        CHLXSettingsFile::Parse(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    if (again.m_uiActivePlayer != file.m_uiActivePlayer || again.m_Entries.size() != safe.size()) {
        __builtin_trap();
    }
    for (std::size_t i = 0; i < safe.size(); ++i) {
        if (again.m_Entries[i].number != safe[i].first || again.m_Entries[i].name != safe[i].second ||
            !again.m_Entries[i].safe) {
            __builtin_trap();
        }
    }
    return 0;
}
