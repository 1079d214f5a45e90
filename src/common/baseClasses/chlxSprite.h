#pragma once
// The one kind of on-screen object: a strip of equally sized frames with a pose recomputed every
// slice from its motion path and base appearance, a frame animation, two scripted reactions (the
// death rattle and the event path), names, hit-test data and mouse reactions.
//
// A loaded sprite is a template: copies share its pictures and pixel buffers, and the template
// keeps the list of its copies (m_users). The game clock and the play area are handed in by the
// caller (the sprite manager) rather than read from the game, so a sprite works without one.
//
// Split by concern: chlxSprite.cpp (life, sharing, pose and motion, base appearance, frames),
// chlxSpriteAnimation.cpp (frame animation, death rattle, event path, mouse reactions),
// chlxSpriteMotion.cpp (the time slice), chlxSpriteFile.cpp (loading and pictures),
// chlxSpriteImageProxy.cpp (the proxy), chlxSpriteCollision.cpp (collisions, goal area, trimming).
#include "chlxBox3D.h"
#include "chlxLocation4D.h"
#include "chlxPath4D.h"
#include "chlxVector3D.h"
#include "hlxDefines.h"
#include "hlxError.h"
#include "hlxHiddenObjectUID.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CHLXGame;
namespace kit {
class Picture;
class TextFace;
struct EventRecord;
} // namespace kit

// What a click needs from the game: the time, the sound player, the caption sprite and the drag.
struct CHLXSpriteClickContext {
    std::uint32_t nowInMsec = 0;
    std::function<void(std::uint32_t soundNumber, std::uint32_t volumePercent)> playSoundEffect;
    class CHLXSprite2D* captionSprite = nullptr;
    std::function<void()> cancelMouseDrag;
};

// Plays a sound effect (number 1-42) at a volume in percent.
using CHLXSpriteSoundPlayer = std::function<void(std::uint32_t soundNumber, std::uint32_t volumePercent)>;

// Arguments of InitializeFromHliFile beyond the sprite ID, the game and the file name.
struct HLXDecodedHliFile;
struct HLXHliImage;

struct CHLXSpriteLoadOptions {
    CHLXPath4D path;
    std::uint32_t birthTimeInMsec = 0;
    bool createGlow = false;
    std::uint32_t goalSpriteID = 0;
    bool filePointsOverride = false;
    std::int32_t pointsValue = 0;
    bool removeAfterDeathRattle = true;
    std::uint32_t collisionBehavior = 1;
    std::uint32_t collisionSoundNumber = 0;
    std::uint32_t clickSoundNumber = 0;
    std::uint32_t startDelayInMsec = 0;
    std::uint32_t frameAnimationField = HLX_TIME_INDEFINITE; // must stay indefinite
    std::uint32_t initialFrame = 0;
    float collisionSoundVolumeScale = 1.0f;
    std::uint32_t clickVolumePercent = 100;
    // The file read and decoded ahead (CHLXHliPrefetch, no glow, first frame); taken instead of
    // reading the file.
    HLXDecodedHliFile* pDecoded = nullptr;
};

class CHLXSprite2D {
public:
    CHLXSprite2D() = default;
    virtual ~CHLXSprite2D();
    CHLXSprite2D(CHLXSprite2D&&) = delete;

    // The picture to draw from when it is not the sprite's own (image proxies).
    virtual kit::Picture* GetImageSource() const { return nullptr; }
    // Image proxies keep the picture; other sprites ignore it.
    virtual CHLXResult SetImageSourceIfImageProxy(kit::Picture* picture);

    // ---- Life, copies and validity (chlxSprite.cpp) ----------------------------------------------
    CHLXResult CopyFrom(CHLXSprite2D& ref_source, std::uint32_t newSpriteID);
    CHLXResult CopyObjectPlacementInformationFrom(const CHLXSprite2D& other);
    CHLXResult Close();
    CHLXResult AddUser(CHLXSprite2D* copy);
    CHLXResult RemoveUser(CHLXSprite2D* copy);
    // Identity, game, locations, frames and sub-rectangles in order (no picture checks).
    bool IsValidQuick() const;
    // Also the picture and the kept pixel buffer; a picture that lost its pixels is rebuilt.
    bool IsValid();

