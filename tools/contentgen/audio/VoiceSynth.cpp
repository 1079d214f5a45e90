/*
 * Renders one call from a VoiceSpec: a sawtooth pulse at a pitch moved by vibrato and a slow
 * random wander is weakened on alternate periods for growl, mixed with high-passed noise and
 * low-passed into the source, which four band-pass formant filters shape before it is summed with
 * a share of the raw source and scaled by the amplitude curve.
 */
#include "audio/VoiceSynth.h"

#include "audio/Biquad.h"

namespace contentgen::audio {

Buffer synthesiseVoice(const VoiceSpec& recipe, std::mt19937& rng)
{
    Buffer out(samplesFor(recipe.seconds), 0.0f);
    std::array<Biquad, 4> formants;
    Biquad sourceTone(Biquad::Shape::LowPass, recipe.sourceToneHz, 0.7);
    Biquad noiseTone(Biquad::Shape::HighPass, 400.0, 0.7);
    double phase = 0.0, subPhase = 0.0, vibPhase = 0.0;
    double wander = 0.0, flutter = 0.0;
    constexpr std::size_t kControlStep = 32;
    double hz = 100.0, amp = 0.0, breath = 0.0, rough = 0.0, vibDepth = 0.0, vibRate = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // Control values are read every 32 samples, starting at sample 0, so none is used before
        // it is set; the formants are retuned at the same moments.
        if (i % kControlStep == 0) {
            hz = recipe.pitchHz.at(t);
            amp = recipe.amplitude.at(t);
            breath = recipe.breath.at(t);
            rough = recipe.roughness.at(t);
            vibRate = recipe.vibratoHz.at(t);
            vibDepth = recipe.vibratoSemitones.at(t);
            for (std::size_t f = 0; f < formants.size(); ++f)
                formants[f].set(Biquad::Shape::BandPass, recipe.formantHz[f].at(t), recipe.formantQ[f]);
            // Slow random walks for a living pitch and a rough amplitude.
            wander = 0.995 * wander + 0.05 * whiteSample(rng);
            flutter = 0.8 * flutter + 0.2 * whiteSample(rng);
        }
        vibPhase += kTwoPi * vibRate / kSampleRate;
        const double semis = vibDepth * std::sin(vibPhase);
        // Example: hz 200 with vibrato at a 0.5-semitone peak gives 200 * 2^(0.5/12) ≈ 205.9 Hz,
        // and jitter 0.01 with wander 1 raises that by a further 1 %.
        const double f0 = hz * std::exp2(semis / 12.0) * (1.0 + recipe.jitter * wander);
        const double dt = f0 / kSampleRate;
        phase += dt;
        // A single subtraction keeps phase in [0, 1) only while f0 stays below the sample rate.
        if (phase >= 1.0)
            phase -= 1.0;
        // The sub-oscillator runs at half f0, so its sine completes one cycle across each pair of
        // pulses.
        subPhase += dt * 0.5;
        if (subPhase >= 1.0)
            subPhase -= 1.0;
        double buzz = (2.0 * phase - 1.0) - polyBlep(phase, dt);
        // Growl: alternate pulses get weaker (a subharmonic) and the level flutters.
        buzz *= 1.0 - rough * (0.5 + 0.5 * std::sin(kTwoPi * subPhase)) * 0.8;
        // With rough 1 the line above swings the gain between 1 and 0.2 over each pair of pulses;
        // this line adds rough * 0.6 times the flutter walk on top.
        buzz *= 1.0 + rough * 0.6 * flutter;
        const double noise = noiseTone.process(whiteSample(rng));
        const double source = sourceTone.process(static_cast<float>((1.0 - breath) * buzz + breath * noise * 1.5));
        double sum = recipe.directGain * source;
        for (std::size_t f = 0; f < formants.size(); ++f)
            sum += recipe.formantGain[f] * formants[f].process(static_cast<float>(source));
        out[i] = static_cast<float>(sum * amp);
    }
    fadeIn(out, 0.003);
    fadeOut(out, 0.01);
    return out;
}

} // namespace contentgen::audio
