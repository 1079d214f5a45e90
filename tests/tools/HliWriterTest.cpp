/*
 * Checks hli::writeHli byte by byte: header fields at fixed offsets in big-endian order, the
 * defaults for unset fields, the raw 24-bit pixel layout and its transparency encodings, PNG
 * streams decoded back with libpng, chosen header lengths, and the refusal of images the format
 * cannot hold. Small helpers read big-endian integers and text out of the output and build
 * one-colour images. Another helper decodes a PNG stream without transformations, so rows compare
 * exactly as stored.
 */
#include "hli/HliWriter.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// The high byte comes first. vector::at throws on an out-of-range offset, which gtest reports as a
// failure instead of reading past the output.
std::uint32_t be16(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return (std::uint32_t{b.at(at)} << 8) | b.at(at + 1);
}

std::uint32_t be32(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return (std::uint32_t{b.at(at)} << 24) | (std::uint32_t{b.at(at + 1)} << 16) | (std::uint32_t{b.at(at + 2)} << 8) |
           b.at(at + 3);
}

// Copies exactly `size` bytes, zeros included, so padding bytes take part in the comparison.
std::string textAt(const std::vector<std::uint8_t>& b, std::size_t at, std::size_t size)
{
    return std::string(reinterpret_cast<const char*>(b.data() + at), size);
}

// Everything except size and pixels keeps the HliImage defaults. The Png32 test relies on this:
// with those defaults the writer emits version 2 and 32 bits per pixel.
hli::HliImage solidImage(std::uint16_t w, std::uint16_t h, std::uint16_t frames, std::uint32_t argb)
{
    hli::HliImage img;
    img.frameWidth = w;
    img.frameHeight = h;
    img.frameCount = frames;
    img.pixels.assign(std::size_t{w} * h * frames, argb);
    return img;
}

std::vector<std::uint8_t> write(const hli::HliImage& img)
{
    std::vector<std::uint8_t> out;
    std::string error;
    EXPECT_TRUE(hli::writeHli(img, out, error)) << error;
    return out;
}

struct DecodedPng {
    png_uint_32 width = 0, height = 0;
    int colourType = -1, interlace = -1, bitDepth = 0;
    std::vector<std::uint8_t> bytes; // rows as stored, no transformation
};

// Reads the stream with the plain read interface and no transformations, the way sprite
// readers copy rows byte for byte.
bool decodePng(const std::uint8_t* data, std::size_t size, DecodedPng& out)
{
    // Tracks the unread part of the input buffer for the read callback.
    struct Cursor {
        const std::uint8_t* p;
        std::size_t left;
    } cursor{data, size};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &cursor, [](png_structp p, png_bytep dst, png_size_t n) {
        auto* c = static_cast<Cursor*>(png_get_io_ptr(p));
        // png_error jumps to the setjmp above, so a truncated stream makes decodePng return false
        // instead of copying past the buffer.
        if (n > c->left)
            png_error(p, "short stream");
        std::copy(c->p, c->p + n, dst);
        c->p += n;
        c->left -= n;
    });
    png_read_info(png, info);
    out.width = png_get_image_width(png, info);
    out.height = png_get_image_height(png, info);
    out.colourType = png_get_color_type(png, info);
    out.interlace = png_get_interlace_type(png, info);
    out.bitDepth = png_get_bit_depth(png, info);
    const std::size_t stride = png_get_rowbytes(png, info);
    out.bytes.assign(stride * out.height, 0);
    // Rows are read one by one without interlace handling. The tests check that the writer's
    // streams are not interlaced, so each read is a complete row.
    for (png_uint_32 y = 0; y < out.height; ++y)
        png_read_row(png, out.bytes.data() + stride * y, nullptr);
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

