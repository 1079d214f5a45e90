#pragma once
// The application: start-up, the main loop and the orderly shut-down around the one game object.
#include "hlxEventRing.h"

#include <string>

// Creates and initialises the game and loads its first screens. Returns whether the loop may run.
bool HLXStartUp();
// One pass of the main loop: clock, time slice, at most one queued event, a 1 ms sleep. Returns
// false when the loop ends.
bool HLXMainLoopPass();
// Unloads, shows the quit screen (which saves), destroys the window and deletes the game.
void HLXShutDown();
// The whole run; the process entry returns its answer (always 0).
int HLXRunApplication();
// "WinMain.  (Game seed: 0x...)" with the seed in lower-case hexadecimal, or "WinMain" without a game.
std::string HLXFinalCaption();
