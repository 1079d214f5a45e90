#pragma once
// Developer notes: remarks the code leaves for its authors at places marked for later work.
// Notes below level 5 do nothing; a level-5 note is shown to the player in a box, at most `limit`
// times per call site, and the speaker beeps after it. Each source module has its own limiter
// (a 32-entry table keyed by source line and file), so call sites in different modules never
// compete for entries.
#include "hlxError.h"

#include <array>
#include <cstdint>

namespace kit {
class Window;
}

constexpr std::uint32_t HLX_NOTE_LEVEL_SHOWN = 5; // notes below this level are silent
constexpr std::uint32_t HLX_NOTE_NO_LIMIT = 0xFFFFFFFFu;
constexpr std::size_t HLX_NOTE_LIMITER_ENTRIES = 32;
constexpr std::size_t HLX_NOTE_FILE_TAIL = 64; // 63 characters and the terminator

struct HLXNoteLimiterEntry {
    std::uint32_t shown = 0;
    std::uint32_t suppressed = 0; // stops counting at 0xFFFFFFFF
    std::uint32_t key = 0;        // source line; 0 marks a free entry
    std::array<char, HLX_NOTE_FILE_TAIL> fileTail{};
};

struct HLXNoteLimiter {
    bool used = false;
    std::array<HLXNoteLimiterEntry, HLX_NOTE_LIMITER_ENTRIES> entries{};
};

// Whether the note at (line, file) may be shown now; counts what it lets through and holds back.
bool HLXNoteLimiterAllows(HLXNoteLimiter* limiter, std::uint32_t limit, std::uint32_t line, const char* file);

// Records a note. Returns success, or 0xEE000014 when a level-5 note came without text or file.
CHLXResult HLX_TO_DO_func(const char* note, std::uint32_t level, std::uint32_t line, const char* file,
                          std::uint32_t limit, kit::Window* window, HLXNoteLimiter& limiter);

// This module's limiter (one per source file that includes this header).
[[maybe_unused]] static HLXNoteLimiter g_hlxModuleNoteLimiter;

#define HLX_TO_DO(note, level, limit, window)                                                                          \
    HLX_TO_DO_func((note), (level), __LINE__, __FILE__, (limit), (window), g_hlxModuleNoteLimiter)
