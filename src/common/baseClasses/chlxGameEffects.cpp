// CHLXGame: screen effects (shake, zoom, fade) that run little loops of their own, lines and
// rectangles drawn into the background under the sprites, and bling: showers of sparkle sprites
// handed to the sprite manager with a delayed start and a limited life.
#include "chlxGame.h"

#include "chlxSpriteManager.h"

#include "kit/Clock.h"
#include "kit/Picture.h"
#include "kit/Window.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace {

constexpr std::uint32_t kMaxEffectDurationInMsec = 16000;
// A fade has 49 levels: 4 % to 100 % (or 98 % to 0 %) in steps of 2 %.
constexpr int kFadeSteps = 49;
// Fade in runs 4, 6, 8 … up to exactly 100 at the normal pace; fade out starts at 98 and counts
// down by 2 while the level stays at or above 0.
constexpr int kFadeFirstLevelIn = 4;
constexpr int kFadeFirstLevelOut = 98;
constexpr int kFadeLevelStep = 2;
// A zoom has 20 sizes: 4 % to 99 % in steps of 5 %, then the full size.
constexpr int kZoomSteps = 20;
// Zoom percentages run 4, 9, 14 … 99 (4 + 19 × 5), and ZoomInImage then draws once more at 100.
constexpr int kZoomFirstPercent = 4;
constexpr int kZoomPercentStep = 5;
// Pacing: waits are made only when worth it, and never longer than a second.
constexpr std::uint32_t kMaxStepWaitInMsec = 1000;
// A wait of 7 ms or less is skipped entirely rather than slept.
constexpr std::uint32_t kMinStepWaitInMsec = 7;
// Once a step turns out to be late, the step index (zoom) or level change (fade) is multiplied by
// this for the rest of the effect.
constexpr int kFastForwardFactor = 4;
// Fade kinds.
constexpr int kFadeInByBrightness = 1;
constexpr int kFadeOutByBrightness = 2;
constexpr int kFadeInByOpacity = 3;
// Bling.
constexpr float kBlingGravity = HLX_DEFAULT_GRAVITY_IN_PIXELS_PER_SECOND_SQUARED;
// Set on every sparkle sprite before it is copied into the sprite manager.
constexpr std::uint32_t kBlingSpecialFlags = 1024;
// A sparkle's death rattle is scheduled half its duration plus this long after its delayed start.
constexpr std::uint32_t kBlingLifeBeyondHalfDurationInMsec = 1000;
// Divided by the sparkle count to spread sparkles evenly round a circle.
constexpr float kTwoPi = 6.28318531f;
// Two hidden objects whose picture hangs below their centre: their sparkles go lower.
constexpr HLXHiddenObjectUID kLowCentreObjectA = 0x384B057D;
constexpr HLXHiddenObjectUID kLowCentreObjectB = 0x384B057E;
constexpr float kLowCentreDrop = 64.0f;

// Where a rectangle goes: a picture's pixels or the back buffer, through the same two strokes.
struct CHLXCanvas {
    // Arguments are left, top, right, bottom, colour and filled.
    std::function<void(int, int, int, int, const kit::Color&, bool)> rectangle; // right and bottom exclusive
    // One pixel, drawn by each canvas as a filled 1 × 1 rectangle.
    std::function<void(int, int, const kit::Color&)> point;
};

// The lambdas capture the picture by reference, so the canvas must not be used after the picture
// is gone.
CHLXCanvas PictureCanvas(kit::Picture& picture)
{
    return CHLXCanvas{[&picture](int l, int t, int r, int b, const kit::Color& c, bool filled) {
                          picture.drawRect(l, t, r, b, c, filled);
                      },
                      [&picture](int x, int y, const kit::Color& c) { picture.drawRect(x, y, x + 1, y + 1, c, true); }};
}

