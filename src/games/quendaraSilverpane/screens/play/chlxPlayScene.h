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
#include "hlxPlaySceneClickDefines.h"
#include "hlxPlaySceneDefines.h"
#include "hlxThrowRecord.h"

#include "chlxVector3D.h"
#include "hlxDefines.h"
#include "hlxGameFrameworkDefines.h"
#include "hlxError.h"
#include "hlxHiddenObjectPlacement.h"
#include "hlxHliPrefetch.h"

#include <array>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

class CHLXGame_Quendara_Silverpane;
class CHLXSprite2D;
namespace kit {
struct EventRecord;
class Picture;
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
    // Continue in play state -1: the block starts again at its first or fourth level, as the
    // moment the time ran out already wrote it down.
    CHLXResult RestartBlockAfterTimeRanOut();
    // Writes the player's progress while the level goes on (its start, a special item or reward
    // collected, the level won, leaving for the menu): a crash costs at most the level being
    // played, and a restart begins that level again.
    CHLXResult SaveProgress();

    // ---- Clicks and hover (chlxPlaySceneClicks.cpp, ...HeldItems.cpp) ---------------------------
    // A click on a play level, once the sprite manager gave its answer (0: nothing was hit).
    CHLXResult OnMouseButtonDown(kit::EventRecord* pEvent, std::int32_t iLevel, std::uint32_t uiAnswer);
    CHLXResult OnMouseMove(kit::EventRecord* pEvent);
    // True when the consecutive misclicks passed the limit (the warning or penalty was given).
    bool ReachedMaxNumberOfConsecutiveNonClueItemsMissclicksInCurrentLevel(bool bReset);

    // Fills the token holder up to uiTokens tokens (the end or skip of the tutorial).
    CHLXResult TopUpHintTokens(std::uint32_t uiTokens, std::uint32_t uiGameTime);

    // ---- Flights and the tray (chlxPlaySceneFlights.cpp) ----------------------------------------
    // Queues the effect of a click on a findable answer; the slices throw one record each.
    void QueueSpriteToBeThrown(std::uint32_t uiAnswer);
    CHLXResult ThrowNextSpriteTowardItsTarget(std::uint32_t uiGameTime, bool& ref_bRiddleAnswer, bool& ref_bTokensFull);
    CHLXResult ClearSpritesToBeThrownList();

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
    // What the set-up keeps of a placement entry while it builds the level.
    struct EntryInfo {
        std::uint32_t uiFlags = 0; // the entry's flag word
        bool bPresent = false;     // its picture was found and loaded
        bool bFindable = false;
        std::int32_t iListPosition = 0; // 1-12 when listed
        bool bForced = false;
    };
    // Flags of a play level the framework leaves to the game.
    struct Flags {
        bool bSkip = false;       // differences level or mini-game skipped
        bool bFirstBlock = false; // block 0 for a player without an earlier game
        bool bDeedFound = false;  // the final room's deed was clicked
        std::uint32_t uiDeedFoundTime = HLX_TIME_NOT_SET;
        bool bDeedAnnounced = false; // its message is open; its Continue finishes the room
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
    // A last motion of dx, dy over the duration, then the sprite is gone (fading, with bFade).
    static CHLXResult LeaveScene(CHLXSprite2D& ref_sprite, float fDX, float fDY, std::uint32_t uiDurationInMsec,
                                 bool bFade, std::uint32_t uiGameTime);
    // The inserted companion (drop shadow) of an inserted scene object, or null.
    CHLXSprite2D* CompanionOf(const CHLXSprite2D& ref_object) const;

