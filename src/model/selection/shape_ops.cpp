// Per-frame operations of the editing tools, the selection queries, the
// settings forwarded to the parent and the listing support. They act on the
// vertex list through the base interface, so that every kind with points
// inherits them.

#include <algorithm>
#include <cmath>

#include "base/host/host.h"
#include "formats/fun/shape_doc_lists.h"
#include "kinds/vertex/vertex_movie_ops.h"
#include "model/movie/movie_context.h"
#include "model/selection/edit_settings.h"
#include "model/shape/gradient.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"
#include "model/shape/vertex.h"

namespace glim {

namespace {

// Bit tested with & in SelectPointAt and SelectPointsInRect, so other bits in keyFlags do not
// matter: 5 & 4 is non-zero and counts as shift held, 3 & 4 is zero and does not.
constexpr unsigned kShiftKey = 4;

// The select-vertex / select-control-point command of the tools: through the
// installed command, else by the selection scope in this frame.
void RunSelectCommand(EditSettings& ed, ShapeByFrame* s, CVertexByFrame* v, bool control) {
    // The installed sink gets the first chance. When it returns true it has handled the command,
    // and the selection scope below is not consulted.
    if (ed.pointEdits && ed.pointEdits->SelectVertex(*s, *v, control)) return;
    // Scope 1 spreads the selection to this point in all frames, while any other value selects it
    // in the given frame's vertex alone.
    if (ed.selectionScope == 1) {
        if (control) v->SelectControlAllFrames();
        else v->SelectAllFrames();
    } else {
        if (control) v->SelectControl();
        else v->Select();
    }
}

// Maps a point in the shape's local coordinates to whole view pixels. The shape's position is
// scaled along with the point, and 0.5 is added before the cast to round. With x 10, shape X 5,
// zoom 2 and origin 3 this is 20 + 3 + 10 + 0.5 = 33.5, which becomes 33.
IPoint ViewOf(const ShapeByFrame& s, float x, float y, IPoint origin, float zoom) {
    return IPoint{static_cast<int>(x * zoom + origin.x + s.GetX() * zoom + 0.5f),
                  static_cast<int>(y * zoom + origin.y + s.GetY() * zoom + 0.5f)};
}

// Records one selected or moved point: raises pointsEdited, adds one to the counter and keeps the
// point's view position unrounded. x and y are local to the shape. With several calls in a loop,
// the position of the last one remains. TransformFromState and ToggleSingleEndSelection later read
// pointsEdited.
void NotePointEdited(EditSettings& ed, const ShapeByFrame& s, float x, float y) {
    ed.pointsEdited = 1;
    ed.selectedPointCounter += 1.0f;
    ed.lastPointViewF = FPoint{x * ed.zoom + ed.origin.x + s.GetX() * ed.zoom,
                               y * ed.zoom + ed.origin.y + s.GetY() * ed.zoom};
}

// Gate shared by the point tools: when the setting limits hits to selected shapes, an unselected
// shape answers as if nothing had been hit.
bool OnlySelectedRefuses(const EditSettings& ed, const ShapeByFrame& s) {
    return ed.onlySelectedHittable && !s.IsSelected();
}

}  // namespace

// ============================================================================
// Moving and transforming
// ============================================================================

int ShapeByFrame::RememberButtonPosition() {
    // Stores the current position as the start position, for a selected and editable button alone.
    // Other shapes return 0 and keep their stored start.
    if (!IsButtonState() || !IsSelectedAndEditable()) return 0;
    m_fStartX = m_fX;
    m_fStartY = m_fY;
    return 1;
}

// Compares the rotation point of this shape's parent with the one gathered so far in rx and ry.
// The first contributing shape fills in the pair. Later calls return 1 on an exact match and 0 on
// a difference, so a caller can tell whether several shapes share one rotation point. Shapes that
// do not take part return 1.
int ShapeByFrame::GatherRotationPoint(float* rx, float* ry) const {
    if (!rx || !ry || !IsSelectedAndEditable() || !m_pShapeParent) return 1;
    const float px = m_pShapeParent->m_fRotX, py = m_pShapeParent->m_fRotY;
    // The pair counts as unset when both values are -1. If either differs, a point was gathered
    // earlier and must match exactly in both coordinates.
    if (*rx != -1.0f || *ry != -1.0f) return (*rx == px && *ry == py) ? 1 : 0;
    *rx = px;
    *ry = py;
    return 1;
}

// Moves the shape to its saved position plus the offset and returns 1 when it was moved. It
// returns 0, leaving the position alone, without a saved state, when not selected and editable, or
// when a motion path sets the position.
int ShapeByFrame::HitTestSelectedForMove(CKeyFrame* keyFrame, const ShapeByFrame* saved, float dx, float dy,
                                         MovieContext* doc) {
    if (!saved || !IsSelectedAndEditable()) return 0;
    // Between its first and last key frame a shape on a motion path is placed by the path.
    CFunMovie* movie = doc ? doc->GetCurrentMovie() : nullptr;
    if (m_pShapeParent && movie && m_pShapeParent->IsPositionSetByMotionPath(keyFrame, *movie, *doc)) return 0;
    MatchPositionOf(saved, dx, dy);
    return 1;
}

// Sets the position from the saved state rather than adding to the current one, so repeated calls
// during one drag do not add up. With a saved X of 100, offsets 5 and then 8 give 105 and then
// 108. The bitmap origin takes the same offset so that the fill travels with the outline.
void ShapeByFrame::MatchPositionOf(const ShapeByFrame* saved, float dx, float dy) {
    if (!saved) return;
    SetX(saved->m_fX + dx);
    SetY(saved->m_fY + dy);
    SetBitmapOriginX(saved->GetBitmapOriginX() + dx);
    SetBitmapOriginY(saved->GetBitmapOriginY() + dy);
}

// Moves the selected vertices and control points to their saved places plus the offset. Since
// positions come from the saved state, calling it again with a larger offset replaces the earlier
// move. The four kinds tested first return 1 untouched; a missing saved state or a shape that is
// not editable returns 0.
int ShapeByFrame::MoveSelectedPoints(EditSettings& ed, const ShapeByFrame* saved, float dx, float dy) {
    if (IsSwfState() || IsFlvSpriteState() || IsSpriteLikeState() || IsComponentState()) return 1;
    if (!saved || !IsEditable()) return 0;
    // Points are paired by index, and the smaller count keeps both lists in range if their lengths
    // differ.
    const int n = std::min(GetVertexCount(), saved->GetVertexCount());
    for (int j = 0; j < n; ++j) {
        CVertexByFrame* v = GetVertex(j);
        const CVertexByFrame* r = saved->GetVertex(j);
        if (v->IsSelected()) {
            v->m_x = r->m_x + dx;
            v->m_y = r->m_y + dy;
            NotePointEdited(ed, *this, v->m_x, v->m_y);
        }
        // A vertex and its control point move independently, so a selected vertex leaves an
        // unselected control point where it is. The saved vertex must be a spline, because the new
        // control position is read from it.
        if (v->IsControlSelected() && r->IsSpline()) {
            v->SetControlX(r->GetControlX() + dx);
            v->SetControlY(r->GetControlY() + dy);
            NotePointEdited(ed, *this, v->GetControlX(), v->GetControlY());
        }
    }
    return 1;
}

// Applies a scale, rotation or other transformation computed from the saved state. The values in v
// depend on kind: 0 passes eight of them to ScaleFrom, 2 passes eight to RotateFrom, and the other
// kinds hand over the whole array to TransformOther.
int ShapeByFrame::TransformFromState(const EditSettings& ed, int kind, const ShapeByFrame* saved, const float* v,
                                     int count) {
    if (IsSwfState() || IsFlvSpriteState() || IsSpriteLikeState() || IsComponentState()) return 1;
    if (!saved || !v || !IsEditable()) return 0;
    // Selected points are enough: an unselected shape still takes part once NotePointEdited has
    // raised pointsEdited.
    if (!IsSelected() && !ed.pointsEdited) return 0;
    // The length is checked before v is indexed. Kind 4 needs ten values and the other kinds
    // eight, so a count of 9 is accepted for kind 0 and refused for kind 4.
    const int need = (kind == 4) ? 10 : 8;
    if (count < need) return 0;
    switch (kind) {
        case 0: ScaleFrom(saved, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]); break;
        case 2: RotateFrom(saved, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]); break;
        default: TransformOther(kind, saved, v); break;
    }
    return 1;
}

