/*
 * Maps game sound numbers to recipe functions and supplies the helpers the recipes share for
 * placing notes and buffers in time and adding a mono room.
 */
#include "audio/Reverb.h"
#include "audio/SfxRecipes.h"

#include <array>

namespace contentgen::audio {

EffectRecipe effectRecipe(int index)
{
    // Indexed by the game's sound number.
    static constexpr std::array<EffectRecipe, 43> kRecipes{
        nullptr,
        lowTap,
        magicWand,
        woodCreak,
        doorLock,
        pageTurn,
        pageTurnDelayed,
        footSteps,
        fanfare,
        barnDoorClose,
        futureTechInterface,
        uiClick,
        insectFootstep,
        keyInsert,
        magicAlert18,
        magicAlert19,
        magicChimeEcho,
        powerUp16,
        clockTick,
        magicAlertWhoosh,
        cuckooWinding,
        dramaSweep13,
        dramaSweep15,
        guiroReverse,
        typewriterReturn,
        boop,
        typewriterSpace,
        harpFlourish,
        powerUp37,
        frump,
        cinematicImpact,
        raven,
        dogYelp,
        kittenMeow,
        horse,
        lionRoar,
        rooster,
        chicken,
        cowMoo,
        archery,
        frogCroak,
        duckQuack,
        peacockCall,
    };
    // Slot 0 holds nullptr and only 1 to 42 are looked up, so 0, negative and too-large numbers
    // all give nullptr.
    return index >= 1 && index < static_cast<int>(kRecipes.size()) ? kRecipes[static_cast<std::size_t>(index)]
                                                                   : nullptr;
}

void addNote(Buffer& out, Instrument instrument, double midi, double atSeconds, double gateSeconds, float velocity,
             std::mt19937& rng)
{
    // The note is rendered on its own buffer, then mixed in at the sample offset for atSeconds.
    const Buffer note = renderNote(instrument, midiToHz(midi), gateSeconds, velocity, rng);
    mixInto(out, note, samplesFor(atSeconds));
}

void addAt(Buffer& out, const Buffer& source, double atSeconds, float gain)
{
    mixInto(out, source, samplesFor(atSeconds), gain);
}

void addRoom(Buffer& buffer, double roomSize, double damping, float wet)
{
    Reverb room({roomSize, damping, 0.0});
    // The stereo reverb output is averaged to mono and added in place at `wet`; the buffer keeps
    // its length.
    const StereoBuffer tail = room.process(buffer);
    for (std::size_t i = 0; i < buffer.size(); ++i)
        buffer[i] += wet * 0.5f * (tail.left[i] + tail.right[i]);
}

} // namespace contentgen::audio
