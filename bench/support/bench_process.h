#pragma once
// Running another program (or this one again) from a benchmark, with its exit code, its output
// and what it used of the machine (header only).

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

extern char** environ;

namespace glim::bench {

// Runs a program with its output going to `out` (a file descriptor) or thrown away; the
// program's exit code, -1 when it could not run or did not exit. `usage`, when given, receives the
// program's processor times and peak resident set.
inline int RunProgram(const std::vector<std::string>& args, int out = -1, rusage* usage = nullptr) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (out >= 0)
        posix_spawn_file_actions_adddup2(&actions, out, 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    rusage ignored{};
    wait4(pid, &status, 0, usage ? usage : &ignored);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs a program as RunProgram does and gives back what it wrote: how a benchmark's child run
// reports its figures. -2 when no pipe could be made. The output must be small (the pipe is read
// once the program has ended). `usage`, when given, receives what the program used.
inline int RunProgramReading(const std::vector<std::string>& args, std::string& out, rusage* usage = nullptr) {
    out.clear();
    int fds[2];
    if (pipe(fds) != 0) return -2;
    const int rc = RunProgram(args, fds[1], usage);
    close(fds[1]);
    char buffer[256];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    return rc;
}

// The processor time, user and system, that `usage` records, in seconds.
inline double ProcessorSeconds(const rusage& usage) {
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

// Wall-clock seconds of a whole program run (start, work, exit); negative when it failed.
inline double TimeProgram(const std::vector<std::string>& args) {
    const auto t0 = std::chrono::steady_clock::now();
    const int rc = RunProgram(args);
    const std::chrono::duration<double> d = std::chrono::steady_clock::now() - t0;
    return rc == 0 ? d.count() : -1.0;
}

}  // namespace glim::bench
