// Story texts that are painted into pictures (the game draws none of these itself).
#pragma once

#include <array>
#include <string>

namespace contentgen::pic {

// The hidden verse of grid puzzle `index` (0-8): the riddle of block `index`, telling where
// that block's locked shard box lies. Lines are separated by '\n'.
const std::string& gridVerse(int index);

// The ninth portrait subject.
inline constexpr const char* kCatName = "Sable";

// Portrait subjects by block 0-8, as the game's table names them (the cat by name).
const std::array<std::string, 9>& portraitSubjects();

// The grandfather's letter that opens a new game.
const std::string& introLetter();

} // namespace contentgen::pic
