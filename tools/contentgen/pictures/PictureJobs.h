// Entry point of the picture generators (backgrounds, interface pictures, sprites, placement files).
#pragma once

#include "Generator.h"

#include <vector>

namespace contentgen {

void registerPictureJobs(std::vector<ContentJob>& jobs);

} // namespace contentgen
