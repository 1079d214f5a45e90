// CHLXGame: overlay messages. A message pauses the clock, paints its panel (picture or drawn
// frame, shadows, text) once into the back buffer and grabs it as the overlay background; its
// buttons and illustration are copies in the sprite manager's overlay list, drawn every frame
// above that background until a button is activated. The geometry comes from
// chlxGameOverlayLayout.cpp.
#include "chlxGame.h"

#include "chlxSpriteManager.h"
#include "hlxOverlayDefines.h"
#include "hlxToDo.h"

#include "kit/Clock.h"
#include "kit/Files.h"
#include "kit/Picture.h"
#include "kit/TextFace.h"
#include "kit/Window.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

namespace {

// Keeps the first error of a sequence; alerts (such as a grab while the window is hidden) are not
// failures of the panel.
void KeepError(CHLXResult& ref_result, const CHLXResult& later)
{
    // An alert or success from a later step leaves ref_result untouched, so a panel whose later
    // steps only raise alerts still reports what it had before.
    if (later.IsError()) {
        ref_result.KeepFirstError(later);
    }
}

// A label counts only when it is non-empty and at most HLX_OVERLAY_MAX_LABEL characters; a longer
// one is ignored whole rather than cut, and the button then shows its picture alone.
bool IsLabel(const std::string& label) { return !label.empty() && label.size() <= HLX_OVERLAY_MAX_LABEL; }

// A picture from a game path, blended with its alpha unless it is a JPEG or blending is off.
std::unique_ptr<kit::Picture> LoadOverlayPicture(const std::string& gamePath)
{
    // An empty path or a failed load gives nullptr; the plain message then draws its frame
    // instead, and a layout element simply draws no picture.
    auto picture = std::make_unique<kit::Picture>();
    if (gamePath.empty() || !picture->load(kit::Files::resolve(gamePath))) {
        return nullptr;
    }
    return picture;
}

// Reads component i of HLX_OVERLAY_SHADOW; every caller passes 0, 1 and 2 as the red, green and
// blue of the shadow colour.
float Shadow(int i) { return HLX_OVERLAY_SHADOW[i]; }

constexpr int kShadowSteps = 6;       // rings of a button or illustration shadow
constexpr int kShadowReach = 12;      // how far down and right the shadow starts
constexpr int kFrameShadowSteps = 10; // rings of the drawn frame's shadow
constexpr int kFrameShadowReach = 20;
// The red panel starts this far inside the frame rectangle, which is exactly where the border
// strips stop, since they reach kBorderOverlap pixels into the frame.
constexpr int kFramePanelInset = 3;
// A border strip starts its width minus this many pixels outside the frame, so it covers this many
// pixels inside it: a 16 px strip starts 13 px out and covers 3 px in.
constexpr int kBorderOverlap = 3;

} // namespace

// Initialisation: the 30 prototypes from the buttons folder (the edge scaled to the window).
// A missing button does not stop the game: every panel then refuses to open, naming the file.
CHLXResult CHLXGame::CreateOverlayButtonSprites()
{
    // A failed load becomes only a note and the method still answers success, so start-up goes on;
    // LoadFailure keeps the missing names, which MissingPrototypes attaches to each later refusal.
    const CHLXResult loaded = m_overlayButtons.Load(this, m_iScreenWidth, m_iScreenHeight, 0);
    if (loaded.IsError()) {
        HLX_TO_DO(("Overlay buttons missing: " + m_overlayButtons.LoadFailure()).c_str(), 4, HLX_NOTE_NO_LIMIT,
                  nullptr);
    }
    return HLX_SUCCESS();
}

// The refusal of a panel whose buttons did not all load.
namespace {
CHLXResult MissingPrototypes(const CHLXOverlayButtonPrototypes& prototypes, CHLXResult refusal)
{
    // The file text is set only when a load failure was recorded; otherwise the refusal goes back
    // unchanged.
    if (!prototypes.LoadFailure().empty()) {
        refusal.SetFile("overlay buttons missing: " + prototypes.LoadFailure());
    }
    return refusal;
}
} // namespace

// ---- Small pieces shared by both kinds of message -----------------------------------------------

CHLXSprite2D* CHLXGame::FindOverlaySprite(std::uint32_t uiSpriteID)
{
    // A missing manager or the identifier 0 answers nullptr without a lookup, so 0 never finds a
    // sprite.
    if (m_pSpriteManager == nullptr || uiSpriteID == 0) {
        return nullptr;
    }
    CHLXSprite2D* pSprite = nullptr;
    // The lookup is limited to the overlay list, so a game sprite with the same identifier is
    // never returned.
    m_pSpriteManager->GetSpriteFromID(pSprite, uiSpriteID, nullptr, HLX_SPRITE_LIST_OVERLAY);
    return pSprite;
}

// Steps 3-4 of both openings: one composition at a time. Answers false when another is still
// being composed after the wait.
bool CHLXGame::EnterOverlayBusy()
{
    // The wait happens once: after one sleep of HLX_OVERLAY_BUSY_WAIT_IN_MSEC the flag is checked
    // again and the caller gives up if it is still set.
    if (m_bOverlayMessageBusy) {
        kit::Clock::sleep(HLX_OVERLAY_BUSY_WAIT_IN_MSEC);
        if (m_bOverlayMessageBusy) {
            return false;
        }
    }
    // From here each path of the two openings must end in its finish lambda, which clears the
    // flag; a path that skipped it would block every later message.
    m_bOverlayMessageBusy = true;
    return true;
}

