#pragma once
// Reading picture files (PictureDecode.cpp), apart from the pictures that hold them.
#include "kit/Status.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kit::internal {

// A JPEG or PNG file decoded to 0xAARRGGBB words, row by row. A missing, empty, damaged or
// oversized file is an error naming it.
Status decodeFile(const std::string& path, std::vector<std::uint32_t>& pixels, int& width, int& height);
// The message of a picture that cannot be loaded: names the file and why.
std::string pictureFailure(const std::string& path, const std::string& why);

} // namespace kit::internal