    // ---- Set-up internals (chlxPlaySceneSetup.cpp, chlxPlaySceneSetupObjects.cpp) ---------------
    CHLXResult LoadLevel(std::int32_t iLevel, bool bMirrored, bool bShowLoading);
    // The loading bar at (stage + done / total) sixths.
    CHLXResult UpdateLoadingBar(std::uint32_t uiStage, std::uint32_t uiDone, std::uint32_t uiTotal);
    CHLXResult LoadSpriteFile(CHLXSprite2D& ref_sprite, std::uint32_t uiID, const std::string& path, float fX, float fY,
                              float fZ, std::uint32_t uiTime);
    CHLXResult InsertCopy(CHLXSprite2D& ref_template, std::uint32_t uiID, std::uint32_t uiTime,
                          std::uint32_t uiStartDelay);
    // The sprite manager's copy with that identifier (active or waiting), or null.
    CHLXSprite2D* FindInsertedSprite(std::uint32_t uiID) const;
    CHLXResult PrepareLevel();
    CHLXResult LoadButton(std::unique_ptr<CHLXSprite2D>& ref_pButton, const char* file, std::uint32_t uiID,
                          std::int32_t iX, std::int32_t iMirroredX, std::int32_t iY);
    CHLXResult LoadButtons();
    CHLXResult LoadTextSprites();
    CHLXResult LoadBackground();
    CHLXResult SetUpHintTokens();
    std::array<CHLXVector3D, HLX_MAX_HINT_TOKEN_SLOTS> HintTokenPositions() const;
    CHLXResult LoadInterfaceSprites();
    // The placement file into the scene slots (chlxPlaySceneSetupObjects.cpp).
    CHLXResult ReadSceneObjects();
    // Reads the placement file and starts decoding the level's sprite files on worker threads,
    // from the load's start; the entry loop takes both.
    void PrefetchLevelFiles();
    std::vector<std::string> InterfaceFiles() const;
    std::string MachineryFile(std::uint32_t uiSlot) const;
    CHLXResult ReadPlacementLines();
    CHLXResult ReadSceneObject(std::uint32_t uiEntry, const std::string& line, std::uint32_t& ref_uiMask);
    // Places an object (or its companion) at its file position, mirrored when the scene is.
    CHLXResult PlaceSceneObject(CHLXSprite2D& ref_sprite, float fX, float fY, float fZ);
    std::uint32_t SpecialFlagsOfEntry(CHLXSprite2D& ref_object, std::uint32_t uiFlags, int iRole,
                                      std::uint32_t& ref_uiMask);
    CHLXResult SetUpClueText(CHLXSprite2D& ref_text, const CHLXSprite2D& object, std::uint32_t uiPosition,
                             bool bDifferences);
    static std::string ClueTextOf(const CHLXSprite2D& object);
    CHLXResult InsertSceneSprite(CHLXSprite2D& ref_sprite, std::uint32_t uiSlot);
    void LinkClueText(std::uint32_t uiSlot);
    CHLXResult CheckFindableCount();
    CHLXResult ChooseListedItems();
    CHLXResult BuildSceneSprites();
    CHLXResult StartSceneAndMusic();
    CHLXResult DrawBackground();

    // ---- State machine internals (chlxPlaySceneTimeSlice.cpp, ...Search.cpp, ...Rewards.cpp) ----
    CHLXResult ThrowFoundItems(std::uint32_t uiGameTime);
    CHLXResult ShowStartOverlay(std::uint32_t uiGameTime);
    CHLXResult StepStartOrTutorialMessage(std::uint32_t uiGameTime, std::int32_t iState);
    // The state after the start message or a tutorial step (the clock's step only for a timed player).
    std::int32_t NextStateAfterMessage(std::int32_t iState, bool bSkip) const;
    CHLXResult StepRiddleHandOver(std::uint32_t uiGameTime);
    CHLXResult StepSearch(std::uint32_t uiGameTime, std::uint32_t uiPreviousSlice);
    bool IsPlayerTimed() const;
    // The player's seconds spent in the current castle area (the clock counts down from the limit).
    std::int32_t ElapsedSecondsInArea() const;
    CHLXResult ShowTimeRanOut(std::uint32_t uiGameTime);
    // The block restart written at once when the time runs out (visits set back, the clock, the
    // level to resume), so a quit or a crash at the message cannot escape it.
    CHLXResult WriteBlockRestart();
    CHLXResult ShowWon(std::uint32_t uiGameTime);
    CHLXResult StepPlayState(std::uint32_t uiGameTime, std::uint32_t uiPreviousSlice);
    CHLXResult ShowFirstBlockPrompt(std::uint32_t uiGameTime);
    bool IsFirstBlockPromptOpen() const;
    CHLXResult StepRewardDue();
    CHLXResult ShowReward(std::uint32_t uiGameTime);
    // The frame's shard box of the level's block opens with a starburst (before its message).
    CHLXResult OpenFrameShardBox(std::uint32_t uiGameTime);
    CHLXResult ShowPortraitReward(std::uint32_t uiGameTime, std::int32_t iBlock, const std::string& portraitPicture);

