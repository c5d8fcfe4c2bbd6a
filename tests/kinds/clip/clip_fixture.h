#pragma once
// A document with movie clips, buttons and sprite glyphs whose nested movies
// hold n-sided squares, for the clip tests.

#include <memory>
#include <string>

#include "effects/parameter_records.h"
#include "formats/fun/movie/file_document.h"
#include "kinds/clip/clip.h"
#include "kinds/clip/clip_kind.h"
#include "kinds/clip/library_records.h"
#include "kinds/media/media_kind.h"
#include "kinds/nsided/nsided.h"
#include "kinds/symbol/symbol_records.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "support/clip_shapes.h"
#include "support/kind_registries.h"

namespace glim::test {

struct ClipDoc : FileDocument {
    ClipDoc() {
        AddCoreTags(Kinds());
        AddVertexKinds(Kinds());
        RegisterParameterTags(Kinds());
        RegisterMovieClips(Kinds());
        RegisterButtons(Kinds());
        RegisterSpriteGlyphs(Kinds());
        RegisterMovieLibrary(Kinds());
        RegisterSymbolRecords(Kinds());
        RegisterMedia(Kinds());
    }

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
