// CHLXGame: the framework's side of input: keys to action identifiers and the player-name box,
// the wheel, close requests and the quit question, full screen and window, the pointer shapes and
// the system pointer, and the end of a mouse drag. Clicks belong to the game class.
#include "chlxGame.h"

#include "chlxSpriteManager.h"
#include "hlxOverlayDefines.h"

#include "kit/Clock.h"
#include "kit/Input.h"
#include "kit/TextFace.h"
#include "kit/Window.h"

#include <cctype>
#include <iterator>

namespace {
// One row of a key table: a kit key code and the action identifier it yields.
struct SHLXKeyAction {
    std::uint32_t uiKey;
    std::uint32_t uiAction;
};

// Keys while an overlay message is open (no name being typed): delivered whether or not that
// button is on the panel; the activation decides.
constexpr SHLXKeyAction kOverlayKeys[] = {
    {kit::KeyReturn, HLX_BUTTON_CONTINUE},
    {'C', HLX_BUTTON_CONTINUE},
    {'G', HLX_BUTTON_5555_011C},
    {'N', HLX_BUTTON_NO},
    {'O', HLX_BUTTON_OK},
    {'S', HLX_BUTTON_SKIP},
    {'Y', HLX_BUTTON_YES},
};

// Keys with no overlay message open (digits and the keypad's plus and minus are handled apart).
constexpr SHLXKeyAction kPlainKeys[] = {
    {kit::KeyUp, HLX_KEY_UP},
    {'N', HLX_KEY_UP},
    {'U', HLX_KEY_UP},
    {kit::KeyLeft, HLX_KEY_LEFT},
    {'L', HLX_KEY_LEFT},
    {'W', HLX_KEY_LEFT},
    {kit::KeyRight, HLX_KEY_RIGHT},
    {'E', HLX_KEY_RIGHT},
    {'R', HLX_KEY_RIGHT},
    {kit::KeyDown, HLX_KEY_DOWN},
    {'D', HLX_KEY_DOWN},
    {'S', HLX_KEY_DOWN},
    {'H', HLX_KEY_HOME},
    {kit::KeyHome, HLX_KEY_HOME},
    {kit::KeyReturn, HLX_KEY_ENTER},
};

// Scans the table in order and returns the action of the first matching row, so an earlier row
// wins over a later duplicate. A result of 0 means the key has no action in that table. Example:
// 'S' yields HLX_BUTTON_SKIP from kOverlayKeys but HLX_KEY_DOWN from kPlainKeys.
std::uint32_t LookUpKey(const SHLXKeyAction* table, std::size_t count, std::uint32_t key)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (table[i].uiKey == key) {
            return table[i].uiAction;
        }
    }
    return 0;
}

// Only the uppercase range counts, so letter keys are expected as uppercase codes. EditNameEntry
// lowercases them itself unless shift is held.
bool IsLetterKey(std::uint32_t key) { return key >= 'A' && key <= 'Z'; }
bool IsDigitKey(std::uint32_t key) { return key >= '0' && key <= '9'; }

// Cursor poses of the drawn pointer.
constexpr std::uint32_t kCursorArrow = 0;
constexpr std::uint32_t kCursorVerticalResize = 1;
constexpr std::uint32_t kCursorHorizontalResize = 2;
constexpr std::uint32_t kCursorPoseTurnedLeft = 4;
constexpr std::uint32_t kCursorPoseUpsideDown = 5;
constexpr std::uint32_t kCursorPoseTurnedRight = 6;
// The highest type SetCursorShape accepts. Type 3 lies in range but matches no case in either
// branch there.
constexpr std::uint32_t kCursorLastType = 6;
// Wheel delta per step. The handler divides by it with integer division, so a delta of 240 is 2
// steps, 60 is 0 steps and -120 is -1 step.
constexpr int kWheelNotch = 120;
// With control held each step counts this many times, so a delta of 240 moves the depth by 20.
constexpr int kControlWheelFactor = 10;
// Depth bounds for a dragged sprite. The wheel moves it nearer only while z is below the first
// bound, and farther only while z is above the second.
constexpr float kNearestDraggedDepth = 32220.0f;
constexpr float kFarthestDraggedDepth = 1.0f;
// Milliseconds ToggleFullScreen sleeps after switching the mode.
constexpr std::uint32_t kFullScreenSwitchWaitInMsec = 1234;
} // namespace

