/*
 * Keeps a single running copy per user and data folder. acquire takes an exclusive non-blocking
 * flock on a lock file in the folder, and the copy that wins listens on an abstract Unix socket
 * named from that folder. A later copy that finds the lock held connects to the socket and sends a
 * request byte. The listener thread checks that the peer runs as the same user, counts the request
 * and answers it, and the count is consumed through takeRaiseRequest. release stops the listener
 * through an eventfd, unlocks and closes the lock file and clears the current-instance pointer,
 * and both the destructor and each acquire call it first.
 */
#include "kit/Instance.h"

#include "kit/Files.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace kit {
namespace {

constexpr char kLockName[] = "instance.lock";
constexpr char kRequest = 'R';
constexpr char kAnswer = 'A';
// How long either side waits for the other's byte.
constexpr int kPeerTimeoutMs = 2000;
constexpr int kConnectAttempts = 20; // the first copy may be between taking the lock and listening
constexpr int kConnectPauseMs = 50;

// Set by a successful acquire and cleared only by release of that same instance.
Instance* g_current = nullptr;

std::string errnoText() { return std::strerror(errno); }

// The listening address: in the abstract namespace (no file to go stale), named after the user
// and the data folder, so copies sharing a folder meet and others do not.
sockaddr_un addressFor(const std::string& folder, socklen_t& length)
{
    // Hashing the canonical folder path gives a short name of fixed length for any folder.
    std::uint64_t hash = 1469598103934665603ull; // FNV-1a
    for (const char c : folder) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    char name[80];
    const int n = std::snprintf(name, sizeof name, "qd-sp-instance-%u-%016llx", static_cast<unsigned>(::geteuid()),
                                static_cast<unsigned long long>(hash));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    address.sun_path[0] = '\0';
    // The leading NUL puts the name in the abstract namespace; length covers only that NUL and the
    // name, with no terminator, because abstract names are matched by their exact length.
    std::memcpy(address.sun_path + 1, name, static_cast<std::size_t>(n));
    length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + static_cast<std::size_t>(n));
    return address;
}

// Only our own user may ask us anything, or answer us.
bool peerIsUs(int fd)
{
    ucred cred{};
    socklen_t len = sizeof cred;
    // If the peer's credentials cannot be read, the peer is refused.
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0 && cred.uid == ::geteuid();
}

bool waitFor(int fd, short events, int timeoutMs)
{
    pollfd p{fd, events, 0};
    int r = 0;
    do {
        r = ::poll(&p, 1, timeoutMs);
    } while (r < 0 && errno == EINTR);
    // False on timeout, on a poll error, or when only other events such as a hang-up arrived.
    return r > 0 && (p.revents & events) != 0;
}

bool readByte(int fd, char& c, int timeoutMs)
{
    if (!waitFor(fd, POLLIN, timeoutMs)) {
        return false;
    }
    ssize_t n = 0;
    do {
        n = ::recv(fd, &c, 1, 0);
    } while (n < 0 && errno == EINTR);
    // A closed peer (zero bytes) or an error counts as no byte.
    return n == 1;
}

bool writeByte(int fd, char c)
{
    ssize_t n = 0;
    do {
        // MSG_NOSIGNAL keeps a closed peer from raising SIGPIPE; the failure comes back as false
        // instead.
        n = ::send(fd, &c, 1, MSG_NOSIGNAL);
    } while (n < 0 && errno == EINTR);
    return n == 1;
}

std::string canonicalFolder(const std::string& folder)
{
    // Resolves links and relative parts so that one folder gives one lock path and one socket
    // name; a folder that cannot be resolved is used in its native spelling.
    char* real = ::realpath(Files::toNative(folder).c_str(), nullptr);
    std::string s = real ? real : Files::toNative(folder);
    std::free(real);
    return s;
}

} // namespace

struct Instance::Impl {
    int lockFd = -1;
    int listenFd = -1;
    int wakeFd = -1; // eventfd: tells the listener to stop
    std::thread listener;
    // Raise requests received and not yet taken: the listener thread adds to it and
    // takeRaiseRequest takes from it.
    std::atomic<unsigned> requests{0};

    void listen()
    {
        for (;;) {
            pollfd fds[2] = {{listenFd, POLLIN, 0}, {wakeFd, POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0) {
                if (errno == EINTR) {
                    continue;
                }
                // Any poll failure other than an interruption ends the thread.
                return;
            }
            // Any event on the eventfd, an error included, ends the thread.
            if (fds[1].revents != 0) {
                return;
            }
            if ((fds[0].revents & POLLIN) == 0) {
                continue;
            }
            const int client = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) {
                continue;
            }
            char c = 0;
            // Connections from other users, peers that stay silent past the timeout, and bytes
            // other than the request are closed without counting.
            if (peerIsUs(client) && readByte(client, c, kPeerTimeoutMs) && c == kRequest) {
                requests.fetch_add(1, std::memory_order_acq_rel);
                // The answer is best effort; the request is counted whether or not it is
                // delivered.
                writeByte(client, kAnswer);
            }
            ::close(client);
        }
    }

