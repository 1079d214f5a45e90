// Entry point of the font copier.
#pragma once

#include "Generator.h"

#include <vector>

namespace contentgen {

void registerFontJobs(std::vector<ContentJob>& jobs);

} // namespace contentgen
