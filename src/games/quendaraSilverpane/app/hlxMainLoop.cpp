// The application's start-up, main loop and shut-down.
#include "hlxMainLoop.h"

#include "hlxCommandLine.h"
#include "kit/Clock.h"
#include "kit/Files.h"
#include "kit/Memory.h"
#include "kit/Window.h"

#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {
constexpr const char* kCaptionCannotCreateGame = "Unable to create game object.  Computer reboot recommended.";
constexpr const char* kCaptionBase = "WinMain";
constexpr const char* kSeedOption = "--seed";
constexpr const char* kSeedVariable = "QD_SEED";
// A Linux distribution puts games in games/ and their data in share/games/.
constexpr const char* kInstalledGamesDataFolder = "../share/games/quendara-silverpane";
constexpr const char* kDisplayLostText =
    "the connection to the display (the X server) was lost; the game saves your settings and progress and ends";

// SIGTERM and SIGINT only raise this flag; start-up and the loop look at it between their steps
// and end the game in order (the level unloaded, the quit screen saving), whenever it comes.
volatile std::sig_atomic_t g_stopSignalled = 0;

extern "C" void HLXOnStopSignal(int) { g_stopSignalled = 1; }

// Installed before the window exists: the window's library keeps a handler it finds in place, so
// a request in the first moments is not lost between the two.
void InstallStopSignalHandlers()
{
    struct sigaction action {};
    action.sa_handler = HLXOnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

// Queued events are handed one a pass, 1 ms apart; with none waiting the loop sleeps until the next
// slice is due instead of waking every millisecond to find it too soon (input reaches the ring
// only while a slice processes the window's messages).
std::uint32_t MillisecondsToSleep(const CHLXMainModule& module, CHLXGame_Quendara_Silverpane& game)
{
    std::uint32_t now = 0;
    const std::uint32_t last = game.GetLastSliceRun();
    if (module.CountQueuedEvents() > 0 || last == HLX_NO_TIME || game.GetGameTimeInMsec(now).IsError()) {
        return 1;
    }
    const std::uint32_t elapsed = now - last;
    return elapsed >= HLX_MIN_MSEC_BETWEEN_TIME_SLICES ? 1 : HLX_MIN_MSEC_BETWEEN_TIME_SLICES - elapsed;
}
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
    // The game object.
    module.CreateGame();
    if (module.m_resultMain.IsError()) {
        module.m_bShutdown = true;
        HLX_ERROR_MESSAGE(module.m_resultMain, kCaptionCannotCreateGame, nullptr);
    }
    // Another copy running: this one only raises it.
    if (module.m_resultMain.Equals(HLX_ALERT_ANOTHER_COPY)) {
        module.m_bAnotherCopyRunning = true;
    }
    if (!module.m_resultMain.IsSuccess()) {
        return false;
    }
    CHLXGame_Quendara_Silverpane& game = *module.m_pGame;

    // The ring, then the game in full screen with the window callback.
    module.ClearDelayedEventRing();
    module.m_resultMain = game.Initialize(
        true, [](kit::EventRecord& event) { return WinMacEventCallbackProc(&event); }, module.m_randomSeed);
    if (module.m_resultMain.Equals(HLX_ALERT_ANOTHER_COPY)) {
        module.m_bAnotherCopyRunning = true;
    }
    // The window and the input.
    if (module.m_resultMain.IsSuccess() && (game.GetWindow() == nullptr || game.GetInput() == nullptr)) {
        module.m_resultMain = HLX_RESULT(HLX_ERR_NULL);
    }
    if (!module.m_resultMain.IsSuccess()) {
        return false;
    }
    // Session changes reach the callback without registering. The player's volumes.
    if (game.IsSoundEnabled()) {
        game.ApplyPlayerVolumesToKit();
    }
    // The splash screen, then twice the next screen.
    module.m_resultMain = game.LoadSplashScreen();
    for (int i = 0; i < 2 && !HLXStopRequested(); ++i) {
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
    return module.m_resultMain.IsSuccess() && !HLXStopRequested();
}

bool HLXStopRequested() { return g_stopSignalled != 0; }

bool HLXMainLoopPass()
{
    CHLXMainModule& module = HLXMainModule();
    CHLXGame_Quendara_Silverpane& game = *module.m_pGame;
    if (HLXStopRequested()) {
        return false;
    }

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
                kit::Clock::sleep(MillisecondsToSleep(module, game));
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
    // The caption of any error box from here on carries the seed.
    const std::string caption = HLXFinalCaption();
    CHLXGame_Quendara_Silverpane* game = module.m_pGame.get();
    kit::Window* window = module.Window();
    // A lost display ends the game wherever it is noticed (start-up, a fade, the main loop; the
    // window then counts as asked to quit, without a question): it is told as the error it is.
    if (window != nullptr && window->isDisplayLost() && !module.m_resultMain.IsError()) {
        module.m_resultMain = HLX_RESULT(HLX_ERR_GRAPHICS);
        module.m_resultMain.SetFile(kDisplayLostText);
    }
    // The error that ended the game is shown (once).
    // The box is shown in full screen too (the error box leaves full screen first): an error
    // that ends the game is never swallowed.
    if (module.m_resultMain.IsError()) {
        module.m_bShutdown = true;
        HLX_ERROR_MESSAGE(module.m_resultMain, caption.c_str(), window);
    }
    // Unload, then the quit screen, which saves.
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
    // Delete the game; its Close releases everything in order.
    static_cast<void>(module.Close());
}

std::optional<std::uint32_t> HLXRequestedRandomSeed(const std::vector<std::string>& arguments,
                                                    const char* environmentValue, std::string& ref_error)
{
    ref_error.clear();
    std::optional<std::string> text;
    if (environmentValue != nullptr && environmentValue[0] != '\0') {
        text = environmentValue;
    }
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == kSeedOption) {
            if (i + 1 >= arguments.size()) {
                ref_error = std::string(kSeedOption) + " needs a number";
                return std::nullopt;
            }
            text = arguments[i + 1];
        }
    }
    if (!text.has_value()) {
        return std::nullopt;
    }
    // Bug reports quote the seed as the final caption prints it (0x...), players as a number.
    const bool hexadecimal = text->size() > 2 && (*text)[0] == '0' && ((*text)[1] == 'x' || (*text)[1] == 'X');
    const char* first = text->data() + (hexadecimal ? 2 : 0);
    const char* last = text->data() + text->size();
    std::uint32_t seed = 0;
    const auto [end, error] = std::from_chars(first, last, seed, hexadecimal ? 16 : 10);
    if (error != std::errc() || end != last) {
        ref_error = "the random seed \"" + *text + "\" is not a number from 0 to 4294967295";
        return std::nullopt;
    }
    return seed;
}

