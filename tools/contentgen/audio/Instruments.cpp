/*
 * Renders one note of a named instrument as a mono buffer. renderNote picks a synthesis recipe by
 * Instrument, then scales the result by velocity and a per-instrument calibration. The recipes are
 * built from the Dsp generators, from synthesiseVoice for the choir, and from local oscillators
 * (detuned saw stacks, flute, drone, bass) shaped by the adsr envelope. Sustained recipes last
 * gate plus their release, while percussive ones use fixed lengths and ignore gate.
 */
#include "audio/Instruments.h"

#include "audio/VoiceSynth.h"

#include <algorithm>
#include <array>

namespace contentgen::audio {

namespace {

// Attack-decay-sustain-release level at time t for a note held `gate` seconds.
double adsr(double t, double gate, double attack, double decay, double sustain, double release)
{
    double level;
    if (t < attack)
        level = t / attack;
    else if (t < attack + decay)
        level = 1.0 - (1.0 - sustain) * (t - attack) / decay;
    else
        level = sustain;
    // Release starts from the level reached at the gate time. With a 0.9 s attack and a 0.5 s gate
    // it falls from 0.556 to zero over the release, and max keeps it at zero afterwards.
    if (t > gate) {
        // Release from whatever level the note had reached when it was let go.
        const double atGate = gate < attack           ? gate / attack
                              : gate < attack + decay ? 1.0 - (1.0 - sustain) * (gate - attack) / decay
                                                      : sustain;
        level = atGate * std::max(0.0, 1.0 - (t - gate) / release);
    }
    return level;
}

// Settings for sawStack. renderNote fills them by position, so the field order here is the order
// of its brace lists.
struct SawStackSettings {
    int voices;
    double detuneCents;
    double attack, decay, sustain, release;
    // For example, 2.2 puts the corner 2.2 times the pitch while the note sustains.
    double cutoffMul;       // filter corner as a multiple of the pitch, at sustain
    double cutoffAttackMul; // extra corner at the peak of the attack
    double resonance;
    double vibratoHz, vibratoCents, vibratoDelay;
};

Buffer sawStack(const SawStackSettings& s, double hz, double gate, std::mt19937& rng)
{
    // The buffer covers the held gate plus the full release.
    const double length = gate + s.release;
    Buffer out(samplesFor(length), 0.0f);
    std::vector<double> phases(static_cast<std::size_t>(s.voices));
    std::vector<double> ratios(static_cast<std::size_t>(s.voices));
    for (int v = 0; v < s.voices; ++v) {
        // Each voice starts at a random phase in [0, 1).
        phases[static_cast<std::size_t>(v)] = 0.5 + 0.5 * whiteSample(rng);
        // Detune spreads evenly from -detune to +detune: 3 voices at 14 cents play at -14, 0 and
        // +14 cents.
        const double spread = s.voices == 1 ? 0.0 : (2.0 * v / (s.voices - 1) - 1.0);
        ratios[static_cast<std::size_t>(v)] = std::exp2(spread * s.detuneCents / 1200.0);
    }
    Biquad filter, filter2;
    double vibPhase = 0.0, vib = 1.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double env = adsr(t, gate, s.attack, s.decay, s.sustain, s.release);
        if (i % 32 == 0) {
            // A separate filter envelope rises over the attack, then closes over decay + 0.05 s.
            // It opens the corner by cutoffAttackMul times the pitch at its peak.
            const double peak = t < s.attack ? t / s.attack : std::max(0.0, 1.0 - (t - s.attack) / (s.decay + 0.05));
            const double corner = hz * (s.cutoffMul + s.cutoffAttackMul * peak);
            filter.set(Biquad::Shape::LowPass, std::min(corner, 16000.0), s.resonance);
            // A second low-pass at 1.2 times the corner, with a fixed Q of 0.6, steepens the
            // slope. Both corners are capped at 16 kHz.
            filter2.set(Biquad::Shape::LowPass, std::min(corner * 1.2, 16000.0), 0.6);
        }
        vibPhase += kTwoPi * s.vibratoHz / kSampleRate;
        if (i % 32 == 0) {
            // Vibrato depth grows linearly to full over vibratoDelay, and vib is updated every 32
            // samples.
            const double vibAmount = t < s.vibratoDelay ? t / std::max(s.vibratoDelay, 1e-3) : 1.0;
            vib = std::exp2(s.vibratoCents * vibAmount * std::sin(vibPhase) / 1200.0);
        }
        double sum = 0.0;
        for (std::size_t v = 0; v < phases.size(); ++v) {
            const double dt = hz * ratios[v] * vib / kSampleRate;
            phases[v] += dt;
            if (phases[v] >= 1.0)
                phases[v] -= 1.0;
            // Each naive saw 2p - 1 has its jump smoothed by polyBlep, which reduces aliasing.
            sum += (2.0 * phases[v] - 1.0) - polyBlep(phases[v], dt);
        }
        // Dividing by √voices keeps the level steady as voices are added: 4 voices are divided by
        // 2.
        sum /= std::sqrt(static_cast<double>(phases.size()));
        out[i] = filter2.process(filter.process(static_cast<float>(sum * env)));
    }
    return out;
}

Buffer flute(double hz, double gate, float velocity, std::mt19937& rng)
{
    const double release = 0.25;
    Buffer out(samplesFor(gate + release), 0.0f);
    Biquad breathBand(Biquad::Shape::BandPass, hz * 2.0, 2.0);
    double phase = 0.0, vibPhase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double env = adsr(t, gate, 0.08, 0.1, 0.85, release);
        vibPhase += kTwoPi * 5.2 / kSampleRate;
        // Vibrato of 12 cents at 5.2 Hz starts 0.25 s in and reaches full depth at 0.75 s.
        const double vib = std::exp2(12.0 * std::min(1.0, std::max(0.0, t - 0.25) * 2.0) * std::sin(vibPhase) / 1200.0);
        phase += kTwoPi * hz * vib / kSampleRate;
        const double tone = std::sin(phase) + 0.22 * std::sin(2 * phase) + 0.08 * std::sin(3 * phase);
        // A noise burst, the chiff, boosts the breath at the onset and fades out over the first 60
        // ms.
        const double chiff = t < 0.06 ? (1.0 - t / 0.06) * 0.6 : 0.0;
        const double breath = breathBand.process(whiteSample(rng)) * (0.12 + chiff);
        // Velocity here shapes the level as 0.6 + 0.4·velocity, and renderNote then multiplies by
        // velocity again.
        out[i] = static_cast<float>(env * (tone * 0.8 + breath) * (0.6 + 0.4 * velocity));
    }
    return out;
}

