#pragma once
// The real game object in the main module, initialised headless with its window callback, on a
// clock the test moves by hand, with the overlay buttons (plain colours) in its application folder.
// Passes of the real main loop drive it.
#include "HLXGameEnvironment.h"
#include "HLXOverlayButtonFiles.h"
#include "hlxMainLoop.h"

#include "kit/Window.h"

#include <gtest/gtest.h>

class HLXGameFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(environment.fontsReady()) << "the test font (fonts-dejavu-core) is missing";
        fixtures::WriteOverlayButtonFiles(environment.applicationFolder());
        module().Reset();
        module().CreateGame();
        module().ClearDelayedEventRing();
        const CHLXResult result =
            game().Initialize(true, [](kit::EventRecord& event) { return WinMacEventCallbackProc(&event); });
        ASSERT_TRUE(result.IsSuccess()) << std::hex << result.Code() << " " << result.File();
    }

    void TearDown() override { module().Reset(); }

    static CHLXMainModule& module() { return HLXMainModule(); }
    static CHLXGame_Quendara_Silverpane& game() { return *HLXMainModule().m_pGame; }
    static kit::Window& window() { return *game().GetWindow(); }

    // One pass of the main loop, 10 ms of game time after the last.
    bool Pass()
    {
        environment.advance(10);
        return HLXMainLoopPass();
    }

    void MakeWindowed()
    {
        ASSERT_TRUE(window().setFullScreen(false));
        game().SetFullScreenFlag(false);
        window().processMessages();
    }

    std::pair<int, int> LastPointer() const
    {
        int x = 0;
        int y = 0;
        game().GetLastPointerPosition(x, y);
        return {x, y};
    }

    HLXGameEnvironment environment;
};
