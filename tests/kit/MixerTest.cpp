// The kit's own mixer and decoders, driven directly: what the device would be given.
#include "AudioInternal.h"
#include "Mixer.h"
#include "MusicDecoder.h"

#include "OggTestFile.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

using kit::audio::Mixer;
using Frames = std::vector<std::int16_t>;

// A sound of one channel, heard the same on both sides.
Mixer::Pcm mono(std::initializer_list<std::int16_t> values)
{
    // Channels is set to 1; the stereo sound later in this file leaves it unset and is still
    // treated as two-channel.
    auto pcm = std::make_shared<Mixer::Sound>();
    pcm->channels = 1;
    pcm->samples = values;
    return pcm;
}

// `frames` mixed frames, both sides interleaved.
Frames mixBoth(Mixer& m, int frames)
{
    // The buffer is prefilled with 12345, so any sample the mixer left unwritten would show up in
    // the result.
    Frames out(static_cast<std::size_t>(frames) * Mixer::kChannels, 12345);
    m.mix(out.data(), frames);
    return out;
}

// The left side of `frames` mixed frames, which must equal the right.
Frames mixLeft(Mixer& m, int frames)
{
    const Frames out = mixBoth(m, frames);
    Frames left;
    // Steps one frame at a time, taking the left sample and checking it against the right one
    // beside it.
    for (std::size_t i = 0; i < out.size(); i += Mixer::kChannels) {
        EXPECT_EQ(out[i], out[i + 1]) << "frame " << i / 2;
        left.push_back(out[i]);
    }
    return left;
}

TEST(Mixer, VoicesAddUpAtTheirVolumesAndClipAtTheEdges)
{
    struct Case {
        const char* what;
        std::int16_t a;
        int volumeA;
        std::int16_t b;
        int volumeB;
        std::int16_t expected;
    };
    // Volume 128 is full: "one at half" gives 1000 + 30000 * 64 / 128 = 16000, and "clipped above"
    // gives 60000, clamped to 32767.
    const Case cases[] = {
        {"two at full", 1000, 128, -300, 128, 700},       {"one at half", 1000, 128, 30000, 64, 16000},
        {"silent voice", 1000, 0, 2000, 128, 2000},       {"volume above full is full", 1000, 500, 0, 128, 1000},
        {"clipped above", 30000, 128, 30000, 128, 32767}, {"clipped below", -30000, 128, -30000, 128, -32768},
    };
    for (const Case& c : cases) {
        Mixer m;
        m.play(mono({c.a, c.a}), false, c.volumeA);
        m.play(mono({c.b, c.b}), false, c.volumeB);
        // Each sound has two frames, so both mixed frames must hold the same sum.
        EXPECT_EQ(mixLeft(m, 2), (Frames{c.expected, c.expected})) << c.what;
    }
    // A stereo sound keeps its sides apart; a mono one adds to both.
    Mixer m;
    auto stereo = std::make_shared<Mixer::Sound>();
    stereo->samples = {100, -100, 200, -200};
    m.play(stereo, false, 128);
    m.play(mono({50, 50, 50}), false, 128);
    // The first two frames add the mono 50 to each stereo side (100 + 50 = 150, -100 + 50 = -50);
    // the third frame has only the mono sound left.
    EXPECT_EQ(mixBoth(m, 3), (Frames{150, -50, 250, -150, 50, 50}));
}

TEST(Mixer, OneShotVoicesEndAndLoopingOnesWrapAcrossBlocks)
{
    Mixer m;
    const unsigned once = m.play(mono({1, 2, 3}), false, 128);
    // A started voice gets a nonzero id, because 0 means no voice.
    EXPECT_NE(once, 0u);
    // After its three frames the voice gives silence, not its last value.
    EXPECT_EQ(mixLeft(m, 5), (Frames{1, 2, 3, 0, 0}));
    EXPECT_FALSE(m.isPlaying(once)) << "a one-shot voice ends with its frames";

    // 300 frames looping, mixed 1000 at a time (the mixer works in smaller blocks), in one channel
    // and in two.
    unsigned loop = 0;
    for (int channels : {1, 2}) {
        auto ramp = std::make_shared<Mixer::Sound>();
        ramp->channels = channels;
        for (int i = 0; i < 300 * channels; ++i) {
            // Every channel of a frame holds the frame's index, so the left side reads 0 to 299
            // whatever the channel count.
            ramp->samples.push_back(static_cast<std::int16_t>(i / channels));
        }
        // Stopping all voices first leaves only the new loop audible.
        m.stopAll();
        loop = m.play(ramp, true, 128);
        const Frames out = mixLeft(m, 1000);
        for (int i = 0; i < 1000; ++i) {
            // Frame i must read i % 300, which checks the wrap at 300 and 600 and across the
            // mixer's internal blocks.
            ASSERT_EQ(out[static_cast<std::size_t>(i)], i % 300) << "frame " << i << ", channels " << channels;
        }
    }
    EXPECT_TRUE(m.isPlaying(loop));
    m.setVolume(loop, 0);
    // Volume 0 silences the loop but does not stop it; stop does that.
    EXPECT_EQ(mixLeft(m, 3), (Frames{0, 0, 0}));
    m.stop(loop);
    EXPECT_FALSE(m.isPlaying(loop));
    EXPECT_FALSE(m.isPlaying(0));
    // An empty sound is refused with id 0.
    EXPECT_EQ(m.play(std::make_shared<Mixer::Sound>(), false, 128), 0u) << "nothing to play";
}

