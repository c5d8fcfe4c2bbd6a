/*
 * Decides which of a button's up, over, down and hit states each of its first three key frames
 * serves, and computes the rectangle for a separate hit area. The rules work on plain flags and
 * numbers; the overloads that take a button read its nested movie and pass the results to them. A
 * missing movie or key frame counts as an empty frame. The SWF writer asks for the plan first and
 * takes the rectangle only when the plan wants one.
 */
#include "kinds/clip/button_states.h"

#include <algorithm>
#include <climits>

#include "kinds/clip/clip.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"

namespace glim {

namespace {

const CKeyFrame* StateFrame(const CShapeButton& button, int index) {
    const CFunMovie* movie = button.GetMovie();
    return movie && index < movie->GetKeyFrameCount() ? movie->GetKeyFrame(index) : nullptr;
}

bool HasShapes(const CKeyFrame* kf) { return kf && kf->GetShapeCount() > 0; }

}  // namespace

ButtonStatePlan PlanButtonStates(bool upHasShapes, bool overHasShapes, bool downHasShapes, bool withHitShape) {
    ButtonStatePlan plan;
    if (!upHasShapes) return plan;
    // The up frame collects each state that nothing else serves. With an over frame filled, the
    // down frame empty and no hit shape, it gets 1 | 4 | 8 = 13, while overFrame is 2 and
    // downFrame 0.
    plan.upFrame = kButtonStateUp;
    if (!overHasShapes) plan.upFrame |= kButtonStateOver;
    if (!downHasShapes) plan.upFrame |= kButtonStateDown;
    if (!withHitShape) plan.upFrame |= kButtonStateHit;
    plan.overFrame = overHasShapes ? kButtonStateOver : 0;
    plan.downFrame = downHasShapes ? kButtonStateDown : 0;
    plan.hitShape = withHitShape;
    return plan;
}

bool NeedsHitAreaShape(int hitAreaPercent, const CKeyFrame* upFrame) {
    if (hitAreaPercent != 100 || !upFrame || upFrame->GetShapeCount() != 1) return true;
    const ShapeByFrame* only = upFrame->GetShape(0);
    // A null entry still counts in GetShapeCount, so a frame can pass the test for one shape and
    // have none to use.
    if (!only) return true;
    return only->Is(KindTrait::Text) || only->Is(KindTrait::TextField) || only->Is(KindTrait::SpriteLike);
}

RectI HitAreaRect(const RectI& box, int hitAreaPercent) {
    // A box from 0 to 101 at 150 per cent gives 50.5 * 0.5 = 25.25, cut to 25, so it becomes -25
    // to 126. Below 100 the factor is negative and the box shrinks: at 50 per cent it becomes 25
    // to 76.
    const double factor = (hitAreaPercent - 100) / 100.0;
    const int dx = static_cast<int>((box.right - box.left) / 2.0 * factor);
    const int dy = static_cast<int>((box.bottom - box.top) / 2.0 * factor);
    return RectI{box.left - dx, box.top - dy, box.right + dx, box.bottom + dy};
}

ButtonStatePlan PlanButtonStates(const CShapeButton& button) {
    const CKeyFrame* up = StateFrame(button, 0);
    return PlanButtonStates(HasShapes(up), HasShapes(StateFrame(button, 1)), HasShapes(StateFrame(button, 2)),
                            NeedsHitAreaShape(button.GetHitAreaPercent(), up));
}

bool ButtonHitAreaRect(const CShapeButton& button, RectI& rect) {
    const CKeyFrame* frame = StateFrame(button, 0);
    if (!HasShapes(frame)) frame = StateFrame(button, 1);
    if (!HasShapes(frame)) return false;
    // Starts inside out, so that the first shape's bounds replace all four sides.
    RectI box{INT_MAX, INT_MAX, -INT_MAX, -INT_MAX};
    for (int i = 0; i < frame->GetShapeCount(); ++i) {
        const ShapeByFrame* s = frame->GetShape(i);
        if (!s) continue;
        const RectI b = s->Bounds();
        box = {std::min(box.left, b.left), std::min(box.top, b.top), std::max(box.right, b.right),
               std::max(box.bottom, b.bottom)};
    }
    // Still inside out when the frame held only null entries; `rect` is then left untouched.
    if (box.left > box.right) return false;
    rect = HitAreaRect(box, button.GetHitAreaPercent());
    return true;
}

}  // namespace glim