TEST(HliWriter, EveryHeaderFieldAtItsOffsetBigEndian)
{
    hli::HliImage img = solidImage(300, 20, 3, 0xFF102030);
    img.encoding = hli::Encoding::Raw24;
    img.pixelFlags = hli::flags::blackKey | hli::flags::softEdges;
    img.ignoreColours = {0x00A1B2C3};
    img.averageThickness = 0x0102;
    img.massTenthsKg = 0x0304;
    img.density = 1000;
    img.kineticEnergyPercent = 77;
    img.name = "Key (b)";
    img.animationStartDelayMs = 0x01020304;
    img.repeatCount = 15;
    img.pendulum = true;
    img.restartFlags = 2;
    img.msPerFrame = 0x00010203;
    img.effectFrameCount = 0x0405;
    img.pointsValue = 0x0607;
    img.hitBoxes = {{1, 2, 3, 0x0104, 5, 6}};
    img.year = "2009";
    img.freeText = "made by contentgen";
    img.description = "A golden key";
    const std::vector<std::uint8_t> b = write(img);

    // b[0] stores the header length: 160 fixed bytes plus the description. Because it is one byte,
    // the longest header is 255, as the final refusal test shows.
    const std::size_t L = 160 + img.description.size();
    ASSERT_GT(b.size(), L);
    EXPECT_EQ(b[0], L);
    // b[1] and b[2] differ by encoding. Raw24 here writes 1 and 2, while the Png32 test expects 2
    // and 0.
    EXPECT_EQ(b[1], 1);
    EXPECT_EQ(b[2], 2);
    EXPECT_EQ(b[3], 24);
    EXPECT_EQ(b[4], 0x01); // 300 = 0x012C, high byte first
    EXPECT_EQ(b[5], 0x2C);
    EXPECT_EQ(be16(b, 6), 20u);
    EXPECT_EQ(be16(b, 8), 3u);
    EXPECT_EQ(b[10], 0); // options only mean something in version 2
    EXPECT_EQ(b[11], 0xA9);
    EXPECT_EQ(textAt(b, 12, 4), "2009");
    EXPECT_EQ(b[16], 0);
    EXPECT_EQ(textAt(b, 17, 18), "made by contentgen");
    EXPECT_EQ(b[35], 0); // free text zero-padded to 22
    EXPECT_EQ(b[39], 0);
    EXPECT_EQ(b[40], 0x05);
    EXPECT_EQ(b[41], 1);
    // The single ignore colour sits at 42, and the 32-bit slot after it stays zero.
    EXPECT_EQ(be32(b, 42), 0x00A1B2C3u);
    EXPECT_EQ(be32(b, 46), 0u);
    EXPECT_EQ(be16(b, 58), 0x0102u);
    // The default is (width + height) / 4, here (300 + 20) / 4 = 80.
    EXPECT_EQ(be16(b, 60), (300u + 20u) / 4u); // default tolerance
    EXPECT_EQ(be16(b, 62), 0x0304u);
    EXPECT_EQ(b[64], 0x03); // 1000 = 0x03E8
    EXPECT_EQ(b[65], 0xE8);
    EXPECT_EQ(b[66], 77);
    EXPECT_EQ(b[67], 0);
    EXPECT_EQ(textAt(b, 68, 7), "Key (b)");
    // The name field runs from 68 to 94 and is zero-filled after the text. 27 characters is the
    // most accepted.
    for (std::size_t i = 68 + 7; i < 95; ++i)
        EXPECT_EQ(b[i], 0) << "name padding at " << i;
    EXPECT_EQ(b[95], 0);
    EXPECT_EQ(be32(b, 96), 0x01020304u);
    // The repeat count uses the low four bits, so 16 is refused. Pendulum sets bit 4, giving 15 |
    // 16 = 0x1F.
    EXPECT_EQ(b[100], 0x1F); // repeat 15 + pendulum bit 4
    EXPECT_EQ(b[101], 2);
    EXPECT_EQ(be32(b, 102), 0x00010203u);
    EXPECT_EQ(be16(b, 106), 0x0405u);
    EXPECT_EQ(b[108], 0);
    // This field is unaligned: it follows the single byte at 108.
    EXPECT_EQ(be16(b, 109), 0x0607u);
    // b[111] matches the number of hit boxes (0 in the defaults test). Each box is six 16-bit
    // values starting at 112.
    EXPECT_EQ(b[111], 1);
    const std::uint32_t box[6] = {1, 2, 3, 0x0104, 5, 6};
    for (std::size_t k = 0; k < 6; ++k)
        EXPECT_EQ(be16(b, 112 + 2 * k), box[k]);
    EXPECT_EQ(be16(b, 124), 0u); // second box slot stays empty
    EXPECT_EQ(textAt(b, 160, img.description.size()), "A golden key");
    // Raw pixel data starts right at L: blue, green, red of 0x102030.
    EXPECT_EQ(b[L], 0x30);
    EXPECT_EQ(b[L + 1], 0x20);
    EXPECT_EQ(b[L + 2], 0x10);
    // The raw size is width * height * frames * 3 bytes: 300 * 20 * 3 * 3 = 54000 after the
    // header.
    EXPECT_EQ(b.size(), L + 300u * 20u * 3u * 3u);
}

