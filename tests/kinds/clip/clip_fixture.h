#pragma once
// The program's document with movie clips, buttons and sprite glyphs whose nested
// movies hold n-sided squares, for the clip tests.

#include <memory>
#include <string>

#include "kinds/clip/clip.h"
#include "kinds/clip/clip_kind.h"
#include "kinds/nsided/nsided.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "support/clip_shapes.h"
#include "support/live_doc.h"

namespace glim::test {

// The program's document without key frames; a document made to read a text back opens it as the
// first document of a run.
struct ClipDoc : LiveDoc {
    explicit ClipDoc(Start start = Start::NoKeyFrames) : LiveDoc(start) {}

    CFunMovie& M() { return MainMovie(); }

    static CKeyFrame* AddFrame(CFunMovie& movie) { return AddClipFrame(movie); }

    // A clip of class T in `movie`'s shape list, with a nested movie of one
    // empty key frame.
    template <class T = CShapeSprite>
    T* AddClip(CFunMovie& movie, const std::string& name) {
        return AddClipTo<T>(*this, movie, name);
    }

    // A filled square of `side` with its corner at (x, y) in key frame `k` of `movie`.
    NSidedByFrame* AddSquare(CFunMovie& movie, int k, float x, float y, float side = 10.0f,
                             ColorRef colour = MakeRgb(200, 0, 0)) {
        return AddSquareTo(*this, movie, k, x, y, side, colour);
    }

    // An instance of the clip at (x, y) in key frame `k` of `movie`.
    template <class State = CSpriteByFrame>
    State* Place(CFunMovie& movie, int k, CShapeSprite* clip, float x, float y) {
        return PlaceClip<State>(*this, movie, k, clip, x, y);
    }
};

}  // namespace glim::test
