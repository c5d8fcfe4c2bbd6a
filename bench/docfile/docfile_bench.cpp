// Reading and writing documents of n-sided shapes of four points (the large one: 2,000 key frames
// x 200 shapes, 156 MB of text; and 2 MB, 9 MB and 30 MB of text), against the gzip program
// decompressing and compressing the same text.
//
// An open is what a user waits for: the program starts with a fresh heap, reads the file and,
// sooner or later, closes the document again. So every open runs in a new process of this program
// ("--open-once"), which times the open and the close of the document and reports its memory:
// the peak of the C heap (every allocation: new, zlib's, every library's), the object pool's
// blocks and the peak resident set; the whole process, start to exit, is timed as well. Each
// measured run is paired with a run of "gzip -dc" (or "gzip -c" for a save) in the same
// iteration, and the counters give the median of the pairs' ratios with their lowest and highest.

#include "base/files/folders.h"
#include "kinds/nsided/nsided.h"
#include "model/movie/fun_movie.h"

#include "../support/bench_document.h"
#include "../support/bench_heap.h"
#include "../support/bench_load.h"
#include "../support/bench_memory.h"
#include "../support/bench_movie.h"
#include "../support/bench_open.h"
#include "../support/bench_spread.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace glim;
using Clock = std::chrono::steady_clock;

// The large document (156 MB of text), and the sizes a user opens most: 2 MB, 9 MB and 30 MB of
// text.
constexpr bench::MovieSize kSize{2000, -1, 200, 4};
constexpr bench::MovieSize kSmall{26, -1, 200, 4};
constexpr bench::MovieSize kMiddle{111, -1, 200, 4};
constexpr bench::MovieSize kMedium{385, -1, 200, 4};
// Growth with the key frames: the same shapes per frame at a quarter and at the whole.
constexpr bench::MovieSize kGrowthFrom{3040, -1, 20, 4};
constexpr bench::MovieSize kGrowthTo{12160, -1, 20, 4};

struct Files {
    size_t textBytes = 0;
    std::filesystem::path plain;
    std::filesystem::path gz;
};

const Files& FilesOf(const bench::MovieSize& size) {
    static std::map<int, Files> made;
    const int key = size.keyFrames * 1000 + size.shapes;
    if (auto it = made.find(key); it != made.end()) return it->second;
    Files f;
    const auto dir = platform::PrivateTempFolder();
    const std::string stem = "bench-" + std::to_string(size.keyFrames) + "x" + std::to_string(size.shapes);
    f.plain = dir / (stem + ".txt");
    f.gz = dir / (stem + ".fun");
    bench::Document doc;
    bench::FillMovie(doc.MainMovie(), doc, size);
    std::string text;
    if (!doc.SaveText(f.gz.string(), text)) std::abort();
    f.textBytes = text.size();
    std::ofstream(f.plain, std::ios::binary) << text;
    return made.emplace(key, std::move(f)).first->second;
}

const Files& TheFiles() { return FilesOf(kSize); }

// ---- the child: one open and close on a fresh heap ----------------------------------------------

// Prints, after the time: the C heap's peak and its allocations during the open, the pool's
// blocks after it (the pool gives none back before the close) and the peak resident set.
int OpenOnceCounted(const char* path) {
    long long before = 0, allocations = 0;
    return bench::OpenOnce(
        path,
        [&] {
            bench::ResetHeapPeak();
            before = bench::Heap().now.load();
            allocations = bench::Heap().allocations.load();
        },
        [&] {
            const bench::HeapCounters& h = bench::Heap();
            return std::to_string(h.peak.load() - before) + " " + std::to_string(h.allocations.load() - allocations) +
                   " " + std::to_string(bench::PoolBytes()) + " " + std::to_string(bench::StatusKb("VmHWM") * 1024L);
        });
}

// The child's figures, in the order above.
struct OpenFigures {
    double heapPeak = 0, allocations = 0, poolBytes = 0, peakRss = 0;
};
bool RunCounted(const Files& f, bench::ChildOpen& child, OpenFigures& figures) {
    if (!bench::RunOpenOnce(f.gz.string(), child) || child.figures.size() != 4) return false;
    figures = {child.figures[0], child.figures[1], child.figures[2], child.figures[3]};
    return true;
}

double GzipSeconds(const char* flag, const std::filesystem::path& file) {
    return bench::TimeProgram({"gzip", flag, file.string()});
}

