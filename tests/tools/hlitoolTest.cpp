/*
 * Drives the hlitool command line in-process through RunHliTool and reads back its exit status,
 * output and error text. A small two-frame PNG strip is packed into an .hli file and read back
 * through info, info --json and unpack. The raw encoding gets its own round trip. Damaged,
 * missing, non-PNG and oversized inputs must fail with a message naming the file. Uid conversion
 * and the split between usage errors (status 2) and failed runs (status 1) close the file, and
 * each test writes its files into its own TempFolder.
 */
#include "HliFixtures.h"
#include "HliTool.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <sstream>

namespace {

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

// Runs the tool in-process and returns its status together with both captured streams as text.
ToolRun Tool(std::vector<std::string> args)
{
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunHliTool(args, out, err);
    return {status, out.str(), err.str()};
}

// A 3 x 2 strip of two frames in the PNG byte order the tool reads (0xAARRGGBB).
const std::vector<std::uint32_t> kStrip = {0xFF112233u, 0x80445566u, 0x00000000u, 0xFFFFFFFFu,
                                           0xFF010203u, 0xC0A0B0C0u, 0xFF0000FFu, 0xFF00FF00u,
                                           0xFFFF0000u, 0x40102030u, 0xFF7F7F7Fu, 0x00000000u};

// Splits each 0xAARRGGBB value of kStrip into R, G, B, A bytes and makes a 3 x 4 RGBA picture;
// pack --frames 2 then cuts it into two 3 x 2 frames.
std::vector<std::uint8_t> StripPng()
{
    std::vector<std::uint8_t> rgba;
    for (std::uint32_t p : kStrip) {
        rgba.insert(rgba.end(), {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                                 static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 24)});
    }
    return fixtures::PngBytes(3, 4, PNG_COLOR_TYPE_RGB_ALPHA, 8, rgba);
}

std::vector<std::uint32_t> ReadPngArgb(const std::string& path)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    EXPECT_TRUE(png_image_begin_read_from_file(&image, path.c_str())) << image.message;
    // BGRA bytes read as one 32-bit value on a little-endian machine give 0xAARRGGBB, which is the
    // order kStrip uses, so the two compare directly.
    image.format = PNG_FORMAT_BGRA;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(image.width) * image.height);
    EXPECT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) << image.message;
    return pixels;
}

