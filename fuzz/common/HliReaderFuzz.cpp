// Sprite image files (.hli): header, raw and PNG pixels, pixel processing and the glow halo.
#include "hlxHliReader.h"

#include <cstddef>
#include <cstdint>

namespace {
// Headers may claim up to 2^48 pixels; the reader refuses more than its limit, but allocating and
// processing up to that limit on every run would starve the search. Big strips add no new paths.
constexpr std::uint64_t kFuzzMaxPixels = 1u << 16;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    HLXHliHeader header;
    if (HLXReadHliHeader(data, size, 0, header).IsSuccess() && header.PixelCount() > kFuzzMaxPixels) {
        return 0;
    }
    HLXHliImage image;
    const bool glow = size > 0 && (data[size - 1] & 1) != 0;
    HLXDecodeHliFile(data, size, "fuzz.hli", glow, 0, image);
    return 0;
}
