// CHLXSpriteManager: lookups by ID, hidden-object UID and flags, hint candidates, drop areas, and
// the routing of clicks to the topmost sprite under the pointer.
#include "chlxSpriteManager.h"

#include "chlxGame.h"
#include "hlxToDo.h"

#include "kit/Event.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Tests a sprite's m_uiSpecialFlags against two masks: every bit in mustBeOn must be set and no
// bit in mustBeOff may be set. For example, flags 0x7 with mustBeOn 0x5 and mustBeOff 0x8 pass,
// since 0x7 & 0x5 is 0x5 and 0x7 & 0x8 is 0. Zero masks impose no condition.
bool FlagsMatch(const CHLXSprite2D& sprite, std::uint32_t mustBeOn, std::uint32_t mustBeOff)
{
    return (sprite.m_uiSpecialFlags & mustBeOn) == mustBeOn && (sprite.m_uiSpecialFlags & mustBeOff) == 0;
}

// Hint candidates: drawn below the pointers, in their normal life, and (when asked) neither
// highlighted in this slice nor held back until later.
bool IsFreshHintCandidate(const CHLXSprite2D& sprite, bool checkFreshness, std::uint32_t timeInMsec)
{
    // A sprite drawn above HLX_MAX_HINT_CANDIDATE_Z at its last blit, or not in the normal life
    // state, is never a candidate, whatever checkFreshness says.
    if (sprite.m_locationAtLastBlit.m_fZ > HLX_MAX_HINT_CANDIDATE_Z || sprite.m_iLifeState != HLX_LIFE_STATE_NORMAL) {
        return false;
    }
    // With checkFreshness off, only the depth and life-state test applies. With it on, a sprite
    // whose not-before time equals timeInMsec already passes.
    return !checkFreshness || (!sprite.m_bHighlightedThisSlice && sprite.m_uiNotBeforeTimeInMsec <= timeInMsec);
}

} // namespace

// Maps a list selector to one of the three sprite lists, or nullptr for any other value. Callers
// dereference the result only after CheckLookup has rejected selectors above
// HLX_SPRITE_LIST_NOT_YET_ACTIVE.
CHLXSpriteManager::SpriteList* CHLXSpriteManager::SelectList(std::uint32_t uiListSelector)
{
    switch (uiListSelector) {
    case HLX_SPRITE_LIST_OVERLAY:
        return &m_HLXScreenOverlayMessageSprites;
    case HLX_SPRITE_LIST_ACTIVE:
        return &m_activeSprites;
    case HLX_SPRITE_LIST_NOT_YET_ACTIVE:
        return &m_notYetActiveSprites;
    default:
        return nullptr;
    }
}

// Walks ref_list in order and counts only entries that satisfy match, so n is 1-based over the
// matches. With n = 2, the second matching sprite is returned even if non-matching sprites lie
// between. If fewer than n entries match, ref_pSprite is left as passed in and the call still
// succeeds.
template <typename Match>
CHLXResult CHLXSpriteManager::FindNth(SpriteList& ref_list, std::uint32_t n, Match match, CHLXSprite2D*& ref_pSprite,
                                      Position* pPosition)
{
    std::uint32_t seen = 0;
    for (Position position = ref_list.begin(); position != ref_list.end(); ++position) {
        CHLXSprite2D* pSprite = *position;
        // A null entry is removed from the list and the search stops with HLX_ERR_NULL. The walk
        // is not resumed, so a caller may retry.
        if (pSprite == nullptr) {
            ref_list.erase(position);
            return HLX_RESULT(HLX_ERR_NULL);
        }
        // The && short-circuits, so seen grows only for matching sprites.
        if (match(*pSprite) && ++seen == n) {
            ref_pSprite = pSprite;
            if (pPosition != nullptr) {
                *pPosition = position;
            }
            break;
        }
    }
    return HLX_SUCCESS();
}

