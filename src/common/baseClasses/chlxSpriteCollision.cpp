// Collisions: what a sprite does when it strikes another sprite or a wall (stop, bounce with a
// share of its energy, ride a moving surface, sound, die or vanish), whether it lies in its goal
// area, and the trimming of its hit-test area to the columns it really covers. The manager's
// collision hook does nothing in this game, so these run only when called directly.
#include "chlxSprite.h"

#include "chlxGame.h"
#include "chlxSpriteManager.h"
#include "hlxToDo.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// A second strike on the same sprite this soon after the last one is the same contact.
constexpr std::uint32_t kTooSoonAfterLastCollisionInMsec = 500;
// Collision time stamps this small cannot come from a running clock.
constexpr std::uint32_t kEarliestRicochetTimeInMsec = 100;
// Speed (pixels per second) per volume percent of the collision sound, and the quietest played.
constexpr float kSpeedPerVolumePercent = 400.0f;
// Volume is speed times the sprite's sound scale divided by kSpeedPerVolumePercent, capped here;
// at scale 1.0 a speed of 20000 px/s gives 50 percent, and 60000 px/s is capped at 100.
constexpr std::uint32_t kMaxCollisionVolumePercent = 100;
// Strikes whose volume works out below this are not played at all; at scale 1.0 that means any
// speed under 10000 px/s is silent.
constexpr std::uint32_t kQuietestCollisionVolumePercent = 25;
// Below this share of its energy a bouncing sprite keeps none.
constexpr float kLeastEnergyShare = 0.1f;
// The part of the energy not handed back that the bounce keeps along the surface.
constexpr float kSurfaceKeepShare = 0.75f;
// O's kinetic-energy percentage when there is no O.
constexpr float kWallKineticEnergyPercent = 50.0f;

// The outcome of a collision behaviour: whether S is pushed out of the overlap, whether its motion
// is stopped, whether it bounces, and the share of energy the behaviour allows for the bounce.
struct SHLXCollisionEffect {
    bool bSeparate = false;
    bool bStop = false;
    bool bRicochet = false;
    float fEnergyShare = 1.0f;
};

// What behaviour 0-9 does at mass ratio m and density ratio d; may change S's life state and
// the stopped output, and starts the death rattle of behaviour 9.
SHLXCollisionEffect DecideCollisionEffect(CHLXSprite2D& ref_s, float oMass, float m, float d,
                                          std::uint32_t collisionTime, bool& ref_stopped, CHLXResult& ref_result)
{
    // Every flag starts false and the share at 1, so behaviour 0, any value above 9 and behaviour
    // 9 leave no separation, stop or bounce.
    SHLXCollisionEffect effect;
    // A sprite that is removed after its death rattle is not pushed out of the overlap by
    // behaviours 4 to 7.
    const bool separateUnlessRemoved = !ref_s.m_bRemoveAfterDeathRattle;
    // Behaviours 5 and 6: when the test holds, S stops and starts its death rattle; otherwise it
    // bounces and lives.
    const auto stopAndDieWhen = [&](bool heavier) {
        effect.bSeparate = separateUnlessRemoved;
        effect.bStop = heavier;
        effect.bRicochet = !heavier;
        if (heavier) {
            ref_s.m_iLifeState = HLX_LIFE_STATE_DEATH_RATTLE;
        }
    };
    switch (ref_s.m_uiCollisionBehavior) {
    case 1:
        effect.bSeparate = true;
        effect.bStop = true;
        break;
    case 2:
        effect.bSeparate = true;
        effect.bRicochet = true;
        break;
    case 3:
        effect.bSeparate = true;
        effect.bRicochet = true;
        // The bounce keeps the other's share of the summed mass: an other of 2 kg and S of 6 kg
        // give 2 / 8 = 0.25.
        effect.fEnergyShare = oMass / (oMass + ref_s.m_fMassInKilograms);
        break;
    case 4:
        effect.bSeparate = separateUnlessRemoved;
        effect.bStop = true;
        ref_s.m_iLifeState = HLX_LIFE_STATE_DEATH_RATTLE;
        break;
    case 5:
        stopAndDieWhen(m > 1.0f);
        break;
    case 6:
        stopAndDieWhen(d > 1.0f);
        break;
    case 7:
        effect.bSeparate = separateUnlessRemoved;
        effect.bStop = true;
        // Behaviours 7 and 8 clear the stopped output when they expire S; every other case leaves
        // the value OnCollision set.
        ref_stopped = false;
        ref_s.m_iLifeState = HLX_LIFE_STATE_EXPIRED;
        break;
    case 8:
        effect.bStop = m > 1.0f;
        effect.bRicochet = !effect.bStop;
        if (effect.bStop) {
            ref_stopped = false;
            ref_s.m_iLifeState = HLX_LIFE_STATE_EXPIRED;
        }
        break;
    case 9:
        // Behaviour 9 only starts the death rattle; the result of StartDeathRattle is merged into
        // the caller's result.
        ref_stopped = true;
        ref_result.KeepFirstError(ref_s.StartDeathRattle(0, collisionTime));
        ref_s.m_iLifeState = HLX_LIFE_STATE_DEATH_RATTLE;
        break;
    default:
        break;
    }
    return effect;
}

