// Imports a generated SVG file of 10,000 elements (rects, circles, ellipses, polygons, paths with
// curves and arcs, groups with transforms, and a text element in every fifty) into the key frame
// of a new document, and the same file ten times as long. The counter x_10 of the long run gives
// the ratio of the two times (target: at most 11, the import being linear in the elements);
// x_10_cpu is the same ratio of the thread's processor time, which a busy machine changes less,
// and faults and base_faults the page faults of one import of each (fresh memory it touched).
// A second axis imports a file of one path element whose data is 1 MB, and one of 10 MB, with
// the same counters (target: x_10 at most 12, and faults a few times the file's own pages).
// A third saves the document each of the first files made (about 8,000, 80,000 and 800,000 shapes)
// as a new file, with the same counters against the save ten times smaller (target: x_10 at most
// 11 at each step, the save being linear in the shapes).
// BM_FirstImportOfAProcess imports the 10,000-element file in a fresh process, as a user's first
// import after the program's start meets it, and once more in the same process (into a new
// document, the first one closed). Before the first, the child makes the font query the start
// makes (the installed face for the message font, which reads the program's font configuration);
// the faces of the text elements are found and loaded by the import itself. first_ms and next_ms
// are their medians over the runs, x_first_vs_next the median of each run's ratio with its lowest
// and highest (target: at most 1.3), x_first_vs_next_cpu the same of the thread's processor time,
// first_faults and next_faults the page faults of each (the fresh memory it touched, pages the
// pool makes in one request included: a region made of large pages counts one).

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/host/scripted_host.h"
#include "base/settings/program_settings.h"
#include "document/fun_doc.h"
#include "document/vector_import.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "render/text/installed_fonts.h"

#include "../support/bench_clock.h"
#include "../support/bench_median.h"
#include "../support/bench_process.h"

namespace {

using namespace glim;
using Clock = std::chrono::steady_clock;

constexpr int kElements = 10000;

std::string BenchSvg(int elements) {
    std::string s =
        "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"550\" height=\"400\">\n";
    for (int i = 0; i < elements; ++i) {
        const std::string x = std::to_string(i % 500), y = std::to_string((i / 500) % 380);
        switch (i % 10) {
            case 0:
                s += "<g transform=\"translate(" + x + "," + y + ") rotate(15)\" fill=\"#336699\">";
                break;
            case 1:
                s += "<rect x=\"" + x + "\" y=\"" + y +
                     "\" width=\"20\" height=\"12\" stroke=\"black\" "
                     "fill-opacity=\"0.5\"/>\n";
                break;
            case 2:
                s += "<circle cx=\"" + x + "\" cy=\"" + y + "\" r=\"25\" style=\"fill:red;stroke:blue\"/>\n";
                break;
            case 3:
                s += "</g>\n";
                break;
            case 4:
                s += "<ellipse cx=\"" + x + "\" cy=\"" + y + "\" rx=\"30\" ry=\"10\"/>\n";
                break;
            case 5:
                s += "<polygon points=\"" + x + ",0 40,30 10,50 0,20\" fill=\"green\"/>\n";
                break;
            case 6:
                s += "<path d=\"M" + x + " " + y +
                     " C 40 0 60 40 100 40 q 10 10 20 0 A 30 20 0 0 1 200 80 L 10 90 z\" stroke-width=\"2\"/>\n";
                break;
            case 7:
                s += i % 50 == 7 ? "<text x=\"" + x + "\" y=\"" + y + "\">Shape " + x + "</text>\n"
                                 : "<line x1=\"0\" y1=\"" + y + "\" x2=\"" + x + "\" y2=\"5\" stroke=\"gray\"/>\n";
                break;
            case 8:
                s += "<!-- a comment -->\n";
                break;
            default:
                s += "<polyline points=\"0,0 10,10 20,0 30,10 40,0\" fill=\"none\" stroke=\"black\"/>\n";
                break;
        }
    }
    s += "</svg>\n";
    return s;
}

// One path element whose data, of every command kind, runs to about the given number of bytes.
std::string OnePathSvg(int bytes) {
    static constexpr const char kPiece[] =
        "L12.5-3.25 c1,2 3,4 5,6 s7 8 9 10 Q-4.5e1 2 3.75 4 t5 6 a30 20 0 0 1 20 8 h-12 V40.5 l1e-1,2 ";
    std::string s = "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\">\n<path d=\"M0 0 ";
    s.reserve(static_cast<size_t>(bytes) + 200);
    while (s.size() < static_cast<size_t>(bytes)) s += kPiece;
    s += "z\" fill=\"#336699\" stroke=\"black\"/>\n</svg>\n";
    return s;
}

std::string WriteBenchFile(const std::string& name, const std::string& text) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / ("glim_svgimport_" + name + ".svg");
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
}

std::string WriteBenchFile(int elements) { return WriteBenchFile(std::to_string(elements), BenchSvg(elements)); }

std::string WritePathFile(int bytes) { return WriteBenchFile("path_" + std::to_string(bytes), OnePathSvg(bytes)); }

struct ImportCost {
    double seconds = 0, cpuSeconds = 0;
    long faults = 0;
    ImportCost& operator+=(const ImportCost& o) {
        seconds += o.seconds;
        cpuSeconds += o.cpuSeconds;
        faults += o.faults;
        return *this;
    }
};

