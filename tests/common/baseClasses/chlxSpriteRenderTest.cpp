// Drawing on the software renderer of a headless window, read back pixel by pixel.
#include "SpriteStageFixture.h"
#include "chlxSpriteImageProxy.h"

#include "kit/Picture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using stage::Filled;
using stage::Image;
using stage::SpriteStage;
using stage::Standing;

// Test pictures are given as alpha-red-green-blue words with an opaque alpha byte, while Pixel
// readbacks are compared as 0xRRGGBB with no alpha, so this red reads back as 0xFF0000 and black
// as 0.
constexpr std::uint32_t kRed = 0xFFFF0000u;

// Pulls one 8-bit channel out of a readback, for checks that only need a channel to be lit or near
// a level; for 0xFC0000 Red gives 252 and Green gives 0.
int Red(std::uint32_t rgb) { return static_cast<int>((rgb >> 16) & 0xFF); }
int Green(std::uint32_t rgb) { return static_cast<int>((rgb >> 8) & 0xFF); }

// Each test builds a sprite from a picture with Template, blits it onto the cleared window, then
// reads single pixels back to pin its edges.
class SpriteDrawing : public SpriteStage {
protected:
    // Makes a 20 x 20 solid red square whose frame starts at (x, y) at depth 5, so it covers
    // columns and rows x to x + 19. With glow set, the picture is switched to 24-bit and glow is
    // passed on to Template, and the glow tests expect m_puiGlowPixels to be set afterwards.
    CHLXSprite2D* RedSquare(float x, float y, bool glow = false)
    {
        hli::HliImage image = Image(20, 20, Filled(20, 20, kRed));
        if (glow) {
            image.encoding = hli::Encoding::Raw24; // halos are made from 24-bit pictures
        }
        return Template(image, Standing(x, y, 5), "0000_048h.hli", glow);
    }
    // Clears to black, then blits with every option off and no target point (-1, -1). The ASSERT
    // only returns from Draw, so after a failed blit the calling test still goes on to its pixel
    // checks, which then fail as well.
    void Draw(CHLXSprite2D& sprite)
    {
        window().clear(0);
        ASSERT_TRUE(sprite.Blit(false, false, false, -1, -1, false, false).IsSuccess());
    }
};

TEST_F(SpriteDrawing, NearlyUntouchedPosesDrawPlainAndAFadedOneWithAlpha)
{
    // A turn of 0.04 degrees and a scale of 1.004 (20.08 pixels wide) are both well under a pixel,
    // and the checks expect the square drawn exactly as an unturned, unscaled one: columns 100 to
    // 119 lit, 99 and 120 black.
    CHLXSprite2D* sprite = RedSquare(100, 100);
    sprite->m_currentLocation.m_fRotationCCWAboutZInDegrees = 0.04f;
    sprite->m_currentLocation.m_fScaleFactor = 1.004f;
    Draw(*sprite);
    EXPECT_EQ(Pixel(100, 100), 0xFF0000u); // exactly at its place, unscaled
    EXPECT_EQ(Pixel(119, 119), 0xFF0000u);
    EXPECT_EQ(Pixel(120, 110), 0u);
    EXPECT_EQ(Pixel(99, 110), 0u);

    // Opacity 0.99 over black gives 255 x 0.99 = 252.45, so the red channel should read 252, with
    // 2 of slack for rounding in the blend.
    sprite->m_currentLocation.m_fOpacityLevel0to1 = 0.99f;
    Draw(*sprite);
    EXPECT_NEAR(Red(Pixel(110, 110)), 252, 2); // faded by 1 %
}

TEST_F(SpriteDrawing, AStretchedSpriteIsWidenedAboutItsCentre)
{
    CHLXSprite2D* sprite = RedSquare(100, 100);
    // A width stretch of 2 about the centre x = 110 makes the 20-pixel square 40 wide, spanning
    // about 90 to 129; the checks stay a pixel or two inside and outside those edges, so rounding
    // either way passes.
    ASSERT_TRUE(sprite->ResetBaseWidthStretchFactor(2.0f, true).IsSuccess());
    Draw(*sprite);
    EXPECT_EQ(Pixel(91, 110), 0xFF0000u);
    EXPECT_EQ(Pixel(128, 110), 0xFF0000u);
    EXPECT_EQ(Pixel(88, 110), 0u);
    EXPECT_EQ(Pixel(131, 110), 0u);
    EXPECT_EQ(Pixel(110, 99), 0u); // the height stays
}

