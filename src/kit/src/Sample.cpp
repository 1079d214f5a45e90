/*
 * Plays a sound from an Ogg file through the shared mixer, and keeps time on a silent clock so
 * that play state still answers when no audio device is open. Load reads and checks the file and
 * keeps the decoded PCM only when a device is open. Play and stop take a MixerLock to start or end
 * the sample's one voice. The two audio-namespace helpers work on an Impl directly to reapply its
 * volume or drop its PCM, and the constructor and destructor register and unregister that Impl.
 */
#include "kit/Sample.h"

#include "kit/Audio.h"
#include "kit/Files.h"

#include "AudioInternal.h"

#include <vector>

namespace kit {

struct Sample::Impl {
    std::string path;
    bool loaded = false;
    double seconds = 0.0;
    int volume = 100;
    bool looping = false;
    audio::Mixer::Pcm pcm; // null without a device
    unsigned voice = 0;    // the mixer's voice of the last play
    // Counts every play of a loaded sample, including plays with no device and so no sound.
    unsigned plays = 0;
    // Started by play and stopped by stop and release; isPlaying answers false whenever it is not
    // running.
    audio::SilentClock silent;
};

namespace audio {

void applySampleVolume(Sample::Impl& s)
{
    // A voice of 0 means nothing is playing, so there is no mixer voice to adjust.
    if (s.voice != 0) {
        MixerLock lock;
        lock.mixer().setVolume(s.voice, mixVolume(s.volume, soundEffectsVolume()));
    }
}

void dropSamplePcm(Sample::Impl& s)
{
    if (s.voice != 0) {
        MixerLock lock;
        lock.mixer().stop(s.voice);
        s.voice = 0;
    }
    // The voice is stopped before its PCM is released.
    s.pcm.reset();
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
    // Released first, so a failed load leaves the sample unloaded rather than still holding the
    // previous file.
    release();
    std::vector<std::uint8_t> bytes;
    if (Status st = Files::readAll(path, bytes); !st) {
        return Status::failure("sound file: " + st.message);
    }
    audio::openOnDemand();
    // Decoded once, in the mixer's format; without a device the decoding only checks the file.
    double seconds = 0.0;
    auto sound = std::make_shared<audio::Mixer::Sound>();
    // Without a device a null target is passed, so the file is checked and its length read but no
    // PCM is kept.
    if (Status st = audio::checkOggBytes(path, bytes, seconds, audio::deviceOpen() ? sound.get() : nullptr); !st) {
        return st;
    }
    if (audio::deviceOpen()) {
        impl_->pcm = std::move(sound);
    }
    impl_->path = path;
    impl_->seconds = seconds;
    impl_->loaded = true;
    return Status::success();
}

void Sample::release()
{
    audio::dropSamplePcm(*impl_);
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
    // Stopping first makes a replay restart the sound, because `voice` holds only one mixer voice.
    stop();
    ++impl_->plays;
    impl_->silent.start();
    // Without PCM the play is counted and the clock runs, but nothing sounds.
    if (!impl_->pcm) {
        return;
    }
    audio::MixerLock lock;
    impl_->voice = lock.mixer().play(impl_->pcm, impl_->looping, audio::mixVolume(impl_->volume, soundEffectsVolume()));
}

void Sample::stop()
{
    impl_->silent.stop();
    if (impl_->voice != 0) {
        audio::MixerLock lock;
        lock.mixer().stop(impl_->voice);
        impl_->voice = 0;
    }
}

bool Sample::isPlaying() const
{
    if (!impl_->loaded || !impl_->silent.running()) {
        return false;
    }
    if (impl_->pcm) {
        audio::MixerLock lock;
        // With PCM the mixer's answer for the last voice decides.
        return lock.mixer().isPlaying(impl_->voice);
    }
    // Without a device the clock decides: a looping sample plays until stopped, and a 2.5 s sample
    // stops counting as playing once 2500 ms have passed.
    return impl_->looping || static_cast<double>(impl_->silent.playedMs()) < impl_->seconds * 1000.0;
}

} // namespace kit
