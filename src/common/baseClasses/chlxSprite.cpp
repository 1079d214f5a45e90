// Sprite life, copies sharing a template's pictures, pose and motion, base appearance, frames.
#include "chlxSprite.h"

#include "kit/Picture.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kClosedDescription = "[none]";
constexpr float kClosedDensity = 2000.0f;

float Clamp(float value, float low, float high) { return std::min(std::max(value, low), high); }

// Copies go on and off a template's list only while it is valid and is no copy itself.
CHLXResult CheckKeepsCopies(CHLXSprite2D& ref_template)
{
    // Returns HLX_ERR_NOT_INITIALIZED for an invalid template and HLX_ERR_UNDOCUMENTED when the
    // template itself has a resource owner. Only a root sprite holds a copy list.
    if (!ref_template.IsValid()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    if (ref_template.m_pResourceOwner != nullptr) {
        return HLX_RESULT(HLX_ERR_UNDOCUMENTED);
    }
    return HLX_SUCCESS();
}

} // namespace

CHLXSprite2D::~CHLXSprite2D()
{
    // A never-used sprite has nothing to release (and the defaults Close copies from are such).
    if (m_bIsInitialized || m_pImage || m_pGlowImage || m_puiPixels || m_pResourceOwner || !m_users.empty()) {
        Close();
    }
}

CHLXResult CHLXSprite2D::SetImageSourceIfImageProxy(kit::Picture*) { return HLX_SUCCESS(); }

// ---- Validity ------------------------------------------------------------------------------------------

bool CHLXSprite2D::IsValidQuick() const
{
    // The checks that need no picture access. Every location must be set, there must be at least
    // one frame with the current frame inside the count, frame sizes must be non-zero, and the
    // sub-rectangle count must be below its maximum.
    return m_bIsInitialized && m_pGame != nullptr && m_currentLocation.IsInitialized() &&
           m_previousLocation.IsInitialized() && m_locationAtLastBlit.IsInitialized() && m_uiFrameCount != 0 &&
           m_uiCurrentFrame < m_uiFrameCount && m_uiFrameWidth != 0 && m_uiFrameHeight != 0 &&
           m_uiHitTestSubRectangleCount < HLX_MAX_HIT_TEST_SUB_RECTANGLES;
}

bool CHLXSprite2D::IsValid() { return CheckValidity(true); }

bool CHLXSprite2D::CheckValidity(bool repair)
{
    // A sprite that keeps its pixel buffer must actually have one, or it counts as invalid even
    // though its picture exists.
    if (!IsValidQuick() || !m_pImage) {
        return false;
    }
    if (m_bKeepPixelBuffer && !m_puiPixels) {
        return false;
    }
    // A picture that lost its pixels is made again from the kept buffer.
    if (repair && !m_pImage->isLoaded() && m_puiPixels) {
        if (RebuildKGraphicFromBitmap().IsError()) {
            return false;
        }
    }
    // Frames are stacked vertically in the picture, so its height must be exactly count × frame
    // height: 4 frames of 32 rows need 128. The product is taken in 64 bits so it cannot wrap.
    const int width = m_pImage->width();
    const int height = m_pImage->height();
    return width > 0 && height > 0 &&
           static_cast<std::uint64_t>(height) == static_cast<std::uint64_t>(m_uiFrameCount) * m_uiFrameHeight;
}

// ---- Sharing -------------------------------------------------------------------------------------------

CHLXResult CHLXSprite2D::AddUser(CHLXSprite2D* copy)
{
    // A null copy is refused. The list does not check for duplicates.
    if (copy == nullptr) {
        return HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
    }
    const CHLXResult result = CheckKeepsCopies(*this);
    if (result.IsSuccess()) {
        m_users.push_back(copy);
    }
    return result;
}

