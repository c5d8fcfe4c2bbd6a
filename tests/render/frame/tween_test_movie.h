#pragma once
// A small movie of tweened squares and a white canvas to draw its frames on,
// shared by the tests of frame drawing and of the vertex kind's step drawing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "base/memory/byte_buffer.h"
#include "kinds/nsided/nsided.h"
#include "kinds/vertex/vertex_tween.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "model/tween/frame_tweens.h"
#include "render/frame/frame_draw.h"
#include "render/frame/tween_frame_draw.h"
#include "support/kind_registries.h"

namespace glim::draw::tween_test {

using render::Rgb;
constexpr ColorRef kWhite = 0xFFFFFF;

// A movie whose key frames have the given tweened-frame counts; shapes are
// squares of four line vertices, added per key frame.
struct TweenMovie {
    BasicMovieContext doc;
    CFunMovie movie;

    explicit TweenMovie(const std::vector<int>& tweens) {
        AddVertexKinds(doc.Kinds());
        doc.m_Settings.m_nFrameRate = 12;
        movie.SetDocument(&doc);
        doc.SetCurrentMovie(nullptr, &movie);
        for (int n : tweens) movie.AppendNewKeyFrame()->SetTweenCount(n, doc);
    }
    NSidedShape* AddShape(const std::string& name) {
        auto parent = std::make_unique<NSidedShape>(name);
        NSidedShape* p = parent.get();
        for (int i = 0; i < 4; ++i) p->AddVertexParent(std::make_unique<CLineVertexParent>());
        movie.AddShapeParent(std::move(parent));
        return p;
    }
    // A size x size square at (x, y) in key frame k; answers the state.
    NSidedByFrame* Square(NSidedShape* shape, int k, float x, float y, float size, ColorRef colour) {
        auto s = std::make_unique<NSidedByFrame>(shape, colour, 0, 0, 1);
        s->SetPosition({x, y});
        const float pts[4][2] = {{0, 0}, {size, 0}, {size, size}, {0, size}};
        for (int i = 0; i < 4; ++i) {
            std::unique_ptr<CVertexByFrame> v = shape->GetVertexParent(i)->CreateVertexByFrame();
            v->m_x = pts[i][0];
            v->m_y = pts[i][1];
            s->AddVertex(std::move(v));
        }
        NSidedByFrame* state = s.get();
        std::unique_ptr<ShapeByFrame> owned(s.release());
        movie.GetKeyFrame(k)->AddShapeNoUndo(owned);
        return state;
    }
    int Prepare(int ordinal) { return PrepareFrameTweens(movie, doc, ordinal); }
};

struct Canvas {
    RasterCanvas c;
    app::ByteGrid grid;
    Canvas(int w, int h) {
        c.Create(w, h);
        c.Fill(kWhite);
        grid.EnsureSize(w, h);
    }
    void Clear() { c.Fill(kWhite); }
    MovieFrameArgs Args() {
        MovieFrameArgs a;
        a.canvas = &c;
        a.grid = &grid;
        return a;
    }
    // For a frame whose tweens the test prepared (and may have adjusted) itself.
    MovieFrameArgs Prepared() {
        MovieFrameArgs a = Args();
        a.prepared = true;
        return a;
    }
    ColorRef At(int x, int y) const { return c.GetPixel(x, y); }
};

inline void ExpectColour(ColorRef got, ColorRef want, int tolerance, const std::string& where) {
    EXPECT_NEAR(render::RedOf(got), render::RedOf(want), tolerance) << where;
    EXPECT_NEAR(render::GreenOf(got), render::GreenOf(want), tolerance) << where;
    EXPECT_NEAR(render::BlueOf(got), render::BlueOf(want), tolerance) << where;
}

inline int MaxDifference(const RasterCanvas& a, const RasterCanvas& b) {
    int worst = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            const ColorRef p = a.GetPixel(x, y), q = b.GetPixel(x, y);
            worst = std::max({worst, std::abs(render::RedOf(p) - render::RedOf(q)),
                              std::abs(render::GreenOf(p) - render::GreenOf(q)),
                              std::abs(render::BlueOf(p) - render::BlueOf(q))});
        }
    return worst;
}

// The box of what was drawn (not white), or an empty box.
inline RectI DrawnBox(const RasterCanvas& c) {
    RectI box{1 << 20, 1 << 20, -1, -1};
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x)
            if (c.GetPixel(x, y) != kWhite) {
                box.left = std::min(box.left, x), box.right = std::max(box.right, x);
                box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
            }
    return box;
}

}  // namespace glim::draw::tween_test
