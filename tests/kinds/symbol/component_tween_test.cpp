// The tween component kinds build on: the component's class made through
// the movie's tween list, and a step drawn as the box at the step's position
// (a slider 19 pixels across its track).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "kinds/symbol/component_tween.h"
#include "kinds/symbol/symbol_shape.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "model/registry/kind_registry.h"
#include "render/canvas/raster_canvas.h"
#include "render/frame/tween_frame_draw.h"

using namespace glim;

namespace {

class BoxComponent : public CShapeSymbol {
public:
    using CShapeSymbol::CShapeSymbol;
    std::unique_ptr<CShapeParent> CloneWithName(const std::string& name) const override {
        // Only the name is carried over; nothing else of the source reaches the new component.
        return std::make_unique<BoxComponent>(name);
    }
};

class BoxComponentState : public CSymbolByFrame {
public:
    using CSymbolByFrame::CSymbolByFrame;
    std::unique_ptr<ShapeByFrame> Clone() const override {
        auto copy = std::make_unique<BoxComponentState>();
        CopyTo(copy.get());
        return copy;
    }
};

TEST(ComponentTween, BuiltOfTheComponentsClassAndDrawnAsItsBoxAtTheStep) {
    BoxComponent parent("slider");
    MovieContext doc;
    CFunMovie movie;
    CKeyFrame first, second;
    first.CreateInitialState();
    second.CreateInitialState();
    auto put = [&](CKeyFrame& kf, PointF at) {
        // The raw address is taken before the call, because s is lent by reference and may come
        // back empty once the key frame has taken the state over. A refused state gives null,
        // which the caller must check.
        std::unique_ptr<ShapeByFrame> s = std::make_unique<BoxComponentState>(&parent, 0, 0, 1);
        s->m_Position = at;
        ShapeByFrame* raw = s.get();
        return kf.AddShapeNoUndo(s, &doc) ? raw : nullptr;
    };
    ShapeByFrame* a = put(first, {10, 10});
    ASSERT_NE(put(second, {110, 50}), nullptr);
    // One in-between from a towards the state in second. With tweenCount 1, step 1 lies half way:
    // x is 10 + 100 / 2 = 60 and y is 10 + 40 / 2 = 30.
    TweenBuildArgs args;
    args.tweenCount = 1;
    args.next[0] = &second;
    ASSERT_EQ(BuildComponentTweens<CTweenSlider>(*a, args, movie, doc), 1);
    const CTweenShape* t = movie.GetTween(0);
    ASSERT_NE(dynamic_cast<const CTweenSlider*>(t), nullptr);
    EXPECT_TRUE(t->IsComponentTween() && t->IsSymbolTween());
    EXPECT_STREQ(CTweenSlider::kClassName, "CTweenSlider");

    // Halfway at (60, 30): a 100 × 40 box, or a slider 19 high or wide.
    struct Case {
        // The edge pixel lies just inside the far side of the drawn box, the outside pixel beyond
        // it. A slider gives up one of its two sizes for 19: lying flat it covers rows 30 to 48,
        // so 30 + 18 is black and 30 + 25 white; upright it covers columns 60 to 78.
        ComponentStepBox box;
        PointI edge, outside;
    } cases[] = {
        {{100, 40, false, false}, {60 + 99, 30 + 20}, {60 + 20, 30 + 45}},
        {{100, 40, true, true}, {60 + 50, 30 + 18}, {60 + 50, 30 + 25}},
        {{100, 40, true, false}, {60 + 18, 30 + 39}, {60 + 30, 30 + 39}},
    };
    KindRegistry kinds;
    for (const Case& c : cases) {
        RasterCanvas canvas;
        // The canvas has to contain the furthest probes, x 159 and y 75, and start white so that
        // an unpainted pixel differs from the black box.
        canvas.Create(200, 120);
        canvas.Fill(MakeRgb(255, 255, 255));
        draw::StepDrawArgs step;
        step.kinds = &kinds;
        step.canvas = &canvas;
        DrawComponentStep(*t, 1, step, c.box);
        EXPECT_EQ(canvas.GetPixel(60, 30), MakeRgb(0, 0, 0)) << "the corner";
        EXPECT_EQ(canvas.GetPixel(c.edge.x, c.edge.y), MakeRgb(0, 0, 0)) << c.box.slider << c.box.horizontal;
        EXPECT_EQ(canvas.GetPixel(c.outside.x, c.outside.y), MakeRgb(255, 255, 255))
            << c.box.slider << c.box.horizontal;
    }
}

}  // namespace
