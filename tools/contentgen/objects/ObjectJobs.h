// Jobs that write the scene objects' sprite files.
#pragma once

#include "Generator.h"

#include <filesystem>
#include <string>
#include <vector>

namespace contentgen::obj {

void addObjectJobs(std::vector<ContentJob>& jobs);
// Every scene object at scale 1 (up to the cell size) with its display name, for looking at.
bool writeObjectSheet(const std::filesystem::path& file, std::string& error);

} // namespace contentgen::obj
