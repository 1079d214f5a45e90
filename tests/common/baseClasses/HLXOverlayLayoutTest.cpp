// Geometry of overlay messages: box, buttons, lines, growth, illustration, arrow and rows.
#include "hlxOverlayDefines.h"
#include "hlxOverlayLayout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// SetUp loads this font at size 20, and every expected line height and wrap in the tests comes
// from its metrics.
const char* const kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class OverlayLayoutTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(face.load(kFont, 20)) << "the test font (fonts-dejavu-core) is missing"; }

    // The pause panel's box: 256 x 264, centred.
    static HLXOverlayMessageLayoutInput Box(const std::string& text)
    {
        // Only the box size and the text are set here; every other input keeps the default of
        // HLXOverlayMessageLayoutInput.
        HLXOverlayMessageLayoutInput in;
        in.iBoxWidth = 256;
        in.iBoxHeight = 264;
        in.text = text;
        return in;
    }

    kit::TextFace face;
};

TEST_F(OverlayLayoutTest, ContentRectangleIsTheBoxLessElevenPixelsAroundItsOffsetCentre)
{
    HLXOverlayMessageLayoutInput in = Box("Hello");
    in.iOffsetX = 10;
    in.iOffsetY = -20;
    const HLXOverlayMessageLayout out = HLXComputeOverlayMessageLayout(in, face);
    // With offsets 10 and -20 the content rectangle is left 293, top 159, right 527 and bottom
    // 401. The text width of 234 is 256 less the two 11-pixel margins.
    EXPECT_EQ(out.iLeft, 10 + (800 - 256) / 2 + 11);
    EXPECT_EQ(out.iTop, -20 + (600 - 264) / 2 + 11);
    EXPECT_EQ(out.iRight, 10 + (256 + 800) / 2 - 11);
    EXPECT_EQ(out.iBottom, -20 + (264 + 600) / 2 - 11);
    EXPECT_EQ(out.iFrameLeft, out.iLeft - 11);
    EXPECT_EQ(out.iFrameBottom, out.iBottom + 11);
    EXPECT_EQ(out.iTextWidth, 234);
    EXPECT_EQ(out.iTextTop, out.iTop); // not wrapped: from the top
}

TEST_F(OverlayLayoutTest, TwoWordsAcrossTwoLineBreakPairsShowThreeRowsWithTheMiddleOneEmpty)
{
    // Each "\r\n" ends a line, so two pairs in a row give three lines with an empty one in the
    // middle.
    const HLXOverlayMessageLayout out = HLXComputeOverlayMessageLayout(Box("Alpha\r\n\r\nOmega"), face);
    ASSERT_EQ(out.lines.size(), 3u);
    EXPECT_EQ(out.lines[1], "");
    EXPECT_EQ(out.iDisplayLines, 3);
    EXPECT_EQ(out.iTextBlockHeight, 3 * face.lineHeight());

    // Left and centre alignment plan the same rows and the same Y positions.
    for (const kit::Align align : {kit::Align::Left, kit::Align::Centre}) {
        const std::vector<HLXOverlayTextRow> rows =
            HLXPlanOverlayTextRows(out.lines, "", face, out.iDisplayLines, false, out.iLeft, out.iTextWidth,
                                   out.iTextTop, align);
        // The empty line gets no row, but it still uses a line height, which is why Omega sits two
        // line heights below Alpha.
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].text, "Alpha");
        EXPECT_EQ(rows[0].iY, out.iTextTop);
        EXPECT_EQ(rows[1].text, "Omega");
        EXPECT_EQ(rows[1].iY, out.iTextTop + 2 * face.lineHeight());
        EXPECT_FALSE(rows[0].bWrapped);
    }
}

TEST_F(OverlayLayoutTest, MoreThanSixtyFourLinesKeepTheFirstSixtyFour)
{
    std::string text;
    for (int i = 0; i < 70; ++i) {
        text += "L" + std::to_string(i) + "\r\n";
    }
    // The split stops after 64 lines, so L64 to L69 are dropped and L63 is the last line kept.
    const std::vector<std::string> lines = HLXSplitOverlayLines(text);
    ASSERT_EQ(lines.size(), 64u);
    EXPECT_EQ(lines.back(), "L63");
}