// Shared body of the single-result active-list queries. It runs the usual argument checks, then
// returns the first sprite in m_activeSprites order that satisfies match. pPosition may be nullptr
// when the caller does not need the position.
template <typename Match>
CHLXResult CHLXSpriteManager::FirstActiveMatching(CHLXSprite2D*& ref_pSprite, Position* pPosition, Match match)
{
    CHLXResult result = CheckLookup(ref_pSprite, HLX_SPRITE_LIST_ACTIVE, 1);
    if (!result.IsSuccess()) {
        return result;
    }
    return FindNth(m_activeSprites, 1, match, ref_pSprite, pPosition);
}

// Common guard for the lookups. The game must be set, the output sprite must be null on entry, the
// selector must be at most HLX_SPRITE_LIST_NOT_YET_ACTIVE, and n must be at least 1.
CHLXResult CHLXSpriteManager::CheckLookup(const CHLXSprite2D* pSprite, std::uint32_t uiListSelector,
                                          std::uint32_t n) const
{
    if (m_pGame == nullptr) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    if (pSprite != nullptr || uiListSelector > HLX_SPRITE_LIST_NOT_YET_ACTIVE || n == 0) {
        return HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
    }
    return HLX_SUCCESS();
}

// ---- Lookups -------------------------------------------------------------------------------------------

CHLXResult CHLXSpriteManager::GetSpriteWithSpecifiedValue(CHLXSprite2D*& ref_pSprite,
                                                          std::optional<std::uint32_t> spriteID,
                                                          std::optional<HLXHiddenObjectUID> hiddenObjectUID,
                                                          Position* pPosition, std::uint32_t uiListSelector,
                                                          std::uint32_t n, std::uint32_t uiMustBeOn,
                                                          std::uint32_t uiMustBeOff)
{
    // The selector and n are checked before SelectList is used, so the dereference below never
    // sees nullptr.
    CHLXResult result = CheckLookup(ref_pSprite, uiListSelector, n);
    // With neither an ID nor a UID given, the call succeeds without searching and ref_pSprite
    // stays null.
    if (!result.IsSuccess() || (!spriteID && !hiddenObjectUID)) {
        return result;
    }
    SpriteList& list = *SelectList(uiListSelector);
    // A list shorter than n cannot hold n matches, so the walk is skipped and success is returned
    // with no sprite.
    if (list.size() < n) {
        return result;
    }
    return FindNth(
        list, n,
        [&](const CHLXSprite2D& sprite) {
            // An absent optional matches every sprite, so one key plus the flag masks is enough to
            // select.
            return (!spriteID || sprite.m_uiSpriteID == *spriteID) &&
                   (!hiddenObjectUID || sprite.m_hiddenObjectUID == *hiddenObjectUID) &&
                   FlagsMatch(sprite, uiMustBeOn, uiMustBeOff);
        },
        ref_pSprite, pPosition);
}

// Finds the n-th sprite in the chosen list with the given ID and flag masks.
CHLXResult CHLXSpriteManager::GetSpriteFromID(CHLXSprite2D*& ref_pSprite, std::uint32_t uiSpriteID, Position* pPosition,
                                              std::uint32_t uiListSelector, std::uint32_t n, std::uint32_t uiMustBeOn,
                                              std::uint32_t uiMustBeOff)
{
    // ID 0 short-circuits to success with no sprite. When the game is unset, the call falls
    // through instead, so CheckLookup can report HLX_ERR_NOT_INITIALIZED.
    if (m_pGame != nullptr && uiSpriteID == 0) {
        return HLX_SUCCESS();
    }
    return GetSpriteWithSpecifiedValue(ref_pSprite, uiSpriteID, std::nullopt, pPosition, uiListSelector, n, uiMustBeOn,
                                       uiMustBeOff);
}

// Same as GetSpriteFromID, but keyed on the hidden-object UID, with UID 0 answered by success and
// no sprite.
CHLXResult CHLXSpriteManager::GetSpriteFromHiddenObjectUID(CHLXSprite2D*& ref_pSprite, HLXHiddenObjectUID uid,
                                                           Position* pPosition, std::uint32_t uiListSelector,
                                                           std::uint32_t n, std::uint32_t uiMustBeOn,
                                                           std::uint32_t uiMustBeOff)
{
    if (m_pGame != nullptr && uid == 0) {
        return HLX_SUCCESS();
    }
    return GetSpriteWithSpecifiedValue(ref_pSprite, std::nullopt, uid, pPosition, uiListSelector, n, uiMustBeOn,
                                       uiMustBeOff);
}

