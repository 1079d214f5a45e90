// The sprite's own time slice: pose from the path, frame animation, scheduled rattle, opacity
// pulse, bounds and settling.
#include "chlxSprite.h"

#include <cmath>

namespace {

// Opacity pulse: an 11-second and a 16-second cycle multiplied together.
constexpr std::uint32_t kPulseFadeCycleInSeconds = 11;
// The millisecond cycles equal the second cycles times 1000, so the phase picked from seconds and
// the ramp position from milliseconds always agree.
constexpr std::uint32_t kPulseFadeCycleInMsec = 11000;
constexpr float kPulseFadeRampInMsec = 3000.0f;
constexpr std::uint32_t kPulseSwellCycleInSeconds = 16;
constexpr std::uint32_t kPulseSwellCycleInMsec = 16000;
constexpr float kPulseSwellRampInMsec = 4000.0f;

// The play area extends half a screen beyond each edge before a sprite counts as gone.
constexpr float kBoundsMarginInScreens = 0.5f;

// Compares integer parts, so 3.1 and 3.9 match, and so do −0.5 and 0.4, since both truncate to
// zero.
bool SameWholePixel(float a, float b) { return std::trunc(a) == std::trunc(b); }

} // namespace

// For example, at 1500 ms both phases are 1. The fade gives 1 − 1500/3000 = 0.5 and the swell
// gives 1 − 1500/4000 = 0.625, so the factor is 0.3125. Each ramp falls to 0 and climbs back to 1,
// then holds at 1 for the rest of its cycle.
float CHLXSprite2D::GetOpacityPulseFactorAtTime(std::uint32_t timeInMsec) const
{
    if ((m_uiSpecialFlags & HLX_SPECIAL_FLAG_OPACITY_PULSE) == 0) {
        return 1.0f;
    }
    const std::uint32_t seconds = timeInMsec / 1000;
    const std::uint32_t fadePhase = seconds % kPulseFadeCycleInSeconds;
    const std::uint32_t swellPhase = seconds % kPulseSwellCycleInSeconds;
    const float fadeMsec = static_cast<float>(timeInMsec % kPulseFadeCycleInMsec);
    const float swellMsec = static_cast<float>(timeInMsec % kPulseSwellCycleInMsec);
    float factor = 1.0f;
    if (fadePhase < 3) {
        factor = 1.0f - fadeMsec / kPulseFadeRampInMsec;
    } else if (fadePhase < 6) {
        factor = fadeMsec / kPulseFadeRampInMsec - 1.0f;
    }
    if (swellPhase < 4) {
        factor *= 1.0f - swellMsec / kPulseSwellRampInMsec;
    } else if (swellPhase < 8) {
        factor *= swellMsec / kPulseSwellRampInMsec - 1.0f;
    }
    const float lowest = m_fOpacityPulseLowestLevel0to1;
    // A floor strictly between 0 and 1 remaps the factor into [floor, 1]; for example, floor 0.25
    // turns 0 into 0.25.
    if (lowest > 0.0f && lowest < 1.0f) {
        factor = std::fmin(lowest + (1.0f - lowest) * factor, 1.0f);
    }
    return factor;
}