TEST_F(OverlayLayoutTest, ASingleButtonIsCentredRightWithAnIllustrationOrLeftWhenNarrow)
{
    struct Case {
        int width;
        bool illustration;
        bool outside;
        const char* where;
    };
    // A 108-wide button is centred without an illustration, flush right with one, and placed
    // beside the box when marked outside. A 40-wide button is flush left either way.
    const Case cases[] = {
        {108, false, false, "centred"}, {108, true, false, "right"}, {108, true, true, "outside"},
        {40, false, false, "left"},     {40, true, false, "left"},
    };
    for (const Case& c : cases) {
        HLXOverlayMessageLayoutInput in = Box("Text");
        in.bFirstButton = true;
        in.iFirstWidth = c.width;
        in.iFirstHeight = 34;
        in.bFirstButtonOutside = c.outside;
        in.bIllustration = c.illustration;
        in.iIllustrationWidth = in.iIllustrationCurrentWidth = 50;
        in.iIllustrationHeight = 40;
        const HLXOverlayMessageLayout out = HLXComputeOverlayMessageLayout(in, face);
        const std::string where = c.where;
        ASSERT_TRUE(out.first.bPlaced) << where;
        if (where == "centred") {
            EXPECT_EQ(out.first.iX, out.iLeft + (out.iRight - out.iLeft) / 2 - c.width / 2);
        } else if (where == "right") {
            EXPECT_EQ(out.first.iX + c.width, out.iRight);
        } else if (where == "outside") {
            // An outside button stands 22 pixels right of the content edge and 11 pixels above its
            // bottom.
            EXPECT_EQ(out.first.iX, out.iRight + 22);
            EXPECT_EQ(out.first.iY, out.iBottom - 11 - 34);
        } else {
            EXPECT_EQ(out.first.iX, out.iLeft) << c.width;
        }
        if (where != "outside") {
            EXPECT_EQ(out.first.iY, out.iBottom - 34);
            // A button inside the box takes its own height plus an 11-pixel gap from the text
            // area.
            EXPECT_EQ(out.iTextHeight, out.iBottom - out.iTop - 34 - 11);
        } else {
            EXPECT_EQ(out.iTextHeight, out.iBottom - out.iTop); // the text keeps the whole height
        }
    }
}

TEST_F(OverlayLayoutTest, TwoButtonsStandAtTheBottomCorners)
{
    HLXOverlayMessageLayoutInput in = Box("Quit?");
    in.bFirstButton = in.bSecondButton = true;
    in.iFirstWidth = in.iSecondWidth = 108;
    in.iFirstHeight = in.iSecondHeight = 34;
    const HLXOverlayMessageLayout out = HLXComputeOverlayMessageLayout(in, face);
    // With a second button present, the first one is not centred but kept at the left edge.
    EXPECT_EQ(out.first.iX, out.iLeft); // not centred next to a second button
    EXPECT_EQ(out.second.iX, out.iRight - 108);
    EXPECT_EQ(out.second.iY, out.iBottom - 34);
    EXPECT_FLOAT_EQ(out.second.fScale, 1.0f);
}

TEST_F(OverlayLayoutTest, ATallerSecondButtonThatDoesNotFitIsShownAtTheFirstOnesHeight)
{
    HLXOverlayMessageLayoutInput in = Box("Choose");
    in.bFirstButton = in.bSecondButton = true;
    in.iFirstWidth = 120;
    in.iFirstHeight = 30;
    in.iSecondWidth = 140; // 120 + 140 + 33 > 256
    in.iSecondHeight = 40;
    const HLXOverlayMessageLayout out = HLXComputeOverlayMessageLayout(in, face);
    ASSERT_TRUE(out.second.bPlaced);
    // The second button is shrunk to the first one's height: 30 / 40 = 0.75, which makes its width
    // 140 × 0.75 = 105.
    EXPECT_FLOAT_EQ(out.second.fScale, 0.75f);
    EXPECT_EQ(out.second.iHeight, 30);
    EXPECT_EQ(out.second.iWidth, 105);
    // Drawn about the frame's centre, the shown button ends at the bottom right corner.
    EXPECT_EQ(out.second.iX + (140 - 105) / 2 + 105, out.iRight);
    // The vertical offset works like the horizontal one: (40 − 30) / 2 = 5 pixels, plus the shown
    // height of 30, ends at the bottom edge.
    EXPECT_EQ(out.second.iY + (40 - 30) / 2 + 30, out.iBottom);
    EXPECT_EQ(out.iTextHeight, out.iBottom - out.iTop - 30 - 11);

    // A shorter second button keeps its size.
    in.iSecondHeight = 20;
    const HLXOverlayMessageLayout shorter = HLXComputeOverlayMessageLayout(in, face);
    EXPECT_FLOAT_EQ(shorter.second.fScale, 1.0f);
    // A shorter second button is not scaled and rests on the bottom edge at its own height of 20.
    EXPECT_EQ(shorter.second.iY, shorter.iBottom - 20);
}