    // ---- Pose and motion (chlxSprite.cpp) -----------------------------------------------------------
    CHLXResult GetLocationAtTime(std::uint32_t timeInMsec, CHLXLocation4D& ref_location);
    CHLXResult CalculateCurrentLocation(std::uint32_t nowInMsec, CHLXLocation4D& ref_location);
    CHLXResult GetZAtTime(std::uint32_t timeInMsec, float& ref_z);
    CHLXResult GetCurrentTotalRotationCCWAboutZInDegrees(float& ref_degrees);
    CHLXResult SetPosition(float x, float y, float z, std::uint32_t timeInMsec);
    CHLXResult MovePosition(float dx, float dy, float dz, std::uint32_t timeInMsec);
    CHLXResult StartMotion(std::uint32_t timeInMsec);
    CHLXResult StopMotion(std::uint32_t timeInMsec, float durationInMsec);
    CHLXResult ResetStartTimeInMsec(bool startNow, std::uint32_t delayInMsec, std::uint32_t nowInMsec);
    bool IsAliveAt(std::uint32_t timeInMsec) const;
    bool HasNotMovedSinceLastBlit() const;
    // Restarts the path from the current position at `timeInMsec` with the remaining duration;
    // each velocity axis is reversed and scaled by reverseFactor, or scaled by keepFactor.
    CHLXResult RebasePathAtTime(std::uint32_t timeInMsec, bool reverseX, bool reverseY, float reverseFactor,
                                float keepFactor);

    // ---- Base appearance (chlxSprite.cpp) -------------------------------------------------------------
    CHLXResult ResetBaseScaleFactor(float value, bool mustBeValid);
    CHLXResult ResetBaseWidthStretchFactor(float value, bool mustBeValid);
    CHLXResult ResetBaseHeightStretchFactor(float value, bool mustBeValid);
    CHLXResult ResetBaseRotationCCWAboutZInDegrees(float value, bool mustBeValid);
    CHLXResult ResetClockwiseRotationDeltaAboutZAlongTotalPathInDegrees(float value, bool mustBeValid);
    CHLXResult ResetBaseTintFactorRed0to1(float value, bool mustBeValid);
    CHLXResult ResetBaseTintFactorGreen0to1(float value, bool mustBeValid);
    CHLXResult ResetBaseTintFactorBlue0to1(float value, bool mustBeValid);
    CHLXResult ResetBaseOpacityLevel0to1(float value, bool mustBeValid);
    CHLXResult SetBlitColor(float red, float green, float blue, float opacity);
    CHLXResult RestoreBlitColor();

    // ---- Frames (chlxSprite.cpp) ----------------------------------------------------------------------
    CHLXResult GetFrameBitmapIndex(std::uint32_t frame, std::uint32_t& ref_index);
    CHLXResult SetFrameNumber(std::uint32_t frame);
    void SetCurrentFrameIfInRange(std::uint32_t frame);
    void SetHoverFrameIfInRange(std::uint32_t frame);
    // The first pixel of every frame, frame after frame (hit testing); null without a buffer.
    const std::uint32_t* GetPixelBuffer() const;

