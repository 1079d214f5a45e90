// The triangle mirror-block puzzle: the reflection rule and the beam's way as tables, then boards
// on a real game whose blocks are turned by real clicks at screen points.
#include "MiniGameStageFixture.h"
#include "chlxTriangleBlockMirrorsGame.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

namespace {

using Dir = EHLXBeamDirection;
using Cells = std::vector<SHLXBoardCell>;

// Fills the 11 x 7 angle grid from a layout, taking each block's solution or starting angle. Cells
// without a block stay empty.
HLXTriangleBlockAngles AnglesOf(const std::vector<SHLXTriangleLayoutBlock>& blocks, bool solution)
{
    HLXTriangleBlockAngles angles{};
    for (const SHLXTriangleLayoutBlock& b : blocks) {
        angles[b.iColumn][b.iRow] = solution ? b.iSolutionAngleInDegrees : b.iStartAngleInDegrees;
    }
    return angles;
}

// The blocks the solved layout 0 beam lights, in the order it meets them: (2, 1) first, (5, 4)
// last, before the beam leaves by the lower exit at (7, 4).
const Cells kLayout0Path = {{2, 1}, {2, 5}, {4, 5}, {4, 2}, {5, 2}, {5, 4}};

// The tables show a block turns a beam only from two sides at each quarter angle. Other angles,
// such as 45, give nothing, and angles wrap modulo 360, so -90 acts as 270 and 450 acts as 90.
TEST(TriangleBeamRules, ReflectionTable)
{
    struct Case {
        Dir moving;
        int angle;
        std::optional<Dir> leaves;
    } const cases[] = {
        {Dir::Right, 0, {}},          {Dir::Right, 90, {}},        {Dir::Right, 180, Dir::Up},
        {Dir::Right, 270, Dir::Down}, {Dir::Up, 0, Dir::Right},    {Dir::Up, 90, {}},
        {Dir::Up, 180, {}},           {Dir::Up, 270, Dir::Left},   {Dir::Left, 0, Dir::Down},
        {Dir::Left, 90, Dir::Up},     {Dir::Left, 180, {}},        {Dir::Left, 270, {}},
        {Dir::Down, 0, {}},           {Dir::Down, 90, Dir::Right}, {Dir::Down, 180, Dir::Left},
        {Dir::Down, 270, {}},         {Dir::Up, -90, Dir::Left},   {Dir::Left, 450, Dir::Up},
        {Dir::Left, 45, {}}, // taken modulo 360
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HLXReflectBeamOffTriangleBlock(c.moving, c.angle), c.leaves)
            << "moving " << int(c.moving) << " at " << c.angle;
    }
}

