// Entry point of the picture generators (backgrounds, interface pictures, sprites, placement files).
#pragma once

#include "Generator.h"

#include <filesystem>
#include <string>
#include <vector>

namespace contentgen {

void registerPictureJobs(std::vector<ContentJob>& jobs);

// After the jobs have run: one PNG showing every picture and sprite written, reduced, with
// its file name (for a quick look at the whole set).
bool writePictureSheet(const std::filesystem::path& file, std::string& error);

} // namespace contentgen
