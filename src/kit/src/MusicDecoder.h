#pragma once
// A music track decoded as it plays: the mixer pulls its frames on the device's thread, and it
// starts again from the top (the file opened anew) when it loops.
#include "kit/Status.h"

#include "PcmConverter.h"
#include "PcmSource.h"

#include <memory>
#include <string>

namespace kit::audio {

class MusicDecoder final : public PcmSource {
public:
    // A missing or damaged file is an error naming it.
    static Status open(const std::string& path, std::unique_ptr<MusicDecoder>& decoder);
    ~MusicDecoder() override;
    MusicDecoder(const MusicDecoder&) = delete;
    MusicDecoder& operator=(const MusicDecoder&) = delete;

    // Back to the top, to loop or to play once.
    void restart(bool looping);
    int pull(std::int16_t* out, int frames) override;

private:
    struct File;
    MusicDecoder();
    // Decodes the next piece into the converter; false at the end.
    bool decodeMore();
    // Opens the file again at its start; false when it cannot.
    bool reopen();

    std::string path_;
    std::unique_ptr<File> file_;
    PcmConverter converter_;
    bool looping_ = false;
    bool ended_ = false;
    bool atStart_ = false; // nothing read since the file was opened
};

} // namespace kit::audio
