// CHLXGame: construction, Initialize and Close.
#include "chlxGame.h"

#include "hlxToDo.h"

#include "kit/Audio.h"
#include "kit/Clock.h"
#include "kit/Files.h"
#include "kit/Instance.h"
#include "kit/MusicStream.h"
#include "kit/Picture.h"
#include "kit/Sample.h"
#include "kit/TextFace.h"
#include "kit/Window.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

CHLXGame::CHLXGame(const char* title, const char* contactText, const char* imageRootFolder)
{
    m_strContactText = (contactText != nullptr && contactText[0] != '\0') ? contactText : HLX_DEFAULT_CONTACT_TEXT;

    m_strTitleCopy = title != nullptr ? title : "";
    if (m_strTitleCopy.size() > HLX_MAX_TITLE_LENGTH) {
        HLX_ERROR_MESSAGE(HLX_RESULT(HLX_ERR_OUT_OF_RANGE), __FILE__, nullptr);
        m_strTitleCopy.resize(HLX_MAX_TITLE_LENGTH);
    }
    m_strTitle = m_strTitleCopy;
    m_strImageRootFolder = imageRootFolder != nullptr ? imageRootFolder : "";
    m_resultConstructor = HLX_SUCCESS();
}

CHLXGame::~CHLXGame()
{
    Close(true);
    m_strTitle.clear();
    m_strTitleCopy.clear();
    m_strContactText.clear();
}

CHLXResult CHLXGame::Initialize(int iScreenWidth, int iScreenHeight, int iColorDepth, bool bFullScreen,
                                const char* title, const char* dataFolderName, bool bUseUserDataFolder,
                                int iNonZeroSetting, int, int, int iShakeAreaWidth, int iShakeAreaHeight,
                                std::int32_t iFirstLevel, std::int32_t iLevelsCount, std::uint32_t,
                                std::uint32_t uiHintTokenSlots, std::uint32_t uiHintTokenBaseID, std::uint32_t,
                                float fHintTokenCost, int iSpriteManagerParameter, bool bSpriteManagerFlagA,
                                bool bSpriteManagerFlagB, const char* overlayBackgroundLargePath,
                                const char* overlayBackgroundExtraLargePath, int iOverlayLayoutA, int iOverlayLayoutB,
                                int iOverlayLayoutC, int iOverlayLayoutD, std::uint8_t, const char* cursorSpritePath,
                                const char* mirrorCursorSpritePath, bool bMirrorCursorHorizontally,
                                HLXLevelTestCallback pfnIsBlockEndLevel, HLXLevelValueCallback pfnLevelValue)
{
    if (iNonZeroSetting == 0) {
        return HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
    }
    const auto text = [](const char* value) { return std::string(value != nullptr ? value : ""); };
    return Initialize(HLXGameInitOptions{
        .iScreenWidth = iScreenWidth,
        .iScreenHeight = iScreenHeight,
        .iColorDepth = iColorDepth,
        .bFullScreen = bFullScreen,
        .title = text(title),
        .dataFolderName = text(dataFolderName),
        .dataFolder = bUseUserDataFolder ? HLXDataFolder::PerUser : HLXDataFolder::BesideGame,
        .iShakeAreaWidth = iShakeAreaWidth,
        .iShakeAreaHeight = iShakeAreaHeight,
        .iFirstLevel = iFirstLevel,
        .iLevelsCount = iLevelsCount,
        .uiHintTokenSlots = uiHintTokenSlots,
        .uiHintTokenBaseID = uiHintTokenBaseID,
        .fHintTokenCost = fHintTokenCost,
        .uiSpriteSettleThresholdInSlices = static_cast<std::uint32_t>(iSpriteManagerParameter),
        .bDrawHoveredSpriteLast = bSpriteManagerFlagA,
        .bDrawDraggedSpriteLast = bSpriteManagerFlagB,
        .overlayLargePicture = text(overlayBackgroundLargePath),
        .overlayExtraLargePicture = text(overlayBackgroundExtraLargePath),
        .iOverlayLargeWidth = iOverlayLayoutA,
        .iOverlayLargeHeight = iOverlayLayoutB,
        .iOverlayExtraLargeWidth = iOverlayLayoutC,
        .iOverlayExtraLargeHeight = iOverlayLayoutD,
        .cursorSpritePath = text(cursorSpritePath),
        .mirrorCursorSpritePath = text(mirrorCursorSpritePath),
        .bMirrorCursorHorizontally = bMirrorCursorHorizontally,
        .pfnIsBlockEndLevel = pfnIsBlockEndLevel,
        .pfnLevelValue = pfnLevelValue,
    });
}