TEST_F(SpriteDrawing, TheGlowIsDrawnBehindTheSpriteOnlyWhenAskedFor)
{
    // Building with glow makes the halo pixels, but Draw passes false for the glow argument, so
    // the column just left of the square stays black.
    CHLXSprite2D* sprite = RedSquare(100, 100, true);
    ASSERT_TRUE(sprite->m_puiGlowPixels);
    Draw(*sprite);
    EXPECT_EQ(Pixel(98, 110), 0u);

    window().clear(0);
    // The third Blit argument asks for the glow. The halo must show green beside the square at
    // column 99 while the square's own pixels stay pure red, so the halo lies behind it.
    ASSERT_TRUE(sprite->Blit(false, false, true, -1, -1, false, false).IsSuccess());
    EXPECT_GT(Green(Pixel(99, 110)), 0);   // the halo around it
    EXPECT_EQ(Pixel(110, 110), 0xFF0000u); // and not over it
}

TEST_F(SpriteDrawing, DrawnOncePicturesHideAfterTheirDrawAndDraggedOnesCentreOnThePoint)
{
    // A 40 x 30 red frame at (300, 300); with the hide-after-next-draw flag, the first Draw shows
    // it and the second draws nothing.
    CHLXSprite2D* sprite = Template(Image(40, 30, Filled(40, 30, kRed)), Standing(300, 300, 5));
    sprite->m_ucFlagsA |= HLX_FLAG_A_HIDE_AFTER_NEXT_DRAW;
    Draw(*sprite);
    EXPECT_EQ(Pixel(310, 310), 0xFF0000u);
    Draw(*sprite);
    EXPECT_EQ(Pixel(310, 310), 0u);

    // The visible flag is set again and the hide flag cleared before the next blit, so this part
    // starts from a visible sprite with no pending hide.
    sprite->m_ucFlagsA |= HLX_FLAG_A_VISIBLE;
    sprite->m_ucFlagsA &= static_cast<std::uint8_t>(~HLX_FLAG_A_HIDE_AFTER_NEXT_DRAW);
    sprite->m_bDragMode = true;
    sprite->m_ucFlagsB |= HLX_FLAG_B_MIRROR_HORIZONTAL;
    window().clear(0);
    // The second Blit argument draws at the given point (100, 100): the dragged 40 x 30 frame is
    // centred there, spanning columns 80 to 119 and rows 85 to 114. With a solid red picture the
    // mirror flag cannot change any pixel; mirroring itself is checked in the test on halves.
    ASSERT_TRUE(sprite->Blit(false, true, false, 100, 100, false, false).IsSuccess());
    EXPECT_EQ(Pixel(80, 85), 0xFF0000u);
    EXPECT_EQ(Pixel(119, 114), 0xFF0000u);
    EXPECT_EQ(Pixel(79, 100), 0u);
    EXPECT_EQ(Pixel(120, 100), 0u);
}

