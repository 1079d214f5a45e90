#pragma once
// A picture: pixels in memory plus, while the device holds it, a texture to draw from.
// Blits go into the current window's back buffer; lines and rectangles can also go into
// the picture's own pixels.
#include "kit/Color.h"
#include "kit/Status.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kit {

class Picture {
public:
    Picture();
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // JPEG or PNG (with or without alpha). A missing or damaged file is an error naming it.
    Status load(const std::string& path);
    // From 0xAARRGGBB pixels, row by row; with hasAlpha false the alpha bytes are ignored (opaque).
    Status fromPixels(const std::uint32_t* argb, int width, int height, bool hasAlpha);
    // Takes the 0xAARRGGBB buffer (width x height, alpha kept) without copying it; the caller may
    // keep its share, and the picture copies the buffer before it draws into it.
    Status adoptPixels(std::shared_ptr<std::vector<std::uint32_t>> argb, int width, int height);
    // Copies the window's back buffer into the picture's own pixels (a buffer shared through
    // adoptPixels is left to its other holders). A failed capture leaves the picture empty.
    Status captureBackBuffer();
    void release();

    bool isLoaded() const;
    int width() const;
    int height() const;
    std::uint32_t pixel(int x, int y) const;          // 0xAARRGGBB, 0 outside
    const std::vector<std::uint32_t>& pixels() const; // row by row

    bool holdsTexture() const;
    void releaseTexture(); // the device dropped it; the next blit re-uploads from the pixels

    // Tint and opacity for the following blits.
    void setBlitColor(Color color);
    Color blitColor() const;
    void setFiltered(bool filtered); // smooth (bilinear) scaling and rotation

    // Source rectangle (x1,y1)-(x2,y2), exclusive ends, drawn with its top left at (dx,dy).
    void blit(float x1, float y1, float x2, float y2, float dx, float dy, bool mirrorX = false, bool mirrorY = false);
    // Rotated by `angle` degrees counter-clockwise about the centre of the destination and scaled
    // by `zoom`; the unrotated destination's top left is (dx,dy).
    void blitRotated(float x1, float y1, float x2, float y2, float dx, float dy, float angle, float zoom,
                     bool mirrorX = false, bool mirrorY = false);
    // As blitRotated, with an extra opacity factor multiplied into the blit colour's alpha.
    void blitRotatedAlpha(float x1, float y1, float x2, float y2, float dx, float dy, float angle, float zoom,
                          float alpha, bool mirrorX = false, bool mirrorY = false);
    // Source rectangle stretched onto the destination rectangle (dx1,dy1)-(dx2,dy2).
    void blitStretched(float x1, float y1, float x2, float y2, float dx1, float dy1, float dx2, float dy2,
                       bool mirrorX = false, bool mirrorY = false);
    // As blitStretched, also turned by `angle` degrees counter-clockwise about the destination's
    // centre, with an extra opacity factor multiplied into the blit colour's alpha.
    void blitStretchedRotated(float x1, float y1, float x2, float y2, float dx1, float dy1, float dx2, float dy2,
                              float angle, float alpha, bool mirrorX = false, bool mirrorY = false);

    // Pictures alive in the process and the bytes of their decoded pixels (memory reports, and
    // tests that nothing is left behind).
    static std::size_t liveCount();
    static std::size_t liveBytes();

    // Drawing into the picture's own pixels.
    void drawLine(int x1, int y1, int x2, int y2, Color color);
    void drawRect(int x1, int y1, int x2, int y2, Color color, bool filled);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace kit
