// The synthesised instruments the music and the larger effects play. Each renders one note
// (including its release tail) into a mono buffer.
#pragma once

#include "audio/Dsp.h"

namespace contentgen::audio {

enum class Instrument {
    Pad,       // warm detuned saws, slow swell
    Strings,   // bowed ensemble with vibrato
    Brass,     // bright, filter opens on the attack
    Harp,      // plucked, long ring
    Pluck,     // short plucked string (lute, pizzicato)
    Bell,      // inharmonic FM bell
    Celesta,   // soft glassy FM tone
    Flute,     // breathy sine with vibrato
    Bass,      // round low tone
    Choir,     // "ah" voices
    Drone,     // dark sustained low tone with slow movement
    Kick,      // soft low drum
    FrameDrum, // hand drum
    Shaker,    // short noise
    Tick,      // clock-like wooden tick
    Timpani,
    Bubble, // rising underwater blip
};

// `gateSeconds` is how long the note is held; the result may be longer (release).
Buffer renderNote(Instrument instrument, double hz, double gateSeconds, float velocity, std::mt19937& rng);

} // namespace contentgen::audio
