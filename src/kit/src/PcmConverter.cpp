/*
 * Converts 16-bit interleaved sound of any rate and channel count into outChannels_ channels at
 * Mixer::kRate, using one SDL_AudioStream per run of one format, called a piece. put feeds the
 * live stream and starts a new one whenever the rate or channel count changes. take drains carry_
 * first and then the live stream. finishPiece closes a piece: it pads the stream with silence,
 * flushes it, keeps only as many converted frames as the piece should have at the new rate, parks
 * them in carry_, and drops the stream. piecePut_ and pieceTaken_ count the current piece in and
 * out, and they are reset together with the stream.
 */
#include "PcmConverter.h"

#include <algorithm>
#include <cstring>

namespace kit::audio {
namespace {
// Silence after a piece's end: far more than the resampler holds back.
constexpr int kTailPaddingDivisor = 10; // a tenth of a second
} // namespace

PcmConverter::~PcmConverter() { dropStream(); }

void PcmConverter::dropStream()
{
    if (stream_) {
        SDL_FreeAudioStream(stream_);
        stream_ = nullptr;
    }
    // The format and counts belong to the freed stream. carry_ is left alone so that finished
    // output can still be taken.
    channels_ = rate_ = 0;
    piecePut_ = pieceTaken_ = 0;
}

bool PcmConverter::put(const std::int16_t* samples, int frames, int channels, int rate)
{
    // An empty feed changes nothing, not even the format, and counts as success.
    if (frames <= 0) {
        return true;
    }
    // The old piece's tail goes to carry_ before its stream is replaced, so output keeps the order
    // in which it was fed.
    if (!stream_ || channels != channels_ || rate != rate_) {
        finishPiece();
        stream_ = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(channels), rate, AUDIO_S16SYS, outChannels_,
                                     Mixer::kRate);
        if (!stream_) {
            return false;
        }
        channels_ = channels;
        rate_ = rate;
    }
    piecePut_ += frames;
    // The byte count uses the input channel count: 100 stereo frames are 100 * 2 * 2 = 400 bytes.
    return SDL_AudioStreamPut(stream_, samples, frames * channels * static_cast<int>(sizeof(std::int16_t))) == 0;
}

void PcmConverter::flush() { finishPiece(); }

int PcmConverter::available() const
{
    // carry_ holds samples, so the samples left after carryPos_ are divided by outChannels_ to
    // give frames.
    const int carried = static_cast<int>((carry_.size() - carryPos_) / outChannels_);
    return carried + (stream_ ? SDL_AudioStreamAvailable(stream_) / frameBytes() : 0);
}

int PcmConverter::take(std::int16_t* out, int frames)
{
    int taken = 0;
    // Carried frames come from earlier pieces, so they are handed out before anything from the
    // live stream.
    if (carryPos_ < carry_.size()) {
        const int carried = static_cast<int>((carry_.size() - carryPos_) / outChannels_);
        taken = std::min(frames, carried);
        std::memcpy(out, carry_.data() + carryPos_, static_cast<std::size_t>(taken) * frameBytes());
        carryPos_ += static_cast<std::size_t>(taken) * outChannels_;
        if (carryPos_ == carry_.size()) {
            carry_.clear();
            carryPos_ = 0;
        }
    }
    // Only frames from the live stream count toward pieceTaken_, which finishPiece subtracts from
    // the piece's length.
    if (stream_ && taken < frames) {
        const int got = SDL_AudioStreamGet(stream_, out + static_cast<std::size_t>(taken) * outChannels_,
                                           (frames - taken) * frameBytes());
        if (got > 0) {
            taken += got / frameBytes();
            pieceTaken_ += got / frameBytes();
        }
    }
    return taken;
}

void PcmConverter::clear()
{
    dropStream();
    carry_.clear();
    carryPos_ = 0;
}

void PcmConverter::finishPiece()
{
    if (!stream_) {
        return;
    }
    // The piece's length at the output rate, rounded to the nearest frame with halves rounded up.
    // For example, 441 frames at 44100 Hz give (441 * Mixer::kRate + 22050) / 44100 frames.
    const std::int64_t length = (piecePut_ * Mixer::kRate + rate_ / 2) / rate_;
    // rate_ / 10 + 1 input frames of silence: at 44100 Hz that is 4411 frames, each of channels_
    // samples.
    const std::vector<std::int16_t> silence(static_cast<std::size_t>(rate_ / kTailPaddingDivisor + 1) *
                                            static_cast<std::size_t>(channels_));
    SDL_AudioStreamPut(stream_, silence.data(), static_cast<int>(silence.size() * sizeof(std::int16_t)));
    SDL_AudioStreamFlush(stream_);
    // Frames already taken from this stream are subtracted. The cap on available output keeps the
    // padding silence from ever being delivered.
    const std::int64_t owed = std::max<std::int64_t>(0, length - pieceTaken_);
    const int frames = static_cast<int>(std::min<std::int64_t>(owed, SDL_AudioStreamAvailable(stream_) / frameBytes()));
    const std::size_t at = carry_.size();
    carry_.resize(at + static_cast<std::size_t>(frames) * outChannels_);
    // The vector is grown first so the stream can write straight into it, then trimmed to what SDL
    // actually returned. A failed get, which returns a negative count, trims it back to `at`.
    const int got = frames > 0 ? SDL_AudioStreamGet(stream_, carry_.data() + at, frames * frameBytes()) : 0;
    carry_.resize(at + static_cast<std::size_t>(std::max(got, 0) / frameBytes()) * outChannels_);
    // Whatever remains in the stream is padding and is thrown away with it.
    dropStream();
}

} // namespace kit::audio
