/*
 * Draws single-byte text in a TrueType font through SDL_ttf, caching metrics and rendered glyphs
 * for each pixel height used. Each Size holds advances, ink offsets and glyph slots for the 256
 * byte values; a glyph is rendered on its first draw, packed onto a shelf-filled texture page, and
 * then submitted to the frame recorder as a DrawCall carrying the face's colour. At most
 * kMaxCachedHeights sizes stay cached, and the least recently used is evicted. Pages belong to one
 * renderer: a different renderer makes them forgotten, and the registered texture-holder callback
 * destroys them. Measuring and wrapping go through TextLayout with width tables built from the
 * current height's advances plus spacing.
 */
#include "kit/TextFace.h"

#include "FrameRecorder.h"
#include "KitInternal.h"
#include "TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace kit {
namespace {

// Heights outside 1..kMaxPixelHeight are refused by load and setPixelHeight.
constexpr int kMaxPixelHeight = 1000;
constexpr std::size_t kMaxCachedHeights = 8;
constexpr int kGlyphPadding = 1; // keeps neighbours out of scaled or filtered copies
// A glyph page holds about this many characters of its height; a text rarely uses more, and
// further pages open when one fills.
constexpr int kGlyphsPerPage = 64;
// pageSize doubles from kMinPageSide, so page sides are powers of two up to kMaxPageSide unless
// the device allows less.
constexpr int kMinPageSide = 64;
constexpr int kMaxPageSide = 2048;

// The code point a text byte stands for: Latin-1, except that 0x80-0x9F hold the Windows-1252
// punctuation (curly quotes, dashes, ellipsis, euro) where Latin-1 has control codes. 0 for
// bytes that are not characters.
char32_t codePoint(unsigned char c)
{
    static constexpr std::array<char16_t, 32> kWindows1252 = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020,
                                                              0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,
                                                              0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D,
                                                              0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A,
                                                              0x0153, 0,      0x017E, 0x0178};
    // Control codes and DEL have no character: they get no glyph and no advance.
    if (c < 0x20 || c == 0x7F) {
        return 0;
    }
    if (c >= 0x80 && c < 0xA0) {
        // The index runs 0..31; a zero entry also means no character.
        return kWindows1252[c - 0x80];
    }
    // Printable ASCII and bytes from 0xA0 up are their own code points.
    return c;
}

struct Glyph {
    // Set before rendering, so a glyph that fails or has no ink is not rendered again on every
    // draw.
    bool tried = false; // rendered once (or found to have no ink)
    int page = -1;      // -1: nothing to draw
    // The glyph's own rectangle on its page, inside its padding.
    SDL_Rect src{};
};

struct Page {
    SDL_Texture* texture = nullptr;
    // `size` is the page's side; shelfX and shelfY are the next free place on the current shelf,
    // and shelfHeight is the tallest item on that shelf.
    int size = 0;
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
};

// Everything known about the face at one pixel height.
struct Size {
    int height = 0;
    int lineSkip = 0;
    std::array<float, 256> advance{};
    std::array<int, 256> inkOffset{}; // where the glyph picture starts relative to the pen
    std::array<Glyph, 256> glyphs{};
    std::vector<Page> pages;
    // The useCounter value at the last sizeFor lookup; the smallest is evicted first.
    std::uint64_t lastUse = 0;
};

} // namespace

struct TextFace::Impl {
    std::string path;
    TTF_Font* font = nullptr;
    // Every Size shares one TTF_Font, so this tracks the size it is set to and ensureTtfHeight
    // resizes it only on a change.
    int ttfHeight = 0; // the size the font object is set to
    int height = 0;    // the face's current pixel height
    Color colour;
    std::vector<Size> sizes;
    std::uint64_t useCounter = 0;
    // Set once a draw has used the pages with a renderer; drawLine compares it with the current
    // one.
    SDL_Renderer* builtFor = nullptr; // the renderer the glyph pages belong to

    bool ensureTtfHeight(int h)
    {
        if (ttfHeight != h) {
            // On failure ttfHeight keeps the old value, which still matches the font.
            if (TTF_SetFontSize(font, h) != 0) {
                return false;
            }
            ttfHeight = h;
        }
        return true;
    }

