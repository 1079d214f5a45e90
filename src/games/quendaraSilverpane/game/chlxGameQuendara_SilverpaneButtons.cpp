// CHLXGame_Quendara_Silverpane: the game's answer to an overlay button, clicked or typed. Every
// overlay answer of every screen comes through here; the screens' own steps (play states, the
// play-mode question, the change-player buttons) are added to this operation as they are built.
#include "chlxGameQuendara_Silverpane.h"

#include "hlxOverlayDefines.h"

CHLXResult CHLXGame_Quendara_Silverpane::OnHLXScreenOverlayMessageButtonActivation(std::uint32_t uiButtonID)
{
    if (!IsReady()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    ClearGraphicsReloaded();
    SetScreenHoldsPause(false);
    // A key for a button the open overlay does not show does nothing; Continue is taken by every panel.
    if (uiButtonID != HLX_BUTTON_CONTINUE && FindOverlaySprite(uiButtonID) == nullptr) {
        return HLX_SUCCESS();
    }
    if (IsNameEntryActive()) {
        // Only the two mode buttons confirm a name; the framework closes the panel when it is taken.
        bool accepted = false;
        return ConfirmUsernameFromUser(uiButtonID, accepted);
    }
    return CHLXGame::OnHLXScreenOverlayMessageButtonActivation(uiButtonID);
}