// Converts the integer coordinates to the floats the window's drawRect takes; the window is
// captured by reference.
CHLXCanvas ScreenCanvas(kit::Window& window)
{
    return CHLXCanvas{[&window](int l, int t, int r, int b, const kit::Color& c, bool filled) {
                          window.drawRect(static_cast<float>(l), static_cast<float>(t), static_cast<float>(r),
                                          static_cast<float>(b), c, filled);
                      },
                      [&window](int x, int y, const kit::Color& c) {
                          window.drawRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + 1),
                                          static_cast<float>(y + 1), c, true);
                      }};
}

// Filled, or an outline whose corners are rounded with the given radius.
void DrawRectangleOnCanvas(const CHLXCanvas& canvas, int left, int top, int right, int bottom, const kit::Color& color,
                           bool filled, int radius)
{
    // A filled rectangle ignores the corner radius.
    if (filled) {
        canvas.rectangle(left, top, right, bottom, color, true);
        return;
    }
    const int width = right - left;
    const int height = bottom - top;
    radius = std::max(radius, 0);
    // A radius too big for the box is cut down. Example: width 10, height 6, radius 4 gives 8 ≥ 6,
    // so radius becomes 6 / 2 − 1 = 2.
    if (2 * radius >= width || 2 * radius >= height) {
        radius = std::max(std::min(width, height) / 2 - 1, 0);
    }
    if (radius == 0) {
        canvas.rectangle(left, top, right, bottom, color, false);
        return;
    }
    // The four straight edges are one pixel thick and stop radius pixels short of each corner,
    // leaving the gaps for the arcs.
    canvas.rectangle(left + radius, top, right - radius, top + 1, color, true);
    canvas.rectangle(left + radius, bottom - 1, right - radius, bottom, color, true);
    canvas.rectangle(left, top + radius, left + 1, bottom - radius, color, true);
    canvas.rectangle(right - 1, top + radius, right, bottom - radius, color, true);
    // Each corner's quarter circle, every point once.
    std::vector<std::pair<int, int>> arc;
    // For each i up to the radius, j is the rounded circle height. Pushing both (i, j) and (j, i)
    // fills the steep half of the quarter circle, where stepping i alone would leave gaps. Radius
    // 2 gives (0,2), (2,0), (1,2), (2,1), (2,0), (0,2).
    for (int i = 0; i <= radius; ++i) {
        const int j = static_cast<int>(std::lround(std::sqrt(static_cast<double>(radius * radius - i * i))));
        arc.emplace_back(i, j);
        arc.emplace_back(j, i);
    }
    // Sorting brings the duplicates side by side so unique can drop them. The radius 2 example
    // keeps (0,2), (1,2), (2,0), (2,1).
    std::sort(arc.begin(), arc.end());
    arc.erase(std::unique(arc.begin(), arc.end()), arc.end());
    // The arc centres: right and bottom are exclusive, so the last column and row are right − 1
    // and bottom − 1.
    const int innerLeft = left + radius;
    const int innerTop = top + radius;
    const int innerRight = right - 1 - radius;
    const int innerBottom = bottom - 1 - radius;
    for (const auto& [dx, dy] : arc) {
        // Each offset is mirrored into all four corners, pointing outward from the arc centres.
        canvas.point(innerLeft - dx, innerTop - dy, color);
        canvas.point(innerRight + dx, innerTop - dy, color);
        canvas.point(innerLeft - dx, innerBottom + dy, color);
        canvas.point(innerRight + dx, innerBottom + dy, color);
    }
}

// Spreads an effect of a given number of steps over its duration. After the first step it either
// waits a little after each step or, when already late, goes through the steps four at a time.
class CHLXEffectPacer {
public:
    // The start time is read here, so the time spent drawing the first step counts as elapsed.
    explicit CHLXEffectPacer(std::uint32_t durationInMsec)
        : m_uiDurationInMsec(durationInMsec), m_uiStartInMsec(kit::Clock::milliseconds())
    {}

