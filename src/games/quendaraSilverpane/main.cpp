// Process entry: start-up, the main loop and the orderly shut-down of the game.
#include "hlxMainLoop.h"

int main(int argc, char** argv) { return HLXRunApplication(argc, argv); }
