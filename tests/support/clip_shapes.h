#pragma once
// Movie clips, buttons and filled squares made in a document's movies, for the tests of clips.

#include <cstdint>
#include <memory>
#include <string>

#include "kinds/clip/clip.h"
#include "kinds/nsided/nontext/nontext.h"
#include "kinds/nsided/nsided.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"

namespace glim::test {

// A key frame with `tweens` in-between frames (-1: the document's default) appended to the movie.
inline CKeyFrame* AddClipFrame(CFunMovie& movie, int tweens = -1) {
    auto kf = std::make_unique<CKeyFrame>(0);
    kf->CreateInitialState();
    kf->m_nTweens = tweens;
    CKeyFrame* raw = kf.get();
    movie.AddKeyFrame(std::move(kf));
    return raw;
}

// A shape parent named `name` at the next level of `movie`, for filled rectangles.
inline NSidedShape* AddRectangleParent(CFunMovie& movie, const std::string& name) {
    auto parent = std::make_unique<NSidedShape>(name, 1);
    parent->m_nLevel = movie.GetShapeParentCount();
    NSidedShape* raw = parent.get();
    movie.AddShapeParent(std::move(parent));
    return raw;
}

// A state of `parent` in key frame `k` of `movie`: a filled rectangle of w x h with its corner at
// (x, y), its border `borderThickness` pixels wide in `border`.
inline NSidedByFrame* AddRectangleState(MovieContext& doc, CFunMovie& movie, CShapeParent* parent, int k, float x,
                                        float y, float w, float h, ColorRef fill, std::uint32_t borderThickness,
                                        ColorRef border) {
    auto s = std::make_unique<NSidedByFrame>(parent, fill, borderThickness, border, 1);
    for (PointF q : {PointF{x, y}, PointF{x + w, y}, PointF{x + w, y + h}, PointF{x, y + h}})
        s->AddLineVertexAt(q.x, q.y, 0);
    NSidedByFrame* raw = s.get();
    std::unique_ptr<ShapeByFrame> state(std::move(s));
    movie.GetKeyFrame(k)->AddShapeNoUndo(state, &doc);
    return raw;
}

// A filled square of `side` with its corner at (x, y) in key frame `k` of `movie`.
inline NSidedByFrame* AddSquareTo(MovieContext& doc, CFunMovie& movie, int k, float x, float y, float side,
                                  ColorRef colour) {
    CShapeParent* p = AddRectangleParent(movie, "sq" + std::to_string(movie.GetShapeParentCount()));
    return AddRectangleState(doc, movie, p, k, x, y, side, side, colour, 1, 0);
}

// A glyph holder of `movie` whose drawing is a filled square of `side` with its corner at (x, y),
// in `colour` with a border of `border` pixels, on a glyph parent named `name`.
inline CGlyphHolder* AddSquareDrawing(CFunMovie& movie, float x, float y, float side, ColorRef colour,
                                      std::uint32_t border = 0, const std::string& name = "S") {
    auto parent = std::make_unique<CNonTextGlyphParent>(name, 1);
    auto glyph = std::make_unique<CNonTextGlyph>(parent.get(), colour, border, colour, 1);
    for (PointF p : {PointF{x, y}, PointF{x + side, y}, PointF{x + side, y + side}, PointF{x, y + side}})
        glyph->AddLineVertexAt(p.x, p.y, 0);
    movie.AddSymbolGlyphParent(std::move(parent));
    auto holder = std::make_unique<CGlyphHolder>();
    holder->PushState(std::move(glyph));
    CGlyphHolder* raw = holder.get();
    movie.AddGlyphHolder(std::move(holder));
    return raw;
}

// A clip of class T in `movie`'s shape list, with a nested movie of one empty key frame.
template <class T = CShapeSprite>
T* AddClipTo(MovieContext& doc, CFunMovie& movie, const std::string& name) {
    auto clip = std::make_unique<T>(name);
    T* raw = clip.get();
    raw->m_nLevel = movie.GetShapeParentCount();
    raw->CreateNestedMovie(&doc);
    AddClipFrame(*raw->GetMovie());
    movie.AddShapeParent(std::move(clip));
    return raw;
}

// An instance of the clip at (x, y) in key frame `k` of `movie`.
template <class State = CSpriteByFrame>
State* PlaceClip(MovieContext& doc, CFunMovie& movie, int k, CShapeSprite* clip, float x, float y) {
    auto s = std::make_unique<State>(clip);
    s->SetPosition({x, y});
    State* raw = s.get();
    std::unique_ptr<ShapeByFrame> state(std::move(s));
    movie.GetKeyFrame(k)->AddShapeNoUndo(state, &doc);
    return raw;
}

}  // namespace glim::test
