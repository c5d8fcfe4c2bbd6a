/*
 * Adds, changes and removes the ready-made effects of a shape, works out what they do to a state
 * at its effect frame, and copies states into a symbol's movie. The editing functions find the
 * shape through the state, check that the state may be changed, act on one of the shape's effect
 * lists and set the document's modified flag when they did something. New effects come from the
 * canned family of the document's registry, and the key frames they need are asked of a callback.
 * ApplyEffects changes no effect list: it runs over the transitions, spins and rotations and hands
 * back factors, angles and a placement point.
 */
#include "effects/canned/canned_effects.h"

#include "formats/fun/fun_doc_context.h"
#include "formats/fun/movie/buffer_doc.h"
#include "model/effect/effect.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "model/registry/kind_registry.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace glim {

namespace {

// Decides which list an effect lives in, so adding, searching and deleting must all go by this one
// test. A new enumerator would count as a transition unless it is named here.
bool IsTransitionKind(CannedEffectKind kind) {
    return kind != CannedEffectKind::Spin && kind != CannedEffectKind::Rotate;
}

int ListCount(const CShapeParent& p, CannedEffectKind kind) {
    return IsTransitionKind(kind) ? p.EffectCount(EffectList::Transitions) : p.EffectCount(EffectList::SpinRotate);
}

CEffect* ListAt(const CShapeParent& p, CannedEffectKind kind, int i) {
    return IsTransitionKind(kind) ? p.EffectAt(EffectList::Transitions, i) : p.EffectAt(EffectList::SpinRotate, i);
}

// An effect blocks another of its own kind, and a zoom is also blocked by the matching grow or
// shrink. The extra test goes one way: a zoom in looks for a grow, but a grow looks just for
// effects whose IsExpand answers true.
bool Blocked(const CShapeParent& p, CannedEffectKind kind) {
    for (int i = 0; i < ListCount(p, kind); ++i) {
        const CEffect* e = ListAt(p, kind, i);
        if (!e) continue;
        if (IsEffectOfKind(*e, kind)) return true;
        if (kind == CannedEffectKind::ZoomIn && e->IsExpand()) return true;
        if (kind == CannedEffectKind::ZoomOut && e->IsShrink()) return true;
    }
    return false;
}

// The score scope goes by the shape's score mark alone and does not ask whether the state is
// selected or editable.
bool InScope(const ShapeByFrame& state, CannedScope scope) {
    if (scope == CannedScope::Score) return state.GetShapeParent() && state.GetShapeParent()->m_bScoreMark;
    return CanTakeCannedEffect(state) != 0;
}

// A fade is measured against the shape's fades, so frames taken by its other effects still count
// as free for it.
int UsedFrames(const CShapeParent* parent, bool fades) {
    if (!parent) return 0;
    return fades ? parent->GetFadeFrames() : parent->GetEffectFrames();
}

}  // namespace

bool IsEffectOfKind(const CEffect& e, CannedEffectKind kind) {
    switch (kind) {
        case CannedEffectKind::FadeIn:
            return e.IsFadeIn();
        case CannedEffectKind::FadeOut:
            return e.IsFadeOut();
        case CannedEffectKind::Grow:
            return e.IsExpand();
        case CannedEffectKind::Shrink:
            return e.IsShrink();
        case CannedEffectKind::ZoomIn:
            return e.IsZoomIn();
        case CannedEffectKind::ZoomOut:
            return e.IsZoomOut();
        case CannedEffectKind::Spin:
            return e.IsSpin();
        case CannedEffectKind::Rotate:
            return e.IsRotate();
    }
    // Reached when the value is none of the enumerators.
    return false;
}

bool CanTakeCannedEffect(const ShapeByFrame& state) { return state.IsSelected() && state.IsEditable(); }