// The framework reports these three as not implemented; the game class answers clicks and pointer
// moves.
CHLXResult CHLXGame::OnMouseButtonDown(kit::EventRecord*, std::int32_t) { return HLX_RESULT(HLX_ERR_NOT_IMPLEMENTED); }

CHLXResult CHLXGame::OnMouseButtonUp(kit::EventRecord*, std::int32_t) { return HLX_RESULT(HLX_ERR_NOT_IMPLEMENTED); }

CHLXResult CHLXGame::OnMouseMove(kit::EventRecord*, std::int32_t) { return HLX_RESULT(HLX_ERR_NOT_IMPLEMENTED); }

// Maps one key event to an action identifier in ref_uiAction. When bActNow is set, it also carries
// out the few actions the framework owns: posting the close request and activating an overlay
// button. With bActNow false the caller only learns the action. Escape is checked first, then the
// overlay or name box, then the plain keys.
CHLXResult CHLXGame::OnKeyPress(kit::EventRecord* pEvent, std::int32_t, std::uint32_t& ref_uiAction, bool bActNow)
{
    // Cleared first so every early return, including the one for a null event, reports no action.
    ref_uiAction = 0;
    if (pEvent == nullptr) {
        return HLX_RESULT(HLX_ERR_NULL);
    }
    const std::uint32_t key = pEvent->kitKey;
    // The kit's key state, or the modifiers the event itself carries (it may be handled later).
    bool shift = (pEvent->charOrFlags & kit::FlagShift) != 0;
    bool control = (pEvent->charOrFlags & kit::FlagControl) != 0;
    // Whether F is down is read only through the kit; it suppresses the keypad plus and minus.
    bool fHeld = false;
    // Key state is polled only when the input object exists; otherwise only the flags carried by
    // the event count.
    if (m_pInput != nullptr) {
        shift = shift || kit::Input::isKeyDown(kit::KeyShift);
        control = control || kit::Input::isKeyDown(kit::KeyControl);
        fHeld = kit::Input::isKeyDown(static_cast<kit::Key>('F'));
    }

    // Escape always ends a drag. With an overlay open it only clicks and gives no action, so
    // Escape never dismisses a message. Otherwise it is the quit action, and only with bActNow
    // does it post the close request that OnCloseRequest then judges.
    if (key == kit::KeyEscape) {
        EndMouseDrag();
        if (m_bOverlayMessageOpen) {
            return PlaySoundEffect(HLX_SOUND_CLICK, HLX_SOUND_CLICK_VOLUME);
        }
        ref_uiAction = HLX_BUTTON_QUIT;
        if (bActNow && m_pWindow != nullptr) {
            m_pWindow->postCloseRequest();
        }
        return HLX_SUCCESS();
    }
    // Minimising a full-screen game with the system's task-switch keys is the desktop's business
    // here: the window manager handles them before the game sees them.

    if (m_bOverlayMessageOpen) {
        CHLXResult result = HLX_SUCCESS();
        // Holding control while the name box is active bypasses typing and lets the overlay
        // shortcuts through, so control with Y answers yes instead of typing a letter.
        if (m_bNameEntryActive && !control) {
            result = EditNameEntry(key, shift, ref_uiAction);
        } else {
            ref_uiAction = LookUpKey(kOverlayKeys, std::size(kOverlayKeys), key);
        }
        // Activation runs only when editing succeeded and the key produced a button.
        if (result.IsSuccess() && bActNow && ref_uiAction != 0) {
            result = OnHLXScreenOverlayMessageButtonActivation(ref_uiAction);
        }
        return result;
    }

    if (IsDigitKey(key)) {
        // Digits map by offset: '7' yields HLX_KEY_DIGIT_0 + 7.
        ref_uiAction = HLX_KEY_DIGIT_0 + (key - '0');
    } else if (key == kit::KeySpace) {
        // Space only ends a drag and leaves the action at 0.
        EndMouseDrag();
    } else if (key == kit::KeyPadPlus || key == kit::KeyPadMinus) {
        // The keypad's plus and minus, unless F is held (F with them is the game's own chord).
        if (!fHeld) {
            ref_uiAction = key == kit::KeyPadPlus ? HLX_KEY_PLUS : HLX_KEY_MINUS;
        }
    } else {
        ref_uiAction = LookUpKey(kPlainKeys, std::size(kPlainKeys), key);
    }
    return HLX_SUCCESS();
}

