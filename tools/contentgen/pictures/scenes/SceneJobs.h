// The jobs that write the scene backgrounds, their thumbnails and cut-outs, and the preview
// that composes a scene with its placed objects.
#pragma once

#include "Generator.h"

#include <vector>

namespace contentgen::scenes {

void addSceneJobs(std::vector<ContentJob>& jobs);

// Thumbnail size the journal shows above a location's text.
inline constexpr int kThumbW = 160;
inline constexpr int kThumbH = 96;

// `qd_contentgen --preview ...`; returns the process exit code.
int previewMain(int argc, char** argv);

} // namespace contentgen::scenes