TEST_F(OverlayLayoutTest, AWrappedMessageOfMoreThanSixRowsGrowsUpwardsAndStartsAtTheNewTop)
{
    std::string text;
    for (int i = 0; i < 40; ++i) {
        // Forty copies of "many words " wrap into more than six rows in the 234-pixel column,
        // which is more than fits above the button.
        text += "many words ";
    }
    HLXOverlayMessageLayoutInput in = Box(text);
    in.bWrap = true;
    in.bFirstButton = true;
    in.iFirstWidth = 108;
    in.iFirstHeight = 34;
    const HLXOverlayMessageLayout out = HLXComputeOverlayMessageLayout(in, face);
    const int available = out.iBottom - out.iTop - 34 - 11;
    ASSERT_GT(out.iDisplayLines, 6);
    ASSERT_GT(out.iTextBlockHeight, available);
    EXPECT_TRUE(out.bGrewUpwards);
    // The frame's top moves up by the height that does not fit, plus another 11 pixels, and the
    // text starts at that new top.
    const int newTop = out.iTop - (out.iTextBlockHeight - available) - 11;
    EXPECT_EQ(out.iFrameTop, newTop);
    EXPECT_EQ(out.iTextTop, newTop); // not centred
    // The text area then runs from the new top down to 11 pixels below the content bottom.
    EXPECT_EQ(out.iTextHeight, out.iBottom - newTop + 11);

    // The whole text is one line: drawn as one wrapped piece in the column.
    const std::vector<HLXOverlayTextRow> rows =
        HLXPlanOverlayTextRows(out.lines, text, face, out.iDisplayLines, true, out.iLeft, out.iTextWidth, out.iTextTop,
                               kit::Align::Centre);
    // Wrapping is done here by passing the whole text in one piece, so it is planned as a single
    // wrapped row at the new top.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0].bWrapped);
    EXPECT_EQ(rows[0].iY, newTop);
}

TEST_F(OverlayLayoutTest, AShortWrappedMessageIsCentredInTheSpaceTheButtonsLeave)
{
    HLXOverlayMessageLayoutInput in = Box("Game is paused");
    in.bWrap = true;
    in.bFirstButton = true;
    in.iFirstWidth = 108;
    in.iFirstHeight = 34;
    const HLXOverlayMessageLayout out = HLXComputeOverlayMessageLayout(in, face);
    EXPECT_EQ(out.iDisplayLines, 1);
    EXPECT_FALSE(out.bGrewUpwards);
    // A single wrapped row is centred vertically in the height the button leaves.
    EXPECT_EQ(out.iTextTop, out.iTop + (out.iTextHeight - face.lineHeight()) / 2);
}

TEST_F(OverlayLayoutTest, AWideIllustrationWidensTheBoxButTheNameBoxDoesNot)
{
    HLXOverlayMessageLayoutInput in = Box("Look");
    in.bIllustration = true;
    in.iIllustrationCurrentWidth = in.iIllustrationWidth = 300;
    in.iIllustrationHeight = 50;
    // A 300-wide illustration widens the box by 76, while one 224 wide leaves it at 256, which
    // means the box grows by the amount the illustration exceeds 224. A text input box in the
    // illustration's place never widens it.
    EXPECT_EQ(HLXComputeOverlayMessageLayout(in, face).iBoxWidth, 256 + 76);
    in.bIllustrationIsTextInputBox = true;
    EXPECT_EQ(HLXComputeOverlayMessageLayout(in, face).iBoxWidth, 256);
    in.bIllustrationIsTextInputBox = false;
    in.iIllustrationCurrentWidth = 224;
    EXPECT_EQ(HLXComputeOverlayMessageLayout(in, face).iBoxWidth, 256);
}

