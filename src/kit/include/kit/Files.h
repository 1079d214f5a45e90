#pragma once
// Paths: the game writes them with backslashes relative to its own folder; the per-user data
// folder follows the XDG rules; settings are replaced atomically.
#include "kit/Status.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kit {

class Files {
public:
    // The executable's folder (tests may set another).
    static std::string applicationFolder();
    static void setApplicationFolder(const std::string& folder);
    // An installed game keeps its data apart from its executable (bin/ beside share/<name>/): when
    // the executable's folder holds no `marker` but `relative` from it does, that folder becomes the
    // application folder. Returns whether it switched.
    static bool useDataFolderBesideExecutable(const std::string& relative, const std::string& marker);

    // Backslashes become '/', and a relative path is resolved against the application folder.
    static std::string resolve(const std::string& gamePath);
    static std::string toNative(const std::string& gamePath); // backslashes to '/', nothing else

    // $XDG_DATA_HOME (or ~/.local/share); empty when neither can be found.
    static std::string userDataRoot();
    static Status createFolder(const std::string& path); // with parents; existing is fine

    static bool exists(const std::string& path);
    static Status readAll(const std::string& path, std::vector<std::uint8_t>& out);
    // Writes to a temporary file in the same folder, flushes it, then renames it over `path`:
    // a crash or a full disk never leaves a truncated file, and on failure the old file stays.
    static Status replaceAtomically(const std::string& path, const void* data, std::size_t size);
    // Deletes the temporary files that replaceAtomically calls cut short (by a crash) left in
    // `folder`, and names them; only for the one process that owns the folder.
    static std::vector<std::string> removeLeftoverTemporaries(const std::string& folder);

    // Test seam: the n-th coming call (1 = the next) of one step of replaceAtomically fails as it
    // does on a full disk (write, rename: ENOSPC) or a failing device (fsync: EIO). 0 clears it.
    enum class WriteStep {
        Write,
        Sync,
        Rename
    };
    static void failWriteStep(WriteStep step, int nthCall);
    // Benchmarks and tests: told the path of every file read whole (readAll) or decoded as a
    // picture (Picture::load), so a level's files can be listed and double reads seen. Empty: none.
    static void setReadObserver(std::function<void(const std::string& path)> observer);
    static void noteRead(const std::string& path);
    static Status remove(const std::string& path);
};

} // namespace kit
