/*
 * Converts between a hidden-object UID and the name stem of its sprite file, in both directions.
 * The leading digit (uid / 100000000) picks the text layout. Groups 1 to 8 append the sub-version
 * letter 'a' to 'h'. Group 9 marks clip art: its last digit holds the letter and its text gets a
 * '_'. A UID under 100000000 is plain digits. Reading a name rebuilds that same digit layout as
 * text and then parses it.
 */
#include "hlxHiddenObjectUID.h"

#include <cctype>
#include <string_view>

CHLXResult ConvertHLXHiddenObjectUIDToString(HLXHiddenObjectUID uid, std::string& ref_text)
{
    if (uid == 0) {
        ref_text = "0";
        return HLX_RESULT(HLX_ERR_UID_INVALID);
    }
    std::uint32_t subVersion = 0;
    bool clipArt = false;
    // Example: 312345678 has group 3, which leaves 12345678 with sub-version 3, giving
    // "12345678c".
    if (uid >= HLX_UID_GROUP_DIVISOR) {
        const std::uint32_t group = uid / HLX_UID_GROUP_DIVISOR;
        uid %= HLX_UID_GROUP_DIVISOR;
        if (group == HLX_UID_CLIP_ART_GROUP) {
            clipArt = true;
            subVersion = uid % 10;
            uid /= 10;
        } else if (group > HLX_UID_CLIP_ART_GROUP) {
            ref_text = "0";
            return HLX_RESULT(HLX_ERR_UID_INVALID);
        } else {
            subVersion = group;
        }
    }
    std::string text = std::to_string(uid);
    if (clipArt) {
        // After the division a clip-art number has at most seven digits. Seven digits become
        // "1234_567". Shorter numbers get "0000_" and zero-padding to three digits, so 48 gives
        // "0000_048".
        if (text.size() > 6) {
            text.insert(4, "_");
        } else {
            text = "0000_" + std::string(text.size() < 3 ? 3 - text.size() : 0, '0') + text;
        }
    }
    // Sub-versions 0 and 9, which only clip art can have, add no letter.
    if (subVersion >= 1 && subVersion <= 8) {
        text += static_cast<char>('a' + subVersion - 1);
    }
    ref_text = text;
    return HLX_SUCCESS();
}

namespace {

bool IsSubVersionLetter(char c) { return c >= 'a' && c <= 'h'; }

// Reads leading decimal digits, stopping at the first other character. A code too long for 32
// bits (clip-art names with four or more digits after the '_') names no object: 0.
std::uint32_t ReadLeadingDecimal(std::string_view code)
{
    std::uint64_t value = 0;
    for (char c : code) {
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            break;
        }
        value = value * 10u + static_cast<std::uint64_t>(c - '0');
        if (value > 0xFFFFFFFFu) {
            return 0;
        }
    }
    return static_cast<std::uint32_t>(value);
}

} // namespace

CHLXResult ConvertHliFilenameUIDToHLXHiddenObjectUID(const char* filePath, HLXHiddenObjectUID& ref_uid)
{
    ref_uid = 0;
    if (filePath == nullptr) {
        return HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
    }
    std::string_view path(filePath);
    path = path.substr(0, HLX_UID_MAX_PATH_LENGTH);
    // Game paths use backslashes; native paths handed in by tools use '/'.
    const std::size_t slash = path.find_last_of("\\/");
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (name.empty() || !std::isdigit(static_cast<unsigned char>(name[0]))) {
        return HLX_SUCCESS();
    }

    std::string collected;
    char mark = '\0';
    bool clipArt = false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '.') {
            mark = collected.empty() ? '\0' : collected.back();
            break;
        }
        if (c == '_') {
            // Only an '_' within the first five characters marks clip art, and it is dropped. A
            // later '_' ends the code as '.' does, with the last collected character as the mark.
            if (i <= HLX_UID_CLIP_ART_MARK_LAST_POSITION) {
                clipArt = true;
                continue;
            }
            mark = collected.empty() ? '\0' : collected.back();
            break;
        }
        // The position counts the whole name, the clip-art '_' included. A name still running at
        // its tenth character loses its mark and keeps what was collected.
        if (i >= HLX_UID_MAX_COLLECTED_CHARACTERS) {
            mark = '\0';
            break;
        }
        collected += c;
    }

    // Example: "0000_048h" gives "9" + "0000048h", with 'h' turned into '8', so 900000488. "123a"
    // puts 'a' -> '1' ahead of "00000123", giving 100000123. A clip-art name with no letter gets a
    // final 0.
    std::string code;
    if (clipArt) {
        code = "9" + collected;
        if (IsSubVersionLetter(mark)) {
            code.back() = static_cast<char>('1' + (mark - 'a'));
        } else if (mark < 'a') {
            code += '0';
        }
    } else if (IsSubVersionLetter(mark)) {
        std::string digits = collected.substr(0, collected.size() - 1);
        if (digits.size() < 8) {
            digits.insert(0, 8 - digits.size(), '0');
        }
        code = std::string(1, static_cast<char>('1' + (mark - 'a'))) + digits;
    } else {
        code = collected;
    }
    // A letter still left in the code ends the number here.
    ref_uid = ReadLeadingDecimal(code);
    return HLX_SUCCESS();
}