CHLXResult CHLXSprite2D::RemoveUser(CHLXSprite2D* copy)
{
    if (copy == nullptr || !copy->IsValid()) {
        return HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
    }
    const CHLXResult result = CheckKeepsCopies(*this);
    if (!result.IsSuccess()) {
        return result;
    }
    // Exactly one entry must go. If none or several matched, HLX_ERR_LIST_SEARCH is returned,
    // though any matches are still erased.
    const std::size_t before = m_users.size();
    std::erase(m_users, copy);
    if (m_users.size() + 1 != before) {
        return HLX_RESULT(HLX_ERR_LIST_SEARCH);
    }
    return HLX_SUCCESS();
}

CHLXResult CHLXSprite2D::CopyFrom(CHLXSprite2D& ref_source, std::uint32_t newSpriteID)
{
    // Copying onto itself would close the very source it reads from, so it is a no-op.
    if (&ref_source == this) {
        return HLX_SUCCESS();
    }
    // Whatever this sprite held, including its place on another template's list, is released
    // before it takes on the source.
    CHLXResult result = Close();
    if (result.IsError()) {
        return result;
    }
    // Copies always attach to the root template, so a copy of a copy still shares the first
    // template's pictures and a copy never keeps its own list.
    CHLXSprite2D* owner = &ref_source;
    while (owner->m_pResourceOwner != nullptr) {
        owner = owner->m_pResourceOwner;
    }
    result = owner->AddUser(this);

    // Everything from the picture on is taken over by value; identity and ownership are this copy's.
    static_cast<CHLXSprite2D&>(*this) = ref_source;
    // The assignment above also copied the source's owner, copy list and initialized flag. These
    // lines replace them with this copy's own.
    m_bIsInitialized = false;
    m_uiSpriteID = newSpriteID;
    // When the template refuses (for example because it is invalid), the copy keeps the shared
    // data but has no owner and stays uninitialized, and the error is returned.
    m_pResourceOwner = result.IsError() ? nullptr : owner;
    m_users.clear();
    m_bDrawnThisSlice = false;
    m_iEarlySliceCount = 0;
    if (!result.IsError()) {
        m_bIsInitialized = ref_source.m_bIsInitialized;
    }
    return result;
}

CHLXResult CHLXSprite2D::CopyObjectPlacementInformationFrom(const CHLXSprite2D& other)
{
    // Takes only placement and base appearance from the other sprite. The position is copied, but
    // not its rotation, scale or path, and the pictures, frames and identity stay this sprite's.
    m_iPlacementValue = other.m_iPlacementValue;
    m_uiSpecialFlags = other.m_uiSpecialFlags;
    m_iPlacementValue1 = other.m_iPlacementValue1;
    m_iPlacementValue2 = other.m_iPlacementValue2;
    m_iPlacementValue3 = other.m_iPlacementValue3;
    m_hiddenObjectUID = other.m_hiddenObjectUID;
    m_currentLocation.m_fX = other.m_currentLocation.m_fX;
    m_currentLocation.m_fY = other.m_currentLocation.m_fY;
    m_currentLocation.m_fZ = other.m_currentLocation.m_fZ;
    // mustBeValid is false so a sprite still being built can take the values. Every reset runs,
    // and the first error is the one returned.
    CHLXResult result = ResetBaseScaleFactor(other.m_fBaseScaleFactor, false);
    result.KeepFirstError(ResetBaseRotationCCWAboutZInDegrees(other.m_fBaseRotationCCWAboutZInDegrees, false));
    result.KeepFirstError(ResetBaseTintFactorRed0to1(other.m_fBaseTintFactorRed0to1, false));
    result.KeepFirstError(ResetBaseTintFactorGreen0to1(other.m_fBaseTintFactorGreen0to1, false));
    result.KeepFirstError(ResetBaseTintFactorBlue0to1(other.m_fBaseTintFactorBlue0to1, false));
    result.KeepFirstError(ResetBaseOpacityLevel0to1(other.m_fBaseOpacityLevel0to1, false));
    // Only the mirror bit of flags B and the placement bit of flags A are taken over; the other
    // bits of each byte keep this sprite's values.
    m_ucFlagsB = static_cast<std::uint8_t>((m_ucFlagsB & ~HLX_FLAG_B_MIRROR_HORIZONTAL) |
                                           (other.m_ucFlagsB & HLX_FLAG_B_MIRROR_HORIZONTAL));
    m_ucFlagsA = static_cast<std::uint8_t>((m_ucFlagsA & ~HLX_FLAG_A_PLACEMENT_BIT) |
                                           (other.m_ucFlagsA & HLX_FLAG_A_PLACEMENT_BIT));
    m_uiNameFirstShownCharacter = other.m_uiNameFirstShownCharacter;
    m_uiNameShownLength = other.m_uiNameShownLength;
    m_bPlacementFlag = other.m_bPlacementFlag;
    // A scaled or rotated picture is switched to filtered drawing. Nothing here switches it back.
    if ((m_fBaseScaleFactor != 1.0f || m_fBaseRotationCCWAboutZInDegrees != 0.0f) && m_pImage) {
        m_pImage->setFiltered(true);
    }
    return result;
}

