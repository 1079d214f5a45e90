#pragma once
// Texture holders other than pictures (text faces' glyph atlases). Each registers a function
// that destroys its textures; they are rebuilt on the next draw. internal::dropAllPictureTextures()
// calls dropOtherTextures(), so a device reset or a closing window reaches them too.
namespace kit::internal {

using TextureDropper = void (*)(void* holder);
void registerTextureHolder(void* holder, TextureDropper drop);
void unregisterTextureHolder(void* holder);
void dropOtherTextures();

} // namespace kit::internal