CHLXResult CHLXSprite2D::OnTimeSlice(std::uint32_t timeInMsec, bool, std::uint32_t settleThreshold, int playAreaWidth,
                                     int playAreaHeight, bool& ref_moved, bool& ref_depthChanged,
                                     bool& ref_appearanceChanged, bool& ref_onScreen, bool& ref_outOfBounds)
{
    const std::uint32_t now = timeInMsec;
    m_bRightButtonWentDownThisSlice = false;
    ref_moved = false;
    ref_depthChanged = false;
    if (!IsValid()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    if (now == HLX_TIME_NOT_SET) {
        return HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
    }
    // Slices earlier than the current location or the path start only bump the early counter.
    // Beyond the limit it is negated, so L+1 becomes −(L+1) and counts up again. The onScreen and
    // outOfBounds outputs are left as the caller set them.
    if (now < m_currentLocation.m_uiTimeInMsec || now < m_path.m_uiStartTimeInMsec) {
        ++m_iEarlySliceCount;
        if (m_iEarlySliceCount > HLX_EARLY_SLICE_COUNTER_LIMIT) {
            m_iEarlySliceCount = -m_iEarlySliceCount;
        }
        return HLX_SUCCESS();
    }
    // A sprite that is not alive is marked expired only once its path has started; an unborn one
    // keeps its state.
    if (!IsAliveAt(now)) {
        if (m_path.m_uiStartTimeInMsec < now) {
            m_iLifeState = HLX_LIFE_STATE_EXPIRED;
        }
        m_iEarlySliceCount = 0;
        return HLX_SUCCESS();
    }

    // A previous location later than the current one is pulled back to it, so the pair never runs
    // backwards.
    if (m_currentLocation.m_uiTimeInMsec < m_previousLocation.m_uiTimeInMsec) {
        m_previousLocation = m_currentLocation;
    }
    m_iEarlySliceCount = 0;
    ref_appearanceChanged = false;
    ref_onScreen = false;
    if (m_uiFrameAnimationTimeInMsec != HLX_TIME_INDEFINITE) {
        return HLX_RESULT(HLX_ERR_NOT_IMPLEMENTED);
    }

    CHLXVector3D point;
    float rotationDelta = 0.0f;
    float scaleDelta = 0.0f;
    float opacityDelta = 0.0f;
    // The path is sampled at the elapsed milliseconds since the path start, as a float.
    CHLXResult result =
        m_path.GetPointOnPath(point, rotationDelta, scaleDelta, opacityDelta,
                              static_cast<float>(now) - static_cast<float>(m_path.m_uiStartTimeInMsec), true, true);
    if (result.IsError()) {
        return result;
    }

    const std::uint32_t frameBefore = m_uiCurrentFrame;
    bool rattleStarted = false;
    result = AnimateFramesAtTime(now, rattleStarted);
    // The scheduled rattle starts only when its trigger bit is set, frame animation did not
    // already start one, and the scheduled time is set, finite and reached.
    if ((m_uiDeathRattleTriggers & HLX_DEATH_RATTLE_AT_SCHEDULED_TIME) != 0 && !rattleStarted &&
        m_uiDeathRattleScheduledTimeInMsec != HLX_TIME_NOT_SET &&
        m_uiDeathRattleScheduledTimeInMsec != HLX_TIME_INDEFINITE && now >= m_uiDeathRattleScheduledTimeInMsec) {
        result.KeepFirstError(StartDeathRattle(HLX_DEATH_RATTLE_AT_SCHEDULED_TIME, now));
    }

    const float pulse = GetOpacityPulseFactorAtTime(now);
    const auto markChanged = [&] {
        ref_moved = true;
        ref_appearanceChanged = true;
        ref_onScreen = true;
    };
    // Movement is judged in whole pixels against the last drawn location; a frame change or any
    // pulse below full also counts as a change.
    if (!SameWholePixel(point.m_fX, m_locationAtLastBlit.m_fX) ||
        !SameWholePixel(point.m_fY, m_locationAtLastBlit.m_fY) || m_uiCurrentFrame != frameBefore || pulse != 1.0f) {
        markChanged();
    }

    const float width = static_cast<float>(playAreaWidth);
    const float height = static_cast<float>(playAreaHeight);
    const float gravity = m_path.GetGravityInPixelsPerSecondSquared();
    // For example, with 800 × 600 and no gravity, x must stay within −400..1200 and y within
    // −300..900. Positive gravity lowers the top edge by height × gravity; negative gravity
    // extends the bottom edge instead.
    float top = -kBoundsMarginInScreens * height;
    float bottom = (1.0f + kBoundsMarginInScreens) * height;
    if (gravity > 0.0f) {
        top -= height * gravity; // a thrown sprite may rise far before it falls back
    } else {
        bottom += height * -gravity;
    }
    if (point.m_fX < -kBoundsMarginInScreens * width || point.m_fX > (1.0f + kBoundsMarginInScreens) * width ||
        point.m_fY < top || point.m_fY > bottom) {
        // Set only here and never cleared, so it relies on the caller's false default. The
        // location is not updated for an out-of-bounds sprite.
        ref_outOfBounds = true;
        return result;
    }

    // Depth change is judged in whole units against the current location, not the last drawn one.
    if (!SameWholePixel(point.m_fZ, m_currentLocation.m_fZ)) {
        ref_depthChanged = true;
    }
    ref_onScreen = true;
    // Settling happens only for an unsettled sprite whose still count has reached the threshold
    // and is even. Any other case clears the flag, so a settled sprite alternates between settled
    // and unsettled slices.
    if ((m_ucFlagsA & HLX_FLAG_A_SETTLED) != 0 || m_uiStationarySliceCount < settleThreshold ||
        (m_uiStationarySliceCount % 2) == 1) {
        m_ucFlagsA = static_cast<std::uint8_t>(m_ucFlagsA & ~HLX_FLAG_A_SETTLED);
    } else if (ref_moved || point.m_fY == m_locationAtLastBlit.m_fY) {
        ref_moved = false;
        // A settled sprite is snapped to whole coordinates and its path is rebased at now, so its
        // next motion starts from the snapped point.
        m_ucFlagsA = static_cast<std::uint8_t>(m_ucFlagsA | HLX_FLAG_A_SETTLED);
        m_currentLocation.m_fX = std::trunc(m_currentLocation.m_fX);
        m_currentLocation.m_fY = std::trunc(m_currentLocation.m_fY);
        m_currentLocation.m_fZ = std::trunc(m_currentLocation.m_fZ);
        point.Set(m_currentLocation.m_fX, m_currentLocation.m_fY, m_currentLocation.m_fZ);
        result.KeepFirstError(RebasePathAtTime(now, false, false, 0.0f, 0.0f));
    }

    const float rotation = m_fBaseRotationCCWAboutZInDegrees + rotationDelta;
    const float scale = m_fBaseScaleFactor + scaleDelta;
    const float opacity = (m_fBaseOpacityLevel0to1 + opacityDelta) * pulse;
    // Rotation, scale or opacity differing from the last drawn values also counts as a change.
    if (rotation != m_locationAtLastBlit.m_fRotationCCWAboutZInDegrees ||
        scale != m_locationAtLastBlit.m_fScaleFactor || opacity != m_locationAtLastBlit.m_fOpacityLevel0to1) {
        markChanged();
    }
    // The previous location is saved before the current one is overwritten with the new pose and
    // time.
    m_previousLocation = m_currentLocation;
    result.KeepFirstError(m_currentLocation.ResetLocation(&point, now, rotation, scale, opacity, HLX_KEEP_CURRENT_VALUE,
                                                          HLX_KEEP_CURRENT_VALUE, HLX_KEEP_CURRENT_VALUE));
    return result;
}
