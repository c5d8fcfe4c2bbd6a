/*
 * Works out the look of one shape at each step between its states in two key frames. Step 0 is the
 * start, 1 to N are the tweened frames and N + 1 is the end. The constructor copies colours,
 * transparencies and thicknesses from both states, Prepare picks the easing or motion path and
 * tabulates the progress of each step, and the methods taking a step blend start and end by such a
 * fraction. Fades, zoom, spin and skew come from the effects of the shape's parent; for fades and
 * zoom, overrides stored in the tween take their place. State and geometry methods here are
 * defaults for derived tweens to replace.
 */
#include "model/tween/tween_shape.h"

#include "base/memory/spare_room.h"
#include "base/memory/spare_vectors.h"

#include "model/effect/effect.h"
#include "model/shape/gradient.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"
#include "model/tween/ease_curve.h"
#include "model/tween/motion_path.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace glim {

// The curves are created on the first call and live as long as the program, so the pointer stays
// valid and tweens can share it. A kind without a curve gives null, which ComputeStepFraction
// treats as linear.
const EaseCurve* FindStandardEaseCurve(int kind) {
    static const std::vector<std::unique_ptr<EaseCurve>> curves = CreateEaseCurves();
    return FindEaseCurve(curves, kind);
}

namespace {

// Truncation is towards zero and is applied to the difference, so a blended value is rounded
// towards its start: 0 to 10 at 0.25 gives 2, and 10 to 0 gives 8.
int TruncTween(float v) { return static_cast<int>(v); }

ColorRef Pack(int r, int g, int b) { return MakeRgb(r, g, b); }

int ClampByte(int v) { return std::clamp(v, 0, 255); }

// Fade arithmetic: an override above 0 moves the transparency that share of the way to 255.
int Faded(int a, int fade) { return ClampByte(a + (((255 - a) * fade) >> 8)); }

// List 0 means the transitions, any other value the spin and rotate effects. Effects run in list
// order on the same target, so a later one works on what the earlier ones left. A null owner or an
// empty place is passed over.
template <class F>
void ForEachEffect(const CShapeParent* owner, int list, F f) {
    if (!owner) return;
    const int count =
        list == 0 ? owner->EffectCount(EffectList::Transitions) : owner->EffectCount(EffectList::SpinRotate);
    for (int i = 0; i < count; ++i) {
        CEffect* e =
            list == 0 ? owner->EffectAt(EffectList::Transitions, i) : owner->EffectAt(EffectList::SpinRotate, i);
        if (e) f(*e);
    }
}

}  // namespace

// N steps split the way into N + 1 parts: 3 steps give a part of 0.25. A negative count is taken
// as 0. Without an end state the start state serves as both, so the shape holds its look. The
// fraction table starts from a spare vector, which the destructor gives back.
CTweenShape::CTweenShape(CFunDoc* doc, int outline, ColorRef background, ShapeByFrame* start, int steps,
                         ShapeByFrame* end, int kept)
    : m_bOutline(outline),
      m_dStep(1.0 / (std::max(steps, 0) + 1)),
      m_pDoc(doc),
      m_nSteps(std::max(steps, 0)),
      m_nKept(kept),
      m_nBgRed(RedOf(background)),
      m_nBgGreen(GreenOf(background)),
      m_nBgBlue(BlueOf(background)),
      m_pStart(start),
      m_pEnd(end ? end : start),
      m_pShapeParent(start ? start->GetShapeParent() : nullptr),
      m_Fractions(app::SpareVectors<float>::Take()) {
    // Overrides begin as unset, which sends the fade and zoom methods to the effects until
    // SetOverrides stores values.
    std::fill(std::begin(m_nOverride), std::end(m_nOverride), kUnsetInt);
    std::fill(std::begin(m_fOverride), std::end(m_fOverride), kUnsetFloat);
    // Past this test both state pointers are set, since a missing end was replaced by the start.
    if (!m_pStart) return;
    m_bClosed = m_pStart->IsClosedShape();
    // One filled end is enough: the other then blends from or to the background colour, as
    // GetBodyColorAt does.
    m_bFilled = (m_pStart->IsFilled() || m_pEnd->IsFilled()) ? 1 : 0;
    m_BodyColorStart = m_pStart->GetBodyColor();
    m_BodyColorEnd = m_pEnd->GetBodyColor();
    // The states' own border values: an instance's getters answer its drawing's.
    m_LineColorStart = m_pStart->m_BorderColor;
    m_LineColorEnd = m_pEnd->m_BorderColor;
    m_nBodyTransStart = static_cast<int>(m_pStart->GetBodyTrans());
    m_nBodyTransEnd = static_cast<int>(m_pEnd->GetBodyTrans());
    m_nLineTransStart = static_cast<int>(m_pStart->m_nBorderTrans);
    m_nLineTransEnd = static_cast<int>(m_pEnd->m_nBorderTrans);
    m_nThicknessStart = static_cast<int>(m_pStart->GetBorderThickness());
    m_nThicknessEnd = static_cast<int>(m_pEnd->GetBorderThickness());
    m_nBodyRedStart = RedOf(m_BodyColorStart);
    m_nBodyGreenStart = GreenOf(m_BodyColorStart);
    m_nBodyBlueStart = BlueOf(m_BodyColorStart);
    m_nBodyRedEnd = RedOf(m_BodyColorEnd);
    m_nBodyGreenEnd = GreenOf(m_BodyColorEnd);
    m_nBodyBlueEnd = BlueOf(m_BodyColorEnd);
    m_nLineRedStart = RedOf(m_LineColorStart);
    m_nLineGreenStart = GreenOf(m_LineColorStart);
    m_nLineBlueStart = BlueOf(m_LineColorStart);
    m_nLineRedEnd = RedOf(m_LineColorEnd);
    m_nLineGreenEnd = GreenOf(m_LineColorEnd);
    m_nLineBlueEnd = BlueOf(m_LineColorEnd);
}

