// The journal book through the real event path on the generated data set: the menu's Journal
// button and the play screen's open it, the page buttons turn it (sound 5) or refuse (sound 25),
// letters carry the player's name, portrait pages show the message and the picture, and the page
// before a level is painted (on the telegram for a letter) and stays under the start button.
// Screenshots: test-artefacts/journal/*.png.
#include "screens/journal/HLXBookContentFixture.h"

#include "hlxHiddenObjectUID.h"
#include "hlxJournalDefines.h"
#include "hlxOverlayDefines.h"
#include "rules/hlxJournalSpread.h"
#include "screens/journal/chlxJournalBook.h"
#include "story/hlxSceneTable.h"

#include "kit/Picture.h"

namespace {

constexpr std::uint32_t kRefusedSound = 25;
constexpr std::uint32_t kDrawingRoom = 944440310; // chapter 0's portrait scene (levels 2 and 6)

class JournalBookTest : public HLXBookContentFixture {
protected:
    const CHLXJournalBook& Book() { return game().GetJournalBook(); }
    std::int32_t ShownPage() { return Book().GetLastSpread().iPage; }

    void OpenFromThePlayScreen()
    {
        ClickSprite(HLX_BUTTON_JOURNAL);
        ASSERT_TRUE(game().IsOverlayMessageOpen());
    }

