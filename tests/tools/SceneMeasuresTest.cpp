// The scene measures on small made-up pictures whose figures are known: colours of known L*a*b*,
// a square on a plain ground, objects partly covered, a contact shadow and edges.
#include "SceneMeasures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using namespace scene;

constexpr std::uint32_t kGrey = 0xFF777777u; // L* 50.0
constexpr std::uint32_t kRed = 0xFFFF0000u;  // L*a*b* 53.24 80.09 67.20
constexpr int kW = 60, kH = 40;

// A pixel rectangle given by its top-left corner and size; Draw fills columns x to x + w - 1 and
// rows y to y + h - 1.
struct Rect {
    int x, y, w, h;
};

// A plain grey picture with nothing on top.
MeasureImage Plain(std::uint32_t colour = kGrey, int w = kW, int h = kH)
{
    MeasureImage image;
    image.width = w;
    image.height = h;
    image.background.assign(static_cast<std::size_t>(w) * h, colour);
    // The composed picture starts as a copy of the ground. Draw then writes only into composed and
    // owner, where -1 means no layer is drawn at that pixel.
    image.composed = image.background;
    image.owner.assign(image.background.size(), -1);
    return image;
}

// Draws a solid layer into the picture and returns its drawn pixels.
ObjectLayer Draw(MeasureImage& image, int layer, Rect r, std::uint32_t colour)
{
    // Draw does no bounds check, so the rectangle must lie inside the picture. Later calls
    // overwrite composed and owner, so a later layer covers an earlier one, while the earlier
    // layer still lists the covered indices in drawn.
    ObjectLayer o;
    o.layer = layer;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) {
            const int i = y * image.width + x;
            image.composed[static_cast<std::size_t>(i)] = colour;
            image.owner[static_cast<std::size_t>(i)] = layer;
            o.drawn.push_back(i);
        }
    return o;
}

TEST(SceneMeasures, ColoursHaveTheirKnownLab)
{
    struct Case {
        std::uint32_t argb;
        double l, a, b;
    };
    const Case cases[] = {
        {0xFFFFFFFFu, 100, 0, 0},
        {0xFF000000u, 0, 0, 0},
        {kGrey, 50.03, 0, 0},
        {kRed, 53.24, 80.09, 67.20},
        {0xFF0000FFu, 32.30, 79.19, -107.86},
        {0xFF3B3B3Bu, 24.87, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argb);
        const Lab lab = LabOf(c.argb);
        EXPECT_NEAR(lab.l, c.l, 0.05);
        EXPECT_NEAR(lab.a, c.a, 0.1);
        EXPECT_NEAR(lab.b, c.b, 0.1);
        // L* reached through relative luminance must match LabOf's L* for every case, red and blue
        // included.
        EXPECT_NEAR(LStarOfLuminance(RelativeLuminance(c.argb)), c.l, 0.05);
    }
}

