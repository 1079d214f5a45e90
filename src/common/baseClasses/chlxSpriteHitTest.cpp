// Pixel hit testing: a click counts on a sprite only where its current frame shows a pixel under
// the pointer, whatever its scale, stretch, rotation or mirroring. The pointer is taken back into
// the frame's own pixels by undoing the pose in the same way drawing applies it.
#include "chlxSprite.h"

#include "hlxSpriteManagerDefines.h"
#include "hlxToDo.h"

#include "kit/Picture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Rotations with magnitude under half a degree count as none, so the pointer is not turned back
// for them.
constexpr float kRotationTolerance = 0.5f;
// A stretch within 0.5% of 1 counts as unstretched.
constexpr float kStretchTolerance = 0.005f;
// Flag byte A bit 3: every pixel of the frame counts, whatever its alpha.
constexpr std::uint8_t kFlagAWholeFrameHits = 0x08u;
// Flag byte A bit 4: only fully opaque pixels count.
constexpr std::uint8_t kFlagAOnlyOpaqueHits = HLX_FLAG_A_PLACEMENT_BIT;

// True when the value lies outside 0.995..1.005.
bool OutsideOne(float value) { return value < 1.0f - kStretchTolerance || value > 1.0f + kStretchTolerance; }

// A stretched frame is drawn centred on the unstretched one: undo the stretch about the centre.
int Unstretch(int offset, float stretch, std::uint32_t frameSize)
{
    // Stretches near 1, and zero or negative stretches, leave the offset unchanged. Example:
    // offset 30, stretch 2, frame 40 gives half 20 and floor((30 - 20) / 2 + 20) = 25.
    if (!OutsideOne(stretch) || stretch <= 0.0f) {
        return offset;
    }
    const float half = static_cast<float>(frameSize) / 2.0f;
    return static_cast<int>(std::floor((static_cast<float>(offset) - half) / stretch + half));
}

} // namespace