CHLXResult CHLXGame::PlaceOverlayButtonCopy(CHLXSprite2D* pPrototype, std::uint32_t uiButtonID, float fX, float fY,
                                            std::uint32_t uiTimeInMsec, const std::string& label,
                                            CHLXSprite2D*& ref_pCopy)
{
    // Cleared first, so a caller that pushes ref_pCopy into its list after a failure pushes
    // nullptr, which the drawing loops skip.
    ref_pCopy = nullptr;
    // The prototype itself is moved, keeping its own Z, and the copy is taken from it; the
    // prototype keeps this position after the call.
    CHLXResult result = pPrototype->SetPosition(fX, fY, pPrototype->m_currentLocation.m_fZ, uiTimeInMsec);
    if (result.IsError()) {
        return result;
    }
    bool sameZ = false;
    bool collided = false;
    // The copy carries uiButtonID as its identifier, which is what FindOverlaySprite uses to find
    // it just after.
    result = m_pSpriteManager->InsertSpriteAsCopy(pPrototype, uiTimeInMsec, false, 0, uiButtonID, sameZ, collided,
                                                  false, false, false, false, false);
    if (result.IsError()) {
        return result;
    }
    // If the lookup finds nothing the result stays a success with ref_pCopy null, so the button is
    // neither labelled nor drawn by the caller.
    ref_pCopy = FindOverlaySprite(uiButtonID);
    if (ref_pCopy != nullptr && IsLabel(label)) {
        // The label replaces nothing of the picture: it is written over the button, centred.
        CHLXSprite2D& copy = *ref_pCopy;
        copy.m_description = label;
        copy.m_uiNameShownLength = 0;
        // The label's top is centred in the frame: a 48 px high button with the 20 px font gives a
        // top of (48 - 20) / 2 = 14.
        const int height = static_cast<int>(copy.m_uiFrameHeight);
        copy.SetUpForBlitOfDescriptionString(0, (height - HLX_FONT_20_PIXEL_HEIGHT) / 2, true, 1,
                                             HLX_FONT_20_PIXEL_HEIGHT, static_cast<int>(copy.m_uiFrameWidth), false,
                                             false, false);
    }
    return result;
}

CHLXResult CHLXGame::PlaceOverlayIllustrationCopy(CHLXSprite2D* pIllustration, std::uint32_t uiCopyID, float fX,
                                                  float fY, std::uint32_t uiTimeInMsec, const std::string& label,
                                                  CHLXSprite2D*& ref_pCopy)
{
    ref_pCopy = nullptr;
    // Several copies may carry the same identifier (blank name plates): the new one is the entry
    // that was not in the list before.
    CHLXSpriteManager::SpriteList& list = m_pSpriteManager->HLXScreenOverlayMessageSpritesList();
    // A snapshot of the entries before insertion; the set makes each membership test below a
    // lookup rather than a scan.
    const std::set<const CHLXSprite2D*> before(list.begin(), list.end());
    bool sameZ = false;
    bool collided = false;
    CHLXResult result = m_pSpriteManager->InsertSpriteAsCopy(pIllustration, uiTimeInMsec, false, 0, uiCopyID, sameZ,
                                                             collided, false, false, false, false, false);
    if (result.IsError()) {
        return result;
    }
    // The first entry missing from the snapshot is the new copy; a lookup by identifier could
    // return an older copy sharing it.
    const CHLXSpriteManager::Position position =
        std::find_if(list.begin(), list.end(),
                     [&before](const CHLXSprite2D* pEntry) { return before.count(pEntry) == 0; });
    // When no new entry is found the call answers the insertion's result with ref_pCopy null, and
    // the caller draws no shadow or backing for it.
    if (position == list.end() || *position == nullptr) {
        return result;
    }
    CHLXSprite2D* pCopy = *position;
    // An empty label leaves the copy's description as it already is.
    if (!label.empty()) {
        pCopy->m_description = label;
    }
    // Remembers the copy of the text input box by its identifier; closing the message sets it back
    // to 0.
    if (pIllustration == m_overlayButtons.Get(HLX_TEXT_INPUT_BOX)) {
        m_uiNameEntryBoxCopyID = pCopy->m_uiSpriteID;
    }
    // Only copies of HLX_PLAY_SCENE_SPECIAL_SPRITE_ID lose their click sound.
    if (pIllustration->m_uiSpriteID == HLX_PLAY_SCENE_SPECIAL_SPRITE_ID) {
        pCopy->m_uiClickSoundNumber = 0;
    }
    // Each step runs even if an earlier one failed, and the first error is kept; scale 1 makes the
    // copy appear at frame size, matching the unscaled width the layout used.
    KeepError(result, pCopy->StopMotion(uiTimeInMsec, HLX_TIME_INDEFINITE_FLOAT));
    KeepError(result, pCopy->ResetBaseScaleFactor(1.0f, false));
    KeepError(result, pCopy->SetPosition(fX, fY, HLX_OVERLAY_ILLUSTRATION_DEPTH, uiTimeInMsec));
    // The Z was changed by SetPosition above, so the manager is told afterwards, through the
    // iterator found before the changes.
    KeepError(result, m_pSpriteManager->ZOfSpriteInHLXScreenOverlayMessageSpritesListChanged(uiTimeInMsec, position));
    ref_pCopy = pCopy;
    return result;
}

CHLXResult CHLXGame::PlaceTutorialArrow(const HLXTutorialArrow& arrow, std::uint32_t uiTimeInMsec)
{
    // Without an arrow prototype nothing is placed and the caller abandons the message with this
    // error.
    if (m_pTutorialArrowPrototype == nullptr) {
        return HLX_RESULT(HLX_ERR_NULL);
    }
    CHLXSprite2D& prototype = *m_pTutorialArrowPrototype;
    int dx = 0;
    int dy = 0;
    // On a false answer only a note is made and the arrow is still placed, using dx and dy as the
    // call left them.
    if (!HLXTutorialArrowOffset(arrow.fAngleInDegrees, static_cast<int>(prototype.m_uiFrameWidth),
                                static_cast<int>(prototype.m_uiFrameHeight), dx, dy)) {
        HLX_TO_DO(HLX_OVERLAY_ARROW_NOTE, 4, HLX_NOTE_NO_LIMIT, nullptr);
    }
    // Position and rotation are set on the prototype so the copy inserted below takes them over;
    // the copy uses the prototype's own identifier.
    CHLXResult result = prototype.SetPosition(static_cast<float>(arrow.iX + dx), static_cast<float>(arrow.iY + dy),
                                              prototype.m_currentLocation.m_fZ, uiTimeInMsec);
    KeepError(result, prototype.ResetBaseRotationCCWAboutZInDegrees(arrow.fAngleInDegrees, false));
    if (result.IsError()) {
        return result;
    }
    bool sameZ = false;
    bool collided = false;
    return m_pSpriteManager->InsertSpriteAsCopy(&prototype, uiTimeInMsec, false, 0, prototype.m_uiSpriteID, sameZ,
                                                collided, false, false, false, false, false);
}