CTweenShape::~CTweenShape() { app::SpareVectors<float>::Give(m_Fractions); }

// A derived class inherits this operator and its delete, so `size` is that of the object being
// made and can be larger than a plain CTweenShape.
void* CTweenShape::operator new(std::size_t size) { return app::SpareRoom<CTweenShape>::Allocate(size); }

void CTweenShape::operator delete(void* p, std::size_t size) noexcept { app::SpareRoom<CTweenShape>::Free(p, size); }

std::unique_ptr<ShapeByFrame> CTweenShape::MakeStateAt(int /*step*/) const { return nullptr; }

void CTweenShape::AddStepGradient(std::unique_ptr<CGradient> /*gradient*/) {}

// One state is kept and moved from step to step; a new one is made when there is none yet or when
// MoveStateTo declines. The tween owns it, so the next call can change or replace what an earlier
// pointer refers to.
const ShapeByFrame* CTweenShape::StepState(int step) const {
    if (!m_pStepState || !MoveStateTo(*m_pStepState, step)) m_pStepState = MakeStateAt(step);
    return m_pStepState.get();
}

// Easing, curve and path must be set before the table is filled, because ComputeStepFraction reads
// all three.
void CTweenShape::Prepare() {
    m_nEasing = m_pStart ? static_cast<int>(m_pStart->GetEasing()) : 0;
    // Easing 0 with a motion path lets the path decide the progress, so only real easing kinds
    // are looked up.
    m_pEaseCurve = m_nEasing != 0 ? FindStandardEaseCurve(m_nEasing) : nullptr;
    m_pMotionPath = m_pShapeParent ? m_pShapeParent->GetMotionPath() : nullptr;
    // An easing curve's fractions depend on its kind and N alone, and a movie's tweens share a
    // few of each; the curves are costly to evaluate, so recent tables are kept for reuse.
    if (m_pEaseCurve && m_nSteps < 4096) {
        // One cache per thread needs no lock. Tweens of 4096 steps or more bypass it, which bounds
        // the size of a table.
        thread_local std::unordered_map<long long, std::vector<float>> recent;
        // The kind fills the upper 32 bits and the step count the lower 32, so two different pairs
        // cannot share a key.
        const long long key = (static_cast<long long>(m_nEasing) << 32) | static_cast<unsigned>(m_nSteps);
        auto it = recent.find(key);
        if (it == recent.end()) {
            // At 256 tables the whole cache is dropped. Tweens prepared earlier are unaffected, as
            // each holds its own copy of the table.
            if (recent.size() >= 256) recent.clear();
            // N + 2 entries cover both ends: for N = 3 the curve is evaluated at 0, 0.25, 0.5,
            // 0.75 and 1.
            std::vector<float> table(m_nSteps + 2);
            for (int i = 0; i <= m_nSteps + 1; ++i) table[i] = ComputeStepFraction(i);
            it = recent.emplace(key, std::move(table)).first;
        }
        m_Fractions = it->second;
        return;
    }
    // Tweens without a curve come here, as do very long ones. Progress that depends on a motion
    // path is not covered by the cache key, so it is computed afresh.
    m_Fractions.resize(m_nSteps + 2);
    for (int i = 0; i <= m_nSteps + 1; ++i) m_Fractions[i] = ComputeStepFraction(i);
}

