// Imports a generated SVG file of 10,000 elements (rects, circles, ellipses, polygons, paths with
// curves and arcs, groups with transforms, and a text element in every fifty) into the key frame
// of a new document, and the same file ten times as long. The counter x_10 of the long run gives
// the ratio of the two times (target: at most 12, the import being linear in the elements);
// x_10_cpu is the same ratio of the thread's processor time, which a busy machine changes less,
// and faults and base_faults the page faults of one import of each (fresh memory it touched).

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "base/host/scripted_host.h"
#include "document/fun_doc.h"
#include "document/vector_import.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"

#include "../support/bench_clock.h"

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

std::string WriteBenchFile(int elements) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("glim_svgimport_" + std::to_string(elements) + ".svg");
    std::ofstream(path, std::ios::binary) << BenchSvg(elements);
    return path.string();
}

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

ImportCost ImportSeconds(const std::string& path) {
    CFunDoc doc;
    doc.OnNewDocument();
    doc.SetUpDocument();
    const auto start = Clock::now();
    const double cpuStart = bench::ThreadSeconds();
    const long faultsStart = bench::ThreadMinorFaults();
    ImportSvg(doc, *doc.GetMainMovie(), path);
    ImportCost cost;
    cost.faults = bench::ThreadMinorFaults() - faultsStart;
    cost.cpuSeconds = bench::ThreadSeconds() - cpuStart;
    cost.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    benchmark::DoNotOptimize(doc.GetMainMovie()->GetCurrentKeyFrame()->GetShapeCount());
    return cost;
}

void BM_ImportSvg(benchmark::State& st) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    const int elements = static_cast<int>(st.range(0));
    const std::string path = WriteBenchFile(elements);
    const std::string basePath = elements == kElements ? path : WriteBenchFile(kElements);
    ImportCost base, scaled;
    for (auto _ : st) {
        if (elements != kElements) {
            st.PauseTiming();
            base += ImportSeconds(basePath);
            st.ResumeTiming();
        }
        scaled += ImportSeconds(path);
    }
    st.counters["elements/s"] =
        benchmark::Counter(static_cast<double>(elements), benchmark::Counter::kIsIterationInvariantRate);
    if (elements != kElements && base.seconds > 0) {
        st.counters["x_10"] = scaled.seconds / base.seconds;
        st.counters["x_10_cpu"] = scaled.cpuSeconds / base.cpuSeconds;
        st.counters["base_faults"] = static_cast<double>(base.faults) / static_cast<double>(st.iterations());
    }
    st.counters["faults"] = static_cast<double>(scaled.faults) / static_cast<double>(st.iterations());
}

}  // namespace

BENCHMARK(BM_ImportSvg)->Arg(kElements)->Arg(10 * kElements)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