TEST_F(SpriteDrawing, AWindowedSpriteShowsTheHaloOfItsDrawnPartOnly)
{
    // A solid 40 x 10 bar: its halo is a ring just outside it.
    hli::HliImage image = Image(40, 10, Filled(40, 10, kRed));
    image.encoding = hli::Encoding::Raw24;
    CHLXSprite2D* windowed = Template(image, Standing(100, 100, 5), "0000_048h.hli", true);
    ASSERT_TRUE(windowed->m_puiGlowPixels);
    windowed->m_sourceWindow.Set(10, 0, 0, 10, 10, 0);
    // With draw-only-window set, the halo must follow the drawn part. Rows 99 and 110 sit just
    // above and below the 10-high bar at rows 100 to 109, column 130 lies over the part left out,
    // and 140 is one past the bar's last column, 139.
    windowed->m_bDrawOnlySourceWindow = true;
    window().clear(0);
    ASSERT_TRUE(windowed->Blit(false, false, true, -1, -1, false, false).IsSuccess());
    EXPECT_EQ(Pixel(115, 105), 0xFF0000u); // columns 10-19 drawn at their place
    EXPECT_GT(Green(Pixel(115, 99)), 0);   // with the ring above and below them
    EXPECT_GT(Green(Pixel(115, 110)), 0);
    EXPECT_EQ(Pixel(130, 99), 0u);  // none over the part left out
    EXPECT_EQ(Pixel(140, 105), 0u); // nor at the bar's far end

    // A proxy draws a window of a shared picture at its own place: its halo is its own, from its
    // top-left corner, not taken from where the window lies in the shared picture.
    kit::Picture shared;
    ASSERT_TRUE(shared.fromPixels(Filled(40, 10, kRed).data(), 40, 10, true));
    // The proxy copies the windowed sprite under id 9, then gets the shared 40 x 10 picture and a
    // window at x 20, y 0, 10 wide and 10 high. Its glow pixels must exist after that, and its
    // drawn part lands at x 100 to 109.
    CHLXSprite2DImageProxy proxy;
    ASSERT_TRUE(proxy.CopyFrom(*windowed, 9).IsSuccess());
    ASSERT_TRUE(proxy.SetImageSourceIfImageProxy(&shared).IsSuccess());
    ASSERT_TRUE(proxy.SetImageGraphicBlitAreaInfo(20, 0, 10, 10).IsSuccess());
    ASSERT_TRUE(proxy.m_puiGlowPixels);
    window().clear(0);
    ASSERT_TRUE(proxy.Blit(false, false, true, -1, -1, false, false).IsSuccess());
    EXPECT_EQ(Pixel(105, 105), 0xFF0000u);
    EXPECT_GT(Green(Pixel(99, 105)), 0); // the ring's left side beside it
    EXPECT_GT(Green(Pixel(105, 99)), 0);
    // Column 115 above the bar and column 120 beside it lie past the proxy's part at 100 to 109,
    // so neither halo nor picture may reach them.
    EXPECT_EQ(Pixel(115, 99), 0u);
    EXPECT_EQ(Pixel(120, 105), 0u);
}

TEST_F(SpriteDrawing, OnlyADraggedSpriteDrawnAtThePointDropsItsMirroringAndTurn)
{
    // 40 x 30, red left half, blue right half, mirrored left to right, standing at (300, 300).
    std::vector<std::uint32_t> halves(40 * 30);
    // Blue is 0xFF0000FF, which reads back as 0x0000FF.
    for (std::size_t i = 0; i < halves.size(); ++i) {
        halves[i] = i % 40 < 20 ? kRed : 0xFF0000FFu;
    }
    CHLXSprite2D* sprite = Template(Image(40, 30, halves), Standing(300, 300, 5));
    sprite->m_ucFlagsB |= HLX_FLAG_B_MIRROR_HORIZONTAL;

    // Describes one blit pose: whether the sprite is drawn at the point (100, 100), whether it is
    // in drag mode, the frame's expected top-left corner, and whether the halves are expected
    // swapped.
    struct Case {
        bool atPoint;
        bool dragMode;
        int left, top; // where the frame lands
        bool mirrored;
    };
    // Of the four poses, only at-the-point while dragging drops the mirror. Drawn at the point, a
    // 40 x 30 frame is centred on (100, 100), so its top-left is (80, 85). Each pose samples left
    // + 5 in the left half, left + 35 in the right half, and one column outside on each side.
    for (const Case& c : std::vector<Case>{{false, true, 300, 300, true},
                                           {false, false, 300, 300, true},
                                           {true, false, 80, 85, true},
                                           {true, true, 80, 85, false}}) {
        sprite->m_bDragMode = c.dragMode;
        window().clear(0);
        ASSERT_TRUE(sprite->Blit(false, c.atPoint, false, 100, 100, false, false).IsSuccess());
        const std::string pose =
            std::string(c.atPoint ? "at the point" : "at its place") + (c.dragMode ? ", dragging" : "");
        EXPECT_EQ(Pixel(c.left + 5, c.top + 15), c.mirrored ? 0x0000FFu : 0xFF0000u) << pose;
        EXPECT_EQ(Pixel(c.left + 35, c.top + 15), c.mirrored ? 0xFF0000u : 0x0000FFu) << pose;
        EXPECT_EQ(Pixel(c.left - 1, c.top + 15), 0u) << pose;
        EXPECT_EQ(Pixel(c.left + 40, c.top + 15), 0u) << pose;
    }

    // Turned a quarter: the dragged sprite keeps its turn at its own place, and is drawn upright
    // only at the point.
    sprite->m_bDragMode = true;
    // At its own place the turned frame covers columns 305 to 334 and rows 295 to 334, so (302,
    // 315) is outside and (320, 297) inside. Drawn upright at the point, it spans columns 80 to
    // 119 and rows 85 to 114, so (82, 100) is lit and (100, 82) is not; a turned frame would give
    // the reverse.
    sprite->m_currentLocation.m_fRotationCCWAboutZInDegrees = 90.0f;
    window().clear(0);
    ASSERT_TRUE(sprite->Blit(false, false, false, -1, -1, false, false).IsSuccess());
    EXPECT_EQ(Pixel(302, 315), 0u); // 30 wide and 40 high about the centre (320, 315)
    EXPECT_NE(Pixel(320, 297), 0u);
    window().clear(0);
    ASSERT_TRUE(sprite->Blit(false, true, false, 100, 100, false, false).IsSuccess());
    EXPECT_NE(Pixel(82, 100), 0u);
    EXPECT_EQ(Pixel(100, 82), 0u);
}