void CTweenShape::FillStartAndEnd() {
    if (!m_pStart) return;
    m_fX0 = m_pStart->Position().x;
    m_fY0 = m_pStart->Position().y;
    m_fX1 = m_pEnd->Position().x;
    m_fY1 = m_pEnd->Position().y;
    m_fDx = m_fX1 - m_fX0;
    m_fDy = m_fY1 - m_fY0;

    // The step sizes below divide each change evenly over the N + 1 parts and take no account of
    // easing.
    const float step = static_cast<float>(m_dStep);
    const bool startFilled = m_pStart->IsFilled();
    const bool endFilled = m_pEnd->IsFilled();
    // An unfilled end counts as the background colour. With 3 steps, a filled start of red 200 and
    // a background red of 240, the step is 10; with neither end filled it is 0.
    auto bodyStep = [&](int s, int e, int bg) {
        if (startFilled && endFilled) return static_cast<float>(e - s) * step;
        if (startFilled) return static_cast<float>(bg - s) * step;
        if (endFilled) return static_cast<float>(e - bg) * step;
        return 0.0f;
    };
    m_fBodyRedStep = bodyStep(m_nBodyRedStart, m_nBodyRedEnd, m_nBgRed);
    m_fBodyGreenStep = bodyStep(m_nBodyGreenStart, m_nBodyGreenEnd, m_nBgGreen);
    m_fBodyBlueStep = bodyStep(m_nBodyBlueStart, m_nBodyBlueEnd, m_nBgBlue);
    m_fBodyAlphaStep = static_cast<float>(m_nBodyTransEnd - m_nBodyTransStart) * step;
    m_fLineRedStep = static_cast<float>(m_nLineRedEnd - m_nLineRedStart) * step;
    m_fLineGreenStep = static_cast<float>(m_nLineGreenEnd - m_nLineGreenStart) * step;
    m_fLineBlueStep = static_cast<float>(m_nLineBlueEnd - m_nLineBlueStart) * step;
    m_fThicknessStep = static_cast<float>(m_nThicknessEnd - m_nThicknessStart) * step;
    m_fLineAlphaStep = static_cast<float>(m_nLineTransEnd - m_nLineTransStart) * step;
}

float CTweenShape::ComputeStepFraction(int step) const {
    const float t = static_cast<float>(step * m_dStep);
    // No easing and no path, or an easing kind without a curve, leaves the progress linear. A
    // curve takes precedence over a path.
    if ((m_nEasing == 0 && !m_pMotionPath) || (m_nEasing != 0 && !m_pEaseCurve)) return t;
    if (m_pEaseCurve) return static_cast<float>(m_pEaseCurve->Ease(t));
    // Reached with easing 0 and a path set, so the pointer is not null here.
    return m_pMotionPath->MapProgress(t);
}

// Start and end overrides lie side by side, so `startIndex` names the first of the pair. From 10
// to 25 at fraction 0.5 the result is 10 + 7 = 17. If either is unset the result is 0, the same as
// a genuine 0, so a caller that must tell them apart has to test OverrideSet.
int CTweenShape::Interpolate(int startIndex, int step) const {
    if (!OverrideSet(startIndex) || !OverrideSet(startIndex + 1)) return 0;
    const int s = m_nOverride[startIndex];
    const int e = m_nOverride[startIndex + 1];
    return s + TruncTween(static_cast<float>(e - s) * GetStepFraction(step));
}

// ---- colours ---------------------------------------------------------------