// The count can be smaller than last + 1, because the shape may be missing from some key frames:
// present at indexes 2, 3 and 5, it gives a count of 3 and a last of 5.
void GetShapeFrameRange(const CFunMovie& movie, const CShapeParent* parent, int& count, int& last) {
    count = 0;
    last = -1;
    for (int i = 0; i < movie.GetKeyFrameCount(); ++i) {
        const CKeyFrame* kf = movie.m_KeyFrames[static_cast<std::size_t>(i)].get();
        if (kf && kf->FindShapeOfParent(const_cast<CShapeParent*>(parent))) {
            ++count;
            last = i;
        }
    }
}

// Example: duration 10 on a shape in 4 key frames, the last at index 3, in a movie of 8 with none
// used. Four are free, so 10 + 1 - 4 = 7 are needed. They would end at index 10, which takes 11
// key frames, so extra is 3 and fill is 4 (indexes 4 to 7).
void CannedEffectGrowth(int duration, int present, int last, int frames, int used, int& fill, int& extra) {
    fill = 0;
    extra = 0;
    // Earlier effects may take more key frames than the shape has; the floor of 0 keeps that
    // shortage from being added to the new effect's need.
    const int free = std::max(0, present - used);
    const int need = duration + 1 - free;
    if (need < 1) return;
    extra = std::max(0, last + need + 1 - frames);
    fill = std::max(0, need - extra);
}

// Every refusal comes before the first change, so an answer of 0 leaves the shape, the movie and
// the modified flag as they were.
int AddCannedEffect(ShapeByFrame& state, CannedEffectKind kind, const CannedEffectValues& values,
                    const CannedRoomMaker& room, MovieContext& doc, CannedScope scope) {
    CShapeParent* parent = state.GetShapeParent();
    const EffectFamilyEntry* family = doc.Kinds().CannedFamily();
    if (!parent || !InScope(state, scope) || !family || Blocked(*parent, kind)) return 0;
    const bool fades = kind == CannedEffectKind::FadeIn || kind == CannedEffectKind::FadeOut;
    // A spin asks for no key frames, so it is done before any room is worked out.
    if (kind == CannedEffectKind::Spin) {
        std::unique_ptr<CEffect> e = family->makeCanned(kind, values);
        if (!e) return 0;
        parent->AddEffect(EffectList::SpinRotate, std::move(e));
        doc.SetModifiedFlag(true);
        return 1;
    }
    if (kind == CannedEffectKind::Rotate) {
        // Counted before the rotate joins the shape, so that its own frames are not taken for
        // those of an earlier effect.
        int used = UsedFrames(parent, false);
        // The final part is stored only once the initial part has grown the movie: the frames
        // counted for it must not include its own.
        CannedEffectValues initial = values;
        initial.finalOn = 0;
        initial.finalFrames = 0;
        std::unique_ptr<CEffect> e = family->makeCanned(kind, initial);
        if (!e) return 0;
        // The reference is taken before the move, because the final part still has to be set once
        // the shape holds the effect.
        CEffect& rotate = *e;
        parent->AddEffect(EffectList::SpinRotate, std::move(e));
        doc.SetModifiedFlag(true);
        if (values.initialOn && room) room(values.initialFrames, used, values.addFrames != 0);
        // Counted again because the rotate with its initial part is now on the shape, and the
        // final part must come after it.
        used = UsedFrames(parent, false);
        rotate.SetRotateFinalFrames(values.finalOn);
        rotate.SetFinalFrameCount(values.finalFrames);
        if (values.finalOn && room) room(values.finalFrames, used, values.addFrames != 0);
        return 1;
    }
    // Read before the effect is added; afterwards the count could include the new effect's own
    // frames and ask for too much room.
    const int used = UsedFrames(parent, fades);
    std::unique_ptr<CEffect> e = family->makeCanned(kind, values);
    if (!e) return 0;
    parent->AddEffect(EffectList::Transitions, std::move(e));
    doc.SetModifiedFlag(true);
    // The callback reports nothing back, so the effect stays on the shape whether or not the movie
    // grew. An empty callback is skipped.
    if (room) room(values.duration, used, values.addFrames != 0);
    return 1;
}

