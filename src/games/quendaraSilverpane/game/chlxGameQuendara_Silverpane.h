#pragma once
// CHLXGame_Quendara_Silverpane: the concrete game on the framework. Every screen is a level; this
// class loads and unloads them, runs the game's time slice and turns pointer and key events into
// game actions.
//
// Split by concern (game/):
//   chlxGameQuendara_Silverpane.cpp         construction, Initialize, Close, the framework overrides,
//                                            time slice, pointer and key handlers
//   chlxGameQuendara_SilverpaneFlow.cpp     level flow: make a level current and load it, unload it,
//                                            move on to the next; hand-overs to the later screens
//   chlxGameQuendara_SilverpaneScreens.cpp  entry points of the start screens, the end screens
//   chlxGameQuendara_SilverpaneButtons.cpp  the game's overlay button activation: play states, the
//                                            play-mode question, level statistics, informational messages
//   chlxGameQuendara_SilverpaneClicks.cpp   what a click means on each screen (menu and overlay buttons)
//   chlxGameQuendara_SilverpanePlay.cpp     thin entry points of the play scene and the progress map
//   chlxGameQuendara_SilverpaneVisits.cpp   the level by scene visits
//   chlxGameQuendara_SilverpaneScenes.cpp   the current player's record of each scene
// The screens are classes of their own under screens/<screen>/, owned here; this class keeps thin
// entry points that hand over to them. Add their members as a group of their own below.
#include "chlxGame.h"
#include "hlxQuendara_Silverpane_defines.h"
#include "rules/hlxBlockRules.h"
#include "story/hlxStoryData.h"

#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

class CHLXJournalBook;
class CHLXPlayScene;
class CHLXProgressMap;
class CHLXRiddleScreen;
class CHLXStartScreens;
struct HLXSceneVisitLookups;
class CHLXScoresScreen;

// The two next-level override fields hold this when no override is set.
constexpr std::int32_t HLX_NO_NEXT_LEVEL_OVERRIDE = std::numeric_limits<std::int32_t>::max();

class CHLXGame_Quendara_Silverpane : public CHLXGame {
public:
    using EventCallback = std::function<bool(kit::EventRecord&)>;

    CHLXGame_Quendara_Silverpane();
    ~CHLXGame_Quendara_Silverpane() override;

    using CHLXGame::Initialize;
    // Runs the framework's Initialize with the game's parameters, then hands `callback` to the window.
    // A random seed makes the run repeat (bots, screenshots, bug reports); none: the clock's.
    CHLXResult Initialize(bool bFullScreen, EventCallback callback,
                          std::optional<std::uint32_t> randomSeed = std::nullopt);

    // Framework overrides.
    CHLXResult Close(bool bWriteSettings) override;
    std::int32_t GetNextGameLevel(bool& ref_bResumeSet) override;
    CHLXResult OnMouseWheelChange(kit::EventRecord* pEvent) override;
    CHLXResult OnEraseBackground(kit::EventRecord* pEvent, bool& ref_bHandled) override;
    CHLXResult OnCloseRequest(kit::EventRecord* pEvent, bool& ref_bAllowClose) override;
    CHLXResult ReloadAllResources(std::uint32_t uiGameTime, bool bFlag) override;
    CHLXResult Reload1orMoreActiveBackgroundScreenOverlayMessages() override;

    // Called directly by the main loop and the window-event handling.
    CHLXResult OnTimeSlice(std::uint32_t uiGameTime);
    CHLXResult OnMouseButtonDown(kit::EventRecord* pEvent, std::int32_t iLevel) override;
    CHLXResult OnMouseMove(kit::EventRecord* pEvent, std::int32_t iLevel) override;
    // A mouse button let go: a dragged options slider stays where it is.
    void OnMouseButtonReleased();
    // While an options slider is held, the volume follows the pointer.
    CHLXResult FollowHeldSlider(int iX);
    // Sound 29 when the pointer comes onto a button (any screen, any message).
    void PlayHoverSoundOnANewButton(int iX, int iY);
    CHLXResult OnKeyPressed(kit::EventRecord* pEvent, std::int32_t iLevel);
    // The close operation of the main loop: asks the framework, and loads the quit screen when it closes.
    CHLXResult CloseOnRequest(bool& ref_bClosed);

