// How many inputs a second the document fuzz target takes: its entry (LLVMFuzzerTestOneInput of
// tests/document/fuzz_document.cpp, built as the fuzz program builds it) fed the seed documents
// under 4 KB of tests/data/docfile and tests/data/shape in turn, one core, no sanitizers. The
// counter inputs_per_s is the rate (target: at least 1,000; a fuzzing build with its sanitizers and
// coverage runs slower by a constant factor). The time is the process's CPU time, so that other
// work on the machine does not count. "--profile <seconds>": the same loop alone, for a profiler.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

std::vector<std::string> SmallSeeds() {
    std::vector<std::string> seeds;
    for (const char* folder : {"docfile", "shape"}) {
        const std::filesystem::path dir = std::filesystem::path(GLIM_SOURCE_DIR) / "tests" / "data" / folder;
        std::vector<std::filesystem::path> paths;
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            if (entry.is_regular_file() && entry.file_size() < 4096) paths.push_back(entry.path());
        std::sort(paths.begin(), paths.end());
        for (const auto& p : paths) {
            std::ifstream in(p, std::ios::binary);
            seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    if (seeds.empty()) std::abort();
    return seeds;
}

// Feeds the seeds in turn for about `seconds` of CPU time; inputs a CPU second.
double Rate(const std::vector<std::string>& seeds, double seconds) {
    const double t0 = CpuSeconds();
    long long inputs = 0;
    double elapsed = 0;
    do {
        for (const std::string& s : seeds) LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(s.data()), s.size());
        inputs += static_cast<long long>(seeds.size());
        elapsed = CpuSeconds() - t0;
    } while (elapsed < seconds);
    return static_cast<double>(inputs) / elapsed;
}

// Without the program data the components document is not read and the rate means nothing.
void RequireProgramData() {
    const std::filesystem::path components = std::filesystem::path(GLIM_PROGRAM_DATA_DIR) / "Bin" / "vq8.fun";
    if (!std::filesystem::is_regular_file(components)) {
        std::fprintf(stderr, "missing %s: build the glim_data target\n", components.c_str());
        std::exit(1);
    }
}

void BM_FuzzDocumentInputs(benchmark::State& state) {
    const std::vector<std::string> seeds = SmallSeeds();
    // The first input pays for what a process pays once.
    Rate(seeds, 0);
    double rate = 0;
    for (auto _ : state) rate = Rate(seeds, 2.0);
    state.counters["inputs_per_s"] = rate;
    state.counters["seeds"] = static_cast<double>(seeds.size());
}

BENCHMARK(BM_FuzzDocumentInputs)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    RequireProgramData();
    if (argc >= 3 && std::string(argv[1]) == "--profile") {
        std::printf("%.0f inputs/s\n", Rate(SmallSeeds(), std::atof(argv[2])));
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