    // After a step has been shown. Answers false when the clock went backwards (the effect stops).
    bool AfterStep(kit::Window& window, bool quitPromptOpen)
    {
        // The timing is measured once, after the first step, and the chosen wait or step factor
        // then holds for the rest of the effect.
        if (!m_bMeasured) {
            m_bMeasured = true;
            const std::uint32_t now = kit::Clock::milliseconds();
            // With the quit prompt open, a backwards clock does not stop the effect. The unsigned
            // subtraction then gives a huge elapsed, which selects fast forward.
            if (now < m_uiStartInMsec && !quitPromptOpen) {
                return false;
            }
            const std::uint32_t elapsed = now - m_uiStartInMsec;
            // Late when the first step alone took more than a 49th of the duration. Example:
            // duration 980 and elapsed 30 gives 1470 > 980, so the effect steps four at a time
            // with no waits.
            if (static_cast<std::uint64_t>(kFadeSteps) * elapsed > m_uiDurationInMsec) {
                m_iStepFactor = kFastForwardFactor;
                m_uiWaitInMsec = 0;
            } else {
                // Otherwise the wait is the per-step share minus the time already used. Example:
                // 980 / 49 = 20, minus an elapsed 5, gives 15 ms, clamped to 0…1000.
                const std::int64_t wait = static_cast<std::int64_t>(m_uiDurationInMsec / kFadeSteps) - elapsed;
                m_uiWaitInMsec = static_cast<std::uint32_t>(std::clamp<std::int64_t>(wait, 0, kMaxStepWaitInMsec));
            }
        }
        if (m_uiWaitInMsec > kMinStepWaitInMsec) {
            kit::Clock::sleep(m_uiWaitInMsec);
            // Messages are pumped after each real sleep so the window keeps responding during the
            // effect.
            window.processMessages();
        }
        return true;
    }

    // 1 until the first AfterStep finds the effect late, then 4.
    int StepFactor() const { return m_iStepFactor; }

private:
    std::uint32_t m_uiDurationInMsec;
    std::uint32_t m_uiStartInMsec;
    bool m_bMeasured = false;
    int m_iStepFactor = 1;
    std::uint32_t m_uiWaitInMsec = 0;
};

// Stretches the whole picture into the box at (x, y) of the given size, using the blit colour the
// picture currently has.
void DrawWhole(kit::Picture& picture, int x, int y, int width, int height)
{
    picture.blitStretched(0.0f, 0.0f, static_cast<float>(picture.width()), static_cast<float>(picture.height()),
                          static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + width),
                          static_cast<float>(y + height));
}

} // namespace

// ---- Shake, zoom, fade ---------------------------------------------------------------------------------

std::vector<CHLXGame::SHLXShakeStep> CHLXGame::PlanScreenShake(int iDx, int iDy)
{
    // Each step halves the offsets until the amplitude falls below 0.5. Example (8, 4): amplitudes
    // 6, 3, 1.5 and 0.75 give four steps with offsets (8,4), (4,2), (2,1) and (1,0.5). Zero
    // offsets give no steps.
    std::vector<SHLXShakeStep> steps;
    float dx = static_cast<float>(iDx);
    float dy = static_cast<float>(iDy);
    float amplitude = (std::fabs(dx) + std::fabs(dy)) / 2.0f;
    // A shake smaller than a pixel is raised to amplitude 1, so it still gets steps at 1 and 0.5.
    if (amplitude > 0.0f && amplitude < 1.0f) {
        amplitude = 1.0f;
    }
    while (amplitude >= 0.5f) {
        steps.push_back(SHLXShakeStep{amplitude, dx, dy});
        amplitude /= 2.0f;
        dx /= 2.0f;
        dy /= 2.0f;
    }
    return steps;
}

