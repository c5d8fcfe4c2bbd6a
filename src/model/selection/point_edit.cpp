// Point edits of the point tools: moving the selected points, adding, bending
// and deleting points, changing a vertex between straight and curved, and
// binding a state's vertices to other vertex parents.

#include <algorithm>

#include "base/host/host.h"
#include "kinds/vertex/vertex_shape.h"
#include "model/selection/edit_settings.h"
#include "model/selection/point_selection.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"
#include "model/shape/vertex.h"

namespace glim {

int ShapeByFrame::MoveSelectedPoints(EditSettings& ed, const ShapeByFrame* saved, float dx, float dy) {
    if (PlaysOwnMovie()) return 1;
    if (!saved || !IsEditable()) return 0;
    const int n = std::min(GetVertexCount(), saved->GetVertexCount());
    for (int j = 0; j < n; ++j) {
        CVertexByFrame* v = GetVertex(j);
        const CVertexByFrame* r = saved->GetVertex(j);
        if (v->IsSelected()) {
            v->m_x = r->m_x + dx;
            v->m_y = r->m_y + dy;
            selection::NotePointEdited(ed, *this, v->m_x, v->m_y);
        }
        if (v->IsControlSelected() && r->IsSpline()) {
            v->SetControlX(r->GetControlX() + dx);
            v->SetControlY(r->GetControlY() + dy);
            selection::NotePointEdited(ed, *this, v->GetControlX(), v->GetControlY());
        }
    }
    return 1;
}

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
    CVertexParent* nvp = vp->ConvertKind();
    if (!nvp) return;
    ConvertVertexOfParent(vp, nvp);
    m_pShapeParent->ReplaceVertexParent(vp, nvp);
}

int ShapeByFrame::AddPointOnOutline(EditSettings& ed, IPoint p, IPoint origin, float zoom) {
    if (selection::OnlySelectedRefuses(ed, *this)) return 0;
    const int i = HitTestOutlineAt(p, origin, zoom);
    if (i < 0) return 0;
    InsertVertexOnSegmentAt(i, p, origin, zoom);
    ed.addedShapeParent = m_pShapeParent;
    CVertexByFrame* v = GetVertex(i);
    ed.addedVertexParent = v ? v->GetParent() : nullptr;
    return 1;
}

int ShapeByFrame::BendSegmentAt(EditSettings& ed, IPoint p, CFunMovie* movie) {
    if (selection::OnlySelectedRefuses(ed, *this)) return 0;
    const int i = HitTestOutlineAt(p, ed.origin, ed.zoom);
    if (i < 0) return 0;
    CVertexByFrame* v = GetVertex(i);
    if (!v || v->IsSpline()) return 0;
    ToggleVertexKind(v->GetParent(), movie, ed.pointEdits);
    v = GetVertex(i);  // the toggle replaced the object
    if (!v || !v->IsSpline()) return 0;
    v->SetControlX((p.x - ed.origin.x) / ed.zoom - m_fX);
    v->SetControlY((p.y - ed.origin.y) / ed.zoom - m_fY);
    return 1;
}

int ShapeByFrame::CanExtendFromEndPoint(const EditSettings& ed) const {
    if (IsClosedShape() || selection::OnlySelectedRefuses(ed, *this)) return 0;
    const int n = GetVertexCount();
    if (IsSelected()) return 1;
    if (n > 0 && (GetVertex(0)->IsSelected() || GetVertex(n - 1)->IsSelected())) return 1;
    return 0;
}

