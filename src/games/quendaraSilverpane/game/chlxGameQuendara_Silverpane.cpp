// CHLXGame_Quendara_Silverpane: construction, Initialize, Close, the framework overrides, the
// level flow, the game's time slice and its pointer and key handlers.
#include "chlxGameQuendara_Silverpane.h"

#include "chlxPlayer.h"
#include "chlxSpriteManager.h"
#include "hlxPlaySceneDefines.h"
#include "hlxToDo.h"
#include "screens/journal/chlxJournalBook.h"
#include "screens/map/chlxProgressMap.h"
#include "screens/play/chlxPlayScene.h"
#include "screens/riddles/chlxRiddleScreen.h"
#include "screens/scores/chlxScoresScreen.h"
#include "screens/start/chlxStartScreens.h"
#include "story/hlxSceneTable.h"

#include "kit/Clock.h"
#include "kit/Files.h"
#include "kit/Sample.h"
#include "kit/Window.h"

#include <memory>

namespace {
// The hover sound and its volume, both handed to PlaySoundEffect by PlayHoverSoundOnANewButton.
constexpr std::uint32_t kSoundButtonHover = 29;
constexpr int kSoundButtonHoverVolume = 50;
} // namespace

// Each of the six screen objects is made here and given the game itself, so Close and OnTimeSlice
// dereference them without a null check.
CHLXGame_Quendara_Silverpane::CHLXGame_Quendara_Silverpane()
    : CHLXGame(HLX_GAME_TITLE, HLX_GAME_CONTACT_TEXT, HLX_GAME_IMAGE_ROOT),
      m_pPlayScene(std::make_unique<CHLXPlayScene>(*this)), m_pProgressMap(std::make_unique<CHLXProgressMap>(*this)),
      m_pJournalBook(std::make_unique<CHLXJournalBook>(*this)),
      m_pRiddleScreen(std::make_unique<CHLXRiddleScreen>(*this)),
      m_pStartScreens(std::make_unique<CHLXStartScreens>(*this)),
      m_pScoresScreen(std::make_unique<CHLXScoresScreen>(*this))
{}

// Deleting the game object runs the full Close with settings writing asked for. The main module's
// Close relies on this: it only deletes the game.
CHLXGame_Quendara_Silverpane::~CHLXGame_Quendara_Silverpane()
{
    HLX_TO_DO("Need to ask user here if they want to save the current game, but it's not too big a deal because we "
              "save so many of their prior scores",
              3, HLX_NOTE_NO_LIMIT, nullptr);
    Close(true);
}

// Runs the framework's Initialize with this game's fixed screen, level, hint-token, overlay and
// pointer parameters, the two static level rules and the optional seed. Any non-success result is
// returned unchanged, alerts included, so HLXStartUp can still recognise another running copy.
CHLXResult CHLXGame_Quendara_Silverpane::Initialize(bool bFullScreen, EventCallback callback,
                                                    std::optional<std::uint32_t> randomSeed)
{
    const CHLXResult result = CHLXGame::Initialize({
        .iScreenWidth = HLX_GAME_SCREEN_WIDTH,
        .iScreenHeight = HLX_GAME_SCREEN_HEIGHT,
        .iColorDepth = HLX_GAME_COLOR_DEPTH,
        .bFullScreen = bFullScreen,
        .title = HLX_GAME_TITLE,
        .dataFolderName = HLX_GAME_DATA_FOLDER_NAME,
        .iShakeAreaWidth = HLX_GAME_SHAKE_AREA_WIDTH,
        .iShakeAreaHeight = HLX_GAME_SHAKE_AREA_HEIGHT,
        .iFirstLevel = HLX_GAME_FIRST_LEVEL,
        .iLevelsCount = HLX_GAME_LEVELS_COUNT,
        .uiHintTokenSlots = HLX_GAME_HINT_TOKEN_SLOTS,
        .uiHintTokenBaseID = HLX_GAME_HINT_TOKEN_BASE_ID,
        .fHintTokenCost = HLX_GAME_HINT_TOKEN_COST,
        .overlayLargePicture = HLX_GAME_OVERLAY_BACKGROUND_LARGE,
        .overlayExtraLargePicture = HLX_GAME_OVERLAY_BACKGROUND_EXTRA_LARGE,
        .iOverlayLargeWidth = HLX_GAME_OVERLAY_LARGE_WIDTH,
        .iOverlayLargeHeight = HLX_GAME_OVERLAY_LARGE_HEIGHT,
        .iOverlayExtraLargeWidth = HLX_GAME_OVERLAY_EXTRA_LARGE_WIDTH,
        .iOverlayExtraLargeHeight = HLX_GAME_OVERLAY_EXTRA_LARGE_HEIGHT,
        .cursorSpritePath = HLX_GAME_CURSOR_SPRITE,
        .mirrorCursorSpritePath = HLX_GAME_MIRROR_CURSOR_SPRITE,
        .pfnIsBlockEndLevel = &IsDifferencesLevel,
        .pfnLevelValue = &GetSceneUIDOfLevel,
        .randomSeed = randomSeed,
    });
    if (!result.IsSuccess()) {
        return result;
    }
    // A framework success that left no window still fails here, because the event callback has
    // nowhere to go.
    if (GetWindow() == nullptr) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    // From here the window's messages reach the callback. The story check after it can still fail,
    // and in that case the main module shuts down with the callback already attached.
    GetWindow()->setEventCallback(std::move(callback));
    // The story's prose is read and checked once, at start: a damaged file stops the game here,
    // naming the file, the line and the fault.
    return HLXLoadStoryData(m_story);
}

