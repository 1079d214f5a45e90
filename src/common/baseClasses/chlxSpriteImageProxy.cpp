/*
 * Gives an image-proxy sprite the picture it draws from and the window of that picture to draw.
 * The window setter needs the source set first and checks the window against the source's size.
 */
#include "chlxSpriteImageProxy.h"

#include "kit/Picture.h"

CHLXResult CHLXSprite2DImageProxy::SetImageSourceIfImageProxy(kit::Picture* picture)
{
    // The pointer is stored even when null, so a null both clears an earlier source and reports an
    // error.
    m_pImageSource = picture;
    if (picture == nullptr) {
        return HLX_RESULT(HLX_ERR_NULL);
    }
    return HLX_SUCCESS();
}

CHLXResult CHLXSprite2DImageProxy::SetImageGraphicBlitAreaInfo(int x, int y, int width, int height)
{
    if (m_pImageSource == nullptr || !IsValid()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    // The sums are done in 64 bits so x + width cannot overflow int. Example: x 10 and width 20 on
    // a 30-wide picture give right 30, which is accepted.
    const long long right = static_cast<long long>(x) + width;
    const long long bottom = static_cast<long long>(y) + height;
    if (x < 0 || y < 0 || width < 0 || height < 0 || right > m_pImageSource->width() ||
        bottom > m_pImageSource->height()) {
        return HLX_RESULT(HLX_ERR_BEYOND_BOUNDS);
    }
    m_sourceWindow.Set(static_cast<float>(x), static_cast<float>(y), 0.0f, static_cast<float>(width),
                       static_cast<float>(height), 0.0f);
    m_bDrawOnlySourceWindow = true;
    return HLX_SUCCESS();
}
