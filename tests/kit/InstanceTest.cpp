/*
 * Tests kit::Instance, which locks a data folder so that a second copy using the same folder is
 * told another is running and leaves a raise request for the first. The holder checks for that
 * request with takeRaiseRequest, which consumes it, and Instance::current points at the holder
 * until release or destruction. The tests cover copies within one process, other spellings of one
 * folder, separate folders, the destructor freeing the lock, child processes made with fork, and a
 * folder that cannot be created.
 */
#include "kit/Instance.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using kit::Instance;
using kittest::TempFolder;

TEST(Instance, SecondCopyRaisesTheFirstAndIsToldToExit)
{
    TempFolder dir;
    // The folder does not exist yet, and acquire is expected to create it.
    const std::string folder = dir.file("Qd-Sp"); // created on demand
    Instance first;
    ASSERT_EQ(first.acquire(folder), Instance::Outcome::First);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_TRUE(first.holdsLock());
    EXPECT_EQ(Instance::current(), &first);
    // A fresh holder has no pending request.
    EXPECT_FALSE(first.takeRaiseRequest());

    Instance second;
    std::string why;
    // The reason string is filled even for AnotherRunning, not only for a failure.
    EXPECT_EQ(second.acquire(folder, &why), Instance::Outcome::AnotherRunning);
    EXPECT_EQ(why, "another copy is running") << "the request was delivered";
    EXPECT_FALSE(second.holdsLock());
    EXPECT_EQ(Instance::current(), &first);

    // The request is consumed by the read: true once, then false until another copy tries.
    EXPECT_TRUE(first.takeRaiseRequest()) << "the request has arrived when the second copy returns";
    EXPECT_FALSE(first.takeRaiseRequest()) << "exactly one request";

    // The same folder reached by another spelling is the same folder.
    Instance third;
    // A path with ".." and a trailing slash must resolve to the same folder and reach the same
    // lock.
    EXPECT_EQ(third.acquire(folder + "/../Qd-Sp/"), Instance::Outcome::AnotherRunning);
    EXPECT_TRUE(first.takeRaiseRequest());
    EXPECT_FALSE(first.takeRaiseRequest());

    // Releasing clears current, and a later acquire of the same folder becomes First again.
    first.release();
    EXPECT_EQ(Instance::current(), nullptr);
    Instance next;
    EXPECT_EQ(next.acquire(folder), Instance::Outcome::First) << "a released lock is free again";
    EXPECT_FALSE(next.takeRaiseRequest());
}

TEST(Instance, CopiesOfOtherDataFoldersDoNotMeet)
{
    TempFolder dir;
    Instance a;
    Instance b;
    ASSERT_EQ(a.acquire(dir.file("one")), Instance::Outcome::First);
    // Separate folders give separate locks: both objects are First and neither gets a request.
    EXPECT_EQ(b.acquire(dir.file("two")), Instance::Outcome::First);
    EXPECT_FALSE(a.takeRaiseRequest());
    EXPECT_FALSE(b.takeRaiseRequest());
}

TEST(Instance, LockEndsWithTheObject)
{
    TempFolder dir;
    {
        // No release is called; leaving the scope must free the lock.
        Instance first;
        ASSERT_EQ(first.acquire(dir.path()), Instance::Outcome::First);
    }
    Instance again;
    EXPECT_EQ(again.acquire(dir.path()), Instance::Outcome::First);
}

// Runs `acquire` in a child process and returns its outcome; the child never releases, so its
// lock goes only when the process ends.
int outcomeInChild(const std::string& folder)
{
    // The child exits with the outcome's value as its status, skipping destructors and exit
    // handlers through _exit.
    const pid_t pid = ::fork();
    if (pid == 0) {
        Instance child;
        ::_exit(static_cast<int>(child.acquire(folder)));
    }
    int status = 0;
    // Fork failure, a failed wait or a child that did not exit normally all give -1, which no exit
    // status can equal.
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

TEST(Instance, ProcessesMeetThroughTheLock)
{
    TempFolder dir;
    // With no holder the child is First, and once it has exited the folder must be free for the
    // parent.
    EXPECT_EQ(outcomeInChild(dir.path()), static_cast<int>(Instance::Outcome::First))
        << "an ended process leaves no lock behind";
    Instance first;
    ASSERT_EQ(first.acquire(dir.path()), Instance::Outcome::First);
    // With the parent holding the lock, the child's request crosses processes and the parent sees
    // it.
    EXPECT_EQ(outcomeInChild(dir.path()), static_cast<int>(Instance::Outcome::AnotherRunning));
    EXPECT_TRUE(first.takeRaiseRequest());
}

TEST(Instance, UnusableFolderFails)
{
    TempFolder dir;
    // A plain file stands where a directory is needed, so creating file + "/data" cannot succeed.
    const std::string file = dir.file("plain-file");
    std::filesystem::create_directories(dir.path());
    std::FILE* f = std::fopen(file.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    Instance instance;
    std::string why;
    EXPECT_EQ(instance.acquire(file + "/data", &why), Instance::Outcome::Failed);
    // The failure message must name the path that could not be used.
    EXPECT_NE(why.find(file), std::string::npos) << why;
    EXPECT_FALSE(instance.holdsLock());
}

} // namespace
