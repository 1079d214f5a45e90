/*
 * Reads the three story text files into HLXStoryData and checks each record against fixed rules. A
 * file is a series of records: a header line starting with '@' (table name, optional index,
 * key=value pairs), body lines joined with CRLF, and a closing "@end" line; outside records, blank
 * and '#' lines are skipped. CHLXStoryParser::Parse walks the lines, ReadHeader splits each
 * header, and Store hands the record to the checks for that file kind, marking it as seen so that
 * duplicates fail. CheckComplete then reports the first missing record. Journal entries are
 * compared with HLX_JOURNAL_PAGE_LAYOUT, which MakeJournalLayout builds.
 */
#include "story/hlxStoryData.h"

#include "hlxTextLines.h"

#include "kit/Files.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

namespace {

// The unlock level of block b's letter; its two pages sit at entries 13 + 2b and 14 + 2b.
constexpr std::int32_t kLetterLevels[HLX_BLOCKS_COUNT] = {9, 17, 25, 33, 41, 49, 57, 65, 73};
// Journal entry ranges: 1-12 are the opening pages, 13-30 the nine two-page letters, 31-39 one
// fact per block, 40-47 eight notes and 48-51 the ending.
constexpr std::size_t kFirstLetterEntry = 13;
constexpr std::size_t kFirstFactEntry = 31;
constexpr std::size_t kFirstNoteEntry = 40;
constexpr std::size_t kNotes = 8;
constexpr std::size_t kFirstEndingEntry = 48;
// Page numbers advance by 12 per block: block 2's fact page is 18 + 24 = 42 and its letter pages
// are 43 and 44.
constexpr std::int32_t kPagesPerBlock = 12;

// Fills entries 0 through 51 with unlock level, page, left side and font size. A font of 0, as in
// entries 0, 3 and 4, makes StoreJournal accept either 16 or 18.
constexpr std::array<HLXJournalPageLayout, HLX_JOURNAL_ENTRIES> MakeJournalLayout()
{
    std::array<HLXJournalPageLayout, HLX_JOURNAL_ENTRIES> layout{};
    layout[0] = {0, 0, true, 0};
    // Arrival and the legend: six pairs of pages.
    constexpr HLXJournalPageLayout kOpening[12] = {
        {1, 7, true, 18},  {1, 8, false, 18},  {2, 9, true, 0},    {2, 10, false, 0},
        {3, 11, true, 16}, {3, 12, false, 16}, {4, 13, true, 16},  {4, 14, false, 18},
        {6, 15, true, 16}, {6, 16, false, 16}, {10, 21, true, 16}, {10, 22, false, 16},
    };
    for (std::size_t i = 0; i < 12; ++i) {
        layout[1 + i] = kOpening[i];
    }
    // For block 1: letter entries 15 and 16 unlock at level 17 on pages 31 and 32 (left, then
    // right) with font 18; fact entry 32 unlocks at level 15 on page 30, right side, font 16.
    for (std::size_t block = 0; block < HLX_BLOCKS_COUNT; ++block) {
        const auto b = static_cast<std::int32_t>(block);
        layout[kFirstLetterEntry + 2 * block] = {kLetterLevels[block], 19 + kPagesPerBlock * b, true, 18};
        layout[kFirstLetterEntry + 2 * block + 1] = {kLetterLevels[block], 20 + kPagesPerBlock * b, false, 18};
        layout[kFirstFactEntry + block] = {7 + 8 * b, 18 + kPagesPerBlock * b, false, 16};
    }
    // Note n unlocks at level 12 + 8n on page 26 + 12n, so the last note, n = 7, is level 68, page
    // 110.
    for (std::size_t note = 0; note < kNotes; ++note) {
        const auto n = static_cast<std::int32_t>(note);
        layout[kFirstNoteEntry + note] = {12 + 8 * n, 26 + kPagesPerBlock * n, false, 16};
    }
    layout[kFirstEndingEntry] = {74, 115, true, 13};
    layout[kFirstEndingEntry + 1] = {74, 116, false, 13};
    layout[kFirstEndingEntry + 2] = {75, 117, true, 18};
    layout[kFirstEndingEntry + 3] = {75, 118, false, 18};
    return layout;
}

// The openings are tested as prefixes with rfind(x, 0) == 0; those starting with CRLF are met by a
// blank first body line. kLetterClosing is tested as a suffix and keeps its two trailing spaces.
constexpr const char* kJournalOpening = "\r\n  Castle Vozoduda is just ahead. It's the first castle on your right.";
constexpr const char* kLetterOpening = "Dear Grandfather,\r\n\r\n";
constexpr const char* kLetterClosing = "Love,  ";
constexpr const char* kLastPortraitMessageOpening = "Remember this when you have\r\nunlocked Silverpane:";
constexpr const char* kRiddleOpening = "\r\n";

// table is the first word after '@', index is the optional bare second word, and keys holds the
// key=value words in order, repeats included.
struct SHLXRecordHeader {
    std::string table;
    std::optional<std::string> index;
    std::vector<std::pair<std::string, std::string>> keys;
};

class CHLXStoryParser {
public:
    CHLXStoryParser(HLXStoryFile which, const std::string& fileName, HLXStoryData& ref_data)
        : m_which(which), m_fileName(fileName), m_data(ref_data)
    {}

