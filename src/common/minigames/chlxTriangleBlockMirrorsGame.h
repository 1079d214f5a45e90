#pragma once
// The triangle mirror-block puzzle: a beam enters the board at the light source and must be led
// to an exit by turning triangular mirror blocks a quarter turn clockwise per click. A block
// reflects the beam in two of its four orientations and stops it otherwise. The board lights the
// cells the beam crosses and the blocks that turn it; once the beam reaches an exit the puzzle is
// solved and the blocks stop turning.
//
// Use from a screen: construct with the game, SetUpBoard(layout) once; then every slice
// OnTimeSlice, every left press HandleClick; ForceSolve to skip; TearDown (or destruction)
// before the game closes.
#include "chlxMiniGamePieces.h"
#include "hlxError.h"
#include "hlxMiniGameBoardCell.h"
#include "hlxMiniGameDefines.h"
#include "hlxTriangleBeamTrace.h"

#include <array>
#include <cstdint>
#include <vector>

class CHLXGame;
namespace kit {
struct EventRecord;
} // namespace kit

// A block of a layout: its cell and its angles (degrees counter-clockwise) at the start and when solved.
struct SHLXTriangleLayoutBlock {
    std::int32_t iColumn;
    std::int32_t iRow;
    std::int32_t iStartAngleInDegrees;
    std::int32_t iSolutionAngleInDegrees;
};

// The blocks of layout 0-9 (empty for any other number).
const std::vector<SHLXTriangleLayoutBlock>& HLXTriangleLayout(std::uint32_t layout);

class CHLXTriangleBlockMirrorsGame {
public:
    using Board = std::array<std::array<SHLXMiniGameBoardCell, HLX_TRIANGLE_BOARD_ROWS>, HLX_TRIANGLE_BOARD_COLUMNS>;

    explicit CHLXTriangleBlockMirrorsGame(CHLXGame* game);
    ~CHLXTriangleBlockMirrorsGame();
    CHLXTriangleBlockMirrorsGame(const CHLXTriangleBlockMirrorsGame&) = delete;
    CHLXTriangleBlockMirrorsGame& operator=(const CHLXTriangleBlockMirrorsGame&) = delete;

    bool IsValid() const { return m_bInitialized && m_pGame != nullptr; }

    // Loads the block and beam prototypes and builds the board of layout 0-9: the blocks at their
    // starting angles (each click turns one a quarter turn clockwise) and a hidden beam piece
    // for every cell that can carry one.
    CHLXResult SetUpBoard(std::uint32_t layout, std::uint32_t timeInMsec);
    // Traces the beam and shows it: lit blocks show frame 0, the others frame 1; the beams the
    // trace crosses are shown. With force every block is first turned to its solution angle and
    // stops turning.
    CHLXResult UpdateGameboardDisplay(Board& ref_board, bool& ref_solved, bool force);

    // The screen's slice: the trace, with force when ForceSolve was called. Solved stays solved.
    CHLXResult OnTimeSlice(bool& ref_solved);
    // A button press on the riddle screen, routed through the sprite manager to the block hit.
    CHLXResult HandleClick(const kit::EventRecord* event);
    void ForceSolve() { m_bForce = true; }
    bool IsSolved() const { return m_bSolved; }
    // Whether the beam left through the upper exit (row 3) rather than the lower one.
    bool LeftThroughUpperExit() const { return m_bUpperExit; }
    // The beam as the last trace found it.
    const SHLXBeamTrace& GetLastTrace() const { return m_lastTrace; }
    std::uint32_t GetPieceCount() const { return m_uiPieceCount; }
    // Takes the blocks and beams out of the sprite manager and releases the pieces.
    CHLXResult TearDown();

    Board& GetBoard() { return m_board; }

private:
    bool m_bInitialized = true;
    bool m_bSolved = false;
    bool m_bUpperExit = false;
    CHLXGame* m_pGame = nullptr;
    Board m_board{};
    CHLXMiniGamePieces m_pieces;
    std::uint32_t m_uiPieceCount = 0;
    bool m_bForce = false;
    SHLXBeamTrace m_lastTrace;
};
