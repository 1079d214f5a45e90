/*
 * Builds a mirror-block board from one of the fixed layouts. A block copy sits in each listed
 * cell, and horizontal and vertical beam pieces sit in the cells their row and column allow. Each
 * slice reads every block's current angle, hands the angles to HLXTraceBeamAcrossTriangleBoard,
 * lights the blocks the beam hits and shows only the beam pieces along its segments. A solved
 * trace latches m_bSolved, records the exit and stops further turning. SetUpBoard must succeed
 * before the slices mean anything, and TearDown removes every copy through the pieces.
 */
#include "chlxTriangleBlockMirrorsGame.h"

#include "chlxGame.h"
#include "chlxSpriteManager.h"
#include "hlxSpriteManagerDefines.h"
#include "hlxToDo.h"

#include "kit/Event.h"

#include <cmath>
#include <memory>

namespace {

using Blocks = std::vector<SHLXTriangleLayoutBlock>;

// (column, row, starting angle, solution angle) of every block of the ten layouts.
const std::array<Blocks, HLX_TRIANGLE_LAYOUT_COUNT>& Layouts()
{
    // Defined once because it fills two slots of the table, indices 3 and 7. All angles in the
    // table are multiples of 90 degrees.
    static const Blocks layout3 = {{3, 1, 90, 0},  {1, 2, 90, 0},    {2, 2, 0, 270},   {3, 2, 180, 90}, {5, 2, 0, 270},
                                   {2, 3, 0, 90},  {5, 3, 270, 180}, {6, 3, 270, 270}, {2, 4, 90, 90},  {3, 4, 90, 0},
                                   {1, 5, 90, 90}, {3, 5, 90, 180},  {4, 5, 180, 90},  {6, 5, 180, 180}};
    // Both tables are function-local statics, built on the first call and shared afterwards.
    static const std::array<Blocks, HLX_TRIANGLE_LAYOUT_COUNT> layouts = {
        Blocks{{2, 1, 0, 0},
               {3, 2, 270, 0},
               {4, 2, 0, 0},
               {5, 2, 180, 270},
               {1, 3, 0, 0},
               {6, 3, 270, 0},
               {3, 4, 90, 0},
               {5, 4, 180, 90},
               {1, 5, 90, 0},
               {2, 5, 180, 90},
               {4, 5, 270, 180}},
        Blocks{{1, 1, 0, 0},
               {2, 1, 0, 270},
               {3, 1, 0, 0},
               {2, 2, 0, 90},
               {6, 2, 0, 270},
               {4, 3, 0, 0},
               {5, 3, 270, 270},
               {1, 4, 0, 90},
               {4, 4, 90, 180},
               {5, 4, 180, 90},
               {3, 5, 0, 90},
               {6, 5, 270, 180}},
        Blocks{{1, 1, 0, 0},
               {2, 1, 0, 270},
               {5, 1, 270, 270},
               {6, 1, 90, 0},
               {1, 2, 180, 0},
               {6, 2, 270, 180},
               {3, 3, 90, 0},
               {5, 3, 270, 270},
               {2, 4, 180, 180},
               {4, 4, 90, 0},
               {1, 5, 90, 90},
               {3, 5, 180, 180},
               {4, 5, 270, 90},
               {5, 5, 270, 180}},
        layout3,
        Blocks{{1, 1, 0, 0},
               {3, 1, 270, 270},
               {4, 1, 90, 0},
               {1, 3, 90, 0},
               {4, 3, 180, 180},
               {5, 3, 270, 0},
               {1, 4, 90, 90},
               {3, 4, 0, 270},
               {6, 4, 0, 0},
               {1, 5, 180, 0},
               {3, 5, 90, 90},
               {6, 5, 270, 180}},
        Blocks{{1, 1, 0, 0},
               {2, 1, 270, 0},
               {3, 1, 0, 270},
               {4, 1, 90, 0},
               {2, 3, 0, 90},
               {4, 3, 90, 180},
               {6, 3, 270, 0},
               {2, 4, 90, 0},
               {3, 4, 180, 180},
               {4, 4, 270, 0},
               {2, 5, 90, 90},
               {4, 5, 180, 180}},
        Blocks{{1, 1, 0, 0},
               {3, 1, 0, 270},
               {4, 1, 0, 0},
               {2, 2, 0, 0},
               {4, 2, 0, 180},
               {5, 2, 0, 0},
               {1, 3, 90, 90},
               {4, 3, 90, 270},
               {6, 3, 180, 0},
               {1, 4, 180, 0},
               {3, 4, 180, 90},
               {2, 5, 0, 90},
               {4, 5, 180, 180},
               {5, 5, 180, 0}},
        layout3,
        Blocks{{1, 1, 0, 0},
               {2, 2, 0, 0},
               {3, 2, 0, 270},
               {5, 2, 270, 0},
               {6, 2, 270, 0},
               {1, 3, 180, 90},
               {5, 3, 270, 270},
               {1, 4, 90, 0},
               {1, 5, 90, 90},
               {2, 5, 270, 180},
               {3, 5, 270, 90},
               {5, 5, 90, 180},
               {6, 5, 90, 0}},
        Blocks{{1, 1, 90, 0},
               {1, 2, 90, 90},
               {2, 2, 270, 270},
               {4, 2, 270, 270},
               {5, 2, 270, 270},
               {6, 2, 270, 270},
               {1, 3, 0, 0},
               {2, 3, 90, 180},
               {3, 3, 270, 270},
               {3, 4, 90, 90},
               {4, 4, 270, 0},
               {1, 5, 90, 90},
               {4, 5, 90, 180},
               {5, 5, 270, 270}},
    };
    return layouts;
}

// Beam pieces: horizontal in rows 1-5, vertical in columns 1-9.
constexpr int kFirstHorizontalBeamRow = 1;
constexpr int kLastHorizontalBeamRow = 5;
constexpr int kFirstVerticalBeamColumn = 1;
constexpr int kLastVerticalBeamColumn = 9;
// Slot indices into a cell's abCompanionPresent and apCompanions: slot 0 is the horizontal beam
// piece, slot 1 the vertical one.
constexpr std::size_t kHorizontal = 0;
constexpr std::size_t kVertical = 1;

// Column 3 gives 3 * HLX_TRIANGLE_CELL_SIZE + HLX_TRIANGLE_CELL_ORIGIN_X; column 0 gives the board
// origin itself.
float CellX(int column) { return static_cast<float>(HLX_TRIANGLE_CELL_SIZE * column + HLX_TRIANGLE_CELL_ORIGIN_X); }
float CellY(int row) { return static_cast<float>(HLX_TRIANGLE_CELL_SIZE * row + HLX_TRIANGLE_CELL_ORIGIN_Y); }

bool IsValidBlock(const SHLXMiniGameBoardCell& cell)
{
    // A cell counts as a block only when the layout marked it, its copy was found and the copy
    // reports itself valid.
    return cell.bPiecePresent && cell.pPiece != nullptr && cell.pPiece->IsValid();
}

// The block's angle now, in whole degrees 0-359 (its base angle when the pose cannot be read).
int CurrentBlockAngle(CHLXSprite2D& ref_block)
{
    float degrees = 0.0f;
    if (ref_block.GetCurrentTotalRotationCCWAboutZInDegrees(degrees).IsError()) {
        degrees = ref_block.m_fBaseRotationCCWAboutZInDegrees;
    }
    // Rounded: a finished quarter turn may land a hair short of its angle.
    const long whole = std::lround(degrees);
    // Folds any angle into 0-359: -90 gives (-90 + 360) % 360 = 270, 450 gives 90, and 359.7
    // rounds to 360 and gives 0.
    return static_cast<int>(((whole % 360) + 360) % 360);
}

void SetVisible(CHLXSprite2D* sprite, bool visible)
{
    if (sprite != nullptr) {
        sprite->m_ucFlagsA = static_cast<std::uint8_t>(visible ? (sprite->m_ucFlagsA | HLX_FLAG_A_VISIBLE)
                                                               : (sprite->m_ucFlagsA & ~HLX_FLAG_A_VISIBLE));
    }
}

} // namespace

