#include "kit/MusicStream.h"

#include "kit/Audio.h"

#include "AudioInternal.h"

#include <SDL_mixer.h>

namespace kit {

struct MusicStream::Impl {
    std::string path;
    bool open = false;
    double seconds = 0.0;
    int volume = 100;
    bool looping = false;
    bool playing = false; // started and not stopped (may be paused)
    bool paused = false;
    Mix_Music* music = nullptr; // null without a device
    audio::SilentClock silent;
};

namespace {
// The stream the mixer is playing (the mixer has one music channel).
MusicStream::Impl*& owner()
{
    static MusicStream::Impl* o = nullptr;
    return o;
}

bool owns(const MusicStream::Impl& s) { return owner() == &s; }
} // namespace

namespace audio {

void applyStreamVolume(MusicStream::Impl& s)
{
    if (s.music && owns(s)) {
        Mix_VolumeMusic(mixVolume(s.volume, musicVolume()));
    }
}

void dropStreamMusic(MusicStream::Impl& s)
{
    if (s.music) {
        if (owns(s)) {
            Mix_HaltMusic();
        }
        Mix_FreeMusic(s.music);
        s.music = nullptr;
    }
}

} // namespace audio

MusicStream::MusicStream() : impl_(std::make_unique<Impl>()) { audio::registerStream(impl_.get()); }

MusicStream::~MusicStream()
{
    release();
    audio::unregisterStream(impl_.get());
}

Status MusicStream::open(const std::string& path)
{
    release();
    double seconds = 0.0;
    if (Status st = audio::checkOggFile(path, seconds); !st) {
        return st;
    }
    audio::openOnDemand();
    if (audio::deviceOpen()) {
        Mix_Music* music = Mix_LoadMUS(path.c_str());
        if (!music) {
            return Status::failure("music file \"" + path + "\": " + Mix_GetError());
        }
        impl_->music = music;
    }
    impl_->path = path;
    impl_->seconds = seconds;
    impl_->open = true;
    return Status::success();
}

void MusicStream::release()
{
    stop();
    audio::dropStreamMusic(*impl_);
    if (owns(*impl_)) {
        owner() = nullptr;
    }
    impl_->open = false;
    impl_->seconds = 0.0;
    impl_->path.clear();
}

bool MusicStream::isOpen() const { return impl_->open; }
double MusicStream::durationSeconds() const { return impl_->seconds; }

void MusicStream::play(bool looping)
{
    if (!impl_->open) {
        return;
    }
    // Starting a stream silences whichever other one was playing.
    if (MusicStream::Impl* other = owner(); other && other != impl_.get()) {
        other->playing = false;
        other->paused = false;
        other->silent.stop();
    }
    owner() = impl_.get();
    impl_->looping = looping;
    impl_->playing = true;
    impl_->paused = false;
    impl_->silent.start();
    if (impl_->music) {
        audio::applyStreamVolume(*impl_);
        Mix_PlayMusic(impl_->music, looping ? -1 : 0);
    }
}

void MusicStream::stop()
{
    if (owns(*impl_) && impl_->music && impl_->playing) {
        Mix_HaltMusic();
    }
    impl_->playing = false;
    impl_->paused = false;
    impl_->silent.stop();
}

void MusicStream::pause()
{
    if (!impl_->playing || impl_->paused) {
        return;
    }
    impl_->paused = true;
    impl_->silent.pause();
    if (owns(*impl_) && impl_->music) {
        Mix_PauseMusic();
    }
}

void MusicStream::resume()
{
    if (!impl_->playing || !impl_->paused) {
        return;
    }
    impl_->paused = false;
    impl_->silent.resume();
    if (owns(*impl_) && impl_->music) {
        Mix_ResumeMusic();
    }
}

bool MusicStream::isPlaying() const
{
    if (!impl_->playing || impl_->paused) {
        return false;
    }
    if (impl_->music) {
        return owns(*impl_) && Mix_PlayingMusic() != 0;
    }
    return impl_->looping || static_cast<double>(impl_->silent.playedMs()) < impl_->seconds * 1000.0;
}

bool MusicStream::isPaused() const { return impl_->playing && impl_->paused; }

void MusicStream::setVolume(int percent)
{
    impl_->volume = audio::clampPercent(percent);
    audio::applyStreamVolume(*impl_);
}

int MusicStream::volume() const { return impl_->volume; }

} // namespace kit
