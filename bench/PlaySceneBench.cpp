// The busiest play level of the generated castle (the scene with the most placed objects), as the
// game runs it headless on the software renderer, each measured against the floor SDL sets for the
// same work in the same run:
//   BM_PlayFrame_Game      one frame drawn and presented by the game's own slice
//   BM_PlayFrame_RawSdl    the same draw calls as plain copies of the ready textures, presented
//   BM_LevelLoad_Game      LoadMainPlayScreenLevelN through its stages (waits take no time)
//   BM_LevelLoad_RawDecode reading and decoding the pictures that load opens, and nothing else
//   BM_Click_FullScene     resolving a click over the scene: the pixel test of every candidate
//   BM_IdleCpu_*           share of one core the real main loop takes over 10 s (play level, menu)
// The data set is the build's game folder (QD_BENCH_CONTENT_DIR names another one).
#include "chlxGameQuendara_Silverpane.h"
#include "chlxSprite.h"
#include "chlxSpriteManager.h"
#include "hlxEventRing.h"
#include "hlxMainLoop.h"
#include "hlxPlaySceneDefines.h"
#include "rules/hlxBlockRules.h"
#include "story/hlxSceneTable.h"

#include "kit/Clock.h"
#include "kit/Files.h"
#include "kit/Memory.h"
#include "kit/Picture.h"
#include "kit/Window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {
namespace fs = std::filesystem;

constexpr std::uint32_t kFrameInMsec = 16;

std::string ContentFolder()
{
    const char* chosen = std::getenv("QD_BENCH_CONTENT_DIR");
    return chosen != nullptr ? chosen : QD_GAME_DIR;
}

// The objects a scene places: the lines of its placement file that are not comments.
int PlacedObjects(std::uint32_t sceneUID)
{
    std::ifstream file(fs::path(ContentFolder()) / "hlhod" / (std::to_string(sceneUID) + ".hlhod"));
    int count = 0;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.rfind("//", 0) != 0) {
            ++count;
        }
    }
    return count;
}

std::int32_t BusiestLevel()
{
    std::int32_t best = 1;
    int most = -1;
    for (std::int32_t level = 1; level < HLX_FINAL_LEVEL; ++level) {
        const int placed = HLXIsDifferencesLevel(level) ? -1 : PlacedObjects(HLXSceneUIDOfLevel(level));
        if (placed > most) {
            most = placed;
            best = level;
        }
    }
    return best;
}

// A field of /proc/self/status in megabytes (VmRSS: resident now, VmHWM: the peak so far).
double StatusMegabytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field + ":", 0) == 0) {
            return std::atof(line.c_str() + field.size() + 1) / 1024.0;
        }
    }
    return 0.0;
}

bool IsPicturePath(const std::string& path)
{
    const std::string extension = fs::path(path).extension().string();
    return extension == ".hli" || extension == ".jpg" || extension == ".png";
}

// The real game with a player on the busiest level, on a clock the benchmarks move by hand.
class PlayLevel {
public:
    static PlayLevel& Get()
    {
        static PlayLevel level;
        return level;
    }

    // The level, or null once the benchmark was told why it cannot run.
    static PlayLevel* ReadyFor(benchmark::State& state)
    {
        PlayLevel& level = Get();
        if (!level.Ready()) {
            state.SkipWithError(level.Error().c_str());
            return nullptr;
        }
        return &level;
    }

    CHLXGame_Quendara_Silverpane& Game() { return *HLXMainModule().m_pGame; }
    bool Ready() const { return m_error.empty(); }
    const std::string& Error() const { return m_error; }
    std::int32_t Level() const { return m_level; }
    // Resident megabytes of the started game before the level loaded.
    double IdleMegabytes() const { return m_idleMegabytes; }
    // The picture files the level's first load read.
    const std::vector<std::string>& FilesOfFirstLoad() const { return m_files; }

    // Slices of the game's own main loop, one frame of game time apart.
    bool Slices(int n)
    {
        for (int i = 0; i < n; ++i) {
            m_now += kFrameInMsec;
            std::uint32_t gameTime = 0;
            if (Game().GetGameTimeInMsec(gameTime).IsError() || Game().OnTimeSlice(gameTime).IsError()) {
                return false;
            }
        }
        return true;
    }

    CHLXResult Load()
    {
        CHLXResult result = Game().LoadMainPlayScreenLevelN(m_level, false, false);
        Game().SetPlayState(HLX_PLAY_STATE_SEARCHING);
        return result;
    }