// Resets the fill when this frame state belongs to the given parent. The four kinds tested first
// are skipped, as they are in the point operations.
int ShapeByFrame::ResetFillOrigin(CShapeParent* parent) {
    if (IsSwfState() || IsFlvSpriteState() || IsSpriteLikeState() || IsComponentState()) return 0;
    if (parent != m_pShapeParent) return 0;
    return ResetFillOrigin();
}

// Drops any scaling or rotation of the bitmap by setting the identity matrix, then places its
// origin at the top left corner of the shape's bounds.
int ShapeByFrame::ResetFillOrigin() {
    SetBitmapMatrixIdentity();
    IRect r;
    GetBoundsRect(r);
    SetBitmapOriginX(static_cast<float>(r.left));
    SetBitmapOriginY(static_cast<float>(r.top));
    return 1;
}

// Switches a vertex between line and spline by converting its vertex parent. The edit sink is
// asked first, then the conversion runs over the movie if there is one, and otherwise it is done
// on this state. Vertex objects may be replaced, so callers must fetch pointers again by index, as
// BendSegmentAt does.
void ShapeByFrame::ToggleVertexKind(CVertexParent* vp, CFunMovie* movie, PointEditSink* edits) {
    if (!vp || !m_pShapeParent) return;
    if (edits && edits->ConvertVertexKind(*m_pShapeParent, *vp)) return;
    if (movie) {
        ConvertVertexKindInMovie(*movie, m_pShapeParent, vp);
        return;
    }
    // Without a movie to walk, only a vertex parent that no other key frame
    // uses can change kind here: deleting it would leave their vertices
    // without a parent.
    if (vp->GetUseCount() > 1) return;
    // The new parent stays owned by the unique_ptr while this state's vertex is converted to use
    // it. Ownership is released in the call that swaps it in for the old one, so an early return
    // when no conversion results leaks nothing.
    std::unique_ptr<CVertexParent> nvp = vp->ConvertKind();
    if (!nvp) return;
    ConvertVertexOfParent(vp, nvp.get());
    m_pShapeParent->ReplaceVertexParent(vp, nvp.release());
}

// Reads the position of a single selected point, in coordinates that include the shape's position.
// The flag carries over between calls: a second selected point, here or in another shape sharing
// the flag, returns 0. A return of 1 with the flag still 0 means that none was found, and x and y
// are then unwritten.
int ShapeByFrame::GetSelectedPointPosition(int* flag, float* x, float* y) const {
    int local = 0;
    if (!flag) flag = &local;
    for (int i = 0; i < GetVertexCount(); ++i) {
        const CVertexByFrame* v = GetVertex(i);
        const bool vertex = v->IsSelected() && IsEditable();
        // The control point is considered when its vertex does not already count, so a vertex
        // selected together with its own control point is one point, reported at the vertex.
        const bool control = !vertex && v->IsSpline() && v->IsControlSelected();
        if (!vertex && !control) continue;
        if (*flag) return 0;  // a second selected point
        *flag = 1;
        if (x) *x = (vertex ? v->m_x : v->GetControlX()) + m_fX;
        if (y) *y = (vertex ? v->m_y : v->GetControlY()) + m_fY;
    }
    return 1;
}

// Counterpart of GetSelectedPointPosition: takes a position that includes the shape's own and
// subtracts it before storing. With the shape at X 20, an x of 50 stores 30. The first match is
// moved and ends the search; 0 means that no point was selected.
int ShapeByFrame::SetSelectedPointPosition(float x, float y) {
    if (IsEditable()) {
        for (int i = 0; i < GetVertexCount(); ++i) {
            CVertexByFrame* v = GetVertex(i);
            if (!v->IsSelected()) continue;
            v->m_x = x - m_fX;
            v->m_y = y - m_fY;
            return 1;
        }
    }
    // Control points are tried after the whole vertex list, so a selected vertex wins even if a
    // selected control point comes earlier in the list. This search runs without the editable
    // test.
    for (int i = 0; i < GetVertexCount(); ++i) {
        CVertexByFrame* v = GetVertex(i);
        if (!v->IsSpline() || !v->IsControlSelected()) continue;
        v->SetControlX(x - m_fX);
        v->SetControlY(y - m_fY);
        return 1;
    }
    return 0;
}

// ============================================================================
// Point selection and hit testing
// ============================================================================

int ShapeByFrame::HitTestAt(const EditSettings& ed, IPoint p) const {
    if (ed.onlySelectedHittable && !IsSelected()) return 0;
    return HitTestOutlineAt(p, ed.origin, ed.zoom) != -1 ? 1 : 0;
}

// True for a selected shape when the mouse is on its outline or when ContainsPoint accepts the
// mouse position.
int ShapeByFrame::IsSelectedUnderMouse(const EditSettings& ed) const {
    if (!IsSelected()) return 0;
    return HitTestOutlineAt(ed.mouse, ed.origin, ed.zoom) != -1 || ContainsPoint(float(ed.mouse.x), float(ed.mouse.y))
               ? 1
               : 0;
}

// Raises the flag without ever clearing it, so one flag can gather the answer over several shapes.
int ShapeByFrame::QuerySelectedEditable(int* flag) const {
    if (!IsSelectedAndEditable()) return 0;
    if (flag) *flag = 1;
    return 1;
}

// Tells apart two ways in which a shape can be in use: flagA for the shape itself being selected,
// flagB for at least one selected vertex. The shape is tested first, so a call raises one flag at
// most. Selected control points do not count here.
int ShapeByFrame::QuerySelectedOrActivePoints(int* flagA, int* flagB) const {
    if (IsSelected()) {
        if (flagA) *flagA = 1;
        return 1;
    }
    for (int i = 0; i < GetVertexCount(); ++i) {
        if (GetVertex(i)->IsSelected()) {
            if (flagB) *flagB = 1;
            return 1;
        }
    }
    return 0;
}

// Looks for a vertex handle first and then for a control point handle, selected or not.
int ShapeByFrame::IsPointUnderMouse(const EditSettings& ed, IPoint p) const {
    if (OnlySelectedRefuses(ed, *this)) return 0;
    if (FindVertexIndexAt(p, ed.origin, ed.zoom, ed.handleSize) >= 0) return 1;
    return FindControlIndexAt(p, ed.origin, ed.zoom, ed.handleSize) >= 0 ? 1 : 0;
}

