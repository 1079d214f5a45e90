// Drawing one sprite: the frame at its pose (plain, stretched or rotated), the glow halo behind
// it, the caption before or after it, and the glowing rectangle the game highlights it with.
#include "chlxSprite.h"

#include "chlxGame.h"
#include "hlxSpriteManagerDefines.h"
#include "hlxToDo.h"

#include "kit/Picture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// A factor this close to 1 (or an angle this close to 0) draws like an untouched one.
constexpr float kUnitTolerance = 0.005f;
constexpr float kAngleTolerance = 0.05f;
// The glowing rectangle: the thickness is capped, a thin one still shows.
constexpr int kMaxGlowThicknessInPixels = 7;
constexpr int kMinGlowThicknessInPixels = 2;
// Scales within this band of 1 keep the glowing rectangle on the unscaled frame box; outside it
// the rectangle follows GetScaledBoundingRectangle.
constexpr float kGlowRectangleScaleTolerance = 0.01f;
// Highlighted captions are drawn at this size, and their maximum width is rescaled from the
// configured font size to it.
constexpr std::uint32_t kHighlightedCaptionFontSize = 14;
// The caret shows during the later part of each period: with 1000 and 500, times 501 to 999 ms
// into each second show it, and 0 to 500 do not.
constexpr std::uint32_t kCaretBlinkPeriodInMsec = 1000;
constexpr std::uint32_t kCaretShownAfterInMsec = 500;
// A highlighted caption shifted left by the enlarged picture is clamped so it never starts left of
// this x.
constexpr int kMinHighlightedCaptionX = 2;

// The band is inclusive, so 0.995 and 1.005 both count as one.
bool NearOne(float value) { return value >= 1.0f - kUnitTolerance && value <= 1.0f + kUnitTolerance; }

std::string NameText(const std::array<char, HLX_SPRITE_NAME_LENGTH + 1>& name)
{
    // The length stops at the first NUL or at the array's size, whichever comes first, so a name
    // filling every slot is still bounded.
    return std::string(name.data(), ::strnlen(name.data(), name.size()));
}

} // namespace

