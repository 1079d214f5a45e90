#pragma once
// The real game on the generated data set (the build's game folder, or QD_TEST_CONTENT_DIR), with
// a player, driven through its real event path: clicks go into the kit window, through the
// callback and the ring, to the game's handlers. The journal and riddle screens need the real
// book, buttons, puzzle pieces and pictures. Screenshots go to test-artefacts/<folder>/.
#include "HLXContentGame.h"
#include "HLXGameEnvironment.h"
#include "HLXScreenshot.h"
#include "hlxMainLoop.h"

#include "chlxGameQuendara_Silverpane.h"
#include "chlxSprite.h"
#include "chlxSpriteManager.h"
#include "hlxPlaySceneDefines.h"

#include "kit/Files.h"
#include "kit/Sample.h"
#include "kit/Window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

class HLXBookContentFixture : public ::testing::Test {
protected:
    static std::string ContentFolder() { return fixtures::ContentFolder(); }

    void SetUp() override
    {
        if (!fixtures::HasGeneratedContent({"images/sprites/minigamePieces", "story/journal.txt"})) {
            GTEST_SKIP() << "no generated data set in " << ContentFolder();
        }
        ASSERT_TRUE(fixtures::StartGameOnContent(true));
    }

    void TearDown() override { module().Reset(); }

    static CHLXMainModule& module() { return HLXMainModule(); }
    static CHLXGame_Quendara_Silverpane& game() { return *HLXMainModule().m_pGame; }
    static kit::Window& window() { return *game().GetWindow(); }

    void Pass(int passes = 1)
    {
        for (int i = 0; i < passes; ++i) {
            environment.advance(10);
            ASSERT_TRUE(HLXMainLoopPass())
                << std::hex << module().m_resultMain.Code() << " " << module().m_resultMain.File() << " "
                << module().m_resultMain.Line() << " " << module().m_resultMain.Function();
        }
    }

    // A left click at a screen point, handled by the next passes.
    void Click(int x, int y)
    {
        window().injectPointerMove(x, y);
        window().injectButton(kit::ButtonLeft, true, x, y);
        window().injectButton(kit::ButtonLeft, false, x, y);
        Pass(4);
    }

    static CHLXSprite2D* FindSprite(std::uint32_t uiID)
    {
        if (CHLXSprite2D* overlay = game().FindOverlaySprite(uiID)) {
            return overlay;
        }
        CHLXSprite2D* sprite = nullptr;
        game().GetSpriteManager()->GetSpriteFromID(sprite, uiID, nullptr);
        return sprite;
    }

    // A click on the centre of a sprite (an overlay's button or one on the screen).
    void ClickSprite(std::uint32_t uiID)
    {
        CHLXSprite2D* sprite = FindSprite(uiID);
        ASSERT_NE(sprite, nullptr) << std::hex << uiID;
        Click(static_cast<int>(sprite->m_currentLocation.m_fX) + static_cast<int>(sprite->m_uiFrameWidth) / 2,
              static_cast<int>(sprite->m_currentLocation.m_fY) + static_cast<int>(sprite->m_uiFrameHeight) / 2);
    }

    static unsigned PlayCount(std::uint32_t uiSound)
    {
        const kit::Sample* sample = game().GetSoundEffect(uiSound);
        return sample != nullptr ? sample->playCount() : 0u;
    }

    void Screenshot(const std::string& folder, const std::string& name)
    {
        namespace fs = std::filesystem;
        const fs::path file = fs::path(QD_GAME_DIR).parent_path() / "test-artefacts" / folder / (name + ".png");
        EXPECT_TRUE(fixtures::SaveBackBuffer(file)) << file;
    }

    // Play level iLevel loaded as the flow loads it, searching.
    void LoadPlayLevel(std::int32_t iLevel)
    {
        const CHLXResult loaded = game().LoadMainPlayScreenLevelN(iLevel, false, false);
        ASSERT_TRUE(loaded.IsSuccess()) << std::hex << loaded.Code() << " " << loaded.File();
        game().SetPlayState(HLX_PLAY_STATE_SEARCHING);
        Pass(3);
    }

    HLXGameEnvironment environment;
};
