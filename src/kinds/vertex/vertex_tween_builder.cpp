/*
 * Turns one vertex state into the tween that leads to the next key frame and hands it to the
 * movie. The member entry point checks that a movie and a context are there, then the free
 * function picks the kind of tween, sets it up, gives it away and builds it last. Smooth motion
 * tries the cubic kind first and falls back to the plain one, never to the line-outline one.
 */
#include "kinds/vertex/vertex_tween_builder.h"

#include <memory>

#include "kinds/vertex/vertex_shape.h"
#include "kinds/vertex/vertex_tween.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "model/shape/shape_parent.h"
#include "model/tween/frame_tweens.h"

namespace glim {

namespace {

// Null stands both for no key frame and for a key frame without the shape; TryCubic checks the key
// frames themselves to tell these apart.
ShapeByFrame* StateIn(CKeyFrame* kf, CShapeParent* parent) { return kf ? kf->FindShapeOfParent(parent) : nullptr; }

// The cubic tween through four states of the shape: the first of the four neighbourhoods whose key
// frames exist is taken, and it gives a cubic tween only when each of its key frames holds the
// shape with the same vertex count; null otherwise.
std::unique_ptr<CTweenShape> TryCubic(ShapeByFrame& state, const TweenBuildArgs& args, ColorRef background) {
    CShapeParent* parent = state.GetShapeParent();
    struct Choice {
        int mode;
        CKeyFrame* frames[3];  // the neighbours the neighbourhood needs
        ShapeByFrame* s[4];
        int n[3];
    };
    ShapeByFrame* n0 = StateIn(args.next[0], parent);
    ShapeByFrame* n1 = StateIn(args.next[1], parent);
    ShapeByFrame* n2 = StateIn(args.next[2], parent);
    ShapeByFrame* p0 = StateIn(args.prev[0], parent);
    ShapeByFrame* p1 = StateIn(args.prev[1], parent);
    ShapeByFrame* p2 = StateIn(args.prev[2], parent);
    const int c = args.tweenCount;
    // Ordered by preference, with the state moving from first to last of the four. With one key
    // frame before the state and two after, mode 0 lacks next[2] and is skipped; mode −1 then runs
    // p0, state, n0, n1 with steps prevCount[0], c, nextCount[0].
    const Choice choices[] = {
        {0,
         {args.next[0], args.next[1], args.next[2]},
         {&state, n0, n1, n2},
         {c, args.nextCount[0], args.nextCount[1]}},
        {-1,
         {args.next[0], args.next[1], args.prev[0]},
         {p0, &state, n0, n1},
         {args.prevCount[0], c, args.nextCount[0]}},
        {-2,
         {args.next[0], args.prev[0], args.prev[1]},
         {p1, p0, &state, n0},
         {args.prevCount[1], args.prevCount[0], c}},
        {-3,
         {args.prev[0], args.prev[1], args.prev[2]},
         {p2, p1, p0, &state},
         {args.prevCount[2], args.prevCount[1], args.prevCount[0]}},
    };
    for (const Choice& ch : choices) {
        if (!ch.frames[0] || !ch.frames[1] || !ch.frames[2]) continue;
        // Gives up rather than trying the next choice: the first one with all its key frames
        // decides.
        if (!ch.s[0] || !ch.s[1] || !ch.s[2] || !ch.s[3]) return nullptr;
        const int count = VertexCountOf(*ch.s[0]);
        if (VertexCountOf(*ch.s[1]) != count || VertexCountOf(*ch.s[2]) != count || VertexCountOf(*ch.s[3]) != count)
            return nullptr;
        return MakeVertexCubicTween(args.doc, ch.mode, args.outline, background, ch.s[0], ch.n[0], ch.s[1], ch.n[1],
                                    ch.s[2], ch.n[2], ch.s[3], args.kept);
    }
    return nullptr;
}

}  // namespace

int BuildVertexShapeTweens(ShapeByFrame& state, const TweenBuildArgs& args, CFunMovie& movie, MovieContext& doc) {
    CShapeParent* parent = state.GetShapeParent();
    if (!parent || !parent->Is(KindTrait::VertexShape)) return 0;
    const ColorRef background = doc.m_Settings.m_clrBackground;
    // Counted only after the kind check, so a refused state uses up no segment index; a counter
    // going from 2 to 3 gives index 2 below.
    ++parent->m_nTweenCounter;
    ShapeByFrame* next = StateIn(args.next[0], parent);
    ShapeByFrame* end = next ? next : &state;

    std::unique_ptr<CTweenShape> tween;
    if (parent->GetSmoothMotion()) tween = TryCubic(state, args, background);
    if (!tween && !parent->GetSmoothMotion() && WantsLineOutlineTween(&state))
        tween = MakeVertexTweenTL(args.doc, args.outline, background, &state, args.tweenCount, end, args.kept);
    if (!tween) {
        tween = MakeVertexTween(args.doc, args.outline, background, &state, args.tweenCount, end, args.kept);
        // The cast relies on MakeVertexTween returning a CTweenShapeWV. The flag must be set
        // before Build, which reads it.
        static_cast<CTweenShapeWV&>(*tween).SetVerticesOnDemand(args.verticesOnDemand);
    }
    // Taken before the move below empties `tween`; the movie owns the object by the time Build
    // runs.
    CTweenShape* made = tween.get();
    StoreTweenOverrides(*tween, args);
    tween->SetOpenEnded(next ? 0 : 1);
    tween->SetSegmentIndex(parent->m_nTweenCounter - 1);
    tween->SetRotatingGroup(OutermostRotatingGroup(parent));
    movie.AddTween(std::move(tween));
    made->Build();
    return 1;
}

int ShapeWVByFrame::BuildTweens(const TweenBuildArgs& args) {
    if (!args.movie || !args.context) return 0;
    return BuildVertexShapeTweens(*this, args, *args.movie, *args.context);
}

}  // namespace glim
