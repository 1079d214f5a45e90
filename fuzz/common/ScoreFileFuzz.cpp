// Any bytes as a player's score file: the reader accepts or refuses, never crashes, and what it
// accepts survives being saved and read again.
#include "chlxPlayer.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CHLXPlayer player;
    player.SetName("Fuzz");
    if (player.ReadScores(data, size).IsError()) {
        return 0;
    }
    if (player.m_uiScoresCount > HLX_MAX_RETAINED_SCORES) {
        __builtin_trap();
    }
    std::vector<std::uint8_t> saved;
    if (player.WriteScores(saved, HLX_NO_VALUE, false, false, false).IsError()) {
        __builtin_trap(); // an accepted profile can always be saved
    }
    CHLXPlayer again;
    again.SetName("Fuzz");
    if (again.ReadScores(saved.data(), saved.size()).IsError() || again.m_uiScoresCount != player.m_uiScoresCount ||
        !(again.m_CurrentGame == player.m_CurrentGame)) {
        __builtin_trap();
    }
    return 0;
}
