#pragma once
// CHLXGame: the framework's game object. One per process; the concrete game derives from it.
// It owns the kit window, input, fonts, sounds, music, the two full-screen background graphics
// with their pixel copies, and the flags shared by the main loop, the window callback, the
// clock and the dialogs.
//
// The class is split by concern:
//   chlxGame.cpp            construction, Initialize, Close
//   chlxGameResources.cpp   fonts, sound effects, music, reloads, file lookup, clear screen, readiness
//   chlxGameClock.cpp       game clock, pause, slow motion, the framework's time slice
//   chlxGameBackground.cpp  background graphics without sprites and their rebuild after device loss
//   chlxGameInput.cpp       key, wheel and close handling, system pointer
//   chlxGameLevels.cpp      current level, next level, unique sprite identifiers
//   chlxGamePlayers.cpp     players and the settings-and-players file
//   chlxGameOverlay.cpp     overlay messages (panel, buttons, text), button activation
//   chlxGameOverlayLayout.cpp  the messages' geometry (hlxOverlayLayout.h)
//   chlxGameDialogs.cpp     pause, options, name entry, delete confirmation, loading screen
//   chlxGameSprites.cpp     the sprite manager, drawn cursors, what the manager asks of the game
//   chlxGameText.cpp        one-line text and the face chosen by size
//   chlxGameEffects.cpp     shake, zoom, fade, lines and rectangles, bling highlights
//   chlxGamePlacement.cpp   object lines of the placement files and the counted special objects
// Each group of members below names the file that owns it; add members to the group of your
// concern (or a new group) rather than in between.
#include "hlxError.h"
#include "hlxHiddenObjectPlacement.h"
#include "chlxPlayerRoster.h"
#include "chlxSprite.h"
#include "hlxGameFrameworkDefines.h"
#include "hlxGameInitOptions.h"
#include "chlxLocation4D.h"
#include "chlxOverlayButtonPrototypes.h"
#include "chlxVector3D.h"
#include "hlxOverlayLayout.h"
#include "hlxOverlayLayoutElement.h"
#include "hlxOverlayMessageOptions.h"
#include "hlxSaveOptions.h"
#include "hlxTutorialArrow.h"

#include "kit/Event.h"
#include "kit/Input.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kit {
class Window;
class Picture;
class TextFace;
class Sample;
class MusicStream;
class Instance;
} // namespace kit

class CHLXSprite2D;
class CHLXSpriteManager;

class CHLXGame {
public:
    // With no contact text the support address is used. The outcome of construction is kept in
    // GetConstructorResult().
    CHLXGame(const char* title, const char* contactText, const char* imageRootFolder);
    virtual ~CHLXGame();
    CHLXGame(const CHLXGame&) = delete;
    CHLXGame& operator=(const CHLXGame&) = delete;

    // ---- Virtual operations, in the framework's slot order ------------------------------------
    // Opens the window and loads everything the game needs (hlxGameInitOptions.h names the options).
    virtual CHLXResult Initialize(const HLXGameInitOptions& options);
    // The positional form of the same, in the described parameter order; the three settings and
    // the byte nothing reads are accepted and dropped (the nonzero setting must still be nonzero).
    CHLXResult Initialize(int iScreenWidth, int iScreenHeight, int iColorDepth, bool bFullScreen, const char* title,
                          const char* dataFolderName, bool bUseUserDataFolder, int iNonZeroSetting, int, int,
                          int iShakeAreaWidth, int iShakeAreaHeight, std::int32_t iFirstLevel,
                          std::int32_t iLevelsCount, std::uint32_t, std::uint32_t uiHintTokenSlots,
                          std::uint32_t uiHintTokenBaseID, std::uint32_t, float fHintTokenCost,
                          int iSpriteManagerParameter, bool bSpriteManagerFlagA, bool bSpriteManagerFlagB,
                          const char* overlayBackgroundLargePath, const char* overlayBackgroundExtraLargePath,
                          int iOverlayLayoutA, int iOverlayLayoutB, int iOverlayLayoutC, int iOverlayLayoutD,
                          std::uint8_t, const char* cursorSpritePath, const char* mirrorCursorSpritePath,
                          bool bMirrorCursorHorizontally, HLXLevelTestCallback pfnIsBlockEndLevel,
                          HLXLevelValueCallback pfnLevelValue);
    virtual CHLXResult Close(bool bWriteSettings);
    virtual std::int32_t GetNextGameLevel(bool& ref_bResumeSet);
    virtual CHLXResult OnMouseButtonDown(kit::EventRecord* pEvent, std::int32_t iLevel);
    virtual CHLXResult OnMouseButtonUp(kit::EventRecord* pEvent, std::int32_t iLevel);
    virtual CHLXResult OnMouseMove(kit::EventRecord* pEvent, std::int32_t iLevel);
    virtual CHLXResult OnKeyPress(kit::EventRecord* pEvent, std::int32_t iLevel, std::uint32_t& ref_uiAction,
                                  bool bActNow);
    virtual CHLXResult OnMouseWheelChange(kit::EventRecord* pEvent);
    virtual CHLXResult OnEraseBackground(kit::EventRecord* pEvent, bool& ref_bHandled);
    virtual CHLXResult OnCloseRequest(kit::EventRecord* pEvent, bool& ref_bAllowClose);
    virtual CHLXResult OnClose(bool& ref_bClosed, bool bPlaySceneActive);
    // The level score (or bAsNumber false: as a time) into the score display sprite's description.
    virtual CHLXResult DisplayTheScore(bool bAsNumber, bool bSecondDisplay, bool bUpdateFirstDisplay,
                                       std::int32_t iLevel);
    virtual CHLXResult ReloadAllResources(std::uint32_t uiGameTime, bool bFlag);
    virtual CHLXResult Reload1orMoreActiveBackgroundScreenOverlayMessages();

    // ---- Resources (chlxGameResources.cpp) -----------------------------------------------------
    CHLXResult LoadFonts();
    CHLXResult LoadSoundEffects(std::uint32_t uiFirst, std::uint32_t uiLast);
    CHLXResult PlaySoundEffect(std::uint32_t uiIndex, int iVolumePercent);
    CHLXResult UseAlternatePathIfFileNotFound(std::string& ref_strPath, const std::string& fileName,
                                              const std::string& alternateFolder, bool& ref_bFound);
    CHLXResult ClearScreen(std::uint32_t uiRgb, bool bPresent);
    // Initialised, with window, input, backgrounds and (unless excluded) fonts, and a valid player.
    bool IsReady(bool bExcludeFonts = false) const;
    // As IsReady, also accepting the player index one past the last player (a player being made).
    bool IsReadyLoose(bool bExcludeFonts = false) const;
    // The sound-effects table: file name of effect 1-42 (null outside).
    static const char* SoundEffectFileName(std::uint32_t uiIndex);
    // Applies the current player's music and sound-effect volumes to the kit.
    void ApplyPlayerVolumesToKit();
    // Plays a track (game path) at once, looping, at the player's music volume; a track already
    // playing goes on unless bRestart. A file that does not open is HLX_ERR_LOAD_AUDIO naming it.
    CHLXResult PlayMusic(const std::string& musicFilePath, bool bRestart = false);
    void StopMusic();
    bool IsMusicPlaying() const;

