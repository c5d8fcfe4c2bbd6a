// Fill, border, easing and delete operations of a key frame's shapes, and the
// point commands' queries.

#include "model/movie/key_frame_edit.h"

#include <unordered_set>
#include <utility>
#include <vector>

#include "model/movie/frame_state.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "model/movie/movie_objects.h"
#include "model/selection/edit_settings.h"
#include "model/selection/point_edit.h"
#include "model/selection/point_selection.h"
#include "model/shape/paint_ops.h"
#include "model/shape/shape_bones.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_members.h"
#include "model/shape/shape_symbol.h"
#include "model/shape/state_walk.h"

namespace glim::frameops {

namespace {

// Applies fill, border, easing and delete commands to the shapes in a key frame's current state
// and answers a few questions for the point commands. Most changes clear the marks on all symbols
// first and then visit the shapes again to make the change, because instances of one symbol share
// those marks. Gradient, picture and colour fills are also wrapped in a comparison of each
// parent's picture before and after, and the differences go into the current state for Undo.
// Deletions walk the list backwards, and the removed shape is owned here until it is destroyed.
template <class Fn>
void ForEachEditShape(const CKeyFrame& kf, Fn fn) {
    for (int i = 0; i < kf.GetShapeCount(); ++i)
        if (ShapeByFrame* s = kf.GetShape(i)) fn(*s);
}

// Shapes without a symbol are skipped. Several instances may lead to the same symbol; clearing its
// marks again does no harm as long as no change has started yet.
void ResetSymbolMarks(const CKeyFrame& kf) {
    ForEachEditShape(kf, [](ShapeByFrame& s) {
        ShapeSymbol* symbol = s.Symbol();
        if (!symbol) return;
        symbol->ResetSymbolChangeMark();
        // The first instance of a symbol in the change applies it to the symbol's shape.
        if (CGlyphHolder* holder = symbol->InnerHolder()) holder->m_nEditedMark = 0;
    });
}

// First pass: the symbol marks; second pass: the change.
template <class Fn>
void TwoPass(CKeyFrame& kf, Fn change) {
    if (kf.GetShapeCount() < 1) return;
    // All marks must be cleared before the first change. Clearing and changing in one loop would
    // wipe the mark that an earlier instance had just set, and the shared drawing would be changed
    // again.
    ResetSymbolMarks(kf);
    ForEachEditShape(kf, change);
}

// A fill may put a picture on a parent or take it off, and the parent is shared by every
// state: the frame's current state records each change so that Undo and Redo follow it.
template <class Fn>
void RecordingPictures(CKeyFrame& kf, Fn change) {
    std::vector<std::pair<CShapeParent*, CShapeBitmap*>> before;
    std::unordered_set<const CShapeParent*> seen;
    // The snapshot has to be complete before the change runs. It goes down into group members and
    // keeps one entry per parent, so three states of one parent give one entry and at most one
    // recorded step.
    ForEachEditShape(kf, [&](ShapeByFrame& s) {
        ForEachStateDeep(s, [&](ShapeByFrame& m) {
            CShapeParent* p = m.GetShapeParent();
            if (p && seen.insert(p).second) before.emplace_back(p, p->GetShapeBitmap());
        });
    });
    change();
    FrameState* state = kf.GetCurrentState();
    // Without a current state the change has still been made; there is just nowhere to record it.
    if (!state) return;
    for (const auto& [parent, bitmap] : before) {
        CShapeBitmap* now = parent->GetShapeBitmap();
        if (now != bitmap) state->m_PictureSteps.push_back({parent, HeldBitmap(bitmap), HeldBitmap(now)});
    }
}

// Reaches only the skeletons of the frame's own shapes and does not descend into group members,
// unlike FinishPointDeletion.
template <class Fn>
void ForEachBones(const CKeyFrame& kf, Fn fn) {
    ForEachEditShape(kf, [&](ShapeByFrame& s) {
        if (ShapeBones* bones = s.Bones()) fn(*bones);
    });
}

// The last pass of a point deletion: every skeleton, a group's and its members' too,
// forgets the points that went.
void FinishPointDeletion(ShapeByFrame& s) {
    if (ShapeBones* bones = s.Bones()) bones->FinishPointDeletion();
    if (const ShapeMembers* members = s.Members())
        for (int i = 0; i < members->GetMemberCount(); ++i)
            if (ShapeByFrame* m = members->GetMember(i)) FinishPointDeletion(*m);
}

template <class Pred>
void DeleteShapesWhere(CKeyFrame& kf, Pred pred) {
    // Removing a shape shifts the ones behind it down. Going backwards, taking out index 2 of four
    // leaves indexes 0 and 1 where they were, so none is skipped.
    for (int i = kf.GetShapeCount() - 1; i >= 0; --i) {
        ShapeByFrame* s = kf.GetShape(i);
        if (!s || !pred(*s)) continue;
        // The frame hands the shape back; it goes when the pointer does.
        std::unique_ptr<ShapeByFrame> gone = kf.RemoveShape(s);
    }
}

}  // namespace

// The picture snapshot encloses both passes, so it sees the parents as they were before any shape
// took the gradient.
void SetGradientFill(CKeyFrame& kf, const CGradient& gradient, paint::PaintContext& ctx) {
    RecordingPictures(kf, [&] { TwoPass(kf, [&](ShapeByFrame& s) { paint::ApplyGradientFill(s, gradient, ctx); }); });
}

void SetBitmapFill(CKeyFrame& kf, CShapeBitmap* bitmap, const AffineF& matrix, PointF offset,
                   const paint::PaintSettings& paint, paint::PaintContext& ctx) {
    RecordingPictures(kf, [&] {
        TwoPass(kf, [&](ShapeByFrame& s) { paint::ApplyBitmapFill(s, bitmap, matrix, offset, paint, ctx); });
    });
}

// Runs the two passes without the picture comparison, so this call adds no picture steps to the
// state.
void SetFilled(CKeyFrame& kf) {
    TwoPass(kf, [](ShapeByFrame& s) { paint::SetFilledOn(s); });
}

void SetTransparentFill(CKeyFrame& kf, paint::PaintContext& ctx) {
    TwoPass(kf, [&](ShapeByFrame& s) { paint::SetFilledOff(s, ctx); });
}

void SetColorFill(CKeyFrame& kf, const paint::PaintSettings& paint, paint::PaintContext& ctx) {
    RecordingPictures(kf, [&] { TwoPass(kf, [&](ShapeByFrame& s) { paint::PaintCurrentFill(s, paint, ctx); }); });
}

void SetBorder(CKeyFrame& kf, const paint::PaintSettings& paint, paint::PaintContext& ctx) {
    TwoPass(kf, [&](ShapeByFrame& s) { paint::ApplyCurrentBorderWidth(s, paint, ctx); });
}

void SetLineStyle(CKeyFrame& kf, const paint::PaintSettings& paint, paint::PaintContext& ctx) {
    TwoPass(kf, [&](ShapeByFrame& s) { paint::ApplyCurrentBorderStyle(s, paint, ctx); });
}

void SetEasingFromFrame(CKeyFrame& kf) {
    TwoPass(kf, [](ShapeByFrame& s) { s.ApplyEasing(); });
}

// One pass without clearing symbol marks; each shape checks its own selection before taking the
// value.
void SetEasing(CKeyFrame& kf, std::uint32_t value) {
    ForEachEditShape(kf, [&](ShapeByFrame& s) { s.SetEasingIfSelected(value); });
}

void DeleteSelectedShapes(CKeyFrame& kf) {
    DeleteShapesWhere(kf, [](const ShapeByFrame& s) { return s.IsSelectedAndEditable(); });
}

void DeleteShapeOfParent(CKeyFrame& kf, const CShapeParent* parent) {
    DeleteShapesWhere(kf, [parent](const ShapeByFrame& s) { return s.HasParent(parent); });
}

void DeleteSelectedPoints(CKeyFrame& kf, EditSettings& ed, MovieContext& doc, int* reported) {
    // Starts as "everything went" and is shared by all shapes, so a single shape that keeps a
    // point is enough to clear it.
    int allDeleted = 1;
    ResetSymbolMarks(kf);
    ForEachEditShape(kf, [&](ShapeByFrame& s) { selection::DeleteSelectedPoints(s, ed, &allDeleted); });
    // The marks are cleared a second time because the deletion pass may have set them, and the
    // skeleton pass needs to start afresh. That pass waits until all shapes have lost their
    // points.
    ResetSymbolMarks(kf);
    ForEachEditShape(kf, [](ShapeByFrame& s) { FinishPointDeletion(s); });
    // A null `reported` means no message at all. Otherwise the first frame that kept points shows
    // it and sets the flag, which silences the following frames.
    if (!allDeleted && reported && *reported == 0) {
        doc.ShowMessage(kPointsNotDeletedMessage);
        *reported = 1;
    }
}

void ForwardToBones(CKeyFrame& kf, void* object) {
    ForEachBones(kf, [&](ShapeBones& b) { b.BonesForward(object); });
}

void ForwardToBonesPair(CKeyFrame& kf, void* a, void* b) {
    ForEachBones(kf, [&](ShapeBones& bones) { bones.BonesForwardPair(a, b); });
}

void UpdateBonesA(CKeyFrame& kf) {
    ForEachBones(kf, [](ShapeBones& b) { b.BonesUpdateA(); });
}

void UpdateBonesB(CKeyFrame& kf) {
    ForEachBones(kf, [](ShapeBones& b) { b.BonesUpdateB(); });
}

void BreakApartText(CKeyFrame& kf, MovieContext& doc, const std::string& stateName, const BreakUpShape& breakUp) {
    // The count is taken before any replacement is added. With three shapes, the walk visits 2, 1
    // and 0; characters appended from index 3 on are not broken up again. This relies on `breakUp`
    // adding its shapes at the end.
    const int n = kf.GetShapeCount();
    if (n == 0) return;
    // The new state is pushed before the first replacement, so the shapes are exchanged in the new
    // state and the former one remains for Undo.
    kf.PushState(0, stateName, 0, doc);
    for (int i = n - 1; i >= 0; --i) {
        ShapeByFrame* s = kf.GetShape(i);
        if (!s || !breakUp || !breakUp(*s, kf)) continue;
        std::unique_ptr<ShapeByFrame> replaced = kf.RemoveShape(s);
    }
}

int CanAppendToLine(const CKeyFrame& kf) {
    int sum = 0;
    ForEachEditShape(kf, [&](const ShapeByFrame& s) { s.AddAppendCount(&sum); });
    return sum;
}

// Outside point mode the coordinates are set to zero; in point mode they are written only by the
// shapes' own query. One shape answering false ends the search and gives 0, whatever was counted
// before.
int GetSelectedPointPosition(const CKeyFrame& kf, bool pointMode, float* x, float* y) {
    if (!pointMode) {
        if (x) *x = 0.0f;
        if (y) *y = 0.0f;
        return 0;
    }
    int count = 0;
    for (int i = 0; i < kf.GetShapeCount(); ++i) {
        const ShapeByFrame* s = kf.GetShape(i);
        if (s && !selection::GetSelectedPointPosition(*s, &count, x, y)) return 0;
    }
    return count;
}

// Stops at the first shape that reports a move, so selected points in later shapes stay where they
// are.
int SetSelectedPointPosition(CKeyFrame& kf, float x, float y) {
    for (int i = 0; i < kf.GetShapeCount(); ++i) {
        ShapeByFrame* s = kf.GetShape(i);
        if (s && selection::SetSelectedPointPosition(*s, x, y)) return 1;
    }
    return 0;
}

int GetUniqueSelectedValue(const CKeyFrame& kf, bool pointMode) {
    if (!pointMode) return 0;
    int found = 0;
    int answers = 0;
    ForEachEditShape(kf, [&](const ShapeByFrame& s) {
        if (const int v = s.GetSelectedValue()) {
            found = v;
            ++answers;
        }
    });
    // Answers are counted, not distinct values: 0, 7, 0 gives 7, but 7 and 7 gives 0.
    return answers == 1 ? found : 0;
}

}  // namespace glim::frameops
