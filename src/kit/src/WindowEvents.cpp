// System events -> event records, and the test seams that push system events.
//
// Mapping of system happenings without a direct SDL counterpart:
// - the close box and SIGINT/SIGTERM (SDL_QUIT) are both close requests;
// - a display change is reported only when the primary display's mode (size or depth) really
//   changed, so moving the window to another monitor does not count;
// - the application going to the background / returning (SDL_APP_WILLENTERBACKGROUND /
//   SDL_APP_DIDENTERFOREGROUND, mobile platforms and some session managers) is a power
//   broadcast with param PowerSuspend / PowerResume;
// - a render device or render target reset drops every texture; pictures re-upload on their
//   next blit and the back buffer starts black (the game redraws every frame);
// - there is no monitor power-down, session-change or context-menu message from SDL; those
//   kinds are never produced here (the test seam can still inject the window messages).
#include "kit/Instance.h"
#include "FrameRecorder.h"
#include "KitInternal.h"
#include "WindowImpl.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace kit {
namespace {
// Power broadcast params, as the system's suspend and automatic-resume notifications.
constexpr std::uint32_t PowerSuspend = 0x4;
constexpr std::uint32_t PowerResume = 0x12;

Uint32 userEventType()
{
    static const Uint32 type = SDL_RegisterEvents(1);
    return type;
}

MouseButton buttonFromSdl(Uint8 button)
{
    switch (button) {
    case SDL_BUTTON_LEFT:
        return ButtonLeft;
    case SDL_BUTTON_RIGHT:
        return ButtonRight;
    case SDL_BUTTON_MIDDLE:
        return ButtonMiddle;
    default:
        return ButtonNone;
    }
}

Uint8 sdlFromButton(MouseButton button)
{
    switch (button) {
    case ButtonRight:
        return SDL_BUTTON_RIGHT;
    case ButtonMiddle:
        return SDL_BUTTON_MIDDLE;
    default:
        return SDL_BUTTON_LEFT;
    }
}

Uint32 sdlButtonMask(std::uint32_t buttons)
{
    Uint32 mask = 0;
    for (MouseButton b : {ButtonLeft, ButtonRight, ButtonMiddle}) {
        if (buttons & (1u << (b - 1))) {
            mask |= SDL_BUTTON(sdlFromButton(b));
        }
    }
    return mask;
}

std::uint16_t flagsFromMod(Uint16 mod, bool repeat)
{
    std::uint16_t flags = 0;
    flags |= (mod & KMOD_SHIFT) ? FlagShift : 0;
    flags |= (mod & KMOD_CTRL) ? FlagControl : 0;
    flags |= (mod & KMOD_ALT) ? FlagAlt : 0;
    flags |= repeat ? FlagRepeat : 0;
    return flags;
}

Uint16 modFromFlags(std::uint16_t flags)
{
    Uint16 mod = 0;
    mod |= (flags & FlagShift) ? KMOD_LSHIFT : 0;
    mod |= (flags & FlagControl) ? KMOD_LCTRL : 0;
    mod |= (flags & FlagAlt) ? KMOD_LALT : 0;
    return mod;
}

// Length of the UTF-8 sequence starting with `lead`, 0 for a byte that cannot start one.
int utf8Length(unsigned char lead)
{
    if (lead < 0x80) {
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        return 2;
    }
    if ((lead & 0xF0) == 0xE0) {
        return 3;
    }
    if ((lead & 0xF8) == 0xF0) {
        return 4;
    }
    return 0;
}

// Code points of a UTF-8 text; malformed sequences are skipped.
std::vector<std::uint32_t> codePoints(const char* text)
{
    std::vector<std::uint32_t> out;
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        const int n = utf8Length(*p);
        if (n == 0) {
            ++p;
            continue;
        }
        std::uint32_t cp = n == 1 ? *p : (*p & (0x7Fu >> n));
        int i = 1;
        for (; i < n && (p[i] & 0xC0) == 0x80; ++i) {
            cp = (cp << 6) | (p[i] & 0x3F);
        }
        if (i == n) {
            out.push_back(cp);
        }
        p += i;
    }
    return out;
}

bool sameMode(const DesktopMode& a, const DesktopMode& b)
{
    return a.width == b.width && a.height == b.height && a.depth == b.depth;
}
} // namespace

// ---- translation --------------------------------------------------------------------------------

bool Window::Impl::deliver(EventRecord& record)
{
    if (!callback) {
        return true;
    }
    EventCallback call = callback; // the callback may replace itself
    return call(record);
}

void Window::Impl::deliverMessage(Window& owner, WindowMessage message, std::uint32_t param)
{
    EventRecord record;
    record.message = message;
    record.param = param;
    fillPointer(record);
    if (!deliver(record)) {
        return;
    }
    switch (message) {
    case MessageCloseRequest:
        quitRequested = true;
        break;
    case MessageRaiseRequest:
        owner.raise();
        break;
    default:
        break;
    }
}

