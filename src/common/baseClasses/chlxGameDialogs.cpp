// CHLXGame: the standard dialogs on overlay messages: the pause panel, the options panel with its
// sliders and check boxes, the player-name entry and its confirmation, the delete confirmation,
// and the loading screen drawn while a scene is prepared.
#include "chlxGame.h"

#include "chlxSpriteManager.h"
#include "hlxOverlayDefines.h"

#include "kit/Clock.h"
#include "kit/Input.h"
#include "kit/MusicStream.h"
#include "kit/Window.h"

#include <algorithm>

namespace {
// Each options control gets its own depth, one apart, so the four copies never share a z on the
// overlay: the two sliders take the first two and the two check boxes the next two.
constexpr float kMusicSliderDepth = 32223.0f;
constexpr float kSoundSliderDepth = 32224.0f;
constexpr float kFullScreenBoxDepth = 32225.0f;
constexpr float kPointerBoxDepth = 32226.0f;
// Frame numbers set on a check-box copy to match the state it shows; ShowOptionsControls and
// UpdatePointerCheckBox choose between them.
constexpr std::uint32_t kCheckBoxUnchecked = 0;
constexpr std::uint32_t kCheckBoxChecked = 1;
// Used both for the caption drawn in the name box and for the overlay's own text, so the typed
// name and the prompt are drawn at the same size.
constexpr int kNameEntryFontSize = 20;
// Volumes passed to PlaySoundEffect: the refused sound plays for a rejected name, the loading
// sound at each due tick of the progress screen.
constexpr int kRefusedSoundVolume = 100;
constexpr int kLoadingSoundVolume = 75;
// Packed colour and letter spacing handed to DrawString for the loading caption.
constexpr std::uint32_t kLoadingTextColor = 0xFFFADBAFu;
constexpr float kLoadingTextSpacing = 2.0f;
// All measured down from the iY given to UpdateLoadingProgressScreen: the caption sits 20 pixels
// above it, and the bar runs from iY + 20 to iY + 40.
constexpr int kLoadingTextRise = 20;
constexpr int kLoadingBarTop = 20;
constexpr int kLoadingBarBottom = 40;
// Red, green and blue fractions passed as the three colour arguments of DrawRectangleOnScreen: the
// first for the outline, the second for the fill.
constexpr float kLoadingOutline[3] = {0.50196f, 0.10667f, 0.10667f};
constexpr float kLoadingBar[3] = {0.69020f, 0.14667f, 0.14667f};
// The change-player panel: its heading column, button row and name plates.
constexpr int kChangePlayerColumnX = 186;
constexpr int kChangePlayerColumnY = 88;
constexpr int kChangePlayerColumnWidth = 424;
// The Continue and Delete buttons move to the "WithoutNew" positions when there is no room for
// another player and the New button is left out.
constexpr int kChangePlayerButtonRowY = 463;
constexpr int kChangePlayerContinueX = 504;
constexpr int kChangePlayerContinueXWithoutNew = 473;
constexpr int kChangePlayerNewX = 143;
constexpr int kChangePlayerDeleteX = 324;
constexpr int kChangePlayerDeleteXWithoutNew = 293;
// A plate for slot s is placed at y = 32 * s + 63, so slot 1 lands at 95 and slot 3 at 159.
constexpr int kChangePlayerPlateX = 198;
constexpr int kChangePlayerPlateStep = 32;
constexpr int kChangePlayerPlateTop = 63;
// Caption inset inside a plate; the caption width is the plate's frame width less twice the x
// inset, for example a 300-pixel plate leaves 272.
constexpr int kPlateCaptionX = 14;
constexpr int kPlateCaptionY = 4;
// Set only while the active player's plate is laid out, then put back to white.
constexpr std::uint32_t kCurrentPlayerNameColor = 0xFFFFE080u; // warm gold on the plate

// A copy that shows a prototype at a fixed place and depth (options controls). The sliders show
// the player's volumes by themselves when they are drawn (their picture is cut by the level).
CHLXResult InsertControlCopy(CHLXSpriteManager& ref_manager, CHLXSprite2D* pPrototype, std::uint32_t uiID, float fX,
                             float fY, float fZ, std::uint32_t uiTimeInMsec)
{
    // Positions the prototype itself and then copies it, so the prototype keeps this place and
    // depth afterwards.
    if (pPrototype == nullptr) {
        return HLX_RESULT(HLX_ERR_NULL);
    }
    CHLXResult result = pPrototype->SetPosition(fX, fY, fZ, uiTimeInMsec);
    if (result.IsError()) {
        return result;
    }
    // Out-parameters that the manager fills in; this helper does not look at them.
    bool sameZ = false;
    bool collided = false;
    return ref_manager.InsertSpriteAsCopy(pPrototype, uiTimeInMsec, false, 0, uiID, sameZ, collided, false, false,
                                          false, false, false);
}

} // namespace

