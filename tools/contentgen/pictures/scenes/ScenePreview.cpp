// `qd_contentgen --preview UID|all OUT [--game DIR] [--zones]`: paints a scene as the game
// shows it. The background and cut-outs come fresh from the compositions; with --game, the
// scene's placement file and the object sprites it names are read from that game folder and
// drawn by depth, like the play screen. --zones outlines the published surfaces.
#include "pictures/scenes/SceneJobs.h"

#include "pictures/Output.h"
#include "pictures/Paint.h"
#include "pictures/scenes/Placement.h"
#include "pictures/scenes/SceneBuilder.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace contentgen::scenes {

namespace fs = std::filesystem;

namespace {

void drawZones(cairo_t* cr, const SceneLayout& layout)
{
    pic::Saved saved(cr);
    // Outlines are colour-coded by kind: green floor, yellow top, blue wall, magenta niche and
    // white feature. Decorations are drawn in cyan and cut-outs in red.
    cairo_set_line_width(cr, 1.5);
    for (const Surface& s : layout.surfaces) {
        switch (s.kind) {
        case SurfaceKind::Floor:
            cairo_set_source_rgba(cr, 0.2, 1, 0.3, 0.9);
            break;
        case SurfaceKind::Top:
            cairo_set_source_rgba(cr, 1, 0.9, 0.2, 0.9);
            break;
        case SurfaceKind::Wall:
            cairo_set_source_rgba(cr, 0.3, 0.7, 1, 0.9);
            break;
        case SurfaceKind::Niche:
            cairo_set_source_rgba(cr, 1, 0.4, 1, 0.9);
            break;
        case SurfaceKind::Feature:
            cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
            break;
        }
        // The half-pixel offset centres the stroke on pixel centres. A width or height under 1 is
        // drawn as 1, so thin bands still show.
        cairo_rectangle(cr, s.x + 0.5, s.y + 0.5, std::max(1, s.w), std::max(1, s.h));
        cairo_stroke(cr);
        if (s.kind == SurfaceKind::Floor || s.kind == SurfaceKind::Top) {
            // The headroom above the band.
            cairo_move_to(cr, s.x + 2, s.y);
            cairo_line_to(cr, s.x + 2, s.y - s.headroom);
            cairo_stroke(cr);
        }
    }
    cairo_set_source_rgba(cr, 0.3, 0.9, 0.9, 0.6);
    for (const Decoration& d : layout.decorations) {
        cairo_rectangle(cr, d.x + 0.5, d.y + 0.5, d.w, d.h);
        cairo_stroke(cr);
    }
    cairo_set_source_rgba(cr, 1, 0.2, 0.2, 0.9);
    for (const CutOut& c : layout.cutOuts) {
        cairo_rectangle(cr, c.x + 0.5, c.y + 0.5, c.w, c.h);
        cairo_stroke(cr);
    }
}

bool previewScene(const SceneInfo& scene, const fs::path& gameDir, bool zones, const fs::path& out, SceneLayout& layout,
                  std::string& error)
{
    Canvas canvas(kSceneW, kSceneH);
    std::vector<SceneBuilder::CutOutPicture> cutOuts;
    if (!paintScene(scene, canvas, layout, cutOuts, error))
        return false;
    std::vector<PlacedPicture> placed;
    bool fromFile = false;
    // The placement file is gameDir/hlhod/<uid>.hlhod. A missing file falls back to the layout's
    // cut-outs, but a file that fails to load ends this preview.
    if (!gameDir.empty()) {
        const fs::path file = gameDir / "hlhod" / (std::to_string(scene.uid) + ".hlhod");
        if (fs::exists(file)) {
            if (!loadPlacedPictures(file, gameDir, placed, error))
                return false;
            fromFile = true;
        }
    }
    if (!fromFile) {
        // No placement file yet: the cut-outs stand where the layout puts them.
        for (std::size_t i = 0; i < cutOuts.size(); ++i) {
            const CutOut& c = layout.cutOuts[i];
            placed.push_back(
                PlacedPicture{std::move(cutOuts[i].picture), double(c.x), double(c.y), c.z, 1, 0, 1, false});
        }
    }
    // The sort is stable, so pictures with equal z keep the order of the file or layout. Lower z
    // draws first and ends up behind.
    std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.z < b.z; });
    cairo_t* cr = canvas.cr();
    for (PlacedPicture& p : placed)
        drawPlaced(cr, p);
    // Zones are drawn last, on top of the sprites and cut-outs.
    if (zones)
        drawZones(cr, layout);
    std::vector<std::uint8_t> bytes;
    if (!pic::encodePng(canvas, bytes, error))
        return false;
    std::FILE* f = std::fopen(out.string().c_str(), "wb");
    // A failure to open and a short write give the same error message, and the file is closed on
    // the error path too.
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) {
        if (f)
            std::fclose(f);
        error = out.string() + ": cannot write";
        return false;
    }
    std::fclose(f);
    return true;
}

} // namespace

