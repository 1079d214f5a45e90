// The copied fonts load through the kit at the sizes the game uses, and the display face has
// real glyphs for the accented Latin-1 letters the texts use.
#include "../../tools/contentgen/ContentNames.h"

#include "kit/Files.h"
#include "kit/Picture.h"
#include "kit/TextFace.h"
#include "kit/Window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace contentgen;

class ContentFontTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        kit::Files::setApplicationFolder(QD_GAME_DIR);
        ASSERT_TRUE(window_.open(800, 600, false, "content font test"));
    }

    // The back buffer after drawing one character in white on black.
    std::vector<std::uint32_t> picture(kit::TextFace& face, unsigned char c)
    {
        window_.clear(0x000000);
        face.setColor(kit::Color{1, 1, 1, 1});
        face.draw(std::string(1, static_cast<char>(c)), 10, 10);
        kit::Picture shot;
        EXPECT_TRUE(shot.captureBackBuffer());
        return shot.pixels();
    }

    kit::Window window_;
};

TEST_F(ContentFontTest, BothFacesLoadAtTheGamesSizes)
{
    for (const FontFile& font : kFontFiles) {
        for (int height : {13, 14, 16, 18, 20, 24}) {
            SCOPED_TRACE(std::string(font.path) + " at " + std::to_string(height));
            kit::TextFace face;
            const kit::Status loaded = face.load(kit::Files::resolve(std::string(font.path)), height);
            ASSERT_TRUE(loaded) << loaded.message;
            EXPECT_GT(face.lineHeight(), 0);
            EXPECT_GT(face.measure("Silverpane"), 0.0f);
        }
    }
}

TEST_F(ContentFontTest, AccentedLettersAreDrawnAsThemselvesNotAsAMissingGlyphBox)
{
    // A face without these letters draws one and the same placeholder for all of them.
    const std::vector<unsigned char> letters{0xE4, 0xE9, 0xDF, 0xD8, 0xF1, 0xC7};
    for (const FontFile& font : kFontFiles) {
        SCOPED_TRACE(std::string(font.path));
        kit::TextFace face;
        ASSERT_TRUE(face.load(kit::Files::resolve(std::string(font.path)), 24));
        std::vector<std::vector<std::uint32_t>> drawn;
        for (unsigned char c : letters) {
            drawn.push_back(picture(face, c));
            for (std::size_t earlier = 0; earlier + 1 < drawn.size(); ++earlier)
                EXPECT_NE(drawn[earlier], drawn.back()) << "characters " << int(letters[earlier]) << " and " << int(c);
        }
    }
}

} // namespace