// A soft shadow down and right of a rectangle (e: how far a backing plate reaches out).
void CHLXGame::DrawOverlayShadow(int iX, int iY, int iWidth, int iHeight, int iExtent)
{
    // Rings are drawn from the largest to the smallest, each over the last: alpha runs from 1/7
    // for i = 6 up to 7/7 for i = 0, darkening towards the inside.
    for (int i = kShadowSteps; i >= 0; --i) {
        const float alpha = static_cast<float>(kShadowSteps + 1 - i) / static_cast<float>(kShadowSteps + 1);
        // The ring's left and top start kShadowReach - i past the rectangle while its right and
        // bottom reach i beyond: for x 100, width 50, no extent, ring 6 spans 106 to 156 and ring
        // 0 spans 112 to 150.
        DrawRectangle(iX - iExtent + kShadowReach - i, iY - iExtent + kShadowReach - i, iX + iWidth + iExtent + i,
                      iY + iHeight + iExtent + i, Shadow(0), Shadow(1), Shadow(2), alpha, false,
                      std::max(0, 3 - 2 * (kShadowSteps - i)));
    }
}

// The drawn frame of a message without a picture: a shadow, gold borders (or flat edges when the
// border pictures are missing or too small) and the red panel.
void CHLXGame::DrawOverlayFrame(int iLeft, int iTop, int iRight, int iBottom)
{
    const int frameWidth = iRight - iLeft;
    const int frameHeight = iBottom - iTop;
    kit::Picture border;
    const bool verticalLoaded = static_cast<bool>(border.load(kit::Files::resolve(HLX_OVERLAY_BORDER_VERTICAL)));
    // The shadow is widened by the vertical border's width so that it shows outside the borders;
    // without the picture it hugs the frame.
    const int bw = verticalLoaded ? border.width() : 0;

    // The shadow goes into the overlay background, which still holds the previous message's
    // picture: take this frame into it first.
    GrabBackgroundNoSprites(false, false);
    // Eleven rings with alpha from 1/11 to 1: with iLeft 200 and a 16 px border, the outer ring
    // starts at 200 + 20 - 10 - 16 = 194.
    for (int i = kFrameShadowSteps; i >= 0; --i) {
        const float alpha = static_cast<float>(kFrameShadowSteps + 1 - i) / static_cast<float>(kFrameShadowSteps + 1);
        DrawRectangle(iLeft + kFrameShadowReach - i - bw, iTop + kFrameShadowReach - i - bw, iRight + i + bw - 2,
                      iBottom + i + bw - 2, Shadow(0), Shadow(1), Shadow(2), alpha, false,
                      std::max(0, 4 - 2 * (kFrameShadowSteps - i)));
    }
    // The blit and grab pair follows the shadow rings, so the borders and panel below are drawn
    // over the shaded result.
    BlitBackgroundNoSprites(false, false);
    GrabBackgroundNoSprites(false, false);

    // The vertical picture is used only when it is at least as tall as the frame; otherwise flat
    // edges are drawn.
    bool borders = verticalLoaded && border.height() >= frameHeight;
    if (borders) {
        const float pw = static_cast<float>(border.width());
        // a is how far the strips start outside the frame: with a 16 px strip, a is 13, the left
        // strip spans iLeft - 13 to iLeft + 3 and the right one iRight - 3 to iRight + 13.
        const float a = pw - kBorderOverlap;
        const float sourceHeight = static_cast<float>(frameHeight) + 2.0f * a;
        border.blit(0.0f, 0.0f, pw, sourceHeight, static_cast<float>(iLeft) - a, static_cast<float>(iTop) - a);
        border.blit(0.0f, 0.0f, pw, sourceHeight, static_cast<float>(iRight) + a - pw, static_cast<float>(iTop) - a);
        GrabBackgroundNoSprites(false, false);
        // The same Picture is reused for the horizontal border, so the vertical one is released
        // first; borders stays on only if the horizontal one loads and is at least as wide as the
        // frame.
        border.release();
        borders = static_cast<bool>(border.load(kit::Files::resolve(HLX_OVERLAY_BORDER_HORIZONTAL))) &&
                  border.width() >= frameWidth;
    }
    if (borders) {
        const int ph = border.height();
        const float a = static_cast<float>(ph - kBorderOverlap);
        const float fw = static_cast<float>(frameWidth);
        // Row by row, each row one pixel shorter at both ends: the corners are cut diagonally.
        for (int m = 0; m < ph; ++m) {
            const float top = static_cast<float>(m);
            const float cut = static_cast<float>(ph - m - 1);
            border.blit(top, top, fw - top + 2.0f * a, top + 1.0f, static_cast<float>(iLeft) + top - a,
                        static_cast<float>(iTop) + top - a);
            // The bottom band uses cut = ph - m - 1, so its shortest row is at the top, starting
            // at iBottom - 3, and its longest at the bottom, mirroring the top band.
            border.blit(cut, top, fw - cut + 2.0f * a, top + 1.0f, static_cast<float>(iLeft) + cut - a,
                        static_cast<float>(iBottom) + a + top - static_cast<float>(ph));
        }
        GrabBackgroundNoSprites(false, false);
    }
    // Released on both paths, including when the horizontal load failed.
    border.release();
    if (!borders) {
        // The flat edges: a 2 px ring of shadow colour around the frame, then the frame filled at
        // half the panel's brightness; the panel below leaves a 3 px dark rim of it showing.
        DrawRectangle(iLeft - 2, iTop - 2, iRight + 2, iBottom + 2, Shadow(0), Shadow(1), Shadow(2), 1.0f, true, 0);
        DrawRectangle(iLeft, iTop, iRight, iBottom, HLX_OVERLAY_FRAME_FILL[0] / 2.0f, HLX_OVERLAY_FRAME_FILL[1] / 2.0f,
                      HLX_OVERLAY_FRAME_FILL[2] / 2.0f, 1.0f, true, 0);
    }
    // Drawn last in every case, so the panel always covers whatever the borders or flat edges put
    // inside its inset.
    DrawRectangle(iLeft + kFramePanelInset, iTop + kFramePanelInset, iRight - kFramePanelInset,
                  iBottom - kFramePanelInset, HLX_OVERLAY_FRAME_FILL[0], HLX_OVERLAY_FRAME_FILL[1],
                  HLX_OVERLAY_FRAME_FILL[2], 1.0f, true, 0);
}

