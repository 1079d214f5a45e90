// Clicks through the real event path: whatever lies under the pointer, a click never ends the game.
#include "HLXGameFixture.h"

#include "chlxSprite.h"
#include "chlxSpriteManager.h"

#include <memory>

namespace {

// Builds real sprites inside the fixture's game and inserts copies through its sprite manager.
class ClickTest : public HLXGameFixture {
protected:
    // A template standing at (x, y, z), loaded from a plain-colour sprite file.
    std::unique_ptr<CHLXSprite2D> Template(float x, float y, float z)
    {
        // Every call writes the same 40 by 40 sprite file, so both templates load identical
        // images.
        const std::string file =
            fixtures::WriteSpriteFile(environment.applicationFolder(), "images\\sprites\\0000_048h.hli", {40, 40});
        CHLXSpriteLoadOptions options;
        options.path =
            CHLXPath4D(CHLXVector3D(x, y, z), CHLXVector3D(0, 0, 0), 0, HLX_TIME_INDEFINITE_FLOAT, 0, 0, 0, 0, 0);
        auto sprite = std::make_unique<CHLXSprite2D>();
        const CHLXResult loaded = sprite->InitializeFromHliFile(7, &game(), file.c_str(), options);
        EXPECT_TRUE(loaded.IsSuccess()) << std::hex << loaded.Code() << " " << loaded.File();
        return sprite;
    }

    // Inserts a copy of the template under id, then looks it up; the result is null when the
    // lookup finds nothing.
    CHLXSprite2D* Insert(CHLXSprite2D& ref_template, std::uint32_t id)
    {
        bool sameZ = false;
        bool collided = false;
        CHLXSpriteManager& manager = *game().GetSpriteManager();
        EXPECT_TRUE(
            manager
                .InsertSpriteAsCopy(&ref_template, 0, true, 0, id, sameZ, collided, false, false, false, false, false)
                .IsSuccess());
        CHLXSprite2D* copy = nullptr;
        manager.GetSpriteFromID(copy, id, nullptr);
        return copy;
    }
};

TEST_F(ClickTest, ASpriteThatCannotBeHitTestedDoesNotEndTheGame)
{
    ASSERT_TRUE(game().SetCurrentGameLevel(HLX_LEVEL_MENU, false, false).IsSuccess());
    // Both templates stand at (100, 100) and differ only in z, so the click at (110, 110) falls
    // inside both 40-pixel sprites.
    std::unique_ptr<CHLXSprite2D> below = Template(100, 100, 5);
    std::unique_ptr<CHLXSprite2D> above = Template(100, 100, 20);
    ASSERT_NE(Insert(*below, 1), nullptr);
    CHLXSprite2D* broken = Insert(*above, 2);
    ASSERT_NE(broken, nullptr);
    ASSERT_TRUE(broken->Close().IsSuccess()); // still listed, no longer valid

    // Presses the left button at (110, 110) through the window's event path.
    window().injectButton(kit::ButtonLeft, true, 110, 110);
    // Three passes let the pressed click be delivered and handled.
    for (int pass = 0; pass < 3; ++pass) {
        ASSERT_TRUE(Pass()) << "the click ended the game";
    }
    EXPECT_FALSE(module().m_bShutdown) << "the click was taken for an error";
    EXPECT_EQ(LastPointer(), std::make_pair(110, 110)) << "the click was handled";
    // Empties the sprite lists, closed copy included, before the test ends.
    game().GetSpriteManager()->ClearAllSpriteLists();
}

} // namespace
