/*
 * Maps game-relative paths into the output folder, writes content only when its bytes change, and
 * runs the job list on threads. resolve feeds writeFile, which compares against the existing file,
 * creates folders under m_dirMutex, writes a .part file and renames it over the target, then bumps
 * the atomic m_written or m_unchanged. run hands out job indices from one atomic counter, so each
 * job runs once, on whichever thread claims it. seedFor and rng give jobs randomness that depends
 * only on a key string, and parseOptions fills the GeneratorOptions a Generator is built from.
 */
#include "Generator.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

namespace contentgen {

namespace fs = std::filesystem;

Generator::Generator(GeneratorOptions options) : m_options(std::move(options))
{
    // run always works on the calling thread and starts threads - 1 more, so 0 and 1 both mean one
    // thread; the clamp keeps options() reporting that.
    if (m_options.threads == 0)
        m_options.threads = 1;
}

fs::path Generator::resolve(std::string_view relativeGamePath) const
{
    std::string path(relativeGamePath);
    // On POSIX a backslash is an ordinary file-name character, so without this a path like
    // story\a.txt would name a single file in the game folder root.
    for (char& c : path)
        if (c == '\\')
            c = '/';
    fs::path relative = fs::path(path).lexically_normal();
    if (relative.empty() || relative.is_absolute())
        return {};
    auto first = relative.begin();
    // lexically_normal folds the dots first, so images\..\..\x becomes ../x and is refused here,
    // while sounds\soundEffects\..\music\x becomes sounds/music/x and is allowed.
    if (first != relative.end() && *first == "..")
        return {};
    return m_options.gameDir / relative;
}

static bool sameBytes(const fs::path& path, std::string_view bytes)
{
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    // A missing file sets ec, and a size mismatch settles the answer without reading the file.
    if (ec || size != bytes.size())
        return false;
    std::ifstream in(path, std::ios::binary);
    std::string existing((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A read that stopped on an error counts as different, so the file gets rewritten.
    return in.good() || in.eof() ? existing == bytes : false;
}

bool Generator::writeFile(std::string_view relativeGamePath, std::span<const std::uint8_t> bytes, std::string& error)
{
    return writeFile(relativeGamePath, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                     error);
}

bool Generator::writeFile(std::string_view relativeGamePath, std::string_view bytes, std::string& error)
{
    const fs::path target = resolve(relativeGamePath);
    if (target.empty()) {
        error = "refusing to write outside the game folder: " + std::string(relativeGamePath);
        return false;
    }
    if (sameBytes(target, bytes)) {
        ++m_unchanged;
        return true;
    }
    {
        // create_directories can race with itself on the same parent.
        std::lock_guard lock(m_dirMutex);
        std::error_code ec;
        fs::create_directories(target.parent_path(), ec);
        if (ec) {
            error = target.parent_path().string() + ": cannot create folder: " + ec.message();
            return false;
        }
    }
    fs::path temp = target;
    // The target is replaced only once the whole temp file is written, so a failed write leaves
    // the previous file in place.
    temp += ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        // Checked after close so that a failure while flushing is caught too.
        if (!out) {
            error = temp.string() + ": cannot write";
            std::error_code ignored;
            fs::remove(temp, ignored);
            return false;
        }
    }
    std::error_code ec;
    // std::filesystem::rename replaces an existing target.
    fs::rename(temp, target, ec);
    if (ec) {
        error = target.string() + ": cannot replace: " + ec.message();
        fs::remove(temp, ec);
        return false;
    }
    ++m_written;
    return true;
}

std::uint32_t Generator::seedFor(std::string_view key)
{
    // FNV-1a: stable across platforms and runs, unlike std::hash.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : key) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

std::mt19937 Generator::rng(std::string_view key) { return std::mt19937(seedFor(key)); }

int Generator::run(const std::vector<ContentJob>& jobs)
{
    std::atomic<std::size_t> next{0};
    std::atomic<int> failed{0};
    std::mutex logMutex;
    auto worker = [&] {
        // Each pass claims the next index with one atomic increment, so no job runs twice; a
        // thread stops once its index reaches jobs.size().
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            const ContentJob& job = jobs[i];
            // A case-sensitive substring test; a skipped job counts neither as failed nor in the
            // log.
            if (!m_options.only.empty() && job.name.find(m_options.only) == std::string::npos)
                continue;
            std::string error;
            const bool ok = job.run(*this, error);
            // Only the logging is serialized and the job itself ran unlocked; lines from different
            // threads never interleave.
            std::lock_guard lock(logMutex);
            if (!ok) {
                ++failed;
                std::fprintf(stderr, "qd_contentgen: %s: %s\n", job.name.c_str(),
                             error.empty() ? "failed" : error.c_str());
            } else if (m_options.verbose) {
                std::fprintf(stderr, "qd_contentgen: %s\n", job.name.c_str());
            }
        }
    };
    std::vector<std::jthread> pool;
    for (unsigned t = 1; t < m_options.threads; ++t)
        pool.emplace_back(worker);
    worker();
    // Destroying the jthreads joins them, so failed is final when read.
    pool.clear();
    return failed.load();
}

bool parseOptions(int argc, char** argv, GeneratorOptions& options, std::string& error)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--list") {
            options.list = true;
            continue;
        }
        if (arg == "-v" || arg == "--verbose") {
            options.verbose = true;
            continue;
        }
        if (arg != "--out" && arg != "--sheet" && arg != "--only" && arg != "--jobs") {
            error = "unknown option " + std::string(arg);
            return false;
        }
        if (i + 1 >= argc) {
            error = std::string(arg) + " needs a value";
            return false;
        }
        const std::string value = argv[++i];
        if (arg == "--out") {
            options.gameDir = value;
        } else if (arg == "--sheet") {
            options.sheetPath = value;
        } else if (arg == "--only") {
            options.only = value;
        } else {
            // atoi returns 0 for text with no leading digits, which the range check rejects;
            // trailing text is ignored, so 8x means 8.
            const int n = std::atoi(value.c_str());
            if (n < 1 || n > 64) {
                error = "--jobs wants a number from 1 to 64";
                return false;
            }
            options.threads = static_cast<unsigned>(n);
        }
    }
    // --list alone needs no output folder.
    if (options.gameDir.empty() && !options.list) {
        error = "--out is required";
        return false;
    }
    return true;
}

} // namespace contentgen