Buffer choir(double hz, double gate, std::mt19937& rng)
{
    VoiceSpec recipe;
    recipe.seconds = gate + 0.6;
    recipe.pitchHz = hz;
    // Swells to full over 0.35 s, sits at 0.9 at the gate and reaches zero 0.6 s later, matching
    // recipe.seconds.
    recipe.amplitude = Curve{{0.0, 0.0}, {0.35, 1.0}, {gate, 0.9}, {gate + 0.6, 0.0}};
    // Four fixed formant frequencies with their Q values give a steady vowel colour.
    recipe.formantHz = {Curve(750.0), Curve(1150.0), Curve(2700.0), Curve(3300.0)};
    recipe.formantQ = {5.0, 7.0, 9.0, 9.0};
    recipe.breath = 0.12;
    recipe.vibratoHz = 5.0;
    recipe.vibratoSemitones = 0.12;
    recipe.jitter = 0.006;
    recipe.sourceToneHz = 3000;
    recipe.directGain = 0.05;
    return synthesiseVoice(recipe, rng);
}

Buffer drone(double hz, double gate, std::mt19937& rng)
{
    const double release = 2.0;
    Buffer out(samplesFor(gate + release), 0.0f);
    // The LFO starts at a random phase, so drones do not sweep in step with each other.
    double p1 = 0.0, p2 = 0.0, p3 = 0.0, lfo = whiteSample(rng) * kPi;
    Biquad filter;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double env = adsr(t, gate, 1.5, 0.1, 1.0, release);
        lfo += kTwoPi * 0.07 / kSampleRate;
        if (i % 64 == 0)
            filter.set(Biquad::Shape::LowPass, hz * (3.0 + 2.0 * std::sin(lfo)), 1.2);
        p1 += hz / kSampleRate;
        // A second saw 0.3% sharp beats against the first, and p3 drives a sine an octave below.
        p2 += hz * 1.003 / kSampleRate;
        p3 += hz * 0.5 / kSampleRate;
        p1 -= std::floor(p1);
        p2 -= std::floor(p2);
        p3 -= std::floor(p3);
        const double saw = (2 * p1 - 1) + (2 * p2 - 1);
        const double sub = std::sin(kTwoPi * p3);
        out[i] = static_cast<float>(env * (0.35 * filter.process(static_cast<float>(saw)) + 0.6 * sub));
    }
    return out;
}

