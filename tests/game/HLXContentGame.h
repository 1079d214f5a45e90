#pragma once
// The real game on the generated data set (the build's game folder, or QD_TEST_CONTENT_DIR) with
// the player "ann": where every test that plays the generated content starts.
#include "hlxEventRing.h"

#include "chlxGameQuendara_Silverpane.h"

#include "kit/Files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <ios>
#include <string>

namespace fixtures {

inline std::string ContentFolder()
{
    const char* chosen = std::getenv("QD_TEST_CONTENT_DIR");
    return chosen != nullptr ? chosen : QD_GAME_DIR;
}

// True when the data set holds every one of the files (paths below the game folder).
inline bool HasGeneratedContent(std::initializer_list<const char*> files)
{
    for (const char* file : files) {
        if (!std::filesystem::exists(std::filesystem::path(ContentFolder()) / file)) {
            return false;
        }
    }
    return true;
}

// A fresh game object on the data set, initialised, with "ann" as the current player.
inline ::testing::AssertionResult StartGameOnContent(bool bTimedPlay)
{
    kit::Files::setApplicationFolder(ContentFolder());
    CHLXMainModule& module = HLXMainModule();
    module.Reset();
    module.CreateGame();
    module.ClearDelayedEventRing();
    const CHLXResult result =
        module.m_pGame->Initialize(true, [](kit::EventRecord& event) { return WinMacEventCallbackProc(&event); });
    if (!result.IsSuccess()) {
        return ::testing::AssertionFailure() << "Initialize: " << std::hex << result.Code() << " " << result.File();
    }
    const CHLXResult player =
        module.m_pGame->SwitchPlayer("ann", {.bSetModes = true, .bTimedPlay = bTimedPlay, .bOriginalScenes = true});
    if (!player.IsSuccess()) {
        return ::testing::AssertionFailure() << "SwitchPlayer: " << std::hex << player.Code() << " " << player.File();
    }
    return ::testing::AssertionSuccess();
}

} // namespace fixtures
