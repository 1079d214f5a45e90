// The scene checker on a small game folder built in the test: a sound Rose Key scene passes, and
// each kind of broken scene fails naming the file and the fault.
#include "HliFixtures.h"
#include "HliTool.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

namespace fs = std::filesystem;

constexpr const char* kMainGate = "933330130"; // a Rose Key scene
constexpr int kFindables = 24;
constexpr const char* kObjects = "images/sprites/misclObjects/_non-scene-specific/";

struct Line {
    std::string uid;
    int x, y, z;
    std::string flags;
};

class SceneCheck : public ::testing::Test {
public:
    void SetUp() override { Reset(); }

    // A sound scene: every picture written, 24 findable objects on two rows, the hint mirror and the key.
    void Reset()
    {
        lines.clear();
        fs::create_directories(Folder(kObjects));
        fs::create_directories(Folder("hlhod"));
        // Findable objects 1..24 (file "<n>.hli"), the hint mirror 25, the Rose Key and a portrait.
        for (int n = 1; n <= kFindables + 1; ++n)
            Sprite(std::to_string(n), 12, 12, "Thing " + std::to_string(n));
        Sprite("4443_038f", 40, 12, "Rose Key");
        Sprite("4444_104c", 20, 26, "Portrait");
        for (int n = 1; n <= kFindables; ++n)
            lines.push_back({std::to_string(n), 20 + 30 * (n % 12), 100 + 60 * (n / 12), 1100, "0"});
        lines.push_back({"25", 600, 300, 1200, "x4000"});
        lines.push_back({"944430386", 500, 400, 1300, "x800010"});
    }

    std::string Folder(const std::string& relative) const { return folder.Path(relative); }

    void Sprite(const std::string& stem, int w, int h, const std::string& name)
    {
        hli::HliImage image = fixtures::SolidStrip(static_cast<std::uint16_t>(w), static_cast<std::uint16_t>(h),
                                                   {0xFF806040u}, hli::Encoding::Png32, hli::flags::blackKey);
        image.name = name;
        image.description = name;
        folder.Write(std::string(kObjects) + stem + ".hli", fixtures::HliBytes(image));
    }

    // Writes the placement file from `lines` and runs the checker on the scene.
    std::pair<int, std::string> Check()
    {
        std::ofstream file(Folder(std::string("hlhod/") + kMainGate + ".hlhod"), std::ios::binary);
        file << "// test scene\n";
        for (const Line& l : lines)
            file << l.uid << " " << l.x << " " << l.y << " " << l.z << " 1 0 1 1 1 1 " << l.flags << " 0 27\n";
        file.close();
        std::ostringstream out, err;
        const int status = RunHliTool({"check", folder.Path(""), "--scene", kMainGate}, out, err);
        return {status, err.str()};
    }

    fixtures::TempFolder folder;
    std::vector<Line> lines;
};

TEST_F(SceneCheck, ASoundSceneHasNoFaults)
{
    const auto [status, err] = Check();
    EXPECT_EQ(status, 0) << err;
    EXPECT_EQ(err, "");
}

TEST_F(SceneCheck, EachBrokenSceneFailsNamingTheFault)
{
    struct Case {
        const char* what;
        std::function<void(SceneCheck&)> breakIt;
        const char* fault;
    };
    const std::vector<Case> cases{
        {"missing picture", [](SceneCheck& t) { fs::remove(t.Folder(std::string(kObjects) + "7.hli")); },
         "UID 7): has no picture 7.hli in any folder the game searches"},
        {"too-short list", [](SceneCheck& t) { t.lines.erase(t.lines.begin(), t.lines.begin() + 13); },
         "11 findable objects, 12 to 80 needed"},
        {"wrong special item",
         [](SceneCheck& t) {
             t.lines.back() = {"944441043", 500, 400, 1300, "x800020"};
         },
         "special item that does not belong to this scene's reward"},
        {"object covered by another",
         [](SceneCheck& t) {
             t.Sprite("26", 30, 30, "Curtain");
             t.lines.push_back({"26", t.lines[0].x - 5, t.lines[0].y - 5, 5000, "x2"});
         },
         "entry 0, UID 1 \"Thing 1\"): only 0 opaque pixels visible, at least 64 needed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        c.breakIt(*this);
        const auto [status, err] = Check();
        EXPECT_EQ(status, 1);
        EXPECT_NE(err.find(std::string("hlhod/") + kMainGate + ".hlhod"), std::string::npos) << err;
        EXPECT_NE(err.find(c.fault), std::string::npos) << err;
    }
}

} // namespace
