// Mask links: a mask of depth N masks the N shapes directly below it.

#include <gtest/gtest.h>

#include <memory>

#include "kinds/nsided/nsided.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "render/frame/frame_draw.h"

namespace glim::draw {
namespace {

TEST(MaskLinks, DepthTwoLinksTheTwoShapesBelow) {
    NSidedShape p0("s0", 1), p1("s1", 1), p2("s2", 1), mask("mask", 1);
    NSidedShape* parents[4] = {&p0, &p1, &p2, &mask};
    for (int i = 0; i < 4; ++i) parents[i]->SetLevel(i);
    mask.SetMask(1);
    mask.SetMdValue(2);
    p1.SetMask(1);  // a masked shape's own shape stops being a mask
    p1.SetShadow(true);
    CFunMovie movie;
    auto kf = std::make_unique<CKeyFrame>();
    kf->CreateInitialState();
    ShapeByFrame* states[4];
    for (int i = 0; i < 4; ++i) {
        auto s = std::make_unique<NSidedByFrame>(parents[i], 0, 0, 0, 1);
        states[i] = s.get();
        std::unique_ptr<ShapeByFrame> owned = std::move(s);
        kf->AddShapeNoUndo(owned);
    }
    CKeyFrame* frame = kf.get();
    movie.AddKeyFrame(std::move(kf));
    ASSERT_EQ(frame->GetShapeCount(), 4);
    LinkMaskedShapes(*states[3], movie, *frame);
    EXPECT_EQ(states[2]->m_pMaskPartner, states[3]);
    EXPECT_EQ(states[1]->m_pMaskPartner, states[3]);
    EXPECT_EQ(states[0]->m_pMaskPartner, nullptr);
    EXPECT_EQ(states[3]->m_pMaskPartner, nullptr);
    EXPECT_EQ(p1.IsMask(), 0);
    EXPECT_EQ(p1.GetMdValue(), -1);
    EXPECT_EQ(p1.HasShadow(), 0);
    EXPECT_EQ(mask.IsMask(), 1);
    // A state whose shape is not a mask links nothing.
    states[1]->m_pMaskPartner = nullptr;
    LinkMaskedShapes(*states[2], movie, *frame);
    EXPECT_EQ(states[1]->m_pMaskPartner, nullptr);
}

}  // namespace
}  // namespace glim::draw
