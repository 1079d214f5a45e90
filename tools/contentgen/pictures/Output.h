// Writing finished pictures into the game folder (PNG, JPEG, .hli sprites), and the contact
// sheet that shows every picture written in this run.
#pragma once

#include "Generator.h"
#include "pictures/Canvas.h"

#include <hli/HliImage.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace contentgen::pic {

// `listed`: the path must be in kInterfacePictures at the size drawn. Scenes and scene objects
// pass false: their own tables (scenes/SceneLayout.h, objects/) say what exists.
// PNG with alpha.
bool savePng(Generator& gen, std::string_view path, Canvas& canvas, std::string& error, bool listed = true);
// Opaque JPEG (transparent pixels come out black).
bool saveJpeg(Generator& gen, std::string_view path, Canvas& canvas, std::string& error, int quality = 90,
              bool listed = true);
// A sprite: `strip` holds the frames stacked vertically (frame n at y = n * frameHeight);
// `settings` gives everything but the pixels and the frame geometry, which come from the strip.
bool saveSprite(Generator& gen, std::string_view path, Canvas& strip, int frameCount, const hli::HliImage& settings,
                std::string& error, bool listed = true);

// Encoders, usable without a generator (tests, other tools).
bool encodeJpeg(Canvas& canvas, int quality, std::vector<std::uint8_t>& out, std::string& error);
bool encodePng(Canvas& canvas, std::vector<std::uint8_t>& out, std::string& error);

// One PNG showing every picture saved so far at reduced size with its file name.
bool writeContactSheet(const std::filesystem::path& file, std::string& error);

} // namespace contentgen::pic
