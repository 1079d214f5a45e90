/*
 * Measures every requested scene of a game folder and prints the figures as Markdown tables.
 * MeasureGameScenes walks the scene rules and calls MeasureOne for each one. MeasureOne reads the
 * placement file and background, composes the play area in drawing order, collects each findable
 * entry's drawn pixels and passes them to MeasureScene. PrintSceneMetrics prints one row per scene
 * and adds each scene to a Pool by scene type for the summary table. Spread, Fixed and Percent
 * turn the pooled values into text, with "n/a" where nothing was measured. The faults gathered
 * along the way go to the error stream, and their count is returned.
 */
#include "SceneMetrics.h"

#include "SceneComposition.h"
#include "kit/Files.h"
#include "story/hlxSceneTable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

const char* const kSceneMetricsHelp =
    "  check --metrics GAMEDIR [--scene UID]...\n"
    "      Measures each scene composed as the play screen draws it: the background picture, then every\n"
    "      placement entry by depth (cut-outs, decorations, objects, drop-shadow companions one step under\n"
    "      their object), tinted and blended. Play area y 0-494. Colours are sRGB (D65) to CIE L*a*b*.\n"
    "      Findable objects are the entries the game lets the player find (object pictures without the\n"
    "      decoration, special-kind or hint-mirror bits). A pixel of an object is drawn when its alpha is\n"
    "      at least 128, visible when no covering entry (anything but shadows) is drawn over it there.\n"
    "      Per scene and over the castle and the differences scenes (median [10th-90th percentile],\n"
    "      percentiles interpolated linearly):\n"
    "        light     CIE L* of the mean relative luminance of the background picture (the mean of the\n"
    "                  per-pixel L* in brackets)\n"
    "        dark      share of background pixels darker than L* 25\n"
    "        side      longest side of the box around an object's visible pixels; \"<12\" counts objects\n"
    "                  with a side of that box under 12 px, \"<64px\" those with fewer than 64 visible\n"
    "                  pixels\n"
    "        partly    share of findables with 10-50 % of their drawn pixels hidden; \"full\" those with\n"
    "                  under 1 % hidden; \">1/2\" counts those with more than half hidden\n"
    "        dE        CIE76 colour difference between the mean L*a*b* of an object's visible pixels and\n"
    "                  the mean of the ring within 8 px (square neighbourhood) around them, as composed\n"
    "        chroma    median over objects of (mean C*ab of the object's visible pixels minus the mean\n"
    "                  C*ab of the background); the medians of both in brackets\n"
    "        decor     decorations: placement entries with the decoration bit (x2) whose picture is an\n"
    "                  object sprite, drawn in the play area, plus those painted into the background\n"
    "                  as the placement file's comment line \"// decorations: N ...\" declares\n"
    "        edges     Canny edge density on L* of the composed play area: Gaussian blur sigma 1.4,\n"
    "                  Sobel gradient in L* per pixel, thin to maxima, hysteresis at 2 (low) and\n"
    "                  4 (high) L*/px; edge pixels over all pixels. In brackets what the objects add\n"
    "                  (composed minus the background picture alone)\n"
    "        busiest   share of findables (by the middle of their visible box) in the third of the\n"
    "                  height holding most of them; \"top\" the share in the top third (y 0-164)\n"
    "        shadows   contact shadows of resting objects: L* of the floor beside an object (4 rows\n"
    "                  under its drawn bottom, past a quarter of its width plus 10 px from its sides)\n"
    "                  minus L* below it (the same rows under its middle half), where nothing covers\n"
    "                  the floor. \"k/n\" is how many of the n measured reach 3 L*, then the median\n"
    "                  drop. An object rests when a comment line above its placement line says\n"
    "                  \"surface: floor\", \"top\" or \"niche\"; another \"surface: ...\" says it does not;\n"
    "                  without one, an upright object (turned at most 20 degrees) is taken as resting\n"
    "                  and the count is marked \"assumed\".\n"
    "      The fairness floor (asserted by the content tests, only reported here): every findable\n"
    "      object keeps at least 64 visible pixels, both sides of its visible box at least 12 px and at\n"
    "      most half hidden.\n";