void Window::Impl::setPointer(int windowX, int windowY, EventRecord& record)
{
    internal::windowToLogical(windowX, windowY, record.x, record.y);
    internal::InputState& input = internal::inputState();
    input.pointerX = record.x;
    input.pointerY = record.y;
    input.pointerKnown = true;
    int w = 0;
    int h = 0;
    if (window) {
        SDL_GetWindowSize(window, &w, &h);
    }
    pointerInside = windowX >= 0 && windowY >= 0 && windowX < w && windowY < h;
}

void Window::Impl::fillPointer(EventRecord& record) const
{
    const internal::InputState& input = internal::inputState();
    record.x = input.pointerX;
    record.y = pointerInside ? input.pointerY : -1;
}

std::uint32_t Window::Impl::windowId() const { return window ? SDL_GetWindowID(window) : 0; }

void Window::Impl::translate(Window& owner, const SDL_Event& e)
{
    // Events that name a window (keys, pointer, text, window events) must name ours.
    auto ours = [this](Uint32 id) { return id == 0 || id == windowId(); };
    EventRecord record;
    internal::InputState& input = internal::inputState();

    switch (e.type) {
    case SDL_QUIT:
        deliverMessage(owner, MessageCloseRequest, 0);
        return;
    case SDL_WINDOWEVENT:
        if (!ours(e.window.windowID)) {
            return;
        }
        // Shown, uncovered, resized or moved: the screen needs the frame again.
        if (e.window.event != SDL_WINDOWEVENT_ENTER && e.window.event != SDL_WINDOWEVENT_LEAVE) {
            internal::frames().forgetLastFrame();
        }
        switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            deliverMessage(owner, MessageCloseRequest, 0);
            return;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            record.kind = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ? EventActivated : EventDeactivated;
            fillPointer(record);
            deliver(record);
            return;
        case SDL_WINDOWEVENT_ENTER:
            pointerInside = true;
            deliverMessage(owner, MessageSetCursor, 0);
            return;
        case SDL_WINDOWEVENT_LEAVE:
            pointerInside = false;
            return;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            applyDirectTransform();
            return;
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            break; // checked below with the display events
        default:
            return;
        }
        [[fallthrough]];
    case SDL_DISPLAYEVENT: {
        const DesktopMode now = displayMode(0);
        if (!sameMode(now, primaryMode)) {
            primaryMode = now;
            deliverMessage(owner, MessageDisplayChange,
                           static_cast<std::uint32_t>(now.width & 0xFFFF) |
                               (static_cast<std::uint32_t>(now.height) << 16));
        }
        return;
    }
    case SDL_MOUSEMOTION:
        if (!ours(e.motion.windowID)) {
            return;
        }
        record.kind = EventPointerMoved;
        setPointer(e.motion.x, e.motion.y, record);
        deliver(record);
        return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const MouseButton button = buttonFromSdl(e.button.button);
        if (!ours(e.button.windowID) || button == ButtonNone) {
            return;
        }
        const bool pressed = e.type == SDL_MOUSEBUTTONDOWN;
        if (pressed) {
            input.buttons |= 1u << (button - 1);
            // Every second click of a series is a double-click, as the system reports them.
            record.kind =
                e.button.clicks >= 2 && e.button.clicks % 2 == 0 ? EventButtonDoubleClicked : EventButtonPressed;
        } else {
            input.buttons &= ~(1u << (button - 1));
            record.kind = EventButtonReleased;
        }
        record.button = button;
        setPointer(e.button.x, e.button.y, record);
        deliver(record);
        return;
    }
    case SDL_MOUSEWHEEL: {
        if (!ours(e.wheel.windowID)) {
            return;
        }
        float notches = e.wheel.preciseY != 0.0f ? e.wheel.preciseY : static_cast<float>(e.wheel.y);
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
            notches = -notches;
        }
        const long delta = std::lround(std::clamp(notches * 120.0f, -32768.0f, 32767.0f));
        if (delta == 0) {
            return;
        }
        record.kind = EventWheel;
        record.wheelDelta = static_cast<std::int16_t>(delta);
        setPointer(e.wheel.mouseX, e.wheel.mouseY, record);
        deliver(record);
        return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        if (!ours(e.key.windowID)) {
            return;
        }
        const bool pressed = e.type == SDL_KEYDOWN;
        const Key key = internal::keyFromSdl(e.key.keysym.sym);
        if (key != KeyNone) {
            input.keys[key] = pressed;
        }
        record.kind = pressed ? EventKeyPressed : EventKeyReleased;
        record.virtualKey = key;
        record.kitKey = key;
        record.charOrFlags = flagsFromMod(e.key.keysym.mod, e.key.repeat != 0);
        fillPointer(record);
        deliver(record);
        return;
    }
    case SDL_TEXTINPUT:
        if (!ours(e.text.windowID)) {
            return;
        }
        // One record per character; the game works in Latin-1, other characters are dropped.
        for (std::uint32_t cp : codePoints(e.text.text)) {
            if (cp > 0xFF || !open) {
                continue;
            }
            EventRecord character;
            character.kind = EventCharacter;
            character.charOrFlags = static_cast<std::uint16_t>(cp);
            fillPointer(character);
            deliver(character);
        }
        return;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        resetDevice();
        return;
    case SDL_APP_WILLENTERBACKGROUND:
        deliverMessage(owner, MessagePowerBroadcast, PowerSuspend);
        return;
    case SDL_APP_DIDENTERFOREGROUND:
        deliverMessage(owner, MessagePowerBroadcast, PowerResume);
        return;
    default:
        if (e.type == userEventType() && ours(e.user.windowID)) {
            deliverMessage(owner, static_cast<WindowMessage>(e.user.code),
                           static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(e.user.data1)));
        }
        return;
    }
}

