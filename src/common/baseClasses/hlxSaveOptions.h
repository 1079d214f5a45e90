#pragma once
// Named options of the operations that save players and close levels, instead of rows of bare
// flags:
//
//   game.WriteIniFileAndScores({.bWriteScores = true});
//   game.OnClosingCurrentGameLevel({.bSave = true, .bSaveProgress = true, .bMarkScene = true, .uiSceneKey = key});
//   game.SwitchPlayer("Ann", {.bSetModes = true, .bTimedPlay = true});
#include <cstdint>

struct HLXSaveOptions {
    bool bSaveProgress = false;     // the active player resumes where this save leaves them
    bool bRememberedFlag = false;   // remembered for the automatic saves, like the other two
    bool bUpdateBest = false;       // the level's score may become the player's best
    bool bWriteScores = false;      // also write the players' score files
    bool bOnlyActivePlayer = false; // of those, only the active player's
    bool bLevelGoesOn = false;      // written while a play level is played: it is resumed, not passed
};

struct HLXLevelCloseOptions {
    bool bSave = false; // without it nothing is written
    bool bRememberedFlag = false;
    bool bSaveProgress = false;
    bool bUpdateBest = false;
    bool bMarkScene = false; // count one more visit of the scene uiSceneKey
    std::uint32_t uiSceneKey = 0;
    bool bLevelGoesOn = false; // the level is not closing: saved while it is played
};

// The play modes chosen with a player (name entry); without bSetModes the player keeps theirs.
struct HLXPlayerModes {
    bool bSetModes = false;
    bool bTimedPlay = false;
    bool bOriginalScenes = true;
};
