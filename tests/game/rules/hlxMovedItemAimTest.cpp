// Where a sliding box or portrait comes to rest, by its flags and the version played.
#include "rules/hlxMovedItemAim.h"

#include <gtest/gtest.h>

TEST(MovedItemAim, ShiftsBySizeAndSwapsLeftAndRightWhenMirrored)
{
    struct Case {
        std::uint32_t flags;
        bool mirrored;
        HLXSlide slide;
    };
    const Case cases[] = {
        {0, false, {0, 0}},
        {HLX_SPECIAL_SLIDE_RIGHT, false, {40, 0}},
        {HLX_SPECIAL_SLIDE_RIGHT, true, {-40, 0}},
        {HLX_SPECIAL_SLIDE_LEFT, false, {-40, 0}},
        {HLX_SPECIAL_SLIDE_LEFT, true, {40, 0}},
        {HLX_SPECIAL_SLIDE_DOWN, true, {0, 70}},
        {HLX_SPECIAL_SLIDE_UP, false, {0, -70}},
        {HLX_SPECIAL_SLIDE_RIGHT | HLX_SPECIAL_SLIDE_DOWN, false, {40, 70}},
        {0x1000u | 0x20000u, false, {0, 0}}, // other flags move nothing
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HLXSlideOfMovedItem(c.flags, 40.0f, 70.0f, c.mirrored), c.slide)
            << std::hex << c.flags << (c.mirrored ? " mirrored" : "");
    }
}
