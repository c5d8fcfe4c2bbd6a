// Whole documents and copy buffers with shapes with holes and boned shapes.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "formats/fun/movie/buffer_doc.h"
#include "kinds/bones/bones_kind.h"
#include "kinds/bones/bones_skeleton.h"
#include "kinds/holes/holes.h"
#include "kinds/holes/holes_kind.h"
#include "kinds/nsided/nsided.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "support/kind_registries.h"
#include "support/live_doc.h"

namespace glim {
namespace {

class Doc : public test::LiveDoc {
public:
    Doc() : LiveDoc(Start::NoKeyFrames) {}
};

// Two key frames, each with a shape with a hole and a square bent by a bone.
void Fill(Doc& doc) {
    CFunMovie& m = doc.MainMovie();
    auto ring = std::make_unique<CShapeWHole>("ring");
    CShapeWHole* ringParent = ring.get();
    ringParent->SetLevel(0);
    m.AddShapeParent(std::move(ring));
    auto square = std::make_unique<NSidedShape>("square", 1);
    NSidedShape* squareParent = square.get();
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
        for (int i = 0; i < 8; ++i) {
            const PointF p = i < 4 ? corners[i] : hole[i - 4];
            if (f == 0) {
                r->AddLineVertexAt(p.x, p.y, i == 4 ? 1 : 0);
            } else {
                r->AddVertex(std::make_unique<CLineVertexByFrame>(ringParent->GetVertexParent(i), p.x, p.y));
            }
        }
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

    Doc read;
    ASSERT_TRUE(read.OpenText(first)) << (read.FirstMessage());
    CFunMovie& m = read.MainMovie();
    ASSERT_EQ(m.GetKeyFrameCount(), 2);
    ASSERT_EQ(m.GetBonesParentCount(), 1);
    for (int f = 0; f < 2; ++f) {
        CKeyFrame* kf = m.GetKeyFrame(f);
        ASSERT_EQ(kf->GetShapeCount(), 2) << "the ring stays in its key frames";
        EXPECT_EQ(kf->GetShape(0)->Kind(), &kShapeWHoleKind);
        EXPECT_TRUE(kf->GetShape(0)->Outline()->GetVertex(4)->IsRestart());
        CBonesSkeleton* k = BonesSkeletonOf(*kf->GetShape(1));
        ASSERT_NE(k, nullptr);
        ASSERT_EQ(k->GetBoneCount(), 1);
        EXPECT_EQ(k->GetBone(0)->GetShapeParent(), m.GetBonesParent(0));
    }
    EXPECT_EQ(m.GetBonesParent(0)->GetUseCount(), 2);
    std::string second;
    ASSERT_TRUE(read.WriteText(second));
    EXPECT_EQ(first, second);
}

TEST(BonesDocuments, ACopiedBonedShapeTakesItsBonesShapeAlong) {
    Doc doc;
    Fill(doc);
    CFunMovie& m = doc.MainMovie();
    ASSERT_TRUE(WriteKeyFrameTempBuffer(doc, m, *m.GetKeyFrame(1), false, false)) << doc.LastMessage();
    EXPECT_NE(doc.m_strTempBuffer.find("$bop$"), std::string::npos);
    ASSERT_TRUE(MergeFromTempBuffer(doc, m, 1, 0, 0)) << (doc.LastMessage());
    EXPECT_EQ(m.GetBonesParentCount(), 2);
    ASSERT_EQ(m.GetParsedShapeCount(), 2);
    CBonesSkeleton* k = BonesSkeletonOf(*m.GetParsedShape(1));
    ASSERT_NE(k, nullptr);
    ASSERT_EQ(k->GetBoneCount(), 1);
    EXPECT_EQ(k->GetBone(0)->GetShapeParent(), m.GetBonesParent(1));
}

}  // namespace
}  // namespace glim
