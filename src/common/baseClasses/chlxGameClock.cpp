// CHLXGame: the game clock, pausing, slow motion and the framework's time slice.
//
// Game time = kit clock - start clock - paused total - slow-motion total - slow-motion correction,
// all in 32-bit milliseconds that wrap like the kit clock.
#include "chlxGame.h"

#include "kit/Clock.h"
#include "kit/Files.h"
#include "kit/MusicStream.h"
#include "kit/Picture.h"
#include "kit/Window.h"

#include <cstdio>
#include <tuple>

CHLXResult CHLXGame::GetGameTimeInMsec(std::uint32_t& ref_uiGameTime)
{
    if (!m_bInitialized) {
        return HLX_RESULT(HLX_ERR_VARIABLE_NOT_INITIALIZED);
    }
    const std::uint32_t raw = kit::Clock::milliseconds();
    std::uint32_t base = m_uiStartClock + m_uiPausedTotal + m_uiSlowMotionTotal;
    std::uint32_t correction = 0;

    if (m_bSlowMotionActive) {
        if (m_fSlowMotionFactor < 0.0f || m_uiSlowMotionStart == HLX_NO_TIME || m_uiSlowMotionEnd == HLX_NO_TIME ||
            m_uiSlowMotionStart >= m_uiSlowMotionEnd) {
            m_bSlowMotionActive = false;
        } else {
            const std::uint32_t unslowed = raw - base;
            if (unslowed < m_uiSlowMotionEnd) {
                if (unslowed > m_uiSlowMotionStart) {
                    correction = static_cast<std::uint32_t>(static_cast<double>(unslowed - m_uiSlowMotionStart) *
                                                            (1.0 - static_cast<double>(m_fSlowMotionFactor)));
                }
            } else {
                const CHLXResult resumed = ResumeNormalClockSpeed(unslowed);
                if (resumed.IsError()) {
                    return resumed;
                }
                base = m_uiStartClock + m_uiPausedTotal + m_uiSlowMotionTotal;
            }
        }
    }

    const std::uint32_t offset = base + correction;
    if (raw < offset && !m_bClockRead && raw < m_uiPausedTotal + m_uiSlowMotionTotal + correction) {
        return HLX_RESULT(HLX_ERR_TIME_INVALID);
    }
    // The kit clock wraps after 2^32 ms; unsigned subtraction carries the game time across it.
    if (m_bClockRead && raw < m_uiLastRawClock) {
        ++m_uiClockWrapCount;
    }
    ref_uiGameTime = raw - offset;
    m_uiLastRawClock = raw;
    m_bClockRead = true;
    return HLX_SUCCESS();
}