    // Lines are numbered from 1 for messages, and the first fault stops the parse and is returned.
    // A record's body is its lines between the header and @end, joined with CRLF and no trailing
    // break, so the body lines "" and "Hi" become "\r\nHi".
    CHLXResult Parse(std::string_view content)
    {
        std::size_t pos = 0;
        std::size_t lineNumber = 0;
        bool inRecord = false;
        SHLXRecordHeader header;
        std::size_t headerLine = 0;
        std::string text;
        bool firstTextLine = true;
        std::string_view line;
        while (HLXNextTextLine(content, pos, line)) {
            ++lineNumber;
            // Every line, comments included, must hold only bytes 32-126, so a tab or any byte
            // above 127 fails; the message shows the byte as unsigned.
            for (char c : line) {
                if (c < 32 || c > 126) {
                    return Fail(lineNumber, "a character outside printable ASCII (code " +
                                                std::to_string(static_cast<unsigned char>(c)) + ")");
                }
            }
            // Outside a record a '#' line is a comment; inside one it is body text.
            if (!inRecord) {
                if (line.empty() || line[0] == '#') {
                    continue;
                }
                if (line[0] != '@') {
                    return Fail(lineNumber, "text outside a record");
                }
                CHLXResult result = ReadHeader(line, lineNumber, header);
                if (result.IsError()) {
                    return result;
                }
                inRecord = true;
                headerLine = lineNumber;
                text.clear();
                firstTextLine = true;
                continue;
            }
            // Only an exact "@end" closes a record. Any other '@' line inside a record fails
            // below, which catches a forgotten @end.
            if (line == "@end") {
                CHLXResult result = Store(header, headerLine, text);
                if (result.IsError()) {
                    return result;
                }
                inRecord = false;
                continue;
            }
            if (!line.empty() && line[0] == '@') {
                return Fail(lineNumber,
                            "a header inside the record of line " + std::to_string(headerLine) + " (missing @end?)");
            }
            // Blank body lines are kept, so each one adds another CRLF.
            if (!firstTextLine) {
                text += "\r\n";
            }
            text.append(line);
            firstTextLine = false;
        }
        // The unclosed-record error points at the record's header line.
        if (inRecord) {
            return Fail(headerLine, "record not closed by @end");
        }
        return CheckComplete(lineNumber);
    }

private:
    CHLXResult Fail(std::size_t lineNumber, const std::string& fault) const
    {
        CHLXResult failed = HLX_RESULT(HLX_ERR_READ);
        failed.SetFile(m_fileName + " line " + std::to_string(lineNumber) + ": " + fault);
        return failed;
    }

