/*
 * Reads sprite (.hli) files from memory. HLXReadHliHeader walks the big-endian header field by
 * field through HeaderCursor, then checks version, encoding and sizes. HLXDecodeHliFile reads the
 * pixel data after the header, raw or through the PNG reader, one 32-bit value per pixel.
 * HLXProcessHliPixels then turns the pixel flags into alpha: black keying, edge softening and
 * alpha held in low bits. It can also draw a glow halo around the first frame. On error the image
 * keeps whatever header and pixels were read, with detail text for some errors.
 */
#include "hlxHliReader.h"

#include "hlxToDo.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

// Reads the header the way a file stream would: it counts what it asked for and what the data
// delivered, so a file that ends too early shows as a difference between the two.
class HeaderCursor {
public:
    // HLXReadHliHeader starts the length at 1, so that only the length byte fits, and sets the
    // real length once that byte is known.
    HeaderCursor(const std::uint8_t* data, std::size_t size, std::uint32_t headerLength)
        : m_data(data), m_size(size), m_headerLength(headerLength)
    {}

    void SetHeaderLength(std::uint32_t headerLength) { m_headerLength = headerLength; }
    // A field is read only while every field before it was read and it fits in the header.
    bool Fits(std::uint32_t fieldSize) const { return m_reading && m_pos + fieldSize <= m_headerLength; }
    void StopReading() { m_reading = false; }
    bool Reading() const { return m_reading; }
    std::uint32_t Position() const { return m_pos; }
    // This is zero once the reads have passed the header's end, as the hit-test block's reads can.
    std::uint32_t Remaining() const { return m_headerLength > m_pos ? m_headerLength - m_pos : 0; }

    // Reads `count` bytes (big-endian number up to 4 bytes); missing bytes read as 0.
    std::uint32_t ReadNumber(std::uint32_t count)
    {
        // This does not check Fits, so it can read past headerLength. Example: bytes 0x01 0x2C
        // read with count 2 give 300.
        std::uint32_t value = 0;
        for (std::uint32_t i = 0; i < count; ++i) {
            value = (value << 8) | ReadByte();
        }
        return value;
    }
    std::uint8_t ReadByte()
    {
        ++m_bytesExpected;
        std::uint8_t value = 0;
        // Past the data's end the position still advances and only the expected count grows. A
        // file that ends early therefore shows as BytesRead < BytesExpected instead of stopping
        // the read.
        if (m_pos < m_size) {
            value = m_data[m_pos];
            ++m_bytesRead;
        }
        ++m_pos;
        return value;
    }
    std::string ReadText(std::uint32_t count)
    {
        std::string text;
        for (std::uint32_t i = 0; i < count; ++i) {
            text += static_cast<char>(ReadByte());
        }
        // Everything from the first NUL on is dropped. With no NUL the whole field is kept.
        return text.substr(0, text.find('\0'));
    }
    // Reads the field when it fits, else stops reading; answers whether it was read.
    bool Field(std::uint32_t fieldSize, std::uint32_t& ref_value)
    {
        // Once a field fails, m_reading stays false, so every later Field and Fits fails too and
        // those header fields keep their defaults.
        if (!Fits(fieldSize)) {
            StopReading();
            return false;
        }
        ref_value = ReadNumber(fieldSize);
        return true;
    }
    bool Skip(std::uint32_t fieldSize)
    {
        std::uint32_t ignored = 0;
        return Field(fieldSize, ignored);
    }

    std::uint32_t BytesRead() const { return m_bytesRead; }
    std::uint32_t BytesExpected() const { return m_bytesExpected; }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::uint32_t m_headerLength;
    std::uint32_t m_pos = 0;
    std::uint32_t m_bytesRead = 0;
    std::uint32_t m_bytesExpected = 0;
    bool m_reading = true;
};

// Byte-swaps red and blue of a colour as the file stores it.
std::uint32_t SwapRedAndBlue(std::uint32_t value)
{
    // Example: 0x11223344 becomes 0x11443322. The top and third bytes stay in place.
    return (value & 0xFF00FF00u) | ((value & 0xFFu) << 16) | ((value >> 16) & 0xFFu);
}

