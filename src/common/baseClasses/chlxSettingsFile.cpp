/*
 * Turns the settings-and-players text into an active id and a list of player entries, and composes
 * that text back. Parse finds the tags by plain substring search rather than a full XML reader.
 * The active id comes from the first activePlayer tag. Each player tag that passes the id and name
 * checks goes into a map keyed by id, which sorts the entries and keeps only the first tag of each
 * id. Compose writes a fixed layout with LF ends and then turns every LF into CR LF.
 */
#include "chlxSettingsFile.h"

#include "chlxPlayer.h"
#include "hlxPlayerDefines.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>
#include <string_view>

namespace {

constexpr std::string_view kRootTag = "<hlxData";
constexpr std::string_view kActiveTag = "<activePlayer id=\"";
constexpr std::string_view kPlayerTag = "<player id=\"";
constexpr std::string_view kNameTag = "\" name=\"";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Like atoi on what follows the tag, but without overflow: negative gives 0, too large saturates.
std::uint32_t ParseActive(std::string_view text, std::size_t pos)
{
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t' || text[pos] == '\r' || text[pos] == '\n')) {
        ++pos;
    }
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
        if (text[pos] == '-') {
            return 0;
        }
        ++pos;
    }
    std::uint64_t value = 0;
    for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
        // Each step clamps at the 32-bit maximum, and the 64-bit accumulator cannot wrap before
        // that clamp applies.
        value = std::min<std::uint64_t>(value * 10 + static_cast<std::uint64_t>(text[pos] - '0'),
                                        std::numeric_limits<std::uint32_t>::max());
    }
    return static_cast<std::uint32_t>(value);
}

std::string Format(const char* format, auto... args)
{
    // Output longer than the buffer is cut by snprintf. A negative result, an encoding error,
    // gives an empty string.
    char buffer[128];
    const int n = std::snprintf(buffer, sizeof buffer, format, args...);
    return std::string(buffer, static_cast<std::size_t>(std::max(n, 0)));
}

} // namespace

CHLXSettingsFile CHLXSettingsFile::Parse(const std::uint8_t* data, std::size_t size)
{
    CHLXSettingsFile file;
    if (data == nullptr) {
        return file;
    }
    const auto* chars = reinterpret_cast<const char*>(data);
    // The text stops at the first zero or 0xFF byte, so padding after it is never searched.
    const std::size_t end = std::find_if(data, data + size, [](std::uint8_t b) { return b == 0 || b == 0xFF; }) - data;
    const std::string_view text(chars, end);
    file.m_bHasRootElement = text.find(kRootTag) != std::string_view::npos;

    if (const std::size_t at = text.find(kActiveTag); at != std::string_view::npos) {
        file.m_uiActivePlayer = ParseActive(text, at + kActiveTag.size());
    }

    std::map<std::uint32_t, HLXSettingsEntry> entries;
    // Searching again from at + 1 lets overlapping or malformed tags still be found one by one.
    for (std::size_t at = text.find(kPlayerTag); at != std::string_view::npos; at = text.find(kPlayerTag, at + 1)) {
        std::size_t pos = at + kPlayerTag.size();
        // Decimal without leading zeros, as written; at most three digits.
        if (pos >= text.size() || text[pos] < '1' || text[pos] > '9') {
            continue;
        }
        std::uint32_t number = 0;
        std::size_t digits = 0;
        // A fourth digit may still be read so that the check below can reject it: id="1000" is
        // skipped, id="999" is kept.
        for (; pos < text.size() && IsDigit(text[pos]) && digits <= 3; ++pos, ++digits) {
            number = number * 10 + static_cast<std::uint32_t>(text[pos] - '0');
        }
        if (digits > 3 || text.substr(pos, kNameTag.size()) != kNameTag) {
            continue;
        }
        pos += kNameTag.size();
        // The window is one character longer than the longest name, so a quote right after 17
        // characters is still seen. With no quote in it, the name is cut at 17 and marked unsafe.
        const std::string_view window = text.substr(pos, HLX_MAX_PLAYER_NAME + 1);
        const std::size_t quote = window.find('"');
        HLXSettingsEntry entry;
        entry.number = number;
        entry.name = std::string(window.substr(0, std::min(quote, HLX_MAX_PLAYER_NAME)));
        // Only a name that ends in its quote within 17 characters is the whole name.
        entry.safe = quote != std::string_view::npos && CHLXPlayer::IsSafeName(entry.name);
        entries.emplace(number, std::move(entry)); // the first tag of an id wins
    }
    for (auto& [number, entry] : entries) {
        file.m_Entries.push_back(std::move(entry));
    }
    return file;
}

std::string CHLXSettingsFile::Compose(std::uint32_t activePlayer,
                                      const std::vector<std::pair<std::uint32_t, std::string>>& players)
{
    std::string text = "<?xml version=\"1.0\" ?>\n<hlxData>\n";
    text += Format("  <activePlayer id=\"%lu\" />\n  <players>\n", static_cast<unsigned long>(activePlayer));
    for (const auto& [number, name] : players) {
        text += "    <player id=\"" + std::to_string(number) + "\" name=\"" + name + "\" />\n";
    }
    text += "  </players>\n</hlxData>\n";

    // Written as a text file would be on the original platform: every line ends in CR LF.
    std::string out;
    out.reserve(text.size() + 16);
    for (char c : text) {
        if (c == '\n') {
            out += '\r';
        }
        out += c;
    }
    return out;
}
