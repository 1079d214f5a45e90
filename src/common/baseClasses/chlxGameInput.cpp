// CHLXGame: the framework's side of input: keys to action identifiers, the wheel, close requests
// and the quit decision, the system pointer and the end of a mouse drag. Clicks belong to the game.
#include "chlxGame.h"

#include "hlxToDo.h"

#include "kit/Input.h"
#include "kit/Window.h"

namespace {
struct SHLXKeyAction {
    std::uint32_t uiKey;
    std::uint32_t uiAction;
};

// Keys while an overlay message is open (no name being typed).
constexpr SHLXKeyAction kOverlayKeys[] = {
    {kit::KeyReturn, HLX_BUTTON_CONTINUE}, {'C', HLX_BUTTON_CONTINUE}, {'G', HLX_BUTTON_5555_011C},
    {'N', HLX_BUTTON_NO},                  {'O', HLX_BUTTON_OK},       {'S', HLX_BUTTON_SKIP},
    {'Y', HLX_BUTTON_YES},
};

// Keys with no overlay message open (digits are handled before this table).
constexpr SHLXKeyAction kPlainKeys[] = {
    {kit::KeyUp, HLX_KEY_UP},       {'N', HLX_KEY_UP},        {'U', HLX_KEY_UP},
    {kit::KeyLeft, HLX_KEY_LEFT},   {'L', HLX_KEY_LEFT},      {'W', HLX_KEY_LEFT},
    {kit::KeyRight, HLX_KEY_RIGHT}, {'E', HLX_KEY_RIGHT},     {'R', HLX_KEY_RIGHT},
    {kit::KeyDown, HLX_KEY_DOWN},   {'D', HLX_KEY_DOWN},      {'S', HLX_KEY_DOWN},
    {'H', HLX_KEY_HOME},            {kit::KeyHome, HLX_KEY_HOME}, {kit::KeyReturn, HLX_KEY_ENTER},
};

std::uint32_t LookUpKey(const SHLXKeyAction* table, std::size_t count, std::uint32_t key)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (table[i].uiKey == key) {
            return table[i].uiAction;
        }
    }
    return 0;
}
} // namespace

CHLXResult CHLXGame::OnMouseButtonDown(kit::EventRecord* pEvent, std::int32_t iLevel)
{
    return HLX_RESULT(HLX_ERR_NOT_IMPLEMENTED);
}

CHLXResult CHLXGame::OnMouseButtonUp(kit::EventRecord* pEvent, std::int32_t iLevel)
{
    return HLX_RESULT(HLX_ERR_NOT_IMPLEMENTED);
}

CHLXResult CHLXGame::OnMouseMove(kit::EventRecord* pEvent, std::int32_t iLevel)
{
    return HLX_RESULT(HLX_ERR_NOT_IMPLEMENTED);
}

CHLXResult CHLXGame::OnKeyPress(kit::EventRecord* pEvent, std::int32_t iLevel, std::uint32_t& ref_uiAction,
                                bool bActNow)
{
    ref_uiAction = 0;
    if (pEvent == nullptr) {
        return HLX_RESULT(HLX_ERR_NULL);
    }
    const std::uint32_t key = pEvent->kitKey;

    if (key == kit::KeyEscape) {
        EndMouseDrag();
        if (m_bOverlayMessageOpen) {
            return PlaySoundEffect(11, 50);
        }
        ref_uiAction = HLX_BUTTON_QUIT;
        if (bActNow && m_pWindow != nullptr) {
            m_pWindow->postCloseRequest();
        }
        return HLX_SUCCESS();
    }
    // Minimising a full-screen game with the system's task-switch keys is left to the desktop.

    if (m_bOverlayMessageOpen) {
        // Typing a player name and pressing the overlay's buttons come with overlay messages.
        ref_uiAction = LookUpKey(kOverlayKeys, std::size(kOverlayKeys), key);
        return HLX_SUCCESS();
    }
    if (key >= '0' && key <= '9') {
        ref_uiAction = HLX_KEY_DIGIT_0 + (key - '0');
    } else if (key == kit::KeySpace) {
        EndMouseDrag();
    } else {
        ref_uiAction = LookUpKey(kPlainKeys, std::size(kPlainKeys), key);
    }
    return HLX_SUCCESS();
}

CHLXResult CHLXGame::OnMouseWheelChange(kit::EventRecord* pEvent)
{
    if (!IsReady()) {
        return HLX_SUCCESS();
    }
    if (pEvent == nullptr) {
        return HLX_RESULT(HLX_ERR_NULL);
    }
    // Moving a dragged sprite in depth comes with sprites in the sprite manager; nothing is dragged yet.
    return HLX_SUCCESS();
}

CHLXResult CHLXGame::OnEraseBackground(kit::EventRecord* pEvent, bool& ref_bHandled)
{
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

CHLXResult CHLXGame::OnClose(bool& ref_bClosed, bool bPlaySceneActive)
{
    m_bCloseRequested = false;
    ref_bClosed = true;
    if (!IsReady()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    if (m_pWindow->isQuitRequested() || m_bQuitPromptOpen) {
        ref_bClosed = false;
        return HLX_SUCCESS();
    }
    m_bQuitPromptOpen = true;
    const std::int32_t level = m_iCurrentGameLevel;
    if (IsKnownGameLevel(level) && level != HLX_LEVEL_SPLASH && level != HLX_LEVEL_TITLE &&
        level != HLX_LEVEL_GAME_OVER) {
        ref_bClosed = false;
        std::uint32_t now = 0;
        if (GetGameTimeInMsec(now).IsError()) {
            return HLX_RESULT(HLX_ALERT_SHUTDOWN_PENDING);
        }
        // The question "Are you sure you want to quit?" is an overlay message; until overlay
        // messages exist the game cannot ask it, and says so instead of quitting unasked.
        m_bQuitPromptOpen = false;
        return HLX_RESULT(HLX_ERR_NOT_IMPLEMENTED);
    }
    ref_bClosed = false;
    m_bQuitConfirmed = true;
    return HLX_RESULT(HLX_ALERT_SHUTDOWN_PENDING);
}

void CHLXGame::ShowSystemPointer(bool bShow, bool bLeaveDrawnCursor)
{
    if (m_pInput != nullptr) {
        kit::Input::showSystemPointer(bShow);
    }
    // Showing and hiding the drawn cursor sprites comes with them.
}

void CHLXGame::RestoreGameCursor()
{
    if (m_pCursorSprite == nullptr || CurrentPlayerPrefersSystemPointer()) {
        ShowSystemPointer(true, false);
    }
}

void CHLXGame::EndMouseDrag()
{
    m_uiDraggedSpriteID = 0;
    m_iDragOffsetX = 0;
    m_iDragOffsetY = 0;
    RestoreGameCursor();
}
