// The SWF import into a movie under fuzzing: the input is a SWF file, imported
// into an empty movie of a document that knows the vertex and symbol kinds.
// Built with -DGLIM_FUZZER_BUILD (scripts/fuzz) the entry is the libFuzzer
// entry; in the test program a smoke run feeds it the saved movies of
// tests/data/formats/swf/import/fuzz, a movie of shapes and frames made here,
// and damaged copies of them.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "document/doc_walks.h"
#include "document/swf_import/swf_movie_import.h"
#include "kinds/nsided/nontext/nontext_kind.h"
#include "model/movie/fun_movie.h"
#include "model/movie/movie_context.h"
#include "support/kind_registries.h"

namespace glim::fuzz {

// Imports the bytes; true when the whole file was read.
bool ImportSwfMovieBytes(const uint8_t* data, size_t size, int* keyFrames = nullptr) {
    BasicMovieContext doc;
    CFunMovie movie;
    movie.SetDocument(&doc);
    doc.SetCurrentMovie(nullptr, &movie);
    AddVertexKinds(doc.Kinds());
    RegisterNonText(doc.Kinds());
    const SwfMovieImportResult r = ImportSwfMovie(std::span<const uint8_t>(data, size), movie, doc);
    // An import that stops must say why.
    if (!r.ok && r.error.empty() && r.report.empty()) std::abort();
    if (r.keyFramesWritten > movie.GetKeyFrameCount()) std::abort();
    if (keyFrames) *keyFrames = movie.GetKeyFrameCount();
    // The import command walks the movies made (clips that share a movie included) the way the
    // open, save and export do.
    int movies = 0;
    WalkMovieTree(&movie, [&movies](CFunMovie&) { ++movies; });
    if (movies < 1 || AnyMovieMatches(&movie, [](const CFunMovie& m) { return m.GetKeyFrameCount() < 0; }))
        std::abort();
    movie.DeleteContents();
    return r.ok;
}

int FuzzSwfMovieImport(const uint8_t* data, size_t size) {
    ImportSwfMovieBytes(data, size);
    return 0;
}

}  // namespace glim::fuzz

#ifdef GLIM_FUZZER_BUILD

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return glim::fuzz::FuzzSwfMovieImport(data, size);
}

#else

#include <gtest/gtest.h>

#include "formats/swf/placement.h"
#include "formats/swf/shape.h"
#include "formats/swf/swf_writer.h"
#include "support/fuzz_smoke.h"

namespace glim::fuzz {
namespace {

// Two shapes (a filled square and an outlined curve), placed, moved,
// recoloured, labelled, scripted and removed over four frames.
std::string ShapesAndFrames() {
    swf::SwfWriter w;
    w.Open(8);
    w.SetCompress(false);
    w.WriteHeader(200, 200, swf::Fixed8::FromWhole(12));
    swf::ShapeDefinition square;
    square.id = 1;
    square.bounds = {swf::Twips(0), swf::Twips(400), swf::Twips(0), swf::Twips(400)};
    square.fills = {swf::FillStyle::Solid({200, 10, 10, 255})};
    square.lines = {{swf::Twips(20), {0, 0, 0, 255}}};
    const auto at = [](int x, int y) { return swf::TwipsPoint{swf::Twips(x), swf::Twips(y)}; };
    square.records = {swf::StyleChange{at(0, 0), std::nullopt, 1u, 1u},
                      swf::StraightEdge{at(400, 0)},
                      swf::StraightEdge{at(400, 400)},
                      swf::StraightEdge{at(0, 400)},
                      swf::StraightEdge{at(0, 0)},
                      swf::StyleChange{at(600, 0), std::nullopt, std::nullopt, std::nullopt},
                      swf::CurvedEdge{at(700, 0), at(700, 100)}};
    swf::WriteDefineShape3(w, square);
    swf::PlaceObject place;
    place.depth = 1;
    place.characterId = 1;
    place.matrix = swf::Matrix::Translate(swf::Twips(100), swf::Twips(100));
    swf::WritePlaceObject2(w, place);
    w.WriteShowFrame();
    swf::PlaceObject move;
    move.depth = 1;
    move.move = true;
    move.matrix = swf::Matrix::Translate(swf::Twips(300), swf::Twips(100));
    move.colorTransform = swf::ColorTransform::Add(0, 0, 100, 0);
    swf::WritePlaceObject2(w, move);
    w.WriteFrameLabel("moved");
    w.BeginTag(swf::TagCode::DoAction);
    for (uint8_t b : {0x07, 0x00}) w.WriteU8(b);
    w.EndTag(false);
    w.WriteShowFrame();
    w.WriteShowFrame();
    swf::WriteRemoveObject2(w, 1);
    w.WriteShowFrame();
    w.WriteEnd();
    const auto bytes = w.FinishToBytes();
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

TEST(SwfMovieImportFuzz, SmokeRunFindsNoCrash) {
    std::vector<std::string> seeds = test::FuzzSeeds("formats/swf/import/fuzz");
    ASSERT_FALSE(seeds.empty());
    seeds.push_back(ShapesAndFrames());
    for (size_t i = 0; i < seeds.size(); ++i) {
        int keyFrames = 0;
        EXPECT_TRUE(ImportSwfMovieBytes(reinterpret_cast<const uint8_t*>(seeds[i].data()), seeds[i].size(), &keyFrames))
            << "seed " << i;
        EXPECT_GT(keyFrames, 0) << "seed " << i;
        test::FeedDamaged(FuzzSwfMovieImport, seeds[i], 100);
    }
}

// Fuzzing findings: each imports to its end or stops with a reason (the entry aborts otherwise).
TEST(SwfMovieImportFuzz, FindingsStopWithAReason) {
    // A movie whose import stopped without a word.
    const std::vector<uint8_t> silentStop = {
        0x46, 0x57, 0x53, 0x05, 0xf9, 0x00, 0x84, 0x00, 0x68, 0x00, 0x1f, 0x40, 0x00, 0x03, 0x19, 0x08, 0x00, 0x18,
        0x02, 0x00, 0xa4, 0x00, 0x01, 0x00, 0x08, 0x00, 0x01, 0x00, 0x0a, 0x14, 0x1e, 0x01, 0x14, 0x00, 0x01, 0x02,
        0x03, 0x11, 0x15, 0x01, 0x5e, 0xdc, 0xe7, 0xea, 0x70, 0xfe, 0xbf, 0xfc, 0x00, 0x02, 0x00, 0x00, 0x20, 0x12,
        0x8f, 0x65, 0x29, 0x40, 0x8f, 0x02, 0x2c, 0x01, 0x01, 0x00, 0x60, 0x40, 0x00, 0x00, 0x00, 0xc4, 0x05, 0x03,
        0x00, 0x89, 0x50, 0x04, 0x60, 0x03, 0x00, 0x62, 0x00, 0x0b, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x44, 0x01,
        0x01, 0x09, 0x09, 0x09, 0x09, 0x09, 0x09, 0xf8, 0xf6, 0xf6, 0xf6, 0xf6, 0xf6, 0xf6, 0xf6, 0x09, 0x09, 0x09,
        0x09, 0x09, 0x09, 0x09, 0x09, 0x09, 0x09, 0x09, 0x09, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0x09,
        0x09, 0x09, 0x09, 0x00, 0x01, 0x00, 0xc2, 0x00, 0x01, 0x00, 0x40, 0x00, 0x00, 0x00,
    };
    for (const std::vector<uint8_t>* finding : {&silentStop}) FuzzSwfMovieImport(finding->data(), finding->size());
}

}  // namespace
}  // namespace glim::fuzz

#endif