    // Splits the line after the '@' on single spaces and drops the empty words that repeated
    // spaces leave, so "@journal 5 level=9 side=L" gives table journal, index 5 and two keys. Only
    // the word right after the table may lack '='. A key=value word splits at its first '=', so
    // "a=b=c" is key a with value b=c.
    CHLXResult ReadHeader(std::string_view line, std::size_t lineNumber, SHLXRecordHeader& ref_header) const
    {
        ref_header = SHLXRecordHeader{};
        std::vector<std::string> words;
        std::size_t pos = 1;
        while (pos < line.size()) {
            const std::size_t end = std::min(line.find(' ', pos), line.size());
            if (end > pos) {
                words.emplace_back(line.substr(pos, end - pos));
            }
            pos = end + 1;
        }
        if (words.empty()) {
            return Fail(lineNumber, "a header without a table name");
        }
        ref_header.table = words[0];
        for (std::size_t i = 1; i < words.size(); ++i) {
            const std::size_t equals = words[i].find('=');
            if (equals == std::string::npos) {
                if (i != 1) {
                    return Fail(lineNumber, "\"" + words[i] + "\" is not a key=value pair");
                }
                ref_header.index = words[i];
            } else {
                ref_header.keys.emplace_back(words[i].substr(0, equals), words[i].substr(equals + 1));
            }
        }
        return HLX_SUCCESS();
    }

    // Accepts only 1-6 decimal digits: no sign, no spaces and at most 999999, which fits in int32
    // without overflow. Leading zeros are allowed, so "007" is 7.
    static std::optional<std::int32_t> Number(const std::string& text)
    {
        if (text.empty() || text.size() > 6) {
            return std::nullopt;
        }
        std::int32_t value = 0;
        for (char c : text) {
            if (c < '0' || c > '9') {
                return std::nullopt;
            }
            value = value * 10 + (c - '0');
        }
        return value;
    }

    // A missing, non-numeric or too large index all give the same message, which names the allowed
    // range.
    CHLXResult IndexIn(const SHLXRecordHeader& header, std::size_t lineNumber, std::size_t count,
                       std::size_t& ref_index) const
    {
        const std::optional<std::int32_t> index = header.index ? Number(*header.index) : std::nullopt;
        if (!index || static_cast<std::size_t>(*index) >= count) {
            return Fail(lineNumber, "@" + header.table + " needs an index from 0 to " + std::to_string(count - 1));
        }
        ref_index = static_cast<std::size_t>(*index);
        return HLX_SUCCESS();
    }

    CHLXResult NoKeys(const SHLXRecordHeader& header, std::size_t lineNumber) const
    {
        if (!header.keys.empty()) {
            return Fail(lineNumber, "@" + header.table + " takes no key \"" + header.keys[0].first + "\"");
        }
        return HLX_SUCCESS();
    }

    // The limits count bytes of the joined text, CRLFs included, so each line break counts as two.
    CHLXResult CheckLength(const std::string& text, std::size_t limit, std::size_t lineNumber) const
    {
        if (text.empty()) {
            return Fail(lineNumber, "empty text");
        }
        if (text.size() > limit) {
            return Fail(lineNumber,
                        "text of " + std::to_string(text.size()) + " characters, more than " + std::to_string(limit));
        }
        return HLX_SUCCESS();
    }

    // Callers still store the text after a duplicate, so the later record replaces the earlier
    // one, but the returned error ends the parse.
    CHLXResult MarkSeen(std::vector<bool>& ref_seen, std::size_t index, const std::string& what,
                        std::size_t lineNumber) const
    {
        if (ref_seen[index]) {
            return Fail(lineNumber, what + " given twice");
        }
        ref_seen[index] = true;
        return HLX_SUCCESS();
    }