    // ---- Animation, reactions and mouse (chlxSpriteAnimation.cpp) ---------------------------------------
    CHLXResult IncrementFrameNumber(bool wrap, bool reportEnd);
    CHLXResult StartAnimation(std::uint32_t timeInMsec, bool restartFlag1, bool restartFlag2);
    CHLXResult StopAnimation();
    CHLXResult SetDeathRattleBeginTimeOffsetFromNow(std::uint32_t offsetInMsec, std::uint32_t nowInMsec);
    CHLXResult StartDeathRattle(std::uint32_t trigger, std::uint32_t nowInMsec);
    CHLXResult StartEventPath(bool clickOnTopOrBottomSide, std::uint32_t nowInMsec);
    // The event path started and its duration has not run out at `nowInMsec` (the started mark
    // itself stays set once a path began).
    bool IsEventPathRunning(std::uint32_t nowInMsec) const;
    CHLXResult OnMouseLeftClick(bool specialFlag, int x, int y, const CHLXSpriteClickContext& context);
    CHLXResult OnMouseLeftButtonRelease(bool specialFlag, const CHLXSpriteClickContext& context);
    CHLXResult OnMouseRightClick(const CHLXSpriteClickContext& context);
    CHLXResult OnMouseRightButtonRelease();
    CHLXResult HandleEvent(const kit::EventRecord* event);
    // Which side of the sprite a click at (x, y) landed on: true for top or bottom.
    bool IsClickOnTopOrBottomSide(int x, int y) const;

    // ---- Time slice (chlxSpriteMotion.cpp) ----------------------------------------------------------------
    CHLXResult OnTimeSlice(std::uint32_t timeInMsec, bool forced, std::uint32_t settleThreshold, int playAreaWidth,
                           int playAreaHeight, bool& ref_moved, bool& ref_depthChanged, bool& ref_appearanceChanged,
                           bool& ref_onScreen, bool& ref_outOfBounds);
    // The opacity factor of the pulse at a game time (1 when the pulse is off).
    float GetOpacityPulseFactorAtTime(std::uint32_t timeInMsec) const;

    // ---- File and pictures (chlxSpriteFile.cpp) -------------------------------------------------------------
    // The file name is a game path (backslashes, relative to the game folder).
    CHLXResult InitializeFromHliFile(std::uint32_t spriteID, CHLXGame* game, const char* fileName,
                                     const CHLXSpriteLoadOptions& options);
    CHLXResult RebuildKGraphicFromBitmap();
    CHLXResult GetHLXKGraphicX(kit::Picture*& ref_picture);

    // ---- Drawing (chlxSpriteRender.cpp) ---------------------------------------------------------------------
    // Draws the current frame (or the hover frame) at the current pose; with bAtPoint the frame is
    // centred on (iPointX, iPointY). The glow halo goes behind it when asked for and present.
    CHLXResult Blit(bool bHovered, bool bAtPoint, bool bWithGlow, int iPointX, int iPointY, bool bMirrorX,
                    bool bMirrorY);
    // Turns the caption on. A maximum width of -1 is estimated from the name's length.
    CHLXResult SetUpForBlitOfDescriptionString(int iOffsetX, int iOffsetY, bool bAppendDescription,
                                               std::uint8_t ucAlignment, std::uint32_t uiFontSize, int iMaxWidth,
                                               bool bFixedPosition, bool bDrawBeforePicture, bool bShowCaret);
    CHLXResult DrawDescriptionString(float fX, float fY, bool bHighlighted, float fExtraX, float fScale);
    // Nested outlines fading away from the sprite's edge on both sides; the thickness is a
    // percentage of the scaled width unless given in pixels.
    CHLXResult HighlightThisSpriteWithGlowingRectangle(float fThickness, bool bThicknessInPixels, float fRed,
                                                       float fGreen, float fBlue);
    CHLXResult GetScaledBoundingRectangle(const CHLXLocation4D& location, CHLXVector3D& ref_topLeft,
                                          CHLXVector3D& ref_bottomRight);
    // The caption's text as drawn now (name part, caret, descriptions).
    std::string GetDescriptionStringText() const;