// The cost of `work` on a new document; with `timeImport` false the import comes first, untimed.
template <class Work>
ImportCost Measured(const std::string& path, bool timeImport, Work work) {
    CFunDoc doc;
    doc.OnNewDocument();
    doc.SetUpDocument();
    if (!timeImport) ImportSvg(doc, *doc.GetMainMovie(), path);
    const auto start = Clock::now();
    const double cpuStart = bench::ThreadSeconds();
    const long faultsStart = bench::ThreadMinorFaults();
    if (timeImport) ImportSvg(doc, *doc.GetMainMovie(), path);
    work(doc);
    ImportCost cost;
    cost.faults = bench::ThreadMinorFaults() - faultsStart;
    cost.cpuSeconds = bench::ThreadSeconds() - cpuStart;
    cost.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    benchmark::DoNotOptimize(doc.GetMainMovie()->GetCurrentKeyFrame()->GetShapeCount());
    return cost;
}

ImportCost ImportSeconds(const std::string& path) {
    return Measured(path, true, [](CFunDoc&) {});
}

ImportCost SaveSeconds(const std::string& path) {
    return Measured(path, false, [&path](CFunDoc& doc) {
        const std::string saved = path + ".fun";
        if (!doc.OnSave(saved)) std::abort();
        std::filesystem::remove(saved);
    });
}

// Imports the file of the benchmark's size on every iteration, and (unless the size is the base
// size) the file ten times smaller beside it, and gives the counters of the two.
void RunScaled(benchmark::State& st, std::string (*write)(int), int baseSize, const char* rateName,
               ImportCost (*measure)(const std::string&) = ImportSeconds) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    const int size = static_cast<int>(st.range(0));
    const std::string path = write(size);
    const bool scaledRun = size != baseSize;
    const std::string basePath = scaledRun ? write(size / 10) : path;
    ImportCost base, scaled;
    for (auto _ : st) {
        if (scaledRun) {
            st.PauseTiming();
            base += measure(basePath);
            st.ResumeTiming();
        }
        scaled += measure(path);
    }
    st.counters[rateName] =
        benchmark::Counter(static_cast<double>(size), benchmark::Counter::kIsIterationInvariantRate);
    if (scaledRun && base.seconds > 0) {
        st.counters["x_10"] = scaled.seconds / base.seconds;
        st.counters["x_10_cpu"] = scaled.cpuSeconds / base.cpuSeconds;
        st.counters["base_faults"] = static_cast<double>(base.faults) / static_cast<double>(st.iterations());
    }
    st.counters["faults"] = static_cast<double>(scaled.faults) / static_cast<double>(st.iterations());
}

void BM_ImportSvg(benchmark::State& st) { RunScaled(st, WriteBenchFile, kElements, "elements/s"); }

void BM_SaveImportedSvg(benchmark::State& st) { RunScaled(st, WriteBenchFile, kElements, "elements/s", SaveSeconds); }

constexpr int kPathBytes = 1 << 20;

void BM_ImportSvgOnePath(benchmark::State& st) { RunScaled(st, WritePathFile, kPathBytes, "bytes/s"); }

// "--import-twice <path>": the first and the second import of the file in this process; printed:
// their wall times and processor times in seconds, and their page faults.
int ImportTwiceInThisProcess(const std::string& path) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    // The program's start: its message font's installed face.
    benchmark::DoNotOptimize(InstalledFaceFor(app::SettingsEnvironment().messageFontName));
    const ImportCost first = ImportSeconds(path);
    const ImportCost next = ImportSeconds(path);
    std::printf("%.6f %.6f %.6f %.6f %ld %ld\n", first.seconds, next.seconds, first.cpuSeconds, next.cpuSeconds,
                first.faults, next.faults);
    return 0;
}

void BM_FirstImportOfAProcess(benchmark::State& st) {
    static const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string path = WriteBenchFile(kElements);
    std::vector<double> firsts, nexts, ratios, cpuRatios, firstFaults, nextFaults;
    for (auto _ : st) {
        std::string out;
        const int rc = bench::RunProgramReading({self, "--import-twice", path}, out);
        double first = 0, next = 0, firstCpu = 0, nextCpu = 0;
        long faults[2] = {};
        if (rc != 0 || out.empty() ||
            std::sscanf(out.c_str(), "%lf %lf %lf %lf %ld %ld", &first, &next, &firstCpu, &nextCpu, &faults[0],
                        &faults[1]) != 6 ||
            next <= 0 || nextCpu <= 0) {
            st.SkipWithError("the child's import failed");
            return;
        }
        st.SetIterationTime(first);
        firsts.push_back(first);
        nexts.push_back(next);
        ratios.push_back(first / next);
        cpuRatios.push_back(firstCpu / nextCpu);
        firstFaults.push_back(static_cast<double>(faults[0]));
        nextFaults.push_back(static_cast<double>(faults[1]));
    }
    st.counters["first_ms"] = 1000 * bench::Median(firsts);
    st.counters["next_ms"] = 1000 * bench::Median(nexts);
    st.counters["x_first_vs_next"] = bench::Median(ratios);
    st.counters["x_first_vs_next_min"] = *std::min_element(ratios.begin(), ratios.end());
    st.counters["x_first_vs_next_max"] = *std::max_element(ratios.begin(), ratios.end());
    st.counters["x_target"] = 1.3;
    st.counters["x_first_vs_next_cpu"] = bench::Median(cpuRatios);
    st.counters["first_faults"] = bench::Median(firstFaults);
    st.counters["next_faults"] = bench::Median(nextFaults);
}

}  // namespace

BENCHMARK(BM_ImportSvg)->Arg(kElements)->Arg(10 * kElements)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ImportSvgOnePath)->Arg(kPathBytes)->Arg(10 * kPathBytes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SaveImportedSvg)
    ->Arg(kElements)
    ->Arg(10 * kElements)
    ->Arg(100 * kElements)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_FirstImportOfAProcess)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(7);

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--import-twice") == 0) return ImportTwiceInThisProcess(argv[2]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
