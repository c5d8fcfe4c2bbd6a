#pragma once
// The export of a document's movie without compression, written to a file by the document's own
// export (File > Export Movie > As SWF), timed against zlib level 9 compressing its output, each
// pair in the same iteration: the counter x_zlib9 gives the ratio of their times, x_zlib9_cpu
// that of their processor times. `beforeEach`, when given, runs before each export.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "base/files/folders.h"
#include "formats/swf/swf_writer.h"

#include "../support/bench_clock.h"
#include "../support/bench_document.h"

namespace glim::bench {

inline void ExportAgainstZlib(benchmark::State& state, Document& doc, const std::function<void()>& beforeEach = {}) {
    using Clock = std::chrono::steady_clock;
    auto seconds = [](Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); };
    const std::string path = (platform::PrivateTempFolder() / "export_bench.swf").string();
    double exportSeconds = 0, zlibSeconds = 0, exportCpu = 0, zlibCpu = 0, firstCpu = -1, lastCpu = 0;
    size_t size = 0;
    for (auto _ : state) {
        if (beforeEach) beforeEach();
        doc.m_Settings.m_bCompress = false;
        auto t0 = Clock::now();
        double c0 = ThreadSeconds();
        const bool written = doc.Export(path);
        const double e = seconds(t0);
        const double ec = ThreadSeconds() - c0;
        std::ifstream in(path, std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (!written || bytes.empty()) {
            state.SkipWithError("the export failed");
            return;
        }
        state.SetIterationTime(e);
        exportSeconds += e;
        exportCpu += ec;
        if (firstCpu < 0) firstCpu = ec;
        lastCpu = ec;
        size = bytes.size();
        std::string error;
        t0 = Clock::now();
        c0 = ThreadSeconds();
        auto compressed = swf::CompressSwf(bytes, error);
        zlibSeconds += seconds(t0);
        zlibCpu += ThreadSeconds() - c0;
        benchmark::DoNotOptimize(compressed);
    }
    state.counters["uncompressed_MB"] = static_cast<double>(size) / 1e6;
    state.counters["x_zlib9"] = exportSeconds / zlibSeconds;
    // The same ratio in processor time (the export's own thread, system time included: the file
    // it writes), which the machine's load disturbs less; and the first export's and the last's.
    state.counters["x_zlib9_cpu"] = exportCpu / zlibCpu;
    state.counters["first_cpu_ms"] = firstCpu * 1e3;
    state.counters["last_cpu_ms"] = lastCpu * 1e3;
    state.counters["zlib_cpu_ms"] = zlibCpu * 1e3 / static_cast<double>(state.iterations());
}

// The text movie's compressed export written to `path` (to compare two builds' output).
bool WriteTextMovie(const std::string& path);
// One uncompressed export of the text movie, its font defined afresh (for a profiler).
bool ExportTextMovieOnce();
// Builds the text movie (once per process).
void TextMovieBuilt();

}  // namespace glim::bench
