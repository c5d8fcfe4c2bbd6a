#pragma once
// Starting other programs: always with an argument vector (posix_spawnp),
// never through a shell, so no argument can change what is run.

#include <sys/types.h>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace glim::platform {

// Starts argv[0] (searched in PATH when it holds no '/') with the arguments.
// Returns the process id, or -1 with error set (the program could not be run).
pid_t StartProcess(const std::vector<std::string>& argv, std::string& error);

// Waits for a started process; its exit code, 128 + signal when a signal ended
// it, or -1 when it cannot be waited for.
int WaitProcess(pid_t pid);

// Starts and waits; -1 (with error) when the program could not be started.
int RunProcess(const std::vector<std::string>& argv, std::string& error);
// The same, with what the program wrote to its error output (its first 4 KB) in `output`. The
// output goes through a file, not a pipe, so a program it starts in the background and leaves
// running never keeps the wait from ending.
int RunProcess(const std::vector<std::string>& argv, std::string& error, std::string& output);

// What RunProcessWithin found.
enum class RunOutcome { Ended, NotStarted, TimedOut, TooMuchOutput, Cancelled };

// The bounds of a program run by RunProcessWithin.
struct ProcessLimits {
    std::chrono::milliseconds time{30000};  // it is ended when it runs longer
    long long addressSpace = 0;             // the bytes it may map (RLIMIT_AS); 0 for no limit
    std::string watchedFile;                // it is ended when this file grows past watchedBytes
    long long watchedBytes = 0;
    // Called about every 50 ms while it runs, with the time it has run; false ends it (the user
    // cancelled).
    std::function<bool(std::chrono::milliseconds)> step;
};

// Runs the program with no input, its standard output written to the file `outputPath` (created,
// or emptied; /dev/null when empty) and its error output dropped, in this process's environment
// with the "NAME=value" entries of `environment` in place of those of the same names. It runs in a
// process group of its own, which is ended (SIGKILL) when it passes a limit or the step cancels,
// and it is ended as well when the thread that started it ends (the program with it), so that it
// never runs on alone. `exitCode` is set when it ended by itself; `error` says why it could not be
// started.
RunOutcome RunProcessWithin(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                            const ProcessLimits& limits, const std::string& outputPath, int& exitCode,
                            std::string& error);

// Watches one started process on a thread of its own and calls back (on that
// thread) with its exit code when it ends. Stop() or the destructor ends the
// watch without calling back; the process itself is left running.
class ProcessWatcher {
public:
    using Callback = std::function<void(pid_t pid, int exitCode)>;

    ProcessWatcher() = default;
    ~ProcessWatcher();
    ProcessWatcher(const ProcessWatcher&) = delete;
    ProcessWatcher& operator=(const ProcessWatcher&) = delete;

    // Starts watching; false when a watch is already running.
    bool Watch(pid_t pid, Callback callback);
    void Stop();
    bool IsWatching() const { return m_watching.load(); }
    bool HasEnded() const { return m_ended.load(); }

private:
    void JoinOrDetach();

    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_watching{false};
    std::atomic<bool> m_ended{false};
};

}  // namespace glim::platform
