/*
 * Owns one cairo ARGB32 image surface and the context that draws into it, and frees both when
 * destroyed; a moved-from canvas holds nulls, so only the new owner frees them. Pixel readers
 * flush cairo's pending drawing first, and argb() turns cairo's premultiplied pixels into straight
 * alpha.
 */
#include "pictures/Canvas.h"

#include <algorithm>
#include <utility>

namespace contentgen::pic {

Canvas::Canvas(int width, int height)
    : m_width(width), m_height(height), m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      m_cr(cairo_create(m_surface))
{
    cairo_set_antialias(m_cr, CAIRO_ANTIALIAS_BEST);
}

Canvas::Canvas(Canvas&& other) noexcept
    : m_width(other.m_width), m_height(other.m_height), m_surface(std::exchange(other.m_surface, nullptr)),
      m_cr(std::exchange(other.m_cr, nullptr))
{}

Canvas::~Canvas()
{
    if (m_cr != nullptr)
        cairo_destroy(m_cr);
    if (m_surface != nullptr)
        cairo_surface_destroy(m_surface);
}

std::uint32_t* Canvas::data()
{
    cairo_surface_flush(m_surface);
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(m_surface));
}

// cairo reports the stride in bytes and an ARGB32 pixel takes four, so this is pixels per row,
// which can be more than the width; index rows with it, not with m_width.
int Canvas::stride() const { return cairo_image_surface_get_stride(m_surface) / 4; }

void Canvas::markDirty() { cairo_surface_mark_dirty(m_surface); }

std::vector<std::uint32_t> Canvas::argb()
{
    const std::uint32_t* src = data();
    const int s = stride();
    std::vector<std::uint32_t> out(static_cast<std::size_t>(m_width) * m_height);
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            const std::uint32_t p = src[y * s + x];
            const std::uint32_t a = p >> 24;
            std::uint32_t v = 0;
            // Opaque and fully clear pixels need no division; a == 0 also avoids dividing by zero
            // and leaves the pixel 0.
            if (a == 255) {
                v = p;
            } else if (a != 0) {
                // Undoes premultiplication with rounding: for a = 128 and a stored channel of 64,
                // (64*255 + 64)/128 = 128; the min keeps rounding from going past 255.
                auto un = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
                v = (a << 24) | (un((p >> 16) & 0xFF) << 16) | (un((p >> 8) & 0xFF) << 8) | un(p & 0xFF);
            }
            out[static_cast<std::size_t>(y) * m_width + x] = v;
        }
    }
    return out;
}

void Canvas::paint(Canvas& other, double x, double y, double scale, double alpha)
{
    Saved saved(m_cr);
    cairo_translate(m_cr, x, y);
    cairo_scale(m_cr, scale, scale);
    cairo_set_source_surface(m_cr, other.surface(), 0, 0);
    // Smoother resampling only when the picture is scaled.
    if (scale != 1.0)
        cairo_pattern_set_filter(cairo_get_source(m_cr), CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(m_cr, alpha);
}

} // namespace contentgen::pic