    // Dispatches on both the file kind and the table name, so a table that is valid in another
    // story file fails here as unknown. Checks are chained with KeepFirstError instead of
    // returning early, so the text is stored even when a check fails; only a bad riddle or
    // portrait-message index returns first, because the block index is needed to store anything.
    CHLXResult Store(const SHLXRecordHeader& header, std::size_t lineNumber, const std::string& text)
    {
        // The record's own header text, such as "@riddle 3", names it in messages and duplicate
        // reports.
        const std::string record = "@" + header.table + (header.index ? " " + *header.index : std::string());
        if (m_which == HLXStoryFile::Journal && header.table == "journal") {
            return StoreJournal(header, lineNumber, text, record);
        }
        if (m_which == HLXStoryFile::JournalExtra && header.table == "extra") {
            // An @extra record's index is a name from HLX_JOURNAL_EXTRA_NAMES, and its position in
            // that list picks the slot in extras and in m_seenExtras.
            for (std::size_t i = 0; i < HLX_JOURNAL_EXTRAS; ++i) {
                if (header.index && *header.index == HLX_JOURNAL_EXTRA_NAMES[i]) {
                    CHLXResult result = NoKeys(header, lineNumber);
                    result.KeepFirstError(CheckLength(text, HLX_STORY_MAX_EXTRA_TEXT, lineNumber));
                    result.KeepFirstError(MarkSeen(m_seenExtras, i, record, lineNumber));
                    m_data.extras[i] = text;
                    return result;
                }
            }
            return Fail(lineNumber, "unknown @extra name \"" + header.index.value_or("") + "\"");
        }
        if (m_which == HLXStoryFile::Blocks && (header.table == "riddle" || header.table == "portrait-message")) {
            const bool riddle = header.table == "riddle";
            std::size_t block = 0;
            CHLXResult result = IndexIn(header, lineNumber, HLX_BLOCKS_COUNT, block);
            result.KeepFirstError(NoKeys(header, lineNumber));
            if (result.IsError()) {
                return result;
            }
            result.KeepFirstError(CheckLength(text,
                                              riddle ? HLX_STORY_MAX_RIDDLE_TEXT : HLX_STORY_MAX_PORTRAIT_MESSAGE_TEXT,
                                              lineNumber));
            // A riddle must begin with CRLF, which means its first body line is blank.
            if (riddle && text.rfind(kRiddleOpening, 0) != 0) {
                result.KeepFirstError(Fail(lineNumber, record + " must start with a blank line"));
            }
            // Only the last block's portrait message has a fixed two-line opening.
            if (!riddle && block == HLX_BLOCKS_COUNT - 1 && text.rfind(kLastPortraitMessageOpening, 0) != 0) {
                result.KeepFirstError(Fail(lineNumber, record + " must begin \"Remember this when you have\" / "
                                                                "\"unlocked Silverpane:\""));
            }
            result.KeepFirstError(MarkSeen(riddle ? m_seenRiddles : m_seenPortraitMessages, block, record, lineNumber));
            (riddle ? m_data.riddles : m_data.portraitMessages)[block] = text;
            return result;
        }
        // The cat's name takes no index and no keys; a CR in the joined text means it spanned more
        // than one body line.
        if (m_which == HLXStoryFile::Blocks && header.table == "cat-name") {
            CHLXResult result = NoKeys(header, lineNumber);
            if (header.index) {
                result.KeepFirstError(Fail(lineNumber, "@cat-name takes no index"));
            }
            result.KeepFirstError(CheckLength(text, HLX_STORY_MAX_CAT_NAME, lineNumber));
            if (text.find('\r') != std::string::npos) {
                result.KeepFirstError(Fail(lineNumber, "the cat's name must be one line"));
            }
            if (m_bSeenCatName) {
                result.KeepFirstError(Fail(lineNumber, "@cat-name given twice"));
            }
            m_bSeenCatName = true;
            m_data.catName = text;
            return result;
        }
        return Fail(lineNumber, "unknown table \"@" + header.table + "\" in this file");
    }