// Whether a path's rotation of the given sign is turned round when the sprite, moving by
// (stepX, stepY), strikes `side`.
bool NegatesRotation(float stepX, float stepY, bool positiveRate, std::uint32_t side)
{
    // [moving left][moving up][positive rate] -> two sides.
    static constexpr std::uint32_t kSides[2][2][2][2] = {
        // moving right
        {{{HLX_SIDE_LEFT, HLX_SIDE_BOTTOM}, {HLX_SIDE_TOP, HLX_SIDE_RIGHT}},  // moving down: negative, positive
         {{HLX_SIDE_BOTTOM, HLX_SIDE_RIGHT}, {HLX_SIDE_TOP, HLX_SIDE_LEFT}}}, // moving up
        // moving left
        {{{HLX_SIDE_TOP, HLX_SIDE_LEFT}, {HLX_SIDE_BOTTOM, HLX_SIDE_RIGHT}},  // moving down
         {{HLX_SIDE_TOP, HLX_SIDE_RIGHT}, {HLX_SIDE_LEFT, HLX_SIDE_BOTTOM}}}, // moving up
    };
    // Each of the three flags picks one index; a step of exactly zero counts as moving right or
    // down. Moving left and up with a positive rate reverses on the left and bottom sides.
    const auto& sides = kSides[stepX < 0.0f ? 1 : 0][stepY < 0.0f ? 1 : 0][positiveRate ? 1 : 0];
    return side == sides[0] || side == sides[1];
}

} // namespace

// The energy share averages S's own retained percentage with 100 minus the other's, scaled by the
// behaviour's share; own 80, other 50 and behaviour share 1 give (80 + 50) / 200 = 0.65, and keep
// 0.65 + 0.35 * 0.75 = 0.9125.
void CHLXSprite2D::GetRicochetEnergyShareAndKeepFactor(float behaviourShare, std::uint32_t ownPercent,
                                                       float otherPercent, float& ref_energyShare,
                                                       float& ref_keepFactor)
{
    float share = behaviourShare * (static_cast<float>(ownPercent) + std::max(100.0f - otherPercent, 0.0f)) / 200.0f;
    // Shares under 0.1 are dropped to zero, leaving the keep factor at 0.75.
    if (share < kLeastEnergyShare) {
        share = 0.0f;
    }
    ref_energyShare = share;
    ref_keepFactor = share + (1.0f - share) * kSurfaceKeepShare;
}