CHLXResult CHLXGame::Initialize(const HLXGameInitOptions& options)
{
    // Hint tokens and title.
    m_uiHintTokenSlotsCount = options.uiHintTokenSlots;
    m_uiHintTokenBaseID = options.uiHintTokenBaseID;
    m_fHintTokenCost = options.fHintTokenCost;
    m_fHintTokenEarnings = (static_cast<float>(options.uiHintTokenSlots) - 1.0f) * options.fHintTokenCost;
    if (!options.title.empty()) {
        m_strTitle = options.title;
        m_strTitleCopy = m_strTitle.substr(0, HLX_MAX_TITLE_LENGTH);
    }

    // One copy per user. The lock lives in the data folder, so the folder is found (and made
    // on a first start) before the check; a second copy finds it already there and writes nothing.
    CHLXResult result = PrepareUserDataFolder(options.dataFolderName, options.dataFolder);
    if (result.IsSuccess()) {
        result = CheckSingleInstance();
    }
    if (!result.IsSuccess()) {
        return result;
    }
    // A save cut short by a crash or a power cut leaves its half-written temporary file behind
    // (the settings and profiles themselves are whole); this copy alone owns the folder now.
    for (const std::string& left : kit::Files::removeLeftoverTemporaries(m_strUserDataFolder)) {
        std::fprintf(stderr, "Removed the unfinished save \"%s\"\n", left.c_str());
    }

    // Clock, sound device and random seed.
    m_bSoundEnabled = static_cast<bool>(kit::Audio::open());
    m_uiRandomSeed = options.randomSeed.value_or(static_cast<std::uint32_t>(std::time(nullptr)));
    std::srand(m_uiRandomSeed);

    // Parameters.
    if (m_strTitle.empty() || options.iScreenWidth < 1 || options.iScreenHeight < 1 || options.iColorDepth < -1 ||
        options.iFirstLevel < 0 || options.iFirstLevel > HLX_MAX_FIRST_LEVEL || options.iLevelsCount < 1 ||
        options.iLevelsCount > HLX_LEVEL_LAST_PLAY || options.uiHintTokenSlots > HLX_MAX_HINT_TOKEN_SLOTS) {
        return HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
    }
    if (m_bCloseRequested || m_bQuitPromptOpen) {
        return HLX_SUCCESS();
    }

    // Screen and level parameters (the data folder was prepared above).
    m_iScreenWidth = options.iScreenWidth;
    m_iScreenHeight = options.iScreenHeight;
    m_siColorDepth = static_cast<std::int16_t>(options.iColorDepth);
    m_bFullScreen = options.bFullScreen;
    m_iShakeAreaWidth = options.iShakeAreaWidth;
    m_iShakeAreaHeight = options.iShakeAreaHeight;
    m_iFirstLevel = options.iFirstLevel;
    m_iLevelsCount = options.iLevelsCount;

    // Sprite-manager flags (the player slots get the level count with the players file).
    m_bDrawHoveredSpriteLast = options.bDrawHoveredSpriteLast;
    m_bDrawDraggedSpriteLast = options.bDrawDraggedSpriteLast;

    // Settings and players; the active player chooses full screen or a window.
    result = ReadSettingsAndPlayers();
    if (!result.IsSuccess()) {
        return result;
    }
    m_bFullScreen = CurrentPlayerPrefersFullScreen();

    // Window and input.
    result = OpenWindow(m_strTitle.c_str());
    if (!result.IsSuccess()) {
        return result;
    }
    m_pInput = std::make_unique<kit::Input>();
    // Session-change notifications need no registration: the kit reports them when the system does.

    // Without a drawn cursor (or when the player wants the system one): the busy arrow.
    if (m_pCursorSprite == nullptr || CurrentPlayerPrefersSystemPointer()) {
        m_eSystemCursor = kit::CursorShape::ArrowWait;
        m_bHasSystemCursor = true;
        kit::Input::setSystemCursor(m_eSystemCursor);
    }

    // Overlay backgrounds and layout.
    m_astrOverlayBackgroundPaths[0] = options.overlayLargePicture;
    m_astrOverlayBackgroundPaths[1] = options.overlayExtraLargePicture;
    m_aiOverlayLayout = {options.iOverlayLargeWidth, options.iOverlayLargeHeight, options.iOverlayExtraLargeWidth,
                         options.iOverlayExtraLargeHeight};

    // Sprite manager.
    result = CreateSpriteManager(options.uiSpriteSettleThresholdInSlices);
    if (!result.IsSuccess()) {
        return result;
    }

    // Background graphics and their pixel copies.
    result = CreateBackgroundGraphics();
    if (!result.IsSuccess()) {
        return result;
    }

    // Drawn cursors.
    m_strCursorSpritePath = options.cursorSpritePath;
    m_strMirrorCursorSpritePath = options.mirrorCursorSpritePath;
    m_bMirrorCursorHorizontally = options.bMirrorCursorHorizontally;
    if (m_strCursorSpritePath.empty() || m_strMirrorCursorSpritePath.empty()) {
        return HLX_RESULT(HLX_ERR_FILE_OPEN);
    }
    result = CreateCursorSprites();
    if (!result.IsSuccess()) {
        return result;
    }

    // Overlay buttons, then the fonts and the sound effects.
    result = CreateOverlayButtonSprites();
    if (result.IsSuccess()) {
        result = LoadFonts();
    }
    if (result.IsSuccess()) {
        result = LoadSoundEffects(1, HLX_SOUND_EFFECTS_COUNT);
    }
    if (!result.IsSuccess()) {
        return result;
    }

    // Clock and level callbacks.
    m_uiStartTick = kit::Clock::milliseconds();
    m_uiStartClock = m_uiStartTick;
    m_bClockRead = false;
    m_uiClockWrapCount = 0;
    m_uiLastTimeSlice = HLX_NO_TIME;
    m_uiTimeSliceWrapCount = 0;
    m_bPaused = false;
    m_uiPauseStart = 0;
    m_uiPausedTotal = 0;
    m_bHeldPause = false;
    m_bSlowMotionActive = false;
    m_uiSlowMotionStart = HLX_NO_TIME;
    m_uiSlowMotionEnd = HLX_NO_TIME;
    m_fSlowMotionFactor = 1.0f;
    m_uiSlowMotionTotal = 0;
    m_pfnIsBlockEndLevel = options.pfnIsBlockEndLevel;
    m_pfnLevelValue = options.pfnLevelValue;

    // Ready; no screen saver over a full-screen game.
    m_bInitialized = true;
    m_bScreenSaverWasActive = kit::Window::isScreenSaverEnabled();
    if (m_bFullScreen) {
        m_pWindow->setScreenSaverEnabled(false);
    }
    return HLX_SUCCESS();
}

