// Sprite image files (.hli): header, raw and PNG pixels, pixel processing and the glow halo.
#include "hlxHliReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    HLXHliImage image;
    const bool glow = size > 0 && (data[size - 1] & 1) != 0;
    HLXDecodeHliFile(data, size, "fuzz.hli", glow, 0, image);
    return 0;
}