CHLXResult CHLXSpriteManager::GetSpriteWithSpecifiedMustBeOnAndOrMustBeOffFlags(
    CHLXSprite2D*& ref_pSprite, Position* pPosition, std::uint32_t uiListSelector, std::uint32_t n,
    std::uint32_t uiMustBeOn, std::uint32_t uiMustBeOff)
{
    // Both masks zero would match every sprite, so that case returns success without searching.
    CHLXResult result = CheckLookup(ref_pSprite, uiListSelector, n);
    if (!result.IsSuccess() || (uiMustBeOn == 0 && uiMustBeOff == 0)) {
        return result;
    }
    SpriteList& list = *SelectList(uiListSelector);
    if (list.size() < n) {
        return result;
    }
    return FindNth(
        list, n, [&](const CHLXSprite2D& sprite) { return FlagsMatch(sprite, uiMustBeOn, uiMustBeOff); }, ref_pSprite,
        pPosition);
}

// Finds the first active sprite that belongs to hidden object uid and is flagged as a helper
// sprite. Non-helper sprites with the same UID are passed over.
CHLXResult CHLXSpriteManager::GetHelperSpriteFromHiddenObjectUID(CHLXSprite2D*& ref_pSprite, HLXHiddenObjectUID uid,
                                                                 Position* pPosition)
{
    return FirstActiveMatching(ref_pSprite, pPosition, [&](const CHLXSprite2D& sprite) {
        return sprite.m_hiddenObjectUID == uid && sprite.m_bIsHelperSprite;
    });
}

// Returns the first active sprite whose ID and goal ID fall in the inclusive ranges and that
// passes the hint-candidate test. Equal low and high bounds select a single value.
CHLXResult CHLXSpriteManager::GetActiveSpriteWithHighestZAtLastBlit(CHLXSprite2D*& ref_pSprite,
                                                                    std::uint32_t uiLowestID, std::uint32_t uiHighestID,
                                                                    std::uint32_t uiLowestGoalID,
                                                                    std::uint32_t uiHighestGoalID, bool bCheckFreshness,
                                                                    std::uint32_t uiTimeInMsec)
{
    return FirstActiveMatching(ref_pSprite, nullptr, [&](const CHLXSprite2D& sprite) {
        return sprite.m_uiSpriteID >= uiLowestID && sprite.m_uiSpriteID <= uiHighestID &&
               sprite.m_uiGoalSpriteID >= uiLowestGoalID && sprite.m_uiGoalSpriteID <= uiHighestGoalID &&
               IsFreshHintCandidate(sprite, bCheckFreshness, uiTimeInMsec);
    });
}

// Like GetActiveSpriteWithHighestZAtLastBlit, but it selects by an inclusive hidden-object UID
// range instead of ID ranges, and adds flag tests.
CHLXResult CHLXSpriteManager::GetSpecialActiveSpriteWithHighestZAtLastBlit(
    CHLXSprite2D*& ref_pSprite, HLXHiddenObjectUID lowestUID, HLXHiddenObjectUID highestUID, std::uint32_t uiAllOfFlags,
    std::uint32_t uiAnyOfFlags, bool bOnlyAtFrame0, bool bCheckFreshness, std::uint32_t uiTimeInMsec)
{
    return FirstActiveMatching(ref_pSprite, nullptr, [&](const CHLXSprite2D& sprite) {
        // uiAllOfFlags needs every bit set. uiAnyOfFlags needs at least one of its bits set, and 0
        // means no such condition. bOnlyAtFrame0 keeps only sprites showing frame 0.
        return sprite.m_hiddenObjectUID >= lowestUID && sprite.m_hiddenObjectUID <= highestUID &&
               FlagsMatch(sprite, uiAllOfFlags, 0) &&
               (uiAnyOfFlags == 0 || (sprite.m_uiSpecialFlags & uiAnyOfFlags) != 0) &&
               (!bOnlyAtFrame0 || sprite.m_uiCurrentFrame == 0) &&
               IsFreshHintCandidate(sprite, bCheckFreshness, uiTimeInMsec);
    });
}