namespace {

namespace fs = std::filesystem;
using namespace scene;

// Compared with the absolute rotation, so turns of -20 and 20 both still count as upright.
constexpr double kMaxRestingTurn = 20;

// Only the first "surface: " in the notes counts. The word after it ends at a space, semicolon or
// comma, or at the end of the notes when none follows, because substr clamps the npos length. That
// word gives Yes for floor, top or niche and No for anything else, an empty word included. For
// example, "surface: top; lit" gives Yes and "surface: wall" gives No.
Resting RestingOf(const Entry& e)
{
    const std::size_t at = e.notes.find("surface: ");
    if (at != std::string::npos) {
        const std::string kind = e.notes.substr(at + 9, e.notes.find_first_of(" ;,", at + 9) - (at + 9));
        return kind == "floor" || kind == "top" || kind == "niche" ? Resting::Yes : Resting::No;
    }
    // Without a tag, a rotation of 15 gives Assumed and a rotation of -25 gives No.
    return std::fabs(e.rotation) <= kMaxRestingTurn ? Resting::Assumed : Resting::No;
}

// Decorations painted into the background, as the placement file's "// decorations: N" line says.
int PaintedDecorations(const std::string& text)
{
    // Prefixing the text with a newline lets the mark match on the first line too. The match
    // position in the padded string is one past its position in the text, hence the -1. For
    // example, "// decorations: 5 painted" is found at 0, and 0 + 17 - 1 = 16 points at "5", so
    // the result is 5. atoi gives 0 when no digits follow.
    const std::string mark = "\n// decorations: ";
    const std::size_t at = ("\n" + text).find(mark);
    return at == std::string::npos ? 0 : std::atoi(text.c_str() + at + mark.size() - 1);
}

std::string SceneName(const HLXSceneRule& rule)
{
    // Unnamed scenes are numbered by how many Differences rules come before them in HLXSceneRules,
    // counting themselves when they are one, so the first Differences rule gives "Differences 1".
    const char* name = HLXSceneNameOfUID(rule.uid);
    if (name != nullptr)
        return name;
    int block = 0;
    for (const HLXSceneRule& r : HLXSceneRules()) {
        if (r.type == HLXSceneType::Differences)
            ++block;
        if (r.uid == rule.uid)
            break;
    }
    return "Differences " + std::to_string(block);
}

// Fails with a fault, leaving out untouched, only when the placement file or the background cannot
// be read. Faults about pictures from AttachPictures are recorded but do not stop the scene from
// being measured.
bool MeasureOne(const fs::path& gameDir, const HLXSceneRule& rule, PictureCache& pictures, MeasuredScene& out,
                std::vector<std::string>& faults)
{
    const std::string file = "hlhod/" + std::to_string(rule.uid) + ".hlhod";
    std::vector<std::uint8_t> bytes;
    if (!kit::Files::readAll((gameDir / file).string(), bytes)) {
        faults.push_back(file + ": the placement file is missing");
        return false;
    }
    std::vector<std::uint32_t> screen;
    std::string error;
    if (!ReadBackground(gameDir, rule.uid, screen, error)) {
        faults.push_back(error);
        return false;
    }
    std::vector<std::string> ignored; // the checker reports the placement file's form
    const std::string text(bytes.begin(), bytes.end());
    std::vector<Entry> entries = ReadPlacementFile(text, file, ignored);
    const std::vector<Entry> companions = AttachPictures(gameDir, pictures, entries, file, faults);
    const std::vector<const Entry*> order = DrawingOrder(entries, companions);

    MeasureImage image;
    image.width = kPlayWidth;
    image.height = kPlayHeight;
    // Pictures are indexed row-major (y * kPlayWidth + x), so keeping the first width * height
    // pixels keeps the play-area rows from y 0 and drops everything below them.
    const auto playArea = static_cast<std::ptrdiff_t>(kPlayWidth) * kPlayHeight;
    image.background.assign(screen.begin(), screen.begin() + playArea);
    const std::vector<std::uint32_t> composed = Compose(screen, order);
    image.composed.assign(composed.begin(), composed.begin() + playArea);
    // The owner values must be the entry indexes, because each object's layer below is set from
    // e->index.
    image.owner = VisibleOwners(order);

    out.uid = rule.uid;
    out.name = SceneName(rule);
    out.type = rule.type;
    out.decorations = PaintedDecorations(text);
    std::vector<ObjectLayer> layers;
    for (const Entry* e : order) {
        // Every entry with the decoration bit is counted, findable or not, on top of the count
        // painted into the background.
        out.decorations += e->Decoration() ? 1 : 0;
        if (!e->Findable())
            continue;
        ObjectLayer layer;
        layer.layer = e->index;
        layer.resting = RestingOf(*e);
        // Only pixels with alpha of at least kCoverAlpha count as drawn. Fainter edge pixels are
        // left out of the drawn, visible and hidden figures.
        ForEachDrawnPixel(*e, [&](int x, int y, std::uint32_t argb) {
            if (static_cast<int>(argb >> 24) >= kCoverAlpha)
                layer.drawn.push_back(y * kPlayWidth + x);
        });
        layers.push_back(std::move(layer));
        // layers and out.objects grow together, one item per findable entry in drawing order, so
        // the copy below can pair the figures with the objects by position.
        out.objects.push_back({e->lineNumber, e->picture->name, {}});
    }
    out.figures = MeasureScene(image, layers);
    for (std::size_t i = 0; i < out.objects.size(); ++i)
        out.objects[i].figures = out.figures.objects[i];
    // File order reads better in a report than drawing order.
    std::stable_sort(out.objects.begin(), out.objects.end(),
                     [](const MeasuredObject& a, const MeasuredObject& b) { return a.lineNumber < b.lineNumber; });
    return true;
}

std::string Fixed(double v, int decimals)
{
    // NaN is how a figure that was not measured shows up. Otherwise the value is printed with the
    // given number of decimals, so Fixed(3.14159, 1) gives "3.1".
    if (std::isnan(v))
        return "n/a";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
    return buffer;
}

// A share of 0.256 prints as "26 %".
std::string Percent(double share) { return std::isnan(share) ? "n/a" : Fixed(100 * share, 0) + " %"; }

std::string Spread(const std::vector<double>& v, int decimals)
{
    // Prints the median with the 10th and 90th percentiles. For example, {1,2,3,4,5} gives 3, 1.4
    // and 4.6 by linear interpolation, which prints as "3 [1-5]" with no decimals.
    if (v.empty())
        return "n/a";
    return Fixed(Percentile(v, 50), decimals) + " [" + Fixed(Percentile(v, 10), decimals) + "-" +
           Fixed(Percentile(v, 90), decimals) + "]";
}

// The figures of a set of scenes pooled: per-object values over all their findables, per-scene
// values over the scenes.
struct Pool {
    std::vector<double> light, meanLight, dark, edges, edgesAdded, decorations, sceneChroma;
    std::vector<double> side, deltaE, chroma, chromaDifference, shadowDrop;
    int objects = 0, small = 0, fewPixels = 0, partly = 0, full = 0, overHalf = 0;
    int inBusiest = 0, inTop = 0, resting = 0, assumed = 0, shadowsMeasured = 0, shadowsDark = 0;
    std::string darkest;
    // Starts far above any L*, so the first scene added always becomes the darkest. With no
    // scenes, darkest stays empty.
    double darkestLight = 1e9;

