// Story texts that are painted into pictures (the game draws none of these itself), read from
// the story files beside the generator's sources: the riddles and the cat's name from
// blocks.txt, everything else from pictures.txt. No text a picture shows is written in code.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace contentgen::pic {

// One name card of the family tree: the name and an optional note ("Marion's dog").
struct TreeCard {
    std::string name;
    std::string note;
};

// Ids of the tree cards, in the order pictures.txt must give them.
inline constexpr std::array<const char*, 11> kTreeCardIds = {
    "duke", "duchess", "marion", "jack", "grandfather", "player", "maid", "butler", "gypsy", "dog", "cat"};
// Names of the single texts of pictures.txt (@picture <name>).
inline constexpr std::array<const char*, 8> kPictureTextNames = {
    "intro-heading", "intro-letter",  "intro-signature", "telegram-to",
    "telegram-from", "telegram-footer", "tree-title",    "tree-household"};

struct PictureStory {
    std::array<std::string, 9> riddles;    // by block, lines joined by '\n', leading blank lines dropped
    std::array<std::string, 9> gridPlates; // the plate under each grid picture's verse
    std::string catName;
    std::map<std::string, std::string> texts; // @picture records by name
    std::map<std::string, TreeCard> tree;     // @tree-card records by id
};

// Reads blocks.txt and pictures.txt from `folder` and checks them: every record present once,
// known tables and names only, printable ASCII, and the cat's card named as @cat-name. False
// with "<file> line <n>: <fault>" in `error`.
bool readPictureStory(const std::string& folder, PictureStory& out, std::string& error);

// The story folder of this source tree, read once; nullptr (with the fault in `error`) when a
// file is missing or damaged. Safe to call from several picture jobs at once.
const PictureStory* pictureStory(std::string& error);

// One text drawn into a picture: which picture, what part of it, and the text as drawn.
struct PictureText {
    std::string picture; // the game path of the picture file
    std::string part;    // "verse", "plate", "card duke", ...
    std::string text;
};

// Every story text each picture shows. The painters take their texts from this list only
// (through pictureText), so it is exactly what the pictures show.
std::vector<PictureText> pictureTexts(const PictureStory& story);
// The text of one part of one picture; empty when the picture has no such part.
std::string pictureText(const PictureStory& story, std::string_view picture, std::string_view part);

// Game paths of the pictures with story texts.
inline constexpr const char* kIntroLetterPicture = "images\\backgrounds\\800x600\\0000_043_IntroLetterV5.jpg";
inline constexpr const char* kTelegramPicture = "images\\backgrounds\\screenOverlayBg\\0000_063a_Telegram(800x600).jpg";
inline constexpr const char* kFamilyTreePicture =
    "images\\backgrounds\\800x600\\4400_010a_VozodudaFamilyTreeCompleted_L74.jpg";
inline constexpr std::array<const char*, 9> kGridPictureFiles = {
    "9999_340a_bkgd.jpg", "9999_354_bkgd.jpg", "9999_359_bkgd.jpg", "7809655_bkgd.jpg",  "9957347_bkgd.jpg",
    "9999_350_bkgd.jpg",  "34767929_bkgd.jpg", "9999_355a_bkgd.jpg", "25277633_bkgd.jpg"};
inline constexpr const char* kMiniGameFolder = "images\\backgrounds\\800x600\\minigame\\";

} // namespace contentgen::pic
