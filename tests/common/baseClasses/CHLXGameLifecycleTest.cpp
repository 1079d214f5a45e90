// The game object's start, its resources and its close.
#include "BoxRecorder.h"
#include "CHLXGameFixture.h"

#include "kit/Files.h"
#include "kit/Sample.h"
#include "kit/TextFace.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {
using LifecycleTest = CHLXGameFixture;

// The fixture has already started the game, so each check here reads the state a successful
// Initialize leaves behind rather than calling it again.
TEST_F(LifecycleTest, InitializeMakesTheDataFolderTheSettingsPathAndTheResources)
{
    EXPECT_TRUE(game->IsInitialized());
    EXPECT_TRUE(game->IsReady());
    EXPECT_EQ(game->GetUserDataFolder(), environment.dataFolder("Qd-Sp"));
    EXPECT_TRUE(std::filesystem::is_directory(environment.dataFolder("Qd-Sp")));
    // The settings file lives inside the user data folder and takes the folder's name with the
    // .hls extension, so both getters must agree on the same folder.
    EXPECT_EQ(game->GetSettingsFilePath(), environment.dataFolder("Qd-Sp") + "/Qd-Sp.hls");
    ASSERT_NE(game->GetWindow(), nullptr);
    EXPECT_TRUE(game->GetWindow()->isOpen());
    EXPECT_NE(game->GetInput(), nullptr);
    // Three different heights are asked for separately, so a face of one size handed back for
    // every request would fail at least two of them.
    EXPECT_EQ(game->GetFont(20)->pixelHeight(), 20);
    EXPECT_EQ(game->GetFont(14)->pixelHeight(), 14);
    EXPECT_EQ(game->GetFont(24)->pixelHeight(), 24);
    // A nonzero seed shows one was chosen during start; Close puts it back to 0, as the next test
    // checks.
    EXPECT_NE(game->GetRandomSeed(), 0u);
    EXPECT_EQ(game->GetCurrentGameLevel(), HLX_LEVEL_SPLASH);
    // Sound files are missing here: every effect exists and stays silent.
    for (std::uint32_t i = 1; i <= HLX_SOUND_EFFECTS_COUNT; ++i) {
        // Effect numbers run from 1 to HLX_SOUND_EFFECTS_COUNT inclusive; 0 is not an effect
        // number, since PlaySoundEffect refuses it.
        ASSERT_NE(game->GetSoundEffect(i), nullptr) << i;
        EXPECT_FALSE(game->GetSoundEffect(i)->isLoaded()) << i;
    }
}

TEST_F(LifecycleTest, CloseReleasesEverythingAndOperationsThenRefuse)
{
    // After Close(true) every getter gives null or zero, and calls that need a running game answer
    // HLX_ERR_NOT_INITIALIZED instead of touching released resources.
    ASSERT_TRUE(game->Close(true).IsSuccess());
    EXPECT_FALSE(game->IsInitialized());
    EXPECT_EQ(game->GetWindow(), nullptr);
    EXPECT_EQ(game->GetFont(20), nullptr);
    EXPECT_EQ(game->GetSoundEffect(1), nullptr);
    EXPECT_EQ(game->GetRandomSeed(), 0u);
    EXPECT_TRUE(game->Pause(false, false).Equals(HLX_ERR_NOT_INITIALIZED));
    EXPECT_TRUE(game->GrabBackgroundNoSprites(false, false).Equals(HLX_ERR_NOT_INITIALIZED));
    // The call is expected to fail, so the value of id is not checked.
    std::uint32_t id = 0;
    EXPECT_TRUE(game->CreateUniqueSpriteID(id).Equals(HLX_ERR_NOT_INITIALIZED));
    // The lock went with the window: a new game may start.
    StartGame();
}

TEST_F(LifecycleTest, SecondGameOfTheSameUserIsTurnedAwayWithoutTouchingAnything)
{
    // The fixture's game is still open, so a second object started with the same parameters must
    // be refused before it makes a window, and the first game's window stays open.
    auto second = std::make_unique<CHLXGame>("Quendara: Silverpane", nullptr, "images\\");
    const CHLXResult result = InitializeWithGameParameters(*second);
    // On failure std::hex prints the raw result code, which is easier to match against the HLX
    // constants.
    EXPECT_TRUE(result.Equals(HLX_ALERT_ANOTHER_COPY)) << std::hex << result.Code();
    EXPECT_EQ(second->GetWindow(), nullptr);
    EXPECT_FALSE(second->IsInitialized());
    EXPECT_TRUE(game->GetWindow()->isOpen()) << "the first game's window is untouched";
}

TEST_F(LifecycleTest, ParametersOutOfRangeAreRefused)
{
    // Each case differs in one field only from the set 800, 600, 32, 50, 1, 73, 5, so a refusal
    // can be pinned on that one field.
    struct Case {
        const char* what;
        int width, height, depth, nonZero, firstLevel, levels;
        std::uint32_t slots;
    };
    const Case cases[] = {
        {"width 0", 0, 600, 32, 50, 1, 73, 5},
        {"height 0", 800, 0, 32, 50, 1, 73, 5},
        {"depth -2", 800, 600, -2, 50, 1, 73, 5},
        {"setting 8 zero", 800, 600, 32, 0, 1, 73, 5},
        {"first level 11111", 800, 600, 32, 50, 11111, 73, 5},
        {"no levels", 800, 600, 32, 50, 1, 0, 5},
        {"240 levels", 800, 600, 32, 50, 1, 240, 5},
        {"six token slots", 800, 600, 32, 50, 1, 73, 6},
    };
    // The fixture's game is released first: while it runs, a new start is turned away as another
    // copy (see the test above), which would hide the range check.
    game.reset();
    for (const Case& c : cases) {
        auto attempt = std::make_unique<CHLXGame>("Quendara: Silverpane", nullptr, "images\\");
        const CHLXResult result =
            attempt->Initialize(c.width, c.height, c.depth, false, "Quendara: Silverpane", "Qd-Sp", true, c.nonZero, 0,
                                0, 800, 600, c.firstLevel, c.levels, 64, c.slots, 0xC000234, 0xC000238, 95.0f, -1, true,
                                false, "a", "b", 266, 180, 256, 264, 0, "c", "d", true, nullptr, nullptr);
        EXPECT_TRUE(result.Equals(HLX_ERR_OUT_OF_RANGE)) << c.what << ": " << std::hex << result.Code();
        // A refused start must not leave a window behind, just as in the other-copy case.
        EXPECT_EQ(attempt->GetWindow(), nullptr) << c.what;
    }
}