TEST_F(OverlayLayoutTest, TheIllustrationSitsBelowTheTextOrAtTheRightNarrowingTheColumn)
{
    HLXOverlayMessageLayoutInput in = Box("Please enter your player name:");
    in.bWrap = true;
    in.bIllustration = true;
    in.iIllustrationCurrentWidth = in.iIllustrationWidth = 200;
    in.iIllustrationHeight = 52;
    HLXOverlayMessageLayout below = HLXComputeOverlayMessageLayout(in, face);
    // Below the text, the illustration is centred across the column and placed 16 pixels under the
    // text block, and the text keeps the full width.
    EXPECT_EQ(below.iIllustrationX, below.iLeft + (below.iRight - below.iLeft - 200) / 2);
    EXPECT_EQ(below.iIllustrationY, below.iTextTop + below.iTextBlockHeight + 16);
    EXPECT_EQ(below.iTextWidth, below.iRight - below.iLeft);

    in.bIllustrationAtSide = true;
    in.iIllustrationWidth = in.iIllustrationCurrentWidth = 100;
    const HLXOverlayMessageLayout side = HLXComputeOverlayMessageLayout(in, face);
    EXPECT_EQ(side.iIllustrationX, side.iRight - 100);
    EXPECT_EQ(side.iIllustrationY, side.iTop + (side.iBottom - side.iTop - 52) / 2);
    // At the side, the illustration sits against the right edge and is centred vertically, and the
    // text column loses its 100-pixel width plus an 11-pixel gap.
    EXPECT_EQ(side.iTextWidth, side.iRight - side.iLeft - 111);
}

TEST_F(OverlayLayoutTest, ArrowsAreOffsetByTheirRightAngle)
{
    struct Case {
        float angle;
        bool exact;
        int dx, dy;
    };
    // An arrow 60 wide and 20 tall: half height 10.
    const Case cases[] = {
        {0.0f, true, -60, -10},   {90.0f, true, -10, 20},   {180.0f, true, 0, -10},
        {270.0f, true, -10, -40}, {-90.0f, true, -10, -40}, {45.0f, false, 0, 0},
    };
    for (const Case& c : cases) {
        // The outputs start at 7 so that the 45° case can show that both are overwritten, with
        // zero, even when the angle is not a right angle and the call returns false.
        int dx = 7;
        int dy = 7;
        EXPECT_EQ(HLXTutorialArrowOffset(c.angle, 60, 20, dx, dy), c.exact) << c.angle;
        EXPECT_EQ(dx, c.dx) << c.angle;
        EXPECT_EQ(dy, c.dy) << c.angle;
    }
}

TEST_F(OverlayLayoutTest, OnlyLightTextGetsAShadow)
{
    // Grey at 0.75 with alpha 0.75 still gets a shadow, while an unequal tint at full alpha, or
    // white at half alpha, does not.
    EXPECT_TRUE(HLXOverlayTextHasShadow(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_TRUE(HLXOverlayTextHasShadow(0.75f, 0.75f, 0.75f, 0.75f));
    EXPECT_FALSE(HLXOverlayTextHasShadow(0.9f, 0.8f, 0.7f, 1.0f));
    EXPECT_FALSE(HLXOverlayTextHasShadow(1.0f, 1.0f, 1.0f, 0.5f));
}

TEST_F(OverlayLayoutTest, RightAlignedAndWrappedLinesFollowTheRowCounter)
{
    const std::vector<std::string> lines = {"one", "", "two"};
    const std::vector<HLXOverlayTextRow> right =
        HLXPlanOverlayTextRows(lines, "", face, 3, false, 500, 0, 100, kit::Align::Right);
    ASSERT_EQ(right.size(), 2u);
    EXPECT_EQ(right[0].align, kit::Align::Right);
    EXPECT_EQ(right[0].iX, 500);
    EXPECT_EQ(right[1].iY, 100 + 2 * face.lineHeight());

    // Wrapped lines: a long first line pushes the next one down by its rows.
    const std::string longLine = "a long line of words that needs more than one row in a narrow column";
    const std::vector<HLXOverlayTextRow> wrapped =
        HLXPlanOverlayTextRows({longLine, "end"}, "", face, 5, true, 10, 120, 0, kit::Align::Left);
    ASSERT_EQ(wrapped.size(), 2u);
    EXPECT_TRUE(wrapped[1].bWrapped);
    // The second row's Y is the first line's wrapped height rounded down to a whole number of line
    // heights, which is more than one row for this long line at 120 pixels.
    EXPECT_EQ(wrapped[1].iY, face.wrappedHeight(longLine, 120.0f) / face.lineHeight() * face.lineHeight());
    EXPECT_GT(wrapped[1].iY, face.lineHeight());
}

} // namespace
