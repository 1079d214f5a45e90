/*
 * Checks each game scene's placement file against the game's rules and can render each scene to a
 * PNG. CheckScenes walks the scene rules. For each scene, CheckScene reads the placement file with
 * the game's own reader into Entry records and links each entry to a Picture. Pictures are decoded
 * once per UID and kept in a map shared by all scenes. CheckScene then applies count, position and
 * special-item rules by scene type, and composes the play area to count how many opaque pixels of
 * each findable object stay visible. Faults are collected as text lines in one list, and their
 * count is the return value.
 */
#include "SceneCheck.h"

#include "SceneRules.h"
#include "chlxSprite.h"
#include "hlxHiddenObjectPlacement.h"
#include "hlxHiddenObjectUID.h"
#include "hlxHliReader.h"
#include "kit/Files.h"

#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Bounds clips to kPlayWidth by kPlayHeight, and the visibility grid has this size; the rendered
// picture still uses all 600 rows.
constexpr int kPlayWidth = 800;
constexpr int kPlayHeight = 495; // the scene above the bottom frame
// A findable object that owns fewer visible pixels than this in the composed scene is reported.
constexpr int kMinVisiblePixels = 64;
constexpr int kCoverAlpha = 128; // a pixel at least this opaque hides what lies under it
// ReadPlacementFile reports a file with more object lines than this.
constexpr int kMaxObjectLines = 249;

// File bits of a placement line's flags token.
constexpr std::uint32_t kMirrored = 0x1;
constexpr std::uint32_t kDecoration = 0x2;
constexpr std::uint32_t kKind20 = 0x8;
constexpr std::uint32_t kKind40 = 0x10;
constexpr std::uint32_t kKind80 = 0x20;
// An entry with any of these kind bits is a special item: Findable excludes it, and CheckSpecials
// classifies it.
constexpr std::uint32_t kKinds = kKind20 | kKind40 | kKind80;
constexpr std::uint32_t kHintMirror = 0x4000;
constexpr std::uint32_t kDropSameUid = 0x8000;
constexpr std::uint32_t kDropSameFrame = 0x10000;
constexpr std::uint32_t kDropCircle = 0x20000;
// The final room counts an entry toward its stage tallies when any of these bits is set.
constexpr std::uint32_t kDrops = kDropSameUid | kDropSameFrame | kDropCircle;
constexpr int kStageShift = 18; // file bits 0x40000-0x200000: the stage index
// CheckScene counts findable entries at even indexes that lack kVisit2 and at odd indexes that
// lack kVisit1; CheckSpecials requires kVisit2 on every special item.
constexpr std::uint32_t kVisit1 = 0x400000;
constexpr std::uint32_t kVisit2 = 0x800000;

// Taken from the tag column of kFolders; only Object pictures can be findable.
enum class Role {
    Object,
    Shadow,
    CutOut
};

// One sprite per UID, shared by every entry and scene that uses it. found is false when no folder
// holds the file, and error is non-empty when the lookup or decoding failed. When decoding failed,
// width stays 0, and DrawingOrder and ClickableAt skip the picture. frame0 is row-major (index v *
// width + u) with alpha in the top byte.
struct Picture {
    bool found = false;
    Role role = Role::Object;
    std::string path;
    std::string name;
    int width = 0, height = 0;
    std::vector<std::uint32_t> frame0;
    std::string error;
};

// One object line of a placement file. index is its 0-based position among object lines; it serves
// as the owner value in the visibility grid and decides the even/odd list split. For circle-drop
// lines, drop[0] and drop[1] are read as a screen point.
struct Entry {
    int lineNumber = 0;
    int index = 0;
    std::uint32_t uid = 0;
    double x = 0, y = 0, z = 0, scale = 0, rotation = 0, red = 0, green = 0, blue = 0, opacity = 0;
    std::uint32_t flags = 0;
    std::array<int, 3> drop{};
    const Picture* picture = nullptr;

    // An entry is findable when it has a found Object picture and none of the decoration, kind or
    // hint-mirror bits.
    bool Findable() const
    {
        return picture && picture->found && picture->role == Role::Object &&
               (flags & (kDecoration | kKinds | kHintMirror)) == 0;
    }
    // Four bits from bit 18, so 0 to 15; for example, flags 0x40000 give stage 1.
    int Stage() const { return static_cast<int>((flags >> kStageShift) & 0xF); }
};

