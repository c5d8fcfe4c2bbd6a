/*
 * Computes the per-frame fade, scale and turn factors of the simple effects, and also saves,
 * loads, copies, names and registers those effects. Both effect classes work from the same
 * position, key frame k and step s after it, where t in-between frames make t + 1 steps per key
 * frame. Progress turns that position into a fraction for the fade and scale methods to blend by;
 * AngleDegrees turns it into an angle for the spin and rotate factors. Each ReadTokens must take
 * its tokens in the order its WriteTokens puts them out.
 */
#include "effects/transition/transitions.h"

#include <cmath>

#include "base/text/numbers.h"
#include "effects/effect_records.h"
#include "formats/fun/fun_reader.h"
#include "formats/fun/fun_writer.h"
#include "model/effect/effect_strings.h"
#include "model/registry/kind_registry.h"

namespace glim {

namespace {

constexpr double kPi = 3.141592653589793;

// What differs between the kinds besides their arithmetic: the tag written to a document, the
// string ids of the names, and whether GetDisplayName puts a space before the frame count.
struct TransitionNames {
    const char* tag;
    int nameId, displayId, shortId;
    bool spaceBeforeCount;
};

// The return after the switch answers a value outside the enumerators with an empty tag and zero
// ids. A new kind needs a case here and an entry with the same tag in RegisterTransitionEffects.
TransitionNames TransitionNamesOf(TransitionKind kind) {
    switch (kind) {
        case TransitionKind::FadeIn:
            return {"$fai$", 2338, 2342, 2343, false};
        case TransitionKind::FadeOut:
            return {"$fao$", 2339, 2344, 2345, false};
        case TransitionKind::Expand:
            return {"$exp$", 2350, 2346, 2347, false};
        case TransitionKind::Shrink:
            return {"$shr$", 2351, 2348, 2349, false};
        case TransitionKind::ZoomIn:
            return {"$zi$", 2518, 2519, 2520, true};
        case TransitionKind::ZoomOut:
            return {"$zo$", 2521, 2522, 2523, true};
    }
    return {"", 0, 0, 0, false};
}

// Frames between key frames and their key frame, never below 1: a document may
// hold any count.
int StepsPerKeyFrame(int t) { return t < 0 ? 1 : t + 1; }

}  // namespace

// ---- transitions ----

CSimpleTransition::CSimpleTransition(TransitionKind kind) : m_Kind(kind) {
    m_Name = EffectString(TransitionNamesOf(kind).nameId);
}

const char* CSimpleTransition::Tag() const { return TransitionNamesOf(m_Kind).tag; }

float CSimpleTransition::Progress(int k, int s, int n, int t) const {
    const int steps = StepsPerKeyFrame(t);
    // A key-frame count of 0 or below from a document runs over one key frame.
    const int span = m_KeyFrames < 1 ? 1 : m_KeyFrames;
    // A transition at the start counts the steps gone by; one at the end counts the steps left to
    // the last key frame. With 2 key frames and t = 4, k = 1 and s = 0 give 5 / 10 = 0.5 at the
    // start; at the end, n = 6 and k = 4 give 0.5 too, and k = 5 gives 0. Steps after the last key
    // frame come out negative, which the callers raise to 0.
    const int done = AtStart() ? s + k * steps : (n - k - 1) * steps - s;
    return static_cast<float>(static_cast<double>(done) / (static_cast<double>(steps) * span));
}

// Blends each value from 255 at progress 0 to the value passed in at progress 1: 55 at progress
// 0.5 becomes 127.5 + 27.5 = 155. Either pointer may be null.
void CSimpleTransition::ApplyColorFade(int k, int s, int n, int t, int* fill, int* outline) {
    if (m_Kind != TransitionKind::FadeIn && m_Kind != TransitionKind::FadeOut) return;
    float p = Progress(k, s, n, t);
    // At 1 or more, a starting fade is over or an ending one has not begun, so the values stay as
    // they came.
    if (p >= 1.0f) return;
    if (p < 0.0f) p = 0.0f;
    for (int* v : {fill, outline})
        if (v) *v = static_cast<int>((1.0f - p) * 255.0f + static_cast<float>(*v) * p);
}

void CSimpleTransition::ApplyScaleFactor(int k, int s, int n, int t, float* scale) {
    if (!scale || m_Kind == TransitionKind::FadeIn || m_Kind == TransitionKind::FadeOut) return;
    float p = Progress(k, s, n, t);
    if (p >= 1.0f) return;
    if (p < 0.0f) p = 0.0f;
    // The scale passed in is the end point of the blend, not a multiplier. A zoom of 500 percent
    // starts from 5.0, so a scale of 1 at progress 0.5 becomes 2.5 + 0.5 = 3.0; Expand and Shrink
    // use 0.05 instead.
    const float from = IsZoom() ? static_cast<float>(m_ZoomPercent) * 0.01f : 0.05f;
    *scale = from * (1.0f - p) + *scale * p;
}

int CSimpleTransition::WriteTokens(FunWriter& out, int) {
    out.Tag(Tag());
    out.TagInt("$nk$", m_KeyFrames);
    out.TagInt("$af$", m_AddFrames);
    if (IsZoom()) out.TagInt("$zf$", m_ZoomPercent);
    return 1;
}

// Begins after the tag, which is not read here, so m_Kind must already be right: it decides
// whether a zoom token is expected. The first token that fails ends the reading with 0.
int CSimpleTransition::ReadTokens(FunReader& in) {
    if (!in.TagInt("$nk$", kClassName, m_KeyFrames)) return 0;
    if (!in.TagFlag("$af$", kClassName, m_AddFrames)) return 0;
    if (IsZoom() && !in.TagInt("$zf$", "CZoom", m_ZoomPercent)) return 0;
    return 1;
}

std::unique_ptr<CEffect> CSimpleTransition::Clone() const {
    // The copy is a plain CSimpleTransition even when the source is a derived class such as
    // CFadeIn; the kind alone carries the behaviour over.
    auto copy = std::make_unique<CSimpleTransition>(m_Kind);
    CopyParametersTo(copy.get());
    return copy;
}

// Goes through the virtual setters, so the target may be an effect of another kind. A source that
// is no zoom leaves the target's zoom percent alone.
void CSimpleTransition::CopyParametersTo(CEffect* target) const {
    if (!target) return;
    target->SetTransitionFrameCount(m_KeyFrames);
    target->SetAddFrames(m_AddFrames);
    if (IsZoom()) target->SetZoomPercent(m_ZoomPercent);
}

void CSimpleTransition::GetDisplayName(std::string& out) const {
    const TransitionNames names = TransitionNamesOf(m_Kind);
    out = EffectString(names.displayId);
    if (names.spaceBeforeCount) out += ' ';
    out += platform::FormatInt(m_KeyFrames);
    out += EffectString(2493);
}

void CSimpleTransition::GetShortName(std::string& out) const { out = EffectString(TransitionNamesOf(m_Kind).shortId); }

// ---- spin and rotate ----

bool CSpinRotateEffect::AngleDegrees(int k, int s, int n, int t, int& degrees) const {
    const int steps = StepsPerKeyFrame(t);
    int frames = 0;
    // A spin ignores the windows and turns from the first key frame on. For a rotation the first
    // window is tested before the final one, so it wins where a short shape makes them overlap.
    if (!m_bRotate || (m_RotateFirst && k < m_FirstFrames))
        frames = s + k * steps;
    else if (m_RotateFinal && n - k <= m_FinalFrames)
        frames = s + (m_FinalFrames - (n - k)) * steps;
    else if (m_RotateAll)
        frames = s + k * steps;
    else
        return false;
    // m_Degrees is the turn per key frame: 90 degrees, t = 4, k = 1 and s = 2 make 7 * 90 / 5 =
    // 126. The product is taken in 64 bits to keep it from overflowing, and the division drops any
    // fraction of a degree.
    degrees = static_cast<int>(static_cast<long long>(frames) * m_Degrees / steps);
    return true;
}

// Multiplies the scale by the cosine of the angle, which turns negative past 90 degrees and so
// mirrors the shape. A spin answers 0 for the axis it does not act on; otherwise the answer is 1,
// even when no window holds the frame and the value is left alone.
int CSpinRotateEffect::ScaleFactor(int k, int s, int n, int t, float* v, int direction) {
    if (!m_bRotate && m_Direction != direction) return 0;
    int degrees = 0;
    if (AngleDegrees(k, s, n, t, degrees) && v) *v *= static_cast<float>(std::cos(degrees * kPi / 180.0));
    return 1;
}

int CSpinRotateEffect::ScaleXFactor(int k, int s, int n, int t, float* v) { return ScaleFactor(k, s, n, t, v, 0); }
int CSpinRotateEffect::ScaleYFactor(int k, int s, int n, int t, float* v) { return ScaleFactor(k, s, n, t, v, 1); }

// Sets the skew outright, where the scale factors multiply. With the cosine on both axes and the
// opposite sign in RotateSkew1Factor this makes a rotation: at 90 degrees and direction 1 the
// skews are 1 and -1.
int CSpinRotateEffect::RotateSkew0Factor(int k, int s, int n, int t, float* v) {
    if (!m_bRotate) return 0;
    int degrees = 0;
    if (AngleDegrees(k, s, n, t, degrees) && v) {
        const double a = degrees * kPi / 180.0;
        *v = static_cast<float>(std::sin(m_Direction ? a : -a));
    }
    return 1;
}

int CSpinRotateEffect::RotateSkew1Factor(int k, int s, int n, int t, float* v) {
    if (!m_bRotate) return 0;
    int degrees = 0;
    if (AngleDegrees(k, s, n, t, degrees) && v) {
        const double a = degrees * kPi / 180.0;
        *v = -static_cast<float>(std::sin(m_Direction ? a : -a));
    }
    return 1;
}

int CSpinRotateEffect::WriteTokens(FunWriter& out, int) {
    out.Tag(m_bRotate ? "$re$" : "$se$");
    out.TagInt("$di$", m_Direction);
    out.TagInt("$de$", m_Degrees);
    // A spin stores direction and degrees alone; its other fields are not saved.
    if (m_bRotate) {
        out.TagInt("$af$", m_AddFrames);
        out.TagInt("$bif$", m_RotateFirst);
        out.TagInt("$bff$", m_RotateFinal);
        out.TagInt("$baf$", m_RotateAll);
        out.TagInt("$if$", m_FirstFrames);
        out.TagInt("$ff$", m_FinalFrames);
    }
    return 1;
}

int CSpinRotateEffect::ReadTokens(FunReader& in) {
    // The class name handed to the reader follows the flag, since both effects share this method.
    const char* cls = m_bRotate ? CRotateEffect::kClassName : kClassName;
    if (!in.TagInt("$di$", cls, m_Direction) || !in.TagInt("$de$", cls, m_Degrees)) return 0;
    if (!m_bRotate) return 1;
    // The chain stops at the first token that fails, so its order must stay that of WriteTokens.
    return in.TagFlag("$af$", cls, m_AddFrames) && in.TagFlag("$bif$", cls, m_RotateFirst) &&
                   in.TagFlag("$bff$", cls, m_RotateFinal) && in.TagFlag("$baf$", cls, m_RotateAll) &&
                   in.TagInt("$if$", cls, m_FirstFrames) && in.TagInt("$ff$", cls, m_FinalFrames)
               ? 1
               : 0;
}

std::unique_ptr<CEffect> CSpinRotateEffect::Clone() const {
    auto copy = std::make_unique<CSpinRotateEffect>(m_bRotate);
    CopyParametersTo(copy.get());
    return copy;
}

void CSpinRotateEffect::CopyParametersTo(CEffect* target) const {
    if (!target) return;
    target->SetDirection(m_Direction);
    target->SetDegrees(m_Degrees);
    target->SetRotateFirstFrames(m_RotateFirst);
    target->SetRotateFinalFrames(m_RotateFinal);
    target->SetRotateAllFrames(m_RotateAll);
    target->SetFirstFrameCount(m_FirstFrames);
    target->SetFinalFrameCount(m_FinalFrames);
    target->SetAddFrames(m_AddFrames);
}

void CSpinRotateEffect::GetDisplayName(std::string& out) const { out = EffectString(m_bRotate ? 2225 : 2535); }
void CSpinRotateEffect::GetShortName(std::string& out) const { out = EffectString(m_bRotate ? 2537 : 2536); }

// ---- registration ----

namespace {

// The registrations keep pointers to these two records, so they live at namespace scope and not
// inside the function.
const EffectFamilyInfo kTransitionFamily{"transitions", EffectList::Transitions};
const EffectFamilyInfo kSpinRotateFamily{"spin and rotate", EffectList::SpinRotate};

// Gives each class a plain function that makes it, which the class tables can hold beside its tag.
template <class T>
std::unique_ptr<CEffect> Make() {
    return std::make_unique<T>();
}

}  // namespace

bool RegisterTransitionEffects(KindRegistry& registry, CannedMaker makeCanned, CannedChanger modifyCanned) {
    EffectFamilyRegistration transitions;
    transitions.family = &kTransitionFamily;
    transitions.classes = {{"$fai$", Make<CFadeIn>}, {"$fao$", Make<CFadeOut>}, {"$exp$", Make<CExpand>},
                           {"$shr$", Make<CShrink>}, {"$zi$", Make<CZoomIn>},   {"$zo$", Make<CZoomOut>}};
    transitions.makeCanned = makeCanned;
    transitions.modifyCanned = modifyCanned;
    EffectFamilyRegistration spins;
    spins.family = &kSpinRotateFamily;
    spins.classes = {{"$se$", Make<CSpinEffect>}, {"$re$", Make<CRotateEffect>}};
    // The first result is kept so that the second family is added even when the first fails; the
    // answer is true when both succeed.
    const bool ok = AddEffectFamily(registry, std::move(transitions));
    return AddEffectFamily(registry, std::move(spins)) && ok;
}

}  // namespace glim
