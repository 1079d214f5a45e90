#include "kit/Audio.h"
#include "kit/Clock.h"
#include "kit/MusicStream.h"
#include "kit/Sample.h"

#include "OggTestFile.h"
#include "ScopedEnv.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <vector>

namespace {

using kittest::TempFolder;

// Waits (bounded) for a condition that the audio thread brings about.
bool eventually(const std::function<bool()>& condition, std::uint32_t limitMs = 5000)
{
    const std::uint32_t start = kit::Clock::milliseconds();
    while (kit::Clock::milliseconds() - start < limitMs) {
        if (condition()) {
            return true;
        }
        kit::Clock::sleep(5);
    }
    return condition();
}

void writeBytes(const std::string& path, const std::vector<char>& bytes)
{
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kit::Audio::open());
        ASSERT_TRUE(kit::Audio::isOpen()) << "the dummy driver opens a device";
        ASSERT_TRUE(kittest::writeOggTone(tone_, 0.25));
        ASSERT_TRUE(kittest::writeOggTone(track_, 1.5, 220.0));
    }
    void TearDown() override
    {
        kit::setSoundEffectsVolume(100);
        kit::setMusicVolume(100);
    }

    TempFolder dir_;
    std::string tone_ = dir_.file("tone.ogg");
    std::string track_ = dir_.file("track.ogg");
};

TEST_F(AudioTest, SampleLoadsWithItsDurationAndPlaysToTheEnd)
{
    kit::Sample s;
    ASSERT_TRUE(s.load(tone_));
    EXPECT_TRUE(s.isLoaded());
    EXPECT_NEAR(s.durationSeconds(), 0.25, 0.01);
    EXPECT_FALSE(s.isPlaying());

    s.play();
    EXPECT_TRUE(s.isPlaying());
    EXPECT_TRUE(eventually([&] { return !s.isPlaying(); })) << "a one-shot sample ends by itself";
}

TEST_F(AudioTest, LoopingSampleKeepsPlayingUntilStopped)
{
    kit::Sample s;
    ASSERT_TRUE(s.load(tone_));
    s.setLooping(true);
    s.play();
    kit::Clock::sleep(400); // longer than the tone
    EXPECT_TRUE(s.isPlaying());
    s.stop();
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, VolumesAreClampedAndSurviveReload)
{
    kit::Sample s;
    s.setVolume(250);
    EXPECT_EQ(s.volume(), 100);
    s.setVolume(-3);
    EXPECT_EQ(s.volume(), 0);
    s.setVolume(40);
    ASSERT_TRUE(s.load(tone_));
    EXPECT_EQ(s.volume(), 40);
    kit::setSoundEffectsVolume(130);
    EXPECT_EQ(kit::soundEffectsVolume(), 100);
    kit::setMusicVolume(-1);
    EXPECT_EQ(kit::musicVolume(), 0);
}

TEST_F(AudioTest, MusicStreamPausesResumesAndStops)
{
    kit::MusicStream m;
    ASSERT_TRUE(m.open(track_));
    EXPECT_NEAR(m.durationSeconds(), 1.5, 0.01);
    m.setVolume(70);
    m.play(true);
    EXPECT_TRUE(m.isPlaying());
    m.pause();
    EXPECT_FALSE(m.isPlaying());
    EXPECT_TRUE(m.isPaused());
    m.resume();
    EXPECT_TRUE(m.isPlaying());
    m.stop();
    EXPECT_FALSE(m.isPlaying());
    EXPECT_FALSE(m.isPaused());
    EXPECT_EQ(m.volume(), 70);
}

TEST_F(AudioTest, StartingOneStreamStopsTheOther)
{
    kit::MusicStream first;
    kit::MusicStream second;
    ASSERT_TRUE(first.open(track_));
    ASSERT_TRUE(second.open(track_));
    first.play(true);
    second.play(true);
    EXPECT_FALSE(first.isPlaying());
    EXPECT_TRUE(second.isPlaying());
    second.release();
    EXPECT_FALSE(second.isPlaying());
    first.play(false);
    EXPECT_TRUE(first.isPlaying());
}

