// Larger painted settings shared by full-screen pictures: a candle-lit stone hall, a night sky
// and the castle on its hill.
#pragma once

#include "pictures/Canvas.h"

#include <cstdint>

namespace contentgen::pic {

// Stone wall with two candle sconces and darkened corners, over the whole canvas.
void hallBackdrop(Canvas& c, std::uint32_t seed);
// Dusk-to-night sky with stars and a moon, over rows 0..horizon.
void nightSky(Canvas& c, double horizon, std::uint32_t seed);
// The castle's silhouette with lit windows, standing on a hill; its base at y = ground.
void castle(cairo_t* cr, double cx, double ground, double scale, std::uint32_t seed);
// Rolling dark hills in front of the castle.
void hills(cairo_t* cr, double w, double h, double y, std::uint32_t seed);

// A small landscape painting filling (x, y, w, h); `variant` picks time of day and motifs.
void landscape(cairo_t* cr, double x, double y, double w, double h, int variant);
// A still life: a vase of flowers, fruit and a candle on a draped table.
void stillLife(cairo_t* cr, double x, double y, double w, double h, int variant);
// A sailing ship on a rolling sea under a dramatic sky.
void seascape(cairo_t* cr, double x, double y, double w, double h, int variant);

} // namespace contentgen::pic