// Changes the matching effects in place and asks for no key frames, even when the new duration is
// longer.
int ModifyCannedEffect(ShapeByFrame& state, CannedEffectKind kind, const CannedEffectValues& values,
                       MovieContext& doc) {
    CShapeParent* parent = state.GetShapeParent();
    const EffectFamilyEntry* family = doc.Kinds().CannedFamily();
    if (!parent || !CanTakeCannedEffect(state) || !family || !family->modifyCanned) return 0;
    int changed = 0;
    for (int i = 0; i < ListCount(*parent, kind); ++i) {
        CEffect* e = ListAt(*parent, kind, i);
        if (e && IsEffectOfKind(*e, kind)) {
            family->modifyCanned(*e, kind, values);
            ++changed;
        }
    }
    // One match is enough to mark the document as modified, also when the new values equal the old
    // ones.
    if (changed) doc.SetModifiedFlag(true);
    return changed;
}

int RemoveCannedEffect(ShapeByFrame& state, CannedEffectKind kind, MovieContext& doc) {
    CShapeParent* parent = state.GetShapeParent();
    if (!parent || !CanTakeCannedEffect(state)) return 0;
    for (int i = 0; i < ListCount(*parent, kind); ++i) {
        CEffect* e = ListAt(*parent, kind, i);
        if (e && IsEffectOfKind(*e, kind)) {
            // The index belongs to the list that ListAt searched, so the deletion has to pick the
            // same list. Returning right after it also means the loop never goes on over a list
            // that has shifted.
            if (IsTransitionKind(kind))
                parent->DeleteEffectAt(EffectList::Transitions, i);
            else
                parent->DeleteEffectAt(EffectList::SpinRotate, i);
            doc.SetModifiedFlag(true);
            return 1;
        }
    }
    return 0;
}

namespace {

// The search shared by the three removers below. The member function decides which effects of the
// list match, and one call removes at most one of them.
int RemoveFirst(ShapeByFrame& state, MovieContext& doc, EffectList list, bool (CEffect::*test)() const) {
    CShapeParent* parent = state.GetShapeParent();
    if (!parent || !CanTakeCannedEffect(state)) return 0;
    for (int i = 0; i < parent->EffectCount(list); ++i) {
        CEffect* e = parent->EffectAt(list, i);
        if (e && (e->*test)()) {
            parent->DeleteEffectAt(list, i);
            doc.SetModifiedFlag(true);
            return 1;
        }
    }
    return 0;
}

}  // namespace

// Only an effect that answers IsTextEffect is taken; others in the same list are passed over.
int RemoveMotionScript(ShapeByFrame& state, MovieContext& doc) {
    return RemoveFirst(state, doc, EffectList::MotionScripts, &CEffect::IsTextEffect);
}

int Remove3dEffect(ShapeByFrame& state, MovieContext& doc) {
    return RemoveFirst(state, doc, EffectList::ThreeD, &CEffect::Is3dEffect);
}

int RemoveFilter(ShapeByFrame& state, MovieContext& doc) {
    return RemoveFirst(state, doc, EffectList::Filters, &CEffect::IsFilter);
}

// The shadow is a flag of the shape and not an entry in a list, so there is nothing to search for.
int RemoveDropShadow(ShapeByFrame& state, MovieContext& doc) {
    CShapeParent* parent = state.GetShapeParent();
    if (!parent || !CanTakeCannedEffect(state) || !parent->HasShadow()) return 0;
    parent->SetShadow(false);
    doc.SetModifiedFlag(true);
    return 1;
}

// ---- applying the effects ---------------------------------------------------------

