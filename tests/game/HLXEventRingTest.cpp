// Window events through the real path: kit window -> callback -> ring -> main loop -> handlers.
#include "HLXGameFixture.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>
#include <regex>

namespace {
using EventRingTest = HLXGameFixture;

// Four presses go in before any pass, so all of them reach the ring in one batch. The counts below
// show a ring that keeps three: after the first pass 3 − 1 = 2 are left, and after the third pass
// none are. Each pass handles the oldest press, so x goes 10, 20, 30, and the fourth press at x =
// 40 is never seen.
TEST_F(EventRingTest, FourQuickPressesInOneSliceQueueThreeHandledOnePerPassOldestFirst)
{
    // On the menu, input waits in the ring for the main loop instead of being handled in the
    // callback (see KeyOnLevelTest), so the queue counts can be checked.
    ASSERT_TRUE(game().SetCurrentGameLevel(HLX_LEVEL_MENU, false, false).IsSuccess());
    for (const int x : {10, 20, 30, 40}) {
        window().injectButton(kit::ButtonLeft, true, x, 50);
    }
    ASSERT_TRUE(Pass());
    EXPECT_EQ(LastPointer(), std::make_pair(10, 50));
    // The count is read right after the first pass, which has already taken one event off the
    // ring.
    EXPECT_EQ(module().CountQueuedEvents(), 2u) << "three were queued, the fourth dropped, one handled";
    ASSERT_TRUE(Pass());
    EXPECT_EQ(LastPointer(), std::make_pair(20, 50));
    ASSERT_TRUE(Pass());
    EXPECT_EQ(LastPointer(), std::make_pair(30, 50));
    EXPECT_EQ(module().CountQueuedEvents(), 0u);
    ASSERT_TRUE(Pass());
    // With the ring empty, a fourth pass changes nothing, so the pointer still shows the third
    // press.
    EXPECT_EQ(LastPointer(), std::make_pair(30, 50)) << "the fourth press never reached the game";
}

// Only the kit's message processing runs here, with no main loop pass. Whatever reaches the ring
// therefore stays counted: H is queued, while Print Screen and F6 never enter the ring.
TEST_F(EventRingTest, PrintScreenAndF6AreSwallowed)
{
    ASSERT_TRUE(game().SetCurrentGameLevel(HLX_LEVEL_MENU, false, false).IsSuccess());
    window().injectKey(kit::KeyPrintScreen, true);
    window().injectKey(kit::KeyF6, true);
    window().injectKey(static_cast<kit::Key>('H'), true);
    window().processMessages();
    EXPECT_EQ(module().CountQueuedEvents(), 1u) << "only H is queued";
}

// iLevel is the level Escape is pressed on; bHandledAtOnce says whether the callback handles the
// key itself rather than queueing it.
struct KeyCase {
    std::int32_t iLevel;
    bool bHandledAtOnce;
};

class KeyOnLevelTest : public HLXGameFixture, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyOnLevelTest, EscapeIsHandledBeforeTheCallbackReturnsOnlyOnSplashTitleAndIntro)
{
    const KeyCase& c = GetParam();
    ASSERT_TRUE(game().SetCurrentGameLevel(c.iLevel, false, false).IsSuccess());
    window().injectKey(kit::KeyEscape, true);
    // No main loop pass: only the kit's message processing runs (twice: the close request that
    // Escape posts arrives with the next batch of messages).
    window().processMessages();
    window().processMessages();
    // When Escape is handled at once, nothing is queued and the close request is already set
    // without any main loop pass.
    if (c.bHandledAtOnce) {
        EXPECT_EQ(module().CountQueuedEvents(), 0u);
        EXPECT_TRUE(game().IsCloseRequested()) << "Escape asked to quit at once";
    } else {
        EXPECT_EQ(module().CountQueuedEvents(), 1u);
        EXPECT_FALSE(game().IsCloseRequested()) << "the key waits for the main loop";
    }
}

// Splash, title and intro handle Escape in the callback; the menu and level 5 leave it in the
// ring.
INSTANTIATE_TEST_SUITE_P(Levels, KeyOnLevelTest,
                         ::testing::Values(KeyCase{HLX_LEVEL_SPLASH, true}, KeyCase{HLX_LEVEL_TITLE, true},
                                           KeyCase{HLX_LEVEL_INTRO, true}, KeyCase{HLX_LEVEL_MENU, false},
                                           KeyCase{5, false}));