const std::vector<SHLXTriangleLayoutBlock>& HLXTriangleLayout(std::uint32_t layout)
{
    // Any index past the table yields an empty list rather than reading out of range.
    static const Blocks none;
    return layout < HLX_TRIANGLE_LAYOUT_COUNT ? Layouts()[layout] : none;
}

CHLXTriangleBlockMirrorsGame::CHLXTriangleBlockMirrorsGame(CHLXGame* game) : m_pGame(game), m_pieces(game) {}

CHLXTriangleBlockMirrorsGame::~CHLXTriangleBlockMirrorsGame() { TearDown(); }

CHLXResult CHLXTriangleBlockMirrorsGame::SetUpBoard(std::uint32_t layout, std::uint32_t timeInMsec)
{
    if (!IsValid()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    if (layout >= HLX_TRIANGLE_LAYOUT_COUNT) {
        return HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
    }
    // All prototypes are loaded at cell (0, 0); each is moved to its target cell just before it is
    // copied.
    const float originX = CellX(0);
    const float originY = CellY(0);
    CHLXSprite2D* block = nullptr;
    CHLXResult result = m_pieces.LoadPrototype(std::make_unique<CHLXSprite2D>(), HLX_TRIANGLE_BLOCK_FILE, originX,
                                               originY, HLX_TRIANGLE_BLOCK_DEPTH, timeInMsec, block);
    if (!result.IsSuccess()) {
        return result;
    }
    // A block file with too few frames is only noted for follow-up; setup goes on.
    if (block->m_uiFrameCount <= HLX_TRIANGLE_BLOCK_UNLIT_FRAME) {
        HLX_TO_DO("The mirror block has no unlit frame", 4, HLX_NOTE_NO_LIMIT, nullptr);
    }
    // Each left click turns the block a quarter turn clockwise; the turn done is kept in its base
    // angle when the next one starts.
    block->m_uiEventPathTriggers = HLX_EVENT_PATH_ON_LEFT_CLICK;
    block->m_fEventPathClockwiseRotationDeltaInDegrees = HLX_TRIANGLE_BLOCK_TURN_IN_DEGREES;
    block->m_uiEventPathDurationInMsec = HLX_TRIANGLE_BLOCK_TURN_IN_MSEC;
    block->m_bEventPathCarriesRotationIntoBase = true;

    std::array<CHLXSprite2D*, 2> beams{};
    const char* beamFiles[2] = {HLX_TRIANGLE_HORIZONTAL_BEAM_FILE, HLX_TRIANGLE_VERTICAL_BEAM_FILE};
    for (std::size_t k = 0; k < 2; ++k) {
        result = m_pieces.LoadPrototype(std::make_unique<CHLXSprite2D>(), beamFiles[k], originX, originY,
                                        HLX_TRIANGLE_BEAM_DEPTH, timeInMsec, beams[k]);
        if (!result.IsSuccess()) {
            return result;
        }
        // Beam prototypes start hidden and pulsing in opacity; the slice update shows only the
        // pieces on the traced path.
        SetVisible(beams[k], false);
        beams[k]->m_uiSpecialFlags |= HLX_SPECIAL_FLAG_OPACITY_PULSE;
        beams[k]->m_fOpacityPulseLowestLevel0to1 = HLX_TRIANGLE_BEAM_LOWEST_OPACITY;
    }

    // Counters and latched flags are reset, so a second SetUpBoard starts from an unsolved board.
    m_uiPieceCount = 0;
    m_bSolved = false;
    m_bUpperExit = false;
    m_bForce = false;
    for (int c = 0; c < HLX_TRIANGLE_BOARD_COLUMNS; ++c) {
        for (int r = 0; r < HLX_TRIANGLE_BOARD_ROWS; ++r) {
            SHLXMiniGameBoardCell& cell = m_board[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
            cell = SHLXMiniGameBoardCell{};
            cell.iColumn = c;
            cell.iRow = r;
            // Cell (4, 0) gets only a vertical piece, since row 0 lies outside rows 1-5; cell (0,
            // 0) gets neither.
            cell.abCompanionPresent[kHorizontal] = r >= kFirstHorizontalBeamRow && r <= kLastHorizontalBeamRow;
            cell.abCompanionPresent[kVertical] = c >= kFirstVerticalBeamColumn && c <= kLastVerticalBeamColumn;
        }
    }

    for (const SHLXTriangleLayoutBlock& entry : HLXTriangleLayout(layout)) {
        SHLXMiniGameBoardCell& cell =
            m_board[static_cast<std::size_t>(entry.iColumn)][static_cast<std::size_t>(entry.iRow)];
        cell.bPiecePresent = true;
        cell.iStartAngleInDegrees = entry.iStartAngleInDegrees;
        cell.iSolutionAngleInDegrees = entry.iSolutionAngleInDegrees;
        ++m_uiPieceCount;
        // The prototype is moved to the cell, nudged by the block offset and turned to the start
        // angle, and is then copied. KeepFirstError lets the rotation reset run even if the move
        // failed.
        result =
            block->SetPosition(CellX(entry.iColumn) + HLX_TRIANGLE_BLOCK_OFFSET,
                               CellY(entry.iRow) + HLX_TRIANGLE_BLOCK_OFFSET, HLX_TRIANGLE_BLOCK_DEPTH, timeInMsec);
        result.KeepFirstError(
            block->ResetBaseRotationCCWAboutZInDegrees(static_cast<float>(entry.iStartAngleInDegrees), false));
        CHLXSprite2D* copy = nullptr;
        if (result.IsSuccess()) {
            result = m_pieces.InsertCopy(*block, timeInMsec, false, false, HLX_SPRITE_LIST_ACTIVE, copy);
        }
        if (!result.IsSuccess()) {
            return result;
        }
        // The cell stays marked present with no piece; IsValidBlock skips it from then on.
        if (copy == nullptr) {
            HLX_TO_DO("A mirror block copy was not found after its insertion", 4, HLX_NOTE_NO_LIMIT, nullptr);
            continue;
        }
        cell.pPiece = copy;
        result = copy->Blit(false, false, false, 0, 0, false, false);
        if (!result.IsSuccess()) {
            return result;
        }
    }

    for (auto& column : m_board) {
        for (SHLXMiniGameBoardCell& cell : column) {
            // Indexed by kHorizontal and kVertical: the horizontal piece shifts down within the
            // cell, and the vertical piece shifts across.
            const float beamX[2] = {CellX(cell.iColumn), CellX(cell.iColumn) + HLX_TRIANGLE_VERTICAL_BEAM_OFFSET_X};
            const float beamY[2] = {CellY(cell.iRow) + HLX_TRIANGLE_HORIZONTAL_BEAM_OFFSET_Y, CellY(cell.iRow)};
            for (std::size_t k = 0; k < 2; ++k) {
                if (!cell.abCompanionPresent[k]) {
                    continue;
                }
                CHLXSprite2D& beam = *beams[k];
                // Above the board only the lower half of a beam is drawn.
                const bool halfBeam = cell.iRow == 0;
                // Only vertical pieces exist in row 0. The window set here stays on the prototype,
                // but copies for later rows pass drawOnlySourceWindow false, so they draw whole.
                if (halfBeam) {
                    beam.m_sourceWindow.Set(0.0f, HLX_TRIANGLE_ROW_0_BEAM_WINDOW_TOP, 0.0f,
                                            static_cast<float>(beam.m_uiFrameWidth),
                                            HLX_TRIANGLE_ROW_0_BEAM_WINDOW_HEIGHT, 0.0f);
                }
                result = beam.SetPosition(beamX[k], beamY[k], HLX_TRIANGLE_BEAM_DEPTH, timeInMsec);
                CHLXSprite2D* copy = nullptr;
                if (result.IsSuccess()) {
                    result = m_pieces.InsertCopy(beam, timeInMsec, false, halfBeam, HLX_SPRITE_LIST_ACTIVE, copy);
                }
                if (!result.IsSuccess()) {
                    return result;
                }
                // May be null if the copy was not found; SetVisible ignores null.
                cell.apCompanions[k] = copy;
            }
        }
    }
    return result;
}

CHLXResult CHLXTriangleBlockMirrorsGame::UpdateGameboardDisplay(Board& ref_board, bool& ref_solved, bool force)
{
    if (!IsValid()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    CHLXResult result = HLX_SUCCESS();
    // Cells without a valid block keep angle 0 in the array handed to the trace.
    HLXTriangleBlockAngles angles{};
    for (auto& column : ref_board) {
        for (SHLXMiniGameBoardCell& cell : column) {
            // Every beam piece is hidden first so that pieces off the new path disappear; the
            // trace below shows the ones on it again.
            for (CHLXSprite2D* beam : cell.apCompanions) {
                SetVisible(beam, false);
            }
            if (!IsValidBlock(cell)) {
                continue;
            }
            CHLXSprite2D& block = *cell.pPiece;
            // Every block drops to the unlit frame first, and only the blocks the trace hits are
            // lit again.
            block.SetCurrentFrameIfInRange(HLX_TRIANGLE_BLOCK_UNLIT_FRAME);
            if (force) {
                // At the solution angle at once, and no further turning.
                const float solution = static_cast<float>(cell.iSolutionAngleInDegrees);
                // Force zeroes the pending turn, sets both the base and the current rotation to
                // the solution, and clears the triggers so clicks do nothing more.
                block.m_path.SetClockwiseRotationDeltaAlongTotalPathInDegrees(0.0f);
                result.KeepFirstError(block.ResetBaseRotationCCWAboutZInDegrees(solution, false));
                result.KeepFirstError(block.m_currentLocation.ResetRotationCCWAboutZInDegrees(solution, false));
                block.m_uiEventPathTriggers = 0;
            }
            angles[static_cast<std::size_t>(cell.iColumn)][static_cast<std::size_t>(cell.iRow)] =
                CurrentBlockAngle(block);
        }
    }

    // The trace is kept in m_lastTrace after the call.
    m_lastTrace = HLXTraceBeamAcrossTriangleBoard(angles);
    for (const SHLXBoardCell& lit : m_lastTrace.litBlocks) {
        ref_board[static_cast<std::size_t>(lit.iColumn)][static_cast<std::size_t>(lit.iRow)]
            .pPiece->SetCurrentFrameIfInRange(HLX_TRIANGLE_BLOCK_LIT_FRAME);
    }
    for (const SHLXBeamSegment& segment : m_lastTrace.segments) {
        const SHLXMiniGameBoardCell& cell =
            ref_board[static_cast<std::size_t>(segment.cell.iColumn)][static_cast<std::size_t>(segment.cell.iRow)];
        // Each segment shows the horizontal or the vertical piece of its cell, depending on its
        // direction.
        SetVisible(cell.apCompanions[segment.bHorizontal ? kHorizontal : kVertical], true);
    }
    // Only the first solved trace sets m_bUpperExit; later traces cannot change it.
    if (m_lastTrace.Solved() && !m_bSolved) {
        m_bSolved = true;
        m_bUpperExit = m_lastTrace.end == EHLXBeamEnd::UpperExit;
    }
    if (m_bSolved) {
        // Solved boards stay as they are: clicks no longer turn the blocks.
        for (auto& column : ref_board) {
            for (SHLXMiniGameBoardCell& cell : column) {
                if (IsValidBlock(cell)) {
                    // Repeated on every call after solving, so a block's turn delta stays at zero.
                    cell.pPiece->m_fEventPathClockwiseRotationDeltaInDegrees = 0.0f;
                }
            }
        }
    }
    ref_solved = m_bSolved;
    return result;
}

CHLXResult CHLXTriangleBlockMirrorsGame::OnTimeSlice(bool& ref_solved)
{
    // Force lasts one slice. Unlike the grid game, ref_solved is passed through as the update set
    // it, whatever the result.
    const CHLXResult result = UpdateGameboardDisplay(m_board, ref_solved, m_bForce);
    m_bForce = false;
    return result;
}

CHLXResult CHLXTriangleBlockMirrorsGame::HandleClick(const kit::EventRecord* event)
{
    if (!IsValid()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    return m_pieces.RouteClick(event);
}

CHLXResult CHLXTriangleBlockMirrorsGame::TearDown()
{
    // The board is cleared after the copies are removed, so no cell keeps a pointer to a removed
    // sprite.
    const CHLXResult result = m_pieces.TearDown();
    m_board = Board{};
    m_uiPieceCount = 0;
    return result;
}