// FindPicture searches these in order and takes the first folder that holds the file, so the order
// decides which picture and role a UID gets.
const char* const kFolders[][2] = {
    {"images/sprites/misclObjects/_non-scene-specific/", "object"},
    {"images/sprites/misclObjects/_scene-specific/", "object"},
    {"images/sprites/misclObjects/_non-scene-specific/specialObjects/", "object"},
    {"images/sprites/misclObjects/_non-scene-specific/shadows/", "shadow"},
    {"images/sprites/misclObjects/_non-scene-specific/furnitureAsProps/", "object"},
    {"images/backgrounds/800x600/_cutOuts/", "cutout"},
    {"images/sprites/specialObjects/", "object"},
};

// On success fills the size, name and frame 0; on failure only sets error and leaves width and
// height 0. FindPicture ignores the return value and relies on error.
bool DecodeInto(const fs::path& file, Picture& ref_picture)
{
    std::vector<std::uint8_t> bytes;
    if (!kit::Files::readAll(file.string(), bytes)) {
        ref_picture.error = file.string() + ": cannot read the file";
        return false;
    }
    HLXHliImage image;
    const CHLXResult result = HLXDecodeHliFile(bytes.data(), bytes.size(), file.string(), false, 0, image);
    if (result.IsError()) {
        ref_picture.error = file.string() + ": cannot decode the sprite file " + image.detail;
        return false;
    }
    ref_picture.width = static_cast<int>(image.header.frameWidth);
    ref_picture.height = static_cast<int>(image.header.frameHeight);
    ref_picture.name = image.header.name;
    // Frame 0 is the leading width * height pixels of the decoded pixel array.
    ref_picture.frame0.assign(image.pixels.begin(),
                              image.pixels.begin() +
                                  static_cast<std::ptrdiff_t>(ref_picture.width) * ref_picture.height);
    return true;
}

// Finds a UID's picture through the game's folder chain and decodes frame 0.
Picture FindPicture(const fs::path& gameDir, std::uint32_t uid)
{
    Picture p;
    std::string text;
    // A UID with no text form cannot name a file, so the picture stays not found.
    if (ConvertHLXHiddenObjectUIDToString(uid, text).IsError()) {
        p.error = "has no text form";
        return p;
    }
    const std::string name = text + ".hli";
    for (const auto& folder : kFolders) {
        const fs::path file = gameDir / folder[0] / name;
        if (!fs::exists(file))
            continue;
        // found is set before decoding, so a file that exists but fails to decode reports its
        // decode error rather than a missing picture.
        p.found = true;
        p.path = std::string(folder[0]) + name;
        p.role = std::string(folder[1]) == "shadow"   ? Role::Shadow
                 : std::string(folder[1]) == "cutout" ? Role::CutOut
                                                      : Role::Object;
        DecodeInto(file, p);
        return p;
    }
    p.error = "has no picture " + name + " in any folder the game searches";
    return p;
}

// The file bits a sprite's special flags came from (the reader keeps only what they became).
std::uint32_t FileBitsOf(const CHLXSprite2D& sprite)
{
    // Rebuilds the file bits by probing each bit 1 to 23 through the same mapping the reader
    // applies. A bit is kept when every special flag it maps to is set on the sprite. The mirror
    // bit comes from the sprite's flag byte instead, and a file bit that maps to no special flag
    // stays 0.
    std::uint32_t bits = (sprite.m_ucFlagsB & HLX_FLAG_B_MIRROR_HORIZONTAL) != 0 ? kMirrored : 0;
    for (unsigned b = 1; b < 24; ++b) {
        const std::uint32_t special = HLXSpecialFlagsFromHlhodBits(1u << b);
        if (special != 0 && (sprite.m_uiSpecialFlags & special) == special)
            bits |= 1u << b;
    }
    return bits;
}

