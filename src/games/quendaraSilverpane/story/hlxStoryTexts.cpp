/*
 * Serves the game's fixed short texts and the tutorial's arrow layout from constant tables through
 * lookup functions that clamp or reject out-of-range indexes instead of failing. Level start
 * messages are a sparse table searched by level, so levels without an entry yield an empty string.
 * Tutorial layout rows are keyed by level and step, with mirrored-scene rows stored under the step
 * plus HLX_TUTORIAL_MIRRORED_STEP. Portrait subjects take their names from a fixed table for the
 * first eight blocks and from the caller's cat name for the last, and the captions build on the
 * subject.
 */
#include "story/hlxStoryTexts.h"

namespace {

struct SHLXStartMessage {
    std::int32_t iLevel;
    const char* text;
};
// Only the levels listed here have a start message; HLXLevelStartMessage returns an empty string
// for any other level from 0 to 74.
constexpr SHLXStartMessage kStartMessages[] = {
    {1, "Search the scene for hidden objects listed below."},
    {2, "There is a hidden \"hint mirror\" in each scene.  Click it to add it to your hints, below.  You may hold a "
        "maximum of 5 hints at a time."},
    {3, "The hand mirror just showed you a riddle about a locked box in here somewhere.  Click the book, below, if "
        "you need a refresher."},
    {5, "Find 8 differences in this mirrored scene, and also seek out 3 mirror hint tokens.  Remember: You may hold "
        "a maximum of 5 hints at a time."},
    {10, "It's hard to believe there was ever a Maid or Butler in this place!"},
    {13, "Don't forget to look for the three hint tokens hidden in each of these mirrored-scene puzzles!"},
    {21, "Don't forget to search for the three hidden hint tokens!"},
    {73, "You found the 9 mirror shards and unlocked their boxes!  Now, place them on the mirror to unlock its "
         "secret!"},
    {74, HLX_GAME_COMPLETED_START_MESSAGE},
};

// Indexed by step minus one, so step 1 is the first text and step 10 the last.
constexpr std::array<const char*, HLX_TUTORIAL_STEPS> kTutorialTexts = {
    "Each location you visit has 12 clue items for you to find, listed below",
    "When you find an object in the scene that matches a list item, click the object to collect it.",
    "The clock shows your remaining search time in the current castle area.  In this time, you must complete six "
    "item lists.",
    "These slots will hold very special items you'll collect as you explore the castle.",
    "This journal keeps track of what you have learned as you explore the castle.",
    "If you get stuck finding items, get a hint by clicking a \"Hint Mirror\".  Go ahead and click one now:",
    "Clicking on that Hint Mirror drew a circle of stars around one of the objects you need to find.",
    "If a Hint doesn't help, click another Hint to re-highlight the same object with no penalty.  Try it now!",
    "You will get more hint mirrors as you move through the castle, but use hints wisely.",
    "That's it, you're ready to start.  Good luck!",
};

constexpr const char* kRiddleStartText =
    "You found all the clue items!  Now find the hidden message that will help you on your quest!Solve this "
    "puzzle to find the hidden message.";

// The sprite IDs that the two hint-mirror tutorial steps (6 and 8) point their arrows at.
constexpr std::uint32_t kHintTokenFirst = 0xC000234;
constexpr std::uint32_t kHintTokenSecond = 0xC000235;
// Short alias so mirrored layout rows read as M + step.
constexpr std::int32_t M = HLX_TUTORIAL_MIRRORED_STEP;

} // namespace

// Steps 2, 7, 9 and 10 have no arrow and no mirrored row, so a mirrored lookup of them falls back
// to the plain row.
const std::array<HLXTutorialLayoutRow, HLX_TUTORIAL_LAYOUT_ROWS> HLX_TUTORIAL_LAYOUT = {{
    {1, 1, true, 347, 538, 270.0f, 0, false, false, false}, // the clue list
    {1, 2, false, 0, 0, 0.0f, 0, false, false, false},
    {1, 3, true, 419, 521, 180.0f, 0, false, false, false}, // the clock
    {1, M + 3, true, 608, 521, 180.0f, 0, false, false, false},
    {1, 4, true, 143, 525, 180.0f, 0, false, false, false}, // the shard slots
    {1, M + 4, true, 331, 525, 180.0f, 0, false, false, false},
    {1, 5, true, 753, 492, 270.0f, 0, false, false, false}, // the journal button
    {1, M + 5, true, 37, 492, 270.0f, 0, false, false, false},
    {1, 6, true, 634, 556, 270.0f, kHintTokenFirst, false, true, true},
    {1, M + 6, true, 84, 556, 270.0f, kHintTokenFirst, false, true, true},
    {1, 7, false, 0, 0, 0.0f, 0, false, false, false},
    {1, 8, true, 654, 556, 270.0f, kHintTokenSecond, false, true, true},
    {1, M + 8, true, 104, 556, 270.0f, kHintTokenSecond, false, true, true},
    {1, 9, false, 0, 0, 0.0f, 0, false, false, false},
    {1, 10, false, 0, 0, 0.0f, 0, false, false, false},
}};

