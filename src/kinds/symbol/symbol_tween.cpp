/*
 * Turns the two key frame states of a symbol instance into the values of the steps between them.
 * Build decides once per tween whether the instance moves or turns about its pivot; Entry and
 * MoveStateTo read the fields it leaves, so it has to run before steps are asked for. The
 * transform getters go through Entry, TransformAt gathers them, and MakeStateAt writes the result
 * into a clone of the start state. BuildSymbolTweens makes, configures, files and builds the
 * tweens, in that order.
 */
#include "kinds/symbol/symbol_tween.h"

#include <cmath>
#include <numbers>

#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "model/shape/shape_parent.h"
#include "model/tween/frame_tweens.h"

namespace glim {

namespace {

constexpr double kPi = std::numbers::pi;

// The four entries in the order the tween names them: x scale, y scale, first skew, second skew.
float EntryOf(const AffineF& t, int which) {
    switch (which) {
        case 0:
            return t.a;
        case 1:
            return t.d;
        case 2:
            return t.b;
        default:
            return t.c;
    }
}

}  // namespace

// The arctangent covers only the right half plane, so π is added for a negative x scale and a full
// turn for a negative result: a = 1, b = -1 gives -π/4, then 7π/4. Within 0.001 of a zero x scale
// the quotient is not formed; a first skew of exactly 0 then counts as 3π/2.
float CTweenSymbolShape::AngleOf(const AffineF& t) {
    const double a = t.a, c = t.b;
    if (std::fabs(a) <= 0.001) return c > 0 ? 1.5707963f : 4.712389f;
    double angle = std::atan(c / a);
    if (a < 0) angle += kPi;
    if (angle < 0) angle += 2 * kPi;
    return static_cast<float>(angle);
}

void CTweenSymbolShape::Build() {
    Prepare();
    FillStartAndEnd();
    m_bRotating = 0;
    m_fStartAngle = m_fEndAngle = 0.0f;
    m_bAboutPivot = false;
    if (!m_pStart || !m_bPivot || HasRotateEffect()) return;
    m_bAboutPivot = true;
    // The instance stays at the pivot and turns about it.
    m_fX0 = m_fX1 = m_Pivot.x;
    m_fY0 = m_fY1 = m_Pivot.y;
    // With zero deltas ChangesOverSteps does not take an instance held at its pivot for a moving
    // one.
    m_fDx = m_fDy = 0.0f;
    m_fStartAngle = AngleOf(m_pStart->InstanceTransform());
    m_fEndAngle = AngleOf(m_pEnd->InstanceTransform());
    // Equal angles leave the flag off; Entry then blends the matrix entries linearly, and the
    // instance is still placed about the pivot.
    m_bRotating = m_fStartAngle != m_fEndAngle ? 1 : 0;
}

double CTweenSymbolShape::Entry(int step, int fixed, int which) const {
    const double t = GetStepFractionClamped(step);
    double v;
    if (m_bRotating) {
        // The turn takes the shorter way round: from 350° to 10° the difference of -340° becomes
        // 20°, and the angle runs on past 360°, which sine and cosine accept. A difference of
        // exactly half a turn keeps its sign.
        double diff = static_cast<double>(m_fEndAngle) - m_fStartAngle;
        if (diff > kPi) diff -= 2 * kPi;
        if (diff < -kPi) diff += 2 * kPi;
        const double angle = m_fStartAngle + t * diff;
        v = which < 2 ? std::cos(angle) : which == 2 ? std::sin(angle) : -std::sin(angle);
    } else {
        // A missing start counts as the identity, and a missing end as no change from the start.
        const double s = m_pStart ? EntryOf(m_pStart->InstanceTransform(), which) : (which < 2 ? 1.0 : 0.0);
        const double e = m_pEnd ? EntryOf(m_pEnd->InstanceTransform(), which) : s;
        v = s + t * (e - s);
    }
    return fixed ? v * 65536.0 : v;
}

double CTweenSymbolShape::GetScaleX(int step, int fixed) const { return Entry(step, fixed, 0); }
double CTweenSymbolShape::GetScaleY(int step, int fixed) const { return Entry(step, fixed, 1); }
double CTweenSymbolShape::GetSkew0(int step, int fixed) const { return Entry(step, fixed, 2); }
double CTweenSymbolShape::GetSkew1(int step, int fixed) const { return Entry(step, fixed, 3); }

AffineF CTweenSymbolShape::TransformAt(int step) const {
    // The translation stays zero because a step's place is kept in m_Position, which MoveStateTo
    // sets.
    return {static_cast<float>(GetScaleX(step, 0)),
            static_cast<float>(GetSkew0(step, 0)),
            static_cast<float>(GetSkew1(step, 0)),
            static_cast<float>(GetScaleY(step, 0)),
            0.0f,
            0.0f};
}

void CTweenSymbolShape::GetBoundsAt(RectF& rect, float scale, int step) const {
    rect = RectF{};
    if (!m_pStart) return;
    const RectI a = m_pStart->Bounds({.zoom = scale});
    const RectI b = m_pEnd->Bounds({.zoom = scale});
    const double t = GetStepFraction(step);
    const auto side = [t](int s, int e) {
        return static_cast<float>(s + static_cast<int>(static_cast<double>(e - s) * t + 0.5));
    };
    rect = {side(a.left, b.left), side(a.top, b.top), side(a.right, b.right), side(a.bottom, b.bottom)};
    // A box without width or height is opened by one unit on both sides, so left = right = 40
    // becomes 39 to 41 and the rectangle is not empty.
    if (rect.right == rect.left) {
        rect.left -= 1.0f;
        rect.right += 1.0f;
    }
    if (rect.bottom == rect.top) {
        rect.top -= 1.0f;
        rect.bottom += 1.0f;
    }
}

// True as soon as one end departs from the identity, even if both ends are alike: an instance
// scaled by 2 throughout counts here, while ChangesOverSteps sees no matrix change in it.
bool CTweenSymbolShape::HasMatrixChange() const {
    for (const ShapeByFrame* s : {m_pStart, m_pEnd}) {
        if (!s) continue;
        const AffineF t = s->InstanceTransform();
        if (t.a != 1.0f || t.d != 1.0f || t.b != 0.0f || t.c != 0.0f) return true;
    }
    return GetZoomStart() != 1.0f || GetZoomEnd() != 1.0f || GetSpinXStart() != 1.0f || GetSpinXEnd() != 1.0f ||
           GetSpinYStart() != 1.0f || GetSpinYEnd() != 1.0f;
}

int CTweenSymbolShape::ChangesOverSteps() const {
    if (!m_pStart) return 0;
    const AffineF a = m_pStart->InstanceTransform();
    const AffineF b = m_pEnd->InstanceTransform();
    const bool matrix = a.a != b.a || a.b != b.b || a.c != b.c || a.d != b.d;
    return (GetZoomStart() != GetZoomEnd() || GetSpinXStart() != GetSpinXEnd() || GetSpinYStart() != GetSpinYEnd() ||
            m_nBodyTransStart != m_nBodyTransEnd || m_BodyColorStart != m_BodyColorEnd || m_fDx != 0.0f ||
            m_fDy != 0.0f || matrix || m_bRotating || HasAnimatedFilter())
               ? 1
               : 0;
}

bool CTweenSymbolShape::MoveStateTo(ShapeByFrame& s, int step) const {
    s.SetBodyColor(GetBodyColorAt(step));
    s.m_BorderColor = GetLineColorAt(step);
    s.m_nBorderThickness = static_cast<std::uint32_t>(GetThicknessAt(step));
    s.SetBodyTransparency(static_cast<std::uint32_t>(GetBodyTransparencyAt(step)));
    s.m_nBorderTrans = static_cast<std::uint32_t>(GetLineTransparencyAt(step));
    const AffineF t = TransformAt(step);
    s.SetInstanceTransform(t);
    // When turning, this is the pivot, and the position is then moved back by the transformed own
    // point. With a quarter turn (a = 0, b = 1, c = -1, d = 0) and own point (10, 0) the shift is
    // (0, 10), so that point lands on the pivot again.
    s.m_Position = {GetX(step), GetY(step)};
    // Turned about the pivot: the pivot's own point stays on the stage pivot.
    if (m_bAboutPivot)
        s.m_Position = {s.m_Position.x - (t.a * m_PivotOwn.x + t.c * m_PivotOwn.y),
                        s.m_Position.y - (t.b * m_PivotOwn.x + t.d * m_PivotOwn.y)};
    return true;
}

std::unique_ptr<ShapeByFrame> CTweenSymbolShape::MakeStateAt(int step) const {
    std::unique_ptr<ShapeByFrame> s = m_pStart ? m_pStart->Clone() : nullptr;
    if (s) MoveStateTo(*s, step);
    return s;
}

int BuildSymbolTweens(ShapeByFrame& state, const TweenBuildArgs& args, CFunMovie& movie, MovieContext& doc,
                      SymbolTweenFactory make, SymbolTweenFactory makeMask) {
    CShapeParent* parent = state.GetShapeParent();
    if (!parent || !make) return 0;
    // Counted once per call, before any tween is made, so that a mask tween and the plain tween of
    // one segment share the index counter - 1; the first segment gets 0.
    ++parent->m_nTweenCounter;
    ShapeByFrame* next = args.next[0] ? args.next[0]->FindShapeOfParent(parent) : nullptr;
    const auto add = [&](SymbolTweenFactory factory) {
        std::unique_ptr<CTweenSymbolShape> tween = factory(args.doc, args.outline, doc.m_Settings.m_clrBackground,
                                                           &state, args.tweenCount, next ? next : &state, args.kept);
        if (!tween) return 0;
        StoreTweenOverrides(*tween, args);
        // The rotation centre the export finds for a symbol turned from key frame to key frame.
        tween->SetPivot(parent->m_bRotCentreSet != 0, parent->m_RotCentreStage, parent->m_RotCentreOwn);
        tween->SetOpenEnded(next ? 0 : 1);
        tween->SetSegmentIndex(parent->m_nTweenCounter - 1);
        // The pointer is taken before the movie receives ownership, as Build runs on the filed
        // tween. The pivot has to be set by then, since Build reads it.
        CTweenSymbolShape* made = tween.get();
        movie.AddTween(std::move(tween));
        made->Build();
        return 1;
    };
    // A statement of its own, so that the mask tween is filed ahead of the plain one.
    const int masks = makeMask && parent->IsMask() ? add(makeMask) : 0;
    return masks + add(make);
}

}  // namespace glim