    void Add(const MeasuredScene& s)
    {
        const SceneFigures& f = s.figures;
        light.push_back(f.backgroundLight);
        meanLight.push_back(f.meanLStar);
        dark.push_back(f.darkShare);
        edges.push_back(f.edgeDensity);
        edgesAdded.push_back(f.edgeDensity - f.backgroundEdgeDensity);
        decorations.push_back(s.decorations);
        sceneChroma.push_back(f.sceneChroma);
        if (f.backgroundLight < darkestLight) {
            darkestLight = f.backgroundLight;
            darkest = s.name;
        }
        // Counts this scene's objects per third of the play height, using the middle of their
        // visible box. A centreY equal to the full height would give 3, which min clamps to the
        // bottom third.
        std::array<int, 3> thirds{};
        for (const MeasuredObject& m : s.objects) {
            const ObjectFigures& o = m.figures;
            ++objects;
            side.push_back(o.longestSide);
            deltaE.push_back(o.deltaE);
            chroma.push_back(o.chroma);
            chromaDifference.push_back(o.chroma - f.sceneChroma);
            // small uses the shorter side, so an object that is 40 x 8 px counts as small even
            // though its longest side is 40.
            small += o.shortestSide < kMinSide ? 1 : 0;
            fewPixels += o.visible < kMinVisiblePixels ? 1 : 0;
            // Both ends of partly are inclusive. full is strictly under 1 % and overHalf strictly
            // over half, so an object exactly half hidden counts as partly but not as over half.
            partly += o.hiddenShare >= kPartlyCoveredMin && o.hiddenShare <= kPartlyCoveredMax ? 1 : 0;
            full += o.hiddenShare < kFullyVisibleMax ? 1 : 0;
            overHalf += o.hiddenShare > kMaxHiddenShare ? 1 : 0;
            // Objects with no visible pixels stay out of the thirds but still count in objects, so
            // the busiest and top shares are divided by all findables.
            if (o.visible > 0)
                ++thirds[static_cast<std::size_t>(std::min(2, static_cast<int>(o.centreY * 3 / kPlayHeight)))];
            // resting counts both Yes and Assumed. A shadow is counted only when its drop was
            // measured, that is, when it is not NaN.
            if (o.resting != Resting::No) {
                ++resting;
                assumed += o.resting == Resting::Assumed ? 1 : 0;
                if (!std::isnan(o.shadowDrop)) {
                    ++shadowsMeasured;
                    shadowsDark += o.shadowDrop >= kShadowDropWanted ? 1 : 0;
                    shadowDrop.push_back(o.shadowDrop);
                }
            }
        }
        // Adds this scene's own busiest third, so a pool sums each scene's busiest third rather
        // than finding the busiest third of the pool.
        inBusiest += *std::max_element(thirds.begin(), thirds.end());
        inTop += thirds[0];
    }

