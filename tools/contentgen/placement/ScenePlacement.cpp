// Filling a scene: findable objects on the scene's surfaces without covering each other, then
// the hint mirror and the scene's special items.
#include "placement/Placement.h"

#include "objects/HiddenObjects.h"
#include "placement/Surfaces.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace contentgen::place {

namespace {

constexpr int kW = 800, kH = 495;    // the play area above the bottom frame
constexpr int kMinVisible = 64;      // opaque pixels every findable object keeps
constexpr int kCastleFindables = 36; // 18 on even and 18 on odd entries
constexpr int kDifferences = 8;

class Random {
public:
    explicit Random(std::string_view key) : m_rng(Generator::rng(key)) {}
    double unit() { return static_cast<double>(m_rng()) / 4294967296.0; }
    double range(double a, double b) { return a + (b - a) * unit(); }
    std::size_t index(std::size_t n) { return static_cast<std::size_t>(m_rng() % n); }

private:
    std::mt19937 m_rng;
};

// Opaque pixels of an object drawn at (x, y) (top-left at scale 1), scaled about its centre.
struct Footprint {
    std::vector<int> pixels; // screen indices
    bool onScreen = true;
};

Footprint footprint(const obj::RenderedObject& r, double x, double y, double scale)
{
    Footprint f;
    const double cx = x + r.width / 2.0, cy = y + r.height / 2.0;
    const double left = cx - r.width * scale / 2, top = cy - r.height * scale / 2;
    const int x0 = static_cast<int>(std::floor(left)), x1 = static_cast<int>(std::ceil(left + r.width * scale));
    const int y0 = static_cast<int>(std::floor(top)), y1 = static_cast<int>(std::ceil(top + r.height * scale));
    for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx) {
            const int u = static_cast<int>(std::floor((sx + 0.5 - left) / scale));
            const int v = static_cast<int>(std::floor((sy + 0.5 - top) / scale));
            if (u < 0 || v < 0 || u >= r.width || v >= r.height)
                continue;
            if (static_cast<int>(r.pixels[static_cast<std::size_t>(v) * r.width + u] >> 24) < obj::kOpaqueAlpha)
                continue;
            if (sx < 0 || sy < 0 || sx >= kW || sy >= kH) {
                f.onScreen = false;
                continue;
            }
            f.pixels.push_back(sy * kW + sx);
        }
    return f;
}

// Who shows where: every accepted object owns the opaque pixels nobody owned before it.
class Occupancy {
public:
    Occupancy() : m_owner(static_cast<std::size_t>(kW) * kH, -1) {}

    // True when the new object neither loses nor takes more than `share` of anyone's pixels;
    // `overlap` receives how many of its pixels lie over others.
    bool fits(const Footprint& f, double share, int& overlap) const
    {
        std::vector<int> taken(m_sizes.size(), 0);
        overlap = 0;
        for (int p : f.pixels)
            if (int o = m_owner[static_cast<std::size_t>(p)]; o >= 0) {
                ++overlap;
                ++taken[static_cast<std::size_t>(o)];
            }
        if (overlap > share * static_cast<double>(f.pixels.size()))
            return false;
        for (std::size_t i = 0; i < taken.size(); ++i)
            if (taken[i] > share * m_sizes[i])
                return false;
        return true;
    }

    void add(const Footprint& f)
    {
        const int id = static_cast<int>(m_sizes.size());
        m_sizes.push_back(static_cast<int>(f.pixels.size()));
        for (int p : f.pixels)
            if (m_owner[static_cast<std::size_t>(p)] < 0)
                m_owner[static_cast<std::size_t>(p)] = id;
    }

private:
    std::vector<int> m_owner;
    std::vector<int> m_sizes;
};

// Pixels of a footprint hidden by cut-outs drawn in front of depth z.
int hiddenByCutOuts(const Footprint& f, const Layout& layout, int z)
{
    int hidden = 0;
    for (int p : f.pixels) {
        const int x = p % kW, y = p / kW;
        for (const CutOutRect& c : layout.cutOuts)
            if (c.z > z && x >= c.x && x < c.x + c.w && y >= c.y && y < c.y + c.h) {
                ++hidden;
                break;
            }
    }
    return hidden;
}

