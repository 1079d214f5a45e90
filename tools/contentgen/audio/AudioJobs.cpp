#include "audio/AudioJobs.h"

#include "ContentNames.h"
#include "audio/Music.h"
#include "audio/OggVorbis.h"
#include "audio/SfxRecipes.h"

namespace contentgen {

namespace {

using namespace audio;

// Loudness every effect is brought to, and a little headroom for the encoder's overshoot.
constexpr double kEffectRmsDb = -16.0;
constexpr double kEffectPeakDb = -1.5;
constexpr float kEffectQuality = 0.4f;
constexpr double kMusicRmsDb = -19.0;
constexpr double kMusicPeakDb = -1.5;
constexpr float kMusicQuality = 0.3f;

// Sounds heard very often or meant to stay in the background sit a little lower.
double effectTrimDb(int index)
{
    switch (index) {
    case 11: // interface click
    case 12: // keystroke
    case 29: // pointer onto a button
        return -5.0;
    case 18: // clock tick, repeated for minutes
        return -4.0;
    default:
        return 0.0;
    }
}

std::string joinPath(std::string_view folder, std::string_view file)
{
    std::string path(folder);
    path += file;
    return path;
}

bool encodeAndWrite(Generator& generator, const std::string& path, const auto& audioData, float quality,
                    std::string& error)
{
    std::string bytes;
    if (!encodeOggVorbis(audioData, quality, Generator::seedFor(path), bytes, error)) {
        error = path + ": " + error;
        return false;
    }
    return generator.writeFile(path, bytes, error);
}

} // namespace

void registerAudioJobs(std::vector<ContentJob>& jobs)
{
    // The music takes longest, so it goes first and the short jobs fill in around it.
    for (std::size_t track = 0; track < kMusicFiles.size(); ++track) {
        const MusicFile& file = kMusicFiles[track];
        jobs.push_back(
            {"music " + std::string(file.fileName), [&file, track](Generator& generator, std::string& error) {
                 const std::string path = joinPath(kMusicFolder, file.fileName);
                 std::mt19937 rng = Generator::rng(path);
                 StereoBuffer music = composeTrack(static_cast<int>(track), rng);
                 normaliseStereo(music, kMusicRmsDb, kMusicPeakDb);
                 return encodeAndWrite(generator, path, music, kMusicQuality, error);
             }});
    }
    for (const SoundEffectFile& file : kSoundEffects) {
        jobs.push_back({"sound " + std::string(file.fileName), [&file](Generator& generator, std::string& error) {
                            const std::string path = joinPath(kSoundEffectFolder, file.fileName);
                            const EffectRecipe recipe = effectRecipe(file.index);
                            if (!recipe) {
                                error = path + ": no recipe for sound " + std::to_string(file.index);
                                return false;
                            }
                            std::mt19937 rng = Generator::rng(path);
                            Buffer sound = recipe(rng);
                            fitLength(sound, samplesFor(file.lengthMs / 1000.0));
                            normalise(sound, kEffectRmsDb + effectTrimDb(file.index), kEffectPeakDb);
                            return encodeAndWrite(generator, path, sound, kEffectQuality, error);
                        }});
    }
}

} // namespace contentgen