TEST(HliWriter, DefaultsMarkGameDrivenFramesAndEmptyHitList)
{
    hli::HliImage img = solidImage(4, 8, 1, 0xFFFFFFFF);
    const std::vector<std::uint8_t> b = write(img);
    // Without a description the header is exactly the 160 fixed bytes.
    EXPECT_EQ(b[0], 160); // no description
    EXPECT_EQ(be32(b, 96), 0x494E4446u);
    // The default tolerance is (4 + 8) / 4 = 3.
    EXPECT_EQ(be16(b, 60), 3u);
    EXPECT_EQ(be16(b, 58), 1u);
    EXPECT_EQ(be16(b, 62), 10u);
    EXPECT_EQ(b[66], 50);
    EXPECT_EQ(b[111], 0);
    EXPECT_EQ(textAt(b, 12, 4), "2008");
}

TEST(HliWriter, RawFramesAreStackedVerticallyInBlueGreenRedOrder)
{
    // 2 x 1 frames, 2 of them: frame 0 = (A, B), frame 1 = (C, D).
    hli::HliImage img = solidImage(2, 1, 2, 0);
    img.encoding = hli::Encoding::Raw24;
    img.pixelFlags = hli::flags::none;
    img.pixels = {0xFF010203, 0xFF040506, 0xFF070809, 0xFF0A0B0C};
    const std::vector<std::uint8_t> b = write(img);
    // The pixel data begins at the header length stored in b[0].
    const std::vector<std::uint8_t> pixels(b.begin() + b[0], b.end());
    // Each pixel's bytes are reversed into blue, green, red. Frame 1 follows frame 0, which is the
    // row order of frames stacked vertically.
    const std::vector<std::uint8_t> expected = {3, 2, 1, 6, 5, 4, 9, 8, 7, 12, 11, 10};
    EXPECT_EQ(pixels, expected);
}

TEST(HliWriter, RawPixelsCarryTransparencyThroughThePixelFlags)
{
    struct Case {
        std::uint8_t flags;
        std::uint32_t argb;
        std::uint8_t b, g, r; // bytes in the file
    };
    const Case cases[] = {
        {hli::flags::blackKey, 0x00FFFFFF, 0, 0, 0}, // transparent -> key colour
        {hli::flags::blackKey, 0x7F123456, 0, 0, 0}, // mostly transparent -> key colour
        {hli::flags::blackKey, 0xFF000000, 1, 1, 1}, // visible black must not vanish
        {hli::flags::blackKey, 0xFF123456, 0x56, 0x34, 0x12},
        {hli::flags::none, 0x00000000, 0, 0, 0}, // no flags: written as it is
        // Low bits: alpha 0xFF -> level 7 (all bits set); alpha 0x5F -> level 2 (green bit only).
        {hli::flags::alphaInLowBits, 0xFF102030, 0x31, 0x21, 0x11},
        {hli::flags::alphaInLowBits, 0x5F113355, 0x54, 0x33, 0x10},
        {hli::flags::blackKey | hli::flags::alphaInLowBits, 0x1F000000, 0, 0, 0},
        // Kept black at alpha 0x80 (level 4) gets blue's low bit, so it is not the key colour.
        {hli::flags::blackKey | hli::flags::alphaInLowBits, 0x80000000, 1, 0, 0},
    };
    for (const Case& c : cases) {
        hli::HliImage img = solidImage(1, 1, 1, c.argb);
        img.encoding = hli::Encoding::Raw24;
        img.pixelFlags = c.flags;
        const std::vector<std::uint8_t> b = write(img);
        // A 1 x 1 raw image is the header plus exactly three bytes.
        ASSERT_EQ(b.size(), std::size_t{b[0]} + 3);
        const std::uint8_t* p = b.data() + b[0];
        // Labels any failure below with the case's flags and pixel.
        SCOPED_TRACE(testing::Message() << "flags " << int(c.flags) << " pixel " << std::hex << c.argb);
        EXPECT_EQ(p[0], c.b);
        EXPECT_EQ(p[1], c.g);
        EXPECT_EQ(p[2], c.r);
        // All-zero output is the key colour, whose alpha is not meant to be recovered. For
        // example, 0x5F113355 is written as 0x54, 0x33, 0x10: blue 0, green 1 and red 0 give level
        // 2, then 2*32+31 = 95, and 95 >> 5 = 2 = 0x5F >> 5.
        if (c.flags & hli::flags::alphaInLowBits && (p[0] | p[1] | p[2]) != 0) {
            // The reader's formula gives back the alpha to within its 32-step resolution.
            const unsigned alpha = ((p[0] & 1u) * 4 + (p[1] & 1u) * 2 + (p[2] & 1u)) * 32 + 31;
            EXPECT_EQ(alpha >> 5, (c.argb >> 24) >> 5);
        }
    }
}

