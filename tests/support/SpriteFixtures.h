#pragma once
// Loaded sprites for tests, from sprite files written into a temporary folder.
#include "HliFixtures.h"
#include "chlxSprite.h"

#include <gtest/gtest.h>

namespace fixtures {

// A path that stands still at (x, y, z) for ever, starting at `startInMsec`.
inline CHLXPath4D StandingPath(float x, float y, float z, std::uint32_t startInMsec)
{
    return CHLXPath4D(CHLXVector3D(x, y, z), CHLXVector3D(0.0f, 0.0f, 0.0f), startInMsec, HLX_TIME_INDEFINITE_FLOAT,
                      0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
}

// Born at 1000 ms, standing at (100, 100) at depth 5.
inline CHLXSpriteLoadOptions DefaultOptions(std::uint32_t birthInMsec = 1000)
{
    CHLXSpriteLoadOptions options;
    options.path = StandingPath(100.0f, 100.0f, 5.0f, 0);
    options.birthTimeInMsec = birthInMsec;
    return options;
}

class SpriteTestBase : public ::testing::Test {
protected:
    SpriteTestBase() : game_(reinterpret_cast<CHLXGame*>(&ownerToken_)) {}

    CHLXResult Load(CHLXSprite2D& sprite, const hli::HliImage& image, const std::string& name = "0000_048h.hli",
                    CHLXSpriteLoadOptions options = DefaultOptions())
    {
        const std::string path = folder_.Write(name, HliBytes(image));
        return sprite.InitializeFromHliFile(7, game_, path.c_str(), options);
    }

    CHLXResult LoadBytes(CHLXSprite2D& sprite, const std::vector<std::uint8_t>& bytes,
                         const std::string& name = "0000_048h.hli", CHLXSpriteLoadOptions options = DefaultOptions())
    {
        const std::string path = folder_.Write(name, bytes);
        return sprite.InitializeFromHliFile(7, game_, path.c_str(), options);
    }

    // A sprite only keeps its game as the owner's identity and never calls it (the clock and the
    // play area come in as arguments), so a distinct address stands in for the game object.
    alignas(std::max_align_t) unsigned char ownerToken_[1] = {};
    CHLXGame* game_;
    TempFolder folder_;
};

} // namespace fixtures