    bool startListening(const sockaddr_un& address, socklen_t length)
    {
        listenFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (listenFd < 0) {
            return false;
        }
        // bind fails when another process already holds the name; the socket is then closed and no
        // listener runs.
        if (::bind(listenFd, reinterpret_cast<const sockaddr*>(&address), length) != 0 || ::listen(listenFd, 4) != 0) {
            ::close(listenFd);
            listenFd = -1;
            return false;
        }
        wakeFd = ::eventfd(0, EFD_CLOEXEC);
        if (wakeFd < 0) {
            ::close(listenFd);
            listenFd = -1;
            return false;
        }
        // The thread uses this, so Impl must outlive it; stopListening joins the thread before the
        // descriptors close.
        listener = std::thread([this] { listen(); });
        return true;
    }

    void stopListening()
    {
        if (listener.joinable()) {
            const std::uint64_t one = 1;
            // One eventfd write wakes the listener's poll; the result is ignored because join
            // follows either way.
            [[maybe_unused]] const ssize_t n = ::write(wakeFd, &one, sizeof one);
            listener.join();
        }
        if (wakeFd >= 0) {
            ::close(wakeFd);
            wakeFd = -1;
        }
        if (listenFd >= 0) {
            ::close(listenFd);
            listenFd = -1;
        }
    }
};

namespace {

// Asks the copy that holds the lock to come to the front. Empty on success, else why not.
std::string askToRaise(const sockaddr_un& address, socklen_t length)
{
    std::string why = "the running copy does not answer";
    // A failed connection is retried up to 20 times, 50 ms apart (about one second in all); a
    // connection that succeeds ends the loop with its result.
    for (int attempt = 0; attempt < kConnectAttempts; ++attempt) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) {
            return "cannot create a socket: " + errnoText();
        }
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0) {
            char answer = 0;
            // The listener's credentials are checked too, so a socket of the same name owned by
            // another user gets no request.
            if (!peerIsUs(fd)) {
                why = "the listening process belongs to another user";
            } else if (writeByte(fd, kRequest) && readByte(fd, answer, kPeerTimeoutMs) && answer == kAnswer) {
                why.clear();
            } else {
                why = "the running copy did not confirm the request";
            }
            ::close(fd);
            return why;
        }
        why = "cannot reach the running copy: " + errnoText();
        ::close(fd);
        ::usleep(kConnectPauseMs * 1000);
    }
    return why;
}

} // namespace

Instance::Instance() : impl_(std::make_unique<Impl>()) {}

Instance::~Instance() { release(); }

Instance::Outcome Instance::acquire(const std::string& dataFolder, std::string* why)
{
    const auto fail = [why](std::string text) {
        if (why) {
            *why = std::move(text);
        }
        return Outcome::Failed;
    };
    // Drops any lock this instance already holds, so acquire may be called again.
    release();
    // The folder is created first so that the lock file can be opened and canonicalFolder can
    // resolve the path.
    if (Status st = Files::createFolder(dataFolder); !st) {
        return fail(st.message);
    }
    const std::string folder = canonicalFolder(dataFolder);
    const std::string lockPath = folder + "/" + kLockName;
    // The lock file is never deleted: the flock, not the file, marks the running copy, and the
    // system releases it when its holder exits.
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        return fail("cannot open the lock file \"" + lockPath + "\": " + errnoText());
    }
    socklen_t length = 0;
    const sockaddr_un address = addressFor(folder, length);
    // Non-blocking, so EWOULDBLOCK means another process holds the lock; any other error fails
    // outright.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error != EWOULDBLOCK) {
            return fail("cannot lock \"" + lockPath + "\": " + std::strerror(error));
        }
        // The raise request's result only changes the message; the outcome is AnotherRunning
        // either way.
        const std::string problem = askToRaise(address, length);
        if (why) {
            *why = problem.empty() ? "another copy is running" : "another copy is running, but " + problem;
        }
        return Outcome::AnotherRunning;
    }
    // The descriptor stays open for as long as the lock is held, and closing it releases the
    // flock.
    impl_->lockFd = fd;
    // Without a listener we are still the one copy; only a second start cannot raise us.
    impl_->startListening(address, length);
    g_current = this;
    return Outcome::First;
}

void Instance::release()
{
    impl_->stopListening();
    if (impl_->lockFd >= 0) {
        ::flock(impl_->lockFd, LOCK_UN);
        ::close(impl_->lockFd);
        impl_->lockFd = -1;
    }
    // Requests left over from an earlier hold are dropped.
    impl_->requests.store(0);
    if (g_current == this) {
        g_current = nullptr;
    }
}

bool Instance::holdsLock() const { return impl_->lockFd >= 0; }

bool Instance::takeRaiseRequest()
{
    // Takes one request per call: with 3 pending, three calls return true and the fourth returns
    // false. A failed compare_exchange reloads pending, so an increment made meanwhile is not
    // lost.
    unsigned pending = impl_->requests.load(std::memory_order_acquire);
    while (pending > 0) {
        if (impl_->requests.compare_exchange_weak(pending, pending - 1, std::memory_order_acq_rel)) {
            return true;
        }
    }
    return false;
}

Instance* Instance::current() { return g_current; }

} // namespace kit
