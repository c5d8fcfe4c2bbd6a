// Bounds, forwarding and moves of a key frame's shapes.

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"
#include "model/shape/vertex.h"

namespace glim {

namespace {

ShapeSymbol* SymbolOf(ShapeByFrame* s) { return s ? s->Symbol() : nullptr; }

void ResetSymbolMarks(CKeyFrame& kf) {
    for (int i = 0; i < kf.GetShapeCount(); ++i) {
        if (ShapeSymbol* symbol = SymbolOf(kf.GetShape(i))) symbol->ResetSymbolChangeMark();
    }
}

// Merges the integer bounds of the shapes that pass the test.
template <class Pred>
int MergeBounds(const CKeyFrame& kf, RectI& r, PointI origin, Pred pass) {
    r = {5000, 5000, -5000, -5000};
    int any = 0;
    for (int i = 0; i < kf.GetShapeCount(); ++i) {
        ShapeByFrame* s = kf.GetShape(i);
        if (!s || !pass(*s)) continue;
        RectI b;
        s->GetBoundsRect(b, PointF{static_cast<float>(origin.x), static_cast<float>(origin.y)});
        r.left = std::min(r.left, b.left);
        r.top = std::min(r.top, b.top);
        r.right = std::max(r.right, b.right);
        r.bottom = std::max(r.bottom, b.bottom);
        any = 1;
    }
    return any;
}

bool SelectedEditable(const ShapeByFrame& s) { return s.IsSelected() && s.CanEdit(); }

}  // namespace

int CKeyFrame::GetShapesBounds(RectI& r, PointI origin) const {
    return MergeBounds(*this, r, origin, [](const ShapeByFrame&) { return true; });
}

int CKeyFrame::GetSelectionBounds(RectI& r, PointI origin) const {
    return MergeBounds(*this, r, origin, SelectedEditable);
}

int CKeyFrame::GetMarkedShapesBounds(RectI& r, PointI origin) const {
    return MergeBounds(*this, r, origin,
                       [](const ShapeByFrame& s) { return s.GetShapeParent() && s.GetShapeParent()->m_bMark; });
}

int CKeyFrame::GetSelectionBoundsF(FrameBounds& b, PointI origin) const {
    b = FrameBounds{};
    int any = 0;
    for (int i = 0; i < GetShapeCount(); ++i) {
        ShapeByFrame* s = GetShape(i);
        if (!s || !SelectedEditable(*s)) continue;
        float l = 0.0f, t = 0.0f, r = 0.0f, btm = 0.0f;
        s->GetBounds(l, t, r, btm, PointF{static_cast<float>(origin.x), static_cast<float>(origin.y)});
        b.left = std::min(b.left, l);
        b.top = std::min(b.top, t);
        b.right = std::max(b.right, r);
        b.bottom = std::max(b.bottom, btm);
        any = 1;
    }
    return any;
}

int CKeyFrame::GetSelectedPointBoundsF(FrameBounds& b, PointI origin, float zoom) const {
    b = FrameBounds{};
    int any = 0;
    for (int i = 0; i < GetShapeCount(); ++i) {
        ShapeByFrame* s = GetShape(i);
        if (!s || !s->CanEdit()) continue;
        for (int k = 0; k < s->GetVertexCount(); ++k) {
            CVertexByFrame* v = s->GetVertex(k);
            if (!v || !v->IsSelected()) continue;
            const float x = static_cast<float>(origin.x) + (v->GetX() + s->GetX()) * zoom;
            const float y = static_cast<float>(origin.y) + (v->GetY() + s->GetY()) * zoom;
            b.left = std::min(b.left, x);
            b.top = std::min(b.top, y);
            b.right = std::max(b.right, x);
            b.bottom = std::max(b.bottom, y);
            any = 1;
        }
    }
    return any;
}

int CKeyFrame::GetSelectedPointBounds(RectI& r, PointI origin, float zoom) const {
    r = {5000, 5000, -5000, -5000};
    int any = 0;
    for (int i = 0; i < GetShapeCount(); ++i) {
        ShapeByFrame* s = GetShape(i);
        if (!s || !s->CanEdit()) continue;
        for (int k = 0; k < s->GetVertexCount(); ++k) {
            CVertexByFrame* v = s->GetVertex(k);
            if (!v || !v->IsSelected()) continue;
            const int x = origin.x + static_cast<int>(std::lround(v->GetX() * zoom)) +
                          static_cast<int>(std::lround(s->GetX() * zoom));
            const int y = origin.y + static_cast<int>(std::lround(v->GetY() * zoom)) +
                          static_cast<int>(std::lround(s->GetY() * zoom));
            r.left = std::min(r.left, x);
            r.top = std::min(r.top, y);
            r.right = std::max(r.right, x);
            r.bottom = std::max(r.bottom, y);
            any = 1;
        }
    }
    return any;
}

int CKeyFrame::RememberSelectedPositions() {
    int any = 0;
    for (int i = 0; i < GetShapeCount(); ++i) {
        if (ShapeByFrame* s = GetShape(i); s && s->RememberPosition()) any = 1;
    }
    return any;
}

int CKeyFrame::AllShapesAccept(float* x, float* y) const {
    float px = -1.0f, py = -1.0f;
    int accept = 1;
    for (int i = 0; i < GetShapeCount() && accept; ++i) {
        ShapeByFrame* s = GetShape(i);
        if (!s || !SelectedEditable(*s) || !s->GetShapeParent()) continue;
        const CShapeParent* p = s->GetShapeParent();
        if (px == -1.0f && py == -1.0f) {
            px = p->m_fRotX;
            py = p->m_fRotY;
        }
        if (p->m_fRotX != px || p->m_fRotY != py) accept = 0;
    }
    if (x) *x = px;
    if (y) *y = py;
    return accept;
}

CKeyFrame* CKeyFrame::GetPreviousTopLevelKeyFrame(const CFunMovie& movie, int position) const {
    if (position <= 1) return nullptr;
    const int index = movie.FindNthKeyFrameIndex(position - 2);
    return index < 0 ? nullptr : movie.m_KeyFrames[static_cast<std::size_t>(index)].get();
}

CKeyFrame* CKeyFrame::GetNextTopLevelKeyFrame(const CFunMovie& movie, int position, int last) const {
    if (position < 1 || position >= last) return nullptr;
    const int index = movie.FindNthKeyFrameIndex(position);
    return index < 0 ? nullptr : movie.m_KeyFrames[static_cast<std::size_t>(index)].get();
}

void CKeyFrame::SetShapesPivot(float x, float y) {
    for (int i = 0; i < GetShapeCount(); ++i) {
        if (ShapeByFrame* s = GetShape(i); s && SelectedEditable(*s)) s->SetPivot(x, y);
    }
}

void CKeyFrame::PrepareShapes(MovieContext& doc) {
    for (int i = 0; i < GetShapeCount(); ++i) {
        if (ShapeByFrame* s = GetShape(i)) s->Prepare(doc, *this);
    }
}

void CKeyFrame::SumShapeValues(const std::string& action) {
    bool symbolChanged = false;
    for (int i = 0; i < GetShapeCount(); ++i) {
        if (ShapeSymbol* symbol = SymbolOf(GetShape(i))) symbol->FlagSymbolChange(symbolChanged);
    }
    if (!symbolChanged) return;
    for (int i = 0; i < GetShapeCount(); ++i) {
        if (ShapeSymbol* symbol = SymbolOf(GetShape(i))) symbol->NoteSymbolChange(action);
    }
}

void CKeyFrame::SelectShapesOfMarkedParents() {
    for (int i = 0; i < GetShapeCount(); ++i) {
        ShapeByFrame* s = GetShape(i);
        if (s && s->GetShapeParent() && s->GetShapeParent()->m_bMark) s->Select();
    }
}

void CKeyFrame::SelectPointsOfMarkedParents() {
    for (int i = 0; i < GetShapeCount(); ++i) {
        if (ShapeByFrame* s = GetShape(i)) s->SelectVerticesOfMarkedParents();
    }
}

void CKeyFrame::SelectControlPointsOfMarkedParents() {
    for (int i = 0; i < GetShapeCount(); ++i) {
        if (ShapeByFrame* s = GetShape(i)) s->SelectControlPointsOfMarkedParents();
    }
}

void CKeyFrame::DeselectShapesDeep() {
    for (int i = 0; i < GetShapeCount(); ++i) {
        if (ShapeByFrame* s = GetShape(i)) s->Deselect();
    }
}

void CKeyFrame::DeselectAllPoints() {
    for (int i = 0; i < GetShapeCount(); ++i) {
        if (ShapeByFrame* s = GetShape(i)) s->DeselectAllPoints();
    }
}

void CKeyFrame::DeselectAllSymbolPoints() {
    for (int i = 0; i < GetShapeCount(); ++i) {
        if (ShapeByFrame* s = GetShape(i)) s->DeselectSymbolPoints();
    }
}

void CKeyFrame::MarkShapesForPointEditing(int all) {
    for (int i = 0; i < GetShapeCount(); ++i) {
        if (ShapeByFrame* s = GetShape(i)) s->MarkForPointEditing(all);
    }
}

void CKeyFrame::DeselectAllVertices() {
    for (int i = 0; i < GetShapeCount(); ++i) {
        if (ShapeByFrame* s = GetShape(i)) s->DeselectVertices();
    }
}

void CKeyFrame::DeselectAllControlPoints() {
    for (int i = 0; i < GetShapeCount(); ++i) {
        if (ShapeByFrame* s = GetShape(i)) s->DeselectControlPoints();
    }
}

void CKeyFrame::SetDropShadow(int on, int dx, int dy, ColorRef colour, std::uint32_t transparency) {
    ResetSymbolMarks(*this);
    for (int i = 0; i < GetShapeCount(); ++i) {
        ShapeByFrame* s = GetShape(i);
        if (!s || !SelectedEditable(*s) || !s->GetShapeParent()) continue;
        CShapeParent* p = s->GetShapeParent();
        p->SetShadow(on != 0);
        p->SetShadowX(dx);
        p->SetShadowY(dy);
        p->SetShadowColor(colour);
        p->SetShadowTrans(transparency);
    }
}

void CKeyFrame::RelinkShapes(MovieContext& doc, int ignored, int skip) {
    (void)ignored;
    if (skip) return;
    for (int i = GetShapeCount() - 1; i >= 0; --i) {
        if (ShapeByFrame* s = GetShape(i)) s->RelinkReset();
    }
    for (int i = GetShapeCount() - 1; i >= 0; --i) {
        if (ShapeByFrame* s = GetShape(i)) s->Relink(doc, *this);
    }
}

void CKeyFrame::ReplaceVertexParentInHistory(CShapeParent* parent, CVertexParent* oldVp, CVertexParent* newVp) {
    for (auto& state : m_States) {
        for (const auto& s : std::as_const(state->m_Shapes)) {
            if (s) s->ReplaceVertexParent(parent, oldVp, newVp);
        }
    }
}

void CKeyFrame::RebindParentInHistory(CShapeParent* oldParent, CShapeParent* newParent) {
    for (auto& state : m_States) {
        for (const auto& s : std::as_const(state->m_Shapes)) {
            if (s) s->RebindParent(oldParent, newParent);
        }
        // The states changed parents where they stand.
        state->m_Shapes.Reindex();
    }
}

namespace {

// Pairs shape i of the current state with shape i of the previous state.
template <class Fn>
void ForEachWithPrevious(CKeyFrame& kf, Fn fn) {
    FrameState* prev = kf.GetPreviousState();
    if (!prev) return;
    const int n = std::min(kf.GetShapeCount(), prev->GetShapeCount());
    for (int i = 0; i < n; ++i) {
        ShapeByFrame* cur = kf.GetShape(i);
        ShapeByFrame* old = prev->GetShape(i);
        if (cur && old) fn(*cur, *old);
    }
}

}  // namespace

void CKeyFrame::MoveFromPreviousUnscaled(int dx, int dy, MovieContext* doc) {
    ForEachWithPrevious(*this, [&](ShapeByFrame& cur, ShapeByFrame& old) {
        cur.MoveFrom(this, &old, static_cast<float>(dx), static_cast<float>(dy), doc);
    });
    SetRedraw();
}

void CKeyFrame::MoveFromPrevious(int dx, int dy, float zoom, MovieContext* doc) {
    if (zoom == 0.0f) return;
    ForEachWithPrevious(*this, [&](ShapeByFrame& cur, ShapeByFrame& old) {
        cur.MoveFrom(this, &old, static_cast<float>(dx) / zoom, static_cast<float>(dy) / zoom, doc);
    });
    SetRedraw();
}

void CKeyFrame::MoveToFromPrevious(float x0, float y0, float x, float y, PointI origin, float zoom, MovieContext* doc) {
    if (zoom == 0.0f) return;
    FrameBounds b;
    GetSelectionBoundsF(b, origin);
    const float dx = x0 + (x - b.left) / zoom;
    const float dy = y0 + (y - b.top) / zoom;
    ForEachWithPrevious(*this, [&](ShapeByFrame& cur, ShapeByFrame& old) { cur.MoveFrom(this, &old, dx, dy, doc); });
    SetRedraw();
}

void CKeyFrame::MovePointsToFromPrevious(float x0, float y0, float x, float y, PointI origin, float zoom) {
    if (zoom == 0.0f) return;
    ResetSymbolMarks(*this);
    FrameBounds b;
    GetSelectedPointBoundsF(b, origin, zoom);
    const float dx = x0 + (x - b.left) / zoom;
    const float dy = y0 + (y - b.top) / zoom;
    ForEachWithPrevious(*this, [&](ShapeByFrame& cur, ShapeByFrame& old) { cur.MovePointsFrom(&old, dx, dy); });
    SetRedraw();
}

void CKeyFrame::MovePointsFromPreviousUnscaled(int dx, int dy) {
    ResetSymbolMarks(*this);
    ForEachWithPrevious(*this, [&](ShapeByFrame& cur, ShapeByFrame& old) {
        cur.MovePointsFrom(&old, static_cast<float>(dx), static_cast<float>(dy));
    });
    SetRedraw();
}

void CKeyFrame::MovePointsFromPrevious(int dx, int dy, float zoom) {
    if (zoom == 0.0f) return;
    ResetSymbolMarks(*this);
    ForEachWithPrevious(*this, [&](ShapeByFrame& cur, ShapeByFrame& old) {
        cur.MovePointsFrom(&old, static_cast<float>(dx) / zoom, static_cast<float>(dy) / zoom);
    });
    SetRedraw();
}

void CKeyFrame::MoveBonesFromPrevious(int dx, int dy, float zoom) {
    if (zoom == 0.0f) return;
    ForEachWithPrevious(*this, [&](ShapeByFrame& cur, ShapeByFrame& old) {
        if (ShapeBones* bones = cur.Bones())
            bones->MoveBonesFrom(old, static_cast<float>(dx) / zoom, static_cast<float>(dy) / zoom);
    });
    SetRedraw();
}

std::unique_ptr<CKeyFrame> CKeyFrame::CopySelectionToNextKeyFrame(CKeyFrame* next, const MovieContext& doc) const {
    std::unique_ptr<CKeyFrame> fresh;
    CKeyFrame* target = next;
    if (!target) {
        fresh = std::make_unique<CKeyFrame>(doc.GetTweenUnitSetting());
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