    // The clock follows real time (and sleeps take it) until set back; it never runs backwards.
    void RealTime(bool real)
    {
        m_realBase = m_now;
        m_realStart = SDL_GetTicks();
        m_real = real;
    }

    // Every picture file the level's load reads, in order, and how many were read more than once.
    std::vector<std::string> FilesOfLoad(int& ref_readAgain)
    {
        std::vector<std::string> files;
        kit::Files::setReadObserver([&files](const std::string& path) {
            if (IsPicturePath(path)) {
                files.push_back(path);
            }
        });
        Game().UnloadMainPlayScreenLevelN(m_level, false, false);
        Load();
        kit::Files::setReadObserver({});
        std::vector<std::string> unique;
        for (const std::string& file : files) {
            if (std::find(unique.begin(), unique.end(), file) == unique.end()) {
                unique.push_back(file);
            }
        }
        ref_readAgain = static_cast<int>(files.size() - unique.size());
        return unique;
    }

private:
    PlayLevel()
    {
        ::setenv("SDL_VIDEODRIVER", "dummy", 0);
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::string pattern = (fs::temp_directory_path() / "qd-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) {
            ::setenv("XDG_DATA_HOME", pattern.c_str(), 1);
        }
        if (!fs::exists(fs::path(ContentFolder()) / "hlhod")) {
            m_error = "no generated data set in " + ContentFolder();
            return;
        }
        kit::Clock::setSource(
            [this] {
                if (m_real) {
                    m_now = m_realBase + (SDL_GetTicks() - m_realStart);
                }
                return m_now;
            },
            [this](std::uint32_t ms) {
                if (m_real) {
                    SDL_Delay(ms);
                } else {
                    m_now += ms;
                }
            });
        kit::Files::setApplicationFolder(ContentFolder());
        kit::returnLargeBuffersToTheSystem(); // as the application starts
        CHLXMainModule& module = HLXMainModule();
        module.Reset();
        module.CreateGame();
        module.ClearDelayedEventRing();
        CHLXResult result =
            Game().Initialize(true, [](kit::EventRecord& event) { return WinMacEventCallbackProc(&event); });
        // The game goes before the kit's statics (made while it started, after the module) are.
        std::atexit([] { HLXMainModule().Reset(); });
        if (result.IsSuccess()) {
            result = Game().SwitchPlayer("bench", {.bSetModes = true, .bTimedPlay = true, .bOriginalScenes = true});
        }
        m_level = BusiestLevel();
        m_idleMegabytes = StatusMegabytes("VmRSS");
        if (result.IsSuccess()) {
            kit::Files::setReadObserver([this](const std::string& path) {
                if (IsPicturePath(path) && std::find(m_files.begin(), m_files.end(), path) == m_files.end()) {
                    m_files.push_back(path);
                }
            });
            result = Load();
            kit::Files::setReadObserver({});
        }
        if (result.IsError()) {
            m_error = "the game did not start on level " + std::to_string(m_level) + ": " + result.File();
            return;
        }
        if (!Slices(30)) {
            m_error = "the level's slice failed";
        }
    }

    std::vector<std::string> m_files; // the picture files the first load read
    std::uint32_t m_now = 1000;
    std::int32_t m_level = 1;
    double m_idleMegabytes = 0.0;
    bool m_real = false;
    std::uint32_t m_realBase = 0;
    std::uint32_t m_realStart = 0;
    std::string m_error;
};

// Skipping equal frames is measured elsewhere: every frame here is drawn and presented. With
// QD_BENCH_DRAW_EVERY_CALL set, frames do not start from the kit's kept copy either (the drawing
// as it was before the copy was kept).
class EveryFrameDrawn {
public:
    EveryFrameDrawn()
    {
        kit::Window::setSkipUnchangedFrames(false);
        kit::Window::setKeepLeadingCalls(std::getenv("QD_BENCH_DRAW_EVERY_CALL") == nullptr);
    }
    ~EveryFrameDrawn()
    {
        kit::Window::setSkipUnchangedFrames(true);
        kit::Window::setKeepLeadingCalls(true);
    }
    EveryFrameDrawn(const EveryFrameDrawn&) = delete;
    EveryFrameDrawn& operator=(const EveryFrameDrawn&) = delete;
};

// Runs a benchmark's body on the play level, or skips it with the reason the level is not ready.
void OnPlayLevel(benchmark::State& state, void (*body)(benchmark::State&, PlayLevel&))
{
    if (PlayLevel* level = PlayLevel::ReadyFor(state)) {
        body(state, *level);
    }
}

