#pragma once
// Row breaking for wrapped text, on a table of character widths (advance plus spacing), so it
// needs no font and no renderer.
#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace kit::text {

constexpr std::size_t kMaxTextLength = 4095;

using WidthTable = std::array<float, 256>;

struct Row {
    std::size_t begin = 0; // byte range in the text; line breaks and the spaces at a wrap are outside it
    std::size_t end = 0;
    bool endsParagraph = false; // the last row before a line break or the end of the text
};

// The text cut to the longest length the kit handles.
std::string_view clip(std::string_view text);

float width(std::string_view text, const WidthTable& widths);

// Greedy word wrap into a column `columnWidth` wide. An empty text has no rows; a text ending
// in a line break has an empty last row.
std::vector<Row> wrap(std::string_view text, const WidthTable& widths, float columnWidth);

} // namespace kit::text
