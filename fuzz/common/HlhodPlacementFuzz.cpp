// Placement files: split into object lines, each read into a sprite.
#include "chlxSprite.h"
#include "hlxHiddenObjectPlacement.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    std::vector<HLXHlhodObjectLine> lines;
    bool tooLong = false;
    static_cast<void>(HLXSplitHlhodFile(content, "fuzz.hlhod", lines, tooLong));
    HLXSpecialObjectCounters counters{};
    for (const HLXHlhodObjectLine& line : lines) {
        CHLXSprite2D sprite;
        float z = 0;
        bool strict = false;
        static_cast<void>(HLXReadHiddenObjectPlacementLine(line.text, sprite, true, counters, z, strict));
        if (sprite.m_uiNameFirstShownCharacter + sprite.m_uiNameShownLength > HLX_HLHOD_NAME_PART_LIMIT) {
            __builtin_trap();
        }
    }
    // The whole buffer as one line too: line feeds inside end tokens.
    CHLXSprite2D sprite;
    float z = 0;
    bool strict = false;
    static_cast<void>(HLXReadHiddenObjectPlacementLine(content, sprite, true, counters, z, strict));
    return 0;
}