    // Keys may come in any order, and a repeated key keeps its last value; side takes L or R and
    // the other keys take a Number. Every entry except 0 must match its layout row exactly, except
    // that a layout font of 0 allows 16 or 18. For example, entry 13 needs level=9 page=19 side=L
    // font=18.
    CHLXResult StoreJournal(const SHLXRecordHeader& header, std::size_t lineNumber, const std::string& text,
                            const std::string& record)
    {
        std::size_t entry = 0;
        CHLXResult result = IndexIn(header, lineNumber, HLX_JOURNAL_ENTRIES, entry);
        if (result.IsError()) {
            return result;
        }
        const HLXJournalPageLayout& layout = HLX_JOURNAL_PAGE_LAYOUT[entry];
        HLXJournalPage page;
        bool haveLevel = false, havePage = false, haveSide = false, haveFont = false;
        for (const auto& [key, value] : header.keys) {
            if (key == "side") {
                if (value != "L" && value != "R") {
                    return Fail(lineNumber, record + ": side must be L or R, not \"" + value + "\"");
                }
                page.bLeftPage = value == "L";
                haveSide = true;
                continue;
            }
            const std::optional<std::int32_t> number = Number(value);
            if (!number) {
                return Fail(lineNumber, record + ": " + key + " is not a number: \"" + value + "\"");
            }
            if (key == "level") {
                page.iUnlockLevel = *number;
                haveLevel = true;
            } else if (key == "page") {
                page.iPage = *number;
                havePage = true;
            } else if (key == "font") {
                page.iFontSize = *number;
                haveFont = true;
            } else {
                return Fail(lineNumber, record + ": unknown key \"" + key + "\"");
            }
        }
        if (!haveLevel || !havePage || !haveSide || !haveFont) {
            return Fail(lineNumber, record + " needs level=, page=, side= and font=");
        }
        const bool fontFits =
            layout.iFontSize != 0 ? page.iFontSize == layout.iFontSize : (page.iFontSize == 16 || page.iFontSize == 18);
        // Entry 0 skips the layout check; its layout row is all zero.
        if (entry != 0 && (page.iUnlockLevel != layout.iUnlockLevel || page.iPage != layout.iPage ||
                           page.bLeftPage != layout.bLeftPage || !fontFits)) {
            return Fail(lineNumber,
                        record + " belongs at level=" + std::to_string(layout.iUnlockLevel) +
                            " page=" + std::to_string(layout.iPage) + " side=" + (layout.bLeftPage ? "L" : "R") +
                            " font=" + (layout.iFontSize != 0 ? std::to_string(layout.iFontSize) : "16 or 18"));
        }
        result.KeepFirstError(CheckLength(text, HLX_STORY_MAX_JOURNAL_TEXT, lineNumber));
        // Entry 1 (page 7) must open with a blank line followed by the arrival line.
        if (entry == 1 && text.rfind(kJournalOpening, 0) != 0) {
            result.KeepFirstError(Fail(lineNumber, record + " (page 7) must begin with the arrival line \"  Castle "
                                                            "Vozoduda is just ahead...\" after a blank line"));
        }
        // Within entries 13-30, an even offset from 13 is a letter's left page, which must open
        // with "Dear Grandfather," and a blank line. An odd offset is its right page, which must
        // end with "Love," and two spaces.
        if (entry >= kFirstLetterEntry && entry < kFirstFactEntry) {
            const bool left = (entry - kFirstLetterEntry) % 2 == 0;
            if (left && text.rfind(kLetterOpening, 0) != 0) {
                result.KeepFirstError(
                    Fail(lineNumber, record + ": a letter begins \"Dear Grandfather,\" and a blank line"));
            }
            const std::string closing = kLetterClosing;
            if (!left && (text.size() < closing.size() ||
                          text.compare(text.size() - closing.size(), closing.size(), closing) != 0)) {
                result.KeepFirstError(Fail(lineNumber, record + ": a letter's second page ends with \"Love,  \""));
            }
        }
        result.KeepFirstError(MarkSeen(m_seenJournal, entry, record, lineNumber));
        page.text = text;
        m_data.journal[entry] = page;
        return result;
    }

