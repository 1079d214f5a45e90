#pragma once
// Shared inside the kit only: the current window's renderer and the registry of live pictures
// (so a device reset can drop every texture at once).
#include <SDL.h>

namespace kit {
class Picture;

namespace internal {

// The renderer of the open window, with the window's back buffer (the logical-size target
// texture) set as its render target; null when no window is open.
SDL_Renderer* renderer();
// Logical size of the back buffer.
int backBufferWidth();
int backBufferHeight();
// The back buffer texture itself (render target).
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

} // namespace internal
} // namespace kit
