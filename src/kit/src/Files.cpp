/*
 * Wraps file access for the program. Game paths with backslashes become native slash paths, and
 * relative ones are resolved against the application folder (SDL's base path unless overridden).
 * readAll reports each successful read to an observer that may be set from any thread.
 * replaceAtomically writes a temporary beside the target, syncs it, closes it, renames it over the
 * target and then syncs the folder; removeLeftoverTemporaries deletes temporaries that an
 * interrupted write left behind. failWriteStep arms a countdown so that a chosen call of the
 * write, sync or rename step fails with a realistic errno, and failures come back as Status values
 * naming the path and the system's reason.
 */
#include "kit/Files.h"

#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <sys/stat.h>
#include <string_view>
#include <unistd.h>

namespace kit {
namespace fs = std::filesystem;

namespace {
// Empty means no override, and applicationFolder then falls back to SDL's base path;
// setApplicationFolder stores it with a trailing slash.
std::string& applicationFolderOverride()
{
    static std::string folder;
    return folder;
}

// Reads errno at the moment of the call, so callers capture the text before close or unlink can
// change errno.
std::string errnoText() { return std::strerror(errno); }

// Calls of each write step still to go before the injected failure (0: none injected).
int& stepsToFailure(Files::WriteStep step)
{
    // One countdown per WriteStep, indexed by the enum's integer value.
    static int counts[3] = {0, 0, 0};
    return counts[static_cast<int>(step)];
}

// True when this call of the step is the one to fail; errno is set as the system would.
bool injectedFailure(Files::WriteStep step)
{
    int& left = stepsToFailure(step);
    // Counts down only while armed: with left at 3, the first two calls return false (3 to 2, 2 to
    // 1) and the third brings it to 0 and fails; after that left stays 0 and nothing more is
    // injected.
    if (left <= 0 || --left > 0) {
        return false;
    }
    // An injected sync failure reports EIO; write and rename failures report ENOSPC.
    errno = step == Files::WriteStep::Sync ? EIO : ENOSPC;
    return true;
}
} // namespace

// nthCall 1 makes the next call of that step fail; zero or a negative count disarms it.
void Files::failWriteStep(WriteStep step, int nthCall) { stepsToFailure(step) = nthCall > 0 ? nthCall : 0; }

std::string Files::applicationFolder()
{
    if (!applicationFolderOverride().empty()) {
        return applicationFolderOverride();
    }
    // SDL is asked once and the answer is cached for the process; a null answer falls back to
    // "./", and SDL's string is freed after copying.
    static const std::string base = [] {
        char* p = SDL_GetBasePath();
        std::string s = p ? p : "./";
        SDL_free(p);
        return s;
    }();
    return base;
}

void Files::setApplicationFolder(const std::string& folder)
{
    // The trailing slash lets resolve concatenate directly; an empty folder is stored as is, which
    // clears the override.
    std::string f = folder;
    if (!f.empty() && f.back() != '/') {
        f += '/';
    }
    applicationFolderOverride() = f;
}

// Switches the application folder to base/relative only when the marker is absent beside the
// executable and base/relative holds a folder of that name; returns true only when it switched,
// and any filesystem error leaves the folder unchanged.
bool Files::useDataFolderBesideExecutable(const std::string& relative, const std::string& marker)
{
    const fs::path base = applicationFolder();
    std::error_code error;
    if (fs::exists(base / marker, error)) {
        return false;
    }
    const fs::path data = fs::weakly_canonical(base / relative, error);
    if (error || !fs::is_directory(data / marker, error)) {
        return false;
    }
    setApplicationFolder(data.string());
    return true;
}

// Only backslashes change; case, repeated slashes and dot segments pass through, so
// "sprites\a.png" becomes "sprites/a.png".
std::string Files::toNative(const std::string& gamePath)
{
    std::string s = gamePath;
    for (char& c : s) {
        if (c == '\\') {
            c = '/';
        }
    }
    return s;
}

std::string Files::resolve(const std::string& gamePath)
{
    std::string s = toNative(gamePath);
    // Absolute paths come back unchanged; anything else, the empty path included, is appended to
    // the application folder, so with base "/opt/g/" the path "data\x" becomes "/opt/g/data/x".
    if (!s.empty() && s.front() == '/') {
        return s;
    }
    std::string base = applicationFolder();
    if (!base.empty() && base.back() != '/') {
        base += '/';
    }
    return base + s;
}

std::string Files::userDataRoot()
{
    // A relative or empty XDG_DATA_HOME is ignored, and so is a relative HOME; with neither usable
    // the result is empty, which callers must handle.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') {
        return xdg;
    }
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') {
        return std::string(home) + "/.local/share";
    }
    return {};
}

Status Files::createFolder(const std::string& path)
{
    std::error_code ec;
    fs::create_directories(toNative(path), ec);
    // An error counts only when no folder stands at the path afterwards, so a folder that already
    // exists is success.
    if (ec && !fs::is_directory(toNative(path))) {
        return Status::failure("cannot create folder \"" + path + "\": " + ec.message());
    }
    return Status::success();
}

bool Files::exists(const std::string& path)
{
    std::error_code ec;
    // Errors such as a denied permission read as not existing; any kind of entry counts, not only
    // files.
    return fs::exists(toNative(path), ec);
}

