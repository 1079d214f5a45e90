#pragma once
// A real game object, initialised headless, with its sprite manager and window; templates are
// loaded from sprite files written in code. The clock is the test's: game time = kit time - 1000.
#include "HLXGameEnvironment.h"
#include "HLXGameInitForTests.h"
#include "HliFixtures.h"
#include "chlxGame.h"
#include "chlxSpriteManager.h"

#include "kit/Window.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace stage {

class StageGame : public CHLXGame {
public:
    StageGame() : CHLXGame("Quendara: Silverpane", nullptr, "images\\") {}
};

// A sprite that runs a hook whenever it is drawn (drawing asks every sprite for its image
// source): the way a handler gets to run in the middle of the manager's slice.
class HookedSprite : public CHLXSprite2D {
public:
    kit::Picture* GetImageSource() const override
    {
        if (hook) {
            hook();
        }
        return nullptr;
    }
    std::function<void()> hook;
};

// 0xAARRGGBB pixels of a w x h frame, all `fill`.
inline std::vector<std::uint32_t> Filled(int w, int h, std::uint32_t fill)
{
    return std::vector<std::uint32_t>(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill);
}

inline hli::HliImage Image(int w, int h, std::vector<std::uint32_t> pixels,
                           std::uint8_t pixelFlags = hli::flags::blackKey)
{
    hli::HliImage image;
    image.frameWidth = static_cast<std::uint16_t>(w);
    image.frameHeight = static_cast<std::uint16_t>(h);
    image.frameCount = 1;
    image.pixels = std::move(pixels);
    image.encoding = hli::Encoding::Png32;
    image.pixelFlags = pixelFlags;
    image.mouseTolerance = 1;
    return image;
}

inline CHLXPath4D Standing(float x, float y, float z, std::uint32_t startInMsec = 0)
{
    return CHLXPath4D(CHLXVector3D(x, y, z), CHLXVector3D(0.0f, 0.0f, 0.0f), startInMsec, HLX_TIME_INDEFINITE_FLOAT,
                      0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
}

class SpriteStage : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(environment.fontsReady()) << "the test font (fonts-dejavu-core) is missing";
        StartGame();
    }

    // (Re)creates and initialises the game with the files now in the application folder.
    void StartGame()
    {
        templates.clear();
        game.reset();
        game = std::make_unique<StageGame>();
        const CHLXResult result = game->Initialize(HLXGameOptionsForTests());
        ASSERT_TRUE(result.IsSuccess()) << std::hex << result.Code() << " " << result.File();
        ASSERT_NE(manager(), nullptr);
    }

    void TearDown() override
    {
        templates.clear();
        game.reset();
    }

    CHLXSpriteManager* manager() const { return game->GetSpriteManager(); }
    kit::Window& window() const { return *game->GetWindow(); }

    // A template sprite owned by the test, standing on `path`.
    CHLXSprite2D* Template(const hli::HliImage& image, const CHLXPath4D& path,
                           const std::string& name = "0000_048h.hli", bool glow = false)
    {
        CHLXSpriteLoadOptions options;
        options.path = path;
        options.birthTimeInMsec = path.m_uiStartTimeInMsec;
        options.createGlow = glow;
        auto sprite = std::make_unique<CHLXSprite2D>();
        const std::string file = folder.Write(name, fixtures::HliBytes(image));
        const CHLXResult loaded = sprite->InitializeFromHliFile(7, game.get(), file.c_str(), options);
        EXPECT_TRUE(loaded.IsSuccess()) << std::hex << loaded.Code() << " " << loaded.File();
        templates.push_back(std::move(sprite));
        return templates.back().get();
    }

    // A solid w x h template of one colour.
    CHLXSprite2D* Solid(int w, int h, std::uint32_t colour, const CHLXPath4D& path)
    {
        return Template(Image(w, h, Filled(w, h, colour)), path);
    }

    // Inserts a copy with the given ID at time T and answers it (the first match from the front).
    CHLXSprite2D* Insert(CHLXSprite2D* pTemplate, std::uint32_t id, std::uint32_t time = 0)
    {
        bool sameZ = false;
        bool collided = false;
        const CHLXResult inserted = manager()->InsertSpriteAsCopy(pTemplate, time, false, 0, id, sameZ, collided, true,
                                                                  false, false, false, false);
        EXPECT_TRUE(inserted.IsSuccess()) << std::hex << inserted.Code();
        for (auto* list :
             {&manager()->ActiveSprites(), &manager()->NotYetActiveSprites(), &manager()->OverlayMessageSprites()}) {
            for (CHLXSprite2D* sprite : *list) {
                if (sprite->m_uiSpriteID == id) {
                    return sprite;
                }
            }
        }
        return nullptr;
    }

    CHLXResult Slice(std::uint32_t time, std::uint32_t highlightID = 0, bool forced = false)
    {
        return manager()->OnTimeSlice(time, nullptr, forced, highlightID, CHLXSpriteManager::SparkleIDs{}, 0, 0, false,
                                      0, false, 0, 0, 0, 0);
    }

    static std::vector<std::uint32_t> IDs(const CHLXSpriteManager::SpriteList& list)
    {
        std::vector<std::uint32_t> ids;
        for (const CHLXSprite2D* sprite : list) {
            ids.push_back(sprite->m_uiSpriteID);
        }
        return ids;
    }

    std::uint32_t Pixel(int x, int y) const { return window().readPixel(x, y) & 0x00FFFFFFu; }

    HLXGameEnvironment environment;
    fixtures::TempFolder folder;
    std::unique_ptr<StageGame> game;
    std::vector<std::unique_ptr<CHLXSprite2D>> templates;
};

} // namespace stage