// Does nothing when an overlay is already open, so a second pause request does not stack a second
// panel; the panel also pauses the music.
CHLXResult CHLXGame::OpenIsPausedScreenOverlayMessage()
{
    if (m_bOverlayMessageOpen) {
        return HLX_SUCCESS();
    }
    std::uint32_t now = 0;
    const CHLXResult timed = GetGameTimeInMsec(now);
    if (timed.IsError()) {
        return timed;
    }
    return HLXScreenOverlayMessage({.text = HLX_PAUSE_PANEL_TEXT,
                                    .uiStartTimeInMsec = now,
                                    .panel = HLXOverlayPanel::ExtraLarge,
                                    .uiFirstButtonID = HLX_BUTTON_5555_011C,
                                    .uiSecondButtonID = HLX_BUTTON_MAIN_MENU,
                                    .bPauseTheMusic = true});
}

// ---- Options ------------------------------------------------------------------------------------------

CHLXResult CHLXGame::OpenOptionsScreenOverlayMessage(const std::string& panelPicture)
{
    // Same guard as the pause panel: an open overlay is left untouched and success is returned.
    if (m_bOverlayMessageOpen) {
        return HLX_SUCCESS();
    }
    std::uint32_t now = 0;
    CHLXResult result = GetGameTimeInMsec(now);
    if (result.IsError()) {
        return result;
    }
    // During a play level, Main Menu moves to the in-level x and a Continue button is added beside
    // it; the first element then does not present, so the panel and Continue appear together when
    // the second one presents.
    const bool levelInProgress = HLXIsPlayLevel(m_iCurrentGameLevel);
    HLXOverlayLayoutElement panel;
    panel.picture = panelPicture;
    panel.iButtonID = static_cast<std::int32_t>(HLX_BUTTON_MAIN_MENU);
    panel.iButtonX = levelInProgress ? HLX_OPTIONS_MAIN_MENU_X_IN_LEVEL : HLX_OPTIONS_MAIN_MENU_X;
    panel.iButtonY = HLX_OPTIONS_BUTTON_ROW_Y;
    // Only the first element starts a new overlay and clears its sprites; the Continue element and
    // the controls join that overlay.
    result = HLXScreenOverlayMessagesWithLayoutControl(panel, {.uiStartTimeInMsec = now,
                                                               .bNewOverlay = true,
                                                               .bPresentNow = !levelInProgress,
                                                               .bClearOverlaySprites = true});
    if (result.IsSuccess() && levelInProgress) {
        HLXOverlayLayoutElement resume;
        resume.iButtonID = static_cast<std::int32_t>(HLX_BUTTON_CONTINUE);
        resume.iButtonX = HLX_OPTIONS_CONTINUE_X;
        resume.iButtonY = HLX_OPTIONS_BUTTON_ROW_Y;
        result = HLXScreenOverlayMessagesWithLayoutControl(resume, {.uiStartTimeInMsec = now, .bPresentNow = true});
    }
    if (result.IsSuccess()) {
        // The controls are inserted only after the panel succeeded, so they are never shown on a
        // panel that failed to open.
        result = ShowOptionsControls(now);
    }
    return result;
}

