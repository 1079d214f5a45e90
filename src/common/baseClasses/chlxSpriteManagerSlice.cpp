// CHLXSpriteManager: the per-slice walk. Activates waiting sprites, advances the active list from
// the deepest sprite to the nearest, keeps it in depth order, retires what expired or left the
// screen, and draws, with the highlights, sparkles and drawn pointers on top.
#include "chlxSpriteManager.h"

#include "chlxGame.h"
#include "chlxSpriteImageProxy.h"
#include "hlxToDo.h"

#include "kit/Input.h"
#include "kit/Window.h"

#include <algorithm>
#include <new>
#include <vector>

namespace {

// Whether the sprite's picture may be drawn at all (visible and not hidden).
bool IsShown(const CHLXSprite2D& sprite)
{
    // Both flags are tested on the same sprite: the visible bit must be set in the first flag byte
    // and the hidden bit must be clear in the second.
    return (sprite.m_ucFlagsA & HLX_FLAG_A_VISIBLE) != 0 && (sprite.m_ucFlagsB & HLX_FLAG_B_HIDDEN) == 0;
}

// A glow needs both the glow pixel buffer and the glow image; without them a highlighted sprite
// falls back to the rectangle drawn after the walk.
bool HasGlow(const CHLXSprite2D& sprite) { return sprite.m_puiGlowPixels != nullptr && sprite.m_pGlowImage; }

// Linear search by pointer; returns end() when the sprite is no longer in the list, which callers
// use to detect that refiling dropped it.
CHLXSpriteManager::Position FindPosition(CHLXSpriteManager::SpriteList& list, const CHLXSprite2D* pSprite)
{
    return std::find(list.begin(), list.end(), pSprite);
}

// What a sprite's own slice reports.
struct SHLXSliceOutcome {
    bool moved = false;
    bool depthChanged = false;
    bool appearanceChanged = false;
    bool onScreen = false;
    bool outOfBounds = false;
};

// Uses the game's screen size as the play area and writes every report flag straight into the
// outcome, whose fields start false.
CHLXResult AdvanceSprite(CHLXSprite2D& sprite, std::uint32_t now, bool forced, std::uint32_t settleThreshold,
                         const CHLXGame& game, SHLXSliceOutcome& ref_outcome)
{
    return sprite.OnTimeSlice(now, forced, settleThreshold, game.GetScreenWidth(), game.GetScreenHeight(),
                              ref_outcome.moved, ref_outcome.depthChanged, ref_outcome.appearanceChanged,
                              ref_outcome.onScreen, ref_outcome.outOfBounds);
}

// Walking from the back, depths never fall; a sprite whose depth does is out of place.
class CHLXDepthOrderCheck {
public:
    // The depth is taken at the current location and then at the slice time if GetZAtTime supplies
    // one. The first sprite seen is never out of place. An out-of-place sprite does not become the
    // new reference, so the next sprite is compared with the last in-place one.
    bool IsOutOfPlace(CHLXSprite2D& sprite, std::uint32_t now)
    {
        float z = sprite.m_currentLocation.m_fZ;
        sprite.GetZAtTime(now, z);
        if (m_bHavePrevious && z < m_fPrevious) {
            return true;
        }
        m_bHavePrevious = true;
        m_fPrevious = z;
        return false;
    }

private:
    bool m_bHavePrevious = false;
    float m_fPrevious = 0.0f;
};

} // namespace

// ---- Main slice ----------------------------------------------------------------------------------------