    // ---- Clock, pause, slow motion, time slice (chlxGameClock.cpp) -------------------------------
    CHLXResult GetGameTimeInMsec(std::uint32_t& ref_uiGameTime);
    CHLXResult OnTimeSlice(std::uint32_t uiNow, bool& ref_bTooSoon, bool bUseTarget, bool bPresent);
    CHLXResult Pause(bool bPauseTheMusic, bool bShowThePauseMessage);
    CHLXResult Resume();
    CHLXResult BeginSlowMotionClockSpeed(float fFactor, std::uint32_t uiDurationInMsec);
    CHLXResult ResumeNormalClockSpeed(std::uint32_t uiGameTime);
    // The game class asks for these; the next running slice carries them out (the music fades over).
    void RequestMusicChange(const std::string& musicFilePath);
    void RequestFadeIn() { m_bFadeInRequested = true; }

    // ---- Background graphics without sprites (chlxGameBackground.cpp) ----------------------------
    CHLXResult GrabBackgroundNoSprites(bool bForce, bool bForOverlay);
    CHLXResult BlitBackgroundNoSprites(bool bForce, bool bForOverlay);
    CHLXResult CheckIfBackBufferNeedsRebuildAndRebuildIfSo(bool bForOverlay);

    // ---- Input (chlxGameInput.cpp) -------------------------------------------------------------
    void ShowSystemPointer(bool bShow, bool bLeaveDrawnCursor);
    void RestoreGameCursor();
    void EndMouseDrag();

    // ---- Levels (chlxGameLevels.cpp) -----------------------------------------------------------
    CHLXResult SetCurrentGameLevel(std::int32_t iLevel, bool bClearScreen, bool bShowLoadingScreen);
    CHLXResult CreateUniqueSpriteID(std::uint32_t& ref_uiID);
    bool IsKnownGameLevel(std::int32_t iLevel) const;

    // ---- Input (chlxGameInput.cpp) -------------------------------------------------------------
    // Switches the window; a desktop below 1024 x 768 cannot hold a window: back to full screen.
    CHLXResult ToggleFullScreen(bool bFullScreenWanted);
    // One depth unit per wheel notch (120), ten with Control; Shift brings the sprite nearer.
    CHLXResult HandleMouseDraggedObjectZChange(CHLXSprite2D* pSprite, int iWheelDelta);
    // 0 arrow, 1 vertical and 2 horizontal resize, 3-6 poses of the drawn pointer. Answers
    // whether a new shape was taken (the next set-cursor message applies it).
    bool SetCursorShape(std::uint32_t uiCursorType);
    // Hover feedback through the system pointer's shape, shown at once; a player who plays with
    // the drawn pointer keeps it unchanged.
    void SetSystemPointerShape(kit::CursorShape shape);
    std::uint32_t GetCursorType() const { return m_uiCursorType; }
    const CHLXLocation4D& GetDragLocation() const { return m_dragLocation; }

    // ---- Levels, score and hint tokens (chlxGameLevels.cpp) -------------------------------------
    CHLXResult SetJustFinishedAMultiSceneBlock(bool bFinished, std::int32_t iLevel, bool bSaveNow,
                                               std::int32_t iBlockLength);
    CHLXResult OnClosingCurrentGameLevel(const HLXLevelCloseOptions& options);
    CHLXResult OnClosingCurrentGameLevel(bool bSave, bool bRememberedFlag, bool bSaveProgress, bool bUpdateBest,
                                         bool bMarkScene, std::uint32_t uiSceneKey);
    CHLXResult ScorePoints(std::int32_t iPoints);
    CHLXResult ClearLevelScoreToStartNewLevel();
    CHLXResult ClearLevelScoreDueToRestartingOfLevel();
    CHLXResult ClearGameScenePlayerAccomplishments(std::uint32_t uiSceneKey, bool bAlsoFlags);
    // The text DisplayTheScore shows for a value.
    static std::string FormatScore(std::int32_t iValue, bool bAsNumber);
    // Adds to the earnings; a full token's worth fills the first empty slot (one per call).
    CHLXResult AddToHintTokensEarnings(std::uint32_t uiTimeInMsec, float fAmount, bool bPlaySound, int iOffsetX,
                                       int iOffsetY,
                                       const std::array<CHLXVector3D, HLX_MAX_HINT_TOKEN_SLOTS>& tokenPositions,
                                       std::uint32_t& ref_uiNewTokenID);
    CHLXResult GenerateHintToken(std::uint32_t uiTimeInMsec, std::uint32_t uiSlot, int iX, int iY,
                                 std::uint32_t& ref_uiTokenID, std::uint32_t uiSound);
    float GetHintTokenEarnings() const { return m_fHintTokenEarnings; }
    void SetHintTokenEarnings(float fEarnings) { m_fHintTokenEarnings = fEarnings; }
    float GetHintTokenCost() const { return m_fHintTokenCost; }
    const std::array<std::uint32_t, HLX_MAX_HINT_TOKEN_SLOTS>& GetHintTokenSlots() const { return m_auiHintTokenSlots; }
    void ClearHintTokenSlot(std::uint32_t uiSlot);
    std::uint32_t CountHeldHintTokens() const;
    // Sprites the game class loads: the token copied for every hint token, the score display.
    void SetHintTokenTemplate(CHLXSprite2D* pTemplate) { m_pHintTokenTemplate = pTemplate; }
    bool HasHintTokenTemplate() const { return m_pHintTokenTemplate != nullptr; }
    void SetScoreDisplaySprite(CHLXSprite2D* pSprite) { m_pScoreDisplaySprite = pSprite; }
    void SetScoreDisplayOn(bool bOn) { m_bScoreDisplayOn = bOn; }
    bool IsGameCompleted() const { return m_bGameCompleted; }
    // The last block is behind the player; it stays so for the rest of the run.
    void MarkGameCompleted() { m_bGameCompleted = true; }
    std::uint32_t GetBlockTimeLimitInSeconds() const { return m_uiBlockTimeLimitInSeconds; }
    void SetBlockTimeLimitInSeconds(std::uint32_t uiSeconds) { m_uiBlockTimeLimitInSeconds = uiSeconds; }

