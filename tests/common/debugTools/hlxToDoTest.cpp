/*
 * Checks the to-do notes and the limiter that decides how often each site may show. A note opens a
 * box at level 5 but not below, and the box recorder collects each box. A site is a line in a
 * file. The limiter keeps a fixed table of entries, each holding the line key, the file's tail,
 * and the shown and suppressed counts.
 */
#include "hlxToDo.h"

#include "BoxRecorder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Reads the stored tail up to its terminating NUL.
std::string TailOf(const HLXNoteLimiterEntry& entry) { return std::string(entry.fileTail.data()); }

TEST(HLXToDo, NotesBelowLevelFiveNeverOpenABox)
{
    BoxRecorder recorder;
    HLXNoteLimiter limiter;
    for (std::uint32_t level = 1; level <= 4; ++level) {
        // Levels 1 to 4 return no error, show nothing and never consult the limiter.
        EXPECT_FALSE(
            HLX_TO_DO_func("OPTIMIZATION: later", level, 10, "a.cpp", HLX_NOTE_NO_LIMIT, nullptr, limiter).IsError());
    }
    EXPECT_TRUE(recorder.boxes.empty());
    EXPECT_FALSE(limiter.used);
}

TEST(HLXToDo, LevelFiveWithLimitOneShowsOncePerSite)
{
    BoxRecorder recorder(kit::BoxAnswer::Cancel);
    // The macro keeps one limiter per call site. With limit 1, three calls at one site show one
    // box and two calls at another site show one more. The caption is this source file and the
    // buttons are OK and Cancel.
    for (int i = 0; i < 3; ++i) {
        HLX_TO_DO("Oops, skip is broken for this one", 5, 1, nullptr);
    }
    for (int i = 0; i < 2; ++i) {
        HLX_TO_DO("Player obj not valid", 5, 1, nullptr);
    }
    ASSERT_EQ(recorder.boxes.size(), 2u);
    EXPECT_EQ(recorder.boxes[0].text, "Oops, skip is broken for this one");
    EXPECT_EQ(recorder.boxes[0].caption, __FILE__);
    EXPECT_EQ(recorder.boxes[0].buttons, kit::BoxButtons::OkCancel);
    EXPECT_EQ(recorder.boxes[1].text, "Player obj not valid");
}

TEST(HLXToDo, MissingNoteTextIsReportedAndStandsIn)
{
    BoxRecorder recorder;
    HLXNoteLimiter limiter;
    // A null text still opens a box with a placeholder, but the call reports out-of-range.
    const CHLXResult r = HLX_TO_DO_func(nullptr, 5, 3, "b.cpp", 1, nullptr, limiter);
    EXPECT_TRUE(r.Equals(HLX_ERR_OUT_OF_RANGE));
    ASSERT_EQ(recorder.boxes.size(), 1u);
    EXPECT_EQ(recorder.boxes[0].text, "[MESSAGE STRING IS NULL]");
}

TEST(HLXNoteLimiter, CountsShownAndSuppressedPerSite)
{
    HLXNoteLimiter limiter;
    // With limit 2, the third and fourth calls are refused and counted as suppressed. A new site
    // takes the next entry, keyed by its line, 50.
    EXPECT_TRUE(HLXNoteLimiterAllows(&limiter, 2, 50, "m.cpp"));
    EXPECT_TRUE(HLXNoteLimiterAllows(&limiter, 2, 50, "m.cpp"));
    EXPECT_FALSE(HLXNoteLimiterAllows(&limiter, 2, 50, "m.cpp"));
    EXPECT_FALSE(HLXNoteLimiterAllows(&limiter, 2, 50, "m.cpp"));
    // Same line in another file is another site.
    EXPECT_TRUE(HLXNoteLimiterAllows(&limiter, 2, 50, "n.cpp"));
    EXPECT_EQ(limiter.entries[0].shown, 2u);
    EXPECT_EQ(limiter.entries[0].suppressed, 2u);
    EXPECT_EQ(limiter.entries[1].key, 50u);
    EXPECT_EQ(TailOf(limiter.entries[1]), "n.cpp");

    // The suppressed count stops at its largest value instead of wrapping to 0.
    limiter.entries[0].suppressed = 0xFFFFFFFFu;
    EXPECT_FALSE(HLXNoteLimiterAllows(&limiter, 2, 50, "m.cpp"));
    EXPECT_EQ(limiter.entries[0].suppressed, 0xFFFFFFFFu);
}

TEST(HLXNoteLimiter, RefusesWithoutKeyPathOrLimitAndAlwaysAllowsNoLimit)
{
    HLXNoteLimiter limiter;
    // A null limiter, key 0, or a null or empty path is always refused. Limit 0 refuses every
    // call, and HLX_NOTE_NO_LIMIT allows every call.
    EXPECT_FALSE(HLXNoteLimiterAllows(nullptr, 1, 5, "a.cpp"));
    EXPECT_FALSE(HLXNoteLimiterAllows(&limiter, 1, 0, "a.cpp"));
    EXPECT_FALSE(HLXNoteLimiterAllows(&limiter, 1, 5, nullptr));
    EXPECT_FALSE(HLXNoteLimiterAllows(&limiter, 1, 5, ""));
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(HLXNoteLimiterAllows(&limiter, 0, 5, "a.cpp"));
        EXPECT_TRUE(HLXNoteLimiterAllows(&limiter, HLX_NOTE_NO_LIMIT, 5, "a.cpp"));
    }
    // Neither refusals nor unlimited notes take an entry.
    EXPECT_EQ(limiter.entries[0].key, 0u);
}

TEST(HLXNoteLimiter, StoresTheLast63CharactersOfThePath)
{
    const std::string exact(63, 'e');
    const std::string longer = std::string(10, 'X') + std::string(53, 'a') + "/long.cpp";
    ASSERT_EQ(longer.size(), 72u);
    HLXNoteLimiter limiter;
    // The 63-character path is kept whole, and the 72-character one keeps its last 63 characters,
    // starting at index 72 - 63 = 9.
    ASSERT_TRUE(HLXNoteLimiterAllows(&limiter, 1, 1, exact.c_str()));
    ASSERT_TRUE(HLXNoteLimiterAllows(&limiter, 1, 2, longer.c_str()));
    EXPECT_EQ(TailOf(limiter.entries[0]), exact);
    EXPECT_EQ(TailOf(limiter.entries[1]), longer.substr(9));
    // Paths that differ only before their last 63 characters are the same site.
    const std::string sameTail = std::string(9, 'Y') + longer.substr(9);
    EXPECT_FALSE(HLXNoteLimiterAllows(&limiter, 1, 2, sameTail.c_str()));
}

TEST(HLXNoteLimiter, FullTableRefusesNewSitesButServesKnownOnes)
{
    HLXNoteLimiter limiter;
    for (std::uint32_t line = 1; line <= HLX_NOTE_LIMITER_ENTRIES; ++line) {
        ASSERT_TRUE(HLXNoteLimiterAllows(&limiter, 2, line, "full.cpp"));
    }
    EXPECT_FALSE(HLXNoteLimiterAllows(&limiter, 2, 33, "full.cpp"));
    EXPECT_TRUE(HLXNoteLimiterAllows(&limiter, 2, 32, "full.cpp"));
    EXPECT_TRUE(HLXNoteLimiterAllows(&limiter, HLX_NOTE_NO_LIMIT, 33, "full.cpp"));
}

} // namespace
