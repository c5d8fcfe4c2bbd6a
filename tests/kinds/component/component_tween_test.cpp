// Tweens of the component kinds: each kind builds the tween of its own class
// (never a mask variant), blends the place between its key frames, and the
// view shows the start state's box at the step's place.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "component_fixture.h"
#include "kinds/symbol/component_tween.h"
#include "model/registry/kind_registry.h"
#include "model/tween/tween_shape.h"
#include "render/canvas/raster_canvas.h"
#include "render/frame/tween_frame_draw.h"

namespace glim {
namespace {

using test::ComponentDoc;

// Puts one component into frames 0 and 1, which the document must already have, at (10, 10) and
// (110, 50). The returned test has the Tween type built in, so the table below can check a class
// without being a template itself.
template <class Parent, class State, class Tween>
std::function<bool(const CTweenShape&)> PlaceTwoFrames(ComponentDoc& doc, bool mask) {
    auto* c = doc.AddComponent<Parent>("c");
    c->SetMask(mask ? 1 : 0);
    doc.Place<State>(0, c, 10, 10, 100, 40);
    doc.Place<State>(1, c, 110, 50, 100, 40);
    // The cast also accepts classes derived from Tween, so it does not rule out a mask variant by
    // itself; the caller asks IsMaskTween as well.
    return [](const CTweenShape& t) { return dynamic_cast<const Tween*>(&t) != nullptr; };
}

TEST(ComponentTweens, EachKindBuildsItsOwnClassAndNoMaskVariant) {
    using Placer = std::function<bool(const CTweenShape&)> (*)(ComponentDoc&, bool);
    // The expected class is carried by the function in place; className serves the failure
    // messages.
    struct Case {
        const char* className;
        Placer place;
    } cases[] = {
        {"CTweenScrollBar", PlaceTwoFrames<CShapeScrollBar, CScrollBarByFrame, CTweenScrollBar>},
        {"CTweenPushButton", PlaceTwoFrames<CShapePushButton, CPushButtonByFrame, CTweenPushButton>},
        {"CTweenCheckBox", PlaceTwoFrames<CShapeCheckBox, CCheckBoxByFrame, CTweenCheckBox>},
        {"CTweenSlider", PlaceTwoFrames<CShapeSlider, CSliderByFrame, CTweenSlider>},
        {"CTweenListBox", PlaceTwoFrames<CShapeListBox, CListBoxByFrame, CTweenListBox>},
        {"CTweenComboBox", PlaceTwoFrames<CShapeComboBox, CComboBoxByFrame, CTweenComboBox>},
        {"CTweenScrollPane", PlaceTwoFrames<CShapeScrollPane, CScrollPaneByFrame, CTweenScrollPane>},
        {"CTweenSlideShow", PlaceTwoFrames<CShapeSlideShow, CSlideShowByFrame, CTweenSlideShow>},
        {"CTweenMediaPlayer", PlaceTwoFrames<CShapeMediaPlayer, CMediaPlayerByFrame, CTweenMediaPlayer>},
    };
    for (const Case& c : cases) {
        for (bool mask : {false, true}) {
            // A new document for each pass keeps the tween count at exactly one and the new tween
            // at index 0.
            ComponentDoc doc;
            doc.AddFrame();
            doc.AddFrame();
            const auto isOwnClass = c.place(doc, mask);
            ShapeByFrame* start = doc.M().GetKeyFrame(0)->GetShape(0);
            const KindEntry* entry = doc.Kinds().Find(*start);
            // Both functions must be present before buildTweens is called through the entry, so a
            // kind registered without them fails here and does not crash.
            ASSERT_TRUE(entry && entry->buildTweens && entry->drawTweenStep) << c.className;
            TweenBuildArgs args;
            args.tweenCount = 1;
            args.next[0] = doc.M().GetKeyFrame(1);
            ASSERT_EQ(entry->buildTweens(*start, args, doc.M(), doc), 1) << c.className << " mask " << mask;
            ASSERT_EQ(doc.M().GetTweenCount(), 1);
            const CTweenShape& t = *doc.M().GetTween(0);
            EXPECT_TRUE(isOwnClass(t)) << c.className;
            EXPECT_TRUE(t.IsComponentTween() && t.IsSymbolTween()) << c.className;
            EXPECT_FALSE(t.IsMaskTween() || t.IsSpriteTween()) << c.className;
            // With a tweenCount of 1, step 1 lies halfway between the key frames: 10 + (110 - 10)
            // / 2 = 60, and below 10 + (50 - 10) / 2 = 30.
            EXPECT_EQ(t.GetX(1), 60.0f) << c.className;
            EXPECT_EQ(t.GetY(1), 30.0f) << c.className;
        }
    }
}

TEST(ComponentTweens, AStepShowsTheStartBoxAtTheStepsPlace) {
    // Halfway at (60, 30): the 100 × 40 box; a slider only 19 across its track.
    struct Case {
        const char* what;
        int slider;  // 0 none, 1 horizontal, 2 vertical
        // The inside points are the last pixel of the box: 60 + 100 - 1 = 159 and 30 + 40 - 1 =
        // 69, or 18 past the corner where the slider's fixed 19 applies. For the upright slider,
        // (90, 69) would lie on the bottom edge if the box were still 100 wide, so white there
        // proves the narrow width.
        PointI inside, outside;
    } cases[] = {
        {"list box", 0, {60 + 99, 30 + 39}, {60 + 20, 30 + 45}},
        {"horizontal slider", 1, {60 + 99, 30 + 18}, {60 + 50, 30 + 25}},
        {"vertical slider", 2, {60 + 18, 30 + 39}, {60 + 30, 30 + 39}},
    };
    for (const Case& c : cases) {
        ComponentDoc doc;
        doc.AddFrame();
        doc.AddFrame();
        CShapeComponent* comp = nullptr;
        if (c.slider == 0) comp = doc.AddComponent<CShapeListBox>("c");
        if (c.slider != 0) {
            auto* slider = doc.AddComponent<CShapeSlider>("c");
            slider->SetHorizontal(c.slider == 1 ? 1 : 0);
            comp = slider;
        }
        // The two branches yield different pointer types, so one is cast to the common base to
        // give the conditional expression a type.
        ShapeByFrame* start = c.slider ? static_cast<ShapeByFrame*>(doc.Place<CSliderByFrame>(0, comp, 10, 10, 100, 40))
                                       : doc.Place<CListBoxByFrame>(0, comp, 10, 10, 100, 40);
        if (c.slider)
            doc.Place<CSliderByFrame>(1, comp, 110, 50, 300, 90);
        else
            doc.Place<CListBoxByFrame>(1, comp, 110, 50, 300, 90);
        const KindEntry* entry = doc.Kinds().Find(*start);
        ASSERT_NE(entry, nullptr);
        TweenBuildArgs args;
        args.tweenCount = 1;
        args.next[0] = doc.M().GetKeyFrame(1);
        ASSERT_EQ(entry->buildTweens(*start, args, doc.M(), doc), 1);
        RasterCanvas canvas;
        canvas.Create(240, 120);
        canvas.Fill(MakeRgb(255, 255, 255));
        draw::StepDrawArgs step;
        step.kinds = &doc.Kinds();
        step.canvas = &canvas;
        // Only the tween's step is drawn, not the key frames, which is why the start's own corner
        // at (10, 10) must stay white.
        draw::DrawShapeStep(*doc.M().GetTween(0), 1, step);
        EXPECT_EQ(canvas.GetPixel(60, 30), MakeRgb(0, 0, 0)) << c.what << ": the corner";
        EXPECT_EQ(canvas.GetPixel(c.inside.x, c.inside.y), MakeRgb(0, 0, 0)) << c.what;
        EXPECT_EQ(canvas.GetPixel(c.outside.x, c.outside.y), MakeRgb(255, 255, 255)) << c.what;
        EXPECT_EQ(canvas.GetPixel(10, 10), MakeRgb(255, 255, 255)) << c.what << ": nothing at the start's place";
    }
}

}  // namespace
}  // namespace glim
