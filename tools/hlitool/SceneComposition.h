#pragma once
// A scene as the play screen draws it, read from a game folder: the placement file's entries with
// their pictures (found through the game's folder chain, frame 0 decoded by the game's reader) and
// drop-shadow companions, put in drawing order over the background picture. The scene checker and
// the scene measures both work on this.
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace scene {

constexpr int kPlayWidth = 800;
constexpr int kPlayHeight = 495; // the scene above the bottom frame
constexpr int kScreenHeight = 600;
constexpr int kCoverAlpha = 128; // a pixel at least this opaque hides what lies under it

// File bits of a placement line's flags token.
constexpr std::uint32_t kMirrored = 0x1;
constexpr std::uint32_t kDecoration = 0x2;
constexpr std::uint32_t kKind20 = 0x8;
constexpr std::uint32_t kKind40 = 0x10;
constexpr std::uint32_t kKind80 = 0x20;
constexpr std::uint32_t kKinds = kKind20 | kKind40 | kKind80;
constexpr std::uint32_t kHintMirror = 0x4000;
constexpr std::uint32_t kDropSameUid = 0x8000;
constexpr std::uint32_t kDropSameFrame = 0x10000;
constexpr std::uint32_t kDropCircle = 0x20000;
constexpr std::uint32_t kDrops = kDropSameUid | kDropSameFrame | kDropCircle;
constexpr int kStageShift = 18; // file bits 0x40000-0x200000: the stage index
constexpr std::uint32_t kVisit1 = 0x400000;
constexpr std::uint32_t kVisit2 = 0x800000;

enum class Role {
    Object,
    Shadow,
    CutOut
};

struct Picture {
    bool found = false;
    Role role = Role::Object;
    std::string path;
    std::string name;
    int width = 0, height = 0;
    std::vector<std::uint32_t> frame0; // 0xAARRGGBB
    std::string error;
};

struct Entry {
    int lineNumber = 0;
    int index = 0;
    std::uint32_t uid = 0;
    double x = 0, y = 0, z = 0, scale = 0, rotation = 0, red = 0, green = 0, blue = 0, opacity = 0;
    std::uint32_t flags = 0;
    std::array<int, 3> drop{};
    std::string notes;      // the comment lines right above the entry's line, joined
    bool companion = false; // a drop shadow the game draws under its object
    const Picture* picture = nullptr;

    bool Drawn() const { return picture && picture->found && picture->width > 0; }
    bool Findable() const
    {
        return !companion && Drawn() && picture->role == Role::Object &&
               (flags & (kDecoration | kKinds | kHintMirror)) == 0;
    }
    bool Decoration() const
    {
        return !companion && Drawn() && picture->role == Role::Object && (flags & kDecoration) != 0 &&
               (flags & (kKinds | kHintMirror)) == 0;
    }
    // Shadows darken what lies under them but hide nothing.
    bool Covers() const { return !companion && Drawn() && picture->role != Role::Shadow && opacity >= 0.5; }
    int Stage() const { return static_cast<int>((flags >> kStageShift) & 0xF); }
};

// Decoded pictures by UID, shared by the scenes of one run.
struct PictureCache {
    std::map<std::uint32_t, Picture> objects;
    std::map<std::uint32_t, Picture> companions;
};

// Reads the placement file with the game's own reader; faults of its form go to `faults`.
std::vector<Entry> ReadPlacementFile(const std::string& text, const std::string& file,
                                     std::vector<std::string>& faults);

// Gives every entry its picture, and returns the drop-shadow companions of those that have one
// (drawn at the object's place, one depth step under it). Faults name the file and the entry.
std::vector<Entry> AttachPictures(const std::filesystem::path& gameDir, PictureCache& cache,
                                  std::vector<Entry>& entries, const std::string& file,
                                  std::vector<std::string>& faults);

// Where a screen point falls in an entry's picture, drawn as the game draws it: scaled and turned
// about its centre, mirrored when asked. False outside the picture.
bool SourcePixel(const Entry& e, double sx, double sy, int& ref_u, int& ref_v);

// Screen box (play area) an entry can touch.
void Bounds(const Entry& e, int& x0, int& y0, int& x1, int& y1);

// Entries and companions the game draws in the scene, in drawing order (depth, then file order).
// The bat (which flies) and entries below the play area (the tray key) are left out.
std::vector<const Entry*> DrawingOrder(const std::vector<Entry>& entries, const std::vector<Entry>& companions);

// Per play-area pixel, the index of the covering entry seen there (an opaque pixel on top), or -1.
std::vector<int> VisibleOwners(const std::vector<const Entry*>& order);

// Calls `visit(x, y, argb)` for every play-area pixel of the entry's picture as drawn.
template <typename Visit>
void ForEachDrawnPixel(const Entry& e, Visit visit)
{
    int x0, y0, x1, y1;
    Bounds(e, x0, y0, x1, y1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            int u, v;
            if (SourcePixel(e, x + 0.5, y + 0.5, u, v))
                visit(x, y, e.picture->frame0[static_cast<std::size_t>(v) * e.picture->width + u]);
        }
}

// The background picture of a scene (800 x 600, 0xAARRGGBB); false with `error` when it is
// missing or cannot be decoded.
bool ReadBackground(const std::filesystem::path& gameDir, std::uint32_t sceneUid,
                    std::vector<std::uint32_t>& ref_pixels, std::string& error);

// The screen (800 x 600) after drawing `order` over `background`, tinted and blended as the game does.
std::vector<std::uint32_t> Compose(const std::vector<std::uint32_t>& background,
                                   const std::vector<const Entry*>& order);

bool WritePng(const std::filesystem::path& file, const std::vector<std::uint32_t>& pixels, int width, int height,
              std::string& error);

} // namespace scene
