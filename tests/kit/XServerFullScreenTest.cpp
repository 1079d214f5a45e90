// Full screen in a real X server (Xvfb at 1280x1024) with no window manager, which nobody answers
// a full-screen request in: the screen must still show the whole logical screen, letterboxed, at
// the screen's own resolution. The screen's picture, scaled down to 800x600, is compared with the
// same drawing at 800x600.
#include "kit/Picture.h"
#include "kit/TextFace.h"
#include "kit/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

// Xlib last: its macros (None, Bool, Status) would break the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kScreenW = 1280;
constexpr int kScreenH = 1024;
constexpr int kBoxW = 1280; // the 4:3 letterbox on a 5:4 screen
constexpr int kBoxH = 960;
constexpr int kBoxTop = (kScreenH - kBoxH) / 2;

// An Xvfb of our own. Other tests and programs may start servers at the same moment, so a server
// that finds its number taken exits and the next number is tried; the number is ours once its
// lock file names our server's process and a client can connect.
class VirtualScreen {
public:
    VirtualScreen(int width, int height)
    {
        const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
        for (int n = 140; n < 180 && m_display.empty(); ++n) {
            const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
            if (::access(lock.c_str(), F_OK) == 0) {
                continue;
            }
            const std::string name = ":" + std::to_string(n);
            m_server = ::fork();
            if (m_server == 0) {
                std::FILE* quiet = std::fopen("/dev/null", "w");
                if (quiet != nullptr) {
                    ::dup2(::fileno(quiet), 2);
                }
                ::execlp("Xvfb", "Xvfb", name.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                         static_cast<char*>(nullptr));
                ::_exit(127);
            }
            for (int attempt = 0; attempt < 100 && m_display.empty(); ++attempt) {
                if (::waitpid(m_server, nullptr, WNOHANG) == m_server) {
                    m_server = -1; // lost the number to another server
                    break;
                }
                std::FILE* owner = std::fopen(lock.c_str(), "r");
                long pid = 0;
                const bool ours = owner != nullptr && std::fscanf(owner, "%ld", &pid) == 1 && pid == m_server;
                if (owner != nullptr) {
                    std::fclose(owner);
                }
                if (ours) {
                    if (Display* probe = XOpenDisplay(name.c_str())) {
                        XCloseDisplay(probe);
                        m_display = name;
                    }
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            if (m_display.empty() && m_server > 0) {
                ::kill(m_server, SIGTERM);
                ::waitpid(m_server, nullptr, 0);
                m_server = -1;
            }
        }
    }
    ~VirtualScreen()
    {
        if (m_server > 0) {
            ::kill(m_server, SIGTERM);
            ::waitpid(m_server, nullptr, 0);
        }
    }
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;

    const std::string& display() const { return m_display; }

private:
    pid_t m_server = -1;
    std::string m_display;
};

// The X screen's pixels, 0xRRGGBB.
std::vector<std::uint32_t> grabScreen(const std::string& name)
{
    std::vector<std::uint32_t> out;
    Display* display = XOpenDisplay(name.c_str());
    if (display == nullptr) {
        return out;
    }
    XImage* image = XGetImage(display, DefaultRootWindow(display), 0, 0, kScreenW, kScreenH, AllPlanes, ZPixmap);
    if (image != nullptr) {
        out.resize(static_cast<std::size_t>(kScreenW) * kScreenH);
        for (int y = 0; y < kScreenH; ++y) {
            for (int x = 0; x < kScreenW; ++x) {
                out[static_cast<std::size_t>(y) * kScreenW + x] = XGetPixel(image, x, y) & 0xFFFFFFu;
            }
        }
        XDestroyImage(image);
    }
    XCloseDisplay(display);
    return out;
}

// A scene with something in every part of the screen: quadrants, a frame, a picture and text.
void drawScene(kit::Window& window, kit::Picture& picture, kit::TextFace& face)
{
    window.clear(0x203040);
    window.drawRect(0, 0, 400, 300, kit::Color{0.8f, 0.2f, 0.2f, 1}, true);
    window.drawRect(400, 300, 800, 600, kit::Color{0.2f, 0.7f, 0.3f, 1}, true);
    window.drawRect(20, 20, 780, 580, kit::Color{1, 1, 0, 1}, false);
    window.drawLine(0, 0, 799, 599, kit::Color{1, 1, 1, 1});
    picture.blitStretched(0, 0, 16, 16, 500, 60, 740, 240);
    face.draw("Whole screen", 400, 420, kit::Align::Centre);
}

void presentFor(kit::Window& window, int milliseconds, const std::function<void()>& draw)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < until) {
        draw();
        window.present();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// The whole check, in a child process of its own: the X11 video driver's libraries (D-Bus among
// them) leave buffers behind that the leak checker would blame on the test at exit.
void CheckFullScreenWithoutAWindowManager()
{
    VirtualScreen screen(kScreenW, kScreenH);
    ASSERT_FALSE(screen.display().empty()) << "Xvfb did not start";
    ::setenv("DISPLAY", screen.display().c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "x11", 1);

    kit::Window window;
    const auto opened = window.open(800, 600, false, "full screen test");
    ASSERT_TRUE(opened) << opened.message;
    std::vector<std::uint32_t> gradient(16 * 16);
    for (int i = 0; i < 256; ++i) {
        gradient[static_cast<std::size_t>(i)] = 0xFF000000u | static_cast<std::uint32_t>((i % 16) * 16) << 16 |
                                                static_cast<std::uint32_t>((i / 16) * 16);
    }
    kit::Picture picture;
    ASSERT_TRUE(picture.fromPixels(gradient.data(), 16, 16, false));
    picture.setFiltered(true);
    kit::TextFace face;
    ASSERT_TRUE(face.load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 40));
    face.setColor(kit::Color{1, 1, 1, 1});
    const auto draw = [&] { drawScene(window, picture, face); };

    ASSERT_EQ(window.outputWidth(), 800);
    draw();
    kit::Picture reference;
    ASSERT_TRUE(reference.captureBackBuffer());

    ASSERT_TRUE(window.setFullScreen(true));
    presentFor(window, 800, draw);
    EXPECT_TRUE(window.isFullScreen());
    EXPECT_EQ(window.outputWidth(), kBoxW);
    EXPECT_EQ(window.outputHeight(), kBoxH);
    const std::vector<std::uint32_t> shown = grabScreen(screen.display());
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(kScreenW) * kScreenH);

