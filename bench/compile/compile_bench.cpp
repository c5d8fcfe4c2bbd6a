// Compiling a long generated frame script: lines per second by the wall clock (what the user waits
// for, five repetitions with their median) and the peak memory of one compile against the source size:
// heap_peak_MiB counts every byte the compile takes from the C heap and maps from the system above
// what the process held before it. BM_FirstCompileOfAProcess gives the same peak for the first
// compile of a fresh process, where a user meets it (target: at most 30 MiB for the 100,000-line
// script, and at most twice the 19 MiB a peer compiler takes), with that compile's time.
// BM_CompileGrowth compiles the script four times as long beside it, pair by pair, and gives x_4 the
// ratio of their median times (target: at most 4.6).

#include "script/avm1/action_builder.h"
#include "script/compile_unit.h"
#include "script/script_document.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../support/bench_heap.h"
#include "../support/bench_mappings.h"
#include "../support/bench_median.h"
#include "../support/bench_memory.h"
#include "../support/bench_process.h"

namespace {

using glim::bench::ResetPeakRss;
using glim::bench::StatusKb;

constexpr int kLines = 100000;

// A frame script of `lines` lines mixing the statement kinds a real movie script has. Names repeat
// from a few hundred, as in a real script, so the constant pool stays within its 64 KB.
std::string GenerateScript(int lines) {
    std::string s;
    s.reserve(static_cast<size_t>(lines) * 40);
    for (int i = 0; lines > 0; ++i) {
        const std::string n = std::to_string(i % 400);
        switch (i % 8) {
            case 0:
                s += "var v" + n + " = " + std::to_string(i) + " * 2 + 1;\n";
                break;
            case 1:
                s += "if (v" + n + " > 10) { total += v" + n + "; }\n";
                break;
            case 2:
                s += "for (var k = 0; k < 4; k++) { arr[k] = k * 3; }\n";
                break;
            case 3:
                s += "name = \"item\" + " + std::to_string(i) + ";\n";
                break;
            case 4:
                s += "_root.clip" + std::to_string(i % 50) + "._x = total % 550;\n";
                break;
            case 5:
                s += "function f" + n + "(a, b) { return a + b; }\n";
                break;
            case 6:
                s += "gotoAndPlay(1);\n";
                break;
            default:
                s += "obj.count = Math.max(obj.count, " + std::to_string(i) + ");\n";
                break;
        }
        --lines;
    }
    return s;
}

bool CompileOnce(const std::string& script, glim::script::AsScriptDocument& doc) {
    glim::swf::ActionBuilder builder(6);
    glim::script::AsScriptCompiler compiler(&doc);
    bool ok = compiler.Compile(script, builder);
    benchmark::DoNotOptimize(builder.Bytes().data());
    return ok && !builder.Bytes().empty();
}

// Compiles on a heap that holds no memory of an earlier compile (what a user's first compile meets):
// the freed memory, the node chunks kept for the next parse among it, goes back to the system
// before each run, so the compile pays for the pages it touches. Reports lines per second, the
// process's resident peak during the compile and how far that peak lies above what the process
// held before it (the source text included there).
void BM_CompileFreshHeap(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    const std::string script = GenerateScript(lines);
    glim::script::AsScriptDocument doc;
    long before = 0;
    long peak = 0;
    long long heapBefore = 0;
    long long heapPeak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        glim::script::AsNodeArena::ReleaseSpareChunks();
        malloc_trim(0);
        if (!ResetPeakRss()) {
            state.SkipWithError("the resident peak cannot be reset (/proc/self/clear_refs)");
            return;
        }
        before = StatusKb("VmRSS");
        glim::bench::ResetHeapPeak();
        heapBefore = glim::bench::Heap().now.load();
        state.ResumeTiming();
        if (!CompileOnce(script, doc)) state.SkipWithError("the generated script did not compile");
        state.PauseTiming();
        peak = StatusKb("VmHWM");
        heapPeak = glim::bench::Heap().peak.load() - heapBefore;
        state.ResumeTiming();
    }
    const double source = static_cast<double>(script.size());
    state.counters["lines_per_s"] =
        benchmark::Counter(static_cast<double>(lines) * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["source_MB"] = source / 1e6;
    state.counters["process_peak_MB"] = static_cast<double>(peak) * 1024.0 / 1e6;
    state.counters["compile_peak_MB"] = static_cast<double>(peak - before) * 1024.0 / 1e6;
    state.counters["compile_peak_x_source"] = static_cast<double>(peak - before) * 1024.0 / source;
    state.counters["heap_peak_MiB"] = static_cast<double>(heapPeak) / 1048576.0;
}

// The first compile of a process, as a user's first compile after the start meets it: the
// benchmark runs itself again ("--compile-once <lines>") for each run, and the child prints the
// peak of the heap and the mapped memory during its one compile, and the compile's wall time.
constexpr double kFirstPeakTargetMiB = 30;
constexpr double kPeerPeakMiB = 19;

int CompileOnceInThisProcess(int lines) {
    const std::string script = GenerateScript(lines);
    glim::script::AsScriptDocument doc;
    glim::bench::ResetHeapPeak();
    const long long before = glim::bench::Heap().now.load();
    const auto t0 = std::chrono::steady_clock::now();
    if (!CompileOnce(script, doc)) return 1;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("%lld %.6f\n", glim::bench::Heap().peak.load() - before, seconds);
    return 0;
}

void BM_FirstCompileOfAProcess(benchmark::State& state) {
    static const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<double> peaks, times;
    for (auto _ : state) {
        std::string out;
        const auto t0 = std::chrono::steady_clock::now();
        const int rc = glim::bench::RunProgramReading({self, "--compile-once", std::to_string(state.range(0))}, out);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        const char* buffer = out.c_str();
        char* rest = nullptr;
        const double peak = std::strtod(buffer, &rest);
        if (rc != 0 || out.empty() || rest == buffer) {
            state.SkipWithError("the child's compile failed");
            return;
        }
        peaks.push_back(peak / 1048576.0);
        times.push_back(std::strtod(rest, nullptr));
    }
    std::sort(peaks.begin(), peaks.end());
    std::sort(times.begin(), times.end());
    const double peak = glim::bench::Median(peaks);
    state.counters["first_heap_peak_MiB"] = peak;
    state.counters["first_heap_peak_min_MiB"] = peaks.front();
    state.counters["first_heap_peak_max_MiB"] = peaks.back();
    state.counters["first_heap_peak_target_MiB"] = kFirstPeakTargetMiB;
    state.counters["first_heap_peak_x_target"] = peak / kFirstPeakTargetMiB;
    state.counters["first_heap_peak_x_peer"] = peak / kPeerPeakMiB;  // target: at most 2
    state.counters["first_compile_ms"] = 1000 * glim::bench::Median(times);
    state.counters["first_compile_min_ms"] = 1000 * times.front();
    state.counters["first_compile_max_ms"] = 1000 * times.back();
    state.counters["first_lines_per_s"] = static_cast<double>(state.range(0)) / glim::bench::Median(times);
}

// Compiles one after another, so later compiles reuse the memory the heap and the node arena kept.
void BM_CompileFrameScript(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    const std::string script = GenerateScript(lines);
    glim::script::AsScriptDocument doc;
    for (auto _ : state) {
        if (!CompileOnce(script, doc)) state.SkipWithError("the generated script did not compile");
    }
    state.counters["lines_per_s"] =
        benchmark::Counter(static_cast<double>(lines) * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["source_MB"] = static_cast<double>(script.size()) / 1e6;
}

// The script of kLines lines and the one four times as long, compiled alternately so that a change
// of load between them moves both; x_4 is the ratio of their median wall times.
void BM_CompileGrowth(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const std::string small = GenerateScript(kLines);
    const std::string large = GenerateScript(4 * kLines);
    glim::script::AsScriptDocument doc;
    std::vector<double> smallTimes, largeTimes;
    auto timed = [&doc, &state](const std::string& script) {
        const auto t0 = Clock::now();
        if (!CompileOnce(script, doc)) state.SkipWithError("the generated script did not compile");
        return std::chrono::duration<double>(Clock::now() - t0).count();
    };
    for (auto _ : state) {
        smallTimes.push_back(timed(small));
        largeTimes.push_back(timed(large));
        state.SetIterationTime(largeTimes.back());
    }
    state.counters["x_4"] = glim::bench::Median(largeTimes) / glim::bench::Median(smallTimes);
    state.counters["lines_per_s_400K"] = 4.0 * kLines / glim::bench::Median(largeTimes);
}

// With UseRealTime the rates are taken over the wall-clock time.
BENCHMARK(BM_CompileFreshHeap)
    ->Arg(kLines)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);
BENCHMARK(BM_CompileFrameScript)
    ->Arg(kLines)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);
BENCHMARK(BM_CompileGrowth)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_FirstCompileOfAProcess)->Arg(kLines)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(7);

}  // namespace

// "--compile-once <lines>": one compile in this process (see BM_FirstCompileOfAProcess).
int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--compile-once") == 0) return CompileOnceInThisProcess(std::atoi(argv[2]));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