    // ---- Pixel hit testing (chlxSpriteHitTest.cpp) ------------------------------------------------------------
    // Sets ref_bHit when (x, y) lies on a visible pixel of the current frame (or on a clickable
    // caption), and ref_bHotSpot when that pixel lies in the hot-spot box. Neither is cleared here.
    CHLXResult HasOpaquePixelAtScreenXY(bool& ref_bHit, int x, int y, bool& ref_bHotSpot);
    CHLXResult GetScreenCoordinatesOfHitTestSubRectangle(float fFraction, std::uint32_t uiIndex, CHLXBox3D& ref_box,
                                                         CHLXLocation4D& ref_location);

    // ---- Collisions, goal area, hit-test trimming (chlxSpriteCollision.cpp) -----------------------------------
    // S (this) strikes `other`, or a wall when it is null, on `sideIndex` of the other (0 top, 1 left,
    // 2 bottom, 3 right). The contact point is in S's frame pixels; the overlap is how far S reaches
    // into the other. Plays the collision sound through playSoundEffect unless too soon or silent.
    CHLXResult OnCollision(std::uint32_t rebaseTimeInMsec, std::uint32_t collisionTimeInMsec, bool inContact,
                           float stepX, float stepY, float contactX, float contactY, float otherCentreX,
                           float otherCentreY, float overlapX, float overlapY, CHLXSprite2D* other,
                           std::uint32_t sideIndex, bool& ref_stopped, bool& ref_motionStopped, bool& ref_tooSoon,
                           float& ref_speed, bool silent, const CHLXSpriteSoundPlayer& playSoundEffect = {});
    // Bounces off the side of S that the contact point lies on: reverses the motion into that side
    // scaled by energyShare, keeps the motion along it scaled by keepFactor.
    CHLXResult DoRicochet(std::uint32_t rebaseTimeInMsec, std::uint32_t collisionTimeInMsec, float contactX,
                          float contactY, float energyShare, float keepFactor, float stepX, float stepY);
    // The bounce of a ricochet: the share of the energy sent back (0 below 0.1) from the behaviour's
    // share and both kinetic-energy percentages (the other's is 50 for a wall), and the factor kept
    // along the surface.
    static void GetRicochetEnergyShareAndKeepFactor(float behaviourShare, std::uint32_t ownPercent, float otherPercent,
                                                    float& ref_energyShare, float& ref_keepFactor);
    // The side (HLX_SIDE_*) of a frame that a contact point in frame pixels lies on.
    static std::uint32_t GetStruckSide(float contactX, float contactY, std::uint32_t frameWidth,
                                       std::uint32_t frameHeight);
    // Shows the first of the last m_uiEffectFrameCount frames (only when already among them, if asked).
    CHLXResult StartIsCollidingIsDyingIsExplodingFrames(bool onlyWhenAlreadyThere);
    CHLXResult IsInsideGoalArea(bool& ref_inside, bool& ref_touching);
    // Narrows the hit-test area to the columns that a row (counted from the bottom) covers, plus a margin.
    CHLXResult TrimHitTestAreaSides(std::uint32_t margin, std::uint32_t rowFromBottom);

    // ======== Fields ========================================================================================
    // Identity, ownership and life.
    bool m_bIsInitialized = false;
    std::uint32_t m_uiSpriteID = 0;
    HLXHiddenObjectUID m_hiddenObjectUID = 0;
    std::int32_t m_iLifeState = HLX_LIFE_STATE_NORMAL;
    CHLXGame* m_pGame = nullptr;
    CHLXSprite2D* m_pResourceOwner = nullptr; // the root template whose pictures a copy shares
    std::vector<CHLXSprite2D*> m_users;       // a template's copies

    // Picture and frames. Shared by the template and its copies.
    std::shared_ptr<kit::Picture> m_pImage;
    bool m_bKeepPixelBuffer = false;
    std::shared_ptr<std::vector<std::uint32_t>> m_puiPixels;
    std::shared_ptr<kit::Picture> m_pGlowImage;
    std::shared_ptr<std::vector<std::uint32_t>> m_puiGlowPixels;
    std::uint32_t m_uiFrameCount = 0;
    std::uint32_t m_uiCurrentFrame = 0;
    std::uint32_t m_uiFrameWidth = 0;
    std::uint32_t m_uiFrameHeight = 0;
    std::uint32_t m_uiAverageObjectThicknessInZ = 0;