Buffer bass(double hz, double gate)
{
    const double release = 0.3;
    Buffer out(samplesFor(gate + release), 0.0f);
    double phase = 0.0;
    // The low-pass corner is 4 times the pitch, capped at 1200 Hz, over a mix of sine and
    // triangle.
    Biquad filter(Biquad::Shape::LowPass, std::min(hz * 4.0, 1200.0), 0.7);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double env = adsr(t, gate, 0.01, 0.3, 0.6, release);
        phase += hz / kSampleRate;
        phase -= std::floor(phase);
        const double tri = 1.0 - 4.0 * std::abs(phase - 0.5);
        const double tone = 0.7 * std::sin(kTwoPi * phase) + 0.4 * tri;
        out[i] = filter.process(static_cast<float>(env * tone));
    }
    return out;
}

Buffer drum(double startHz, double endHz, double decay, double noiseAmount, double noiseHz, std::mt19937& rng)
{
    // The pitch glide takes 40% of the drum's length, and the amplitude falls to 1/e in a third of
    // it.
    Buffer body = sineGlide(startHz, endHz, decay * 0.4, decay, decay / 3.0);
    // The noise skin lasts at most 120 ms and is mixed in at noiseAmount.
    Buffer skin = noiseClick(std::min(decay, 0.12), noiseHz, 0.8, rng);
    mixInto(body, skin, 0, static_cast<float>(noiseAmount));
    return body;
}

} // namespace

