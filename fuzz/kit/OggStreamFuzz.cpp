// Any bytes as a music track streamed from a file: the open must answer (accept or name the
// fault), and an accepted track must play to an end, never crash.
#include "AudioInternal.h"
#include "MusicDecoder.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
// One file for every input, rewritten each time.
const std::string& TrackPath()
{
    static const std::string path = [] {
        char name[] = "/tmp/qd-fuzz-track-XXXXXX";
        const int fd = ::mkstemp(name);
        if (fd >= 0) {
            ::close(fd);
        }
        return std::string(name);
    }();
    return path;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::FILE* f = std::fopen(TrackPath().c_str(), "wb");
    if (f == nullptr) {
        return 0;
    }
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    std::unique_ptr<kit::audio::MusicDecoder> track;
    if (kit::audio::MusicDecoder::open(TrackPath(), track)) {
        track->restart(false);
        std::vector<std::int16_t> out(1024 * kit::audio::Mixer::kChannels);
        // A track played once ends; the bound only keeps a fault from hanging the fuzzer.
        for (int pulls = 0; pulls < 100000 && track->pull(out.data(), 1024) == 1024; ++pulls) {
        }
    }
    double seconds = 0.0;
    kit::audio::checkOggFile(TrackPath(), seconds);
    return 0;
}
