// Magical, musical and cinematic effects.
#include "audio/SfxRecipes.h"

#include <algorithm>

namespace contentgen::audio {

namespace {

// A bright FM sparkle: short, glassy, with a metallic edge.
Buffer sparkle(double hz, double seconds)
{
    // Index falls with pitch so the sidebands stay well under the top of the band.
    const double index = std::clamp(2500.0 / hz, 0.2, 1.2);
    // The index is 2500/hz held to 0.2..1.2: a 440 Hz sparkle gets 5.7, cut to 1.2; a 5000 Hz one
    // gets 0.5; anything above 12500 Hz stays at 0.2. The last two timing arguments are half and a
    // fifth of the length, so shorter sparkles keep the same shape.
    return fmTone(hz, 1.41, index, seconds, seconds * 0.5, seconds * 0.2);
}

// White noise through a band-pass whose centre follows centreHz over time, then shaped by the
// level curve; both curves count seconds from the start of this buffer, and every caller ends them
// at `seconds`.
Buffer whoosh(double seconds, const Curve& centreHz, const Curve& level, std::mt19937& rng)
{
    Buffer air = whiteNoise(seconds, rng);
    applySweep(air, Biquad::Shape::BandPass, centreHz, 1.6);
    applyEnvelope(air, level);
    return air;
}

// Notes of a scale (semitone steps from the root) spread over octaves.
double scaleNote(double root, const std::vector<int>& steps, int degree)
{
    const int size = static_cast<int>(steps.size());
    // Octave is floor division, so negative degrees fall into lower octaves: with five steps,
    // degree -1 gives octave -1 and within 4, so root - 12 + 9, and degree 7 gives octave 1 and
    // within 2, so root + 16. steps must be non-empty, and the result is a MIDI number.
    const int octave = degree >= 0 ? degree / size : -((-degree + size - 1) / size);
    const int within = degree - octave * size;
    return root + 12.0 * octave + steps[static_cast<std::size_t>(within)];
}

// Semitone offsets within one octave; scaleNote carries degrees past the last entry into the next
// octave.
const std::vector<int> kMajorPentatonic{0, 2, 4, 7, 9};
const std::vector<int> kMajor{0, 2, 4, 5, 7, 9, 11};

// Every chord note starts at 0 and is held until peakAt; the envelope then builds slowly to a
// quarter by 60% of peakAt, leaps to full at peakAt, halves within 0.1 s and fades to silence at
// `seconds`. With peakAt 4.6 those points fall at 2.76, 4.6 and 4.7 s.
Buffer swell(double seconds, double peakAt, const std::vector<double>& chordMidi, Instrument instrument,
             std::mt19937& rng)
{
    Buffer out = silence(seconds);
    for (double midi : chordMidi)
        addNote(out, instrument, midi, 0.0, peakAt, 0.5f, rng);
    applyEnvelope(out, Curve{{0.0, 0.0}, {peakAt * 0.6, 0.25}, {peakAt, 1.0}, {peakAt + 0.1, 0.5}, {seconds, 0.0}});
    return out;
}

// A sine dropping from 72 to 32 Hz, with 0.2 s of low-passed noise mixed at 0.8 over its first
// samples for the attack.
Buffer boom(double seconds, std::mt19937& rng)
{
    Buffer out = sineGlide(72.0, 32.0, 0.6, seconds, seconds * 0.5);
    Buffer crack = noiseBurst(0.2, Biquad(Biquad::Shape::LowPass, 2800.0, 0.7), rng);
    mixInto(out, crack, 0, 0.8f);
    return out;
}

} // namespace

Buffer magicWand(std::mt19937& rng)
{
    Buffer out = silence(1.27);
    // Sparkles climbing a pentatonic scale, thickening and then thinning out.
    for (int k = 0; k < 34; ++k) {
        // Onsets are spread evenly over the first 0.9 s with a small random jitter; std::max stops
        // a jittered start from going below zero.
        const double at = 0.9 * k / 34.0 + 0.01 * whiteSample(rng);
        // Climbs one scale degree every three sparkles plus a random offset: with no offset, k=0
        // lands on degree 5, MIDI 84, and k=33 on degree 16, MIDI 110.
        const int degree = 5 + k / 3 + static_cast<int>(2.0 * whiteSample(rng));
        const double midi = scaleNote(72.0, kMajorPentatonic, degree);
        // Gain follows half a sine over the run: 0.35 at the first sparkle, 0.6 at k=17, falling
        // back toward 0.35 at the end.
        const float gain = static_cast<float>(0.35 + 0.25 * std::sin(kPi * k / 34.0));
        addAt(out, sparkle(midiToHz(midi), 0.25), std::max(0.0, at), gain);
    }
    addAt(out, whoosh(1.1, Curve{{0.0, 2000.0}, {1.1, 7000.0}}, Curve{{0.0, 0.0}, {0.5, 0.25}, {1.1, 0.0}}, rng), 0.0);
    addRoom(out, 0.7, 0.3, 0.5f);
    endAt(out, 1.27, 0.15);
    return out;
}

Buffer fanfare(std::mt19937& rng)
{
    Buffer out = silence(3.39);
    // Start and held length in seconds, then the upper and lower MIDI notes of each two-voice
    // brass hit.
    struct Hit {
        double at, gate, top, lower;
    };
    const std::vector<Hit> hits{{0.0, 0.13, 67, 64},  {0.16, 0.13, 67, 64}, {0.32, 0.13, 67, 64}, {0.48, 0.42, 72, 67},
                                {0.98, 0.18, 76, 72}, {1.2, 0.18, 74, 71},  {1.42, 0.2, 76, 72}};
    for (const Hit& hit : hits) {
        addNote(out, Instrument::Brass, hit.top, hit.at, hit.gate, 0.8f, rng);
        addNote(out, Instrument::Brass, hit.lower, hit.at, hit.gate, 0.6f, rng);
    }
    // The closing chord at 1.66 s; only the low note at 48 gets the louder 0.8 velocity.
    for (double midi : {48.0, 60.0, 64.0, 67.0, 72.0, 79.0})
        addNote(out, Instrument::Brass, midi, 1.66, 1.25, midi < 55 ? 0.8f : 0.6f, rng);
    addNote(out, Instrument::Timpani, 43.0, 1.66, 0.5, 0.9f, rng);
    addNote(out, Instrument::Timpani, 36.0, 0.48, 0.5, 0.6f, rng);
    // Snare roll under the final chord.
    for (double at = 1.66; at < 2.8; at += 0.035) {
        Buffer snare = noiseBurst(0.05, Biquad(Biquad::Shape::BandPass, 2500.0, 0.8), rng);
        // Bursts every 35 ms from 1.66 s to just under 2.8 s, about 33 of them; the gain falls
        // linearly from 0.12 and would reach zero at 2.96 s, so the last burst is near 0.017.
        addAt(out, snare, at, 0.12f * static_cast<float>(1.0 - (at - 1.66) / 1.3));
    }
    addRoom(out, 0.75, 0.4, 0.35f);
    endAt(out, 3.39, 0.4);
    return out;
}

Buffer magicAlert18(std::mt19937& rng)
{
    Buffer out = silence(1.1);
    // A quick rising arpeggio of glassy notes.
    const std::vector<double> notes{81, 85, 88, 93, 97};
    // Five notes 55 ms apart, the last at 0.22 s; the sparkle at 0.3 s sits two octaves above the
    // lowest note.
    for (std::size_t i = 0; i < notes.size(); ++i)
        addNote(out, Instrument::Celesta, notes[i], 0.055 * static_cast<double>(i), 0.3, 0.7f, rng);
    addAt(out, sparkle(midiToHz(105), 0.3), 0.3, 0.2f);
    echo(out, 0.12, 0.35f, 3, 0.6f);
    addRoom(out, 0.6, 0.3, 0.3f);
    // Sets the length to the sample count for 1.1 s once the echo is in, before the room is added.
    fitLength(out, samplesFor(1.1));
    return out;
}

Buffer magicAlert19(std::mt19937& rng)
{
    Buffer out = silence(1.2);
    // A glassy shimmer swells into two bell strikes a fourth apart.
    Buffer shimmer = silence(0.5);
    for (double midi : {88.0, 95.0, 100.0}) {
        Buffer tone = fmTone(midiToHz(midi), 1.0, 0.3, 0.5, 2.0, 1.0);
        // A 13 Hz tremolo swings each tone's gain between 0 and 1, so the shimmer pulses rather
        // than holds.
        for (std::size_t i = 0; i < tone.size(); ++i)
            tone[i] *= static_cast<float>(0.5 + 0.5 * std::sin(kTwoPi * 13.0 * static_cast<double>(i) / kSampleRate));
        mixInto(shimmer, tone, 0, 0.2f);
    }
    applyEnvelope(shimmer, Curve{{0.0, 0.0}, {0.3, 1.0}, {0.5, 0.0}});
    addAt(out, shimmer, 0.0);
    // The bells enter at 0.28 and 0.4 s, as the shimmer's envelope peaks at 0.3 s and fades out by
    // 0.5 s.
    addNote(out, Instrument::Bell, 84.0, 0.28, 0.5, 0.6f, rng);
    addNote(out, Instrument::Bell, 89.0, 0.4, 0.5, 0.6f, rng);
    addRoom(out, 0.65, 0.3, 0.3f);
    endAt(out, 1.2, 0.3);
    return out;
}

// Draws no random numbers, so its output does not depend on the generator's state.
Buffer magicChimeEcho(std::mt19937& /*rng*/)
{
    Buffer out = silence(1.6);
    // A short-lived strike, so each echo is heard as its own chime.
    addAt(out, fmTone(midiToHz(91.0), 3.5, 1.6, 0.5, 0.22, 0.1), 0.0, 0.7f);
    addAt(out, fmTone(midiToHz(98.0), 3.5, 1.2, 0.4, 0.18, 0.1), 0.0, 0.4f);
    echo(out, 0.16, 0.55f, 7, 0.55f);
    // The length is fixed to 1.6 s before addRoom, so the reverb works on the final-length buffer.
    fitLength(out, samplesFor(1.6));
    addRoom(out, 0.5, 0.3, 0.2f);
    endAt(out, 1.6, 0.25);
    return out;
}

Buffer powerUp16(std::mt19937& rng)
{
    const double length = 3.714;
    Buffer out = silence(length);
    // A chord that climbs an octave with its filter opening, arpeggios speeding up above it.
    for (double base : {48.0, 55.0, 64.0}) {
        Buffer riser = silence(2.2);
        double phase = 0.0;
        for (std::size_t i = 0; i < riser.size(); ++i) {
            const double t = static_cast<double>(i) / kSampleRate;
            // Phase is accumulated sample by sample because the frequency keeps changing, rising
            // 12 semitones over 2.2 s; adding each step's increment keeps the wave continuous.
            phase += kTwoPi * midiToHz(base + 12.0 * t / 2.2) / kSampleRate;
            // Fundamental plus the second and third harmonics at 0.5 and 0.3.
            riser[i] = static_cast<float>(std::sin(phase) + 0.5 * std::sin(2 * phase) + 0.3 * std::sin(3 * phase));
        }
        applyEnvelope(riser, Curve{{0.0, 0.0}, {1.8, 0.6}, {2.2, 0.0}});
        addAt(out, riser, 0.0, 0.25f);
    }
    double at = 0.1, gap = 0.16;
    int degree = 0;
    // The gap starts at 0.16 s and shrinks by 7% per note down to a 0.05 s floor: notes fall at
    // 0.1, 0.26, about 0.41 s and so on until 2.15 s, where the pad chord and bells take over.
    // degree % 14 wraps after two octaves of the major scale above 72.
    while (at < 2.15) {
        addAt(out, sparkle(midiToHz(scaleNote(72.0, kMajor, degree % 14)), 0.2), at, 0.3f);
        at += gap;
        gap = std::max(0.05, gap * 0.93);
        ++degree;
    }
    for (double midi : {60.0, 67.0, 72.0, 76.0, 79.0, 84.0})
        addNote(out, Instrument::Pad, midi, 2.15, 1.0, 0.45f, rng);
    addNote(out, Instrument::Bell, 96.0, 2.15, 0.5, 0.5f, rng);
    addNote(out, Instrument::Bell, 91.0, 2.2, 0.5, 0.4f, rng);
    addRoom(out, 0.7, 0.3, 0.35f);
    endAt(out, length, 0.5);
    return out;
}

Buffer magicAlertWhoosh(std::mt19937& rng)
{
    Buffer out = silence(3.0);
    for (int i = 0; i < 3; ++i)
        addNote(out, Instrument::Bell, 79.0 + 5.0 * i, 0.09 * i, 0.4, 0.55f, rng);
    addAt(out,
          whoosh(2.4, Curve{{0.0, 300.0}, {1.2, 4200.0}, {2.4, 700.0}},
                 Curve{{0.0, 0.0}, {1.2, 1.0}, {1.6, 0.7}, {2.4, 0.0}}, rng),
          0.55, 0.8f);
    // A low rise from 80 to 170 Hz placed at 0.6 s; its envelope peaks 1 s in, at 1.6 s overall,
    // near the whoosh's peak at 1.75 s (0.55 + 1.2).
    Buffer rise = sineGlide(80.0, 170.0, 1.2, 2.0, 1.2);
    applyEnvelope(rise, Curve{{0.0, 0.0}, {1.0, 1.0}, {2.0, 0.0}});
    addAt(out, rise, 0.6, 0.5f);
    addRoom(out, 0.7, 0.4, 0.3f);
    endAt(out, 3.0, 0.3);
    return out;
}

Buffer dramaSweep13(std::mt19937& rng)
{
    const double length = 6.822, peak = 4.6;
    Buffer out = swell(length, peak, {38, 45, 50, 53, 57, 62}, Instrument::Strings, rng);
    addAt(out,
          whoosh(peak + 0.3, Curve{{0.0, 200.0}, {peak, 6000.0}, {peak + 0.3, 3000.0}},
                 Curve{{0.0, 0.0}, {peak * 0.8, 0.4}, {peak, 1.0}, {peak + 0.3, 0.0}}, rng),
          0.0, 0.7f);
    // Reversed cymbal into the hit.
    Buffer cymbal = noiseBurst(1.5, Biquad(Biquad::Shape::HighPass, 4000.0, 0.7), rng);
    // Reversed so the burst swells rather than dies away; starting it 1.5 s before the peak puts
    // its end exactly on the hit at 4.6 s.
    reverse(cymbal);
    addAt(out, cymbal, peak - 1.5, 0.35f);
    // The boom, timpani and both brass notes all start at the peak, where the swell and whoosh
    // crest.
    addAt(out, boom(2.0, rng), peak, 1.0f);
    addNote(out, Instrument::Timpani, 38.0, peak, 0.5, 0.8f, rng);
    addNote(out, Instrument::Brass, 50.0, peak, 1.2, 0.5f, rng);
    addNote(out, Instrument::Brass, 57.0, peak, 1.2, 0.4f, rng);
    addRoom(out, 0.85, 0.4, 0.4f);
    endAt(out, length, 0.6);
    return out;
}

Buffer dramaSweep15(std::mt19937& rng)
{
    const double length = 5.677, peak = 3.5;
    Buffer out = swell(length, peak, {36, 48, 51, 55, 60}, Instrument::Choir, rng);
    // Both swells share the same peak, so choir and strings crest together at 3.5 s.
    Buffer strings = swell(length, peak, {44, 56, 60, 63}, Instrument::Strings, rng);
    mixInto(out, strings, 0, 0.6f);
    // The air rushes in and falls away after the hit.
    addAt(out,
          whoosh(length, Curve{{0.0, 400.0}, {peak, 5000.0}, {length, 250.0}},
                 Curve{{0.0, 0.0}, {peak, 1.0}, {peak + 0.8, 0.4}, {length, 0.0}}, rng),
          0.0, 0.6f);
    addAt(out, boom(2.0, rng), peak, 0.9f);
    addNote(out, Instrument::Timpani, 36.0, peak, 0.5, 0.9f, rng);
    addNote(out, Instrument::Timpani, 36.0, peak + 0.18, 0.5, 0.5f, rng);
    addRoom(out, 0.85, 0.5, 0.4f);
    endAt(out, length, 0.6);
    return out;
}

Buffer harpFlourish(std::mt19937& rng)
{
    Buffer out = silence(3.26);
    // An upward glissando that lands on a ringing chord.
    double at = 0.0, gap = 0.07;
    // Fifteen degrees of the major scale from 55, ending on degree 14, MIDI 79, two octaves up;
    // each gap is 4% shorter than the last, so the run takes about 0.80 s and the chord lands near
    // 0.85 s.
    for (int degree = 0; degree < 15; ++degree) {
        addNote(out, Instrument::Harp, scaleNote(55.0, kMajor, degree), at, 0.1, 0.55f, rng);
        at += gap;
        gap *= 0.96;
    }
    for (double midi : {67.0, 74.0, 79.0, 83.0})
        addNote(out, Instrument::Harp, midi, at + 0.05, 0.1, 0.5f, rng);
    addRoom(out, 0.7, 0.4, 0.35f);
    endAt(out, 3.26, 0.5);
    return out;
}

Buffer powerUp37(std::mt19937& rng)
{
    Buffer out = silence(1.477);
    // Quick bright climb, like a coin's reward, then a held shimmer.
    const std::vector<double> climb{72, 76, 79, 84, 88, 91, 96};
    // Seven blips 55 ms apart, the last at 0.33 s, just before the celesta chord at 0.4 s.
    for (std::size_t i = 0; i < climb.size(); ++i) {
        Buffer blip = fmTone(midiToHz(climb[i]), 1.0, 2.5, 0.16, 0.12, 0.08);
        addAt(out, blip, 0.055 * static_cast<double>(i), 0.4f);
    }
    for (double midi : {84.0, 88.0, 91.0})
        addNote(out, Instrument::Celesta, midi, 0.4, 0.6, 0.5f, rng);
    echo(out, 0.11, 0.3f, 3, 0.7f);
    fitLength(out, samplesFor(1.477));
    addRoom(out, 0.55, 0.3, 0.25f);
    endAt(out, 1.477, 0.3);
    return out;
}

Buffer cinematicImpact(std::mt19937& rng)
{
    Buffer out = silence(2.409);
    addAt(out, boom(2.3, rng), 0.01);
    // An anvil-like inharmonic ring gives the hit its weight.
    addAt(out,
          struck({{211, 1.4, 0.3}, {337, 1.2, 0.25}, {523, 1.0, 0.2}, {811, 0.8, 0.15}, {1243, 0.6, 0.1}}, 2.0, rng),
          0.01);
    addNote(out, Instrument::Timpani, 33.0, 0.01, 0.4, 0.8f, rng);
    addRoom(out, 0.85, 0.4, 0.45f);
    endAt(out, 2.409, 0.5);
    return out;
}

} // namespace contentgen::audio
