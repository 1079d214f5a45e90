// Source-filter voice for the animal calls: a pulse source (pitch, breath, growl) shaped by
// a bank of moving formant filters, the way a throat and mouth shape a vocal fold's buzz.
#pragma once

#include "audio/Curve.h"
#include "audio/Dsp.h"

#include <array>

namespace contentgen::audio {

struct VoiceSpec {
    double seconds = 1.0;
    Curve pitchHz = 200.0;
    Curve amplitude = 1.0;
    std::array<Curve, 4> formantHz{Curve(700.0), Curve(1200.0), Curve(2500.0), Curve(3500.0)};
    std::array<double, 4> formantQ{6.0, 8.0, 10.0, 10.0};
    std::array<double, 4> formantGain{1.0, 0.7, 0.35, 0.2};
    Curve breath = 0.05;   // share of noise in the source, 0..1
    Curve roughness = 0.0; // growl: period doubling and flutter, 0..1
    Curve vibratoHz = 0.0;
    Curve vibratoSemitones = 0.0;
    double jitter = 0.01;       // slow random pitch wander, fraction of the pitch
    double sourceToneHz = 4000; // low-pass on the source; lower is duller
    double directGain = 0.15;   // unfiltered source mixed in for body
};

Buffer synthesiseVoice(const VoiceSpec& recipe, std::mt19937& rng);

} // namespace contentgen::audio