// The play state, flags, farewell sound, level by visits and flow state return to their defaults
// first. The order of the steps after that matters: the riddle pieces leave the sprite manager
// before the framework's Close empties its lists, and the play scene, map and start screens
// release their sprites only afterwards.
CHLXResult CHLXGame_Quendara_Silverpane::Close(bool bWriteSettings)
{
    // Screen pictures, machinery and scene sprites join this list with their screens.
    m_iPlayState = HLX_PLAY_STATE_NONE;
    m_bJournalBookOpen = false;
    m_bInsidePointerHandler = false;
    m_bLevelEnded = false;
    m_pFarewellSound.reset();
    m_iLevelBasedOnSceneVisits = HLX_NO_VALUE;
    m_flow = SHLXFlowState{};
    // The puzzles take their pieces out of the sprite manager while it still exists.
    m_pRiddleScreen->Unload();
    m_pJournalBook->ForgetPageBeforeLevel();
    // The framework's Close empties the sprite manager's lists first; the screens' sprites go after.
    const CHLXResult result = CHLXGame::Close(bWriteSettings);
    m_pPlayScene->ReleaseSprites();
    m_pProgressMap->ReleaseSprites();
    m_pStartScreens->Release();
    return result;
}

// The level-to-scene rule handed to the framework. A level outside the first-play-to-final range
// only raises a to-do note, and the scene table is still asked for it.
std::uint32_t CHLXGame_Quendara_Silverpane::GetSceneUIDOfLevel(std::int32_t iLevel)
{
    if (iLevel < HLX_LEVEL_FIRST_PLAY || iLevel > HLX_FINAL_LEVEL) {
        HLX_TO_DO("We should not get here under new progress scheme; game should be over", 4, HLX_NOTE_NO_LIMIT,
                  nullptr);
    }
    return HLXSceneUIDOfLevel(iLevel);
}

// ---- Framework overrides ------------------------------------------------------------------------

std::int32_t CHLXGame_Quendara_Silverpane::GetNextGameLevel(bool& ref_bResumeSet)
{
    return CHLXGame::GetNextGameLevel(ref_bResumeSet);
}

// m_bInsidePointerHandler is shared with the move and button handlers. A wheel event arriving
// while one of them runs is dropped with success instead of nesting. The flag is cleared after the
// framework's call whatever that call returns.
CHLXResult CHLXGame_Quendara_Silverpane::OnMouseWheelChange(kit::EventRecord* pEvent)
{
    if (m_bInsidePointerHandler) {
        return HLX_SUCCESS();
    }
    m_bInsidePointerHandler = true;
    const CHLXResult result = CHLXGame::OnMouseWheelChange(pEvent);
    m_bInsidePointerHandler = false;
    return result;
}

