// The riddle screens reached through play on the generated data set: a won level at a riddle
// position leads to its puzzle; the puzzle is solved by clicks through the real event path (or at
// once by Skip), the bonus tokens are given, the closing message opens and its button leaves for
// the progress map. Screenshots: test-artefacts/riddles/*.png.
#include "screens/journal/HLXBookContentFixture.h"

#include "chlx5x5GridMirrorGame.h"
#include "chlxTriangleBlockMirrorsGame.h"
#include "hlxMiniGameDefines.h"
#include "hlxOverlayDefines.h"
#include "screens/play/chlxPlayScene.h"
#include "screens/riddles/chlxRiddleScreen.h"
#include "story/hlxRiddleLevelTables.h"
#include "story/hlxSceneTable.h"

#include "kit/Picture.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <utility>
#include <vector>

namespace {

class RiddleScreenTest : public HLXBookContentFixture {
protected:
    CHLXRiddleScreen& Riddle() { return game().GetRiddleScreen(); }

    // Block 0 visited so that the level by visits is iLevel, the level won (Skip wins it at
    // once), its message and statistics answered: the riddle screen's puzzle is running.
    void WinLevelAndReachItsRiddle(std::int32_t iLevel, const std::array<std::uint32_t, 3>& visits)
    {
        for (std::size_t row = 0; row < visits.size(); ++row) {
            ASSERT_TRUE(game().SetSceneVisitNumber(HLX_SCENE_TABLE[row].uiUID, visits[row]));
        }
        LoadPlayLevel(iLevel);
        game().GetPlayScene().RequestSkip();
        for (int pass = 0; pass < 400 && game().GetPlayState() != HLX_PLAY_STATE_ALL_FOUND; ++pass) {
            Pass();
        }
        ASSERT_EQ(game().GetPlayState(), HLX_PLAY_STATE_ALL_FOUND);
        ClickSprite(HLX_BUTTON_CONTINUE);
        for (int pass = 0; pass < 50 && game().GetPlayState() != HLX_PLAY_STATE_MINI_GAME_RUNNING; ++pass) {
            if (game().IsOverlayMessageOpen()) {
                ClickSprite(FindSprite(HLX_BUTTON_CONTINUE) != nullptr ? HLX_BUTTON_CONTINUE : HLX_BUTTON_OK);
            }
            Pass();
        }
        ASSERT_EQ(game().GetPlayState(), HLX_PLAY_STATE_MINI_GAME_RUNNING);
        ASSERT_TRUE(Riddle().IsLoaded());
        EXPECT_EQ(Riddle().GetLevel(), iLevel);
    }

    // Runs the phase after the puzzle was solved up to its closing message, answers it and
    // checks the hand-over to the progress map.
    void FinishThePhase(std::uint32_t uiButtonID)
    {
        for (int pass = 0; pass < 200 && !game().IsOverlayMessageOpen(); ++pass) {
            Pass();
        }
        ASSERT_TRUE(game().IsOverlayMessageOpen());
        EXPECT_EQ(game().GetPlayState(), HLX_PLAY_STATE_LEAVE_FOR_MAP_AFTER_MINI_GAME);
        ClickSprite(uiButtonID);
        Pass(3);
        EXPECT_FALSE(game().IsOverlayMessageOpen());
        EXPECT_EQ(game().GetPlayState(), HLX_PLAY_STATE_NONE) << "handed over to the progress map";
    }

    CHLXSprite2D* Block(const SHLXTriangleLayoutBlock& block)
    {
        return Riddle().GetTriangleGame()->GetBoard()[block.iColumn][block.iRow].pPiece;
    }

    int AngleOf(const SHLXTriangleLayoutBlock& block)
    {
        const long whole = std::lround(Block(block)->m_currentLocation.m_fRotationCCWAboutZInDegrees);
        return static_cast<int>((whole % 360 + 360) % 360);
    }