Buffer renderNote(Instrument instrument, double hz, double gate, float velocity, std::mt19937& rng)
{
    Buffer note;
    switch (instrument) {
    case Instrument::Pad:
        // Fields by position: voices, detune cents, attack, decay, sustain, release, cutoff
        // multiple, attack cutoff multiple, resonance, vibrato Hz, vibrato cents and vibrato
        // delay.
        note = sawStack({3, 14.0, 0.9, 0.5, 0.85, 1.8, 2.2, 0.8, 0.7, 0.25, 3.0, 0.5}, hz, gate, rng);
        break;
    case Instrument::Strings:
        note = sawStack({4, 9.0, 0.35, 0.3, 0.9, 0.9, 3.0, 1.0, 0.6, 5.5, 10.0, 0.3}, hz, gate, rng);
        break;
    case Instrument::Brass:
        note = sawStack({2, 6.0, 0.03, 0.15, 0.8, 0.25, 4.0, 6.0, 0.9, 5.0, 6.0, 0.4}, hz, gate, rng);
        break;
    case Instrument::Harp:
        // Harp and Pluck ring for at least 2.5 s and 0.8 s whatever the gate.
        note = pluckedString(hz, std::max(gate, 2.5), 2.4, 0.55, rng);
        // The loop's first pass is as bright as its noise burst; a body takes the edge off.
        applyFilter(note, Biquad(Biquad::Shape::LowPass, std::min(hz * 16.0, 8000.0), 0.7));
        break;
    case Instrument::Pluck:
        note = pluckedString(hz, std::max(gate, 0.8), 0.6, 0.35, rng);
        applyFilter(note, Biquad(Biquad::Shape::LowPass, std::min(hz * 10.0, 4000.0), 0.7));
        break;
    case Instrument::Bell: {
        // An FM tone at modulator ratio 3.5, plus a pure partial at 2.76 times the pitch (index 0
        // leaves it unmodulated).
        note = fmTone(hz, 3.5, 2.2, 3.0, 1.1, 0.5);
        const Buffer partial = fmTone(hz * 2.76, 1.0, 0.0, 1.2, 0.4, 1.0);
        mixInto(note, partial, 0, 0.25f);
        break;
    }
    case Instrument::Celesta: {
        note = fmTone(hz, 4.0, 1.0, 1.6, 0.6, 0.12);
        const Buffer octave = fmTone(hz * 2.0, 1.0, 0.0, 0.6, 0.2, 1.0);
        mixInto(note, octave, 0, 0.2f);
        break;
    }
    case Instrument::Flute:
        note = flute(hz, gate, velocity, rng);
        break;
    case Instrument::Bass:
        note = bass(hz, gate);
        break;
    case Instrument::Choir:
        note = choir(hz, gate, rng);
        break;
    case Instrument::Drone:
        note = drone(hz, gate, rng);
        break;
    case Instrument::Kick:
        // Kick ignores hz and always glides from 120 to 48 Hz. Shaker also ignores hz.
        note = drum(120.0, 48.0, 0.35, 0.15, 1500.0, rng);
        break;
    case Instrument::FrameDrum:
        note = drum(hz, hz * 0.85, 0.45, 0.5, 900.0, rng);
        break;
    case Instrument::Shaker: {
        note = whiteNoise(0.09, rng);
        applyFilter(note, Biquad(Biquad::Shape::HighPass, 5000.0, 0.7));
        applyEnvelope(note, Curve{{0.0, 0.0}, {0.02, 1.0}, {0.09, 0.0}});
        break;
    }
    case Instrument::Tick: {
        // Three decaying modes at 1, 2.3 and 4.1 times the pitch, with a short band-passed click
        // on top.
        note = struck({{hz, 0.05, 1.0}, {hz * 2.3, 0.03, 0.5}, {hz * 4.1, 0.02, 0.3}}, 0.08, rng);
        const Buffer click = noiseClick(0.01, hz * 3.0, 2.0, rng);
        mixInto(note, click, 0, 0.4f);
        break;
    }
    case Instrument::Timpani: {
        note = drum(hz * 1.05, hz, 1.6, 0.25, 400.0, rng);
        const Buffer overtone = fmTone(hz * 1.5, 1.0, 0.0, 1.2, 0.5, 1.0);
        mixInto(note, overtone, 0, 0.25f);
        break;
    }
    case Instrument::Bubble: {
        note = sineGlide(hz, hz * 2.2, 0.06, 0.09, 0.05);
        break;
    }
    }
    // Brings every instrument to about the same loudness at full velocity, so a track's
    // velocities alone set its balance.
    float calibration = 1.0f;
    switch (instrument) {
    case Instrument::Harp:
        calibration = 5.5f;
        break;
    case Instrument::Pluck:
        calibration = 6.5f;
        break;
    case Instrument::Choir:
        calibration = 2.5f;
        break;
    case Instrument::Drone:
        calibration = 1.5f;
        break;
    default:
        break;
    }
    // Velocity and calibration apply to every instrument here. Instruments not listed in the
    // calibration switch use 1.
    for (float& x : note)
        x *= velocity * calibration;
    return note;
}

} // namespace contentgen::audio
