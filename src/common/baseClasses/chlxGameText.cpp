// CHLXGame: one line of text in the game's faces, and the rule that picks a face by size.
#include "chlxGame.h"

#include "hlxSpriteManagerDefines.h"

#include "kit/Color.h"
#include "kit/Files.h"
#include "kit/TextFace.h"

#include <memory>

namespace {

// Alignment codes for DrawString's iAlignment; any other value makes it return an error before
// anything is drawn.
constexpr int kAlignLeft = 0;
constexpr int kAlignCentre = 1;
constexpr int kAlignRight = 2;

// Used when the face measures a string as zero or less wide; it depends only on the character
// count and the size, not on which characters they are.
int EstimatedWidth(const std::string& text, int fontSize)
{
    return HLXEstimatedTextWidthInPixels(text.size(), fontSize);
}

} // namespace

// Sizes 20 and 14 get their own faces, whose heights are never changed here. Any other positive
// size resizes the one shared display face in place, so it keeps that height until a later call
// asks for another. A size of zero or less leaves the display face at its current height. Any of
// the three faces may be null, and DrawString reports that.
kit::TextFace* CHLXGame::SelectFontForSize(int iFontSize)
{
    if (iFontSize == HLX_FONT_20_PIXEL_HEIGHT) {
        return m_pFont20.get();
    }
    if (iFontSize == HLX_FONT_14_PIXEL_HEIGHT) {
        return m_pFont14.get();
    }
    if (m_pFontDisplay != nullptr && iFontSize > 0 && m_pFontDisplay->pixelHeight() != iFontSize) {
        m_pFontDisplay->setPixelHeight(iFontSize);
    }
    return m_pFontDisplay.get();
}

CHLXResult CHLXGame::DrawString(const std::string& text, int iX, int iY, int iAlignment, bool bDrawBox, int iFontSize,
                                int& ref_iWidth, float fSpacing, std::uint32_t uiColor)
{
    if (!IsReady()) {
        return HLX_RESULT(HLX_ERR_FONT);
    }
    if (iFontSize <= 0) {
        return HLX_RESULT(HLX_ERR_FONT);
    }
    // The paused screen draws with a face of its own, made for this line only.
    std::unique_ptr<kit::TextFace> pausedFace;
    kit::TextFace* face = nullptr;
    // While paused, a new face is loaded from the main font file at exactly iFontSize and freed
    // when pausedFace goes out of scope. A failed load leaves face null.
    if (m_bPauseMessageShown) {
        pausedFace = std::make_unique<kit::TextFace>();
        if (pausedFace->load(kit::Files::resolve(HLX_FONT_MAIN_FILE), iFontSize)) {
            face = pausedFace.get();
        }
    } else {
        face = SelectFontForSize(iFontSize);
    }
    if (face == nullptr) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    const kit::Color color = kit::Color::fromArgb(uiColor);
    face->setColor(color);

    // -1 asks for a measurement, and the caller reads the width back through the reference. Any
    // other value is taken as the width for centring and for the box.
    if (ref_iWidth == -1) {
        ref_iWidth = static_cast<int>(face->measure(text, fSpacing));
        if (ref_iWidth <= 0) {
            ref_iWidth = EstimatedWidth(text, iFontSize);
        }
    }
    if (iAlignment != kAlignLeft && iAlignment != kAlignCentre && iAlignment != kAlignRight) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    const float x = static_cast<float>(iX);
    const float y = static_cast<float>(iY);
    if (iAlignment == kAlignLeft) {
        face->draw(text, x, y, kit::Align::Left, fSpacing);
    } else if (iAlignment == kAlignCentre) {
        // Centred text is anchored at the middle of the width. For example, iX 100 and width 60
        // centre the text on 130, so it spans about 100 to 160, as left-aligned text would.
        face->draw(text, x + static_cast<float>(ref_iWidth) / 2.0f, y, kit::Align::Centre, fSpacing);
    } else {
        face->draw(text, x, y, kit::Align::Right, fSpacing);
    }

    if (bDrawBox) {
        const int width = ref_iWidth == -1 ? EstimatedWidth(text, iFontSize) : ref_iWidth;
        // The box runs one pixel past the width and the size. For example, iX 10, iY 20, width 60
        // and size 14 give a box from (10,20) to (71,35), in the text colour; its result becomes
        // the result of DrawString.
        return DrawRectangle(iX, iY, iX + width + 1, iY + iFontSize + 1, color.r, color.g, color.b, 1.0f, false, 0);
    }
    return HLX_SUCCESS();
}