    // ---- Overlay messages (chlxGameOverlay.cpp) -------------------------------------------------
    // A panel over the frozen scene with laid-out text, up to two buttons, an illustration and an
    // arrow; it stays until one of its buttons is activated. One at a time.
    CHLXResult HLXScreenOverlayMessage(const HLXOverlayMessageOptions& options);
    // Paints one element: into a new overlay (bNewOverlay) or into the one that is open.
    CHLXResult HLXScreenOverlayMessagesWithLayoutControl(const HLXOverlayLayoutElement& element,
                                                         const HLXOverlayLayoutOptions& options);
    // The positional forms of the two, in the described argument order (a picture that cannot be
    // loaded, such as HLX_OVERLAY_NO_PICTURE, gives the drawn frame). New code uses the named forms.
    CHLXResult HLXScreenOverlayMessage(const char* text, std::uint32_t uiStartTimeInMsec, const char* picture,
                                       bool bCentred, std::int32_t iWidth, std::int32_t iHeight, std::int32_t iOffsetX,
                                       std::int32_t iOffsetY, std::int32_t iFontSize, std::uint32_t uiFirstButtonID,
                                       std::uint32_t uiSecondButtonID, std::int32_t iCloseDelayInMsec,
                                       CHLXSprite2D* pIllustration, bool bQuoteDescription, bool bWrap,
                                       const HLXTutorialArrow* pArrow, std::uint32_t uiPauseOption,
                                       bool bClearOverlaySprites, bool bIllustrationAtSide, float fRed, float fGreen,
                                       float fBlue, float fAlpha, bool bFirstButtonOutside, const char* firstLabel,
                                       const char* secondLabel);
    CHLXResult HLXScreenOverlayMessagesWithLayoutControl(const HLXOverlayLayoutElement& element,
                                                         std::uint32_t uiStartTimeInMsec, bool bPresentNow,
                                                         bool bNewOverlay, std::uint32_t uiPauseOption,
                                                         bool bClearOverlaySprites);
    // The framework's answer to a button: closes the overlay and resumes; answers the quit prompt.
    CHLXResult OnHLXScreenOverlayMessageButtonActivation(std::uint32_t uiButtonID);
    CHLXOverlayButtonPrototypes& GetOverlayButtonPrototypes() { return m_overlayButtons; }
    const CHLXOverlayButtonPrototypes& GetOverlayButtonPrototypes() const { return m_overlayButtons; }
    // The play scene's arrow sprite (not owned; null when the scene is gone).
    void SetTutorialArrowPrototype(CHLXSprite2D* pSprite) { m_pTutorialArrowPrototype = pSprite; }
    const HLXTutorialArrow& GetTutorialArrow() const { return m_tutorialArrow; }
    std::int32_t GetTutorialArrowTargetID() const { return m_iTutorialArrowTargetID; }
    const std::string& GetCurrentOverlayText() const { return m_strCurrentOverlayText; }
    // A one-shot request: the next plain message draws its picture without blending.
    void DrawNextOverlayPictureOpaque() { m_bOverlayPictureBlend = false; }
    bool IsOverlayPictureBlendOn() const { return m_bOverlayPictureBlend; }
    // A copy in the overlay list (null when there is none).
    CHLXSprite2D* FindOverlaySprite(std::uint32_t uiSpriteID);

    // ---- Standard dialogs (chlxGameDialogs.cpp) -------------------------------------------------
    CHLXResult OpenIsPausedScreenOverlayMessage();
    CHLXResult OpenOptionsScreenOverlayMessage(const std::string& panelPicture);
    // Opens the name entry when there is room for a new player.
    CHLXResult GetUsernameFromUser(bool& ref_bRoomForNewPlayer);
    // A click on HLX_BUTTON_UNTIMED or HLX_BUTTON_TIMED during name entry: refused names play
    // sound 25 and leave the panel open (ref_bAccepted false). A name whose profile in the data
    // folder cannot be taken up (changed outside the game, unreadable) reopens the panel saying
    // why; a changed one confirmed again is set aside and the name starts afresh.
    CHLXResult ConfirmUsernameFromUser(std::uint32_t uiButtonID, bool& ref_bAccepted);
    CHLXResult LoadConfirmDeleteUserScreenOverlayMessage(std::uint32_t uiStartTimeInMsec);
    // The change-player dialog: a name plate per player, New Player while there is room, Delete
    // Player while there is a current player, and Continue back to the menu. It needs nothing of
    // the concrete game, so the game class uses it as it stands.
    CHLXResult LoadChangeUserScreenOverlayMessage();
    CHLXResult UpdateLoadingProgressScreen(float fProgress, bool bForce, int iY, bool bShowText, std::uint32_t uiSound,
                                           std::uint32_t uiSoundIntervalInMsec);
    // Options controls: a slider at the pointer's x, and the two check boxes.
    CHLXResult SetVolumeFromOptionsSlider(std::uint32_t uiSliderID, int iPointerX);
    CHLXResult ToggleOptionsCheckBox(std::uint32_t uiCheckBoxID);
    // The volume a slider gives at the pointer's x (0-100).
    static int VolumeFromSliderPointer(int iPointerX, int iSliderWidth);
    bool IsNameEntryActive() const { return m_bNameEntryActive; }
    const std::string& GetEnteredName() const { return m_strEnteredName; }
    bool IsTimedPlayChosen() const { return m_bTimedPlayChosen; }
    // Takes the mode the pressed button (timed or untimed) names and lifts the pointer off the
    // button, so the next screen does not start under a hovering pointer.
    void ChoosePlayMode(std::uint32_t uiButtonID);
    // Name entry gave way to another dialog without a name being taken.
    void EndNameEntry() { m_bNameEntryActive = false; }
    bool IsModeChoicePending() const { return m_bModeChoicePending; }
    void SetModeChoicePending(bool bPending) { m_bModeChoicePending = bPending; }
    bool AreMirroredScenesUnlocked() const { return m_bMirroredScenesUnlocked; }
    void SetMirroredScenesUnlocked(bool bUnlocked) { m_bMirroredScenesUnlocked = bUnlocked; }
    std::uint32_t GetNameEntryBoxCopyID() const { return m_uiNameEntryBoxCopyID; }

