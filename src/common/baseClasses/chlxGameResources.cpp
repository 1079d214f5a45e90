// CHLXGame: fonts, sound effects, resource reloads, file lookup, clearing the screen and the
// readiness checks.
#include "chlxGame.h"

#include "hlxToDo.h"

#include "kit/Audio.h"
#include "kit/Clock.h"
#include "kit/Files.h"
#include "kit/MusicStream.h"
#include "kit/Picture.h"
#include "kit/Sample.h"
#include "kit/TextFace.h"
#include "kit/Window.h"

#include <fstream>

namespace {
// The sound-effects table, index 1-42 (entry 0 unused). Effects named by role carry our own names.
constexpr const char* kSoundEffectFiles[HLX_SOUND_EFFECTS_COUNT + 1] = {
    nullptr,
    "kr570_lowTap(BassBoost_23msec).ogg",
    "kr570_magicWand(1270msec).ogg",
    "kr570_woodCreakingLowToHighBassBoost1secSilenceAtStart(1955ms).ogg",
    "pacdv_door_lock_2.ogg",
    "pacdv_page_turn_2.ogg",
    "pacdv_page_turn_2_delayed2000ms.ogg",
    "pacdv_foot_steps_1_1198ms.ogg",
    "pacdv_fanfare_3390ms.ogg",
    "SR_barndoor_03_close.ogg",
    "SR_future-tech_interface_29.ogg",
    "ui_click_short.ogg",
    "SR_insect_small_footstep_03_51ms.ogg",
    "SR_key_insert_02.ogg",
    "SR_magic_alert_18.ogg",
    "SR_magic_alert_19.ogg",
    "magic_chime_echo.ogg",
    "SR_powerup_16(3714ms).ogg",
    "SR_clock_tick_antique_01_15_1000ms.ogg",
    "SR_magic_alert_10+energy_whoosh_19_3000ms.ogg",
    "cuckoo_clock_winding_1000ms.ogg",
    "SR_cinematic_drama_sweep_13_6822ms.ogg",
    "SR_cinematic_drama_sweep_15_5677ms.ogg",
    "guiro_reverse_126ms.ogg",
    "CA_typertn_344ms.ogg",
    "boop_372ms.ogg",
    "CA_typespce_160ms.ogg",
    "SR_harp_flourish_08_3260ms.ogg",
    "SR_powerup_37_1477ms.ogg",
    "SR_frump04_368ms.ogg",
    "SR_cinematic_impact_12_2409ms.ogg",
    "SR_raven_01.ogg",
    "SR_dog_yelp03_362ms.ogg",
    "SR_kitten_meow_02_473ms.ogg",
    "CA_horse2_1300ms.ogg",
    "CA_lion_roar_1486ms.ogg",
    "CA_rooster_1671ms.ogg",
    "CA_whiningcHICKEN_975ms.ogg",
    "cow_moo.ogg",
    "CA_archery_994ms.ogg",
    "frog_croak.ogg",
    "duck_quack.ogg",
    "peacock_call.ogg",
};

bool CanOpenForReading(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return static_cast<bool>(in);
}
} // namespace

const char* CHLXGame::SoundEffectFileName(std::uint32_t uiIndex)
{
    return (uiIndex >= 1 && uiIndex <= HLX_SOUND_EFFECTS_COUNT) ? kSoundEffectFiles[uiIndex] : nullptr;
}

void CHLXGame::ReleaseFonts()
{
    for (std::unique_ptr<kit::TextFace>* face : {&m_pFont20, &m_pFont14, &m_pFontDisplay}) {
        face->reset();
    }
}

CHLXResult CHLXGame::LoadFonts()
{
    ReleaseFonts();
    struct FontSpec {
        std::unique_ptr<kit::TextFace>* pFace;
        const char* file;
        int iPixelHeight;
    };
    const FontSpec fonts[] = {
        {&m_pFont20, HLX_FONT_MAIN_FILE, HLX_FONT_20_PIXEL_HEIGHT},
        {&m_pFont14, HLX_FONT_MAIN_FILE, HLX_FONT_14_PIXEL_HEIGHT},
        {&m_pFontDisplay, HLX_FONT_DISPLAY_FILE, HLX_FONT_DISPLAY_PIXEL_HEIGHT},
    };
    CHLXResult result = HLX_SUCCESS();
    for (const FontSpec& font : fonts) {
        auto face = std::make_unique<kit::TextFace>();
        const kit::Status loaded = face->load(kit::Files::resolve(font.file), font.iPixelHeight);
        if (!loaded) {
            if (result.IsSuccess()) {
                result = HLX_RESULT(HLX_ERR_KIT_CREATE);
                result.SetFile(loaded.message);
            }
            continue;
        }
        *font.pFace = std::move(face);
    }
    return result;
}

kit::TextFace* CHLXGame::GetFont(int iFontSize) const
{
    if (iFontSize == HLX_FONT_20_PIXEL_HEIGHT) {
        return m_pFont20.get();
    }
    if (iFontSize == HLX_FONT_14_PIXEL_HEIGHT) {
        return m_pFont14.get();
    }
    return m_pFontDisplay.get();
}

