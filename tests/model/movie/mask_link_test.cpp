// Mask links of a key frame, made when the frame's links are: a mask of depth N masks the N
// shapes directly below it; the links are made afresh each time, so none outlives the mask.

#include <gtest/gtest.h>

#include <memory>

#include "kinds/nsided/nsided.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/mask_links.h"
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
    EXPECT_EQ(f.states[2]->MaskPartner(), f.states[3]);
    EXPECT_EQ(f.states[1]->MaskPartner(), f.states[3]);
    EXPECT_EQ(f.states[0]->MaskPartner(), nullptr);
    EXPECT_EQ(f.states[3]->MaskPartner(), nullptr);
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
    ASSERT_EQ(f.states[2]->MaskPartner(), f.states[3]);
    f.frame->RelinkShapes(f.doc, 1, 1);
    EXPECT_EQ(f.states[2]->MaskPartner(), f.states[3]);
    f.mask.SetMask(0);
    f.frame->RelinkShapes(f.doc, 1, 0);
    for (ShapeByFrame* s : f.states) EXPECT_EQ(s->MaskPartner(), nullptr);

    f.mask.SetMask(1);
    CFunMovie other;
    f.doc.SetCurrentMovie(nullptr, &other);
    f.frame->RelinkShapes(f.doc, 1, 0);
    for (ShapeByFrame* s : f.states) EXPECT_EQ(s->MaskPartner(), nullptr);
    f.doc.SetCurrentMovie(nullptr, &f.movie);
    f.frame->RelinkShapes(f.doc, 1, 0);
    EXPECT_EQ(f.states[1]->MaskPartner(), f.states[3]);
}

// A relink is left out while no mask can link a state and none is linked: every way a shape
// becomes a mask or a state gets linked counts, and every way out (unmade, relinked, destroyed)
// takes it back, so that links are neither left to clear nor left unmade.
TEST(MaskLinks, ARelinkIsLeftOutOnlyWhileNoMaskAndNoLinkIsLeft) {
    // Other objects of the process may hold masks: the test asks for what this one adds.
    const bool before = MaskLinksMayChange();
    {
        MaskedFrame f;
        EXPECT_TRUE(MaskLinksMayChange());
        f.frame->RelinkShapes(f.doc, 1, 0);
        f.mask.SetMask(0);
        EXPECT_TRUE(MaskLinksMayChange()) << "the links made are still to clear";
        f.frame->RelinkShapes(f.doc, 1, 0);
        for (ShapeByFrame* s : f.states) EXPECT_EQ(s->MaskPartner(), nullptr);
        EXPECT_EQ(MaskLinksMayChange(), before);

        // A copy of a mask's shape is a mask, until it is destroyed.
        {
            NSidedShape copy{"copy", 1};
            NSidedShape mask{"mask", 1};
            mask.SetIsMask(1);
            mask.CopyTo(&copy);
            mask.SetIsMask(0);
            EXPECT_TRUE(copy.IsMask());
            EXPECT_TRUE(MaskLinksMayChange());
        }
        EXPECT_EQ(MaskLinksMayChange(), before);

        // Linked states and a mask destroyed with their frame leave nothing counted.
        f.mask.SetMask(1);
        f.frame->RelinkShapes(f.doc, 1, 0);
        ASSERT_EQ(f.states[1]->MaskPartner(), f.states[3]);
    }
    EXPECT_EQ(MaskLinksMayChange(), before);
}

}  // namespace
}  // namespace glim
