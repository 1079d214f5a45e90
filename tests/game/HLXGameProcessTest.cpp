// The real executable, headless: it starts, makes its data folder, runs its loop, turns a second
// copy away, and shuts down in order on a close request (SIGTERM reaches the game as one).
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

class GameProcess {
public:
    explicit GameProcess(const std::string& dataHome)
    {
        m_pid = ::fork();
        if (m_pid == 0) {
            ::setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
            ::setenv("SDL_VIDEODRIVER", "dummy", 1);
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
            const std::string binary = std::string(QD_GAME_DIR) + "/quendara-silverpane";
            ::execl(binary.c_str(), binary.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
    }
    ~GameProcess()
    {
        if (m_pid > 0 && !m_bEnded) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // The exit status once the process ended within `limit`, or -1 while it still runs.
    int WaitFor(std::chrono::milliseconds limit)
    {
        const auto end = Clock::now() + limit;
        while (Clock::now() < end) {
            int status = 0;
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_bEnded = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return -1;
    }
    void Signal(int signal) const { ::kill(m_pid, signal); }
    bool Started() const { return m_pid > 0; }

private:
    pid_t m_pid = -1;
    bool m_bEnded = false;
};

// Every file of a folder with its size and modification time.
std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> Snapshot(const fs::path& folder)
{
    std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        files[entry.path().string()] = {entry.is_regular_file() ? entry.file_size() : 0, entry.last_write_time()};
    }
    return files;
}

class GameProcessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const fs::path game = QD_GAME_DIR;
        ASSERT_TRUE(fs::exists(game / "quendara-silverpane")) << "the game is not built";
        for (const char* content : {"images/fonts/itceras-demi-normal.ttf", "images/fonts/blackletter-display.ttf",
                                    "sounds/music/PT_44186_UneasyMoments.ogg"}) {
            ASSERT_TRUE(fs::exists(game / content)) << content << " is missing: generate the content first";
        }
        std::string pattern = (fs::temp_directory_path() / "qd-process-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_dataHome = pattern;
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(m_dataHome, ec);
    }

    // Waits until the running copy has made its data folder and holds its lock.
    bool WaitForDataFolder(std::chrono::milliseconds limit) const
    {
        const auto end = Clock::now() + limit;
        while (Clock::now() < end) {
            if (fs::exists(DataFolder() / "instance.lock")) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }
    fs::path DataFolder() const { return fs::path(m_dataHome) / "Qd-Sp"; }

    std::string m_dataHome;
};

TEST_F(GameProcessTest, StartsRunsTurnsASecondCopyAwayAndQuitsOnSigterm)
{
    GameProcess first(m_dataHome);
    ASSERT_TRUE(first.Started());
    ASSERT_TRUE(WaitForDataFolder(std::chrono::seconds(20))) << "no data folder under $XDG_DATA_HOME";
    // Give the first copy time to finish its start-up and enter the loop.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ASSERT_EQ(first.WaitFor(std::chrono::milliseconds(0)), -1) << "the game ended on its own";

    const auto before = Snapshot(DataFolder());
    GameProcess second(m_dataHome);
    EXPECT_EQ(second.WaitFor(std::chrono::seconds(10)), 0) << "the second copy exits at once";
    EXPECT_EQ(Snapshot(DataFolder()), before) << "the second copy wrote nothing";
    EXPECT_EQ(first.WaitFor(std::chrono::milliseconds(200)), -1) << "the first copy keeps running";

    first.Signal(SIGTERM);
    EXPECT_EQ(first.WaitFor(std::chrono::seconds(20)), 0) << "a close request ends the game in order";
    EXPECT_TRUE(fs::exists(DataFolder() / "Qd-Sp.hls")) << "the settings were saved on the way out";
}
// A stop request at any moment ends the game in order: during its start-up (the splash and the
// title still fading in) as well as on the menu, SIGTERM and SIGINT alike.
TEST_F(GameProcessTest, AStopRequestAtAnyMomentEndsTheGameInOrder)
{
    struct Case {
        int signal;
        int afterMsec;
    };
    // (Before main runs, some 100 ms under the sanitizers, the system's default ends the process;
    // nothing is open then.)
    for (const Case c : {Case{SIGTERM, 300}, Case{SIGINT, 300}, Case{SIGTERM, 1000}, Case{SIGINT, 2500}}) {
        SCOPED_TRACE(std::string(c.signal == SIGTERM ? "SIGTERM" : "SIGINT") + " after " + std::to_string(c.afterMsec) +
                     " ms");
        TearDown();
        SetUp();
        GameProcess game(m_dataHome);
        ASSERT_TRUE(game.Started());
        std::this_thread::sleep_for(std::chrono::milliseconds(c.afterMsec));
        game.Signal(c.signal);
        EXPECT_EQ(game.WaitFor(std::chrono::seconds(20)), 0) << "the game ends by itself, in order";
    }
}

} // namespace
