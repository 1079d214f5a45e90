#include "kit/Audio.h"

#include "AudioInternal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace kit {
namespace {

// Frames the device asks for at a time: about 23 ms, short enough for a click to be heard at once.
constexpr int kDeviceFrames = 1024;
constexpr int kLongestBeepMs = 5000;

struct State {
    bool open = false;
    bool tried = false; // an open was attempted since the last close
    bool subsystemUp = false;
    SDL_AudioDeviceID device = 0;
    audio::Mixer mixer;
    int effectsPercent = 100;
    int musicPercent = 100;
    std::vector<Sample::Impl*> samples;
    std::vector<MusicStream::Impl*> streams;
    unsigned beepVoice = 0; // the last beep, which the next one replaces

    // At process exit the device's thread would still be mixing, from the beep's samples among
    // others, while this state is torn down: stop it first.
    ~State() { Audio::close(); }
};

State& state()
{
    static State s;
    return s;
}

void mixIntoDevice(void* /*userdata*/, Uint8* stream, int bytes)
{
    state().mixer.mix(reinterpret_cast<std::int16_t*>(stream),
                      bytes / (audio::Mixer::kChannels * static_cast<int>(sizeof(std::int16_t))));
}

template <typename T>
void removeFrom(std::vector<T*>& v, T* p)
{
    v.erase(std::remove(v.begin(), v.end(), p), v.end());
}

} // namespace

namespace audio {

MixerLock::MixerLock() : device_(state().device)
{
    if (device_ != 0) {
        SDL_LockAudioDevice(device_);
    }
}

MixerLock::~MixerLock()
{
    if (device_ != 0) {
        SDL_UnlockAudioDevice(device_);
    }
}

Mixer& MixerLock::mixer() { return state().mixer; }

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
    return (clampPercent(ownPercent) * clampPercent(masterPercent) * audio::Mixer::kFullVolume + 5000) / 10000;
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
    // The device takes the mixer's format as it is (SDL converts for the hardware), so every sound
    // is converted once, when it is decoded.
    SDL_AudioSpec want{};
    want.freq = audio::Mixer::kRate;
    want.format = AUDIO_S16SYS;
    want.channels = audio::Mixer::kChannels;
    want.samples = kDeviceFrames;
    want.callback = mixIntoDevice;
    s.device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (s.device == 0) {
        return Status::success();
    }
    SDL_PauseAudioDevice(s.device, 0);
    s.open = true;
    return Status::success();
}

void Audio::close()
{
    State& s = state();
    s.tried = false;
    if (s.open) {
        SDL_CloseAudioDevice(s.device); // waits for the device's thread to end
        s.device = 0;
        s.open = false;
        s.mixer.stopAll();
        s.mixer.stopMusic();
        s.beepVoice = 0;
        for (Sample::Impl* sample : s.samples) {
            audio::dropSamplePcm(*sample);
        }
        for (MusicStream::Impl* stream : s.streams) {
            audio::dropStreamDecoder(*stream);
        }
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
    constexpr int rate = audio::Mixer::kRate;
    const int ms = std::min(milliseconds, kLongestBeepMs);
    const std::size_t frames = static_cast<std::size_t>(rate) * static_cast<std::size_t>(ms) / 1000u;
    const std::size_t fade = std::min<std::size_t>(frames / 4, static_cast<std::size_t>(rate) / 200); // 5 ms
    auto pcm = std::make_shared<audio::Mixer::Sound>();
    pcm->channels = 1;
    pcm->samples.resize(frames);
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
        pcm->samples[i] = static_cast<std::int16_t>(std::lround(v * 32767.0));
    }
    audio::MixerLock lock;
    lock.mixer().stop(s.beepVoice);
    s.beepVoice = lock.mixer().play(std::move(pcm), false, audio::mixVolume(100, s.effectsPercent));
}

} // namespace kit
