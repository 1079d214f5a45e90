/*
 * Decides, for each side of a journal page, where its text comes from and which number is printed
 * at its foot. Both side lookups start in BeginLookup, which handles the ending pages, the empty
 * first positions of later chapters, the pages moved under S, and the page table. Only when none
 * of those answers does the side's switch on the page's chapter position pick a text, and
 * HLXJournalComputedPageNumber derive the number. The table arrives as a callable;
 * HLXStoryJournalTableLookup builds one over the story's layout. The file also signs letters with
 * the player's name and formats the portrait message page.
 */
#include "rules/hlxJournalPages.h"

#include "story/hlxStoryData.h"

namespace {

// The page modulo 8 selects a page's role within its chapter, while each chapter takes twelve
// printed numbers.
constexpr std::int32_t kPagesPerChapter = 8;
constexpr std::int32_t kPrintedPagesPerChapter = 12;
// Past this page a chapter's first page (k = 1) stays empty.
constexpr std::int32_t kLastPageWithFirstPosition = 16;
constexpr std::int32_t kChapterEndPage = 8;
// Under S the first chapter moves its pages 6 and 7 on to 7 and 9 (6 shows the portrait).
constexpr std::int32_t kPortraitPage = 6;
constexpr std::int32_t kMovedPageSix = 7;
constexpr std::int32_t kMovedPageSeven = 9;
constexpr std::int32_t kMovedPageRaise = 2;
// Printed numbers above these lose 2 each, tested from the highest down on the reduced number.
constexpr std::int32_t kPrintedThresholds[] = {116, 104, 92, 80, 68, 56, 44, 32};
constexpr std::int32_t kLaterChaptersFrom = 19;
constexpr std::int32_t kLaterChaptersShift = 4;
constexpr std::int32_t kChapterEndPictureLeft = 13;
constexpr std::int32_t kFirstChapterShift = 6;
constexpr std::int32_t kFirstChapterFrom = 7;
constexpr std::int32_t kFirstChapterLeftTo = 17;
constexpr std::int32_t kFirstChapterRightTo = 18;
constexpr std::size_t kSignatureWindow = 8;

// page is the page actually read, and raise is added to its table number or its computed number: 2
// for a moved page, 0 otherwise.
struct Looked {
    std::int32_t page;
    std::int32_t raise;
};

// Under S (and not plain text) pages 7 and 9 read the first chapter's pages 6 and 7.
Looked LookedUpPage(std::int32_t page, bool plainText, bool riddleFlag)
{
    // For example, with S on and plain text off, page 7 reads 6 and page 9 reads 7, each raised by
    // 2. Every other page reads itself.
    if (riddleFlag && !plainText) {
        if (page == kMovedPageSix) {
            return {kPortraitPage, kMovedPageRaise};
        }
        if (page == kMovedPageSeven) {
            return {kMovedPageSix, kMovedPageRaise};
        }
    }
    return {page, 0};
}

bool IsEndingPage(std::int32_t page) { return page >= HLX_JOURNAL_FIRST_ENDING_PAGE; }

bool IsEmptyFirstPosition(std::int32_t page, bool plainText)
{
    // Plain text must be off. For example, page 17 (17 % 8 == 1) is empty, while page 9 is not,
    // because it lies below 16.
    return page > kLastPageWithFirstPosition && page % kPagesPerChapter == 1 && !plainText;
}

// The ending and the family tree read the page table only.
HLXJournalPageLookup EndingPage(std::int32_t page, bool leftSide, const HLXJournalTableLookup& table)
{
    HLXJournalPageLookup out;
    out.iTablePage = page;
    // Pages 74 and 75 take their table entry if there is one. Page 76 and beyond keep eText None
    // and no printed number.
    if (page <= HLX_JOURNAL_LAST_ENDING_PAGE) {
        if (const auto number = table(page, leftSide)) {
            out.eText = HLXJournalText::PageTable;
            out.iPrintedNumber = *number;
        }
    }
    return out;
}

struct Lookup {
    HLXJournalPageLookup out;
    Looked looked;
    bool bDone; // `out` is the answer: the ending, an empty first position or a table entry
};

// What both sides share: the ending, the empty first positions and the page table. The left page
// of the portrait spread and a riddle page's verse keep the table's text out.
Lookup BeginLookup(std::int32_t page, bool plainText, bool riddleFlag, bool leftSide,
                   const HLXJournalTableLookup& table)
{
    if (IsEndingPage(page)) {
        return {EndingPage(page, leftSide, table), {page, 0}, true};
    }
    Lookup lookup{{}, LookedUpPage(page, plainText, riddleFlag), false};
    lookup.out.iTablePage = lookup.looked.page;
    // This stops before the table is read, leaving eText None and the printed number 0.
    if (IsEmptyFirstPosition(page, plainText)) {
        lookup.bDone = true;
        return lookup;
    }
    // On the left, only the portrait page read at its own number 6 skips the table. On the right,
    // every position-3 page skips it so that its riddle verse shows.
    const bool tableSkipped = leftSide ? page == kPortraitPage && riddleFlag && !plainText
                                       : lookup.looked.page % kPagesPerChapter == 3 && !plainText;
    if (!tableSkipped) {
        if (const auto number = table(lookup.looked.page, leftSide)) {
            lookup.out.eText = HLXJournalText::PageTable;
            lookup.out.iPrintedNumber = *number + lookup.looked.raise;
            lookup.bDone = true;
        }
    }
    return lookup;
}

} // namespace