TEST(TriangleBeamRules, TraceTable)
{
    // The beam lights (2, 1) and turns down column 2. It stops at (2, 5), which turned to 0 no
    // longer reflects a downward beam: 4 horizontal segments, 2 in the turning cell, then 3
    // vertical.
    HLXTriangleBlockAngles blocked = AnglesOf(HLXTriangleLayout(0), true);
    blocked[2][5] = 0; // meets the beam moving down: no reflection
    HLXTriangleBlockAngles upper{};
    // Left to down at (3, 1), then down to right at (3, 3). That gives 3 + 2 + 1 + 2 + 3 segments,
    // ending in the upper exit cell (7, 3).
    upper[3][1] = 0;  // left -> down
    upper[3][3] = 90; // down -> right, on to (7, 3)
    struct Case {
        const char* what;
        HLXTriangleBlockAngles angles;
        EHLXBeamEnd end;
        SHLXBoardCell last;
        Cells lit;
        std::size_t segments;
    } const cases[] = {
        {"layout 0 solved",
         AnglesOf(HLXTriangleLayout(0), true),
         EHLXBeamEnd::LowerExit,
         {7, 4},
         kLayout0Path,
         0}, // its beams are checked cell by cell below
        {"a block at the wrong angle", blocked, EHLXBeamEnd::Blocked, {2, 5}, {{2, 1}}, 4 + 2 + 3},
        {"no blocks", HLXTriangleBlockAngles{}, EHLXBeamEnd::LeftBoard, {0, 1}, {}, 7},
        {"upper exit", upper, EHLXBeamEnd::UpperExit, {7, 3}, {{3, 1}, {3, 3}}, 3 + 2 + 1 + 2 + 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With no blocks, the beam runs from (6, 1) through column 0 and off the board: 7
        // segments.
        const SHLXBeamTrace trace = HLXTraceBeamAcrossTriangleBoard(c.angles);
        EXPECT_EQ(trace.end, c.end);
        EXPECT_EQ(trace.lastCell, c.last);
        EXPECT_EQ(trace.litBlocks, c.lit);
        if (c.segments != 0) {
            EXPECT_EQ(trace.segments.size(), c.segments);
        }
    }
    // The solved layout 0 beam, cell by cell: horizontal along rows, vertical along columns, a
    // turning cell showing both.
    const SHLXBeamTrace solved = HLXTraceBeamAcrossTriangleBoard(AnglesOf(HLXTriangleLayout(0), true));
    // Every block the beam turns in gives two segments, one for each way of the beam through it.
    // Plain cells give one segment in the direction of travel.
    const std::vector<SHLXBeamSegment> expected = {
        {{6, 1}, true},  {{5, 1}, true},  {{4, 1}, true},  {{3, 1}, true},  {{2, 1}, false}, {{2, 1}, true},
        {{2, 2}, false}, {{2, 3}, false}, {{2, 4}, false}, {{2, 5}, true},  {{2, 5}, false}, {{3, 5}, true},
        {{4, 5}, false}, {{4, 5}, true},  {{4, 4}, false}, {{4, 3}, false}, {{4, 2}, true},  {{4, 2}, false},
        {{5, 2}, false}, {{5, 2}, true},  {{5, 3}, false}, {{5, 4}, true},  {{5, 4}, false}, {{6, 4}, true},
    };
    EXPECT_EQ(solved.segments, expected);
}

// A way to an exit from the layout's starting angles: follows the beam and, at each block it
// reaches first, tries both angles that turn it. Blocks the beam never reaches keep their
// starting angle.
bool SearchForSolution(const std::vector<SHLXTriangleLayoutBlock>& blocks, HLXTriangleBlockAngles& ref_angles)
{
    // Angles chosen so far for reached blocks. Each one is set while it is tried and reset on
    // backtracking.
    HLXTriangleBlockAngles chosen{};
    std::map<std::pair<int, int>, bool> isBlock;
    for (const SHLXTriangleLayoutBlock& b : blocks) {
        isBlock[{b.iColumn, b.iRow}] = true;
    }
    std::function<bool(SHLXBoardCell, Dir, int)> follow = [&](SHLXBoardCell cell, Dir dir, int steps) -> bool {
        // A fixed step cap ends the walk if the beam would circle forever.
        for (; steps < 155; ++steps) {
            // Columns 7 of rows 3 and 4 count as the exits, the same cells the trace reports as
            // its last cell.
            if (cell.iColumn == 7 && (cell.iRow == 3 || cell.iRow == 4)) {
                return true;
            }
            // Anything beyond columns 0 to 10 and rows 0 to 6 is off the board, so this branch
            // fails.
            if (cell.iColumn < 0 || cell.iColumn > 10 || cell.iRow < 0 || cell.iRow > 6) {
                return false;
            }
            if (isBlock.count({cell.iColumn, cell.iRow}) != 0) {
                // A reference, so a choice made here stays visible to the deeper calls that meet
                // this block again.
                std::optional<int>& angle = chosen[cell.iColumn][cell.iRow];
                if (!angle.has_value()) {
                    // Only angles that reflect the incoming beam are tried. The recursive call
                    // re-enters the same cell with the angle now set and takes the turning branch
                    // below.
                    for (int candidate : {0, 90, 180, 270}) {
                        if (HLXReflectBeamOffTriangleBlock(dir, candidate).has_value()) {
                            angle = candidate;
                            if (follow(cell, dir, steps)) {
                                return true;
                            }
                        }
                    }
                    // No angle led to an exit, so the choice is cleared and the caller's earlier
                    // choice can try its next candidate.
                    angle.reset();
                    return false;
                }
                const std::optional<Dir> turned = HLXReflectBeamOffTriangleBlock(dir, *angle);
                if (!turned.has_value()) {
                    // A block already set can be met again from a side it does not reflect, which
                    // ends this branch.
                    return false;
                }
                dir = *turned;
            }
            // Right and Left step along columns, Down and Up along rows, Down adding 1 to the row.
            cell.iColumn += dir == Dir::Right ? 1 : dir == Dir::Left ? -1 : 0;
            cell.iRow += dir == Dir::Down ? 1 : dir == Dir::Up ? -1 : 0;
        }
        return false;
    };
    // The beam enters at (6, 1) moving left, as the solved trace's first segment shows.
    if (!follow({6, 1}, Dir::Left, 0)) {
        return false;
    }
    // The result keeps the starting angles for blocks the search never reached and the chosen
    // angles for the rest.
    ref_angles = AnglesOf(blocks, false);
    for (int c = 0; c < 11; ++c) {
        for (int r = 0; r < 7; ++r) {
            if (chosen[c][r].has_value()) {
                ref_angles[c][r] = chosen[c][r];
            }
        }
    }
    return true;
}

class TriangleMirrorTest : public minigames::MiniGameStage {
protected:
    void Build(std::uint32_t layout)
    {
        // The old puzzle is destroyed before the next one is built, since tests loop over layouts.
        puzzle.reset();
        puzzle = std::make_unique<CHLXTriangleBlockMirrorsGame>(game.get());
        const CHLXResult built = puzzle->SetUpBoard(layout, Now());
        ASSERT_TRUE(built.IsSuccess()) << std::hex << built.Code() << " " << built.File();
    }

    void TearDown() override
    {
        puzzle.reset();
        MiniGameStage::TearDown();
    }

    SHLXMiniGameBoardCell& Cell(int c, int r) { return puzzle->GetBoard()[c][r]; }

    int Angle(int c, int r)
    {
        // Rounds the rotation and folds it into 0 to 359: -90.2 becomes -90, then 270.
        const long whole = std::lround(Cell(c, r).pPiece->m_currentLocation.m_fRotationCCWAboutZInDegrees);
        return static_cast<int>((whole % 360 + 360) % 360);
    }

    // Clicks block (c, r) where it shows (the quarter of its cell its triangle covers now).
    void ClickBlock(int c, int r)
    {
        CHLXSprite2D* block = Cell(c, r).pPiece;
        ASSERT_NE(block, nullptr);
        // Cell (c, r) covers screen x from 80c - 40 and y from 80r + 80, so (3, 2) spans (200,
        // 240) to (280, 320). The four probes are the centres of its quarters.
        const int left = 80 * c - 40;
        const int top = 80 * r + 80;
        for (const auto& [dx, dy] : {std::pair{20, 20}, std::pair{60, 20}, std::pair{20, 60}, std::pair{60, 60}}) {
            CHLXSprite2D* hit = nullptr;
            bool special = false;
            // The triangle fills only half of its cell, so each quarter's centre is checked for
            // which sprite the manager finds topmost. Only a point where that sprite is the block
            // itself is clicked.
            ASSERT_TRUE(manager()->FindHighestZSpriteAtXYPoint(hit, left + dx, top + dy, special, false).IsSuccess());
            if (hit == block) {
                Click(left + dx, top + dy);
                // A 1-ms pass is enough to hand the queued press to the puzzle.
                Pass(*puzzle, 1);
                return;
            }
        }
        FAIL() << "block " << c << "," << r << " shows nowhere in its cell";
    }

    // Turns every block to the given angle by clicks (a quarter turn clockwise each), waiting for
    // each round of turns to end.
    void TurnBlocksTo(const HLXTriangleBlockAngles& target)
    {
        // Each click turns a block a quarter turn, 0 to 270 for example. A block needing three
        // quarter turns gets one per round, so three rounds reach any angle. Clicks stop once the
        // puzzle is solved, because a solved board ignores them.
        for (int round = 0; round < 3; ++round) {
            for (int c = 0; c < 11; ++c) {
                for (int r = 0; r < 7; ++r) {
                    if (target[c][r].has_value() && Angle(c, r) != *target[c][r] && !puzzle->IsSolved()) {
                        ClickBlock(c, r);
                    }
                }
            }
            // This waits longer than a turn takes, so the next round reads settled angles.
            Pass(*puzzle, HLX_TRIANGLE_BLOCK_TURN_IN_MSEC + 50);
        }
        Pass(*puzzle);
    }

    std::unique_ptr<CHLXTriangleBlockMirrorsGame> puzzle;
};

TEST_F(TriangleMirrorTest, BuildsTheLayoutWithBlocksAtTheirStartingAnglesAndHiddenBeams)
{
    Build(0);
    EXPECT_EQ(puzzle->GetPieceCount(), 11u);
    int beams = 0;
    for (int c = 0; c < 11; ++c) {
        for (int r = 0; r < 7; ++r) {
            const SHLXMiniGameBoardCell& cell = Cell(c, r);
            // Horizontal beams exist only in rows 1 to 5, and vertical beams only in columns 1 to
            // 9.
            EXPECT_EQ(cell.abCompanionPresent[0], r >= 1 && r <= 5);
            EXPECT_EQ(cell.abCompanionPresent[1], c >= 1 && c <= 9);
            for (std::size_t k = 0; k < 2; ++k) {
                EXPECT_EQ(cell.apCompanions[k] != nullptr, cell.abCompanionPresent[k]);
                beams += cell.apCompanions[k] != nullptr ? 1 : 0;
            }
            if (cell.apCompanions[0] != nullptr) {
                // The 62-px-high horizontal beam sits 9 px below the cell top, so its line at rows
                // 30 to 32 lands 39 to 41 px down: the cell's middle.
                EXPECT_EQ(cell.apCompanions[0]->m_currentLocation.m_fX, 80.0f * c - 40.0f);
                EXPECT_EQ(cell.apCompanions[0]->m_currentLocation.m_fY, 80.0f * r + 89.0f);
            }
            if (cell.apCompanions[1] != nullptr) {
                // The vertical beam is 9 px in from the cell's left edge, so its line likewise
                // runs down the cell's middle.
                EXPECT_EQ(cell.apCompanions[1]->m_currentLocation.m_fX, 80.0f * c - 31.0f);
                EXPECT_EQ(cell.apCompanions[1]->m_currentLocation.m_fY, 80.0f * r + 80.0f);
                EXPECT_EQ(cell.apCompanions[1]->m_bDrawOnlySourceWindow, r == 0) << "row 0 shows the lower half";
            }
        }
    }
    // 5 rows of 11 horizontal beams plus 9 columns of 7 vertical beams: 118.
    EXPECT_EQ(beams, 5 * 11 + 9 * 7);
    for (const SHLXTriangleLayoutBlock& b : HLXTriangleLayout(0)) {
        ASSERT_TRUE(Cell(b.iColumn, b.iRow).bPiecePresent);
        ASSERT_NE(Cell(b.iColumn, b.iRow).pPiece, nullptr);
        EXPECT_EQ(Angle(b.iColumn, b.iRow), b.iStartAngleInDegrees);
        // The 96-px block picture is placed 8 px up and left of its cell, matching the 8-px margin
        // around its triangle.
        EXPECT_EQ(Cell(b.iColumn, b.iRow).pPiece->m_currentLocation.m_fX, 80.0f * b.iColumn - 48.0f);
        EXPECT_EQ(Cell(b.iColumn, b.iRow).pPiece->m_currentLocation.m_fY, 80.0f * b.iRow + 72.0f);
    }
}

TEST_F(TriangleMirrorTest, Layout0AtItsSolutionAnglesLeadsTheBeamToTheLowerExit)
{
    Build(0);
    TurnBlocksTo(AnglesOf(HLXTriangleLayout(0), true));
    ASSERT_TRUE(puzzle->IsSolved());
    EXPECT_FALSE(puzzle->LeftThroughUpperExit());
    EXPECT_EQ(puzzle->GetLastTrace().litBlocks, kLayout0Path);
    EXPECT_EQ(puzzle->GetLastTrace().lastCell, (SHLXBoardCell{7, 4}));
    for (const SHLXTriangleLayoutBlock& b : HLXTriangleLayout(0)) {
        const bool onPath =
            std::find(kLayout0Path.begin(), kLayout0Path.end(), SHLXBoardCell{b.iColumn, b.iRow}) != kLayout0Path.end();
        // Frame 0 is the lit picture and frame 1 the unlit one.
        EXPECT_EQ(Cell(b.iColumn, b.iRow).pPiece->m_uiCurrentFrame, onPath ? 0u : 1u)
            << "block " << b.iColumn << "," << b.iRow << (onPath ? " lit" : " unlit");
    }
    // Exactly the beams of the trace are shown.
    std::set<const CHLXSprite2D*> shown;
    for (const SHLXBeamSegment& s : puzzle->GetLastTrace().segments) {
        // A segment's orientation picks the companion: 0 for horizontal, 1 for vertical.
        shown.insert(Cell(s.cell.iColumn, s.cell.iRow).apCompanions[s.bHorizontal ? 0 : 1]);
    }
    for (int c = 0; c < 11; ++c) {
        for (int r = 0; r < 7; ++r) {
            for (const CHLXSprite2D* beam : Cell(c, r).apCompanions) {
                if (beam != nullptr) {
                    EXPECT_EQ((beam->m_ucFlagsA & HLX_FLAG_A_VISIBLE) != 0, shown.count(beam) != 0) << c << "," << r;
                }
            }
        }
    }

    // Solved: a click no longer turns a block.
    const int before = Angle(3, 2);
    // The block is clicked after solving, and its angle must not change.
    ClickBlock(3, 2);
    Pass(*puzzle, HLX_TRIANGLE_BLOCK_TURN_IN_MSEC + 50);
    EXPECT_EQ(Angle(3, 2), before);
    EXPECT_TRUE(puzzle->IsSolved());
}

TEST_F(TriangleMirrorTest, ABlockAtANonReflectingAngleStopsTheBeamAndStaysUnlit)
{
    Build(0);
    Pass(*puzzle);
    // With (2, 1) at 270, the beam still crosses columns 3 to 6 of row 1 and then stops in the
    // block's cell.
    ClickBlock(2, 1); // 0 -> 270: a beam moving left passes no more
    Pass(*puzzle, HLX_TRIANGLE_BLOCK_TURN_IN_MSEC + 50);
    EXPECT_EQ(Angle(2, 1), 270);
    EXPECT_FALSE(puzzle->IsSolved());
    EXPECT_EQ(puzzle->GetLastTrace().end, EHLXBeamEnd::Blocked);
    EXPECT_EQ(Cell(2, 1).pPiece->m_uiCurrentFrame, 1u);
    for (int c = 3; c <= 6; ++c) {
        EXPECT_NE(Cell(c, 1).apCompanions[0]->m_ucFlagsA & HLX_FLAG_A_VISIBLE, 0) << "beam in " << c << ",1";
    }
    EXPECT_EQ(Cell(2, 1).apCompanions[0]->m_ucFlagsA & HLX_FLAG_A_VISIBLE, 0) << "none in the block's cell";
    EXPECT_EQ(Cell(2, 1).apCompanions[1]->m_ucFlagsA & HLX_FLAG_A_VISIBLE, 0);
}

TEST_F(TriangleMirrorTest, ForceSolvesEveryLayoutInOneCall)
{
    for (std::uint32_t layout = 0; layout < HLX_TRIANGLE_LAYOUT_COUNT; ++layout) {
        SCOPED_TRACE(testing::Message() << "layout " << layout);
        Build(layout);
        // A fresh board must not start solved; after ForceSolve, one pass reports it solved with
        // every block at its solution angle.
        EXPECT_FALSE(Pass(*puzzle));
        puzzle->ForceSolve();
        EXPECT_TRUE(Pass(*puzzle));
        for (const SHLXTriangleLayoutBlock& b : HLXTriangleLayout(layout)) {
            EXPECT_EQ(Angle(b.iColumn, b.iRow), b.iSolutionAngleInDegrees);
        }
    }
}

TEST_F(TriangleMirrorTest, EveryLayoutCanBeSolvedByClickingFromItsStartingAngles)
{
    for (std::uint32_t layout = 0; layout < HLX_TRIANGLE_LAYOUT_COUNT; ++layout) {
        SCOPED_TRACE(testing::Message() << "layout " << layout);
        HLXTriangleBlockAngles target{};
        // The search first shows an exit can be reached from the starting angles, and the trace
        // confirms it. Only then are the clicks made.
        ASSERT_TRUE(SearchForSolution(HLXTriangleLayout(layout), target)) << "no way to an exit";
        ASSERT_TRUE(HLXTraceBeamAcrossTriangleBoard(target).Solved());
        Build(layout);
        EXPECT_FALSE(Pass(*puzzle)) << "not solved at the start";
        TurnBlocksTo(target);
        EXPECT_TRUE(puzzle->IsSolved());
    }
}

TEST_F(TriangleMirrorTest, RefusalsAndBadPieces)
{
    CHLXTriangleBlockMirrorsGame orphan(nullptr);
    CHLXTriangleBlockMirrorsGame::Board board{};
    bool solved = true;
    EXPECT_EQ(orphan.UpdateGameboardDisplay(board, solved, true).Code(), HLX_ERR_NOT_INITIALIZED);
    CHLXTriangleBlockMirrorsGame puzzleOnGame(game.get());
    // Layout 10 is refused as out of range. The same object then reports a removed vertical beam
    // piece by name for layout 0.
    EXPECT_EQ(puzzleOnGame.SetUpBoard(10, Now()).Code(), HLX_ERR_OUT_OF_RANGE);
    std::filesystem::remove(GamePath(std::string(HLX_MINI_GAME_PIECES_FOLDER) + HLX_TRIANGLE_VERTICAL_BEAM_FILE));
    const CHLXResult noBeam = puzzleOnGame.SetUpBoard(0, Now());
    EXPECT_TRUE(noBeam.IsError());
    EXPECT_NE(noBeam.File().find(HLX_TRIANGLE_VERTICAL_BEAM_FILE), std::string::npos) << noBeam.File();
}

} // namespace