// Reads the placement file with the game's own reader; faults of its form go to `faults`.
std::vector<Entry> ReadPlacementFile(const std::string& text, const std::string& file, std::vector<std::string>& faults)
{
    std::vector<Entry> entries;
    // Reported, not rejected: reading goes on.
    if (!text.empty() && text.back() != '\n')
        faults.push_back(file + ": the last line does not end with a line feed");
    std::vector<HLXHlhodObjectLine> lines;
    bool commentRunTooLong = false;
    const CHLXResult split = HLXSplitHlhodFile(text, file, lines, commentRunTooLong);
    if (split.IsError())
        faults.push_back(split.File() + ": an empty line, where the game stops reading");
    if (commentRunTooLong)
        faults.push_back(file + ": 249 or more comment lines in a row");
    for (const HLXHlhodObjectLine& line : lines) {
        CHLXSprite2D sprite;
        HLXSpecialObjectCounters counters{};
        float z = 0;
        bool strict = false;
        // Each line is read on its own with fresh counters, depth and strictness, so one line
        // cannot change how another reads.
        HLXReadHiddenObjectPlacementLine(line.text, sprite, true, counters, z, strict);
        Entry e;
        e.lineNumber = static_cast<int>(line.uiLineNumber);
        // index equals the entry's position in the returned vector, which VisibleOwners and
        // CheckScene rely on when indexing per-entry counts.
        e.index = static_cast<int>(entries.size());
        e.uid = sprite.m_hiddenObjectUID;
        e.x = sprite.m_currentLocation.m_fX;
        e.y = sprite.m_currentLocation.m_fY;
        e.z = z;
        e.scale = sprite.m_fBaseScaleFactor;
        e.rotation = sprite.m_fBaseRotationCCWAboutZInDegrees;
        e.red = sprite.m_fBaseTintFactorRed0to1;
        e.green = sprite.m_fBaseTintFactorGreen0to1;
        e.blue = sprite.m_fBaseTintFactorBlue0to1;
        e.opacity = sprite.m_fBaseOpacityLevel0to1;
        e.flags = FileBitsOf(sprite);
        e.drop = {sprite.m_iPlacementValue1, sprite.m_iPlacementValue2, sprite.m_iPlacementValue3};
        // Every token written: the reader takes missing ones as 0, which hides or empties an object.
        std::istringstream tokens(line.text);
        int count = 0;
        for (std::string t; tokens >> t;)
            ++count;
        // A circle-drop line carries three more tokens for its drop values: 16 in place of 13.
        const int expected = (e.flags & kDropCircle) != 0 ? 16 : 13;
        if (count != expected)
            faults.push_back(file + " line " + std::to_string(e.lineNumber) + ": " + std::to_string(count) +
                             " tokens, " + std::to_string(expected) + " expected");
        entries.push_back(e);
    }
    if (entries.size() > static_cast<std::size_t>(kMaxObjectLines))
        faults.push_back(file + ": " + std::to_string(entries.size()) + " object lines, at most 249");
    return entries;
}

// Where a screen point falls in an entry's picture, drawn as the game draws it: scaled and turned
// about its centre, mirrored when asked. False outside the picture.
bool SourcePixel(const Entry& e, double sx, double sy, int& ref_u, int& ref_v)
{
    // Maps the screen point back into the picture. The centre comes from the unscaled size placed
    // at (x, y); the offset from it is rotated and divided by scale. Example: a 100x50 picture at
    // (0,0), scale 2, no rotation, has centre (50,25); screen (90.5,25.5) gives u = 40.5/2 + 50 =
    // 70.25, which truncates to 70.
    const Picture& p = *e.picture;
    const double cx = e.x + p.width / 2.0, cy = e.y + p.height / 2.0;
    const double a = e.rotation * 3.14159265358979 / 180.0;
    const double ox = sx - cx, oy = sy - cy;
    const double u = (ox * std::cos(a) - oy * std::sin(a)) / e.scale + p.width / 2.0;
    const double v = (ox * std::sin(a) + oy * std::cos(a)) / e.scale + p.height / 2.0;
    if (u < 0 || v < 0 || u >= p.width || v >= p.height)
        return false;
    ref_u = static_cast<int>(u);
    ref_v = static_cast<int>(v);
    // Mirroring is applied after truncation, so ref_u stays within 0 to width - 1.
    if ((e.flags & kMirrored) != 0)
        ref_u = p.width - 1 - ref_u;
    return true;
}