const std::array<const char*, HLX_NAMED_PORTRAIT_SUBJECTS> HLX_PORTRAIT_SUBJECTS = {
    "Marion", "Merivin, Marion's dog", "The Duchess", "The Duke", "The Maid", "Jack", "The Gypsy", "The Butler",
};

const std::array<const char*, HLX_BLOCKS_COUNT> HLX_SECRET_MESSAGE_CONGRATULATIONS = {
    "Bravo! You unscrambled a secret message!",
    "Superb! Another secret message to ponder!",
    "Well done! Another secret message revealed!",
    "Great going! Another secret revealed!",
    "Wonderful! You uncovered another hidden message!",
    "Good work! Looks like you found a riddle!",
    "Now, who would want to help a curse?",
    "Good show! A family secret revealed!",
    "Congratulations! You repaired the last painting!",
};

const char* HLXLevelStartMessage(std::int32_t iLevel)
{
    // Negative levels and levels past 74 both report the completed-game message, so callers can
    // pass any level.
    if (iLevel < 0 || iLevel > HLX_LAST_START_MESSAGE_LEVEL) {
        return HLX_GAME_COMPLETED_START_MESSAGE;
    }
    for (const SHLXStartMessage& message : kStartMessages) {
        if (message.iLevel == iLevel) {
            return message.text;
        }
    }
    // A level inside the range but absent from the table, such as 4, gets "", which HLXIsNoMessage
    // treats as no message.
    return "";
}

// Only the first character is tested, so any text starting with a space counts as no message, not
// just a single space.
bool HLXIsNoMessage(const std::string& text) { return text.empty() || text[0] == ' '; }

const char* HLXTutorialText(std::int32_t iStep)
{
    return iStep >= 1 && iStep <= HLX_TUTORIAL_STEPS ? kTutorialTexts[static_cast<std::size_t>(iStep - 1)] : "";
}

const HLXTutorialLayoutRow* HLXTutorialLayoutRowFor(std::int32_t iLevel, std::int32_t iStep, bool bMirrored)
{
    const HLXTutorialLayoutRow* plain = nullptr;
    // One pass over all rows: an exact mirrored match returns at once, while the first plain match
    // is remembered as the fallback. For example, step 6 mirrored returns the M + 6 row, and step
    // 2 mirrored finds no M + 2 row and returns the plain step 2 row.
    for (const HLXTutorialLayoutRow& row : HLX_TUTORIAL_LAYOUT) {
        if (row.iLevel != iLevel) {
            continue;
        }
        if (bMirrored && row.iStep == iStep + HLX_TUTORIAL_MIRRORED_STEP) {
            return &row;
        }
        if (row.iStep == iStep && plain == nullptr) {
            plain = &row;
        }
    }
    return plain;
}

const char* HLXRiddleStartText() { return kRiddleStartText; }

std::string HLXPortraitSubject(std::int32_t iBlock, const std::string& catName)
{
    // Out-of-range blocks give "-" rather than indexing past either table.
    if (iBlock < 0 || iBlock >= HLX_BLOCKS_COUNT) {
        return "-";
    }
    // Blocks 0-7 take their names from the fixed table; the remaining block takes the cat's name
    // from the story data.
    if (static_cast<std::size_t>(iBlock) < HLX_NAMED_PORTRAIT_SUBJECTS) {
        return HLX_PORTRAIT_SUBJECTS[static_cast<std::size_t>(iBlock)];
    }
    return catName;
}

std::string HLXPortraitCaption(std::int32_t iBlock, const std::string& catName)
{
    if (iBlock < 0 || iBlock >= HLX_BLOCKS_COUNT) {
        return "-";
    }
    const std::string lead = "You uncovered the portrait of " + HLXPortraitSubject(iBlock, catName);
    // Only block 0 gets the first-message wording; every later block says another message.
    return iBlock == 0 ? lead + " and found a message behind it:" : lead + ", and behind it, another message:";
}

const char* HLXSecretMessageCongratulation(std::int32_t iBlock)
{
    // The double modulo keeps negative blocks in range: with nine blocks, -1 gives -1 % 9 = -1,
    // then (-1 + 9) % 9 = 8, the last congratulation.
    const std::int32_t index = ((iBlock % HLX_BLOCKS_COUNT) + HLX_BLOCKS_COUNT) % HLX_BLOCKS_COUNT;
    return HLX_SECRET_MESSAGE_CONGRATULATIONS[static_cast<std::size_t>(index)];
}