void ReadName(HeaderCursor& cursor, HLXHliHeader& ref_header)
{
    std::string name;
    std::string suffix;
    bool inSuffix = false;
    bool ended = false;
    // Every name byte is consumed even after a NUL, so the field after the name starts at the same
    // position.
    for (std::uint32_t i = 0; i < HLX_SPRITE_NAME_LENGTH; ++i) {
        if (!cursor.Fits(1)) {
            cursor.StopReading();
            break;
        }
        const char c = static_cast<char>(cursor.ReadByte());
        if (c == '\0') {
            ended = true;
        }
        if (ended) {
            continue;
        }
        // The bracket and all after it go to nameSuffix. "Cup (red)" gives the name "Cup" and the
        // suffix "(red)". "A (x)" keeps "A ", since that name is only two characters long.
        if (!inSuffix && c == '(') {
            inSuffix = true;
            // A space before the bracket is dropped, unless the name would be left almost empty.
            if (name.size() >= 3 && name.back() == ' ') {
                name.pop_back();
            }
        }
        (inSuffix ? suffix : name) += c;
    }
    ref_header.name = name;
    ref_header.nameSuffix = suffix;
}

bool HasVersionAtLeast(const HLXHliHeader& header, std::uint8_t minorWithMajor1)
{
    // Major 2 always passes and major 1 depends on the minor version. Major 0 or above 2 never
    // passes, so those headers stop after the name.
    return header.majorVersion == 2 || (header.majorVersion == 1 && header.minorVersion >= minorWithMajor1);
}

void ReadHitTestBlock(HeaderCursor& cursor, HLXHliHeader& ref_header)
{
    // The block is read as a whole once 25 header bytes remain, even though it is 49 bytes long;
    // the reads then run on into the pixel data.
    if (!cursor.Reading() || cursor.Remaining() < HLX_HLI_HIT_TEST_BLOCK_MIN_REMAINING) {
        cursor.StopReading();
        return;
    }
    ref_header.hasHitTestBlock = true;
    ref_header.hitTestSubRectangleCount = cursor.ReadNumber(1);
    // Each box value is two big-endian bytes.
    for (HLXHliBox& box : ref_header.hitTestBoxes) {
        box.x = static_cast<std::uint16_t>(cursor.ReadNumber(2));
        box.y = static_cast<std::uint16_t>(cursor.ReadNumber(2));
        box.z = static_cast<std::uint16_t>(cursor.ReadNumber(2));
        box.width = static_cast<std::uint16_t>(cursor.ReadNumber(2));
        box.height = static_cast<std::uint16_t>(cursor.ReadNumber(2));
        box.depth = static_cast<std::uint16_t>(cursor.ReadNumber(2));
    }
}

