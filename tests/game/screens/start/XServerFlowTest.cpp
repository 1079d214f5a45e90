// The start flow of the real executable in a real X server (Xvfb), driven by real X input
// (xdotool): splash, title, the first start's name and play mode, the menu, the intro letter and
// level 1 with one listed object found, then Escape and Yes. A screenshot of each screen is kept under the build folder
// and checked for what that screen shows.
#include "HLXContentGame.h"
#include "HLXGameEnvironment.h"
#include "bot/HLXBot.h"

#include "chlxGameQuendara_Silverpane.h"

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

bool HaveTool(const std::string& name) { return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0; }

std::string RunCommand(const std::string& command)
{
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
            out += buffer;
        }
        ::pclose(pipe);
    }
    return out;
}

pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& environment, const fs::path& log)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        for (const std::string& variable : environment) {
            ::putenv(const_cast<char*>(variable.c_str()));
        }
        std::FILE* out = std::fopen(log.c_str(), "w");
        if (out != nullptr) {
            ::dup2(::fileno(out), 1);
            ::dup2(::fileno(out), 2);
        }
        std::vector<char*> args;
        for (const std::string& arg : argv) {
            args.push_back(const_cast<char*>(arg.c_str()));
        }
        args.push_back(nullptr);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    return pid;
}

void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// A picture reduced to 80 x 60 (one pixel per 10 x 10 block): enough to tell the screens apart,
// and one conversion per screenshot.
struct Thumb {
    std::vector<unsigned char> rgb; // 80 x 60 x 3
};
constexpr int kThumbW = 80;
constexpr int kThumbH = 60;

// The pixels of a picture converted by convert(1) with the given operations (`input` is a picture
// file or a convert input such as "xwd:FILE"); empty unless it comes out w x h.
std::vector<unsigned char> ConvertToRgb(const std::string& input, const std::string& operations, int w, int h,
                                        const fs::path& ppm)
{
    std::vector<unsigned char> rgb;
    RunCommand("convert '" + input + "' " + operations + " -strip -depth 8 'ppm:" + ppm.string() + "'");
    std::ifstream in(ppm, std::ios::binary);
    std::string magic;
    int width = 0, height = 0, max = 0;
    in >> magic >> width >> height >> max;
    in.get();
    if (magic == "P6" && width == w && height == h) {
        rgb.resize(static_cast<std::size_t>(w * h * 3));
        in.read(reinterpret_cast<char*>(rgb.data()), static_cast<std::streamsize>(rgb.size()));
    }
    fs::remove(ppm);
    return rgb;
}

Thumb Reduce(const std::string& input, const fs::path& ppm)
{
    return {ConvertToRgb(input, "-resize " + std::to_string(kThumbW) + "x" + std::to_string(kThumbH) + "!", kThumbW,
                         kThumbH, ppm)};
}

Thumb Reduce(const fs::path& picture) { return Reduce(picture.string(), picture.string() + ".ppm"); }

// The average colour of a rectangle (screen pixels) of a reduced picture, as 0-255 red, green, blue.
struct Rgb {
    double r = 0, g = 0, b = 0;
    double Brightness() const { return (r + g + b) / 3.0; }
    double DistanceTo(const Rgb& o) const { return std::abs(r - o.r) + std::abs(g - o.g) + std::abs(b - o.b); }
};

Rgb Average(const Thumb& thumb, int x, int y, int w, int h)
{
    Rgb rgb;
    if (thumb.rgb.empty()) {
        return rgb;
    }
    int count = 0;
    for (int ty = y / 10; ty < (y + h + 9) / 10 && ty < kThumbH; ++ty) {
        for (int tx = x / 10; tx < (x + w + 9) / 10 && tx < kThumbW; ++tx) {
            const std::size_t i = static_cast<std::size_t>((ty * kThumbW + tx) * 3);
            rgb.r += thumb.rgb[i];
            rgb.g += thumb.rgb[i + 1];
            rgb.b += thumb.rgb[i + 2];
            ++count;
        }
    }
    if (count > 0) {
        rgb.r /= count;
        rgb.g /= count;
        rgb.b /= count;
    }
    return rgb;
}

