// Writes .hli sprite image files (layout in hli/HliFormat.h).
#pragma once

#include "hli/HliImage.h"

#include <cstdint>
#include <string>
#include <vector>

namespace hli {

// Encodes `image` into `out` (replacing its contents). Returns false and describes the fault in
// `error` when the image cannot be represented: a zero dimension, a pixel count that does not
// match the geometry, a name over 27 or description over 95 bytes, a year that is not four
// characters, more than 4 ignore colours or 3 hit boxes, a repeat count over 15, a header length
// below 10, Png24 with non-zero pixel flags, or a PNG encoder failure.
bool writeHli(const HliImage& image, std::vector<std::uint8_t>& out, std::string& error);

// Header length the writer uses for `image`: 160 + the description (at least 2 bytes when there
// is one), or the explicit headerLength.
std::size_t headerLengthOf(const HliImage& image);

} // namespace hli
