/*
 * Draws the scores screen once into the game's background. Load clears the window and stretches
 * the journal picture over it. It then fills the left page with a high-score table built from
 * every player's retained games, fills the right page with the current player's figures, and adds
 * the back line. Every line goes through DrawLine, which also records its text and top in m_lines
 * and m_lineTops in drawing order. Errors are kept with KeepFirstError so drawing goes on, but the
 * background is grabbed only when all of it succeeded.
 */
#include "screens/scores/chlxScoresScreen.h"

#include "chlxGameQuendara_Silverpane.h"
#include "rules/hlxPlayerFigures.h"
#include "rules/hlxRanksAndStatistics.h"

#include "kit/Files.h"
#include "kit/Picture.h"
#include "kit/TextFace.h"
#include "kit/Window.h"

#include <cstdio>

namespace {
constexpr int kAlignLeft = 0;
constexpr int kAlignCentre = 1;
constexpr int kAlignRight = 2;

// Writes day/month/year with the year cut to its last two digits and no zero padding, so a year
// whose remainder by 100 is 7 prints as 7; snprintf keeps the text within the 16-character buffer.
std::string DateText(const HLXFinishedGameRecord& game)
{
    char text[16];
    std::snprintf(text, sizeof text, "%u/%u/%u", static_cast<unsigned>(game.uiDay), static_cast<unsigned>(game.uiMonth),
                  static_cast<unsigned>(game.uiYear % 100));
    return text;
}

// A negative score becomes 0 seconds; the braces fill the record in its own field order of name,
// seconds, year, month, day.
HLXFinishedGameRecord RecordOf(const std::string& name, const CHLXGameScoreAndInfo& game)
{
    return {name, static_cast<std::uint32_t>(game.m_iGameScore > 0 ? game.m_iGameScore : 0), game.m_DateTime.year,
            game.m_DateTime.month, game.m_DateTime.day};
}
} // namespace

CHLXScoresScreen::CHLXScoresScreen(CHLXGame_Quendara_Silverpane& ref_game) : m_game(ref_game) {}

CHLXScoresScreen::~CHLXScoresScreen() = default;

CHLXResult CHLXScoresScreen::DrawLine(const std::string& text, int iX, int iY, int iAlignment, int iWidth,
                                      int iFontSize, std::uint32_t uiColor)
{
    // DrawString takes the width by reference, so it is handed a copy and the caller's value stays
    // as it was. The line is recorded before drawing, so Lines() lists it even when the drawing
    // fails.
    int width = iWidth;
    m_lines.push_back(text);
    m_lineTops.push_back(iY);
    return m_game.DrawString(text, iX, iY, iAlignment, false, iFontSize, width, 0.0f, uiColor);
}

