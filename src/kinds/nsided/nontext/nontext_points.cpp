// The point work of a non-text instance, done on the symbol's shared glyph.

#include "kinds/nsided/nontext/nontext_points.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kinds/nsided/nontext/nontext.h"
#include "model/movie/movie_objects.h"
#include "model/shape/vertex.h"

namespace glim {

namespace {

// The determinant is taken in double to limit rounding and overflow in the products. With a=1,
// b=2, c=2, d=4 it is 4 - 4 = 0: the transform flattens the plane and has no inverse. The isfinite
// test turns away NaN, which would pass the comparison with zero.
bool Invertible(const AffineF& t) {
    const double d = static_cast<double>(t.a) * t.d - static_cast<double>(t.b) * t.c;
    return d != 0.0 && std::isfinite(d);
}

// A stage point into the glyph's coordinates (relative to its position);
// `t` is invertible.
PointF StageToGlyph(PointF stage, PointF instance, const AffineF& t, PointF glyph) {
    // The steps undo GlyphToStage in reverse order: take off the instance's place, invert the
    // transform, then take off the glyph's position.
    const PointF p = MapRelativeToGlyph({stage.x - instance.x, stage.y - instance.y}, t);
    return {p.x - glyph.x, p.y - glyph.y};
}

// With p (5, 0), glyph (10, 0), instance (100, 50) and a plain scale of 2, x becomes 15 and the
// result is (130, 50); StageToGlyph brings that back to (5, 0).
PointF GlyphToStage(PointF p, PointF glyph, PointF instance, const AffineF& t) {
    const float x = p.x + glyph.x, y = p.y + glyph.y;
    return {instance.x + t.a * x + t.c * y, instance.y + t.b * x + t.d * y};
}

// The glyph's answer, or `none` without a glyph.
template <class R, class Fn>
R AskGlyph(const CNonTextGlyph* g, R none, Fn ask) {
    return g ? ask(*g) : none;
}

}  // namespace

CNonTextGlyph* NonTextOutline::Glyph() const { return m_owner.GetGlyph(); }

// `live` is filled before the tests, so it can be set although null is returned; callers must
// check the result as well. A start is given only for an editable instance whose holder keeps a
// previous state with a CNonTextGlyph in it.
const CNonTextGlyph* NonTextOutline::StepStart(CNonTextGlyph*& live, bool oncePerStep) const {
    live = Glyph();
    const CShapeNonText* symbol = m_owner.GetNonText();
    CGlyphHolder* holder = symbol ? symbol->GetGlyphHolder() : nullptr;
    if (!live || !holder || !m_owner.IsEditable()) return nullptr;
    // Points are placed from the start, not moved on from where they are, so a second instance
    // would overwrite the first one's result with its own mapping. For a stage move of 10, an
    // unscaled instance shifts the points by 10 and one at scale 2 by 5; the first to arrive
    // decides.
    if (oncePerStep && holder->m_bTransformed) return nullptr;
    const GlyphMod* previous = holder->GetPreviousMod();
    const auto* start = previous ? dynamic_cast<const CNonTextGlyph*>(previous->GetGlyph()) : nullptr;
    if (!start) return nullptr;
    // Claimed only once a start is found, so a call that ends earlier leaves the step open to
    // another instance. The flag has to be 0 again before the next step, or that step moves
    // nothing.
    if (oncePerStep) holder->m_bTransformed = 1;
    return start;
}

// ---- the vertex list ----

int NonTextOutline::GetVertexCount() const {
    return AskGlyph(Glyph(), 0, [&](const CNonTextGlyph& g) { return g.GetVertexCount(); });
}

CVertexByFrame* NonTextOutline::GetVertex(int i) const {
    return AskGlyph(Glyph(), static_cast<CVertexByFrame*>(nullptr),
                    [&](const CNonTextGlyph& g) { return g.GetVertex(i); });
}

int NonTextOutline::IndexOfVertex(const CVertexByFrame* v) const {
    return AskGlyph(Glyph(), -1, [&](const CNonTextGlyph& g) { return g.IndexOfVertex(v); });
}

CVertexByFrame* NonTextOutline::FindVertexOfParent(const CVertexParent* vp) const {
    return AskGlyph(Glyph(), static_cast<CVertexByFrame*>(nullptr),
                    [&](const CNonTextGlyph& g) { return g.FindVertexOfParent(vp); });
}

int NonTextOutline::AddVertex(std::unique_ptr<CVertexByFrame> v) {
    CNonTextGlyph* g = Glyph();
    // Without a glyph the vertex is destroyed along with the parameter.
    return g ? g->AddVertex(std::move(v)) : 0;
}

void NonTextOutline::AddPoint(float x, float y, int kind) {
    CNonTextGlyph* g = Glyph();
    const AffineF t = m_owner.InstanceTransform();
    if (!g || !Invertible(t)) return;
    // The glyph position passed here is zero, so the point handed to AddPoint still includes the
    // glyph's own offset, unlike the points ScalePointsFrom stores directly into vertices.
    const PointF p = StageToGlyph({x, y}, m_owner.m_Position, t, {});
    g->AddPoint(p.x, p.y, kind);
}

void NonTextOutline::ReplaceVertexParent(CShapeParent* shape, CVertexParent* oldVp, CVertexParent* newVp) {
    if (CNonTextGlyph* g = Glyph()) g->ReplaceVertexParent(shape, oldVp, newVp);
}

void NonTextOutline::OnVertexRemoved(CVertexByFrame* v) {
    if (CNonTextGlyph* g = Glyph()) g->OnVertexRemoved(v);
}

// ---- hit tests ----

int NonTextOutline::HitTestOutlineAt(PointI p, PointI origin, float zoom) const {
    return m_owner.HitTestOutline(p, origin, zoom);
}

int NonTextOutline::FindVertexIndexAt(PointI p, PointI origin, float zoom, int handleSize) const {
    return m_owner.FindVertexAt(p, origin, zoom, handleSize);
}

int NonTextOutline::FindControlIndexAt(PointI p, PointI origin, float zoom, int handleSize) const {
    return m_owner.FindControlAt(p, origin, zoom, handleSize);
}

// ---- edits ----

void NonTextOutline::InsertVertexOnSegmentAt(int i, PointI p, PointI origin, float zoom) {
    // MapToGlyph has already taken the origin into account, so the glyph gets an empty one;
    // passing the origin again would count it twice.
    if (CNonTextGlyph* g = Glyph()) g->InsertVertexOnSegmentAt(i, m_owner.MapToGlyph(p, origin, zoom), PointI{}, zoom);
}

void NonTextOutline::AddVertexAtEndAt(int atEnd, PointI p, PointI origin, float zoom, EditSettings& ed) {
    if (CNonTextGlyph* g = Glyph()) g->AddVertexAtEndAt(atEnd, m_owner.MapToGlyph(p, origin, zoom), PointI{}, zoom, ed);
}

// dx and dy are the whole drag so far in view units, and the vertex is set from its start, so
// repeated calls do not add up. With dx 20, zoom 2 and an instance scale of 2, the stage distance
// is 10 and the glyph distance 5: a vertex that began at x 7 lands at 12 each time.
void NonTextOutline::MoveVertexFromState(const ShapeByFrame* /*ref*/, int i, int dx, int dy, float zoom) {
    CNonTextGlyph* live = nullptr;
    const CNonTextGlyph* start = StepStart(live, false);
    const CVertexByFrame* r = start ? start->GetVertex(i) : nullptr;
    CVertexByFrame* v = live ? live->GetVertex(i) : nullptr;
    if (!r || !v || zoom == 0.0f) return;
    const PointF d = MapRelativeToGlyph({dx / zoom, dy / zoom}, m_owner.InstanceTransform());
    v->m_x = r->m_x + d.x;
    v->m_y = r->m_y + d.y;
}

void NonTextOutline::MoveControlFromState(const ShapeByFrame* /*ref*/, int i, int dx, int dy, float zoom) {
    CNonTextGlyph* live = nullptr;
    const CNonTextGlyph* start = StepStart(live, false);
    const CVertexByFrame* r = start ? start->GetVertex(i) : nullptr;
    CVertexByFrame* v = live ? live->GetVertex(i) : nullptr;
    // The control point is read from the start and written to the live vertex, so both must be
    // splines; a vertex that differs in kind between the two drawings is left alone.
    if (!r || !v || !r->IsSpline() || !v->IsSpline() || zoom == 0.0f) return;
    const PointF d = MapRelativeToGlyph({dx / zoom, dy / zoom}, m_owner.InstanceTransform());
    v->SetControlX(r->GetControlX() + d.x);
    v->SetControlY(r->GetControlY() + d.y);
}

void NonTextOutline::RemoveVertexAtIndex(int i, PointEditSink* edits) {
    if (CNonTextGlyph* g = Glyph()) g->RemoveVertexAtIndex(i, edits);
}

void NonTextOutline::ConvertVertexOfParent(CVertexParent* oldVp, CVertexParent* newVp) {
    if (CNonTextGlyph* g = Glyph()) g->ConvertVertexOfParent(oldVp, newVp);
}

bool NonTextOutline::ChangeVertexKind(CVertexParent* vp, PointEditSink* edits) {
    CNonTextGlyph* g = Glyph();
    if (!g) return false;
    // The holder's earlier drawings share the glyph's vertex parents: they change with it.
    std::vector<CNonTextGlyph*> others;
    // Without a symbol or holder the list stays empty and only the live glyph is changed.
    const CShapeNonText* symbol = m_owner.GetNonText();
    if (const CGlyphHolder* holder = symbol ? symbol->GetGlyphHolder() : nullptr)
        for (int i = 0; i < holder->GetModCount(); ++i)
            if (const GlyphMod* mod = holder->GetMod(i))
                others.push_back(dynamic_cast<CNonTextGlyph*>(mod->GetGlyph()));
    return g->ChangeVertexKind(vp, edits, others);
}

void NonTextOutline::ReplaceVertexWithKindOf(int i, CVertexParent* vp, float cx, float cy, PointEditSink* edits) {
    if (CNonTextGlyph* g = Glyph()) g->ReplaceVertexWithKindOf(i, vp, cx, cy, edits);
}

// The selected points (and control points) of `live` become where `place`
// puts them from `start`.
template <class Fn>
void PlaceSelectedPoints(CNonTextGlyph& live, const CNonTextGlyph& start, Fn place) {
    // The two drawings may differ in length; live vertices past the shorter one have no starting
    // place and stay where they are.
    const int n = std::min(live.GetVertexCount(), start.GetVertexCount());
    for (int i = 0; i < n; ++i) {
        CVertexByFrame* v = live.GetVertex(i);
        const CVertexByFrame* r = start.GetVertex(i);
        if (!v || !r) continue;
        // Selection is read from the live vertex, coordinates from the start.
        if (v->IsSelected()) {
            const PointF p = place(PointF{r->m_x, r->m_y});
            v->m_x = p.x;
            v->m_y = p.y;
        }
        // Tested apart from the vertex itself: a selected vertex does not carry its control point
        // along unless that is selected too, and a control point can move alone.
        if (r->IsSpline() && v->IsSpline() && v->IsControlSelected()) {
            const PointF p = place(PointF{r->GetControlX(), r->GetControlY()});
            v->SetControlX(p.x);
            v->SetControlY(p.y);
        }
    }
}

void NonTextOutline::MovePointsFrom(const ShapeByFrame* /*ref*/, float dx, float dy) {
    const AffineF t = m_owner.InstanceTransform();
    CNonTextGlyph* live = nullptr;
    // The transform is tested first because StepStart claims the step: an instance that cannot be
    // inverted must not use it up, so that another instance of the symbol can still do it.
    const CNonTextGlyph* start = Invertible(t) ? StepStart(live, true) : nullptr;
    if (!start) return;
    const PointF d = MapRelativeToGlyph({dx, dy}, t);
    PlaceSelectedPoints(*live, *start, [&](PointF p) { return PointF{p.x + d.x, p.y + d.y}; });
}

void NonTextOutline::ScalePointsFrom(const ShapeByFrame* /*ref*/, float a, float b, float c, float d, float e, float f,
                                     float g, float h) {
    const AffineF t = m_owner.InstanceTransform();
    CNonTextGlyph* live = nullptr;
    const CNonTextGlyph* start = Invertible(t) ? StepStart(live, true) : nullptr;
    if (!start) return;
    // The box scaling acts on the stage, where the user sees the points.
    const PointF at = m_owner.m_Position;
    PlaceSelectedPoints(*live, *start, [&](PointF p) {
        // The start's own position is used on the way out and the live glyph's on the way back, so
        // the point lands at the right stage place even if the two positions differ.
        PointF s = GlyphToStage(p, start->m_Position, at, t);
        // f stretches away from a, e pulls towards b. With a=0, b=100 and x=40, f=0.5 and e=0 give
        // 60, with a itself fixed; f=0 and e=0.5 give 70, with b fixed. The next line does the
        // same for y with c, d, h and g.
        s.x = s.x + f * (s.x - a) + e * (b - s.x);
        s.y = s.y + h * (s.y - c) + g * (d - s.y);
        return StageToGlyph(s, at, t, live->m_Position);
    });
}

// ---- closing and the line style: the glyph's ----

void NonTextOutline::CloseShape() {
    if (CNonTextGlyph* g = Glyph()) g->CloseShape();
}

void NonTextOutline::OpenShape() {
    if (CNonTextGlyph* g = Glyph()) g->OpenShape();
}

void NonTextOutline::ClearOutlineBody() {
    if (CNonTextGlyph* g = Glyph()) g->ClearOutlineBody();
}

int NonTextOutline::GetLineStyleValue() const {
    return AskGlyph(Glyph(), 0, [&](const CNonTextGlyph& g) { return g.GetLineStyleValue(); });
}

int NonTextOutline::GetWidestLineWidthValue() const {
    return AskGlyph(Glyph(), 0, [&](const CNonTextGlyph& g) { return g.GetWidestLineWidthValue(); });
}

float NonTextOutline::GetBorderWidthScaleValue() const {
    // The fallback is 1, not 0 as for the widths, so that a missing glyph leaves a multiplied
    // width unchanged.
    return AskGlyph(Glyph(), 1.0f, [&](const CNonTextGlyph& g) { return g.GetBorderWidthScaleValue(); });
}

float NonTextOutline::GetEffectiveBorderWidthValue() const {
    return AskGlyph(Glyph(), 0.0f, [&](const CNonTextGlyph& g) { return g.GetEffectiveBorderWidthValue(); });
}

void NonTextOutline::SetLineStyleValues(int lineStyle, int widestLineWidth) {
    if (CNonTextGlyph* g = Glyph()) g->SetLineStyleValues(lineStyle, widestLineWidth);
}

void NonTextOutline::SetBorderWidthScaleValue(float scale) {
    if (CNonTextGlyph* g = Glyph()) g->SetBorderWidthScaleValue(scale);
}

}  // namespace glim