void ReadHeaderFields(HeaderCursor& cursor, HLXHliHeader& h)
{
    std::uint32_t value = 0;
    if (cursor.Field(1, value)) {
        h.options = static_cast<std::uint8_t>(value);
    }
    // Skipped bytes still advance the position, and they stop the reading if they don't fit.
    cursor.Skip(1); // mark byte
    if (cursor.Fits(HLX_HLI_YEAR_LENGTH)) {
        h.year = cursor.ReadText(HLX_HLI_YEAR_LENGTH);
    } else {
        cursor.StopReading();
    }
    cursor.Skip(1);
    if (cursor.Fits(HLX_HLI_TEXT_LENGTH)) {
        h.text = cursor.ReadText(HLX_HLI_TEXT_LENGTH);
    } else {
        cursor.StopReading();
    }
    cursor.Skip(1);
    if (cursor.Field(1, value)) {
        h.pixelFlags = static_cast<std::uint8_t>(value);
    }
    if (cursor.Field(1, value)) {
        h.ignoreColorCount = value;
    }
    // All slots are read, so the fields after them keep fixed offsets, but only the first
    // ignoreColorCount are kept. A count above the maximum is refused later, in HLXReadHliHeader.
    if (cursor.Fits(4 * HLX_MAX_IGNORE_COLORS)) {
        for (std::uint32_t i = 0; i < HLX_MAX_IGNORE_COLORS; ++i) {
            const std::uint32_t color = SwapRedAndBlue(cursor.ReadNumber(4));
            if (i < h.ignoreColorCount) {
                h.ignoreColors[i] = color;
            }
        }
    } else {
        cursor.StopReading();
    }
    if (cursor.Field(2, value)) {
        h.averageObjectThicknessInZ = value;
    }
    if (cursor.Field(2, value)) {
        h.mousePointToleranceInPixels = value;
    }
    if (cursor.Field(2, value)) {
        h.massInTenthsOfKilogram = value;
    }
    if (cursor.Field(2, value)) {
        h.density = value;
    }
    if (cursor.Field(1, value)) {
        h.percentKineticEnergyRetainedWhenColliding = value;
    }
    cursor.Skip(1);
    ReadName(cursor, h);
    cursor.Skip(1);

    // Headers older than version 1.1 end with the name.
    if (!HasVersionAtLeast(h, 1)) {
        cursor.StopReading();
        return;
    }
    // hasAnimationFields means at least the start delay was present; the fields after it may still
    // be missing.
    if (cursor.Field(4, value)) {
        h.hasAnimationFields = true;
        h.animationStartDelayInMsec = value;
    }
    if (cursor.Field(1, value)) {
        // The pendulum bit shares this byte with the masked repeat count. The file's for-ever
        // value becomes HLX_REPEAT_FOR_EVER.
        const std::uint32_t repeat = value & HLX_HLI_REPEAT_MASK;
        h.animationRepeatCount = repeat == HLX_HLI_REPEAT_FOR_EVER ? HLX_REPEAT_FOR_EVER : repeat;
        h.pendulumAnimation = (value & HLX_HLI_PENDULUM) != 0;
    }
    if (cursor.Field(1, value)) {
        h.animationRestartFlags = static_cast<std::uint8_t>(value);
    }
    if (cursor.Field(4, value)) {
        h.msecPerFrame = value;
    }
    if (cursor.Field(2, value)) {
        h.effectFrameCount = value;
    }
    cursor.Skip(1);
    if (cursor.Field(2, value)) {
        h.pointsValue = static_cast<std::int32_t>(value);
    }
    ReadHitTestBlock(cursor, h);

    // The description takes all header bytes left, from version 1.2 on, and only while the
    // hit-test reads stayed inside the header.
    if (cursor.Reading() && HasVersionAtLeast(h, 2) && cursor.Position() <= h.headerLength &&
        cursor.Remaining() >= HLX_HLI_DESCRIPTION_MIN_REMAINING) {
        h.hasDescription = true;
        h.description = cursor.ReadText(cursor.Remaining());
    }
}

} // namespace

