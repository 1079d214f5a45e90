#pragma once
// A music track streamed from an Ogg Vorbis file. One stream plays at a time: starting one
// stops whichever other stream was playing.
#include "kit/Status.h"

#include <memory>
#include <string>

namespace kit {

class MusicStream {
public:
    MusicStream();
    ~MusicStream();
    MusicStream(const MusicStream&) = delete;
    MusicStream& operator=(const MusicStream&) = delete;

    // A missing or damaged file is an error naming it.
    Status open(const std::string& path);
    void release();
    bool isOpen() const;
    double durationSeconds() const;

    void play(bool looping);
    void stop();
    void pause();
    void resume();
    bool isPlaying() const; // started and not paused or stopped
    bool isPaused() const;
    void setVolume(int percent); // 0..100, scaled by the music master volume
    int volume() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace kit
