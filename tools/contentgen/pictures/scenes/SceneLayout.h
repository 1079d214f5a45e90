// Where things can stand in each of the 37 scenes: the surfaces and hiding places of every
// background (floor bands, table tops, shelves, niches, wall spaces) and its foreground
// cut-outs, in unmirrored scene pixels (800 x 600, play area y 0-494). The placement files are
// written against these, so objects sit on what the picture shows.
//
// Depth: an object's z is best 1000 + the y of its bottom edge (what stands lower on screen is
// nearer); a cut-out has z = 1000 + the y of its base, so an object standing behind it (higher
// up) is drawn behind it and one in front covers it.
#pragma once

#include "pictures/Canvas.h"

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

// Kinds of place, as a bit set: a scene (and each of its surfaces) is one or more of them, and
// an object that belongs to none of them has no business there.
using Places = std::uint32_t;
namespace place {
inline constexpr Places Kitchen = 1u << 0;
inline constexpr Places Study = 1u << 1;   // books, writing, maps, instruments of learning
inline constexpr Places Bedroom = 1u << 2; // bed, dressing, wardrobe, bath
inline constexpr Places Stable = 1u << 3;  // horses, tack, hay, farm tools
inline constexpr Places Garden = 1u << 4;  // beds, lawns, paths, pots, the conservatory
inline constexpr Places Forest = 1u << 5;
inline constexpr Places Water = 1u << 6;     // under water
inline constexpr Places Cellar = 1u << 7;    // casks, crates, store rooms, the dungeon
inline constexpr Places Hall = 1u << 8;      // living and dining rooms, stairs, the music room
inline constexpr Places Nursery = 1u << 9;   // toys
inline constexpr Places Armory = 1u << 10;   // arms, armour, guards
inline constexpr Places Workshop = 1u << 11; // alchemy, tools, the wagon's trinkets
inline constexpr Places Yard = 1u << 12;     // outdoor stone: gate, courtyard, battlements, road
inline constexpr Places Attic = 1u << 13;    // lumber room: a little of everything, stored
} // namespace place

// How an object rests on a surface.
enum class Rest {
    Stands, // its bottom edge lies inside the rect (Floor, Top)
    Hangs,  // from a hook or peg at the rect's top edge, hanging down at most h
    Leans,  // against a wall, its bottom edge on the rect's bottom line
    Inside, // the whole object inside the rect (Wall, Niche, Feature)
};

struct Surface {
    SurfaceKind kind;
    int x, y, w, h;
    int headroom;      // Floor/Top: tallest object that fits above its bottom line; else h
    double scale;      // size of a thing here relative to the front of the scene (1.0)
    std::string label; // "table top", "mantel shelf", "left hay bale" ...
    Rest rest = Rest::Stands;
    double pxPerCm = 1; // screen pixels per real centimetre at this surface's depth
    Places places = 0;  // what kind of place this spot is (the scene's kinds unless narrowed)
};

// A piece of the background drawn again in front of objects. Its picture is
// images\backgrounds\800x600\_cutOuts\<text form of uid>.hli, placed at (x, y) with depth z.
// Objects tucked partly behind it are hidden where its mask is opaque.
struct CutOut {
    std::uint32_t uid;
    int x, y, w, h;
    int z;
    std::string label;
    std::vector<std::uint8_t> alpha; // w x h coverage, row by row (0 clear - 255 opaque)

    // Coverage at scene pixel (x, y): 0 outside the rect.
    int coverAt(int sx, int sy) const;
};

// A source of light in the scene: a pool of `colour` (its alpha the strength) falling off to
// nothing at `radius`.
struct LightSource {
    double x, y, radius;
    pic::Rgb colour;
};

// What the scene's light does to anything at a point: the painted colour is multiplied by
// at(x, y) per channel (values above 1 brighten). Objects take the same light to sit in the room.
// The picture is then exposed for searching: each channel v (0-1) becomes v^(1 / (1 + lift)).
struct LightMap {
    pic::Rgb ambient{1, 1, 1};
    std::vector<LightSource> sources;
    double lift = 0;
    pic::Rgb at(double x, double y) const;
    // A colour painted at (x, y) as the background shows it: lit, then exposed.
    pic::Rgb apply(const pic::Rgb& colour, double x, double y) const;
};

// A loose thing drawn in the background that is not findable: shelves' rows of books, a table's
// setting, a rug, a basket. The metrics count them; the placement may hide like among like.
struct Decoration {
    std::string label;
    int x, y, w, h;
};

struct SceneLayout {
    const SceneInfo* scene = nullptr;
    std::vector<Surface> surfaces;
    std::vector<CutOut> cutOuts;
    std::vector<Decoration> decorations;
    Places places = 0;         // the scene's kinds of place
    double frontPxPerCm = 1.2; // pixels per cm at the front of the scene (y 495)
    LightMap light;
    // The room's own colours (walls, floor, furnishing) and the median CIE chroma (C*ab) of the
    // lit background they make, for toning objects to it.
    std::vector<pic::Rgb> palette;
    double chroma = 0;
    // Differences scenes: the left view spans x 0-395; a point (x, y) there shows again at
    // (792 - x, y + 3) on the right. Surfaces of a differences scene lie in the left view.
    bool mirroredHalves = false;
};

// The layout of a scene (cached; thread-safe). The scene is painted once for it, since its
// exposure is measured on the picture. Null for an unknown UID.
const SceneLayout* sceneLayout(std::uint32_t uid);

// Cut-out UID k (0-9) of a scene row, and its text form "5000_rrk".
std::uint32_t cutOutUid(int row, int k);
std::string cutOutText(std::uint32_t uid);

// Game-relative paths.
std::string backgroundPath(const SceneInfo& scene);
std::string thumbnailPath(const SceneInfo& scene);
std::string cutOutPath(std::uint32_t uid);

} // namespace contentgen::scenes
