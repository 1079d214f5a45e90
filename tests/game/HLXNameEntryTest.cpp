// Name entry through the real event path when the data folder already holds a profile of the
// typed name that cannot be taken up: the dialog says why and the player stays on the menu; a
// profile changed outside the game starts afresh when the name is confirmed again, its file kept.
#include "HLXGameFixture.h"

#include "chlxSprite.h"
#include "hlxOverlayDefines.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Every test starts on the menu level, where the name entry dialog is opened.
class NameEntryTest : public HLXGameFixture {
protected:
    void SetUp() override
    {
        HLXGameFixture::SetUp();
        ASSERT_TRUE(game().SetCurrentGameLevel(HLX_LEVEL_MENU, false, false).IsSuccess());
    }

    // Profiles live in the game's data folder as the name followed by .hls.
    fs::path Profile(const std::string& name) const
    {
        return fs::path(environment.dataFolder("Qd-Sp")) / (name + ".hls");
    }

    // Letters are sent as their upper-case key codes, with a settle after each so it is handled
    // before the next arrives.
    void OpenNameEntryAndType(const std::string& name)
    {
        bool room = false;
        ASSERT_TRUE(game().GetUsernameFromUser(room).IsSuccess());
        ASSERT_TRUE(game().IsNameEntryActive());
        for (const char letter : name) {
            window().injectKey(static_cast<kit::Key>(std::toupper(static_cast<unsigned char>(letter))), true);
            ASSERT_TRUE(Settle());
        }
    }

    // The click lands 5 pixels inside the untimed button's top-left corner, so it hits the button
    // without needing its size.
    void ClickUntimed()
    {
        const CHLXSprite2D* button = game().FindOverlaySprite(HLX_BUTTON_UNTIMED);
        ASSERT_NE(button, nullptr);
        window().injectButton(kit::ButtonLeft, true, static_cast<int>(button->m_currentLocation.m_fX) + 5,
                              static_cast<int>(button->m_currentLocation.m_fY) + 5);
        ASSERT_TRUE(Settle());
    }

    // Three main loop passes are enough for the injected events to be handled; it returns false if
    // the loop ends.
    bool Settle()
    {
        for (int pass = 0; pass < 3; ++pass) {
            if (!Pass()) {
                return false;
            }
        }
        return true;
    }

    // If the box is missing, "(no box)" makes a failed comparison readable instead of crashing.
    std::string TypedName() const
    {
        const CHLXSprite2D* box = game().FindOverlaySprite(game().GetNameEntryBoxCopyID());
        return box != nullptr ? box->m_description : std::string("(no box)");
    }
};

// The first confirmation only explains and leaves the file untouched. The second takes the name
// and moves the file aside to ann.hls.altered with its content unchanged.
TEST_F(NameEntryTest, AChangedProfileIsExplainedAndStartsAfreshOnTheSecondConfirmationKeepingItsFile)
{
    const std::string changed(200, 'x');
    // Two hundred 'x' bytes stand in for a profile edited outside the game.
    std::ofstream(Profile("ann"), std::ios::binary) << changed;

    OpenNameEntryAndType("ann");
    ASSERT_EQ(TypedName(), "ann");
    ClickUntimed();
    EXPECT_TRUE(game().IsNameEntryActive()) << "the dialog stays";
    EXPECT_TRUE(game().IsOverlayMessageOpen());
    EXPECT_NE(game().GetCurrentOverlayText().find("ann's profile was changed outside the game"), std::string::npos)
        << game().GetCurrentOverlayText();
    EXPECT_EQ(TypedName(), "ann") << "the name stays in the box";
    EXPECT_EQ(game().GetPlayersCount(), 0u);
    EXPECT_TRUE(fs::exists(Profile("ann"))) << "nothing is moved before the player agrees";

    ClickUntimed();
    EXPECT_FALSE(game().IsNameEntryActive());
    EXPECT_TRUE(game().IsModeChoicePending()) << "the name was taken";
    EXPECT_FALSE(fs::exists(Profile("ann")));
    std::ifstream kept(Profile("ann").string() + ".altered", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), changed) << "the changed file is kept whole";

    // The play-mode answer then makes the player, afresh.
    ASSERT_TRUE(game().SwitchPlayer("ann", {.bSetModes = true}).IsSuccess());
    // SwitchPlayer creates ann afresh, so there is now exactly one player.
    EXPECT_EQ(game().GetPlayersCount(), 1u);
}

// A folder named bob.hls cannot be read as a profile. Unlike a changed profile, confirming a
// second time still refuses the name.
TEST_F(NameEntryTest, AnUnreadableProfileIsExplainedAndTheNameIsNotTaken)
{
    fs::create_directories(Profile("bob")); // there, but no file to read

    OpenNameEntryAndType("bob");
    for (int attempt = 1; attempt <= 2; ++attempt) {
        ClickUntimed();
        EXPECT_TRUE(game().IsNameEntryActive()) << "attempt " << attempt;
        EXPECT_FALSE(game().IsModeChoicePending()) << "attempt " << attempt;
        EXPECT_NE(game().GetCurrentOverlayText().find("bob's profile cannot be read: bob.hls"), std::string::npos)
            << game().GetCurrentOverlayText();
        EXPECT_EQ(game().GetCurrentGameLevel(), HLX_LEVEL_MENU);
    }
    EXPECT_TRUE(fs::is_directory(Profile("bob"))) << "left as it was";
}

} // namespace
