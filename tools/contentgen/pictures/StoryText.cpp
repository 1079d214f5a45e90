/*
 * Reads the two story files into a PictureStory and turns it into the list of texts painted into
 * pictures. readRecords splits a file into @table records, storeAll checks each against the
 * expected set of keys and hands it to a per-file store callback, and readPictureStory runs
 * blocks.txt before pictures.txt because the cat's tree card is checked against the name the first
 * pass stored. pictureStory loads the story folder once and gives the same result, or the same
 * error, to every later call. pictureTexts flattens the story into (picture, part, text) entries
 * in a fixed order, and pictureText searches that list.
 */
#include "pictures/StoryText.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>

namespace contentgen::pic {

namespace {

// The record format of the story files: "@table [id]" ... "@end", '#' comments and blank lines
// between records. Lines are joined with '\n' here, as the painters break lines.
struct Record {
    std::string table;
    std::string id;
    std::string text;
    int line = 0;
};

// Stops at the first read or format fault, naming the file and line; records are appended to out
// in file order without clearing it.
bool readRecords(const std::string& path, const std::string& name, std::vector<Record>& out, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = name + ": cannot be read (" + path + ")";
        return false;
    }
    // Lines are split on '\n' only, so the '\r' of CRLF line ends fails the printable check below,
    // as does a tab.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::optional<Record> open;
    bool firstLine = true;
    int number = 0;
    std::size_t start = 0;
    // A final '\n' ends the loop without producing an extra empty line; a last line without one is
    // still read.
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        const std::string line = bytes.substr(start, end - start);
        start = end + 1;
        ++number;
        const std::string where = name + " line " + std::to_string(number) + ": ";
        if (std::any_of(line.begin(), line.end(), [](unsigned char c) { return c < 32 || c > 126; })) {
            error = where + "a character outside printable ASCII";
            return false;
        }
        // Inside a record every line counts as text, including blank lines and lines starting with
        // '#'; only "@end" closes it and any other '@' line is a fault.
        if (open) {
            if (line == "@end") {
                out.push_back(*open);
                open.reset();
            } else if (!line.empty() && line[0] == '@') {
                error = where + "a header inside the record of line " + std::to_string(open->line) + " (missing @end?)";
                return false;
            } else {
                // Lines join with '\n' and no trailing newline, so the lines a, blank, b become a,
                // newline, newline, b.
                open->text += (firstLine ? "" : "\n") + line;
                firstLine = false;
            }
            continue;
        }
        if (line.empty() || line[0] == '#')
            continue;
        if (line[0] != '@') {
            error = where + "text outside a record";
            return false;
        }
        Record r;
        r.line = number;
        const std::size_t space = line.find(' ');
        // "@riddle 3" gives table riddle and id 3; "@cat-name" has no space, so the table runs to
        // the end and the id stays empty.
        r.table = line.substr(1, space == std::string::npos ? std::string::npos : space - 1);
        if (space != std::string::npos)
            r.id = line.substr(space + 1);
        open = r;
        firstLine = true;
    }
    if (open) {
        error = name + " line " + std::to_string(open->line) + ": record not closed by @end";
        return false;
    }
    return true;
}

// Only the single characters 0 to 8 map to a block index; anything else gives nullopt.
std::optional<std::size_t> blockIndex(const std::string& id)
{
    if (id.size() != 1 || id[0] < '0' || id[0] > '8')
        return std::nullopt;
    return static_cast<std::size_t>(id[0] - '0');
}

// Stores each record of `records` through `store`, which answers the fault of a record it
// does not take; then checks that every record of `required` ("table id") was given once.
bool storeAll(const std::string& name, const std::vector<Record>& records, const std::set<std::string>& required,
              const std::function<std::string(const Record&)>& store, std::string& error)
{
    std::set<std::string> seen;
    for (const Record& r : records) {
        const std::string where = name + " line " + std::to_string(r.line) + ": ";
        const std::string key = r.table + (r.id.empty() ? "" : " " + r.id);
        if (!required.count(key)) {
            error = where + "unknown record @" + key;
            return false;
        }
        if (!seen.insert(key).second) {
            error = where + "@" + key + " given twice";
            return false;
        }
        if (r.text.empty() || r.text == " ") {
            error = where + "@" + key + " has no text";
            return false;
        }
        // store returns an empty string to accept the record, or a fault that gets the record's
        // file and line put in front.
        if (const std::string fault = store(r); !fault.empty()) {
            error = where + fault;
            return false;
        }
    }
    // After all records, every required key must have been seen; the first missing one in set
    // order is reported.
    for (const std::string& key : required) {
        if (!seen.count(key)) {
            error = name + ": missing record @" + key;
            return false;
        }
    }
    return true;
}

} // namespace

