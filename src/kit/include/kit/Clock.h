#pragma once
// Milliseconds and waits. Tests put the clock under their control with a source of their own.
#include <cstdint>
#include <functional>

namespace kit {

class Clock {
public:
    // Monotonic milliseconds; wraps after 2^32 ms like the system tick count.
    static std::uint32_t milliseconds();
    static void sleep(std::uint32_t ms);

    // Test seam: milliseconds come from `source`, and sleep calls `sleeper` (or does nothing)
    // instead of waiting. Pass empty functions to restore the real clock.
    static void setSource(std::function<std::uint32_t()> source, std::function<void(std::uint32_t)> sleeper = {});
};

} // namespace kit
