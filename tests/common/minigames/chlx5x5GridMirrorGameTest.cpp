// The grid mirror puzzle on a real game: the board it builds, tiles flipped by real clicks at
// screen points (a tile's left or right part flips it left to right, its top or bottom part top
// to bottom), tiles vanishing once right, the skip, and bad pieces.
#include "MiniGameStageFixture.h"
#include "chlx5x5GridMirrorGame.h"
#include "chlxSpriteImageProxy.h"

#include <cstdlib>
#include <set>

namespace {

// kH and kV are the two mirror bits in a tile's flag byte B. Mirror() masks out just these two, so
// a tile with neither bit set is the right way round.
constexpr std::uint8_t kH = HLX_FLAG_B_MIRROR_HORIZONTAL;
constexpr std::uint8_t kV = HLX_FLAG_B_MIRROR_VERTICAL;

// The expected draws repeat every three values (left-right, top-bottom, both), so the starting
// bits follow n mod 3 and never come out as zero. The last check reaches the largest 32-bit value,
// whose remainder 0 again gives kH.
TEST(GridMirrorRules, EveryRandomDrawStartsATileMirrored)
{
    const std::uint8_t expected[] = {kH, kV, kH | kV, kH, kV, kH | kV};
    for (std::uint32_t n = 0; n < 6; ++n) {
        EXPECT_EQ(HLXGridMirrorStartingMirrorBits(n), expected[n]) << n;
    }
    EXPECT_EQ(HLXGridMirrorStartingMirrorBits(0xFFFFFFFFu), kH) << "4294967295 mod 3 = 0";
}

class GridMirrorTest : public minigames::MiniGameStage {
protected:
    // Build seeds the C generator, loads the picture and the pieces, and then builds the sprites.
    // An ASSERT failure here returns only from Build, so the test that called it goes on to run.
    void Build()
    {
        // A fixed seed makes any std::rand draws made during the build repeat from run to run, so
        // each test sees the same starting board.
        std::srand(20261213);
        puzzle = std::make_unique<CHLX5x5GridMirrorGame>(game.get());
        const CHLXResult loaded = puzzle->LoadPuzzle(minigames::kPuzzlePicture, Now());
        ASSERT_TRUE(loaded.IsSuccess()) << std::hex << loaded.Code() << " " << loaded.File();
        const CHLXResult built = puzzle->InitializeSprites(Now(), true);
        ASSERT_TRUE(built.IsSuccess()) << std::hex << built.Code() << " " << built.File();
    }

    // The puzzle is destroyed first, while the game and sprite manager it was built on still
    // exist.
    void TearDown() override
    {
        puzzle.reset();
        MiniGameStage::TearDown();
    }

    // The board is indexed column first, then row. Tile, Mirror and Visible all assume Build
    // succeeded and pPiece is set.
    CHLXSprite2D& Tile(int c, int r) { return *puzzle->GetBoard()[c][r].pPiece; }
    std::uint8_t Mirror(int c, int r) { return Tile(c, r).m_ucFlagsB & (kH | kV); }
    bool Visible(const CHLXSprite2D* sprite) { return (sprite->m_ucFlagsA & HLX_FLAG_A_VISIBLE) != 0; }

    // A click on one part of tile (c, r): 'L'eft, 'R'ight, 'T'op or 'B'ottom, 15 px in from that
    // edge (clear of the neighbours' bevels), then a pass to hand it over.
    void ClickTile(int c, int r, char part)
    {
        // Tiles are 80-px squares laid from the picture's origin. The build test places that
        // origin at (200, 100), so tile (2, 1) starts at (360, 180), and an 'R' click lands at
        // (425, 220).
        const int x = HLX_GRID_MIRROR_PICTURE_X + 80 * c;
        const int y = HLX_GRID_MIRROR_PICTURE_Y + 80 * r;
        switch (part) {
        case 'L':
            Click(x + 15, y + 40);
            break;
        case 'R':
            Click(x + 65, y + 40);
            break;
        case 'T':
            Click(x + 40, y + 15);
            break;
        // Any letter other than L, R or T, 'B' included, clicks 15 px above the tile's bottom
        // edge.
        default:
            Click(x + 40, y + 65);
            break;
        }
        // Click only queues the press through the window callback; this pass is what hands it to
        // HandleClick.
        Pass(*puzzle);
    }