// The frame's box is scaled about its centre. The scale is interpolated by the location's time
// between the previous and current slices, and the location's x,y is taken as the unscaled
// top-left.
CHLXResult CHLXSprite2D::GetScaledBoundingRectangle(const CHLXLocation4D& location, CHLXVector3D& ref_topLeft,
                                                    CHLXVector3D& ref_bottomRight)
{
    if (!IsValid()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    const float width = static_cast<float>(m_uiFrameWidth);
    const float height = static_cast<float>(m_uiFrameHeight);
    const float thickness = static_cast<float>(m_uiAverageObjectThicknessInZ);
    const float previousScale = m_previousLocation.m_fScaleFactor;
    const float currentScale = m_currentLocation.m_fScaleFactor;
    if (previousScale != 1.0f || currentScale != 1.0f) {
        // The scale at the location's moment, between the last two slices.
        float fraction = 1.0f;
        // The subtraction is done in double, so a current time before the previous one gives a
        // negative span instead of wrapping. Equal times leave fraction at 1, which selects the
        // current scale.
        const double span = static_cast<double>(m_currentLocation.m_uiTimeInMsec) - m_previousLocation.m_uiTimeInMsec;
        if (span != 0.0) {
            fraction = static_cast<float>(
                (static_cast<double>(location.m_uiTimeInMsec) - m_previousLocation.m_uiTimeInMsec) / span);
        }
        // Example: scales 1.0 and 2.0 at times 100 and 200, with the location at 150, give
        // fraction 0.5 and s 1.5. A location past 200 extrapolates beyond 2.0.
        const float s = previousScale + (currentScale - previousScale) * fraction;
        // Example: a 100-wide frame at x 10 with s 1.5 spans 10 − 25 = −15 to 10 + 125 = 135. The
        // depth grows from z by s times the average thickness.
        ref_topLeft.Set(location.m_fX + (1.0f - s) * width / 2.0f, location.m_fY + (1.0f - s) * height / 2.0f,
                        location.m_fZ);
        ref_bottomRight.Set(location.m_fX + (1.0f + s) * width / 2.0f, location.m_fY + (1.0f + s) * height / 2.0f,
                            location.m_fZ + s * thickness);
    } else {
        ref_topLeft.Set(location.m_fX, location.m_fY, location.m_fZ);
        ref_bottomRight.Set(location.m_fX + width, location.m_fY + height, location.m_fZ + thickness);
    }
    return HLX_SUCCESS();
}

CHLXResult CHLXSprite2D::Blit(bool bHovered, bool bAtPoint, bool bWithGlow, int iPointX, int iPointY, bool bMirrorX,
                              bool bMirrorY)
{
    // The halo needs frame 0 and both its pixel buffer and its picture. It can be drawn even when
    // the sprite itself is invisible.
    const bool drawGlow = bWithGlow && m_puiGlowPixels && m_pGlowImage && m_uiCurrentFrame == 0;

    // 1./2. The validity check makes a picture whose pixels were dropped again from the kept
    // buffer (a lost texture is uploaded again by the kit).
    if (!IsValid()) {
        HLX_TO_DO("Blit of an invalid sprite skipped", 4, HLX_NOTE_NO_LIMIT, nullptr);
        return HLX_SUCCESS();
    }
    const bool visible = (m_ucFlagsA & HLX_FLAG_A_VISIBLE) != 0;
    // Nothing is drawn unless the sprite or its halo will show. Later steps test visible again
    // before each picture blit.
    if (!visible && !drawGlow) {
        return HLX_SUCCESS();
    }

    // Frame and source rectangle.
    std::uint32_t frame = m_uiCurrentFrame;
    // The hover frame replaces the current one only if it exists. Frames are stacked vertically in
    // the source, so frame n starts at y n × height.
    if (bHovered && m_bHoverFrameIsOn && m_uiHoverFrame < m_uiFrameCount) {
        frame = m_uiHoverFrame;
    }
    const CHLXLocation4D& here = m_currentLocation;
    const float frameWidth = static_cast<float>(m_uiFrameWidth);
    const float frameHeight = static_cast<float>(m_uiFrameHeight);
    float sx = 0.0f;
    float sy = static_cast<float>(frame) * frameHeight;
    float w = frameWidth;
    float h = frameHeight;
    float gaugeShift = 0.0f;

    // Volume sliders: the picture slides left as the value falls.
    if ((m_uiSpriteID == HLX_MUSIC_VOLUME_SLIDER_ID || m_uiSpriteID == HLX_SOUND_VOLUME_SLIDER_ID) && m_pGame) {
        int percent = m_uiSpriteID == HLX_MUSIC_VOLUME_SLIDER_ID ? m_pGame->CurrentPlayerMusicVolumePercent()
                                                                 : m_pGame->CurrentPlayerSoundEffectsVolumePercent();
        // The percent is clamped to the range from HLX_SLIDER_MIN_PERCENT to 100.
        percent = percent < HLX_SLIDER_MIN_PERCENT ? HLX_SLIDER_MIN_PERCENT : (percent > 99 ? 100 : percent);
        const int scaledWidth = static_cast<int>(frameWidth * here.m_fScaleFactor);
        const int scaledHeight = static_cast<int>(frameHeight * here.m_fScaleFactor);
        // The knob travels the scaled width minus the scaled height. Example: width 200, height
        // 40, scale 1 and 75% give k = 0.25 × 160 = 40 pixels cut off the left, plus the fixed
        // source shift.
        const int k = static_cast<int>((1.0f - static_cast<float>(percent) / 100.0f) *
                                       static_cast<float>(scaledWidth - scaledHeight));
        gaugeShift = static_cast<float>(k + HLX_SLIDER_SOURCE_SHIFT_IN_PIXELS);
        sx += gaugeShift;
        w = std::max(frameWidth - gaugeShift, 0.0f); // what lies beyond the picture is not there to draw
    }

    // Source window and its offset.
    float windowOffsetX = 0.0f;
    float windowOffsetY = 0.0f;
    kit::Picture* pSource = GetImageSource();
    // Width and height are clipped to the frame. With the sprite's own picture, the destination
    // also moves by the window origin, so the part appears where it lies in the frame.
    if (m_bDrawOnlySourceWindow) {
        // The owner's window is used only when requested and an owner exists. An uninitialised
        // window leaves the full frame.
        const CHLXBox3D& window = (m_bUseOwnersSourceWindow && m_pResourceOwner != nullptr)
                                      ? m_pResourceOwner->m_sourceWindow
                                      : m_sourceWindow;
        if (window.IsInitialized()) {
            sx += window.m_origin.m_fX;
            sy += window.m_origin.m_fY;
            w = std::min(window.m_extent.m_fX, frameWidth);
            h = std::min(window.m_extent.m_fY, frameHeight);
            if (pSource == nullptr) {
                windowOffsetX = window.m_origin.m_fX;
                windowOffsetY = window.m_origin.m_fY;
            }
        }
    }

    // Mirroring (a dragged sprite is shown as it is).
    const bool dragPose = bAtPoint && m_bDragMode;
    // The flags toggle the requested mirroring (XOR), so asking to mirror a sprite already flagged
    // mirrored draws it unmirrored.
    if (!dragPose) {
        bMirrorX = bMirrorX != ((m_ucFlagsB & HLX_FLAG_B_MIRROR_HORIZONTAL) != 0);
        bMirrorY = bMirrorY != ((m_ucFlagsB & HLX_FLAG_B_MIRROR_VERTICAL) != 0);
    }

    // Zoom and offset.
    const float scale = here.m_fScaleFactor;
    float zoom = scale;
    float ox = 0.0f;
    float oy = 0.0f;
    const int truncX = static_cast<int>(here.m_fX);
    const int truncY = static_cast<int>(here.m_fY);
    if (bAtPoint) {
        // At a point, the picture is centred on it. Example: point 300, x 250.7 and width 64 give
        // 300 − 250 − 32 = 18.
        ox = static_cast<float>(iPointX - truncX - static_cast<int>(w) / 2);
        oy = static_cast<float>(iPointY - truncY - static_cast<int>(h) / 2);
    } else if (m_bHoverScaleIsOn) {
        if (bHovered) {
            // Enlarged, but kept inside the left and top edges.
            zoom = m_fHoverScaleFactor;
            // Only a negative position gives an offset. For example, x −10 at zoom 1.2 gives ox
            // 12.
            if (here.m_fX * zoom < 0.0f) {
                ox = -here.m_fX * zoom;
            }
            if (here.m_fY * zoom < 0.0f) {
                oy = -here.m_fY * zoom;
            }
        } else if (m_uiSpriteID == HLX_ENLARGED_WHEN_IDLE_SPRITE_ID) {
            zoom = m_fHoverScaleFactor;
            ox = static_cast<float>(static_cast<int>(w) / 4 + 1);
            oy = static_cast<float>(static_cast<int>(h) / 4 + 1);
        }
    }

    // Destination.
    // A volume slider's picture is cut on the left and drawn from the slider's own x, so its knob
    // (the picture's right end) stands at the level inside the groove.
    const float dx = static_cast<float>(truncX) + ox + windowOffsetX;
    const float dy = static_cast<float>(truncY) + oy + windowOffsetY;
    // These stretched sizes are used only by the stretched branch below.
    const float stretchedWidth = zoom * m_fBaseWidthStretchFactor * w;
    const float stretchedHeight = zoom * m_fBaseHeightStretchFactor * h;
    // This is half the size change from the location's scale, not the hover zoom. Example: scale
    // 0.5 on a 100-wide frame shifts the caption 25 right.
    const float captionShiftX = (1.0f - scale) / 2.0f * frameWidth;
    const float captionShiftY = (1.0f - scale) / 2.0f * frameHeight;

    CHLXResult result = HLX_SUCCESS();
    // Caption under the picture.
    if (m_bCaptionEnabled && m_bCaptionDrawBeforePicture && !bAtPoint) {
        // The first failure of either caption draw is the one returned, and the picture is still
        // drawn.
        result.KeepFirstError(DrawDescriptionString(dx + captionShiftX, dy + captionShiftY, bHovered, ox, zoom));
    }

    // The picture.
    if ((m_ucFlagsB & HLX_FLAG_B_HIDDEN) == 0) {
        // An opacity above 1 draws as 1.
        const float opacity = std::min(here.m_fOpacityLevel0to1, 1.0f);
        const float angle = dragPose ? 0.0f : here.m_fRotationCCWAboutZInDegrees;
        // Alpha drawing is chosen unless pixel processing is off, alpha is not forced, and the
        // opacity is exactly 0.
        const bool alphaDrawing = (m_ucFlagsA & HLX_FLAG_A_NO_PIXEL_PROCESSING) == 0 ||
                                  (m_ucFlagsA & HLX_FLAG_A_FORCE_ALPHA) != 0 || here.m_fOpacityLevel0to1 != 0.0f;
        kit::Picture* pPicture = pSource != nullptr ? pSource : m_pImage.get();
        // The halo is skipped while its picture is not loaded, even when drawGlow is set.
        kit::Picture* pGlow = drawGlow && m_pGlowImage->isLoaded() ? m_pGlowImage.get() : nullptr;
        // The halo is frame 0's own, with a margin: show the share around the part drawn, taken at
        // that part's place in the frame (a proxy's window lies in the shared picture instead, and
        // is drawn from the sprite's own corner).
        const float margin = static_cast<float>(HLX_GLOW_MARGIN_IN_PIXELS);
        // The halo source starts at the drawn part's offset into frame 0 and spans it plus a
        // margin on each side. Its destination starts one margin up and left.
        const float gx = gaugeShift + windowOffsetX;
        const float gy = windowOffsetY;
        const float glowRight = gx + w + 2.0f * margin;
        const float glowBottom = gy + h + 2.0f * margin;
        // Paths are tried in order: a plain blit (no rotation, zoom, fade or stretch), then
        // stretched-and-rotated, then rotated with alpha, then rotated without alpha.
        const bool unstretched = NearOne(m_fBaseWidthStretchFactor) && NearOne(m_fBaseHeightStretchFactor);
        const bool simple = std::fabs(angle) <= kAngleTolerance && NearOne(zoom) && opacity > 1.0f - kUnitTolerance &&
                            opacity < 1.0f + kUnitTolerance && unstretched;
        if (simple) {
            if (pGlow != nullptr) {
                pGlow->blit(gx, gy, glowRight, glowBottom, dx - margin, dy - margin);
            }
            if (visible) {
                pPicture->blit(sx, sy, sx + w, sy + h, dx, dy, bMirrorX, bMirrorY);
            }
        } else if (!unstretched) {
            // The stretched box is centred on the unstretched size. For example, w 100 stretched
            // to 150 gives centreX −25.
            const float centreX = (w - stretchedWidth) / 2.0f;
            const float centreY = (h - stretchedHeight) / 2.0f;
            if (pGlow != nullptr) {
                pGlow->blitStretched(gx, gy, glowRight, glowBottom, dx - margin + centreX, dy - margin + centreY,
                                     dx + stretchedWidth + margin + centreX, dy + stretchedHeight + margin + centreY);
            }
            if (visible) {
                pPicture->blitStretchedRotated(sx, sy, sx + w, sy + h, dx + centreX, dy + centreY,
                                               dx + stretchedWidth + centreX, dy + stretchedHeight + centreY, angle,
                                               opacity, bMirrorX, bMirrorY);
            }
        } else if (alphaDrawing) {
            if (pGlow != nullptr) {
                // The halo rotates and fades with the picture, but at zoom 1.
                pGlow->blitRotatedAlpha(gx, gy, glowRight, glowBottom, dx - margin, dy - margin, angle, 1.0f, opacity);
            }
            if (visible) {
                pPicture->blitRotatedAlpha(sx, sy, sx + w, sy + h, dx, dy, angle, zoom, opacity, bMirrorX, bMirrorY);
            }
        } else {
            if (pGlow != nullptr) {
                pGlow->blitRotated(gx, gy, glowRight, glowBottom, dx - margin, dy - margin, angle, 1.0f);
            }
            if (visible) {
                pPicture->blitRotated(sx, sy, sx + w, sy + h, dx, dy, angle, zoom, bMirrorX, bMirrorY);
            }
        }
    }

    // Caption over the picture.
    if (m_bCaptionEnabled && !m_bCaptionDrawBeforePicture && !bAtPoint) {
        // This position comes from the floating-point x,y, not the truncated values used for the
        // picture and the earlier caption.
        result.KeepFirstError(DrawDescriptionString(windowOffsetX + here.m_fX + ox + captionShiftX,
                                                    windowOffsetY + here.m_fY + oy + captionShiftY, bHovered, ox,
                                                    zoom));
    }

    // A sprite that was drawn remembers where, for hit tests between slices.
    if (visible) {
        // Only a visible draw updates the hit-test location. A hide-after-draw sprite turns
        // invisible here, so the next Blit skips its picture unless it is made visible again.
        m_locationAtLastBlit = m_currentLocation;
        if ((m_ucFlagsA & HLX_FLAG_A_HIDE_AFTER_NEXT_DRAW) != 0) {
            m_ucFlagsA = static_cast<std::uint8_t>(m_ucFlagsA & ~HLX_FLAG_A_VISIBLE);
        }
    }
    return result;
}

// ---- Caption -------------------------------------------------------------------------------------------

CHLXResult CHLXSprite2D::SetUpForBlitOfDescriptionString(int iOffsetX, int iOffsetY, bool bAppendDescription,
                                                         std::uint8_t ucAlignment, std::uint32_t uiFontSize,
                                                         int iMaxWidth, bool bFixedPosition, bool bDrawBeforePicture,
                                                         bool bShowCaret)
{
    if (!IsValid()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    // Blit draws a caption only once this flag is set.
    m_bCaptionEnabled = true;
    m_iCaptionOffsetXInPixels = iOffsetX;
    m_iCaptionOffsetYInPixels = iOffsetY;
    m_bCaptionAppendDescription = bAppendDescription;
    m_ucCaptionAlignment = ucAlignment;
    // The font size is kept within 1 to 1023, so 0 becomes 1.
    m_uiCaptionFontSize = std::clamp<std::uint32_t>(uiFontSize, 1, 1023);
    const int fontSize = static_cast<int>(m_uiCaptionFontSize);
    // A width of −1 asks for an estimate from the whole name's length at this size. The estimate
    // is not redone if the name changes later.
    m_iCaptionMaxWidthInPixels =
        iMaxWidth == -1 ? HLXEstimatedTextWidthInPixels(NameText(m_szName).size(), fontSize) : iMaxWidth;
    m_bCaptionFixedPosition = bFixedPosition;
    m_bCaptionDrawBeforePicture = bDrawBeforePicture;
    m_bCaptionShowCaret = bShowCaret;
    return HLX_SUCCESS();
}

std::string CHLXSprite2D::GetDescriptionStringText() const
{
    const std::string name = NameText(m_szName);
    std::string text;
    // A first character at or past the name's end shows no name, and substr clips a length that
    // runs past the end.
    if (m_uiNameFirstShownCharacter < name.size()) {
        text = name.substr(m_uiNameFirstShownCharacter, m_uiNameShownLength);
    }
    if (m_bCaptionShowCaret && (m_currentLocation.m_uiTimeInMsec % kCaretBlinkPeriodInMsec) > kCaretShownAfterInMsec) {
        text += "_";
    }
    if (m_bCaptionAppendDescription) {
        text += m_description;
        // The owner's description is added only when the owner also appends descriptions.
        if (m_bCaptionUseOwnerName && m_pResourceOwner != nullptr && m_pResourceOwner->m_bCaptionAppendDescription) {
            text += m_pResourceOwner->m_description;
        }
    }
    return text;
}

CHLXResult CHLXSprite2D::DrawDescriptionString(float fX, float fY, bool bHighlighted, float fExtraX, float fScale)
{
    if (!IsValid()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    const std::string text = GetDescriptionStringText();
    // A fixed-position caption ignores the sprite's place and uses only its offsets.
    const int x = m_bCaptionFixedPosition ? 0 : static_cast<int>(fX);
    const int y = m_bCaptionFixedPosition ? 0 : static_cast<int>(fY);
    const int fontSize = static_cast<int>(m_uiCaptionFontSize);
    // The plain layout is used unless the caption is highlighted and the highlighted layout is on.
    // The colour still switches when highlighted.
    if (!bHighlighted || !m_bCaptionHighlightedLayout) {
        int width = m_iCaptionMaxWidthInPixels;
        return m_pGame->DrawString(text, x + m_iCaptionOffsetXInPixels, y + m_iCaptionOffsetYInPixels,
                                   m_ucCaptionAlignment, false, fontSize, width, 0.0f,
                                   bHighlighted ? m_uiCaptionHighlightedColor : m_uiCaptionColor);
    }
    // Highlighted: smaller, centred, and moved with the enlarged picture.
    int shift =
        static_cast<int>(static_cast<float>(m_uiFrameWidth) * 0.5f * (fScale - m_currentLocation.m_fScaleFactor));
    // Shift is half the frame's growth from the current scale to the draw zoom. Example: width
    // 100, zoom 1.2 and scale 1 give 10, which becomes −10 for a caption on the left.
    if (m_iCaptionOffsetXInPixels < 0) {
        shift = -shift;
    }
    const int highlightedX =
        std::max(static_cast<int>(fExtraX) + x + m_iCaptionOffsetXInPixels + shift, kMinHighlightedCaptionX);
    // The maximum width shrinks with the font, so 14 over a configured 28 halves it.
    int width = static_cast<int>(static_cast<float>(kHighlightedCaptionFontSize) / static_cast<float>(fontSize) *
                                 static_cast<float>(m_iCaptionMaxWidthInPixels));
    return m_pGame->DrawString(text, highlightedX, y + m_iCaptionOffsetYInPixels, 1, false,
                               static_cast<int>(kHighlightedCaptionFontSize), width, 0.0f, m_uiCaptionHighlightedColor);
}

// ---- Glowing rectangle ---------------------------------------------------------------------------------

CHLXResult CHLXSprite2D::HighlightThisSpriteWithGlowingRectangle(float fThickness, bool bThicknessInPixels, float fRed,
                                                                 float fGreen, float fBlue)
{
    if (!IsValid()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    const float scale = m_currentLocation.m_fScaleFactor;
    const int scaledWidth = static_cast<int>(static_cast<float>(m_uiFrameWidth) * scale);
    const int scaledHeight = static_cast<int>(static_cast<float>(m_uiFrameHeight) * scale);
    // Pixel thickness is used as given; otherwise it is a percentage of the scaled width. Example:
    // 5% of 120 gives 6. Values of 1 or less become 2, and larger ones are capped at 7 and at half
    // the scaled width and height.
    int thickness = static_cast<int>(fThickness);
    if (!bThicknessInPixels) {
        thickness = static_cast<int>(fThickness * static_cast<float>(scaledWidth) / 100.0f);
        if (thickness <= 1) {
            thickness = kMinGlowThicknessInPixels;
        } else {
            thickness = std::min({thickness, kMaxGlowThicknessInPixels, scaledWidth / 2, scaledHeight / 2});
        }
    }

    int left = static_cast<int>(m_currentLocation.m_fX);
    int top = static_cast<int>(m_currentLocation.m_fY);
    int right = left + static_cast<int>(m_uiFrameWidth);
    int bottom = top + static_cast<int>(m_uiFrameHeight);
    // Near scale 1 the unscaled frame box is used. Otherwise the scaled box is used, and its error
    // is returned.
    if (scale < 1.0f - kGlowRectangleScaleTolerance || scale > 1.0f + kGlowRectangleScaleTolerance) {
        CHLXVector3D topLeft;
        CHLXVector3D bottomRight;
        const CHLXResult bounded = GetScaledBoundingRectangle(m_currentLocation, topLeft, bottomRight);
        if (bounded.IsError()) {
            return bounded;
        }
        left = static_cast<int>(topLeft.m_fX);
        top = static_cast<int>(topLeft.m_fY);
        right = static_cast<int>(bottomRight.m_fX);
        bottom = static_cast<int>(bottomRight.m_fY);
    }
    if (m_fGlowRectangleInsetInPixels != 0.0f) {
        const float inset = m_fGlowRectangleInsetInPixels;
        // Each side moves in by the inset, capped at the box's width and height.
        const int d = static_cast<int>(std::min(std::min(inset, static_cast<float>(right - left)),
                                                std::min(inset, static_cast<float>(bottom - top))));
        left += d;
        top += d;
        right -= d;
        bottom -= d;
    }

    // Pairs of outlines, fading with their distance from the sprite's edge.
    const int pairs = thickness / 2 + 1;
    const float step = 1.0f / static_cast<float>(thickness / 2 + 2);
    float opacity = 1.0f;
    CHLXResult result = HLX_SUCCESS();
    for (int i = 0; i < pairs && result.IsSuccess(); ++i) {
        opacity -= step;
        result = m_pGame->DrawRectangleOnScreen(left + i, top + i, right - i + 1, bottom - i + 1, fRed, fGreen, fBlue,
                                                opacity, false, 0);
        if (i > 0 && result.IsSuccess()) {
            result = m_pGame->DrawRectangleOnScreen(left - i, top - i, right + i + 1, bottom + i + 1, fRed, fGreen,
                                                    fBlue, opacity, false, 0);
        }
    }
    return result;
}