    // ---- Clicks, held items, flights, final room internals (their own files) ----------------------
public:
    // The usable item the player carries (0: none), the final room's stage, the last hint's target.
    std::uint32_t GetHeldItemID() const { return m_flags.uiHeldItemID; }
    std::int32_t GetFinalRoomStage() const { return m_finalRoom.iStage; }
    std::uint32_t GetFinalRoomTarget(std::int32_t iStage) const;
    std::uint32_t GetFinalRoomDone(std::int32_t iStage) const;
    bool IsDeedFound() const { return m_flags.bDeedFound; }
    std::uint32_t GetLastHintTargetID() const { return m_uiLastHintTargetID; }

private:
    enum class FlightKind {
        Listed,
        Special,
        Portrait,
        RoseKeyToTray
    };

    bool IsSearchOrTutorialState() const;
    bool IsTutorialState() const;
    // Sprites of the sprite manager by identifier (active, then waiting) and by UID (n-th active).
    CHLXSprite2D* FindActiveSprite(std::uint32_t uiID) const;
    CHLXSprite2D* FindActiveSpriteByUID(std::uint32_t uiUID, std::uint32_t n) const;
    bool IsFindableAnswer(std::uint32_t uiAnswer) const;
    std::uint32_t ThrowRecordIDOf(std::uint32_t uiAnswer) const;
    bool IsMustCollect(const CHLXSprite2D& ref_sprite) const;
    // Clears the must-collect mark (counting it) and, with bRecord, records the kind in the player's
    // collected mask of the scene.
    void CountSpecialItemFound(CHLXSprite2D& ref_sprite, bool bRecord);
    void ForEachActiveSprite(const std::function<void(CHLXSprite2D&)>& fn) const;

    // The answer a click gives, tried again under the twin pointer of a differences level.
    std::uint32_t AnswerUnderTwinPointer(const kit::EventRecord& event, std::uint32_t uiAnswer) const;
    CHLXResult CloseFirstBlockPromptForClick(const kit::EventRecord& event, std::uint32_t& ref_uiAnswer);
    void UpdateMagnifyingGlass(const CHLXSprite2D* pHovered, std::uint32_t uiGameTime);
    // The line of the clue list under the point, if it is the topmost sprite there.
    CHLXSprite2D* ClueLineAt(int iX, int iY) const;
    // A click while a message is open or in the tutorial: only a hint a tutorial step asks for.
    CHLXResult OnHintClickDuringMessage(int iX, int iY, std::uint32_t uiAnswer);

    // Held items (chlxPlaySceneHeldItems.cpp). ref_bThrow: the answer is still thrown as found.
    CHLXResult HandleHeldItemClick(std::uint32_t uiAnswer, int iX, int iY, std::uint32_t uiGameTime, bool& ref_bThrow);
    CHLXResult DropHeldItem(CHLXSprite2D& ref_item, float fX, float fY, std::uint32_t uiDoneFlag,
                            std::uint32_t uiGameTime);
    void ReleaseHeldItem();
    // The item (held a moment ago) was dropped on its target.
    bool IsHeldItemDropped(std::uint32_t uiItemID) const;
    bool MayPickUpRoseKey() const;

    // Flights (chlxPlaySceneFlights.cpp).
    CHLXResult FlyItem(CHLXSprite2D& ref_item, const HLXThrowRecord& ref_record, FlightKind kind,
                       std::uint32_t uiGameTime);
    void StrikeClueLine(CHLXSprite2D& ref_text, std::uint32_t uiGameTime);
    CHLXResult UseHintToken(CHLXSprite2D& ref_token, std::uint32_t uiGameTime);
    CHLXSprite2D* FindHintTarget() const;
    CHLXResult ClickShardBox(CHLXSprite2D& ref_box, std::uint32_t uiGameTime);
    bool IsRoseKeyInPlace(CHLXSprite2D& ref_key) const;
    // Where the middle of a sprite is drawn at that time: a sprite scales about the middle of its
    // frame, so the middle is its position plus half the unscaled frame.
    static CHLXVector3D SpriteCentre(CHLXSprite2D& ref_sprite, std::uint32_t uiGameTime);
    CHLXResult RefileSprite(CHLXSprite2D& ref_sprite, std::uint32_t uiGameTime);