class XServerFlowTest : public ::testing::Test {
public:
    void SetUp() override
    {
        for (const char* tool : {"Xvfb", "xdotool", "xwd", "convert"}) {
            if (!HaveTool(tool)) {
                GTEST_SKIP() << tool << " is missing (scripts/install-deps installs it): no real X server test";
            }
        }
        // A folder per test: the tests of this fixture may run side by side.
        m_shots = fs::path(QD_GAME_DIR).parent_path() / "test-artefacts" / "x-flow" /
                  ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(m_shots);
        fs::create_directories(m_shots);
        m_data = m_shots / "data";
        fs::create_directories(m_data);
        // A display number of our own. Tests of this fixture may run at the same moment (ctest -j),
        // so a server that finds its number taken exits and the next number is tried; the number
        // is ours once the lock file names our server's process.
        for (int n = 71; n < 99 && m_xvfb <= 0; ++n) {
            const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
            if (fs::exists(lock)) {
                continue;
            }
            const pid_t server =
                Spawn({"Xvfb", ":" + std::to_string(n), "-screen", "0", "800x600x24", "-nolisten", "tcp"}, {},
                      m_shots / "xvfb.log");
            for (int i = 0; i < 100; ++i) {
                if (::waitpid(server, nullptr, WNOHANG) == server) {
                    break; // lost the number to another server
                }
                std::ifstream in(lock);
                long owner = 0;
                if (in >> owner && owner == server) {
                    m_xvfb = server;
                    m_display = ":" + std::to_string(n);
                    break;
                }
                Sleep(50);
            }
            if (m_xvfb <= 0 && ::waitpid(server, nullptr, WNOHANG) == 0) {
                ::kill(server, SIGTERM);
                ::waitpid(server, nullptr, 0);
            }
        }
        ASSERT_FALSE(m_display.empty()) << "no X display number was free";
        Sleep(300);
    }

    void TearDown() override
    {
        if (m_game > 0) {
            ::kill(m_game, SIGKILL);
            ::waitpid(m_game, nullptr, 0);
        }
        if (m_xvfb > 0) {
            ::kill(m_xvfb, SIGTERM);
            ::waitpid(m_xvfb, nullptr, 0);
        }
    }

    std::string X(const std::string& command) { return RunCommand("DISPLAY=" + m_display + " " + command + " 2>&1"); }

    // The screen now, reduced (one capture and one conversion: quick enough to catch the fades
    // under load); the capture waits in last.xwd until it is kept.
    Thumb ShotThumb()
    {
        X("xwd -root -silent > '" + (m_shots / "last.xwd").string() + "'");
        return Reduce("xwd:" + (m_shots / "last.xwd").string(), m_shots / "last.ppm");
    }

    // A rectangle of the last capture at full resolution (w x h x 3 bytes).
    std::vector<unsigned char> Crop(int x, int y, int w, int h)
    {
        return ConvertToRgb("xwd:" + (m_shots / "last.xwd").string(),
                            "-crop " + std::to_string(w) + "x" + std::to_string(h) + "+" + std::to_string(x) + "+" +
                                std::to_string(y) + " +repage",
                            w, h, m_shots / "crop.ppm");
    }

    // The last capture as a PNG under the name.
    fs::path Keep(const std::string& name)
    {
        const fs::path file = m_shots / (name + ".png");
        RunCommand("convert 'xwd:" + (m_shots / "last.xwd").string() + "' '" + file.string() + "'");
        return file;
    }

