/*
 * Builds a small live document by hand for the group tests: key frames and shape parents go into
 * its movie, then states made by Square or by a test go into a key frame through Put. Movie and
 * key frames own what they receive, while the adding helpers return plain pointers for adjusting
 * or inspecting it later. Parents come first, because a state is constructed with a pointer to its
 * parent.
 */
#pragma once
// A document with n-sided shapes and groups over key frames, for the group tests.

#include <memory>
#include <string>
#include <vector>

#include "kinds/group/group.h"
#include "kinds/group/group_kind.h"
#include "kinds/nsided/nsided.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "support/live_doc.h"

namespace glim::test {

struct GroupDoc : LiveDoc {
    explicit GroupDoc(Start start = Start::NoKeyFrames) : LiveDoc(start) {}
    int GetCurrentFrameIndex() const override { return current; }
    int current = 0;

    CFunMovie& M() { return MainMovie(); }

    CKeyFrame* AddFrame(int tweens = 0) {
        auto kf = std::make_unique<CKeyFrame>(0);
        kf->CreateInitialState();
        CKeyFrame* raw = kf.get();
        M().AddKeyFrame(std::move(kf));
        raw->m_nTweens = tweens;
        return raw;
    }
    NSidedShape* AddShape(const std::string& name) {
        auto p = std::make_unique<NSidedShape>(name, 1);
        NSidedShape* raw = p.get();
        // Read before the parent is added, so shapes and groups share one run of levels: with two
        // parents present, the next gets 2.
        raw->m_nLevel = M().GetShapeParentCount();
        M().AddShapeParent(std::move(p));
        return raw;
    }
    CShapeGroupParent* AddGroupParent(const std::string& name) {
        auto p = std::make_unique<CShapeGroupParent>(name);
        CShapeGroupParent* raw = p.get();
        raw->m_nLevel = M().GetShapeParentCount();
        M().AddShapeParent(std::move(p));
        return raw;
    }
};

// A filled square state of `parent` with its corner at (x, y).
inline std::unique_ptr<NSidedByFrame> Square(CShapeParent* parent, float x, float y, float side = 10.0f,
                                             ColorRef colour = MakeRgb(200, 0, 0)) {
    // Vertices 2 and 3 carry y + side; the mask tests stretch a square through those indices, so
    // the order has to stay.
    auto s = std::make_unique<NSidedByFrame>(parent, colour, 1, 0, 1);
    for (PointF p : {PointF{x, y}, PointF{x + side, y}, PointF{x + side, y + side}, PointF{x, y + side}})
        s->AddLineVertexAt(p.x, p.y, 0);
    return s;
}

// Adds a state to the key frame and answers it.
template <class T>
T* Put(CKeyFrame* kf, std::unique_ptr<T> state, MovieContext& doc) {
    // Taken before ownership moves on to s, a named base pointer because AddShapeNoUndo is passed
    // an lvalue.
    T* raw = state.get();
    std::unique_ptr<ShapeByFrame> s(std::move(state));
    kf->AddShapeNoUndo(s, &doc);
    return raw;
}

}  // namespace glim::test
