/*
 * Turns chords, scales and rhythm patterns into notes written to a Song through addInBar, drawing
 * every random choice from the shared generator. Chord and Scale reduce a pitch to its pitch class
 * above the root and test it against their interval lists; pad, arpeggio and drums lay chord tones
 * or hits out over bars. melody and repeat share m_last, the previous pitch, so each phrase
 * continues from where the last one ended. melody returns a Phrase whose pitches match its rhythms
 * note for note, and repeat needs exactly that shape.
 */
#include "audio/Composer.h"

#include <algorithm>
#include <cstdlib>

namespace contentgen::audio {

std::vector<int> Chord::tonesIn(int low, int high) const
{
    std::vector<int> tones;
    for (int midi = low; midi <= high; ++midi) {
        // Pitch class above the root, kept in 0..11 even below the root: midi 50 with root 57
        // gives (-7 + 12) % 12 = 5.
        const int above = ((midi - root) % 12 + 12) % 12;
        // Testing above + 12 as well lets intervals from 12 to 23, such as a ninth written as 14,
        // count as chord tones. Intervals of 24 or more never match.
        if (std::find(intervals.begin(), intervals.end(), above) != intervals.end() ||
            std::find(intervals.begin(), intervals.end(), above + 12) != intervals.end())
            tones.push_back(midi);
    }
    return tones;
}

std::vector<int> Chord::voicing(int low, int count) const
{
    // Takes the lowest `count` chord tones in three octaves from low. minor(57) with low 60 and
    // count 3 gives 60, 64, 69.
    std::vector<int> tones = tonesIn(low, low + 36);
    tones.resize(std::min<std::size_t>(tones.size(), static_cast<std::size_t>(count)));
    return tones;
}

int Chord::bassNote(int low) const
{
    // Moves the root by whole octaves into [low, low + 12). Root 57 with low 36 becomes 45.
    int note = root;
    while (note < low)
        note += 12;
    while (note >= low + 12)
        note -= 12;
    return note;
}

Chord minor(int root) { return {root, {0, 3, 7}}; }
Chord major(int root) { return {root, {0, 4, 7}}; }
Chord minor7(int root) { return {root, {0, 3, 7, 10}}; }
Chord dominant7(int root) { return {root, {0, 4, 7, 10}}; }
Chord sus4(int root) { return {root, {0, 5, 7}}; }
Chord add9(const Chord& chord)
{
    Chord out = chord;
    // Adds pitch class 2 above the root, so tonesIn finds it in every octave.
    out.intervals.push_back(2);
    return out;
}

bool Scale::contains(int midi) const
{
    const int degree = ((midi - root) % 12 + 12) % 12;
    return std::find(steps.begin(), steps.end(), degree) != steps.end();
}

int Scale::step(int midi, int count) const
{
    // Walks one semitone at a time and counts only scale notes. A count of 0 returns midi even if
    // it is outside the scale. With naturalMinor(57), step(60, 1) skips 61 and returns 62.
    int note = midi;
    const int direction = count >= 0 ? 1 : -1;
    for (int moved = 0; moved != count;) {
        note += direction;
        if (contains(note))
            moved += direction;
    }
    return note;
}

Scale naturalMinor(int root) { return {root, {0, 2, 3, 5, 7, 8, 10}}; }

int Composer::pick(int low, int high)
{
    // Takes the raw generator output modulo the range size rather than using a distribution
    // object, so results depend only on mt19937 itself. pick(-4, 4) gives -4 + (r % 9).
    return low + static_cast<int>(m_rng() % static_cast<unsigned>(high - low + 1));
}

// Dividing the 32-bit output by 2^32 maps it into [0, 1).
bool Composer::chance(double probability) { return static_cast<double>(m_rng()) / 4294967296.0 < probability; }

void Composer::pad(Instrument instrument, const Chord& chord, int bar, int bars, int low, int count, float velocity,
                   float reverb)
{
    const std::vector<int> notes = chord.voicing(low, count);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        // Spreads the voiced notes evenly from -0.5 to 0.5. Three notes pan to -0.5, 0 and 0.5,
        // and a single note stays centred.
        const float pan =
            notes.size() == 1 ? 0.0f : -0.5f + static_cast<float>(i) / static_cast<float>(notes.size() - 1);
        // Every note starts on the bar's first beat and ends 0.1 beat before the `bars`-long span
        // is over.
        m_song.addInBar(instrument, notes[i], bar, 0.0, bars * m_song.beatsPerBar() - 0.1, velocity, pan, reverb);
    }
}

