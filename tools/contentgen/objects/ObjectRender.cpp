// The ordinary objects' catalogue and the render cache shared by the sprite and placement jobs.
#include "objects/HiddenObjects.h"

#include "pictures/Paint.h"

#include "pictures/SvgDocument.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

namespace contentgen::obj {

std::vector<ObjectSpec> drawnOrdinaryObjects(); // DrawnObjects.cpp

namespace {

struct ClipArt {
    const char* name;
    const char* svg;
    int longSide;
    const char* groups;
};

const ClipArt kClipArt[] = {
#include "objects/ClipArtList.inc"
};

// Clip-art UIDs of the curated list: 9 6100 nnn 0, text form "6100_nnn".
constexpr std::uint32_t kClipArtUidBase = 961000000;

std::vector<ObjectSpec> buildCatalogue()
{
    std::vector<ObjectSpec> list;
    int index = 0;
    for (const ClipArt& c : kClipArt) {
        ++index;
        ObjectSpec s;
        s.uid = kClipArtUidBase + 10u * static_cast<std::uint32_t>(index);
        s.name = c.name;
        s.svg = c.svg;
        s.longSide = c.longSide;
        s.groups = c.groups;
        // Every third object uses the raw encoding so both of the game's pixel paths get real content.
        s.raw24 = index % 3 == 0;
        // Bigger things stand on floors and tables: they get a shadow to sit there.
        s.dropShadow = c.longSide >= 44;
        list.push_back(std::move(s));
    }
    for (ObjectSpec& s : drawnOrdinaryObjects())
        list.push_back(std::move(s));
    return list;
}

// Straight pixels of a premultiplied canvas region.
RenderedObject fromCanvas(pic::Canvas& c)
{
    RenderedObject r;
    r.width = c.width();
    r.height = c.height();
    r.pixels = c.argb();
    for (std::uint32_t p : r.pixels)
        r.opaquePixels += (p >> 24) >= static_cast<std::uint32_t>(kOpaqueAlpha) ? 1 : 0;
    return r;
}

// Gives clip art the scenes' light: warm candle tone, light from the upper left, a darker
// lower edge, and a thin dark rim so flat clip art reads against painted backgrounds.
void sceneLight(pic::Canvas& c)
{
    const int w = c.width(), h = c.height();
    std::uint32_t* d = c.data();
    const int s = c.stride();
    std::vector<std::uint8_t> alpha(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            alpha[static_cast<std::size_t>(y) * w + x] = static_cast<std::uint8_t>(d[y * s + x] >> 24);
    auto a = [&](int x, int y) -> int {
        return (x < 0 || y < 0 || x >= w || y >= h) ? 0 : alpha[static_cast<std::size_t>(y) * w + x];
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint32_t p = d[y * s + x];
            const int pa = static_cast<int>(p >> 24);
            if (pa == 0)
                continue;
            const double light = 1.06 - 0.22 * (0.6 * y / std::max(1, h - 1) + 0.4 * x / std::max(1, w - 1));
            // Edge: some neighbour two pixels away is clear.
            const bool edge = a(x - 2, y) < 64 || a(x + 2, y) < 64 || a(x, y - 2) < 64 || a(x, y + 2) < 64;
            const double rim = edge ? 0.62 : 1.0;
            auto ch = [&](int shift, double tone) {
                const double v = ((p >> shift) & 0xFF) * light * tone * rim;
                return static_cast<std::uint32_t>(std::clamp(v, 0.0, static_cast<double>(pa)));
            };
            d[y * s + x] =
                (static_cast<std::uint32_t>(pa) << 24) | (ch(16, 1.0) << 16) | (ch(8, 0.96) << 8) | ch(0, 0.86);
        }
    }
    c.markDirty();
}

// Renders the document large, crops it to its visible part and scales that to the size asked.
RenderedObject renderSvg(const ObjectSpec& entryDef)
{
    RenderedObject failed;
    pic::SvgDocument document(entryDef.svg);
    constexpr int kBig = 480;
    pic::Canvas big(kBig, kBig);
    if (!document.ok() || !document.render(big.cr(), 0, 0, kBig, kBig)) {
        failed.error = document.error();
        return failed;
    }
    const std::uint32_t* d = big.data();
    const int s = big.stride();
    int x0 = kBig, y0 = kBig, x1 = -1, y1 = -1;
    for (int y = 0; y < kBig; ++y)
        for (int x = 0; x < kBig; ++x)
            if ((d[y * s + x] >> 24) > 24) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) {
        failed.error = document.path() + ": the clip art draws nothing";
        return failed;
    }
    const double bw = x1 - x0 + 1, bh = y1 - y0 + 1;
    const double scale = (entryDef.longSide - 2) / std::max(bw, bh);
    const int w = std::max(4, static_cast<int>(std::lround(bw * scale)) + 2);
    const int h = std::max(4, static_cast<int>(std::lround(bh * scale)) + 2);
    pic::Canvas out(w, h);
    cairo_t* cr = out.cr();
    cairo_translate(cr, 1, 1);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, big.surface(), -x0, -y0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    sceneLight(out);
    return fromCanvas(out);
}

RenderedObject renderDrawn(const ObjectSpec& entryDef)
{
    const double aspect = entryDef.aspect > 0 ? entryDef.aspect : 1.0;
    const int w =
        aspect >= 1 ? entryDef.longSide : std::max(4, static_cast<int>(std::lround(entryDef.longSide * aspect)));
    const int h =
        aspect >= 1 ? std::max(4, static_cast<int>(std::lround(entryDef.longSide / aspect))) : entryDef.longSide;
    pic::Canvas c(w, h);
    entryDef.draw(c.cr(), w, h);
    return fromCanvas(c);
}

// One slot per UID; each renders under its own once-flag so two jobs wanting the same object wait
// for one rendering.
struct Slot {
    std::once_flag once;
    RenderedObject result;
};

Slot& slotFor(std::uint32_t id)
{
    static std::mutex m;
    static std::map<std::uint32_t, std::unique_ptr<Slot>> slots;
    std::lock_guard lock(m);
    auto& p = slots[id];
    if (!p)
        p = std::make_unique<Slot>();
    return *p;
}

} // namespace

