// Fades, zooms, spins and rotations of a shape in the exported movie: every frame of the shape's
// life is placed with the colour transform and the matrix its effects give at that frame.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "effects/transition/transitions.h"
#include "support/square_movie.h"
#include "support/swf/place_reader.h"
#include "support/swf/swf_reader.h"

namespace glim {
namespace {

using swf::TagCode;

constexpr int kTweenFrames = 9;

// A 100 x 100 square at (50, 50) in two key frames with nine in-between frames after the first.
struct TweenedSquare : test::SquareMovie {
    TweenedSquare() : SquareMovie(50, 50, 100, MakeRgb(255, 0, 0)) {
        movie.GetKeyFrame(0)->m_nTweens = kTweenFrames;
        CKeyFrame* second = movie.AppendNewKeyFrame();
        const auto* first = static_cast<const NSidedByFrame*>(movie.GetKeyFrame(0)->GetShape(0));
        std::unique_ptr<ShapeByFrame> copy = first->Clone();
        second->AddShapeNoUndo(copy, &doc);
    }
};

// The placements of the square's depth, one per frame (none in a frame that leaves it be).
std::vector<std::optional<swf::test::ReadPlace3>> PlacementsByFrame(const std::vector<uint8_t>& bytes) {
    swf::test::ReadSwf file;
    std::string error;
    EXPECT_TRUE(swf::test::ReadSwfFile(bytes, file, error)) << error;
    std::vector<std::optional<swf::test::ReadPlace3>> frames(1);
    for (const auto& tag : file.tags) {
        if (tag.code == TagCode::ShowFrame) {
            frames.emplace_back();
        } else if (tag.code == TagCode::PlaceObject2) {
            swf::test::ReadPlace3 p;
            EXPECT_TRUE(swf::test::ReadPlaceObject2(tag.body, p, error)) << error;
            frames.back() = p;
        }
    }
    frames.pop_back();  // after the last ShowFrame
    return frames;
}

TEST(TransitionsInTheMovie, AFadeInOverTenFramesCarriesEachFramesTransparency) {
    TweenedSquare m;
    auto fade = std::make_unique<CFadeIn>();
    fade->m_KeyFrames = 1;
    m.square->AddEffect(EffectList::Transitions, std::move(fade));
    const auto bytes = m.Export();
    ASSERT_TRUE(bytes);
    const auto frames = PlacementsByFrame(*bytes);
    ASSERT_EQ(frames.size(), 11u);
    CFadeIn reference;
    reference.m_KeyFrames = 1;
    for (int s = 0; s <= kTweenFrames; ++s) {
        int fill = 0, line = 0;
        reference.ApplyColorFade(0, s, 2, kTweenFrames, &fill, &line);
        ASSERT_TRUE(frames[s]) << s;
        EXPECT_TRUE(frames[s]->hasColorTransform) << s;
        EXPECT_EQ(frames[s]->add[3], -fill) << s;
    }
    // Fully transparent first, half way at the middle frame, opaque at the next key frame.
    EXPECT_EQ(frames[0]->add[3], -255);
    EXPECT_EQ(frames[5]->add[3], -127);
    ASSERT_TRUE(frames[10]);
    EXPECT_TRUE(!frames[10]->hasColorTransform || frames[10]->add[3] == 0);
}

// Zooms, spins and rotations scale and turn the square about its middle.
TEST(TransitionsInTheMovie, ZoomsSpinsAndRotationsTurnAboutTheMiddle) {
    struct Case {
        const char* name;
        std::function<void(CShapeParent&)> add;
        int frame;
        double a, b, c, d;
    };
    const double h = std::sqrt(0.5);
    const std::vector<Case> cases = {
        {"zoom in from 500 %, half way",
         [](CShapeParent& p) {
             auto z = std::make_unique<CZoomIn>();
             z->m_KeyFrames = 1;
             p.AddEffect(EffectList::Transitions, std::move(z));
         },
         5, 3.0, 0, 0, 3.0},
        {"expand, at the start",
         [](CShapeParent& p) {
             auto e = std::make_unique<CExpand>();
             e->m_KeyFrames = 1;
             p.AddEffect(EffectList::Transitions, std::move(e));
         },
         0, 0.05, 0, 0, 0.05},
        // 90 degrees per key frame over ten frames: 45 degrees at the fifth.
        {"spin left to right",
         [](CShapeParent& p) { p.AddEffect(EffectList::SpinRotate, std::make_unique<CSpinEffect>()); }, 5, h, 0, 0,
         1.0},
        {"rotate to the right",
         [](CShapeParent& p) { p.AddEffect(EffectList::SpinRotate, std::make_unique<CRotateEffect>()); }, 5, h, -h, h,
         h},
    };
    for (const Case& c : cases) {
        TweenedSquare m;
        c.add(*m.square);
        const auto bytes = m.Export();
        ASSERT_TRUE(bytes) << c.name;
        const auto frames = PlacementsByFrame(*bytes);
        ASSERT_EQ(frames.size(), 11u) << c.name;
        const auto& p = frames[static_cast<size_t>(c.frame)];
        ASSERT_TRUE(p && p->hasMatrix) << c.name;
        EXPECT_NEAR(p->scaleX / 65536.0, c.a, 1e-3) << c.name;
        EXPECT_NEAR(p->rotate0 / 65536.0, c.b, 1e-3) << c.name;
        EXPECT_NEAR(p->rotate1 / 65536.0, c.c, 1e-3) << c.name;
        EXPECT_NEAR(p->scaleY / 65536.0, c.d, 1e-3) << c.name;
        // The middle of the square stays where it was drawn.
        const PointI o = m.doc.GetStageOffset();
        const double cx = (o.x + 100) * 20.0, cy = (o.y + 100) * 20.0;
        EXPECT_NEAR(p->scaleX / 65536.0 * cx + p->rotate1 / 65536.0 * cy + p->translateX, cx, 2) << c.name;
        EXPECT_NEAR(p->rotate0 / 65536.0 * cx + p->scaleY / 65536.0 * cy + p->translateY, cy, 2) << c.name;
        EXPECT_FALSE(p->hasColorTransform && p->add[3] != 0) << c.name;
    }
}

}  // namespace
}  // namespace glim
