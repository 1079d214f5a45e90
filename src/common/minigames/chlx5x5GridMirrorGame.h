#pragma once
// The 5 x 5 grid mirror puzzle: a 400 x 400 picture cut into 80-pixel tiles, each shown mirrored
// left-right, top-bottom or both. A click near a tile's left or right edge flips it left to
// right, near its top or bottom edge top to bottom (the tile sprite's own click reaction). A tile
// the right way round vanishes with a sound, showing the intact picture beneath; the puzzle is
// solved when every tile has vanished.
//
// Use from a screen: construct with the game, LoadPuzzle (picture and pieces), draw the picture
// into the background at (200, 100), InitializeSprites once; then every slice OnTimeSlice, every
// left press HandleClick; ForceClear to skip; TearDown (or destruction) before the game closes.
#include "chlxMiniGamePieces.h"
#include "hlxError.h"
#include "hlxMiniGameBoardCell.h"
#include "hlxMiniGameDefines.h"

#include <array>
#include <cstdint>
#include <memory>

class CHLXGame;
class CHLXSprite2DImageProxy;
namespace kit {
class Picture;
struct EventRecord;
} // namespace kit

// The mirroring a tile starts with for a random draw n (taken modulo 3): 0 left-right only,
// 1 top-bottom only, 2 both, as flag byte B mirror bits.
std::uint8_t HLXGridMirrorStartingMirrorBits(std::uint32_t randomDraw);

class CHLX5x5GridMirrorGame {
public:
    using Board = std::array<std::array<SHLXMiniGameBoardCell, HLX_GRID_MIRROR_SIZE>, HLX_GRID_MIRROR_SIZE>;

    explicit CHLX5x5GridMirrorGame(CHLXGame* game);
    ~CHLX5x5GridMirrorGame();
    CHLX5x5GridMirrorGame(const CHLX5x5GridMirrorGame&) = delete;
    CHLX5x5GridMirrorGame& operator=(const CHLX5x5GridMirrorGame&) = delete;

    bool IsValid() const { return m_bInitialized && m_pGame != nullptr; }

    // Loads the 400 x 400 picture (a game path) and the tile, shadow and bevel prototypes, and
    // sets the tile's click reaction: a left click flips the mirroring its side chooses.
    CHLXResult LoadPuzzle(const char* picturePath, std::uint32_t timeInMsec);
    // Builds the 25 tiles with their decorations, each tile mirrored at random.
    CHLXResult InitializeSprites(std::uint32_t startTimeInMsec, bool drawNow);
    // Removes every tile that shows its right orientation (every remaining one with force) and
    // says whether the board is solved. Plays the cleared sound at most once per call.
    CHLXResult UpdateGameboardDisplay(Board& ref_board, bool& ref_solved, bool force);

    // The screen's slice: the check with the force-clear flag. Solved stays solved.
    CHLXResult OnTimeSlice(bool& ref_solved);
    // A button press on the riddle screen, routed through the sprite manager to the tile hit.
    CHLXResult HandleClick(const kit::EventRecord* event);
    // The next slice clears every remaining tile.
    void ForceClear() { m_bForceClear = true; }
    bool IsSolved() const { return m_bSolved; }
    // Takes the tiles out of the sprite manager and releases the pieces and the picture.
    CHLXResult TearDown();

    Board& GetBoard() { return m_board; }
    kit::Picture* GetPuzzlePicture() const { return m_pPuzzlePicture.get(); }

private:
    bool m_bInitialized = true;
    CHLXGame* m_pGame = nullptr;
    Board m_board{};
    CHLXMiniGamePieces m_pieces;
    std::unique_ptr<kit::Picture> m_pPuzzlePicture;
    CHLXSprite2DImageProxy* m_pTilePrototype = nullptr;
    std::array<CHLXSprite2D*, 2> m_apDecorationPrototypes{};
    bool m_bForceClear = false;
    bool m_bSolved = false;
};