void Window::processMessages()
{
    SDL_Event event;
    while (impl_->open && SDL_PollEvent(&event)) {
        impl_->translate(*this, event);
    }
    // Nothing can be shown or asked any more: the window is done, without a close question.
    if (impl_->open && !impl_->displayLost && internal::displayConnectionLost()) {
        impl_->displayLost = true;
        impl_->quitRequested = true;
    }
    // A second start of the game asked this copy to come to the front.
    if (Instance* instance = Instance::current(); impl_->open && instance && instance->takeRaiseRequest()) {
        impl_->deliverMessage(*this, MessageRaiseRequest, 0);
    }
}

// ---- test seams and posted messages ---------------------------------------------------------------

bool Window::Impl::pushEvent(SDL_Event& event) const { return open && SDL_PushEvent(&event) == 1; }

void Window::postCloseRequest()
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    e.window.windowID = impl_->windowId();
    impl_->pushEvent(e);
}

void Window::injectPointerMove(int logicalX, int logicalY)
{
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = impl_->windowId();
    e.motion.state = sdlButtonMask(internal::inputState().buttons);
    internal::logicalToWindow(logicalX, logicalY, e.motion.x, e.motion.y);
    impl_->pushEvent(e);
}

void Window::injectButton(MouseButton button, bool pressed, int logicalX, int logicalY, int clicks)
{
    SDL_Event e{};
    e.type = pressed ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = impl_->windowId();
    e.button.button = sdlFromButton(button);
    e.button.state = pressed ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = static_cast<Uint8>(std::clamp(clicks, 1, 255));
    internal::logicalToWindow(logicalX, logicalY, e.button.x, e.button.y);
    impl_->pushEvent(e);
}

void Window::injectKey(Key key, bool pressed, std::uint16_t flags)
{
    SDL_Event e{};
    e.type = pressed ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = impl_->windowId();
    e.key.state = pressed ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = (flags & FlagRepeat) ? 1 : 0;
    e.key.keysym.sym = internal::sdlFromKey(key);
    e.key.keysym.scancode = SDL_GetScancodeFromKey(e.key.keysym.sym);
    e.key.keysym.mod = modFromFlags(flags);
    impl_->pushEvent(e);
}

void Window::injectText(const std::string& utf8)
{
    // One event holds up to SDL_TEXTINPUTEVENT_TEXT_SIZE - 1 bytes; cut between characters.
    constexpr std::size_t capacity = SDL_TEXTINPUTEVENT_TEXT_SIZE - 1;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        std::size_t end = std::min(utf8.size(), pos + capacity);
        while (end > pos + 1 && end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) {
            --end;
        }
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        e.text.windowID = impl_->windowId();
        std::memcpy(e.text.text, utf8.data() + pos, end - pos);
        impl_->pushEvent(e);
        pos = end;
    }
}

void Window::injectWheel(int notches, int logicalX, int logicalY)
{
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.windowID = impl_->windowId();
    e.wheel.y = notches;
    e.wheel.preciseY = static_cast<float>(notches);
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    internal::logicalToWindow(logicalX, logicalY, e.wheel.mouseX, e.wheel.mouseY);
    impl_->pushEvent(e);
}

void Window::injectWindowMessage(WindowMessage message, std::uint32_t param)
{
    SDL_Event e{};
    e.type = userEventType();
    e.user.windowID = impl_->windowId();
    e.user.code = static_cast<Sint32>(message);
    e.user.data1 = reinterpret_cast<void*>(static_cast<std::uintptr_t>(param));
    impl_->pushEvent(e);
}

void Window::injectActivation(bool active)
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = active ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    e.window.windowID = impl_->windowId();
    impl_->pushEvent(e);
}

} // namespace kit