    // Base appearance: what the path's deltas are added to.
    float m_fBaseRotationCCWAboutZInDegrees = 0.0f;
    float m_fBaseScaleFactor = 1.0f;
    float m_fBaseWidthStretchFactor = 1.0f;
    float m_fBaseHeightStretchFactor = 1.0f;
    float m_fBaseTintFactorRed0to1 = 1.0f;
    float m_fBaseTintFactorGreen0to1 = 1.0f;
    float m_fBaseTintFactorBlue0to1 = 1.0f;
    float m_fBaseOpacityLevel0to1 = 1.0f;

    // Poses and motion.
    CHLXLocation4D m_currentLocation;
    CHLXLocation4D m_previousLocation;
    CHLXLocation4D m_locationAtLastBlit;
    CHLXPath4D m_path;
    std::uint32_t m_uiBirthTimeInMsec = HLX_TIME_NOT_SET;

    // Physical properties.
    std::uint32_t m_uiMousePointToleranceInPixels = 0;
    float m_fMassInKilograms = 1.0f;
    float m_fDensityInKilogramsPer100PixelsCubed = 1000.0f;
    std::uint32_t m_uiPercentKineticEnergyRetainedWhenColliding = 50;

    // Names and caption.
    std::array<char, HLX_SPRITE_NAME_LENGTH + 1> m_szName{};
    std::array<char, HLX_SPRITE_NAME_LENGTH + 1> m_szNameSuffix{};
    std::string m_description;
    bool m_bCaptionEnabled = false;
    bool m_bCaptionAppendDescription = false;
    bool m_bCaptionUseOwnerName = false;
    int m_iCaptionOffsetXInPixels = 0;
    int m_iCaptionOffsetYInPixels = 0;
    bool m_bCaptionFixedPosition = false;
    std::uint8_t m_ucCaptionAlignment = 0;
    std::uint32_t m_uiCaptionFontSize = 14; // 1 to 1023
    int m_iCaptionMaxWidthInPixels = -1;    // -1: estimated from the name
    bool m_bCaptionDrawBeforePicture = false;
    std::uint32_t m_uiCaptionColor = 0xFFFFFFFFu;
    std::uint32_t m_uiCaptionHighlightedColor = 0xFF006000u;
    kit::TextFace* m_pCaptionFont = nullptr;
    bool m_bCaptionHighlightedLayout = true;
    bool m_bCaptionShowCaret = false;
    bool m_bCaptionIsClickable = true;
    std::uint32_t m_uiCaptionOffTimeInMsec = HLX_TIME_INDEFINITE;
    std::uint32_t m_uiNameFirstShownCharacter = 0;
    std::uint32_t m_uiNameShownLength = HLX_SPRITE_NAME_LENGTH;

    // Points and lifetime.
    std::int32_t m_iPointsValue = 0;
    std::int32_t m_iFilePointsValue = 0;
    bool m_bRemoveAfterDeathRattle = true;

    // Transparency keys: colours collision checks ignore.
    std::uint32_t m_uiIgnoreColorCount = 0;
    std::array<std::uint32_t, HLX_MAX_IGNORE_COLORS> m_auiIgnoreColors{};

    // Frame animation.
    std::uint32_t m_uiAnimationStartDelayOffsetFromSpriteBirthInMsec = HLX_TIME_INDEFINITE;
    std::uint32_t m_uiAnimationRepeatCount = 0;
    bool m_bPendulumAnimation = false;
    std::int32_t m_iFrameDelta = 1;
    std::uint8_t m_ucAnimationRestartFlags = 0;
    std::uint32_t m_uiMsecPerFrame = HLX_DEFAULT_MSEC_PER_FRAME;

