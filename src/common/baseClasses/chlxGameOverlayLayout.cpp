// The geometry of overlay messages (hlxOverlayLayout.h): box, buttons, illustration, arrow,
// lines and rows. Nothing here draws.
#include "hlxOverlayLayout.h"

#include "hlxOverlayDefines.h"

#include <algorithm>
#include <cmath>

// Splits only on "\r\n", so a lone "\n" stays inside its line. Once HLX_OVERLAY_MAX_LINES lines
// are collected, the rest of the text is dropped. Empty text gives one empty line, and a trailing
// "\r\n" gives a trailing empty line. Example: "a\r\nb" gives {"a", "b"}.
std::vector<std::string> HLXSplitOverlayLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (lines.size() < HLX_OVERLAY_MAX_LINES) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        // Skips both characters of the separator so the next search starts after it.
        start = end + 2;
    }
    return lines;
}

// Each line counts as one display row, or as wrappedHeight / lineHeight rows (at least 1) when
// wrapping is on and it is wider than the column. ref_iWidest is reset and then holds the widest
// unwrapped line in pixels.
int HLXCountOverlayDisplayLines(const std::vector<std::string>& lines, const kit::TextFace& face, int iColumnWidth,
                                bool bWrap, int& ref_iWidest)
{
    // Clamped to 1 so the divisions below cannot divide by zero.
    const int lineHeight = std::max(1, face.lineHeight());
    int count = 0;
    ref_iWidest = 0;
    for (const std::string& line : lines) {
        const int width = static_cast<int>(face.measure(line, 0.0f));
        ref_iWidest = std::max(ref_iWidest, width);
        if (bWrap && width > iColumnWidth) {
            count += std::max(1, face.wrappedHeight(line, static_cast<float>(iColumnWidth), 0.0f) / lineHeight);
        } else {
            ++count;
        }
    }
    // Fallback when wrapping gave one row or none: the estimate comes from the widest line alone.
    // Example: widest 250, column 100 gives 250 / 100 + 1 = 3; widest 80 gives 1; no lines at all
    // gives 1.
    if (bWrap && count <= 1 && iColumnWidth > 0) {
        count = ref_iWidest / iColumnWidth + 1;
    }
    return count;
}

namespace {

// Steps 12 and 13: the first button at the bottom left (or centred, right, outside), the second
// at the bottom right, brought to the first one's height when the two do not fit side by side.
void PlaceButtons(const HLXOverlayMessageLayoutInput& in, HLXOverlayMessageLayout& out)
{
    // Local copies of the content rectangle; the buttons are placed against its bottom corners,
    // and only out.iTextHeight shrinks here.
    const int L = out.iLeft;
    const int R = out.iRight;
    const int T = out.iTop;
    const int B = out.iBottom;
    if (in.bFirstButton) {
        HLXOverlayPlacedButton& first = out.first;
        first.bPlaced = true;
        first.iWidth = in.iFirstWidth;
        first.iHeight = in.iFirstHeight;
        first.iX = L;
        first.iY = B - first.iHeight;
        bool outside = false;
        // Only a lone first button wider than the centre width moves. A narrower one, or one
        // paired with a second button, stays at the bottom left.
        if (!in.bSecondButton && first.iWidth > HLX_OVERLAY_SINGLE_BUTTON_CENTRE_WIDTH) {
            if (in.bFirstButtonOutside) {
                // Outside the content rectangle to its right, and lifted by one margin. Such a
                // button does not reduce the text height.
                first.iX = R + HLX_OVERLAY_BUTTON_OUTSIDE_GAP;
                first.iY = B - HLX_OVERLAY_MARGIN - first.iHeight;
                outside = true;
            } else if (in.bIllustration) {
                first.iX = R - first.iWidth;
            } else {
                // Centred in the content width. Example: L 100, R 500, width 200 gives 100 + 200 -
                // 100 = 200.
                first.iX = L + (R - L) / 2 - first.iWidth / 2;
            }
        }
        if (!outside) {
            // Reserves the button's height plus one margin at the bottom, out of the text area.
            out.iTextHeight -= first.iHeight + HLX_OVERLAY_MARGIN;
        }
    }
    if (in.bSecondButton) {
        HLXOverlayPlacedButton& second = out.second;
        second.bPlaced = true;
        second.iWidth = in.iSecondWidth;
        second.iHeight = in.iSecondHeight;
        // Only a taller second button is brought down to the first one's height; a shorter one
        // keeps its size and both stay as they are (their shadows follow the shown sizes).
        const bool rescale = out.first.bPlaced && in.iSecondHeight > 0 &&
                             in.iFirstWidth + in.iSecondWidth + HLX_OVERLAY_TWO_BUTTONS_GAP > out.iBoxWidth &&
                             in.iSecondHeight > in.iFirstHeight;
        if (rescale) {
            second.fScale = static_cast<float>(in.iFirstHeight) / static_cast<float>(in.iSecondHeight);
            second.iWidth = static_cast<int>(std::lround(static_cast<float>(in.iSecondWidth) * second.fScale));
            second.iHeight = static_cast<int>(std::lround(static_cast<float>(in.iSecondHeight) * second.fScale));
        }
        second.iX = R - second.iWidth;
        second.iY = B - second.iHeight;
        if (rescale) {
            // The copy is scaled about its centre: shift the unscaled frame so the shown
            // button ends at the bottom right corner.
            second.iX -= (in.iSecondWidth - second.iWidth) / 2;
            second.iY -= (in.iSecondHeight - in.iFirstHeight) / 2;
        }
        // The text height is limited to the space above the second button (its scaled height), so
        // the smaller of both reservations wins.
        out.iTextHeight = std::min(out.iTextHeight, B - (T + second.iHeight + HLX_OVERLAY_MARGIN));
    }
}

// Step 16: lines, display lines, text height and the top of the text; the box grows upwards
// when wrapped text and a picture below it do not fit.
void LayOutText(const HLXOverlayMessageLayoutInput& in, const kit::TextFace& face, HLXOverlayMessageLayout& out)
{
    out.lines = HLXSplitOverlayLines(in.text);
    out.iLineHeight = face.lineHeight();
    out.iDisplayLines = HLXCountOverlayDisplayLines(out.lines, face, out.iTextWidth, in.bWrap, out.iWidestLine);
    out.iTextBlockHeight = out.iDisplayLines * out.iLineHeight;
    // The text starts at the content top; growth or centring below may move it.
    out.iTextTop = out.iTop;
    // Unwrapped text never grows the box and is never centred; it stays at the content top.
    if (!in.bWrap) {
        return;
    }
    const bool illustrationBelow = in.bIllustration && !in.bIllustrationAtSide;
    // An illustration below the text adds its height, but not the gap, to the space the text
    // needs.
    const int needed = out.iTextBlockHeight + (illustrationBelow ? in.iIllustrationHeight : 0);
    if (needed > out.iTextHeight) {
        // The new top rises by the overflow plus one margin, and the frame top follows it,
        // overriding the value set in step 15.
        const int newTop = out.iTop - (needed - out.iTextHeight) - HLX_OVERLAY_MARGIN;
        out.iFrameTop = newTop;
        out.iTextHeight = out.iBottom - newTop + HLX_OVERLAY_MARGIN;
        out.iTextTop = newTop;
        out.bGrewUpwards = true;
    }
    // Only short texts are centred vertically. Example: text height 200 and block 60 move the top
    // down by 70; an illustration below then lifts it by its full height.
    if (out.iDisplayLines <= HLX_OVERLAY_MAX_CENTRED_ROWS) {
        out.iTextTop += (out.iTextHeight - out.iTextBlockHeight) / 2;
        if (illustrationBelow) {
            out.iTextTop -= in.iIllustrationHeight;
        }
    }
}
} // namespace