TEST(HliWriter, Png32StreamHoldsBlueGreenRedAlphaOfAllFrames)
{
    // 3 x 2 frames, 2 frames; frame 1 row 1 column 2 is pure red with alpha 0x80.
    hli::HliImage img = solidImage(3, 2, 2, 0x00000000);
    img.pixels[0] = 0xFF00FF00;               // frame 0, (0,0): green
    // Frame 1 starts at row 2 of the stacked image, so its row 1, column 2 is index (2+1)*3+2 =
    // 11.
    img.pixels[(2 + 1) * 3 + 2] = 0x80FF0000; // frame 1, (2,1): red
    img.name = "Star";
    const std::vector<std::uint8_t> b = write(img);
    EXPECT_EQ(b[1], 2);
    EXPECT_EQ(b[2], 0);
    EXPECT_EQ(b[3], 32);
    EXPECT_EQ(b[10] & 1, 1);

    DecodedPng png;
    // The PNG stream starts right after the header, at offset b[0], and runs to the end.
    ASSERT_TRUE(decodePng(b.data() + b[0], b.size() - b[0], png));
    EXPECT_EQ(png.width, 3u);
    EXPECT_EQ(png.height, 4u); // frames stacked vertically
    EXPECT_EQ(png.colourType, PNG_COLOR_TYPE_RGB_ALPHA);
    EXPECT_EQ(png.bitDepth, 8);
    EXPECT_EQ(png.interlace, PNG_INTERLACE_NONE);
    ASSERT_EQ(png.bytes.size(), 3u * 4u * 4u);
    const std::uint8_t* green = &png.bytes[0];
    EXPECT_EQ(green[0], 0);
    EXPECT_EQ(green[1], 0xFF);
    EXPECT_EQ(green[2], 0);
    EXPECT_EQ(green[3], 0xFF);
    // Byte offset 44 = (row 3 * width 3 + column 2) * 4 bytes per pixel.
    const std::uint8_t* red = &png.bytes[(3 * 3 + 2) * 4];
    EXPECT_EQ(red[0], 0); // the PNG's "red" channel holds blue
    EXPECT_EQ(red[1], 0);
    EXPECT_EQ(red[2], 0xFF); // and its "blue" channel holds red
    EXPECT_EQ(red[3], 0x80);
}

TEST(HliWriter, Png24StreamHasThreeChannelsAndNeedsZeroFlags)
{
    hli::HliImage img = solidImage(80, 80, 1, 0xFF0000FF);
    img.encoding = hli::Encoding::Png24;
    img.pixelFlags = hli::flags::none;
    const std::vector<std::uint8_t> b = write(img);
    EXPECT_EQ(b[1], 2);
    EXPECT_EQ(b[3], 24);
    DecodedPng png;
    ASSERT_TRUE(decodePng(b.data() + b[0], b.size() - b[0], png));
    EXPECT_EQ(png.colourType, PNG_COLOR_TYPE_RGB);
    // 0xFF0000FF is pure blue, so it appears in the first byte with the last byte zero.
    EXPECT_EQ(png.bytes[0], 0xFF); // blue first
    EXPECT_EQ(png.bytes[2], 0x00);
}

