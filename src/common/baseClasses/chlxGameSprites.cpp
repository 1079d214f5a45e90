// CHLXGame: the sprite manager and the two drawn cursors, their time slices, and what the
// manager and the sprites ask of the game (click context, drag, bling ring).
#include "chlxGame.h"

#include "chlxSpriteManager.h"
#include "hlxToDo.h"

#include "kit/Input.h"

#include <algorithm>
#include <new>

namespace {

// The mirror-image cursor starts this far above the pointer and half a cursor to the side.
constexpr int kMirrorCursorRise = 32;
// Used both as the gap from the right edge in the mirrored layout and as a step back in the
// shifted one.
constexpr int kMirrorCursorSide = 32;

// The path starts at (x, y, z) with a zero second vector and the indefinite time constant; the
// birth time is the same instant as the path's start.
CHLXSpriteLoadOptions CursorLoadOptions(float x, float y, float z, std::uint32_t nowInMsec)
{
    CHLXSpriteLoadOptions options;
    options.path = CHLXPath4D(CHLXVector3D(x, y, z), CHLXVector3D(0.0f, 0.0f, 0.0f), nowInMsec,
                              HLX_TIME_INDEFINITE_FLOAT, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    options.birthTimeInMsec = nowInMsec;
    return options;
}

// Loads one drawn cursor; a cursor that cannot be loaded is left out and the system pointer
// stands in for it.
CHLXSprite2D* LoadCursor(CHLXGame* game, const std::string& path, const CHLXSpriteLoadOptions& options,
                         bool& ref_bAllocationFailed)
{
    // The no-throw form turns an allocation failure into a flag for the caller instead of an
    // exception.
    CHLXSprite2D* cursor = new (std::nothrow) CHLXSprite2D();
    if (cursor == nullptr) {
        ref_bAllocationFailed = true;
        return nullptr;
    }
    const CHLXResult loaded = cursor->InitializeFromHliFile(0, game, path.c_str(), options);
    // A load failure is only noted and does not set the allocation flag, so CreateCursorSprites
    // still reports success for it.
    if (!loaded.IsSuccess()) {
        HLX_TO_DO(("Drawn cursor not loaded, the system pointer is used: " + loaded.File()).c_str(), 4,
                  HLX_NOTE_NO_LIMIT, nullptr);
        delete cursor;
        return nullptr;
    }
    // The caller owns the returned sprite.
    return cursor;
}

} // namespace

CHLXResult CHLXGame::CreateSpriteManager(std::uint32_t uiSettleThresholdInSlices)
{
    // The old manager is deleted before the new one is made; if allocation fails, the pointer is
    // left null.
    delete m_pSpriteManager;
    m_pSpriteManager = new (std::nothrow) CHLXSpriteManager(this, uiSettleThresholdInSlices);
    if (m_pSpriteManager == nullptr) {
        return HLX_RESULT(HLX_ERR_ALLOCATION);
    }
    return HLX_SUCCESS();
}

CHLXResult CHLXGame::CreateCursorSprites()
{
    delete m_pCursorSprite;
    delete m_pMirrorCursorSprite;
    m_pCursorSprite = nullptr;
    m_pMirrorCursorSprite = nullptr;

    const int x = kit::Input::pointerX();
    const int y = kit::Input::pointerY();
    // Mirrored: width 800 and x 100 give 800 - 100 - 32 = 668. Otherwise the cursor sits half a
    // screen away and wraps: x 700 gives (700 + 400 - 32) % 800 = 268.
    const int mirrorX = m_bMirrorCursorHorizontally ? m_iScreenWidth - x - kMirrorCursorSide
                                                    : (x + m_iScreenWidth / 2 - kMirrorCursorSide) % m_iScreenWidth;
    // Both loads share one flag, so it is set if either allocation failed.
    bool allocationFailed = false;
    m_pCursorSprite =
        LoadCursor(this, m_strCursorSpritePath,
                   CursorLoadOptions(static_cast<float>(x), static_cast<float>(y), HLX_POINTER_Z, 0), allocationFailed);
    m_pMirrorCursorSprite =
        LoadCursor(this, m_strMirrorCursorSpritePath,
                   CursorLoadOptions(static_cast<float>(mirrorX), static_cast<float>(y - kMirrorCursorRise),
                                     HLX_MIRROR_POINTER_Z, 0),
                   allocationFailed);
    // This is an error only when an allocation failed and neither cursor exists; one loaded cursor
    // is enough to go on.
    if (allocationFailed && m_pCursorSprite == nullptr && m_pMirrorCursorSprite == nullptr) {
        return HLX_RESULT(HLX_ERR_ALLOCATION);
    }
    // The mirror cursor always starts hidden.
    if (m_pMirrorCursorSprite != nullptr) {
        m_pMirrorCursorSprite->m_ucFlagsA =
            static_cast<std::uint8_t>(m_pMirrorCursorSprite->m_ucFlagsA & ~HLX_FLAG_A_VISIBLE);
    }
    // A player who prefers the system pointer gets the drawn cursor hidden.
    if (m_pCursorSprite != nullptr && CurrentPlayerPrefersSystemPointer()) {
        m_pCursorSprite->m_ucFlagsA = static_cast<std::uint8_t>(m_pCursorSprite->m_ucFlagsA & ~HLX_FLAG_A_VISIBLE);
    }
    return HLX_SUCCESS();
}

void CHLXGame::ReleaseSpritesOnStage()
{
    // The manager's copies first: they share the cursors' and the templates' pictures.
    delete m_pSpriteManager;
    m_pSpriteManager = nullptr;
    delete m_pCursorSprite;
    m_pCursorSprite = nullptr;
    delete m_pMirrorCursorSprite;
    m_pMirrorCursorSprite = nullptr;
    // The sparkle and caption pointers are only set to null here, not deleted.
    m_pSparkleSprite = nullptr;
    m_pCaptionSprite = nullptr;
    // The bling ring is emptied and writing starts again at slot 0.
    m_auiToBeBlingHighlightedIDs.fill(0);
    m_uiToBeBlingHighlightedWritePosition = 0;
}

CHLXResult CHLXGame::RunSpriteManagerTimeSlice(std::uint32_t uiNow, bool bForced, bool bUseTarget)
{
    if (m_pSpriteManager == nullptr) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    // No more sparkles are passed on than there are sparkle slots, even when more hint token slots
    // are configured.
    const std::uint32_t sparkleCount = std::min<std::uint32_t>(m_uiHintTokenSlotsCount, HLX_MAX_SPARKLE_SLOTS);
    return m_pSpriteManager->OnTimeSlice(uiNow, m_backgroundPlay.pGraphic.get(), bForced,
                                         bUseTarget ? m_uiTargetSpriteID : 0, m_auiToBeBlingHighlightedIDs,
                                         sparkleCount, m_uiCurrentOverlayButtonID, m_bDrawHoveredSpriteLast,
                                         m_uiDraggedSpriteID, m_bDrawDraggedSpriteLast, m_iDragOffsetX, m_iDragOffsetY,
                                         m_iDropPointX, m_iDropPointY);
}

CHLXResult CHLXGame::RunSpriteManagerOverlayTimeSlice()
{
    if (m_pSpriteManager == nullptr) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    // The game clock stands still while a message is up: the overlay's sprites are drawn at that time.
    std::uint32_t now = 0;
    CHLXResult result = GetGameTimeInMsec(now);
    if (result.IsError()) {
        return result;
    }
    return m_pSpriteManager->OnTimeSliceHLXScreenOverlayMessage(now, m_backgroundOverlay.pGraphic.get(),
                                                                m_uiCurrentOverlayButtonID, m_uiDraggedSpriteID,
                                                                m_iDropPointX, m_iDropPointY,
                                                                m_auiToBeBlingHighlightedIDs[0]);
}

CHLXResult CHLXGame::ReloadAllSpriteImages()
{
    if (m_pSpriteManager == nullptr) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    return m_pSpriteManager->ReloadAllResources();
}

void CHLXGame::BeginMouseDrag(std::uint32_t uiSpriteID, int iOffsetX, int iOffsetY)
{
    m_uiDraggedSpriteID = uiSpriteID;
    m_iDragOffsetX = iOffsetX;
    m_iDragOffsetY = iOffsetY;
}

CHLXSpriteClickContext CHLXGame::MakeSpriteClickContext(std::uint32_t uiNowInMsec)
{
    CHLXSpriteClickContext context;
    context.nowInMsec = uiNowInMsec;
    // Both lambdas capture this, so the context must not be used after the game is gone; the sound
    // result is dropped.
    context.playSoundEffect = [this](std::uint32_t soundNumber, std::uint32_t volumePercent) {
        PlaySoundEffect(soundNumber, static_cast<int>(volumePercent));
    };
    context.captionSprite = m_pCaptionSprite;
    context.cancelMouseDrag = [this] { EndMouseDrag(); };
    return context;
}

CHLXResult CHLXGame::AddASpriteToTheToBeBlingHighlightedList(CHLXSprite2D* pSprite, std::uint32_t uiRingLength)
{
    if (!IsReady()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    if (pSprite == nullptr) {
        return HLX_RESULT(HLX_ERR_NULL);
    }
    // The ring is the smallest of the requested length, the configured hint slots and the array
    // size; a length of 0 adds nothing and still reports success.
    const std::uint32_t ringLength =
        std::min<std::uint32_t>({uiRingLength, m_uiHintTokenSlotsCount, HLX_MAX_HINT_TOKEN_SLOTS});
    if (ringLength == 0) {
        return HLX_SUCCESS();
    }
    const auto wrap = [ringLength](std::uint32_t position) {
        // A position past the ring, for instance after the slot count shrank, restarts at 0.
        return (position > HLX_MAX_HINT_TOKEN_SLOTS - 1 || position >= ringLength) ? 0u : position;
    };
    // With ring length 3, writes go to slots 0, 1, 2 and then 0 again, overwriting the oldest ID.
    m_uiToBeBlingHighlightedWritePosition = wrap(m_uiToBeBlingHighlightedWritePosition);
    m_auiToBeBlingHighlightedIDs[m_uiToBeBlingHighlightedWritePosition] = pSprite->m_uiSpriteID;
    m_uiToBeBlingHighlightedWritePosition = wrap(m_uiToBeBlingHighlightedWritePosition + 1);
    return HLX_SUCCESS();
}

void CHLXGame::ClearToBeBlingHighlightedSlot(std::uint32_t uiSlot)
{
    // Out-of-range slots are ignored.
    if (uiSlot < m_auiToBeBlingHighlightedIDs.size()) {
        m_auiToBeBlingHighlightedIDs[uiSlot] = 0;
    }
}
