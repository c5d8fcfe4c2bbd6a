// Documents exported by the document's own export command and played in
// Ruffle: the movie must load without an error and show what the document holds.
// These exports run without a main window, as a script or the command line runs them.

#include "support/player.h"
#include "doc_fixture.h"

#include "base/memory/byte_buffer.h"
#include "geom/geom_types.h"
#include "kinds/nsided/nsided.h"
#include "model/shape/gradient.h"
#include "render/frame/tween_frame_draw.h"

#include <algorithm>
#include <cstdlib>

namespace glim::test {
namespace {

using Player = DocTest;

fs::path TestData(const std::string& name) {
    const char* root = std::getenv("GLIM_TEST_DATA");
    return fs::path(root ? root : GLIM_SOURCE_DIR "/tests/data") / name;
}

// A square at (x, y) of the stage. The editor keeps shapes in workspace
// coordinates: the stage's corner lies at the document's stage offset.
NSidedByFrame* AddSquare(CFunDoc& doc, CKeyFrame& frame, NSidedShape* parent, float x, float y, float size,
                         ColorRef body) {
    const PointI stage = doc.GetStageOffset();
    x += static_cast<float>(stage.x);
    y += static_cast<float>(stage.y);
    auto state = std::make_unique<NSidedByFrame>(parent, body, 4, MakeRgb(0, 0, 0), 1);
    // The first state makes the shape's corners; later ones move the same corners.
    const std::pair<float, float> corners[] = {{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}};
    const bool first = parent->GetVertexParentCount() == 0;
    for (int i = 0; i < 4; ++i) {
        if (first)
            state->AddLineVertexAt(corners[i].first, corners[i].second, 0);
        else
            state->AddVertex(
                std::make_unique<CLineVertexByFrame>(parent->GetVertexParent(i), corners[i].first, corners[i].second));
    }
    NSidedByFrame* raw = state.get();
    std::unique_ptr<ShapeByFrame> s = std::move(state);
    EXPECT_EQ(frame.AddShapeNoUndo(s, &doc), 1);
    return raw;
}

NSidedShape* NewSquareParent(CFunDoc& doc) {
    auto parent = std::make_unique<NSidedShape>("Square", 1);
    NSidedShape* raw = parent.get();
    raw->m_nLevel = doc.GetMainMovie()->GetShapeParentCount();
    doc.GetMainMovie()->AddShapeParent(std::move(parent));
    return raw;
}

// Frame f of the document's main movie as the editor draws it on the stage: a
// canvas of the movie's size in its background colour, the workspace moved so
// that the stage's corner is the canvas's.
std::unique_ptr<RasterCanvas> EditorFrame(CFunDoc& doc, int frame) {
    auto picture = std::make_unique<RasterCanvas>();
    RasterCanvas& canvas = *picture;
    app::ByteGrid grid;
    const int w = static_cast<int>(doc.m_Settings.m_nMovieWidth), h = static_cast<int>(doc.m_Settings.m_nMovieHeight);
    EXPECT_EQ(canvas.Create(w, h), 1);
    EXPECT_TRUE(grid.EnsureSize(w, h));
    canvas.Fill(doc.m_Settings.m_clrBackground);
    draw::MovieFrameArgs args;
    args.canvas = &canvas;
    args.grid = &grid;
    const PointI stage = doc.GetStageOffset();
    args.origin = {-stage.x, -stage.y};
    EXPECT_TRUE(draw::DrawMovieFrame(*doc.GetMainMovie(), doc, frame, args)) << "frame " << frame;
    return picture;
}

void ExpectPlayed(const glim::testing::PlayResult& played) {
    ASSERT_TRUE(played.ran) << played.runError;
    ASSERT_TRUE(played.loaded);
    EXPECT_TRUE(played.errors.empty()) << played.errors.front();
}

// The player's pixel at a point is the editor's, within a tolerance for
// anti-aliasing and gradient ramps.
void ExpectAsDrawn(const glim::testing::PlayResult& played, const RasterCanvas& editor, int x, int y, int tolerance) {
    const glim::testing::PlayedPixel* p = played.Pixel(x, y);
    ASSERT_NE(p, nullptr) << x << "," << y;
    const ColorRef ours = editor.GetPixel(x, y);
    EXPECT_NEAR(p->r, RedOf(ours), tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(p->g, GreenOf(ours), tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(p->b, BlueOf(ours), tolerance) << "at " << x << "," << y;
}

// The exported movie stopped on each of the frames, played (one browser for
// all): at every point the player shows what the editor draws in that frame.
void ExpectFramesAsDrawn(CFunDoc& doc, const fs::path& swf, const std::vector<int>& frames,
                         const std::vector<std::pair<int, int>>& points, int tolerance) {
    std::vector<glim::testing::PlayJob> jobs;
    for (int f : frames) {
        const fs::path stopped = fs::path(swf).replace_extension("." + std::to_string(f) + ".swf");
        EXPECT_TRUE(glim::testing::StopAtFrame(swf, stopped, f)) << "frame " << f;
        jobs.push_back({stopped, glim::testing::StoppedOptions(points)});
    }
    const auto played = glim::testing::PlaySwfs(jobs);
    for (size_t k = 0; k < frames.size(); ++k) {
        SCOPED_TRACE(::testing::Message() << "frame " << frames[k]);
        ExpectPlayed(played[k]);
        const auto editor = EditorFrame(doc, frames[k]);
        for (auto [x, y] : points) ExpectAsDrawn(played[k], *editor, x, y, tolerance);
    }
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
    NSidedByFrame* state = AddSquare(*doc, *doc->GetKeyFrame(0), parent, 100, 50, 300, MakeRgb(0, 0, 0));
    state->SetBorderWidth(0);
    auto g = std::make_unique<CGradient>();
    g->AddBand(std::make_unique<CGradientBand>(MakeRgb(255, 0, 0), 0.0f, 0));
    g->AddBand(std::make_unique<CGradientBand>(MakeRgb(0, 0, 255), 1.0f, 0));
    state->SetGradient(std::move(g));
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
    const fs::path whole = m_dir / "tweened.swf";
    ASSERT_TRUE(reopened->ExportSwfMovie(whole.string(), true, true));

    // Play Portion of Movie: the last key frame alone, blue at its place at
    // the right, nothing where the first key frame was.
    reopened->GetKeyFrame(0)->m_bSkipInExport = 1;
    reopened->GetKeyFrame(1)->m_bSkipInExport = 1;
    const fs::path portion = m_dir / "portion.swf";
    ASSERT_TRUE(reopened->ExportSwfMovie(portion.string(), true, true));
    EXPECT_EQ(reopened->GetKeyFrame(0)->m_bSkipInExport, 0);  // the export clears the marks
    glim::testing::PlayOptions options;
    options.probes = {{380, 100}, {80, 100}};
    const auto played = glim::testing::PlaySwfs({{whole, {}}, {portion, options}});
    ExpectPlayed(played[0]);
    EXPECT_EQ(played[0].numFrames, 13);
    ExpectPlayed(played[1]);
    EXPECT_EQ(played[1].numFrames, 1);
    ASSERT_EQ(played[1].pixels.size(), 2u);
    EXPECT_LE(played[1].pixels[0].r, 8);
    EXPECT_LE(played[1].pixels[0].g, 8);
    EXPECT_NEAR(played[1].pixels[0].b, 200, 8);
    EXPECT_GE(played[1].pixels[1].r + played[1].pixels[1].g + played[1].pixels[1].b, 3 * 247);
}

// A document written by hand in workspace coordinates, as the editor writes
// them: exported without a window, its shapes stand at their stage positions
// (the stage of its 400 x 200 movie has its corner at (104, 103)), not at their
// workspace positions.
TEST_F(Player, AWorkspaceDocumentPlaysWithItsShapesOnTheStage) {
    auto doc = NewDoc();
    ASSERT_TRUE(doc->OpenFunFile(TestData("document/stage_squares.fun").string()))
        << (MessageTexts().empty() ? "" : MessageTexts().front());
    EXPECT_EQ(doc->GetStageOffset().x, 104);
    EXPECT_EQ(doc->GetStageOffset().y, 103);
    const fs::path swf = m_dir / "stage.swf";
    ASSERT_TRUE(doc->ExportSwfMovie(swf.string(), true, true));
    glim::testing::PlayOptions options;
    options.probes = {{22, 22},   {50, 50},  {78, 78},   {252, 82},  {300, 130}, {348, 178},  // the squares
                      {15, 50},   {50, 85},  {245, 130}, {300, 185},                          // beside them
                      {150, 150}, {390, 190}};  // where workspace coordinates would put them
    const auto played = glim::testing::PlaySwf(swf, options);
    ExpectPlayed(played);
    EXPECT_EQ(played.width, 400);
    EXPECT_EQ(played.height, 200);
    const auto editor = EditorFrame(*doc, 0);
    struct Probe {
        int x, y;
        ColorRef want;
    };
    const ColorRef red = MakeRgb(255, 0, 0), blue = MakeRgb(0, 0, 255), white = MakeRgb(255, 255, 255);
    const Probe probes[] = {{22, 22, red},     {50, 50, red},     {78, 78, red},     {252, 82, blue},
                            {300, 130, blue},  {348, 178, blue},  {15, 50, white},   {50, 85, white},
                            {245, 130, white}, {300, 185, white}, {150, 150, white}, {390, 190, white}};
    for (const Probe& p : probes) {
        EXPECT_EQ(editor->GetPixel(p.x, p.y) & 0xFFFFFF, p.want) << "the editor at " << p.x << "," << p.y;
        ExpectAsDrawn(played, *editor, p.x, p.y, 8);
    }
}

// The sample's square tweens from a linear gradient to a radial one and back,
// moving right: the player shows its gradients where the editor does, at key
// frames and in-between frames alike.
TEST_F(Player, NSidedSampleShowsItsGradientsWhereTheEditorDoes) {
    auto doc = NewDoc();
    ASSERT_TRUE(doc->OpenFunFile(TestData("shape/nsided_document.fun").string()));
    const fs::path swf = m_dir / "nsided.swf";
    ASSERT_TRUE(doc->ExportSwfMovie(swf.string(), true, true));
    // Inside the square where it meets the stage's top edge, across its gradients, clear of the
    // ring and its shadow.
    const std::vector<std::pair<int, int>> points = {{10, 15}, {25, 15}, {50, 15}, {60, 15},
                                                     {70, 15}, {25, 30}, {55, 8}};
    const std::vector<int> frames = {0, 2, 5, 8, 11};  // key frame, in-between, key frame, in-between, key frame
    for (int f : frames) {
        SCOPED_TRACE(::testing::Message() << "frame " << f);
        const auto editor = EditorFrame(*doc, f);
        // The editor shows a gradient there, not one colour.
        int spread = 0;
        for (auto [x, y] : points)
            for (auto [u, v] : points) {
                const ColorRef a = editor->GetPixel(x, y), b = editor->GetPixel(u, v);
                spread = std::max({spread, std::abs(RedOf(a) - RedOf(b)), std::abs(GreenOf(a) - GreenOf(b)),
                                   std::abs(BlueOf(a) - BlueOf(b))});
            }
        EXPECT_GT(spread, 60);
    }
    ExpectFramesAsDrawn(*doc, swf, frames, points, 24);
}

// A square that eases to its next key frame is written as one morph; the
// player must show the last key frame's square where the editor draws it, not
// leave the last in-between frame's morph standing.
TEST_F(Player, TheLastKeyFrameOfACurvedTweenStandsWhereTheEditorDrawsIt) {
    auto doc = NewDoc();
    NSidedShape* square = NewSquareParent(*doc);
    doc->GetKeyFrame(0)->m_nTweens = 5;
    doc->AppendNewKeyFrame()->m_nTweens = 0;
    AddSquare(*doc, *doc->GetKeyFrame(0), square, 20, 100, 60, MakeRgb(200, 0, 0))->SetEasing(1);  // ease in
    AddSquare(*doc, *doc->GetKeyFrame(1), square, 400, 100, 60, MakeRgb(200, 0, 0));
    const fs::path swf = m_dir / "eased.swf";
    ASSERT_TRUE(doc->ExportSwfMovie(swf.string(), true, true));
    // The last in-between frame (5 of 6 along the quadratic curve) stands at
    // about x = 284; the key frame at x = 400.
    const std::vector<std::pair<int, int>> points = {{50, 130},  {120, 130}, {300, 130},
                                                     {330, 130}, {430, 130}, {450, 130}};
    ExpectFramesAsDrawn(*doc, swf, {3, 5, 6}, points, 12);
    const auto last = EditorFrame(*doc, 6);
    EXPECT_EQ(last->GetPixel(430, 130) & 0xFFFFFF, MakeRgb(200, 0, 0));
    EXPECT_EQ(last->GetPixel(300, 130) & 0xFFFFFF, MakeRgb(255, 255, 255));
    const auto before = EditorFrame(*doc, 5);
    EXPECT_EQ(before->GetPixel(300, 130) & 0xFFFFFF, MakeRgb(200, 0, 0));
}

}  // namespace
}  // namespace glim::test