// Finds out whether a press would land on a point that is already selected. Unlike
// IsPointUnderMouse it depends on SetPointsEditable having enabled the points of this shape.
int ShapeByFrame::IsSelectedPointUnderMouse(const EditSettings& ed) const {
    if (!m_bPointsEditable) return 0;
    const int tx = static_cast<int>(ed.zoom * m_fX), ty = static_cast<int>(ed.zoom * m_fY);
    for (int i = 0; i < GetVertexCount(); ++i) {
        const CVertexByFrame* v = GetVertex(i);
        if (v->IsSelected() && v->HitTest(ed.mouse, tx, ty, ed.origin, ed.zoom, 1, ed.handleSize)) return 1;
        if (v->IsControlSelected() && v->HitTestControl(ed.mouse, tx, ty, ed.origin, ed.zoom, 1, ed.handleSize))
            return 1;
    }
    return 0;
}

// Returns this shape if a handle lies at p, with the point's index and the caller's own code for
// its type. Vertices are searched first, so where a vertex and a control point overlap the vertex
// is reported. On a miss it returns null and writes neither output nor pointHit.
ShapeByFrame* ShapeByFrame::FindPointAt(EditSettings& ed, IPoint p, int* index, int* kind, int kindIfVertex,
                                        int kindIfControl) {
    int i = FindVertexIndexAt(p, ed.origin, ed.zoom, ed.handleSize);
    int k = kindIfVertex;
    if (i < 0) {
        i = FindControlIndexAt(p, ed.origin, ed.zoom, ed.handleSize);
        k = kindIfControl;
    }
    if (i < 0) return nullptr;
    if (index) *index = i;
    if (kind) *kind = k;
    ed.pointHit = 1;
    return this;
}

// Handles a click on the points of this shape. Without shift the hit point becomes the selection
// and points not hit are deselected; with shift a hit point is toggled and the others stay. taken
// is read as well as written: once a point has claimed the click, a later unselected hit without
// shift is passed over, also in another shape given the same flag.
void ShapeByFrame::SelectPointAt(EditSettings& ed, unsigned keyFlags, IPoint p, int* changed, int* taken) {
    if (!m_bPointsEditable) return;
    const bool shift = (keyFlags & kShiftKey) != 0;
    const int tx = static_cast<int>(ed.zoom * m_fX), ty = static_cast<int>(ed.zoom * m_fY);
    int dummyChanged = 0, dummyTaken = 0;
    if (!changed) changed = &dummyChanged;
    if (!taken) taken = &dummyTaken;
    for (int i = 0; i < GetVertexCount(); ++i) {
        CVertexByFrame* v = GetVertex(i);
        // Pass 0 treats the vertex and pass 1 its control point by the same rules. A vertex that
        // is not a spline has no second pass.
        for (int pass = 0; pass < 2; ++pass) {
            const bool control = pass == 1;
            if (control && !v->IsSpline()) break;
            const bool hit = control ? v->HitTestControl(p, tx, ty, ed.origin, ed.zoom, 0, ed.handleSize) != 0
                                     : v->HitTest(p, tx, ty, ed.origin, ed.zoom, 0, ed.handleSize) != 0;
            const bool sel = control ? v->IsControlSelected() != 0 : v->IsSelected() != 0;
            const float px = control ? v->GetControlX() : v->m_x, py = control ? v->GetControlY() : v->m_y;
            if (hit && sel) {
                // A selected point that is hit first without shift keeps its selection, so a drag
                // can start from it. With shift, or if the click is already taken, it is
                // deselected instead; this leaves one of two overlapping points selected.
                if (shift || *taken) {
                    if (control) v->DeselectControl();
                    else v->Deselect();
                    *changed = 1;
                } else {
                    *taken = 1;
                    NotePointEdited(ed, *this, px, py);
                }
            } else if (hit) {
                if (!*taken || shift) {
                    RunSelectCommand(ed, this, v, control);
                    *taken = 1;
                    *changed = 1;
                    NotePointEdited(ed, *this, px, py);
                }
            } else if (!shift) {
                if (sel) *changed = 1;
                if (control) v->DeselectControl();
                else v->Deselect();
            } else if (sel) {
                // With shift held this point stays selected although it was not hit, so it is
                // noted and counted along with the others.
                NotePointEdited(ed, *this, px, py);
            }
        }
    }
}

// Applies a selection rectangle, given in view pixels, to vertices and control points. Without
// shift the points inside end up selected and those outside deselected. With shift, points inside
// are toggled and points outside are left alone. Unlike a click, a rectangle can select any number
// of points, so there is no taken flag.
void ShapeByFrame::SelectPointsInRect(EditSettings& ed, unsigned keyFlags, const IRect& r, int* changed,
                                      int* newlySelected) {
    if (!m_bPointsEditable) return;
    const bool shift = (keyFlags & kShiftKey) != 0;
    int dummy1 = 0, dummy2 = 0;
    if (!changed) changed = &dummy1;
    if (!newlySelected) newlySelected = &dummy2;
    for (int i = 0; i < GetVertexCount(); ++i) {
        CVertexByFrame* v = GetVertex(i);
        for (int pass = 0; pass < 2; ++pass) {
            const bool control = pass == 1;
            if (control && !v->IsSpline()) break;
            const float px = control ? v->GetControlX() : v->m_x, py = control ? v->GetControlY() : v->m_y;
            // The rectangle is compared with the position of the point itself and not with its
            // handle, so handleSize plays no part.
            const IPoint vp = ViewOf(*this, px, py, ed.origin, ed.zoom);
            const bool inside = r.Contains(vp.x, vp.y);
            const bool sel = control ? v->IsControlSelected() != 0 : v->IsSelected() != 0;
            if (inside) {
                // A point inside that is already selected stays so without shift. It is noted as
                // edited, but does not set changed or newlySelected.
                if (sel && !shift) {
                    NotePointEdited(ed, *this, px, py);
                } else if (sel) {
                    if (control) v->DeselectControl();
                    else v->Deselect();
                    *changed = 1;
                } else {
                    RunSelectCommand(ed, this, v, control);
                    *newlySelected = 1;
                    *changed = 1;
                    NotePointEdited(ed, *this, px, py);
                }
            } else if (!shift) {
                if (sel) *changed = 1;
                if (control) v->DeselectControl();
                else v->Deselect();
            } else if (sel) {
                NotePointEdited(ed, *this, px, py);
            }
        }
    }
}

// Runs the select command again on points that are already selected. This carries an existing
// selection on to other frames when the sink or selection scope 1 does so; vertices and control
// points are handled separately.
void ShapeByFrame::RunSelectPointCommands(EditSettings& ed) {
    if (!IsEditable()) return;
    for (int i = 0; i < GetVertexCount(); ++i) {
        CVertexByFrame* v = GetVertex(i);
        if (v->IsSelected()) RunSelectCommand(ed, this, v, false);
        if (v->IsControlSelected()) RunSelectCommand(ed, this, v, true);
    }
}

// Sets the flag that SelectPointAt, SelectPointsInRect and IsSelectedPointUnderMouse require
// before they look at a point. A non-zero force enables the points even if the shape is not
// selected and editable. The result is this shape, or null when the points were disabled.
ShapeByFrame* ShapeByFrame::SetPointsEditable(int force) {
    if (force || IsSelectedAndEditable()) {
        m_bPointsEditable = 1;
        return this;
    }
    m_bPointsEditable = 0;
    return nullptr;
}

// Copies the vertex selection to marks on the vertex parents, from which SelectMarkedPoints can
// restore it in other frames that use the same parents. Marks are added and not cleared, so old
// ones must be removed beforehand, as SelectVertexRange does.
void ShapeByFrame::MarkActivePointParents() {
    for (int i = 0; i < GetVertexCount(); ++i) {
        CVertexByFrame* v = GetVertex(i);
        if (v->IsSelected() && v->GetParent()) v->GetParent()->m_bMark = 1;
    }
}

