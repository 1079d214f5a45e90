/*
 * Builds sprite-file test inputs in memory and on disk. HliBytes runs hli::writeHli and turns a
 * failure into a gtest expectation failure. SolidStrip makes an HliImage whose frames are each one
 * colour. PngBytes encodes rows the caller supplies into a PNG held in a byte vector. TempFolder
 * gives each test its own folder under the system temp directory, named from the process id and
 * the test name, and removes it on destruction.
 */
#pragma once
// Sprite-file fixtures built in code: .hli bytes from the content tools' writer, PNG streams of
// any depth, and files in a temporary folder that disappears with the fixture.
#include "hli/HliWriter.h"

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fixtures {

inline std::vector<std::uint8_t> HliBytes(const hli::HliImage& image)
{
    std::vector<std::uint8_t> bytes;
    std::string error;
    // A failed write is recorded, but the test keeps running and gets whatever bytes writeHli
    // left.
    EXPECT_TRUE(hli::writeHli(image, bytes, error)) << error;
    return bytes;
}

// A strip of `frames` frames, each filled with one colour (frame n gets colours[n]).
inline hli::HliImage SolidStrip(std::uint16_t width, std::uint16_t height, std::vector<std::uint32_t> colours,
                                hli::Encoding encoding, std::uint8_t pixelFlags)
{
    hli::HliImage image;
    image.frameWidth = width;
    image.frameHeight = height;
    // The frame count comes from the number of colours. For example, three colours give three
    // frames of width*height pixels each, stored one frame after another.
    image.frameCount = static_cast<std::uint16_t>(colours.size());
    for (std::uint32_t colour : colours) {
        // The width is widened to size_t before the multiply, so even 65535 x 65535 cannot
        // overflow an int.
        image.pixels.insert(image.pixels.end(), static_cast<std::size_t>(width) * height, colour);
    }
    image.encoding = encoding;
    image.pixelFlags = pixelFlags;
    return image;
}

// Encodes rows of raw sample bytes as a PNG stream.
inline std::vector<std::uint8_t> PngBytes(std::uint32_t width, std::uint32_t height, int colorType, int bitDepth,
                                          const std::vector<std::uint8_t>& samples, bool interlaced = false)
{
    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng's error handler jumps here, and the function then records a failure and returns an
    // empty vector.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        ADD_FAILURE() << "PNG encoding failed";
        return {};
    }
    // The custom write callback appends each chunk libpng produces to `out`, which it gets back as
    // the io pointer. No flush callback is needed for a vector.
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t length) {
            auto* target = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(p));
            target->insert(target->end(), data, data + length);
        },
        nullptr);
    png_set_IHDR(png, info, width, height, bitDepth, colorType, interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // libpng computes the row size from the header. For an 8-bit RGBA image of width 3 it is 12
    // bytes, so `samples` must hold height*rowBytes bytes laid out row after row.
    const std::size_t rowBytes = png_get_rowbytes(png, info);
    std::vector<png_bytep> rows(height);
    for (std::uint32_t y = 0; y < height; ++y) {
        // libpng's API takes non-const row pointers, hence the const_cast into the caller's
        // samples.
        rows[y] = const_cast<png_bytep>(samples.data() + y * rowBytes);
    }
    // png_write_image makes the Adam7 passes itself when `interlaced` is set, so the same full
    // rows work for both layouts.
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// A folder for the files of one test.
class TempFolder {
public:
    TempFolder()
    {
        // current_test_info is null outside a running test, in which case the folder name uses
        // "none".
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                ("qd-test-" + std::to_string(::getpid()) + "-" + std::string(test ? test->name() : "none"));
        // Clearing first removes anything left from an earlier run with the same pid and test
        // name.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The file goes straight into the folder, and no subfolders are created for `name`. The full
    // path is returned for handing to loaders.
    std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const
    {
        const std::filesystem::path file = path_ / name;
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return file.string();
    }
    // Builds the path only and does not create the file.
    std::string Path(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

} // namespace fixtures