    void destroyPages()
    {
        // Called before destroying, as before every texture creation, update or destruction in
        // this file.
        internal::frames().texturesChanging();
        for (Size& s : sizes) {
            for (Page& p : s.pages) {
                SDL_DestroyTexture(p.texture);
            }
            s.pages.clear();
            // Resetting the glyphs clears `tried`, so glyphs are rendered again onto new pages,
            // while advances and line skip are kept.
            s.glyphs = {};
        }
        builtFor = nullptr;
    }

    // The pages died with a renderer we were not told about: forget them without touching them.
    void forgetPages()
    {
        // No SDL_DestroyTexture here: those textures already went with their renderer.
        for (Size& s : sizes) {
            s.pages.clear();
            s.glyphs = {};
        }
        builtFor = nullptr;
    }

    Size* sizeFor(int h)
    {
        for (Size& s : sizes) {
            if (s.height == h) {
                // A cached height leaves the font's size alone; glyph sets it when it actually
                // renders.
                s.lastUse = ++useCounter;
                return &s;
            }
        }
        // A new height needs the font set to it so the metrics below are read at that size.
        if (!font || !ensureTtfHeight(h)) {
            return nullptr;
        }
        // For example, with 8 heights cached a ninth destroys the pages of the one with the
        // smallest lastUse and erases it.
        if (sizes.size() >= kMaxCachedHeights) {
            auto oldest = std::min_element(sizes.begin(), sizes.end(),
                                           [](const Size& a, const Size& b) { return a.lastUse < b.lastUse; });
            internal::frames().texturesChanging();
            for (Page& p : oldest->pages) {
                SDL_DestroyTexture(p.texture);
            }
            sizes.erase(oldest);
        }
        Size s;
        s.height = h;
        s.lineSkip = TTF_FontLineSkip(font);
        for (int c = 0; c < 256; ++c) {
            const char32_t cp = codePoint(static_cast<unsigned char>(c));
            int minX = 0, maxX = 0, minY = 0, maxY = 0, adv = 0;
            // Bytes with no code point, or whose metrics fail, keep an advance and ink offset of
            // 0.
            if (cp != 0 && TTF_GlyphMetrics32(font, cp, &minX, &maxX, &minY, &maxY, &adv) == 0) {
                s.advance[static_cast<std::size_t>(c)] = static_cast<float>(adv);
                // The rendered glyph's picture starts at the leftmost of the pen and the ink.
                s.inkOffset[static_cast<std::size_t>(c)] = std::min(0, minX);
            }
        }
        s.lastUse = ++useCounter;
        // The returned pointer points into `sizes`, so it is valid only until a later sizeFor adds
        // or evicts a height.
        sizes.push_back(std::move(s));
        return &sizes.back();
    }

    // Looks up the current height without counting a use; null before a load.
    const Size* current() const
    {
        for (const Size& s : sizes) {
            if (s.height == height) {
                return &s;
            }
        }
        return nullptr;
    }

    text::WidthTable widths(float spacing) const
    {
        // With no current size every width is 0, so measuring gives 0.
        text::WidthTable w{};
        if (const Size* s = current()) {
            for (std::size_t c = 0; c < 256; ++c) {
                w[c] = s->advance[c] + spacing;
            }
        }
        return w;
    }

    // A page for about kGlyphsPerPage characters at this height, never too small for the padded
    // w x h picture to place, within what the device allows.
    int pageSize(SDL_Renderer* r, const Size& s, int w, int h) const
    {
        // For example, a line skip of 20 gives cells of 22; 64 × 22 × 22 is 30976, so the side
        // doubles from 64 to 128 to 256, the first whose square (65536) is enough.
        const int cell = s.lineSkip + 2 * kGlyphPadding;
        int side = kMinPageSide;
        // Doubling stops at kMaxPageSide even if more is wanted; a picture wider or taller than
        // the side also forces doubling.
        while (side < kMaxPageSide && (side * side < kGlyphsPerPage * cell * cell || side < w || side < h)) {
            side *= 2;
        }
        SDL_RendererInfo info{};
        // Clamped to the device's limits, which may leave the side smaller than the picture; place
        // then refuses it.
        if (SDL_GetRendererInfo(r, &info) == 0) {
            if (info.max_texture_width > 0) {
                side = std::min(side, info.max_texture_width);
            }
            if (info.max_texture_height > 0) {
                side = std::min(side, info.max_texture_height);
            }
        }
        return side;
    }