TEST(Mixer, RoomIsLimitedButFreedVoicesMakeRoomAgain)
{
    Mixer m;
    // Fills every voice slot with one-frame sounds.
    for (std::size_t i = 0; i < Mixer::kMaxVoices; ++i) {
        ASSERT_NE(m.play(mono({1}), false, 128), 0u);
    }
    EXPECT_EQ(m.play(mono({1}), false, 128), 0u) << "no room left";
    // Each sound is one frame long, so a single mixed frame ends them all and frees every slot.
    mixLeft(m, 1); // every one-shot ends
    EXPECT_NE(m.play(mono({1}), false, 128), 0u);
}

// Music that gives `left` frames of `value`, then ends; counts its pulls.
struct FakeMusic : kit::audio::PcmSource {
    int left = 0;
    std::int16_t value = 0;
    int pulls = 0;
    int pull(std::int16_t* out, int frames) override
    {
        ++pulls;
        // Handing back fewer frames than asked is how the fake track signals its end.
        const int n = std::min(frames, left);
        std::fill(out, out + static_cast<std::ptrdiff_t>(n) * Mixer::kChannels, value);
        left -= n;
        return n;
    }
};

TEST(Mixer, MusicPlaysUnderTheVoicesPausesAndEnds)
{
    Mixer m;
    FakeMusic music;
    music.left = 4;
    music.value = 1000;
    m.startMusic(&music, 64);
    m.play(mono({7, 7}), false, 128);
    EXPECT_TRUE(m.isMusic(&music));
    // Music at volume 64 gives 1000 * 64 / 128 = 500; the voice adds 7 for its two frames, so the
    // frames read 507, 507, 500.
    EXPECT_EQ(mixLeft(m, 3), (Frames{507, 507, 500}));

    m.setMusicPaused(true);
    const int pulls = music.pulls;
    // While paused the mixer writes silence and does not pull from the source.
    EXPECT_EQ(mixLeft(m, 2), (Frames{0, 0}));
    EXPECT_EQ(music.pulls, pulls) << "a paused track is not read";
    EXPECT_TRUE(m.musicPlaying()) << "paused still counts as started";

    m.setMusicPaused(false);
    m.setMusicVolume(128);
    // Three of the four frames are used, so at full volume one frame of 1000 remains, then the
    // short pull ends the track.
    EXPECT_EQ(mixLeft(m, 3), (Frames{1000, 0, 0}));
    EXPECT_FALSE(m.musicPlaying()) << "the track ended";
    EXPECT_FALSE(m.isMusic(&music));
}

// Every frame a decoder gives, up to `limit`.
int pullAll(kit::audio::PcmSource& source, int limit, Frames* out = nullptr)
{
    int total = 0;
    Frames buffer(1000 * Mixer::kChannels);
    while (total < limit) {
        // Asks for at most 1000 frames at a time, the size of the buffer.
        const int want = std::min(1000, limit - total);
        const int n = source.pull(buffer.data(), want);
        if (out) {
            out->insert(out->end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(n) * Mixer::kChannels);
        }
        total += n;
        // A short read means the source has ended, so the loop stops there instead of asking
        // again.
        if (n < want) {
            break;
        }
    }
    return total;
}

TEST(Decoding, FilesOfOtherRatesPlayAtTheirOwnLengthInStereo)
{
    kittest::TempFolder dir;
    for (long rate : {44100L, 22050L, 48000L}) {
        SCOPED_TRACE(rate);
        const std::string path = dir.file("tone" + std::to_string(rate) + ".ogg");
        ASSERT_TRUE(kittest::writeOggTone(path, 0.5, 440.0, rate));
        // The frame count is taken at the mixer's rate, not the file's, so 0.5 s must come out as
        // kRate / 2 frames whatever rate the file was written at.
        const int expected = Mixer::kRate / 2;

        // A sample: decoded whole.
        std::ifstream in(path, std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        double seconds = 0.0;
        Mixer::Sound sample;
        ASSERT_TRUE(kit::audio::checkOggBytes(path, bytes, seconds, &sample));
        EXPECT_NEAR(seconds, 0.5, 0.01);
        EXPECT_EQ(sample.channels, 1) << "a mono file stays mono";
        // Allows 64 frames of slack for the edges of decoding and rate conversion.
        EXPECT_NEAR(static_cast<double>(sample.samples.size()), expected, 64);
        int loudest = 0;
        for (std::int16_t v : sample.samples) {
            loudest = std::max(loudest, std::abs(static_cast<int>(v)));
        }
        EXPECT_GT(loudest, 10000) << "the tone is there";

        // A track: decoded as it plays, once or looping.
        std::unique_ptr<kit::audio::MusicDecoder> track;
        ASSERT_TRUE(kit::audio::MusicDecoder::open(path, track));
        track->restart(false);
        Frames streamed;
        EXPECT_NEAR(pullAll(*track, expected * 2, &streamed), expected, 64);
        // After the end a further pull gives 0 frames.
        EXPECT_EQ(track->pull(streamed.data(), 10), 0) << "ended";
        track->restart(true);
        // A looping track fills every request, so the full limit comes back.
        EXPECT_EQ(pullAll(*track, expected * 3), expected * 3) << "a looping track never ends";
        track->restart(false);
        // restart(false) after looping plays from the start once more and ends at one length.
        EXPECT_NEAR(pullAll(*track, expected * 2), expected, 64) << "played once again from the top";
    }
}

TEST(Decoding, AMissingTrackIsAnErrorNamingIt)
{
    std::unique_ptr<kit::audio::MusicDecoder> track;
    const kit::Status st = kit::audio::MusicDecoder::open("/no/such/track.ogg", track);
    // A failed Status converts to false and its message must name the missing path.
    EXPECT_FALSE(st);
    EXPECT_NE(st.message.find("/no/such/track.ogg"), std::string::npos) << st.message;
    EXPECT_EQ(track, nullptr);
}

} // namespace
