/*
 * Holds the copying, drag transforms and tapered-line outline of n-sided shapes. The shape keeps a
 * counted use of the fill's bitmap, while each state owns its fill matrix, gradient, skeleton and
 * stroke outline, so a copied state clones the owned parts and a copied shape shares the bitmap.
 * The drag methods take old values from `start` and write the result into this state, so repeated
 * calls during one drag do not add up. For an open line, BuildStrokeOutline places vertices on
 * both sides at the distance StrokeHalfWidth gives; DrawTaperedLine then moves them out, and
 * GetSideOutline only lends them.
 */
#include "kinds/nsided/nsided.h"

#include <algorithm>
#include <cmath>

#include "model/movie/movie_objects.h"
#include "model/registry/kind_registry.h"
#include "model/selection/edit_settings.h"

namespace glim {

// ============================================================================
// NSidedShape
// ============================================================================

NSidedShape::~NSidedShape() { SetShapeBitmap(nullptr); }

// The new bitmap gains its use before the old one loses its own, and setting the same bitmap again
// leaves the count alone. Null just gives up the held use, which is how the destructor ends it.
void NSidedShape::SetShapeBitmap(CShapeBitmap* bitmap) {
    if (bitmap == m_pShapeBitmap) return;
    if (bitmap) bitmap->AddRef();
    if (m_pShapeBitmap) m_pShapeBitmap->Release();
    m_pShapeBitmap = bitmap;
}

// Answers whether this shape used the old bitmap. The swap goes through SetShapeBitmap so that
// both counts stay right.
bool NSidedShape::ReplaceBitmapIfUsed(CShapeBitmap* oldBitmap, CShapeBitmap* newBitmap) {
    if (m_pShapeBitmap != oldBitmap) return false;
    SetShapeBitmap(newBitmap);
    return true;
}

// The target shares the bitmap and takes its own counted use of it. A target that is not n-sided
// gets only the base part.
void NSidedShape::CopyTo(CShapeParent* target) const {
    ShapeWV::CopyTo(target);
    if (auto* t = dynamic_cast<NSidedShape*>(target)) {
        t->SetShapeBitmap(m_pShapeBitmap);
        t->SetMorphHintPu(m_bMorphHintPu);
        t->SetNotPureRotation(m_bNotPureRotation);
    }
}

std::unique_ptr<CShapeParent> NSidedShape::Clone() const {
    auto p = std::make_unique<NSidedShape>();
    CopyTo(p.get());
    return p;
}

std::unique_ptr<CShapeParent> NSidedShape::CloneWithName(const std::string& name) const {
    auto p = std::make_unique<NSidedShape>();
    // The name is set after the copy, so nothing the copy brings over can replace it.
    CopyTo(p.get());
    p->SetName(name);
    return p;
}

// ============================================================================
// NSidedByFrame
// ============================================================================

NSidedByFrame::NSidedByFrame(CShapeParent* parent, ColorRef body, std::uint32_t borderThickness, ColorRef border,
                             int filled) {
    SetShapeParent(parent);
    m_BodyColor = body;
    m_nBorderThickness = borderThickness;
    m_BorderColor = border;
    m_bFilled = filled ? 1 : 0;
}

NSidedByFrame::~NSidedByFrame() {
    m_pGradient.reset();
    m_pSkeleton.reset();
    m_pStrokeOutline.reset();
}

void NSidedByFrame::CopyTo(ShapeByFrame* target) const {
    auto* t = dynamic_cast<NSidedByFrame*>(target);
    // A target of another kind gets only the base copy, and a copy onto itself must not replace
    // its own gradient or skeleton.
    if (t && t != this) {
        t->SetGradient(m_pGradient ? m_pGradient->Clone() : nullptr);
        t->m_BitmapFill = m_BitmapFill;
    }
    ShapeWVByFrame::CopyTo(target);
    // The skeleton comes last because its clone is made for `t`, which by now holds the copied
    // base state. A source without a skeleton leaves the target's as it is. The stroke outline and
    // the saved fill matrix are not copied here.
    if (t && t != this && m_pSkeleton) t->SetSkeleton(m_pSkeleton->Clone(*t));
}

std::unique_ptr<ShapeWVByFrame> NSidedByFrame::Duplicate() const {
    auto s = std::make_unique<NSidedByFrame>();
    CopyTo(s.get());
    return s;
}

bool NSidedByFrame::CreateSkeleton(const KindRegistry& kinds) {
    const auto make = kinds.Skeletons().make;
    if (!make) return false;  // no bones support is registered
    // A new skeleton replaces the one held before; when no maker is registered, the old one stays.
    m_pSkeleton = make();
    return m_pSkeleton != nullptr;
}

std::unique_ptr<NSidedByFrame> NSidedByFrame::CloneForNewParent() const {
    auto s = std::make_unique<NSidedByFrame>();
    // The qualified call skips this class's own CopyTo, which would clone the skeleton as well.
    ShapeWVByFrame::CopyTo(s.get());
    s->SetGradient(m_pGradient ? m_pGradient->Clone() : nullptr);
    s->m_BitmapFill = m_BitmapFill;
    return s;
}

std::unique_ptr<NSidedByFrame> NSidedByFrame::CloneIntoParent(CShapeParent* parent, CFunMovie& movie) const {
    std::unique_ptr<NSidedByFrame> copy = CloneForNewParent();
    // The copy is bound to its new parent before the bones are cloned, since CloneAsNewShapes is
    // handed the copy as their new holder.
    copy->MoveOntoParent(*this, parent);
    if (m_pSkeleton) copy->SetSkeleton(m_pSkeleton->CloneAsNewShapes(movie, *copy, *this));
    return copy;
}

void NSidedByFrame::SaveBmpMatrix() {
    if (m_pSavedBitmapFill)
        *m_pSavedBitmapFill = m_BitmapFill;
    else
        m_pSavedBitmapFill = std::make_unique<AffineF>(m_BitmapFill);
}

// The saved matrix is kept after restoring, so it can be restored again until the next save
// overwrites it.
void NSidedByFrame::RestoreBmpMatrix() { m_BitmapFill = m_pSavedBitmapFill ? *m_pSavedBitmapFill : AffineF{}; }

// ---- fill transforms ------------------------------------------------------------

namespace {
// Scale factors of a side drag: both when both edge moves exceed a pixel,
// else the horizontal one alone when it does, else the vertical one.
void DragFactors(float W, float H, float e, float f, float g, float h, float& kx, float& ky) {
    // The side moves are fractions of the box, turned into pixels here. With W = 200, e = 0 and f
    // = 0.1, dx is 20 and kx becomes 1.1. If dy is then 0.8 it is ignored and ky stays 1; if
    // neither move exceeds a pixel, only ky follows its small move.
    const float dx = W * f - W * e, dy = H * h - H * g;
    kx = 1.0f;
    ky = 1.0f;
    if (std::abs(dx) > 1.0f && std::abs(dy) > 1.0f) {
        kx = 1.0f + dx / W;
        ky = 1.0f + dy / H;
    } else if (std::abs(dx) > 1.0f) {
        kx = 1.0f + dx / W;
    } else {
        ky = 1.0f + dy / H;
    }
}
}  // namespace

void NSidedByFrame::ScaleBitmapFill(const NSidedByFrame* start, float a, float b, float c, float d, float e, float f,
                                    float g, float h) {
    if (!start || !IsSelectable() || !IsSelected() || !m_pShapeParent || !m_pShapeParent->GetShapeBitmap()) return;
    const RectI r = start->Bounds();
    const float W = static_cast<float>(r.Width()), H = static_cast<float>(r.Height());
    // DragFactors divides by both sizes, so an empty box leaves the fill alone.
    if (W == 0.0f || H == 0.0f) return;
    const AffineF& was = start->m_BitmapFill;
    const float x0 = was.tx, y0 = was.ty;
    // The origin moves in proportion to its place in the box: at the left side it follows e, at
    // the right side f. With a = 100, b = 300, x0 = 150, e = 0 and f = 0.1 it goes to 155, still a
    // quarter of the way across the widened box of 100 to 320.
    m_BitmapFill.tx = x0 + (x0 - a) * f + (b - x0) * e;
    m_BitmapFill.ty = y0 + (y0 - c) * h + (d - y0) * g;
    float kx, ky;
    DragFactors(W, H, e, f, g, h, kx, ky);
    // a and c feed the x coordinate and take kx; b and d feed y and take ky. This keeps a turned
    // or skewed fill in step with the box.
    m_BitmapFill.a = was.a * kx;
    m_BitmapFill.d = was.d * ky;
    m_BitmapFill.b = was.b * ky;
    m_BitmapFill.c = was.c * kx;
}

void NSidedByFrame::ScaleGradientFill(const NSidedByFrame* start, float e, float f, float g, float h) {
    if (!start || !IsSelectable() || !IsSelected() || !m_pGradient || !start->m_pGradient) return;
    const RectI r = start->Bounds();
    const float W = static_cast<float>(r.Width()), H = static_cast<float>(r.Height());
    if (W == 0.0f || H == 0.0f) return;
    const CGradient& sg = *start->m_pGradient;
    // The gradient's centre is a fraction of the box: the box is 0..1.
    m_pGradient->m_fCentreX = sg.m_fCentreX + sg.m_fCentreX * f + (1.0f - sg.m_fCentreX) * e;
    m_pGradient->m_fCentreY = sg.m_fCentreY + sg.m_fCentreY * h + (1.0f - sg.m_fCentreY) * g;
    float kx, ky;
    DragFactors(W, H, e, f, g, h, kx, ky);
    m_pGradient->m_fScaleX = sg.m_fScaleX * kx;
    m_pGradient->m_fScaleY = sg.m_fScaleY * ky;
    m_pGradient->m_fSkewB = sg.m_fSkewB * ky;
    m_pGradient->m_fSkewC = sg.m_fSkewC * kx;
}

void NSidedByFrame::RotateBitmapFill(const EditSettings& ed, const NSidedByFrame* start, float a, float b, float c,
                                     float d, float sine, float cosine, float g, float h) {
    if (!start || ed.pointsEdited || !m_pShapeParent || !m_pShapeParent->GetShapeBitmap()) return;
    const float s = sine, k = cosine;
    // This is a reference, so `start` must be another state than this one: otherwise b would be
    // computed from an a already overwritten.
    const AffineF& was = start->m_BitmapFill;
    m_BitmapFill.a = k * was.a + s * was.b;
    m_BitmapFill.b = k * was.b - s * was.a;
    m_BitmapFill.d = k * was.d - s * was.c;
    m_BitmapFill.c = k * was.c + s * was.d;
    // g and h give the turning point as fractions of the box, 0.5 and 0.5 being its middle. The
    // origin turns about it in the same sense as the matrix: with sine 1 and cosine 0, an offset
    // of (10, 0) from the point becomes (0, -10).
    const float cx = a + (b - a) * g, cy = c + (d - c) * h;
    const float tx = was.tx, ty = was.ty;
    m_BitmapFill.tx = cx + (tx - cx) * k + (ty - cy) * s;
    m_BitmapFill.ty = cy + (ty - cy) * k - (tx - cx) * s;
}

void NSidedByFrame::RotateGradientFill(const EditSettings& ed, const NSidedByFrame* start, float sine, float cosine,
                                       float centreX, float centreY) {
    if (!start || ed.pointsEdited || !m_pGradient || !start->m_pGradient) return;
    m_pGradient->m_fCentreX = centreX;
    m_pGradient->m_fCentreY = centreY;
    // Other gradients take only the new centre; their scale and skew stay as they are.
    if (!m_pGradient->IsLinear()) return;
    const CGradient& sg = *start->m_pGradient;
    const float s = sine, k = cosine;
    m_pGradient->m_fScaleX = k * sg.m_fScaleX + s * sg.m_fSkewB;
    m_pGradient->m_fSkewB = k * sg.m_fSkewB - s * sg.m_fScaleX;
    m_pGradient->m_fScaleY = k * sg.m_fScaleY - s * sg.m_fSkewC;
    m_pGradient->m_fSkewC = k * sg.m_fSkewC + s * sg.m_fScaleY;
}

void NSidedByFrame::MoveBitmapFill(const EditSettings& ed, const NSidedByFrame* start, float dx, float dy) {
    if (!start || ed.pointsEdited || !m_pShapeParent || !m_pShapeParent->GetShapeBitmap()) return;
    m_BitmapFill.tx = start->m_BitmapFill.tx + dx;
    m_BitmapFill.ty = start->m_BitmapFill.ty + dy;
}

// ---- tapered lines --------------------------------------------------------------

CVertexByFrame* NSidedByFrame::GetStrokeOutlineVertex(int i) const {
    // The count is 0 when there is no outline, so this test also guards the null pointer below.
    if (i < 0 || i >= GetStrokeOutlineCount()) return nullptr;
    return (*m_pStrokeOutline)[static_cast<std::size_t>(i)].get();
}

std::vector<std::unique_ptr<CVertexByFrame>>& NSidedByFrame::StrokeOutline() {
    if (!m_pStrokeOutline) m_pStrokeOutline = std::make_unique<std::vector<std::unique_ptr<CVertexByFrame>>>();
    return *m_pStrokeOutline;
}

float NSidedByFrame::StrokeHalfWidth(float p) const {
    const float T = static_cast<float>(GetVertexCount() - 1);
    // U is the largest value of p * (T - p), reached halfway along, so style 1 swells from the
    // border thickness to the widest width and back. Style 2 widens towards the end and style 3
    // narrows. With 5 vertices, thickness 2 and widest 10, style 1 gives 1 at p = 0 and 5 at p =
    // 2. A single vertex makes T zero and gets half the border thickness. Half positions such as
    // 1.5 are valid and lie mid-segment.
    const float U = T * T / 4.0f;
    const float t1 = static_cast<float>(m_nBorderThickness), t2 = static_cast<float>(m_nWidestLineWidth);
    switch (m_nLineStyle) {
        case 1:
            return U > 0.0f ? ((t2 - t1) * p * (T - p) / U + t1) / 2.0f : t1 / 2.0f;
        case 2:
            return T > 0.0f ? ((t2 - t1) * p / T + t1) / 2.0f : t1 / 2.0f;
        case 3:
            return T > 0.0f ? ((t2 - t1) * (T - p) / T + t1) / 2.0f : t1 / 2.0f;
        default:
            return 1.0f;
    }
}

namespace {
PointF Anchor(const CVertexByFrame* v) { return PointF{v->m_x, v->m_y}; }
PointF ControlOrAnchor(const CVertexByFrame* v) {
    return v->IsSpline() ? PointF{v->GetControlX(), v->GetControlY()} : Anchor(v);
}
// Offsets `at` by w along the left normal of the direction from a to b.
PointF Offset(PointF at, PointF a, PointF b, float w) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    // The length counts as at least 1, so coinciding points leave `at` in place instead of
    // dividing by zero. For a chord from (0, 0) to (10, 0) and w = 3, the point moves by (0, -3);
    // a negative w moves it to the other side.
    const float L = std::max(std::sqrt(dx * dx + dy * dy), 1.0f);
    return PointF{at.x + dy * w / L, at.y - dx * w / L};
}
// The same, but answering `fallback` when the chord is shorter than 1.
PointF OffsetOrFallback(PointF at, PointF a, PointF b, float w, PointF fallback) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float M = std::sqrt(dx * dx + dy * dy);
    if (M < 1.0f) return fallback;
    return PointF{at.x + dy * w / M, at.y - dx * w / M};
}
}  // namespace

