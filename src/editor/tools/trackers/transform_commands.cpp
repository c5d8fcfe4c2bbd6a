/*
 * Applies a transform to the selection of one key frame and repeats it over others.
 * ApplyTransformToKeyFrame is the common path: it picks the operation by kind and computes the
 * result from each shape's previously saved state, so a drag can send growing totals without
 * adding them up. A state must therefore be pushed before it is called. MakeTransformCommand wraps
 * it for use on other frames, while text fields and components have their own loops, which push
 * those states themselves under one shared id.
 */
#include "editor/tools/trackers/transform_commands.h"

#include <algorithm>
#include <cmath>

#include "kinds/component/component.h"
#include "kinds/nsided/nsided.h"
#include "model/movie/frame_state.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/key_frame_arrange.h"
#include "model/movie/movie_context.h"
#include "model/movie/selection_scopes.h"
#include "model/selection/edit_settings.h"
#include "model/shape/kind.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_members.h"
#include "model/shape/shape_parent.h"
#include "model/shape/vertex_outline.h"

namespace glim::editor {

namespace {

// The shape-side transform kinds of ShapeByFrame::TransformFromState.
constexpr int kShapeSlant = 1;
constexpr int kShapeRotate = 2;
constexpr int kShapeSquish = 3;
constexpr int kShapePerspective = 4;

// A fill change reaches the members of a group, each from its saved member.
template <class Fn>
void ForEachFillShape(ShapeByFrame& cur, const ShapeByFrame& old, Fn& fn) {
    // Members are paired by index, and the smaller count bounds the loop in case the two groups
    // differ. Nested groups are handled by the recursion; a shape that is not an NSidedByFrame on
    // both sides is left alone.
    const ShapeMembers* members = cur.Members();
    const ShapeMembers* saved = old.Members();
    if (members && saved) {
        const int n = std::min(members->GetMemberCount(), saved->GetMemberCount());
        for (int i = 0; i < n; ++i)
            if (ShapeByFrame* m = members->GetMember(i); m && saved->GetMember(i))
                ForEachFillShape(*m, *saved->GetMember(i), fn);
        return;
    }
    auto* shape = dynamic_cast<NSidedByFrame*>(&cur);
    const auto* start = dynamic_cast<const NSidedByFrame*>(&old);
    if (shape && start) fn(*shape, *start);
}

// Runs fn on the current and saved version of each fill shape, descending into groups.
template <class Fn>
void ChangeFills(CKeyFrame& kf, Fn fn) {
    frameops::ToolStepFromPrevious(kf,
                                   [&](ShapeByFrame& cur, const ShapeByFrame& old) { ForEachFillShape(cur, old, fn); });
}

void TransformShapes(CKeyFrame& kf, const EditSettings& ed, int kind, const float* values, int count) {
    kf.ForEachWithPrevious(
        [&](ShapeByFrame& cur, const ShapeByFrame& old) { cur.TransformFromState(ed, kind, &old, values, count); });
}

void MoveShapesBy(CKeyFrame& kf, float dx, float dy, MovieContext* doc) {
    kf.ForEachWithPrevious([&](ShapeByFrame& cur, const ShapeByFrame& old) { cur.MoveFrom(&kf, &old, dx, dy, doc); });
}

void MovePointsBy(CKeyFrame& kf, float dx, float dy) {
    frameops::ToolStepFromPrevious(kf, [&](ShapeByFrame& cur, const ShapeByFrame& old) {
        // Shapes without an outline have no points to move and are skipped.
        if (VertexOutline* o = cur.Outline()) o->MovePointsFrom(&old, dx, dy);
    });
}

}  // namespace

// The kinds without a case, ImageShiftMove among them, are labelled "Move"; OnKeyDown of the image
// shift tracker asks for the ImageShift name instead. The results are string literals, so the
// pointer stays valid.
const char* TransformUndoName(TransformKind kind) {
    switch (kind) {
        case TransformKind::Slant:
            return "Slant";
        case TransformKind::Scale:
            return "Scale";
        case TransformKind::GradientScale:
            return "Gradient Scale";
        case TransformKind::BitmapScale:
            return "Bitmap Scale";
        case TransformKind::Rotate:
            return "Rotate";
        case TransformKind::GradientRotate:
            return "Gradient Rotate/Shift";
        case TransformKind::ImageRotate:
            return "Image Rotate";
        case TransformKind::ImageShift:
            return "Image Shift";
        case TransformKind::Squish:
            return "Squish";
        case TransformKind::Perspective:
            return "Perspective";
        default:
            return "Move";
    }
}

// The kinds listed work from their parameters or from the frame's own bounds and do not read the
// box argument. A new kind counts as using the box unless it is added here.
bool TransformUsesBox(TransformKind kind) {
    switch (kind) {
        case TransformKind::ImageShift:
        case TransformKind::ImageShiftMove:
        case TransformKind::MoveBy:
        case TransformKind::MovePointsBy:
        case TransformKind::Place:
        case TransformKind::PlacePoints:
            return false;
        default:
            return true;
    }
}

void ApplyTransformToKeyFrame(CKeyFrame& kf, TransformKind kind, const SelectionBox& box, const TransformParams& p,
                              const TransformFrameView& view) {
    // Stands in when the view has no edit settings; it is declared at function level because ed
    // may refer to it until the end.
    EditSettings none;
    const EditSettings& ed = view.edit ? *view.edit : none;
    // Left, right, top, bottom of the starting box, then the same order for the target box. The
    // shape code receives these by position, so the order must not change.
    const float edges[8] = {box.left, box.right, box.top, box.bottom, p.fl, p.fr, p.ft, p.fb};
    const float sine = static_cast<float>(p.sine), cosine = static_cast<float>(p.cosine);
    switch (kind) {
        case TransformKind::Slant:
            TransformShapes(kf, ed, kShapeSlant, edges, 8);
            break;
        case TransformKind::Scale:
            // Selected points are scaled on their own; otherwise whole shapes are. Both take the
            // same eight edges.
            if (view.points)
                frameops::ScalePointsFromPrevious(kf, edges[0], edges[1], edges[2], edges[3], edges[4], edges[5],
                                                  edges[6], edges[7]);
            else
                frameops::ScaleFromPrevious(kf, edges[0], edges[1], edges[2], edges[3], edges[4], edges[5], edges[6],
                                            edges[7]);
            break;
        case TransformKind::Squish:
            TransformShapes(kf, ed, kShapeSquish, edges, 8);
            break;
        case TransformKind::Perspective: {
            // The eight edges followed by p.rx and p.ry, hence a count of 10.
            const float values[10] = {box.left, box.right, box.top, box.bottom, p.fl, p.fr, p.ft, p.fb, p.rx, p.ry};
            TransformShapes(kf, ed, kShapePerspective, values, 10);
            break;
        }
        case TransformKind::Rotate: {
            // Here the last four places hold sine, cosine and the centre as fractions of the box,
            // not a target box.
            const float values[8] = {box.left, box.right, box.top, box.bottom, sine, cosine, p.rx, p.ry};
            TransformShapes(kf, ed, kShapeRotate, values, 8);
            break;
        }
        case TransformKind::GradientScale:
            ChangeFills(kf, [&](NSidedByFrame& s, const NSidedByFrame& start) {
                s.ScaleGradientFill(&start, p.fl, p.fr, p.ft, p.fb);
            });
            // The fill kinds return at once and so skip the AfterShapeCommand call at the end,
            // which the kinds that change shapes or points reach.
            return;
        case TransformKind::BitmapScale:
            ChangeFills(kf, [&](NSidedByFrame& s, const NSidedByFrame& start) {
                s.ScaleBitmapFill(&start, box.left, box.right, box.top, box.bottom, p.fl, p.fr, p.ft, p.fb);
            });
            return;
        case TransformKind::GradientRotate:
            ChangeFills(kf, [&](NSidedByFrame& s, const NSidedByFrame& start) {
                s.RotateGradientFill(ed, &start, sine, cosine, p.rx, p.ry);
            });
            return;
        case TransformKind::ImageRotate:
            ChangeFills(kf, [&](NSidedByFrame& s, const NSidedByFrame& start) {
                s.RotateBitmapFill(ed, &start, box.left, box.right, box.top, box.bottom, sine, cosine, p.rx, p.ry);
            });
            return;
        case TransformKind::ImageShift:
        case TransformKind::ImageShiftMove: {
            float dx = p.dx, dy = p.dy;
            // A drag sends stage units in dx and dy, while the arrow keys send whole pixels with
            // the zoom: 3 pixels at zoom 2 shift by 1.5. Without a positive zoom the frame stays
            // as it is.
            if (kind == TransformKind::ImageShiftMove) {
                if (p.zoom <= 0.0f) return;
                dx = static_cast<float>(p.pixelDx) / p.zoom;
                dy = static_cast<float>(p.pixelDy) / p.zoom;
            }
            ChangeFills(kf,
                        [&](NSidedByFrame& s, const NSidedByFrame& start) { s.MoveBitmapFill(ed, &start, dx, dy); });
            return;
        }
        case TransformKind::MoveBy:
            // A positive zoom means the move is given in pixels; otherwise p.dx and p.dy are taken
            // as stage units already.
            if (p.zoom > 0.0f)
                MoveShapesBy(kf, static_cast<float>(p.pixelDx) / p.zoom, static_cast<float>(p.pixelDy) / p.zoom,
                             view.doc);
            else
                MoveShapesBy(kf, p.dx, p.dy, view.doc);
            break;
        case TransformKind::MovePointsBy:
            if (p.zoom > 0.0f)
                MovePointsBy(kf, static_cast<float>(p.pixelDx) / p.zoom, static_cast<float>(p.pixelDy) / p.zoom);
            else
                MovePointsBy(kf, p.dx, p.dy);
            break;
        case TransformKind::Place:
        case TransformKind::PlacePoints: {
            // Every frame's selection lands where the current one's does: the move is measured
            // from the frame's own box, in stage units.
            if (view.zoom <= 0.0f) return;
            FrameBounds b;
            const bool points = kind == TransformKind::PlacePoints;
            if (points)
                kf.GetSelectedPointBoundsF(b, {0, 0}, 1.0f);
            else
                kf.GetSelectionBoundsF(b, {0, 0});
            // The target edge in stage units, less the frame's own edge. With p.dx 0, p.left 130,
            // origin 30 and zoom 2 the target is 50: a selection at 20 moves by 30 and one at 45
            // by 5, so both end at 50.
            const float dx = p.dx + (p.left - static_cast<float>(view.origin.x)) / view.zoom - b.left;
            const float dy = p.dy + (p.top - static_cast<float>(view.origin.y)) / view.zoom - b.top;
            if (points)
                MovePointsBy(kf, dx, dy);
            else
                MoveShapesBy(kf, dx, dy, view.doc);
            break;
        }
    }
    kf.AfterShapeCommand(0);
}

// Kind, parameters and view are captured by value, so the command does not depend on the caller's
// variables. The document behind view.doc is only pointed to and must still exist when the command
// runs.
TransformCommand MakeTransformCommand(TransformKind kind, const TransformParams& p, const TransformFrameView& view) {
    return TransformCommand(TransformUndoName(kind), [kind, p, view](CKeyFrame& kf, const SelectionBox& box) {
        ApplyTransformToKeyFrame(kf, kind, box, p, view);
    });
}

int ApplyToOtherFramesFromNumeric(CFunMovie& movie, MovieContext& doc, FrameRangeState& state, const ArrangeView& view,
                                  TransformKind kind, const TransformParams& p, SelectionBox box,
                                  const TransformFrameView& frameView) {
    // The last argument tells the command whether this kind needs a box at all.
    return MakeTransformCommand(kind, p, frameView)
        .ApplyToOtherFramesFromNumeric(movie, doc, state, view, box, TransformUsesBox(kind));
}

// Returns how many other key frames were scaled; the current one is only given the shared id, as
// its own change is already in place. With no current key frame nothing happens and the result is
// 0.
int ApplyToOtherFramesForTextFields(CFunMovie& movie, MovieContext& doc, FrameRangeState& state,
                                    const ArrangeView& view, const TransformParams& p,
                                    const TransformFrameView& frameView) {
    CKeyFrame* current = movie.GetKeyFrame(state.currentFrame);
    if (!current) return 0;
    // A text field keeps one size in every key frame: the scale goes to all of them, whatever the
    // scope, without asking. Outside the all-frames scope the fields are found by their shapes.
    const bool allFrames = state.scope == kScopeAllFrames;
    if (!allFrames) {
        // Old marks are cleared first, or shapes marked by an earlier operation would be selected
        // as well. The marks on the parents then let the loop below find the same fields in the
        // other key frames.
        movie.ClearShapeParentMarks();
        for (int i = 0; i < current->GetShapeCount(); ++i)
            if (ShapeByFrame* s = current->GetShape(i)) s->MarkParentIfSelected();
    }
    // One id goes to the current frame's state and to those pushed below, which ties them together
    // as one step.
    const int id = doc.NextObjectId();
    current->SetCurrentStateKind(1);
    current->SetCurrentStateValue(id);
    const std::string undoName = TransformUndoName(TransformKind::Scale);
    SelectionBox box;
    int changed = 0;
    for (int i = 0; i < movie.GetKeyFrameCount(); ++i) {
        CKeyFrame* kf = movie.GetKeyFrame(i);
        if (!kf || kf == current) continue;
        // Pushed before scaling, because ScaleFromPrevious starts from the saved state. A frame
        // passed over below has its state pushed too but is not counted.
        kf->PushState(1, undoName, id, doc);
        if (!allFrames)
            for (int k = 0; k < kf->GetShapeCount(); ++k)
                if (ShapeByFrame* s = kf->GetShape(k)) s->SelectIfParentMarked();
        // A key frame without the fields has no box: it is passed over, and the frames after it
        // still take the scale.
        RectI r;
        const int any = kf->GetSelectionBoundsAt(r, view.origin, view.zoom);
        if (r.Width() == 0 || r.Height() == 0) continue;
        if (any) box = StageBoxOf(r, view.origin, view.zoom);
        ApplyTransformToKeyFrame(*kf, TransformKind::Scale, box, p, frameView);
        ++changed;
    }
    if (!allFrames) MarkCurrentFrameShapes(movie);
    return changed;
}

// The other key frames only get a saved state here. The stretch itself is asked for once per
// component of the current frame, through StretchComponent, which is given the whole movie; the
// states must be pushed before that.
int ApplyStretchToEveryFrameForComponents(CFunMovie& movie, MovieContext& doc, FrameRangeState& state,
                                          const TransformParams& p, const SelectionBox& box) {
    CKeyFrame* current = movie.GetKeyFrame(state.currentFrame);
    if (!current) return 0;
    const int id = doc.NextObjectId();
    current->SetCurrentStateKind(1);
    current->SetCurrentStateValue(id);
    const std::string undoName = TransformUndoName(TransformKind::Scale);
    int changed = 0;
    for (int i = 0; i < movie.GetKeyFrameCount(); ++i) {
        CKeyFrame* kf = movie.GetKeyFrame(i);
        if (!kf || kf == current) continue;
        kf->PushState(1, undoName, id, doc);
        // Counts the key frames given a state, whether or not the selection holds a component.
        ++changed;
    }
    current->ForEachWithPrevious([&](ShapeByFrame& cur, const ShapeByFrame& old) {
        auto* component = dynamic_cast<CComponentByFrame*>(&cur);
        const auto* start = dynamic_cast<const CComponentByFrame*>(&old);
        // Shapes that are not components in both the current and the saved state are passed over.
        if (component && start)
            component->StretchComponent(movie, *start, false, box.left, box.right, box.top, box.bottom, p.fl, p.fr,
                                        p.ft, p.fb);
    });
    return changed;
}

}  // namespace glim::editor