AppliedEffects UnsetEffectInputs() {
    AppliedEffects a;
    // A default AppliedEffects would not do here: its factors of 1 and angles of 0 would be taken
    // as given values and switch the effects off.
    a.scale = a.scaleX = a.scaleY = a.angleA = a.angleB = kUnsetFloat;
    return a;
}

int ApplyEffects(const ShapeByFrame& state, AppliedEffects& out, float& x, float& y, float& dx, float& dy,
                 const CShapeParent* parent, int n1, int n2, const AppliedEffects& given, int cx, int cy) {
    // A plain state leaves through the early return with x, y, dx and dy untouched, and dx and dy
    // are written just for a turning state, so a caller must set them beforehand if it reads them
    // in other cases.
    const int frame = state.m_nEffectFrame;
    const int base = parent ? parent->m_nEffectBase : 0;
    // The counts are cut to the lists' lengths, and without a parent both are 0, so no loop below
    // reaches a null parent.
    const int c1 = parent ? std::min(n1, parent->EffectCount(EffectList::Transitions)) : 0;
    const int c2 = parent ? std::min(n2, parent->EffectCount(EffectList::SpinRotate)) : 0;

    // 1. Scale from the transitions.
    out.scale = given.scale;
    if (given.scale == kUnsetFloat) {
        out.scale = 1.0f;
        for (int i = 0; i < c1; ++i)
            if (CEffect* e = parent->EffectAt(EffectList::Transitions, i))
                e->ApplyScaleFactor(frame, 0, base, 0, &out.scale);
    }
    // 2, 3. Spin and rotate factors.
    auto factors = [&](bool yAxis, float& spin) {
        // Spin and rotate factors are gathered apart because the spin factor alone is needed again
        // for the angles; the axis factor is their product.
        spin = 1.0f;
        float rotate = 1.0f;
        for (int i = 0; i < c2; ++i) {
            CEffect* e = parent->EffectAt(EffectList::SpinRotate, i);
            if (!e) continue;
            float* target = e->IsSpin() ? &spin : (e->IsRotate() ? &rotate : nullptr);
            if (!target) continue;
            if (yAxis)
                e->ScaleYFactor(frame, 0, base, 0, target);
            else
                e->ScaleXFactor(frame, 0, base, 0, target);
        }
        return spin * rotate;
    };
    float spinX = 1.0f;
    float spinY = 1.0f;
    // Both axes are worked out even when the caller gives the factors, since the calls also fill
    // spinX and spinY.
    const float sx = factors(false, spinX);
    const float sy = factors(true, spinY);
    out.scaleX = given.scaleX == kUnsetFloat ? sx : given.scaleX;
    out.scaleY = given.scaleY == kUnsetFloat ? sy : given.scaleY;

    // 4, 5. Angles.
    bool rotating = false;
    auto angle = [&](bool second, float spin, float input) {
        if (input != kUnsetFloat) {
            // A given angle turns the state unless it is no turn at all.
            if (input != 0.0f) rotating = true;
            return input;
        }
        float a = 0.0f;
        for (int i = 0; i < c2; ++i) {
            CEffect* e = parent->EffectAt(EffectList::SpinRotate, i);
            if (!e) continue;
            // What counts as turning is the effect's answer, not the angle: an angle that comes
            // out as 0 still sends the state down the turning path.
            const int applied =
                second ? e->RotateSkew1Factor(frame, 0, base, 0, &a) : e->RotateSkew0Factor(frame, 0, base, 0, &a);
            if (applied) rotating = true;
        }
        // An angle of 30 with a spin factor of 0.5 gives 15. A given angle has returned above and
        // is not scaled.
        return a * spin;
    };
    out.angleA = angle(false, spinX, given.angleA);
    out.angleB = angle(true, spinY, given.angleB);

    // 6. Nothing to do for a plain state.
    if (!rotating && out.scale == 1.0f && out.scaleX == 1.0f && out.scaleY == 1.0f && out.angleA == 0.0f &&
        out.angleB == 0.0f)
        return 0;

    // 7. Centre.
    float fcx = static_cast<float>(cx);
    float fcy = static_cast<float>(cy);
    // One unset coordinate is enough for both to be replaced by the centre of the bounds.
    if (cx == kUnsetInt || cy == kUnsetInt) {
        const RectI r = state.Bounds();
        fcx = static_cast<float>(r.left + r.right) / 2;
        fcy = static_cast<float>(r.top + r.bottom) / 2;
    }
    // 8, 9. Placement.
    const float ax = out.scale * out.scaleX;
    const float ay = out.scale * out.scaleY;
    if (rotating) {
        // The offset has to be taken before x and y are overwritten with the centre.
        dx = x - fcx;
        dy = y - fcy;
        x = fcx;
        y = fcy;
    } else {
        // Scaling about the centre: x = 10 with a centre of 50 and a factor of 2 gives 20 + 50 *
        // (1 - 2) = -30, twice as far from the centre as before.
        x = ax * x + fcx * (1 - ax);
        y = ay * y + fcy * (1 - ay);
    }
    // 10, 11.
    if (!(out.scale >= 0.01f)) out.scale = 0.01f;
    // The floor of 0.01 above keeps this division finite; its negated test also catches a scale
    // that is not a number. Only the common scale is divided out, not the two axis factors.
    x /= out.scale;
    y /= out.scale;
    return rotating ? 1 : 0;
}

