// The menu's High Scores button: the table across players and the current player's figures, drawn on
// the journal's pages; a click or Escape goes back to the menu.
#include "../start/HLXStartFlowFixture.h"

#include "HLXScreenshot.h"
#include "chlxGameQuendara_Silverpane.h"
#include "chlxSpriteManager.h"
#include "screens/scores/chlxScoresScreen.h"
#include "screens/start/chlxStartScreens.h"

#include <algorithm>

namespace {

class ScoresScreenTest : public HLXStartFlowFixture {
protected:
    void ClickHighScores()
    {
        CHLXSprite2D* button = nullptr;
        game().GetSpriteManager()->GetSpriteFromID(button, HLX_BUTTON_HIGH_SCORES, nullptr);
        ASSERT_NE(button, nullptr) << "the menu shows the High Scores button";
        Click(static_cast<int>(button->m_currentLocation.m_fX) + 40,
              static_cast<int>(button->m_currentLocation.m_fY) + 20);
        ASSERT_EQ(game().GetCurrentGameLevel(), HLX_LEVEL_HIGH_SCORES);
    }
};

// A finished game of `seconds`, as the profile keeps it.
CHLXGameScoreAndInfo FinishedGame(std::int32_t seconds, std::uint16_t day)
{
    CHLXGameScoreAndInfo game;
    game.m_iGameScore = seconds;
    game.m_DateTime.year = 2026;
    game.m_DateTime.month = 11;
    game.m_DateTime.day = day;
    return game;
}

bool Shows(const std::vector<std::string>& lines, const std::string& text)
{
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}

TEST_F(ScoresScreenTest, TheMenuButtonOpensTheTableAndTheFiguresAndAClickOrEscapeCloses)
{
    CreatePlayer("Ann");
    // Ann finished two games; Bob, added second, one faster game.
    CHLXPlayer& ann = *game().GetCurrentPlayer();
    ann.m_aRetainedScores[0] = FinishedGame(5400, 2);
    ann.m_aRetainedScores[1] = FinishedGame(7200, 1);
    ann.m_uiScoresCount = 2;
    ann.m_BestGame = ann.m_aRetainedScores[0];

    // The five described buttons keep their places.
    for (const HLXMenuButton& described : HLX_MENU_BUTTONS) {
        CHLXSprite2D* sprite = nullptr;
        game().GetSpriteManager()->GetSpriteFromID(sprite, described.uiID, nullptr);
        ASSERT_NE(sprite, nullptr) << std::hex << described.uiID;
        EXPECT_EQ(sprite->m_currentLocation.m_fX, described.fX);
        EXPECT_EQ(sprite->m_currentLocation.m_fY, described.fY);
    }
    ClickHighScores();
    Pass(3);
    const std::vector<std::string>& lines = game().GetScoresScreen().Lines();
    EXPECT_TRUE(Shows(lines, HLX_SCORES_TITLE));
    EXPECT_TRUE(Shows(lines, "1. Ann"));
    EXPECT_TRUE(Shows(lines, "1:30:00")) << "the best game first";
    EXPECT_TRUE(Shows(lines, "2. Ann"));
    EXPECT_TRUE(Shows(lines, "2:00:00"));
    EXPECT_TRUE(Shows(lines, "Games finished:"));
    EXPECT_TRUE(Shows(lines, "Seeker")) << "1:30:00 ranks as the final level ranks a whole game";
    // The rank stands on its label's line, as every figure does.
    const auto topOf = [&](const std::string& text) {
        const auto found = std::find(lines.begin(), lines.end(), text);
        return found == lines.end()
                   ? -1
                   : game().GetScoresScreen().LineTops()[static_cast<std::size_t>(found - lines.begin())];
    };
    EXPECT_NE(topOf("Best rank:"), -1);
    EXPECT_EQ(topOf("Seeker"), topOf("Best rank:"));
    EXPECT_TRUE(fixtures::SaveBackBuffer(std::filesystem::path(QD_GAME_DIR).parent_path() / "test-artefacts" /
                                         "scores" / "high-scores.png"));

    Click(400, 300);
    EXPECT_EQ(game().GetCurrentGameLevel(), HLX_LEVEL_MENU) << "a click goes back to the menu";

    ClickHighScores();
    Key(kit::KeyEscape);
    EXPECT_EQ(game().GetCurrentGameLevel(), HLX_LEVEL_MENU) << "Escape goes back to the menu, it asks no quit question";
    EXPECT_FALSE(game().IsOverlayMessageOpen());
}

TEST_F(ScoresScreenTest, ANewPlayerSeesAnEmptyTableAndNoRank)
{
    CreatePlayer("Zed");
    ClickHighScores();
    const std::vector<std::string>& lines = game().GetScoresScreen().Lines();
    EXPECT_TRUE(Shows(lines, HLX_SCORES_NONE));
    EXPECT_FALSE(Shows(lines, "1. Zed"));
    EXPECT_TRUE(Shows(lines, "Zed")) << "the figures page carries the player's name";
}

// No black screen that ignores clicks: the credits level (the credits are the journal's first
// spread) leads to the menu.
TEST_F(ScoresScreenTest, TheCreditsLevelLeadsToTheMenu)
{
    CreatePlayer("Ann");
    ASSERT_TRUE(game().SetCurrentLevelAndLoad(HLX_LEVEL_CREDITS, false, false).IsSuccess());
    EXPECT_EQ(game().GetCurrentGameLevel(), HLX_LEVEL_MENU);
    CHLXSprite2D* play = nullptr;
    ASSERT_TRUE(game().GetSpriteManager()->GetSpriteFromID(play, HLX_BUTTON_PLAY, nullptr).IsSuccess());
    EXPECT_NE(play, nullptr) << "the menu with its buttons";
}

} // namespace