Status Files::readAll(const std::string& path, std::vector<std::uint8_t>& out)
{
    // out is emptied first and is left empty on every failure.
    out.clear();
    const int fd = ::open(toNative(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return Status::failure("cannot open \"" + path + "\": " + errnoText());
    }
    // A folder or a device opens too, and its "size" means nothing.
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return Status::failure("cannot read \"" + path + "\": not a regular file");
    }
    // The size only sizes the reservation; the loop reads until end of file, so a file that grows
    // or shrinks meanwhile is read as it stands.
    out.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) {
            break;
        }
        if (n < 0) {
            // A read interrupted by a signal is retried instead of reported.
            if (errno == EINTR) {
                continue;
            }
            const std::string why = errnoText();
            ::close(fd);
            out.clear();
            return Status::failure("cannot read \"" + path + "\": " + why);
        }
        out.insert(out.end(), buffer, buffer + n);
    }
    ::close(fd);
    // Only successful reads reach the observer.
    noteRead(path);
    return Status::success();
}

namespace {
// Empty until setReadObserver is called; noteRead then does nothing.
std::function<void(const std::string&)>& readObserver()
{
    static std::function<void(const std::string&)> observer;
    return observer;
}

// Files are also read on worker threads (sprite files decoded ahead): the observer hears one
// read at a time.
std::mutex& readObserverLock()
{
    static std::mutex lock;
    return lock;
}
} // namespace

void Files::setReadObserver(std::function<void(const std::string& path)> observer)
{
    // Swapped under the same lock that noteRead holds, so a notification in progress finishes with
    // the old observer first.
    const std::lock_guard<std::mutex> hold(readObserverLock());
    readObserver() = std::move(observer);
}

void Files::noteRead(const std::string& path)
{
    // The observer runs with the lock held, so it must not call setReadObserver or readAll itself,
    // or it would lock the same mutex again.
    const std::lock_guard<std::mutex> hold(readObserverLock());
    if (readObserver()) {
        readObserver()(path);
    }
}

Status Files::replaceAtomically(const std::string& path, const void* data, std::size_t size)
{
    const std::string target = toNative(path);
    // mkstemp fills in the six X's in place, so the temporary sits in the target's own folder and
    // the final rename stays within one filesystem.
    std::string temp = target + ".tmp-XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0) {
        return Status::failure("cannot create a temporary file beside \"" + path + "\": " + errnoText());
    }
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    std::size_t written = 0;
    while (written < size) {
        // Short writes loop until every byte is out; an armed Write countdown makes this call fail
        // as write would.
        const ssize_t n = injectedFailure(WriteStep::Write) ? -1 : ::write(fd, bytes + written, size - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            const std::string why = errnoText();
            ::close(fd);
            ::unlink(temp.c_str());
            return Status::failure("cannot write \"" + path + "\": " + why);
        }
        written += static_cast<std::size_t>(n);
    }
    ::fchmod(fd, 0644);
    // The file is closed whether or not the sync worked; the first failure is the one told.
    const bool synced = !injectedFailure(WriteStep::Sync) && ::fsync(fd) == 0;
    // When sync fails, its errno text is captured before close can change errno; a close failure
    // replaces it only when the sync succeeded.
    std::string closeFailure = synced ? std::string() : errnoText();
    if (::close(fd) != 0 && synced) {
        closeFailure = errnoText();
    }
    if (!closeFailure.empty()) {
        ::unlink(temp.c_str());
        return Status::failure("cannot write \"" + path + "\": " + closeFailure);
    }
    // rename replaces the target in one step, so readers see either the old file or the whole new
    // one; on failure the temporary is removed and the target is left as it was.
    if (injectedFailure(WriteStep::Rename) || std::rename(temp.c_str(), target.c_str()) != 0) {
        const std::string why = errnoText();
        ::unlink(temp.c_str());
        return Status::failure("cannot replace \"" + path + "\": " + why);
    }
    // Make the rename itself durable (best effort: the new file is complete either way).
    const std::string folder = fs::path(target).parent_path().string();
    // A target with no folder part syncs the working folder.
    const int dirFd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return Status::success();
}

// Deletes regular files whose names end in ".tmp-" plus exactly six characters with something
// before the marker: "save.dat.tmp-a1B2c3" goes, but ".tmp-a1B2c3" and "save.tmp-abc" stay. It
// returns the deleted paths, and an unreadable folder gives an empty list.
std::vector<std::string> Files::removeLeftoverTemporaries(const std::string& folder)
{
    // The names replaceAtomically makes: "<file>.tmp-" and mkstemp's six characters.
    static constexpr std::string_view kMarker = ".tmp-";
    static constexpr std::size_t kUniqueChars = 6;
    std::vector<std::string> removed;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(toNative(folder), error)) {
        const std::string name = entry.path().filename().string();
        // rfind takes the last occurrence, so a name holding ".tmp-" twice is judged by its final
        // marker.
        const std::size_t marker = name.rfind(kMarker);
        if (marker == std::string::npos || marker == 0 || name.size() != marker + kMarker.size() + kUniqueChars ||
            !entry.is_regular_file(error)) {
            continue;
        }
        if (::unlink(entry.path().c_str()) == 0) {
            removed.push_back(entry.path().string());
        }
    }
    return removed;
}

Status Files::remove(const std::string& path)
{
    // A missing file counts as removed, so deleting twice succeeds.
    if (std::remove(toNative(path).c_str()) != 0 && errno != ENOENT) {
        return Status::failure("cannot delete \"" + path + "\": " + errnoText());
    }
    return Status::success();
}

} // namespace kit
