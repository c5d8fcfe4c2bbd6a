// Compiling a long generated frame script: lines per second by the wall clock (what the user waits
// for, five repetitions with their median) and the peak memory of one compile against the source size:
// heap_peak_MiB counts every byte the compile takes from the C heap and maps from the system above
// what the process held before it. BM_FirstCompileOfAProcess runs the first compile of a fresh
// process, where a user meets it, and weighs the whole process against a peer compiler's.
// BM_CompileGrowth compiles the script four times as long beside it, pair by pair, and gives x_4 the
// ratio of their median times (target: at most 4.6).

#include "base/files/folders.h"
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

#include "../support/bench_flush.h"
#include "../support/bench_heap.h"
#include "../support/bench_mappings.h"
#include "../support/bench_median.h"
#include "../support/bench_memory.h"
#include "../support/bench_process.h"
#include "../support/bench_spread.h"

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
    state.counters["process_peak_resident_MB"] = static_cast<double>(peak) * 1024.0 / 1e6;
    state.counters["compile_peak_resident_MB"] = static_cast<double>(peak - before) * 1024.0 / 1e6;
    state.counters["compile_peak_resident_x_source"] = static_cast<double>(peak - before) * 1024.0 / source;
    state.counters["heap_peak_MiB"] = static_cast<double>(heapPeak) / 1048576.0;
}

// The first compile of a process, as a user's first compile after the start meets it: the
// benchmark runs itself again for each run ("--compile-file <script> <output>"): the child reads
// the script from the disk, compiles it once, writes the code to the disk as the program writes a
// file (a new file flushed and renamed over the target), and prints the peak of its C heap and
// mapped memory during the compile, the compile's wall time and its whole peak resident memory
// (VmHWM: every page the process held at once, the program and its libraries included), and the
// time it waited for the device to flush the file. The parent times the whole child, start to
// exit.
//
// The peer is the libming library's compiler (its makeswf program), which Debian's current release
// no longer carries, so this benchmark does not run it: its figures are measurements of makeswf on
// this benchmark's own script (GenerateScript(kLines), as ScriptFile writes it), on
// this benchmark's machine, as a whole process that reads the script file and writes the movie:
// 185 to 188 ms, and a peak resident memory of 14.5 MiB. The ratios take the faster time, 185 ms.
// Targets: peak resident memory at most 1.5 x the peer's; the first compile's whole process at
// most 0.5 x the peer's time, and its heap peak at most 30 MiB.
constexpr double kFirstPeakTargetMiB = 30;
constexpr double kPeerResidentMiB = 14.5;
constexpr double kPeerSeconds = 0.185;

std::string ScriptFile(int lines) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("glim_compile_bench_" + std::to_string(lines) + ".as");
    std::ofstream(path, std::ios::binary) << GenerateScript(lines);
    return path.string();
}

int CompileFileInThisProcess(const char* scriptPath, const char* outputPath) {
    std::string script;
    std::error_code readError;
    if (!glim::platform::ReadWholeFile(scriptPath, script, readError)) return 2;
    glim::script::AsScriptDocument doc;
    glim::bench::ResetHeapPeak();
    const long long before = glim::bench::Heap().now.load();
    const auto t0 = std::chrono::steady_clock::now();
    glim::swf::ActionBuilder builder(6);
    bool ok = false;
    {
        glim::script::AsScriptCompiler compiler(&doc);
        ok = compiler.Compile(script, builder) && !builder.Bytes().empty();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const long long heapPeak = glim::bench::Heap().peak.load() - before;
    std::error_code ec;
    const std::vector<uint8_t>& code = builder.Bytes();
    if (!ok || !glim::platform::ReplaceFileAtomically(
                   outputPath, std::string_view(reinterpret_cast<const char*>(code.data()), code.size()), ec))
        return 1;
    std::printf("%lld %.6f %ld %.6f\n", heapPeak, seconds, StatusKb("VmHWM"), glim::bench::FlushSeconds());
    return 0;
}

void BM_FirstCompileOfAProcess(benchmark::State& state) {
    static const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string script = ScriptFile(static_cast<int>(state.range(0)));
    const std::string output = script + ".out";
    std::vector<double> heapPeaks, times, processTimes, processorTimes, flushes, residents;
    for (auto _ : state) {
        std::string out;
        const auto t0 = std::chrono::steady_clock::now();
        rusage usage{};
        const int rc = glim::bench::RunProgramReading({self, "--compile-file", script, output}, out, &usage);
        const double process = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.SetIterationTime(process);
        double heapPeak = 0, seconds = 0, residentKb = 0, flushed = 0;
        if (rc != 0 || std::sscanf(out.c_str(), "%lf %lf %lf %lf", &heapPeak, &seconds, &residentKb, &flushed) != 4) {
            state.SkipWithError("the child's compile failed");
            return;
        }
        heapPeaks.push_back(heapPeak / 1048576.0);
        times.push_back(seconds);
        processTimes.push_back(process - flushed);
        processorTimes.push_back(glim::bench::ProcessorSeconds(usage));
        flushes.push_back(flushed);
        residents.push_back(residentKb / 1024.0);
    }
    std::filesystem::remove(output);
    const glim::bench::Spread resident(residents), process(processTimes), heap(heapPeaks);
    // Peak resident memory, the whole process, against the peer's (target: at most 1.5).
    resident.Report(state, "peak_resident_MiB");
    state.counters["peak_resident_x_peer"] = resident.median / kPeerResidentMiB;
    state.counters["peak_resident_x_peer_target"] = 1.5;
    // The whole process's time against the peer's (target: at most 0.5); each run's own ratio. The
    // device's flush of the written file is left out, and printed beside.
    glim::bench::Spread(glim::bench::RunRatios(processTimes, std::vector<double>(processTimes.size(), kPeerSeconds)))
        .Report(state, "process_x_peer");
    state.counters["process_x_peer_target"] = 0.5;
    // The same in the process's processor time (user and system), which the machine's load
    // disturbs less.
    glim::bench::Spread(
        glim::bench::RunRatios(processorTimes, std::vector<double>(processorTimes.size(), kPeerSeconds)))
        .Report(state, "process_x_peer_cpu");
    state.counters["process_ms"] = 1000 * process.median;
    state.counters["flush_ms"] = 1000 * glim::bench::Median(flushes);
    state.counters["compile_ms"] = 1000 * glim::bench::Median(times);
    state.counters["first_lines_per_s"] = static_cast<double>(state.range(0)) / glim::bench::Median(times);
    // The C heap and mapped memory alone, during the compile (target: at most 30 MiB).
    heap.Report(state, "first_heap_peak_MiB");
    state.counters["first_heap_peak_target_MiB"] = kFirstPeakTargetMiB;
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

// "--compile-file <script> <output>": one compile in this process (see BM_FirstCompileOfAProcess).
int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--compile-file") == 0) return CompileFileInThisProcess(argv[2], argv[3]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
