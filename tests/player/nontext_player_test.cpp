// Non-text symbols in exported movies, played in Ruffle: each instance shows
// the symbol's drawing at its place, through its transform, in its colour,
// and a tween moves it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "base/files/folders.h"
#include "export/swf/movie_export.h"
#include "formats/swf/swf_writer.h"
#include "kinds/nsided/nontext/nontext.h"
#include "kinds/nsided/nontext/nontext_kind.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "model/movie/movie_objects.h"
#include "support/kind_registries.h"
#include "support/player.h"

namespace glim {
namespace {

struct SymbolMovie {
    SymbolMovie() {
        movie.SetDocument(&doc);
        doc.SetCurrentMovie(nullptr, &movie);
        AddVertexKinds(doc.Kinds());
        RegisterNonText(doc.Kinds());
        // A 40 x 40 square glyph.
        auto parent = std::make_unique<CNonTextGlyphParent>("S1", 1);
        auto glyph = std::make_unique<CNonTextGlyph>(parent.get(), 0, 0, 0, 1);
        for (PointF p : {PointF{0, 0}, PointF{40, 0}, PointF{40, 40}, PointF{0, 40}})
            glyph->AddLineVertexAt(p.x, p.y, 0);
        movie.AddSymbolGlyphParent(std::move(parent));
        auto holder = std::make_unique<CGlyphHolder>();
        holder->PushState(std::move(glyph));
        CGlyphHolder* h = holder.get();
        movie.AddGlyphHolder(std::move(holder));
        for (int i = 0; i < 2; ++i) {
            auto s = std::make_unique<CShapeNonText>("Sym", h);
            s->SetLevel(i);
            symbols[i] = s.get();
            movie.AddShapeParent(std::move(s));
        }
    }
    ~SymbolMovie() { movie.DeleteContents(); }
    CKeyFrame* Frame(int tweens) {
        auto kf = std::make_unique<CKeyFrame>();
        kf->CreateInitialState();
        kf->m_nTweens = tweens;
        CKeyFrame* raw = kf.get();
        movie.AddKeyFrame(std::move(kf));
        return raw;
    }
    void Place(CKeyFrame* kf, int symbol, PointF at, ColorRef body, float scaleX) {
        std::unique_ptr<ShapeByFrame> s = std::make_unique<CNonTextByFrame>(symbols[symbol], body, 0, 1);
        s->SetPosition(at);
        s->SetInstanceTransform({scaleX, 0, 0, 1, 0, 0});
        ASSERT_TRUE(kf->AddShapeNoUndo(s, &doc));
    }

    BasicMovieContext doc;
    CFunMovie movie;
    CShapeNonText* symbols[2] = {};
};

std::filesystem::path Export(SymbolMovie& m, int stopFrame) {
    swf::SwfWriter w;
    swf::MovieExportSettings s;
    s.compress = false;
    s.backgroundColor = MakeRgb(255, 255, 255);
    auto bytes = swf::ExportMovieToBytes(w, m.movie, s, m.doc.Kinds());
    EXPECT_TRUE(bytes) << w.FailureMessage();
    if (!bytes) return {};
    std::vector<uint8_t> data = *bytes;
    EXPECT_TRUE(testing::StopAtFrame(data, stopFrame)) << "the movie has no frame " << stopFrame;
    const auto path = platform::PrivateTempFolder() / ("nontext-" + std::to_string(std::rand()) + ".swf");
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    return path;
}

TEST(ExportedNonTextSymbols, InstancesShowTheirPlaceTransformAndColourAndMove) {
    SymbolMovie m;
    // Two key frames, 3 in-between frames: the red instance, twice as wide,
    // moves 200 to the right; the blue one stays.
    for (int k = 0; k < 2; ++k) {
        CKeyFrame* kf = m.Frame(k == 0 ? 3 : 0);
        m.Place(kf, 0, {20.0f + 200 * k, 100}, MakeRgb(255, 0, 0), 2.0f);
        m.Place(kf, 1, {20, 200}, MakeRgb(0, 0, 255), 1.0f);
    }
    struct Case {
        int frame;
        int redLeft, emptyX;
    };
    // The red square spans 80 pixels from its left; 70 in from the left is
    // still red only because of the scale.
    const Case cases[] = {{0, 20, 300}, {2, 120, 60}, {4, 220, 160}};
    std::vector<testing::PlayJob> jobs;
    for (const Case& c : cases)
        jobs.push_back(
            {Export(m, c.frame),
             testing::StoppedOptions({{c.redLeft + 5, 120}, {c.redLeft + 70, 120}, {c.emptyX, 120}, {40, 220}})});
    const auto played = testing::PlaySwfs(jobs);
    for (size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(::testing::Message() << "frame " << c.frame);
        const testing::PlayResult& r = played[k];
        ASSERT_TRUE(r.ran) << r.runError;
        ASSERT_TRUE(r.loaded);
        EXPECT_TRUE(r.errors.empty()) << r.errors.front();
        ExpectColour(r, c.redLeft + 5, 120, 255, 0, 0, 12);
        ExpectColour(r, c.redLeft + 70, 120, 255, 0, 0, 12);
        ExpectColour(r, c.emptyX, 120, 255, 255, 255);
        ExpectColour(r, 40, 220, 0, 0, 255, 12);
    }
}

}  // namespace
}  // namespace glim
