// Frame animation, the two scripted reactions (death rattle, event path) and mouse reactions.
#include "chlxSprite.h"

#include "hlxToDo.h"

#include <algorithm>
#include <cmath>

namespace {

// AlphaOf divides the top byte by this, so an alpha byte of 255 gives opacity 1 and 0 gives 0.
constexpr float kAlphaScale = 255.0f;
// Current durations at or beyond this count as nothing when an event extends the path.
constexpr float kLongestExtendableDurationInMsec = 1229865088.0f;

// Reads the top byte of an ARGB value as an opacity from 0 to 1. For example, 0x80FFFFFF gives 128
// / 255, about 0.50.
float AlphaOf(std::uint32_t argb) { return static_cast<float>(argb >> 24) / kAlphaScale; }
// A colour counts as untinted when red, green and blue are all full. Alpha is ignored, so both
// 0x00FFFFFF and 0xFFFFFFFF pass.
bool IsUntinted(std::uint32_t argb) { return (argb & 0x00FFFFFFu) == 0x00FFFFFFu; }

// Cuts a duration that would run past the indefinite time to end just before it.
std::uint32_t CutBeforeIndefinite(std::uint32_t durationInMsec, std::uint32_t beginInMsec)
{
    // room is the number of msec left from the begin time up to the indefinite time. A begin at or
    // past that time leaves no room, so the duration becomes 0.
    const std::uint32_t room = beginInMsec < HLX_TIME_INDEFINITE ? HLX_TIME_INDEFINITE - beginInMsec : 0;
    // Example: begin = HLX_TIME_INDEFINITE - 100 with a duration of 250 returns 100 and logs the
    // note, while a duration of 99 comes back unchanged. A duration exactly equal to room keeps
    // its value but still logs.
    if (durationInMsec >= room) {
        HLX_TO_DO("Duration cut to end before the indefinite time", 4, HLX_NOTE_NO_LIMIT, nullptr);
        return room;
    }
    return durationInMsec;
}

} // namespace

