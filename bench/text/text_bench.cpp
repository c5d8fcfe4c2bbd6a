// Lays out and outlines 10,000 characters of mixed text (letters of both
// cases, digits, punctuation, blanks and line breaks) in DejaVu Sans at size
// 24: the font gets its glyphs (outlines come from the per-glyph cache after
// the first run), the text is measured (box, line starts) and converted into
// one outline shape, every letter's vertices copied. Reports characters per
// second.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "kinds/nsided/nsided_kind.h"
#include "kinds/text/letter_splitter.h"
#include "kinds/text/static_text.h"
#include "kinds/text/text_convert.h"
#include "kinds/vertex/vertex_kind.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"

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

void BM_LayOutAndOutlineText(benchmark::State& st) {
    const std::string text = MixedText();
    for (auto _ : st) {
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
    st.SetItemsProcessed(st.iterations() * kCharacters);
    st.counters["chars/s"] =
        benchmark::Counter(static_cast<double>(kCharacters), benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

BENCHMARK(BM_LayOutAndOutlineText)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
