// Small signal-processing helpers the sound effects and the music share. Mono buffers of
// floats at kSampleRate; every random choice comes from a caller's seeded generator.
#pragma once

#include "audio/Biquad.h"
#include "audio/Curve.h"

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace contentgen::audio {

inline constexpr int kSampleRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 2.0 * kPi;

using Buffer = std::vector<float>;

struct StereoBuffer {
    Buffer left;
    Buffer right;
};

inline std::size_t samplesFor(double seconds)
{
    return seconds <= 0.0 ? 0 : static_cast<std::size_t>(seconds * kSampleRate + 0.5);
}

inline double midiToHz(double midi) { return 440.0 * std::exp2((midi - 69.0) / 12.0); }

double dbToGain(double db);

// Uniform in [-1, 1).
float whiteSample(std::mt19937& rng);

// Adds `source * gain` into `target` starting at `offset`, growing `target` when needed.
void mixInto(Buffer& target, const Buffer& source, std::size_t offset, float gain = 1.0f);
// Adds a mono source into a stereo pair with an equal-power pan (-1 left .. 1 right).
void mixPanned(StereoBuffer& target, const Buffer& source, std::size_t offset, float gain, float pan);

// Linear fades over the first / last `seconds` of the buffer.
void fadeIn(Buffer& buffer, double seconds);
void fadeOut(Buffer& buffer, double seconds);
// Pads with silence or cuts so the buffer has exactly `count` samples, fading the cut end.
void fitLength(Buffer& buffer, std::size_t count);
// Cuts (or pads) to `seconds` and fades the last `fadeSeconds` out, so a ringing tail ends
// gently at the sound's length instead of being chopped there.
void endAt(Buffer& buffer, double seconds, double fadeSeconds);

// Peak and RMS level (RMS over the louder half of 10 ms windows, so silence does not count).
float peakOf(const Buffer& buffer);
float activeRmsOf(const Buffer& buffer);
// Scales to `rmsDb` loudness without letting the peak pass `peakDb` (both dBFS).
void normalise(Buffer& buffer, double rmsDb, double peakDb);
void normaliseStereo(StereoBuffer& buffer, double rmsDb, double peakDb);

// Soft saturation for a touch of body; keeps |x| < 1.
void saturate(Buffer& buffer, float drive);

// Plucked string (Karplus-Strong): `brightness` 0..1 sets the damping of the loop.
Buffer pluckedString(double hz, double seconds, double decaySeconds, double brightness, std::mt19937& rng);
// Two-operator FM tone with exponential decays of amplitude and modulation index.
Buffer fmTone(double hz, double ratio, double index, double seconds, double decaySeconds, double indexDecaySeconds);
// Sine with an exponential pitch glide from `startHz` to `endHz` over `glideSeconds`.
Buffer sineGlide(double startHz, double endHz, double glideSeconds, double seconds, double decaySeconds);

Buffer silence(double seconds);
Buffer whiteNoise(double seconds, std::mt19937& rng);
void reverse(Buffer& buffer);

// Runs the buffer through a filter (in place).
void applyFilter(Buffer& buffer, Biquad filter);
// A filter whose corner follows a curve over time (seconds from the start of the buffer).
void applySweep(Buffer& buffer, Biquad::Shape shape, const Curve& hz, double q, double gainDb = 0.0);
// Multiplies by an envelope curve over time.
void applyEnvelope(Buffer& buffer, const Curve& envelope);
// Exponential fall to -60 dB after `seconds`.
void applyDecay(Buffer& buffer, double seconds);

// Resonant modes of a struck object (wood, metal, glass): decaying sines, all starting at 0.
struct Mode {
    double hz;
    double decaySeconds; // to -60 dB
    double gain;
};
Buffer struck(const std::vector<Mode>& modes, double seconds, std::mt19937& rng);
// Filtered noise falling to -60 dB over its length (hits, thuds, flaps).
Buffer noiseBurst(double seconds, Biquad filter, std::mt19937& rng);
// A short noise click (a contact transient) through a band-pass.
Buffer noiseClick(double seconds, double hz, double q, std::mt19937& rng);

// Band-limited step correction for a sawtooth at phase t (0..1) advancing dt per sample.
inline double polyBlep(double t, double dt)
{
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// Feedback echo: `count` repeats `delaySeconds` apart, each `feedback` times quieter.
void echo(Buffer& buffer, double delaySeconds, float feedback, int count, float tone = 0.5f);

} // namespace contentgen::audio
