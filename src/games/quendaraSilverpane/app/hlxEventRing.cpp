// The window-event callback and the delayed event ring.
//
// The kit's window messages stand for the system messages the game was written against:
//   MessageCloseRequest   the close box, or SIGINT/SIGTERM (SDL_QUIT)         (close request)
//   MessageDestroy        the window is being destroyed                       (destroy)
//   MessageSetCursor      the pointer entered the window; cursor may be set   (set cursor)
//   MessageDisplayChange  the desktop's resolution or depth changed           (display change)
//   MessagePowerBroadcast suspend / resume of the machine or the application  (power broadcast)
//   MessageSessionChange  the user session was locked, unlocked or switched   (session change)
//   MessageRaiseRequest   a second start asked this copy to come to the front (kit's own; the
//                         kit raises the window when the callback lets it carry on)
// and the event kinds EventActivated / EventDeactivated (window or application activation),
// EventMonitorPowerDown (the system asks to power the monitor down) keep their meanings.
#include "hlxEventRing.h"

#include "kit/Input.h"
#include "kit/MessageBox.h"
#include "kit/Window.h"

#include <cstdlib>

namespace {
constexpr const char* kCaptionGameGone = "The game object is no longer valid.";
constexpr const char* kCaptionUnrecoverable = "We're sorry, but an unrecoverable error has occurred.";
constexpr const char* kTextRestartForDisplay =
    "We're sorry, but the game must be restarted for proper operation with your new screen settings";

bool IsButtonKind(std::uint32_t kind)
{
    return kind == kit::EventButtonReleased || kind == kit::EventButtonPressed || kind == kit::EventButtonDoubleClicked;
}

bool IsMiniGameEndState(std::int32_t playState)
{
    return playState == HLX_PLAY_STATE_MINI_GAME_SOLVED || playState == HLX_PLAY_STATE_MINI_GAME_REWARD ||
           playState == HLX_PLAY_STATE_LEAVE_FOR_MAP_AFTER_MINI_GAME;
}

// The screens whose input is handled at once: splash, title and the intro letters.
bool HandlesInputAtOnce(std::int32_t level)
{
    return level == HLX_LEVEL_SPLASH || level == HLX_LEVEL_TITLE || HLXIsIntroLevel(level);
}

// Checks that the game and its window still exist; reports it once otherwise.
bool GameIsThere(CHLXMainModule& module, kit::EventRecord* pEvent)
{
    if (module.m_pGame == nullptr || module.m_pGame->GetWindow() == nullptr) {
        module.m_bShutdown = true;
        HLX_ERROR_MESSAGE(HLX_RESULT(HLX_ERR_NULL), kCaptionGameGone, module.Window());
        return false;
    }
    if (pEvent == nullptr) {
        module.m_bShutdown = true;
        HLX_ERROR_MESSAGE(HLX_RESULT(HLX_ERR_NULL), module.m_pGame->GetTitle().c_str(), module.Window());
        return false;
    }
    return true;
}

// What a handler's result means for the window: an error ends the game, the two alerts ask for a
// shut-down.
void ActOnHandlingResult(CHLXMainModule& module, const CHLXResult& result)
{
    kit::Window* window = module.Window();
    if (result.IsError()) {
        module.m_bShutdown = true;
        HLX_ERROR_MESSAGE(result, kCaptionUnrecoverable, window);
        if (window != nullptr) {
            window->postCloseRequest();
        }
    } else if (result.Equals(HLX_ALERT_SHUTDOWN_PENDING)) {
        if (window != nullptr) {
            window->processMessages();
        }
    } else if (result.Equals(HLX_ALERT_USER_SHUTDOWN)) {
        if (window != nullptr) {
            window->postCloseRequest();
        }
    }
}

void RaiseBothReloadRequests(CHLXMainModule& module)
{
    module.m_bFontsReloadRequested = true;
    module.m_bResourcesReloadRequested = true;
}

// Counts one more message of a kind that reloads on every `period`-th one; true for that one.
bool IsReloadingOne(std::uint32_t& ref_uiCount, std::uint32_t period)
{
    if (ref_uiCount + 1 >= period) {
        ref_uiCount = 0;
        return true;
    }
    ++ref_uiCount;
    return false;
}

// The display changed under a windowed game: save, tell the player, and end the process.
void RestartForNewDisplaySettings(CHLXMainModule& module)
{
    CHLXGame_Quendara_Silverpane& game = *module.m_pGame;
    kit::Window* window = game.GetWindow();
    static_cast<void>(game.SaveSettingsAndScores(game.GetPlayState() == HLX_PLAY_STATE_NONE));
    game.ShowSystemPointer(true, false);
    window->minimise();
    module.m_bShutdown = true;
    kit::BoxRequest box;
    box.text = kTextRestartForDisplay;
    box.caption = game.GetTitle();
    box.buttons = kit::BoxButtons::Ok;
    box.warningIcon = false;
    kit::MessageBox::show(box);
    window->destroy();
    if (!window->isOpen()) {
        module.m_bWindowDestroyed = true;
        static_cast<void>(module.Close());
        if (module.m_fnEndProcess) {
            module.m_fnEndProcess(-1);
        } else {
            std::exit(-1);
        }
    }
}

// Kind 0: window messages. Returns whether the kit may carry on.
CHLXResult HandleWindowMessage(CHLXMainModule& module, kit::EventRecord& event, bool& ref_bAllow)
{
    CHLXGame_Quendara_Silverpane& game = *module.m_pGame;
    kit::Window* window = game.GetWindow();
    const bool windowed = !game.IsFullScreen();
    switch (event.message) {
    case kit::MessageCloseRequest: {
        CHLXResult result = HLX_SUCCESS();
        ref_bAllow = true;
        if (!game.IsQuitConfirmed()) {
            result = game.OnCloseRequest(&event, ref_bAllow);
        }
        if (ref_bAllow) {
            window->destroy();
        }
        return result;
    }
    case kit::MessageDestroy:
        window->postQuit();
        return HLX_SUCCESS();
    case kit::MessageSetCursor:
        if (game.IsCursorChangePending()) {
            game.ClearCursorChangePending();
            if (game.GetCursorSprite() == nullptr || game.CurrentPlayerPrefersSystemPointer()) {
                if (game.HasSystemCursor()) {
                    kit::Input::setSystemCursor(game.GetSystemCursor());
                }
                // Hiding the drawn cursor comes with the cursor sprites.
            }
        }
        return HLX_SUCCESS();
    case kit::MessageDisplayChange:
        if (windowed) {
            RestartForNewDisplaySettings(module);
        }
        return HLX_SUCCESS();
    case kit::MessagePowerBroadcast:
        // Every third broadcast (suspend, resume, ...) reloads what the device may have lost.
        if (windowed && IsReloadingOne(module.m_uiPowerBroadcastCount, 3)) {
            RaiseBothReloadRequests(module);
        }
        return HLX_SUCCESS();
    case kit::MessageSessionChange:
        // Every second change (a lock and its unlock) reloads and brings the window forward.
        if (windowed && IsReloadingOne(module.m_uiSessionChangeCount, 2)) {
            RaiseBothReloadRequests(module);
            window->raise();
        }
        return HLX_SUCCESS();
    case kit::MessageRaiseRequest:
        // Allowed: the kit restores and raises the window.
        ++module.m_uiRaiseRequestCount;
        return HLX_SUCCESS();
    default:
        return HLX_SUCCESS();
    }
}

CHLXResult HandleActivated(CHLXMainModule& module, kit::EventRecord& event)
{
    CHLXGame_Quendara_Silverpane& game = *module.m_pGame;
    kit::Window* window = game.GetWindow();
    const std::int32_t level = game.GetCurrentGameLevel();
    if (window->isFullScreen()) {
        RaiseBothReloadRequests(module);
    } else {
        const kit::DesktopMode desktop = window->desktopMode();
        int width = 0;
        int height = 0;
        int depth = 0;
        game.GetDesktopMode(width, height, depth);
        if (desktop.width != width || desktop.height != height || desktop.depth != depth) {
            game.SetDesktopMode(desktop.width, desktop.height, desktop.depth);
        }
    }
    game.SetActivationFlags(true, event.y >= 0);
    if (game.IsOverlayMessageOpen()) {
        game.ResumeMusicAfterPause();
        return HLX_SUCCESS();
    }
    const bool keepsPauseForClick = !game.IsPauseMessageShown() && HLXIsPlayLevel(level) &&
                                    game.GetPlayState() == HLX_PLAY_STATE_SEARCHING && !window->isFullScreen();
    if (game.IsPaused() && !keepsPauseForClick) {
        return game.Resume();
    }
    return HLX_SUCCESS();
}

CHLXResult HandleDeactivated(CHLXMainModule& module)
{
    CHLXGame_Quendara_Silverpane& game = *module.m_pGame;
    kit::Window* window = game.GetWindow();
    const std::int32_t level = game.GetCurrentGameLevel();
    const bool wasPaused = game.IsPaused();
    const bool fullScreen = window->isFullScreen();
    if (fullScreen != game.IsFullScreen()) {
        game.SetFullScreenFlag(fullScreen);
    }
    if (wasPaused) {
        return game.Pause(true, false);
    }
    if (game.IsOverlayMessageOpen()) {
        return HLX_SUCCESS();
    }
    const bool showMessage = !game.IsLevelChangeInProgress() && (HLXIsPlayLevel(level) || level == HLX_LEVEL_MENU) &&
                             !fullScreen && !game.DoesScreenHoldPause();
    return game.Pause(true, showMessage);
}

// Input events (kinds 2, 3, 5, 6, 7, 8, 11). Returns whether the kit may carry on.
void NoteInputHandled(CHLXMainModule& module, CHLXGame_Quendara_Silverpane& game)
{
    ++module.m_uiHandledInputEvents;
    static_cast<void>(game.GetGameTimeInMsec(module.m_uiLastInputHandledAt));
}

CHLXResult FilterInputEvent(CHLXMainModule& module, kit::EventRecord& event, bool& ref_bAllow)
{
    CHLXGame_Quendara_Silverpane& game = *module.m_pGame;
    const std::int32_t level = game.GetCurrentGameLevel();
    const bool button = IsButtonKind(event.kind);
    const bool playLevel = HLXIsPlayLevel(level);

    // Screenshots and F6 belong to the system.
    if ((event.kind == kit::EventCharacter || event.kind == kit::EventKeyPressed ||
         event.kind == kit::EventKeyReleased) &&
        (event.kitKey == kit::KeyPrintScreen || event.kitKey == kit::KeyF6)) {
        ref_bAllow = false;
        return HLX_SUCCESS();
    }
    if (button && game.IsPauseMessageShown() && playLevel && IsMiniGameEndState(game.GetPlayState()) &&
        game.IsPaused()) {
        return game.Resume();
    }
    if (button && game.IsJustActivated()) {
        // The click that brought a windowed play screen forward does not reach the game.
        const bool pointerWasInside = game.IsPointerInsideAtActivation();
        game.SetActivationFlags(false, true);
        if (!game.IsFullScreen() && pointerWasInside && !game.IsOverlayMessageOpen() && playLevel &&
            game.GetPlayState() == HLX_PLAY_STATE_SEARCHING) {
            return HLX_SUCCESS();
        }
    }
    if (HandlesInputAtOnce(level)) {
        // The delayed handler reports its own outcome.
        static_cast<void>(MainThreadDelayedHandlingOfWinMacEvent(&event));
        return HLX_SUCCESS();
    }
    if ((event.kind == kit::EventButtonPressed || event.kind == kit::EventButtonDoubleClicked) &&
        game.IsJournalBookOpen()) {
        return HLX_SUCCESS();
    }
    if (button && !game.IsOverlayMessageOpen() && game.IsPauseMessageShown() &&
        !(playLevel && IsMiniGameEndState(game.GetPlayState()))) {
        return HLX_SUCCESS();
    }
    if (button && module.CountQueuedButtonEvents() >= HLX_MAX_QUEUED_BUTTON_EVENTS) {
        return HLX_SUCCESS();
    }
    module.m_aDelayedEvents[module.m_uiWriteIndex] = event;
    module.m_uiWriteIndex = (module.m_uiWriteIndex + 1) % HLX_DELAYED_EVENT_RING_SIZE;
    return HLX_SUCCESS();
}
} // namespace

