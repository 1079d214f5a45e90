/*
 * Registers one content job per scene. Each job paints its scene, checks that every surface and
 * cut-out stays within the play area, and then writes the background JPEG, a framed thumbnail PNG
 * and one sprite per cut-out. A job stops at its first failure and leaves the reason in `error`,
 * so a scene whose layout fails writes no files at all.
 */
#include "pictures/scenes/SceneJobs.h"

#include "pictures/Output.h"
#include "pictures/Paint.h"
#include "pictures/PictureJob.h"
#include "pictures/scenes/SceneBuilder.h"

namespace contentgen::scenes {

namespace {

// The thumbnail shows the play area (rows 0-479) in a thin gold frame.
void thumbnail(Canvas& scene, Canvas& thumb)
{
    cairo_t* cr = thumb.cr();
    {
        pic::Saved saved(cr);
        // Both factors are 0.2 (800 to 160 across, 480 to 96 down), so rows 480-599 fall below the
        // thumbnail's edge and are dropped.
        cairo_scale(cr, static_cast<double>(kThumbW) / kSceneW, static_cast<double>(kThumbH) / 480.0);
        cairo_set_source_surface(cr, scene.surface(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
    }
    // The rectangle is inset by 1 px so that the 2 px stroke lands wholly inside the 160 x 96
    // image.
    cairo_rectangle(cr, 1, 1, kThumbW - 2, kThumbH - 2);
    pic::setGold(cr, 0, 0, kThumbW, kThumbH);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// Everything an object may be placed on lies in the play area, above the bottom frame.
bool checkLayout(const SceneLayout& layout, std::string& error)
{
    const std::string scene(layout.scene->text);
    for (const Surface& s : layout.surfaces) {
        // A surface fails when it leaves the canvas sideways, reaches into the bottom frame, or
        // when its headroom would rise above the top edge. For example, y 400, h 20 and headroom
        // 450 give 420 - 450 < 0.
        if (s.x < 0 || s.y < 0 || s.w <= 0 || s.h <= 0 || s.x + s.w > kSceneW || s.y + s.h > kPlayBottom ||
            s.y + s.h - s.headroom < 0) {
            error = scene + ": surface \"" + s.label + "\" leaves the play area";
            return false;
        }
    }
    for (const CutOut& c : layout.cutOuts) {
        // Cut-outs are checked for position only, so a zero width or height passes.
        if (c.x < 0 || c.y < 0 || c.x + c.w > kSceneW || c.y + c.h > kPlayBottom) {
            error = scene + ": cut-out \"" + c.label + "\" leaves the play area";
            return false;
        }
    }
    return true;
}

bool writeScene(Generator& gen, const SceneInfo& scene, std::string& error)
{
    Canvas canvas(kSceneW, kSceneH);
    SceneLayout layout;
    std::vector<SceneBuilder::CutOutPicture> cutOuts;
    if (!paintScene(scene, canvas, layout, cutOuts, error) || !checkLayout(layout, error))
        return false;
    if (!pic::saveJpeg(gen, backgroundPath(scene), canvas, error, 90, false))
        return false;
    Canvas thumb(kThumbW, kThumbH);
    thumbnail(canvas, thumb);
    if (!pic::savePng(gen, thumbnailPath(scene), thumb, error, false))
        return false;
    // Pictures are paired with `layout.cutOuts` by index, so both lists must run in the same
    // order.
    for (std::size_t i = 0; i < cutOuts.size(); ++i) {
        const CutOut& c = layout.cutOuts[i];
        // The sprite's label keeps at most the first 27 characters of the cut-out's label.
        hli::HliImage settings = pic::spriteSettings(c.label.substr(0, 27), "scene cut-out");
        if (!pic::saveSprite(gen, cutOutPath(c.uid), *cutOuts[i].picture, 1, settings, error, false))
            return false;
    }
    return true;
}

} // namespace

void addSceneJobs(std::vector<ContentJob>& jobs)
{
    for (const SceneInfo& scene : sceneTable()) {
        // Differences scenes have no name and are told apart by their block, e.g. "differences 4".
        const std::string name =
            scene.name.empty() ? "differences " + std::to_string(scene.block) : std::string(scene.name);
        // The lambda holds a reference into the static scene table, which outlives the job list.
        pic::addJob(jobs, "scene " + name,
                    [&scene](Generator& gen, std::string& error) { return writeScene(gen, scene, error); });
    }
}

} // namespace contentgen::scenes
