// The five pieces: each a short progression played several times over, with layers coming
// in and out so the loop does not wear thin, and the last bar leading back to the first.
#include "audio/Composer.h"
#include "audio/Music.h"

namespace contentgen::audio {

namespace {

using R = RhythmNote;

// Common melodic rhythms in 4/4.
const Rhythm kLongShortLong{{0, 1.5, true}, {1.5, 0.5, false}, {2, 2, true}};
// Each entry is a start beat in the bar, a length in beats and a flag; the 4/4 rhythms end by beat
// 4, e.g. kRunning's last note runs 3.5 to 4, while kWhole stops at 3.8 to leave a breath before
// the next bar.
const Rhythm kWalking{{0, 1, true}, {1, 1, false}, {2, 1, true}, {3, 1, false}};
const Rhythm kHeldPickup{{0, 3, true}, {3, 1, false}};
const Rhythm kWhole{{0, 3.8, true}};
const Rhythm kRunning{{0, 0.5, true}, {0.5, 0.5, false}, {1, 1, false}, {2, 1.5, true}, {3.5, 0.5, false}};
// And in 3/4.
const Rhythm kWaltzLong{{0, 2, true}, {2, 1, false}};
const Rhythm kWaltzSteps{{0, 1, true}, {1, 1, false}, {2, 1, true}};
const Rhythm kWaltzHeld{{0, 2.8, true}};
const Rhythm kWaltzDotted{{0, 1.5, true}, {1.5, 0.5, false}, {2, 1, false}};

// Copies `count` chords starting at `from`; from + count must not pass chords.size().
// slice(chords, 4, 4) is the second half of an eight-chord progression.
std::vector<Chord> slice(const std::vector<Chord>& chords, std::size_t from, std::size_t count)
{
    return {chords.begin() + static_cast<long>(from), chords.begin() + static_cast<long>(from + count)};
}

// Menus, intro letter and the map: uneasy, curious, not yet frightening.
StereoBuffer uneasyMoments(std::mt19937& rng)
{
    const std::vector<Chord> chords{minor(50), major(46), minor(43),       sus4(45),
                                    minor(50), major(41), add9(minor(43)), dominant7(45)};
    const Scale scale = naturalMinor(50); // the raised seventh comes from the chords on strong beats
    // 24 bars of 4/4 at 76 bpm: three passes of the eight chords, a loop of 24 × 4 × 60/76 ≈ 75.8
    // s.
    Song song(76.0, 4, 24);
    Composer c(song, rng);
    for (int pass = 0; pass < 3; ++pass) {
        for (int b = 0; b < 8; ++b) {
            const int bar = pass * 8 + b;
            const Chord& chord = chords[static_cast<std::size_t>(b)];
            c.pad(Instrument::Strings, chord, bar, 1, 53, 4, 0.22f);
            song.addInBar(Instrument::Bass, chord.bassNote(38), bar, 0, 1.8, 0.5f);
            song.addInBar(Instrument::Bass, chord.bassNote(38), bar, 2, 1.8, 0.4f);
            // Bells come only in the first pass, on even bars; the later passes bring in the
            // celesta arpeggio and frame drum instead.
            if (pass == 0 && b % 2 == 0)
                song.addInBar(Instrument::Bell, chord.tonesIn(74, 86)[static_cast<std::size_t>(c.pick(0, 2))], bar,
                              c.pick(0, 1) * 2.0 + 1.0, 2, 0.18f, 0.4f, 0.8f);
            if (pass > 0) {
                c.arpeggio(Instrument::Celesta, chord, bar, b % 2 == 0 ? "01210121" : "02120212", 0.5, 62, 0.16f,
                           -0.3f);
                c.drums(Instrument::FrameDrum, 45, bar, "X..o....x.......", 0.25, 0.35f);
            }
        }
    }
    // The melody starts at bar 8, so the first pass has none: phrase `first` over chords 0–3,
    // repeated over chords 4–7 at bar 12, a new line in a higher range at 16, and `first` again at
    // 20, a little softer.
    Phrase first = c.melody(Instrument::Flute, scale, slice(chords, 0, 4), 8,
                            {kLongShortLong, kWalking, kLongShortLong, kHeldPickup}, 62, 77, 0.42f, 0.15f);
    c.repeat(Instrument::Flute, first, scale, slice(chords, 4, 4), 12, 0, 0.42f, 0.15f);
    c.melody(Instrument::Flute, scale, slice(chords, 0, 4), 16, {kRunning, kLongShortLong, kRunning, kWhole}, 65, 81,
             0.42f, 0.15f);
    c.repeat(Instrument::Flute, first, scale, slice(chords, 4, 4), 20, 0, 0.38f, 0.15f);
    return song.render({{0.8, 0.45, 1.0}, 0.45f, 12000.0}, rng);
}

// Rooms of the castle: a harp-led waltz, warm and a little wistful.
StereoBuffer indoors(std::mt19937& rng)
{
    const std::vector<Chord> chords{minor(57), major(53), major(48), major(55),
                                    minor(57), minor(50), major(52), dominant7(52)};
    const Scale scale = naturalMinor(57);
    // 40 bars of 3/4 at 96 bpm, five passes of eight: a 75 s loop.
    Song song(96.0, 3, 40);
    Composer c(song, rng);
    for (int pass = 0; pass < 5; ++pass) {
        for (int b = 0; b < 8; ++b) {
            const int bar = pass * 8 + b;
            const Chord& chord = chords[static_cast<std::size_t>(b)];
            c.arpeggio(Instrument::Harp, chord, bar, "012321", 0.5, 48, 0.22f, -0.2f);
            c.pad(Instrument::Pad, chord, bar, 1, 55, 3, pass == 3 ? 0.14f : 0.1f);
            song.addInBar(Instrument::Bass, chord.bassNote(36), bar, 0, 2.6, 0.35f);
            // The middle passes thicken: pluck and shaker in passes 2 and 3, strings and a louder
            // pad in pass 3 only, then bells on odd bars of the last pass.
            if (pass == 2 || pass == 3) {
                c.arpeggio(Instrument::Pluck, chord, bar, "..1.2.", 0.5, 60, 0.2f, 0.35f);
                c.drums(Instrument::Shaker, 60, bar, "..o.o.", 0.5, 0.12f, 0.4f);
            }
            if (pass == 3)
                c.pad(Instrument::Strings, chord, bar, 1, 60, 3, 0.1f);
            if (pass == 4 && b % 2 == 1)
                song.addInBar(Instrument::Bell, chord.tonesIn(76, 88).front(), bar, 0, 2, 0.15f, 0.3f, 0.7f);
        }
    }
    // Flute phrase a at bars 8 and 12, celesta phrase b at 16 and 20, a again at 24, and a new
    // flute line at 28; the last pass, bars 32–39, has no melody.
    Phrase a = c.melody(Instrument::Flute, scale, slice(chords, 0, 4), 8,
                        {kWaltzLong, kWaltzSteps, kWaltzDotted, kWaltzHeld}, 64, 79, 0.4f, 0.1f);
    c.repeat(Instrument::Flute, a, scale, slice(chords, 4, 4), 12, 0, 0.4f, 0.1f);
    Phrase b = c.melody(Instrument::Celesta, scale, slice(chords, 0, 4), 16,
                        {kWaltzSteps, kWaltzSteps, kWaltzDotted, kWaltzLong}, 69, 84, 0.3f, 0.2f);
    c.repeat(Instrument::Celesta, b, scale, slice(chords, 4, 4), 20, 0, 0.3f, 0.2f);
    c.repeat(Instrument::Flute, a, scale, slice(chords, 0, 4), 24, 0, 0.4f, 0.1f);
    c.melody(Instrument::Flute, scale, slice(chords, 4, 4), 28, {kWaltzDotted, kWaltzLong, kWaltzSteps, kWaltzHeld}, 64,
             79, 0.4f, 0.1f);
    return song.render({{0.7, 0.4, 1.0}, 0.35f, 14000.0}, rng);
}

// Gardens, forest and battlements: open air over a lake, with something watching.
StereoBuffer outdoors(std::mt19937& rng)
{
    const std::vector<Chord> chords{minor(52), major(48), major(55), major(50),
                                    minor(52), minor(57), major(48), dominant7(59)};
    const Scale scale = naturalMinor(52);
    // 24 bars of 4/4 at 70 bpm: a loop of about 82.3 s.
    Song song(70.0, 4, 24);
    Composer c(song, rng);
    for (int pass = 0; pass < 3; ++pass) {
        for (int b = 0; b < 8; ++b) {
            const int bar = pass * 8 + b;
            const Chord& chord = chords[static_cast<std::size_t>(b)];
            c.pad(Instrument::Pad, add9(chord), bar, 1, 59, 4, 0.12f, 0.7f);
            c.arpeggio(Instrument::Pluck, chord, bar, "01210121", 0.5, 47, 0.24f, -0.35f);
            song.addInBar(Instrument::Bass, chord.bassNote(33), bar, 0, 3.8, 0.3f);
            // Bells on the third and last bar of each pass; the choir plays only on bars 6 and 7
            // of the final pass, just before the loop returns to the top, and the drone only
            // through the first pass.
            if (b == 2 || b == 7)
                song.addInBar(Instrument::Bell, chord.tonesIn(79, 91).back(), bar, 2.5, 1.5, 0.14f, 0.5f, 1.0f);
            if (pass == 2 && b >= 6)
                c.pad(Instrument::Choir, chord, bar, 1, 59, 3, 0.16f, 0.8f);
            if (pass == 0)
                song.addInBar(Instrument::Drone, 40, bar, 0, 4, 0.12f, 0.0f, 0.5f);
        }
    }
    // Same layout as uneasyMoments: phrase a at bars 8 and 12, the second time over the other four
    // chords, a new line at 16, and a again at 20.
    Phrase a = c.melody(Instrument::Flute, scale, slice(chords, 0, 4), 8,
                        {kHeldPickup, kLongShortLong, kWalking, kWhole}, 64, 79, 0.42f, 0.2f);
    c.repeat(Instrument::Flute, a, scale, slice(chords, 4, 4), 12, 0, 0.42f, 0.2f);
    c.melody(Instrument::Flute, scale, slice(chords, 0, 4), 16, {kLongShortLong, kRunning, kLongShortLong, kWhole}, 67,
             83, 0.4f, 0.2f);
    c.repeat(Instrument::Flute, a, scale, slice(chords, 4, 4), 20, 0, 0.4f, 0.2f);
    return song.render({{0.85, 0.35, 1.0}, 0.5f, 12000.0}, rng);
}

// Under the moat: slow, dark and muffled, with bubbles rising past.
StereoBuffer underwater(std::mt19937& rng)
{
    const std::vector<Chord> chords{add9(minor(48)), Chord{44, {0, 4, 7, 11}}, minor7(41),
                                    Chord{43, {0, 4, 7, 10, 13}}};
    const Scale scale = naturalMinor(48);
    // Four chords, one per bar (bar % 4), over 16 bars at 54 bpm: about 71.1 s.
    Song song(54.0, 4, 16);
    Composer c(song, rng);
    for (int bar = 0; bar < 16; ++bar) {
        const Chord& chord = chords[static_cast<std::size_t>(bar % 4)];
        if (bar % 4 == 0)
            song.addInBar(Instrument::Drone, 36, bar, 0, 15.8, 0.3f, 0.0f, 0.4f);
        c.pad(Instrument::Pad, chord, bar, 1, 48, 4, 0.14f, 0.7f);
        // A random number of bubbles per bar, each with a random pitch, a start on a quarter-beat
        // grid (pick × 0.25) and a pan of pick / 10.
        const int bubbles = c.pick(3, 7);
        for (int k = 0; k < bubbles; ++k)
            song.addInBar(Instrument::Bubble, c.pick(70, 88), bar, c.pick(0, 15) * 0.25, 0.2, 0.08f,
                          static_cast<float>(c.pick(-8, 8)) / 10.0f, 0.8f);
        if (bar >= 8)
            c.pad(Instrument::Choir, chord, bar, 1, 55, 2, 0.1f, 0.9f);
        if (bar % 2 == 1)
            song.addInBar(Instrument::Celesta, chord.tonesIn(67, 79)[static_cast<std::size_t>(c.pick(0, 2))], bar,
                          c.pick(1, 3), 2, 0.16f, -0.4f, 1.0f);
    }
    // A single bell melody from bar 4 over all four chords; the 3500 Hz master low-pass in the mix
    // below is what muffles the whole track.
    c.melody(Instrument::Bell, scale, chords, 4, {kWhole, kHeldPickup, kWhole, kWhole}, 67, 79, 0.18f, 0.3f, 1.0f);
    return song.render({{0.88, 0.7, 1.0}, 0.6f, 3500.0}, rng);
}

// Riddle screens: a ticking, tense but quiet bed to think over.
StereoBuffer suspense(std::mt19937& rng)
{
    const std::vector<Chord> chords{minor(47), major(48), minor(47), major(43),
                                    minor(52), major(48), sus4(54),  major(54)};
    // 32 bars at 100 bpm: four passes and a 76.8 s loop; this track has no melody.
    Song song(100.0, 4, 32);
    Composer c(song, rng);
    for (int pass = 0; pass < 4; ++pass) {
        for (int b = 0; b < 8; ++b) {
            const int bar = pass * 8 + b;
            const Chord& chord = chords[static_cast<std::size_t>(b)];
            c.arpeggio(Instrument::Pluck, chord, bar, "00200020", 0.5, 47, 0.26f, -0.2f, 0.2f);
            c.drums(Instrument::Tick, 98, bar, "xoxoxoxo", 0.5, 0.1f, 0.5f, 0.1f);
            song.addInBar(Instrument::Bass, chord.bassNote(35), bar, 0, 0.9, 0.35f);
            song.addInBar(Instrument::Bass, chord.bassNote(35), bar, 2, 0.9, 0.3f);
            // The strings pad is quieter in the first pass; the frame drum joins from pass 1 on
            // even bars, bells on odd bars of pass 2, and the celesta in pass 3.
            c.pad(Instrument::Strings, chord, bar, 1, 59, 3, pass == 0 ? 0.08f : 0.12f, 0.6f);
            if (pass >= 1 && b % 2 == 0)
                c.drums(Instrument::FrameDrum, 38, bar, "X.......", 0.5, 0.3f);
            if (pass == 2 && b % 2 == 1)
                song.addInBar(Instrument::Bell, chord.tonesIn(71, 83).front(), bar, 1, 2, 0.12f, 0.4f, 0.8f);
            if (pass == 3)
                c.arpeggio(Instrument::Celesta, chord, bar, "..1...2.", 0.5, 66, 0.14f, 0.4f);
        }
    }
    return song.render({{0.7, 0.5, 1.0}, 0.35f, 12000.0}, rng);
}

} // namespace

StereoBuffer composeTrack(int track, std::mt19937& rng)
{
    // Tracks 0 to 3 each pick their own piece; any other value, negative or above 3, gives
    // suspense.
    switch (track) {
    case 0:
        return uneasyMoments(rng);
    case 1:
        return indoors(rng);
    case 2:
        return outdoors(rng);
    case 3:
        return underwater(rng);
    default:
        return suspense(rng);
    }
}

} // namespace contentgen::audio
