/*
 * Tests which sound an object plays when clicked. The name-only rule is checked against a fixed
 * set of names, including near misses and case changes. The object rule takes UID, flags, whether
 * the scene was visited before, and the name. Its UID ranges and flags are shown to take
 * precedence over the name. The result pairs a sound number with an animal-sound mark, and that
 * mark is set in the shown cases only where the name decides a nonzero sound. A last test covers
 * an item clicked in the listed-items panel.
 */
#include "rules/hlxClickSounds.h"
#include "rules/hlxListedItemsChoice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct NameCase {
    std::string name;
    std::uint32_t uiSound;
};

TEST(ClickSoundByName, EveryRowOfTheNameTable)
{
    // Several groups pair a hit with a near miss, such as "Lion" with "Lioness" and "Collie" with
    // "Collie Print". Together they pin down which placements of each word count.
    const std::vector<NameCase> cases = {
        // 35: is / starts / ends "Lion"; is "Tiger"; contains "Tiger ", " Tiger" and the big cats.
        {"Lion", 35},
        {"Lion Statue", 35},
        {"Stone Lion", 35},
        {"Tiger", 35},
        {"Tiger Rug", 35},
        {"Toy Tiger", 35},
        {"Leopard Figurine", 35},
        {"Cheetah", 35},
        {"Bobcat", 35},
        {"Cougar", 35},
        {"Jaguar", 35},
        {"Lioness", 0},
        {"Tigers", 0},
        // 33
        {"Cat", 33},
        {"Cat Statue", 33},
        {"Toy Cat Doll", 33},
        {"Black Cat", 33},
        {"Kitten", 33},
        {"Sleeping Kitten", 33},
        // 32
        {"Dog", 32},
        {"Puppy", 32},
        {"Dog Collar", 32},
        {"Toy Dog Bone", 32},
        {"Hunting Dog", 32},
        {"Greyhound", 32},
        {"Collie", 32},
        {"Whippet", 32},
        {"Dachshund", 32},
        {"Dalmatian", 32},
        {"Scottish Terrier", 32},
        {"Collie Print", 0},
        // 34
        {"Horseshoe", 34},
        {"Horse Brass", 34},
        {"Toy Horse Cart", 34},
        {"Rocking Horse", 34},
        {"Foal", 34},
        {"Pegasus Statue", 34},
        {"Chariot", 34},
        {"Knight Chess Piece", 34},
        // 31, 38, 40, 41, 42
        {"Crow", 31},
        {"Raven", 31},
        {"Crowbar", 0},
        {"Cow", 38},
        {"Bull", 38},
        {"Bullhorn", 38},
        {"Cowbell", 0},
        {"Frog", 40},
        {"Stone Frog", 40},
        {"Leapfrog Toy", 40},
        {"Duck", 41},
        {"Duck Decoy", 41},
        {"Rubber Duck", 41},
        {"Goose", 42},
        {"Golden Goose", 42},
        {"Peacock", 42},
        {"Peacock Feather", 42},
        {"Sea Bird", 42},
        // 36, 37, 39, 23
        {"Rooster", 36},
        {"Rooster Weathervane", 36},
        {"Chicken", 37},
        {"Chicken Coop", 0},
        {"Arrow", 39},
        {"Arrowhead", 39},
        {"Crossbow", 39},
        {"Small Crossbow", 39},
        {"Guiro", 23},
        // Matching is case-sensitive.
        {"lion", 0},
        {"black cat", 0},
        // The pitfalls: the table is checked in its order.
        {"Bulldog", 32},
        {"Bullfrog", 38},
        {"Bullet", 38},
        {"Horseradish", 34},
        {"Catapult", 0},
        {"Scatter", 0},
        {"Duckboard", 41},
        {"", 0},
    };
    // The name is printed in quotes so a failure on the empty name stays visible.
    for (const NameCase& c : cases) {
        EXPECT_EQ(HLXClickSoundByName(c.name), c.uiSound) << '"' << c.name << '"';
    }
}