CHLXResult HLXReadHliHeader(const std::uint8_t* data, std::size_t size, std::uint32_t initialFrame,
                            HLXHliHeader& ref_header)
{
    HLXHliHeader h;
    HeaderCursor cursor(data, size, 1);
    h.headerLength = cursor.ReadNumber(1);
    cursor.SetHeaderLength(h.headerLength);
    // A header too short for the fixed fields is refused before any of them is read, with the byte
    // counts still filled in.
    if (h.headerLength < HLX_HLI_MIN_HEADER_LENGTH) {
        h.bytesRead = cursor.BytesRead();
        h.bytesExpected = cursor.BytesExpected();
        ref_header = h;
        return HLX_RESULT(HLX_ERR_IMAGE_INVALID);
    }
    // These fields are read without a Fits check. Data that ends early shows only in the byte
    // counts.
    h.majorVersion = static_cast<std::uint8_t>(cursor.ReadNumber(1));
    h.minorVersion = static_cast<std::uint8_t>(cursor.ReadNumber(1));
    h.bitsPerPixel = static_cast<std::uint8_t>(cursor.ReadNumber(1));
    h.frameWidth = cursor.ReadNumber(2);
    h.frameHeight = cursor.ReadNumber(2);
    h.frameCount = cursor.ReadNumber(2);
    ReadHeaderFields(cursor, h);
    h.bytesRead = cursor.BytesRead();
    h.bytesExpected = cursor.BytesExpected();

    // Options count only in version 2; older files are always raw.
    if (h.majorVersion == 2) {
        // When both option bits are set, PNG wins.
        if ((h.options & HLX_HLI_OPTION_PNG) != 0) {
            h.encoding = HLX_HLI_ENCODING_PNG;
        } else if ((h.options & HLX_HLI_OPTION_ENCODING_2) != 0) {
            h.encoding = HLX_HLI_ENCODING_2;
        }
    }
    // The header is handed back before the checks, so the caller sees the fields of a refused file
    // too.
    ref_header = h;

    // A file ending inside its header is reported before any version problem.
    if (h.bytesRead != h.bytesExpected) {
        return HLX_RESULT(HLX_ERR_IMAGE_INVALID);
    }
    if (h.majorVersion > 2 || (h.majorVersion == 2 && h.minorVersion != 0)) {
        return HLX_RESULT(HLX_ERR_IMAGE_VERSION);
    }
    if (h.encoding == HLX_HLI_ENCODING_RAW && h.bitsPerPixel != 24) {
        return HLX_RESULT(HLX_ERR_IMAGE_VERSION);
    }
    if (h.encoding == HLX_HLI_ENCODING_PNG && h.bitsPerPixel != 32 && !(h.bitsPerPixel == 24 && h.pixelFlags == 0)) {
        return HLX_RESULT(HLX_ERR_IMAGE_VERSION);
    }
    // Example: with 3 frames, only initial frames 0, 1 and 2 pass.
    if (h.frameWidth == 0 || h.frameHeight == 0 || h.frameCount == 0 || initialFrame >= h.frameCount) {
        return HLX_RESULT(HLX_ERR_IMAGE_INVALID);
    }
    if (h.ignoreColorCount > HLX_MAX_IGNORE_COLORS) {
        return HLX_RESULT(HLX_ERR_IMAGE_INVALID);
    }
    return HLX_SUCCESS();
}

namespace {

constexpr std::uint32_t kColorMask = 0x00FFFFFFu;
constexpr std::uint32_t kOpaque = 0xFF000000u;

int Channel(std::uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xFFu); }
std::uint32_t Alpha(std::uint32_t pixel) { return pixel >> 24; }
std::uint32_t WithAlpha(std::uint32_t pixel, std::uint32_t alpha) { return (pixel & kColorMask) | (alpha << 24); }

// Whether the pixel touches black or the edge of its frame on any side.
bool IsOnEdge(const std::vector<std::uint32_t>& pixels, std::uint32_t width, std::uint32_t height, std::size_t index)
{
    // Frames are stacked vertically, so the row is taken within the frame. Each edge test precedes
    // its neighbour lookup in the ||, so column 0 never reads index - 1 and a frame's first row
    // never reads index - width. No pixel of another frame is read.
    const std::uint32_t column = static_cast<std::uint32_t>(index % width);
    const std::uint32_t rowInFrame = static_cast<std::uint32_t>((index / width) % height);
    // In HLXProcessHliPixels, earlier neighbours have already been rewritten. The rewrite keeps
    // colour bits, and black ones stay 0, so this test answers the same.
    const auto black = [&](std::size_t i) { return (pixels[i] & kColorMask) == 0; };
    return column == 0 || black(index - 1) || column == width - 1 || black(index + 1) || rowInFrame == 0 ||
           black(index - width) || rowInFrame == height - 1 || black(index + width);
}

// Reads raw pixels, three bytes each, first byte lowest.
std::uint64_t ReadRawPixels(const std::uint8_t* data, std::size_t size, std::vector<std::uint32_t>& ref_pixels)
{
    const std::uint64_t available = size / 3;
    // A trailing partial pixel and any bytes beyond the expected pixels are ignored. The caller
    // compares the count returned with the count expected.
    const std::uint64_t count = std::min<std::uint64_t>(available, ref_pixels.size());
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::uint8_t* p = data + 3 * i;
        // Alpha starts at 0 here. HLXProcessHliPixels makes it opaque only when the header has
        // pixel flags.
        ref_pixels[i] = static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                        (static_cast<std::uint32_t>(p[2]) << 16);
    }
    return count;
}

} // namespace

