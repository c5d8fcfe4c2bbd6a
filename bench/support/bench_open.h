#pragma once
// A first open, as a user waits for it: the program starts with a fresh heap, reads the file and,
// sooner or later, closes the document again. The benchmark runs itself again as a child
// ("--open-once <file>"), which times the open and the close, in wall and in its thread's
// processor time, and prints both and its own peak resident set, followed by figures of its own;
// the parent times the whole child process too (header only).

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench_clock.h"
#include "bench_document.h"
#include "bench_memory.h"
#include "bench_movie.h"

namespace glim::bench {

// The child's side. `start` runs just before the open; `opened` just after it, before the close,
// and gives the figures printed after the time. Answers the child's exit code.
inline int OpenOnce(const char* path, const std::function<void()>& start = {},
                    const std::function<std::string()>& opened = {}) {
    if (start) start();
    const auto t0 = std::chrono::steady_clock::now();
    const double c0 = ThreadSeconds();
    auto doc = std::make_unique<Document>(Document::Start::FirstOpen);
    const bool ok = doc->Open(path);
    const std::string figures = opened ? opened() : std::string();
    doc.reset();
    const std::chrono::duration<double> d = std::chrono::steady_clock::now() - t0;
    const double cpu = ThreadSeconds() - c0;
    // The process's own high-water mark, start to close (the exit adds none). The parent's
    // ru_maxrss is not it: a spawned child's exec counts the parent's peak as the child's.
    std::printf("%.9f %.9f %ld %s\n", d.count(), cpu, StatusKb("VmHWM"), figures.c_str());
    return ok ? 0 : 1;
}

struct ChildOpen {
    double openSeconds = 0;     // open and close, as the child timed them
    double openCpuSeconds = 0;  // the same in the child's processor time
    double processSeconds = 0;  // the whole child, start to exit
    double userSeconds = 0;     // the whole child's processor time in the program
    double systemSeconds = 0;   // and in the kernel on its behalf
    double peakRssBytes = 0;    // the whole child's peak resident set, as it reported it
    std::vector<double> figures;
};

// The parent's side: runs this program with "--open-once <path>"; false when the open failed.
inline bool RunOpenOnce(const std::string& path, ChildOpen& out) {
    static const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    int fds[2];
    if (pipe(fds) != 0) return false;
    const auto t0 = std::chrono::steady_clock::now();
    rusage usage{};
    const int rc = RunProgram({self, "--open-once", path}, fds[1], &usage);
    const std::chrono::duration<double> d = std::chrono::steady_clock::now() - t0;
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    out.userSeconds = seconds(usage.ru_utime);
    out.systemSeconds = seconds(usage.ru_stime);
    close(fds[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    out.processSeconds = d.count();
    std::istringstream in(text);
    double peakRssKb = 0;
    if (rc != 0 || !(in >> out.openSeconds >> out.openCpuSeconds >> peakRssKb)) return false;
    out.peakRssBytes = peakRssKb * 1024.0;
    out.figures.clear();
    for (double v; in >> v;) out.figures.push_back(v);
    return true;
}

}  // namespace glim::bench