// A file decoded as the kit decodes it: SDL_image (libjpeg, libpng) into 32-bit ARGB. A sprite
// file's pixels are the PNG stream inside it. `decodedBytes` (when given) grows by its pixels' bytes.
bool DecodeRaw(const std::string& path, std::size_t* decodedBytes = nullptr)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t start = 0;
    const bool sprite = fs::path(path).extension() == ".hli";
    if (sprite) {
        static const char kPngSignature[] = "\x89PNG\r\n\x1a\n";
        const auto found = std::search(bytes.begin(), bytes.end(), kPngSignature, kPngSignature + 8);
        if (found == bytes.end()) {
            if (decodedBytes != nullptr) {
                *decodedBytes += bytes.size();
            }
            return !bytes.empty(); // raw pixels: reading them is all there is
        }
        start = static_cast<std::size_t>(found - bytes.begin());
    }
    SDL_RWops* memory = SDL_RWFromConstMem(bytes.data() + start, static_cast<int>(bytes.size() - start));
    SDL_Surface* decoded = sprite ? IMG_LoadPNG_RW(memory) : IMG_Load_RW(memory, 0);
    SDL_RWclose(memory);
    if (decoded == nullptr) {
        return false;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(decoded);
    const bool ok = argb != nullptr;
    if (ok && decodedBytes != nullptr) {
        *decodedBytes += static_cast<std::size_t>(argb->w) * static_cast<std::size_t>(argb->h) * 4u;
    }
    SDL_FreeSurface(argb);
    return ok;
}

void PlayFrameGame(benchmark::State& state, PlayLevel& level)
{
    EveryFrameDrawn drawn;
    const std::uint64_t keptBefore = level.Game().GetWindow()->framesFromKeptCopy();
    for (auto _ : state) {
        if (!level.Slices(1)) {
            state.SkipWithError("the slice failed");
            break;
        }
    }
    state.counters["level"] = level.Level();
    state.counters["drawCalls"] = static_cast<double>(level.Game().GetWindow()->lastFrameDrawCalls());
    state.counters["fromKeptCopy"] = static_cast<double>(level.Game().GetWindow()->framesFromKeptCopy() - keptBefore) /
                                     static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
    // Memory while the scene is played: the started game's idle size, the peak, the decoded pictures.
    state.counters["idleRssMB"] = level.IdleMegabytes();
    state.counters["peakRssMB"] = StatusMegabytes("VmHWM");
    state.counters["rssMB"] = StatusMegabytes("VmRSS");
    state.counters["pictureMB"] = static_cast<double>(kit::Picture::liveBytes()) / (1024.0 * 1024.0);
    // The yardstick for memory: the decoded size of every picture the level's load opened, whether
    // or not its pixels are still kept.
    std::size_t decoded = 0;
    for (const std::string& file : level.FilesOfFirstLoad()) {
        DecodeRaw(file, &decoded);
    }
    const double decodedMB = static_cast<double>(decoded) / (1024.0 * 1024.0);
    state.counters["sceneDecodedMB"] = decodedMB;
    state.counters["aboveIdlePerDecoded"] =
        decodedMB > 0.0 ? (state.counters["peakRssMB"] - state.counters["idleRssMB"]) / decodedMB : 0.0;
}
void BM_PlayFrame_Game(benchmark::State& state) { OnPlayLevel(state, PlayFrameGame); }
BENCHMARK(BM_PlayFrame_Game)->Unit(benchmark::kMicrosecond);

void PlayFrameRawSdl(benchmark::State& state, PlayLevel& level)
{
    EveryFrameDrawn drawn;
    level.Slices(1);
    kit::Window& window = *level.Game().GetWindow();
    for (auto _ : state) {
        window.drawLastFrameAsPlainCopies();
        window.present();
    }
    state.counters["drawCalls"] = static_cast<double>(window.lastFrameDrawCalls());
}
void BM_PlayFrame_RawSdl(benchmark::State& state) { OnPlayLevel(state, PlayFrameRawSdl); }
BENCHMARK(BM_PlayFrame_RawSdl)->Unit(benchmark::kMicrosecond);

void LevelLoadGame(benchmark::State& state, PlayLevel& level)
{
    int readAgain = 0;
    const std::vector<std::string> files = level.FilesOfLoad(readAgain);
    for (auto _ : state) {
        state.PauseTiming();
        level.Game().UnloadMainPlayScreenLevelN(level.Level(), false, false);
        state.ResumeTiming();
        if (level.Load().IsError()) {
            state.SkipWithError("the level did not load");
            break;
        }
    }
    state.counters["pictureFiles"] = static_cast<double>(files.size());
    state.counters["readAgain"] = readAgain;
}
void BM_LevelLoad_Game(benchmark::State& state) { OnPlayLevel(state, LevelLoadGame); }
BENCHMARK(BM_LevelLoad_Game)->Unit(benchmark::kMillisecond);