// ---- Main module --------------------------------------------------------------------------------

CHLXMainModule& HLXMainModule()
{
    static CHLXMainModule s_module;
    return s_module;
}

void CHLXMainModule::CreateGame()
{
    m_pGame = std::make_unique<CHLXGame_Quendara_Silverpane>();
    m_resultMain = m_pGame->GetConstructorResult();
}

CHLXResult CHLXMainModule::Close()
{
    if (m_pGame == nullptr) {
        return HLX_RESULT(HLX_ERR_UNDOCUMENTED);
    }
    m_pGame.reset();
    return HLX_SUCCESS();
}

kit::Window* CHLXMainModule::Window() const { return m_pGame != nullptr ? m_pGame->GetWindow() : nullptr; }

void CHLXMainModule::ClearDelayedEventRing()
{
    m_aDelayedEvents.fill(kit::EventRecord{});
    m_uiReadIndex = 0;
    m_uiWriteIndex = 0;
}

std::uint32_t CHLXMainModule::CountQueuedEvents() const
{
    std::uint32_t count = 0;
    for (const kit::EventRecord& event : m_aDelayedEvents) {
        count += event.kind != kit::EventOther ? 1u : 0u;
    }
    return count;
}

std::uint32_t CHLXMainModule::CountQueuedButtonEvents() const
{
    std::uint32_t count = 0;
    for (const kit::EventRecord& event : m_aDelayedEvents) {
        count += IsButtonKind(event.kind) ? 1u : 0u;
    }
    return count;
}

