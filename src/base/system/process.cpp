#include "base/system/process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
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
