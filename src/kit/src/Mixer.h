#pragma once
// Mixes the playing sounds into the device's buffer: any number of voices (a sample's decoded
// frames, played once or looping) and one music source, each at its own volume. Not locked: the
// caller keeps the device's thread out (AudioInternal.h's MixerLock) while it changes anything.
#include "PcmSource.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace kit::audio {

class Mixer {
public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;
    static constexpr int kFullVolume = 128;
    // Voices at once; a play beyond it is dropped (it would not be heard among so many anyway).
    static constexpr std::size_t kMaxVoices = 256;

    // A decoded sound at kRate: interleaved frames of one channel (heard on both sides, and half
    // the memory of a stereo copy) or two.
    struct Sound {
        std::vector<std::int16_t> samples;
        int channels = kChannels;
    };
    using Pcm = std::shared_ptr<const Sound>;

    Mixer();

    // Returns the voice's id, never 0; 0 when nothing plays (no frames, or no room).
    unsigned play(Pcm pcm, bool looping, int volume);
    void stop(unsigned voice);
    bool isPlaying(unsigned voice) const;
    void setVolume(unsigned voice, int volume);
    void stopAll();

    // The music source plays until it ends or is stopped; a paused source is not pulled.
    void startMusic(PcmSource* source, int volume);
    void stopMusic();
    void setMusicPaused(bool paused);
    void setMusicVolume(int volume);
    // Started and not ended (a paused source still counts).
    bool musicPlaying() const;
    bool isMusic(const PcmSource* source) const { return music_ == source && music_ != nullptr; }

    // Fills `out` with `frames` stereo frames: the sum of everything playing, clipped.
    void mix(std::int16_t* out, int frames);

private:
    struct Voice {
        Pcm pcm;
        std::size_t pos = 0; // in samples
        bool looping = false;
        int volume = kFullVolume;
        unsigned id = 0;
    };

    void mixBlock(std::int16_t* out, int frames);

    std::vector<Voice> voices_;
    unsigned nextId_ = 1;
    PcmSource* music_ = nullptr;
    bool musicPaused_ = false;
    int musicVolume_ = kFullVolume;
};

} // namespace kit::audio