    // ---- Players (chlxGamePlayers.cpp holds the player records and the settings file) -----------
    // Writes the settings and every player's scores with the options of the last write (the first
    // time: the given save-progress flag).
    CHLXResult SaveSettingsAndScores(bool bSaveProgress);
    // Answers for the current player, or the defaults when there is no valid current player.
    int CurrentPlayerSoundEffectsVolumePercent() const;
    int CurrentPlayerMusicVolumePercent() const;
    bool CurrentPlayerPrefersFullScreen() const;
    bool CurrentPlayerPrefersSystemPointer() const;
    bool IsCurrentPlayerIndexValid(bool bLoose) const;
    // Loads the players named in the settings file (out: the active player's level in progress and
    // game-in-progress flag). A first start, or no active player, raises the ask-for-a-name flag.
    CHLXResult ReadIniFileAndScores(std::int32_t& ref_iLevel, bool& ref_bGameInProgress, bool bSkipReadinessCheck);
    // Saves the settings file and (with bWriteScores) the score files; remembers the first three
    // options for the automatic saves of SaveSettingsAndScores.
    // A save that cannot be written (a full disk, a folder gone read-only) keeps the files as they
    // were: the player is told once in a box naming the file and the problem, and the game goes
    // on (success); the next save tries again.
    CHLXResult WriteIniFileAndScores(const HLXSaveOptions& options);
    // What the last save could not write, in words naming the file (empty after a good save).
    const std::string& GetLastSaveProblem() const { return m_strLastSaveProblem; }
    CHLXResult WriteIniFileAndScores(bool bSaveProgress, bool bRememberedFlag, bool bUpdateBest, bool bWriteScores,
                                     bool bOnlyActivePlayer);
    // Makes slot 1 to the player count active, saves, and applies that player's preferences.
    CHLXResult SwitchPlayer(std::uint32_t uiSlot);
    // Selects a player by name (letter case ignored) or creates one with the given modes (an
    // existing player takes them only with bSetModes); saves and applies preferences.
    CHLXResult SwitchPlayer(const std::string& name, const HLXPlayerModes& modes = {});
    CHLXResult SwitchPlayer(const std::string& name, bool bTimedPlay, bool bOriginalScenes, bool bSetModes);
    CHLXResult DeleteCurrentPlayerProfile(bool bDeleteFile, bool bWhileLoading);
    // The active player, or null when there is none.
    CHLXPlayer* GetCurrentPlayer();
    const CHLXPlayer* GetCurrentPlayer() const;
    const CHLXPlayerRoster& GetPlayers() const { return m_players; }
    std::uint32_t GetCurrentPlayerIndex() const { return m_players.m_uiActivePlayer; }
    std::uint32_t GetPlayersCount() const { return m_players.m_uiPlayerCount; }
    bool IsAskingForPlayerName() const { return m_players.m_bAskForName; }
    void SetAskingForPlayerName(bool bAsk) { m_players.m_bAskForName = bAsk; }
    bool AreSettingsLoaded() const { return m_players.m_bSettingsLoaded; }
    bool IsFreshStart() const { return m_bFreshStart; }
    bool IsGameInProgress() const { return m_bGameInProgress; }
    void SetGameInProgress(bool bInProgress) { m_bGameInProgress = bInProgress; }
    bool IsResumeSet() const { return m_bResumeSet; }
    std::int32_t GetResumeLevel() const { return m_iResumeLevel; }
    void SetResume(bool bResumeSet, std::int32_t iResumeLevel)
    {
        m_bResumeSet = bResumeSet;
        m_iResumeLevel = iResumeLevel;
    }

    // ---- Accessors for the main loop and the window callback ------------------------------------
    const CHLXResult& GetConstructorResult() const { return m_resultConstructor; }
    kit::Window* GetWindow() const { return m_pWindow.get(); }
    kit::Input* GetInput() const { return m_pInput.get(); }
    CHLXSpriteManager* GetSpriteManager() const { return m_pSpriteManager; }
    const std::string& GetTitle() const { return m_strTitle; }
    const std::string& GetContactText() const { return m_strContactText; }
    const std::string& GetUserDataFolder() const { return m_strUserDataFolder; }
    const std::string& GetSettingsFilePath() const { return m_strSettingsFilePath; }
    std::uint32_t GetRandomSeed() const { return m_uiRandomSeed; }
    bool IsInitialized() const { return m_bInitialized; }
    bool IsSoundEnabled() const { return m_bSoundEnabled; }
    std::int32_t GetCurrentGameLevel() const { return m_iCurrentGameLevel; }
    // Moves the current level without loading a screen (the map stands between two levels).
    void SetCurrentLevelWithoutLoading(std::int32_t iLevel) { m_iCurrentGameLevel = iLevel; }
    kit::TextFace* GetFont(int iFontSize) const; // 20, 14, or the display face for any other size
    kit::Sample* GetSoundEffect(std::uint32_t uiIndex) const;
    kit::Picture* GetBackgroundGraphic(bool bForOverlay) const;
    // The background picture's 0xAARRGGBB pixels, rows of the screen's width; empty before a capture.
    const std::vector<std::uint32_t>& GetBackgroundPixels(bool bForOverlay) const;
    int GetScreenWidth() const { return m_iScreenWidth; }
    int GetScreenHeight() const { return m_iScreenHeight; }

    bool IsPaused() const { return m_bPaused; }
    bool IsPauseMessageShown() const { return m_bPauseMessageShown; }
    bool DoesScreenHoldPause() const { return m_bScreenHoldsPause; }
    void SetScreenHoldsPause(bool bHolds) { m_bScreenHoldsPause = bHolds; }
    bool IsSlowMotionActive() const { return m_bSlowMotionActive; }
    std::uint32_t GetLastTimeSlice() const { return m_uiLastTimeSlice; }
    // The game time of the last slice that ran, paused or not: the next is due 5 ms after it.
    std::uint32_t GetLastSliceRun() const
    {
        return m_bPaused && m_uiLastPausedSlice != HLX_NO_TIME ? m_uiLastPausedSlice : m_uiLastTimeSlice;
    }

    bool IsFullScreen() const { return m_bFullScreen; }
    void SetFullScreenFlag(bool bFullScreen) { m_bFullScreen = bFullScreen; }
    void GetDesktopMode(int& ref_iWidth, int& ref_iHeight, int& ref_iDepth) const;
    void SetDesktopMode(int iWidth, int iHeight, int iDepth);
    bool CannotGoWindowed() const { return m_bCannotGoWindowed; }

