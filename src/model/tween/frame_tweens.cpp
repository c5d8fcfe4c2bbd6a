/*
 * Fills the movie's tween list for one key frame at a time. BeginFrameTweens empties the list,
 * finds the key frame, sizes the list for what its states need and gathers the arguments;
 * BuildStateTweens then runs for each state, in order, and lets the state's kind choose the
 * builder. PrepareFrameTweens does both halves, while a caller working state by state uses
 * BuildFrameStateTweens after BeginFrameTweens. PrepareAltFrameTweens puts a key frame's tweens
 * and an alternate frame's in the same list, one after the other. The list and the tween counters
 * belong to the movie, so preparing another frame discards the tweens of the one before.
 */
#include "model/tween/frame_tweens.h"

#include "model/movie/effect_frames.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/mask_links.h"
#include "model/movie/movie_context.h"
#include "model/registry/kind_registry.h"
#include "model/shape/shape_parent.h"
#include "model/tween/tween_shape.h"

#include <memory>
#include <vector>

namespace glim {

namespace {

// Answers null for an index outside the chosen list, which lets the neighbour look-up ask for
// places before the first or after the last frame.
CKeyFrame* ListEntry(CFunMovie& movie, bool altFrames, int i) {
    const auto& list = altFrames ? movie.m_AltFrames : movie.m_KeyFrames;
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)].get() : nullptr;
}

int CountOf(const CKeyFrame* kf, const MovieContext& doc) { return kf ? kf->GetTweenCountFor(doc) : 0; }

// An index out of range and an empty place both count as 0 tweens built, so callers can run over
// all places of the key frame unchecked.
int BuildShape(CKeyFrame& kf, int i, const TweenBuildArgs& args, CFunMovie& movie, MovieContext& doc) {
    ShapeByFrame* s = i >= 0 && i < kf.GetShapeCount() ? kf.GetShape(i) : nullptr;
    return s ? BuildStateTweens(doc.Kinds(), *s, args, movie, doc) : 0;
}

void BuildShapes(CKeyFrame& kf, const TweenBuildArgs& args, CFunMovie& movie, MovieContext& doc) {
    for (int i = 0; i < kf.GetShapeCount(); ++i) BuildShape(kf, i, args, movie, doc);
}

// Each state adds its own need to the running total through the pointer. The result is what
// ResetTweens is given before any tween is built.
int CountNeeds(const CKeyFrame& kf) {
    int needed = 0;
    for (int i = 0; i < kf.GetShapeCount(); ++i)
        if (const ShapeByFrame* s = kf.GetShape(i)) s->CountNeededTweens(&needed, 0);
    return needed;
}

void ResetTweenCounters(CFunMovie& movie) {
    for (int i = 0; i < movie.GetShapeParentCount(); ++i)
        if (CShapeParent* p = movie.GetShapeParent(i)) p->m_nTweenCounter = 0;
}

// A masked state's masks get their mask tweens before the state's own tweens, once per pass: its
// mask, and the masks grouped with it that reach it (the other members of a group made a mask).
void BuildMaskTweens(const KindRegistry& kinds, ShapeByFrame& state, const TweenBuildArgs& args, CFunMovie& movie) {
    // MaskPartner gives the mask of this state; a state without one has no mask tweens to build.
    ShapeByFrame* own = state.MaskPartner();
    if (!own) return;
    std::vector<ShapeByFrame*> masks;
    if (args.keyFrame) masks = GroupedMasks(*args.keyFrame, *own, &state);
    // The state's own mask goes first, ahead of the masks grouped with it, and is handled even
    // when the arguments carry no key frame to search for a group.
    masks.insert(masks.begin(), own);
    for (ShapeByFrame* maskState : masks) {
        CShapeParent* mask = maskState->GetShapeParent();
        const KindEntry* entry = mask ? kinds.Find(*maskState) : nullptr;
        if (!entry || !entry->makeMaskTween) continue;
        bool built = false;
        // Two states can share a mask, so the tweens built so far are searched for a mask tween of
        // the same parent. The second state to reach the mask finds it and builds nothing.
        for (int i = 0; i < movie.GetBuiltTweenCount() && i < movie.GetTweenCount() && !built; ++i) {
            const CTweenShape* t = movie.GetTween(i);
            built = t && t->IsMaskTween() && t->GetShapeParent() == mask;
        }
        if (built) continue;
        // A mask with no state in the next key frame is tweened from its state to that same state,
        // so its end values equal its start values, and the tween is marked open-ended below.
        ShapeByFrame* maskNext = args.next[0] ? args.next[0]->FindShapeOfParent(mask) : nullptr;
        std::unique_ptr<CTweenShape> maskTween = entry->makeMaskTween(
            args.doc, args.outline, maskState, args.tweenCount, maskNext ? maskNext : maskState, args.kept);
        if (!maskTween) continue;
        // The plain pointer is taken before ownership passes to the movie, because Build is called
        // once the tween is in the list. Overrides, the open end and the rotating group are set
        // earlier, so they are in place when Build runs.
        CTweenShape* raw = maskTween.get();
        StoreTweenOverrides(*maskTween, args);
        maskTween->SetOpenEnded(maskNext ? 0 : 1);
        // The rotating group is looked up from the masked shape's parent, not from the mask's.
        maskTween->SetRotatingGroup(OutermostRotatingGroup(state.GetShapeParent()));
        movie.AddTween(std::move(maskTween));
        raw->Build();
    }
}

}  // namespace

