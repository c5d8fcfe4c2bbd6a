#include "kinds/component/component_draw.h"

#include "kinds/component/component.h"
#include "kinds/symbol/component_tween.h"
#include "kinds/symbol/symbol_draw.h"
#include "model/registry/kind_registry.h"
#include "render/canvas/raster_canvas.h"
#include "render/frame/frame_draw.h"

namespace glim {

namespace {

void DrawComponent(ShapeByFrame& state, const draw::StateDrawArgs& a) {
    auto* s = dynamic_cast<CComponentByFrame*>(&state);
    if (!s || !a.canvas || a.maskPass || !s->IsShown()) return;
    BoundsMapping view;
    view.origin = {static_cast<float>(a.origin.x), static_cast<float>(a.origin.y)};
    view.zoom = a.zoom;
    // The box as the size gives it: a state of no size outlines an empty box.
    const RectI box = s->DrawnBox(view);
    RasterCanvas& canvas = *a.canvas;
    canvas.SetColor(0);
    canvas.SetLineWidth(1);
    canvas.FrameBox(box.left, box.top, box.right, box.bottom);
    canvas.DrawWideLine(box.left, box.top, box.right - 1, box.bottom - 1, 0, 1, 0);
    canvas.DrawWideLine(box.right - 1, box.top, box.left, box.bottom - 1, 0, 1, 0);
    // Its look is only known when the movie runs: the name tells the boxes apart.
    s->DrawNameLabel(a.nameLabels, canvas, box.left, box.right, box.top);
}

// The start state's box at the step's place; a slider keeps only its track's width across.
void DrawComponentTweenStep(const CTweenShape& t, int step, const draw::StepDrawArgs& a) {
    const auto* start = dynamic_cast<const CComponentByFrame*>(t.GetStartState());
    if (!start) return;
    ComponentStepBox box{start->GetWidth(), start->GetHeight()};
    if (const auto* slider = dynamic_cast<const CShapeSlider*>(start->GetShapeParent())) {
        box.slider = true;
        box.horizontal = slider->IsHorizontal() != 0;
    }
    DrawComponentStep(t, step, a, box);
}

}  // namespace

void AddComponentTweens(KindEntry& entry,
                        int (*build)(ShapeByFrame&, const TweenBuildArgs&, CFunMovie&, MovieContext&)) {
    entry.buildTweens = build;
    entry.drawTweenStep = DrawComponentTweenStep;
}

void AddComponentDrawing(KindEntry& entry) {
    entry.draw = DrawComponent;
    entry.drawMarks = DrawSymbolHandles;
}

}  // namespace glim
