#pragma once
// CHLXSpriteManager: owns every sprite on stage. The game keeps its loaded template sprites and
// asks the manager for copies; the manager files each copy into one of four lists:
//   not yet active  waiting for the path's start, latest start time first
//   active          alive, front = highest z (drawn last, hit first)
//   overlay         the open overlay message's own sprites, ordered like the active list
//   retired         copies parked for one slice so that shared pictures outlive their last draw
// Every sprite in a list is owned by the manager: made by its insert operations, destroyed when
// removed or when its list is cleared.
//
// Split by concern:
//   chlxSpriteManager.cpp         lists, insertion in depth or time order, removal, clearing
//   chlxSpriteManagerSlice.cpp    the per-slice walk: activation, motion, retiring, drawing
//   chlxSpriteManagerQueries.cpp  lookups, hit testing through the lists, click routing
#include "chlxSprite.h"
#include "hlxError.h"
#include "hlxSpriteManagerDefines.h"

#include <array>
#include <cstdint>
#include <list>
#include <optional>

class CHLXGame;
namespace kit {
class Picture;
struct EventRecord;
} // namespace kit

class CHLXSpriteManager {
public:
    using SpriteList = std::list<CHLXSprite2D*>;
    using Position = SpriteList::iterator;
    using SparkleIDs = std::array<std::uint32_t, HLX_MAX_SPARKLE_SLOTS>;
    using DropAreaIDs = std::array<std::uint32_t, HLX_MAX_DROP_AREAS>;

    // A manager without a game is not initialised: every operation answers 0xEE000010.
    CHLXSpriteManager(CHLXGame* game, std::uint32_t settleThresholdInSlices);
    ~CHLXSpriteManager();
    CHLXSpriteManager(const CHLXSpriteManager&) = delete;
    CHLXSpriteManager& operator=(const CHLXSpriteManager&) = delete;

    CHLXResult Close();

    // ---- Lists (chlxSpriteManager.cpp) ---------------------------------------------------------
    // Makes a copy of the template with the new ID, optionally restarts its path (now and/or after
    // a delay) and files it. The out flags are cleared on entry.
    CHLXResult InsertSpriteAsCopy(CHLXSprite2D* pTemplate, std::uint32_t uiTimeInMsec, bool bStartNow,
                                  std::uint32_t uiStartDelayInMsec, std::uint32_t uiNewSpriteID, bool& ref_bSameZFound,
                                  bool& ref_bCollided, bool bHandleCollisions, bool bPruneInvalidNeighbours,
                                  bool bUseOwnersName, bool bDrawOnlySourceWindow, bool bUseOwnersSourceWindow);
    // The same, but the copy is an image proxy drawing from the template's image source.
    CHLXResult InsertSpriteImageProxyAsCopy(CHLXSprite2D* pTemplate, std::uint32_t uiTimeInMsec, bool bStartNow,
                                            std::uint32_t uiStartDelayInMsec, std::uint32_t uiNewSpriteID,
                                            bool& ref_bSameZFound, bool& ref_bCollided, bool bHandleCollisions,
                                            bool bPruneInvalidNeighbours, bool bUseOwnersName,
                                            bool bDrawOnlySourceWindow, bool bUseOwnersSourceWindow);
    // Files a sprite the manager already owns (or takes ownership of): the overlay list while an
    // overlay message is being built or open, else the active list when alive at the time, else
    // the not-yet-active list.
    CHLXResult InsertSpriteIntoAppropriateList(CHLXSprite2D* pSprite, std::uint32_t uiTimeInMsec, bool& ref_bSameZFound,
                                               bool& ref_bCollided, bool bHandleCollisions,
                                               bool bPruneInvalidNeighbours);
    CHLXResult MoveToActiveSpritesList(Position position, std::uint32_t uiTimeInMsec, bool& ref_bSameZFound,
                                       bool& ref_bCollided, bool bHandleCollisions, bool bPruneInvalidNeighbours);
    CHLXResult ZOfSpriteInActiveSpritesListChanged(std::uint32_t uiTimeInMsec, Position position);
    CHLXResult ZOfSpriteInHLXScreenOverlayMessageSpritesListChanged(std::uint32_t uiTimeInMsec, Position position);
    // Unlinks and destroys. While the slice runs, callers other than the slice are refused with
    // the alert 0x110000E3 and should try again; the 1001st refusal goes ahead.
    CHLXResult RemoveSprite(SpriteList& ref_list, Position position);
    // Finds the sprite by ID in the active list (alive now) or the not-yet-active list.
    CHLXResult RemoveSprite(CHLXSprite2D* pSprite);
    CHLXResult ClearSpriteList(SpriteList& ref_list);
    CHLXResult ClearAllSpriteLists();
    // Pictures are reloaded through the templates; nothing to do here.
    CHLXResult ReloadAllResources();

