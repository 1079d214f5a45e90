// The PNG pixel stream inside sprite image files, read through libpng from memory.
#include "hlxHliReader.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

struct PngSource {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t position;
    const char* fileName;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t count)
{
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    if (count > source->size - source->position) {
        png_error(png, "the sprite file ends inside its PNG stream");
    }
    std::memcpy(out, source->data + source->position, count);
    source->position += count;
}

// The caller turns the jump into the library-error answer, which names the file.
[[noreturn]] void OnPngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }

void OnPngWarning(png_structp png, png_const_charp message)
{
    const auto* source = static_cast<const PngSource*>(png_get_error_ptr(png));
    std::fprintf(stderr, "%s: libpng warning: %s\n", source->fileName, message);
}

std::uint32_t PixelFromRow(const png_byte* p, int bytesPerPixel)
{
    if (bytesPerPixel >= 4) {
        return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
               (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
    }
    if (bytesPerPixel == 3) {
        return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
               (static_cast<std::uint32_t>(p[2]) << 16);
    }
    const std::uint32_t grey = p[0]; // 8 and 16 bits: the first byte is the grey level
    return grey | (grey << 8) | (grey << 16);
}

// Everything between setjmp and the last libpng call keeps to plain values, so a jump back from
// the error handler leaves nothing half-built. `row` is allocated by the caller for the widest row.
int ReadRows(png_structp png, png_infop info, std::uint32_t width, std::uint32_t height, std::uint32_t* pixels,
             png_byte* row, std::size_t rowCapacity, std::uint64_t* pixelsRead)
{
    if (setjmp(png_jmpbuf(png))) {
        return HLX_HLI_PNG_LIBRARY_ERROR;
    }
    png_read_info(png, info);
    png_uint_32 pngWidth = 0;
    png_uint_32 pngHeight = 0;
    int bitDepth = 0;
    int colorType = 0;
    int interlace = 0;
    png_get_IHDR(png, info, &pngWidth, &pngHeight, &bitDepth, &colorType, &interlace, nullptr, nullptr);
    if (pngWidth != width || pngHeight != height) {
        return HLX_HLI_PNG_BAD_ARGUMENT;
    }
    // Interlaced rows arrive in passes; reading them once in order would mix them up.
    if (interlace != PNG_INTERLACE_NONE) {
        return HLX_HLI_PNG_BAD_ARGUMENT;
    }
    const int pixelDepth = png_get_channels(png, info) * bitDepth;
    if (pixelDepth != 32 && pixelDepth != 24 && pixelDepth != 16 && pixelDepth != 8) {
        return HLX_HLI_PNG_BAD_ARGUMENT;
    }
    const int bytesPerPixel = pixelDepth / 8;
    if (png_get_rowbytes(png, info) > rowCapacity) {
        return HLX_HLI_PNG_BAD_ARGUMENT;
    }
    for (std::uint32_t y = 0; y < height; ++y) {
        png_read_row(png, row, nullptr);
        std::uint32_t* out = pixels + static_cast<std::size_t>(y) * width;
        for (std::uint32_t x = 0; x < width; ++x) {
            out[x] = PixelFromRow(row + static_cast<std::size_t>(x) * bytesPerPixel, bytesPerPixel);
        }
        *pixelsRead += width;
    }
    png_read_end(png, nullptr);
    return HLX_HLI_PNG_OK;
}

} // namespace

int HLXReadHliPngPixels(const std::uint8_t* data, std::size_t size, std::uint32_t width, std::uint32_t height,
                        std::uint32_t* pixels, std::uint64_t& ref_pixelsRead, const char* fileName)
{
    ref_pixelsRead = 0;
    if (data == nullptr && size != 0) {
        return HLX_HLI_PNG_NO_FILE;
    }
    if (pixels == nullptr || width == 0) {
        return HLX_HLI_PNG_BAD_ARGUMENT;
    }
    PngSource source{data, size, 0, fileName != nullptr ? fileName : "(sprite file)"};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, OnPngError, OnPngWarning);
    if (png == nullptr) {
        return HLX_HLI_PNG_LIBRARY_ERROR;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return HLX_HLI_PNG_LIBRARY_ERROR;
    }
    png_set_read_fn(png, &source, ReadFromMemory);
    // Widest possible row: 64 bits per pixel.
    std::vector<png_byte> row(static_cast<std::size_t>(width) * 8);
    std::uint64_t pixelsRead = 0;
    const int answer = ReadRows(png, info, width, height, pixels, row.data(), row.size(), &pixelsRead);
    png_destroy_read_struct(&png, &info, nullptr);
    ref_pixelsRead = pixelsRead;
    return answer;
}