const std::vector<ObjectSpec>& ordinaryObjects()
{
    static const std::vector<ObjectSpec> list = buildCatalogue();
    return list;
}

const ObjectSpec* findOrdinaryObject(std::uint32_t id)
{
    for (const ObjectSpec& s : ordinaryObjects())
        if (s.uid == id)
            return &s;
    return nullptr;
}

const RenderedObject& renderedObject(const ObjectSpec& entryDef)
{
    Slot& slot = slotFor(entryDef.uid);
    std::call_once(slot.once,
                   [&] { slot.result = entryDef.svg.empty() ? renderDrawn(entryDef) : renderSvg(entryDef); });
    return slot.result;
}

const RenderedObject& renderedFixed(const FixedSprite& sprite)
{
    Slot& slot = slotFor(sprite.uid);
    std::call_once(slot.once, [&] {
        pic::Canvas c(sprite.width, sprite.height);
        sprite.draw(c.cr(), 0);
        slot.result = fromCanvas(c);
    });
    return slot.result;
}

const RenderedObject* renderedAny(std::uint32_t id)
{
    if (const ObjectSpec* s = findOrdinaryObject(id))
        return &renderedObject(*s);
    if (const FixedSprite* f = findFixedSprite(id))
        return &renderedFixed(*f);
    return nullptr;
}

std::string uidText(std::uint32_t id)
{
    std::uint32_t v = 0;
    bool clipArt = false;
    if (id > 99999999u) {
        const std::uint32_t g = id / 100000000u;
        id %= 100000000u;
        if (g == 9) {
            clipArt = true;
            v = id % 10;
            id /= 10;
        } else {
            v = g;
        }
    }
    std::string text = std::to_string(id);
    if (clipArt) {
        if (text.size() > 6)
            text.insert(4, "_");
        else
            text = "0000_" + std::string(text.size() < 3 ? 3 - text.size() : 0, '0') + text;
    }
    if (v >= 1 && v <= 8)
        text += static_cast<char>('a' + v - 1);
    return text;
}

} // namespace contentgen::obj
