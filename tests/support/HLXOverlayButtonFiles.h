#pragma once
// Sprite files written in code into a test's application folder: one plain colour per frame, and
// the 30 overlay button files the framework loads at initialisation (plain colours, sizes a test
// may choose per file name; others 108 x 34).
#include "HliFixtures.h"
#include "hlxOverlayDefines.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace fixtures {

struct SpriteSize {
    std::uint16_t width;
    std::uint16_t height;
    std::uint16_t frames = 1;
};

// Writes the sprite file at the game path (backslashes allowed) below the application folder.
inline std::string WriteSpriteFile(const std::string& applicationFolder, const std::string& gamePath, SpriteSize size,
                                   std::uint32_t colour = 0xFF203060u)
{
    std::vector<std::uint32_t> colours(size.frames, colour);
    for (std::size_t i = 1; i < colours.size(); ++i) {
        colours[i] = 0xFF000000u | ((colour + 0x404040u * i) & 0xFFFFFFu);
    }
    const hli::HliImage image =
        SolidStrip(size.width, size.height, colours, hli::Encoding::Png32, hli::flags::blackKey);
    std::string native = gamePath;
    for (char& c : native) {
        c = c == '\\' ? '/' : c;
    }
    const std::filesystem::path file = std::filesystem::path(applicationFolder) / native;
    std::filesystem::create_directories(file.parent_path());
    const std::vector<std::uint8_t> bytes = HliBytes(image);
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return gamePath;
}

inline void WriteOverlayButtonFiles(const std::string& applicationFolder,
                                    const std::map<std::string, SpriteSize>& sizes = {})
{
    for (const HLXOverlayButtonFile& file : HLX_OVERLAY_BUTTON_FILES) {
        SpriteSize size{108, 34};
        const std::string name = file.file;
        if (name == "20080919_TextInputBox.hli") {
            size = {230, 52};
        } else if (name == "0000_057.hli") {
            size = {223, 18};
        } else if (name == "0000_056.hli") {
            size = {24, 24, 2};
        }
        if (const auto chosen = sizes.find(name); chosen != sizes.end()) {
            size = chosen->second;
        }
        WriteSpriteFile(applicationFolder, std::string(HLX_OVERLAY_BUTTONS_FOLDER) + name, size);
    }
}

} // namespace fixtures
