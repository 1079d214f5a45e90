#include "pictures/scenes/Compositions.h"

#include "pictures/Scenery.h"

namespace contentgen::scenes {

void finish(SceneBuilder& b, double strength)
{
    if (!b.painting())
        return;
    pic::vignette(b.cr(), kSceneW, kPlayBottom + 40, strength);
    pic::grain(b.canvas(), b.seed(99), 0.025);
}

void outdoorSky(SceneBuilder& b, double horizon, bool withCastle, double castleX, double castleScale)
{
    if (!b.painting())
        return;
    pic::nightSky(b.canvas(), horizon + 40, b.seed(1));
    if (withCastle)
        pic::castle(b.cr(), castleX, horizon + 10, castleScale, b.seed(2));
    pic::hills(b.cr(), kSceneW, kSceneH, horizon + 10, b.seed(3));
}

ComposeFn composerFor(const SceneInfo& scene)
{
    static constexpr ComposeFn kByRow[28] = {
        mainGate,        drawingRoom, musicRoom,        attic,          staircase,    stables,      armory,
        kitchen,         gardenWalk,  studyFireplace,   towerBase,      bedchamber,   dressingRoom, guestRoom,
        moatUnderwater,  gypsyWagon,  castleApproach,   nursery,        courtyard,    wineCellar,   deepForest,
        dungeonEntrance, dungeonCell, towerBattlements, alchemistsLair, conservatory, diningHall,   silverpaneRoom,
    };
    if (scene.kind == SceneKind::Differences)
        return differences;
    return kByRow[scene.row];
}

} // namespace contentgen::scenes
