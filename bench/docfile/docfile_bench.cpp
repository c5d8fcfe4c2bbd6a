// Reading and writing a large document (2,000 key frames x 200 n-sided shapes of four points),
// against the gzip program decompressing and compressing the same text.
//
// An open is what a user waits for: the program starts with a fresh heap, reads the file and,
// sooner or later, closes the document again. So every open runs in a new process of this program
// ("--open-once"), which times the open and the close of the document and reports the heap's peak;
// the whole process, start to exit, is timed as well. Each measured run is paired with a run of
// "gzip -dc" (or "gzip -c" for a save) in the same iteration, and the counters give the ratio.

#include "base/files/folders.h"
#include "kinds/nsided/nsided.h"
#include "model/movie/fun_movie.h"

#include "../support/bench_document.h"
#include "../support/bench_movie.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <vector>

// ---- heap accounting: current and peak bytes in use --------------------------------------------

namespace {
std::atomic<long long> g_heapNow{0};
std::atomic<long long> g_heapPeak{0};

void Count(void* p) {
    if (!p) return;
    const long long now = g_heapNow += static_cast<long long>(malloc_usable_size(p));
    long long peak = g_heapPeak.load();
    while (now > peak && !g_heapPeak.compare_exchange_weak(peak, now)) {
    }
}
}  // namespace

void* operator new(std::size_t n) {
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    Count(p);
    return p;
}
// The replaceable operators pair malloc with free by design.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    if (p) g_heapNow -= static_cast<long long>(malloc_usable_size(p));
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
#pragma GCC diagnostic pop

namespace {

using namespace glim;
using Clock = std::chrono::steady_clock;

constexpr bench::MovieSize kSize{2000, -1, 200, 4};

struct Files {
    std::string self;  // this program, for the opens in a fresh process
    size_t textBytes = 0;
    std::filesystem::path plain;
    std::filesystem::path gz;
};

const Files& TheFiles() {
    static const Files files = [] {
        Files f;
        f.self = std::filesystem::read_symlink("/proc/self/exe").string();
        const auto dir = platform::PrivateTempFolder();
        f.plain = dir / "bench.txt";
        f.gz = dir / "bench.fun";
        bench::Document doc;
        bench::FillMovie(doc.MainMovie(), doc, kSize);
        std::string text;
        if (!doc.WriteText(text) || !doc.Save(f.gz.string())) std::abort();
        f.textBytes = text.size();
        std::ofstream(f.plain, std::ios::binary) << text;
        return f;
    }();
    return files;
}

// ---- the child: one open and close on a fresh heap ----------------------------------------------

int OpenOnce(const char* path) {
    const long long before = g_heapNow.load();
    g_heapPeak = before;
    const auto t0 = Clock::now();
    auto doc = std::make_unique<bench::Document>();
    const bool ok = doc->Open(path);
    const long long peak = g_heapPeak.load() - before;
    doc.reset();
    const std::chrono::duration<double> d = Clock::now() - t0;
    std::printf("%.9f %lld\n", d.count(), peak);
    return ok ? 0 : 1;
}

// Runs "--open-once" in a new process: the time it reports for open and close, its heap peak and
// the wall time of the whole process. False when the open failed.
struct ChildOpen {
    double openSeconds = 0;
    double processSeconds = 0;
    double peakBytes = 0;
};
bool RunOpenOnce(const Files& f, ChildOpen& out) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    const auto t0 = Clock::now();
    const int rc = bench::RunProgram({f.self, "--open-once", f.gz.string()}, fds[1]);
    const std::chrono::duration<double> d = Clock::now() - t0;
    close(fds[1]);
    char buffer[128] = {};
    const ssize_t n = read(fds[0], buffer, sizeof buffer - 1);
    close(fds[0]);
    out.processSeconds = d.count();
    return rc == 0 && n > 0 && std::sscanf(buffer, "%lf %lf", &out.openSeconds, &out.peakBytes) == 2;
}