CHLXResult CHLXSpriteManager::OnTimeSlice(std::uint32_t uiTimeInMsec, kit::Picture*, bool bForced,
                                          std::uint32_t uiHighlightID, const SparkleIDs& sparkleIDs,
                                          std::uint32_t uiSparkleCount, std::uint32_t uiHoveredID, bool bHoveredLast,
                                          std::uint32_t uiDraggedID, bool bDraggedLast, int, int, int iDragX,
                                          int iDragY)
{
    // Re-entry, readiness, time.
    if (m_bInTimeSlice) {
        // Clearing the flag also makes the outer slice's advance step stop its walk, and its final
        // check then returns the same error.
        m_bInTimeSlice = false; // the interrupted slice ends with the same answer
        return HLX_RESULT(HLX_ERR_UNDOCUMENTED);
    }
    if (m_pGame == nullptr) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    if (uiTimeInMsec == HLX_TIME_NOT_SET) {
        return HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
    }
    m_bInTimeSlice = true;
    const std::uint32_t now = uiTimeInMsec;

    // Copies retired in the last slice have outlived their last draw.
    CHLXResult result = ClearSpriteList(m_retiredSprites);

    // Activation.
    if (!bForced && result.IsSuccess()) {
        // Forced slices skip activation and only advance and draw what is already active.
        result = ActivateWaitingSprites(now);
    }

    // Nothing on stage: nothing to draw.
    if (m_activeSprites.empty()) {
        // A call nested inside activation would have cleared the flag; that is reported as
        // re-entry instead of the activation result.
        const bool reentered = !m_bInTimeSlice;
        m_bInTimeSlice = false;
        return reentered ? HLX_RESULT(HLX_ERR_UNDOCUMENTED) : result;
    }

    // Back to front.
    CHLXSprite2D* pRectangleTarget = nullptr;
    CHLXSprite2D* pHoveredLast = nullptr;
    CHLXSprite2D* pDraggedLast = nullptr;
    std::array<CHLXSprite2D*, HLX_MAX_SPARKLE_SLOTS> sparkleSprites{};
    const std::uint32_t sparkleCount = std::min<std::uint32_t>(uiSparkleCount, HLX_MAX_SPARKLE_SLOTS);
    // Sprites moved towards the front are met again further on; they were handled already.
    std::vector<CHLXSprite2D*> refiledForward;
    CHLXDepthOrderCheck depthOrder;

    // The walk starts at the last entry and moves toward begin(); a failed retire-clear or
    // activation skips the walk but still draws the pointers.
    Position position = std::prev(m_activeSprites.end());
    bool walking = result.IsSuccess();
    while (walking) {
        const bool atFront = position == m_activeSprites.begin();
        // The next position is taken before the sprite is handled, because handling may remove or
        // refile the entry at position.
        const Position next = atFront ? m_activeSprites.end() : std::prev(position);
        const auto advance = [&] {
            // The walk also stops when a nested slice has cleared m_bInTimeSlice during this
            // sprite's drawing.
            walking = !atFront && m_bInTimeSlice;
            position = next;
        };

        CHLXSprite2D* pSprite = *position;
        // Damaged entries end the walk for this slice.
        if (pSprite == nullptr || reinterpret_cast<std::uintptr_t>(pSprite) == HLX_FREED_MEMORY_MARKER) {
            result = HLX_RESULT(pSprite == nullptr ? HLX_ERR_NULL : HLX_ERR_NOT_INITIALIZED);
            m_activeSprites.erase(position);
            break;
        }
        // Linear search; a sprite already refiled toward the unvisited part of the list is passed
        // over when the walk reaches it again.
        if (std::find(refiledForward.begin(), refiledForward.end(), pSprite) != refiledForward.end()) {
            advance();
            continue;
        }
        CHLXSprite2D& sprite = *pSprite;

        // An invalid sprite in the list is dropped from it.
        sprite.m_bHighlightedThisSlice = false;
        if (!sprite.IsValid()) {
            HLX_TO_DO("Possible thread issue: an invalid sprite in the active list", 4, HLX_NOTE_NO_LIMIT, nullptr);
            RemoveSpriteBySlice(m_activeSprites, position);
            advance();
            continue;
        }

        // Expired: parked far off screen until the game removes it.
        if (!sprite.IsAliveAt(now) && sprite.m_path.m_uiStartTimeInMsec < now &&
            sprite.m_iLifeState != HLX_LIFE_STATE_EXPIRED) {
            // The copy is made after the state change, so ParkRetiredCopy with true turns the copy
            // back to a normal life. The live sprite is then marked at rest and parked at the path
            // start time, and it continues through the rest of this walk step.
            sprite.m_iLifeState = HLX_LIFE_STATE_EXPIRED;
            result = ParkRetiredCopy(sprite, true);
            if (result.IsError()) {
                break;
            }
            sprite.m_ucFlagsA = static_cast<std::uint8_t>(sprite.m_ucFlagsA | HLX_FLAG_A_AT_REST);
            sprite.SetPosition(HLX_EXPIRED_PARKING_X, HLX_EXPIRED_PARKING_Y, 0.0f, sprite.m_path.m_uiStartTimeInMsec);
        }

        // Depth order.
        if (depthOrder.IsOutOfPlace(sprite, now)) {
            // A sprite found out of depth order is refiled and gets no slice or drawing this time.
            ZOfSpriteInActiveSpritesListChanged(now, position);
            advance();
            continue;
        }

        // The sprite's own slice.
        SHLXSliceOutcome outcome;
        // The settle threshold is passed along so the sprite's own settling agrees with the
        // at-rest rule applied further down.
        result = AdvanceSprite(sprite, now, bForced, m_uiSettleThresholdInSlices, *m_pGame, outcome);
        if (result.IsError()) {
            break;
        }
        const bool moved = outcome.moved;
        const bool onScreen = outcome.onScreen;
        const bool outOfBounds = outcome.outOfBounds;

        // Depth changed: filed again.
        bool refiled = false;
        if (outcome.depthChanged) {
            const bool wasAtFront = atFront;
            // Refiling can move the entry or drop it, so later steps look the sprite up again
            // instead of using position.
            ZOfSpriteInActiveSpritesListChanged(now, position);
            refiled = true;
            if (FindPosition(m_activeSprites, pSprite) == m_activeSprites.end()) {
                advance(); // not filed again (it could not be): nothing more to do for it
                continue;
            }
            // Only a sprite not at the front can still be met later in this walk, so only those
            // are recorded for skipping.
            if (!wasAtFront) {
                refiledForward.push_back(pSprite);
            }
        }

        // The collision hook (it changes nothing in this game).
        bool destroyed = false;
        bool keepGoing = true;
        bool collided = false;
        // The hook runs only for sprites that moved and were not refiled. If it changes the path
        // origin's Y, the sprite is refiled again.
        if (moved && !refiled) {
            const float originY = sprite.m_path.m_origin.m_fY;
            CHLXVector3D point(sprite.m_currentLocation.m_fX, sprite.m_currentLocation.m_fY,
                               sprite.m_currentLocation.m_fZ);
            // HandleCollisionAt returns without touching its outputs, so destroyed stays false,
            // keepGoing true and collided false.
            HandleCollisionAt(point, now, destroyed, keepGoing, collided, false);
            if (keepGoing && !destroyed && sprite.m_path.m_origin.m_fY != originY) {
                ZOfSpriteInActiveSpritesListChanged(now, FindPosition(m_activeSprites, pSprite));
                refiled = true;
            }
        }

        // Retiring what left the screen.
        if (!destroyed) {
            // Collision bookkeeping is reset in each slice for every surviving sprite.
            sprite.m_uiCollisionCount = 0;
            sprite.m_uiFirstCollisionTimeInMsec = HLX_TIME_NOT_SET;
            if (outOfBounds) {
                // A copy is parked first so the last image still exists for one more slice; the
                // sprite itself is removed and not drawn.
                result = ParkRetiredCopy(sprite, false);
                if (result.IsError()) {
                    break;
                }
                RemoveSpriteBySlice(m_activeSprites, FindPosition(m_activeSprites, pSprite));
                advance();
                continue;
            }
        }

        // Stationary counter; a sprite coming to rest leaves a copy for one slice.
        if (collided || sprite.HasNotMovedSinceLastBlit()) {
            // Saturates while keeping the count odd, for example 0xFFFFFFFF becomes 0xFFFFFFFD. It
            // never wraps to 0, and its parity still matters to the sprite's own settle check.
            if (sprite.m_uiStationarySliceCount == 0xFFFFFFFFu) {
                sprite.m_uiStationarySliceCount -= 2;
            } else {
                ++sprite.m_uiStationarySliceCount;
            }
        } else {
            sprite.m_uiStationarySliceCount = 0;
        }
        // Each sprite reaches this at most once until the at-rest flag is cleared elsewhere. It
        // happens after the threshold of still slices, or at once for a path shorter than 1 ms,
        // and leaves a one-slice copy.
        if ((sprite.m_ucFlagsA & HLX_FLAG_A_AT_REST) == 0 &&
            (sprite.m_uiStationarySliceCount >= m_uiSettleThresholdInSlices ||
             sprite.m_path.GetDurationInMsec() < 1.0f)) {
            result = ParkRetiredCopy(sprite, false);
            if (result.IsError()) {
                break;
            }
            sprite.m_ucFlagsA = static_cast<std::uint8_t>(sprite.m_ucFlagsA | HLX_FLAG_A_AT_REST);
        }

        // Drawing.
        if (onScreen) {
            const std::uint32_t id = sprite.m_uiSpriteID;
            bool glowingTarget = false;
            // An ID of 0 never matches a highlight, drag or hover request. If several sprites
            // share the highlight ID, the last one visited without a glow gets the rectangle.
            if (id == uiHighlightID && id != 0) {
                if (HasGlow(sprite)) {
                    glowingTarget = true;
                    sprite.m_bHighlightedThisSlice = true;
                } else {
                    pRectangleTarget = pSprite;
                }
            }
            // The sparkle count is already clamped to the slot array size; each slot remembers the
            // last matching sprite visited.
            for (std::uint32_t slot = 0; slot < sparkleCount; ++slot) {
                if (sparkleIDs[slot] != 0 && sparkleIDs[slot] == id) {
                    sparkleSprites[slot] = pSprite;
                }
            }
            // Dragging wins over hovering for a sprite matching both. The last variants are only
            // recorded here, so they are drawn after the walk, above everything else.
            if (id == uiDraggedID && id != 0) {
                if (bDraggedLast) {
                    pDraggedLast = pSprite;
                } else {
                    DrawDragged(sprite, iDragX, iDragY);
                }
            } else if (id == uiHoveredID && id != 0) {
                if (bHoveredLast) {
                    pHoveredLast = pSprite;
                } else {
                    sprite.Blit(true, false, false, -1, -1, false, false);
                }
            } else {
                // A caption's off time is checked only for sprites drawn normally; once reached,
                // the caption is turned off and the time reset.
                if (sprite.m_bCaptionEnabled && sprite.m_uiCaptionOffTimeInMsec != HLX_TIME_NOT_SET &&
                    now >= sprite.m_uiCaptionOffTimeInMsec) {
                    sprite.m_bCaptionEnabled = false;
                    sprite.m_uiCaptionOffTimeInMsec = HLX_TIME_NOT_SET;
                }
                sprite.Blit(false, false, glowingTarget, -1, -1, false, false);
            }
        }
        advance();
    }

    // What is drawn after everything else.
    if (pHoveredLast != nullptr) {
        // The order here sets the stacking: hovered, then dragged above it, then the target
        // rectangle above both.
        pHoveredLast->Blit(true, false, false, -1, -1, false, false);
    }
    if (pDraggedLast != nullptr) {
        DrawDragged(*pDraggedLast, iDragX, iDragY);
    }
    if (pRectangleTarget != nullptr) {
        pRectangleTarget->HighlightThisSpriteWithGlowingRectangle(HLX_TARGET_RECTANGLE_THICKNESS_PERCENT, false, 0.0f,
                                                                  1.0f, 0.0f);
        pRectangleTarget->m_bHighlightedThisSlice = true;
    }

    // Sparkles around the sprites the game asked for.
    CHLXSprite2D* pSparkle = m_pGame->GetSparkleSprite();
    // Every filled slot is cleared in the game after this, even when there is no sparkle sprite to
    // draw with.
    for (std::uint32_t slot = 0; slot < sparkleCount; ++slot) {
        CHLXSprite2D* pTarget = sparkleSprites[slot];
        if (pTarget == nullptr) {
            continue;
        }
        if (pSparkle != nullptr) {
            pSparkle->SetBlitColor(1.0f, 1.0f, 1.0f, 1.0f);
            // Sparkles around a sprite in its normal life fade with it (death behaviour 1).
            const std::int32_t death = pTarget->m_iLifeState == HLX_LIFE_STATE_NORMAL ? 1 : 0;
            // KeepFirstError keeps an earlier error from the walk rather than replacing it.
            result.KeepFirstError(m_pGame->HighlightThisSpriteWithSurroundingBling(
                now, pTarget, pSparkle, HLX_SPARKLE_COUNT, HLX_SPARKLE_DELAY_STEP_IN_MSEC, HLX_SPARKLE_DURATION_IN_MSEC,
                HLX_SPARKLE_SCALE, HLX_SPARKLE_RADIUS, death));
        }
        m_pGame->ClearToBeBlingHighlightedSlot(slot);
    }

    // Drawn pointers.
    result.KeepFirstError(DrawPointers(false, now));

    // A slice re-entered from inside its own drawing reports it.
    const bool reentered = !m_bInTimeSlice;
    m_bInTimeSlice = false;
    if (reentered) {
        return HLX_RESULT(HLX_ERR_UNDOCUMENTED);
    }
    return result;
}