// Uses the same m_bMark as MarkActivePointParents. Vertex and control point selections would mix
// if both were marked without clearing in between.
void ShapeByFrame::MarkSelectedControlParents() {
    for (int i = 0; i < GetVertexCount(); ++i) {
        CVertexByFrame* v = GetVertex(i);
        if (v->IsControlSelected() && v->GetParent()) v->GetParent()->m_bMark = 1;
    }
}

void ShapeByFrame::DeselectAllPoints() {
    // Every vertex with its control point.
    DeselectAllPointsAndControls();
}

void ShapeByFrame::DeselectVertices() {
    for (int i = 0; i < GetVertexCount(); ++i) GetVertex(i)->Deselect();
}

void ShapeByFrame::DeselectAllControls() {
    for (int i = 0; i < GetVertexCount(); ++i) GetVertex(i)->DeselectControl();
}

// Adds to the present selection: vertices whose parent is unmarked are not deselected.
// SelectVertexRange deselects them beforehand.
void ShapeByFrame::SelectMarkedPoints() {
    for (int i = 0; i < GetVertexCount(); ++i) {
        CVertexByFrame* v = GetVertex(i);
        if (v->GetParent() && v->GetParent()->m_bMark) v->Select();
    }
}

void ShapeByFrame::SelectMarkedControls() {
    for (int i = 0; i < GetVertexCount(); ++i) {
        CVertexByFrame* v = GetVertex(i);
        if (v->GetParent() && v->GetParent()->m_bMark) v->SelectControl();
    }
}

// Keeps the vertex selection in a flag of its own, separate from m_bMark and from the control
// point flag, so that both selections can be held at once and put back by
// SelectVerticesOfMarkedParents and SelectControlPointsOfMarkedParents.
void ShapeByFrame::MarkParentsOfSelectedVertices() {
    for (int i = 0; i < GetVertexCount(); ++i) {
        CVertexByFrame* v = GetVertex(i);
        if (v->IsSelected() && v->GetParent()) v->GetParent()->m_bKeepSelected = 1;
    }
}

void ShapeByFrame::MarkParentsOfSelectedControlPoints() {
    for (int i = 0; i < GetVertexCount(); ++i) {
        CVertexByFrame* v = GetVertex(i);
        if (v->IsControlSelected() && v->GetParent()) v->GetParent()->m_bKeepControlSelected = 1;
    }
}

// Selects by the kept flag and leaves it set, so further frame states that share the parents can
// be treated in the same way.
void ShapeByFrame::SelectVerticesOfMarkedParents() {
    for (int i = 0; i < GetVertexCount(); ++i) {
        CVertexByFrame* v = GetVertex(i);
        if (v->GetParent() && v->GetParent()->m_bKeepSelected) v->Select();
    }
}

void ShapeByFrame::SelectControlPointsOfMarkedParents() {
    for (int i = 0; i < GetVertexCount(); ++i) {
        CVertexByFrame* v = GetVertex(i);
        if (v->GetParent() && v->GetParent()->m_bKeepControlSelected) v->SelectControl();
    }
}

void ShapeByFrame::DeselectAllPointsAndControls() {
    for (int i = 0; i < GetVertexCount(); ++i) {
        GetVertex(i)->Deselect();
        GetVertex(i)->DeselectControl();
    }
}

// Gives the vertex parent when one vertex is selected. A second selected vertex makes the choice
// ambiguous and gives null, like no selection at all. Control points are not considered.
CVertexParent* ShapeByFrame::GetSelectedPointParent() const {
    if (!IsEditable()) return nullptr;
    CVertexParent* found = nullptr;
    for (int i = 0; i < GetVertexCount(); ++i) {
        const CVertexByFrame* v = GetVertex(i);
        if (!v->IsSelected()) continue;
        if (found) return nullptr;
        found = v->GetParent();
    }
    return found;
}

// Keeps in flag whether one single selection that can be extended has been met: the shape as a
// whole, its first vertex or its last. The first find raises the flag and a second lowers it. With
// both end vertices selected and the shape unselected, it goes 0, 1, 0. Closed shapes have no ends
// and return 0.
int ShapeByFrame::ToggleSingleEndSelection(const EditSettings& ed, int* flag) {
    if (!flag || IsClosedShape()) return 0;
    auto toggle = [flag]() {
        if (*flag) {
            *flag = 0;
            return false;
        }
        *flag = 1;
        return true;
    };
    // When toggle clears the flag the method stops, because a further find in this shape would
    // raise it again.
    if (IsSelectedAndEditable() && !toggle()) return 1;
    if (ed.pointsEdited && GetVertexCount() > 0 && IsEditable()) {
        if (GetVertex(0)->IsSelected() && !toggle()) return 1;
        if (GetVertex(GetVertexCount() - 1)->IsSelected()) toggle();
    }
    return 1;
}

// ============================================================================
// Adding, bending and deleting points
// ============================================================================

int ShapeByFrame::AddPointOnOutline(EditSettings& ed, IPoint p, IPoint origin, float zoom) {
    if (OnlySelectedRefuses(ed, *this)) return 0;
    const int i = HitTestOutlineAt(p, origin, zoom);
    if (i < 0) return 0;
    // The index found on the outline names the segment to split, and after the insertion the
    // vertex at that index is taken as the added one. Its parent and the shape parent are stored
    // in the settings so that the new point can be found later.
    InsertVertexOnSegmentAt(i, p, origin, zoom);
    ed.addedShapeParent = m_pShapeParent;
    CVertexByFrame* v = GetVertex(i);
    ed.addedVertexParent = v ? v->GetParent() : nullptr;
    return 1;
}

// Turns a straight segment into a curve and puts its control point under the mouse. It returns 0
// for a miss or for a segment that is already a spline.
int ShapeByFrame::BendSegmentAt(EditSettings& ed, IPoint p, CFunMovie* movie) {
    if (OnlySelectedRefuses(ed, *this)) return 0;
    const int i = HitTestOutlineAt(p, ed.origin, ed.zoom);
    if (i < 0) return 0;
    CVertexByFrame* v = GetVertex(i);
    if (!v || v->IsSpline()) return 0;
    ToggleVertexKind(v->GetParent(), movie, ed.pointEdits);
    v = GetVertex(i);  // the toggle replaced the object
    // ToggleVertexKind can decline, for example without a movie when the vertex parent is used
    // more than once. The kind is therefore checked again before a control point is written.
    if (!v || !v->IsSpline()) return 0;
    // The reverse of the mapping in ViewOf, so zoom must not be zero. With p.x 33, origin 3, zoom
    // 2 and shape X 5 this is 30 / 2 - 5 = 10.
    v->SetControlX((p.x - ed.origin.x) / ed.zoom - m_fX);
    v->SetControlY((p.y - ed.origin.y) / ed.zoom - m_fY);
    return 1;
}

// Tells whether an open shape offers an end to continue from: it is selected as a whole or one of
// its two end vertices is. It changes nothing; ExtendFromEndPoint does the work.
int ShapeByFrame::CanExtendFromEndPoint(const EditSettings& ed) const {
    if (IsClosedShape() || OnlySelectedRefuses(ed, *this)) return 0;
    const int n = GetVertexCount();
    if (IsSelected()) return 1;
    if (n > 0 && (GetVertex(0)->IsSelected() || GetVertex(n - 1)->IsSelected())) return 1;
    return 0;
}

