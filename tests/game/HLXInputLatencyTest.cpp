// A burst of input through the real event path (kit window -> callback -> ring -> handlers) while
// the main loop runs as the application runs it, sleeps included, on the game clock: 500 pointer
// moves and clicks within one second are all handled, the last within 50 ms of its arrival. A
// loop that slept too long between passes would let button events pile up past the ring's limit
// (and be dropped) or answer late.
#include "screens/start/HLXStartFlowFixture.h"

namespace {

constexpr int kEvents = 500;
constexpr std::uint32_t kSpacingInMsec = 2; // 500 events in one second
constexpr std::uint32_t kLatencyInMsec = 50;

using InputLatencyTest = HLXStartFlowFixture;

TEST_F(InputLatencyTest, FiveHundredMovesAndClicksInOneSecondAreAllHandledInTime)
{
    StartOnTheMenu();
    ASSERT_TRUE(Pass(5));
    const std::uint32_t handledBefore = module().m_uiHandledInputEvents;
    const std::uint32_t start = environment.now();
    std::uint32_t lastArrival = 0; // game time, as the handling is stamped
    // A pass moves the clock only by its own sleep, as the real loop does.
    const auto runUntil = [&](std::uint32_t time) {
        while (environment.now() < time) {
            if (!HLXMainLoopPass()) {
                return false;
            }
        }
        return true;
    };
    for (int i = 0; i < kEvents; ++i) {
        ASSERT_TRUE(runUntil(start + static_cast<std::uint32_t>(i) * kSpacingInMsec)) << "event " << i;
        // Two moves, then a press and a release, over a corner of the menu where nothing reacts.
        const int x = 4 + i % 7;
        const int y = 4 + i % 5;
        switch (i % 4) {
        case 0:
        case 1:
            window().injectPointerMove(x, y);
            break;
        default:
            window().injectButton(kit::ButtonLeft, i % 4 == 2, x, y);
            break;
        }
        game().GetGameTimeInMsec(lastArrival);
    }
    const std::uint32_t burstEnd = environment.now();
    while (module().m_uiHandledInputEvents - handledBefore < kEvents && environment.now() - burstEnd < 1000) {
        ASSERT_TRUE(HLXMainLoopPass());
    }
    EXPECT_EQ(module().m_uiHandledInputEvents - handledBefore, static_cast<std::uint32_t>(kEvents))
        << "input events were lost";
    EXPECT_LE(module().m_uiLastInputHandledAt - lastArrival, kLatencyInMsec)
        << "the last event was handled " << module().m_uiLastInputHandledAt - lastArrival << " ms after it came";
    EXPECT_LE(burstEnd - start, 1000u + 5u) << "the burst itself took longer than a second";
    RecordProperty("FramesShown", std::to_string(window().presentedFrames()));
    RecordProperty("FramesSkipped", std::to_string(window().skippedFrames()));
}

} // namespace