// A nonzero result from FindPlayer means the name belongs to a known player.
bool CHLXGame::IsExistingPlayerName(const std::string& name) const { return m_players.FindPlayer(name) != 0; }

// Retitles the overlay's HLX_BUTTON_UNTIMED sprite. It shows a warning label in
// HLX_NAME_EXISTS_COLOR when the typed name belongs to a known player, and the play-mode label in
// white otherwise. The blit is set up only while the caption is not yet enabled. Without that
// overlay sprite nothing changes.
void CHLXGame::SetNameEntryLabel(bool bNameExists)
{
    CHLXSprite2D* pLabel = FindOverlaySprite(HLX_BUTTON_UNTIMED);
    if (pLabel == nullptr) {
        return;
    }
    if (!pLabel->m_bCaptionEnabled) {
        pLabel->m_uiNameShownLength = 0; // the label alone, not the button's name
        pLabel->SetUpForBlitOfDescriptionString(HLX_NAME_ENTRY_LABEL_OFFSET_X, HLX_NAME_ENTRY_LABEL_OFFSET_Y, true, 0,
                                                HLX_FONT_20_PIXEL_HEIGHT, -1, false, false, false);
    }
    pLabel->m_description = bNameExists ? HLX_NAME_EXISTS_LABEL : HLX_CHOOSE_PLAY_MODE_LABEL;
    pLabel->m_uiCaptionColor = bNameExists ? HLX_NAME_EXISTS_COLOR : 0xFFFFFFFFu;
}

// Applies one key to the text of the name-box copy. Backspace or Delete removes the last
// character, Return gives HLX_BUTTON_OK, and letters and unshifted digits are appended. A longer
// text is kept only if it fits the box. A rejected key clicks and an accepted one plays the typing
// sound.
CHLXResult CHLXGame::EditNameEntry(std::uint32_t uiKey, bool bShift, std::uint32_t& ref_uiAction)
{
    CHLXSprite2D* pBox = FindOverlaySprite(m_uiNameEntryBoxCopyID);
    if (pBox == nullptr) {
        return HLX_RESULT(HLX_ERR_NULL);
    }
    std::string text = pBox->m_description;
    const std::size_t before = text.size();
    bool changed = false;
    // On empty text Backspace falls into the next branch, matches nothing there and clicks.
    if ((uiKey == kit::KeyBackspace || uiKey == kit::KeyDelete) && !text.empty()) {
        text.pop_back();
        changed = true;
    } else if (text.size() < HLX_NAME_ENTRY_MAX_TYPED) {
        if (uiKey == kit::KeyReturn) {
            ref_uiAction = HLX_BUTTON_OK;
        } else if (IsLetterKey(uiKey)) {
            // With shift the uppercase code is kept; otherwise std::tolower gives the lowercase
            // letter.
            text.push_back(static_cast<char>(bShift ? uiKey : std::tolower(static_cast<int>(uiKey))));
            changed = true;
        } else if (IsDigitKey(uiKey) && !bShift) {
            text.push_back(static_cast<char>(uiKey));
            changed = true;
        }
    }
    // A longer text must leave the box's spare room free in the 20-point face.
    if (changed && text.size() > before && m_pFont20 != nullptr &&
        m_pFont20->measure(text) >
            static_cast<float>(static_cast<int>(pBox->m_uiFrameWidth) - HLX_NAME_ENTRY_BOX_SPARE_WIDTH)) {
        // A text that would be too wide is dropped without touching the box, and the key clicks
        // below.
        changed = false;
    }
    if (!changed) {
        // No click for Shift alone, for a shift-only event carrying KeyNone, or when Return
        // produced an action.
        if (uiKey != kit::KeyShift && !(uiKey == kit::KeyNone && bShift) && ref_uiAction == 0) {
            return PlaySoundEffect(HLX_SOUND_CLICK, HLX_SOUND_CLICK_VOLUME);
        }
        return HLX_SUCCESS();
    }
    // The label follows every change: it warns as soon as the typed text matches an existing
    // player and returns to the play-mode label once it stops matching.
    SetNameEntryLabel(IsExistingPlayerName(text));
    CHLXResult result = HLX_SUCCESS();
    // Cuts the text to each limit in turn, clicking once per cut. KeepFirstError keeps the first
    // failing sound's result while the later steps still run.
    for (const std::size_t limit : {HLX_NAME_ENTRY_MAX_TYPED, HLX_NAME_ENTRY_MAX_KEPT}) {
        if (text.size() > limit) {
            text.resize(limit);
            result.KeepFirstError(PlaySoundEffect(HLX_SOUND_CLICK, HLX_SOUND_CLICK_VOLUME));
        }
    }
    // The box text is written only here, after every check, so a rejected key leaves it as it was.
    pBox->m_description = text;
    result.KeepFirstError(PlaySoundEffect(HLX_SOUND_TYPE, HLX_SOUND_CLICK_VOLUME));
    return result;
}