CHLXResult CHLXGame_Quendara_Silverpane::OnEraseBackground(kit::EventRecord* pEvent, bool& ref_bHandled)
{
    return CHLXGame::OnEraseBackground(pEvent, ref_bHandled);
}

CHLXResult CHLXGame_Quendara_Silverpane::OnCloseRequest(kit::EventRecord* pEvent, bool& ref_bAllowClose)
{
    return CHLXGame::OnCloseRequest(pEvent, ref_bAllowClose);
}

// Both arguments are ignored. The framework's reload runs later from ReloadResourcesIfAsked, with
// that slice's game time.
CHLXResult CHLXGame_Quendara_Silverpane::ReloadAllResources(std::uint32_t, bool)
{
    // The next time slice reloads them, between two frames.
    m_bResourcesLoaded = false;
    return HLX_SUCCESS();
}

CHLXResult CHLXGame_Quendara_Silverpane::Reload1orMoreActiveBackgroundScreenOverlayMessages()
{
    return PlaySoundEffect(3, 100);
}

// The flag is set to loaded before reloading, so a failed reload is not tried again each slice.
// All three steps run even after an earlier one fails, and KeepFirstError merges their results.
CHLXResult CHLXGame_Quendara_Silverpane::ReloadResourcesIfAsked(std::uint32_t uiGameTime)
{
    if (m_bResourcesLoaded) {
        return HLX_SUCCESS();
    }
    m_bResourcesLoaded = true;
    CHLXResult result = CHLXGame::ReloadAllResources(uiGameTime, false);
    result.KeepFirstError(LoadFonts());
    result.KeepFirstError(Reload1orMoreActiveBackgroundScreenOverlayMessages());
    return result;
}

// ---- Time slice ---------------------------------------------------------------------------------