TEST_F(SpriteDrawing, TheGlowingRectangleFadesAwayFromTheEdgeInFourPairs)
{
    CHLXSprite2D* sprite = Template(Image(60, 40, Filled(60, 40, kRed)), Standing(100, 100, 5));
    window().clear(0);
    // The rectangle is drawn along the sprite's 60 x 40 frame at (100, 100), and row 120 is its
    // middle. The expected green peaks at 204 on the edge column 100 and drops by 51 per column
    // each way, reaching 0 at columns 96 and 104.
    ASSERT_TRUE(sprite->HighlightThisSpriteWithGlowingRectangle(15, false, 0, 1.0f, 0).IsSuccess());
    // Columns left of, on and inside the left edge, along the middle row.
    const std::vector<std::pair<int, int>> expected = {{95, 0},    {96, 0},    {97, 51},   {98, 102}, {99, 153},
                                                       {100, 204}, {101, 153}, {102, 102}, {103, 51}, {104, 0}};
    for (const auto& [x, green] : expected) {
        EXPECT_NEAR(Green(Pixel(x, 120)), green, 2) << "column " << x;
    }
}

TEST_F(SpriteDrawing, HoveredSpritesGrowByTheirHoverScaleAndShowTheirHoverFrame)
{
    // Frame 1 is appended after frame 0 in the pixel list, making a two-frame picture: red frame
    // 0, blue frame 1.
    hli::HliImage image = Image(20, 20, Filled(20, 20, kRed));
    image.frameCount = 2;
    image.pixels.insert(image.pixels.end(), 20 * 20, 0xFF0000FFu); // frame 1 blue
    CHLXSprite2D* sprite = Template(image, Standing(100, 100, 5));
    sprite->m_bHoverScaleIsOn = true;
    sprite->m_fHoverScaleFactor = 2.0f;
    sprite->m_bHoverFrameIsOn = true;
    sprite->m_uiHoverFrame = 1;
    // Hover scale and hover frame are set, but Draw passes false as the first Blit argument, so
    // the plain red frame 0 is drawn at 20 x 20 and column 92 stays black.
    Draw(*sprite);
    EXPECT_EQ(Pixel(92, 110), 0u);
    EXPECT_EQ(Pixel(110, 110), 0xFF0000u);
    window().clear(0);
    // With the first argument true, the hover settings apply: scale 2 about the centre (110, 110)
    // gives 40 x 40 at columns and rows 90 to 129, drawn from blue frame 1.
    ASSERT_TRUE(sprite->Blit(true, false, false, -1, -1, false, false).IsSuccess());
    EXPECT_EQ(Pixel(92, 110), 0x0000FFu); // twice the size about its centre, hover frame
    EXPECT_EQ(Pixel(127, 127), 0x0000FFu);
}

