// The generated sound effects and music: every file the game opens is there, loads through the
// kit, and is as long as the game (and the file's own name) expects.
#include "../../tools/contentgen/ContentNames.h"

#include "kit/Files.h"
#include "kit/MusicStream.h"
#include "kit/Sample.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <set>
#include <string>

namespace {

using namespace contentgen;

class ContentSoundTest : public ::testing::Test {
protected:
    void SetUp() override { kit::Files::setApplicationFolder(QD_GAME_DIR); }
};

// The length a file name states: the digits just before the last "ms" or "msec".
std::optional<int> statedLengthMs(std::string_view name)
{
    for (std::size_t at = name.rfind("ms"); at != std::string_view::npos && at > 0; at = name.rfind("ms", at - 1)) {
        std::size_t start = at;
        while (start > 0 && std::isdigit(static_cast<unsigned char>(name[start - 1])))
            --start;
        if (start < at)
            return std::stoi(std::string(name.substr(start, at - start)));
    }
    return std::nullopt;
}

TEST(ContentNamesTest, SoundTableIsCompleteAndConsistentWithItsNames)
{
    std::set<int> indices;
    std::set<std::string_view> names;
    for (const SoundEffectFile& file : kSoundEffects) {
        SCOPED_TRACE(std::string(file.fileName));
        indices.insert(file.index);
        names.insert(file.fileName);
        EXPECT_TRUE(file.fileName.ends_with(".ogg"));
        EXPECT_GT(file.lengthMs, 0);
        if (file.nameStatesLength) {
            ASSERT_TRUE(statedLengthMs(file.fileName).has_value());
            EXPECT_EQ(*statedLengthMs(file.fileName), file.lengthMs);
        }
    }
    EXPECT_EQ(indices.size(), static_cast<std::size_t>(kSoundEffectCount));
    EXPECT_EQ(*indices.begin(), 1);
    EXPECT_EQ(*indices.rbegin(), kSoundEffectCount);
    EXPECT_EQ(names.size(), static_cast<std::size_t>(kSoundEffectCount));
}

TEST_F(ContentSoundTest, EverySoundEffectLoadsWithTheLengthItsTableGives)
{
    for (const SoundEffectFile& file : kSoundEffects) {
        // Built the way the game builds it, backslashes and all.
        const std::string path = std::string(kSoundEffectFolder) + std::string(file.fileName);
        SCOPED_TRACE(path);
        kit::Sample sample;
        const kit::Status loaded = sample.load(kit::Files::resolve(path));
        ASSERT_TRUE(loaded) << loaded.message;
        const double expected = file.lengthMs / 1000.0;
        EXPECT_NEAR(sample.durationSeconds(), expected, expected * 0.15);
    }
}

TEST_F(ContentSoundTest, EveryMusicTrackOpensThroughTheGamesPathAndIsLoopLength)
{
    for (const MusicFile& file : kMusicFiles) {
        const std::string path = "sounds\\soundEffects\\..\\music\\" + std::string(file.fileName);
        SCOPED_TRACE(path);
        kit::MusicStream music;
        const kit::Status opened = music.open(kit::Files::resolve(path));
        ASSERT_TRUE(opened) << opened.message;
        EXPECT_GE(music.durationSeconds(), kMusicMinSeconds);
        EXPECT_LE(music.durationSeconds(), kMusicMaxSeconds);
    }
}

} // namespace
