#pragma once
// The real game with a play level's files written in code: the frame's interface sprites, a scene
// background and a placement file of objects with names, all in the test's application folder.
// The objects are plain colour rectangles; each one's name is "Item NN" after its entry index.
#include "HLXGameFixture.h"
#include "HLXOverlayButtonFiles.h"

#include "chlxGameQuendara_Silverpane.h"
#include "chlxSprite.h"
#include "chlxSpriteManager.h"
#include "hlxHiddenObjectUID.h"
#include "hlxPlaySceneDefines.h"
#include "screens/play/chlxPlayScene.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fixtures {

// An object of a test scene: its placement line is written from these.
struct SceneObject {
    std::uint32_t uid = 0;
    int x = 0;
    int y = 0;
    std::string flags = "0"; // token 11 as written (file bits)
    std::string name;
    SpriteSize size{30, 30};
};

inline std::string UidText(std::uint32_t uid)
{
    std::string text;
    ConvertHLXHiddenObjectUIDToString(uid, text);
    return text;
}

inline void WriteNamedSprite(const std::string& applicationFolder, const std::string& gamePath, SpriteSize size,
                             const std::string& name, std::uint32_t colour)
{
    std::vector<std::uint32_t> colours(size.frames, colour);
    hli::HliImage image = SolidStrip(size.width, size.height, colours, hli::Encoding::Png32, hli::flags::blackKey);
    image.name = name;
    std::string native = gamePath;
    for (char& c : native) {
        c = c == '\\' ? '/' : c;
    }
    const std::filesystem::path file = std::filesystem::path(applicationFolder) / native;
    std::filesystem::create_directories(file.parent_path());
    const std::vector<std::uint8_t> bytes = HliBytes(image);
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A flat picture of the given size under the backgrounds folder.
inline void WriteFlatBackground(const std::string& app, const std::string& name, std::uint32_t width)
{
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(width) * 600 * 3);
    for (std::size_t i = 0; i < rows.size(); i += 3) {
        rows[i] = 90;
        rows[i + 1] = 110;
        rows[i + 2] = 80;
    }
    const std::vector<std::uint8_t> png = PngBytes(width, 600, PNG_COLOR_TYPE_RGB, 8, rows);
    const std::filesystem::path file = std::filesystem::path(app) / "images" / "backgrounds" / "800x600" / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

// The progress map a won level leads to: the two-screen picture, markers, lock and reward icons.
inline void WriteProgressMapFiles(const std::string& app)
{
    WriteFlatBackground(app, "4444_046b_ProgressRoomNavMenu.jpg", 1600);
    const std::string s = "images\\sprites\\";
    WriteSpriteFile(app, s + "buttons\\0000_041d_Glow-OvalFrame.hli", {125, 100});
    for (const char* icon :
         {"4444_046a_LockAndChain.hli", "4444_098a_ShardBoxNotFound.hli", "4444_098c_KeyNotFound.hli",
          "4444_098e_PortraitNotFound.hli", "4444_098b_FoundIcon1.hli", "4444_098c_FoundIcon2.hli",
          "4444_098d_FoundIcon3.hli", "4444_098e_FoundIcon4.hli", "4444_098f_FoundIcon5.hli"}) {
        WriteSpriteFile(app, s + "specialObjects\\" + icon, {33, 33});
    }
}

// The sprites of the frame around a play level.
inline void WritePlayInterfaceFiles(const std::string& app)
{
    const std::string s = "images\\sprites\\";
    WriteSpriteFile(app, s + "buttons\\20080222f_MenuButton.hli", {60, 30});
    WriteSpriteFile(app, s + "buttons\\0000_048h.hli", {80, 60, 2});

    WriteSpriteFile(app, s + "machinery\\TitleTextArea_(212x15).hli", {212, 15}, 0xFF101010u);
    WriteSpriteFile(app, s + "machinery\\CurrentScoreTextArea_o_(86x15).hli", {86, 15}, 0xFF101010u);
    WriteSpriteFile(app, s + "tokens\\4444_073d_HandMirrorHintButton.hli", {30, 40});
    WriteSpriteFile(app, s + "..\\screenOverlayObjects\\20071205_HLXGoldenPyramidArrow_(90x90).hli", {90, 90});
    WriteSpriteFile(app, s + "bling\\4444_008c_Starburst.hli", {32, 32});
    WriteSpriteFile(app, s + "containers\\0000_044f.hli", {800, 105}, 0xFF402818u);
    WriteSpriteFile(app, s + "containers\\0000_044g.hli", {800, 105}, 0xFF402818u);
    WriteSpriteFile(app, s + "machinery\\20080417_Scoreboard_Origin_@(194,0)_(212x51).hli", {212, 51});
    WriteSpriteFile(app, s + "machinery\\HintTokenHolder_(placeAt(555,0))_(112x64).hli", {112, 64});
    WriteSpriteFile(app, s + "containers\\20080415b_SlashMark_(104x11x9).hli", {104, 11, 9}, 0xFF101010u);
    for (int box = 0; box < 9; ++box) {
        std::string file = s + "containers\\4444_122";
        if (box > 0) {
            file += static_cast<char>('a' + box - 1);
        }
        WriteSpriteFile(app, file + ".hli", {20, 30, 3});
    }
    WriteProgressMapFiles(app);
}

// A flat background for the scene.
inline void WriteSceneBackground(const std::string& app, std::uint32_t sceneUID)
{
    WriteFlatBackground(app, UidText(sceneUID) + "_bkgd.jpg", 800);
}

// The scene's placement file and the pictures of its objects (in the general objects folder).
inline void WriteScene(const std::string& app, std::uint32_t sceneUID, const std::vector<SceneObject>& objects)
{
    WriteSceneBackground(app, sceneUID);
    std::ostringstream lines;
    lines << "// test scene\n";
    std::uint32_t colour = 0xFF804020u;
    for (const SceneObject& object : objects) {
        WriteNamedSprite(app, "images\\sprites\\misclObjects\\_non-scene-specific\\" + UidText(object.uid) + ".hli",
                         object.size, object.name, colour);
        colour += 0x00030507u;
        lines << object.uid << ' ' << object.x << ' ' << object.y << " 1000 1 0 1 1 1 1 " << object.flags << " 0 27\n";
    }
    const std::filesystem::path file = std::filesystem::path(app) / "hlhod" / (std::to_string(sceneUID) + ".hlhod");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << lines.str();
}

// n findable objects in a grid, "Item 00" to "Item nn", UIDs 900010000 + 10 i.
inline std::vector<SceneObject> FindableObjects(int n)
{
    std::vector<SceneObject> objects;
    for (int i = 0; i < n; ++i) {
        SceneObject object;
        object.uid = 900010000u + 10u * static_cast<std::uint32_t>(i);
        object.x = 20 + (i % 10) * 70;
        object.y = 20 + (i / 10) * 70;
        object.name = (i < 10 ? "Item 0" : "Item ") + std::to_string(i);
        objects.push_back(object);
    }
    return objects;
}

} // namespace fixtures