ColorRef CTweenShape::GetBodyColorAt(int step) const {
    // The background stands in for the colour of an unfilled end, so a fill appears out of the
    // background or dissolves into it. With neither end filled every step gives the background.
    const float tc = GetStepFractionClamped(step);
    const bool startFilled = m_pStart && m_pStart->IsFilled();
    const bool endFilled = m_pEnd && m_pEnd->IsFilled();
    const int sr = startFilled ? m_nBodyRedStart : m_nBgRed;
    const int sg = startFilled ? m_nBodyGreenStart : m_nBgGreen;
    const int sb = startFilled ? m_nBodyBlueStart : m_nBgBlue;
    const int er = endFilled ? m_nBodyRedEnd : m_nBgRed;
    const int eg = endFilled ? m_nBodyGreenEnd : m_nBgGreen;
    const int eb = endFilled ? m_nBodyBlueEnd : m_nBgBlue;
    return Pack(ChannelAt(sr, er, tc), ChannelAt(sg, eg, tc), ChannelAt(sb, eb, tc));
}

// The three change methods use the states' own body colours, filled or not, and so can differ from
// the colours GetBodyColorAt blends.
float CTweenShape::GetBodyRedChange(int step) const {
    return static_cast<float>(m_nBodyRedEnd - m_nBodyRedStart) * GetStepFractionClamped(step);
}

float CTweenShape::GetBodyGreenChange(int step) const {
    return static_cast<float>(m_nBodyGreenEnd - m_nBodyGreenStart) * GetStepFractionClamped(step);
}

float CTweenShape::GetBodyBlueChange(int step) const {
    return static_cast<float>(m_nBodyBlueEnd - m_nBodyBlueStart) * GetStepFractionClamped(step);
}

ColorRef CTweenShape::GetLineColorAt(int step) const { return LineColorAtFraction(GetStepFractionClamped(step)); }

// ---- transparency ----------------------------------------------------------

int CTweenShape::BodyAlphaFromEnd(int a, int fadeOverride, int step) const {
    // Without an override the transitions alter the value one after another, and the line result
    // they also produce is dropped. With one, the effects are not run and the fade is applied
    // directly: 128 takes 55 to 55 + (200 * 128 >> 8) = 155, and 256 would reach 255. An override
    // of 0 or less changes nothing.
    if (fadeOverride == kUnsetInt) {
        const int base = m_pShapeParent ? m_pShapeParent->m_nEffectBase : 0;
        int scratch = 0;
        ForEachEffect(m_pShapeParent, 0,
                      [&](CEffect& e) { e.ApplyColorFade(m_nSegment, step, base, m_nSteps, &a, &scratch); });
        return a;
    }
    return fadeOverride > 0 ? Faded(a, fadeOverride) : a;
}

// The counterpart for the line. The effects work on body and line together, so they need a body
// value too; it is a copy, and what they do to it is lost.
int CTweenShape::LineAlphaFromEnd(int a, int bodyScratch, int fadeOverride, int step) const {
    if (fadeOverride == kUnsetInt) {
        const int base = m_pShapeParent ? m_pShapeParent->m_nEffectBase : 0;
        ForEachEffect(m_pShapeParent, 0,
                      [&](CEffect& e) { e.ApplyColorFade(m_nSegment, step, base, m_nSteps, &bodyScratch, &a); });
        return a;
    }
    return fadeOverride > 0 ? Faded(a, fadeOverride) : a;
}

// Step 0 is the start state itself and N + 1 the end state, so the effects are asked for their
// influence at exactly those two frames.
int CTweenShape::GetBodyAlphaStart() const {
    return BodyAlphaFromEnd(m_nBodyTransStart, m_nOverride[kBodyFadeStart], 0);
}

int CTweenShape::GetBodyAlphaEnd() const {
    return BodyAlphaFromEnd(m_nBodyTransEnd, m_nOverride[kBodyFadeEnd], m_nSteps + 1);
}

int CTweenShape::GetBodyAlphaAt(int step) const {
    const float t = GetStepFraction(step);
    int a = m_nBodyTransStart + TruncTween(static_cast<float>(m_nBodyTransEnd - m_nBodyTransStart) * t);
    // Both fade overrides are needed to blend between them. If one is missing, unset is passed on
    // so that the effects decide, even though the start or end method would still use the one that
    // is set.
    if (!OverrideSet(kBodyFadeStart) || !OverrideSet(kBodyFadeEnd)) return BodyAlphaFromEnd(a, kUnsetInt, step);
    const int s = m_nOverride[kBodyFadeStart];
    // The fade is blended first and then applied to the blended transparency. For transparencies 0
    // to 100 and fades 64 to 192 at fraction 0.5, a is 50 and f is 128, giving 50 + (205 * 128 >>
    // 8) = 152.
    const int f = s + TruncTween(t * static_cast<float>(m_nOverride[kBodyFadeEnd] - s));
    return s <= 0 ? a : Faded(a, f);
}

