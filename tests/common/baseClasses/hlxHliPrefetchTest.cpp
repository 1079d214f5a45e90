// Sprite files decoded ahead on worker threads give the loader the very sprite it would have made
// from the file itself, a file that is missing or damaged gives the same error, and the loader
// falls back to reading a file the prefetch does not hold.
#include "SpriteFixtures.h"
#include "hlxHliPrefetch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using fixtures::DefaultOptions;
using fixtures::HliBytes;
using fixtures::SolidStrip;

class HliPrefetch : public fixtures::SpriteTestBase {
protected:
    // Loads the file once by itself and once through the prefetch; the two must agree.
    void ExpectSameSprite(const std::string& path, CHLXHliPrefetch& prefetch)
    {
        CHLXSprite2D direct;
        const CHLXResult directResult = direct.InitializeFromHliFile(7, game_, path.c_str(), DefaultOptions());
        std::optional<HLXDecodedHliFile> decoded = prefetch.Take(path);
        ASSERT_TRUE(decoded.has_value()) << path;
        CHLXSpriteLoadOptions options = DefaultOptions();
        options.pDecoded = &*decoded;
        CHLXSprite2D ahead;
        const CHLXResult aheadResult = ahead.InitializeFromHliFile(7, game_, path.c_str(), options);
        EXPECT_EQ(aheadResult.Code(), directResult.Code()) << path;
        EXPECT_EQ(aheadResult.File(), directResult.File()) << path;
        if (directResult.IsSuccess()) {
            EXPECT_EQ(ahead.m_uiFrameWidth, direct.m_uiFrameWidth);
            EXPECT_EQ(ahead.m_uiFrameCount, direct.m_uiFrameCount);
            EXPECT_EQ(*ahead.m_puiPixels, *direct.m_puiPixels) << path;
            EXPECT_EQ(ahead.GetPixelBuffer(), ahead.m_puiPixels->data()) << "the picture shares the kept pixels";
        }
    }
};

TEST_F(HliPrefetch, DecodedAheadEqualsDecodedByTheLoaderForGoodMissingAndDamagedFiles)
{
    std::vector<std::string> paths;
    for (int i = 0; i < 12; ++i) {
        const auto shade = static_cast<std::uint32_t>(0xFF101010u + 0x00080808u * static_cast<std::uint32_t>(i));
        const hli::Encoding encoding = i % 2 == 0 ? hli::Encoding::Png32 : hli::Encoding::Raw24;
        paths.push_back(
            folder_.Write("0000_04" + std::to_string(10 + i) + ".hli",
                          HliBytes(SolidStrip(8 + i, 6, {shade, 0xFF000000u}, encoding, hli::flags::none))));
    }
    std::vector<std::uint8_t> damaged =
        HliBytes(SolidStrip(8, 6, {0xFF808080u}, hli::Encoding::Png32, hli::flags::none));
    damaged.resize(damaged.size() - 20);
    paths.push_back(folder_.Write("0000_0499.hli", damaged));
    paths.push_back(folder_.Path("0000_0498.hli")); // never written
    std::vector<std::string> names = paths;
    names.push_back(paths.front()); // a file named twice is decoded once

    CHLXHliPrefetch prefetch;
    prefetch.Start(names, 3);
    // Taken in another order than decoded: each waits only for its own file.
    for (auto path = paths.rbegin(); path != paths.rend(); ++path) {
        ExpectSameSprite(*path, prefetch);
    }
    EXPECT_FALSE(prefetch.Take(paths.front()).has_value()) << "taken once";
    EXPECT_FALSE(prefetch.Take("elsewhere.hli").has_value());
}

// A load that fails half-way stops the prefetch with files not taken: nothing waits for ever.
TEST_F(HliPrefetch, StopsWithFilesNotTakenAndStartsAgain)
{
    std::vector<std::string> paths;
    for (int i = 0; i < 40; ++i) {
        paths.push_back(
            folder_.Write("0000_05" + std::to_string(10 + i) + ".hli",
                          HliBytes(SolidStrip(32, 32, {0xFF204060u}, hli::Encoding::Png32, hli::flags::none))));
    }
    CHLXHliPrefetch prefetch;
    prefetch.Start(paths, 2);
    ASSERT_TRUE(prefetch.Take(paths[1]).has_value());
    prefetch.Stop();
    EXPECT_FALSE(prefetch.Take(paths[2]).has_value());
    prefetch.Start({paths[5]}, 2);
    ExpectSameSprite(paths[5], prefetch);
}

} // namespace
