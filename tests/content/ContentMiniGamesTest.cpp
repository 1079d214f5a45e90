// The two mirror puzzles with the generated data set: the real pieces, pictures and sounds.
// Screenshots of both boards are kept as test artefacts (build folder,
// test-artefacts/minigames/*.png) for people to look at.
#include "ContentGame.h"
#include "HLXGameEnvironment.h"
#include "HLXScreenshot.h"
#include "chlx5x5GridMirrorGame.h"
#include "chlxGame.h"
#include "chlxTriangleBlockMirrorsGame.h"

#include "kit/Event.h"
#include "kit/Files.h"
#include "kit/Picture.h"
#include "kit/Sample.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

// Game-relative picture paths, resolved through kit::Files when used.
constexpr const char* kGridBackground = "images\\backgrounds\\800x600\\minigame\\4444_024d_en_bkgd.jpg";
constexpr const char* kGridPicture = "images\\backgrounds\\800x600\\minigame\\9999_340a_bkgd.jpg";
constexpr const char* kTriangleBackground = "images\\backgrounds\\800x600\\minigame\\4444_034h_en_bkgd.jpg";

class ContentMiniGamesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CHLXResult result;
        game = MakeGameOnGeneratedData(result);
        ASSERT_TRUE(result.IsSuccess()) << std::hex << result.Code() << " " << result.File();
        ASSERT_TRUE(game->SetCurrentGameLevel(HLX_LEVEL_MENU, false, false).IsSuccess());
    }

    // The puzzles are destroyed before the game because each was built with game.get() and so
    // holds a pointer to it.
    void TearDown() override
    {
        grid.reset();
        triangle.reset();
        game.reset();
    }

    std::uint32_t Now()
    {
        std::uint32_t now = 0;
        EXPECT_TRUE(game->GetGameTimeInMsec(now).IsSuccess());
        return now;
    }

    // The riddle screen's background: its picture with, for the grid, the intact puzzle picture.
    void ShowBackground(const char* background, kit::Picture* puzzle)
    {
        kit::Picture picture;
        ASSERT_TRUE(picture.load(kit::Files::resolve(background))) << background;
        picture.blit(0, 0, 800, 600, 0, 0);
        // Only the grid passes a picture. Its intact 400 by 400 picture is drawn at the grid's
        // board position before the background is grabbed.
        if (puzzle != nullptr) {
            puzzle->blit(0, 0, 400, 400, HLX_GRID_MIRROR_PICTURE_X, HLX_GRID_MIRROR_PICTURE_Y);
        }
        ASSERT_TRUE(game->GrabBackgroundNoSprites(true, false).IsSuccess());
    }

    // One frame (background and sprites), saved for viewing.
    void Screenshot(const std::string& name)
    {
        environment.advance(20);
        bool tooSoon = false;
        ASSERT_TRUE(game->OnTimeSlice(Now(), tooSoon, false, true).IsSuccess());
        const fs::path file = fs::path(QD_GAME_DIR).parent_path() / "test-artefacts" / "minigames" / (name + ".png");
        EXPECT_TRUE(fixtures::SaveBackBuffer(file)) << file;
    }

    // The auto& parameter makes this a template, so the same left click can go to either puzzle's
    // HandleClick.
    void LeftPress(int x, int y, auto& ref_puzzle)
    {
        kit::EventRecord event;
        event.kind = kit::EventButtonPressed;
        event.button = kit::ButtonLeft;
        event.x = x;
        event.y = y;
        ASSERT_TRUE(ref_puzzle.HandleClick(&event).IsSuccess());
    }

    HLXGameEnvironment environment;
    std::unique_ptr<CHLXGame> game;
    std::unique_ptr<CHLX5x5GridMirrorGame> grid;
    std::unique_ptr<CHLXTriangleBlockMirrorsGame> triangle;
};