// The change is measured between the ends after fades or effects, not between the states' stored
// transparencies.
float CTweenShape::GetBodyAlphaChange(int step) const {
    return static_cast<float>(GetBodyAlphaEnd() - GetBodyAlphaStart()) * GetStepFractionClamped(step);
}

int CTweenShape::GetLineAlphaStart() const {
    return LineAlphaFromEnd(m_nLineTransStart, m_nBodyTransStart, m_nOverride[kLineFadeStart], 0);
}

int CTweenShape::GetLineAlphaEnd() const {
    return LineAlphaFromEnd(m_nLineTransEnd, m_nBodyTransEnd, m_nOverride[kLineFadeEnd], m_nSteps + 1);
}

int CTweenShape::GetLineAlphaAt(int step) const {
    const float t = GetStepFraction(step);
    const int a = m_nLineTransStart + TruncTween(static_cast<float>(m_nLineTransEnd - m_nLineTransStart) * t);
    if (!OverrideSet(kLineFadeStart) || !OverrideSet(kLineFadeEnd)) {
        // The body transparency is blended for the same step because the effects receive both
        // values; a start value here would not match the frame asked for.
        const int body = m_nBodyTransStart + TruncTween(static_cast<float>(m_nBodyTransEnd - m_nBodyTransStart) * t);
        return LineAlphaFromEnd(a, body, kUnsetInt, step);
    }
    const int s = m_nOverride[kLineFadeStart];
    const int f = s + TruncTween(t * static_cast<float>(m_nOverride[kLineFadeEnd] - s));
    return s <= 0 ? a : Faded(a, f);
}

int CTweenShape::GetBodyTransparencyAt(int step) const {
    return BodyTransparencyAtFraction(GetStepFractionClamped(step));
}

int CTweenShape::GetLineTransparencyAt(int step) const {
    return LineTransparencyAtFraction(GetStepFractionClamped(step));
}

// ---- thickness -------------------------------------------------------------

int CTweenShape::GetThicknessAt(int step) const { return ThicknessAtFraction(GetStepFractionClamped(step)); }

double CTweenShape::GetScaledThicknessStart() const {
    return static_cast<double>(m_nThicknessStart) * m_fThicknessScaleStart;
}

double CTweenShape::GetScaledThicknessEnd() const {
    return static_cast<double>(m_nThicknessEnd) * m_fThicknessScaleEnd;
}

// Each end is scaled before blending, and the result keeps its fraction. A thickness of 4 at both
// ends with scales 1 and 2 gives 6 halfway.
double CTweenShape::GetScaledThicknessAt(int step) const {
    const double s = GetScaledThicknessStart();
    const double e = GetScaledThicknessEnd();
    return s + GetStepFractionClamped(step) * (e - s);
}

// ---- effect factors --------------------------------------------------------

float CTweenShape::ZoomHooks(int step) const {
    // Zoom starts from 1, so a shape without transitions, or without a parent, keeps its size.
    float zoom = 1.0f;
    const int base = m_pShapeParent ? m_pShapeParent->m_nEffectBase : 0;
    ForEachEffect(m_pShapeParent, 0, [&](CEffect& e) { e.ApplyScaleFactor(m_nSegment, step, base, m_nSteps, &zoom); });
    return zoom;
}

float CTweenShape::GetZoomStart() const {
    return FloatOverrideSet(kZoomStart) ? m_fOverride[kZoomStart] : ZoomHooks(0);
}

float CTweenShape::GetZoomEnd() const {
    return FloatOverrideSet(kZoomEnd) ? m_fOverride[kZoomEnd] : ZoomHooks(m_nSteps + 1);
}

// Both ends must be overridden: 1 to 3 at fraction 0.25 gives 1.5. With one missing, the effects
// decide the steps between.
float CTweenShape::GetZoomAt(int step) const {
    if (FloatOverrideSet(kZoomStart) && FloatOverrideSet(kZoomEnd))
        return m_fOverride[kZoomStart] + (m_fOverride[kZoomEnd] - m_fOverride[kZoomStart]) * GetStepFraction(step);
    return ZoomHooks(step);
}