// The side is chosen by comparing the contact point's position across the frame, scaled to 0..2 on
// each axis; in a 100 by 60 frame, contact (10, 20) gives o = 0.2 and t = 0.67 in the top-left
// quarter, so the left side.
std::uint32_t CHLXSprite2D::GetStruckSide(float contactX, float contactY, std::uint32_t frameWidth,
                                          std::uint32_t frameHeight)
{
    // Integer halving: an odd size of 61 gives 30.
    const float hw = static_cast<float>(frameWidth / 2);
    const float hh = static_cast<float>(frameHeight / 2);
    const float o = hw > 0.0f ? contactX / hw : 0.0f;
    const float t = hh > 0.0f ? contactY / hh : 0.0f;
    const bool leftHalf = contactX < hw;
    const bool topHalf = contactY < hh;
    if (leftHalf && topHalf) {
        return o > t ? HLX_SIDE_TOP : HLX_SIDE_LEFT;
    }
    if (leftHalf) {
        return 2.0f - o > t ? HLX_SIDE_LEFT : HLX_SIDE_BOTTOM;
    }
    if (topHalf) {
        return 2.0f - o > t ? HLX_SIDE_TOP : HLX_SIDE_RIGHT;
    }
    return o > t ? HLX_SIDE_RIGHT : HLX_SIDE_BOTTOM;
}

