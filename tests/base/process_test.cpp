#include "base/system/process.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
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