TEST_F(ContentMiniGamesTest, GridBoardClearsTilesWithOneSoundPerSlice)
{
    // A fixed seed makes any use of std::rand repeat the same sequence on every run.
    std::srand(7);
    grid = std::make_unique<CHLX5x5GridMirrorGame>(game.get());
    // Loading fails if the generated data is missing, and the message then names the file it could
    // not find.
    const CHLXResult loaded = grid->LoadPuzzle(kGridPicture, Now());
    ASSERT_TRUE(loaded.IsSuccess()) << "generate the data set first (qd_content): " << loaded.File();
    ShowBackground(kGridBackground, grid->GetPuzzlePicture());
    // Sprites are set up after the background grab, and the first slice must not report the puzzle
    // solved.
    ASSERT_TRUE(grid->InitializeSprites(Now(), true).IsSuccess());
    bool solved = true;
    ASSERT_TRUE(grid->OnTimeSlice(solved).IsSuccess());
    EXPECT_FALSE(solved);
    Screenshot("grid-start");

    // Three tiles mirrored left to right only, each clicked on its left part before the next slice.
    kit::Sample* cleared = game->GetSoundEffect(HLX_GRID_MIRROR_TILE_CLEARED_SOUND);
    ASSERT_NE(cleared, nullptr);
    ASSERT_TRUE(cleared->isLoaded());
    for (int c = 0; c < 3; ++c) {
        // Flag bits 0x06 are cleared and only the horizontal mirror flag is set on tile c of row
        // 2. The click lands 15 right of the tile's left edge and 40 into the row; for c = 1 that
        // is PICTURE_X + 95, PICTURE_Y + 200.
        CHLXSprite2D* tile = grid->GetBoard()[c][2].pPiece;
        tile->m_ucFlagsB = static_cast<std::uint8_t>((tile->m_ucFlagsB & ~0x06u) | HLX_FLAG_B_MIRROR_HORIZONTAL);
        LeftPress(HLX_GRID_MIRROR_PICTURE_X + 80 * c + 15, HLX_GRID_MIRROR_PICTURE_Y + 160 + 40, *grid);
    }
    // All three clicks happen before one slice, and the cleared sound is counted once for that
    // slice, not once per tile.
    const unsigned before = cleared->playCount();
    ASSERT_TRUE(grid->OnTimeSlice(solved).IsSuccess());
    EXPECT_EQ(cleared->playCount(), before + 1) << "three tiles, one sound";
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(grid->GetBoard()[c][2].pPiece->m_ucFlagsA & HLX_FLAG_A_VISIBLE, 0) << "tile " << c << ",2";
    }
    Screenshot("grid-three-cleared");

    // ForceClear clears the rest, so the next slice reports the puzzle solved and plays the
    // cleared sound once more.
    grid->ForceClear();
    ASSERT_TRUE(grid->OnTimeSlice(solved).IsSuccess());
    EXPECT_TRUE(solved);
    EXPECT_EQ(cleared->playCount(), before + 2);
    Screenshot("grid-solved");
}

TEST_F(ContentMiniGamesTest, TriangleBoardLayout0)
{
    triangle = std::make_unique<CHLXTriangleBlockMirrorsGame>(game.get());
    // Here the background is drawn before the board is built, unlike the grid.
    ShowBackground(kTriangleBackground, nullptr);
    // Layout 0 fails to build if the generated pieces are missing.
    const CHLXResult built = triangle->SetUpBoard(0, Now());
    ASSERT_TRUE(built.IsSuccess()) << "generate the data set first (qd_content): " << built.File();
    bool solved = true;
    ASSERT_TRUE(triangle->OnTimeSlice(solved).IsSuccess());
    EXPECT_FALSE(solved);
    Screenshot("triangle-layout0-start");

    // Once ForceSolve has run, the next slice reports the puzzle solved, and the last trace ends
    // at cell {7, 4}.
    triangle->ForceSolve();
    ASSERT_TRUE(triangle->OnTimeSlice(solved).IsSuccess());
    EXPECT_TRUE(solved);
    EXPECT_EQ(triangle->GetLastTrace().lastCell, (SHLXBoardCell{7, 4}));
    Screenshot("triangle-layout0-solved");
}

} // namespace
