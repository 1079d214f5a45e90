// CHLXRiddleScreen: building the riddle screen of a level (music, background, puzzle, Skip
// button, fade-in), taking it down again, and the clicks on it.
#include "screens/riddles/chlxRiddleScreen.h"

#include "chlx5x5GridMirrorGame.h"
#include "chlxGameQuendara_Silverpane.h"
#include "chlxSprite.h"
#include "chlxSpriteManager.h"
#include "chlxTriangleBlockMirrorsGame.h"
#include "hlxOverlayDefines.h"
#include "hlxRiddleDefines.h"
#include "screens/hlxScreenSpriteFile.h"

#include "kit/Files.h"
#include "kit/Picture.h"
#include "kit/Window.h"

// The screen holds a reference to the game, so the game must outlive it; every load, draw and
// sprite call goes through that reference.
CHLXRiddleScreen::CHLXRiddleScreen(CHLXGame_Quendara_Silverpane& game) : m_game(game) {}

CHLXRiddleScreen::~CHLXRiddleScreen() = default;

// The picture is loaded before the window is cleared, so a failed load returns with the previous
// frame left untouched.
CHLXResult CHLXRiddleScreen::DrawBackground(const char* pictureFile, bool bWithGridPicture)
{
    kit::Picture background;
    const CHLXResult loaded = HLXLoadScreenPicture(background, pictureFile);
    if (loaded.IsError()) {
        return loaded;
    }
    m_game.GetWindow()->clear(0x000000);
    background.blit(0.0f, 0.0f, static_cast<float>(background.width()), static_cast<float>(background.height()), 0.0f,
                    0.0f);
    // The intact grid picture is drawn only when the caller asks for it and the grid exists with a
    // picture; the triangle riddle always passes false.
    if (bWithGridPicture && m_pGrid != nullptr && m_pGrid->GetPuzzlePicture() != nullptr) {
        // The intact picture lies exactly under the tiles: each cleared tile shows its own part.
        const float side = static_cast<float>(HLX_GRID_MIRROR_SIZE * HLX_GRID_MIRROR_TILE_SIZE);
        m_pGrid->GetPuzzlePicture()->blit(0.0f, 0.0f, side, side, static_cast<float>(HLX_GRID_MIRROR_PICTURE_X),
                                          static_cast<float>(HLX_GRID_MIRROR_PICTURE_Y));
    }
    // The grab comes after all drawing, so the stored background holds the screen picture and any
    // grid picture together.
    return m_game.GrabBackgroundNoSprites(true, false);
}

CHLXResult CHLXRiddleScreen::PlaceSkipButton(std::uint32_t uiGameTime)
{
    // Every kind other than the triangle mirrors uses the grid's Skip position; m_riddle must
    // already hold this riddle, which is why the loader assigns it just before the call.
    const bool triangle = m_riddle.iKind == HLX_MINI_GAME_TRIANGLE_MIRRORS;
    const float x = static_cast<float>(triangle ? HLX_RIDDLE_SKIP_TRIANGLE_X : HLX_RIDDLE_SKIP_GRID_X);
    const float y = static_cast<float>(triangle ? HLX_RIDDLE_SKIP_TRIANGLE_Y : HLX_RIDDLE_SKIP_GRID_Y);
    m_pSkipButton = std::make_unique<CHLXSprite2D>();
    const CHLXResult result = HLXLoadScreenSpriteFile(*m_pSkipButton, m_game, HLX_BUTTON_SKIP, HLX_RIDDLE_SKIP_FILE, x,
                                                      y, HLX_RIDDLE_SKIP_DEPTH, uiGameTime);
    // On a failed load the button is dropped, so Unload finds no button and does not clear the
    // sprite lists on its account.
    if (result.IsError()) {
        m_pSkipButton.reset();
        return result;
    }
    bool sameZ = false;
    bool collided = false;
    // The manager gets a copy while m_pSkipButton stays as its prototype until Unload; sameZ and
    // collided are outputs not used here.
    return m_game.GetSpriteManager()->InsertSpriteAsCopy(m_pSkipButton.get(), uiGameTime, true, 0, HLX_BUTTON_SKIP,
                                                         sameZ, collided, false, false, false, false, false);
}