bool readPictureStory(const std::string& folder, PictureStory& out, std::string& error)
{
    out = PictureStory{};
    std::vector<Record> blocks;
    std::vector<Record> pictures;
    if (!readRecords(folder + "/blocks.txt", "blocks.txt", blocks, error) ||
        !readRecords(folder + "/pictures.txt", "pictures.txt", pictures, error))
        return false;

    // blocks.txt needs exactly 19 records: cat-name plus riddle and portrait-message for blocks 0
    // to 8; the store below keeps nothing from portrait-message records.
    std::set<std::string> blockKeys{"cat-name"};
    for (int b = 0; b < 9; ++b) {
        blockKeys.insert("riddle " + std::to_string(b));
        blockKeys.insert("portrait-message " + std::to_string(b));
    }
    const bool blocksRead = storeAll(
        "blocks.txt", blocks, blockKeys,
        [&](const Record& r) -> std::string {
            if (r.table == "riddle") {
                // The riddle opens with blank lines for the journal; a picture shows the verse alone.
                const std::size_t first = r.text.find_first_not_of('\n');
                // blockIndex cannot fail here because storeAll only calls store for keys in
                // blockKeys, whose ids are 0 to 8.
                out.riddles[*blockIndex(r.id)] = first == std::string::npos ? std::string() : r.text.substr(first);
            } else if (r.table == "cat-name") {
                out.catName = r.text;
            }
            return {};
        },
        error);
    if (!blocksRead)
        return false;

    // pictures.txt needs the 8 picture texts, 11 tree cards and 9 grid plates, 28 records in all.
    std::set<std::string> pictureKeys;
    for (const char* name : kPictureTextNames)
        pictureKeys.insert(std::string("picture ") + name);
    for (const char* id : kTreeCardIds)
        pictureKeys.insert(std::string("tree-card ") + id);
    for (int b = 0; b < 9; ++b)
        pictureKeys.insert("grid-plate " + std::to_string(b));
    return storeAll(
        "pictures.txt", pictures, pictureKeys,
        [&](const Record& r) -> std::string {
            if (r.table == "picture") {
                out.texts[r.id] = r.text;
            } else if (r.table == "grid-plate") {
                if (r.text.find('\n') != std::string::npos)
                    return "a grid plate is one line";
                out.gridPlates[*blockIndex(r.id)] = r.text;
            } else {
                const std::size_t newline = r.text.find('\n');
                // The first line is the name and any second line the note; a one-line text gives
                // an empty note.
                TreeCard card{r.text.substr(0, newline), newline == std::string::npos ? "" : r.text.substr(newline + 1)};
                if (card.note.find('\n') != std::string::npos)
                    return "a tree card is a name and at most one line of note";
                // The cat is named in one place only, and its card must agree.
                if (r.id == "cat" && card.name != out.catName)
                    return "the cat's card names \"" + card.name + "\", blocks.txt's @cat-name \"" + out.catName + "\"";
                out.tree[r.id] = card;
            }
            return {};
        },
        error);
}

const PictureStory* pictureStory(std::string& error)
{
    struct Loaded {
        PictureStory story;
        std::string error;
        bool ok = false;
    };
    // The static is built on the first call, once even with concurrent callers, and a failure is
    // kept too, so later calls return the same error without rereading.
    static const Loaded loaded = [] {
        Loaded l;
        l.ok = readPictureStory(QD_CONTENTGEN_STORY_DIR, l.story, l.error);
        return l;
    }();
    if (!loaded.ok) {
        error = loaded.error;
        return nullptr;
    }
    return &loaded.story;
}

// Texts missing from the maps become empty strings rather than faults; readPictureStory has
// already required them.
std::vector<PictureText> pictureTexts(const PictureStory& story)
{
    std::vector<PictureText> out;
    const auto text = [&](const char* name) {
        const auto it = story.texts.find(name);
        return it == story.texts.end() ? std::string() : it->second;
    };
    for (const char* name : {"intro-heading", "intro-letter", "intro-signature"})
        out.push_back({kIntroLetterPicture, name, text(name)});
    for (const char* name : {"telegram-to", "telegram-from", "telegram-footer"})
        out.push_back({kTelegramPicture, name, text(name)});
    // One verse and one plate per grid picture, pairing riddles[b] and gridPlates[b] with
    // kGridPictureFiles[b] for b 0 to 8.
    for (std::size_t b = 0; b < story.riddles.size(); ++b) {
        const std::string picture = std::string(kMiniGameFolder) + kGridPictureFiles[b];
        out.push_back({picture, "verse", story.riddles[b]});
        out.push_back({picture, "plate", story.gridPlates[b]});
    }
    for (const char* name : {"tree-title", "tree-household"})
        out.push_back({kFamilyTreePicture, name, text(name)});
    for (const char* id : kTreeCardIds) {
        const auto it = story.tree.find(id);
        const TreeCard card = it == story.tree.end() ? TreeCard{} : it->second;
        out.push_back({kFamilyTreePicture, std::string("card ") + id, card.name});
        if (!card.note.empty())
            out.push_back({kFamilyTreePicture, std::string("note ") + id, card.note});
    }
    return out;
}

std::string pictureText(const PictureStory& story, std::string_view picture, std::string_view part)
{
    // Rebuilds the whole list on each call and returns the first match, so each lookup costs a
    // full pictureTexts pass.
    for (const PictureText& t : pictureTexts(story))
        if (t.picture == picture && t.part == part)
            return t.text;
    return {};
}

} // namespace contentgen::pic
