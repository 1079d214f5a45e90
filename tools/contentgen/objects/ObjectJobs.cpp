// Writes every scene object's sprite file (and drop-shadow companions), and on request a
// contact sheet of them with their display names.
#include "objects/ObjectJobs.h"

#include "objects/HiddenObjects.h"
#include "pictures/Paint.h"
#include "pictures/PictureJob.h"
#include "pictures/Text.h"

#include <hli/HliWriter.h>

#include <algorithm>

namespace contentgen::obj {

namespace {

bool writeSprite(Generator& gen, const std::string& path, hli::HliImage img, std::string& error)
{
    std::vector<std::uint8_t> bytes;
    if (!hli::writeHli(img, bytes, error) || !gen.writeFile(path, bytes, error)) {
        // Encoding and writing short-circuit, so nothing is written when encoding fails; either
        // failure's message gets the target path in front so the failed job names its file.
        error = path + ": " + error;
        return false;
    }
    return true;
}

hli::HliImage settingsFor(const std::string& name, bool raw24, int w, int h, int frames)
{
    hli::HliImage img;
    img.encoding = raw24 ? hli::Encoding::Raw24 : hli::Encoding::Png32;
    // Every image gets the black-key flag whatever its encoding, and frames is the number of
    // frames stacked in the pixel data.
    img.pixelFlags = hli::flags::blackKey;
    img.name = name;
    img.description = name; // the clue list shows the description
    img.frameWidth = static_cast<std::uint16_t>(w);
    img.frameHeight = static_cast<std::uint16_t>(h);
    img.frameCount = static_cast<std::uint16_t>(frames);
    return img;
}

// A soft shadow of the object's shape, cast down and to the right, in a picture of the same size.
std::vector<std::uint32_t> dropShadow(const RenderedObject& r)
{
    pic::Canvas mask(r.width, r.height);
    std::uint32_t* d = mask.data();
    const int s = mask.stride();
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x) {
            // Each pixel takes the source alpha two left and three up, moving the shape 2 right
            // and 3 down; the top three rows and left two columns stay clear, and whatever moves
            // past the right or bottom edge is lost.
            const int sx = x - 2, sy = y - 3;
            const std::uint32_t a =
                (sx < 0 || sy < 0) ? 0 : r.pixels[static_cast<std::size_t>(sy) * r.width + sx] >> 24;
            // The mask is written premultiplied with alpha at most 110: a fully opaque source
            // pixel gives v = 110, red 110 * 8 / 255 = 3, green 2, blue 0.
            const std::uint32_t v = a * 110 / 255;
            d[y * s + x] = (v << 24) | ((v * 8 / 255) << 16) | ((v * 5 / 255) << 8) | (v * 2 / 255);
        }
    // The raw writes must be flagged before blurring; argb() then returns straight pixels like the
    // object's own.
    mask.markDirty();
    pic::blur(mask, 2);
    return mask.argb();
}

bool writeOrdinary(Generator& gen, const ObjectSpec& entryDef, std::string& error)
{
    const RenderedObject& r = renderedObject(entryDef);
    // A failed render writes neither sprite nor shadow and passes its message on.
    if (!r.error.empty()) {
        error = r.error;
        return false;
    }
    const std::string stem = uidText(entryDef.uid) + ".hli";
    hli::HliImage img = settingsFor(entryDef.name, entryDef.raw24, r.width, r.height, 1);
    img.pixels = r.pixels;
    if (!writeSprite(gen, std::string(kObjectFolder) + stem, std::move(img), error))
        return false;
    if (!entryDef.dropShadow)
        return true;
    // The shadow is an unnamed 32-bit PNG under the same stem in the shadow folder, written only
    // after the object itself succeeded.
    hli::HliImage shadow = settingsFor("", false, r.width, r.height, 1);
    shadow.pixels = dropShadow(r);
    return writeSprite(gen, std::string(kDropShadowFolder) + stem, std::move(shadow), error);
}

bool writeFixed(Generator& gen, const FixedSprite& s, std::string& error)
{
    pic::Canvas strip = pic::frameStrip(s.width, s.height, s.frames, [&](cairo_t* cr, int f) { s.draw(cr, f); });
    hli::HliImage img = settingsFor(s.name, s.raw24, s.width, s.height, s.frames);
    img.pixels = strip.argb();
    if (s.uid == uid::mirrorBacking)
        img.pixelFlags = hli::flags::blackKey | hli::flags::invisibleHit; // catches clicks, never seen
    // Self-starting animations begin at once and loop forever; other sprites keep the header's
    // defaults.
    if (s.animates) {
        img.animationStartDelayMs = 0;
        img.repeatCount = hli::repeatForever;
        img.msPerFrame = static_cast<std::uint32_t>(s.msPerFrame);
    }
    return writeSprite(gen, std::string(kObjectFolder) + uidText(s.uid) + ".hli", std::move(img), error);
}

} // namespace