// Adds a vertex at p to one end of an open shape. A selected end vertex names the end, the first
// winning if both are selected. If the shape as a whole is selected, the end nearer to p is taken.
int ShapeByFrame::ExtendFromEndPoint(EditSettings& ed, IPoint p) {
    if (IsClosedShape() || OnlySelectedRefuses(ed, *this)) return 0;
    const int n = GetVertexCount();
    if (n == 0) return 0;
    // Squared distance in view pixels between a vertex and p. Squares suffice for comparing two
    // distances, so no root is taken.
    auto dist2 = [&](const CVertexByFrame* v) {
        const double x = v->m_x * ed.zoom + ed.origin.x + m_fX * ed.zoom - p.x;
        const double y = v->m_y * ed.zoom + ed.origin.y + m_fY * ed.zoom - p.y;
        return x * x + y * y;
    };
    if (IsSelected()) {
        // On a tie the comparison is false and the vertex goes to the start. Squared distances of
        // 400 from the first vertex and 100 from the last give atEnd true.
        const bool atEnd = dist2(GetVertex(0)) > dist2(GetVertex(n - 1));
        AddVertexAtEndAt(atEnd ? 1 : 0, p, ed.origin, ed.zoom, ed);
    } else if (GetVertex(0)->IsSelected()) {
        AddVertexAtEndAt(0, p, ed.origin, ed.zoom, ed);
    } else if (GetVertex(n - 1)->IsSelected()) {
        AddVertexAtEndAt(1, p, ed.origin, ed.zoom, ed);
    } else {
        return 0;
    }
    return 1;
}

int ShapeByFrame::DeletePointAt(EditSettings& ed, IPoint p) {
    if (OnlySelectedRefuses(ed, *this)) return 0;
    const int i = FindVertexIndexAt(p, ed.origin, ed.zoom, ed.handleSize);
    if (i < 0) return 0;
    const int n = GetVertexCount();
    // A closed shape keeps at least three points and an open one at least two, so a triangle or a
    // single line refuses with a warning. DeleteSelectedPoints keeps to the same minimum.
    if (!(IsClosedShape() ? n > 3 : n > 2)) {
        platform::GetHost().Warning("Point cannot be deleted.");
        return 0;
    }
    CVertexByFrame* v = GetVertex(i);
    // The point is selected before the deletion, so the sink's DeletePoint finds it selected. If
    // there is no sink or it declines, the vertex is removed by index.
    RunSelectCommand(ed, this, v, false);
    // Without the frame-range command: this state only.
    if (!ed.pointEdits || !ed.pointEdits->DeletePoint(*this, *v)) RemoveVertexAtIndex(i, ed.pointEdits);
    return 1;
}

// Removes a control point by turning its spline vertex back into a line vertex; the vertex itself
// stays.
int ShapeByFrame::RemoveControlAt(EditSettings& ed, IPoint p, CFunMovie* movie) {
    if (OnlySelectedRefuses(ed, *this)) return 0;
    const int i = FindControlIndexAt(p, ed.origin, ed.zoom, ed.handleSize);
    if (i < 0) return 0;
    ToggleVertexKind(GetVertex(i)->GetParent(), movie, ed.pointEdits);
    return 1;
}

// Deletes selected vertices down to the minimum of three for a closed shape and two for an open
// one. allDeleted is set to 0 when a point has to stay and is not otherwise written, so the caller
// must set it to 1 first. A closed shape with five selected points loses two and keeps three.
int ShapeByFrame::DeleteSelectedPoints(EditSettings& ed, int* allDeleted) {
    // Walking from the end keeps the indices still to come valid, because a removal shifts the
    // later vertices alone. The count is read again before each deletion, since it shrinks on the
    // way.
    for (int i = GetVertexCount() - 1; i >= 0; --i) {
        CVertexByFrame* v = GetVertex(i);
        if (!v || !v->IsSelected()) continue;
        const int n = GetVertexCount();
        if (IsClosedShape() ? n <= 3 : n < 3) {
            if (allDeleted) *allDeleted = 0;
            continue;
        }
        RemoveVertexAtIndex(i, ed.pointEdits);
    }
    return 1;
}

// Makes line vertices out of splines whose control point is selected. The vertex is fetched by
// index in each round, since a toggle can replace vertex objects.
void ShapeByFrame::DeleteSelectedControls(EditSettings& ed, CFunMovie* movie) {
    for (int i = GetVertexCount() - 1; i >= 0; --i) {
        CVertexByFrame* v = GetVertex(i);
        if (v && v->IsSpline() && v->IsControlSelected()) ToggleVertexKind(v->GetParent(), movie, ed.pointEdits);
    }
}

// Starts or continues a drag from the saved state; an index of -1 means that no point is held.
void ShapeByFrame::ForwardStartDrag(const ShapeByFrame* saved, int index, int dx, int dy, float zoom, bool control) {
    if (index == -1 || !saved) return;
    if (control) MoveControlFromState(saved, index, dx, dy, zoom);
    else MoveVertexFromState(saved, index, dx, dy, zoom);
}

// Changes the first vertex that uses oldVp over to newVp and stops there. The call does nothing if
// this state belongs to another shape parent.
void ShapeByFrame::ReplacePointParent(CShapeParent* shape, CVertexParent* oldVp, CVertexParent* newVp,
                                      PointEditSink* edits) {
    if (shape != m_pShapeParent || !newVp) return;
    const int n = GetVertexCount();
    for (int i = 0; i < n; ++i) {
        CVertexByFrame* v = GetVertex(i);
        if (v->GetParent() != oldVp) continue;
        // The midpoint between the previous vertex and this one is passed on as the control
        // position; from (0, 0) to (10, 20) it is (5, 10). The first vertex takes the last as its
        // predecessor.
        const CVertexByFrame* prev = GetVertex(i == 0 ? n - 1 : i - 1);
        const float cx = (prev->m_x + v->m_x) / 2.0f, cy = (prev->m_y + v->m_y) / 2.0f;
        ReplaceVertexWithKindOf(i, newVp, cx, cy, edits);
        return;
    }
}

// Moves this frame state to another shape parent and ties its vertices to that parent's vertex
// parents by index. Extra vertex parents are allowed. With too few, nothing is changed, so a state
// is not left split between two parents on that account.
void ShapeByFrame::RebindPointParents(CShapeParent* oldParent, CShapeParent* newParent, PointEditSink* edits) {
    if (oldParent != m_pShapeParent || !newParent) return;
    const int n = GetVertexCount();
    if (n > newParent->GetVertexParentCount()) return;
    for (int i = 0; i < n; ++i) {
        CVertexByFrame* v = GetVertex(i);
        CVertexParent* q = newParent->GetVertexParent(i);
        CVertexParent* s = v->GetParent();
        if (!q) continue;
        // A vertex object must match its parent in kind. Where line meets spline the object is
        // replaced, with the midpoint to its predecessor as control position; otherwise the
        // reference alone is exchanged.
        if ((q->IsSpline() != 0) != (v->IsSpline() != 0)) {
            const CVertexByFrame* prev = GetVertex(i == 0 ? n - 1 : i - 1);
            ReplaceVertexWithKindOf(i, q, (prev->m_x + v->m_x) * 0.5f, (prev->m_y + v->m_y) * 0.5f, edits);
        } else {
            // The new reference is added before the old one is released. If both are the same
            // object, its count then cannot drop to zero in between.
            q->AddRef();
            if (s) s->Release();
            v->SetParent(q);
        }
    }
    SetShapeParent(newParent);
}