TEST_F(AudioTest, BadFilesAreErrorsNamingTheFile)
{
    const std::string garbage = dir_.file("garbage.ogg");
    writeBytes(garbage, std::vector<char>(3000, 'x'));
    // A real file cut in the middle of its audio data.
    std::ifstream in(tone_, std::ios::binary);
    std::vector<char> whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string cut = dir_.file("cut.ogg");
    writeBytes(cut, std::vector<char>(whole.begin(), whole.begin() + static_cast<long>(whole.size() / 2)));
    const std::string missing = dir_.file("missing.ogg");

    for (const std::string& path : {garbage, missing}) {
        kit::Sample s;
        const kit::Status st = s.load(path);
        EXPECT_FALSE(st) << path;
        EXPECT_NE(st.message.find(path), std::string::npos) << st.message;
        EXPECT_FALSE(s.isLoaded());
        s.play(); // harmless
        EXPECT_FALSE(s.isPlaying());

        kit::MusicStream m;
        const kit::Status ms = m.open(path);
        EXPECT_FALSE(ms) << path;
        EXPECT_NE(ms.message.find(path), std::string::npos) << ms.message;
        EXPECT_FALSE(m.isOpen());
    }
    // A fuzzer's find: a stream whose seekable open fails inside libvorbisfile and leaves a few
    // bytes behind there (the leak checker at the end of this test is the other half of it).
    const std::string finding = QD_SOURCE_DIR "/tests/kit/findings/ogg-seekable-open-leak.ogg";
    for (const std::string& path : {cut, finding}) {
        kit::Sample s;
        const kit::Status st = s.load(path);
        EXPECT_FALSE(st) << "a damaged sample must not load as a shorter sound: " << path;
        EXPECT_NE(st.message.find(path), std::string::npos) << st.message;
    }
}

TEST_F(AudioTest, SamplesKeepWorkingSilentlyAfterTheDeviceCloses)
{
    kit::Sample s;
    ASSERT_TRUE(s.load(tone_));
    kit::Audio::close();
    EXPECT_FALSE(kit::Audio::isOpen());
    kit::beep(880, 50); // no device: nothing, and no fault
    s.play();
    EXPECT_TRUE(s.isPlaying()) << "without a device a sample still plays for its duration";
    EXPECT_TRUE(eventually([&] { return !s.isPlaying(); }));

    kit::Sample later;
    ASSERT_TRUE(later.load(tone_)) << "loading reopens the device on demand";
    EXPECT_TRUE(kit::Audio::isOpen());
}

TEST_F(AudioTest, BeepPlaysWithoutDisturbingSamples)
{
    kit::Sample s;
    ASSERT_TRUE(s.load(tone_));
    s.setLooping(true);
    s.play();
    kit::beep(880, 100);
    kit::beep(440, 100000); // clamped, replaces the first
    kit::beep(0, 100);      // ignored
    EXPECT_TRUE(s.isPlaying());
}

TEST(AudioWithoutDevice, FilesAreStillCheckedAndSoundsPlaySilently)
{
    kit::Audio::close();
    {
        const kittest::ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
        ASSERT_TRUE(kit::Audio::open()) << "no device is not an error";
        EXPECT_FALSE(kit::Audio::isOpen());

        TempFolder dir;
        ASSERT_TRUE(kittest::writeOggTone(dir.file("tone.ogg"), 0.2));
        writeBytes(dir.file("bad.ogg"), std::vector<char>(500, 'q'));

        kit::Sample s;
        ASSERT_TRUE(s.load(dir.file("tone.ogg")));
        EXPECT_NEAR(s.durationSeconds(), 0.2, 0.01);
        s.play();
        EXPECT_TRUE(s.isPlaying());
        EXPECT_TRUE(eventually([&] { return !s.isPlaying(); })) << "plays for its duration, unheard";
        kit::Sample bad;
        const kit::Status st = bad.load(dir.file("bad.ogg"));
        EXPECT_FALSE(st);
        EXPECT_NE(st.message.find(dir.file("bad.ogg")), std::string::npos) << st.message;

        kit::MusicStream m;
        ASSERT_TRUE(m.open(dir.file("tone.ogg")));
        m.play(false);
        EXPECT_TRUE(m.isPlaying());
        m.pause();
        kit::Clock::sleep(300); // paused time does not count
        m.resume();
        EXPECT_TRUE(m.isPlaying());
        EXPECT_TRUE(eventually([&] { return !m.isPlaying(); })) << "a one-shot track ends";
        kit::beep(440, 50);
        kit::Audio::close();
    }
    ASSERT_TRUE(kit::Audio::open());
    EXPECT_TRUE(kit::Audio::isOpen()) << "the dummy driver is back";
}

} // namespace