CHLXResult CHLXScoresScreen::DrawHighScores()
{
    CHLXResult result = DrawLine(HLX_SCORES_TITLE, HLX_SCORES_LEFT_X, HLX_SCORES_TITLE_Y, kAlignCentre,
                                 HLX_SCORES_LEFT_WIDTH, HLX_SCORES_TITLE_FONT_SIZE, HLX_SCORES_INK);
    // Every finished game each player keeps: a player's best game is also among the retained ones
    // unless more than 64 games followed it, so it joins the table only when it is not there.
    std::vector<HLXFinishedGameRecord> games;
    const CHLXPlayerRoster& roster = m_game.GetPlayers();
    // Slots start at 1, so slot 0 is never listed; both loops stop at the smaller of the stored
    // count and the array size.
    for (std::uint32_t slot = 1; slot <= roster.m_uiPlayerCount && slot < roster.m_aPlayers.size(); ++slot) {
        const CHLXPlayer& player = roster.m_aPlayers[slot];
        bool bestListed = false;
        for (std::uint32_t i = 0; i < player.m_uiScoresCount && i < player.m_aRetainedScores.size(); ++i) {
            const CHLXGameScoreAndInfo& game = player.m_aRetainedScores[i];
            bestListed = bestListed || game == player.m_BestGame;
            games.push_back(RecordOf(player.Name(), game));
        }
        // A best game whose HasDate is false is never added.
        if (player.m_BestGame.HasDate() && !bestListed) {
            games.push_back(RecordOf(player.Name(), player.m_BestGame));
        }
    }
    // HLXHighScoreTable gets every collected game and the HLX_HIGH_SCORE_ROWS limit; an empty
    // result draws the single 'No game finished yet.' line and the row loop draws nothing.
    const std::vector<HLXFinishedGameRecord> table = HLXHighScoreTable(std::move(games), HLX_HIGH_SCORE_ROWS);
    if (table.empty()) {
        result.KeepFirstError(DrawLine(HLX_SCORES_NONE, HLX_SCORES_LEFT_X, HLX_SCORES_FIRST_ROW_Y, kAlignCentre,
                                       HLX_SCORES_LEFT_WIDTH, HLX_SCORES_ROW_FONT_SIZE, HLX_SCORES_INK));
    }
    int y = HLX_SCORES_FIRST_ROW_Y;
    // Rows step 32 pixels, so row 3 has its name at y 150 + 2 * 32 = 214 and its date 15 lower at
    // 229, indented 22. The time is right-aligned to x 350, the left column's right edge, and is
    // passed in milliseconds. The first error stops the remaining rows.
    for (std::size_t i = 0; i < table.size() && result.IsSuccess(); ++i, y += HLX_SCORES_TABLE_ROW_STEP) {
        const HLXFinishedGameRecord& row = table[i];
        result.KeepFirstError(DrawLine(std::to_string(i + 1) + ". " + row.strPlayer, HLX_SCORES_LEFT_X, y, kAlignLeft,
                                       0, HLX_SCORES_ROW_FONT_SIZE, HLX_SCORES_INK));
        result.KeepFirstError(DrawLine(HLXFormatHoursMinutesSeconds(row.uiSeconds * 1000u),
                                       HLX_SCORES_LEFT_X + HLX_SCORES_LEFT_WIDTH, y, kAlignRight, 0,
                                       HLX_SCORES_ROW_FONT_SIZE, HLX_SCORES_INK));
        result.KeepFirstError(DrawLine(DateText(row), HLX_SCORES_LEFT_X + HLX_SCORES_DATE_INDENT,
                                       y + HLX_SCORES_DATE_OFFSET_Y, kAlignLeft, 0, HLX_SCORES_DATE_FONT_SIZE,
                                       HLX_SCORES_INK));
    }
    return result;
}