TEST(HliWriter, ShortHeaderIsAPrefixAndPixelsFollowIt)
{
    hli::HliImage img = solidImage(2, 3, 1, 0xFF445566);
    img.encoding = hli::Encoding::Raw24;
    img.description = "ignored, past the cut";
    // A 10-byte header keeps only the first ten bytes, so the description is dropped and the
    // pixels start at offset 10.
    img.headerLength = 10;
    const std::vector<std::uint8_t> b = write(img);
    ASSERT_EQ(b.size(), 10u + 2 * 3 * 3);
    EXPECT_EQ(b[0], 10);
    EXPECT_EQ(be16(b, 4), 2u);
    EXPECT_EQ(be16(b, 6), 3u);
    EXPECT_EQ(be16(b, 8), 1u);
    EXPECT_EQ(b[10], 0x66); // first pixel's blue

    img.headerLength = 0;
    img.description = "A"; // readers need two bytes to take a description at all
    const std::vector<std::uint8_t> one = write(img);
    // One character plus a terminating zero gives 160 + 2.
    EXPECT_EQ(one[0], 162);
    EXPECT_EQ(one[160], 'A');
    EXPECT_EQ(one[161], 0);

    // 200 is more than the 163 needed, so the description area is zero-filled up to 200 and the
    // pixels begin there.
    img.headerLength = 200; // longer than 160 + description: zero-padded description area
    img.description = "abc";
    const std::vector<std::uint8_t> c = write(img);
    EXPECT_EQ(c[0], 200);
    EXPECT_EQ(textAt(c, 160, 3), "abc");
    EXPECT_EQ(c[163], 0);
    EXPECT_EQ(c[199], 0);
    EXPECT_EQ(c[200], 0x66);
}

TEST(HliWriter, RefusesImagesTheFormatCannotHold)
{
    struct Case {
        const char* what;
        void (*spoil)(hli::HliImage&);
        const char* errorPart;
    };
    const Case cases[] = {
        {"zero width", [](hli::HliImage& i) { i.frameWidth = 0; }, "non-zero"},
        {"zero frames", [](hli::HliImage& i) { i.frameCount = 0; }, "non-zero"},
        {"pixel count", [](hli::HliImage& i) { i.pixels.pop_back(); }, "pixel count"},
        {"name", [](hli::HliImage& i) { i.name = std::string(28, 'n'); }, "name"},
        {"description", [](hli::HliImage& i) { i.description = std::string(96, 'd'); }, "description"},
        {"year", [](hli::HliImage& i) { i.year = "08"; }, "year"},
        {"free text", [](hli::HliImage& i) { i.freeText = std::string(23, 't'); }, "free text"},
        {"ignore colours", [](hli::HliImage& i) { i.ignoreColours.assign(5, 0); }, "ignore"},
        {"hit boxes", [](hli::HliImage& i) { i.hitBoxes.resize(4); }, "hit-test"},
        {"repeat", [](hli::HliImage& i) { i.repeatCount = 16; }, "repeat"},
        {"header length", [](hli::HliImage& i) { i.headerLength = 9; }, "header length"},
        {"png24 flags",
         [](hli::HliImage& i) {
             i.encoding = hli::Encoding::Png24;
             i.pixelFlags = hli::flags::blackKey;
         },
         "pixel flags"},
    };
    for (const Case& c : cases) {
        hli::HliImage img = solidImage(4, 4, 2, 0xFFFFFFFF);
        // The 27-character name and 95-character description are the longest accepted. The last
        // check shows they give 160 + 95 = 255 in the one-byte length.
        img.name = std::string(27, 'n'); // the longest allowed name is fine
        img.description = std::string(95, 'd');
        c.spoil(img);
        // The output starts non-empty to show that a refusal clears it.
        std::vector<std::uint8_t> out = {1, 2, 3};
        std::string error;
        EXPECT_FALSE(hli::writeHli(img, out, error)) << c.what;
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.what << ": " << error;
        EXPECT_TRUE(out.empty()) << c.what;
    }
    hli::HliImage longest = solidImage(4, 4, 2, 0xFFFFFFFF);
    longest.name = std::string(27, 'n');
    longest.description = std::string(95, 'd');
    EXPECT_EQ(write(longest)[0], 255);
}

} // namespace
