// Placing the window where no window manager does it. A full-screen request is a message to the
// window manager; with none running (a kiosk, a bare X server) nobody acts on it: SDL counts the
// window as desktop-sized while it stays as it was, and the screen shows a magnified corner.
#include "KitInternal.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace kit::internal {
namespace {
// The X connection and window of an SDL window, when it is one.
bool x11Window(SDL_Window* window, Display*& display, ::Window& xWindow)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return false;
    }
    display = info.info.x11.display;
    xWindow = info.info.x11.window;
    return display != nullptr;
}
} // namespace

bool placesWindowItself(SDL_Window* window)
{
    Display* display = nullptr;
    ::Window xWindow = 0;
    if (displayConnectionLost() || !x11Window(window, display, xWindow)) {
        return false;
    }
    // A running window manager of today's kind names its own window on the root window.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) {
        return true;
    }
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const int read = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                        &format, &count, &after, &data);
    const bool named = read == Success && data != nullptr && count == 1;
    if (data != nullptr) {
        XFree(data);
    }
    return !named;
}

void placeWindow(SDL_Window* window, const SDL_Rect& area)
{
    Display* display = nullptr;
    ::Window xWindow = 0;
    if (area.w <= 0 || area.h <= 0 || !x11Window(window, display, xWindow)) {
        return;
    }
    XMoveResizeWindow(display, xWindow, area.x, area.y, static_cast<unsigned>(area.w), static_cast<unsigned>(area.h));
    XRaiseWindow(display, xWindow);
    XSync(display, False);
}

} // namespace kit::internal