    // ---- Level flow (chlxGameQuendara_SilverpaneFlow.cpp) ----------------------------------------
    // Makes a level current and builds its screen; every jump to a screen goes through here.
    CHLXResult SetCurrentLevelAndLoad(std::int32_t iLevel, bool bShowLoading, bool bMenuArgument);
    CHLXResult LoadNextGameLevel(bool bStopMusic, bool bUnloadArgument);
    CHLXResult UnloadCurrentGameLevel(bool bSave, bool bFlag, bool bStopMusic);
    // ---- The journal (screens/journal) and the riddle screens (screens/riddles) ----------------
    CHLXResult LoadRiddleScreenLevelN(std::int32_t iLevel);
    // The page of page level a before level b: play state 3 while it shows, else 5.
    CHLXResult ShowJournalPageBeforeLevelIfDue(std::int32_t iPageLevel, std::int32_t iLevel, std::uint32_t uiGameTime,
                                               bool& ref_bShown);
    // The journal on the current level + the kept page offset, first moved by a page button.
    CHLXResult OpenTheBookJournalScreenOverlayMessage(bool bPlayPageSound, bool bForward);
    CHLXResult SetUpDisplayPageInBook(std::int32_t iPageLevel, std::int32_t iLevel, bool bPlainText,
                                      bool bPresentOverOverlay, bool& ref_bShown);
    CHLXResult EliminateAllSlashMarkSpritesButKeepCol1Row1AndCol1Row2AndChangeTheirText(std::uint32_t uiGameTime,
                                                                                        std::uint32_t uiSceneUID,
                                                                                        const std::string& text);
    CHLXJournalBook& GetJournalBook() { return *m_pJournalBook; }
    CHLXRiddleScreen& GetRiddleScreen() { return *m_pRiddleScreen; }

    // ---- Start and end screens (chlxGameQuendara_SilverpaneScreens.cpp) --------------------------
    CHLXResult LoadSplashScreen();
    CHLXResult LoadTitleScreen(bool bUnused);
    CHLXResult LoadMenuScreen(bool bMenuArgument);
    CHLXResult UnloadMenuScreen();
    CHLXResult LoadHighScoresScreen();
    CHLXResult LoadStatisticsScreen();
    CHLXResult LoadCreditsScreen();
    // Only HLX_LEVEL_INTRO is a valid intro level (0xEE00002B for the others, 0xEE000014 outside).
    CHLXResult LoadIntroScreenLevelN(std::int32_t iLevel, bool bForceMusic);
    CHLXResult UnloadIntroScreenLevelN(std::int32_t iLevel);
    CHLXResult LoadGameQuitByUserScreen();
    CHLXResult LoadGameOverScreen();
    CHLXResult LoadGameCompletedScreen();
    CHLXResult LoadGameCompletedAndStartingNewGame(std::uint32_t uiGameTime);
    // Empties the sprite lists and releases the start screens' common objects (the menu buttons).
    CHLXResult CleanupCommonScreenObjects();
    // Starts the menu music unless it plays (or always, with bForce), at the player's volume.
    CHLXResult PlayMenuMusic(bool bForce);
    const CHLXStartScreens& GetStartScreens() const { return *m_pStartScreens; }
    const CHLXScoresScreen& GetScoresScreen() const { return *m_pScoresScreen; }

    // ---- Buttons, modes and ranks (chlxGameQuendara_SilverpaneButtons.cpp) -----------------------
    // The game's answer to an overlay button (clicked or typed); it hides the framework's version,
    // which it runs for the buttons it takes. The game's own handlers call this one.
    CHLXResult OnHLXScreenOverlayMessageButtonActivation(std::uint32_t uiButtonID);
    // A click on Original Scenes or Mirrored Scenes while the version question waits.
    CHLXResult ChooseVersionToPlay(std::uint32_t uiButtonID);
    CHLXResult ShowInformationalMessage(std::uint32_t uiGameTime, bool bShardBoxHint, bool bTooManyTokens);
    // The current scene is shown mirrored left to right (chosen by SetCurrentLevelAndLoad).
    bool AreScenesMirrored() const { return m_flow.bMirroredScenes; }
    std::int32_t GetJournalPage() const { return m_flow.iJournalPage; }

    // Level rules handed to the framework.
    static bool IsDifferencesLevel(std::int32_t iLevel) { return HLXIsDifferencesLevel(iLevel); }
    static std::uint32_t GetSceneUIDOfLevel(std::int32_t iLevel);