CHLXResult CHLXScoresScreen::DrawFiguresOfCurrentPlayer()
{
    // With no player, or one without a name, the title falls back to 'Your Figures' and the
    // figures are computed from no games.
    const CHLXPlayer* player = m_game.GetCurrentPlayer();
    const std::string title = player != nullptr && !player->Name().empty() ? player->Name() : HLX_SCORES_FIGURES_TITLE;
    CHLXResult result = DrawLine(title, HLX_SCORES_RIGHT_X, HLX_SCORES_TITLE_Y, kAlignCentre, HLX_SCORES_RIGHT_WIDTH,
                                 HLX_SCORES_TITLE_FONT_SIZE, HLX_SCORES_INK);
    std::vector<std::uint32_t> finished;
    std::uint32_t inProgressSeconds = 0;
    std::int32_t levelInProgress = 0;
    if (player != nullptr) {
        for (std::uint32_t i = 0; i < player->m_uiScoresCount && i < player->m_aRetainedScores.size(); ++i) {
            const std::int32_t seconds = player->m_aRetainedScores[i].m_iGameScore;
            finished.push_back(static_cast<std::uint32_t>(seconds > 0 ? seconds : 0));
        }
        // Only a game still in progress adds its seconds and level to the figures.
        if (player->m_CurrentGame.IsGameInProgress()) {
            inProgressSeconds = static_cast<std::uint32_t>(std::max(player->m_CurrentGame.m_iGameScore, 0));
            levelInProgress = player->m_CurrentGame.m_iLevelInProgress;
        }
    }
    const HLXPlayerFigures figures = HLXFiguresOfPlayer(finished, inProgressSeconds, levelInProgress);
    // Search time is clamped to UINT32_MAX / 1000 seconds before it becomes milliseconds, so the
    // 32-bit product cannot overflow: 5,000,000 s becomes 4,294,967 s. Per game and best game show
    // 'none' until a game is finished.
    std::vector<std::pair<std::string, std::string>> rows = {
        {"Games finished", std::to_string(figures.uiGamesFinished)},
        {"Search time", HLXFormatHoursMinutesSeconds(static_cast<std::uint32_t>(
                            std::min<std::uint64_t>(figures.uiTotalSeconds, UINT32_MAX / 1000u) * 1000u))},
        {"Per game", figures.uiGamesFinished > 0 ? HLXFormatHoursMinutesSeconds(figures.uiAverageSeconds * 1000u)
                                                 : std::string(HLX_SCORES_NOTHING)},
        {"Best game", figures.uiGamesFinished > 0 ? HLXFormatHoursMinutesSeconds(figures.uiBestSeconds * 1000u)
                                                  : std::string(HLX_SCORES_NOTHING)},
        {"Items found", HLXGroupedNumber(figures.uiItemsFound)},
        {"Playing level",
         figures.iLevelInProgress > 0 ? std::to_string(figures.iLevelInProgress) : std::string(HLX_SCORES_NOTHING)},
    };
    // The six rows step 28 from y 150, so the rank line after them lands at 150 + 6 * 28 = 318.
    int y = HLX_SCORES_FIRST_ROW_Y;
    for (const auto& [label, value] : rows) {
        result.KeepFirstError(
            DrawLine(label + ":", HLX_SCORES_RIGHT_X, y, kAlignLeft, 0, HLX_SCORES_ROW_FONT_SIZE, HLX_SCORES_INK));
        result.KeepFirstError(DrawLine(value, HLX_SCORES_RIGHT_X + HLX_SCORES_RIGHT_WIDTH, y, kAlignRight, 0,
                                       HLX_SCORES_ROW_FONT_SIZE, HLX_SCORES_INK));
        y += HLX_SCORES_ROW_STEP;
    }
    // The rank stays on its label's line like every figure: a long title is drawn smaller until
    // label and title share the column.
    const std::string label = "Best rank:";
    const std::string rank = figures.pszBestRank != nullptr ? figures.pszBestRank : HLX_SCORES_NOTHING;
    int rankFontSize = HLX_SCORES_ROW_FONT_SIZE;
    const auto widthOf = [this](const std::string& text, int iFontSize) {
        const kit::TextFace* face = m_game.SelectFontForSize(iFontSize);
        return face != nullptr ? static_cast<int>(face->measure(text)) : 0;
    };
    const int labelWidth = widthOf(label + " ", HLX_SCORES_ROW_FONT_SIZE);
    // The rank's font shrinks one size at a time, never below the date size 13, until the label
    // plus a space and the rank fit in 205 pixels. For example, widths of 70 and 150 at size 16
    // make 220, so it drops to 15 and tests again. A missing font measures 0, which never shrinks
    // it.
    while (rankFontSize > HLX_SCORES_DATE_FONT_SIZE &&
           labelWidth + widthOf(rank, rankFontSize) > HLX_SCORES_RIGHT_WIDTH) {
        --rankFontSize;
    }
    result.KeepFirstError(
        DrawLine(label, HLX_SCORES_RIGHT_X, y, kAlignLeft, 0, HLX_SCORES_ROW_FONT_SIZE, HLX_SCORES_INK));
    result.KeepFirstError(
        DrawLine(rank, HLX_SCORES_RIGHT_X + HLX_SCORES_RIGHT_WIDTH, y, kAlignRight, 0, rankFontSize, HLX_SCORES_INK));
    return result;
}

// Fails before drawing anything when the window is missing or the journal picture will not load;
// that load error names the picture file.
CHLXResult CHLXScoresScreen::Load()
{
    kit::Window* window = m_game.GetWindow();
    if (window == nullptr) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    kit::Picture picture;
    const kit::Status loaded = picture.load(kit::Files::resolve(HLX_SCORES_PICTURE));
    if (!loaded) {
        CHLXResult failed = HLX_RESULT(HLX_ERR_LOAD_IMAGE);
        failed.SetFile(std::string(HLX_SCORES_PICTURE) + ": " + loaded.message);
        return failed;
    }
    window->clear(0x000000);
    picture.blitStretched(0.0f, 0.0f, static_cast<float>(picture.width()), static_cast<float>(picture.height()), 0.0f,
                          0.0f, static_cast<float>(m_game.GetScreenWidth()),
                          static_cast<float>(m_game.GetScreenHeight()));
    // Both lists are cleared so Lines() and LineTops() describe only this drawing.
    m_lines.clear();
    m_lineTops.clear();
    CHLXResult result = DrawHighScores();
    result.KeepFirstError(DrawFiguresOfCurrentPlayer());
    int width = m_game.GetScreenWidth();
    // The back line is centred across the whole screen width at y 548.
    result.KeepFirstError(DrawLine(HLX_SCORES_BACK, 0, HLX_SCORES_BACK_Y, kAlignCentre, width,
                                   HLX_SCORES_BACK_FONT_SIZE, HLX_SCORES_BACK_COLOR));
    if (result.IsSuccess()) {
        result = m_game.GrabBackgroundNoSprites(true, false);
    }
    return result;
}
