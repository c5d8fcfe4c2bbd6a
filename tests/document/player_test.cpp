// Documents exported by the document's own export command and played in
// Ruffle: the movie must load without an error and show what the document holds.

#include "doc_fixture.h"
#include "support/player.h"

#include "model/geom/geom_types.h"
#include "model/geom/gradient.h"
#include "model/shape/nsided.h"

namespace glim::test {
namespace {

using Player = DocTest;

void AddSquare(CFunDoc& doc, CKeyFrame& frame, NSidedShape* parent, float x, float y, float size, ColorRef body) {
    auto state = std::make_unique<NSidedByFrame>(parent, body, 4, MakeRgb(0, 0, 0), 1);
    state->AddLineVertexAt(x, y, 0);
    state->AddLineVertexAt(x + size, y, 0);
    state->AddLineVertexAt(x + size, y + size, 0);
    state->AddLineVertexAt(x, y + size, 0);
    std::unique_ptr<ShapeByFrame> s = std::move(state);
    ASSERT_EQ(frame.AddShapeNoUndo(s, &doc), 1);
}

NSidedShape* NewSquareParent(CFunDoc& doc) {
    auto parent = std::make_unique<NSidedShape>("Square", 1);
    NSidedShape* raw = parent.get();
    raw->m_nLevel = doc.GetMainMovie()->GetShapeParentCount();
    doc.GetMainMovie()->AddShapeParent(std::move(parent));
    return raw;
}

TEST_F(Player, NewDocumentPlaysOneWhiteFrame) {
    auto doc = NewDoc();
    const fs::path swf = m_dir / "new.swf";
    ASSERT_TRUE(doc->ExportSwfMovie(swf.string(), true, true));
    glim::testing::PlayOptions options;
    options.probes = {{275, 150}};
    auto played = glim::testing::PlaySwf(swf, options);
    ASSERT_TRUE(played.ran) << played.runError;
    ASSERT_TRUE(played.loaded);
    EXPECT_TRUE(played.errors.empty()) << played.errors.front();
    EXPECT_EQ(played.width, 550);
    EXPECT_EQ(played.height, 300);
    EXPECT_EQ(played.numFrames, 1);
    const auto* p = played.Pixel(275, 150);
    ASSERT_NE(p, nullptr);
    EXPECT_GE(p->r, 250);
    EXPECT_GE(p->g, 250);
    EXPECT_GE(p->b, 250);
}

TEST_F(Player, BorderedSquareShowsItsFillAndTheStage) {
    auto doc = NewDoc();
    doc->m_Settings.m_clrBackground = MakeRgb(0, 0, 255);
    AddSquare(*doc, *doc->GetKeyFrame(0), NewSquareParent(*doc), 100, 50, 120, MakeRgb(220, 30, 30));
    const fs::path swf = m_dir / "square.swf";
    ASSERT_TRUE(doc->ExportSwfMovie(swf.string(), true, true));
    glim::testing::PlayOptions options;
    options.probes = {{160, 110}, {400, 250}};
    auto played = glim::testing::PlaySwf(swf, options);
    ASSERT_TRUE(played.ran) << played.runError;
    ASSERT_TRUE(played.loaded);
    EXPECT_TRUE(played.errors.empty()) << played.errors.front();
    const auto* inside = played.Pixel(160, 110);
    const auto* outside = played.Pixel(400, 250);
    ASSERT_NE(inside, nullptr);
    ASSERT_NE(outside, nullptr);
    EXPECT_NEAR(inside->r, 220, 8);
    EXPECT_NEAR(inside->g, 30, 8);
    EXPECT_NEAR(inside->b, 30, 8);
    EXPECT_LE(outside->r, 8);
    EXPECT_GE(outside->b, 247);
}

TEST_F(Player, GradientFillRunsFromItsFirstToItsLastColour) {
    auto doc = NewDoc();
    NSidedShape* parent = NewSquareParent(*doc);
    auto state = std::make_unique<NSidedByFrame>(parent, MakeRgb(0, 0, 0), 0, MakeRgb(0, 0, 0), 1);
    for (auto [x, y] : {std::pair{100.0f, 50.0f}, {400.0f, 50.0f}, {400.0f, 250.0f}, {100.0f, 250.0f}})
        state->AddLineVertexAt(x, y, 0);
    auto* g = new CGradient();
    g->AddBand(new CGradientBand(MakeRgb(255, 0, 0), 0.0f, 0));
    g->AddBand(new CGradientBand(MakeRgb(0, 0, 255), 1.0f, 0));
    state->SetGradient(g);
    std::unique_ptr<ShapeByFrame> s = std::move(state);
    ASSERT_EQ(doc->GetKeyFrame(0)->AddShapeNoUndo(s, doc.get()), 1);
    const fs::path swf = m_dir / "gradient.swf";
    ASSERT_TRUE(doc->ExportSwfMovie(swf.string(), true, true));
    glim::testing::PlayOptions options;
    options.probes = {{110, 150}, {390, 150}};
    auto played = glim::testing::PlaySwf(swf, options);
    ASSERT_TRUE(played.ran) << played.runError;
    ASSERT_TRUE(played.loaded);
    EXPECT_TRUE(played.errors.empty()) << played.errors.front();
    const auto* left = played.Pixel(110, 150);
    const auto* right = played.Pixel(390, 150);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_GT(left->r, 200);
    EXPECT_LT(left->b, 55);
    EXPECT_LT(right->r, 55);
    EXPECT_GT(right->b, 200);
}

TEST_F(Player, TweenedSquareShowsItsKeyFramesWhereTheyAre) {
    auto doc = NewDoc();
    NSidedShape* square = NewSquareParent(*doc);
    doc->GetKeyFrame(0)->m_nTweens = 5;
    doc->AppendNewKeyFrame()->m_nTweens = 5;
    doc->AppendNewKeyFrame()->m_nTweens = 0;
    const ColorRef colours[] = {MakeRgb(200, 0, 0), MakeRgb(0, 200, 0), MakeRgb(0, 0, 200)};
    for (int k = 0; k < 3; ++k) AddSquare(*doc, *doc->GetKeyFrame(k), square, 40.0f + 150.0f * k, 60, 80, colours[k]);
    const fs::path file = m_dir / "tweened.fun";
    ASSERT_TRUE(doc->OnSave(file.string()));
    auto reopened = NewDoc();
    ASSERT_TRUE(reopened->OpenFunFile(file.string()));
    const fs::path swf = m_dir / "tweened.swf";
    ASSERT_TRUE(reopened->ExportSwfMovie(swf.string(), true, true));
    auto played = glim::testing::PlaySwf(swf);
    ASSERT_TRUE(played.ran) << played.runError;
    ASSERT_TRUE(played.loaded);
    EXPECT_TRUE(played.errors.empty()) << played.errors.front();
    EXPECT_EQ(played.numFrames, 13);

    // Play Portion of Movie: the last key frame alone, blue at its place at
    // the right, nothing where the first key frame was.
    reopened->GetKeyFrame(0)->m_bSkipInExport = 1;
    reopened->GetKeyFrame(1)->m_bSkipInExport = 1;
    ASSERT_TRUE(reopened->ExportSwfMovie(swf.string(), true, true));
    EXPECT_EQ(reopened->GetKeyFrame(0)->m_bSkipInExport, 0);  // the export clears the marks
    glim::testing::PlayOptions options;
    options.probes = {{380, 100}, {80, 100}};
    played = glim::testing::PlaySwf(swf, options);
    ASSERT_TRUE(played.ran) << played.runError;
    ASSERT_TRUE(played.loaded);
    EXPECT_TRUE(played.errors.empty()) << played.errors.front();
    EXPECT_EQ(played.numFrames, 1);
    ASSERT_EQ(played.pixels.size(), 2u);
    EXPECT_LE(played.pixels[0].r, 8);
    EXPECT_LE(played.pixels[0].g, 8);
    EXPECT_NEAR(played.pixels[0].b, 200, 8);
    EXPECT_GE(played.pixels[1].r + played.pixels[1].g + played.pixels[1].b, 3 * 247);
}

} // namespace
} // namespace glim::test