void CHLXMainModule::HandleOneDelayedEvent()
{
    kit::EventRecord& entry = m_aDelayedEvents[m_uiReadIndex];
    if (entry.kind == kit::EventOther) {
        return;
    }
    // Copied out first: handling may queue further events into the ring.
    kit::EventRecord event = entry;
    static_cast<void>(MainThreadDelayedHandlingOfWinMacEvent(&event));
    m_aDelayedEvents[m_uiReadIndex] = kit::EventRecord{};
    m_uiReadIndex = (m_uiReadIndex + 1) % HLX_DELAYED_EVENT_RING_SIZE;
}

void CHLXMainModule::Reset()
{
    m_pGame.reset();
    m_bShutdown = false;
    m_bWindowDestroyed = false;
    m_bFontsReloadRequested = false;
    m_bResourcesReloadRequested = false;
    m_bAnotherCopyRunning = false;
    ClearDelayedEventRing();
    m_resultMain = CHLXResult();
    m_uiSessionChangeCount = 0;
    m_uiPowerBroadcastCount = 0;
    m_uiRaiseRequestCount = 0;
    m_uiHandledInputEvents = 0;
    m_uiLastInputHandledAt = 0;
    m_fnEndProcess = nullptr;
    m_randomSeed.reset();
}

// ---- The callback and the delayed handler -------------------------------------------------------