void LevelLoadRawDecode(benchmark::State& state, PlayLevel& level)
{
    int readAgain = 0;
    const std::vector<std::string> files = level.FilesOfLoad(readAgain);
    for (auto _ : state) {
        for (const std::string& file : files) {
            if (!DecodeRaw(file)) {
                state.SkipWithError(("cannot decode " + file).c_str());
                return;
            }
        }
    }
    state.counters["pictureFiles"] = static_cast<double>(files.size());
}
void BM_LevelLoad_RawDecode(benchmark::State& state) { OnPlayLevel(state, LevelLoadRawDecode); }
BENCHMARK(BM_LevelLoad_RawDecode)->Unit(benchmark::kMillisecond);

void ClickFullScene(benchmark::State& state, PlayLevel& level)
{
    level.Slices(1);
    CHLXSpriteManager& manager = *level.Game().GetSpriteManager();
    // Points on a 20-pixel grid over the scene above the tray, taken in turn.
    std::vector<std::pair<int, int>> points;
    for (int y = 10; y < 490; y += 20) {
        for (int x = 10; x < 800; x += 20) {
            points.emplace_back(x, y);
        }
    }
    std::size_t i = 0;
    int found = 0;
    for (auto _ : state) {
        const auto [x, y] = points[i++ % points.size()];
        CHLXSprite2D* sprite = nullptr;
        bool special = false;
        manager.FindHighestZSpriteAtXYPoint(sprite, x, y, special, false);
        found += sprite != nullptr ? 1 : 0;
        benchmark::DoNotOptimize(sprite);
    }
    state.counters["activeSprites"] = static_cast<double>(manager.ActiveSprites().size());
    state.counters["hitShare"] =
        static_cast<double>(found) / static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
}
void BM_Click_FullScene(benchmark::State& state) { OnPlayLevel(state, ClickFullScene); }
BENCHMARK(BM_Click_FullScene)->Unit(benchmark::kMicrosecond);

// Share of one core the real main loop takes over 10 s of real time on a screen: the play level
// with its pulsing and flying items, or the menu standing still. Every pass as the application
// runs it (slices at least 5 ms apart, one queued event a pass, sleeps in between).
double MainLoopCpuPercent(PlayLevel& level, std::uint32_t seconds)
{
    rusage before{};
    ::getrusage(RUSAGE_SELF, &before);
    const std::uint32_t start = SDL_GetTicks();
    level.RealTime(true);
    while (SDL_GetTicks() - start < seconds * 1000u && HLXMainLoopPass()) {
    }
    level.RealTime(false);
    const double wall = static_cast<double>(SDL_GetTicks() - start) / 1000.0;
    rusage after{};
    ::getrusage(RUSAGE_SELF, &after);
    const auto seconds_of = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    const double cpu = seconds_of(after.ru_utime) - seconds_of(before.ru_utime) + seconds_of(after.ru_stime) -
                       seconds_of(before.ru_stime);
    return 100.0 * cpu / wall;
}

void MeasureMainLoop(benchmark::State& state, PlayLevel& level)
{
    const kit::Window& window = *level.Game().GetWindow();
    const std::uint64_t shown = window.presentedFrames();
    const std::uint64_t skipped = window.skippedFrames();
    for (auto _ : state) {
        state.counters["cpuPercent"] = MainLoopCpuPercent(level, 10);
    }
    state.counters["framesShown"] = static_cast<double>(window.presentedFrames() - shown);
    state.counters["framesSkipped"] = static_cast<double>(window.skippedFrames() - skipped);
}

void IdleCpuPlayScene(benchmark::State& state, PlayLevel& level) { MeasureMainLoop(state, level); }
void BM_IdleCpu_PlayScene(benchmark::State& state) { OnPlayLevel(state, IdleCpuPlayScene); }
BENCHMARK(BM_IdleCpu_PlayScene)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

void IdleCpuMenu(benchmark::State& state, PlayLevel& level)
{
    if (level.Game().SetCurrentLevelAndLoad(HLX_LEVEL_MENU, false, false).IsError()) {
        state.SkipWithError("the menu did not load");
        return;
    }
    MeasureMainLoop(state, level);
    level.Load(); // the other benchmarks expect the play level
}
void BM_IdleCpu_Menu(benchmark::State& state) { OnPlayLevel(state, IdleCpuMenu); }
BENCHMARK(BM_IdleCpu_Menu)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace
