/*
 * Gives every scene composition here the same body: paint a default Room onto the builder's canvas
 * with the seed for salt 0, then call finish. Scenes therefore differ only through their per-scene
 * seed.
 */
#include "pictures/scenes/Compositions.h"
namespace contentgen::scenes {
// The Room is default-built, and salt 0 keeps each scene's seed fixed, so repeated runs paint the
// same room.
static void plain(SceneBuilder& b) { Room r; paintRoom(b.canvas(), r, b.seed(0)); finish(b); }
void mainGate(SceneBuilder& b) { plain(b); }
void musicRoom(SceneBuilder& b) { plain(b); }
void attic(SceneBuilder& b) { plain(b); }
void staircase(SceneBuilder& b) { plain(b); }
void stables(SceneBuilder& b) { plain(b); }
void armory(SceneBuilder& b) { plain(b); }
void kitchen(SceneBuilder& b) { plain(b); }
void gardenWalk(SceneBuilder& b) { plain(b); }
void studyFireplace(SceneBuilder& b) { plain(b); }
void towerBase(SceneBuilder& b) { plain(b); }
void bedchamber(SceneBuilder& b) { plain(b); }
void dressingRoom(SceneBuilder& b) { plain(b); }
void guestRoom(SceneBuilder& b) { plain(b); }
void moatUnderwater(SceneBuilder& b) { plain(b); }
void gypsyWagon(SceneBuilder& b) { plain(b); }
void castleApproach(SceneBuilder& b) { plain(b); }
void nursery(SceneBuilder& b) { plain(b); }
void courtyard(SceneBuilder& b) { plain(b); }
void wineCellar(SceneBuilder& b) { plain(b); }
void deepForest(SceneBuilder& b) { plain(b); }
void dungeonEntrance(SceneBuilder& b) { plain(b); }
void dungeonCell(SceneBuilder& b) { plain(b); }
void towerBattlements(SceneBuilder& b) { plain(b); }
void alchemistsLair(SceneBuilder& b) { plain(b); }
void conservatory(SceneBuilder& b) { plain(b); }
void diningHall(SceneBuilder& b) { plain(b); }
void silverpaneRoom(SceneBuilder& b) { plain(b); }
void differences(SceneBuilder& b) { plain(b); }
}