    // Death rattle: a last motion before the sprite dies.
    std::uint32_t m_uiDeathRattleTriggers = 0;
    std::uint32_t m_uiDeathRattleScheduledTimeInMsec = HLX_TIME_NOT_SET;
    std::uint32_t m_uiDeathRattleDurationInMsec = 0;
    std::uint32_t m_uiDeathRattleBeginTimeInMsec = HLX_TIME_NOT_SET;
    bool m_bDeathRattleStarted = false;
    float m_fDeathRattleClockwiseRotationDeltaInDegrees = 0.0f;
    float m_fDeathRattleScaleFactorDelta = 0.0f;
    std::uint32_t m_uiDeathRattleStartColor = 0xFFFFFFFFu;
    std::uint32_t m_uiDeathRattleEndColor = 0xFFFFFFFFu;
    CHLXVector3D m_deathRattleVelocityInPixelsPerSecond;
    float m_fDeathRattleGravityInPixelsPerSecondSquared = 0.0f;

    // Event path: a motion started by a click.
    std::uint32_t m_uiEventPathTriggers = 0;
    std::uint32_t m_uiEventPathDurationInMsec = 0;
    std::uint32_t m_uiEventPathBeginTimeInMsec = HLX_TIME_NOT_SET;
    bool m_bEventPathStarted = false;
    float m_fEventPathClockwiseRotationDeltaInDegrees = 0.0f;
    float m_fEventPathScaleFactorDelta = 0.0f;
    bool m_bEventPathMayChangeHorizontalMirroring = false;
    bool m_bEventPathMayChangeVerticalMirroring = false;
    bool m_bEventPathClickSideChoosesMirroring = false;
    std::uint32_t m_uiEventPathStartColor = 0xFFFFFFFFu;
    std::uint32_t m_uiEventPathEndColor = 0xFFFFFFFFu;
    CHLXVector3D m_eventPathVelocityInPixelsPerSecond;
    float m_fEventPathGravityInPixelsPerSecondSquared = 0.0f;
    bool m_bEventPathExtendsCurrentPath = false;
    bool m_bEventPathTurnsToPathDirection = false;
    bool m_bEventPathTogglesHorizontalMirroring = false;
    bool m_bEventPathTogglesVerticalMirroring = false;
    bool m_bEventPathCarriesRotationIntoBase = false;
    bool m_bEventPathCarriesScaleIntoBase = false;
    bool m_bEventPathCarriesOpacityIntoBase = false;

    // Geometry for hit testing and drawing.
    CHLXBox3D m_hotSpot;
    bool m_bHotSpotIsOn = false;
    std::uint32_t m_uiEffectFrameCount = 0;
    std::uint32_t m_uiHitTestSubRectangleCount = 0; // below 4 for a valid sprite
    std::array<CHLXBox3D, HLX_MAX_HIT_TEST_SUB_RECTANGLES> m_aHitTestSubRectangles{};
    CHLXBox3D m_sourceWindow;
    bool m_bDrawOnlySourceWindow = false;
    bool m_bUseOwnersSourceWindow = false;
    float m_fGlowRectangleInsetInPixels = 0.0f;

    // Surface contact: what this sprite does to a sprite that strikes it.
    CHLXVector3D m_CHLXVector3D_surfaceMotionInPixelsPerSecond;
    std::array<bool, 4> m_bSurfaceMotionIsCurrentlyActive{};
    CHLXVector3D m_CHLXVector3D_collidingObjectTranslationInPixels;
    bool m_bPassOnSurfaceMotion = false;
    bool m_bPassOnCollidingObjectTranslation = false;
    void* m_pPassOnTag = nullptr;
    std::uint32_t m_uiPassOnTagValue = 0;
    bool m_bChangesGravity = false;
    float m_fChangedGravityInPixelsPerSecondSquared = HLX_DEFAULT_GRAVITY_IN_PIXELS_PER_SECOND_SQUARED;
    bool m_bTagFromID = false;

