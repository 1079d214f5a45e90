// CHLXGame: what the game asks of the current player while no player records exist.
// The player records (chlxGamePlayers.cpp) replace this file: with no valid current player the
// answers below are the ones the game uses anyway (full volumes, full screen, the drawn pointer).
#include "chlxGame.h"

int CHLXGame::CurrentPlayerSoundEffectsVolumePercent() const { return HLX_DEFAULT_VOLUME_PERCENT; }

int CHLXGame::CurrentPlayerMusicVolumePercent() const { return HLX_DEFAULT_VOLUME_PERCENT; }

// The placeholder player prefers full screen.
bool CHLXGame::CurrentPlayerPrefersFullScreen() const { return true; }

bool CHLXGame::CurrentPlayerPrefersSystemPointer() const { return false; }