CHLXResult CHLXGame::LoadSoundEffects(std::uint32_t uiFirst, std::uint32_t uiLast)
{
    for (std::uint32_t index = uiFirst; index <= uiLast && index <= HLX_SOUND_EFFECTS_COUNT; ++index) {
        if (index == 0) {
            continue;
        }
        m_apSoundEffects[index].reset();
        m_apSoundEffects[index] = std::make_unique<kit::Sample>();
        kit::Sample& sample = *m_apSoundEffects[index];
        // A file that does not load leaves that effect silent; the game goes on without it.
        const std::string path = std::string(HLX_SOUND_EFFECTS_FOLDER) + kSoundEffectFiles[index];
        if (const kit::Status loaded = sample.load(kit::Files::resolve(path)); loaded) {
            sample.setVolume(100);
            sample.setLooping(false);
        } else {
            const std::string note = "Sound effect left silent: " + path + ": " + loaded.message;
            HLX_TO_DO(note.c_str(), 4, HLX_NOTE_NO_LIMIT, nullptr);
        }
    }
    return HLX_SUCCESS();
}

kit::Sample* CHLXGame::GetSoundEffect(std::uint32_t uiIndex) const
{
    return (uiIndex >= 1 && uiIndex <= HLX_SOUND_EFFECTS_COUNT) ? m_apSoundEffects[uiIndex].get() : nullptr;
}

CHLXResult CHLXGame::PlaySoundEffect(std::uint32_t uiIndex, int iVolumePercent)
{
    if (!m_bInitialized) {
        return HLX_RESULT(HLX_ERR_CLOCK_NOT_INITIALIZED);
    }
    if (uiIndex < 1 || uiIndex > HLX_SOUND_EFFECTS_COUNT) {
        return HLX_RESULT(HLX_ERR_AUDIO_TRACK);
    }
    const int volume = iVolumePercent * CurrentPlayerSoundEffectsVolumePercent() / 100;
    kit::Sample* sample = m_apSoundEffects[uiIndex].get();
    if (volume != 0 && sample != nullptr && sample->isLoaded()) {
        sample->setVolume(volume);
        sample->play();
    }
    return HLX_SUCCESS();
}

void CHLXGame::ReleaseSoundsAndMusic()
{
    for (std::unique_ptr<kit::Sample>& sample : m_apSoundEffects) {
        sample.reset();
    }
    m_pMusic.reset();
}

void CHLXGame::ApplyPlayerVolumesToKit()
{
    kit::setMusicVolume(CurrentPlayerMusicVolumePercent());
    kit::setSoundEffectsVolume(CurrentPlayerSoundEffectsVolumePercent());
}

CHLXResult CHLXGame::ReloadAllResources(std::uint32_t uiGameTime, bool bFlag)
{
    const CHLXResult result = ReloadAllSpriteImages();
    m_bGraphicsReloaded = true;
    return result;
}

CHLXResult CHLXGame::ReloadBackgroundImage() { return HLX_SUCCESS(); }

CHLXResult CHLXGame::Reload1orMoreActiveBackgroundScreenOverlayMessages() { return HLX_SUCCESS(); }

CHLXResult CHLXGame::UseAlternatePathIfFileNotFound(std::string& ref_strPath, const std::string& fileName,
                                                    const std::string& alternateFolder, bool& ref_bFound)
{
    ref_bFound = false;
    if (!IsReady()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    if (ref_strPath.empty() || fileName.empty() || alternateFolder.empty()) {
        return HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
    }
    // First the path as given (against the game's folder, then as it stands), then the alternate folder.
    for (const std::string& candidate : {ref_strPath, alternateFolder + fileName}) {
        for (const std::string& form : {kit::Files::resolve(candidate), kit::Files::toNative(candidate)}) {
            if (CanOpenForReading(form)) {
                ref_bFound = true;
                if (candidate != ref_strPath) {
                    ref_strPath = form;
                }
                return HLX_SUCCESS();
            }
        }
    }
    return HLX_SUCCESS();
}

CHLXResult CHLXGame::ClearScreen(std::uint32_t uiRgb, bool bPresent)
{
    if (m_pWindow == nullptr) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    m_pWindow->clear(uiRgb & 0x00FFFFFFu);
    if (bPresent) {
        static_cast<void>(IsReady());
        kit::Clock::sleep(HLX_AUDIO_SETTLE_WAIT_IN_MSEC);
        m_pWindow->present();
    }
    return HLX_SUCCESS();
}

bool CHLXGame::IsReadyCommon(bool bExcludeFonts, bool bLoose) const
{
    if (!m_bInitialized || m_pWindow == nullptr || m_pInput == nullptr || m_pSpriteManager == nullptr ||
        m_backgroundPlay.pGraphic == nullptr || m_backgroundOverlay.pGraphic == nullptr) {
        return false;
    }
    if (!bExcludeFonts && (m_pFont20 == nullptr || m_pFont14 == nullptr || m_pFontDisplay == nullptr)) {
        return false;
    }
    if (IsKnownGameLevel(m_iCurrentGameLevel)) {
        return true;
    }
    return IsCurrentPlayerIndexValid(bLoose);
}

bool CHLXGame::IsReady(bool bExcludeFonts) const { return IsReadyCommon(bExcludeFonts, false); }

bool CHLXGame::IsReadyLoose(bool bExcludeFonts) const { return IsReadyCommon(bExcludeFonts, true); }

bool CHLXGame::IsCurrentPlayerIndexValid(bool bLoose) const
{
    const std::uint32_t index = m_players.m_uiActivePlayer;
    const std::uint32_t count = m_players.m_uiPlayerCount;
    if (index == 0 && count == 0) {
        return true;
    }
    if (index < count && index < HLX_MAX_PLAYER_SLOTS) {
        return true;
    }
    return bLoose && index == count && count < HLX_MAX_PLAYER_SLOTS;
}
