/*
 * Checks the sprite's pixel hit test, its hot-spot report and where its hit-test sub-rectangles
 * land on screen, using sprites built by the SpriteStage fixture. In the table-driven test, each
 * row builds its own sprite with Template at a Standing pose of depth 5. It then applies a set-up
 * lambda that changes scale, mirroring, tolerance, strictness, caption or width stretch, and asks
 * HasOpaquePixelAtScreenXY about one screen point. The last two tests also check the codes
 * returned for an uninitialised sprite, an index past the last sub-rectangle and a scaled pose.
 */
#include "SpriteStageFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using stage::Filled;
using stage::Image;
using stage::SpriteStage;
using stage::Standing;

// Colour the cases treat as opaque; Dots places it on an otherwise transparent frame.
constexpr std::uint32_t kOpaque = 0xFFC04020u;

// A frame of w x h transparent pixels with the given ones set.
std::vector<std::uint32_t> Dots(int w, int h, std::initializer_list<std::pair<std::pair<int, int>, std::uint32_t>> dots)
{
    std::vector<std::uint32_t> pixels = Filled(w, h, 0);
    for (const auto& [at, colour] : dots) {
        // Pixels are stored row by row, so (x, y) is at index y * w + x; (11, 11) in a 20-wide
        // frame is index 231. Each coordinate must lie inside w x h.
        pixels[static_cast<std::size_t>(at.second) * static_cast<std::size_t>(w) + static_cast<std::size_t>(at.first)] =
            colour;
    }
    return pixels;
}

// One table row: the frame, the sprite's position, a set-up applied after Template, the screen
// point tested and the expected answer.
struct HitCase {
    const char* what;
    hli::HliImage image;
    float x, y;
    std::function<void(CHLXSprite2D&)> setUp;
    // px and py are screen coordinates, not frame coordinates.
    int px, py;
    bool hit;
};

TEST_F(SpriteStage, PixelHitTests)
{
    // At half scale the cases expect the 100-px frame placed at 200 to cover screen 225..274,
    // centred where 200..299 was. Each screen pixel steps two frame columns, so x 226 tests column
    // 2 and misses the single pixel at column 0.
    const auto scaledHalf = [](CHLXSprite2D& s) { s.ResetBaseScaleFactor(0.5f, true); };
    // Mirroring on top of half scale flips the columns, so screen x 225 lands on column 99 instead
    // of column 0.
    const auto mirrored = [](CHLXSprite2D& s) {
        s.ResetBaseScaleFactor(0.5f, true);
        s.m_ucFlagsB |= HLX_FLAG_B_MIRROR_HORIZONTAL;
    };
    // Bit 0 of m_uiSpecialFlags lets a transparent point count when the pixel at (x + 1, y + 1) is
    // opaque: (10, 10) misses in the dot frame, whose only opaque pixel is (11, 11), until this is
    // set.
    const auto tolerant = [](CHLXSprite2D& s) { s.m_uiSpecialFlags |= 1u; };
    // With the placement bit set, the alpha-200 pixel that counts by default no longer does.
    const auto strict = [](CHLXSprite2D& s) { s.m_ucFlagsA |= HLX_FLAG_A_PLACEMENT_BIT; };
    // A loaded sprite's caption takes no clicks (a clue line must not catch the clicks meant for
    // what lies beneath it) until the game makes it clickable.
    const auto caption = [](CHLXSprite2D& s) {
        s.SetUpForBlitOfDescriptionString(25, 0, false, 0, 14, 60, false, false, false);
    };
    const auto clickableCaption = [&caption](CHLXSprite2D& s) {
        caption(s);
        s.m_bCaptionIsClickable = true;
    };
    // Doubling the width stretch makes the 20-px frame at x 100 answer at x 91 but not at 131,
    // which fits a 40-px frame widened about its centre at 110, covering 90..129.
    const auto stretched = [](CHLXSprite2D& s) { s.ResetBaseWidthStretchFactor(2.0f, true); };
    const auto none = [](CHLXSprite2D&) {};

    const hli::HliImage solid = Image(100, 100, Filled(100, 100, kOpaque));
    const hli::HliImage corner00 = Image(100, 100, Dots(100, 100, {{{0, 0}, kOpaque}}));
    const hli::HliImage corner99 = Image(100, 100, Dots(100, 100, {{{99, 0}, kOpaque}}));
    const hli::HliImage dot = Image(20, 20, Dots(20, 20, {{{11, 11}, kOpaque}}));
    const hli::HliImage faint = Image(20, 20, Dots(20, 20, {{{10, 10}, 0xC8C04020u}}));
    // With pixel flags none the frame answers as a box, so even its fully transparent pixels
    // count.
    const hli::HliImage open = Image(20, 20, Filled(20, 20, 0), hli::flags::none);
    const hli::HliImage small = Image(20, 20, Filled(20, 20, kOpaque));

    const std::vector<HitCase> cases = {
        {"scaled: first pixel", solid, 200, 200, scaledHalf, 225, 225, true},
        {"scaled: last pixel", solid, 200, 200, scaledHalf, 274, 274, true},
        {"scaled: left of the frame", solid, 200, 200, scaledHalf, 224, 250, false},
        {"scaled: below the frame", solid, 200, 200, scaledHalf, 250, 275, false},
        {"scaled: tests pixel (0, 0)", corner00, 200, 200, scaledHalf, 225, 225, true},
        {"scaled: the next point tests column 2", corner00, 200, 200, scaledHalf, 226, 225, false},
        {"mirrored: tests column 99", corner99, 200, 200, mirrored, 225, 225, true},
        {"mirrored: column 0 is not there", corner00, 200, 200, mirrored, 225, 225, false},
        {"transparent point misses", dot, 0, 0, none, 10, 10, false},
        {"tolerance: (x + 1, y + 1) is opaque", dot, 0, 0, tolerant, 10, 10, true},
        {"alpha 200 counts", faint, 0, 0, none, 10, 10, true},
        {"strict: alpha 200 does not", faint, 0, 0, strict, 10, 10, false},
        {"pixel flags 0: transparent counts", open, 0, 0, none, 5, 5, true},
        {"clickable caption to the right", small, 100, 100, clickableCaption, 130, 105, true},
        {"caption of a loaded sprite", small, 100, 100, caption, 130, 105, false},
        {"stretched twice as wide, left part", small, 100, 100, stretched, 91, 110, true},
        {"stretched, beyond", small, 100, 100, stretched, 131, 110, false},
    };
    for (const HitCase& c : cases) {
        // Each case builds its own sprite, so one row's set-up does not carry into the next.
        CHLXSprite2D* sprite = Template(c.image, Standing(c.x, c.y, 5));
        ASSERT_NE(sprite, nullptr) << c.what;
        c.setUp(*sprite);
        bool hit = false;
        bool hotSpot = false;
        // The returned result only tells whether the test ran; the answer comes back through hit.
        ASSERT_TRUE(sprite->HasOpaquePixelAtScreenXY(hit, c.px, c.py, hotSpot).IsSuccess()) << c.what;
        EXPECT_EQ(hit, c.hit) << c.what;
    }
}

