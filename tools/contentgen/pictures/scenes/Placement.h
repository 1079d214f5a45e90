// Reading a scene's placement file for the preview: each line's picture found through the
// game's folder chain and decoded as the game decodes it, with where and how it is drawn.
#pragma once

#include "pictures/Canvas.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace contentgen::scenes {

struct PlacedPicture {
    std::unique_ptr<pic::Canvas> picture; // frame 0
    double x = 0, y = 0;                  // top-left at scale 1, unmirrored
    int z = 0;
    double scale = 1;
    double rotation = 0; // degrees, counter-clockwise
    double opacity = 1;
    bool mirrored = false;
};

// Reads `file` and every picture its lines name from `gameDir`, companions (drop shadows)
// included. A line whose picture is in no folder is an error naming the line and the UID.
bool loadPlacedPictures(const std::filesystem::path& file, const std::filesystem::path& gameDir,
                        std::vector<PlacedPicture>& out, std::string& error);

void drawPlaced(cairo_t* cr, const PlacedPicture& p);

} // namespace contentgen::scenes
