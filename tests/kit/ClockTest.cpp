#include "kit/Clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using kit::Clock;

TEST(Clock, TestSourceReplacesTheTimeAndTheWaits)
{
    std::uint32_t now = 0xFFFFFFF0u; // just before the wrap
    std::vector<std::uint32_t> slept;
    Clock::setSource([&] { return now; },
                     [&](std::uint32_t ms) {
                         slept.push_back(ms);
                         now += ms;
                     });
    EXPECT_EQ(Clock::milliseconds(), 0xFFFFFFF0u);
    Clock::sleep(32);
    EXPECT_EQ(slept, std::vector<std::uint32_t>{32});
    EXPECT_EQ(Clock::milliseconds(), 0x10u) << "wraps like the system tick count";
    EXPECT_EQ(Clock::milliseconds() - 0xFFFFFFF0u, 32u) << "differences survive the wrap";

    Clock::setSource([] { return 5u; });
    Clock::sleep(1000000); // a source without a sleeper does not wait
    EXPECT_EQ(Clock::milliseconds(), 5u);
    Clock::setSource({});
}

TEST(Clock, RealClockIsMonotonicAndSleepWaits)
{
    Clock::setSource({});
    const std::uint32_t a = Clock::milliseconds();
    Clock::sleep(15);
    const std::uint32_t b = Clock::milliseconds();
    EXPECT_GE(b - a, 15u);
    // Never backwards: a step back would show as a difference near 2^32.
    std::uint32_t last = b;
    for (int reading = 0; reading < 10000; ++reading) {
        const std::uint32_t now = Clock::milliseconds();
        ASSERT_LT(now - last, 1000u) << "reading " << reading << " went from " << last << " to " << now;
        last = now;
    }
}

} // namespace
