/*
 * Builds a map from a journal page and side (true for the left side) to the number printed on that
 * side. The map is built once, on first use. It is then wrapped as an HLXJournalTableLookup that
 * answers an empty optional for any pair the map lacks, so tests can hand the journal rules a
 * fixed table.
 */
#pragma once
// The journal's page table as the story data lays it out: (page, side) -> printed number.
#include "rules/hlxJournalPages.h"

#include <map>
#include <utility>

inline const std::map<std::pair<std::int32_t, bool>, std::int32_t>& JournalTableForTests()
{
    static const std::map<std::pair<std::int32_t, bool>, std::int32_t> table = [] {
        std::map<std::pair<std::int32_t, bool>, std::int32_t> t;
        // Fills both sides of a page from one number: the left side gets it and the right side
        // gets the next one, so {2, 9} gives 9 and 10.
        auto pair = [&t](std::int32_t page, std::int32_t left) {
            t[{page, true}] = left;
            t[{page, false}] = left + 1;
        };
        // Arrival and legend, the letters, the ending.
        const std::pair<std::int32_t, std::int32_t> pairs[] = {
            {1, 7}, {2, 9}, {3, 11}, {4, 13}, {6, 15}, {10, 21}, {9, 19}, {17, 31}, {25, 43}, {33, 55},
            {41, 67}, {49, 79}, {57, 91}, {65, 103}, {73, 115}, {74, 115}, {75, 117}};
        for (const auto& [page, left] : pairs) {
            pair(page, left);
        }
        for (std::int32_t b = 0; b < 9; ++b) {
            // Right sides only, on pages 7, 15, ..., 71: block 0 puts 18 on page 7, and block 8
            // puts 18 + 96 = 114 on page 71.
            t[{8 * b + 7, false}] = 18 + 12 * b;           // castle facts
        }
        for (std::int32_t b = 1; b < 9; ++b) {
            // Starts at block 1, so the pages are 12, 20, ..., 68: page 12 gets 26 and page 68
            // gets 14 + 96 = 110.
            t[{8 * b + 4, false}] = 14 + 12 * b;           // family notes
        }
        return t;
    }();
    return table;
}

inline HLXJournalTableLookup JournalTableLookupForTests()
{
    return [](std::int32_t page, bool left) -> std::optional<std::int32_t> {
        const auto& t = JournalTableForTests();
        const auto it = t.find({page, left});
        // A missing pair gives an empty optional rather than 0.
        return it == t.end() ? std::nullopt : std::optional<std::int32_t>(it->second);
    };
}