CHLXResult HLXDrawGlowCircleIntoArray(std::vector<std::uint32_t>& ref_glow, std::uint32_t frameWidth,
                                      std::uint32_t column, std::uint32_t row, int intensity)
{
    // The glow array covers the first frame plus a margin on every side. Frame pixel (column, row)
    // sits at (column + margin, row + margin) in it.
    const std::uint32_t glowWidth = frameWidth + 2 * HLX_GLOW_MARGIN_IN_PIXELS;
    const std::uint32_t glowColumn = column + HLX_GLOW_MARGIN_IN_PIXELS;
    // The row is not checked here; cells outside the array are skipped below.
    if (intensity < 0 || intensity > 255 || glowColumn < HLX_GLOW_MARGIN_IN_PIXELS || glowColumn >= glowWidth) {
        return HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
    }
    const std::int64_t center = static_cast<std::int64_t>(row + HLX_GLOW_MARGIN_IN_PIXELS) * glowWidth + glowColumn;
    const int reach = static_cast<int>(HLX_GLOW_MARGIN_IN_PIXELS);
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // The blob is the (2 × margin + 1)-wide square without its four corner cells.
            if (std::abs(dx) == reach && std::abs(dy) == reach) {
                continue; // a round blob: no corners
            }
            const std::int64_t cell = center + static_cast<std::int64_t>(dy) * glowWidth + dx;
            if (cell < 0 || cell >= static_cast<std::int64_t>(ref_glow.size())) {
                continue;
            }
            std::uint32_t& value = ref_glow[static_cast<std::size_t>(cell)];
            // Each draw adds a third of the intensity, capped at 255. At intensity 255 a cell
            // gains 85, so three overlapping blobs make it fully opaque.
            const std::uint32_t alpha =
                std::min<std::uint32_t>(static_cast<std::uint32_t>(intensity / 3) + Alpha(value), 255u);
            // The cell's colour is replaced with HLX_GLOW_COLOR whatever it held before.
            value = (alpha << 24) | HLX_GLOW_COLOR;
        }
    }
    return HLX_SUCCESS();
}