class HLXPlaySceneFixture : public HLXGameFixture {
protected:
    void SetUp() override
    {
        HLXGameFixture::SetUp();
        fixtures::WritePlayInterfaceFiles(environment.applicationFolder());
        ASSERT_TRUE(
            game().SwitchPlayer("ann", {.bSetModes = true, .bTimedPlay = true, .bOriginalScenes = true}).IsSuccess());
    }

    static CHLXPlayScene& scene() { return game().GetPlayScene(); }

    // The copy in the sprite manager (active or waiting) with this identifier.
    static CHLXSprite2D* Inserted(std::uint32_t id)
    {
        for (const std::uint32_t list : {HLX_SPRITE_LIST_ACTIVE, HLX_SPRITE_LIST_NOT_YET_ACTIVE}) {
            CHLXSprite2D* sprite = nullptr;
            if (game().GetSpriteManager()->GetSpriteFromID(sprite, id, nullptr, list).IsSuccess() &&
                sprite != nullptr) {
                return sprite;
            }
        }
        return nullptr;
    }

    // The texts of the clue list, in list order.
    static std::vector<std::string> ClueTexts()
    {
        std::vector<std::string> texts;
        for (std::uint32_t id = HLX_FIRST_CLUE_TEXT_ID; id <= HLX_LAST_CLUE_TEXT_ID; ++id) {
            if (CHLXSprite2D* text = Inserted(id);
                text != nullptr && text->m_iPlacementValue == HLX_PLACEMENT_CLUE_TEXT) {
                texts.push_back(text->GetDescriptionStringText());
            }
        }
        return texts;
    }

    // The entry indices of the listed objects.
    static std::set<std::uint32_t> ListedEntries()
    {
        std::set<std::uint32_t> entries;
        for (std::uint32_t slot = 0; slot < HLX_SCENE_SPRITE_SLOTS; slot += 2) {
            const CHLXSprite2D* object = scene().GetSceneSprite(slot);
            if (object != nullptr && (object->m_iPlacementValue & HLX_PLACEMENT_LISTED) != 0) {
                entries.insert(slot / 2);
            }
        }
        return entries;
    }
};
