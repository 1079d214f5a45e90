#include "rules/hlxJournalSpread.h"

#include "rules/hlxBlockRules.h"

#include <algorithm>

namespace {
// The chapter's levels whose portrait decides S: positions 3 to 8.
constexpr std::int32_t kFirstPortraitPosition = 3;
} // namespace

bool HLXJournalRiddleFlag(std::int32_t iPage, const std::function<bool(std::int32_t)>& portraitFoundAtLevel)
{
    if (iPage >= HLX_JOURNAL_RIDDLE_FLAG_ALWAYS_FROM) {
        return true;
    }
    const std::int32_t chapterStart = HLX_LEVELS_PER_BLOCK * (iPage / HLX_LEVELS_PER_BLOCK);
    for (std::int32_t level = chapterStart + kFirstPortraitPosition; level <= chapterStart + HLX_LEVELS_PER_BLOCK;
         ++level) {
        if (portraitFoundAtLevel(level)) {
            return true;
        }
    }
    return false;
}

HLXJournalSpread HLXChooseJournalSpread(const HLXJournalSpreadRequest& request, const HLXJournalLookups& lookups)
{
    HLXJournalSpread out;
    const std::int32_t level = request.iCurrentLevel;
    const bool inPlay = HLXIsPlayLevel(level);
    // Outside play only the credits, unless the whole book is open to a player who finished.
    const std::int32_t lastPage =
        inPlay || request.bEndingUnlocked ? HLX_JOURNAL_FAMILY_TREE_PAGE : HLX_JOURNAL_SECOND_CREDITS_PAGE;
    const bool limitedByVisits = inPlay && level < HLX_JOURNAL_FORWARD_LIMIT_BY_VISITS_BELOW;
    const std::int32_t aheadByVisits = std::max(request.iLevelByVisits - level, 0);
    const std::int32_t forwardLimit = limitedByVisits ? level + aheadByVisits : lastPage;

    std::int32_t page = level + request.iOffset;
    if (limitedByVisits && request.iOffset > aheadByVisits) {
        page = level;
        out.bRefused = true;
    } else if (!inPlay && page > lastPage) {
        page = lastPage;
        out.bRefused = true;
    }
    if (page < HLX_JOURNAL_FIRST_CREDITS_PAGE) {
        page = HLX_JOURNAL_FIRST_CREDITS_PAGE;
        out.bRefused = true;
    }
    page = std::min(page, HLX_JOURNAL_FAMILY_TREE_PAGE);

    // Step over empty pages in the direction of travel; a forward step that would pass the limit
    // turns back from where it started (and the turn is refused).
    auto empty = [&](std::int32_t p) {
        if (p < 1 || p >= HLX_JOURNAL_FAMILY_TREE_PAGE) {
            return false;
        }
        if (p >= HLX_JOURNAL_FIRST_ENDING_PAGE && !request.bEndingUnlocked) {
            return true;
        }
        const HLXJournalPageLookup left =
            HLXLookUpLeftJournalPage(p, false, HLXJournalRiddleFlag(p, lookups.portraitFoundAtLevel), lookups.table);
        return left.eText == HLXJournalText::None && !left.bPortraitPage;
    };
    const std::int32_t start = page;
    std::int32_t step = request.bForward ? 1 : -1;
    while (empty(page)) {
        if (step > 0 && page + step > forwardLimit) {
            step = -1;
            page = start;
            out.bRefused = true;
        }
        page += step;
    }

    out.iPage = page;
    out.iOffset = page - level;
    out.bRiddleFlag = page >= 1 && HLXJournalRiddleFlag(page, lookups.portraitFoundAtLevel);
    // A spread shown before its portrait was found is shown once; the next turn starts at L.
    if (inPlay && page >= 1 && !out.bRiddleFlag && out.iOffset > 0) {
        out.iOffset = 0;
    }
    out.bFamilyTree = page == HLX_JOURNAL_FAMILY_TREE_PAGE;
    return out;
}
