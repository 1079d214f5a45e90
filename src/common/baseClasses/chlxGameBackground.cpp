// CHLXGame: the two full-screen background graphics drawn under the sprites (the play screen's and
// the overlay message's), and their pixel copies, from which a graphic is rebuilt when the
// graphics device lost its texture, without reading any file again.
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
    return Background(bForOverlay).auiPixels;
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
    if (background.pGraphic->holdsTexture()) {
        background.pGraphic = std::make_unique<kit::Picture>();
    } else {
        background.pGraphic->releaseTexture();
    }
    background.bDrawnSinceBuild = false;

    kit::Picture& graphic = *background.pGraphic;
    const kit::Status captured = graphic.captureBackBuffer();
    if (!captured) {
        if (play) {
            return HLX_SUCCESS();
        }
        CHLXResult failed = HLX_RESULT(HLX_ERR_GRAPHICS);
        failed.SetFile(captured.message);
        return failed;
    }
    const int width = graphic.width();
    const int height = graphic.height();
    const std::vector<std::uint32_t>& pixels = graphic.pixels();
    for (int row = 0; row < height && row < background.iHeight; ++row) {
        for (int column = 0; column < width && column < background.iWidth; ++column) {
            const std::uint32_t argb = pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                                              static_cast<std::size_t>(column)];
            background.auiPixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(background.iWidth) +
                                 static_cast<std::size_t>(column)] = 0xFF000000u | (argb & 0x00FFFFFFu);
        }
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
    background.pGraphic.reset();
    background.pGraphic = std::make_unique<kit::Picture>();
    background.bDrawnSinceBuild = false;
    m_bGraphicsReloaded = true;
    const kit::Status built =
        background.pGraphic->fromPixels(background.auiPixels.data(), background.iWidth, background.iHeight, true);
    if (!built) {
        CHLXResult failed = HLX_RESULT(HLX_ERR_KIT_CREATE);
        failed.SetFile("kit::Picture::fromPixels failed for the " + std::string(bForOverlay ? "overlay" : "play") +
                       " background: " + built.message);
        return failed;
    }
    return HLX_SUCCESS();
}