    // Click, collision and game values.
    std::uint32_t m_uiClickSoundNumber = 0;
    std::uint32_t m_uiClickSoundVolumePercent = 100;
    std::uint32_t m_uiCollisionBehavior = 1; // 0 to 9
    std::uint32_t m_uiCollisionSoundNumber = 0;
    float m_fCollisionSoundVolumeScale = 1.0f;
    std::uint32_t m_uiGoalSpriteID = 0;
    std::uint32_t m_uiCollisionCount = 0;
    std::uint32_t m_uiFirstCollisionTimeInMsec = HLX_TIME_NOT_SET;
    std::uint32_t m_uiLastCollisionTimeInMsec = HLX_TIME_NOT_SET;
    std::uint32_t m_uiLastCollidedSpriteID = 0;
    bool m_bCollisionToggle = true;
    std::uintptr_t m_uiGameTagPointer = 1;
    std::uint32_t m_uiGameTagValue = 0x0CFFFFFFu;
    std::uint32_t m_uiFrameAnimationTimeInMsec = HLX_TIME_INDEFINITE; // must stay indefinite
    float m_fHoverScaleFactor = 1.0f;
    bool m_bHoverScaleIsOn = false;
    std::uint32_t m_uiHoverFrame = 0;
    bool m_bHoverFrameIsOn = false;
    std::uint32_t m_uiSpecialFlags = 0;
    float m_fOpacityPulseLowestLevel0to1 = 0.0f;
    std::uint32_t m_uiStationarySliceCount = 0;
    std::uint8_t m_ucFlagsA = HLX_FLAG_A_VISIBLE;
    std::uint8_t m_ucFlagsB = 0;

    // Placement and slice bookkeeping.
    std::int32_t m_iPlacementValue = 0;
    std::int32_t m_iPlacementValue1 = static_cast<std::int32_t>(0x80000003u);
    std::int32_t m_iPlacementValue2 = static_cast<std::int32_t>(0x80000003u);
    std::int32_t m_iPlacementValue3 = 0;
    bool m_bPlacementFlag = false;
    bool m_bIsHelperSprite = false;
    std::uint32_t m_uiNotBeforeTimeInMsec = 0;
    bool m_bHighlightedThisSlice = false;
    bool m_bDrawnThisSlice = false;
    std::int32_t m_iEarlySliceCount = 0;
    bool m_bDragMode = false;
    bool m_bHasAnimalSound = false;
    bool m_bRightButtonWentDownThisSlice = false;

protected:
    // Plain field copies: used to restore defaults and to take a source's settings over.
    CHLXSprite2D(const CHLXSprite2D&) = default;
    CHLXSprite2D& operator=(const CHLXSprite2D&) = default;

private:
    bool CheckValidity(bool repair);
    // Brings an angle into [0, 360).
    static float NormalizeDegrees(float degrees);
    CHLXResult ResetBaseTint(float& ref_base, float value, bool mustBeValid,
                             CHLXResult (CHLXLocation4D::*resetCurrent)(float, bool));
    CHLXResult ApplyBlitColorFromCurrentLocation();
    // Frame animation inside the time slice; answers whether a death rattle was started.
    CHLXResult AnimateFramesAtTime(std::uint32_t timeInMsec, bool& ref_deathRattleStarted);
    CHLXResult LoadFromHliBytes(const std::vector<std::uint8_t>& bytes, const std::string& fileName,
                                const CHLXSpriteLoadOptions& options, std::string& ref_detail);
    // Takes the decoded file's header and pixels (decodeResult: how the decoding went).
    CHLXResult TakeDecodedHli(HLXHliImage& ref_image, const CHLXResult& decodeResult,
                              const CHLXSpriteLoadOptions& options, std::string& ref_detail);
    CHLXResult MakePicturesFromBuffers(std::string& ref_detail);
    void ApplyCaptionReset(const CHLXSpriteClickContext& context) const;
};