CHLXResult CHLXGame::PrepareUserDataFolder(const std::string& name, HLXDataFolder where)
{
    if (name.empty()) {
        return HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
    }
    // The name is ours, not the user's, but it becomes part of a path: keep it one plain folder name.
    if (name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos) {
        return HLX_RESULT(HLX_ERR_FILENAME_FORMAT);
    }
    if (where == HLXDataFolder::PerUser) {
        const std::string root = kit::Files::userDataRoot();
        if (root.empty()) {
            return HLX_RESULT(HLX_ERR_NO_USER_FOLDER);
        }
        m_strUserDataFolder = root + "/" + name;
    } else {
        m_strUserDataFolder = kit::Files::resolve(name);
    }
    const kit::Status created = kit::Files::createFolder(m_strUserDataFolder);
    if (!created) {
        CHLXResult failed = HLX_RESULT(HLX_ERR_FILE_OPEN);
        failed.SetFile(created.message);
        return failed;
    }
    m_strSettingsFilePath = m_strUserDataFolder + "/" + name + ".hls";
    return HLX_SUCCESS();
}

CHLXResult CHLXGame::CheckSingleInstance()
{
    if (m_pInstance == nullptr) {
        m_pInstance = std::make_unique<kit::Instance>();
    }
    std::string why;
    switch (m_pInstance->acquire(m_strUserDataFolder, &why)) {
    case kit::Instance::Outcome::First:
        return HLX_SUCCESS();
    case kit::Instance::Outcome::AnotherRunning:
        // The other copy has been asked to come to the front.
        m_pInstance.reset();
        return HLX_RESULT(HLX_ALERT_ANOTHER_COPY);
    case kit::Instance::Outcome::Failed:
        break;
    }
    m_pInstance.reset();
    CHLXResult failed = HLX_RESULT(HLX_ERR_FILE_OPEN);
    failed.SetFile(why);
    return failed;
}