CHLXResult CHLXSpriteManager::ActivateWaitingSprites(std::uint32_t uiTimeInMsec)
{
    // The next position is saved before a sprite is moved or removed, since both unlink the
    // current entry.
    for (Position position = m_notYetActiveSprites.begin(); position != m_notYetActiveSprites.end();) {
        CHLXSprite2D* pSprite = *position;
        if (pSprite == nullptr) {
            // A null entry is erased and activation stops there, leaving the later entries for the
            // next slice.
            m_notYetActiveSprites.erase(position);
            return HLX_RESULT(HLX_ERR_NULL);
        }
        const Position next = std::next(position);
        if (!pSprite->IsValid()) {
            RemoveSpriteBySlice(m_notYetActiveSprites, position);
        } else if (pSprite->IsAliveAt(uiTimeInMsec)) {
            bool sameZ = false;
            bool collided = false;
            const CHLXResult moved =
                MoveToActiveSpritesList(position, uiTimeInMsec, sameZ, collided, true, !m_bInTimeSlice);
            if (moved.IsError()) {
                return moved;
            }
            // The birth time is the activation slice time, not the path start time.
            pSprite->m_uiBirthTimeInMsec = uiTimeInMsec;
        }
        position = next;
    }
    return HLX_SUCCESS();
}

