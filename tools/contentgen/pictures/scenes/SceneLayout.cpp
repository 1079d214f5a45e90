/*
 * Holds the fixed table of 37 scenes, which is checked once against the game's scene tables. It
 * builds each scene's layout on demand by painting the scene and caches the result per UID under a
 * mutex. It also evaluates the scene light at a point and reads cut-out coverage. Finally, it
 * derives cut-out UIDs, their text forms and the game-relative paths of backgrounds, thumbnails
 * and cut-outs.
 */
#include "pictures/scenes/SceneLayout.h"

#include "pictures/scenes/SceneBuilder.h"

#include "story/hlxSceneTable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

namespace contentgen::scenes {

namespace {

using K = SceneKind;

// Kind as the pictures need it: the Courtyard is open to the sky, the Conservatory under glass.
const std::array<SceneInfo, 37> kScenes{{
    {0, 933330130, "3333_013", "Main Gate", K::Outdoors, 0},
    {1, 944440310, "4444_031", "Drawing Room", K::Indoors, 0},
    {2, 944440180, "4444_018", "Music Room", K::Indoors, 0},
    {3, 933330050, "3333_005", "Attic", K::Indoors, 1},
    {4, 944440420, "4444_042", "Staircase", K::Indoors, 1},
    {5, 944440390, "4444_039", "Stables", K::Indoors, 1},
    {6, 944440350, "4444_035", "Armory", K::Indoors, 2},
    {7, 944440290, "4444_029", "Kitchen", K::Indoors, 2},
    {8, 944440370, "4444_037", "Garden Walk", K::Outdoors, 2},
    {9, 933330060, "3333_006", "Study Fireplace", K::Indoors, 3},
    {10, 933330120, "3333_012", "Tower Base", K::Indoors, 3},
    {11, 944440300, "4444_030", "Bedchamber", K::Indoors, 3},
    {12, 944440430, "4444_043", "Dressing Room", K::Indoors, 4},
    {13, 944440320, "4444_032", "Guest Room", K::Indoors, 4},
    {14, 944440250, "4444_025", "Moat Underwater", K::Underwater, 4},
    {15, 933330010, "3333_001", "Gypsy Wagon", K::Indoors, 5},
    {16, 944440450, "4444_045", "Castle Approach", K::Outdoors, 5},
    {17, 944440360, "4444_036", "Nursery", K::Indoors, 5},
    {18, 933330190, "3333_019", "Courtyard", K::Outdoors, 6},
    {19, 944440200, "4444_020", "Wine Cellar", K::Indoors, 6},
    {20, 933330110, "3333_011", "Deep Forest", K::Outdoors, 6},
    {21, 944440280, "4444_028", "Dungeon Entrance", K::Indoors, 7},
    {22, 933330070, "3333_007", "Dungeon Cell", K::Indoors, 7},
    {23, 933330100, "3333_010", "Tower Battlements", K::Outdoors, 7},
    {24, 944440400, "4444_040", "Alchemist's Lair", K::Indoors, 8},
    {25, 944440410, "4444_041", "Conservatory", K::Indoors, 8},
    {26, 944440440, "4444_044", "Dining Hall", K::Indoors, 8},
    {27, 944440380, "4444_038", "Silverpane Room", K::Final, 9},
    {28, 30326930, "30326930", "", K::Differences, 0},
    {29, 30322709, "30322709", "", K::Differences, 1},
    {30, 999993420, "9999_342", "", K::Differences, 2},
    {31, 999993491, "9999_349a", "", K::Differences, 3},
    {32, 65342886, "65342886", "", K::Differences, 4},
    {33, 19212007, "19212007", "", K::Differences, 5},
    {34, 999993520, "9999_352", "", K::Differences, 6},
    {35, 30321080, "30321080", "", K::Differences, 7},
    {36, 999993490, "9999_349", "", K::Differences, 8},
}};

// The pictures' table names every scene again beside its picture data; it must say what the
// game's own tables say, or a background would be painted for the wrong scene.
void checkAgainstTheGame()
{
    for (const SceneInfo& s : kScenes) {
        const auto row = static_cast<std::size_t>(s.row);
        // Rows below HLX_SCENE_ROWS are castle scenes, looked up in the game's table with three
        // rows to a block (row 11 is block 3). Later rows index the differences UID list from
        // zero, and that index is also their block.
        const bool castle = row < HLX_SCENE_ROWS;
        const std::uint32_t uid =
            castle ? HLX_SCENE_TABLE[row].uiUID : HLX_DIFFERENCES_SCENE_UIDS[row - HLX_SCENE_ROWS];
        const std::string_view name = castle ? HLX_SCENE_TABLE[row].name : "";
        const int block = static_cast<int>(castle ? row / 3 : row - HLX_SCENE_ROWS);
        // A mismatch throws rather than returning, so a wrong row stops the run at the first call
        // to sceneTable.
        if (s.uid != uid || s.name != name || s.block != block) {
            throw std::logic_error("scene picture row " + std::to_string(s.row) + " (" + std::to_string(s.uid) +
                                   ") disagrees with the game's scene table");
        }
    }
}

} // namespace

std::span<const SceneInfo> sceneTable()
{
    static std::once_flag checked;
    // The check runs on the first call only. If it throws, call_once leaves the flag unset and the
    // next call checks again.
    std::call_once(checked, checkAgainstTheGame);
    return kScenes;
}

const SceneInfo* findScene(std::uint32_t uid)
{
    // This is a linear scan of the rows. The returned pointer points into the static table, so it
    // never dangles.
    for (const SceneInfo& s : sceneTable())
        if (s.uid == uid)
            return &s;
    return nullptr;
}

const SceneLayout* sceneLayout(std::uint32_t uid)
{
    static std::mutex mutex;
    static std::map<std::uint32_t, std::unique_ptr<SceneLayout>> cache;
    const SceneInfo* scene = findScene(uid);
    // An unknown UID returns before the lock is taken, so nothing is cached for it.
    if (!scene)
        return nullptr;
    // The lock is held through painting, so concurrent calls wait even when they ask for other
    // scenes. Entries are never erased, so a returned pointer stays valid and each UID is built at
    // most once.
    std::lock_guard lock(mutex);
    auto& slot = cache[uid];
    if (!slot) {
        // Painted, not only laid out: the scene's exposure for searching is measured on its
        // picture, and objects are toned to it.
        auto layout = std::make_unique<SceneLayout>();
        pic::Canvas canvas(kSceneW, kSceneH);
        std::vector<SceneBuilder::CutOutPicture> cutOuts;
        std::string error;
        if (!paintScene(*scene, canvas, *layout, cutOuts, error)) {
            // The scene's own job reports the fault; the layout stands without the exposure.
            layout = std::make_unique<SceneLayout>();
            SceneBuilder builder(*scene, *layout, false);
            composerFor (*scene)(builder);
            builder.finishLayout();
        }
        slot = std::move(layout);
    }
    return slot.get();
}

int CutOut::coverAt(int sx, int sy) const
{
    const int u = sx - x, v = sy - y;
    // Coverage is also 0 when `alpha` does not hold exactly w x h bytes, e.g. an empty mask. For a
    // cut-out at (100, 200) that is 50 wide, scene pixel (120, 210) gives u 20 and v 10 and reads
    // byte 10 * 50 + 20 = 520.
    if (u < 0 || v < 0 || u >= w || v >= h || alpha.size() != static_cast<std::size_t>(w) * h)
        return 0;
    return alpha[static_cast<std::size_t>(v) * w + u];
}

pic::Rgb LightMap::at(double px, double py) const
{
    // Each pool falls off as the painted glows do: full at the centre, 45 % at a third of the
    // radius, nothing at the rim.
    pic::Rgb g = ambient;
    for (const LightSource& l : sources) {
        // `d` is the distance as a fraction of the radius; points at or beyond the rim add
        // nothing.
        const double d = std::hypot(px - l.x, py - l.y) / l.radius;
        if (d >= 1)
            continue;
        // The two linear pieces meet at d 0.35. With radius 200, a point 35 px away gives d 0.175
        // and f = 1 - 0.55 * 0.5 = 0.725, which is then scaled by the colour's alpha.
        const double f = d < 0.35 ? 1 - 0.55 * d / 0.35 : 0.45 * (1 - d) / 0.65;
        const double k = f * l.colour.a;
        g.r += l.colour.r * k;
        g.g += l.colour.g * k;
        g.b += l.colour.b * k;
    }
    // Pools add up, so each channel is capped at 1.9 (and floored at 0), and the result is opaque.
    auto cap = [](double v) { return std::clamp(v, 0.0, 1.9); };
    return {cap(g.r), cap(g.g), cap(g.b), 1};
}

pic::Rgb LightMap::apply(const pic::Rgb& c, double x, double y) const
{
    const pic::Rgb g = at(x, y);
    // Each lit channel is clamped to 0-1 and raised to 1 / (1 + lift). Lift 0 leaves the value as
    // it is, while lift 1 takes the square root, turning 0.25 into 0.5. The input alpha passes
    // through unchanged.
    auto expose = [this](double v) { return std::pow(std::clamp(v, 0.0, 1.0), 1 / (1 + lift)); };
    return {expose(c.r * g.r), expose(c.g * g.g), expose(c.b * g.b), c.a};
}

// Row 3 with k 2 gives 950000000 + 320 = 950000320. A k of 10 would collide with the next row's k
// 0.
std::uint32_t cutOutUid(int row, int k) { return 950000000u + static_cast<std::uint32_t>(row * 100 + k * 10); }

std::string cutOutText(std::uint32_t uid)
{
    // Clip-art form with a last digit of 0: "dddd_ddd" from the seven middle digits.
    const std::string d = std::to_string((uid / 10) % 10000000);
    return d.substr(0, 4) + "_" + d.substr(4);
}

std::string backgroundPath(const SceneInfo& scene)
{
    // Paths use backslashes and are relative to the game folder. The file name starts with the
    // scene's text form, e.g. "3333_013_bkgd.jpg".
    return "images\\backgrounds\\800x600\\" + std::string(scene.text) + "_bkgd.jpg";
}

std::string thumbnailPath(const SceneInfo& scene)
{
    return "images\\backgrounds\\800x600\\" + std::string(scene.text) + "_th.png";
}

std::string cutOutPath(std::uint32_t uid)
{
    return "images\\backgrounds\\800x600\\_cutOuts\\" + cutOutText(uid) + ".hli";
}

} // namespace contentgen::scenes