CHLXResult CHLXGame::OpenWindow(const char* title)
{
    m_pWindow = std::make_unique<kit::Window>();
    const kit::DesktopMode desktop = m_pWindow->desktopMode();
    m_iDesktopWidth = desktop.width;
    m_iDesktopHeight = desktop.height;
    m_iDesktopColorDepth = desktop.depth;
    if (m_iDesktopWidth < HLX_MIN_WINDOWED_DESKTOP_WIDTH || m_iDesktopHeight < HLX_MIN_WINDOWED_DESKTOP_HEIGHT) {
        m_bFullScreen = true;
    }
    const kit::Status opened = m_pWindow->open(m_iScreenWidth, m_iScreenHeight, m_bFullScreen, title);
    if (!opened) {
        m_pWindow.reset();
        CHLXResult failed = HLX_RESULT(HLX_ERR_KIT_CREATE);
        failed.SetFile(opened.message);
        return failed;
    }
    m_bFullScreen = m_pWindow->isFullScreen();
    m_pWindow->clear(0x000000);
    m_pWindow->present();
    return HLX_SUCCESS();
}

CHLXResult CHLXGame::CreateBackgroundGraphics()
{
    // The pictures stay empty (nothing drawn, nothing drawn into) until their first capture, which
    // makes the one buffer later captures reuse.
    for (SHLXBackgroundNoSprites* background : {&m_backgroundPlay, &m_backgroundOverlay}) {
        background->pGraphic = std::make_unique<kit::Picture>();
    }
    return HLX_SUCCESS();
}

CHLXResult CHLXGame::Close(bool bWriteSettings)
{
    CHLXResult result = HLX_SUCCESS();
    const bool wasInitialized = m_bInitialized;

    // Session notifications need no unregistering; give the screen saver back.
    if (m_bScreenSaverWasActive && m_pWindow != nullptr) {
        m_pWindow->setScreenSaverEnabled(true);
    }
    m_bScreenSaverWasActive = false;

    // Settings and scores, only for a game that got as far as running.
    if (bWriteSettings && wasInitialized) {
        result.KeepFirstError(WriteSettingsAndScores());
    }

    // State.
    m_bInitialized = false;
    m_players.m_uiPlayerCount = 0;
    m_players.m_uiActivePlayer = 0;
    m_auiHintTokenSlots.fill(0);
    m_bPaused = false;
    m_bPauseMessageShown = false;
    m_bHeldPause = false;
    m_bMusicPausedByPause = false;
    m_uiRandomSeed = 0;

    // Release, in this order.
    ReleaseSpritesOnStage();
    m_overlayButtons.Release(); // after the manager: its copies share the prototypes' pictures
    m_backgroundPlay = SHLXBackgroundNoSprites{};
    m_backgroundOverlay = SHLXBackgroundNoSprites{};
    for (std::string& path : m_astrOverlayBackgroundPaths) {
        path.clear();
    }
    m_aiOverlayLayout = {HLX_DEFAULT_OVERLAY_LAYOUT[0], HLX_DEFAULT_OVERLAY_LAYOUT[1], HLX_DEFAULT_OVERLAY_LAYOUT[2],
                         HLX_DEFAULT_OVERLAY_LAYOUT[3]};
    if (wasInitialized) {
        EndMouseDrag();
    }
    ReleaseSoundsAndMusic();
    ReleaseFonts();
    if (m_pInput != nullptr) {
        kit::Input::showSystemPointer(true);
    }
    if (m_pWindow != nullptr) {
        // The game is going away: its window's last messages have no one to go to.
        m_pWindow->setEventCallback(nullptr);
        m_pWindow->destroy();
    }
    m_pWindow.reset();
    m_pInput.reset();
    m_pInstance.reset();
    return result;
}

void CHLXGame::GetDesktopMode(int& ref_iWidth, int& ref_iHeight, int& ref_iDepth) const
{
    ref_iWidth = m_iDesktopWidth;
    ref_iHeight = m_iDesktopHeight;
    ref_iDepth = m_iDesktopColorDepth;
}

void CHLXGame::SetDesktopMode(int iWidth, int iHeight, int iDepth)
{
    m_iDesktopWidth = iWidth;
    m_iDesktopHeight = iHeight;
    m_iDesktopColorDepth = iDepth;
}

// ---- Seams for later components ----------------------------------------------------------------
// Each seam does what can be done without its component and says what is missing.

// CreateSpriteManager and CreateCursorSprites: chlxGameSprites.cpp.

// CreateOverlayButtonSprites: chlxGameOverlay.cpp.

// ReadSettingsAndPlayers, SaveSettingsAndScores and WriteSettingsAndScores: chlxGamePlayers.cpp.
