// Point edits of the point tools: adding, bending and deleting points, changing
// a vertex between straight and curved, and binding a state's vertices to other
// vertex parents.

#include "model/selection/point_edit.h"

#include <algorithm>
#include <utility>

#include "base/host/host.h"
#include "model/movie/vertex_kind_conversion.h"
#include "model/selection/edit_settings.h"
#include "model/selection/point_selection.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_members.h"
#include "model/shape/shape_parent.h"
#include "model/shape/vertex.h"

namespace glim {

namespace {

// A container answers through its members, the topmost first: the first member that takes the
// edit ends the walk.
template <class State, class Fn>
int AnyMemberTopFirst(State& state, Fn fn) {
    // The last member is the topmost: with three members the walk tries 2, 1, 0. A state without
    // members starts at -1 and answers 0.
    const ShapeMembers* members = state.Members();
    for (int i = members ? members->GetMemberCount() - 1 : -1; i >= 0; --i)
        if (ShapeByFrame* m = members->GetMember(i); m && fn(*m)) return 1;
    return 0;
}

}  // namespace

namespace selection {

// Tries the ways to change the kind from the most specific to the most general, and the first that
// takes it ends the call: the outline itself, the editor's command, the walk through the movie,
// and last a change in this state alone. The vertex objects may be replaced on the way, so a
// caller must fetch its vertex again afterwards.
void ToggleVertexKind(ShapeByFrame& state, CVertexParent* vp, CFunMovie* movie, PointEditSink* edits) {
    if (!vp || !state.GetShapeParent()) return;
    VertexOutline* outline = state.Outline();
    // A symbol's drawing changes the kind itself; the movie gives up its history first all the same.
    if (movie && outline && outline->FindVertexOfParent(vp) && !(edits && edits->KeepsVertexHistory()))
        DiscardHistoryForVertexKind(*movie);
    if (outline && outline->ChangeVertexKind(vp, edits)) return;
    if (edits && edits->ConvertVertexKind(*state.GetShapeParent(), *vp)) return;
    if (movie) {
        ConvertVertexKindInMovie(*movie, state.GetShapeParent(), vp);
        return;
    }
    // Without a movie to walk, only a vertex parent that no other key frame
    // uses can change kind here: deleting it would leave their vertices
    // without a parent.
    if (vp->GetUseCount() > 1) return;
    std::unique_ptr<CVertexParent> nvp = vp->ConvertKind();
    if (!nvp) return;
    if (VertexOutline* outline = state.Outline()) outline->ConvertVertexOfParent(vp, nvp.get());
    // The vertices were bound to the new parent through the plain pointer first; this move empties
    // nvp and gives the shape the ownership.
    state.GetShapeParent()->ReplaceVertexParent(vp, std::move(nvp));
}

int AddPointOnOutline(ShapeByFrame& state, EditSettings& ed, PointI p, PointI origin, float zoom) {
    if (state.Members())
        return AnyMemberTopFirst(state, [&](ShapeByFrame& m) { return AddPointOnOutline(m, ed, p, origin, zoom); });
    VertexOutline* outline = state.Outline();
    if (!outline || OnlySelectedRefuses(ed, state)) return 0;
    const int i = outline->HitTestOutlineAt(p, origin, zoom);
    if (i < 0) return 0;
    outline->InsertVertexOnSegmentAt(i, p, origin, zoom);
    // The settings remember the shape and the vertex parent of the new point, which is read back
    // at the index of the segment that was hit.
    ed.addedShapeParent = state.GetShapeParent();
    CVertexByFrame* v = outline->GetVertex(i);
    ed.addedVertexParent = v ? v->GetParent() : nullptr;
    return 1;
}

int BendSegmentAt(ShapeByFrame& state, EditSettings& ed, PointI p, CFunMovie* movie) {
    if (state.Members())
        return AnyMemberTopFirst(state, [&](ShapeByFrame& m) { return BendSegmentAt(m, ed, p, movie); });
    const VertexOutline* outline = state.Outline();
    if (!outline || OnlySelectedRefuses(ed, state)) return 0;
    const int i = outline->HitTestOutlineAt(p, ed.origin, ed.zoom);
    if (i < 0) return 0;
    CVertexByFrame* v = outline->GetVertex(i);
    // Only a straight segment is bent here; on a curve the toggle would straighten it instead.
    if (!v || v->IsSpline()) return 0;
    ToggleVertexKind(state, v->GetParent(), movie, ed.pointEdits);
    v = outline->GetVertex(i);  // the toggle replaced the object
    // The toggle reports nothing, so the vertex itself tells whether it became a curve; if not,
    // there is no control point to set.
    if (!v || !v->IsSpline()) return 0;
    // From view pixels to the shape's own coordinates: with origin 20, zoom 2 and position 10, a
    // click at x = 100 gives (100 - 20) / 2 - 10 = 30.
    v->SetControlX((p.x - ed.origin.x) / ed.zoom - state.m_Position.x);
    v->SetControlY((p.y - ed.origin.y) / ed.zoom - state.m_Position.y);
    return 1;
}

bool CanExtendFromEndPoint(const ShapeByFrame& state, const EditSettings& ed) {
    if (state.Members())
        return AnyMemberTopFirst(state, [&](const ShapeByFrame& m) { return CanExtendFromEndPoint(m, ed); });
    if (state.IsClosedShape() || OnlySelectedRefuses(ed, state)) return 0;
    const VertexOutline* outline = state.Outline();
    // A missing outline counts as no vertices, and the n > 0 test below then keeps it from being
    // dereferenced.
    const int n = outline ? outline->GetVertexCount() : 0;
    if (state.IsSelected()) return 1;
    if (n > 0 && (outline->GetVertex(0)->IsSelected() || outline->GetVertex(n - 1)->IsSelected())) return 1;
    return 0;
}

int ExtendFromEndPoint(ShapeByFrame& state, EditSettings& ed, PointI p) {
    if (state.Members()) return AnyMemberTopFirst(state, [&](ShapeByFrame& m) { return ExtendFromEndPoint(m, ed, p); });
    if (state.IsClosedShape() || OnlySelectedRefuses(ed, state)) return 0;
    VertexOutline* outline = state.Outline();
    const int n = outline ? outline->GetVertexCount() : 0;
    if (n == 0) return 0;
    // Squared distance from a vertex to the click, in view pixels. The root is not needed to
    // compare two distances. With x = 30, zoom 2, origin 20 and position 10 the vertex lies at 60
    // + 20 + 20 = 100.
    auto dist2 = [&](const CVertexByFrame* v) {
        const double x = v->m_x * ed.zoom + ed.origin.x + state.m_Position.x * ed.zoom - p.x;
        const double y = v->m_y * ed.zoom + ed.origin.y + state.m_Position.y * ed.zoom - p.y;
        return x * x + y * y;
    };
    auto addAtEnd = [&](int atEnd) { outline->AddVertexAtEndAt(atEnd, p, ed.origin, ed.zoom, ed); };
    if (state.IsSelected()) {
        // A wholly selected shape grows from the end nearer to the click. On a tie, which includes
        // an outline of one vertex, the first end is taken.
        const bool atEnd = dist2(outline->GetVertex(0)) > dist2(outline->GetVertex(n - 1));
        addAtEnd(atEnd ? 1 : 0);
    } else if (outline->GetVertex(0)->IsSelected()) {
        addAtEnd(0);
    } else if (outline->GetVertex(n - 1)->IsSelected()) {
        addAtEnd(1);
    } else {
        return 0;
    }
    return 1;
}

int DeletePointAt(ShapeByFrame& state, EditSettings& ed, PointI p) {
    if (state.Members()) return AnyMemberTopFirst(state, [&](ShapeByFrame& m) { return DeletePointAt(m, ed, p); });
    VertexOutline* outline = state.Outline();
    if (!outline || OnlySelectedRefuses(ed, state)) return 0;
    const int i = outline->FindVertexIndexAt(p, ed.origin, ed.zoom, ed.handleSize);
    if (i < 0) return 0;
    const int n = outline->GetVertexCount();
    // A closed shape must keep three points and an open one two: a triangle refuses, while a
    // closed shape of four points may go down to three.
    if (!(state.IsClosedShape() ? n > 3 : n > 2)) {
        platform::GetHost().Warning("Point cannot be deleted.");
        return 0;
    }
    CVertexByFrame* v = outline->GetVertex(i);
    RunSelectCommand(ed, &state, v, false);
    // Without the frame-range command: &state state only.
    if (!ed.pointEdits || !ed.pointEdits->DeletePoint(state, *v)) outline->RemoveVertexAtIndex(i, ed.pointEdits);
    return 1;
}

int RemoveControlAt(ShapeByFrame& state, EditSettings& ed, PointI p, CFunMovie* movie) {
    if (state.Members())
        return AnyMemberTopFirst(state, [&](ShapeByFrame& m) { return RemoveControlAt(m, ed, p, movie); });
    const VertexOutline* outline = state.Outline();
    if (!outline || OnlySelectedRefuses(ed, state)) return 0;
    const int i = outline->FindControlIndexAt(p, ed.origin, ed.zoom, ed.handleSize);
    if (i < 0) return 0;
    // The control point goes by turning its curve into a straight segment; the vertex itself
    // stays. The answer is 1 for the hit, whether or not the toggle could change the kind.
    ToggleVertexKind(state, outline->GetVertex(i)->GetParent(), movie, ed.pointEdits);
    return 1;
}

int DeleteSelectedPoints(ShapeByFrame& state, EditSettings& ed, int* allDeleted) {
    // A group deletes the selected points of every member.
    if (const ShapeMembers* members = state.Members()) {
        for (int i = 0; i < members->GetMemberCount(); ++i)
            if (ShapeByFrame* m = members->GetMember(i)) DeleteSelectedPoints(*m, ed, allDeleted);
        return 1;
    }
    VertexOutline* outline = state.Outline();
    // Runs from the last vertex down, so that a removal does not shift the indices still to be
    // visited.
    for (int i = outline ? outline->GetVertexCount() - 1 : -1; i >= 0; --i) {
        CVertexByFrame* v = outline->GetVertex(i);
        if (!v || !v->IsSelected()) continue;
        // Counted anew for each point, as earlier removals have shortened the outline. In a closed
        // shape with all five points selected, 4 and 3 go, then n is 3 and the other three stay.
        const int n = outline->GetVertexCount();
        if (state.IsClosedShape() ? n <= 3 : n < 3) {
            // The flag is only ever cleared here, also across the members of a group, so the
            // caller has to set it beforehand.
            if (allDeleted) *allDeleted = 0;
            continue;
        }
        outline->RemoveVertexAtIndex(i, ed.pointEdits);
    }
    return 1;
}

void DeleteSelectedControls(ShapeByFrame& state, EditSettings& ed, CFunMovie* movie) {
    VertexOutline* outline = state.Outline();
    for (int i = outline ? outline->GetVertexCount() - 1 : -1; i >= 0; --i) {
        // Fetched on every pass, because a toggle may have replaced the vertex objects. This walk
        // covers the state's own outline and does not go into members.
        CVertexByFrame* v = outline->GetVertex(i);
        if (v && v->IsSpline() && v->IsControlSelected()) ToggleVertexKind(state, v->GetParent(), movie, ed.pointEdits);
    }
}

void ForwardStartDrag(ShapeByFrame& state, const ShapeByFrame* saved, int index, int dx, int dy, float zoom,
                      bool control) {
    // An index of -1 stands for no point, and without a saved state there is nothing to move from;
    // both leave the state as it is.
    if (index == -1 || !saved) return;
    VertexOutline* outline = state.Outline();
    if (!outline) return;
    if (control)
        outline->MoveControlFromState(saved, index, dx, dy, zoom);
    else
        outline->MoveVertexFromState(saved, index, dx, dy, zoom);
}

// Binds vertex i to vertex parent i of the new shape, so the order of both lists must match. The
// new shape may have more vertex parents than the state has vertices; with fewer, the call returns
// before anything has changed.
void RebindPointParents(ShapeByFrame& state, CShapeParent* oldParent, CShapeParent* newParent, PointEditSink* edits) {
    if (oldParent != state.GetShapeParent() || !newParent) return;
    VertexOutline* outline = state.Outline();
    const int n = outline ? outline->GetVertexCount() : 0;
    if (n > newParent->GetVertexParentCount()) return;
    for (int i = 0; i < n; ++i) {
        CVertexByFrame* v = outline->GetVertex(i);
        CVertexParent* q = newParent->GetVertexParent(i);
        CVertexParent* s = v->GetParent();
        if (!q) continue;
        // A vertex whose kind differs from its new parent's cannot just be rebound and is
        // replaced. The point handed over lies midway from the previous vertex, which for vertex 0
        // is the last one: (0, 0) and (10, 4) give (5, 2).
        if ((q->IsSpline() != 0) != (v->IsSpline() != 0)) {
            const CVertexByFrame* prev = outline->GetVertex(i == 0 ? n - 1 : i - 1);
            outline->ReplaceVertexWithKindOf(i, q, (prev->m_x + v->m_x) * 0.5f, (prev->m_y + v->m_y) * 0.5f, edits);
        } else {
            // The new use is counted before the old one is given up, so that the count does not
            // touch zero when both are the same parent.
            q->AddRef();
            if (s) s->Release();
            v->SetParent(q);
        }
    }
    state.SetShapeParent(newParent);
}

}  // namespace selection

}  // namespace glim
