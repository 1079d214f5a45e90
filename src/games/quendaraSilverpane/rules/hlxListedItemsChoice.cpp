/*
 * Decides which placement entries a level lists and at which list position. Entries marked for the
 * current visit are placed first. They take the highest positions, counting down from the list
 * size, while the entries are scanned from last to first. Random draws then fill positions 1
 * upward, up to the last position the forced entries left free. A draw is rejected if its entry is
 * unfindable, already placed, or of the wrong index parity. The result holds a position and a
 * forced flag per entry, the number placed, and whether the draws ran out.
 */
#include "rules/hlxListedItemsChoice.h"

#include "hlxQuendara_Silverpane_defines.h"

#include <algorithm>

HLXListChoice HLXChooseListedItems(const std::vector<HLXListCandidate>& entries, std::uint32_t uiVisit,
                                   std::int32_t iLevel, const HLXRandomNumberSource& random)
{
    HLXListChoice out;
    const std::size_t count = entries.size();
    out.aiPositionByEntry.assign(count, 0);
    out.abForcedByEntry.assign(count, false);
    const auto findable =
        std::count_if(entries.begin(), entries.end(), [](const HLXListCandidate& c) { return c.bFindable; });
    // The list shrinks to 8 only when exactly 8 entries are findable; with fewer or more it stays
    // at the default size, even if that many cannot be filled.
    if (findable == HLX_LIST_SIZE_SMALL) {
        out.iListSize = HLX_LIST_SIZE_SMALL;
    }

    // Forced items: list positions L, L-1, ... from the last entry backwards.
    std::int32_t nextForced = out.iListSize;
    // `e-- > 0` walks from count-1 down to 0 without unsigned wrap. The scan stops once no
    // position is left, so surplus marked entries stay unlisted. Example with L=12 and marked
    // entries 5, 9 and 20: entry 20 gets 12, 9 gets 11 and 5 gets 10, which leaves nextForced at
    // 9.
    for (std::size_t e = count; e-- > 0 && nextForced > 0;) {
        if (entries[e].bFindable && HLXIsEntryMarkedForVisit(entries[e].uiEntryFlags, uiVisit)) {
            out.aiPositionByEntry[e] = nextForced--;
            out.abForcedByEntry[e] = true;
            ++out.iListedCount;
        }
    }

    // Parity applies only on visits 0 and 1 of a full-size list outside the final level. With it,
    // `r % 2 == uiVisit` accepts even indices on visit 0 and odd indices on visit 1.
    const bool parity = out.iListSize != HLX_LIST_SIZE_SMALL && uiVisit < 2 && iLevel != HLX_FINAL_LEVEL;
    // Only positions below the forced ones are drawn. The count > 0 guard keeps `% count` from
    // dividing by zero.
    for (std::int32_t position = 1; position <= nextForced && count > 0; ++position) {
        bool placed = false;
        for (std::uint32_t draw = 0; draw < HLX_LIST_MAX_DRAWS_PER_POSITION && !placed; ++draw) {
            const std::size_t r = random() % count;
            if (entries[r].bFindable && out.aiPositionByEntry[r] == 0 && (!parity || r % 2 == uiVisit)) {
                out.aiPositionByEntry[r] = position;
                ++out.iListedCount;
                placed = true;
            }
        }
        // Stopping here leaves this and every higher free position unfilled, and their candidates
        // stay at 0.
        if (!placed) {
            out.bDrawsRanOut = true;
            break;
        }
    }
    return out;
}