CHLXResult CHLXGame::ShowOptionsControls(std::uint32_t uiTimeInMsec)
{
    // The manager receives the copies; without it nothing can be inserted.
    if (m_pSpriteManager == nullptr) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    // The copies join the overlay's list while it is open.
    CHLXSpriteManager& manager = *m_pSpriteManager;
    const float sliderX = static_cast<float>(HLX_OPTIONS_SLIDER_X);
    const float boxX = static_cast<float>(HLX_OPTIONS_CHECK_BOX_X);
    // The four insertions are chained: the first failure stops the rest, leaving the controls
    // inserted up to that point.
    CHLXResult result =
        InsertControlCopy(manager, m_overlayButtons.Get(HLX_BUTTON_0000_057_A), HLX_BUTTON_0000_057_A, sliderX,
                          static_cast<float>(HLX_OPTIONS_MUSIC_SLIDER_Y), kMusicSliderDepth, uiTimeInMsec);
    if (result.IsSuccess()) {
        result = InsertControlCopy(manager, m_overlayButtons.Get(HLX_BUTTON_0000_057_B), HLX_BUTTON_0000_057_B, sliderX,
                                   static_cast<float>(HLX_OPTIONS_SOUND_SLIDER_Y), kSoundSliderDepth, uiTimeInMsec);
    }
    if (result.IsSuccess()) {
        result =
            InsertControlCopy(manager, m_overlayButtons.Get(HLX_BUTTON_0000_056_A), HLX_BUTTON_0000_056_A, boxX,
                              static_cast<float>(HLX_OPTIONS_FULL_SCREEN_BOX_Y), kFullScreenBoxDepth, uiTimeInMsec);
        // The frame is set on what FindOverlaySprite returns for the ID just inserted; if nothing
        // is found, the box keeps the frame it already had.
        if (CHLXSprite2D* pBox = FindOverlaySprite(HLX_BUTTON_0000_056_A)) {
            pBox->SetFrameNumber(m_bFullScreen ? kCheckBoxChecked : kCheckBoxUnchecked);
        }
    }
    if (result.IsSuccess()) {
        result = InsertControlCopy(manager, m_overlayButtons.Get(HLX_BUTTON_0000_056_B), HLX_BUTTON_0000_056_B, boxX,
                                   static_cast<float>(HLX_OPTIONS_POINTER_BOX_Y), kPointerBoxDepth, uiTimeInMsec);
        // This does more than tick the box: it also switches between the drawn and the system
        // pointer.
        UpdatePointerCheckBox(FindOverlaySprite(HLX_BUTTON_0000_056_B));
    }
    return result;
}

void CHLXGame::UpdatePointerCheckBox(CHLXSprite2D* pCheckBox)
{
    // The drawn pointer needs both the player's preference and a cursor sprite; with no cursor
    // sprite the system pointer is used and the box shows unchecked even if the player prefers the
    // drawn one.
    const bool drawnPointer = !CurrentPlayerPrefersSystemPointer() && m_pCursorSprite != nullptr;
    if (pCheckBox != nullptr) {
        pCheckBox->SetFrameNumber(drawnPointer ? kCheckBoxChecked : kCheckBoxUnchecked);
    }
    if (drawnPointer) {
        RestoreGameCursor();
        return;
    }
    // The arrow is recorded as pending here; only the pointer's visibility is changed straight
    // away.
    m_eSystemCursor = kit::CursorShape::Arrow;
    m_bHasSystemCursor = true;
    m_bCursorChangePending = true;
    if (m_pInput != nullptr) {
        kit::Input::showSystemPointer(true);
    }
    // Clears just the visibility bit of both cursor sprites and leaves their other flags as they
    // were.
    for (CHLXSprite2D* pPointer : {m_pCursorSprite, m_pMirrorCursorSprite}) {
        if (pPointer != nullptr) {
            pPointer->m_ucFlagsA = static_cast<std::uint8_t>(pPointer->m_ucFlagsA & ~HLX_FLAG_A_VISIBLE);
        }
    }
}

// Maps a pointer x to a volume of 0 to 100: for example, a 200-pixel slider whose clamped offset d
// comes to 50 gives 50 * 100 / 200 = 25.
int CHLXGame::VolumeFromSliderPointer(int iPointerX, int iSliderWidth)
{
    // A width of zero or less gives volume 0 instead of dividing by zero.
    if (iSliderWidth <= 0) {
        return 0;
    }
    // The clamp keeps d between the zero mark and the slider width, so the result never goes above
    // 100.
    const int d = std::clamp((iPointerX - HLX_OPTIONS_SLIDER_X) * HLX_OPTIONS_SLIDER_SPAN / iSliderWidth,
                             HLX_OPTIONS_SLIDER_ZERO_PIXELS, iSliderWidth);
    // Any position at or left of the zero mark reads as silence.
    return d <= HLX_OPTIONS_SLIDER_ZERO_PIXELS ? 0 : d * 100 / iSliderWidth;
}

