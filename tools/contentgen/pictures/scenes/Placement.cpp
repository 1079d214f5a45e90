/*
 * Reads a placement file and turns each object line into one or two pictures ready to paint. Lines
 * come from the game's own splitter and are broken into whitespace tokens. The first token is a
 * UID whose name is looked up as an .hli file in a fixed folder order. Frame 0 of that file is
 * decoded into a premultiplied canvas. If a drop-shadow picture sits beside it, that shadow is
 * added first with the same placement. drawPlaced then paints any entry about its centre.
 */
#include "pictures/scenes/Placement.h"

#include "hlxHiddenObjectPlacement.h"
#include "hlxHiddenObjectUID.h"
#include "hlxHliReader.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace contentgen::scenes {

namespace fs = std::filesystem;

namespace {

// The folders a scene object's picture is looked for in, in the game's order.
const char* const kObjectFolders[] = {
    "images/sprites/misclObjects/_non-scene-specific/",
    "images/sprites/misclObjects/_scene-specific/",
    "images/sprites/misclObjects/_non-scene-specific/specialObjects/",
    "images/sprites/misclObjects/_non-scene-specific/shadows/",
    "images/sprites/misclObjects/_non-scene-specific/furnitureAsProps/",
    "images/backgrounds/800x600/_cutOuts/",
    "images/sprites/specialObjects/",
};

// Integer token: decimal, or 'x' + hexadecimal digits.
long long readInt(const std::string& t)
{
    // A leading 'x' selects base 16, so "x1F" gives 31 and "12" gives 12; strtoll stops at the
    // first bad character and yields 0 when there are no digits.
    if (!t.empty() && t[0] == 'x')
        return std::strtoll(t.c_str() + 1, nullptr, 16);
    return std::strtoll(t.c_str(), nullptr, 10);
}

// Decodes the whole file and keeps only the first frame, its frameWidth × frameHeight pixels from
// the start of img.pixels; on failure it sets error with the decoder's detail and returns null.
std::unique_ptr<pic::Canvas> loadFrame0(const fs::path& file, std::string& error)
{
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    HLXHliImage img;
    const CHLXResult r = HLXDecodeHliFile(bytes.data(), bytes.size(), file.string(), false, 0, img);
    if (!r.IsSuccess()) {
        error = file.string() + ": cannot decode (" + img.detail + ")";
        return nullptr;
    }
    const int w = static_cast<int>(img.header.frameWidth), h = static_cast<int>(img.header.frameHeight);
    auto canvas = std::make_unique<pic::Canvas>(w, h);
    std::uint32_t* d = canvas->data();
    const int s = canvas->stride();
    // Source rows are packed at w pixels, while destination rows step by the canvas stride,
    // counted in 32-bit pixels.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = img.pixels[static_cast<std::size_t>(y) * w + x];
            const std::uint32_t a = p >> 24;
            // Each colour channel is scaled by alpha with rounding to give premultiplied ARGB,
            // which cairo surfaces expect; channel 200 at alpha 128 gives (25600+127)/255 = 100.
            auto ch = [&](int shift) { return (((p >> shift) & 0xFF) * a + 127) / 255 << shift; };
            d[y * s + x] = (a << 24) | ch(16) | ch(8) | ch(0);
        }
    }
    canvas->markDirty();
    return canvas;
}

} // namespace

bool loadPlacedPictures(const fs::path& file, const fs::path& gameDir, std::vector<PlacedPicture>& out,
                        std::string& error)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot open";
        return false;
    }
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Lines and comments exactly as the game splits them.
    std::vector<HLXHlhodObjectLine> lines;
    bool commentRunTooLong = false;
    // If the game cannot split the file, the whole load is refused before any line is read.
    if (!HLXSplitHlhodFile(content, file.string(), lines, commentRunTooLong).IsSuccess()) {
        error = file.string() + ": not a placement file the game reads (an empty line?)";
        return false;
    }
    for (const HLXHlhodObjectLine& objectLine : lines) {
        const std::string& line = objectLine.text;
        const std::size_t lineNo = objectLine.uiLineNumber;
        std::istringstream tokens(line);
        std::vector<std::string> t;
        for (std::string tok; tokens >> tok;)
            t.push_back(tok);
        // Padding to 11 tokens with "0" makes missing trailing fields read as zero and keeps t[10]
        // in range.
        t.resize(std::max<std::size_t>(t.size(), 11), "0");
        const auto uid = static_cast<std::uint32_t>(std::strtoul(t[0].c_str(), nullptr, 10));
        std::string text;
        ConvertHLXHiddenObjectUIDToString(uid, text);
        fs::path found;
        // The first folder in kObjectFolders that holds the file wins.
        for (const char* folder : kObjectFolders) {
            const fs::path candidate = gameDir / folder / (text + ".hli");
            if (fs::exists(candidate)) {
                found = candidate;
                break;
            }
        }
        // A missing picture ends the load, but entries already appended to out stay there.
        if (found.empty()) {
            error = file.string() + " line " + std::to_string(lineNo) + ": no picture for UID " + t[0];
            return false;
        }
        PlacedPicture p;
        p.x = std::atof(t[1].c_str());
        p.y = std::atof(t[2].c_str());
        p.z = static_cast<int>(readInt(t[3]));
        p.scale = std::atof(t[4].c_str());
        p.rotation = std::atof(t[5].c_str());
        p.opacity = std::atof(t[9].c_str());
        // Only bit 0 of field 10 matters; "x3" reads as 3 and so mirrors.
        p.mirrored = (readInt(t[10]) & 1) != 0;
        // The shadow is looked for in a dropShadows folder beside the picture and, when found, is
        // placed in out just before its object.
        const fs::path companion = found.parent_path() / "dropShadows" / found.filename();
        if (fs::exists(companion)) {
            PlacedPicture shadow{nullptr, p.x, p.y, p.z, p.scale, p.rotation, p.opacity, p.mirrored};
            if (!(shadow.picture = loadFrame0(companion, error)))
                return false;
            out.push_back(std::move(shadow));
        }
        if (!(p.picture = loadFrame0(found, error)))
            return false;
        out.push_back(std::move(p));
    }
    return true;
}

void drawPlaced(cairo_t* cr, const PlacedPicture& p)
{
    // Nothing is painted when there is no picture or when scale or opacity is zero or negative.
    if (!p.picture || p.scale <= 0 || p.opacity <= 0)
        return;
    const double w = p.picture->width(), h = p.picture->height();
    cairo_save(cr);
    // x and y place the unscaled top-left corner, while rotation and scale act about the picture's
    // centre; a negative x scale flips it left to right in place.
    cairo_translate(cr, p.x + w / 2, p.y + h / 2);
    cairo_rotate(cr, -p.rotation * 3.14159265358979 / 180.0);
    cairo_scale(cr, p.mirrored ? -p.scale : p.scale, p.scale);
    cairo_set_source_surface(cr, p.picture->surface(), -w / 2, -h / 2);
    // Opacity above 1 is clamped to 1.
    cairo_paint_with_alpha(cr, std::min(1.0, p.opacity));
    cairo_restore(cr);
}

} // namespace contentgen::scenes
