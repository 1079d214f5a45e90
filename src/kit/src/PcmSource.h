#pragma once
// Sound the mixer pulls as it plays (a music track decoded as it goes).
#include <cstdint>

namespace kit::audio {

class PcmSource {
public:
    virtual ~PcmSource() = default;
    // Writes up to `frames` stereo frames at the mixer's rate into `out`; fewer means the sound
    // has ended. Called on the device's thread, so it must not wait on the game.
    virtual int pull(std::int16_t* out, int frames) = 0;
};

} // namespace kit::audio