// Steps m_uiCurrentFrame by m_iFrameDelta. Below frame 0, a pendulum turns round, wrap jumps to
// the last frame, and otherwise a bounds error is returned with the frame unchanged. Past the last
// frame, a pendulum steps back and wrap returns to 0; otherwise the frame stays, and only
// reportEnd turns that into an error.
CHLXResult CHLXSprite2D::IncrementFrameNumber(bool wrap, bool reportEnd)
{
    if (!IsValid()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    // The sum is done in 64 bits so that frame + delta can fall below zero or rise past the count
    // without unsigned wrap-around.
    const std::int64_t delta = m_iFrameDelta;
    const std::int64_t frame = static_cast<std::int64_t>(m_uiCurrentFrame);
    if (delta < 0 && frame + delta < 0) {
        if (m_bPendulumAnimation) {
            m_iFrameDelta = -m_iFrameDelta;
            // m_iFrameDelta is already negated here. With delta -2 at frame 1, the delta becomes 2
            // and the frame becomes min(1 + 2, count - 1), which keeps a short strip in range.
            m_uiCurrentFrame =
                static_cast<std::uint32_t>(std::min<std::int64_t>(frame + m_iFrameDelta, m_uiFrameCount - 1));
        } else if (wrap) {
            m_uiCurrentFrame = m_uiFrameCount - 1;
        } else {
            return HLX_RESULT(HLX_ERR_BOUNDS_CHECK);
        }
        return HLX_SUCCESS();
    }
    const std::int64_t next = frame + delta;
    if (next >= static_cast<std::int64_t>(m_uiFrameCount)) {
        if (m_bPendulumAnimation) {
            // At the end, a pendulum steps back one frame whatever the delta was: frame 4 of 5
            // goes to 3. The max keeps a one-frame strip at 0.
            m_uiCurrentFrame = static_cast<std::uint32_t>(std::max<std::int64_t>(frame - 1, 0));
            m_iFrameDelta = -1;
        } else if (wrap) {
            m_uiCurrentFrame = 0;
        } else if (reportEnd) {
            return HLX_RESULT(HLX_ERR_BOUNDS_CHECK);
        }
        return HLX_SUCCESS();
    }
    m_uiCurrentFrame = static_cast<std::uint32_t>(next);
    return HLX_SUCCESS();
}

// Restarts the frame animation by moving its start delay so that frames count from timeInMsec;
// both flags are ignored. A time before birth is refused. For example, birth at 1000 and a call at
// 4000 store an offset of 3000, which AnimateFramesAtTime adds back to the birth time.
CHLXResult CHLXSprite2D::StartAnimation(std::uint32_t timeInMsec, bool, bool)
{
    if (!IsValid()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    if (timeInMsec < m_uiBirthTimeInMsec) {
        return HLX_RESULT(HLX_ERR_NOT_IMPLEMENTED);
    }
    m_uiAnimationStartDelayOffsetFromSpriteBirthInMsec = timeInMsec - m_uiBirthTimeInMsec;
    return HLX_SUCCESS();
}

CHLXResult CHLXSprite2D::StopAnimation() { return HLX_RESULT(HLX_ERR_NOT_IMPLEMENTED); }

// Derives the frame from the time elapsed since birth plus the start delay rather than by
// stepping, so a late slice still lands on the right frame. Nothing happens for a single frame,
// before the start, or when the msec per frame is 0 or indefinite.
CHLXResult CHLXSprite2D::AnimateFramesAtTime(std::uint32_t timeInMsec, bool& ref_deathRattleStarted)
{
    ref_deathRattleStarted = false;
    // The sum is 64-bit, so an indefinite delay added to the birth time cannot wrap. The start >=
    // time test then holds the animation back.
    const std::uint64_t start =
        static_cast<std::uint64_t>(m_uiBirthTimeInMsec) + m_uiAnimationStartDelayOffsetFromSpriteBirthInMsec;
    if (m_uiFrameCount <= 1 || start >= timeInMsec || m_uiMsecPerFrame == 0 ||
        m_uiMsecPerFrame == HLX_TIME_INDEFINITE) {
        return HLX_SUCCESS();
    }
    // End = frames × msec per frame × (repeats + 1) + start. For example, 4 frames at 100 msec
    // with 2 repeats from a start of 1000 ends at 2200. The end is clamped to the indefinite time
    // when it is larger or when the animation repeats for ever.
    double end =
        static_cast<double>(m_uiFrameCount) * m_uiMsecPerFrame * (static_cast<double>(m_uiAnimationRepeatCount) + 1.0) +
        static_cast<double>(start);
    if (end > HLX_TIME_INDEFINITE || m_uiAnimationRepeatCount >= HLX_REPEAT_FOR_EVER) {
        end = HLX_TIME_INDEFINITE;
    }
    CHLXResult result = HLX_SUCCESS();
    std::uint32_t trigger = 0;
    if (end < timeInMsec) {
        // Past the end, the last frame is held and the after-animation trigger is tried.
        m_uiCurrentFrame = m_uiFrameCount - 1;
        trigger = HLX_DEATH_RATTLE_AFTER_ANIMATION;
    } else {
        // Example: 4 frames at 100 msec, start 1000, time 1550 gives 5 steps and frame 1. For a
        // pendulum, 5 / 4 = 1 is odd, so the pass runs backwards: frame 4 - 1 - 1 = 2 and delta
        // -1.
        const std::uint64_t steps = (timeInMsec - start) / m_uiMsecPerFrame;
        std::uint32_t frame = static_cast<std::uint32_t>(steps % m_uiFrameCount);
        if (m_bPendulumAnimation) {
            const bool backwards = ((steps / m_uiFrameCount) % 2) == 1;
            if (backwards) {
                frame = m_uiFrameCount - 1 - frame;
            }
            m_iFrameDelta = backwards ? -1 : 1;
        }
        m_uiCurrentFrame = frame;
        // The trigger is B only when B is the sprite's whole trigger set; otherwise it is A.
        trigger = m_uiDeathRattleTriggers == HLX_DEATH_RATTLE_WHILE_ANIMATING_B ? HLX_DEATH_RATTLE_WHILE_ANIMATING_B
                                                                                : HLX_DEATH_RATTLE_WHILE_ANIMATING_A;
    }
    // Only a sprite whose sole trigger is this one starts its rattle here.
    if (!m_bDeathRattleStarted && m_uiDeathRattleTriggers == trigger) {
        // ref_deathRattleStarted is set even when StartDeathRattle returns an error.
        result = StartDeathRattle(trigger, timeInMsec);
        ref_deathRattleStarted = true;
    }
    return result;
}

// Offsets of 0 or 1 start the rattle at once, and larger ones schedule it; the NOT_SET and
// INDEFINITE values are refused. The scheduled bit is added beside any other triggers. For
// example, now 5000 with offset 2000 schedules the rattle for 7000.
CHLXResult CHLXSprite2D::SetDeathRattleBeginTimeOffsetFromNow(std::uint32_t offsetInMsec, std::uint32_t nowInMsec)
{
    if (!IsValid()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    if (offsetInMsec == HLX_TIME_NOT_SET || offsetInMsec == HLX_TIME_INDEFINITE) {
        return HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
    }
    if (offsetInMsec > 1) {
        m_uiDeathRattleTriggers |= HLX_DEATH_RATTLE_AT_SCHEDULED_TIME;
        m_uiDeathRattleScheduledTimeInMsec = nowInMsec + offsetInMsec;
        return HLX_SUCCESS();
    }
    return StartDeathRattle(HLX_DEATH_RATTLE_AT_SCHEDULED_TIME, nowInMsec);
}

// Replaces the path's start time, duration, velocity, rotation, scale, opacity change and gravity
// with the rattle's, and marks the sprite as dying. It does not look at m_bDeathRattleStarted;
// callers do. A tinted start colour still sets everything but returns NOT_IMPLEMENTED.
CHLXResult CHLXSprite2D::StartDeathRattle(std::uint32_t trigger, std::uint32_t nowInMsec)
{
    if (!IsValid()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    m_bDeathRattleStarted = true;
    m_iLifeState = HLX_LIFE_STATE_DEATH_RATTLE;
    m_uiDeathRattleBeginTimeInMsec = nowInMsec;
    m_path.SetStartTimeInMsec(nowInMsec);
    m_path.SetDurationInMsec(static_cast<float>(m_uiDeathRattleDurationInMsec));
    // Only the stored rattle duration is cut so that it ends before the indefinite time.
    m_uiDeathRattleDurationInMsec = CutBeforeIndefinite(m_uiDeathRattleDurationInMsec, nowInMsec);
    m_path.SetVelocity(m_deathRattleVelocityInPixelsPerSecond);
    m_path.SetClockwiseRotationDeltaAlongTotalPathInDegrees(m_fDeathRattleClockwiseRotationDeltaInDegrees);
    m_path.SetScaleFactorDeltaAlongTotalPath(m_fDeathRattleScaleFactorDelta);
    // The opacity change over the path is end alpha minus start alpha. A start alpha of 0xFF with
    // an end alpha of 0x00 gives -1, a full fade.
    m_path.SetOpacityDeltaAlongTotalPath(AlphaOf(m_uiDeathRattleEndColor) - AlphaOf(m_uiDeathRattleStartColor));
    m_path.SetGravityInPixelsPerSecondSquared(m_fDeathRattleGravityInPixelsPerSecondSquared);
    CHLXResult result = HLX_SUCCESS();
    if (!IsUntinted(m_uiDeathRattleStartColor)) {
        result = HLX_RESULT(HLX_ERR_NOT_IMPLEMENTED); // colour changes are not drawn
    }
    // A scheduled rattle clears its time and its trigger bit so it does not start again; other
    // trigger bits stay set.
    if (trigger == HLX_DEATH_RATTLE_AT_SCHEDULED_TIME) {
        m_uiDeathRattleScheduledTimeInMsec = HLX_TIME_NOT_SET;
        m_uiDeathRattleTriggers &= ~HLX_DEATH_RATTLE_AT_SCHEDULED_TIME;
    }
    return result;
}

// The extending mode of StartEventPath never sets the begin time. Such a path therefore counts as
// running only if an earlier non-extending start set a begin time.
bool CHLXSprite2D::IsEventPathRunning(std::uint32_t nowInMsec) const
{
    return m_bEventPathStarted && m_uiEventPathBeginTimeInMsec != HLX_TIME_NOT_SET &&
           nowInMsec < m_uiEventPathBeginTimeInMsec + m_uiEventPathDurationInMsec;
}

// Replaces the path's velocity, rotation, scale, opacity and gravity with the event path's. When
// asked, it first adds the old path's total deltas into the base values, which is why each carry
// comes before the matching Set call.
CHLXResult CHLXSprite2D::StartEventPath(bool clickOnTopOrBottomSide, std::uint32_t nowInMsec)
{
    if (!IsValid()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    m_bEventPathStarted = true;
    CHLXResult result = HLX_SUCCESS();
    // Extending keeps the path's start time and adds the event duration to the current one, yet
    // still returns NOT_IMPLEMENTED. For example, current 500 plus event 300 gives 800. A current
    // duration at or above the limit counts as 0.
    if (m_bEventPathExtendsCurrentPath) {
        result = HLX_RESULT(HLX_ERR_NOT_IMPLEMENTED);
        float current = m_path.GetDurationInMsec();
        if (current >= kLongestExtendableDurationInMsec) {
            current = 0.0f;
        }
        m_path.SetDurationInMsec(static_cast<float>(m_uiEventPathDurationInMsec) + current);
    } else {
        m_uiEventPathBeginTimeInMsec = nowInMsec;
        m_path.SetStartTimeInMsec(nowInMsec);
        m_path.SetDurationInMsec(static_cast<float>(m_uiEventPathDurationInMsec));
        m_uiEventPathDurationInMsec = CutBeforeIndefinite(m_uiEventPathDurationInMsec, nowInMsec);
    }
    m_path.SetVelocity(m_eventPathVelocityInPixelsPerSecond);

    if (m_bEventPathCarriesRotationIntoBase) {
        // The old clockwise delta is taken off the counter-clockwise base, with 360 added. For
        // example, base 10 and old delta 30 give 340.
        result.KeepFirstError(
            ResetBaseRotationCCWAboutZInDegrees(m_fBaseRotationCCWAboutZInDegrees + 360.0f -
                                                    m_path.GetClockwiseRotationDeltaAlongTotalPathInDegrees(),
                                                false));
    }
    m_path.SetClockwiseRotationDeltaAlongTotalPathInDegrees(m_fEventPathClockwiseRotationDeltaInDegrees);

    // The side of the click may pick which mirroring rule applies.
    const bool horizontalRule = !m_bEventPathClickSideChoosesMirroring || !clickOnTopOrBottomSide;
    // Without the click-side choice, both rules apply. With it, a top or bottom click applies only
    // the vertical rule and a side click only the horizontal one.
    const bool verticalRule = !m_bEventPathClickSideChoosesMirroring || clickOnTopOrBottomSide;
    // A rule that applies and may change either toggles its mirror bit or clears it; it never just
    // sets the bit.
    const auto applyMirrorRule = [this](bool applies, bool mayChange, bool toggles, std::uint8_t bit) {
        if (!applies || !mayChange) {
            return;
        }
        m_ucFlagsB = static_cast<std::uint8_t>(toggles ? (m_ucFlagsB ^ bit) : (m_ucFlagsB & ~bit));
    };
    applyMirrorRule(horizontalRule, m_bEventPathMayChangeHorizontalMirroring, m_bEventPathTogglesHorizontalMirroring,
                    HLX_FLAG_B_MIRROR_HORIZONTAL);
    applyMirrorRule(verticalRule, m_bEventPathMayChangeVerticalMirroring, m_bEventPathTogglesVerticalMirroring,
                    HLX_FLAG_B_MIRROR_VERTICAL);

    if (m_bEventPathCarriesScaleIntoBase) {
        result.KeepFirstError(
            ResetBaseScaleFactor(m_fBaseScaleFactor + m_path.m_fScaleFactorDeltaAlongTotalPath, false));
    }
    m_path.SetScaleFactorDeltaAlongTotalPath(m_fEventPathScaleFactorDelta);
    if (m_bEventPathCarriesOpacityIntoBase) {
        result.KeepFirstError(
            ResetBaseOpacityLevel0to1(m_fBaseOpacityLevel0to1 + m_path.m_fOpacityDeltaAlongTotalPath, false));
    }
    m_path.SetOpacityDeltaAlongTotalPath(AlphaOf(m_uiEventPathEndColor) - AlphaOf(m_uiEventPathStartColor));
    m_path.SetGravityInPixelsPerSecondSquared(m_fEventPathGravityInPixelsPerSecondSquared);
    // A tinted start colour is reported, but the path has already been fully set.
    if (!IsUntinted(m_uiEventPathStartColor)) {
        result.KeepFirstError(HLX_RESULT(HLX_ERR_NOT_IMPLEMENTED));
    }
    return result;
}

// Splits the scaled frame along its two diagonals, measuring from the truncated location as the
// top-left corner. The +1 keeps the top row from dividing by zero. With width 100 and height 50
// (aspect 2), a click at dx 49, dy 4 gives ratios 10 and 10.2, so it is top or bottom. A click at
// dx 4, dy 24 gives 0.2 and 3.84, so it is a side.
bool CHLXSprite2D::IsClickOnTopOrBottomSide(int x, int y) const
{
    const float width = std::trunc(static_cast<float>(m_uiFrameWidth) * m_currentLocation.m_fScaleFactor);
    const float height = std::trunc(static_cast<float>(m_uiFrameHeight) * m_currentLocation.m_fScaleFactor);
    const float dx = static_cast<float>(x) - std::trunc(m_currentLocation.m_fX);
    const float dy = static_cast<float>(y) - std::trunc(m_currentLocation.m_fY);
    const float aspect = width / height;
    const float fromTopLeft = (dx + 1.0f) / (dy + 1.0f);
    const float fromTopRight = (width - dx) / (dy + 1.0f);
    return (fromTopLeft > aspect && aspect < fromTopRight) || (fromTopLeft < aspect && aspect > fromTopRight);
}

// Overwrites the caption sprite's whole name array with its suffix array. Both left-click handlers
// call it last.
void CHLXSprite2D::ApplyCaptionReset(const CHLXSpriteClickContext& context) const
{
    if (context.captionSprite != nullptr) {
        context.captionSprite->m_szName = context.captionSprite->m_szNameSuffix;
    }
}

// Runs in order: the click sound (only for an effect number and a given player), the animation
// restart, the event path, then the rattle. result keeps the first error. The plain trigger wins
// over the special one, and neither fires once a rattle has begun.
CHLXResult CHLXSprite2D::OnMouseLeftClick(bool specialFlag, int x, int y, const CHLXSpriteClickContext& context)
{
    if (!IsValid()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    const std::uint32_t now = context.nowInMsec;
    CHLXResult result = HLX_SUCCESS();
    if (m_uiClickSoundNumber >= HLX_FIRST_SOUND_EFFECT && m_uiClickSoundNumber <= HLX_LAST_SOUND_EFFECT &&
        context.playSoundEffect) {
        context.playSoundEffect(m_uiClickSoundNumber, m_uiClickSoundVolumePercent);
    }
    if ((m_ucAnimationRestartFlags & HLX_RESTART_ANIMATION_ON_LEFT_CLICK) != 0) {
        result.KeepFirstError(StartAnimation(now, false, false));
    }
    if ((m_uiEventPathTriggers & HLX_EVENT_PATH_ON_LEFT_CLICK) != 0) {
        result.KeepFirstError(StartEventPath(IsClickOnTopOrBottomSide(x, y), now));
    }
    if (!m_bDeathRattleStarted) {
        if ((m_uiDeathRattleTriggers & HLX_DEATH_RATTLE_ON_LEFT_CLICK) != 0) {
            result.KeepFirstError(StartDeathRattle(HLX_DEATH_RATTLE_ON_LEFT_CLICK, now));
        } else if (specialFlag && (m_uiDeathRattleTriggers & HLX_DEATH_RATTLE_ON_SPECIAL_LEFT_CLICK) != 0) {
            result.KeepFirstError(StartDeathRattle(HLX_DEATH_RATTLE_ON_SPECIAL_LEFT_CLICK, now));
        }
    }
    ApplyCaptionReset(context);
    return result;
}

// Works like the click, without the sound or the event path.
CHLXResult CHLXSprite2D::OnMouseLeftButtonRelease(bool specialFlag, const CHLXSpriteClickContext& context)
{
    if (!IsValid()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    const std::uint32_t now = context.nowInMsec;
    CHLXResult result = HLX_SUCCESS();
    if ((m_ucAnimationRestartFlags & HLX_RESTART_ANIMATION_ON_LEFT_RELEASE) != 0) {
        result.KeepFirstError(StartAnimation(now, false, false));
    }
    if (!m_bDeathRattleStarted) {
        if ((m_uiDeathRattleTriggers & HLX_DEATH_RATTLE_ON_LEFT_RELEASE) != 0) {
            result.KeepFirstError(StartDeathRattle(HLX_DEATH_RATTLE_ON_LEFT_RELEASE, now));
        } else if (specialFlag && (m_uiDeathRattleTriggers & HLX_DEATH_RATTLE_ON_SPECIAL_LEFT_RELEASE) != 0) {
            result.KeepFirstError(StartDeathRattle(HLX_DEATH_RATTLE_ON_SPECIAL_LEFT_RELEASE, now));
        }
    }
    ApplyCaptionReset(context);
    return result;
}

// Cancels any drag and records that the right button went down this slice, without checking
// validity.
CHLXResult CHLXSprite2D::OnMouseRightClick(const CHLXSpriteClickContext& context)
{
    if (context.cancelMouseDrag) {
        context.cancelMouseDrag();
    }
    m_bRightButtonWentDownThisSlice = true;
    return HLX_SUCCESS();
}

CHLXResult CHLXSprite2D::OnMouseRightButtonRelease() { return HLX_SUCCESS(); }

// A null event is out of range; any other event returns NOT_IMPLEMENTED.
CHLXResult CHLXSprite2D::HandleEvent(const kit::EventRecord* event)
{
    if (event == nullptr) {
        return HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
    }
    return HLX_RESULT(HLX_ERR_NOT_IMPLEMENTED);
}