    // Finds room for a w x h picture and its padding (`padded`), opening a new page when the last
    // is full.
    bool place(SDL_Renderer* r, Size& s, int w, int h, int& pageIndex, SDL_Rect& padded)
    {
        const int pw = w + 2 * kGlyphPadding;
        const int ph = h + 2 * kGlyphPadding;
        // The first pass tries the last page and, when it has no room, opens a new page; the
        // second pass places on that new page, so failing there means even a fresh page cannot
        // hold it.
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (!s.pages.empty()) {
                Page& p = s.pages.back();
                // A full shelf moves down by the tallest item on it and starts again at the left.
                if (p.shelfX + pw > p.size) {
                    p.shelfY += p.shelfHeight;
                    p.shelfX = 0;
                    p.shelfHeight = 0;
                }
                // When this fails the page is left as it is and a new one opens; only the last
                // page ever takes more glyphs.
                if (p.shelfX + pw <= p.size && p.shelfY + ph <= p.size) {
                    padded = SDL_Rect{p.shelfX, p.shelfY, pw, ph};
                    p.shelfX += pw;
                    p.shelfHeight = std::max(p.shelfHeight, ph);
                    pageIndex = static_cast<int>(s.pages.size()) - 1;
                    return true;
                }
            }
            const int side = pageSize(r, s, pw, ph);
            // Too big for any page: place fails and the glyph keeps page -1, so it is never drawn.
            if (pw > side || ph > side) {
                return false;
            }
            // Left as the device makes it: each glyph's upload blanks its own padded rectangle,
            // and nothing outside those is ever drawn from.
            internal::frames().texturesChanging();
            Page p;
            p.size = side;
            p.texture = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, side, side);
            if (!p.texture) {
                return false;
            }
            // Blending lets the transparent padding and the glyph's alpha show what lies beneath.
            SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
            s.pages.push_back(p);
        }
        return false;
    }

    const Glyph& glyph(SDL_Renderer* r, Size& s, unsigned char c)
    {
        Glyph& g = s.glyphs[c];
        // Later lookups return the first result, drawable or not.
        if (g.tried) {
            return g;
        }
        g.tried = true;
        const char32_t cp = codePoint(c);
        // Another Size may have changed the font's size since this one's metrics were read.
        if (cp == 0 || !ensureTtfHeight(s.height)) {
            return g;
        }
        // Rendered white so the colour given with each DrawCall can set the final colour.
        SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, cp, SDL_Color{255, 255, 255, 255});
        if (!rendered) {
            return g; // no ink (a space, or a character the face lacks)
        }
        // Converted to ARGB8888 to match the page format and the 32-bit word copy below.
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(rendered);
        if (!argb) {
            return g;
        }
        int pageIndex = -1;
        SDL_Rect padded{};
        if (place(r, s, argb->w, argb->h, pageIndex, padded)) {
            // The glyph in a transparent frame, uploaded together.
            std::vector<std::uint32_t> framed(static_cast<std::size_t>(padded.w) * static_cast<std::size_t>(padded.h),
                                              0u);
            // Rows are read by pitch, which may exceed the width × 4, and are written one pixel in
            // from each edge, so the frame stays 0, which is transparent.
            for (int y = 0; y < argb->h; ++y) {
                const auto* row = reinterpret_cast<const std::uint32_t*>(
                    static_cast<const std::uint8_t*>(argb->pixels) + static_cast<std::ptrdiff_t>(y) * argb->pitch);
                std::copy(row, row + argb->w,
                          framed.begin() + static_cast<std::ptrdiff_t>(y + kGlyphPadding) * padded.w + kGlyphPadding);
            }
            internal::frames().texturesChanging();
            // The pitch is padded.w × 4 bytes because each pixel is one 32-bit word.
            SDL_UpdateTexture(s.pages[static_cast<std::size_t>(pageIndex)].texture, &padded, framed.data(),
                              padded.w * 4);
            g.page = pageIndex;
            g.src = SDL_Rect{padded.x + kGlyphPadding, padded.y + kGlyphPadding, argb->w, argb->h};
        }
        SDL_FreeSurface(argb);
        return g;
    }

    void drawLine(std::string_view line, float x, float y, float spacing)
    {
        SDL_Renderer* r = internal::renderer();
        if (!r || !font || line.empty()) {
            return;
        }
        // A new renderer: pages made for the old one are dropped without touching them.
        if (builtFor && builtFor != r) {
            forgetPages();
        }
        Size* s = sizeFor(height);
        if (!s) {
            return;
        }
        // Recorded only once a size exists for this renderer, so the next draw compares against
        // it.
        builtFor = r;
        using internal::channel;
        const Uint8 red = channel(colour.r), green = channel(colour.g), blue = channel(colour.b),
                    alpha = channel(colour.a);
        // The top is rounded to the nearest pixel, for example a y of 10.5 gives floor(11.0) = 11.
        const int top = static_cast<int>(std::floor(y + 0.5f));
        float pen = x;
        for (const char ch : line) {
            const auto c = static_cast<unsigned char>(ch);
            const Glyph& g = glyph(r, *s, c);
            if (g.page >= 0) {
                internal::DrawCall call;
                call.texture = s->pages[static_cast<std::size_t>(g.page)].texture;
                call.src = g.src;
                // The pen is rounded to a whole pixel before the ink offset is added, for example
                // a pen of 12.4 with an offset of -1 gives 11; the pen itself stays a float, so
                // rounding does not build up along the line.
                call.dst = SDL_FRect{static_cast<float>(static_cast<int>(std::floor(pen + 0.5f)) + s->inkOffset[c]),
                                     static_cast<float>(top), static_cast<float>(g.src.w), static_cast<float>(g.src.h)};
                call.colour = SDL_Color{red, green, blue, alpha};
                call.plain = true;
                internal::frames().submit(call);
            }
            // The pen advances for every byte, including spaces and others with no ink.
            pen += s->advance[c] + spacing;
        }
    }

    // The callback registered with the texture holders; it destroys this face's pages.
    static void dropTextures(void* self) { static_cast<Impl*>(self)->destroyPages(); }
};

