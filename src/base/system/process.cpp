/*
 * Starts other programs and reports how they ended, in three ways. StartProcess and RunProcess go
 * through posix_spawnp and a blocking wait. RunProcessWithin forks by itself to apply limits
 * before the program starts, then polls it and kills its process group when a limit is passed.
 * ProcessWatcher polls a process from a thread and calls back at its end. A child's status can be
 * collected once, so a process under watch must not also be given to WaitProcess.
 */
#include "base/system/process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern char** environ;

namespace glim::platform {

namespace {

// Follows the shell's convention: exit(3) gives 3, and death by SIGKILL, signal 9, gives 128 + 9 =
// 137.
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
    // The pointers borrow the strings of `argv`, which stays alive and unchanged for the whole
    // call.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (errorFd >= 0) posix_spawn_file_actions_adddup2(&actions, errorFd, STDERR_FILENO);
    int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself, so errno is not consulted.
    if (rc != 0) {
        error = "cannot start " + argv[0] + ": " + std::strerror(rc);
        return -1;
    }
    return pid;
}

}  // namespace

pid_t StartProcess(const std::vector<std::string>& argv, std::string& error) { return Spawn(argv, error, -1); }

int WaitProcess(pid_t pid) {
    // To waitpid, zero or a negative number would mean a group of children or any child at all.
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
    // A file instead of a pipe: the child cannot block on a full pipe while nobody reads. It has
    // no lasting name and goes away when closed.
    std::FILE* file = std::tmpfile();
    // Without a temporary file the program still runs; its error output is just not collected.
    if (!file) return RunProcess(argv, error);
    const pid_t pid = Spawn(argv, error, ::fileno(file));
    const int code = pid < 0 ? -1 : WaitProcess(pid);
    char buffer[4096];
    // The child's descriptor shares this file's position, which now stands after the written text,
    // so the read names offset 0. At most the first 4096 bytes are kept.
    const ssize_t n = ::pread(::fileno(file), buffer, sizeof buffer, 0);
    if (n > 0) output.assign(buffer, static_cast<size_t>(n));
    std::fclose(file);
    return code;
}

namespace {

// The program's file: argv[0] itself when it holds a '/', else the first executable of that name
// in PATH. Found before the fork, where looking is not safe.
std::string ProgramFile(const std::string& name) {
    if (name.find('/') != std::string::npos) return name;
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    size_t at = 0;
    // "<=" lets an empty last entry count: for "/bin:" the second round has at = 5 = size and
    // looks in ".".
    while (at <= dirs.size()) {
        const size_t end = std::min(dirs.find(':', at), dirs.size());
        std::string dir = dirs.substr(at, end - at);
        if (dir.empty()) dir = ".";
        const std::string file = dir + "/" + name;
        if (::access(file.c_str(), X_OK) == 0) return file;
        at = end + 1;
    }
    return {};
}

}  // namespace

