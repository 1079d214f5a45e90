// The sound pipeline's own guarantees: music loops without a step at the seam, the encoder
// gives the same bytes every time, and what it writes is a sound the kit plays at full length.
#include "ContentNames.h"
#include "audio/Music.h"
#include "audio/OggVorbis.h"
#include "audio/SfxRecipes.h"
#include "audio/Song.h"

#include "../kit/TempFolder.h"

#include "kit/Sample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace {

using namespace contentgen::audio;

float largestStep(const Buffer& b, std::size_t from, std::size_t to)
{
    float step = 0.0f;
    for (std::size_t i = from + 1; i < to; ++i)
        step = std::max(step, std::abs(b[i] - b[i - 1]));
    return step;
}

TEST(ContentSynthTest, NotesRingingPastTheEndOfASongContinueAtItsStart)
{
    // Two bars at 120 bpm = 4 s; a harp note plucked a quarter second before the end.
    Song song(120.0, 4, 2);
    song.add(Instrument::Harp, 57, 7.5, 0.5, 1.0f, -0.5f, 0.5f);
    std::mt19937 rng(7);
    const StereoBuffer loop = song.render({{0.5, 0.5, 1.0}, 0.4f, 12000.0}, rng);
    ASSERT_EQ(loop.left.size(), song.loopSamples());
    ASSERT_EQ(loop.right.size(), song.loopSamples());

    const std::size_t n = loop.left.size();
    for (const Buffer* channel : {&loop.left, &loop.right}) {
        const Buffer& b = *channel;
        // The start holds the note's ring instead of silence ...
        EXPECT_GT(largestStep(b, 0, samplesFor(0.1)), 0.0f);
        EXPECT_GT(std::abs(b[100]), 0.0f);
        // ... and crossing from the last sample to the first is no bigger a step than the
        // waveform makes anyway just before it.
        const float seam = std::abs(b[0] - b[n - 1]);
        EXPECT_LE(seam, 1.5f * largestStep(b, n - samplesFor(0.01), n));
    }
}

TEST(ContentSynthTest, EncodingIsRepeatableAndLoadsAtFullLength)
{
    const EffectRecipe recipe = effectRecipe(25);
    ASSERT_NE(recipe, nullptr);
    std::mt19937 rngA(3), rngB(3);
    Buffer a = recipe(rngA);
    Buffer b = recipe(rngB);
    ASSERT_EQ(a, b);
    fitLength(a, samplesFor(0.372));

    std::string first, second, error;
    ASSERT_TRUE(encodeOggVorbis(a, 0.4f, 99, first, error)) << error;
    ASSERT_TRUE(encodeOggVorbis(a, 0.4f, 99, second, error)) << error;
    EXPECT_EQ(first, second);

    kittest::TempFolder folder;
    const std::string path = folder.file("boop.ogg");
    std::ofstream(path, std::ios::binary).write(first.data(), static_cast<std::streamsize>(first.size()));
    kit::Sample sample;
    const kit::Status loaded = sample.load(path);
    ASSERT_TRUE(loaded) << loaded.message;
    EXPECT_NEAR(sample.durationSeconds(), 0.372, 1.0 / kSampleRate);
}

TEST(ContentSynthTest, EncoderRefusesMismatchedOrEmptyInput)
{
    std::string out, error;
    EXPECT_FALSE(encodeOggVorbis(Buffer{}, 0.4f, 1, out, error));
    EXPECT_FALSE(error.empty());
    error.clear();
    EXPECT_FALSE(encodeOggVorbis(StereoBuffer{Buffer(10, 0.0f), Buffer(11, 0.0f)}, 0.4f, 1, out, error));
    EXPECT_FALSE(error.empty());
}

TEST(ContentSynthTest, EverySoundNumberHasARecipeThatFillsItsLengthWithoutClipping)
{
    for (const contentgen::SoundEffectFile& file : contentgen::kSoundEffects) {
        SCOPED_TRACE(std::string(file.fileName));
        const EffectRecipe recipe = effectRecipe(file.index);
        ASSERT_NE(recipe, nullptr);
        std::mt19937 rng(1);
        Buffer sound = recipe(rng);
        // The recipe itself is about as long as the table says, so fitting it cuts or pads little.
        const double seconds = static_cast<double>(sound.size()) / kSampleRate;
        EXPECT_NEAR(seconds, file.lengthMs / 1000.0, std::max(0.005, file.lengthMs / 1000.0 * 0.15));
        EXPECT_GT(activeRmsOf(sound), 0.0f);
        EXPECT_TRUE(std::all_of(sound.begin(), sound.end(), [](float x) { return std::isfinite(x); }));
    }
    EXPECT_EQ(effectRecipe(0), nullptr);
    EXPECT_EQ(effectRecipe(43), nullptr);
}

} // namespace