// Sums the absolute point values of every sprite still waiting in m_notYetActiveSprites. Points of
// -30 and 20 give 50.
CHLXResult CHLXSpriteManager::GetTotalPointsOfNotYetActiveSprites(std::int64_t& ref_total)
{
    // The total is cleared first, so it is 0 on the not-initialized path. After a null entry it
    // holds the partial sum of the sprites before it.
    ref_total = 0;
    if (m_pGame == nullptr) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    for (Position position = m_notYetActiveSprites.begin(); position != m_notYetActiveSprites.end(); ++position) {
        if (*position == nullptr) {
            m_notYetActiveSprites.erase(position);
            return HLX_RESULT(HLX_ERR_NULL);
        }
        ref_total += std::llabs(static_cast<long long>((*position)->m_iPointsValue));
    }
    return HLX_SUCCESS();
}

// Among drop areas whose IDs appear in validDropAreaIDs, finds the one whose scaled bounds overlap
// the dragged rectangle (x, y, width, height) the most. The result is the ID in ref_uiDropAreaID,
// or 0 when none overlaps.
CHLXResult CHLXSpriteManager::GetMostCoveredValidDropAreaSpriteUnderMouseDraggedSprite(
    CHLXSprite2D* pDragged, const DropAreaIDs& validDropAreaIDs, std::uint32_t& ref_uiDropAreaID, int x, int y,
    int width, int height)
{
    // 0 doubles as "no drop area", which is why sprites with ID 0 are skipped in the loop.
    ref_uiDropAreaID = 0;
    if (m_pGame == nullptr) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    if (pDragged == nullptr) {
        return HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
    }
    // While an overlay message is open, only its sprites are considered as drop targets.
    SpriteList& list = m_pGame->IsOverlayMessageOpen() ? m_HLXScreenOverlayMessageSprites : m_activeSprites;
    // Half of the dragged rectangle's area counts as a clear winner. For a 40 by 20 drag, the
    // first area covering at least 400 ends the search.
    const long long enough = (static_cast<long long>(width) * height) / 2;
    // Starting at -1 lets a zero-area overlap, where edges only touch, still be recorded as the
    // best.
    long long bestArea = -1;
    std::uint32_t bestID = 0;
    for (CHLXSprite2D* pSprite : list) {
        if (pSprite == nullptr || pSprite->m_uiSpriteID == 0 ||
            std::find(validDropAreaIDs.begin(), validDropAreaIDs.end(), pSprite->m_uiSpriteID) ==
                validDropAreaIDs.end()) {
            continue;
        }
        CHLXVector3D topLeft;
        CHLXVector3D bottomRight;
        // Sprites whose bounds cannot be computed are skipped rather than failing the whole
        // search.
        if (pSprite->GetScaledBoundingRectangle(pSprite->m_currentLocation, topLeft, bottomRight).IsError()) {
            continue;
        }
        // The float corners are truncated to int before the overlap arithmetic.
        const int left = static_cast<int>(topLeft.m_fX);
        const int top = static_cast<int>(topLeft.m_fY);
        const int right = static_cast<int>(bottomRight.m_fX);
        const int bottom = static_cast<int>(bottomRight.m_fY);
        // This rejects only rectangles strictly apart. Touching edges pass and yield a zero width
        // or height below.
        if (x > right || x + width < left || y > bottom || y + height < top) {
            continue;
        }
        // For example, a drag spanning x 10..50 against an area spanning 30..100 gives min(50,
        // 100) - max(30, 10) = 20.
        const long long overlapWidth = std::min(x + width, right) - std::max(left, x);
        const long long overlapHeight = std::min(y + height, bottom) - std::max(top, y);
        if (overlapWidth < 0 || overlapHeight < 0) {
            HLX_TO_DO("Debug!!!  error", 4, HLX_NOTE_NO_LIMIT, nullptr);
            return HLX_RESULT(HLX_ERR_BEYOND_BOUNDS);
        }
        const long long area = overlapWidth * overlapHeight;
        // Strictly greater, so on a tie the earlier sprite in the list keeps the win.
        if (area > bestArea) {
            bestArea = area;
            bestID = pSprite->m_uiSpriteID;
        }
        if (area >= enough) {
            break;
        }
    }
    ref_uiDropAreaID = bestID;
    return HLX_SUCCESS();
}

