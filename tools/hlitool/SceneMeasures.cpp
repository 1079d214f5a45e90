/*
 * Computes colour and structure figures from a composed scene. Pixels go from sRGB to linear
 * light, then to CIE L*a*b* relative to D65. MeasureObject uses the per-pixel owner map to find
 * each object's visible part, its hidden share, its colour distance from a surrounding ring, and,
 * for resting objects, how much darker the ground is right under it. MeasureScene adds whole-scene
 * lightness, darkness share, chroma and Canny edge density of the composed and bare backgrounds,
 * then measures each object layer in turn. Percentile summarises figures across scenes while
 * ignoring NaN values.
 */
#include "SceneMeasures.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace scene {

namespace {

// sRGB channel (0-255) to linear light, by table: the measures convert every pixel of a scene.
const std::array<double, 256>& LinearTable()
{
    // Built once on first use, in a thread-safe way under C++11 static initialisation. It uses the
    // sRGB transfer curve: linear below 0.04045, otherwise a power of 2.4.
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            t[static_cast<std::size_t>(i)] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    return table;
}

double LabF(double t)
{
    constexpr double kDelta = 6.0 / 29.0;
    // The CIE Lab companding function: a cube root above (6/29)³ and a straight line below it, so
    // very dark values do not run steep.
    return t > kDelta * kDelta * kDelta ? std::cbrt(t) : t / (3 * kDelta * kDelta) + 4.0 / 29.0;
}

struct Box {
    // Starts out inverted so Empty() is true until the first Add, which then sets all four sides
    // to that point.
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1; // inclusive