    void ClickAt(int x, int y)
    {
        X("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y));
        Sleep(150);
        X("xdotool click 1");
        Sleep(400);
    }

    void StartGame()
    {
        const fs::path game = fs::path(QD_GAME_DIR) / "quendara-silverpane";
        ASSERT_TRUE(fs::exists(game)) << game;
        m_game = Spawn({game.string()},
                       {"DISPLAY=" + m_display, "XDG_DATA_HOME=" + m_data.string(), "SDL_VIDEODRIVER=x11",
                        "SDL_AUDIODRIVER=dummy",
                        // The system's D-Bus library, which SDL's X11 driver loads, keeps a buffer
                        // to the end; the headless tests keep leak detection for our own code.
                        "ASAN_OPTIONS=detect_leaks=0"},
                       m_shots / "game.log");
        std::string window;
        for (int i = 0; i < 100 && window.empty(); ++i) {
            window = X("xdotool search --name 'Quendara: Silverpane' | head -1");
            if (window.empty() || !std::isdigit(static_cast<unsigned char>(window[0]))) {
                window.clear();
                Sleep(100);
            }
        }
        ASSERT_FALSE(window.empty()) << "the game's window did not appear";
    }

    fs::path m_shots;
    fs::path m_data;
    std::string m_display;
    pid_t m_xvfb = -1;
    pid_t m_game = -1;
};

const fs::path kBackgrounds = fs::path(QD_GAME_DIR) / "images" / "backgrounds" / "800x600";
// Where the name entry's Untimed button and the version question's Original Scenes button stand
// (their centres, as the overlay lays them out on the 800 x 600 screen).
constexpr int kUntimedX = 337;
constexpr int kUntimedY = 404;
constexpr int kOriginalX = 333;
constexpr int kOriginalY = 401;
// The Continue button of the start button's frame over the head of the left page before a level.
constexpr int kContinueX = 252;
constexpr int kContinueY = 116;

// Screenshots one after another until the screen shows what is expected (or the time is up); the last
// one is kept under the name.
template <typename Expected>
bool WaitForScreen(XServerFlowTest& test, const std::string& name, Expected expected, int limitInMsec,
                   fs::path& ref_shot)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitInMsec);
    bool seen = false;
    do {
        seen = expected(test.ShotThumb());
        if (!seen) {
            Sleep(100);
        }
    } while (!seen && std::chrono::steady_clock::now() < end);
    ref_shot = test.Keep(name);
    return seen;
}

// A message panel (dark red, as the game's overlays are) covers the middle of the screen.
bool RedPanelAt(const Thumb& thumb, int x, int y, int w, int h)
{
    const Rgb panel = Average(thumb, x, y, w, h);
    return panel.r > 90.0 && panel.r > 1.8 * panel.g && panel.r > 1.8 * panel.b;
}

bool RedPanelInTheMiddle(const Thumb& thumb) { return RedPanelAt(thumb, 320, 240, 160, 60); }

// The start button's frame over the journal page before a level.
bool RedPanelAtTheTop(const Thumb& thumb) { return RedPanelAt(thumb, 150, 10, 200, 80); }

// The whole screen (or a part) looks like a picture of the data set.
auto Shows(const fs::path& picture, int x = 0, int y = 0, int w = 800, int h = 600)
{
    const Rgb reference = Average(Reduce(picture), x, y, w, h);
    return [=](const Thumb& shot) { return Average(shot, x, y, w, h).DistanceTo(reference) < 6.0; };
}

auto Differs(const fs::path& before, int x, int y, int w, int h)
{
    const Rgb reference = Average(Reduce(before), x, y, w, h);
    return [=](const Thumb& shot) { return Average(shot, x, y, w, h).DistanceTo(reference) > 15.0; };
}

// Where a click finds objects that level 1 lists on a first visit: the objects the same level,
// loaded here headless on the same data set, lists. Its random choice differs from the game's in
// the X server, but both take their items from the same half of the placement file (the even
// entries), so most of these points are on the game's list too.
std::vector<std::pair<int, int>> ListedObjectPointsOfLevelOne()
{
    std::vector<std::pair<int, int>> points;
    HLXGameEnvironment environment;
    if (!fixtures::StartGameOnContent(false)) {
        return points;
    }
    CHLXGame_Quendara_Silverpane& game = *HLXMainModule().m_pGame;
    if (game.LoadMainPlayScreenLevelN(1, false, false).IsSuccess()) {
        game.SetPlayState(HLX_PLAY_STATE_SEARCHING);
        for (int pass = 0; pass < 5; ++pass) {
            environment.advance(20);
            HLXMainLoopPass();
        }
        for (std::uint32_t id = HLX_FIRST_CLUE_TEXT_ID; id <= HLX_LAST_CLUE_TEXT_ID; ++id) {
            CHLXSprite2D* line = HLXBot::Active(id);
            CHLXSprite2D* object = line != nullptr ? HLXBot::Active(line->m_uiGoalSpriteID) : nullptr;
            if (object != nullptr) {
                if (const auto point = HLXBot::ClickablePointOf(*object)) {
                    points.push_back(*point);
                }
            }
        }
    }
    HLXMainModule().Reset();
    return points;
}

