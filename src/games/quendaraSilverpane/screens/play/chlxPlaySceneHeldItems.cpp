// CHLXPlayScene: usable items picked up from the scene or the tray and dropped on their targets
// (UID, frame and radius targets, the Rose Key's rules, the final room's stages).
#include "chlxPlayScene.h"
