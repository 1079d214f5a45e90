// The scenes' surfaces and cut-outs for the placement, taken from the scene layouts the
// backgrounds are painted from.
#include "placement/Surfaces.h"

#include "pictures/scenes/SceneLayout.h"

namespace contentgen::place {

namespace {

SurfaceKind kindOf(scenes::SurfaceKind k)
{
    switch (k) {
    case scenes::SurfaceKind::Floor:
        return SurfaceKind::Floor;
    case scenes::SurfaceKind::Top:
        return SurfaceKind::Top;
    case scenes::SurfaceKind::Wall:
        return SurfaceKind::Wall;
    case scenes::SurfaceKind::Niche:
        return SurfaceKind::Niche;
    case scenes::SurfaceKind::Feature:
        return SurfaceKind::Feature;
    }
    // Reached only for a value outside the named kinds; such a surface becomes a Feature, which
    // the filler never places objects on.
    return SurfaceKind::Feature;
}

} // namespace

Layout layoutFor(const ScenePlan& plan)
{
    Layout l;
    const scenes::SceneLayout* s = scenes::sceneLayout(plan.uid);
    // A scene without a layout returns an empty Layout, which buildScene reports as an error
    // because it has no surfaces.
    if (!s)
        return l;
    for (const scenes::Surface& f : s->surfaces)
        l.surfaces.push_back({kindOf(f.kind), f.x, f.y, f.w, f.h, f.headroom, f.scale, f.label});
    for (const scenes::CutOut& c : s->cutOuts)
        l.cutOuts.push_back({c.uid, c.x, c.y, c.w, c.h, c.z});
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
