#include "FrameRecorder.h"
#include "KitInternal.h"
#include "WindowImpl.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace kit {
namespace {
Window* g_current = nullptr;
bool g_forceDirect = false;

// A window whose display is gone takes no more requests: the X server's answers that SDL waits
// for (a mapped or unmapped window, a new size) would never come.
bool reachable(SDL_Window* window) { return window != nullptr && !internal::displayConnectionLost(); }

using internal::channel;

// Start-up benchmarks time the process up to its n-th frame on the screen (QD_EXIT_AFTER_FRAME=n).
void exitAfterFrameIfAsked(std::uint64_t presented)
{
    static const long wanted = [] {
        const char* text = std::getenv("QD_EXIT_AFTER_FRAME");
        return text != nullptr ? std::strtol(text, nullptr, 10) : 0L;
    }();
    if (wanted > 0 && presented == static_cast<std::uint64_t>(wanted)) {
        std::_Exit(0);
    }
}

SDL_FRect normalised(float x1, float y1, float x2, float y2)
{
    return SDL_FRect{std::min(x1, x2), std::min(y1, y2), std::fabs(x2 - x1), std::fabs(y2 - y1)};
}
} // namespace

namespace {
std::optional<DesktopMode>& simulatedDesktopMode()
{
    static std::optional<DesktopMode> mode;
    return mode;
}
} // namespace

void Window::simulateDesktopMode(const DesktopMode* mode)
{
    simulatedDesktopMode() = mode != nullptr ? std::optional<DesktopMode>(*mode) : std::nullopt;
}

DesktopMode displayMode(int displayIndex)
{
    if (simulatedDesktopMode()) {
        return *simulatedDesktopMode();
    }
    DesktopMode mode;
    // Video stays initialised once asked for: SDL's X11 driver cannot start a second time in a
    // process, and a second start would quietly fall back to drawing off screen.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return mode;
    }
    SDL_DisplayMode m{};
    if (SDL_GetDesktopDisplayMode(std::max(displayIndex, 0), &m) == 0) {
        mode.width = m.w;
        mode.height = m.h;
        const int bits = static_cast<int>(SDL_BITSPERPIXEL(m.format));
        mode.depth = bits == 24 ? 32 : bits;
    }
    return mode;
}

// ---- Impl -----------------------------------------------------------------------------------