CHLXResult CHLXSpriteManager::ParkRetiredCopy(CHLXSprite2D& ref_sprite, bool bExpired)
{
    // Ownership of the copy passes to m_retiredSprites, and the next slice's ClearSpriteList frees
    // it.
    CHLXSprite2D* pCopy = new (std::nothrow) CHLXSprite2D();
    if (pCopy == nullptr) {
        return HLX_RESULT(HLX_ERR_ALLOCATION);
    }
    if (pCopy->CopyFrom(ref_sprite, ref_sprite.m_uiSpriteID).IsError()) {
        // Nothing to keep alive for one more slice.
        DestroySprite(pCopy);
        // A failed copy is not treated as an error, so the caller's slice goes on.
        return HLX_SUCCESS();
    }
    if (bExpired) {
        // An expired sprite's copy drops its dying changes, so it does not keep scaling, fading or
        // rotating during its extra slice.
        pCopy->m_iLifeState = HLX_LIFE_STATE_NORMAL;
        pCopy->m_path.SetScaleFactorDeltaAlongTotalPath(0.0f);
        pCopy->m_path.SetOpacityDeltaAlongTotalPath(0.0f);
        pCopy->m_fBaseScaleFactor = 1.0f;
        pCopy->m_fDeathRattleClockwiseRotationDeltaInDegrees = 0.0f;
        pCopy->m_fDeathRattleScaleFactorDelta = 0.0f;
        pCopy->m_bRemoveAfterDeathRattle = false;
    }
    m_retiredSprites.push_back(pCopy);
    return HLX_SUCCESS();
}