CHLXResult CHLXGame_Quendara_Silverpane::OnTimeSlice(std::uint32_t uiGameTime)
{
    if (!IsReady()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    // A level ended (Play, the framework's level end, the map): on to the next one.
    if (m_bLevelEnded) {
        // The flag is cleared first so the hand-over happens once. A slice that hands over does
        // nothing else: the framework's slice is skipped.
        m_bLevelEnded = false;
        if (GetCurrentGameLevel() == HLX_LEVEL_GAME_COMPLETED && m_flow.bNewGameAfterCompletion) {
            return LoadGameCompletedAndStartingNewGame(uiGameTime);
        }
        // Back from the menu in the middle of a block: the map shows where the player stands.
        if (m_flow.bReturnToMenu) {
            bool finished = false;
            const std::int32_t next = GetNextGameLevel(finished);
            // The map is shown only when the next level is a play level in an unfinished block,
            // and is neither the first play level nor a differences level. Every other case loads
            // the next level directly.
            if (HLXIsPlayLevel(next) && !finished && next != HLX_LEVEL_FIRST_PLAY && !HLXIsDifferencesLevel(next)) {
                m_iPlayState = HLX_PLAY_STATE_LEAVE_FOR_MAP_FROM_NEXT_LEVEL;
                return HandleGoingToProgressMapRoom(uiGameTime, false, true, false);
            }
        }
        // bStopMusicOnLevelEnd is true unless the flow changed it.
        return LoadNextGameLevel(m_flow.bStopMusicOnLevelEnd, true);
    }
    // The level by visits is computed lazily. This happens when it was never set, or when it is 0
    // on any level but the menu; the next-level output is discarded. Close resets it to
    // HLX_NO_VALUE, so the first slice afterwards recomputes it.
    if (m_iLevelBasedOnSceneVisits == HLX_NO_VALUE ||
        (m_iLevelBasedOnSceneVisits == 0 && GetCurrentGameLevel() != HLX_LEVEL_MENU)) {
        std::int32_t nextByVisits = HLX_NO_VALUE;
        m_iLevelBasedOnSceneVisits = GetCurrentGameLevelBasedOnSceneVisits(nextByVisits);
    }
    // Resources are reloaded before the framework's slice draws anything. A reload error ends the
    // slice at once.
    const CHLXResult reloaded = ReloadResourcesIfAsked(uiGameTime);
    if (reloaded.IsError()) {
        return reloaded;
    }
    bool tooSoon = false;
    // The last slice time is read before the framework's slice runs, and is handed to the play
    // scene at the end.
    const std::uint32_t previousSlice = GetLastTimeSlice();
    CHLXResult result = CHLXGame::OnTimeSlice(uiGameTime, tooSoon, false, true);
    // When the framework reports the slice as too soon, or no sprite manager exists, the
    // framework's result is returned and no screen work is done.
    if (result.IsError() || tooSoon || GetSpriteManager() == nullptr) {
        return result;
    }
    // The order in which screens take the slice: the progress map, then non-play levels (which
    // stop here), then the riddle screen, else the journal page and the play scene.
    if (m_pProgressMap->IsShowing()) {
        return m_pProgressMap->OnTimeSlice(uiGameTime);
    }
    if (!HLXIsPlayLevel(GetCurrentGameLevel())) {
        return result;
    }
    const bool miniGamePhase = m_iPlayState == HLX_PLAY_STATE_MINI_GAME_RUNNING ||
                               m_iPlayState == HLX_PLAY_STATE_MINI_GAME_SOLVED ||
                               m_iPlayState == HLX_PLAY_STATE_MINI_GAME_REWARD;
    // The riddle screen takes the slice only in the three mini-game states and only when it is
    // loaded. A mini-game state with no riddle loaded falls through to the play scene.
    if (miniGamePhase && m_pRiddleScreen->IsLoaded()) {
        return m_pRiddleScreen->OnTimeSlice(uiGameTime);
    }
    // The page before the level stays on screen until the start button opens over it.
    if (m_iPlayState == HLX_PLAY_STATE_LEVEL_LOADED || m_iPlayState == HLX_PLAY_STATE_START_OVERLAY) {
        // No repaint happens while an overlay is open. The argument tells LEVEL_LOADED apart from
        // START_OVERLAY, and any other play state makes the journal forget the page.
        if (!IsOverlayMessageOpen()) {
            result = m_pJournalBook->RepaintPageBeforeLevel(m_iPlayState == HLX_PLAY_STATE_LEVEL_LOADED);
        }
    } else {
        m_pJournalBook->ForgetPageBeforeLevel();
    }
    // The play scene's error is kept only when the journal repaint had none.
    result.KeepFirstError(m_pPlayScene->OnTimeSlice(uiGameTime, previousSlice));
    return result;
}

// ---- Pointer and keys ---------------------------------------------------------------------------

CHLXResult CHLXGame_Quendara_Silverpane::RecordPointerEvent(const kit::EventRecord* pEvent)
{
    // A null event is an error. While a pointer handler runs, the outer event's coordinates are
    // kept rather than overwritten.
    if (pEvent == nullptr) {
        return HLX_RESULT(HLX_ERR_NULL);
    }
    if (m_bInsidePointerHandler) {
        return HLX_SUCCESS();
    }
    m_iLastPointerX = pEvent->x;
    m_iLastPointerY = pEvent->y;
    return HLX_SUCCESS();
}

CHLXResult CHLXGame_Quendara_Silverpane::OnMouseMove(kit::EventRecord* pEvent, std::int32_t)
{
    CHLXResult result = RecordPointerEvent(pEvent);
    if (result.IsSuccess()) {
        // The hover sound and the held slider follow every move on every screen. The play scene
        // gets the move only on play levels, with the map hidden and no handler already running.
        PlayHoverSoundOnANewButton(pEvent->x, pEvent->y);
        result = FollowHeldSlider(pEvent->x);
    }
    if (result.IsSuccess() && !m_bInsidePointerHandler && HLXIsPlayLevel(GetCurrentGameLevel()) &&
        !m_pProgressMap->IsShowing()) {
        m_bInsidePointerHandler = true;
        result = m_pPlayScene->OnMouseMove(pEvent);
        m_bInsidePointerHandler = false;
    }
    return result;
}

// Letting go of any button drops the held slider, so later moves no longer change a volume.
void CHLXGame_Quendara_Silverpane::OnMouseButtonReleased() { m_uiHeldSliderID = 0; }

CHLXResult CHLXGame_Quendara_Silverpane::FollowHeldSlider(int iX)
{
    // A held identifier whose overlay sprite cannot be found is cleared, so later moves skip the
    // lookup.
    const CHLXSprite2D* slider = m_uiHeldSliderID != 0 ? FindOverlaySprite(m_uiHeldSliderID) : nullptr;
    if (slider == nullptr) {
        m_uiHeldSliderID = 0;
        return HLX_SUCCESS();
    }
    // Only a new volume is set (the sound slider plays its test sound at each).
    const CHLXPlayer* player = GetCurrentPlayer();
    // The music slider compares against the player's music volume, and every other slider against
    // the sound-effects volume. Equal values set nothing, so small moves within one step do not
    // replay the test sound.
    const int volume = VolumeFromSliderPointer(iX, static_cast<int>(slider->m_uiFrameWidth));
    const int now = player == nullptr                           ? -1
                    : m_uiHeldSliderID == HLX_BUTTON_0000_057_A ? player->m_CurrentGame.m_ucMusicVolume
                                                                : player->m_CurrentGame.m_ucSoundEffectsVolume;
    return volume == now ? HLX_SUCCESS() : SetVolumeFromOptionsSlider(m_uiHeldSliderID, iX);
}

void CHLXGame_Quendara_Silverpane::PlayHoverSoundOnANewButton(int iX, int iY)
{
    // Every button answers the pointer coming onto it, on every screen and message alike.
    CHLXSprite2D* sprite = nullptr;
    bool specialFlag = false;
    std::uint32_t hovered = 0;
    // Only control sprites count as buttons; a failed lookup or a non-control sprite counts as 0.
    // Example: moving from button A onto A again stays silent, but A, then empty space, then A
    // plays the sound a second time.
    if (GetSpriteManager() != nullptr &&
        GetSpriteManager()->FindHighestZSpriteAtXYPoint(sprite, iX, iY, specialFlag, false).IsSuccess() &&
        sprite != nullptr && HLXIsControlSpriteID(sprite->m_uiSpriteID)) {
        hovered = sprite->m_uiSpriteID;
    }
    if (hovered != 0 && hovered != m_uiHoveredButtonID) {
        PlaySoundEffect(kSoundButtonHover, kSoundButtonHoverVolume);
    }
    m_uiHoveredButtonID = hovered;
}

// The framework's OnKeyPress turns the key into an action identifier. The checks then run in
// order: an error returns, Quit on the high scores goes to the menu, Quit elsewhere posts a close
// request to the window, and an open overlay takes the action as a button.
CHLXResult CHLXGame_Quendara_Silverpane::OnKeyPressed(kit::EventRecord* pEvent, std::int32_t iLevel)
{
    std::uint32_t action = 0;
    const CHLXResult result = OnKeyPress(pEvent, iLevel, action, false);
    if (result.IsError()) {
        return result;
    }
    // Escape closes the high scores rather than asking to quit.
    if (action == HLX_BUTTON_QUIT && GetCurrentGameLevel() == HLX_LEVEL_HIGH_SCORES && !IsOverlayMessageOpen()) {
        return SetCurrentLevelAndLoad(HLX_LEVEL_MENU, true, false);
    }
    if (action == HLX_BUTTON_QUIT && GetWindow() != nullptr) {
        GetWindow()->postCloseRequest();
        return result;
    }
    // With an overlay open a key is one of its buttons (Y, N, O, Return, ...), pressed as if clicked.
    if (action != 0 && IsOverlayMessageOpen()) {
        return OnHLXScreenOverlayMessageButtonActivation(action);
    }
    return result;
}

// The framework's OnClose is told whether the player is in a play scene: a play level with the
// state from SEARCHING to ALL_FOUND inclusive. Only a close without error loads the quit screen,
// and the main loop then ends on ref_bClosed.
CHLXResult CHLXGame_Quendara_Silverpane::CloseOnRequest(bool& ref_bClosed)
{
    const bool playScene = HLXIsPlayLevel(GetCurrentGameLevel()) && m_iPlayState >= HLX_PLAY_STATE_SEARCHING &&
                           m_iPlayState <= HLX_PLAY_STATE_ALL_FOUND;
    CHLXResult result = OnClose(ref_bClosed, playScene);
    if (ref_bClosed && !result.IsError()) {
        result = LoadGameQuitByUserScreen();
    }
    return result;
}