HLXOverlayMessageLayout HLXComputeOverlayMessageLayout(const HLXOverlayMessageLayoutInput& in,
                                                       const kit::TextFace& face)
{
    HLXOverlayMessageLayout out;
    // Step 10: box and content rectangle.
    out.iBoxWidth = in.iBoxWidth;
    // A text input box never widens the box. Example: an illustration 40 pixels wider than the
    // free width widens the box by 40. The box height is never changed here.
    if (in.bIllustration && !in.bIllustrationIsTextInputBox &&
        in.iIllustrationCurrentWidth > HLX_OVERLAY_ILLUSTRATION_FREE_WIDTH) {
        out.iBoxWidth += in.iIllustrationCurrentWidth - HLX_OVERLAY_ILLUSTRATION_FREE_WIDTH;
    }
    const int Ws = in.iScreenWidth;
    const int Hs = in.iScreenHeight;
    // The box is centred on the screen, shifted by the offset and inset by the margin. Example:
    // screen 800, box 400, offset 0 gives left 200 + margin and right 600 - margin.
    out.iLeft = in.iOffsetX + (Ws - out.iBoxWidth) / 2 + HLX_OVERLAY_MARGIN;
    out.iTop = in.iOffsetY + (Hs - in.iBoxHeight) / 2 + HLX_OVERLAY_MARGIN;
    out.iRight = in.iOffsetX + (out.iBoxWidth + Ws) / 2 - HLX_OVERLAY_MARGIN;
    out.iBottom = in.iOffsetY + (in.iBoxHeight + Hs) / 2 - HLX_OVERLAY_MARGIN;
    out.iTextWidth = out.iRight - out.iLeft;
    out.iTextHeight = out.iBottom - out.iTop;

    // Runs before LayOutText, because the text height it reduces is what LayOutText compares the
    // text against.
    PlaceButtons(in, out);

    // Step 15: the frame around the content.
    out.iFrameLeft = out.iLeft - HLX_OVERLAY_MARGIN;
    // The frame is the content rectangle grown by one margin on every side.
    out.iFrameTop = out.iTop - HLX_OVERLAY_MARGIN;
    out.iFrameRight = out.iRight + HLX_OVERLAY_MARGIN;
    out.iFrameBottom = out.iBottom + HLX_OVERLAY_MARGIN;

    // Must follow step 15: when the text grows upwards, LayOutText overwrites iFrameTop, and
    // setting the frame afterwards would undo that.
    LayOutText(in, face, out);

    // Step 17: the illustration at the right of the text, or centred below it.
    if (in.bIllustration) {
        if (in.bIllustrationAtSide) {
            // At the side, the illustration is right-aligned and centred on the content height,
            // not on the text; the text width then shrinks by the illustration plus a margin.
            out.iIllustrationX = out.iRight - in.iIllustrationWidth;
            out.iIllustrationY = out.iTop + (out.iBottom - out.iTop - in.iIllustrationHeight) / 2;
            out.iTextWidth -= in.iIllustrationWidth + HLX_OVERLAY_MARGIN;
        } else {
            out.iIllustrationX = out.iLeft + (out.iRight - out.iLeft - in.iIllustrationWidth) / 2;
            // Below the text, the illustration is centred horizontally, one gap under the last
            // text row.
            out.iIllustrationY = out.iTextTop + out.iTextBlockHeight + HLX_OVERLAY_ILLUSTRATION_GAP_BELOW_TEXT;
        }
    }
    return out;
}