// ============================================================================
// Selection queries, marks and enabling
// ============================================================================

int ShapeByFrame::QuerySymbolKinds(int* buttonFlag, int* otherFlag) const {
    // A shape that is not a candidate returns 1 and so has no say. 0 reports a candidate that is
    // not a symbol, and for symbols one of the two flags tells buttons from the rest.
    if (!IsCandidate()) return 1;
    if (!IsSymbolStateB()) return 0;
    if (IsButtonState()) {
        if (buttonFlag) *buttonFlag = 1;
    } else if (otherFlag) {
        *otherFlag = 1;
    }
    return 1;
}

// This group answers per shape so that results can be combined with a logical and: 0 comes from a
// candidate that breaks the rule, while shapes that are not candidates give 1. An empty selection
// thus passes each test.
int ShapeByFrame::AllSelectedAreButtons() const { return IsCandidate() && !IsButtonState() ? 0 : 1; }
int ShapeByFrame::AllSelectedAreSpriteLike() const { return IsCandidate() && !IsSpriteLikeState() ? 0 : 1; }
int ShapeByFrame::AllSelectedAreTexts() const { return IsCandidate() && !IsTextState() ? 0 : 1; }
int ShapeByFrame::AllSelectedAreTextFields() const { return IsCandidate() && !IsTextFieldState() ? 0 : 1; }
int ShapeByFrame::NoSelectedTextField() const { return IsCandidate() && IsTextFieldState() ? 0 : 1; }

// Counts candidates that have a gradient, with 0 for a candidate without one. The counter is added
// to and not reset, so the caller starts it at zero.
int ShapeByFrame::CountSelectedWithGradient(int* counter) const {
    if (!IsCandidate()) return 1;
    if (!GetGradient()) return 0;
    if (counter) ++*counter;
    return 1;
}

int ShapeByFrame::CountSelectedWithBitmap(int* counter) const {
    if (!IsCandidate()) return 1;
    if (!m_pShapeParent || !m_pShapeParent->GetShapeBitmap()) return 0;
    if (counter) ++*counter;
    return 1;
}

namespace {
// Lets the first matching shape through and refuses the second. The caller clears flag once and
// passes it to several shapes: the first match sets it and gives 1, the next finds it set and
// gives 0. Flag still 0 at the end means no match.
int SingleOf(bool candidateOfKind, int* flag) {
    if (!candidateOfKind || !flag) return 1;
    if (*flag) return 0;
    *flag = 1;
    return 1;
}
}  // namespace

int ShapeByFrame::SingleSelectedSymbol(int* flag) const { return SingleOf(IsCandidate() && IsSymbolStateB(), flag); }
int ShapeByFrame::SingleSelectedFlagged(int* flag) const { return SingleOf(IsCandidate() && m_nTreeState, flag); }
int ShapeByFrame::SingleSelected(int* flag) const { return SingleOf(IsCandidate() != 0, flag); }
int ShapeByFrame::SingleSelectedSpriteLike(int* flag) const {
    return SingleOf(IsCandidate() && IsSpriteLikeState(), flag);
}
int ShapeByFrame::SingleSelectedSymbolShape(int* flag) const {
    return SingleOf(IsCandidate() && IsNonTextState(), flag);
}
int ShapeByFrame::SingleSelectedTextContainer(int* flag) const {
    return SingleOf(IsCandidate() && IsTextState() && IsContainerState(), flag);
}

// Works like SingleOf, with ed.pickedParent as the flag. It has to be null at the start, and after
// a 0 it still holds the first button's parent.
int ShapeByFrame::PickSingleButton(EditSettings& ed) const {
    if (!IsCandidate() || !IsButtonState()) return 1;
    if (ed.pickedParent) return 0;
    ed.pickedParent = m_pShapeParent;
    return 1;
}

int ShapeByFrame::PickSingleSpriteLike(EditSettings& ed) const {
    if (!IsCandidate() || !IsSpriteLikeState()) return 1;
    if (ed.pickedParent) return 0;
    ed.pickedParent = m_pShapeParent;
    return 1;
}

ShapeByFrame* ShapeByFrame::ReturnIfCandidateWithBitmap() {
    return IsCandidate() && m_pShapeParent && m_pShapeParent->GetShapeBitmap() ? this : nullptr;
}

// Leaves a flag that is already set alone, so a hit in an earlier shape survives.
void ShapeByFrame::FlagIfOwnParent(const CShapeParent* p, int* flag) const {
    if (flag && !*flag && m_pShapeParent == p) *flag = 1;
}

int ShapeByFrame::IsParentKind(int kind) const { return m_pShapeParent && m_pShapeParent->m_nListKind == kind; }

int ShapeByFrame::MarkParentForConversion(int* flag) {
    if (!m_pShapeParent) return 0;
    // The old mark is cleared before the tests, so a parent that does not qualify this time is not
    // left marked from an earlier run.
    m_pShapeParent->m_bMark = 0;
    if (!IsNonTextState()) return 0;
    if (IsCandidate() && (GetGradient() || m_pShapeParent->GetShapeBitmap())) {
        m_pShapeParent->m_bMark = 1;
        if (flag) *flag = 1;
    }
    return 1;
}

// Appends the parent of a selected shape to the list in the settings and marks it. *count, and not
// the size of the list, says how many entries are valid, since the list grows here but does not
// shrink. With count 3 and size 3 it is resized to 4, slot 3 is filled and count becomes 4.
int ShapeByFrame::CollectSelectedParent(EditSettings& ed, int* count) {
    if (!IsSelected() || !m_pShapeParent || !count || *count < 0) return 0;
    auto& list = ed.collectedParents;
    if (static_cast<std::size_t>(*count) >= list.size()) list.resize(static_cast<std::size_t>(*count) + 1, nullptr);
    list[static_cast<std::size_t>(*count)] = m_pShapeParent;
    ++*count;
    m_pShapeParent->m_bMark = 1;
    return 1;
}

// Keeps the minimum over the calls, so level must start above any level that may occur.
void ShapeByFrame::LowestMarkedLevel(int* level) const {
    if (level && m_pShapeParent && m_pShapeParent->m_bMark && m_pShapeParent->m_nLevel < *level)
        *level = m_pShapeParent->m_nLevel;
}

// Keeps the maximum and returns 1 when it rose. An equal level returns 0.
int ShapeByFrame::RaiseToLevel(int* level) const {
    if (!level || !m_pShapeParent || m_pShapeParent->m_nLevel <= *level) return 0;
    *level = m_pShapeParent->m_nLevel;
    return 1;
}

void ShapeByFrame::GetLevelInto(int* level) const {
    if (level && m_pShapeParent) *level = m_pShapeParent->m_nLevel;
}

// The selection is read before it is dropped. With keep set, it survives as m_bSelectedAll on the
// parent.
int ShapeByFrame::DeselectAll(int keep) {
    const int was = IsSelected();
    Deselect();
    if (keep && was && m_pShapeParent) m_pShapeParent->m_bSelectedAll = 1;
    return 1;
}

// The test for null matters when p is null too, because the two pointers then compare equal.
int ShapeByFrame::DisableIfParent(const CShapeParent* p) {
    if (m_pShapeParent != p || !m_pShapeParent) return 0;
    m_pShapeParent->m_bEnabled = 0;
    return 1;
}

int ShapeByFrame::EnableShape() {
    if (!m_pShapeParent) return 0;
    m_pShapeParent->m_bEnabled = 1;
    return 1;
}