void StoreTweenOverrides(CTweenShape& t, const TweenBuildArgs& args) {
    t.SetOverrides(args.n, args.f);
    t.SetGroupBounds(args.groupStart, args.groupEnd);
}

CShapeParent* OutermostRotatingGroup(const CShapeParent* parent) {
    CShapeParent* found = nullptr;
    int guard = 0;
    // With a shape in group A, A in B, B in C, where A and B rotate and C does not, the answer is
    // B, whatever encloses C. If A does not rotate the answer is null. The guard ends the walk
    // after 64 groups, so a chain that loops back on itself cannot hang it.
    for (CShapeParent* g = parent ? parent->m_pEnclosingGroup : nullptr; g && g->HasRotate() && guard < 64;
         g = g->m_pEnclosingGroup, ++guard)
        found = g;
    return found;
}

int BuildStateTweens(const KindRegistry& kinds, ShapeByFrame& state, const TweenBuildArgs& args, CFunMovie& movie,
                     MovieContext& doc) {
    if (const KindEntry* entry = kinds.Find(state); entry && entry->buildTweens) {
        // Mask tweens enter the list ahead of the state's own. They are not part of the number
        // answered, which is what the kind's builder returns.
        BuildMaskTweens(kinds, state, args, movie);
        return entry->buildTweens(state, args, movie, doc);
    }
    return state.BuildTweens(args);
}

// For position 2 in a list of 4, next becomes frame 3, null, null and prev becomes frames 1, 0,
// null. A missing neighbour has a tween count of 0. Both `count` and the list's real size bound
// the look-up.
void FillNeighbours(TweenBuildArgs& args, CFunMovie& movie, bool altFrames, int position, int count,
                    const MovieContext& doc) {
    auto at = [&](int i) { return i >= 0 && i < count ? ListEntry(movie, altFrames, i) : nullptr; };
    args.movie = &movie;
    for (int k = 0; k < 3; ++k) {
        args.next[k] = at(position + 1 + k);
        args.prev[k] = at(position - 1 - k);
        args.prevCount[k] = CountOf(args.prev[k], doc);
        args.nextCount[k] = k < 2 ? CountOf(args.next[k], doc) : 0;
    }
}

void DeleteFrameTweens(CFunMovie& movie) {
    while (!movie.m_Tweens.empty()) movie.m_Tweens.pop_back();
    movie.ResetTweens(0);
}

FrameTweenBuild BeginFrameTweens(CFunMovie& movie, MovieContext& doc, int f) {
    return BeginFrameTweens(movie, doc, f, movie.FindNthKeyFrameIndex(f));
}

FrameTweenBuild BeginFrameTweens(CFunMovie& movie, MovieContext& doc, int f, int index,
                                 const ShapeFramePlaces* places) {
    // The old tweens go before the index is checked, so asking for a key frame that does not exist
    // leaves the list empty.
    DeleteFrameTweens(movie);
    FrameTweenBuild build;
    const int total = movie.GetKeyFrameCount();
    CKeyFrame* kf = index >= 0 ? movie.GetKeyFrame(index) : nullptr;
    if (!kf) return build;
    kf->RelinkShapes(doc, 1, 0);
    // The need is counted on linked states and before ResetTweens, which takes the number as its
    // argument.
    const int needed = CountNeeds(*kf);
    movie.ResetTweens(needed);
    kf->RelinkShapes(doc, 1, 0);
    // The effects of each tween are those of its state's place in the shape's life, wherever the
    // drawing starts.
    if (places)
        CountTweensBefore(movie, index, *places);
    else
        CountTweensBefore(movie, index);

    build.keyFrame = kf;
    build.args.keyFrame = kf;
    build.args.doc = doc.GetDocument();
    build.args.context = &doc;
    FillNeighbours(build.args, movie, false, f, total, doc);
    int count = kf->GetTweenCountFor(doc);
    // The last of several key frames has nothing to tween towards: with 4 frames, f = 3 gets 0.
    // The test f > 0 lets the single key frame of a one-frame movie keep its count. StepTweenCount
    // and the alternate frames follow the same rule.
    if (f > 0 && f == total - 1) count = 0;
    build.args.tweenCount = count;
    return build;
}

