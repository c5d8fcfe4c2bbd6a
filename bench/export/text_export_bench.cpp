// Exporting a movie of static text: 200 key frames, each with 20 texts of 40 characters in one
// font of DejaVu Sans outlines, a new text in every key frame (4,000 DefineText2 tags and the
// font). As for shapes, the export without compression is measured against zlib level 9
// compressing its output; the counter x_zlib9 gives the ratio, the flush of the written file
// included (target: at most 0.5; see export_timing.h).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "kinds/text/letter_splitter.h"
#include "kinds/text/static_text.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"

#include "export_timing.h"

namespace {

using namespace glim;

constexpr int kKeyFrames = 200;
constexpr int kTexts = 20;

std::string TextOf(int frame, int index) {
    static const std::string kWords = "The quick brown fox jumps over the lazy dog; 0123456789 ";
    std::string s;
    for (int c = 0; c < 40; ++c) s += kWords[static_cast<size_t>(frame * 7 + index * 3 + c) % kWords.size()];
    return s;
}

struct TextMovie {
    TextMovie() {
        const PointI stage = doc.GetStageOffset();
        auto f = std::make_unique<CShapeFont>("DejaVu Sans", 400, 0, 0, 1);
        CShapeFont* font = f.get();
        movie.AddShapeFont(std::move(f));
        for (int k = 0; k < kKeyFrames; ++k) {
            auto kf = std::make_unique<CKeyFrame>();
            kf->CreateInitialState();
            kf->m_nTweens = 0;
            CKeyFrame* frame = kf.get();
            movie.AddKeyFrame(std::move(kf));
            for (int i = 0; i < kTexts; ++i) {
                // A key frame's text is its own: a parent of its own text in each frame.
                auto p = std::make_unique<CShapeText>("t", TextOf(k, i), font, 14, 0);
                p->SetLevel(k * kTexts + i);
                CShapeText* parent = p.get();
                SplitTextIntoLetters(movie, *font, parent->GetRawText());
                movie.AddShapeParent(std::move(p));
                auto state = std::make_unique<CTextByFrame>(parent, 0, 0, 1);
                state->SetPosition({static_cast<float>(stage.x) + 10.0f,
                                    static_cast<float>(stage.y) + 14.0f * static_cast<float>(i + 1)});
                std::unique_ptr<ShapeByFrame> s = std::move(state);
                frame->AddShapeNoUndo(s, &doc);
            }
        }
    }
    bench::Document doc;
    CFunMovie& movie = doc.MainMovie();
};

TextMovie& Movie() {
    static TextMovie m;
    return m;
}

void BM_ExportTextUncompressed(benchmark::State& state) {
    TextMovie& m = Movie();
    // Every export defines the font afresh.
    bench::ExportAgainstZlib(state, m.doc, [&] {
        for (auto& f : m.movie.m_ShapeFonts) f->m_nSwfId = -1;
    });
}

// The user's compressed export against the export library's.
void BM_EditorPathText(benchmark::State& state) {
    TextMovie& m = Movie();
    bench::EditorAgainstFormatLayer(state, m.doc, [&] {
        for (auto& f : m.movie.m_ShapeFonts) f->m_nSwfId = -1;
    });
}

BENCHMARK(BM_ExportTextUncompressed)->Unit(benchmark::kMillisecond)->Iterations(2)->UseManualTime();
BENCHMARK(BM_EditorPathText)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

}  // namespace

bool glim::bench::WriteTextMovie(const std::string& path) {
    TextMovie& m = Movie();
    m.doc.m_Settings.m_bCompress = true;
    return m.doc.Export(path);
}

void glim::bench::TextMovieBuilt() { Movie(); }

glim::CFunDoc& glim::bench::TextMovieDocument() { return Movie().doc; }

bool glim::bench::SaveTextMovie(const std::string& path) { return Movie().doc.Save(path); }

bool glim::bench::ExportTextMovieOnce() {
    TextMovie& m = Movie();
    for (auto& f : m.movie.m_ShapeFonts) f->m_nSwfId = -1;
    m.doc.m_Settings.m_bCompress = false;
    return m.doc.ExportedBytes().has_value();
}
