/*
 * Backs the public music stream: its open file, duration, volume and play state. Only one stream
 * at a time owns the mixer's single music slot. ifMixing applies changes to the mixer only while
 * this stream's decoder is the music it plays. Without an audio device there is no decoder, and
 * the SilentClock times playback, so isPlaying still turns false once the track's length has
 * passed. Each Impl is registered with the audio layer while its stream exists.
 */
#include "kit/MusicStream.h"

#include "kit/Audio.h"

#include "AudioInternal.h"
#include "MusicDecoder.h"

namespace kit {

struct MusicStream::Impl {
    std::string path;
    bool open = false;
    // The length in seconds from checkOggFile, used only for timing when there is no device.
    double seconds = 0.0;
    // Percent, 0..100, as clampPercent keeps it.
    int volume = 100;
    bool looping = false;
    bool playing = false; // started and not stopped (may be paused)
    bool paused = false;
    std::unique_ptr<audio::MusicDecoder> music; // null without a device
    audio::SilentClock silent;
};

namespace {
// The stream that plays (the mixer has one music source).
MusicStream::Impl*& owner()
{
    // Null when no stream has played or the owner has been released.
    static MusicStream::Impl* o = nullptr;
    return o;
}

bool owns(const MusicStream::Impl& s) { return owner() == &s; }

// Runs `change` on the mixer when this stream's track is the one it plays.
template <typename Change>
void ifMixing(const MusicStream::Impl& s, Change change)
{
    // The lock is held across both the check and the change, so the device's thread cannot pull
    // between them.
    if (s.music) {
        audio::MixerLock lock;
        if (lock.mixer().isMusic(s.music.get())) {
            change(lock.mixer());
        }
    }
}
} // namespace

namespace audio {

void applyStreamVolume(MusicStream::Impl& s)
{
    ifMixing(s, [&s](Mixer& m) { m.setMusicVolume(mixVolume(s.volume, musicVolume())); });
}

// The mixer is stopped before the decoder is freed, since it holds only a raw pointer to it.
void dropStreamDecoder(MusicStream::Impl& s)
{
    ifMixing(s, [](Mixer& m) { m.stopMusic(); });
    s.music.reset();
}

} // namespace audio

MusicStream::MusicStream() : impl_(std::make_unique<Impl>()) { audio::registerStream(impl_.get()); }

// Released before unregistering, so the audio layer never sees a registered stream half torn down.
MusicStream::~MusicStream()
{
    release();
    audio::unregisterStream(impl_.get());
}

// Any earlier file is released first, so a failure leaves the stream closed. The seekable check
// gives the duration. A decoder is made only when the device is open.
Status MusicStream::open(const std::string& path)
{
    release();
    double seconds = 0.0;
    if (Status st = audio::checkOggFile(path, seconds); !st) {
        return st;
    }
    audio::openOnDemand();
    if (audio::deviceOpen()) {
        if (Status st = audio::MusicDecoder::open(path, impl_->music); !st) {
            return st;
        }
    }
    impl_->path = path;
    impl_->seconds = seconds;
    impl_->open = true;
    return Status::success();
}

// Also harmless on a closed stream.
void MusicStream::release()
{
    stop();
    audio::dropStreamDecoder(*impl_);
    if (owns(*impl_)) {
        owner() = nullptr;
    }
    impl_->open = false;
    impl_->seconds = 0.0;
    impl_->path.clear();
}

bool MusicStream::isOpen() const { return impl_->open; }
double MusicStream::durationSeconds() const { return impl_->seconds; }

// A closed stream ignores play.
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
        audio::MixerLock lock;
        // The decoder is rewound under the lock before the mixer is given it, so no pull sees a
        // half-reset track.
        impl_->music->restart(looping);
        lock.mixer().startMusic(impl_->music.get(), audio::mixVolume(impl_->volume, musicVolume()));
    }
}

void MusicStream::stop()
{
    ifMixing(*impl_, [](audio::Mixer& m) { m.stopMusic(); });
    impl_->playing = false;
    impl_->paused = false;
    impl_->silent.stop();
}

// Does nothing unless the stream is playing and not already paused; the silent clock pauses along
// with the mixer.
void MusicStream::pause()
{
    if (!impl_->playing || impl_->paused) {
        return;
    }
    impl_->paused = true;
    impl_->silent.pause();
    ifMixing(*impl_, [](audio::Mixer& m) { m.setMusicPaused(true); });
}

void MusicStream::resume()
{
    if (!impl_->playing || !impl_->paused) {
        return;
    }
    impl_->paused = false;
    impl_->silent.resume();
    ifMixing(*impl_, [](audio::Mixer& m) { m.setMusicPaused(false); });
}

// With a device, the mixer decides: it lets go of music that ended or that another stream
// replaced. Without one, a looping track plays forever, and a 90.5-second one plays until playedMs
// reaches 90500.
bool MusicStream::isPlaying() const
{
    if (!impl_->playing || impl_->paused) {
        return false;
    }
    if (impl_->music) {
        audio::MixerLock lock;
        return lock.mixer().isMusic(impl_->music.get());
    }
    return impl_->looping || static_cast<double>(impl_->silent.playedMs()) < impl_->seconds * 1000.0;
}

bool MusicStream::isPaused() const { return impl_->playing && impl_->paused; }

// The new volume reaches the mixer only while this stream's track is the one it plays.
void MusicStream::setVolume(int percent)
{
    impl_->volume = audio::clampPercent(percent);
    audio::applyStreamVolume(*impl_);
}

int MusicStream::volume() const { return impl_->volume; }

} // namespace kit
