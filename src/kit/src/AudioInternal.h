#pragma once
// Shared by the audio classes: the device state, the master volumes, the live samples and
// streams (so master volume changes and closing the device reach them), the mixer behind the
// device, and the Ogg checks.
#include "kit/MusicStream.h"
#include "kit/Sample.h"
#include "kit/Status.h"

#include "Mixer.h"

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

struct OggVorbis_File;

namespace kit::audio {

// Whether a device is open (sounds are heard).
bool deviceOpen();
// Opens the device for the first file loaded, unless that was tried already.
void openOnDemand();
// 0..Mixer::kFullVolume for an object's own volume scaled by a master volume (both 0..100).
int mixVolume(int ownPercent, int masterPercent);
int clampPercent(int percent);

// Holds the device's thread off the mixer while it lives; without a device there is no thread.
class MixerLock {
public:
    MixerLock();
    ~MixerLock();
    MixerLock(const MixerLock&) = delete;
    MixerLock& operator=(const MixerLock&) = delete;
    Mixer& mixer();

private:
    unsigned device_;
};

void registerSample(Sample::Impl* sample);
void unregisterSample(Sample::Impl* sample);
void registerStream(MusicStream::Impl* stream);
void unregisterStream(MusicStream::Impl* stream);

// Called by Audio (these reach into the Impls, so they live beside them).
void applySampleVolume(Sample::Impl& sample);
void applyStreamVolume(MusicStream::Impl& stream);
void dropSamplePcm(Sample::Impl& sample);
void dropStreamDecoder(MusicStream::Impl& stream);
const std::vector<Sample::Impl*>& liveSamples();
const std::vector<MusicStream::Impl*>& liveStreams();

// Checks that `bytes` (the whole file) is a complete, decodable Ogg Vorbis stream; with `sound`,
// also gives its sound in the mixer's format.
Status checkOggBytes(const std::string& path, const std::vector<std::uint8_t>& bytes, double& seconds,
                     Mixer::Sound* sound = nullptr);
// Opens an Ogg Vorbis file and checks its headers; `vf` is open only on success. Only a seekable
// open tells the length; a track is decoded through the other (libvorbisfile's seeking reader
// crashes in libogg on some damaged streams, its straight reader does not).
Status openOggFile(const std::string& path, OggVorbis_File& vf, bool seekable);
// Checks the headers of an Ogg Vorbis file without decoding it (music is streamed).
Status checkOggFile(const std::string& path, double& seconds);

// Play time without a device: a sound counts as playing for as long as it would be heard.
class SilentClock {
public:
    void start();
    void stop();
    void pause();
    void resume();
    bool running() const { return running_; }
    // Milliseconds played so far (excluding pauses).
    std::uint64_t playedMs() const;

private:
    bool running_ = false;
    bool paused_ = false;
    std::uint64_t startedAt_ = 0;
    std::uint64_t playedBefore_ = 0;
};

} // namespace kit::audio