// First open in a fresh process, the document closed again: the time of open and close.
// peak_heap_x_text: the C heap's peak plus the pool's blocks, over the text's size.
void BM_OpenDocument(benchmark::State& state) {
    const Files& f = TheFiles();
    std::vector<double> open, gzip;
    OpenFigures figures;
    for (auto _ : state) {
        bench::ChildOpen child;
        if (!RunCounted(f, child, figures)) {
            state.SkipWithError("the document did not open");
            return;
        }
        state.SetIterationTime(child.openSeconds);
        open.push_back(child.openSeconds);
        gzip.push_back(GzipSeconds("-dc", f.gz));
    }
    const auto text = static_cast<double>(f.textBytes);
    state.counters["text_MB"] = text / 1e6;
    bench::Spread(bench::RunRatios(open, gzip)).Report(state, "x_gzip_dc");
    state.counters["peak_heap_x_text"] = (figures.heapPeak + figures.poolBytes) / text;
    state.counters["heap_peak_MiB"] = figures.heapPeak / 1048576.0;
    state.counters["pool_MiB"] = figures.poolBytes / 1048576.0;
    state.counters["allocations"] = figures.allocations;
    state.counters["peak_resident_MiB"] = figures.peakRss / 1048576.0;
}

// "gzip -dc" of the file, its output thrown away: its wall time and its processor time (user and
// system); negative times when it failed.
struct PeerRun {
    double seconds = -1, cpuSeconds = -1;
};
PeerRun GzipDecompressed(const std::filesystem::path& file) {
    rusage usage{};
    const auto t0 = Clock::now();
    const int rc = bench::RunProgram({"gzip", "-dc", file.string()}, -1, &usage);
    PeerRun run;
    if (rc != 0) return run;
    run.seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    run.cpuSeconds = bench::ProcessorSeconds(usage);
    return run;
}

// A first open in a fresh process of a document of 2 MB, 9 MB or 30 MB of text, as a user meets it:
// the whole process (start, open, close, exit) against "gzip -dc" of the same file, each pair run
// in the same iteration, in wall time (process_x_gzip_dc) and in processor time, user and system
// (process_x_gzip_dc_cpu): the median of the pairs' ratios with the lowest and highest (targets:
// at most 1.5, 1.2 and 1.1 for the three sizes), and the machine's load (`load`, measured figures
// want it under 2). The peak of the C heap and the pool's pages over the text's size (target: at
// most 3), and the process's peak resident memory (for 2 MB at most 15 MiB in all).
void BM_FirstOpenSized(benchmark::State& state) {
    const double load = bench::LoadAverage();
    const Files& f = FilesOf(state.range(0) == 2 ? kSmall : state.range(0) == 9 ? kMiddle : kMedium);
    std::vector<double> process, processCpu, gzip, gzipCpu;
    OpenFigures figures;
    double peakRss = 0;
    for (auto _ : state) {
        bench::ChildOpen child;
        if (!RunCounted(f, child, figures)) {
            state.SkipWithError("the document did not open");
            return;
        }
        const PeerRun peer = GzipDecompressed(f.gz);
        if (peer.seconds < 0) {
            state.SkipWithError("gzip -dc failed");
            return;
        }
        state.SetIterationTime(child.processSeconds);
        process.push_back(child.processSeconds);
        processCpu.push_back(child.userSeconds + child.systemSeconds);
        gzip.push_back(peer.seconds);
        gzipCpu.push_back(peer.cpuSeconds);
        peakRss = std::max(peakRss, child.peakRssBytes);
    }
    const auto text = static_cast<double>(f.textBytes);
    state.counters["text_MB"] = text / 1e6;
    bench::Spread(bench::RunRatios(process, gzip)).Report(state, "process_x_gzip_dc");
    bench::Spread(bench::RunRatios(processCpu, gzipCpu)).Report(state, "process_x_gzip_dc_cpu");
    state.counters["process_x_gzip_dc_target"] = state.range(0) == 2 ? 1.5 : state.range(0) == 9 ? 1.2 : 1.1;
    state.counters["process_ms"] = 1e3 * bench::Median(process);
    state.counters["gzip_dc_ms"] = 1e3 * bench::Median(gzip);
    state.counters["peak_heap_x_text"] = (figures.heapPeak + figures.poolBytes) / text;
    state.counters["peak_heap_x_text_target"] = 3;
    state.counters["peak_resident_MiB"] = peakRss / 1048576.0;
    if (state.range(0) == 2) state.counters["peak_resident_MiB_target"] = 15;
    bench::ReportLoad(state, load);
}

