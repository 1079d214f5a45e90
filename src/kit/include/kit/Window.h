#pragma once
// The game window: a logical 800x600 back buffer scaled with letterboxing to any real window
// size or the desktop. `present` shows the back buffer, pumps the system's events and hands each
// one as an EventRecord to the event callback.
#include "kit/Color.h"
#include "kit/Event.h"
#include "kit/Status.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace kit {

struct DesktopMode {
    int width = 1024;
    int height = 768;
    int depth = 32;
};

class Window {
public:
    // Answer true to let the window carry on with its default handling (for a close request:
    // mark the window as asked to quit), false to swallow the event.
    using EventCallback = std::function<bool(EventRecord&)>;

    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Opens the window with a logical size (the back buffer) and makes it the target of all
    // drawing. Works headless under SDL_VIDEODRIVER=dummy (software renderer).
    Status open(int logicalWidth, int logicalHeight, bool fullScreen, const std::string& title);
    // Destroys the window (the callback sees MessageDestroy first); safe to call twice.
    void destroy();
    bool isOpen() const;

    // The one open window, or null: pictures and text faces draw into its back buffer.
    static Window* current();

    void setEventCallback(EventCallback callback);

    // Copies the back buffer to the screen, then processes pending system events. A frame drawn
    // with the same calls as the one on the screen (over the whole back buffer, with no picture
    // changed in between) is neither drawn nor shown again: a still screen costs next to nothing.
    void present();
    // Frames shown, and frames found equal to the one on the screen, since the process started.
    std::uint64_t presentedFrames() const;
    std::uint64_t skippedFrames() const;
    // The back buffer as it stood after the draw calls that frames keep beginning with (a scene and
    // what lies placed on it) is kept; a frame that begins with the same calls starts from that
    // copy instead of drawing them. Frames that started so since the process started:
    std::uint64_t framesFromKeptCopy() const;
    // Benchmarks measure the drawing of every frame: false draws and shows each one.
    static void setSkipUnchangedFrames(bool skip);
    // Benchmarks measure the floor with and without the kept copy: false draws every call.
    static void setKeepLeadingCalls(bool keep);
    // Tests: draws the calls of the last frame shown again, one by one, into the back buffer.
    void drawLastFrameAgain();
    // Benchmarks: the draw calls of the last frame shown, and that frame drawn again into the back
    // buffer with every turned, scaled or tinted copy made a plain copy of its source (the floor).
    std::size_t lastFrameDrawCalls() const;
    void drawLastFrameAsPlainCopies();
    // Processes pending system events without presenting.
    void processMessages();

    Status setFullScreen(bool fullScreen);
    bool isFullScreen() const;
    bool isVisible() const; // shown and not minimised
    void minimise();
    void raise(); // restore when minimised and bring to the front
    void hide();
    void show();

    bool isQuitRequested() const; // closed by the user (and allowed) or destroyed
    // The connection to the display (the X server) broke: nothing shows any more and the window
    // counts as asked to quit. Noticed while processing messages.
    bool isDisplayLost() const;
    void postCloseRequest(); // as if the user had clicked the close box
    void postQuit();         // mark asked-to-quit without asking

    DesktopMode desktopMode() const;
    void setTitle(const std::string& title);
    std::string title() const;

    void setScreenSaverEnabled(bool enabled);
    static bool isScreenSaverEnabled();

    int logicalWidth() const;
    int logicalHeight() const;

    // Drawing into the back buffer.
    void clear(std::uint32_t rgb);
    void drawLine(float x1, float y1, float x2, float y2, Color color);
    void drawRect(float x1, float y1, float x2, float y2, Color color, bool filled);
    // Reads the back buffer back as 0xAARRGGBB (tests and captures).
    std::uint32_t readPixel(int x, int y) const;

    // Test seams: queue a system event as if the user or the system had caused it; it reaches
    // the callback through the same translation as a real one on the next present/processMessages.
    void injectPointerMove(int logicalX, int logicalY);
    void injectButton(MouseButton button, bool pressed, int logicalX, int logicalY, int clicks = 1);
    void injectKey(Key key, bool pressed, std::uint16_t flags = 0);
    void injectText(const std::string& utf8);
    void injectWheel(int notches, int logicalX, int logicalY);
    void injectWindowMessage(WindowMessage message, std::uint32_t param = 0);
    void injectActivation(bool active);
    // Drops every picture's texture, as when the graphics device is reset.
    void simulateDeviceLoss();
    // The desktop reports this mode instead of the display's (null: the display's again), as on a
    // machine with a small screen.
    static void simulateDesktopMode(const DesktopMode* mode);

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace kit