// Screen box an entry can touch.
void Bounds(const Entry& e, int& x0, int& y0, int& x1, int& y1)
{
    const Picture& p = *e.picture;
    // Half the scaled diagonal plus one pixel covers the picture at any rotation. A 30x40 picture
    // at scale 1 gives r = 26. The result is clipped so callers never index outside the play grid.
    const double r = std::hypot(p.width, p.height) * e.scale / 2 + 1;
    const double cx = e.x + p.width / 2.0, cy = e.y + p.height / 2.0;
    x0 = std::max(0, static_cast<int>(cx - r));
    y0 = std::max(0, static_cast<int>(cy - r));
    x1 = std::min(kPlayWidth, static_cast<int>(cx + r) + 1);
    y1 = std::min(kPlayHeight, static_cast<int>(cy + r) + 1);
}

// Entries the game draws in the scene, in drawing order (depth, then file order). The tray key
// and the bat (which flies) are left out.
std::vector<const Entry*> DrawingOrder(const std::vector<Entry>& entries)
{
    // Only entries with a decoded picture whose top edge is above the bottom frame and that have
    // positive scale and opacity are drawn.
    std::vector<const Entry*> order;
    for (const Entry& e : entries)
        if (e.picture && e.picture->found && e.picture->width > 0 && e.y < kPlayHeight && e.uid != HLX_UID_BAT &&
            e.scale > 0 && e.opacity > 0)
            order.push_back(&e);
    // Lower depth is drawn first; stable_sort keeps file order among equal depths, so a later line
    // covers an earlier one.
    std::stable_sort(order.begin(), order.end(), [](const Entry* a, const Entry* b) { return a->z < b->z; });
    return order;
}

// Per screen pixel, the index of the entry seen there (an opaque pixel on top), or -1.
std::vector<int> VisibleOwners(const std::vector<Entry>& entries)
{
    // Later entries overwrite earlier ones, so each pixel ends up with the topmost entry whose
    // pixel is at least kCoverAlpha opaque. Less opaque pixels leave the previous owner in place.
    std::vector<int> owner(static_cast<std::size_t>(kPlayWidth) * kPlayHeight, -1);
    for (const Entry* e : DrawingOrder(entries)) {
        // Entries under half opacity neither cover nor own any pixel.
        if (e->opacity < 0.5)
            continue;
        int x0, y0, x1, y1;
        Bounds(*e, x0, y0, x1, y1);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                int u, v;
                if (!SourcePixel(*e, x + 0.5, y + 0.5, u, v))
                    continue;
                if (static_cast<int>(e->picture->frame0[static_cast<std::size_t>(v) * e->picture->width + u] >> 24) >=
                    kCoverAlpha)
                    owner[static_cast<std::size_t>(y) * kPlayWidth + x] = e->index;
            }
    }
    return owner;
}

// True when some entry other than `self` has a clickable (alpha != 0) pixel at (x, y).
bool ClickableAt(const std::vector<Entry>& entries, const Entry& self, int x, int y)
{
    // Ignores depth and opacity: any nonzero-alpha pixel of any other decoded entry counts.
    for (const Entry& e : entries) {
        if (&e == &self || !e.picture || !e.picture->found || e.picture->width == 0)
            continue;
        int u, v;
        if (SourcePixel(e, x + 0.5, y + 0.5, u, v) &&
            (e.picture->frame0[static_cast<std::size_t>(v) * e.picture->width + u] >> 24) != 0)
            return true;
    }
    return false;
}

std::string Describe(const std::string& file, const Entry& e)
{
    return file + " line " + std::to_string(e.lineNumber) + " (entry " + std::to_string(e.index) + ", UID " +
           std::to_string(e.uid) + (e.picture && !e.picture->name.empty() ? " \"" + e.picture->name + "\"" : "") + ")";
}