RunOutcome RunProcessWithin(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                            const ProcessLimits& limits, const std::string& outputPath, int& exitCode,
                            std::string& error) {
    exitCode = -1;
    if (argv.empty() || argv[0].empty()) {
        error = "no program given";
        return RunOutcome::NotStarted;
    }
    const std::string program = ProgramFile(argv[0]);
    if (program.empty()) {
        error = "cannot start " + argv[0] + ": " + std::strerror(ENOENT);
        return RunOutcome::NotStarted;
    }
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::vector<std::string> kept;
    for (char** e = environ; e && *e; ++e) {
        const std::string entry(*e);
        // The '=' is kept in the name, so replacing "PATH=" leaves an entry such as "PATHS=x"
        // alone.
        const std::string name = entry.substr(0, entry.find('=') + 1);
        const bool replaced = std::any_of(environment.begin(), environment.end(),
                                          [&name](const std::string& n) { return n.rfind(name, 0) == 0; });
        if (!replaced) kept.push_back(entry);
    }
    kept.insert(kept.end(), environment.begin(), environment.end());
    std::vector<char*> env;
    // Pointers are taken only once `kept` is complete, since a growing vector would move its
    // strings.
    for (std::string& entry : kept) env.push_back(entry.data());
    env.push_back(nullptr);
    // The files are opened here: the child only puts them in place.
    const int in = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    const int out = outputPath.empty() ? ::open("/dev/null", O_WRONLY | O_CLOEXEC)
                                       : ::open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const int drop = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    // A pipe that closes when the child's program starts: what comes through it is the errno of a
    // failed start.
    int report[2] = {-1, -1};
    const auto closeAll = [&] {
        for (int fd : {in, out, drop, report[0], report[1]})
            if (fd >= 0) ::close(fd);
    };
    if (in < 0 || out < 0 || drop < 0 || ::pipe2(report, O_CLOEXEC) != 0) {
        // The message is built before closeAll, whose close calls could change errno.
        error = "cannot start " + argv[0] + ": " + std::strerror(errno);
        closeAll();
        return RunOutcome::NotStarted;
    }
    // Taken before the fork so the child can compare. The death signal does not fire for a parent
    // that ended before prctl ran, and then getppid gives another number.
    const pid_t parent = ::getpid();
    rlimit space{};
    space.rlim_cur = space.rlim_max = static_cast<rlim_t>(limits.addressSpace);
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Only calls that are safe after a fork, up to the exec.
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Holds the errno of the first step that failed; the later steps are skipped and the value
        // goes through the pipe.
        int failure = 0;
        if (::getppid() != parent) ::_exit(127);  // the program ended before the child was ready
        if (limits.addressSpace > 0 && ::setrlimit(RLIMIT_AS, &space) != 0) failure = errno;
        if (!failure &&
            (::dup2(in, STDIN_FILENO) < 0 || ::dup2(out, STDOUT_FILENO) < 0 || ::dup2(drop, STDERR_FILENO) < 0))
            failure = errno;
        if (!failure) {
            ::execve(program.c_str(), args.data(), env.data());
            failure = errno;
        }
        [[maybe_unused]] const ssize_t n = ::write(report[1], &failure, sizeof failure);
        ::_exit(127);
    }
    const int forkError = errno;
    ::close(report[1]);
    // With this end closed here, the child holds the last one and the read below can reach end of
    // file. The -1 stops closeAll from closing the number twice.
    report[1] = -1;
    if (pid < 0) {
        error = "cannot start " + argv[0] + ": " + std::strerror(forkError);
        closeAll();
        return RunOutcome::NotStarted;
    }
    int failure = 0;
    ssize_t got = 0;
    // Blocks until the exec closes the pipe, giving 0 bytes, or an errno arrives. After a
    // successful start the child has already passed setpgid, so the group kills below can reach
    // it.
    do {
        got = ::read(report[0], &failure, sizeof failure);
    } while (got < 0 && errno == EINTR);
    closeAll();
    if (got == static_cast<ssize_t>(sizeof failure)) {
        // The child has left through _exit(127) and is collected here, so it does not remain as a
        // zombie.
        WaitProcess(pid);
        error = "cannot start " + argv[0] + ": " + std::strerror(failure);
        return RunOutcome::NotStarted;
    }
    const auto started = std::chrono::steady_clock::now();
    auto nextStep = started;
    // Used for the outcomes that cut the program short; exitCode keeps its -1 for them.
    const auto end = [pid](RunOutcome outcome) {
        // The whole group: whatever the program started goes with it.
        ::kill(-pid, SIGKILL);
        ::kill(pid, SIGKILL);
        WaitProcess(pid);
        return outcome;
    };
    for (;;) {
        int status = 0;
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid) {
            // The program ended by itself, yet processes it left running in its group are still
            // killed.
            exitCode = ExitCodeOf(status);
            ::kill(-pid, SIGKILL);
            return RunOutcome::Ended;
        }
        // The status can no longer be collected, for example because other code took it, so the
        // run counts as ended with exitCode -1.
        if (r < 0 && errno != EINTR) return RunOutcome::Ended;
        struct stat written {};
        // A file that does not exist yet passes, and so does one of exactly watchedBytes.
        if (!limits.watchedFile.empty() && ::stat(limits.watchedFile.c_str(), &written) == 0 &&
            written.st_size > limits.watchedBytes)
            return end(RunOutcome::TooMuchOutput);
        const auto now = std::chrono::steady_clock::now();
        const auto ran = std::chrono::duration_cast<std::chrono::milliseconds>(now - started);
        if (ran >= limits.time) return end(RunOutcome::TimedOut);
        // `step` is called on the first pass and then at least 50 ms apart, although the loop
        // itself turns about every 5 ms.
        if (limits.step && now >= nextStep) {
            if (!limits.step(ran)) return end(RunOutcome::Cancelled);
            nextStep = now + std::chrono::milliseconds(50);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

ProcessWatcher::~ProcessWatcher() { Stop(); }

bool ProcessWatcher::Watch(pid_t pid, Callback callback) {
    if (m_watching.load()) return false;
    // A finished watch leaves its thread joinable, and assigning over a joinable std::thread would
    // terminate the program.
    JoinOrDetach();
    // The flags are reset before the thread exists; a stop left over from the last watch would end
    // the new one at once.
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
                // Both flags change before the callback, so it sees the watch as over and may call
                // Watch again. The thread touches no member after the callback returns.
                m_ended.store(true);
                m_watching.store(false);
                if (cb) cb(pid, code);
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // Reached after a stop: the callback is not called, and the process runs on without its
        // status being collected.
        m_watching.store(false);
    });
    return true;
}

// From another thread this waits for a callback in progress to return. The process itself is not
// ended.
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