// Each step shows the frame stretched by the step's offsets, then shows it at normal size, each
// shown for half of uiStepInMsec.
CHLXResult CHLXGame::ShakeTheScreen(int iDx, int iDy, std::uint32_t uiStepInMsec)
{
    if (m_pWindow == nullptr) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    // Allocated without throwing, so a failed allocation comes back as null and is reported as an
    // allocation error.
    std::unique_ptr<kit::Picture> frame(new (std::nothrow) kit::Picture());
    if (frame == nullptr) {
        return HLX_RESULT(HLX_ERR_ALLOCATION);
    }
    const float width = static_cast<float>(m_iShakeAreaWidth);
    const float height = static_cast<float>(m_iShakeAreaHeight);
    CHLXResult result = HLX_SUCCESS();
    for (const SHLXShakeStep& step : PlanScreenShake(iDx, iDy)) {
        // The back buffer is captured again at every step. A failure stops the shake with a
        // graphics error carrying the capture message, and the picture is still released.
        const kit::Status captured = frame->captureBackBuffer();
        if (!captured) {
            result = HLX_RESULT(HLX_ERR_GRAPHICS);
            result.SetFile(captured.message);
            break;
        }
        const float sourceWidth = static_cast<float>(frame->width());
        const float sourceHeight = static_cast<float>(frame->height());
        // The frame is drawn from the origin stretched to the shake area plus the offsets;
        // negative offsets shrink it instead.
        frame->blitStretched(0.0f, 0.0f, sourceWidth, sourceHeight, 0.0f, 0.0f, width + step.fDx, height + step.fDy);
        m_pWindow->present();
        kit::Clock::sleep(uiStepInMsec / 2);
        m_pWindow->processMessages();
        frame->blitStretched(0.0f, 0.0f, sourceWidth, sourceHeight, 0.0f, 0.0f, width, height);
        m_pWindow->present();
        kit::Clock::sleep(uiStepInMsec / 2);
        m_pWindow->processMessages();
    }
    // Releases the picture's resources explicitly before the unique_ptr deletes the object.
    frame->release();
    return result;
}

CHLXResult CHLXGame::ZoomInImage(kit::Picture* pGraphic, std::uint32_t uiDurationInMsec, int iX, int iY, int iWidth,
                                 int iHeight)
{
    if (uiDurationInMsec > kMaxEffectDurationInMsec) {
        return HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
    }
    if (m_pWindow == nullptr) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    if (pGraphic == nullptr) {
        return HLX_RESULT(HLX_ERR_NULL);
    }
    // The picture grows about the centre of its box.
    const float centreX = static_cast<float>(iX) + static_cast<float>(iWidth) / 2.0f;
    const float centreY = static_cast<float>(iY) + static_cast<float>(iHeight) / 2.0f;
    // Draws the whole picture stretched to percent of the box, centred on the box centre, and
    // presents it. Example: width 200 at 4 % gives 8 pixels, from centreX − 4 to centreX + 4.
    const auto drawAt = [&](int percent) {
        const float w = static_cast<float>(iWidth) * static_cast<float>(percent) / 100.0f;
        const float h = static_cast<float>(iHeight) * static_cast<float>(percent) / 100.0f;
        pGraphic->blitStretched(0.0f, 0.0f, static_cast<float>(pGraphic->width()),
                                static_cast<float>(pGraphic->height()), centreX - w / 2.0f, centreY - h / 2.0f,
                                centreX + w / 2.0f, centreY + h / 2.0f);
        m_pWindow->present();
    };
    CHLXEffectPacer pacer(uiDurationInMsec);
    // Once the pacer switches to a factor of 4, the step index goes 0, 4, 8, 12, 16, which draws
    // sizes 4, 24, 44, 64 and 84 %.
    for (int step = 0; step < kZoomSteps; step += pacer.StepFactor()) {
        drawAt(kZoomFirstPercent + step * kZoomPercentStep);
        // On a quit request the loop stops early, but the full-size draw below still happens.
        if (m_pWindow->isQuitRequested() || m_bQuitConfirmed) {
            break;
        }
        // A backwards clock returns success without the full-size draw.
        if (!pacer.AfterStep(*m_pWindow, m_bQuitPromptOpen)) {
            return HLX_SUCCESS();
        }
    }
    // Always ends at full size, whether or not the loop reached 99 %.
    drawAt(100);
    return m_bQuitConfirmed ? HLX_RESULT(HLX_ALERT_USER_SHUTDOWN) : HLX_SUCCESS();
}

