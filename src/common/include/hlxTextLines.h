#pragma once
// Line by line through a text file's bytes: a line ends at a line feed, a carriage return before
// it is dropped (files written on either system read alike), and a last line without one counts.
#include <cstddef>
#include <string_view>

// The next line from ref_pos on; false at the end of the text.
inline bool HLXNextTextLine(std::string_view content, std::size_t& ref_pos, std::string_view& ref_line)
{
    if (ref_pos >= content.size()) {
        return false;
    }
    std::size_t end = content.find('\n', ref_pos);
    if (end == std::string_view::npos) {
        end = content.size();
    }
    ref_line = content.substr(ref_pos, end - ref_pos);
    ref_pos = end + 1;
    if (!ref_line.empty() && ref_line.back() == '\r') {
        ref_line.remove_suffix(1);
    }
    return true;
}