// Applies one collision to this sprite: records the contact, plays the sound, takes on what the
// struck sprite passes on, applies the collision behaviour and then separates, stops or bounces. A
// null other stands for a wall.
CHLXResult CHLXSprite2D::OnCollision(std::uint32_t rebaseTimeInMsec, std::uint32_t collisionTimeInMsec, bool inContact,
                                     float stepX, float stepY, float contactX, float contactY, float /*otherCentreX*/,
                                     float /*otherCentreY*/, float overlapX, float overlapY, CHLXSprite2D* other,
                                     std::uint32_t sideIndex, bool& ref_stopped, bool& ref_motionStopped,
                                     bool& ref_tooSoon, float& ref_speed, bool silent,
                                     const CHLXSpriteSoundPlayer& playSoundEffect)
{
    CHLXResult result = HLX_SUCCESS();
    // Every return goes through this, so the last collision time and ID are recorded even on early
    // exits; a wall is recorded with ID 0.
    const auto bookkeeping = [&] {
        m_uiLastCollisionTimeInMsec = collisionTimeInMsec;
        m_uiLastCollidedSpriteID = other != nullptr ? other->m_uiSpriteID : 0;
        return result;
    };
    if (!IsValid()) {
        result = HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
        return bookkeeping();
    }
    // Stopped is reported true by default; only behaviours 7 and 8 clear it.
    ref_stopped = true;
    // A sprite already in its death rattle, or with behaviour 0, gets only the bookkeeping.
    if (m_iLifeState == HLX_LIFE_STATE_DEATH_RATTLE || m_uiCollisionBehavior == 0) {
        return bookkeeping();
    }
    m_bRightButtonWentDownThisSlice = false;
    if (inContact) {
        result.KeepFirstError(GetLocationAtTime(collisionTimeInMsec, m_currentLocation));
        // The previous location must not be later than the current one, or the elapsed time below
        // would be negative.
        if (m_previousLocation.m_uiTimeInMsec > m_currentLocation.m_uiTimeInMsec) {
            m_previousLocation = m_currentLocation;
        }
        if (m_uiCollisionCount == 0) {
            m_uiFirstCollisionTimeInMsec = collisionTimeInMsec;
        }
        ++m_uiCollisionCount;
    }

    // Speed and sound.
    const std::int64_t elapsed =
        std::max<std::int64_t>(static_cast<std::int64_t>(collisionTimeInMsec) - m_previousLocation.m_uiTimeInMsec, 0);
    const std::uint32_t otherID = other != nullptr ? other->m_uiSpriteID : 0;
    ref_tooSoon = false;
    // The too-soon test uses the values stored by the previous call, since bookkeeping only
    // overwrites them on return; repeated wall strikes all share ID 0.
    if (inContact && m_uiLastCollisionTimeInMsec != HLX_TIME_NOT_SET &&
        m_uiLastCollisionTimeInMsec <= collisionTimeInMsec && otherID == m_uiLastCollidedSpriteID) {
        m_bCollisionToggle = !m_bCollisionToggle;
        ref_tooSoon = collisionTimeInMsec - m_uiLastCollisionTimeInMsec <= kTooSoonAfterLastCollisionInMsec;
    }
    float speed = 0.0f;
    // Speed is step length per elapsed second: a step of (30, 40) over 100 ms gives 50 * 1000 /
    // 100 = 500 px/s. Elapsed is clamped to at least 1 ms.
    if (stepX != 0.0f || stepY != 0.0f) {
        speed =
            std::sqrt(stepX * stepX + stepY * stepY) * 1000.0f / static_cast<float>(std::max<std::int64_t>(elapsed, 1));
        ref_speed = speed;
    }
    if (!ref_tooSoon && !silent) {
        // Out of contact, the sound uses the speed the caller passed in, unless a step just
        // replaced it.
        const float s = inContact ? speed : ref_speed;
        const std::uint32_t volume =
            std::min(static_cast<std::uint32_t>(
                         std::max(m_fCollisionSoundVolumeScale * s / kSpeedPerVolumePercent, 0.0f)),
                     kMaxCollisionVolumePercent);
        // After a sound is considered, the speed output holds this call's speed, which is zero
        // when there was no step.
        ref_speed = speed;
        if (volume >= kQuietestCollisionVolumePercent && playSoundEffect) {
            playSoundEffect(m_uiCollisionSoundNumber, volume);
        }
    }
    HLX_TO_DO("Collision effects (sparks, dust) are not drawn", 3, HLX_NOTE_NO_LIMIT, nullptr);

    // Surface contact: the struck sprite may carry, shift, re-tag or change the gravity of S.
    bool rebased = false;
    // Surface motion, translation and gravity changes may all apply; this keeps the path rebased
    // at most once per call.
    const auto rebaseOnce = [&] {
        if (!rebased) {
            result.KeepFirstError(RebasePathAtTime(rebaseTimeInMsec, false, false, 0.0f, 1.0f));
            rebased = true;
        }
    };
    if (inContact && other != nullptr) {
        // Only sides inside the other's flag array are looked at.
        if (sideIndex < other->m_bSurfaceMotionIsCurrentlyActive.size() &&
            other->m_bSurfaceMotionIsCurrentlyActive[sideIndex]) {
            // S takes on the surface's velocity, and the path is rebased so the new velocity
            // starts from now.
            m_path.SetVelocity(other->m_CHLXVector3D_surfaceMotionInPixelsPerSecond);
            result.KeepFirstError(RebasePathAtTime(rebaseTimeInMsec, false, false, 0.0f, 1.0f));
            rebased = true;
        }
        const CHLXVector3D& shift = other->m_CHLXVector3D_collidingObjectTranslationInPixels;
        if (shift.m_fX != 0.0f || shift.m_fY != 0.0f || shift.m_fZ != 0.0f) {
            rebaseOnce();
            // The rebase comes first, so the new origin is S's current location moved by the
            // other's translation.
            m_path.SetOrigin(m_currentLocation.m_fX + shift.m_fX, m_currentLocation.m_fY + shift.m_fY,
                             m_currentLocation.m_fZ + shift.m_fZ);
            if (other->m_bPassOnSurfaceMotion && other->m_pPassOnTag != nullptr) {
                m_uiGameTagPointer = reinterpret_cast<std::uintptr_t>(other->m_pPassOnTag);
            }
            if (other->m_bPassOnCollidingObjectTranslation && other->m_uiPassOnTagValue != 0) {
                m_uiGameTagValue = other->m_uiPassOnTagValue;
            }
        }
        if (other->m_bChangesGravity) {
            rebaseOnce();
            m_path.SetGravityInPixelsPerSecondSquared(other->m_fChangedGravityInPixelsPerSecondSquared);
        }
        if (other->m_bTagFromID) {
            // Adding 1 makes an other with sprite ID 0 give a tag of 1.
            m_uiGameTagPointer = static_cast<std::uintptr_t>(other->m_uiSpriteID) + 1;
        }
    }

    // The behaviour decides.
    const float otherMass = other != nullptr ? other->m_fMassInKilograms : HLX_WALL_MASS_IN_KILOGRAMS;
    const float otherDensity = other != nullptr ? other->m_fDensityInKilogramsPer100PixelsCubed
                                                : HLX_WALL_DENSITY_IN_KILOGRAMS_PER_100_PIXELS_CUBED;
    // Ratios above 1 mean the other is heavier or denser than S; behaviours 5, 6 and 8 test these.
    const float m = otherMass / m_fMassInKilograms;
    const float d = otherDensity / m_fDensityInKilogramsPer100PixelsCubed;
    SHLXCollisionEffect effect =
        DecideCollisionEffect(*this, otherMass, m, d, collisionTimeInMsec, ref_stopped, result);
    // An other that sets a nonzero gravity overrides every behaviour: no separation, stop or
    // bounce.
    if (other != nullptr && other->m_bChangesGravity && other->m_fChangedGravityInPixelsPerSecondSquared != 0.0f) {
        effect.bSeparate = false;
        effect.bStop = false;
        effect.bRicochet = false;
    }
    // Walls are never separated from.
    if (other == nullptr) {
        effect.bSeparate = false;
    }

    // A bouncing sprite is separated without being stopped: a stop would leave the bounce with no
    // motion to turn round and no time to move in.
    if (effect.bStop || (effect.bSeparate && !effect.bRicochet)) {
        // Behaviours 1, 4 and 7 stop here, as do 5, 6 and 8 when they stop S; 2 and 3 bounce
        // without stopping.
        result.KeepFirstError(StopMotion(collisionTimeInMsec, 0.0f));
        ref_motionStopped = true;
    }
    if (effect.bSeparate && inContact) {
        // Out along the axis of the smaller overlap.
        if (std::fabs(overlapX) == std::fabs(overlapY)) {
            HLX_TO_DO("Separation of a diagonal overlap goes along y", 3, HLX_NOTE_NO_LIMIT, nullptr);
        }
        // Equal overlaps go along y. Overlaps of (3, -8) push by -3 on x only.
        const bool alongX = std::fabs(overlapX) < std::fabs(overlapY);
        const float pushX = alongX ? -overlapX : 0.0f;
        const float pushY = alongX ? 0.0f : -overlapY;
        m_path.SetOrigin(m_path.m_origin.m_fX + pushX, m_path.m_origin.m_fY + pushY, m_path.m_origin.m_fZ);
        // Both stored locations move with the origin, so the next elapsed-time and speed readings
        // see no jump.
        for (CHLXLocation4D* location : {&m_currentLocation, &m_previousLocation}) {
            location->m_fX += pushX;
            location->m_fY += pushY;
        }
    }
    // A bounce is skipped when the surface contact already rebased the path.
    if (effect.bRicochet && !rebased) {
        // The other's retained percentage enters the energy share; a wall counts as 50 percent.
        const float otherPercent = other != nullptr
                                       ? static_cast<float>(other->m_uiPercentKineticEnergyRetainedWhenColliding)
                                       : kWallKineticEnergyPercent;
        float share = 0.0f;
        float keep = 0.0f;
        GetRicochetEnergyShareAndKeepFactor(effect.fEnergyShare, m_uiPercentKineticEnergyRetainedWhenColliding,
                                            otherPercent, share, keep);
        result.KeepFirstError(
            DoRicochet(rebaseTimeInMsec, collisionTimeInMsec, contactX, contactY, share, keep, stepX, stepY));
    }
    return bookkeeping();
}

