#pragma once
// CHLXPlayScene: one play level of the castle (a search visit, a differences level or the final
// room). The game object owns one and hands it the play level's work; the scene keeps the
// level's own state and reaches the framework only through the game's public operations.
//
// Split by concern (screens/play/):
//   chlxPlayScene.cpp               construction, the reset at every level load, small queries
//   chlxPlaySceneSetup.cpp          LoadMainPlayScreenLevelN and its stages, the loading bar, unload
//   chlxPlaySceneSetupObjects.cpp   the placement file into the scene slots, the listed items, clue texts
//   chlxPlaySceneTimeSlice.cpp      the play state machine: start messages, tutorial, hand-overs
//   chlxPlaySceneSearch.cpp         the search (state 16): clock, penalties, time ran out, won
//   chlxPlaySceneRewards.cpp        reward messages (states 17-21), the mini-game phase (30-32),
//                                   DisplayTheScore, the block restart after time ran out
//   chlxPlaySceneClicks.cpp         clicks and hover on a play level, misclicks
//   chlxPlaySceneHeldItems.cpp      usable items picked up and dropped on their targets
//   chlxPlaySceneFlights.cpp        the to-be-thrown list, the flights and the tray
//   chlxPlaySceneFinalRoom.cpp      the final room's stages, clock puzzle and deed
#include "hlxPlaySceneDefines.h"
#include "hlxThrowRecord.h"

#include "hlxDefines.h"
#include "hlxError.h"

#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <string>

class CHLXGame_Quendara_Silverpane;
class CHLXSprite2D;
namespace kit {
struct EventRecord;
} // namespace kit

class CHLXPlayScene {
public:
    explicit CHLXPlayScene(CHLXGame_Quendara_Silverpane& ref_game);
    ~CHLXPlayScene();
    CHLXPlayScene(const CHLXPlayScene&) = delete;
    CHLXPlayScene& operator=(const CHLXPlayScene&) = delete;

    // ---- Set-up (chlxPlaySceneSetup.cpp, chlxPlaySceneSetupObjects.cpp) ------------------------
    // Builds play level iLevel (1-73); a graphics failure is retried by unloading and loading again.
    CHLXResult LoadMainPlayScreenLevelN(std::int32_t iLevel, bool bMirrored, bool bShowLoading);
    CHLXResult UnloadMainPlayScreenLevelN(std::int32_t iLevel, bool bSave, bool bFlag);
    // Deletes every sprite the scene owns and forgets the level (game Close, and before a load).
    void ReleaseSprites();

    // ---- The play state machine (chlxPlaySceneTimeSlice.cpp, ...Search.cpp, ...Rewards.cpp) -----
    // The play level's part of the game's slice, after the framework's slice did not handle it.
    // uiPreviousSlice is the framework's previous slice time.
    CHLXResult OnTimeSlice(std::uint32_t uiGameTime, std::uint32_t uiPreviousSlice);
    // Score, differences left or the final room's stage text on the frame's text sprites.
    CHLXResult DisplayTheScore(bool bLastOfBlock, std::int32_t iLevel);
    // Continue in play state -1: the block starts again at its first or fourth level.
    CHLXResult RestartBlockAfterTimeRanOut();

    // ---- Clicks and hover (chlxPlaySceneClicks.cpp, ...HeldItems.cpp) ---------------------------
    // A click on a play level, once the sprite manager gave its answer (0: nothing was hit).
    CHLXResult OnMouseButtonDown(kit::EventRecord* pEvent, std::int32_t iLevel, std::uint32_t uiAnswer);
    CHLXResult OnMouseMove(kit::EventRecord* pEvent);
    // True when the consecutive misclicks passed the limit (the warning or penalty was given).
    bool ReachedMaxNumberOfConsecutiveNonClueItemsMissclicksInCurrentLevel(bool bReset);

