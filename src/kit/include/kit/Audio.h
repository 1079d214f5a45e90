#pragma once
// The audio device and the master volumes. Without an audio device (none available, or
// SDL_AUDIODRIVER=dummy) everything still loads, validates and reports as usual, and nothing
// is heard.
#include "kit/Status.h"

namespace kit {

class Audio {
public:
    // Idempotent. Succeeds without a device too: the kit then stays silent (isOpen() is false).
    static Status open();
    // Stops every sound and closes the device; loaded samples and streams stay loaded and silent.
    static void close();
    static bool isOpen(); // a device is open and sounds are heard
};

// The master volumes the players' preferences set (0..100); they scale every sample's and
// the music stream's own volume.
void setSoundEffectsVolume(int percent);
int soundEffectsVolume();
void setMusicVolume(int percent);
int musicVolume();

// A short tone (sine) at the sound-effects volume; nothing when no device is open.
void beep(int frequencyHz, int milliseconds);

} // namespace kit
