// Public-domain clip art from Debian's openclipart-svg, read and drawn with librsvg: the one place
// the generator opens an SVG file, for the scene props and the hidden objects alike.
#pragma once

#include <cairo.h>

#include <string>
#include <string_view>

typedef struct _RsvgHandle RsvgHandle;

namespace contentgen::pic {

// Where the package installs its SVG files.
inline constexpr std::string_view kClipArtRoot = "/usr/share/openclipart/svg/";

class SvgDocument {
public:
    // `file` is relative to kClipArtRoot. An unreadable file leaves error() naming it.
    explicit SvgDocument(std::string_view file);
    ~SvgDocument();
    SvgDocument(const SvgDocument&) = delete;
    SvgDocument& operator=(const SvgDocument&) = delete;

    bool ok() const { return m_handle != nullptr && m_error.empty(); }
    const std::string& error() const { return m_error; }
    const std::string& path() const { return m_path; }

    // The document's own size in pixels (its drawn extent when it declares none); false when it
    // has neither.
    bool size(double& width, double& height) const;
    // Draws the whole document into the rectangle; false with error() set when librsvg refuses.
    bool render(cairo_t* cr, double x, double y, double width, double height);

private:
    std::string m_path;
    std::string m_error;
    RsvgHandle* m_handle = nullptr;
};

} // namespace contentgen::pic
