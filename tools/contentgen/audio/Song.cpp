/*
 * Song collects notes through add or addInBar, and render turns them into a stereo loop exactly
 * bars × beats-per-bar beats long. Each note is rendered, its start wrapped onto the loop, and
 * mixed panned into a dry mix and a reverb send. The send goes through one Reverb, the wet is
 * added at mix.reverbLevel, and the sum is low-passed. An extra kTailSeconds of space catches what
 * rings past the loop end, and wrapTail folds it back onto the start.
 */
#include "audio/Song.h"

namespace contentgen::audio {

namespace {

// Long enough for the longest release plus most of the room's tail.
constexpr double kTailSeconds = 8.0;

void wrapTail(Buffer& channel, std::size_t loop)
{
    // The modulo wraps a tail longer than the loop more than once: with loop 100 and 250 samples,
    // sample 230 lands on 30. loop must be non-zero.
    for (std::size_t i = loop; i < channel.size(); ++i)
        channel[(i - loop) % loop] += channel[i];
    channel.resize(loop);
}

} // namespace

Song::Song(double bpm, int beatsPerBar, int bars) : m_bpm(bpm), m_beatsPerBar(beatsPerBar), m_bars(bars) {}

void Song::add(Instrument instrument, double midi, double beat, double beats, float velocity, float pan,
               float reverbSend)
{
    m_notes.push_back({instrument, midi, beat, beats, velocity, pan, reverbSend});
}

void Song::addInBar(Instrument instrument, double midi, int bar, double beat, double beats, float velocity, float pan,
                    float reverbSend)
{
    add(instrument, midi, bar * m_beatsPerBar + beat, beats, velocity, pan, reverbSend);
}

std::size_t Song::loopSamples() const { return samplesFor(m_bars * m_beatsPerBar * secondsPerBeat()); }

StereoBuffer Song::render(const Mix& mix, std::mt19937& rng) const
{
    const std::size_t loop = loopSamples();
    const std::size_t total = loop + samplesFor(kTailSeconds);
    StereoBuffer dry{Buffer(total, 0.0f), Buffer(total, 0.0f)};
    StereoBuffer send{Buffer(total, 0.0f), Buffer(total, 0.0f)};
    for (const Note& note : m_notes) {
        Buffer sound =
            renderNote(note.instrument, midiToHz(note.midi), note.beats * secondsPerBeat(), note.velocity, rng);
        // A note placed past the loop end wraps round to its start.
        const std::size_t at = samplesFor(note.beat * secondsPerBeat()) % loop;
        // Clips whatever would run past the tail space.
        if (at + sound.size() > total)
            sound.resize(total - at);
        mixPanned(dry, sound, at, 1.0f, note.pan);
        mixPanned(send, sound, at, note.reverbSend, note.pan);
    }
    Reverb room(mix.room);
    const StereoBuffer wet = room.process(send);
    StereoBuffer out{std::move(dry.left), std::move(dry.right)};
    Biquad lowLeft(Biquad::Shape::LowPass, mix.masterLowPassHz, 0.7);
    Biquad lowRight(Biquad::Shape::LowPass, mix.masterLowPassHz, 0.7);
    for (std::size_t i = 0; i < total; ++i) {
        out.left[i] = lowLeft.process(out.left[i] + mix.reverbLevel * wet.left[i]);
        out.right[i] = lowRight.process(out.right[i] + mix.reverbLevel * wet.right[i]);
    }
    // Everything past the loop point is what plays over the top on the next time round.
    wrapTail(out.left, loop);
    wrapTail(out.right, loop);
    return out;
}

} // namespace contentgen::audio
