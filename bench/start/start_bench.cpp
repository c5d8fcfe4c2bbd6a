// The editor's own start, as a user meets it: the program (the release build's glimmerstride, two
// folders above this benchmark) starts with an empty movie on an X display, each run a fresh
// process with settings of its own that ask no first-run questions and show no tip. Counters:
//
//   start_to_window_ms  from the start of the process to its first top-level window mapped on
//                       the display (median, lowest and highest of the runs; no worse than 160);
//   idle_resident_MiB   its resident memory once it has stood idle (no processor time for
//                       0.3 s) with the empty movie (no worse than 139 MiB), and of it
//   gl_resident_MiB     the software OpenGL library's pages (Mesa's drivers and LLVM, which the
//                       shared GL contexts load at the start);
//   load                the machine's load (the figures to compare want it under 2).
//
// The display is $DISPLAY when set (an Xvfb of the caller's), else an Xvfb this benchmark starts
// and ends.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "base/app/fun_app.h"
#include "base/settings/profile.h"
#include "base/settings/program_settings.h"
#include "base/settings/registry.h"

#include "../support/bench_load.h"
#include "../support/bench_spread.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kStartTargetMs = 160;
constexpr double kIdleTargetMiB = 139;

// An Xvfb of this benchmark's, when the caller gives no display: it picks a free display number
// and tells it on a pipe.
class OwnDisplay {
public:
    OwnDisplay() {
        if (const char* given = std::getenv("DISPLAY"); given && *given) {
            name = given;
            return;
        }
        int fds[2];
        if (pipe(fds) != 0) return;
        const std::string fd = std::to_string(fds[1]);
        std::vector<std::string> args = {"Xvfb", "-displayfd", fd, "-screen", "0", "1280x800x24", "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawnp(&m_pid, "Xvfb", &actions, nullptr, argv.data(), environ) != 0) m_pid = 0;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        std::string number;
        char c = 0;
        pollfd p{fds[0], POLLIN, 0};
        while (m_pid && poll(&p, 1, 10000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (!number.empty()) name = ":" + number;
    }
    ~OwnDisplay() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    std::string name;

private:
    pid_t m_pid = 0;
};

const std::string& DisplayName() {
    static OwnDisplay display;
    return display.name;
}

// Settings of a user who has answered the first run's questions and shows no tip at the start.
fs::path QuietSettings() {
    static const fs::path folder = [] {
        std::string name = (fs::temp_directory_path() / "glim-start-bench-XXXXXX").string();
        if (!mkdtemp(name.data())) return fs::path();
        const glim::platform::RegistryStore store(fs::path(name) / "registry.txt");
        glim::platform::RegistryStore(store).WriteDword(glim::app::kSettingsKey, "bDontAskSkillLevel", 1);
        glim::platform::RegistryStore(store).WriteDword(glim::app::kSettingsKey, "bDontAskGuideWizard", 1);
        glim::platform::AppProfile(glim::app::kProfileKey, glim::app::kAppTitle, store)
            .WriteProfileInt("Tip", "StartUp", 0);
        return fs::path(name);
    }();
    return folder;
}

long long ProcessorTicks(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(in, line);
    // The fields after the command's name, which ends with the last ')'.
    const size_t close = line.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(line.substr(close + 2));
    std::string skip;
    for (int i = 0; i < 11; ++i) fields >> skip;  // state .. cmajflt
    long long user = 0, system = 0;
    fields >> user >> system;
    return user + system;
}

// The resident kB of the process, and of the mappings of the software OpenGL library.
struct Resident {
    double totalKb = 0, glKb = 0;
};
Resident ResidentOf(pid_t pid) {
    Resident r;
    std::ifstream in("/proc/" + std::to_string(pid) + "/smaps");
    std::string line, path;
    for (; std::getline(in, line);) {
        if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < 16) {
            const size_t slash = line.find('/');
            path = slash == std::string::npos ? std::string() : line.substr(slash);
        } else if (line.rfind("Rss:", 0) == 0) {
            const double kb = std::strtod(line.c_str() + 4, nullptr);
            r.totalKb += kb;
            if (path.find("/dri/") != std::string::npos || path.find("libLLVM") != std::string::npos ||
                path.find("libgallium") != std::string::npos || path.find("libglapi") != std::string::npos ||
                path.find("libGLX_mesa") != std::string::npos)
                r.glKb += kb;
        }
    }
    return r;
}

// The _NET_WM_PID of a window; 0 when it has none.
long WindowPid(Display* display, Window window) {
    static const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
            Success &&
        data) {
        if (type == XA_CARDINAL && format == 32 && count == 1) pid = *reinterpret_cast<long*>(data);
        XFree(data);
    }
    return pid;
}

struct StartRun {
    double toWindowSeconds = -1;
    Resident idle;
};

// One start: the editor spawned, its first top-level window waited for, then its idle.
std::optional<StartRun> StartOnce(const std::string& editor) {
    Display* display = XOpenDisplay(DisplayName().c_str());
    if (!display) return std::nullopt;
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    const fs::path settings = QuietSettings();
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string_view v(*e);
        if (v.rfind("DISPLAY=", 0) != 0 && v.rfind("XDG_CONFIG_HOME=", 0) != 0 && v.rfind("QT_QPA_PLATFORM=", 0) != 0)
            env.emplace_back(v);
    }
    env.push_back("DISPLAY=" + DisplayName());
    env.push_back("XDG_CONFIG_HOME=" + settings.string());
    if (!std::getenv("XDG_RUNTIME_DIR")) env.push_back("XDG_RUNTIME_DIR=" + settings.string());
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string program = editor;
    char* argv[] = {program.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const auto t0 = Clock::now();
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        XCloseDisplay(display);
        return std::nullopt;
    }
    StartRun run;
    const auto deadline = t0 + std::chrono::seconds(30);
    while (run.toWindowSeconds < 0 && Clock::now() < deadline) {
        if (!XPending(display)) {
            pollfd p{ConnectionNumber(display), POLLIN, 0};
            poll(&p, 1, 100);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != MapNotify || event.xmap.override_redirect) continue;
        if (WindowPid(display, event.xmap.window) == pid)
            run.toWindowSeconds = std::chrono::duration<double>(Clock::now() - t0).count();
    }
    XCloseDisplay(display);
    // Idle: no processor time for 0.3 s (at most 20 s after the window).
    long long ticks = ProcessorTicks(pid);
    for (int still = 0, i = 0; run.toWindowSeconds >= 0 && still < 3 && i < 200; ++i) {
        usleep(100000);
        const long long now = ProcessorTicks(pid);
        still = now == ticks ? still + 1 : 0;
        ticks = now;
    }
    if (run.toWindowSeconds >= 0) run.idle = ResidentOf(pid);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    if (run.toWindowSeconds < 0) return std::nullopt;
    return run;
}