// How many pixels of two pictures of the same size differ clearly.
int ChangedPixels(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b)
{
    int changed = 0;
    for (std::size_t i = 0; i + 2 < a.size() && i + 2 < b.size(); i += 3) {
        changed += std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]) > 90;
    }
    return changed;
}

// Level 1 opens its start message over the scene, and Escape with a message open only answers
// it: the path skips the start message (S, which also skips the tutorial) before Escape asks to quit.
TEST_F(XServerFlowTest, StartFlowWithRealInput)
{
    StartGame();
    fs::path shot;
    // The two logos and the title, each faded in and out, then the menu with the name entry of a
    // first start over it. Screenshots under load come slower than the fades: at least one of the
    // start pictures must be caught on its way.
    const fs::path menuPicture = kBackgrounds / "4444_038a_en_TitleMenu.jpg";
    const auto logo1 = Shows(kBackgrounds / "splash_logo1.jpg");
    const auto logo2 = Shows(kBackgrounds / "splash_logo2.jpg");
    const auto title = Shows(kBackgrounds / "title.jpg");
    const auto menuCorner = Shows(menuPicture, 0, 0, 100, 100);
    int startPicturesSeen = 0;
    int shots = 0;
    auto startScreens = [&](const Thumb& thumb) {
        if (logo1(thumb) || logo2(thumb) || title(thumb)) {
            ++startPicturesSeen;
            Keep("1-start-picture-" + std::to_string(startPicturesSeen));
        }
        ++shots;
        return menuCorner(thumb);
    };
    ASSERT_TRUE(WaitForScreen(*this, "2-name-entry", startScreens, 60000, shot)) << shots << " screenshots";
    EXPECT_GT(startPicturesSeen, 0) << "no logo and no title among " << shots << " screenshots";
    const fs::path nameEntry = shot;
    Sleep(1000);
    X("xdotool type --delay 150 Ada");
    // The typed name shows in the box.
    EXPECT_TRUE(WaitForScreen(*this, "3-name-typed", Differs(nameEntry, 290, 300, 220, 60), 10000, shot));
    ClickAt(kUntimedX, kUntimedY);
    EXPECT_TRUE(WaitForScreen(*this, "4-play-mode-question", Differs(shot, 260, 370, 280, 60), 10000, shot));
    ClickAt(kOriginalX, kOriginalY);
    // The menu: each button covers its place on the picture, the welcome lines are drawn over it.
    const Thumb menuReference = Reduce(menuPicture);
    auto menuWithButtons = [&](const Thumb& menu) {
        for (const auto& [x, y] : {std::pair{282, 400}, std::pair{537, 438}, std::pair{23, 438}, std::pair{282, 505}}) {
            if (Average(menu, x + 10, y + 10, 60, 20).DistanceTo(Average(menuReference, x + 10, y + 10, 60, 20)) <
                15.0) {
                return false;
            }
        }
        return Average(menu, 13, 388, 90, 40).DistanceTo(Average(menuReference, 13, 388, 90, 40)) > 8.0;
    };
    ASSERT_TRUE(WaitForScreen(*this, "5-menu", menuWithButtons, 10000, shot));
    ClickAt(282 + 60, 400 + 20);
    const fs::path letter = kBackgrounds / "0000_043_IntroLetterV5.jpg";
    ASSERT_TRUE(WaitForScreen(*this, "6-intro-letter", Shows(letter), 15000, shot));
    ClickAt(400, 300);
    // Level 1: the Main Gate loads. The journal's page before the level comes first, with the
    // Continue button's frame at the top; then the start message opens in the middle (Skip).
    ASSERT_TRUE(WaitForScreen(*this, "7-page-before-level-1", RedPanelAtTheTop, 60000, shot));
    Sleep(500);
    ClickAt(kContinueX, kContinueY);
    ASSERT_TRUE(WaitForScreen(*this, "7-level-1-start-message", RedPanelInTheMiddle, 20000, shot));
    const auto noPanel = [](const Thumb& thumb) { return !RedPanelInTheMiddle(thumb); };
    bool searching = false;
    for (int answer = 0; answer < 6 && !searching; ++answer) {
        Sleep(500);
        X("xdotool key s");
        searching = WaitForScreen(*this, "8-level-1-search", noPanel, 2000, shot);
        if (!searching) {
            X("xdotool key Return");
            searching = WaitForScreen(*this, "8-level-1-search", noPanel, 2000, shot) &&
                        !WaitForScreen(*this, "8-level-1-search", RedPanelInTheMiddle, 3000, shot);
        }
    }
    ASSERT_TRUE(searching);
    ASSERT_TRUE(WaitForScreen(*this, "8-level-1-search", noPanel, 10000, shot));
    // One listed object clicked at a point where it is the highest sprite: its line of the clue
    // list is struck through. An object the game did not list costs nothing but a misclick, and
    // fewer than seven in a row warn nobody.
    const std::vector<std::pair<int, int>> candidates = ListedObjectPointsOfLevelOne();
    ASSERT_GE(candidates.size(), 6u) << "level 1 lists too few clickable objects headless";
    constexpr int kClueX = 20, kClueY = 536, kClueW = 600, kClueH = 56;
    ShotThumb();
    const std::vector<unsigned char> clueListBefore = Crop(kClueX, kClueY, kClueW, kClueH);
    ASSERT_FALSE(clueListBefore.empty());
    bool found = false;
    for (std::size_t i = 0; i < 6 && !found; ++i) {
        ClickAt(candidates[i].first, candidates[i].second);
        for (int look = 0; look < 10 && !found; ++look) {
            ShotThumb();
            found = ChangedPixels(clueListBefore, Crop(kClueX, kClueY, kClueW, kClueH)) > 40;
            Sleep(200);
        }
    }
    Sleep(1500); // the line's strike and the object's flight run their course
    ShotThumb();
    Keep("9-found-item");
    EXPECT_TRUE(found) << "no click on " << candidates.size() << " objects struck a line of the clue list";
    Sleep(500);
    X("xdotool key Escape");
    EXPECT_TRUE(WaitForScreen(*this, "10-quit-question", RedPanelInTheMiddle, 10000, shot));
    Sleep(500);
    X("xdotool key y");
    int status = 0;
    pid_t ended = 0;
    for (int i = 0; i < 200 && ended == 0; ++i) {
        ended = ::waitpid(m_game, &status, WNOHANG);
        Sleep(100);
    }
    ASSERT_EQ(ended, m_game) << "Yes ends the game";
    m_game = -1;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(fs::exists(m_data / "Qd-Sp" / "Qd-Sp.hls")) << "the settings are written to the fresh data folder";
}

