#pragma once
// Work a test runs in another process, started as a program of its own: this test program run
// again as a named role. A bare fork would copy a test program that has other threads (a
// replaced file's closing thread, the hang watcher, the sanitizer's own) together with any lock
// one of them held at that moment, and the first allocation past the fork could then wait for
// it forever. Only async-signal-safe calls belong after a fork; a role runs from a fresh start.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace glim::test {

// A role's work, given the arguments it was started with; its answer is the process's exit code.
using ChildRole = int (*)(const std::vector<std::string>& args);

inline std::map<std::string, ChildRole>& ChildRoles() {
    static std::map<std::string, ChildRole> roles;
    return roles;
}

// Registered from a static initialiser in the test file that uses it:
//   const bool registered = glim::test::RegisterChildRole("name", &Work);
inline bool RegisterChildRole(const char* name, ChildRole role) {
    ChildRoles()[name] = role;
    return true;
}

inline constexpr char kChildRoleFlag[] = "--glim-child-role=";

// Starts this test program as `role` with `args`; answers its pid, or -1 where it cannot start.
// Descriptors the test opened without close-on-exec are open in the child at the same numbers.
inline pid_t StartChildProgram(const std::string& role, const std::vector<std::string>& args) {
    std::vector<std::string> words{"/proc/self/exe", kChildRoleFlag + role};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (::posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, argv.data(), environ) != 0) return -1;
    return pid;
}

// Waits for a child program; answers its exit code, or -1 where a signal ended it.
inline int WaitForChildProgram(pid_t pid) {
    int status = 0;
    if (pid <= 0 || ::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The way a child program tells the test it has reached a point (it runs, it is about to write):
// the test puts WriteEnd() among the child's arguments and, once the child has started, waits.
// Only the write end reaches the child, so a child that ends without telling ends the wait too.
class ReadySignal {
public:
    ReadySignal() {
        if (::pipe2(m_fds, O_CLOEXEC) != 0 || ::fcntl(m_fds[1], F_SETFD, 0) != 0) Close();
    }
    ~ReadySignal() { Close(); }
    ReadySignal(const ReadySignal&) = delete;
    ReadySignal& operator=(const ReadySignal&) = delete;

    std::string WriteEnd() const { return std::to_string(m_fds[1]); }
    // True once the child has told; false when it ended (or the pipe could not be made) first.
    bool Wait() {
        if (m_fds[1] >= 0) ::close(std::exchange(m_fds[1], -1));
        char c = 0;
        return m_fds[0] >= 0 && ::read(m_fds[0], &c, 1) == 1;
    }
    // In the child: tells the test, on the write end handed among its arguments.
    static bool Tell(const std::string& writeEnd) {
        const int fd = std::atoi(writeEnd.c_str());
        const bool told = ::write(fd, "r", 1) == 1;
        ::close(fd);
        return told;
    }

private:
    void Close() {
        for (int& fd : m_fds)
            if (fd >= 0) ::close(std::exchange(fd, -1));
    }
    int m_fds[2] = {-1, -1};
};

// In the test program's main: the exit code of the role asked for on the command line, if any.
inline std::optional<int> RunChildRoleIfAsked(int argc, char** argv) {
    if (argc < 2 || std::strncmp(argv[1], kChildRoleFlag, std::strlen(kChildRoleFlag)) != 0) return std::nullopt;
    const auto it = ChildRoles().find(argv[1] + std::strlen(kChildRoleFlag));
    if (it == ChildRoles().end()) return 127;
    return it->second(std::vector<std::string>(argv + 2, argv + argc));
}

}  // namespace glim::test