    static std::uint32_t PixelAt(int x, int y)
    {
        kit::Picture shot;
        EXPECT_TRUE(shot.captureBackBuffer());
        return shot.pixel(x, y) & 0x00FFFFFFu;
    }
};

TEST_F(JournalBookTest, FromTheMenuItOpensOnTheCreditsAndRefusesToGoPastThem)
{
    game().SetAskingForPlayerName(false); // ann is the player: the menu opens without the name entry
    ASSERT_TRUE(game().SetCurrentLevelAndLoad(HLX_LEVEL_MENU, true, false).IsSuccess());
    ASSERT_FALSE(game().IsOverlayMessageOpen());
    Pass(3);
    ClickSprite(HLX_BUTTON_JOURNAL);
    ASSERT_TRUE(game().IsOverlayMessageOpen());
    EXPECT_EQ(ShownPage(), HLX_JOURNAL_FIRST_CREDITS_PAGE);
    EXPECT_FALSE(Book().GetLastContent().leftText.empty()) << "the credits' first page has its text";
    Pass(2);
    Screenshot("journal", "credits-spread");

    const unsigned turned = PlayCount(HLX_JOURNAL_PAGE_TURN_SOUND);
    ClickSprite(HLX_BUTTON_PAGE_FORWARD);
    EXPECT_EQ(ShownPage(), HLX_JOURNAL_SECOND_CREDITS_PAGE);
    EXPECT_EQ(PlayCount(HLX_JOURNAL_PAGE_TURN_SOUND), turned + 1);

    const unsigned refused = PlayCount(kRefusedSound);
    ClickSprite(HLX_BUTTON_PAGE_FORWARD);
    EXPECT_EQ(ShownPage(), HLX_JOURNAL_SECOND_CREDITS_PAGE) << "a player who has not finished sees no further";
    EXPECT_EQ(PlayCount(kRefusedSound), refused + 1);

    ClickSprite(HLX_BUTTON_OK);
    EXPECT_FALSE(game().IsOverlayMessageOpen());
    EXPECT_EQ(game().GetCurrentGameLevel(), HLX_LEVEL_MENU);
}

TEST_F(JournalBookTest, InLevelOneBackReachesTheCreditsAndForwardPastTheVisitsIsRefused)
{
    LoadPlayLevel(1);
    OpenFromThePlayScreen();
    EXPECT_EQ(ShownPage(), 1);
    Pass(2);
    Screenshot("journal", "level01-spread");

    // Nothing visited beyond level 1: forward goes back to the current spread, refused.
    const unsigned refused = PlayCount(kRefusedSound);
    ClickSprite(HLX_BUTTON_PAGE_FORWARD);
    EXPECT_EQ(ShownPage(), 1);
    EXPECT_EQ(PlayCount(kRefusedSound), refused + 1);

    ClickSprite(HLX_BUTTON_PAGE_BACK);
    EXPECT_EQ(ShownPage(), HLX_JOURNAL_SECOND_CREDITS_PAGE);
    ClickSprite(HLX_BUTTON_PAGE_BACK);
    EXPECT_EQ(ShownPage(), HLX_JOURNAL_FIRST_CREDITS_PAGE);
    ClickSprite(HLX_BUTTON_OK);
    EXPECT_FALSE(game().IsOverlayMessageOpen());
    EXPECT_EQ(game().GetPlayState(), HLX_PLAY_STATE_SEARCHING) << "closing the book goes back to the search";
}

TEST_F(JournalBookTest, ALetterIsSignedWithThePlayersName)
{
    LoadPlayLevel(9);
    OpenFromThePlayScreen();
    EXPECT_EQ(ShownPage(), 9);
    const std::string& letter = Book().GetLastContent().rightText;
    ASSERT_GE(letter.size(), 10u);
    EXPECT_EQ(letter.substr(letter.size() - 10), "Love,  ann") << letter;
    Pass(2);
    Screenshot("journal", "letter-spread");
}

TEST_F(JournalBookTest, APortraitPageShowsTheMessageBehindThePortraitOnceItWasFound)
{
    ASSERT_TRUE(game().AddToSceneCollectedMask(kDrawingRoom, HLX_JOURNAL_PORTRAIT_FOUND_BIT));
    LoadPlayLevel(6);
    OpenFromThePlayScreen();
    EXPECT_EQ(ShownPage(), 6);
    EXPECT_TRUE(Book().GetLastSpread().bRiddleFlag);
    const SHLXJournalSpreadContent& content = Book().GetLastContent();
    EXPECT_EQ(content.rightText.rfind("The message found behind the portrait of Marion:", 0), 0u) << content.rightText;
    EXPECT_EQ(content.iRightFontSize, HLX_JOURNAL_PORTRAIT_FONT_SIZE);
    EXPECT_NE(content.portrait.find("_(med).png"), std::string::npos) << content.portrait;
    Pass(2);
    Screenshot("journal", "portrait-page");
    // The portrait lies on the left page's box, over the parchment.
    const std::uint32_t parchment = PixelAt(60 + 20, 300);
    EXPECT_NE(PixelAt(HLX_JOURNAL_PORTRAIT_X + HLX_JOURNAL_PORTRAIT_WIDTH / 2, HLX_JOURNAL_PORTRAIT_Y + 60), parchment);
}

TEST_F(JournalBookTest, ASpreadWithoutItsPortraitIsShownOnceAndTheNextTurnStartsAtTheLevel)
{
    // Block 0 visited twice over: the visits reach its end, no portrait found.
    for (std::size_t row = 0; row < 3; ++row) {
        ASSERT_TRUE(game().SetSceneVisitNumber(HLX_SCENE_TABLE[row].uiUID, 2));
    }
    LoadPlayLevel(1);
    std::int32_t next = 0;
    ASSERT_GT(game().GetCurrentGameLevelBasedOnSceneVisits(next), 2) << "the visits carry the player beyond page 2";
    OpenFromThePlayScreen();
    ClickSprite(HLX_BUTTON_PAGE_FORWARD);
    EXPECT_EQ(ShownPage(), 2);
    EXPECT_FALSE(Book().GetLastSpread().bRiddleFlag);
    // Back from level 1's offset 0, not from page 2.
    ClickSprite(HLX_BUTTON_PAGE_BACK);
    EXPECT_EQ(ShownPage(), HLX_JOURNAL_SECOND_CREDITS_PAGE);
}

TEST_F(JournalBookTest, TheLetterBeforeItsLevelIsOnTheTelegramAndStaysUnderTheStartButton)
{
    std::uint32_t now = 0;
    ASSERT_TRUE(game().GetGameTimeInMsec(now).IsSuccess());
    bool shown = false;
    ASSERT_TRUE(game().ShowJournalPageBeforeLevelIfDue(9, 9, now, shown).IsSuccess());
    ASSERT_TRUE(shown);
    EXPECT_EQ(game().GetPlayState(), HLX_PLAY_STATE_LEVEL_LOADED);
    const std::string& text = Book().GetLastPageBeforeLevelText();
    EXPECT_EQ(text.rfind("Dear Grandfather,", 0), 0u) << text;
    EXPECT_EQ(text.substr(text.size() - 10), "Love,  ann") << text;
    const std::uint32_t telegram = PixelAt(400, 520);
    const std::uint32_t letterMiddle = PixelAt(400, 300);

    ASSERT_TRUE(game().LoadMainPlayScreenLevelN(9, false, false).IsSuccess());
    for (int pass = 0; pass < 10 && !game().IsOverlayMessageOpen(); ++pass) {
        Pass();
    }
    ASSERT_EQ(game().GetPlayState(), HLX_PLAY_STATE_START_OVERLAY);
    ASSERT_TRUE(game().IsOverlayMessageOpen());
    Pass(2);
    Screenshot("journal", "telegram-before-level09");
    EXPECT_EQ(PixelAt(400, 520), telegram) << "the telegram, not the scene, lies under the start button";
    EXPECT_EQ(PixelAt(400, 300), letterMiddle) << "the start button's frame stands clear of the letter";
    ClickSprite(HLX_BUTTON_CONTINUE);
    EXPECT_GE(game().GetPlayState(), HLX_PLAY_STATE_START_MESSAGE) << "on to the level's start message";
    EXPECT_FALSE(Book().IsPageBeforeLevelKept());
}

TEST_F(JournalBookTest, ThePageBeforeALevelNamesTheLocationWithItsThumbnail)
{
    bool shown = false;
    ASSERT_TRUE(game().SetUpDisplayPageInBook(4, 4, true, false, shown).IsSuccess());
    ASSERT_TRUE(shown);
    Screenshot("journal", "page-before-level04");
    // The thumbnail of the level's scene at its place on the right page.
    std::string uid;
    ASSERT_TRUE(ConvertHLXHiddenObjectUIDToString(HLXSceneUIDOfLevel(4), uid).IsSuccess());
    kit::Picture thumbnail;
    ASSERT_TRUE(thumbnail.load(kit::Files::resolve("images\\backgrounds\\800x600\\" + uid + "_th.png"))) << uid;
    kit::Picture shot;
    ASSERT_TRUE(shot.captureBackBuffer());
    EXPECT_EQ(shot.pixel(HLX_JOURNAL_THUMBNAIL_X + 40, HLX_JOURNAL_THUMBNAIL_Y + 40) & 0xFFFFFFu,
              thumbnail.pixel(40, 40) & 0xFFFFFFu);
}

} // namespace
