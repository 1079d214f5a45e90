// Damaged or missing content: one file of every kind the game opens, truncated, emptied, filled
// with random bytes or taken away, in a copy of the data set (links to the real files, the one
// damaged file written anew). The game is started on it through the real start-up steps (story,
// fonts, sounds, overlay pictures and pointers at start, splash logos and music, the menu, level
// 1's placement file and scene objects). Each fault must end in an error naming the file (the
// text of the error box), or, where the game can do without the file, in a game that goes on.
// Never a crash or a hang. The real executable is started on one damaged file of each kind it
// opens before any input.
#include "HLXStartFlowFixture.h"

#include "story/hlxSceneTable.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

enum class Fault {
    Truncated,
    Empty,
    RandomBytes,
    Missing
};
const char* FaultName(Fault fault)
{
    switch (fault) {
    case Fault::Truncated:
        return "truncated";
    case Fault::Empty:
        return "zero bytes";
    case Fault::RandomBytes:
        return "random bytes";
    case Fault::Missing:
        return "missing";
    }
    return "";
}

constexpr Fault kAllFaults[] = {Fault::Truncated, Fault::Empty, Fault::RandomBytes, Fault::Missing};

struct ContentFile {
    const char* kind;
    std::string path;                // below the game folder
    std::vector<Fault> goesOn;       // the faults the game may play on with
    const char* why = "";            // and how it does
    bool bOpenedBeforeInput = false; // the executable opens it before any input
};

std::vector<ContentFile> ContentFiles()
{
    const std::vector<Fault> all(std::begin(kAllFaults), std::end(kAllFaults));
    // A truncated picture or track that still decodes is shown or played as far as it goes.
    const std::vector<Fault> truncated = {Fault::Truncated};
    return {
        {"JPEG picture", "images/backgrounds/800x600/splash_logo1.jpg", truncated, "decodes what is there", true},
        {"PNG picture", "images/backgrounds/screenOverlayBg/4444_024c_ScreenOverlayMessageLgBkgdV3.png", all,
         "message panels are drawn as a frame instead"},
        {".hli sprite (PNG pixels)", "images/sprites/cursors/0000_064a_PurpleCursor.hli", all,
         "the system pointer stands in for the drawn one"},
        {".hli sprite (raw pixels)",
         "images/sprites/misclObjects/_non-scene-specific/6100_168.hli",
         {Fault::Missing},
         "a scene object whose picture is in no folder is left out of the scene"},
        {"Ogg sound effect", "sounds/soundEffects/kr570_lowTap(BassBoost_23msec).ogg", all,
         "the effect stays silent (developer note)"},
        {"Ogg music", "sounds/music/PT_44186_UneasyMoments.ogg", truncated, "plays as far as it goes", true},
        {"TrueType font", "images/fonts/itceras-demi-normal.ttf", {}, "", true},
        {"placement file", "hlhod/" + std::to_string(HLXSceneUIDOfLevel(1)) + ".hlhod", truncated,
         "the objects of the lines that are whole"},
        {"story data file", "story/blocks.txt", {}, "", true},
    };
}

std::string ReadBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A copy of `from` in `to`: the folders made anew, every file a link to the original except
// `damaged`, which is left out for the caller to write (folders are real, so that a path going
// up with ".." stays inside the copy).
void MirrorWithout(const fs::path& from, const fs::path& to, const fs::path& damaged)
{
    fs::create_directories(to);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from)) {
        const fs::path relative = entry.path().lexically_relative(from);
        if (entry.is_directory()) {
            fs::create_directories(to / relative);
        } else if (relative != damaged) {
            fs::create_symlink(entry.path(), to / relative);
        }
    }
}

void WriteDamaged(const fs::path& original, const fs::path& target, Fault fault)
{
    const std::string bytes = ReadBytes(original);
    std::string damaged;
    switch (fault) {
    case Fault::Truncated:
        damaged = bytes.substr(0, bytes.size() / 2);
        break;
    case Fault::Empty:
        break;
    case Fault::RandomBytes: {
        std::mt19937 random(static_cast<std::uint32_t>(bytes.size()));
        damaged.resize(bytes.size());
        for (char& c : damaged) {
            c = static_cast<char>(random() & 0xFF);
        }
        break;
    }
    case Fault::Missing:
        return;
    }
    std::ofstream(target, std::ios::binary) << damaged;
}