class ActivationClickTest : public HLXGameFixture, public ::testing::WithParamInterface<bool> {};

// The pointer move and the activation come before two clicks. In windowed mode the activating
// click at 200 is dropped, so the one pass handles the click at 300 and the ring is empty. In full
// screen both clicks are queued; the pass handles 200 and leaves 300 waiting.
TEST_P(ActivationClickTest, ClickThatActivatesAWindowedPlayScreenIsSwallowed)
{
    const bool windowed = GetParam();
    if (windowed) {
        MakeWindowed();
    }
    ASSERT_TRUE(game().SetCurrentGameLevel(5, false, false).IsSuccess());
    // The swallowing is checked on a play screen in its searching state.
    game().SetPlayState(HLX_PLAY_STATE_SEARCHING);
    window().injectPointerMove(100, 100);
    window().injectActivation(true);
    window().injectButton(kit::ButtonLeft, true, 200, 200);
    window().injectButton(kit::ButtonLeft, true, 300, 300);
    ASSERT_TRUE(Pass());
    if (windowed) {
        EXPECT_EQ(LastPointer(), std::make_pair(300, 300)) << "the first click only activated the window";
        EXPECT_EQ(module().CountQueuedEvents(), 0u);
    } else {
        EXPECT_EQ(LastPointer(), std::make_pair(200, 200)) << "in full screen the first click counts";
        EXPECT_EQ(module().CountQueuedEvents(), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(WindowedOrFullScreen, ActivationClickTest, ::testing::Bool());

// Each broadcast is processed on its own so the count can be checked after every one. Only the
// third and sixth raise both flags.
TEST_F(EventRingTest, EveryThirdPowerBroadcastInAWindowRequestsOneReload)
{
    MakeWindowed();
    for (int broadcast = 1; broadcast <= 6; ++broadcast) {
        window().injectWindowMessage(kit::MessagePowerBroadcast);
        window().processMessages();
        // For example, broadcast 3 gives 3 % 3 == 0, so a reload is expected; broadcasts 4 and 5
        // expect none.
        const bool reload = broadcast % 3 == 0;
        EXPECT_EQ(module().m_bFontsReloadRequested, reload) << "broadcast " << broadcast;
        EXPECT_EQ(module().m_bResourcesReloadRequested, reload) << "broadcast " << broadcast;
        if (reload) {
            // The main loop reloads the fonts on its next pass.
            ASSERT_TRUE(Pass());
            EXPECT_FALSE(module().m_bFontsReloadRequested);
            // The pass is only checked to clear the fonts flag. The resources flag is reset by
            // hand so that broadcasts 4 and 5 start from false.
            module().m_bResourcesReloadRequested = false;
        }
    }
}

TEST_F(EventRingTest, EverySecondSessionChangeInAWindowRequestsOneReload)
{
    MakeWindowed();
    for (int change = 1; change <= 4; ++change) {
        window().injectWindowMessage(kit::MessageSessionChange);
        window().processMessages();
        // Changes 2 and 4 are expected to request a reload; changes 1 and 3 are not.
        const bool reload = change % 2 == 0;
        EXPECT_EQ(module().m_bFontsReloadRequested, reload) << "change " << change;
        EXPECT_EQ(module().m_bResourcesReloadRequested, reload) << "change " << change;
        // Both flags are cleared each round, so a true left over from an even change cannot fail
        // the odd change after it.
        module().m_bFontsReloadRequested = false;
        module().m_bResourcesReloadRequested = false;
    }
}

// The window stays in full screen here. Three broadcasts, which in a window would request a
// reload, request nothing.
TEST_F(EventRingTest, PowerBroadcastsInFullScreenRequestNothing)
{
    for (int broadcast = 1; broadcast <= 3; ++broadcast) {
        window().injectWindowMessage(kit::MessagePowerBroadcast);
    }
    window().processMessages();
    EXPECT_FALSE(module().m_bFontsReloadRequested);
    EXPECT_FALSE(module().m_bResourcesReloadRequested);
}

TEST_F(EventRingTest, DeactivationPausesWithTheMessageAndActivationResumes)
{
    MakeWindowed();
    ASSERT_TRUE(game().SetCurrentGameLevel(HLX_LEVEL_MENU, false, false).IsSuccess());
    // Deactivation and activation take effect during message processing alone, with no main loop
    // pass.
    window().injectActivation(false);
    window().processMessages();
    EXPECT_TRUE(game().IsPaused());
    EXPECT_TRUE(game().IsPauseMessageShown());
    window().injectActivation(true);
    window().processMessages();
    EXPECT_FALSE(game().IsPaused());
}

// After SetUp the game is on the splash level, so the close request below lands there.
TEST_F(EventRingTest, CloseRequestOnTheSplashEndsTheLoopAndShutDownDeletesTheGame)
{
    ASSERT_EQ(game().GetCurrentGameLevel(), HLX_LEVEL_SPLASH);
    ASSERT_TRUE(Pass());
    window().postCloseRequest();
    // Pass returns false once the main loop has ended.
    EXPECT_FALSE(Pass()) << "the close request on the splash screen is confirmed at once";
    EXPECT_TRUE(game().IsQuitConfirmed());
    EXPECT_FALSE(module().m_resultMain.IsError());
    // Shutting down deletes the game object and writes Qd-Sp.hls into the data folder.
    HLXShutDown();
    EXPECT_EQ(module().m_pGame, nullptr);
    EXPECT_TRUE(std::filesystem::exists(environment.dataFolder("Qd-Sp") + "/Qd-Sp.hls")) << "the quit screen saves";
}

// While the game is paused, the close request shuts the window directly and never sets the game's
// own close request.
TEST_F(EventRingTest, CloseRequestWhilePausedClosesTheWindowAtOnce)
{
    ASSERT_TRUE(game().SetCurrentGameLevel(HLX_LEVEL_MENU, false, false).IsSuccess());
    ASSERT_TRUE(game().Pause(false, false).IsSuccess());
    window().postCloseRequest();
    EXPECT_FALSE(Pass());
    EXPECT_TRUE(window().isQuitRequested());
    EXPECT_FALSE(window().isOpen());
    EXPECT_FALSE(game().IsCloseRequested());
    HLXShutDown();
    EXPECT_EQ(module().m_pGame, nullptr);
    EXPECT_TRUE(std::filesystem::exists(environment.dataFolder("Qd-Sp") + "/Qd-Sp.hls"));
}

TEST_F(EventRingTest, SecondStartIsTurnedAwayAndRaisesTheRunningCopy)
{
    auto second = std::make_unique<CHLXGame_Quendara_Silverpane>();
    // A second game object started alongside the running one gets HLX_ALERT_ANOTHER_COPY and opens
    // no window.
    EXPECT_TRUE(second->Initialize(true, [](kit::EventRecord&) { return true; }).Equals(HLX_ALERT_ANOTHER_COPY));
    EXPECT_EQ(second->GetWindow(), nullptr);
    second.reset();
    EXPECT_TRUE(window().isOpen()) << "the running copy's window is untouched";
    EXPECT_FALSE(std::filesystem::exists(environment.dataFolder("Qd-Sp") + "/Qd-Sp.hls")) << "nothing written";

    // The request arrives on the kit's listening thread; the running copy's window picks it up
    // while the main loop runs.
    for (int pass = 0; pass < 500 && module().m_uiRaiseRequestCount == 0; ++pass) {
        ASSERT_TRUE(Pass());
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // One second start gives exactly one raise request.
    EXPECT_EQ(module().m_uiRaiseRequestCount, 1u);
}

TEST_F(EventRingTest, FinalCaptionCarriesTheSeedInLowerCaseHexadecimal)
{
    // The caption must contain two spaces before the parenthesis. The seed is lower-case hex with
    // no leading zero, so a seed of zero would not match.
    const std::regex caption(R"(WinMain\.  \(Game seed: 0x[1-9a-f][0-9a-f]*\))");
    EXPECT_TRUE(std::regex_match(HLXFinalCaption(), caption)) << HLXFinalCaption();
    // After Reset there is no seed, and the caption is just the base text.
    module().Reset();
    EXPECT_EQ(HLXFinalCaption(), "WinMain");
}
} // namespace
