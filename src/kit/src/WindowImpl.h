#pragma once
// The window's state, shared by its files (Window.cpp: life, drawing, presenting;
// WindowEvents.cpp: event translation and the test seams).
#include "kit/Window.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kit {

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* backBuffer = nullptr; // null when the renderer cannot render to a texture
    int logicalWidth = 800;
    int logicalHeight = 600;
    EventCallback callback;
    bool open = false;
    bool destroying = false;
    bool quitRequested = false;
    bool displayLost = false;
    std::string title;
    DesktopMode primaryMode; // last seen mode of the primary display (display-change detection)
    bool pointerInside = false;

    // The logical area's place in an output of the given size: aspect kept, centred.
    SDL_Rect letterbox(int outputWidth, int outputHeight) const;
    SDL_Rect letterboxInWindow() const;
    bool createBackBuffer();
    Uint32 backBufferFormat() const;
    // Without a back buffer texture, drawing goes to the window through viewport and scale.
    void applyDirectTransform();
    // Runs `draw` with the window's whole output as the target area, unscaled.
    template <typename Draw>
    void onWholeOutput(Draw draw) const
    {
        SDL_Rect viewport;
        float sx = 1.0f;
        float sy = 1.0f;
        SDL_RenderGetViewport(renderer, &viewport);
        SDL_RenderGetScale(renderer, &sx, &sy);
        SDL_RenderSetViewport(renderer, nullptr);
        SDL_RenderSetScale(renderer, 1.0f, 1.0f);
        int ow = 0;
        int oh = 0;
        SDL_GetRendererOutputSize(renderer, &ow, &oh);
        draw(std::max(ow, 1), std::max(oh, 1));
        SDL_RenderSetScale(renderer, sx, sy);
        SDL_RenderSetViewport(renderer, &viewport);
    }
    // Every texture is gone (device reset): pictures re-upload, the back buffer starts black.
    void resetDevice();
    // Logical-size copy of what has been drawn, 0xAARRGGBB.
    bool readBackBuffer(std::vector<std::uint32_t>& out) const;

    // Event translation (WindowEvents.cpp).
    void translate(Window& owner, const SDL_Event& event);
    bool deliver(EventRecord& record);
    void deliverMessage(Window& owner, WindowMessage message, std::uint32_t param);
    void setPointer(int windowX, int windowY, EventRecord& record);
    void fillPointer(EventRecord& record) const;
    std::uint32_t windowId() const;
    bool pushEvent(SDL_Event& event) const;
};

// Mode of a display; depth 24 is reported as 32 (the pixels are 32-bit either way).
DesktopMode displayMode(int displayIndex);

} // namespace kit