// The X server dies under the running game (a session ending, a crashed server): the game ends
// by itself with a clear error instead of a crash, and still writes the player's settings.
TEST_F(XServerFlowTest, GameEndsInOrderWhenItsXServerDies)
{
    StartGame();
    Sleep(2000);
    const auto killedAt = fs::file_time_type::clock::now();
    ::kill(m_xvfb, SIGKILL);
    ::waitpid(m_xvfb, nullptr, 0);
    m_xvfb = -1;
    int status = 0;
    pid_t ended = 0;
    for (int i = 0; i < 300 && ended == 0; ++i) {
        ended = ::waitpid(m_game, &status, WNOHANG);
        Sleep(100);
    }
    ASSERT_EQ(ended, m_game) << "the game went on without its X server";
    m_game = -1;
    std::ifstream in(m_shots / "game.log");
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status) << "\n" << log;
    EXPECT_EQ(log.find("AddressSanitizer"), std::string::npos) << log;
    EXPECT_NE(log.find("the connection to the display (the X server) was lost"), std::string::npos) << log;
    const fs::path settings = m_data / "Qd-Sp" / "Qd-Sp.hls";
    ASSERT_TRUE(fs::exists(settings)) << log;
    EXPECT_GE(fs::last_write_time(settings), killedAt) << "the settings were not written at the end";
}

} // namespace
