/*
 * Gives the game's millisecond time and sleep; setSource can replace both, and without a source
 * they use SDL's high-resolution counter and SDL_Delay.
 */
#include "kit/Clock.h"

#include <SDL.h>

namespace kit {
namespace {
std::function<std::uint32_t()>& source()
{
    static std::function<std::uint32_t()> s;
    return s;
}
std::function<void(std::uint32_t)>& sleeper()
{
    static std::function<void(std::uint32_t)> s;
    return s;
}
} // namespace

std::uint32_t Clock::milliseconds()
{
    if (source()) {
        return source()();
    }
    // The high-resolution counter, truncated to 32 bits so it wraps like the system tick count.
    static const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 counter = SDL_GetPerformanceCounter();
    // Splitting whole seconds from the remainder keeps counter*1000 from overflowing; frequency
    // 1000000 and counter 2500000 give 2000+500=2500.
    return static_cast<std::uint32_t>((counter / frequency) * 1000u + (counter % frequency) * 1000u / frequency);
}

void Clock::sleep(std::uint32_t ms)
{
    if (source()) {
        // A source without a sleeper makes sleep return at once.
        if (sleeper()) {
            sleeper()(ms);
        }
        return;
    }
    SDL_Delay(ms);
}

void Clock::setSource(std::function<std::uint32_t()> src, std::function<void(std::uint32_t)> slp)
{
    source() = std::move(src);
    sleeper() = std::move(slp);
}

} // namespace kit
