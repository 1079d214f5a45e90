// Start-up as a process: the real game from exec to its first frame on the screen (the black
// splash the window opens with), against a bare SDL program that opens the same window and
// presents one frame; and to its second frame, the first of the splash's pictures (start-up's
// waits for the sound system included). All run headless (dummy video and audio) with a data
// folder of their own.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;

// Runs the program to its end; false when it failed.
bool RunProcess(const std::string& program, const std::string& exitAfterFrame)
{
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::setenv("QD_EXIT_AFTER_FRAME", exitAfterFrame.c_str(), 1);
        std::string data = (fs::temp_directory_path() / "qd-bench-start-XXXXXX").string();
        if (::mkdtemp(data.data()) != nullptr) {
            ::setenv("XDG_DATA_HOME", data.c_str(), 1);
        }
        ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void RunStartup(benchmark::State& state, const std::string& program, const char* exitAfterFrame)
{
    if (!fs::exists(program)) {
        state.SkipWithError(("no program " + program).c_str());
        return;
    }
    for (auto _ : state) {
        if (!RunProcess(program, exitAfterFrame)) {
            state.SkipWithError((program + " failed").c_str());
            break;
        }
    }
}

void BM_Startup_FirstFrame(benchmark::State& state)
{
    RunStartup(state, std::string(QD_GAME_DIR) + "/quendara-silverpane", "1");
}
BENCHMARK(BM_Startup_FirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void BM_Startup_SplashPicture(benchmark::State& state)
{
    RunStartup(state, std::string(QD_GAME_DIR) + "/quendara-silverpane", "2");
}
BENCHMARK(BM_Startup_SplashPicture)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_Startup_RawSdl(benchmark::State& state) { RunStartup(state, QD_BARE_WINDOW_PROGRAM, "0"); }
BENCHMARK(BM_Startup_RawSdl)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

} // namespace
