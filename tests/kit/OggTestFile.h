#pragma once
// Writes a real Ogg Vorbis file (a sine tone) for the audio tests.
#include <string>

namespace kittest {

// Mono; returns false when encoding or writing failed.
bool writeOggTone(const std::string& path, double seconds, double frequencyHz = 440.0, long rate = 44100);

} // namespace kittest
