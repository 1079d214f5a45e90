// Any bytes as a sound file: the check must answer (accept or name the fault), never crash.
#include "AudioInternal.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::uint8_t> bytes(data, data + size);
    double seconds = 0.0;
    // Also converted to the mixer's format, as a sample is when a device is open.
    kit::audio::Mixer::Sound sound;
    const kit::Status st = kit::audio::checkOggBytes("fuzz.ogg", bytes, seconds, &sound);
    if (st && !(seconds >= 0.0)) {
        __builtin_trap(); // an accepted file has a length
    }
    return 0;
}