void CheckSpecials(const HLXSceneRule& rule, const std::vector<Entry>& entries, const std::string& file,
                   std::vector<std::string>& faults)
{
    // Tallies each special item under one reward shape. The kind bits must equal exactly the
    // expected one, the drop-circle bit must fit the shape, and the scene's reward must match.
    // Anything else is reported as not belonging.
    int keys = 0, trayKeys = 0, boxes = 0, portraits = 0;
    for (const Entry& e : entries) {
        const std::uint32_t kinds = e.flags & kKinds;
        if (kinds == 0)
            continue;
        if ((e.flags & kVisit2) == 0)
            faults.push_back(Describe(file, e) + ": special item not marked for the second visit (x800000)");
        const bool key = e.uid == HLX_UID_ROSE_KEY || e.uid == HLX_UID_ROSE_KEY_2;
        const bool box = e.uid == HLX_UID_SHARD_BOX || e.uid == HLX_UID_SHARD_BOX_2;
        if (key && kinds == kKind40 && (e.flags & kDropCircle) == 0 && rule.reward == HLXSceneReward::RoseKey) {
            ++keys;
        } else if (key && kinds == kKind40 && (e.flags & kDropCircle) != 0 && rule.reward == HLXSceneReward::ShardBox) {
            ++trayKeys;
            // The drop point must have x in [0, 800) and y in [55, 495), and drop[2] must be
            // positive.
            if (e.drop[0] < 0 || e.drop[0] >= kPlayWidth || e.drop[1] < 55 || e.drop[1] >= kPlayHeight ||
                e.drop[2] <= 0)
                faults.push_back(Describe(file, e) + ": the key's drop point lies outside the play area");
        } else if (box && kinds == kKind40 && rule.reward == HLXSceneReward::ShardBox) {
            ++boxes;
        } else if (e.uid == rule.portraitUid && kinds == kKind80 && rule.reward == HLXSceneReward::Portrait) {
            ++portraits;
        } else {
            faults.push_back(Describe(file, e) + ": special item that does not belong to this scene's reward");
        }
    }
    // Adds the message as a scene fault when ok is false; what is copied into a new string before
    // need returns.
    auto need = [&](bool ok, const char* what) {
        if (!ok)
            faults.push_back(file + ": " + what);
    };
    switch (rule.reward) {
    case HLXSceneReward::RoseKey:
        need(keys == 1, "a Rose Key scene needs one Rose Key 944430386 marked x800010 (no drop bits)");
        break;
    case HLXSceneReward::Portrait:
        need(portraits == 1,
             ("a portrait scene needs its portrait " + std::to_string(rule.portraitUid) + " marked x800020").c_str());
        break;
    case HLXSceneReward::ShardBox:
        need(boxes == 1, "a shard-box scene needs the locked box 944440701 marked x800010");
        need(trayKeys == 1, "a shard-box scene needs the tray key 944430386 marked x820010 with its drop point");
        break;
    case HLXSceneReward::None:
        break;
    }
}

// Tallies drop entries by stage and checks that each circle-drop point has another sprite to
// click. It also requires the named portrait-kind object, the deed, the glow and the clock hand.
void CheckFinalRoom(const std::vector<Entry>& entries, const std::string& file, std::vector<std::string>& faults)
{
    int stage0 = 0, stage1 = 0;
    bool silverpane = false, deed = false, glow = false, hand = false;
    for (const Entry& e : entries) {
        if ((e.flags & kDrops) != 0) {
            stage0 += e.Stage() == 0 ? 1 : 0;
            stage1 += e.Stage() == 1 ? 1 : 0;
            if ((e.flags & kDropCircle) != 0 && !ClickableAt(entries, e, e.drop[0], e.drop[1]))
                faults.push_back(Describe(file, e) + ": no sprite to click under its drop point (" +
                                 std::to_string(e.drop[0]) + ", " + std::to_string(e.drop[1]) + ")");
        }
        silverpane |= (e.flags & kKind80) != 0 && e.picture && e.picture->name == "Silverpane";
        deed |= e.uid == HLX_UID_DEED;
        glow |= e.uid == HLX_UID_DEED_GLOW;
        if (e.uid == HLX_UID_CLOCK_HAND) {
            hand = true;
            // Rounding and then checking the fraction rejects 30.5. r % 360 rejects 0, 360 and
            // -360. Example: 45 passes, while 50 fails because 50 % 15 is 5.
            const long r = std::lround(e.rotation);
            if (r % 360 == 0 || r % 15 != 0 || std::fabs(e.rotation - static_cast<double>(r)) > 1e-6)
                faults.push_back(Describe(file, e) +
                                 ": the clock hand's turn must be a non-zero multiple of 15 degrees");
        }
    }
    // The expected tallies are exact: a stage with too many drop items is reported as surely as
    // one with too few.
    if (stage0 != 9)
        faults.push_back(file + ": " + std::to_string(stage0) + " drop items in stage 0, the nine shards expected");
    if (stage1 != 7)
        faults.push_back(file + ": " + std::to_string(stage1) +
                         " drop items in stage 1, five scrolls and two keys expected");
    if (!silverpane)
        faults.push_back(file + ": no portrait-kind object named \"Silverpane\"");
    if (!deed || !glow || !hand)
        faults.push_back(file + ": the deed, its glow and the clock hand must all be there");
}