    // ---- Time slices (chlxSpriteManagerSlice.cpp) ------------------------------------------------
    // Activates waiting sprites (unless forced), advances, re-files, retires and draws the active
    // list back to front, then the last-drawn hovered and dragged sprites, the rectangle highlight,
    // the sparkles (slots below uiSparkleCount) and the drawn pointers. pBackground and the two drag
    // offsets are accepted and not used.
    CHLXResult OnTimeSlice(std::uint32_t uiTimeInMsec, kit::Picture* pBackground, bool bForced,
                           std::uint32_t uiHighlightID, const SparkleIDs& sparkleIDs, std::uint32_t uiSparkleCount,
                           std::uint32_t uiHoveredID, bool bHoveredLast, std::uint32_t uiDraggedID, bool bDraggedLast,
                           int iDragOffsetX, int iDragOffsetY, int iDragX, int iDragY);
    // The overlay message's variant: advances and draws the overlay list.
    CHLXResult OnTimeSliceHLXScreenOverlayMessage(std::uint32_t uiTimeInMsec, kit::Picture* pBackground,
                                                  std::uint32_t uiHoveredID, std::uint32_t uiDraggedID, int iDragX,
                                                  int iDragY, std::uint32_t uiSparkleID);
    // Sprite-to-sprite collisions are not used by this game: does nothing and succeeds.
    CHLXResult HandleCollisionAt(const CHLXVector3D& position, std::uint32_t uiTimeInMsec, bool& ref_bDestroyed,
                                 bool& ref_bKeepGoing, bool& ref_bCollided, bool bFlag);
    bool IsInTimeSlice() const { return m_bInTimeSlice; }

    // ---- Queries and click routing (chlxSpriteManagerQueries.cpp) -------------------------------
    // Out-sprite arguments must be null on entry (0xEE000014) and stay null when nothing is found;
    // finding nothing is success. Out positions are optional (null: not wanted).
    CHLXResult FindHighestZSpriteAtXYPoint(CHLXSprite2D*& ref_pSprite, int x, int y, bool& ref_bSpecialFlag,
                                           bool bPrune);
    // The n-th sprite (from 1, from the front of the selected list) matching every given criterion.
    CHLXResult GetSpriteWithSpecifiedValue(CHLXSprite2D*& ref_pSprite, std::optional<std::uint32_t> spriteID,
                                           std::optional<HLXHiddenObjectUID> hiddenObjectUID, Position* pPosition,
                                           std::uint32_t uiListSelector, std::uint32_t n, std::uint32_t uiMustBeOn,
                                           std::uint32_t uiMustBeOff);
    CHLXResult GetSpriteFromID(CHLXSprite2D*& ref_pSprite, std::uint32_t uiSpriteID, Position* pPosition,
                               std::uint32_t uiListSelector = HLX_SPRITE_LIST_ACTIVE, std::uint32_t n = 1,
                               std::uint32_t uiMustBeOn = 0, std::uint32_t uiMustBeOff = 0);
    CHLXResult GetSpriteFromHiddenObjectUID(CHLXSprite2D*& ref_pSprite, HLXHiddenObjectUID uid, Position* pPosition,
                                            std::uint32_t uiListSelector = HLX_SPRITE_LIST_ACTIVE, std::uint32_t n = 1,
                                            std::uint32_t uiMustBeOn = 0, std::uint32_t uiMustBeOff = 0);
    CHLXResult GetSpriteWithSpecifiedMustBeOnAndOrMustBeOffFlags(CHLXSprite2D*& ref_pSprite, Position* pPosition,
                                                                 std::uint32_t uiListSelector, std::uint32_t n,
                                                                 std::uint32_t uiMustBeOn, std::uint32_t uiMustBeOff);
    CHLXResult GetHelperSpriteFromHiddenObjectUID(CHLXSprite2D*& ref_pSprite, HLXHiddenObjectUID uid,
                                                  Position* pPosition);
    CHLXResult GetActiveSpriteWithHighestZAtLastBlit(CHLXSprite2D*& ref_pSprite, std::uint32_t uiLowestID,
                                                     std::uint32_t uiHighestID, std::uint32_t uiLowestGoalID,
                                                     std::uint32_t uiHighestGoalID, bool bCheckFreshness,
                                                     std::uint32_t uiTimeInMsec);
    CHLXResult GetSpecialActiveSpriteWithHighestZAtLastBlit(CHLXSprite2D*& ref_pSprite, HLXHiddenObjectUID lowestUID,
                                                            HLXHiddenObjectUID highestUID, std::uint32_t uiAllOfFlags,
                                                            std::uint32_t uiAnyOfFlags, bool bOnlyAtFrame0,
                                                            bool bCheckFreshness, std::uint32_t uiTimeInMsec);
    // Sum of the absolute points values of the waiting sprites.
    CHLXResult GetTotalPointsOfNotYetActiveSprites(std::int64_t& ref_total);
    // The drop area (among the given IDs; 0 = unused slot) that the dragged rectangle covers most;
    // 0 when none. Stops early at an area covered at least half.
    CHLXResult GetMostCoveredValidDropAreaSpriteUnderMouseDraggedSprite(CHLXSprite2D* pDragged,
                                                                        const DropAreaIDs& validDropAreaIDs,
                                                                        std::uint32_t& ref_uiDropAreaID, int x, int y,
                                                                        int width, int height);
    // Not supported: a developer note and success without a sprite.
    CHLXResult GetLastActiveSprite(CHLXSprite2D*& ref_pSprite);

