// A cairo drawing surface of fixed size, and the colour type the picture code paints with.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

namespace contentgen::pic {

struct Rgb {
    double r = 0, g = 0, b = 0, a = 1;
    Rgb withAlpha(double alpha) const { return {r, g, b, alpha}; }
    Rgb scaled(double f) const { return {r * f, g * f, b * f, a}; }
    Rgb mixed(const Rgb& o, double t) const
    {
        return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
    }
};

// 0xRRGGBB
constexpr Rgb hex(std::uint32_t rgb, double alpha = 1.0)
{
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

inline void setColour(cairo_t* cr, const Rgb& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

class Canvas {
public:
    Canvas(int width, int height); // fully transparent
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    Canvas(Canvas&& other) noexcept;

    int width() const { return m_width; }
    int height() const { return m_height; }
    cairo_t* cr() { return m_cr; }
    cairo_surface_t* surface() { return m_surface; }

    // Straight (not premultiplied) 0xAARRGGBB pixels, row by row.
    std::vector<std::uint32_t> argb();
    // Direct access to cairo's premultiplied pixels for per-pixel work; call markDirty() after.
    std::uint32_t* data();
    int stride() const; // in pixels
    void markDirty();

    // Draws `other` with its top-left at (x, y), optionally scaled.
    void paint(Canvas& other, double x, double y, double scale = 1.0, double alpha = 1.0);

private:
    int m_width;
    int m_height;
    cairo_surface_t* m_surface;
    cairo_t* m_cr;
};

// Saves and restores the cairo state around a scope.
class Saved {
public:
    explicit Saved(cairo_t* cr) : m_cr(cr) { cairo_save(cr); }
    ~Saved() { cairo_restore(m_cr); }
    Saved(const Saved&) = delete;
    Saved& operator=(const Saved&) = delete;

private:
    cairo_t* m_cr;
};

} // namespace contentgen::pic
