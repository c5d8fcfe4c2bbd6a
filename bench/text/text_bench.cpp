// Lays out and outlines 10,000 characters of mixed text (letters of both cases, digits,
// punctuation, blanks and line breaks) in DejaVu Sans at size 24: the font gets its glyphs, the
// text is measured (box, line starts) and converted into one outline shape, every letter's
// vertices copied. Outlines are kept in a process-wide cache, so each iteration runs the work
// twice, one right after the other: cold, the cache emptied first (every glyph from FreeType), and
// warm, every glyph from the cache. The counters give the medians: warm_chars_per_s (target: at
// least 200,000) and x_cold_vs_warm (target: at most 3). The cold case keeps fontconfig and the
// faces loaded; BM_FirstLayoutOfAProcess lays the text out in a fresh process, as a user's first
// text meets it (fontconfig's set-up, the face opened, every glyph from FreeType), and once more in
// the same process: first_ms and warm_ms are their medians over the runs, x_first_vs_warm the
// median of each run's ratio (target: at most 3), and x_first_vs_warm_cpu the same of the thread's
// processor time.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "kinds/nsided/nsided_kind.h"
#include "kinds/text/glyph_outline.h"
#include "kinds/text/letter_splitter.h"
#include "kinds/text/static_text.h"
#include "kinds/text/text_convert.h"
#include "kinds/vertex/vertex_kind.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"

#include "../support/bench_clock.h"
#include "../support/bench_median.h"
#include "../support/bench_process.h"

using namespace glim;

namespace {

constexpr int kCharacters = 10000;

std::string MixedText() {
    static const char kWords[] =
        "The quick brown Fox jumps over 13 lazy dogs; pack my box with five dozen liquor jugs! "
        "Sphinx of black quartz, judge my vow? (42% off) \"quoted\" & 'single' #7 @home\n";
    std::string s;
    while (s.size() < kCharacters) s += kWords;
    s.resize(kCharacters);
    return s;
}

class BenchContext : public MovieContext {};

void LayOutAndOutline(const std::string& text) {
    BenchContext doc;
    RegisterVertexShape(doc.Kinds());
    RegisterNSided(doc.Kinds());
    CFunMovie movie;
    doc.SetCurrentMovie(nullptr, &movie);
    auto owned = std::make_unique<CShapeFont>("DejaVu Sans", 400, 0, 0, 1);
    CShapeFont* font = owned.get();
    movie.AddShapeFont(std::move(owned));
    SplitTextIntoLetters(movie, *font, text);
    CShapeText shape("bench", text, font, 24, 2);
    RectI box;
    shape.GetBounds(box);
    benchmark::DoNotOptimize(box);
    benchmark::DoNotOptimize(shape.LineStarts());
    CKeyFrame frame(0);
    frame.CreateInitialState();
    CTextByFrame state(&shape, 0, 0, 1);
    state.Select();
    ConvertTextToOutline(state, frame, doc);
    benchmark::DoNotOptimize(frame.GetShapeCount());
}

void BM_LayOutAndOutlineText(benchmark::State& st) {
    using Clock = std::chrono::steady_clock;
    const std::string text = MixedText();
    std::vector<double> cold, warm;
    auto timed = [&text] {
        const auto t0 = Clock::now();
        LayOutAndOutline(text);
        return std::chrono::duration<double>(Clock::now() - t0).count();
    };
    for (auto _ : st) {
        ForgetGlyphOutlines();
        cold.push_back(timed());
        warm.push_back(timed());
        st.SetIterationTime(warm.back());
    }
    const double c = bench::Median(cold), w = bench::Median(warm);
    st.counters["warm_chars_per_s"] = kCharacters / w;
    st.counters["cold_chars_per_s"] = kCharacters / c;
    st.counters["x_cold_vs_warm"] = c / w;
}

// "--lay-out-twice": the first and the second layout of the text in this process; printed: their
// wall times and processor times in seconds.
int LayOutTwiceInThisProcess() {
    using Clock = std::chrono::steady_clock;
    const std::string text = MixedText();
    double wall[2], cpu[2];
    for (int i = 0; i < 2; ++i) {
        const auto t0 = Clock::now();
        const double c0 = bench::ThreadSeconds();
        LayOutAndOutline(text);
        cpu[i] = bench::ThreadSeconds() - c0;
        wall[i] = std::chrono::duration<double>(Clock::now() - t0).count();
    }
    std::printf("%.6f %.6f %.6f %.6f\n", wall[0], wall[1], cpu[0], cpu[1]);
    return 0;
}

void BM_FirstLayoutOfAProcess(benchmark::State& st) {
    static const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<double> firsts, warms, ratios, cpuRatios;
    for (auto _ : st) {
        std::string out;
        const int rc = bench::RunProgramReading({self, "--lay-out-twice"}, out);
        double first = 0, warm = 0, firstCpu = 0, warmCpu = 0;
        if (rc != 0 || out.empty() ||
            std::sscanf(out.c_str(), "%lf %lf %lf %lf", &first, &warm, &firstCpu, &warmCpu) != 4 || warm <= 0 ||
            warmCpu <= 0) {
            st.SkipWithError("the child's layout failed");
            return;
        }
        st.SetIterationTime(first);
        firsts.push_back(first);
        warms.push_back(warm);
        ratios.push_back(first / warm);
        cpuRatios.push_back(firstCpu / warmCpu);
    }
    st.counters["first_ms"] = 1000 * bench::Median(firsts);
    st.counters["warm_ms"] = 1000 * bench::Median(warms);
    st.counters["x_first_vs_warm"] = bench::Median(ratios);
    st.counters["x_first_vs_warm_min"] = *std::min_element(ratios.begin(), ratios.end());
    st.counters["x_first_vs_warm_max"] = *std::max_element(ratios.begin(), ratios.end());
    st.counters["x_first_vs_warm_cpu"] = bench::Median(cpuRatios);
    st.counters["x_target"] = 3;
}

}  // namespace

BENCHMARK(BM_LayOutAndOutlineText)->Unit(benchmark::kMillisecond)->Iterations(9)->UseManualTime();
BENCHMARK(BM_FirstLayoutOfAProcess)->Unit(benchmark::kMillisecond)->Iterations(7)->UseManualTime();

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--lay-out-twice") == 0) return LayOutTwiceInThisProcess();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