int ShapeByFrame::ExtendFromEndPoint(EditSettings& ed, IPoint p) {
    if (IsClosedShape() || selection::OnlySelectedRefuses(ed, *this)) return 0;
    const int n = GetVertexCount();
    if (n == 0) return 0;
    auto dist2 = [&](const CVertexByFrame* v) {
        const double x = v->m_x * ed.zoom + ed.origin.x + m_fX * ed.zoom - p.x;
        const double y = v->m_y * ed.zoom + ed.origin.y + m_fY * ed.zoom - p.y;
        return x * x + y * y;
    };
    if (IsSelected()) {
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
    if (selection::OnlySelectedRefuses(ed, *this)) return 0;
    const int i = FindVertexIndexAt(p, ed.origin, ed.zoom, ed.handleSize);
    if (i < 0) return 0;
    const int n = GetVertexCount();
    if (!(IsClosedShape() ? n > 3 : n > 2)) {
        platform::GetHost().Warning("Point cannot be deleted.");
        return 0;
    }
    CVertexByFrame* v = GetVertex(i);
    selection::RunSelectCommand(ed, this, v, false);
    // Without the frame-range command: this state only.
    if (!ed.pointEdits || !ed.pointEdits->DeletePoint(*this, *v)) RemoveVertexAtIndex(i, ed.pointEdits);
    return 1;
}

int ShapeByFrame::RemoveControlAt(EditSettings& ed, IPoint p, CFunMovie* movie) {
    if (selection::OnlySelectedRefuses(ed, *this)) return 0;
    const int i = FindControlIndexAt(p, ed.origin, ed.zoom, ed.handleSize);
    if (i < 0) return 0;
    ToggleVertexKind(GetVertex(i)->GetParent(), movie, ed.pointEdits);
    return 1;
}

int ShapeByFrame::DeleteSelectedPoints(EditSettings& ed, int* allDeleted) {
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

void ShapeByFrame::DeleteSelectedControls(EditSettings& ed, CFunMovie* movie) {
    for (int i = GetVertexCount() - 1; i >= 0; --i) {
        CVertexByFrame* v = GetVertex(i);
        if (v && v->IsSpline() && v->IsControlSelected()) ToggleVertexKind(v->GetParent(), movie, ed.pointEdits);
    }
}

void ShapeByFrame::ForwardStartDrag(const ShapeByFrame* saved, int index, int dx, int dy, float zoom, bool control) {
    if (index == -1 || !saved) return;
    if (control) MoveControlFromState(saved, index, dx, dy, zoom);
    else MoveVertexFromState(saved, index, dx, dy, zoom);
}

void ShapeByFrame::ReplacePointParent(CShapeParent* shape, CVertexParent* oldVp, CVertexParent* newVp,
                                      PointEditSink* edits) {
    if (shape != m_pShapeParent || !newVp) return;
    const int n = GetVertexCount();
    for (int i = 0; i < n; ++i) {
        CVertexByFrame* v = GetVertex(i);
        if (v->GetParent() != oldVp) continue;
        const CVertexByFrame* prev = GetVertex(i == 0 ? n - 1 : i - 1);
        const float cx = (prev->m_x + v->m_x) / 2.0f, cy = (prev->m_y + v->m_y) / 2.0f;
        ReplaceVertexWithKindOf(i, newVp, cx, cy, edits);
        return;
    }
}

void ShapeByFrame::RebindPointParents(CShapeParent* oldParent, CShapeParent* newParent, PointEditSink* edits) {
    if (oldParent != m_pShapeParent || !newParent) return;
    const int n = GetVertexCount();
    if (n > newParent->GetVertexParentCount()) return;
    for (int i = 0; i < n; ++i) {
        CVertexByFrame* v = GetVertex(i);
        CVertexParent* q = newParent->GetVertexParent(i);
        CVertexParent* s = v->GetParent();
        if (!q) continue;
        if ((q->IsSpline() != 0) != (v->IsSpline() != 0)) {
            const CVertexByFrame* prev = GetVertex(i == 0 ? n - 1 : i - 1);
            ReplaceVertexWithKindOf(i, q, (prev->m_x + v->m_x) * 0.5f, (prev->m_y + v->m_y) * 0.5f, edits);
        } else {
            q->AddRef();
            if (s) s->Release();
            v->SetParent(q);
        }
    }
    SetShapeParent(newParent);
}

}  // namespace glim