TEST_F(SpriteDrawing, SourceWindowsProxiesAndSlidersDrawTheirPartOfThePicture)
{
    // A 40 x 10 strip whose column c has red 5 c.
    std::vector<std::uint32_t> ramp(40 * 10);
    for (std::size_t i = 0; i < ramp.size(); ++i) {
        // A drawn pixel's red divided by 5 names the picture column it came from; the last column,
        // 39, gives 195, which still fits in 8 bits.
        ramp[i] = 0xFF000000u | (static_cast<std::uint32_t>(i % 40) * 5u << 16);
    }
    const auto redAt = [&](int x, int y) { return Red(Pixel(x, y)); };

    // Own window: columns 10-19 drawn at their place in the frame.
    CHLXSprite2D* windowed = Template(Image(40, 10, ramp), Standing(100, 100, 5));
    // Columns 10 to 19 of the strip land at x 110 to 119, reading 50 to 95, with black at 109 and
    // 120.
    windowed->m_sourceWindow.Set(10, 0, 0, 10, 10, 0);
    windowed->m_bDrawOnlySourceWindow = true;
    Draw(*windowed);
    EXPECT_EQ(redAt(110, 105), 50);
    EXPECT_EQ(redAt(119, 105), 95);
    EXPECT_EQ(redAt(109, 105), 0);
    EXPECT_EQ(redAt(120, 105), 0);

    // A proxy copy draws the window of the shared picture at its own position.
    kit::Picture shared;
    ASSERT_TRUE(shared.fromPixels(ramp.data(), 40, 10, true));
    auto proxy = std::make_unique<CHLXSprite2DImageProxy>();
    ASSERT_TRUE(proxy->CopyFrom(*windowed, 9).IsSuccess());
    ASSERT_TRUE(proxy->SetImageSourceIfImageProxy(&shared).IsSuccess());
    ASSERT_TRUE(proxy->SetImageGraphicBlitAreaInfo(20, 0, 10, 10).IsSuccess());
    // These are out values of the insert and are left unchecked here.
    bool sameZ = false;
    bool collided = false;
    // The manager inserts a copy of the proxy, which is then found under id 10. It must still
    // point at the shared picture and draw columns 20 to 29 at x 100 to 109, reading red 100 to
    // 145.
    ASSERT_TRUE(manager()
                    ->InsertSpriteImageProxyAsCopy(proxy.get(), 0, false, 0, 10, sameZ, collided, false, false, false,
                                                   true, false)
                    .IsSuccess());
    CHLXSprite2D* copy = nullptr;
    ASSERT_TRUE(manager()->GetSpriteFromID(copy, 10, nullptr).IsSuccess());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetImageSource(), &shared);
    Draw(*copy);
    EXPECT_EQ(redAt(100, 105), 100);
    EXPECT_EQ(redAt(109, 105), 145);
    EXPECT_EQ(redAt(110, 105), 0);

    // The music slider at full volume: its picture is cut by only 9 columns on the left.
    CHLXSprite2D* slider = Template(Image(40, 10, ramp), Standing(200, 200, 5));
    slider->m_uiSpriteID = HLX_MUSIC_VOLUME_SLIDER_ID;
    ASSERT_EQ(game->CurrentPlayerMusicVolumePercent(), 100);
    Draw(*slider);
    EXPECT_EQ(redAt(200, 205), 45);
    EXPECT_EQ(redAt(230, 205), 195);
    EXPECT_EQ(redAt(231, 205), 0);
}