bool hangs(const std::string& name)
{
    static const std::set<std::string> flat{
        "Picture Frame", "Sunflower Picture", "Flower Picture", "Wreath",       "Shield",         "Dartboard",
        "Sword",         "Longsword",         "Crossbow",       "Arrow",        "Herald Trumpet", "Portrait",
        "Chain",         "Keyring",           "Bells",          "Treasure Map", "Old Letter",     "Sheet Music",
        "Recipe Card",   "Hint Mirror",       "Guitar",         "Violin",       "Keyholes"};
    return flat.count(name) != 0;
}

struct Candidate {
    std::uint32_t uid;
    std::string name;
    const obj::RenderedObject* picture;
};

struct Placed {
    double x, y, scale;
    int z;
};

class SceneFiller {
public:
    SceneFiller(const ScenePlan& plan, const Layout& layout, std::string_view seedKey)
        : m_plan(plan), m_layout(layout), m_random(seedKey)
    {}

    // Tries to put the object on a surface `attempts` times. minShare is the part of its opaque
    // pixels that must stay visible; share is the overlap allowed with others.
    std::optional<Placed> place(const Candidate& c, double sizeFactor, int attempts, double share, double minShare,
                                const std::function<bool(const Surface&)>& allowed, double xMin = 0, double xMax = kW)
    {
        std::vector<const Surface*> surfaces;
        for (const Surface& s : m_layout.surfaces)
            if (s.kind != SurfaceKind::Feature && allowed(s) && (s.kind != SurfaceKind::Wall || hangs(c.name)))
                surfaces.push_back(&s);
        if (surfaces.empty())
            return std::nullopt;
        const obj::RenderedObject& r = *c.picture;
        for (int a = 0; a < attempts; ++a) {
            const Surface& s = *surfaces[m_random.index(surfaces.size())];
            const double scale = s.scale * sizeFactor * m_random.range(0.94, 1.06);
            const double sw = r.width * scale, sh = r.height * scale;
            double cx = 0, bottom = 0;
            if (s.kind == SurfaceKind::Floor || s.kind == SurfaceKind::Top) {
                if (sh > s.headroom || sw > s.w)
                    continue;
                cx = m_random.range(s.x + sw / 2, s.x + s.w - sw / 2);
                bottom = m_random.range(s.y, s.y + s.h);
            } else {
                if (sw > s.w || sh > s.h)
                    continue;
                cx = m_random.range(s.x + sw / 2, s.x + s.w - sw / 2);
                // Things in a recess rest on its floor; things on a wall hang anywhere on it.
                const double low = s.kind == SurfaceKind::Niche ? std::max(s.y + sh, s.y + s.h * 0.75) : s.y + sh;
                bottom = m_random.range(low, s.y + s.h);
            }
            if (cx - sw / 2 < xMin || cx + sw / 2 > xMax)
                continue;
            const double x = std::round(cx - r.width / 2.0), y = std::round(bottom - sh / 2 - r.height / 2.0);
            const Footprint f = footprint(r, x, y, scale);
            if (!f.onScreen || static_cast<int>(f.pixels.size()) < kMinVisible)
                continue;
            const int z = 1000 + static_cast<int>(std::lround(bottom));
            int overlap = 0;
            if (!m_occupancy.fits(f, share, overlap))
                continue;
            // What stays in sight even when later objects take their allowed share of it.
            const double size = static_cast<double>(f.pixels.size());
            const double visible = size - hiddenByCutOuts(f, m_layout, z) - overlap - share * size;
            if (visible < kMinVisible || visible < minShare * static_cast<double>(f.pixels.size()))
                continue;
            m_occupancy.add(f);
            return Placed{x, y, scale, z};
        }
        return std::nullopt;
    }

