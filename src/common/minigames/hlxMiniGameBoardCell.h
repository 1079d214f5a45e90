#pragma once
// One cell of a mirror-puzzle board. Both puzzles use the same record; the meaning of the
// piece and its two companions depends on the puzzle (see each field).
#include <array>
#include <cstdint>

class CHLXSprite2D;

struct SHLXMiniGameBoardCell {
    std::int32_t iColumn = 0;
    std::int32_t iRow = 0;
    // Triangle puzzle: a mirror block stands in the cell.
    bool bPiecePresent = false;
    // Grid puzzle: drop shadow and bevel present. Triangle puzzle: horizontal and vertical beam present.
    std::array<bool, 2> abCompanionPresent{};
    // Triangle puzzle: the block's angle at the start and at the solution (0, 90, 180 or 270).
    std::int32_t iStartAngleInDegrees = 0;
    std::int32_t iSolutionAngleInDegrees = 0;
    // Grid puzzle: the tile. Triangle puzzle: the block. Owned by the sprite manager.
    CHLXSprite2D* pPiece = nullptr;
    // Grid puzzle: drop shadow and bevel. Triangle puzzle: horizontal and vertical beam.
    std::array<CHLXSprite2D*, 2> apCompanions{};
};
