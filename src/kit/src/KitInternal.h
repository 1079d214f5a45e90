#pragma once
// Shared inside the kit only: the current window's renderer and the registry of live pictures
// (so a device reset can drop every texture at once).
#include "kit/Event.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kit {
class Picture;

namespace internal {

// A colour factor 0..1 as a byte 0..255 (draw colours, colour and alpha mods).
inline Uint8 channel(float factor) { return static_cast<Uint8>(std::lround(std::clamp(factor, 0.0f, 1.0f) * 255.0f)); }

// The renderer of the open window, with the window's back buffer (the logical-size target
// texture) set as its render target; null when no window is open.
SDL_Renderer* renderer();
// The back buffer texture itself (render target). Null when the renderer cannot render to a
// texture: drawing then goes straight to the window, scaled into the letterbox.
SDL_Texture* backBuffer();

void registerPicture(Picture* picture);
void unregisterPicture(Picture* picture);
// Drops every registered picture's texture (device loss, or the window closing).
// It must also call dropOtherTextures(), so text faces let go of theirs at the same moments.
void dropAllPictureTextures();

// Texture holders other than pictures (text faces' glyph atlases). Each registers a function
// that destroys its textures; they are rebuilt on the next draw. Defined in TextureHolders.cpp.
using TextureDropper = void (*)(void* holder);
void registerTextureHolder(void* holder, TextureDropper drop);
void unregisterTextureHolder(void* holder);
void dropOtherTextures();

// Test seam: the largest texture side a picture may use (0: the device's own limit), so the
// splitting of pictures larger than the device allows can be tested on any renderer.
void setMaxTextureSide(int side);
// Test seam: windows opened from now on draw as on a renderer without render targets.
void forceDirectDrawing(bool direct);

// The X server connection of a window is watched (DisplayWatch.cpp): its loss is recorded instead
// of ending the process. Other video drivers have nothing to watch.
void watchDisplayConnection(SDL_Window* window);
bool displayConnectionLost();

// Key codes: ours <-> SDL's layout-dependent key codes.
Key keyFromSdl(SDL_Keycode code);
SDL_Keycode sdlFromKey(Key key);

// Input state as the window's event translation saw it. It also covers events pushed by the
// test seams, which SDL's own keyboard and mouse state never see.
struct InputState {
    bool keys[KeyCount] = {};
    std::uint32_t buttons = 0; // bit (MouseButton - 1)
    int pointerX = 0;          // logical coordinates
    int pointerY = 0;
    bool pointerKnown = false;
};
InputState& inputState();

// Window <-> logical coordinates through the current letterbox (identity without a window).
void windowToLogical(int wx, int wy, int& lx, int& ly);
void logicalToWindow(int lx, int ly, int& wx, int& wy);
SDL_Window* sdlWindow();

// Frees the system cursors made by Input (before the video subsystem goes).
void releaseCursors();

} // namespace internal
} // namespace kit
