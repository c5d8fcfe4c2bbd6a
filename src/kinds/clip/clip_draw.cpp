#include "kinds/clip/clip_draw.h"

#include "kinds/clip/clip.h"
#include "kinds/symbol/symbol_draw.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/registry/kind_registry.h"
#include "render/canvas/raster_canvas.h"
#include "render/frame/frame_draw.h"

namespace glim {

namespace {

void DrawClip(ShapeByFrame& state, const draw::StateDrawArgs& a) {
    auto& s = static_cast<CSpriteByFrame&>(state);
    const CShapeSprite* sprite = s.GetSprite();
    if (!a.kinds || !sprite || !s.IsShown()) return;
    const CFunMovie* movie = sprite->GetMovie();
    CKeyFrame* kf = movie && movie->GetKeyFrameCount() > 0 ? movie->GetKeyFrame(0) : nullptr;

    // The nested shapes are drawn at the clip's position, through the
    // caller's matrix composed with the instance's own; their own positions
    // are inside the clip and turn with it.
    const PointF pos = s.Position();
    draw::StateDrawArgs nested = a;
    nested.origin = {a.origin.x + draw::Trunc(static_cast<double>(pos.x) * a.zoom),
                     a.origin.y + draw::Trunc(static_cast<double>(pos.y) * a.zoom)};
    nested.matrix = s.ComposedTransform(a.matrix);
    nested.centreShift = {};
    nested.translationIntoCentre = true;
    nested.noMarks = true;
    nested.fillTransOverride = kUnsetInt;
    nested.borderTransOverride = kUnsetInt;
    for (int i = 0; kf && i < kf->GetShapeCount(); ++i)
        if (ShapeByFrame* child = kf->GetShape(i)) draw::DrawState(*a.kinds, *child, nested);

    // Effects given to the clip are marked around it.
    if (a.noMarks || a.maskPass || !a.canvas) return;
    BoundsMapping view;
    view.origin = {static_cast<float>(a.origin.x), static_cast<float>(a.origin.y)};
    view.zoom = a.zoom;
    const RectI box = s.Bounds(view);
    const int margin = draw::Trunc(a.zoom * 4.0);
    if (sprite->HasMotionScript() || sprite->Has3dEffect() || sprite->HasFilter() || sprite->GetBlendMode() > 1)
        draw::DrawDashedRect(*a.canvas, box, margin, render::Rgb(150, 130, 255));
    else if (sprite->HasTransition() || sprite->HasSpinRotate())
        draw::DrawDashedRect(*a.canvas, box, margin, render::Rgb(0, 155, 70));
}

}  // namespace

void AddClipDrawing(KindEntry& entry) {
    entry.draw = DrawClip;
    entry.drawMarks = DrawSymbolHandles;
}

}  // namespace glim
