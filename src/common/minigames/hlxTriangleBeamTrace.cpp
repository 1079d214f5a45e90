// The beam's way across the triangle mirror-block board.
#include "hlxTriangleBeamTrace.h"

#include "hlxToDo.h"

namespace {

// One row of the reflection table: a beam moving in `moving` that meets a block turned to `angle`
// leaves in `leaves`. Each direction appears at two angles; at the other two angles the block
// stops the beam.
struct SHLXReflection {
    EHLXBeamDirection moving;
    int angle;
    EHLXBeamDirection leaves;
};

// A block at angle 0 fills the upper-left half of its cell with the mirror facing down-right;
// every quarter turn counter-clockwise turns the pair of directions it reflects with it.
constexpr SHLXReflection kReflections[] = {
    {EHLXBeamDirection::Right, 180, EHLXBeamDirection::Up},  {EHLXBeamDirection::Right, 270, EHLXBeamDirection::Down},
    {EHLXBeamDirection::Up, 0, EHLXBeamDirection::Right},    {EHLXBeamDirection::Up, 270, EHLXBeamDirection::Left},
    {EHLXBeamDirection::Left, 0, EHLXBeamDirection::Down},   {EHLXBeamDirection::Left, 90, EHLXBeamDirection::Up},
    {EHLXBeamDirection::Down, 90, EHLXBeamDirection::Right}, {EHLXBeamDirection::Down, 180, EHLXBeamDirection::Left},
};

bool IsHorizontal(EHLXBeamDirection direction)
{
    return direction == EHLXBeamDirection::Right || direction == EHLXBeamDirection::Left;
}

// Rows grow downward, so Up lowers iRow. The cell is taken by value, and the moved copy is
// returned.
SHLXBoardCell Step(SHLXBoardCell cell, EHLXBeamDirection direction)
{
    switch (direction) {
    case EHLXBeamDirection::Right:
        ++cell.iColumn;
        break;
    case EHLXBeamDirection::Up:
        --cell.iRow;
        break;
    case EHLXBeamDirection::Left:
        --cell.iColumn;
        break;
    case EHLXBeamDirection::Down:
        ++cell.iRow;
        break;
    }
    return cell;
}

bool IsOnBoard(SHLXBoardCell cell)
{
    return cell.iColumn >= 0 && cell.iColumn < HLX_TRIANGLE_BOARD_COLUMNS && cell.iRow >= 0 &&
           cell.iRow < HLX_TRIANGLE_BOARD_ROWS;
}

} // namespace

std::optional<EHLXBeamDirection> HLXReflectBeamOffTriangleBlock(EHLXBeamDirection moving, int angleInDegrees)
{
    // Folds any whole number into 0-359, negatives included: -90 gives -90 % 360 = -90, plus 360
    // is 270, and 270 % 360 is 270; 450 gives 90. An angle that is not a multiple of 90 matches no
    // row, so the block stops the beam.
    const int angle = ((angleInDegrees % 360) + 360) % 360;
    for (const SHLXReflection& reflection : kReflections) {
        if (reflection.moving == moving && reflection.angle == angle) {
            return reflection.leaves;
        }
    }
    return std::nullopt;
}

// The beam starts at the source cell moving left. Each pass records the cell before anything else.
// The exit test comes before the block lookup, so a beam reaching an exit cell ends there even if
// a block stands in it.
SHLXBeamTrace HLXTraceBeamAcrossTriangleBoard(const HLXTriangleBlockAngles& angles)
{
    SHLXBeamTrace trace;
    SHLXBoardCell cell{HLX_TRIANGLE_SOURCE_COLUMN, HLX_TRIANGLE_SOURCE_ROW};
    EHLXBeamDirection direction = EHLXBeamDirection::Left;
    for (std::uint32_t step = 0; step < HLX_TRIANGLE_MAX_TRACE_STEPS; ++step) {
        trace.lastCell = cell;
        if (cell.iColumn == HLX_TRIANGLE_EXIT_COLUMN &&
            (cell.iRow == HLX_TRIANGLE_UPPER_EXIT_ROW || cell.iRow == HLX_TRIANGLE_LOWER_EXIT_ROW)) {
            trace.end = cell.iRow == HLX_TRIANGLE_UPPER_EXIT_ROW ? EHLXBeamEnd::UpperExit : EHLXBeamEnd::LowerExit;
            return trace;
        }
        const std::optional<int>& block =
            angles[static_cast<std::size_t>(cell.iColumn)][static_cast<std::size_t>(cell.iRow)];
        if (block.has_value()) {
            const std::optional<EHLXBeamDirection> turned = HLXReflectBeamOffTriangleBlock(direction, *block);
            if (!turned.has_value()) {
                trace.end = EHLXBeamEnd::Blocked;
                return trace;
            }
            // A turning cell adds the outgoing beam first and then the incoming one. For example,
            // moving Left into a block at 90 leaves Up, which pushes a vertical segment and then a
            // horizontal one.
            trace.litBlocks.push_back(cell);
            trace.segments.push_back({cell, IsHorizontal(*turned)});
            trace.segments.push_back({cell, IsHorizontal(direction)});
            direction = *turned;
        } else {
            trace.segments.push_back({cell, IsHorizontal(direction)});
        }
        const SHLXBoardCell next = Step(cell, direction);
        // The next cell is stepped in the turned direction. Leaving the board keeps lastCell at
        // the last cell on the board.
        if (!IsOnBoard(next)) {
            trace.end = EHLXBeamEnd::LeftBoard;
            return trace;
        }
        cell = next;
    }
    // Reached only when every step passed without an exit, a stop or leaving the board. The trace
    // returns StepLimit, with lastCell set to the last cell visited.
    HLX_TO_DO("Beam trace gave up after the longest path a board allows", 4, HLX_NOTE_NO_LIMIT, nullptr);
    trace.end = EHLXBeamEnd::StepLimit;
    return trace;
}