    // For example, 3 partly covered objects out of 12 give 0.25. A pool with no objects gives NaN,
    // which prints as "n/a".
    double Share(int n) const { return objects == 0 ? kNotMeasured : static_cast<double>(n) / objects; }
    std::string Shadows() const
    {
        // Prints something like "4/6 (3.5) assumed". The word "assumed" appears as soon as any
        // resting object was only taken as resting, and the median prints "n/a" when no drop was
        // measured.
        return std::to_string(shadowsDark) + "/" + std::to_string(shadowsMeasured) + " (" +
               Fixed(Percentile(shadowDrop, 50), 1) + ")" + (assumed > 0 ? " assumed" : "");
    }
};

void PrintSceneRow(const MeasuredScene& s, std::ostream& out)
{
    // A one-scene Pool makes the row's counts and shares come from the same code as the summary.
    // The order of the cells must match the header printed in PrintSceneMetrics.
    Pool p;
    p.Add(s);
    out << "| " << s.uid << " " << s.name << " | " << Fixed(s.figures.backgroundLight, 0) << " ("
        << Fixed(s.figures.meanLStar, 0) << ") | " << Percent(s.figures.darkShare) << " | " << p.objects << " | "
        << Spread(p.side, 0) << " | " << p.small << " | " << p.fewPixels << " | " << Percent(p.Share(p.partly)) << " | "
        << Percent(p.Share(p.full)) << " | " << p.overHalf << " | " << Spread(p.deltaE, 0) << " | "
        << Fixed(Percentile(p.chromaDifference, 50), 0) << " (" << Fixed(Percentile(p.chroma, 50), 0) << "/"
        << Fixed(s.figures.sceneChroma, 0) << ") | " << s.decorations << " | " << Fixed(s.figures.edgeDensity, 3)
        << " (+" << Fixed(s.figures.edgeDensity - s.figures.backgroundEdgeDensity, 3) << ") | "
        << Percent(p.Share(p.inBusiest)) << " | " << Percent(p.Share(p.inTop)) << " | " << p.Shadows() << " |\n";
}

// Pools and titles are paired by position, one column each.
void PrintOverall(const std::vector<Pool>& pools, const std::vector<std::string>& titles, std::ostream& out)
{
    out << "| measure |";
    for (const std::string& t : titles)
        out << " " << t << " |";
    out << "\n|---|";
    for (std::size_t i = 0; i < titles.size(); ++i)
        out << "---|";
    out << "\n";
    auto row = [&](const char* what, auto cell) {
        out << "| " << what << " |";
        for (const Pool& p : pools)
            out << " " << (p.objects == 0 && p.light.empty() ? std::string("n/a") : cell(p)) << " |";
        out << "\n";
    };
    row("background light (L* of mean luminance)", [](const Pool& p) {
        return Spread(p.light, 0) + "; mean L* " + Fixed(Percentile(p.meanLight, 50), 0) + "; darkest " + p.darkest +
               " " + Fixed(p.darkestLight, 0);
    });
    row("background pixels darker than L* 25", [](const Pool& p) {
        std::vector<double> percent;
        for (double d : p.dark)
            percent.push_back(100 * d);
        return Spread(percent, 0) + " %";
    });
    row("object size: longest visible side (px)", [](const Pool& p) {
        return Spread(p.side, 0) + "; " + std::to_string(p.small) + " with a side under 12 px, " +
               std::to_string(p.fewPixels) + " under 64 visible px, of " + std::to_string(p.objects);
    });
    row("objects partly covered (10-50 % hidden)", [](const Pool& p) {
        return Percent(p.Share(p.partly)) + " (" + Percent(p.Share(p.full)) + " fully visible; " +
               std::to_string(p.overHalf) + " more than half hidden)";
    });
    row("colour difference object vs 8-px ring (CIE76 dE)", [](const Pool& p) { return Spread(p.deltaE, 0); });
    row("object chroma minus scene chroma (median)", [](const Pool& p) {
        return Fixed(Percentile(p.chromaDifference, 50), 0) + " (objects " + Fixed(Percentile(p.chroma, 50), 0) +
               " vs scenes " + Fixed(Percentile(p.sceneChroma, 50), 0) + ")";
    });
    row("decorations per scene", [](const Pool& p) {
        // The bracketed range here is the 0th to 100th percentile, the minimum and maximum, unlike
        // the 10th-90th range of Spread.
        return Fixed(Percentile(p.decorations, 50), 0) + " [" + Fixed(Percentile(p.decorations, 0), 0) + "-" +
               Fixed(Percentile(p.decorations, 100), 0) + "]";
    });
    row("clutter: Canny edge density on L*", [](const Pool& p) {
        return Spread(p.edges, 3) + " (objects add " + Fixed(Percentile(p.edgesAdded, 50), 3) + ")";
    });
    row("spread: findables in the busiest third of the height", [](const Pool& p) {
        return Percent(p.Share(p.inBusiest)) + " (" + Percent(p.Share(p.inTop)) + " in the top third)";
    });
    row("contact shadows: resting objects >= 3 L* darker below",
        [](const Pool& p) { return p.Shadows() + " of " + std::to_string(p.resting) + " resting"; });
}

} // namespace