    // Click routing: the topmost sprite under the event's point reacts (sound, animation, event
    // path, death rattle); its ID, goal ID, location, size and placement value are handed back.
    CHLXResult HandleObjectPopulatedScreenClick(const kit::EventRecord* pEvent, std::uint32_t& ref_uiSpriteID,
                                                std::uint32_t& ref_uiGoalSpriteID, CHLXLocation4D& ref_location,
                                                std::uint32_t& ref_uiWidth, std::uint32_t& ref_uiHeight,
                                                std::int32_t& ref_iPlacementValue, bool bControlsOnly);
    CHLXResult HandleSplashScreenClick(const kit::EventRecord* pEvent);
    CHLXResult HandleUserQuitScreenClick(const kit::EventRecord* pEvent);
    CHLXResult HandleGameOverScreenClick(const kit::EventRecord* pEvent);
    CHLXResult HandleGameCompletedScreenClick(const kit::EventRecord* pEvent);
    CHLXResult HandleHighScoresScreenClick(const kit::EventRecord* pEvent);
    CHLXResult HandleStatisticsScreenClick(const kit::EventRecord* pEvent);
    CHLXResult HandleCreditsScreenClick(const kit::EventRecord* pEvent);
    // Screens whose sprites are all clickable objects: forwarded unchanged.
    CHLXResult HandleMainPlayScreenClick(const kit::EventRecord* pEvent, std::uint32_t& ref_uiSpriteID,
                                         std::uint32_t& ref_uiGoalSpriteID, CHLXLocation4D& ref_location,
                                         std::uint32_t& ref_uiWidth, std::uint32_t& ref_uiHeight,
                                         std::int32_t& ref_iPlacementValue, bool bControlsOnly);
    CHLXResult HandleMenuScreenClick(const kit::EventRecord* pEvent, std::uint32_t& ref_uiSpriteID,
                                     std::uint32_t& ref_uiGoalSpriteID, CHLXLocation4D& ref_location,
                                     std::uint32_t& ref_uiWidth, std::uint32_t& ref_uiHeight,
                                     std::int32_t& ref_iPlacementValue, bool bControlsOnly);
    CHLXResult HandleJournalScreenClick(const kit::EventRecord* pEvent, std::uint32_t& ref_uiSpriteID,
                                        std::uint32_t& ref_uiGoalSpriteID, CHLXLocation4D& ref_location,
                                        std::uint32_t& ref_uiWidth, std::uint32_t& ref_uiHeight,
                                        std::int32_t& ref_iPlacementValue, bool bControlsOnly);
    CHLXResult HandleMiniGameScreenClick(const kit::EventRecord* pEvent, std::uint32_t& ref_uiSpriteID,
                                         std::uint32_t& ref_uiGoalSpriteID, CHLXLocation4D& ref_location,
                                         std::uint32_t& ref_uiWidth, std::uint32_t& ref_uiHeight,
                                         std::int32_t& ref_iPlacementValue, bool bControlsOnly);

