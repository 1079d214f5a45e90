#pragma once
// Shared by the audio classes: the device state, the master volumes, the live samples and
// streams (so master volume changes and closing the device reach them), and the Ogg checks.
#include "kit/MusicStream.h"
#include "kit/Sample.h"
#include "kit/Status.h"

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kit::audio {

// Whether a device is open (sounds are heard).
bool deviceOpen();
// Opens the device for the first file loaded, unless that was tried already.
void openOnDemand();
// 0..MIX_MAX_VOLUME for an object's own volume scaled by a master volume (both 0..100).
int mixVolume(int ownPercent, int masterPercent);
int clampPercent(int percent);

void registerSample(Sample::Impl* sample);
void unregisterSample(Sample::Impl* sample);
void registerStream(MusicStream::Impl* stream);
void unregisterStream(MusicStream::Impl* stream);

// Called by Audio (these reach into the Impls, so they live beside them).
void applySampleVolume(Sample::Impl& sample);
void applyStreamVolume(MusicStream::Impl& stream);
void dropSampleChunk(Sample::Impl& sample);
void dropStreamMusic(MusicStream::Impl& stream);
const std::vector<Sample::Impl*>& liveSamples();
const std::vector<MusicStream::Impl*>& liveStreams();

// Checks that `bytes` (the whole file) is a complete, decodable Ogg Vorbis stream.
Status checkOggBytes(const std::string& path, const std::vector<std::uint8_t>& bytes, double& seconds);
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