void CHLXGame::DrawOverlayTextRows(kit::TextFace& ref_face, const std::vector<HLXOverlayTextRow>& rows, float fRed,
                                   float fGreen, float fBlue, float fAlpha)
{
    // One colour test decides the shadow for all rows.
    const bool shadow = HLXOverlayTextHasShadow(fRed, fGreen, fBlue, fAlpha);
    // Centred rows that are not wrapped are drawn at their row's middle, since draw centres on the
    // given x; wrapped rows hand the width to drawWrapped with their own alignment.
    const auto draw = [&ref_face](const HLXOverlayTextRow& row, float dx, float dy) {
        const float x = static_cast<float>(row.iX) + dx;
        const float y = static_cast<float>(row.iY) + dy;
        if (row.bWrapped) {
            ref_face.drawWrapped(row.text, x, y, static_cast<float>(row.iWidth), row.align);
        } else if (row.align == kit::Align::Centre) {
            ref_face.draw(row.text, x + static_cast<float>(row.iWidth) / 2.0f, y, kit::Align::Centre);
        } else {
            ref_face.draw(row.text, x, y, row.align);
        }
    };
    for (const HLXOverlayTextRow& row : rows) {
        // The black copy is drawn one pixel down and right with the same alpha before the coloured
        // text goes over it.
        if (shadow) {
            ref_face.setColor(kit::Color{0.0f, 0.0f, 0.0f, fAlpha});
            draw(row, 1.0f, 1.0f);
        }
        ref_face.setColor(kit::Color{fRed, fGreen, fBlue, fAlpha});
        draw(row, 0.0f, 0.0f);
    }
}

// Step 7: the scene is drawn once more without the game's pointer before the panel goes over it.
void CHLXGame::HidePointerForOverlay()
{
    // Nothing is done when the player uses the system pointer or the game pointer is absent or
    // already hidden.
    if (CurrentPlayerPrefersSystemPointer() || m_pCursorSprite == nullptr ||
        (m_pCursorSprite->m_ucFlagsA & HLX_FLAG_A_VISIBLE) == 0) {
        return;
    }
    const auto setShown = [](CHLXSprite2D* pSprite, bool bShown) {
        pSprite->m_ucFlagsA = static_cast<std::uint8_t>(bShown ? (pSprite->m_ucFlagsA | HLX_FLAG_A_VISIBLE)
                                                               : (pSprite->m_ucFlagsA & ~HLX_FLAG_A_VISIBLE));
    };
    setShown(m_pCursorSprite, false);
    // The mirror pointer is hidden only if it was shown, so the restore below never shows one that
    // had been hidden.
    const bool twinWasShown =
        m_pMirrorCursorSprite != nullptr && (m_pMirrorCursorSprite->m_ucFlagsA & HLX_FLAG_A_VISIBLE) != 0;
    if (twinWasShown) {
        setShown(m_pMirrorCursorSprite, false);
    }
    // The caller has already set the open flag; it is false only for the two forced slices and set
    // back to true after them.
    m_bOverlayMessageOpen = false;
    for (int pass = 0; pass < 2; ++pass) {
        bool tooSoon = false;
        OnTimeSlice(HLX_FORCED_TIME_SLICE, tooSoon, false, false);
    }
    m_bOverlayMessageOpen = true;
    setShown(m_pCursorSprite, true);
    if (twinWasShown) {
        setShown(m_pMirrorCursorSprite, true);
    }
}

// ---- The plain message ----------------------------------------------------------------------------

CHLXResult CHLXGame::HLXScreenOverlayMessage(const char* text, std::uint32_t uiStartTimeInMsec, const char* picture,
                                             bool bCentred, std::int32_t iWidth, std::int32_t iHeight,
                                             std::int32_t iOffsetX, std::int32_t iOffsetY, std::int32_t iFontSize,
                                             std::uint32_t uiFirstButtonID, std::uint32_t uiSecondButtonID,
                                             std::int32_t iCloseDelayInMsec, CHLXSprite2D* pIllustration,
                                             bool bQuoteDescription, bool bWrap, const HLXTutorialArrow* pArrow,
                                             std::uint32_t uiPauseOption, bool bClearOverlaySprites,
                                             bool bIllustrationAtSide, float fRed, float fGreen, float fBlue,
                                             float fAlpha, bool bFirstButtonOutside, const char* firstLabel,
                                             const char* secondLabel, bool bHidePointerFirst)
{
    // A null pointer becomes an empty string; a null or empty text is then refused by the main
    // overload.
    const auto text_ = [](const char* value) { return std::string(value != nullptr ? value : ""); };
    // The panel is always Picture, so the given path and box size are used as they are; any
    // non-zero pause option pauses the music.
    HLXOverlayMessageOptions options{
        .text = text_(text),
        .uiStartTimeInMsec = uiStartTimeInMsec,
        .panel = HLXOverlayPanel::Picture,
        .picture = text_(picture),
        .iWidth = iWidth,
        .iHeight = iHeight,
        .iOffsetX = iOffsetX,
        .iOffsetY = iOffsetY,
        .bCentred = bCentred,
        .iFontSize = iFontSize,
        .uiFirstButtonID = uiFirstButtonID,
        .uiSecondButtonID = uiSecondButtonID,
        .firstLabel = text_(firstLabel),
        .secondLabel = text_(secondLabel),
        .bFirstButtonOutside = bFirstButtonOutside,
        .iCloseDelayInMsec = iCloseDelayInMsec,
        .pIllustration = pIllustration,
        .bIllustrationAtSide = bIllustrationAtSide,
        .bQuoteDescription = bQuoteDescription,
        .bWrap = bWrap,
        .arrow = pArrow != nullptr ? std::optional<HLXTutorialArrow>(*pArrow) : std::nullopt,
        .bPauseTheMusic = uiPauseOption != 0,
        .bClearOverlaySprites = bClearOverlaySprites,
        .bHidePointerFirst = bHidePointerFirst,
        .fRed = fRed,
        .fGreen = fGreen,
        .fBlue = fBlue,
        .fAlpha = fAlpha,
    };
    return HLXScreenOverlayMessage(options);
}

