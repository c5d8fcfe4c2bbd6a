#include "base/system/process.h"

#include "support/child_program.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <string>
#include <thread>

namespace glim::platform {
namespace {

TEST(Process, ExitCodesOfTrueAndFalse) {
    std::string error;
    EXPECT_EQ(RunProcess({"/bin/true"}, error), 0);
    EXPECT_EQ(RunProcess({"/bin/false", "ignored argument"}, error), 1);
    EXPECT_EQ(RunProcess({"true"}, error), 0);  // found through PATH
}

TEST(Process, ArgumentsReachTheProgramUnchanged) {
    // test(1) compares its two operands: they are equal only if each arrived as
    // one argument, byte for byte, with no shell splitting, quoting or expansion.
    const std::string tricky = "two words \"double\" 'single'; $(echo x) `x` * ~ \\ |&>";
    std::string error;
    EXPECT_EQ(RunProcess({"test", tricky, "=", tricky}, error), 0) << error;
    EXPECT_EQ(RunProcess({"test", tricky, "=", "two words \"double\" 'single';"}, error), 1);
}

TEST(Process, MissingProgramIsReported) {
    std::string error;
    EXPECT_EQ(StartProcess({"/no/such/program"}, error), -1);
    EXPECT_NE(error.find("/no/such/program"), std::string::npos);
    error.clear();
    EXPECT_EQ(RunProcess({}, error), -1);
    EXPECT_FALSE(error.empty());
}

TEST(ProcessWatcher, CallsBackWhenTheProcessEnds) {
    std::string error;
    pid_t pid = StartProcess({"/bin/false"}, error);
    ASSERT_GT(pid, 0) << error;
    std::atomic<int> code{-100};
    std::atomic<pid_t> seen{0};
    ProcessWatcher watcher;
    ASSERT_TRUE(watcher.Watch(pid, [&](pid_t p, int c) {
        seen = p;
        code = c;
    }));
    for (int i = 0; i < 500 && !watcher.HasEnded(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    watcher.Stop();
    EXPECT_TRUE(watcher.HasEnded());
    EXPECT_EQ(seen.load(), pid);
    EXPECT_EQ(code.load(), 1);
}

TEST(ProcessWatcher, StopEndsTheWatchWithoutCallingBack) {
    std::string error;
    pid_t pid = StartProcess({"sleep", "30"}, error);
    ASSERT_GT(pid, 0) << error;
    std::atomic<bool> called{false};
    {
        ProcessWatcher watcher;
        ASSERT_TRUE(watcher.Watch(pid, [&](pid_t, int) { called = true; }));
        EXPECT_FALSE(watcher.Watch(pid, nullptr));  // one watch at a time
        EXPECT_TRUE(watcher.IsWatching());
    }  // the destructor stops the watch
    EXPECT_FALSE(called.load());
    ::kill(pid, SIGTERM);
    EXPECT_EQ(WaitProcess(pid), 128 + SIGTERM);
}

}  // namespace
}  // namespace glim::platform

namespace glim::platform {
namespace {

// A program run within limits is ended when it passes them or when the step says so; its memory is
// bounded; and it does not outlive the program that ran it.
TEST(ProcessWithin, LimitsStepsAndCancelEndTheProgram) {
    int code = -1;
    std::string error;
    ProcessLimits quick;
    quick.time = std::chrono::milliseconds(200);
    EXPECT_EQ(RunProcessWithin({"sleep", "30"}, {}, quick, {}, code, error), RunOutcome::TimedOut);

    ProcessLimits cancel;
    int steps = 0;
    cancel.step = [&steps](std::chrono::milliseconds) { return ++steps < 2; };
    EXPECT_EQ(RunProcessWithin({"sleep", "30"}, {}, cancel, {}, code, error), RunOutcome::Cancelled);
    EXPECT_EQ(steps, 2);

    // 64 MB of address space are too few for a program that asks for 200 MB at once.
    ProcessLimits small;
    small.addressSpace = 64ll << 20;
    EXPECT_EQ(RunProcessWithin({"python3", "-c", "bytearray(200 * 1024 * 1024)"}, {}, small, {}, code, error),
              RunOutcome::Ended);
    EXPECT_NE(code, 0);
    EXPECT_EQ(RunProcessWithin({"python3", "-c", "bytearray(200 * 1024 * 1024)"}, {}, {}, {}, code, error),
              RunOutcome::Ended);
    EXPECT_EQ(code, 0);

    EXPECT_EQ(RunProcessWithin({"/nonexistent/program"}, {}, {}, {}, code, error), RunOutcome::NotStarted);
    EXPECT_NE(error.find("/nonexistent/program"), std::string::npos);
}

// The runner: says on the descriptor it is given when its program runs, then waits on that
// program until it is killed itself.
int RunASleepUntilKilled(const std::vector<std::string>& args) {
    if (args.size() != 1) return 2;
    ProcessLimits limits;
    bool told = false;
    limits.step = [&](std::chrono::milliseconds) {
        if (!told) glim::test::ReadySignal::Tell(args[0]);
        told = true;
        return true;
    };
    int code = 0;
    std::string error;
    RunProcessWithin({"sleep", "60"}, {}, limits, {}, code, error);
    return 0;
}
[[maybe_unused]] const bool g_runnerRole = glim::test::RegisterChildRole("sleep-runner", &RunASleepUntilKilled);

TEST(ProcessWithin, TheProgramEndsWithTheOneThatRanIt) {
    glim::test::ReadySignal running;
    const pid_t runner = glim::test::StartChildProgram("sleep-runner", {running.WriteEnd()});
    ASSERT_GT(runner, 0);
    ASSERT_TRUE(running.Wait());
    // The runner's one child is the program.
    std::ifstream children("/proc/" + std::to_string(runner) + "/task/" + std::to_string(runner) + "/children");
    pid_t program = 0;
    children >> program;
    ASSERT_GT(program, 0);
    const int watch = static_cast<int>(::syscall(SYS_pidfd_open, program, 0));
    ASSERT_GE(watch, 0);
    ::kill(runner, SIGKILL);
    ::waitpid(runner, nullptr, 0);
    // Readable once the program has ended: it went with its runner.
    pollfd ended{watch, POLLIN, 0};
    EXPECT_EQ(::poll(&ended, 1, -1), 1);
    ::close(watch);
}

}  // namespace
}  // namespace glim::platform