CHLXResult CHLXGame::FadeImage(kit::Picture* pGraphic, std::uint32_t uiDurationInMsec, int iKind, int iX, int iY,
                               int iWidth, int iHeight)
{
    if (uiDurationInMsec > kMaxEffectDurationInMsec ||
        (iKind != kFadeInByBrightness && iKind != kFadeOutByBrightness && iKind != kFadeInByOpacity)) {
        return HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
    }
    if (m_pWindow == nullptr) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    if (pGraphic == nullptr) {
        return HLX_RESULT(HLX_ERR_NULL);
    }
    CHLXEffectPacer pacer(uiDurationInMsec);
    const bool fadingOut = iKind == kFadeOutByBrightness;
    int level = fadingOut ? kFadeFirstLevelOut : kFadeFirstLevelIn;
    bool ranToTheEnd = true;
    // Fast forward moves the level 8 at a time: fading in goes 4, 12, … 100; fading out goes 98,
    // 90, … 2, and the next value ends the loop.
    while (fadingOut ? level >= 0 : level <= 100) {
        const float factor = static_cast<float>(level) / 100.0f;
        // Opacity uses the level squared, so the picture appears slowly at first. Example: level
        // 50 gives alpha 0.25. The brightness kinds scale red, green and blue instead.
        if (iKind == kFadeInByOpacity) {
            pGraphic->setBlitColor(kit::Color{1.0f, 1.0f, 1.0f, factor * factor});
        } else {
            pGraphic->setBlitColor(kit::Color{factor, factor, factor, 1.0f});
        }
        DrawWhole(*pGraphic, iX, iY, iWidth, iHeight);
        m_pWindow->present();

        // When the window asks to quit, the picture is drawn once more with its blit colour reset
        // to the default, and the fade reports success.
        if (m_pWindow->isQuitRequested()) {
            pGraphic->setBlitColor(kit::Color{});
            DrawWhole(*pGraphic, iX, iY, iWidth, iHeight);
            m_pWindow->present();
            return HLX_SUCCESS();
        }
        // A confirmed quit resets the blit colour without redrawing and returns the shutdown
        // alert.
        if (m_bQuitConfirmed) {
            pGraphic->setBlitColor(kit::Color{});
            return HLX_RESULT(HLX_ALERT_USER_SHUTDOWN);
        }
        if (!pacer.AfterStep(*m_pWindow, m_bQuitPromptOpen)) {
            ranToTheEnd = false;
            break;
        }
        level += (fadingOut ? -kFadeLevelStep : kFadeLevelStep) * pacer.StepFactor();
    }
    // Resets the blit colour so later draws of this picture are not tinted by the last fade level.
    pGraphic->setBlitColor(kit::Color{});
    // Only a completed fade-in by brightness is redrawn with the default colour; a fade-out is
    // left at its last level.
    if (ranToTheEnd && iKind == kFadeInByBrightness) {
        DrawWhole(*pGraphic, iX, iY, iWidth, iHeight);
        m_pWindow->present();
    }
    return HLX_SUCCESS();
}

// The flag is set before the fade, so it is true whatever FadeImage returns; the box covers the
// whole screen.
CHLXResult CHLXGame::FadeInCapturedFrame(kit::Picture& ref_picture, std::uint32_t uiDurationInMsec,
                                         bool& ref_bPresented)
{
    ref_bPresented = true;
    return FadeImage(&ref_picture, uiDurationInMsec, kFadeInByBrightness, 0, 0, m_iScreenWidth, m_iScreenHeight);
}

// ---- Lines and rectangles ------------------------------------------------------------------------------

