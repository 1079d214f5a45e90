#pragma once
// How searchable a composed scene is, in figures: light, colour, size, cover, clutter and grounding
// of its findable objects. Works on pictures in memory (the composed play area, the background
// under it and which layer is on top at each pixel), so the figures can be checked on small
// made-up pictures as well as on the game's scenes.
#include <cstdint>
#include <limits>
#include <vector>

namespace scene {

struct Lab {
    double l = 0, a = 0, b = 0;
};

// Relative luminance Y (0-1) of an sRGB pixel 0xAARRGGBB (D65, alpha ignored).
double RelativeLuminance(std::uint32_t argb);
// CIE L* (0-100) of a relative luminance.
double LStarOfLuminance(double y);
// CIE L*a*b* (D65) of an sRGB pixel.
Lab LabOf(std::uint32_t argb);
double DeltaE76(const Lab& p, const Lab& q);
double Chroma(const Lab& p);

// Canny on an L* picture. Gradients are in L* units per pixel (Sobel divided by 8) after a
// Gaussian blur; a pixel is an edge when it is a local maximum across the edge and reaches
// `high`, or reaches `low` and joins a strong edge through edge pixels (8-neighbours).
struct CannyOptions {
    double sigma = 1.4;
    double low = 2.0;
    double high = 4.0;
};
std::vector<std::uint8_t> CannyEdges(const std::vector<double>& lstar, int width, int height,
                                     const CannyOptions& options = {});

// The fairness floor of a findable object: enough of it on show to be seen and clicked.
constexpr int kMinVisiblePixels = 64;
constexpr int kMinSide = 12; // the box around its visible part is at least 12 x 12 px
constexpr double kMaxHiddenShare = 0.5;

constexpr int kDarkLStar = 25; // a background pixel darker than this counts as dark
constexpr int kRingWidth = 8;  // the ring an object's colour is compared with
constexpr double kPartlyCoveredMin = 0.10;
constexpr double kPartlyCoveredMax = 0.50;
constexpr double kFullyVisibleMax = 0.01;
constexpr double kShadowDropWanted = 3; // L* a contact shadow should take off the floor

// Whether an object stands on something (a floor, a table top) and so should cast a contact shadow.
enum class Resting {
    Yes,
    No,
    Assumed // nothing said where it stands: taken as resting because it is upright
};

struct MeasureImage {
    int width = 0, height = 0;
    std::vector<std::uint32_t> background; // the scene's picture alone
    std::vector<std::uint32_t> composed;   // as the screen shows it
    std::vector<int> owner;                // the covering layer on top at each pixel, or -1
};

struct ObjectLayer {
    int layer = -1;         // the owner value of its pixels
    std::vector<int> drawn; // indexes of the pixels where its opaque part is drawn, covered or not
    Resting resting = Resting::Assumed;
};

constexpr double kNotMeasured = std::numeric_limits<double>::quiet_NaN();

struct ObjectFigures {
    int layer = -1;
    int drawn = 0, visible = 0;
    int longestSide = 0, shortestSide = 0; // of the box around its visible pixels
    double hiddenShare = 0;
    double deltaE = kNotMeasured; // mean colour of its visible pixels vs the ring around them
    double chroma = kNotMeasured; // mean C*ab of its visible pixels
    double centreY = 0;           // of its visible box
    Resting resting = Resting::Assumed;
    double shadowDrop = kNotMeasured; // L* of the floor beside it minus L* below it

    bool MeetsFairnessFloor() const;
};

struct SceneFigures {
    double backgroundLight = 0; // L* of the background's mean relative luminance
    double meanLStar = 0;       // mean of the background's per-pixel L*
    double darkShare = 0;       // background pixels darker than L* 25
    double sceneChroma = 0;     // mean C*ab of the background
    double edgeDensity = 0;     // Canny edge pixels per pixel of the composed picture
    double backgroundEdgeDensity = 0;
    std::vector<ObjectFigures> objects;
};

ObjectFigures MeasureObject(const MeasureImage& image, const ObjectLayer& object);
SceneFigures MeasureScene(const MeasureImage& image, const std::vector<ObjectLayer>& objects);

// Linear-interpolated percentile (0-100) of `values`; not measured when empty.
double Percentile(std::vector<double> values, double percent);

} // namespace scene
