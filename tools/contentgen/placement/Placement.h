// Placement files (hlhod\<scene UID>.hlhod): what each of the 37 scenes holds, one object line
// per entry, built against the scenes' surfaces so that objects sit on floors, tables and shelves.
#pragma once

#include "Generator.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace contentgen::place {

// File bits of token 11.
namespace bits {
inline constexpr std::uint32_t decoration = 0x2;
inline constexpr std::uint32_t kind20 = 0x8;  // final-room piece
inline constexpr std::uint32_t kind40 = 0x10; // box kind: shard box, Rose Keys
inline constexpr std::uint32_t kind80 = 0x20; // portrait kind
inline constexpr std::uint32_t hintMirror = 0x4000;
inline constexpr std::uint32_t dropCircle = 0x20000;
inline constexpr std::uint32_t stage1 = 0x40000;
inline constexpr std::uint32_t stage2 = 0x80000;
inline constexpr std::uint32_t visit1 = 0x400000;
inline constexpr std::uint32_t visit2 = 0x800000;
} // namespace bits

struct Entry {
    std::uint32_t uid = 0;
    double x = 0, y = 0; // top-left at scale 1, unmirrored
    int z = 1000;
    double scale = 1, rotation = 0;
    double red = 1, green = 1, blue = 1, opacity = 1;
    std::uint32_t flags = 0;
    std::optional<std::array<int, 3>> drop; // circle drop: centre x, centre y, radius
    std::string note;                       // written as a comment line before the entry
};

enum class Reward {
    None,
    RoseKey,
    Portrait,
    ShardBox
};
enum class SceneType {
    Castle,
    Differences,
    Final
};

struct ScenePlan {
    std::uint32_t uid;
    const char* name; // scene name (differences scenes: "differences, block b")
    SceneType type;
    int block;
    Reward reward;
    const char* groups; // object groups this scene draws from first (see HiddenObjects.h)
    double tint[3];     // light of the scene on its objects
    bool flyingCreature;
};

const std::vector<ScenePlan>& scenePlans();
const ScenePlan* findScenePlan(std::uint32_t uid);

// Builds the entries of a scene (deterministic). False with a message when the scene cannot
// be filled as its rules demand.
bool buildScene(const ScenePlan& plan, std::vector<Entry>& out, std::string& error);

// The file's text: comments and object lines, every token written, one line feed after each line.
std::string formatPlacementFile(const ScenePlan& plan, const std::vector<Entry>& entries);

void addPlacementJobs(std::vector<ContentJob>& jobs);

// Where the shard-box scene's key is dropped (the box's lock after it is presented).
inline constexpr int kKeyDropRadius = 40;

} // namespace contentgen::place
