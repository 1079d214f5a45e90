#include "KitInternal.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace kit::internal {
namespace {
std::vector<std::pair<void*, TextureDropper>>& holders()
{
    static std::vector<std::pair<void*, TextureDropper>> h;
    return h;
}
} // namespace

void registerTextureHolder(void* holder, TextureDropper drop)
{
    unregisterTextureHolder(holder);
    holders().emplace_back(holder, drop);
}

void unregisterTextureHolder(void* holder)
{
    auto& h = holders();
    h.erase(std::remove_if(h.begin(), h.end(), [holder](const auto& e) { return e.first == holder; }), h.end());
}

void dropOtherTextures()
{
    // A dropper never registers or unregisters, so iterating a copy is not needed.
    for (const auto& [holder, drop] : holders()) {
        drop(holder);
    }
}

} // namespace kit::internal
