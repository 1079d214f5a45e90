// Lettering on pictures. Faces are loaded through FreeType straight from the Debian font files
// (the same files the game's own fonts are copied from), never through a font-matching guess.
#pragma once

#include "pictures/Canvas.h"

#include <string>
#include <string_view>

namespace contentgen::pic {

enum class Font {
    Interface, // the game's interface face (images\fonts\itceras-demi-normal.ttf)
    Display,   // the game's blackletter display face (images\fonts\blackletter-display.ttf)
    Book,      // book serif for long texts
    BookItalic,
    BookBold,
    Script,     // chancery hand for letters and notes
    Typewriter, // telegram body
};

// Loads every face once. False (with the missing file named) when a font file is absent.
bool loadFonts(std::string& error);

enum class Align {
    Left,
    Centre,
    Right
};

struct TextStyle {
    Font font = Font::Interface;
    double size = 20;
    Rgb colour = {1, 1, 1, 1};
    cairo_pattern_t* fill = nullptr; // overrides colour when set (e.g. a gold gradient)
    Rgb shadow = {0, 0, 0, 0};       // drawn when alpha > 0
    double shadowDx = 1, shadowDy = 1;
    double shadowSoftness = 0;  // > 0 spreads the shadow over a few pixels
    Rgb outline = {0, 0, 0, 0}; // stroked under the fill when alpha > 0
    double outlineWidth = 0;
};

void selectFont(cairo_t* cr, Font font, double size);
double textWidth(cairo_t* cr, Font font, double size, std::string_view text);
// Ascent of capitals, for centring a line vertically.
double capHeight(cairo_t* cr, Font font, double size);

// One line at baseline y.
void drawText(cairo_t* cr, const TextStyle& style, double x, double y, std::string_view text,
              Align align = Align::Left);
// One line centred on (cx, cy), using the cap height for the vertical centre.
void drawTextCentred(cairo_t* cr, const TextStyle& style, double cx, double cy, std::string_view text);

// Word-wrapped paragraphs ('\n' breaks a line) in a column starting at top y; returns the
// y of the next line.
double drawParagraph(cairo_t* cr, const TextStyle& style, double x, double top, double width, double lineHeight,
                     std::string_view text, Align align = Align::Left);

// The largest size from maxSize down to minSize at which text fits in maxWidth.
double fitSize(cairo_t* cr, Font font, std::string_view text, double maxWidth, double maxSize, double minSize = 6);

} // namespace contentgen::pic
