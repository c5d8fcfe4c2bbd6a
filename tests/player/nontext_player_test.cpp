// Non-text symbols in exported movies, played in Ruffle: each instance shows
// the symbol's drawing at its place, through its transform, in its colour,
// and a tween moves it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "base/files/folders.h"
#include "support/exported_swf.h"
#include "support/player.h"
#include "support/shared_glyph_movie.h"
#include "support/swf/swf_reader.h"

namespace glim {
namespace {

using swf::TagCode;

// The symbols in a 550 x 300 document's movie; places are stage pixels.
struct SymbolDoc {
    SymbolDoc() {
        live.m_Settings.m_nMovieWidth = 550;
        live.m_Settings.m_nMovieHeight = 300;
    }
    test::LiveDoc live{test::LiveDoc::Start::NoKeyFrames};
};

struct SymbolMovie : SymbolDoc, testing::SharedGlyphSymbols {
    SymbolMovie() : SharedGlyphSymbols(live, live.MainMovie()) {}
    void Place(CKeyFrame* kf, int symbol, PointF at, ColorRef body, float scaleX, float scaleY = 1.0f) {
        const PointI o = live.GetStageOffset();
        const PointF onStage{static_cast<float>(o.x) + at.x, static_cast<float>(o.y) + at.y};
        ASSERT_TRUE(testing::SharedGlyphSymbols::Place(kf, symbol, onStage, body, {scaleX, 0, 0, scaleY, 0, 0}));
    }
};

// The movie on a white stage, exported as the user exports it.
std::filesystem::path ExportSymbolMovie(SymbolMovie& m, int stopFrame) {
    m.live.m_Settings.m_bCompress = false;
    m.live.m_Settings.m_clrBackground = MakeRgb(255, 255, 255);
    auto bytes = test::ExportedSwf(m.live);
    EXPECT_TRUE(bytes) << test::ExportMessages(m.live);
    if (!bytes) return {};
    return testing::SaveSwf(*bytes, "nontext", stopFrame);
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
            {ExportSymbolMovie(m, c.frame),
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

TEST(ExportedNonTextSymbols, TwoInstancesAtDifferentScalesShowOneDefinitionInPlace) {
    SymbolMovie m;
    CKeyFrame* kf = m.Frame(0);
    // The 40 x 40 square at three times its size (120 x 120 from 20, 20) and at half its size
    // (20 x 20 from 300, 40).
    m.Place(kf, 0, {20, 20}, MakeRgb(255, 0, 0), 3.0f, 3.0f);
    m.Place(kf, 1, {300, 40}, MakeRgb(0, 0, 255), 0.5f, 0.5f);
    const auto path = ExportSymbolMovie(m, 0);
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    swf::test::ReadSwf read;
    std::string error;
    ASSERT_TRUE(swf::test::ReadSwfFile(bytes, read, error)) << error;
    int shapes = 0;
    for (const auto& tag : read.tags) shapes += tag.code == TagCode::DefineShape3;
    EXPECT_EQ(shapes, 1) << "both instances place one definition";

    const std::vector<std::pair<int, int>> probes = {{25, 25}, {135, 135}, {145, 80}, {305, 45}, {315, 55}, {325, 50}};
    const testing::PlayResult r = testing::PlaySwf(path, testing::StoppedOptions(probes));
    ASSERT_TRUE(r.ran) << r.runError;
    ASSERT_TRUE(r.loaded);
    EXPECT_TRUE(r.errors.empty()) << r.errors.front();
    ExpectColour(r, 25, 25, 255, 0, 0, 12);
    ExpectColour(r, 135, 135, 255, 0, 0, 12);
    ExpectColour(r, 145, 80, 255, 255, 255);
    ExpectColour(r, 305, 45, 0, 0, 255, 12);
    ExpectColour(r, 315, 55, 0, 0, 255, 12);
    ExpectColour(r, 325, 50, 255, 255, 255);
}

}  // namespace
}  // namespace glim
