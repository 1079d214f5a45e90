/*
 * Shows developer notes in a message box and limits how often each call site may show one.
 * HLX_TO_DO_func drops notes below the shown level, then asks HLXNoteLimiterAllows whether this
 * line and file may still show. If allowed, it minimises a full-screen window, opens the box and
 * beeps. The limiter is a fixed table filled in order, where each entry pairs a source line with
 * the last 63 characters of the file path and counts shows and suppressions.
 */
#include "hlxToDo.h"

#include "kit/Audio.h"
#include "kit/Window.h"

#include <cstring>

namespace {

// The last 63 characters of the path, zero-terminated.
std::array<char, HLX_NOTE_FILE_TAIL> FileTail(const char* file)
{
    // Value-initialised, so every byte past the copied characters stays zero, the tail is
    // terminated, and equal tails compare equal as whole arrays.
    std::array<char, HLX_NOTE_FILE_TAIL> tail{};
    const std::size_t length = std::strlen(file);
    const std::size_t keep = HLX_NOTE_FILE_TAIL - 1;
    // Example: a 100-character path keeps its characters 37 to 99.
    const char* start = length > keep ? file + (length - keep) : file;
    std::memcpy(tail.data(), start, std::strlen(start));
    return tail;
}

} // namespace

bool HLXNoteLimiterAllows(HLXNoteLimiter* limiter, std::uint32_t limit, std::uint32_t line, const char* file)
{
    if (line == 0 || file == nullptr || limiter == nullptr) {
        return false;
    }
    if (!limiter->used) {
        *limiter = HLXNoteLimiter{};
        limiter->used = true;
    }
    // Unlimited notes bypass the table entirely, so they take no entry and are never counted.
    if (limit == HLX_NOTE_NO_LIMIT) {
        return true;
    }
    if (limit == 0 || file[0] == '\0') {
        return false;
    }

    const auto tail = FileTail(file);
    // Entries are taken in order and never freed, so once all 32 hold other call sites, any new
    // call site is refused.
    for (HLXNoteLimiterEntry& entry : limiter->entries) {
        // The first free entry claims this call site and counts the current show.
        if (entry.key == 0) {
            entry.shown = 1;
            entry.key = line;
            entry.fileTail = tail;
            return true;
        }
        if (entry.key == line && entry.fileTail == tail) {
            // With limit 3, the fourth and later calls are held back and counted in suppressed,
            // which stops at its maximum instead of wrapping.
            if (entry.shown < limit) {
                ++entry.shown;
                return true;
            }
            if (entry.suppressed != 0xFFFFFFFFu) {
                ++entry.suppressed;
            }
            return false;
        }
    }
    return false; // every entry belongs to another call site
}

CHLXResult HLX_TO_DO_func(const char* note, std::uint32_t level, std::uint32_t line, const char* file,
                          std::uint32_t limit, kit::Window* window, HLXNoteLimiter& limiter)
{
    CHLXResult result = HLX_SUCCESS();
    if (level < HLX_NOTE_LEVEL_SHOWN || !HLXNoteLimiterAllows(&limiter, limit, line, file)) {
        return result;
    }
    // A null note still opens the box with a placeholder but returns out of range; a null file is
    // already refused by the limiter before this point.
    if (note == nullptr || file == nullptr) {
        result = HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
    }
    const char* text = note ? note : "[MESSAGE STRING IS NULL]";
    const char* caption = file ? file : "[ORIGINATING __FILE__ STRING IS NULL]";
    // Only a full-screen window is minimised, so the box is not hidden behind it.
    if (window != nullptr && window->isOpen() && window->isFullScreen()) {
        window->minimise();
    }
    HLXMessageBox(nullptr, text, caption, HLX_MB_OK | HLX_MB_CANCEL);
    kit::beep(1111, 10);
    kit::beep(555, 10);
    kit::beep(1111, 10);
    return result;
}
