/*
 * Runs the grid mirror puzzle on top of CHLXMiniGamePieces. LoadPuzzle loads and size-checks the
 * picture and loads the tile, shadow and bevel prototypes. InitializeSprites then moves each
 * prototype to every cell in turn and files a copy there, and each board cell keeps the tile and
 * its two decorations. Clicks go straight to the sprite manager, where the tile's own event path
 * flips its mirroring; each slice then hides every tile whose mirror bits are clear, along with
 * its decorations. LoadPuzzle must succeed before InitializeSprites, and TearDown drops the pieces
 * before the picture that the tile prototype draws from.
 */
#include "chlx5x5GridMirrorGame.h"

#include "chlxGame.h"
#include "chlxSpriteImageProxy.h"
#include "chlxSpriteManager.h"
#include "hlxSpriteManagerDefines.h"

#include "kit/Event.h"
#include "kit/Files.h"
#include "kit/Picture.h"

#include <cstdlib>
#include <string>

namespace {

// Both mirror bits together; a tile counts as the right way round only when neither is set in its
// flag byte B.
constexpr std::uint8_t kMirrorBits = HLX_FLAG_B_MIRROR_HORIZONTAL | HLX_FLAG_B_MIRROR_VERTICAL;
constexpr int kPictureSize = HLX_GRID_MIRROR_SIZE * HLX_GRID_MIRROR_TILE_SIZE;

// Pixel offset of a cell from the picture's corner; column 2 gives 2 * HLX_GRID_MIRROR_TILE_SIZE.
float TileOffset(int cells) { return static_cast<float>(HLX_GRID_MIRROR_TILE_SIZE * cells); }
// Gives each of the 25 cells its own depth step, from 0 to 24: column 2, row 3 gives 2 + 5 * 3 =
// 17.
float CellDepthStep(int column, int row) { return static_cast<float>(column + HLX_GRID_MIRROR_SIZE * row); }

bool IsVisible(const CHLXSprite2D* sprite)
{
    return sprite != nullptr && (sprite->m_ucFlagsA & HLX_FLAG_A_VISIBLE) != 0;
}

void Hide(CHLXSprite2D* sprite)
{
    if (sprite != nullptr) {
        sprite->m_ucFlagsA = static_cast<std::uint8_t>(sprite->m_ucFlagsA & ~HLX_FLAG_A_VISIBLE);
        sprite->m_uiClickSoundNumber = 0;
    }
}

} // namespace

// Never returns zero, so no tile starts the right way round: a draw of 7 gives 7 % 3 = 1, which is
// top-bottom only.
std::uint8_t HLXGridMirrorStartingMirrorBits(std::uint32_t randomDraw)
{
    switch (randomDraw % 3) {
    case 0:
        return HLX_FLAG_B_MIRROR_HORIZONTAL;
    case 1:
        return HLX_FLAG_B_MIRROR_VERTICAL;
    default:
        return kMirrorBits;
    }
}

CHLX5x5GridMirrorGame::CHLX5x5GridMirrorGame(CHLXGame* game) : m_pGame(game), m_pieces(game) {}

CHLX5x5GridMirrorGame::~CHLX5x5GridMirrorGame() { TearDown(); }

