// The generated interface pictures and sprites: every file of the name table is there at the
// path the game builds and loads at its listed size, pictures through the kit and sprite files
// through the game's own sprite-file reader, with the frames and click areas the game expects.
#include "../../tools/contentgen/ContentNames.h"

#include "hlxHliReader.h"

#include "kit/Files.h"
#include "kit/Picture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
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
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) |
           b[at + 3];
}

bool isSprite(std::string_view path) { return path.ends_with(".hli"); }

std::vector<std::uint8_t> readAll(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A sprite file as the game reads it: the raw header bytes and the decoded, processed pixels
// (0xAARRGGBB, frames stacked vertically).
struct SpriteFile {
    std::vector<std::uint8_t> header;
    HLXHliImage image;
    std::uint32_t pixel(int x, int y) const
    {
        return image.pixels.at(static_cast<std::size_t>(y) * image.header.frameWidth + static_cast<std::size_t>(x));
    }
};

void loadSprite(const std::string& file, SpriteFile& out)
{
    const std::vector<std::uint8_t> bytes = readAll(file);
    ASSERT_GE(bytes.size(), 160u) << file;
    const std::size_t length = bytes[0];
    ASSERT_GE(length, 160u) << file << ": header shorter than the full field list";
    out.header.assign(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
    const CHLXResult decoded = HLXDecodeHliFile(bytes.data(), bytes.size(), file, false, 0, out.image);
    ASSERT_TRUE(decoded.IsSuccess()) << file << ": code " << std::hex << decoded.Code() << " " << out.image.detail;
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
        EXPECT_EQ(sprite.image.header.frameWidth, static_cast<std::uint32_t>(f.width));
        EXPECT_EQ(sprite.image.header.frameHeight, static_cast<std::uint32_t>(f.height));
        EXPECT_EQ(sprite.image.header.frameCount, static_cast<std::uint32_t>(f.frames));
        EXPECT_EQ(sprite.image.pixels.size(), static_cast<std::size_t>(f.width) * f.height * f.frames);
    }
}

// Frame n of a sprite, as the game sees its pixels.
std::vector<std::uint32_t> frame(const SpriteFile& sprite, int n)
{
    const std::size_t size = static_cast<std::size_t>(sprite.image.header.frameWidth) * sprite.image.header.frameHeight;
    const auto begin = sprite.image.pixels.begin() + static_cast<std::ptrdiff_t>(size * static_cast<std::size_t>(n));
    return {begin, begin + static_cast<std::ptrdiff_t>(size)};
}

TEST_F(ContentPictureTest, SpritesWhoseFramesTheGameDrivesHaveTheRightFrames)
{
    const std::string slash = "images\\sprites\\containers\\20080415b_SlashMark_(104x11x9).hli";
    SpriteFile s;
    ASSERT_NO_FATAL_FAILURE(loadSprite(resolve(slash), s));
    // The clue's text shows through frame 0; the name field stays empty for the caption.
    for (std::uint32_t p : frame(s, 0))
        ASSERT_EQ(p >> 24, 0u);
    EXPECT_EQ(s.header[68], 0);
    // The stroke grows: each frame covers more pixels than the one before.
    std::size_t previous = 0;
    for (int f = 1; f < 9; ++f) {
        std::size_t covered = 0;
        for (std::uint32_t p : frame(s, f))
            covered += (p >> 24) > 128;
        EXPECT_GT(covered, previous) << "frame " << f;
        previous = covered;
    }
    // The ink is red as the game reads it (the file stores blue first; a swap would show blue).
    std::uint64_t red = 0, blue = 0;
    for (std::uint32_t p : frame(s, 8)) {
        if ((p >> 24) < 200)
            continue;
        red += (p >> 16) & 0xFF;
        blue += p & 0xFF;
    }
    EXPECT_GT(red, blue * 2);

    // Check box: unchecked and checked frames differ.
    SpriteFile box;
    ASSERT_NO_FATAL_FAILURE(loadSprite(resolve("images\\sprites\\buttons\\0000_056.hli"), box));
    EXPECT_NE(frame(box, 0), frame(box, 1));

    // Shard boxes: frame 0 empty, frames 1 and 2 show the shard in two different glints.
    SpriteFile shard;
    ASSERT_NO_FATAL_FAILURE(loadSprite(resolve("images\\sprites\\containers\\4444_122.hli"), shard));
    EXPECT_NE(frame(shard, 0), frame(shard, 1));
    EXPECT_NE(frame(shard, 1), frame(shard, 2));
}

TEST_F(ContentPictureTest, ClickAreasFollowTheirRoles)
{
    // The tile stand-in is clickable everywhere: pixel flags 0, every pixel present.
    SpriteFile proxy;
    ASSERT_NO_FATAL_FAILURE(
        loadSprite(resolve("images\\sprites\\minigamePieces\\0000_035_DummyForPuzzleProxy.hli"), proxy));
    EXPECT_EQ(proxy.header[40], 0);
    EXPECT_TRUE(proxy.image.noPixelProcessing);
    // The map marker is clickable inside its oval, not only on the ring.
    SpriteFile oval;
    ASSERT_NO_FATAL_FAILURE(loadSprite(resolve("images\\sprites\\buttons\\0000_041d_Glow-OvalFrame.hli"), oval));
    EXPECT_GT(oval.pixel(62, 50) >> 24, 0u);
    EXPECT_EQ(oval.pixel(0, 0) >> 24, 0u);
    // Pointer tip at (0, 0); the arrow's tip at the middle of its right edge.
    SpriteFile pointer;
    ASSERT_NO_FATAL_FAILURE(loadSprite(resolve("images\\sprites\\cursors\\0000_064a_PurpleCursor.hli"), pointer));
    EXPECT_GT(pointer.pixel(0, 0) >> 24, 0u);
    EXPECT_EQ(pointer.pixel(31, 0) >> 24, 0u);
    SpriteFile arrow;
    ASSERT_NO_FATAL_FAILURE(
        loadSprite(resolve("images\\screenOverlayObjects\\20071205_HLXGoldenPyramidArrow_(90x90).hli"), arrow));
    EXPECT_GT(arrow.pixel(88, 45) >> 24, 0u);
    EXPECT_EQ(arrow.pixel(88, 10) >> 24, 0u);
    // Buttons are solid where they are clicked.
    SpriteFile ok;
    ASSERT_NO_FATAL_FAILURE(loadSprite(resolve("images\\sprites\\buttons\\5555_012c.hli"), ok));
    EXPECT_EQ(ok.pixel(54, 17) >> 24, 255u);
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
                            sum +=
                                std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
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
    ASSERT_TRUE(
        panel.load(resolve("images\\backgrounds\\screenOverlayBg\\4444_024f_ScreenOverlayMessageXLBkgdV3.png")));
    for (std::uint32_t p : panel.pixels())
        ASSERT_EQ(p >> 24, 255u);
}

} // namespace