// Changes the depth of the sprite being dragged. When the game is not ready or no drag is under
// way, the event is ignored with success. The dragged sprite is looked up in the overlay list
// while a message is open, and in the active list otherwise.
CHLXResult CHLXGame::OnMouseWheelChange(kit::EventRecord* pEvent)
{
    if (!IsReady()) {
        return HLX_SUCCESS();
    }
    if (pEvent == nullptr) {
        return HLX_RESULT(HLX_ERR_NULL);
    }
    if (m_uiDraggedSpriteID == 0 || m_pSpriteManager == nullptr) {
        return HLX_SUCCESS();
    }
    CHLXSprite2D* pDragged = nullptr;
    const std::uint32_t list = m_bOverlayMessageOpen ? HLX_SPRITE_LIST_OVERLAY : HLX_SPRITE_LIST_ACTIVE;
    const CHLXResult found = m_pSpriteManager->GetSpriteFromID(pDragged, m_uiDraggedSpriteID, nullptr, list);
    if (found.IsError() || pDragged == nullptr) {
        // A lookup that succeeds without finding a sprite returns that success, so a vanished
        // sprite ends the wheel event quietly.
        return found;
    }
    return HandleMouseDraggedObjectZChange(pDragged, pEvent->wheelDelta);
}

// Shift moves the sprite nearer (z rises) and no shift moves it farther (z falls), by whole steps;
// a negative delta reverses either direction. Example: z 100, delta 240, control and shift held
// gives 20 steps and a new z of 120. Fails with HLX_ERR_NOT_INITIALIZED when not ready, unlike the
// wheel handler.
CHLXResult CHLXGame::HandleMouseDraggedObjectZChange(CHLXSprite2D* pSprite, int iWheelDelta)
{
    if (!IsReady()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    if (pSprite == nullptr) {
        return HLX_RESULT(HLX_ERR_NULL);
    }
    const bool shift = kit::Input::isKeyDown(kit::KeyShift);
    const bool control = kit::Input::isKeyDown(kit::KeyControl);
    int steps = iWheelDelta / kWheelNotch;
    if (control) {
        steps *= kControlWheelFactor;
    }
    std::uint32_t now = 0;
    CHLXResult result = GetGameTimeInMsec(now);
    if (result.IsError()) {
        return result;
    }
    const float x = pSprite->m_currentLocation.m_fX;
    const float y = pSprite->m_currentLocation.m_fY;
    const float z = pSprite->m_currentLocation.m_fZ;
    float newZ = z;
    if (shift && z < kNearestDraggedDepth) {
        newZ = z + static_cast<float>(steps);
    } else if (!shift && z > kFarthestDraggedDepth) {
        newZ = z - static_cast<float>(steps);
    }
    // SetPosition, stamped with the current game time, is called only when the depth changed;
    // otherwise the result stays the time lookup's success.
    if (newZ != z) {
        result = pSprite->SetPosition(x, y, newZ, now);
    }
    return result;
}

// Presents the window during a background erase and then reports the event as not handled. When
// not ready, on a null event, or when re-entered, it reports the event as handled without
// presenting.
CHLXResult CHLXGame::OnEraseBackground(kit::EventRecord* pEvent, bool& ref_bHandled)
{
    // If present leads back here, the nested call returns at once instead of presenting again.
    static bool s_bInside = false;
    ref_bHandled = true;
    if (s_bInside) {
        return HLX_SUCCESS();
    }
    if (!IsReady()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    if (pEvent == nullptr) {
        return HLX_RESULT(HLX_ERR_NULL);
    }
    s_bInside = true;
    m_pWindow->present();
    s_bInside = false;
    ref_bHandled = false;
    return HLX_SUCCESS();
}

// Decides whether a close request may go through. With no quit pending, the first request is
// refused and flagged in m_bCloseRequested, unless a level change is under way. Once the quit
// question is up each request counts, and the second one allows the close: counter 1 is refused,
// counter 2 is allowed. A hidden window or a paused game always closes. When not ready it returns
// an error with the close allowed.
CHLXResult CHLXGame::OnCloseRequest(kit::EventRecord* pEvent, bool& ref_bAllowClose)
{
    ref_bAllowClose = true;
    if (!IsReady()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    if (pEvent == nullptr) {
        return HLX_RESULT(HLX_ERR_NULL);
    }
    if (m_pWindow->isQuitRequested() || m_bQuitPromptOpen) {
        // A second press while the quit question is up closes the window.
        ++m_uiCloseRequestsSincePrompt;
        ref_bAllowClose = m_bQuitPromptOpen && m_uiCloseRequestsSincePrompt >= 2;
    } else {
        // The counter restarts each time a fresh request is refused.
        m_uiCloseRequestsSincePrompt = 0;
        ref_bAllowClose = false;
        m_bCloseRequested = true;
        if (m_bLevelChangeInProgress) {
            ref_bAllowClose = true;
            m_bCloseRequested = false;
        }
    }
    if (!m_pWindow->isVisible() || m_bPaused) {
        ref_bAllowClose = true;
    }
    return HLX_SUCCESS();
}

// Raises the quit question instead of closing; ref_bClosed stays true only when the game is not
// ready. On the splash, title, game over or an unknown level it skips the question, sets
// m_bQuitConfirmed and returns HLX_ALERT_SHUTDOWN_PENDING. Otherwise it answers an open message
// with quit, or opens a yes/no panel.
CHLXResult CHLXGame::OnClose(bool& ref_bClosed, bool)
{
    m_bCloseRequested = false;
    ref_bClosed = true;
    if (!IsReady()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    // A quit already requested or a question already pending leaves everything as it is.
    if (m_pWindow->isQuitRequested() || m_bQuitPromptOpen) {
        ref_bClosed = false;
        return HLX_SUCCESS();
    }
    // Set before any branch so that later close requests count toward the second press.
    m_bQuitPromptOpen = true;
    const std::int32_t level = m_iCurrentGameLevel;
    if (!IsKnownGameLevel(level) || level == HLX_LEVEL_SPLASH || level == HLX_LEVEL_TITLE ||
        level == HLX_LEVEL_GAME_OVER) {
        ref_bClosed = false;
        m_bQuitConfirmed = true;
        return HLX_RESULT(HLX_ALERT_SHUTDOWN_PENDING);
    }
    ref_bClosed = false;
    std::uint32_t now = 0;
    if (GetGameTimeInMsec(now).IsError()) {
        return HLX_RESULT(HLX_ALERT_SHUTDOWN_PENDING);
    }
    if (m_bOverlayMessageOpen) {
        // Another message is up: the close counts as the answer "quit".
        return OnHLXScreenOverlayMessageButtonActivation(HLX_BUTTON_QUIT);
    }
    // The system pointer is shown for the panel while the drawn cursor is left as it is.
    if (m_pCursorSprite != nullptr && !CurrentPlayerPrefersSystemPointer()) {
        ShowSystemPointer(true, true);
    }
    const CHLXResult opened = HLXScreenOverlayMessage({.text = HLX_QUIT_PROMPT_TEXT,
                                                       .uiStartTimeInMsec = now,
                                                       .panel = HLXOverlayPanel::Large,
                                                       .uiFirstButtonID = HLX_BUTTON_YES,
                                                       .uiSecondButtonID = HLX_BUTTON_NO});
    if (opened.IsError()) {
        // Cleared on failure so the next close tries to open the question again.
        m_bQuitPromptOpen = false;
    }
    return opened;
}

// Switches between full screen and a window while the game is paused. A running game is paused
// first and resumed at the end, and a failed pause aborts before anything changes. m_bFullScreen
// is read back from the window rather than taken from the request.
CHLXResult CHLXGame::ToggleFullScreen(bool bFullScreenWanted)
{
    if (!IsReady()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    const bool wasPaused = m_bPaused;
    const bool wasFullScreen = m_pWindow->isFullScreen();
    CHLXResult result = HLX_SUCCESS();
    if (!wasPaused) {
        result = Pause(false, false);
        if (result.IsError()) {
            return result;
        }
    }
    // The kit rebuilds the device; give it time before drawing again.
    m_pWindow->setFullScreen(bFullScreenWanted);
    m_bFullScreen = m_pWindow->isFullScreen();
    kit::Clock::sleep(kFullScreenSwitchWaitInMsec);

    const kit::DesktopMode desktop = m_pWindow->desktopMode();
    // A desktop smaller than the minimum cannot hold the window, so the game returns to full
    // screen and m_bCannotGoWindowed is set; nothing here clears it.
    if (!m_bFullScreen &&
        (desktop.width < HLX_MIN_WINDOWED_DESKTOP_WIDTH || desktop.height < HLX_MIN_WINDOWED_DESKTOP_HEIGHT)) {
        m_pWindow->setFullScreen(true);
        m_bFullScreen = m_pWindow->isFullScreen();
        m_bCannotGoWindowed = true;
    }
    // The desktop size is recorded when windowed, or when held in full screen because windowed
    // mode is refused.
    if (!m_bFullScreen || m_bCannotGoWindowed) {
        m_iDesktopWidth = desktop.width;
        m_iDesktopHeight = desktop.height;
    }

    if (CHLXPlayer* player = GetCurrentPlayer()) {
        player->m_CurrentGame.SetFlag(HLX_SCORE_FLAG_FULL_SCREEN, m_bFullScreen);
    }
    // Fonts are reloaded and m_bGraphicsReloaded is set only when the mode actually changed. A
    // load failure is kept, but the resume still runs.
    if (m_bFullScreen != wasFullScreen) {
        m_bGraphicsReloaded = true;
        result.KeepFirstError(LoadFonts());
    }
    // Once the screen saver has been seen enabled, it is turned on again whenever the game is
    // windowed and kept off in full screen.
    if (kit::Window::isScreenSaverEnabled()) {
        m_bScreenSaverWasActive = true;
    }
    m_pWindow->setScreenSaverEnabled(!m_bFullScreen && m_bScreenSaverWasActive);
    if (!wasPaused) {
        result.KeepFirstError(Resume());
    }
    return result;
}

// Records the system pointer shape and hands it to the kit. It does nothing while the drawn cursor
// is in use and the player does not prefer the system pointer.
void CHLXGame::SetSystemPointerShape(kit::CursorShape shape)
{
    if (m_pCursorSprite != nullptr && !CurrentPlayerPrefersSystemPointer()) {
        return;
    }
    m_eSystemCursor = shape;
    m_bHasSystemCursor = true;
    if (m_pInput != nullptr) {
        kit::Input::setSystemCursor(shape);
    }
}

// Sets the cursor pose and returns false for the current type or one above kCursorLastType. With
// the system pointer, only the arrow and the resize types pick a shape, and the result follows
// m_bHasSystemCursor. With the drawn cursor every type in range is taken: the turned and
// upside-down poses rotate or mirror the sprite and shift the hot spot, and the others return it
// upright. Taking a type sets m_bCursorChangePending.
bool CHLXGame::SetCursorShape(std::uint32_t uiCursorType)
{
    if (uiCursorType == m_uiCursorType || uiCursorType > kCursorLastType) {
        return false;
    }
    bool taken = false;
    if (m_pCursorSprite == nullptr || CurrentPlayerPrefersSystemPointer()) {
        switch (uiCursorType) {
        case kCursorArrow:
            m_eSystemCursor = kit::CursorShape::Arrow;
            m_bHasSystemCursor = true;
            break;
        case kCursorVerticalResize:
        case kCursorHorizontalResize:
            // The kit offers no resize arrows: the nearest shape that says "move" is the hand.
            m_eSystemCursor = kit::CursorShape::Hand;
            m_bHasSystemCursor = true;
            break;
        default:
            break;
        }
        taken = m_bHasSystemCursor;
    } else {
        CHLXSprite2D& cursor = *m_pCursorSprite;
        m_iCursorHotSpotOffsetX = 0;
        m_iCursorHotSpotOffsetY = 0;
        const int w = static_cast<int>(cursor.m_uiFrameWidth);
        const int h = static_cast<int>(cursor.m_uiFrameHeight);
        float rotation = 0.0f;
        bool mirrorX = false;
        bool mirrorY = false;
        switch (uiCursorType) {
        case kCursorPoseTurnedLeft:
            // Hot-spot offsets for a 16 by 32 frame: turned left gives (8, -8), upside down (0,
            // -32), turned right (-24, -8).
            m_iCursorHotSpotOffsetX = (h - w) / 2;
            m_iCursorHotSpotOffsetY = -(h - w) / 2;
            rotation = 90.0f;
            mirrorX = true;
            break;
        case kCursorPoseUpsideDown:
            m_iCursorHotSpotOffsetY = -h;
            mirrorY = true;
            break;
        case kCursorPoseTurnedRight:
            m_iCursorHotSpotOffsetX = -(w + h) / 2;
            m_iCursorHotSpotOffsetY = -(h - w) / 2;
            rotation = 270.0f;
            break;
        default:
            break;
        }
        // Rotation and both mirror bits are written for every pose, so nothing of the previous
        // pose remains.
        cursor.ResetBaseRotationCCWAboutZInDegrees(rotation, false);
        cursor.m_ucFlagsB = static_cast<std::uint8_t>(
            (cursor.m_ucFlagsB & ~(HLX_FLAG_B_MIRROR_HORIZONTAL | HLX_FLAG_B_MIRROR_VERTICAL)) |
            (mirrorX ? HLX_FLAG_B_MIRROR_HORIZONTAL : 0) | (mirrorY ? HLX_FLAG_B_MIRROR_VERTICAL : 0));
        taken = true;
    }
    if (taken) {
        m_uiCursorType = uiCursorType;
        m_bCursorChangePending = true;
    }
    return taken;
}

// Shows or hides the system pointer through the kit. Unless the player prefers the system pointer
// or bLeaveDrawnCursor is set, the drawn cursor gets the opposite visibility. Hiding the system
// pointer outside the menu also shows the mirror cursor. Without an input object nothing happens.
void CHLXGame::ShowSystemPointer(bool bShow, bool bLeaveDrawnCursor)
{
    if (m_pInput == nullptr) {
        return;
    }
    kit::Input::showSystemPointer(bShow);
    if (CurrentPlayerPrefersSystemPointer() || bLeaveDrawnCursor) {
        return;
    }
    const auto setShown = [](CHLXSprite2D* pSprite, bool bShown) {
        if (pSprite != nullptr) {
            pSprite->m_ucFlagsA = static_cast<std::uint8_t>(bShown ? (pSprite->m_ucFlagsA | HLX_FLAG_A_VISIBLE)
                                                                   : (pSprite->m_ucFlagsA & ~HLX_FLAG_A_VISIBLE));
        }
    };
    setShown(m_pCursorSprite, !bShow);
    if (!bShow && m_iCurrentGameLevel != HLX_LEVEL_MENU) {
        setShown(m_pMirrorCursorSprite, true);
    }
}

// Returns to the pointer the player uses: either the drawn cursor made visible with the system
// pointer hidden, or the system pointer shown through ShowSystemPointer.
void CHLXGame::RestoreGameCursor()
{
    if (m_pCursorSprite != nullptr && !CurrentPlayerPrefersSystemPointer()) {
        if (m_pInput != nullptr) {
            kit::Input::showSystemPointer(false);
        }
        m_pCursorSprite->m_ucFlagsA = static_cast<std::uint8_t>(m_pCursorSprite->m_ucFlagsA | HLX_FLAG_A_VISIBLE);
    } else {
        ShowSystemPointer(true, false);
    }
}

// OnMouseWheelChange tests for a zero dragged-sprite ID, so after this call the wheel no longer
// changes any depth.
void CHLXGame::EndMouseDrag()
{
    m_uiDraggedSpriteID = 0;
    m_iDragOffsetX = 0;
    m_iDragOffsetY = 0;
    RestoreGameCursor();
    m_dragLocation = CHLXLocation4D();
}