TEST(SceneMeasures, BackgroundLightAndDarkShare)
{
    struct Case {
        const char* what;
        std::function<MeasureImage()> make;
        double light, meanLStar, darkShare;
    };
    const std::vector<Case> cases{
        {"plain grey", [] { return Plain(); }, 50.03, 50.03, 0},
        {"just under L* 25", [] { return Plain(0xFF3B3B3Bu); }, 24.87, 24.87, 1},
        {"half black, half white: the light of the mean luminance, not the mean L*",
         [] {
             MeasureImage image = Plain(0xFFFFFFFFu);
             // Blacks out the first 1200 of the 2400 pixels, which are the top 20 rows. Only
             // background changes here; composed, copied earlier, stays white. A mean luminance of
             // 0.5 gives L* 116 * 0.5^(1/3) - 16 = 76.07, while the mean of L* 0 and 100 is 50.
             std::fill(image.background.begin(), image.background.begin() + kW * kH / 2, 0xFF000000u);
             return image;
         },
         76.07, 50, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SceneFigures f = MeasureScene(c.make(), {});
        EXPECT_NEAR(f.backgroundLight, c.light, 0.05);
        EXPECT_NEAR(f.meanLStar, c.meanLStar, 0.05);
        EXPECT_DOUBLE_EQ(f.darkShare, c.darkShare);
    }
}

TEST(SceneMeasures, ObjectFiguresAndTheFairnessFloor)
{
    struct Case {
        const char* what;
        Rect object;
        Rect cover; // drawn over the object; w 0 for none
        int visible, longestSide, shortestSide;
        double hidden;
        bool fair;
    };
    // The floor as these cases draw it: at least 64 visible pixels, at least 12 px on the short
    // side of the visible box, and at most half hidden. 12 x 5 gives 60 pixels and fails. 30 x 11
    // fails on its 11-px side. Covering 12 of 24 columns leaves 192 pixels, a 16 x 12 box and
    // exactly 0.5 hidden, which passes; covering 13 leaves 11 columns and 13/24 hidden, which
    // fails.
    const Case cases[] = {
        {"a 16-px square in full view", {10, 10, 16, 16}, {0, 0, 0, 0}, 256, 16, 16, 0, true},
        {"a 12 x 30 thing", {10, 5, 12, 30}, {0, 0, 0, 0}, 360, 30, 12, 0, true},
        {"a thin thing", {10, 10, 30, 11}, {0, 0, 0, 0}, 330, 30, 11, 0, false},
        {"too few pixels", {10, 10, 12, 5}, {0, 0, 0, 0}, 60, 12, 5, 0, false},
        {"exactly half covered", {10, 10, 24, 16}, {10, 10, 12, 16}, 192, 16, 12, 0.5, true},
        {"more than half covered", {10, 10, 24, 16}, {10, 10, 13, 16}, 176, 16, 11, 13.0 / 24, false},
        {"covered all over", {10, 10, 24, 16}, {5, 5, 40, 30}, 0, 0, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MeasureImage image = Plain();
        const ObjectLayer object = Draw(image, 0, c.object, kRed);
        if (c.cover.w > 0)
            Draw(image, 1, c.cover, kGrey);
        const ObjectFigures f = MeasureObject(image, object);
        EXPECT_EQ(f.visible, c.visible);
        EXPECT_EQ(f.longestSide, c.longestSide);
        EXPECT_EQ(f.shortestSide, c.shortestSide);
        EXPECT_NEAR(f.hiddenShare, c.hidden, 1e-9);
        EXPECT_EQ(f.MeetsFairnessFloor(), c.fair);
    }
}

TEST(SceneMeasures, ColourAgainstTheRingAndChroma)
{
    struct Case {
        const char* what;
        std::uint32_t object, ground;
        double deltaE, chroma;
    };
    // Red on grey gives sqrt(3.21² + 80.09² + 67.20²) = 104.6 against the ring's L* 50.03. Its
    // chroma is sqrt(80.09² + 67.20²) = 104.56.
    const Case cases[] = {
        {"red on grey", kRed, kGrey, 104.6, 104.56},
        {"grey on grey", kGrey, kGrey, 0, 0},
        {"white on black", 0xFFFFFFFFu, 0xFF000000u, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MeasureImage image = Plain(c.ground);
        const ObjectFigures f = MeasureObject(image, Draw(image, 0, {20, 12, 16, 16}, c.object));
        EXPECT_NEAR(f.deltaE, c.deltaE, 0.1);
        EXPECT_NEAR(f.chroma, c.chroma, 0.1);
    }
    // The ring is 8 px wide: a differently coloured frame 9 px out is not part of it.
    MeasureImage image = Plain();
    // A black frame covering x 11 to 44 and y 3 to 36, then grey over all of it but its 1-px
    // border. The object spans x 20 to 35 and y 12 to 27, so the border lies 9 px out on every
    // side and the 8-px ring is plain grey.
    Draw(image, 1, {11, 3, 34, 34}, 0xFF000000u);
    Draw(image, 2, {12, 4, 32, 32}, kGrey);
    const ObjectFigures f = MeasureObject(image, Draw(image, 0, {20, 12, 16, 16}, kGrey));
    EXPECT_NEAR(f.deltaE, 0, 1e-9);
}

TEST(SceneMeasures, ContactShadowUnderARestingObject)
{
    struct Case {
        const char* what;
        Resting resting;
        std::uint32_t below; // the floor under the object's bottom
        double drop;         // not measured: NaN
    };
    // The drop is the ground's L* less the L* under the object: 50.03 - 39.90 for the darker
    // patch, 0 when the floor matches the ground, and NaN for a hanging object whatever lies
    // below.
    const Case cases[] = {
        {"a dark patch under it", Resting::Yes, 0xFF5E5E5Eu, 50.03 - 39.90},
        {"no shadow", Resting::Assumed, kGrey, 0},
        {"hanging: not measured", Resting::No, 0xFF5E5E5Eu, kNotMeasured},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MeasureImage image = Plain(kGrey, 80, 40);
        // The shadow spreads a little past the object's sides, as a contact shadow does.
        for (int y = 30; y < 34; ++y)
            for (int x = 28; x < 52; ++x)
                image.composed[static_cast<std::size_t>(y) * 80 + x] = c.below;
        // The object's bottom row is y 29, so the patch at y 30 to 33 and x 28 to 51 lies right
        // below it, 2 px past each side. The patch is written only into composed.
        ObjectLayer object = Draw(image, 0, {30, 10, 20, 20}, kRed);
        object.resting = c.resting;
        const ObjectFigures f = MeasureObject(image, object);
        if (std::isnan(c.drop))
            EXPECT_TRUE(std::isnan(f.shadowDrop));
        else
            EXPECT_NEAR(f.shadowDrop, c.drop, 0.2);
    }
}

TEST(SceneMeasures, CannyFindsStrongEdgesOnly)
{
    struct Case {
        const char* what;
        double left, right; // L* of the two halves
        int edgesPerRow;
    };
    const Case cases[] = {
        {"plain", 50, 50, 0},
        {"a faint step (3 L*)", 50, 53, 0},
        {"a clear step (30 L*)", 40, 70, 1},
    };
    constexpr int w = 40, h = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<double> lstar(static_cast<std::size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                lstar[static_cast<std::size_t>(y) * w + x] = x < w / 2 ? c.left : c.right;
        // The input is L* itself, one value per pixel, row by row. The row sums below take an edge
        // pixel to be 1 and anything else to be 0.
        const std::vector<std::uint8_t> edges = CannyEdges(lstar, w, h);
        // One thin line down the step, on every row but the borders.
        for (int y = 1; y < h - 1; ++y) {
            int n = 0;
            for (int x = 0; x < w; ++x)
                n += edges[static_cast<std::size_t>(y) * w + x];
            EXPECT_EQ(n, c.edgesPerRow) << "row " << y;
        }
    }
}

TEST(SceneMeasures, PercentilesInterpolate)
{
    // kNotMeasured is left out, leaving 1 to 5 once sorted. Percentile p sits at position p/100 *
    // 4: 10 gives 0.4, so 1 + 0.4 = 1.4; 90 gives 3.6, so 4 + 0.6 = 4.6. An empty list gives NaN.
    const std::vector<double> values{5, 1, 4, 2, 3, kNotMeasured};
    EXPECT_DOUBLE_EQ(Percentile(values, 50), 3);
    EXPECT_DOUBLE_EQ(Percentile(values, 10), 1.4);
    EXPECT_DOUBLE_EQ(Percentile(values, 90), 4.6);
    EXPECT_TRUE(std::isnan(Percentile({}, 50)));
}

} // namespace
