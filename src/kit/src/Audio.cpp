#include "kit/Audio.h"

#include "AudioInternal.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace kit {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChunkBytes = 1024;
constexpr int kChannels = 32;
constexpr int kLongestBeepMs = 5000;

struct State {
    bool open = false;
    bool tried = false; // an open was attempted since the last close
    bool subsystemUp = false;
    int effectsPercent = 100;
    int musicPercent = 100;
    std::vector<Sample::Impl*> samples;
    std::vector<MusicStream::Impl*> streams;
    // The last beep: its samples must live as long as the chunk plays them.
    Mix_Chunk* beepChunk = nullptr;
    std::vector<Sint16> beepPcm;
    int beepChannel = -1;

    // At process exit the device's thread would still be mixing, from the beep's samples among
    // others, while this state is torn down: stop it first.
    ~State() { Audio::close(); }
};

State& state()
{
    static State s;
    return s;
}

void dropBeep()
{
    State& s = state();
    if (s.beepChunk) {
        if (s.beepChannel >= 0 && Mix_GetChunk(s.beepChannel) == s.beepChunk) {
            Mix_HaltChannel(s.beepChannel);
        }
        Mix_FreeChunk(s.beepChunk);
        s.beepChunk = nullptr;
    }
    s.beepPcm.clear();
    s.beepChannel = -1;
}

template <typename T>
void removeFrom(std::vector<T*>& v, T* p)
{
    v.erase(std::remove(v.begin(), v.end(), p), v.end());
}

} // namespace

namespace audio {

bool deviceOpen() { return state().open; }

void openOnDemand()
{
    // Without a device, trying again for every file would only repeat a slow failure.
    if (!state().tried) {
        Audio::open();
    }
}

int clampPercent(int percent) { return std::clamp(percent, 0, 100); }

int mixVolume(int ownPercent, int masterPercent)
{
    return (clampPercent(ownPercent) * clampPercent(masterPercent) * MIX_MAX_VOLUME + 5000) / 10000;
}

void registerSample(Sample::Impl* sample) { state().samples.push_back(sample); }
void unregisterSample(Sample::Impl* sample) { removeFrom(state().samples, sample); }
void registerStream(MusicStream::Impl* stream) { state().streams.push_back(stream); }
void unregisterStream(MusicStream::Impl* stream) { removeFrom(state().streams, stream); }
const std::vector<Sample::Impl*>& liveSamples() { return state().samples; }
const std::vector<MusicStream::Impl*>& liveStreams() { return state().streams; }

void SilentClock::start()
{
    running_ = true;
    paused_ = false;
    playedBefore_ = 0;
    startedAt_ = SDL_GetTicks64();
}

void SilentClock::stop()
{
    running_ = false;
    paused_ = false;
}

void SilentClock::pause()
{
    if (running_ && !paused_) {
        playedBefore_ += SDL_GetTicks64() - startedAt_;
        paused_ = true;
    }
}

void SilentClock::resume()
{
    if (running_ && paused_) {
        startedAt_ = SDL_GetTicks64();
        paused_ = false;
    }
}

std::uint64_t SilentClock::playedMs() const
{
    if (!running_) {
        return 0;
    }
    return playedBefore_ + (paused_ ? 0 : SDL_GetTicks64() - startedAt_);
}

} // namespace audio

Status Audio::open()
{
    State& s = state();
    if (s.open) {
        return Status::success();
    }
    s.tried = true;
    // No device is not an error: the game plays on without sound.
    if (!s.subsystemUp) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            return Status::success();
        }
        s.subsystemUp = true;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, kChunkBytes) != 0) {
        return Status::success();
    }
    Mix_AllocateChannels(kChannels);
    s.open = true;
    return Status::success();
}

void Audio::close()
{
    State& s = state();
    s.tried = false;
    if (s.open) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        dropBeep();
        for (Sample::Impl* sample : s.samples) {
            audio::dropSampleChunk(*sample);
        }
        for (MusicStream::Impl* stream : s.streams) {
            audio::dropStreamMusic(*stream);
        }
        Mix_CloseAudio();
        s.open = false;
    }
    // The next open starts afresh and picks its driver again.
    if (s.subsystemUp) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        s.subsystemUp = false;
    }
}

bool Audio::isOpen() { return state().open; }

void setSoundEffectsVolume(int percent)
{
    state().effectsPercent = audio::clampPercent(percent);
    for (Sample::Impl* sample : state().samples) {
        audio::applySampleVolume(*sample);
    }
}

int soundEffectsVolume() { return state().effectsPercent; }

void setMusicVolume(int percent)
{
    state().musicPercent = audio::clampPercent(percent);
    for (MusicStream::Impl* stream : state().streams) {
        audio::applyStreamVolume(*stream);
    }
}

int musicVolume() { return state().musicPercent; }

void beep(int frequencyHz, int milliseconds)
{
    State& s = state();
    if (!s.open || frequencyHz <= 0 || milliseconds <= 0) {
        return;
    }
    int rate = 0;
    int channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&rate, &format, &channels) || format != AUDIO_S16SYS || channels < 1) {
        return;
    }
    dropBeep();
    const int ms = std::min(milliseconds, kLongestBeepMs);
    const std::size_t frames = static_cast<std::size_t>(rate) * static_cast<std::size_t>(ms) / 1000u;
    const std::size_t fade = std::min<std::size_t>(frames / 4, static_cast<std::size_t>(rate) / 200); // 5 ms
    s.beepPcm.resize(frames * static_cast<std::size_t>(channels));
    constexpr double kTwoPi = 6.283185307179586;
    for (std::size_t i = 0; i < frames; ++i) {
        // Short fades at both ends keep the tone from clicking.
        double envelope = 1.0;
        if (fade > 0 && i < fade) {
            envelope = static_cast<double>(i) / static_cast<double>(fade);
        } else if (fade > 0 && frames - i <= fade) {
            envelope = static_cast<double>(frames - i) / static_cast<double>(fade);
        }
        const double v = std::sin(kTwoPi * frequencyHz * static_cast<double>(i) / rate) * envelope * 0.5;
        const auto sample = static_cast<Sint16>(std::lround(v * 32767.0));
        for (int c = 0; c < channels; ++c) {
            s.beepPcm[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] = sample;
        }
    }
    s.beepChunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(s.beepPcm.data()),
                                    static_cast<Uint32>(s.beepPcm.size() * sizeof(Sint16)));
    if (!s.beepChunk) {
        s.beepPcm.clear();
        return;
    }
    Mix_VolumeChunk(s.beepChunk, audio::mixVolume(100, s.effectsPercent));
    s.beepChannel = Mix_PlayChannel(-1, s.beepChunk, 0);
}

} // namespace kit
