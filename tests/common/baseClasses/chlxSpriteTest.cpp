/*
 * Tests how a sprite loaded from a picture shares that picture with copies made by CopyFrom: every
 * copy, even a copy of a copy, points at the root through m_pResourceOwner and is listed in the
 * root's m_users. Closing or destroying either side must leave the other consistent, whichever
 * goes first. Further tests check that base pose values are wrapped or clamped and passed on to
 * the current pose and the picture's blit colour, and that frames, positions and motion timing
 * compute as expected. The last test checks that an image proxy's window needs a source first and
 * must lie inside it.
 */
#include "SpriteFixtures.h"
#include "chlxSpriteImageProxy.h"
#include "kit/Picture.h"

#include <gtest/gtest.h>

namespace {

using fixtures::DefaultOptions;

// Builds two 8 x 6 frames stacked into one 8 x 12 picture, light grey over dark grey, so frame 1
// starts at row 6 and pixel 48 (8 x 6).
hli::HliImage TwoFrames()
{
    return fixtures::SolidStrip(8, 6, {0xFFC0C0C0u, 0xFF404040u}, hli::Encoding::Png32, hli::flags::blackKey);
}

class SpriteCopies : public fixtures::SpriteTestBase {};

// A copy of a copy is owned by the root, not by the copy it came from, and the root lists its
// users in copy order. The copy shares picture and pixels and takes the new id, but keeps the
// template's hidden-object UID.
TEST_F(SpriteCopies, CopiesShareTheRootTemplatesPictures)
{
    CHLXSprite2D sprite;
    ASSERT_TRUE(Load(sprite, TwoFrames()).IsSuccess());
    CHLXSprite2D copy;
    CHLXSprite2D copyOfCopy;
    ASSERT_TRUE(copy.CopyFrom(sprite, 20).IsSuccess());
    ASSERT_TRUE(copyOfCopy.CopyFrom(copy, 21).IsSuccess());

    EXPECT_EQ(copyOfCopy.m_pResourceOwner, &sprite);
    EXPECT_EQ(sprite.m_users, (std::vector<CHLXSprite2D*>{&copy, &copyOfCopy}));
    EXPECT_TRUE(copy.m_users.empty());
    EXPECT_EQ(copyOfCopy.m_pImage, sprite.m_pImage);
    EXPECT_EQ(copyOfCopy.m_puiPixels, sprite.m_puiPixels);
    EXPECT_EQ(copyOfCopy.m_uiSpriteID, 21u);
    EXPECT_EQ(copyOfCopy.m_hiddenObjectUID, 900000488u);
    EXPECT_TRUE(copyOfCopy.IsValid());
    EXPECT_TRUE(copy.CopyFrom(copy, 99).IsSuccess()); // onto itself: nothing happens
    EXPECT_EQ(copy.m_uiSpriteID, 20u);
}

// Close reports the live copy as an error yet still closes the template. The copy is cut loose
// rather than left pointing at it, and keeps the 12-row picture until it closes itself.
TEST_F(SpriteCopies, ClosingATemplateWithALiveCopyIsRefusedAndTheCopyKeepsDrawing)
{
    CHLXSprite2D sprite;
    ASSERT_TRUE(Load(sprite, TwoFrames()).IsSuccess());
    auto copy = std::make_unique<CHLXSprite2D>();
    ASSERT_TRUE(copy->CopyFrom(sprite, 20).IsSuccess());
    EXPECT_EQ(sprite.Close().Code(), HLX_ERR_EXTERNAL_REFERENCES);
    EXPECT_EQ(sprite.m_iLifeState, HLX_LIFE_STATE_CLOSED);
    // The copy still holds the pictures and no longer points at the closed template.
    EXPECT_EQ(copy->m_pResourceOwner, nullptr);
    EXPECT_TRUE(copy->IsValid());
    EXPECT_EQ(copy->m_pImage->height(), 12);
    EXPECT_TRUE(copy->Close().IsSuccess());
}

TEST_F(SpriteCopies, ClosingTheCopyFirstThenTheTemplateReleasesEverything)
{
    CHLXSprite2D sprite;
    ASSERT_TRUE(Load(sprite, TwoFrames()).IsSuccess());
    // A weak pointer watches the picture without keeping it alive, so its expiry after Close shows
    // the last holder let the picture go.
    std::weak_ptr<kit::Picture> picture = sprite.m_pImage;
    {
        CHLXSprite2D copy;
        ASSERT_TRUE(copy.CopyFrom(sprite, 20).IsSuccess());
    } // destroying the copy closes it and signs it off
    EXPECT_TRUE(sprite.m_users.empty());
    // With no users left, Close succeeds; the checks below are the values the closed sprite ends
    // up with.
    ASSERT_TRUE(sprite.Close().IsSuccess());
    EXPECT_TRUE(picture.expired());
    EXPECT_EQ(sprite.m_hiddenObjectUID, 900000488u); // kept by closing
    EXPECT_EQ(sprite.m_description, "[none]");
    EXPECT_FLOAT_EQ(sprite.m_fDensityInKilogramsPer100PixelsCubed, 2000.0f);
    EXPECT_FALSE(sprite.m_bCaptionIsClickable);
}

TEST_F(SpriteCopies, ACopyOfATemplateThatTurnedInvalidStillLeavesItsList)
{
    CHLXSprite2D sprite;
    ASSERT_TRUE(Load(sprite, TwoFrames()).IsSuccess());
    {
        CHLXSprite2D copy;
        ASSERT_TRUE(copy.CopyFrom(sprite, 20).IsSuccess());
        // A frame index equal to the frame count is one past the last frame, which makes IsValid
        // false.
        sprite.m_uiCurrentFrame = sprite.m_uiFrameCount; // the template refuses sign-offs now
        EXPECT_FALSE(sprite.IsValid());
    }
    // The template keeps no pointer to the destroyed copy (closing it would write through one).
    EXPECT_TRUE(sprite.m_users.empty());
    // Restored to a valid frame so the final Close succeeds.
    sprite.m_uiCurrentFrame = 0;
    EXPECT_TRUE(sprite.Close().IsSuccess());
}

TEST_F(SpriteCopies, UserListErrors)
{
    CHLXSprite2D sprite;
    CHLXSprite2D copy;
    // Each refusal gets its own code: a null user, a template that is not loaded, a copy asked to
    // take users, removing an unloaded sprite, and removing a loaded sprite that is not in the
    // list.
    EXPECT_EQ(sprite.AddUser(nullptr).Code(), HLX_ERR_OUT_OF_RANGE);
    EXPECT_EQ(sprite.AddUser(&copy).Code(), HLX_ERR_NOT_INITIALIZED);
    ASSERT_TRUE(Load(sprite, TwoFrames()).IsSuccess());
    ASSERT_TRUE(copy.CopyFrom(sprite, 20).IsSuccess());
    CHLXSprite2D other;
    EXPECT_EQ(copy.AddUser(&other).Code(), HLX_ERR_UNDOCUMENTED);
    EXPECT_EQ(sprite.RemoveUser(&other).Code(), HLX_ERR_OUT_OF_RANGE);
    CHLXSprite2D stranger;
    ASSERT_TRUE(Load(stranger, TwoFrames(), "1.hli").IsSuccess());
    EXPECT_EQ(sprite.RemoveUser(&stranger).Code(), HLX_ERR_LIST_SEARCH);
}

class SpriteAppearance : public fixtures::SpriteTestBase {};

TEST_F(SpriteAppearance, BaseValuesAreClampedAndReachTheCurrentPose)
{
    CHLXSprite2D sprite;
    // Before loading, a reset is refused with NOT_INITIALIZED. Rotation wraps into 0 to 360 (-30
    // becomes 330, 725 becomes 5), scale is capped at 128, width stretch is floored at 0 and green
    // tint is capped at 2. Tint and opacity also reach the picture's blit colour, and a clockwise
    // delta is stored negated as a counter-clockwise one.
    EXPECT_EQ(sprite.ResetBaseScaleFactor(2.0f, true).Code(), HLX_ERR_NOT_INITIALIZED);
    ASSERT_TRUE(Load(sprite, TwoFrames()).IsSuccess());
    ASSERT_TRUE(sprite.ResetBaseRotationCCWAboutZInDegrees(-30.0f, true).IsSuccess());
    EXPECT_FLOAT_EQ(sprite.m_fBaseRotationCCWAboutZInDegrees, 330.0f);
    EXPECT_FLOAT_EQ(sprite.m_currentLocation.m_fRotationCCWAboutZInDegrees, 330.0f);
    ASSERT_TRUE(sprite.ResetBaseRotationCCWAboutZInDegrees(725.0f, true).IsSuccess());
    EXPECT_FLOAT_EQ(sprite.m_fBaseRotationCCWAboutZInDegrees, 5.0f);
    ASSERT_TRUE(sprite.ResetBaseScaleFactor(200.0f, true).IsSuccess());
    EXPECT_FLOAT_EQ(sprite.m_fBaseScaleFactor, 128.0f);
    EXPECT_FLOAT_EQ(sprite.m_currentLocation.m_fScaleFactor, 128.0f);
    ASSERT_TRUE(sprite.ResetBaseWidthStretchFactor(-1.0f, true).IsSuccess());
    EXPECT_FLOAT_EQ(sprite.m_fBaseWidthStretchFactor, 0.0f);
    ASSERT_TRUE(sprite.ResetBaseTintFactorGreen0to1(3.0f, true).IsSuccess());
    EXPECT_FLOAT_EQ(sprite.m_fBaseTintFactorGreen0to1, 2.0f);
    ASSERT_TRUE(sprite.ResetBaseOpacityLevel0to1(0.25f, true).IsSuccess());
    EXPECT_FLOAT_EQ(sprite.m_pImage->blitColor().g, 2.0f);
    EXPECT_FLOAT_EQ(sprite.m_pImage->blitColor().a, 0.25f);
    ASSERT_TRUE(sprite.ResetClockwiseRotationDeltaAboutZAlongTotalPathInDegrees(45.0f, true).IsSuccess());
    EXPECT_FLOAT_EQ(sprite.m_path.m_fRotationCCWDeltaAlongTotalPathInDegrees, -45.0f);
}

TEST_F(SpriteAppearance, FramesAndPositions)
{
    CHLXSprite2D sprite;
    ASSERT_TRUE(Load(sprite, TwoFrames()).IsSuccess());
    std::uint32_t index = 0;
    // Frame 1 starts 48 pixels into the picture (8 wide x 6 high per frame). Index 2 is past the
    // two frames, and an out-of-range hover frame is ignored, leaving 0.
    ASSERT_TRUE(sprite.GetFrameBitmapIndex(1, index).IsSuccess());
    EXPECT_EQ(index, 48u);
    EXPECT_EQ(sprite.GetFrameBitmapIndex(2, index).Code(), HLX_ERR_OUT_OF_RANGE);
    EXPECT_EQ(sprite.SetFrameNumber(2).Code(), HLX_ERR_OUT_OF_RANGE);
    ASSERT_TRUE(sprite.SetFrameNumber(1).IsSuccess());
    sprite.SetHoverFrameIfInRange(5);
    EXPECT_EQ(sprite.m_uiHoverFrame, 0u);

    // SetPosition puts x at 10 and MovePosition adds 5, with the path starting at 5000 ms. z stays
    // 3 at 6000 because nothing moves the sprite along z.
    ASSERT_TRUE(sprite.SetPosition(10.0f, 20.0f, 3.0f, 5000).IsSuccess());
    ASSERT_TRUE(sprite.MovePosition(5.0f, 5.0f, 0.0f, 5000).IsSuccess());
    EXPECT_FLOAT_EQ(sprite.m_path.m_origin.m_fX, 15.0f);
    EXPECT_EQ(sprite.m_path.m_uiStartTimeInMsec, 5000u);
    EXPECT_FALSE(sprite.HasNotMovedSinceLastBlit());
    float z = 0.0f;
    ASSERT_TRUE(sprite.GetZAtTime(6000, z).IsSuccess());
    EXPECT_FLOAT_EQ(z, 3.0f);

    // At speed 10 in x, stopping at 6000 ms (1000 ms after the start) gives 15 + 10 = 25. After
    // stopping, the location no longer changes by 9000 ms.
    sprite.m_path.SetVelocity(10.0f, 0.0f, 0.0f);
    ASSERT_TRUE(sprite.StopMotion(6000, HLX_TIME_INDEFINITE_FLOAT).IsSuccess());
    EXPECT_FLOAT_EQ(sprite.m_currentLocation.m_fX, 25.0f);
    CHLXLocation4D later;
    ASSERT_TRUE(sprite.CalculateCurrentLocation(9000, later).IsSuccess());
    EXPECT_FLOAT_EQ(later.m_fX, 25.0f);

    // The delay of 100 is added to 7000, giving a start of 7100; the sprite counts as alive from
    // that millisecond on.
    ASSERT_TRUE(sprite.ResetStartTimeInMsec(true, 100, 7000).IsSuccess());
    EXPECT_EQ(sprite.m_path.m_uiStartTimeInMsec, 7100u);
    EXPECT_FALSE(sprite.IsAliveAt(7099));
    EXPECT_TRUE(sprite.IsAliveAt(7100));
}

TEST_F(SpriteAppearance, APictureThatLostItsPixelsIsRebuiltFromTheBuffer)
{
    CHLXSprite2D sprite;
    ASSERT_TRUE(Load(sprite, TwoFrames()).IsSuccess());
    CHLXSprite2D copy;
    ASSERT_TRUE(copy.CopyFrom(sprite, 20).IsSuccess());
    // Dropped pixels are repaired when the copy is validated: the template reloads the same shared
    // picture, and row 6 again holds frame 1's dark grey.
    sprite.m_pImage->release();
    EXPECT_TRUE(copy.IsValid()); // repairs through the template
    EXPECT_TRUE(sprite.m_pImage->isLoaded());
    EXPECT_EQ(copy.m_pImage, sprite.m_pImage);
    EXPECT_EQ(sprite.m_pImage->pixel(0, 6), 0xFF404040u);
}

TEST_F(SpriteAppearance, ImageProxyWindowMustLieInsideItsSource)
{
    CHLXSprite2D owner;
    ASSERT_TRUE(
        Load(owner, fixtures::SolidStrip(128, 64, {0xFF112233u}, hli::Encoding::Png32, hli::flags::blackKey), "big.hli")
            .IsSuccess());
    CHLXSprite2DImageProxy proxy;
    ASSERT_TRUE(Load(proxy, TwoFrames(), "tile.hli").IsSuccess());
    // The window needs a source first, and a null source is refused. On the 128 x 64 source, a 64
    // x 64 window at (0, 0) fits and sets draw-only-window with right edge 64. At x 100 (right
    // 164) or y 1 (bottom 65), the window runs past the source.
    EXPECT_EQ(proxy.SetImageGraphicBlitAreaInfo(0, 0, 64, 64).Code(), HLX_ERR_NOT_INITIALIZED);
    EXPECT_EQ(proxy.SetImageSourceIfImageProxy(nullptr).Code(), HLX_ERR_NULL);
    ASSERT_TRUE(proxy.SetImageSourceIfImageProxy(owner.m_pImage.get()).IsSuccess());
    EXPECT_EQ(proxy.GetImageSource(), owner.m_pImage.get());
    ASSERT_TRUE(proxy.SetImageGraphicBlitAreaInfo(0, 0, 64, 64).IsSuccess());
    EXPECT_TRUE(proxy.m_bDrawOnlySourceWindow);
    EXPECT_FLOAT_EQ(proxy.m_sourceWindow.Right(), 64.0f);
    EXPECT_EQ(proxy.SetImageGraphicBlitAreaInfo(100, 0, 64, 64).Code(), HLX_ERR_BEYOND_BOUNDS);
    EXPECT_EQ(proxy.SetImageGraphicBlitAreaInfo(64, 1, 64, 64).Code(), HLX_ERR_BEYOND_BOUNDS);
    // A plain sprite has no image source.
    CHLXSprite2D plain;
    EXPECT_EQ(plain.GetImageSource(), nullptr);
}

} // namespace
