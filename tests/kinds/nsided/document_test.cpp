// Whole documents with n-sided shapes through the document reader and writer.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "kinds/nsided/nsided.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "support/live_doc.h"

namespace glim {
namespace {

// GLIM_TEST_DATA, when set, names the data folder itself, so "/tests/data" is joined to the source
// folder alone. With the variable set to "/d", the name "a.fun" gives "/d/shape/a.fun".
std::string DataPath(const std::string& name) {
    const char* root = std::getenv("GLIM_TEST_DATA");
    return std::string(root ? root : GLIM_SOURCE_DIR "/tests/data") + "/shape/" + name;
}

// Binary mode keeps each "\r\n" as it stands, which the exact text comparisons rely on. A file
// that cannot be opened gives an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

CKeyFrame* AddFrame(CFunMovie& movie, int tweens) {
    auto kf = std::make_unique<CKeyFrame>(0);
    kf->CreateInitialState();
    // The raw pointer is taken before the move empties kf; the frame itself lives on in the movie,
    // so it can still be changed and returned.
    CKeyFrame* raw = kf.get();
    movie.AddKeyFrame(std::move(kf));
    raw->m_nTweens = tweens;
    return raw;
}

NSidedShape* AddParent(CFunMovie& movie, const std::string& name, int closed, int level) {
    auto p = std::make_unique<NSidedShape>(name, closed);
    NSidedShape* raw = p.get();
    raw->m_nLevel = level;
    movie.AddShapeParent(std::move(p));
    return raw;
}

// Three shapes over three key frames: a closed straight square with a
// gradient fill, an open curved line with a tapered style, and a closed
// outline with a hole, moving from frame to frame.
void Fill(test::LiveDoc& doc) {
    CFunMovie& m = doc.MainMovie();
    NSidedShape* square = AddParent(m, "Square", 1, 0);
    NSidedShape* line = AddParent(m, "Line", 0, 1);
    NSidedShape* ring = AddParent(m, "Ring", 1, 2);
    ring->SetShadow(true);
    std::vector<NSidedByFrame*> first;
    for (int k = 0; k < 3; ++k) {
        CKeyFrame* kf = AddFrame(m, 4 + k);
        auto sq = std::make_unique<NSidedByFrame>(square, MakeRgb(200, 0, 0), 2, 0, 1);
        auto ln = std::make_unique<NSidedByFrame>(line, 0, 3, MakeRgb(0, 0, 255), 0);
        auto rg = std::make_unique<NSidedByFrame>(ring, MakeRgb(0, 160, 0), 1, 0, 1);
        if (k == 0) {
            for (PointF p : {PointF{0, 0}, PointF{100, 0}, PointF{100, 100}, PointF{0, 100}})
                sq->AddLineVertexAt(p.x, p.y, 0);
            ln->AddLineVertexAt(0, 0, 0);
            ln->AddSplineVertexAt(80, 40, 40, -30, 0);
            ln->AddSplineVertexAt(160, 0, 120, 60, 0);
            rg->AddLineVertexAt(0, 0, 1);
            rg->AddLineVertexAt(60, 0, 0);
            rg->AddSplineVertexAt(60, 60, 75, 30, 0);
            // The last argument 1 starts a new outline within the same shape: vertices 0 to 2 are
            // the outer outline and 3 to 5 the hole. The first test below checks this mark on
            // vertex 3.
            rg->AddLineVertexAt(20, 20, 1);
            rg->AddLineVertexAt(40, 20, 0);
            rg->AddLineVertexAt(30, 40, 0);
        } else {
            // Later frames clone the vertices of the first frame's states, so a shape has the same
            // number of vertices in each frame.
            for (auto [from, to] : {std::pair<NSidedByFrame*, NSidedByFrame*>{first[0], sq.get()},
                                    {first[1], ln.get()},
                                    {first[2], rg.get()}}) {
                for (int i = 0; i < from->GetVertexCount(); ++i) {
                    std::unique_ptr<CVertexByFrame> v = from->GetVertex(i)->Clone();
                    // The shift is measured from the first frame, not from the previous one, so it
                    // does not add up. A vertex at x 100 lies at 107.5 in the second frame and at
                    // 115 in the third.
                    v->m_x += 7.5f * k;
                    to->AddVertex(std::move(v));
                }
            }
        }
        auto g = std::make_unique<CGradient>();
        g->AddBand(std::make_unique<CGradientBand>(MakeRgb(255, 255, 0), 0.0f, 0));
        // The transparency of this band differs by frame, 0, 20 and 40, so a state read back into
        // the wrong frame would show.
        g->AddBand(std::make_unique<CGradientBand>(MakeRgb(255, 0, 0), 0.6f, 20 * k));
        g->m_bLinear = k != 1;
        sq->SetGradient(std::move(g));
        sq->m_Position.x = 10.0f * k;
        ln->m_nLineStyle = 1;
        ln->m_nWidestLineWidth = 8;
        rg->m_nBodyTrans = 40;
        // These pointers must be taken before the moves below empty sq, ln and rg. They stay
        // usable in later rounds because the first key frame then holds the states.
        if (k == 0) first = {sq.get(), ln.get(), rg.get()};
        std::unique_ptr<ShapeByFrame> states[] = {std::move(sq), std::move(ln), std::move(rg)};
        for (auto& s : states) ASSERT_EQ(kf->AddShapeNoUndo(s, &doc), 1);
    }
}

TEST(ShapeDocument, SavesOpensAndSavesAgainUnchanged) {
    test::LiveDoc doc(test::LiveDoc::Start::NoKeyFrames);
    Fill(doc);
    std::string text;
    ASSERT_TRUE(doc.WriteText(text));
    // Setting GLIM_SHAPE_DOCUMENT_OUT to a path also writes the saved text there, in binary so the
    // line ends stay unchanged.
    if (const char* out = std::getenv("GLIM_SHAPE_DOCUMENT_OUT")) std::ofstream(out, std::ios::binary) << text;

    test::LiveDoc read;
    ASSERT_TRUE(read.OpenText(text)) << (read.FirstMessage());
    CFunMovie& m = read.MainMovie();
    ASSERT_EQ(m.GetKeyFrameCount(), 3);
    ASSERT_EQ(m.GetShapeParentCount(), 3);
    for (int k = 0; k < 3; ++k) ASSERT_EQ(m.GetKeyFrame(k)->GetShapeCount(), 3);
    auto* ring = dynamic_cast<NSidedShape*>(m.GetShapeParent(2));
    ASSERT_NE(ring, nullptr);
    // One use for each of the three key frames that hold a state of the ring.
    EXPECT_EQ(ring->GetUseCount(), 3);
    EXPECT_EQ(ring->GetVertexParent(3)->IsRestart(), 1);
    auto* sq = dynamic_cast<NSidedByFrame*>(m.GetKeyFrame(2)->GetShape(0));
    ASSERT_NE(sq, nullptr);
    ASSERT_NE(sq->GetGradient(), nullptr);
    // The third frame has k = 2, and 20 * 2 gives 40.
    EXPECT_EQ(sq->GetGradient()->GetBand(1)->m_nTransparency, 40);
    std::string again;
    ASSERT_TRUE(read.WriteText(again));
    EXPECT_EQ(again, text);
}

TEST(ShapeDocument, FixtureDocumentRoundTrips) {
    const std::string text = ReadFile(DataPath("nsided_document.fun"));
    ASSERT_FALSE(text.empty());
    test::LiveDoc doc;
    ASSERT_TRUE(doc.OpenText(text)) << (doc.FirstMessage());
    std::string again;
    ASSERT_TRUE(doc.WriteText(again));
    // A document without scenes opens with one that holds every key frame.
    std::string withScene = text;
    const std::string settingsEnd = "$esa$\r\n";
    // The scene goes right after the first "$esa$" line, 7 characters past the place where the
    // marker is found. The rest of the fixture must come back exactly as it was.
    withScene.insert(withScene.find(settingsEnd) + settingsEnd.size(), "$sce$\r\n$n$\r\nScene 1\r\n$s$\r\n3\r\n");
    EXPECT_EQ(again, withScene);
}

TEST(ShapeDocument, DamagedVertexIndexLeavesTheDocumentUnchanged) {
    test::LiveDoc doc(test::LiveDoc::Start::NoKeyFrames);
    Fill(doc);
    std::string text;
    ASSERT_TRUE(doc.WriteText(text));
    const auto at = text.find("$ps$\r\n$p$\r\n");
    ASSERT_NE(at, std::string::npos);
    std::string bad = text;
    // The text searched for is 11 characters long; the one more that is replaced is the first
    // digit of the parent index. The largest shape has six vertices, so 9 is out of range for each
    // of them.
    bad.replace(at, 11 + 1, "$ps$\r\n$p$\r\n9");
    test::LiveDoc read;
    EXPECT_FALSE(read.OpenText(bad));
    ASSERT_FALSE(read.Messages().empty());
    EXPECT_EQ(read.LastMessage(), "bad value for $parent$ in CVertexByFrame");
    // The failed open must not leave behind shapes that were read before the damaged vertex.
    EXPECT_EQ(read.MainMovie().GetShapeParentCount(), 0);
}

}  // namespace
}  // namespace glim

namespace glim {
namespace {

// The next level follows from the highest level in use, not from the number of shapes: an empty
// movie gives 0, and a single shape at level 6 gives 7.
TEST(ShapeDocument, TopLevelIsOneAboveTheMovieHighest) {
    test::LiveDoc doc;
    CFunMovie& m = doc.MainMovie();
    auto first = std::make_unique<NSidedShape>("a", 1);
    first->AssignNextLevel(m);
    EXPECT_EQ(first->GetLevel(), 0);
    first->m_nLevel = 6;
    m.AddShapeParent(std::move(first));
    // This shape is not added to the movie; AssignNextLevel needs just the shapes already there.
    NSidedShape next("b", 1);
    next.AssignNextLevel(m);
    EXPECT_EQ(next.GetLevel(), 7);
}

}  // namespace
}  // namespace glim
