// Watching the connection to the X server. When the server goes away, Xlib's default is to end
// the process with exit() from inside whatever drawing or event call noticed it: static
// destructors then tear the game down beneath its own stack frames (a use after free) and the
// player's settings are never written. Here the loss is only recorded; Xlib fails every later
// request quietly, and the window reports the loss, so the game ends through its own shut-down.
#include "KitInternal.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <atomic>
#include <cerrno>
#include <sys/socket.h>

namespace kit::internal {
namespace {
std::atomic<bool> g_displayLost{false};
XErrorHandler g_previousErrorHandler = nullptr;

// The server closed the connection (or it broke): a peek finds its end instead of data.
bool connectionClosed(Display* display)
{
    char byte = 0;
    const ssize_t got = ::recv(ConnectionNumber(display), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
}

// The GL library reports a request that could not be sent over a dead connection as a protocol
// error (a bad drawable), before Xlib itself notices: Xlib's default would end the process there.
// Errors of a live connection still go to the handler that was in place.
int onProtocolError(Display* display, XErrorEvent* error)
{
    if (g_displayLost || connectionClosed(display)) {
        g_displayLost = true;
        return 0;
    }
    return g_previousErrorHandler != nullptr ? g_previousErrorHandler(display, error) : 0;
}

// Xlib's own handler prints its "fatal IO error" line and would return as well; ours keeps the
// report to the game's single clear message.
int onConnectionError(Display* /*display*/)
{
    g_displayLost = true;
    return 0;
}

// Returning (instead of exiting) leaves the display marked as broken: later requests are dropped.
void onConnectionErrorExit(Display* /*display*/, void* /*data*/) { g_displayLost = true; }
} // namespace

void watchDisplayConnection(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return;
    }
    XSetIOErrorHandler(&onConnectionError);
    const XErrorHandler previous = XSetErrorHandler(&onProtocolError);
    if (previous != &onProtocolError) {
        g_previousErrorHandler = previous;
    }
    XSetIOErrorExitHandler(info.info.x11.display, &onConnectionErrorExit, nullptr);
}

bool displayConnectionLost() { return g_displayLost; }

} // namespace kit::internal
