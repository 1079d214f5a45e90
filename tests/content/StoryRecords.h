#pragma once
// A minimal reader of the story files' record format, written apart from the game's loader and
// the generator's, so that the content tests check both against the files themselves. It
// reports the first thing it does not understand per line, so a broken file lists all its
// faults at once.
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace story_records {

inline const std::string kStoryFolder = std::string(QD_SOURCE_DIR) + "/tools/contentgen/story/";

struct Record {
    std::string table;
    std::string id; // the index or name after the table, empty when there is none
    std::map<std::string, std::string> keys;
    std::string text; // lines joined with CR LF, no break after the last
    int line = 0;
};

struct StoryFile {
    std::vector<Record> records;
    std::vector<std::string> faults;
};

inline StoryFile readStoryFile(const std::string& name)
{
    StoryFile file;
    std::ifstream in(kStoryFolder + name, std::ios::binary);
    if (!in) {
        file.faults.push_back(name + ": cannot open");
        return file;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> lines;
    std::string current;
    for (char c : bytes) {
        if (c == '\n') {
            lines.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty())
        lines.push_back(current);

    std::optional<Record> open;
    std::vector<std::string> body;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::string where = name + ":" + std::to_string(i + 1) + ": ";
        for (unsigned char c : line)
            if (c < 32 || c > 126)
                file.faults.push_back(where + "character " + std::to_string(c) + " is not printable ASCII");
        if (open) {
            if (line == "@end") {
                std::string text;
                for (std::size_t k = 0; k < body.size(); ++k)
                    text += (k == 0 ? "" : "\r\n") + body[k];
                open->text = text;
                file.records.push_back(*open);
                open.reset();
                body.clear();
            } else if (!line.empty() && line[0] == '@') {
                file.faults.push_back(where + "a header inside a record (missing @end?)");
            } else {
                body.push_back(line);
            }
            continue;
        }
        if (line.empty() || line[0] == '#')
            continue;
        if (line[0] != '@' || line == "@end") {
            file.faults.push_back(where + "text outside a record");
            continue;
        }
        Record record;
        record.line = static_cast<int>(i + 1);
        std::size_t start = 1;
        bool first = true;
        while (start <= line.size()) {
            std::size_t end = line.find(' ', start);
            if (end == std::string::npos)
                end = line.size();
            const std::string token = line.substr(start, end - start);
            start = end + 1;
            if (token.empty()) {
                file.faults.push_back(where + "doubled or trailing space in a header");
                continue;
            }
            const std::size_t eq = token.find('=');
            if (first) {
                record.table = token;
                first = false;
            } else if (eq == std::string::npos) {
                if (!record.id.empty() || !record.keys.empty())
                    file.faults.push_back(where + "stray word \"" + token + "\" in a header");
                record.id = token;
            } else if (!record.keys.emplace(token.substr(0, eq), token.substr(eq + 1)).second) {
                file.faults.push_back(where + "key " + token.substr(0, eq) + " given twice");
            }
        }
        open = record;
    }
    if (open)
        file.faults.push_back(name + ":" + std::to_string(open->line) + ": record never ends (no @end)");
    return file;
}

inline std::string faultList(const StoryFile& file)
{
    std::string all;
    for (const std::string& fault : file.faults)
        all += fault + "\n";
    return all;
}

// The text of the record @table id, or empty when the file has none.
inline std::string recordText(const StoryFile& file, const std::string& table, const std::string& id)
{
    for (const Record& r : file.records)
        if (r.table == table && r.id == id)
            return r.text;
    return {};
}

} // namespace story_records
