// The generated interface pictures and sprites: every file of the name table is there at the
// path the game builds, loads through the kit at its listed size, and every sprite file has a
// header the game accepts, with the frames the game expects.
#include "../../tools/contentgen/ContentNames.h"

#include "kit/Files.h"
#include "kit/Picture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace contentgen;

constexpr std::uint32_t kAnimationNever = 0x494E4446u;

std::uint32_t be16(const std::vector<std::uint8_t>& b, std::size_t at) { return (b[at] << 8) | b[at + 1]; }

std::uint32_t be32(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) | b[at + 3];
}

bool isSprite(std::string_view path) { return path.ends_with(".hli"); }

std::vector<std::uint8_t> readAll(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A sprite file split into its header and its pixels decoded through the kit's PNG loader
// (the PNG's channels read as stored: what the kit calls red is the file's blue, and so on).
struct SpriteFile {
    std::vector<std::uint8_t> header;
    kit::Picture pixels;
};

void loadSprite(const std::string& file, SpriteFile& out)
{
    const std::vector<std::uint8_t> bytes = readAll(file);
    ASSERT_GE(bytes.size(), 160u) << file;
    const std::size_t length = bytes[0];
    ASSERT_GE(length, 160u) << file << ": header shorter than the full field list";
    out.header.assign(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
    const std::filesystem::path png = std::filesystem::path(testing::TempDir()) / "content_sprite_pixels.png";
    {
        std::ofstream stream(png, std::ios::binary | std::ios::trunc);
        stream.write(reinterpret_cast<const char*>(bytes.data() + length),
                     static_cast<std::streamsize>(bytes.size() - length));
    }
    const kit::Status loaded = out.pixels.load(png.string());
    ASSERT_TRUE(loaded) << file << ": " << loaded.message;
}

class ContentPictureTest : public ::testing::Test {
protected:
    void SetUp() override { kit::Files::setApplicationFolder(QD_GAME_DIR); }
    static std::string resolve(std::string_view path) { return kit::Files::resolve(std::string(path)); }
};

TEST(ContentPictureNamesTest, TableHasNoDuplicatesAndOnlyUsablePaths)
{
    std::set<std::string_view> seen;
    for (const PictureFile& f : kInterfacePictures) {
        SCOPED_TRACE(std::string(f.path));
        EXPECT_TRUE(seen.insert(f.path).second) << "listed twice";
        EXPECT_LT(f.path.size(), 260u);
        EXPECT_EQ(f.path.find("(NO BKGD)"), std::string_view::npos);
        EXPECT_TRUE(f.path.ends_with(".jpg") || f.path.ends_with(".png") || f.path.ends_with(".hli"));
        EXPECT_GT(f.width, 0);
        EXPECT_GT(f.height, 0);
        EXPECT_TRUE(isSprite(f.path) ? f.frames >= 1 : f.frames == 1);
    }
}

TEST_F(ContentPictureTest, EveryPictureLoadsThroughTheKitAtItsListedSize)
{
    for (const PictureFile& f : kInterfacePictures) {
        if (isSprite(f.path))
            continue;
        SCOPED_TRACE(std::string(f.path));
        kit::Picture picture;
        const kit::Status loaded = picture.load(resolve(f.path));
        ASSERT_TRUE(loaded) << loaded.message;
        EXPECT_EQ(picture.width(), f.width);
        EXPECT_EQ(picture.height(), f.height);
    }
}

TEST_F(ContentPictureTest, EverySpriteHasAnAcceptedHeaderAndAllItsFrames)
{
    for (const PictureFile& f : kInterfacePictures) {
        if (!isSprite(f.path))
            continue;
        SCOPED_TRACE(std::string(f.path));
        SpriteFile sprite;
        ASSERT_NO_FATAL_FAILURE(loadSprite(resolve(f.path), sprite));
        const std::vector<std::uint8_t>& h = sprite.header;
        // Version 2.0 with PNG pixels: 32 bits, or 24 bits only with pixel flags 0.
        EXPECT_EQ(h[1], 2);
        EXPECT_EQ(h[2], 0);
        EXPECT_EQ(h[10] & 1, 1);
        EXPECT_TRUE(h[3] == 32 || (h[3] == 24 && h[40] == 0)) << "bits " << int(h[3]) << " flags " << int(h[40]);
        EXPECT_EQ(h[11], 0xA9);
        EXPECT_EQ(be16(h, 4), static_cast<std::uint32_t>(f.width));
        EXPECT_EQ(be16(h, 6), static_cast<std::uint32_t>(f.height));
        EXPECT_EQ(be16(h, 8), static_cast<std::uint32_t>(f.frames));
        EXPECT_EQ(h[111], 0) << "hit-test box count";
        // Frames the game plays or chooses itself must not start on their own.
        if (f.frames > 1) {
            EXPECT_EQ(be32(h, 96), kAnimationNever);
        }
        EXPECT_EQ(sprite.pixels.width(), f.width);
        EXPECT_EQ(sprite.pixels.height(), f.height * f.frames);
    }
}

// Frame n of a loaded strip, as pixels the kit read (channels as stored in the file).
std::vector<std::uint32_t> frame(const kit::Picture& strip, int height, int n)
{
    std::vector<std::uint32_t> out;
    for (int y = n * height; y < (n + 1) * height; ++y)
        for (int x = 0; x < strip.width(); ++x)
            out.push_back(strip.pixel(x, y));
    return out;
}

TEST_F(ContentPictureTest, SpritesWhoseFramesTheGameDrivesHaveTheRightFrames)
{
    const std::string slash = "images\\sprites\\containers\\20080415b_SlashMark_(104x11x9).hli";
    SpriteFile s;
    ASSERT_NO_FATAL_FAILURE(loadSprite(resolve(slash), s));
    // The clue's text shows through frame 0; the name field stays empty for the caption.
    for (std::uint32_t p : frame(s.pixels, 11, 0))
        ASSERT_EQ(p >> 24, 0u);
    EXPECT_EQ(s.header[68], 0);
    // The stroke grows: each frame covers more pixels than the one before.
    std::size_t previous = 0;
    for (int f = 1; f < 9; ++f) {
        std::size_t covered = 0;
        for (std::uint32_t p : frame(s.pixels, 11, f))
            covered += (p >> 24) > 128;
        EXPECT_GT(covered, previous) << "frame " << f;
        previous = covered;
    }
    // Red ink: the file stores blue first, so the kit (reading the bytes as RGBA) sees the ink's
    // red in its blue channel. The game copies the bytes as blue-green-red and sees red.
    std::uint64_t kitRed = 0, kitBlue = 0;
    for (std::uint32_t p : frame(s.pixels, 11, 8)) {
        if ((p >> 24) < 200)
            continue;
        kitRed += (p >> 16) & 0xFF;
        kitBlue += p & 0xFF;
    }
    EXPECT_GT(kitBlue, kitRed * 2);

    // Check box: unchecked and checked frames differ.
    SpriteFile box;
    ASSERT_NO_FATAL_FAILURE(loadSprite(resolve("images\\sprites\\buttons\\0000_056.hli"), box));
    EXPECT_NE(frame(box.pixels, 24, 0), frame(box.pixels, 24, 1));

    // Shard boxes: frame 0 empty, frames 1 and 2 show the shard in two different glints.
    SpriteFile shard;
    ASSERT_NO_FATAL_FAILURE(loadSprite(resolve("images\\sprites\\containers\\4444_122.hli"), shard));
    EXPECT_NE(frame(shard.pixels, 24, 0), frame(shard.pixels, 24, 1));
    EXPECT_NE(frame(shard.pixels, 24, 1), frame(shard.pixels, 24, 2));
}

TEST_F(ContentPictureTest, ClickAreasFollowTheirRoles)
{
    // The tile stand-in is clickable everywhere: pixel flags 0, opaque.
    SpriteFile proxy;
    ASSERT_NO_FATAL_FAILURE(
        loadSprite(resolve("images\\sprites\\minigamePieces\\0000_035_DummyForPuzzleProxy.hli"), proxy));
    EXPECT_EQ(proxy.header[40], 0);
    // The map marker is clickable inside its oval, not only on the ring.
    SpriteFile oval;
    ASSERT_NO_FATAL_FAILURE(loadSprite(resolve("images\\sprites\\buttons\\0000_041d_Glow-OvalFrame.hli"), oval));
    EXPECT_GT(oval.pixels.pixel(62, 50) >> 24, 0u);
    EXPECT_EQ(oval.pixels.pixel(0, 0) >> 24, 0u);
    // Pointer tip at (0, 0); the arrow's tip at the middle of its right edge.
    SpriteFile pointer;
    ASSERT_NO_FATAL_FAILURE(loadSprite(resolve("images\\sprites\\cursors\\0000_064a_PurpleCursor.hli"), pointer));
    EXPECT_GT(pointer.pixels.pixel(0, 0) >> 24, 0u);
    EXPECT_EQ(pointer.pixels.pixel(31, 0) >> 24, 0u);
    SpriteFile arrow;
    ASSERT_NO_FATAL_FAILURE(
        loadSprite(resolve("images\\screenOverlayObjects\\20071205_HLXGoldenPyramidArrow_(90x90).hli"), arrow));
    EXPECT_GT(arrow.pixels.pixel(88, 45) >> 24, 0u);
    EXPECT_EQ(arrow.pixels.pixel(88, 10) >> 24, 0u);
    // Buttons are solid where they are clicked.
    SpriteFile ok;
    ASSERT_NO_FATAL_FAILURE(loadSprite(resolve("images\\sprites\\buttons\\5555_012c.hli"), ok));
    EXPECT_EQ(ok.pixels.pixel(54, 17) >> 24, 255u);
}

// Each 80 x 80 tile starts mirrored and vanishes once turned right; a tile that looks the same
// mirrored would give the player nothing to see. Measured as the mean difference per colour
// channel between the tile and its mirror image, for left-right, top-bottom and both.
TEST_F(ContentPictureTest, EveryGridPuzzleTileLooksDifferentWhenMirrored)
{
    int checked = 0;
    for (const PictureFile& f : kInterfacePictures) {
        if (f.width != 400 || f.height != 400 || f.path.find("\\minigame\\") == std::string_view::npos)
            continue;
        SCOPED_TRACE(std::string(f.path));
        kit::Picture picture;
        ASSERT_TRUE(picture.load(resolve(f.path)));
        ++checked;
        for (int tile = 0; tile < 25; ++tile) {
            const int tx = (tile % 5) * 80, ty = (tile / 5) * 80;
            for (int mode = 1; mode <= 3; ++mode) {
                double sum = 0;
                for (int y = 0; y < 80; ++y) {
                    for (int x = 0; x < 80; ++x) {
                        const int mx = (mode & 1) ? 79 - x : x, my = (mode & 2) ? 79 - y : y;
                        const std::uint32_t a = picture.pixel(tx + x, ty + y), b = picture.pixel(tx + mx, ty + my);
                        for (int shift : {0, 8, 16})
                            sum += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
                    }
                }
                EXPECT_GT(sum / (80 * 80 * 3), 4.5) << "tile " << tile << " mirror mode " << mode;
            }
        }
    }
    EXPECT_EQ(checked, 9);
}

TEST_F(ContentPictureTest, ExtraLargePanelIsOpaqueBecauseOneMessageDrawsItWithoutAlpha)
{
    kit::Picture panel;
    ASSERT_TRUE(panel.load(resolve("images\\backgrounds\\screenOverlayBg\\4444_024f_ScreenOverlayMessageXLBkgdV3.png")));
    for (std::uint32_t p : panel.pixels())
        ASSERT_EQ(p >> 24, 255u);
}

} // namespace
