// The hidden objects as the castle scenes place them: no object in more than six castle scenes,
// each scene's copy at a size a player can find (no side under 12 px), its contact shadow lined
// up under it, its colour still its own after the scene's toning, and a catalogue of at least
// 300 objects to draw from.
#include "hlxHiddenObjectUID.h"
#include "hlxHliReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <numbers>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kObjects = fs::path(QD_GAME_DIR) / "images/sprites/misclObjects/_non-scene-specific";
const fs::path kCutOuts = fs::path(QD_GAME_DIR) / "images/backgrounds/800x600/_cutOuts";

// The 27 castle scenes (the final room has no ordinary objects).
const std::uint32_t kCastleScenes[] = {
    933330130, 944440310, 944440180, 933330050, 944440420, 944440390, 944440350, 944440290, 944440370,
    933330060, 933330120, 944440300, 944440430, 944440320, 944440250, 933330010, 944440450, 944440360,
    933330190, 944440200, 933330110, 944440280, 933330070, 933330100, 944440400, 944440410, 944440440,
};

bool decode(const fs::path& file, HLXHliImage& img)
{
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return !bytes.empty() && HLXDecodeHliFile(bytes.data(), bytes.size(), file.string(), false, 0, img).IsSuccess();
}

struct Findable {
    std::uint32_t uid;
    double scale;
};

// Ordinary findable objects of a placement file: no special flags, picture among the objects.
std::vector<Findable> findablesOf(std::uint32_t scene)
{
    std::ifstream in(fs::path(QD_GAME_DIR) / "hlhod" / (std::to_string(scene) + ".hlhod"));
    std::vector<Findable> out;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("//", 0) == 0)
            continue;
        std::istringstream tokens(line);
        std::vector<std::string> t;
        for (std::string tok; tokens >> tok;)
            t.push_back(tok);
        if (t.size() < 11)
            continue;
        const std::uint32_t flags =
            t[10][0] == 'x' ? static_cast<std::uint32_t>(std::stoul(t[10].substr(1), nullptr, 16)) : std::stoul(t[10]);
        if (flags & (0x2u | 0x8u | 0x10u | 0x20u | 0x4000u))
            continue;
        out.push_back({static_cast<std::uint32_t>(std::stoul(t[0])), std::stod(t[4])});
    }
    return out;
}

std::string textOf(std::uint32_t uid)
{
    std::string text;
    ConvertHLXHiddenObjectUIDToString(uid, text);
    return text;
}

// Median a*, b* (CIE, D65) of the opaque pixels of a picture.
void medianAb(const HLXHliImage& img, double& a, double& b)
{
    auto lin = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    std::vector<double> as, bs;
    for (std::uint32_t p : img.pixels) {
        if ((p >> 24) < 200)
            continue;
        const double r = lin(((p >> 16) & 0xFF) / 255.0), g = lin(((p >> 8) & 0xFF) / 255.0),
                     bl = lin((p & 0xFF) / 255.0);
        const double x = (0.4124 * r + 0.3576 * g + 0.1805 * bl) / 0.95047, y = 0.2126 * r + 0.7152 * g + 0.0722 * bl,
                     z = (0.0193 * r + 0.1192 * g + 0.9505 * bl) / 1.08883;
        as.push_back(500 * (f(x) - f(y)));
        bs.push_back(200 * (f(y) - f(z)));
    }
    a = b = 0;
    if (as.empty())
        return;
    std::nth_element(as.begin(), as.begin() + static_cast<std::ptrdiff_t>(as.size() / 2), as.end());
    std::nth_element(bs.begin(), bs.begin() + static_cast<std::ptrdiff_t>(bs.size() / 2), bs.end());
    a = as[as.size() / 2];
    b = bs[bs.size() / 2];
}

TEST(ContentObjectsTest, CastleScenesShareNoObjectTooOftenAndShowEachAtAFindableSize)
{
    std::map<std::string, std::set<std::uint32_t>> scenesOf; // by object name
    int copies = 0, keptColour = 0, colourful = 0;
    for (std::uint32_t scene : kCastleScenes) {
        SCOPED_TRACE(scene);
        const std::vector<Findable> findables = findablesOf(scene);
        EXPECT_GE(findables.size(), 24u);
        for (const Findable& f : findables) {
            const std::string text = textOf(f.uid);
            SCOPED_TRACE(text);
            // Cut-outs (pieces of the background drawn in front) carry no flags either.
            if (fs::exists(kCutOuts / (text + ".hli")))
                continue;
            HLXHliImage img;
            ASSERT_TRUE(decode(kObjects / (text + ".hli"), img));
            scenesOf[img.header.name].insert(scene);
            const double w = img.header.frameWidth * f.scale, h = img.header.frameHeight * f.scale;
            EXPECT_GE(std::min(w, h), 12.0) << img.header.name << " is too small to find";
            // Scene copies: sub-versions 1-8 of a catalogue object (96100nnn0 clip art, 96200nnn0 drawn).
            const bool copy = f.uid % 10 != 0 && f.uid / 10000000 == 96;
            if (!copy)
                continue;
            ++copies;
            // The contact shadow, when there is one, lies under the object it belongs to.
            HLXHliImage shadow;
            if (decode(kObjects / "dropShadows" / (text + ".hli"), shadow)) {
                EXPECT_EQ(shadow.header.frameWidth, img.header.frameWidth);
                EXPECT_GT(shadow.header.frameHeight, img.header.frameHeight);
            }
            // Toned to the scene, a colourful object keeps its hue: an apple stays an apple.
            HLXHliImage original;
            ASSERT_TRUE(decode(kObjects / (textOf(f.uid / 10 * 10) + ".hli"), original));
            EXPECT_EQ(original.header.name, img.header.name);
            double a0 = 0, b0 = 0, a1 = 0, b1 = 0;
            medianAb(original, a0, b0);
            medianAb(img, a1, b1);
            if (std::hypot(a0, b0) < 20)
                continue;
            ++colourful;
            const double turn = std::abs(std::remainder(std::atan2(b1, a1) - std::atan2(b0, a0), 2 * std::numbers::pi));
            keptColour += turn < 0.7 && std::hypot(a1, b1) > 0.3 * std::hypot(a0, b0) ? 1 : 0;
        }
    }
    EXPECT_GT(copies, 500);
    EXPECT_GE(keptColour, colourful * 9 / 10) << "toning turned many objects into something else";
    for (const auto& [name, scenes] : scenesOf)
        EXPECT_LE(scenes.size(), 6u) << name << " comes back in too many castle scenes";
}

TEST(ContentObjectsTest, CatalogueHoldsAtLeastThreeHundredObjects)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(kObjects)) {
        const std::string stem = entry.path().stem().string();
        // Catalogue pictures only: clip art 6100_nnn and drawn objects 6200_nnn, no scene copies.
        if (entry.path().extension() != ".hli" || stem.size() != 8 ||
            (stem.rfind("6100_", 0) != 0 && stem.rfind("6200_", 0) != 0))
            continue;
        HLXHliImage img;
        ASSERT_TRUE(decode(entry.path(), img)) << entry.path();
        EXPECT_TRUE(names.insert(img.header.name).second) << "two objects named " << img.header.name;
    }
    EXPECT_GE(names.size(), 300u);
}

} // namespace
