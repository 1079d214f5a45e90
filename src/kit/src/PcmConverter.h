#pragma once
// Turns decoded sound (16-bit frames of any rate and channel count) into the mixer's format,
// 16-bit frames of one or two channels at Mixer::kRate, with SDL's resampler. The resampler holds back the last few
// milliseconds even when flushed, so the end of a piece is pushed out with silence and cut to
// the length the piece has at the new rate.
#include "Mixer.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace kit::audio {

class PcmConverter {
public:
    explicit PcmConverter(int outChannels = Mixer::kChannels) : outChannels_(outChannels) {}
    ~PcmConverter();
    PcmConverter(const PcmConverter&) = delete;
    PcmConverter& operator=(const PcmConverter&) = delete;

    // Feeds `frames` interleaved frames of `channels` at `rate`. A change of rate or channels (a
    // chained file's next link) first flushes what came before. False when SDL refuses the format.
    bool put(const std::int16_t* samples, int frames, int channels, int rate);
    // Everything fed so far becomes available (the end of a file); feeding may start again.
    void flush();
    // Converted frames ready to take.
    int available() const;
    // Takes up to `frames` frames (of outChannels()) into `out`; returns how many it took.
    int take(std::int16_t* out, int frames);
    // Forgets everything fed and not yet taken.
    void clear();
    int outChannels() const { return outChannels_; }

private:
    // Ends the piece of the current format: its remaining frames go to carry_.
    void finishPiece();
    // Forgets the current format's stream and counts.
    void dropStream();

    int frameBytes() const { return outChannels_ * static_cast<int>(sizeof(std::int16_t)); }

    int outChannels_;
    SDL_AudioStream* stream_ = nullptr;
    int channels_ = 0;
    int rate_ = 0;
    std::int64_t piecePut_ = 0;   // frames fed in the current format
    std::int64_t pieceTaken_ = 0; // frames taken out of it
    // Output of an earlier format not yet taken, ahead of the stream's.
    std::vector<std::int16_t> carry_;
    std::size_t carryPos_ = 0;
};

} // namespace kit::audio
