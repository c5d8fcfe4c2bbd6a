// The symbol base: button settings with their shared drawings and sounds,
// owned actions, and the per-frame linear transform of an instance.

#include "kinds/symbol/symbol_shape.h"

#include <cmath>
#include <utility>

#include "model/movie/fun_movie.h"
#include "model/movie/movie_objects.h"
#include "render/frame/frame_draw.h"

namespace glim {

// ==== CShapeSymbol ====

CShapeSymbol::CShapeSymbol() = default;

CShapeSymbol::CShapeSymbol(const std::string& name) : ButtonReferenceParent(name) {}

// The button references lower their uses as they go.
CShapeSymbol::~CShapeSymbol() { m_Actions.clear(); }

bool CShapeSymbol::MakeButton() {
    if (m_bButtonStates) return false;
    m_bButtonStates = 1;
    return true;
}

// Only lowers the flag: the drawings, sounds, loop counts and actions stay, so a later MakeButton
// finds them again. ResetButtonSettings is the one that gives up the references and counts.
bool CShapeSymbol::UnmakeButton() {
    if (!m_bButtonStates) return false;
    m_bButtonStates = 0;
    return true;
}

void CShapeSymbol::CopyTo(CShapeParent* target) const { CopyToInMovie(target, nullptr); }

// The parent's part is copied before the type test, so a target that is no CShapeSymbol still
// receives that much. The linkage identifier, the three aux values and the export rectangle are
// not assigned here.
void CShapeSymbol::CopyToInMovie(CShapeParent* target, CFunMovie* movie) const {
    if (!target || target == this) return;
    CShapeParent::CopyTo(target);
    auto* t = dynamic_cast<CShapeSymbol*>(target);
    if (!t) return;
    t->m_bButtonStates = m_bButtonStates;
    CopyReferencesTo(*t, movie, false);
    t->m_nUpLoops = m_nUpLoops;
    t->m_nOverLoops = m_nOverLoops;
    t->m_nDownLoops = m_nDownLoops;
    t->m_nHitAreaPercent = m_nHitAreaPercent;
    t->m_bMorphHintPu = m_bMorphHintPu;
    t->m_bNotPureRotation = m_bNotPureRotation;
    t->m_nCacheAsBitmap = m_nCacheAsBitmap;
    // The copy gets clones because each symbol owns its actions. They are appended, so actions the
    // target already has keep their indexes.
    for (const auto& a : m_Actions)
        if (a) t->AddAction(a->Clone());
}

void CShapeSymbol::ResetButtonSettings() {
    DropButtonReferences(*this);
    m_bButtonStates = 0;
    m_nUpLoops = m_nOverLoops = m_nDownLoops = 0;
    m_nHitAreaPercent = 100;
}

// The pointer is borrowed: the list still owns the action, and removing it there leaves the
// pointer dangling.
CAction* CShapeSymbol::GetActionAt(int i) const {
    if (i < 0 || i >= GetActionCount()) return nullptr;
    return m_Actions[static_cast<std::size_t>(i)].get();
}

int CShapeSymbol::AddAction(std::unique_ptr<CAction> action) {
    if (!action) return -1;
    m_Actions.push_back(std::move(action));
    return GetActionCount() - 1;
}

// Compares addresses, not contents. Both AddAction forms refuse null, so a null argument matches
// nothing and gives false.
bool CShapeSymbol::RemoveAction(const CAction* action) {
    for (std::size_t i = 0; i < m_Actions.size(); ++i)
        if (m_Actions[i].get() == action) return RemoveActionAt(static_cast<int>(i));
    return false;
}

bool CShapeSymbol::RemoveActionAt(int i) {
    if (i < 0 || i >= GetActionCount()) return false;
    // Erasing deletes the action and moves each later one down an index: with three actions,
    // removing index 0 makes the old 1 and 2 the new 0 and 1.
    m_Actions.erase(m_Actions.begin() + i);
    return true;
}

void CShapeSymbol::SwapActions(int i, int j) {
    if (i < 0 || j < 0 || i >= GetActionCount() || j >= GetActionCount()) return;
    std::swap(m_Actions[static_cast<std::size_t>(i)], m_Actions[static_cast<std::size_t>(j)]);
}

// ==== CSymbolByFrame ====

CSymbolByFrame::CSymbolByFrame() { m_bFlagB = 0; }

CSymbolByFrame::CSymbolByFrame(CShapeParent* parent, ColorRef body, ColorRef border, int filled) {
    SetShapeParent(parent);
    m_BodyColor = body;
    m_BorderColor = border;
    m_bFilled = filled ? 1 : 0;
    m_nBorderThickness = 0;
}

CSymbolByFrame::~CSymbolByFrame() = default;

void CSymbolByFrame::DrawNameLabel(draw::NameLabelPainter* labels, RasterCanvas& canvas, int left, int right,
                                   int top) const {
    if (labels && m_pShapeParent) labels->DrawNameLabel(canvas, m_pShapeParent->GetName(), left, right, top);
}

CShapeSymbol* CSymbolByFrame::GetSymbol() const { return dynamic_cast<CShapeSymbol*>(m_pShapeParent); }

bool CSymbolByFrame::HasSymbolButtonStates() const {
    const CShapeSymbol* s = GetSymbol();
    return s && s->HasButtonStates();
}

void CSymbolByFrame::SetBtFlag(int flag) {
    // Read before the base call, because the test below needs the mark as it stood before this
    // change.
    const bool wasButton = m_pShapeParent && m_pShapeParent->GetButtonMark();
    ShapeByFrame::SetBtFlag(flag);
    // A symbol that never was a button keeps what it has (a button symbol's
    // actions are its own, whatever the flag says).
    if (!flag && wasButton)
        if (CShapeSymbol* symbol = GetSymbol()) symbol->ResetButtonSettings();
}

// The inverse of InstanceTransform, so the order a, b, c, d must match there: b is the share of x
// in y, c the share of y in x. The translation is ignored, since the place of the instance is kept
// in m_Position.
void CSymbolByFrame::SetInstanceTransform(const AffineF& linear) {
    m_fScaleX = linear.a;
    m_fCosTerm = linear.b;
    m_fSinTerm = linear.c;
    m_fScaleY = linear.d;
}

AffineF CSymbolByFrame::ComposedTransform(const AffineF& outer) const {
    AffineF o = outer;
    // InstanceTransform has no translation either, so the product is purely linear. An outer x
    // scale of 2 over an own one of 3 gives 6.
    o.tx = o.ty = 0;
    return o * InstanceTransform();
}

void CSymbolByFrame::FlipHorizontal(float x0) {
    if (!IsSelectedAndEditable()) return;
    m_Position.x = 2 * x0 - m_Position.x;
    // Mirroring negates both terms that feed the stage x, scale x and the sine term; negating just
    // one would distort a rotated instance. With x0 = 100 a position of 130 becomes 70.
    m_fScaleX = -m_fScaleX;
    m_fSinTerm = -m_fSinTerm;
}

void CSymbolByFrame::FlipVertical(float y0) {
    if (!IsSelectedAndEditable()) return;
    m_Position.y = 2 * y0 - m_Position.y;
    m_fScaleY = -m_fScaleY;
    m_fCosTerm = -m_fCosTerm;
}

// Reads the source without a null test, so callers check it first.
void CSymbolByFrame::SourceSize(const ShapeByFrame* source, float& w, float& h) {
    const RectI box = source->Bounds();
    w = static_cast<float>(box.Width());
    h = static_cast<float>(box.Height());
}

void CSymbolByFrame::PlaceInBox(const ShapeByFrame* source, float a, float b, float c, float d, float e, float f,
                                float g, float h) {
    const PointF p0 = source->Position();
    // Each edge's move is weighted by the distance to the opposite edge, so a point on one edge
    // ignores the other's move. With a = 0, b = 100, e = 0 and f = 0.2, a position of 25 goes to
    // 25 + 0.2 · 25 = 30, as the box grows to 120.
    m_Position.x = p0.x + f * (p0.x - a) + e * (b - p0.x);
    m_Position.y = p0.y + h * (p0.y - c) + g * (d - p0.y);
}

void CSymbolByFrame::ScaleToBox(const ShapeByFrame* source, float a, float b, float c, float d, float e, float f,
                                float g, float h) {
    if (!source || !IsSelectedAndEditable()) return;
    float W = 0, H = 0;
    SourceSize(source, W, H);
    if (W == 0 || H == 0) return;
    PlaceInBox(source, a, b, c, d, e, f, g, h);
    float kx = 1, ky = 1;
    // An axis counts as dragged when its size changes by more than one unit: a width of 200 with f
    // − e = 0.004 changes by 0.8, so kx stays 1.
    const bool wide = std::fabs(W * (f - e)) > 1, tall = std::fabs(H * (h - g)) > 1;
    if (wide && tall) {
        kx = 1 + (f - e);
        ky = 1 + (h - g);
    } else if (wide) {
        kx = 1 + (f - e);
    } else {
        ky = 1 + (h - g);
    }
    const AffineF was = source->InstanceTransform();
    // Everything is computed from the source, so repeated steps of one drag do not accumulate. kx
    // multiplies both terms of the stage x and ky both terms of the stage y, which stretches a
    // rotated instance along the stage axes.
    m_fScaleX = was.a * kx;
    m_fScaleY = was.d * ky;
    m_fCosTerm = was.b * ky;
    m_fSinTerm = was.c * kx;
}

void CSymbolByFrame::SquishToBox(const ShapeByFrame* source, float a, float b, float c, float d, float e, float f,
                                 float g, float h) {
    if (!source || !IsSelectedAndEditable()) return;
    PlaceInBox(source, a, b, c, d, e, f, g, h);
    float W = 0, H = 0;
    SourceSize(source, W, H);
    if (W == 0 || H == 0) return;
    float kx = 1, ky = 1;
    if (std::fabs(W * (f - e)) > 1) {
        kx = 1 + (f - e);
        // The other axis takes the reciprocal, which keeps the area: kx = 1.25 gives ky = 0.8. A
        // factor of zero has no reciprocal, so 1 is used instead.
        ky = kx != 0 ? 1 / kx : 1;
    } else {
        ky = 1 + (h - g);
        kx = ky != 0 ? 1 / ky : 1;
    }
    const AffineF was = source->InstanceTransform();
    m_fScaleX = was.a * kx;
    m_fScaleY = was.d * ky;
    m_fCosTerm = was.b * ky;
    m_fSinTerm = was.c * kx;
}

void CSymbolByFrame::RotateAbout(const ShapeByFrame* source, float a, float b, float c, float d, float sine,
                                 float cosine, float g, float h) {
    if (!source || !IsSelectedAndEditable()) return;
    // g and h are fractions of the box: 0.5 and 0.5 put the pivot at its centre, 0 and 0 at its
    // left top corner.
    const float px = a + (b - a) * g, py = c + (d - c) * h;
    const PointF p0 = source->Position();
    const float dx = p0.x - px, dy = p0.y - py;
    // With sine 1 and cosine 0, a position 10 to the right of the pivot lands 10 below it in y
    // value, at py − 10. The terms further down must use the same sign convention, or the content
    // would turn against its position.
    m_Position.x = px + dx * cosine + dy * sine;
    m_Position.y = py + dy * cosine - dx * sine;
    const AffineF was = source->InstanceTransform();
    m_fScaleX = was.a * cosine + was.b * sine;
    m_fScaleY = was.d * cosine - was.c * sine;
    m_fCosTerm = was.b * cosine - was.a * sine;
    m_fSinTerm = was.c * cosine + was.d * sine;
}

void CSymbolByFrame::TransformOther(int kind, const ShapeByFrame* saved, const float* v) {
    // Kinds other than 3 do nothing. For kind 3, v must hold at least eight values, in
    // SquishToBox's order.
    if (kind == 3 && v) SquishToBox(saved, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
}

void CSymbolByFrame::SetParentNuFlag(int flag) {
    if (!IsSelectable() || !IsSelected()) return;
    // The hint is stored in the symbol, so it applies to all states that share this parent, not
    // just the selected one.
    if (CShapeSymbol* s = GetSymbol()) s->SetNotPureRotation(flag);
}

void CSymbolByFrame::CopyTo(ShapeByFrame* target) const {
    if (!target || target == this) return;
    ShapeByFrame::CopyTo(target);
    if (auto* t = dynamic_cast<CSymbolByFrame*>(target)) {
        t->SetScaleX(m_fScaleX);
        t->SetScaleY(m_fScaleY);
        t->SetCosTerm(m_fCosTerm);
        t->SetSinTerm(m_fSinTerm);
    }
}

std::unique_ptr<ShapeByFrame> CSymbolByFrame::CloneIntoParent(CShapeParent* parent) const {
    std::unique_ptr<ShapeByFrame> copy = Clone();
    // Rebinds the copy alone; this state keeps its own parent.
    if (copy) copy->SetShapeParent(parent);
    return copy;
}

}  // namespace glim