CHLXResult HLXProcessHliPixels(const HLXHliHeader& header, std::vector<std::uint32_t>& ref_pixels,
                               std::vector<std::uint32_t>* glowPixels)
{
    const std::uint8_t flags = header.pixelFlags;
    if (flags == 0 || header.bitsPerPixel == 32) {
        return HLX_SUCCESS();
    }
    if (header.bitsPerPixel < 24) {
        HLX_TO_DO("Pixels of fewer than 24 bits are not processed", 4, HLX_NOTE_NO_LIMIT, nullptr);
        return HLX_SUCCESS();
    }
    const std::uint32_t width = header.frameWidth;
    const std::uint32_t height = header.frameHeight;
    const std::size_t firstFramePixels = static_cast<std::size_t>(width) * height;
    for (std::size_t i = 0; i < ref_pixels.size(); ++i) {
        // Every pixel starts fully opaque and only the flags below lower its alpha. Colour bits
        // never change, except that pure black becomes 0.
        std::uint32_t pixel = ref_pixels[i] | kOpaque;
        int reduction = 0;
        if ((flags & HLX_HLI_PIXEL_BLACK_KEY) != 0) {
            // Pure black is the transparent key: the whole pixel, alpha included, becomes 0.
            if ((pixel & kColorMask) == 0) {
                pixel = 0;
            } else {
                // spread is the colour's distance from the edge grey. A pixel nearer than
                // HLX_HLI_EDGE_SPREAD that touches black or the frame edge loses alpha in
                // proportion. Fixed softening gives nearness 0.5 and a reduction of 127.
                const int spread = std::abs(Channel(pixel, 16) - HLX_HLI_EDGE_GREY) +
                                   std::abs(Channel(pixel, 8) - HLX_HLI_EDGE_GREY) +
                                   std::abs(Channel(pixel, 0) - HLX_HLI_EDGE_GREY);
                const float nearness = (flags & HLX_HLI_PIXEL_FIXED_SOFTENING) != 0
                                           ? 0.5f
                                           : static_cast<float>(spread) / HLX_HLI_EDGE_SPREAD;
                if (nearness < 1.0f && IsOnEdge(ref_pixels, width, height, i)) {
                    reduction += static_cast<int>((1.0f - nearness) * 255.0f);
                }
            }
        }
        if ((flags & HLX_HLI_PIXEL_ALPHA_IN_LOW_BITS) != 0 && pixel != 0) {
            // The lowest bit of each channel gives a 3-bit level: bit 0 weighs 4, bit 8 weighs 2
            // and bit 16 weighs 1. Alpha is level × 32 + 31, so it runs from 31 (no bits set) to
            // 255 (all set).
            const std::uint32_t bits = (pixel & 1u) * 4 + ((pixel >> 8) & 1u) * 2 + ((pixel >> 16) & 1u);
            pixel = WithAlpha(pixel, bits * 32 + 31);
        }
        const int initialAlpha = static_cast<int>(Alpha(pixel));
        const bool presentButInvisible = (flags & HLX_HLI_PIXEL_PRESENT_BUT_INVISIBLE) != 0 && initialAlpha != 0;
        // Such a pixel keeps alpha 1 unless the reduction below removes it entirely.
        if (presentButInvisible) {
            pixel = WithAlpha(pixel, 1);
        }
        // The halo uses first-frame pixels only, taking the edge reduction but not the softer-edge
        // steps below.
        if (glowPixels != nullptr && initialAlpha > static_cast<int>(HLX_GLOW_MIN_ALPHA) && i < firstFramePixels) {
            // A pixel softened away entirely adds nothing to the halo (rather than failing the load).
            const int intensity = std::max(initialAlpha - reduction, 0);
            const CHLXResult drawn =
                HLXDrawGlowCircleIntoArray(*glowPixels, width, static_cast<std::uint32_t>(i % width),
                                           static_cast<std::uint32_t>(i / width), intensity);
            // The pixels stay rewritten only up to this one.
            if (drawn.IsError()) {
                HLX_TO_DO("Debug: DrawGlowCircleIntoArray(...) failed", 4, HLX_NOTE_NO_LIMIT, nullptr);
                return drawn;
            }
        }
        if ((flags & HLX_HLI_PIXEL_SOFTER_EDGES) != 0) {
            // Worked numbers: softer edges turn 0 into 51 and 127 into 99. Softest edges turn 0
            // into 102 and 51 into 99. With both flags, 0 becomes 51 and then 99.
            reduction = reduction > 101 ? 99 : reduction + 51;
        }
        if ((flags & HLX_HLI_PIXEL_SOFTEST_EDGES) != 0) {
            reduction = reduction > 50 ? 99 : reduction + 102;
        }
        // A pixel already at alpha 0 (the black key) stays transparent. Others drop to 0 once the
        // reduction reaches their alpha, e.g. low-bit alpha 31 with a reduction of 51.
        if (initialAlpha != 0) {
            if (reduction >= initialAlpha) {
                pixel = WithAlpha(pixel, 0);
            } else if (!presentButInvisible) {
                pixel = WithAlpha(pixel, static_cast<std::uint32_t>(initialAlpha - reduction));
            }
        }
        ref_pixels[i] = pixel;
    }
    if (glowPixels != nullptr) {
        // The halo shows only around the shape, never under it.
        const std::uint32_t glowWidth = width + 2 * HLX_GLOW_MARGIN_IN_PIXELS;
        // This pass runs after every pixel is final, so it uses final alpha, not the initial alpha
        // that fed the halo.
        for (std::size_t i = 0; i < firstFramePixels && i < ref_pixels.size(); ++i) {
            if (Alpha(ref_pixels[i]) > HLX_GLOW_MIN_ALPHA) {
                const std::size_t row = i / width + HLX_GLOW_MARGIN_IN_PIXELS;
                const std::size_t column = i % width + HLX_GLOW_MARGIN_IN_PIXELS;
                (*glowPixels)[row * glowWidth + column] = 0;
            }
        }
    }
    return HLX_SUCCESS();
}