CHLXResult CHLXGame::HLXScreenOverlayMessage(const HLXOverlayMessageOptions& options)
{
    // The panel picture and box: a standard panel brings both, a box size given wins.
    std::string picturePath = options.picture;
    std::int32_t iWidth = options.iWidth;
    std::int32_t iHeight = options.iHeight;
    // Large takes the first stored background path and ExtraLarge the second; DrawnFrame clears
    // the path so the drawn frame is used.
    const bool extraLarge = options.panel == HLXOverlayPanel::ExtraLarge;
    if (options.panel == HLXOverlayPanel::Large || extraLarge) {
        picturePath = m_astrOverlayBackgroundPaths[extraLarge ? 1 : 0];
    } else if (options.panel == HLXOverlayPanel::DrawnFrame) {
        picturePath.clear();
    }
    if (options.panel != HLXOverlayPanel::Picture) {
        // A zero size falls back on the stored layout: ExtraLarge with width 0 and height 300
        // takes m_aiOverlayLayout[2] for the width and keeps 300.
        iWidth = iWidth != 0 ? iWidth : m_aiOverlayLayout[extraLarge ? 2 : 0];
        iHeight = iHeight != 0 ? iHeight : m_aiOverlayLayout[extraLarge ? 3 : 1];
    }
    const std::int32_t iOffsetX = options.iOffsetX;
    const std::int32_t iOffsetY = options.iOffsetY;
    const std::uint32_t uiStartTimeInMsec = options.uiStartTimeInMsec;
    const std::uint32_t uiFirstButtonID = options.uiFirstButtonID;
    const std::uint32_t uiSecondButtonID = options.uiSecondButtonID;
    const std::int32_t iCloseDelayInMsec = options.iCloseDelayInMsec;
    CHLXSprite2D* pIllustration = options.pIllustration;
    const bool bWrap = options.bWrap;
    // Points into options, which outlives this call.
    const HLXTutorialArrow* pArrow = options.arrow.has_value() ? &*options.arrow : nullptr;

    // Restore the pointer; one message at a time, composed by one caller at a time.
    RestoreGameCursor();
    // An open message or a composition still busy after the wait makes the call answer success
    // without showing anything.
    if (m_bOverlayMessageOpen || !EnterOverlayBusy()) {
        return HLX_SUCCESS();
    }
    // Set before the pointer is hidden, since HidePointerForOverlay clears it for its forced
    // slices and sets it back to true.
    m_bOverlayMessageOpen = true;
    std::unique_ptr<kit::Picture> pPicture;
    // Each exit after EnterOverlayBusy goes through finish: the 20-pixel font back to its default
    // colour, the blend request back to on, the picture dropped and the busy guard cleared.
    const auto finish = [this, &pPicture](const CHLXResult& result) {
        // The font colour, the picture-blend request and the busy guard back to rest.
        if (m_pFont20 != nullptr) {
            m_pFont20->setColor(kit::Color{});
        }
        m_bOverlayPictureBlend = true;
        pPicture.reset();
        m_bOverlayMessageBusy = false;
        return result;
    };

    // The refusals: not ready, a prototype missing, no text, two equal buttons, a button that may not
    // come second, a close delay below -1, no font.
    kit::TextFace* pFace = SelectFontForSize(options.iFontSize);
    if (!IsReady() || m_pSpriteManager == nullptr) {
        return finish(HLX_RESULT(HLX_ERR_NOT_INITIALIZED));
    }
    if (!m_overlayButtons.HasRequired(true)) {
        return finish(MissingPrototypes(m_overlayButtons, HLX_RESULT(HLX_ERR_NOT_INITIALIZED)));
    }
    // Two buttons with the same non-zero identifier are refused; two zeros are allowed.
    if (options.text.empty() || (uiSecondButtonID != 0 && uiSecondButtonID == uiFirstButtonID)) {
        return finish(HLX_RESULT(HLX_ERR_OUT_OF_RANGE));
    }
    if (uiSecondButtonID == HLX_BUTTON_CONTINUE || uiSecondButtonID == HLX_BUTTON_5555_010C ||
        uiSecondButtonID == HLX_BUTTON_OK || iCloseDelayInMsec < -1) {
        return finish(HLX_RESULT(HLX_ERR_NOT_INITIALIZED));
    }
    if (pFace == nullptr) {
        return finish(HLX_RESULT(HLX_ERR_FONT));
    }

    if (options.bHidePointerFirst) {
        HidePointerForOverlay();
    }
    // The overlay list is cleared only after a successful pause.
    CHLXResult result = Pause(options.bPauseTheMusic, false);
    if (result.IsSuccess() && options.bClearOverlaySprites) {
        result = m_pSpriteManager->ClearSpriteList(m_pSpriteManager->HLXScreenOverlayMessageSpritesList());
    }
    if (result.IsError()) {
        return finish(result);
    }

    // The panel picture: a JPEG, or a picture after a request to, is drawn opaque.
    const bool blend = picturePath.find(".jpg") == std::string::npos && m_bOverlayPictureBlend;
    m_bOverlayPictureBlend = true;
    pPicture = LoadOverlayPicture(picturePath);

    // The geometry.
    CHLXSprite2D* pFirst = m_overlayButtons.ForPosition(uiFirstButtonID, HLX_OVERLAY_POSITION_FIRST);
    CHLXSprite2D* pSecond = m_overlayButtons.ForPosition(uiSecondButtonID, HLX_OVERLAY_POSITION_SECOND);
    std::string messageText = options.text;
    if (options.bQuoteDescription && pIllustration != nullptr) {
        const std::string description = pIllustration->m_description.substr(0, HLX_SPRITE_NAME_LENGTH);
        if (!description.empty()) {
            // The description, cut to HLX_SPRITE_NAME_LENGTH, is quoted after the text: "Found"
            // and "Key" give Found  "Key" with wrapping, or a blank line then "Key" without.
            messageText += (bWrap ? "  \"" : "\r\n\r\n\"") + description + "\"";
        }
    }
    // Kept with the quote and before the text is cut to HLX_OVERLAY_MAX_TEXT.
    m_strCurrentOverlayText = messageText;

    HLXOverlayMessageLayoutInput in;
    in.iScreenWidth = m_iScreenWidth;
    in.iScreenHeight = m_iScreenHeight;
    in.iBoxWidth = iWidth;
    in.iBoxHeight = iHeight;
    in.iOffsetX = iOffsetX;
    in.iOffsetY = iOffsetY;
    if (pIllustration != nullptr) {
        in.bIllustration = true;
        in.bIllustrationIsTextInputBox = pIllustration == m_overlayButtons.Get(HLX_TEXT_INPUT_BOX);
        in.bIllustrationAtSide = options.bIllustrationAtSide;
        // The current width includes the sprite's scale while the other two are frame sizes: a 200
        // px frame at scale 0.5 gives 100 and 200.
        in.iIllustrationCurrentWidth = static_cast<int>(static_cast<float>(pIllustration->m_uiFrameWidth) *
                                                        pIllustration->m_currentLocation.m_fScaleFactor);
        in.iIllustrationWidth = static_cast<int>(pIllustration->m_uiFrameWidth);
        in.iIllustrationHeight = static_cast<int>(pIllustration->m_uiFrameHeight);
    }
    if (pFirst != nullptr) {
        in.bFirstButton = true;
        in.iFirstWidth = static_cast<int>(pFirst->m_uiFrameWidth);
        in.iFirstHeight = static_cast<int>(pFirst->m_uiFrameHeight);
        in.bFirstButtonOutside = options.bFirstButtonOutside;
    }
    if (pSecond != nullptr) {
        in.bSecondButton = true;
        in.iSecondWidth = static_cast<int>(pSecond->m_uiFrameWidth);
        in.iSecondHeight = static_cast<int>(pSecond->m_uiFrameHeight);
    }
    in.bWrap = bWrap;
    in.text = messageText;
    // Every position below, of text, buttons, illustration and frame, comes from this one layout.
    const HLXOverlayMessageLayout layout = HLXComputeOverlayMessageLayout(in, *pFace);

    // The arrow.
    if (pArrow != nullptr) {
        // The arrow and its target are stored even when the arrow is not shown.
        m_tutorialArrow = *pArrow;
        m_iTutorialArrowTargetID = pArrow->iTargetSpriteID;
        if (pArrow->bShow) {
            result = PlaceTutorialArrow(*pArrow, uiStartTimeInMsec);
            if (result.IsError()) {
                return finish(result);
            }
        }
    }

    // The buttons (the second prototype only for this placement at the first one's height).
    std::vector<CHLXSprite2D*> copies;
    CHLXSprite2D* pCopy = nullptr;
    // Only buttons the layout placed are inserted; result still holds the success from the arrow
    // or the pause here.
    if (layout.first.bPlaced) {
        result =
            PlaceOverlayButtonCopy(pFirst, uiFirstButtonID, static_cast<float>(layout.first.iX),
                                   static_cast<float>(layout.first.iY), uiStartTimeInMsec, options.firstLabel, pCopy);
        copies.push_back(pCopy);
    }
    // The prototype's base scale is changed only for the time of the copy, so the copy takes
    // layout.second.fScale and later messages find the prototype at its kept scale.
    if (result.IsSuccess() && layout.second.bPlaced) {
        const float keptScale = pSecond->m_fBaseScaleFactor;
        pSecond->ResetBaseScaleFactor(layout.second.fScale, false);
        result =
            PlaceOverlayButtonCopy(pSecond, uiSecondButtonID, static_cast<float>(layout.second.iX),
                                   static_cast<float>(layout.second.iY), uiStartTimeInMsec, options.secondLabel, pCopy);
        pSecond->ResetBaseScaleFactor(keptScale, false);
        copies.push_back(pCopy);
    }
    if (result.IsError()) {
        return finish(result);
    }
    // Without a button, a click on the arrow's target may answer the message.
    const bool hasButton = layout.first.bPlaced || layout.second.bPlaced ||
                           (pArrow != nullptr && pArrow->bTargetClickCounts && pArrow->iTargetSpriteID != 0);

    // The illustration.
    CHLXSprite2D* pIllustrationCopy = nullptr;
    if (pIllustration != nullptr) {
        // The copy keeps the illustration's own identifier, and the empty label keeps its
        // description.
        result = PlaceOverlayIllustrationCopy(pIllustration, pIllustration->m_uiSpriteID,
                                              static_cast<float>(layout.iIllustrationX),
                                              static_cast<float>(layout.iIllustrationY), uiStartTimeInMsec, "",
                                              pIllustrationCopy);
        if (result.IsError()) {
            return finish(result);
        }
    }

    // The backdrop, painted once.
    if (pPicture != nullptr) {
        pPicture->setBlitColor(kit::Color{});
        // The picture is centred on the screen and then offset: screen 1024, picture 600 and
        // offset 10 give x = 10 + 212 = 222, with integer division.
        const float px = static_cast<float>(iOffsetX + (m_iScreenWidth - pPicture->width()) / 2);
        const float py = static_cast<float>(iOffsetY + (m_iScreenHeight - pPicture->height()) / 2);
        if (blend) {
            pPicture->blit(0.0f, 0.0f, static_cast<float>(pPicture->width()), static_cast<float>(pPicture->height()),
                           px, py);
        } else {
            // Opaque: the picture's own alpha is ignored.
            kit::Picture opaque;
            opaque.fromPixels(pPicture->pixels().data(), pPicture->width(), pPicture->height(), false);
            opaque.blit(0.0f, 0.0f, static_cast<float>(opaque.width()), static_cast<float>(opaque.height()), px, py);
        }
        // The grab makes the picture part of the background before the shadows are drawn over it;
        // the drawn frame does its own grabs.
        KeepError(result, GrabBackgroundNoSprites(false, false));
    } else {
        DrawOverlayFrame(layout.iFrameLeft, layout.iFrameTop, layout.iFrameRight, layout.iFrameBottom);
    }
    if (pIllustrationCopy != nullptr) {
        const int ix = static_cast<int>(pIllustrationCopy->m_currentLocation.m_fX);
        const int iy = static_cast<int>(pIllustrationCopy->m_currentLocation.m_fY);
        const int wi = static_cast<int>(pIllustrationCopy->m_uiFrameWidth);
        const int hi = static_cast<int>(pIllustrationCopy->m_uiFrameHeight);
        // A copy flagged for no pixel processing gets a tight shadow and no backing; any other
        // gets a shadow reaching 3 px further and a plate 3 px wider on each side.
        const int e = (pIllustrationCopy->m_ucFlagsA & HLX_FLAG_A_NO_PIXEL_PROCESSING) != 0 ? 0 : 3;
        DrawOverlayShadow(ix, iy, wi, hi, e);
        if (e == 3) {
            DrawRectangle(ix - 3, iy - 3, ix + wi + 3, iy + hi + 3, HLX_OVERLAY_ILLUSTRATION_BACKING[0],
                          HLX_OVERLAY_ILLUSTRATION_BACKING[1], HLX_OVERLAY_ILLUSTRATION_BACKING[2], 1.0f, true, 0);
        }
    }
    for (const HLXOverlayPlacedButton* button : {&layout.first, &layout.second}) {
        if (button->bPlaced) {
            // At the size it is shown: a rescaled button is drawn about its frame's centre.
            const HLXOverlayPlacedButton& b = *button;
            const bool isSecond = button == &layout.second;
            const int fullWidth = isSecond ? in.iSecondWidth : in.iFirstWidth;
            const int fullHeight = isSecond ? in.iSecondHeight : in.iFirstHeight;
            // The shadow is moved into the shown size: a 120 px button shown 90 px wide has its
            // shadow start 15 px further right.
            DrawOverlayShadow(b.iX + (fullWidth - b.iWidth) / 2, b.iY + (fullHeight - b.iHeight) / 2, b.iWidth,
                              b.iHeight, 0);
        }
    }
    // Shadows and backing are committed to the background before the text is drawn.
    KeepError(result, BlitBackgroundNoSprites(false, false));
    KeepError(result, GrabBackgroundNoSprites(false, false));

    // The text, then the overlay's sprites once.
    const std::string shownText = messageText.substr(0, HLX_OVERLAY_MAX_TEXT);
    const std::vector<HLXOverlayTextRow> rows =
        HLXPlanOverlayTextRows(layout.lines, shownText, *pFace, layout.iDisplayLines, bWrap, layout.iLeft,
                               layout.iTextWidth, layout.iTextTop,
                               options.bCentred ? kit::Align::Centre : kit::Align::Left);
    DrawOverlayTextRows(*pFace, rows, options.fRed, options.fGreen, options.fBlue, options.fAlpha);
    pFace->setColor(kit::Color{});
    // The illustration is drawn after the buttons; null entries from failed or skipped placements
    // are passed over.
    copies.push_back(pIllustrationCopy);
    for (CHLXSprite2D* pSprite : copies) {
        if (pSprite != nullptr) {
            KeepError(result, pSprite->Blit(false, false, false, -1, -1, false, false));
        }
    }

    // Shown; a message without buttons lets play go on (after its close delay) and stays up.
    KeepError(result, GrabBackgroundNoSprites(false, false));
    m_pWindow->present();
    // Without any button the message stays open but play resumes, after waiting out a positive
    // close delay; -1 and 0 resume at once.
    if (!hasButton) {
        if (iCloseDelayInMsec > 0) {
            const std::uint32_t until = kit::Clock::milliseconds() + static_cast<std::uint32_t>(iCloseDelayInMsec);
            // The signed difference keeps the wait right across a wrap of the 32-bit clock: until
            // 5 and now 4294967290 still give 11 ms left; a quit request ends the wait early.
            while (static_cast<std::int32_t>(until - kit::Clock::milliseconds()) > 0 && !m_pWindow->isQuitRequested()) {
                m_pWindow->processMessages();
                kit::Clock::sleep(1);
            }
        }
        KeepError(result, Resume());
    }
    return finish(result);
}

