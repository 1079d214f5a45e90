// Musical helpers for writing the tracks: chords, scales, voicings and a melody maker that
// keeps to the harmony on strong beats and walks the scale in between.
#pragma once

#include "audio/Song.h"

#include <random>
#include <string_view>
#include <vector>

namespace contentgen::audio {

struct Chord {
    int root;                   // MIDI note of the root, any octave
    std::vector<int> intervals; // semitones above the root, including 0

    // Every chord tone within [low, high].
    std::vector<int> tonesIn(int low, int high) const;
    // A close voicing of `count` notes starting at or above `low`.
    std::vector<int> voicing(int low, int count) const;
    int bassNote(int low) const; // the root at or above `low`
};

Chord minor(int root);
Chord major(int root);
Chord minor7(int root);
Chord dominant7(int root);
Chord sus4(int root);
Chord add9(const Chord& chord);

struct Scale {
    int root;
    std::vector<int> steps;

    bool contains(int midi) const;
    // The scale note `count` steps above (or below) `midi`, which need not be in the scale.
    int step(int midi, int count) const;
};

Scale naturalMinor(int root);

// One melodic note relative to the bar: start beat, length in beats, and whether it is a
// strong position (takes a chord tone).
struct RhythmNote {
    double beat;
    double beats;
    bool strong;
};
using Rhythm = std::vector<RhythmNote>;

// A phrase: one rhythm per bar over consecutive chords; returns the chosen pitches so a
// later phrase can repeat its shape.
struct Phrase {
    std::vector<Rhythm> rhythms;
    std::vector<std::vector<int>> pitches;
};

class Composer {
public:
    Composer(Song& song, std::mt19937& rng) : m_song(song), m_rng(rng) {}

    // Random integer in [low, high] from the track's generator (portable mapping).
    int pick(int low, int high);
    bool chance(double probability);

    // A held chord for `bars` bars starting at `bar`.
    void pad(Instrument instrument, const Chord& chord, int bar, int bars, int low, int count, float velocity,
             float reverb = 0.5f);
    // Broken chord: `pattern` lists chord-tone indices per step ('0'-'9', '.' rest),
    // each step `stepBeats` long.
    void arpeggio(Instrument instrument, const Chord& chord, int bar, std::string_view pattern, double stepBeats,
                  int low, float velocity, float pan = 0.0f, float reverb = 0.35f);
    // Drum pattern per step: 'X' accent, 'x' normal, 'o' soft, '.' rest.
    void drums(Instrument instrument, double midi, int bar, std::string_view pattern, double stepBeats, float velocity,
               float pan = 0.0f, float reverb = 0.2f);
    // A new melodic phrase over chords[0..], starting at `bar`.
    Phrase melody(Instrument instrument, const Scale& scale, const std::vector<Chord>& chords, int bar,
                  const std::vector<Rhythm>& rhythms, int low, int high, float velocity, float pan = 0.0f,
                  float reverb = 0.45f);
    // An earlier phrase's shape played over new chords: strong notes move to the nearest chord tone.
    void repeat(Instrument instrument, const Phrase& phrase, const Scale& scale, const std::vector<Chord>& chords,
                int bar, int transpose, float velocity, float pan = 0.0f, float reverb = 0.45f);

private:
    int nearestChordTone(const Chord& chord, int around, int low, int high);

    Song& m_song;
    std::mt19937& m_rng;
    int m_last = 0;
};

} // namespace contentgen::audio