CHLXResult CHLXSpriteManager::GetLastActiveSprite(CHLXSprite2D*& ref_pSprite)
{
    if (m_pGame == nullptr) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    HLX_TO_DO("GetLastActiveSprite is not supported", 4, HLX_NOTE_NO_LIMIT, nullptr);
    ref_pSprite = nullptr;
    return HLX_SUCCESS();
}

// ---- Hit testing through the lists -----------------------------------------------------------------------

CHLXResult CHLXSpriteManager::FindHighestZSpriteAtXYPoint(CHLXSprite2D*& ref_pSprite, int x, int y,
                                                          bool& ref_bSpecialFlag, bool bPrune)
{
    // The hot-spot flag is cleared up front, so it reads false on every path that finds nothing.
    ref_bSpecialFlag = false;
    if (m_pGame == nullptr) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    // The output must be null on entry. A caller reusing a found pointer gets
    // HLX_ERR_OUT_OF_RANGE.
    if (ref_pSprite != nullptr) {
        return HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
    }
    std::uint32_t now = 0;
    CHLXResult result = m_pGame->GetGameTimeInMsec(now);
    if (result.IsError()) {
        return result;
    }
    const bool overlayOpen = m_pGame->IsOverlayMessageOpen();

    // The buttons of an open message win over everything else.
    const std::uint32_t first = m_pGame->GetFirstOverlayButtonID();
    // A first ID of 0 means there are no overlay buttons to test.
    if (overlayOpen && first != 0) {
        // If the first button ID lies in the reserved overlay range, every ID from it up to
        // HLX_LAST_OVERLAY_BUTTON_ID is tried. Otherwise only that single ID is tried, because
        // last equals first.
        const bool inRange = first >= HLX_FIRST_OVERLAY_BUTTON_ID && first <= HLX_LAST_OVERLAY_BUTTON_ID;
        const std::uint32_t last = inRange ? HLX_LAST_OVERLAY_BUTTON_ID : first;
        // Counted wide: a last ID of 0xFFFFFFFF must end the loop rather than wrap it round.
        for (std::uint64_t wideID = first; wideID <= last; ++wideID) {
            const auto id = static_cast<std::uint32_t>(wideID);
            CHLXSprite2D* pButton = nullptr;
            // Buttons are looked up in m_activeSprites even though the fallback search below uses
            // the overlay list while a message is open.
            if (FindNth(
                    m_activeSprites, 1, [id](const CHLXSprite2D& sprite) { return sprite.m_uiSpriteID == id; }, pButton,
                    nullptr)
                    .IsError() ||
                pButton == nullptr) {
                continue;
            }
            if (!pButton->IsValid() && !pButton->IsAliveAt(now)) {
                continue;
            }
            bool hit = false;
            bool hotSpot = false;
            // A failed hit test counts as a miss for this button, and the next ID is tried.
            if (pButton->HasOpaquePixelAtScreenXY(hit, x, y, hotSpot).IsSuccess() && hit) {
                ref_pSprite = pButton;
                ref_bSpecialFlag = hotSpot;
                return HLX_SUCCESS();
            }
        }
    }

    // This list is walked front to back, and the first sprite with an opaque pixel at (x, y) wins.
    SpriteList& list = overlayOpen ? m_HLXScreenOverlayMessageSprites : m_activeSprites;
    for (Position position = list.begin(); position != list.end();) {
        CHLXSprite2D* pSprite = *position;
        if (pSprite == nullptr) {
            list.erase(position);
            return HLX_RESULT(HLX_ERR_NULL);
        }
        // With bPrune false, every sprite is hit-tested whatever its state. With bPrune true,
        // invalid sprites and sprites not alive at the current game time are removed as they are
        // met.
        const bool usable = pSprite->IsValid() && pSprite->IsAliveAt(now);
        if (!bPrune || usable) {
            bool hit = false;
            bool hotSpot = false;
            // A sprite that cannot be tested (closed, or without its picture) does not answer;
            // the walk goes on, so one bad sprite never turns a click into an error.
            if (pSprite->HasOpaquePixelAtScreenXY(hit, x, y, hotSpot).IsSuccess() && hit) {
                ref_pSprite = pSprite;
                ref_bSpecialFlag = hotSpot;
                return HLX_SUCCESS();
            }
            ++position;
        } else {
            // The following position is taken before RemoveSprite, so the walk carries on from the
            // next entry once the current one is gone.
            const Position next = std::next(position);
            RemoveSprite(list, position);
            position = next;
        }
    }
    // Reaching the end means no hit. The call succeeds with ref_pSprite still null.
    return HLX_SUCCESS();
}

