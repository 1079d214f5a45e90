#pragma once
// A framework game object whose buttons folder holds the 30 overlay button files, written in code
// with plain colours and sizes a test may choose, on a clock the test moves by hand.
#include "HLXGameEnvironment.h"
#include "HLXGameInitForTests.h"
#include "HLXOverlayButtonFiles.h"
#include "chlxGame.h"
#include "chlxSpriteManager.h"
#include "hlxOverlayDefines.h"

#include "kit/Window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

// The game with two test handles: the identifier pool's position, and a look at the level rules.
class CHLXGameUnderTest : public CHLXGame {
public:
    using CHLXGame::CHLXGame;
    void JumpUniqueSpriteIDsTo(std::uint32_t uiNext) { m_uiNextUniqueSpriteID = uiNext; }
};

class CHLXGameOverlayFixture : public ::testing::Test {
protected:
    using Size = fixtures::SpriteSize;

    void SetUp() override
    {
        ASSERT_TRUE(environment.fontsReady()) << "the test font (fonts-dejavu-core) is missing";
        StartGame();
    }

    void TearDown() override { game.reset(); }

    // Size of a button file (by file name) for the next StartGame; others are 108 x 34.
    void SetButtonSize(const std::string& file, Size size) { sizes[file] = size; }

    // Writes the button files and (re)creates and initialises the game with the game's parameters
    // and level rules of this test.
    void StartGame(HLXLevelTestCallback isBlockEnd = nullptr, HLXLevelValueCallback levelValue = nullptr)
    {
        game.reset();
        WriteButtonFiles();
        game = std::make_unique<CHLXGameUnderTest>("Quendara: Silverpane", nullptr, "images\\");
        HLXGameInitOptions options = HLXGameOptionsForTests();
        options.overlayLargePicture = "images\\backgrounds\\screenOverlayBg\\none-lg.png";
        options.overlayExtraLargePicture = "images\\backgrounds\\screenOverlayBg\\none-xl.png";
        options.pfnIsBlockEndLevel = isBlockEnd;
        options.pfnLevelValue = levelValue;
        const CHLXResult result = game->Initialize(options);
        ASSERT_TRUE(result.IsSuccess()) << std::hex << result.Code() << " " << result.File();
        // The game starts on the splash screen; the panels here belong to the menu.
        ASSERT_TRUE(game->SetCurrentGameLevel(HLX_LEVEL_MENU, false, false).IsSuccess());
    }

    // A sprite file in the application folder, one plain colour per frame.
    std::string WriteSprite(const std::string& gamePath, Size size, std::uint32_t colour = 0xFF203060u)
    {
        return fixtures::WriteSpriteFile(environment.applicationFolder(), gamePath, size, colour);
    }

    // Loads a sprite written with WriteSprite, standing at (x, y, z) from now on.
    CHLXResult LoadSprite(CHLXSprite2D& ref_sprite, const std::string& gamePath, std::uint32_t id, float z,
                          float x = 0.0f, float y = 0.0f)
    {
        CHLXSpriteLoadOptions options;
        options.path =
            CHLXPath4D(CHLXVector3D(x, y, z), CHLXVector3D(0, 0, 0), Now(), HLX_TIME_INDEFINITE_FLOAT, 0, 0, 0, 0, 0);
        options.birthTimeInMsec = Now();
        return ref_sprite.InitializeFromHliFile(id, game.get(), gamePath.c_str(), options);
    }

    std::uint32_t Now()
    {
        std::uint32_t now = 0;
        EXPECT_TRUE(game->GetGameTimeInMsec(now).IsSuccess());
        return now;
    }

    CHLXSprite2D* Overlay(std::uint32_t id) { return game->FindOverlaySprite(id); }

    // A plain message with the usual arguments; the rest as the test gives them.
    CHLXResult Message(const char* text, std::uint32_t first, std::uint32_t second, bool wrap = false,
                       CHLXSprite2D* illustration = nullptr, float r = 1.0f, float g = 1.0f, float b = 1.0f,
                       bool centred = false, int width = 266, int height = 180)
    {
        return game->HLXScreenOverlayMessage({.text = text,
                                              .uiStartTimeInMsec = Now(),
                                              .panel = HLXOverlayPanel::DrawnFrame,
                                              .iWidth = width,
                                              .iHeight = height,
                                              .bCentred = centred,
                                              .uiFirstButtonID = first,
                                              .uiSecondButtonID = second,
                                              .pIllustration = illustration,
                                              .bWrap = wrap,
                                              .fRed = r,
                                              .fGreen = g,
                                              .fBlue = b});
    }

    kit::EventRecord Key(kit::Key key, std::uint16_t flags = 0)
    {
        kit::EventRecord event;
        event.kind = kit::EventKeyPressed;
        event.kitKey = key;
        event.virtualKey = key;
        event.charOrFlags = flags;
        return event;
    }

    HLXGameEnvironment environment;
    std::unique_ptr<CHLXGameUnderTest> game;

private:
    void WriteButtonFiles() { fixtures::WriteOverlayButtonFiles(environment.applicationFolder(), sizes); }

    std::map<std::string, Size> sizes;
};
