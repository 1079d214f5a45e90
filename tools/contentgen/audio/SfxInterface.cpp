// Short interface sounds: taps, clicks, blips.
#include "audio/SfxRecipes.h"

namespace contentgen::audio {

Buffer lowTap(std::mt19937& rng)
{
    Buffer out = sineGlide(170.0, 65.0, 0.015, 0.023, 0.014);
    addAt(out, noiseClick(0.003, 2500, 1.0, rng), 0.0, 0.3f);
    applyFilter(out, Biquad(Biquad::Shape::LowShelf, 150.0, 0.7, 6.0));
    fadeOut(out, 0.004);
    return out;
}

Buffer futureTechInterface(std::mt19937& rng)
{
    Buffer out = silence(0.42);
    addAt(out, fmTone(1200.0, 2.0, 1.5, 0.06, 0.04, 0.05), 0.0, 0.6f);
    addAt(out, fmTone(1800.0, 2.0, 1.5, 0.06, 0.04, 0.05), 0.065, 0.6f);
    // Descending chirp chopped by a fast tremolo: the "processing" part.
    Buffer chirp = sineGlide(2600.0, 700.0, 0.22, 0.25, 0.2);
    for (std::size_t i = 0; i < chirp.size(); ++i)
        chirp[i] *= static_cast<float>(0.6 + 0.4 * std::sin(kTwoPi * 45.0 * static_cast<double>(i) / kSampleRate));
    addAt(out, chirp, 0.13, 0.5f);
    echo(out, 0.09, 0.3f, 2, 0.7f);
    fitLength(out, samplesFor(0.42));
    (void)rng;
    return out;
}

Buffer uiClick(std::mt19937& rng)
{
    Buffer out = struck({{2200, 0.012, 0.6}, {3700, 0.01, 0.4}}, 0.045, rng);
    addAt(out, noiseClick(0.002, 4000, 1.0, rng), 0.0, 0.8f);
    return out;
}

Buffer boop(std::mt19937& rng)
{
    // Round, falling, a little disappointed.
    Buffer out = sineGlide(560.0, 360.0, 0.12, 0.372, 0.2);
    Buffer body = sineGlide(1120.0, 720.0, 0.12, 0.372, 0.08);
    mixInto(out, body, 0, 0.2f);
    applyEnvelope(out, Curve{{0.0, 0.0}, {0.012, 1.0}, {0.372, 0.6}});
    applyFilter(out, Biquad(Biquad::Shape::LowPass, 1800.0, 0.7));
    (void)rng;
    return out;
}

Buffer frump(std::mt19937& rng)
{
    // A soft, muffled air puff: heard each time the pointer meets a button, so it stays gentle.
    Buffer puff = whiteNoise(0.368, rng);
    applySweep(puff, Biquad::Shape::LowPass, Curve{{0.0, 1400.0}, {0.1, 500.0}, {0.368, 180.0}}, 0.9);
    applyEnvelope(puff, Curve{{0.0, 0.0}, {0.02, 1.0}, {0.12, 0.45}, {0.368, 0.0}});
    Buffer low = sineGlide(120.0, 70.0, 0.1, 0.368, 0.12);
    mixInto(puff, low, 0, 0.5f);
    return puff;
}

} // namespace contentgen::audio