    // ---- Flights and the tray (chlxPlaySceneFlights.cpp) ----------------------------------------
    // Queues the effect of a click on a findable answer; the slices throw one record each.
    void QueueSpriteToBeThrown(std::uint32_t uiAnswer);
    CHLXResult ThrowNextSpriteTowardItsTarget(std::uint32_t uiGameTime, bool& ref_bRiddleAnswer,
                                              bool& ref_bTokensFull);
    CHLXResult ClearSpritesToBeThrownList();
    CHLXResult SetNewBinSelection(std::uint32_t uiID, std::int32_t iX, std::int32_t iY);

    // ---- Final room (chlxPlaySceneFinalRoom.cpp) -------------------------------------------------
    // Stage 0-3 with its target and done counts; set afresh by every level load.
    void ResetFinalRoomStages();

    // ---- Queries ---------------------------------------------------------------------------------
    std::uint32_t GetClueItemsCount() const { return m_uiClueItemsCount; }
    std::uint32_t GetClueItemsFound() const { return m_uiClueItemsFound; }
    std::uint32_t GetSpecialItemsCount() const { return m_uiSpecialItemsCount; }
    std::uint32_t GetSpecialItemsFound() const { return m_uiSpecialItemsFound; }
    std::uint32_t GetConsecutiveMissclicks() const { return m_uiConsecutiveMissclicks; }
    std::int32_t GetPendingTimeAdjustSeconds() const { return m_iPendingTimeAdjustSeconds; }
    bool IsMirrored() const { return m_bMirroredScenes; }
    std::uint32_t GetSceneUID() const { return m_uiSceneUID; }
    std::uint32_t GetVisitNumber() const { return m_uiVisit; }
    std::uint32_t GetSearchTimeInMsec() const { return m_uiSearchTimeInMsec; }
    std::size_t GetSpritesToBeThrownCount() const { return m_lstSpritesToBeThrown.size(); }
    // The object in scene slot i (null when empty), and its clue text identifier.
    CHLXSprite2D* GetSceneSprite(std::uint32_t uiSlot) const;
    std::uint32_t GetClueTextSpriteID(std::uint32_t uiSlot) const;
    CHLXSprite2D* GetMachinerySprite(std::uint32_t uiSlot) const;
    // Skip was pressed in a differences level or a mini-game (the next slices act on it).
    bool IsSkipRequested() const { return m_flags.bSkip; }
    void RequestSkip() { m_flags.bSkip = true; }
    // The statistics of a won level take the skip (and show nothing) once.
    void ClearSkipRequest() { m_flags.bSkip = false; }
    // What the statistics after a won level show: the search keeps these; tests set them.
    void SetSearchResults(std::uint32_t uiSearchTimeInMsec, std::uint32_t uiClueItemsCount)
    {
        m_uiSearchTimeInMsec = uiSearchTimeInMsec;
        m_uiClueItemsCount = uiClueItemsCount;
    }

private:
    // Flags of a play level the framework leaves to the game.
    struct Flags {
        bool bSkip = false;               // differences level or mini-game skipped
        bool bFirstBlock = false;         // block 0 for a player without an earlier game
        bool bDeedFound = false;          // the final room's deed was clicked
        std::uint32_t uiDeedFoundTime = HLX_TIME_NOT_SET;
        bool bFirstBlockPromptArmed = false;
        std::uint32_t uiFirstBlockPromptTime = 0;
        bool bBonusBoxOpened = false;
        std::uint32_t uiBonusBoxOpenedTime = HLX_TIME_NOT_SET;
        bool bShowMapAtEnd = false;
        std::uint32_t uiHeldItemID = 0;   // the usable item the player carries (0: none)
        std::uint32_t uiTrayTargetID = 0; // the identifier found items head for (0: none)
    };
    // A timer of the states 3, 4, 5 and the tutorial: started once, at a game time.
    struct StateTimer {
        bool bStarted = false;
        std::uint32_t uiTime = HLX_TIME_NOT_SET;
    };
    // The final room's stages (0-3): what each must get done.
    struct FinalRoom {
        std::int32_t iStage = 0;
        std::array<std::uint32_t, 4> auiTarget{};
        std::array<std::uint32_t, 4> auiDone{};
    };

