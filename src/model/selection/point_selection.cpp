// Point selection of the point tools: hit tests of points and outlines, click
// and rubber-band selection, and the marks that carry a point selection from
// one key frame to another.

#include "model/selection/point_selection.h"

#include "model/selection/edit_settings.h"
#include "model/shape/shape_bones.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_members.h"
#include "model/shape/shape_parent.h"
#include "model/shape/skeleton.h"
#include "model/shape/vertex.h"

namespace glim {

namespace {

// Bit of the tools' keyFlags that stands for shift. SelectPointAt and SelectPointsInRect test it
// to add to or toggle a selection instead of replacing it.
constexpr unsigned kShiftKey = 4;

// Calls fn on each member of a container state, bottom first or top first; stops at the first
// member for which fn answers true, and answers whether one did.
template <class Fn>
bool AnyMemberOf(const ShapeMembers& members, bool topFirst, Fn fn) {
    // The count is read once, so fn must not add or remove members. With three members, top first
    // visits 2, 1, 0. Null members are skipped, and an empty container answers false.
    const int n = members.GetMemberCount();
    for (int k = 0; k < n; ++k)
        if (ShapeByFrame* m = members.GetMember(topFirst ? n - 1 - k : k); m && fn(*m)) return true;
    return false;
}

// Turns a point local to the state into whole view pixels. The 0.5 makes the cast round to nearest
// for positive results: x 10.3 at zoom 2, state position 5 and origin 100 give 20.6 + 100 + 10 +
// 0.5 = 131.1, so 131.
PointI ViewOf(const ShapeByFrame& s, float x, float y, PointI origin, float zoom) {
    return PointI{static_cast<int>(x * zoom + origin.x + s.Position().x * zoom + 0.5f),
                  static_cast<int>(y * zoom + origin.y + s.Position().y * zoom + 0.5f)};
}

}  // namespace

namespace selection {

// Reads the vertex itself through the reference, so a Select or Deselect made earlier in the same
// pass is already seen here. Callers that need the former state must read it first.
bool PointRef::IsSelected() const {
    return (part == PointPart::Control ? vertex.IsControlSelected() : vertex.IsSelected()) != 0;
}

void PointRef::Select() const {
    if (part == PointPart::Control)
        vertex.SelectControl();
    else
        vertex.Select();
}

void PointRef::Deselect() const {
    if (part == PointPart::Control)
        vertex.DeselectControl();
    else
        vertex.Deselect();
}

// Coordinates are local to the state: the state's position is not in them, and callers add it for
// stage or view coordinates.
float PointRef::X() const { return part == PointPart::Control ? vertex.GetControlX() : vertex.m_x; }
float PointRef::Y() const { return part == PointPart::Control ? vertex.GetControlY() : vertex.m_y; }

void RunSelectCommand(EditSettings& ed, ShapeByFrame* s, CVertexByFrame* v, bool control) {
    // An installed sink that answers true has done the selection, so nothing more happens here.
    // When it answers false, or there is no sink, the scope decides: 1 selects in all frames, any
    // other value in this vertex state alone.
    if (ed.pointEdits && ed.pointEdits->SelectVertex(*s, *v, control)) return;
    if (ed.selectionScope == 1) {
        if (control)
            v->SelectControlAllFrames();
        else
            v->SelectAllFrames();
    } else {
        if (control)
            v->SelectControl();
        else
            v->Select();
    }
}

// Takes local coordinates and stores the view position unrounded, unlike ViewOf. The counter grows
// with every call, so a point noted twice counts twice, while the stored position is that of the
// last call.
void NotePointEdited(EditSettings& ed, const ShapeByFrame& s, float x, float y) {
    ed.pointsEdited = 1;
    ed.selectedPointCounter += 1.0f;
    ed.lastPointViewF = PointF{x * ed.zoom + ed.origin.x + s.Position().x * ed.zoom,
                               y * ed.zoom + ed.origin.y + s.Position().y * ed.zoom};
}

bool OnlySelectedRefuses(const EditSettings& ed, const ShapeByFrame& s) {
    return ed.onlySelectedHittable && !s.IsSelected();
}

// Sets marks without clearing old ones. A caller that needs an exact set must first clear the
// field on the parents involved, as SelectVertexRange does.
void MarkParentsOfSelected(const VertexOutline& s, PointPart part, VertexFlag CVertexParent::*mark) {
    ForEachPoint(s, part, [mark](PointRef p) {
        if (p.IsSelected() && p.Parent()) p.Parent()->*mark = 1;
    });
}

// Adds to the selection and deselects nothing, so points already selected stay so unless the
// caller ran DeselectPoints before.
void SelectPointsOfMarkedParents(const VertexOutline& s, PointPart part, VertexFlag CVertexParent::*mark) {
    ForEachPoint(s, part, [mark](PointRef p) {
        if (p.Parent() && p.Parent()->*mark) p.Select();
    });
}

void DeselectPoints(const VertexOutline& s, PointPart part) {
    ForEachPoint(s, part, [](PointRef p) { p.Deselect(); });
}

}  // namespace selection

using selection::PointPart;

namespace {

// A point the click or the band left out: without shift it loses its
// selection (a change when it had one); with shift a selected point stays and
// counts as touched.
void LeaveOutPoint(EditSettings& ed, const ShapeByFrame& s, const selection::PointRef& pt, bool shift, int* changed) {
    // Read before Deselect below, since the vertex would then no longer tell whether this was a
    // change.
    const bool sel = pt.IsSelected();
    if (!shift) {
        if (sel) *changed = 1;
        pt.Deselect();
    } else if (sel) {
        selection::NotePointEdited(ed, s, pt.X(), pt.Y());
    }
}

}  // namespace

void VertexOutline::DeselectAllPoints() {
    // Every vertex with its control point.
    selection::DeselectPoints(*this, PointPart::Anchor);
    // The pass by part does not test for a curve, so the control flag is cleared on straight
    // vertices too.
    selection::DeselectPoints(*this, PointPart::Control);
}

void VertexOutline::DeselectVertices() { selection::DeselectPoints(*this, PointPart::Anchor); }

void VertexOutline::DeselectAllControls() { selection::DeselectPoints(*this, PointPart::Control); }

int ShapeByFrame::DeselectAll(int keep) {
    const int was = IsSelected();
    Deselect();
    if (keep && was && m_pShapeParent) m_pShapeParent->m_bSelectedAll = 1;
    // The bones of its skeleton go with it.
    if (const ShapeBones* bones = Bones())
        if (const CSkeleton* skeleton = bones->GetSkeleton())
            for (int i = 0; i < skeleton->GetBoneStateCount(); ++i)
                if (ShapeByFrame* bone = skeleton->GetBoneState(i)) bone->Deselect();
    return 1;
}

// Anchors and control points use two separate marks on the vertex parent. Both selections can
// therefore be carried at once without a selected anchor bringing its control point along.
void VertexOutline::MarkParentsOfSelectedVertices() {
    selection::MarkParentsOfSelected(*this, PointPart::Anchor, &CVertexParent::m_bKeepSelected);
}

void VertexOutline::MarkParentsOfSelectedControlPoints() {
    selection::MarkParentsOfSelected(*this, PointPart::Control, &CVertexParent::m_bKeepControlSelected);
}

void VertexOutline::SelectVerticesOfMarkedParents() {
    selection::SelectPointsOfMarkedParents(*this, PointPart::Anchor, &CVertexParent::m_bKeepSelected);
}

void VertexOutline::SelectControlPointsOfMarkedParents() {
    selection::SelectPointsOfMarkedParents(*this, PointPart::Control, &CVertexParent::m_bKeepControlSelected);
}

namespace selection {

int GetSelectedPointPosition(const ShapeByFrame& state, int* flag, float* x, float* y) {
    int local = 0;
    // The replacement comes before the members are asked, so even without a caller's flag all
    // members share one, and a second selected point in another member is still noticed.
    if (!flag) flag = &local;
    // A container's points are its members': every member must agree, so that two selected
    // points anywhere inside it give no single position.
    if (const ShapeMembers* members = state.Members())
        return AnyMemberOf(*members, false, [&](ShapeByFrame& m) { return !GetSelectedPointPosition(m, flag, x, y); })
                   ? 0
                   : 1;
    const VertexOutline* outline = state.Outline();
    for (int i = 0, n = outline ? outline->GetVertexCount() : 0; i < n; ++i) {
        const CVertexByFrame* v = outline->GetVertex(i);
        const bool vertex = v->IsSelected() && state.IsEditable();
        // A vertex whose anchor already counts does not count again for its control point: with
        // both selected, the anchor's position is given and the answer stays 1. In a state that is
        // not editable the anchor is passed over, and the control point can count instead.
        const bool control = !vertex && v->IsSpline() && v->IsControlSelected();
        if (!vertex && !control) continue;
        // By now x and y may hold the first point's position, so a caller must not use them after
        // an answer of 0. An answer of 1 with the flag still clear means that no point was
        // selected.
        if (*flag) return 0;  // a second selected point
        *flag = 1;
        if (x) *x = (vertex ? v->m_x : v->GetControlX()) + state.m_Position.x;
        if (y) *y = (vertex ? v->m_y : v->GetControlY()) + state.m_Position.y;
    }
    return 1;
}

// Searches all anchors before any control point, so a selected anchor late in the outline wins
// over a selected control point of an earlier vertex. Anchors need an editable state; control
// points do not.
int SetSelectedPointPosition(ShapeByFrame& state, float x, float y) {
    // The first member that holds the selected point takes the position.
    if (const ShapeMembers* members = state.Members())
        return AnyMemberOf(*members, false, [&](ShapeByFrame& m) { return SetSelectedPointPosition(m, x, y) != 0; })
                   ? 1
                   : 0;
    const VertexOutline* outline = state.Outline();
    if (!outline) return 0;
    if (state.IsEditable()) {
        for (int i = 0; i < outline->GetVertexCount(); ++i) {
            CVertexByFrame* v = outline->GetVertex(i);
            if (!v->IsSelected()) continue;
            // The stage position is turned back into a local one, the reverse of the sum in
            // GetSelectedPointPosition: stage x 50 in a state at 20 is stored as 30.
            v->m_x = x - state.m_Position.x;
            v->m_y = y - state.m_Position.y;
            return 1;
        }
    }
    for (int i = 0; i < outline->GetVertexCount(); ++i) {
        CVertexByFrame* v = outline->GetVertex(i);
        if (!v->IsSpline() || !v->IsControlSelected()) continue;
        v->SetControlX(x - state.m_Position.x);
        v->SetControlY(y - state.m_Position.y);
        return 1;
    }
    return 0;
}

int QuerySelectedOrActivePoints(const ShapeByFrame& state, int* flagA, int* flagB) {
    // A container is asked through its members only: its own flag says nothing of their points.
    if (const ShapeMembers* members = state.Members())
        return AnyMemberOf(*members, false,
                           [&](ShapeByFrame& m) { return QuerySelectedOrActivePoints(m, flagA, flagB) != 0; })
                   ? 1
                   : 0;
    // A selected state answers at once through flagA, and its points are not looked at. So flagB
    // tells of a selected vertex in a state that is itself unselected. Selected control points do
    // not count here.
    if (state.IsSelected()) {
        if (flagA) *flagA = 1;
        return 1;
    }
    const VertexOutline* outline = state.Outline();
    for (int i = 0, n = outline ? outline->GetVertexCount() : 0; i < n; ++i) {
        if (outline->GetVertex(i)->IsSelected()) {
            if (flagB) *flagB = 1;
            return 1;
        }
    }
    return 0;
}

// Uses the same hit tests as FindPointAt but changes nothing in the settings, which are const
// here. The refusal of unselected states is checked for each member on its own, not for the
// container.
bool IsPointUnderMouse(const ShapeByFrame& state, const EditSettings& ed, PointI p) {
    // A container answers for its members.
    if (const ShapeMembers* members = state.Members())
        return AnyMemberOf(*members, false, [&](ShapeByFrame& m) { return IsPointUnderMouse(m, ed, p); });
    if (OnlySelectedRefuses(ed, state)) return 0;
    const VertexOutline* outline = state.Outline();
    if (!outline) return 0;
    if (outline->FindVertexIndexAt(p, ed.origin, ed.zoom, ed.handleSize) >= 0) return 1;
    return outline->FindControlIndexAt(p, ed.origin, ed.zoom, ed.handleSize) >= 0 ? 1 : 0;
}

ShapeByFrame* FindPointAt(ShapeByFrame& state, EditSettings& ed, PointI p, int* index, int* kind, int kindIfVertex,
                          int kindIfControl) {
    // A container answers with the topmost member that holds a point there.
    if (const ShapeMembers* members = state.Members()) {
        // The member search answers only yes or no, so the state that was hit is kept here. It is
        // the member that owns the point, not the container, and *index counts in that member's
        // outline.
        ShapeByFrame* found = nullptr;
        AnyMemberOf(*members, true, [&](ShapeByFrame& m) {
            found = FindPointAt(m, ed, p, index, kind, kindIfVertex, kindIfControl);
            return found != nullptr;
        });
        return found;
    }
    const VertexOutline* outline = state.Outline();
    if (!outline) return nullptr;
    int i = outline->FindVertexIndexAt(p, ed.origin, ed.zoom, ed.handleSize);
    int k = kindIfVertex;
    // Control points are tried only when no anchor is hit, so where the two overlap the anchor
    // wins and kindIfVertex is reported.
    if (i < 0) {
        i = outline->FindControlIndexAt(p, ed.origin, ed.zoom, ed.handleSize);
        k = kindIfControl;
    }
    if (i < 0) return nullptr;
    if (index) *index = i;
    if (kind) *kind = k;
    // Set on a hit and left alone on a miss, as are *index and *kind. A caller that reads them
    // must reset them before the search or check the returned state.
    ed.pointHit = 1;
    return &state;
}

// Runs over every point even after a hit, because points that were not clicked may have to lose
// their selection. *taken tells that the click already has its point; members receive the caller's
// pointer, so a point taken in a lower member counts for the higher ones.
void SelectPointAt(ShapeByFrame& state, EditSettings& ed, unsigned keyFlags, PointI p, int* changed, int* taken) {
    // The points of a container are its members' points, the lowest member first.
    if (const ShapeMembers* members = state.Members()) {
        AnyMemberOf(*members, false, [&](ShapeByFrame& m) {
            SelectPointAt(m, ed, keyFlags, p, changed, taken);
            return false;
        });
        return;
    }
    // A state that offers no points keeps its point selection untouched: a click elsewhere does
    // not clear it either.
    if (!state.m_bPointsEditable) return;
    const bool shift = (keyFlags & kShiftKey) != 0;
    // The state's offset in view pixels, cut to whole numbers: position 3.5 at zoom 1.5 is 5.25,
    // so 5.
    const int tx = static_cast<int>(ed.zoom * state.m_Position.x), ty = static_cast<int>(ed.zoom * state.m_Position.y);
    int dummyChanged = 0, dummyTaken = 0;
    if (!changed) changed = &dummyChanged;
    if (!taken) taken = &dummyTaken;
    const VertexOutline* outline = state.Outline();
    if (!outline) return;
    ForEachPoint(*outline, [&](const PointRef& pt) {
        CVertexByFrame* v = &pt.vertex;
        const bool control = pt.part == PointPart::Control;
        const bool hit = control ? v->HitTestControl(p, tx, ty, ed.origin, ed.zoom, 0, ed.handleSize) != 0
                                 : v->HitTest(p, tx, ty, ed.origin, ed.zoom, 0, ed.handleSize) != 0;
        const bool sel = pt.IsSelected();
        const float px = pt.X(), py = pt.Y();
        if (hit && sel) {
            // With shift a click on a selected point turns it off. Without shift this happens when
            // an earlier point took the click: of two selected points under the mouse, the first
            // stays and the second is deselected.
            if (shift || *taken) {
                pt.Deselect();
                *changed = 1;
            } else {
                *taken = 1;
                NotePointEdited(ed, state, px, py);
            }
        } else if (hit) {
            // Without shift only the first point hit is selected, and a second unselected one
            // below the mouse stays as it was. With shift every unselected point hit is added.
            if (!*taken || shift) {
                RunSelectCommand(ed, &state, v, control);
                *taken = 1;
                *changed = 1;
                NotePointEdited(ed, state, px, py);
            }
        } else {
            LeaveOutPoint(ed, state, pt, shift, changed);
        }
    });
}

// Unlike a click, the band has no limit of one point: all points inside it are treated alike.
// Without shift the result is the set inside the band; with shift the points inside are toggled
// and those outside are kept.
void SelectPointsInRect(ShapeByFrame& state, EditSettings& ed, unsigned keyFlags, const RectI& r, int* changed,
                        int* newlySelected) {
    if (const ShapeMembers* members = state.Members()) {
        AnyMemberOf(*members, true, [&](ShapeByFrame& m) {
            SelectPointsInRect(m, ed, keyFlags, r, changed, newlySelected);
            return false;
        });
        return;
    }
    if (!state.m_bPointsEditable) return;
    const bool shift = (keyFlags & kShiftKey) != 0;
    int dummy1 = 0, dummy2 = 0;
    if (!changed) changed = &dummy1;
    if (!newlySelected) newlySelected = &dummy2;
    const VertexOutline* outline = state.Outline();
    if (!outline) return;
    ForEachPoint(*outline, [&](const PointRef& pt) {
        const float px = pt.X(), py = pt.Y();
        const PointI vp = ViewOf(state, px, py, ed.origin, ed.zoom);
        if (!r.Contains({vp.x, vp.y})) {
            LeaveOutPoint(ed, state, pt, shift, changed);
        } else if (pt.IsSelected() && !shift) {
            // The point was selected and stays so, which is no change: it is noted as touched, but
            // neither *changed nor *newlySelected is set.
            NotePointEdited(ed, state, px, py);
        } else if (pt.IsSelected()) {
            pt.Deselect();
            *changed = 1;
        } else {
            RunSelectCommand(ed, &state, &pt.vertex, pt.part == PointPart::Control);
            *newlySelected = 1;
            *changed = 1;
            NotePointEdited(ed, state, px, py);
        }
    });
}

// Issues the select command again for points that are already selected. This lets a sink see them
// or, with scope 1, spreads the selection of this state to all frames.
void RunSelectPointCommands(ShapeByFrame& state, EditSettings& ed) {
    if (const ShapeMembers* members = state.Members()) {
        AnyMemberOf(*members, false, [&](ShapeByFrame& m) {
            RunSelectPointCommands(m, ed);
            return false;
        });
        return;
    }
    const VertexOutline* outline = state.Outline();
    if (!state.IsEditable() || !outline) return;
    for (int i = 0; i < outline->GetVertexCount(); ++i) {
        CVertexByFrame* v = outline->GetVertex(i);
        if (v->IsSelected()) RunSelectCommand(ed, &state, v, false);
        if (v->IsControlSelected()) RunSelectCommand(ed, &state, v, true);
    }
}

ShapeByFrame* SetPointsEditable(ShapeByFrame& state, int force) {
    // Each member of a container decides for itself; the container offers points when one does.
    if (const ShapeMembers* members = state.Members()) {
        bool any = false;
        AnyMemberOf(*members, false, [&](ShapeByFrame& m) {
            // The call stands left of the || on purpose: with `any` first, the test would stop at
            // the first member that offers points, and later members would keep an outdated flag.
            any = SetPointsEditable(m, force) != nullptr || any;
            return false;
        });
        state.m_bPointsEditable = any ? 1 : 0;
        return any ? &state : nullptr;
    }
    if (force || state.IsSelectedAndEditable()) {
        state.m_bPointsEditable = 1;
        return &state;
    }
    state.m_bPointsEditable = 0;
    return nullptr;
}

void SelectVertexRange(CVertexByFrame* vertex, bool control, const std::vector<std::vector<ShapeByFrame*>>& frames,
                       int current, bool toFirst) {
    // An index outside the list, or no vertex, leaves every selection as it is.
    if (!vertex || current < 0 || current >= static_cast<int>(frames.size())) return;
    if (control)
        vertex->SelectControl();
    else
        vertex->Select();
    // Clear the marks of every vertex parent met, then mark the selection of
    // the current frame.
    const PointPart part = control ? PointPart::Control : PointPart::Anchor;
    // Marks must be cleared in all frames, not just the current one, since a parent may occur only
    // in another frame and an old mark on it would select its points below.
    for (const auto& f : frames)
        for (ShapeByFrame* s : f)
            if (const VertexOutline* o = s ? s->Outline() : nullptr)
                for (int i = 0; i < o->GetVertexCount(); ++i)
                    if (CVertexParent* vp = o->GetVertex(i)->GetParent()) vp->m_bMark = 0;
    for (ShapeByFrame* s : frames[static_cast<std::size_t>(current)])
        if (const VertexOutline* o = s ? s->Outline() : nullptr)
            MarkParentsOfSelected(*o, part, &CVertexParent::m_bMark);
    // Comes after the marking, because it also wipes the current frame, whose selection now lives
    // only in the marks. Just the chosen part is cleared: a range of anchors leaves selected
    // control points alone.
    for (const auto& f : frames)
        for (ShapeByFrame* s : f)
            if (const VertexOutline* o = s ? s->Outline() : nullptr) DeselectPoints(*o, part);
    // Both ends are included, so the current frame gets its selection back in either direction.
    // With five frames and current 2, toFirst covers 0 to 2, otherwise 2 to 4.
    const int from = toFirst ? 0 : current;
    const int to = toFirst ? current : static_cast<int>(frames.size()) - 1;
    for (int k = from; k <= to; ++k)
        for (ShapeByFrame* s : frames[static_cast<std::size_t>(k)])
            if (const VertexOutline* o = s ? s->Outline() : nullptr)
                SelectPointsOfMarkedParents(*o, part, &CVertexParent::m_bMark);
}

}  // namespace selection

}  // namespace glim