// How a first open grows with the key frames (x4): the child's processor time in the program and
// in the kernel, each at most 4.6 x for four times the frames.
void BM_OpenGrowth(benchmark::State& state) {
    const Files& from = FilesOf(kGrowthFrom);
    const Files& to = FilesOf(kGrowthTo);
    std::vector<double> user, system;
    for (auto _ : state) {
        bench::ChildOpen small, large;
        if (!bench::RunOpenOnce(from.gz.string(), small) || !bench::RunOpenOnce(to.gz.string(), large)) {
            state.SkipWithError("the document did not open");
            return;
        }
        state.SetIterationTime(large.processSeconds);
        user.push_back(large.userSeconds / small.userSeconds);
        system.push_back(large.systemSeconds / std::max(small.systemSeconds, 1e-3));
    }
    bench::Spread(user).Report(state, "user_growth_x4");
    bench::Spread(system).Report(state, "system_growth_x4");
    state.counters["growth_target"] = 4.6;
}

// The same open as a whole process (start, open, close, exit) against the gzip process.
void BM_OpenProcess(benchmark::State& state) {
    const Files& f = TheFiles();
    std::vector<double> process, gzip;
    for (auto _ : state) {
        bench::ChildOpen child;
        if (!bench::RunOpenOnce(f.gz.string(), child)) {
            state.SkipWithError("the document did not open");
            return;
        }
        state.SetIterationTime(child.processSeconds);
        process.push_back(child.processSeconds);
        gzip.push_back(GzipSeconds("-dc", f.gz));
    }
    bench::Spread(bench::RunRatios(process, gzip)).Report(state, "x_gzip_dc");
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
    bench::Document doc(bench::Document::Start::FirstOpen);
    if (!doc.Open(f.gz.string())) {
        state.SkipWithError("the document did not open");
        return;
    }
    const auto out = f.gz.parent_path() / "saved.fun";
    std::vector<double> save, gzip;
    double peak = 0, pool = 0;
    long peakRssKb = 0;
    for (auto _ : state) {
        const long long before = bench::Heap().now.load();
        const long long poolBefore = bench::PoolBytes();
        bench::ResetHeapPeak();
        bench::ResetPeakRss();
        const auto t0 = Clock::now();
        if (!doc.Save(out.string())) {
            state.SkipWithError("the document did not save");
            return;
        }
        const std::chrono::duration<double> d = Clock::now() - t0;
        peak = static_cast<double>(bench::Heap().peak.load() - before);
        pool = static_cast<double>(bench::PoolBytes() - poolBefore);
        peakRssKb = bench::StatusKb("VmHWM");
        state.SetIterationTime(d.count());
        save.push_back(d.count());
        gzip.push_back(GzipSeconds("-c", f.plain));
    }
    bench::Spread(bench::RunRatios(save, gzip)).Report(state, "x_gzip_c");
    state.counters["peak_heap_x_text"] = (peak + pool) / static_cast<double>(f.textBytes);
    state.counters["peak_resident_MiB"] = static_cast<double>(peakRssKb) / 1024.0;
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

BENCHMARK(BM_OpenDocument)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();
BENCHMARK(BM_OpenProcess)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();
BENCHMARK(BM_FirstOpenSized)->Arg(2)->Arg(9)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(7)->UseManualTime();
BENCHMARK(BM_OpenGrowth)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();
BENCHMARK(BM_GzipDecompress)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK(BM_SaveDocument)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();
BENCHMARK(BM_GzipCompress)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

}  // namespace

// "--open-once <file>": one open in this process (see above). "--make <file> [2|9|30]": writes the
// benchmark's large document, or the one of that many MB of text, to the file, for a profiler.
int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--open-once") == 0) {
        return OpenOnceCounted(argv[2]);
    }
    if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "--make") == 0) {
        const std::string mb = argc == 4 ? argv[3] : "";
        const bench::MovieSize& size = mb == "2" ? kSmall : mb == "9" ? kMiddle : mb == "30" ? kMedium : kSize;
        bench::Document doc;
        bench::FillMovie(doc.MainMovie(), doc, size);
        return doc.Save(argv[2]) ? 0 : 1;
    }
    return glim::bench::RunBenchmarks(argc, argv);
}