    bool IsLevelChangeInProgress() const { return m_bLevelChangeInProgress; }
    void SetLevelChangeInProgress(bool bInProgress) { m_bLevelChangeInProgress = bInProgress; }
    bool IsCloseRequested() const { return m_bCloseRequested; }
    bool IsQuitPromptOpen() const { return m_bQuitPromptOpen; }
    bool IsQuitConfirmed() const { return m_bQuitConfirmed; }
    bool IsOverlayMessageOpen() const { return m_bOverlayMessageOpen; }
    bool AreGraphicsReloaded() const { return m_bGraphicsReloaded; }
    void ClearGraphicsReloaded() { m_bGraphicsReloaded = false; }
    bool IsJustActivated() const { return m_bJustActivated; }
    bool IsPointerInsideAtActivation() const { return m_bPointerInsideAtActivation; }
    void SetActivationFlags(bool bJustActivated, bool bPointerInside)
    {
        m_bJustActivated = bJustActivated;
        m_bPointerInsideAtActivation = bPointerInside;
    }
    bool IsCursorChangePending() const { return m_bCursorChangePending; }
    void ClearCursorChangePending() { m_bCursorChangePending = false; }
    bool HasSystemCursor() const { return m_bHasSystemCursor; }
    kit::CursorShape GetSystemCursor() const { return m_eSystemCursor; }
    CHLXSprite2D* GetCursorSprite() const { return m_pCursorSprite; }
    // Resumes the music a pause stopped (an overlay message keeps the game paused meanwhile).
    void ResumeMusicAfterPause();

    // ---- Sprites on stage: what the sprite manager asks of the game (chlxGameSprites.cpp) ---------
    // An overlay message is being composed (busy) or is on screen: new sprites join its list.
    bool IsOverlayMessageBeingBuiltOrOpen() const { return m_bOverlayMessageOpen || m_bOverlayMessageBusy; }
    bool IsOverlayMessageBusy() const { return m_bOverlayMessageBusy; }
    void SetOverlayMessageBusy(bool bBusy) { m_bOverlayMessageBusy = bBusy; }
    void SetOverlayMessageOpen(bool bOpen) { m_bOverlayMessageOpen = bOpen; }
    // The first button of the open overlay message (0: none); clicks test the buttons from it on
    // (up to the last overlay button when it is one) before anything else.
    std::uint32_t GetFirstOverlayButtonID() const { return m_uiFirstOverlayButtonID; }
    void SetFirstOverlayButtonID(std::uint32_t uiID) { m_uiFirstOverlayButtonID = uiID; }
    // The overlay button under the pointer (drawn hovered).
    std::uint32_t GetCurrentOverlayButtonID() const { return m_uiCurrentOverlayButtonID; }
    void SetCurrentOverlayButtonID(std::uint32_t uiID) { m_uiCurrentOverlayButtonID = uiID; }
    // The sprite the game points the player at (glow or green rectangle).
    std::uint32_t GetTargetSpriteID() const { return m_uiTargetSpriteID; }
    void SetTargetSpriteID(std::uint32_t uiID) { m_uiTargetSpriteID = uiID; }
    // Drag: the dragged sprite is drawn centred on the drop point.
    std::uint32_t GetDraggedSpriteID() const { return m_uiDraggedSpriteID; }
    void BeginMouseDrag(std::uint32_t uiSpriteID, int iOffsetX, int iOffsetY);
    void SetDropPoint(int iX, int iY)
    {
        m_iDropPointX = iX;
        m_iDropPointY = iY;
    }
    int GetDropPointX() const { return m_iDropPointX; }
    int GetDropPointY() const { return m_iDropPointY; }
    // The sparkle picture of the bling highlights (owned by the game class's screen).
    CHLXSprite2D* GetSparkleSprite() const { return m_pSparkleSprite; }
    void SetSparkleSprite(CHLXSprite2D* pSprite) { m_pSparkleSprite = pSprite; }
    // A sprite whose name a left click on any sprite resets to its suffix (none: 0).
    CHLXSprite2D* GetCaptionSprite() const { return m_pCaptionSprite; }
    void SetCaptionSprite(CHLXSprite2D* pSprite) { m_pCaptionSprite = pSprite; }
    CHLXSprite2D* GetMirrorCursorSprite() const { return m_pMirrorCursorSprite; }
    int GetCursorHotSpotOffsetX() const { return m_iCursorHotSpotOffsetX; }
    int GetCursorHotSpotOffsetY() const { return m_iCursorHotSpotOffsetY; }
    bool IsMirrorCursorHorizontally() const { return m_bMirrorCursorHorizontally; }
    // What a sprite needs for its click reactions: the time, the sounds, the caption sprite, the drag.
    CHLXSpriteClickContext MakeSpriteClickContext(std::uint32_t uiNowInMsec);
    // The screen saver was found on while running: Close turns it back on.
    void NoteScreenSaverWasActive() { m_bScreenSaverWasActive = true; }
    // Game time of the last screen-saver check made while an overlay message was up.
    std::uint32_t& OverlayScreenSaverCheckTime() { return m_uiLastOverlayScreenSaverCheck; }

    // ---- Text (chlxGameText.cpp) -------------------------------------------------------------------
    // One line: alignment 0 left at x, 1 centred between x and x + width, 2 right-aligned ending at x.
    // A width of -1 asks for measurement and receives it. Colour 0xAARRGGBB.
    CHLXResult DrawString(const std::string& text, int iX, int iY, int iAlignment, bool bDrawBox, int iFontSize,
                          int& ref_iWidth, float fSpacing, std::uint32_t uiColor);
    // Size 20 and 14 take their own faces; any other size takes the display face set to that size
    // (which stays so until the next such request).
    kit::TextFace* SelectFontForSize(int iFontSize);

