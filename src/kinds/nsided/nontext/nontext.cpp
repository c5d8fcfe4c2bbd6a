// Non-text symbols: the glyph, the symbol's counted holder, and the mapping
// through which an instance measures and hit-tests its glyph.

#include "kinds/nsided/nontext/nontext.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "model/movie/fun_movie.h"
#include "model/movie/movie_objects.h"
#include "model/shape/gradient.h"
#include "model/shape/vertex.h"
#include "model/tween/motion_path.h"

namespace glim {

namespace {

// Converting an out-of-range double to int is undefined in C++, so the value is clamped first, and
// NaN or infinity gives 0. The cast drops the fraction: 2.7 gives 2 and -2.7 gives -2.
int TruncTowardZero(double v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::clamp(v, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// Halves go up, also below zero: 2.5 gives 3 and -2.5 gives -2.
int RoundToInt(double v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(
        std::clamp(std::floor(v + 0.5), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// Looks at the linear part alone, with exact comparison; tx and ty are ignored.
bool IsIdentity(const AffineF& t) { return t.a == 1.0f && t.d == 1.0f && t.b == 0.0f && t.c == 0.0f; }

double Determinant(const AffineF& t) {
    return static_cast<double>(t.a) * static_cast<double>(t.d) - static_cast<double>(t.b) * static_cast<double>(t.c);
}

// The linear part of outer × inner.
AffineF Compose(const AffineF& outer, const AffineF& inner) {
    // A point maps as x' = a·x + c·y and y' = b·x + d·y, so a and b form the first column. The
    // translation is left at 0, and a caller that needs one fills it in.
    return {outer.a * inner.a + outer.c * inner.b,
            outer.b * inner.a + outer.d * inner.b,
            outer.a * inner.c + outer.c * inner.d,
            outer.b * inner.c + outer.d * inner.d,
            0,
            0};
}

}  // namespace

// ==== the drawing ====

std::unique_ptr<CShapeParent> CNonTextGlyphParent::Clone() const {
    auto p = std::make_unique<CNonTextGlyphParent>();
    CopyTo(p.get());
    return p;
}

std::unique_ptr<CShapeParent> CNonTextGlyphParent::CloneWithName(const std::string& name) const {
    auto p = std::make_unique<CNonTextGlyphParent>();
    CopyTo(p.get());
    p->SetName(name);
    return p;
}

std::unique_ptr<ShapeWVByFrame> CNonTextGlyph::Duplicate() const {
    auto g = std::make_unique<CNonTextGlyph>();
    CopyTo(g.get());
    // The flag belongs to the instance that is drawing at the moment, so a duplicate starts
    // unmasked.
    g->m_bMasked = 0;
    return g;
}

// Moves whole pixels from the points into the position, so nothing shifts on the stage: each point
// loses dx and the position gains it. With the glyph at 0 and its box at left 120, dx is 120, a
// point at x 150 becomes 30, and the instance goes to 120.
void CNonTextGlyph::MoveOriginToBounds(ShapeByFrame& instance) {
    const RectI box = Bounds();
    const int dx = TruncTowardZero(static_cast<double>(box.left) - m_Position.x);
    const int dy = TruncTowardZero(static_cast<double>(box.top) - m_Position.y);
    for (int i = 0; i < GetVertexCount(); ++i) {
        CVertexByFrame* v = GetVertex(i);
        if (!v) continue;
        v->SetX(v->GetX() - static_cast<float>(dx));
        v->SetY(v->GetY() - static_cast<float>(dy));
        // The control point has coordinates of its own and must move by the same amount, or the
        // curve would bend.
        if (v->IsSpline()) {
            v->SetControlX(v->GetControlX() - static_cast<float>(dx));
            v->SetControlY(v->GetControlY() - static_cast<float>(dy));
        }
    }
    // Must come before m_Position is cleared, as the instance takes over the glyph's old position
    // together with the shift.
    instance.SetPosition({static_cast<float>(dx) + m_Position.x, static_cast<float>(dy) + m_Position.y});
    m_Position = {0.0f, 0.0f};
}

// Works in a fixed order: find the vertex, build the converted parent, switch this glyph and the
// others over to it, and only then swap it in the shape parent. A failure returns before anything
// has been changed.
bool CNonTextGlyph::ChangeVertexKind(CVertexParent* vertexParent, PointEditSink* edits,
                                     const std::vector<CNonTextGlyph*>& others) {
    CShapeParent* parent = m_pShapeParent;
    const int n = GetVertexCount();
    int at = -1;
    for (int i = 0; i < n && at < 0; ++i)
        if (GetVertex(i) && GetVertex(i)->GetParent() == vertexParent) at = i;
    if (!parent || !vertexParent || at < 0) return false;
    std::unique_ptr<CVertexParent> other = vertexParent->ConvertKind();
    if (!other) return false;
    CVertexParent* raw = other.get();
    // A new curve's control point starts halfway from the vertex before it.
    const CVertexByFrame* prev = GetVertex(at == 0 ? n - 1 : at - 1);
    // With the previous vertex at (0, 0) and this one at (40, 20), the control point starts at
    // (20, 10). Without a previous vertex it falls on the vertex itself.
    const CVertexByFrame* v = GetVertex(at);
    const float cx = prev ? (prev->GetX() + v->GetX()) / 2.0f : v->GetX();
    const float cy = prev ? (prev->GetY() + v->GetY()) / 2.0f : v->GetY();
    ReplaceVertexWithKindOf(at, raw, cx, cy, edits);
    for (CNonTextGlyph* g : others)
        if (g && g != this) g->ConvertVertexOfParent(vertexParent, raw);
    // Comes last because the vertices are looked up by the old parent until here. `raw` stays
    // valid, since the move hands over ownership without moving the object.
    parent->ReplaceVertexParent(vertexParent, std::move(other));
    return true;
}

// ==== the symbol ====

CShapeNonText::CShapeNonText(const std::string& name, CGlyphHolder* holder) : CShapeSymbol(name) {
    SetGlyphHolder(holder);
}

// Gives back the use through the setter, so the holder must still exist when the symbol is
// destroyed.
CShapeNonText::~CShapeNonText() { SetGlyphHolder(nullptr); }

void CShapeNonText::SetGlyphHolder(CGlyphHolder* holder) {
    if (holder == m_pGlyphHolder) return;
    // Setting the holder already held changes no count. Otherwise the new holder gains its use
    // before the old one loses one, and the symbol accounts for exactly one use at a time.
    if (holder) holder->AddRef();
    if (m_pGlyphHolder) m_pGlyphHolder->Release();
    m_pGlyphHolder = holder;
}

CNonTextGlyph* CShapeNonText::GetGlyph() const {
    return m_pGlyphHolder ? dynamic_cast<CNonTextGlyph*>(m_pGlyphHolder->GetCurrentGlyph()) : nullptr;
}

CShapeBitmap* CShapeNonText::GetShapeBitmap() const {
    const CNonTextGlyph* g = GetGlyph();
    return g && g->GetShapeParent() ? g->GetShapeParent()->GetShapeBitmap() : nullptr;
}

void CShapeNonText::CopyTo(CShapeParent* target) const {
    if (!target || target == this) return;
    CShapeSymbol::CopyTo(target);
    // Goes through the setter so that the copy counts as a further user of the shared holder. A
    // target of another class receives only the CShapeSymbol part.
    if (auto* t = dynamic_cast<CShapeNonText*>(target)) t->SetGlyphHolder(m_pGlyphHolder);
}

std::unique_ptr<CShapeParent> CShapeNonText::Clone() const {
    auto s = std::make_unique<CShapeNonText>();
    CopyTo(s.get());
    return s;
}

std::unique_ptr<CShapeParent> CShapeNonText::CloneWithName(const std::string& name) const {
    auto s = std::make_unique<CShapeNonText>();
    CopyTo(s.get());
    s->SetName(name);
    return s;
}

// ==== the mapping ====

PointF MapRelativeToGlyph(PointF p, const AffineF& t) {
    // Applies the inverse matrix by dividing by the determinant. For a = 2, d = 4 and b = c = 0
    // the determinant is 8, and the point (6, 8) becomes (3, 2).
    const double d = Determinant(t);
    if (IsIdentity(t) || d == 0.0 || !std::isfinite(d)) return p;
    const double x = p.x, y = p.y;
    return {static_cast<float>((t.d * x - t.c * y) / d), static_cast<float>((-t.b * x + t.a * y) / d)};
}

PointI MapStageToGlyph(PointI stage, PointI origin, float zoom, PointF position, const AffineF& t) {
    // The instance's origin on the view is truncated to a whole pixel before the subtraction, and
    // only the inverse is rounded. With zoom 2, position 10.4 and origin 5 it lies at 25, so stage
    // x 65 gives 40, which a transform with a = 2 and d = 1 turns into 20.
    const int rx = stage.x - TruncTowardZero(static_cast<double>(zoom) * position.x + origin.x);
    const int ry = stage.y - TruncTowardZero(static_cast<double>(zoom) * position.y + origin.y);
    const double d = Determinant(t);
    if (IsIdentity(t) || d == 0.0 || !std::isfinite(d)) return {rx, ry};
    const double x = rx, y = ry;
    return {RoundToInt((t.d * x - t.c * y) / d), RoundToInt((-t.b * x + t.a * y) / d)};
}

// ==== an instance ====

std::unique_ptr<ShapeByFrame> CNonTextByFrame::Clone() const {
    auto s = std::make_unique<CNonTextByFrame>();
    CopyTo(s.get());
    return s;
}

CNonTextGlyph* CNonTextByFrame::GetGlyph() const {
    const CShapeNonText* symbol = GetNonText();
    return symbol ? symbol->GetGlyph() : nullptr;
}

ShapeByFrame* CNonTextByFrame::InnerShape() const { return GetGlyph(); }

CGlyphHolder* CNonTextByFrame::InnerHolder() const {
    const CShapeNonText* symbol = GetNonText();
    // A holder whose current glyph is not a non-text glyph is not handed out, so InnerShape and
    // InnerHolder are null together.
    return symbol && GetGlyph() ? symbol->GetGlyphHolder() : nullptr;
}

BoundsMapping CNonTextByFrame::GlyphMapping(const BoundsMapping& how) const {
    // A glyph point p lands where the instance's point t·p does: through the
    // caller's matrix after the instance's, shifted by the instance position
    // (untransformed, or with the offset when the caller moves it there).
    const AffineF& m = how.m;
    // The offset is scaled by zoom and scale and goes through the caller's matrix, while a plain
    // position is only zoomed. With zoom 2, scale 1, origin 5, position 10 and m.a = 3, the glyph
    // origin is 25 for a plain position, but 5 + 2·3·10 = 65 when it counts as offset.
    const float k = how.zoom * how.scale;
    PointF lin = how.offset;
    PointF plain{};
    if (how.translationIntoOffset) {
        lin.x += m_Position.x;
        lin.y += m_Position.y;
    } else {
        plain = {how.zoom * m_Position.x, how.zoom * m_Position.y};
    }
    // The position and offset are now part of the origin, so they are not set again in the result;
    // doing so would count them twice.
    BoundsMapping g;
    g.origin = {how.origin.x + plain.x + k * (m.a * lin.x + m.c * lin.y),
                how.origin.y + plain.y + k * (m.b * lin.x + m.d * lin.y)};
    g.zoom = how.zoom;
    g.scale = how.scale;
    g.m = ComposedTransform(how.m);
    return g;
}

RectF CNonTextByFrame::BoundsF(const BoundsMapping& how) const {
    const CNonTextGlyph* g = GetGlyph();
    if (!g || g->GetVertexCount() == 0) return {};
    RectF r = g->BoundsF(GlyphMapping(how));
    // A straight horizontal or vertical line has no extent in one direction; it is widened to 1 so
    // that the rectangle is not empty. Left and right both at 30 become 30 and 31.
    if (r.right == r.left) r.right = r.left + 1.0f;
    if (r.bottom == r.top) r.bottom = r.top + 1.0f;
    return r;
}

RectI CNonTextByFrame::Bounds(const BoundsMapping& how) const {
    const CNonTextGlyph* g = GetGlyph();
    if (!g || g->GetVertexCount() == 0) return {};
    RectI r = g->Bounds(GlyphMapping(how));
    if (r.right == r.left) r.right = r.left + 1;
    if (r.bottom == r.top) r.bottom = r.top + 1;
    return r;
}

float CNonTextByFrame::GetWidth() const {
    // Measured on the whole-pixel box, so a glyph with points is at least 1 wide, and 0 means
    // there is nothing to measure.
    const RectI r = Bounds();
    return static_cast<float>(r.right - r.left);
}

int CNonTextByFrame::ContainsViewPoint(PointI p, PointI origin, float zoom) const {
    const CNonTextGlyph* g = GetGlyph();
    if (!g) return 0;
    // An instance without fill is hit on its outline only.
    if (!IsFilled()) return HitTestOutline(p, origin, zoom) != -1 ? 1 : 0;
    // MapToGlyph has already taken off the view origin and the instance position, so the glyph
    // gets a zero origin; passing `origin` again would subtract it twice. The zoom is still
    // passed, because the mapped point is in zoomed pixels.
    return g->ContainsViewPoint(MapToGlyph(p, origin, zoom), PointI{}, zoom);
}

int CNonTextByFrame::ContainsPoint(float x, float y) const {
    // The coordinates lose their fraction before the test, so 12.9 is tested as pixel 12.
    return ContainsViewPoint(PointI{static_cast<int>(x), static_cast<int>(y)}, PointI{}, 1.0f);
}

int CNonTextByFrame::HitTestOutline(PointI p, PointI origin, float zoom) const {
    const CNonTextGlyph* g = GetGlyph();
    return g ? g->HitTestOutline(MapToGlyph(p, origin, zoom), PointI{}, zoom) : -1;
}

int CNonTextByFrame::FindVertexAt(PointI p, PointI origin, float zoom, int handleSize) const {
    const CNonTextGlyph* g = GetGlyph();
    // handleSize does not go through the inverse transform, so it counts in the glyph's pixels
    // rather than the stage's.
    return g ? g->FindVertexAt(MapToGlyph(p, origin, zoom), PointI{}, zoom, handleSize) : -1;
}

int CNonTextByFrame::FindControlAt(PointI p, PointI origin, float zoom, int handleSize) const {
    const CNonTextGlyph* g = GetGlyph();
    return g ? g->FindControlAt(MapToGlyph(p, origin, zoom), PointI{}, zoom, handleSize) : -1;
}

CShapeParent* CNonTextByFrame::ResetSymbolChangeMark() {
    // The mark sits on the holder, which all symbols sharing it see, and it is cleared even when
    // the holder has no current glyph.
    if (const CShapeNonText* symbol = GetNonText())
        if (CGlyphHolder* holder = symbol->GetGlyphHolder()) holder->m_bTransformed = 0;
    return CSymbolByFrame::ResetSymbolChangeMark();
}

bool CNonTextByFrame::IsClosedShape() const {
    const CNonTextGlyph* g = GetGlyph();
    // An instance without a glyph answers as closed, whereas the border getters answer 0.
    return g ? g->IsClosed() : true;
}

std::uint32_t CNonTextByFrame::GetBorderThickness() const {
    const CNonTextGlyph* g = GetGlyph();
    return g ? g->GetBorderThickness() : 0;
}

ColorRef CNonTextByFrame::GetBorderColor() const {
    const CNonTextGlyph* g = GetGlyph();
    return g ? g->GetBorderColor() : 0;
}

std::uint32_t CNonTextByFrame::GetBorderTrans() const {
    const CNonTextGlyph* g = GetGlyph();
    return g ? g->GetBorderTrans() : 0;
}

CGradient* CNonTextByFrame::GetGradient() const {
    const CNonTextGlyph* g = GetGlyph();
    return g ? g->GetGradient() : nullptr;
}

float CNonTextByFrame::GetGlyphEffectiveBorderWidth() const {
    const CNonTextGlyph* g = GetGlyph();
    return g ? g->GetEffectiveBorderWidth() : 0.0f;
}

// ==== back to a drawn shape ====

std::unique_ptr<ShapeByFrame> CNonTextByFrame::ConvertToShape(CFunMovie& movie) const {
    const CShapeNonText* symbol = GetNonText();
    auto shape = std::make_unique<NSidedShape>();
    // DrawnCopy has to run before the setters below, because it copies the glyph's parent over
    // `shape` and could overwrite what they set.
    std::unique_ptr<NSidedByFrame> state = DrawnCopy(*shape);
    // Returns before the movie is touched, so a failed conversion files no shape.
    if (!symbol || !state) return nullptr;
    shape->SetName(symbol->GetName());
    shape->AssignNextLevel(movie);
    shape->SetMask(symbol->IsMask());
    shape->SetMdValue(symbol->GetMdValue());
    shape->SetShadow(symbol->HasShadow());
    shape->SetShadowTrans(symbol->GetShadowTrans());
    shape->SetShadowOffset(symbol->ShadowOffset());
    shape->SetShadowColor(symbol->GetShadowColor());
    // The symbol's effects and path, not the glyph's (a glyph carries none of its own).
    for (EffectList list : kEffectLists) {
        // The copied parent may have brought effects along, so each list is emptied before it
        // receives clones of the symbol's.
        shape->ClearEffects(list);
        for (const auto& e : symbol->Effects(list))
            if (e) shape->AddEffect(list, e->Clone());
    }
    if (const CMotionPath* path = symbol->GetMotionPath()) shape->SetMotionPath(path->Clone());
    // `state` keeps a plain pointer to the shape. Moving the unique_ptr leaves the object at its
    // address, so the binding still holds once the movie owns it.
    movie.AddShapeParent(std::move(shape));
    return state;
}

// Copies the glyph's parent and state, then bakes the instance transform into the points and the
// bitmap or gradient fill. The returned state points at `parent`, which the caller must keep alive
// as long as the state.
std::unique_ptr<NSidedByFrame> CNonTextByFrame::DrawnCopy(NSidedShape& parent) const {
    const CNonTextGlyph* g = GetGlyph();
    const auto* glyphParent = g ? dynamic_cast<const NSidedShape*>(g->GetShapeParent()) : nullptr;
    if (!glyphParent) return nullptr;
    glyphParent->CopyTo(&parent);
    auto state = std::make_unique<NSidedByFrame>();
    static_cast<const NSidedByFrame*>(g)->CopyTo(state.get());
    state->SetShapeParent(&parent);
    // The position stays outside the points: these are transformed relative to it, so the
    // translation is not added to them below.
    state->m_Position = m_Position;
    // The instance's colour and transparency, as it is drawn.
    state->m_BodyColor = m_BodyColor;
    state->m_nBodyTrans = m_nBodyTrans;
    const AffineF t = InstanceTransform();
    // Each vertex gets a vertex parent of its own in the new shape, and its
    // points go through the instance transform.
    for (int i = 0; i < state->GetVertexCount(); ++i) {
        CVertexByFrame* v = state->GetVertex(i);
        if (!v) continue;
        if (CVertexParent* old = v->GetParent()) {
            if (std::unique_ptr<CVertexParent> copy = old->Clone()) {
                // The clone may carry the count of the original, so it starts again with one use,
                // that of this vertex. Without a parent of its own, the vertex would go on sharing
                // the glyph's.
                copy->ResetRefCount();
                copy->AddRef();
                v->SetParent(parent.AddVertexParent(std::move(copy)));
            }
        }
        // Both coordinates are read before either is written, since the new y also needs the old
        // x. With a = d = 0, b = 1 and c = -1, a quarter turn, (10, 0) becomes (0, 10).
        const float x = v->GetX(), y = v->GetY();
        v->SetX(t.a * x + t.c * y);
        v->SetY(t.b * x + t.d * y);
        if (v->IsSpline()) {
            const float cx = v->GetControlX(), cy = v->GetControlY();
            v->SetControlX(t.a * cx + t.c * cy);
            v->SetControlY(t.b * cx + t.d * cy);
        }
    }
    // A bitmap takes precedence; the gradient is adjusted only when the new parent has no bitmap.
    if (parent.GetShapeBitmap()) {
        // The bitmap keeps its place on the outline: the fill transform goes
        // through the instance transform, and so does its origin's offset
        // from the outline's top-left.
        const AffineF fill = g->m_BitmapFill;
        AffineF out = Compose(t, fill);
        const RectF a = g->BoundsF();
        const PointF corner{a.left - g->m_Position.x, a.top - g->m_Position.y};
        const PointF offset{fill.tx - a.left, fill.ty - a.top};
        // Compose left the translation at 0, so it is built here as the instance position plus the
        // transformed corner and offset. At position 100, with a scale of 2, the corner at 0 and a
        // fill origin 5 to the right of the outline, tx becomes 110.
        out.tx = m_Position.x + t.a * corner.x + t.c * corner.y + t.a * offset.x + t.c * offset.y;
        out.ty = m_Position.y + t.b * corner.x + t.d * corner.y + t.b * offset.x + t.d * offset.y;
        state->m_BitmapFill = out;
    } else if (CGradient* gradient = state->GetGradient()) {
        // The gradient's transform follows the instance's, kept at its size
        // relative to the outline. The angle's sine is clamped, so a skewed
        // transform whose sine term exceeds its determinant gives no NaN.
        const RectF a = g->BoundsF();
        // Needs the points already transformed by the loop above, as `b` is compared with the
        // glyph's untransformed box `a`.
        const RectF b = state->BoundsF();
        const double d = Determinant(t);
        // Stays 1 when the transform is singular or the new extent is zero, so no division by zero
        // reaches the gradient.
        double ratio = 1.0;
        if (d != 0.0 && std::isfinite(d)) {
            const double theta = std::asin(std::clamp(std::fabs(static_cast<double>(t.c)) / std::fabs(d), 0.0, 1.0));
            const double num = (a.right - a.left) * std::cos(theta) + (a.bottom - a.top) * std::sin(theta);
            const double den = (b.right - b.left) * std::cos(theta) + (b.bottom - b.top) * std::sin(theta);
            // The ratio takes the instance's enlargement back out. At a scale of 2 without
            // rotation, a width of 100 becomes 200 and the ratio is 0.5, so the composed factor 2
            // is cancelled and the gradient keeps its scale relative to the outline.
            if (den != 0.0 && std::isfinite(num / den)) ratio = num / den;
        }
        const AffineF m = Compose(t, gradient->GradientTransform());
        gradient->m_fScaleX = static_cast<float>(m.a * ratio);
        gradient->m_fSkewB = static_cast<float>(m.b * ratio);
        gradient->m_fSkewC = static_cast<float>(m.c * ratio);
        gradient->m_fScaleY = static_cast<float>(m.d * ratio);
    }
    return state;
}

}  // namespace glim