std::vector<MeasuredScene> MeasureGameScenes(const std::string& gameDir, const std::vector<std::uint32_t>& scenes,
                                             std::vector<std::string>& faults)
{
    // One picture cache serves every scene, so a picture shared by several scenes is loaded once.
    PictureCache pictures;
    std::vector<MeasuredScene> measured;
    // Scenes are measured in the order of the rules, not the order requested, and a UID requested
    // twice is still measured once.
    for (const HLXSceneRule& rule : HLXSceneRules()) {
        if (!scenes.empty() && std::find(scenes.begin(), scenes.end(), rule.uid) == scenes.end())
            continue;
        MeasuredScene s;
        if (MeasureOne(gameDir, rule, pictures, s, faults))
            measured.push_back(std::move(s));
    }
    // Each requested UID that matches no rule adds a fault, once per time it was requested.
    for (std::uint32_t uid : scenes)
        if (std::none_of(HLXSceneRules().begin(), HLXSceneRules().end(),
                         [uid](const HLXSceneRule& r) { return r.uid == uid; }))
            faults.push_back(std::to_string(uid) + ": not a scene of the game");
    return measured;
}

int PrintSceneMetrics(const std::string& gameDir, const std::vector<std::uint32_t>& scenes, std::ostream& out,
                      std::ostream& err)
{
    std::vector<std::string> faults;
    const std::vector<MeasuredScene> measured = MeasureGameScenes(gameDir, scenes, faults);
    out << "| scene | light (mean L*) | dark | findables | side | <12 | <64px | partly | full | >1/2 | dE | chroma "
           "(obj/scene) | decor | edges (+objects) | busiest | top | shadows |\n"
           "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
    // Every scene that is neither Castle nor Differences goes into the final-room pool.
    Pool castle, differences, finalRoom;
    for (const MeasuredScene& s : measured) {
        PrintSceneRow(s, out);
        (s.type == HLXSceneType::Castle        ? castle
         : s.type == HLXSceneType::Differences ? differences
                                               : finalRoom)
            .Add(s);
    }
    out << "\n";
    // light gets one value per added scene, so its size is the number of scenes in that pool.
    PrintOverall({castle, differences, finalRoom},
                 {"castle scenes (" + std::to_string(castle.light.size()) + ")",
                  "differences scenes (" + std::to_string(differences.light.size()) + ")",
                  "final room (" + std::to_string(finalRoom.light.size()) + ")"},
                 out);
    // Faults are printed after both tables, so they do not break up the Markdown.
    for (const std::string& f : faults)
        err << "hlitool check: " << f << "\n";
    return static_cast<int>(faults.size());
}
