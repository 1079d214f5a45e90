// The play level with the generated data set: level 1, the same scene mirrored and a differences
// level load through the real game and are drawn by its real time slice; a screenshot of each is
// kept as a test artefact (build folder, test-artefacts/play/*.png) for people to look at. The data
// set is the build's game folder, or the folder QD_TEST_CONTENT_DIR names.
#include "HLXGameEnvironment.h"
#include "HLXScreenshot.h"
#include "hlxMainLoop.h"

#include "chlxGameQuendara_Silverpane.h"
#include "chlxSprite.h"
#include "chlxSpriteManager.h"
#include "hlxPlaySceneDefines.h"
#include "screens/play/chlxPlayScene.h"
#include "story/hlxSceneTable.h"

#include "kit/Files.h"
#include "kit/Window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {
namespace fs = std::filesystem;

std::string ContentFolder()
{
    const char* chosen = std::getenv("QD_TEST_CONTENT_DIR");
    return chosen != nullptr ? chosen : QD_GAME_DIR;
}

class PlaySceneContent : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!fs::exists(fs::path(ContentFolder()) / "hlhod" / "933330130.hlhod")) {
            GTEST_SKIP() << "no generated scenes in " << ContentFolder();
        }
        kit::Files::setApplicationFolder(ContentFolder());
        module().Reset();
        module().CreateGame();
        const CHLXResult result =
            game().Initialize(true, [](kit::EventRecord& event) { return WinMacEventCallbackProc(&event); });
        ASSERT_TRUE(result.IsSuccess()) << std::hex << result.Code() << " " << result.File();
        ASSERT_TRUE(
            game().SwitchPlayer("ann", {.bSetModes = true, .bTimedPlay = true, .bOriginalScenes = true}).IsSuccess());
    }
    void TearDown() override { module().Reset(); }

    static CHLXMainModule& module() { return HLXMainModule(); }
    static CHLXGame_Quendara_Silverpane& game() { return *HLXMainModule().m_pGame; }

    // Loads the level, lets the search run a little and keeps a picture of it.
    void LoadAndShoot(std::int32_t level, bool mirrored, const std::string& name)
    {
        const CHLXResult loaded = game().LoadMainPlayScreenLevelN(level, mirrored, false);
        ASSERT_TRUE(loaded.IsSuccess()) << std::hex << loaded.Code() << " " << loaded.File();
        game().SetPlayState(HLX_PLAY_STATE_SEARCHING);
        for (int pass = 0; pass < 20; ++pass) {
            environment.advance(20);
            HLXMainLoopPass();
        }
        const fs::path file = fs::path(QD_GAME_DIR).parent_path() / "test-artefacts" / "play" / (name + ".png");
        EXPECT_TRUE(fixtures::SaveBackBuffer(file)) << file;
    }

    HLXGameEnvironment environment;
};
} // namespace

TEST_F(PlaySceneContent, LevelOneOriginalAndMirroredAndADifferencesLevel)
{
    LoadAndShoot(1, false, "level01");
    EXPECT_EQ(game().GetPlayScene().GetClueItemsCount(), 12u);
    LoadAndShoot(1, true, "level01-mirrored");
    LoadAndShoot(5, false, "level05-differences");
    EXPECT_EQ(game().GetPlayScene().GetClueItemsCount(), 8u);
}