void CheckScene(const fs::path& gameDir, const HLXSceneRule& rule, std::map<std::uint32_t, Picture>& pictures,
                std::vector<Entry>& ref_entries, std::vector<std::string>& faults)
{
    // The placement file path is built from the scene's UID.
    const std::string file = "hlhod/" + std::to_string(rule.uid) + ".hlhod";
    std::string text;
    {
        std::vector<std::uint8_t> bytes;
        if (!kit::Files::readAll((gameDir / file).string(), bytes)) {
            faults.push_back(file + ": the placement file is missing");
            return;
        }
        text.assign(bytes.begin(), bytes.end());
    }
    // entries aliases the caller's vector, so the entries reach WriteScenePicture even when faults
    // were found. A missing file returns early with it left as the caller passed it.
    std::vector<Entry>& entries = ref_entries;
    entries = ReadPlacementFile(text, file, faults);
    for (Entry& e : entries) {
        // Pictures are cached per UID across all scenes. std::map nodes keep their address when
        // others are added, so e.picture stays valid.
        auto it = pictures.find(e.uid);
        if (it == pictures.end())
            it = pictures.emplace(e.uid, FindPicture(gameDir, e.uid)).first;
        e.picture = &it->second;
        if (!e.picture->error.empty())
            faults.push_back(Describe(file, e) + ": " + e.picture->error);
        // Tests the leading digit of the UID for 9 and its last digit for 9.
        if (e.uid / 100000000u == 9 && e.uid % 10 == 9)
            faults.push_back(Describe(file, e) +
                             ": a clip-art UID ending in 9 names the same file as the one ending in 0");
        if (e.scale <= 0 || e.opacity <= 0)
            faults.push_back(Describe(file, e) + ": scale and opacity must not be 0");
    }

    std::vector<const Entry*> findables;
    int hintMirrors = 0, even = 0, odd = 0;
    std::set<std::string> names;
    for (const Entry& e : entries) {
        hintMirrors += (e.flags & kHintMirror) != 0 ? 1 : 0;
        if (!e.Findable())
            continue;
        findables.push_back(&e);
        // Parity is over all entries' indexes, not over findables.
        if (e.index % 2 == 0 && (e.flags & kVisit2) == 0)
            ++even;
        if (e.index % 2 == 1 && (e.flags & kVisit1) == 0)
            ++odd;
        // A second findable with a name already seen is reported, whatever its UID.
        if (!names.insert(e.picture->name).second)
            faults.push_back(Describe(file, e) + ": a second findable object of the same name");
        // The check uses the unscaled, unrotated box at (x, y).
        if (e.x < 0 || e.x + e.picture->width > kPlayWidth || e.y < 0 || e.y + e.picture->height > kPlayHeight)
            faults.push_back(Describe(file, e) + ": lies outside the play area");
    }
    const int n = static_cast<int>(findables.size());
    switch (rule.type) {
    case HLXSceneType::Castle:
        if (n < 12 || n > 80)
            faults.push_back(file + ": " + std::to_string(n) + " findable objects, 12 to 80 needed");
        if (even < 12 || odd < 12)
            faults.push_back(file + ": " + std::to_string(even) + " findable objects at even and " +
                             std::to_string(odd) + " at odd entries, 12 of each needed for two different lists");
        if (hintMirrors < 1 || hintMirrors > 2)
            faults.push_back(file + ": " + std::to_string(hintMirrors) + " hint mirrors, one or two expected");
        CheckSpecials(rule, entries, file, faults);
        break;
    case HLXSceneType::Differences:
        if (n != 8)
            faults.push_back(file + ": " + std::to_string(n) + " findable objects, exactly 8 differences expected");
        if (hintMirrors != 3)
            faults.push_back(file + ": " + std::to_string(hintMirrors) + " hint mirrors, 3 expected");
        for (const Entry& e : entries)
            if ((e.flags & kKinds) != 0)
                faults.push_back(Describe(file, e) + ": a differences scene has no special items");
        for (const Entry* e : findables) {
            // The right edge uses scale but not rotation. An object is reported when its span
            // overlaps 386 to 406; for example, x = 380 with width 10 at scale 1 gives right 390,
            // which is reported.
            const double left = e->x, right = e->x + e->picture->width * e->scale;
            if (right > 386 && left < 406)
                faults.push_back(Describe(file, *e) + ": a difference must keep 10 px from the centre line");
        }
        break;
    case HLXSceneType::Final:
        CheckFinalRoom(entries, file, faults);
        break;
    }

    // Visibility: the scene composed as drawn, each findable object keeping enough of itself.
    const std::vector<int> owner = VisibleOwners(entries);
    std::vector<int> visible(entries.size(), 0);
    for (int o : owner)
        if (o >= 0)
            ++visible[static_cast<std::size_t>(o)];
    for (const Entry* e : findables)
        if (visible[static_cast<std::size_t>(e->index)] < kMinVisiblePixels)
            faults.push_back(Describe(file, *e) + ": only " +
                             std::to_string(visible[static_cast<std::size_t>(e->index)]) +
                             " opaque pixels visible, at least 64 needed");
}

