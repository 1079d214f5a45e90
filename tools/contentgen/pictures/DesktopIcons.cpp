// The desktop's launcher icon: the silver hand mirror on a night-blue tile with a gold edge. It is
// drawn afresh at every size the icon theme asks for, never scaled from one picture: the edge
// falls on whole pixels, and the small sizes leave out what would only blur (the glow, the star).
// The scalable SVG is the same drawing at 256 units, written by cairo's SVG surface.
#include "pictures/Paint.h"
#include "pictures/PictureJob.h"

#include <cairo-svg.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>

namespace contentgen::pic {

namespace {

constexpr double kDesign = 256.0; // the size the design is laid out at
constexpr const char* kIconName = "quendara-silverpane";

// What one size draws. The design's edge is 6/256 of the tile: below 1 px it would be a smear.
struct IconSize {
    int size;
    double margin; // transparent border around the tile, in pixels
    double edge;   // the gold edge's width, in pixels
    bool glow;
    bool star;
};

constexpr IconSize kSizes[] = {
    {16, 0, 1, false, false}, {22, 1, 1, false, false}, {24, 1, 1, false, false},
    {32, 1, 1, true, false},  {48, 2, 2, true, true},   {64, 2, 2, true, true},
    {128, 4, 3, true, true},  {256, 8, 6, true, true},  {512, 16, 12, true, true},
};

void drawIcon(cairo_t* cr, const IconSize& s)
{
    const double px = s.size;
    const double k = px / kDesign;
    const double tile = px - 2 * s.margin;
    const double radius = std::max(2.0, 44 * k);
    roundedRect(cr, s.margin, s.margin, tile, tile, radius);
    setRadial(cr, px / 2, 110 * k, 190 * k, hex(0x2E3C66), palette::night);
    cairo_fill(cr);
    // The edge lies inside the tile, its centre line on a half pixel when it is 1 px wide.
    const double inset = s.margin + s.edge / 2;
    roundedRect(cr, inset, inset, px - 2 * inset, px - 2 * inset, std::max(1.0, radius - s.edge / 2));
    cairo_set_line_width(cr, s.edge);
    setGold(cr, 0, s.margin, 0, px - s.margin);
    cairo_stroke(cr);
    if (s.glow) {
        glow(cr, px / 2, 104 * k, 110 * k, hex(0xB8D0FF, 0.35));
    }
    // Small icons give the mirror more of the tile, on whole pixels, so that it still reads.
    double mx = 58 * k, my = 22 * k, mw = 140 * k, mh = 216 * k;
    if (px < 48) {
        mw = std::round(px * 0.62);
        mh = std::round(px - 2 * s.margin - 2 * s.edge);
        mx = std::round((px - mw) / 2);
        my = s.margin + s.edge;
    }
    drawHandMirror(cr, mx, my, mw, mh);
    if (s.star) {
        cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
        drawStar(cr, 100 * k, 70 * k, 18 * k, 3 * k, 4, 0);
        cairo_fill(cr);
    }
}

std::string pngPath(int size)
{
    const std::string side = std::to_string(size);
    return "icons\\hicolor\\" + side + "x" + side + "\\apps\\" + kIconName + ".png";
}

cairo_status_t appendToString(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

bool writeScalableIcon(Generator& gen, std::string& error)
{
    std::string svg;
    cairo_surface_t* surface = cairo_svg_surface_create_for_stream(appendToString, &svg, kDesign, kDesign);
    cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PX);
    cairo_t* cr = cairo_create(surface);
    drawIcon(cr, {static_cast<int>(kDesign), 8, 6, true, true});
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    const std::string path = std::string("icons\\hicolor\\scalable\\apps\\") + kIconName + ".svg";
    if (status != CAIRO_STATUS_SUCCESS) {
        error = path + ": " + cairo_status_to_string(status);
        return false;
    }
    // cairo names the drawing after its surface's serial number in this process, which depends on
    // the order the generator's jobs ran in: one fixed name keeps the file the same from run to run.
    svg = std::regex_replace(svg, std::regex("surface[0-9]+"), "icon");
    return gen.writeFile(path, svg, error);
}

} // namespace

void addDesktopIconJobs(std::vector<ContentJob>& jobs)
{
    for (const IconSize& size : kSizes) {
        addJob(jobs, "desktop icon " + std::to_string(size.size), [size](Generator& gen, std::string& error) {
            Canvas c(size.size, size.size);
            drawIcon(c.cr(), size);
            return savePng(gen, pngPath(size.size), c, error, false);
        });
    }
    addJob(jobs, "desktop icon scalable", writeScalableIcon);
}

} // namespace contentgen::pic
