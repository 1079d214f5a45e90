/*
 * Implements the shared mono buffer tools: mixing and panning, fades and length fitting, loudness
 * measurement and normalisation, and simple synthesis sources built from oscillators, noise,
 * Karplus-Strong loops and decaying sine modes. Generators create fresh buffers at kSampleRate,
 * and the processors change buffers in place. Randomness always comes from the caller's mt19937
 * through whiteSample, so the same seed reproduces the same audio.
 */
#include "audio/Dsp.h"

#include "audio/Biquad.h"

#include <algorithm>

namespace contentgen::audio {

// -6 dB gives about 0.501 and 0 dB gives 1.
double dbToGain(double db) { return std::pow(10.0, db / 20.0); }

float whiteSample(std::mt19937& rng)
{
    // Own mapping instead of std::uniform_real_distribution, whose output is not pinned down
    // across standard libraries; the data set must not change with the toolchain.
    return static_cast<float>(static_cast<double>(rng()) / 2147483648.0 - 1.0);
}

void mixInto(Buffer& target, const Buffer& source, std::size_t offset, float gain)
{
    // Growing with zeros lets a sound mixed past the end extend the target.
    if (target.size() < offset + source.size())
        target.resize(offset + source.size(), 0.0f);
    for (std::size_t i = 0; i < source.size(); ++i)
        target[offset + i] += source[i] * gain;
}

void mixPanned(StereoBuffer& target, const Buffer& source, std::size_t offset, float gain, float pan)
{
    // Maps pan -1..1 to 0..pi/2. At pan 0 both cosine and sine are √2/2, and the √2 factor
    // restores unity gain on each side. At pan -1 the left side gets √2 and the right side 0.
    const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * kPi / 4.0;
    mixInto(target.left, source, offset, gain * static_cast<float>(std::cos(angle) * std::sqrt(2.0)));
    mixInto(target.right, source, offset, gain * static_cast<float>(std::sin(angle) * std::sqrt(2.0)));
}

void fadeIn(Buffer& buffer, double seconds)
{
    const std::size_t n = std::min(buffer.size(), samplesFor(seconds));
    // Gain rises as i/n, so the first sample becomes zero.
    for (std::size_t i = 0; i < n; ++i)
        buffer[i] *= static_cast<float>(i) / static_cast<float>(n);
}

void fadeOut(Buffer& buffer, double seconds)
{
    const std::size_t n = std::min(buffer.size(), samplesFor(seconds));
    // i counts back from the end, so the last sample becomes zero.
    for (std::size_t i = 0; i < n; ++i)
        buffer[buffer.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
}

void fitLength(Buffer& buffer, std::size_t count)
{
    const bool cut = buffer.size() > count;
    buffer.resize(count, 0.0f);
    if (cut)
        fadeOut(buffer, std::min(0.02, 0.25 * static_cast<double>(count) / kSampleRate));
}

void endAt(Buffer& buffer, double seconds, double fadeSeconds)
{
    buffer.resize(samplesFor(seconds), 0.0f);
    fadeOut(buffer, fadeSeconds);
}

float peakOf(const Buffer& buffer)
{
    float peak = 0.0f;
    for (float x : buffer)
        peak = std::max(peak, std::abs(x));
    return peak;
}

float activeRmsOf(const Buffer& buffer)
{
    // Windows are 441 samples (10 ms), and the last one may be shorter.
    const std::size_t window = kSampleRate / 100;
    std::vector<double> energies;
    for (std::size_t start = 0; start < buffer.size(); start += window) {
        const std::size_t end = std::min(buffer.size(), start + window);
        double sum = 0.0;
        for (std::size_t i = start; i < end; ++i)
            sum += static_cast<double>(buffer[i]) * buffer[i];
        energies.push_back(sum / static_cast<double>(end - start));
    }
    if (energies.empty())
        return 0.0f;
    // Keeps the louder half, rounded up: 5 windows use 3. nth_element with greater<> puts the
    // largest energies first.
    const std::size_t used = std::max<std::size_t>(1, (energies.size() + 1) / 2);
    std::nth_element(energies.begin(), energies.begin() + static_cast<long>(used - 1), energies.end(),
                     std::greater<>());
    double sum = 0.0;
    for (std::size_t i = 0; i < used; ++i)
        sum += energies[i];
    return static_cast<float>(std::sqrt(sum / static_cast<double>(used)));
}

static float loudnessGain(float rms, float peak, double rmsDb, double peakDb)
{
    // A silent buffer keeps gain 1.
    if (peak <= 0.0f || rms <= 0.0f)
        return 1.0f;
    const double byRms = dbToGain(rmsDb) / rms;
    const double byPeak = dbToGain(peakDb) / peak;
    // The smaller gain wins. With an RMS target of -20 dB (0.1) over RMS 0.05 the gain is 2, but
    // with a peak target of -1 dB (0.891) over peak 0.6 it is 1.485, so 1.485 is used.
    return static_cast<float>(std::min(byRms, byPeak));
}

void normalise(Buffer& buffer, double rmsDb, double peakDb)
{
    const float gain = loudnessGain(activeRmsOf(buffer), peakOf(buffer), rmsDb, peakDb);
    for (float& x : buffer)
        x *= gain;
}

void normaliseStereo(StereoBuffer& buffer, double rmsDb, double peakDb)
{
    // Measuring both channels together gives one gain for both, keeping the stereo balance.
    Buffer both = buffer.left;
    both.insert(both.end(), buffer.right.begin(), buffer.right.end());
    const float gain = loudnessGain(activeRmsOf(both), peakOf(both), rmsDb, peakDb);
    for (float& x : buffer.left)
        x *= gain;
    for (float& x : buffer.right)
        x *= gain;
}

void saturate(Buffer& buffer, float drive)
{
    // Dividing by tanh(drive) maps inputs of ±1 back to exactly ±1.
    const float norm = std::tanh(drive);
    for (float& x : buffer)
        x = std::tanh(x * drive) / norm;
}

Buffer pluckedString(double hz, double seconds, double decaySeconds, double brightness, std::mt19937& rng)
{
    Buffer out(samplesFor(seconds), 0.0f);
    // At 440 Hz the period is about 100.23 samples. The delay line holds 100 samples, and the
    // allpass with coefficient (1 - 0.23) / (1 + 0.23), about 0.63, supplies the remaining
    // fraction.
    const double period = kSampleRate / hz;
    const std::size_t length = std::max<std::size_t>(2, static_cast<std::size_t>(period));
    const double frac = period - static_cast<double>(length); // fractional delay by allpass
    const double allpass = (1.0 - frac) / (1.0 + frac);
    // Loop gain so the tone falls by 60 dB in decaySeconds.
    const double loopGain = std::pow(0.001, 1.0 / (decaySeconds * hz));
    std::vector<double> line(length);
    // Brighter settings fill the loop with noise through a higher low-pass corner, from 600 Hz up
    // to 9600 Hz.
    Biquad excite(Biquad::Shape::LowPass, 600.0 + 9000.0 * brightness, 0.7);
    for (double& v : line)
        v = excite.process(whiteSample(rng));
    // Weight of the previous sample in the two-tap loop filter: 0.52 at brightness 0 and 0.02 at
    // brightness 1.
    const double damp = 0.5 * (1.0 - brightness) + 0.02;
    std::size_t pos = 0;
    double last = 0.0, apState = 0.0, apIn = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Each sample is read out before its slot is rewritten with the damped, allpassed value,
        // so the loop recirculates once per period.
        const double cur = line[pos];
        const double filtered = loopGain * ((1.0 - damp) * cur + damp * last);
        last = cur;
        const double ap = allpass * filtered + apIn - allpass * apState;
        apIn = filtered;
        apState = ap;
        line[pos] = ap;
        out[i] = static_cast<float>(cur);
        pos = (pos + 1) % length;
    }
    fadeOut(out, std::min(0.01, seconds * 0.2));
    return out;
}

Buffer fmTone(double hz, double ratio, double index, double seconds, double decaySeconds, double indexDecaySeconds)
{
    Buffer out(samplesFor(seconds), 0.0f);
    double carrier = 0.0, modulator = 0.0;
    const double dc = kTwoPi * hz / kSampleRate;
    const double dm = dc * ratio;
    // Multiplying by this each sample makes amplitude fall to 1/e after decaySeconds. The
    // modulation index falls the same way, so the tone loses its sidebands over time.
    const double ampFall = std::exp(-1.0 / (decaySeconds * kSampleRate));
    const double indexFall = std::exp(-1.0 / (indexDecaySeconds * kSampleRate));
    double amp = 1.0, idx = index;
    const std::size_t attack = samplesFor(0.002);
    for (std::size_t i = 0; i < out.size(); ++i) {
        // A 2 ms linear attack avoids starting at full level.
        const double a = i < attack ? static_cast<double>(i) / attack : 1.0;
        out[i] = static_cast<float>(a * amp * std::sin(carrier + idx * std::sin(modulator)));
        carrier += dc;
        modulator += dm;
        if (carrier > kTwoPi)
            carrier -= kTwoPi;
        if (modulator > kTwoPi)
            modulator -= kTwoPi;
        amp *= ampFall;
        idx *= indexFall;
    }
    fadeOut(out, std::min(0.01, seconds * 0.2));
    return out;
}

Buffer sineGlide(double startHz, double endHz, double glideSeconds, double seconds, double decaySeconds)
{
    Buffer out(samplesFor(seconds), 0.0f);
    double phase = 0.0;
    const double fall = std::exp(-1.0 / (decaySeconds * kSampleRate));
    double amp = 1.0;
    const std::size_t attack = samplesFor(0.001);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double k = std::min(1.0, t / glideSeconds);
        // Frequency moves geometrically and then holds at endHz. For 120 to 48 Hz, halfway through
        // the glide it is 120·√0.4, about 75.9 Hz.
        const double hz = startHz * std::pow(endHz / startHz, k);
        const double a = i < attack ? static_cast<double>(i) / attack : 1.0;
        out[i] = static_cast<float>(a * amp * std::sin(phase));
        phase += kTwoPi * hz / kSampleRate;
        amp *= fall;
    }
    fadeOut(out, std::min(0.005, seconds * 0.2));
    return out;
}

