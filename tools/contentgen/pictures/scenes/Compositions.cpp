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

Places scenePlaces(const SceneInfo& scene)
{
    using namespace place;
    static constexpr Places kByRow[28] = {
        Yard | Garden,    Hall | Study,       Hall,           Attic | Workshop, Hall,           Stable,
        Armory,           Kitchen,            Garden,         Study,            Cellar | Armory, Bedroom,
        Bedroom,          Bedroom | Study,    Water,          Workshop | Bedroom | Kitchen,     Yard | Forest,
        Nursery | Bedroom, Yard | Stable,     Cellar | Kitchen, Forest,         Cellar | Armory, Cellar,
        Yard | Armory,    Workshop | Study,   Garden,         Hall | Kitchen,   Hall | Study,
    };
    // The differences scenes' views, by block.
    static constexpr Places kByBlock[9] = {
        Hall, Stable, Kitchen, Study, Bedroom, Nursery, Cellar, Cellar, Workshop,
    };
    if (scene.kind == SceneKind::Differences)
        return kByBlock[scene.block];
    return kByRow[scene.row];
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
