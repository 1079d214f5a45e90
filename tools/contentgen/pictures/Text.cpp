/*
 * Loads seven font files once through FreeType into cairo font faces and draws text with them.
 * fontSet builds the shared faces on first use and keeps the first load failure; loadFonts reports
 * it, while selectFont, textWidth and capHeight use whatever faces exist. drawText lays down a
 * shadow, an outline and a fill for one line, drawParagraph breaks text into lines on '\n' and on
 * width, and fitSize shrinks a size until the text fits.
 */
#include "pictures/Text.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <cmath>
#include <mutex>
#include <vector>

namespace contentgen::pic {

namespace {

// Must equal the number of Font values, since fontPath and the faces array are indexed by them.
constexpr std::size_t kFontCount = 7;

// Indexed by Font. The first two are the files the game's own fonts are copied from.
std::string fontPath(std::size_t font)
{
    const std::string texGyre = "/usr/share/texmf/fonts/opentype/public/tex-gyre/";
    switch (static_cast<Font>(font)) {
    case Font::Interface:
        return texGyre + "texgyreadventor-bold.otf";
    case Font::Display:
        return "/usr/share/fonts/truetype/blankenburg/Blankenburg_UNZ1A.ttf";
    case Font::Book:
        return texGyre + "texgyrepagella-regular.otf";
    case Font::BookItalic:
        return texGyre + "texgyrepagella-italic.otf";
    case Font::BookBold:
        return texGyre + "texgyrepagella-bold.otf";
    case Font::Script:
        return texGyre + "texgyrechorus-mediumitalic.otf";
    case Font::Typewriter:
        return texGyre + "texgyrecursor-bold.otf";
    }
    return {};
}

struct FontSet {
    FT_Library library = nullptr;
    std::array<cairo_font_face_t*, kFontCount> faces{};
    std::string error;
};

// Faces live for the whole run; cairo serialises its own use of each FreeType face.
FontSet& fontSet()
{
    static FontSet set;
    static std::once_flag once;
    std::call_once(once, [] {
        if (FT_Init_FreeType(&set.library) != 0) {
            set.error = "FreeType could not start";
            return;
        }
        for (std::size_t i = 0; i < kFontCount; ++i) {
            const std::string path = fontPath(i);
            FT_Face face = nullptr;
            if (FT_New_Face(set.library, path.c_str(), 0, &face) != 0) {
                // Loading stops at the first bad file; faces after it stay null, and selectFont
                // then keeps the cr's current face.
                set.error = "cannot load font " + path + " (from fonts-texgyre / fonts-blankenburg)";
                return;
            }
            set.faces[i] = cairo_ft_font_face_create_for_ft_face(face, 0);
        }
    });
    return set;
}

void textPath(cairo_t* cr, double x, double y, std::string_view text)
{
    const std::string str(text);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, str.c_str());
}

} // namespace

bool loadFonts(std::string& error)
{
    const FontSet& set = fontSet();
    if (!set.error.empty()) {
        error = set.error;
        return false;
    }
    return true;
}

void selectFont(cairo_t* cr, Font font, double size)
{
    cairo_font_face_t* face = fontSet().faces[static_cast<std::size_t>(font)];
    if (face != nullptr)
        cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, size);
}

double textWidth(cairo_t* cr, Font font, double size, std::string_view text)
{
    Saved saved(cr);
    selectFont(cr, font, size);
    cairo_text_extents_t ext;
    const std::string str(text);
    cairo_text_extents(cr, str.c_str(), &ext);
    return ext.x_advance;
}

double capHeight(cairo_t* cr, Font font, double size)
{
    Saved saved(cr);
    selectFont(cr, font, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, "H", &ext);
    // y_bearing is negative above the baseline, so its negation is the height of a capital H.
    return -ext.y_bearing;
}

