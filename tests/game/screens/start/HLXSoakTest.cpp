// A long session: play levels loaded, run and unloaded in a row on the generated data set. Every
// unload leaves the sprite lists empty, a level loaded again holds as many sprites as the first
// time, the pictures alive after the last unload are as many as after the first, and the heap
// after the last level is within 10 % of the heap after the first. The short form (20 levels)
// runs with the tests; scripts/soak runs 60 (QD_SOAK_LEVELS).
#include "HLXStartFlowFixture.h"

#include "chlxSpriteManager.h"
#include "rules/hlxBlockRules.h"

#include "kit/Picture.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <vector>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's runtime answers this (its header is not installed with every compiler).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// Bytes the program holds: the heap in use where the address sanitizer keeps freed memory in
// quarantine (its resident size says nothing then), else the resident size.
std::size_t MemoryInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    std::size_t resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
#endif
}

int SoakLevels()
{
    const char* wanted = std::getenv("QD_SOAK_LEVELS");
    const int levels = wanted != nullptr ? std::atoi(wanted) : 0;
    return levels > 0 ? levels : 20;
}

using SoakTest = HLXStartFlowFixture;

TEST_F(SoakTest, LevelsLoadedPlayedAndUnloadedInARowKeepNothingBehind)
{
    CreatePlayer("Ada");
    const CHLXSpriteManager& sprites = *game().GetSpriteManager();
    const auto spriteCount = [&] {
        return sprites.NotYetActiveSprites().size() + sprites.ActiveSprites().size() +
               sprites.OverlayMessageSprites().size() + sprites.RetiredSprites().size();
    };
    const int levels = SoakLevels();
    std::map<std::int32_t, std::size_t> spritesOfLevel;
    std::size_t afterFirst = 0;
    std::size_t afterLast = 0;
    std::size_t picturesAfterFirst = 0;
    std::size_t mostPictureBytes = 0;
    // Round the castle: the search levels (the final room's stages need a finished game, and a
    // differences level loaded straight from the menu is refused by its set-up today).
    std::vector<std::int32_t> round;
    for (std::int32_t level = 1; level < HLX_FINAL_LEVEL; ++level) {
        if (!HLXIsDifferencesLevel(level)) {
            round.push_back(level);
        }
    }
    for (int i = 0; i < levels; ++i) {
        const std::int32_t level = round[static_cast<std::size_t>(i) % round.size()];
        SCOPED_TRACE("level " + std::to_string(level));
        const CHLXResult loaded = game().SetCurrentLevelAndLoad(level, false, false);
        ASSERT_TRUE(loaded.IsSuccess()) << std::hex << loaded.Code() << " " << loaded.File();
        ASSERT_TRUE(Pass(30)) << std::hex << module().m_resultMain.Code() << " " << module().m_resultMain.File();
        const std::size_t count = spriteCount();
        EXPECT_GT(count, 0u);
        mostPictureBytes = std::max(mostPictureBytes, kit::Picture::liveBytes());
        if (const auto seen = spritesOfLevel.find(level); seen != spritesOfLevel.end()) {
            EXPECT_EQ(count, seen->second) << "the level holds more or fewer sprites than at its first load";
        }
        spritesOfLevel[level] = count;
        const CHLXResult unloaded = game().UnloadCurrentGameLevel(false, false, false);
        ASSERT_TRUE(unloaded.IsSuccess()) << std::hex << unloaded.Code() << " " << unloaded.File();
        EXPECT_EQ(spriteCount(), 0u) << "sprites left behind by the unload";
        afterLast = MemoryInUse();
        if (i == 0) {
            afterFirst = afterLast;
            picturesAfterFirst = kit::Picture::liveCount();
        }
    }
    EXPECT_EQ(kit::Picture::liveCount(), picturesAfterFirst) << "pictures left behind after " << levels << " levels";
    RecordProperty("Levels", levels);
    RecordProperty("MemoryAfterFirstLevel", std::to_string(afterFirst));
    RecordProperty("MemoryAfterLastLevel", std::to_string(afterLast));
    RecordProperty("MostDecodedPictureBytesOfALevel", std::to_string(mostPictureBytes));
    EXPECT_LE(afterLast, afterFirst + afterFirst / 10)
        << "memory after the first level " << afterFirst << ", after level " << levels << " " << afterLast;
}

} // namespace
