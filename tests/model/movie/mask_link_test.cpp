// Mask links of a key frame, made when the frame's links are: a mask of depth N masks the N
// shapes directly below it; the links are made afresh each time, so none outlives the mask.

#include <gtest/gtest.h>

#include <memory>

#include "kinds/nsided/nsided.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"

namespace glim {
namespace {

// Four shapes at levels 0 to 3, the top one a mask of depth 2, in one key frame of the document's
// current movie.
struct MaskedFrame {
    NSidedShape p0{"s0", 1}, p1{"s1", 1}, p2{"s2", 1}, mask{"mask", 1};  // outlive the states
    BasicMovieContext doc;
    CFunMovie movie;
    ShapeByFrame* states[4] = {};
    CKeyFrame* frame = nullptr;

    MaskedFrame() {
        NSidedShape* parents[4] = {&p0, &p1, &p2, &mask};
        for (int i = 0; i < 4; ++i) parents[i]->SetLevel(i);
        mask.SetMask(1);
        mask.SetMdValue(2);
        movie.SetDocument(&doc);
        doc.SetCurrentMovie(nullptr, &movie);
        frame = movie.AppendNewKeyFrame();
        for (int i = 0; i < 4; ++i) {
            auto s = std::make_unique<NSidedByFrame>(parents[i], 0, 0, 0, 1);
            states[i] = s.get();
            std::unique_ptr<ShapeByFrame> owned = std::move(s);
            frame->AddShapeNoUndo(owned);
        }
    }
};

TEST(MaskLinks, DepthTwoLinksTheTwoShapesBelow) {
    MaskedFrame f;
    f.p1.SetMask(1);  // a masked shape's own shape stops being a mask
    f.p1.SetMdValue(1);
    f.p1.SetShadow(true);
    ASSERT_EQ(f.frame->GetShapeCount(), 4);
    f.frame->RelinkShapes(f.doc, 1, 0);
    EXPECT_EQ(f.states[2]->m_pMaskPartner, f.states[3]);
    EXPECT_EQ(f.states[1]->m_pMaskPartner, f.states[3]);
    EXPECT_EQ(f.states[0]->m_pMaskPartner, nullptr);
    EXPECT_EQ(f.states[3]->m_pMaskPartner, nullptr);
    EXPECT_EQ(f.p1.IsMask(), 0);
    EXPECT_EQ(f.p1.GetMdValue(), -1);
    EXPECT_EQ(f.p1.HasShadow(), 0);
    EXPECT_EQ(f.mask.IsMask(), 1);
    EXPECT_EQ(f.mask.GetMdValue(), 2);
}

// Links are made again from the frame as it stands: a shape that stopped being a mask masks
// nothing any more, a frame outside the current movie is left unmasked, and the skip flag leaves
// the links as they are.
TEST(MaskLinks, RelinkingStartsAfresh) {
    MaskedFrame f;
    f.frame->RelinkShapes(f.doc, 1, 0);
    ASSERT_EQ(f.states[2]->m_pMaskPartner, f.states[3]);
    f.frame->RelinkShapes(f.doc, 1, 1);
    EXPECT_EQ(f.states[2]->m_pMaskPartner, f.states[3]);
    f.mask.SetMask(0);
    f.frame->RelinkShapes(f.doc, 1, 0);
    for (ShapeByFrame* s : f.states) EXPECT_EQ(s->m_pMaskPartner, nullptr);

    f.mask.SetMask(1);
    CFunMovie other;
    f.doc.SetCurrentMovie(nullptr, &other);
    f.frame->RelinkShapes(f.doc, 1, 0);
    for (ShapeByFrame* s : f.states) EXPECT_EQ(s->m_pMaskPartner, nullptr);
    f.doc.SetCurrentMovie(nullptr, &f.movie);
    f.frame->RelinkShapes(f.doc, 1, 0);
    EXPECT_EQ(f.states[1]->m_pMaskPartner, f.states[3]);
}

}  // namespace
}  // namespace glim
