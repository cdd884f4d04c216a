// The lock that keeps a second copy of the game off a data folder, tried
// from real second processes: while one holds it no other can take it, and
// the system drops it when its holder dies, however it dies.
#include "engine/base/InstanceLock.h"

#include "engine/base/Files.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using engine::InstanceLock;
using testing_support::TempFolder;

// Runs body in a child process and returns its exit code (-1 when it did not exit).
template <typename Body>
int InChildProcess(Body body) {
    pid_t child = ::fork();
    if (child == 0) ::_exit(body());
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

TEST(InstanceLock, ASecondProcessFindsTheFolderHeldAndWhoHoldsIt) {
    TempFolder dir("lock-second");
    InstanceLock lock;
    ASSERT_EQ(lock.Acquire(dir.Path()), InstanceLock::Result::Acquired) << lock.Error();
    EXPECT_TRUE(lock.IsHeld());
    const int parent = ::getpid();
    int code = InChildProcess([&] {
        InstanceLock second;
        if (second.Acquire(dir.Path()) != InstanceLock::Result::HeldElsewhere) return 1;
        if (second.HolderProcessId() != parent) return 2;
        return second.IsHeld() ? 3 : 0;
    });
    EXPECT_EQ(code, 0) << "1: not refused, 2: wrong holder, 3: holds it anyway";

    lock.Release();
    EXPECT_EQ(InChildProcess([&] {
                  InstanceLock second;
                  return second.Acquire(dir.Path()) == InstanceLock::Result::Acquired ? 0 : 1;
              }),
              0)
        << "a released folder can be taken";
}

TEST(InstanceLock, TheSystemDropsTheLockOfAKilledHolder) {
    TempFolder dir("lock-killed");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        InstanceLock lock;
        char answer = lock.Acquire(dir.Path()) == InstanceLock::Result::Acquired ? 'y' : 'n';
        [[maybe_unused]] ssize_t written = ::write(ready[1], &answer, 1);
        while (true) ::pause();
    }
    char answer = 0;
    ASSERT_EQ(::read(ready[0], &answer, 1), 1);
    ASSERT_EQ(answer, 'y');

    InstanceLock mine;
    EXPECT_EQ(mine.Acquire(dir.Path()), InstanceLock::Result::HeldElsewhere);
    EXPECT_EQ(mine.HolderProcessId(), holder);

    ::kill(holder, SIGKILL);
    ASSERT_EQ(::waitpid(holder, nullptr, 0), holder);
    EXPECT_EQ(mine.Acquire(dir.Path()), InstanceLock::Result::Acquired) << "a crashed run never locks the next one out";
    EXPECT_EQ(engine::Files::ReadText(dir.File(InstanceLock::FileName)).value_or(""),
              std::to_string(::getpid()) + "\n");
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST(InstanceLock, AFolderThatCannotBeOpenedIsAFailureWithTheReason) {
    TempFolder dir("lock-missing");
    InstanceLock lock;
    EXPECT_EQ(lock.Acquire(dir.File("no/such/folder")), InstanceLock::Result::Failed);
    EXPECT_FALSE(lock.IsHeld());
    EXPECT_NE(lock.Error().find("No such file or directory"), std::string::npos) << lock.Error();
}

} // namespace
