/*
 * Sums every playing voice and the single music source into interleaved 16-bit stereo. mix cuts
 * the request into blocks of at most kBlockFrames frames. Each block is summed in a 32-bit array
 * on the stack, with each source scaled by volume / kFullVolume, and then clipped to 16 bits. A
 * one-shot voice that has run out is dropped at the end of its block. A music source that returns
 * fewer frames than asked counts as ended and is let go.
 */
#include "Mixer.h"

#include <algorithm>
#include <array>
#include <limits>

namespace kit::audio {
namespace {
// The buffer is mixed in blocks so that the device's thread needs no memory of its own.
constexpr int kBlockFrames = 256;

int clampVolume(int volume) { return std::clamp(volume, 0, Mixer::kFullVolume); }

// Saturates instead of wrapping: a sum of 40000 becomes 32767, and -40000 becomes -32768.
std::int16_t clip(std::int32_t v)
{
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(v, std::numeric_limits<std::int16_t>::min(),
                                                              std::numeric_limits<std::int16_t>::max()));
}
} // namespace

Mixer::Mixer() { voices_.reserve(32); }

// Returns 0 and plays nothing for a null sound, a channel count other than 1 or 2, less than one
// frame of samples, or a full voice list.
unsigned Mixer::play(Pcm pcm, bool looping, int volume)
{
    if (!pcm || (pcm->channels != 1 && pcm->channels != kChannels) ||
        pcm->samples.size() < static_cast<std::size_t>(pcm->channels) || voices_.size() >= kMaxVoices) {
        return 0;
    }
    // Ids wrap past the largest unsigned value but skip 0, so 0 keeps meaning "no voice".
    const unsigned id = nextId_++;
    if (nextId_ == 0) {
        nextId_ = 1;
    }
    voices_.push_back(Voice{std::move(pcm), 0, looping, clampVolume(volume), id});
    return id;
}

// An unknown id, including 0, removes nothing.
void Mixer::stop(unsigned voice)
{
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; }),
                  voices_.end());
}

bool Mixer::isPlaying(unsigned voice) const
{
    return voice != 0 && std::any_of(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
}

void Mixer::setVolume(unsigned voice, int volume)
{
    for (Voice& v : voices_) {
        if (v.id == voice) {
            v.volume = clampVolume(volume);
        }
    }
}

void Mixer::stopAll() { voices_.clear(); }

// Replaces any earlier source without notice. Only the pointer is kept, so the caller keeps the
// source alive until it is stopped or replaced.
void Mixer::startMusic(PcmSource* source, int volume)
{
    music_ = source;
    musicPaused_ = false;
    musicVolume_ = clampVolume(volume);
}

void Mixer::stopMusic()
{
    music_ = nullptr;
    musicPaused_ = false;
}

void Mixer::setMusicPaused(bool paused) { musicPaused_ = paused; }
void Mixer::setMusicVolume(int volume) { musicVolume_ = clampVolume(volume); }
bool Mixer::musicPlaying() const { return music_ != nullptr; }

// Worked example: 600 frames mix as blocks of 256, 256 and 88, and out advances 512, 512 and then
// 176 samples.
void Mixer::mix(std::int16_t* out, int frames)
{
    while (frames > 0) {
        const int n = std::min(frames, kBlockFrames);
        mixBlock(out, n);
        out += static_cast<std::size_t>(n) * kChannels;
        frames -= n;
    }
}

void Mixer::mixBlock(std::int16_t* out, int frames)
{
    std::array<std::int32_t, kBlockFrames * kChannels> sum{};
    const std::size_t samples = static_cast<std::size_t>(frames) * kChannels;

    // Each voice is added in turn, and its pos carries over from block to block.
    for (Voice& v : voices_) {
        const std::vector<std::int16_t>& pcm = v.pcm->samples;
        // One channel is heard on both sides: each of its samples fills a whole frame.
        const std::size_t spread = v.pcm->channels == 1 ? kChannels : 1;
        std::size_t i = 0;
        while (i < samples) {
            // At the end of its samples, a looping voice starts over from 0. A one-shot voice
            // stops adding, and the rest of the block is left to the other sources.
            if (v.pos >= pcm.size()) {
                if (!v.looping) {
                    break;
                }
                v.pos = 0;
            }
            // n counts source samples for this pass, bounded by the room left in the block and by
            // what remains of the sound. For a mono voice with 512 slots free and 100 samples
            // left, n is 100 and fills 200 slots.
            const std::size_t n = std::min((samples - i) / spread, pcm.size() - v.pos);
            for (std::size_t k = 0; k < n; ++k) {
                // Volume scales linearly: a sample of 1000 at volume 64 adds 1000 * 64 / 128,
                // which is 500.
                const std::int32_t value = pcm[v.pos + k] * v.volume / kFullVolume;
                for (std::size_t c = 0; c < spread; ++c) {
                    sum[i + k * spread + c] += value;
                }
            }
            i += n * spread;
            v.pos += n;
        }
    }
    // Done one-shot voices go only after the whole block is summed, so isPlaying turns false once
    // their last sample is mixed.
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                 [](const Voice& v) { return !v.looping && v.pos >= v.pcm->samples.size(); }),
                  voices_.end());

    if (music_ && !musicPaused_) {
        std::array<std::int16_t, kBlockFrames * kChannels> music{};
        // A negative count adds nothing.
        const int got = music_->pull(music.data(), frames);
        for (std::size_t k = 0; k < static_cast<std::size_t>(std::max(got, 0)) * kChannels; ++k) {
            sum[k] += music[k] * musicVolume_ / kFullVolume;
        }
        // A short pull ends the music, so musicPlaying() turns false.
        if (got < frames) {
            music_ = nullptr; // ended
        }
    }

    for (std::size_t k = 0; k < samples; ++k) {
        out[k] = clip(sum[k]);
    }
}

} // namespace kit::audio