// The out flags are not cleared here, so the caller must set them to false first. Each tested
// point can set them, and the result code says nothing about whether anything was hit.
CHLXResult CHLXSprite2D::HasOpaquePixelAtScreenXY(bool& ref_bHit, int x, int y, bool& ref_bHotSpot)
{
    if (!IsValid()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    const CHLXLocation4D& here = m_currentLocation;
    const float s = here.m_fScaleFactor;
    const int w = static_cast<int>(m_uiFrameWidth);
    const int h = static_cast<int>(m_uiFrameHeight);
    // The scaled frame, centred on the unscaled one.
    const int marginX = static_cast<int>((1.0f - s) / 2.0f * static_cast<float>(w));
    const int marginY = static_cast<int>((1.0f - s) / 2.0f * static_cast<float>(h));
    const int scaledWidth = static_cast<int>(s * static_cast<float>(w));
    const int scaledHeight = static_cast<int>(s * static_cast<float>(h));

    // Either low bit widens the test from the pointer alone to the pointer plus its four diagonal
    // neighbours.
    const bool tolerant = (m_iPlacementValue & 1) != 0 || (m_uiSpecialFlags & 1u) != 0;
    const int offsets[5][2] = {{0, 0}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
    const int pointCount = tolerant ? 5 : 1;

    const std::uint32_t* pixels = GetPixelBuffer();
    // Without a picture the row stride is taken to be the frame width.
    const int pictureWidth = m_pImage ? m_pImage->width() : w;
    if (pictureWidth != w) {
        HLX_TO_DO("bitmap width != frame width", 4, HLX_NOTE_NO_LIMIT, nullptr);
    }
    const int originX = static_cast<int>(here.m_fX);
    const int originY = static_cast<int>(here.m_fY);
    const float rotation = here.m_fRotationCCWAboutZInDegrees;
    const bool rotated = std::fabs(rotation) >= kRotationTolerance;
    // The centre uses integer halves of the frame size: a width of 101 puts it 50 pixels in.
    const CHLXVector3D centre(here.m_fX + static_cast<float>(w / 2), here.m_fY + static_cast<float>(h / 2), 0.0f);

    for (int i = 0; i < pointCount; ++i) {
        int px = x + offsets[i][0];
        int py = y + offsets[i][1];
        if (rotated) {
            // Drawing turns the frame counter-clockwise about its centre; the pointer turns back.
            const CHLXVector3D turned =
                CHLXVector3D(static_cast<float>(px), static_cast<float>(py), 0.0f).RotateAboutCenter(centre, rotation);
            px = static_cast<int>(std::trunc(turned.m_fX));
            py = static_cast<int>(std::trunc(turned.m_fY));
        }
        // dx and dy are offsets from the sprite origin in unstretched frame pixels. Mirroring is
        // undone later, per pixel.
        const int dx = Unstretch(px - originX, m_fBaseWidthStretchFactor, m_uiFrameWidth);
        const int dy = Unstretch(py - originY, m_fBaseHeightStretchFactor, m_uiFrameHeight);

        // The s > 0 test keeps the divisions below from dividing by zero or flipping sign.
        if (dx >= marginX && dx < marginX + scaledWidth && dy >= marginY && dy < marginY + scaledHeight && s > 0.0f) {
            // Scaling is undone into frame pixels, clamped to the last column against rounding.
            // Example: s 0.5, margin 25 and dx 40 give column 15 / 0.5 = 30.
            int column = std::min(static_cast<int>(static_cast<float>(dx - marginX) / s), w - 1);
            int row = std::min(static_cast<int>(static_cast<float>(dy - marginY) / s), h - 1);
            // The unmirrored frame coordinates are kept for the hotspot test and for the
            // pixel-less fallback.
            const int frameColumn = column;
            const int frameRow = row;
            if ((m_ucFlagsB & HLX_FLAG_B_MIRROR_HORIZONTAL) != 0) {
                column = pictureWidth - column - 1;
            }
            if ((m_ucFlagsB & HLX_FLAG_B_MIRROR_VERTICAL) != 0) {
                row = h - row - 1;
            }
            bool pixelHit = false;
            if (pixels != nullptr && column >= 0 && column < pictureWidth) {
                // Frames are stacked vertically in one buffer, frame k taking rows k*h to k*h+h-1.
                // Example: stride 10, h 20, frame 2, row 3 and column 4 give 4 + (40 + 3) * 10 =
                // 434.
                const std::size_t index = static_cast<std::size_t>(column) +
                                          (static_cast<std::size_t>(m_uiCurrentFrame) * static_cast<std::size_t>(h) +
                                           static_cast<std::size_t>(row)) *
                                              static_cast<std::size_t>(pictureWidth);
                // Alpha is the top byte of each 32-bit pixel.
                const std::uint32_t alpha = pixels[index] >> 24;
                // With no pixel processing or the whole-frame flag, any pixel counts. Otherwise a
                // pixel must have nonzero alpha.
                pixelHit = (m_ucFlagsA & (HLX_FLAG_A_NO_PIXEL_PROCESSING | kFlagAWholeFrameHits)) != 0 || alpha != 0;
                // The opaque-only flag rejects partly transparent pixels even when they were
                // counted above.
                if (pixelHit && (m_ucFlagsA & kFlagAOnlyOpaqueHits) != 0 && alpha != 0xFF) {
                    ref_bHit = false;
                    pixelHit = false;
                }
            } else if (pixels == nullptr) {
                HLX_TO_DO("Need to handle getting at pixel values!", 4, HLX_NOTE_NO_LIMIT, nullptr);
                // Without pixels, the hit area is a circle around the frame centre with radius
                // tolerance times scale. Example: tolerance 10, s 1 and a point 6 across and 8
                // down from the centre give 100 >= 100, a hit.
                const float tolerance = static_cast<float>(m_uiMousePointToleranceInPixels);
                const float fromCentreX = static_cast<float>(w / 2 - frameColumn);
                const float fromCentreY = static_cast<float>(h / 2 - frameRow);
                pixelHit = s * s * tolerance * tolerance >= fromCentreX * fromCentreX + fromCentreY * fromCentreY;
            }
            if (pixelHit) {
                ref_bHit = true;
            }
            // The hotspot is tested only once a hit is recorded. It uses unmirrored frame
            // coordinates against a half-open box.
            if (m_bHotSpotIsOn && ref_bHit) {
                const CHLXBox3D& spot = m_hotSpot;
                const float c = static_cast<float>(frameColumn);
                const float r = static_cast<float>(frameRow);
                if (c >= spot.m_origin.m_fX && c < spot.Right() && r >= spot.m_origin.m_fY && r < spot.Bottom()) {
                    ref_bHotSpot = true;
                }
            }
        } else if (m_bCaptionEnabled && m_bCaptionIsClickable) {
            // Captions are tested only for points that fall outside the scaled frame.
            const int fontSize = static_cast<int>(m_uiCaptionFontSize);
            int width = m_iCaptionMaxWidthInPixels;
            // A maximum width of -1 means the width is estimated from the name's length, counted
            // no further than its buffer.
            if (width == -1) {
                width = HLXEstimatedTextWidthInPixels(::strnlen(m_szName.data(), m_szName.size()), fontSize);
            }
            // A fixed caption stands at its offsets on the screen, any other one beside the frame.
            const int left = m_bCaptionFixedPosition ? m_iCaptionOffsetXInPixels : marginX + m_iCaptionOffsetXInPixels;
            const int top = m_bCaptionFixedPosition ? m_iCaptionOffsetYInPixels : marginY + m_iCaptionOffsetYInPixels;
            // A fixed caption is compared with the screen point (after rotation); any other
            // caption is compared with the frame offset. The caption is one font size tall.
            const int cx = m_bCaptionFixedPosition ? px : dx;
            const int cy = m_bCaptionFixedPosition ? py : dy;
            if (cx >= left && cx < left + width && cy >= top && cy < top + fontSize) {
                ref_bHit = true;
            }
        }
    }
    return HLX_SUCCESS();
}

// The pose is interpolated between the previous and the current location by the fraction, clamped
// to 0..1. Example: X from 100 to 200 at 0.25 gives 125.
CHLXResult CHLXSprite2D::GetScreenCoordinatesOfHitTestSubRectangle(float fFraction, std::uint32_t uiIndex,
                                                                   CHLXBox3D& ref_box, CHLXLocation4D& ref_location)
{
    if (!IsValid() || m_uiHitTestSubRectangleCount == 0) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    if (uiIndex >= m_uiHitTestSubRectangleCount) {
        return HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
    }
    const float f = std::clamp(fFraction, 0.0f, 1.0f);
    const CHLXLocation4D& from = m_previousLocation;
    const CHLXLocation4D& to = m_currentLocation;
    // Fields that are not interpolated come from the previous pose at 0 and from the current pose
    // otherwise.
    CHLXLocation4D pose = f == 0.0f ? from : to;
    if (f > 0.0f && f < 1.0f) {
        const auto between = [f](float a, float b) { return a + (b - a) * f; };
        pose.m_fX = between(from.m_fX, to.m_fX);
        pose.m_fY = between(from.m_fY, to.m_fY);
        pose.m_fZ = between(from.m_fZ, to.m_fZ);
        // The time is worked in double, so a previous time later than the current one gives a
        // negative step instead of wrapping.
        pose.m_uiTimeInMsec = static_cast<std::uint32_t>(
            static_cast<double>(from.m_uiTimeInMsec) +
            (static_cast<double>(to.m_uiTimeInMsec) - static_cast<double>(from.m_uiTimeInMsec)) * f);
        pose.m_fRotationCCWAboutZInDegrees =
            between(from.m_fRotationCCWAboutZInDegrees, to.m_fRotationCCWAboutZInDegrees);
        pose.m_fScaleFactor = between(from.m_fScaleFactor, to.m_fScaleFactor);
    }
    // ref_location is written before the scale check, so the caller gets the pose even when the
    // box is refused.
    ref_location = pose;
    // The comparison is exact: any scale other than exactly 1 is refused.
    if (pose.m_fScaleFactor != 1.0f) {
        HLX_TO_DO("Hit-test sub-rectangles of scaled sprites are not supported", 4, HLX_NOTE_NO_LIMIT, nullptr);
        return HLX_RESULT(HLX_ERR_NOT_IMPLEMENTED);
    }
    // The stored box is relative to the sprite and is moved to the pose's position; Translate's
    // result is returned.
    ref_box = m_aHitTestSubRectangles[uiIndex];
    return ref_box.Translate(pose.m_fX, pose.m_fY, pose.m_fZ);
}