int NSidedByFrame::BuildStrokeOutline() {
    // The old outline goes first, so an answer of 0 also means that no outline is left. On success
    // it holds 2n vertices, though n is returned.
    ClearStrokeOutline();
    const int n = GetVertexCount();
    if (IsClosed() || n < 2 || !m_pShapeParent) return 0;
    std::vector<std::unique_ptr<CVertexByFrame>>& outline = StrokeOutline();
    outline.reserve(2 * static_cast<std::size_t>(n));
    auto V = [this](int i) { return GetVertex(i); };
    // Picks two points whose direction stands for the line's course at vertex i; the offset is
    // square to it.
    auto direction = [&](int i, bool backward, PointF& a, PointF& b) {
        if (i == 0) {
            a = Anchor(V(0));
            if (backward)
                b = V(0)->IsSpline() ? ControlOrAnchor(V(0)) : Anchor(V(1));
            else
                b = V(1)->IsSpline() ? ControlOrAnchor(V(1)) : Anchor(V(1));
        } else if (i == n - 1) {
            // A vertex carries the control point of the segment arriving at it, and such a curve
            // ends in the direction from control to anchor.
            a = V(n - 1)->IsSpline() ? ControlOrAnchor(V(n - 1)) : Anchor(V(n - 2));
            b = Anchor(V(n - 1));
        } else if (V(i)->IsSpline() && V(i + 1)->IsSpline()) {
            // Between two curves, the line through both control points gives the course at the
            // joint; otherwise the chord between the neighbouring vertices does.
            a = ControlOrAnchor(V(i));
            b = ControlOrAnchor(V(i + 1));
        } else {
            a = Anchor(V(i - 1));
            b = Anchor(V(i + 1));
        }
    };
    // Left side, forward.
    for (int i = 0; i < n; ++i) {
        const CVertexByFrame* v = V(i);
        PointF a, b;
        direction(i, false, a, b);
        const PointF np = Offset(Anchor(v), a, b, StrokeHalfWidth(static_cast<float>(i)));
        // The first vertex has no chord before it: it counts as a line vertex.
        if (v->IsSpline() && i > 0) {
            // The control point shifts by the width at the middle of its segment, square to the
            // segment's chord. For i = 2 that is the width at p = 1.5.
            const PointF c = OffsetOrFallback(ControlOrAnchor(v), Anchor(V(i - 1)), Anchor(v),
                                              StrokeHalfWidth(static_cast<float>(i) - 0.5f), np);
            outline.push_back(std::make_unique<CT1SplineVertexByFrame>(v->GetParent(), np.x, np.y, c.x, c.y));
        } else {
            outline.push_back(std::make_unique<CT1LineVertexByFrame>(v->GetParent(), np.x, np.y));
        }
    }
    // Right side, back.
    for (int j = n - 1; j >= 0; --j) {
        const CVertexByFrame* v = V(j);
        PointF a, b;
        direction(j, true, a, b);
        const PointF np = Offset(Anchor(v), a, b, -StrokeHalfWidth(static_cast<float>(j)));
        // Walking back, the segment from j + 1 to j belongs to vertex j + 1, so its parent decides
        // between curve and line. The last vertex has no such segment and takes parent 0.
        CVertexParent* vp = m_pShapeParent->GetVertexParent(j == n - 1 ? 0 : j + 1);
        // The last vertex has no chord after it: it counts as a line vertex.
        if (vp && vp->IsSpline() && j < n - 1) {
            const CVertexByFrame* next = V(j + 1);
            // When the next vertex's state has no control point of its own, the middle of the
            // chord serves, which keeps the side straight before the offset.
            const PointF base = next->IsSpline() ? ControlOrAnchor(next)
                                                 : PointF{(v->m_x + next->m_x) / 2.0f, (v->m_y + next->m_y) / 2.0f};
            const PointF c =
                OffsetOrFallback(base, Anchor(v), Anchor(next), -StrokeHalfWidth(static_cast<float>(j) + 0.5f), np);
            outline.push_back(std::make_unique<CT2SplineVertexByFrame>(vp, np.x, np.y, c.x, c.y));
        } else {
            outline.push_back(std::make_unique<CT2LineVertexByFrame>(vp, np.x, np.y));
        }
    }
    return n;
}

// The pointers stay owned by this state and last only until the outline is rebuilt, cleared or
// moved out. Without an outline the list comes back empty.
void NSidedByFrame::GetSideOutline(std::vector<const CVertexByFrame*>& out) const {
    out.clear();
    const int n = GetStrokeOutlineCount();
    out.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        if (const CVertexByFrame* v = GetStrokeOutlineVertex(i)) out.push_back(v);
}

}  // namespace glim
