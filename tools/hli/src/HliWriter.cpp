/*
 * Encodes an HliImage into .hli bytes. checkImage turns away anything the header cannot hold,
 * buildHeader sets every field at its fixed offset and then cuts or pads the header to its chosen
 * length, and the pixels follow either as raw blue-green-red triples or as one libpng stream
 * written straight into the output vector. writeHli is the only function that runs this whole
 * chain. It clears `out` at the start and again when PNG encoding fails, so a false return always
 * leaves `out` empty. libpng reports errors through a callback that stores the message and
 * long-jumps back into encodePng.
 */
#include "hli/HliWriter.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>

namespace hli {

namespace {

// Big-endian, as the format requires: 0x1234 put at offset 4 gives h[4] = 0x12 and h[5] = 0x34.
// The caller must make sure at + 1 is inside h.
void putU16(std::vector<std::uint8_t>& h, std::size_t at, std::uint16_t v)
{
    h[at] = static_cast<std::uint8_t>(v >> 8);
    h[at + 1] = static_cast<std::uint8_t>(v);
}

// Most significant byte first: a msPerFrame of 100 (0x00000064) becomes 00 00 00 64.
void putU32(std::vector<std::uint8_t>& h, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        h[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}

// Writes no terminator. Shorter texts rely on the zero-filled header for their padding, and the
// size limits in checkImage keep each copy inside its field.
void putText(std::vector<std::uint8_t>& h, std::size_t at, const std::string& text)
{
    std::memcpy(h.data() + at, text.data(), text.size());
}

// Returns an empty string when the image can be written, otherwise the text of the first failing
// check. Only one fault is reported per call.
std::string checkImage(const HliImage& img)
{
    if (img.frameWidth == 0 || img.frameHeight == 0 || img.frameCount == 0)
        return "frame width, height and count must be non-zero";
    // The product is computed in std::size_t, not in int, so 16-bit dimensions multiplied together
    // do not wrap in int arithmetic.
    const std::size_t expected = std::size_t{img.frameWidth} * img.frameHeight * img.frameCount;
    if (img.pixels.size() != expected)
        return "pixel count " + std::to_string(img.pixels.size()) + " does not match " +
               std::to_string(img.frameWidth) + "x" + std::to_string(img.frameHeight) + "x" +
               std::to_string(img.frameCount) + " = " + std::to_string(expected);
    if (img.name.size() > nameSize)
        return "name \"" + img.name + "\" is longer than " + std::to_string(nameSize) + " bytes";
    if (img.description.size() > maxDescriptionSize)
        return "description is longer than " + std::to_string(maxDescriptionSize) + " bytes";
    if (img.year.size() != yearSize)
        return "year must be four characters";
    if (img.freeText.size() > freeTextSize)
        return "free text is longer than " + std::to_string(freeTextSize) + " bytes";
    if (img.ignoreColours.size() > maxIgnoreColours)
        return "more than 4 ignore colours";
    if (img.hitBoxes.size() > maxHitBoxes)
        return "more than 3 hit-test boxes";
    if (img.repeatCount > repeatForever)
        return "repeat count above 15";
    // Zero means "full header". Values 1..9 are refused. No upper check is needed because a
    // uint8_t cannot exceed 255, the format's maximum.
    if (img.headerLength != 0 && img.headerLength < minHeaderLength)
        return "header length below 10";
    if (img.encoding == Encoding::Png24 && img.pixelFlags != flags::none)
        return "a 24-bit PNG sprite must have pixel flags 0";
    return {};
}

std::vector<std::uint8_t> buildHeader(const HliImage& img)
{
    // Sized for every field plus the description, so each put below stays in range even when
    // headerLength later cuts the header short. The zero fill supplies the text padding and the
    // skipped bytes.
    std::vector<std::uint8_t> h(fullHeaderLength + img.description.size(), 0);
    const bool png = img.encoding != Encoding::Raw24;
    // Raw24 gives version 1.2 at 24 bits, Png32 gives 2.0 at 32 bits, and Png24 gives 2.0 at 24
    // bits.
    h[offset::majorVersion] = png ? 2 : 1;
    h[offset::minorVersion] = png ? 0 : 2;
    h[offset::bitsPerPixel] = img.encoding == Encoding::Png32 ? 32 : 24;
    putU16(h, offset::frameWidth, img.frameWidth);
    putU16(h, offset::frameHeight, img.frameHeight);
    putU16(h, offset::frameCount, img.frameCount);
    h[offset::options] = png ? optionPngPixels : 0;
    h[offset::mark] = markByte;
    putText(h, offset::year, img.year);
    putText(h, offset::freeText, img.freeText);
    h[offset::pixelFlags] = img.pixelFlags;
    h[offset::ignoreColourCount] = static_cast<std::uint8_t>(img.ignoreColours.size());
    for (std::size_t i = 0; i < img.ignoreColours.size(); ++i)
        putU32(h, offset::ignoreColours + 4 * i, img.ignoreColours[i]);
    putU16(h, offset::averageThickness, img.averageThickness);
    // A 40 x 24 frame with no explicit tolerance is written as (40 + 24) / 4 = 16. The largest
    // sum, 65535 + 65535, still fits in 16 bits after the division.
    const std::uint16_t tolerance = img.mouseTolerance != 0
                                        ? img.mouseTolerance
                                        : static_cast<std::uint16_t>((img.frameWidth + img.frameHeight) / 4);
    putU16(h, offset::mouseTolerance, tolerance);
    putU16(h, offset::massTenthsKg, img.massTenthsKg);
    putU16(h, offset::density, img.density);
    h[offset::kineticEnergyPercent] = img.kineticEnergyPercent;
    putText(h, offset::name, img.name);
    putU32(h, offset::animationStartDelay, img.animationStartDelayMs);
    // checkImage already limits the count to 15, so it fills bits 0-3 and the pendulum bit sits
    // above them: repeat 3 with pendulum gives 0x13.
    h[offset::repeatAndPendulum] =
        static_cast<std::uint8_t>((img.repeatCount & 0x0F) | (img.pendulum ? pendulumBit : 0));
    h[offset::restartFlags] = img.restartFlags;
    putU32(h, offset::msPerFrame, img.msPerFrame);
    putU16(h, offset::effectFrameCount, img.effectFrameCount);
    putU16(h, offset::pointsValue, img.pointsValue);
    h[offset::hitBoxCount] = static_cast<std::uint8_t>(img.hitBoxes.size());
    for (std::size_t i = 0; i < img.hitBoxes.size(); ++i) {
        const HitBox& b = img.hitBoxes[i];
        // Box i starts at 112 + 12 * i, so the third box ends at byte 147, before the description
        // at 160.
        const std::size_t at = offset::hitBoxes + hitBoxBytes * i;
        const std::uint16_t values[6] = {b.x, b.y, b.z, b.width, b.height, b.depth};
        for (std::size_t k = 0; k < 6; ++k)
            putU16(h, at + 2 * k, values[k]);
    }
    putText(h, offset::description, img.description);

    // Cuts the header or zero-pads it to its final length. With headerLength 100 and no
    // description, bytes 0..99 remain: the start delay at 96..99 is kept, and the repeat byte at
    // 100 is dropped.
    h.resize(headerLengthOf(img), 0);
    // Set after the resize so byte 0 matches the real size. The size is at most 255, because the
    // description is limited to 95 bytes (160 + 95).
    h[offset::headerLength] = static_cast<std::uint8_t>(h.size());
    return h;
}

// Raw pixels carry no alpha of their own; make the colours say what the pixel flags mean.
void appendRaw(const HliImage& img, std::vector<std::uint8_t>& out)
{
    // Only the two flags that change the stored colours matter here; the other flag bits pass to
    // the header unchanged.
    const bool key = (img.pixelFlags & flags::blackKey) != 0;
    const bool lowBits = (img.pixelFlags & flags::alphaInLowBits) != 0;
    out.reserve(out.size() + img.pixels.size() * 3);
    for (std::uint32_t p : img.pixels) {
        const std::uint8_t a = static_cast<std::uint8_t>(p >> 24);
        std::uint8_t r = static_cast<std::uint8_t>(p >> 16);
        std::uint8_t g = static_cast<std::uint8_t>(p >> 8);
        std::uint8_t b = static_cast<std::uint8_t>(p);
        // Pure black is what a blackKey reader makes transparent, so every mostly transparent
        // pixel collapses to it.
        if (key && a < 128) {
            r = g = b = 0;
        } else {
            if (lowBits) {
                // For example, alpha 200 gives level 6, so blue's low bit becomes 1, green's 1 and
                // red's 0; a reader then gets 6 * 32 + 31 = 223. The bits are set before the black
                // test below, so that test sees the final bytes.
                const unsigned level = a >> 5; // reader: alpha = level * 32 + 31
                b = static_cast<std::uint8_t>((b & 0xFE) | ((level >> 2) & 1));
                g = static_cast<std::uint8_t>((g & 0xFE) | ((level >> 1) & 1));
                r = static_cast<std::uint8_t>((r & 0xFE) | (level & 1));
            }
            // Visible black must not read as the key colour. (With low bits, a kept pixel has
            // alpha >= 128, so blue's low bit is set and it is never black.)
            if (key && r == 0 && g == 0 && b == 0)
                r = g = b = 1;
        }
        // Stored blue, green, red, the byte order of the raw format.
        out.push_back(b);
        out.push_back(g);
        out.push_back(r);
    }
}

// The I/O pointer is the vector passed to png_set_write_fn, so each PNG chunk is appended after
// the header bytes already in it.
void pngWriteToVector(png_structp png, png_bytep data, png_size_t length)
{
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// There is nothing to flush for an in-memory vector.
void pngFlushNothing(png_structp) {}

// The error pointer is the caller's std::string given to png_create_write_struct. libpng requires
// this handler not to return, so it ends by jumping back to the setjmp in encodePng.
void pngError(png_structp png, png_const_charp message)
{
    auto* error = static_cast<std::string*>(png_get_error_ptr(png));
    if (error != nullptr)
        *error = message;
    png_longjmp(png, 1);
}

// Warnings are dropped; only errors stop the encoding.
void pngWarning(png_structp, png_const_charp) {}

// The libpng part, kept free of C++ objects so that the error jump skips no destructor.
// Returns null on success or the failure text, which lives in `message`.
const char* encodePng(png_bytepp rows, png_uint_32 width, png_uint_32 height, int colourType,
                      std::vector<std::uint8_t>* out, std::string* message)
{
    // `message` becomes libpng's error pointer, so pngError writes its text into the caller's
    // string.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, message, pngError, pngWarning);
    if (png == nullptr)
        return "cannot create the PNG encoder";
    png_infop info = png_create_info_struct(png);
    // The second return from setjmp lands here after pngError. The returned pointer is into the
    // caller's `message`, so it stays valid while that string lives. If the info struct could not
    // be created, `message` is still empty, and the empty but non-null text still counts as a
    // failure.
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return message->c_str();
    }
    png_set_write_fn(png, out, pngWriteToVector, pngFlushNothing);
    png_set_IHDR(png, info, width, height, 8, colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 6);
    png_write_info(png, info);
    // All rows go in one call, from the pointer array built by appendPng.
    png_write_image(png, rows);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return nullptr;
}

// Rows hold the bytes exactly as readers copy them: blue, green, red (, alpha).
bool appendPng(const HliImage& img, const std::vector<std::uint8_t>& rowBytes, std::size_t stride,
               std::vector<std::uint8_t>& out, std::string& error)
{
    // Computed in png_uint_32: even 65535 x 65535 = 4294836225 still fits in 32 bits.
    const png_uint_32 height = png_uint_32{img.frameHeight} * img.frameCount;
    std::vector<png_bytep> rows(height);
    for (png_uint_32 y = 0; y < height; ++y)
        rows[y] = const_cast<png_bytep>(rowBytes.data() + stride * y);
    std::string message;
    const int colourType = img.encoding == Encoding::Png32 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB;
    // A non-null result means failure; its text is prefixed for the caller's error.
    if (const char* fault = encodePng(rows.data(), img.frameWidth, height, colourType, &out, &message)) {
        error = std::string("PNG encoding failed: ") + fault;
        return false;
    }
    return true;
}

} // namespace

std::size_t headerLengthOf(const HliImage& image)
{
    if (image.headerLength != 0)
        return image.headerLength;
    // A description shorter than 2 bytes is padded to 2 so that readers take it: an empty
    // description gives 160, "A" gives 162, and ten characters give 170.
    return fullHeaderLength + std::max<std::size_t>(image.description.size(), image.description.empty() ? 0 : 2);
}

bool writeHli(const HliImage& image, std::vector<std::uint8_t>& out, std::string& error)
{
    // Cleared first, so every early return below leaves `out` empty.
    out.clear();
    if (std::string fault = checkImage(image); !fault.empty()) {
        error = fault;
        return false;
    }
    // The header goes first; the pixel data of either encoding is appended after it.
    out = buildHeader(image);
    if (image.encoding == Encoding::Raw24) {
        appendRaw(image, out);
        return true;
    }

    const bool alpha = image.encoding == Encoding::Png32;
    const std::size_t channels = alpha ? 4 : 3;
    // The bytes per row in the PNG stream: for example, a 40-pixel-wide Png32 image has 160-byte
    // rows.
    const std::size_t stride = std::size_t{image.frameWidth} * channels;
    std::vector<std::uint8_t> rowBytes;
    rowBytes.reserve(image.pixels.size() * channels);
    for (std::uint32_t p : image.pixels) {
        // The low byte of 0xAARRGGBB is blue, so this order writes blue, green, red (and alpha) in
        // PNG channels 1..4, the bytes readers copy as they are.
        rowBytes.push_back(static_cast<std::uint8_t>(p));       // blue in the PNG's first channel
        rowBytes.push_back(static_cast<std::uint8_t>(p >> 8));  // green
        rowBytes.push_back(static_cast<std::uint8_t>(p >> 16)); // red in the third channel
        if (alpha)
            rowBytes.push_back(static_cast<std::uint8_t>(p >> 24));
    }
    if (!appendPng(image, rowBytes, stride, out, error)) {
        // Drops the header and any PNG bytes already appended, keeping the empty-on-failure rule.
        out.clear();
        return false;
    }
    return true;
}

} // namespace hli
