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
// The largest back buffer drawn: a 4K screen's.
constexpr int kMaxOutputWidth = 3840;
constexpr int kMaxOutputHeight = 2160;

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

// The first window is the logical size times the largest multiple of a half that fits in 80 % of
// the desktop (never below 1): 800x600 up to 1920x1080, 1200x900 on 2560x1440, 2000x1500 on 3840x2160.
float firstWindowFactor(int logicalWidth, int logicalHeight, const DesktopMode& desktop)
{
    float factor = 1.0f;
    while (static_cast<float>(logicalWidth) * (factor + 0.5f) <= 0.8f * static_cast<float>(desktop.width) &&
           static_cast<float>(logicalHeight) * (factor + 0.5f) <= 0.8f * static_cast<float>(desktop.height)) {
        factor += 0.5f;
    }
    return factor;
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

SDL_Rect Window::Impl::letterboxInOutput() const
{
    int w = logicalWidth;
    int h = logicalHeight;
    // The window's own pixels: the renderer would report its render target's size (the back
    // buffer) while one is set.
    if (window) {
        SDL_GetWindowSizeInPixels(window, &w, &h);
    }
    return letterbox(std::max(w, 1), std::max(h, 1));
}

bool Window::Impl::fitOutput(bool toTexture)
{
    const SDL_Rect box = letterboxInOutput();
    int w = box.w;
    int h = box.h;
    if (toTexture) {
        // Below the logical size the back buffer stays logical and the copy to the screen shrinks
        // it; beyond the largest screens drawn for, the copy enlarges it.
        if (w < logicalWidth || h < logicalHeight) {
            w = logicalWidth;
            h = logicalHeight;
        } else if (w > kMaxOutputWidth || h > kMaxOutputHeight) {
            const SDL_Rect capped = letterbox(kMaxOutputWidth, kMaxOutputHeight);
            w = capped.w;
            h = capped.h;
        }
    }
    const bool changed = w != outputWidth || h != outputHeight;
    outputWidth = w;
    outputHeight = h;
    return changed;
}

void Window::Impl::outputResized()
{
    if (!renderer) {
        return;
    }
    if (backBuffer && fitOutput(true)) {
        createBackBuffer();
        return;
    }
    applyDirectTransform();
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
        fitOutput(true);
        backBuffer =
            SDL_CreateTexture(renderer, backBufferFormat(), SDL_TEXTUREACCESS_TARGET, outputWidth, outputHeight);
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
        fitOutput(false);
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
    // Draw calls come in output pixels already: the viewport only moves them into the letterbox.
    fitOutput(false);
    SDL_RenderSetScale(renderer, 1.0f, 1.0f);
    const SDL_Rect box = letterboxInOutput();
    SDL_RenderSetViewport(renderer, &box);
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
    out.assign(static_cast<std::size_t>(outputWidth) * static_cast<std::size_t>(outputHeight), 0);
    if (backBuffer) {
        return SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), outputWidth * 4) == 0;
    }
    // Drawing went straight to the window: read its letterbox.
    bool ok = false;
    onWholeOutput([&](int ow, int oh) {
        SDL_Rect box = letterbox(ow, oh);
        box.w = std::min(box.w, outputWidth);
        box.h = std::min(box.h, outputHeight);
        ok = SDL_RenderReadPixels(renderer, &box, SDL_PIXELFORMAT_ARGB8888, out.data(), outputWidth * 4) == 0;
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
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullScreen ? static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP) : 0u);
    const float factor = firstWindowFactor(logicalWidth, logicalHeight, displayMode(0));
    d.windowedWidth = static_cast<int>(std::lround(static_cast<float>(logicalWidth) * factor));
    d.windowedHeight = static_cast<int>(std::lround(static_cast<float>(logicalHeight) * factor));
    d.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, d.windowedWidth,
                                d.windowedHeight, flags);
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
    if (fullScreen && !isFullScreen()) {
        SDL_GetWindowSize(d.window, &d.windowedWidth, &d.windowedHeight);
    }
    if (SDL_SetWindowFullscreen(d.window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        return Status::failure("window \"" + d.title + "\": cannot switch to " +
                               (fullScreen ? "full screen: " : "windowed mode: ") + SDL_GetError());
    }
    // Back in a window, the window takes the size it had before: a window manager would restore
    // it, but not every video driver or display has one.
    if (!fullScreen && d.windowedWidth > 0 && d.windowedHeight > 0) {
        SDL_SetWindowSize(d.window, d.windowedWidth, d.windowedHeight);
    }
    if (internal::placesWindowItself(d.window)) {
        SDL_Rect area{};
        SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(d.window), 0), &area);
        if (!fullScreen) {
            int w = 0;
            int h = 0;
            SDL_GetWindowSize(d.window, &w, &h);
            area = SDL_Rect{area.x + (area.w - w) / 2, area.y + (area.h - h) / 2, w, h};
        }
        internal::placeWindow(d.window, area);
    }
    d.outputResized();
    internal::frames().forgetLastFrame();
    return Status::success();
}

