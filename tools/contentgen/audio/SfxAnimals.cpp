// Animal calls: a pitched buzz shaped by moving formants (see VoiceSynth).
#include "audio/SfxRecipes.h"
#include "audio/VoiceSynth.h"

namespace contentgen::audio {

namespace {

// An envelope of short bursts (syllables or pulses): each entry is start, length, level.
Curve bursts(const std::vector<std::array<double, 3>>& parts, double edge)
{
    Curve curve;
    curve.add(0.0, 0.0);
    // Each part adds four points: zero at start, full level after edge, full level until edge
    // before the end, and zero at the end. For the rooster's first syllable {0.0, 0.13, 0.8} with
    // edge 0.02, that is 0→0, 0.02→0.8, 0.11→0.8 and 0.13→0. Every caller here lists the parts in
    // time order.
    for (const auto& [start, length, level] : parts) {
        curve.add(start, 0.0);
        curve.add(start + edge, level);
        curve.add(start + length - edge, level);
        curve.add(start + length, 0.0);
    }
    return curve;
}

} // namespace

Buffer raven(std::mt19937& rng)
{
    Buffer out = silence(0.95);
    // Two caws, the second 0.46 s later and pitched at 0.93 of the first, so its 430 Hz start
    // becomes about 400 Hz. It ends at 0.82 s, inside the 0.95 s buffer.
    for (const auto& [at, pitch] : {std::pair{0.0, 1.0}, std::pair{0.46, 0.93}}) {
        VoiceSpec caw;
        caw.seconds = 0.36;
        caw.pitchHz = Curve{{0.0, 430 * pitch}, {0.1, 470 * pitch}, {0.36, 380 * pitch}};
        caw.amplitude = Curve{{0.0, 0.0}, {0.03, 1.0}, {0.25, 0.85}, {0.36, 0.0}};
        caw.formantHz = {Curve{{0.0, 750.0}, {0.1, 950.0}, {0.36, 700.0}}, Curve(1450.0), Curve(2550.0), Curve(3600.0)};
        caw.formantQ = {4.0, 5.0, 6.0, 6.0};
        caw.breath = 0.3;
        caw.roughness = 0.75;
        caw.jitter = 0.05;
        caw.sourceToneHz = 5000;
        addAt(out, synthesiseVoice(caw, rng), at);
    }
    addRoom(out, 0.6, 0.5, 0.2f);
    return out;
}

Buffer dogYelp(std::mt19937& rng)
{
    VoiceSpec yelp;
    yelp.seconds = 0.362;
    // Pitch jumps from 620 to 1150 Hz in the first 70 ms, then falls to 480 Hz. Each curve's last
    // point sits at seconds (0.362), so the shapes span the whole voice.
    yelp.pitchHz = Curve{{0.0, 620.0}, {0.07, 1150.0}, {0.2, 900.0}, {0.362, 480.0}};
    yelp.amplitude = Curve{{0.0, 0.0}, {0.015, 1.0}, {0.12, 0.9}, {0.362, 0.0}};
    yelp.formantHz = {Curve(750.0), Curve{{0.0, 1800.0}, {0.362, 1250.0}}, Curve(2900.0), Curve(3900.0)};
    yelp.breath = 0.15;
    yelp.roughness = 0.2;
    yelp.jitter = 0.02;
    yelp.sourceToneHz = 6000;
    return synthesiseVoice(yelp, rng);
}

Buffer kittenMeow(std::mt19937& rng)
{
    VoiceSpec meow;
    meow.seconds = 0.473;
    meow.pitchHz = Curve{{0.0, 640.0}, {0.2, 960.0}, {0.473, 680.0}};
    meow.amplitude = Curve{{0.0, 0.0}, {0.05, 0.6}, {0.2, 1.0}, {0.38, 0.7}, {0.473, 0.0}};
    // "mi-a-ou": the mouth opens and closes again.
    meow.formantHz = {Curve{{0.0, 380.0}, {0.2, 950.0}, {0.473, 550.0}},
                      Curve{{0.0, 2300.0}, {0.2, 1600.0}, {0.473, 950.0}}, Curve(3200.0), Curve(4200.0)};
    meow.formantQ = {5.0, 7.0, 9.0, 9.0};
    meow.breath = 0.1;
    // A quarter-semitone vibrato at 6 Hz on top of the 640→960→680 Hz glide.
    meow.vibratoHz = 6.0;
    meow.vibratoSemitones = 0.25;
    meow.jitter = 0.015;
    meow.sourceToneHz = 5000;
    return synthesiseVoice(meow, rng);
}

Buffer horse(std::mt19937& rng)
{
    Buffer out = silence(1.3);
    VoiceSpec whinny;
    whinny.seconds = 1.0;
    whinny.pitchHz = Curve{{0.0, 900.0}, {0.15, 1150.0}, {0.6, 850.0}, {1.0, 420.0}};
    whinny.amplitude = Curve{{0.0, 0.0}, {0.05, 1.0}, {0.7, 0.8}, {1.0, 0.0}};
    // Vibrato speeds up from 9 to 13 Hz and widens from 0.6 to 2.2 semitones as the whinny falls.
    // Breath and roughness also rise toward the end.
    whinny.vibratoHz = Curve{{0.0, 9.0}, {1.0, 13.0}};
    whinny.vibratoSemitones = Curve{{0.0, 0.6}, {0.3, 1.8}, {1.0, 2.2}};
    whinny.formantHz = {Curve(820.0), Curve{{0.0, 1500.0}, {1.0, 1150.0}}, Curve(2600.0), Curve(3500.0)};
    whinny.breath = Curve{{0.0, 0.15}, {1.0, 0.4}};
    whinny.roughness = Curve{{0.0, 0.1}, {1.0, 0.5}};
    whinny.sourceToneHz = 5000;
    addAt(out, synthesiseVoice(whinny, rng), 0.0);
    // A fluttering snort through the nostrils to finish.
    Buffer snort = whiteNoise(0.3, rng);
    applyFilter(snort, Biquad(Biquad::Shape::BandPass, 650.0, 1.2));
    for (std::size_t i = 0; i < snort.size(); ++i)
        snort[i] *= static_cast<float>(0.55 + 0.45 * std::sin(kTwoPi * 32.0 * static_cast<double>(i) / kSampleRate));
    applyEnvelope(snort, Curve{{0.0, 0.0}, {0.04, 1.0}, {0.3, 0.0}});
    // Starts at 0.98 s, just before the whinny ends at 1.0 s, and runs to 1.28 s inside the 1.3 s
    // buffer.
    addAt(out, snort, 0.98, 0.8f);
    return out;
}

Buffer lionRoar(std::mt19937& rng)
{
    VoiceSpec roar;
    roar.seconds = 1.486;
    // Pitch climbs from 105 to 190 Hz over 0.4 s, then sinks to 85 Hz. The falling formantGain
    // values keep the upper formants well below the first.
    roar.pitchHz = Curve{{0.0, 105.0}, {0.4, 190.0}, {0.9, 165.0}, {1.486, 85.0}};
    roar.amplitude = Curve{{0.0, 0.0}, {0.25, 1.0}, {0.9, 0.9}, {1.486, 0.0}};
    roar.formantHz = {Curve{{0.0, 480.0}, {0.4, 760.0}, {1.486, 420.0}},
                      Curve{{0.0, 950.0}, {0.4, 1200.0}, {1.486, 780.0}}, Curve(2400.0), Curve(3300.0)};
    roar.formantQ = {3.5, 4.0, 5.0, 5.0};
    roar.formantGain = {1.0, 0.8, 0.4, 0.2};
    roar.breath = 0.35;
    roar.roughness = 0.85;
    roar.jitter = 0.06;
    roar.sourceToneHz = 2800;
    roar.directGain = 0.3;
    Buffer out = synthesiseVoice(roar, rng);
    // The low shelf at 200 Hz is applied to the dry voice before the room is added.
    applyFilter(out, Biquad(Biquad::Shape::LowShelf, 200.0, 0.7, 5.0));
    addRoom(out, 0.6, 0.5, 0.2f);
    return out;
}

Buffer rooster(std::mt19937& rng)
{
    // Cock-a-doodle-doo: three quick syllables and a long, falling last one.
    VoiceSpec crow;
    crow.seconds = 1.671;
    crow.pitchHz = Curve{{0.0, 560.0},  {0.13, 600.0}, {0.16, 680.0}, {0.3, 720.0}, {0.34, 820.0},
                         {0.52, 860.0}, {0.58, 880.0}, {0.8, 1000.0}, {1.3, 950.0}, {1.6, 700.0}};
    // Syllables start at 0.0, 0.16, 0.34 and 0.58 s. The last lasts 1.06 s, ending at 1.64 s
    // inside the 1.671 s voice. The paired pitch points around 0.13/0.16, 0.3/0.34 and 0.52/0.58
    // step the pitch up across the gaps.
    crow.amplitude = bursts({{0.0, 0.13, 0.8}, {0.16, 0.15, 0.85}, {0.34, 0.19, 0.9}, {0.58, 1.06, 1.0}}, 0.02);
    crow.formantHz = {Curve{{0.0, 650.0}, {0.58, 850.0}, {1.6, 650.0}},
                      Curve{{0.0, 1300.0}, {0.58, 1700.0}, {1.6, 1100.0}}, Curve(2800.0), Curve(3700.0)};
    crow.formantQ = {5.0, 6.0, 8.0, 8.0};
    crow.breath = 0.2;
    crow.roughness = 0.35;
    crow.vibratoHz = 8.0;
    // Vibrato depth grows from 0.1 to 0.5 semitones over the first 0.8 s.
    crow.vibratoSemitones = Curve{{0.0, 0.1}, {0.8, 0.5}};
    crow.jitter = 0.03;
    crow.sourceToneHz = 5500;
    Buffer out = synthesiseVoice(crow, rng);
    addRoom(out, 0.5, 0.4, 0.15f);
    return out;
}

Buffer chicken(std::mt19937& rng)
{
    Buffer out = silence(0.975);
    VoiceSpec cluck;
    cluck.seconds = 0.5;
    cluck.pitchHz = 340.0;
    // Four 60 ms clucks at 0, 0.15, 0.28 and 0.4 s, all on a flat 340 Hz.
    cluck.amplitude = bursts({{0.0, 0.06, 0.8}, {0.15, 0.06, 0.7}, {0.28, 0.06, 0.75}, {0.4, 0.06, 0.7}}, 0.01);
    cluck.formantHz = {Curve(520.0), Curve(1050.0), Curve(2500.0), Curve(3500.0)};
    cluck.breath = 0.2;
    cluck.roughness = 0.4;
    addAt(out, synthesiseVoice(cluck, rng), 0.0);
    VoiceSpec whine;
    whine.seconds = 0.45;
    whine.pitchHz = Curve{{0.0, 520.0}, {0.15, 900.0}, {0.3, 860.0}, {0.45, 600.0}};
    whine.amplitude = Curve{{0.0, 0.0}, {0.03, 1.0}, {0.35, 0.8}, {0.45, 0.0}};
    whine.formantHz = {Curve(820.0), Curve{{0.0, 1900.0}, {0.45, 1500.0}}, Curve(2900.0), Curve(3800.0)};
    whine.formantQ = {6.0, 9.0, 9.0, 9.0};
    whine.breath = 0.15;
    whine.roughness = 0.3;
    whine.jitter = 0.03;
    whine.sourceToneHz = 6000;
    // The whine starts at 0.51 s, after the last cluck ends at 0.46 s, and finishes at 0.96 s
    // inside the 0.975 s buffer.
    addAt(out, synthesiseVoice(whine, rng), 0.51);
    return out;
}

Buffer cowMoo(std::mt19937& rng)
{
    VoiceSpec moo;
    moo.seconds = 1.5;
    // Pitch rises 118→152 Hz, eases to 140 Hz and sinks to 102 Hz by the end.
    moo.pitchHz = Curve{{0.0, 118.0}, {0.5, 152.0}, {0.9, 140.0}, {1.5, 102.0}};
    moo.amplitude = Curve{{0.0, 0.0}, {0.18, 0.8}, {0.5, 1.0}, {1.2, 0.85}, {1.5, 0.0}};
    // "mmm-oooh-mm": lips closed, open, closed.
    moo.formantHz = {Curve{{0.0, 260.0}, {0.45, 480.0}, {1.1, 420.0}, {1.5, 280.0}},
                     Curve{{0.0, 780.0}, {0.45, 950.0}, {1.5, 760.0}}, Curve(2300.0), Curve(3000.0)};
    moo.formantQ = {5.0, 6.0, 8.0, 8.0};
    // The upper formants are kept quiet (0.5, 0.2, 0.1), so the moo stays dark.
    moo.formantGain = {1.0, 0.5, 0.2, 0.1};
    moo.breath = 0.08;
    moo.roughness = 0.18;
    moo.jitter = 0.02;
    moo.sourceToneHz = 1500;
    moo.directGain = 0.3;
    Buffer out = synthesiseVoice(moo, rng);
    addRoom(out, 0.5, 0.5, 0.15f);
    return out;
}

Buffer frogCroak(std::mt19937& rng)
{
    Buffer out = silence(0.65);
    // Two croaks. The first starts at 0 s and lasts 0.22 s. The second starts at 0.32 s, lasts
    // 0.28 s and is pitched 1.12 times higher, so 190→160 Hz becomes about 213→179 Hz. It ends at
    // 0.60 s, inside the 0.65 s buffer.
    for (const auto& [at, length, pitch] : {std::array{0.0, 0.22, 1.0}, std::array{0.32, 0.28, 1.12}}) {
        VoiceSpec croak;
        croak.seconds = length;
        croak.pitchHz = Curve{{0.0, 190 * pitch}, {length, 160 * pitch}};
        // The vocal sac pulses at about 28 per second.
        Curve pulses;
        // Each pulse rises from 0.05 to 1.0 in 8 ms and decays to 0.1 by 26 ms. Pulses repeat
        // every 1/28 s (about 35.7 ms), so the 0.22 s croak gets 7 pulses and the 0.28 s one gets
        // 8.
        for (double t = 0.0; t < length; t += 1.0 / 28.0) {
            pulses.add(t, 0.05);
            pulses.add(t + 0.008, 1.0);
            pulses.add(t + 0.026, 0.1);
        }
        pulses.add(length, 0.0);
        croak.amplitude = pulses;
        croak.formantHz = {Curve(480.0), Curve(1350.0), Curve(2500.0), Curve(3400.0)};
        croak.formantQ = {6.0, 7.0, 8.0, 8.0};
        croak.breath = 0.1;
        croak.roughness = 0.6;
        croak.sourceToneHz = 3500;
        croak.directGain = 0.25;
        addAt(out, synthesiseVoice(croak, rng), at);
    }
    return out;
}

Buffer duckQuack(std::mt19937& rng)
{
    VoiceSpec quack;
    quack.seconds = 0.42;
    quack.pitchHz = Curve{{0.0, 270.0}, {0.06, 320.0}, {0.42, 230.0}};
    quack.amplitude = Curve{{0.0, 0.0}, {0.015, 1.0}, {0.2, 0.85}, {0.36, 0.2}, {0.42, 0.0}};
    quack.formantHz = {Curve(950.0), Curve{{0.0, 1700.0}, {0.42, 1250.0}}, Curve(2800.0), Curve(3600.0)};
    // The highest formant Q values among these calls (9 to 11), with a flat 950 Hz first formant
    // against a falling second.
    quack.formantQ = {9.0, 11.0, 10.0, 10.0};
    quack.formantGain = {1.0, 0.9, 0.4, 0.2};
    quack.breath = 0.1;
    quack.roughness = 0.4;
    quack.jitter = 0.02;
    quack.sourceToneHz = 7000;
    quack.directGain = 0.05;
    return synthesiseVoice(quack, rng);
}

Buffer peacockCall(std::mt19937& rng)
{
    // "may-AWW": a short pickup and a loud, bright, falling cry.
    VoiceSpec call;
    call.seconds = 1.4;
    call.pitchHz = Curve{{0.0, 700.0}, {0.22, 900.0}, {0.35, 1050.0}, {0.7, 1150.0}, {1.3, 820.0}};
    // A pickup from 0 to 0.24 s at 0.6, then the cry from 0.34 to 1.29 s at full level. The pitch
    // peaks at 1150 Hz at 0.7 s and falls to 820 Hz by 1.3 s.
    call.amplitude = bursts({{0.0, 0.24, 0.6}, {0.34, 0.95, 1.0}}, 0.03);
    call.formantHz = {Curve(900.0), Curve{{0.0, 2000.0}, {0.35, 1800.0}, {1.3, 1350.0}}, Curve(3000.0), Curve(4000.0)};
    call.formantQ = {6.0, 8.0, 9.0, 9.0};
    call.breath = 0.15;
    call.roughness = 0.25;
    call.vibratoHz = 7.0;
    call.vibratoSemitones = 0.3;
    call.jitter = 0.02;
    call.sourceToneHz = 6500;
    Buffer out = synthesiseVoice(call, rng);
    addRoom(out, 0.5, 0.4, 0.15f);
    return out;
}

} // namespace contentgen::audio
