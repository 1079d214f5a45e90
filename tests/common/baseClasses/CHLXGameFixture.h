#pragma once
// A framework game object, initialised headless with the game's own parameters, on a clock the
// test moves by hand.
#include "HLXGameEnvironment.h"
#include "HLXGameInitForTests.h"
#include "chlxGame.h"

#include "kit/Window.h"

#include <gtest/gtest.h>

#include <memory>

class CHLXGameFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(environment.fontsReady()) << "the test font (fonts-dejavu-core) is missing";
        StartGame();
    }

    // (Re)creates and initialises the game at the clock's current time.
    void StartGame()
    {
        game.reset();
        game = std::make_unique<CHLXGame>("Quendara: Silverpane", nullptr, "images\\");
        const CHLXResult result = InitializeWithGameParameters(*game);
        ASSERT_TRUE(result.IsSuccess()) << std::hex << result.Code() << " " << result.File();
    }

    void TearDown() override { game.reset(); }

    // The framework's Initialize with the parameters the game passes.
    static CHLXResult InitializeWithGameParameters(CHLXGame& ref_game)
    {
        return ref_game.Initialize(HLXGameOptionsForTests());
    }

    std::uint32_t GameTime()
    {
        std::uint32_t now = 0;
        const CHLXResult result = game->GetGameTimeInMsec(now);
        EXPECT_TRUE(result.IsSuccess()) << std::hex << result.Code();
        return now;
    }

    HLXGameEnvironment environment;
    std::unique_ptr<CHLXGame> game;
};