// base must stay the first member so that the error manager pointer libjpeg hands back can be cast
// to the whole struct.
struct JpegError {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

// Replaces libjpeg's default error exit, which would end the process, with a jump back to the
// setjmp in ReadJpeg.
void JpegFail(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1); }

// Decodes an 800 x 600 background into 0xAARRGGBB; false when it cannot.
bool ReadJpeg(const std::vector<std::uint8_t>& bytes, std::vector<std::uint32_t>& ref_pixels, int& ref_w, int& ref_h)
{
    jpeg_decompress_struct info{};
    JpegError error{};
    info.err = jpeg_std_error(&error.base);
    error.base.error_exit = JpegFail;
    // setjmp returns nonzero only when JpegFail jumps; the decoder is then destroyed and the
    // picture is refused.
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // Forces RGB output, so each row holds 3 bytes per pixel, matching the row buffer.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    ref_w = static_cast<int>(info.output_width);
    ref_h = static_cast<int>(info.output_height);
    ref_pixels.assign(static_cast<std::size_t>(ref_w) * ref_h, 0xFF000000u);
    std::vector<unsigned char> row(static_cast<std::size_t>(ref_w) * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW rows[1] = {row.data()};
        // The scanline is taken before jpeg_read_scanlines advances it.
        const int y = static_cast<int>(info.output_scanline);
        jpeg_read_scanlines(&info, rows, 1);
        for (int x = 0; x < ref_w; ++x)
            ref_pixels[static_cast<std::size_t>(y) * ref_w + x] =
                0xFF000000u | (static_cast<std::uint32_t>(row[static_cast<std::size_t>(x) * 3]) << 16) |
                (static_cast<std::uint32_t>(row[static_cast<std::size_t>(x) * 3 + 1]) << 8) |
                row[static_cast<std::size_t>(x) * 3 + 2];
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

// The scene as the game draws it: background, then every sprite by depth, tinted and blended.
bool WriteScenePicture(const fs::path& gameDir, std::uint32_t uid, const std::vector<Entry>& entries,
                       const fs::path& outFile, std::string& error)
{
    std::string text;
    ConvertHLXHiddenObjectUIDToString(uid, text);
    // The canvas starts opaque dark grey and is replaced only by a background that decodes to
    // exactly 800 x 600.
    std::vector<std::uint32_t> canvas(static_cast<std::size_t>(kPlayWidth) * 600, 0xFF303030u);
    std::vector<std::uint8_t> bytes;
    int w = 0, h = 0;
    std::vector<std::uint32_t> background;
    if (kit::Files::readAll((gameDir / "images/backgrounds/800x600" / (text + "_bkgd.jpg")).string(), bytes) &&
        ReadJpeg(bytes, background, w, h) && w == kPlayWidth && h == 600)
        canvas = background;
    for (const Entry* e : DrawingOrder(entries)) {
        int x0, y0, x1, y1;
        Bounds(*e, x0, y0, x1, y1);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                int u, v;
                if (!SourcePixel(*e, x + 0.5, y + 0.5, u, v))
                    continue;
                const std::uint32_t s = e->picture->frame0[static_cast<std::size_t>(v) * e->picture->width + u];
                // Pixel alpha is scaled by the entry's opacity, clamped to 1.
                const double a = (s >> 24) / 255.0 * std::min(1.0, e->opacity);
                if (a <= 0)
                    continue;
                std::uint32_t& d = canvas[static_cast<std::size_t>(y) * kPlayWidth + x];
                // Tints the channel, clamps it to 255 and moves the canvas value toward it by a.
                // For example, canvas 100, source 200, tint 1 and a 0.5 give 150.
                auto mix = [&](int shift, double tint) {
                    const double sc = std::min(255.0, ((s >> shift) & 0xFF) * tint);
                    const double dc = (d >> shift) & 0xFF;
                    return static_cast<std::uint32_t>(std::lround(dc + (sc - dc) * a)) << shift;
                };
                // The result is always fully opaque, whatever the sprite's alpha.
                d = 0xFF000000u | mix(16, e->red) | mix(8, e->green) | mix(0, e->blue);
            }
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = kPlayWidth;
    image.height = 600;
    // On a little-endian machine, 0xAARRGGBB words lie in memory as B, G, R, A, which is what this
    // format reads. A row stride of 0 means rows are packed.
    image.format = PNG_FORMAT_BGRA;
    if (!png_image_write_to_file(&image, outFile.c_str(), 0, canvas.data(), 0, nullptr)) {
        error = outFile.string() + ": cannot write the picture: " + image.message;
        return false;
    }
    return true;
}

} // namespace

int CheckScenes(const std::string& gameDir, const std::vector<std::uint32_t>& scenes, const std::string& pngDir,
                std::ostream& out, std::ostream& err)
{
    // Shared across scenes so that each UID's picture is found and decoded once.
    std::map<std::uint32_t, Picture> pictures;
    std::vector<std::string> faults;
    int checked = 0;
    for (const HLXSceneRule& rule : HLXSceneRules()) {
        // An empty scene list checks every scene rule.
        if (!scenes.empty() && std::find(scenes.begin(), scenes.end(), rule.uid) == scenes.end())
            continue;
        ++checked;
        std::vector<Entry> entries;
        CheckScene(gameDir, rule, pictures, entries, faults);
        // A scene is rendered only when entries were read; a missing placement file gives no
        // picture.
        if (!pngDir.empty() && !entries.empty()) {
            std::string error;
            if (!WriteScenePicture(gameDir, rule.uid, entries, fs::path(pngDir) / (std::to_string(rule.uid) + ".png"),
                                   error))
                faults.push_back(error);
        }
    }
    // Requested UIDs that match no scene rule are reported after the loop.
    for (std::uint32_t uid : scenes)
        if (std::none_of(HLXSceneRules().begin(), HLXSceneRules().end(),
                         [uid](const HLXSceneRule& r) { return r.uid == uid; }))
            faults.push_back(std::to_string(uid) + ": not a scene of the game");
    for (const std::string& f : faults)
        err << "hlitool check: " << f << "\n";
    out << "checked " << checked << " scenes: " << faults.size() << (faults.size() == 1 ? " fault" : " faults") << "\n";
    // Returns the fault count, 0 when every checked scene passes.
    return static_cast<int>(faults.size());
}