CHLXResult CHLXSprite2D::Close()
{
    CHLXResult result = HLX_SUCCESS();
    // A copy signs off from its template. A template with copies still closes, but reports
    // HLX_ERR_EXTERNAL_REFERENCES.
    if (m_pResourceOwner != nullptr) {
        if (IsValid()) {
            result = m_pResourceOwner->RemoveUser(this);
        }
        // The template refuses the sign-off while it is itself invalid, and an invalid copy cannot
        // sign off the usual way; either way the copy must never stay on the list it outlives.
        std::erase(m_pResourceOwner->m_users, this);
    } else if (!m_users.empty()) {
        // The copies keep the pictures alive (they share them) and stop calling back into this
        // sprite, which may be destroyed before them.
        result = HLX_RESULT(HLX_ERR_EXTERNAL_REFERENCES);
        for (CHLXSprite2D* user : m_users) {
            user->m_pResourceOwner = nullptr;
        }
    }
    // The pictures and buffers go with the last sprite that holds them (the defaults below drop
    // this sprite's hold).

    const HLXHiddenObjectUID uid = m_hiddenObjectUID;
    const std::uint32_t scheduledDeathRattle = m_uiDeathRattleScheduledTimeInMsec;
    // Resetting to a default sprite drops every field. The hidden-object id and the scheduled
    // death-rattle time are saved first and put back, then the closed state, density and
    // description are set.
    static_cast<CHLXSprite2D&>(*this) = CHLXSprite2D();
    m_hiddenObjectUID = uid;
    m_uiDeathRattleScheduledTimeInMsec = scheduledDeathRattle;
    m_iLifeState = HLX_LIFE_STATE_CLOSED;
    m_fDensityInKilogramsPer100PixelsCubed = kClosedDensity;
    m_description = kClosedDescription;
    m_bCaptionIsClickable = false;
    return result;
}

// ---- Pose and motion -------------------------------------------------------------------------------------

