// The scenes' surfaces for the placement.
#include "placement/Surfaces.h"

namespace contentgen::place {

Layout layoutFor(const ScenePlan& plan)
{
    Layout l;
    if (plan.type == SceneType::Differences) {
        // The left view; the right view mirrors it.
        l.surfaces = {
            {SurfaceKind::Floor, 20, 410, 350, 70, 60, 1.0, "floor"},
            {SurfaceKind::Top, 40, 300, 320, 14, 50, 0.9, "table"},
            {SurfaceKind::Top, 30, 180, 330, 12, 44, 0.85, "shelf"},
            {SurfaceKind::Wall, 60, 40, 300, 110, 0, 0.85, "wall"},
        };
        return l;
    }
    l.surfaces = {
        {SurfaceKind::Floor, 20, 405, 760, 80, 90, 1.0, "floor"},
        {SurfaceKind::Top, 70, 300, 280, 16, 70, 0.9, "left table"},
        {SurfaceKind::Top, 450, 285, 300, 16, 70, 0.9, "right table"},
        {SurfaceKind::Top, 30, 175, 260, 10, 60, 0.8, "left shelf"},
        {SurfaceKind::Top, 520, 165, 250, 10, 60, 0.8, "right shelf"},
        {SurfaceKind::Wall, 300, 40, 200, 170, 0, 0.85, "back wall"},
        {SurfaceKind::Niche, 20, 220, 110, 160, 0, 0.9, "corner"},
    };
    if (plan.type == SceneType::Final) {
        l.surfaces.push_back({SurfaceKind::Feature, 60, 50, 228, 300, 0, 1.0, "mirror"});
        l.surfaces.push_back({SurfaceKind::Feature, 520, 110, 240, 280, 0, 1.0, "clock"});
    }
    return l;
}

const Surface* findFeature(const Layout& layout, const std::string& label)
{
    for (const Surface& s : layout.surfaces)
        if (s.kind == SurfaceKind::Feature && s.label.find(label) != std::string::npos)
            return &s;
    return nullptr;
}

} // namespace contentgen::place
