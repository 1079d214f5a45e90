#pragma once
// The rules of the triangle mirror-block board, with no sprites: how a block at an angle turns a
// beam, and where a beam entering at the light source goes on a board of block angles.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

constexpr int HLX_TRIANGLE_BOARD_COLUMNS = 11;
constexpr int HLX_TRIANGLE_BOARD_ROWS = 7;
// The light source: the beam enters this cell moving left.
constexpr int HLX_TRIANGLE_SOURCE_COLUMN = 6;
constexpr int HLX_TRIANGLE_SOURCE_ROW = 1;
// The exits: column 7, rows 3 (upper) and 4 (lower).
constexpr int HLX_TRIANGLE_EXIT_COLUMN = 7;
constexpr int HLX_TRIANGLE_UPPER_EXIT_ROW = 3;
constexpr int HLX_TRIANGLE_LOWER_EXIT_ROW = 4;
// A beam that has not left the board after this many cells is given up.
constexpr std::uint32_t HLX_TRIANGLE_MAX_TRACE_STEPS = 155;

enum class EHLXBeamDirection : std::uint8_t {
    Right,
    Up,
    Left,
    Down
};

// How a trace ended.
enum class EHLXBeamEnd : std::uint8_t {
    UpperExit,
    LowerExit,
    Blocked,
    LeftBoard,
    StepLimit
};

struct SHLXBoardCell {
    int iColumn = 0;
    int iRow = 0;
    bool operator==(const SHLXBoardCell&) const = default;
};

// One cell's beam picture shown by the trace: horizontal (left or right) or vertical.
struct SHLXBeamSegment {
    SHLXBoardCell cell;
    bool bHorizontal = true;
    bool operator==(const SHLXBeamSegment&) const = default;
};

struct SHLXBeamTrace {
    EHLXBeamEnd end = EHLXBeamEnd::LeftBoard;
    SHLXBoardCell lastCell;                // the exit, the blocking block or the last cell on the board
    std::vector<SHLXBoardCell> litBlocks;  // blocks that turned the beam, in the beam's order
    std::vector<SHLXBeamSegment> segments; // beams shown, in order (a turning cell shows two)
    bool Solved() const { return end == EHLXBeamEnd::UpperExit || end == EHLXBeamEnd::LowerExit; }
};

// Block angles by column then row, in whole degrees; empty where there is no block.
using HLXTriangleBlockAngles =
    std::array<std::array<std::optional<int>, HLX_TRIANGLE_BOARD_ROWS>, HLX_TRIANGLE_BOARD_COLUMNS>;

// The direction a beam leaves a block at `angleInDegrees` (any whole number; taken modulo 360),
// or nothing when the block stops it.
std::optional<EHLXBeamDirection> HLXReflectBeamOffTriangleBlock(EHLXBeamDirection moving, int angleInDegrees);

// Follows the beam from the light source across the board.
SHLXBeamTrace HLXTraceBeamAcrossTriangleBoard(const HLXTriangleBlockAngles& angles);