    // Final room (chlxPlaySceneFinalRoom.cpp).
    void CountFinalRoomTargets();
    CHLXResult CountFinalRoomDrop(CHLXSprite2D& ref_item, std::uint32_t uiGameTime);
    CHLXResult ClickFinalRoomPiece(CHLXSprite2D& ref_item, std::uint32_t uiGameTime);
    CHLXResult TurnClock(float fClockwiseDegrees, std::uint32_t uiGameTime);
    CHLXResult CheckClock(std::uint32_t uiGameTime);
    CHLXResult FindDeed(CHLXSprite2D& ref_deed, std::uint32_t uiGameTime);

    std::uint32_t m_uiHoveredButtonID = 0;
    bool m_bMagnifyingGlassEnlarged = false;
    std::uint32_t m_uiLastStruckClueTextID = 0;
    std::uint32_t m_uiLastHintTargetID = 0;
    bool m_bFinalRoomTargetsCounted = false;
    bool m_bClockSolved = false;

    CHLXGame_Quendara_Silverpane& m_game;

    // ---- The level's sprites ---------------------------------------------------------------------
    std::array<std::unique_ptr<CHLXSprite2D>, HLX_MACHINERY_SPRITES> m_apMachinerySprites;
    std::uint32_t m_uiFirstMachineryID = 0;
    std::array<std::uint32_t, HLX_SCENE_SPRITE_SLOTS> m_aiClueTextSpriteIDs{};
    std::array<std::unique_ptr<CHLXSprite2D>, HLX_SCENE_SPRITE_SLOTS> m_apSceneSprites;
    // The identifier each slot's copy was inserted with (the first copy for the flying creature).
    std::array<std::uint32_t, HLX_SCENE_SPRITE_SLOTS> m_auiSceneSpriteIDs{};
    std::vector<EntryInfo> m_entries;
    CHLXHliPrefetch m_prefetch; // runs only while a level loads
    // A placement line's picture, its drop shadow and the role of the folder that holds the
    // picture (empty picture: none), looked up once per load for the prefetch and the entry.
    struct EntryImage {
        std::string path;
        std::string companionPath;
        int iRole = 0;
    };
    std::vector<EntryImage> m_entryImages;
    // The placement file as read at the load's start: its lines, the reading's result.
    struct PlacementRead {
        CHLXResult result;
        std::vector<HLXHlhodObjectLine> lines;
        bool bCommentRunTooLong = false;
    };
    PlacementRead m_placement;
    static EntryImage FindEntryImage(std::uint32_t uiUID);
    std::string m_strPlacementPath;
    bool m_bPlacementFileReadToEnd = false;
    bool m_bCommentRunReported = false;
    std::array<std::unique_ptr<CHLXSprite2D>, HLX_TEXT_SPRITES> m_apTextSprites;
    std::unique_ptr<CHLXSprite2D> m_pMisclickStarburst; // the starburst's red copy for misclicks
    std::unique_ptr<CHLXSprite2D> m_pOptionsButton;
    std::unique_ptr<CHLXSprite2D> m_pJournalButton;
    std::unique_ptr<CHLXSprite2D> m_pSkipButton;
    std::unique_ptr<kit::Picture> m_pBackground;
    std::string m_strBackgroundPath;

    // ---- The level ---------------------------------------------------------------------------------
    std::int32_t m_iLevel = 0;
    std::uint32_t m_uiSceneUID = 0;
    std::uint32_t m_uiVisit = 0;
    std::uint32_t m_uiLevelStartTime = 0;
    bool m_bMirroredScenes = false;
    bool m_bShowLoading = false;
    std::uint32_t m_uiTokensCarriedOver = 0;
    std::string m_strTokensOwner; // the player whose tokens are on screen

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
    bool m_bRewardShown = false;                           // the reward message of state 19 is open
    std::uint32_t m_uiRewardMessageDue = HLX_TIME_NOT_SET; // the shard box's message, after the frame's box
    bool m_bFindsToSave = false;                           // a special item was collected since the last save
    std::int32_t m_iRestartLevel = 0;                      // where the block starts again after the time ran out

    // ---- Flights and tray ----------------------------------------------------------------------------
    std::list<HLXThrowRecord> m_lstSpritesToBeThrown;
    HLXThrowRecord m_tray;

    // ---- Mini-game, final room, framework-side flags -----------------------------------------------
    std::uint32_t m_uiMiniGameFirstID = 0;
    std::uint32_t m_uiMiniGameLastID = 0;
    FinalRoom m_finalRoom;
    Flags m_flags;
};
