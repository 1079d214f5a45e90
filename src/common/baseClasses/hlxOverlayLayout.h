#pragma once
// The geometry of an overlay message, computed before anything is drawn: the box and its text
// area, where the buttons, the illustration and the arrow go, how the text splits into lines,
// how tall it is, whether the box grows upwards, and which row of text is drawn where.
// Pure computation on sizes and a text face's measurements (chlxGameOverlayLayout.cpp), so the
// rules can be checked without sprites or a window.
#include "kit/TextFace.h"

#include <cstdint>
#include <string>
#include <vector>

// Sizes and choices a plain message brings to the layout.
struct HLXOverlayMessageLayoutInput {
    int iScreenWidth = 800;
    int iScreenHeight = 600;
    int iBoxWidth = 0;
    int iBoxHeight = 0;
    int iOffsetX = 0; // of the box centre from the window centre
    int iOffsetY = 0;
    // Illustration: its current (scaled) width for widening the box, and its frame size for
    // placing it (the copy is shown at scale 1).
    bool bIllustration = false;
    bool bIllustrationIsTextInputBox = false;
    bool bIllustrationAtSide = false;
    int iIllustrationCurrentWidth = 0;
    int iIllustrationWidth = 0;
    int iIllustrationHeight = 0;
    // Buttons that have a prototype for their position, with the prototypes' frame sizes.
    bool bFirstButton = false;
    int iFirstWidth = 0;
    int iFirstHeight = 0;
    bool bFirstButtonOutside = false;
    bool bSecondButton = false;
    int iSecondWidth = 0;
    int iSecondHeight = 0;
    bool bWrap = false;
    std::string text; // the message with the quoted description already appended
};

struct HLXOverlayPlacedButton {
    bool bPlaced = false;
    int iX = 0; // the position given to the prototype (the copy is drawn about its centre)
    int iY = 0;
    int iWidth = 0; // the size it is shown at
    int iHeight = 0;
    float fScale = 1.0f;
};

struct HLXOverlayMessageLayout {
    int iBoxWidth = 0; // after widening for a wide illustration
    int iLeft = 0;     // content rectangle L, T, R, B
    int iTop = 0;
    int iRight = 0;
    int iBottom = 0;
    int iTextWidth = 0;  // Wt: narrowed by a side illustration after the lines were counted
    int iTextHeight = 0; // Ht: what the buttons leave, or the grown height
    int iFrameLeft = 0;
    int iFrameTop = 0;
    int iFrameRight = 0;
    int iFrameBottom = 0;
    HLXOverlayPlacedButton first;
    HLXOverlayPlacedButton second;
    std::vector<std::string> lines;
    int iDisplayLines = 0; // N
    int iWidestLine = 0;
    int iLineHeight = 0;
    int iTextBlockHeight = 0; // Htext = N x line height
    int iTextTop = 0;         // y0
    bool bGrewUpwards = false;
    int iIllustrationX = 0;
    int iIllustrationY = 0;
};

// One piece of text as it is drawn: wrapped in a column, or one line aligned at a point.
struct HLXOverlayTextRow {
    std::string text;
    int iX = 0; // column start (wrapped, centred) or the anchor (left: start, right: end)
    int iY = 0;
    int iWidth = 0; // the column width (wrapped and centred rows)
    bool bWrapped = false;
    kit::Align align = kit::Align::Left;
};

// Splits at each CR LF; at most HLX_OVERLAY_MAX_LINES lines (an empty line still counts).
std::vector<std::string> HLXSplitOverlayLines(const std::string& text);

// Counts display lines: 1 per line, or with wrapping a line wider than the column counts its
// wrapped rows (at least 1). Also reports the widest line. With wrapping and at most one
// display line the count becomes widest / column width + 1.
int HLXCountOverlayDisplayLines(const std::vector<std::string>& lines, const kit::TextFace& face, int iColumnWidth,
                                bool bWrap, int& ref_iWidest);

HLXOverlayMessageLayout HLXComputeOverlayMessageLayout(const HLXOverlayMessageLayoutInput& input,
                                                       const kit::TextFace& face);

// Where the arrow prototype goes relative to the point it shows, for an arrow aw wide and ah
// tall turned by the angle. Answers false (offset 0, 0) for an angle other than 0, 90, 180, 270.
bool HLXTutorialArrowOffset(float fAngleInDegrees, int iArrowWidth, int iArrowHeight, int& ref_iDx, int& ref_iDy);

// The rows of text to draw. Wrapped text in a single line (with wrap on and more than one
// display line) is one wrapped piece; otherwise each line is placed by the row walk: an empty
// line moves one row down, a wrapped line moves down by its rows, a centred or right-aligned
// line is placed at the row count, a left line at its line number.
//   iColumnX, iColumnWidth: the text column; iTop: the first row's top.
//   align: Left, Right (the line ends at iColumnX), Centre or Justified (wrapped pieces only;
//   single lines are drawn left).
std::vector<HLXOverlayTextRow> HLXPlanOverlayTextRows(const std::vector<std::string>& lines, const std::string& text,
                                                      const kit::TextFace& face, int iDisplayLines, bool bWrap,
                                                      int iColumnX, int iColumnWidth, int iTop, kit::Align align);

// Whether text of this colour gets a black shadow one pixel down and right.
bool HLXOverlayTextHasShadow(float fRed, float fGreen, float fBlue, float fAlpha);