// The picture is kept in a local and moves into m_pPuzzlePicture only after the load and size
// check pass, so a failed call leaves the stored picture as it was.
CHLXResult CHLX5x5GridMirrorGame::LoadPuzzle(const char* picturePath, std::uint32_t timeInMsec)
{
    if (!IsValid() || picturePath == nullptr) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    auto picture = std::make_unique<kit::Picture>();
    const kit::Status loaded = picture->load(kit::Files::resolve(picturePath));
    if (!loaded.ok || picture->width() != kPictureSize || picture->height() != kPictureSize) {
        CHLXResult failed = HLX_RESULT(HLX_ERR_LOAD_IMAGE);
        // The error names the path and either the wrong size that was found or the loader's own
        // message.
        failed.SetFile(std::string(picturePath) + ": " +
                       (loaded.ok ? "the puzzle picture is " + std::to_string(picture->width()) + " x " +
                                        std::to_string(picture->height()) + " pixels instead of 400 x 400"
                                  : loaded.message));
        return failed;
    }
    m_pPuzzlePicture = std::move(picture);

    CHLXSprite2D* tile = nullptr;
    // The tile prototype starts at the picture's corner, which is cell (0, 0), at the base tile
    // depth.
    CHLXResult result = m_pieces.LoadPrototype(std::make_unique<CHLXSprite2DImageProxy>(), HLX_GRID_MIRROR_TILE_FILE,
                                               HLX_GRID_MIRROR_PICTURE_X, HLX_GRID_MIRROR_PICTURE_Y,
                                               HLX_GRID_MIRROR_TILE_DEPTH, timeInMsec, tile);
    if (!result.IsSuccess()) {
        return result;
    }
    // The cast holds because the object handed to LoadPrototype was made as a
    // CHLXSprite2DImageProxy, and tile points at that stored object.
    m_pTilePrototype = static_cast<CHLXSprite2DImageProxy*>(tile);
    result = m_pTilePrototype->SetImageSourceIfImageProxy(m_pPuzzlePicture.get());
    // A left click flips the tile; which mirroring depends on the side of the tile clicked.
    m_pTilePrototype->m_uiEventPathTriggers = HLX_EVENT_PATH_ON_LEFT_CLICK;
    m_pTilePrototype->m_uiEventPathDurationInMsec = HLX_GRID_MIRROR_FLIP_DURATION_IN_MSEC;
    m_pTilePrototype->m_bEventPathMayChangeHorizontalMirroring = true;
    m_pTilePrototype->m_bEventPathMayChangeVerticalMirroring = true;
    m_pTilePrototype->m_bEventPathClickSideChoosesMirroring = true;

    const char* decorationFiles[2] = {HLX_GRID_MIRROR_SHADOW_FILE, HLX_GRID_MIRROR_BEVEL_FILE};
    // The loop also stops if setting the image source failed, so that failure is what gets
    // returned.
    for (std::size_t k = 0; k < 2 && result.IsSuccess(); ++k) {
        result = m_pieces.LoadPrototype(std::make_unique<CHLXSprite2D>(), decorationFiles[k], 0.0f, 0.0f, 0.0f,
                                        timeInMsec, m_apDecorationPrototypes[k]);
    }
    return result;
}

