// Filling a scene: findable objects that belong there, at their real size for the spot's depth,
// resting on the scene's surfaces (some partly tucked behind what stands in front), then the
// hint mirror and the scene's special items.
#include "placement/Placement.h"

#include "objects/HiddenObjects.h"
#include "placement/SceneFiller.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <set>

namespace contentgen::place {

bool buildFinalRoom(const ScenePlan& plan, const Layout& layout, std::vector<Entry>& out, std::string& error);

namespace {

constexpr int kCastleFindables = 36; // 18 on even and 18 on odd entries
constexpr int kDifferences = 8;
constexpr int kMinSide = 36; // fairness floor: the longer side of the smallest things
constexpr int kMaxSide = 132;
constexpr int kMinShortSide = 13;    // and of their shorter side
constexpr int kMaxCastleScenes = 6;  // no object in more castle scenes than this
constexpr int kMaxCopies = 8;        // scene copies an object's UID has room for
constexpr double kTuckedShare = 0.4; // of a scene's findables, partly hidden behind something
constexpr double kTuckMin = 0.12, kTuckMax = 0.42, kClearMax = 0.06;

// Flat things that hang on a wall or a hook.
bool hangs(const std::string& name)
{
    static const std::set<std::string> flat{"Picture Frame",  "Sunflower Picture",
                                            "Flower Picture", "Wreath",
                                            "Holly Wreath",   "Shield",
                                            "Round Shield",   "Dartboard",
                                            "Sword",          "Longsword",
                                            "Curved Sword",   "Crossbow",
                                            "Arrow",          "Herald Trumpet",
                                            "Chain",          "Keyring",
                                            "Bells",          "Treasure Map",
                                            "World Map",      "Old Letter",
                                            "Sheet Music",    "Recipe Card",
                                            "Certificate",    "Parchment",
                                            "Guitar",         "Violin",
                                            "Fiddle",         "Lute",
                                            "Wall Clock",     "Clock",
                                            "Target",         "Dragon Head",
                                            "Dress",          "Silk Shirt",
                                            "Necktie",        "Gold Chain",
                                            "Mitten",         "Socks",
                                            "Grill Fork",     "Saw",
                                            "Wood Saw",       "Bow Saw",
                                            "Frying Pan",     "Calendar",
                                            "Garlic",         "Corn Cob",
                                            "Salami",         "Sausage",
                                            "Straw Bag",      "Handbag",
                                            "Backpack",       "Umbrella",
                                            "Herbs"};
    return flat.count(name) != 0;
}

// Small creatures that may sit on a wall as well as stand.
bool clings(const std::string& name)
{
    static const std::set<std::string> small{"Butterfly", "Blue Butterfly", "Bee",    "Wasp",          "Fly",
                                             "Ladybird",  "Spider",         "Moth",   "Dragonfly",     "Little Bat",
                                             "Snail",     "Caterpillar",    "Lizard", "Praying Mantis"};
    return small.count(name) != 0;
}

// Whether an object may rest on a surface: flat things hang, big things stand on the floor or
// lean on a wall, the rest stands on floors, tables and shelves or sits in a recess. Under water
// everything drifts or lies wherever there is room.
bool restsOn(const obj::ObjectSpec& o, const Surface& s, bool underwater)
{
    if ((s.places & o.places) == 0 || (s.places & o.never) != 0)
        return false;
    if (underwater)
        return true;
    const bool wall = s.kind == SurfaceKind::Wall;
    if (hangs(o.name))
        return wall || s.rest == scenes::Rest::Leans;
    if (wall && s.rest != scenes::Rest::Leans)
        return clings(o.name);
    if (o.sizeCm >= 70)
        return s.kind == SurfaceKind::Floor || s.rest == scenes::Rest::Leans;
    return true;
}

const char* surfaceNote(const Surface& s)
{
    if (s.rest == scenes::Rest::Hangs)
        return "hook";
    switch (s.kind) {
    case SurfaceKind::Floor:
        return "floor";
    case SurfaceKind::Top:
        return "top";
    case SurfaceKind::Wall:
        return s.rest == scenes::Rest::Leans ? "floor" : "wall";
    case SurfaceKind::Niche:
        return "niche";
    case SurfaceKind::Feature:
        return "feature";
    }
    return "wall";
}

bool isResting(const Surface& s)
{
    return s.kind == SurfaceKind::Floor || s.kind == SurfaceKind::Top || s.rest == scenes::Rest::Leans ||
           (s.kind == SurfaceKind::Niche && s.rest != scenes::Rest::Hangs);
}

// The light at a point as a tint the game applies (it only darkens), for pictures shared by scenes.
void lightAt(const Layout& layout, double x, double y, Entry& e)
{
    if (!layout.scene)
        return;
    const pic::Rgb l = layout.scene->light.at(x, y);
    e.red = std::clamp(l.r, 0.3, 1.0);
    e.green = std::clamp(l.g, 0.3, 1.0);
    e.blue = std::clamp(l.b, 0.3, 1.0);
}

// How often each object has been used so far, as the scenes are filled in order.
struct Usage {
    std::map<std::uint32_t, int> castleScenes;
    std::map<std::uint32_t, int> copies;
};

// Longer side of an object on a surface: its real size at that depth, never below the floor and
// never so small that its shorter side drops under kMinShortSide; 0 when that would exceed maxSide.
int sideOn(const obj::ObjectSpec& o, const Surface& s, int minSide, int maxSide)
{
    const obj::RenderedObject& r = obj::renderedObject(o);
    const double longOverShort =
        static_cast<double>(std::max(r.width, r.height)) / std::max(1, std::min(r.width, r.height));
    const int side = std::max({static_cast<int>(std::lround(o.sizeCm * s.pxPerCm)), minSide,
                               static_cast<int>(std::ceil(kMinShortSide * longOverShort))});
    return side > maxSide ? 0 : side;
}

std::vector<const obj::ObjectSpec*> candidatesFor(const Layout& layout, const std::string& seed, const Usage& usage,
                                                  int maxCastleScenes)
{
    Random random(seed + " candidates");
    const scenes::Places places = layout.scene ? layout.scene->places : 0;
    // The scene's typical depth: things that would only show at the size floor there come later.
    std::vector<double> depths;
    for (const Surface& s : layout.surfaces)
        depths.push_back(s.pxPerCm);
    std::sort(depths.begin(), depths.end());
    const double pxPerCm = depths.empty() ? 1.0 : depths[depths.size() / 2];
    std::vector<std::pair<int, const obj::ObjectSpec*>> ranked;
    for (const obj::ObjectSpec& s : obj::ordinaryObjects()) {
        if (s.uid == obj::uid::locket || (s.places & places) == 0 || (s.never & places) != 0)
            continue;
        const auto used = usage.castleScenes.find(s.uid);
        const int scenesUsed = used == usage.castleScenes.end() ? 0 : used->second;
        const auto copies = usage.copies.find(s.uid);
        if (scenesUsed >= maxCastleScenes || (copies != usage.copies.end() && copies->second >= kMaxCopies))
            continue;
        if (!obj::renderedObject(s).error.empty())
            continue;
        // Least used first, so the whole catalogue gets its turn; within each count, things big
        // enough to show at their own size before the tiny ones, shuffled.
        const bool tiny = s.sizeCm * pxPerCm < 30;
        ranked.push_back({scenesUsed * 1000 + (tiny ? 600 : 0) + static_cast<int>(random.index(600)), &s});
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<const obj::ObjectSpec*> out;
    for (const auto& [rank, s] : ranked)
        out.push_back(s);
    return out;
}

// The entry of an ordinary object placed at `p` with its longer side `side`.
Entry findableEntry(const obj::ObjectSpec& o, const Placed& p, int side, const Layout& layout, Usage& usage)
{
    Entry e;
    e.x = p.x;
    e.y = p.y;
    e.z = p.z;
    e.scale = p.scale;
    e.resting = isResting(*p.surface);
    e.note = std::string("surface: ") + surfaceNote(*p.surface);
    if (o.tonable) {
        const int copy = ++usage.copies[o.uid];
        e.uid = obj::copyUid(o.uid, copy);
        e.copyOf = &o;
        e.longSide = side;
    } else {
        e.uid = o.uid;
        const obj::RenderedObject& r = obj::renderedObject(o);
        lightAt(layout, p.x + r.width / 2.0, p.y + r.height / 2.0, e);
    }
    return e;
}

// A request for an ordinary object: its real size on each surface, drawn at that size (shared
// pictures are scaled instead).
PlaceRequest findableRequest(const obj::ObjectSpec& o, bool underwater, int minSide, int maxSide)
{
    PlaceRequest request;
    request.picture = [&o, minSide, maxSide](const Surface& s, double& scale) -> const obj::RenderedObject* {
        const int side = sideOn(o, s, minSide, maxSide);
        if (side == 0)
            return nullptr;
        const obj::RenderedObject* r = &obj::renderedAtSize(o, side);
        scale = 1;
        if (!o.tonable) {
            r = &obj::renderedObject(o);
            scale = static_cast<double>(side) / std::max(r->width, r->height);
        }
        // Thin things drawn so small that their shorter side would be hard to hit stay out.
        return std::min(r->width, r->height) * scale < kMinShortSide ? nullptr : r;
    };
    request.allowed = [&o, underwater](const Surface& s) { return restsOn(o, s, underwater); };
    return request;
}

int sideOf(const obj::ObjectSpec& o, const Placed& p, int minSide, int maxSide)
{
    return sideOn(o, *p.surface, minSide, maxSide);
}

bool addHintMirror(SceneFiller& filler, const Layout& layout, const ScenePlan& plan, std::vector<Entry>& out,
                   std::string& error, double xMin = 0, double xMax = kPlayW)
{
    const obj::RenderedObject& mirror = obj::renderedFixed(*obj::findFixedSprite(obj::uid::hintMirror));
    const auto p = filler.placeSized(mirror, 1.0, 400, 0.5, anySurface, xMin, xMax);
    if (!p) {
        error = std::string(plan.name) + ": no room for a hint mirror";
        return false;
    }
    Entry e;
    e.uid = obj::uid::hintMirror;
    e.x = p->x;
    e.y = p->y;
    e.z = p->z;
    e.scale = p->scale;
    e.flags = bits::hintMirror;
    lightAt(layout, p->x + mirror.width / 2.0, p->y + mirror.height / 2.0, e);
    e.rotation = std::round(filler.random().range(-25, 25));
    e.note = "hint mirror: adds a hint token";
    out.push_back(e);
    return true;
}

// A fixed-role sprite sized by the surface's depth.
bool addFixed(SceneFiller& filler, const Layout& layout, const ScenePlan& plan, std::uint32_t id, double size,
              const std::function<bool(const Surface&)>& allowed, std::uint32_t flags, const char* note,
              std::vector<Entry>& out, std::string& error)
{
    const obj::RenderedObject& r = obj::renderedFixed(*obj::findFixedSprite(id));
    const auto p = filler.placeSized(r, size, 600, 0.3, allowed);
    if (!p) {
        error = std::string(plan.name) + ": no room for " + obj::uidText(id);
        return false;
    }
    Entry e;
    e.uid = id;
    e.x = p->x;
    e.y = p->y;
    e.z = p->z;
    e.scale = p->scale;
    e.flags = flags;
    e.note = note;
    lightAt(layout, p->x + r.width / 2.0, p->y + r.height / 2.0, e);
    out.push_back(e);
    return true;
}

// Height thirds of the play area, for spreading the findables over the whole picture.
constexpr double kThird = kPlayH / 3.0;

bool buildCastle(const ScenePlan& plan, const Layout& layout, Usage& usage, std::vector<Entry>& out, std::string& error)
{
    const std::string seed = std::string("placement ") + plan.name;
    SceneFiller filler(layout, seed);
    const bool underwater = layout.scene && layout.scene->places == scenes::place::Water;
    std::vector<Entry> findables;
    int tucked = 0;
    int inThird[3] = {0, 0, 0};
    auto count = [&](const Entry& e, double hidden, const obj::RenderedObject& r) {
        const double cy = e.y + r.height / 2.0;
        ++inThird[std::clamp(static_cast<int>(cy / kThird), 0, 2)];
        if (hidden >= 0.1)
            ++tucked;
    };
    // The object the magnifying glass ignores, forced onto the first visit's list (even entry).
    if (plan.uid == 944440310) {
        const obj::ObjectSpec* locket = obj::findOrdinaryObject(obj::uid::locket);
        PlaceRequest request = findableRequest(*locket, underwater, kMinSide, kMaxSide);
        request.allowed = standing;
        request.attempts = 400;
        request.maxHidden = kClearMax;
        if (auto p = filler.place(request)) {
            Entry e = findableEntry(*locket, *p, sideOf(*locket, *p, kMinSide, kMaxSide), layout, usage);
            e.flags = bits::visit1;
            e.note = "forced onto the first visit's list; " + e.note;
            count(e, p->hidden, obj::renderedObject(*locket));
            findables.push_back(e);
            ++usage.castleScenes[locket->uid];
        }
    }
    for (const obj::ObjectSpec* o : candidatesFor(layout, seed, usage, kMaxCastleScenes)) {
        if (static_cast<int>(findables.size()) >= kCastleFindables)
            break;
        const int n = static_cast<int>(findables.size()) + 1;
        PlaceRequest request = findableRequest(*o, underwater, kMinSide, kMaxSide);
        // Tuck some behind what stands in front of them; keep the rest in plain sight.
        const bool tuck = tucked < kTuckedShare * n;
        request.minHidden = tuck ? kTuckMin : 0;
        request.maxHidden = tuck ? kTuckMax : kClearMax;
        request.attempts = tuck ? 160 : 90;
        // Spread over the height: a quarter high up, the rest shared by the middle and the floor.
        const double want[3] = {0.3 * n - inThird[0], 0.4 * n - inThird[1], 0.3 * n - inThird[2]};
        const int band = static_cast<int>(std::max_element(want, want + 3) - want);
        request.bandTop = band * kThird;
        request.bandBottom = (band + 1) * kThird;
        auto p = filler.place(request);
        if (!p && tuck) {
            request.minHidden = 0;
            request.maxHidden = kClearMax;
            request.attempts = 40;
            p = filler.place(request);
        }
        if (!p)
            continue;
        const int side = sideOf(*o, *p, kMinSide, kMaxSide);
        Entry e = findableEntry(*o, *p, side, layout, usage);
        const obj::RenderedObject& r = o->tonable ? obj::renderedAtSize(*o, side) : obj::renderedObject(*o);
        count(e, p->hidden, r);
        findables.push_back(e);
        ++usage.castleScenes[o->uid];
    }
    if (static_cast<int>(findables.size()) < 24) {
        error = std::string(plan.name) + ": only " + std::to_string(findables.size()) + " findable objects fit";
        return false;
    }
    if (findables.size() % 2 != 0) {
        if (const obj::ObjectSpec* last = findables.back().copyOf)
            --usage.castleScenes[last->uid];
        findables.pop_back();
    }
    findables.front().note =
        "findable objects: even entries for the first visit, odd for the second; " + findables.front().note;
    out = findables;

    if (!addHintMirror(filler, layout, plan, out, error))
        return false;

    switch (plan.reward) {
    case Reward::RoseKey:
        if (!addFixed(filler, layout, plan, obj::uid::roseKey, 0.45, standing, bits::kind40 | bits::visit2,
                      "Rose Key: found on the second visit, flies into the tray", out, error))
            return false;
        out.back().rotation = std::round(filler.random().range(-20, 20));
        break;
    case Reward::Portrait: {
        auto onWall = [](const Surface& s) { return s.kind != SurfaceKind::Floor; };
        if (!addFixed(filler, layout, plan, obj::uid::portraits[plan.block], 0.9, onWall, bits::kind80 | bits::visit2,
                      "portrait: found on the second visit, opens its journal page", out, error))
            return false;
        break;
    }
    case Reward::ShardBox: {
        if (!addFixed(filler, layout, plan, obj::uid::shardBox, 0.6, standing, bits::kind40 | bits::visit2,
                      "locked mirror-shard box: unlocked on the second visit", out, error))
            return false;
        // The drop point: open space in the middle of the scene, so the presented box (flown to
        // 55 px above it at half size) stays inside the play area.
        const int dropX = 300 + static_cast<int>(filler.random().index(200));
        const int dropY = 300;
        Entry key;
        key.uid = obj::uid::roseKey;
        key.flags = bits::kind40 | bits::dropCircle | bits::visit2;
        key.drop = std::array<int, 3>{dropX, dropY, kKeyDropRadius};
        if (plan.block == 0) {
            // A new player's first block cancels Rose Key pick-ups: the key already sits in the lock.
            key.x = dropX - 64;
            key.y = dropY - 20;
            key.z = 14900;
            key.scale = 0.5;
            key.note = "Rose Key seated in the box's lock (drop point), so the box opens without a pick-up";
        } else {
            key.x = 558;
            key.y = 551;
            key.z = 32201;
            key.rotation = 278;
            key.note = "Rose Key lying in the tray: dragged onto the presented box's lock";
        }
        out.push_back(key);
        break;
    }
    case Reward::None:
        break;
    }
    if (plan.flyingCreature) {
        Entry batEntry;
        batEntry.uid = obj::uid::bat;
        batEntry.x = 760;
        batEntry.y = 200;
        batEntry.z = 14000;
        batEntry.flags = bits::decoration;
        batEntry.note = "bat: the game sends 32 of them across the scene";
        out.push_back(batEntry);
    }
    return true;
}

bool buildDifferences(const ScenePlan& plan, const Layout& layout, Usage& usage, std::vector<Entry>& out,
                      std::string& error)
{
    // Half of the differences go to the right view, which mirrors the left: a surface there is
    // the left one reflected about x = 396. Both views share one picture of who covers whom.
    Layout both = layout;
    for (const Surface& s : layout.surfaces) {
        Surface r = s;
        r.x = 792 - (s.x + s.w);
        both.surfaces.push_back(r);
    }
    SceneFiller filler(both, std::string("placement ") + plan.name);
    const std::string seed = std::string("placement ") + plan.name;
    int placed = 0;
    // Compact, fully visible things read best as differences.
    for (const obj::ObjectSpec* o : candidatesFor(layout, seed, usage, 1000)) {
        if (placed == kDifferences)
            break;
        const bool onRight = placed % 2 == 1;
        PlaceRequest request = findableRequest(*o, false, 26, 56);
        request.attempts = 80;
        request.maxHidden = 0;
        request.xMin = onRight ? 406 : 0;
        request.xMax = onRight ? kPlayW : 386;
        const auto p = filler.place(request);
        if (!p)
            continue;
        Entry e = findableEntry(*o, *p, sideOf(*o, *p, 26, 56), layout, usage);
        if (placed == 0)
            e.note = "the eight differences: each shows in one view only; " + e.note;
        out.push_back(e);
        ++placed;
    }
    if (placed != kDifferences) {
        error = std::string(plan.name) + ": only " + std::to_string(placed) + " differences fit";
        return false;
    }
    for (int i = 0; i < 3; ++i)
        if (!addHintMirror(filler, layout, plan, out, error, i % 2 == 0 ? 0 : 406, i % 2 == 0 ? 386 : kPlayW))
            return false;
    return true;
}

bool buildScene(const ScenePlan& plan, Usage& usage, std::vector<Entry>& out, std::string& error)
{
    out.clear();
    const Layout layout = layoutFor(plan);
    if (layout.surfaces.empty()) {
        error = std::string(plan.name) + ": the scene has no layout";
        return false;
    }
    bool built = false;
    switch (plan.type) {
    case SceneType::Castle:
        built = buildCastle(plan, layout, usage, out, error);
        break;
    case SceneType::Differences:
        built = buildDifferences(plan, layout, usage, out, error);
        break;
    case SceneType::Final:
        built = buildFinalRoom(plan, layout, out, error);
        break;
    }
    // The scene's cut-outs: the game draws them only when the placement file lists them.
    bool first = true;
    for (const CutOutRect& c : layout.cutOuts) {
        Entry e;
        e.uid = c.uid;
        e.x = c.x;
        e.y = c.y;
        e.z = c.z;
        e.note = first ? "cut-outs: pieces of the background drawn in front" : "";
        first = false;
        out.push_back(e);
    }
    return built;
}

struct AllScenes {
    std::map<std::uint32_t, std::vector<Entry>> entries;
    std::map<std::uint32_t, std::string> errors;
};

const AllScenes& allScenes()
{
    static std::once_flag once;
    static AllScenes all;
    std::call_once(once, [] {
        Usage usage;
        // Castle scenes first, so the few-scenes rule is theirs; the differences scenes take what
        // copies are left.
        for (SceneType type : {SceneType::Castle, SceneType::Final, SceneType::Differences})
            for (const ScenePlan& plan : scenePlans()) {
                if (plan.type != type)
                    continue;
                std::string error;
                if (!buildScene(plan, usage, all.entries[plan.uid], error))
                    all.errors[plan.uid] = error.empty() ? std::string(plan.name) + ": cannot be filled" : error;
            }
    });
    return all;
}

} // namespace

bool sceneEntries(const ScenePlan& plan, std::vector<Entry>& out, std::string& error)
{
    const AllScenes& all = allScenes();
    if (const auto e = all.errors.find(plan.uid); e != all.errors.end()) {
        error = e->second;
        return false;
    }
    const auto found = all.entries.find(plan.uid);
    if (found == all.entries.end()) {
        error = std::string(plan.name) + ": not a scene of the table";
        return false;
    }
    out = found->second;
    return true;
}

} // namespace contentgen::place