TEST(ClickSoundOfObject, ANameSoundMarksAnAnimalSoundObject)
{
    // A UID outside the special ranges with no flags leaves the name in charge: "Black Cat" gives
    // 33 marked as an animal sound, and "Teapot" gives 0 with no mark.
    EXPECT_EQ(HLXClickSoundOfObject(900120340, 0, false, "Black Cat"), (HLXClickSound{33, true}));
    EXPECT_EQ(HLXClickSoundOfObject(900120340, 0, false, "Teapot"), (HLXClickSound{0, false}));
}

struct ObjectCase {
    const char* what;
    std::uint32_t uiUID;
    std::uint32_t uiFlags;
    bool bVisitedBefore;
    const char* name;
    std::uint32_t uiSound;
};

TEST(ClickSoundOfObject, OrderOfPrecedenceBeforeTheName)
{
    // Most cases use the name "Dog", which alone gives 32, so any other expected sound shows an
    // earlier rule overriding the name. Examples are the 0x400000 flag, the scroll UIDs 900000501
    // to 900000541, the deed and clock UIDs, the 0x20 kind and the 0x40 box.
    const std::vector<ObjectCase> cases = {
        {"radius drop beats a scroll UID", 900000511, 0x400000, false, "Dog", 12},
        {"scrolls", 900000501, 0, false, "Dog", 5},
        {"scrolls, last", 900000541, 0, false, "Dog", 5},
        {"past the scrolls", 900000542, 0, false, "Dog", 32},
        {"deed", 944440473, 0, false, "Dog", 12},
        {"deed glow", 944440472, 0, false, "Dog", 12},
        {"wheel", 123326431, 0x20, false, "Dog", 20},
        {"wheel", 223326443, 0, false, "Dog", 20},
        {"clock range", 944440900, 0, false, "Dog", 12},
        {"clock range, last", 944440908, 0, false, "Dog", 12},
        {"kind 0x20", 1, 0x20, false, "Dog", 12},
        {"box, first visit, not marked for visit 2", 944440701, 0x40, false, "Dog", 17},
        {"box, visited before", 944440701, 0x40 | 0x80000000u, true, "Dog", 17},
        {"box marked for visit 2 on the first visit: the name decides", 944440701, 0x40 | 0x80000000u, false, "Dog",
         32},
        {"the Silverpane mirror is silent", 2, 0x80, false, "Silverpane", 0},
        {"another portrait kind: the name decides", 2, 0x80, false, "Dog", 32},
    };
    for (const ObjectCase& c : cases) {
        const HLXClickSound got = HLXClickSoundOfObject(c.uiUID, c.uiFlags, c.bVisitedBefore, c.name);
        EXPECT_EQ(got.uiSound, c.uiSound) << c.what;
        // The mark is expected only where "Dog" decided the sound (32); every overriding rule, and
        // the silent mirror, expect it clear.
        EXPECT_EQ(got.bAnimalSound, c.uiSound == 32) << c.what;
    }
}

TEST(ClickSoundOfListedItem, NineteenUnlessASlidingPieceExceptTheForcedItem)
{
    // A listed item plays 19 unless it is flagged as a sliding piece, in which case it keeps the
    // sound passed first. With the last argument true, UID 944440800 plays 19 even as a sliding
    // piece.
    EXPECT_EQ(HLXClickSoundOfListedItem(33, 900120340, 0, false), 19u);
    EXPECT_EQ(HLXClickSoundOfListedItem(33, 900120340, HLX_SPECIAL_FLAG_SLIDING_PIECE, false), 33u);
    EXPECT_EQ(HLXClickSoundOfListedItem(0, 944440800, HLX_SPECIAL_FLAG_SLIDING_PIECE, true), 19u);
    EXPECT_EQ(HLXClickSoundOfListedItem(0, 944440800, HLX_SPECIAL_FLAG_SLIDING_PIECE, false), 0u);
}

} // namespace
