// Whole documents and copy buffers with shapes with holes and boned shapes.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "document/movie_insert.h"
#include "formats/fun/movie/buffer_doc.h"
#include "kinds/bones/bones_kind.h"
#include "kinds/bones/bones_skeleton.h"
#include "kinds/clip/clip_convert.h"
#include "kinds/holes/holes.h"
#include "kinds/holes/holes_kind.h"
#include "kinds/nsided/nsided.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "support/clip_shapes.h"
#include "support/kind_registries.h"
#include "support/live_doc.h"

namespace glim {
namespace {

// Starts without key frames, so the frame counts and indexes checked below come from what a test
// adds itself.
class Doc : public test::LiveDoc {
public:
    Doc() : LiveDoc(Start::NoKeyFrames) {}
};

// Two key frames, each with a shape with a hole and a square bent by a bone.
void Fill(Doc& doc) {
    CFunMovie& m = doc.MainMovie();
    auto ring = std::make_unique<CShapeWHole>("ring");
    // The raw pointer is taken before the move empties the unique_ptr. The movie owns the parent
    // from then on, and the states in the key frames only refer to it.
    CShapeWHole* ringParent = ring.get();
    ringParent->SetLevel(0);
    m.AddShapeParent(std::move(ring));
    auto square = std::make_unique<NSidedShape>("square", 1);
    NSidedShape* squareParent = square.get();
    // The level matches the parent's place in the movie's list, ring 0 and square 1, as in
    // AddBonedSquare.
    square->SetLevel(1);
    m.AddShapeParent(std::move(square));
    auto boneShape = std::make_unique<CBonesShape>("B1");
    CBonesShape* boneParent = boneShape.get();
    m.AddBonesParent(std::move(boneShape));
    for (int f = 0; f < 2; ++f) {
        auto kf = std::make_unique<CKeyFrame>(0);
        kf->CreateInitialState();
        kf->m_nTweens = 2;
        CKeyFrame* frame = kf.get();
        m.AddKeyFrame(std::move(kf));

        auto r = std::make_unique<CShapeWHoleByFrame>(ringParent, MakeRgb(0, 90, 0), 0, 0, 1);
        auto s = std::make_unique<NSidedByFrame>(squareParent, MakeRgb(90, 0, 0), 1, 0, 1);
        auto bone = std::make_unique<CBonesByFrame>(boneParent);
        const PointF corners[] = {{0, 0}, {40, 0}, {40, 40}, {0, 40}};
        const PointF hole[] = {{10, 10}, {30, 10}, {30, 30}, {10, 30}};
        // Points 0 to 3 are the outer square and 4 to 7 the hole, all in one vertex list.
        for (int i = 0; i < 8; ++i) {
            const PointF p = i < 4 ? corners[i] : hole[i - 4];
            if (f == 0) {
                // The first frame creates the vertices together with their parents in the shape.
                // The flag on point 4 starts a new contour there, which is what makes the hole.
                r->AddLineVertexAt(p.x, p.y, i == 4 ? 1 : 0);
            } else {
                // The second frame must reuse the vertex parents made in the first, so that both
                // frames hold states of the same vertices.
                r->AddVertex(std::make_unique<CLineVertexByFrame>(ringParent->GetVertexParent(i), p.x, p.y));
            }
        }
        // The second frame pushes each corner down by 5 * i, for example (40, 40) to (40, 50), so
        // the two frames hold different outlines.
        for (int i = 0; i < 4; ++i) {
            if (f == 0)
                s->AddLineVertexAt(corners[i].x, corners[i].y, 0);
            else
                s->AddVertex(std::make_unique<CLineVertexByFrame>(squareParent->GetVertexParent(i), corners[i].x,
                                                                  corners[i].y + 5.0f * i));
        }
        for (int i = 0; i < 2; ++i) {
            if (f == 0)
                bone->AddLineVertexAt(20, 40.0f * i, 0);
            else
                bone->AddVertex(std::make_unique<CLineVertexByFrame>(boneParent->GetVertexParent(i), 20, 40.0f * i));
        }
        r->SetPosition({100.0f * f, 0});
        s->SetPosition({50, 100});
        auto k = std::make_unique<CBonesSkeleton>();
        k->AddBone(std::move(bone));
        s->SetSkeleton(std::move(k));
        // AddShapeNoUndo takes the owning pointer by reference to the base type, so the derived
        // pointers have to be moved into base variables first.
        std::unique_ptr<ShapeByFrame> a = std::move(r), b = std::move(s);
        EXPECT_TRUE(frame->AddShapeNoUndo(a, &doc));
        EXPECT_TRUE(frame->AddShapeNoUndo(b, &doc));
    }
}

TEST(BonesDocuments, HolesAndSkeletonsKeepThroughSaveAndOpen) {
    Doc doc;
    Fill(doc);
    std::string first;
    ASSERT_TRUE(doc.WriteText(first)) << doc.LastMessage();

    // Reading into a second document ensures that nothing found there is left over from the first.
    Doc read;
    ASSERT_TRUE(read.OpenText(first)) << (read.FirstMessage());
    CFunMovie& m = read.MainMovie();
    ASSERT_EQ(m.GetKeyFrameCount(), 2);
    ASSERT_EQ(m.GetBonesParentCount(), 1);
    for (int f = 0; f < 2; ++f) {
        CKeyFrame* kf = m.GetKeyFrame(f);
        ASSERT_EQ(kf->GetShapeCount(), 2) << "the ring stays in its key frames";
        EXPECT_EQ(kf->GetShape(0)->Kind(), &kShapeWHoleKind);
        // Vertex 4 is the first point of the hole; without its restart mark the hole would join
        // the outer outline.
        EXPECT_TRUE(kf->GetShape(0)->Outline()->GetVertex(4)->IsRestart());
        CBonesSkeleton* k = BonesSkeletonOf(*kf->GetShape(1));
        ASSERT_NE(k, nullptr);
        ASSERT_EQ(k->GetBoneCount(), 1);
        // Compares addresses: the bone must refer to the parent in this movie's own list, not to
        // an equal copy.
        EXPECT_EQ(k->GetBone(0)->GetShapeParent(), m.GetBonesParent(0));
    }
    // One bone state in each of the two key frames uses the shape.
    EXPECT_EQ(m.GetBonesParent(0)->GetUseCount(), 2);
    std::string second;
    ASSERT_TRUE(read.WriteText(second));
    // Writing the opened document again catches values lost or changed in reading that the checks
    // above don't look at.
    EXPECT_EQ(first, second);
}

TEST(BonesDocuments, ACopiedBonedShapeTakesItsBonesShapeAlong) {
    Doc doc;
    Fill(doc);
    CFunMovie& m = doc.MainMovie();
    // The buffer lives in the document, so the merge below reads what this call has just written.
    ASSERT_TRUE(WriteKeyFrameTempBuffer(doc, m, *m.GetKeyFrame(1), false, false)) << doc.LastMessage();
    EXPECT_NE(doc.m_strTempBuffer.find("$bop$"), std::string::npos);
    ASSERT_TRUE(MergeFromTempBuffer(doc, m, 1, 0, 0)) << (doc.LastMessage());
    // The merge adds the copied bones shape beside the one already there, even though it returns
    // to the same movie.
    EXPECT_EQ(m.GetBonesParentCount(), 2);
    // Merged shapes are found in the movie's parsed list, in the order of the frame: the ring at 0
    // and the square at 1.
    ASSERT_EQ(m.GetParsedShapeCount(), 2);
    CBonesSkeleton* k = BonesSkeletonOf(*m.GetParsedShape(1));
    ASSERT_NE(k, nullptr);
    ASSERT_EQ(k->GetBoneCount(), 1);
    // The copy must be tied to the bones shape that came with it, at index 1, and not to the
    // original at 0.
    EXPECT_EQ(k->GetBone(0)->GetShapeParent(), m.GetBonesParent(1));
}

// A square at (50, 100) in `frame`, bent by one bone down its middle, as the only shape of a new key
// frame of `movie` (whose lists take the parents).
NSidedByFrame* AddBonedSquare(Doc& doc, CFunMovie& movie, CKeyFrame& frame) {
    auto square = std::make_unique<NSidedShape>("square", 1);
    NSidedShape* squareParent = square.get();
    // The count is read before the parent is added, so it equals the index the parent is about to
    // get. The bone's name below depends on the same order.
    square->SetLevel(movie.GetShapeParentCount());
    movie.AddShapeParent(std::move(square));
    auto boneShape = std::make_unique<CBonesShape>("B" + std::to_string(movie.GetBonesParentCount() + 1));
    CBonesShape* boneParent = boneShape.get();
    movie.AddBonesParent(std::move(boneShape));
    auto s = std::make_unique<NSidedByFrame>(squareParent, MakeRgb(90, 0, 0), 1, 0, 1);
    for (const PointF p : {PointF{0, 0}, PointF{40, 0}, PointF{40, 40}, PointF{0, 40}}) s->AddLineVertexAt(p.x, p.y, 0);
    s->SetPosition({50, 100});
    auto bone = std::make_unique<CBonesByFrame>(boneParent);
    // Joints are given in the coordinates of the square's position, not relative to the square: x
    // = 70 is its middle, 50 + 20.
    bone->AddLineVertexAt(70, 100, 0);
    bone->AddLineVertexAt(70, 140, 0);
    auto k = std::make_unique<CBonesSkeleton>();
    k->AddBone(std::move(bone));
    s->SetSkeleton(std::move(k));
    NSidedByFrame* raw = s.get();
    std::unique_ptr<ShapeByFrame> state = std::move(s);
    // ASSERT macros return without a value, so a function with a result can only use EXPECT here.
    EXPECT_TRUE(frame.AddShapeNoUndo(state, &doc));
    return raw;
}

// Where the first joint of the state's bone lies from the state's own position.
PointF JointFromShape(const ShapeByFrame& s) {
    const CBonesSkeleton* k = BonesSkeletonOf(s);
    const CBonesByFrame* bone = k ? k->GetBone(0) : nullptr;
    const CVertexByFrame* v = bone ? bone->GetVertex(0) : nullptr;
    // A missing skeleton, bone or vertex gives a place no test expects, so the comparison fails
    // instead of following a null pointer.
    if (!v) return {-1e6f, -1e6f};
    // For the square as built this is (70, 100) - (50, 100) = (20, 0).
    return {bone->Position().x + v->GetX() - s.Position().x, bone->Position().y + v->GetY() - s.Position().y};
}

// Frames brought into a movie clip are moved to its centred coordinates, and a selection made a
// movie clip is moved to the clip's centre: the bones of a boned shape move with it.
TEST(BonesDocuments, AnOffsetCarriesTheBonesWithTheirShape) {
    // The same offset is expected for every way, since shape and bone must move by the same
    // amount.
    const PointF joint{20, 0};
    for (const char* way : {"frames appended to a clip", "frames shifted for a clip", "converted to a clip"}) {
        Doc doc;
        CFunMovie& main = doc.MainMovie();
        CKeyFrame* frame = test::AddClipFrame(main);
        const ShapeByFrame* moved = nullptr;
        PointF expected;
        if (std::string(way) == "converted to a clip") {
            NSidedByFrame* square = AddBonedSquare(doc, main, *frame);
            // Confirms the offset before the conversion, so a later mismatch can only come from
            // the conversion.
            ASSERT_EQ(JointFromShape(*square), joint);
            // The conversion works on the selected shapes, so this has to come first.
            square->Select();
            CSpriteByFrame* clip = ConvertSelectionToClip(doc, main, *frame, false, InstanceSelection::Instance);
            ASSERT_NE(clip, nullptr) << doc.LastMessage();
            const CKeyFrame* inside = clip->GetSprite()->GetMovie()->GetKeyFrame(0);
            ASSERT_EQ(inside->GetShapeCount(), 1);
            moved = inside->GetShape(0);
            // The square's box (50, 100)-(90, 140) is centred on the clip's origin.
            expected = {-20, -20};
        } else {
            CShapeSprite* clip = test::AddClipTo(doc, main, "mc");
            CFunMovie& nested = *clip->GetMovie();
            auto alt = std::make_unique<CKeyFrame>(0);
            alt->CreateInitialState();
            NSidedByFrame* square = AddBonedSquare(doc, nested, *alt);
            // The frame is complete before it joins the alternative frames; moving its owner
            // leaves the square's address unchanged.
            nested.m_AltFrames.push_back(std::move(alt));
            if (std::string(way) == "frames shifted for a clip") {
                nested.ShiftAltFramesForNestedMovie();
            } else {
                AppendAltFrames(doc, nested, true);
                // Appending hands over the same state object, so the pointer kept from before
                // still shows the moved square.
                ASSERT_EQ(nested.GetKeyFrame(nested.GetKeyFrameCount() - 1)->GetShape(0), square);
            }
            moved = square;
            // This is (-254.5, -103), exact in floats, so the positions can be compared with plain
            // equality.
            expected = {50 - 304.5f, 100 - 203.0f};
        }
        EXPECT_EQ(moved->Position(), expected) << way;
        // Had the bone stayed behind in the frame cases, its joint would lie at 70 + 254.5 = 324.5
        // and 100 + 103 = 203 from the shape instead of (20, 0).
        EXPECT_EQ(JointFromShape(*moved), joint) << way << ": the bone stays where it was on the shape";
    }
}

}  // namespace
}  // namespace glim