std::int32_t HLXJournalComputedPageNumber(std::int32_t iLookedUpPage, bool bLeftSide, bool bRiddleFlag,
                                          std::int32_t iRaise, bool bPlainText)
{
    const std::int32_t c = iLookedUpPage % kPagesPerChapter;
    const bool chapterEndPicture = iLookedUpPage == kChapterEndPage && !bPlainText;
    std::int32_t number = 0;
    // Positions 0, 1 and 5, and the left page of position 6 without S, start from 0. For example,
    // left page 4 gives 0*12 + 8 + 5 = 13, and the first-chapter shift below turns that into 7;
    // right page 4 gives 14, then 8.
    if (c != 0 && c != 1 && c != 5 && !(bLeftSide && c == 6 && !bRiddleFlag)) {
        number = (iLookedUpPage / kPagesPerChapter) * kPrintedPagesPerChapter + 2 * c + (c < 5 ? 5 : 3) +
                 (bLeftSide ? 0 : 1) + iRaise;
    }
    // Each threshold is tested on the already reduced number, so a number can lose 2 several
    // times: 50 becomes 48, and 118 drops by 2 at every threshold, down to 102.
    for (const std::int32_t threshold : kPrintedThresholds) {
        if (number > threshold) {
            number -= 2;
        }
    }
    if (number >= kLaterChaptersFrom) {
        number -= kLaterChaptersShift;
    } else if (chapterEndPicture) {
        // Page 8 has no computed number (position 0), so it gets 13 on the left and 14 on the
        // right.
        number = bLeftSide ? kChapterEndPictureLeft : kChapterEndPictureLeft + 1;
    } else if (number >= kFirstChapterFrom && number <= (bLeftSide ? kFirstChapterLeftTo : kFirstChapterRightTo)) {
        number -= kFirstChapterShift;
    }
    // Any result below 1 comes back as 0, meaning nothing is printed.
    return number >= 1 ? number : 0;
}

HLXJournalPageLookup HLXLookUpLeftJournalPage(std::int32_t iPage, bool bPlainText, bool bRiddleFlag,
                                              const HLXJournalTableLookup& table)
{
    Lookup lookup = BeginLookup(iPage, bPlainText, bRiddleFlag, true, table);
    HLXJournalPageLookup& out = lookup.out;
    if (lookup.bDone) {
        return out;
    }
    const std::int32_t page = lookup.looked.page;
    switch (page % kPagesPerChapter) {
    case 3:
        out.eText = HLXJournalText::RiddleHeading;
        break;
    case 4:
        out.eText = HLXJournalText::PositionFourText;
        break;
    case 7:
        out.eText = HLXJournalText::PositionSevenText;
        break;
    case 2:
        if (!bPlainText) {
            out.eText = HLXJournalText::RiddleSolvedText;
        }
        break;
    case 0:
        if (page == kChapterEndPage && !bPlainText) {
            out.eText = HLXJournalText::ChapterEndText;
        }
        break;
    case 6:
        // A page read in place of another never becomes the portrait page.
        out.bPortraitPage = bRiddleFlag && !bPlainText && page == iPage;
        break;
    default:
        break;
    }
    // The number is computed even when eText stays None.
    out.iPrintedNumber = HLXJournalComputedPageNumber(page, true, bRiddleFlag, lookup.looked.raise, bPlainText);
    return out;
}

