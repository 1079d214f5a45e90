#include "kit/Sample.h"

#include "kit/Audio.h"
#include "kit/Files.h"

#include "AudioInternal.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <vector>

namespace kit {

struct Sample::Impl {
    std::string path;
    bool loaded = false;
    double seconds = 0.0;
    int volume = 100;
    bool looping = false;
    Mix_Chunk* chunk = nullptr; // null without a device
    int channel = -1;
    unsigned plays = 0;
    audio::SilentClock silent;
};

namespace audio {

void applySampleVolume(Sample::Impl& s)
{
    if (s.chunk) {
        Mix_VolumeChunk(s.chunk, mixVolume(s.volume, soundEffectsVolume()));
    }
}

void dropSampleChunk(Sample::Impl& s)
{
    if (s.chunk) {
        if (s.channel >= 0 && Mix_GetChunk(s.channel) == s.chunk) {
            Mix_HaltChannel(s.channel);
        }
        Mix_FreeChunk(s.chunk);
        s.chunk = nullptr;
    }
    s.channel = -1;
}

} // namespace audio

Sample::Sample() : impl_(std::make_unique<Impl>()) { audio::registerSample(impl_.get()); }

Sample::~Sample()
{
    release();
    audio::unregisterSample(impl_.get());
}

Status Sample::load(const std::string& path)
{
    release();
    std::vector<std::uint8_t> bytes;
    if (Status st = Files::readAll(path, bytes); !st) {
        return Status::failure("sound file: " + st.message);
    }
    double seconds = 0.0;
    if (Status st = audio::checkOggBytes(path, bytes, seconds); !st) {
        return st;
    }
    audio::openOnDemand();
    if (audio::deviceOpen()) {
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        if (!chunk) {
            return Status::failure("sound file \"" + path + "\": " + Mix_GetError());
        }
        impl_->chunk = chunk;
    }
    impl_->path = path;
    impl_->seconds = seconds;
    impl_->loaded = true;
    audio::applySampleVolume(*impl_);
    return Status::success();
}

void Sample::release()
{
    audio::dropSampleChunk(*impl_);
    impl_->silent.stop();
    impl_->loaded = false;
    impl_->seconds = 0.0;
    impl_->path.clear();
}

bool Sample::isLoaded() const { return impl_->loaded; }
double Sample::durationSeconds() const { return impl_->seconds; }

void Sample::setVolume(int percent)
{
    impl_->volume = audio::clampPercent(percent);
    audio::applySampleVolume(*impl_);
}

int Sample::volume() const { return impl_->volume; }
void Sample::setLooping(bool looping) { impl_->looping = looping; }
bool Sample::isLooping() const { return impl_->looping; }

unsigned Sample::playCount() const { return impl_->plays; }

void Sample::play()
{
    if (!impl_->loaded) {
        return;
    }
    stop();
    ++impl_->plays;
    impl_->silent.start();
    if (!impl_->chunk) {
        return;
    }
    const int loops = impl_->looping ? -1 : 0;
    int channel = Mix_PlayChannel(-1, impl_->chunk, loops);
    if (channel < 0) {
        // Every channel busy: make room rather than drop the sound.
        Mix_AllocateChannels(std::min(Mix_AllocateChannels(-1) + 8, 256));
        channel = Mix_PlayChannel(-1, impl_->chunk, loops);
    }
    impl_->channel = channel;
}

void Sample::stop()
{
    impl_->silent.stop();
    if (impl_->chunk && impl_->channel >= 0 && Mix_GetChunk(impl_->channel) == impl_->chunk) {
        Mix_HaltChannel(impl_->channel);
    }
    impl_->channel = -1;
}

bool Sample::isPlaying() const
{
    if (!impl_->loaded || !impl_->silent.running()) {
        return false;
    }
    if (impl_->chunk) {
        return impl_->channel >= 0 && Mix_Playing(impl_->channel) != 0 && Mix_GetChunk(impl_->channel) == impl_->chunk;
    }
    return impl_->looping || static_cast<double>(impl_->silent.playedMs()) < impl_->seconds * 1000.0;
}

} // namespace kit
