// CHLXGame: fonts, sound effects, resource reloads, file lookup, clearing the screen and the
// readiness checks.
#include "chlxGame.h"

#include "hlxSoundEffectFiles.h"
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
// Opens the file in binary mode and closes it again when the stream leaves scope; only whether the
// open worked is reported, and nothing is read.
bool CanOpenForReading(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return static_cast<bool>(in);
}
} // namespace

// Valid indices run from 1 to HLX_SOUND_EFFECTS_COUNT inclusive; 0 and anything larger give
// nullptr, matching the range that LoadSoundEffects fills.
const char* CHLXGame::SoundEffectFileName(std::uint32_t uiIndex)
{
    return (uiIndex >= 1 && uiIndex <= HLX_SOUND_EFFECTS_COUNT) ? HLX_SOUND_EFFECT_FILES[uiIndex] : nullptr;
}

void CHLXGame::ReleaseFonts()
{
    // Resetting each pointer leaves a null font, and LoadFonts relies on that when a later load
    // fails.
    for (std::unique_ptr<kit::TextFace>* face : {&m_pFont20, &m_pFont14, &m_pFontDisplay}) {
        face->reset();
    }
}

CHLXResult CHLXGame::LoadFonts()
{
    // Releasing first means a font that fails to load below stays null rather than keeping an
    // older face.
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
    // Only the first failure is recorded, with its message as the file text; later failures are
    // skipped silently while the remaining fonts still load.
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
    // Any size other than the two main heights falls through to the display font, which is null if
    // that font failed to load.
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
    // The range is cut off at HLX_SOUND_EFFECTS_COUNT, so a large uiLast is harmless; with uiFirst
    // above uiLast nothing is loaded.
    for (std::uint32_t index = uiFirst; index <= uiLast && index <= HLX_SOUND_EFFECTS_COUNT; ++index) {
        if (index == 0) {
            continue;
        }
        // A fresh sample replaces the slot even when loading fails, so GetSoundEffect can return a
        // sample that is not loaded; PlaySoundEffect checks isLoaded for that reason.
        m_apSoundEffects[index].reset();
        m_apSoundEffects[index] = std::make_unique<kit::Sample>();
        kit::Sample& sample = *m_apSoundEffects[index];
        // A file that does not load leaves that effect silent; the game goes on without it.
        const std::string path = std::string(HLX_SOUND_EFFECTS_FOLDER) + HLX_SOUND_EFFECT_FILES[index];
        if (const kit::Status loaded = sample.load(kit::Files::resolve(path)); loaded) {
            sample.setVolume(100);
            sample.setLooping(false);
        } else {
            const std::string note = "Sound effect left silent: " + path + ": " + loaded.message;
            HLX_TO_DO(note.c_str(), 4, HLX_NOTE_NO_LIMIT, nullptr);
        }
    }
    // Failures are only noted, so the result is always success.
    return HLX_SUCCESS();
}

kit::Sample* CHLXGame::GetSoundEffect(std::uint32_t uiIndex) const
{
    return (uiIndex >= 1 && uiIndex <= HLX_SOUND_EFFECTS_COUNT) ? m_apSoundEffects[uiIndex].get() : nullptr;
}