    // A click where the block shows: the quarter of its cell its triangle covers now.
    void ClickBlock(const SHLXTriangleLayoutBlock& block)
    {
        const int left = HLX_TRIANGLE_CELL_SIZE * block.iColumn + HLX_TRIANGLE_CELL_ORIGIN_X;
        const int top = HLX_TRIANGLE_CELL_SIZE * block.iRow + HLX_TRIANGLE_CELL_ORIGIN_Y;
        for (const auto& [dx, dy] : {std::pair{20, 20}, std::pair{60, 20}, std::pair{20, 60}, std::pair{60, 60}}) {
            CHLXSprite2D* hit = nullptr;
            bool special = false;
            ASSERT_TRUE(game()
                            .GetSpriteManager()
                            ->FindHighestZSpriteAtXYPoint(hit, left + dx, top + dy, special, false)
                            .IsSuccess());
            if (hit == Block(block)) {
                Click(left + dx, top + dy);
                return;
            }
        }
        FAIL() << "block " << block.iColumn << "," << block.iRow << " shows nowhere in its cell";
    }

    static std::uint32_t BackgroundPixel(int x, int y)
    {
        return game().GetBackgroundPixels(false)[static_cast<std::size_t>(y) * 800 + static_cast<std::size_t>(x)] &
               0xFFFFFFu;
    }
};

TEST_F(RiddleScreenTest, TheGridRiddleIsSolvedByClickingEveryTileTheRightWayRound)
{
    WinLevelAndReachItsRiddle(2, {1, 0, 0});
    EXPECT_EQ(Riddle().GetRiddle(), HLXRiddleOfLevelFromTables(2));
    ASSERT_EQ(Riddle().GetRiddle().iKind, HLX_MINI_GAME_GRID_MIRROR);
    EXPECT_EQ(Riddle().GetPieceCount(), 25u);
    CHLX5x5GridMirrorGame& grid = *Riddle().GetGridGame();

    // The picture lies in the background exactly under the tiles.
    kit::Picture picture;
    ASSERT_TRUE(picture.load(kit::Files::resolve(HLX_GRID_PICTURES[Riddle().GetRiddle().iIndex])));
    for (const auto& [x, y] :
         {std::pair{0, 0}, std::pair{399, 0}, std::pair{0, 399}, std::pair{399, 399}, std::pair{123, 250}}) {
        EXPECT_EQ(BackgroundPixel(HLX_GRID_MIRROR_PICTURE_X + x, HLX_GRID_MIRROR_PICTURE_Y + y),
                  picture.pixel(x, y) & 0xFFFFFFu)
            << x << "," << y;
    }
    for (int c = 0; c < HLX_GRID_MIRROR_SIZE; ++c) {
        for (int r = 0; r < HLX_GRID_MIRROR_SIZE; ++r) {
            const CHLXSprite2D* tile = grid.GetBoard()[c][r].pPiece;
            ASSERT_NE(tile, nullptr);
            EXPECT_EQ(static_cast<int>(tile->m_currentLocation.m_fX), HLX_GRID_MIRROR_PICTURE_X + 80 * c);
            EXPECT_EQ(static_cast<int>(tile->m_currentLocation.m_fY), HLX_GRID_MIRROR_PICTURE_Y + 80 * r);
        }
    }
    Pass(2);
    Screenshot("riddles", "grid-riddle");

    // Each tile clicked near its left edge when mirrored left to right, near its top when upside down.
    const std::uint32_t tokensBefore = game().CountHeldHintTokens();
    for (int c = 0; c < HLX_GRID_MIRROR_SIZE; ++c) {
        for (int r = 0; r < HLX_GRID_MIRROR_SIZE; ++r) {
            const std::uint8_t bits = grid.GetBoard()[c][r].pPiece->m_ucFlagsB;
            const int x = HLX_GRID_MIRROR_PICTURE_X + 80 * c;
            const int y = HLX_GRID_MIRROR_PICTURE_Y + 80 * r;
            if ((bits & HLX_FLAG_B_MIRROR_HORIZONTAL) != 0) {
                Click(x + 8, y + 40);
            }
            if ((bits & HLX_FLAG_B_MIRROR_VERTICAL) != 0) {
                Click(x + 40, y + 8);
            }
        }
    }
    for (int pass = 0; pass < 20 && game().GetPlayState() == HLX_PLAY_STATE_MINI_GAME_RUNNING; ++pass) {
        Pass();
    }
    EXPECT_TRUE(grid.IsSolved());
    EXPECT_NE(game().GetPlayState(), HLX_PLAY_STATE_MINI_GAME_RUNNING);
    FinishThePhase(HLX_BUTTON_5555_011C);
    EXPECT_EQ(game().CountHeldHintTokens(), std::min(tokensBefore + 1, 5u)) << "one bonus token";
}

TEST_F(RiddleScreenTest, TheTriangleRiddleIsSolvedByTurningItsBlocksAndShowsThePainting)
{
    WinLevelAndReachItsRiddle(7, {2, 2, 1});
    ASSERT_EQ(Riddle().GetRiddle().iKind, HLX_MINI_GAME_TRIANGLE_MIRRORS);
    const std::vector<SHLXTriangleLayoutBlock>& layout =
        HLXTriangleLayout(static_cast<std::uint32_t>(Riddle().GetRiddle().iIndex));
    EXPECT_EQ(Riddle().GetPieceCount(), layout.size());
    EXPECT_GE(layout.size(), 11u);
    Pass(2);
    Screenshot("riddles", "triangle-riddle");

    // Every click turns a block a quarter turn clockwise; rounds of clicks bring each block to its
    // solution angle, each round waiting for the turns to end.
    const std::uint32_t tokensBefore = game().CountHeldHintTokens();
    for (int round = 0; round < 4 && game().GetPlayState() == HLX_PLAY_STATE_MINI_GAME_RUNNING; ++round) {
        for (const SHLXTriangleLayoutBlock& block : layout) {
            if (game().GetPlayState() == HLX_PLAY_STATE_MINI_GAME_RUNNING &&
                AngleOf(block) != block.iSolutionAngleInDegrees) {
                ClickBlock(block);
            }
        }
        Pass(HLX_TRIANGLE_BLOCK_TURN_IN_MSEC / 10 + 5);
    }
    for (int pass = 0; pass < 20 && game().GetPlayState() == HLX_PLAY_STATE_MINI_GAME_RUNNING; ++pass) {
        Pass();
    }
    ASSERT_TRUE(Riddle().GetTriangleGame()->IsSolved());
    // The repaired painting is in the screen's background.
    kit::Picture painting;
    ASSERT_TRUE(painting.load(kit::Files::resolve(HLX_PAINTINGS[Riddle().GetRiddle().iIndex])));
    EXPECT_EQ(BackgroundPixel(202 + 200, 110 + 190), painting.pixel(200, 190) & 0xFFFFFFu);
    for (int pass = 0; pass < 200 && !game().IsOverlayMessageOpen(); ++pass) {
        Pass();
    }
    Pass(2);
    Screenshot("riddles", "triangle-painting");
    FinishThePhase(HLX_BUTTON_OK);
    EXPECT_EQ(game().CountHeldHintTokens(), std::min(tokensBefore + 2, 5u)) << "two bonus tokens";
}

TEST_F(RiddleScreenTest, SkipSolvesTheRiddleAtOnceWithoutABonus)
{
    WinLevelAndReachItsRiddle(7, {2, 2, 1});
    const std::uint32_t tokensBefore = game().CountHeldHintTokens();
    ClickSprite(HLX_BUTTON_SKIP);
    Pass(2);
    EXPECT_TRUE(Riddle().GetTriangleGame()->IsSolved());
    EXPECT_NE(game().GetPlayState(), HLX_PLAY_STATE_MINI_GAME_RUNNING);
    FinishThePhase(HLX_BUTTON_OK);
    EXPECT_EQ(game().CountHeldHintTokens(), tokensBefore);
}

TEST_F(RiddleScreenTest, ALevelOutsideTheTablesHasNoRiddleScreen)
{
    const CHLXResult result = game().LoadRiddleScreenLevelN(3);
    EXPECT_EQ(result.Code(), HLX_ERR_NOT_IMPLEMENTED);
    EXPECT_FALSE(Riddle().IsLoaded());
}

} // namespace