// ---- Click routing -------------------------------------------------------------------------------------

CHLXResult CHLXSpriteManager::HandleObjectPopulatedScreenClick(const kit::EventRecord* pEvent,
                                                               std::uint32_t& ref_uiSpriteID,
                                                               std::uint32_t& ref_uiGoalSpriteID,
                                                               CHLXLocation4D& ref_location, std::uint32_t& ref_uiWidth,
                                                               std::uint32_t& ref_uiHeight,
                                                               std::int32_t& ref_iPlacementValue, bool bControlsOnly)
{
    // Shared handler for screens populated with clickable sprites. It hit-tests the click point,
    // copies the hit sprite's ID, goal ID, location, frame size and placement value to the
    // outputs, then passes the event to the sprite's matching mouse handler.
    if (m_pGame == nullptr) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    if (pEvent == nullptr) {
        return HLX_RESULT(HLX_ERR_NULL);
    }
    CHLXSprite2D* pSprite = nullptr;
    bool specialFlag = false;
    // The search is run without pruning, so handling a click never removes sprites from the lists.
    const CHLXResult found = FindHighestZSpriteAtXYPoint(pSprite, pEvent->x, pEvent->y, specialFlag, false);
    // With bControlsOnly set, a hit on a sprite whose ID is not a control ID is handled as a click
    // on nothing.
    if (found.IsError() || pSprite == nullptr || (bControlsOnly && !HLXIsControlSpriteID(pSprite->m_uiSpriteID))) {
        if (pEvent->button == HLX_MOUSE_BUTTON_RIGHT) {
            // A right click on nothing lets go of whatever is being dragged.
            m_pGame->EndMouseDrag();
            HLX_TO_DO("Right click on no sprite: mouse drag cancelled", 4, HLX_NOTE_NO_LIMIT, nullptr);
        }
        // On a miss the outputs are left untouched. A search error is still returned after any
        // drag release.
        return found.IsError() ? found : HLX_SUCCESS();
    }

    // The outputs are filled only on a hit, before the event is dispatched, so they hold the hit
    // sprite even if its handler then fails.
    ref_uiSpriteID = pSprite->m_uiSpriteID;
    ref_uiGoalSpriteID = pSprite->m_uiGoalSpriteID;
    ref_location = pSprite->m_currentLocation;
    ref_uiWidth = pSprite->m_uiFrameWidth;
    ref_uiHeight = pSprite->m_uiFrameHeight;
    ref_iPlacementValue = pSprite->m_iPlacementValue;

    std::uint32_t now = 0;
    m_pGame->GetGameTimeInMsec(now);
    const CHLXSpriteClickContext context = m_pGame->MakeSpriteClickContext(now);
    const bool left = pEvent->button == HLX_MOUSE_BUTTON_LEFT;
    const bool right = pEvent->button == HLX_MOUSE_BUTTON_RIGHT;
    // Only button-down and button-up events with the left or right button reach a sprite handler.
    // Any other kind or button falls through to success.
    if (pEvent->kind == HLX_MOUSE_EVENT_BUTTON_DOWN) {
        if (left) {
            // Only the left-click and left-release handlers receive the hot-spot flag from the hit
            // test, and only the left click also receives the click position.
            return pSprite->OnMouseLeftClick(specialFlag, pEvent->x, pEvent->y, context);
        }
        if (right) {
            return pSprite->OnMouseRightClick(context);
        }
    } else if (pEvent->kind == HLX_MOUSE_EVENT_BUTTON_UP) {
        if (left) {
            return pSprite->OnMouseLeftButtonRelease(specialFlag, context);
        }
        if (right) {
            return pSprite->OnMouseRightButtonRelease();
        }
    }
    return HLX_SUCCESS();
}

