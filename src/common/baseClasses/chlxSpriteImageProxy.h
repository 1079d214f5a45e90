#pragma once
// A sprite that draws a window of a picture it does not own (tiles cut from one large picture).
#include "chlxSprite.h"

class CHLXSprite2DImageProxy : public CHLXSprite2D {
public:
    CHLXSprite2DImageProxy() { m_bDrawOnlySourceWindow = true; }

    kit::Picture* GetImageSource() const override { return m_pImageSource; }
    CHLXResult SetImageSourceIfImageProxy(kit::Picture* picture) override;
    // The window of the source to draw; it must lie inside the source picture.
    CHLXResult SetImageGraphicBlitAreaInfo(int x, int y, int width, int height);

    kit::Picture* m_pImageSource = nullptr; // owned elsewhere
};
