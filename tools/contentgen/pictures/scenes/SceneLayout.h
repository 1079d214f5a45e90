// Where things can stand in each of the 37 scenes: the surfaces and hiding places of every
// background (floor bands, table tops, shelves, niches, wall spaces) and its foreground
// cut-outs, in unmirrored scene pixels (800 x 600, play area y 0-494). The placement files are
// written against these, so objects sit on what the picture shows.
//
// Depth: an object's z is best 1000 + the y of its bottom edge (what stands lower on screen is
// nearer); a cut-out has z = 1000 + the y of its base, so an object standing behind it (higher
// up) is drawn behind it and one in front covers it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace contentgen::scenes {

enum class SceneKind {
    Indoors,
    Outdoors,
    Underwater,
    Differences,
    Final
};

// One row of the scene table, plus the nine differences scenes (rows 28-36, blocks 0-8).
struct SceneInfo {
    int row; // 0-27 castle scenes, 28-36 differences scenes
    std::uint32_t uid;
    std::string_view text; // the UID's text form that names the background and thumbnail
    std::string_view name; // "Main Gate", ...; empty for differences scenes
    SceneKind kind;
    int block;
};

std::span<const SceneInfo> sceneTable();
const SceneInfo* findScene(std::uint32_t uid);

enum class SurfaceKind {
    Floor,   // open floor or ground: an object's bottom edge lies inside the rect
    Top,     // a table top, shelf board, ledge, seat: bottom edge inside the (thin) rect
    Wall,    // hung on or leaning against a wall: the whole object inside the rect
    Niche,   // a recess, hearth, gap between things: the whole object inside, partly shadowed
    Feature, // a named place the game needs (the great mirror, a lock plate): not for clutter
};

struct Surface {
    SurfaceKind kind;
    int x, y, w, h;
    int headroom;      // Floor/Top: tallest object that fits above its bottom line; else h
    double scale;      // size of a thing here relative to the front of the scene (1.0)
    std::string label; // "table top", "mantel shelf", "left hay bale" ...
};

// A piece of the background drawn again in front of objects. Its picture is
// images\backgrounds\800x600\_cutOuts\<text form of uid>.hli, placed at (x, y) with depth z.
struct CutOut {
    std::uint32_t uid;
    int x, y, w, h;
    int z;
    std::string label;
};

struct SceneLayout {
    const SceneInfo* scene = nullptr;
    std::vector<Surface> surfaces;
    std::vector<CutOut> cutOuts;
    // Differences scenes: the left view spans x 0-395; a point (x, y) there shows again at
    // (792 - x, y + 3) on the right. Surfaces of a differences scene lie in the left view.
    bool mirroredHalves = false;
};

// The layout of a scene, worked out without painting it (cached; thread-safe). Null for an
// unknown UID.
const SceneLayout* sceneLayout(std::uint32_t uid);

// Cut-out UID k (0-9) of a scene row, and its text form "5000_rrk".
std::uint32_t cutOutUid(int row, int k);
std::string cutOutText(std::uint32_t uid);

// Game-relative paths.
std::string backgroundPath(const SceneInfo& scene);
std::string thumbnailPath(const SceneInfo& scene);
std::string cutOutPath(std::uint32_t uid);

} // namespace contentgen::scenes
