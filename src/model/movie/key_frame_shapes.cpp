// Bounds, forwarding and moves of a key frame's shapes.

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/mask_links.h"
#include "model/movie/movie_context.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"
#include "model/shape/state_walk.h"
#include "model/shape/vertex.h"

namespace glim {

namespace {

// Calls fn(ShapeByFrame&) for each shape of the key frame's current state, in order.
template <class Fn>
void ForEachFrameShape(const CKeyFrame& kf, Fn fn) {
    for (int i = 0; i < kf.GetShapeCount(); ++i)
        if (ShapeByFrame* s = kf.GetShape(i)) fn(*s);
}

// Instances of one symbol share its change mark. The point moves call this first so that a mark
// left by an earlier step does not hold back the new one.
void ResetFrameSymbolMarks(CKeyFrame& kf) {
    ForEachFrameShape(kf, [](ShapeByFrame& s) {
        if (ShapeSymbol* symbol = s.Symbol()) symbol->ResetSymbolChangeMark();
    });
}

// Merges the integer bounds of the shapes that pass the test.
template <class Pred>
int MergeBounds(const CKeyFrame& kf, RectI& r, PointI origin, Pred pass, float zoom = 1.0f) {
    // The rectangle starts inside out, so the first passing shape replaces all four sides: bounds
    // 10, 20, 110, 70 become the result as they are. When no shape passes, it stays inside out and
    // the answer is 0, so callers must test the answer before using it.
    r = {5000, 5000, -5000, -5000};
    int any = 0;
    ForEachFrameShape(kf, [&](const ShapeByFrame& s) {
        if (!pass(s)) return;
        const RectI b =
            s.Bounds({.origin = PointF{static_cast<float>(origin.x), static_cast<float>(origin.y)}, .zoom = zoom});
        r.left = std::min(r.left, b.left);
        r.top = std::min(r.top, b.top);
        r.right = std::max(r.right, b.right);
        r.bottom = std::max(r.bottom, b.bottom);
        any = 1;
    });
    return any;
}

// The common filter of the selection bounds, the pivot commands and the drop shadow: a selected
// shape that may not be edited counts as not selected.
bool SelectedAndEditable(const ShapeByFrame& s) { return s.IsSelected() && s.CanEdit(); }

// The same for the shapes with an outline, the members of groups included.
template <class Fn>
void ForEachOutline(const CKeyFrame& kf, Fn fn) {
    ForEachFrameShape(kf, [&](ShapeByFrame& s) {
        ForEachStateDeep(s, [&](ShapeByFrame& m) {
            if (VertexOutline* o = m.Outline()) fn(*o);
        });
    });
}

}  // namespace

int CKeyFrame::GetShapesBounds(RectI& r, PointI origin) const {
    return MergeBounds(*this, r, origin, [](const ShapeByFrame&) { return true; });
}

int CKeyFrame::GetSelectionBounds(RectI& r, PointI origin) const {
    return MergeBounds(*this, r, origin, SelectedAndEditable);
}

// Differs from GetSelectionBounds only in the zoom, which is 1 there.
int CKeyFrame::GetSelectionBoundsAt(RectI& r, PointI origin, float zoom) const {
    return MergeBounds(*this, r, origin, SelectedAndEditable, zoom);
}

// Goes by the mark on the parent alone; neither selection nor the right to edit plays a part.
int CKeyFrame::GetMarkedShapesBounds(RectI& r, PointI origin) const {
    return MergeBounds(*this, r, origin,
                       [](const ShapeByFrame& s) { return s.GetShapeParent() && s.GetShapeParent()->m_bMark; });
}

// Keeps the fractions that the integer version loses, which matters to MoveToFromPrevious, where
// the result becomes a move distance.
int CKeyFrame::GetSelectionBoundsF(FrameBounds& b, PointI origin) const {
    b = FrameBounds{};
    int any = 0;
    ForEachFrameShape(*this, [&](const ShapeByFrame& s) {
        if (!SelectedAndEditable(s)) return;
        const RectF r = s.BoundsF({.origin = PointF{static_cast<float>(origin.x), static_cast<float>(origin.y)}});
        b.left = std::min(b.left, r.left);
        b.top = std::min(b.top, r.top);
        b.right = std::max(b.right, r.right);
        b.bottom = std::max(b.bottom, r.bottom);
        any = 1;
    });
    return any;
}

int CKeyFrame::GetSelectedPointBoundsF(FrameBounds& b, PointI origin, float zoom) const {
    b = FrameBounds{};
    int any = 0;
    ForEachFrameShape(*this, [&](const ShapeByFrame& s) {
        const VertexOutline* outline = s.Outline();
        // The shape itself need not be selected; selection is tested vertex by vertex. Groups and
        // other shapes without an outline of their own add nothing, and members are not searched.
        if (!outline || !s.CanEdit()) return;
        for (int k = 0; k < outline->GetVertexCount(); ++k) {
            CVertexByFrame* v = outline->GetVertex(k);
            if (!v || !v->IsSelected()) continue;
            // Vertices are stored relative to the shape's position, so both are added before
            // scaling. With origin 100, vertex 10, position 30 and zoom 2, x is 100 + 40 * 2 =
            // 180.
            const float x = static_cast<float>(origin.x) + (v->GetX() + s.Position().x) * zoom;
            const float y = static_cast<float>(origin.y) + (v->GetY() + s.Position().y) * zoom;
            b.left = std::min(b.left, x);
            b.top = std::min(b.top, y);
            b.right = std::max(b.right, x);
            b.bottom = std::max(b.bottom, y);
            any = 1;
        }
    });
    return any;
}

int CKeyFrame::GetSelectedPointBounds(RectI& r, PointI origin, float zoom) const {
    r = {5000, 5000, -5000, -5000};
    int any = 0;
    ForEachFrameShape(*this, [&](const ShapeByFrame& s) {
        const VertexOutline* outline = s.Outline();
        if (!outline || !s.CanEdit()) return;
        for (int k = 0; k < outline->GetVertexCount(); ++k) {
            CVertexByFrame* v = outline->GetVertex(k);
            if (!v || !v->IsSelected()) continue;
            // Vertex and position are rounded separately and then added. At zoom 1, 10.4 and 0.4
            // give 10 + 0 = 10, while their sum 10.8 would round to 11, so the result can differ
            // by a pixel from the float version.
            const int x = origin.x + static_cast<int>(std::lround(v->GetX() * zoom)) +
                          static_cast<int>(std::lround(s.Position().x * zoom));
            const int y = origin.y + static_cast<int>(std::lround(v->GetY() * zoom)) +
                          static_cast<int>(std::lround(s.Position().y * zoom));
            r.left = std::min(r.left, x);
            r.top = std::min(r.top, y);
            r.right = std::max(r.right, x);
            r.bottom = std::max(r.bottom, y);
            any = 1;
        }
    });
    return any;
}

int CKeyFrame::RememberSelectedPositions() {
    int any = 0;
    // Every shape is asked, even after one has answered, because RememberPosition does the storing
    // as well as the reporting.
    ForEachFrameShape(*this, [&](ShapeByFrame& s) {
        if (s.RememberPosition()) any = 1;
    });
    return any;
}

// Tells whether the selected, editable shapes share one pivot, and hands that pivot back. Pivots
// (10, 20) and (10, 20) give 1; a third at (10, 21) gives 0, with (10, 20) still returned. With no
// such shape the answer is 1 and the coordinates are -1, -1. Either pointer may be null.
int CKeyFrame::AllShapesAccept(float* x, float* y) const {
    float px = -1.0f, py = -1.0f;
    int accept = 1;
    for (int i = 0; i < GetShapeCount() && accept; ++i) {
        ShapeByFrame* s = GetShape(i);
        if (!s || !SelectedAndEditable(*s) || !s->GetShapeParent()) continue;
        const CShapeParent* p = s->GetShapeParent();
        if (px == -1.0f && py == -1.0f) {
            px = p->m_Pivot.x;
            py = p->m_Pivot.y;
        }
        if (p->m_Pivot.x != px || p->m_Pivot.y != py) accept = 0;
    }
    if (x) *x = px;
    if (y) *y = py;
    return accept;
}

// `position` counts from 1 while FindNthKeyFrameIndex counts from 0. At position 3 the previous
// key frame is number 1, hence the 2 taken off; position 1 has none before it. The movie keeps
// ownership of the returned frame.
CKeyFrame* CKeyFrame::GetPreviousTopLevelKeyFrame(const CFunMovie& movie, int position) const {
    if (position <= 1) return nullptr;
    const int index = movie.FindNthKeyFrameIndex(position - 2);
    return index < 0 ? nullptr : movie.m_KeyFrames[static_cast<std::size_t>(index)].get();
}

// Because of the same shift, `position` itself is the zero-based number of the following key
// frame: position 3 asks for number 3. At `last` there is none, and null is returned.
CKeyFrame* CKeyFrame::GetNextTopLevelKeyFrame(const CFunMovie& movie, int position, int last) const {
    if (position < 1 || position >= last) return nullptr;
    const int index = movie.FindNthKeyFrameIndex(position);
    return index < 0 ? nullptr : movie.m_KeyFrames[static_cast<std::size_t>(index)].get();
}

void CKeyFrame::SetShapesPivot(PointF pivot) {
    ForEachFrameShape(*this, [&](ShapeByFrame& s) {
        if (SelectedAndEditable(s)) s.SetPivot(pivot);
    });
}

void CKeyFrame::PrepareShapes(MovieContext& doc) {
    ForEachFrameShape(*this, [&](ShapeByFrame& s) { s.Prepare(doc, *this); });
}

// Works in two passes because one changed symbol is enough for all to be told. The first pass only
// gathers the flag; the second passes the action name to each shape's symbol, also to those that
// did not raise the flag.
void CKeyFrame::SumShapeValues(const std::string& action) {
    bool symbolChanged = false;
    ForEachFrameShape(*this, [&](ShapeByFrame& s) {
        if (ShapeSymbol* symbol = s.Symbol()) symbol->FlagSymbolChange(symbolChanged);
    });
    if (!symbolChanged) return;
    ForEachFrameShape(*this, [&](ShapeByFrame& s) {
        if (ShapeSymbol* symbol = s.Symbol()) symbol->NoteSymbolChange(action);
    });
}

// Adds to the selection; shapes already selected stay so, and callers who want only the marked
// ones must deselect first.
void CKeyFrame::SelectShapesOfMarkedParents() {
    ForEachFrameShape(*this, [](ShapeByFrame& s) {
        if (s.GetShapeParent() && s.GetShapeParent()->m_bMark) s.Select();
    });
}

// Unlike shape selection, this also reaches the outlines of group members.
void CKeyFrame::SelectPointsOfMarkedParents() {
    ForEachOutline(*this, [](VertexOutline& o) { o.SelectVerticesOfMarkedParents(); });
}

void CKeyFrame::SelectControlPointsOfMarkedParents() {
    ForEachOutline(*this, [](VertexOutline& o) { o.SelectControlPointsOfMarkedParents(); });
}

void CKeyFrame::DeselectShapesDeep() {
    ForEachFrameShape(*this, [&](ShapeByFrame& s) { s.Deselect(); });
}

void CKeyFrame::DeselectAllPoints() {
    ForEachOutline(*this, [](VertexOutline& o) { o.DeselectAllPoints(); });
}

void CKeyFrame::DeselectAllSymbolPoints() {
    ForEachOutline(*this, [](VertexOutline& o) { o.DeselectAllPoints(); });
}

void CKeyFrame::MarkShapesForPointEditing(int all) {
    ForEachFrameShape(*this, [&](ShapeByFrame& s) { s.MarkForPointEditing(all); });
}

void CKeyFrame::DeselectAllVertices() {
    ForEachOutline(*this, [](VertexOutline& o) { o.DeselectVertices(); });
}

void CKeyFrame::DeselectAllControlPoints() {
    ForEachOutline(*this, [](VertexOutline& o) { o.DeselectAllControls(); });
}

// The shadow belongs to the parent and not to the shape's state, so a pushed state alone could not
// bring the old one back. That is why the settings before and after are stored together in the
// current state.
void CKeyFrame::SetDropShadow(int on, int dx, int dy, ColorRef colour, std::uint32_t transparency) {
    ResetFrameSymbolMarks(*this);
    ForEachFrameShape(*this, [&](ShapeByFrame& s) {
        CShapeParent* p = s.GetShapeParent();
        if (!SelectedAndEditable(s) || !p) return;
        const CShapeParent::ShadowSettings before = p->GetShadowSettings();
        const CShapeParent::ShadowSettings after{on != 0, {dx, dy}, colour, transparency};
        // A parent met again (in another key frame of the command) is already set: only the
        // first change is recorded, so that undo goes back to the shadow from before it.
        if (before == after) return;
        p->SetShadowSettings(after);
        if (m_pCurrentState) m_pCurrentState->m_ShadowSteps.push_back({p, before, after});
    });
}

namespace {

// Whether the frame is one of the movie's key frames or alternate frames.
bool HoldsFrame(const CFunMovie& movie, const CKeyFrame* frame) {
    // Alternate frames are kept apart from the key frame list, so both have to be searched.
    if (movie.FindKeyFrameIndex(frame) >= 0) return true;
    for (int i = 0; i < movie.GetAltFrameCount(); ++i)
        if (movie.GetAltFrame(i) == frame) return true;
    return false;
}

}  // namespace

void CKeyFrame::RelinkShapes(MovieContext& doc, int ignored, int skip) {
    (void)ignored;
    // No kind makes links of its own in Relink: the mask links are the only ones, and while no
    // shape is a mask and no state is linked there are none to make or clear.
    if (skip || !MaskLinksMayChange()) return;
    // The mask links are made afresh from the frame as it stands, so none outlives the state it
    // points to. A frame of another movie than the current one is left unmasked: the mask's reach
    // is measured over the current movie's key frames.
    const CFunMovie* movie = doc.GetCurrentMovie();
    // With `movie` null, here or because there is no current movie, the shapes are still cleared
    // and relinked below, but no mask links are made.
    if (movie && !HoldsFrame(*movie, this)) movie = nullptr;
    // Clearing is finished for the whole frame before linking begins. In a single loop, clearing a
    // later shape could wipe a link that an earlier one had just made to it.
    for (int i = GetShapeCount() - 1; i >= 0; --i) {
        if (ShapeByFrame* s = GetShape(i)) {
            s->ClearMask();
            s->RelinkReset();
        }
    }
    for (int i = GetShapeCount() - 1; i >= 0; --i) {
        if (ShapeByFrame* s = GetShape(i)) {
            s->Relink(doc, *this);
            if (movie) s->LinkMaskedShapes(*movie, *this);
        }
    }
}

// Goes through all states, not just the current one, so that Undo does not return to an outline
// that still refers to the replaced vertex parent.
void CKeyFrame::ReplaceVertexParentInHistory(CShapeParent* parent, CVertexParent* oldVp, CVertexParent* newVp) {
    for (auto& state : m_States) {
        for (const auto& s : std::as_const(state->m_Shapes)) {
            if (VertexOutline* outline = s ? s->Outline() : nullptr) outline->ReplaceVertexParent(parent, oldVp, newVp);
        }
    }
}

namespace {

void RebindParentIn(FrameState& state, CShapeParent* oldParent, CShapeParent* newParent) {
    for (const auto& s : std::as_const(state.m_Shapes)) {
        if (s) s->RebindParent(oldParent, newParent);
    }
    // The states changed parents where they stand.
    state.m_Shapes.Reindex();
}

}  // namespace

// Covers the whole history, so no state of this frame keeps the old parent when Undo or Redo makes
// it current.
void CKeyFrame::RebindParentInHistory(CShapeParent* oldParent, CShapeParent* newParent) {
    for (auto& state : m_States) RebindParentIn(*state, oldParent, newParent);
}

// Earlier and later states keep the old parent, so Undo can return to it.
void CKeyFrame::RebindParentInCurrentState(CShapeParent* oldParent, CShapeParent* newParent) {
    if (m_pCurrentState) RebindParentIn(*m_pCurrentState, oldParent, newParent);
    SetRedraw();
}

// The distances are totals since the previous state, not increments: steps of 5 and then 12 leave
// the shape 12 away, not 17. They are used as shape units, without any zoom.
void CKeyFrame::MoveFromPreviousUnscaled(int dx, int dy, MovieContext* doc) {
    ForEachWithPrevious([&](ShapeByFrame& cur, ShapeByFrame& old) {
        cur.MoveFrom(this, &old, static_cast<float>(dx), static_cast<float>(dy), doc);
    });
    SetRedraw();
}

void CKeyFrame::MoveFromPrevious(int dx, int dy, float zoom, MovieContext* doc) {
    // Zoom is a divisor below; at zero the call leaves shapes and redraw state untouched.
    if (zoom == 0.0f) return;
    ForEachWithPrevious([&](ShapeByFrame& cur, ShapeByFrame& old) {
        // View pixels become shape units: 30 pixels at zoom 2 move the shape by 15.
        cur.MoveFrom(this, &old, static_cast<float>(dx) / zoom, static_cast<float>(dy) / zoom, doc);
    });
    SetRedraw();
}

// Brings the selection's top-left corner to (x, y). The bounds come from the current state, but
// the move starts again from the previous one, so x0 and y0 are added to carry the distance
// already covered.
void CKeyFrame::MoveToFromPrevious(float x0, float y0, float x, float y, PointI origin, float zoom, MovieContext* doc) {
    if (zoom == 0.0f) return;
    FrameBounds b;
    // Must be measured before the loop, which rewrites the very shapes the bounds are taken from.
    GetSelectionBoundsF(b, origin);
    // With x0 = 5, x = 120, a left edge at 100 and zoom 2, dx is 5 + 20 / 2 = 15.
    const float dx = x0 + (x - b.left) / zoom;
    const float dy = y0 + (y - b.top) / zoom;
    ForEachWithPrevious([&](ShapeByFrame& cur, ShapeByFrame& old) { cur.MoveFrom(this, &old, dx, dy, doc); });
    SetRedraw();
}

// The point counterpart of MoveToFromPrevious: the bounds are those of the selected points, and
// the symbol marks are cleared so that this step can change shared drawings again.
void CKeyFrame::MovePointsToFromPrevious(float x0, float y0, float x, float y, PointI origin, float zoom) {
    if (zoom == 0.0f) return;
    ResetFrameSymbolMarks(*this);
    FrameBounds b;
    GetSelectedPointBoundsF(b, origin, zoom);
    const float dx = x0 + (x - b.left) / zoom;
    const float dy = y0 + (y - b.top) / zoom;
    ForEachWithPrevious([&](ShapeByFrame& cur, ShapeByFrame& old) {
        if (VertexOutline* o = cur.Outline()) o->MovePointsFrom(&old, dx, dy);
    });
    SetRedraw();
}

// As with whole shapes, dx and dy are totals from the previous state in shape units. Shapes
// without an outline are passed over.
void CKeyFrame::MovePointsFromPreviousUnscaled(int dx, int dy) {
    ResetFrameSymbolMarks(*this);
    ForEachWithPrevious([&](ShapeByFrame& cur, ShapeByFrame& old) {
        if (VertexOutline* o = cur.Outline()) o->MovePointsFrom(&old, static_cast<float>(dx), static_cast<float>(dy));
    });
    SetRedraw();
}

void CKeyFrame::MovePointsFromPrevious(int dx, int dy, float zoom) {
    if (zoom == 0.0f) return;
    // Needed at each step of a drag, since the marks set by the step before would otherwise still
    // stand.
    ResetFrameSymbolMarks(*this);
    ForEachWithPrevious([&](ShapeByFrame& cur, ShapeByFrame& old) {
        if (VertexOutline* o = cur.Outline())
            o->MovePointsFrom(&old, static_cast<float>(dx) / zoom, static_cast<float>(dy) / zoom);
    });
    SetRedraw();
}

// Moves skeletons only, rebuilding each from the shape's previous state; shapes without bones stay
// as they are, but the frame is still marked for redrawing.
void CKeyFrame::MoveBonesFromPrevious(int dx, int dy, float zoom) {
    if (zoom == 0.0f) return;
    ForEachWithPrevious([&](ShapeByFrame& cur, ShapeByFrame& old) {
        if (ShapeBones* bones = cur.Bones())
            bones->MoveBonesFrom(old, static_cast<float>(dx) / zoom, static_cast<float>(dy) / zoom);
    });
    SetRedraw();
}

// Copies the selection into `next` when there is one and returns null. Otherwise it builds a new
// key frame and returns it; the caller then owns it and must put it into the movie, or the copy is
// lost with the pointer.
std::unique_ptr<CKeyFrame> CKeyFrame::CopySelectionToNextKeyFrame(CKeyFrame* next, const MovieContext& doc) const {
    std::unique_ptr<CKeyFrame> fresh;
    CKeyFrame* target = next;
    if (!target) {
        fresh = std::make_unique<CKeyFrame>(doc.GetTweenUnitSetting());
        // A new key frame needs a first state, because the merge below is skipped when the target
        // has no current one. Length and unit are taken from this frame.
        fresh->CreateInitialState();
        fresh->m_nTweens = m_nTweens;
        fresh->m_nTweenUnit = m_nTweenUnit;
        target = fresh.get();
    }
    if (m_pCurrentState && target->m_pCurrentState) m_pCurrentState->MergeSelectionInto(*target->m_pCurrentState);
    target->SetRedraw();
    return fresh;
}

}  // namespace glim