    // ---- Play levels (screens/play) and the progress map (screens/map) -------------------------
    CHLXResult LoadMainPlayScreenLevelN(std::int32_t iLevel, bool bMirrored, bool bShowLoading);
    CHLXResult UnloadMainPlayScreenLevelN(std::int32_t iLevel, bool bSave, bool bFlag);
    using CHLXGame::DisplayTheScore;
    // Score, differences left or the final room's stage on the play level's text sprites.
    CHLXResult DisplayTheScore(bool bLastOfBlock, std::int32_t iLevel);
    CHLXResult HandleGoingToProgressMapRoom(std::uint32_t uiGameTime, bool bRestartMusic, bool bClearScreen,
                                            bool bAlreadyUnloaded);
    CHLXResult LoadProgressMapRoom(bool bRestartMusic, std::int32_t& ref_iMapOffset, bool bClearScreen);
    // The level the player's scene visits stand for (HLX_NO_VALUE when not ready), and the next.
    std::int32_t GetCurrentGameLevelBasedOnSceneVisits(std::int32_t& ref_iNextLevel);
    std::int32_t GetNextGameLevelBasedOnSceneVisits(bool& ref_bBlockFinished, bool bIncludeDifferencesLevel);
    // What the level-by-visits rules read of the game: the scene of a level, the player's visits.
    HLXSceneVisitLookups SceneVisitLookups() const;
    // The player left a play level for the menu during this run.
    bool IsReturningToMenu() const { return m_flow.bReturnToMenu; }
    std::int32_t GetLevelBasedOnSceneVisits() const { return m_iLevelBasedOnSceneVisits; }
    void SetLevelBasedOnSceneVisits(std::int32_t iLevel) { m_iLevelBasedOnSceneVisits = iLevel; }
    // The current player's record of a scene (0 without a player or record): the visit number
    // (0 never, 1 after the first visit, 2 after the second) and the collected mask (bit 0 the
    // 0x20 kind, bit 1 the box kind, bit 2 the portrait kind).
    std::uint32_t GetSceneVisitNumber(std::uint32_t uiSceneUID) const;
    std::uint32_t GetSceneCollectedMask(std::uint32_t uiSceneUID) const;
    // Both make the record when the scene has none (false: no player or no free record). Visit
    // numbers go up to HLX_BONUS_VISIT_NUMBER, the bonus search after the scene's two visits.
    bool SetSceneVisitNumber(std::uint32_t uiSceneUID, std::uint32_t uiVisitNumber);
    bool AddToSceneCollectedMask(std::uint32_t uiSceneUID, std::uint32_t uiBits);
    bool RegisterScene(std::uint32_t uiSceneUID);
    CHLXPlayScene& GetPlayScene() { return *m_pPlayScene; }
    CHLXProgressMap& GetProgressMap() { return *m_pProgressMap; }

    std::int32_t GetPlayState() const { return m_iPlayState; }
    void SetPlayState(std::int32_t iPlayState) { m_iPlayState = iPlayState; }
    bool IsJournalBookOpen() const { return m_bJournalBookOpen; }
    void GetLastPointerPosition(int& ref_iX, int& ref_iY) const
    {
        ref_iX = m_iLastPointerX;
        ref_iY = m_iLastPointerY;
    }
    bool AreResourcesLoaded() const { return m_bResourcesLoaded; }

