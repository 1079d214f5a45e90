// The content generator's framework: where the data set goes, how files are written,
// and the list of jobs that produce it. Jobs run on a small thread pool, so everything
// here that a job calls is safe to call from several threads at once.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace contentgen {

class Generator;

// One unit of work. `run` returns false and fills `error` (naming the file and the fault)
// when it cannot produce its output. Jobs must not depend on each other's order.
struct ContentJob {
    std::string name;
    std::function<bool(Generator&, std::string& error)> run;
};

struct GeneratorOptions {
    std::filesystem::path gameDir;   // the build's game folder (images/, sounds/, hlhod/)
    std::filesystem::path sheetPath; // optional contact sheet for a quick look; empty = none
    std::string only;                // run only jobs whose name contains this; empty = all
    unsigned threads = 2;
    bool list = false; // print job names and stop
    bool verbose = false;
};

class Generator {
public:
    explicit Generator(GeneratorOptions options);

    const std::filesystem::path& gameDir() const { return m_options.gameDir; }
    // Empty unless `--sheet FILE` was given.
    const std::filesystem::path& sheetPath() const { return m_options.sheetPath; }
    const GeneratorOptions& options() const { return m_options; }

    // Game-relative path with '\' or '/' separators -> absolute path inside the game folder.
    // Refuses absolute paths and any ".." that would leave the game folder (returns empty).
    std::filesystem::path resolve(std::string_view relativeGamePath) const;

    // Writes the bytes only when the file is missing or its bytes differ (keeps timestamps
    // stable for unchanged content); creates folders as needed. Atomic (temp + rename).
    bool writeFile(std::string_view relativeGamePath, std::span<const std::uint8_t> bytes, std::string& error);
    bool writeFile(std::string_view relativeGamePath, std::string_view bytes, std::string& error);

    // A generator seeded from a fixed hash of `key` (e.g. the output file name), so a job's
    // randomness does not depend on which thread runs it or what ran before.
    static std::mt19937 rng(std::string_view key);
    static std::uint32_t seedFor(std::string_view key);

    // Runs the jobs on the thread pool; returns the number that failed (errors go to stderr).
    int run(const std::vector<ContentJob>& jobs);

    unsigned filesWritten() const { return m_written.load(); }
    unsigned filesUnchanged() const { return m_unchanged.load(); }

private:
    GeneratorOptions m_options;
    std::mutex m_dirMutex;
    std::atomic<unsigned> m_written{0};
    std::atomic<unsigned> m_unchanged{0};
};

// Parses the command line: [--out DIR] [--sheet FILE] [--only TEXT] [--jobs N] [--list] [-v].
// Returns false with a message in `error` for an unknown or incomplete option.
bool parseOptions(int argc, char** argv, GeneratorOptions& options, std::string& error);

} // namespace contentgen