    Random& random() { return m_random; }
    Occupancy& occupancy() { return m_occupancy; }

private:
    const ScenePlan& m_plan;
    const Layout& m_layout;
    Random m_random;
    Occupancy m_occupancy;
};

Entry entryAt(std::uint32_t uid, const Placed& p, const ScenePlan& plan, std::uint32_t flags = 0)
{
    Entry e;
    e.uid = uid;
    e.x = p.x;
    e.y = p.y;
    e.z = p.z;
    e.scale = p.scale;
    e.red = plan.tint[0];
    e.green = plan.tint[1];
    e.blue = plan.tint[2];
    e.flags = flags;
    return e;
}

// Ordinary objects in the order a scene tries them: those of its groups first, then the
// anywhere-objects, then the rest; shuffled within each rank by the scene's seed.
std::vector<Candidate> candidatesFor(const ScenePlan& plan, Random& random, int maxLongSide)
{
    std::vector<std::pair<int, Candidate>> ranked;
    for (const obj::ObjectSpec& s : obj::ordinaryObjects()) {
        if (s.uid == obj::uid::locket || s.longSide > maxLongSide)
            continue;
        int rank = 2;
        for (char g : std::string_view(plan.groups))
            if (s.groups.find(g) != std::string::npos)
                rank = 0;
        if (rank != 0 && s.groups.find('x') != std::string::npos)
            rank = 1;
        ranked.push_back(
            {rank * 1000 + static_cast<int>(random.index(1000)), Candidate{s.uid, s.name, &obj::renderedObject(s)}});
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Candidate> out;
    for (auto& [rank, c] : ranked)
        if (c.picture->error.empty())
            out.push_back(c);
    return out;
}

Candidate fixedCandidate(std::uint32_t uid)
{
    const obj::FixedSprite* s = obj::findFixedSprite(uid);
    return Candidate{uid, s->name, &obj::renderedFixed(*s)};
}

auto anySurface = [](const Surface&) { return true; };
auto standing = [](const Surface& s) { return s.kind == SurfaceKind::Floor || s.kind == SurfaceKind::Top; };

bool addHintMirror(SceneFiller& filler, const ScenePlan& plan, std::vector<Entry>& out, std::string& error,
                   double xMin = 0, double xMax = kW)
{
    const auto p = filler.place(fixedCandidate(obj::uid::hintMirror), 1.0, 400, 0.2, 0.5, anySurface, xMin, xMax);
    if (!p) {
        error = std::string(plan.name) + ": no room for a hint mirror";
        return false;
    }
    Entry e = entryAt(obj::uid::hintMirror, *p, plan, bits::hintMirror);
    e.rotation = std::round(filler.random().range(-25, 25));
    e.note = "hint mirror: adds a hint token";
    out.push_back(e);
    return true;
}

bool buildCastle(const ScenePlan& plan, const Layout& layout, std::vector<Entry>& out, std::string& error)
{
    SceneFiller filler(plan, layout, std::string("placement ") + plan.name);
    std::vector<Entry> findables;
    // The object the magnifying glass ignores, forced onto the first visit's list (even entry).
    if (plan.uid == 944440310) {
        const obj::ObjectSpec* locket = obj::findOrdinaryObject(obj::uid::locket);
        Candidate c{locket->uid, locket->name, &obj::renderedObject(*locket)};
        if (auto p = filler.place(c, 1.0, 400, 0.05, 0.9, standing)) {
            Entry e = entryAt(c.uid, *p, plan, bits::visit1);
            e.note = "forced onto the first visit's list";
            findables.push_back(e);
        }
    }
    for (const Candidate& c : candidatesFor(plan, filler.random(), 1000)) {
        if (static_cast<int>(findables.size()) >= kCastleFindables)
            break;
        if (auto p = filler.place(c, 1.0, 60, 0.1, 0.6, anySurface))
            findables.push_back(entryAt(c.uid, *p, plan));
    }
    if (static_cast<int>(findables.size()) < 24) {
        error = std::string(plan.name) + ": only " + std::to_string(findables.size()) + " findable objects fit";
        return false;
    }
    if (findables.size() % 2 != 0)
        findables.pop_back();
    findables.front().note = "findable objects: even entries for the first visit, odd for the second";
    out = findables;

    if (!addHintMirror(filler, plan, out, error))
        return false;

    switch (plan.reward) {
    case Reward::RoseKey: {
        const auto p = filler.place(fixedCandidate(obj::uid::roseKey), 0.45, 600, 0.1, 0.7, standing);
        if (!p) {
            error = std::string(plan.name) + ": no room for the Rose Key";
            return false;
        }
        Entry e = entryAt(obj::uid::roseKey, *p, plan, bits::kind40 | bits::visit2);
        e.rotation = std::round(filler.random().range(-20, 20));
        e.note = "Rose Key: found on the second visit, flies into the tray";
        out.push_back(e);
        break;
    }
    case Reward::Portrait: {
        const std::uint32_t id = obj::uid::portraits[plan.block];
        auto onWall = [](const Surface& s) { return s.kind != SurfaceKind::Floor; };
        const auto p = filler.place(fixedCandidate(id), 0.9, 600, 0.1, 0.7, onWall);
        if (!p) {
            error = std::string(plan.name) + ": no room for the portrait";
            return false;
        }
        Entry e = entryAt(id, *p, plan, bits::kind80 | bits::visit2);
        e.note = "portrait: found on the second visit, opens its journal page";
        out.push_back(e);
        break;
    }
    case Reward::ShardBox: {
        const auto p = filler.place(fixedCandidate(obj::uid::shardBox), 0.6, 600, 0.1, 0.7, standing);
        if (!p) {
            error = std::string(plan.name) + ": no room for the shard box";
            return false;
        }
        Entry box = entryAt(obj::uid::shardBox, *p, plan, bits::kind40 | bits::visit2);
        box.note = "locked mirror-shard box: unlocked on the second visit";
        out.push_back(box);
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

bool buildDifferences(const ScenePlan& plan, const Layout& layout, std::vector<Entry>& out, std::string& error)
{
    SceneFiller filler(plan, layout, std::string("placement ") + plan.name);
    // Small, compact objects read best as differences. Half of them go to the right view, which
    // mirrors the left: a surface there is the left one reflected about x = 396.
    Layout right = layout;
    for (Surface& s : right.surfaces)
        s.x = 792 - (s.x + s.w);
    SceneFiller rightFiller(plan, right, std::string("placement right ") + plan.name);
    int placed = 0;
    for (const Candidate& c : candidatesFor(plan, filler.random(), 44)) {
        if (placed == kDifferences)
            break;
        const bool onRight = placed % 2 == 1;
        // Both views share one occupancy, so the right view's objects are checked in the same map.
        SceneFiller& f = onRight ? rightFiller : filler;
        auto p = f.place(c, 1.0, 80, 0.0, 1.0, anySurface, onRight ? 406 : 0, onRight ? kW : 386);
        if (!p)
            continue;
        Entry e = entryAt(c.uid, *p, plan);
        if (placed == 0)
            e.note = "the eight differences: each shows in one view only";
        out.push_back(e);
        ++placed;
    }
    if (placed != kDifferences) {
        error = std::string(plan.name) + ": only " + std::to_string(placed) + " differences fit";
        return false;
    }
    for (int i = 0; i < 3; ++i)
        if (!addHintMirror(i % 2 == 0 ? filler : rightFiller, plan, out, error, i % 2 == 0 ? 0 : 406,
                           i % 2 == 0 ? 386 : kW))
            return false;
    return true;
}

// The final room: the Silverpane mirror with its nine shards (stage 0), five scrolls and two
// Rose Keys with their shelf and keyholes (stage 1), the cabinet that then opens on the clock,
// and the clock puzzle with the deed behind its face (stage 2).
bool buildFinalRoom(const ScenePlan& plan, const Layout& layout, std::vector<Entry>& out, std::string& error)
{
    SceneFiller filler(plan, layout, "placement final room");
    const Surface* mirror = findFeature(layout, "mirror");
    const Surface* clock = findFeature(layout, "clock");
    if (!mirror || !clock) {
        error = std::string(plan.name) + ": the layout names no mirror or clock place";
        return false;
    }
    auto fixedAt = [&](std::uint32_t id, double x, double y, int z, std::uint32_t flags, const char* note = "") {
        Entry e;
        e.uid = id;
        e.x = x;
        e.y = y;
        e.z = z;
        e.flags = flags;
        e.note = note;
        out.push_back(e);
        return &out.back();
    };
    auto reserve = [&](std::uint32_t id, double x, double y) {
        filler.occupancy().add(footprint(*obj::renderedAny(id), x, y, 1.0));
    };
    // Stage 0: the empty frame, an invisible catcher over it (so a click there never throws the
    // frame away, and every drop point lies on an opaque sprite), and the nine shards.
    const double mx = mirror->x, my = mirror->y;
    fixedAt(obj::uid::silverpane, mx, my, 1050, bits::kind80, "the Silverpane mirror (empty frame), stage 0");
    fixedAt(obj::uid::mirrorBacking, mx, my, 1051, bits::decoration,
            "click catcher over the mirror: drop target of the shards");
    reserve(obj::uid::silverpane, mx, my);
    // Stage 2 pieces inside the cabinet, behind its doors until stage 1 ends.
    // The cabinet stands centred on the clock's place, bottom-aligned, kept inside the play area.
    const obj::RenderedObject& cabinetPicture = *obj::renderedAny(obj::uid::cabinet);
    const double cx = std::clamp(clock->x + clock->w / 2.0 - cabinetPicture.width / 2.0, 0.0,
                                 static_cast<double>(kW - cabinetPicture.width));
    const double cy = std::clamp(static_cast<double>(clock->y + clock->h - cabinetPicture.height), 0.0,
                                 static_cast<double>(kH - cabinetPicture.height));
    const int base = 1000 + static_cast<int>(cy) + cabinetPicture.height - 60;
    fixedAt(obj::uid::deedGlow, cx + 40, cy + 79, base, bits::kind80 | bits::stage2, "the deed's glow");
    fixedAt(obj::uid::deed, cx + 50, cy + 89, base + 1, bits::kind20 | bits::stage2, "the deed, behind the clock face");
    fixedAt(obj::uid::clockCrownAsWritten, cx + 15, cy + 18, base + 3, bits::kind20 | bits::stage2, "clock parts");
    fixedAt(obj::uid::clockFace, cx + 25, cy + 56, base + 3, bits::kind20 | bits::stage2);
    fixedAt(obj::uid::clockPendulum, cx + 72, cy + 176, base + 2, bits::kind20 | bits::stage2);
    fixedAt(obj::uid::clockWeight, cx + 6, cy + 190, base + 3, bits::kind20 | bits::stage2);
    fixedAt(obj::uid::clockWeight, cx + 150, cy + 190, base + 3, bits::kind20 | bits::stage2);
    fixedAt(obj::uid::wheelClockwise, cx + 30, cy + 212, base + 4, bits::kind20 | bits::stage2,
            "wheels: +75 degrees clockwise, 45 counter-clockwise per click");
    fixedAt(obj::uid::wheelCounter, cx + 104, cy + 212, base + 4, bits::kind20 | bits::stage2);
    Entry* hand = fixedAt(obj::uid::clockHand, cx + 35, cy + 66, base + 5, bits::kind20 | bits::stage2,
                          "clock hand, turned 90 degrees away from the heart");
    hand->rotation = 90;
    fixedAt(obj::uid::clueScroll, cx + 172, cy + 60, base + 3, bits::kind20 | bits::stage2, "the clue scroll");
    fixedAt(obj::uid::cabinet, cx, cy, base + 10, bits::kind80 | bits::stage1, "cabinet: opens when stage 1 ends");
    reserve(obj::uid::cabinet, cx, cy);

    // Stage 1 targets: a shelf for the scrolls and a plate with two keyholes.
    const auto shelf = filler.place(fixedCandidate(obj::uid::scrollShelf), 1.0, 400, 0.0, 1.0,
                                    [](const Surface& s) { return s.kind == SurfaceKind::Floor; });
    auto notFloor = [](const Surface& s) { return s.kind != SurfaceKind::Floor; };
    const auto plate = filler.place(fixedCandidate(obj::uid::keyPlate), 1.0, 400, 0.0, 1.0, notFloor);
    if (!shelf || !plate) {
        error = std::string(plan.name) + ": no room for the scroll shelf or the keyhole plate";
        return false;
    }
    Entry shelfEntry = entryAt(obj::uid::scrollShelf, *shelf, plan, bits::decoration);
    shelfEntry.note = "scroll shelf: the scrolls' drop points lie on it";
    out.push_back(shelfEntry);
    Entry plateEntry = entryAt(obj::uid::keyPlate, *plate, plan, bits::decoration);
    plateEntry.note = "keyhole plate: the Rose Keys' drop points";
    out.push_back(plateEntry);

    // Drop items, scattered over the room.
    auto scatter = [&](std::uint32_t id, double size, std::uint32_t flags, std::array<int, 3> drop, const char* note) {
        const auto p = filler.place(fixedCandidate(id), size, 800, 0.05, 0.8, anySurface);
        if (!p) {
            error = std::string(plan.name) + ": no room for " + obj::uidText(id);
            return false;
        }
        Entry e = entryAt(id, *p, plan, flags);
        e.drop = drop;
        e.note = note;
        out.push_back(e);
        return true;
    };
    for (int i = 0; i < 9; ++i) {
        const int sx = static_cast<int>(mx + 18 + 192 * (0.2 + 0.3 * (i % 3)));
        const int sy = static_cast<int>(my + 18 + 264 * (0.2 + 0.3 * (i / 3)));
        if (!scatter(obj::uid::firstShard + static_cast<std::uint32_t>(i), 1.0, bits::kind20 | bits::dropCircle,
                     {sx, sy, 25}, i == 0 ? "the nine shards (stage 0): each has its place in the mirror" : ""))
            return false;
    }
    // A point of a placed picture (fractions of its size), where the scaled picture shows it.
    auto pointOn = [](const Placed& p, const obj::RenderedObject& r, double fx, double fy) {
        return std::array<int, 2>{static_cast<int>(std::lround(p.x + r.width / 2.0 + (fx - 0.5) * r.width * p.scale)),
                                  static_cast<int>(
                                      std::lround(p.y + r.height / 2.0 + (fy - 0.5) * r.height * p.scale))};
    };
    const obj::RenderedObject& shelfPicture = *obj::renderedAny(obj::uid::scrollShelf);
    const obj::RenderedObject& platePicture = *obj::renderedAny(obj::uid::keyPlate);
    for (int i = 0; i < 5; ++i) {
        const auto [sx, sy] = pointOn(*shelf, shelfPicture, 0.1 + 0.2 * i, 0.82);
        if (!scatter(obj::uid::finalScrolls[i], 1.0, bits::kind20 | bits::dropCircle | bits::stage1, {sx, sy, 18},
                     i == 0 ? "five scrolls (stage 1): laid on the shelf" : ""))
            return false;
    }
    for (int i = 0; i < 2; ++i) {
        const auto [kx, ky] = pointOn(*plate, platePicture, i == 0 ? 0.27 : 0.73, 0.5);
        if (!scatter(i == 0 ? obj::uid::roseKey : obj::uid::roseKey2, 0.45,
                     bits::kind40 | bits::dropCircle | bits::stage1, {kx, ky, 14},
                     i == 0 ? "the two Rose Keys (stage 1): into the keyholes" : ""))
            return false;
    }
    return addHintMirror(filler, plan, out, error);
}

} // namespace

bool buildScene(const ScenePlan& plan, std::vector<Entry>& out, std::string& error)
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
        built = buildCastle(plan, layout, out, error);
        break;
    case SceneType::Differences:
        built = buildDifferences(plan, layout, out, error);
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

} // namespace contentgen::place