// ---- copying into a symbol's movie ----------------------------------------------------

int CopyIntoSymbolMovie(ShapeByFrame& symbolState, ShapeByFrame* state, bool wholeMovie, CFunMovie& movie,
                        FunDocContext& doc) {
    CShapeParent* symbol = symbolState.GetShapeParent();
    CFunMovie* target = symbol ? symbol->GetNestedMovie() : nullptr;
    // Checked before the current movie is switched, so nothing needs restoring here, and a null
    // state gets no further unless the whole movie is copied.
    if (!target || (!wholeMovie && !state)) return 0;
    // The source movie is current while it writes and the symbol's movie while it reads; the
    // document's own pair comes back after.
    CFunMovieHolder* savedHolder = doc.PeekCurrentMovieHolder();
    CFunMovie* savedMovie = doc.GetCurrentMovie();
    doc.SetCurrentMovie(savedHolder, &movie);
    const bool written =
        wholeMovie ? WriteTempBuffer(doc, movie, true, false) : WriteShapeTempBuffer(doc, movie, *state);
    if (!written) {
        // The write has already switched the movie, so this early way out must put the pair back
        // as well.
        doc.SetCurrentMovie(savedHolder, savedMovie);
        return 0;
    }
    doc.SetCurrentMovie(symbol->GetHolder(), target);
    // The mode must match what is collected below: 2 goes with parsed key frames, 1 with parsed
    // shapes.
    const bool read = MergeFromTempBuffer(doc, *target, wholeMovie ? 2 : 1, 0, 0);
    if (read) {
        if (wholeMovie) {
            // The parsed key frames are moved into the movie after those it already has; empty
            // entries are skipped.
            for (auto& kf : target->TakeParsedKeyFrames())
                if (kf) target->AddKeyFrame(std::move(kf));
        } else {
            // A single state goes into the first key frame, wherever it stood in its own movie, so
            // there has to be one.
            if (target->GetKeyFrameCount() == 0) target->AppendNewKeyFrame();
            CKeyFrame* first = target->GetKeyFrame(0);
            for (auto& s : target->TakeParsedShapes())
                if (s) first->AddShapeNoUndo(s, &doc);
        }
    }
    // This also runs after a failed read, so the symbol's movie has a key frame either way.
    target->DeleteAltFrames();
    if (target->GetKeyFrameCount() == 0) target->AppendNewKeyFrame();
    doc.SetCurrentMovie(savedHolder, savedMovie);
    return read ? 1 : 0;
}

}  // namespace glim