CHLXResult CHLXGame::PlaySoundEffect(std::uint32_t uiIndex, int iVolumePercent)
{
    if (!m_bInitialized) {
        return HLX_RESULT(HLX_ERR_VARIABLE_NOT_INITIALIZED);
    }
    if (uiIndex < 1 || uiIndex > HLX_SOUND_EFFECTS_COUNT) {
        return HLX_RESULT(HLX_ERR_AUDIO_TRACK);
    }
    // The caller's percentage is scaled by the player's effects setting, e.g. 80 * 50 / 100 = 40;
    // a result of 0 skips playing, and so does an empty or unloaded slot.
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

// Both parameters are ignored; the flag is set even when the sprite reload fails, so callers see
// the returned result for that.
CHLXResult CHLXGame::ReloadAllResources(std::uint32_t, bool)
{
    const CHLXResult result = ReloadAllSpriteImages();
    m_bGraphicsReloaded = true;
    return result;
}

CHLXResult CHLXGame::OpenAndPlayMusic(int iVolumePercent)
{
    const std::string path = kit::Files::resolve(m_strMusicFilePath);
    // m_pMusic must already exist; PlayMusic creates it before calling here.
    const kit::Status opened = m_pMusic->open(path);
    if (!opened) {
        CHLXResult failed = HLX_RESULT(HLX_ERR_LOAD_AUDIO);
        failed.SetFile("music file " + path + " cannot be played (" + opened.message + ")");
        return failed;
    }
    m_pMusic->setVolume(iVolumePercent);
    m_pMusic->play(true);
    return HLX_SUCCESS();
}

CHLXResult CHLXGame::PlayMusic(const std::string& musicFilePath, bool bRestart)
{
    // The stream is created on first use and then reused for later tracks.
    if (m_pMusic == nullptr) {
        m_pMusic = std::make_unique<kit::MusicStream>();
    }
    // While music plays and no restart is asked for, the current track keeps going: the stored
    // path and the change-request flag stay as they were.
    if (m_pMusic->isPlaying() && !bRestart) {
        return HLX_SUCCESS();
    }
    m_bMusicChangeRequested = false;
    m_strMusicFilePath = musicFilePath;
    return OpenAndPlayMusic(CurrentPlayerMusicVolumePercent());
}

void CHLXGame::StopMusic()
{
    if (m_pMusic != nullptr && m_pMusic->isPlaying()) {
        m_pMusic->stop();
    }
}

bool CHLXGame::IsMusicPlaying() const { return m_pMusic != nullptr && m_pMusic->isPlaying(); }

CHLXResult CHLXGame::Reload1orMoreActiveBackgroundScreenOverlayMessages() { return HLX_SUCCESS(); }

CHLXResult CHLXGame::UseAlternatePathIfFileNotFound(std::string& ref_strPath, const std::string& fileName,
                                                    const std::string& alternateFolder, bool& ref_bFound)
{
    // ref_bFound is false on every error path and whenever no candidate opens; a missing file is
    // still reported as success.
    ref_bFound = false;
    if (!IsReady()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    if (ref_strPath.empty() || fileName.empty() || alternateFolder.empty()) {
        return HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
    }
    // First the path as given (against the game's folder, then as it stands), then the alternate folder.
    for (const std::string& candidate : {ref_strPath, alternateFolder + fileName}) {
        // The resolved form is tried before the native form of each candidate.
        for (const std::string& form : {kit::Files::resolve(candidate), kit::Files::toNative(candidate)}) {
            if (CanOpenForReading(form)) {
                ref_bFound = true;
                // A hit on the path as given leaves ref_strPath untouched even if the resolved
                // form differs; only a hit in the alternate folder rewrites it, with the form that
                // opened.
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
    // Only the low 24 bits are kept, so 0xFF112233 clears to 0x112233.
    m_pWindow->clear(uiRgb & 0x00FFFFFFu);
    if (bPresent) {
        static_cast<void>(IsReady());
        // The pause comes before presenting.
        kit::Clock::sleep(HLX_AUDIO_SETTLE_WAIT_IN_MSEC);
        m_pWindow->present();
    }
    return HLX_SUCCESS();
}

bool CHLXGame::IsReadyCommon(bool bExcludeFonts, bool bLoose) const
{
    // The core objects are checked first; with bExcludeFonts true the three fonts may still be
    // missing.
    if (!m_bInitialized || m_pWindow == nullptr || m_pInput == nullptr || m_pSpriteManager == nullptr ||
        m_backgroundPlay.pGraphic == nullptr || m_backgroundOverlay.pGraphic == nullptr) {
        return false;
    }
    if (!bExcludeFonts && (m_pFont20 == nullptr || m_pFont14 == nullptr || m_pFontDisplay == nullptr)) {
        return false;
    }
    // On a known level the player index is not checked at all.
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
    // No players at all, with index 0, counts as valid.
    if (index == 0 && count == 0) {
        return true;
    }
    if (index < count && index < HLX_MAX_PLAYER_SLOTS) {
        return true;
    }
    // The loose form also accepts the slot just past the last player, e.g. count 3 and index 3, as
    // long as 3 is below HLX_MAX_PLAYER_SLOTS.
    return bLoose && index == count && count < HLX_MAX_PLAYER_SLOTS;
}