int previewMain(int argc, char** argv)
{
    // argv[1] holds --preview, and the scene argument and the output must follow it; otherwise the
    // usage line is printed with exit code 2.
    if (argc < 4) {
        std::fprintf(stderr, "usage: qd_contentgen --preview UID|all OUT.png|OUTDIR [--game DIR] [--zones]\n");
        return 2;
    }
    const std::string which = argv[2];
    const fs::path out = argv[3];
    fs::path gameDir;
    bool zones = false;
    for (int i = 4; i < argc; ++i) {
        const std::string arg = argv[i];
        // --game takes the next argument. When it comes last it has none, so it falls through to
        // the unknown-option error.
        if (arg == "--game" && i + 1 < argc) {
            gameDir = argv[++i];
        } else if (arg == "--zones") {
            zones = true;
        } else {
            std::fprintf(stderr, "qd_contentgen: unknown preview option %s\n", arg.c_str());
            return 2;
        }
    }
    std::vector<const SceneInfo*> scenes;
    if (which == "all") {
        for (const SceneInfo& s : sceneTable())
            scenes.push_back(&s);
        std::error_code ec;
        // The output directory is made only for "all", and any failure is ignored here; it shows
        // up later as a write error for each scene.
        fs::create_directories(out, ec);
    } else {
        // A non-numeric argument parses as 0, which matches none of the table's UIDs, so it is
        // rejected below.
        const SceneInfo* s = findScene(static_cast<std::uint32_t>(std::strtoul(which.c_str(), nullptr, 10)));
        if (!s) {
            std::fprintf(stderr, "qd_contentgen: %s is not a scene UID\n", which.c_str());
            return 2;
        }
        scenes.push_back(s);
    }
    int failed = 0;
    for (const SceneInfo* s : scenes) {
        std::string error;
        // With "all", OUT is a directory that receives <text>.png for each scene; otherwise OUT is
        // the file itself.
        const fs::path file = which == "all" ? out / (std::string(s->text) + ".png") : out;
        SceneLayout layout;
        // A failed scene is reported and skipped, and the remaining scenes still run.
        if (!previewScene(*s, gameDir, zones, file, layout, error)) {
            std::fprintf(stderr, "qd_contentgen: preview %s: %s\n", std::string(s->text).c_str(), error.c_str());
            ++failed;
            continue;
        }
        std::printf("%s %s: %zu decorations, %zu cut-outs, palette chroma %.1f, exposure lift %.1f\n",
                    std::string(s->text).c_str(), s->name.empty() ? "(differences)" : std::string(s->name).c_str(),
                    layout.decorations.size(), layout.cutOuts.size(), layout.chroma, layout.light.lift);
    }
    // The exit code is 0 when every scene was written and 1 when any failed; usage errors already
    // returned 2 above.
    return failed == 0 ? 0 : 1;
}

} // namespace contentgen::scenes
