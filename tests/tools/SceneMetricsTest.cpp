// The scene measures over a game folder: a small scene built in the test is composed as the play
// screen draws it (cover by depth, decorations, a drop-shadow companion, the notes), and
// every findable object of the generated game keeps to the fairness floor.
#include "HliFixtures.h"
#include "HliTool.h"
#include "SceneMetrics.h"

#include <gtest/gtest.h>
#include <jpeglib.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kMainGate = 933330130;
constexpr const char* kObjects = "images/sprites/misclObjects/_non-scene-specific/";

// An 800 x 600 background of one grey, as the game folder holds it.
void WriteBackground(const std::string& file, unsigned char grey)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr error{};
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = 800;
    info.image_height = 600;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(800 * 3, grey);
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(buffer), static_cast<std::streamsize>(size));
    std::free(buffer);
    jpeg_destroy_compress(&info);
}

class SceneMetrics : public ::testing::Test {
public:
    void SetUp() override
    {
        fs::create_directories(folder.Path(std::string(kObjects) + "dropShadows"));
        fs::create_directories(folder.Path("hlhod"));
        fs::create_directories(folder.Path("images/backgrounds/800x600"));
    }

    void Sprite(const std::string& file, int w, int h, std::uint32_t colour, const std::string& name)
    {
        hli::HliImage image = fixtures::SolidStrip(static_cast<std::uint16_t>(w), static_cast<std::uint16_t>(h),
                                                   {colour}, hli::Encoding::Png32, hli::flags::blackKey);
        image.name = name;
        folder.Write(file, fixtures::HliBytes(image));
    }

    void Placement(const std::string& text) { std::ofstream(folder.Path("hlhod/933330130.hlhod")) << text; }

    fixtures::TempFolder folder;
};

TEST_F(SceneMetrics, MeasuresTheSceneAsDrawn)
{
    WriteBackground(folder.Path("images/backgrounds/800x600/3333_013_bkgd.jpg"), 0x77);
    Sprite(std::string(kObjects) + "1.hli", 24, 16, 0xFFFF0000u, "Box"); // half behind the curtain
    Sprite(std::string(kObjects) + "2.hli", 20, 20, 0xFF0000FFu, "Jug"); // on the floor, with a shadow
    Sprite(std::string(kObjects) + "dropShadows/2.hli", 28, 26, 0xFF202020u, "Jug shadow");
    Sprite(std::string(kObjects) + "3.hli", 12, 16, 0xFF808080u, "Curtain");
    Placement("// test scene\n"
              "// decorations: 20 painted in the background\n"
              "1 100 100 1100 1 0 1 1 1 1 0 0 27\n"
              "3 100 100 1200 1 0 1 1 1 1 x2 0 27\n"
              "// findable objects; surface: floor\n"
              "2 300 300 1320 1 0 1 1 1 1 0 0 27\n");
    std::vector<std::string> faults;
    const std::vector<MeasuredScene> scenes = MeasureGameScenes(folder.Path(""), {kMainGate}, faults);
    EXPECT_TRUE(faults.empty()) << faults.front();
    ASSERT_EQ(scenes.size(), 1u);
    const MeasuredScene& s = scenes[0];
    EXPECT_EQ(s.name, "Main Gate");
    EXPECT_EQ(s.decorations, 21); // the curtain and those the file says are painted
    EXPECT_NEAR(s.figures.backgroundLight, 50.0, 0.5);
    ASSERT_EQ(s.objects.size(), 2u);

    const scene::ObjectFigures& box = s.objects[0].figures;
    EXPECT_EQ(s.objects[0].name, "Box");
    EXPECT_EQ(box.visible, 12 * 16);
    EXPECT_NEAR(box.hiddenShare, 0.5, 1e-9);
    EXPECT_EQ(box.resting, scene::Resting::Assumed);

    // The companion is drawn under the jug from the same corner and darkens the floor below it.
    const scene::ObjectFigures& jug = s.objects[1].figures;
    EXPECT_EQ(jug.visible, 400);
    EXPECT_EQ(jug.resting, scene::Resting::Yes);
    EXPECT_GT(jug.shadowDrop, 20);
    EXPECT_TRUE(jug.MeetsFairnessFloor());
}

TEST_F(SceneMetrics, AMissingBackgroundIsAFaultNamingTheFile)
{
    Sprite(std::string(kObjects) + "1.hli", 24, 16, 0xFFFF0000u, "Box");
    Placement("1 100 100 1100 1 0 1 1 1 1 0 0 27\n");
    std::ostringstream out, err;
    EXPECT_EQ(RunHliTool({"check", "--metrics", folder.Path(""), "--scene", std::to_string(kMainGate)}, out, err), 1);
    EXPECT_NE(err.str().find("3333_013_bkgd.jpg: cannot read the background picture"), std::string::npos) << err.str();
}

// Every findable object of the generated game can be seen and clicked: at least 64 visible
// pixels, a visible box of at least 12 x 12 px, at most half hidden.
TEST(SceneFairness, EveryFindableObjectOfTheGameKeepsToTheFloor)
{
    std::vector<std::string> faults;
    const std::vector<MeasuredScene> scenes = MeasureGameScenes(QD_GAME_DIR, {}, faults);
    for (const std::string& f : faults)
        ADD_FAILURE() << f;
    EXPECT_EQ(scenes.size(), 37u) << "the generated game folder " << QD_GAME_DIR;
    std::ostringstream unfair;
    int objects = 0;
    for (const MeasuredScene& s : scenes)
        for (const MeasuredObject& o : s.objects) {
            ++objects;
            const scene::ObjectFigures& f = o.figures;
            if (!f.MeetsFairnessFloor())
                unfair << "\n  hlhod/" << s.uid << ".hlhod line " << o.lineNumber << " \"" << o.name << "\" (" << s.name
                       << "): " << f.visible << " visible px, " << f.longestSide << " x " << f.shortestSide << " px, "
                       << std::lround(100 * f.hiddenShare) << " % hidden";
        }
    EXPECT_GT(objects, 0);
    EXPECT_EQ(unfair.str(), "") << "findable objects under the fairness floor:";
}

} // namespace