    // ---- Screen effects and bling (chlxGameEffects.cpp) ---------------------------------------------
    // One shake: the frame is drawn enlarged by (fDx, fDy), then at its size; amplitude, dx and dy
    // halve from one shake to the next until the amplitude falls below 0.5.
    struct SHLXShakeStep {
        float fAmplitude;
        float fDx;
        float fDy;
    };
    static std::vector<SHLXShakeStep> PlanScreenShake(int iDx, int iDy);
    CHLXResult ShakeTheScreen(int iDx, int iDy, std::uint32_t uiStepInMsec);
    // Grows the picture from 4 % to full size, centred on the given box.
    CHLXResult ZoomInImage(kit::Picture* pGraphic, std::uint32_t uiDurationInMsec, int iX, int iY, int iWidth,
                           int iHeight);
    // Kind 1 fade in by brightness, 2 fade out by brightness, 3 fade in by opacity.
    CHLXResult FadeImage(kit::Picture* pGraphic, std::uint32_t uiDurationInMsec, int iKind, int iX, int iY, int iWidth,
                         int iHeight);
    // Into the overlay background while an overlay message is open, else into the play background.
    CHLXResult DrawLine(int iX1, int iY1, int iX2, int iY2, float fRed, float fGreen, float fBlue, float fAlpha);
    // Into the background like DrawLine; straight onto the screen while the pause message is shown.
    CHLXResult DrawRectangle(int iLeft, int iTop, int iRight, int iBottom, float fRed, float fGreen, float fBlue,
                             float fAlpha, bool bFilled, int iCornerRadius);
    // The same drawing straight into this frame's back buffer (highlights redrawn every slice).
    CHLXResult DrawRectangleOnScreen(int iLeft, int iTop, int iRight, int iBottom, float fRed, float fGreen,
                                     float fBlue, float fAlpha, bool bFilled, int iCornerRadius);
    CHLXResult HighlightThisPointWithSurroundingBling(std::uint32_t uiTimeInMsec, float fX, float fY,
                                                      CHLXSprite2D* pBlingTemplate, std::uint32_t uiCount,
                                                      std::uint32_t uiDelayStepInMsec, std::uint32_t uiDurationInMsec,
                                                      float fScale, float fRadius, std::int32_t iDeathBehavior);
    CHLXResult HighlightThisSpriteWithSurroundingBling(std::uint32_t uiTimeInMsec, CHLXSprite2D* pSprite,
                                                       CHLXSprite2D* pBlingTemplate, std::uint32_t uiCount,
                                                       std::uint32_t uiDelayStepInMsec, std::uint32_t uiDurationInMsec,
                                                       float fScale, float fRadius, std::int32_t iDeathBehavior);
    CHLXResult HighlightFromPointToPointWithTrailOfBling(std::uint32_t uiTimeInMsec, float fX1, float fY1, float fX2,
                                                         float fY2, CHLXSprite2D* pBlingTemplate, std::uint32_t uiCount,
                                                         std::uint32_t uiDelayStepInMsec,
                                                         std::uint32_t uiDurationInMsec, float fScale,
                                                         std::int32_t iDeathBehavior);
    // Remembers the sprite (by ID, so a sprite removed meanwhile is simply not found) in the ring
    // of sprites the next slices surround with sparkles. The ring holds at most `uiRingLength`
    // entries (the hint tokens the player holds): with none, nothing is remembered.
    CHLXResult AddASpriteToTheToBeBlingHighlightedList(CHLXSprite2D* pSprite, std::uint32_t uiRingLength);
    const std::array<std::uint32_t, HLX_MAX_HINT_TOKEN_SLOTS>& GetToBeBlingHighlightedIDs() const
    {
        return m_auiToBeBlingHighlightedIDs;
    }
    void ClearToBeBlingHighlightedSlot(std::uint32_t uiSlot);

    // ---- Hidden-object placement (chlxGamePlacement.cpp) ------------------------------------------
    // One object line of a placement file into the sprite (hlxHiddenObjectPlacement.h); counted
    // special objects add to the game's counters.
    CHLXResult ReadHiddenObjectPlacementFromHlhodFile(std::string_view line, CHLXSprite2D& ref_sprite,
                                                      bool bFreshSprite, float& ref_fZ, bool& ref_bStrictMark);
    // The placement file of a scene: named by its scene UID, which every visit of the scene shares.
    static std::string GetHlhodFilePath(std::uint32_t uiSceneUID) { return HLXHlhodFilePath(uiSceneUID); }
    const HLXSpecialObjectCounters& GetSpecialObjectCounts() const { return m_auiSpecialObjectCounts; }
    void ClearSpecialObjectCounts() { m_auiSpecialObjectCounts.fill(0); }

protected:
    // Seams for components that later work adds; each reports honestly what it did.
    // Sprite manager (CHLXSpriteManager) creation, its time slices and image reloads
    // (chlxGameSprites.cpp).
    CHLXResult CreateSpriteManager(std::uint32_t uiSettleThresholdInSlices);
    CHLXResult RunSpriteManagerTimeSlice(std::uint32_t uiNow, bool bForced, bool bUseTarget);
    CHLXResult RunSpriteManagerOverlayTimeSlice();
    CHLXResult ReloadAllSpriteImages();
    // Closes and frees the sprite manager and the two drawn cursors (Close, first of all).
    void ReleaseSpritesOnStage();
    // Effects (chlxGameEffects.cpp): the background lines and rectangles go into, and one sparkle.
    kit::Picture* BackgroundForDrawing(CHLXResult& ref_result);
    CHLXResult PrepareBlingTemplate(CHLXSprite2D* pBlingTemplate, std::uint32_t uiDurationInMsec, float fScale);
    CHLXResult InsertBlingSparkle(std::uint32_t uiTimeInMsec, CHLXSprite2D& ref_template, float fCentreX,
                                  float fCentreY, float fOffsetX, float fOffsetY, std::uint32_t uiDelayInMsec,
                                  std::uint32_t uiDurationInMsec, std::int32_t iDeathBehavior);
    // The two drawn cursor sprites and the 30 overlay button sprites (sprite files).
    CHLXResult CreateCursorSprites();
    CHLXResult CreateOverlayButtonSprites();
    // Settings and players (ReadIniFileAndScores / WriteIniFileAndScores of the players file).
    CHLXResult ReadSettingsAndPlayers();
    CHLXResult WriteSettingsAndScores();
    // Full-screen fade of a captured frame (screen effects); says whether it presented.
    CHLXResult FadeInCapturedFrame(kit::Picture& ref_picture, std::uint32_t uiDurationInMsec, bool& ref_bPresented);

private:
    // Tells the player, once per problem, that a save could not be written (chlxGamePlayers.cpp).
    void ReportSaveProblem(const CHLXResult& failed);
    struct SHLXBackgroundNoSprites {
        std::unique_ptr<kit::Picture> pGraphic; // empty until the first capture
        bool bDrawnSinceBuild = false;          // drawn (so given a texture) since the last capture
    };
    SHLXBackgroundNoSprites& Background(bool bForOverlay);
    const SHLXBackgroundNoSprites& Background(bool bForOverlay) const;
    bool UsesPlayBackground(bool bForce, bool bForOverlay) const;
    CHLXResult PrepareUserDataFolder(const std::string& name, HLXDataFolder where);
    CHLXResult CheckSingleInstance();
    CHLXResult OpenWindow(const char* title);
    CHLXResult CreateBackgroundGraphics();
    void CheckScreenSaver(bool bPerGame);
    CHLXResult ChangeMusic();
    CHLXResult OpenAndPlayMusic(int iVolumePercent);
    void DrawPausedScreen();
    bool IsReadyCommon(bool bExcludeFonts, bool bLoose) const;
    void ReleaseSoundsAndMusic();
    void ReleaseFonts();
    // Players (chlxGamePlayers.cpp).
    void ApplyCurrentPlayerPreferences();
    void ClearResumeForNewPlayer(bool bFreshStartFromPlayer);
    // Input (chlxGameInput.cpp).
    CHLXResult EditNameEntry(std::uint32_t uiKey, bool bShift, std::uint32_t& ref_uiAction);
    void SetNameEntryLabel(bool bNameExists);
    bool IsExistingPlayerName(const std::string& name) const;
    // Levels (chlxGameLevels.cpp).
    void ResetPerLevelState();
    // Overlay messages (chlxGameOverlay.cpp).
    bool EnterOverlayBusy();
    CHLXResult PlaceOverlayButtonCopy(CHLXSprite2D* pPrototype, std::uint32_t uiButtonID, float fX, float fY,
                                      std::uint32_t uiTimeInMsec, const std::string& label, CHLXSprite2D*& ref_pCopy);
    CHLXResult PlaceOverlayIllustrationCopy(CHLXSprite2D* pIllustration, std::uint32_t uiCopyID, float fX, float fY,
                                            std::uint32_t uiTimeInMsec, const std::string& label,
                                            CHLXSprite2D*& ref_pCopy);
    CHLXResult PlaceTutorialArrow(const HLXTutorialArrow& arrow, std::uint32_t uiTimeInMsec);
    void DrawOverlayFrame(int iLeft, int iTop, int iRight, int iBottom);
    void DrawOverlayShadow(int iX, int iY, int iWidth, int iHeight, int iExtent);
    void DrawOverlayTextRows(kit::TextFace& ref_face, const std::vector<HLXOverlayTextRow>& rows, float fRed,
                             float fGreen, float fBlue, float fAlpha);
    void HidePointerForOverlay();
    // Dialogs (chlxGameDialogs.cpp).
    CHLXResult ShowOptionsControls(std::uint32_t uiTimeInMsec);
    CHLXResult OpenNameEntry(const std::string& text, const std::string& typedName);
    CHLXResult AnswerProfileThatCannotBeTakenUp(const CHLXResult& profile);
    void UpdatePointerCheckBox(CHLXSprite2D* pCheckBox);

protected:
    // Tests move the identifier pool to its end; nothing else writes it from outside.
    std::uint32_t m_uiNextUniqueSpriteID = 1;

private:
    // The framework's state: reached through the operations above, written only by the framework.
    // ---- Identity and set-up (chlxGame.cpp) ----------------------------------------------------
    bool m_bInitialized = false;
    std::uint32_t m_uiRandomSeed = 0;
    std::unique_ptr<kit::Window> m_pWindow;
    std::unique_ptr<kit::Input> m_pInput;
    std::unique_ptr<kit::Instance> m_pInstance;
    CHLXSpriteManager* m_pSpriteManager = nullptr; // owned once the sprite manager exists
    HLXLevelTestCallback m_pfnIsBlockEndLevel = nullptr;
    HLXLevelValueCallback m_pfnLevelValue = nullptr;
    bool m_bScreenSaverWasActive = false;
    std::string m_strTitle;
    std::string m_strTitleCopy; // at most HLX_MAX_TITLE_LENGTH characters
    std::string m_strContactText;
    CHLXResult m_resultConstructor;
    std::string m_strImageRootFolder;
    std::string m_strUserDataFolder;
    std::string m_strSettingsFilePath;
    bool m_bSoundEnabled = false;
    std::uint32_t m_uiStartTick = HLX_NO_TIME;
    bool m_bUseHighResolutionClock = true;

