#pragma once
// CHLXRiddleScreen: the puzzle screen at a block's riddle positions. The grid riddle restores a
// picture that carries the block's hidden message; the triangle riddle leads a beam of light to
// repair a painting. The screen builds the background, the puzzle and its Skip button, takes the
// clicks on the puzzle, and runs the mini-game phase of the play states (30 running, 31 solved,
// 32 reward) up to the message that hands over to the progress map.
//
// Split by concern (screens/riddles/):
//   chlxRiddleScreen.cpp        loading and unloading the screen, the clicks
//   chlxRiddleScreenPhase.cpp   the mini-game phase: solving, the painting, bonus tokens, messages
#include "hlxError.h"
#include "story/hlxRiddleLevelTables.h"

#include <cstdint>
#include <memory>

class CHLXGame_Quendara_Silverpane;
class CHLX5x5GridMirrorGame;
class CHLXTriangleBlockMirrorsGame;
class CHLXSprite2D;
namespace kit {
struct EventRecord;
} // namespace kit

class CHLXRiddleScreen {
public:
    explicit CHLXRiddleScreen(CHLXGame_Quendara_Silverpane& game);
    ~CHLXRiddleScreen();
    CHLXRiddleScreen(const CHLXRiddleScreen&) = delete;
    CHLXRiddleScreen& operator=(const CHLXRiddleScreen&) = delete;

    // Builds the riddle screen of play level iLevel (a riddle position of the level tables).
    CHLXResult LoadRiddleScreenLevelN(std::int32_t iLevel);
    // Takes the puzzle's sprites out and forgets the screen (leaving it, or the game closing).
    CHLXResult Unload();
    bool IsLoaded() const { return m_riddle.iKind != HLX_MINI_GAME_NONE; }

    // The play states 30-32 on this screen.
    CHLXResult OnTimeSlice(std::uint32_t uiGameTime);
    // What a click on the screen hit (the Skip button or a puzzle piece, whose reaction runs).
    CHLXResult FindClickAnswer(const kit::EventRecord* pEvent, std::uint32_t& ref_uiAnswer);
    // Skip: the next slice solves the puzzle at once.
    void RequestSkip() { m_bSkip = true; }

    const HLXRiddleOfLevel& GetRiddle() const { return m_riddle; }
    std::int32_t GetLevel() const { return m_iLevel; }
    // Pieces the puzzle started with: 25 tiles, or the layout's blocks.
    std::uint32_t GetPieceCount() const { return m_uiPieceCount; }
    std::uint32_t GetBonusTokens() const { return m_uiBonusTokens; }
    CHLX5x5GridMirrorGame* GetGridGame() const { return m_pGrid.get(); }
    CHLXTriangleBlockMirrorsGame* GetTriangleGame() const { return m_pTriangle.get(); }

private:
    CHLXResult DrawBackground(const char* pictureFile, bool bWithGridPicture);
    CHLXResult PlaceSkipButton(std::uint32_t uiGameTime);
    // Phase steps (chlxRiddleScreenPhase.cpp).
    CHLXResult StepRunning();
    CHLXResult ShowRepairedPainting();
    CHLXResult AddBonusTokens(std::uint32_t uiGameTime);
    CHLXResult ShowClosingMessage(std::uint32_t uiGameTime);

    CHLXGame_Quendara_Silverpane& m_game;
    HLXRiddleOfLevel m_riddle;
    std::int32_t m_iLevel = 0;
    std::unique_ptr<CHLX5x5GridMirrorGame> m_pGrid;
    std::unique_ptr<CHLXTriangleBlockMirrorsGame> m_pTriangle;
    std::unique_ptr<CHLXSprite2D> m_pSkipButton;
    std::unique_ptr<CHLXSprite2D> m_pHintTokenTemplate;
    std::uint32_t m_uiPieceCount = 0;
    std::uint32_t m_uiBonusTokens = 0;
    bool m_bSkip = false;
    bool m_bSkipped = false; // the puzzle was solved by Skip: no bonus
    std::uint32_t m_uiRewardStart = 0;
    bool m_bRewardStarted = false;
};
