/*
 * Captures the window's back buffer through kit::Picture and writes it with libpng as an 8-bit
 * RGB, non-interlaced PNG, creating the parent folder first. The function returns false if the
 * capture, opening the file, any libpng step or the final close fails.
 */
#pragma once
// Screenshots for people to look at: the window's back buffer saved as a PNG file.
#include "kit/Picture.h"

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace fixtures {

// The back buffer as an RGB PNG file.
inline bool SaveBackBuffer(const std::filesystem::path& file)
{
    kit::Picture shot;
    if (!shot.captureBackBuffer()) {
        return false;
    }
    std::filesystem::create_directories(file.parent_path());
    std::FILE* out = std::fopen(file.string().c_str(), "wb");
    if (out == nullptr) {
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back here. This branch frees the libpng structures and
    // closes the file, so a failed write leaves no open handle.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(out);
        return false;
    }
    png_init_io(png, out);
    const int width = shot.width();
    const int height = shot.height();
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(static_cast<std::size_t>(width) * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Each pixel is taken as 0x..RRGGBB. Shifting right by 16, 8 and 0 and keeping the low
            // byte gives red, green and blue in that order, and the top byte is dropped.
            const std::uint32_t p = shot.pixel(x, y);
            row[static_cast<std::size_t>(x) * 3] = static_cast<png_byte>(p >> 16);
            row[static_cast<std::size_t>(x) * 3 + 1] = static_cast<png_byte>(p >> 8);
            row[static_cast<std::size_t>(x) * 3 + 2] = static_cast<png_byte>(p);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // The result also depends on the close succeeding, because buffered bytes are only flushed to
    // disk at that point.
    return std::fclose(out) == 0;
}

} // namespace fixtures