    // ---- Fonts, sounds, music (chlxGameResources.cpp) -------------------------------------------
    std::unique_ptr<kit::TextFace> m_pFont20;
    std::unique_ptr<kit::TextFace> m_pFont14;
    std::unique_ptr<kit::TextFace> m_pFontDisplay;
    std::array<std::unique_ptr<kit::Sample>, HLX_SOUND_EFFECTS_COUNT + 1> m_apSoundEffects; // 1-42
    std::unique_ptr<kit::MusicStream> m_pMusic;
    std::string m_strMusicFilePath;

    // ---- Background graphics and their pixel copies (chlxGameBackground.cpp) ---------------------
    SHLXBackgroundNoSprites m_backgroundPlay;
    SHLXBackgroundNoSprites m_backgroundOverlay;

    // ---- Overlay messages: layout kept at initialisation (graphics and buttons come with them) ---
    std::array<std::string, 2> m_astrOverlayBackgroundPaths;
    std::array<int, 4> m_aiOverlayLayout = {HLX_DEFAULT_OVERLAY_LAYOUT[0], HLX_DEFAULT_OVERLAY_LAYOUT[1],
                                            HLX_DEFAULT_OVERLAY_LAYOUT[2], HLX_DEFAULT_OVERLAY_LAYOUT[3]};

    // ---- Cursors (chlxGameInput.cpp) -----------------------------------------------------------
    std::string m_strCursorSpritePath;
    std::string m_strMirrorCursorSpritePath;
    CHLXSprite2D* m_pCursorSprite = nullptr; // owned once cursor sprites exist
    CHLXSprite2D* m_pMirrorCursorSprite = nullptr;
    int m_iCursorHotSpotOffsetX = 0;
    int m_iCursorHotSpotOffsetY = 0;
    bool m_bMirrorCursorHorizontally = true;
    std::uint32_t m_uiCursorType = 0;
    bool m_bCursorChangePending = false;
    bool m_bHasSystemCursor = false;
    kit::CursorShape m_eSystemCursor = kit::CursorShape::Arrow;

    // ---- Screen --------------------------------------------------------------------------------
    int m_iScreenWidth = HLX_DEFAULT_SCREEN_WIDTH;
    int m_iScreenHeight = HLX_DEFAULT_SCREEN_HEIGHT;
    std::int16_t m_siColorDepth = HLX_DEFAULT_COLOR_DEPTH;
    int m_iShakeAreaWidth = HLX_DEFAULT_SCREEN_WIDTH;
    int m_iShakeAreaHeight = HLX_DEFAULT_SCREEN_HEIGHT;
    bool m_bFullScreen = false;
    int m_iDesktopWidth = HLX_DEFAULT_DESKTOP_WIDTH;
    int m_iDesktopHeight = HLX_DEFAULT_DESKTOP_HEIGHT;
    int m_iDesktopColorDepth = HLX_DEFAULT_COLOR_DEPTH;
    bool m_bCannotGoWindowed = false;

