// Lays out and outlines 10,000 characters of mixed text (letters of both cases, digits,
// punctuation, blanks and line breaks) in DejaVu Sans at size 24: the font gets its glyphs, the
// text is measured (box, line starts) and converted into one outline shape, every letter's
// vertices copied. Outlines are kept in a process-wide cache, so each iteration runs the work
// twice, one right after the other: cold, the cache emptied first (every glyph from FreeType), and
// warm, every glyph from the cache. The counters give the medians: warm_chars_per_s (target: at
// least 200,000) and x_cold_vs_warm (target: at most 3).

#include <benchmark/benchmark.h>

#include <chrono>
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

#include "../support/bench_median.h"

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

}  // namespace

BENCHMARK(BM_LayOutAndOutlineText)->Unit(benchmark::kMillisecond)->Iterations(9)->UseManualTime();
BENCHMARK_MAIN();
