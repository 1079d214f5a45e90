/*
 * Breaks text into rows for a column width using only a table of widths per byte. wrap splits the
 * text at each line break (\n, \r or \r\n) and passes each paragraph to wrapParagraph, which fills
 * rows greedily word by word. Prefix sums make the width of any span one subtraction. The spaces
 * where a row wraps are skipped so the next row starts at a word, and a word wider than the column
 * is cut by characters.
 */
#include "TextLayout.h"

#include <algorithm>

namespace kit::text {
namespace {

float charWidth(const WidthTable& widths, char c) { return widths[static_cast<unsigned char>(c)]; }

bool isBreak(char c) { return c == '\n' || c == '\r'; }

// Rows of one paragraph [begin, end), which holds no line break.
void wrapParagraph(std::string_view text, std::size_t begin, std::size_t end, const WidthTable& widths,
                   float columnWidth, std::vector<Row>& rows)
{
    // prefix[i - begin] is the width of text[begin, i).
    std::vector<float> prefix(end - begin + 1, 0.0f);
    for (std::size_t i = begin; i < end; ++i) {
        prefix[i - begin + 1] = prefix[i - begin] + charWidth(widths, text[i]);
    }
    const auto span = [&](std::size_t a, std::size_t b) { return prefix[b - begin] - prefix[a - begin]; };

    std::size_t pos = begin; // a paragraph's first row keeps its leading spaces (indentation)
    do {
        const std::size_t rowStart = pos;
        std::size_t rowEnd = pos;
        std::size_t k = pos;
        bool hasWord = false;
        while (k < end) {
            std::size_t wordEnd = k;
            while (wordEnd < end && text[wordEnd] != ' ') {
                ++wordEnd;
            }
            // The span runs from the row's start, so it counts the spaces between words but not
            // those after the last word.
            if (span(rowStart, wordEnd) <= columnWidth) {
                rowEnd = wordEnd;
                hasWord = hasWord || wordEnd > k;
                k = wordEnd;
                while (k < end && text[k] == ' ') {
                    ++k;
                }
                continue;
            }
            // A row that already has a word ends here and the overflowing word starts the next
            // row.
            if (!hasWord) {
                // A word wider than the column: break it where it overflows, one character at least.
                std::size_t cut = k + 1;
                // For example, with a column of 10 and characters 4 wide, the cut grows to two
                // characters, since three would be 12; a single character is kept even if wider
                // than the column.
                while (cut < wordEnd && span(rowStart, cut + 1) <= columnWidth) {
                    ++cut;
                }
                rowEnd = cut;
                k = cut;
            }
            break;
        }
        pos = k;
        // An empty paragraph still yields one empty row, since the loop body runs once before its
        // test.
        rows.push_back(Row{rowStart, rowEnd, pos >= end});
    } while (pos < end);
}

} // namespace

std::string_view clip(std::string_view text) { return text.substr(0, std::min(text.size(), kMaxTextLength)); }

float width(std::string_view text, const WidthTable& widths)
{
    float w = 0.0f;
    for (const char c : text) {
        w += charWidth(widths, c);
    }
    return w;
}

std::vector<Row> wrap(std::string_view text, const WidthTable& widths, float columnWidth)
{
    std::vector<Row> rows;
    if (text.empty()) {
        return rows;
    }
    std::size_t begin = 0;
    while (true) {
        std::size_t end = begin;
        while (end < text.size() && !isBreak(text[end])) {
            ++end;
        }
        wrapParagraph(text, begin, end, widths, columnWidth, rows);
        if (end >= text.size()) {
            break;
        }
        // "\r\n" is one break.
        begin = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
    }
    return rows;
}

} // namespace kit::text
