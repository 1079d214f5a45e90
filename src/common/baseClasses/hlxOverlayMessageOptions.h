#pragma once
// The named options of the two overlay openings. Fill them with designated initialisers (in
// declaration order) and leave out what keeps its default:
//
//   game.HLXScreenOverlayMessage({.text = "Well done!", .uiStartTimeInMsec = now,
//                                 .uiFirstButtonID = HLX_BUTTON_CONTINUE});
//   game.HLXScreenOverlayMessagesWithLayoutControl(element, {.uiStartTimeInMsec = now, .bNewOverlay = true});
#include "hlxGameFrameworkDefines.h"
#include "hlxTutorialArrow.h"

#include <cstdint>
#include <optional>
#include <string>

class CHLXSprite2D;

// The panel behind a plain message: one of the two standard panels given at initialisation
// (picture and box size), the drawn gold frame, or a picture of the caller's.
enum class HLXOverlayPanel {
    Large,
    ExtraLarge,
    DrawnFrame,
    Picture,
};

struct HLXOverlayMessageOptions {
    std::string text{};                  // CR LF separates lines; must not be empty
    std::uint32_t uiStartTimeInMsec = 0; // game time given to every sprite the message inserts
    HLXOverlayPanel panel = HLXOverlayPanel::Large;
    std::string picture{}; // with HLXOverlayPanel::Picture: the game path of the panel
    // Box size; 0 takes the standard panel's own (the large panel's for a frame or own picture).
    std::int32_t iWidth = 0;
    std::int32_t iHeight = 0;
    std::int32_t iOffsetX = 0; // of the box centre from the window centre
    std::int32_t iOffsetY = 0;
    bool bCentred = true; // each text line centred (else left-aligned)
    std::int32_t iFontSize = HLX_FONT_20_PIXEL_HEIGHT;
    std::uint32_t uiFirstButtonID = 0; // 0 or an identifier without a prototype: no button
    std::uint32_t uiSecondButtonID = 0;
    std::string firstLabel{}; // shown over the button when 1 to 27 characters long
    std::string secondLabel{};
    bool bFirstButtonOutside = false;    // the first button outside the box, to its right
    std::int32_t iCloseDelayInMsec = -1; // a message without buttons stays this long before play goes on
    CHLXSprite2D* pIllustration = nullptr;
    bool bIllustrationAtSide = false; // right of the text (else below it)
    bool bQuoteDescription = false;   // append the illustration's description in double quotes
    bool bWrap = true;
    std::optional<HLXTutorialArrow> arrow{};
    bool bPauseTheMusic = false;
    bool bClearOverlaySprites = true; // empty the screen-overlay sprite list first
    float fRed = 1.0f;                // text colour; 0.75 or more in every part adds a shadow
    float fGreen = 1.0f;
    float fBlue = 1.0f;
    float fAlpha = 1.0f;
};

struct HLXOverlayLayoutOptions {
    std::uint32_t uiStartTimeInMsec = 0;
    bool bNewOverlay = false;          // open a new overlay (else paint into the open one)
    bool bPresentNow = false;          // show the frame at once
    bool bPauseTheMusic = false;       // with bNewOverlay
    bool bClearOverlaySprites = false; // with bNewOverlay: empty the screen-overlay sprite list first
};
