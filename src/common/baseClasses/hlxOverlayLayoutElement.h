#pragma once
// One element of a layout-controlled overlay: exactly where its picture, text, button and
// illustration go. Several elements can be painted into the same open overlay.
#include "hlxGameFrameworkDefines.h"

#include <cstdint>
#include <limits>
#include <string>

class CHLXSprite2D;

struct HLXOverlayLayoutElement {
    std::string text{};         // lines separated by CR LF
    std::string buttonLabel{};  // used when 1 to 27 characters long
    std::string picture{};      // drawn at (iPictureX, iPictureY); empty: none
    std::int32_t iPictureX = 0; // used as 16-bit
    std::int32_t iPictureY = 0;
    std::int32_t iColumnWidth = 400;
    std::int32_t iAreaHeight = 300; // height used for vertical centring
    std::int32_t iTextX = 0;
    std::int32_t iTextY = 0;
    std::int32_t iFontSize = 20;                                       // 20, 14 or any size of the display face
    std::int32_t iButtonID = static_cast<std::int32_t>(HLX_BUTTON_OK); // 0 or no prototype: no button
    std::int32_t iButtonX = 0;
    std::int32_t iButtonY = 0;
    CHLXSprite2D* pIllustration = nullptr;
    std::uint32_t uiIllustrationID = 0; // 0: the sprite's own
    std::string illustrationLabel{};    // the copy's description when not empty
    std::int32_t iIllustrationX = 0;
    std::int32_t iIllustrationY = 0;
    std::int32_t iAlignment = 0; // 0 left, 1 right, 2 centred, 3 justified
    bool bVerticalCentre = false;
    bool bWrap = true;
    float fRed = 1.0f;
    float fGreen = 1.0f;
    float fBlue = 1.0f;
    float fAlpha = 1.0f;
    std::int32_t iPictureMaxWidth = std::numeric_limits<std::int32_t>::max();
    std::int32_t iPictureMaxHeight = std::numeric_limits<std::int32_t>::max();
    float fPictureOpacity = 1.0f; // 0.999 to 1.001: the picture's own alpha
};
