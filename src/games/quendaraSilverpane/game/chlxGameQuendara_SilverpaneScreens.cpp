// CHLXGame_Quendara_Silverpane: the entry points of the screens around the play (splash, title,
// menu, intro letter, placeholders) and the end screens. The screens themselves are built by
// screens/start/.
#include "chlxGameQuendara_Silverpane.h"

#include "chlxSpriteManager.h"
#include "hlxOverlayDefines.h"
#include "hlxSoundEffectFiles.h"
#include "hlxToDo.h"
#include "screens/scores/chlxScoresScreen.h"
#include "screens/start/chlxStartScreens.h"

#include "kit/Clock.h"
#include "kit/Files.h"
#include "kit/Picture.h"
#include "kit/Sample.h"
#include "kit/Window.h"

CHLXResult CHLXGame_Quendara_Silverpane::PlayMenuMusic(bool bForce) { return PlayMusic(HLX_GAME_MENU_MUSIC, bForce); }

CHLXResult CHLXGame_Quendara_Silverpane::LoadStartScreen(std::int32_t iLevel, CHLXResult (CHLXStartScreens::*load)())
{
    if (!IsReady()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    CHLXResult result = SetCurrentGameLevel(iLevel, false, false);
    if (result.IsSuccess()) {
        result = PlayMenuMusic(false);
    }
    if (result.IsSuccess()) {
        result = (m_pStartScreens.get()->*load)();
    }
    return result;
}

CHLXResult CHLXGame_Quendara_Silverpane::LoadSplashScreen()
{
    return LoadStartScreen(HLX_LEVEL_SPLASH, &CHLXStartScreens::LoadSplash);
}

CHLXResult CHLXGame_Quendara_Silverpane::LoadTitleScreen(bool /*bUnused*/)
{
    return LoadStartScreen(HLX_LEVEL_TITLE, &CHLXStartScreens::LoadTitle);
}

CHLXResult CHLXGame_Quendara_Silverpane::LoadMenuScreen(bool /*bMenuArgument*/)
{
    CHLXResult result = CleanupCommonScreenObjects();
    if (result.IsSuccess()) {
        result = LoadStartScreen(HLX_LEVEL_MENU, &CHLXStartScreens::LoadMenu);
    }
    return result;
}

CHLXResult CHLXGame_Quendara_Silverpane::LoadHighScoresScreen()
{
    CHLXResult result = CleanupCommonScreenObjects();
    if (result.IsSuccess()) {
        result = SetCurrentGameLevel(HLX_LEVEL_HIGH_SCORES, false, true);
    }
    if (result.IsSuccess()) {
        result = m_pScoresScreen->Load();
    }
    return result;
}
// The player's statistics are the figures page of the High Scores screen, and the credits are the
// journal's first spread, opened from the menu: these levels lead there rather than to screens of
// their own.
CHLXResult CHLXGame_Quendara_Silverpane::LoadStatisticsScreen() { return LoadHighScoresScreen(); }
CHLXResult CHLXGame_Quendara_Silverpane::LoadCreditsScreen() { return LoadMenuScreen(false); }

CHLXResult CHLXGame_Quendara_Silverpane::CleanupCommonScreenObjects()
{
    if (GetSpriteManager() == nullptr) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    CHLXResult result = GetSpriteManager()->ClearAllSpriteLists();
    // The menu's buttons are the common objects of the start screens.
    m_pStartScreens->Release();
    return result;
}

CHLXResult CHLXGame_Quendara_Silverpane::LoadIntroScreenLevelN(std::int32_t iLevel, bool bForceMusic)
{
    if (!HLXIsIntroLevel(iLevel)) {
        return HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
    }
    if (iLevel != HLX_LEVEL_INTRO) {
        return HLX_RESULT(HLX_ERR_BEYOND_BOUNDS);
    }
    CHLXResult result = SetCurrentGameLevel(iLevel, true, true);
    if (result.IsSuccess()) {
        result = PlayMenuMusic(bForceMusic);
    }
    if (result.IsSuccess()) {
        result = m_pStartScreens->LoadIntroLetter();
    }
    m_flow.bPlayStarting = false;
    return result;
}

// ---- End screens ----------------------------------------------------------------------------------

CHLXResult CHLXGame_Quendara_Silverpane::LoadGameQuitByUserScreen()
{
    CHLXResult result = SetCurrentGameLevel(HLX_LEVEL_QUIT_BY_USER, false, true);
    if (result.IsSuccess()) {
        result = SaveSettingsAndScores(false);
    }
    if (!IsReady()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    if (result.IsSuccess()) {
        result = LoadGameOverScreen();
    }
    return result;
}

CHLXResult CHLXGame_Quendara_Silverpane::LoadGameOverScreen()
{
    CHLXResult result = SetCurrentGameLevel(HLX_LEVEL_GAME_OVER, false, true);
    if (!result.IsSuccess()) {
        return result;
    }
    if (IsMusicPlaying()) {
        StopMusic();
        kit::Clock::sleep(HLX_GAME_OVER_MUSIC_STOP_WAIT_IN_MSEC);
    }
    // Made once; a missing sound leaves the farewell silent.
    if (m_pFarewellSound == nullptr) {
        m_pFarewellSound = std::make_unique<kit::Sample>();
        const std::string file =
            std::string(HLX_SOUND_EFFECTS_FOLDER) + HLX_SOUND_EFFECT_FILES[HLX_GAME_OVER_SOUND_EFFECT];
        if (m_pFarewellSound->load(kit::Files::resolve(file))) {
            m_pFarewellSound->setVolume(100);
        }
    }
    if (m_pFarewellSound->isLoaded()) {
        m_pFarewellSound->play();
    }
    // A screen that holds its own pause keeps its frame; otherwise the last frame fades out.
    if (!DoesScreenHoldPause()) {
        result = FadeTheScreenOut(HLX_GAME_OVER_FADE_IN_MSEC);
    }
    return result;
}

CHLXResult CHLXGame_Quendara_Silverpane::FadeTheScreenOut(std::uint32_t uiDurationInMsec)
{
    // Drawn afresh first: what the back buffer holds after a present is not to be trusted.
    bool tooSoon = false;
    CHLXResult result = CHLXGame::OnTimeSlice(HLX_FORCED_TIME_SLICE, tooSoon, false, false);
    if (result.IsSuccess()) {
        result = GrabBackgroundNoSprites(true, false);
    }
    kit::Picture* frame = GetBackgroundGraphic(false);
    if (result.IsSuccess() && frame != nullptr && frame->isLoaded()) {
        result =
            FadeImage(frame, uiDurationInMsec, HLX_FADE_OUT_BY_BRIGHTNESS, 0, 0, GetScreenWidth(), GetScreenHeight());
    }
    return result;
}

CHLXResult CHLXGame_Quendara_Silverpane::LoadGameCompletedScreen()
{
    CHLXResult result = SetCurrentGameLevel(HLX_LEVEL_GAME_COMPLETED, false, true);
    std::uint32_t now = 0;
    if (result.IsSuccess()) {
        result = GetGameTimeInMsec(now);
    }
    if (result.IsSuccess()) {
        const CHLXPlayer* player = GetCurrentPlayer();
        const bool completedBefore = player != nullptr && player->m_uiScoresCount > 1;
        // The version question's tall box: the first win's five lines at this size run under the
        // buttons of the standard one.
        result = HLXScreenOverlayMessage({.text = completedBefore ? HLX_GAME_WON_AGAIN_TEXT : HLX_GAME_WON_FIRST_TEXT,
                                          .uiStartTimeInMsec = now,
                                          .panel = HLXOverlayPanel::ExtraLarge,
                                          .iWidth = HLX_VERSION_QUESTION_WIDTH,
                                          .iHeight = HLX_VERSION_QUESTION_HEIGHT,
                                          .iFontSize = HLX_FONT_20_PIXEL_HEIGHT,
                                          .uiFirstButtonID = HLX_BUTTON_YES,
                                          .uiSecondButtonID = HLX_BUTTON_NO});
    }
    return result;
}

CHLXResult CHLXGame_Quendara_Silverpane::LoadGameCompletedAndStartingNewGame(std::uint32_t uiGameTime)
{
    m_flow.bChoosePlayModePending = true;
    SetBlockTimeLimitInSeconds(HLX_DEFAULT_BLOCK_TIME_LIMIT_IN_SECONDS);
    m_flow.bNewGameAfterCompletion = true;
    SetMirroredScenesUnlocked(true);
    return HLXScreenOverlayMessage({.text = HLX_CHOOSE_PLAY_MODE_LABEL,
                                    .uiStartTimeInMsec = uiGameTime,
                                    .iOffsetX = HLX_PLAY_MODE_QUESTION_OFFSET_X,
                                    .iOffsetY = HLX_PLAY_MODE_QUESTION_OFFSET_Y,
                                    .iFontSize = HLX_QUESTION_FONT_SIZE,
                                    .uiFirstButtonID = HLX_BUTTON_UNTIMED,
                                    .uiSecondButtonID = HLX_BUTTON_TIMED});
}
