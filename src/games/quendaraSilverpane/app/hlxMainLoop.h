#pragma once
// The application: start-up, the main loop and the orderly shut-down around the one game object.
#include "hlxEventRing.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Creates and initialises the game and loads its first screens. Returns whether the loop may run.
bool HLXStartUp();
// One pass of the main loop: clock, time slice, at most one queued event, then a sleep (1 ms while
// events wait, else until the next slice is due). Returns false when the loop ends.
bool HLXMainLoopPass();
// SIGTERM or SIGINT came (the run installs the handlers): start-up and the loop end in order.
bool HLXStopRequested();
// Unloads, shows the quit screen (which saves), destroys the window and deletes the game.
void HLXShutDown();
// The random seed asked for: "--seed N" among the arguments, else the QD_SEED value (null: unset);
// N in decimal or 0x-hexadecimal. A seed that is not a 32-bit number fills ref_error.
std::optional<std::uint32_t> HLXRequestedRandomSeed(const std::vector<std::string>& arguments,
                                                    const char* environmentValue, std::string& ref_error);
// The whole run; the process entry returns its answer (0, also after --help and --version; 2 for
// arguments it cannot use).
int HLXRunApplication(int argc, char** argv);
// "WinMain.  (Game seed: 0x...)" with the seed in lower-case hexadecimal, or "WinMain" without a game.
std::string HLXFinalCaption();