TextFace::TextFace() : impl_(std::make_unique<Impl>())
{
    internal::registerTextureHolder(impl_.get(), &Impl::dropTextures);
}

TextFace::~TextFace()
{
    release();
    internal::unregisterTextureHolder(impl_.get());
}

Status TextFace::load(const std::string& path, int pixelHeight)
{
    release();
    // Checked before any file or font work.
    if (pixelHeight < 1 || pixelHeight > kMaxPixelHeight) {
        return Status::failure("font file \"" + path + "\": pixel height " + std::to_string(pixelHeight) +
                               " is out of range");
    }
    // Opening the file first gives the system's error message for a missing or unreadable file.
    if (FILE* probe = std::fopen(path.c_str(), "rb")) {
        std::fclose(probe);
    } else {
        return Status::failure("cannot open font file \"" + path + "\": " + std::strerror(errno));
    }
    // The font engine is started only if nothing has started it yet.
    if (!TTF_WasInit() && TTF_Init() != 0) {
        return Status::failure("cannot start the font engine for \"" + path + "\": " + TTF_GetError());
    }
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelHeight);
    if (!font) {
        return Status::failure("font file \"" + path + "\" is not a usable TrueType font: " + TTF_GetError());
    }
    impl_->font = font;
    impl_->ttfHeight = pixelHeight;
    impl_->height = pixelHeight;
    impl_->path = path;
    // On failure release closes the font just opened.
    if (!impl_->sizeFor(pixelHeight)) {
        release();
        return Status::failure("font file \"" + path + "\": cannot set its size");
    }
    return Status::success();
}

void TextFace::release()
{
    impl_->destroyPages();
    impl_->sizes.clear();
    if (impl_->font) {
        TTF_CloseFont(impl_->font);
        impl_->font = nullptr;
    }
    impl_->ttfHeight = 0;
    impl_->height = 0;
    impl_->path.clear();
}

bool TextFace::isLoaded() const { return impl_->font != nullptr; }

Status TextFace::setPixelHeight(int pixelHeight)
{
    if (!impl_->font) {
        return Status::failure("no font loaded");
    }
    if (pixelHeight < 1 || pixelHeight > kMaxPixelHeight) {
        return Status::failure("font file \"" + impl_->path + "\": pixel height " + std::to_string(pixelHeight) +
                               " is out of range");
    }
    // The height changes only after sizeFor succeeds, so a failure keeps the old height and its
    // metrics.
    if (!impl_->sizeFor(pixelHeight)) {
        return Status::failure("font file \"" + impl_->path + "\": cannot set size " + std::to_string(pixelHeight) +
                               ": " + TTF_GetError());
    }
    impl_->height = pixelHeight;
    return Status::success();
}