int ShapeByFrame::DisableIfSelected() {
    if (!IsSelected() || !m_pShapeParent) return 0;
    m_pShapeParent->m_bEnabled = 0;
    Deselect();
    return 1;
}

// ============================================================================
// Settings forwarded to the parent, changes of kind
// ============================================================================

int ShapeByFrame::SetParentBlendMode(int mode) {
    if (!IsCandidate()) return 0;
    m_pShapeParent->SetBlendMode(mode);
    return 1;
}

int ShapeByFrame::SetParentMaskDepth(int depth) {
    if (!IsCandidate()) return 0;
    m_pShapeParent->SetMaskDepth(depth);
    return 1;
}

// For the four kinds tested first there is nothing to do and the result is 1; 0 is left for shapes
// that are not candidates. CloseOutline, SetNmValue and ClearNmValue use the same convention.
int ShapeByFrame::OpenOutline() {
    if (IsSwfState() || IsFlvSpriteState() || IsSpriteLikeState() || IsComponentState()) return 1;
    if (!IsCandidate()) return 0;
    OpenShape();
    return 1;
}

int ShapeByFrame::CloseOutline() {
    if (IsSwfState() || IsFlvSpriteState() || IsSpriteLikeState() || IsComponentState()) return 1;
    if (!IsCandidate()) return 0;
    // Two points or fewer enclose no area, so the shape stays open, and the result says whether it
    // is editable.
    if (GetVertexCount() <= 2) return IsEditable();
    CloseShape();
    ClearOutlineBody();
    return 1;
}

int ShapeByFrame::ClearNmValue() {
    if (IsSwfState() || IsFlvSpriteState() || IsSpriteLikeState() || IsComponentState()) return 1;
    if (!IsCandidate() || IsSymbolStateB()) return 0;
    m_pShapeParent->SetSmoothMotion(0);
    return 1;
}

int ShapeByFrame::SetNmValue() {
    if (IsSwfState() || IsFlvSpriteState() || IsSpriteLikeState() || IsComponentState()) return 1;
    if (!IsCandidate() || IsSymbolStateB()) return 0;
    m_pShapeParent->SetSmoothMotion(1);
    // ClearNmValue has no such step: the outline body is dropped when the value is switched on and
    // not when it is switched off.
    ClearOutlineBody();
    return 1;
}

// Refused for a shape that is masked itself. Becoming a mask sets depth 1 and switches the shadow
// off; RemoveMask sets the depth to -1 and does not bring the shadow back.
int ShapeByFrame::MakeMask() {
    if (IsSwfState() || IsComponentState() || IsMasked()) return 0;
    if (!IsCandidate()) return 0;
    m_pShapeParent->SetIsMask(1);
    m_pShapeParent->SetMaskDepth(1);
    m_pShapeParent->SetShadow(false);
    return 1;
}

int ShapeByFrame::RemoveMask() {
    if (!IsCandidate()) return 0;
    m_pShapeParent->SetIsMask(0);
    m_pShapeParent->SetMaskDepth(-1);
    return 1;
}

void ShapeByFrame::ToggleButtonKind(const EditSettings& ed) {
    if (!IsCandidate() || !IsSymbolStateB()) return;
    if (m_pShapeParent->m_bButton) {
        SetBtFlag(0);
        return;
    }
    // This test comes after the branch that switches off, so an existing button can still be
    // turned back while a button state is being edited.
    if (ed.editingButtonState) {
        platform::GetHost().Warning("Cannot have a button within a button state.");
        return;
    }
    SetBtFlag(1);
    m_pShapeParent->RemoveAllMotionScripts();
    m_pShapeParent->RemoveAll3dEffects();
}

// Strips the effects from a candidate's parent, mask and shadow included. The parent is shared by
// the frame states of the shape, so the change is not limited to this frame.
int ShapeByFrame::RemoveAllEffects(int* flag) {
    if (!IsCandidate()) return 0;
    CShapeParent* p = m_pShapeParent;
    // Has to run before the deletions, since the counts are gone afterwards. The flag tells the
    // caller that there was something to lose.
    if (flag && (p->HasShadow() || p->GetEffectCount() || p->GetSpinRotateCount() || p->GetMotionScriptCount() ||
                 p->Get3dEffectCount() || p->GetFilterCount()))
        *flag = 1;
    p->DeleteAll3dEffects();
    p->DeleteAllFilters();
    p->DeleteAllMotionScripts();
    p->DeleteAllTransitions();
    p->DeleteAllSpinRotates();
    p->m_bShadow = 0;
    p->SetIsMask(0);
    return 1;
}

// Clears a selected shape's effects much as RemoveAllEffects does, but also deletes its actions
// and leaves its mask setting alone.
void ShapeByFrame::PrepareForButton(int* flag) {
    if (!IsSelected() || !m_pShapeParent) return;
    CShapeParent* p = m_pShapeParent;
    if (flag && (p->HasShadow() || p->GetEffectCount() || p->GetSpinRotateCount() || p->GetMotionScriptCount() ||
                 p->Get3dEffectCount() || p->GetFilterCount()))
        *flag = 1;
    p->DeleteAllTransitions();
    p->DeleteAllSpinRotates();
    p->DeleteAllMotionScripts();
    p->DeleteAll3dEffects();
    p->DeleteAllFilters();
    p->SetShadow(false);
    p->DeleteAllActions();
}

// Applies three values and an offset to shapes whose parent was marked earlier, or regardless of
// the mark when force is set. The scale of 1 passes the offset on unscaled.
void ShapeByFrame::ApplyParentOption(int force, int a, int b, int c, int dx, int dy) {
    if (!force && !(m_pShapeParent && m_pShapeParent->m_bMark)) return;
    ApplyThreeValueSettings(a, b, c);
    MoveByScaledInt(dx, dy, 1.0f);
}

// ============================================================================
// Listing, ordering and the score
// ============================================================================

int ShapeByFrame::GetBitmapIndex(const ShapeDocLists& lists) const {
    CShapeBitmap* b = m_pShapeParent ? m_pShapeParent->GetShapeBitmap() : nullptr;
    if (!b) return 0;
    return lists.FindBitmapIndex(b, true);
}

// Selects a vertex and carries the current frame's selection on to the first frame or to the last.
// Vertices in different frames are matched through their shared vertex parents, with m_bMark on
// the parents as the carrier. Other vertices selected in the current frame are carried along.
void SelectVertexRange(CVertexByFrame* vertex, bool control, const std::vector<std::vector<ShapeByFrame*>>& frames,
                       int current, bool toFirst) {
    if (!vertex || current < 0 || current >= static_cast<int>(frames.size())) return;
    if (control) vertex->SelectControl();
    else vertex->Select();
    // Clear the marks of every vertex parent met, then mark the selection of
    // the current frame.
    for (const auto& f : frames)
        for (ShapeByFrame* s : f)
            for (int i = 0; s && i < s->GetVertexCount(); ++i)
                if (CVertexParent* vp = s->GetVertex(i)->GetParent()) vp->m_bMark = 0;
    for (ShapeByFrame* s : frames[static_cast<std::size_t>(current)]) {
        if (!s) continue;
        if (control) s->MarkSelectedControlParents();
        else s->MarkActivePointParents();
    }
    // The old selection is dropped in all frames after the marks are set, since marking reads it.
    // Vertices and control points are separate, so the type not asked for keeps its selection.
    for (const auto& f : frames)
        for (ShapeByFrame* s : f) {
            if (!s) continue;
            if (control) s->DeselectAllControls();
            else s->DeselectVertices();
        }
    // Both ends are included. With five frames and current 2, toFirst covers frames 0 to 2 and
    // otherwise 2 to 4 are covered. Frames outside the range stay deselected.
    const int from = toFirst ? 0 : current;
    const int to = toFirst ? current : static_cast<int>(frames.size()) - 1;
    for (int k = from; k <= to; ++k)
        for (ShapeByFrame* s : frames[static_cast<std::size_t>(k)]) {
            if (!s) continue;
            if (control) s->SelectMarkedControls();
            else s->SelectMarkedPoints();
        }
}

