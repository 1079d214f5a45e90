/*
 * Tests how the objects to find are chosen from a scene's entries. Each listed entry gets a
 * distinct position from 1 to N, and unlisted entries get 0. Forced entries take the last
 * positions, and only findable entries are listed. On the first two visits the entry index's
 * parity limits the draws, and a position with no candidate gives up after a bounded number of
 * draws. Randomness comes only from the source passed in, so seeded engines and counting lambdas
 * make every outcome repeatable.
 */
#include "rules/hlxListedItemsChoice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace {

std::vector<HLXListCandidate> Findables(std::size_t count)
{
    // Every entry is findable and carries no flags.
    return std::vector<HLXListCandidate>(count, HLXListCandidate{true, 0});
}

// A seeded generator, as the game passes its own.
HLXRandomNumberSource Seeded(std::uint32_t seed)
{
    // The engine is moved into the lambda, so each source keeps its own state, and mutable lets
    // each call advance it.
    return [gen = std::mt19937(seed)]() mutable { return static_cast<std::uint32_t>(gen()); };
}

// Positions 1..count each taken by exactly one entry.
void ExpectPositionsOneToN(const HLXListChoice& choice, std::int32_t count)
{
    // A multiset is used so that a position taken twice makes the comparison fail.
    std::multiset<std::int32_t> taken;
    for (const std::int32_t p : choice.aiPositionByEntry) {
        if (p != 0) {
            taken.insert(p);
        }
    }
    std::multiset<std::int32_t> expected;
    for (std::int32_t p = 1; p <= count; ++p) {
        expected.insert(p);
    }
    EXPECT_EQ(taken, expected);
    EXPECT_EQ(choice.iListedCount, count);
}

TEST(ListedItemsChoice, FirstVisitListsEvenEntriesSecondVisitOddOnes)
{
    const auto entries = Findables(40);
    // Across twenty seeds at level 9, both visits list 12 entries: visit 0 lists only even indices
    // and visit 1 only odd ones.
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        for (const std::uint32_t visit : {0u, 1u}) {
            const HLXListChoice choice = HLXChooseListedItems(entries, visit, 9, Seeded(seed));
            ASSERT_EQ(choice.iListSize, 12);
            ExpectPositionsOneToN(choice, 12);
            EXPECT_FALSE(choice.bDrawsRanOut);
            for (std::size_t e = 0; e < entries.size(); ++e) {
                if (choice.aiPositionByEntry[e] != 0) {
                    EXPECT_EQ(e % 2, visit) << "seed " << seed << " entry " << e;
                }
            }
        }
    }
}

TEST(ListedItemsChoice, NoParityFromTheThirdVisitOnOrInTheFinalRoom)
{
    const auto entries = Findables(24);
    // The third visit at level 8, and the first visit at level 73, are each expected to list both
    // even and odd entries somewhere across ten seeds.
    for (const auto& [visit, level] : {std::pair{2u, 8}, std::pair{0u, 73}}) {
        bool odd = false;
        bool even = false;
        for (std::uint32_t seed = 1; seed <= 10; ++seed) {
            const HLXListChoice choice = HLXChooseListedItems(entries, visit, level, Seeded(seed));
            ExpectPositionsOneToN(choice, 12);
            for (std::size_t e = 0; e < entries.size(); ++e) {
                if (choice.aiPositionByEntry[e] != 0) {
                    (e % 2 == 0 ? even : odd) = true;
                }
            }
        }
        EXPECT_TRUE(odd && even) << "visit " << visit << " level " << level;
    }
}

