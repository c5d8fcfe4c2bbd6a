// The bones editing mode on the movie's side: key frames put aside and brought
// back, and the bones frame committed into the edited shape's skeleton.

#include <gtest/gtest.h>

#include <memory>

#include "kinds/bones/bones_editing.h"
#include "kinds/bones/bones_skeleton.h"
#include "kinds/nsided/nsided.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"

namespace glim {
namespace {

// Five key frames; frame 3 holds a square whose skeleton has two bones, the first one at
// (10, 20) with three points, its third point joined to the second bone's first.
struct Movie {
    CFunMovie movie;
    NSidedShape* square = nullptr;
    CBonesShape* b1 = nullptr;
    CBonesShape* b2 = nullptr;
    NSidedByFrame* source = nullptr;

    Movie() {
        auto p = std::make_unique<NSidedShape>("square", 1);
        square = p.get();
        movie.AddShapeParent(std::move(p));
        b1 = AddBonesShape("B1");
        b2 = AddBonesShape("B2");
        for (int f = 0; f < 5; ++f) {
            auto kf = std::make_unique<CKeyFrame>();
            kf->CreateInitialState();
            kf->m_nTweens = f;
            movie.AddKeyFrame(std::move(kf));
        }
        auto state = std::make_unique<NSidedByFrame>(square, 0, 1, 0, 1);
        state->AddLineVertexAt(0, 0, 0);
        state->AddLineVertexAt(50, 0, 0);
        state->SetPosition({7.6f, 8.4f});
        auto skeleton = std::make_unique<CBonesSkeleton>();
        auto first = std::make_unique<CBonesByFrame>(b1);
        first->AddSplineVertexAt(1, 2, 5, 6, 0);
        first->AddLineVertexAt(30, 2, 0);
        first->AddLineVertexAt(60, 2, 0);
        first->SetPosition({10, 20});
        auto second = std::make_unique<CBonesByFrame>(b2);
        second->AddLineVertexAt(0, 0, 0);
        second->AddLineVertexAt(0, 40, 0);
        second->SetPosition({70, 22});
        auto joint = std::make_unique<CSharedJoint>();
        joint->AddPoint(first.get(), first->GetVertex(2));
        joint->AddPoint(second.get(), second->GetVertex(0));
        skeleton->AddBone(std::move(first));
        skeleton->AddBone(std::move(second));
        skeleton->AddJoint(std::move(joint));
        state->SetSkeleton(std::move(skeleton));
        source = state.get();
        std::unique_ptr<ShapeByFrame> s = std::move(state);
        movie.GetKeyFrame(3)->AddShapeNoUndo(s);
    }
    ~Movie() { movie.DeleteContents(); }
    CBonesShape* AddBonesShape(const std::string& name) {
        auto p = std::make_unique<CBonesShape>(name);
        CBonesShape* raw = p.get();
        movie.AddBonesParent(std::move(p));
        return raw;
    }
};

TEST(BonesEditing, KeyFramesGoAsideAndComeBackWithTheCommittedSkeleton) {
    Movie m;
    const CKeyFrame* third = m.movie.GetKeyFrame(3);
    BonesEditing mode;
    mode.currentFrame = 3;
    ASSERT_TRUE(CreateBones(m.movie, mode, *m.source));
    EXPECT_TRUE(mode.active);
    EXPECT_EQ(mode.source, m.source);
    EXPECT_EQ(mode.sourceX, 8);
    EXPECT_EQ(mode.sourceY, 8);
    EXPECT_EQ(mode.currentFrame, 0);
    ASSERT_EQ(m.movie.GetKeyFrameCount(), 1);
    EXPECT_EQ(m.movie.BonesStash().GetCount(), 5);
    CKeyFrame* bonesFrame = m.movie.GetKeyFrame(0);
    ASSERT_EQ(bonesFrame->GetShapeCount(), 2);
    ASSERT_EQ(bonesFrame->GetSharedJointCount(), 1);
    EXPECT_EQ(BonesSkeletonOf(*m.source)->GetBoneCount(), 0) << "the skeleton was emptied into the frame";

    // Edits in the bones frame are what the skeleton gets back.
    bonesFrame->GetShape(1)->SetPosition({75, 22});
    ASSERT_TRUE(EndBonesEditing(m.movie, mode));
    EXPECT_FALSE(mode.active);
    EXPECT_EQ(mode.source, nullptr);
    EXPECT_EQ(mode.currentFrame, 3);
    EXPECT_EQ(mode.rememberedFrame, 0);
    ASSERT_EQ(m.movie.GetKeyFrameCount(), 5);
    EXPECT_TRUE(m.movie.BonesStash().empty());
    EXPECT_EQ(m.movie.GetKeyFrame(3), third);
    for (int f = 0; f < 5; ++f) EXPECT_EQ(m.movie.GetKeyFrame(f)->m_nTweens, f) << "in their order";

    CBonesSkeleton* k = BonesSkeletonOf(*m.source);
    ASSERT_NE(k, nullptr);
    ASSERT_EQ(k->GetBoneCount(), 2);
    CBonesByFrame* first = k->GetBone(0);
    // The bone sits at the origin, its points at their stage places, the control point too.
    EXPECT_EQ(first->Position().x, 0);
    EXPECT_EQ(first->Position().y, 0);
    EXPECT_EQ(first->GetVertex(0)->m_x, 11);
    EXPECT_EQ(first->GetVertex(0)->m_y, 22);
    EXPECT_EQ(first->GetVertex(0)->GetControlX(), 15);
    EXPECT_EQ(first->GetVertex(0)->GetControlY(), 26);
    EXPECT_EQ(k->GetBone(1)->GetVertex(1)->m_x, 75);
    // The joint ties the third point of the first bone's replacement.
    ASSERT_EQ(k->GetJointCount(), 1);
    EXPECT_TRUE(k->AreInSameJoint(first->GetVertex(2), k->GetBone(1)->GetVertex(0)));
    EXPECT_EQ(first->GetShapeParent(), m.b1);
}

TEST(BonesEditing, EndingOutsideTheModeOrInAButtonsCrowdedFrame) {
    Movie m;
    BonesEditing mode;
    mode.currentFrame = 4;
    mode.rememberedFrame = 0;
    // Outside bones editing only the frame index and the mode's fields change.
    ASSERT_TRUE(EndBonesEditing(m.movie, mode));
    EXPECT_EQ(m.movie.GetKeyFrameCount(), 5);
    EXPECT_EQ(mode.currentFrame, 0);
    EXPECT_EQ(BonesSkeletonOf(*m.source)->GetBoneCount(), 2);

    // A button's movie whose bones frame holds two shapes stays in bones editing.
    mode.currentFrame = 3;
    ASSERT_TRUE(CreateBones(m.movie, mode, *m.source));
    m.movie.m_bSymbolMovie = 1;
    EXPECT_FALSE(EndBonesEditing(m.movie, mode));
    EXPECT_TRUE(mode.active);
    EXPECT_EQ(m.movie.GetKeyFrameCount(), 1);
    m.movie.m_bSymbolMovie = 0;
    EXPECT_TRUE(EndBonesEditing(m.movie, mode));
    EXPECT_EQ(m.movie.GetKeyFrameCount(), 5);

    // A shape that cannot hold bones starts nothing.
    ShapeWV plain("plain");
    ShapeWVByFrame state;
    state.SetShapeParent(&plain);
    EXPECT_FALSE(CreateBones(m.movie, mode, state));
    EXPECT_FALSE(mode.active);
    EXPECT_EQ(m.movie.GetKeyFrameCount(), 5);
    state.SetShapeParent(nullptr);
}

TEST(BonesEditing, ASourceWithoutSkeletonGetsAnEmptyOneAndTheFrameStillGoes) {
    Movie m;
    auto p = std::make_unique<NSidedShape>("bare", 1);
    NSidedShape* parent = p.get();
    m.movie.AddShapeParent(std::move(p));
    auto bare = std::make_unique<NSidedByFrame>(parent, 0, 1, 0, 1);
    NSidedByFrame* raw = bare.get();
    std::unique_ptr<ShapeByFrame> s = std::move(bare);
    m.movie.GetKeyFrame(0)->AddShapeNoUndo(s);
    BonesEditing mode;
    ASSERT_TRUE(CreateBones(m.movie, mode, *raw));
    EXPECT_NE(raw->GetSkeleton(), nullptr);
    EXPECT_EQ(m.movie.GetKeyFrame(0)->GetShapeCount(), 0);
    // The source lost its skeleton meanwhile: nothing is committed, the frames still return.
    raw->DeleteSkeleton();
    ASSERT_TRUE(EndBonesEditing(m.movie, mode));
    EXPECT_EQ(m.movie.GetKeyFrameCount(), 5);
    EXPECT_EQ(raw->GetSkeleton(), nullptr);
}

}  // namespace
}  // namespace glim