    // Resets the level's counters, flags and lists (every load and Close).
    void ResetLevelState();

    // ---- Set-up internals (chlxPlaySceneSetup.cpp, chlxPlaySceneSetupObjects.cpp) ---------------
    CHLXResult LoadLevel(std::int32_t iLevel, bool bMirrored, bool bShowLoading);
    // The loading bar at (stage + done / total) sixths.
    CHLXResult UpdateLoadingBar(std::uint32_t uiStage, std::uint32_t uiDone, std::uint32_t uiTotal);

    // ---- State machine internals (chlxPlaySceneTimeSlice.cpp, ...Search.cpp, ...Rewards.cpp) ----
    CHLXResult StepSearch(std::uint32_t uiGameTime, std::uint32_t uiPreviousSlice);

    // ---- Clicks, held items, flights, final room internals (their own files) ----------------------

    CHLXGame_Quendara_Silverpane& m_game;

    // ---- The level's sprites ---------------------------------------------------------------------
    std::array<std::unique_ptr<CHLXSprite2D>, HLX_MACHINERY_SPRITES> m_apMachinerySprites;
    std::uint32_t m_uiFirstMachineryID = 0;
    std::array<std::uint32_t, HLX_SCENE_SPRITE_SLOTS> m_aiClueTextSpriteIDs{};
    std::array<std::unique_ptr<CHLXSprite2D>, HLX_SCENE_SPRITE_SLOTS> m_apSceneSprites;
    std::array<std::unique_ptr<CHLXSprite2D>, HLX_TEXT_SPRITES> m_apTextSprites;
    std::unique_ptr<CHLXSprite2D> m_pOptionsButton;
    std::unique_ptr<CHLXSprite2D> m_pJournalButton;
    std::unique_ptr<CHLXSprite2D> m_pSkipButton;

    // ---- The level ---------------------------------------------------------------------------------
    std::int32_t m_iLevel = 0;
    std::uint32_t m_uiSceneUID = 0;
    std::uint32_t m_uiVisit = 0;
    std::uint32_t m_uiLevelStartTime = 0;
    bool m_bMirroredScenes = false;

    // ---- Counts --------------------------------------------------------------------------------------
    std::uint32_t m_uiClueItemsCount = 0;
    std::uint32_t m_uiClueItemsFound = 0;
    std::uint32_t m_uiSpecialItemsCount = 0;
    std::uint32_t m_uiSpecialItemsFound = 0;
    std::uint32_t m_uiFindableCount = 0;
    std::uint32_t m_uiConsecutiveMissclicks = 0;
    bool m_bMissclickWarningShown = false;

    // ---- Clock and the end of the level --------------------------------------------------------------
    std::int32_t m_iPendingTimeAdjustSeconds = 0;
    std::uint32_t m_uiThrowBusyUntil = HLX_TIME_NOT_SET;
    std::uint32_t m_uiEndDelayCounter = 0;
    std::uint32_t m_uiLastMoveTime = HLX_TIME_NOT_SET;
    StateTimer m_stateTimer3;
    StateTimer m_stateTimer4;
    StateTimer m_stateTimerTutorial;
    std::uint32_t m_uiSearchTimeInMsec = 0;
    std::uint32_t m_uiSearchStart = HLX_TIME_NOT_SET;
    bool m_bClueListReplaced = false;

    // ---- Flights and tray ----------------------------------------------------------------------------
    std::list<HLXThrowRecord> m_lstSpritesToBeThrown;
    HLXThrowRecord m_tray;

    // ---- Mini-game, final room, framework-side flags -----------------------------------------------
    std::uint32_t m_uiMiniGameFirstID = 0;
    std::uint32_t m_uiMiniGameLastID = 0;
    FinalRoom m_finalRoom;
    Flags m_flags;
};
