// Answers to an overlay through the real event path: a click on one of its buttons, or a key that
// stands for one, reaches the game's button activation; a key for a button the panel does not show
// and Escape leave it open.
#include "HLXGameFixture.h"

#include "chlxSprite.h"
#include "hlxOverlayDefines.h"

#include <ostream>

namespace {

class OverlayAnswerTest : public HLXGameFixture {
protected:
    // The quit prompt, opened by a close request as the window's close button does, over a screen
    // that shows nothing of its own (after No the menu would be built again, from the data set).
    void OpenQuitPrompt()
    {
        ASSERT_TRUE(game().SetCurrentGameLevel(HLX_LEVEL_CREDITS, false, false).IsSuccess());
        window().postCloseRequest();
        ASSERT_TRUE(Pass());
        ASSERT_TRUE(game().IsQuitPromptOpen());
        ASSERT_TRUE(game().IsOverlayMessageOpen());
        ASSERT_NE(game().FindOverlaySprite(HLX_BUTTON_YES), nullptr);
    }

    void ClickOn(std::uint32_t uiButtonID)
    {
        const CHLXSprite2D* button = game().FindOverlaySprite(uiButtonID);
        ASSERT_NE(button, nullptr);
        const int x = static_cast<int>(button->m_currentLocation.m_fX) + static_cast<int>(button->m_uiFrameWidth) / 2;
        const int y = static_cast<int>(button->m_currentLocation.m_fY) + static_cast<int>(button->m_uiFrameHeight) / 2;
        window().injectButton(kit::ButtonLeft, true, x, y);
    }

    // Main loop passes until the queued events are handled; false when the loop ended.
    bool Settle()
    {
        for (int pass = 0; pass < 4; ++pass) {
            if (!Pass()) {
                return false;
            }
        }
        return true;
    }
};

enum class Outcome {
    Quits,
    PromptClosed,
    PromptStays
};

struct AnswerCase {
    const char* what;
    std::uint32_t uiClickedButton; // 0: the key answers
    kit::Key key;
    Outcome outcome;
};
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.what; }

class QuitPromptAnswerTest : public OverlayAnswerTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(QuitPromptAnswerTest, ReachesTheButtonActivation)
{
    const AnswerCase& c = GetParam();
    OpenQuitPrompt();
    if (c.uiClickedButton != 0) {
        ClickOn(c.uiClickedButton);
    } else {
        window().injectKey(c.key, true);
    }
    const bool running = Settle();
    switch (c.outcome) {
    case Outcome::Quits:
        EXPECT_FALSE(running) << c.what << ": the loop ends";
        EXPECT_TRUE(game().IsQuitConfirmed()) << c.what;
        break;
    case Outcome::PromptClosed:
        EXPECT_TRUE(running) << c.what;
        EXPECT_FALSE(game().IsQuitPromptOpen()) << c.what;
        EXPECT_FALSE(game().IsOverlayMessageOpen()) << c.what;
        EXPECT_FALSE(game().IsPaused()) << c.what << ": play goes on";
        EXPECT_EQ(game().FindOverlaySprite(HLX_BUTTON_NO), nullptr) << c.what << ": the buttons are gone";
        break;
    case Outcome::PromptStays:
        EXPECT_TRUE(running) << c.what;
        EXPECT_TRUE(game().IsQuitPromptOpen()) << c.what;
        EXPECT_TRUE(game().IsOverlayMessageOpen()) << c.what;
        EXPECT_FALSE(game().IsQuitConfirmed()) << c.what;
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    ClicksAndKeys, QuitPromptAnswerTest,
    ::testing::Values(AnswerCase{"click Yes", HLX_BUTTON_YES, kit::KeyNone, Outcome::Quits},
                      AnswerCase{"click No", HLX_BUTTON_NO, kit::KeyNone, Outcome::PromptClosed},
                      AnswerCase{"Y", 0, static_cast<kit::Key>('Y'), Outcome::Quits},
                      AnswerCase{"N", 0, static_cast<kit::Key>('N'), Outcome::PromptClosed},
                      AnswerCase{"S (no such button)", 0, static_cast<kit::Key>('S'), Outcome::PromptStays},
                      AnswerCase{"O (no such button)", 0, static_cast<kit::Key>('O'), Outcome::PromptStays},
                      AnswerCase{"Escape only clicks", 0, kit::KeyEscape, Outcome::PromptStays}));

struct PanelKeyCase {
    std::uint32_t uiButtonID;
    kit::Key key;
};
void PrintTo(const PanelKeyCase& c, std::ostream* os)
{
    *os << "button " << std::hex << c.uiButtonID << " key " << static_cast<int>(c.key);
}

class PanelKeyTest : public OverlayAnswerTest, public ::testing::WithParamInterface<PanelKeyCase> {};

TEST_P(PanelKeyTest, TheKeyOfThePanelsButtonClosesIt)
{
    const PanelKeyCase& c = GetParam();
    ASSERT_TRUE(game().SetCurrentGameLevel(HLX_LEVEL_MENU, false, false).IsSuccess());
    std::uint32_t now = 0;
    ASSERT_TRUE(game().GetGameTimeInMsec(now).IsSuccess());
    ASSERT_TRUE(
        game()
            .HLXScreenOverlayMessage({.text = "Well done!", .uiStartTimeInMsec = now, .uiFirstButtonID = c.uiButtonID})
            .IsSuccess());
    ASSERT_TRUE(game().IsOverlayMessageOpen());
    window().injectKey(c.key, true);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(game().IsOverlayMessageOpen());
    EXPECT_FALSE(game().IsPaused());
}

INSTANTIATE_TEST_SUITE_P(Keys, PanelKeyTest,
                         ::testing::Values(PanelKeyCase{HLX_BUTTON_CONTINUE, kit::KeyReturn},
                                           PanelKeyCase{HLX_BUTTON_CONTINUE, static_cast<kit::Key>('C')},
                                           PanelKeyCase{HLX_BUTTON_OK, static_cast<kit::Key>('O')},
                                           // Continue is taken by every panel, also one showing OK.
                                           PanelKeyCase{HLX_BUTTON_OK, kit::KeyReturn}));

TEST_F(OverlayAnswerTest, AClickBesideThePanelsButtonsLeavesItOpen)
{
    OpenQuitPrompt();
    window().injectButton(kit::ButtonLeft, true, 5, 5);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(game().IsOverlayMessageOpen());
    EXPECT_TRUE(game().IsQuitPromptOpen());
}

} // namespace