void addObjectJobs(std::vector<ContentJob>& jobs)
{
    // The lambdas hold references into ordinaryObjects(), a function-local static, so those
    // entries outlive the jobs.
    for (const ObjectSpec& entryDef : ordinaryObjects())
        jobs.push_back(ContentJob{"object " + entryDef.name, [&entryDef](Generator& gen, std::string& error) {
                                      return writeOrdinary(gen, entryDef, error);
                                  }});
    for (const FixedSprite& s : fixedSprites())
        jobs.push_back(ContentJob{"object " + uidText(s.uid) + " " + s.name,
                                  [&s](Generator& gen, std::string& error) { return writeFixed(gen, s, error); }});
}

bool writeObjectSheet(const std::filesystem::path& file, std::string& error)
{
    if (!pic::loadFonts(error))
        return false;
    std::vector<std::pair<std::string, const RenderedObject*>> items;
    for (const ObjectSpec& entryDef : ordinaryObjects())
        items.emplace_back(entryDef.name, &renderedObject(entryDef));
    for (const FixedSprite& s : fixedSprites())
        items.emplace_back(uidText(s.uid) + " " + s.name, &renderedFixed(s));
    const int cellW = 120, cellH = 112, cols = 14;
    // Rows round up: 30 items in 14 columns give (30 + 13) / 14 = 3 rows.
    const int rows = static_cast<int>((items.size() + cols - 1) / cols);
    pic::Canvas sheet(cols * cellW, rows * cellH);
    cairo_t* cr = sheet.cr();
    cairo_set_source_rgb(cr, 0.42, 0.38, 0.34);
    cairo_paint(cr);
    pic::TextStyle style;
    style.size = 11;
    style.colour = pic::hex(0xFFFFFF);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int cx = static_cast<int>(i % cols) * cellW, cy = static_cast<int>(i / cols) * cellH;
        const RenderedObject& r = *items[i].second;
        // A failed render has width 0 and gets only its label.
        if (r.width > 0) {
            pic::Canvas c(r.width, r.height);
            std::uint32_t* d = c.data();
            // The cache holds straight pixels but the canvas is premultiplied, so each channel is
            // scaled by alpha: red 200 at alpha 128 becomes 100.
            for (int y = 0; y < r.height; ++y)
                for (int x = 0; x < r.width; ++x) {
                    const std::uint32_t p = r.pixels[static_cast<std::size_t>(y) * r.width + x], a = p >> 24;
                    auto pm = [a](std::uint32_t v) { return v * a / 255; };
                    d[y * c.stride() + x] =
                        (a << 24) | (pm((p >> 16) & 0xFF) << 16) | (pm((p >> 8) & 0xFF) << 8) | pm(p & 0xFF);
                }
            c.markDirty();
            // Fits a 110 x 90 box without enlarging, centred: a 220 x 60 object gets scale 0.5 and
            // is drawn 110 x 30 at 5 across, 4 + 30 = 34 down.
            const double scale = std::min(1.0, std::min(110.0 / r.width, 90.0 / r.height));
            sheet.paint(c, cx + (cellW - r.width * scale) / 2, cy + 4 + (90 - r.height * scale) / 2, scale);
        }
        pic::drawText(cr, style, cx + cellW / 2.0, cy + cellH - 6, items[i].first, pic::Align::Centre);
    }
    std::vector<std::uint8_t> bytes;
    if (!pic::encodePng(sheet, bytes, error))
        return false;
    FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) {
        error = file.string() + ": cannot write the object sheet";
        return false;
    }
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return true;
}

} // namespace contentgen::obj