bool HLXTutorialArrowOffset(float fAngleInDegrees, int iArrowWidth, int iArrowHeight, int& ref_iDx, int& ref_iDy)
{
    // The cast truncates toward zero, then the value is brought into 0..359. Examples: -90 gives
    // 270, 450 gives 90, 89.9 gives 89 (rejected).
    const int angle = ((static_cast<int>(fAngleInDegrees) % 360) + 360) % 360;
    const int aw = iArrowWidth;
    const int hh = iArrowHeight / 2;
    ref_iDx = 0;
    ref_iDy = 0;
    // Only the four right angles succeed; any other angle returns false with both offsets 0.
    // Example: width 40, height 20 gives 0 → (-40,-10), 90 → (-10,10), 180 → (0,-10), 270 →
    // (-10,-30).
    switch (angle) {
    case 0:
        ref_iDx = -aw;
        ref_iDy = -hh;
        return true;
    case 90:
        ref_iDx = -hh;
        ref_iDy = aw / 2 - hh;
        return true;
    case 180:
        ref_iDy = -hh;
        return true;
    case 270:
        ref_iDx = -hh;
        ref_iDy = -(aw / 2 + hh);
        return true;
    default:
        return false;
    }
}

std::vector<HLXOverlayTextRow> HLXPlanOverlayTextRows(const std::vector<std::string>& lines, const std::string& text,
                                                      const kit::TextFace& face, int iDisplayLines, bool bWrap,
                                                      int iColumnX, int iColumnWidth, int iTop, kit::Align align)
{
    std::vector<HLXOverlayTextRow> rows;
    const int lineHeight = std::max(1, face.lineHeight());
    // Counts as wrapped only if wrapping is on and more than one display row was counted.
    const bool wrapped = bWrap && iDisplayLines > 1;
    // A single source line that wraps becomes one wrapped row holding the whole text.
    if (wrapped && lines.size() == 1) {
        rows.push_back({text, iColumnX, iTop, iColumnWidth, true, align});
        return rows;
    }
    // k counts the display rows used so far. An empty line uses one row but yields no row entry.
    int k = 0;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::string& line = lines[index];
        if (line.empty()) {
            ++k;
            continue;
        }
        const int rowTop = iTop + k * lineHeight;
        if (wrapped) {
            rows.push_back({line, iColumnX, rowTop, iColumnWidth, true, align});
            // Advances by the line's wrapped row count.
            k += face.wrappedHeight(line, static_cast<float>(iColumnWidth), 0.0f) / lineHeight;
            continue;
        }
        switch (align) {
        case kit::Align::Centre:
            rows.push_back({line, iColumnX, rowTop, iColumnWidth, false, kit::Align::Centre});
            break;
        case kit::Align::Right:
            // Right-aligned rows get width 0 and are placed from iColumnX alone.
            rows.push_back({line, iColumnX, rowTop, 0, false, kit::Align::Right});
            break;
        case kit::Align::Left:
        case kit::Align::Justified:
            // Justified falls back to Left when not wrapped. Unwrapped, every line adds exactly
            // one to k, so index and k give the same top.
            rows.push_back({line, iColumnX, iTop + static_cast<int>(index) * lineHeight, 0, false, kit::Align::Left});
            break;
        }
        ++k;
    }
    return rows;
}

bool HLXOverlayTextHasShadow(float fRed, float fGreen, float fBlue, float fAlpha)
{
    // A shadow is used only when all four components reach the minimum.
    return fRed >= HLX_OVERLAY_SHADOW_COMPONENT_MIN && fGreen >= HLX_OVERLAY_SHADOW_COMPONENT_MIN &&
           fBlue >= HLX_OVERLAY_SHADOW_COMPONENT_MIN && fAlpha >= HLX_OVERLAY_SHADOW_COMPONENT_MIN;
}