void Composer::arpeggio(Instrument instrument, const Chord& chord, int bar, std::string_view pattern, double stepBeats,
                        int low, float velocity, float pan, float reverb)
{
    const std::vector<int> tones = chord.tonesIn(low, low + 30);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] < '0' || pattern[i] > '9')
            continue;
        // Each digit indexes the ascending tones from low. Any other character, or a digit past
        // the last tone, leaves that step silent.
        const std::size_t index = static_cast<std::size_t>(pattern[i] - '0');
        if (index >= tones.size())
            continue;
        // Steps 0, 4, 8 and so on keep full velocity. Each note lasts 1.5 steps, so it overlaps
        // the next one.
        const float accent = i % 4 == 0 ? 1.0f : 0.8f;
        m_song.addInBar(instrument, tones[index], bar, static_cast<double>(i) * stepBeats, stepBeats * 1.5,
                        velocity * accent, pan, reverb);
    }
}

void Composer::drums(Instrument instrument, double midi, int bar, std::string_view pattern, double stepBeats,
                     float velocity, float pan, float reverb)
{
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        float level = 0.0f;
        // Any character other than X, x or o takes the default branch, whose continue skips to the
        // next step as a rest.
        switch (pattern[i]) {
        case 'X':
            level = 1.0f;
            break;
        case 'x':
            level = 0.7f;
            break;
        case 'o':
            level = 0.4f;
            break;
        default:
            continue;
        }
        m_song.addInBar(instrument, midi, bar, static_cast<double>(i) * stepBeats, stepBeats, velocity * level, pan,
                        reverb);
    }
}

int Composer::nearestChordTone(const Chord& chord, int around, int low, int high)
{
    const std::vector<int> tones = chord.tonesIn(low, high);
    if (tones.empty())
        return std::clamp(around, low, high);
    int best = tones.front();
    // A tie draws chance(0.5). This includes the first tone compared with itself, so every call
    // with tones advances the generator at least once. With tones 60 and 64 around 62, the coin
    // picks between them.
    for (int tone : tones)
        if (std::abs(tone - around) < std::abs(best - around) ||
            (std::abs(tone - around) == std::abs(best - around) && chance(0.5)))
            best = tone;
    return best;
}

Phrase Composer::melody(Instrument instrument, const Scale& scale, const std::vector<Chord>& chords, int bar,
                        const std::vector<Rhythm>& rhythms, int low, int high, float velocity, float pan, float reverb)
{
    Phrase phrase;
    phrase.rhythms = rhythms;
    // A stale or initial m_last outside the range restarts the line at the middle of it.
    if (m_last < low || m_last > high)
        m_last = (low + high) / 2;
    for (std::size_t b = 0; b < rhythms.size(); ++b) {
        // Chords cycle by bar: with 2 chords, bar 2 uses chords[0] again.
        const Chord& chord = chords[b % chords.size()];
        std::vector<int> pitches;
        for (const RhythmNote& note : rhythms[b]) {
            int pitch;
            if (note.strong) {
                // Strong notes land on the chord tone nearest a point up to 4 semitones from the
                // previous pitch.
                pitch = nearestChordTone(chord, m_last + pick(-4, 4), low, high);
            } else {
                int move = pick(-2, 2);
                // A move of 0 becomes one step up or down, so weak notes always move. A result out
                // of range is mirrored to the other direction.
                if (move == 0)
                    move = chance(0.5) ? 1 : -1;
                pitch = scale.step(m_last, move);
                if (pitch < low || pitch > high)
                    pitch = scale.step(m_last, -move);
            }
            pitches.push_back(pitch);
            m_last = pitch;
            m_song.addInBar(instrument, pitch, bar + static_cast<int>(b), note.beat, note.beats,
                            velocity * (note.strong ? 1.0f : 0.85f), pan, reverb);
        }
        phrase.pitches.push_back(std::move(pitches));
    }
    return phrase;
}

void Composer::repeat(Instrument instrument, const Phrase& phrase, const Scale& scale, const std::vector<Chord>& chords,
                      int bar, int transpose, float velocity, float pan, float reverb)
{
    for (std::size_t b = 0; b < phrase.rhythms.size(); ++b) {
        const Chord& chord = chords[b % chords.size()];
        for (std::size_t n = 0; n < phrase.rhythms[b].size(); ++n) {
            const RhythmNote& note = phrase.rhythms[b][n];
            // Relies on pitches[b] being as long as rhythms[b], as melody builds it.
            int pitch = phrase.pitches[b][n] + transpose;
            if (note.strong)
                pitch = nearestChordTone(chord, pitch, pitch - 4, pitch + 4);
            else if (!scale.contains(pitch))
                pitch = scale.step(pitch, 1);
            // Updating m_last lets a following melody continue from the repeated phrase.
            m_last = pitch;
            m_song.addInBar(instrument, pitch, bar + static_cast<int>(b), note.beat, note.beats,
                            velocity * (note.strong ? 1.0f : 0.85f), pan, reverb);
        }
    }
}

} // namespace contentgen::audio