namespace {

// Loudness (root mean square) of the stereo frames [from, to) of a raw 16-bit recording.
double loudness(const std::vector<std::int16_t>& pcm, std::size_t from, std::size_t to)
{
    double sum = 0.0;
    for (std::size_t i = from * 2; i < to * 2 && i < pcm.size(); ++i) {
        sum += static_cast<double>(pcm[i]) * pcm[i];
    }
    return to > from ? std::sqrt(sum / static_cast<double>((to - from) * 2)) : 0.0;
}

// What reaches the device, recorded by SDL's file-writing driver: a sample at full volume, then
// the same at a fifth, then nothing, then a looping track until it is stopped.
TEST(AudioDevice, HearsSamplesAtTheirVolumeAndMusicUntilItStops)
{
    kit::Audio::close();
    TempFolder dir;
    const std::string recording = dir.file("heard.raw");
    {
        const kittest::ScopedEnv driver("SDL_AUDIODRIVER", "disk");
        const kittest::ScopedEnv file("SDL_DISKAUDIOFILE", recording.c_str());
        const kittest::ScopedEnv delay("SDL_DISKAUDIODELAY", "0"); // as fast as it can be written
        ASSERT_TRUE(kittest::writeOggTone(dir.file("tone.ogg"), 0.5));
        ASSERT_TRUE(kittest::writeOggTone(dir.file("track.ogg"), 0.3, 220.0));
        ASSERT_TRUE(kit::Audio::open());
        ASSERT_TRUE(kit::Audio::isOpen());
        kit::Sample tone;
        ASSERT_TRUE(tone.load(dir.file("tone.ogg")));
        tone.play();
        ASSERT_TRUE(eventually([&] { return !tone.isPlaying(); }));
        tone.setVolume(20);
        tone.play();
        ASSERT_TRUE(eventually([&] { return !tone.isPlaying(); }));
        kit::MusicStream track;
        ASSERT_TRUE(track.open(dir.file("track.ogg")));
        track.play(true);
        kit::Clock::sleep(50);
        EXPECT_TRUE(track.isPlaying()) << "a looping track goes on past its end";
        track.stop();
        kit::Audio::close();
    }
    std::ifstream in(recording, std::ios::binary);
    std::vector<char> raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> pcm(raw.size() / 2);
    std::memcpy(pcm.data(), raw.data(), pcm.size() * 2);
    const std::size_t frames = pcm.size() / 2;
    ASSERT_GT(frames, 44100u) << "at least both tones were written";

    // Find the first tone's start, then compare the two tones and the silence between.
    std::size_t start = 0;
    while (start < frames && std::abs(pcm[start * 2]) < 200) {
        ++start;
    }
    ASSERT_LT(start, frames) << "something was heard";
    const std::size_t tone = 22050; // half a second
    const double full = loudness(pcm, start + 100, start + tone - 100);
    EXPECT_NEAR(full, 0.4 * 32767 / std::sqrt(2.0), 1500.0) << "the tone at full volume (sine of amplitude 0.4)";
    std::size_t second = start + tone;
    while (second < frames && std::abs(pcm[second * 2]) < 100) {
        ++second;
    }
    ASSERT_LT(second, frames);
    EXPECT_NEAR(loudness(pcm, second + 100, second + tone - 100), full / 5, full / 25) << "the tone at a fifth";
    EXPECT_LT(loudness(pcm, start + tone + 10, second), 50.0) << "silence between the plays";

    std::size_t music = second + tone;
    while (music < frames && std::abs(pcm[music * 2]) < 200) {
        ++music;
    }
    const std::size_t trackFrames = 13230; // 0.3 s
    ASSERT_LT(music + trackFrames + 2000, frames) << "the track was heard past its own length";
    EXPECT_NEAR(loudness(pcm, music + 100, music + trackFrames + 2000), full, 1500.0) << "the track at full volume";
    std::size_t quietRun = 0;
    std::size_t longestQuiet = 0;
    for (std::size_t f = music; f < music + trackFrames + 2000; ++f) {
        quietRun = std::abs(pcm[f * 2]) < 200 ? quietRun + 1 : 0;
        longestQuiet = std::max(longestQuiet, quietRun);
    }
    EXPECT_LT(longestQuiet, 20u) << "no gap where the track starts again";
}

} // namespace