CHLXResult CHLX5x5GridMirrorGame::InitializeSprites(std::uint32_t startTimeInMsec, bool drawNow)
{
    // Checking only the bevel is enough, because LoadPuzzle loads the shadow first and stops at
    // the first failure.
    if (!IsValid() || m_pTilePrototype == nullptr || m_apDecorationPrototypes[1] == nullptr) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    CHLXResult result = HLX_SUCCESS();
    for (int c = 0; c < HLX_GRID_MIRROR_SIZE; ++c) {
        for (int r = 0; r < HLX_GRID_MIRROR_SIZE; ++r) {
            SHLXMiniGameBoardCell& cell = m_board[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
            // Clears whatever an earlier build left in the cell before it is filled again.
            cell = SHLXMiniGameBoardCell{};
            cell.iColumn = c;
            cell.iRow = r;

            // The prototype stands where the copy goes, so the copy is filed at its own depth.
            result = m_pTilePrototype->SetPosition(HLX_GRID_MIRROR_PICTURE_X + TileOffset(c),
                                                   HLX_GRID_MIRROR_PICTURE_Y + TileOffset(r),
                                                   HLX_GRID_MIRROR_TILE_DEPTH + CellDepthStep(c, r), startTimeInMsec);
            CHLXSprite2D* tile = nullptr;
            if (result.IsSuccess()) {
                // Tiles are inserted as image proxies drawing only their source window, and are
                // looked for first in the not-yet-active list.
                result = m_pieces.InsertCopy(*m_pTilePrototype, startTimeInMsec, true, true,
                                             HLX_SPRITE_LIST_NOT_YET_ACTIVE, tile);
            }
            // A copy that was not found ends the build early with the result InsertCopy gave,
            // which is not an error in that case.
            if (!result.IsSuccess() || tile == nullptr) {
                return result;
            }
            cell.pPiece = tile;
            // The copy shows its own square of the picture: the cell at column 1, row 2 blits the
            // square that starts at (TILE_SIZE, 2 * TILE_SIZE).
            result =
                static_cast<CHLXSprite2DImageProxy*>(tile)->SetImageGraphicBlitAreaInfo(HLX_GRID_MIRROR_TILE_SIZE * c,
                                                                                        HLX_GRID_MIRROR_TILE_SIZE * r,
                                                                                        HLX_GRID_MIRROR_TILE_SIZE,
                                                                                        HLX_GRID_MIRROR_TILE_SIZE);
            if (!result.IsSuccess()) {
                return result;
            }
            // Only the mirror bits are replaced; the other bits of flag byte B are kept.
            tile->m_ucFlagsB =
                static_cast<std::uint8_t>((tile->m_ucFlagsB & ~kMirrorBits) |
                                          HLXGridMirrorStartingMirrorBits(static_cast<std::uint32_t>(std::rand())));
            // Set on the copy, so the tile's click reaction can toggle either mirroring.
            tile->m_bEventPathTogglesHorizontalMirroring = true;
            tile->m_bEventPathTogglesVerticalMirroring = true;
            if (drawNow) {
                result = tile->Blit(false, false, false, 0, 0, false, false);
                if (!result.IsSuccess()) {
                    return result;
                }
            }

            for (std::size_t k = 0; k < 2; ++k) {
                CHLXSprite2D& prototype = *m_apDecorationPrototypes[k];
                cell.abCompanionPresent[k] = true;
                // Only one picture per decoration exists; it is drawn whole, so the window origin
                // only records which tile it belongs to.
                prototype.m_sourceWindow.m_origin.Set(TileOffset(c), TileOffset(r), 0.0f);
                const float depth =
                    k == 0 ? HLX_GRID_MIRROR_SHADOW_DEPTH : HLX_GRID_MIRROR_BEVEL_DEPTH + CellDepthStep(c, r);
                result =
                    prototype.SetPosition(HLX_GRID_MIRROR_PICTURE_X - HLX_GRID_MIRROR_DECORATION_OFFSET + TileOffset(c),
                                          HLX_GRID_MIRROR_PICTURE_Y - HLX_GRID_MIRROR_DECORATION_OFFSET + TileOffset(r),
                                          depth, startTimeInMsec);
                CHLXSprite2D* decoration = nullptr;
                if (result.IsSuccess()) {
                    // Decorations are plain sprites and are drawn whole rather than through a
                    // source window.
                    result = m_pieces.InsertCopy(prototype, startTimeInMsec, false, false,
                                                 HLX_SPRITE_LIST_NOT_YET_ACTIVE, decoration);
                }
                if (!result.IsSuccess() || decoration == nullptr) {
                    return result;
                }
                cell.apCompanions[k] = decoration;
                if (drawNow) {
                    result = decoration->Blit(false, false, false, 0, 0, false, false);
                    if (!result.IsSuccess()) {
                        return result;
                    }
                }
            }
        }
    }
    m_bSolved = false;
    m_bForceClear = false;
    return result;
}

// ref_solved starts true and turns false only when a visible tile is still mirrored. Tiles hidden
// earlier, and tiles hidden in this same call, count as cleared, so the call that clears the last
// tile already reports solved.
CHLXResult CHLX5x5GridMirrorGame::UpdateGameboardDisplay(Board& ref_board, bool& ref_solved, bool force)
{
    if (!IsValid()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    ref_solved = true;
    bool soundPlayed = false;
    CHLXResult result = HLX_SUCCESS();
    for (auto& column : ref_board) {
        for (SHLXMiniGameBoardCell& cell : column) {
            CHLXSprite2D* tile = cell.pPiece;
            if (!IsVisible(tile)) {
                continue;
            }
            // Without force, a tile with any mirror bit set stays on the board.
            if (!force && (tile->m_ucFlagsB & kMirrorBits) != 0) {
                ref_solved = false;
                continue;
            }
            Hide(tile);
            tile->m_bEventPathClickSideChoosesMirroring = false;
            // However many tiles clear in one call, the sound plays at most once. A sound error is
            // kept, but the loop goes on hiding tiles.
            if (m_pGame != nullptr && !soundPlayed) {
                result.KeepFirstError(
                    m_pGame->PlaySoundEffect(HLX_GRID_MIRROR_TILE_CLEARED_SOUND, HLX_GRID_MIRROR_TILE_CLEARED_VOLUME));
                soundPlayed = true;
            }
            for (CHLXSprite2D* decoration : cell.apCompanions) {
                Hide(decoration);
            }
        }
    }
    return result;
}

CHLXResult CHLX5x5GridMirrorGame::OnTimeSlice(bool& ref_solved)
{
    bool solved = false;
    // The force flag is used once and then dropped, so ForceClear affects a single slice.
    const CHLXResult result = UpdateGameboardDisplay(m_board, solved, m_bForceClear);
    m_bForceClear = false;
    // Solved is latched only on a successful call. If the sound fails, the tiles are still hidden,
    // so the next slice finds none visible and reports solved.
    m_bSolved = m_bSolved || (result.IsSuccess() && solved);
    ref_solved = m_bSolved;
    return result;
}

CHLXResult CHLX5x5GridMirrorGame::HandleClick(const kit::EventRecord* event)
{
    if (!IsValid()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    return m_pieces.RouteClick(event);
}

CHLXResult CHLX5x5GridMirrorGame::TearDown()
{
    // The pieces go first: their teardown removes the copies from the sprite manager and destroys
    // the prototypes. The board pointers and prototype pointers are cleared after that, and the
    // puzzle picture, the tile prototype's image source, is released last.
    const CHLXResult result = m_pieces.TearDown();
    m_board = Board{};
    m_pTilePrototype = nullptr;
    m_apDecorationPrototypes = {};
    m_pPuzzlePicture.reset();
    return result;
}