TEST(HliTool, PackThenInfoAndUnpackRoundTripAPicture)
{
    fixtures::TempFolder folder;
    const std::string png = folder.Write("strip.png", StripPng());
    const std::string hli = folder.Path("0000_048h.hli");
    // A --repeat of 15 is the highest the tool takes; 16 is a usage error in the last test.
    const ToolRun packed = Tool({"pack", png, "-o", hli, "--frames", "2", "--name", "Key (b)", "--flags", "1",
                                 "--description", "a key", "--delay", "0", "--repeat", "15", "--pendulum"});
    ASSERT_EQ(packed.status, 0) << packed.err;

    const ToolRun info = Tool({"info", hli});
    ASSERT_EQ(info.status, 0) << info.err;
    EXPECT_NE(info.out.find("frames:          2 of 3 x 2"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("name:            \"Key\"  suffix: \"(b)\""), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("uid:             900000488"), std::string::npos);
    EXPECT_NE(info.out.find("repeat for ever, pendulum"), std::string::npos);
    // Frame 0 is kStrip's first six pixels: alpha FF three times, 80 and C0 as the two partial
    // ones, and one pixel at 0.
    EXPECT_NE(info.out.find("frame 0:         3 opaque, 2 partial, 1 transparent"), std::string::npos) << info.out;

    const ToolRun json = Tool({"info", hli, "--json"});
    ASSERT_EQ(json.status, 0);
    EXPECT_NE(json.out.find("\"frameCount\": 2"), std::string::npos);
    EXPECT_NE(json.out.find("\"description\": \"a key\""), std::string::npos);
    // These counts match frame 1: four opaque pixels, 0x40102030 as the partial one, and one
    // transparent pixel.
    EXPECT_NE(json.out.find("{\"transparent\": 1, \"partial\": 1, \"opaque\": 4}"), std::string::npos) << json.out;

    const std::string out = folder.Path("back.png");
    const ToolRun unpacked = Tool({"unpack", hli, "-o", out});
    ASSERT_EQ(unpacked.status, 0) << unpacked.err;
    // A 32-bit sprite keeps its pixels as stored, alpha included.
    EXPECT_EQ(ReadPngArgb(out), kStrip);
}

TEST(HliTool, RawPackAppliesTheBlackKeyOnTheWayBack)
{
    fixtures::TempFolder folder;
    const std::string png = folder.Write("strip.png", StripPng());
    const std::string hli = folder.Path("raw.hli");
    ASSERT_EQ(Tool({"pack", png, "-o", hli, "--frames", "2", "--encoding", "raw"}).status, 0);
    const std::string out = folder.Path("back.png");
    ASSERT_EQ(Tool({"unpack", hli, "-o", out}).status, 0);
    const std::vector<std::uint32_t> back = ReadPngArgb(out);
    ASSERT_EQ(back.size(), kStrip.size());
    // Only the fully opaque and the fully transparent pixels are checked here; pixels with partial
    // alpha are not asserted.
    EXPECT_EQ(back[0], 0xFF112233u); // opaque stays, colour kept
    EXPECT_EQ(back[2] >> 24, 0u);    // transparent comes back transparent
}

TEST(HliTool, DamagedAndMissingFilesAreNamed)
{
    fixtures::TempFolder folder;
    std::vector<std::uint8_t> bytes =
        fixtures::HliBytes(fixtures::SolidStrip(4, 4, {0xFF808080u}, hli::Encoding::Raw24, hli::flags::blackKey));
    // Cutting off the last 10 bytes damages the file, so info and unpack must both fail with
    // status 1 and report the same reader message, prefixed with the file's name.
    bytes.resize(bytes.size() - 10);
    const std::string damaged = folder.Write("damaged.hli", bytes);
    for (const auto& args :
         {std::vector<std::string>{"info", damaged}, {"unpack", damaged, "-o", folder.Path("x.png")}}) {
        const ToolRun run = Tool(args);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(
                      "damaged.hli: Parameter is not in the valid range.  RawDataRead: 12, expected: 16 (0xEE000014)"),
                  std::string::npos)
            << run.err;
    }
    const ToolRun missing = Tool({"info", folder.Path("missing.hli")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("missing.hli"), std::string::npos);
    // An .hli file handed to pack in place of a PNG.
    const ToolRun notPng = Tool({"pack", damaged, "-o", folder.Path("y.hli")});
    EXPECT_EQ(notPng.status, 1);
    EXPECT_NE(notPng.err.find("damaged.hli: not a readable PNG"), std::string::npos) << notPng.err;
}

TEST(HliTool, APngWhoseHeaderClaimsAHugePictureIsRefusedByName)
{
    // A 1 x 1 picture whose header is made to claim 1000000 x 1000000 pixels (within libpng's own
    // limits): the tool must refuse it before making room for the pixels.
    std::vector<std::uint8_t> bytes = fixtures::PngBytes(1, 1, PNG_COLOR_TYPE_RGB_ALPHA, 8, {1, 2, 3, 4});
    // The IHDR chunk type follows the 8-byte signature and the 4-byte length. Its 13 data bytes
    // begin with the width and then the height, each 4 bytes long and big-endian.
    constexpr std::size_t kIhdrType = 12; // signature 8, chunk length 4
    constexpr std::size_t kIhdrData = 16;
    for (std::size_t at : {kIhdrData, kIhdrData + 4}) {
        bytes[at] = 0x00;
        bytes[at + 1] = 0x0F;
        bytes[at + 2] = 0x42;
        bytes[at + 3] = 0x40;
    }
    // The CRC covers the chunk type and its 13 data bytes and is stored big-endian just after
    // them, at byte 29. With a stale CRC, libpng would reject the chunk before the tool's own size
    // check is reached.
    const uLong crc = crc32(0L, bytes.data() + kIhdrType, 4 + 13);
    for (int i = 0; i < 4; ++i) {
        bytes[kIhdrData + 13 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
    }
    fixtures::TempFolder folder;
    const std::string png = folder.Write("huge.png", bytes);
    const ToolRun run = Tool({"pack", png, "-o", folder.Path("huge.hli")});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("huge.png: a 1000000 x 1000000 picture is too large"), std::string::npos) << run.err;
}

TEST(HliTool, UidBothWays)
{
    struct Case {
        const char* in;
        const char* out;
    };
    // Conversion works in both directions, a full file name with text and an extension after the
    // uid part is converted too, and a plain 48 comes back unchanged.
    for (const Case c : {Case{"900000488", "0000_048h\n"}, Case{"0000_048h", "900000488\n"}, Case{"48c", "300000048\n"},
                         Case{"4444_073d_HandMirrorHintButton.hli", "944440734\n"}, Case{"48", "48\n"}}) {
        const ToolRun run = Tool({"uid", c.in});
        EXPECT_EQ(run.status, 0) << c.in << run.err;
        EXPECT_EQ(run.out, c.out) << c.in;
    }
    // A 10-digit number and a word are not taken as uids; they fail with status 1, not the usage
    // status 2.
    EXPECT_EQ(Tool({"uid", "1000000000"}).status, 1);
    EXPECT_EQ(Tool({"uid", "Key"}).status, 1);
}

TEST(HliTool, UsageErrorsAndHelp)
{
    // Help succeeds with status 0. Each later call is a usage error with status 2: no command, an
    // unknown command, a missing file or -o, --repeat 16, and --colour.
    EXPECT_EQ(Tool({"--help"}).status, 0);
    EXPECT_NE(Tool({"--help"}).out.find("usage: hlitool"), std::string::npos);
    EXPECT_EQ(Tool({}).status, 2);
    EXPECT_EQ(Tool({"explode"}).status, 2);
    EXPECT_EQ(Tool({"info"}).status, 2);
    EXPECT_EQ(Tool({"pack", "a.png"}).status, 2);
    EXPECT_EQ(Tool({"pack", "a.png", "-o", "b.hli", "--repeat", "16"}).status, 2);
    EXPECT_EQ(Tool({"pack", "a.png", "-o", "b.hli", "--colour", "red"}).status, 2);
}

} // namespace
