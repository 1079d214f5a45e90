#pragma once
// A TrueType face at one pixel height (changeable), drawing into the current window's back
// buffer. Texts are single-byte strings (Latin-1, with the Windows-1252 punctuation in
// 0x80-0x9F) of up to 4095 characters; longer texts are cut.
#include "kit/Color.h"
#include "kit/Status.h"

#include <memory>
#include <string>

namespace kit {

enum class Align {
    Left,
    Right,
    Centre,
    Justified
};

class TextFace {
public:
    TextFace();
    ~TextFace();
    TextFace(const TextFace&) = delete;
    TextFace& operator=(const TextFace&) = delete;

    // A missing file, or one that is not a font, is an error naming it.
    Status load(const std::string& path, int pixelHeight);
    void release();
    bool isLoaded() const;

    // The size of the em square in pixels; glyphs already drawn at other heights stay cached.
    Status setPixelHeight(int pixelHeight);
    int pixelHeight() const;
    int lineHeight() const; // distance between rows of wrapped text
    void setColor(Color color);
    Color color() const;

    // Width of `text`: the sum of each character's advance plus `spacing` after each character.
    float measure(const std::string& text, float spacing = 0.0f) const;
    float advance(unsigned char c) const;

    // One line with its top at y. Left: starts at x; Right: ends at x; Centre: centred on x.
    // Justified draws as Left.
    void draw(const std::string& text, float x, float y, Align align = Align::Left, float spacing = 0.0f);

    // Word-wrapped at spaces (and at line breaks, "\n" or "\r\n") in a column of `width` pixels
    // starting at x; a word longer than the column is broken where it overflows. Justified
    // spreads each row but a paragraph's last over the whole column.
    int wrappedHeight(const std::string& text, float width, float spacing = 0.0f) const;
    int wrappedLineCount(const std::string& text, float width, float spacing = 0.0f) const;
    // Returns the y below the last row.
    int drawWrapped(const std::string& text, float x, float y, float width, Align align, float spacing = 0.0f);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace kit