CHLXResult CHLXSpriteManager::DrawDragged(CHLXSprite2D& ref_sprite, int iDragX, int iDragY)
{
    // A dragged control (a slider knob) stays where it is.
    if (HLXIsControlSpriteID(ref_sprite.m_uiSpriteID)) {
        // Control sprites such as slider knobs ignore the drag coordinates and are drawn at their
        // own truncated location.
        iDragX = static_cast<int>(ref_sprite.m_currentLocation.m_fX);
        iDragY = static_cast<int>(ref_sprite.m_currentLocation.m_fY);
    }
    return ref_sprite.Blit(false, true, false, iDragX, iDragY, false, false);
}

CHLXResult CHLXSpriteManager::DrawPointers(bool bOverlayVariant, std::uint32_t uiTimeInMsec)
{
    const int mx = kit::Input::pointerX();
    const int my = kit::Input::pointerY();
    const int width = m_pGame->GetScreenWidth();
    const int height = m_pGame->GetScreenHeight();
    CHLXResult result = HLX_SUCCESS();

    CHLXSprite2D* pTwin = m_pGame->GetMirrorCursorSprite();
    if (pTwin != nullptr && IsShown(*pTwin) && pTwin->IsValid()) {
        const float scale = pTwin->m_currentLocation.m_fScaleFactor;
        const int w = static_cast<int>(static_cast<float>(pTwin->m_uiFrameWidth) * scale);
        const int h = static_cast<int>(static_cast<float>(pTwin->m_uiFrameHeight) * scale);
        // For example, with width 800, w 40 and mx 100, the unmirrored x is (100 + 400 − 20) % 800
        // = 480. The std::max guards the modulo against a zero width, and the mirrored x is 800 −
        // (100 + 20 + offset).
        const int x = m_pGame->IsMirrorCursorHorizontally() ? width - (mx + w / 2 + HLX_MIRROR_POINTER_OFFSET_IN_PIXELS)
                                                            : (mx + width / 2 - w / 2) % std::max(width, 1);
        const int y = my - (h / 2 - HLX_MIRROR_POINTER_OFFSET_IN_PIXELS);
        result.KeepFirstError(
            pTwin->SetPosition(static_cast<float>(x), static_cast<float>(y), HLX_MIRROR_POINTER_Z, uiTimeInMsec));
        result.KeepFirstError(pTwin->Blit(false, false, false, -1, -1, false, false));
    }

    // The drawn cursor comes after the mirror twin, so it lands on top.
    CHLXSprite2D* pPointer = m_pGame->GetCursorSprite();
    if (pPointer != nullptr && IsShown(*pPointer) && pPointer->IsValid()) {
        // The cursor sprite is positioned even when it is not drawn, keeping its location current
        // for the next slice.
        result.KeepFirstError(pPointer->SetPosition(static_cast<float>(m_pGame->GetCursorHotSpotOffsetX() + mx),
                                                    static_cast<float>(m_pGame->GetCursorHotSpotOffsetY() + my),
                                                    HLX_POINTER_Z, uiTimeInMsec));
        const bool inside = mx >= 0 && my >= 0 && mx < width && my < height;
        // In the overlay variant the system pointer is left alone while the player prefers it.
        const bool manage = !bOverlayVariant || !m_pGame->CurrentPlayerPrefersSystemPointer();
        if (manage) {
            // The system pointer is toggled only when its state is wrong: shown while the pointer
            // is inside the screen, or hidden while it is outside.
            if (kit::Input::isSystemPointerShown() == inside) {
                m_pGame->ShowSystemPointer(!inside, true);
            }
            if (inside) {
                // The drawn cursor replaces the system pointer only inside the screen.
                result.KeepFirstError(pPointer->Blit(false, false, false, -1, -1, false, false));
            }
        }
    }
    return result;
}

