// Any bytes as a sound file: the check must answer (accept or name the fault), never crash.
#include "AudioInternal.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::uint8_t> bytes(data, data + size);
    double seconds = 0.0;
    const kit::Status st = kit::audio::checkOggBytes("fuzz.ogg", bytes, seconds);
    if (st && !(seconds >= 0.0)) {
        __builtin_trap(); // an accepted file has a length
    }
    return 0;
}
