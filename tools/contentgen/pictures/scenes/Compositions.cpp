#include "pictures/scenes/Compositions.h"

#include "pictures/Scenery.h"

#include <array>
#include <algorithm>
#include <cmath>

namespace contentgen::scenes {

namespace {
// Exposure for searching: what share of the play area may lie below L* 25, the least L* of its
// mean light, and the range of the shadow lift that gets there.
constexpr double kDarkTarget = 0.25;
constexpr double kLightTarget = 40;
constexpr double kMinLift = 0.2;
constexpr double kMaxLift = 2.5;
// How much of each scene's corner darkening is kept once it is lit for searching.
constexpr double kVignetteKept = 0.6;
} // namespace

void finish(SceneBuilder& b, double strength)
{
    if (!b.painting())
        return;
    b.exposure(exposeForSearch(b.canvas(), kSceneW, kSceneW, strength * kVignetteKept));
    pic::grain(b.canvas(), b.seed(99), 0.025);
}

void liftShadows(Canvas& c, double lift)
{
    // A gamma on each channel: dark values rise most, light ones hardly move, so nothing a
    // player looks for sinks into black while the picture keeps its contrast above the shadows.
    if (lift <= 0 || c.width() < 2)
        return;
    std::array<std::uint8_t, 256> curve{};
    for (int v = 0; v < 256; ++v)
        curve[static_cast<std::size_t>(v)] =
            static_cast<std::uint8_t>(std::lround(255 * std::pow(v / 255.0, 1 / (1 + lift))));
    std::uint32_t* px = c.data();
    const int s = c.stride();
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            std::uint32_t& p = px[y * s + x];
            p = (p & 0xFF000000u) | (std::uint32_t{curve[(p >> 16) & 0xFF]} << 16) |
                (std::uint32_t{curve[(p >> 8) & 0xFF]} << 8) | curve[p & 0xFF];
        }
    c.markDirty();
}

namespace {

// Share of the play area (x < width) darker than L* 25, and the L* of its mean luminance.
void darkness(Canvas& c, int width, double& darkShare, double& meanLstar)
{
    static const std::array<double, 256> linear = [] {
        std::array<double, 256> t{};
        for (int v = 0; v < 256; ++v) {
            const double f = v / 255.0;
            t[static_cast<std::size_t>(v)] = f <= 0.04045 ? f / 12.92 : std::pow((f + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    constexpr double kY25 = 0.0441; // relative luminance of L* 25
    cairo_surface_flush(c.surface());
    const std::uint32_t* px = c.data();
    const int s = c.stride();
    long dark = 0, count = 0;
    double sum = 0;
    for (int y = 0; y < kPlayBottom; y += 2)
        for (int x = 0; x < width; x += 2) {
            const std::uint32_t p = px[y * s + x];
            const double lum =
                0.2126 * linear[(p >> 16) & 0xFF] + 0.7152 * linear[(p >> 8) & 0xFF] + 0.0722 * linear[p & 0xFF];
            sum += lum;
            dark += lum < kY25;
            ++count;
        }
    darkShare = static_cast<double>(dark) / std::max(1L, count);
    const double meanY = sum / std::max(1L, count);
    meanLstar = meanY > 0.008856 ? 116 * std::cbrt(meanY) - 16 : 903.3 * meanY;
}

} // namespace

double exposeForSearch(Canvas& c, int measureWidth, double vignetteWidth, double vignette)
{
    // The least shadow lift that lets a player see into the whole room once the corners are
    // darkened for the mood: at most a quarter of the play area below L* 25 and the mean light
    // at L* 40 or more. Deterministic: the same picture gets the same lift.
    double lift = kMinLift;
    for (; lift < kMaxLift; lift += 0.1) {
        Canvas trial(c.width(), c.height());
        trial.paint(c, 0, 0);
        liftShadows(trial, lift);
        pic::vignette(trial.cr(), vignetteWidth, kPlayBottom + 40, vignette);
        double dark = 0, lstar = 0;
        darkness(trial, measureWidth, dark, lstar);
        if (dark <= kDarkTarget && lstar >= kLightTarget)
            break;
    }
    liftShadows(c, lift);
    pic::vignette(c.cr(), vignetteWidth, kPlayBottom + 40, vignette);
    return lift;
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
        Yard | Garden,
        Hall | Study,
        Hall,
        Attic | Workshop,
        Hall,
        Stable,
        Armory,
        Kitchen,
        Garden,
        Study,
        Cellar | Armory,
        Bedroom,
        Bedroom,
        Bedroom | Study,
        Water,
        Workshop | Bedroom | Kitchen,
        Yard | Forest,
        Nursery | Bedroom,
        Yard | Stable,
        Cellar | Kitchen,
        Forest,
        Cellar | Armory,
        Cellar,
        Yard | Armory,
        Workshop | Study,
        Garden,
        Hall | Kitchen,
        Hall | Study,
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