void ShapeByFrame::CountParentUses(const CShapeParent* p, int* count) const {
    if (count && p && m_pShapeParent == p) ++*count;
}

// Adds the number of vertices that use vp to the count without resetting it, so uses can be summed
// over several frame states.
void ShapeByFrame::CountPointParentUses(const CVertexParent* vp, int* count) const {
    if (!count) return;
    for (int i = 0; i < GetVertexCount(); ++i)
        if (GetVertex(i)->GetParent() == vp) ++*count;
}

// The null test on the argument keeps a shape without a bitmap from matching a null one. UsesFont
// and UsesSound guard in the same way.
int ShapeByFrame::UsesBitmap(int* flag, const CShapeBitmap* bitmap) const {
    if (!m_pShapeParent || !bitmap || m_pShapeParent->GetShapeBitmap() != bitmap) return 0;
    if (flag) *flag = 1;
    return 1;
}

int ShapeByFrame::UsesFont(int* flag, const CShapeFont* font) const {
    if (!m_pShapeParent || !font || m_pShapeParent->GetFont() != font) return 0;
    if (flag) *flag = 1;
    return 1;
}

int ShapeByFrame::UsesSound(int* flag, const CSwfSound* sound) const {
    if (!m_pShapeParent || !sound) return 0;
    if (m_pShapeParent->GetSound1() != sound && m_pShapeParent->GetSound2() != sound &&
        m_pShapeParent->GetSound3() != sound)
        return 0;
    if (flag) *flag = 1;
    return 1;
}

// Appends without looking for duplicates: a sound set in two of the three slots is added twice,
// and objects shared by shapes recur. The lists are not cleared, so results build up over several
// calls.
void ShapeByFrame::ListUsedObjects(std::vector<CShapeBitmap*>& bitmaps, std::vector<CSwfSound*>& sounds,
                                   std::vector<CShapeFont*>& fonts, std::vector<CGlyphHolder*>& holders) const {
    const CShapeParent* p = m_pShapeParent;
    if (!p) return;
    if (CShapeBitmap* b = p->GetShapeBitmap()) bitmaps.push_back(b);
    for (CSwfSound* snd : {p->GetSound1(), p->GetSound2(), p->GetSound3()})
        if (snd) sounds.push_back(snd);
    if (CShapeFont* f = p->GetFont()) fonts.push_back(f);
    for (CGlyphHolder* h : {p->GetDefinitionHolder(), p->GetOverHolder(), p->GetDownHolder()})
        if (h) holders.push_back(h);
}

// Ensures that this shape's parent stands somewhere after other in the list. One that is missing
// is inserted right behind other, or at the front if other is null. If other is not in the list,
// nothing changes.
void ShapeByFrame::MoveParentAfter(std::vector<CShapeParent*>& list, CShapeParent* other) const {
    CShapeParent* p = m_pShapeParent;
    if (!p) return;
    auto pos = std::find(list.begin(), list.end(), p);
    const bool present = pos != list.end();
    if (!other) {
        if (!present) list.insert(list.begin(), p);
        return;
    }
    auto q = std::find(list.begin(), list.end(), other);
    if (q == list.end()) return;
    // Positions are kept as offsets because an insertion can invalidate iterators.
    const auto k = q - list.begin();
    if (!present) {
        list.insert(list.begin() + k + 1, p);
        return;
    }
    const auto i = pos - list.begin();
    // Rotating moves the parent behind other and keeps the order of the rest: in P, A, Q, B with i
    // 0 and k 2 the result is A, Q, P, B. A parent already behind other stays put.
    if (i < k) std::rotate(list.begin() + i, list.begin() + i + 1, list.begin() + k + 1);
}

void ShapeByFrame::DumpBufferState(std::string& out, int index, const CShapeParent* p, int bufferFlag) const {
    if (m_pShapeParent != p) return;
    if (bufferFlag) out += "      BufferShape  -- 1\n";
    else out += "      ModFrame " + std::to_string(index) + " -- 1\n";
}

void ShapeByFrame::DumpPointParentState(std::string& out, int index, const CVertexParent* vp) const {
    for (int i = 0; i < GetVertexCount(); ++i)
        if (GetVertex(i)->GetParent() == vp) out += "      ModFrame " + std::to_string(index) + " -- 1\n";
}

// Enters a parent's sound and action codes in the rows of the score, starting at row first. A
// parent already marked is skipped, so the marks must be cleared before a new score is built.
void PlaceOnScore(std::vector<ScoreRow>& rows, int first, double frameRate, CShapeParent* parent,
                  const ScoreContribution& what) {
    if (!parent || parent->m_bMark || first < 0 || first >= static_cast<int>(rows.size())) return;
    const int n = static_cast<int>(rows.size());
    if (what.playTime > 0.0) {
        parent->m_bMark = 1;
        auto timeAfter = [&](int /*row*/, int frames) {
            // A rate below 1 gives a time of zero, which also avoids dividing by zero. The play
            // time then does not end the sound, and it runs on to a row with endsSound or to the
            // last row.
            return frameRate < 1.0 ? 0.0 : static_cast<double>(frames) / frameRate;
        };
        // A cell that is free in every row the sound covers.
        int c = 0;
        int frames = 0;
        for (int r = first; r < n && c < ScoreRow::kCells; ++r) {
            if (timeAfter(r, frames) > what.playTime) break;
            while (c < ScoreRow::kCells && rows[static_cast<std::size_t>(r)].code[c] != 0) ++c;
            frames += std::max(rows[static_cast<std::size_t>(r)].framesInRow, 1);
        }
        if (c < ScoreRow::kCells) {
            frames = 0;
            for (int r = first; r < n; ++r) {
                ScoreRow& row = rows[static_cast<std::size_t>(r)];
                // A row that ends sounds stops the entry before it is written. The starting row is
                // exempt, so a sound can begin in such a row.
                if (r > first && row.endsSound) break;
                // Elapsed time is compared at the start of each row. At 10 frames per second with
                // 10 frames in a row, a sound of 2.5 seconds fills the rows starting at 0, 1 and 2
                // seconds and stops at 3.
                if (timeAfter(r, frames) > what.playTime) break;
                // Code 1 marks the row where the sound starts and 2 the rows it continues through.
                row.code[c] = (r == first) ? 1 : 2;
                row.parent[c] = parent;
                // A row counts for at least one frame, so elapsed time also advances over rows
                // without frames.
                frames += std::max(row.framesInRow, 1);
            }
        }
    }
    ScoreRow& start = rows[static_cast<std::size_t>(first)];
    // Action codes go into the starting row alone, one free cell for each. They come after the
    // sound, so they take cells that it left free.
    for (int code : what.actionCodes) {
        int c = 0;
        while (c < ScoreRow::kCells && start.code[c] != 0) ++c;
        if (c >= ScoreRow::kCells) c = 0;  // all taken: the first cell is overwritten
        start.code[c] = code;
        start.parent[c] = parent;
    }
}

}  // namespace glim