SDL_Rect Window::Impl::letterbox(int outputWidth, int outputHeight) const
{
    const double scale =
        std::min(static_cast<double>(outputWidth) / logicalWidth, static_cast<double>(outputHeight) / logicalHeight);
    const int w = std::max(1, static_cast<int>(std::lround(logicalWidth * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(logicalHeight * scale)));
    return SDL_Rect{(outputWidth - w) / 2, (outputHeight - h) / 2, w, h};
}

SDL_Rect Window::Impl::letterboxInWindow() const
{
    int w = logicalWidth;
    int h = logicalHeight;
    if (window) {
        SDL_GetWindowSize(window, &w, &h);
    }
    return letterbox(std::max(w, 1), std::max(h, 1));
}

Uint32 Window::Impl::backBufferFormat() const
{
    // The software renderer scales the back buffer into the window's surface at every present;
    // in the surface's own format it does so directly, where another format costs a whole-screen
    // temporary and a conversion each frame. Blending gives the same colours either way (the
    // back buffer's alpha is never shown), so only an XRGB window is matched.
    SDL_RendererInfo info{};
    if (window && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0 &&
        SDL_GetWindowPixelFormat(window) == SDL_PIXELFORMAT_RGB888) {
        return SDL_PIXELFORMAT_RGB888;
    }
    return SDL_PIXELFORMAT_ARGB8888;
}

bool Window::Impl::createBackBuffer()
{
    internal::frames().texturesChanging();
    internal::frames().forgetLastFrame();
    internal::frames().dropKeptCopy();
    if (backBuffer) {
        SDL_DestroyTexture(backBuffer);
        backBuffer = nullptr;
    }
    if (!g_forceDirect && SDL_RenderTargetSupported(renderer)) {
        backBuffer =
            SDL_CreateTexture(renderer, backBufferFormat(), SDL_TEXTUREACCESS_TARGET, logicalWidth, logicalHeight);
    }
    if (backBuffer) {
        // Copied to the window as it is; its own alpha must not show the black bars through.
        SDL_SetTextureBlendMode(backBuffer, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(backBuffer, SDL_ScaleModeLinear);
        if (SDL_SetRenderTarget(renderer, backBuffer) != 0) {
            SDL_DestroyTexture(backBuffer);
            backBuffer = nullptr;
        }
    }
    if (!backBuffer) {
        SDL_SetRenderTarget(renderer, nullptr);
    }
    applyDirectTransform();
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return backBuffer != nullptr;
}

void Window::Impl::applyDirectTransform()
{
    if (backBuffer || !renderer) {
        return;
    }
    int ow = 0;
    int oh = 0;
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_RenderSetScale(renderer, 1.0f, 1.0f);
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    const SDL_Rect box = letterbox(std::max(ow, 1), std::max(oh, 1));
    const float scale = static_cast<float>(box.w) / static_cast<float>(logicalWidth);
    // The viewport is given in scaled units.
    const SDL_Rect viewport{static_cast<int>(std::lround(box.x / scale)), static_cast<int>(std::lround(box.y / scale)),
                            logicalWidth, logicalHeight};
    SDL_RenderSetScale(renderer, scale, scale);
    SDL_RenderSetViewport(renderer, &viewport);
}

void Window::Impl::resetDevice()
{
    internal::dropAllPictureTextures();
    if (renderer) {
        createBackBuffer();
    }
}

bool Window::Impl::readBackBuffer(std::vector<std::uint32_t>& out) const
{
    if (!renderer) {
        return false;
    }
    internal::frames().drawWaiting();
    out.assign(static_cast<std::size_t>(logicalWidth) * static_cast<std::size_t>(logicalHeight), 0);
    if (backBuffer) {
        return SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), logicalWidth * 4) == 0;
    }
    // Drawing went straight to the window: read the letterbox and sample it down to logical size.
    bool ok = false;
    onWholeOutput([&](int ow, int oh) {
        std::vector<std::uint32_t> screen(static_cast<std::size_t>(ow) * static_cast<std::size_t>(oh));
        ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, screen.data(), ow * 4) == 0;
        const SDL_Rect box = letterbox(ow, oh);
        for (int y = 0; ok && y < logicalHeight; ++y) {
            const int oy = std::min(oh - 1, box.y + y * box.h / logicalHeight);
            for (int x = 0; x < logicalWidth; ++x) {
                const int ox = std::min(ow - 1, box.x + x * box.w / logicalWidth);
                out[static_cast<std::size_t>(y) * logicalWidth + x] = screen[static_cast<std::size_t>(oy) * ow + ox];
            }
        }
    });
    return ok;
}

// ---- Window ---------------------------------------------------------------------------------

Window::Window() : impl_(std::make_unique<Impl>()) {}

Window::~Window() { destroy(); }

Window* Window::current() { return g_current; }