TEST_F(SpriteStage, TheHotSpotIsReportedForHitsInsideIt)
{
    CHLXSprite2D* sprite = Template(Image(40, 40, Filled(40, 40, kOpaque)), Standing(100, 100, 5));
    sprite->m_bHotSpotIsOn = true;
    // The hot-spot rectangle is relative to the sprite at (100, 100); the cases put its screen
    // span at x 110..114, so 112 and 110 are inside and 115 is not, while the whole 40 x 40 sprite
    // still reports a hit.
    sprite->m_hotSpot.Set(10, 10, 0, 5, 5, 1);
    for (const auto& [x, y, inside] :
         {std::tuple{112, 112, true}, std::tuple{115, 112, false}, std::tuple{110, 110, true}}) {
        bool hit = false;
        bool hotSpot = false;
        ASSERT_TRUE(sprite->HasOpaquePixelAtScreenXY(hit, x, y, hotSpot).IsSuccess());
        EXPECT_TRUE(hit);
        EXPECT_EQ(hotSpot, inside) << x << "," << y;
    }
    // A default-constructed sprite was never set up, so the hit test refuses with
    // HLX_ERR_NOT_INITIALIZED instead of answering.
    CHLXSprite2D invalid;
    bool hit = false;
    bool hotSpot = false;
    EXPECT_EQ(invalid.HasOpaquePixelAtScreenXY(hit, 0, 0, hotSpot).Code(), HLX_ERR_NOT_INITIALIZED);
}

TEST_F(SpriteStage, HitTestSubRectanglesFollowThePoseBetweenSlices)
{
    CHLXSprite2D* sprite = Template(Image(40, 40, Filled(40, 40, kOpaque)), Standing(100, 100, 5));
    CHLXBox3D box;
    CHLXLocation4D pose;
    // With no sub-rectangles defined, the query fails as not initialised.
    EXPECT_EQ(sprite->GetScreenCoordinatesOfHitTestSubRectangle(0.5f, 0, box, pose).Code(), HLX_ERR_NOT_INITIALIZED);
    sprite->m_uiHitTestSubRectangleCount = 1;
    sprite->m_aHitTestSubRectangles[0].Set(2, 3, 0, 10, 10, 1);
    // The pose is interpolated between the previous and the current location: at 0.25 between x
    // 100 and x 200 it is 125, and the rectangle's x offset 2 gives 127. y stays at 100 + 3 = 103,
    // and the 10-px extent is unchanged.
    sprite->m_previousLocation.m_fX = 100;
    sprite->m_currentLocation.m_fX = 200;
    ASSERT_TRUE(sprite->GetScreenCoordinatesOfHitTestSubRectangle(0.25f, 0, box, pose).IsSuccess());
    EXPECT_FLOAT_EQ(box.m_origin.m_fX, 127.0f);
    EXPECT_FLOAT_EQ(box.m_origin.m_fY, 103.0f);
    EXPECT_FLOAT_EQ(box.m_extent.m_fX, 10.0f);
    // Index 1 is past the single rectangle that the count allows.
    EXPECT_EQ(sprite->GetScreenCoordinatesOfHitTestSubRectangle(1.0f, 1, box, pose).Code(), HLX_ERR_OUT_OF_RANGE);
    sprite->m_currentLocation.m_fScaleFactor = 2.0f;
    // Once the current pose is scaled, the query is refused as not implemented.
    EXPECT_EQ(sprite->GetScreenCoordinatesOfHitTestSubRectangle(1.0f, 0, box, pose).Code(), HLX_ERR_NOT_IMPLEMENTED);
}

} // namespace
