/*
 * Computes how far a sliding item moves, by its own width and height, from its special flags.
 * Flags add up, so right with left, or up with down, cancel to zero.
 */
#include "rules/hlxMovedItemAim.h"

HLXSlide HLXSlideOfMovedItem(std::uint32_t uiSpecialFlags, float fWidth, float fHeight, bool bMirroredVersion)
{
    HLXSlide slide;
    // Negating the width flips only horizontal moves in the mirrored version; vertical moves are
    // unchanged.
    const float across = bMirroredVersion ? -fWidth : fWidth;
    if ((uiSpecialFlags & HLX_SPECIAL_SLIDE_RIGHT) != 0) {
        slide.fDX += across;
    }
    if ((uiSpecialFlags & HLX_SPECIAL_SLIDE_LEFT) != 0) {
        slide.fDX -= across;
    }
    if ((uiSpecialFlags & HLX_SPECIAL_SLIDE_DOWN) != 0) {
        slide.fDY += fHeight;
    }
    if ((uiSpecialFlags & HLX_SPECIAL_SLIDE_UP) != 0) {
        slide.fDY -= fHeight;
    }
    return slide;
}
