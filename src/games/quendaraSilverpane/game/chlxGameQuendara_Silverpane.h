#pragma once
// CHLXGame_Quendara_Silverpane: the concrete game on the framework. Every screen is a level; this
// class loads and unloads them, runs the game's time slice and turns pointer and key events into
// game actions.
//
// Split by concern (game/):
//   chlxGameQuendara_Silverpane.cpp         construction, Initialize, Close, the framework overrides,
//                                            level flow (next level, unload, end screens), time slice,
//                                            pointer and key handlers
//   chlxGameQuendara_SilverpaneButtons.cpp  the game's overlay button activation
//   chlxGameQuendara_SilverpanePlay.cpp     thin entry points of the play scene and the progress map
//   chlxGameQuendara_SilverpaneVisits.cpp   the level by scene visits
//   chlxGameQuendara_SilverpaneScenes.cpp   the current player's record of each scene
// The screens are classes of their own under screens/<screen>/, owned here; this class keeps thin
// entry points that hand over to them. Add their members as a group of their own below.
#include "chlxGame.h"
#include "hlxQuendara_Silverpane_defines.h"
#include "rules/hlxBlockRules.h"

#include <functional>
#include <memory>

class CHLXPlayScene;
class CHLXProgressMap;

class CHLXGame_Quendara_Silverpane : public CHLXGame {
public:
    using EventCallback = std::function<bool(kit::EventRecord&)>;

    CHLXGame_Quendara_Silverpane();
    ~CHLXGame_Quendara_Silverpane() override;

    using CHLXGame::Initialize;
    // Runs the framework's Initialize with the game's parameters, then hands `callback` to the window.
    CHLXResult Initialize(bool bFullScreen, EventCallback callback);

    // Framework overrides.
    CHLXResult Close(bool bWriteSettings) override;
    std::int32_t GetNextGameLevel(bool& ref_bResumeSet) override;
    CHLXResult OnMouseWheelChange(kit::EventRecord* pEvent) override;
    CHLXResult OnEraseBackground(kit::EventRecord* pEvent, bool& ref_bHandled) override;
    CHLXResult OnCloseRequest(kit::EventRecord* pEvent, bool& ref_bAllowClose) override;
    CHLXResult ReloadAllResources(std::uint32_t uiGameTime, bool bFlag) override;
    CHLXResult ReloadBackgroundImage() override;
    CHLXResult Reload1orMoreActiveBackgroundScreenOverlayMessages() override;

    // Called directly by the main loop and the window-event handling.
    CHLXResult OnTimeSlice(std::uint32_t uiGameTime);
    CHLXResult OnMouseButtonDown(kit::EventRecord* pEvent, std::int32_t iLevel) override;
    CHLXResult OnMouseMove(kit::EventRecord* pEvent, std::int32_t iLevel) override;
    CHLXResult OnKeyPressed(kit::EventRecord* pEvent, std::int32_t iLevel);
    // The close operation of the main loop: asks the framework, and loads the quit screen when it closes.
    CHLXResult CloseOnRequest(bool& ref_bClosed);
    // The game's answer to an overlay button (clicked or typed); it hides the framework's version,
    // which it runs for the buttons it takes. The game's own handlers call this one.
    CHLXResult OnHLXScreenOverlayMessageButtonActivation(std::uint32_t uiButtonID);

    // Level flow.
    CHLXResult LoadSplashScreen();
    CHLXResult LoadNextGameLevel(bool bStopMusic, bool bUnloadArgument);
    CHLXResult UnloadCurrentGameLevel(bool bSave, bool bFlag, bool bStopMusic);
    CHLXResult LoadGameQuitByUserScreen();
    CHLXResult LoadGameOverScreen();

    // Level rules handed to the framework.
    static bool IsDifferencesLevel(std::int32_t iLevel) { return HLXIsDifferencesLevel(iLevel); }
    static std::uint32_t GetSceneUIDOfLevel(std::int32_t iLevel);

    // ---- Play levels (screens/play) and the progress map (screens/map) -------------------------
    CHLXResult LoadMainPlayScreenLevelN(std::int32_t iLevel, bool bMirrored, bool bShowLoading);
    CHLXResult UnloadMainPlayScreenLevelN(std::int32_t iLevel, bool bSave, bool bFlag);
    using CHLXGame::DisplayTheScore;
    // Score, differences left or the final room's stage on the play level's text sprites.
    CHLXResult DisplayTheScore(bool bLastOfBlock, std::int32_t iLevel);
    CHLXResult HandleGoingToProgressMapRoom(std::uint32_t uiGameTime, std::int32_t iDepth, bool bRestartMusic,
                                            bool bClearScreen, bool bAlreadyUnloaded);
    CHLXResult LoadProgressMapRoom(bool bRestartMusic, std::int32_t& ref_iMapOffset, bool bClearScreen);
    // The level the player's scene visits stand for (HLX_NO_VALUE when not ready), and the next.
    std::int32_t GetCurrentGameLevelBasedOnSceneVisits(std::int32_t& ref_iNextLevel);
    std::int32_t GetNextGameLevelBasedOnSceneVisits(bool& ref_bBlockFinished, bool bIncludeDifferencesLevel);
    std::int32_t GetLevelBasedOnSceneVisits() const { return m_iLevelBasedOnSceneVisits; }
    void SetLevelBasedOnSceneVisits(std::int32_t iLevel) { m_iLevelBasedOnSceneVisits = iLevel; }
    // The current player's record of a scene (0 without a player or record): the visit number
    // (0 never, 1 after the first visit, 2 after the second) and the collected mask (bit 0 the
    // 0x20 kind, bit 1 the box kind, bit 2 the portrait kind).
    std::uint32_t GetSceneVisitNumber(std::uint32_t uiSceneUID) const;
    std::uint32_t GetSceneCollectedMask(std::uint32_t uiSceneUID) const;
    // Both make the record when the scene has none (false: no player or no free record).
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

private:
    CHLXResult PlayMenuMusic();
    CHLXResult CleanupCommonScreenObjects();
    CHLXResult ReloadResourcesIfAsked(std::uint32_t uiGameTime);
    // Keeps the pointer position of an event, unless a pointer handler is already running.
    CHLXResult RecordPointerEvent(const kit::EventRecord* pEvent);
    // The sprite manager's answer to a click: the identifier of the sprite that took it (0: none).
    CHLXResult FindClickAnswer(const kit::EventRecord* pEvent, std::uint32_t& ref_uiAnswer);

    // ---- Play state and pointer handling ------------------------------------------------------
    std::int32_t m_iPlayState = HLX_PLAY_STATE_LEVEL_LOADED;
    bool m_bJournalBookOpen = false;
    bool m_bInsidePointerHandler = false;   // shared by the button, move and wheel handlers
    int m_iLastPointerX = 0;
    int m_iLastPointerY = 0;

    // ---- Screens ------------------------------------------------------------------------------
    std::unique_ptr<CHLXPlayScene> m_pPlayScene;
    std::unique_ptr<CHLXProgressMap> m_pProgressMap;
    std::int32_t m_iLevelBasedOnSceneVisits = HLX_NO_VALUE;

    // ---- Resources ----------------------------------------------------------------------------
    bool m_bResourcesLoaded = true;
    bool m_bLevelEnded = false;
    std::unique_ptr<kit::Sample> m_pFarewellSound;   // the game-over screen's sound
};
