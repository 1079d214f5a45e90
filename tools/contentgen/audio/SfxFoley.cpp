// Everyday mechanical sounds: wood, paper, locks, steps, clocks.
#include "audio/SfxRecipes.h"

#include <array>

namespace contentgen::audio {

namespace {

// Stick-slip friction: a train of small pulses whose rate follows `rateHz`, rung through
// the resonances of a wooden board whose pitch follows `pitchScale`.
Buffer creak(double seconds, const Curve& rateHz, const Curve& pitchScale, std::mt19937& rng)
{
    Buffer pulses(samplesFor(seconds), 0.0f);
    double next = 0.0;
    // Pulses are placed one at a time. Each gap is 1/rate scaled by 1 + 0.25·whiteSample, so at 22
    // Hz pulses come roughly 45 ms apart and at 140 Hz roughly 7 ms apart.
    while (next < seconds) {
        const std::size_t at = samplesFor(next);
        // A time just under seconds can map to an index equal to the buffer length, so the index
        // is checked.
        if (at < pulses.size())
            pulses[at] += 0.6f + 0.4f * whiteSample(rng);
        const double rate = rateHz.at(next);
        next += (1.0 + 0.25 * whiteSample(rng)) / rate;
    }
    // Four board resonances, each a base frequency and its mix gain.
    static constexpr std::array<std::pair<double, double>, 4> kBoard{
        {{310.0, 1.0}, {720.0, 0.7}, {1230.0, 0.45}, {2260.0, 0.25}}};
    Buffer out(pulses.size(), 0.0f);
    for (const auto& [hz, gain] : kBoard) {
        Buffer band = pulses;
        Curve corner;
        // The band centre is sampled from pitchScale every 50 ms, one step past seconds so the
        // sweep still covers the last samples.
        for (double t = 0.0; t <= seconds + 0.05; t += 0.05)
            corner.add(t, hz * pitchScale.at(t));
        applySweep(band, Biquad::Shape::BandPass, corner, 18.0);
        mixInto(out, band, 0, static_cast<float>(gain));
    }
    // The band-passes' skirts let each pulse's click through; wood does not ring that high.
    applyFilter(out, Biquad(Biquad::Shape::LowPass, 3500.0, 0.7));
    // A second identical stage steepens the roll-off above 3.5 kHz.
    applyFilter(out, Biquad(Biquad::Shape::LowPass, 3500.0, 0.7));
    return out;
}

Buffer footStep(double heelGain, std::mt19937& rng)
{
    // A gliding low sine plus low-passed noise make the heel thud, which heelGain scales as a
    // whole. The scuff starts 45 ms later at a fixed 0.18.
    Buffer step = sineGlide(95.0, 60.0, 0.03, 0.09, 0.04);
    Buffer heel = noiseBurst(0.07, Biquad(Biquad::Shape::LowPass, 450.0, 0.8), rng);
    mixInto(step, heel, 0, 1.4f);
    Buffer scuff = whiteNoise(0.12, rng);
    applyFilter(scuff, Biquad(Biquad::Shape::BandPass, 1500.0, 1.2));
    applyFilter(scuff, Biquad(Biquad::Shape::LowPass, 4500.0, 0.7));
    applyEnvelope(scuff, Curve{{0.0, 0.0}, {0.01, 1.0}, {0.12, 0.0}});
    Buffer out;
    addAt(out, step, 0.0, static_cast<float>(heelGain));
    addAt(out, scuff, 0.045, 0.18f);
    return out;
}

Buffer pageRustle(std::mt19937& rng)
{
    Buffer paper = whiteNoise(0.6, rng);
    applySweep(paper, Biquad::Shape::BandPass, Curve{{0.0, 1200.0}, {0.3, 3800.0}, {0.6, 2200.0}}, 0.7);
    // Crackle: the sheet's stiffness makes the noise come in uneven bursts.
    double crackle = 0.0;
    // The level is redrawn every 220 samples and held in between, so the noise comes in stepped
    // bursts, never below 0.45.
    for (std::size_t i = 0; i < paper.size(); ++i) {
        if (i % 220 == 0)
            crackle = 0.45 + 0.55 * std::abs(whiteSample(rng));
        paper[i] *= static_cast<float>(crackle);
    }
    applyEnvelope(paper, Curve{{0.0, 0.0}, {0.12, 0.5}, {0.3, 1.0}, {0.42, 0.6}, {0.6, 0.0}});
    applyFilter(paper, Biquad(Biquad::Shape::LowPass, 7000.0, 0.7));
    // A low noise thump at 0.4 s for the sheet landing.
    Buffer flap = noiseBurst(0.12, Biquad(Biquad::Shape::LowPass, 500.0, 0.7), rng);
    addAt(paper, flap, 0.4, 1.2f);
    return paper;
}

} // namespace

Buffer woodCreak(std::mt19937& rng)
{
    Buffer out = silence(1.0);
    // The friction rate rises 22→60→140 pulses per second while the resonances move from 0.8 to
    // 1.5 times their base. For example, the 310 Hz band goes from 248 to 465 Hz.
    Buffer board = creak(0.93, Curve{{0.0, 22.0}, {0.5, 60.0}, {0.93, 140.0}}, Curve{{0.0, 0.8}, {0.93, 1.5}}, rng);
    applyEnvelope(board, Curve{{0.0, 0.0}, {0.12, 0.8}, {0.5, 1.0}, {0.8, 0.7}, {0.93, 0.0}});
    applyFilter(board, Biquad(Biquad::Shape::LowShelf, 220.0, 0.7, 8.0));
    // Placed at 1.0 s, the end of the one-second lead-in.
    addAt(out, board, 1.0);
    return out;
}

Buffer doorLock(std::mt19937& rng)
{
    Buffer out = silence(0.52);
    // A high latch tick with a click at 0.02 s, a soft slide at 0.16 s, then the heavier bolt with
    // its click at 0.26 s.
    addAt(out, struck({{2850, 0.04, 0.5}, {4130, 0.03, 0.4}, {5620, 0.02, 0.3}}, 0.06, rng), 0.02);
    addAt(out, noiseClick(0.004, 3500, 1.0, rng), 0.02, 0.8f);
    Buffer slide = whiteNoise(0.1, rng);
    applyFilter(slide, Biquad(Biquad::Shape::BandPass, 2600.0, 2.0));
    applyFilter(slide, Biquad(Biquad::Shape::LowPass, 5000.0, 0.7));
    applyEnvelope(slide, Curve{{0.0, 0.0}, {0.05, 0.15}, {0.1, 0.0}});
    addAt(out, slide, 0.16);
    addAt(out, struck({{190, 0.12, 0.9}, {430, 0.1, 0.6}, {1170, 0.08, 0.4}, {2640, 0.05, 0.3}}, 0.2, rng), 0.26);
    addAt(out, noiseClick(0.01, 1800, 0.8, rng), 0.26, 1.2f);
    addRoom(out, 0.35, 0.5, 0.25f);
    return out;
}

Buffer pageTurn(std::mt19937& rng)
{
    Buffer out = pageRustle(rng);
    // The rustle is fitted to exactly 0.65 s worth of samples.
    fitLength(out, samplesFor(0.65));
    return out;
}

Buffer pageTurnDelayed(std::mt19937& rng)
{
    Buffer out = silence(2.0);
    // The same rustle, starting after two seconds of silence.
    addAt(out, pageRustle(rng), 2.0);
    return out;
}

Buffer footSteps(std::mt19937& rng)
{
    // Two steps per repeat, evenly spaced so the loading screen's repeats stay in stride.
    Buffer out = silence(1.198);
    addAt(out, footStep(1.0, rng), 0.0);
    // 1.198 / 2 = 0.599, so the second step falls halfway and the next repeat's first step comes
    // another 0.599 s later. The second step is slightly softer.
    addAt(out, footStep(0.85, rng), 0.599);
    addRoom(out, 0.45, 0.6, 0.3f);
    return out;
}

Buffer barnDoorClose(std::mt19937& rng)
{
    Buffer out = silence(1.1);
    Buffer roll = whiteNoise(0.65, rng);
    applyFilter(roll, Biquad(Biquad::Shape::LowPass, 320.0, 0.9));
    // Wheels running over an uneven rail.
    double bump = 0.0;
    for (std::size_t i = 0; i < roll.size(); ++i) {
        // The level is redrawn every 1800 samples and held, giving the slow bumps of the wheels.
        if (i % 1800 == 0)
            bump = 0.5 + 0.5 * std::abs(whiteSample(rng));
        roll[i] *= static_cast<float>(bump);
    }
    applyEnvelope(roll, Curve{{0.0, 0.0}, {0.15, 1.0}, {0.6, 1.0}, {0.65, 0.3}});
    addAt(out, roll, 0.0, 1.5f);
    Buffer groan = creak(0.5, Curve{{0.0, 40.0}, {0.5, 70.0}}, Curve{{0.0, 0.6}, {0.5, 0.7}}, rng);
    applyEnvelope(groan, Curve{{0.0, 0.0}, {0.2, 0.6}, {0.5, 0.0}});
    addAt(out, groan, 0.1, 0.6f);
    // At 0.66 s the door hits its stop: struck modes from 82 Hz up, plus a low-passed noise slam
    // at the same moment.
    addAt(out,
          struck({{82, 0.45, 1.0}, {158, 0.35, 0.8}, {305, 0.25, 0.6}, {612, 0.15, 0.4}, {1090, 0.1, 0.3}}, 0.45, rng),
          0.66);
    Buffer slam = noiseBurst(0.05, Biquad(Biquad::Shape::LowPass, 2000.0, 0.7), rng);
    addAt(out, slam, 0.66, 1.5f);
    for (double at : {0.78, 0.86, 0.91})
        addAt(out, struck({{1400 + 300 * whiteSample(rng), 0.03, 0.2}}, 0.04, rng), at);
    addRoom(out, 0.6, 0.5, 0.35f);
    return out;
}

Buffer keyInsert(std::mt19937& rng)
{
    Buffer out = silence(0.7);
    Buffer scrape = whiteNoise(0.42, rng);
    applySweep(scrape, Biquad::Shape::BandPass, Curve{{0.0, 3400.0}, {0.42, 4600.0}}, 3.0);
    applyFilter(scrape, Biquad(Biquad::Shape::LowPass, 6000.0, 0.7));
    applyEnvelope(scrape, Curve{{0.0, 0.0}, {0.05, 0.2}, {0.35, 0.25}, {0.42, 0.0}});
    addAt(out, scrape, 0.04);
    double at = 0.09;
    // Five pin clicks start at 0.09 s, about 65 ms apart with random jitter and randomly scaled
    // pitch, so the nominal last pin falls near 0.35 s.
    for (int pin = 0; pin < 5; ++pin) {
        const double pitch = 1.0 + 0.06 * whiteSample(rng);
        addAt(out,
              struck({{3200 * pitch, 0.025, 0.5}, {4700 * pitch, 0.02, 0.35}, {6900 * pitch, 0.015, 0.2}}, 0.04, rng),
              at);
        at += 0.065 + 0.012 * whiteSample(rng);
    }
    // The lock turns at 0.49 s, after the pins.
    addAt(out, struck({{210, 0.08, 0.7}, {920, 0.07, 0.6}, {2130, 0.06, 0.4}, {3420, 0.04, 0.3}}, 0.15, rng), 0.49);
    addAt(out, noiseClick(0.006, 2500, 1.0, rng), 0.49, 0.8f);
    addRoom(out, 0.3, 0.5, 0.2f);
    return out;
}

Buffer clockTick(std::mt19937& rng)
{
    Buffer out = silence(1.0);
    const std::vector<Mode> caseModes{{420, 0.18, 0.25}, {690, 0.14, 0.18}};
    // Tick at 0 s and tock at 0.5 s. The tock's modes are 0.8 of the tick's (2600 Hz becomes 2080
    // Hz). The case modes and their gains are the same for both.
    for (const auto& [at, pitch] : {std::pair{0.0, 1.0}, std::pair{0.5, 0.8}}) {
        addAt(out,
              struck({{2600 * pitch, 0.03, 0.6},
                      {4300 * pitch, 0.025, 0.4},
                      {6100 * pitch, 0.02, 0.25},
                      {900 * pitch, 0.05, 0.5}},
                     0.08, rng),
              at);
        addAt(out, struck(caseModes, 0.2, rng), at);
        addAt(out, noiseClick(0.003, 5000 * pitch, 1.5, rng), at, 0.6f);
    }
    addRoom(out, 0.3, 0.5, 0.15f);
    return out;
}

Buffer cuckooWinding(std::mt19937& rng)
{
    Buffer out = silence(1.0);
    // Two turns of the key with a regrip between them; the ratchet clicks tighten as it winds.
    auto turn = [&](double from, double to, double pitch) {
        for (double at = from; at < to; at += 0.046 + 0.006 * whiteSample(rng)) {
            const double p = pitch * (1.0 + 0.03 * whiteSample(rng));
            addAt(out,
                  struck({{1850 * p, 0.014, 0.5}, {3120 * p, 0.012, 0.35}, {4900 * p, 0.01, 0.2}, {620 * p, 0.03, 0.3}},
                         0.04, rng),
                  at);
            addAt(out, noiseClick(0.002, 4000, 1.0, rng), at, 0.4f);
        }
    };
    turn(0.0, 0.42, 1.0);
    // The regrip leaves a 0.1 s gap, and the second turn is pitched 6% higher.
    turn(0.52, 0.96, 1.06);
    addRoom(out, 0.3, 0.5, 0.2f);
    return out;
}

Buffer archery(std::mt19937& rng)
{
    Buffer out = silence(0.994);
    // The bowstring twang at 98 Hz with a release click, and the arrow's whoosh from 0.06 s.
    Buffer twang = pluckedString(98.0, 0.4, 0.3, 0.7, rng);
    addAt(out, twang, 0.0, 0.9f);
    addAt(out, noiseClick(0.008, 1200, 0.8, rng), 0.0, 0.8f);
    Buffer flight = whiteNoise(0.5, rng);
    applySweep(flight, Biquad::Shape::BandPass, Curve{{0.0, 1600.0}, {0.25, 1200.0}, {0.5, 800.0}}, 2.5);
    applyFilter(flight, Biquad(Biquad::Shape::LowPass, 3000.0, 0.7));
    applyEnvelope(flight, Curve{{0.0, 0.0}, {0.2, 0.3}, {0.28, 0.35}, {0.5, 0.05}});
    addAt(out, flight, 0.06);
    // The impact at 0.6 s, then the shaft's low quiver from 0.62 s at 0.35 gain.
    addAt(out, struck({{180, 0.15, 1.0}, {355, 0.12, 0.6}, {910, 0.08, 0.4}, {1720, 0.05, 0.3}}, 0.3, rng), 0.6);
    addAt(out, noiseClick(0.012, 1500, 0.7, rng), 0.6, 1.2f);
    // The shaft quivers after it strikes.
    Buffer quiver = sineGlide(62.0, 58.0, 0.3, 0.36, 0.3);
    Buffer wobble = fmTone(310.0, 0.2, 1.0, 0.36, 0.25, 0.3);
    mixInto(quiver, wobble, 0, 0.5f);
    addAt(out, quiver, 0.62, 0.35f);
    addRoom(out, 0.4, 0.5, 0.2f);
    return out;
}

Buffer insectFootstep(std::mt19937& rng)
{
    Buffer out = silence(0.051);
    float gain = 1.0f;
    // Four taps whose gains fall as 1, 0.7, 0.49 and 0.343.
    for (double at : {0.0, 0.012, 0.027, 0.038}) {
        addAt(out, noiseClick(0.004, 6500 + 800 * whiteSample(rng), 3.0, rng), at, gain);
        gain *= 0.7f;
    }
    return out;
}

Buffer guiroReverse(std::mt19937& rng)
{
    // A scrape down the ridges, played backwards: it swells and stops short.
    Buffer scrape = silence(0.13);
    double at = 0.0;
    float gain = 1.0f;
    // Ridges every 8.5 ms while at < 0.11, which gives 13 ridges (the last at 0.102 s). Each is
    // 0.93 as loud as the one before, so the last is about 0.42 of the first.
    while (at < 0.11) {
        Buffer ridge = noiseClick(0.02, 2600, 3.0, rng);
        mixInto(ridge, struck({{1150, 0.02, 0.4}}, 0.02, rng), 0, 1.0f);
        addAt(scrape, ridge, at, gain);
        at += 0.0085;
        gain *= 0.93f;
    }
    // Trimmed to 0.126 s and then reversed, so the quietest ridge comes first and the first,
    // loudest ridge lands at the very end. The 3 ms fade keeps that abrupt end from clicking.
    fitLength(scrape, samplesFor(0.126));
    reverse(scrape);
    fadeOut(scrape, 0.003);
    return scrape;
}

Buffer typewriterReturn(std::mt19937& rng)
{
    Buffer out = silence(0.344);
    addAt(out, fmTone(2750.0, 1.41, 1.2, 0.3, 0.25, 0.05), 0.0, 0.5f);
    // Carriage ratchet clicks every 16 ms from 0.03 s up to 0.27 s, under a soft sliding noise.
    for (double at = 0.03; at < 0.27; at += 0.016)
        addAt(out, noiseClick(0.006, 2200, 1.5, rng), at, 0.35f);
    Buffer slide = whiteNoise(0.25, rng);
    applyFilter(slide, Biquad(Biquad::Shape::BandPass, 1200.0, 1.0));
    applyEnvelope(slide, Curve{{0.0, 0.0}, {0.05, 0.3}, {0.25, 0.15}});
    addAt(out, slide, 0.03);
    // The carriage hits its stop at 0.28 s, just after the ratchet ends.
    addAt(out, struck({{290, 0.05, 0.8}, {810, 0.04, 0.5}, {1900, 0.03, 0.3}}, 0.06, rng), 0.28);
    addAt(out, noiseClick(0.008, 1500, 0.8, rng), 0.28, 0.8f);
    return out;
}

Buffer typewriterSpace(std::mt19937& rng)
{
    Buffer out = silence(0.16);
    // A low thump with a click at 0 s, and a faint high ring 60 ms later.
    addAt(out, struck({{175, 0.05, 0.8}, {430, 0.04, 0.6}, {920, 0.03, 0.4}}, 0.08, rng), 0.0);
    addAt(out, noiseClick(0.01, 1500, 0.9, rng), 0.0, 1.0f);
    addAt(out, struck({{2400, 0.02, 0.2}, {3300, 0.015, 0.15}}, 0.03, rng), 0.06);
    return out;
}

} // namespace contentgen::audio
