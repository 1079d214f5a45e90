#include "AudioInternal.h"

#include "PcmConverter.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace kit::audio {
namespace {

struct MemoryReader {
    const std::vector<std::uint8_t>* bytes = nullptr;
    std::size_t pos = 0;
};

size_t memRead(void* dst, size_t size, size_t count, void* source)
{
    auto* r = static_cast<MemoryReader*>(source);
    if (size == 0) {
        return 0;
    }
    const std::size_t left = r->bytes->size() - r->pos;
    const std::size_t n = std::min(count, left / size);
    if (n == 0) {
        return 0; // also keeps memcpy away from the null data of an empty file
    }
    std::memcpy(dst, r->bytes->data() + r->pos, n * size);
    r->pos += n * size;
    return n;
}

std::string vorbisFault(int code)
{
    switch (code) {
    case OV_ENOTVORBIS:
        return "not an Ogg Vorbis file";
    case OV_EBADHEADER:
        return "damaged Vorbis header";
    case OV_EVERSION:
        return "unsupported Vorbis version";
    case OV_EREAD:
        return "read error";
    case OV_EBADLINK:
        return "damaged stream (bad link)";
    case OV_HOLE:
        return "damaged stream (missing data)";
    default:
        return "damaged Ogg Vorbis stream (code " + std::to_string(code) + ")";
    }
}

Status fault(const std::string& path, const std::string& what)
{
    return Status::failure("sound file \"" + path + "\": " + what);
}

// Rates a sound may have: the converter's work and memory grow with the gap to the mixer's.
constexpr long kLowestRate = 1000;
constexpr long kHighestRate = 384000;

// The format check of a link's header; empty when it is fine.
std::string formatFault(const vorbis_info* info)
{
    if (!info || info->channels < 1) {
        return "no audio stream";
    }
    if (info->rate < kLowestRate || info->rate > kHighestRate) {
        return "unsupported sample rate " + std::to_string(info->rate) + " Hz";
    }
    return {};
}

// The header check shared by both entry points; `vf` is open.
Status checkOpened(const std::string& path, OggVorbis_File& vf)
{
    if (const std::string what = formatFault(ov_info(&vf, -1)); !what.empty()) {
        return fault(path, what);
    }
    return Status::success();
}

} // namespace

Status checkOggBytes(const std::string& path, const std::vector<std::uint8_t>& bytes, double& seconds,
                     Mixer::Sound* sound)
{
    // Opened as a stream that cannot seek: libvorbisfile's seekable open loses a few bytes of its
    // own on some damaged streams, and the whole file is decoded below anyway, which also gives
    // the length (summed per link, as a chained file may change its rate).
    MemoryReader reader{&bytes, 0};
    const ov_callbacks callbacks{memRead, nullptr, nullptr, nullptr};
    OggVorbis_File vf;
    const int opened = ov_open_callbacks(&reader, &vf, nullptr, 0, callbacks);
    if (opened != 0) {
        return fault(path, vorbisFault(opened));
    }
    Status st = checkOpened(path, vf);
    double total = 0.0;
    std::int16_t pcm[4096];
    int section = 0;
    // A mono sound stays mono (the mixer plays it on both sides); more channels become two.
    const vorbis_info* first = ov_info(&vf, -1);
    PcmConverter converter(first && first->channels == 1 ? 1 : Mixer::kChannels);
    while (st) {
        const long n = ov_read(&vf, reinterpret_cast<char*>(pcm), sizeof pcm, SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0,
                               2, 1, &section);
        if (n == 0) {
            break;
        }
        const vorbis_info* info = ov_info(&vf, -1);
        if (n < 0) {
            st = fault(path, vorbisFault(static_cast<int>(n)));
        } else if (const std::string what = formatFault(info); !what.empty()) {
            st = fault(path, what);
        } else {
            total += static_cast<double>(n) / (2.0 * info->channels * static_cast<double>(info->rate));
            if (sound && !converter.put(pcm, static_cast<int>(n / (2 * info->channels)), info->channels,
                                        static_cast<int>(info->rate))) {
                st = fault(path, std::string("cannot convert its sound: ") + SDL_GetError());
            }
        }
    }
    ov_clear(&vf);
    if (st && sound) {
        converter.flush();
        const auto channels = static_cast<std::size_t>(converter.outChannels());
        std::vector<std::int16_t> converted(static_cast<std::size_t>(converter.available()) * channels);
        converted.resize(static_cast<std::size_t>(converter.take(converted.data(), converter.available())) * channels);
        sound->samples = std::move(converted);
        sound->channels = converter.outChannels();
    }
    if (st) {
        seconds = total;
    }
    return st;
}

Status openOggFile(const std::string& path, OggVorbis_File& vf, bool seekable)
{
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        return Status::failure("cannot open sound file \"" + path + "\": " + std::strerror(errno));
    }
    const auto read = [](void* p, size_t s, size_t n, void* src) {
        return std::fread(p, s, n, static_cast<FILE*>(src));
    };
    const auto seek = [](void* src, ogg_int64_t off, int whence) {
        return std::fseek(static_cast<FILE*>(src), static_cast<long>(off), whence);
    };
    const auto close = [](void* src) { return std::fclose(static_cast<FILE*>(src)); };
    const auto tell = [](void* src) { return std::ftell(static_cast<FILE*>(src)); };
    const int opened = ov_open_callbacks(f, &vf, nullptr, 0,
                                         seekable ? ov_callbacks{read, seek, close, tell}
                                                  : ov_callbacks{read, nullptr, close, nullptr});
    if (opened != 0) {
        std::fclose(f); // on failure the library leaves the file to us
        return fault(path, vorbisFault(opened));
    }
    if (Status st = checkOpened(path, vf); !st) {
        ov_clear(&vf); // closes the file
        return st;
    }
    return Status::success();
}

Status checkOggFile(const std::string& path, double& seconds)
{
    OggVorbis_File vf;
    if (Status st = openOggFile(path, vf, true); !st) {
        return st;
    }
    const double total = ov_time_total(&vf, -1);
    ov_clear(&vf); // closes the file
    if (total < 0.0) {
        return fault(path, "cannot tell its length");
    }
    seconds = total;
    return Status::success();
}

} // namespace kit::audio
