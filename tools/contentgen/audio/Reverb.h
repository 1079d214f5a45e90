// A plain stereo room (parallel damped combs into series allpasses), enough to put the
// music and the larger effects in a space.
#pragma once

#include "audio/Dsp.h"

namespace contentgen::audio {

class Reverb {
public:
    struct Settings {
        double roomSize = 0.8; // 0..1, longer tail when larger
        double damping = 0.4;  // 0..1, darker tail when larger
        double width = 1.0;    // 0 mono .. 1 wide
    };

    explicit Reverb(Settings settings);

    // Returns only the reverberated signal (wet) for the stereo input, one sample per input
    // sample; the caller mixes it with the dry signal at the level it wants.
    StereoBuffer process(const StereoBuffer& input);
    StereoBuffer process(const Buffer& mono);

private:
    Settings m_settings;
};

} // namespace contentgen::audio