Status Window::open(int logicalWidth, int logicalHeight, bool fullScreen, const std::string& title)
{
    if (impl_->open) {
        return Status::failure("window \"" + title + "\": already open");
    }
    if (g_current) {
        return Status::failure("window \"" + title + "\": another window is already open");
    }
    if (logicalWidth <= 0 || logicalHeight <= 0) {
        return Status::failure("window \"" + title + "\": invalid size " + std::to_string(logicalWidth) + "x" +
                               std::to_string(logicalHeight));
    }
    // Closing our only window is a close request to the game, not a quit of its own; and the
    // game decides about the screen saver itself.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return Status::failure("window \"" + title + "\": cannot start the video system: " + SDL_GetError());
    }
    Impl& d = *impl_;
    d.logicalWidth = logicalWidth;
    d.logicalHeight = logicalHeight;
    d.title = title;
    d.quitRequested = false;
    d.pointerInside = false;
    const Uint32 flags = SDL_WINDOW_RESIZABLE | (fullScreen ? static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP) : 0u);
    d.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, logicalWidth,
                                logicalHeight, flags);
    if (!d.window) {
        Status failed = Status::failure("window \"" + title + "\": cannot create the window: " + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return failed;
    }
    // Watched from the moment the window exists: creating a GL renderer can take seconds on a busy
    // machine, and a server lost meanwhile must not end the process from inside the GL library.
    internal::watchDisplayConnection(d.window);
    d.renderer = SDL_CreateRenderer(d.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!d.renderer) {
        d.renderer = SDL_CreateRenderer(d.window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!d.renderer) {
        d.renderer = SDL_CreateRenderer(d.window, -1, 0);
    }
    if (!d.renderer) {
        Status failed = Status::failure("window \"" + title + "\": cannot create a renderer: " + SDL_GetError());
        SDL_DestroyWindow(d.window);
        d.window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return failed;
    }
    internal::frames().reset();
    d.createBackBuffer();
    d.displayLost = false;
    d.primaryMode = displayMode(0);
    // Leftovers of an earlier window must not reach this one's callback.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    internal::inputState() = internal::InputState{};
    SDL_StartTextInput();
    d.open = true;
    g_current = this;
    return Status::success();
}

void Window::destroy()
{
    Impl& d = *impl_;
    if (!d.open || d.destroying) {
        return;
    }
    d.destroying = true;
    EventRecord record;
    record.message = MessageDestroy;
    d.fillPointer(record);
    d.deliver(record);
    d.quitRequested = true;
    internal::frames().reset(); // what waits is never drawn into a window that goes
    internal::dropAllPictureTextures();
    internal::releaseCursors();
    SDL_StopTextInput();
    if (d.backBuffer) {
        SDL_DestroyTexture(d.backBuffer);
        d.backBuffer = nullptr;
    }
    // Without a display the window, its renderer and the video system are left to the process's
    // end: taking them down waits for answers of a server that is gone.
    if (!internal::displayConnectionLost()) {
        SDL_DestroyRenderer(d.renderer);
        SDL_DestroyWindow(d.window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    d.renderer = nullptr;
    d.window = nullptr;
    internal::inputState() = internal::InputState{};
    d.open = false;
    d.destroying = false;
    if (g_current == this) {
        g_current = nullptr;
    }
}

bool Window::isOpen() const { return impl_->open; }

void Window::setEventCallback(EventCallback callback) { impl_->callback = std::move(callback); }

void Window::present()
{
    Impl& d = *impl_;
    if (!d.open) {
        return;
    }
    // A frame equal to the one on the screen is not shown again; the events are still processed.
    if (!internal::frames().endFrame(d.backBuffer != nullptr)) {
        processMessages();
        return;
    }
    if (d.backBuffer) {
        SDL_SetRenderTarget(d.renderer, nullptr);
        SDL_SetRenderDrawColor(d.renderer, 0, 0, 0, 255);
        SDL_RenderClear(d.renderer);
        int ow = 0;
        int oh = 0;
        SDL_GetRendererOutputSize(d.renderer, &ow, &oh);
        const SDL_Rect box = d.letterbox(std::max(ow, 1), std::max(oh, 1));
        SDL_RenderCopy(d.renderer, d.backBuffer, nullptr, &box);
        SDL_RenderPresent(d.renderer);
        SDL_SetRenderTarget(d.renderer, d.backBuffer);
    } else {
        // Only the letterbox was drawn; the bars are painted black every time.
        d.onWholeOutput([&d](int ow, int oh) {
            const SDL_Rect box = d.letterbox(ow, oh);
            const SDL_Rect bars[] = {{0, 0, ow, box.y},
                                     {0, box.y + box.h, ow, oh - box.y - box.h},
                                     {0, box.y, box.x, box.h},
                                     {box.x + box.w, box.y, ow - box.x - box.w, box.h}};
            SDL_SetRenderDrawColor(d.renderer, 0, 0, 0, 255);
            for (const SDL_Rect& bar : bars) {
                if (bar.w > 0 && bar.h > 0) { // an empty rectangle would still paint a line
                    SDL_RenderFillRect(d.renderer, &bar);
                }
            }
        });
        SDL_RenderPresent(d.renderer);
        d.applyDirectTransform();
    }
    exitAfterFrameIfAsked(internal::frames().framesPresented());
    processMessages();
}

Status Window::setFullScreen(bool fullScreen)
{
    Impl& d = *impl_;
    if (!d.open) {
        return Status::failure("window \"" + d.title + "\": not open");
    }
    if (!reachable(d.window)) {
        return Status::failure("window \"" + d.title + "\": the display is gone");
    }
    if (SDL_SetWindowFullscreen(d.window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        return Status::failure("window \"" + d.title + "\": cannot switch to " +
                               (fullScreen ? "full screen: " : "windowed mode: ") + SDL_GetError());
    }
    d.applyDirectTransform();
    internal::frames().forgetLastFrame();
    return Status::success();
}

bool Window::isFullScreen() const
{
    return impl_->window && (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN) != 0;
}

bool Window::isVisible() const
{
    if (!impl_->window) {
        return false;
    }
    const Uint32 flags = SDL_GetWindowFlags(impl_->window);
    return (flags & SDL_WINDOW_SHOWN) != 0 && (flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

void Window::minimise()
{
    if (reachable(impl_->window)) {
        SDL_MinimizeWindow(impl_->window);
    }
}

void Window::raise()
{
    if (!reachable(impl_->window)) {
        return;
    }
    if (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_MINIMIZED) {
        SDL_RestoreWindow(impl_->window);
    }
    SDL_ShowWindow(impl_->window);
    SDL_RaiseWindow(impl_->window);
}

void Window::hide()
{
    if (reachable(impl_->window)) {
        SDL_HideWindow(impl_->window);
    }
}

void Window::show()
{
    if (reachable(impl_->window)) {
        SDL_ShowWindow(impl_->window);
    }
}

bool Window::isQuitRequested() const { return impl_->quitRequested; }

bool Window::isDisplayLost() const { return impl_->displayLost || internal::displayConnectionLost(); }

void Window::postQuit() { impl_->quitRequested = true; }

DesktopMode Window::desktopMode() const
{
    return displayMode(impl_->window ? SDL_GetWindowDisplayIndex(impl_->window) : 0);
}

void Window::setTitle(const std::string& title)
{
    impl_->title = title;
    if (reachable(impl_->window)) {
        SDL_SetWindowTitle(impl_->window, title.c_str());
    }
}

std::string Window::title() const { return impl_->title; }

void Window::setScreenSaverEnabled(bool enabled)
{
    if (enabled) {
        SDL_EnableScreenSaver();
    } else {
        SDL_DisableScreenSaver();
    }
}

bool Window::isScreenSaverEnabled() { return SDL_IsScreenSaverEnabled() == SDL_TRUE; }

int Window::logicalWidth() const { return impl_->logicalWidth; }

int Window::logicalHeight() const { return impl_->logicalHeight; }

void Window::clear(std::uint32_t rgb)
{
    if (!impl_->renderer) {
        return;
    }
    internal::DrawCall call;
    call.kind = internal::DrawCall::Kind::Clear;
    call.colour = SDL_Color{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb), 255};
    call.direct = impl_->backBuffer == nullptr;
    call.dst = SDL_FRect{0.0f, 0.0f, static_cast<float>(impl_->logicalWidth), static_cast<float>(impl_->logicalHeight)};
    call.coversAll = true;
    internal::frames().submit(call);
}

void Window::drawLine(float x1, float y1, float x2, float y2, Color color)
{
    if (!impl_->renderer) {
        return;
    }
    internal::DrawCall call;
    call.kind = internal::DrawCall::Kind::Line;
    call.colour = SDL_Color{channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
    call.dst = SDL_FRect{x1, y1, x2, y2};
    internal::frames().submit(call);
}

void Window::drawRect(float x1, float y1, float x2, float y2, Color color, bool filled)
{
    if (!impl_->renderer) {
        return;
    }
    const SDL_FRect rect = normalised(x1, y1, x2, y2);
    if (rect.w <= 0.0f || rect.h <= 0.0f) {
        return;
    }
    internal::DrawCall call;
    call.kind = filled ? internal::DrawCall::Kind::FilledRect : internal::DrawCall::Kind::Rect;
    call.colour = SDL_Color{channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
    call.dst = rect;
    internal::frames().submit(call);
}

std::uint32_t Window::readPixel(int x, int y) const
{
    const Impl& d = *impl_;
    if (!d.renderer || x < 0 || y < 0 || x >= d.logicalWidth || y >= d.logicalHeight) {
        return 0;
    }
    if (d.backBuffer) {
        internal::frames().drawWaiting();
        SDL_Rect rect{x, y, 1, 1};
        std::uint32_t pixel = 0;
        return SDL_RenderReadPixels(d.renderer, &rect, SDL_PIXELFORMAT_ARGB8888, &pixel, 4) == 0 ? pixel : 0;
    }
    std::vector<std::uint32_t> all;
    return d.readBackBuffer(all) ? all[static_cast<std::size_t>(y) * d.logicalWidth + x] : 0;
}

void Window::simulateDeviceLoss() { impl_->resetDevice(); }

void Window::setSkipUnchangedFrames(bool skip) { internal::FrameRecorder::setSkipping(skip); }

void Window::setKeepLeadingCalls(bool keep) { internal::FrameRecorder::setKeeping(keep); }

std::uint64_t Window::framesFromKeptCopy() const { return internal::frames().framesFromKeptCopy(); }

void Window::drawLastFrameAgain()
{
    internal::frames().drawWaiting();
    internal::frames().drawShownAgain();
}

std::uint64_t Window::presentedFrames() const { return internal::frames().framesPresented(); }

std::uint64_t Window::skippedFrames() const { return internal::frames().framesSkipped(); }

std::size_t Window::lastFrameDrawCalls() const { return internal::frames().lastFrame().size(); }

void Window::drawLastFrameAsPlainCopies()
{
    internal::frames().drawWaiting();
    internal::frames().drawShownAsPlainCopies();
}

// ---- kit-internal access to the current window ---------------------------------------------------

namespace internal {

void forceDirectDrawing(bool direct) { g_forceDirect = direct; }

SDL_Renderer* renderer() { return g_current ? g_current->impl().renderer : nullptr; }
SDL_Texture* backBuffer() { return g_current ? g_current->impl().backBuffer : nullptr; }
SDL_Window* sdlWindow() { return g_current ? g_current->impl().window : nullptr; }

void windowToLogical(int wx, int wy, int& lx, int& ly)
{
    if (!g_current) {
        lx = wx;
        ly = wy;
        return;
    }
    const Window::Impl& d = g_current->impl();
    const SDL_Rect box = d.letterboxInWindow();
    lx = static_cast<int>(std::floor(static_cast<double>(wx - box.x) * d.logicalWidth / box.w));
    ly = static_cast<int>(std::floor(static_cast<double>(wy - box.y) * d.logicalHeight / box.h));
}

void logicalToWindow(int lx, int ly, int& wx, int& wy)
{
    if (!g_current) {
        wx = lx;
        wy = ly;
        return;
    }
    const Window::Impl& d = g_current->impl();
    const SDL_Rect box = d.letterboxInWindow();
    // The first window pixel whose left (top) edge lies in the logical pixel, so that mapping
    // back gives the same pixel at any scale of 1 or more (the centre rounded down can fall into
    // the logical pixel before it, e.g. 218 -> 279 -> 217 at 1024 wide).
    wx = box.x + static_cast<int>(std::ceil(static_cast<double>(lx) * box.w / d.logicalWidth));
    wy = box.y + static_cast<int>(std::ceil(static_cast<double>(ly) * box.h / d.logicalHeight));
}

} // namespace internal
} // namespace kit
