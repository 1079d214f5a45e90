// Entry point of the sound-effect and music generators.
#pragma once

#include "Generator.h"

#include <vector>

namespace contentgen {

void registerAudioJobs(std::vector<ContentJob>& jobs);

} // namespace contentgen