void drawText(cairo_t* cr, const TextStyle& s, double x, double y, std::string_view text, Align align)
{
    Saved saved(cr);
    selectFont(cr, s.font, s.size);
    const double w = textWidth(cr, s.font, s.size, text);
    if (align == Align::Centre)
        x -= w / 2;
    else if (align == Align::Right)
        x -= w;

    if (s.shadow.a > 0) {
        // With shadowSoftness, eight copies at quarter alpha are placed on a circle of that radius
        // around the offset, then the full shadow goes on top.
        if (s.shadowSoftness > 0) {
            // A few faint copies around the offset read as a soft shadow.
            const double r = s.shadowSoftness;
            const int steps = 8;
            for (int i = 0; i < steps; ++i) {
                const double ang = i * 6.283185307 / steps;
                setColour(cr, s.shadow.withAlpha(s.shadow.a / 4));
                textPath(cr, x + s.shadowDx + r * std::cos(ang), y + s.shadowDy + r * std::sin(ang), text);
                cairo_fill(cr);
            }
        }
        setColour(cr, s.shadow);
        textPath(cr, x + s.shadowDx, y + s.shadowDy, text);
        cairo_fill(cr);
    }
    textPath(cr, x, y, text);
    if (s.outline.a > 0 && s.outlineWidth > 0) {
        setColour(cr, s.outline);
        cairo_set_line_width(cr, s.outlineWidth);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // The outline is stroked before the fill, so the fill covers its inner half and only the
        // outer half shows.
        cairo_stroke_preserve(cr);
    }
    // A fill pattern, when set, replaces colour.
    if (s.fill != nullptr)
        cairo_set_source(cr, s.fill);
    else
        setColour(cr, s.colour);
    cairo_fill(cr);
}

void drawTextCentred(cairo_t* cr, const TextStyle& s, double cx, double cy, std::string_view text)
{
    // Moving the baseline down half the cap height centres capitals on cy.
    drawText(cr, s, cx, cy + capHeight(cr, s.font, s.size) / 2, text, Align::Centre);
}

double drawParagraph(cairo_t* cr, const TextStyle& s, double x, double top, double width, double lineHeight,
                     std::string_view text, Align align)
{
    // The first baseline sits 0.8 of a line below top.
    double y = top + lineHeight * 0.8;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view para = text.substr(start, end - start);
        std::string line;
        std::size_t pos = 0;
        auto flush = [&] {
            const double lx = align == Align::Centre ? x + width / 2 : align == Align::Right ? x + width : x;
            drawText(cr, s, lx, y, line, align);
            y += lineHeight;
            line.clear();
        };
        // An empty paragraph, from two newlines in a row or one at the end, still advances one
        // line.
        if (para.empty())
            y += lineHeight;
        while (pos < para.size()) {
            std::size_t sp = para.find(' ', pos);
            if (sp == std::string_view::npos)
                sp = para.size();
            const std::string word(para.substr(pos, sp - pos));
            const std::string candidate = line.empty() ? word : line + " " + word;
            // A word wider than the width still gets a line of its own, since a break needs
            // something already on the line.
            if (!line.empty() && textWidth(cr, s.font, s.size, candidate) > width)
                flush(), line = word;
            else
                line = candidate;
            pos = sp + 1;
        }
        if (!line.empty())
            flush();
        start = end + 1;
    }
    // The result is top plus lines times lineHeight: two drawn lines at top 86 and lineHeight 27
    // return 140, the bottom of the text.
    return y - lineHeight * 0.8;
}

double fitSize(cairo_t* cr, Font font, std::string_view text, double maxWidth, double maxSize, double minSize)
{
    double size = maxSize;
    // Steps down by 0.5 and stops once at or below minSize, so it can return a size that still
    // overflows; with minSize 20.2 the last step can give 20.0.
    while (size > minSize && textWidth(cr, font, size, text) > maxWidth)
        size -= 0.5;
    return size;
}

} // namespace contentgen::pic