// ---- Overlay message slice -----------------------------------------------------------------------------

void CHLXSpriteManager::CheckScreenSaver(std::uint32_t uiTimeInMsec)
{
    std::uint32_t& gameCheck = m_pGame->OverlayScreenSaverCheckTime();
    const auto due = [uiTimeInMsec](std::uint32_t last) {
        // Unsigned subtraction keeps the interval test correct across a wrap of the millisecond
        // clock.
        return last == HLX_TIME_NOT_SET || uiTimeInMsec - last >= HLX_SCREEN_SAVER_CHECK_INTERVAL_IN_MSEC;
    };
    // Both the manager's own clock and the game's shared clock must be due, so the overlay and
    // game checks never run closer together than the interval.
    if (!due(m_uiLastScreenSaverCheckInMsec) || !due(gameCheck)) {
        return;
    }
    m_uiLastScreenSaverCheckInMsec = uiTimeInMsec;
    gameCheck = uiTimeInMsec;
    if (kit::Window::isScreenSaverEnabled()) {
        m_pGame->NoteScreenSaverWasActive();
    }
    kit::Window* pWindow = m_pGame->GetWindow();
    if (pWindow != nullptr && pWindow->isFullScreen()) {
        pWindow->setScreenSaverEnabled(false);
        // Setting the pointer where it is restarts the system's idle timer.
        kit::Input::warpPointer(kit::Input::pointerX(), kit::Input::pointerY());
    }
}

