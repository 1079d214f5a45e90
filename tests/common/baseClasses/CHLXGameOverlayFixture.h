#pragma once
// A framework game object whose buttons folder holds the 30 overlay button files, written in code
// with plain colours and sizes a test may choose, on a clock the test moves by hand.
#include "HLXGameEnvironment.h"
#include "HliFixtures.h"
#include "chlxGame.h"
#include "chlxSpriteManager.h"
#include "hlxOverlayDefines.h"

#include "kit/Window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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
    struct Size {
        std::uint16_t width;
        std::uint16_t height;
        std::uint16_t frames = 1;
    };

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
        const CHLXResult result = game->Initialize(
            800, 600, 32, false, "Quendara: Silverpane", "Qd-Sp", true, 50, 0, 0, 800, 600, 1, 73, 64, 5, 0xC000234,
            0xC000238, 95.0f, -1, true, false, "images\\backgrounds\\screenOverlayBg\\none-lg.png",
            "images\\backgrounds\\screenOverlayBg\\none-xl.png", 266, 180, 256, 264, 0,
            "images\\sprites\\cursors\\pointer.hli", "images\\sprites\\cursors\\mirror.hli", true, isBlockEnd,
            levelValue);
        ASSERT_TRUE(result.IsSuccess()) << std::hex << result.Code() << " " << result.File();
        // The game starts on the splash screen; the panels here belong to the menu.
        ASSERT_TRUE(game->SetCurrentGameLevel(HLX_LEVEL_MENU, false, false).IsSuccess());
    }

    // A sprite file in the application folder, one plain colour per frame.
    std::string WriteSprite(const std::string& gamePath, Size size, std::uint32_t colour = 0xFF203060u)
    {
        std::vector<std::uint32_t> colours(size.frames, colour);
        for (std::size_t i = 1; i < colours.size(); ++i) {
            colours[i] = 0xFF000000u | ((colour + 0x404040u * i) & 0xFFFFFFu);
        }
        const hli::HliImage image =
            fixtures::SolidStrip(size.width, size.height, colours, hli::Encoding::Png32, hli::flags::blackKey);
        std::string native = gamePath;
        for (char& c : native) {
            c = c == '\\' ? '/' : c;
        }
        const std::filesystem::path file = std::filesystem::path(environment.applicationFolder()) / native;
        std::filesystem::create_directories(file.parent_path());
        const std::vector<std::uint8_t> bytes = fixtures::HliBytes(image);
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return gamePath;
    }

    // Loads a sprite written with WriteSprite, standing at (x, y, z) from now on.
    CHLXResult LoadSprite(CHLXSprite2D& ref_sprite, const std::string& gamePath, std::uint32_t id, float z,
                          float x = 0.0f, float y = 0.0f)
    {
        CHLXSpriteLoadOptions options;
        options.path = CHLXPath4D(CHLXVector3D(x, y, z), CHLXVector3D(0, 0, 0), Now(), HLX_TIME_INDEFINITE_FLOAT, 0,
                                  0, 0, 0, 0);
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
        return game->HLXScreenOverlayMessage(text, Now(), HLX_OVERLAY_NO_PICTURE, centred, width, height, 0, 0, 20,
                                             first, second, -1, illustration, false, wrap, nullptr, 0, true, false, r,
                                             g, b, 1.0f, false, nullptr, nullptr, false);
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
    void WriteButtonFiles()
    {
        for (const HLXOverlayButtonFile& file : HLX_OVERLAY_BUTTON_FILES) {
            Size size{108, 34};
            const std::string name = file.file;
            if (name == "20080919_TextInputBox.hli") {
                size = {230, 52};
            } else if (name == "0000_057.hli") {
                size = {223, 18};
            } else if (name == "0000_056.hli") {
                size = {24, 24, 2};
            }
            if (const auto chosen = sizes.find(name); chosen != sizes.end()) {
                size = chosen->second;
            }
            WriteSprite(std::string(HLX_OVERLAY_BUTTONS_FOLDER) + name, size);
        }
    }

    std::map<std::string, Size> sizes;
};
