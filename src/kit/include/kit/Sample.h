#pragma once
// A sound effect: an Ogg Vorbis file decoded into memory, played on a channel of its own.
#include "kit/Status.h"

#include <memory>
#include <string>

namespace kit {

class Sample {
public:
    Sample();
    ~Sample();
    Sample(const Sample&) = delete;
    Sample& operator=(const Sample&) = delete;

    // A missing or damaged file is an error naming it.
    Status load(const std::string& path);
    void release();
    bool isLoaded() const;
    double durationSeconds() const;

    void setVolume(int percent); // 0..100, scaled by the sound-effects master volume
    int volume() const;
    void setLooping(bool looping);
    bool isLooping() const;
    void play(); // restarts when already playing
    void stop();
    // Without a device a sample counts as playing for its duration (or until stopped when looping).
    bool isPlaying() const;
    // How often play() started the loaded sample: a restart while playing sounds once more.
    unsigned playCount() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace kit
