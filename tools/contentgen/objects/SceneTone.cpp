/*
 * Fits a rendered object to the room it is placed in, and makes its contact shadow. toneToScene
 * converts each visible pixel to L*a*b*, scales chroma so the object's median sits near the
 * room's, adds a little of the palette's mean cast and multiplies by the scene light at that
 * pixel, keeping alpha. contactShadow builds a soft dark ellipse under the lowest opaque row, in a
 * picture kShadowRows taller than the object.
 */
#include "objects/SceneTone.h"

#include <algorithm>
#include <cmath>

namespace contentgen::obj {

namespace {

// CIE L*a*b* (D65) of straight sRGB bytes, and back.
struct Lab {
    double l, a, b;
};

// toSrgb clamps first, so out-of-gamut Lab results land on 0 or 1.
double toLinear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double toSrgb(double c)
{
    c = std::clamp(c, 0.0, 1.0);
    return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}
double labF(double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; }
// 0.206893 is the cube root of 0.008856, so the inverse switches branch where labF does.
double labFInverse(double t) { return t > 0.206893 ? t * t * t : (t - 16.0 / 116) / 7.787; }

Lab labOf(double r, double g, double b)
{
    r = toLinear(r);
    g = toLinear(g);
    b = toLinear(b);
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    const double fx = labF(x), fy = labF(y), fz = labF(z);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

void rgbOf(const Lab& c, double& r, double& g, double& b)
{
    const double fy = (c.l + 16) / 116, fx = fy + c.a / 500, fz = fy - c.b / 200;
    const double x = labFInverse(fx) * 0.95047, y = labFInverse(fy), z = labFInverse(fz) * 1.08883;
    r = toSrgb(3.2406 * x - 1.5372 * y - 0.4986 * z);
    g = toSrgb(-0.9689 * x + 1.8758 * y + 0.0415 * z);
    b = toSrgb(0.0557 * x - 0.2040 * y + 1.0570 * z);
}

} // namespace

RenderedObject toneToScene(const RenderedObject& r, const scenes::SceneLayout& scene, double x0, double y0)
{
    RenderedObject out = r;
    const std::size_t n = r.pixels.size();
    std::vector<Lab> lab(n);
    std::vector<double> chromas;
    chromas.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t p = r.pixels[i];
        // Transparent pixels keep a zero Lab entry and are skipped again below; only pixels
        // counting as opaque vote for the median.
        if ((p >> 24) == 0)
            continue;
        lab[i] = labOf(((p >> 16) & 0xFF) / 255.0, ((p >> 8) & 0xFF) / 255.0, (p & 0xFF) / 255.0);
        if (static_cast<int>(p >> 24) >= kOpaqueAlpha)
            chromas.push_back(std::hypot(lab[i].a, lab[i].b));
    }
    if (chromas.empty())
        return out;
    // With an even count this takes the upper of the two middle values.
    std::nth_element(chromas.begin(), chromas.begin() + static_cast<std::ptrdiff_t>(chromas.size() / 2), chromas.end());
    const double objectChroma = chromas[chromas.size() / 2];
    // The room's chroma, and the direction its colours lean (their mean a*, b*).
    const double roomChroma = scene.chroma > 0 ? scene.chroma : 12;
    // An empty palette leaves the cast at 0, 0.
    double roomA = 0, roomB = 0;
    for (const pic::Rgb& c : scene.palette) {
        const Lab l = labOf(c.r, c.g, c.b);
        roomA += l.a / static_cast<double>(scene.palette.size());
        roomB += l.b / static_cast<double>(scene.palette.size());
    }
    // Brings the object's median chroma to within a few units of the room's, never flattening it
    // to grey nor pushing a dull object louder than it was.
    const double target = roomChroma + std::clamp(objectChroma - roomChroma, -4.0, 5.0);
    // With room chroma 12: an object at 30 gets target 17, k = 0.57; one at 60 would need 0.28 and
    // is held at 0.4; one at 2 gets target 8, k clamped to 1. A median of 1 or less is left as is.
    const double k = objectChroma > 1 ? std::clamp(target / objectChroma, 0.4, 1.0) : 1.0;
    constexpr double kRoomCast = 0.08; // how much of the room's colour cast the object takes
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * r.width + x;
            const std::uint32_t p = r.pixels[i];
            if ((p >> 24) == 0)
                continue;
            Lab c = lab[i];
            // Lightness stays; a* and b* become 92% of the scaled value plus 8% of the room's
            // mean.
            c.a = c.a * k * (1 - kRoomCast) + roomA * kRoomCast;
            c.b = c.b * k * (1 - kRoomCast) + roomB * kRoomCast;
            double rr = 0, gg = 0, bb = 0;
            rgbOf(c, rr, gg, bb);
            // Sampled at pixel centres in scene coordinates, so x0, y0 must be the object's
            // top-left in the scene.
            const pic::Rgb light = scene.light.at(x0 + x + 0.5, y0 + y + 0.5);
            auto byte = [](double v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
            out.pixels[i] =
                (p & 0xFF000000u) | (byte(rr * light.r) << 16) | (byte(gg * light.g) << 8) | byte(bb * light.b);
        }
    return out;
}

std::vector<std::uint32_t> contactShadow(const RenderedObject& r)
{
    const int w = r.width, h = r.height + kShadowRows;
    std::vector<double> dark(static_cast<std::size_t>(w) * h, 0.0);
    // The object's footing: the lowest opaque pixel of each column, if it is near the bottom.
    int bottom = -1;
    // Rows are scanned upward; the break leaves only the column loop, and the outer condition
    // stops at the first row with any opaque pixel.
    for (int y = r.height - 1; y >= 0 && bottom < 0; --y)
        for (int x = 0; x < w; ++x)
            if (static_cast<int>(r.pixels[static_cast<std::size_t>(y) * w + x] >> 24) >= kOpaqueAlpha) {
                bottom = y;
                break;
            }
    if (bottom < 0)
        return std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h, 0);
    int left = w, right = -1;
    // The footing's width comes from a band of max(2, height / 6) rows ending at that row, 8 rows
    // for a 48-high object.
    for (int y = std::max(0, bottom - std::max(2, r.height / 6)); y <= bottom; ++y)
        for (int x = 0; x < w; ++x)
            if (static_cast<int>(r.pixels[static_cast<std::size_t>(y) * w + x] >> 24) >= kOpaqueAlpha) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    // An ellipse under the footing, widest and darkest at the contact line.
    const double cx = (left + right) / 2.0, rx = std::max(3.0, (right - left) / 2.0 + 3), cy = bottom + 1.0;
    // For footing columns 10 to 30: cx = 20, rx = 13, ry = 3.64 if kShadowRows allows, never under
    // 2.5.
    const double ry = std::max(2.5, std::min<double>(kShadowRows, rx * 0.28));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Above the centre line the vertical radius is 2.2 times larger, so the shadow reaches
            // up behind the base and ends sooner below.
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / (y + 0.5 < cy ? ry * 2.2 : ry);
            const double d = dx * dx + dy * dy;
            if (d < 1)
                dark[static_cast<std::size_t>(y) * w + x] = std::pow(1 - d, 1.3);
        }
    std::vector<std::uint32_t> out(dark.size());
    for (std::size_t i = 0; i < dark.size(); ++i) {
        // Kept below the opacity that counts as covering, so the shadow never hides a thing.
        const auto a = static_cast<std::uint32_t>(std::lround(dark[i] * 120));
        // Darkness falls off as (1 - d)^1.3 to alpha 0 at the rim, peaking at 120, in a fixed dark
        // brown.
        out[i] = (a << 24) | (0x14u << 16) | (0x0Eu << 8) | 0x08u;
    }
    return out;
}

} // namespace contentgen::obj
