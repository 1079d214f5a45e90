// The application's start-up, main loop and shut-down.
#include "hlxMainLoop.h"

#include "kit/Clock.h"
#include "kit/Files.h"
#include "kit/Window.h"

#include <cstdio>

namespace {
constexpr const char* kCaptionCannotCreateGame = "Unable to create game object.  Computer reboot recommended.";
constexpr const char* kCaptionBase = "WinMain";
} // namespace

std::string HLXFinalCaption()
{
    const CHLXMainModule& module = HLXMainModule();
    if (module.m_pGame == nullptr) {
        return kCaptionBase;
    }
    char seed[16];
    std::snprintf(seed, sizeof seed, "%x", module.m_pGame->GetRandomSeed());
    return std::string(kCaptionBase) + ".  (Game seed: 0x" + seed + ")";
}

bool HLXStartUp()
{
    CHLXMainModule& module = HLXMainModule();
    // 1. The game object.
    module.CreateGame();
    if (module.m_resultMain.IsError()) {
        module.m_bShutdown = true;
        HLX_ERROR_MESSAGE(module.m_resultMain, kCaptionCannotCreateGame, nullptr);
    }
    // 2.
    if (module.m_resultMain.Equals(HLX_ALERT_ANOTHER_COPY)) {
        module.m_bAnotherCopyRunning = true;
    }
    if (!module.m_resultMain.IsSuccess()) {
        return false;
    }
    CHLXGame_Quendara_Silverpane& game = *module.m_pGame;

    // 3.1-3.2 The ring, then the game in full screen with the window callback.
    module.ClearDelayedEventRing();
    module.m_resultMain =
        game.Initialize(true, [](kit::EventRecord& event) { return WinMacEventCallbackProc(&event); });
    if (module.m_resultMain.Equals(HLX_ALERT_ANOTHER_COPY)) {
        module.m_bAnotherCopyRunning = true;
    }
    // 3.3 The window and the input.
    if (module.m_resultMain.IsSuccess() && (game.GetWindow() == nullptr || game.GetInput() == nullptr)) {
        module.m_resultMain = HLX_RESULT(HLX_ERR_NULL);
    }
    if (!module.m_resultMain.IsSuccess()) {
        return false;
    }
    // 3.4 Session changes reach the callback without registering. 3.5 The player's volumes.
    if (game.IsSoundEnabled()) {
        game.ApplyPlayerVolumesToKit();
    }
    // 3.6 The splash screen, 3.7 then twice the next screen.
    module.m_resultMain = game.LoadSplashScreen();
    for (int i = 0; i < 2; ++i) {
        if (module.m_resultMain.IsSuccess() && module.m_bResourcesReloadRequested) {
            module.m_bResourcesReloadRequested = false;
            std::uint32_t now = 0;
            static_cast<void>(game.GetGameTimeInMsec(now));
            module.m_resultMain = game.ReloadAllResources(now, false);
        }
        if (module.m_resultMain.IsSuccess()) {
            module.m_resultMain = game.LoadNextGameLevel(false, true);
        }
    }
    return module.m_resultMain.IsSuccess();
}

bool HLXMainLoopPass()
{
    CHLXMainModule& module = HLXMainModule();
    CHLXGame_Quendara_Silverpane& game = *module.m_pGame;

    std::uint32_t now = 0;
    module.m_resultMain = game.GetGameTimeInMsec(now);
    if (!module.m_resultMain.IsError()) {
        if (module.m_bFontsReloadRequested) {
            module.m_bFontsReloadRequested = false;
            static_cast<void>(game.LoadFonts());
        }
        kit::Window* window = game.GetWindow();
        if (window != nullptr && !window->isQuitRequested()) {
            module.m_resultMain = game.OnTimeSlice(now);
            game.ClearGraphicsReloaded();
            // A window asked to quit during the slice ends the loop after this pass, at once.
            window = game.GetWindow();
            if (window != nullptr && !window->isQuitRequested()) {
                module.HandleOneDelayedEvent();
                kit::Clock::sleep(1);
            }
        }
    }
    if (module.m_pGame == nullptr) {
        return false;
    }
    if (game.IsCloseRequested()) {
        bool closed = false;
        module.m_resultMain = game.CloseOnRequest(closed);
        if (closed) {
            return false;
        }
    }
    if (game.IsQuitConfirmed()) {
        return false;
    }
    kit::Window* window = game.GetWindow();
    if (window == nullptr || window->isQuitRequested()) {
        return false;
    }
    return !module.m_resultMain.IsError();
}

void HLXShutDown()
{
    CHLXMainModule& module = HLXMainModule();
    // 1.
    const std::string caption = HLXFinalCaption();
    CHLXGame_Quendara_Silverpane* game = module.m_pGame.get();
    kit::Window* window = module.Window();
    // 2.
    // The box is shown in full screen too (the error box leaves full screen first): an error
    // that ends the game is never swallowed.
    if (module.m_resultMain.IsError()) {
        module.m_bShutdown = true;
        HLX_ERROR_MESSAGE(module.m_resultMain, caption.c_str(), window);
    }
    // 3.
    if (game != nullptr && !module.m_bAnotherCopyRunning) {
        module.m_resultMain = game->UnloadCurrentGameLevel(false, false, false);
        if (!module.m_bWindowDestroyed) {
            const CHLXResult quit = game->LoadGameQuitByUserScreen();
            if (!module.m_resultMain.IsError()) {
                module.m_resultMain = quit;
            }
            window = module.Window();
            if (module.m_resultMain.IsError() && !module.m_bShutdown) {
                module.m_bShutdown = true;
                if (window != nullptr) {
                    window->hide();
                }
                HLX_ERROR_MESSAGE(module.m_resultMain, caption.c_str(), window);
                if (window != nullptr) {
                    window->show();
                }
            }
            if (window != nullptr) {
                window->destroy();
            }
        }
    }
    // 4.
    static_cast<void>(module.Close());
}

int HLXRunApplication()
{
    // Installed under a prefix, the pictures and sounds live in share/ beside bin/.
    kit::Files::useDataFolderBesideExecutable(HLX_GAME_INSTALLED_DATA_FOLDER, HLX_GAME_DATA_MARKER_FOLDER);
    if (HLXStartUp()) {
        while (HLXMainLoopPass()) {
        }
    }
    HLXShutDown();
    return 0;
}