// Spin and rotate effects gather in separate factors, each starting at 1, and are multiplied at
// the end: 0.5 and -1 give -0.5. An effect that is neither is skipped, and one that is both counts
// as spin.
float CTweenShape::SpinFactor(const CShapeParent* owner, int step, bool yAxis) const {
    float spin = 1.0f;
    float rotate = 1.0f;
    const int base = owner ? owner->m_nEffectBase : 0;
    ForEachEffect(owner, 1, [&](CEffect& e) {
        float* target = e.IsSpin() ? &spin : (e.IsRotate() ? &rotate : nullptr);
        if (!target) return;
        if (yAxis)
            e.ScaleYFactor(m_nSegment, step, base, m_nSteps, target);
        else
            e.ScaleXFactor(m_nSegment, step, base, m_nSteps, target);
    });
    return spin * rotate;
}

float CTweenShape::SkewFactor(const CShapeParent* owner, int step, bool second) const {
    // Only spin effects scale the skew; the rotate factor of the same pass is not used.
    float spin = 1.0f;
    const int base = owner ? owner->m_nEffectBase : 0;
    ForEachEffect(owner, 1, [&](CEffect& e) {
        if (!e.IsSpin()) return;
        if (second)
            e.ScaleYFactor(m_nSegment, step, base, m_nSteps, &spin);
        else
            e.ScaleXFactor(m_nSegment, step, base, m_nSteps, &spin);
    });
    // The second pass gathers the skew from 0, so a shape whose effects add none gets 0 however
    // the spin scales it. A skew of 0.5 under a spin of 0.5 gives 0.25.
    float k = 0.0f;
    ForEachEffect(owner, 1, [&](CEffect& e) {
        if (second)
            e.RotateSkew1Factor(m_nSegment, step, base, m_nSteps, &k);
        else
            e.RotateSkew0Factor(m_nSegment, step, base, m_nSteps, &k);
    });
    return k * spin;
}

// A rotating group takes the place of the shape's own spin and rotate effects rather than
// combining with them. The other spin and skew getters choose the same way.
float CTweenShape::GetSpinXAt(int step) const {
    return m_pRotatingGroup ? GetGroupSpinXAt(step) : SpinFactor(m_pShapeParent, step, false);
}

float CTweenShape::GetSpinYAt(int step) const {
    return m_pRotatingGroup ? GetGroupSpinYAt(step) : SpinFactor(m_pShapeParent, step, true);
}

float CTweenShape::GetSkew0At(int step) const {
    return m_pRotatingGroup ? GetGroupSkew0At(step) : SkewFactor(m_pShapeParent, step, false);
}

float CTweenShape::GetSkew1At(int step) const {
    return m_pRotatingGroup ? GetGroupSkew1At(step) : SkewFactor(m_pShapeParent, step, true);
}

// Unset tells the caller there is no rotating group, which a factor of 1 could not. The getters
// above test the group first and so do not pass the marker on. The three methods below keep this
// rule.
float CTweenShape::GetGroupSpinXAt(int step) const {
    return m_pRotatingGroup ? SpinFactor(m_pRotatingGroup, step, false) : kUnsetFloat;
}

float CTweenShape::GetGroupSpinYAt(int step) const {
    return m_pRotatingGroup ? SpinFactor(m_pRotatingGroup, step, true) : kUnsetFloat;
}

float CTweenShape::GetGroupSkew0At(int step) const {
    return m_pRotatingGroup ? SkewFactor(m_pRotatingGroup, step, false) : kUnsetFloat;
}

float CTweenShape::GetGroupSkew1At(int step) const {
    return m_pRotatingGroup ? SkewFactor(m_pRotatingGroup, step, true) : kUnsetFloat;
}

bool CTweenShape::HasRotateEffect() const {
    int found = 0;
    ForEachEffect(m_pShapeParent, 1, [&](CEffect& e) { found |= e.IsRotate() ? 1 : 0; });
    return found;
}

bool CTweenShape::HasAnimatedFilter() const {
    if (!m_pShapeParent) return 0;
    for (int i = 0; i < m_pShapeParent->EffectCount(EffectList::Filters); ++i)
        if (CEffect* f = m_pShapeParent->EffectAt(EffectList::Filters, i); f && f->HasKeyedVariation()) return 1;
    return 0;
}

bool CTweenShape::HasMotionScriptEffect() const { return m_pShapeParent ? m_pShapeParent->HasMotionScript() : 0; }

bool CTweenShape::Has3dEffect() const { return m_pShapeParent ? m_pShapeParent->Has3dEffect() : 0; }