HLXJournalPageLookup HLXLookUpRightJournalPage(std::int32_t iPage, bool bPlainText, bool bRiddleFlag,
                                               const HLXJournalTableLookup& table)
{
    Lookup lookup = BeginLookup(iPage, bPlainText, bRiddleFlag, false, table);
    HLXJournalPageLookup& out = lookup.out;
    if (lookup.bDone) {
        return out;
    }
    const std::int32_t page = lookup.looked.page;
    const std::int32_t k = page % kPagesPerChapter;
    switch (k) {
    case 3:
        out.eText = HLXJournalText::RiddleVerse;
        // For example, page 11 gives chapter (11-2)/8 = 1, and page 3 gives chapter 0.
        out.iChapter = (page - 2) / kPagesPerChapter;
        break;
    case 4:
    case 7:
        out.eText = HLXJournalText::QuestionMark;
        break;
    case 0:
    case 2:
        // Position 2 shows a picture whenever plain text is off; position 0 only on page 8.
        if (!bPlainText && (k == 2 || page == kChapterEndPage)) {
            out.eText = HLXJournalText::Picture;
        }
        break;
    default:
        break;
    }
    out.iPrintedNumber = HLXJournalComputedPageNumber(page, false, bRiddleFlag, lookup.looked.raise, bPlainText);
    return out;
}

HLXJournalTableLookup HLXStoryJournalTableLookup()
{
    // Answers the first layout entry in table order whose unlock level equals the page on the
    // matching side. The lambda captures nothing.
    return [](std::int32_t page, bool leftSide) -> std::optional<std::int32_t> {
        // Entry 0 is the blank placeholder of no page.
        for (std::size_t entry = 1; entry < HLX_JOURNAL_PAGE_LAYOUT.size(); ++entry) {
            const HLXJournalPageLayout& layout = HLX_JOURNAL_PAGE_LAYOUT[entry];
            if (layout.iUnlockLevel == page && layout.bLeftPage == leftSide) {
                return layout.iPage;
            }
        }
        return std::nullopt;
    };
}

bool HLXPageBeforeLevelRiddleFlag(std::int32_t iLevel, const std::function<bool(std::int32_t)>& portraitFoundAtLevel)
{
    // Every level from 8 on has S; below 8 the callback alone decides.
    return iLevel >= kPagesPerChapter || portraitFoundAtLevel(iLevel);
}

bool HLXIsLetterSignedLove(std::string_view text)
{
    // A text of 8 characters or fewer never counts as signed.
    if (text.size() <= kSignatureWindow) {
        return false;
    }
    // Only the last 8 characters are searched: "Love, Jo" fits the window, while a longer name
    // pushes the signature out of it.
    return text.substr(text.size() - kSignatureWindow).find(HLX_JOURNAL_LETTER_SIGNATURE) != std::string_view::npos;
}

std::string HLXSignLetterWithPlayerName(std::string_view text, std::string_view playerName)
{
    std::string out(text);
    if (HLXIsLetterSignedLove(text)) {
        // The name is appended straight after the text, with no separator added.
        out += playerName;
    }
    return out;
}

std::string HLXJournalPortraitMessagePage(std::string_view subject, std::string_view message)
{
    std::string out = "The message found behind the portrait of ";
    out += subject;
    // A blank line (CRLF) follows the heading, and the message is wrapped in double quotes.
    out += ":\r\n\r\n\"";
    out += message;
    out += '"';
    return out;
}
