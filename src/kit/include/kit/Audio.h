#pragma once
// Ogg samples and one looping music stream. Without an audio device (SDL_AUDIODRIVER=dummy or
// none) everything loads and reports as usual, and nothing is heard.
#include "kit/Status.h"

#include <memory>
#include <string>

namespace kit {

class Audio {
public:
    static Status open();    // idempotent
    static void close();
    static bool isOpen();
};

class Sample {
public:
    Sample();
    ~Sample();
    Sample(const Sample&) = delete;
    Sample& operator=(const Sample&) = delete;

    Status load(const std::string& path);   // Ogg Vorbis; a missing/damaged file is an error naming it
    void release();
    bool isLoaded() const;
    double durationSeconds() const;

    void setVolume(int percent);   // 0..100
    int volume() const;
    void setLooping(bool looping);
    void play();
    void stop();
    bool isPlaying() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

class MusicStream {
public:
    MusicStream();
    ~MusicStream();
    MusicStream(const MusicStream&) = delete;
    MusicStream& operator=(const MusicStream&) = delete;

    Status open(const std::string& path);   // Ogg Vorbis, streamed
    void release();
    bool isOpen() const;

    void play(bool looping);
    void stop();
    void pause();
    void resume();
    bool isPlaying() const;   // started and not paused or stopped
    void setVolume(int percent);
    int volume() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The master volumes the players' preferences set (0..100).
void setSoundEffectsVolume(int percent);
void setMusicVolume(int percent);
// A short tone on the speaker (may be silent where there is no audio device).
void beep(int frequencyHz, int milliseconds);

} // namespace kit
