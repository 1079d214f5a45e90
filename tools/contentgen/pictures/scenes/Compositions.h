// The compositions of the 37 scenes, one function each, and what they share.
#pragma once

#include "pictures/Paint.h"
#include "pictures/Scenery.h"
#include "pictures/scenes/Pieces.h"
#include "pictures/scenes/Room.h"
#include "pictures/scenes/SceneBuilder.h"

namespace contentgen::scenes {

// Every scene ends with darkened corners and a little film grain, like the interface pictures.
void finish(SceneBuilder& b, double vignette = 0.6);
// Raises the shadows of an opaque canvas (0: nothing).
void liftShadows(Canvas& c, double lift);
// Lifts the shadows just enough for searching the first `measureWidth` columns, then darkens
// the corners of a frame `vignetteWidth` wide by `vignette`.
double exposeForSearch(Canvas& c, int measureWidth, double vignetteWidth, double vignette);
// Night sky down to `horizon` with the castle's hills, for outdoor scenes.
void outdoorSky(SceneBuilder& b, double horizon, bool castle, double castleX = 560, double castleScale = 0.6);

// Castle scenes, by scene-table row.
void mainGate(SceneBuilder& b);
void drawingRoom(SceneBuilder& b);
void musicRoom(SceneBuilder& b);
void attic(SceneBuilder& b);
void staircase(SceneBuilder& b);
void stables(SceneBuilder& b);
void armory(SceneBuilder& b);
void kitchen(SceneBuilder& b);
void gardenWalk(SceneBuilder& b);
void studyFireplace(SceneBuilder& b);
void towerBase(SceneBuilder& b);
void bedchamber(SceneBuilder& b);
void dressingRoom(SceneBuilder& b);
void guestRoom(SceneBuilder& b);
void moatUnderwater(SceneBuilder& b);
void gypsyWagon(SceneBuilder& b);
void castleApproach(SceneBuilder& b);
void nursery(SceneBuilder& b);
void courtyard(SceneBuilder& b);
void wineCellar(SceneBuilder& b);
void deepForest(SceneBuilder& b);
void dungeonEntrance(SceneBuilder& b);
void dungeonCell(SceneBuilder& b);
void towerBattlements(SceneBuilder& b);
void alchemistsLair(SceneBuilder& b);
void conservatory(SceneBuilder& b);
void diningHall(SceneBuilder& b);
void silverpaneRoom(SceneBuilder& b);
// The nine differences scenes (block 0-8).
void differences(SceneBuilder& b);

} // namespace contentgen::scenes