    const HLXStoryData& GetStoryData() const { return m_story; }

private:
    // Flow (chlxGameQuendara_SilverpaneFlow.cpp).
    CHLXResult LoadPlayLevelWithAScene(std::int32_t iLevel, bool bShowLoading);
    // Shows or hides the drawn pointer and its magnifying-glass twin (those that exist).
    void ShowDrawnPointers(bool bPointer, bool bMagnifyingGlass);
    // After a level is built: the system arrow when there is no drawn pointer or the player
    // prefers the system one, else the drawn pointer again.
    void ShowPointerAfterLoading();
    // Screens (chlxGameQuendara_SilverpaneScreens.cpp).
    CHLXResult LoadStartScreen(std::int32_t iLevel, CHLXResult (CHLXStartScreens::*load)());
    // Draws the screen as it stands, takes it as the background and fades it to black.
    CHLXResult FadeTheScreenOut(std::uint32_t uiDurationInMsec);
    // Buttons (chlxGameQuendara_SilverpaneButtons.cpp).
    CHLXResult ReopenChangePlayer();
    CHLXResult AskPlayModeAfterCompletion(std::uint32_t uiButtonID, std::uint32_t uiGameTime);
    bool IsMirroredVersionLocked(bool bAfterCompletion) const;
    CHLXResult AskForTheVersionToPlay(std::uint32_t uiGameTime, bool bAfterCompletion);
    CHLXResult ShowLevelStatistics(std::uint32_t uiGameTime);
    CHLXResult StepPlayState(std::uint32_t uiButtonID, std::uint32_t uiGameTime);
    CHLXResult StepTutorial(bool bSkip);
    CHLXResult TopUpHintTokens(std::uint32_t uiTokens);
    CHLXResult LeaveForTheMap(bool bSkip, std::uint32_t uiGameTime);
    CHLXResult GoOnFromTheMap(bool bSkip, std::uint32_t uiGameTime);
    // A click on one of the map's markers: its level is the one to load.
    CHLXResult ChooseMapLocation(std::uint32_t uiMarkerID);
    // The level by scene visits of the current level.
    std::int32_t LevelByVisits();
    // Clicks (chlxGameQuendara_SilverpaneClicks.cpp).
    CHLXResult OnButtonClicked(std::uint32_t uiButtonID);
    CHLXResult StartPlaying();
    CHLXResult GoToTheMenuFromOptions(std::uint32_t uiButtonID);
    CHLXResult SelectPlayerFromChangePlayer(std::uint32_t uiButtonID);
    CHLXResult TurnJournalPage(std::uint32_t uiButtonID);

    CHLXResult ReloadResourcesIfAsked(std::uint32_t uiGameTime);
    // Keeps the pointer position of an event, unless a pointer handler is already running.
    CHLXResult RecordPointerEvent(const kit::EventRecord* pEvent);
    // The sprite manager's answer to a click on the current screen: the identifier of the sprite
    // that took it (0: none; a click on the intro letter's empty page is Play).
    CHLXResult FindClickAnswer(const kit::EventRecord* pEvent, std::uint32_t& ref_uiAnswer);

    // ---- Play state and pointer handling ------------------------------------------------------
    std::int32_t m_iPlayState = HLX_PLAY_STATE_LEVEL_LOADED;
    bool m_bJournalBookOpen = false;
    bool m_bInsidePointerHandler = false;  // shared by the button, move and wheel handlers
    std::uint32_t m_uiHoveredButtonID = 0; // the button under the pointer, for the hover sound
    std::uint32_t m_uiHeldSliderID = 0;    // an options slider pressed and not let go yet
    int m_iLastPointerX = 0;
    int m_iLastPointerY = 0;

    // ---- Screens ------------------------------------------------------------------------------
    std::unique_ptr<CHLXPlayScene> m_pPlayScene;
    std::unique_ptr<CHLXProgressMap> m_pProgressMap;
    std::unique_ptr<CHLXJournalBook> m_pJournalBook;
    std::unique_ptr<CHLXRiddleScreen> m_pRiddleScreen;
    std::int32_t m_iLevelBasedOnSceneVisits = HLX_NO_VALUE;

    // ---- Resources ----------------------------------------------------------------------------
    bool m_bResourcesLoaded = true;
    bool m_bLevelEnded = false;
    std::unique_ptr<kit::Sample> m_pFarewellSound; // the game-over screen's sound

    // ---- Flow state ----------------------------------------------------------------------------
    struct SHLXFlowState {
        bool bMirroredScenes = false;
        std::int32_t iJournalPage = 0;
        bool bJournalOpenedByGame = false;
        std::array<std::int32_t, 2> aiNextLevelOverride = {HLX_NO_NEXT_LEVEL_OVERRIDE, HLX_NO_NEXT_LEVEL_OVERRIDE};
        bool bReturnToMenu = false;
        bool bChoosePlayModePending = false; // a new game after completion waits for its play mode
        bool bNewGameAfterCompletion = false;
        bool bTitleClicked = false;
        bool bPlayStarting = false; // the intro's Play was clicked; the first level is starting
        bool bStopMusicOnLevelEnd = true;
        std::int32_t iChosenLevel = HLX_NO_VALUE; // the level a map location leads to
    };
    SHLXFlowState m_flow;
    std::unique_ptr<CHLXStartScreens> m_pStartScreens;
    std::unique_ptr<CHLXScoresScreen> m_pScoresScreen;
    HLXStoryData m_story;
};