    // lineNumber is the file's last line, so a missing record is reported at the end of the file,
    // and within each table only the lowest missing index is named.
    CHLXResult CheckComplete(std::size_t lineNumber) const
    {
        auto missing = [&](const std::vector<bool>& seen, std::size_t from, const std::string& table) {
            for (std::size_t i = from; i < seen.size(); ++i) {
                if (!seen[i]) {
                    return Fail(lineNumber, "missing record @" + table + " " + std::to_string(i));
                }
            }
            return HLX_SUCCESS();
        };
        switch (m_which) {
        case HLXStoryFile::Journal:
            return missing(m_seenJournal, 1, "journal"); // entry 0 is the blank placeholder
        case HLXStoryFile::JournalExtra:
            for (std::size_t i = 0; i < HLX_JOURNAL_EXTRAS; ++i) {
                if (!m_seenExtras[i]) {
                    return Fail(lineNumber, std::string("missing record @extra ") + HLX_JOURNAL_EXTRA_NAMES[i]);
                }
            }
            return HLX_SUCCESS();
        case HLXStoryFile::Blocks: {
            CHLXResult result = missing(m_seenRiddles, 0, "riddle");
            result.KeepFirstError(missing(m_seenPortraitMessages, 0, "portrait-message"));
            if (!m_bSeenCatName) {
                result.KeepFirstError(Fail(lineNumber, "missing record @cat-name"));
            }
            return result;
        }
        }
        return HLX_SUCCESS();
    }

    HLXStoryFile m_which;
    // Holds a reference to the caller's name; the parser lives only inside HLXParseStoryFile,
    // while that string exists.
    const std::string& m_fileName;
    HLXStoryData& m_data;
    // One flag per slot, set by MarkSeen and read by CheckComplete; the single cat name uses
    // m_bSeenCatName instead.
    std::vector<bool> m_seenJournal = std::vector<bool>(HLX_JOURNAL_ENTRIES, false);
    std::vector<bool> m_seenExtras = std::vector<bool>(HLX_JOURNAL_EXTRAS, false);
    std::vector<bool> m_seenRiddles = std::vector<bool>(HLX_BLOCKS_COUNT, false);
    std::vector<bool> m_seenPortraitMessages = std::vector<bool>(HLX_BLOCKS_COUNT, false);
    bool m_bSeenCatName = false;
};

} // namespace

const std::array<HLXJournalPageLayout, HLX_JOURNAL_ENTRIES> HLX_JOURNAL_PAGE_LAYOUT = MakeJournalLayout();

// Slot i of HLXStoryData::extras holds the record whose @extra name is entry i here.
const std::array<const char*, HLX_JOURNAL_EXTRAS> HLX_JOURNAL_EXTRA_NAMES = {
    "position2-left", "position4-left",  "position7-left", "page8-chapter-end",
    "credits-1-left", "credits-1-right", "credits0-left",  "credits0-right",
};

// The journal's entry 0 gets a one-space page before parsing because CheckComplete never asks for
// it; a @journal 0 record would replace it.
CHLXResult HLXParseStoryFile(std::string_view content, HLXStoryFile which, const std::string& fileName,
                             HLXStoryData& ref_data)
{
    if (which == HLXStoryFile::Journal) {
        ref_data.journal[0] = HLXJournalPage{0, 0, true, 0, " "};
    }
    CHLXStoryParser parser(which, fileName, ref_data);
    return parser.Parse(content);
}

// Reads the journal, extra and blocks files in that order, each one whole and in binary mode, so
// line breaks reach HLXNextTextLine unchanged. The first open or parse error is returned at once,
// and ref_data keeps whatever the earlier files and records stored.
CHLXResult HLXLoadStoryData(HLXStoryData& ref_data)
{
    constexpr std::pair<const char*, HLXStoryFile> kFiles[] = {
        {HLX_STORY_JOURNAL_FILE, HLXStoryFile::Journal},
        {HLX_STORY_JOURNAL_EXTRA_FILE, HLXStoryFile::JournalExtra},
        {HLX_STORY_BLOCKS_FILE, HLXStoryFile::Blocks},
    };
    for (const auto& [name, which] : kFiles) {
        std::ifstream in(kit::Files::resolve(name), std::ios::binary);
        if (!in) {
            CHLXResult failed = HLX_RESULT(HLX_ERR_FILE_OPEN);
            failed.SetFile(std::string(name) + ": cannot be opened");
            return failed;
        }
        const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        CHLXResult result = HLXParseStoryFile(content, which, name, ref_data);
        if (result.IsError()) {
            return result;
        }
    }
    return HLX_SUCCESS();
}