    std::unique_ptr<CHLX5x5GridMirrorGame> puzzle;
};

TEST_F(GridMirrorTest, BuildsTwentyFiveMirroredTilesOverThePictureWithTheirDecorations)
{
    Build();
    std::set<std::uint8_t> states;
    std::set<std::uint32_t> ids;
    for (int c = 0; c < 5; ++c) {
        for (int r = 0; r < 5; ++r) {
            SCOPED_TRACE(testing::Message() << "tile " << c << "," << r);
            const SHLXMiniGameBoardCell& cell = puzzle->GetBoard()[c][r];
            ASSERT_NE(cell.pPiece, nullptr);
            EXPECT_EQ(cell.iColumn, c);
            EXPECT_EQ(cell.iRow, r);
            const CHLXSprite2D& tile = *cell.pPiece;
            // Depth rises by 1 per column and by 5 per row, so the 25 tiles get distinct z values
            // from 102 (tile 0,0) to 126 (tile 4,4).
            EXPECT_EQ(tile.m_currentLocation.m_fX, 200.0f + 80.0f * c);
            EXPECT_EQ(tile.m_currentLocation.m_fY, 100.0f + 80.0f * r);
            EXPECT_EQ(tile.m_currentLocation.m_fZ, 102.0f + c + 5.0f * r);
            EXPECT_EQ(tile.m_sourceWindow.m_origin.m_fX, 80.0f * c);
            EXPECT_EQ(tile.m_sourceWindow.m_origin.m_fY, 80.0f * r);
            EXPECT_EQ(tile.m_sourceWindow.m_extent.m_fX, 80.0f);
            EXPECT_EQ(tile.GetImageSource(), puzzle->GetPuzzlePicture());
            EXPECT_NE(Mirror(c, r), 0) << "no tile starts the right way round";
            states.insert(Mirror(c, r));
            ids.insert(tile.m_uiSpriteID);
            for (std::size_t k = 0; k < 2; ++k) {
                ASSERT_NE(cell.apCompanions[k], nullptr);
                EXPECT_TRUE(cell.abCompanionPresent[k]);
                // Both companions sit 7 px up and left of their tile, the border that centres an
                // 80-px tile inside the 94-px shadow and bevel pieces.
                EXPECT_EQ(cell.apCompanions[k]->m_currentLocation.m_fX, 193.0f + 80.0f * c);
                EXPECT_EQ(cell.apCompanions[k]->m_currentLocation.m_fY, 93.0f + 80.0f * r);
                ids.insert(cell.apCompanions[k]->m_uiSpriteID);
            }
            // Companion 0 at z 100 lies beneath every tile, which starts at 102. Companion 1 lies
            // above all of them: tile (4, 4) gets 4198 + 4 + 20 = 4222.
            EXPECT_EQ(cell.apCompanions[0]->m_currentLocation.m_fZ, 100.0f);
            EXPECT_EQ(cell.apCompanions[1]->m_currentLocation.m_fZ, 4198.0f + c + 5.0f * r);
        }
    }
    // With 0 ruled out for every tile, only three mirror states remain, and the seeded board must
    // show all of them.
    EXPECT_EQ(states.size(), 3u) << "left-right, top-bottom and both all occur";
    // 25 tiles, each with two companions, make 75 sprites, and no identifier may repeat.
    EXPECT_EQ(ids.size(), 75u) << "every piece has its own identifier";
    // A pass with no click must not report the board solved.
    EXPECT_FALSE(Pass(*puzzle));
    for (int c = 0; c < 5; ++c) {
        for (int r = 0; r < 5; ++r) {
            EXPECT_TRUE(Visible(&Tile(c, r))) << "nothing vanishes before a click";
        }
    }
}

// The flip rule through real clicks: each case starts one tile in a mirroring and clicks parts of it.
TEST_F(GridMirrorTest, ClicksFlipTheMirroringTheirSideChooses)
{
    Build();
    struct Case {
        std::uint8_t start;
        const char* clicks;
        std::uint8_t after; // 0: vanished
    } const cases[] = {
        {kH | kV, "LT", 0},
        {kH | kV, "TR", 0},
        {kH | kV, "BL", 0},
        {kH | kV, "RB", 0}, // either order
        {kH, "R", 0},
        {kV, "B", 0},
        {kH, "T", kH | kV},
        {kV, "L", kH | kV},
        {kV, "LL", kV},
        {kH | kV, "RR", kH | kV},
        {kH | kV, "TT", kH | kV}, // same side twice
        {kH | kV, "LR", kH | kV}, // both sides are one
    };
    int index = 0;
    for (const Case& c : cases) {
        // Each case gets its own tile, filled row by row: case 7 goes to (2, 1), and the twelve
        // cases cover rows 0 to 2.
        const int column = index % 5;
        const int row = index / 5;
        ++index;
        SCOPED_TRACE(testing::Message() << "start " << int(c.start) << " clicks " << c.clicks);
        // Only the mirror bits are overwritten; the other flags in byte B are kept.
        Tile(column, row).m_ucFlagsB = static_cast<std::uint8_t>((Tile(column, row).m_ucFlagsB & ~(kH | kV)) | c.start);
        for (const char* part = c.clicks; *part != '\0'; ++part) {
            ClickTile(column, row, *part);
        }
        // One more pass, so a slice runs after the last click has been handled.
        Pass(*puzzle);
        const SHLXMiniGameBoardCell& cell = puzzle->GetBoard()[column][row];
        if (c.after == 0) {
            EXPECT_FALSE(Visible(cell.pPiece)) << "the tile vanished";
            EXPECT_FALSE(Visible(cell.apCompanions[0]));
            EXPECT_FALSE(Visible(cell.apCompanions[1]));
        } else {
            EXPECT_TRUE(Visible(cell.pPiece));
            // Per the table, L and R toggle kH and T and B toggle kV. For example kV followed by L
            // gives kH | kV, and LL returns to kV.
            EXPECT_EQ(Mirror(column, row), c.after);
        }
    }
}

TEST_F(GridMirrorTest, ClickingEveryTileRightSolvesTheBoard)
{
    Build();
    for (int c = 0; c < 5; ++c) {
        for (int r = 0; r < 5; ++r) {
            const std::uint8_t mirror = Mirror(c, r);
            if ((mirror & kH) != 0) {
                // Checkerboard parity alternates between the two sides of each axis, so both left
                // and right, and both top and bottom, take part in solving.
                ClickTile(c, r, (c + r) % 2 == 0 ? 'L' : 'R');
            }
            if ((mirror & kV) != 0) {
                ClickTile(c, r, (c + r) % 2 == 0 ? 'B' : 'T');
            }
            // Pass runs the slice before it hands over a click, so the effect of any click is
            // judged only by the next pass's slice.
            EXPECT_FALSE(puzzle->IsSolved()) << "not before the check after the last tile's click";
        }
    }
    // This pass's slice is the first to see the final tile's click.
    EXPECT_TRUE(Pass(*puzzle));
    EXPECT_TRUE(puzzle->IsSolved());
    // Vanished tiles stay in the manager's lists, hidden; clicking where one was changes nothing.
    ClickTile(0, 0, 'L');
    // After the hidden tile at (0, 0) is clicked, the board still reports solved and the tile
    // stays hidden.
    EXPECT_TRUE(Pass(*puzzle));
    EXPECT_FALSE(Visible(&Tile(0, 0)));
}

TEST_F(GridMirrorTest, ForceClearsEveryRemainingTileInOneSliceAndReportsSolved)
{
    Build();
    // A click comes first, so the force acts on a board that has already taken input.
    ClickTile(0, 0, 'L');
    EXPECT_FALSE(Pass(*puzzle));
    puzzle->ForceClear();
    EXPECT_TRUE(Pass(*puzzle));
    for (int c = 0; c < 5; ++c) {
        for (int r = 0; r < 5; ++r) {
            const SHLXMiniGameBoardCell& cell = puzzle->GetBoard()[c][r];
            EXPECT_FALSE(Visible(cell.pPiece) || Visible(cell.apCompanions[0]) || Visible(cell.apCompanions[1]))
                << c << "," << r;
        }
    }
    // A second pass after the force still answers solved.
    EXPECT_TRUE(Pass(*puzzle)) << "solved stays solved";
}

TEST_F(GridMirrorTest, TeardownTakesEveryPieceOutOfTheManager)
{
    // The stage may already hold sprites of its own, so only the difference made by the puzzle is
    // checked.
    const std::size_t before = manager()->ActiveSprites().size() + manager()->NotYetActiveSprites().size();
    Build();
    // The build adds 25 tiles and 50 companions to the manager's two lists combined.
    EXPECT_EQ(manager()->ActiveSprites().size() + manager()->NotYetActiveSprites().size(), before + 75);
    ASSERT_TRUE(puzzle->TearDown().IsSuccess());
    EXPECT_EQ(manager()->ActiveSprites().size() + manager()->NotYetActiveSprites().size(), before);
    // Teardown also lets go of the puzzle picture.
    EXPECT_EQ(puzzle->GetPuzzlePicture(), nullptr);
}

TEST_F(GridMirrorTest, RefusalsAndBadPieces)
{
    // A puzzle with no game refuses both the display update and the sprite build with
    // HLX_ERR_NOT_INITIALIZED.
    CHLX5x5GridMirrorGame orphan(nullptr);
    CHLX5x5GridMirrorGame::Board board{};
    bool solved = true;
    EXPECT_EQ(orphan.UpdateGameboardDisplay(board, solved, false).Code(), HLX_ERR_NOT_INITIALIZED);
    EXPECT_EQ(orphan.InitializeSprites(0, false).Code(), HLX_ERR_NOT_INITIALIZED);

    // On a real game but with LoadPuzzle never called, the build is refused because no pieces are
    // loaded.
    CHLX5x5GridMirrorGame unloaded(game.get());
    EXPECT_EQ(unloaded.InitializeSprites(Now(), false).Code(), HLX_ERR_NOT_INITIALIZED) << "no pieces loaded";

    // One object is reused for three failed loads, and each error's File() names what went wrong.
    CHLX5x5GridMirrorGame missing(game.get());
    const CHLXResult noPicture = missing.LoadPuzzle("images\\backgrounds\\800x600\\minigame\\none.jpg", Now());
    EXPECT_TRUE(noPicture.IsError());
    EXPECT_NE(noPicture.File().find("none.jpg"), std::string::npos) << noPicture.File();

    // A 240-px picture is three tiles wide, less than the 5 x 80 = 400 px the board spans. The
    // load refuses it with HLX_ERR_LOAD_IMAGE and quotes its size.
    WriteFile("images\\backgrounds\\800x600\\minigame\\small.png", minigames::PuzzlePicturePng(240));
    const CHLXResult small = missing.LoadPuzzle("images\\backgrounds\\800x600\\minigame\\small.png", Now());
    EXPECT_EQ(small.Code(), HLX_ERR_LOAD_IMAGE);
    EXPECT_NE(small.File().find("240 x 240"), std::string::npos) << small.File();

    // This removes the bevel piece that SetUp wrote. The picture is valid again, so the load now
    // fails on the bevel and names that file.
    std::filesystem::remove(GamePath(std::string(HLX_MINI_GAME_PIECES_FOLDER) + HLX_GRID_MIRROR_BEVEL_FILE));
    const CHLXResult noBevel = missing.LoadPuzzle(minigames::kPuzzlePicture, Now());
    EXPECT_TRUE(noBevel.IsError());
    EXPECT_NE(noBevel.File().find(HLX_GRID_MIRROR_BEVEL_FILE), std::string::npos) << noBevel.File();
}

} // namespace
