// The scene pictures: all 37 backgrounds and thumbnails are there at the paths the game builds
// and load through the kit at their sizes; each differences scene shows its view and that
// view's reflection; cut-out sprites decode with the game's reader and are named by UIDs the
// game reads back.
#include "hlxHiddenObjectUID.h"
#include "hlxHliReader.h"

#include "kit/Files.h"
#include "kit/Picture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct SceneFiles {
    const char* text;
    bool differences;
};

// The UID text forms of the 28 castle scenes and the 9 differences scenes.
const SceneFiles kScenes[] = {
    {"3333_013", false}, {"4444_031", false}, {"4444_018", false}, {"3333_005", false}, {"4444_042", false},
    {"4444_039", false}, {"4444_035", false}, {"4444_029", false}, {"4444_037", false}, {"3333_006", false},
    {"3333_012", false}, {"4444_030", false}, {"4444_043", false}, {"4444_032", false}, {"4444_025", false},
    {"3333_001", false}, {"4444_045", false}, {"4444_036", false}, {"3333_019", false}, {"4444_020", false},
    {"3333_011", false}, {"4444_028", false}, {"3333_007", false}, {"3333_010", false}, {"4444_040", false},
    {"4444_041", false}, {"4444_044", false}, {"4444_038", false}, {"30326930", true},  {"30322709", true},
    {"9999_342", true},  {"9999_349a", true}, {"65342886", true},  {"19212007", true},  {"9999_352", true},
    {"30321080", true},  {"9999_349", true},
};

std::string resolve(const std::string& path) { return kit::Files::resolve(path); }

class ContentSceneTest : public ::testing::Test {
protected:
    void SetUp() override { kit::Files::setApplicationFolder(QD_GAME_DIR); }
};

TEST_F(ContentSceneTest, EveryBackgroundAndThumbnailLoadsAtItsSize)
{
    for (const SceneFiles& s : kScenes) {
        SCOPED_TRACE(s.text);
        kit::Picture background;
        const kit::Status bg =
            background.load(resolve(std::string("images\\backgrounds\\800x600\\") + s.text + "_bkgd.jpg"));
        ASSERT_TRUE(bg) << bg.message;
        EXPECT_EQ(background.width(), 800);
        EXPECT_EQ(background.height(), 600);
        kit::Picture thumb;
        const kit::Status th = thumb.load(resolve(std::string("images\\backgrounds\\800x600\\") + s.text + "_th.png"));
        ASSERT_TRUE(th) << th.message;
        EXPECT_LE(thumb.width(), 169);
        EXPECT_LE(thumb.height(), 99);
        EXPECT_GE(thumb.width(), 120);
    }
}

// Mean colour of the 5 x 5 pixels around (x, y), summed over the channels: film grain and JPEG
// noise average out, the picture does not.
int areaColour(const kit::Picture& p, int x, int y, int shift)
{
    int sum = 0;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            sum += static_cast<int>((p.pixel(x + dx, y + dy) >> shift) & 0xFF);
    return sum / 25;
}

int areaDistance(const kit::Picture& p, int x0, int y0, int x1, int y1)
{
    int d = 0;
    for (int shift : {0, 8, 16})
        d += std::abs(areaColour(p, x0, y0, shift) - areaColour(p, x1, y1, shift));
    return d;
}

// A click on nothing is tried again at (800 - x - 8, y + 3), so the right half must repeat the
// left half mirrored about x = 396 and 3 px lower; a plain room is not a reflection of itself.
TEST_F(ContentSceneTest, DifferencesScenesShowTheirViewAndItsReflection)
{
    for (const SceneFiles& s : kScenes) {
        SCOPED_TRACE(s.text);
        kit::Picture p;
        ASSERT_TRUE(p.load(resolve(std::string("images\\backgrounds\\800x600\\") + s.text + "_bkgd.jpg")));
        long total = 0, samples = 0;
        for (int y = 20; y < 480; y += 23)
            for (int x = 12; x < 380; x += 17, ++samples)
                total += areaDistance(p, x, y, 800 - x - 8, y + 3);
        const double mean = static_cast<double>(total) / samples;
        if (s.differences)
            EXPECT_LT(mean, 10.0) << "the right half is not the left half's reflection";
        else
            EXPECT_GT(mean, 10.0) << "a castle scene that mirrors itself would read as a differences scene";
    }
}

TEST_F(ContentSceneTest, CutOutsDecodeAndAreNamedByTheirUid)
{
    const std::filesystem::path folder = std::filesystem::path(QD_GAME_DIR) / "images/backgrounds/800x600/_cutOuts";
    ASSERT_TRUE(std::filesystem::is_directory(folder));
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        HLXHiddenObjectUID uid = 0;
        ASSERT_TRUE(ConvertHliFilenameUIDToHLXHiddenObjectUID(name.c_str(), uid).IsSuccess());
        std::string text;
        ASSERT_TRUE(ConvertHLXHiddenObjectUIDToString(uid, text).IsSuccess());
        EXPECT_EQ(text + ".hli", name) << "the game would look for another file name";
        EXPECT_EQ(uid % 10, 0u) << "a clip-art UID ending in 9 reads back as the one ending in 0";
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        HLXHliImage img;
        ASSERT_TRUE(HLXDecodeHliFile(bytes.data(), bytes.size(), name, false, 0, img).IsSuccess()) << img.detail;
        EXPECT_LE(img.header.frameWidth, 800u);
        EXPECT_LE(img.header.frameHeight, 495u);
        std::size_t opaque = 0;
        for (std::uint32_t px : img.pixels)
            opaque += (px >> 24) == 0xFF;
        EXPECT_GT(opaque, img.pixels.size() / 10) << "a cut-out that hides nothing";
        ++count;
    }
    EXPECT_GE(count, 28) << "every castle scene has at least one piece to hide behind";
}

} // namespace
