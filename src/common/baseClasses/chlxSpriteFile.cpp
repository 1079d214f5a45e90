// Loading a sprite from its image file, and making its pictures from the kept pixel buffers.
#include "chlxSprite.h"

#include "hlxHliPrefetch.h"
#include "hlxHliReader.h"
#include "hlxToDo.h"
#include "kit/Files.h"
#include "kit/Picture.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

// The extension is compared in lower case, so the name's last four characters are lowered before
// matching.
constexpr const char* kHliExtension = ".hli";
// These strings are appended to the file name stored in an error, so the error shows what failed.
constexpr const char* kPictureFailedDetail = " (makePictureFromArray() failed)";
constexpr const char* kGlowFailedDetail = "Glow highlight creation failed ";
constexpr const char* kInvalidFileDetail = " (file is invalid)";

bool EndsWithHliExtension(const std::string& name)
{
    const std::size_t length = std::strlen(kHliExtension);
    if (name.size() < length) {
        return false;
    }
    // Only the name's characters are lowered, so ".HLI" and ".hli" both match.
    return std::equal(name.end() - static_cast<std::ptrdiff_t>(length), name.end(), kHliExtension,
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// Copies at most N - 1 characters and zero-fills the rest, so the stored name is always
// terminated; longer names are cut short.
template <std::size_t N>
void CopyName(std::array<char, N>& ref_target, const std::string& text)
{
    ref_target.fill('\0');
    std::copy_n(text.begin(), std::min(text.size(), N - 1), ref_target.begin());
}

} // namespace

// Resets the sprite, fills its state from the options, then reads the image from a prefetched
// decode when one is supplied or from the file, and closes the sprite again on any failure.
CHLXResult CHLXSprite2D::InitializeFromHliFile(std::uint32_t spriteID, CHLXGame* game, const char* fileName,
                                               const CHLXSpriteLoadOptions& options)
{
    if (game == nullptr || fileName == nullptr || !EndsWithHliExtension(fileName) || !options.path.IsValid()) {
        return HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
    }
    const std::string name(fileName);
    // Close runs before any field is set, so a reused sprite starts from its closed state.
    CHLXResult result = Close();
    if (result.IsError()) {
        return result;
    }

    m_bIsInitialized = true;
    m_uiSpriteID = spriteID;
    // An error from the UID conversion is kept; later steps only add their first error to it.
    result = ConvertHliFilenameUIDToHLXHiddenObjectUID(fileName, m_hiddenObjectUID);
    m_iLifeState = HLX_LIFE_STATE_NORMAL;
    m_pGame = game;
    m_uiCurrentFrame = options.initialFrame;
    m_description.clear();
    // The caption stays as Close left it, not clickable: captions on the clue list must not catch
    // clicks meant for what lies beneath them. A sprite whose caption should answer says so.

    const CHLXVector3D& origin = options.path.m_origin;
    // The sprite starts at the path's origin at its birth time, and its previous and last-drawn
    // locations start the same.
    m_currentLocation.SetLocation(origin.m_fX, origin.m_fY, origin.m_fZ, options.birthTimeInMsec, 0.0f, 1.0f, 1.0f,
                                  1.0f, 1.0f, 1.0f);
    m_previousLocation = m_currentLocation;
    m_locationAtLastBlit = m_currentLocation;
    m_path = options.path;
    // Birth time as stored is the path's start, which includes the start delay: birth 1000 with
    // delay 250 gives 1250.
    m_path.SetStartTimeInMsec(options.birthTimeInMsec + options.startDelayInMsec);
    m_uiBirthTimeInMsec = m_path.m_uiStartTimeInMsec;

    m_iPointsValue = options.pointsValue;
    m_bRemoveAfterDeathRattle = options.removeAfterDeathRattle;
    m_uiCollisionBehavior = options.collisionBehavior;
    m_uiCollisionSoundNumber = options.collisionSoundNumber;
    m_fCollisionSoundVolumeScale = options.collisionSoundVolumeScale;
    m_uiClickSoundNumber = options.clickSoundNumber;
    m_uiClickSoundVolumePercent = options.clickVolumePercent;
    m_uiGoalSpriteID = options.goalSpriteID;
    m_uiFrameAnimationTimeInMsec = options.frameAnimationField;
    m_uiIgnoreColorCount = 0;
    m_CHLXVector3D_surfaceMotionInPixelsPerSecond.Zero();
    m_CHLXVector3D_collidingObjectTranslationInPixels.Zero();
    m_bSurfaceMotionIsCurrentlyActive.fill(false);
    m_ucFlagsA = HLX_FLAG_A_VISIBLE;
    m_ucFlagsB = 0;
    m_fChangedGravityInPixelsPerSecondSquared = HLX_DEFAULT_GRAVITY_IN_PIXELS_PER_SECOND_SQUARED;
    m_bKeepPixelBuffer = true;

    // A fresh picture is made for the main image; a glow picture exists only when the options ask
    // for one.
    m_pImage = std::make_shared<kit::Picture>();
    m_pGlowImage.reset();
    if (options.createGlow) {
        m_pGlowImage = std::make_shared<kit::Picture>();
    }

    std::string detail;
    std::vector<std::uint8_t> bytes;
    HLXDecodedHliFile* decoded = options.pDecoded;
    // A prefetched decode that failed to read counts as a failed open, the same as a file that
    // cannot be read.
    if (decoded != nullptr ? !decoded->bRead : !HLXReadSpriteFile(name, bytes)) {
        HLX_TO_DO(("File didn't open: " + name).c_str(), 4, HLX_NOTE_NO_LIMIT, nullptr);
        result.KeepFirstError(HLX_RESULT(HLX_ERR_FILE_OPEN));
    } else if (decoded != nullptr) {
        result.KeepFirstError(TakeDecodedHli(decoded->image, decoded->result, options, detail));
    } else {
        result.KeepFirstError(LoadFromHliBytes(bytes, name, options, detail));
    }

    // Success needs both no error and a sprite that passes IsValid.
    if (!result.IsError() && IsValid()) {
        return result;
    }
    // A failed load is closed again; if no error was recorded, the error becomes Close's error or
    // not-initialized, and only the latter adds the invalid-file note.
    CHLXResult closed = Close();
    if (!result.IsError()) {
        result = closed.IsError() ? closed : HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
        if (!closed.IsError()) {
            detail += kInvalidFileDetail;
        }
    }
    // The error box names the file, with what went wrong beyond the code.
    result.SetFile(name + detail);
    return result;
}

// Decodes the bytes for the requested initial frame and glow, then hands the image to
// TakeDecodedHli together with the decode result.
CHLXResult CHLXSprite2D::LoadFromHliBytes(const std::vector<std::uint8_t>& bytes, const std::string& fileName,
                                          const CHLXSpriteLoadOptions& options, std::string& ref_detail)
{
    HLXHliImage image;
    const CHLXResult decoded =
        HLXDecodeHliFile(bytes.data(), bytes.size(), fileName, options.createGlow, options.initialFrame, image);
    return TakeDecodedHli(image, decoded, options, ref_detail);
}

CHLXResult CHLXSprite2D::TakeDecodedHli(HLXHliImage& ref_image, const CHLXResult& decodeResult,
                                        const CHLXSpriteLoadOptions& options, std::string& ref_detail)
{
    HLXHliImage& image = ref_image;
    const bool createGlow = options.createGlow;
    // The decoder's detail is copied before the error check, so a failed decode still reports it.
    ref_detail = image.detail;
    if (decodeResult.IsError()) {
        return decodeResult;
    }
    const HLXHliHeader& h = image.header;
    m_uiFrameWidth = h.frameWidth;
    m_uiFrameHeight = h.frameHeight;
    m_uiFrameCount = h.frameCount;
    m_uiAverageObjectThicknessInZ = h.averageObjectThicknessInZ;
    m_uiMousePointToleranceInPixels = h.MousePointTolerance();
    // Mass is stored in tenths: 25 gives 2.5 kg.
    m_fMassInKilograms = static_cast<float>(h.massInTenthsOfKilogram) / 10.0f;
    // Without a density in the header the sprite keeps the density it already had.
    if (h.density) {
        m_fDensityInKilogramsPer100PixelsCubed = static_cast<float>(*h.density);
    }
    m_uiPercentKineticEnergyRetainedWhenColliding = h.percentKineticEnergyRetainedWhenColliding;
    CopyName(m_szName, h.name);
    CopyName(m_szNameSuffix, h.nameSuffix);
    if (h.hasDescription) {
        m_description += h.description;
    }
    if (h.pointsValue) {
        m_iFilePointsValue = *h.pointsValue;
        // The file's points value replaces the one from the options only when the override is set.
        if (options.filePointsOverride) {
            m_iPointsValue = m_iFilePointsValue;
        }
    }
    m_uiIgnoreColorCount = h.ignoreColorCount;
    m_auiIgnoreColors = h.ignoreColors;
    m_uiAnimationStartDelayOffsetFromSpriteBirthInMsec = h.animationStartDelayInMsec;
    m_uiAnimationRepeatCount = h.animationRepeatCount;
    m_bPendulumAnimation = h.pendulumAnimation;
    m_ucAnimationRestartFlags = h.animationRestartFlags;
    m_uiMsecPerFrame = h.msecPerFrame;
    m_uiEffectFrameCount = h.effectFrameCount;
    // The count is taken from the header even when no hit-test block is present; the boxes are
    // copied only when one is.
    m_uiHitTestSubRectangleCount = h.hitTestSubRectangleCount;
    for (std::size_t i = 0; i < h.hitTestBoxes.size(); ++i) {
        const HLXHliBox& box = h.hitTestBoxes[i];
        if (h.hasHitTestBlock) {
            m_aHitTestSubRectangles[i].Set(box.x, box.y, box.z, box.width, box.height, box.depth);
        }
    }
    if (image.noPixelProcessing) {
        m_ucFlagsA = static_cast<std::uint8_t>(m_ucFlagsA | HLX_FLAG_A_NO_PIXEL_PROCESSING);
    }
    // The pixels are moved out of the decoded image into a shared buffer that the pictures then
    // share.
    m_puiPixels = std::make_shared<std::vector<std::uint32_t>>(std::move(image.pixels));
    if (createGlow) {
        m_puiGlowPixels = std::make_shared<std::vector<std::uint32_t>>(std::move(image.glowPixels));
    }
    return MakePicturesFromBuffers(ref_detail);
}

// Builds the main picture from the pixel buffer unless it is already loaded, then the glow picture
// when both a glow buffer and a glow picture exist.
CHLXResult CHLXSprite2D::MakePicturesFromBuffers(std::string& ref_detail)
{
    // The picture shares the kept buffer instead of holding a copy of its own.
    if (!m_pImage->isLoaded()) {
        const kit::Status made = m_pImage->adoptPixels(m_puiPixels, static_cast<int>(m_uiFrameWidth),
                                                       static_cast<int>(m_uiFrameHeight * m_uiFrameCount));
        if (!made) {
            ref_detail += kPictureFailedDetail;
            return HLX_RESULT(HLX_ERR_KIT_CREATE);
        }
    }
    if (m_puiGlowPixels && m_pGlowImage) {
        // The glow picture is one frame with a margin on every side: width + 2 * margin, height +
        // 2 * margin.
        const int glowMargin = 2 * static_cast<int>(HLX_GLOW_MARGIN_IN_PIXELS);
        const kit::Status made =
            m_pGlowImage->adoptPixels(m_puiGlowPixels, static_cast<int>(m_uiFrameWidth) + glowMargin,
                                      static_cast<int>(m_uiFrameHeight) + glowMargin);
        if (!made) {
            // When the glow fails on an otherwise valid sprite, all pictures are rebuilt and the
            // rebuild's result is returned instead.
            if (IsValidQuick()) {
                return RebuildKGraphicFromBitmap();
            }
            ref_detail += std::string(kGlowFailedDetail) + kPictureFailedDetail;
            return HLX_RESULT(HLX_ERR_KIT_CREATE);
        }
    }
    return HLX_SUCCESS();
}

// Makes new pictures from the kept pixel buffers, re-applies the current tint and opacity, and
// hands the new pictures to every sprite in m_users. A sprite with a resource owner rebuilds
// through that owner instead.
CHLXResult CHLXSprite2D::RebuildKGraphicFromBitmap()
{
    if (!IsValidQuick()) {
        return HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
    }
    if (m_pResourceOwner != nullptr) {
        return m_pResourceOwner->RebuildKGraphicFromBitmap();
    }
    if (!m_puiPixels) {
        return HLX_RESULT(HLX_ERR_NOT_NULL);
    }
    m_pImage = std::make_shared<kit::Picture>();
    m_bKeepPixelBuffer = true;
    if (!m_pImage->adoptPixels(m_puiPixels, static_cast<int>(m_uiFrameWidth),
                               static_cast<int>(m_uiFrameHeight * m_uiFrameCount))) {
        CHLXResult result = HLX_RESULT(HLX_ERR_KIT_CREATE);
        result.SetFile(result.File() + kPictureFailedDetail);
        return result;
    }
    // A picture that was made but leaves the sprite failing CheckValidity is reported as not
    // initialized.
    if (!CheckValidity(false)) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    CHLXResult result = SetBlitColor(m_currentLocation.m_fTintFactorRed0to1, m_currentLocation.m_fTintFactorGreen0to1,
                                     m_currentLocation.m_fTintFactorBlue0to1, m_currentLocation.m_fOpacityLevel0to1);
    if (m_pGlowImage && m_puiGlowPixels) {
        m_pGlowImage = std::make_shared<kit::Picture>();
        const int glowMargin = 2 * static_cast<int>(HLX_GLOW_MARGIN_IN_PIXELS);
        if (!m_pGlowImage->adoptPixels(m_puiGlowPixels, static_cast<int>(m_uiFrameWidth) + glowMargin,
                                       static_cast<int>(m_uiFrameHeight) + glowMargin)) {
            CHLXResult glowResult = HLX_RESULT(HLX_ERR_KIT_CREATE);
            glowResult.SetFile(glowResult.File() + kGlowFailedDetail + kPictureFailedDetail);
            // A glow failure is merged into the tint result, so the main picture is kept and
            // handed on even then.
            result.KeepFirstError(glowResult);
        }
    }
    for (CHLXSprite2D* user : m_users) {
        user->m_pImage = m_pImage;
        user->m_pGlowImage = m_pGlowImage;
    }
    return result;
}

// The pointer is owned by m_pImage; a rebuild replaces that picture, after which the old one may
// be released.
CHLXResult CHLXSprite2D::GetHLXKGraphicX(kit::Picture*& ref_picture)
{
    if (!IsValid()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    ref_picture = m_pImage.get();
    return HLX_SUCCESS();
}