TEST_F(LifecycleTest, MissingFontIsAnErrorNamingTheFile)
{
    // Released for the same reason as above, and before the font is deleted, so the new object is
    // the one that meets the missing file.
    game.reset();
    std::filesystem::remove(environment.applicationFolder() + "/images/fonts/blackletter-display.ttf");
    auto attempt = std::make_unique<CHLXGame>("Quendara: Silverpane", nullptr, "images\\");
    const CHLXResult result = InitializeWithGameParameters(*attempt);
    EXPECT_TRUE(result.Equals(HLX_ERR_KIT_CREATE)) << std::hex << result.Code();
    // The result carries the missing file's name in File(), so the error points at which resource
    // failed.
    EXPECT_NE(result.File().find("blackletter-display.ttf"), std::string::npos) << result.File();
}

TEST_F(LifecycleTest, TitleLongerThan260CharactersIsCutAfterABox)
{
    BoxRecorder boxes;
    // 300 characters go in; the title is cut to 260, and BoxRecorder must see exactly one message
    // box shown for it.
    const std::string longTitle(300, 'Q');
    auto cut = std::make_unique<CHLXGame>(longTitle.c_str(), nullptr, "images\\");
    EXPECT_EQ(cut->GetTitle().size(), 260u);
    EXPECT_EQ(boxes.boxes.size(), 1u);
}

TEST_F(LifecycleTest, SoundEffectNumbersAndVolumes)
{
    // 0 and 43 both lie outside 1..42 and give HLX_ERR_AUDIO_TRACK; SoundEffectFileName also
    // returns null for 43, so 42 is the last effect.
    EXPECT_TRUE(game->PlaySoundEffect(43, 100).Equals(HLX_ERR_AUDIO_TRACK));
    EXPECT_TRUE(game->PlaySoundEffect(0, 100).Equals(HLX_ERR_AUDIO_TRACK));
    EXPECT_TRUE(game->PlaySoundEffect(11, 0).IsSuccess()) << "volume 0 plays nothing and is no error";
    EXPECT_STREQ(CHLXGame::SoundEffectFileName(1), "kr570_lowTap(BassBoost_23msec).ogg");
    EXPECT_STREQ(CHLXGame::SoundEffectFileName(42), "peacock_call.ogg");
    EXPECT_EQ(CHLXGame::SoundEffectFileName(43), nullptr);
}

TEST_F(LifecycleTest, AlternatePathIsTakenOnlyWhenTheFirstIsMissing)
{
    namespace fs = std::filesystem;
    fs::create_directories(environment.applicationFolder() + "/images/alt");
    std::ofstream(environment.applicationFolder() + "/images/alt/pic.png") << "x";
    std::ofstream(environment.applicationFolder() + "/images/here.png") << "x";

    std::string path = "images\\missing.png";
    bool found = true;
    // images\missing.png does not exist, so the alternate folder is joined with the file name and
    // passed through kit::Files::resolve before it replaces path.
    ASSERT_TRUE(game->UseAlternatePathIfFileNotFound(path, "pic.png", "images\\alt\\", found).IsSuccess());
    EXPECT_TRUE(found);
    EXPECT_EQ(path, kit::Files::resolve("images\\alt\\pic.png"));

    path = "images\\here.png";
    ASSERT_TRUE(game->UseAlternatePathIfFileNotFound(path, "pic.png", "images\\alt\\", found).IsSuccess());
    EXPECT_TRUE(found);
    EXPECT_EQ(path, "images\\here.png") << "a path that opens stays as it is";

    path = "images\\missing.png";
    ASSERT_TRUE(game->UseAlternatePathIfFileNotFound(path, "none.png", "images\\alt\\", found).IsSuccess());
    EXPECT_FALSE(found);
    EXPECT_EQ(path, "images\\missing.png");

    // An empty alternate folder is refused with HLX_ERR_OUT_OF_RANGE, and found still reads false
    // afterwards.
    EXPECT_TRUE(game->UseAlternatePathIfFileNotFound(path, "pic.png", "", found).Equals(HLX_ERR_OUT_OF_RANGE));
    EXPECT_FALSE(found);
}

TEST_F(LifecycleTest, UniqueSpriteIdentifiersCountUpFromOne)
{
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    ASSERT_TRUE(game->CreateUniqueSpriteID(first).IsSuccess());
    ASSERT_TRUE(game->CreateUniqueSpriteID(second).IsSuccess());
    // Identifiers come from a counter that starts at 1 and goes up by one for each call.
    EXPECT_EQ(first, 1u);
    EXPECT_EQ(second, 2u);
}
} // namespace