CHLXResult CHLXSprite2D::GetLocationAtTime(std::uint32_t timeInMsec, CHLXLocation4D& ref_location)
{
    // The path gives a point and deltas for rotation, scale and opacity, which are added to the
    // base values. Tints are left as they are in ref_location.
    if (!IsValid()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    CHLXVector3D point;
    float rotationDelta = 0.0f;
    float scaleDelta = 0.0f;
    float opacityDelta = 0.0f;
    // Taken as float so that a time before the path's start gives a negative elapsed time instead
    // of wrapping.
    const float sinceStart = static_cast<float>(timeInMsec) - static_cast<float>(m_path.m_uiStartTimeInMsec);
    CHLXResult result = m_path.GetPointOnPath(point, rotationDelta, scaleDelta, opacityDelta, sinceStart, true, true);
    // With no point from the path, ref_location is left untouched and the path's result is
    // returned.
    if (!point.IsInitialized()) {
        return result;
    }
    // Example: base rotation 90 with a path delta of 45 gives 135. Base scale 1 with delta 0.5
    // gives 1.5.
    result.KeepFirstError(
        ref_location.ResetLocation(&point, timeInMsec, m_fBaseRotationCCWAboutZInDegrees + rotationDelta,
                                   m_fBaseScaleFactor + scaleDelta, m_fBaseOpacityLevel0to1 + opacityDelta,
                                   HLX_KEEP_CURRENT_VALUE, HLX_KEEP_CURRENT_VALUE, HLX_KEEP_CURRENT_VALUE));
    return result;
}

CHLXResult CHLXSprite2D::CalculateCurrentLocation(std::uint32_t nowInMsec, CHLXLocation4D& ref_location)
{
    return GetLocationAtTime(nowInMsec, ref_location);
}

CHLXResult CHLXSprite2D::GetZAtTime(std::uint32_t timeInMsec, float& ref_z)
{
    // Works on a copy so the current location is not moved. If the path gives no point without an
    // error, the current z is returned.
    CHLXLocation4D location = m_currentLocation;
    CHLXResult result = GetLocationAtTime(timeInMsec, location);
    if (!result.IsError()) {
        ref_z = location.m_fZ;
    }
    return result;
}

CHLXResult CHLXSprite2D::GetCurrentTotalRotationCCWAboutZInDegrees(float& ref_degrees)
{
    if (!IsValid()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    ref_degrees = m_currentLocation.m_fRotationCCWAboutZInDegrees;
    return HLX_SUCCESS();
}

CHLXResult CHLXSprite2D::SetPosition(float x, float y, float z, std::uint32_t timeInMsec)
{
    // Places the sprite at once, keeping rotation and scale. The previous location is set equal so
    // no movement lies between the two, and the path restarts here at this time.
    const CHLXVector3D position(x, y, z);
    CHLXResult result =
        m_currentLocation.ResetLocation(&position, timeInMsec, m_currentLocation.m_fRotationCCWAboutZInDegrees,
                                        m_currentLocation.m_fScaleFactor, HLX_KEEP_CURRENT_VALUE,
                                        HLX_KEEP_CURRENT_VALUE, HLX_KEEP_CURRENT_VALUE, HLX_KEEP_CURRENT_VALUE);
    m_previousLocation = m_currentLocation;
    m_path.SetStartTimeInMsec(timeInMsec);
    m_path.SetOrigin(x, y, z);
    return result;
}

CHLXResult CHLXSprite2D::MovePosition(float dx, float dy, float dz, std::uint32_t timeInMsec)
{
    // Relative form of SetPosition: at x 10, dx 5 puts the sprite and the path origin at 15.
    return SetPosition(m_currentLocation.m_fX + dx, m_currentLocation.m_fY + dy, m_currentLocation.m_fZ + dz,
                       timeInMsec);
}

CHLXResult CHLXSprite2D::StartMotion(std::uint32_t timeInMsec)
{
    // Restarts only the path clock; the origin and the motion are left as set.
    m_path.SetStartTimeInMsec(timeInMsec);
    return HLX_SUCCESS();
}

CHLXResult CHLXSprite2D::StopMotion(std::uint32_t timeInMsec, float durationInMsec)
{
    if (!IsValid()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    // The location must be taken before ClearMotion, because the path would then give only its
    // origin.
    CHLXResult result = GetLocationAtTime(timeInMsec, m_currentLocation);
    m_path.SetStartTimeInMsec(timeInMsec);
    m_previousLocation = m_currentLocation;
    m_path.ClearMotion();
    // The rotation and scale reached become the new base values, so the sprite does not snap back
    // to its old base once the motion is gone.
    result.KeepFirstError(ResetBaseRotationCCWAboutZInDegrees(m_currentLocation.m_fRotationCCWAboutZInDegrees, true));
    result.KeepFirstError(ResetBaseScaleFactor(m_currentLocation.m_fScaleFactor, true));
    m_path.SetOrigin(m_currentLocation.m_fX, m_currentLocation.m_fY, m_currentLocation.m_fZ);
    m_path.SetDurationInMsec(durationInMsec);
    return result;
}

CHLXResult CHLXSprite2D::ResetStartTimeInMsec(bool startNow, std::uint32_t delayInMsec, std::uint32_t nowInMsec)
{
    if (!IsValid()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    // startNow first moves the start to now; the delay is then added on top: start 1000 with delay
    // 250 becomes 1250.
    if (startNow) {
        m_path.SetStartTimeInMsec(nowInMsec);
    }
    if (m_path.m_uiStartTimeInMsec == HLX_TIME_NOT_SET) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    // An indefinite start keeps its marker; adding a delay would turn it into an ordinary time.
    if (m_path.m_uiStartTimeInMsec != HLX_TIME_INDEFINITE) {
        m_path.SetStartTimeInMsec(m_path.m_uiStartTimeInMsec + delayInMsec);
    }
    return HLX_SUCCESS();
}

bool CHLXSprite2D::IsAliveAt(std::uint32_t timeInMsec) const
{
    // Never alive before the path starts. Without a death rattle that removes it, the sprite stays
    // alive from then on.
    if (timeInMsec < m_path.m_uiStartTimeInMsec) {
        return false;
    }
    if (m_bRemoveAfterDeathRattle && m_bDeathRattleStarted) {
        // Summed in 64 bits so a late begin time cannot wrap. Beginning at 5000 for 300 ms gives
        // alive up to 5299 and gone at 5300.
        const std::uint64_t end =
            static_cast<std::uint64_t>(m_uiDeathRattleBeginTimeInMsec) + m_uiDeathRattleDurationInMsec;
        return timeInMsec < end;
    }
    return true;
}

bool CHLXSprite2D::HasNotMovedSinceLastBlit() const
{
    // Compares whole pixels, cut toward zero: x 10.2 and 10.9 count as the same position, 10.9 and
    // 11.0 do not.
    const auto same = [](float a, float b) { return std::trunc(a) == std::trunc(b); };
    return same(m_currentLocation.m_fX, m_locationAtLastBlit.m_fX) &&
           same(m_currentLocation.m_fY, m_locationAtLastBlit.m_fY) &&
           same(m_currentLocation.m_fZ, m_locationAtLastBlit.m_fZ);
}

CHLXResult CHLXSprite2D::RebasePathAtTime(std::uint32_t timeInMsec, bool reverseX, bool reverseY, float reverseFactor,
                                          float keepFactor)
{
    // Keeps only the time still to run: a 1000 ms path started at 2000 and rebased at 2600 keeps
    // 400, and one already overrun keeps 0.
    float duration = m_path.GetDurationInMsec();
    if (duration != HLX_TIME_INDEFINITE_FLOAT) {
        const float spent = static_cast<float>(timeInMsec) - static_cast<float>(m_path.m_uiStartTimeInMsec);
        duration = std::max(duration - spent, 0.0f);
        m_path.SetDurationInMsec(duration);
    }
    const CHLXVector3D velocity = m_path.GetVelocity();
    // Each reversed axis flips and scales by reverseFactor, and each other axis scales by
    // keepFactor. Z velocity is never changed.
    m_path.SetVelocity(velocity.m_fX * (reverseX ? -reverseFactor : keepFactor),
                       velocity.m_fY * (reverseY ? -reverseFactor : keepFactor), velocity.m_fZ);
    m_path.SetOrigin(m_currentLocation.m_fX, m_currentLocation.m_fY, m_currentLocation.m_fZ);
    m_path.SetStartTimeInMsec(timeInMsec);
    m_previousLocation = m_currentLocation;
    return HLX_SUCCESS();
}

// ---- Base appearance -------------------------------------------------------------------------------------

float CHLXSprite2D::NormalizeDegrees(float degrees)
{
    // NaN and infinities become 0, so stored rotations always stay within [0, 360).
    if (!std::isfinite(degrees)) {
        return 0.0f;
    }
    degrees = std::fmod(degrees, 360.0f); // the same as repeated steps of 360, without the wait
    if (degrees < 0.0f) {
        degrees += 360.0f;
    }
    // Adding 360 to a tiny negative remainder can round to exactly 360 in float, which is folded
    // to 0. So -90 gives 270 and 720 gives 0.
    return degrees >= 360.0f ? 0.0f : degrees;
}

CHLXResult CHLXSprite2D::ResetBaseScaleFactor(float value, bool mustBeValid)
{
    if (mustBeValid && !IsValid()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    // Clamped to [0, HLX_MAX_SCALE_FACTOR]. An unchanged value returns early, leaving the picture
    // filter and current location as they are.
    value = Clamp(value, 0.0f, HLX_MAX_SCALE_FACTOR);
    if (value == m_fBaseScaleFactor) {
        return HLX_SUCCESS();
    }
    m_fBaseScaleFactor = value;
    if (value != 1.0f && m_pImage) {
        m_pImage->setFiltered(true);
    }
    return m_currentLocation.ResetScaleFactor(value, false);
}

CHLXResult CHLXSprite2D::ResetBaseWidthStretchFactor(float value, bool mustBeValid)
{
    if (mustBeValid && !IsValid()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    // Stretch factors are only clamped and stored; unlike the scale, they do not touch the current
    // location or the picture.
    m_fBaseWidthStretchFactor = Clamp(value, 0.0f, HLX_MAX_SCALE_FACTOR);
    return HLX_SUCCESS();
}

CHLXResult CHLXSprite2D::ResetBaseHeightStretchFactor(float value, bool mustBeValid)
{
    if (mustBeValid && !IsValid()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    m_fBaseHeightStretchFactor = Clamp(value, 0.0f, HLX_MAX_SCALE_FACTOR);
    return HLX_SUCCESS();
}

CHLXResult CHLXSprite2D::ResetBaseRotationCCWAboutZInDegrees(float value, bool mustBeValid)
{
    if (mustBeValid && !IsValid()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    // Normalised before comparing, so 370 and 10 count as the same base rotation.
    value = NormalizeDegrees(value);
    if (value == m_fBaseRotationCCWAboutZInDegrees) {
        return HLX_SUCCESS();
    }
    m_fBaseRotationCCWAboutZInDegrees = value;
    return m_currentLocation.ResetRotationCCWAboutZInDegrees(value, false);
}

CHLXResult CHLXSprite2D::ResetClockwiseRotationDeltaAboutZAlongTotalPathInDegrees(float value, bool mustBeValid)
{
    if (mustBeValid && !IsValid()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    // Stored on the path unchanged; no normalisation.
    m_path.SetClockwiseRotationDeltaAlongTotalPathInDegrees(value);
    return HLX_SUCCESS();
}

CHLXResult CHLXSprite2D::ResetBaseTint(float& ref_base, float value, bool mustBeValid,
                                       CHLXResult (CHLXLocation4D::*resetCurrent)(float, bool))
{
    if (mustBeValid && !IsValid()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    // Clamped to [0, HLX_MAX_TINT_FACTOR]. The new colour is then pushed to the picture so drawing
    // follows at once.
    value = Clamp(value, 0.0f, HLX_MAX_TINT_FACTOR);
    if (value == ref_base) {
        return HLX_SUCCESS();
    }
    ref_base = value;
    CHLXResult result = (m_currentLocation.*resetCurrent)(value, false);
    result.KeepFirstError(ApplyBlitColorFromCurrentLocation());
    return result;
}

CHLXResult CHLXSprite2D::ResetBaseTintFactorRed0to1(float value, bool mustBeValid)
{
    return ResetBaseTint(m_fBaseTintFactorRed0to1, value, mustBeValid, &CHLXLocation4D::ResetCurrentTintFactorRed0to1);
}

CHLXResult CHLXSprite2D::ResetBaseTintFactorGreen0to1(float value, bool mustBeValid)
{
    return ResetBaseTint(m_fBaseTintFactorGreen0to1, value, mustBeValid,
                         &CHLXLocation4D::ResetCurrentTintFactorGreen0to1);
}

CHLXResult CHLXSprite2D::ResetBaseTintFactorBlue0to1(float value, bool mustBeValid)
{
    return ResetBaseTint(m_fBaseTintFactorBlue0to1, value, mustBeValid,
                         &CHLXLocation4D::ResetCurrentTintFactorBlue0to1);
}

CHLXResult CHLXSprite2D::ResetBaseOpacityLevel0to1(float value, bool mustBeValid)
{
    if (mustBeValid && !IsValid()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    // Opacity is only kept non-negative; no upper limit is applied here.
    value = std::max(value, 0.0f);
    if (value == m_fBaseOpacityLevel0to1) {
        return HLX_SUCCESS();
    }
    m_fBaseOpacityLevel0to1 = value;
    CHLXResult result = m_currentLocation.ResetCurrentOpacityLevel0to1(value, false);
    result.KeepFirstError(ApplyBlitColorFromCurrentLocation());
    return result;
}

CHLXResult CHLXSprite2D::ApplyBlitColorFromCurrentLocation()
{
    if (!IsValid()) {
        return HLX_SUCCESS(); // nothing drawn yet; the loader sets the colour when it builds the picture
    }
    return SetBlitColor(m_currentLocation.m_fTintFactorRed0to1, m_currentLocation.m_fTintFactorGreen0to1,
                        m_currentLocation.m_fTintFactorBlue0to1, m_currentLocation.m_fOpacityLevel0to1);
}

CHLXResult CHLXSprite2D::SetBlitColor(float red, float green, float blue, float opacity)
{
    if (!IsValid()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    m_pImage->setBlitColor(kit::Color{red, green, blue, opacity});
    return HLX_SUCCESS();
}

// Draws the picture untinted and fully opaque, without changing the tint or opacity stored in the
// current location.
CHLXResult CHLXSprite2D::RestoreBlitColor() { return SetBlitColor(1.0f, 1.0f, 1.0f, 1.0f); }

// ---- Frames ----------------------------------------------------------------------------------------------

CHLXResult CHLXSprite2D::GetFrameBitmapIndex(std::uint32_t frame, std::uint32_t& ref_index)
{
    if (!IsValid()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    if (frame >= m_uiFrameCount) {
        return HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
    }
    // Offset of the frame's first pixel in the stacked buffer: frame 2 of 32 × 32 frames starts at
    // 2048.
    ref_index = frame * m_uiFrameWidth * m_uiFrameHeight;
    return HLX_SUCCESS();
}

CHLXResult CHLXSprite2D::SetFrameNumber(std::uint32_t frame)
{
    if (!IsValid()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    if (frame >= m_uiFrameCount) {
        return HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
    }
    m_uiCurrentFrame = frame;
    return HLX_SUCCESS();
}

void CHLXSprite2D::SetCurrentFrameIfInRange(std::uint32_t frame)
{
    // Unlike SetFrameNumber, this skips the validity check and ignores an out-of-range frame
    // without an error.
    if (frame < m_uiFrameCount) {
        m_uiCurrentFrame = frame;
    }
}

void CHLXSprite2D::SetHoverFrameIfInRange(std::uint32_t frame)
{
    if (frame < m_uiFrameCount) {
        m_uiHoverFrame = frame;
    }
}

const std::uint32_t* CHLXSprite2D::GetPixelBuffer() const
{
    // The kept pixel buffer wins over the picture's own pixels. With neither available, the result
    // is nullptr.
    if (m_puiPixels && !m_puiPixels->empty()) {
        return m_puiPixels->data();
    }
    if (m_pImage && m_pImage->isLoaded() && !m_pImage->pixels().empty()) {
        return m_pImage->pixels().data();
    }
    return nullptr;
}
