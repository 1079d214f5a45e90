/*
 * Wraps one librsvg handle per clip-art file: the constructor opens it and records any failure in
 * m_error, size reports its pixel extent, render draws it into a cairo rectangle, and the
 * destructor releases the handle. takeMessage turns a GError into text and frees it.
 */
#include "pictures/SvgDocument.h"

#include <librsvg/rsvg.h>

namespace contentgen::pic {

namespace {

std::string takeMessage(GError*& error)
{
    // Takes ownership of the GError, frees it and nulls the caller's pointer so it is not freed
    // twice.
    std::string text = error != nullptr ? error->message : "unknown error";
    if (error != nullptr) {
        g_error_free(error);
        error = nullptr;
    }
    return text;
}

} // namespace

SvgDocument::SvgDocument(std::string_view file) : m_path(std::string(kClipArtRoot) + std::string(file))
{
    GError* error = nullptr;
    m_handle = rsvg_handle_new_from_file(m_path.c_str(), &error);
    if (m_handle == nullptr) {
        m_error = m_path + ": cannot read the clip art: " + takeMessage(error);
    }
}

SvgDocument::~SvgDocument()
{
    if (m_handle != nullptr) {
        g_object_unref(m_handle);
    }
}

bool SvgDocument::size(double& width, double& height) const
{
    width = 0;
    height = 0;
    if (m_handle == nullptr) {
        return false;
    }
    if (!rsvg_handle_get_intrinsic_size_in_pixels(m_handle, &width, &height) || width <= 0 || height <= 0) {
        RsvgRectangle ink{}, logical{};
        // With a null element id librsvg measures the whole document; its ink rectangle becomes
        // the size.
        if (rsvg_handle_get_geometry_for_element(m_handle, nullptr, &ink, &logical, nullptr)) {
            width = ink.width;
            height = ink.height;
        }
    }
    return width > 0 && height > 0;
}

bool SvgDocument::render(cairo_t* cr, double x, double y, double width, double height)
{
    if (m_handle == nullptr) {
        return false;
    }
    GError* error = nullptr;
    const RsvgRectangle viewport{x, y, width, height};
    if (!rsvg_handle_render_document(m_handle, cr, &viewport, &error)) {
        // A render failure also sets m_error, so ok() reports false from then on.
        m_error = m_path + ": cannot render the clip art: " + takeMessage(error);
        return false;
    }
    return true;
}

} // namespace contentgen::pic