void Window::setWindowSize(int width, int height)
{
    Impl& d = *impl_;
    if (!d.open || !reachable(d.window) || width <= 0 || height <= 0) {
        return;
    }
    SDL_SetWindowSize(d.window, width, height);
    d.outputResized();
    internal::frames().forgetLastFrame();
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
    call.dst = SDL_FRect{0.0f, 0.0f, static_cast<float>(impl_->outputWidth), static_cast<float>(impl_->outputHeight)};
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
    const internal::OutputScale scale = internal::outputScale();
    if (scale.isOne()) {
        call.dst = SDL_FRect{x1, y1, x2, y2};
    } else {
        // Between the centres of the end pixels, as thick as a logical pixel is wide.
        call.dst = SDL_FRect{(x1 + 0.5f) * scale.x, (y1 + 0.5f) * scale.y, (x2 + 0.5f) * scale.x, (y2 + 0.5f) * scale.y};
        call.pen = SDL_FPoint{scale.x, scale.y};
    }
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
    const internal::OutputScale scale = internal::outputScale();
    call.dst = internal::toOutput(rect, scale);
    if (!scale.isOne()) {
        call.pen = SDL_FPoint{std::max(1.0f, std::round(scale.x)), std::max(1.0f, std::round(scale.y))};
    }
    internal::frames().submit(call);
}

std::uint32_t Window::readPixel(int x, int y) const
{
    const Impl& d = *impl_;
    if (!d.renderer || x < 0 || y < 0 || x >= d.logicalWidth || y >= d.logicalHeight) {
        return 0;
    }
    // The output pixel at the logical pixel's centre.
    const int ox = std::min(d.outputWidth - 1, (2 * x + 1) * d.outputWidth / (2 * d.logicalWidth));
    const int oy = std::min(d.outputHeight - 1, (2 * y + 1) * d.outputHeight / (2 * d.logicalHeight));
    return readOutputPixel(ox, oy);
}

std::uint32_t Window::readOutputPixel(int x, int y) const
{
    const Impl& d = *impl_;
    if (!d.renderer || x < 0 || y < 0 || x >= d.outputWidth || y >= d.outputHeight) {
        return 0;
    }
    internal::frames().drawWaiting();
    SDL_Rect rect{x, y, 1, 1};
    if (!d.backBuffer) {
        const SDL_Rect box = d.letterboxInOutput();
        rect.x += box.x;
        rect.y += box.y;
    }
    std::uint32_t pixel = 0;
    if (d.backBuffer) {
        return SDL_RenderReadPixels(d.renderer, &rect, SDL_PIXELFORMAT_ARGB8888, &pixel, 4) == 0 ? pixel : 0;
    }
    bool ok = false;
    d.onWholeOutput([&](int, int) {
        ok = SDL_RenderReadPixels(d.renderer, &rect, SDL_PIXELFORMAT_ARGB8888, &pixel, 4) == 0;
    });
    return ok ? pixel : 0;
}

int Window::outputWidth() const { return impl_->outputWidth; }

int Window::outputHeight() const { return impl_->outputHeight; }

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

OutputScale outputScale()
{
    if (!g_current) {
        return OutputScale{};
    }
    const Window::Impl& d = g_current->impl();
    return OutputScale{static_cast<float>(d.outputWidth) / static_cast<float>(d.logicalWidth),
                       static_cast<float>(d.outputHeight) / static_cast<float>(d.logicalHeight)};
}

SDL_FRect toOutput(const SDL_FRect& logical, OutputScale scale)
{
    if (scale.isOne()) {
        return logical;
    }
    const float left = std::round(logical.x * scale.x);
    const float top = std::round(logical.y * scale.y);
    const float right = std::round((logical.x + logical.w) * scale.x);
    const float bottom = std::round((logical.y + logical.h) * scale.y);
    return SDL_FRect{left, top, right - left, bottom - top};
}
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
