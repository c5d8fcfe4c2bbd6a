#include "base/system/process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

extern char** environ;

namespace glim::platform {

namespace {

int ExitCodeOf(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

}  // namespace

namespace {

// Starts argv[0]; with errorFd >= 0 its error output goes there.
pid_t Spawn(const std::vector<std::string>& argv, std::string& error, int errorFd) {
    if (argv.empty() || argv[0].empty()) {
        error = "no program given";
        return -1;
    }
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (errorFd >= 0) posix_spawn_file_actions_adddup2(&actions, errorFd, STDERR_FILENO);
    int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        error = "cannot start " + argv[0] + ": " + std::strerror(rc);
        return -1;
    }
    return pid;
}

}  // namespace

pid_t StartProcess(const std::vector<std::string>& argv, std::string& error) { return Spawn(argv, error, -1); }

int WaitProcess(pid_t pid) {
    if (pid <= 0) return -1;
    int status = 0;
    for (;;) {
        pid_t r = ::waitpid(pid, &status, 0);
        if (r == pid) return ExitCodeOf(status);
        if (r < 0 && errno == EINTR) continue;
        return -1;
    }
}

int RunProcess(const std::vector<std::string>& argv, std::string& error) {
    pid_t pid = StartProcess(argv, error);
    if (pid < 0) return -1;
    return WaitProcess(pid);
}

int RunProcess(const std::vector<std::string>& argv, std::string& error, std::string& output) {
    output.clear();
    std::FILE* file = std::tmpfile();
    if (!file) return RunProcess(argv, error);
    const pid_t pid = Spawn(argv, error, ::fileno(file));
    const int code = pid < 0 ? -1 : WaitProcess(pid);
    char buffer[4096];
    const ssize_t n = ::pread(::fileno(file), buffer, sizeof buffer, 0);
    if (n > 0) output.assign(buffer, static_cast<size_t>(n));
    std::fclose(file);
    return code;
}

RunOutcome RunProcessWithin(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                            std::chrono::milliseconds limit, const std::string& outputPath, long long maxOutput,
                            int& exitCode, std::string& error) {
    exitCode = -1;
    if (argv.empty() || argv[0].empty()) {
        error = "no program given";
        return RunOutcome::NotStarted;
    }
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::vector<std::string> kept;
    for (char** e = environ; e && *e; ++e) {
        const std::string entry(*e);
        const std::string name = entry.substr(0, entry.find('=') + 1);
        const bool replaced = std::any_of(environment.begin(), environment.end(),
                                          [&name](const std::string& n) { return n.rfind(name, 0) == 0; });
        if (!replaced) kept.push_back(entry);
    }
    kept.insert(kept.end(), environment.begin(), environment.end());
    std::vector<char*> env;
    for (std::string& entry : kept) env.push_back(entry.data());
    env.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        error = "cannot start " + argv[0] + ": " + std::strerror(rc);
        return RunOutcome::NotStarted;
    }
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        int status = 0;
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid) {
            exitCode = ExitCodeOf(status);
            return RunOutcome::Ended;
        }
        if (r < 0 && errno != EINTR) return RunOutcome::Ended;
        struct stat written {};
        const bool tooMuch = ::stat(outputPath.c_str(), &written) == 0 && written.st_size > maxOutput;
        if (tooMuch || std::chrono::steady_clock::now() >= deadline) {
            ::kill(pid, SIGKILL);
            WaitProcess(pid);
            return tooMuch ? RunOutcome::TooMuchOutput : RunOutcome::TimedOut;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

ProcessWatcher::~ProcessWatcher() { Stop(); }

bool ProcessWatcher::Watch(pid_t pid, Callback callback) {
    if (m_watching.load()) return false;
    JoinOrDetach();
    m_stop.store(false);
    m_ended.store(false);
    m_watching.store(true);
    m_thread = std::thread([this, pid, cb = std::move(callback)] {
        // Polls, so that Stop() can end the watch without waiting for the process.
        while (!m_stop.load()) {
            int status = 0;
            pid_t r = ::waitpid(pid, &status, WNOHANG);
            if (r == pid || (r < 0 && errno != EINTR)) {
                int code = r == pid ? ExitCodeOf(status) : -1;
                m_ended.store(true);
                m_watching.store(false);
                if (cb) cb(pid, code);
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        m_watching.store(false);
    });
    return true;
}

void ProcessWatcher::Stop() {
    m_stop.store(true);
    JoinOrDetach();
}

void ProcessWatcher::JoinOrDetach() {
    if (!m_thread.joinable()) return;
    // Called from the callback itself: the thread ends right after it returns.
    if (m_thread.get_id() == std::this_thread::get_id())
        m_thread.detach();
    else
        m_thread.join();
}

}  // namespace glim::platform
