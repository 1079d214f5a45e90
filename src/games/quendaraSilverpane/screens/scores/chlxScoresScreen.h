#pragma once
// The player's own figures, opened from the menu's Scores button: the high-score table across all
// players on the journal's left page, the current player's statistics on the right. A click or
// Escape goes back to the menu.
#include "hlxError.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kit {
class Picture;
}
class CHLXGame_Quendara_Silverpane;

constexpr const char* HLX_SCORES_PICTURE = "images\\backgrounds\\800x600\\4444_010b_BookJournalBkgd.jpg";
constexpr const char* HLX_SCORES_TITLE = "High Scores";
constexpr const char* HLX_SCORES_NONE = "No game finished yet.";
constexpr const char* HLX_SCORES_FIGURES_TITLE = "Your Figures";
constexpr const char* HLX_SCORES_BACK = "Click anywhere to return to the menu";
constexpr int HLX_SCORES_LEFT_X = 150; // the left page's text column: x 150-350
constexpr int HLX_SCORES_LEFT_WIDTH = 200;
constexpr int HLX_SCORES_RIGHT_X = 440; // the right page's: x 440-645
constexpr int HLX_SCORES_RIGHT_WIDTH = 205;
constexpr int HLX_SCORES_TITLE_Y = 108;
constexpr int HLX_SCORES_FIRST_ROW_Y = 150;
constexpr int HLX_SCORES_ROW_STEP = 28;
constexpr int HLX_SCORES_TABLE_ROW_STEP = 32; // a table row is the name and time over the game's date
constexpr int HLX_SCORES_DATE_INDENT = 22;
constexpr int HLX_SCORES_DATE_OFFSET_Y = 15;
constexpr int HLX_SCORES_DATE_FONT_SIZE = 13;
constexpr const char* HLX_SCORES_NOTHING = "none";
constexpr int HLX_SCORES_BACK_Y = 548;
constexpr int HLX_SCORES_TITLE_FONT_SIZE = 24;
constexpr int HLX_SCORES_ROW_FONT_SIZE = 16;
constexpr int HLX_SCORES_BACK_FONT_SIZE = 14;
constexpr std::uint32_t HLX_SCORES_INK = 0xFFA02222u; // the journal's dark red
constexpr std::uint32_t HLX_SCORES_BACK_COLOR = 0xFFFFF0D0u;

class CHLXScoresScreen {
public:
    explicit CHLXScoresScreen(CHLXGame_Quendara_Silverpane& ref_game);
    ~CHLXScoresScreen();
    CHLXScoresScreen(const CHLXScoresScreen&) = delete;
    CHLXScoresScreen& operator=(const CHLXScoresScreen&) = delete;

    // Draws both pages into the background the slice shows; the picture is released at once.
    CHLXResult Load();
    // The lines drawn, left page then right page (for tests and screenshots).
    const std::vector<std::string>& Lines() const { return m_lines; }
    // The top of each drawn line, in the order of Lines().
    const std::vector<int>& LineTops() const { return m_lineTops; }

private:
    CHLXResult DrawLine(const std::string& text, int iX, int iY, int iAlignment, int iWidth, int iFontSize,
                        std::uint32_t uiColor);
    CHLXResult DrawHighScores();
    CHLXResult DrawFiguresOfCurrentPlayer();

    CHLXGame_Quendara_Silverpane& m_game;
    std::vector<std::string> m_lines;
    std::vector<int> m_lineTops;
};