CHLXResult CHLXGame::SetVolumeFromOptionsSlider(std::uint32_t uiSliderID, int iPointerX)
{
    if (!IsReady()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    // Only the two slider IDs are accepted; any other ID is out of range.
    const bool music = uiSliderID == HLX_BUTTON_0000_057_A;
    if (!music && uiSliderID != HLX_BUTTON_0000_057_B) {
        return HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
    }
    // Prefers the copy on the open overlay and falls back to the prototype; only its frame width
    // is needed.
    CHLXSprite2D* pSlider = FindOverlaySprite(uiSliderID);
    if (pSlider == nullptr) {
        pSlider = m_overlayButtons.Get(uiSliderID);
    }
    if (pSlider == nullptr) {
        return HLX_RESULT(HLX_ERR_NULL);
    }
    const int volume = VolumeFromSliderPointer(iPointerX, static_cast<int>(pSlider->m_uiFrameWidth));
    CHLXPlayer* player = GetCurrentPlayer();
    // With no current player the new volume is still heard, but it is not stored anywhere.
    if (player != nullptr) {
        (music ? player->m_CurrentGame.m_ucMusicVolume : player->m_CurrentGame.m_ucSoundEffectsVolume) =
            static_cast<std::uint8_t>(volume);
    }
    // The stream is set straight to the new value after the player's volumes are applied, so the
    // music follows the slider even when no player stored it.
    if (music) {
        ApplyPlayerVolumesToKit();
        if (m_pMusic != nullptr) {
            m_pMusic->setVolume(volume);
        }
        return HLX_SUCCESS();
    }
    // The sound slider plays a test sound at the new volume so the player hears the result at
    // once.
    ApplyPlayerVolumesToKit();
    return PlaySoundEffect(HLX_SOUND_VOLUME_TEST, volume);
}

CHLXResult CHLXGame::ToggleOptionsCheckBox(std::uint32_t uiCheckBoxID)
{
    if (!IsReady()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    if (uiCheckBoxID == HLX_BUTTON_0000_056_A) {
        // A full-screen change rebuilds the device, so the open overlay is closed and the options
        // panel is opened again, always with HLX_OPTIONS_PANEL_PICTURE.
        CHLXResult result = ToggleFullScreen(!m_bFullScreen);
        if (result.IsSuccess() && m_bOverlayMessageOpen) {
            // The device was rebuilt: the panel is painted again in the new mode.
            result = OnHLXScreenOverlayMessageButtonActivation(0);
            if (result.IsSuccess()) {
                result = OpenOptionsScreenOverlayMessage(HLX_OPTIONS_PANEL_PICTURE);
            }
        }
        return result;
    }
    // Only the two check-box IDs are accepted.
    if (uiCheckBoxID != HLX_BUTTON_0000_056_B) {
        return HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
    }
    // Flips the stored preference; with no player the box only shows the current pointer state
    // again.
    if (CHLXPlayer* player = GetCurrentPlayer()) {
        player->m_CurrentGame.SetFlag(HLX_SCORE_FLAG_SYSTEM_POINTER,
                                      !player->m_CurrentGame.IsFlagSet(HLX_SCORE_FLAG_SYSTEM_POINTER));
    }
    UpdatePointerCheckBox(FindOverlaySprite(HLX_BUTTON_0000_056_B));
    return HLX_SUCCESS();
}

// ---- Player name --------------------------------------------------------------------------------------

CHLXResult CHLXGame::GetUsernameFromUser(bool& ref_bRoomForNewPlayer)
{
    // Filled in before the readiness check, so callers learn whether there is room even when an
    // error is returned.
    ref_bRoomForNewPlayer = m_players.m_uiPlayerCount + 1 < HLX_MAX_PLAYER_SLOTS;
    if (!IsReady() || m_overlayButtons.Get(HLX_TEXT_INPUT_BOX) == nullptr) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    // Already entering a name, or no room left: nothing opens and success is returned, so callers
    // must read ref_bRoomForNewPlayer.
    if (m_bNameEntryActive || !ref_bRoomForNewPlayer) {
        return HLX_SUCCESS();
    }
    // A new entry drops any earlier offer to start a changed profile afresh.
    m_strAfreshOfferedName.clear();
    return OpenNameEntry(HLX_NAME_ENTRY_TEXT, "");
}

CHLXResult CHLXGame::OpenNameEntry(const std::string& text, const std::string& typedName)
{
    // The text-box prototype carries the typed name only while the overlay is being built; it is
    // cleared again once the overlay has been asked for.
    CHLXSprite2D* pBox = m_overlayButtons.Get(HLX_TEXT_INPUT_BOX);
    if (pBox == nullptr) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    // Marked active before the overlay opens and set back to false if opening fails, so a failed
    // panel never leaves entry active.
    m_bNameEntryActive = true;
    m_strEnteredName.clear();
    pBox->m_description = typedName; // the box's copy starts with it
    pBox->m_uiNameShownLength = 0;   // the caption is the typed text alone
    CHLXResult result =
        pBox->SetUpForBlitOfDescriptionString(HLX_NAME_ENTRY_TEXT_OFFSET_X, HLX_NAME_ENTRY_TEXT_OFFSET_Y, true, 0,
                                              kNameEntryFontSize, -1, false, false, false);
    std::uint32_t now = 0;
    if (result.IsSuccess()) {
        result = GetGameTimeInMsec(now);
    }
    if (result.IsSuccess()) {
        // The untimed and timed buttons are the two ways to confirm the name; the box is shown as
        // the panel's illustration.
        result = HLXScreenOverlayMessage({.text = text,
                                          .uiStartTimeInMsec = now,
                                          .panel = HLXOverlayPanel::ExtraLarge,
                                          .bCentred = false,
                                          .iFontSize = kNameEntryFontSize,
                                          .uiFirstButtonID = HLX_BUTTON_UNTIMED,
                                          .uiSecondButtonID = HLX_BUTTON_TIMED,
                                          .pIllustration = pBox});
    }
    pBox->m_description.clear();
    if (result.IsError()) {
        m_bNameEntryActive = false;
    }
    return result;
}

// Three answers: a profile changed outside the game records the name as offered afresh, an
// unreadable one names its file, and any other failure gives the generic refusal.
CHLXResult CHLXGame::AnswerProfileThatCannotBeTakenUp(const CHLXResult& profile)
{
    // The panel is opened again with the reason above the name, which stays in the box.
    const std::string name = m_strEnteredName;
    std::string why;
    if (profile.Equals(HLX_ERR_FILE_OPEN)) {
        m_strAfreshOfferedName = name;
        why = name + HLX_PROFILE_ALTERED_TEXT;
    } else if (profile.Equals(HLX_ERR_READ)) {
        why = name + HLX_PROFILE_UNREADABLE_TEXT + name + HLX_PLAYER_FILE_EXTENSION + ".";
    } else {
        why = HLX_PROFILE_NAME_REFUSED_TEXT;
    }
    // The sound plays first, then the open panel is closed and the entry opened again with the
    // reason; KeepFirstError reports the earliest failure while the later steps still run.
    CHLXResult result = PlaySoundEffect(HLX_SOUND_REFUSED, kRefusedSoundVolume);
    // Cleared before reopening because OpenNameEntry sets the flag again itself.
    m_bNameEntryActive = false;
    result.KeepFirstError(OnHLXScreenOverlayMessageButtonActivation(0));
    result.KeepFirstError(OpenNameEntry(why + "\r\n\r\n" + HLX_NAME_ENTRY_TEXT, name));
    return result;
}

void CHLXGame::ChoosePlayMode(std::uint32_t uiButtonID)
{
    // Any button other than the untimed one counts as timed play.
    m_bTimedPlayChosen = uiButtonID != HLX_BUTTON_UNTIMED;
    if (m_pInput != nullptr) {
        kit::Input::warpPointer(kit::Input::pointerX(), kit::Input::pointerY() - HLX_NAME_CONFIRM_POINTER_LIFT);
    }
}

CHLXResult CHLXGame::ConfirmUsernameFromUser(std::uint32_t uiButtonID, bool& ref_bAccepted)
{
    ref_bAccepted = false;
    if (!IsReady()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    // Calls while entry is inactive, or with any other button, are ignored: success is returned
    // and ref_bAccepted stays false.
    if (!m_bNameEntryActive || (uiButtonID != HLX_BUTTON_UNTIMED && uiButtonID != HLX_BUTTON_TIMED)) {
        return HLX_SUCCESS();
    }
    // The name is read from the box's copy on the overlay and cut to HLX_NAME_ENTRY_MAX_KEPT
    // characters; a missing copy gives an empty name, which is refused.
    const CHLXSprite2D* pBox = FindOverlaySprite(m_uiNameEntryBoxCopyID);
    m_strEnteredName = pBox != nullptr ? pBox->m_description.substr(0, HLX_NAME_ENTRY_MAX_KEPT) : std::string();
    // An empty or duplicate name only plays the refused sound; the panel stays open for another
    // try.
    if (m_strEnteredName.empty() || IsExistingPlayerName(m_strEnteredName)) {
        return PlaySoundEffect(HLX_SOUND_REFUSED, kRefusedSoundVolume);
    }
    // A profile of this name may lie in the data folder outside the list (kept when it failed its
    // checks at loading, or left by a lost list). The player is told here, in the dialog, when it
    // cannot be taken up; one changed outside the game starts afresh when the name is confirmed
    // once more, its file kept beside the new one.
    const CHLXResult profile = m_players.CheckProfileOfNewPlayer(m_strEnteredName);
    if (profile.IsError()) {
        // Only a changed profile whose name was already offered afresh is set aside: the first
        // confirm shows the warning and records the name, and a second confirm of the same name
        // passes.
        if (!profile.Equals(HLX_ERR_FILE_OPEN) || m_strAfreshOfferedName != m_strEnteredName) {
            return AnswerProfileThatCannotBeTakenUp(profile);
        }
        std::string keptAs;
        const CHLXResult setAside = m_players.SetProfileAside(m_strEnteredName, keptAs);
        if (setAside.IsError()) {
            return AnswerProfileThatCannotBeTakenUp(setAside);
        }
    }
    // On acceptance the offer is cleared, entry ends and the mode is chosen before the button
    // closes the panel.
    m_strAfreshOfferedName.clear();
    m_bNameEntryActive = false;
    ChoosePlayMode(uiButtonID);
    const CHLXResult result = OnHLXScreenOverlayMessageButtonActivation(uiButtonID);
    if (result.IsError()) {
        return result;
    }
    // Set only after the closing activation succeeded.
    m_bModeChoicePending = true;
    ref_bAccepted = true;
    return result;
}

CHLXResult CHLXGame::LoadConfirmDeleteUserScreenOverlayMessage(std::uint32_t uiStartTimeInMsec)
{
    const CHLXPlayer* player = GetCurrentPlayer();
    // Needs a current player with a name, which goes in quotes after the prompt text.
    if (!IsReady() || player == nullptr || player->Name().empty()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    const std::string text = std::string(HLX_DELETE_PLAYER_TEXT) + "\"" + player->Name() + "\"";
    return HLXScreenOverlayMessage({.text = text,
                                    .uiStartTimeInMsec = uiStartTimeInMsec,
                                    .panel = HLXOverlayPanel::ExtraLarge,
                                    .uiFirstButtonID = HLX_BUTTON_DELETE_YES,
                                    .uiSecondButtonID = HLX_BUTTON_DELETE_NO});
}

// ---- Change player ------------------------------------------------------------------------------------

CHLXResult CHLXGame::LoadChangeUserScreenOverlayMessage()
{
    if (!IsReady()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    CHLXSprite2D* pOddPlate = m_overlayButtons.Get(HLX_BUTTON_0000_059);
    CHLXSprite2D* pEvenPlate = m_overlayButtons.Get(HLX_BUTTON_0000_058);
    // All four prototypes must exist before anything is laid out.
    if (m_overlayButtons.Get(HLX_BUTTON_NEW_PLAYER) == nullptr ||
        m_overlayButtons.Get(HLX_BUTTON_DELETE_PLAYER) == nullptr || pOddPlate == nullptr || pEvenPlate == nullptr) {
        return HLX_RESULT(HLX_ERR_NULL);
    }
    std::uint32_t now = 0;
    CHLXResult result = GetGameTimeInMsec(now);
    if (result.IsError()) {
        return result;
    }
    const std::uint32_t count = m_players.m_uiPlayerCount;
    // Same room rule as GetUsernameFromUser: count + 1 must stay below HLX_MAX_PLAYER_SLOTS.
    const bool room = count + 1 < HLX_MAX_PLAYER_SLOTS;

    HLXOverlayLayoutElement panel;
    panel.picture = HLX_CHANGE_PLAYER_PICTURE;
    panel.text = HLX_CHANGE_PLAYER_TEXT;
    panel.iTextX = kChangePlayerColumnX;
    panel.iTextY = kChangePlayerColumnY;
    panel.iColumnWidth = kChangePlayerColumnWidth;
    panel.iAreaHeight = kChangePlayerColumnWidth;
    panel.bVerticalCentre = true;
    panel.iAlignment = 2;
    panel.iButtonID = static_cast<std::int32_t>(HLX_BUTTON_CONTINUE_TO_MENU);
    panel.iButtonX = room ? kChangePlayerContinueX : kChangePlayerContinueXWithoutNew;
    panel.iButtonY = kChangePlayerButtonRowY;
    // The panel element starts a new overlay and clears its sprites; the buttons and plates join
    // it.
    result = HLXScreenOverlayMessagesWithLayoutControl(panel, {.uiStartTimeInMsec = now,
                                                               .bNewOverlay = true,
                                                               .bClearOverlaySprites = true});

    // Lays out a button-only element on the shared button row at the given x.
    const auto buttonOnly = [&](std::uint32_t uiButtonID, int iX) {
        HLXOverlayLayoutElement element;
        element.iButtonID = static_cast<std::int32_t>(uiButtonID);
        element.iButtonX = iX;
        element.iButtonY = kChangePlayerButtonRowY;
        return HLXScreenOverlayMessagesWithLayoutControl(element, {.uiStartTimeInMsec = now});
    };
    if (result.IsSuccess() && room) {
        result = buttonOnly(HLX_BUTTON_NEW_PLAYER, kChangePlayerNewX);
    }
    // Delete is offered only when there is a current player.
    if (result.IsSuccess() && GetCurrentPlayer() != nullptr) {
        result = buttonOnly(HLX_BUTTON_DELETE_PLAYER, room ? kChangePlayerDeleteX : kChangePlayerDeleteXWithoutNew);
    }
    // Walks the slots from HLX_MAX_PLAYERS down to 1 and stops at the first failure; slot 0 is
    // never read, and slot 1, the last laid out, is the one that asks for a present.
    for (std::uint32_t slot = HLX_MAX_PLAYERS; slot >= 1 && result.IsSuccess(); --slot) {
        const CHLXPlayer& player = m_players.m_aPlayers[slot];
        if (player.Name().empty()) {
            continue;
        }
        // Slots past the player count get no button ID and a blank label, so a name found there is
        // drawn as an empty plate; with a count of 3, slots 1 to 3 get HLX_BUTTON_PLAYER_1 to
        // HLX_BUTTON_PLAYER_1 + 2.
        const bool listed = slot <= count;
        const std::uint32_t id = listed ? HLX_BUTTON_PLAYER_1 + slot - 1 : 0;
        HLXOverlayLayoutElement plate;
        plate.iButtonID = 0;
        // Odd and even slots alternate between the two plate pictures.
        plate.pIllustration = slot % 2 == 1 ? pOddPlate : pEvenPlate;
        plate.uiIllustrationID = id;
        plate.illustrationLabel = listed ? player.Name() : " ";
        plate.iIllustrationX = kChangePlayerPlateX;
        plate.iIllustrationY = kChangePlayerPlateStep * static_cast<int>(slot) + kChangePlayerPlateTop;
        // The name is written on the plate (the copy takes the caption over from the picture it
        // copies); the current player's in the highlight colour.
        CHLXSprite2D& picture = *plate.pIllustration;
        // The caption is set up on the prototype before each plate is laid out, since each plate
        // borrows one of the two shared prototypes.
        picture.m_uiNameShownLength = 0;
        picture.SetUpForBlitOfDescriptionString(kPlateCaptionX, kPlateCaptionY, true, 0, HLX_FONT_20_PIXEL_HEIGHT,
                                                static_cast<int>(picture.m_uiFrameWidth) - 2 * kPlateCaptionX, false,
                                                false, false);
        picture.m_uiCaptionColor = slot == m_players.m_uiActivePlayer ? kCurrentPlayerNameColor : 0xFFFFFFFFu;
        result = HLXScreenOverlayMessagesWithLayoutControl(plate, {.uiStartTimeInMsec = now, .bPresentNow = slot == 1});
        // Put back to white so the next plate, and any later use of the prototype, starts white.
        picture.m_uiCaptionColor = 0xFFFFFFFFu;
    }
    return result;
}

// ---- Loading screen -----------------------------------------------------------------------------------

CHLXResult CHLXGame::UpdateLoadingProgressScreen(float fProgress, bool bForce, int iY, bool bShowText,
                                                 std::uint32_t uiSound, std::uint32_t uiSoundIntervalInMsec)
{
    if (!IsReady()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    std::uint32_t now = 0;
    CHLXResult result = GetGameTimeInMsec(now);
    if (result.IsError()) {
        return result;
    }
    // Sounds on a forced call or when the next sound is due; an interval of HLX_NO_TIME or
    // HLX_TIME_INDEFINITE stops further sounds until a forced call, otherwise, for example, now
    // 1000 with interval 500 gives 1500.
    if (bForce || (m_uiLoadingNextSoundTime != HLX_TIME_INDEFINITE && now >= m_uiLoadingNextSoundTime)) {
        m_uiLoadingNextSoundTime =
            (uiSoundIntervalInMsec == HLX_NO_TIME || uiSoundIntervalInMsec == HLX_TIME_INDEFINITE)
                ? HLX_TIME_INDEFINITE
                : now + uiSoundIntervalInMsec;
        if (uiSound != 0) {
            result.KeepFirstError(PlaySoundEffect(uiSound, kLoadingSoundVolume));
        }
    }
    // A first or forced call draws and presents two frames, each with the outline; later calls
    // draw one frame with the fill only.
    const bool fresh = fProgress == 0.0f || bForce;
    const int frames = fresh ? 2 : 1;
    // The bar starts a quarter of the way across and spans half the screen: on an 800-pixel screen
    // it runs from 200 to 600, the outline to 601, and progress 0.5 fills it to 400.
    const int left = m_iScreenWidth / 4;
    const float progress = std::min(fProgress, 1.0f);
    for (int frame = 0; frame < frames; ++frame) {
        if (bShowText) {
            int width = -1;
            result.KeepFirstError(DrawString(HLX_LOADING_TEXT, left, iY - kLoadingTextRise, 0, false,
                                             HLX_FONT_20_PIXEL_HEIGHT, width, kLoadingTextSpacing, kLoadingTextColor));
        }
        if (fresh) {
            result.KeepFirstError(DrawRectangleOnScreen(left, iY + kLoadingBarTop, left + m_iScreenWidth / 2 + 1,
                                                        iY + kLoadingBarBottom + 1, kLoadingOutline[0],
                                                        kLoadingOutline[1], kLoadingOutline[2], 1.0f, false, 0));
        }
        result.KeepFirstError(DrawRectangleOnScreen(
            left, iY + kLoadingBarTop, left + static_cast<int>(progress * static_cast<float>(m_iScreenWidth / 2)),
            iY + kLoadingBarBottom, kLoadingBar[0], kLoadingBar[1], kLoadingBar[2], 1.0f, true, 0));
        m_pWindow->present();
        // After the first frame of a forced call, waits HLX_OVERLAY_PRESENT_WAIT_IN_MSEC before
        // drawing the second.
        if (bForce && frame == 0) {
            kit::Clock::sleep(HLX_OVERLAY_PRESENT_WAIT_IN_MSEC);
        }
    }
    return result;
}
