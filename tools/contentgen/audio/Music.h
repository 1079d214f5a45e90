// The game's music tracks, composed in code. Track numbers follow kMusicFiles.
#pragma once

#include "audio/Dsp.h"

#include <random>

namespace contentgen::audio {

// Renders track `track` (0-4) as a seamless stereo loop, not yet level-normalised.
StereoBuffer composeTrack(int track, std::mt19937& rng);

} // namespace contentgen::audio
