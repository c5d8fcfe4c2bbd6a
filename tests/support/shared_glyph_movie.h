#pragma once
// A movie of two non-text symbols (levels 0 and 1) that share one glyph: a 40 x 40 black square
// with its origin at its top-left corner. Instances are placed key frame by key frame.
// SharedGlyphSymbols puts them into a movie of a document; SharedGlyphMovie is the same in a
// movie of its own, with the kinds it needs.

#include <memory>

#include "kinds/nsided/nontext/nontext.h"
#include "kinds/nsided/nontext/nontext_kind.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "model/movie/movie_objects.h"
#include "support/kind_registries.h"

namespace glim::testing {

struct SharedGlyphSymbols {
    SharedGlyphSymbols(MovieContext& context, CFunMovie& into) : doc(context), movie(into) {
        auto parent = std::make_unique<CNonTextGlyphParent>("S1", 1);
        auto glyph = std::make_unique<CNonTextGlyph>(parent.get(), MakeRgb(0, 0, 0), 0, 0, 1);
        for (PointF p : {PointF{0, 0}, PointF{40, 0}, PointF{40, 40}, PointF{0, 40}})
            glyph->AddLineVertexAt(p.x, p.y, 0);
        movie.AddSymbolGlyphParent(std::move(parent));
        auto holder = std::make_unique<CGlyphHolder>();
        holder->PushState(std::move(glyph));
        CGlyphHolder* h = holder.get();
        movie.AddGlyphHolder(std::move(holder));
        for (int i = 0; i < 2; ++i) {
            auto s = std::make_unique<CShapeNonText>("Sym", h);
            s->SetLevel(i);
            symbols[i] = s.get();
            movie.AddShapeParent(std::move(s));
        }
    }
    SharedGlyphSymbols(const SharedGlyphSymbols&) = delete;
    SharedGlyphSymbols& operator=(const SharedGlyphSymbols&) = delete;

    // A new key frame at the end, with `tweens` in-between frames.
    CKeyFrame* Frame(int tweens) {
        auto kf = std::make_unique<CKeyFrame>();
        kf->CreateInitialState();
        kf->m_nTweens = tweens;
        CKeyFrame* raw = kf.get();
        movie.AddKeyFrame(std::move(kf));
        return raw;
    }
    // An instance of symbol 0 or 1 in the key frame, at `at`, in `body`, through `t`.
    bool Place(CKeyFrame* kf, int symbol, PointF at, ColorRef body, AffineF t) {
        std::unique_ptr<ShapeByFrame> s = std::make_unique<CNonTextByFrame>(symbols[symbol], body, 0, 1);
        s->SetPosition(at);
        s->SetInstanceTransform(t);
        return kf->AddShapeNoUndo(s, &doc);
    }

    MovieContext& doc;
    CFunMovie& movie;
    CShapeNonText* symbols[2] = {};
};

// The context and movie SharedGlyphMovie owns, made before its symbols.
struct OwnGlyphMovie {
    OwnGlyphMovie() {
        ownMovie.SetDocument(&context);
        context.SetCurrentMovie(nullptr, &ownMovie);
        AddVertexKinds(context.Kinds());
        RegisterNonText(context.Kinds());
    }
    ~OwnGlyphMovie() { ownMovie.DeleteContents(); }
    BasicMovieContext context;
    CFunMovie ownMovie;
};

struct SharedGlyphMovie : OwnGlyphMovie, SharedGlyphSymbols {
    SharedGlyphMovie() : SharedGlyphSymbols(context, ownMovie) {}
};

}  // namespace glim::testing
