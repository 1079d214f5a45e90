#pragma once
// The main module's state, the window-event callback and the delayed handling of queued events.
//
// The kit calls WinMacEventCallbackProc while it processes window messages, which happens inside
// the game's own time slice. The callback answers at once only what must be answered at once
// (closing, activation, display changes, pointer movement, and all input on the splash, title
// and intro screens) and queues other input in a ring of 256 events; the main loop hands one
// queued event per pass to MainThreadDelayedHandlingOfWinMacEvent, between two time slices.
#include "chlxGameQuendara_Silverpane.h"

#include "kit/Event.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

constexpr std::uint32_t HLX_DELAYED_EVENT_RING_SIZE = 256;
// Button events beyond this many waiting in the ring are dropped.
constexpr std::uint32_t HLX_MAX_QUEUED_BUTTON_EVENTS = 3;

class CHLXMainModule {
public:
    // Creates the game object; the constructor's outcome becomes the main result.
    void CreateGame();
    // Deletes the game object (its destructor closes it). 0xEE000020 when there was none.
    CHLXResult Close();
    void ClearDelayedEventRing();
    // Hands the oldest queued event, if any, to the delayed handler and frees its entry.
    void HandleOneDelayedEvent();
    std::uint32_t CountQueuedEvents() const;
    std::uint32_t CountQueuedButtonEvents() const;
    kit::Window* Window() const;
    // Forgets everything (tests start each case from a fresh module).
    void Reset();

    std::unique_ptr<CHLXGame_Quendara_Silverpane> m_pGame;
    bool m_bShutdown = false;
    bool m_bWindowDestroyed = false;
    bool m_bFontsReloadRequested = false;
    bool m_bResourcesReloadRequested = false;
    bool m_bAnotherCopyRunning = false;
    std::array<kit::EventRecord, HLX_DELAYED_EVENT_RING_SIZE> m_aDelayedEvents{};
    std::uint32_t m_uiReadIndex = 0;
    std::uint32_t m_uiWriteIndex = 0;
    CHLXResult m_resultMain;
    std::uint32_t m_uiSessionChangeCount = 0;
    std::uint32_t m_uiPowerBroadcastCount = 0;
    // Raise requests of later starts that reached this copy (the kit then brings the window forward).
    std::uint32_t m_uiRaiseRequestCount = 0;
    // How the process ends after the display-change restart message (tests replace it).
    std::function<void(int)> m_fnEndProcess;
    // Input events that reached the game's handlers, and the game time of the last one.
    std::uint32_t m_uiHandledInputEvents = 0;
    std::uint32_t m_uiLastInputHandledAt = 0;
    // The random seed asked for at start (--seed N or QD_SEED); none: the clock's.
    std::optional<std::uint32_t> m_randomSeed;
};

CHLXMainModule& HLXMainModule();

// The window's event callback: true lets the kit carry on with its default handling.
bool WinMacEventCallbackProc(kit::EventRecord* pEvent);
CHLXResult MainThreadDelayedHandlingOfWinMacEvent(kit::EventRecord* pEvent);
