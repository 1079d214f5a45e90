// The story data files: hand-written prose kept in tools/contentgen/story/, copied into the
// game folder's story\ folder, where the game reads and checks them at start.
#pragma once

#include "Generator.h"

#include <filesystem>
#include <vector>

namespace contentgen {

// One copy job per "*.txt" file of `sourceFolder` (none when the folder does not exist).
void registerStoryFileJobs(std::vector<ContentJob>& jobs, const std::filesystem::path& sourceFolder);

} // namespace contentgen