class DamagedContentTest : public HLXStartFlowFixture {
protected:
    // Starts the game on the damaged copy and walks it to level 1; the first error, or success.
    CHLXResult StartOn(const fs::path& folder)
    {
        kit::Files::setApplicationFolder(folder.string());
        module().CreateGame();
        module().ClearDelayedEventRing();
        CHLXResult result =
            game().Initialize(true, [](kit::EventRecord& event) { return WinMacEventCallbackProc(&event); });
        if (result.IsSuccess()) {
            result = game().SwitchPlayer("Ann", {.bSetModes = true, .bTimedPlay = false, .bOriginalScenes = true});
            game().SetAskingForPlayerName(false);
        }
        for (const std::int32_t level : {HLX_LEVEL_SPLASH, HLX_LEVEL_MENU, std::int32_t{1}}) {
            if (result.IsError()) {
                break;
            }
            result = game().SetCurrentLevelAndLoad(level, false, false);
        }
        if (result.IsSuccess()) {
            // A few passes of the level: the start message and the scene drawn.
            Pass(20);
            result = module().m_resultMain;
        }
        module().Reset();
        return result;
    }
};

// One kind of file per case (so that the kinds run side by side), its four faults in a row.
class DamagedFileTest : public DamagedContentTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(DamagedFileTest, GivesAnErrorNamingTheFileOrTheGameGoesOn)
{
    const ContentFile file = ContentFiles().at(GetParam());
    const fs::path game = QD_GAME_DIR;
    const fs::path copies = game.parent_path() / "test-artefacts" / "damaged-content";
    const fs::path copy = copies / ("copy-" + std::to_string(GetParam()));
    ASSERT_TRUE(fs::exists(game / file.path)) << file.path;
    std::ostringstream table;
    for (const Fault fault : kAllFaults) {
        SCOPED_TRACE(file.path + ": " + FaultName(fault));
        fs::remove_all(copy);
        MirrorWithout(game, copy, file.path);
        WriteDamaged(game / file.path, copy / file.path, fault);

        const CHLXResult result = StartOn(copy);
        const std::string box = result.IsError() ? HLXErrorMessageText(result) : std::string();
        const bool mayGoOn = std::find(file.goesOn.begin(), file.goesOn.end(), fault) != file.goesOn.end();
        table << file.kind << ", " << FaultName(fault) << ": "
              << (result.IsError() ? "error box: " + box
                                   : std::string("the game goes on: ") + (mayGoOn ? file.why : "UNEXPECTED"))
              << "\n";
        if (result.IsError()) {
            EXPECT_NE(box.find(fs::path(file.path).filename().string()), std::string::npos) << box;
        } else {
            EXPECT_TRUE(mayGoOn) << "no error for a damaged file";
        }
    }
    fs::remove_all(copy);
    std::ofstream(copies / ("answers-" + std::to_string(GetParam()) + ".txt")) << table.str();
}

INSTANTIATE_TEST_SUITE_P(EveryKind, DamagedFileTest, ::testing::Range(std::size_t{0}, ContentFiles().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& param) {
                             std::string name;
                             for (const char c : std::string(ContentFiles().at(param.param).kind)) {
                                 if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
                                     name += c;
                                 }
                             }
                             return name;
                         });

// The executable itself, started on a damaged file of each kind it opens before any input: it
// ends by itself and its error box (on the console without a display) names the file.
TEST_F(DamagedContentTest, TheExecutableNamesTheDamagedFileAndEnds)
{
    const fs::path game = QD_GAME_DIR;
    const fs::path copies = game.parent_path() / "test-artefacts" / "damaged-content";
    for (const ContentFile& file : ContentFiles()) {
        if (!file.bOpenedBeforeInput) {
            continue;
        }
        SCOPED_TRACE(file.path);
        const fs::path copy = copies / "executable";
        fs::remove_all(copy);
        MirrorWithout(game, copy, file.path);
        WriteDamaged(game / file.path, copy / file.path, Fault::RandomBytes);
        // Linked, not copied or pointed to: the game finds its data beside its own path.
        fs::remove(copy / "quendara-silverpane");
        std::error_code linked;
        fs::create_hard_link(game / "quendara-silverpane", copy / "quendara-silverpane", linked);
        if (linked) {
            fs::copy_file(game / "quendara-silverpane", copy / "quendara-silverpane");
        }
        const fs::path log = copies / "executable.log";
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::setenv("XDG_DATA_HOME", environment.dataRoot().c_str(), 1);
            ::setenv("SDL_VIDEODRIVER", "dummy", 1);
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
            std::FILE* out = std::fopen(log.c_str(), "w");
            if (out != nullptr) {
                ::dup2(::fileno(out), 1);
                ::dup2(::fileno(out), 2);
            }
            const std::string binary = (copy / "quendara-silverpane").string();
            ::execl(binary.c_str(), binary.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        int status = 0;
        pid_t ended = 0;
        for (int i = 0; i < 1200 && ended == 0; ++i) {
            ended = ::waitpid(pid, &status, WNOHANG);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (ended == 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        ASSERT_EQ(ended, pid) << "still running after a minute";
        EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        const std::string output = ReadBytes(log);
        EXPECT_NE(output.find(fs::path(file.path).filename().string()), std::string::npos) << output;
    }
    fs::remove_all(copies / "executable");
}

} // namespace