Buffer silence(double seconds) { return Buffer(samplesFor(seconds), 0.0f); }

Buffer whiteNoise(double seconds, std::mt19937& rng)
{
    Buffer out(samplesFor(seconds));
    for (float& x : out)
        x = whiteSample(rng);
    return out;
}

void reverse(Buffer& buffer) { std::reverse(buffer.begin(), buffer.end()); }

void applyFilter(Buffer& buffer, Biquad filter)
{
    for (float& x : buffer)
        x = filter.process(x);
}

void applySweep(Buffer& buffer, Biquad::Shape shape, const Curve& hz, double q, double gainDb)
{
    Biquad filter;
    for (std::size_t i = 0; i < buffer.size(); ++i) {
        // Coefficients are recomputed every 32 samples, so the corner follows the curve in steps
        // of about 0.73 ms. It is set at sample 0 before the first process call.
        if (i % 32 == 0)
            filter.set(shape, hz.at(static_cast<double>(i) / kSampleRate), q, gainDb);
        buffer[i] = filter.process(buffer[i]);
    }
}

void applyEnvelope(Buffer& buffer, const Curve& envelope)
{
    for (std::size_t i = 0; i < buffer.size(); ++i)
        buffer[i] *= static_cast<float>(envelope.at(static_cast<double>(i) / kSampleRate));
}

