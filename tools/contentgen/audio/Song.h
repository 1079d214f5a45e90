// A sequenced piece: notes placed on a beat grid, rendered to a stereo loop whose end runs
// seamlessly into its start (ringing notes and the room's tail wrap around to the top).
#pragma once

#include "audio/Instruments.h"
#include "audio/Reverb.h"

#include <vector>

namespace contentgen::audio {

class Song {
public:
    struct Note {
        Instrument instrument;
        double midi;
        double beat;  // start, in beats from the top
        double beats; // held length
        float velocity;
        float pan;        // -1 left .. 1 right
        float reverbSend; // 0..1
    };

    struct Mix {
        Reverb::Settings room;
        float reverbLevel = 0.35f;
        double masterLowPassHz = 16000.0;
    };

    Song(double bpm, int beatsPerBar, int bars);

    void add(Instrument instrument, double midi, double beat, double beats, float velocity, float pan = 0.0f,
             float reverbSend = 0.3f);
    // A bar-relative convenience: `bar` counts from 0, `beat` within the bar.
    void addInBar(Instrument instrument, double midi, int bar, double beat, double beats, float velocity,
                  float pan = 0.0f, float reverbSend = 0.3f);

    int bars() const { return m_bars; }
    int beatsPerBar() const { return m_beatsPerBar; }
    double secondsPerBeat() const { return 60.0 / m_bpm; }
    std::size_t loopSamples() const;

    StereoBuffer render(const Mix& mix, std::mt19937& rng) const;

private:
    double m_bpm;
    int m_beatsPerBar;
    int m_bars;
    std::vector<Note> m_notes;
};

} // namespace contentgen::audio