kit::Picture* CHLXGame::BackgroundForDrawing(CHLXResult& ref_result)
{
    // The overlay flag picks both which background is checked for rebuilding and which one is
    // drawn into.
    const bool overlay = m_bOverlayMessageOpen;
    // ref_result always holds the rebuild result, even when a picture is returned.
    ref_result = CheckIfBackBufferNeedsRebuildAndRebuildIfSo(overlay);
    kit::Picture* picture = Background(overlay).pGraphic.get();
    // Null when the rebuild failed or no loaded picture exists. Callers then draw nothing and
    // return ref_result, which can be success.
    if (ref_result.IsError() || picture == nullptr || !picture->isLoaded()) {
        return nullptr;
    }
    return picture;
}

CHLXResult CHLXGame::DrawLine(int iX1, int iY1, int iX2, int iY2, float fRed, float fGreen, float fBlue, float fAlpha)
{
    if (!IsReady()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    CHLXResult result = HLX_SUCCESS();
    // Draws into the background picture rather than straight onto the window.
    if (kit::Picture* target = BackgroundForDrawing(result)) {
        target->drawLine(iX1, iY1, iX2, iY2, kit::Color{fRed, fGreen, fBlue, fAlpha});
    }
    return result;
}

CHLXResult CHLXGame::DrawRectangle(int iLeft, int iTop, int iRight, int iBottom, float fRed, float fGreen, float fBlue,
                                   float fAlpha, bool bFilled, int iCornerRadius)
{
    if (!IsReady()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    // While the pause message is shown, rectangles go straight onto the window instead of into the
    // background.
    if (m_bPauseMessageShown) {
        return DrawRectangleOnScreen(iLeft, iTop, iRight, iBottom, fRed, fGreen, fBlue, fAlpha, bFilled, iCornerRadius);
    }
    CHLXResult result = HLX_SUCCESS();
    if (kit::Picture* target = BackgroundForDrawing(result)) {
        DrawRectangleOnCanvas(PictureCanvas(*target), iLeft, iTop, iRight, iBottom,
                              kit::Color{fRed, fGreen, fBlue, fAlpha}, bFilled, iCornerRadius);
    }
    return result;
}

// Needs only the window; unlike DrawRectangle it does not check IsReady.
CHLXResult CHLXGame::DrawRectangleOnScreen(int iLeft, int iTop, int iRight, int iBottom, float fRed, float fGreen,
                                           float fBlue, float fAlpha, bool bFilled, int iCornerRadius)
{
    if (m_pWindow == nullptr) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    DrawRectangleOnCanvas(ScreenCanvas(*m_pWindow), iLeft, iTop, iRight, iBottom,
                          kit::Color{fRed, fGreen, fBlue, fAlpha}, bFilled, iCornerRadius);
    return HLX_SUCCESS();
}

// ---- Bling ---------------------------------------------------------------------------------------------

CHLXResult CHLXGame::InsertBlingSparkle(std::uint32_t uiTimeInMsec, CHLXSprite2D& ref_template, float fCentreX,
                                        float fCentreY, float fOffsetX, float fOffsetY, std::uint32_t uiDelayInMsec,
                                        std::uint32_t uiDurationInMsec, std::int32_t iDeathBehavior)
{
    // The template itself is changed and then copied into the sprite manager, so each call
    // overwrites the same fields before inserting its own copy.
    std::uint32_t id = 0;
    CHLXResult result = CreateUniqueSpriteID(id);
    if (result.IsError()) {
        return result;
    }
    // The sparkle is born, placed and timed from this delayed start, not from uiTimeInMsec.
    const std::uint32_t start = uiTimeInMsec + uiDelayInMsec;
    const float halfWidth = static_cast<float>(ref_template.m_uiFrameWidth) / 2.0f;
    const float halfHeight = static_cast<float>(ref_template.m_uiFrameHeight) / 2.0f;
    // The top-left corner is set so the frame is centred on centre plus offset. Example: a 32 × 32
    // frame, centre (100, 100) and offset (10, 0) gives (94, 84).
    result = ref_template.SetPosition(fCentreX + fOffsetX - halfWidth, fCentreY + fOffsetY - halfHeight,
                                      ref_template.m_currentLocation.m_fZ, start);
    if (result.IsError()) {
        return result;
    }
    ref_template.m_uiBirthTimeInMsec = start;
    ref_template.m_uiAnimationStartDelayOffsetFromSpriteBirthInMsec = 0;
    ref_template.m_uiAnimationRepeatCount = 0;
    // A limited life: the death rattle comes when it is over; with death behaviour 1 it fades out.
    const std::uint32_t life = uiDurationInMsec / 2 + kBlingLifeBeyondHalfDurationInMsec;
    ref_template.m_bDeathRattleStarted = false;
    ref_template.m_uiDeathRattleTriggers = HLX_DEATH_RATTLE_AT_SCHEDULED_TIME;
    ref_template.m_uiDeathRattleScheduledTimeInMsec = start + life;
    ref_template.m_uiDeathRattleDurationInMsec = iDeathBehavior != 0 ? uiDurationInMsec / 2 : 1;
    ref_template.m_uiDeathRattleEndColor = iDeathBehavior != 0 ? 0x00FFFFFFu : 0xFFFFFFFFu;
    ref_template.m_bRemoveAfterDeathRattle = true;
    // Each sparkle flies off in its own way, chosen by its identifier.
    const float e = static_cast<float>(id % 4);
    const float velocityX = (id % 2 == 1 ? -1.0f : 1.0f) * e * fOffsetX;
    const float velocityY = -2.0f * e * fOffsetY;
    ref_template.m_path.SetVelocity(velocityX, velocityY, 0.0f);
    // The path is given no end of its own; the scheduled rattle, with removal set, is what ends
    // the sparkle.
    ref_template.m_path.SetDurationInMsec(HLX_TIME_INDEFINITE_FLOAT);
    ref_template.m_path.SetGravityInPixelsPerSecondSquared(kBlingGravity);
    ref_template.m_uiSpecialFlags = kBlingSpecialFlags;

    // Filled in by the insert call and not looked at afterwards.
    bool sameZ = false;
    bool collided = false;
    return m_pSpriteManager->InsertSpriteAsCopy(&ref_template, uiTimeInMsec, false, 0, id, sameZ, collided, false,
                                                false, false, false, false);
}

// Scales the template and spreads its frames over the duration. Example: 1200 ms over 12 frames
// gives 100 ms per frame; the result is never below 1 ms.
CHLXResult CHLXGame::PrepareBlingTemplate(CHLXSprite2D* pBlingTemplate, std::uint32_t uiDurationInMsec, float fScale)
{
    if (m_pSpriteManager == nullptr || pBlingTemplate == nullptr || !pBlingTemplate->IsValid()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    CHLXResult result = pBlingTemplate->ResetBaseScaleFactor(fScale, true);
    pBlingTemplate->m_uiMsecPerFrame = std::max<std::uint32_t>(uiDurationInMsec / pBlingTemplate->m_uiFrameCount, 1);
    return result;
}

CHLXResult CHLXGame::HighlightThisPointWithSurroundingBling(std::uint32_t uiTimeInMsec, float fX, float fY,
                                                            CHLXSprite2D* pBlingTemplate, std::uint32_t uiCount,
                                                            std::uint32_t uiDelayStepInMsec,
                                                            std::uint32_t uiDurationInMsec, float fScale, float fRadius,
                                                            std::int32_t iDeathBehavior)
{
    CHLXResult result = PrepareBlingTemplate(pBlingTemplate, uiDurationInMsec, fScale);
    // Stops at the first error. A count of zero inserts nothing and returns the preparation
    // result.
    for (std::uint32_t i = 0; i < uiCount && !result.IsError(); ++i) {
        // Even spacing with staggered starts. Example: a count of 4 gives angles 0°, 90°, 180° and
        // 270°, with delays 0, 1, 2 and 3 times the delay step.
        const float angle = static_cast<float>(i) * kTwoPi / static_cast<float>(uiCount);
        result = InsertBlingSparkle(uiTimeInMsec, *pBlingTemplate, fX, fY, fRadius * std::cos(angle),
                                    fRadius * std::sin(angle), i * uiDelayStepInMsec, uiDurationInMsec, iDeathBehavior);
    }
    return result;
}

CHLXResult CHLXGame::HighlightThisSpriteWithSurroundingBling(std::uint32_t uiTimeInMsec, CHLXSprite2D* pSprite,
                                                             CHLXSprite2D* pBlingTemplate, std::uint32_t uiCount,
                                                             std::uint32_t uiDelayStepInMsec,
                                                             std::uint32_t uiDurationInMsec, float fScale,
                                                             float fRadius, std::int32_t iDeathBehavior)
{
    // The sprite is checked before the template is touched, so an invalid sprite leaves the
    // template unchanged.
    if (pSprite == nullptr || !pSprite->IsValid()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    CHLXResult result = PrepareBlingTemplate(pBlingTemplate, uiDurationInMsec, fScale);
    if (result.IsError()) {
        return result;
    }
    CHLXVector3D topLeft;
    CHLXVector3D bottomRight;
    result = pSprite->GetScaledBoundingRectangle(pSprite->m_currentLocation, topLeft, bottomRight);
    if (result.IsError()) {
        return result;
    }
    // The bling centres on the middle of the sprite's scaled bounding rectangle at its current
    // location.
    const float x = (topLeft.m_fX + bottomRight.m_fX) / 2.0f;
    float y = (topLeft.m_fY + bottomRight.m_fY) / 2.0f;
    // The drop follows the sprite's scale. Example: scale 0.5 moves the centre down 32 pixels.
    if (pSprite->m_hiddenObjectUID == kLowCentreObjectA || pSprite->m_hiddenObjectUID == kLowCentreObjectB) {
        y += kLowCentreDrop * pSprite->m_currentLocation.m_fScaleFactor;
    }
    return HighlightThisPointWithSurroundingBling(uiTimeInMsec, x, y, pBlingTemplate, uiCount, uiDelayStepInMsec,
                                                  uiDurationInMsec, fScale, fRadius, iDeathBehavior);
}

CHLXResult CHLXGame::HighlightFromPointToPointWithTrailOfBling(std::uint32_t uiTimeInMsec, float fX1, float fY1,
                                                               float fX2, float fY2, CHLXSprite2D* pBlingTemplate,
                                                               std::uint32_t uiCount, std::uint32_t uiDelayStepInMsec,
                                                               std::uint32_t uiDurationInMsec, float fScale,
                                                               std::int32_t iDeathBehavior)
{
    // With a count of zero this result is returned as it is. Otherwise a preparation error skips
    // the loop and is returned.
    CHLXResult result = PrepareBlingTemplate(pBlingTemplate, uiDurationInMsec, fScale);
    if (uiCount == 0) {
        return result;
    }
    // One step per sparkle. Example: (0,0) to (100,0) with a count of 4 gives a step of 25.
    // Centres are passed as −25, 0, 25 and 50, and adding the offset of 25 inside
    // InsertBlingSparkle places the sparkles at 0, 25, 50 and 75.
    const float stepX = (fX2 - fX1) / static_cast<float>(uiCount);
    const float stepY = (fY2 - fY1) / static_cast<float>(uiCount);
    for (std::uint32_t i = 0; i < uiCount && !result.IsError(); ++i) {
        // Along the line; each flies off along the line's direction.
        const float along = static_cast<float>(i);
        result =
            InsertBlingSparkle(uiTimeInMsec, *pBlingTemplate, fX1 + along * stepX - stepX, fY1 + along * stepY - stepY,
                               stepX, stepY, i * uiDelayStepInMsec, uiDurationInMsec, iDeathBehavior);
    }
    return result;
}
