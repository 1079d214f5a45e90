#pragma once
// The real game started as the application starts it (splash, title, then the menu), headless,
// over the generated data set, with a fresh data folder and a clock the test moves by hand. Input
// goes through the kit window -> callback -> ring -> the game's handlers, one event per pass.
#include "HLXGameEnvironment.h"
#include "chlxSprite.h"
#include "hlxMainLoop.h"
#include "hlxOverlayDefines.h"

#include "kit/Files.h"
#include "kit/Input.h"
#include "kit/Window.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>

class HLXStartFlowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(QD_GAME_DIR) / "images"))
            << "the data set is not generated (build qd_content)";
        kit::Files::setApplicationFolder(QD_GAME_DIR);
        module().Reset();
    }

    // As the application starts: splash, title, menu (their fades take a while under the sanitizers).
    void StartLikeTheApplication()
    {
        ASSERT_TRUE(HLXStartUp()) << std::hex << module().m_resultMain.Code() << " " << module().m_resultMain.File();
    }

    // Straight to the menu, as the application's start-up leaves it.
    void StartOnTheMenu()
    {
        module().CreateGame();
        module().ClearDelayedEventRing();
        CHLXResult result =
            game().Initialize(true, [](kit::EventRecord& event) { return WinMacEventCallbackProc(&event); });
        ASSERT_TRUE(result.IsSuccess()) << std::hex << result.Code() << " " << result.File();
        result = game().SetCurrentLevelAndLoad(HLX_LEVEL_MENU, false, false);
        ASSERT_TRUE(result.IsSuccess()) << std::hex << result.Code() << " " << result.File();
    }

    void TearDown() override { module().Reset(); }

    static CHLXMainModule& module() { return HLXMainModule(); }
    static CHLXGame_Quendara_Silverpane& game() { return *HLXMainModule().m_pGame; }
    static kit::Window& window() { return *game().GetWindow(); }

    // Passes of the real main loop, 10 ms of game time apart; false once the loop would end.
    bool Pass(int passes = 1)
    {
        for (int i = 0; i < passes; ++i) {
            environment.advance(10);
            if (!HLXMainLoopPass()) {
                return false;
            }
        }
        return true;
    }

    // A left click at a screen point, handled by the next passes.
    void Click(int x, int y)
    {
        window().injectPointerMove(x, y);
        window().injectButton(kit::ButtonLeft, true, x, y);
        window().injectButton(kit::ButtonLeft, false, x, y);
        Pass(4);
    }

    // A click on the centre of a sprite of the open overlay.
    void ClickOverlayButton(std::uint32_t uiButtonID)
    {
        CHLXSprite2D* button = game().FindOverlaySprite(uiButtonID);
        ASSERT_NE(button, nullptr) << std::hex << uiButtonID;
        Click(static_cast<int>(button->m_currentLocation.m_fX) + static_cast<int>(button->m_uiFrameWidth) / 2,
              static_cast<int>(button->m_currentLocation.m_fY) + static_cast<int>(button->m_uiFrameHeight) / 2);
    }

    void Key(kit::Key key, std::uint16_t flags = 0)
    {
        window().injectKey(key, true, flags);
        window().injectKey(key, false, flags);
        Pass(3);
    }

    void Type(const std::string& text)
    {
        for (char c : text) {
            const bool upper = c >= 'A' && c <= 'Z';
            Key(static_cast<kit::Key>(std::toupper(static_cast<unsigned char>(c))), upper ? kit::FlagShift : 0);
        }
    }

    // The first start: a name, Untimed, Original Scenes; back on the menu.
    void CreatePlayer(const std::string& name)
    {
        if (module().m_pGame == nullptr) {
            StartOnTheMenu();
        }
        ASSERT_TRUE(game().IsNameEntryActive());
        Type(name);
        ClickOverlayButton(HLX_BUTTON_UNTIMED);
        ASSERT_TRUE(game().IsModeChoicePending());
        ClickOverlayButton(HLX_BUTTON_ORIGINAL_SCENES);
        ASSERT_EQ(game().GetCurrentGameLevel(), HLX_LEVEL_MENU);
    }

    HLXGameEnvironment environment;
};