// ---- The layout-controlled element ----------------------------------------------------------------

CHLXResult CHLXGame::HLXScreenOverlayMessagesWithLayoutControl(const HLXOverlayLayoutElement& element,
                                                               std::uint32_t uiStartTimeInMsec, bool bPresentNow,
                                                               bool bNewOverlay, std::uint32_t uiPauseOption,
                                                               bool bClearOverlaySprites)
{
    // Any non-zero pause option pauses the music.
    return HLXScreenOverlayMessagesWithLayoutControl(element, {.uiStartTimeInMsec = uiStartTimeInMsec,
                                                               .bNewOverlay = bNewOverlay,
                                                               .bPresentNow = bPresentNow,
                                                               .bPauseTheMusic = uiPauseOption != 0,
                                                               .bClearOverlaySprites = bClearOverlaySprites});
}

CHLXResult CHLXGame::HLXScreenOverlayMessagesWithLayoutControl(const HLXOverlayLayoutElement& element,
                                                               const HLXOverlayLayoutOptions& options)
{
    const std::uint32_t uiStartTimeInMsec = options.uiStartTimeInMsec;
    const bool bNewOverlay = options.bNewOverlay;
    // Restore the pointer; a new overlay waits for none to be open; one composition at a time.
    RestoreGameCursor();
    // Only a new overlay is refused while one is open; an element with bNewOverlay false is drawn
    // into the open one.
    if ((m_bOverlayMessageOpen && bNewOverlay) || !EnterOverlayBusy()) {
        return HLX_SUCCESS();
    }
    std::unique_ptr<kit::Picture> pPicture;
    // Unlike the plain message's finish, this one leaves the font colour alone; it is reset after
    // drawing.
    const auto finish = [this, &pPicture](const CHLXResult& result) {
        m_bOverlayPictureBlend = true;
        pPicture.reset();
        m_bOverlayMessageBusy = false;
        return result;
    };

    kit::TextFace* pFace = SelectFontForSize(element.iFontSize);
    // Here a null font is refused as not initialised, before the prototype check.
    if (!IsReady() || m_pSpriteManager == nullptr || pFace == nullptr) {
        return finish(HLX_RESULT(HLX_ERR_NOT_INITIALIZED));
    }
    if (!m_overlayButtons.HasRequired(false)) {
        return finish(MissingPrototypes(m_overlayButtons, HLX_RESULT(HLX_ERR_NOT_INITIALIZED)));
    }
    if (element.iFontSize <= 0) {
        return finish(HLX_RESULT(HLX_ERR_FONT));
    }

    CHLXResult result = HLX_SUCCESS();
    // Only a new overlay marks itself open, pauses and clears the overlay list; a later element
    // adds to them.
    if (bNewOverlay) {
        m_bOverlayMessageOpen = true;
        result = Pause(options.bPauseTheMusic, false);
        if (result.IsSuccess() && options.bClearOverlaySprites) {
            result = m_pSpriteManager->ClearSpriteList(m_pSpriteManager->HLXScreenOverlayMessageSpritesList());
        }
        if (result.IsError()) {
            return finish(result);
        }
    }

    // The button.
    std::vector<CHLXSprite2D*> copies;
    const std::uint32_t buttonID = static_cast<std::uint32_t>(element.iButtonID);
    // A null prototype means the element has no button, which also decides the resume at the end.
    CHLXSprite2D* pButton = m_overlayButtons.ForPosition(buttonID, HLX_OVERLAY_POSITION_LAYOUT);
    if (pButton != nullptr) {
        CHLXSprite2D* pCopy = nullptr;
        result =
            PlaceOverlayButtonCopy(pButton, buttonID, static_cast<float>(element.iButtonX),
                                   static_cast<float>(element.iButtonY), uiStartTimeInMsec, element.buttonLabel, pCopy);
        copies.push_back(pCopy);
        if (result.IsError()) {
            return finish(result);
        }
    }

    // Lines.
    const std::vector<std::string> lines = HLXSplitOverlayLines(element.text);
    int widest = 0;
    // An empty text counts 0 lines without measuring; three lines with a 24 px line height give a
    // text height of 72.
    const int displayLines =
        element.text.empty() ? 0
                             : HLXCountOverlayDisplayLines(lines, *pFace, element.iColumnWidth, element.bWrap, widest);
    const int textHeight = displayLines * pFace->lineHeight();

    // The illustration.
    if (element.pIllustration != nullptr) {
        CHLXSprite2D* pCopy = nullptr;
        // A copy identifier of 0 falls back on the illustration's own identifier; several copies
        // may share one.
        const std::uint32_t copyID =
            element.uiIllustrationID != 0 ? element.uiIllustrationID : element.pIllustration->m_uiSpriteID;
        result = PlaceOverlayIllustrationCopy(element.pIllustration, copyID, static_cast<float>(element.iIllustrationX),
                                              static_cast<float>(element.iIllustrationY), uiStartTimeInMsec,
                                              element.illustrationLabel, pCopy);
        copies.push_back(pCopy);
        if (result.IsError()) {
            return finish(result);
        }
    }

    // The picture, cut to its maximum size.
    if (!element.picture.empty()) {
        pPicture = LoadOverlayPicture(element.picture);
        if (pPicture != nullptr) {
            // The picture is cut from its top-left corner: an 800 by 600 picture with a 640 by 480
            // limit blits source 0 to 640 and 0 to 480.
            const float x2 = static_cast<float>(std::min(pPicture->width(), element.iPictureMaxWidth));
            const float y2 = static_cast<float>(std::min(pPicture->height(), element.iPictureMaxHeight));
            const float opacity = element.fPictureOpacity;
            // Opacity within 0.001 of 1 is taken as exactly 1; any other value is the blit alpha.
            const bool ownAlpha = opacity >= 0.999f && opacity <= 1.001f;
            pPicture->setBlitColor(kit::Color{1.0f, 1.0f, 1.0f, ownAlpha ? 1.0f : opacity});
            // Both coordinates pass through a 16-bit signed value, so 65535 becomes -1.
            pPicture->blit(0.0f, 0.0f, x2, y2, static_cast<float>(static_cast<std::int16_t>(element.iPictureX)),
                           static_cast<float>(static_cast<std::int16_t>(element.iPictureY)));
            KeepError(result, GrabBackgroundNoSprites(false, false));
        }
    }

    // The text.
    if (!element.text.empty()) {
        const std::string shownText = element.text.substr(0, HLX_OVERLAY_MAX_TEXT);
        // Vertical centring within the area: an area 200 high with 72 px of text gives an offset
        // of 64.
        const int offset = element.bVerticalCentre ? (element.iAreaHeight - textHeight) / 2 : 0;
        kit::Align align = kit::Align::Left;
        // Alignment codes: 1 right, 2 centre, 3 justified, anything else left.
        switch (element.iAlignment) {
        case 1:
            align = kit::Align::Right;
            break;
        case 2:
            align = kit::Align::Centre;
            break;
        case 3:
            align = kit::Align::Justified;
            break;
        default:
            break;
        }
        const std::vector<HLXOverlayTextRow> rows =
            HLXPlanOverlayTextRows(lines, shownText, *pFace, displayLines, element.bWrap, element.iTextX,
                                   element.iColumnWidth, element.iTextY + offset, align);
        DrawOverlayTextRows(*pFace, rows, element.fRed, element.fGreen, element.fBlue, element.fAlpha);
    }

    // The button and illustration copies once, over the text.
    for (CHLXSprite2D* pSprite : copies) {
        if (pSprite != nullptr) {
            KeepError(result, pSprite->Blit(false, false, false, -1, -1, false, false));
        }
    }
    pFace->setColor(kit::Color{});

    // Without bPresentNow nothing is grabbed or shown here, and the drawing stays in the back
    // buffer for the next element.
    if (options.bPresentNow) {
        KeepError(result, GrabBackgroundNoSprites(false, false));
        kit::Clock::sleep(HLX_OVERLAY_PRESENT_WAIT_IN_MSEC);
        m_pWindow->present();
    }

    // A new overlay without a button lets play go on; it stays up.
    if (bNewOverlay && pButton == nullptr) {
        m_bOverlayPictureBlend = true;
        KeepError(result, Resume());
    }
    return finish(result);
}

