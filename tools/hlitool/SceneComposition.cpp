/*
 * Builds a scene as the game's play screen would show it. ReadPlacementFile turns a placement
 * file's text into entries using the game's own line reader. AttachPictures gives each entry its
 * decoded picture through a PictureCache and makes drop-shadow companion entries. DrawingOrder
 * filters and sorts both lists, Compose blends them over the background from ReadBackground, and
 * VisibleOwners replays the same order to record which covering entry is seen at each play-area
 * pixel. Entries hold raw pointers into the cache, and DrawingOrder returns pointers into the
 * entry vectors, so the cache and both vectors must outlive every use of the order.
 */
#include "SceneComposition.h"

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
#include <sstream>

namespace scene {

namespace {

namespace fs = std::filesystem;

// Checked after reading: more object lines than this is reported as a fault, but all entries are
// still returned.
constexpr int kMaxObjectLines = 249;
// Subfolder, inside whichever folder held an object's picture, where FindPicture looks for that
// object's drop-shadow companion.
constexpr const char* kDropShadows = "dropShadows/";

// Searched in this order by FindPicture, and the first folder holding the file wins; the second
// string of each pair picks the Role ("shadow", "cutout", anything else an object).
const char* const kFolders[][2] = {
    {"images/sprites/misclObjects/_non-scene-specific/", "object"},
    {"images/sprites/misclObjects/_scene-specific/", "object"},
    {"images/sprites/misclObjects/_non-scene-specific/specialObjects/", "object"},
    {"images/sprites/misclObjects/_non-scene-specific/shadows/", "shadow"},
    {"images/sprites/misclObjects/_non-scene-specific/furnitureAsProps/", "object"},
    {"images/backgrounds/800x600/_cutOuts/", "cutout"},
    {"images/sprites/specialObjects/", "object"},
};

// On any failure only `error` is set, so width stays 0 and Entry::Drawn() is false even though the
// caller has already set `found`.
bool DecodeInto(const fs::path& file, Picture& ref_picture)
{
    // The whole file is read into memory, because the game's decoder works on a byte buffer.
    std::vector<std::uint8_t> bytes;
    if (!kit::Files::readAll(file.string(), bytes)) {
        ref_picture.error = file.string() + ": cannot read the file";
        return false;
    }
    HLXHliImage image;
    // The decode result carries no message of its own here; the text appended to the fault comes
    // from image.detail.
    const CHLXResult result = HLXDecodeHliFile(bytes.data(), bytes.size(), file.string(), false, 0, image);
    if (result.IsError()) {
        ref_picture.error = file.string() + ": cannot decode the sprite file " + image.detail;
        return false;
    }
    ref_picture.width = static_cast<int>(image.header.frameWidth);
    ref_picture.height = static_cast<int>(image.header.frameHeight);
    ref_picture.name = image.header.name;
    // Frame 0 is taken as the first width times height pixels of the decoded buffer; any later
    // frames are ignored.
    ref_picture.frame0.assign(image.pixels.begin(),
                              image.pixels.begin() +
                                  static_cast<std::ptrdiff_t>(ref_picture.width) * ref_picture.height);
    return true;
}

// Finds a UID's picture through the game's folder chain and decodes frame 0; `companion` receives
// the drop shadow an object picture has beside it, if any.
Picture FindPicture(const fs::path& gameDir, std::uint32_t uid, Picture& ref_companion)
{
    // On every return path the caller gets a Picture: either found with a path and role, or not
    // found with `error` set.
    Picture p;
    std::string text;
    if (ConvertHLXHiddenObjectUIDToString(uid, text).IsError()) {
        p.error = "has no text form";
        return p;
    }
    const std::string name = text + ".hli";
    for (const auto& folder : kFolders) {
        const fs::path file = gameDir / folder[0] / name;
        if (!fs::exists(file))
            continue;
        // Set before decoding, so a picture whose file exists but fails to decode still counts as
        // found, with `error` filled.
        p.found = true;
        p.path = std::string(folder[0]) + name;
        p.role = std::string(folder[1]) == "shadow"   ? Role::Shadow
                 : std::string(folder[1]) == "cutout" ? Role::CutOut
                                                      : Role::Object;
        DecodeInto(file, p);
        // The companion shadow is looked for only beside object pictures, in the dropShadows/
        // subfolder of the same folder, under the same file name.
        const fs::path shadow = gameDir / folder[0] / kDropShadows / name;
        if (p.role == Role::Object && fs::exists(shadow)) {
            ref_companion.found = true;
            ref_companion.role = Role::Shadow;
            ref_companion.path = std::string(folder[0]) + kDropShadows + name;
            DecodeInto(shadow, ref_companion);
        }
        // The search stops at the first folder that has the file, even if a later folder also has
        // one.
        return p;
    }
    p.error = "has no picture " + name + " in any folder the game searches";
    return p;
}

// The file bits a sprite's special flags came from (the reader keeps only what they became).
std::uint32_t FileBitsOf(const CHLXSprite2D& sprite)
{
    // Bit 0 comes straight from the mirror flag. Bits 1 to 23 are rebuilt by asking, for each
    // single file bit, which special flags it turns into and checking that the sprite has all of
    // them.
    std::uint32_t bits = (sprite.m_ucFlagsB & HLX_FLAG_B_MIRROR_HORIZONTAL) != 0 ? kMirrored : 0;
    for (unsigned b = 1; b < 24; ++b) {
        const std::uint32_t special = HLXSpecialFlagsFromHlhodBits(1u << b);
        // A file bit that maps to no special flag (special == 0) can never be recovered, so it
        // stays clear.
        if (special != 0 && (sprite.m_uiSpecialFlags & special) == special)
            bits |= 1u << b;
    }
    return bits;
}

// The comment lines right above line `lineNumber` (1-based), joined by "; ".
std::string NotesAbove(const std::vector<std::string>& lines, std::size_t lineNumber)
{
    std::vector<std::string> notes;
    for (std::size_t n = lineNumber - 1; n >= 1 && lines[n - 1].rfind(HLX_HLHOD_COMMENT_MARK, 0) == 0; --n)
        notes.insert(notes.begin(), lines[n - 1].substr(2));
    std::string joined;
    for (const std::string& note : notes)
        joined += (joined.empty() ? "" : "; ") + note;
    return joined;
}

// `base` is the first member, so the jpeg_error_mgr pointer libjpeg holds can be cast back to the
// whole struct in JpegFail.
struct JpegError {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

// Replaces libjpeg's default error exit, which ends the process, with a jump back into ReadJpeg's
// setjmp.
void JpegFail(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1); }

// Decodes a JPEG into 0xAARRGGBB; false when it cannot.
bool ReadJpeg(const std::vector<std::uint8_t>& bytes, std::vector<std::uint32_t>& ref_pixels, int& ref_w, int& ref_h)
{
    jpeg_decompress_struct info{};
    JpegError error{};
    info.err = jpeg_std_error(&error.base);
    error.base.error_exit = JpegFail;
    // setjmp returns 0 on the first pass. It returns non-zero only after JpegFail jumps here, and
    // then the decompressor is torn down before reporting failure.
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // Forcing RGB output makes every row 3 bytes per pixel even for greyscale JPEGs, which the
    // unpacking loop below relies on.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    ref_w = static_cast<int>(info.output_width);
    ref_h = static_cast<int>(info.output_height);
    ref_pixels.assign(static_cast<std::size_t>(ref_w) * ref_h, 0xFF000000u);
    std::vector<unsigned char> row(static_cast<std::size_t>(ref_w) * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW rows[1] = {row.data()};
        // The scanline index is read before jpeg_read_scanlines advances it.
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

} // namespace

std::vector<Entry> ReadPlacementFile(const std::string& text, const std::string& file, std::vector<std::string>& faults)
{
    std::vector<Entry> entries;
    // Only a non-empty file missing its final line feed is reported; reading still goes on.
    if (!text.empty() && text.back() != '\n')
        faults.push_back(file + ": the last line does not end with a line feed");
    std::vector<HLXHlhodObjectLine> lines;
    bool commentRunTooLong = false;
    const CHLXResult split = HLXSplitHlhodFile(text, file, lines, commentRunTooLong);
    // The fault text names split.File() rather than `file`.
    if (split.IsError())
        faults.push_back(split.File() + ": an empty line, where the game stops reading");
    if (commentRunTooLong)
        faults.push_back(file + ": 249 or more comment lines in a row");
    // The raw lines, with a trailing CR stripped so CRLF files read alike, are kept only so
    // NotesAbove can collect the comments above each object line.
    std::vector<std::string> rawLines;
    {
        std::istringstream raw(text);
        for (std::string l; std::getline(raw, l);) {
            if (!l.empty() && l.back() == '\r')
                l.pop_back();
            rawLines.push_back(l);
        }
    }
    for (const HLXHlhodObjectLine& line : lines) {
        CHLXSprite2D sprite;
        // Counters are fresh for every line, so nothing the reader counts carries from one line to
        // the next.
        HLXSpecialObjectCounters counters{};
        float z = 0;
        bool strict = false;
        HLXReadHiddenObjectPlacementLine(line.text, sprite, true, counters, z, strict);
        Entry e;
        e.lineNumber = static_cast<int>(line.uiLineNumber);
        // The entry's position among object lines. VisibleOwners records this number as a pixel's
        // owner, so it must stay the index into the returned vector.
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
        // Guards NotesAbove against a line number past the raw lines.
        if (line.uiLineNumber <= rawLines.size())
            e.notes = NotesAbove(rawLines, line.uiLineNumber);
        // Every token written: the reader takes missing ones as 0, which hides or empties an object.
        std::istringstream tokens(line.text);
        int count = 0;
        for (std::string t; tokens >> t;)
            ++count;
        // A line with the drop-circle bit set has three more tokens than a plain one: 16 against
        // 13.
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

// Each UID is looked up once per run: on a cache miss, FindPicture fills both maps together, so
// cache.companions.at(e.uid) below always finds the key. Faults are still reported for every entry
// that uses a faulty picture.
std::vector<Entry> AttachPictures(const fs::path& gameDir, PictureCache& cache, std::vector<Entry>& entries,
                                  const std::string& file, std::vector<std::string>& faults)
{
    std::vector<Entry> companions;
    for (Entry& e : entries) {
        auto it = cache.objects.find(e.uid);
        if (it == cache.objects.end()) {
            Picture companion;
            it = cache.objects.emplace(e.uid, FindPicture(gameDir, e.uid, companion)).first;
            cache.companions.emplace(e.uid, std::move(companion));
        }
        // Points into a std::map node, which later insertions do not move, so the pointer stays
        // valid as long as the cache lives.
        e.picture = &it->second;
        if (!e.picture->error.empty())
            faults.push_back(file + " line " + std::to_string(e.lineNumber) + " (UID " + std::to_string(e.uid) +
                             "): " + e.picture->error);
        const Picture& shadow = cache.companions.at(e.uid);
        if (!shadow.found)
            continue;
        if (!shadow.error.empty())
            faults.push_back(file + " line " + std::to_string(e.lineNumber) + " (UID " + std::to_string(e.uid) +
                             "): " + shadow.error);
        // The game draws the companion untinted and opaque, with the object's place, size, turn and mirroring.
        Entry c;
        c.lineNumber = e.lineNumber;
        // A companion takes no index, and Covers() is false for companions, so it never owns a
        // pixel in VisibleOwners.
        c.index = -1;
        c.uid = e.uid;
        c.x = e.x;
        c.y = e.y;
        // One depth step lower, so DrawingOrder draws the companion before its object.
        c.z = e.z - 1;
        c.scale = e.scale;
        c.rotation = e.rotation;
        c.red = c.green = c.blue = c.opacity = 1;
        // Only mirroring is kept, so the companion never counts as findable, a decoration, or a
        // drop.
        c.flags = e.flags & kMirrored;
        c.companion = true;
        c.picture = &shadow;
        companions.push_back(c);
    }
    return companions;
}

// Maps a screen point back into the picture: it takes the offset from the entry's centre, turns it
// by the rotation, divides by the scale and adds half the picture size. The entry's x and y are
// the top-left of the unscaled picture. For a 100 x 50 picture at (200, 100) with scale 1 and no
// turn, the centre is (250, 125), so the point (210.5, 110.5) gives u = 10, v = 10, and u = 89
// when mirrored.
bool SourcePixel(const Entry& e, double sx, double sy, int& ref_u, int& ref_v)
{
    const Picture& p = *e.picture;
    const double cx = e.x + p.width / 2.0, cy = e.y + p.height / 2.0;
    const double a = e.rotation * 3.14159265358979 / 180.0;
    const double ox = sx - cx, oy = sy - cy;
    const double u = (ox * std::cos(a) - oy * std::sin(a)) / e.scale + p.width / 2.0;
    const double v = (ox * std::sin(a) + oy * std::cos(a)) / e.scale + p.height / 2.0;
    if (u < 0 || v < 0 || u >= p.width || v >= p.height)
        return false;
    // Truncation works as rounding down here, because negative u and v were already rejected.
    ref_u = static_cast<int>(u);
    ref_v = static_cast<int>(v);
    if ((e.flags & kMirrored) != 0)
        ref_u = p.width - 1 - ref_u;
    return true;
}

void Bounds(const Entry& e, int& x0, int& y0, int& x1, int& y1)
{
    const Picture& p = *e.picture;
    // Half the scaled diagonal plus one pixel contains the picture at any rotation. For a 100 x 50
    // picture at scale 2 centred at (250, 125), r is about 112.8 and the box is x 137 to 364, y 12
    // to 238.
    const double r = std::hypot(p.width, p.height) * e.scale / 2 + 1;
    const double cx = e.x + p.width / 2.0, cy = e.y + p.height / 2.0;
    x0 = std::max(0, static_cast<int>(cx - r));
    y0 = std::max(0, static_cast<int>(cy - r));
    // Clipped to the play area rather than the screen, so nothing is drawn or counted below row
    // 495.
    x1 = std::min(kPlayWidth, static_cast<int>(cx + r) + 1);
    y1 = std::min(kPlayHeight, static_cast<int>(cy + r) + 1);
}

std::vector<const Entry*> DrawingOrder(const std::vector<Entry>& entries, const std::vector<Entry>& companions)
{
    std::vector<const Entry*> order;
    // Companions are listed first so that, when z and line number are equal, stable_sort keeps
    // them before entries.
    for (const std::vector<Entry>* list : {&companions, &entries})
        for (const Entry& e : *list)
            if (e.Drawn() && e.y < kPlayHeight && e.uid != HLX_UID_BAT && e.scale > 0 && e.opacity > 0)
                order.push_back(&e);
    // Depth first; at equal depth, file order with a companion before its object.
    std::stable_sort(order.begin(), order.end(), [](const Entry* a, const Entry* b) {
        if (a->z != b->z)
            return a->z < b->z;
        return a->lineNumber < b->lineNumber;
    });
    return order;
}

std::vector<int> VisibleOwners(const std::vector<const Entry*>& order)
{
    // Sized for the play area only, row-major, with -1 meaning no covering entry's opaque pixel is
    // on top.
    std::vector<int> owner(static_cast<std::size_t>(kPlayWidth) * kPlayHeight, -1);
    for (const Entry* e : order) {
        if (!e->Covers())
            continue;
        // Walks entries in drawing order, so a later opaque pixel overwrites an earlier one and
        // the topmost covering entry wins.
        ForEachDrawnPixel(*e, [&](int x, int y, std::uint32_t argb) {
            if (static_cast<int>(argb >> 24) >= kCoverAlpha)
                owner[static_cast<std::size_t>(y) * kPlayWidth + x] = e->index;
        });
    }
    return owner;
}

bool ReadBackground(const fs::path& gameDir, std::uint32_t sceneUid, std::vector<std::uint32_t>& ref_pixels,
                    std::string& error)
{
    std::string text;
    // A failed conversion is not checked here; it shows up as an unreadable file name below.
    ConvertHLXHiddenObjectUIDToString(sceneUid, text);
    const fs::path file = gameDir / "images/backgrounds/800x600" / (text + "_bkgd.jpg");
    std::vector<std::uint8_t> bytes;
    int w = 0, h = 0;
    if (!kit::Files::readAll(file.string(), bytes)) {
        error = file.string() + ": cannot read the background picture";
        return false;
    }
    if (!ReadJpeg(bytes, ref_pixels, w, h)) {
        error = file.string() + ": cannot decode the background picture (damaged JPEG)";
        return false;
    }
    // The background must be the full 800 x 600 screen, although entries only ever touch its top
    // 495 rows.
    if (w != kPlayWidth || h != kScreenHeight) {
        error = file.string() + ": the background is " + std::to_string(w) + " x " + std::to_string(h) +
                ", 800 x 600 expected";
        return false;
    }
    return true;
}

std::vector<std::uint32_t> Compose(const std::vector<std::uint32_t>& background, const std::vector<const Entry*>& order)
{
    // The result keeps the background's 600 rows; rows from kPlayHeight down stay as the
    // background.
    std::vector<std::uint32_t> canvas = background;
    for (const Entry* e : order)
        ForEachDrawnPixel(*e, [&](int x, int y, std::uint32_t s) {
            // The effective alpha is the pixel's alpha times the entry's opacity, with opacity
            // capped at 1.
            const double a = (s >> 24) / 255.0 * std::min(1.0, e->opacity);
            if (a <= 0)
                return;
            std::uint32_t& d = canvas[static_cast<std::size_t>(y) * kPlayWidth + x];
            auto mix = [&](int shift, double tint) {
                // The tint multiplies the source channel, capped at 255, before blending. With
                // source 200, tint 1.5 (capped to 255), destination 100 and alpha 0.5, the result
                // is 100 + 155 × 0.5 = 177.5, rounded to 178.
                const double sc = std::min(255.0, ((s >> shift) & 0xFF) * tint);
                const double dc = (d >> shift) & 0xFF;
                return static_cast<std::uint32_t>(std::lround(dc + (sc - dc) * a)) << shift;
            };
            // The blended screen stays fully opaque.
            d = 0xFF000000u | mix(16, e->red) | mix(8, e->green) | mix(0, e->blue);
        });
    return canvas;
}

bool WritePng(const fs::path& file, const std::vector<std::uint32_t>& pixels, int width, int height, std::string& error)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    // On a little-endian machine a 0xAARRGGBB word lies in memory as B, G, R, A, which is the byte
    // order PNG_FORMAT_BGRA reads. A row stride of 0 means packed rows of `width` pixels.
    image.format = PNG_FORMAT_BGRA;
    if (!png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr)) {
        error = file.string() + ": cannot write the picture: " + image.message;
        return false;
    }
    return true;
}

} // namespace scene
