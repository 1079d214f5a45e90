#pragma once
// An open 800x600 window on the real (headless) SDL renderer that records every event record
// its callback sees and answers with `answer`.
#include "kit/Window.h"

#include "KitInternal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace kittest {

class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        const kit::Status opened = window.open(800, 600, false, "kit test");
        ASSERT_TRUE(opened) << opened.message;
        window.setEventCallback([this](kit::EventRecord& record) {
            records.push_back(record);
            return answer;
        });
    }

    void TearDown() override { window.destroy(); }

    // Resizes the real window as a user would and lets the renderer see the new size.
    void resize(int width, int height)
    {
        SDL_SetWindowSize(kit::internal::sdlWindow(), width, height);
        window.processMessages();
        records.clear();
    }

    // Pushes a raw system event for this window, as the video driver would.
    void pushButton(bool pressed, int windowX, int windowY, Uint8 button = SDL_BUTTON_LEFT, Uint8 clicks = 1)
    {
        SDL_Event e{};
        e.type = pressed ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = SDL_GetWindowID(kit::internal::sdlWindow());
        e.button.button = button;
        e.button.clicks = clicks;
        e.button.x = windowX;
        e.button.y = windowY;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }

    std::vector<kit::EventRecord> take()
    {
        window.processMessages();
        std::vector<kit::EventRecord> out;
        out.swap(records);
        return out;
    }

    kit::Window window;
    std::vector<kit::EventRecord> records;
    bool answer = true;
};

// Every channel of two 0xAARRGGBB pixels within `tolerance`.
inline ::testing::AssertionResult pixelNear(std::uint32_t actual, std::uint32_t expected, int tolerance = 2)
{
    for (int shift = 0; shift < 32; shift += 8) {
        const int a = static_cast<int>((actual >> shift) & 0xFF);
        const int e = static_cast<int>((expected >> shift) & 0xFF);
        if (std::abs(a - e) > tolerance) {
            return ::testing::AssertionFailure() << std::hex << "pixel 0x" << actual << ", expected 0x" << expected;
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace kittest