int TextFace::pixelHeight() const { return impl_->height; }

int TextFace::lineHeight() const
{
    const Size* s = impl_->current();
    return s ? s->lineSkip : 0;
}

void TextFace::setColor(Color color) { impl_->colour = color; }
Color TextFace::color() const { return impl_->colour; }

float TextFace::measure(const std::string& text, float spacing) const
{
    // Only the clipped text counts, so bytes past kMaxTextLength add nothing.
    return text::width(text::clip(text), impl_->widths(spacing));
}

float TextFace::advance(unsigned char c) const
{
    const Size* s = impl_->current();
    return s ? s->advance[c] : 0.0f;
}

void TextFace::draw(const std::string& text, float x, float y, Align align, float spacing)
{
    const std::string_view line = text::clip(text);
    float start = x;
    // Left and Justified both start at x for a single line.
    if (align == Align::Right || align == Align::Centre) {
        const float w = text::width(line, impl_->widths(spacing));
        start = align == Align::Right ? x - w : x - w / 2.0f;
    }
    impl_->drawLine(line, start, y, spacing);
}

int TextFace::wrappedLineCount(const std::string& text, float width, float spacing) const
{
    return static_cast<int>(text::wrap(text::clip(text), impl_->widths(spacing), width).size());
}

int TextFace::wrappedHeight(const std::string& text, float width, float spacing) const
{
    // For example, 3 rows at a line skip of 20 are 60 pixels.
    return wrappedLineCount(text, width, spacing) * lineHeight();
}

int TextFace::drawWrapped(const std::string& text, float x, float y, float width, Align align, float spacing)
{
    const std::string_view all = text::clip(text);
    const text::WidthTable widths = impl_->widths(spacing);
    const std::vector<text::Row> rows = text::wrap(all, widths, width);
    const int rowHeight = lineHeight();
    float top = y;
    for (const text::Row& row : rows) {
        const std::string_view line = all.substr(row.begin, row.end - row.begin);
        const float lineWidth = text::width(line, widths);
        switch (align) {
        case Align::Left:
            impl_->drawLine(line, x, top, spacing);
            break;
        case Align::Right:
            impl_->drawLine(line, x + width - lineWidth, top, spacing);
            break;
        case Align::Centre:
            impl_->drawLine(line, x + (width - lineWidth) / 2.0f, top, spacing);
            break;
        case Align::Justified: {
            // Each run of spaces takes an equal share of the room left over.
            std::size_t gaps = 0;
            // Counts runs of spaces that follow a non-space, for example "a  b c" has 2 gaps and a
            // leading space makes none.
            for (std::size_t i = 1; i < line.size(); ++i) {
                gaps += (line[i] == ' ' && line[i - 1] != ' ') ? 1 : 0;
            }
            // The last row of a paragraph and a row with one word stay left-aligned.
            if (row.endsParagraph || gaps == 0) {
                impl_->drawLine(line, x, top, spacing);
                break;
            }
            // For example, a width of 100, a line of 80 and 2 gaps give 10 extra pixels per gap.
            const float extra = (width - lineWidth) / static_cast<float>(gaps);
            float pen = x;
            std::size_t wordStart = 0;
            for (std::size_t i = 0; i <= line.size(); ++i) {
                // Each piece after the first starts with its gap's spaces, because wordStart moves
                // to the space itself, so "a  b c" draws as "a", "  b" and " c".
                const bool gapStarts = i < line.size() && i > 0 && line[i] == ' ' && line[i - 1] != ' ';
                if (gapStarts || i == line.size()) {
                    const std::string_view word = line.substr(wordStart, i - wordStart);
                    impl_->drawLine(word, pen, top, spacing);
                    pen += text::width(word, widths) + (gapStarts ? extra : 0.0f);
                    wordStart = i;
                }
            }
            break;
        }
        }
        top += static_cast<float>(rowHeight);
    }
    // The y just below the last row, rounded; with no rows it is y.
    return static_cast<int>(std::lround(top));
}

} // namespace kit