    // The bars above and below are black.
    for (int y : {0, kBoxTop - 1, kBoxTop + kBoxH, kScreenH - 1}) {
        for (int x : {0, 640, kScreenW - 1}) {
            EXPECT_EQ(shown[static_cast<std::size_t>(y) * kScreenW + x], 0u) << x << "," << y;
        }
    }
    // The letterbox scaled to 800x600 (each logical pixel the mean of the 1.6 x 1.6 screen pixels
    // it covers, sampled as the 2x2 around its centre) against the 800x600 drawing.
    double total = 0.0;
    int badBlocks = 0;
    for (int by = 0; by < 600; by += 20) {
        for (int bx = 0; bx < 800; bx += 20) {
            double blockError = 0.0;
            for (int y = by; y < by + 20; ++y) {
                for (int x = bx; x < bx + 20; ++x) {
                    const int sx = (2 * x + 1) * kBoxW / 1600;
                    const int sy = kBoxTop + (2 * y + 1) * kBoxH / 1200;
                    const std::uint32_t want = reference.pixel(x, y);
                    for (int shift : {0, 8, 16}) {
                        int sum = 0;
                        for (int dy = -1; dy <= 0; ++dy) {
                            for (int dx = -1; dx <= 0; ++dx) {
                                sum += static_cast<int>(
                                    (shown[static_cast<std::size_t>(sy + dy) * kScreenW + (sx + dx)] >> shift) & 0xFF);
                            }
                        }
                        blockError += std::abs(sum / 4 - static_cast<int>((want >> shift) & 0xFF));
                    }
                }
            }
            blockError /= 20.0 * 20.0 * 3.0;
            total += blockError;
            badBlocks += blockError > 24.0 ? 1 : 0;
        }
    }
    const double mean = total / (40.0 * 30.0);
    EXPECT_LT(mean, 4.0) << "mean difference per channel";
    EXPECT_LE(badBlocks, 3) << "20x20 blocks that differ much";

    ASSERT_TRUE(window.setFullScreen(false));
    presentFor(window, 300, draw);
    EXPECT_EQ(window.outputWidth(), 800);
    window.destroy();
}

TEST(XServerFullScreenTest, WithoutAWindowManagerFullScreenShowsTheWholeScreenLetterboxed)
{
    if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "Xvfb is missing (scripts/install-deps installs it): no real X server test";
    }
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        GTEST_SKIP() << "the video system already runs another driver in this process (ctest runs each test alone)";
    }
    EXPECT_EXIT(
        {
            CheckFullScreenWithoutAWindowManager();
            std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