void BM_EditorStart(benchmark::State& state) {
    const double load = glim::bench::LoadAverage();
    const fs::path self = fs::read_symlink("/proc/self/exe");
    const std::string editor = (self.parent_path().parent_path().parent_path() / "glimmerstride").string();
    if (!fs::exists(editor)) {
        state.SkipWithError("the editor is not built beside the benchmarks");
        return;
    }
    if (DisplayName().empty()) {
        state.SkipWithError("no X display: neither $DISPLAY nor an Xvfb of this benchmark's");
        return;
    }
    std::vector<double> starts, residents, gl;
    for (auto _ : state) {
        const std::optional<StartRun> run = StartOnce(editor);
        if (!run) {
            state.SkipWithError("the editor mapped no window");
            return;
        }
        state.SetIterationTime(run->toWindowSeconds);
        starts.push_back(1e3 * run->toWindowSeconds);
        residents.push_back(run->idle.totalKb / 1024.0);
        gl.push_back(run->idle.glKb / 1024.0);
    }
    glim::bench::Spread(starts).Report(state, "start_to_window_ms");
    state.counters["start_to_window_ms_target"] = kStartTargetMs;
    glim::bench::Spread(residents).Report(state, "idle_resident_MiB");
    state.counters["idle_resident_MiB_target"] = kIdleTargetMiB;
    state.counters["gl_resident_MiB"] = glim::bench::Median(gl);
    glim::bench::ReportLoad(state, load);
}
BENCHMARK(BM_EditorStart)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(7);

}  // namespace

BENCHMARK_MAIN();