// Bounces S off the struck side: picks the side from the contact point, flips x or y when S was
// moving into that side, may reverse the path's rotation, and rebases the path with the energy
// share and keep factor.
CHLXResult CHLXSprite2D::DoRicochet(std::uint32_t rebaseTimeInMsec, std::uint32_t collisionTimeInMsec, float contactX,
                                    float contactY, float energyShare, float keepFactor, float stepX, float stepY)
{
    if (!IsValid()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    // Times under 100 ms are refused with an out-of-range error.
    if (collisionTimeInMsec < kEarliestRicochetTimeInMsec) {
        return HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
    }
    const std::uint32_t side = GetStruckSide(contactX, contactY, m_uiFrameWidth, m_uiFrameHeight);
    // A step of exactly zero counts as moving right or down, so a still sprite can be flipped on
    // the right or bottom side.
    const bool reverseX = (stepX < 0.0f && side == HLX_SIDE_LEFT) || (stepX >= 0.0f && side == HLX_SIDE_RIGHT);
    const bool reverseY = (stepY >= 0.0f && side == HLX_SIDE_BOTTOM) || (stepY < 0.0f && side == HLX_SIDE_TOP);

    const float rate = m_path.m_fRotationCCWDeltaAlongTotalPathInDegrees;
    if (rate != 0.0f && NegatesRotation(stepX, stepY, rate > 0.0f, side)) {
        m_path.ReverseRotationDelta();
    }
    // Before the y flip, the path's vertical velocity is replaced by the rate of this step: stepY
    // 6 over 20 ms gives 300 px/s.
    if (reverseY) {
        const std::int64_t elapsed = static_cast<std::int64_t>(collisionTimeInMsec) -
                                     static_cast<std::int64_t>(m_previousLocation.m_uiTimeInMsec);
        if (elapsed > 0) {
            const CHLXVector3D& velocity = m_path.GetVelocity();
            m_path.SetVelocity(velocity.m_fX, stepY * (1000.0f / static_cast<float>(elapsed)), velocity.m_fZ);
        } else if (stepY != 0.0f) {
            HLX_TO_DO("Figure out how non-0 y movement happened in 0 seconds", 3, HLX_NOTE_NO_LIMIT, nullptr);
        }
    }
    return RebasePathAtTime(rebaseTimeInMsec, reverseX, reverseY, energyShare, keepFactor);
}

// The effect frames are the last m_uiEffectFrameCount frames: with 10 frames and 3 effect frames,
// frame 7 is the first. With the flag set, the frame moves back only when it is already at frame 7
// or later.
CHLXResult CHLXSprite2D::StartIsCollidingIsDyingIsExplodingFrames(bool onlyWhenAlreadyThere)
{
    if (m_uiEffectFrameCount > m_uiFrameCount) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    const std::uint32_t firstEffectFrame = m_uiFrameCount - m_uiEffectFrameCount;
    if (!onlyWhenAlreadyThere || m_uiCurrentFrame >= firstEffectFrame) {
        m_uiCurrentFrame = firstEffectFrame;
    }
    return HLX_SUCCESS();
}

// Both outputs start false. With no goal ID the answer is false and the call succeeds; a goal
// sprite that cannot be found returns the lookup's result.
CHLXResult CHLXSprite2D::IsInsideGoalArea(bool& ref_inside, bool& ref_touching)
{
    ref_inside = false;
    ref_touching = false;
    if (!IsValid()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    if (m_uiGoalSpriteID == 0) {
        return HLX_SUCCESS();
    }
    CHLXSpriteManager* manager = m_pGame != nullptr ? m_pGame->GetSpriteManager() : nullptr;
    if (manager == nullptr) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    HLX_TO_DO("Only the first goal sprite with the goal ID is used", 3, HLX_NOTE_NO_LIMIT, nullptr);
    CHLXSprite2D* goal = nullptr;
    CHLXResult result = manager->GetSpriteFromID(goal, m_uiGoalSpriteID, nullptr);
    if (result.IsError() || goal == nullptr) {
        return result;
    }
    CHLXVector3D s;
    CHLXVector3D r;
    CHLXVector3D q;
    CHLXVector3D p;
    result = GetScaledBoundingRectangle(m_currentLocation, s, r);
    if (result.IsSuccess()) {
        result = goal->GetScaledBoundingRectangle(goal->m_currentLocation, q, p);
    }
    if (!result.IsSuccess()) {
        return result;
    }
    // The corners go into arrays so all three axes are tested in one loop.
    const auto axes = [](const CHLXVector3D& v) { return std::array<float, 3>{v.m_fX, v.m_fY, v.m_fZ}; };
    const auto sA = axes(s);
    const auto rA = axes(r);
    const auto qA = axes(q);
    const auto pA = axes(p);
    bool touching = true;
    bool inside = true;
    for (std::size_t i = 0; i < 3; ++i) {
        // The comparisons read s and q as low corners and r and p as high ones. Touching needs a
        // strict overlap on every axis, so rectangles that only share an edge do not count.
        touching = touching && rA[i] > qA[i] && pA[i] > sA[i];
        inside = inside && sA[i] >= qA[i] && rA[i] <= pA[i];
    }
    ref_touching = touching;
    // Inside also needs S's box within the goal's on every axis, edges included; inside is never
    // reported without touching.
    ref_inside = touching && inside;
    return HLX_SUCCESS();
}

// Narrows the hit-test area to the columns with visible pixels in one row of the current frame,
// widened by the margin. It runs only while the sprite has no hit-test sub-rectangles.
CHLXResult CHLXSprite2D::TrimHitTestAreaSides(std::uint32_t margin, std::uint32_t rowFromBottom)
{
    if (!IsValid() || m_uiHitTestSubRectangleCount != 0) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    const std::uint64_t width = m_uiFrameWidth;
    const std::uint64_t height = m_uiFrameHeight;
    // The frame must be at least two margins wide, and the row must lie inside the frame.
    if (width < 2ull * margin || rowFromBottom >= height) {
        return HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
    }
    if ((m_ucFlagsA & HLX_FLAG_A_NO_PIXEL_PROCESSING) != 0) {
        return HLX_SUCCESS();
    }
    const std::uint32_t* pixels = GetPixelBuffer();
    if (pixels == nullptr) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    // Rows are counted from the bottom: 0 is the frame's last row.
    const std::uint64_t row = height - 1 - rowFromBottom;
    // Frames lie one under another in the buffer, so the row starts (frame * height + row) * width
    // pixels in.
    const std::uint32_t* line = pixels + (static_cast<std::uint64_t>(m_uiCurrentFrame) * height + row) * width;
    // A pixel counts as visible when its top byte is nonzero.
    const auto visible = [](std::uint32_t pixel) { return (pixel >> 24) != 0; };
    const std::uint32_t* end = line + width;
    const std::uint32_t* first = std::find_if(line, end, visible);
    if (first == end) {
        return HLX_RESULT(HLX_ERR_LIST_SEARCH);
    }
    const std::uint32_t* last = end - 1;
    while (last > first && !visible(*last)) {
        --last;
    }
    // A row with only one visible pixel is treated the same as an empty one.
    if (last == first) {
        return HLX_RESULT(HLX_ERR_LIST_SEARCH);
    }
    const std::uint64_t firstColumn = static_cast<std::uint64_t>(first - line);
    const std::uint64_t lastColumn = static_cast<std::uint64_t>(last - line);
    // When the visible pixels already reach both edges, no rectangle is added.
    if (firstColumn == 0 && lastColumn == width - 1) {
        return HLX_SUCCESS();
    }
    // Columns 5 to 30 with margin 2 in a 40-wide frame give left 3 and right 32, so a rectangle 29
    // wide at x 3; both ends are clamped to the frame.
    const std::uint64_t left = firstColumn > margin ? firstColumn - margin : 0;
    const std::uint64_t right = std::min(width - 1, lastColumn + margin);
    m_uiHitTestSubRectangleCount = 1;
    m_aHitTestSubRectangles[0].Set(static_cast<float>(left), 0.0f, 0.0f, static_cast<float>(right - left),
                                   static_cast<float>(height), static_cast<float>(m_uiAverageObjectThicknessInZ));
    return HLX_SUCCESS();
}