bool WinMacEventCallbackProc(kit::EventRecord* pEvent)
{
    CHLXMainModule& module = HLXMainModule();
    if (module.m_bShutdown) {
        return true;
    }
    if (!GameIsThere(module, pEvent)) {
        return true;
    }
    CHLXGame_Quendara_Silverpane& game = *module.m_pGame;
    kit::EventRecord& event = *pEvent;
    const std::int32_t level = game.GetCurrentGameLevel();
    bool allow = true;
    CHLXResult result = HLX_SUCCESS();

    switch (event.kind) {
    case kit::EventOther:
        result = HandleWindowMessage(module, event, allow);
        break;
    case kit::EventPointerMoved:
        NoteInputHandled(module, game);
        result = game.OnMouseMove(&event, level);
        break;
    case kit::EventButtonReleased:
    case kit::EventButtonPressed:
    case kit::EventCharacter:
    case kit::EventKeyPressed:
    case kit::EventKeyReleased:
    case kit::EventButtonDoubleClicked:
    case kit::EventWheel:
        result = FilterInputEvent(module, event, allow);
        break;
    case kit::EventActivated:
        result = HandleActivated(module, event);
        break;
    case kit::EventDeactivated:
        result = HandleDeactivated(module);
        break;
    case kit::EventMonitorPowerDown:
        result = game.Pause(true, false);
        break;
    default:
        break;
    }
    if (module.m_bShutdown && module.m_pGame == nullptr) {
        return allow;
    }
    ActOnHandlingResult(module, result);
    return allow;
}

CHLXResult MainThreadDelayedHandlingOfWinMacEvent(kit::EventRecord* pEvent)
{
    CHLXMainModule& module = HLXMainModule();
    if (module.m_bShutdown) {
        return HLX_SUCCESS();
    }
    if (!GameIsThere(module, pEvent)) {
        return HLX_RESULT(HLX_ERR_NULL);
    }
    CHLXGame_Quendara_Silverpane& game = *module.m_pGame;
    kit::EventRecord& event = *pEvent;
    const std::int32_t level = game.GetCurrentGameLevel();
    CHLXResult result = HLX_SUCCESS();
    NoteInputHandled(module, game);
    switch (event.kind) {
    case kit::EventPointerMoved:
        result = game.OnMouseMove(&event, level);
        break;
    case kit::EventButtonPressed:
    case kit::EventButtonDoubleClicked:
        // A double-click counts as a press.
        event.kind = kit::EventButtonPressed;
        result = game.OnMouseButtonDown(&event, level);
        break;
    case kit::EventButtonReleased:
        game.OnMouseButtonReleased();
        break;
    case kit::EventKeyPressed:
        result = game.OnKeyPressed(&event, level);
        break;
    case kit::EventWheel:
        result = game.OnMouseWheelChange(&event);
        break;
    default:
        break;
    }
    ActOnHandlingResult(module, result);
    return result;
}
