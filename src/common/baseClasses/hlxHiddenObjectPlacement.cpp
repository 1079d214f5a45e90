/*
 * Reads hidden-object placement files. HLXSplitHlhodFile cuts a file's text into numbered object
 * lines, skipping comment lines and failing on a blank one. HLXReadHiddenObjectPlacementLine then
 * parses one such line into a sprite's location, base pose, tint, flags, name slice and optional
 * values. A line cursor reads integers (decimal or x-prefixed hex, saturated) and floats in a
 * fixed field order, so a short line leaves later fields at 0. File bits become special flags
 * through a fixed table, and counted kinds are tallied in caller-owned counters.
 */
#include "hlxHiddenObjectPlacement.h"

#include "chlxSprite.h"
#include "hlxTextLines.h"

#include <charconv>
#include <cstdlib>
#include <utility>

namespace {

struct SHLXFlagBit {
    std::uint32_t uiFileBit;
    std::uint32_t uiSpecialFlag;
};
// Each listed file bit that is set adds its partner special flag, and bits not listed add nothing.
constexpr SHLXFlagBit kFlagBits[] = {
    {0x2u, 0x8u},
    {0x8u, 0x20u},
    {0x10u, 0x40u},
    {0x20u, 0x80u},
    {0x40u, 0x800u},
    {0x80u, 0x1000u},
    {0x100u, 0x2000u},
    {0x200u, 0x4000u},
    {0x400u, 0x8000u},
    {0x800u, 0x10000u},
    {0x1000u, 0x20000u},
    {0x2000u, 0x40000u},
    {0x4000u, 0x80000u},
    {0x8000u, 0x100000u},
    {0x10000u, 0x200000u},
    {0x20000u, 0x400000u},
    {0x40000u, 0x4000000u},
    {0x80000u, 0x8000000u},
    {0x100000u, 0x10000000u},
    {0x200000u, 0x20000000u},
    {0x400000u, 0x40000000u},
    {0x800000u, 0x80000000u},
};

// A saturated value keeps huge numbers from overflowing; the file's values are far smaller.
constexpr std::int64_t kIntegerLimit = 0xFFFFFFFFll;

// A comma separates values but does not end a token. So in "12a,5" the ",5" is skipped along with
// the rest of the token.
bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r'; }
bool EndsToken(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Only uppercase A to F count, so "xff" falls to the decimal path and reads as 0 with mark 'x'.
int HexDigit(char c)
{
    if (IsDigit(c)) {
        return c - '0';
    }
    return (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
}

// A cursor over one line. Every read moves over the rest of its token.
class CHLXPlacementLineCursor {
public:
    explicit CHLXPlacementLineCursor(std::string_view line) : m_line(line) {}

    // Decimal with an optional sign, or "x" and hexadecimal digits. Answers the token's mark: the
    // first character after the number that is neither a digit nor '.' (0 when none).
    std::int64_t ReadInteger(char& ref_mark)
    {
        SkipSeparators();
        std::int64_t value = 0;
        // Hex needs an x followed directly by a hex digit; otherwise the token is read as decimal.
        if (At() == 'x' && HexDigit(At(1)) >= 0) {
            ++m_pos;
            for (int digit = HexDigit(At()); digit >= 0; digit = HexDigit(At())) {
                // Values are capped at 0xFFFFFFFF. A negative decimal is negated after capping, so
                // its low bound is −0xFFFFFFFF.
                value = Saturate(value * 16 + digit);
                ++m_pos;
            }
        } else {
            bool negative = false;
            if (At() == '-' || At() == '+') {
                negative = At() == '-';
                ++m_pos;
            }
            while (IsDigit(At())) {
                value = Saturate(value * 10 + (At() - '0'));
                ++m_pos;
            }
            value = negative ? -value : value;
        }
        // Example: "7s" gives 7 with mark 's'. "3.5" gives 3 with mark 0, since '.' and digits
        // never set the mark.
        ref_mark = SkipRestOfToken();
        return value;
    }

    float ReadFloat()
    {
        SkipSeparators();
        const std::size_t start = m_pos;
        std::size_t end = start;
        if (end < m_line.size() && (m_line[end] == '-' || m_line[end] == '+')) {
            ++end;
        }
        const std::size_t digitsStart = end;
        while (end < m_line.size() && IsDigit(m_line[end])) {
            ++end;
        }
        if (end < m_line.size() && m_line[end] == '.') {
            ++end;
            while (end < m_line.size() && IsDigit(m_line[end])) {
                ++end;
            }
        }
        // A lone '.' is not a number, so the value stays 0 and the token is skipped.
        const bool hasDigits = end > digitsStart && !(end == digitsStart + 1 && m_line[digitsStart] == '.');
        // An exponent is taken only if a digit follows it. "2e" stops before the e, which
        // SkipRestOfToken then skips.
        if (hasDigits && end < m_line.size() && (m_line[end] == 'e' || m_line[end] == 'E')) {
            std::size_t exponent = end + 1;
            if (exponent < m_line.size() && (m_line[exponent] == '-' || m_line[exponent] == '+')) {
                ++exponent;
            }
            if (exponent < m_line.size() && IsDigit(m_line[exponent])) {
                while (exponent < m_line.size() && IsDigit(m_line[exponent])) {
                    ++exponent;
                }
                end = exponent;
            }
        }
        float value = 0.0f;
        if (hasDigits) {
            // from_chars takes no '+'; an out-of-range number leaves the value at 0.
            const std::size_t from = m_line[start] == '+' ? start + 1 : start;
            float parsed = 0.0f;
            const auto [ptr, error] = std::from_chars(m_line.data() + from, m_line.data() + end, parsed);
            // A parse is kept only if it consumes the whole scanned span.
            if (error == std::errc() && ptr == m_line.data() + end) {
                value = parsed;
            }
        }
        m_pos = end;
        SkipRestOfToken();
        return value;
    }

private:
    char At(std::size_t ahead = 0) const { return m_pos + ahead < m_line.size() ? m_line[m_pos + ahead] : '\0'; }
    static std::int64_t Saturate(std::int64_t value) { return value > kIntegerLimit ? kIntegerLimit : value; }
    void SkipSeparators()
    {
        while (m_pos < m_line.size() && IsSeparator(m_line[m_pos])) {
            ++m_pos;
        }
    }
    char SkipRestOfToken()
    {
        char mark = 0;
        while (m_pos < m_line.size() && !EndsToken(m_line[m_pos])) {
            if (mark == 0 && !IsDigit(m_line[m_pos]) && m_line[m_pos] != '.') {
                mark = m_line[m_pos];
            }
            ++m_pos;
        }
        return mark;
    }

    std::string_view m_line;
    std::size_t m_pos = 0;
};

} // namespace

std::uint32_t HLXSpecialFlagsFromHlhodBits(std::uint32_t uiFileBits)
{
    std::uint32_t special = 0;
    for (const SHLXFlagBit& bit : kFlagBits) {
        if ((uiFileBits & bit.uiFileBit) != 0) {
            special |= bit.uiSpecialFlag;
        }
    }
    return special;
}

// Fields are read in this order: UID (whose mark can ask for strict hit testing), x, y, z, scale,
// rotation, red, green, blue, opacity, file bits, name start and length, then three values if the
// values bit is set.
CHLXResult HLXReadHiddenObjectPlacementLine(std::string_view line, CHLXSprite2D& ref_sprite, bool bFreshSprite,
                                            HLXSpecialObjectCounters& ref_counters, float& ref_fZ,
                                            bool& ref_bStrictMark)
{
    ref_bStrictMark = false;
    // A reused sprite must already be valid, while a fresh one need not be.
    if (line.empty() || (!bFreshSprite && !ref_sprite.IsValid())) {
        return HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
    }
    CHLXPlacementLineCursor cursor(line);
    char mark = 0;
    ref_sprite.m_hiddenObjectUID = static_cast<std::uint32_t>(cursor.ReadInteger(mark));
    ref_bStrictMark = mark == HLX_HLHOD_STRICT_MARK;

    ref_sprite.m_currentLocation.m_fX = cursor.ReadFloat();
    ref_sprite.m_currentLocation.m_fY = cursor.ReadFloat();
    ref_sprite.m_currentLocation.m_fZ = cursor.ReadFloat();
    ref_fZ = ref_sprite.m_currentLocation.m_fZ;
    ref_sprite.m_fBaseScaleFactor = cursor.ReadFloat();
    ref_sprite.m_fBaseRotationCCWAboutZInDegrees = cursor.ReadFloat();
    ref_sprite.m_fBaseTintFactorRed0to1 = cursor.ReadFloat();
    ref_sprite.m_fBaseTintFactorGreen0to1 = cursor.ReadFloat();
    ref_sprite.m_fBaseTintFactorBlue0to1 = cursor.ReadFloat();
    ref_sprite.m_fBaseOpacityLevel0to1 = cursor.ReadFloat();

    const auto fileBits = static_cast<std::uint32_t>(cursor.ReadInteger(mark));
    if ((fileBits & HLX_HLHOD_BIT_MIRRORED) != 0) {
        ref_sprite.m_ucFlagsB |= HLX_FLAG_B_MIRROR_HORIZONTAL;
    } else {
        ref_sprite.m_ucFlagsB &= static_cast<std::uint8_t>(~HLX_FLAG_B_MIRROR_HORIZONTAL);
    }
    // Flag byte A's placement bit is the strict hit test: only fully opaque pixels count.
    if ((fileBits & HLX_HLHOD_BIT_STRICT_HIT_TEST) != 0 || ref_bStrictMark) {
        ref_sprite.m_ucFlagsA |= HLX_FLAG_A_PLACEMENT_BIT;
    } else {
        ref_sprite.m_ucFlagsA &= static_cast<std::uint8_t>(~HLX_FLAG_A_PLACEMENT_BIT);
    }
    // Special flags are OR-ed in and never cleared, so flags from an earlier read of the same
    // sprite remain.
    ref_sprite.m_uiSpecialFlags |= HLXSpecialFlagsFromHlhodBits(fileBits);
    if ((ref_sprite.m_uiSpecialFlags & HLX_SPECIAL_FLAG_COUNTED_KINDS) != 0) {
        // The kind index comes from the special flags' index field, so the counters must cover
        // every index the mask allows.
        ++ref_counters[(ref_sprite.m_uiSpecialFlags >> HLX_SPECIAL_FLAG_INDEX_SHIFT) & HLX_SPECIAL_FLAG_INDEX_MASK];
    }

    // A start past the name is ignored; a negative one as well (it would name no character).
    const std::int64_t start = cursor.ReadInteger(mark);
    const std::int64_t length = cursor.ReadInteger(mark);
    // Example with limit L: start 5 and length 100 show min(100, L − 5). Start −3 leaves the first
    // character unchanged, but the length is still computed from 0.
    if (start >= 0 && start < HLX_HLHOD_NAME_PART_LIMIT) {
        ref_sprite.m_uiNameFirstShownCharacter = static_cast<std::uint32_t>(start);
    }
    std::int64_t shown = 0;
    // A length of 0 or less, or a start at or past the limit, shows nothing.
    if (start < HLX_HLHOD_NAME_PART_LIMIT && length > 0) {
        const std::int64_t from = start < 0 ? 0 : start;
        shown = length < HLX_HLHOD_NAME_PART_LIMIT - from ? length : HLX_HLHOD_NAME_PART_LIMIT - from;
    }
    ref_sprite.m_uiNameShownLength = static_cast<std::uint32_t>(shown);

    if ((fileBits & HLX_HLHOD_BIT_PLACEMENT_VALUES) != 0) {
        ref_sprite.m_iPlacementValue1 = static_cast<std::int32_t>(cursor.ReadInteger(mark));
        ref_sprite.m_iPlacementValue2 = static_cast<std::int32_t>(cursor.ReadInteger(mark));
        ref_sprite.m_iPlacementValue3 = static_cast<std::int32_t>(cursor.ReadInteger(mark));
    }
    return HLX_SUCCESS();
}

std::string HLXHlhodFilePath(std::uint32_t uiNumber)
{
    return std::string(HLX_HLHOD_FOLDER) + std::to_string(uiNumber) + HLX_HLHOD_EXTENSION;
}

CHLXResult HLXSplitHlhodFile(std::string_view content, const std::string& fileName,
                             std::vector<HLXHlhodObjectLine>& ref_lines, bool& ref_bCommentRunTooLong)
{
    // ref_lines is appended to, not cleared.
    ref_bCommentRunTooLong = false;
    std::size_t commentRun = 0;
    std::size_t lineNumber = 0;
    std::size_t pos = 0;
    std::string_view line;
    while (HLXNextTextLine(content, pos, line)) {
        ++lineNumber;
        // A run of comments reaching the maximum sets the flag, but splitting continues.
        if (line.substr(0, 2) == HLX_HLHOD_COMMENT_MARK) {
            if (++commentRun >= HLX_HLHOD_MAX_CONSECUTIVE_COMMENTS) {
                ref_bCommentRunTooLong = true;
            }
            continue;
        }
        commentRun = 0;
        // A blank line stops the split with an error naming the file and the 1-based line. Lines
        // already added stay in ref_lines.
        if (line.empty()) {
            CHLXResult failed = HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
            failed.SetFile(fileName + " line " + std::to_string(lineNumber) + ": empty line");
            return failed;
        }
        // The stored number counts comment lines too, so it matches the line's place in the file.
        ref_lines.push_back({lineNumber, std::string(line)});
    }
    return HLX_SUCCESS();
}