void applyDecay(Buffer& buffer, double seconds)
{
    // After seconds·kSampleRate samples the gain is exactly 0.001, which is -60 dB.
    const double fall = std::exp(std::log(0.001) / (seconds * kSampleRate));
    double amp = 1.0;
    for (float& x : buffer) {
        x = static_cast<float>(x * amp);
        amp *= fall;
    }
}

Buffer struck(const std::vector<Mode>& modes, double seconds, std::mt19937& rng)
{
    Buffer out(samplesFor(seconds), 0.0f);
    for (const Mode& mode : modes) {
        // Phase from the generator so stacked modes do not all peak together.
        double phase = kPi * (whiteSample(rng) * 0.25);
        const double step = kTwoPi * mode.hz / kSampleRate;
        const double fall = std::exp(std::log(0.001) / (mode.decaySeconds * kSampleRate));
        double amp = mode.gain;
        for (float& x : out) {
            x += static_cast<float>(amp * std::sin(phase));
            phase += step;
            amp *= fall;
            // A mode stops adding once it is below 1e-6, which skips inaudible work. Modes are
            // summed into the same buffer.
            if (amp < 1e-6)
                break;
        }
    }
    fadeIn(out, 0.0005);
    fadeOut(out, std::min(0.005, seconds * 0.2));
    return out;
}

Buffer noiseBurst(double seconds, Biquad filter, std::mt19937& rng)
{
    Buffer out = whiteNoise(seconds, rng);
    applyFilter(out, filter);
    applyDecay(out, seconds);
    return out;
}

Buffer noiseClick(double seconds, double hz, double q, std::mt19937& rng)
{
    return noiseBurst(seconds, Biquad(Biquad::Shape::BandPass, hz, q), rng);
}

void echo(Buffer& buffer, double delaySeconds, float feedback, int count, float tone)
{
    const std::size_t delay = samplesFor(delaySeconds);
    Buffer repeat = buffer;
    float gain = 1.0f;
    Biquad darken(Biquad::Shape::LowPass, 1500.0 + 12000.0 * tone, 0.7);
    // The repeat buffer is filtered again on each pass, so each echo is darker than the one
    // before. Echo n lands n delays in and has gain feedback^n: feedback 0.5 gives 0.5, 0.25 and
    // 0.125.
    for (int n = 1; n <= count; ++n) {
        gain *= feedback;
        for (float& x : repeat)
            x = darken.process(x);
        mixInto(buffer, repeat, delay * static_cast<std::size_t>(n), gain);
    }
}

} // namespace contentgen::audio
