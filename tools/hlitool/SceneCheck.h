#pragma once
// The scene checker: verifies every placement file of a game folder against the pictures the
// game would load and the rules of play (counts, parities, special items, visibility).
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

// Checks the scenes (all 37 when `scenes` is empty) of `gameDir`. Faults go to `err`, one per
// line, each naming the placement file and the entry. When `pngDir` is not empty, a picture of
// each scene composed as the game draws it is written there as <scene UID>.png. Returns the
// number of faults.
int CheckScenes(const std::string& gameDir, const std::vector<std::uint32_t>& scenes, const std::string& pngDir,
                std::ostream& out, std::ostream& err);