int HLXRunApplication(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const HLXCommandLineAnswer answer = HLXReadCommandLine(arguments);
    if (answer.request == HLXCommandLineRequest::Help || answer.request == HLXCommandLineRequest::Version) {
        std::fputs(answer.strText.c_str(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (answer.request == HLXCommandLineRequest::Unknown) {
        std::fputs(answer.strText.c_str(), stderr);
        return 2;
    }
    InstallStopSignalHandlers();
    kit::returnLargeBuffersToTheSystem();
    // Installed under a prefix, the pictures and sounds live in share/ beside bin/.
    for (const char* folder : {HLX_GAME_INSTALLED_DATA_FOLDER, kInstalledGamesDataFolder}) {
        if (kit::Files::useDataFolderBesideExecutable(folder, HLX_GAME_DATA_MARKER_FOLDER)) {
            break;
        }
    }
    std::string error;
    HLXMainModule().m_randomSeed = HLXRequestedRandomSeed(arguments, std::getenv(kSeedVariable), error);
    if (!error.empty()) {
        std::fprintf(stderr, "quendara-silverpane: %s\n", error.c_str());
        return 2;
    }
    if (HLXStartUp()) {
        while (HLXMainLoopPass()) {
        }
    }
    HLXShutDown();
    return 0;
}