    void Add(int x, int y)
    {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
    bool Empty() const { return x1 < x0; }
    int Width() const { return x1 - x0 + 1; }
    int Height() const { return y1 - y0 + 1; }
};

std::vector<double> GaussianBlur(const std::vector<double>& in, int w, int h, double sigma)
{
    // The radius covers 2.5 sigma and is at least 1. For sigma 1.4 this gives ceil(3.5) = 4, so 9
    // taps.
    const int r = std::max(1, static_cast<int>(std::ceil(2.5 * sigma)));
    std::vector<double> kernel(static_cast<std::size_t>(2 * r + 1));
    double sum = 0;
    for (int i = -r; i <= r; ++i)
        sum += kernel[static_cast<std::size_t>(i + r)] = std::exp(-i * i / (2 * sigma * sigma));
    // Normalising to a sum of 1 keeps flat areas unchanged after blurring.
    for (double& k : kernel)
        k /= sum;
    // Separable, with the edge pixel repeated beyond the border.
    std::vector<double> tmp(in.size()), out(in.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double v = 0;
            for (int i = -r; i <= r; ++i)
                v += kernel[static_cast<std::size_t>(i + r)] *
                     in[static_cast<std::size_t>(y) * w + std::clamp(x + i, 0, w - 1)];
            tmp[static_cast<std::size_t>(y) * w + x] = v;
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double v = 0;
            for (int i = -r; i <= r; ++i)
                v += kernel[static_cast<std::size_t>(i + r)] *
                     tmp[static_cast<std::size_t>(std::clamp(y + i, 0, h - 1)) * w + x];
            out[static_cast<std::size_t>(y) * w + x] = v;
        }
    return out;
}

double MeanLStar(const MeasureImage& image, const std::vector<int>& pixels)
{
    double sum = 0;
    for (int i : pixels)
        sum += LabOf(image.composed[static_cast<std::size_t>(i)]).l;
    // Callers must pass a non-empty list; ShadowDrop checks for at least kMinPixels before
    // calling.
    return sum / static_cast<double>(pixels.size());
}

// The pixels of rows y0..y1 and columns x0..x1 (clipped) where nothing covering is on top.
std::vector<int> OpenPixels(const MeasureImage& image, int x0, int x1, int y0, int y1)
{
    std::vector<int> pixels;
    for (int y = std::max(0, y0); y <= std::min(image.height - 1, y1); ++y)
        for (int x = std::max(0, x0); x <= std::min(image.width - 1, x1); ++x) {
            const int i = y * image.width + x;
            // Open means no covering entry's opaque pixel is on top, so background, shadows and
            // translucent layers show through. Clipped ranges are inclusive at both ends.
            if (image.owner[static_cast<std::size_t>(i)] < 0)
                pixels.push_back(i);
        }
    return pixels;
}

// Below a resting object: the four rows under its drawn bottom across the middle half of its
// width. Beside it: the same rows on both sides, past the reach of a contact shadow (a quarter of
// its width plus 10 px out from its sides), each a quarter of its width wide (at least 6 px).
double ShadowDrop(const MeasureImage& image, const Box& drawn)
{
    constexpr int kRows = 4;
    constexpr int kMinPixels = 6;
    const int w = drawn.Width();
    const int y0 = drawn.y1 + 1, y1 = drawn.y1 + kRows;
    const std::vector<int> below = OpenPixels(image, drawn.x0 + w / 4, drawn.x1 - w / 4, y0, y1);
    // For a drawn width of 40, `below` spans x0+10 to x1-10, gap is 20 and band is 10, so the
    // sides span x0-30 to x0-21 and x1+21 to x1+30.
    const int gap = w / 4 + 10, band = std::max(6, w / 4);
    std::vector<int> beside = OpenPixels(image, drawn.x0 - gap - band, drawn.x0 - gap - 1, y0, y1);
    const std::vector<int> right = OpenPixels(image, drawn.x1 + gap + 1, drawn.x1 + gap + band, y0, y1);
    beside.insert(beside.end(), right.begin(), right.end());
    if (static_cast<int>(below.size()) < kMinPixels || static_cast<int>(beside.size()) < kMinPixels)
        return kNotMeasured;
    // Positive when the ground under the object is darker than beside it, in L* units.
    return MeanLStar(image, beside) - MeanLStar(image, below);
}

double EdgeDensity(const std::vector<std::uint32_t>& pixels, int w, int h)
{
    std::vector<double> lstar(pixels.size());
    for (std::size_t i = 0; i < pixels.size(); ++i)
        lstar[i] = LStarOfLuminance(RelativeLuminance(pixels[i]));
    const std::vector<std::uint8_t> edges = CannyEdges(lstar, w, h);
    // The share of all pixels marked as edge, from 0 to 1, using CannyEdges' default options.
    return static_cast<double>(std::count(edges.begin(), edges.end(), 1)) / static_cast<double>(edges.size());
}

} // namespace

double RelativeLuminance(std::uint32_t argb)
{
    const auto& lin = LinearTable();
    // Rec. 709 weights on linear channels; the alpha byte is ignored.
    return 0.2126 * lin[(argb >> 16) & 0xFF] + 0.7152 * lin[(argb >> 8) & 0xFF] + 0.0722 * lin[argb & 0xFF];
}

double LStarOfLuminance(double y) { return 116 * LabF(y) - 16; }

Lab LabOf(std::uint32_t argb)
{
    const auto& lin = LinearTable();
    const double r = lin[(argb >> 16) & 0xFF], g = lin[(argb >> 8) & 0xFF], b = lin[argb & 0xFF];
    // sRGB to XYZ, relative to the D65 white.
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    const double fx = LabF(x), fy = LabF(y), fz = LabF(z);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double DeltaE76(const Lab& p, const Lab& q)
{
    return std::sqrt((p.l - q.l) * (p.l - q.l) + (p.a - q.a) * (p.a - q.a) + (p.b - q.b) * (p.b - q.b));
}

double Chroma(const Lab& p) { return std::hypot(p.a, p.b); }

std::vector<std::uint8_t> CannyEdges(const std::vector<double>& lstar, int w, int h, const CannyOptions& options)
{
    std::vector<std::uint8_t> edges(static_cast<std::size_t>(w) * h, 0);
    // The Sobel step needs a one-pixel border, so images narrower or shorter than 3 have no edges
    // at all.
    if (w < 3 || h < 3)
        return edges;
    const std::vector<double> s = GaussianBlur(lstar, w, h, options.sigma);
    auto at = [&](int x, int y) { return s[static_cast<std::size_t>(y) * w + x]; };
    std::vector<double> magnitude(edges.size(), 0);
    // Quantised gradient direction, so the neighbours compared below lie across the edge, not
    // along it.
    std::vector<std::uint8_t> direction(edges.size(), 0); // 0: across x, 1: diagonal /, 2: across y, 3: diagonal
    for (int y = 1; y < h - 1; ++y)
        for (int x = 1; x < w - 1; ++x) {
            // Sobel on the blurred image, divided by 8 so the gradient stays in L* units per
            // pixel. Border pixels keep magnitude 0.
            const double gx = (at(x + 1, y - 1) + 2 * at(x + 1, y) + at(x + 1, y + 1) - at(x - 1, y - 1) -
                               2 * at(x - 1, y) - at(x - 1, y + 1)) /
                              8;
            const double gy = (at(x - 1, y + 1) + 2 * at(x, y + 1) + at(x + 1, y + 1) - at(x - 1, y - 1) -
                               2 * at(x, y - 1) - at(x + 1, y - 1)) /
                              8;
            const std::size_t i = static_cast<std::size_t>(y) * w + x;
            magnitude[i] = std::hypot(gx, gy);
            double angle = std::atan2(gy, gx) * 180 / 3.14159265358979;
            if (angle < 0)
                angle += 180;
            direction[i] = angle < 22.5 || angle >= 157.5 ? 0 : angle < 67.5 ? 1 : angle < 112.5 ? 2 : 3;
        }
    // Thin to local maxima across the edge, then keep weak edges joined to strong ones.
    constexpr int kStep[4][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}};
    std::vector<std::uint8_t> level(edges.size(), 0); // 1 weak, 2 strong
    std::vector<int> stack;
    for (int y = 1; y < h - 1; ++y)
        for (int x = 1; x < w - 1; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * w + x;
            const double m = magnitude[i];
            if (m < options.low)
                continue;
            const int dx = kStep[direction[i]][0], dy = kStep[direction[i]][1];
            const double before = magnitude[static_cast<std::size_t>(y - dy) * w + (x - dx)];
            const double after = magnitude[static_cast<std::size_t>(y + dy) * w + (x + dx)];
            // The test is "below before, or equal to or below after", so on a two-pixel plateau of
            // equal magnitude only one pixel survives.
            if (m < before || m <= after)
                continue;
            level[i] = m >= options.high ? 2 : 1;
            if (level[i] == 2)
                stack.push_back(static_cast<int>(i));
        }
    // Hysteresis: a flood from each strong pixel through 8-neighbours that passed thinning, so
    // weak pixels are kept only when connected to a strong one. The `edges` check stops any pixel
    // being expanded twice.
    while (!stack.empty()) {
        const int i = stack.back();
        stack.pop_back();
        if (edges[static_cast<std::size_t>(i)] != 0)
            continue;
        edges[static_cast<std::size_t>(i)] = 1;
        const int x = i % w, y = i / w;
        for (int ny = y - 1; ny <= y + 1; ++ny)
            for (int nx = x - 1; nx <= x + 1; ++nx) {
                const int n = ny * w + nx;
                if (nx >= 0 && ny >= 0 && nx < w && ny < h && level[static_cast<std::size_t>(n)] != 0 &&
                    edges[static_cast<std::size_t>(n)] == 0)
                    stack.push_back(n);
            }
    }
    return edges;
}

bool ObjectFigures::MeetsFairnessFloor() const
{
    // All three limits must hold: enough visible pixels, a visible box not too thin, and not too
    // much hidden.
    return visible >= kMinVisiblePixels && shortestSide >= kMinSide && hiddenShare <= kMaxHiddenShare;
}

ObjectFigures MeasureObject(const MeasureImage& image, const ObjectLayer& object)
{
    ObjectFigures f;
    f.layer = object.layer;
    f.resting = object.resting;
    f.drawn = static_cast<int>(object.drawn.size());
    Box drawnBox, visibleBox;
    std::vector<int> visible;
    for (int i : object.drawn) {
        drawnBox.Add(i % image.width, i / image.width);
        // A drawn pixel counts as visible only where this object's layer is the owner on top.
        if (image.owner[static_cast<std::size_t>(i)] == object.layer) {
            visible.push_back(i);
            visibleBox.Add(i % image.width, i / image.width);
        }
    }
    f.visible = static_cast<int>(visible.size());
    if (f.drawn == 0)
        return f;
    // Drawn 400 and visible 300 gives 0.25. When nothing is drawn, the defaults are returned
    // untouched.
    f.hiddenShare = 1.0 - static_cast<double>(f.visible) / f.drawn;
    if (visibleBox.Empty())
        return f;
    f.longestSide = std::max(visibleBox.Width(), visibleBox.Height());
    f.shortestSide = std::min(visibleBox.Width(), visibleBox.Height());
    f.centreY = (visibleBox.y0 + visibleBox.y1) / 2.0;

    // Its colour and chroma, and the ring: what lies within 8 px (a square step) of its visible pixels.
    Lab sum;
    double chroma = 0;
    // The working grid is the visible box grown by kRingWidth and clipped, so the ring never needs
    // pixels outside it.
    const int gx0 = std::max(0, visibleBox.x0 - kRingWidth), gy0 = std::max(0, visibleBox.y0 - kRingWidth);
    const int gx1 = std::min(image.width - 1, visibleBox.x1 + kRingWidth);
    const int gy1 = std::min(image.height - 1, visibleBox.y1 + kRingWidth);
    const int gw = gx1 - gx0 + 1, gh = gy1 - gy0 + 1;
    std::vector<std::uint8_t> mine(static_cast<std::size_t>(gw) * gh, 0);
    for (int i : visible) {
        const Lab lab = LabOf(image.composed[static_cast<std::size_t>(i)]);
        sum.l += lab.l;
        sum.a += lab.a;
        sum.b += lab.b;
        chroma += Chroma(lab);
        mine[static_cast<std::size_t>(i / image.width - gy0) * gw + (i % image.width - gx0)] = 1;
    }
    const double n = f.visible;
    // The object's colour is the mean of its pixels' Lab values, not the Lab of a mean RGB.
    const Lab objectLab{sum.l / n, sum.a / n, sum.b / n};
    f.chroma = chroma / n;
    std::vector<std::uint8_t> across(mine.size(), 0);
    // First pass of the dilation: marks every pixel within kRingWidth horizontally of the object.
    // Together with the vertical pass below, this gives the square neighbourhood.
    for (int y = 0; y < gh; ++y)
        for (int x = 0; x < gw; ++x)
            for (int d = -kRingWidth; d <= kRingWidth && !across[static_cast<std::size_t>(y) * gw + x]; ++d)
                if (x + d >= 0 && x + d < gw && mine[static_cast<std::size_t>(y) * gw + x + d])
                    across[static_cast<std::size_t>(y) * gw + x] = 1;
    Lab ring;
    int ringCount = 0;
    for (int y = 0; y < gh; ++y)
        for (int x = 0; x < gw; ++x) {
            bool hit = false;
            for (int d = -kRingWidth; d <= kRingWidth && !hit; ++d)
                hit = y + d >= 0 && y + d < gh && across[static_cast<std::size_t>(y + d) * gw + x];
            // The ring excludes the object's own visible pixels but may include other objects'
            // pixels.
            if (!hit || mine[static_cast<std::size_t>(y) * gw + x])
                continue;
            const Lab lab = LabOf(image.composed[static_cast<std::size_t>(gy0 + y) * image.width + gx0 + x]);
            ring.l += lab.l;
            ring.a += lab.a;
            ring.b += lab.b;
            ++ringCount;
        }
    // deltaE stays at its default when the ring is empty, which only happens when the clipped grid
    // holds nothing but the object.
    if (ringCount > 0)
        f.deltaE = DeltaE76(objectLab, {ring.l / ringCount, ring.a / ringCount, ring.b / ringCount});
    if (object.resting != Resting::No)
        f.shadowDrop = ShadowDrop(image, drawnBox);
    return f;
}

SceneFigures MeasureScene(const MeasureImage& image, const std::vector<ObjectLayer>& objects)
{
    SceneFigures s;
    double luminance = 0, lstar = 0, chroma = 0;
    int dark = 0;
    for (std::uint32_t p : image.background) {
        const double y = RelativeLuminance(p);
        const double l = LStarOfLuminance(y);
        luminance += y;
        lstar += l;
        dark += l < kDarkLStar ? 1 : 0;
        chroma += Chroma(LabOf(p));
    }
    const double n = static_cast<double>(image.background.size());
    // The L* of the mean luminance differs from meanLStar, the mean of per-pixel L*, because L* is
    // not linear.
    s.backgroundLight = LStarOfLuminance(luminance / n);
    s.meanLStar = lstar / n;
    s.darkShare = dark / n;
    s.sceneChroma = chroma / n;
    // Comparing the composed scene with the bare background shows how much edge detail the objects
    // add.
    s.edgeDensity = EdgeDensity(image.composed, image.width, image.height);
    s.backgroundEdgeDensity = EdgeDensity(image.background, image.width, image.height);
    for (const ObjectLayer& o : objects)
        s.objects.push_back(MeasureObject(image, o));
    return s;
}

double Percentile(std::vector<double> values, double percent)
{
    // `values` is taken by copy, so removing NaNs and sorting leave the caller's vector untouched.
    values.erase(std::remove_if(values.begin(), values.end(), [](double v) { return std::isnan(v); }), values.end());
    if (values.empty())
        return kNotMeasured;
    std::sort(values.begin(), values.end());
    // Linear interpolation between ranks: four values 10, 20, 30, 40 at 50% give at = 1.5, so 20 +
    // 10 × 0.5 = 25.
    const double at = percent / 100 * static_cast<double>(values.size() - 1);
    const auto lo = static_cast<std::size_t>(std::floor(at));
    const std::size_t hi = std::min(values.size() - 1, lo + 1);
    return values[lo] + (values[hi] - values[lo]) * (at - static_cast<double>(lo));
}

} // namespace scene