// Handler body for screens where a click has no effect. It only reports whether the game is set.
CHLXResult CHLXSpriteManager::HandleWithoutEffect() const
{
    return m_pGame == nullptr ? HLX_RESULT(HLX_ERR_NOT_INITIALIZED) : HLX_SUCCESS();
}

CHLXResult CHLXSpriteManager::HandleUnsupportedScreenClick() const
{
    if (m_pGame == nullptr) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    HLX_TO_DO("finish this method including spriteFound->PlayClickSound()", 4, HLX_NOTE_NO_LIMIT, nullptr);
    return HLX_RESULT(HLX_ERR_NOT_IMPLEMENTED);
}

// These four screens accept clicks and ignore them.
CHLXResult CHLXSpriteManager::HandleSplashScreenClick(const kit::EventRecord*) { return HandleWithoutEffect(); }
CHLXResult CHLXSpriteManager::HandleUserQuitScreenClick(const kit::EventRecord*) { return HandleWithoutEffect(); }
CHLXResult CHLXSpriteManager::HandleGameOverScreenClick(const kit::EventRecord*) { return HandleWithoutEffect(); }
CHLXResult CHLXSpriteManager::HandleGameCompletedScreenClick(const kit::EventRecord*) { return HandleWithoutEffect(); }
CHLXResult CHLXSpriteManager::HandleHighScoresScreenClick(const kit::EventRecord*)
{
    return HandleUnsupportedScreenClick();
}
CHLXResult CHLXSpriteManager::HandleStatisticsScreenClick(const kit::EventRecord*)
{
    return HandleUnsupportedScreenClick();
}
CHLXResult CHLXSpriteManager::HandleCreditsScreenClick(const kit::EventRecord*)
{
    return HandleUnsupportedScreenClick();
}

// Defines a screen handler with the full object-populated signature that only forwards to
// HandleObjectPopulatedScreenClick. The four screens below therefore route clicks identically.
#define HLX_FORWARD_OBJECT_POPULATED_CLICK(name)                                                                       \
    CHLXResult CHLXSpriteManager::name(const kit::EventRecord* pEvent, std::uint32_t& ref_uiSpriteID,                  \
                                       std::uint32_t& ref_uiGoalSpriteID, CHLXLocation4D& ref_location,                \
                                       std::uint32_t& ref_uiWidth, std::uint32_t& ref_uiHeight,                        \
                                       std::int32_t& ref_iPlacementValue, bool bControlsOnly)                          \
    {                                                                                                                  \
        return HandleObjectPopulatedScreenClick(pEvent, ref_uiSpriteID, ref_uiGoalSpriteID, ref_location, ref_uiWidth, \
                                                ref_uiHeight, ref_iPlacementValue, bControlsOnly);                     \
    }
HLX_FORWARD_OBJECT_POPULATED_CLICK(HandleMainPlayScreenClick)
HLX_FORWARD_OBJECT_POPULATED_CLICK(HandleMenuScreenClick)
HLX_FORWARD_OBJECT_POPULATED_CLICK(HandleJournalScreenClick)
HLX_FORWARD_OBJECT_POPULATED_CLICK(HandleMiniGameScreenClick)
#undef HLX_FORWARD_OBJECT_POPULATED_CLICK