// ---- Closing ----------------------------------------------------------------------------------------

CHLXResult CHLXGame::OnHLXScreenOverlayMessageButtonActivation(std::uint32_t uiButtonID)
{
    // Not ready is the only error answered before any state changes.
    if (!IsReady()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    if (m_bOverlayMessageBusy) {
        // A panel being composed cannot be closed under its own feet.
        return HLX_SUCCESS();
    }
    // Closing order: the flags, then the overlay list, then Resume, which runs even if clearing
    // failed; any error returns before the quit prompt is handled.
    m_bOverlayMessageOpen = false;
    m_bOverlayPictureBlend = true;
    m_uiNameEntryBoxCopyID = 0;
    CHLXResult result = HLX_SUCCESS();
    if (m_pSpriteManager != nullptr) {
        result = m_pSpriteManager->ClearSpriteList(m_pSpriteManager->HLXScreenOverlayMessageSpritesList());
    }
    KeepError(result, Resume());
    if (result.IsError()) {
        return result;
    }
    // With the quit prompt open, Quit or Yes confirms and answers the shutdown alert; No closes
    // the prompt; any other button leaves it marked open.
    if (m_bQuitPromptOpen) {
        if (uiButtonID == HLX_BUTTON_QUIT || uiButtonID == HLX_BUTTON_YES) {
            m_bQuitConfirmed = true;
            return HLX_RESULT(HLX_ALERT_SHUTDOWN_PENDING);
        }
        if (uiButtonID == HLX_BUTTON_NO) {
            m_bQuitPromptOpen = false;
        }
    }
    return result;
}