CHLXResult CHLXRiddleScreen::LoadRiddleScreenLevelN(std::int32_t iLevel)
{
    // The screen holds the pause while it builds; the flag goes on every way out.
    m_game.SetScreenHoldsPause(true);
    // The destructor runs on each return below, error or success, so the pause flag never stays
    // set.
    struct ReleasePause {
        CHLXGame_Quendara_Silverpane& game;
        ~ReleasePause() { game.SetScreenHoldsPause(false); }
    } releasePause{m_game};
    // If one of the two checks below fails, this result is dropped and only the check's error is
    // returned.
    CHLXResult result = m_game.SetCurrentGameLevel(iLevel, true, false);
    std::int32_t next = HLX_NO_VALUE;
    m_game.SetLevelBasedOnSceneVisits(m_game.GetCurrentGameLevelBasedOnSceneVisits(next));
    // A riddle needs a running game and a level that has one.
    if (!m_game.IsReady() || m_game.GetSpriteManager() == nullptr) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    // Accepted levels run from 1 to HLX_FINAL_LEVEL: iLevel equal to HLX_FINAL_LEVEL gives
    // HLX_FINAL_LEVEL - 1, which passes, while one more is rejected.
    if (iLevel - 1 >= HLX_FINAL_LEVEL || iLevel < 1) {
        return HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
    }
    // Whatever the last screen left goes first.
    result.KeepFirstError(Unload());
    result.KeepFirstError(m_game.CleanupCommonScreenObjects());
    if (result.IsError()) {
        return result;
    }
    m_game.RequestMusicChange(HLX_RIDDLE_MUSIC);
    std::uint32_t now = 0;
    // This single timestamp is shared by the puzzle, its sprites and the Skip button.
    result = m_game.GetGameTimeInMsec(now);
    if (result.IsError()) {
        return result;
    }
    // The level tables say which puzzle this riddle position holds.
    const HLXRiddleOfLevel riddle = HLXRiddleOfLevelFromTables(iLevel);
    if (riddle.iKind == HLX_MINI_GAME_NONE) {
        return HLX_RESULT(HLX_ERR_NOT_IMPLEMENTED);
    }
    const bool grid = riddle.iKind == HLX_MINI_GAME_GRID_MIRROR;
    // The index bound depends on the kind; any kind that is neither none nor the grid is handled
    // as the triangle.
    if (riddle.iIndex < 0 || riddle.iIndex >= (grid ? HLX_GRID_PICTURES_COUNT : HLX_TRIANGLE_LAYOUTS_COUNT)) {
        return HLX_RESULT(HLX_ERR_BEYOND_BOUNDS);
    }
    // These fields are reset only after every check has passed.
    m_iLevel = iLevel;
    m_bSkip = false;
    m_bSkipped = false;
    m_bRewardStarted = false;
    m_uiBonusTokens = 0;

    // Background, the grid picture under its tiles, the puzzle.
    if (grid) {
        m_pGrid = std::make_unique<CHLX5x5GridMirrorGame>(&m_game);
        result = m_pGrid->LoadPuzzle(HLX_GRID_PICTURES[riddle.iIndex], now);
        if (result.IsSuccess()) {
            result = DrawBackground(HLX_RIDDLE_GRID_BACKGROUND, true);
        }
        if (result.IsSuccess()) {
            result = m_pGrid->InitializeSprites(now, true);
            // The grid's piece count is its side squared, one piece per tile.
            m_uiPieceCount = static_cast<std::uint32_t>(HLX_GRID_MIRROR_SIZE * HLX_GRID_MIRROR_SIZE);
        }
    } else {
        // For the triangle riddle the background is drawn first and the board set up afterwards;
        // the piece count is read from the board.
        result = DrawBackground(HLX_RIDDLE_TRIANGLE_BACKGROUND, false);
        m_pTriangle = std::make_unique<CHLXTriangleBlockMirrorsGame>(&m_game);
        if (result.IsSuccess()) {
            result = m_pTriangle->SetUpBoard(static_cast<std::uint32_t>(riddle.iIndex), now);
            m_uiPieceCount = m_pTriangle->GetPieceCount();
        }
    }
    if (result.IsSuccess()) {
        m_riddle = riddle;
        result = PlaceSkipButton(now);
    }
    if (result.IsError()) {
        // A partly built puzzle is taken down again; Unload's own result is ignored so that the
        // first error is the one returned.
        Unload();
        return result;
    }
    // The screen fades in with its first frame.
    m_game.RequestFadeIn();
    return result;
}

CHLXResult CHLXRiddleScreen::Unload()
{
    CHLXResult result = HLX_SUCCESS();
    if (m_pGrid != nullptr) {
        result.KeepFirstError(m_pGrid->TearDown());
        m_pGrid.reset();
    }
    if (m_pTriangle != nullptr) {
        result.KeepFirstError(m_pTriangle->TearDown());
        m_pTriangle.reset();
    }
    // The screen's own prototypes go after their copies: the lists are emptied first.
    CHLXSpriteManager* manager = m_game.GetSpriteManager();
    // The sprite lists are cleared only when this screen placed a prototype, so that the copies go
    // before their prototypes are freed.
    if (manager != nullptr && (m_pSkipButton != nullptr || m_pHintTokenTemplate != nullptr)) {
        result.KeepFirstError(manager->ClearAllSpriteLists());
    }
    if (m_pHintTokenTemplate != nullptr) {
        // The game's pointer to the token template is cleared before the template itself is
        // released.
        m_game.SetHintTokenTemplate(nullptr);
    }
    m_pSkipButton.reset();
    m_pHintTokenTemplate.reset();
    m_riddle = {};
    m_uiPieceCount = 0;
    m_bSkip = false;
    return result;
}

CHLXResult CHLXRiddleScreen::FindClickAnswer(const kit::EventRecord* pEvent, std::uint32_t& ref_uiAnswer)
{
    // The answer starts at 0, so the early return below leaves it at 0.
    ref_uiAnswer = 0;
    CHLXSpriteManager* manager = m_game.GetSpriteManager();
    if (manager == nullptr) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    std::uint32_t goalID = 0;
    CHLXLocation4D location;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::int32_t placementValue = 0;
    // The piece hit turns by its own click reaction; a button answers with its identifier.
    return manager->HandleMiniGameScreenClick(pEvent, ref_uiAnswer, goalID, location, width, height, placementValue,
                                              false);
}
