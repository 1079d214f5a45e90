#pragma once
// Writes test pictures to files through SDL_image (the kit itself only reads them).
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kittest {

inline bool savePicture(const std::string& path, const std::vector<std::uint32_t>& argb, int w, int h,
                        bool jpeg = false)
{
    std::vector<std::uint32_t> copy = argb;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(copy.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        return false;
    }
    const int rc = jpeg ? IMG_SaveJPG(surface, path.c_str(), 100) : IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    return rc == 0;
}

} // namespace kittest
