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

    static CKeyFrame* AddFrame(CFunMovie& movie) {
        auto kf = std::make_unique<CKeyFrame>(0);
        kf->CreateInitialState();
        CKeyFrame* raw = kf.get();
        movie.AddKeyFrame(std::move(kf));
        return raw;
    }

    // A clip of class T in `movie`'s shape list, with a nested movie of one
    // empty key frame.
    template <class T = CShapeSprite>
    T* AddClip(CFunMovie& movie, const std::string& name) {
        auto clip = std::make_unique<T>(name);
        T* raw = clip.get();
        raw->m_nLevel = movie.GetShapeParentCount();
        raw->CreateNestedMovie(this);
        AddFrame(*raw->GetMovie());
        movie.AddShapeParent(std::move(clip));
        return raw;
    }

    // A filled square of `side` with its corner at (x, y) in key frame `k` of `movie`.
    NSidedByFrame* AddSquare(CFunMovie& movie, int k, float x, float y, float side = 10.0f,
                             ColorRef colour = MakeRgb(200, 0, 0)) {
        auto parent = std::make_unique<NSidedShape>("sq" + std::to_string(movie.GetShapeParentCount()), 1);
        parent->m_nLevel = movie.GetShapeParentCount();
        CShapeParent* p = parent.get();
        movie.AddShapeParent(std::move(parent));
        auto s = std::make_unique<NSidedByFrame>(p, colour, 1, 0, 1);
        for (PointF q : {PointF{x, y}, PointF{x + side, y}, PointF{x + side, y + side}, PointF{x, y + side}})
            s->AddLineVertexAt(q.x, q.y, 0);
        NSidedByFrame* raw = s.get();
        std::unique_ptr<ShapeByFrame> state(std::move(s));
        movie.GetKeyFrame(k)->AddShapeNoUndo(state, this);
        return raw;
    }

    // An instance of the clip at (x, y) in key frame `k` of `movie`.
    template <class State = CSpriteByFrame>
    State* Place(CFunMovie& movie, int k, CShapeSprite* clip, float x, float y) {
        auto s = std::make_unique<State>(clip);
        s->SetPosition({x, y});
        State* raw = s.get();
        std::unique_ptr<ShapeByFrame> state(std::move(s));
        movie.GetKeyFrame(k)->AddShapeNoUndo(state, this);
        return raw;
    }
};

}  // namespace glim::test