TEST_F(SpriteDrawing, CaptionsAreDrawnBesideThePicture)
{
    hli::HliImage image = Image(20, 20, Filled(20, 20, kRed));
    image.name = "Lantern";
    CHLXSprite2D* sprite = Template(image, Standing(100, 100, 5));
    // The description caption is set up for the 7-letter name Lantern; its widest allowed line is
    // expected to be 7 x 13 = 91 pixels.
    ASSERT_TRUE(sprite->SetUpForBlitOfDescriptionString(30, 0, false, 0, 20, -1, false, false, false).IsSuccess());
    EXPECT_EQ(sprite->m_iCaptionMaxWidthInPixels, 7 * 13);
    sprite->m_uiCaptionColor = 0xFFFFFFFFu;
    Draw(*sprite);
    int lit = 0;
    // Counts lit pixels in a 100 x 22 box starting 30 pixels right of the sprite's frame. More
    // than 50 lit pixels means the white caption was drawn there, without pinning its glyph
    // shapes.
    for (int y = 100; y < 122; ++y) {
        for (int x = 130; x < 230; ++x) {
            lit += Pixel(x, y) != 0 ? 1 : 0;
        }
    }
    EXPECT_GT(lit, 50);
}

// A click on a rotated sprite lands on the pixel drawn there.
TEST_F(SpriteDrawing, DrawingAndHitTestingTurnTheSameWay)
{
    // An L: a bar down the left side and one along the bottom of a 40 x 40 frame.
    std::vector<std::uint32_t> pixels = Filled(40, 40, 0);
    // Pixels are lit where x < 10 (left bar) or y >= 30 (bottom bar). The L shape has no symmetry,
    // so a wrong turn direction or mirror axis in either drawing or hit testing would show up.
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            if (x < 10 || y >= 30) {
                pixels[static_cast<std::size_t>(y) * 40 + static_cast<std::size_t>(x)] = kRed;
            }
        }
    }
    // Each angle and mirror pair gets a fresh sprite at (200, 200). Turned about its centre (220,
    // 220), the 40 x 40 frame stays within about 28.3 pixels of that centre (191.7 to 248.3), so
    // the scan from 185 to 254 covers it.
    for (float angle : {30.0f, 90.0f, 200.0f}) {
        for (bool mirror : {false, true}) {
            CHLXSprite2D* sprite = Template(Image(40, 40, pixels), Standing(200, 200, 5));
            ASSERT_TRUE(sprite->ResetBaseRotationCCWAboutZInDegrees(angle, true).IsSuccess());
            if (mirror) {
                sprite->m_ucFlagsB |= HLX_FLAG_B_MIRROR_HORIZONTAL;
            }
            Draw(*sprite);
            int checked = 0;
            int wrong = 0;
            for (int y = 185; y < 255; ++y) {
                for (int x = 185; x < 255; ++x) {
                    // Only points whose whole neighbourhood is one colour: edges may round either way.
                    bool allRed = true;
                    bool allBlack = true;
                    for (int dy = -1; dy <= 1; ++dy) {
                        for (int dx = -1; dx <= 1; ++dx) {
                            const std::uint32_t p = Pixel(x + dx, y + dy);
                            allRed = allRed && p == 0xFF0000u;
                            allBlack = allBlack && p == 0u;
                        }
                    }
                    if (!allRed && !allBlack) {
                        continue;
                    }
                    bool hit = false;
                    bool hotSpot = false;
                    // The hit test must report an opaque pixel exactly where the 3 x 3 block is
                    // all red; any disagreement counts as wrong. The ASSERT inside the loops ends
                    // the whole test on the first failed call.
                    ASSERT_TRUE(sprite->HasOpaquePixelAtScreenXY(hit, x, y, hotSpot).IsSuccess());
                    ++checked;
                    wrong += hit != allRed ? 1 : 0;
                }
            }
            // At least 3000 of the 4900 scanned points must be uniform, so a blank or edge-heavy
            // draw cannot pass with only a few checks.
            EXPECT_GT(checked, 3000) << angle;
            EXPECT_EQ(wrong, 0) << "angle " << angle << (mirror ? " mirrored" : "");
        }
    }
}

// ---- Text ----------------------------------------------------------------------------------------------