int BuildFrameStateTweens(const FrameTweenBuild& build, int i, CFunMovie& movie, MovieContext& doc) {
    return build.keyFrame ? BuildShape(*build.keyFrame, i, build.args, movie, doc) : 0;
}

int PrepareFrameTweens(CFunMovie& movie, MovieContext& doc, int f) {
    return PrepareFrameTweens(movie, doc, f, movie.FindNthKeyFrameIndex(f));
}

int PrepareFrameTweens(CFunMovie& movie, MovieContext& doc, int f, int index, const ShapeFramePlaces* places) {
    const FrameTweenBuild build = BeginFrameTweens(movie, doc, f, index, places);
    if (!build.keyFrame) return 0;
    BuildShapes(*build.keyFrame, build.args, movie, doc);
    return build.args.tweenCount;
}

// The list is not emptied here, so the tweens are added to what it holds. The step count comes
// from the caller, which lets PrepareAltFrameTweens give the key frame below as many steps as the
// alternate frame.
void BuildKeyFrameTweens(CFunMovie& movie, MovieContext& doc, int offset, int index, int count) {
    const int i = offset + index;
    if (i < 0 || i > movie.GetKeyFrameCount() - 1) return;
    CKeyFrame* kf = movie.GetKeyFrame(i);
    if (!kf) return;
    kf->RelinkShapes(doc, 1, 0);
    TweenBuildArgs args;
    args.keyFrame = kf;
    args.doc = doc.GetDocument();
    args.context = &doc;
    args.tweenCount = count;
    FillNeighbours(args, movie, false, i, movie.GetKeyFrameCount(), doc);
    BuildShapes(*kf, args, movie, doc);
}

int PrepareAltFrameTweens(CFunMovie& movie, MovieContext& doc, int offset, int altIndex) {
    DeleteFrameTweens(movie);
    // Set to 0 first, so the early return for a missing alternate frame does not leave the number
    // of an earlier pass.
    movie.SetKeyFrameTweenCount(0);
    CKeyFrame* alt = movie.GetAltFrame(altIndex);
    if (!alt) return 0;
    alt->RelinkShapes(doc, 0, 0);
    int count = alt->GetTweenCountFor(doc);
    if (altIndex > 0 && altIndex + 1 == movie.GetAltFrameCount()) count = 0;
    int needed = CountNeeds(*alt);
    alt->RelinkShapes(doc, 0, 0);
    const int k = offset + altIndex;
    if (k >= 0 && k < movie.GetKeyFrameCount()) {
        if (CKeyFrame* kf = movie.GetKeyFrame(k)) {
            kf->RelinkShapes(doc, 1, 0);
            // The list must have room for both frames, so the key frame's need is added before
            // ResetTweens is called once for the two.
            needed += CountNeeds(*kf);
        }
    }
    movie.ResetTweens(needed);
    ResetTweenCounters(movie);
    BuildKeyFrameTweens(movie, doc, offset, altIndex, count);
    // Read between the two builds, this number marks the border in the list: tweens before it
    // belong to the key frame, those from it on to the alternate frame. Moving it after the second
    // build would count both.
    movie.SetKeyFrameTweenCount(movie.GetBuiltTweenCount());

    TweenBuildArgs args;
    args.keyFrame = alt;
    args.doc = doc.GetDocument();
    args.context = &doc;
    args.tweenCount = count;
    FillNeighbours(args, movie, true, altIndex, movie.GetAltFrameCount(), doc);
    BuildShapes(*alt, args, movie, doc);
    return count;
}

int StepTweenCount(const CFunMovie& movie, const MovieContext& doc, int ordinal) {
    const int count = movie.GetKeyFrameCount();
    if (ordinal > 0 && ordinal == count - 1) return 0;
    const int index = movie.FindNthKeyFrameIndex(ordinal);
    const CKeyFrame* kf = index >= 0 ? movie.GetKeyFrame(index) : nullptr;
    return kf ? kf->GetTweenCountFor(doc) : 0;
}

}  // namespace glim
