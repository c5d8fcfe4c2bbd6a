/*
 * Works out a group's zoom, spin and fades once and passes them to its members' tweens as
 * overrides. BuildGroupTweens copies its arguments, has PrepareGroupTweenArgs fill the slots that
 * are still unset, and builds the members from that copy. A slot that is already set is kept,
 * which is how the values of an outer group win over those of a group inside it.
 */
#include "kinds/group/group_tween.h"

#include "kinds/group/group.h"
#include "model/effect/effect.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "model/tween/frame_tweens.h"
#include "model/tween/tween_shape.h"

namespace glim {

namespace {

using F = CTweenShape::FloatOverride;
using N = CTweenShape::IntOverride;

float& Fv(TweenBuildArgs& a, F i) { return a.f[i]; }
int& Nv(TweenBuildArgs& a, N i) { return a.n[i]; }

// The group's bounds at start (and, from the same shape in the next key
// frame, at end) as overrides; with `present` clear, all unset.
void SetBoundsValues(const ShapeByFrame& group, TweenBuildArgs& a, bool present) {
    if (!present) {
        for (N i : {N::kCentreXStart, N::kCentreXEnd, N::kCentreYStart, N::kCentreYEnd, N::kWidthStart, N::kWidthEnd,
                    N::kHeightStart, N::kHeightEnd})
            Nv(a, i) = kUnsetInt;
        a.groupStart = a.groupEnd = RectI{0, 0, 1, 1};
        return;
    }
    const RectI start = group.Bounds();
    // With no next key frame, or no shape of this parent in it, the end bounds equal the start
    // bounds.
    const ShapeByFrame* next = a.next[0] ? a.next[0]->FindShapeOfParent(group.GetShapeParent()) : nullptr;
    const RectI end = next ? next->Bounds() : start;
    auto put = [&a](const RectI& r, N cx, N cy, N w, N h) {
        // Whole-number division: left 10 and right 25 give centre 17 and width 15.
        Nv(a, cx) = (r.left + r.right) / 2;
        Nv(a, cy) = (r.top + r.bottom) / 2;
        Nv(a, w) = r.right - r.left;
        Nv(a, h) = r.bottom - r.top;
    };
    put(start, N::kCentreXStart, N::kCentreYStart, N::kWidthStart, N::kHeightStart);
    put(end, N::kCentreXEnd, N::kCentreYEnd, N::kWidthEnd, N::kHeightEnd);
    a.groupStart = start;
    a.groupEnd = end;
}

}  // namespace

void PrepareGroupTweenArgs(const ShapeByFrame& group, TweenBuildArgs& a) {
    const CShapeParent* P = group.GetShapeParent();
    if (!P) return;
    // Effects are asked at this frame for the start values and at the following one for the end
    // values, so frame 3 gives the pair 3 and 4.
    const int seg = group.m_nEffectFrame;
    const int count = P->m_nEffectBase;
    // Bounds count as known only when all four centre values are set. Later calls then leave them
    // alone; a call with `present` false keeps them unknown, so a spin found afterwards can still
    // measure them.
    bool known = Nv(a, N::kCentreXStart) != kUnsetInt && Nv(a, N::kCentreYStart) != kUnsetInt &&
                 Nv(a, N::kCentreXEnd) != kUnsetInt && Nv(a, N::kCentreYEnd) != kUnsetInt;
    auto bounds = [&](bool present) {
        if (known) return;
        SetBoundsValues(group, a, present);
        known = present;
    };

    // Zoom from the transitions.
    if (Fv(a, F::kZoomStart) == kUnsetFloat) {
        // All transitions work on the same two factors, but the result is used only if at least
        // one of them expands or shrinks.
        float z0 = 1.0f, z1 = 1.0f;
        bool present = false;
        for (const auto& e : P->Effects(EffectList::Transitions)) {
            if (e->IsExpand() || e->IsShrink()) present = true;
            e->ApplyScaleFactor(seg, 0, count, 0, &z0);
            e->ApplyScaleFactor(seg + 1, 0, count, 0, &z1);
        }
        bounds(present);
        Fv(a, F::kZoomStart) = present ? z0 : kUnsetFloat;
        Fv(a, F::kZoomEnd) = present ? z1 : kUnsetFloat;
    }
    // Spin factors about each axis from the spin and rotate effects.
    auto spin = [&](bool yAxis, F startSlot, F endSlot) {
        // The start slot alone decides for the pair: when it is set, the end slot is left as it is
        // too.
        if (Fv(a, startSlot) != kUnsetFloat) return;
        // Spins and rotations gather in separate factors and are multiplied at the end: a spin of
        // 0.5 and a rotation of 0.8 give 0.4.
        float s0 = 1.0f, s1 = 1.0f, r0 = 1.0f, r1 = 1.0f;
        bool present = false;
        for (const auto& e : P->Effects(EffectList::SpinRotate)) {
            const bool isSpin = e->IsSpin();
            if (!isSpin && !e->IsRotate()) continue;
            float* start = isSpin ? &s0 : &r0;
            float* end = isSpin ? &s1 : &r1;
            const int hit = yAxis ? e->ScaleYFactor(seg, 0, count, 0, start) : e->ScaleXFactor(seg, 0, count, 0, start);
            if (yAxis)
                e->ScaleYFactor(seg + 1, 0, count, 0, end);
            else
                e->ScaleXFactor(seg + 1, 0, count, 0, end);
            // Only the call for the start frame decides whether the effect counts.
            if (hit) present = true;
        }
        // Called only when an effect was found, since a call with false would reset the bounds
        // slots.
        if (present) bounds(true);
        Fv(a, startSlot) = present ? s0 * r0 : kUnsetFloat;
        Fv(a, endSlot) = present ? s1 * r1 : kUnsetFloat;
    };
    spin(false, F::kSpinXStart, F::kSpinXEnd);
    spin(true, F::kSpinYStart, F::kSpinYEnd);

    // Fades from the transitions.
    if (Nv(a, N::kBodyFadeStart) == kUnsetInt && Nv(a, N::kLineFadeStart) == kUnsetInt) {
        // Fades need no bounds. They are worked out only while both the body and the line start
        // are unset; if either is set, all four values stay.
        int body0 = 0, line0 = 0, body1 = 0, line1 = 0;
        bool present = false;
        for (const auto& e : P->Effects(EffectList::Transitions)) {
            if (e->IsFadeIn() || e->IsFadeOut()) present = true;
            e->ApplyColorFade(seg, 0, count, 0, &body0, &line0);
            e->ApplyColorFade(seg + 1, 0, count, 0, &body1, &line1);
        }
        Nv(a, N::kBodyFadeStart) = present ? body0 : kUnsetInt;
        Nv(a, N::kBodyFadeEnd) = present ? body1 : kUnsetInt;
        Nv(a, N::kLineFadeStart) = present ? line0 : kUnsetInt;
        Nv(a, N::kLineFadeEnd) = present ? line1 : kUnsetInt;
    }
}

int BuildGroupTweens(ShapeByFrame& state, const TweenBuildArgs& args, CFunMovie& movie, MovieContext& doc) {
    CShapeParent* P = state.GetShapeParent();
    const ShapeMembers* members = state.Members();
    // Returns before the counter is touched, so a state without a parent or members is not
    // counted.
    if (!P || !members) return 0;
    // The overrides go into a copy, so they reach this group's members but not the caller's other
    // shapes.
    TweenBuildArgs a = args;
    PrepareGroupTweenArgs(state, a);
    // Raised once for each build of the group, however many members it has.
    ++P->m_nTweenCounter;
    int built = 0;
    // Null entries are skipped, and the result is the sum of what the members report.
    for (int i = 0; i < members->GetMemberCount(); ++i)
        if (ShapeByFrame* m = members->GetMember(i)) built += BuildStateTweens(doc.Kinds(), *m, a, movie, doc);
    return built;
}

}  // namespace glim