TEST_F(SpriteStage, DrawStringAlignsColoursAndPicksTheFaceBySize)
{
    // Returns the leftmost and rightmost columns with any red in rows 300 to 324 between x0 and
    // x1, plus the brightest red seen. When nothing is lit, leftmost stays 10000 and rightmost -1.
    const auto lit = [&](int x0, int x1) {
        int rightmost = -1;
        int leftmost = 10000;
        int brightest = 0;
        for (int y = 300; y < 325; ++y) {
            for (int x = x0; x < x1; ++x) {
                const int red = Red(Pixel(x, y));
                if (red > 0) {
                    rightmost = std::max(rightmost, x);
                    leftmost = std::min(leftmost, x);
                    brightest = std::max(brightest, red);
                }
            }
        }
        return std::tuple{leftmost, rightmost, brightest};
    };

    window().clear(0);
    int width = -1;
    // Alignment 2 right-aligns the text so it ends at x 400, and width receives the drawn width.
    // The text must therefore start no further left than 400 minus width, and opaque white must
    // give full 255 red.
    ASSERT_TRUE(game->DrawString("HILL", 400, 300, 2, false, 20, width, 0.0f, 0xFFFFFFFFu).IsSuccess());
    EXPECT_GT(width, 20);
    const auto [left, right, brightest] = lit(300, 500);
    EXPECT_LE(right, 400); // ends at pixel 400
    EXPECT_GE(right, 396);
    EXPECT_GE(left, 400 - width);
    EXPECT_EQ(brightest, 255);

    window().clear(0);
    width = -1;
    // With alignment 0 the text starts at x 400 instead. Colour 0x80FFFFFF carries alpha 0x80, so
    // over black the brightest red is about 128.
    ASSERT_TRUE(game->DrawString("HILL", 400, 300, 0, false, 20, width, 0.0f, 0x80FFFFFFu).IsSuccess());
    const auto [left2, right2, half] = lit(300, 500);
    EXPECT_GE(left2, 400);
    EXPECT_NEAR(half, 128, 2);

    // 14 and 20 have faces of their own; another size resizes the display face and leaves it so.
    kit::TextFace* display = game->SelectFontForSize(24);
    ASSERT_NE(display, nullptr);
    width = -1;
    ASSERT_TRUE(game->DrawString("x", 10, 10, 0, false, 16, width, 0.0f, 0xFFFFFFFFu).IsSuccess());
    EXPECT_EQ(display->pixelHeight(), 16);
    ASSERT_TRUE(game->DrawString("x", 10, 10, 0, false, 14, width, 0.0f, 0xFFFFFFFFu).IsSuccess());
    EXPECT_EQ(display->pixelHeight(), 16);
    EXPECT_NE(game->SelectFontForSize(14), display);

    width = -1;
    // An empty string succeeds with width 0; alignment 3 and size 0 fail with the codes expected
    // here.
    ASSERT_TRUE(game->DrawString("", 10, 10, 0, false, 20, width, 0.0f, 0xFFFFFFFFu).IsSuccess());
    EXPECT_EQ(width, 0);
    EXPECT_EQ(game->DrawString("x", 10, 10, 3, false, 20, width, 0.0f, 0xFFFFFFFFu).Code(), HLX_ERR_NOT_INITIALIZED);
    EXPECT_EQ(game->DrawString("x", 10, 10, 0, false, 0, width, 0.0f, 0xFFFFFFFFu).Code(), HLX_ERR_FONT);
}

TEST_F(SpriteStage, ACaretBlinksAfterTheCaptionEverySecond)
{
    // The caption is set up with the last argument true, which the test expects to add a caret
    // driven by the current location's time in milliseconds.
    CHLXSprite2D* sprite = Template(Image(20, 20, Filled(20, 20, kRed)), Standing(0, 0, 5));
    ASSERT_TRUE(sprite->SetUpForBlitOfDescriptionString(0, 0, false, 0, 20, -1, false, false, true).IsSuccess());
    const std::string name = sprite->GetDescriptionStringText();
    // The four times pin the caret's edges: none at 1500, an underscore after the name from 1501
    // to 1999, and none again at 2000.
    for (const auto& [time, caret] :
         {std::pair{1500u, false}, std::pair{1501u, true}, std::pair{1999u, true}, std::pair{2000u, false}}) {
        sprite->m_currentLocation.m_uiTimeInMsec = time;
        EXPECT_EQ(sprite->GetDescriptionStringText(), caret ? name + "_" : name) << time;
    }
}

} // namespace
