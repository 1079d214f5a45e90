/*
 * Turns canvases into PNG, JPEG or hli sprite bytes, writes them through Generator, and keeps a
 * thumbnail of each saved picture for a contact sheet. Each save checks the path and size against
 * kInterfacePictures when listed is set, then encodes, writes with gen.writeFile and records a
 * thumbnail in a mutex-guarded map keyed by path. writeContactSheet lays out whatever has been
 * recorded up to its call and writes one PNG. JPEG encoding goes through libjpeg, with errors
 * returned by a setjmp/longjmp path.
 */
#include "pictures/Output.h"

#include "ContentNames.h"

#include "pictures/Paint.h"
#include "pictures/Text.h"

#include <hli/HliWriter.h>

#include <cstdio>
#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>

namespace contentgen::pic {

namespace {

// Thumbnails of everything saved in this run, by game path, for the contact sheet.
struct SheetEntry {
    // The thumbnail sits behind a unique_ptr so an entry can be moved into the map; width, height
    // and frames hold the full-size frame geometry printed under it.
    std::unique_ptr<Canvas> thumb;
    int width = 0, height = 0, frames = 1;
};

// Function-local statics are built on first use; every access to the entries map in this file
// happens while this mutex is held.
std::mutex& sheetMutex()
{
    static std::mutex m;
    return m;
}

std::map<std::string, SheetEntry>& sheetEntries()
{
    static std::map<std::string, SheetEntry> entries;
    return entries;
}

void recordForSheet(std::string_view path, Canvas& strip, int frameCount)
{
    // Frames are stacked vertically in the strip and laid side by side in the thumbnail.
    const int fw = strip.width(), fh = strip.height() / frameCount;
    const int fullW = fw * frameCount;
    // The thumbnail fits within 200 px of width (400 for anything over 800 wide) and 150 px of
    // height and is never enlarged: an 800 x 600 background gets min(1, 0.25, 0.25) = 0.25 and
    // becomes 200 x 150.
    const double limit = fullW > 800 ? 400.0 : 200.0;
    const double scale = std::min({1.0, limit / fullW, 150.0 / fh});
    const int tw = std::max(1, static_cast<int>(fullW * scale + 0.5));
    const int th = std::max(1, static_cast<int>(fh * scale + 0.5));
    auto thumb = std::make_unique<Canvas>(tw, th);
    cairo_t* cr = thumb->cr();
    for (int f = 0; f < frameCount; ++f) {
        Saved saved(cr);
        // The clip keeps frame f's column, and the translation moves the strip up by f frame
        // heights, so frame f lands at the top of that column.
        cairo_rectangle(cr, f * fw * scale, 0, fw * scale, th);
        cairo_clip(cr);
        cairo_translate(cr, f * fw * scale, -f * fh * scale);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, strip.surface(), 0, 0);
        // CAIRO_FILTER_GOOD gives a smoothed downscale instead of sampling single pixels.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
    }
    std::lock_guard lock(sheetMutex());
    // A later save of the same path replaces its earlier thumbnail.
    sheetEntries()[std::string(path)] = SheetEntry{std::move(thumb), fw, fh, frameCount};
}

// base comes first so the jpeg_error_mgr pointer that libjpeg hands back can be cast to the whole
// struct.
struct JpegErrorJump {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// Replaces libjpeg's default error_exit, which ends the process: it formats the message into the
// struct and jumps back to the setjmp in compressJpeg.
void jpegErrorExit(j_common_ptr cinfo)
{
    auto* err = reinterpret_cast<JpegErrorJump*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

// libjpeg part kept free of C++ objects so that the error jump skips no destructor.
const char* compressJpeg(const unsigned char* rgb, int width, int height, int quality, unsigned char** buffer,
                         unsigned long* size, JpegErrorJump* err)
{
    // setjmp returns 0 on the first pass; after jpegErrorExit's longjmp it returns 1, the
    // compressor is destroyed and the message returned, so nullptr means success.
    jpeg_compress_struct cinfo;
    cinfo.err = jpeg_std_error(&err->base);
    err->base.error_exit = jpegErrorExit;
    if (setjmp(err->jump)) {
        jpeg_destroy_compress(&cinfo);
        return err->message;
    }
    jpeg_create_compress(&cinfo);
    // jpeg_mem_dest lets libjpeg allocate and grow *buffer itself, and the caller must free it.
    jpeg_mem_dest(&cinfo, buffer, size);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    // TRUE forces baseline-compatible quantization tables.
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    // Rows are packed RGB, width * 3 bytes each, passed one scanline at a time.
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb + static_cast<std::size_t>(cinfo.next_scanline) * width * 3);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return nullptr;
}

// Cairo PNG stream callback: appends each chunk to the vector passed as closure and never reports
// an error.
cairo_status_t appendToVector(void* closure, const unsigned char* data, unsigned int length)
{
    auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

// Every picture written must be one the shared name table lists, at the size it gives, so
// that the content tests check exactly what the game will open.
bool matchesNameTable(std::string_view path, int width, int height, int frames, std::string& error)
{
    // The first entry with this exact path decides: matching width, height and frames passes,
    // otherwise error names both sizes; a path absent from the table also fails.
    for (const PictureFile& f : kInterfacePictures) {
        if (f.path != path)
            continue;
        if (f.width == width && f.height == height && f.frames == frames)
            return true;
        error = std::string(path) + ": drawn " + std::to_string(width) + "x" + std::to_string(height) + "x" +
                std::to_string(frames) + " but the name table says " + std::to_string(f.width) + "x" +
                std::to_string(f.height) + "x" + std::to_string(f.frames);
        return false;
    }
    error = std::string(path) + ": not listed in kInterfacePictures (ContentNames.h)";
    return false;
}

} // namespace

bool encodePng(Canvas& canvas, std::vector<std::uint8_t>& out, std::string& error)
{
    out.clear();
    // Flush so drawing still queued on the surface reaches its pixels before cairo reads them.
    cairo_surface_flush(canvas.surface());
    const cairo_status_t st = cairo_surface_write_to_png_stream(canvas.surface(), appendToVector, &out);
    if (st != CAIRO_STATUS_SUCCESS) {
        error = std::string("PNG encoding failed: ") + cairo_status_to_string(st);
        return false;
    }
    return true;
}

bool encodeJpeg(Canvas& canvas, int quality, std::vector<std::uint8_t>& out, std::string& error)
{
    // d is indexed as 32-bit pixels, so s is the stride counted in pixels per row.
    const int w = canvas.width(), h = canvas.height(), s = canvas.stride();
    const std::uint32_t* d = canvas.data();
    std::vector<unsigned char> rgb(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Bits 16-23, 8-15 and 0-7 of each ARGB32 word are red, green and blue, and alpha is
            // dropped: half-opaque red stored as 0x80800000 becomes RGB (128, 0, 0).
            const std::uint32_t p = d[y * s + x]; // premultiplied = composited over black
            unsigned char* o = &rgb[(static_cast<std::size_t>(y) * w + x) * 3];
            o[0] = static_cast<unsigned char>(p >> 16);
            o[1] = static_cast<unsigned char>(p >> 8);
            o[2] = static_cast<unsigned char>(p);
        }
    }
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    JpegErrorJump err{};
    const char* fault = compressJpeg(rgb.data(), w, h, quality, &buffer, &size, &err);
    // Bytes are copied out only on success, but the libjpeg buffer is freed either way; freeing a
    // null pointer does nothing.
    if (fault == nullptr)
        out.assign(buffer, buffer + size);
    std::free(buffer);
    if (fault != nullptr) {
        error = std::string("JPEG encoding failed: ") + fault;
        return false;
    }
    return true;
}

// Order: name table check (only when listed), encode, write, then thumbnail; encode and write
// errors get the path as prefix, while matchesNameTable's messages already start with it.
bool savePng(Generator& gen, std::string_view path, Canvas& canvas, std::string& error, bool listed)
{
    if (listed && !matchesNameTable(path, canvas.width(), canvas.height(), 1, error))
        return false;
    std::vector<std::uint8_t> bytes;
    if (!encodePng(canvas, bytes, error) || !gen.writeFile(path, bytes, error)) {
        error = std::string(path) + ": " + error;
        return false;
    }
    recordForSheet(path, canvas, 1);
    return true;
}

// Same steps as savePng, with the JPEG encoder and the given quality.
bool saveJpeg(Generator& gen, std::string_view path, Canvas& canvas, std::string& error, int quality, bool listed)
{
    if (listed && !matchesNameTable(path, canvas.width(), canvas.height(), 1, error))
        return false;
    std::vector<std::uint8_t> bytes;
    if (!encodeJpeg(canvas, quality, bytes, error) || !gen.writeFile(path, bytes, error)) {
        error = std::string(path) + ": " + error;
        return false;
    }
    recordForSheet(path, canvas, 1);
    return true;
}

bool saveSprite(Generator& gen, std::string_view path, Canvas& strip, int frameCount, const hli::HliImage& settings,
                std::string& error, bool listed)
{
    // Frame geometry comes from the strip, narrowed to 16 bits: a 96 x 192 strip with 2 frames
    // gives frames of 96 x 96.
    hli::HliImage img = settings;
    img.frameWidth = static_cast<std::uint16_t>(strip.width());
    img.frameHeight = static_cast<std::uint16_t>(strip.height() / frameCount);
    img.frameCount = static_cast<std::uint16_t>(frameCount);
    img.pixels = strip.argb();
    std::vector<std::uint8_t> bytes;
    // A strip whose height does not divide evenly by the frame count is rejected before the table
    // check and before anything is written.
    if (strip.height() % frameCount != 0) {
        error = std::string(path) + ": strip height is not a multiple of the frame count";
        return false;
    }
    if (listed && !matchesNameTable(path, img.frameWidth, img.frameHeight, frameCount, error))
        return false;
    if (!hli::writeHli(img, bytes, error) || !gen.writeFile(path, bytes, error)) {
        error = std::string(path) + ": " + error;
        return false;
    }
    // The thumbnail shows the whole strip, with its frames side by side.
    recordForSheet(path, strip, frameCount);
    return true;
}

bool writeContactSheet(const std::filesystem::path& file, std::string& error)
{
    // The lock is held for the whole layout and drawing, because placed keeps pointers into the
    // map.
    std::lock_guard lock(sheetMutex());
    const auto& entries = sheetEntries();
    const int sheetW = 1700, pad = 14, labelH = 30;
    // Shelf packing: left to right, a new row when the next thumbnail does not fit.
    struct Placed {
        const std::string* name;
        const SheetEntry* e;
        int x, y;
    };
    std::vector<Placed> placed;
    // Rows start 54 px down, below the title whose baseline is at 30.
    int x = pad, y = pad + 40, rowH = 0;
    for (const auto& [name, e] : entries) {
        // Cells are at least 150 px wide so the label lines have room; with 200 px cells the
        // eighth would end at 14 + 7 * 214 + 214 = 1726 > 1700, so a row holds seven.
        const int cellW = std::max(e.thumb->width(), 150);
        if (x + cellW + pad > sheetW) {
            x = pad;
            // A new row starts below the tallest thumbnail of the last row plus its label strip.
            y += rowH + labelH + pad;
            rowH = 0;
        }
        placed.push_back({&name, &e, x, y});
        x += cellW + pad;
        rowH = std::max(rowH, e.thumb->height());
    }
    // The sheet ends below the last row's label strip.
    const int sheetH = y + rowH + labelH + pad;
    Canvas sheet(sheetW, sheetH);
    cairo_t* cr = sheet.cr();
    cairo_set_source_rgb(cr, 0.16, 0.16, 0.18);
    cairo_paint(cr);
    TextStyle title{Font::Interface, 22, palette::goldLight};
    drawText(cr, title, pad, 30, "Quendara: Silverpane - interface pictures (" + std::to_string(entries.size()) + ")");
    TextStyle label{Font::Interface, 9.5, hex(0xE8E8E8)};
    for (const Placed& p : placed) {
        const Canvas& t = *p.e->thumb;
        // Checkerboard shows what is transparent.
        for (int cy = 0; cy < t.height(); cy += 8)
            for (int cx = 0; cx < t.width(); cx += 8) {
                // 8 px squares alternate between two greys; those at the thumbnail's right and
                // bottom edges are trimmed to fit.
                const bool dark = ((cx / 8) + (cy / 8)) % 2 == 0;
                cairo_set_source_rgb(cr, dark ? 0.36 : 0.46, dark ? 0.36 : 0.46, dark ? 0.4 : 0.5);
                cairo_rectangle(cr, p.x + cx, p.y + cy, std::min(8, t.width() - cx), std::min(8, t.height() - cy));
                cairo_fill(cr);
            }
        // paint takes a non-const Canvas, hence the const_cast.
        sheet.paint(const_cast<Canvas&>(t), p.x, p.y);
        std::string name = *p.name;
        // Only the file name after the last backslash is printed.
        const auto slash = name.find_last_of('\\');
        if (slash != std::string::npos)
            name = name.substr(slash + 1);
        const double maxW = std::max(t.width(), 150);
        Saved saved(cr);
        // Labels are clipped to the cell width so long names do not run into the next cell.
        cairo_rectangle(cr, p.x, p.y + t.height(), maxW, labelH);
        cairo_clip(cr);
        drawText(cr, label, p.x, p.y + t.height() + 11, name);
        // The second line gives the full-size frame size, plus the frame count for strips with
        // more than one frame.
        drawText(cr, label, p.x, p.y + t.height() + 23,
                 std::to_string(p.e->width) + "x" + std::to_string(p.e->height) +
                     (p.e->frames > 1 ? " x" + std::to_string(p.e->frames) + " frames" : ""));
    }
    std::vector<std::uint8_t> bytes;
    if (!encodePng(sheet, bytes, error))
        return false;
    // The sheet goes straight to disk through stdio, not through Generator, and is not checked
    // against the name table.
    std::FILE* f = std::fopen(file.c_str(), "wb");
    // A failed open or a short write closes any open file and reports the same message.
    if (f == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) {
        if (f != nullptr)
            std::fclose(f);
        error = "cannot write the contact sheet " + file.string();
        return false;
    }
    std::fclose(f);
    return true;
}

} // namespace contentgen::pic