    // ---- Players (chlxGamePlayers.cpp) ----------------------------------------------------------
    // The twelve slots with the active slot and the player count, and the files.
    CHLXPlayerRoster m_players;
    std::string m_strLastSaveProblem; // told to the player already; cleared by a good save
    bool m_bGameInProgress = false;   // the game class's: the current level belongs to a game being played
    bool m_bFreshStart = false;       // the chosen player has no game worth resuming
    bool m_bWriteOptionsRemembered = false;
    bool m_bRememberedSaveProgress = false;
    bool m_bRememberedFlag = false;
    bool m_bRememberedUpdateBest = false;
    // The resume state of the levels: a multi-scene block has just been finished.
    bool m_bResumeSet = false;
    std::int32_t m_iResumeLevel = HLX_NO_VALUE;

    // ---- Levels, score and hint tokens (chlxGameLevels.cpp) --------------------------------------
    std::int32_t m_iCurrentGameLevel = HLX_LEVEL_SPLASH;
    std::int32_t m_iFirstLevel = HLX_LEVEL_FIRST_PLAY;
    std::int32_t m_iLevelsCount = 0;
    std::uint32_t m_uiHintTokenSlotsCount = 0;
    std::uint32_t m_uiHintTokenBaseID = 0;
    float m_fHintTokenCost = 1.0f;
    float m_fHintTokenEarnings = 0.0f;
    std::array<std::uint32_t, HLX_MAX_HINT_TOKEN_SLOTS> m_auiHintTokenSlots{};
    bool m_bDrawHoveredSpriteLast = true;
    bool m_bDrawDraggedSpriteLast = false;
    std::uint32_t m_uiBlockTimeLimitInSeconds = HLX_DEFAULT_BLOCK_TIME_LIMIT_IN_SECONDS;
    bool m_bGameCompleted = false;

    // ---- Clock and pause (chlxGameClock.cpp) ---------------------------------------------------
    std::uint32_t m_uiStartClock = HLX_NO_TIME;
    bool m_bClockRead = false;
    std::uint32_t m_uiLastRawClock = 0;
    std::uint32_t m_uiClockWrapCount = 0;
    std::uint32_t m_uiLastTimeSlice = HLX_NO_TIME;
    std::uint32_t m_uiLastPausedSlice = HLX_NO_TIME; // game time goes on while paused
    std::uint32_t m_uiTimeSliceWrapCount = 0;
    bool m_bPaused = false;
    std::uint32_t m_uiPauseStart = 0;
    std::uint32_t m_uiPausedTotal = 0;
    bool m_bHeldPause = false;
    bool m_bPauseMessageShown = false;
    bool m_bScreenHoldsPause = false;
    bool m_bMusicPausedByPause = false;
    bool m_bSlowMotionActive = false;
    std::uint32_t m_uiSlowMotionStart = HLX_NO_TIME;
    std::uint32_t m_uiSlowMotionEnd = HLX_NO_TIME;
    float m_fSlowMotionFactor = 1.0f;
    std::uint32_t m_uiSlowMotionTotal = 0;
    std::uint32_t m_uiLastScreenSaverCheck = HLX_NO_TIME;

    // ---- Shared flags --------------------------------------------------------------------------
    bool m_bLevelChangeInProgress = false;
    bool m_bCloseRequested = false;
    bool m_bQuitPromptOpen = false;
    bool m_bQuitConfirmed = false;
    std::uint32_t m_uiCloseRequestsSincePrompt = 0;
    bool m_bOverlayMessageOpen = false;
    bool m_bGraphicsReloaded = false;
    bool m_bFadeInRequested = false;
    bool m_bMusicChangeRequested = false;
    bool m_bJustActivated = false;
    bool m_bPointerInsideAtActivation = true;

    // ---- Sprites on stage, effects and text (chlxGameSprites.cpp, chlxGameEffects.cpp) ------------
    bool m_bOverlayMessageBusy = false;
    std::uint32_t m_uiFirstOverlayButtonID = 0;
    std::uint32_t m_uiCurrentOverlayButtonID = 0;
    std::uint32_t m_uiTargetSpriteID = 0;
    int m_iDropPointX = 0;
    int m_iDropPointY = 0;
    CHLXSprite2D* m_pSparkleSprite = nullptr; // not owned
    CHLXSprite2D* m_pCaptionSprite = nullptr; // not owned
    std::uint32_t m_uiLastOverlayScreenSaverCheck = HLX_NO_TIME;
    std::array<std::uint32_t, HLX_MAX_HINT_TOKEN_SLOTS> m_auiToBeBlingHighlightedIDs{};
    std::uint32_t m_uiToBeBlingHighlightedWritePosition = 0;

    // ---- Drag state (chlxGameInput.cpp) --------------------------------------------------------
    std::uint32_t m_uiDraggedSpriteID = 0;
    int m_iDragOffsetX = 0;
    int m_iDragOffsetY = 0;
    CHLXLocation4D m_dragLocation;

    // ---- Overlay messages and standard dialogs (chlxGameOverlay.cpp, chlxGameDialogs.cpp) --------
    CHLXOverlayButtonPrototypes m_overlayButtons;
    CHLXSprite2D* m_pTutorialArrowPrototype = nullptr; // the play scene's; not owned
    HLXTutorialArrow m_tutorialArrow;                  // copied from the last message
    std::int32_t m_iTutorialArrowTargetID = 0;
    bool m_bOverlayPictureBlend = true;
    std::string m_strCurrentOverlayText;
    bool m_bNameEntryActive = false;
    std::uint32_t m_uiNameEntryBoxCopyID = 0;
    std::string m_strEnteredName;       // at most HLX_NAME_ENTRY_MAX_KEPT characters
    std::string m_strAfreshOfferedName; // a name whose changed profile the player was told of
    bool m_bTimedPlayChosen = false;
    bool m_bModeChoicePending = false;
    bool m_bMirroredScenesUnlocked = false;
    std::uint32_t m_uiLoadingNextSoundTime = 0; // the first update plays its sound

    // ---- Hidden-object placement (chlxGamePlacement.cpp) ------------------------------------------
    HLXSpecialObjectCounters m_auiSpecialObjectCounts{};

    // ---- Score display and hint tokens (chlxGameLevels.cpp) --------------------------------------
    CHLXSprite2D* m_pHintTokenTemplate = nullptr;  // the game class's; not owned
    CHLXSprite2D* m_pScoreDisplaySprite = nullptr; // the game class's; not owned
    bool m_bScoreDisplayOn = true;
};