CHLXResult CHLXSpriteManager::OnTimeSliceHLXScreenOverlayMessage(std::uint32_t uiTimeInMsec, kit::Picture*,
                                                                 std::uint32_t uiHoveredID, std::uint32_t uiDraggedID,
                                                                 int iDragX, int iDragY, std::uint32_t uiSparkleID)
{
    if (m_pGame == nullptr) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    if (uiTimeInMsec == HLX_TIME_NOT_SET) {
        return HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
    }
    if (m_HLXScreenOverlayMessageSprites.empty()) {
        return HLX_SUCCESS();
    }
    const std::uint32_t now = uiTimeInMsec;
    CheckScreenSaver(now);

    CHLXResult result = HLX_SUCCESS();
    CHLXSprite2D* pSparkleTarget = nullptr;
    CHLXDepthOrderCheck depthOrder;
    SpriteList& list = m_HLXScreenOverlayMessageSprites;
    // Unlike the main slice, this walk has no re-entry guard, no refile skipping and no retired
    // copies; it always passes forced as false.
    Position position = std::prev(list.end());
    bool walking = true;
    while (walking) {
        const bool atFront = position == list.begin();
        const Position next = atFront ? list.end() : std::prev(position);
        walking = !atFront;

        CHLXSprite2D* pSprite = *position;
        if (pSprite == nullptr) {
            list.erase(position);
            result = HLX_RESULT(HLX_ERR_NULL);
            break;
        }
        CHLXSprite2D& sprite = *pSprite;
        sprite.m_bHighlightedThisSlice = false;
        const bool valid = sprite.IsValid();
        // An unborn sprite waiting for its path to start is kept even though it is not alive yet.
        const bool waitingUnborn = valid && sprite.m_uiBirthTimeInMsec == 0 && now < sprite.m_path.m_uiStartTimeInMsec;
        if (valid && (sprite.IsAliveAt(now) || waitingUnborn)) {
            if (depthOrder.IsOutOfPlace(sprite, now)) {
                ZOfSpriteInHLXScreenOverlayMessageSpritesListChanged(now, position);
                // An out-of-place overlay sprite is refiled and the whole walk ends, so sprites
                // nearer the front go undrawn this slice.
                break;
            }
            SHLXSliceOutcome outcome;
            result.KeepFirstError(AdvanceSprite(sprite, now, false, m_uiSettleThresholdInSlices, *m_pGame, outcome));
            const bool onScreen = outcome.onScreen;
            // The drawn flag is set only for sprites both on screen and within bounds.
            sprite.m_bDrawnThisSlice = onScreen && !outcome.outOfBounds;
            const std::uint32_t id = sprite.m_uiSpriteID;
            if (id == uiSparkleID && id != 0) {
                pSparkleTarget = pSprite;
            }
            bool drawnDragged = false;
            if (id == uiDraggedID && id != 0) {
                DrawDragged(sprite, iDragX, iDragY);
                drawnDragged = true;
            }
            // A sprite that is both dragged and hovered is drawn twice, once by each path.
            if (id == uiHoveredID && id != 0) {
                sprite.Blit(true, false, false, -1, -1, false, false);
            } else if (onScreen && !drawnDragged) {
                sprite.Blit(false, false, false, -1, -1, false, false);
            }
        } else {
            // Invalid, expired or unborn-but-already-born sprites are removed with RemoveSprite,
            // not the slice variant.
            RemoveSprite(list, position);
        }
        position = next;
    }

    if (pSparkleTarget != nullptr) {
        pSparkleTarget->m_bHighlightedThisSlice = true;
        CHLXSprite2D* pSparkle = m_pGame->GetSparkleSprite();
        if (pSparkle != nullptr) {
            pSparkle->SetBlitColor(1.0f, 1.0f, 1.0f, 1.0f);
            result.KeepFirstError(m_pGame->HighlightThisSpriteWithSurroundingBling(
                now, pSparkleTarget, pSparkle, HLX_OVERLAY_SPARKLE_COUNT, HLX_OVERLAY_SPARKLE_DELAY_STEP_IN_MSEC,
                HLX_SPARKLE_DURATION_IN_MSEC, HLX_OVERLAY_SPARKLE_SCALE, HLX_OVERLAY_SPARKLE_RADIUS, 0));
        }
        const auto& slots = m_pGame->GetToBeBlingHighlightedIDs();
        for (std::uint32_t slot = 0; slot < slots.size(); ++slot) {
            // Only the first slot holding the sparkle ID is cleared.
            if (slots[slot] == uiSparkleID) {
                m_pGame->ClearToBeBlingHighlightedSlot(slot);
                break;
            }
        }
    }
    result.KeepFirstError(DrawPointers(true, now));
    return result;
}

CHLXResult CHLXSpriteManager::HandleCollisionAt(const CHLXVector3D&, std::uint32_t, bool&, bool&, bool&, bool)
{
    // Leaves every output untouched and always succeeds, so callers keep their own initial values.
    return HLX_SUCCESS();
}