TEST(ListedItemsChoice, ForcedItemsTakeTheLastPositionsFromTheLastEntryBackwards)
{
    auto entries = Findables(30);
    entries[3].uiEntryFlags = HLX_ENTRY_FLAG_LISTED_ON_FIRST_VISIT;
    entries[7].uiEntryFlags = HLX_ENTRY_FLAG_LISTED_ON_FIRST_VISIT; // odd: forcing ignores parity
    entries[20].uiEntryFlags = HLX_ENTRY_FLAG_LISTED_ON_FIRST_VISIT;
    entries[25].uiEntryFlags = HLX_ENTRY_FLAG_LISTED_ON_SECOND_VISIT;
    entries[9] = HLXListCandidate{false, HLX_ENTRY_FLAG_LISTED_ON_FIRST_VISIT}; // a special item

    // Forced entries fill from position 12 downward, taking the highest index first: entry 20 gets
    // 12, entry 7 gets 11 and entry 3 gets 10. Entry 9 is forced but not findable, so it is
    // skipped.
    const HLXListChoice first = HLXChooseListedItems(entries, 0, 2, Seeded(7));
    EXPECT_EQ(first.aiPositionByEntry[20], 12);
    EXPECT_EQ(first.aiPositionByEntry[7], 11);
    EXPECT_EQ(first.aiPositionByEntry[3], 10);
    EXPECT_EQ(first.aiPositionByEntry[9], 0) << "only findable objects are listed";
    EXPECT_TRUE(first.abForcedByEntry[20] && first.abForcedByEntry[7] && first.abForcedByEntry[3]);
    EXPECT_FALSE(first.abForcedByEntry[25]);
    ExpectPositionsOneToN(first, 12);

    // On the second visit only entry 25's flag applies, so it alone is forced.
    const HLXListChoice second = HLXChooseListedItems(entries, 1, 6, Seeded(7));
    EXPECT_EQ(second.aiPositionByEntry[25], 12);
    EXPECT_EQ(std::count(second.abForcedByEntry.begin(), second.abForcedByEntry.end(), true), 1);
    ExpectPositionsOneToN(second, 12);
}

TEST(ListedItemsChoice, MoreForcedItemsThanPositionsKeepTheLastEntries)
{
    auto entries = Findables(20);
    for (auto& e : entries) {
        e.uiEntryFlags = HLX_ENTRY_FLAG_LISTED_ON_FIRST_VISIT;
    }
    std::uint32_t draws = 0;
    // With all 20 entries forced and 12 positions, entries 19 down to 8 take positions 12 down to
    // 1 and entries 0 to 7 stay unlisted. Because no position is left to draw, the counting source
    // is never called.
    const HLXListChoice choice = HLXChooseListedItems(entries, 0, 1, [&draws] { return draws++; });
    for (std::size_t e = 0; e < 8; ++e) {
        EXPECT_EQ(choice.aiPositionByEntry[e], 0) << e;
    }
    EXPECT_EQ(choice.aiPositionByEntry[19], 12);
    EXPECT_EQ(choice.aiPositionByEntry[8], 1);
    EXPECT_EQ(draws, 0u);
}

TEST(ListedItemsChoice, EightFindableObjectsListThemAllWithoutParity)
{
    // A differences scene: 8 differences among hint mirrors and decorations.
    std::vector<HLXListCandidate> entries = Findables(8);
    // Three unfindable entries inserted at index 3 make 11 entries, 8 of them findable. The list
    // shrinks to 8 and lists every findable entry whatever its index.
    entries.insert(entries.begin() + 3, 3, HLXListCandidate{false, 0});
    const HLXListChoice choice = HLXChooseListedItems(entries, 0, 5, Seeded(3));
    EXPECT_EQ(choice.iListSize, 8);
    ExpectPositionsOneToN(choice, 8);
    for (std::size_t e = 0; e < entries.size(); ++e) {
        EXPECT_EQ(choice.aiPositionByEntry[e] != 0, entries[e].bFindable) << e;
    }
}

TEST(ListedItemsChoice, APositionWithoutCandidateStopsAfterOneHundredThousandDraws)
{
    // 13 findable objects, only 7 at even positions: the first visit runs out at position 8.
    const auto entries = Findables(13);
    std::uint32_t draws = 0;
    // The source returns 0, 1, 2, ... in turn. Indices 0 to 12 hold only seven even entries (0, 2,
    // ..., 12), so the first visit can fill just seven positions before the eighth runs out of
    // draws.
    const HLXListChoice choice = HLXChooseListedItems(entries, 0, 4, [&draws] { return draws++; });
    EXPECT_TRUE(choice.bDrawsRanOut);
    ExpectPositionsOneToN(choice, 7);
    EXPECT_EQ(draws, 13u + HLX_LIST_MAX_DRAWS_PER_POSITION) << "entries 0-12 fill 7 positions, then one slot's draws";
}

} // namespace