    // ---- Read access to the lists (tests, benchmarks, the game's own walks) ----------------------
    const SpriteList& NotYetActiveSprites() const { return m_notYetActiveSprites; }
    const SpriteList& ActiveSprites() const { return m_activeSprites; }
    const SpriteList& OverlayMessageSprites() const { return m_HLXScreenOverlayMessageSprites; }
    const SpriteList& RetiredSprites() const { return m_retiredSprites; }
    SpriteList& HLXScreenOverlayMessageSpritesList() { return m_HLXScreenOverlayMessageSprites; }
    SpriteList& ActiveSpritesList() { return m_activeSprites; }
    SpriteList& NotYetActiveSpritesList() { return m_notYetActiveSprites; }
    CHLXGame* GetGame() const { return m_pGame; }
    std::uint32_t GetSettleThresholdInSlices() const { return m_uiSettleThresholdInSlices; }

private:
    // ---- chlxSpriteManager.cpp ----
    CHLXResult InsertCopy(CHLXSprite2D* pTemplate, bool bImageProxy, std::uint32_t uiTimeInMsec, bool bStartNow,
                          std::uint32_t uiStartDelayInMsec, std::uint32_t uiNewSpriteID, bool& ref_bSameZFound,
                          bool& ref_bCollided, bool bHandleCollisions, bool bPruneInvalidNeighbours,
                          bool bUseOwnersName, bool bDrawOnlySourceWindow, bool bUseOwnersSourceWindow);
    // Files a sprite; says whether it was linked into a list.
    CHLXResult FileSprite(CHLXSprite2D* pSprite, std::uint32_t uiTimeInMsec, bool& ref_bSameZFound, bool& ref_bCollided,
                          bool bHandleCollisions, bool bPruneInvalidNeighbours, bool& ref_bLinked);
    // Files one of the manager's own sprites, destroying it when it cannot be filed.
    CHLXResult FileOwnedSprite(CHLXSprite2D* pSprite, std::uint32_t uiTimeInMsec, bool& ref_bSameZFound,
                               bool& ref_bCollided, bool bHandleCollisions, bool bPruneInvalidNeighbours);
    CHLXResult RefileSprite(SpriteList& ref_list, Position position, std::uint32_t uiTimeInMsec);
    // Removes as the slice itself (never refused).
    CHLXResult RemoveSpriteBySlice(SpriteList& ref_list, Position position);
    static void DestroySprite(CHLXSprite2D* pSprite);

    // ---- chlxSpriteManagerSlice.cpp ----
    CHLXResult ActivateWaitingSprites(std::uint32_t uiTimeInMsec);
    // Parks a copy of the sprite among the retired ones (cleared by the next slice).
    CHLXResult ParkRetiredCopy(CHLXSprite2D& ref_sprite, bool bExpired);
    CHLXResult DrawDragged(CHLXSprite2D& ref_sprite, int iDragX, int iDragY);
    CHLXResult DrawPointers(bool bOverlayVariant, std::uint32_t uiTimeInMsec);
    void CheckScreenSaver(std::uint32_t uiTimeInMsec);

    // ---- chlxSpriteManagerQueries.cpp ----
    SpriteList* SelectList(std::uint32_t uiListSelector);
    // Game present, out sprite null, selector known and n at least 1.
    CHLXResult CheckLookup(const CHLXSprite2D* pSprite, std::uint32_t uiListSelector, std::uint32_t n) const;
    // The n-th match from the front; a null entry met on the way is unlinked and reported.
    template <typename Match>
    CHLXResult FindNth(SpriteList& ref_list, std::uint32_t n, Match match, CHLXSprite2D*& ref_pSprite,
                       Position* pPosition);
    template <typename Match>
    CHLXResult FirstActiveMatching(CHLXSprite2D*& ref_pSprite, Position* pPosition, Match match);
    CHLXResult HandleWithoutEffect() const;
    CHLXResult HandleUnsupportedScreenClick() const;

    // ======== Fields ========
    CHLXGame* m_pGame = nullptr;
    SpriteList m_notYetActiveSprites;
    SpriteList m_activeSprites;
    SpriteList m_HLXScreenOverlayMessageSprites;
    SpriteList m_retiredSprites;
    std::uint32_t m_uiSettleThresholdInSlices = 0xFFFFFFFFu;
    bool m_bInTimeSlice = false;
    bool m_bRemovingFromTimeSlice = false;
    std::uint32_t m_uiRemovalRefusals = 0;
    std::uint32_t m_uiLastScreenSaverCheckInMsec = HLX_TIME_NOT_SET;
};
