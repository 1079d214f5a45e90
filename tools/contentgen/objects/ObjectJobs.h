// Jobs that write the scene objects' sprite files.
#pragma once

#include "Generator.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace contentgen::obj {

struct ObjectSpec;
struct RenderedObject;

void addObjectJobs(std::vector<ContentJob>& jobs);
// Writes a scene's copy of an object under `uid` (the object's name and encoding, the given
// pixels) and, when `shadow` is not empty, its contact shadow as the drop-shadow companion.
bool writeSceneCopy(Generator& gen, const ObjectSpec& entryDef, std::uint32_t uid, const RenderedObject& picture,
                    const std::vector<std::uint32_t>& shadow, std::string& error);
// Every scene object at scale 1 (up to the cell size) with its display name, for looking at.
bool writeObjectSheet(const std::filesystem::path& file, std::string& error);

} // namespace contentgen::obj