bool CTweenShape::HasFilterEffect() const { return m_pShapeParent ? m_pShapeParent->HasFilter() : 0; }

// True for the ordinary tween of a shape that serves as a mask; the separate mask tween built for
// the shapes under it is excluded.
bool CTweenShape::IsMaskShapeTween() const {
    const ShapeByFrame* ref = GetReferenceState();
    const CShapeParent* parent = ref ? ref->GetShapeParent() : nullptr;
    return parent && parent->IsMask() && !IsMaskTween() ? 1 : 0;
}

bool CTweenShape::IsMaskedShapeTween() const {
    const ShapeByFrame* ref = GetReferenceState();
    return ref && ref->MaskPartner() ? 1 : 0;
}

// ---- geometry and placement ------------------------------------------------

void CTweenShape::GetBoundsAt(RectF& rect, float, int) const { rect = RectF{}; }

// Without geometry of its own the base clears the rectangle and answers false, so old contents are
// not taken for bounds.
bool CTweenShape::GetStepBounds(RectI& rect, PointF, float, int) const {
    rect = RectI{};
    return false;
}

void CTweenShape::GetPlacement(float& zoom, float& spinX, float& spinY, float& skew0, float& skew1, float& px,
                               float& py, float& ox, float& oy, int step, bool keepScale) const {
    if (FloatOverrideSet(kZoomStart) && FloatOverrideSet(kZoomEnd)) {
        zoom = m_fOverride[kZoomStart] + (m_fOverride[kZoomEnd] - m_fOverride[kZoomStart]) * GetStepFraction(step);
    } else {
        const int base = m_pShapeParent ? m_pShapeParent->m_nEffectBase : 0;
        // The effects change the zoom passed in and do not restart from 1, so the caller must set
        // it first. Likewise px and py must hold the position on entry.
        ForEachEffect(m_pShapeParent, 0,
                      [&](CEffect& e) { e.ApplyScaleFactor(m_nSegment, step, base, m_nSteps, &zoom); });
    }
    spinX = GetSpinXAt(step);
    spinY = GetSpinYAt(step);
    skew0 = GetSkew0At(step);
    skew1 = GetSkew1At(step);
    const bool rotating = HasRotateEffect() || HasRotatingGroup();
    // Nothing moves or scales the shape, so the position stays as passed. This returns before ox
    // and oy are written, and they are not written without rotation either, so the caller must
    // initialise them.
    if (!rotating && zoom == 1.0f && spinX == 1.0f && spinY == 1.0f && skew0 == 0.0f && skew1 == 0.0f) return;

    float cx;
    float cy;
    // The centre comes from the overrides when all four are set; otherwise it is the middle of the
    // bounds at this step.
    if (!OverrideSet(kCentreXStart) || !OverrideSet(kCentreXEnd) || !OverrideSet(kCentreYStart) ||
        !OverrideSet(kCentreYEnd)) {
        RectF r;
        GetBoundsAt(r, 1.0f, step);
        cx = (r.left + r.right) / 2;
        cy = (r.top + r.bottom) / 2;
    } else {
        cx = static_cast<float>(GetCentreX(step));
        cy = static_cast<float>(GetCentreY(step));
    }
    const float ax = zoom * spinX;
    const float ay = zoom * spinY;
    // Under rotation the position becomes the centre, and the way from the centre to the old
    // position goes to ox and oy. With px = 30 and cx = 50, px becomes 50 and ox -20; the factors
    // are left for the caller to apply.
    if (rotating) {
        ox = px - cx;
        oy = py - cy;
        px = cx;
        py = cy;
    } else {
        // Scales about the centre: with ax = 2, px = 30 and cx = 50 the result is 10, so the
        // distance of 20 has become 40.
        px = ax * px + cx * (1 - ax);
        py = ay * py + cy * (1 - ay);
    }
    if (!keepScale) {
        // Held at 0.01 or more because it divides below. The caller sees the held value, while ax
        // and ay were computed from the zoom before it.
        if (!(zoom >= 0.01f))  // a zoom that is not a number is held too
            zoom = 0.01f;
        // Dividing by the zoom gives a position that returns to its place once scaled by it: 10 at
        // zoom 2 becomes 5. With keepScale the position stays undivided.
        px *= 1 / zoom;
        py *= 1 / zoom;
    }
}

}  // namespace glim
