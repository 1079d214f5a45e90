// Public-domain clip art from Debian's openclipart-svg, rendered with librsvg and shaded into
// a scene's light.
#pragma once

#include "pictures/Canvas.h"
#include "pictures/SvgDocument.h"

#include <memory>
#include <string>
#include <string_view>

namespace contentgen::scenes {

// Renders `file` (relative to pic::kClipArtRoot) to fit a w x h box, keeping its proportions,
// centred horizontally and standing on the box's bottom. Null with `error` naming the file
// when it is missing or unreadable.
std::unique_ptr<pic::Canvas> renderClipArt(std::string_view file, int w, int h, std::string& error);

// Shades a rendered picture: mixes its colours `amount` of the way towards `tint` (the
// scene's light), keeping its alpha; `flip` mirrors it left to right.
void shadeClipArt(pic::Canvas& art, const pic::Rgb& tint, double amount);

// Renders, shades and paints clip art into (x, y, w, h) of `cr`.
bool placeClipArt(cairo_t* cr, std::string_view file, double x, double y, double w, double h, const pic::Rgb& tint,
                  double amount, bool flip, std::string& error);

} // namespace contentgen::scenes