double GzipSeconds(const char* flag, const std::filesystem::path& file) {
    return bench::TimeProgram({"gzip", flag, file.string()});
}

// First open in a fresh process, the document closed again: the time of open and close.
void BM_OpenDocument(benchmark::State& state) {
    const Files& f = TheFiles();
    double open = 0, gzip = 0, peak = 0;
    for (auto _ : state) {
        ChildOpen child;
        if (!RunOpenOnce(f, child)) {
            state.SkipWithError("the document did not open");
            return;
        }
        state.SetIterationTime(child.openSeconds);
        open += child.openSeconds;
        peak = child.peakBytes;
        gzip += GzipSeconds("-dc", f.gz);
    }
    state.counters["text_MB"] = static_cast<double>(f.textBytes) / 1e6;
    state.counters["x_gzip_dc"] = open / gzip;
    state.counters["peak_heap_x_text"] = peak / static_cast<double>(f.textBytes);
}

// The same open as a whole process (start, open, close, exit) against the gzip process.
void BM_OpenProcess(benchmark::State& state) {
    const Files& f = TheFiles();
    double process = 0, gzip = 0;
    for (auto _ : state) {
        ChildOpen child;
        if (!RunOpenOnce(f, child)) {
            state.SkipWithError("the document did not open");
            return;
        }
        state.SetIterationTime(child.processSeconds);
        process += child.processSeconds;
        gzip += GzipSeconds("-dc", f.gz);
    }
    state.counters["x_gzip_dc"] = process / gzip;
}

void BM_GzipDecompress(benchmark::State& state) {
    const Files& f = TheFiles();
    for (auto _ : state) {
        const double s = GzipSeconds("-dc", f.gz);
        if (s < 0) {
            state.SkipWithError("gzip -dc failed");
            return;
        }
        state.SetIterationTime(s);
    }
}

// Saving the open document (text and compression at the default level) against "gzip -c" of
// its text; the heap's peak during the save, over the text's size, shows whether a copy of the
// whole text is held.
void BM_SaveDocument(benchmark::State& state) {
    const Files& f = TheFiles();
    bench::Document doc;
    if (!doc.Open(f.gz.string())) {
        state.SkipWithError("the document did not open");
        return;
    }
    const auto out = f.gz.parent_path() / "saved.fun";
    double save = 0, gzip = 0, peak = 0;
    for (auto _ : state) {
        const long long before = g_heapNow.load();
        g_heapPeak = before;
        const auto t0 = Clock::now();
        if (!doc.Save(out.string())) {
            state.SkipWithError("the document did not save");
            return;
        }
        const std::chrono::duration<double> d = Clock::now() - t0;
        peak = static_cast<double>(g_heapPeak.load() - before);
        state.SetIterationTime(d.count());
        save += d.count();
        gzip += GzipSeconds("-c", f.plain);
    }
    state.counters["x_gzip_c"] = save / gzip;
    state.counters["peak_heap_x_text"] = peak / static_cast<double>(f.textBytes);
}

void BM_GzipCompress(benchmark::State& state) {
    const Files& f = TheFiles();
    for (auto _ : state) {
        const double s = GzipSeconds("-c", f.plain);
        if (s < 0) {
            state.SkipWithError("gzip -c failed");
            return;
        }
        state.SetIterationTime(s);
    }
}

BENCHMARK(BM_OpenDocument)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK(BM_OpenProcess)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK(BM_GzipDecompress)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK(BM_SaveDocument)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK(BM_GzipCompress)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

}  // namespace

// "--open-once <file>": one open in this process (see above). "--make <file>": writes the
// benchmark's document to the file, for a profiler.
int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--open-once") == 0) {
        return OpenOnce(argv[2]);
    }
    if (argc == 3 && std::strcmp(argv[1], "--make") == 0) {
        bench::Document doc;
        bench::FillMovie(doc.MainMovie(), doc, kSize);
        return doc.Save(argv[2]) ? 0 : 1;
    }
    return glim::bench::RunBenchmarks(argc, argv);
}
