/*
 * Streams a music track from an Ogg Vorbis file opened without seeking. Decoded pieces go into a
 * PcmConverter that reshapes them to the mixer's format. pull decodes until enough frames are
 * waiting or the track has ended. A looping track starts over by opening its file again. atStart_
 * lets restart skip that reopening when nothing has been read yet.
 */
#include "MusicDecoder.h"

#include "AudioInternal.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <array>

namespace kit::audio {

// ov_clear runs only on a file that opened, so a failed open is never cleared.
struct MusicDecoder::File {
    OggVorbis_File vf{};
    bool open = false;
    ~File()
    {
        if (open) {
            ov_clear(&vf);
        }
    }
};

MusicDecoder::MusicDecoder() : file_(std::make_unique<File>()) {}
MusicDecoder::~MusicDecoder() = default;

// decoder is set only on success; on failure it is left untouched, and the status names the file.
Status MusicDecoder::open(const std::string& path, std::unique_ptr<MusicDecoder>& decoder)
{
    std::unique_ptr<MusicDecoder> d(new MusicDecoder());
    d->path_ = path;
    if (Status st = openOggFile(path, d->file_->vf, false); !st) {
        return st;
    }
    d->file_->open = true;
    d->atStart_ = true;
    decoder = std::move(d);
    return Status::success();
}

// The new file is built before the current one is replaced, so a failure keeps the old one.
bool MusicDecoder::reopen()
{
    auto file = std::make_unique<File>();
    file->open = openOggFile(path_, file->vf, false).ok;
    if (!file->open) {
        return false;
    }
    file_ = std::move(file);
    atStart_ = true;
    return true;
}

// Frames still waiting from the previous play are dropped. A failed reopen marks the track ended,
// so pull then gives nothing.
void MusicDecoder::restart(bool looping)
{
    looping_ = looping;
    converter_.clear();
    ended_ = !atStart_ && !reopen();
}

bool MusicDecoder::decodeMore()
{
    // ov_read is asked for native-order signed 16-bit words, matching the mixer's samples.
    constexpr int kBigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
    std::array<std::int16_t, 2048> pcm;
    // Two ends in a row with nothing between: a looping track with no sound in it.
    for (int ends = 0; ends < 2;) {
        int section = 0;
        const long n = ov_read(&file_->vf, reinterpret_cast<char*>(pcm.data()), static_cast<int>(sizeof pcm),
                               kBigEndian, 2, 1, &section);
        atStart_ = false;
        if (n > 0) {
            const vorbis_info* info = ov_info(&file_->vf, -1);
            if (!info || info->channels < 1 ||
                !converter_.put(pcm.data(), static_cast<int>(n / (2 * info->channels)), info->channels,
                                static_cast<int>(info->rate))) {
                return false;
            }
            return true;
        }
        // A hole does not count as an end.
        if (n == OV_HOLE) {
            continue; // a gap in the data: the decoder goes on after it
        }
        // A read error, a track that does not loop, or a file that cannot be opened again ends the
        // track.
        if (n < 0 || !looping_ || !reopen()) {
            return false;
        }
        ++ends;
    }
    return false;
}

// At the end, flush pushes out the frames the converter still holds. take may then return fewer
// than asked, which the mixer reads as the music's end.
int MusicDecoder::pull(std::int16_t* out, int frames)
{
    while (!ended_ && converter_.available() < frames) {
        if (!decodeMore()) {
            converter_.flush();
            ended_ = true;
        }
    }
    return converter_.take(out, frames);
}

} // namespace kit::audio
