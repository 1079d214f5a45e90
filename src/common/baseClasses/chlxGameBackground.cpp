// CHLXGame: the two full-screen background graphics drawn under the sprites (the play screen's and
// the overlay message's). Each picture is the only holder of its pixels: a capture reads into its
// buffer, lines are drawn into it, and after a device loss the kit uploads it again.
#include "chlxGame.h"

#include "kit/Picture.h"
#include "kit/Window.h"

CHLXGame::SHLXBackgroundNoSprites& CHLXGame::Background(bool bForOverlay)
{
    return bForOverlay ? m_backgroundOverlay : m_backgroundPlay;
}

const CHLXGame::SHLXBackgroundNoSprites& CHLXGame::Background(bool bForOverlay) const
{
    return bForOverlay ? m_backgroundOverlay : m_backgroundPlay;
}

bool CHLXGame::UsesPlayBackground(bool bForce, bool bForOverlay) const
{
    return (!m_bOverlayMessageOpen && !bForOverlay) || bForce;
}

kit::Picture* CHLXGame::GetBackgroundGraphic(bool bForOverlay) const { return Background(bForOverlay).pGraphic.get(); }

const std::vector<std::uint32_t>& CHLXGame::GetBackgroundPixels(bool bForOverlay) const
{
    static const std::vector<std::uint32_t> kNone;
    const kit::Picture* graphic = Background(bForOverlay).pGraphic.get();
    return graphic != nullptr ? graphic->pixels() : kNone;
}

CHLXResult CHLXGame::GrabBackgroundNoSprites(bool bForce, bool bForOverlay)
{
    if (!IsReady()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    if (!m_pWindow->isVisible()) {
        return HLX_RESULT(HLX_ALERT_THREAD_CONFLICT);
    }
    const bool play = UsesPlayBackground(bForce, bForOverlay);
    SHLXBackgroundNoSprites& background = Background(!play);
    if (background.pGraphic == nullptr) {
        return HLX_RESULT(HLX_ERR_NULL);
    }
    background.bDrawnSinceBuild = false;
    const kit::Status captured = background.pGraphic->captureBackBuffer();
    if (!captured && !play) {
        CHLXResult failed = HLX_RESULT(HLX_ERR_GRAPHICS);
        failed.SetFile(captured.message);
        return failed;
    }
    return HLX_SUCCESS();
}

CHLXResult CHLXGame::BlitBackgroundNoSprites(bool bForce, bool bForOverlay)
{
    if (!IsReady()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    const bool play = UsesPlayBackground(bForce, bForOverlay);
    SHLXBackgroundNoSprites& background = Background(!play);
    if (background.pGraphic == nullptr) {
        return HLX_RESULT(HLX_ERR_NULL);
    }
    const CHLXResult rebuilt = CheckIfBackBufferNeedsRebuildAndRebuildIfSo(!play);
    if (rebuilt.IsError()) {
        return rebuilt;
    }
    kit::Picture& graphic = *background.pGraphic;
    if (graphic.isLoaded()) {
        graphic.blit(0.0f, 0.0f, static_cast<float>(graphic.width()), static_cast<float>(graphic.height()), 0.0f, 0.0f);
        background.bDrawnSinceBuild = true;
    }
    return HLX_SUCCESS();
}

CHLXResult CHLXGame::CheckIfBackBufferNeedsRebuildAndRebuildIfSo(bool bForOverlay)
{
    SHLXBackgroundNoSprites& background = Background(bForOverlay);
    if (background.pGraphic == nullptr) {
        return HLX_RESULT(HLX_ERR_NULL);
    }
    // The kit makes a picture's texture on its first blit; a picture that was drawn and holds no
    // texture any more lost it to a device reset.
    if (!background.bDrawnSinceBuild || background.pGraphic->holdsTexture()) {
        return HLX_SUCCESS();
    }
    // Nothing to rebuild: the kit uploads the picture's pixels again on the next blit.
    background.bDrawnSinceBuild = false;
    m_bGraphicsReloaded = true;
    return HLX_SUCCESS();
}
