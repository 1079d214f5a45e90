// The scene objects: the ordinary hidden objects the clue list asks for (clip art from Debian's
// openclipart-svg, rendered with librsvg, and a few drawn in code) and the objects with fixed
// roles (shard boxes, Rose Keys, portraits, the final room's pieces, hint mirror, bat).
//
// Every object is rendered once per run into a cache that both the sprite jobs and the
// placement jobs read, so the placement knows each object's exact pixels without depending on
// which job ran first.
#pragma once

#include "pictures/Canvas.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace contentgen::obj {

// Where the game looks first for a scene object, and where the drop-shadow companions go.
inline constexpr std::string_view kObjectFolder = "images\\sprites\\misclObjects\\_non-scene-specific\\";
inline constexpr std::string_view kDropShadowFolder =
    "images\\sprites\\misclObjects\\_non-scene-specific\\dropShadows\\";

// Scene groups an ordinary object suits (a set of these letters per object).
//   k kitchen and food, m music, a arms and tools, s study, books and games, t toys and nursery,
//   g garden, woods and small creatures, f farm and stable, w water, c cellar and dungeon,
//   l alchemy and curiosities, b bedroom and dressing, x anywhere
using DrawFn = std::function<void(cairo_t*, double w, double h)>;

struct ObjectSpec {
    std::uint32_t uid = 0;
    std::string name;        // display name: the clue-list text and the click-sound key
    std::string svg;         // clip art, relative to pic::kClipArtRoot; empty when drawn
    DrawFn draw;             // drawn in code into a w x h frame (when svg is empty)
    int longSide = 40;       // size of the longer side at scale 1, in scene pixels
    double aspect = 1.0;     // width / height of a drawn object
    std::string groups;      // scene groups (letters above)
    bool raw24 = false;      // raw 24-bit with black keying instead of a 32-bit PNG
    bool dropShadow = false; // writes a drop-shadow companion
};

// A rendered object: frame 0's straight 0xAARRGGBB pixels (the only frame ordinary objects have).
struct RenderedObject {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    int opaquePixels = 0; // pixels with alpha >= 128
    std::string error;    // set when rendering failed
};

// The ordinary hidden objects, in a fixed order.
const std::vector<ObjectSpec>& ordinaryObjects();
const ObjectSpec* findOrdinaryObject(std::uint32_t uid);

// Renders (once per run, thread-safe) and returns the object's frame.
const RenderedObject& renderedObject(const ObjectSpec& entryDef);

// Alpha at or above this counts as opaque when objects cover each other.
inline constexpr int kOpaqueAlpha = 128;

// UIDs with fixed roles.
namespace uid {
inline constexpr std::uint32_t shardBox = 944440701;
inline constexpr std::uint32_t shardBox2 = 944440702;
inline constexpr std::uint32_t roseKey = 944430386;
inline constexpr std::uint32_t roseKey2 = 944430387;
inline constexpr std::uint32_t deed = 944440473;
inline constexpr std::uint32_t deedGlow = 944440472;
inline constexpr std::uint32_t clockHand = 944440388;
inline constexpr std::uint32_t clockFace = 944440385;
inline constexpr std::uint32_t clockWeight = 944440383;
inline constexpr std::uint32_t clockPendulum = 944440384;
inline constexpr std::uint32_t clockCrownAsWritten = 944400382;
inline constexpr std::uint32_t clockCrown = 944440382;
inline constexpr std::uint32_t wheelClockwise = 223326443;
inline constexpr std::uint32_t wheelCounter = 123326431;
inline constexpr std::uint32_t clueScroll = 900000511;
inline constexpr std::uint32_t bat = 944441091;
inline constexpr std::uint32_t firstShard = 944440900; // .. 944440908
inline constexpr std::uint32_t locket = 944440800;
inline constexpr std::uint32_t hintMirror = 944440735;
inline constexpr std::uint32_t silverpane = 944441200;
inline constexpr std::uint32_t cabinet = 944441210;
inline constexpr std::uint32_t mirrorBacking = 944441230;
inline constexpr std::uint32_t keyPlate = 944441240;
inline constexpr std::uint32_t scrollShelf = 944441250;
inline constexpr std::uint32_t differencePatch = 944441300; // + 10 * n, n = 0..7
// The five final-room scrolls (page-turn click sound range, not ending in 9, not the clue scroll).
inline constexpr std::uint32_t finalScrolls[5] = {900000521, 900000522, 900000523, 900000524, 900000525};
// The portrait of each block (the reward picture UID).
inline constexpr std::uint32_t portraits[9] = {944441043, 977770022, 944441073, 944441082, 944441111,
                                               944441066, 944441123, 944441102, 977770015};
} // namespace uid

// A sprite with fixed role: its frames (stacked), name and header animation.
struct FixedSprite {
    std::uint32_t uid = 0;
    std::string name;
    int width = 0, height = 0, frames = 1;
    bool raw24 = false;
    bool animates = false; // animation starts by itself (the bat)
    int msPerFrame = 100;
    std::function<void(cairo_t*, int frame)> draw; // draws one frame at (0, 0)
};

const std::vector<FixedSprite>& fixedSprites();
const FixedSprite* findFixedSprite(std::uint32_t uid);
// Frame 0 of a fixed sprite, rendered once per run.
const RenderedObject& renderedFixed(const FixedSprite& sprite);

// Size and frame-0 pixels of any scene object, ordinary or fixed; null when the UID is unknown.
const RenderedObject* renderedAny(std::uint32_t uid);

// Text form of a UID (the file name stem), as the game builds it.
std::string uidText(std::uint32_t uid);

} // namespace contentgen::obj

namespace contentgen::pic {
// The reward portrait of block 0-8 painted into the whole canvas (PortraitPictures.cpp).
void paintPortraitOfBlock(Canvas& c, int block);
} // namespace contentgen::pic