CHLXResult CHLXGame::BeginSlowMotionClockSpeed(float fFactor, std::uint32_t uiDurationInMsec)
{
    if (!IsReady()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    if (!(fFactor >= 0.0f && fFactor <= 1.0f)) {
        return HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
    }
    std::uint32_t now = 0;
    CHLXResult result = GetGameTimeInMsec(now);
    if (result.IsError()) {
        return result;
    }
    if (m_bSlowMotionActive) {
        result = ResumeNormalClockSpeed(now);
        if (result.IsError()) {
            return result;
        }
    }
    m_uiSlowMotionStart = now;
    m_uiSlowMotionEnd = now + uiDurationInMsec;
    m_fSlowMotionFactor = fFactor;
    m_bSlowMotionActive = true;
    return HLX_SUCCESS();
}

CHLXResult CHLXGame::ResumeNormalClockSpeed(std::uint32_t uiGameTime)
{
    if (!IsReady()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    CHLXResult result = HLX_SUCCESS();
    if (m_uiSlowMotionStart != HLX_NO_TIME && uiGameTime < m_uiSlowMotionStart) {
        result = HLX_RESULT(HLX_ERR_TIME_INVALID);
    } else if (m_uiSlowMotionStart != HLX_NO_TIME) {
        const double lost = 1.0 - static_cast<double>(m_fSlowMotionFactor);
        if (lost > 0.0) {
            m_uiSlowMotionTotal +=
                static_cast<std::uint32_t>(lost * static_cast<double>(uiGameTime - m_uiSlowMotionStart));
        }
        m_uiSlowMotionStart = HLX_NO_TIME;
    }
    m_bSlowMotionActive = false;
    m_fSlowMotionFactor = 1.0f;
    return result;
}

CHLXResult CHLXGame::Pause(bool bPauseTheMusic, bool bShowThePauseMessage)
{
    if (!IsReady()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    if (bPauseTheMusic && m_pMusic != nullptr && m_pMusic->isPlaying()) {
        m_bMusicPausedByPause = true;
        m_pMusic->pause();
        kit::Clock::sleep(HLX_AUDIO_SETTLE_WAIT_IN_MSEC);
    } else if (!m_bPaused) {
        m_bMusicPausedByPause = false;
    }
    if (m_bPaused) {
        return HLX_SUCCESS();
    }

    std::uint32_t now = 0;
    const CHLXResult timed = GetGameTimeInMsec(now);
    if (timed.IsError()) {
        return timed;
    }
    m_bPaused = true;
    m_bHeldPause = m_bScreenHoldsPause;
    m_uiPauseStart = now;

    if (!bShowThePauseMessage || m_bLevelChangeInProgress || m_bScreenHoldsPause) {
        return HLX_SUCCESS();
    }
    m_bPauseMessageShown = true;
    DrawPausedScreen();
    return HLX_SUCCESS();
}

void CHLXGame::DrawPausedScreen()
{
    // Drawn straight into the back buffer while the pause message is shown; the next time slice
    // presents it. A line that cannot be drawn leaves the dimmed screen, which still says paused.
    static_cast<void>(
        DrawRectangle(0, 0, m_iScreenWidth, m_iScreenHeight, 0.0f, 0.0f, 0.0f, HLX_PAUSED_SCREEN_OPACITY, true, 0));
    const std::string text = HLX_PAUSED_TEXT;
    int width = -1;
    static_cast<void>(DrawString(text,
                                 (m_iScreenWidth - HLX_PAUSED_TEXT_CHARACTER_WIDTH * static_cast<int>(text.size())) / 2,
                                 (m_iScreenHeight - HLX_FONT_20_PIXEL_HEIGHT) / 2, 0, false, HLX_FONT_20_PIXEL_HEIGHT,
                                 width, HLX_PAUSED_TEXT_SPACING, 0xFFFFFFFFu));
}

CHLXResult CHLXGame::Resume()
{
    if (!IsReady()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    if (!m_bPaused) {
        return HLX_SUCCESS();
    }
    m_bPaused = false;
    m_bPauseMessageShown = false;
    if (m_pMusic != nullptr && m_pMusic->isOpen() && !m_pMusic->isPlaying() &&
        (m_bMusicPausedByPause || !m_bOverlayMessageOpen)) {
        ResumeMusicAfterPause();
    }
    m_bMusicPausedByPause = false;

    std::uint32_t now = 0;
    const CHLXResult timed = GetGameTimeInMsec(now);
    if (timed.IsError()) {
        return timed;
    }
    if (now < m_uiPauseStart) {
        return HLX_RESULT(HLX_ERR_TIME_INVALID);
    }
    if (!m_bHeldPause && !m_bLevelChangeInProgress) {
        m_uiPausedTotal += now - m_uiPauseStart;
    }
    m_bHeldPause = false;
    return HLX_SUCCESS();
}

void CHLXGame::ResumeMusicAfterPause()
{
    if (m_pMusic == nullptr || !m_pMusic->isOpen() || m_pMusic->isPlaying()) {
        return;
    }
    if (m_pMusic->isPaused()) {
        m_pMusic->resume();
    } else {
        m_pMusic->play(true);
    }
}

void CHLXGame::RequestMusicChange(const std::string& musicFilePath)
{
    m_strMusicFilePath = musicFilePath;
    m_bMusicChangeRequested = true;
}

void CHLXGame::CheckScreenSaver(bool bPerGame)
{
    if (bPerGame && m_pWindow != nullptr) {
        m_bFullScreen = m_pWindow->isFullScreen();
    }
    if (kit::Window::isScreenSaverEnabled()) {
        m_bScreenSaverWasActive = true;
        if (m_bFullScreen && m_pWindow != nullptr) {
            m_pWindow->setScreenSaverEnabled(false);
        }
    }
}

CHLXResult CHLXGame::OnTimeSlice(std::uint32_t uiNow, bool& ref_bTooSoon, bool bUseTarget, bool bPresent)
{
    // The pause message is shown only while paused.
    ref_bTooSoon = false;
    if (!m_bPaused) {
        m_bPauseMessageShown = false;
        m_uiLastPausedSlice = HLX_NO_TIME;
    }
    const bool forced = uiNow == HLX_FORCED_TIME_SLICE;
    if (forced) {
        uiNow = m_uiLastTimeSlice + 1;
    }

    // Only one wrap of the game time (about days) is supported.
    if (!IsReady()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    if (uiNow == HLX_NO_TIME) {
        return HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
    }
    const bool hadSlice = m_uiLastTimeSlice != HLX_NO_TIME;
    const bool wrapped = hadSlice && uiNow < m_uiLastTimeSlice;
    if (wrapped && m_uiTimeSliceWrapCount >= 1) {
        return HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
    }

    // Screen saver, every 30 s of game time: once for the process, once for this game.
    static std::uint32_t s_uiLastProcessScreenSaverCheck = HLX_NO_TIME;
    for (auto [pLast, bPerGame] :
         {std::pair{&s_uiLastProcessScreenSaverCheck, false}, std::pair{&m_uiLastScreenSaverCheck, true}}) {
        if (*pLast == HLX_NO_TIME || uiNow - *pLast >= HLX_SCREEN_SAVER_CHECK_INTERVAL_IN_MSEC) {
            *pLast = uiNow;
            CheckScreenSaver(bPerGame);
        }
    }

    // Slices are at least 5 ms of game time apart.
    if (hadSlice && !forced && uiNow - m_uiLastTimeSlice < HLX_MIN_MSEC_BETWEEN_TIME_SLICES) {
        ref_bTooSoon = true;
        return HLX_SUCCESS();
    }

    // Paused: keep the window alive, nothing moves; at the same pace as running, or a still
    // message would be drawn a thousand times a second.
    if (m_bPaused) {
        ref_bTooSoon = true;
        if (!forced && m_uiLastPausedSlice != HLX_NO_TIME && uiNow >= m_uiLastPausedSlice &&
            uiNow - m_uiLastPausedSlice < HLX_MIN_MSEC_BETWEEN_TIME_SLICES) {
            return HLX_SUCCESS();
        }
        m_uiLastPausedSlice = uiNow;
        bool present = bPresent;
        if (!m_bFullScreen) {
            const kit::DesktopMode desktop = m_pWindow->desktopMode();
            if (desktop.width != m_iDesktopWidth || desktop.depth != m_iDesktopColorDepth) {
                SetDesktopMode(desktop.width, desktop.height, desktop.depth);
                present = false;
            }
        }
        CHLXResult result = HLX_SUCCESS();
        if (m_bOverlayMessageOpen && present) {
            result = BlitBackgroundNoSprites(false, false);
            if (result.IsSuccess()) {
                result = RunSpriteManagerOverlayTimeSlice();
            }
        }
        if (present) {
            if (m_bCannotGoWindowed) {
                for (const auto& [line, x, y] : {std::tuple{HLX_CANNOT_GO_WINDOWED_LINE_1, 189, 5},
                                                 std::tuple{HLX_CANNOT_GO_WINDOWED_LINE_2, 199, 25}}) {
                    int width = -1;
                    result.KeepFirstError(
                        DrawString(line, x, y, 0, false, HLX_FONT_20_PIXEL_HEIGHT, width, 0.0f, 0xFF00FF00u));
                }
            }
            m_pWindow->present();
        }
        return result;
    }

    // Running: background, then the sprites.
    CHLXResult result = BlitBackgroundNoSprites(false, false);
    if (result.IsSuccess()) {
        result = RunSpriteManagerTimeSlice(uiNow, forced, bUseTarget);
    }
    if (result.IsError()) {
        return result;
    }

    // Music change: fade the old track out, start the new one at a third of its volume. A
    // track that cannot be played is reported and the game plays on in silence: music is never
    // worth ending a game for.
    bool musicChanged = m_bMusicChangeRequested;
    if (musicChanged && ChangeMusic().IsError()) {
        musicChanged = false;
    }

    // Fade-in of the new frame, which presents on its own.
    bool presented = false;
    if (m_bFadeInRequested && bPresent) {
        kit::Picture frame;
        if (frame.captureBackBuffer()) {
            result = FadeInCapturedFrame(frame, HLX_FADE_IN_DURATION_IN_MSEC, presented);
            frame.release();
        }
    }

    // Bring the new track up to the player's volume.
    if (musicChanged && m_pMusic != nullptr) {
        const int volume = CurrentPlayerMusicVolumePercent();
        for (int step = 2; step <= 3; ++step) {
            kit::Clock::sleep(HLX_MUSIC_FADE_IN_STEP_WAIT_IN_MSEC);
            m_pMusic->setVolume(volume * step / 3);
        }
        ApplyPlayerVolumesToKit();
    }

    // Requests are carried out once; the slice counts the wraps of the game time.
    m_bMusicChangeRequested = false;
    m_bFadeInRequested = false;
    if (wrapped) {
        ++m_uiTimeSliceWrapCount;
    }
    m_uiLastTimeSlice = uiNow;
    ref_bTooSoon = false;
    if (bPresent && !presented) {
        m_pWindow->present();
    }
    return result;
}

CHLXResult CHLXGame::ChangeMusic()
{
    if (m_pMusic != nullptr) {
        for (const int volume : {50, 25, 20}) {
            if (m_pMusic->isPlaying()) {
                m_pMusic->setVolume(volume);
            }
            kit::Clock::sleep(HLX_AUDIO_SETTLE_WAIT_IN_MSEC);
        }
        m_pMusic->release();
    }
    m_pMusic = std::make_unique<kit::MusicStream>();
    const CHLXResult result = OpenAndPlayMusic(CurrentPlayerMusicVolumePercent() / 3);
    if (result.IsError()) {
        std::fprintf(stderr, "%s; playing on without music\n", result.File().c_str());
        m_pMusic.reset();
    }
    return result;
}

// RunSpriteManagerTimeSlice, RunSpriteManagerOverlayTimeSlice and ReloadAllSpriteImages:
// chlxGameSprites.cpp; FadeInCapturedFrame: chlxGameEffects.cpp.
