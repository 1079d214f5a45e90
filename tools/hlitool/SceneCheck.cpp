#include "SceneCheck.h"

#include "SceneComposition.h"
#include "SceneMeasures.h"
#include "SceneRules.h"
#include "kit/Files.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

namespace {

namespace fs = std::filesystem;

using namespace scene;

// True when some entry other than `self` has a clickable (alpha != 0) pixel at (x, y).
bool ClickableAt(const std::vector<Entry>& entries, const Entry& self, int x, int y)
{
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
            const long r = std::lround(e.rotation);
            if (r % 360 == 0 || r % 15 != 0 || std::fabs(e.rotation - static_cast<double>(r)) > 1e-6)
                faults.push_back(Describe(file, e) +
                                 ": the clock hand's turn must be a non-zero multiple of 15 degrees");
        }
    }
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

void CheckScene(const fs::path& gameDir, const HLXSceneRule& rule, PictureCache& pictures,
                std::vector<Entry>& ref_entries, std::vector<Entry>& ref_companions, std::vector<std::string>& faults)
{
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
    std::vector<Entry>& entries = ref_entries;
    entries = ReadPlacementFile(text, file, faults);
    ref_companions = AttachPictures(gameDir, pictures, entries, file, faults);
    for (Entry& e : entries) {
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
        if (e.index % 2 == 0 && (e.flags & kVisit2) == 0)
            ++even;
        if (e.index % 2 == 1 && (e.flags & kVisit1) == 0)
            ++odd;
        if (!names.insert(e.picture->name).second)
            faults.push_back(Describe(file, e) + ": a second findable object of the same name");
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
    const std::vector<int> owner = VisibleOwners(DrawingOrder(entries, ref_companions));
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

// The scene as the game draws it: background, then every sprite by depth, tinted and blended.
bool WriteScenePicture(const fs::path& gameDir, std::uint32_t uid, const std::vector<Entry>& entries,
                       const std::vector<Entry>& companions, const fs::path& outFile, std::string& error)
{
    std::vector<std::uint32_t> background;
    std::string unused;
    if (!ReadBackground(gameDir, uid, background, unused))
        background.assign(static_cast<std::size_t>(kPlayWidth) * kScreenHeight, 0xFF303030u);
    return WritePng(outFile, Compose(background, DrawingOrder(entries, companions)), kPlayWidth, kScreenHeight, error);
}

} // namespace

int CheckScenes(const std::string& gameDir, const std::vector<std::uint32_t>& scenes, const std::string& pngDir,
                std::ostream& out, std::ostream& err)
{
    PictureCache pictures;
    std::vector<std::string> faults;
    int checked = 0;
    for (const HLXSceneRule& rule : HLXSceneRules()) {
        if (!scenes.empty() && std::find(scenes.begin(), scenes.end(), rule.uid) == scenes.end())
            continue;
        ++checked;
        std::vector<Entry> entries, companions;
        CheckScene(gameDir, rule, pictures, entries, companions, faults);
        if (!pngDir.empty() && !entries.empty()) {
            std::string error;
            if (!WriteScenePicture(gameDir, rule.uid, entries, companions,
                                   fs::path(pngDir) / (std::to_string(rule.uid) + ".png"), error))
                faults.push_back(error);
        }
    }
    for (std::uint32_t uid : scenes)
        if (std::none_of(HLXSceneRules().begin(), HLXSceneRules().end(),
                         [uid](const HLXSceneRule& r) { return r.uid == uid; }))
            faults.push_back(std::to_string(uid) + ": not a scene of the game");
    for (const std::string& f : faults)
        err << "hlitool check: " << f << "\n";
    out << "checked " << checked << " scenes: " << faults.size() << (faults.size() == 1 ? " fault" : " faults") << "\n";
    return static_cast<int>(faults.size());
}
