/*
 * Answers keyboard, mouse and pointer questions from the recorded InputState first, and falls back
 * to SDL's live state only while video is running. Pointer positions are in logical coordinates,
 * converted through internal::windowToLogical and logicalToWindow. System cursors are created on
 * first use of each shape, cached in a process-wide table and freed by releaseCursors. The shape
 * asked for is remembered even when no cursor can be made.
 */
#include "kit/Input.h"

#include "KitInternal.h"

#include <array>

namespace kit {
namespace {
// Sized as No's value plus one, so a shape's integer value indexes the cursor table directly.
constexpr std::size_t kShapeCount = static_cast<std::size_t>(CursorShape::No) + 1;

struct CursorState {
    std::array<SDL_Cursor*, kShapeCount> cursors{};
    // The shape last asked for, kept even when no cursor could be set.
    CursorShape shape = CursorShape::Arrow;
};

CursorState& cursorState()
{
    static CursorState state;
    return state;
}

SDL_SystemCursor sdlCursor(CursorShape shape)
{
    switch (shape) {
    case CursorShape::ArrowWait:
        return SDL_SYSTEM_CURSOR_WAITARROW;
    case CursorShape::Wait:
        return SDL_SYSTEM_CURSOR_WAIT;
    case CursorShape::Hand:
        return SDL_SYSTEM_CURSOR_HAND;
    case CursorShape::IBeam:
        return SDL_SYSTEM_CURSOR_IBEAM;
    case CursorShape::Crosshair:
        return SDL_SYSTEM_CURSOR_CROSSHAIR;
    case CursorShape::No:
        return SDL_SYSTEM_CURSOR_NO;
    case CursorShape::Arrow:
        break;
    }
    // Arrow and any value not listed map to the arrow.
    return SDL_SYSTEM_CURSOR_ARROW;
}

bool videoRunning() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

// The system's own pointer position in logical coordinates, when it is over our window.
bool systemPointer(int& x, int& y)
{
    SDL_Window* window = internal::sdlWindow();
    // Only when the mouse focus is this window; otherwise x and y are left untouched and the
    // result is false.
    if (!window || SDL_GetMouseFocus() != window) {
        return false;
    }
    int wx = 0;
    int wy = 0;
    SDL_GetMouseState(&wx, &wy);
    internal::windowToLogical(wx, wy, x, y);
    return true;
}
} // namespace

namespace internal {
InputState& inputState()
{
    static InputState state;
    return state;
}

void releaseCursors()
{
    for (SDL_Cursor*& cursor : cursorState().cursors) {
        if (cursor) {
            SDL_FreeCursor(cursor);
            cursor = nullptr;
        }
    }
}
} // namespace internal

bool Input::isKeyDown(Key key)
{
    // Keys outside the table read as up.
    if (key >= KeyCount) {
        return false;
    }
    // The recorded state answers first; SDL is asked only when that state says up and video is
    // running.
    if (internal::inputState().keys[key]) {
        return true;
    }
    if (!videoRunning()) {
        return false;
    }
    // Either hand's modifier counts.
    switch (key) {
    case KeyShift:
        return (SDL_GetModState() & KMOD_SHIFT) != 0;
    case KeyControl:
        return (SDL_GetModState() & KMOD_CTRL) != 0;
    case KeyAlt:
        return (SDL_GetModState() & KMOD_ALT) != 0;
    default:
        break;
    }
    const SDL_Keycode code = internal::sdlFromKey(key);
    if (code == SDLK_UNKNOWN) {
        return false;
    }
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    const SDL_Scancode scancode = SDL_GetScancodeFromKey(code);
    // The scancode is checked against the size of the array SDL reports, so an unmapped key reads
    // as up.
    return scancode > SDL_SCANCODE_UNKNOWN && scancode < count && state[scancode] != 0;
}

bool Input::isButtonDown(MouseButton button)
{
    if (button < ButtonLeft || button > ButtonMiddle) {
        return false;
    }
    // Bit (button - 1) of the recorded mask holds each button.
    if (internal::inputState().buttons & (1u << (button - 1))) {
        return true;
    }
    if (!videoRunning()) {
        return false;
    }
    const Uint8 sdlButton = button == ButtonLeft    ? SDL_BUTTON_LEFT
                            : button == ButtonRight ? SDL_BUTTON_RIGHT
                                                    : SDL_BUTTON_MIDDLE;
    return (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON(sdlButton)) != 0;
}

int Input::pointerX()
{
    const internal::InputState& input = internal::inputState();
    int x = input.pointerX;
    int y = 0;
    // Until a position is recorded, the system pointer is asked; when it is not over the window,
    // the recorded value is returned.
    if (!input.pointerKnown) {
        systemPointer(x, y);
    }
    return x;
}

int Input::pointerY()
{
    const internal::InputState& input = internal::inputState();
    int x = 0;
    int y = input.pointerY;
    if (!input.pointerKnown) {
        systemPointer(x, y);
    }
    return y;
}

void Input::warpPointer(int logicalX, int logicalY)
{
    internal::InputState& input = internal::inputState();
    input.pointerX = logicalX;
    input.pointerY = logicalY;
    // Marking the position known makes later reads use it instead of asking SDL.
    input.pointerKnown = true;
    // Without a window, only the recorded position moves.
    if (SDL_Window* window = internal::sdlWindow()) {
        int wx = 0;
        int wy = 0;
        internal::logicalToWindow(logicalX, logicalY, wx, wy);
        SDL_WarpMouseInWindow(window, wx, wy);
    }
}

void Input::showSystemPointer(bool show) { SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE); }

bool Input::isSystemPointerShown() { return SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE; }

void Input::setSystemCursor(CursorShape shape)
{
    CursorState& state = cursorState();
    state.shape = shape;
    if (!videoRunning()) {
        return;
    }
    // Created on first use and reused until releaseCursors frees it.
    SDL_Cursor*& cursor = state.cursors[static_cast<std::size_t>(shape)];
    if (!cursor) {
        cursor = SDL_CreateSystemCursor(sdlCursor(shape));
    }
    // Without system cursors (headless) the shape is only remembered.
    if (cursor) {
        SDL_SetCursor(cursor);
    }
}

CursorShape Input::systemCursor() { return cursorState().shape; }

} // namespace kit
