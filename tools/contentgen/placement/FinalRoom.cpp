// The final room's placement: the great mirror and its shards, the scrolls and keys of the
// second stage, the cabinet and the clock puzzle of the third.
#include "placement/Placement.h"

#include "objects/HiddenObjects.h"
#include "placement/SceneFiller.h"

#include <algorithm>
#include <cmath>

namespace contentgen::place {

namespace {

Entry entryAt(std::uint32_t uid, const Placed& p, std::uint32_t flags)
{
    Entry e;
    e.uid = uid;
    e.x = p.x;
    e.y = p.y;
    e.z = p.z;
    e.scale = p.scale;
    e.flags = flags;
    return e;
}

} // namespace

// The final room: the Silverpane mirror with its nine shards (stage 0), five scrolls and two
// Rose Keys with their shelf and keyholes (stage 1), the cabinet that then opens on the clock,
// and the clock puzzle with the deed behind its face (stage 2).
bool buildFinalRoom(const ScenePlan& plan, const Layout& layout, std::vector<Entry>& out, std::string& error)
{
    SceneFiller filler(layout, "placement final room");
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
    auto reserve = [&](std::uint32_t id, double x, double y, int z) {
        filler.reserve(*obj::renderedAny(id), x, y, z, 0.1);
    };
    // Stage 0: the empty frame, an invisible catcher over it (so a click there never throws the
    // frame away, and every drop point lies on an opaque sprite), and the nine shards.
    const double mx = mirror->x, my = mirror->y;
    fixedAt(obj::uid::silverpane, mx, my, 1050, bits::kind80, "the Silverpane mirror (empty frame), stage 0");
    fixedAt(obj::uid::mirrorBacking, mx, my, 1051, bits::decoration,
            "click catcher over the mirror: drop target of the shards");
    reserve(obj::uid::silverpane, mx, my, 1050);
    // Stage 2 pieces inside the cabinet, behind its doors until stage 1 ends.
    // The cabinet stands centred on the clock's place, bottom-aligned, kept inside the play area.
    const obj::RenderedObject& cabinetPicture = *obj::renderedAny(obj::uid::cabinet);
    const double cx = std::clamp(clock->x + clock->w / 2.0 - cabinetPicture.width / 2.0, 0.0,
                                 static_cast<double>(kPlayW - cabinetPicture.width));
    const double cy = std::clamp(static_cast<double>(clock->y + clock->h - cabinetPicture.height), 0.0,
                                 static_cast<double>(kPlayH - cabinetPicture.height));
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
    reserve(obj::uid::cabinet, cx, cy, base + 10);

    // Stage 1 targets: a shelf for the scrolls and a plate with two keyholes.
    const auto shelf = filler.placeSized(*obj::renderedAny(obj::uid::scrollShelf), 1.0, 400, 0.0,
                                         [](const Surface& s) { return s.kind == SurfaceKind::Floor; });
    auto notFloor = [](const Surface& s) { return s.kind != SurfaceKind::Floor && s.kind != SurfaceKind::Feature; };
    const auto plate = filler.placeSized(*obj::renderedAny(obj::uid::keyPlate), 1.0, 400, 0.0, notFloor);
    if (!shelf || !plate) {
        error = std::string(plan.name) + ": no room for the scroll shelf or the keyhole plate";
        return false;
    }
    Entry shelfEntry = entryAt(obj::uid::scrollShelf, *shelf, bits::decoration);
    shelfEntry.note = "scroll shelf: the scrolls' drop points lie on it";
    out.push_back(shelfEntry);
    Entry plateEntry = entryAt(obj::uid::keyPlate, *plate, bits::decoration);
    plateEntry.note = "keyhole plate: the Rose Keys' drop points";
    out.push_back(plateEntry);

    // Drop items, scattered over the room.
    auto scatter = [&](std::uint32_t id, double size, std::uint32_t flags, std::array<int, 3> drop, const char* note) {
        const auto p = filler.placeSized(*obj::renderedAny(id), size, 800, 0.2, anySurface);
        if (!p) {
            error = std::string(plan.name) + ": no room for " + obj::uidText(id);
            return false;
        }
        Entry e = entryAt(id, *p, flags);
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
    const obj::RenderedObject& mirrorPicture = *obj::renderedAny(obj::uid::hintMirror);
    const auto hint = filler.placeSized(mirrorPicture, 1.0, 400, 0.5, anySurface);
    if (!hint) {
        error = std::string(plan.name) + ": no room for a hint mirror";
        return false;
    }
    Entry e = entryAt(obj::uid::hintMirror, *hint, bits::hintMirror);
    e.rotation = std::round(filler.random().range(-25, 25));
    e.note = "hint mirror: adds a hint token";
    out.push_back(e);
    return true;
}

} // namespace contentgen::place
