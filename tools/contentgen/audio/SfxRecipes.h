// The sound-effect recipes, one function per sound, grouped by kind in SfxFoley.cpp,
// SfxInterface.cpp, SfxMagic.cpp and SfxAnimals.cpp. Each returns about the length the
// sound's table entry gives; the caller fits the exact length and the loudness.
#pragma once

#include "audio/Dsp.h"
#include "audio/Instruments.h"

namespace contentgen::audio {

using EffectRecipe = Buffer (*)(std::mt19937& rng);

// The recipe for sound number 1-42, or nullptr.
EffectRecipe effectRecipe(int index);

// Plays one note of an instrument into `out` at `atSeconds`.
void addNote(Buffer& out, Instrument instrument, double midi, double atSeconds, double gateSeconds, float velocity,
             std::mt19937& rng);
// Mixes `source` into `out` at `atSeconds`.
void addAt(Buffer& out, const Buffer& source, double atSeconds, float gain = 1.0f);
// Adds a mono reverb tail (the wet signal at `wet`) to the buffer.
void addRoom(Buffer& buffer, double roomSize, double damping, float wet);

// Foley
Buffer woodCreak(std::mt19937& rng);
Buffer doorLock(std::mt19937& rng);
Buffer pageTurn(std::mt19937& rng);
Buffer pageTurnDelayed(std::mt19937& rng);
Buffer footSteps(std::mt19937& rng);
Buffer barnDoorClose(std::mt19937& rng);
Buffer keyInsert(std::mt19937& rng);
Buffer clockTick(std::mt19937& rng);
Buffer cuckooWinding(std::mt19937& rng);
Buffer archery(std::mt19937& rng);
Buffer insectFootstep(std::mt19937& rng);
Buffer guiroReverse(std::mt19937& rng);
Buffer typewriterReturn(std::mt19937& rng);
Buffer typewriterSpace(std::mt19937& rng);

// Interface
Buffer lowTap(std::mt19937& rng);
Buffer futureTechInterface(std::mt19937& rng);
Buffer uiClick(std::mt19937& rng);
Buffer boop(std::mt19937& rng);
Buffer frump(std::mt19937& rng);

// Magic, music and cinema
Buffer magicWand(std::mt19937& rng);
Buffer fanfare(std::mt19937& rng);
Buffer magicAlert18(std::mt19937& rng);
Buffer magicAlert19(std::mt19937& rng);
Buffer magicChimeEcho(std::mt19937& rng);
Buffer powerUp16(std::mt19937& rng);
Buffer magicAlertWhoosh(std::mt19937& rng);
Buffer dramaSweep13(std::mt19937& rng);
Buffer dramaSweep15(std::mt19937& rng);
Buffer harpFlourish(std::mt19937& rng);
Buffer powerUp37(std::mt19937& rng);
Buffer cinematicImpact(std::mt19937& rng);

// Animals
Buffer raven(std::mt19937& rng);
Buffer dogYelp(std::mt19937& rng);
Buffer kittenMeow(std::mt19937& rng);
Buffer horse(std::mt19937& rng);
Buffer lionRoar(std::mt19937& rng);
Buffer rooster(std::mt19937& rng);
Buffer chicken(std::mt19937& rng);
Buffer cowMoo(std::mt19937& rng);
Buffer frogCroak(std::mt19937& rng);
Buffer duckQuack(std::mt19937& rng);
Buffer peacockCall(std::mt19937& rng);

} // namespace contentgen::audio