CHLXResult HLXDecodeHliFile(const std::uint8_t* data, std::size_t size, const std::string& fileName, bool createGlow,
                            std::uint32_t initialFrame, HLXHliImage& ref_image)
{
    // The reset means nothing from an earlier decode survives an early return.
    ref_image = HLXHliImage();
    CHLXResult result = HLXReadHliHeader(data, size, initialFrame, ref_image.header);
    if (result.IsError()) {
        return result;
    }
    const HLXHliHeader& h = ref_image.header;
    ref_image.noPixelProcessing = h.pixelFlags == 0;
    const std::uint64_t expected = h.PixelCount();
    // The halo covers only the first frame, plus the margin on all four sides.
    const std::uint64_t glowCount = static_cast<std::uint64_t>(h.frameWidth + 2 * HLX_GLOW_MARGIN_IN_PIXELS) *
                                    (h.frameHeight + 2 * HLX_GLOW_MARGIN_IN_PIXELS);
    // The count is checked before any allocation, so a header claiming huge sizes fails here with
    // the count in the detail.
    if (expected > HLX_HLI_MAX_PIXELS) {
        HLX_TO_DO("Mem alloc failed for raw buf", 4, HLX_NOTE_NO_LIMIT, nullptr);
        ref_image.detail = ".  Too many pixels: " + std::to_string(expected);
        return HLX_RESULT(HLX_ERR_ALLOCATION);
    }
    try {
        if (createGlow) {
            ref_image.glowPixels.assign(static_cast<std::size_t>(glowCount), 0u);
        }
        ref_image.pixels.assign(static_cast<std::size_t>(expected), 0u);
    } catch (const std::bad_alloc&) {
        HLX_TO_DO("Mem alloc failed for raw buf", 4, HLX_NOTE_NO_LIMIT, nullptr);
        return HLX_RESULT(HLX_ERR_ALLOCATION);
    }

    // Pixel data begins at headerLength however far the cursor read, so hit-test reads that ran
    // into it do not move it. A file shorter than its header gives zero pixel bytes.
    const std::uint8_t* pixelData = data + std::min<std::size_t>(h.headerLength, size);
    const std::size_t pixelSize = size > h.headerLength ? size - h.headerLength : 0;
    if (h.encoding == HLX_HLI_ENCODING_RAW) {
        ref_image.pixelsRead = ReadRawPixels(pixelData, pixelSize, ref_image.pixels);
    } else if (h.encoding == HLX_HLI_ENCODING_PNG) {
        // The frames are read as one image of frameHeight × frameCount rows.
        const int answer = HLXReadHliPngPixels(pixelData, pixelSize, h.frameWidth, h.frameHeight * h.frameCount,
                                               ref_image.pixels.data(), ref_image.pixelsRead, fileName.c_str());
        if (answer == HLX_HLI_PNG_BAD_ARGUMENT) {
            result = HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
            ref_image.detail = ".  PNG pixels do not match the header's size or depth";
        } else if (answer == HLX_HLI_PNG_NO_FILE) {
            result = HLX_RESULT(HLX_ERR_FILE_OPEN);
        } else if (answer != HLX_HLI_PNG_OK) {
            result = HLX_RESULT(HLX_ERR_READ);
            ref_image.detail = ".  PNG stream is damaged";
        }
    }
    // Encoding 2 has no reader: nothing is read and the size check below refuses it.

    if (!result.IsError()) {
        // Processing comes before the count check, so a short raw file is processed and then still
        // refused.
        result = HLXProcessHliPixels(h, ref_image.pixels, createGlow ? &ref_image.glowPixels : nullptr);
    }
    // Example: a raw file with 299 whole pixels where 300 are expected gives the detail
    // "RawDataRead: 299, expected: 300".
    if (!result.IsError() && ref_image.pixelsRead != expected) {
        ref_image.detail =
            ".  RawDataRead: " + std::to_string(ref_image.pixelsRead) + ", expected: " + std::to_string(expected);
        result = HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
    }
    return result;
}
